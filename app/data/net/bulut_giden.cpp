// The outbox: answers, outcomes and reports that must reach the cloud even
// when the network or the program goes down first. Each entry is one atomic
// batch of writes of one account under a key of its own; it lies in the
// store's document, so the data-file keeper saves it together with the
// change that caused it, and it is gone from there only once the cloud took
// it, refused it for good, or it waited a week.

#include "data/net/bulut.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dare_store.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Refusals that no retry can turn into success.
bool kaliciRet(const QString& kod)
{
    return kod == u"PERMISSION_DENIED"_s || kod == u"INVALID_ARGUMENT"_s || kod == u"NOT_FOUND"_s
        || kod == u"FAILED_PRECONDITION"_s;
}

QString anahtarOf(const json::Value& v)
{
    return json::jStr(json::Okuyucu(v)["anahtar"]);
}

} // namespace

json::Array& Bulut::_kutu()
{
    return store ? store->bulutGidenKutusu : _yedekKutu;
}

const json::Array& Bulut::_kutu() const
{
    return store ? store->bulutGidenKutusu : _yedekKutu;
}

void Bulut::_kutuDegisti()
{
    // Told on the next turn of the event loop: the entry may have come from
    // inside a store operation that notifies at its own end.
    if (!store || _kutuBildirimi)
        return;
    _kutuBildirimi = true;
    QTimer::singleShot(0, this, [this] {
        _kutuBildirimi = false;
        if (store)
            Q_EMIT store->degisti();
    });
}

void Bulut::gidenEkle(const QString& anahtar, json::Array yazilar)
{
    if (!girisYapildi()) {
        gunluk::yaz(u"bulut", u"hesap yok, gönderilmeyecek: "_s + anahtar);
        return;
    }
    json::Array& kutu = _kutu();
    for (auto it = kutu.begin(); it != kutu.end();)
        it = anahtarOf(*it) == anahtar ? kutu.erase(it) : it + 1;
    _gidenDurumlari.remove(anahtar);
    json::Object o;
    o["anahtar"] = json::str(anahtar);
    o["uid"] = json::str(*uid);
    o["yazilar"] = std::move(yazilar);
    o["zaman"] = json::tarihYaz(saat::simdi());
    kutu.push_back(std::move(o));
    while (kutu.size() > std::size_t(gidenSiniri)) {
        gunluk::yaz(u"bulut", u"giden kutusu dolu, en eskisi bırakıldı: "_s + anahtarOf(kutu.front()));
        _gidenDurumlari.remove(anahtarOf(kutu.front()));
        kutu.erase(kutu.begin());
    }
    _kutuDegisti();
}

bool Bulut::gidenBekliyor(const QString& anahtar) const
{
    for (const json::Value& v : _kutu())
        if (anahtarOf(v) == anahtar)
            return true;
    return false;
}

qsizetype Bulut::gidenSayisi() const
{
    return qsizetype(_kutu().size());
}

void Bulut::gidenleriGonder()
{
    const Tarih simdi = saat::simdi();
    json::Array& kutu = _kutu();
    bool degisti = false;
    for (auto it = kutu.begin(); it != kutu.end();) {
        const std::optional<Tarih> zaman = json::jTarihN(json::Okuyucu(*it)["zaman"]);
        if (!zaman || zaman->usTo(simdi) >= gidenOmruGun * Tarih::usGun) {
            gunluk::yaz(u"bulut", u"giden bir haftadır gönderilemedi, bırakıldı: "_s + anahtarOf(*it));
            _gidenDurumlari.remove(anahtarOf(*it));
            it = kutu.erase(it);
            degisti = true;
        } else {
            ++it;
        }
    }
    if (degisti)
        _kutuDegisti();
    if (!girisYapildi() || _gidenGonderiliyor)
        return;

    const json::Value* secilen = nullptr;
    for (const json::Value& v : kutu) {
        const json::Okuyucu o(v);
        if (json::jStr(o["uid"]) != *uid)
            continue; // another account's: it waits until that one signs in
        const auto d = _gidenDurumlari.constFind(anahtarOf(v));
        if (d != _gidenDurumlari.constEnd() && simdi.isBefore(d->sonraki))
            continue;
        secilen = &v;
        break;
    }
    if (!secilen)
        return;
    _gidenGonderiliyor = true;
    const json::Value giden = *secilen;
    _token([this, giden](const BulutCevap& t) {
        if (!t.tamam()) {
            _gidenSonucu(giden, t);
            return;
        }
        _commit(t.metin, json::jList(json::Okuyucu(giden)["yazilar"]),
                [this, giden](const BulutCevap& c) { _gidenSonucu(giden, c); });
    });
}

void Bulut::_gidenSonucu(const json::Value& giden, const BulutCevap& c)
{
    _gidenGonderiliyor = false;
    const QString anahtar = anahtarOf(giden);
    const std::optional<QString> kod = c.hataKodu();
    const bool birak = c.tamam() || (kod && kaliciRet(*kod));
    if (!birak) {
        GidenDurumu& d = _gidenDurumlari[anahtar];
        d.beklemeSn = d.beklemeSn == 0 ? gidenIlkBeklemeSn : std::min(d.beklemeSn * 2, gidenEnUzunBeklemeSn);
        d.sonraki = saat::simdi().addSecs(d.beklemeSn);
        return;
    }
    if (!c.tamam())
        gunluk::yaz(u"bulut", u"giden reddedildi ("_s + *kod + u"), bırakıldı: "_s + anahtar);
    // Only the entry that was sent goes; a newer one under the same key
    // (queued while this one travelled) stays.
    json::Array& kutu = _kutu();
    for (auto it = kutu.begin(); it != kutu.end(); ++it)
        if (*it == giden) {
            kutu.erase(it);
            break;
        }
    if (!gidenBekliyor(anahtar))
        _gidenDurumlari.remove(anahtar);
    _kutuDegisti();
    gidenleriGonder();
}
