#include "data/ek_dare_ayari.h"

#include "core/json.h"

#include <QDir>
#include <QFile>

std::optional<EkDareAyari> EkDareAyari::oku(const QString& veriKlasoru)
{
    const bool deneme = qEnvironmentVariable("ZELVANTO_EK_DARE") == QLatin1String("1");
    QDir klasor(veriKlasoru);
    if (!klasor.mkpath(QStringLiteral(".")))
        return std::nullopt;
    QFile dosya(klasor.filePath(deneme ? QStringLiteral("ek_dare_deneme.json") : QStringLiteral("ek_dare.json")));
    if (!dosya.exists())
        return deneme ? std::optional<EkDareAyari>(EkDareAyari()) : std::nullopt;
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray ham = dosya.readAll();
    const auto v = json::coz(std::string_view(ham.constData(), std::size_t(ham.size())));
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Okuyucu j(*v);
    if (json::jStr(j["mod"]) != QLatin1String("ek"))
        return std::nullopt;
    EkDareAyari a;
    a.adres = json::jStr(j["adres"]);
    a.token = json::jStr(j["token"]);
    a.ad = json::jStr(j["ad"]);
    a.isletme = json::jStr(j["isletme"]);
    return a;
}
