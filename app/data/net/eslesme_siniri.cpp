#include "data/net/eslesme_siniri.h"

#include "core/saat.h"
#include "data/parcalar/olay_islemleri.h"

#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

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

using namespace Qt::StringLiterals;

QString cokYanlisKodMetni()
{
    return u"Çok sayıda yanlış kod denendi. Birkaç dakika sonra yeniden dene."_s;
}

QString siraDoluMetni()
{
    return u"Eşleştirme sırası dolu; biraz sonra yeniden dene."_s;
}

QString bekletmeOlayiMetni(const QString& ad)
{
    return ad + u": yanlış eşleşme kodu hakkı tükendi; yeni eşleştirmeler sırada bekliyor ya da geri çevriliyor"_s;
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

// The allowance starts full, however many codes the port holds: its first
// look cuts it to its size.
EslesmeSiniri::EslesmeSiniri(const Ayar& ayar)
    : _ayar(ayar), _payUs(qint64(std::max(ayar.payEnFazla, 0)) * 86'400 * Tarih::usSaniye), _payAni(saat::simdi())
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

void EslesmeSiniri::dogru(const QString& adres, const QString& kod)
{
    _adresler.say(anahtar(adres), true);
    hatirla(adres, kod);
}

void EslesmeSiniri::hatirla(const QString& adres, const QString& kod)
{
    if (kod.isEmpty())
        return;
    // Only right codes come here, so the list grows with the venue's own
    // devices; still, each address keeps its newest few and the list its
    // newest addresses.
    constexpr qsizetype adresBasina = 4;
    constexpr qsizetype enFazlaAdres = 4096;
    if (!_bilinenler.contains(adres) && _bilinenler.size() >= enFazlaAdres)
        _bilinenler.clear();
    QStringList& l = _bilinenler[adres];
    l.removeAll(kod);
    l.append(kod);
    if (l.size() > adresBasina)
        l.removeFirst();
}

bool EslesmeSiniri::bilinen(const QString& adres, const QString& kod) const
{
    bool var = false;
    for (const QString& k : _bilinenler.value(adres))
        var = sabitSureliEsit(k, kod) || var;
    return var;
}

qsizetype EslesmeSiniri::kodSayisi() const
{
    return std::max<qsizetype>(_kodSayisi ? _kodSayisi() : 1, 1);
}

qint64 EslesmeSiniri::bedelUs() const
{
    // Bounded so that a store of any size keeps the sums below in range
    // (a code a day at most).
    const qint64 kodlar = std::min<qint64>(kodSayisi(), 86'400);
    return std::min<qint64>(_ayar.payAraligiSn * kodlar, 86'400) * Tarih::usSaniye;
}

void EslesmeSiniri::doldur(const Tarih& simdi)
{
    const qint64 tam = qint64(_ayar.payEnFazla) * bedelUs();
    // A clock put back refills nothing; one put forward fills at most up.
    const qint64 gecen = std::max<qint64>(0, _payAni.usTo(simdi));
    _payUs = std::min(tam, _payUs + gecen);
    _payAni = simdi;
}

bool EslesmeSiniri::payVar()
{
    doldur(saat::simdi());
    return _ayar.payEnFazla <= 0 || _payUs >= bedelUs();
}

EslesmeSiniri::Yanlis EslesmeSiniri::yanlis(const QString& adres)
{
    const Tarih simdi = saat::simdi();
    ++_toplam;
    _zamanlar.push_back(simdi);
    buda(simdi);
    doldur(simdi);
    _payUs = std::max<qint64>(0, _payUs - bedelUs());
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

EslesmeSirasi::EslesmeSirasi(EslesmeSiniri& sinir, QObject* ust) : QObject(ust), _sinir(sinir), _saat(new QTimer(this))
{
    // The allowance follows the register's clock; the line looks at it
    // twice a second while somebody waits.
    _saat->setInterval(500);
    connect(_saat, &QTimer::timeout, this, &EslesmeSirasi::ilerle);
}

EslesmeSirasi::Sonuc EslesmeSirasi::sira(const QString& adres, const QString& kod, std::function<void()> dene,
                                         std::function<bool()> acik)
{
    if (_sinir.bilinen(adres, kod))
        return Sonuc::simdi;
    // A place whose peer gave up holds nothing: neither a place in the
    // line nor its address's one place.
    std::erase_if(_sira, [](const Bekleyen& b) { return !b.acik(); });
    if (_sira.empty() && _sinir.payVar())
        return Sonuc::simdi;
    if (bekliyor(adres) || qsizetype(_sira.size()) >= enFazla)
        return Sonuc::dolu;
    _sira.push_back({adres, std::move(dene), std::move(acik)});
    _saat->start();
    return Sonuc::bekliyor;
}

void EslesmeSirasi::ilerle()
{
    // Each turn may take the allowance (a wrong code) or not (a right
    // code); a place whose peer went away is passed over.
    while (!_sira.empty() && _sinir.payVar()) {
        Bekleyen b = std::move(_sira.front());
        _sira.pop_front();
        if (b.acik())
            b.dene();
    }
    if (_sira.empty())
        _saat->stop();
}

OlaySeyreltici::OlaySeyreltici(DareStore& d, QString tur, QObject* ust)
    : QObject(ust), _d(d), _tur(std::move(tur)), _saat(new QTimer(this))
{
    _saat->setInterval(1000);
    connect(_saat, &QTimer::timeout, this, &OlaySeyreltici::ilerle);
}

void OlaySeyreltici::yaz(const QString& aciklama)
{
    // A minute over writes its count first, so that each count is the
    // attempts of its own minute however the timer keeps up.
    ilerle();
    const Tarih simdi = saat::simdi();
    const bool sessiz = !_sonYazilan || _sonYazilan->usTo(simdi) >= araligiSn * Tarih::usSaniye
                        || simdi < *_sonYazilan;
    if (sessiz && _biriken == 0) {
        _sonYazilan = simdi;
        OlayIslemleri::olayKaydet(_d, _tur, aciklama);
        return;
    }
    _sonAciklama = aciklama;
    ++_biriken;
    // Started once, never again: a flood calls here far more often than
    // the timer's interval, and a timer started anew would never run out.
    if (!_saat->isActive())
        _saat->start();
}

void OlaySeyreltici::ilerle()
{
    if (_biriken == 0) {
        _saat->stop();
        return;
    }
    const Tarih simdi = saat::simdi();
    if (_sonYazilan && _sonYazilan->usTo(simdi) < araligiSn * Tarih::usSaniye && !(simdi < *_sonYazilan))
        return;
    _sonYazilan = simdi;
    const QString aciklama =
        _sonAciklama + u" (son bir dakikada "_s + QString::number(_biriken) + u" kez)"_s;
    _biriken = 0;
    _saat->stop();
    OlayIslemleri::olayKaydet(_d, _tur, aciklama);
}

} // namespace ag
