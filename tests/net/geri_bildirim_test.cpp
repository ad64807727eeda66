// Feedback to the maker against the fake cloud: the document a message
// becomes, the sentence for each way a send fails, pending messages sent in
// order (also when two sends overlap), and answers and states taken over
// only for the messages of the last 90 days.

#include "sahte_bulut.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/geri_bildirim.h"
#include "ortak/kosul_bekle.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class GeriBildirimTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 10, 0));
        eski = geri_bildirim::baglanti();
        sunucu = std::make_unique<SahteBulutSunucusu>();
        sunucu->hesapsizAcik << u"geriBildirimler"_s;
        geri_bildirim::Baglanti& b = geri_bildirim::baglanti();
        b.belgeTabani =
            sunucu->taban() + u"/v1/projects/"_s + SahteBulutSunucusu::projeId + u"/databases/(default)/documents"_s;
        b.apiAnahtari = SahteBulutSunucusu::apiAnahtari;
        b.hesap = [] { return std::pair{u"kule@ornek.com"_s, u"h1"_s}; };
        b.baglantiMs = b.gonderMs = b.alMs = 1500;
        a.isletmeAdi = u"Kule Oyun Salonu"_s;
        a.telefon = u"0212 555 01 02"_s;
    }
    void TearDown() override
    {
        geri_bildirim::baglanti() = eski;
        saat::serbest();
    }

    static GeriBildirim kayit(const QString& id, bool gonderildi, const Tarih& zaman = saat::simdi())
    {
        GeriBildirim g;
        g.id = id;
        g.tur = u"Hata"_s;
        g.mesaj = u"Fiş yazıcısı çıktı vermiyor"_s;
        g.iletisim = u"0532 000 00 00"_s;
        g.zaman = zaman;
        g.gonderildi = gonderildi;
        return g;
    }

    std::optional<QString> gonder(const GeriBildirim& g)
    {
        std::optional<std::optional<QString>> sonuc;
        geriBildirimGonder(g, a, [&](const std::optional<QString>& h) { sonuc = h; });
        kosul_bekle::bekle([&] { return sonuc.has_value(); });
        return sonuc.value_or(u"cevap yok"_s);
    }

    void agiKes()
    {
        QTcpServer kapali;
        ASSERT_TRUE(kapali.listen(QHostAddress::LocalHost));
        const quint16 port = kapali.serverPort();
        kapali.close();
        geri_bildirim::baglanti().belgeTabani = u"http://127.0.0.1:"_s + QString::number(port) + u"/v1"_s;
    }

    static json::Object dizgeler(std::initializer_list<std::pair<std::string_view, QString>> l)
    {
        json::Object o;
        for (const auto& [ad, deger] : l) {
            json::Object d;
            d["stringValue"] = json::str(deger);
            o[ad] = std::move(d);
        }
        return o;
    }

    geri_bildirim::Baglanti eski;
    std::unique_ptr<SahteBulutSunucusu> sunucu;
    AppSettings a;
};

} // namespace

TEST_F(GeriBildirimTest, AMessageBecomesItsDocumentUnderItsOwnId)
{
    const QString id = geri_bildirim::yeniKimlik();
    const QString ms = QString::number(saat::simdi().ms());
    EXPECT_TRUE(QRegularExpression(u"^g"_s + ms + u"[0-9a-f]{16}$"_s).match(id).hasMatch()) << id.toStdString();
    EXPECT_NE(id, geri_bildirim::yeniKimlik());

    EXPECT_EQ(gonder(kayit(id, false)), std::nullopt);
    const auto alanlar = sunucu->alanlar(u"geriBildirimler/"_s + id);
    ASSERT_TRUE(alanlar);
    std::vector<std::string> adlar;
    for (const auto& x : *alanlar)
        adlar.emplace_back(x.key());
    EXPECT_EQ(adlar, (std::vector<std::string>{"tur", "mesaj", "iletisim", "isletme", "telefon", "eposta", "hesap",
                                               "cihaz", "surum", "zaman", "durum"}));
    const json::Object c = sunucu->cozulmus(u"geriBildirimler/"_s + id);
    const json::Okuyucu j(c);
    EXPECT_EQ(json::jStr(j["tur"]), u"Hata");
    EXPECT_EQ(json::jStr(j["isletme"]), u"Kule Oyun Salonu");
    EXPECT_EQ(json::jStr(j["telefon"]), u"0212 555 01 02");
    EXPECT_EQ(json::jStr(j["eposta"]), u"kule@ornek.com");
    EXPECT_EQ(json::jStr(j["hesap"]), u"h1");
    EXPECT_EQ(json::jStr(j["surum"]), u"zelvanto PS Dare");
    EXPECT_EQ(json::jStr(j["durum"]), u"yeni");
    EXPECT_EQ(json::jStr(json::Okuyucu(json::Okuyucu(*alanlar)["zaman"])["timestampValue"]),
              u"2026-12-15T07:00:00.000Z");
    const auto& istek = sunucu->istekler.back();
    EXPECT_TRUE(istek.sorgu.contains("key=sahte-anahtar")) << istek.sorgu.toStdString();
    EXPECT_TRUE(istek.yetki.isEmpty()) << "no account";

    // Without a cloud link the account fields are empty.
    geri_bildirim::baglanti().hesap = {};
    EXPECT_EQ(gonder(kayit(u"g2"_s, false)), std::nullopt);
    const json::Object c2 = sunucu->cozulmus(u"geriBildirimler/g2"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(c2)["eposta"]), u"");
}

TEST_F(GeriBildirimTest, EachFailureHasItsSentence)
{
    // A document that exists already: an earlier try got through.
    sunucu->belgeKoy(u"geriBildirimler/g1"_s, {});
    EXPECT_EQ(gonder(kayit(u"g1"_s, false)), std::nullopt);

    const QByteArray uzun = QByteArray(120, 'a') + QByteArray(180, 'b');
    sunucu->hataVer(500, uzun);
    EXPECT_EQ(gonder(kayit(u"g3"_s, false)), u"Gönderilemedi (500). "_s + QString(120, u'a'));
    sunucu->hataVer(403, "yasak");
    EXPECT_EQ(gonder(kayit(u"g3"_s, false)), u"Gönderilemedi (403). yasak");

    sunucu->gecBas(4000);
    EXPECT_EQ(gonder(kayit(u"g4"_s, false)), geri_bildirim::internetYok);

    agiKes();
    EXPECT_EQ(gonder(kayit(u"g5"_s, false)), u"İnternet yok; bağlantı gelince gönderilecek.");
}

TEST_F(GeriBildirimTest, PendingMessagesGoInOrderAndAFailedOneWaits)
{
    a.geriBildirimler = {kayit(u"g3"_s, false), kayit(u"g2"_s, true), kayit(u"g1"_s, false),
                         kayit(u"g0"_s, false)};
    sunucu->ozelYanit = [](const SahteBulutSunucusu::GelenIstek& i) -> std::optional<std::pair<int, QByteArray>> {
        if (i.sorgu.startsWith("documentId=g1&"))
            return std::pair{500, "{}"_ba};
        return std::nullopt;
    };
    QSignalSpy bildirim(&a, &AppSettings::degisti);
    bool bitti = false;
    bekleyenGeriBildirimleriGonder(a, [&] { bitti = true; });
    kosul_bekle::bekle([&] { return bitti; });
    QStringList yollar;
    for (const auto& i : sunucu->istekler)
        if (i.yontem == "POST")
            yollar << QString::fromUtf8(i.sorgu).section(u'&', 0, 0);
    EXPECT_EQ(yollar, (QStringList{u"documentId=g3"_s, u"documentId=g1"_s, u"documentId=g0"_s}));
    EXPECT_TRUE(a.geriBildirimler[0].gonderildi);
    EXPECT_FALSE(a.geriBildirimler[2].gonderildi) << "refused: tried again later";
    EXPECT_TRUE(a.geriBildirimler[3].gonderildi);
    EXPECT_EQ(bildirim.size(), 1);

    // Nothing pending: no request, no notification.
    a.geriBildirimler[2].gonderildi = true;
    const auto once = sunucu->istekler.size();
    bitti = false;
    bekleyenGeriBildirimleriGonder(a, [&] { bitti = true; });
    kosul_bekle::bekle([&] { return bitti; });
    EXPECT_EQ(sunucu->istekler.size(), once);
    EXPECT_EQ(bildirim.size(), 1);
}

TEST_F(GeriBildirimTest, OverlappingPendingSendsMakeOneDocumentEach)
{
    a.geriBildirimler = {kayit(u"g2"_s, false), kayit(u"g1"_s, false)};
    int biten = 0;
    bekleyenGeriBildirimleriGonder(a, [&] { ++biten; });
    bekleyenGeriBildirimleriGonder(a, [&] { ++biten; });
    kosul_bekle::bekle([&] { return biten == 2; });
    EXPECT_TRUE(a.geriBildirimler[0].gonderildi);
    EXPECT_TRUE(a.geriBildirimler[1].gonderildi);
    // Each send posts what is still unsent when it comes to it: the second
    // may find g1 marked by the first meanwhile, so the posts are three or
    // four by the order of the replies. Each record still makes one document.
    const int gonderim = sunucu->sayi("POST", "geriBildirimler");
    EXPECT_GE(gonderim, 3);
    EXPECT_LE(gonderim, 4);
    int belge = 0;
    for (const auto& [yol, b] : sunucu->belgeler)
        belge += yol.startsWith(u"geriBildirimler/"_s);
    EXPECT_EQ(belge, 2);
}

TEST_F(GeriBildirimTest, AnswersAndStatesOfTheLast90Days)
{
    const Tarih simdi = saat::simdi();
    GeriBildirim eski91 = kayit(u"g91"_s, true, simdi.addSecs(-91 * 86400));
    GeriBildirim cozulen = kayit(u"gc"_s, true, simdi.addSecs(-3600));
    cozulen.durum = u"okundu"_s;
    GeriBildirim gonderilmemis = kayit(u"gg"_s, false);
    a.geriBildirimler = {kayit(u"ga"_s, true), cozulen, kayit(u"gh"_s, true), gonderilmemis, eski91};
    sunucu->belgeKoy(u"geriBildirimler/ga"_s,
                     [&] {
                         json::Object o = dizgeler({{"cevap", u"Yazıcı sürücüsünü <b>yeniden</b> kurun."_s},
                                                    {"durum", u"okundu"_s}});
                         json::Object z;
                         z["timestampValue"] = "2026-12-15T06:30:00.000Z";
                         o["cevapZamani"] = std::move(z);
                         return o;
                     }());
    sunucu->belgeKoy(u"geriBildirimler/gc"_s, dizgeler({{"durum", u"cozuldu"_s}, {"cevap", u""_s}}));
    sunucu->belgeKoy(u"geriBildirimler/gh"_s, dizgeler({{"cevap", u"Bakıyoruz"_s}, {"durum", u""_s}}));
    sunucu->belgeKoy(u"geriBildirimler/g91"_s, dizgeler({{"cevap", u"geç"_s}, {"durum", u"cozuldu"_s}}));
    // The first record's fetch fails once: only that one is skipped.
    sunucu->hataVer(500, "{}", 1, "/geriBildirimler/gh");

    QSignalSpy bildirim(&a, &AppSettings::degisti);
    std::optional<int> sayi;
    geriBildirimCevaplariniAl(a, [&](int n) { sayi = n; });
    kosul_bekle::bekle([&] { return sayi.has_value(); });
    EXPECT_EQ(*sayi, 1);
    EXPECT_EQ(bildirim.size(), 1);
    EXPECT_EQ(a.geriBildirimler[0].cevap, u"Yazıcı sürücüsünü <b>yeniden</b> kurun.");
    EXPECT_EQ(a.geriBildirimler[0].cevapZamani, Tarih::yerel(2026, 12, 15, 9, 30));
    EXPECT_FALSE(a.geriBildirimler[0].cevapOkundu);
    EXPECT_EQ(a.geriBildirimler[0].durum, u"okundu");
    EXPECT_EQ(a.geriBildirimler[1].durum, u"cozuldu");
    EXPECT_TRUE(a.geriBildirimler[1].cevap.isEmpty());
    EXPECT_TRUE(a.geriBildirimler[2].cevap.isEmpty()) << "its fetch failed";
    EXPECT_EQ(a.geriBildirimler[4].cevap, u"") << "written 91 days ago";
    EXPECT_EQ(a.geriBildirimler[4].durum, u"yeni");
    EXPECT_EQ(a.okunmamisCevap(), 1);
    EXPECT_EQ(sunucu->sayi("GET", "/geriBildirimler/gg"), 0) << "not sent, nothing to fetch";

    // The next fetch: the answer without a time and an empty state.
    sayi.reset();
    geriBildirimCevaplariniAl(a, [&](int n) { sayi = n; });
    kosul_bekle::bekle([&] { return sayi.has_value(); });
    EXPECT_EQ(*sayi, 1);
    EXPECT_EQ(a.geriBildirimler[2].cevap, u"Bakıyoruz");
    EXPECT_EQ(a.geriBildirimler[2].cevapZamani, saat::simdi()) << "no time in the document: now";
    EXPECT_EQ(a.geriBildirimler[2].durum, u"yeni") << "an empty state changes nothing";
    EXPECT_EQ(a.okunmamisCevap(), 2);

    // The same answers again are nothing new.
    sayi.reset();
    geriBildirimCevaplariniAl(a, [&](int n) { sayi = n; });
    kosul_bekle::bekle([&] { return sayi.has_value(); });
    EXPECT_EQ(*sayi, 0);
}

TEST(GeriBildirimKaydi, StoredRecordsReadTolerantly)
{
    const auto v = json::coz(R"({"id":"g1","mesaj":"Kola bitti","gonderildi":"true","cevapOkundu":1,
                                 "zaman":"2026-12-01T10:00:00.000"})");
    ASSERT_TRUE(v);
    const GeriBildirim g = GeriBildirim::fromJson(v->as_object());
    EXPECT_EQ(g.tur, u"Öneri");
    EXPECT_FALSE(g.gonderildi) << "the text \"true\" is not sent";
    EXPECT_FALSE(g.cevapOkundu);
    EXPECT_EQ(g.durum, u"yeni");
    EXPECT_FALSE(g.cevapZamani);
}

TEST(GeriBildirimCevabi, TheAnswerReaderTakesWhatIsThere)
{
    EXPECT_FALSE(geri_bildirim::cevapOku("<html>"));
    EXPECT_FALSE(geri_bildirim::cevapOku("[1,2]"));
    EXPECT_FALSE(geri_bildirim::cevapOku("\xff{}"));
    const auto bos = geri_bildirim::cevapOku(R"({"fields":"x"})");
    ASSERT_TRUE(bos);
    EXPECT_TRUE(bos->cevap.isEmpty());
    const auto bozukZaman = geri_bildirim::cevapOku(
        R"({"fields":{"cevap":{"stringValue":"tamam"},"cevapZamani":{"timestampValue":"dün"}}})");
    ASSERT_TRUE(bozukZaman);
    EXPECT_EQ(bozukZaman->cevap, u"tamam");
    EXPECT_FALSE(bozukZaman->cevapZamani);
}
