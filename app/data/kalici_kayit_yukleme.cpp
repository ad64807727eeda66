// The data-file keeper's loading: the candidates in order, each document
// decoded as it is read into memory of its own, with its log replayed.

#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit_ekleyici.h"
#include "data/kalici_kayit_ic.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/mman.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// Memory for a loaded document. A data file's tree is millions of small
// keys and texts; taken from the heap one by one they cost about a third
// more than the tree itself. Here they are cut from blocks of their own,
// and a block goes back to the system when the last value in it is freed:
// the lists the store converts and drops give their memory back while the
// closed bills it keeps stay packed. A log's replay fills each list's own
// lane of blocks (kayit_gunlugu::listeSeridi). A value copied from the
// document later is made here too (a copy keeps its source's memory),
// possibly on another thread, hence the lock and the atomic counts.
class BlokKaynagi final : public boost::json::memory_resource
{
public:
    BlokKaynagi() = default;
    BlokKaynagi(const BlokKaynagi&) = delete;
    BlokKaynagi& operator=(const BlokKaynagi&) = delete;
    ~BlokKaynagi() override
    {
        if (_ortak.blok)
            birak(_ortak.blok);
        for (const Serit& s : _seritler)
            if (s.blok)
                birak(s.blok);
#ifndef Q_OS_WIN
        if (_seriKalan > 0)
            munmap(_seri, _seriKalan * blokBoyu);
#endif
    }

private:
#ifdef Q_OS_WIN
    // The system's own allocation granularity: blocks come aligned.
    static constexpr std::size_t blokBoyu = 64 * 1024;
#else
    static constexpr std::size_t blokBoyu = 256 * 1024;
#endif
    // Larger pieces (the tables of long lists) come from the heap as usual.
    static constexpr std::size_t buyukParca = 16 * 1024;

    // At the start of every block; blocks are aligned to their size, so an
    // address finds its block. The count holds the live pieces, plus one
    // while the block is the one being filled.
    struct alignas(16) Baslik
    {
        std::atomic<std::size_t> canli{1};
    };

    static bool buyukMu(std::size_t n, std::size_t hiza) { return n > buyukParca || hiza > alignof(Baslik); }

    static Baslik* blogu(void* p)
    {
        return reinterpret_cast<Baslik*>(reinterpret_cast<std::uintptr_t>(p) & ~std::uintptr_t(blokBoyu - 1));
    }

#ifndef Q_OS_WIN
    // Blocks are mapped a run at a time, so that a large document does not
    // cost the system one mapping per block; each is still given back alone.
    static constexpr std::size_t seriBoyu = 16;
#endif

    // The block being filled and how far.
    struct Doldurulan
    {
        Baslik* blok = nullptr;
        std::size_t dolu = 0;
    };
    struct Serit : Doldurulan
    {
        std::string ad;
        Serit(std::string a, Baslik* b, std::size_t d) : Doldurulan{b, d}, ad(std::move(a)) {}
    };

    // Called under the lock.
    void* blokAl()
    {
#ifdef Q_OS_WIN
        return VirtualAlloc(nullptr, blokBoyu, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
#else
        if (_seriKalan == 0) {
            // One block more than the run, then the unaligned ends are given back.
            const std::size_t boy = (seriBoyu + 1) * blokBoyu;
            void* ham = mmap(nullptr, boy, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (ham == MAP_FAILED)
                return nullptr;
            const auto bas = reinterpret_cast<std::uintptr_t>(ham);
            const auto hizali = (bas + blokBoyu - 1) & ~std::uintptr_t(blokBoyu - 1);
            if (hizali > bas)
                munmap(ham, hizali - bas);
            if (const std::size_t kuyruk = bas + boy - (hizali + seriBoyu * blokBoyu))
                munmap(reinterpret_cast<void*>(hizali + seriBoyu * blokBoyu), kuyruk);
            _seri = reinterpret_cast<char*>(hizali);
            _seriKalan = seriBoyu;
        }
        void* blok = _seri;
        _seri += blokBoyu;
        --_seriKalan;
        return blok;
#endif
    }

    static void birak(Baslik* b)
    {
        if (b->canli.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        b->~Baslik();
#ifdef Q_OS_WIN
        VirtualFree(b, 0, MEM_RELEASE);
#else
        munmap(b, blokBoyu);
#endif
    }

    void* do_allocate(std::size_t n, std::size_t hiza) override
    {
        if (buyukMu(n, hiza))
            return hiza > __STDCPP_DEFAULT_NEW_ALIGNMENT__ ? ::operator new(n, std::align_val_t(hiza)) : ::operator new(n);
        const std::string_view serit = kayit_gunlugu::listeSeridi();
        const std::lock_guard<std::mutex> kilit(_kilit);
        Doldurulan& d = serit.empty() ? _ortak : seridi(serit);
        std::size_t bas = (d.dolu + hiza - 1) & ~(hiza - 1);
        // ">=": a piece never ends on the block's end, so its address
        // always lies inside the block (also for an empty piece).
        if (!d.blok || bas + n >= blokBoyu) {
            void* yeni = blokAl();
            if (!yeni)
                throw std::bad_alloc();
            if (d.blok)
                birak(d.blok);
            d.blok = new (yeni) Baslik;
            bas = sizeof(Baslik);
        }
        d.blok->canli.fetch_add(1, std::memory_order_relaxed);
        d.dolu = bas + n;
        return reinterpret_cast<char*>(d.blok) + bas;
    }

    // Called under the lock.
    Doldurulan& seridi(std::string_view ad)
    {
        for (Serit& s : _seritler)
            if (s.ad == ad)
                return s;
        _seritler.emplace_back(std::string(ad), nullptr, 0);
        return _seritler.back();
    }

    void do_deallocate(void* p, std::size_t n, std::size_t hiza) override
    {
        if (!buyukMu(n, hiza))
            birak(blogu(p));
        else if (hiza > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(p, std::align_val_t(hiza));
        else
            ::operator delete(p);
    }

    bool do_is_equal(const boost::json::memory_resource& o) const noexcept override { return this == &o; }

    std::mutex _kilit;
    Doldurulan _ortak;
    std::vector<Serit> _seritler;
#ifndef Q_OS_WIN
    char* _seri = nullptr; // the run's blocks not handed out yet
    std::size_t _seriKalan = 0;
#endif
};

// A data file decoded as it is read, in pieces: the whole text is never in
// memory beside its tree. The same rules as json::coz. kimlik gets the
// file's size and CRC-32, which the change log names.
std::optional<json::Value> belgeyiOku(const QString& yol, kayit_gunlugu::Kimlik* kimlik = nullptr,
                                      const json::OgeAlici* alici = nullptr)
{
    if (kimlik)
        *kimlik = {};
    std::function<void(std::string_view)> say;
    if (kimlik)
        say = [kimlik](std::string_view p) {
            kimlik->boyut += p.size();
            kimlik->crc = std::uint32_t(::crc32(kimlik->crc, reinterpret_cast<const Bytef*>(p.data()), uInt(p.size())));
        };
    return json::dosyaCoz(yol, boost::json::make_shared_resource<BlokKaynagi>(), {}, say, alici);
}

} // namespace

bool KaliciKayit::kayitVar() const
{
    return QFileInfo::exists(dosya()) || QFileInfo::exists(onceki());
}

QStringList KaliciKayit::adayDosyalari() const
{
    QStringList adaylar;
    for (const QString& yol : {dosya(), onceki()})
        if (QFileInfo::exists(yol))
            adaylar << yol;
    adaylar << yedekler().mid(0, 3);
    return adaylar;
}

namespace {

// The log's records as the replay reads them: views into a mapping of the
// file, whose pages go back as the replay passes them, so that the log is
// not held whole beside the document being built. Where the file cannot be
// mapped, or the mapping does not hold what was read, the records as read
// stand in.
class GunlukKayitlari
{
public:
    GunlukKayitlari(const QString& yol, kayit_gunlugu::Okunan& okunan)
        : _dosya(yol)
    {
        std::vector<std::size_t> baslar; // start of each record in the file
        std::size_t p = kayit_gunlugu::baslikBoyu;
        for (const std::string& k : okunan.kayitlar) {
            baslar.push_back(p + 8);
            p += 8 + k.size();
            sonlar.push_back(p);
        }
        if (_dosya.open(QIODevice::ReadOnly) && quint64(_dosya.size()) == okunan.dosyaBoyu && _dosya.size() >= qint64(p))
            if (const uchar* m = _dosya.map(0, _dosya.size()))
                _eslenen = std::string_view(reinterpret_cast<const char*>(m), std::size_t(_dosya.size()));
        bool ayni = !_eslenen.empty();
        for (std::size_t i = 0; ayni && i < okunan.kayitlar.size(); ++i)
            ayni = _eslenen.substr(baslar[i], okunan.kayitlar[i].size()) == okunan.kayitlar[i];
        if (ayni) {
            for (std::size_t i = 0; i < okunan.kayitlar.size(); ++i)
                kayitlar.push_back(_eslenen.substr(baslar[i], okunan.kayitlar[i].size()));
            std::vector<std::string>().swap(okunan.kayitlar);
            birak(_eslenen.size());
#ifdef __GLIBC__
            // The copies read lie in the middle of the heap: their pages go
            // back before the document is read (the heap is small still).
            malloc_trim(0);
#endif
        } else {
            _eslenen = {};
            _okunan = std::move(okunan.kayitlar);
            for (const std::string& k : _okunan)
                kayitlar.emplace_back(k);
        }
    }
    GunlukKayitlari(const GunlukKayitlari&) = delete;
    GunlukKayitlari& operator=(const GunlukKayitlari&) = delete;

    // The pages of the file up to kadar go back (they are read again if
    // the replay starts over).
    void birak(std::size_t kadar) const
    {
        if (!_eslenen.empty())
            kalici_kayit_ic::okunaniBirak(_eslenen, kadar);
    }

    std::vector<std::string_view> kayitlar;
    std::vector<std::size_t> sonlar; // end of each record in the file

private:
    QFile _dosya;
    std::string_view _eslenen;
    std::vector<std::string> _okunan;
};

// A candidate's document with the records of its log replayed on it.
struct OkunanBelge
{
    std::optional<json::Value> belge; // an object with a "dare" object
    kayit_gunlugu::Kimlik kimlik;
    kayit_gunlugu::Katman katman;
    std::map<std::string, std::size_t> koken;
    bool gunlukBunun = false;
    std::uint64_t saglamBoy = 0;
    std::size_t atilan = 0; // whole records of its log not applied
    QString gunlukNotu;
};

// Reads a candidate and replays the log when it belongs to it; nothing when
// the candidate is no data document. The toplayici, if any, takes its long
// lists as they are read.
std::optional<OkunanBelge> belgeVeGunlugu(const QString& yol, const kayit_gunlugu::Okunan* gunlukOkunan,
                                          const GunlukKayitlari* kayitlar, kayit_gunlugu::ListeToplayici* toplayici)
{
    const auto oku = [&](kayit_gunlugu::Kimlik* k) {
        if (toplayici)
            toplayici->sifirla(true);
        return belgeyiOku(yol, k, toplayici ? toplayici->alici() : nullptr);
    };
    const auto belgeMi = [](const std::optional<json::Value>& b) {
        if (!b || !b->is_object())
            return false;
        const json::Value* dare = b->get_object().if_contains("dare");
        return dare && dare->is_object();
    };
    OkunanBelge o;
    o.belge = oku(&o.kimlik);
    if (!belgeMi(o.belge))
        return std::nullopt;
    o.gunlukBunun = gunlukOkunan && *gunlukOkunan->kimlik == o.kimlik;
    if (!o.gunlukBunun)
        return o;

    o.saglamBoy = kayit_gunlugu::baslikBoyu;
    const std::vector<std::size_t>& sonlar = kayitlar->sonlar;
    // The log's pages go back every megabyte the replay has passed.
    auto gecildi = [&, verilen = std::size_t(0)](std::size_t n, bool son = false) mutable {
        if (n == 0)
            verilen = 0;
        else if (son || sonlar[n - 1] - verilen >= (std::size_t(1) << 20)) {
            verilen = sonlar[n - 1];
            kayitlar->birak(verilen);
        }
    };
    QString neden = gunlukOkunan->sorun;
    // Applies the first `sinir` records to the document, then to the layer
    // of the next rewrite; how many both took. Each record is decoded in a
    // buffer of its own, used again for the next, so that its tree leaves
    // no holes between the store's records; and the layer's texts, let go
    // at the next rewrite, come after them rather than between them, so
    // that their memory goes back whole then.
    const auto oyna = [&](std::size_t sinir) {
        std::size_t n = 0;
        std::vector<unsigned char> tampon(std::size_t(1) << 16);
        // Values the records set whole wait here, on the heap, until a
        // record changes them as a list or orders the keys anew, or the
        // replay ends: only the last of them reaches the document. Nearly
        // every save sets the product list whole; copied into the
        // document's blocks each time, every copy but the last would stay
        // there as dead space between the bills the log appends, in blocks
        // that never go back.
        json::Object bekleyen;
        // A record that only sets values always fits.
        const auto bekleyeniYaz = [&](const std::optional<std::string_view>& yalniz) {
            json::Object d;
            if (!yalniz) {
                d = std::move(bekleyen);
                bekleyen = json::Object();
            } else if (const auto it = bekleyen.find(*yalniz); it != bekleyen.end()) {
                d.emplace(it->key(), std::move(it->value()));
                bekleyen.erase(it);
            }
            if (d.empty())
                return;
            json::Object kayit;
            kayit.emplace("d", std::move(d));
            (void)kayit_gunlugu::belgeyeUygula(o.belge->get_object(), kayit, o.koken, toplayici);
        };
        // Takes the values a record sets whole out of it (onto the heap),
        // except those the same record changes as a list; first puts in the
        // document what the record's checks and changes need of what waits.
        const auto ertele = [&](json::Object& kayit) {
            json::Object alinan;
            if (kayit.contains("k")) {
                bekleyeniYaz(std::nullopt);
                return alinan;
            }
            const json::Object bos;
            const json::Value* l = kayit.if_contains("l");
            const json::Object& listeler = l && l->is_object() ? l->get_object() : bos;
            for (const auto& kv : listeler)
                bekleyeniYaz(std::string_view(kv.key()));
            // A record whose parts are not objects is refused as it is.
            json::Value* d = kayit.if_contains("d");
            if (!d || !d->is_object() || (l && !l->is_object()))
                return alinan;
            json::Object& degerler = d->get_object();
            for (auto it = degerler.begin(); it != degerler.end();) {
                if (listeler.contains(it->key())) {
                    ++it;
                    continue;
                }
                alinan[it->key()] = json::Value(it->value(), alinan.storage());
                it = degerler.erase(it);
            }
            return alinan;
        };
        for (gecildi(0); n < sinir; gecildi(++n)) {
            const std::string_view k = kayitlar->kayitlar[n];
            boost::json::monotonic_resource kaynak(tampon.data(), tampon.size());
            json::Cozucu cozucu{boost::json::storage_ptr(&kaynak)};
            std::optional<json::Value> kayit = cozucu.yaz(k) ? cozucu.bitir() : std::nullopt;
            std::optional<QString> hata;
            if (!kayit || !kayit->is_object())
                hata = u"kayıt çözülemedi"_s;
            else {
                json::Object alinan = ertele(kayit->get_object());
                hata = kayit_gunlugu::belgeyeUygula(o.belge->get_object(), kayit->get_object(), o.koken, toplayici);
                if (!hata)
                    for (auto& kv : alinan)
                        bekleyen[kv.key()] = std::move(kv.value());
            }
            kayit.reset();
            if (hata) {
                neden = *hata;
                break;
            }
        }
        bekleyeniYaz(std::nullopt);
        gecildi(n, true);
        // The layer only checks them here: the records are packed after.
        o.katman = {};
        o.katman.yalnizDenetim = true;
        std::size_t katlanan = 0;
        for (gecildi(0); katlanan < n; gecildi(++katlanan))
            if (const std::optional<QString> hata = o.katman.uygula(kayitlar->kayitlar[katlanan])) {
                neden = *hata;
                break;
            }
        gecildi(katlanan, true);
        return katlanan;
    };
    std::size_t uygulanan = oyna(kayitlar->kayitlar.size());
    if (uygulanan < kayitlar->kayitlar.size()) {
        // The refused record may have changed the document before the layer
        // refused it (or half of it before the document did): start again
        // from the document as read and take only what both took. A sound
        // log never comes here.
        const QString ilkNeden = neden;
        o.katman = {};
        o.koken.clear();
        o.belge.reset();
        o.belge = oku(&o.kimlik);
        if (!belgeMi(o.belge))
            return std::nullopt;
        uygulanan = oyna(uygulanan);
        neden = ilkNeden;
    }
    if (uygulanan > 0) {
        o.saglamBoy = sonlar[uygulanan - 1];
        // The fold has checked the records; what waits for the next rewrite
        // is the records themselves, packed: a fraction of their fold.
        o.katman = {};
        gecildi(0);
        o.katman = kayit_gunlugu::Katman::paketle(uygulanan, [&](std::size_t i) {
            if (i > 0)
                gecildi(i);
            return kayitlar->kayitlar[i];
        });
        gecildi(uygulanan, true);
    }
    const std::size_t atilan = kayitlar->kayitlar.size() - uygulanan + gunlukOkunan->kesilen;
    o.atilan = atilan;
    if (o.saglamBoy < gunlukOkunan->dosyaBoyu) {
        o.gunlukNotu = u"veri.gunluk: %1 kayıt okundu; sonu kesildi (%2, %3 bayt, %4 kayıt atıldı)"_s
                           .arg(uygulanan)
                           .arg(neden)
                           .arg(gunlukOkunan->dosyaBoyu - o.saglamBoy)
                           .arg(atilan);
    } else if (gunlukOkunan->basBozuk) {
        o.gunlukNotu = u"veri.gunluk: başı bozuk; %1 kayıt, sağlamaları bu veri dosyasını tuttuğu için okundu"_s
                           .arg(uygulanan);
    }
    if (!o.gunlukNotu.isEmpty())
        gunluk::yaz(u"kayit", o.gunlukNotu);
    if (!belgeMi(o.belge))
        return std::nullopt;
    return o;
}

// What the manager is told of a log whose records were not all applied.
QString gunlukUyarisi(std::size_t atilan, bool bunun, const std::optional<QString>& kopya)
{
    QString m = bunun ? u"Değişiklik günlüğü (veri.gunluk) hasarlı: son %1 kayıt uygulanamadı. "_s
                      : u"Değişiklik günlüğü (veri.gunluk) açılan veri dosyasına ait değil: içindeki %1 kayıt "
                        u"uygulanamadı. "_s;
    m = m.arg(atilan) + u"Son işlemleri kontrol et. "_s;
    return m + (kopya ? u"Günlüğün kopyası: "_s + QDir::toNativeSeparators(*kopya)
                      : u"Günlüğün kopyası alınamadı."_s);
}

} // namespace

std::optional<KaliciKayit::Yukleme> KaliciKayit::yukle(const KurulurMu& kurulurMu,
                                                      kayit_gunlugu::ListeToplayici* toplayici)
{
#ifdef __GLIBC__
    // Declared first, so that it runs last, when the log's records are gone
    // too: what reading the file and the log left free in the middle of the
    // heap goes back to the system (about 10 ms, before the window opens).
    struct HeapBirakici
    {
        ~HeapBirakici() { malloc_trim(0); }
    } heapBirakici;
#endif
    // A log whose head is damaged is still tied to its document by its
    // records' checks.
    std::optional<kayit_gunlugu::Okunan> gunlukOkunan =
        QFileInfo::exists(gunluk()) ? kayit_gunlugu::oku(gunluk(), {dosya(), onceki()}) : std::nullopt;
    const bool gunlukVar = gunlukOkunan && gunlukOkunan->kimlik;
    std::optional<GunlukKayitlari> gunlukKayitlari;
    if (gunlukOkunan)
        gunlukKayitlari.emplace(gunluk(), *gunlukOkunan);
    if (QFileInfo::exists(gunluk()) && !gunlukVar)
        gunluk::yaz(u"kayit", u"veri.gunluk okunamadı; atlandı"_s);
    // The log may name "veri.onceki.json": a rewrite put the new document in
    // place but was stopped before its new log. Then the previous copy with
    // the log is the newest data.
    bool onceliOnceki = false;
    if (gunlukVar && QFileInfo::exists(onceki()) && QFileInfo(onceki()).size() == qint64(gunlukOkunan->kimlik->boyut)) {
        const auto k = kayit_gunlugu::kimlikOku(onceki());
        onceliOnceki = k && *k == *gunlukOkunan->kimlik;
    }

    for (const QString& yol : adayDosyalari()) {
        const QString ad = kalici_kayit_ic::dosyaAdi(yol);
        const bool anaMi = ad == kalici_kayit_ic::veriAdi, oncekiMi = yol == onceki();
        if (anaMi && onceliOnceki) {
            // Only when the document itself reads; the log stays for the
            // previous copy.
            gunluk::yaz(u"kayit", u"veri.gunluk veri.onceki.json dosyasına ait; veriler oradan açılıyor"_s);
            continue;
        }
        // The long lists go to the toplayici as they are read; a document
        // it cannot stand for is read once more with nothing taken.
        const kayit_gunlugu::Okunan* gunlukAday = gunlukVar && (anaMi || oncekiMi) ? &*gunlukOkunan : nullptr;
        const GunlukKayitlari* kayitlar = gunlukAday ? &*gunlukKayitlari : nullptr;
        std::optional<OkunanBelge> o = belgeVeGunlugu(yol, gunlukAday, kayitlar, toplayici);
        if (toplayici && toplayici->vazgecildi()) {
            o.reset();
            toplayici->sifirla(false);
            o = belgeVeGunlugu(yol, gunlukAday, kayitlar, nullptr);
        }
        if (!o)
            continue;
        if (!o->gunlukBunun && gunlukVar && anaMi) {
            o->gunlukNotu = u"veri.gunluk bu veri dosyasına ait değil; atlandı"_s;
            gunluk::yaz(u"kayit", o->gunlukNotu);
        } else if (!gunlukVar && anaMi && QFileInfo::exists(gunluk())) {
            o->gunlukNotu = u"veri.gunluk okunamadı; atlandı"_s;
        }

        QString neden;
        bool kuruldu = false;
        try {
            kuruldu = kurulurMu(o->belge->get_object().at("dare").get_object());
        } catch (const std::exception& e) {
            neden = QString::fromUtf8(e.what());
        } catch (...) {
        }
        if (!kuruldu) {
            gunluk::yaz(u"kayit", ad + u" okunamadı: "_s + (neden.isEmpty() ? u"veriler kurulamadı"_s : neden));
            continue;
        }
        Yukleme y{ad, std::move(*o->belge), std::nullopt, o->gunlukNotu, std::nullopt};
        // Records of the log the data did not take are confirmed saves: the
        // log is kept aside before anything cuts or replaces it, and the
        // manager is told.
        const std::size_t atilan = o->gunlukBunun ? o->atilan
            : gunlukOkunan                        ? gunlukKayitlari->kayitlar.size() + gunlukOkunan->kesilen
                                                  : 0;
        if (atilan > 0)
            y.gunlukUyarisi = gunlukUyarisi(atilan, o->gunlukBunun,
                                            kayit_gunlugu::kenaraKoy(gunluk(), QString::number(saat::simdi().ms())));
        if (!anaMi && !(oncekiMi && onceliOnceki)) {
            y.kurtarmaNotu = u"Ana kayıt dosyası okunamadı; veriler "_s + ad
                + u" dosyasından açıldı. Son işlemleri kontrol et."_s;
            if (QFileInfo::exists(dosya()))
                dosya::guvenliKopyala(dosya(), dosya() + u".bozuk-"_s + QString::number(saat::simdi().ms()));
        }
        // The document the log belongs to from now on, and what it holds.
        _taban = yol;
        _tabanKimligi = o->kimlik;
        _donuk.clear();
        _katman = {};
        if (!o->katman.bosMu())
            _donuk.push_back(std::make_shared<const kayit_gunlugu::Katman>(std::move(o->katman)));
        // The store counts from the first item it read; the log's records
        // go on from where they left each list.
        _konumFarki = std::move(o->koken);
        _ekleyici->kimlik = o->kimlik;
        _ekleyici->f.reset();
        _ekleyici->bozuk = false;
        _ekleyici->saglamBoy = o->gunlukBunun ? qint64(o->saglamBoy) : -1;
        _gunlukBoyu = o->gunlukBunun ? qint64(o->saglamBoy) : 0;
        // A backup loaded in place of the data file is not kept appending
        // to: the first save writes "veri.json" anew; so is a log whose
        // head is damaged.
        _gunlukHazir = (anaMi || oncekiMi) && !(o->gunlukBunun && gunlukOkunan->basBozuk);
        if (!_gunlukHazir)
            _ekleyici->saglamBoy = -1;
        return y;
    }
    return std::nullopt;
}
