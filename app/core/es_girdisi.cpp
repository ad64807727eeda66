#include "core/es_girdisi.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace es_girdisi {

QString kes(const QString& s, qsizetype karakter)
{
    if (s.size() <= karakter)
        return s;
    qsizetype i = 0;
    for (qsizetype n = 0; i < s.size() && n < karakter; ++n)
        i += s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate() ? 2 : 1;
    return s.left(i);
}

QString kesBirim(const QString& s, qsizetype birim)
{
    if (s.size() <= birim)
        return s;
    qsizetype n = std::max<qsizetype>(birim, 0);
    if (n > 0 && s.at(n - 1).isHighSurrogate() && s.at(n).isLowSurrogate())
        --n;
    return s.left(n);
}

QStringList kes(const QStringList& l, qsizetype karakter, qsizetype adet)
{
    QStringList sonuc;
    for (qsizetype i = 0; i < l.size() && i < adet; ++i)
        sonuc << kes(l.at(i), karakter);
    return sonuc;
}

namespace {

qsizetype metinSiniriOf(std::string_view anahtar, bool idListesi, qsizetype serbest)
{
    if (idListesi || anahtar == "id" || (anahtar.size() > 2 && anahtar.ends_with("Id")) || anahtar == "telefon")
        return kimlikSiniri;
    if (anahtar == "ad" || anahtar == "name" || anahtar == "yapan" || anahtar == "yazan" || anahtar == "baslik")
        return adSiniri;
    if (anahtar == "kodlar")
        return topluMetinSiniri;
    return serbest;
}

struct Sinirlayici
{
    const BelgeSinirlari& s;
    std::optional<QString> asan;

    void not_(const QString& neden)
    {
        if (!asan)
            asan = neden;
    }

    // False when the value goes: too deep, or a number out of range.
    bool deger(json::Value& v, std::string_view anahtar, bool idListesi, int derinlik)
    {
        if (v.is_string()) {
            const qsizetype sinir = metinSiniriOf(anahtar, idListesi, s.metin);
            // Never more characters than UTF-8 bytes.
            if (qsizetype(v.get_string().size()) > sinir)
                v = json::str(kes(json::qstr(v.get_string()), sinir));
            return true;
        }
        if (v.is_int64() || v.is_uint64() || v.is_double()) {
            const double n = v.to_number<double>();
            if (std::isfinite(n) && std::abs(n) <= double(s.sayi))
                return true;
            not_(u"bir sayı sınırın dışında"_s);
            return false;
        }
        if (!v.is_array() && !v.is_object())
            return true;
        if (derinlik >= s.derinlik) {
            not_(u"iç içe "_s + QString::number(s.derinlik) + u" kattan derin"_s);
            return false;
        }
        if (v.is_array()) {
            json::Array& a = v.get_array();
            if (qsizetype(a.size()) > s.adet) {
                not_(u"bir liste "_s + QString::number(s.adet) + u" öğeden uzun"_s);
                a.resize(std::size_t(s.adet));
            }
            json::Array kalan;
            kalan.reserve(a.size());
            for (json::Value& x : a)
                if (deger(x, anahtar, idListesi || anahtar == "ids", derinlik + 1))
                    kalan.push_back(std::move(x));
            a = std::move(kalan);
            return true;
        }
        nesne(v.get_object(), derinlik + 1);
        return true;
    }

    void nesne(json::Object& o, int derinlik)
    {
        json::Object kalan;
        for (auto& kv : o) {
            if (qsizetype(kalan.size()) >= s.adet) {
                not_(u"bir kayıt "_s + QString::number(s.adet) + u" alandan fazla"_s);
                break;
            }
            const std::string_view anahtar(kv.key());
            if (json::qstr(anahtar).size() > kimlikSiniri) {
                not_(u"bir alan adı "_s + QString::number(kimlikSiniri) + u" karakterden uzun"_s);
                continue;
            }
            json::Value& v = kv.value();
            if (deger(v, anahtar, false, derinlik))
                kalan[anahtar] = std::move(v);
        }
        o = std::move(kalan);
    }
};

} // namespace

std::optional<QString> sinirla(json::Object& belge, const BelgeSinirlari& sinirlar)
{
    Sinirlayici s{sinirlar, std::nullopt};
    s.nesne(belge, 0);
    return s.asan;
}

} // namespace es_girdisi
