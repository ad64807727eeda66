#pragma once
// An owner-phone key pair made by OpenSSL for one test, and the command
// bodies it signs.

#include <openssl/evp.h>

#include <QByteArray>
#include <QString>

#include <memory>
#include <stdexcept>

class VogAnahtari
{
public:
    VogAnahtari()
        : _k(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free)
    {
        if (!_k)
            throw std::runtime_error("anahtar üretilemedi");
    }

    // The public key as the phone publishes it.
    QString acik() const
    {
        unsigned char ham[32];
        std::size_t n = sizeof ham;
        EVP_PKEY_get_raw_public_key(_k.get(), ham, &n);
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(ham), qsizetype(n)).toBase64());
    }

    // The base64 signature of the UTF-8 bytes of `govde`.
    QString imzala(const QString& govde) const
    {
        const QByteArray m = govde.toUtf8();
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> b(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        unsigned char imza[64];
        std::size_t n = sizeof imza;
        if (EVP_DigestSignInit(b.get(), nullptr, nullptr, nullptr, _k.get()) != 1
            || EVP_DigestSign(b.get(), imza, &n, reinterpret_cast<const unsigned char*>(m.data()),
                              std::size_t(m.size()))
                   != 1)
            throw std::runtime_error("imzalanamadı");
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(imza), qsizetype(n)).toBase64());
    }

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> _k;
};
