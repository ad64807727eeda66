#pragma once
// Sony Bravia televisions, through their IP control interface: JSON-RPC
// over plain HTTP, authenticated by the pre-shared key the venue set on the
// TV and typed into its record. The TV hands out no key; the connection
// test checks the key and learns the MAC.

#include "core/json.h"
#include "data/tv/tv_surucu.h"

class SonySurucu final : public MarkaSurucusu
{
public:
    using MarkaSurucusu::MarkaSurucusu;
    Tur tur() const override { return Tur::sony; }
    // The set turns itself on over the network even without a MAC.
    bool uyandirabilir() const override { return true; }

    void ac(tv::Sonuc bitince) override;
    void kapat(tv::Sonuc bitince) override;
    void hdmi(int n, tv::Sonuc bitince) override;
    void uygulamayiAc(tv::Sonuc bitince) override;
    void dene(tv::Sonuc bitince) override;

    // One call: its result (none when the body holds none) or its error.
    using Cevap = std::function<void(const std::optional<json::Value>& sonuc, const std::optional<QString>& hata)>;
    void istek(const QString& servis, const QString& yontem, const json::Array& parametreler, Cevap bitince);
    // What a reply's status and body mean; for the fuzz driver too.
    static std::pair<std::optional<json::Value>, std::optional<QString>> cevapOku(int durum, const QByteArray& govde);

    static const QString anahtarYok;
    static const QString anahtarRed;
};
