// Fuzz driver of the pool-tablet server's frame reader and request handler:
// the bytes are one text frame a tablet sent. The first byte chooses the
// connection: bit 0 paired (odd) or not, bit 1 the free table or the table
// with a running match. Stops on memory and undefined-behaviour faults, and
// when the answers or the store break the server's promises: every answer
// is a JSON object of a known kind, an unpaired connection is answered only
// on "merhaba", and every guest request it adds keeps its bounds.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/pool/qor_pool.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

Station masa(const char* id, const char* ad, const char* tur)
{
    Station s;
    s.id = QString::fromUtf8(id);
    s.name = QString::fromUtf8(ad);
    s.psType = QString::fromUtf8(tur);
    return s;
}

Product urun(const char* id, const char* ad, qint64 fiyat)
{
    Product p;
    p.id = QString::fromUtf8(id);
    p.name = QString::fromUtf8(ad);
    p.price = fiyat;
    p.stokTakibi = false;
    return p;
}

struct Ortam
{
    Ortam()
    {
        static int argc = 1;
        static char ad[] = "fuzz_pool";
        static char* argv[] = {ad, nullptr};
        app = new QCoreApplication(argc, argv);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        PricingSettings t;
        t.defaultHourlyRate = 6000;
        d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>{}, t), QList<Game>{},
                                        QList<Product>{urun("kola", "Kola", 4500), urun("tost", "Tost", 9500)},
                                        QList<Station>{masa("m1", "Masa 1", "Pool"), masa("s1", "Snooker 1", "Snooker")});
        ayar.paket = Paket::pool;
        ayar.moduller[Modul::qorPool] = true;
        d->ayarlar = &ayar;
        d->poolKodlari.insert(QStringLiteral("m1"), QStringLiteral("111111"));
        d->poolKodlari.insert(QStringLiteral("s1"), QStringLiteral("222222"));
        sunucu = new QorPool(*d, ayar);
    }
    // The match table gets a fresh session and match when it has none.
    void macHazirla()
    {
        const QString id = QStringLiteral("s1");
        if (!DareIslemleri::sessionOf(*d, id))
            (void)DareIslemleri::openSession(*d, *d->stationById(id), 2, std::nullopt, 60);
        Session* s = DareIslemleri::sessionOf(*d, id);
        if (s && !s->bilardo) {
            const BilardoOyunu o = bilardoOyunlari(QStringLiteral("Snooker")).first();
            BilardoOyuncu a, b;
            a.ad = QStringLiteral("A");
            b.ad = QStringLiteral("B");
            s->bilardo = BilardoMac(o.hedef, o, {a, b});
        }
    }
    QCoreApplication* app;
    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    QorPool* sunucu;
};

bool bilinen(const QString& tip)
{
    return tip == QStringLiteral("mesaj") || tip == QStringLiteral("menu") || tip == QStringLiteral("durum")
           || tip == QStringLiteral("hata");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static Ortam o;
    if (boy == 0)
        return 0;
    o.macHazirla();
    // Requests stay a short list, so that every run starts from a similar store.
    if (o.d->qrIstekleri.size() > 64)
        o.d->qrIstekleri.clear();
    const std::size_t once = o.d->qrIstekleri.size();
    const bool eslesmis = veri[0] & 1;
    const QString masaId = veri[0] & 2 ? QStringLiteral("s1") : QStringLiteral("m1");
    const QString metin = QString::fromUtf8(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    QStringList giden;
    o.sunucu->cerceveDene(eslesmis ? std::optional<QString>(masaId) : std::nullopt, metin,
                          [&](const QString& m) { giden << m; });
    QCoreApplication::processEvents();

    const auto cozulen = json::coz(metin.toStdString());
    const bool merhaba = cozulen && cozulen->is_object()
                         && json::jStr(json::Okuyucu(cozulen->get_object())["tip"]) == QStringLiteral("merhaba");
    if (!eslesmis && !merhaba && !giden.isEmpty())
        std::abort();
    for (const QString& m : giden) {
        const auto v = json::coz(m.toStdString());
        if (!v || !v->is_object() || !bilinen(json::jStr(json::Okuyucu(v->get_object())["tip"])))
            std::abort();
    }
    if (!eslesmis && o.d->qrIstekleri.size() != once)
        std::abort();
    // A connection without a socket leaves nothing behind.
    for (const auto& liste : o.sunucu->soketler())
        if (!liste.empty())
            std::abort();
    QSet<QString> idler;
    for (const QrIstek& i : o.d->qrIstekleri) {
        if (!i.id.startsWith(QStringLiteral("pool_")) || idler.contains(i.id))
            std::abort();
        idler.insert(i.id);
        for (const auto& [urunId, adet] : i.kalemler)
            if (adet < 1 || adet > 50 || !o.d->stationById(i.masa))
                std::abort();
        if (!i.detay)
            continue;
        const json::Okuyucu j(*i.detay);
        const qint64 kisi = json::jInt(j["kisi"]);
        const QStringList adlar = json::jStrs(j["oyuncular"]);
        const qint64 dakika = json::jInt(j["sure"], -1);
        if (kisi < 1 || kisi > 12 || adlar.size() != kisi || dakika < 0 || dakika > 1440)
            std::abort();
        for (const QString& ad : adlar)
            if (ad.isEmpty() || ad.toUcs4().size() > 30)
                std::abort();
        if (j["hedef"].is_int64() && (j["hedef"].get_int64() < 1 || j["hedef"].get_int64() > 999))
            std::abort();
    }
    return 0;
}
