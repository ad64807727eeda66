#pragma once
// The main register's server for the QOR agents of the venue's PCs and
// simulators. It runs while some client station is in use: agents find it
// by its UDP announcement, open a WebSocket on "/jova" and pair with one
// station, by the station's pairing code or, on a rented simulator, by the
// rental's key. After that the register pushes the station's state, menu,
// rules and messages, and the agent's reports go to the store operations.
// Wrong pairing codes are limited per address and for all addresses
// together; an agent that drops while its station is in use is warned
// about after 30 seconds.
//
// Everything runs on the event loop; only the search behind a salted staff
// PIN runs on a worker, and its answer is applied on the loop.

#include "core/json.h"
#include "core/tarih.h"
#include "data/net/soket_sunucusu.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class DareStore;
class QThreadPool;
class QTimer;

namespace ag {
class Duyurucu;
}

// A station's latest screen frame; tells its viewers when a new one came.
class JovaKareTutucu final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<QByteArray>& deger() const { return _deger; }
    void degerAyarla(std::optional<QByteArray> d)
    {
        _deger = std::move(d);
        Q_EMIT degisti();
    }
Q_SIGNALS:
    void degisti();

private:
    std::optional<QByteArray> _deger;
};

class JovaSunucu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JovaSunucu)

public:
    static constexpr quint16 port = 47800;
    static constexpr quint16 duyuruPortu = 47801;
    static constexpr std::chrono::seconds kopmaSiniri{30};
    // The longest text frame taken, in characters.
    static constexpr qsizetype enUzunMetin = 65536;
    // The longest device name kept of what an agent reports.
    static constexpr qsizetype enUzunCihazAdi = 60;
    // Digits the salted staff check tries at most; longer PINs go by the
    // plain path only.
    static constexpr int enCokPinHanesi = 8;

    // Where it listens and announces; tests move both onto loopback.
    struct Ag
    {
        QHostAddress adres = QHostAddress::AnyIPv4;
        quint16 port = JovaSunucu::port;
        QHostAddress duyuruHedefi = QHostAddress::Broadcast;
        quint16 duyuruPortu = JovaSunucu::duyuruPortu;
        std::chrono::milliseconds duyuruAraligi{2000};
        std::chrono::milliseconds nabiz{5000};
        std::chrono::milliseconds tik{1000};
        // Where wake-up packets go: every host of the segment, on the two
        // ports that wake-on-LAN listeners use.
        QHostAddress uyandirmaHedefi = QHostAddress::Broadcast;
        QList<quint16> uyandirmaPortlari{9, 7};
    };

    // Asynchronous answers: none on success, else the sentence to show.
    using Bitince = std::function<void(std::optional<QString>)>;
    // The maker's answer to an ownership query, or none.
    using SahiplikCevabi = std::function<void(std::optional<json::Object>)>;
    using SahiplikSor = std::function<void(const QString& makineAnahtari, const QString& kiraId, SahiplikCevabi)>;

    // How long maintenance mode lasts, on the agent and in the mark here.
    static constexpr std::chrono::seconds bakimSuresi{900};

    explicit JovaSunucu(DareStore& d, QObject* ust = nullptr);
    ~JovaSunucu() override;

    void agAyarla(const Ag& ag) { _ag = ag; }


    // Binds and starts; false (and `hata` set) when the port cannot be had.
    bool baslat();
    // Closes every connection without leaving drop warnings, then the port.
    void durdur();
    bool calisiyor() const { return _soket.acik(); }
    // The port actually bound (the configured one, or the system's pick).
    quint16 dinlenenPort() const { return _soket.port(); }
    // The HTTP server while it runs; tests shorten its limits.
    http::Sunucu* webSunucusu() const { return _soket.web(); }
    // Why the last start failed; start-up then leaves the server off.
    const std::optional<QString>& hata() const { return _hata; }

    bool bagli(const QString& masaId) const { return _soketler.contains(masaId); }
    QStringList bagliMasalar() const { return _soketler.keys(); }
    // Stations whose agent dropped at least kopmaSiniri ago while the
    // station is still in use, with the time of the drop.
    QMap<QString, Tarih> kopukUyarilari() const;
    void kopmaGoruldu(const QString& masaId);

    const QMap<QString, QString>& cihazlar() const { return _cihazlar; }
    const QMap<QString, QString>& surumler() const { return _surumler; }
    const QMap<QString, QString>& ipAdresleri() const { return _ipAdresleri; }
    const QMap<QString, QString>& kodlar() const { return _kodlar; }
    const QMap<QString, QString>& tuzlar() const { return _tuzlar; }
    qint64 sayac() const { return _sayac; }
    ag::EslesmeSiniri& eslesmeSiniri() { return _soket.sinir(); }

    // This PC's addresses for the panels, loopback and link-local left out.
    static QStringList adresler();

    // One second of the server's work (the timer runs it): the update push
    // to every agent, the drop warnings and the owner's notice of them.
    void saniye();
    // The update push to one station's agent: menu, rules, messages and
    // state, each sent when it changed (the state also every fifth second);
    // `zorla` sends all four.
    void gonder(const QString& masaId, bool zorla = false);

    // The announcement datagram.
    QByteArray duyuruYuku() const;
    // The label of a staff-authorised action for the owner's notice.
    static QString islemYazisi(const QString& islem);
    // A fresh salt: 16 random bytes as 32 lower-case hex digits.
    static QString yeniTuz();
    // The salted digest an agent sends for a PIN.
    static QString tuzluOzet(const QString& tuz, const QString& pin);
    // The PIN of `hane` digits whose salted digest is `ozet`, found by
    // trying them all (PINs are stored only as slow digests).
    static std::optional<QString> pinBul(const QString& tuz, const QString& ozet, const QList<int>& haneler);

    // A text frame from a connection without a socket, paired with the
    // station (none: unpaired), as the frame handler takes it; what would
    // be sent is handed to the sink. For the fuzz driver.
    void cerceveDene(const std::optional<QString>& masaId, const QString& metin,
                     const std::function<void(const QString&)>& giden = {});

    // --- actions from the register ---------------------------------------

    std::optional<QString> bakimBaslat(const QString& masaId);
    std::optional<QString> bakimBitir(const QString& masaId);
    bool bakimda(const QString& masaId) const;
    // Restart (true) or shut down (false) the PC.
    std::optional<QString> guc(const QString& masaId, bool yenidenBaslat);
    // Wakes a switched-off PC by the MAC addresses its agent reported.
    void uyandir(const QString& masaId, Bitince bitince);
    // The same, answered at once: the datagrams go out before it returns.
    std::optional<QString> uyandirHemen(const QString& masaId);
    // The 102-byte wake-up packet for a MAC address written in any of the
    // usual forms; none when it does not hold 12 hex digits.
    static std::optional<QList<quint8>> sihirliPaket(const QString& mac);
    // Applies the PC's speed profile on the router at the agent's address.
    void hizUygula(const QString& masaId, Bitince bitince = {});
    const QMap<QString, QString>& hizHatalari() const { return _hizHatalari; }
    const QMap<QString, Tarih>& bakimBitisleri() const { return _bakimBitisleri; }

    // Screen frames: a request for one frame, and the holder through which
    // viewers get them. Each `ekran` registers a viewer, each
    // `izlemeBitti` unregisters one; the last one takes the holder away.
    std::optional<QString> ekranIste(const QString& masaId, bool kucuk = false);
    using KareTutucu = JovaKareTutucu;
    KareTutucu* ekran(const QString& masaId);
    void izlemeBitti(const QString& masaId);
    int izleyiciler(const QString& masaId) const { return _izleyiciler.value(masaId); }

    // Asks the maker whether the machine belongs to a rental firm or was
    // reported stolen; tests replace it.
    static SahiplikSor sahiplikSor;
    static void varsayilanSahiplikSor(const QString& makineAnahtari, const QString& kiraId, SahiplikCevabi cevap);
    // The maker's service ("https://host"), a setting of the installation;
    // while empty no query is made.
    static QString sahiplikServisi;

Q_SIGNALS:
    // The server's own state changed (running, its agents coming and
    // leaving, their drops warned about or checked, what they reported);
    // the store's changes are the store's signal.
    void degisti();

private:
    struct Baglanti;
    using BaglantiP = std::shared_ptr<Baglanti>;

    void mesaj(const BaglantiP& b, const json::Object& m);
    // `sirada`: its turn to have the code compared has come.
    void merhaba(const BaglantiP& b, const json::Object& m, bool sirada = false);
    void dagit(const BaglantiP& b, const json::Object& m);
    void yetkili(const BaglantiP& b, const json::Object& m);
    void bitti(const BaglantiP& b, int kod);
    void storeDegisti();
    bool kopukGecerli(const QString& masaId) const;
    void yaz(const BaglantiP& b, const QString& metin);
    void yaz(const BaglantiP& b, const json::Object& o);
    void kapat(const BaglantiP& b);
    void tuzGonder(const BaglantiP& b, const QString& masaId);
    void reddet(const BaglantiP& b, const json::Object& hata);
    void bildir();
    void bildirSonra();
    // After a pairing by code: drops the agent when its machine is not the
    // venue's to use.
    void _sahiplikDenetle(const QString& masaId, const QString& makineAnahtari, const BaglantiP& b);
    bool gonderildi(const BaglantiP& b, const json::Object& o);

    DareStore& _d;
    Ag _ag;
    ag::Duyurucu* _duyurucu = nullptr;
    QThreadPool* _isciler;
    qint64 _sayac = 0;
    QMap<QString, BaglantiP> _soketler;
    QMap<QString, QString> _ipAdresleri;
    QMap<QString, QString> _kodlar;
    QMap<QString, QString> _cihazlar;
    QMap<QString, QString> _surumler;
    QMap<QString, QString> _tuzlar;
    QMap<QString, Tarih> _kopmalar;
    QSet<QString> _bildirilenKopmalar;
    QHash<QString, QString> _sonDurumlar;
    QHash<QString, QString> _sonMenuler;
    QHash<QString, QString> _sonMesajlar;
    QHash<QString, QString> _sonKurallar;
    // The latest screen frame of a station whose picture is being watched.
    QHash<QString, KareTutucu*> _kareler;
    QHash<QString, int> _izleyiciler;
    QMap<QString, Tarih> _bakimBitisleri;
    QMap<QString, QString> _hizHatalari;

    std::optional<QString> _hata;
    QMetaObject::Connection _dinleyici;
    bool _bildirimBekliyor = false;
    http::SoketSunucusu _soket;
};

