#pragma once
// A secondary register's link to its main register: finds it by its UDP
// announcement, pairs by code, reads the status document once a second,
// sends commands with one retry that cannot double an action (the main
// register answers a repeated request number with its first reply), signs
// a cashier in and out, keeps the main register's clock and passes its
// announcements on. It keeps no venue data.

#include "core/json.h"
#include "core/tarih.h"
#include "data/ek_dare_ayari.h"
#include "data/net/eslesme_siniri.h"
#include "platform/veri_koruma.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;
class QTimer;

struct BulunanDare
{
    QString adres; // sender's address, ":" and the announced port
    QString ad;    // the venue's name
};

class EkDareIstemci final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareIstemci)

public:
    static constexpr quint16 port = 47810;
    static constexpr quint16 duyuruPortu = 47811;
    static const QString ulasilamiyorMetni;
    static const QString cevapYokMetni;

    struct Zamanlar
    {
        // Each step of a request has its own limit, so a main register
        // that went silent is noticed after at most one of them.
        std::chrono::milliseconds baglanti{3'000}; // connecting
        std::chrono::milliseconds acilis{4'000};   // from the start until the request is sent
        std::chrono::milliseconds bas{6'000};      // from the request sent until the reply's head
        std::chrono::milliseconds govde{6'000};    // reading the reply's body
        // A pairing's reply may wait for its turn in the main register's
        // line of pairing codes (a flood of wrong codes, or only many): its
        // head is awaited past the line's longest wait.
        std::chrono::milliseconds eslesme{ag::EslesmeSirasi::enUzunBekleme + std::chrono::seconds(24)};
        std::chrono::milliseconds tekrar{1'000}; // before a command's second try
        std::chrono::milliseconds yoklama{1'000};
    };

    // A reply as it came: its status (0 when the request failed) and its
    // object.
    struct Cevap
    {
        int durum = 0;
        json::Object govde;
        bool okundu = false;
    };

    // `veriKlasoru` holds the pairing file, written on a successful pairing.
    EkDareIstemci(EkDareAyari ayar, QString veriKlasoru, QObject* ust = nullptr);
    ~EkDareIstemci() override;

    void zamanlarAyarla(const Zamanlar& z) { _zaman = z; }
    void korumaAyarla(const VeriKoruma& k) { _koruma = k; }

    const EkDareAyari& ayar() const { return _ayar; }
    bool eslesti() const { return _ayar.eslesti(); }
    const std::optional<json::Object>& durum() const { return _durum; }
    bool bagli() const { return _bagli; }
    const std::optional<QString>& hata() const { return _hata; }
    bool taninmadi() const { return _taninmadi; }
    const std::optional<QString>& kullanici() const { return _kullanici; }
    const std::optional<QString>& oturum() const { return _oturum; }
    const QString& kullaniciAdi() const { return _kullaniciAdi; }
    // The main register's clock minus this PC's, from the last good poll.
    qint64 saatFarkiUs() const { return _saatFarkiUs; }
    // The main register's clock.
    Tarih simdi() const;

    // Listens `sure` for main registers' announcements on `dinlenen` and
    // hands over what it heard, each main register once, in the order first
    // heard.
    static void ara(QObject* baglam, std::function<void(const QList<BulunanDare>&)> cevap,
                    quint16 dinlenen = duyuruPortu, std::chrono::milliseconds sure = std::chrono::seconds(5));
    // One announcement datagram from `gonderen`, or nothing when it is not
    // a main register's.
    static std::optional<BulunanDare> duyuruOku(const QByteArray& veri, const QHostAddress& gonderen);

    // Pairs with the main register at `adres` (port 47810 when none is
    // given); none on success, else the text to show.
    void eslestir(const QString& adres, const QString& kod, const QString& ad,
                  std::function<void(const std::optional<QString>&)> sonuc);
    // Starts (or restarts) the one-second poll and polls at once.
    void baslat();
    // One status poll; nothing while one runs or while unpaired.
    void yenile();
    // Sends a command and hands over its reply; never fails.
    void komut(const QString& tur, const json::Object& veri, std::function<void(const json::Object&)> sonuc);
    void girisYap(const QString& kullanici, const QString& pin,
                  std::function<void(const std::optional<QString>&)> sonuc);
    void cikisYap();
    // Stops the poll and drops every request in flight; nothing is handed
    // over afterwards.
    void kapat();

    // A reply's body as the client reads it: "" is an empty object, any
    // value but an object reads as one; false in `okundu` when it is not
    // JSON.
    static Cevap cevapOku(int durum, const QByteArray& govde);
    // The announcement step of a good poll: the texts to show of the list
    // under "duyurular".
    QStringList duyurulariAyikla(const json::Value& liste);
    // The poll's handling of a reply, as `yenile` applies it.
    void durumIsle(const Cevap& c);

Q_SIGNALS:
    void degisti();
    void duyuru(const QString& metin);

private:
    // `bas`: how long the reply's head may take once the request is sent
    // (the `bas` of the limits when none is given).
    void istek(const QByteArray& yontem, const QString& adres, const QString& yol, const json::Object* govde,
               std::function<void(const Cevap&)> sonuc, std::optional<std::chrono::milliseconds> bas = std::nullopt);
    void dene(const QString& tur, const json::Object& govde, int deneme,
              std::function<void(const json::Object&)> sonuc);

    EkDareAyari _ayar;
    QString _klasor;
    VeriKoruma _koruma;
    Zamanlar _zaman;
    QNetworkAccessManager* _ag;
    QTimer* _yoklama;
    std::optional<json::Object> _durum;
    bool _bagli = false;
    std::optional<QString> _hata;
    bool _taninmadi = false;
    std::optional<QString> _kullanici;
    std::optional<QString> _oturum;
    QString _kullaniciAdi;
    qint64 _saatFarkiUs = 0;
    qint64 _sayac = 0;
    std::optional<qint64> _sonDuyuru;
    bool _mesgul = false;
    bool _kapandi = false;
};
