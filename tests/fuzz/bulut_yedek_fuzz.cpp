// Fuzz driver of the joining of a cloud backup's parts (base64, gzip, the
// bound on the inflated size) and of the stream reading of the snapshot.
// The first byte picks the input's form: below 0x80, odd, the rest is a gzip
// stream that the driver puts in base64 and cuts into parts; even, the rest
// is the parts' own text, one part a line. From 0x80 on, the rest is a
// snapshot's text, read as a stream in slices of (first byte & 0x3F) + 1
// bytes. Besides memory and undefined-behaviour faults it stops when a
// joined text does not come back the same through cutting and joining
// again, when the bound lets more through than it allows, or when the
// stream's text or summary differ from what decoding the text whole gives.

#include "data/net/bulut.h"
#include "data/net/bulut_yedek.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void akisDene(std::string_view metin, std::size_t dilim)
{
    std::string cikti;
    bulut_yedek::AnlikAkisi akis([&cikti](std::string_view p) { cikti.append(p); });
    bool yazildi = true;
    for (std::size_t i = 0; yazildi && i < metin.size(); i += dilim)
        yazildi = akis.yaz(metin.substr(i, dilim));
    const bool okundu = yazildi && akis.bitir();
    const std::optional<json::Value> v = json::coz(metin);
    if (!okundu) {
        // Only a key twice may stop what decoding takes.
        if (v && !akis.tekrarliAnahtar())
            std::abort();
        return;
    }
    if (!v || cikti != json::yaz(*v))
        std::abort();
    const bool anlik = v->is_object() && json::Okuyucu(*v)["dare"].is_object();
    if (akis.anlikMi() != anlik)
        std::abort();
    if (!anlik)
        return;
    const json::Okuyucu o(*v);
    const json::Okuyucu ayarlar(o["ayarlar"]);
    const json::Value& masalar = json::Okuyucu(o["dare"])["masalar"];
    if (akis.ozet() != Bulut::veriOzeti(v->get_object())
        || akis.isletmeAdi() != (ayarlar["isletmeAdi"].is_string() ? json::jStr(ayarlar["isletmeAdi"]) : QString())
        || akis.masaSayisi() != (masalar.is_array() ? qint64(masalar.get_array().size()) : 0))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
    if (veri[0] >= 0x80) {
        akisDene(std::string_view(reinterpret_cast<const char*>(veri) + 1, boy - 1), std::size_t(veri[0] & 0x3F) + 1);
        return 0;
    }
    constexpr qint64 sinir = 1 << 20;
    const std::string_view girdi(reinterpret_cast<const char*>(veri) + 1, boy - 1);
    std::vector<std::string> parcalar;
    if (veri[0] & 1) {
        const QByteArray b64 = QByteArray(girdi.data(), qsizetype(girdi.size())).toBase64();
        // Short parts, so that a stream runs over several.
        for (qsizetype i = 0; i < b64.size(); i += 7)
            parcalar.emplace_back(b64.constData() + i, std::size_t(std::min<qsizetype>(7, b64.size() - i)));
    } else {
        std::size_t bas = 0;
        for (std::size_t i = 0; i <= girdi.size(); ++i)
            if (i == girdi.size() || girdi[i] == '\n') {
                parcalar.emplace_back(girdi.substr(bas, i - bas));
                bas = i + 1;
            }
    }
    QString hata;
    const std::optional<std::string> metin = Bulut::birlestir(parcalar, &hata, sinir);
    if (!metin) {
        if (hata.isEmpty())
            std::abort();
        return 0;
    }
    if (qint64(metin->size()) > sinir)
        std::abort();
    const std::optional<std::string> geri = Bulut::birlestir(Bulut::parcala(*metin), nullptr, sinir);
    if (!geri || *geri != *metin)
        std::abort();
    return 0;
}
