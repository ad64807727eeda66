// The guests' QR requests against the fake cloud: what a poll takes,
// leaves and deletes (ages by the store's clock, whatever the guest's phone
// says), the details of time requests, and answers that survive a failed
// request and a restart without a request being taken twice.

#include "bulut_yardim.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/qr_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

class BulutQrTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        d = DareStore::demo();
        ayar.paket = Paket::multi;
        d->ayarlar = &ayar;
        Station b;
        b.id = u"b1"_s;
        b.name = u"Bilardo 1"_s;
        b.psType = u"Karambol"_s;
        d->masalar << b;
        const Station ps1 = *d->stationById(u"ps1"_s);
        d->oturumlar.insert(u"ps1"_s, Session(ps1, saat::simdi().addMins(-30), d->configFor(ps1), std::nullopt));
        kod = QrIslemleri::qrKoduAl(*d);
        baglan(*bulut);
    }

    void baglan(Bulut& b)
    {
        b.store = d.get();
        b.cihazId = u"kasa1"_s;
        b.uid = u"u1"_s;
        b.yenileme = u"r"_s;
        b.idToken = u"tok-u1"_s;
        b.tokenBitisi = saat::simdi().addSecs(3600);
        b.qrAcik = [] { return true; };
        b.sonQrMenu = u"{}"_s; // the menu is out already
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
        d->qrCevapKancasi = [&b](const QrIstek& i, const QString& durum, const QString& mesaj) {
            b.qrCevapGonder(i, durum, mesaj);
        };
    }

    QString yol(const QString& id) const { return u"qr/"_s + kod + u"/istekler/"_s + id; }

    // A request document as the page writes it; its ages are the store's.
    void koy(const QString& id, const json::Object& alanlar, qint64 yazildiSnOnce, std::optional<qint64> cevapSnOnce = {})
    {
        json::Object a = alanlar;
        const json::Value zaman = a.contains("zaman") ? a["zaman"] : json::Value(nullptr);
        a.erase("zaman");
        BulutAlanlari t(a);
        if (zaman.is_int64())
            t.ekle("zaman", saat::simdi().addSecs(zaman.get_int64()));
        sunucu->belgeKoy(yol(id), t.alanlar());
        const Tarih sunucuSimdi = saat::simdi().addSecs(sunucu->saatFarkiSn);
        sunucu->belgeler[yol(id)].olusturma = sunucuSimdi.addSecs(-yazildiSnOnce);
        sunucu->belgeler[yol(id)].guncelleme = sunucuSimdi.addSecs(-cevapSnOnce.value_or(yazildiSnOnce));
    }

    void yokla(Bulut& b)
    {
        b.qrKontrol();
        ASSERT_TRUE(b.qrAliniyor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b.qrAliniyor; }, 8000));
    }

    QStringList bekleyenler() const
    {
        QStringList l;
        for (const QrIstek& i : d->qrIstekleri)
            l << i.id;
        return l;
    }

    const QrIstek* bekleyen(const QString& id) const
    {
        for (const QrIstek& i : d->qrIstekleri)
            if (i.id == id)
                return &i;
        return nullptr;
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    QString kod;
};

json::Object siparis(const char* masa, json::Object kalemler, qint64 zaman = 0)
{
    return json::Object{{"tip", "siparis"}, {"masa", masa}, {"kalemler", std::move(kalemler)}, {"durum", "yeni"},
                        {"zaman", zaman}};
}

json::Object sure(const char* masa, json::Object detay, const char* not_ = "")
{
    return json::Object{{"tip", "sure"}, {"masa", masa}, {"detay", std::move(detay)}, {"not", not_},
                        {"durum", "yeni"}, {"zaman", 0}};
}

TEST_F(BulutQrTest, APollTakesValidRequestsLeavesOthersAndDeletesByTheStoresClock)
{
    const QString oyun = d->oyunlarFor(d->stationById(u"ps2"_s)->psType).value(0).name;
    ASSERT_FALSE(oyun.isEmpty());
    json::Object elliBir;
    for (int i = 0; i <= 50; ++i)
        elliBir[json::str(u"u"_s + QString::number(i)).get_string()] = 1;

    struct Durum
    {
        QString id;
        json::Object alanlar;
        qint64 yazildi; // seconds ago by the store's clock
        std::optional<qint64> cevaplandi;
        enum { alinir, kalir, silinir } sonuc;
        QString notMetni = {};
    };
    const std::vector<Durum> durumlar{
        {u"telefon7saat"_s, siparis("ps1", {{"cay", 2}}, -7 * 3600), 600, {}, Durum::alinir},
        {u"telefonIleride"_s, siparis("ps1", {{"su", 1}}, 7 * 3600), 21'599, {}, Durum::alinir},
        {u"alti_saat"_s, siparis("ps1", {{"cay", 1}}), 21'601, {}, Durum::silinir},
        {u"cevap61"_s, json::Object{{"tip", "hesap"}, {"masa", "ps1"}, {"durum", "onaylandi"}}, 7200, 61 * 60,
         Durum::silinir},
        {u"cevap59"_s, json::Object{{"tip", "hesap"}, {"masa", "ps1"}, {"durum", "tamam"}}, 7200, 59 * 60,
         Durum::kalir},
        {u"yokMasa"_s, siparis("zz", {{"cay", 1}}), 60, {}, Durum::silinir},
        {u"kalemler"_s, siparis("ps1", {{"cay", 0}, {"tost", 51}, {"su", "2"}}), 60, {}, Durum::alinir},
        {u"bosSiparis"_s, siparis("ps1", {{"cay", 0}, {"tost", "iki"}}), 60, {}, Durum::silinir},
        {u"elliBir"_s, siparis("ps1", elliBir), 60, {}, Durum::silinir},
        {u"pool_taklit"_s, siparis("ps1", {{"cay", 1}}), 60, {}, Durum::silinir},
        {u"nokta.li"_s, siparis("ps1", {{"cay", 1}}), 60, {}, Durum::silinir},
        {u"bilinmeyenOyun"_s, sure("b1", {{"oyun", "8 Top"}, {"kisi", 3}}, "Masaya gelin"), 60, {}, Durum::alinir,
         u"Masaya gelin"_s},
        {u"bilardo"_s, sure("b1", {{"oyun", "3 Bant"}, {"kisi", "15"}, {"sure", 45}}), 60, {}, Durum::alinir,
         u"3 Bant · 12 kişi · 45 dk"_s},
        {u"konsol"_s, sure("ps2", {{"oyun", json::str(oyun)}, {"kol", 9}, {"sure", 900}}), 60, {}, Durum::alinir,
         oyun + u" · 4 kol · 600 dk"_s},
        {u"konsolSuresiz"_s, sure("ps2", {{"oyun", "Yok Böyle"}, {"kol", "x"}, {"sure", 0}}), 60, {}, Durum::alinir,
         u"2 kol · süresiz"_s},
        {u"kapaliMasa"_s, siparis("ps3", {{"cay", 1}}), 60, {}, Durum::kalir},
    };
    for (const Durum& c : durumlar)
        koy(c.id, c.alanlar, c.yazildi, c.cevaplandi);
    // The store's clock runs an hour off ours: the ages are its own.
    sunucu->saatFarkiSn = 3600;
    for (const Durum& c : durumlar)
        koy(c.id, c.alanlar, c.yazildi, c.cevaplandi);

    const auto silinir = std::count_if(durumlar.begin(), durumlar.end(),
                                       [](const Durum& c) { return c.sonuc == Durum::silinir; });
    for (int kez = 0; kez < 2; ++kez) {
        yokla(*bulut);
        // The poll does not wait for its deletions: every one due has come
        // before the documents are looked at, and no other.
        EXPECT_TRUE(QTest::qWaitFor([&] { return sunucu->sayi("DELETE", "/istekler/") >= silinir; }, 5000));
        EXPECT_EQ(sunucu->sayi("DELETE", "/istekler/"), silinir);
        EXPECT_FALSE(bulut->qrHatasi);
        EXPECT_EQ(bulut->sonQrKontrol, saat::simdi());
        for (const Durum& c : durumlar) {
            SCOPED_TRACE(c.id.toStdString() + " pass " + std::to_string(kez));
            EXPECT_EQ(bekleyenler().count(c.id), c.sonuc == Durum::alinir ? 1 : 0);
            EXPECT_EQ(sunucu->belgeler.contains(yol(c.id)), c.sonuc != Durum::silinir);
            if (const QrIstek* i = bekleyen(c.id); i && !c.notMetni.isEmpty()) {
                EXPECT_EQ(i->notMetni, c.notMetni);
            }
        }
    }
    // The phone's time orders the list: seven hours ago comes first.
    EXPECT_EQ(bekleyenler().front(), u"telefon7saat"_s);
    EXPECT_EQ(bekleyenler().back(), u"telefonIleride"_s);
    const QrIstek* k = bekleyen(u"kalemler"_s);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->kalemler.size(), 1);
    EXPECT_EQ(k->kalemler.value(u"su"_s), 2);
    EXPECT_FALSE(bekleyen(u"bilinmeyenOyun"_s)->detay);
    EXPECT_EQ(json::jInt(json::Okuyucu(*bekleyen(u"bilardo"_s)->detay)["kisi"]), 12);
    // The order for a table without a session was refused at once, and its
    // answer waits in the outbox.
    EXPECT_TRUE(bulut->gidenBekliyor(Bulut::qrCevapAnahtari(u"kapaliMasa"_s)));
}

TEST_F(BulutQrTest, AFailedAnswerWaitsInTheOutboxAndTheRequestIsTakenOnceAcrossARestart)
{
    koy(u"s1"_s, siparis("ps1", {{"cay", 1}}), 60);
    yokla(*bulut);
    ASSERT_EQ(bekleyenler(), QStringList{u"s1"_s});
    const qsizetype satirlar = d->oturumlar.find(u"ps1"_s)->bill.lines().size();

    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, ":commit");
    ASSERT_EQ(QrIslemleri::qrSiparisOnayla(*d, d->qrIstekleri.front()), std::nullopt);
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->gidenGonderiliyor(); }, 5000));
    EXPECT_TRUE(bulut->gidenBekliyor(Bulut::qrCevapAnahtari(u"s1"_s)));
    const json::Object once = sunucu->cozulmus(yol(u"s1"_s));
    EXPECT_EQ(json::jStr(json::Okuyucu(once)["durum"]), u"yeni"_s);

    yokla(*bulut);
    EXPECT_TRUE(bekleyenler().isEmpty()) << "its answer waits: not taken again";

    // A restart: the outbox lives in the store's document.
    bulut = yeniBulut();
    baglan(*bulut);
    yokla(*bulut);
    EXPECT_TRUE(bekleyenler().isEmpty()) << "not taken again after a restart";

    saat::ilerletSn(10);
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->gidenBekliyor(Bulut::qrCevapAnahtari(u"s1"_s)); }, 5000));
    const json::Object belge = sunucu->cozulmus(yol(u"s1"_s));
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["durum"]), u"onaylandi"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["mesaj"]), u"Siparişin onaylandı, hazırlanıyor."_s);
    EXPECT_EQ(json::jInt(json::Okuyucu(json::Okuyucu(belge)["kalemler"])["cay"]), 1) << "only the two fields changed";
    yokla(*bulut);
    EXPECT_TRUE(bekleyenler().isEmpty());
    EXPECT_EQ(d->oturumlar.find(u"ps1"_s)->bill.lines().size(), satirlar + 1) << "approved once";

    // A tablet's request is closed like the others but never answered here.
    QrIstek tablet;
    tablet.id = u"pool_b1_1"_s;
    tablet.tip = u"garson"_s;
    tablet.masa = u"b1"_s;
    d->qrIstekleri.push_back(tablet);
    const qsizetype istekler = sunucu->istekler.size();
    QrIslemleri::qrIstekTamam(*d, tablet);
    EXPECT_TRUE(d->qrIstekleri.empty());
    EXPECT_EQ(bulut->gidenSayisi(), 0);
    bulut->gidenleriGonder();
    QTest::qWait(100);
    EXPECT_EQ(sunucu->istekler.size(), istekler);
}

TEST_F(BulutQrTest, AnOrderApprovedWhileAPollIsOnTheWayIsChargedOnceAndKeepsItsAnswer)
{
    koy(u"s1"_s, siparis("ps1", {{"cay", 1}}), 60);
    yokla(*bulut);
    ASSERT_EQ(bekleyenler(), QStringList{u"s1"_s});
    const QrIstek ekrandaki = d->qrIstekleri.front();
    const qsizetype satirlar = d->oturumlar.find(u"ps1"_s)->bill.lines().size();

    // The next poll reads the request while it is still new; its reply
    // arrives only after the approval reached the cloud.
    sunucu->tut("/istekler");
    bulut->qrKontrol();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->tutulanSayisi() == 1; }, 5000));
    ASSERT_EQ(QrIslemleri::qrSiparisOnayla(*d, ekrandaki), std::nullopt);
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));
    const json::Object onaylanan = sunucu->cozulmus(yol(u"s1"_s));
    ASSERT_EQ(json::jStr(json::Okuyucu(onaylanan)["durum"]), u"onaylandi"_s);
    sunucu->birak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->qrAliniyor; }, 5000));
    EXPECT_TRUE(bekleyenler().isEmpty()) << "an answered request is never listed again";

    // The cashier works whatever is listed; a later answer to the request
    // (a screen's stale copy refused) never replaces the guest's first one.
    for (const QrIstek& i : std::vector<QrIstek>(d->qrIstekleri))
        QrIslemleri::qrSiparisOnayla(*d, i);
    QrIslemleri::qrIstekReddet(*d, ekrandaki);
    EXPECT_EQ(bulut->gidenSayisi(), 0) << "no second answer";
    bulut->gidenleriGonder();
    QTest::qWait(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->gidenGonderiliyor(); }, 5000));
    EXPECT_EQ(d->oturumlar.find(u"ps1"_s)->bill.lines().size(), satirlar + 1) << "one line on the bill";
    const json::Object belge = sunucu->cozulmus(yol(u"s1"_s));
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["durum"]), u"onaylandi"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["mesaj"]), u"Siparişin onaylandı, hazırlanıyor."_s);
}

TEST_F(BulutQrTest, AnOrderApprovedBeforeARestartIsChargedOnceWhenTheFirstPollCrossesItsAnswer)
{
    // The store lives in the data folder as the program keeps it.
    auto kayitAc = [this] {
        auto k = KaliciKayit::ac(veri.path());
        KayitKaynaklari kaynak;
        kaynak.dare = d.get();
        kaynak.ayarlar = &ayar;
        kaynak.kisayollar = &ayar.kisayollar;
        kaynak.dareDegisikligi = [this] { return d->degisiklikAl(); };
        kaynak.ayarlarMetni = [this] { return json::yaz(json::Value(ayar.toJson())); };
        k->bagla(std::move(kaynak));
        return k;
    };
    auto kayit = kayitAc();
    koy(u"s1"_s, siparis("ps1", {{"cay", 1}}), 60);
    yokla(*bulut);
    ASSERT_EQ(bekleyenler(), QStringList{u"s1"_s});
    const QrIstek ekrandaki = d->qrIstekleri.front();
    const qsizetype satirlar = d->oturumlar.find(u"ps1"_s)->bill.lines().size();

    // Approved; the program stops before the answer leaves.
    ASSERT_EQ(QrIslemleri::qrSiparisOnayla(*d, ekrandaki), std::nullopt);
    ASSERT_TRUE(bulut->gidenBekliyor(Bulut::qrCevapAnahtari(u"s1"_s)));
    std::optional<std::optional<QString>> kaydedildi;
    kayit->simdiKaydet([&](const std::optional<QString>& hata) { kaydedildi = hata; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return kaydedildi.has_value(); }, 8000));
    ASSERT_EQ(*kaydedildi, std::nullopt);
    bulut.reset();
    kayit.reset();
    d.reset();

    // The next start reads the store from the folder and makes a new link.
    auto okuyucu = KaliciKayit::ac(veri.path());
    ASSERT_TRUE(okuyucu->yukle([&](json::Object& dare) {
        d = DareStore::fromJson(std::move(dare));
        return bool(d);
    }));
    okuyucu.reset();
    d->ayarlar = &ayar;
    ASSERT_EQ(d->oturumlar.find(u"ps1"_s)->bill.lines().size(), satirlar + 1);
    ASSERT_TRUE(d->qrIstekleri.empty());
    kayit = kayitAc();
    bulut = yeniBulut();
    baglan(*bulut);

    // Its first poll reads the request while it is still new; the reply
    // arrives only after the outbox got the answer to the cloud.
    sunucu->tut("/istekler");
    bulut->qrKontrol();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->tutulanSayisi() == 1; }, 5000));
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));
    const json::Object cevaplanan = sunucu->cozulmus(yol(u"s1"_s));
    ASSERT_EQ(json::jStr(json::Okuyucu(cevaplanan)["durum"]), u"onaylandi"_s);
    sunucu->birak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->qrAliniyor; }, 5000));
    EXPECT_TRUE(bekleyenler().isEmpty()) << "an order answered before the restart is not listed again";

    // The cashier approves whatever is listed, and a copy from before the
    // restart once more: nothing is added and no second answer goes.
    saat::ilerletSn(5);
    for (const QrIstek& i : std::vector<QrIstek>(d->qrIstekleri))
        QrIslemleri::qrSiparisOnayla(*d, i);
    EXPECT_EQ(QrIslemleri::qrSiparisOnayla(*d, ekrandaki),
              std::optional<QString>(u"Bu sipariş daha önce cevaplandı; hesaba yeniden eklenmedi."_s));
    EXPECT_EQ(d->oturumlar.find(u"ps1"_s)->bill.lines().size(), satirlar + 1) << "one line on the bill";
    EXPECT_EQ(bulut->gidenSayisi(), 0) << "no second answer";
    bulut.reset();
    kayit.reset();
}

TEST_F(BulutQrTest, ANewOrderBehindMoreThanAPageOfAnsweredAndForeignDocumentsIsListedInOnePoll)
{
    // Ahead of the new order by name: answered requests the guests' pages
    // still read, and documents the register can never take.
    struct Grup
    {
        const char* onEk;
        int sayi;
        json::Object alanlar;
        bool kalir; // else deleted
    };
    const std::vector<Grup> gruplar{
        {"a_cevap", 60, json::Object{{"tip", "hesap"}, {"masa", "ps1"}, {"durum", "onaylandi"}}, true},
        {"b_yokMasa", 30, siparis("zz", {{"cay", 1}}), false},
        {"c_bos", 10, siparis("ps1", {{"cay", 0}}), false},
        {"d.nokta", 15, siparis("ps1", {{"cay", 1}}), false},
        {"pool_taklit", 5, siparis("ps1", {{"cay", 1}}), false},
    };
    auto idler = [](const Grup& g) {
        QStringList l;
        for (int i = 0; i < g.sayi; ++i)
            l << QString::fromLatin1(g.onEk) + u"%1"_s.arg(i, 3, 10, QChar(u'0'));
        return l;
    };
    for (const Grup& g : gruplar)
        for (const QString& id : idler(g))
            koy(id, g.alanlar, 600, g.kalir ? std::optional<qint64>(300) : std::nullopt);
    koy(u"zz_yeni"_s, siparis("ps1", {{"su", 2}}), 30);

    yokla(*bulut);
    EXPECT_EQ(bekleyenler(), QStringList{u"zz_yeni"_s}) << "read past the first page";
    EXPECT_FALSE(bulut->qrHatasi);
    // The deletions are sent without waiting for their answers: wait until
    // every one that should go is gone.
    const auto silinecekKaldi = [&] {
        for (const Grup& g : gruplar)
            for (const QString& id : idler(g))
                if (!g.kalir && sunucu->belgeler.contains(yol(id)))
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !silinecekKaldi(); }, 5000));
    for (const Grup& g : gruplar)
        for (const QString& id : idler(g))
            EXPECT_EQ(sunucu->belgeler.contains(yol(id)), g.kalir) << id.toStdString();
    EXPECT_TRUE(sunucu->belgeler.contains(yol(u"zz_yeni"_s)));
}

TEST_F(BulutQrTest, AListingThatNeverEndsStopsAtTheBoundAndDropsNoAnswerOnRecord)
{
    // An answer whose request is long gone from the cloud, and one whose
    // request a listing read to its end would still show.
    ASSERT_TRUE(BulutGidenIslemleri::cevaplandiYaz(*d, Bulut::qrCevapAnahtari(u"eski"_s)));
    saat::ilerletSn(BulutGidenIslemleri::cevaplananOmruSn + 60);
    baglan(*bulut);
    int sayfa = 0;
    sunucu->ozelYanit = [&](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
        if (i.yontem != "GET" || !i.yol.endsWith("/istekler"))
            return std::nullopt;
        ++sayfa;
        json::Object r;
        r["documents"] = json::Array{json::Object{
            {"name", json::str(u"projects/p/databases/(default)/documents/"_s + yol(u"s"_s + QString::number(sayfa)))},
            {"fields", BulutAlanlari(siparis("ps1", {{"cay", 1}})).alanlar()}}};
        r["nextPageToken"] = json::str(u"t"_s + QString::number(sayfa));
        return std::pair{200, QByteArray::fromStdString(json::yaz(json::Value(std::move(r))))};
    };
    yokla(*bulut);
    EXPECT_EQ(sayfa, Bulut::istekSayfaSiniri);
    EXPECT_EQ(bekleyenler().size(), Bulut::istekSayfaSiniri) << "what was read is taken";
    EXPECT_TRUE(gunlukSatirlari.join(u'\n').contains(u"[bulut] QR isteklerinin listesi bitmiyor"_s));
    EXPECT_TRUE(BulutGidenIslemleri::cevaplandiMi(*d, Bulut::qrCevapAnahtari(u"eski"_s)))
        << "a listing cut short may not have reached its request";

    sunucu->ozelYanit = {};
    yokla(*bulut);
    EXPECT_FALSE(BulutGidenIslemleri::cevaplandiMi(*d, Bulut::qrCevapAnahtari(u"eski"_s)))
        << "read whole, the listing shows it gone";
}

// An order answered and then listed again by the cloud as new: its answer
// was refused for good and the request stays new for hours, or a poll read
// it before the answer landed. Neither a thousand later answers nor the
// clock set eight hours ahead meanwhile drop its answer from the record.
TEST_F(BulutQrTest, AnAnsweredOrderListedAgainIsChargedOnceAfterAThousandAnswersOrAClockMovedAhead)
{
    struct Durum
    {
        const char* ad;
        bool kaliciRet;     // the cloud refuses the answer for good
        int sonrakiCevaplar; // answers made before the poll's reply comes
        qint64 saatIleriSn;  // the clock moved while the poll is on the way
    };
    const std::vector<Durum> durumlar{
        {"refused for good, a thousand answers after it", true, 1000, 0},
        {"a poll on the way, the clock eight hours ahead", false, 1, 8 * 3600},
    };
    int n = 0;
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString id = u"s"_s + QString::number(++n);
        koy(id, siparis("ps1", {{"cay", 1}}), 60);
        yokla(*bulut);
        ASSERT_EQ(bekleyenler(), QStringList{id});
        const qsizetype satirlar = d->oturumlar.find(u"ps1"_s)->bill.lines().size();
        ASSERT_EQ(QrIslemleri::qrSiparisOnayla(*d, d->qrIstekleri.front()), std::nullopt);

        if (c.kaliciRet) {
            sunucu->hataVer(403, SahteBulutSunucusu::hataGovdesi(403, u"PERMISSION_DENIED"_s, u"x"_s), 1, ":commit");
        } else {
            sunucu->tut("/istekler");
            bulut->qrKontrol();
            ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->tutulanSayisi() == 1; }, 5000));
        }
        bulut->gidenleriGonder();
        ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));
        const json::Object belge = sunucu->cozulmus(yol(id));
        ASSERT_EQ(json::jStr(json::Okuyucu(belge)["durum"]), c.kaliciRet ? u"yeni"_s : u"onaylandi"_s);

        saat::ilerletSn(c.saatIleriSn);
        // Later requests, answered at the counter; their answers need not
        // reach the cloud here.
        d->qrCevapKancasi = {};
        for (int i = 0; i < c.sonrakiCevaplar; ++i) {
            QrIstek sonraki;
            sonraki.id = id + u"_sonra"_s + QString::number(i);
            sonraki.tip = u"garson"_s;
            sonraki.masa = u"ps1"_s;
            QrIslemleri::qrIstekTamam(*d, sonraki);
        }
        baglan(*bulut);

        if (c.kaliciRet)
            yokla(*bulut);
        sunucu->birak();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->qrAliniyor; }, 5000));
        yokla(*bulut);
        EXPECT_TRUE(bekleyenler().isEmpty()) << "not listed again";
        for (const QrIstek& i : std::vector<QrIstek>(d->qrIstekleri))
            QrIslemleri::qrSiparisOnayla(*d, i);
        EXPECT_EQ(d->oturumlar.find(u"ps1"_s)->bill.lines().size(), satirlar + 1) << "charged once";
    }
}

TEST_F(BulutQrTest, FailuresOfThePollAreKeptForTheScreen)
{
    struct Durum
    {
        const char* ad;
        std::function<void()> ariza;
        QString metin;
    };
    const std::vector<Durum> durumlar{
        {"permission", [&] { sunucu->izinYok(u"qr/"_s); }, u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s},
        {"no connection", [&] { sunucu.reset(); }, u"İnternet yok; QR siparişleri bağlantı gelince alınacak."_s},
    };
    for (const Durum& c : durumlar) {
        bulut->sonQrKontrol.reset();
        c.ariza();
        yokla(*bulut);
        EXPECT_EQ(bulut->qrHatasi, c.metin) << c.ad;
        EXPECT_FALSE(bulut->sonQrKontrol) << c.ad;
    }
}

} // namespace
