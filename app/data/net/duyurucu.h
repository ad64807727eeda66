#pragma once
// What the local-network servers need around their HTTP port: the UDP
// announcement that lets a device on the network find this register, and
// the list of this PC's addresses that the panels show for typing in.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;
class QUdpSocket;

namespace ag {

// Sends one datagram at a steady rhythm while it runs. The payload is asked
// for at each turn; no payload skips that turn (a server whose devices are
// all out of use stays quiet). A socket that cannot be bound leaves the
// announcer silent and the server running.
class Duyurucu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Duyurucu)

public:
    using Yuk = std::function<std::optional<QByteArray>()>;

    explicit Duyurucu(QObject* parent = nullptr);
    ~Duyurucu() override;

    // The first datagram goes one interval after the start.
    bool baslat(const QHostAddress& hedef, quint16 hedefPort, std::chrono::milliseconds aralik, Yuk yuk);
    void durdur();
    bool calisiyor() const;
    // One announcement now, as the timer sends it.
    void duyur();

private:
    QUdpSocket* _soket = nullptr;
    QTimer* _saat;
    QHostAddress _hedef;
    quint16 _port = 0;
    Yuk _yuk;
};

// This PC's addresses that other devices can reach, in the order the
// system lists its interfaces: no loopback or link-local address; IPv4 only
// when asked. Never fails: what could be gathered, possibly nothing.
QStringList adresler(bool sadeceIpv4);

} // namespace ag
