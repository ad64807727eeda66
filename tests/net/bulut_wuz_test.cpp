// The member app's channel against the fake cloud: the poll that publishes
// before it fetches, the module switch, member views in batches, the
// venue document's refresh, the venue code of another account, deleted
// accounts over several pages, and answers that neither get lost nor are
// made twice across a failure and a restart.

#include "bulut_yardim.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

// One decoded field of a document as text.
QString alanYazi(const json::Object& belge, const char* ad)
{
    return json::jStr(json::Okuyucu(belge)[ad]);
}

class BulutWuzTest : public BulutFixture
{
protected:
    void SetUp() override
    {
        BulutFixture::SetUp();
        sunucuKur();
        // The venue-code check reads these two without an account.
        sunucu->hesapsizAcik = {u"salonlar/"_s, u"qr/"_s};
        d = DareStore::demo();
        ayar.paket = Paket::multi;
        ayar.isletmeAdi = u"Arena"_s;
        d->ayarlar = &ayar;
        d->oturumlar.clear();
        d->bekleyenler.temizle();
        baglan(*bulut);
    }
    void TearDown() override
    {
        bulut.reset();
        d->ayarlar = nullptr;
        BulutFixture::TearDown();
    }

    void baglan(Bulut& b)
    {
        b.store = d.get();
        b.cihazId = u"kasa1"_s;
        b.uid = u"u1"_s;
        b.yenileme = u"r"_s;
        b.idToken = u"tok-u1"_s;
        b.tokenBitisi = saat::simdi().addSecs(3600);
        b.wuzAcik = [this] { return modulAcik; };
        sunucu->idTokenlari[u"tok-u1"_s] = u"u1"_s;
        d->wuzCevapKancasi = [&b](const WuzIstek& i, const QString& durum, const QString& metin, bool bildir) {
            b.wuzCevapGonder(i, durum, metin, bildir);
        };
        d->wuzBildirimKancasi = [&b](const QString& u, const QString& baslik, const QString& metin, const QString& tur) {
            b.wuzBildirimGonder(u, baslik, metin, tur);
        };
    }

    void canli(Bulut& b)
    {
        bool bitti = false;
        b.canliGonder([&] { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 8000));
    }

    void yokla(Bulut& b)
    {
        b.wuzKontrol();
        ASSERT_TRUE(b.wuzAliniyor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !b.wuzAliniyor; }, 8000));
    }

    // A request document as the app writes it.
    void istekKoy(const QString& id, const QString& tip, const QString& uid, json::Object veri = {})
    {
        BulutAlanlari a;
        a.ekle("tip", json::str(tip)).ekle("musteriUid", json::str(uid)).ekle("ad", json::str(u"Deniz"_s));
        a.ekle("telefon", json::str(u"0555"_s)).ekle("zaman", saat::simdi()).ekle("veri", json::Value(std::move(veri)));
        a.ekle("kvkk", json::Value(true));
        sunucu->belgeKoy(u"salonlar/"_s + d->qrKodu + u"/istekler/"_s + id, a.alanlar());
    }

    void uyeler(int n)
    {
        for (int i = 0; i < n; ++i) {
            Musteri m;
            m.id = u"u"_s + QString::number(i);
            m.ad = u"Üye "_s + QString::number(i);
            m.uygulamaUid = u"uid"_s + QString::number(i);
            d->musteriler.ekle(m);
        }
    }

    // The writes of the commits since `bas`, each as the names it wrote.
    QList<QStringList> commitYazilari(qsizetype bas = 0) const
    {
        QList<QStringList> l;
        for (qsizetype i = bas; i < sunucu->istekler.size(); ++i) {
            const auto& r = sunucu->istekler[i];
            if (r.yontem != "POST" || !r.yol.endsWith(":commit"))
                continue;
            QStringList adlar;
            const auto govde = json::coz(r.govde.toStdString());
            for (const json::Value& w : json::jList(json::Okuyucu(*govde)["writes"])) {
                const json::Okuyucu o(w);
                QString ad = json::jStr(json::Okuyucu(o["update"])["name"]);
                if (ad.isEmpty())
                    ad = json::jStr(o["delete"]);
                if (!ad.isEmpty())
                    adlar << ad.section(u"/documents/"_s, 1);
                else
                    adlar << u"transform:"_s + json::jStr(json::Okuyucu(o["transform"])["document"]).section(u"/documents/"_s, 1);
            }
            l << adlar;
        }
        return l;
    }

    static qsizetype gorunumSayisi(const QStringList& adlar)
    {
        return std::count_if(adlar.begin(), adlar.end(),
                             [](const QString& a) { return a.startsWith(u"kullanicilar/"_s) && a.contains(u"/salonlar/"_s); });
    }

    // A restart: the store read back from its document, a new link.
    void yenidenBasla()
    {
        const json::Object belge = d->toJson();
        bulut.reset();
        auto d2 = DareStore::fromJson(belge);
        ASSERT_TRUE(d2);
        d2->ayarlar = &ayar;
        d->ayarlar = nullptr;
        d = std::move(d2);
        bulut = yeniBulut();
        baglan(*bulut);
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    bool modulAcik = true;
};

TEST_F(BulutWuzTest, TheFirstPollPublishesTheProfileAndThenFetchesTheRequests)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    istekKoy(u"w1"_s, u"yardim"_s, u"uA"_s, {{"konu", "kol bozuk"}});
    ASSERT_FALSE(bulut->sonWuzProfili.has_value());
    yokla(*bulut);
    const json::Object profil = sunucu->cozulmus(u"salonlar/"_s + kod);
    EXPECT_EQ(json::jStr(json::Okuyucu(profil)["sahip"]), u"u1"_s);
    EXPECT_TRUE(json::jBool(json::Okuyucu(profil)["aktif"]));
    EXPECT_TRUE(json::Okuyucu(profil).varMi("guncelleme"));
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    EXPECT_EQ(d->wuzIstekleri[0].id, u"w1"_s);
    EXPECT_EQ(d->wuzIstekleri[0].veri, (json::Object{{"konu", "kol bozuk"}}));
    EXPECT_TRUE(d->wuzIstekleri[0].kvkk);
    EXPECT_EQ(d->qrSahip, std::optional<QString>(u"u1"_s)) << "both documents missing: verified";
    EXPECT_TRUE(bulut->sonWuzKontrol.has_value());
}

TEST_F(BulutWuzTest, WithTheModuleOffNothingIsWrittenAndNoCodeDrawn)
{
    modulAcik = false;
    ASSERT_TRUE(d->qrKodu.isEmpty());
    canli(*bulut);
    for (const QStringList& adlar : commitYazilari())
        for (const QString& a : adlar)
            EXPECT_FALSE(a.startsWith(u"salonlar/"_s) || a.startsWith(u"kullanicilar/"_s)) << a.toStdString();
    EXPECT_EQ(sunucu->sayi("PATCH", "salonlar/"), 0);
    EXPECT_TRUE(d->qrKodu.isEmpty());
    bulut->wuzKontrol();
    EXPECT_FALSE(bulut->wuzAliniyor);

    // Turned off after a publication: marked inactive once.
    modulAcik = true;
    canli(*bulut);
    const QString kod = d->qrKodu;
    ASSERT_FALSE(kod.isEmpty());
    modulAcik = false;
    canli(*bulut);
    canli(*bulut);
    EXPECT_EQ(sunucu->sayi("PATCH", "salonlar/"), 1);
    const json::Object kapali = sunucu->cozulmus(u"salonlar/"_s + kod);
    EXPECT_FALSE(json::jBool(json::Okuyucu(kapali)["aktif"], true));
}

TEST_F(BulutWuzTest, MemberViewsGoTenACommitAndAFailedBatchSendsAllAgain)
{
    uyeler(25);
    canli(*bulut);
    ASSERT_TRUE(bulut->sonWuzProfili.has_value());
    // Change every view, then refuse the third batch of views.
    bulut->wuzGonderilenler.clear();
    ayar.isletmeAdi = u"Arena 2"_s;
    qsizetype bas = sunucu->istekler.size();
    // The profile changed too: its commit comes first, then the views.
    sunucu->commitReddet(4, u"UNAVAILABLE"_s);
    canli(*bulut);
    QList<qsizetype> gruplar;
    for (const QStringList& adlar : commitYazilari(bas))
        if (gorunumSayisi(adlar) > 0)
            gruplar << gorunumSayisi(adlar);
    EXPECT_EQ(gruplar, (QList<qsizetype>{10, 10, 5}));
    EXPECT_TRUE(bulut->wuzGonderilenler.isEmpty()) << "none noted: all go again";

    bas = sunucu->istekler.size();
    canli(*bulut);
    gruplar.clear();
    for (const QStringList& adlar : commitYazilari(bas))
        if (gorunumSayisi(adlar) > 0)
            gruplar << gorunumSayisi(adlar);
    EXPECT_EQ(gruplar, (QList<qsizetype>{10, 10, 5}));
    EXPECT_EQ(bulut->wuzGonderilenler.size(), 25);

    // Nothing changed: nothing written.
    bas = sunucu->istekler.size();
    canli(*bulut);
    for (const QStringList& adlar : commitYazilari(bas))
        EXPECT_EQ(gorunumSayisi(adlar), 0);
}

TEST_F(BulutWuzTest, AnUnchangedProfileIsTouchedOnlyEveryFiveMinutes)
{
    canli(*bulut);
    const QString kod = d->qrKodu;
    auto dokunuslar = [&](qsizetype bas) {
        qsizetype n = 0;
        for (const QStringList& adlar : commitYazilari(bas))
            n += adlar.count(u"transform:salonlar/"_s + kod);
        return n;
    };
    qsizetype bas = sunucu->istekler.size();
    saat::ilerletSn(299);
    canli(*bulut);
    EXPECT_EQ(dokunuslar(bas), 0);
    bas = sunucu->istekler.size();
    saat::ilerletSn(1);
    canli(*bulut);
    EXPECT_EQ(dokunuslar(bas), 1);
    EXPECT_EQ(bulut->wuzProfilZamani, std::optional<Tarih>(saat::simdi()));
}

TEST_F(BulutWuzTest, ALocationTheProfileNoLongerCarriesLeavesTheDocument)
{
    ayar.salonEnlem = 41.01;
    ayar.salonBoylam = 28.97;
    canli(*bulut);
    const QString yol = u"salonlar/"_s + d->qrKodu;
    EXPECT_EQ(alanYazi(sunucu->cozulmus(yol), "bolge"), u"82_57"_s);
    ayar.salonEnlem.reset();
    ayar.salonBoylam.reset();
    ayar.adres = u"Kadıköy"_s;
    canli(*bulut);
    const json::Object belge = sunucu->cozulmus(yol);
    for (const char* k : {"enlem", "boylam", "bolge"})
        EXPECT_FALSE(json::Okuyucu(belge).varMi(k)) << k;
    EXPECT_EQ(json::jStr(json::Okuyucu(belge)["adres"]), u"Kadıköy"_s);
}

TEST_F(BulutWuzTest, AVenueCodeOfAnotherAccountIsReplacedInTheSamePass)
{
    const QString eski = QrIslemleri::qrKoduAl(*d);
    sunucu->belgeKoy(u"salonlar/"_s + eski, BulutAlanlari().ekle("sahip", json::str(u"baska"_s)).alanlar());
    canli(*bulut);
    EXPECT_NE(d->qrKodu, eski);
    EXPECT_FALSE(d->qrKodu.isEmpty());
    EXPECT_EQ(d->qrSahip, std::optional<QString>(u"u1"_s));
    EXPECT_EQ(alanYazi(sunucu->cozulmus(u"salonlar/"_s + d->qrKodu), "sahip"), u"u1"_s);
    EXPECT_EQ(alanYazi(sunucu->cozulmus(u"salonlar/"_s + eski), "sahip"), u"baska"_s);
    EXPECT_TRUE(gunlukSatirlari.join(u'\n').contains(u"salon kodu başka hesabın"_s));

    // Verified once for this account: no more reads.
    const int okumalar = sunucu->sayi("GET", "salonlar/");
    canli(*bulut);
    EXPECT_EQ(sunucu->sayi("GET", "salonlar/"), okumalar);
}

TEST_F(BulutWuzTest, DeletedAccountsAreReadOverEveryPageAtMostEveryTenMinutes)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    uyeler(2);
    for (int i = 0; i < 350; ++i)
        sunucu->belgeKoy(u"salonlar/"_s + kod + u"/silinenMusteriler/x"_s + QString::number(1000 + i), {});
    // The second member's account is deleted late: its document is on the
    // second page.
    sunucu->belgeKoy(u"salonlar/"_s + kod + u"/silinenMusteriler/zzuid1"_s, {});
    d->musteriler.duzenle(d->musteriler.size() - 1).uygulamaUid = u"zzuid1"_s;
    sunucu->belgeKoy(u"salonlar/"_s + kod + u"/silinenMusteriler/uid0"_s, {});

    yokla(*bulut);
    EXPECT_TRUE(d->musteriler[d->musteriler.size() - 2].uygulamaUid.isEmpty());
    EXPECT_TRUE(d->musteriler.back().uygulamaUid.isEmpty());
    EXPECT_FALSE(bulut->wuzGonderilenler.contains(u"uid0"_s));
    EXPECT_GE(sunucu->sayi("GET", "silinenMusteriler"), 2);

    const int okumalar = sunucu->sayi("GET", "silinenMusteriler");
    saat::ilerletSn(599);
    yokla(*bulut);
    EXPECT_EQ(sunucu->sayi("GET", "silinenMusteriler"), okumalar);
    saat::ilerletSn(1);
    yokla(*bulut);
    EXPECT_GT(sunucu->sayi("GET", "silinenMusteriler"), okumalar);
}

TEST_F(BulutWuzTest, AListingOfDeletedAccountsThatNeverEndsStopsAtItsBoundAndTheNextPollRuns)
{
    struct Durum
    {
        const char* ad;
        bool ayniToken; // every page names the same next page
        int sayfalar;   // pages read before the poll ends
    };
    const std::vector<Durum> durumlar{
        {"a new token on every page", false, Bulut::silinenSayfaSiniri},
        {"the same token again", true, 2},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const QString kod = QrIslemleri::qrKoduAl(*d);
        bulut->sonSilinenKontrolu.reset();
        d->musteriler.temizle();
        uyeler(1);
        int sayfa = 0;
        sunucu->ozelYanit = [&](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
            if (i.yontem != "GET" || !i.yol.contains("/silinenMusteriler"))
                return std::nullopt;
            ++sayfa;
            json::Object r;
            r["documents"] = json::Array{json::Object{
                {"name", json::str(u"projects/p/databases/(default)/documents/salonlar/"_s + kod
                                   + u"/silinenMusteriler/uid"_s + QString::number(sayfa - 1))}}};
            r["nextPageToken"] = json::str(c.ayniToken ? u"hep"_s : u"s"_s + QString::number(sayfa));
            return std::pair{200, QByteArray::fromStdString(json::yaz(json::Value(std::move(r))))};
        };
        gunlukSatirlari.clear();
        bulut->wuzKontrol();
        ASSERT_TRUE(bulut->wuzAliniyor);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->wuzAliniyor; }, 60000)) << "the poll ends";
        EXPECT_EQ(sayfa, c.sayfalar);
        EXPECT_TRUE(d->musteriler[0].uygulamaUid.isEmpty()) << "the pages read are applied";
        EXPECT_TRUE(gunlukSatirlari.join(u'\n').contains(u"[bulut] silinen hesapların listesi bitmiyor"_s));

        // The next poll comes and fetches what members sent meanwhile.
        const QString id = u"w"_s + QString::number(c.ayniToken);
        istekKoy(id, u"yardim"_s, u"uA"_s);
        saat::ilerletSn(8);
        yokla(*bulut);
        EXPECT_EQ(sayfa, c.sayfalar) << "deleted accounts wait ten minutes";
        EXPECT_TRUE(std::any_of(d->wuzIstekleri.begin(), d->wuzIstekleri.end(),
                                [&id](const WuzIstek& w) { return w.id == id; }));
        sunucu->ozelYanit = {};
    }
}

TEST_F(BulutWuzTest, RequestsWhoseIdsCannotNameADocumentAreSkipped)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    istekKoy(u"w1"_s, u"yardim"_s, u"../u2"_s);
    istekKoy(u"w2"_s, u"yardim"_s, u"uA"_s);
    yokla(*bulut);
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    EXPECT_EQ(d->wuzIstekleri[0].id, u"w2"_s);
    EXPECT_TRUE(gunlukSatirlari.join(u'\n').contains(u"[bulut] uygulama isteği atlandı"_s));
}

TEST_F(BulutWuzTest, ARequestBehindMoreThanAPageOfWaitingAndUnreadableOnesIsTakenInOnePoll)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    // Ahead of the new request by name: requests that wait for staff, and
    // documents the register can never take (no member, an id of another
    // shape), which go.
    struct Grup
    {
        const char* onEk;
        int sayi;
        QString uid;
        bool kalir;
    };
    const std::vector<Grup> gruplar{
        {"a_bekleyen", 40, u"uA"_s, true},
        {"b_uyesiz", 50, QString(), false},
        {"c.nokta", 20, u"uB"_s, false},
    };
    auto idler = [](const Grup& g) {
        QStringList l;
        for (int i = 0; i < g.sayi; ++i)
            l << QString::fromLatin1(g.onEk) + u"%1"_s.arg(i, 3, 10, QChar(u'0'));
        return l;
    };
    for (const Grup& g : gruplar)
        for (const QString& id : idler(g))
            istekKoy(id, u"yardim"_s, g.uid, {{"konu", "kol bozuk"}});
    istekKoy(u"zz_yeni"_s, u"yardim"_s, u"uC"_s, {{"konu", "çay"}});

    yokla(*bulut);
    EXPECT_TRUE(std::any_of(d->wuzIstekleri.begin(), d->wuzIstekleri.end(),
                            [](const WuzIstek& w) { return w.id == u"zz_yeni"_s; }))
        << "read past the first page";
    EXPECT_EQ(d->wuzIstekleri.size(), 41u);
    const QString yol = u"salonlar/"_s + kod + u"/istekler/"_s;
    // The deletions are sent without waiting for their answers: wait until
    // every one that should go is gone.
    const auto silinecekKaldi = [&] {
        for (const Grup& g : gruplar)
            for (const QString& id : idler(g))
                if (!g.kalir && sunucu->belgeler.contains(yol + id))
                    return true;
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return !silinecekKaldi(); }, 5000));
    for (const Grup& g : gruplar)
        for (const QString& id : idler(g))
            EXPECT_EQ(sunucu->belgeler.contains(yol + id), g.kalir) << id.toStdString();
}

TEST_F(BulutWuzTest, ARequestApprovedBeforeARestartIsTakenOnceWhenTheFirstPollCrossesItsAnswer)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    istekKoy(u"w1"_s, u"kiralama"_s, u"uA"_s, {{"cihaz", "PS5"}, {"gun", 2}});
    yokla(*bulut);
    ASSERT_EQ(d->wuzIstekleri.size(), 1u);
    const WuzIstek ekrandaki = d->wuzIstekleri.front();

    // Approved; the answer does not get out before the program stops.
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, ":commit");
    ASSERT_EQ(WuzIslemleri::wuzIstekOnayla(*d, ekrandaki), std::nullopt);
    ASSERT_EQ(d->wuzKiralamaTalepleri.size(), 1);
    QTest::qWait(300);
    ASSERT_TRUE(bulut->gidenBekliyor(Bulut::wuzCevapAnahtari(u"w1"_s)));
    ASSERT_TRUE(sunucu->alanlar(u"salonlar/"_s + kod + u"/istekler/w1"_s).has_value()) << "not answered yet";
    yenidenBasla();
    bulut->sonWuzProfili = u"{}"_s;

    // Its first poll reads the request while it is still there; the reply
    // arrives only after the outbox got the answer to the cloud.
    sunucu->tut("/istekler");
    bulut->wuzKontrol();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sunucu->tutulanSayisi() == 1; }, 5000));
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0 && !bulut->gidenGonderiliyor(); }, 5000));
    ASSERT_FALSE(sunucu->alanlar(u"salonlar/"_s + kod + u"/istekler/w1"_s).has_value());
    sunucu->birak();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->wuzAliniyor; }, 5000));
    EXPECT_TRUE(d->wuzIstekleri.empty()) << "a request answered before the restart is not listed again";

    // Staff approve whatever is listed: the rental request is there once.
    for (const WuzIstek& w : std::vector<WuzIstek>(d->wuzIstekleri))
        (void)WuzIslemleri::wuzIstekOnayla(*d, w);
    EXPECT_EQ(d->wuzKiralamaTalepleri.size(), 1);
    const json::Object talep = sunucu->cozulmus(u"kullanicilar/uA/talepler/w1"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(talep)["durum"]), u"onaylandi"_s);
}

TEST_F(BulutWuzTest, AnAnswerMadeOfflineIsSentOnceAndItsRequestNotHandledAgainAfterARestart)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    ayar.moduller[Modul::bekleme] = true;
    istekKoy(u"w1"_s, u"sira"_s, u"uA"_s, {{"kisi", 3}});
    canli(*bulut);
    sunucu->hataVer(503, SahteBulutSunucusu::hataGovdesi(503, u"UNAVAILABLE"_s, u"x"_s), 1, ":commit");
    yokla(*bulut);
    ASSERT_EQ(d->bekleyenler.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bulut->gidenBekliyor(Bulut::wuzCevapAnahtari(u"w1"_s)); }, 3000));
    QTest::qWait(300);
    ASSERT_TRUE(sunucu->alanlar(u"salonlar/"_s + kod + u"/istekler/w1"_s).has_value()) << "not answered yet";

    // The program ends; what it keeps is in the store's document.
    yenidenBasla();
    ASSERT_TRUE(BulutGidenIslemleri::cevaplandiMi(*d, Bulut::wuzCevapAnahtari(u"w1"_s)));
    bulut->sonWuzProfili = u"{}"_s;
    yokla(*bulut);
    EXPECT_EQ(d->bekleyenler.size(), 1) << "not queued twice";

    saat::ilerletSn(10);
    bulut->gidenleriGonder();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bulut->gidenBekliyor(Bulut::wuzCevapAnahtari(u"w1"_s)); }, 5000));
    EXPECT_FALSE(sunucu->alanlar(u"salonlar/"_s + kod + u"/istekler/w1"_s).has_value());
    const json::Object talep = sunucu->cozulmus(u"kullanicilar/uA/talepler/w1"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(talep)["durum"]), u"onaylandi"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(talep)["cevap"]), u"Sıraya girdin. Masan hazır olunca haber vereceğiz."_s);
    int bildirimler = 0;
    for (const auto& [yol, b] : sunucu->belgeler)
        bildirimler += yol.startsWith(u"kullanicilar/uA/bildirimler/"_s);
    EXPECT_EQ(bildirimler, 1);
    yokla(*bulut);
    EXPECT_EQ(d->bekleyenler.size(), 1);
}

TEST_F(BulutWuzTest, AnswersOvertakeQueuedNoticesAndNoticesOfOneMomentKeepTheirOwnDocuments)
{
    const QString kod = QrIslemleri::qrKoduAl(*d);
    canli(*bulut);
    const qsizetype bas = sunucu->istekler.size();
    // Three notices in one microsecond, then an answer.
    for (int i = 0; i < 3; ++i)
        bulut->wuzBildirimGonder(u"uA"_s, u"Başlık"_s, u"Bildirim "_s + QString::number(i), u"sure"_s);
    WuzIstek w;
    w.id = u"w9"_s;
    w.tip = u"yardim"_s;
    w.musteriUid = u"uA"_s;
    bulut->wuzCevapGonder(w, u"tamam"_s, u"Görevli geliyor."_s, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return commitYazilari(bas).size() == 4; }, 5000));
    const QList<QStringList> yazilar = commitYazilari(bas);
    // The answer left while the notices waited their turn.
    qsizetype cevapSirasi = -1;
    for (qsizetype i = 0; i < yazilar.size(); ++i)
        if (yazilar[i].contains(u"kullanicilar/uA/talepler/w9"_s))
            cevapSirasi = i;
    EXPECT_LT(cevapSirasi, 3);
    EXPECT_GE(cevapSirasi, 0);
    QStringList metinler;
    for (const auto& [yol, b] : sunucu->belgeler)
        if (yol.startsWith(u"kullanicilar/uA/bildirimler/"_s))
            metinler << alanYazi(sunucu->cozulmus(yol), "metin");
    metinler.sort();
    EXPECT_EQ(metinler, (QStringList{u"Bildirim 0"_s, u"Bildirim 1"_s, u"Bildirim 2"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bulut->gidenSayisi() == 0; }, 3000));
}

} // namespace

namespace {

TEST_F(BulutWuzTest, TheChangeListenerFollowsWhoWaitsAndWhoSitsWhere)
{
    bulut->degisti();
    ASSERT_EQ(bulut->sonWuzImza, std::optional<QString>(u"|"_s));
    d->bekleyenler.ekle(Bekleyen(u"w1"_s, u"Deniz"_s, saat::simdi()));
    bulut->degisti();
    EXPECT_EQ(bulut->sonWuzImza, std::optional<QString>(u"w1,|"_s));
    // With the module off the signature is not looked at.
    modulAcik = false;
    d->bekleyenler.temizle();
    bulut->degisti();
    EXPECT_EQ(bulut->sonWuzImza, std::optional<QString>(u"w1,|"_s));
}

} // namespace
