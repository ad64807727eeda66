// What each entry of the card menu does once chosen, and the routines
// behind the drop, the correction, the maintenance note and the choices.

#include "features/dare/kart_menusu.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "features/dare/bilardo_skor.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/emanet_kol_pencereleri.h"
#include "features/dare/kart_esleri.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/dare/oturum_degistir_dialog.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/dare/sure_pencereleri.h"
#include "features/dare/ucret_pencereleri.h"
#include "features/ek_hizmet/ek_hizmet_penceresi.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/shell/modal.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

// --- the list of choices ------------------------------------------------------

namespace {

// One row of the list: a full-width button with an optional icon and a
// muted second line.
class SecenekSatiri final : public QPushButton
{
public:
    SecenekSatiri(const SecenekListesi::Satir& s, QWidget* parent) : QPushButton(parent)
    {
        const DareRenk& r = renk();
        setCursor(Qt::PointingHandCursor);
        setEnabled(s.etkin);
        setAccessibleName(s.metin);
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(12, 6, 12, 6);
        l->setSpacing(10);
        if (!s.simge.isNull()) {
            auto* i = new QLabel;
            i->setPixmap(s.simge.pixmap(18, 18));
            l->addWidget(i, 0, Qt::AlignVCenter);
        }
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(1);
        QLabel* ust = duzYazi(s.metin, 14, s.kalin ? 700 : 500, s.etkin ? r.yazi : r.yaziSoluk);
        ust->setAttribute(Qt::WA_TransparentForMouseEvents);
        yazilar->addWidget(ust);
        if (!s.alt.isEmpty()) {
            QLabel* alt = duzYazi(s.alt, 12, 500, r.yaziSoluk);
            alt->setAttribute(Qt::WA_TransparentForMouseEvents);
            yazilar->addWidget(alt);
        }
        l->addLayout(yazilar, 1);
        // The height is the sheet's: the application's sheet would put its
        // 40 px over a minimum set on the widget, and cut the lines.
        setStyleSheet(u"QPushButton { text-align: left; background: %1; border: 1px solid %2; border-radius: 8px;"
                      " min-height: %4px; }"
                      "QPushButton:hover:enabled, QPushButton:focus { border: 2px solid %3; }"_s
                          .arg(DareRenk::c(r.panel).name(), DareRenk::c(r.kenar).name(), DareRenk::c(r.ana).name())
                          .arg(s.alt.isEmpty() ? 44 : 54));
    }
};

} // namespace

SecenekListesi::SecenekListesi(QWidget* parent, const QString& baslik, const QList<Satir>& satirlar,
                               const QString& aciklama)
    : TemelDialog(parent, baslik)
{
    setObjectName(u"secenekListesi"_s);
    setWindowTitle(baslik);
    setMinimumWidth(420);
    if (!aciklama.isEmpty()) {
        QLabel* a = duzYazi(aciklama, 13, 500, renk().yaziSoluk);
        a->setObjectName(u"aciklama"_s);
        a->setWordWrap(true);
        icerik()->addWidget(a);
    }
    for (int i = 0; i < satirlar.size(); ++i) {
        auto* b = new SecenekSatiri(satirlar[i], this);
        b->setObjectName(u"secenek-"_s + QString::number(i));
        connect(b, &QPushButton::clicked, this, [this, i] {
            _secilen = i;
            accept();
        });
        icerik()->addWidget(b);
        _dugmeler << b;
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    for (QAbstractButton* b : std::as_const(_dugmeler))
        if (b->isEnabled()) {
            setFocusProxy(b);
            break;
        }
}

BirlestirmeSecimi::BirlestirmeSecimi(QWidget* parent, const Station& kaynak, const QList<Station>& adaylar)
    : TemelDialog(parent, kaynak.name + u" · hangi masanın hesabına?"_s)
{
    setObjectName(u"birlestirmeSecimi"_s);
    auto* kutu = new QWidget;
    kutu->setMaximumWidth(420);
    kutu->setMinimumWidth(320);
    auto* akis = new AkisDuzeni(kutu, 8, 8);
    akis->setContentsMargins(0, 0, 0, 0);
    Secim* ilk = nullptr;
    for (const Station& s : adaylar) {
        auto* c = new Secim(s.name, false, [this, s] {
            _secilen = s;
            accept();
        }, true, s.psType);
        c->setObjectName(u"aday-"_s + s.id);
        akis->addWidget(c);
        if (!ilk)
            ilk = c;
    }
    icerik()->addWidget(kutu);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    if (ilk)
        setFocusProxy(ilk);
}

BakimNotuPenceresi::BakimNotuPenceresi(QWidget* parent, const QString& masaAdi)
    : TemelDialog(parent, masaAdi + u" · arızalı / bakımda"_s)
{
    setObjectName(u"bakimNotuPenceresi"_s);
    _alan = new QLineEdit;
    _alan->setObjectName(u"bakimNotu"_s);
    _alan->setFixedWidth(380);
    _alan->setAccessibleName(u"Not (isteğe bağlı, ör. ekran kartı arızalı)"_s);
    QLabel* etiket = duzYazi(u"Not (isteğe bağlı, ör. ekran kartı arızalı)"_s, 13, 600, renk().yaziSoluk);
    icerik()->addWidget(etiket);
    icerik()->addWidget(_alan);
    connect(_alan, &QLineEdit::returnPressed, this, &QDialog::accept);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    // Enter in the field confirms; no button takes it first.
    vazgec->setAutoDefault(false);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    auto* al = dugmeEkle(u"Bakıma al"_s, true);
    al->setObjectName(u"bakimaAl"_s);
    al->setAutoDefault(false);
    connect(al, &QPushButton::clicked, this, &QDialog::accept);
    setFocusProxy(_alan);
    _alan->setFocus();
}

namespace masa_islemleri {

namespace {

// Whether the view that started an action is still shown; a routine started
// without a view goes on.
class Gozcu
{
public:
    explicit Gozcu(QWidget* baglam) : _w(baglam), _vardi(baglam != nullptr) {}
    bool gorunur() const { return !_vardi || (_w && _w->isVisible()); }
    QWidget* pencere() const { return _w ? _w->window() : nullptr; }

private:
    QPointer<QWidget> _w;
    bool _vardi;
};

void bildir(const Gozcu& g, QWidget* baglam, const QString& metin)
{
    if (g.gorunur())
        widgets::bildir(baglam, metin);
}

// The approver to hand on: none when it is the logged-in user.
std::optional<QString> anilacak(const DareStore& d, const std::optional<QString>& onaylayan)
{
    if (onaylayan && d.ayarlar && *onaylayan == d.ayarlar->secili.ad)
        return std::nullopt;
    return onaylayan;
}

QString cihazHatasi(const std::optional<QString>& hata, const QString& basari)
{
    return hata ? *hata : basari;
}

const QString qorKapali = u"zelvanto QOR bağlantısı kapalı."_s;

void siparisEkle(QWidget* baglam, DareStore& d, const Station& s, const Gozcu& g)
{
    QList<UrunOzeti> urunler;
    QStringList kategoriler;
    for (const Product& p : d.urunler) {
        if (!p.aktif)
            continue;
        UrunOzeti u;
        u.id = p.id;
        u.ad = p.name;
        u.kategori = p.kategori;
        u.fiyat = p.price;
        u.barkodlar = p.barkodlar();
        if (p.stokTakibi)
            u.satilabilir = p.stok;
        urunler << u;
        if (!kategoriler.contains(p.kategori))
            kategoriler << p.kategori;
    }
    const auto secilen = ortak::siparisPenceresi(baglam, s.name + u" · sipariş ekle"_s, urunler, kategoriler);
    if (!g.gorunur() || !secilen || secilen->isEmpty())
        return;
    QStringList hatalar;
    qint64 toplam = 0;
    for (const auto& [id, adet] : *secilen) {
        toplam += adet;
        const Product* p = DareIslemleri::urun(d, id);
        if (!p) {
            hatalar << u"Ürün bulunamadı."_s;
            continue;
        }
        if (const auto h = DareIslemleri::urunEkle(d, s.id, *p, u"sağ tık · sipariş ekle"_s, adet))
            hatalar << *h;
    }
    bildir(g, baglam,
           hatalar.isEmpty() ? s.name + u": "_s + QString::number(toplam) + u" ürün eklendi."_s
                             : hatalar.join(u' '));
}

void oyunHesabiVer(QWidget* baglam, DareStore& d, const Station& s, const Gozcu& g)
{
    QList<YazilimLisansi> hesaplar;
    if (d.ayarlar)
        for (const YazilimLisansi& l : d.ayarlar->lisanslar)
            if (l.tur == LisansTuru::steam)
                hesaplar << l;
    QList<SecenekListesi::Satir> satirlar;
    const QIcon anahtar = cerceveSimgesi(CerceveSimgesi::anahtar, DareRenk::c(renk().ana), 18);
    for (const YazilimLisansi& l : hesaplar) {
        QStringList parcalar;
        if (!l.hesap.isEmpty())
            parcalar << l.hesap;
        const std::optional<QString> kullanan = PcKontrolIslemleri::oyunHesabiKullanan(d, l.id);
        if (kullanan)
            parcalar << *kullanan + u"'de kullanılıyor"_s;
        else
            parcalar << (l.ucret == 0 ? u"ücretsiz"_s : money::formatTl(l.ucret));
        satirlar.append({l.ad, parcalar.join(u" · "_s), !kullanan, false, anahtar});
    }
    std::optional<int> secilen;
    {
        Modal<SecenekListesi> p(g.pencere(), s.name + u" · oyun hesabı ver"_s, satirlar);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
    }
    if (!g.gorunur() || !secilen)
        return;
    const YazilimLisansi& l = hesaplar[*secilen];
    const auto hata = PcKontrolIslemleri::oyunHesabiVer(d, s.id, l.id);
    bildir(g, baglam,
           hata ? *hata
                : l.ad + u" "_s + s.name + u"'ye verildi"_s
                      + (l.ucret > 0 ? u", "_s + money::formatTl(l.ucret) + u" hesaba eklendi"_s : QString())
                      + u". Şifreyi müşteriye siz girin."_s);
}

void birlestirmeSec(QWidget* baglam, DareStore& d, const Station& s, const Gozcu& g)
{
    const Tarih now = saat::simdi();
    QList<Station> adaylar;
    for (const Station& c : d.gorunenMasalar())
        if (d.oturumlar.contains(c.id) && DareIslemleri::birakilabilir(d, s.id, c.id, now))
            adaylar << c;
    if (adaylar.isEmpty()) {
        bildir(g, baglam, u"Birleştirilecek başka açık masa yok."_s);
        return;
    }
    std::optional<Station> hedef;
    {
        Modal<BirlestirmeSecimi> p(g.pencere(), s, adaylar);
        p.exec();
        hedef = p ? p->secilen() : std::nullopt;
    }
    if (!g.gorunur() || !hedef)
        return;
    hesapBirlestirOnayi(baglam, d, s.id, hedef->id);
}

void suresizeGec(QWidget* baglam, DareStore& d, const Station& s, const Gozcu& g)
{
    const Session* o = DareIslemleri::sessionOf(std::as_const(d), s.id);
    if (!o)
        return;
    const Tarih now = saat::simdi();
    QString soru = s.name + u" süresize geçsin mi? Ücret kapanana kadar işler."_s;
    if (o->plannedMinutes) {
        const Tarih bitis = o->startedAt.addMins(*o->plannedMinutes).addUs(o->duraklamaSuresi(now));
        if (bitis.isBefore(now))
            soru = s.name + u" süresize geçsin mi? Süre "_s
                   + widgets::saatBicim(std::chrono::microseconds(bitis.usTo(now)))
                   + u" önce doldu; ücret süre bittiği andan itibaren işler, aradaki süre de hesaba girer."_s;
    }
    if (!widgets::onayIste(baglam, soru, u"Süresize geç"_s) || !g.gorunur())
        return;
    const auto hata = DareIslemleri::suresizeGec(d, s.id);
    bildir(g, baglam, cihazHatasi(hata, s.name + u" süresiz devam ediyor."_s));
}

} // namespace

void kartMenusu(QWidget* baglam, DareStore& d, const Station& s, QPoint pencereKonumu)
{
    const Gozcu g(baglam);
    const QList<KartMenuOgesi> ogeler = kartMenusuOgeleri(d, s, saat::simdi());
    QWidget* pencere = baglam ? baglam->window() : nullptr;
    QString anahtar;
    {
        QPointer<QMenu> m = kartMenusuYap(pencere, ogeler);
        const QPoint yer = pencere ? pencere->mapToGlobal(pencereKonumu) : pencereKonumu;
        QAction* secilen = m->exec(yer);
        if (secilen)
            anahtar = secilen->data().toString();
        delete m;
    }
    if (anahtar.isEmpty() || !g.gorunur())
        return;
    kartMenusuCalistir(baglam, d, s, anahtar);
}

void kartMenusuCalistir(QWidget* baglam, DareStore& d, const Station& s, const QString& anahtar)
{
    const Gozcu g(baglam);
    const kart_esleri::Esler& e = kart_esleri::esler();
    const QString& ad = s.name;
    const auto devam = [&g](bool cevap) { return cevap && g.gorunur(); };

    if (anahtar == u"tvKapat"_s || anahtar == u"tvAc"_s || anahtar == u"tvOyun"_s) {
        if (!e.qorTv)
            return;
        std::optional<AgCihazKaydi> kayit;
        for (const AgCihazKaydi& k : d.agCihazlari)
            if (k.masaId == s.id && k.tur != u"ps"_s) {
                kayit = k;
                break;
            }
        if (!kayit)
            return;
        const QString komut = anahtar == u"tvKapat"_s ? u"kapat"_s : anahtar == u"tvAc"_s ? u"ac"_s : u"hdmi"_s;
        const auto hata = e.qorTv->elle(*kayit, komut);
        const QString basari =
            komut == u"kapat"_s ? ad + u": TV kapatıldı."_s
            : komut == u"ac"_s
                ? ad + u": TV'ye açma komutu gönderildi. TV Wi-Fi ile bağlıysa kapalıyken komutu duymayabilir; kablo önerilir."_s
                : ad + u": TV oyuna (HDMI "_s + QString::number(kayit->tvHdmi) + u") döndürüldü."_s;
        bildir(g, baglam, cihazHatasi(hata, basari));
    } else if (anahtar == u"geriAc"_s) {
        const QString soru =
            ad + u" masasının son kapanan hesabı geri açılsın mı? Hesap kayıttan çıkar, alınan ödemeler geri alınır, ürünler hesapta kalır ve süre masa hiç kapanmamış gibi işlemeye devam eder. İşlem yöneticiye bildirilir."_s;
        if (!devam(widgets::onayIste(baglam, soru, u"Geri aç"_s)))
            return;
        const auto onay = onay_penceresi::yetkiOnayi(baglam, d.ayarlar, ad + u" kapanan hesabını geri açmak"_s, d,
                                                     Yetki::geriAlma);
        if (!onay || !g.gorunur())
            return;
        const auto hata = DareIslemleri::hataliKapamayiAc(d, s.id, anilacak(d, onay));
        bildir(g, baglam, cihazHatasi(hata, ad + u" hesabı geri açıldı; süre devam ediyor."_s));
    } else if (anahtar == u"odemeDuzelt"_s) {
        odemeTipiDuzelt(baglam, d, s);
    } else if (anahtar == u"bakimaAl"_s) {
        const auto not_ = _bakimNotu(baglam, ad);
        if (!not_ || !g.gorunur())
            return;
        const auto hata = PcKontrolIslemleri::bakimaAl(d, s.id, *not_);
        bildir(g, baglam, cihazHatasi(hata, ad + u" bakıma alındı. Süre açılmaz."_s));
    } else if (anahtar == u"bakimdanCik"_s) {
        PcKontrolIslemleri::bakimBitir(d, s.id);
        bildir(g, baglam, ad + u" yeniden kullanımda."_s);
    } else if (anahtar == u"pcHiz"_s) {
        if (e.pcHiziSec)
            e.pcHiziSec(baglam, d, s.id);
    } else if (anahtar == u"pcEkran"_s) {
        if (e.pcEkraniniIzle)
            e.pcEkraniniIzle(baglam, d, s.id);
    } else if (anahtar == u"pcYeniden"_s || anahtar == u"pcKapat"_s) {
        const bool yeniden = anahtar == u"pcYeniden"_s;
        const QString soru = ad + u" "_s + (yeniden ? u"yeniden başlatılsın"_s : u"kapatılsın"_s)
                             + u" mı? Açık programlar kaydedilmeden kapanır."_s;
        if (!devam(widgets::onayIste(baglam, soru, yeniden ? u"Yeniden başlat"_s : u"Kapat"_s)))
            return;
        if (!e.jova) {
            bildir(g, baglam, qorKapali);
            return;
        }
        const auto hata = e.jova->guc(s.id, yeniden);
        bildir(g, baglam,
               cihazHatasi(hata, ad + u" 10 saniye içinde "_s + (yeniden ? u"yeniden başlayacak"_s : u"kapanacak"_s)
                                     + u"."_s));
    } else if (anahtar == u"pcAc"_s) {
        if (!e.jova) {
            bildir(g, baglam, qorKapali);
            return;
        }
        const auto hata = e.jova->uyandir(s.id);
        bildir(g, baglam,
               cihazHatasi(hata, ad + u" için açma komutu gönderildi. Bilgisayarın BIOS'unda \"Wake on LAN\" açık olmalı."_s));
    } else if (anahtar == u"bakim"_s) {
        const QString soru =
            ad + u" 15 dakika bakım moduna alınsın mı? Kilit kalkar, Görev Yöneticisi açılır. Süre bitince ya da \"Bakımı bitir\" deyince yeniden kilitlenir."_s;
        if (!devam(widgets::onayIste(baglam, soru)))
            return;
        if (!e.jova) {
            bildir(g, baglam, qorKapali);
            return;
        }
        const auto hata = e.jova->bakimBaslat(s.id);
        bildir(g, baglam, cihazHatasi(hata, ad + u" 15 dakika bakım modunda."_s));
    } else if (anahtar == u"bakimBitir"_s) {
        if (!e.jova) {
            bildir(g, baglam, qorKapali);
            return;
        }
        const auto hata = e.jova->bakimBitir(s.id);
        bildir(g, baglam, cihazHatasi(hata, ad + u" yeniden kilitlendi."_s));
    } else if (anahtar == u"ac"_s) {
        SureAcDialog::ac(baglam, d, s);
    } else if (anahtar == u"uye"_s) {
        const auto musteri = ortak::musteriSecPenceresi(baglam, musteriKaynagi(d), ad + u" · üye oturumu"_s);
        if (!musteri || !g.gorunur())
            return;
        SureAcDialog::ac(baglam, d, s, {.musteriId = musteri});
    } else if (anahtar == u"ucretsizAc"_s) {
        if (const auto yasak = JovaKiraIslemleri::jovaYasak(d, s.id, u"ucretsizAc"_s)) {
            bildir(g, baglam, *yasak);
            return;
        }
        const QString soru =
            ad + u" ücretsiz açılsın mı? Oyun süresi ücretlendirilmez, ürünler ücretlidir. Yöneticiye bildirilir."_s;
        if (!devam(widgets::onayIste(baglam, soru)))
            return;
        const auto onay = onay_penceresi::yetkiOnayi(baglam, d.ayarlar, ad + u" masasını ücretsiz açmak"_s, d,
                                                     Yetki::ucretsizKapatma);
        if (!onay || !g.gorunur())
            return;
        SureAcDialog::ac(baglam, d, s, {.ucretsiz = true, .onaylayan = anilacak(d, onay)});
    } else if (anahtar == u"duraklat"_s) {
        const auto hata = DareIslemleri::duraklat(d, s.id);
        bildir(g, baglam, cihazHatasi(hata, ad + u" duraklatıldı. Süre ve ücret durdu."_s));
    } else if (anahtar == u"devam"_s) {
        const auto hata = DareIslemleri::devamEt(d, s.id);
        bildir(g, baglam, cihazHatasi(hata, ad + u" devam ediyor."_s));
    } else if (anahtar == u"siparis"_s) {
        siparisEkle(baglam, d, s, g);
    } else if (anahtar == u"ekHizmet"_s) {
        ekHizmetPenceresi(baglam, d, s.id);
    } else if (anahtar == u"hesapVer"_s) {
        oyunHesabiVer(baglam, d, s, g);
    } else if (anahtar == u"suresiz"_s) {
        suresizeGec(baglam, d, s, g);
    } else if (anahtar == u"oyun"_s || anahtar == u"makine"_s) {
        OturumDegistirDialog::ac(baglam, d, s, anahtar == u"oyun"_s ? u"oyun"_s : u"cihaz"_s);
    } else if (anahtar == u"aktar"_s || anahtar == u"oda"_s) {
        MasaAktarDialog::ac(baglam, d, s, anahtar == u"oda"_s);
    } else if (anahtar == u"birlestir"_s) {
        birlestirmeSec(baglam, d, s, g);
    } else if (anahtar == u"kapat"_s) {
        DareIslemleri::sureKapat(d, s.id);
        bildir(g, baglam, ad + u": süre kapatıldı. Hesabı kartına tıklayarak al."_s);
    } else if (anahtar == u"hesap"_s) {
        dare_screen::psyeDokun(baglam, d, s);
    } else if (anahtar == u"ucretsizKapat"_s) {
        DareIslemleri::stopForBill(d, s.id);
        if (const auto sayfa = dare_screen::ekler(baglam).ucretsizKapat; sayfa && g.gorunur())
            sayfa(baglam, d, s.id);
    } else if (anahtar == u"sure"_s) {
        OturumPenceresi::ac<SureEklePenceresi>(baglam, d, s);
    } else if (anahtar == u"sureli"_s) {
        OturumPenceresi::ac<SureliYapPenceresi>(baglam, d, s);
    } else if (anahtar == u"hediye"_s) {
        OturumPenceresi::ac<HediyeSurePenceresi>(baglam, d, s);
    } else if (anahtar == u"indirim"_s) {
        OturumPenceresi::ac<IndirimPenceresi>(baglam, d, s);
    } else if (anahtar == u"fiyat"_s) {
        OturumPenceresi::ac<FiyatPenceresi>(baglam, d, s);
    } else if (anahtar == u"emanet"_s) {
        OturumPenceresi::ac<EmanetPenceresi>(baglam, d, s);
    } else if (anahtar == u"kol"_s) {
        OturumPenceresi::ac<KolPenceresi>(baglam, d, s);
    } else if (anahtar == u"skor"_s) {
        bilardoSkorAc(baglam, d, s.id);
    }
}

void kartEylemleriniVer(dare_screen::Ekler& e)
{
    e.kartMenusu = &kartMenusu;
    e.masaBirak = &masaBirak;
}

// --- drop and merge ---------------------------------------------------------------

void masaBirak(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId)
{
    const Gozcu g(baglam);
    const Session* o = DareIslemleri::sessionOf(std::as_const(d), kaynakId);
    const Station* hedef = d.stationById(hedefId);
    if (!o || !hedef)
        return;
    if (d.oturumlar.contains(hedefId)) {
        hesapBirlestirOnayi(baglam, d, kaynakId, hedefId);
        return;
    }
    const QString kaynakAdi = o->station.name;
    const QString hedefAdi = hedef->name;
    const QString soru = kaynakAdi + u", "_s + hedefAdi + u" masasına taşınsın mı? Geçen süre ve ürünler kalır, bundan sonrası "_s
                         + hedefAdi + u" fiyatıyla hesaplanır."_s;
    if (!widgets::onayIste(baglam, soru, u"Taşı"_s) || !g.gorunur())
        return;
    const auto hata = DareIslemleri::masaAktar(d, kaynakId, hedefId);
    bildir(g, baglam, cihazHatasi(hata, kaynakAdi + u" → "_s + hedefAdi + u" taşındı."_s));
}

void hesapBirlestirOnayi(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId)
{
    const Gozcu g(baglam);
    const Session* o = DareIslemleri::sessionOf(std::as_const(d), kaynakId);
    const Station* hedef = d.stationById(hedefId);
    if (!o || !hedef)
        return;
    const QString kaynakAdi = o->station.name;
    const QString hedefAdi = hedef->name;
    const QString tutar = money::formatTl(DareIslemleri::anlikToplam(d, kaynakId, saat::simdi()));
    const QString soru = kaynakAdi + u" kapanır, süresi durur ve "_s + tutar + u" tutarındaki hesabı "_s + hedefAdi
                         + u" hesabına geçer. "_s + hedefAdi
                         + u" masasının süresi işlemeye devam eder. Bu işlem geri alınamaz."_s;
    if (!widgets::onayIste(baglam, soru, u"Birleştir"_s) || !g.gorunur())
        return;
    const auto hata = DareIslemleri::hesapBirlestir(d, kaynakId, hedefId);
    bildir(g, baglam, cihazHatasi(hata, kaynakAdi + u" hesabı "_s + hedefAdi + u" hesabına birleştirildi."_s));
}

// --- payment method correction ----------------------------------------------------

void odemeTipiDuzelt(QWidget* baglam, DareStore& d, const Station& s)
{
    const Gozcu g(baglam);
    const QList<json::Object> hesaplar = DareIslemleri::odemesiDuzeltilebilirHesaplar(d, s.id);
    if (hesaplar.isEmpty()) {
        bildir(g, baglam, s.name + u": gün sonu alınmamış kapanan hesap yok."_s);
        return;
    }
    const auto duzeltilebilir = [](PayMethod m) {
        return m == PayMethod::nakit || m == PayMethod::kart || m == PayMethod::havale;
    };
    struct Aday
    {
        QString hesapId;
        qint64 no;
        qint64 tutar;
        PayMethod yontem;
    };
    QList<Aday> adaylar;
    QList<SecenekListesi::Satir> satirlar;
    for (const json::Object& h : hesaplar) {
        const json::Okuyucu j(h);
        const Tarih kapanis = json::jTarih(j["closedAt"]).toLocal();
        const QString saatYazi = u"%1:%2"_s.arg(kapanis.saat(), 2, 10, QChar(u'0')).arg(kapanis.dakika(), 2, 10, QChar(u'0'));
        for (const json::Object& p : json::jMaps(j["payments"])) {
            const json::Okuyucu o(p);
            const PayMethod m = json::jEnum(o["method"], PayMethod::ucretsiz);
            if (!duzeltilebilir(m))
                continue;
            const qint64 tutar = json::jInt(o["amount"]);
            adaylar.append({json::jStr(j["id"]), json::jInt(o["no"]), tutar, m});
            satirlar.append(
                {saatYazi + u" kapanan hesap · "_s + money::formatTl(tutar) + u" · "_s + label(m), QString()});
        }
    }
    std::optional<int> secilen;
    {
        Modal<SecenekListesi> p(g.pencere(), s.name + u" · hangi ödeme?"_s, satirlar);
        p->setObjectName(u"odemeSecimi"_s);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
    }
    if (!secilen || !g.gorunur())
        return;
    const Aday a = adaylar[*secilen];
    QList<PayMethod> yontemler;
    QList<SecenekListesi::Satir> secenekler;
    for (PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale})
        if (m != a.yontem) {
            yontemler << m;
            secenekler.append({label(m), QString(), true, true});
        }
    std::optional<int> yeni;
    {
        Modal<SecenekListesi> p(g.pencere(), money::formatTl(a.tutar) + u" · şu an "_s + label(a.yontem), secenekler,
                                u"Doğru ödeme tipini seç. Tutar değişmez; değişiklik işlem dökümüne yazılır ve yöneticiye bildirilir."_s);
        p->setObjectName(u"yontemSecimi"_s);
        p.exec();
        yeni = p ? p->secilen() : std::nullopt;
    }
    if (!yeni || !g.gorunur())
        return;
    const PayMethod m = yontemler[*yeni];
    const auto hata =
        DareIslemleri::odemeYontemiDuzelt(d, a.hesapId, a.no, m, DareIslemleri::GosterilenOdeme{a.tutar, a.yontem});
    bildir(g, baglam,
           cihazHatasi(hata, s.name + u": "_s + money::formatTl(a.tutar) + u" "_s + label(a.yontem) + u" → "_s
                                 + label(m) + u" düzeltildi."_s));
}

// --- maintenance note -------------------------------------------------------------

std::optional<QString> _bakimNotu(QWidget* baglam, const QString& masaAdi)
{
    Modal<BakimNotuPenceresi> p(baglam, masaAdi);
    if (p.exec() != QDialog::Accepted)
        return std::nullopt;
    return p->alan()->text();
}

} // namespace masa_islemleri
