#pragma once
// The register's direct control of the televisions above its tables. A
// driver is made for one action from a bound TV record and dropped after
// it; it keeps no connection between actions. What a TV hands out during an
// action (a pairing key, its network adapters' addresses) stays on the
// driver for the caller to store in the record.
//
// Every operation answers later, on the event loop, with a Turkish sentence
// on failure or nothing on success; none of them throws.

#include "data/ag_cihazlari.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The brands a television can be driven as, in the order the screens list them.
enum class TvMarka { sony, android, lg, samsung, diger };

namespace tv_marka {
QString ad(TvMarka m);
QString etiket(TvMarka m);
QString aciklama(TvMarka m);
std::optional<TvMarka> adindan(const QString& ad);
// The brand that the discovered names suggest; always one.
TvMarka tahmin(const QString& uretici, const QString& model, const QString& cihazAdi);
} // namespace tv_marka

// How much of the TV control a television gets.
enum class TvSeviye { tam, orta, temel, yok };

namespace tv_seviye {
QString etiket(TvSeviye s);
QString aciklama(TvSeviye s);
} // namespace tv_seviye

// The brand of a record: the chosen one, else the guess.
TvMarka tvMarkasi(const AgCihazKaydi& kayit);
TvSeviye tvSeviyesi(const AgCihazKaydi& kayit, bool uygulamaBagli);

namespace tv {

// Every wait of the TV control, in one place so that tests can shorten
// them; nothing else in the TV code holds a duration.
struct Sureler
{
    // After turning a TV on, before switching its input.
    std::chrono::milliseconds acilisBeklemesi{8000};
    // After an on-screen notice, before turning the TV off.
    std::chrono::milliseconds bildirimBeklemesi{10000};
    // How long the user has to accept a first pairing on the TV.
    std::chrono::milliseconds onayBekleme{60000};
    // A WebSocket to a TV: the whole opening, connection included.
    std::chrono::milliseconds wsAcilis{4000};
    // An LG set's registration answer with a key, and each command's answer.
    std::chrono::milliseconds lgKayit{5000};
    std::chrono::milliseconds lgKomut{5000};
    // A Samsung set's channel answer with a token, and without one.
    std::chrono::milliseconds samsungBaglanti{6000};
    std::chrono::milliseconds samsungOnay{6000};
    // Between Samsung key presses and channel messages.
    std::chrono::milliseconds samsungTus{400};
    // A Samsung set's REST interface: connecting, the request, the reply.
    std::chrono::milliseconds restBaglanti{2000};
    std::chrono::milliseconds restIstek{3000};
    std::chrono::milliseconds restCevap{3000};
    // A Sony set's JSON-RPC: connecting and sending, the reply's head and its body.
    std::chrono::milliseconds sonyBaglanti{3000};
    std::chrono::milliseconds sonyCevap{5000};
    std::chrono::milliseconds sonyGovde{5000};
    // Between the passes of the network wake.
    std::chrono::milliseconds uyandirmaArasi{300};
};
Sureler& sureler();

// Where the network wake and the brand protocols go. The wake's UDP ports
// and the local networks, and each brand's ports, are here so that tests
// aim them at their fakes on loopback.
struct Portlar
{
    QList<quint16> uyandirma{9, 7};
    // IPv4 addresses of this PC's interfaces; none: asked of the system.
    std::optional<QStringList> yerelAdresler;
    quint16 lgGuvenli = 3001;
    quint16 lgDuz = 3000;
    quint16 samsungGuvenli = 8002;
    quint16 samsungDuz = 8001;
    quint16 sony = 80;
};
Portlar& portlar();

using Sonuc = std::function<void(const std::optional<QString>& hata)>;

// The limited broadcast, the TV's own address and its /24 broadcast, then
// each local network's broadcast, without repeats.
QStringList uyandirmaHedefleri(const QString& ip, const QStringList& yerelAdresler);
// The magic packets of a MAC text that may hold several addresses split by
// commas; pieces without exactly 12 hexadecimal digits give none.
QList<QByteArray> uyandirmaPaketleri(const QString& mac);

} // namespace tv

// Sends the network wake-up for the TV: three passes over every target,
// packet and port. Success means only that the packets left the PC.
void agdanUyandir(const QString& mac, const QString& ip, tv::Sonuc bitince);

class TvSurucu : public std::enable_shared_from_this<TvSurucu>
{
public:
    // Which driver this is; the supervision treats LG and Sony apart.
    enum class Tur { yok, lg, samsung, sony };

    explicit TvSurucu(QString ip) : ip(std::move(ip)) {}
    virtual ~TvSurucu() = default;
    TvSurucu(const TvSurucu&) = delete;
    TvSurucu& operator=(const TvSurucu&) = delete;

    virtual Tur tur() const { return Tur::yok; }
    // Whether it can wake the TV from standby.
    virtual bool uyandirabilir() const { return false; }

    virtual void ac(tv::Sonuc bitince);
    virtual void kapat(tv::Sonuc bitince);
    virtual void hdmi(int n, tv::Sonuc bitince);
    virtual void uygulamayiAc(tv::Sonuc bitince);
    virtual void dene(tv::Sonuc bitince);
    // The id of the app in front; none when the TV does not tell.
    virtual void ondekiUygulama(std::function<void(const std::optional<QString>&)> bitince);
    virtual void bildirim(const QString& metin, tv::Sonuc bitince);

    // The driver for a bound TV record. Without `eslesme` an LG or Samsung
    // TV that was never paired gets the no-op driver.
    static std::shared_ptr<TvSurucu> kayittan(const AgCihazKaydi& kayit, bool eslesme = false);

    QString ip;
    std::optional<QString> yeniAnahtar;
    std::optional<QString> yeniMac;

    static const QString desteklenmiyor;
    static const QString yonetilemiyor;
};

// A television the register cannot drive.
class YokSurucu final : public TvSurucu
{
public:
    using TvSurucu::TvSurucu;
};

// What the three brand drivers share: the stored key and MAC text.
class MarkaSurucusu : public TvSurucu
{
public:
    MarkaSurucusu(QString ip, QString anahtar, QString mac)
        : TvSurucu(std::move(ip)), anahtar(std::move(anahtar)), mac(std::move(mac))
    {
    }
    bool uyandirabilir() const override { return !mac.isEmpty(); }

    QString anahtar;
    QString mac;
};
