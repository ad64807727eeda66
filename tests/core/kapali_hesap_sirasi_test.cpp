// Lists of closed bills newest first: the wrong-method warning's cash
// payments, a customer's visits and the bills of a station whose payment
// can be corrected. Bills are held as texts; a list of them is ordered on
// the closing times kept beside the texts and each bill is read once, so
// the list holds no more than its bills read once each.

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "ortak/bellek_olcumu.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;
namespace mi = MusteriIslemleri;

namespace kapali_hesap_sirasi {

const Tarih bas = Tarih::yerel(2025, 3, 1, 10, 0);

// What the generated bills hold, to work out the expected lists apart
// from the code.
struct Taslak
{
    QString id;
    Tarih kapanis;
    QString masaId;
    bool musteri;
    // (method, amount) in the bill's order.
    std::vector<std::pair<std::string, qint64>> odemeler;
};

// Bill `i` of `n`: three bills share each closing time, and the times run
// out of list order, as a clock put right leaves them; most bills on PS 1,
// most of them for customer m1 (on the bill or only on a payment); cash
// payments of 0 and amounts written as text among them.
Taslak taslak(int i, int n)
{
    Taslak t;
    t.id = u"A-"_s + QString::number(i);
    t.kapanis = bas.addSecs(qint64((i * 37) % std::max(1, n / 3)) * 60);
    t.masaId = i % 5 == 4 ? u"ps2"_s : u"ps1"_s;
    t.musteri = i % 7 != 6;
    if (i % 11 == 10)
        t.odemeler = {{"kart", 77500}};
    else
        t.odemeler = {{"nakit", 0}, {"nakit", 1500 + i}, {"kart", 500}, {"nakit", 20000 + i}};
    return t;
}

json::Object hesap(const Taslak& t, int i)
{
    json::Array satirlar;
    for (int s = 0; s < 5; ++s)
        satirlar.push_back(json::Object{{"id", "kola-17463564600000" + std::to_string(i * 10 + s)},
                                        {"kind", "urun"},
                                        {"title", "Kola 33 cl"},
                                        {"amount", 4500 + s},
                                        {"grup", "kola"},
                                        {"paymentNo", nullptr}});
    json::Array odemeler;
    int no = 0;
    for (const auto& [yontem, tutar] : t.odemeler) {
        json::Object p{{"no", ++no}, {"mode", "tutar"}, {"method", yontem}, {"lineIds", json::Array()}};
        if (i % 10 == 3)
            p["amount"] = std::to_string(tutar);
        else
            p["amount"] = tutar;
        if (t.musteri && i % 2 == 1 && no == 1)
            p["musteriId"] = "m1";
        odemeler.push_back(std::move(p));
    }
    json::Object o{{"id", json::str(t.id)},
                   {"title", t.masaId == u"ps1"_s ? "PS 1" : "PS 2"},
                   {"closedAt", json::tarihYaz(t.kapanis)},
                   {"cashier", "Kerem"},
                   {"total", 77500},
                   {"freeTotal", 0},
                   {"lines", std::move(satirlar)},
                   {"payments", std::move(odemeler)},
                   {"masaId", json::str(t.masaId)},
                   {"masa", t.masaId == u"ps1"_s ? "PS 1" : "PS 2"},
                   {"oda", "Ana salon"},
                   {"oynananDk", 75}};
    if (t.musteri && i % 2 == 0)
        o["musteriId"] = "m1";
    return o;
}

struct Store
{
    std::unique_ptr<DareStore> d = DareStore::bos();
    std::vector<Taslak> taslaklar;
    std::size_t metin = 0;

    explicit Store(int n)
    {
        for (int i = 0; i < n; ++i) {
            taslaklar.push_back(taslak(i, n));
            d->hesaplar.ekle(hesap(taslaklar.back(), i));
            metin += d->hesaplar.back().metin().size();
        }
    }

    // The indices of the bills `alinir` takes, newest first; bills closed
    // at the same time in list order, or the other way with `tersEsit`.
    std::vector<int> sirali(const std::function<bool(const Taslak&)>& alinir, bool tersEsit = false) const
    {
        std::vector<int> l;
        for (int i = 0; i < int(taslaklar.size()); ++i)
            if (alinir(taslaklar[std::size_t(i)]))
                l.push_back(i);
        std::stable_sort(l.begin(), l.end(), [&](int a, int b) {
            const Tarih& ta = taslaklar[std::size_t(a)].kapanis;
            const Tarih& tb = taslaklar[std::size_t(b)].kapanis;
            return tb.isBefore(ta) || (tersEsit && ta == tb && a > b);
        });
        return l;
    }

    QStringList idler(const std::vector<int>& l) const
    {
        QStringList s;
        for (int i : l)
            s << taslaklar[std::size_t(i)].id;
        return s;
    }
};

bool duzeltilebilir(const Taslak& t)
{
    return t.masaId == u"ps1"_s;
}

QString hesapId(const json::Object& k)
{
    return json::jStr(json::Okuyucu(k)["id"]);
}

std::size_t yiginda()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

} // namespace kapali_hesap_sirasi

using namespace kapali_hesap_sirasi;

TEST(KapaliHesapSirasi, NewestFirstAsTheBillsAreKept)
{
    const Store s(600);
    saat::sabitle(bas.addDays(2));
    const Store& c = s;

    QStringList ziyaret;
    for (const json::Object& k : mi::musteriHesaplari(*s.d, u"m1"_s))
        ziyaret << hesapId(k);
    EXPECT_EQ(ziyaret, c.idler(c.sirali([](const Taslak& t) { return t.musteri; }, true)));

    for (const int adet : {0, 5, 1000}) {
        QStringList duzeltilecek;
        for (const json::Object& k : D::odemesiDuzeltilebilirHesaplar(*s.d, u"ps1"_s, adet))
            duzeltilecek << hesapId(k);
        EXPECT_EQ(duzeltilecek, c.idler(c.sirali(duzeltilebilir)).mid(0, adet)) << adet;
    }

    // Every cash payment above 0 with its bill, newest bill first: the
    // newest ones listed, the rest counted.
    QStringList beklenen;
    for (int i : c.sirali([](const Taslak&) { return true; })) {
        const Taslak& t = c.taslaklar[std::size_t(i)];
        for (std::size_t no = 1; no <= t.odemeler.size(); ++no)
            if (const auto& [yontem, tutar] = t.odemeler[no - 1]; yontem == "nakit" && tutar > 0)
                beklenen << t.id + u" "_s + t.kapanis.iso() + u" "_s + (t.masaId == u"ps1"_s ? u"PS 1"_s : u"PS 2"_s)
                                + u" Kerem "_s + QString::number(no) + u" "_s + QString::number(tutar);
    }
    for (const qsizetype enCok : {qsizetype(0), qsizetype(50), qsizetype(100000)}) {
        const D::DonemNakitOdemeleri o = D::donemNakitOdemeleri(*s.d, enCok);
        QStringList nakit;
        for (const D::DonemNakitOdemesi& p : o.enYeniler)
            nakit << p.hesapId + u" "_s + p.kapanis.iso() + u" "_s + p.masa + u" "_s + p.kasiyer + u" "_s
                         + QString::number(p.no) + u" "_s + QString::number(p.tutar);
        EXPECT_EQ(nakit, beklenen.mid(0, enCok)) << enCok;
        EXPECT_EQ(o.digerleri, beklenen.size() - nakit.size()) << enCok;
    }
    saat::serbest();
}

// Each list holds about what its bills take read once each: a tree moved
// into memory of another tree is a deep copy into that tree's block, kept
// as long as the block.
TEST(KapaliHesapSirasi, AListHoldsItsBillsReadOnce)
{
    if (const char* neden = bellek_olcumu::olculemez())
        GTEST_SKIP() << neden;
    constexpr int n = 3000;
    const Store s(n);
    saat::sabitle(bas.addDays(4));
    // The reader's own buffers, once.
    (void)s.d->hesaplar[0].nesne();

    struct Olcum
    {
        std::size_t tutulan = 0;
        // The bills the list names.
        std::set<QString> idler;
    };
    struct Durum
    {
        const char* ne;
        std::function<Olcum()> olc;
    };
    const auto olc = [](auto&& al, auto&& idler) {
        const std::size_t once = yiginda();
        const auto sonuc = al();
        const std::size_t sonra = yiginda();
        return Olcum{sonra > once ? sonra - once : 0, idler(sonuc)};
    };
    const auto hesapIdleri = [](const QList<json::Object>& l) {
        std::set<QString> s;
        for (const json::Object& k : l)
            s.insert(hesapId(k));
        return s;
    };
    const std::vector<Durum> durumlar{
        {"a customer's visits",
         [&] { return olc([&] { return mi::musteriHesaplari(*s.d, u"m1"_s); }, hesapIdleri); }},
        {"the bills of a station whose payment can be corrected",
         [&] { return olc([&] { return D::odemesiDuzeltilebilirHesaplar(*s.d, u"ps1"_s, n); }, hesapIdleri); }},
        {"the period's newest cash payments", [&] {
             return olc([&] { return D::donemNakitOdemeleri(*s.d, 50); },
                        [](const D::DonemNakitOdemeleri& o) {
                            std::set<QString> s;
                            for (const D::DonemNakitOdemesi& p : o.enYeniler)
                                s.insert(p.hesapId);
                            return s;
                        });
         }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const Olcum o = d.olc();
        // The same bills read once each and kept.
        std::vector<json::Object> okunan;
        okunan.reserve(o.idler.size());
        const std::size_t once = yiginda();
        for (const KapaliHesap& k : s.d->hesaplar)
            if (o.idler.contains(json::jStr(k.alan("id"))))
                okunan.push_back(k.nesne());
        const std::size_t sonra = yiginda();
        const std::size_t birKez = sonra > once ? sonra - once : 0;
        EXPECT_LT(double(o.tutulan), 1.5 * double(birKez) + double(256 << 10))
            << o.tutulan / 1024 << " kB held for " << o.idler.size() << " bills that take " << birKez / 1024
            << " kB read once (" << s.metin / 1024 << " kB of text in the store)";
    }
    saat::serbest();
}
