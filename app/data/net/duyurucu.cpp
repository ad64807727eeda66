#include "data/net/duyurucu.h"

#include <QNetworkInterface>
#include <QTimer>
#include <QUdpSocket>

namespace ag {

Duyurucu::Duyurucu(QObject* parent) : QObject(parent), _saat(new QTimer(this))
{
    connect(_saat, &QTimer::timeout, this, &Duyurucu::duyur);
}

Duyurucu::~Duyurucu() = default;

bool Duyurucu::baslat(const QHostAddress& hedef, quint16 hedefPort, std::chrono::milliseconds aralik, Yuk yuk)
{
    durdur();
    _hedef = hedef;
    _port = hedefPort;
    _yuk = std::move(yuk);
    _soket = new QUdpSocket(this);
    // Qt opens UDP sockets with broadcasting allowed.
    if (!_soket->bind(QHostAddress::AnyIPv4, 0)) {
        delete _soket;
        _soket = nullptr;
        return false;
    }
    _saat->start(aralik);
    return true;
}

void Duyurucu::durdur()
{
    _saat->stop();
    delete _soket;
    _soket = nullptr;
}

bool Duyurucu::calisiyor() const
{
    return _soket != nullptr;
}

void Duyurucu::duyur()
{
    if (!_soket || !_yuk)
        return;
    if (const std::optional<QByteArray> yuk = _yuk())
        _soket->writeDatagram(*yuk, _hedef, _port); // a failed send waits for the next turn
}

QStringList adresler(bool sadeceIpv4)
{
    QStringList l;
    for (const QNetworkInterface& arayuz : QNetworkInterface::allInterfaces()) {
        if (!(arayuz.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& e : arayuz.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.isLoopback() || a.isLinkLocal() || a.isNull())
                continue;
            if (sadeceIpv4 && a.protocol() != QAbstractSocket::IPv4Protocol)
                continue;
            l << a.toString();
        }
    }
    return l;
}

} // namespace ag
