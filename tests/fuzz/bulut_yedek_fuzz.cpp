// Fuzz driver of the joining of a cloud backup's parts (base64, gzip, the
// bound on the inflated size). The first byte picks the input's form: odd,
// the rest is a gzip stream that the driver puts in base64 and cuts into
// parts; even, the rest is the parts' own text, one part a line. Besides
// memory and undefined-behaviour faults it stops when a joined text does
// not come back the same through cutting and joining again, or when the
// bound lets more through than it allows.

#include "data/net/bulut.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy == 0)
        return 0;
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
