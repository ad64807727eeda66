#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/kesinti_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

SessionConfig ayar(const Station& s, int kol = 2)
{
    SessionConfig c;
    c.psType = s.psType;
    c.controllers = kol;
    c.stationId = s.id;
    c.alan = s.alan;
    return c;
}

class Kesinti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 5, 12, 31));
        d = DareStore::bos();
    }
    void TearDown() override { saat::serbest(); }

    Session& oturumAc(qsizetype masa, const Tarih& bas)
    {
        const Station& s = d->masalar[masa];
        d->oturumlar.insert(s.id, Session(s, bas, ayar(s)));
        return *d->oturumlar.find(s.id);
    }
    Session& oturum(const QString& id) { return *d->oturumlar.find(id); }

    QString sonOlay() const { return json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]); }

    const Tarih bas = Tarih::yerel(2026, 3, 5, 12, 0);
    const Tarih bit = Tarih::yerel(2026, 3, 5, 12, 30);
    std::unique_ptr<DareStore> d;
};

QList<SessionPhase> fazlar(std::initializer_list<std::pair<Tarih, std::optional<SessionConfig>>> l)
{
    QList<SessionPhase> f;
    for (const auto& [an, c] : l)
        f.append(SessionPhase{an, c});
    return f;
}

bool ayni(const QList<SessionPhase>& a, const QList<SessionPhase>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!(a[i].start == b[i].start) || a[i].config != b[i].config)
            return false;
    return true;
}

} // namespace

TEST_F(Kesinti, CandidateGaps)
{
    AppSettings ayarlar;
    const Tarih simdi = Tarih::yerel(2026, 3, 5, 12, 0);
    struct Satir
    {
        const char* ad;
        qint64 bosluSn;
        bool temiz;
        bool masaIsliyor;
        bool modulAcik;
        bool beklenen;
    };
    const Satir satirlar[] = {
        {"119 s", 119, false, false, true, false},
        {"120 s", 120, false, false, true, true},
        {"exactly 12 h, nothing running", 12 * 3600, false, false, true, true},
        {"30 h, nothing running", 30 * 3600, false, false, true, false},
        {"30 h, a table running", 30 * 3600, false, true, true, true},
        {"clean shutdown", 3600, true, true, true, false},
        {"clean shutdown, long", 30 * 3600, true, true, true, false},
        {"module off", 3600, false, true, false, false},
    };
    for (const Satir& s : satirlar) {
        d->oturumlar.clear();
        if (s.masaIsliyor)
            oturumAc(0, simdi.addDays(-2));
        ayarlar.moduller[Modul::kesintiRaporu] = s.modulAcik;
        d->ayarlar = &ayarlar;
        EXPECT_EQ(KesintiIslemleri::kesintiAdayi(*d, simdi.addSecs(-s.bosluSn), simdi, s.temiz), s.beklenen) << s.ad;
    }
}

TEST_F(Kesinti, OnlyRunningTablesThatStartedBeforeTheGapAreFrozen)
{
    const Station ps1 = d->masalar[0];
    oturumAc(0, Tarih::yerel(2026, 3, 5, 10, 0));
    Session& durmus = oturumAc(1, Tarih::yerel(2026, 3, 5, 10, 5));
    durmus.phases.append(SessionPhase{Tarih::yerel(2026, 3, 5, 11, 0), std::nullopt});
    Session& hesapta = oturumAc(2, Tarih::yerel(2026, 3, 5, 10, 10));
    hesapta.endedAt = Tarih::yerel(2026, 3, 5, 11, 30);
    Session& hizli = oturumAc(3, Tarih::yerel(2026, 3, 5, 10, 15));
    hizli.oyunsuz = true;
    EXPECT_EQ(KesintiIslemleri::isleyenMasalar(*d).size(), 1);

    std::vector<QList<SessionPhase>> once;
    for (const auto& [id, s] : d->oturumlar)
        once.push_back(s.phases);

    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const KesintiKaydi k = KesintiIslemleri::kesintiKaydet(*d, bas, bit, true, true);
    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_TRUE(k.id.startsWith(u"ks"_s));
    EXPECT_EQ(k.karar, u"Kasiyer"_s);
    ASSERT_EQ(k.masalar.size(), 1);
    EXPECT_EQ(k.masalar[0].masaId, ps1.id);
    EXPECT_EQ(k.masalar[0].masa, ps1.name);
    EXPECT_EQ(k.masalar[0].hesap, oturum(ps1.id).bill.id());
    ASSERT_EQ(d->kesintiler.size(), 1);

    const SessionConfig c = ayar(ps1);
    EXPECT_TRUE(ayni(oturum(ps1.id).phases,
                     fazlar({{Tarih::yerel(2026, 3, 5, 10, 0), c}, {bas, std::nullopt}, {bit, c}})));
    // The dark half hour is not played time.
    EXPECT_EQ(oturum(ps1.id).oynanan(Tarih::yerel(2026, 3, 5, 13, 0)), 150LL * Tarih::usDakika);
    qsizetype i = 0;
    for (const auto& [id, s] : d->oturumlar) {
        if (id != ps1.id) {
            EXPECT_TRUE(ayni(s.phases, once[std::size_t(i)])) << id.toStdString();
        }
        ++i;
    }

    EXPECT_EQ(sonOlay(), u"Dare 30 dk kapalı kaldı: elektrik kesintisi sayıldı, süre işlemedi"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(d->olaylar.back())["tarih"]), bit.iso());
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Okuyucu b(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b["tur"]), u"elektrik_kesintisi"_s);
    EXPECT_EQ(json::jInt(b["dakika"]), 30);
    EXPECT_TRUE(json::jBool(b["kesinti"]));
    EXPECT_EQ(json::jStrs(b["masalar"]), QStringList{ps1.name});
    EXPECT_EQ(json::jStr(b["kasiyer"]), u"Kasiyer"_s);
}

TEST_F(Kesinti, TableOpenedAfterTheGapStartIsLeftOut)
{
    oturumAc(0, Tarih::yerel(2026, 3, 5, 12, 0));
    const KesintiKaydi k = KesintiIslemleri::kesintiKaydet(*d, bas, bit, true, true);
    EXPECT_TRUE(k.masalar.isEmpty());
    EXPECT_EQ(oturum(d->masalar[0].id).phases.size(), 1);
}

TEST_F(Kesinti, NothingRunningNotCounted)
{
    const KesintiKaydi k =
        KesintiIslemleri::kesintiKaydet(*d, bas, bas.addSecs(29 * 60 + 59), false, false);
    EXPECT_TRUE(k.masalar.isEmpty());
    EXPECT_FALSE(k.kesinti);
    EXPECT_EQ(d->kesintiler.size(), 1);
    EXPECT_EQ(sonOlay(), u"Dare 29 dk kapalı kaldı: kesinti sayılmadı, süre işledi"_s);
    EXPECT_TRUE(d->bildirimler.isEmpty());
}

TEST_F(Kesinti, SwitchingTheDecisionFreezesAndUnfreezes)
{
    const QString id1 = d->masalar[0].id;
    const QString id2 = d->masalar[1].id;
    oturumAc(0, Tarih::yerel(2026, 3, 5, 10, 0));
    oturumAc(1, Tarih::yerel(2026, 3, 5, 11, 0));
    const auto ilk1 = oturum(id1).phases;
    const auto ilk2 = oturum(id2).phases;
    const KesintiKaydi k = KesintiIslemleri::kesintiKaydet(*d, bas, bit, true, true);
    const auto donuk1 = oturum(id1).phases;
    ASSERT_EQ(donuk1.size(), 3);

    saat::sabitle(Tarih::yerel(2026, 3, 5, 13, 0));
    d->islemYapan = u"Deniz"_s;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, false), 0);
    EXPECT_TRUE(ayni(oturum(id1).phases, ilk1));
    EXPECT_TRUE(ayni(oturum(id2).phases, ilk2));
    EXPECT_FALSE(d->kesintiler.back().kesinti);
    EXPECT_EQ(d->kesintiler.back().karar, u"Deniz"_s);
    EXPECT_EQ(sonOlay(), u"5.3 12:00 kapanması: kesinti sayılmadı"_s);
    EXPECT_EQ(d->bildirimler.size(), 1); // only the one of the recording
    EXPECT_EQ(bildirim.count(), 1);

    // Unchanged decision and unknown records change nothing.
    const auto olaySayisi = d->olaylar.size();
    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, false), 0);
    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, u"yok"_s, true), 0);
    EXPECT_EQ(d->olaylar.size(), olaySayisi);
    EXPECT_EQ(bildirim.count(), 1);

    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, true), 0);
    EXPECT_TRUE(ayni(oturum(id1).phases, donuk1));
    EXPECT_EQ(oturum(id2).phases.size(), 3);
    EXPECT_EQ(sonOlay(), u"5.3 12:00 kapanması: elektrik kesintisi sayıldı"_s);

    // Once a table's time is stopped for its bill, its phases stay as they are.
    oturum(id1).endedAt = saat::simdi();
    d->oturumlar.remove(id2);
    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, false), 2);
    EXPECT_TRUE(ayni(oturum(id1).phases, donuk1));
    EXPECT_FALSE(d->kesintiler.back().kesinti);
}

TEST_F(Kesinti, ResumedPhaseKeepsTheConfigurationPlayedAtTheGap)
{
    const Station ps1 = d->masalar[0];
    oturumAc(0, Tarih::yerel(2026, 3, 5, 10, 0));
    const KesintiKaydi k = KesintiIslemleri::kesintiKaydet(*d, bas, bit, false, true);
    // After the gap the players took two more controllers.
    const SessionConfig iki = ayar(ps1), dort = ayar(ps1, 4);
    oturum(ps1.id).phases.append(SessionPhase{Tarih::yerel(2026, 3, 5, 12, 40), dort});

    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, true), 0);
    EXPECT_TRUE(ayni(oturum(ps1.id).phases, fazlar({{Tarih::yerel(2026, 3, 5, 10, 0), iki},
                                                     {bas, std::nullopt},
                                                     {bit, iki},
                                                     {Tarih::yerel(2026, 3, 5, 12, 40), dort}})));
    EXPECT_EQ(KesintiIslemleri::kesintiDegistir(*d, k.id, false), 0);
    EXPECT_TRUE(ayni(oturum(ps1.id).phases,
                     fazlar({{Tarih::yerel(2026, 3, 5, 10, 0), iki}, {Tarih::yerel(2026, 3, 5, 12, 40), dort}})));
}

TEST(KesintiSaatYazi, DayAndMonthWithoutZeros)
{
    EXPECT_EQ(KesintiIslemleri::saatYazi(Tarih::yerel(2026, 3, 5, 14, 7)), u"5.3 14:07"_s);
    EXPECT_EQ(KesintiIslemleri::saatYazi(Tarih::yerel(2026, 10, 12, 9, 5)), u"12.10 09:05"_s);
}
