// The TV panel of the stations screen and its per-TV dialog: which sets are
// listed, the end-of-time choice, the brand chips, the TV app's code and its
// renewal, and the action buttons each driver gets, run one at a time
// through the real TV app server.

#include "goruntu_yardim.h"
#include "net/qor_tv_yardim.h"
#include "stok_yardimci.h"

#include "data/parcalar/kacak_islemleri.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/masalar/qor_tv_paneli.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

class Adresli final : public AjanBaglantilari
{
public:
    std::optional<QString> hata() const override { return std::nullopt; }
    bool bagli(const QString&) const override { return false; }
    QString cihaz(const QString&) const override { return {}; }
    QString surum(const QString&) const override { return {}; }
    void adresler(std::function<void(QStringList)> bitince) override
    {
        QTimer::singleShot(0, this, [bitince] { bitince({u"192.168.1.20"_s, u"10.0.0.5"_s}); });
    }
};

// A driver of a given kind that keeps each call's answer until the test
// gives it, so an action can be seen running.
class BekleyenSurucu final : public TvSurucu
{
public:
    BekleyenSurucu(QString ip, Tur t, std::vector<std::pair<QString, tv::Sonuc>>* bekleyen,
                   std::optional<QString> anahtar)
        : TvSurucu(std::move(ip)), _tur(t), _bekleyen(bekleyen), _anahtar(std::move(anahtar))
    {
    }
    Tur tur() const override { return _tur; }
    void ac(tv::Sonuc b) override { _bekleyen->emplace_back(u"ac"_s, std::move(b)); }
    void kapat(tv::Sonuc b) override { _bekleyen->emplace_back(u"kapat"_s, std::move(b)); }
    void hdmi(int n, tv::Sonuc b) override { _bekleyen->emplace_back(u"hdmi "_s + QString::number(n), std::move(b)); }
    void bildirim(const QString&, tv::Sonuc b) override { _bekleyen->emplace_back(u"uyari"_s, std::move(b)); }
    void dene(tv::Sonuc b) override
    {
        yeniAnahtar = _anahtar;
        yeniMac = u"AA:BB:CC:DD:EE:FF"_s;
        _bekleyen->emplace_back(u"dene"_s, std::move(b));
    }

private:
    Tur _tur;
    std::vector<std::pair<QString, tv::Sonuc>>* _bekleyen;
    std::optional<QString> _anahtar;
};

Station masa(const QString& id, const QString& ad)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = u"PS5"_s;
    s.alan = u"Salon"_s;
    return s;
}

class QorTvPaneliTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        d->masalar = {masa(u"m1"_s, u"PS 1"_s), masa(u"m2"_s, u"PS 2"_s), masa(u"m3"_s, u"PS 3"_s)};
        a.modulDegistir(Modul::qorTv, true);
    }
    void TearDown() override
    {
        tv.reset();
        StokFixture::TearDown();
        Tema::sifirla();
    }
    static void tema(bool koyu) { zelvantoTheme(koyu ? Parlaklik::koyu : Parlaklik::acik).uygula(); }
    // A television record as the network panel binds it.
    void tvEkle(const QString& ip, const std::optional<QString>& masaId, const QString& marka,
                const QString& anahtar = {}, const QString& mac = {}, const QString& uretici = {})
    {
        AgCihazKaydi k;
        k.ip = ip;
        k.masaId = masaId;
        k.tvMarka = marka;
        k.tvAnahtar = anahtar;
        k.tvMac = mac;
        k.uretici = uretici;
        k.cihazAdi = u"TV "_s + ip.section(u'.', 3);
        k.tvHdmi = 3;
        d->agCihazlari.ekle(k);
    }
    // The real server on loopback with drivers that wait for the test.
    void sunucuKur()
    {
        tv = std::make_unique<QorTv>(*d, a);
        QorTv::Ag ag;
        ag.adres = QHostAddress::LocalHost;
        ag.port = 0;
        ag.duyuruHedefi = QHostAddress::LocalHost;
        ag.tik = std::chrono::hours(1);
        tv->agAyarla(ag);
        tv->surucuYapiciAyarla([this](const AgCihazKaydi& k, bool) -> std::shared_ptr<TvSurucu> {
            const TvSurucu::Tur t = TvSurucu::kayittan(k, true)->tur();
            return std::make_shared<BekleyenSurucu>(k.ip, t, &bekleyen, verilenAnahtar);
        });
        tv->kontrol();
        ASSERT_TRUE(tv->dinliyor());
    }
    QorTvPaneli* panelAc()
    {
        panel = goster(new QorTvPaneli(*d, a, tv.get(), std::make_unique<Adresli>()));
        bekle();
        return panel;
    }
    std::unique_ptr<TvAyarPenceresi> pencere_(const QString& ip)
    {
        auto p = std::make_unique<TvAyarPenceresi>(*d, tv.get(), ip, pencere.get());
        p->show();
        bekle();
        return p;
    }
    static QStringList dugmeler(const TvAyarPenceresi& p)
    {
        QStringList l;
        for (QPushButton* b : p.islemDugmeleri())
            l << b->text();
        return l;
    }
    static Secim* cip(QWidget* w, const char* ad, const char* ozellik, const QString& deger)
    {
        for (Secim* c : w->findChildren<Secim*>(QString::fromLatin1(ad)))
            if (c->isVisible() && c->property(ozellik).toString() == deger)
                return c;
        return nullptr;
    }
    static QString yazi(QWidget* w, const QString& ad)
    {
        for (QLabel* l : w->findChildren<QLabel*>(ad))
            if (l->isVisible())
                return l->text();
        return {};
    }
    const AgCihazKaydi& kayit(const QString& ip) const
    {
        for (const AgCihazKaydi& k : d->agCihazlari)
            if (k.ip == ip)
                return k;
        static AgCihazKaydi yok;
        return yok;
    }
    bool cevapla(const std::optional<QString>& hata = std::nullopt)
    {
        if (bekleyen.empty())
            return false;
        auto [ad, b] = std::move(bekleyen.front());
        bekleyen.erase(bekleyen.begin());
        b(hata);
        bekle();
        return true;
    }

    std::unique_ptr<QorTv> tv;
    std::vector<std::pair<QString, tv::Sonuc>> bekleyen;
    std::optional<QString> verilenAnahtar;
    QorTvPaneli* panel = nullptr;
};

} // namespace

TEST_F(QorTvPaneliTest, ListsOnlyTelevisionsBoundToATable)
{
    panelAc();
    // Nothing bound: the empty state, yet the choice and the address line stay.
    EXPECT_TRUE(yazi(panel, u"tvYok"_s).startsWith(u"Masaya bağlı TV yok."_s));
    EXPECT_EQ(panel->findChildren<Secim*>(u"bitisCipi"_s).size(), 3);
    EXPECT_EQ(yazi(panel, u"tvAdres"_s),
              u"Dare adresi (QOR-TV uygulaması bulamazsa): 192.168.1.20  ·  10.0.0.5  (kapı 47802)"_s);

    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s);
    tvEkle(u"10.0.0.12"_s, std::nullopt, u"lg"_s);
    tvEkle(u"10.0.0.13"_s, u"silinen"_s, u"sony"_s);
    AgCihazKaydi ps;
    ps.ip = u"10.0.0.14"_s;
    ps.tur = u"ps"_s;
    ps.masaId = u"m2"_s;
    d->agCihazlari.ekle(ps);
    Q_EMIT d->degisti();
    bekle();

    QStringList ipler;
    for (QWidget* s : panel->findChildren<QWidget*>(u"tvSatiri"_s))
        if (s->isVisible())
            ipler << s->property("ip").toString();
    EXPECT_EQ(ipler, (QStringList{u"10.0.0.11"_s, u"10.0.0.13"_s}));
    EXPECT_TRUE(yazi(panel, u"tvYok"_s).isEmpty());
    for (QWidget* s : panel->findChildren<QWidget*>(u"tvSatiri"_s))
        if (s->isVisible() && s->property("ip") == u"10.0.0.13"_s) {
            EXPECT_TRUE(yazilar(s).contains(u"—"_s)); // its table is gone
            EXPECT_TRUE(yazilar(s).contains(u"Sony"_s));
        }
}

TEST_F(QorTvPaneliTest, EndOfTimeChipStoresItsKeyAndNotifies)
{
    panelAc();
    QSignalSpy bildirim(&a, &AppSettings::degisti);
    EXPECT_TRUE(cip(panel, "bitisCipi", "anahtar", u"kilit"_s)->secili());
    cip(panel, "bitisCipi", "anahtar", u"uyari"_s)->click();
    bekle();
    EXPECT_EQ(a.tvBitisIslemi, u"uyari"_s);
    EXPECT_GE(bildirim.size(), 1);
    EXPECT_TRUE(cip(panel, "bitisCipi", "anahtar", u"uyari"_s)->secili());
    EXPECT_FALSE(cip(panel, "bitisCipi", "anahtar", u"kilit"_s)->secili());
}

TEST_F(QorTvPaneliTest, ActionButtonsFollowTheDriver)
{
    const struct
    {
        const char* durum;
        QString marka, anahtar, mac;
        QStringList dugmeler;
    } vakalar[] = {
        {"LG never paired", u"lg"_s, {}, {}, {u"Bağlantıyı dene"_s}},
        {"LG paired", u"lg"_s, u"k"_s, {},
         {u"Bağlantıyı dene"_s, u"Uyarı göster"_s, u"TV'yi kapat"_s, u"Oyuna dön (HDMI 3)"_s}},
        {"LG paired with MAC", u"lg"_s, u"k"_s, u"AA:BB:CC:DD:EE:FF"_s,
         {u"Bağlantıyı dene"_s, u"Uyarı göster"_s, u"TV'yi kapat"_s, u"TV'yi aç"_s, u"Oyuna dön (HDMI 3)"_s}},
        {"Samsung never paired", u"samsung"_s, {}, u"AA:BB:CC:DD:EE:FF"_s, {u"Bağlantıyı dene"_s}},
        {"Samsung paired", u"samsung"_s, u"k"_s, {}, {u"Bağlantıyı dene"_s, u"TV'yi kapat"_s, u"Oyuna dön (HDMI 3)"_s}},
        {"Samsung paired with MAC", u"samsung"_s, u"k"_s, u"AA:BB:CC:DD:EE:FF"_s,
         {u"Bağlantıyı dene"_s, u"TV'yi kapat"_s, u"TV'yi aç"_s, u"Oyuna dön (HDMI 3)"_s}},
        {"Sony without key or MAC", u"sony"_s, {}, {},
         {u"Bağlantıyı dene"_s, u"TV'yi kapat"_s, u"TV'yi aç"_s, u"Oyuna dön (HDMI 3)"_s}},
        {"Android / Google TV", u"android"_s, u"k"_s, u"AA:BB:CC:DD:EE:FF"_s, {}},
        {"other", u"diger"_s, {}, {}, {}},
    };
    int n = 0;
    for (const auto& v : vakalar) {
        const QString ip = u"10.0.1."_s + QString::number(++n);
        tvEkle(ip, u"m1"_s, v.marka, v.anahtar, v.mac);
        auto p = pencere_(ip);
        EXPECT_EQ(dugmeler(*p), v.dugmeler) << v.durum;
    }
}

TEST_F(QorTvPaneliTest, AutomaticEmptiesTheBrandAndShowsTheGuess)
{
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"sony"_s, {}, {}, u"LG Electronics"_s);
    auto p = pencere_(u"10.0.0.11"_s);
    EXPECT_TRUE(p->findChild<MetinKutusu*>(u"sonyAnahtar"_s));
    Secim* otomatik = cip(p.get(), "markaCipi", "marka", QString());
    ASSERT_TRUE(otomatik);
    EXPECT_FALSE(otomatik->secili());
    EXPECT_EQ(otomatik->altEtiket(), u"LG"_s);
    otomatik->click();
    bekle();
    EXPECT_TRUE(kayit(u"10.0.0.11"_s).tvMarka.isEmpty());
    EXPECT_TRUE(cip(p.get(), "markaCipi", "marka", QString())->secili());
    // The guessed LG without a key: its pairing help, no Sony key field.
    EXPECT_FALSE(p->findChild<MetinKutusu*>(u"sonyAnahtar"_s));
    EXPECT_TRUE(yazi(p.get(), u"eslesmeDurumu"_s).startsWith(u"TV açıkken \"Bağlantıyı dene\"ye basın."_s));

    cip(p.get(), "markaCipi", "marka", u"samsung"_s)->click();
    bekle();
    EXPECT_EQ(kayit(u"10.0.0.11"_s).tvMarka, u"samsung"_s);
}

// The dialog's headings in capitals as a Turkish reader writes them: the
// brand keeps its dotless I.
TEST_F(QorTvPaneliTest, HeadingsKeepTheBrandsCapitals)
{
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s);
    auto p = pencere_(u"10.0.0.11"_s);
    QStringList basliklar;
    for (const Baslik* b : p->findChildren<Baslik*>())
        basliklar << b->text();
    EXPECT_TRUE(basliklar.contains(u"PLAYSTATION HANGİ HDMI GİRİŞİNDE?"_s)) << basliklar.join(u" | "_s).toStdString();
    for (const QString& b : std::as_const(basliklar))
        EXPECT_FALSE(b.contains(u"PLAYSTATİON"_s)) << b.toStdString();
}

TEST_F(QorTvPaneliTest, SonyKeyIsTrimmedAndClosingTellsTheStore)
{
    tvEkle(u"10.0.0.13"_s, u"m3"_s, u"sony"_s);
    panelAc();
    QSignalSpy degisim(d.get(), &DareStore::degisti);
    dialogda<TvAyarPenceresi>([this, &degisim](TvAyarPenceresi* p) {
        auto* k = p->findChild<MetinKutusu*>(u"sonyAnahtar"_s);
        ASSERT_TRUE(k);
        EXPECT_TRUE(k->gizliMi());
        QTest::keyClicks(k->satirAlani(), u"  gizli-anahtar "_s);
        EXPECT_EQ(kayit(u"10.0.0.13"_s).tvAnahtar, u"gizli-anahtar"_s);
        // A redraw while typing keeps the same field.
        p->yenile();
        EXPECT_EQ(p->findChild<MetinKutusu*>(u"sonyAnahtar"_s), k);
        EXPECT_EQ(degisim.size(), 0);
        p->accept();
    });
    panel->_ayarla(u"10.0.0.13"_s);
    EXPECT_GE(degisim.size(), 1);
}

TEST_F(QorTvPaneliTest, TappingARowOpensItsDialogAndTheListMayRedrawMeanwhile)
{
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s);
    tvEkle(u"10.0.0.12"_s, u"m2"_s, u"samsung"_s);
    panelAc();
    QPointer<QWidget> satir;
    for (QWidget* w : panel->findChildren<QWidget*>(u"tvSatiri"_s))
        if (w->isVisible() && w->property("ip") == u"10.0.0.12"_s)
            satir = w;
    ASSERT_TRUE(satir);
    bool acildi = false;
    dialogda<TvAyarPenceresi>([&](TvAyarPenceresi* p) {
        acildi = true;
        EXPECT_TRUE(yazilar(p).contains(u"PS 2 · TV 12"_s));
        // The store changes under the open dialog: the list is drawn anew.
        Q_EMIT d->degisti();
        bekle();
        EXPECT_FALSE(satir);
        p->accept();
    });
    QTest::mouseClick(satir, Qt::LeftButton);
    bekle();
    EXPECT_TRUE(acildi);
}

TEST_F(QorTvPaneliTest, CodeRenewalAsksFirst)
{
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s);
    {
        // Without the server: no code and no renewal.
        auto p = pencere_(u"10.0.0.11"_s);
        EXPECT_EQ(yazi(p.get(), u"tvKodu"_s), u"—"_s);
        EXPECT_FALSE(p->findChild<QPushButton*>(u"tvKoduYenile"_s)->isEnabled());
        EXPECT_TRUE(kayit(u"10.0.0.11"_s).tvKod.isEmpty());
    }
    sunucuKur();
    auto p = pencere_(u"10.0.0.11"_s);
    const QString ilk = yazi(p.get(), u"tvKodu"_s);
    ASSERT_EQ(ilk.size(), 6);
    EXPECT_EQ(kayit(u"10.0.0.11"_s).tvKod, ilk);
    EXPECT_EQ(yazi(p.get(), u"uygulamaDurumu"_s), u"Bağlı değil"_s);

    for (const bool evet : {false, true}) {
        dialogda<OnayDialog>([evet](OnayDialog* o) {
            EXPECT_TRUE(yazilar(o).contains(u"Yeni kod üretilsin mi? TV'deki uygulamaya yeni kodun girilmesi gerekir."_s));
            evet ? o->evetDugmesi()->click() : o->hayirDugmesi()->click();
        });
        p->findChild<QPushButton*>(u"tvKoduYenile"_s)->click();
        bekle();
        const QString simdi = yazi(p.get(), u"tvKodu"_s);
        EXPECT_EQ(simdi == ilk, !evet);
        EXPECT_EQ(kayit(u"10.0.0.11"_s).tvKod, simdi);
    }

    // The TV app says hello with the new code: the dialog follows the server.
    tv_test::Uygulama u(tv->dinlenenPort());
    ASSERT_TRUE(u.baglandi);
    u.gonder(json::Object{{"tip", "merhaba"}, {"kod", json::str(kayit(u"10.0.0.11"_s).tvKod)}, {"cihaz", "OLED55"},
                          {"izin", false}});
    ASSERT_TRUE(u.bekle(u"durum"_s));
    bekle();
    EXPECT_EQ(yazi(p.get(), u"uygulamaDurumu"_s), u"Bağlı · OLED55"_s);
    EXPECT_EQ(yazi(p.get(), u"izinUyarisi"_s),
              u"TV'de \"üzerinde göster\" izni yok: kilit ekranı oyunun üstüne gelemeyebilir."_s);
}

TEST_F(QorTvPaneliTest, OneActionAtATimeAndPairingOffersTheRest)
{
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s);
    sunucuKur();
    verilenAnahtar = u"lg-istemci-anahtari"_s;
    auto p = pencere_(u"10.0.0.11"_s);
    ASSERT_EQ(dugmeler(*p), QStringList{u"Bağlantıyı dene"_s});

    p->islemDugmeleri().front()->click();
    bekle();
    EXPECT_EQ(p->calisan(), u"dene"_s);
    EXPECT_EQ(p->sonuc(), u"TV ekranında izin sorusu çıkacak; kumandayla \"İzin ver\"i seçin (60 saniye beklenir)…"_s);
    for (QPushButton* b : p->islemDugmeleri())
        EXPECT_FALSE(b->isEnabled());
    p->_islem(u"kapat"_s, u"TV'yi kapat"_s); // refused while one runs
    EXPECT_EQ(bekleyen.size(), 1u);

    ASSERT_TRUE(cevapla());
    EXPECT_FALSE(p->calisan());
    EXPECT_EQ(p->sonuc(), u"Bağlantı tamam."_s);
    EXPECT_FALSE(p->sonucHata());
    EXPECT_EQ(kayit(u"10.0.0.11"_s).tvAnahtar, u"lg-istemci-anahtari"_s);
    EXPECT_EQ(dugmeler(*p), (QStringList{u"Bağlantıyı dene"_s, u"Uyarı göster"_s, u"TV'yi kapat"_s, u"TV'yi aç"_s,
                                         u"Oyuna dön (HDMI 3)"_s}));
    EXPECT_TRUE(yazi(p.get(), u"eslesmeDurumu"_s).startsWith(u"TV bu kasaya izin verdi. Kapalı TV ağdan"_s));

    p->islemDugmeleri()[2]->click();
    bekle();
    EXPECT_EQ(p->sonuc(), u"TV'yi kapat…"_s);
    ASSERT_TRUE(cevapla(u"TV yanıt vermedi."_s));
    EXPECT_EQ(p->sonuc(), u"TV yanıt vermedi."_s);
    EXPECT_TRUE(p->sonucHata());
    for (QPushButton* b : p->islemDugmeleri())
        EXPECT_TRUE(b->isEnabled());

    p->islemDugmeleri()[4]->click();
    bekle();
    ASSERT_EQ(bekleyen.size(), 1u);
    EXPECT_EQ(bekleyen.front().first, u"hdmi 3"_s);
    ASSERT_TRUE(cevapla());
    EXPECT_EQ(p->sonuc(), u"Oyuna dön (HDMI 3) yapıldı."_s);

    // An answer that comes after the dialog closed touches nothing.
    p->islemDugmeleri()[1]->click();
    bekle();
    p.reset();
    EXPECT_TRUE(cevapla());
}

class QorTvPaneliCizim : public QorTvPaneliTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(QorTvPaneliCizim, PanelAndDialog)
{
    tema(GetParam());
    tvEkle(u"10.0.0.11"_s, u"m1"_s, u"lg"_s, u"k"_s, u"AA:BB:CC:DD:EE:FF"_s);
    tvEkle(u"10.0.0.12"_s, u"m2"_s, {}, {}, {}, u"Samsung"_s);
    tvEkle(u"10.0.0.13"_s, u"m3"_s, u"sony"_s);
    sunucuKur();
    panelAc();
    pencere->resize(1100, 700);
    goruntu::kaydetVeDenetle(pencere.get(), u"qor_tv_paneli"_s, GetParam());
    auto p = pencere_(u"10.0.0.11"_s);
    p->islemDugmeleri()[2]->click();
    bekle();
    goruntu::kaydetVeDenetle(p.get(), u"tv_ayar_penceresi"_s, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, QorTvPaneliCizim, ::testing::Bool());
