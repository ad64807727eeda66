#include "features/pc_kontrol/hiz_paneli.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ag_cihazi.h"
#include "data/net/ajan_sunucusu.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The round mark of a choice, filled when chosen.
QIcon radyoIkonu(bool dolu, QRgb renkDegeri)
{
    QPixmap pm(40, 40);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(renkDegeri), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(5, 5, 30, 30));
    if (dolu) {
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(renkDegeri));
        p.drawEllipse(QRectF(12, 12, 16, 16));
    }
    return QIcon(pm);
}

QWidget* sarmalayici(QLayout* l)
{
    auto* w = new QWidget;
    l->setContentsMargins(0, 0, 0, 0);
    w->setLayout(l);
    return w;
}

int mbps(double v)
{
    return int(std::clamp<double>(std::llround(v), 0, 10000));
}

// Apply-to-all's progress: the PCs still to do, and what came back.
struct TopluHiz
{
    QStringList kalan;
    int basarili = 0;
    std::optional<QString> sorun;
    QPointer<HizPaneli> panel;
    QPointer<JovaSunucu> jova;
};

// The PCs go one after another: the next starts from this one's answer.
void siradakiPc(const std::shared_ptr<TopluHiz>& d)
{
    if (d->kalan.isEmpty() || !d->jova) {
        if (HizPaneli* p = d->panel) {
            p->mesgulBitti();
            widgets::bildir(p, d->sorun ? QString::number(d->basarili) + u" PC'ye uygulandı. Sorun: "_s + *d->sorun
                                        : QString::number(d->basarili) + u" bağlı PC'ye hız uygulandı."_s);
        }
        return;
    }
    const QString id = d->kalan.takeFirst();
    d->jova->hizUygula(id, [d](std::optional<QString> hata) {
        if (hata)
            d->sorun = std::move(hata);
        else
            ++d->basarili;
        siradakiPc(d);
    });
}

} // namespace

// --- the panel ---------------------------------------------------------------

HizPaneli::HizPaneli(DareStore& d, AppSettings& a, JovaSunucu* jova, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _jova(jova)
{
    setObjectName(u"hizPaneli"_s);
    _adres = a.agCihazi.adres;
    _kullanici = a.agCihazi.kullanici;
    _sifre = AgSifresi::oku();

    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"İnternet hızı"_s,
                           u"Hız, salonun ağ cihazından her PC için ayrı sınırlanır. Şimdilik MikroTik (RouterOS 7) "
                           u"desteklenir. Cihazda REST erişimi (www servisi) açık ve yazma yetkili bir kullanıcı "
                           u"olmalı. Şifre yalnız bu bilgisayarda saklanır."_s,
                           nullptr, govde));
    l->addStretch(1);

    MetinKutusu::Ayar ay;
    ay.etiket = u"Cihaz adresi (ör. 192.168.88.1)"_s;
    ay.genislik = 200;
    _adresKutusu = new MetinKutusu(_adres, [this](const QString& m) { _adres = m; }, ay);
    _adresKutusu->setObjectName(u"hizAdres"_s);
    ay.etiket = u"Kullanıcı"_s;
    ay.genislik = 160;
    _kullaniciKutusu = new MetinKutusu(_kullanici, [this](const QString& m) { _kullanici = m; }, ay);
    _kullaniciKutusu->setObjectName(u"hizKullanici"_s);
    ay.etiket = u"Şifre"_s;
    ay.gizli = true;
    _sifreKutusu = new MetinKutusu(_sifre, [this](const QString& m) { _sifre = m; }, ay);
    _sifreKutusu->setObjectName(u"hizSifre"_s);
    _https = new QCheckBox(u"HTTPS"_s);
    _https->setObjectName(u"hizHttps"_s);
    connect(_https, &QCheckBox::clicked, this, [this](bool acik) { _cihaziKaydet(acik); });
    _deneDugme = new QPushButton(u"Bağlantıyı dene"_s);
    _deneDugme->setObjectName(u"hizDene"_s);
    connect(_deneDugme, &QPushButton::clicked, this, &HizPaneli::_dene);
    _uygulaDugme = new QPushButton(u"Bağlı PC'lere uygula"_s);
    _uygulaDugme->setObjectName(u"hizUygula"_s);
    _uygulaDugme->setProperty("dolu", true);
    connect(_uygulaDugme, &QPushButton::clicked, this, &HizPaneli::_hepsineUygula);
    // Owned by the panel even while no row shows them.
    for (QWidget* w : {static_cast<QWidget*>(_adresKutusu), static_cast<QWidget*>(_kullaniciKutusu),
                       static_cast<QWidget*>(_sifreKutusu), static_cast<QWidget*>(_https),
                       static_cast<QWidget*>(_deneDugme), static_cast<QWidget*>(_uygulaDugme)}) {
        w->setParent(this);
        w->hide();
    }

    connect(&_a, &AppSettings::degisti, this, &HizPaneli::planla);
    connect(&_d, &DareStore::degisti, this, &HizPaneli::planla);
    yenile();
}

void HizPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void HizPaneli::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    const QList<QWidget*> kalanlar{_adresKutusu, _kullaniciKutusu, _sifreKutusu, _https, _deneDugme, _uygulaDugme};
    std::function<void(QLayout*)> temizle = [&](QLayout* l) {
        while (QLayoutItem* o = l->takeAt(0)) {
            if (QWidget* w = o->widget()) {
                if (kalanlar.contains(w)) {
                    w->hide();
                } else {
                    // Kept widgets may sit inside a row being dropped.
                    for (QWidget* k : kalanlar)
                        if (w->isAncestorOf(k)) {
                            k->hide();
                            k->setParent(this);
                        }
                    w->hide();
                    w->deleteLater();
                }
            } else if (QLayout* alt = o->layout()) {
                temizle(alt);
            }
            delete o;
        }
    };
    temizle(_govde);

    const AgCihazi& c = _a.agCihazi;
    auto* turler = new QHBoxLayout;
    turler->setSpacing(8);
    for (const auto& [tur, etiket] : {std::pair{AgCihaziTuru::yok, u"Ağ cihazı yok"_s},
                                      std::pair{AgCihaziTuru::mikrotik, u"MikroTik (RouterOS 7)"_s}}) {
        auto* s = new Secim(etiket, c.tur == tur, [this, t = tur] { _cihaziKaydet(std::nullopt, t); });
        s->setObjectName(u"hizTuru"_s);
        turler->addWidget(s);
    }
    turler->addStretch(1);
    _govde->addWidget(sarmalayici(turler));
    if (c.tur == AgCihaziTuru::yok)
        return;

    auto* alanlar = new QHBoxLayout;
    alanlar->setSpacing(10);
    alanlar->addWidget(_adresKutusu);
    alanlar->addWidget(_kullaniciKutusu);
    alanlar->addWidget(_sifreKutusu);
    _https->setChecked(c.https);
    alanlar->addWidget(_https, 0, Qt::AlignBottom);
    _deneDugme->setEnabled(!_mesgul);
    alanlar->addWidget(_deneDugme, 0, Qt::AlignBottom);
    alanlar->addStretch(1);
    _govde->addWidget(sarmalayici(alanlar));
    for (QWidget* w : {static_cast<QWidget*>(_adresKutusu), static_cast<QWidget*>(_kullaniciKutusu),
                       static_cast<QWidget*>(_sifreKutusu), static_cast<QWidget*>(_https),
                       static_cast<QWidget*>(_deneDugme)})
        w->show();

    auto* baslik = new QHBoxLayout;
    baslik->addWidget(new Baslik(u"Hız profilleri"_s));
    baslik->addStretch(1);
    auto* ekle = new QPushButton(u"+ Profil ekle"_s);
    ekle->setObjectName(u"profilEkle"_s);
    ekle->setProperty("duz", true);
    // The dialogs open from the loop, not inside the click: a redraw while
    // one is open replaces the rows and buttons.
    connect(ekle, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { _profilPenceresi(std::nullopt); }); });
    baslik->addWidget(ekle);
    _govde->addWidget(sarmalayici(baslik));

    for (const HizProfili& p : _a.hizProfilleri) {
        auto* icerik = new QWidget;
        auto* sl = new QHBoxLayout(icerik);
        sl->setContentsMargins(4, 4, 4, 4);
        sl->setSpacing(10);
        auto* radyo = new QToolButton;
        radyo->setObjectName(u"varsayilanYap"_s);
        radyo->setProperty("profil", p.id);
        radyo->setProperty("varsayilan", p.id == _a.varsayilanHiz);
        radyo->setAutoRaise(true);
        radyo->setIcon(radyoIkonu(p.id == _a.varsayilanHiz, p.id == _a.varsayilanHiz ? r.ana : r.yaziSoluk));
        radyo->setIconSize(QSize(20, 20));
        radyo->setToolTip(u"Varsayılan yap"_s);
        connect(radyo, &QToolButton::clicked, this, [this, id = p.id] {
            _a.hizProfilleriKaydet(_a.hizProfilleri, id);
        });
        sl->addWidget(radyo);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(1);
        yazilar->addWidget(duzYazi(p.ad, 14, 700, r.yazi));
        yazilar->addWidget(duzYazi(ag_cihazi::ozet(p), 12, 400, r.yaziSoluk));
        sl->addLayout(yazilar, 1);
        int ozel = 0;
        for (auto it = _a.pcHizlari.cbegin(); it != _a.pcHizlari.cend(); ++it)
            ozel += it.value() == p.id;
        auto* sayi = duzYazi(QString::number(ozel) + u" PC'ye özel"_s, 11, 400, r.yaziSoluk);
        sayi->setObjectName(u"ozelSayisi"_s);
        sl->addWidget(sayi);
        auto* satir = new DokunulanSatir(
            icerik, [this, p] { QTimer::singleShot(0, this, [this, p] { _profilPenceresi(p); }); });
        satir->setObjectName(u"profilSatiri"_s);
        satir->setProperty("profil", p.id);
        _govde->addWidget(satir);
    }

    auto* alt = new QHBoxLayout;
    auto* not_ = duzYazi(u"Yuvarlak işaretli profil bütün PC'lerin varsayılanıdır. Bir PC'ye ayrı hız vermek için "
                         u"kasada PC'nin menüsünden \"İnternet hızı\"nı seç."_s,
                         12, 400, r.yaziSoluk);
    not_->setWordWrap(true);
    alt->addWidget(not_, 1);
    _uygulaDugme->setEnabled(!_mesgul && ag_cihazi::ayarli(c));
    alt->addWidget(_uygulaDugme, 0, Qt::AlignBottom);
    _uygulaDugme->show();
    _govde->addWidget(sarmalayici(alt));
}

void HizPaneli::mesgulBitti()
{
    _mesgul = false;
    yenile();
}

void HizPaneli::_cihaziKaydet(std::optional<bool> https, std::optional<AgCihaziTuru> tur)
{
    const AgCihazi yeni = ag_cihazi::copyWith(_a.agCihazi, _adres.trimmed(), https, _kullanici.trimmed(), tur);
    // The password first: the settings' listeners may read it.
    AgSifresi::kaydet(_sifre);
    _a.agCihaziKaydet(yeni);
}

void HizPaneli::_dene()
{
    if (_mesgul)
        return;
    _cihaziKaydet();
    _mesgul = true;
    yenile();
    QPointer<HizPaneli> bekci(this);
    auto istemci = std::make_shared<MikrotikIstemci>(_a.agCihazi, AgSifresi::oku());
    istemci->dene([bekci, istemci](std::optional<QString> hata) {
        if (!bekci)
            return;
        bekci->_mesgul = false;
        bekci->yenile();
        widgets::bildir(bekci, hata.value_or(u"Ağ cihazına bağlanıldı."_s));
    });
}

void HizPaneli::_hepsineUygula()
{
    if (_mesgul)
        return;
    _cihaziKaydet();
    _mesgul = true;
    yenile();

    QStringList pcler;
    if (_jova && _jova->calisiyor())
        for (const Station& s : _d.gorunenMasalar())
            if (s.psType == u"PC"_s && _jova->bagli(s.id))
                pcler << s.id;

    auto durum = std::make_shared<TopluHiz>();
    durum->kalan = pcler;
    durum->panel = this;
    durum->jova = _jova;
    siradakiPc(durum);
}

void HizPaneli::_profilPenceresi(const std::optional<HizProfili>& profil)
{
    AppSettings& a = _a;
    Modal<HizProfiliPenceresi> p(this, profil);
    p.exec();
    if (!p || !p->cevap)
        return;
    QList<HizProfili> liste = a.hizProfilleri;
    if (*p->cevap == u"sil"_s && profil) {
        liste.removeIf([&](const HizProfili& h) { return h.id == profil->id; });
        a.hizProfilleriKaydet(liste);
        return;
    }
    HizProfili yeni;
    yeni.id = profil ? profil->id : u"hz"_s + QString::number(saat::simdi().us());
    yeni.ad = p->ad.trimmed();
    yeni.indirme = mbps(p->indirme);
    yeni.yukleme = mbps(p->yukleme);
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const HizProfili& h) { return h.id == yeni.id; });
    if (it != liste.end())
        *it = yeni;
    else
        liste << yeni;
    a.hizProfilleriKaydet(liste);
}

// --- the profile dialog ------------------------------------------------------

HizProfiliPenceresi::HizProfiliPenceresi(const std::optional<HizProfili>& profil, QWidget* parent)
    : TemelDialog(parent, profil ? profil->ad + u" · düzenle"_s : u"Hız profili ekle"_s)
{
    setObjectName(u"hizProfiliPenceresi"_s);
    if (profil) {
        ad = profil->ad;
        indirme = profil->indirme;
        yukleme = profil->yukleme;
    }
    auto* govde = new QWidget;
    govde->setFixedWidth(380);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    MetinKutusu::Ayar ay;
    ay.etiket = u"Ad (ör. Oyun)"_s;
    ay.odakla = !profil;
    auto* adKutusu = new MetinKutusu(ad, [this](const QString& m) { ad = m; }, ay);
    adKutusu->setObjectName(u"profilAdi"_s);
    l->addWidget(adKutusu);
    auto* sayilar = new QHBoxLayout;
    sayilar->setSpacing(10);
    SayiKutusu::Ayar sa;
    sa.sonek = u"Mbps"_s;
    sa.genislik = 150;
    sa.ondalikOlur = false;
    sa.negatifOlur = false;
    sa.etiket = u"İndirme"_s;
    auto* ind = new SayiKutusu(profil ? std::optional<double>(indirme) : std::nullopt,
                               [this](std::optional<double> v) { indirme = v.value_or(0); }, sa);
    ind->setObjectName(u"profilIndirme"_s);
    sa.etiket = u"Yükleme"_s;
    auto* yuk = new SayiKutusu(profil ? std::optional<double>(yukleme) : std::nullopt,
                               [this](std::optional<double> v) { yukleme = v.value_or(0); }, sa);
    yuk->setObjectName(u"profilYukleme"_s);
    sayilar->addWidget(ind);
    sayilar->addWidget(yuk);
    sayilar->addStretch(1);
    l->addLayout(sayilar);
    l->addWidget(duzYazi(u"0 yazarsan o yön sınırsız olur."_s, 12, 400, renk().yaziSoluk));
    icerik()->addWidget(govde);

    if (profil) {
        QPushButton* sil = dugmeEkle(u"Sil"_s, false, true);
        sil->setObjectName(u"sil"_s);
        sil->setStyleSheet(u"color: "_s + DareRenk::c(okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka})).name() + u";"_s);
        connect(sil, &QPushButton::clicked, this, [this] {
            cevap = u"sil"_s;
            accept();
        });
    }
    QPushButton* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    QPushButton* kaydet = dugmeEkle(u"Kaydet"_s, true);
    kaydet->setObjectName(u"kaydet"_s);
    connect(kaydet, &QPushButton::clicked, this, [this] {
        if (!ad.trimmed().isEmpty())
            cevap = u"kaydet"_s;
        accept();
    });
}

// --- one PC's profile --------------------------------------------------------

PcHiziPenceresi::PcHiziPenceresi(const AppSettings& a, const QString& ad, const std::optional<QString>& secili,
                                   QWidget* parent)
    : TemelDialog(parent, ad + u" · internet hızı"_s)
{
    setObjectName(u"pcHiziPenceresi"_s);
    setMinimumWidth(360);
    const DareRenk& r = renk();
    auto secenek = [&](const QString& baslik, const QString& alt, bool dolu, const QString& deger) {
        auto* icerik = new QWidget;
        auto* sl = new QHBoxLayout(icerik);
        sl->setContentsMargins(6, 6, 6, 6);
        sl->setSpacing(10);
        auto* isaret = new QLabel;
        isaret->setPixmap(radyoIkonu(dolu, dolu ? r.ana : r.yaziSoluk).pixmap(20, 20));
        sl->addWidget(isaret);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(1);
        yazilar->addWidget(duzYazi(baslik, 14, 600, r.yazi));
        yazilar->addWidget(duzYazi(alt, 12, 400, r.yaziSoluk));
        sl->addLayout(yazilar, 1);
        auto* satir = new DokunulanSatir(icerik, [this, deger] {
            cevap = deger;
            accept();
        });
        satir->setObjectName(u"hizSecenegi"_s);
        satir->setProperty("secili", dolu);
        _secenekler << satir;
        this->icerik()->addWidget(satir);
    };
    QString varsayilan;
    for (const HizProfili& p : a.hizProfilleri)
        if (p.id == a.varsayilanHiz)
            varsayilan = p.ad + u" · "_s + ag_cihazi::ozet(p);
    secenek(u"Salonun varsayılanı"_s, varsayilan, !secili.has_value(), QString());
    for (const HizProfili& p : a.hizProfilleri)
        secenek(p.ad, ag_cihazi::ozet(p), secili == p.id, p.id);
    // Leaving without a choice changes nothing.
    QPushButton* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}

void pcHiziSec(QWidget* baglam, DareStore& d, const QString& pcId, JovaSunucu* jova)
{
    AppSettings* a = d.ayarlar;
    if (!a)
        return;
    const Station* s = d.stationById(pcId);
    const QString ad = s ? s->name : QString();
    const std::optional<QString> secili =
        a->pcHizlari.contains(pcId) ? std::optional<QString>(a->pcHizlari.value(pcId)) : std::nullopt;
    QPointer<QWidget> bekci(baglam);
    std::optional<QString> cevap;
    {
        Modal<PcHiziPenceresi> p(baglam, *a, ad, secili);
        p.exec();
        cevap = p ? p->cevap : std::nullopt;
    }
    if (!cevap || !bekci)
        return;
    a->pcHiziAyarla(pcId, cevap->isEmpty() ? std::nullopt : cevap);
    auto bildirim = [bekci, a, ad, pcId](const std::optional<QString>& hata) {
        if (!bekci)
            return;
        const std::optional<HizProfili> p = a->pcHizi(pcId);
        widgets::bildir(bekci, hata ? *hata : ad + u": "_s + (p ? p->ad : QString()) + u" hızı uygulandı."_s);
    };
    QPointer<JovaSunucu> j = jova;
    if (j && j->calisiyor())
        j->hizUygula(pcId, bildirim);
    else
        bildirim(std::nullopt);
}
