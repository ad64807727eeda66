#include "data/net/servisler.h"

#include "data/app_settings.h"
#include "data/dare_store.h"

#include <QTimer>

ModulluServis::ModulluServis(DareStore& d, AppSettings& ayarlar, Modul modul, QObject* ust)
    : QObject(ust), _d(d), _ayarlar(ayarlar), _modul(modul)
{
}

void ModulluServis::kontrol()
{
    const bool acik = _ayarlar.modulAcik(_modul);
    if (acik && !_calisiyor && !_baslatilamadi) {
        _calisiyor = baslat();
        _baslatilamadi = !_calisiyor;
        Q_EMIT degisti();
    } else if (!acik && _calisiyor) {
        durdur();
        _calisiyor = false;
        Q_EMIT degisti();
    }
}

KacakBekcisi::KacakBekcisi(DareStore& d, AppSettings& a, QObject* ust) : QObject(ust), _d(d), _ayarlar(a)
{
    connect(&_d, &DareStore::degisti, this, &KacakBekcisi::degerlendir);
    connect(&_ayarlar, &AppSettings::degisti, this, &KacakBekcisi::degerlendir);
    degerlendir();
}

void KacakBekcisi::kontrol()
{
    // The check itself joins with the network watch; until then there is
    // nothing to look at.
}

void KacakBekcisi::degerlendir()
{
    _acik = _ayarlar.modulAcik(Modul::kacakOyun);
}

Bulut::Bulut(QString klasor, std::function<std::string()> veri, QObject* ust)
    : QObject(ust), _klasor(std::move(klasor)), _veri(std::move(veri))
{
}

void Bulut::sonra(std::function<void()> is)
{
    QTimer::singleShot(0, this, std::move(is));
}

void Bulut::hesapIstegi(const QString&, const QString&, Bitince bitince)
{
    sonra([bitince] { bitince(baglantiYok); });
}

void Bulut::sifreSifirla(const QString&, Bitince bitince)
{
    sonra([bitince] { bitince(QStringLiteral("İnternete bağlanılamadı.")); });
}

void Bulut::yedekle(bool, Bitince bitince)
{
    sonra([this, bitince] {
        bitince(girisYapildi() ? baglantiYok : QStringLiteral("Bulut hesabına giriş yapılmadı."));
    });
}

void Bulut::cikisYap()
{
    _eposta.clear();
    _hesapId.clear();
    _yenilemeAnahtari.clear();
    _sonYedek.reset();
    _hata.reset();
    Q_EMIT durumDegisti();
}

void Bulut::yedekler(YedeklerBitince bitince)
{
    sonra([bitince] { bitince(std::nullopt, baglantiYok); });
}

void Bulut::indir(const BulutYedegi&, IndirBitince bitince)
{
    sonra([bitince] { bitince(std::nullopt, baglantiYok); });
}
