#include "data/net/udp_soketi.h"

#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QVariant>

UdpSoketi::UdpSoketi(QObject* ust) : QObject(ust) {}

UdpSoketi::~UdpSoketi()
{
    kapat();
}

bool UdpSoketi::ac(std::optional<int> cokluHop)
{
    kapat();
    _soket = new QUdpSocket(this);
    if (!_soket->bind(QHostAddress::AnyIPv4, 0)) {
        kapat();
        return false;
    }
    _soket->setSocketOption(QAbstractSocket::MulticastTtlOption, QVariant(cokluHop.value_or(1)));
    connect(_soket, &QUdpSocket::readyRead, this, &UdpSoketi::oku);
    return true;
}

bool UdpSoketi::gonder(const QByteArray& veri, const QHostAddress& hedef, quint16 port)
{
    return _soket && _soket->writeDatagram(veri, hedef, port) == veri.size();
}

void UdpSoketi::kapat()
{
    if (!_soket)
        return;
    _soket->disconnect(this);
    _soket->close();
    _soket->deleteLater();
    _soket = nullptr;
}

void UdpSoketi::oku()
{
    while (_soket && _soket->hasPendingDatagrams()) {
        const QNetworkDatagram d = _soket->receiveDatagram(65536);
        if (!d.isValid())
            continue;
        bool v4 = false;
        const quint32 a = d.senderAddress().toIPv4Address(&v4);
        if (gelince)
            gelince(v4 ? QHostAddress(a).toString() : d.senderAddress().toString(), d.data());
    }
}
