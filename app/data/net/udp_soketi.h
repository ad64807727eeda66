#pragma once
// The one UDP socket the wake-up packets and the network scan go through:
// bound on every IPv4 address at a port the system picks, able to
// broadcast, reading what comes back. Where it sends is the caller's, so
// tests aim it at their own sockets on loopback.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>

#include <functional>
#include <optional>

class QUdpSocket;

class UdpSoketi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UdpSoketi)

public:
    explicit UdpSoketi(QObject* ust = nullptr);
    ~UdpSoketi() override;

    // Binds; `cokluHop` sets the multicast hop limit. False when it cannot.
    bool ac(std::optional<int> cokluHop = std::nullopt);
    // One datagram; false when it did not go out whole.
    bool gonder(const QByteArray& veri, const QHostAddress& hedef, quint16 port);
    void kapat();

    // Each datagram that arrives, with its sender's IPv4 address as text.
    std::function<void(const QString& gonderen, const QByteArray& veri)> gelince;

private:
    void oku();
    QUdpSocket* _soket = nullptr;
};
