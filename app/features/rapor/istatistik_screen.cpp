#include "features/rapor/istatistik_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "features/giderler/iki_parca_duzen.h"
#include "features/giderler/para_kayit_ekrani.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/rapor/istatistik_hesabi.h"
#include "features/rapor/istatistik_panelleri.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/sutun_grafik.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QVBoxLayout* dikeyEkran(QWidget* w, int ara)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    return l;
}

QString saatDk(qint64 dk)
{
    return QString::number(dk / 60) + u" sa "_s + QString::number(dk % 60) + u" dk"_s;
}

QString oyunAdi(const DareStore& d, const QString& id)
{
    if (id == u"-"_s)
        return u"Oyun seçilmedi"_s;
    for (const Game& g : d.oyunlar)
        if (g.id == id)
            return g.name;
    return u"Oyun seçilmedi"_s;
}

QString urunAdi(const DareStore& d, const QString& id)
{
    for (const Product& p : d.urunler)
        if (p.id == id)
            return p.name;
    return id;
}

CubukListe* cubuklar(const QList<CubukListe::Satir>& l, bool yuzde, const QString& toplam = QString(),
                     std::optional<QRgb> renk = {})
{
    CubukListe::Ayar a;
    a.yuzde = yuzde;
    a.toplamMetni = toplam;
    a.renk = renk;
    a.degerGenisligi = 110;
    return new CubukListe(l, a);
}

} // namespace

IstatistikScreen::IstatistikScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _hazir(ortak::sonRaporAraligi)
{
    setObjectName(u"istatistik"_s);
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(0, 0, 0, 0);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &IstatistikScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &IstatistikScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &IstatistikScreen::planla);
    yenile();
}

IstatistikScreen::~IstatistikScreen()
{
    // The page goes while the screen is whole.
    delete _sayfa;
}

bool IstatistikScreen::yetkili() const
{
    return _a.secili.yapabilir(Yetki::ciroGorme);
}

void IstatistikScreen::planla()
{
    _zamanlayici->start();
}

ortak::Aralik IstatistikScreen::aralik() const
{
    return ortak::aralikHesapla(_hazir, _hazir == HazirAralik::ozel ? _ozel : std::nullopt);
}

void IstatistikScreen::aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel)
{
    _hazir = a;
    if (a == HazirAralik::ozel)
        _ozel = ozel;
    else
        ortak::sonRaporAraligi = a;
    planla();
}

void IstatistikScreen::karsilastirmaSec(KarsilastirmaTuru t)
{
    _karsilastirma = t;
    planla();
}

void IstatistikScreen::kesintiDegistir(const KesintiKaydi& k)
{
    const int n = KesintiIslemleri::kesintiDegistir(_d, k.id, !k.kesinti);
    if (n > 0)
        widgets::bildir(this, u"Kayıt değişti. "_s + QString::number(n) +
                                  u" masanın süresi durduğu ya da hesabı kapandığı için hesabına dokunulmadı."_s);
}

void IstatistikScreen::yenile()
{
    _zamanlayici->stop();
    ++_yenileme;
    if (!_sayfa || _sayfaYetkili != yetkili()) {
        if (_sayfa) {
            _dis->removeWidget(_sayfa);
            delete _sayfa;
        }
        _sayfa = nullptr;
        _govde = nullptr;
        _aralikSecici = nullptr;
        _icerik = nullptr;
        _aralikAnahtari.clear();
        _sayfaYetkili = yetkili();
        if (!*_sayfaYetkili) {
            _sayfa = new Sayfa(u"İstatistik"_s, QString(), {}, new BosDurum(u"Ciro ve istatistik görme yetkin yok."_s),
                               false);
            _dis->addWidget(_sayfa);
            return;
        }
        auto* govde = new QWidget;
        _govde = dikeyEkran(govde, 16);
        const QString alt = u"Seçilen aralığın gelir, gider ve satış özeti. Açık masalar hesap kapanınca eklenir."_s;
        _sayfa = new Sayfa(u"İstatistik"_s, alt, {}, govde, true);
        altBasligiSar(_sayfa, alt);
        _dis->addWidget(_sayfa);
    }
    if (!*_sayfaYetkili)
        return;
    AralikSecici::yerlestir(_govde, _aralikSecici, _aralikAnahtari, _hazir, _ozel,
                            [this](HazirAralik a, std::optional<ortak::Aralik> o) { aralikSec(a, o); });
    // A comparison chip or an outage's button worked from the keyboard keeps
    // the focus on its new self.
    const OdakYeri odak = OdakYeri::al(_icerik, {"kayit"});
    QWidget* yeni = govdeYap();
    if (_icerik) {
        _govde->removeWidget(_icerik);
        delete _icerik;
    }
    _icerik = yeni;
    _govde->addWidget(yeni);
    odak.geriVer(_icerik);
}

QWidget* IstatistikScreen::govdeYap()
{
    const DareRenk& r = renk();
    const ortak::Aralik ar = aralik();
    const istatistik::Ozet o = istatistik::Ozet::hesapla(_d, ar.bas, ar.son);
    const DonemRaporu& rp = o.rapor;
    const bool giderGorunur = _a.modulAcik(Modul::giderler) || rp.giderToplami > 0;

    auto* w = new QWidget;
    auto* l = dikeyEkran(w, 16);

    // Cards.
    auto* kartKabi = new QWidget;
    kartKabi->setObjectName(u"kartlar"_s);
    auto* kartlar = new AkisDuzeni(kartKabi, 12, 12);
    kartlar->addWidget(new OzetKart(u"Toplam gelir"_s, money::formatTl(o.toplamGelir), r.basari,
                                    u"Günlük ort. "_s + money::formatTl(o.toplamGelir / o.gun), 200));
    if (giderGorunur)
        kartlar->addWidget(new OzetKart(u"Gider"_s, money::formatTl(rp.giderToplami),
                                        rp.giderToplami >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt, QString(),
                                        200));
    kartlar->addWidget(new OzetKart(u"Net kazanç"_s, money::formatTl(o.net), o.net < 0 ? r.uyari : r.basari, QString(), 200));
    kartlar->addWidget(new OzetKart(u"Hesap"_s, QString::number(rp.hesapSayisi), std::nullopt,
                                    u"Ortalama "_s + money::formatTl(std::llround(rp.ortalamaHesap())), 200));
    kartlar->addWidget(new OzetKart(u"Oynanan"_s, QString::number(rp.oynananDakika / 60) + u" saat"_s, std::nullopt,
                                    u"Masa doluluğu ~%"_s + QString::number(o.doluluk), 200));
    l->addWidget(kartKabi);

    // Where the income came from.
    auto* nereden = new QWidget;
    auto* nl = dikeyEkran(nereden, 8);
    QList<CubukListe::Satir> brut;
    for (const istatistik::Kalem& k : istatistik::brutKalemler(rp))
        brut.append({k.etiket, double(k.tutar), money::formatTl(k.tutar)});
    nl->addWidget(cubuklar(brut, true));
    for (const istatistik::Kalem& k : istatistik::dusulenler(rp))
        nl->addWidget(gun_sonu::tutarSatiri(u"− "_s + k.etiket, u"−"_s + money::formatTl(k.tutar), {{}, r.uyari}));
    nl->addWidget(ayrac(r.kenar));
    nl->addWidget(gun_sonu::tutarSatiri(u"TOPLAM GELİR"_s, money::formatTl(o.toplamGelir), {{}, r.basari, true}));
    if (giderGorunur) {
        nl->addWidget(gun_sonu::tutarSatiri(u"Gider"_s, u"−"_s + money::formatTl(rp.giderToplami), {{}, r.uyari}));
        nl->addWidget(gun_sonu::tutarSatiri(u"NET"_s, money::formatTl(o.net), {{}, o.net < 0 ? r.uyari : r.basari, true, 16}));
    }
    auto* neredenPanel = new Panel(u"Gelir nereden geldi?"_s,
                                   u"Brüt gelirler; altında düşülenler. Toplam gelir = brüt − düşülenler."_s, nullptr,
                                   nereden);
    QList<CubukListe::Satir> odemeler;
    qint64 odemeToplami = 0;
    for (const auto& [y, t] : rp.odemeler) {
        odemeler.append({label(y), double(t), money::formatTl(t)});
        odemeToplami += t;
    }
    auto* nasilPanel = new Panel(u"Para nasıl geldi?"_s, u"Hesap ödemeleri ödeme şekline göre."_s, nullptr,
                                 cubuklar(odemeler, true, money::formatTl(odemeToplami)));
    IkiParcaDuzen::Ayar ia;
    ia.esik = 1000;
    ia.birinciPay = 3;
    ia.ikinciPay = 2;
    l->addWidget(new IkiParcaDuzen(neredenPanel, nasilPanel, ia));

    if (_a.modulAcik(Modul::donemKarsilastirma))
        l->addWidget(new KarsilastirmaPaneli(_d, _a, ar, rp, _karsilastirma, [this](KarsilastirmaTuru t) {
            QTimer::singleShot(0, this, [this, t] { karsilastirmaSec(t); });
        }));
    if (_a.modulAcik(Modul::masaGeliri))
        l->addWidget(new MasaGeliriPaneli(_a, rp, o.gun));
    if (_a.modulAcik(Modul::kesintiRaporu))
        l->addWidget(new KesintiPaneli(_d, ar, [this](const KesintiKaydi& k) {
            QTimer::singleShot(0, this, [this, k] { kesintiDegistir(k); });
        }));

    // Turnover per day.
    const QList<QDate> gunler = istatistik::grafikGunleri(ar.bas, o.gun);
    QList<double> degerler;
    QStringList etiketler;
    QList<qint64> tutarlar;
    for (const QDate& g : gunler) {
        const qint64 t = rp.gunlukCirolar.value(g);
        tutarlar << t;
        degerler << double(t) / 100.0;
        etiketler << QString::number(g.day()) + u"."_s + QString::number(g.month());
    }
    auto* gunluk = new SutunGrafik(degerler, etiketler, 160, r.basari, [gunler, tutarlar](int i) {
        return widgets::tarihKisa(Tarih::fromQDateTime(gunler.value(i).startOfDay())) + u": "_s +
               money::formatTl(tutarlar.value(i));
    });
    l->addWidget(new Panel(u"Günlük ciro"_s, QString(), nullptr, gunluk));

    // The panel group.
    QList<QWidget*> grup;
    {
        QList<CubukListe::Satir> urunler;
        qint64 adet = 0;
        for (const auto& [id, n] : rp.urunAdetleri) {
            adet += n;
            urunler.append({urunAdi(_d, id), double(n),
                            QString::number(n) + u" · "_s + money::formatTl(rp.urunTutarlari.value(id, 0))});
        }
        grup << new Panel(u"Satılan ürünler"_s, u"Adet ve tutar"_s, nullptr,
                          cubuklar(urunler, false,
                                   QString::number(adet) + u" adet · "_s + money::formatTl(rp.urunCirosu)));
    }
    if (_a.modulAcik(Modul::oyunTakibi)) {
        QList<CubukListe::Satir> oyunlar;
        qint64 dk = 0;
        for (const auto& [id, m] : rp.oyunDakikalari) {
            dk += m;
            oyunlar.append({oyunAdi(_d, id), double(m), saatDk(m)});
        }
        grup << new Panel(u"En çok oynanan oyunlar"_s, QString(), nullptr, cubuklar(oyunlar, true, saatDk(dk)));
    }
    if (!_a.modulAcik(Modul::masaGeliri)) {
        QList<CubukListe::Satir> masalar;
        qint64 toplam = 0;
        for (const auto& [ad, t] : rp.masaCirolari) {
            toplam += t;
            masalar.append({ad, double(t), money::formatTl(t)});
        }
        grup << new Panel(u"Masaya göre ciro"_s, QString(), nullptr, cubuklar(masalar, true, money::formatTl(toplam)));
    }
    {
        QList<CubukListe::Satir> kasiyerler;
        qint64 toplam = 0;
        for (const auto& [ad, t] : rp.kasiyerCirolari) {
            toplam += t;
            kasiyerler.append({ad, double(t), money::formatTl(t)});
        }
        grup << new Panel(u"Kasiyere göre"_s, QString(), nullptr, cubuklar(kasiyerler, true, money::formatTl(toplam)));
    }
    {
        QList<double> saatler;
        QStringList etiket;
        for (int h = 0; h < 24; ++h) {
            saatler << double(rp.saatlikAcilis[std::size_t(h)]);
            etiket << QString::number(h);
        }
        const auto acilis = rp.saatlikAcilis;
        grup << new Panel(u"Saate göre açılan masa"_s, u"En yoğun saatler"_s, nullptr,
                          new SutunGrafik(saatler, etiket, 120, std::nullopt, [acilis](int h) {
                              return QString::number(h) + u":00 – "_s +
                                     QString::number(acilis[std::size_t(std::clamp(h, 0, 23))]) + u" masa"_s;
                          }));
    }
    IkiParcaDuzen::Ayar ea;
    ea.esik = 1000;
    for (qsizetype i = 0; i < grup.size(); i += 2) {
        if (i + 1 < grup.size())
            l->addWidget(new IkiParcaDuzen(grup[i], grup[i + 1], ea));
        else
            l->addWidget(grup[i]);
    }
    l->addStretch(1);
    return w;
}
