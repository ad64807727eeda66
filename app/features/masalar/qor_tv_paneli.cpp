#include "features/masalar/qor_tv_paneli.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/servisler.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

struct BitisIslemi
{
    QString anahtar;
    QString etiket;
};

const QList<BitisIslemi>& bitisIslemleri()
{
    static const QList<BitisIslemi> l{
        {u"kilit"_s, u"Kilit ekranı"_s},
        {u"kapat"_s, u"TV'yi kapat"_s},
        {u"uyari"_s, u"Yalnız uyarı"_s},
    };
    return l;
}

QRgb seviyeRengi(TvSeviye s)
{
    const DareRenk& r = renk();
    switch (s) {
    case TvSeviye::tam: return r.basari;
    case TvSeviye::orta: return r.ana;
    case TvSeviye::temel: return r.uyari;
    case TvSeviye::yok: break;
    }
    return r.yaziSoluk;
}

QLabel* sarili(QLabel* l)
{
    l->setWordWrap(true);
    return l;
}

// The partial ring a running action's button shows in place of its icon.
QIcon donenIkon(QRgb renkDegeri)
{
    QPixmap pm(36, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(renkDegeri), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5, 5, 26, 26), 90 * 16, -270 * 16);
    return QIcon(pm);
}

void temizle(QVBoxLayout* l, QWidget* kalan = nullptr)
{
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget(); w && w != kalan) {
            w->hide();
            w->deleteLater();
        }
        if (QLayout* alt = o->layout())
            temizle(static_cast<QVBoxLayout*>(alt), kalan);
        delete o;
    }
}

QWidget* sarmalayici(QLayout* l)
{
    auto* w = new QWidget;
    l->setContentsMargins(0, 0, 0, 0);
    w->setLayout(l);
    return w;
}

} // namespace

// --- the panel -------------------------------------------------------------

QorTvPaneli::QorTvPaneli(DareStore& d, AppSettings& a, QorTv* tv, std::unique_ptr<AjanBaglantilari> ajan,
                         QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _tv(tv), _ajan(std::move(ajan))
{
    setObjectName(u"qorTvPaneli"_s);
    auto* govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(10);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"zelvanto QOR-TV"_s,
                           u"Masadaki akıllı TV'yi süreye göre yönetir: süre bitmeden uyarı, süre bitince kilit "
                           u"ekranı ya da TV'yi kapatma, süre açılınca oyuna dönüş. Özellikler TV'nin marka ve "
                           u"modeline göre farklılık gösterebilir."_s,
                           nullptr, govde));
    l->addStretch(1);
    connect(&_d, &DareStore::degisti, this, &QorTvPaneli::planla);
    connect(&_a, &AppSettings::degisti, this, &QorTvPaneli::planla);
    if (_tv)
        connect(_tv, &QorTv::degisti, this, &QorTvPaneli::planla);
    if (_ajan) {
        QPointer<QorTvPaneli> bekci(this);
        _ajan->adresler([bekci](QStringList adresler) {
            if (!bekci)
                return;
            bekci->_adresler = std::move(adresler);
            bekci->yenile();
        });
    }
    yenile();
}

QorTvPaneli::~QorTvPaneli() = default;

void QorTvPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void QorTvPaneli::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    temizle(_govdeDuzeni);

    if (_tv && _tv->hata()) {
        auto* h = sarili(duzYazi(*_tv->hata(), 13, 600, r.uyari));
        h->setObjectName(u"tvHata"_s);
        _govdeDuzeni->addWidget(h);
    }

    auto* cipler = new QHBoxLayout;
    cipler->setSpacing(8);
    cipler->addWidget(duzYazi(u"Süre bitince TV'de:"_s, 13, 600, r.yazi));
    for (const BitisIslemi& b : bitisIslemleri()) {
        auto* c = new Secim(b.etiket, _a.tvBitisIslemi == b.anahtar,
                            [this, k = b.anahtar] { AyarAlanlari::yaz(_a, &AppSettings::tvBitisIslemi, k); });
        c->setObjectName(u"bitisCipi"_s);
        c->setProperty("anahtar", b.anahtar);
        cipler->addWidget(c);
    }
    cipler->addStretch(1);
    _govdeDuzeni->addWidget(sarmalayici(cipler));

    _govdeDuzeni->addWidget(sarili(duzYazi(
        u"Önerilen: \"Kilit ekranı\". Kilit ekranı için TV'de QOR-TV uygulaması kurulu olmalı (LG webOS, Android / "
        u"Google TV). Uygulaması olmayan TV'de \"Kilit ekranı\" seçiliyse TV kapatılır. Kasadan \"TV'yi aç\" yalnız "
        u"kabloyla (Ethernet) bağlı TV'lerde çalışır: Wi-Fi'daki TV kapanınca ağdan düşer, kumandadan açılması "
        u"gerekir. Uyarı, Ayarlar'daki \"süre bitmeden uyar\" dakikasında verilir."_s,
        12, 400, r.yaziSoluk)));

    QList<AgCihazKaydi> tvler;
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (!k.ps() && k.masaId)
            tvler << k;
    const QList<int> agirlik{3, 3, 3, 3, 4};
    if (tvler.isEmpty()) {
        auto* bos = new BosDurum(u"Masaya bağlı TV yok. Aşağıdaki \"Ağdaki TV ve PlayStation'lar\" bölümünde \"Ağı "
                                 u"tara\" ile TV'leri bul ve masalara bağla."_s);
        bos->setObjectName(u"tvYok"_s);
        bos->setWordWrap(true);
        _govdeDuzeni->addWidget(bos);
    } else {
        _govdeDuzeni->addWidget(new TabloSatiri({TabloSatiri::hucre(u"MASA"_s), TabloSatiri::hucre(u"TV"_s),
                                                 TabloSatiri::hucre(u"TÜR"_s), TabloSatiri::hucre(u"SEVİYE"_s),
                                                 TabloSatiri::hucre(u"DURUM"_s)},
                                                agirlik, true));
        for (const AgCihazKaydi& k : tvler) {
            const Station* masa = _d.stationById(*k.masaId);
            auto* masaHucre = TabloSatiri::hucre(masa ? masa->name : u"—"_s);
            auto* tvHucre = TabloSatiri::hucre(k.gorunenAd());
            tvHucre->setWordWrap(false);
            tvHucre->setMinimumWidth(20);
            tvHucre->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            tvHucre->setText(tvHucre->fontMetrics().elidedText(k.gorunenAd(), Qt::ElideRight, 180));
            tvHucre->setToolTip(duzIpucu(k.gorunenAd()));

            auto* tur = new QWidget;
            auto* tl = new QHBoxLayout(tur);
            tl->setContentsMargins(0, 0, 0, 0);
            tl->setSpacing(4);
            tl->addWidget(duzYazi(tv_marka::etiket(tvMarkasi(k)), 13, 400, r.yazi));
            auto* kalem = new QLabel;
            kalem->setPixmap(simge(Simge::kalem, DareRenk::c(r.yaziSoluk), 14).pixmap(14, 14));
            tl->addWidget(kalem);
            tl->addStretch(1);

            const TvSeviye sv = _tv ? _tv->seviye(k) : tvSeviyesi(k, false);
            auto* seviye = duzYazi(tv_seviye::etiket(sv), 13, 600, seviyeRengi(sv));
            seviye->setObjectName(u"tvSeviye"_s);
            seviye->setToolTip(duzIpucu(tv_seviye::aciklama(sv)));

            const bool bagli = _tv && _tv->uygulamaBagli(k);
            QStringList durum;
            if (bagli)
                durum << u"QOR-TV bağlı"_s;
            if (_tv && _tv->sonIslemler().contains(*k.masaId))
                durum << _tv->sonIslemler().value(*k.masaId);
            auto* durumHucre = duzYazi(durum.isEmpty() ? u"—"_s : durum.join(u" · "_s), 13, 400,
                                       bagli ? r.basari : r.yaziSoluk);
            durumHucre->setObjectName(u"tvDurum"_s);
            durumHucre->setWordWrap(true);
            durumHucre->setMaximumHeight(durumHucre->fontMetrics().lineSpacing() * 2 + 2);

            auto* satir = new TabloSatiri({masaHucre, tvHucre, tur, seviye, durumHucre}, agirlik, false,
                                          [this, ip = k.ip] {
                                              // Opened from the loop, not from inside the row's
                                              // click: a redraw may replace the row meanwhile.
                                              QTimer::singleShot(0, this, [this, ip] { _ayarla(ip); });
                                          });
            satir->setObjectName(u"tvSatiri"_s);
            satir->setProperty("ip", k.ip);
            _govdeDuzeni->addWidget(satir);
        }
    }

    auto* adres = sarili(duzYazi(u"Dare adresi (QOR-TV uygulaması bulamazsa): "_s
                                     + (_adresler.isEmpty() ? u"bulunamadı"_s : _adresler.join(u"  ·  "_s))
                                     + u"  (kapı "_s + QString::number(QorTv::port) + u")"_s,
                                 12, 400, r.yaziSoluk));
    adres->setObjectName(u"tvAdres"_s);
    adres->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _govdeDuzeni->addWidget(adres);
}

void QorTvPaneli::_ayarla(const QString& ip)
{
    // The dialog tells the store of its changes as it goes; nothing runs
    // here after it, since the panel may be rebuilt, or closed, meanwhile.
    Modal<TvAyarPenceresi> p(this, _d, _tv, ip);
    p.exec();
}

// --- the per-TV dialog -----------------------------------------------------

TvAyarPenceresi::TvAyarPenceresi(DareStore& d, QorTv* tv, const QString& ip, QWidget* parent)
    : TemelDialog(parent), _d(d), _duzenleme(d), _tv(tv), _ip(ip)
{
    setObjectName(u"tvAyarPenceresi"_s);
    setMinimumWidth(enAz);
    _son = std::make_unique<AgCihazKaydi>();
    _son->ip = ip;
    kayit();
    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(8);
    icerik()->addWidget(govde);
    QPushButton* tamam = dugmeEkle(u"Tamam"_s, true);
    tamam->setObjectName(u"tamam"_s);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
    // The listener goes with the dialog.
    if (_tv)
        connect(_tv, &QorTv::degisti, this, &TvAyarPenceresi::yenile);
    yenile();
}

const AgCihazKaydi& TvAyarPenceresi::kayit()
{
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (k.ip == _ip && !k.ps()) {
            *_son = k;
            break;
        }
    return *_son;
}

void TvAyarPenceresi::kayitDegistir(const std::function<void(AgCihazKaydi&)>& degisim)
{
    (void)_duzenleme.degistir(_ip, degisim);
    kayit();
}

QList<QPushButton*> TvAyarPenceresi::islemDugmeleri() const
{
    QList<QPushButton*> l;
    for (QPushButton* b : findChildren<QPushButton*>(u"tvIslem"_s))
        if (!b->isHidden())
            l << b;
    std::sort(l.begin(), l.end(), [](QPushButton* a, QPushButton* b) {
        return a->property("sira").toInt() < b->property("sira").toInt();
    });
    return l;
}

void TvAyarPenceresi::yenile()
{
    const DareRenk& r = renk();
    const AgCihazKaydi k = kayit();
    const TvMarka b = tvMarkasi(k);
    const TvMarka g = tv_marka::tahmin(k.uretici, k.model, k.cihazAdi);
    const std::optional<TvMarka> s = tv_marka::adindan(k.tvMarka);
    const std::shared_ptr<TvSurucu> surucu = TvSurucu::kayittan(k);
    const TvSurucu::Tur dt = surucu->tur();
    const bool uygulama = _tv && _tv->uygulamaBagli(k);
    const TvSeviye sv = _tv ? _tv->seviye(k) : tvSeviyesi(k, false);

    temizle(_govde, _anahtar);

    const Station* masa = k.masaId ? _d.stationById(*k.masaId) : nullptr;
    basligiDegistir((masa ? masa->name : QString()) + u" · "_s + k.gorunenAd());
    QStringList alt;
    for (const QString& p : {k.ip, k.uretici, k.model})
        if (!p.isEmpty())
            alt << p;
    _govde->addWidget(duzYazi(alt.join(u" · "_s), 12, 400, r.yaziSoluk));

    turBolumu(g, s, sv);
    hdmiBolumu(k);
    sonyBolumu(k, b);
    eslesmeBolumu(k, b);
    uygulamaBolumu(k, b, uygulama);
    denemeBolumu(k, b, dt);
    boyutla();
    // Once the new widgets are polished their fonts are final; measure again.
    QTimer::singleShot(0, this, &TvAyarPenceresi::boyutla);
}

void TvAyarPenceresi::turBolumu(TvMarka g, const std::optional<TvMarka>& s, TvSeviye sv)
{
    _govde->addWidget(new Baslik(u"TV türü"_s));
    auto* markalar = new AkisDuzeni(nullptr, 6, 6);
    auto* otomatik = new Secim(u"Otomatik"_s, !s.has_value(), [this] {
        kayitDegistir([](AgCihazKaydi& y) { y.tvMarka.clear(); });
        yenile();
    }, true, tv_marka::etiket(g));
    otomatik->setObjectName(u"markaCipi"_s);
    otomatik->setProperty("marka", QString());
    markalar->addWidget(otomatik);
    for (TvMarka m : {TvMarka::sony, TvMarka::android, TvMarka::lg, TvMarka::samsung, TvMarka::diger}) {
        auto* c = new Secim(tv_marka::etiket(m), s == m, [this, m] {
            kayitDegistir([m](AgCihazKaydi& y) { y.tvMarka = tv_marka::ad(m); });
            yenile();
        }, true, QString(), tv_marka::aciklama(m));
        c->setObjectName(u"markaCipi"_s);
        c->setProperty("marka", tv_marka::ad(m));
        markalar->addWidget(c);
    }
    _govde->addWidget(sarmalayici(markalar));
    auto* seviye = sarili(duzYazi(tv_seviye::etiket(sv) + u" seviye: "_s + tv_seviye::aciklama(sv), 12, 600,
                                  seviyeRengi(sv)));
    seviye->setObjectName(u"seviyeSatiri"_s);
    _govde->addWidget(seviye);
}

void TvAyarPenceresi::hdmiBolumu(const AgCihazKaydi& k)
{
    // Written in capitals already: Turkish casing would make the brand
    // "PLAYSTATİON".
    _govde->addWidget(new Baslik(u"PLAYSTATION HANGİ HDMI GİRİŞİNDE?"_s));
    auto* hdmiler = new QHBoxLayout;
    hdmiler->setSpacing(6);
    for (int n = 1; n <= 4; ++n) {
        auto* c = new Secim(u"HDMI "_s + QString::number(n), k.tvHdmi == n, [this, n] {
            kayitDegistir([n](AgCihazKaydi& y) { y.tvHdmi = n; });
            yenile();
        });
        c->setObjectName(u"hdmiCipi"_s);
        hdmiler->addWidget(c);
    }
    hdmiler->addStretch(1);
    _govde->addWidget(sarmalayici(hdmiler));
}

void TvAyarPenceresi::sonyBolumu(const AgCihazKaydi& k, TvMarka b)
{
    const DareRenk& r = renk();
    if (b == TvMarka::sony) {
        _govde->addWidget(new Baslik(u"Sony ağ kontrolü"_s));
        _govde->addWidget(sarili(duzYazi(
            u"TV'de bir kez: Ayarlar → Ağ → Uzak cihaz ayarları → \"Uzaktan kontrol\" açık. Ağ → Ev ağı kurulumu → "
            u"IP Kontrolü → Kimlik doğrulama: \"Önceden Paylaşılan Anahtar\", bir anahtar yazın. Aynı anahtarı "
            u"buraya girin. (Menü adları modele göre biraz değişebilir.)"_s,
            12, 400, r.yaziSoluk)));
        if (!_anahtar) {
            MetinKutusu::Ayar ayar;
            ayar.gizli = true;
            ayar.etiket = u"Önceden Paylaşılan Anahtar"_s;
            _anahtar = new MetinKutusu(k.tvAnahtar, [this](const QString& m) {
                const QString t = m.trimmed();
                kayitDegistir([&t](AgCihazKaydi& y) { y.tvAnahtar = t; });
            }, ayar);
            _anahtar->setObjectName(u"sonyAnahtar"_s);
        }
        _govde->addWidget(_anahtar);
        _anahtar->show();
    } else if (_anahtar) {
        _anahtar->deleteLater();
        _anahtar = nullptr;
    }
}

void TvAyarPenceresi::eslesmeBolumu(const AgCihazKaydi& k, TvMarka b)
{
    const DareRenk& r = renk();
    if (b == TvMarka::lg || b == TvMarka::samsung) {
        _govde->addWidget(new Baslik(tv_marka::etiket(b) + u" ağ kontrolü"_s));
        QLabel* durum = nullptr;
        if (!k.tvAnahtar.isEmpty())
            durum = duzYazi(u"TV bu kasaya izin verdi."_s
                                + (k.tvMac.isEmpty()
                                       ? QString()
                                       : u" Kapalı TV ağdan açılabilir (TV'de ağdan açma ayarı açık olmalı)."_s),
                            12, 600, r.basari);
        else
            durum = duzYazi(u"TV açıkken \"Bağlantıyı dene\"ye basın. TV ekranında izin sorusu çıkar; kumandayla "
                            u"\"İzin ver\"i seçin. Bir kez yapılır."_s,
                            12, 400, r.yaziSoluk);
        durum->setObjectName(u"eslesmeDurumu"_s);
        _govde->addWidget(sarili(durum));
        if (b == TvMarka::lg)
            _govde->addWidget(sarili(duzYazi(
                u"QOR-TV uygulaması kurulu değilse LG'de kilit ekranı olmaz: süre bitince ekrana uyarı çıkar ve TV "
                u"kapatılır. Uygulama kuruluysa bu izin, kasanın uygulamayı süre bitince öne getirmesi için gerekir."_s,
                12, 400, r.yaziSoluk)));
        if (!k.tvAnahtar.isEmpty()) {
            auto* sifirla = new QPushButton(u"Eşleşmeyi sıfırla"_s);
            sifirla->setObjectName(u"eslesmeSifirla"_s);
            connect(sifirla, &QPushButton::clicked, this, [this] {
                kayitDegistir([](AgCihazKaydi& y) { y.tvAnahtar.clear(); });
                yenile();
            });
            auto* sl = new QHBoxLayout;
            sl->addWidget(sifirla);
            sl->addStretch(1);
            _govde->addWidget(sarmalayici(sl));
        }
    }
    if (b == TvMarka::diger)
        _govde->addWidget(sarili(duzYazi(u"Bu TV ağdan yönetilemiyor; süre uyarıları kasada çıkar. TV aslında "
                                         u"Android / Google TV ise türünü elle seçin."_s,
                                         12, 400, r.yaziSoluk)));
}

void TvAyarPenceresi::uygulamaBolumu(const AgCihazKaydi& k, TvMarka b, bool uygulama)
{
    const DareRenk& r = renk();
    if (b != TvMarka::diger) {
        _govde->addWidget(new Baslik(u"QOR-TV uygulaması (tam seviye)"_s));
        _govde->addWidget(sarili(duzYazi(
            b == TvMarka::lg
                ? u"TV'ye zelvanto QOR-TV (LG) uygulamasını kurun ve açın. Uygulamaya yalnız bu kodu girin; kasa ağda "
                  u"kendiliğinden bulunur. PlayStation görüntüsü uygulamanın içinde oynar; kilit ekranı ve uyarı üstüne "
                  u"gelir."_s
                : u"TV'ye zelvanto QOR-TV uygulamasını kurun ve açın. Kasayı kendiliğinden bulur; bu kodu girin. Kilit "
                  u"ekranının oyunun üstüne gelebilmesi için kurulumda \"diğer uygulamaların üzerinde göster\" izni "
                  u"verilmelidir."_s,
            12, 400, r.yaziSoluk)));
        auto* kodSatiri = new QHBoxLayout;
        kodSatiri->setSpacing(12);
        const QString kodMetni = _tv ? _tv->kodAl(k) : u"—"_s;
        auto* kod = new QLabel(kodMetni);
        kod->setObjectName(u"tvKodu"_s);
        kod->setTextFormat(Qt::PlainText);
        QFont kf = Tema::yazi(26, 800, 4);
        kf.setStyleHint(QFont::Monospace);
        kod->setFont(kf);
        kod->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        kodSatiri->addWidget(kod);
        QString durum = uygulama ? u"Bağlı"_s : u"Bağlı değil"_s;
        if (uygulama && _tv) {
            const json::Object bilgi = _tv->uygulamalar().value(kayit().tvKod);
            const QString cihaz = json::jStr(json::Okuyucu(bilgi)["cihaz"]);
            if (!cihaz.isEmpty())
                durum += u" · "_s + cihaz;
        }
        const QRgb durumRengi = uygulama ? r.basari : r.yaziSoluk;
        kodSatiri->addWidget(new DurumNoktasi(durumRengi));
        auto* durumYazi = duzYazi(durum, 13, 600, durumRengi);
        durumYazi->setObjectName(u"uygulamaDurumu"_s);
        kodSatiri->addWidget(durumYazi);
        kodSatiri->addStretch(1);
        auto* yenileDugme = new QPushButton(u"Kodu yenile"_s);
        yenileDugme->setObjectName(u"tvKoduYenile"_s);
        yenileDugme->setEnabled(_tv != nullptr);
        connect(yenileDugme, &QPushButton::clicked, this, [this] {
            // Asked from the loop: a redraw during the question replaces the button.
            QTimer::singleShot(0, this, [this] {
                QPointer<TvAyarPenceresi> bekci(this);
                const bool evet = widgets::onayIste(
                    this, u"Yeni kod üretilsin mi? TV'deki uygulamaya yeni kodun girilmesi gerekir."_s);
                if (!bekci || !evet || !_tv)
                    return;
                _tv->kodYenile(kayit());
                yenile();
            });
        });
        kodSatiri->addWidget(yenileDugme);
        _govde->addWidget(sarmalayici(kodSatiri));
        if (uygulama && _tv) {
            const json::Object bilgi = _tv->uygulamalar().value(kayit().tvKod);
            const bool izin = json::jBool(json::Okuyucu(bilgi)["izin"]);
            if (!izin) {
                auto* u = sarili(duzYazi(
                    b == TvMarka::sony
                        ? u"TV'de \"üzerinde göster\" izni yok: kilit ekranı Sony'nin ağ kontrolüyle öne getirilir "
                          u"(anahtar girilmiş olmalı)."_s
                        : u"TV'de \"üzerinde göster\" izni yok: kilit ekranı oyunun üstüne gelemeyebilir."_s,
                    12, 600, r.uyari));
                u->setObjectName(u"izinUyarisi"_s);
                _govde->addWidget(u);
            }
        }
    }
}

void TvAyarPenceresi::denemeBolumu(const AgCihazKaydi& k, TvMarka b, TvSurucu::Tur dt)
{
    const DareRenk& r = renk();
    _govde->addWidget(new Baslik(u"Dene"_s));
    struct Eylem
    {
        QString anahtar, etiket;
        Simge ikon;
        bool var;
    };
    const bool markali = dt == TvSurucu::Tur::lg || dt == TvSurucu::Tur::samsung;
    const QList<Eylem> eylemler{
        {u"dene"_s, u"Bağlantıyı dene"_s, Simge::agAra, b != TvMarka::android && b != TvMarka::diger},
        {u"uyari"_s, u"Uyarı göster"_s, Simge::onay, dt == TvSurucu::Tur::lg},
        {u"kapat"_s, u"TV'yi kapat"_s, Simge::kapat, dt != TvSurucu::Tur::yok},
        {u"ac"_s, u"TV'yi aç"_s, Simge::buyut, dt == TvSurucu::Tur::sony || (markali && !k.tvMac.isEmpty())},
        {u"hdmi"_s, u"Oyuna dön (HDMI "_s + QString::number(k.tvHdmi) + u")"_s, Simge::geriAl,
         dt != TvSurucu::Tur::yok},
    };
    auto* dugmeler = new AkisDuzeni(nullptr, 8, 8);
    int sira = 0;
    for (const Eylem& e : eylemler) {
        if (!e.var)
            continue;
        auto* d = new QPushButton(e.etiket);
        d->setObjectName(u"tvIslem"_s);
        d->setProperty("islem", e.anahtar);
        d->setProperty("sira", sira++);
        d->setIcon(_calisan == e.anahtar ? donenIkon(r.ana) : simge(e.ikon, DareRenk::c(r.yazi), 16));
        d->setEnabled(!_calisan.has_value());
        connect(d, &QPushButton::clicked, this, [this, a = e.anahtar, et = e.etiket] { _islem(a, et); });
        dugmeler->addWidget(d);
    }
    _govde->addWidget(sarmalayici(dugmeler));

    if (_sonuc) {
        auto* s2 = sarili(duzYazi(*_sonuc, 13, 600, _hata ? r.uyari : r.basari));
        s2->setObjectName(u"islemSonucu"_s);
        _govde->addWidget(s2);
    }
}

void TvAyarPenceresi::boyutla()
{
    // Wrapped texts need their height for the dialog's width; adjustSize
    // would also cap the height at a share of the screen.
    layout()->activate();
    const int en = std::max(width(), enAz);
    const int boy = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(en)
                                                  : layout()->totalSizeHint().height();
    resize(en, std::max(boy, layout()->totalMinimumSize().height()));
}

void TvAyarPenceresi::_islem(const QString& islem, const QString& etiket)
{
    if (!_tv || _calisan)
        return;
    const AgCihazKaydi k = kayit();
    _calisan = islem;
    _hata = false;
    if (islem == u"dene"_s && tvMarkasi(k) != TvMarka::sony && k.tvAnahtar.isEmpty())
        _sonuc = u"TV ekranında izin sorusu çıkacak; kumandayla \"İzin ver\"i seçin (60 saniye beklenir)…"_s;
    else
        _sonuc = etiket + u"…"_s;
    yenile();
    QPointer<TvAyarPenceresi> bekci(this);
    _tv->elle(k, islem, [bekci, islem, etiket](const std::optional<QString>& hata) {
        if (!bekci)
            return;
        bekci->_calisan.reset();
        bekci->_hata = hata.has_value();
        bekci->_sonuc = hata ? *hata : (islem == u"dene"_s ? u"Bağlantı tamam."_s : etiket + u" yapıldı."_s);
        bekci->yenile();
    });
}
