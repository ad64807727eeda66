#include "core/vog_imza.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace VogImza {

namespace {

struct AnahtarSil
{
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
struct BaglamSil
{
    void operator()(EVP_MD_CTX* p) const { EVP_MD_CTX_free(p); }
};

// A signing time as the owner app writes it: {"$zaman": ISO-8601 text}. A
// plain text is not taken: the body's own form is what was signed.
std::optional<Tarih> imzaZamani(const json::Value& v)
{
    if (!v.is_object())
        return std::nullopt;
    const json::Object& o = v.get_object();
    if (o.size() != 1)
        return std::nullopt;
    const auto it = o.find("$zaman");
    if (it == o.end() || !it->value().is_string())
        return std::nullopt;
    return Tarih::parse(json::qstr(it->value().get_string()));
}

QString imzaMetni(const json::Object& o, std::string_view anahtar)
{
    const auto it = o.find(anahtar);
    return it == o.end() ? QString() : json::jStr(it->value());
}

} // namespace

std::optional<QByteArray> base64Coz(const QString& imzaMetni)
{
    const QByteArray ham = imzaMetni.toLatin1();
    if (imzaMetni.size() % 4 != 0)
        return std::nullopt;
    qsizetype dolgu = 0;
    for (qsizetype i = 0; i < ham.size(); ++i) {
        const char c = ham[i];
        const bool harf = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
                          || c == '/';
        if (c == '=') {
            ++dolgu;
            continue;
        }
        // Padding only at the end, and nothing after it.
        if (!harf || dolgu > 0 || imzaMetni[i].unicode() > 0x7f)
            return std::nullopt;
    }
    if (dolgu > 2)
        return std::nullopt;
    auto sonuc = QByteArray::fromBase64Encoding(ham, QByteArray::AbortOnBase64DecodingErrors);
    if (!sonuc)
        return std::nullopt;
    // One canonical text per byte string: the unused bits must be zero.
    if (sonuc.decoded.toBase64() != ham)
        return std::nullopt;
    return *sonuc;
}

bool dogrulaHam(QByteArrayView mesaj, QByteArrayView imza, QByteArrayView anahtar)
{
    if (anahtar.size() != 32 || imza.size() != 64)
        return false;
    std::unique_ptr<EVP_PKEY, AnahtarSil> k(EVP_PKEY_new_raw_public_key(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(anahtar.data()), 32));
    if (!k)
        return false;
    std::unique_ptr<EVP_MD_CTX, BaglamSil> b(EVP_MD_CTX_new());
    if (!b || EVP_DigestVerifyInit(b.get(), nullptr, nullptr, nullptr, k.get()) != 1)
        return false;
    return EVP_DigestVerify(b.get(), reinterpret_cast<const unsigned char*>(imza.data()), 64,
                            reinterpret_cast<const unsigned char*>(mesaj.data()), std::size_t(mesaj.size()))
           == 1;
}

bool dogrula(const QString& govde, const QString& imza, const QString& acikAnahtar)
{
    const std::optional<QByteArray> anahtar = base64Coz(acikAnahtar);
    const std::optional<QByteArray> i = base64Coz(imza);
    if (!anahtar || !i)
        return false;
    return dogrulaHam(govde.toUtf8(), *i, *anahtar);
}

json::Value _coz(const json::Value& v)
{
    if (v.is_object()) {
        const json::Object& o = v.get_object();
        if (o.size() == 1 && o.begin()->key() == "$zaman" && o.begin()->value().is_string()) {
            const QString yazi = json::qstr(o.begin()->value().get_string());
            if (const std::optional<Tarih> t = Tarih::parse(yazi))
                return json::str(t->toLocal().iso());
            return json::str(yazi);
        }
        json::Object yeni;
        for (const auto& kv : o)
            yeni[kv.key()] = _coz(kv.value());
        return yeni;
    }
    if (v.is_array()) {
        json::Array yeni;
        yeni.reserve(v.get_array().size());
        for (const json::Value& e : v.get_array())
            yeni.push_back(_coz(e));
        return yeni;
    }
    return v;
}

json::Object govdeOku(const QString& govde)
{
    const QByteArray u = govde.toUtf8();
    const std::optional<json::Value> v = json::coz(std::string_view(u.data(), std::size_t(u.size())));
    if (!v)
        throw std::runtime_error("komut gövdesi JSON değil");
    json::Value c = _coz(*v);
    return c.is_object() ? std::move(c.get_object()) : json::Object();
}

Karar komutDogrula(const std::optional<QString>& acikAnahtar, const json::Object& alanlar, const QString& komutId,
                   const QString& cihazId, const std::function<bool(const QString&)>& uygulandiMi,
                   const Tarih& simdi)
{
    const auto alan = [&](std::string_view ad) -> const json::Value& {
        const auto it = alanlar.find(ad);
        return it == alanlar.end() ? json::yok() : it->value();
    };
    const json::Value& govdeV = alan("govde");
    const json::Value& imzaV = alan("imza");
    const QString vogCihaz = json::jStr(alan("vogCihaz"));
    if (!govdeV.is_string() || !imzaV.is_string() || vogCihaz.isEmpty())
        return {std::nullopt, imzasiz};
    if (!acikAnahtar)
        return {std::nullopt, taninmiyor};
    const QString govde = json::qstr(govdeV.get_string());
    if (!dogrula(govde, json::qstr(imzaV.get_string()), *acikAnahtar))
        return {std::nullopt, imzaGecersiz};

    // Read once as sent, for the form of the signing time, and once with
    // the times restored, for the store.
    const QByteArray u = govde.toUtf8();
    const std::optional<json::Value> ham = json::coz(std::string_view(u.data(), std::size_t(u.size())));
    if (!ham)
        return {std::nullopt, okunamadi};
    const json::Object hamGovde = ham->is_object() ? ham->get_object() : json::Object();
    json::Value cozulmus = _coz(hamGovde);
    json::Object g = std::move(cozulmus.get_object());

    if (imzaMetni(g, "id") != komutId || imzaMetni(g, "cihaz") != vogCihaz)
        return {std::nullopt, kimlikUyusmuyor};
    if (imzaMetni(g, "dare") != cihazId)
        return {std::nullopt, baskaKasa};
    const auto zit = hamGovde.find("zaman");
    const std::optional<Tarih> zaman = zit == hamGovde.end() ? std::nullopt : imzaZamani(zit->value());
    if (!zaman)
        return {std::nullopt, zamanGecersiz};
    const qint64 yasUs = zaman->usTo(simdi);
    if (yasUs > enEskiSn * Tarih::usSaniye || yasUs < -enIleriSn * Tarih::usSaniye)
        return {std::nullopt, zamanGecersiz};
    if (uygulandiMi && uygulandiMi(komutId))
        return {std::nullopt, zatenUygulandi};
    return {std::move(g), {}};
}

} // namespace VogImza
