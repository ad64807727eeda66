#pragma once
// LG televisions with webOS. Power-on is the network wake; everything else
// is one short exchange over the set's second-screen protocol: connect,
// register (the set asks its user once and hands out a client key, sent
// from then on), run the commands, close.

#include "core/json.h"
#include "data/tv/tv_surucu.h"

#include <QUrl>

class LgSurucu final : public MarkaSurucusu
{
public:
    using MarkaSurucusu::MarkaSurucusu;
    Tur tur() const override { return Tur::lg; }

    void ac(tv::Sonuc bitince) override;
    void kapat(tv::Sonuc bitince) override;
    void hdmi(int n, tv::Sonuc bitince) override;
    void uygulamayiAc(tv::Sonuc bitince) override;
    void dene(tv::Sonuc bitince) override;
    void ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince) override;
    void bildirim(const QString& metin, tv::Sonuc bitince) override;

    struct Komut
    {
        QString adres;
        std::optional<json::Object> yuk;
    };
    using OturumSonucu = std::function<void(const json::Array& sonuclar, const std::optional<QString>& hata)>;
    // One exchange; `onay` is how long a registration without a key waits
    // for the user (the default limit when none).
    void oturum(QList<Komut> komutlar, std::optional<std::chrono::milliseconds> onay, OturumSonucu bitince);

    // What one frame means to an exchange waiting for the registration
    // (sira < 0) or for command number sira.
    struct Okunan
    {
        bool ilgili = false;            // the answer awaited; else skipped
        std::optional<QString> hata;    // the exchange ends with it
        QString anahtar;                // a client key handed out
        json::Value yuk;                // a command's result payload
    };
    static Okunan cerceveOku(const json::Object& cerceve, qsizetype sira);

    // The pairing manifest sent with every registration, as stored.
    static const json::Object& tanitim();

    static const QString ulasilamadi;
    static const QString izinSorusu;
};
