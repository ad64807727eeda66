// The visits index of the customers screen gives each customer exactly the
// closed bills that reading the whole store gives, in the same order, and
// keeps up with bills closed later.

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/musteriler/ziyaret_dizini.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

namespace {

json::Object hesap(int n, const Tarih& kapanis, const char* musteri, std::initializer_list<const char*> odeyenler)
{
    json::Object h;
    h["id"] = json::str(u"h%1"_s.arg(n));
    h["closedAt"] = json::str(kapanis.iso());
    if (musteri)
        h["musteriId"] = musteri;
    json::Array odemeler;
    for (const char* o : odeyenler) {
        json::Object p;
        p["method"] = "veresiye";
        if (o)
            p["musteriId"] = o;
        odemeler.push_back(p);
    }
    h["payments"] = odemeler;
    return h;
}

QStringList idler(const QList<json::Object>& l)
{
    QStringList s;
    for (const json::Object& o : l)
        s << json::jStr(json::Okuyucu(o)["id"]);
    return s;
}

} // namespace

TEST(ZiyaretDizini, GivesWhatTheFullReadGives)
{
    saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
    auto d = DareStore::bos();
    const Tarih t = saat::simdi();
    // Own customer, a payer, both, the same twice, none, a number for an id,
    // and two bills closed at the same moment.
    d->hesaplar.ekle(hesap(1, t.addDays(-3), "m1", {}));
    d->hesaplar.ekle(hesap(2, t.addDays(-2), nullptr, {"m1", "m2"}));
    d->hesaplar.ekle(hesap(3, t.addDays(-5), "m2", {"m2", "m1"}));
    d->hesaplar.ekle(hesap(4, t.addDays(-1), nullptr, {nullptr}));
    json::Object sayi = hesap(5, t.addDays(-1), nullptr, {});
    sayi["musteriId"] = 7;
    d->hesaplar.ekle(sayi);
    d->hesaplar.ekle(hesap(6, t.addDays(-4), "m1", {}));
    d->hesaplar.ekle(hesap(7, t.addDays(-4), "m1", {}));

    ZiyaretDizini dizin(*d);
    const QStringList musteriler{u"m1"_s, u"m2"_s, u"7"_s, u"m9"_s, QString()};
    auto karsilastir = [&] {
        for (const QString& m : musteriler)
            EXPECT_EQ(idler(dizin.hesaplar(m)), idler(mi::musteriHesaplari(*d, m))) << m.toStdString();
    };
    karsilastir();
    EXPECT_EQ(dizin.hesaplar(u"m1"_s).size(), 5);

    // A bill closed later, and a list put back shorter.
    d->hesaplar.ekle(hesap(8, t, nullptr, {"m2"}));
    karsilastir();
    d->hesaplar.ata({hesap(9, t, "m2", {})});
    karsilastir();
    EXPECT_TRUE(dizin.hazir());
    saat::serbest();
}
