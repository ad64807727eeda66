// Fuzz driver of the change log: the bytes of a "veri.gunluk" are read as
// start-up reads them, beside a small fixed data document. The records that
// belong to the document are applied to it one by one and folded into a
// layer, up to the first that does not fit, and the layer is merged onto the
// document's text as a rewrite does.
//
// Records carry a check seeded with the document's identity, which a mutated
// record would almost never pass; so the same bytes are read a second time
// with every record's frame made good again (same lengths, checks
// recomputed), so that the record texts themselves reach the decoders.
//
// Besides memory and undefined-behaviour faults it stops on:
// - a head that is not exactly the document's own taken as the document's;
// - a read that claims more than the bytes, or says nothing of what it cut;
// - the sound prefix of a log not reading, or not applying, the same alone;
// - any cut of a log reading other than a prefix of its records;
// - the merged document differing from the document the records were
//   applied to, or not reading back to the same value.
//
// The committed corpus is made by the real writer:
//   GUNLUK_KORPUS_YAZ=tests/fuzz/korpus/gunluk build/fuzz/tests/fuzz/fuzz_gunluk -runs=0

#include "core/json.h"
#include "data/kayit_gunlugu.h"
#include "data/kayit_listesi.h"

#include <QString>

#include <zlib.h>

#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace {

const std::string_view belgeMetni =
    R"({"program":"zelvanto PS Dare","kaydedildi":"2025-03-01T09:00:00.000",)"
    R"("dare":{"sayac":0,"liste":[{"id":0},{"id":1},{"id":2}],"ad":"Salon"},)"
    R"("ayarlar":{"ad":"Salon"}})";

kayit_gunlugu::Kimlik belgeKimligi()
{
    return {belgeMetni.size(),
            std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(belgeMetni.data()), uInt(belgeMetni.size())))};
}

// The line of the property that broke, on the way down.
void denetle(bool kosul, unsigned satir = __builtin_LINE())
{
    if (!kosul) {
        std::fprintf(stderr, "gunluk_fuzz.cpp:%u: denetim tutmadı\n", satir);
        std::abort();
    }
}

struct Sonuc
{
    json::Value belge;
    kayit_gunlugu::Katman katman;
    std::size_t uygulanan = 0;
};

// What start-up makes of the records: each applied to the document and to
// the layer, up to the first that does not fit. A record only one of them
// takes is kept by neither here, so what is checked is that the two agree
// on every record both take.
Sonuc uygula(const std::vector<std::string>& kayitlar)
{
    Sonuc s{*json::coz(belgeMetni), {}, 0};
    std::map<std::string, std::size_t> koken;
    for (const std::string& k : kayitlar) {
        const std::optional<json::Value> kayit = json::coz(k);
        if (!kayit || !kayit->is_object())
            break;
        json::Value belge = s.belge;
        std::map<std::string, std::size_t> yeniKoken = koken;
        if (kayit_gunlugu::belgeyeUygula(belge.get_object(), kayit->get_object(), yeniKoken)
            || s.katman.uygula(k))
            break;
        s.belge = std::move(belge);
        koken = std::move(yeniKoken);
        ++s.uygulanan;
    }
    return s;
}

void okunaniDenetle(std::string_view m, const kayit_gunlugu::Okunan& o)
{
    denetle(o.dosyaBoyu == m.size());
    denetle(o.saglamBoy <= m.size());
    denetle(o.sorun.isEmpty() == (o.kimlik && o.saglamBoy == m.size()));
    if (o.kimlik) {
        // Only a head that is exactly the one written for this identity.
        denetle(m.substr(0, kayit_gunlugu::baslikBoyu) == kayit_gunlugu::baslik(*o.kimlik));
        std::size_t p = kayit_gunlugu::baslikBoyu;
        for (const std::string& k : o.kayitlar) {
            denetle(m.substr(p + 8, k.size()) == k);
            p += 8 + k.size();
        }
        denetle(p == o.saglamBoy);
    } else {
        denetle(o.kayitlar.empty());
    }
}

// The log read as start-up reads it, and what its records make of the
// document.
void logDenetle(std::string_view m, std::size_t kesik)
{
    const kayit_gunlugu::Kimlik kimlik = belgeKimligi();
    const kayit_gunlugu::Okunan o = kayit_gunlugu::cozumle(m);
    okunaniDenetle(m, o);
    if (!o.kimlik || !(*o.kimlik == kimlik)) {
        denetle(m.substr(0, std::min(m.size(), kayit_gunlugu::baslikBoyu)) != kayit_gunlugu::baslik(kimlik));
        return;
    }

    // A cut anywhere reads a prefix of the records.
    const std::string_view kisa = m.substr(0, kesik % (m.size() + 1));
    const kayit_gunlugu::Okunan ok = kayit_gunlugu::cozumle(kisa);
    okunaniDenetle(kisa, ok);
    denetle(ok.kayitlar.size() <= o.kayitlar.size());
    for (std::size_t i = 0; i < ok.kayitlar.size(); ++i)
        denetle(ok.kayitlar[i] == o.kayitlar[i]);

    const Sonuc s = uygula(o.kayitlar);
    if (!o.sorun.isEmpty()) {
        // The sound prefix alone: the same records, applied the same.
        const std::string_view saglam = m.substr(0, o.saglamBoy);
        const kayit_gunlugu::Okunan os = kayit_gunlugu::cozumle(saglam);
        denetle(os.sorun.isEmpty() && os.kayitlar == o.kayitlar);
        const Sonuc ss = uygula(os.kayitlar);
        denetle(ss.uygulanan == s.uygulanan && ss.belge == s.belge);
    }
    if (s.uygulanan == 0)
        return;

    // The rewrite: the document's text with the layer merged in must be the
    // document the records were applied to, and read back as itself.
    std::string birlesik;
    const std::optional<QString> hata =
        kayit_gunlugu::birlestir(belgeMetni, s.katman, QStringLiteral("2025-03-02T10:00:00.000"),
                                 [&](std::string_view p) {
                                     birlesik += p;
                                     return true;
                                 });
    denetle(!hata);
    const std::optional<json::Value> b = json::coz(birlesik);
    denetle(b && b->is_object());
    const json::Object& bo = b->get_object();
    const json::Object& beklenen = s.belge.get_object();
    denetle(bo.contains("dare") && bo.at("dare") == beklenen.at("dare"));
    denetle(bo.contains("ayarlar") == beklenen.contains("ayarlar"));
    if (beklenen.contains("ayarlar"))
        denetle(bo.at("ayarlar") == beklenen.at("ayarlar"));
    const std::string yazi = json::yaz(*b);
    const std::optional<json::Value> geri = json::coz(yazi);
    denetle(geri && *geri == *b && json::yaz(*geri) == yazi);
}

// The same bytes with every frame's check made good: the head becomes the
// document's, each record keeps its length, and a torn end stays torn.
std::string cerceveleriOnar(std::string_view m)
{
    const kayit_gunlugu::Kimlik kimlik = belgeKimligi();
    std::string h = kayit_gunlugu::baslik(kimlik);
    std::size_t p = std::min(m.size(), kayit_gunlugu::baslikBoyu);
    while (m.size() - p >= 8) {
        std::uint32_t boy = 0;
        for (int i = 0; i < 4; ++i)
            boy |= std::uint32_t(static_cast<unsigned char>(m[p + std::size_t(i)])) << (8 * i);
        if (boy > m.size() - p - 8)
            break;
        h += kayit_gunlugu::cerceve(kimlik, m.substr(p + 8, boy));
        p += 8 + boy;
    }
    h.append(m.substr(p));
    return h;
}

// Records as a save writes them, on the fixed document.
std::vector<std::string> ornekKayitlar()
{
    KayitListesi<json::Object> liste(
        std::vector<json::Object>{json::Object{{"id", 0}}, json::Object{{"id", 1}}, json::Object{{"id", 2}}});
    kayit_gunlugu::SonDurum son;
    son.anahtarlar = {"sayac", "liste", "ad"};
    son.degerler = {{"sayac", "0"}, {"ad", "\"Salon\""}};
    son.ayarlar = R"({"ad":"Salon"})";
    std::vector<std::string> kayitlar;
    for (int adim = 1; adim <= 4; ++adim) {
        std::vector<std::string> anahtarlar = {"sayac", "liste", "ad"};
        std::string ad = "\"Salon\"";
        std::string ayarlar = R"({"ad":"Salon"})";
        if (adim >= 2) {
            liste.duzenle(1)["not"] = "düzeltildi \"tırnak\" \\";
            liste.ekle(json::Object{{"id", 10 + adim}, {"oran", 0.25 * adim}});
        }
        if (adim >= 3) {
            liste.enYenileriTut(liste.size() - 1);
            ad = "\"Salon · 2\"";
        }
        if (adim == 4) {
            anahtarlar = {"ad", "liste", "sayac"};
            ayarlar = R"({"ad":"Salon · 2","kdv":20})";
        }
        BelgeDegisikligi d;
        d.anahtarlar = anahtarlar;
        d.degerler.emplace_back("sayac", std::to_string(adim));
        d.degerler.emplace_back("ad", ad);
        d.listeler.emplace_back("liste", liste.degisiklikAl());
        kayitlar.push_back(kayit_gunlugu::kayitKur(d, ayarlar, son));
    }
    return kayitlar;
}

void korpusYaz(const std::string& klasor)
{
    const kayit_gunlugu::Kimlik kimlik = belgeKimligi();
    const std::vector<std::string> kayitlar = ornekKayitlar();
    std::string saglam = kayit_gunlugu::baslik(kimlik);
    for (const std::string& k : kayitlar)
        saglam += kayit_gunlugu::cerceve(kimlik, k);
    // Another document's log: the same records under a head that names a
    // document one byte longer.
    const kayit_gunlugu::Kimlik eski{kimlik.boyut + 1, kimlik.crc};
    std::string bayat = kayit_gunlugu::baslik(eski);
    for (const std::string& k : kayitlar)
        bayat += kayit_gunlugu::cerceve(eski, k);
    std::string bozuk = saglam;
    bozuk[kayit_gunlugu::baslikBoyu + 8 + kayitlar[0].size() + 8 + 3] ^= 0x20;
    const std::pair<const char*, std::string> dosyalar[] = {
        {"bos", kayit_gunlugu::baslik(kimlik)},
        {"saglam", saglam},
        {"yirtik", saglam.substr(0, saglam.size() - kayitlar.back().size() / 2)},
        {"bozuk_kayit", bozuk},
        {"bayat_bas", bayat},
    };
    for (const auto& [ad, icerik] : dosyalar) {
        std::ofstream f(klasor + "/" + ad, std::ios::binary);
        f << icerik;
        denetle(bool(f));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* klasor = std::getenv("GUNLUK_KORPUS_YAZ")) {
        korpusYaz(klasor);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    const std::string_view m(reinterpret_cast<const char*>(veri), boy);
    // Where to cut for the prefix check: from the bytes, so a run repeats.
    std::size_t kesik = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(boy, 32); ++i)
        kesik = kesik * 31 + veri[boy - 1 - i];
    logDenetle(m, kesik);
    const std::string onarilmis = cerceveleriOnar(m);
    if (onarilmis != m)
        logDenetle(onarilmis, kesik);
    return 0;
}
