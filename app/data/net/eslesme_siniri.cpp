#include "data/net/eslesme_siniri.h"

#include "core/saat.h"

#include <QRandomGenerator>

#include <openssl/crypto.h>

bool sabitSureliEsit(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    return a.isEmpty() || CRYPTO_memcmp(a.data(), b.data(), std::size_t(a.size())) == 0;
}

bool sabitSureliEsit(const QString& a, const QString& b)
{
    return sabitSureliEsit(QByteArrayView(a.toUtf8()), QByteArrayView(b.toUtf8()));
}

QString rastgeleBelirtec()
{
    quint32 b[4];
    QRandomGenerator::system()->fillRange(b);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(b), sizeof b).toHex());
}

QString cokYanlisKodMetni()
{
    return QStringLiteral("Çok sayıda yanlış kod denendi. Birkaç dakika sonra yeniden dene.");
}

namespace ag {

namespace {

// The service's slot for peers counted by their network address.
constexpr PinKaynagi kaynak = PinKaynagi::ajanAdresi;

PinAnahtari anahtar(const QString& adres)
{
    return {kaynak, adres};
}

} // namespace

EslesmeSiniri::EslesmeSiniri() : EslesmeSiniri(Ayar{}) {}

EslesmeSiniri::EslesmeSiniri(const Ayar& ayar) : _ayar(ayar)
{
    PinDenemeSiniri::Kural k;
    k.serbestDeneme = ayar.adresBasina;
    k.ilkBeklemeSn = ayar.kilitSn;
    k.enUzunBeklemeSn = ayar.kilitSn;
    _adresler.kuralAyarla(kaynak, k);
}

void EslesmeSiniri::buda(const Tarih& simdi)
{
    const Tarih sinir = simdi.addSecs(-_ayar.pencereSn);
    while (!_zamanlar.empty() && _zamanlar.front() < sinir)
        _zamanlar.pop_front();
}

EslesmeSiniri::Izin EslesmeSiniri::izin(const QString& adres)
{
    return _adresler.kalanUs(anahtar(adres)) > 0 ? Izin::adresKilitli : Izin::var;
}

bool EslesmeSiniri::pencereDolu()
{
    buda(saat::simdi());
    return _ayar.pencereEnFazla > 0 && pencerede() >= _ayar.pencereEnFazla;
}

qint64 EslesmeSiniri::kilitKalanUs(const QString& adres) const
{
    return _adresler.kalanUs(anahtar(adres));
}

void EslesmeSiniri::dogru(const QString& adres)
{
    _adresler.say(anahtar(adres), true);
}

EslesmeSiniri::Yanlis EslesmeSiniri::yanlis(const QString& adres)
{
    const Tarih simdi = saat::simdi();
    _zamanlar.push_back(simdi);
    buda(simdi);
    const PinAnahtari a = anahtar(adres);
    // A run that ended in a lock starts afresh once the lock is over.
    if (_adresler.yanlisSayisi(a) >= _ayar.adresBasina && _adresler.kalanUs(a) == 0)
        _adresler.say(a, true);
    const PinDenemeSiniri::Deneme d = _adresler.say(a, false);
    Yanlis y;
    y.kilitlendi = d.sonuc == PinDenemeSiniri::Sonuc::yanlis && d.baslayanSn > 0;
    // A locked address starts again from nothing once its lock runs out.
    y.sayi = y.kilitlendi ? 0 : d.yanlis;
    y.pencerede = pencerede();
    return y;
}

} // namespace ag
