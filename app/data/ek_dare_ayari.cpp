#include "data/ek_dare_ayari.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace Qt::StringLiterals;

bool EkDareAyari::deneme()
{
    return qEnvironmentVariable("ZELVANTO_EK_DARE") == "1"_L1;
}

QString EkDareAyari::dosyaYolu(const QString& veriKlasoru)
{
    return QDir(veriKlasoru).filePath(deneme() ? u"ek_dare_deneme.json"_s : u"ek_dare.json"_s);
}

std::optional<EkDareAyari> EkDareAyari::oku(const QString& veriKlasoru, const VeriKoruma& koruma)
{
    if (!QDir(veriKlasoru).mkpath(u"."_s))
        return std::nullopt;
    QFile dosya(dosyaYolu(veriKlasoru));
    if (!dosya.exists())
        return deneme() ? std::optional<EkDareAyari>(EkDareAyari()) : std::nullopt;
    if (!dosya.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray ham = dosya.readAll();
    const auto v = json::coz(std::string_view(ham.constData(), std::size_t(ham.size())));
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Okuyucu j(*v);
    if (!j["mod"].is_string() || json::jStr(j["mod"]) != "ek"_L1)
        return std::nullopt;
    const auto metin = [&j](std::string_view k) { return j[k].is_string() ? json::jStr(j[k]) : QString(); };
    EkDareAyari a;
    a.adres = metin("adres");
    a.ad = metin("ad");
    a.isletme = metin("isletme");
    // A value that does not open as protected is the token itself (a file
    // of an older build).
    const QString saklanan = metin("token");
    const auto acik = saklanan.isEmpty() ? std::nullopt : koruma.coz(saklanan.toUtf8());
    a.token = acik ? QString::fromUtf8(*acik) : saklanan;
    return a;
}

bool EkDareAyari::yaz(const QString& veriKlasoru, const VeriKoruma& koruma) const
{
    if (!QDir(veriKlasoru).mkpath(u"."_s))
        return false;
    json::Object o = toJson();
    if (!token.isEmpty()) {
        const auto korunan = koruma.koru(token.toUtf8());
        if (!korunan)
            return false;
        o["token"] = json::str(QString::fromLatin1(*korunan));
    }
    QSaveFile dosya(dosyaYolu(veriKlasoru));
    if (!dosya.open(QIODevice::WriteOnly))
        return false;
    const std::string metin = json::yaz(o);
    if (dosya.write(metin.data(), qint64(metin.size())) != qint64(metin.size()))
        return false;
    return dosya.commit();
}

void EkDareAyari::sil(const QString& veriKlasoru)
{
    QFile::remove(dosyaYolu(veriKlasoru));
}

json::Object EkDareAyari::toJson() const
{
    json::Object o;
    o["mod"] = "ek";
    o["adres"] = json::str(adres);
    o["token"] = json::str(token);
    o["ad"] = json::str(ad);
    o["isletme"] = json::str(isletme);
    return o;
}
