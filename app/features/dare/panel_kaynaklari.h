#pragma once
// What the floor's request panel reads and answers beyond the store: the PC
// agent server's dropped connections, the alert operations of the agents and
// of the play watch, the member app's and the QR menu's answers, the cloud
// sign-in, and the requests and chat of client stations. Start-up links them
// to this run's objects and hands them to the frame, the frame to the floor
// it builds, the floor to its panel. What a panel is not handed stands in:
// it reports nothing and does nothing, since without the cloud and the agent
// server no such request or alert can arrive. Tests hand their fakes.

#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/gecici_kayitlar.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DareStore;
class QWidget;

namespace panel_kaynaklari {

// The PC agent server: stations whose agent dropped and was not yet checked.
// Its signal tells of the server's own news (an agent came or left, a drop
// was warned about or checked), which the store does not tell: the floor
// redraws its cards' agent line and its request panel on it.
class AjanSunucusu : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AjanSunucusu)

public:
    AjanSunucusu() = default;
    ~AjanSunucusu() override = default;
    // Station id to the time its agent dropped.
    virtual SiraliHarita<QString, Tarih> kopukUyarilari() const = 0;
    virtual void kopmaGoruldu(const QString& masaId) = 0;

Q_SIGNALS:
    void degisti();
};

// The alerts of the agents and of the watch for play without a session.
class UyariIslemleri
{
public:
    virtual ~UyariIslemleri() = default;
    // Clears the station's performance alert and mutes new ones for a while.
    virtual void performansGoruldu(DareStore& d, const QString& masaId) = 0;
    virtual void yasakliGoruldu(DareStore& d, const QString& masaId) = 0;
    // Ignores the station's play-without-session alert for 30 minutes.
    virtual void kacakYoksayIsaretle(DareStore& d, const QString& masaId) = 0;
};

// Answers to the members' app. A refusal is the Turkish sentence shown
// unchanged.
class WuzIslemleri
{
public:
    virtual ~WuzIslemleri() = default;
    // A table request that carries the member's choices.
    virtual bool wuzMasaTalebiSecimli(const DareStore& d, const WuzIstek& istek) const = 0;
    // The member's customer record, found or made; its id.
    virtual std::optional<QString> wuzMusteri(DareStore& d, const WuzIstek& istek) = 0;
    virtual std::optional<QString> wuzMasaTalebiOnayla(DareStore& d, const WuzIstek& istek) = 0;
    // Settles the pending member-to-table bindings of tables now open.
    virtual void wuzBekleyenMasalariBagla(DareStore& d) = 0;
    // Binds the member to a table opened by hand from the request: records
    // the binding and settles the bindings.
    virtual void wuzMasaBagla(DareStore& d, const QString& masaId, const QString& musteriId);
    virtual std::optional<QString> wuzIstekOnayla(DareStore& d, const WuzIstek& istek) = 0;
    virtual void wuzIstekReddet(DareStore& d, const WuzIstek& istek, const QString& mesaj) = 0;
};

// Answers to the guests of the table QR menu and the pool tablets.
class QrIslemleri
{
public:
    virtual ~QrIslemleri() = default;
    virtual QString qrSiparisYazi(const DareStore& d, const QrIstek& istek) const = 0;
    virtual qint64 qrSiparisTutari(const DareStore& d, const QrIstek& istek) const = 0;
    virtual std::optional<QString> qrSiparisOnayla(DareStore& d, const QrIstek& istek) = 0;
    virtual void qrIstekTamam(DareStore& d, const QrIstek& istek) = 0;
    virtual void qrIstekReddet(DareStore& d, const QrIstek& istek, const QString& mesaj) = 0;
};

// The register's side of what client stations ask for beside the store's
// own lists.
class JovaIstemciIslemleri
{
public:
    virtual ~JovaIstemciIslemleri() = default;
    // Stations with at least one unread message from the station.
    virtual QStringList simMesajBekleyen(const DareStore& d) const = 0;
    // Reading drops the stations whose state no longer fits the request.
    virtual SiraliHarita<QString, Tarih> simEkSureBekleyen(DareStore& d) = 0;
    virtual SiraliHarita<QString, Tarih> simMolaBekleyen(DareStore& d) = 0;
    virtual void simEkSureReddet(DareStore& d, const QString& masaId) = 0;
    virtual void simMolaReddet(DareStore& d, const QString& masaId) = 0;
    // Drops the break request and pauses the session; the pause's refusal.
    virtual std::optional<QString> simMolaOnayla(DareStore& d, const QString& masaId) = 0;
};

struct Kaynaklar
{
    // None while the agent server does not run.
    AjanSunucusu* ajan = nullptr;
    UyariIslemleri* uyari = nullptr;
    WuzIslemleri* wuz = nullptr;
    QrIslemleri* qr = nullptr;
    JovaIstemciIslemleri* istemci = nullptr;
    // Whether a cloud account is signed in (an account id and a renewal
    // token stored); none: no cloud link.
    std::function<bool()> bulutGirisYapildi;
    // The chat dialog with one client station; returns when it has closed.
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId)> simMesajDialog;
};

// What k links in, else the stand-in.
UyariIslemleri& uyari(const Kaynaklar& k);
WuzIslemleri& wuz(const Kaynaklar& k);
QrIslemleri& qr(const Kaynaklar& k);
JovaIstemciIslemleri& istemci(const Kaynaklar& k);
bool bulutGirisYapildi(const Kaynaklar& k);

} // namespace panel_kaynaklari
