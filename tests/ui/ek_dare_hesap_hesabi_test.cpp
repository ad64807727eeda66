// The arithmetic of the secondary register's bill screen on hand-made bill
// views: the amount of the next payment, the pay button and the short
// payment's taken amount.

#include "features/ek_dare/ek_dare_hesap_hesabi.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace ek_dare;

namespace {

json::Object gorunum(std::string_view metin)
{
    return json::coz(metin)->get_object();
}

// Three teas of 1000 kuruş in all, three toasts of 3000 and a game line
// already paid by a by-lines payment; the main register rounded the rest up.
const json::Object hesap = gorunum(R"({
    "hesapNo":"h1","kalan":4100,"toplam":9100,"odenen":5000,
    "gruplar":[
      {"tur":"oyun","anahtar":"l1","odemeNo":1,"ids":["l1"],"tutar":5000},
      {"tur":"urun","anahtar":"cay","odemeNo":0,"ids":["c1","c2","c3"],"tutar":1000},
      {"tur":"urun","anahtar":"tost","odemeNo":0,"ids":["t1","t2","t3"],"tutar":"3000"}],
    "kisiPaylari":{"2":2050,"3":1367},
    "yontemler":[{"id":"nakit","ad":"Nakit"},{"id":"kart","ad":"Kart"},{"id":"veresiye","ad":"Veresiye"}]})");

TEST(EkDareHesapHesabi, AmountOfTheNextPaymentByMode)
{
    const QString cay = u"urun#cay#0"_s;
    const QString tost = u"urun#tost#0"_s;
    struct Satir
    {
        const char* ad;
        Mod mod;
        KalemSecimi secim;
        qint64 kisi;
        QString alan;
        qint64 beklenen;
    };
    const QList<Satir> satirlar{
        {"whole remainder", Mod::tamami, {}, 2, {}, 4100},
        {"share of two", Mod::kisiye, {}, 2, {}, 2050},
        {"share of three", Mod::kisiye, {}, 3, {}, 1367},
        {"no share for four", Mod::kisiye, {}, 4, {}, 0},
        {"nothing chosen", Mod::kalem, {}, 2, {}, 0},
        {"one toast of three", Mod::kalem, {{tost, 1}}, 2, {}, 1000},
        {"one tea of three", Mod::kalem, {{cay, 1}}, 2, {}, 333},
        {"two teas and a toast", Mod::kalem, {{cay, 2}, {tost, 1}}, 2, {}, 666 + 1000},
        {"every unpaid line is the remainder", Mod::kalem, {{cay, 3}, {tost, 3}}, 2, {}, 4100},
        {"a count above the group is all of it", Mod::kalem, {{cay, 9}, {tost, 3}}, 2, {}, 4100},
        {"the paid group cannot be chosen", Mod::kalem, {{u"oyun#l1#1"_s, 1}}, 2, {}, 0},
        {"a key no longer in the view", Mod::kalem, {{u"urun#cay#2"_s, 3}}, 2, {}, 0},
        {"typed Turkish", Mod::tutar, {}, 2, u"12,5"_s, 1250},
        {"typed with thousands", Mod::tutar, {}, 2, u"1.500"_s, 150000},
        {"typed nothing", Mod::tutar, {}, 2, QString(), 0},
        {"typed nonsense", Mod::tutar, {}, 2, u"1,2,3"_s, 0},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        OdemeDurumu o;
        o.mod = s.mod;
        o.secim = s.secim;
        o.kisi = s.kisi;
        o.tutarAlani = s.alan;
        EXPECT_EQ(odemeTutari(hesap, o), s.beklenen);
    }
    OdemeDurumu o;
    o.secim = {{cay, 2}, {tost, 1}, {u"oyun#l1#1"_s, 1}};
    EXPECT_EQ(seciliKalemler(hesap, o.secim), (QStringList{u"c1"_s, u"c2"_s, u"t1"_s}));
}

TEST(EkDareHesapHesabi, ChosenLinesNeverExceedTheRemainder)
{
    // A discount left less to pay than the lines add up to.
    const json::Object indirimli = gorunum(R"({"kalan":1500,"gruplar":[
        {"tur":"urun","anahtar":"a","odemeNo":0,"ids":["a1","a2"],"tutar":2000},
        {"tur":"diger","anahtar":"i","odemeNo":0,"ids":["i1"],"tutar":-500}]})");
    OdemeDurumu o;
    o.mod = Mod::kalem;
    o.secim = {{u"urun#a#0"_s, 2}};
    EXPECT_EQ(odemeTutari(indirimli, o), 1500);
}

TEST(EkDareHesapHesabi, AmountsAreWrittenAsTheFieldReadsThem)
{
    for (const auto& [kurus, metin] : QList<QPair<qint64, QString>>{
             {1250, u"12,50"_s}, {5000, u"50"_s}, {5, u"0,05"_s}, {123456789, u"1234567,89"_s}}) {
        SCOPED_TRACE(kurus);
        EXPECT_EQ(tutarYazimi(kurus), metin);
        OdemeDurumu o;
        o.mod = Mod::tutar;
        o.tutarAlani = metin;
        EXPECT_EQ(odemeTutari(gorunum(R"({"kalan":999999999})"), o), kurus);
    }
}

TEST(EkDareHesapHesabi, PayButtonSaysWhatItDoesOrWhatIsMissing)
{
    const json::Object musterili = [] {
        json::Object h = hesap;
        h["musteri"] = json::Object{{"id", "m1"}, {"ad", "Ayşe"}};
        return h;
    }();
    json::Object odenmis = hesap;
    odenmis["kalan"] = 0;
    odenmis["tamam"] = true;
    struct Satir
    {
        const char* ad;
        const json::Object* h;
        Mod mod;
        QString yontem;
        QString alan;
        bool mesgul;
        bool etkin;
        QString etiket;
    };
    const QList<Satir> satirlar{
        {"cash", &hesap, Mod::tamami, u"nakit"_s, {}, false, true, u"Ödemeyi al · 41 TL · Nakit"_s},
        {"card", &hesap, Mod::tamami, u"kart"_s, {}, false, true, u"Ödemeyi al · 41 TL · Kart"_s},
        {"busy keeps the label", &hesap, Mod::tamami, u"kart"_s, {}, true, false, u"Ödemeyi al · 41 TL · Kart"_s},
        {"credit names the customer", &musterili, Mod::tutar, u"veresiye"_s, u"20"_s, false, true,
         u"Veresiye yaz · 20 TL · Ayşe"_s},
        {"credit without a customer", &hesap, Mod::tamami, u"veresiye"_s, {}, false, false, u"Önce müşteri seç"_s},
        {"paid", &odenmis, Mod::tamami, u"veresiye"_s, {}, false, false, u"Hesabın tamamı ödendi"_s},
        {"amount above the remainder", &hesap, Mod::tutar, u"nakit"_s, u"41,01"_s, false, false,
         u"Tutar kalandan fazla"_s},
        {"amount at the remainder", &hesap, Mod::tutar, u"nakit"_s, u"41"_s, false, true,
         u"Ödemeyi al · 41 TL · Nakit"_s},
        {"no amount", &hesap, Mod::tutar, u"nakit"_s, {}, false, false, u"Önce tutarı yaz"_s},
        {"no lines", &hesap, Mod::kalem, u"nakit"_s, {}, false, false, u"Önce kalem seç"_s},
        {"no share", &hesap, Mod::kisiye, u"nakit"_s, {}, false, false, u"Önce kalem seç"_s},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        OdemeDurumu o;
        o.mod = s.mod;
        o.yontem = s.yontem;
        o.tutarAlani = s.alan;
        if (s.mod == Mod::kisiye)
            o.kisi = 7;
        const OdemeDugmesi d = odemeDugmesi(*s.h, o, s.mesgul);
        EXPECT_EQ(d.etkin, s.etkin);
        EXPECT_EQ(d.etiket, s.etiket);
    }
    EXPECT_EQ(gecerliYontem(hesap, u"bakiye"_s), u"nakit"_s);
    EXPECT_EQ(gecerliYontem(hesap, u"kart"_s), u"kart"_s);
}

TEST(EkDareHesapHesabi, ShortPaymentTakesLessThanTheRemainderReadAsMoney)
{
    struct Satir
    {
        const char* yazilan;
        qint64 kalan;
        std::optional<qint64> alinan;
    };
    const QList<Satir> satirlar{
        {"100", 10000, {}},       {"99,99", 10000, 9999}, {"0", 10000, 0},  {"", 10000, {}},
        {"-", 10000, {}},         {"-5", 10000, {}},      {"abc", 10000, {}},
        // Thousands are thousands, not decimals.
        {"1.500", 200000, 150000}, {"1.500", 150000, {}}, {"1.500,50", 200000, 150050},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.yazilan);
        EXPECT_EQ(eksikAlinan(QString::fromUtf8(s.yazilan), s.kalan), s.alinan);
    }
}

} // namespace
