#include "core/vog_imza.h"

#include "ortak/vog_anahtari.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const Tarih simdi = Tarih::yerel(2026, 5, 1, 12, 0);
const QString imzaKasasi = u"kasa1"_s;

QString zamanYazi(const Tarih& t)
{
    return uR"({"$zaman":")"_s + t.toUtc().iso() + uR"("})"_s;
}

// A body as the phone writes it, with the fields in the phone's order.
QString govde(const QString& id, const QString& cihaz, const QString& dare, const QString& zaman)
{
    return uR"({"id":")"_s + id + uR"(","cihaz":")"_s + cihaz + uR"(","dare":")"_s + dare + uR"(","zaman":)"_s
           + zaman + uR"(,"tur":"masaSirasi","veri":{"ids":["a"]}})"_s;
}

struct Belge
{
    QString id = u"k1"_s;
    QString cihaz = u"tel1"_s;
    QString govde;
    std::optional<QString> imza;
};

json::Object alanlar(const Belge& b)
{
    json::Object o;
    o["durum"] = "yeni";
    o["dare"] = json::str(imzaKasasi);
    o["vogCihaz"] = json::str(b.cihaz);
    o["govde"] = json::str(b.govde);
    if (b.imza)
        o["imza"] = json::str(*b.imza);
    return o;
}

TEST(VogImza, KararTablosu)
{
    const VogAnahtari tel;
    const VogAnahtari baska;
    const QString dogru = govde(u"k1"_s, u"tel1"_s, imzaKasasi, zamanYazi(simdi.addSecs(-30)));
    const auto imzali = [&](const QString& g) { return Belge{u"k1"_s, u"tel1"_s, g, tel.imzala(g)}; };

    struct Durum
    {
        const char* ad;
        std::function<Belge()> belge;
        std::optional<QString> anahtar;
        QString beklenen; // empty: accepted
        bool uygulandi = false;
    };
    const QString anahtar = tel.acik();
    const std::vector<Durum> durumlar{
        {"imzalı ve geçerli", [&] { return imzali(dogru); }, anahtar, {}},
        {"imzasız", [&] { return Belge{u"k1"_s, u"tel1"_s, dogru, std::nullopt}; }, anahtar, VogImza::imzasiz},
        {"cihazı boş", [&] { return Belge{u"k1"_s, u""_s, dogru, tel.imzala(dogru)}; }, anahtar, VogImza::imzasiz},
        {"tanınmayan telefon", [&] { return imzali(dogru); }, std::nullopt, VogImza::taninmiyor},
        {"bir harfi değişmiş",
         [&] {
             Belge b = imzali(dogru);
             b.govde.replace(u"\"a\""_s, u"\"b\""_s);
             return b;
         },
         anahtar, VogImza::imzaGecersiz},
        {"boşlukla yeniden yazılmış",
         [&] {
             Belge b = imzali(dogru);
             b.govde.replace(u","_s, u", "_s);
             return b;
         },
         anahtar, VogImza::imzaGecersiz},
        {"başka telefonun imzası", [&] { return Belge{u"k1"_s, u"tel1"_s, dogru, baska.imzala(dogru)}; }, anahtar,
         VogImza::imzaGecersiz},
        {"imza base64 değil", [&] { return Belge{u"k1"_s, u"tel1"_s, dogru, u"!!"_s}; }, anahtar,
         VogImza::imzaGecersiz},
        {"imza kısaltılmış",
         [&] {
             Belge b = imzali(dogru);
             b.imza = QString::fromLatin1(VogImza::base64Coz(*b.imza)->left(63).toBase64());
             return b;
         },
         anahtar, VogImza::imzaGecersiz},
        {"anahtar 31 bayt", [&] { return imzali(dogru); },
         QString::fromLatin1(VogImza::base64Coz(anahtar)->left(31).toBase64()), VogImza::imzaGecersiz},
        {"anahtar satır sonlu", [&] { return imzali(dogru); }, anahtar + u"\n"_s, VogImza::imzaGecersiz},
        {"gövde JSON değil", [&] { return imzali(u"{\"id\":"_s); }, anahtar, VogImza::okunamadi},
        {"başka belgeye kopyalanmış",
         [&] {
             Belge b = imzali(dogru);
             b.id = u"k2"_s;
             return b;
         },
         anahtar, VogImza::kimlikUyusmuyor},
        {"gövdenin cihazı başka",
         [&] { return imzali(govde(u"k1"_s, u"tel2"_s, imzaKasasi, zamanYazi(simdi))); }, anahtar,
         VogImza::kimlikUyusmuyor},
        {"gövde başka kasanın",
         [&] { return imzali(govde(u"k1"_s, u"tel1"_s, u"kasa2"_s, zamanYazi(simdi))); }, anahtar,
         VogImza::baskaKasa},
        {"61 dk ileri", [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, zamanYazi(simdi.addSecs(61 * 60)))); },
         anahtar, VogImza::zamanGecersiz},
        {"59 dk ileri", [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, zamanYazi(simdi.addSecs(59 * 60)))); },
         anahtar, {}},
        {"7 gün 1 sn önce",
         [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, zamanYazi(simdi.addSecs(-604'801)))); }, anahtar,
         VogImza::zamanGecersiz},
        {"tam 7 gün önce",
         [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, zamanYazi(simdi.addSecs(-604'800)))); }, anahtar, {}},
        {"düz ISO zaman",
         [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, u"\""_s + simdi.iso() + u"\""_s)); }, anahtar,
         VogImza::zamanGecersiz},
        {"okunmayan zaman", [&] { return imzali(govde(u"k1"_s, u"tel1"_s, imzaKasasi, uR"({"$zaman":"dün"})"_s)); },
         anahtar, VogImza::zamanGecersiz},
        {"zamansız", [&] { return imzali(uR"({"id":"k1","cihaz":"tel1","dare":"kasa1"})"_s); }, anahtar,
         VogImza::zamanGecersiz},
        {"tekrar", [&] { return imzali(dogru); }, anahtar, VogImza::zatenUygulandi, true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Belge b = d.belge();
        QStringList sorulan;
        const auto uygulandiMi = [&](const QString& id) {
            sorulan << id;
            return d.uygulandi;
        };
        const VogImza::Karar k = VogImza::komutDogrula(d.anahtar, alanlar(b), b.id, imzaKasasi, uygulandiMi, simdi);
        EXPECT_EQ(k.ret, d.beklenen);
        EXPECT_EQ(k.kabul(), d.beklenen.isEmpty());
        if (k.kabul()) {
            EXPECT_EQ(json::jStr(json::Okuyucu(*k.govde)["tur"]), u"masaSirasi"_s);
            EXPECT_EQ(sorulan, QStringList{b.id});
        }
    }
}

TEST(VogImza, GovdeZamanlariGeriGelir)
{
    const json::Object g = VogImza::govdeOku(
        uR"({"zaman":{"$zaman":"2026-05-01T09:00:00.000Z"},"veri":{"liste":[{"$zaman":"2026-05-02T10:30:00Z"},3],
        "iki":{"$zaman":"2026-05-01T09:00:00Z","x":1},"bozuk":{"$zaman":"yarın"},"sayi":{"$zaman":5}}})"_s);
    const json::Okuyucu o(g);
    // Istanbul is three hours ahead of UTC.
    EXPECT_EQ(json::jTarihN(o["zaman"]), Tarih::yerel(2026, 5, 1, 12, 0));
    EXPECT_FALSE(json::jStr(o["zaman"]).endsWith(u'Z'));
    const json::Okuyucu veri(o["veri"]);
    EXPECT_EQ(json::jTarihN(json::jList(veri["liste"]).at(0)), Tarih::yerel(2026, 5, 2, 13, 30));
    EXPECT_EQ(json::jInt(json::jList(veri["liste"]).at(1)), 3);
    // Only an object with nothing but a text "$zaman" is a time.
    EXPECT_TRUE(veri["iki"].is_object());
    EXPECT_EQ(json::jStr(veri["bozuk"]), u"yarın"_s);
    EXPECT_TRUE(veri["sayi"].is_object());
}

TEST(VogImza, GovdeOkunmazsaHataVerir)
{
    EXPECT_THROW(VogImza::govdeOku(u"{"_s), std::runtime_error);
    EXPECT_THROW(VogImza::govdeOku(QString()), std::runtime_error);
    EXPECT_TRUE(VogImza::govdeOku(u"[1,2]"_s).empty());
    EXPECT_TRUE(VogImza::govdeOku(u"\"metin\""_s).empty());
}

TEST(VogImza, Base64YalnizKatiBicim)
{
    const QByteArray ham("\x01\x02\x03\xff", 4);
    EXPECT_EQ(VogImza::base64Coz(QString::fromLatin1(ham.toBase64())), ham);
    for (const QString& bozuk : {u"AQID/w"_s, u"AQID/w=="_s.replace(u'/', u'_'), u"AQ ID/w=="_s, u"AQID/w==="_s,
                                 u"AQ=D/w=="_s, u"AQID/x=="_s, u"AQID/w==\n"_s, u"AQIDｗ=="_s})
        EXPECT_FALSE(VogImza::base64Coz(bozuk)) << bozuk.toStdString();
}

} // namespace
