#pragma once
// The long-lived services start-up makes on the main register. Each is a
// change notifier that lives for the whole run and switches itself on or
// off by the settings; the servers' network work joins them as the local
// network, the secondary registers and the cloud link are built.

#include "core/json.h"
#include "core/tarih.h"
#include "data/moduller.h"
#include "data/net/jova_sunucu.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DareStore;
class AppSettings;

// A service that runs while its module is on.
class ModulluServis : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ModulluServis)

public:
    ModulluServis(DareStore& d, AppSettings& ayarlar, Modul modul, QObject* ust = nullptr);

    bool calisiyor() const { return _calisiyor; }
    // Starts the service when its module is on and it is neither running
    // nor stopped by a failed start; stops it when the module is off.
    void kontrol();

Q_SIGNALS:
    void degisti();

protected:
    virtual bool baslat() { return true; }
    virtual void durdur() {}

    DareStore& _d;
    AppSettings& _ayarlar;

private:
    Modul _modul;
    bool _calisiyor = false;
    bool _baslatilamadi = false;
};

class EkDareSunucusu final : public ModulluServis
{
    Q_OBJECT
public:
    static constexpr quint16 port = 47810;
    EkDareSunucusu(DareStore& d, AppSettings& a, QObject* ust = nullptr) : ModulluServis(d, a, Modul::ekDare, ust) {}
};

class QorTv final : public ModulluServis
{
    Q_OBJECT
public:
    static constexpr quint16 port = 47802;
    QorTv(DareStore& d, AppSettings& a, QObject* ust = nullptr) : ModulluServis(d, a, Modul::qorTv, ust) {}
};

class QorPool final : public ModulluServis
{
    Q_OBJECT
public:
    static constexpr quint16 port = 47806;
    QorPool(DareStore& d, AppSettings& a, QObject* ust = nullptr) : ModulluServis(d, a, Modul::qorPool, ust) {}
};

// The watch for play without an open session; listens by itself.
class KacakBekcisi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KacakBekcisi)
public:
    KacakBekcisi(DareStore& d, AppSettings& a, QObject* ust = nullptr);
    bool acik() const { return _acik; }
    // One check now, unless one runs, the module is off or no device is
    // bound; the answer comes later through the store.
    void kontrol();

private:
    void degerlendir();
    DareStore& _d;
    AppSettings& _ayarlar;
    bool _acik = false;
};

// One backup of the account in the cloud.
struct BulutYedegi
{
    QString id;        // the device id it is stored under
    QString isletmeAdi;
    std::optional<Tarih> tarih;
    int parcaSayisi = 0;
    bool buBilgisayar = false;
};

// The cloud link: made with the data folder and the source of the data
// document for backups; signed out until an account is set up. The account
// work answers as it does without a network until the identity service and
// the backup store are reached; every answer comes on the event loop, never
// inside the call.
class Bulut : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bulut)
public:
    Bulut(QString klasor, std::function<std::string()> veri, QObject* ust = nullptr);

    DareStore* dare = nullptr;
    std::function<bool()> qrAcik, wuzAcik, yoneticiAcik, jovaAcik, jovaOnayKasada;

    static inline const QString baglantiYok =
        QStringLiteral("İnternete bağlanılamadı. Bağlantıyı kontrol edip tekrar dene.");

    // An account is signed in: its user id and refresh token are both known.
    bool girisYapildi() const { return !_hesapId.isEmpty() && !_yenilemeAnahtari.isEmpty(); }
    const QString& eposta() const { return _eposta; }
    const std::optional<Tarih>& sonYedek() const { return _sonYedek; }
    bool yedekleniyor() const { return _yedekleniyor; }
    const std::optional<QString>& hata() const { return _hata; }
    // What the owner's app changed lately, newest first (at most 20).
    const QStringList& sonDegisiklikler() const { return _sonDegisiklikler; }
    // Signed in, nothing pending and backed up at least once.
    bool bagli() const { return girisYapildi() && !_hata && _sonYedek.has_value(); }

    const QString& klasor() const { return _klasor; }
    // Wakes the live send when an owner notification is queued.
    void bildirimVar() {}
    // The store or the settings changed: a backup is due.
    void degisti() {}

    // Each ends with nothing on success, else the sentence to show.
    using Bitince = std::function<void(const std::optional<QString>&)>;
    virtual void hesapIstegi(const QString& eposta, const QString& sifre, Bitince bitince);
    virtual void sifreSifirla(const QString& eposta, Bitince bitince);
    virtual void yedekle(bool zorla, Bitince bitince);
    virtual void cikisYap();
    // The account's backups, newest first, or why they could not be had.
    using YedeklerBitince = std::function<void(const std::optional<QList<BulutYedegi>>&, const QString& hata)>;
    virtual void yedekler(YedeklerBitince bitince);
    // The data document of a backup, or why it could not be had.
    using IndirBitince = std::function<void(const std::optional<json::Object>&, const QString& hata)>;
    virtual void indir(const BulutYedegi& yedek, IndirBitince bitince);

Q_SIGNALS:
    // The account, the backup state or the pending error changed.
    void durumDegisti();

protected:
    // Runs the answer on the event loop, if the link still exists then.
    void sonra(std::function<void()> is);

    QString _eposta;
    QString _hesapId;
    QString _yenilemeAnahtari;
    std::optional<Tarih> _sonYedek;
    bool _yedekleniyor = false;
    std::optional<QString> _hata;
    QStringList _sonDegisiklikler;

private:
    QString _klasor;
    std::function<std::string()> _veri;
};
