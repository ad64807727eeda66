// The data-file keeper's rewrite: the document written anew from the old
// one and the records on the rewriting worker, the switch to the new
// document and log, and the data composed for the cloud.

#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit_ekleyici.h"
#include "data/kalici_kayit_ic.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThreadPool>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// Keeps the 60 newest daily backups; manual and other backups never match.
void gunlukleriBuda(const QString& klasor)
{
    static const QRegularExpression gunluk(u"\\d{4}-\\d{2}-\\d{2}\\.json$"_s);
    int sayi = 0;
    for (const QString& yol : kalici_kayit_ic::yedekListesi(klasor)) {
        if (!gunluk.match(yol).hasMatch())
            continue;
        if (++sayi > KaliciKayit::gunlukYedekSiniri)
            QFile::remove(yol);
    }
}

} // namespace

std::optional<QString> KaliciKayit::_birlestir(const QString& taban, const kayit_gunlugu::Kimlik& tabanKimligi,
                                               const kayit_gunlugu::Katman& katman, const kayit_gunlugu::Yazici& yaz,
                                               QFile* acik, const QString& an)
{
    QFile yerel(taban);
    QFile& f = acik ? *acik : yerel;
    std::string_view eski;
    if (!taban.isEmpty()) {
        if (!f.isOpen() && !f.open(QIODevice::ReadOnly))
            return kalici_kayit_ic::dosyaAdi(taban) + u" açılamadı: "_s + f.errorString();
        if (quint64(f.size()) != tabanKimligi.boyut)
            return kalici_kayit_ic::dosyaAdi(taban) + u" beklenmedik biçimde değişmiş"_s;
        if (f.size() > 0) {
            uchar* m = f.map(0, f.size());
            if (!m)
                return kalici_kayit_ic::dosyaAdi(taban) + u" okunamadı: "_s + f.errorString();
            eski = std::string_view(reinterpret_cast<const char*>(m), std::size_t(f.size()));
        }
    }
    // The pages read so far go back; they are the file's, not ours.
    const auto okundu = [&eski](std::size_t kadar) { kalici_kayit_ic::okunaniBirak(eski, kadar); };
    auto sonuc = kayit_gunlugu::birlestir(eski, katman, an.isEmpty() ? saat::simdi().iso() : an, yaz, okundu);
    // A file opened by the caller may be read again: its map goes now.
    if (!eski.empty())
        f.unmap(reinterpret_cast<uchar*>(const_cast<char*>(eski.data())));
    return sonuc;
}

BelgeMetni KaliciKayit::veri()
{
    if (!bagliMi())
        return {};
    _degisimiBekle();
    // What the store holds now goes to the log as a save would, then the
    // document and the log are composed.
    if (!_durdu) {
        _kayitKurVeBekle([this](const KurulanKayit& k) {
            if (k.kayit && !k.kayit->empty())
                _ekle(k, [](const std::optional<QString>& hata) {
                    if (hata)
                        gunluk::yaz(u"kayit", u"kaydedilemedi: "_s + *hata);
                });
        });
    }
    // The document is opened now: a rewrite may put another in its place
    // before the text is composed.
    auto f = std::make_shared<QFile>(_taban);
    if (!_taban.isEmpty() && !f->open(QIODevice::ReadOnly)) {
        gunluk::yaz(u"kayit", u"veri birleştirilemedi: "_s + kalici_kayit_ic::dosyaAdi(_taban) + u" açılamadı: "_s + f->errorString());
        return {};
    }
    BelgeMetni b;
    // The records are folded once, by the first reading, and the fold is
    // kept for the next: a reader on another thread would fold them again
    // in memory of its own, beside what the first one freed.
    struct Katlanan
    {
        std::once_flag bir;
        std::shared_ptr<const kayit_gunlugu::Katman> katman;
    };
    auto katlanan = std::make_shared<Katlanan>();
    // The same text each time it is asked for: the save time is now's.
    b.akim = [taban = _taban, kimlik = _tabanKimligi, parcalar = _dondur(), f, katlanan,
              an = saat::simdi().iso()](const BelgeMetni::Yazici& yaz) {
        std::call_once(katlanan->bir, [&] { katlanan->katman = kayit_gunlugu::katla(parcalar); });
        const auto& katman = katlanan->katman;
        bool durdu = false;
        const auto hata = _birlestir(taban, kimlik, *katman, [&](std::string_view p) {
            durdu = !yaz(p);
            return !durdu;
        }, f.get(), an);
        if (hata && !durdu)
            gunluk::yaz(u"kayit", u"veri birleştirilemedi: "_s + *hata);
        return !hata;
    };
    return b;
}

void KaliciKayit::sikistir(Bitince bitince)
{
    if (_durdu) {
        if (bitince)
            bitince(u"Kayıt bağlı değil"_s);
        return;
    }
    if (bitince)
        _sikistirmaBekleyenler.push_back(std::move(bitince));
    if (_sikistirma) {
        _sikistirmaTekrar = true;
        return;
    }
    _sikistirmayiBaslat();
}

void KaliciKayit::_sikistirmayiBaslat()
{
    _sikistirmaTekrar = false;
    ++_sikistirmaNo;
    _sessizlik->stop();
    Sikistirma s;
    // The records so far are read on the worker, not copied here: a large
    // log's take tens of milliseconds to copy.
    const auto parcalar = _dondur();
    s.parcaSayisi = parcalar.size();
    if (_bekleyenElleYedek)
        s.elleYedek = *std::exchange(_bekleyenElleYedek, std::nullopt);
    s.bekleyenler = std::exchange(_sikistirmaBekleyenler, {});
    _sikistirma = std::move(s);

    // Records handed over from here on are those of the new log.
    auto ekleyici = _ekleyici;
    _ekleyiciHavuzu->start([ekleyici] {
        ekleyici->isaret = ekleyici->saglamBoy;
        ekleyici->isaretOncesi = ekleyici->bekleyen.size();
    });

    const QString taban = _taban;
    const kayit_gunlugu::Kimlik tabanKimligi = _tabanKimligi;
    const QString gecici = dosya::yaziliyorAdi(dosya());
    _sikistiriciHavuzu->start([this, taban, tabanKimligi, parcalar, gecici] {
        const auto katman = kayit_gunlugu::katla(parcalar);
        std::optional<QString> hata;
        kayit_gunlugu::Kimlik kimlik;
        int kod = 0;
        {
            QFile f(gecici);
            if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                kod = dosya::sonHataKodu();
                hata = kalici_kayit_ic::dosyaAdi(gecici) + u" açılamadı: "_s + f.errorString();
            } else {
                std::string tampon;
                tampon.reserve(std::size_t(1) << 20);
                bool yazildi = true;
                const auto bosalt = [&] {
                    if (tampon.empty())
                        return true;
                    kimlik.boyut += tampon.size();
                    kimlik.crc = std::uint32_t(
                        ::crc32(kimlik.crc, reinterpret_cast<const Bytef*>(tampon.data()), uInt(tampon.size())));
                    yazildi = kalici_kayit_ic::tamYaz(f, tampon, &kod);
                    tampon.clear();
                    return yazildi;
                };
                hata = _birlestir(taban, tabanKimligi, *katman, [&](std::string_view p) {
                    while (!p.empty()) {
                        const std::size_t n = std::min(p.size(), tampon.capacity() - tampon.size());
                        tampon.append(p.substr(0, n));
                        p.remove_prefix(n);
                        if (tampon.size() == tampon.capacity() && !bosalt())
                            return false;
                    }
                    return true;
                });
                if (!hata && bosalt()) {
                    errno = 0;
                    if (!dosya::indir(f)) {
                        kod = dosya::sonHataKodu();
                        yazildi = false;
                    }
                }
                if (!yazildi)
                    hata = kalici_kayit_ic::dosyaAdi(gecici) + u" yazılamadı: "_s + dosya::yazmaNedeni(kod, f);
                f.close();
            }
        }
        if (hata)
            QFile::remove(gecici);
        const bool yerYok = hata && dosya::yerYokMu(kod);
        QMetaObject::invokeMethod(this, [this, hata, kimlik, yerYok] { _sikistirmaYazildi(hata, kimlik, yerYok); },
                                  Qt::QueuedConnection);
    });
}

void KaliciKayit::_sikistirmaYazildi(const std::optional<QString>& hata, const kayit_gunlugu::Kimlik& k, bool yerYok)
{
    if (hata || _durdu) {
        QFile::remove(dosya::yaziliyorAdi(dosya()));
        _sikistirmaBitti(hata ? *hata : u"Kayıt bağlı değil"_s, QString(), k, -1, yerYok);
        return;
    }
    // The switch to the new document and log runs after every append
    // handed over before it.
    _degisimSuruyor = true;
    auto ekleyici = _ekleyici;
    const bool tabanVeri = _taban == dosya();
    // Where the old document is once the new one stands in its place; the
    // log on the disk names it until the new log takes the log's place.
    const QString eskiTaban = tabanVeri ? onceki() : _taban;
    // The log holds every record since the old document: should the new
    // log not get its place, the data goes on as the old document and its
    // log, which is how loading finds it.
    const bool eskiGunlukTam = _gunlukHazir && !eskiTaban.isEmpty() && eskiTaban != dosya();
    const kayit_gunlugu::Kimlik eskiKimlik = _tabanKimligi;
    const QString veri = dosya(), onceki = this->onceki(), gunlukYolu = gunluk();
    const QString bugun = _bugununYedegi();
    const QString elle = _sikistirma->elleYedek;
    const QString yedekler = yedekKlasoru();
    _ekleyiciHavuzu->start([this, ekleyici, tabanVeri, eskiTaban, eskiGunlukTam, eskiKimlik, veri, onceki, gunlukYolu,
                            bugun, elle, yedekler, k] {
        std::optional<QString> hata, yedekHatasi;
        bool gunlukTamam = false, yerlesti = false, eskiGunlukte = false;
        const QString yeniGunluk = gunlukYolu + u".yeni"_s;
        const std::string kuyruk = ekleyici->kuyruk(k);
        hata = dosya::guvenliYaz(yeniGunluk, kuyruk);
        // The previous copy is the document this one replaces: a second
        // name, not a second write. Only a "veri.json" that built a store
        // (the one loaded, or written since) becomes it, so a damaged one
        // never pushes out the last good version.
        if (!hata && QFileInfo::exists(veri) && tabanVeri)
            hata = dosya::baglaYaDaKopyala(veri, onceki);
        if (!hata)
            hata = dosya::tasi(dosya::yaziliyorAdi(veri), veri);
        if (hata) {
            QFile::remove(dosya::yaziliyorAdi(veri));
            QFile::remove(yeniGunluk);
        } else {
            yerlesti = true;
            // Until this rename the old log still names the old document,
            // now "veri.onceki.json"; loading looks for it there. The log is
            // closed first: a file held open cannot be replaced everywhere.
            ekleyici->f.reset();
            const auto gHata = dosya::tasi(yeniGunluk, gunlukYolu);
            if (gHata) {
                QFile::remove(yeniGunluk);
                hata = gHata;
            }
            if (gHata && eskiGunlukTam && !ekleyici->bozuk && ekleyici->saglamBoy >= 0
                && ekleyici->kimlik == eskiKimlik) {
                // The old log stays in use and is opened again with the next
                // record; the new document counts for nothing until a
                // rewrite puts its log in place too.
                eskiGunlukte = true;
                ekleyici->isaretOncesi = 0;
            } else {
                if (gHata) {
                    // The old log lacks records the new document holds: it
                    // must not take the data back to the old document at
                    // the next start. Without it, loading takes the new one.
                    if (QFileInfo::exists(gunlukYolu) && !QFile::remove(gunlukYolu))
                        QFile::remove(onceki);
                    dosya::klasorunuIndir(gunlukYolu);
                }
                ekleyici->kimlik = k;
                ekleyici->bozuk = false;
                ekleyici->isaret = 0;
                // Records that waited for room since before the rewrite
                // began are in the new document; those after it go to the
                // new log.
                ekleyici->bekleyen.erase(ekleyici->bekleyen.begin(),
                                         ekleyici->bekleyen.begin() + std::ptrdiff_t(ekleyici->isaretOncesi));
                ekleyici->isaretOncesi = 0;
                ekleyici->saglamBoy = gHata ? -1 : qint64(kuyruk.size());
                int kod = 0;
                gunlukTamam = !gHata && !ekleyici->ac(&kod);
            }
            // The new document is sound whatever became of the log.
            yedekHatasi = gunlukYedegiAl(veri, bugun, yedekler);
            if (!hata && !elle.isEmpty())
                hata = QDir().mkpath(yedekler) ? dosya::baglaYaDaKopyala(veri, elle)
                                               : std::optional<QString>(u"yedekler klasörü açılamadı"_s);
        }
        const qint64 boy = gunlukTamam ? ekleyici->saglamBoy : -1;
        QMetaObject::invokeMethod(this, [this, hata, yedekHatasi, yerlesti, eskiGunlukte, eskiTaban, bugun, k, boy] {
            _degisimSuruyor = false;
            if (yerlesti)
                _yedekSonucu(yedekHatasi, bugun);
            if (eskiGunlukte) {
                _taban = eskiTaban;
                _sikistirmaBitti(hata, QString(), k, -1);
            } else {
                _sikistirmaBitti(hata, yerlesti ? dosya() : QString(), k, boy);
            }
        }, Qt::QueuedConnection);
    });
}

std::optional<QString> KaliciKayit::gunlukYedegiAl(const QString& veri, const QString& bugun, const QString& yedekler)
{
    if (!QDir().mkpath(yedekler))
        return u"yedekler klasörü açılamadı"_s;
    if (QFileInfo::exists(bugun))
        return std::nullopt;
    // Nothing rewrites a file in place, so the day's backup may share the
    // document's bytes.
    if (auto hata = dosya::baglaYaDaKopyala(veri, bugun))
        return hata;
    gunlukleriBuda(yedekler);
    return std::nullopt;
}

QString KaliciKayit::_bugununYedegi() const
{
    return yedekKlasoru() + u'/' + kalici_kayit_ic::tarihAdi(saat::simdi()) + u".json"_s;
}

void KaliciKayit::_yedekSonucu(const std::optional<QString>& hata, const QString& yedek)
{
    if (!hata) {
        _yedekHatasi.reset();
        _yedekBeklemeMs = _sikistirmaIlkBeklemeMs;
        return;
    }
    gunluk::yaz(u"kayit", u"günlük yedek alınamadı: "_s + *hata);
    // As a failed rewrite: not tried again before the wait is over.
    _yedekBeklemeMs = _yedekHatasi ? std::min(_yedekBeklemeMs * 2, enUzunSikistirmaBeklemesiMs) : _sikistirmaIlkBeklemeMs;
    _yedekHatasi = hata;
    _yedekHatasiAni = saat::simdi();
    _yedekYolu = yedek;
}

bool KaliciKayit::_yedekVakti() const
{
    if (!_yedekHatasi)
        return true;
    const qint64 gecen = _yedekHatasiAni.usTo(saat::simdi()) / 1000;
    return gecen < 0 || gecen >= _yedekBeklemeMs;
}

void KaliciKayit::_yedegiDene()
{
    // Only the day's backup of the document already written: on the
    // appending worker, where the document is switched.
    _yedekDeneniyor = true;
    _ekleyiciHavuzu->start([this, veri = dosya(), bugun = _yedekYolu, yedekler = yedekKlasoru()] {
        const auto hata = gunlukYedegiAl(veri, bugun, yedekler);
        QMetaObject::invokeMethod(this, [this, hata, bugun] {
            _yedekDeneniyor = false;
            _yedekSonucu(hata, bugun);
            Q_EMIT yedekBitti();
        }, Qt::QueuedConnection);
    });
}

void KaliciKayit::_sikistirmaBitti(const std::optional<QString>& hata, const QString& yeniTaban,
                                   const kayit_gunlugu::Kimlik& kimlik, qint64 gunlukBoyu, bool yerYok)
{
    if (!_sikistirma)
        return;
    Sikistirma s = std::move(*_sikistirma);
    _sikistirma.reset();
    if (!yeniTaban.isEmpty()) {
        _sonSikistirma.start();
        _taban = yeniTaban;
        _tabanKimligi = kimlik;
        // The records the new document holds are let go on the worker: a
        // large log's texts take tens of milliseconds to free.
        const auto son = _donuk.begin() + std::ptrdiff_t(std::min(s.parcaSayisi, _donuk.size()));
        auto eski = std::make_shared<std::vector<std::shared_ptr<const kayit_gunlugu::Katman>>>(_donuk.begin(), son);
        _donuk.erase(_donuk.begin(), son);
        _sikistiriciHavuzu->start([eski = std::move(eski)]() mutable { eski.reset(); });
        _gunlukHazir = gunlukBoyu >= 0 && !s.sonrasiHata;
        _gunlukBoyu = std::max<qint64>(gunlukBoyu, 0);
        // Every change taken is in the document on the disk.
        if (!_kaydediliyor && _katmanBos())
            _kayitsizIlk.reset();
    }
    if (hata) {
        _sonHata = hata;
        gunluk::yaz(u"kayit", u"veri dosyası yeniden yazılamadı: "_s + *hata);
        if (!_durdu)
            _sikistirmaErtele(*hata, yerYok);
    } else {
        // Everything is on the disk now; the time of the last save stays
        // that of the saves (those waiting for this one set it).
        _sonHata.reset();
        _sikistirmaHatasi.reset();
        _sikistirmaYerYok = false;
        _sikistirmaBeklemeMs = _sikistirmaIlkBeklemeMs;
    }
    for (const Bitince& b : s.bekleyenler)
        b(hata);
    Q_EMIT sikistirmaBitti();
    if (_durdu || _bitiyor || _sikistirma)
        return;
    if (_sikistirmaTekrar && hata && !_bekleyenElleYedek && !_sikistirmaVakti()) {
        // Asked for again while this one ran: that waits too; only a
        // manual backup is tried at once.
        _sikistirmaTekrar = false;
        const std::vector<Bitince> bekleyenler = std::exchange(_sikistirmaBekleyenler, {});
        for (const Bitince& b : bekleyenler)
            b(hata);
        return;
    }
    if (_sikistirmaTekrar || (!hata && !_gunlukHazir && !_katmanBos()))
        _sikistirmayiBaslat();
}

void KaliciKayit::_degisimiBekle()
{
    // The document and the log are being switched on the worker: wait for
    // it and take its result, so that _taban names the file on the disk.
    for (int i = 0; i < 4 && _degisimSuruyor; ++i) {
        _ekleyiciHavuzu->waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

const std::vector<std::shared_ptr<const kayit_gunlugu::Katman>>& KaliciKayit::_dondur()
{
    if (!_katman.bosMu())
        _donuk.push_back(std::make_shared<const kayit_gunlugu::Katman>(std::exchange(_katman, {})));
    return _donuk;
}
