#pragma once
// Samsung televisions with Tizen: key presses and channel messages over the
// set's remote-control WebSocket (the set asks its user once and hands out
// a token, sent from then on), and its small REST interface for the power
// state, the Wi-Fi MAC and whether an app is visible. A set that does not
// answer at all is woken over the network.

#include "core/json.h"
#include "data/tv/tv_surucu.h"

class SamsungSurucu final : public MarkaSurucusu
{
public:
    using MarkaSurucusu::MarkaSurucusu;
    Tur tur() const override { return Tur::samsung; }

    void ac(tv::Sonuc bitince) override;
    void kapat(tv::Sonuc bitince) override;
    void hdmi(int n, tv::Sonuc bitince) override;
    void uygulamayiAc(tv::Sonuc bitince) override;
    void dene(tv::Sonuc bitince) override;
    void ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince) override;

    // The device description; none when the set does not answer.
    void bilgi(std::function<void(const std::optional<json::Object>&)> bitince);
    // One exchange on the remote-control channel: the keys, then the
    // messages; `onay` is how long a set without a token waits for its user.
    void tuslar(QStringList tuslar, QList<json::Object> mesajlar, std::chrono::milliseconds onay,
                tv::Sonuc bitince);

    // What a description's body holds; for the fuzz driver too.
    static std::optional<json::Object> bilgiOku(const QByteArray& govde);
    // Whether an app's answer tells its visibility: the app id or "diger".
    static std::optional<QString> gorunurlukOku(int durum, const QByteArray& govde);
    static json::Object tusMesaji(const QString& tus);
    static const json::Object& baslatmaMesaji();
    // The client name shown on the set.
    static const QString& ad();

    static const QString ulasilamadi;
    static const QString izinYok;
};
