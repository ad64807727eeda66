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
#include "data/parcalar/bulut_giden_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

// Refusals that no retry can turn into success.
bool kaliciRet(const QString& kod)
{
    return kod == u"PERMISSION_DENIED"_s || kod == u"INVALID_ARGUMENT"_s || kod == u"NOT_FOUND"_s
        || kod == u"FAILED_PRECONDITION"_s;
}

} // namespace

const json::Array& Bulut::_kutu() const
{
    return store ? store->bulutGidenKutusu : _yedekKutu;
}

QStringList Bulut::_kutudanAl(const std::function<bool(const json::Value&)>& secilen, bool yalnizIlki)
{
    return store ? BulutGidenIslemleri::al(*store, secilen, yalnizIlki)
                 : BulutGidenIslemleri::al(_yedekKutu, secilen, yalnizIlki);
}

void Bulut::gidenEkle(const QString& anahtar, json::Array yazilar)
{
    if (!girisYapildi()) {
        gunluk::yaz(u"bulut", u"hesap yok, gönderilmeyecek: "_s + anahtar);
        return;
    }
    _gidenDurumlari.remove(anahtar);
    json::Object o;
    o["anahtar"] = json::str(anahtar);
    o["uid"] = json::str(*uid);
    o["yazilar"] = std::move(yazilar);
    o["zaman"] = json::tarihYaz(saat::simdi());
    const QStringList birakilanlar = store ? BulutGidenIslemleri::koy(*store, std::move(o), gidenSiniri)
                                           : BulutGidenIslemleri::koy(_yedekKutu, std::move(o), gidenSiniri);
    for (const QString& eski : birakilanlar) {
        gunluk::yaz(u"bulut", u"giden kutusu dolu, en eskisi bırakıldı: "_s + eski);
        _gidenDurumlari.remove(eski);
    }
}

bool Bulut::gidenBekliyor(const QString& anahtar) const
{
    for (const json::Value& v : _kutu())
        if (BulutGidenIslemleri::anahtari(v) == anahtar)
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
    const QStringList eskiler = _kutudanAl([&simdi](const json::Value& v) {
        const std::optional<Tarih> zaman = json::jTarihN(json::Okuyucu(v)["zaman"]);
        return !zaman || zaman->usTo(simdi) >= gidenOmruGun * Tarih::usGun;
    });
    for (const QString& eski : eskiler) {
        gunluk::yaz(u"bulut", u"giden bir haftadır gönderilemedi, bırakıldı: "_s + eski);
        _gidenDurumlari.remove(eski);
    }
    if (!girisYapildi() || _gidenGonderiliyor)
        return;

    const json::Value* secilen = nullptr;
    for (const json::Value& v : _kutu()) {
        const json::Okuyucu o(v);
        if (json::jStr(o["uid"]) != *uid)
            continue; // another account's: it waits until that one signs in
        const auto d = _gidenDurumlari.constFind(BulutGidenIslemleri::anahtari(v));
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
    const QString anahtar = BulutGidenIslemleri::anahtari(giden);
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
    (void)_kutudanAl([&giden](const json::Value& v) { return v == giden; }, true);
    if (!gidenBekliyor(anahtar))
        _gidenDurumlari.remove(anahtar);
    gidenleriGonder();
}
