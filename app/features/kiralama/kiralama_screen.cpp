#include "features/kiralama/kiralama_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"
#include "features/giderler/gun_secici.h"
#include "features/kiralama/gecmis_kiralamalar.h"
#include "features/kiralama/teslim_penceresi.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yan_panelli_duzen.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Tarih dakikayaKes(const Tarih& t)
{
    return Tarih::fromUs(t.us() - Tarih::floorMod(t.us(), Tarih::usDakika));
}

QString gunAySaat(const Tarih& t)
{
    return t.toLocal().toQDateTime().toString(u"dd.MM HH:mm"_s);
}

// A flat text button in the accent colour.
QPushButton* metinDugmesi(const QString& yazi, const QString& ad, QRgb renk_)
{
    auto* b = new QPushButton(yazi);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(u"QPushButton { color: %1; font-weight: 700; padding: 2px 6px; }"_s.arg(DareRenk::c(renk_).name()));
    return b;
}

void degistir(QWidget*& eski, QWidget* yeni, QVBoxLayout* tasiyici)
{
    if (eski) {
        eski->hide();
        eski->setParent(nullptr);
        eski->deleteLater();
    }
    eski = yeni;
    tasiyici->addWidget(yeni);
}

} // namespace

KiralamaScreen::KiralamaScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _gecmisModeli(new GecmisKiralamaModeli(d, this)), _planlayici(new QTimer(this))
{
    setObjectName(u"kiralamaScreen"_s);
    _simdi = saat::simdi();
    _f.planlananIade = _simdi.addSecs(24 * 3600);
    auto* ana = new QWidget;
    _anaTasiyici = new QVBoxLayout(ana);
    _anaTasiyici->setContentsMargins(0, 0, 0, 0);
    auto* yan = new QWidget;
    _formTasiyici = new QVBoxLayout(yan);
    _formTasiyici->setContentsMargins(0, 0, 0, 0);
    auto* duzen = new YanPanelliDuzen(ana, yan, 400);
    auto* sayfa = new Sayfa(u"Kiralama"_s,
                            u"Cihazı vermeden önce müşterinin güven puanına bak. Fiyat cihaza ve gün sayısına göre "
                            u"kendiliğinden gelir; istersen değiştir."_s,
                            {}, duzen, false);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &KiralamaScreen::ciz);
    connect(&_d, &DareStore::degisti, this, &KiralamaScreen::planla);
    yenile();
}

void KiralamaScreen::planla()
{
    _planlayici->start();
}

void KiralamaScreen::yenile()
{
    _simdi = saat::simdi();
    ciz();
}

void KiralamaScreen::gecmisGoster(bool gecmis)
{
    _gecmis = gecmis;
    yenile();
}

void KiralamaScreen::ciz()
{
    _planlayici->stop();
    // Every rental card and request row has buttons of the same names.
    const OdakYeri odak = OdakYeri::al(this, {"kiralamaId", "talepId"});
    const bool onaylayabilir = _a.secili.yapabilir(Yetki::kiralamaOnay);
    if (_gecmis)
        _gecmisModeli->yenile();
    degistir(_anaGovde, _ana(), _anaTasiyici);
    degistir(_formGovde, _form(onaylayabilir), _formTasiyici);
    formGuncelle();
    odak.geriVer(this);
}

void KiralamaScreen::yapiDegisti()
{
    yenile();
}

// --- the form ---------------------------------------------------------------

QWidget* KiralamaScreen::_kucukSecim(const QString& etiket, bool secili, std::function<void()> dokununca,
                                     const QString& ad)
{
    auto* s = new Secim(etiket, secili, [g = QPointer<KiralamaScreen>(this), f = std::move(dokununca)] {
        // A turn later: the chip goes with the redraw it causes.
        QTimer::singleShot(0, [g, f] {
            if (g)
                f();
        });
    });
    s->setObjectName(ad);
    return s;
}

void KiralamaScreen::sadeceKolSec(bool sadeceKol)
{
    if (_f.sadeceKol != sadeceKol) {
        _f.elleGunluk.reset();
        _f.elleDepozito.reset();
    }
    _f.sadeceKol = sadeceKol;
    if (sadeceKol && _f.model != u"PS5"_s && _f.model != u"PS4"_s)
        _f.model = u"PS5"_s;
    yapiDegisti();
}

void KiralamaScreen::misafirSec(bool misafir)
{
    _f.misafir = misafir;
    yapiDegisti();
}

void KiralamaScreen::modelSec(const QString& model)
{
    if (_f.model != model) {
        _f.elleGunluk.reset();
        _f.elleDepozito.reset();
    }
    _f.model = model;
    yapiDegisti();
}

void KiralamaScreen::kolSec(qint64 kol)
{
    if (_f.kolSayisi != kol) {
        _f.elleGunluk.reset();
        _f.elleDepozito.reset();
    }
    _f.kolSayisi = kol;
    yapiDegisti();
}

void KiralamaScreen::sureSec(qint64 gun)
{
    _f.planlananIade = dakikayaKes(saat::simdi()).addSecs(gun * 24 * 3600);
    yapiDegisti();
}

void KiralamaScreen::musteriSec(const QString& id)
{
    _f.musteriId = id;
    yapiDegisti();
}

void KiralamaScreen::otomatigeDon()
{
    _f.elleGunluk.reset();
    ++_f.kusak;
    yapiDegisti();
}

QWidget* KiralamaScreen::_form(bool onaylayabilir)
{
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    _formModlari(l);
    _formKimi(l);
    _formModeli(l);
    _formSuresi(l);
    _formFiyatlari(l);
    _formAyrintilari(l);
    _formAlti(l, onaylayabilir);
    l->addStretch(1);
    auto* panel = new Panel(u"Kiralama başlat"_s, QString(), nullptr, ic);
    panel->setObjectName(u"kiralamaFormu"_s);
    return panel;
}

// The mode chips: console and controllers or controllers only, a member or a guest.
void KiralamaScreen::_formModlari(QVBoxLayout* l)
{
    // 1. mode chips
    auto* modlar = new QWidget;
    auto* ml = new AkisDuzeni(modlar, 6, 6);
    ml->addWidget(_kucukSecim(u"PS + kol"_s, !_f.sadeceKol, [this] { sadeceKolSec(false); }, u"psKol"_s));
    ml->addWidget(_kucukSecim(u"Sadece kol"_s, _f.sadeceKol, [this] { sadeceKolSec(true); }, u"sadeceKol"_s));
    ml->addWidget(_kucukSecim(u"Kayıtlı"_s, !_f.misafir, [this] { misafirSec(false); }, u"kayitli"_s));
    ml->addWidget(_kucukSecim(u"Kayıtsız"_s, _f.misafir, [this] { misafirSec(true); }, u"kayitsiz"_s));
    l->addWidget(modlar);
}

// Who rents: the guest's name and phone, or the member with the trust score and consent.
void KiralamaScreen::_formKimi(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    // 2. who
    const auto musteri = (!_f.misafir && _f.musteriId) ? MusteriIslemleri::musteri(_d, *_f.musteriId) : std::nullopt;
    if (_f.misafir) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        MetinKutusu::Ayar adAyar;
        adAyar.etiket = u"Ad soyad"_s;
        auto* ad = new MetinKutusu(_f.misafirAd, [this](const QString& m) {
            _f.misafirAd = m;
            formGuncelle();
        }, adAyar);
        ad->satirAlani()->setObjectName(u"misafirAd"_s);
        satir->addWidget(ad, 1);
        MetinKutusu::Ayar telAyar;
        telAyar.etiket = u"Telefon"_s;
        auto* tel = new MetinKutusu(_f.misafirTelefon, [this](const QString& m) { _f.misafirTelefon = m; }, telAyar);
        tel->satirAlani()->setObjectName(u"misafirTelefon"_s);
        satir->addWidget(tel, 1);
        l->addLayout(satir);
    } else {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        auto* kim = new QHBoxLayout;
        kim->setSpacing(0);
        if (!musteri) {
            auto* yok = duzYazi(u"Müşteri seçilmedi"_s, 14, 500, r.yaziSoluk);
            yok->setObjectName(u"musteriYok"_s);
            kim->addWidget(yok);
        } else {
            auto* ad = duzYazi(musteri->ad, 14, 800, r.yazi);
            ad->setObjectName(u"musteriAdi"_s);
            kim->addWidget(ad);
            const GuvenPuani p = MusteriIslemleri::guvenPuani(_d, musteri->id);
            QString puan;
            QRgb renk_ = r.ana;
            if (!p.puan) {
                puan = u"  · yeni müşteri"_s;
            } else {
                const int s = *p.puan;
                puan = u"  · puan "_s + QString::number(s) + u" ("_s
                       + (s < 50 ? u"Riskli"_s : s < 80 ? u"Dikkatli ol"_s : u"Güvenilir"_s) + u')';
                renk_ = s < 80 ? r.uyari : r.basari;
            }
            auto* puanYazi = duzYazi(puan, 12, 700, renk_);
            puanYazi->setObjectName(u"guvenPuani"_s);
            kim->addWidget(puanYazi);
            kim->addStretch(1);
        }
        satir->addLayout(kim, 1);
        if (_d.modul(Modul::musteriKaydi)) {
            auto* sec = metinDugmesi(musteri ? u"Değiştir"_s : u"Müşteri seç"_s, u"musteriSec"_s, r.ana);
            connect(sec, &QPushButton::clicked, this, [this] {
                QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this)] {
                    if (!g)
                        return;
                    DareStore& d = g->_d;
                    const auto id = ortak::musteriSecPenceresi(g, musteriKaynagi(d, [&d](const MusteriOzeti& m) {
                        const GuvenPuani p = MusteriIslemleri::guvenPuani(d, m.id);
                        return p.puan ? u"puan "_s + QString::number(*p.puan) : u"yeni"_s;
                    }));
                    if (g && id)
                        g->musteriSec(*id);
                });
            });
            satir->addWidget(sec, 0, Qt::AlignVCenter);
        }
        l->addLayout(satir);
        // 3. consent
        if (musteri && !musteri->kvkkOnay) {
            auto* kvkk = new QCheckBox(u"KVKK onayı alındı (gerekli)"_s);
            kvkk->setObjectName(u"kvkk"_s);
            kvkk->setStyleSheet(u"QCheckBox { color: %1; font-weight: 800; }"_s.arg(DareRenk::c(r.uyari).name()));
            connect(kvkk, &QCheckBox::toggled, this, [this, id = musteri->id](bool on) {
                if (!on)
                    return;
                QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), id] {
                    if (!g)
                        return;
                    if (auto m = MusteriIslemleri::musteri(g->_d, id)) {
                        m->kvkkOnay = true;
                        MusteriIslemleri::musteriKaydet(g->_d, *m);
                    }
                });
            });
            l->addWidget(kvkk);
        }
    }
}

// The model and the number of controllers.
void KiralamaScreen::_formModeli(QVBoxLayout* l)
{
    // 4. model and count
    auto* modeller = new QWidget;
    auto* mdl = new AkisDuzeni(modeller, 6, 6);
    const QStringList adlar = _f.sadeceKol ? QStringList{u"PS5"_s, u"PS4"_s} : QStringList{u"PS5"_s, u"PS5 Pro"_s, u"PS4"_s};
    for (const QString& m : adlar)
        mdl->addWidget(_kucukSecim(_f.sadeceKol ? m + u" kolu"_s : m, _f.model == m, [this, m] { modelSec(m); },
                                   u"model:"_s + m));
    for (qint64 n = 1; n <= 4; ++n)
        mdl->addWidget(_kucukSecim(QString::number(n) + u" kol"_s, _f.kolSayisi == n, [this, n] { kolSec(n); },
                                   u"kol:"_s + QString::number(n)));
    l->addWidget(modeller);
}

// The length, and the planned return that a tap changes.
void KiralamaScreen::_formSuresi(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    // 5. length
    const qint64 gun = kiralama_hesap::gunler(_f, _simdi);
    auto* sureler = new QWidget;
    auto* sl = new AkisDuzeni(sureler, 6, 6);
    const QList<std::pair<QString, qint64>> boylar{
        {u"1 gün"_s, 1}, {u"2 gün"_s, 2}, {u"3 gün"_s, 3}, {u"1 hafta"_s, 7}, {u"1 ay"_s, 30}};
    for (const auto& [ad, n] : boylar)
        sl->addWidget(_kucukSecim(ad, gun == n, [this, n] { sureSec(n); }, u"sure:"_s + QString::number(n)));
    l->addWidget(sureler);
    auto* iade = metinDugmesi(_f.planlananIade.toLocal().toQDateTime().toString(u"dd.MM.yyyy HH:mm"_s) + u" · "_s
                                  + QString::number(gun) + u" gün"_s,
                              u"iadeTarihi"_s, r.ana);
    iade->setStyleSheet(iade->styleSheet() + u" QPushButton { text-decoration: underline; text-align: left; }"_s);
    connect(iade, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this)] {
            if (!g)
                return;
            const QDate bugun = saat::simdi().tarihKismi();
            const auto secilen = ortak::gunSec(g, g->_f.planlananIade.tarihKismi(), bugun, bugun.addDays(120));
            if (!g || !secilen)
                return;
            const Tarih eski = g->_f.planlananIade.toLocal();
            g->_f.planlananIade =
                Tarih::yerel(secilen->year(), secilen->month(), secilen->day(), eski.saat(), eski.dakika());
            g->yapiDegisti();
        });
    });
    l->addWidget(iade, 0, Qt::AlignLeft);
}

// The daily price and the deposit, where they came from, and the deposit's method.
void KiralamaScreen::_formFiyatlari(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    // 6. prices
    auto* fiyatlar = new QHBoxLayout;
    fiyatlar->setSpacing(12);
    SayiKutusu::Ayar ga;
    ga.etiket = u"Günlük"_s;
    ga.sonek = u"TL"_s;
    _gunlukKutu = SayiKutusu::paraKutusu(kiralama_hesap::gunluk(_d, _f, _simdi), [this](std::optional<qint64> k) {
        if (!k && !_gunlukKutu->metin().trimmed().isEmpty())
            return; // not a number yet
        _f.elleGunluk = k;
        formGuncelle();
    }, ga);
    _gunlukKutu->alan()->setObjectName(u"gunluk"_s);
    fiyatlar->addWidget(_gunlukKutu, 1);
    SayiKutusu::Ayar da;
    da.etiket = u"Depozito"_s;
    da.sonek = u"TL"_s;
    _depozitoKutu = SayiKutusu::paraKutusu(kiralama_hesap::depozito(_d, _f), [this](std::optional<qint64> k) {
        if (!k && !_depozitoKutu->metin().trimmed().isEmpty())
            return;
        _f.elleDepozito = k.value_or(0);
        formGuncelle();
    }, da);
    _depozitoKutu->alan()->setObjectName(u"depozito"_s);
    fiyatlar->addWidget(_depozitoKutu, 1);
    l->addLayout(fiyatlar);

    // 7. where the price came from
    auto* kaynak = new QHBoxLayout;
    _kaynak = duzYazi(QString(), 12, 600, r.yaziSoluk);
    _kaynak->setObjectName(u"fiyatKaynagi"_s);
    _kaynak->setWordWrap(true);
    kaynak->addWidget(_kaynak, 1);
    _otomatik = metinDugmesi(u"Otomatiğe dön"_s, u"otomatigeDon"_s, r.ana);
    connect(_otomatik, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this)] {
            if (g)
                g->otomatigeDon();
        });
    });
    kaynak->addWidget(_otomatik);
    l->addLayout(kaynak);

    // 8. the deposit's method
    _yontemAlani = new YontemSecici(json::enumAdi(_f.depozitoYontemi),
                                    [this](const QString& ad) {
                                        _f.depozitoYontemi = json::jEnum(json::str(ad), PayMethod::nakit);
                                    },
                                    odemeYontemleri({u"nakit"_s, u"kart"_s, u"havale"_s}));
    _yontemAlani->setObjectName(u"depozitoYontemi"_s);
    l->addWidget(_yontemAlani);
}

// The details that open on a tap: serial number, games, note.
void KiralamaScreen::_formAyrintilari(QVBoxLayout* l)
{
    // 9. details
    auto* ayrinti = new QToolButton;
    ayrinti->setObjectName(u"ayrintilar"_s);
    ayrinti->setText(u"Ayrıntılar: seri no, oyunlar, not"_s);
    ayrinti->setArrowType(_ayrintiAcik ? Qt::DownArrow : Qt::RightArrow);
    ayrinti->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ayrinti->setAutoRaise(true);
    ayrinti->setCheckable(true);
    ayrinti->setChecked(_ayrintiAcik);
    connect(ayrinti, &QToolButton::toggled, this, [this](bool acik) {
        _ayrintiAcik = acik;
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this)] {
            if (g)
                g->ciz();
        });
    });
    l->addWidget(ayrinti, 0, Qt::AlignLeft);
    if (_ayrintiAcik) {
        if (!_f.sadeceKol) {
            MetinKutusu::Ayar sa;
            sa.etiket = u"Seri no"_s;
            auto* seri = new MetinKutusu(_f.seriNo, [this](const QString& m) { _f.seriNo = m; }, sa);
            seri->satirAlani()->setObjectName(u"seriNo"_s);
            l->addWidget(seri);
            MetinKutusu::Ayar oa;
            oa.etiket = u"Verilen oyunlar"_s;
            auto* oyun = new MetinKutusu(_f.oyunlar, [this](const QString& m) { _f.oyunlar = m; }, oa);
            oyun->satirAlani()->setObjectName(u"oyunlar"_s);
            l->addWidget(oyun);
        }
        MetinKutusu::Ayar na;
        na.etiket = _f.sadeceKol ? u"Kol numaraları / not"_s : u"Not (cihazın durumu, aksesuarlar)"_s;
        auto* not_ = new MetinKutusu(_f.not_, [this](const QString& m) { _f.not_ = m; }, na);
        not_->satirAlani()->setObjectName(u"not"_s);
        l->addWidget(not_);
    }
}

// The summary strip and the buttons.
void KiralamaScreen::_formAlti(QVBoxLayout* l, bool onaylayabilir)
{
    const DareRenk& r = renk();
    // 10. summary strip
    auto* serit = new QWidget;
    auto* srl = new QHBoxLayout(serit);
    srl->setContentsMargins(0, 0, 0, 0);
    _ozetSol = duzYazi(QString(), 13, 600, r.anaKoyu);
    _ozetSol->setObjectName(u"ozet"_s);
    _ozetSol->setWordWrap(true);
    srl->addWidget(_ozetSol, 1);
    _ozetSag = duzYazi(QString(), 22, 800, r.anaKoyu);
    _ozetSag->setObjectName(u"tahmin"_s);
    srl->addWidget(_ozetSag);
    l->addWidget(new Kutu(serit, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar));

    // 11. buttons
    auto* dugmeler = new QHBoxLayout;
    auto* temizle = metinDugmesi(u"Temizle"_s, u"temizle"_s, r.yaziSoluk);
    connect(temizle, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this)] {
            if (g)
                g->_formuSifirla();
        });
    });
    dugmeler->addWidget(temizle);
    dugmeler->addStretch(1);
    _baslatDugme = new QPushButton(cerceveSimgesi(CerceveSimgesi::oynat, Qt::white, 16),
                                   onaylayabilir ? u"Başlat"_s : u"Onayla başlat"_s);
    _baslatDugme->setObjectName(u"baslat"_s);
    _baslatDugme->setProperty("dolu", true);
    connect(_baslatDugme, &QPushButton::clicked, this, [this] {
        // The prices as shown at the moment of the press.
        const qint64 gunluk = kiralama_hesap::gunluk(_d, _f, _simdi);
        const qint64 depozito = kiralama_hesap::depozito(_d, _f);
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), gunluk, depozito] {
            if (g)
                g->_baslat(gunluk, depozito);
        });
    });
    dugmeler->addWidget(_baslatDugme);
    l->addLayout(dugmeler);
}

void KiralamaScreen::formGuncelle()
{
    if (!_baslatDugme)
        return;
    const DareRenk& r = renk();
    const qint64 gun = kiralama_hesap::gunler(_f, _simdi);
    const qint64 gunluk = kiralama_hesap::gunluk(_d, _f, _simdi);
    const qint64 depozito = kiralama_hesap::depozito(_d, _f);
    if (_f.elleGunluk) {
        _kaynak->setText(u"Elle girildi (otomatik "_s + money::formatTl(kiralama_hesap::otomatikGunluk(_d, _f, _simdi))
                         + u')');
        yaziRengiAyarla(_kaynak, r.uyari);
    } else {
        _kaynak->setText(u"Otomatik: "_s + kiralama_hesap::fiyatKaynagi(_d, _f, _simdi));
        yaziRengiAyarla(_kaynak, r.yaziSoluk);
    }
    _otomatik->setVisible(_f.elleGunluk.has_value());
    _yontemAlani->setVisible(depozito > 0);
    _ozetSol->setText(u"Kira "_s + QString::number(gun) + u" gün"_s
                      + (depozito >= 1 ? u" · depozito "_s + money::formatTl(depozito) + u" şimdi"_s : QString()));
    _ozetSag->setText(money::formatTl(gun * gunluk));
    bool kim = false;
    if (_f.misafir) {
        kim = !_f.misafirAd.trimmed().isEmpty();
    } else if (_f.musteriId) {
        const auto m = MusteriIslemleri::musteri(_d, *_f.musteriId);
        kim = m && m->kvkkOnay;
    }
    _baslatDugme->setEnabled(gunluk > 0 && kim);
}

void KiralamaScreen::_baslat(qint64 gunluk, qint64 depozito)
{
    const QString ne = _f.sadeceKol ? QString::number(_f.kolSayisi) + u" kol"_s : _f.model;
    QPointer<KiralamaScreen> g(this);
    auto onay = onay_penceresi::yetkiOnayi(this, &_a,
                                           u"Kiralama: "_s + ne + u" · "_s + money::formatTl(gunluk)
                                               + u"/gün · depozito "_s + money::formatTl(depozito),
                                           _d, Yetki::kiralamaOnay);
    if (!g || !onay)
        return;
    const Tarih simdi = saat::simdi();
    Kiralama k;
    k.id = _d.yeniId(u"kr"_s);
    k.musteriId = (!_f.misafir && _f.musteriId) ? *_f.musteriId : QString();
    k.misafirAd = _f.misafir ? _f.misafirAd.trimmed() : QString();
    k.misafirTelefon = _f.misafir ? _f.misafirTelefon.trimmed() : QString();
    k.cihaz = kiralama_hesap::cihazMetni(_f);
    k.kolSayisi = _f.kolSayisi;
    k.sadeceKol = _f.sadeceKol;
    k.oyunlar = _f.sadeceKol ? QString() : _f.oyunlar.trimmed();
    k.verilis = simdi;
    k.planlananIade = _f.planlananIade;
    k.gunlukUcret = gunluk;
    k.depozito = depozito;
    if (depozito >= 1)
        k.depozitoYontem = _f.depozitoYontemi;
    k.durum = KiralamaDurumu::aktif;
    k.kasiyer = _d.cashier();
    k.not_ = _f.not_.trimmed();
    if (*onay == _a.secili.ad)
        onay.reset();
    const auto red = SalonIslemleri::kiralamaBaslat(_d, k, onay);
    widgets::bildir(this, red.value_or(u"Kiralama başladı."_s));
    if (red)
        return;
    if (_f.talepId)
        WuzIslemleri::wuzKiralamaTalebiKapat(_d, *_f.talepId, false);
    _formuSifirla();
}

void KiralamaScreen::_formuSifirla()
{
    const int kusak = _f.kusak + 1;
    _f = KiralamaFormu();
    _f.kusak = kusak;
    _f.planlananIade = saat::simdi().addSecs(24 * 3600);
    yenile();
}

void KiralamaScreen::_talebiForumaAl(const json::Object& talep)
{
    const WuzIslemleri::KiralamaTalebi t = WuzIslemleri::kiralamaTalebi(talep);
    ++_f.kusak;
    _f.talepId = t.id;
    _f.misafir = false;
    _f.sadeceKol = false;
    _f.musteriId = t.musteriId.isEmpty() ? std::nullopt : std::optional<QString>(t.musteriId);
    _f.model = t.cihaz.isEmpty() ? u"PS5"_s : t.cihaz;
    _f.kolSayisi = t.kol;
    _f.seriNo.clear();
    _f.oyunlar.clear();
    _f.planlananIade = saat::simdi().addSecs(t.gun * 24 * 3600);
    _f.elleGunluk.reset();
    _f.elleDepozito.reset();
    _f.not_ = u"Uygulamadan"_s;
    yenile();
}

// --- the main area -------------------------------------------------------------

QList<QWidget*> KiralamaScreen::kartlar() const
{
    QList<QWidget*> l;
    if (_anaGovde)
        for (QWidget* w : _anaGovde->findChildren<QWidget*>(u"kiralamaKarti"_s))
            l << w;
    return l;
}

QWidget* KiralamaScreen::_talepler()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    l->addWidget(duzYazi(u"Uygulamadan gelen talepler ("_s + QString::number(_d.wuzKiralamaTalepleri.size()) + u')',
                         14, 800, r.yazi));
    for (const json::Object& o : _d.wuzKiralamaTalepleri) {
        const WuzIslemleri::KiralamaTalebi t = WuzIslemleri::kiralamaTalebi(o);
        auto* satir = new QWidget;
        satir->setObjectName(u"talep"_s);
        satir->setProperty("talepId", t.id);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        QString yazi = t.ad + u" · "_s + t.cihaz + u" · "_s + QString::number(t.kol) + u" kol · "_s
                       + QString::number(t.gun) + u" gün"_s;
        if (!t.telefon.isEmpty())
            yazi += u" · "_s + t.telefon;
        auto* y = duzYazi(yazi, 13, 500, r.yazi);
        y->setWordWrap(true);
        sl->addWidget(y, 1);
        auto* iptal = metinDugmesi(u"İptal"_s, u"talepIptal"_s, r.yaziSoluk);
        connect(iptal, &QPushButton::clicked, this, [this, id = t.id] {
            QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), id] {
                if (g)
                    WuzIslemleri::wuzKiralamaTalebiKapat(g->_d, id, true);
            });
        });
        sl->addWidget(iptal);
        auto* al = new QPushButton(u"Forma al"_s);
        al->setObjectName(u"formaAl"_s);
        al->setProperty("dolu", true);
        connect(al, &QPushButton::clicked, this, [this, o] {
            QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), o] {
                if (g)
                    g->_talebiForumaAl(o);
            });
        });
        sl->addWidget(al);
        l->addWidget(satir);
    }
    auto* kutu = new Kutu(ic, QMargins(14, 12, 14, 12), r.anaAcik, r.anaKenar);
    kutu->setObjectName(u"talepler"_s);
    return kutu;
}

QWidget* KiralamaScreen::_ana()
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);

    const QList<Kiralama> disarida = SalonIslemleri::aktifKiralamalar(_d);
    qint64 geciken = 0;
    qint64 depozito = 0;
    for (const Kiralama& k : disarida) {
        if (k.gecikti(_simdi))
            ++geciken;
        depozito += k.depozito;
    }
    auto* kartlar = new QHBoxLayout;
    kartlar->setSpacing(12);
    auto* k1 = new OzetKart(u"Müşteride"_s, QString::number(disarida.size()), std::nullopt, QString(), 170);
    k1->setObjectName(u"musteride"_s);
    kartlar->addWidget(k1);
    auto* k2 = new OzetKart(u"Geciken"_s, QString::number(geciken),
                            geciken >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt, QString(), 170);
    k2->setObjectName(u"geciken"_s);
    kartlar->addWidget(k2);
    auto* k3 = new OzetKart(u"Elde tutulan depozito"_s, money::formatTl(depozito), std::nullopt, QString(), 220);
    k3->setObjectName(u"eldekiDepozito"_s);
    kartlar->addWidget(k3);
    kartlar->addStretch(1);
    l->addLayout(kartlar);

    if (!_d.wuzKiralamaTalepleri.isEmpty())
        l->addWidget(_talepler());

    auto* sekmeler = new QHBoxLayout;
    sekmeler->setSpacing(6);
    sekmeler->addWidget(_kucukSecim(u"Müşteride olanlar"_s, !_gecmis, [this] { gecmisGoster(false); }, u"disarida"_s));
    sekmeler->addWidget(_kucukSecim(u"Geçmiş"_s, _gecmis, [this] { gecmisGoster(true); }, u"gecmis"_s));
    sekmeler->addStretch(1);
    l->addLayout(sekmeler);

    if (!_gecmis) {
        QList<Kiralama> sirali = disarida;
        std::stable_sort(sirali.begin(), sirali.end(),
                         [](const Kiralama& a, const Kiralama& b) { return a.planlananIade < b.planlananIade; });
        if (sirali.isEmpty()) {
            l->addWidget(new BosDurum(u"Müşteride cihaz yok."_s));
        } else {
            auto* alan = new QWidget;
            auto* akis = new AkisDuzeni(alan, 12, 12);
            for (const Kiralama& k : sirali)
                akis->addWidget(_kart(k, _simdi));
            l->addWidget(alan);
        }
    } else if (_gecmisModeli->rowCount() == 0) {
        l->addWidget(new BosDurum(u"Geçmiş kiralama yok."_s));
    } else {
        auto* tablo = new GecmisKiralamaTablosu(_gecmisModeli);
        l->addWidget(new Kutu(tablo, QMargins(8, 4, 8, 4)), 1);
    }
    if (!_gecmis)
        l->addStretch(1);
    return w;
}

QWidget* KiralamaScreen::_kart(const Kiralama& k, const Tarih& simdi)
{
    const DareRenk& r = renk();
    const bool gec = k.gecikti(simdi);
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    auto* ust = new QHBoxLayout;
    auto* ad = duzYazi(SalonIslemleri::kiralamaAdi(_d, k), 15, 800, r.yazi);
    ad->setObjectName(u"ad"_s);
    ust->addWidget(ad, 1);
    const QString tel = SalonIslemleri::kiralamaTelefonu(_d, k);
    if (!tel.isEmpty())
        ust->addWidget(duzYazi(tel, 12, 500, r.yaziSoluk));
    l->addLayout(ust);
    if (k.musteriId.isEmpty())
        l->addWidget(duzYazi(u"Kayıtsız müşteri"_s, 12, 800, r.uyari));
    QString cihaz = k.cihaz;
    if (!k.sadeceKol) {
        cihaz += u" · "_s + QString::number(k.kolSayisi) + u" kol"_s;
        if (!k.oyunlar.isEmpty())
            cihaz += u" · "_s + k.oyunlar;
    }
    auto* cy = duzYazi(cihaz, 13, 500, r.yaziSoluk);
    cy->setWordWrap(true);
    l->addWidget(cy);
    l->addWidget(duzYazi(u"Verildi "_s + gunAySaat(k.verilis) + u" · teslim "_s + gunAySaat(k.planlananIade), 12, 500,
                         r.yazi));
    const qint64 kalan = simdi.usTo(k.planlananIade);
    const QString sure = widgets::sureYazi(std::chrono::microseconds(qAbs(kalan)));
    auto* zaman = duzYazi(sure + (gec ? u" gecikti!"_s : u" kaldı"_s), 14, 800, gec ? r.uyari : r.basari);
    zaman->setObjectName(u"zaman"_s);
    l->addWidget(zaman);
    auto* para = duzYazi(u"Günlük "_s + money::formatTl(k.gunlukUcret) + u" · şu ana kadar "_s
                             + money::formatTl(k.kiraBedeli(simdi)) + u" · depozito "_s + money::formatTl(k.depozito),
                         12, 500, r.yaziSoluk);
    para->setObjectName(u"para"_s);
    para->setWordWrap(true);
    l->addWidget(para);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    auto* teslim = new QPushButton(u"Teslim al"_s);
    teslim->setObjectName(u"teslimAl"_s);
    teslim->setProperty("dolu", true);
    connect(teslim, &QPushButton::clicked, this, [this, id = k.id] {
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), id] {
            if (!g)
                return;
            if (const auto k = SalonIslemleri::kiralama(g->_d, id))
                g->_teslim(*k);
        });
    });
    dugmeler->addWidget(teslim);
    auto* uzat = new QPushButton(u"Süre uzat"_s);
    uzat->setObjectName(u"sureUzat"_s);
    connect(uzat, &QPushButton::clicked, this, [this, id = k.id] {
        QTimer::singleShot(0, [g = QPointer<KiralamaScreen>(this), id] {
            if (!g)
                return;
            if (const auto k = SalonIslemleri::kiralama(g->_d, id))
                g->_uzat(*k);
        });
    });
    dugmeler->addWidget(uzat);
    dugmeler->addStretch(1);
    l->addLayout(dugmeler);
    auto* kart = gec ? new Kutu(ic, QMargins(14, 12, 14, 12), r.uyariAcik, r.uyariKenar)
                     : new Kutu(ic, QMargins(14, 12, 14, 12));
    kart->setObjectName(u"kiralamaKarti"_s);
    kart->setProperty("kiralamaId", k.id);
    kart->setFixedWidth(300);
    return kart;
}

void KiralamaScreen::_uzat(const Kiralama& k)
{
    QPointer<KiralamaScreen> g(this);
    const QDate gun = k.planlananIade.toLocal().tarihKismi();
    Modal<GunSecDialog> p(this, gun.addDays(1), gun, gun.addDays(60));
    p->basligiDegistir(u"Yeni teslim günü"_s);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    const QDate secilen = p->secilen();
    const Tarih eski = k.planlananIade.toLocal();
    SalonIslemleri::kiralamaUzat(
        _d, k.id, Tarih::yerel(secilen.year(), secilen.month(), secilen.day(), eski.saat(), eski.dakika()));
}

void KiralamaScreen::_teslim(const Kiralama& k)
{
    QPointer<KiralamaScreen> g(this);
    const Tarih an = saat::simdi();
    const QString ad = SalonIslemleri::kiralamaAdi(_d, k);
    Modal<TeslimPenceresi> p(this, k, ad, an);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    const kiralama_hesap::TeslimHesabi h = p->hesap();
    std::optional<QString> onay;
    if (p->secim().ucretsiz) {
        onay = onay_penceresi::yetkiOnayi(this, &_a,
                                          ad + u" · "_s + k.cihaz + u" kiralamasını ücretsiz iade ("_s
                                              + money::formatTl(h.kira) + u" kira alınmaz)"_s,
                                          _d, Yetki::ucretsizKapatma);
        if (!g || !onay)
            return;
        if (*onay == _a.secili.ad)
            onay.reset();
    }
    SalonIslemleri::KiralamaTeslimi t;
    t.iadeDepozito = h.iade;
    t.hasarNot = p->hasarAciklamasi();
    t.hasarTutari = h.hasar;
    t.hasarVar = p->secim().hasar;
    t.odemeTam = h.tam;
    t.onaylayan = onay;
    t.tahsilat = h.alinan;
    t.teslimZamani = an;
    t.ucretsiz = p->secim().ucretsiz;
    t.ucretsizSebep = p->sebep();
    t.tahsilatYontemi = p->yontem();
    if (!SalonIslemleri::kiralamaTeslim(_d, k.id, t))
        return;
    widgets::bildir(this, t.ucretsiz ? u"Ücretsiz iade alındı; depozito "_s + money::formatTl(h.iade)
                                           + u" geri verilecek."_s
                                     : u"Teslim alındı."_s);
}
