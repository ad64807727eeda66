// Paid equipment on a small hall: a steering wheel by the hour and a VR set
// per session, on consoles at 60 TL an hour.

#include "core/saat.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"
#include "ortak/metin_yazdir.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;
namespace E = EkHizmetIslemleri;

namespace {

QString hizmetQ(const char* s) { return QString::fromUtf8(s); }

class EkipmanTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        saat::sabitle(t0);
        d = salon();
    }
    void TearDown() override { saat::serbest(); }

    static std::unique_ptr<DareStore> salon()
    {
        PricingSettings t;
        t.defaultHourlyRate = 6000;
        t.minimumMinutes = 30;
        t.ucretsizIptalDakika = 5;
        QList<Station> masalar;
        for (int i = 1; i <= 2; ++i) {
            Station s;
            s.id = u"ps"_s + QString::number(i);
            s.name = u"PS "_s + QString::number(i);
            masalar << s;
        }
        auto d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, t),
                                             QList<Game>{}, QList<Product>{}, masalar, hizmetQ("Kerem"));
        E::ekipmanKaydet(*d, hizmetQ("Direksiyon"), 3000, true, hizmetQ("dir"));
        E::ekipmanKaydet(*d, hizmetQ("VR set"), 5000, false, hizmetQ("vr"));
        return d;
    }

    void ac(const char* id) { ASSERT_EQ(D::openSession(*d, *d->stationById(hizmetQ(id)), 2, {}, 120), std::nullopt); }
    Session& os(const char* id) { return *d->oturumlar.find(hizmetQ(id)); }
    QStringList olaylar() const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            l << json::jStr(json::Okuyucu(o)["aciklama"]);
        return l;
    }

    const Tarih t0 = Tarih::yerel(2025, 3, 10, 14, 0);
    std::unique_ptr<DareStore> d;
};

TEST_F(EkipmanTest, HourlyItemIsChargedForPlayOnly)
{
    ac("ps1");
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    saat::ilerletDk(10);
    D::duraklat(*d, hizmetQ("ps1"));
    saat::ilerletDk(10);
    D::devamEt(*d, hizmetQ("ps1"));
    saat::ilerletDk(10);
    // 30 minutes of session, 10 of them paused: 20 minutes at 30 TL an hour.
    const OturumEkipmani& e = os("ps1").ekipmanlar.first();
    EXPECT_EQ(E::_ekipmanDakikasi(os("ps1"), e, saat::simdi()), 20);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 1000);
    EXPECT_EQ(D::anlikToplam(*d, hizmetQ("ps1")), 3000 + 1000); // play at the 30-minute minimum

    D::stopForBill(*d, hizmetQ("ps1"));
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 0); // the line carries it now
    QList<BillLine> ekipman;
    for (const BillLine& l : os("ps1").bill.lines())
        if (l.kind == LineKind::ekipman)
            ekipman << l;
    ASSERT_EQ(ekipman.size(), 1);
    EXPECT_EQ(ekipman[0].id, u"ekipman-"_s + e.id);
    EXPECT_EQ(ekipman[0].title, hizmetQ("Direksiyon"));
    EXPECT_EQ(ekipman[0].detail, hizmetQ("20 dk × 30 TL/sa"));
    EXPECT_EQ(ekipman[0].amount, 1000);
    EXPECT_EQ(D::anlikToplam(*d, hizmetQ("ps1")), 4000);
}

TEST_F(EkipmanTest, ChargedMinutesRoundUp)
{
    ac("ps1");
    saat::ilerletDk(5);
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    const OturumEkipmani e = os("ps1").ekipmanlar.first();
    const std::pair<qint64, qint64> satirlar[] = {{0, 0}, {1, 1}, {60, 1}, {61, 2}, {3600, 60}};
    for (const auto& [saniye, dakika] : satirlar)
        EXPECT_EQ(E::_ekipmanDakikasi(os("ps1"), e, saat::simdi().addSecs(saniye)), dakika) << saniye;
    // 2 minutes at 30 TL an hour is 1 TL; 1 minute is 50 kuruş.
    EXPECT_EQ(E::_ekipmanUcreti(os("ps1"), e, saat::simdi().addSecs(61)), 100);
    EXPECT_EQ(E::_ekipmanUcreti(os("ps1"), e, saat::simdi().addSecs(1)), 50);
}

TEST_F(EkipmanTest, DetachingAndAttachingAgain)
{
    ac("ps1");
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 5000);
    saat::ilerletDk(20);
    ASSERT_EQ(E::ekipmanCikar(*d, hizmetQ("ps1"), hizmetQ("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanCikar(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    // The VR set goes uncharged; the wheel keeps its 20 minutes.
    ASSERT_EQ(os("ps1").ekipmanlar.size(), 1);
    EXPECT_EQ(os("ps1").ekipmanlar[0].bit, saat::simdi());
    saat::ilerletDk(20);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 1000);

    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    saat::ilerletDk(20);
    D::stopForBill(*d, hizmetQ("ps1"));
    QStringList l;
    for (const BillLine& b : os("ps1").bill.lines())
        if (b.kind == LineKind::ekipman)
            l << b.title + u" "_s + QString::number(b.amount);
    EXPECT_EQ(l, (QStringList{hizmetQ("Direksiyon 1000"), hizmetQ("Direksiyon 1000")}));
    EXPECT_EQ(olaylar(), (QStringList{hizmetQ("PS 1: VR set takıldı"), hizmetQ("PS 1: Direksiyon takıldı"), hizmetQ("PS 1: VR set çıkarıldı"),
                                      hizmetQ("PS 1: Direksiyon çıkarıldı"), hizmetQ("PS 1: Direksiyon takıldı")}));
    EXPECT_EQ(degisti.count(), 6);
}

TEST_F(EkipmanTest, Refusals)
{
    struct Satir
    {
        const char* ad;
        std::function<void(EkipmanTest&)> hazirla;
        std::function<std::optional<QString>(DareStore&)> islem;
        const char* cumle;
    };
    const auto tak = [](const char* id) {
        return [id](DareStore& s) { return E::ekipmanTak(s, hizmetQ("ps1"), hizmetQ(id)); };
    };
    const auto cikar = [](DareStore& s) { return E::ekipmanCikar(s, hizmetQ("ps1"), hizmetQ("dir")); };
    const auto acik = [](EkipmanTest& t) { t.ac("ps1"); };
    const auto hizliSatis = [](EkipmanTest& t) {
        Station sahte;
        sahte.id = hizmetQ("ps1");
        sahte.name = hizmetQ("Hızlı satış 1");
        Session s(sahte, t.t0, SessionConfig{}, std::nullopt, true);
        s.endedAt = t.t0;
        t.d->oturumlar.insert(sahte.id, s);
    };
    const Satir satirlar[] = {
        {"tak, masa boş", [](EkipmanTest&) {}, tak("dir"), "Açık masa yok."},
        {"tak, hızlı satış", hizliSatis, tak("dir"), "Açık masa yok."},
        {"tak, süre durdu", [](EkipmanTest& t) { t.ac("ps1"); D::stopForBill(*t.d, hizmetQ("ps1")); }, tak("dir"),
         "Süre durdu; önce \"Süreye devam\" de."},
        {"tak, zaten takılı", [](EkipmanTest& t) { t.ac("ps1"); E::ekipmanTak(*t.d, hizmetQ("ps1"), hizmetQ("dir")); }, tak("dir"),
         "Bu ekipman zaten takılı."},
        {"tak, tanımsız", acik, tak("yok"), "Ekipman bulunamadı."},
        {"çıkar, masa boş", [](EkipmanTest&) {}, cikar, "Açık masa yok."},
        {"çıkar, süre durdu", [](EkipmanTest& t) { t.ac("ps1"); D::stopForBill(*t.d, hizmetQ("ps1")); }, cikar,
         "Süre durdu; önce \"Süreye devam\" de."},
        {"çıkar, takılı değil", acik, cikar, "Bu ekipman takılı değil."},
        {"çıkar, çıkarılmış", [](EkipmanTest& t) {
             t.ac("ps1");
             E::ekipmanTak(*t.d, hizmetQ("ps1"), hizmetQ("dir"));
             E::ekipmanCikar(*t.d, hizmetQ("ps1"), hizmetQ("dir"));
         },
         cikar, "Bu ekipman takılı değil."},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ad);
        d = salon();
        r.hazirla(*this);
        const std::string once = json::yaz(d->toJson());
        QSignalSpy degisti(d.get(), &DareStore::degisti);
        EXPECT_EQ(r.islem(*d), hizmetQ(r.cumle));
        EXPECT_EQ(json::yaz(d->toJson()), once);
        EXPECT_EQ(degisti.count(), 0);
    }
}

TEST_F(EkipmanTest, Catalogue)
{
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    E::ekipmanKaydet(*d, hizmetQ("  Ek kol "), 2000, false);
    ASSERT_EQ(d->ekipmanlar.size(), 3);
    EXPECT_TRUE(d->ekipmanlar[2].id.startsWith(hizmetQ("ekp")));
    EXPECT_EQ(d->ekipmanlar[2].ad, hizmetQ("Ek kol"));
    // Saving with a known id replaces the definition where it stands.
    E::ekipmanKaydet(*d, hizmetQ("Direksiyon G29"), 4000, true, hizmetQ("dir"));
    ASSERT_EQ(d->ekipmanlar.size(), 3);
    EXPECT_EQ(d->ekipmanlar[0].ad, hizmetQ("Direksiyon G29"));
    EXPECT_EQ(d->ekipmanlar[0].fiyat, 4000);
    EXPECT_EQ(degisti.count(), 2);

    // An item keeps the price it was attached with, even after deletion.
    ac("ps1");
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("vr")), std::nullopt);
    E::ekipmanKaydet(*d, hizmetQ("VR set"), 9000, false, hizmetQ("vr"));
    E::ekipmanSil(*d, hizmetQ("vr"));
    EXPECT_EQ(d->ekipmanlar.size(), 2);
    saat::ilerletDk(30);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 5000);
    D::stopForBill(*d, hizmetQ("ps1"));
    EXPECT_EQ(os("ps1").bill.lines().first().detail, hizmetQ("Oturum başına"));
    EXPECT_EQ(os("ps1").bill.lines().first().amount, 5000);
}

TEST_F(EkipmanTest, NoEquipmentLinesInsideTheFreeCancelWindow)
{
    ac("ps1");
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanTak(*d, hizmetQ("ps1"), hizmetQ("dir")), std::nullopt);
    saat::ilerletDk(3);
    EXPECT_TRUE(E::_ekipmanSatirlari(os("ps1"), saat::simdi(), true).isEmpty());
    EXPECT_EQ(E::_ekipmanSatirlari(os("ps1"), saat::simdi(), false).size(), 2);
    D::stopForBill(*d, hizmetQ("ps1"));
    for (const BillLine& l : os("ps1").bill.lines())
        EXPECT_NE(l.kind, LineKind::ekipman);
}

} // namespace
