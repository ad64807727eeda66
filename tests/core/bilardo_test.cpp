#include "data/bilardo.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

BilardoOyunu hazirOyun(const QString& tur, const QString& ad)
{
    for (const BilardoOyunu& o : bilardoOyunlari(tur))
        if (o.ad == ad)
            return o;
    ADD_FAILURE() << "no preset " << ad.toStdString() << " for " << tur.toStdString();
    return {};
}

BilardoMac yeniMac(const QString& tur, const QString& ad, QStringList adlar = {u"Ali"_s, u"Veli"_s},
                   std::optional<int> hedef = std::nullopt)
{
    const BilardoOyunu oyun = hazirOyun(tur, ad);
    QList<BilardoOyuncu> oyuncular;
    for (const QString& a : adlar) {
        BilardoOyuncu p;
        p.ad = a;
        oyuncular.append(p);
    }
    return BilardoMac(hedef.value_or(oyun.hedef), oyun, oyuncular);
}

std::string bilardoMetni(const BilardoMac& m)
{
    return json::yaz(m.toJson());
}

json::Object bilardoNesnesi(std::string_view s)
{
    auto v = json::coz(s);
    EXPECT_TRUE(v && v->is_object()) << s;
    return v && v->is_object() ? v->get_object() : json::Object();
}

} // namespace

TEST(BilardoOyunlari, PresetsByKind)
{
    const struct { QString tur; int sayi; QString ilk; QString son; } durumlar[] = {
        {u"Karambol"_s, 10, u"3 Bant"_s, u"Artistik"_s},
        {u"Pool"_s, 16, u"8 Top"_s, u"Heyball"_s},
        {u"Snooker"_s, 5, u"Snooker"_s, u"İngiliz bilardosu"_s},
        {u"Piramit"_s, 4, u"Amerikan (serbest)"_s, u"Kombine"_s},
        {u"Özel bilardo"_s, 3, u"Bumper pool"_s, u"Mini bilardo"_s},
        {u"Diğer masa"_s, 0, {}, {}},
        {u"PS5"_s, 0, {}, {}},
        {u"pool"_s, 0, {}, {}},
    };
    for (const auto& d : durumlar) {
        const auto liste = bilardoOyunlari(d.tur);
        ASSERT_EQ(liste.size(), d.sayi) << d.tur.toStdString();
        if (d.sayi) {
            EXPECT_EQ(liste.first().ad, d.ilk);
            EXPECT_EQ(liste.last().ad, d.son);
        }
    }
    QStringList turler;
    for (const auto& [tur, oyunlar] : bilardoOyunlari())
        turler.append(tur);
    EXPECT_EQ(turler, (QStringList{u"Karambol"_s, u"Pool"_s, u"Snooker"_s, u"Piramit"_s, u"Özel bilardo"_s}));

    const auto snooker = hazirOyun(u"Snooker"_s, u"Snooker"_s);
    ASSERT_EQ(snooker.toplar.size(), 8);
    EXPECT_EQ(snooker.toplar.at(0), (BilardoTopu{u"Kırmızı"_s, 1}));
    EXPECT_EQ(snooker.toplar.at(6), (BilardoTopu{u"Siyah"_s, 7}));
    EXPECT_EQ(snooker.toplar.at(7), (BilardoTopu{u"Faul"_s, 4}));
    EXPECT_TRUE(snooker.frameOyunu());
    const auto piramit = hazirOyun(u"Piramit"_s, u"Kombine"_s);
    EXPECT_EQ(piramit.toplar, (QList<BilardoTopu>{{u"Top"_s, 1}, {u"Faul"_s, 1}}));
    EXPECT_FALSE(piramit.frameOyunu());
    EXPECT_EQ(hazirOyun(u"Pool"_s, u"15 Top Rotasyon"_s).hedef, 61);
    EXPECT_EQ(hazirOyun(u"Snooker"_s, u"Snooker Shootout"_s).hedef, 1);
}

TEST(BilardoOyunlari, LabelsAndTargetTexts)
{
    EXPECT_EQ(etiket(SkorModu::cokOyunculu), u"Çok oyunculu"_s);
    EXPECT_EQ(birim(SkorModu::topPuani), u"puan"_s);
    EXPECT_EQ(etiket(BilardoUcret::kaybedenOder), u"Kaybeden öder"_s);

    const struct { QString tur; QString ad; QString yazi; } durumlar[] = {
        {u"Karambol"_s, u"3 Bant"_s, u"Hedef 30 sayı"_s},
        {u"Pool"_s, u"9 Top"_s, u"7 frame alan kazanır"_s},
        {u"Pool"_s, u"15 Top Rotasyon"_s, u"Hedef 61 puan"_s},
        {u"Snooker"_s, u"Snooker"_s, u"3 frame alan kazanır"_s},
        {u"Piramit"_s, u"Nevskaya (klasik)"_s, u"Hedef 71 puan"_s},
        {u"Pool"_s, u"Kelly"_s, u"Her oyuncuya 3 can"_s},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(yeniMac(d.tur, d.ad).hedefYazisi(), d.yazi) << d.ad.toStdString();
}

// One match per table kind, played from its preset to the end; undoing every
// step must then give back the match exactly as it was created.
TEST(BilardoMac, PlayedToTheEndAndUndoneStepByStep)
{
    struct Durum
    {
        QString tur;
        QString ad;
        QStringList oyuncular;
        std::function<void(BilardoMac&)> oyna;
        int kazanan;
        std::optional<int> kaybeden;
        QString kisaSkor;
    };
    const Durum durumlar[] = {
        {u"Karambol"_s, u"3 Bant"_s, {u"A"_s, u"B"_s},
         [](BilardoMac& m) {
             m.sayi(12);
             m.iska();          // B at the cue
             m.sayi(5);
             m.faul(2);         // A gets 2, cue back to A
             m.sayi(15);        // A 29
             EXPECT_FALSE(m.bitti);
             m.sayi();          // A 30: target reached
         },
         0, 1, u"A 30 – 5 B"_s},
        {u"Pool"_s, u"15 Top Rotasyon"_s, {u"A"_s, u"B"_s},
         [](BilardoMac& m) {
             m.sayi(40);
             m.iska();
             m.sayi(60);
             EXPECT_FALSE(m.bitti);
             m.sayi(1);
         },
         1, 0, u"A 40 – 61 B"_s},
        {u"Pool"_s, u"8 Top"_s, {u"A"_s, u"B"_s, u"C"_s},
         [](BilardoMac& m) {
             for (int i = 0; i < 4; ++i)
                 m.frameKazandi(2);
             m.sayi(50);        // points never end a frame match
             EXPECT_FALSE(m.bitti);
             m.frameKazandi(2);
         },
         2, 1, u"A 50 · B 0 · C 5"_s},
        {u"Snooker"_s, u"Snooker"_s, {u"A"_s, u"B"_s},
         [](BilardoMac& m) {
             m.sayi(1);
             m.sayi(7);
             EXPECT_EQ(m.oyuncular[0].framePuani, 8);
             EXPECT_EQ(m.oyuncular[0].skor, 0);
             m.faul(4);         // into B's frame points
             EXPECT_EQ(m.oyuncular[1].framePuani, 4);
             m.frameKazandi(0);
             EXPECT_EQ(m.oyuncular[0].framePuani, 0);
             EXPECT_EQ(m.oyuncular[1].framePuani, 0);
             m.frameKazandi(1);
             m.frameKazandi(1);
             EXPECT_FALSE(m.bitti);
             m.frameKazandi(1);
         },
         1, 0, u"A 1 – 3 B"_s},
        {u"Piramit"_s, u"Amerikan (serbest)"_s, {u"A"_s, u"B"_s},
         [](BilardoMac& m) {
             m.sayi(1);
             m.faul(1);         // two buttons: not a frame game, penalty to B's score
             m.sayi(7);
         },
         1, 0, u"A 1 – 8 B"_s},
        {u"Özel bilardo"_s, u"Kaisa"_s, {u"A"_s, u"B"_s, u"C"_s},
         [](BilardoMac& m) {
             m.sayi(20);
             m.faul(10);        // three players: nobody gets the penalty
             m.sayi(30);
             m.iska();
             m.elleBitir();
         },
         1, 2, u"A 20 · B 30 · C 0"_s},
    };

    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        BilardoMac m = yeniMac(d.tur, d.ad, d.oyuncular);
        const std::string baslangic = bilardoMetni(m);
        EXPECT_FALSE(m.geriAlinabilir());
        d.oyna(m);
        ASSERT_TRUE(m.bitti);
        EXPECT_EQ(m.kazanan, d.kazanan);
        EXPECT_EQ(m.kaybeden, d.kaybeden);
        EXPECT_EQ(m.kisaSkor(), d.kisaSkor);

        // A finished match ignores every scoring step.
        const std::string bitmis = bilardoMetni(m);
        m.sayi(5);
        m.iska();
        m.faul(3);
        m.frameKazandi(0);
        m.canKaybetti(0);
        m.elleBitir(0);
        EXPECT_EQ(bilardoMetni(m), bitmis);

        // Undo the finishing step: running again, without a result.
        m.geriAl();
        EXPECT_FALSE(m.bitti);
        EXPECT_FALSE(m.kazanan.has_value());
        while (m.geriAlinabilir())
            m.geriAl();
        EXPECT_EQ(bilardoMetni(m), baslangic);
    }
}

TEST(BilardoMac, TurnsAndVisits)
{
    BilardoMac m = yeniMac(u"Karambol"_s, u"Serbest"_s, {u"A"_s, u"B"_s, u"C"_s});
    EXPECT_EQ(m.oyuncular[0].istaka, 1);
    EXPECT_EQ(m.oyuncular[1].istaka, 0);
    m.sayi(3);
    m.sayi(4);
    EXPECT_EQ(m.sira, 0);                     // points keep the cue
    EXPECT_EQ(m.oyuncular[0].seri, 7);
    m.iska();
    EXPECT_EQ(m.oyuncular[0].seri, 0);
    EXPECT_EQ(m.oyuncular[0].enIyiSeri, 7);
    EXPECT_EQ(m.siradaki().ad, u"B"_s);
    EXPECT_EQ(m.oyuncular[1].istaka, 1);
    m.faul(5);
    EXPECT_EQ(m.sira, 2);
    m.iska();                                 // wraps to the first player
    EXPECT_EQ(m.sira, 0);
    EXPECT_EQ(m.oyuncular[0].istaka, 2);
    for (const auto& p : m.oyuncular)
        EXPECT_EQ(p.skor, p.ad == u"A"_s ? 7 : 0);

    // A frame win hands the cue to the next player without counting a visit.
    BilardoMac f = yeniMac(u"Pool"_s, u"9 Top"_s, {u"A"_s, u"B"_s, u"C"_s});
    f.frameKazandi(2);
    EXPECT_EQ(f.sira, 0);
    EXPECT_EQ(f.oyuncular[0].istaka, 1);

    // A single player keeps the cue.
    BilardoMac tek = yeniMac(u"Karambol"_s, u"Serbest"_s, {u"A"_s});
    tek.iska();
    EXPECT_EQ(tek.sira, 0);
    EXPECT_EQ(tek.oyuncular[0].istaka, 1);
}

TEST(BilardoMac, FoulNeverFinishes)
{
    BilardoMac m = yeniMac(u"Pool"_s, u"14.1 Sürekli"_s, {u"A"_s, u"B"_s});
    m.oyuncular[0].skor = 98;
    m.oyuncular[1].skor = 99;
    m.faul(2);
    EXPECT_EQ(m.oyuncular[1].skor, 101);
    EXPECT_FALSE(m.bitti);
    EXPECT_EQ(m.sira, 1);
    m.sayi();                                 // the next point does finish it
    EXPECT_TRUE(m.bitti);
    EXPECT_EQ(m.kazanan, 1);
}

TEST(BilardoMac, CutthroatLives)
{
    BilardoMac m = yeniMac(u"Pool"_s, u"Cutthroat"_s, {u"A"_s, u"B"_s, u"C"_s});
    for (const auto& p : m.oyuncular)
        EXPECT_EQ(p.can, 3);
    EXPECT_EQ(m.kisaSkor(), u"3 / 3 oyuncu kaldı"_s);
    m.iska();                                 // B at the cue
    for (int i = 0; i < 3; ++i)
        m.canKaybetti(1);
    EXPECT_EQ(m.oyuncular[1].can, 0);
    EXPECT_EQ(m.sira, 2);                     // B lost its last life at the cue
    m.iska();
    EXPECT_EQ(m.sira, 0);
    m.iska();
    EXPECT_EQ(m.sira, 2);                     // B is skipped
    m.canKaybetti(1);                         // already 0: stays 0
    EXPECT_EQ(m.oyuncular[1].can, 0);
    EXPECT_FALSE(m.bitti);
    m.canKaybetti(2);
    m.canKaybetti(2);
    EXPECT_EQ(m.kisaSkor(), u"2 / 3 oyuncu kaldı"_s);
    m.canKaybetti(2);
    ASSERT_TRUE(m.bitti);
    EXPECT_EQ(m.kazanan, 0);
    EXPECT_EQ(m.kaybeden, 2);
    EXPECT_EQ(m.kisaSkor(), u"1 / 3 oyuncu kaldı"_s);

    // A lone player who loses a life is the last one standing, never its own loser.
    BilardoMac tek = yeniMac(u"Pool"_s, u"Golf"_s, {u"A"_s});
    tek.canKaybetti(0);
    EXPECT_TRUE(tek.bitti);
    EXPECT_EQ(tek.kazanan, 0);
    EXPECT_FALSE(tek.kaybeden.has_value());
}

TEST(BilardoMac, ShortScoreAndManualFinish)
{
    BilardoMac iki = yeniMac(u"Pool"_s, u"8 Top"_s, {u"A"_s, u"B"_s});
    iki.oyuncular[0].skor = 3;
    iki.oyuncular[1].skor = 2;
    EXPECT_EQ(iki.kisaSkor(), u"A 3 – 2 B"_s);

    BilardoMac dort = yeniMac(u"Pool"_s, u"Killer"_s, {u"A"_s, u"B"_s, u"C"_s, u"D"_s});
    dort.oyuncular[1].can = 0;
    dort.oyuncular[3].can = 0;
    EXPECT_EQ(dort.kisaSkor(), u"2 / 4 oyuncu kaldı"_s);

    BilardoMac uc = yeniMac(u"Karambol"_s, u"1 Bant"_s, {u"A"_s, u"B"_s, u"C"_s});
    uc.oyuncular[0].skor = 5;
    uc.oyuncular[1].skor = 7;
    uc.oyuncular[2].skor = 7;
    EXPECT_EQ(uc.kisaSkor(), u"A 5 · B 7 · C 7"_s);
    uc.elleBitir();
    EXPECT_EQ(uc.kazanan, 1);
    EXPECT_EQ(uc.kaybeden, 0);

    BilardoMac secilen = yeniMac(u"Karambol"_s, u"1 Bant"_s, {u"A"_s, u"B"_s, u"C"_s});
    secilen.oyuncular[0].skor = 2;
    secilen.oyuncular[2].skor = 2;
    secilen.elleBitir(1);                     // loser: lowest score, first on a tie
    EXPECT_EQ(secilen.kazanan, 1);
    EXPECT_EQ(secilen.kaybeden, 0);
}

TEST(BilardoMac, RematchAndItsUndo)
{
    BilardoMac m = yeniMac(u"Karambol"_s, u"3 Bant"_s);
    m.ucret = BilardoUcret::kaybedenOder;
    m.sayi(29);
    m.iska();
    m.sayi(30);
    ASSERT_TRUE(m.bitti);
    m.hesapYazildi = true;
    EXPECT_EQ(m.toJson().count("macNo"), 0u);

    m.rovans();
    EXPECT_EQ(m.macNo, 2);
    EXPECT_FALSE(m.bitti);
    EXPECT_FALSE(m.kazanan || m.kaybeden || m.hesapYazildi);
    EXPECT_EQ(m.sira, 0);
    for (int i = 0; i < 2; ++i) {
        const auto& p = m.oyuncular[i];
        EXPECT_EQ(p.skor + p.framePuani + p.seri + p.enIyiSeri + p.can, 0);
        EXPECT_EQ(p.istaka, i == 0 ? 1 : 0);
    }
    EXPECT_EQ(m.toJson().at("macNo").as_int64(), 2);

    m.geriAl();
    EXPECT_TRUE(m.bitti);
    EXPECT_EQ(m.kazanan, 1);
    EXPECT_EQ(m.kaybeden, 0);
    EXPECT_EQ(m.oyuncular[1].skor, 30);
    EXPECT_EQ(m.oyuncular[0].enIyiSeri, 29);
    EXPECT_EQ(m.macNo, 2);                    // the match number stays raised
    EXPECT_FALSE(m.hesapYazildi);
    EXPECT_EQ(m.ucret, BilardoUcret::kaybedenOder);

    // Lives come back with a rematch of a multi-player game.
    BilardoMac c = yeniMac(u"Pool"_s, u"Kelly"_s, {u"A"_s, u"B"_s, u"C"_s}, 5);
    c.canKaybetti(0);
    c.rovans();
    for (const auto& p : c.oyuncular)
        EXPECT_EQ(p.can, 5);
}

TEST(BilardoMac, UndoStackKeepsTheLastHundredSteps)
{
    BilardoMac m = yeniMac(u"Karambol"_s, u"Serbest"_s, {u"A"_s, u"B"_s}, 1000);
    for (int i = 0; i < 101; ++i)
        m.sayi();
    EXPECT_EQ(m.oyuncular[0].skor, 101);
    int geriAlinan = 0;
    while (m.geriAlinabilir()) {
        m.geriAl();
        ++geriAlinan;
    }
    EXPECT_EQ(geriAlinan, 100);
    EXPECT_EQ(m.oyuncular[0].skor, 1);
    m.geriAl();                               // nothing left: ignored
    EXPECT_EQ(m.oyuncular[0].skor, 1);

    m.sayi();
    const auto okunan = BilardoMac::fromJson(m.toJson());
    ASSERT_TRUE(okunan);
    EXPECT_FALSE(okunan->geriAlinabilir());
    // A copy of the match carries its own history.
    BilardoMac kopya = m;
    kopya.geriAl();
    EXPECT_EQ(kopya.oyuncular[0].skor, 1);
    EXPECT_EQ(m.oyuncular[0].skor, 2);
    EXPECT_TRUE(m.geriAlinabilir());
}

TEST(BilardoMac, InvalidPlayerIndexesAreIgnored)
{
    BilardoMac m = yeniMac(u"Pool"_s, u"Cutthroat"_s, {u"A"_s, u"B"_s});
    const std::string once = bilardoMetni(m);
    for (int i : {-1, 2, 1000}) {
        m.frameKazandi(i);
        m.canKaybetti(i);
        m.elleBitir(i);
    }
    EXPECT_EQ(bilardoMetni(m), once);
    EXPECT_FALSE(m.geriAlinabilir());

    // A cue index set out of range is clamped to the list.
    m.sira = 9;
    EXPECT_EQ(m.siradaki().ad, u"B"_s);
    m.sayi(2);
    EXPECT_EQ(m.oyuncular[1].seri, 2);
    m.iska();
    EXPECT_EQ(m.sira, 0);
    m.sira = -4;
    EXPECT_EQ(m.siradaki().ad, u"A"_s);
}

TEST(BilardoMac, JsonForm)
{
    BilardoMac m = yeniMac(u"Snooker"_s, u"Snooker"_s, {u"Ayşe"_s, u"Can"_s}, 2);
    m.oyuncular[0].musteriId = u"m_1"_s;
    m.oyuncular[1].wuzId = u"w9"_s;
    m.ucret = BilardoUcret::kisiBasi;
    m.sayi(5);
    m.frameKazandi(0);
    m.frameKazandi(0);
    EXPECT_EQ(bilardoMetni(m),
              R"({"oyun":{"ad":"Snooker","mod":"topPuani","hedef":3},"hedef":2,"ucret":"kisiBasi",)"
              R"("oyuncular":[{"ad":"Ayşe","musteriId":"m_1","skor":2,"framePuani":0,"seri":0,"enIyiSeri":5,"istaka":1,"can":0},)"
              R"({"ad":"Can","wuzId":"w9","skor":0,"framePuani":0,"seri":0,"enIyiSeri":0,"istaka":0,"can":0}],)"
              R"("sira":1,"bitti":true,"kazanan":0,"kaybeden":1,"hesapYazildi":false})");
    const auto geri = BilardoMac::fromJson(m.toJson());
    ASSERT_TRUE(geri);
    EXPECT_EQ(bilardoMetni(*geri), bilardoMetni(m));
    EXPECT_EQ(geri->oyun.toplar.size(), 8);   // buttons come back from the preset

    const auto frameModu = BilardoMac::fromJson(bilardoNesnesi(
        R"({"oyun":{"ad":"Snooker","mod":"frame","hedef":4},"oyuncular":[{"ad":"A"}]})"));
    ASSERT_TRUE(frameModu);
    EXPECT_TRUE(frameModu->oyun.toplar.isEmpty());
    EXPECT_EQ(frameModu->oyun.hedef, 4);
    EXPECT_EQ(frameModu->hedef, 4);           // the game's target is the default

    // Stored lives and visits win over what a new match would set.
    const auto canlar = BilardoMac::fromJson(bilardoNesnesi(
        R"({"oyun":{"ad":"Golf","mod":"cokOyunculu"},"hedef":3,"macNo":"4",)"
        R"("oyuncular":[{"ad":"A","can":1,"istaka":4},7,{"ad":"B","can":0,"istaka":2,"musteriId":5}],)"
        R"("sira":"1","kazanan":"0","kaybeden":1.0,"bitti":"true"})"));
    ASSERT_TRUE(canlar);
    ASSERT_EQ(canlar->oyuncular.size(), 2);
    EXPECT_EQ(canlar->oyuncular[0].can, 1);
    EXPECT_EQ(canlar->oyuncular[0].istaka, 4);
    EXPECT_EQ(canlar->oyuncular[1].can, 0);
    EXPECT_TRUE(canlar->oyuncular[1].musteriId.isEmpty());
    EXPECT_EQ(canlar->macNo, 4);
    EXPECT_EQ(canlar->sira, 1);
    EXPECT_EQ(canlar->kazanan, 0);
    EXPECT_EQ(canlar->kaybeden, 1);
    EXPECT_FALSE(canlar->bitti);
    EXPECT_EQ(canlar->ucret, BilardoUcret::masaBasi);
    EXPECT_EQ(canlar->oyun.hedef, 3);

    const auto bosOyun = BilardoMac::fromJson(bilardoNesnesi(R"({"oyuncular":[{}]})"));
    ASSERT_TRUE(bosOyun);
    EXPECT_EQ(bosOyun->oyun, (BilardoOyunu{QString(), SkorModu::frame, 5, {}}));
    EXPECT_EQ(bosOyun->hedef, 5);
}

TEST(BilardoMac, DamagedDocumentsReadSafely)
{
    // Without players there is nothing to score.
    for (const char* s : {R"({})", R"({"oyun":{"ad":"8 Top","mod":"frame"},"oyuncular":[]})",
                          R"({"oyuncular":[1,"x",null]})", R"({"oyuncular":{"ad":"A"}})"})
        EXPECT_FALSE(BilardoMac::fromJson(bilardoNesnesi(s)).has_value()) << s;

    // Indexes that name no player are dropped; a cue index past an end is
    // the player at that end, an unreadable one the first.
    const struct { const char* s; int sira; std::optional<int> kazanan; std::optional<int> kaybeden; } durumlar[] = {
        {R"({"oyuncular":[{},{}],"sira":2,"kazanan":2,"kaybeden":-1,"bitti":true})", 1, {}, {}},
        {R"({"oyuncular":[{},{}],"sira":-1,"kazanan":"x","kaybeden":"1"})", 0, {}, 1},
        {R"({"oyuncular":[{},{},{}],"sira":2.9,"kazanan":1e30,"kaybeden":"2"})", 2, {}, 2},
        {R"({"oyuncular":[{"ad":"A"},{"ad":"B"},{"ad":"C"}],"sira":7})", 2, {}, {}},
        {R"({"oyuncular":[{},{},{}],"sira":"üç"})", 0, {}, {}},
    };
    for (const auto& d : durumlar) {
        const auto m = BilardoMac::fromJson(bilardoNesnesi(d.s));
        ASSERT_TRUE(m) << d.s;
        EXPECT_EQ(m->sira, d.sira) << d.s;
        EXPECT_EQ(&m->siradaki(), &m->oyuncular[d.sira]) << d.s;
        EXPECT_EQ(m->kazanan, d.kazanan) << d.s;
        EXPECT_EQ(m->kaybeden, d.kaybeden) << d.s;
    }

    // Scores far beyond an int are held at its edge, never wrapped.
    auto m = BilardoMac::fromJson(bilardoNesnesi(
        R"({"oyun":{"ad":"Serbest","mod":"hedefSayi"},"hedef":99999999999,"oyuncular":[{"skor":99999999999}]})"));
    ASSERT_TRUE(m);
    m->sayi(1000);
    EXPECT_EQ(m->oyuncular[0].skor, std::numeric_limits<int>::max());
    EXPECT_TRUE(m->bitti);
}
