// Paid equipment on a small hall: a steering wheel by the hour and a VR set
// per session, on consoles at 60 TL an hour.

#include "core/saat.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/ek_hizmet_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;
namespace E = EkHizmetIslemleri;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QString q(const char* s) { return QString::fromUtf8(s); }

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
                                             QList<Game>{}, QList<Product>{}, masalar, q("Kerem"));
        E::ekipmanKaydet(*d, q("Direksiyon"), 3000, true, q("dir"));
        E::ekipmanKaydet(*d, q("VR set"), 5000, false, q("vr"));
        return d;
    }

    void ac(const char* id) { ASSERT_EQ(D::openSession(*d, *d->stationById(q(id)), 2, {}, 120), std::nullopt); }
    Session& os(const char* id) { return *d->oturumlar.find(q(id)); }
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
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("dir")), std::nullopt);
    saat::ilerletDk(10);
    D::duraklat(*d, q("ps1"));
    saat::ilerletDk(10);
    D::devamEt(*d, q("ps1"));
    saat::ilerletDk(10);
    // 30 minutes of session, 10 of them paused: 20 minutes at 30 TL an hour.
    const OturumEkipmani& e = os("ps1").ekipmanlar.first();
    EXPECT_EQ(E::_ekipmanDakikasi(os("ps1"), e, saat::simdi()), 20);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 1000);
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 3000 + 1000); // play at the 30-minute minimum

    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 0); // the line carries it now
    QList<BillLine> ekipman;
    for (const BillLine& l : os("ps1").bill.lines())
        if (l.kind == LineKind::ekipman)
            ekipman << l;
    ASSERT_EQ(ekipman.size(), 1);
    EXPECT_EQ(ekipman[0].id, u"ekipman-"_s + e.id);
    EXPECT_EQ(ekipman[0].title, q("Direksiyon"));
    EXPECT_EQ(ekipman[0].detail, q("20 dk × 30 TL/sa"));
    EXPECT_EQ(ekipman[0].amount, 1000);
    EXPECT_EQ(D::anlikToplam(*d, q("ps1")), 4000);
}

TEST_F(EkipmanTest, ChargedMinutesRoundUp)
{
    ac("ps1");
    saat::ilerletDk(5);
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("dir")), std::nullopt);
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
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("dir")), std::nullopt);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 5000);
    saat::ilerletDk(20);
    ASSERT_EQ(E::ekipmanCikar(*d, q("ps1"), q("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanCikar(*d, q("ps1"), q("dir")), std::nullopt);
    // The VR set goes uncharged; the wheel keeps its 20 minutes.
    ASSERT_EQ(os("ps1").ekipmanlar.size(), 1);
    EXPECT_EQ(os("ps1").ekipmanlar[0].bit, saat::simdi());
    saat::ilerletDk(20);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 1000);

    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("dir")), std::nullopt);
    saat::ilerletDk(20);
    D::stopForBill(*d, q("ps1"));
    QStringList l;
    for (const BillLine& b : os("ps1").bill.lines())
        if (b.kind == LineKind::ekipman)
            l << b.title + u" "_s + QString::number(b.amount);
    EXPECT_EQ(l, (QStringList{q("Direksiyon 1000"), q("Direksiyon 1000")}));
    EXPECT_EQ(olaylar(), (QStringList{q("PS 1: VR set takıldı"), q("PS 1: Direksiyon takıldı"), q("PS 1: VR set çıkarıldı"),
                                      q("PS 1: Direksiyon çıkarıldı"), q("PS 1: Direksiyon takıldı")}));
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
        return [id](DareStore& s) { return E::ekipmanTak(s, q("ps1"), q(id)); };
    };
    const auto cikar = [](DareStore& s) { return E::ekipmanCikar(s, q("ps1"), q("dir")); };
    const auto acik = [](EkipmanTest& t) { t.ac("ps1"); };
    const auto hizliSatis = [](EkipmanTest& t) {
        Station sahte;
        sahte.id = q("ps1");
        sahte.name = q("Hızlı satış 1");
        Session s(sahte, t.t0, SessionConfig{}, std::nullopt, true);
        s.endedAt = t.t0;
        t.d->oturumlar.insert(sahte.id, s);
    };
    const Satir satirlar[] = {
        {"tak, masa boş", [](EkipmanTest&) {}, tak("dir"), "Açık masa yok."},
        {"tak, hızlı satış", hizliSatis, tak("dir"), "Açık masa yok."},
        {"tak, süre durdu", [](EkipmanTest& t) { t.ac("ps1"); D::stopForBill(*t.d, q("ps1")); }, tak("dir"),
         "Süre durdu; önce \"Süreye devam\" de."},
        {"tak, zaten takılı", [](EkipmanTest& t) { t.ac("ps1"); E::ekipmanTak(*t.d, q("ps1"), q("dir")); }, tak("dir"),
         "Bu ekipman zaten takılı."},
        {"tak, tanımsız", acik, tak("yok"), "Ekipman bulunamadı."},
        {"çıkar, masa boş", [](EkipmanTest&) {}, cikar, "Açık masa yok."},
        {"çıkar, süre durdu", [](EkipmanTest& t) { t.ac("ps1"); D::stopForBill(*t.d, q("ps1")); }, cikar,
         "Süre durdu; önce \"Süreye devam\" de."},
        {"çıkar, takılı değil", acik, cikar, "Bu ekipman takılı değil."},
        {"çıkar, çıkarılmış", [](EkipmanTest& t) {
             t.ac("ps1");
             E::ekipmanTak(*t.d, q("ps1"), q("dir"));
             E::ekipmanCikar(*t.d, q("ps1"), q("dir"));
         },
         cikar, "Bu ekipman takılı değil."},
    };
    for (const Satir& r : satirlar) {
        SCOPED_TRACE(r.ad);
        d = salon();
        r.hazirla(*this);
        const std::string once = json::yaz(d->toJson());
        QSignalSpy degisti(d.get(), &DareStore::degisti);
        EXPECT_EQ(r.islem(*d), q(r.cumle));
        EXPECT_EQ(json::yaz(d->toJson()), once);
        EXPECT_EQ(degisti.count(), 0);
    }
}

TEST_F(EkipmanTest, Catalogue)
{
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    E::ekipmanKaydet(*d, q("  Ek kol "), 2000, false);
    ASSERT_EQ(d->ekipmanlar.size(), 3);
    EXPECT_TRUE(d->ekipmanlar[2].id.startsWith(q("ekp")));
    EXPECT_EQ(d->ekipmanlar[2].ad, q("Ek kol"));
    // Saving with a known id replaces the definition where it stands.
    E::ekipmanKaydet(*d, q("Direksiyon G29"), 4000, true, q("dir"));
    ASSERT_EQ(d->ekipmanlar.size(), 3);
    EXPECT_EQ(d->ekipmanlar[0].ad, q("Direksiyon G29"));
    EXPECT_EQ(d->ekipmanlar[0].fiyat, 4000);
    EXPECT_EQ(degisti.count(), 2);

    // An item keeps the price it was attached with, even after deletion.
    ac("ps1");
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("vr")), std::nullopt);
    E::ekipmanKaydet(*d, q("VR set"), 9000, false, q("vr"));
    E::ekipmanSil(*d, q("vr"));
    EXPECT_EQ(d->ekipmanlar.size(), 2);
    saat::ilerletDk(30);
    EXPECT_EQ(E::ekipmanCanli(os("ps1"), saat::simdi()), 5000);
    D::stopForBill(*d, q("ps1"));
    EXPECT_EQ(os("ps1").bill.lines().first().detail, q("Oturum başına"));
    EXPECT_EQ(os("ps1").bill.lines().first().amount, 5000);
}

TEST_F(EkipmanTest, NoEquipmentLinesInsideTheFreeCancelWindow)
{
    ac("ps1");
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("vr")), std::nullopt);
    ASSERT_EQ(E::ekipmanTak(*d, q("ps1"), q("dir")), std::nullopt);
    saat::ilerletDk(3);
    EXPECT_TRUE(E::_ekipmanSatirlari(os("ps1"), saat::simdi(), true).isEmpty());
    EXPECT_EQ(E::_ekipmanSatirlari(os("ps1"), saat::simdi(), false).size(), 2);
    D::stopForBill(*d, q("ps1"));
    for (const BillLine& l : os("ps1").bill.lines())
        EXPECT_NE(l.kind, LineKind::ekipman);
}

} // namespace
