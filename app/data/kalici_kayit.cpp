#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThreadPool>

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <deque>
#include <atomic>
#include <cstdint>
#include <cstring>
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

// --- BelgeMetni -------------------------------------------------------------

BelgeMetni BelgeMetni::tek(std::string metin)
{
    BelgeMetni b;
    b.parcalar.push_back(std::make_shared<const std::string>(std::move(metin)));
    return b;
}

std::size_t BelgeMetni::boyut() const
{
    if (uretici && parcalar.empty())
        return birlesik().size();
    std::size_t n = 0;
    for (const auto& p : parcalar)
        n += p->size();
    return n;
}

std::string BelgeMetni::birlesik() const
{
    if (uretici && parcalar.empty())
        return uretici().value_or(std::string());
    std::string s;
    s.reserve(boyut());
    for (const auto& p : parcalar)
        s += *p;
    return s;
}

namespace {

const QString veriAdi = u"veri.json"_s;
const QString oncekiAdi = u"veri.onceki.json"_s;
const QString yedekKlasorAdi = u"yedekler"_s;

QString tarihAdi(const Tarih& an)
{
    return u"%1-%2-%3"_s.arg(an.yil(), 4, 10, QChar(u'0')).arg(an.ay(), 2, 10, QChar(u'0')).arg(an.gun(), 2, 10, QChar(u'0'));
}

QStringList yedekListesi(const QString& klasor)
{
    QStringList sonuc;
    const QDir d(klasor);
    if (!d.exists())
        return sonuc;
    const QFileInfoList girdiler = d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Time);
    for (const QFileInfo& f : girdiler)
        if (f.filePath().endsWith(u".json"_s))
            sonuc << f.filePath();
    return sonuc;
}

// A name from a path written with either kind of slash.
QString dosyaAdi(const QString& yol)
{
    const qsizetype i = std::max(yol.lastIndexOf(u'\\'), yol.lastIndexOf(u'/'));
    return yol.mid(i + 1);
}

// Memory for a loaded document. A data file's tree is millions of small
// keys and texts; taken from the heap one by one they cost about a third
// more than the tree itself. Here they are cut from blocks of their own,
// and a block goes back to the system when the last value in it is freed:
// the lists the store converts and drops give their memory back while the
// closed bills it keeps stay packed. A value copied from the document later
// is made here too (a copy keeps its source's memory), possibly on another
// thread, hence the lock and the atomic counts.
class BlokKaynagi final : public boost::json::memory_resource
{
public:
    BlokKaynagi() = default;
    BlokKaynagi(const BlokKaynagi&) = delete;
    BlokKaynagi& operator=(const BlokKaynagi&) = delete;
    ~BlokKaynagi() override
    {
        if (_blok)
            birak(_blok);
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
        const std::lock_guard<std::mutex> kilit(_kilit);
        std::size_t bas = (_dolu + hiza - 1) & ~(hiza - 1);
        // ">=": a piece never ends on the block's end, so its address
        // always lies inside the block (also for an empty piece).
        if (!_blok || bas + n >= blokBoyu) {
            void* yeni = blokAl();
            if (!yeni)
                throw std::bad_alloc();
            if (_blok)
                birak(_blok);
            _blok = new (yeni) Baslik;
            bas = sizeof(Baslik);
        }
        _blok->canli.fetch_add(1, std::memory_order_relaxed);
        _dolu = bas + n;
        return reinterpret_cast<char*>(_blok) + bas;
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
    Baslik* _blok = nullptr;
    std::size_t _dolu = 0;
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

// A short write is no error yet: the next one fails and says why (a full
// disk, a file grown too large). kod gets the failure's error code.
bool tamYaz(QFile& f, std::string_view p, int* kod = nullptr)
{
    while (!p.empty()) {
        errno = 0;
        const qint64 n = f.write(p.data(), qint64(p.size()));
        if (n <= 0) {
            if (kod)
                *kod = dosya::sonHataKodu();
            return false;
        }
        p.remove_prefix(std::size_t(n));
    }
    return true;
}

// Keeps the 60 newest daily backups; manual and other backups never match.
void gunlukleriBuda(const QString& klasor)
{
    static const QRegularExpression gunluk(u"\\d{4}-\\d{2}-\\d{2}\\.json$"_s);
    int sayi = 0;
    for (const QString& yol : yedekListesi(klasor)) {
        if (!gunluk.match(yol).hasMatch())
            continue;
        if (++sayi > KaliciKayit::gunlukYedekSiniri)
            QFile::remove(yol);
    }
}

} // namespace


// --- the log's writer, on its own worker ------------------------------------------

// Owned by the keeper, touched only by jobs of the appending worker (one at
// a time), so it needs no lock.
struct KaliciKayit::Ekleyici
{
    QString yol;
    kayit_gunlugu::Kimlik kimlik;
    std::unique_ptr<QFile> f;
    // End of the sound part of the log; below zero: start the log afresh.
    qint64 saglamBoy = -1;
    bool bozuk = false;
    // Where the records written after a rewrite of the document began start.
    qint64 isaret = 0;
    // Records that found no room on the disk, oldest first: they go out
    // before anything newer, on the next append or the next try.
    std::deque<std::string> bekleyen;
    // How many of them the rewrite under way holds already.
    std::size_t isaretOncesi = 0;
    // The last append failed for lack of room (the log is sound up to
    // saglamBoy and the records wait in bekleyen).
    bool yerYok = false;

    std::optional<QString> ac(int* kod)
    {
        if (saglamBoy < 0) {
            // A new log (or one that belonged to another document) starts
            // with its head through a writing copy, never half a head.
            const std::string b = kayit_gunlugu::baslik(kimlik);
            if (auto hata = dosya::guvenliYaz(yol, b, kod))
                return hata;
            saglamBoy = qint64(b.size());
        }
        auto yeni = std::make_unique<QFile>(yol);
        // Unbuffered: a failed write says why at once, not at a flush.
        if (!yeni->open(QIODevice::ReadWrite | QIODevice::Unbuffered))
            return u"veri.gunluk açılamadı: "_s + yeni->errorString();
        // Shorter than what was written: someone else's doing; the records
        // are not all there, so the document must be written anew.
        if (yeni->size() < saglamBoy)
            return u"veri.gunluk beklenenden kısa"_s;
        // A torn tail found at loading is cut off before anything follows it.
        if (yeni->size() != saglamBoy && !yeni->resize(saglamBoy))
            return u"veri.gunluk kısaltılamadı: "_s + yeni->errorString();
        f = std::move(yeni);
        return std::nullopt;
    }

    // Appends the waiting records and then this one (none: only the waiting
    // ones). Without room the records wait, the log stays sound and yerYok
    // is set; any other failure leaves the log unusable (bozuk).
    std::optional<QString> ekle(const std::string& kayit)
    {
        if (bozuk)
            return u"veri.gunluk yazılamıyor; veri dosyası yeniden yazılacak"_s;
        if (!kayit.empty())
            bekleyen.push_back(kayit);
        int kod = 0;
        const auto basarisiz = [&](const QString& hata) {
            yerYok = dosya::yerYokMu(kod);
            if (!yerYok) {
                // The document is written anew with every record; none waits.
                bozuk = true;
                bekleyen.clear();
                isaretOncesi = 0;
            }
            return hata;
        };
        if (!f)
            if (auto hata = ac(&kod))
                return basarisiz(*hata);
        while (!bekleyen.empty()) {
            const std::string c = kayit_gunlugu::cerceve(kimlik, bekleyen.front());
            kod = 0;
            bool tamam = f->seek(saglamBoy) && tamYaz(*f, c, &kod);
            if (tamam) {
                errno = 0;
                tamam = dosya::indir(*f);
                if (!tamam)
                    kod = dosya::sonHataKodu();
            }
            if (!tamam) {
                const QString hata = u"veri.gunluk yazılamadı: "_s + dosya::yazmaNedeni(kod, *f);
                // The torn part goes, so the log stays sound; a log that
                // cannot even be cut back is given up.
                if (!f->resize(saglamBoy))
                    kod = 0;
                return basarisiz(hata);
            }
            saglamBoy += qint64(c.size());
            if (isaretOncesi > 0) {
                // Held by the document under way already: not a record of
                // the new log.
                --isaretOncesi;
                isaret = saglamBoy;
            }
            bekleyen.pop_front();
        }
        yerYok = false;
        return std::nullopt;
    }

    // The records written since the mark, framed for the new document.
    std::string kuyruk(const kayit_gunlugu::Kimlik& yeni)
    {
        std::string k = kayit_gunlugu::baslik(yeni);
        if (!f || isaret >= saglamBoy || !f->seek(isaret))
            return k;
        const QByteArray b = f->read(saglamBoy - isaret);
        std::size_t p = 0;
        const std::string_view m(b.constData(), std::size_t(b.size()));
        while (m.size() - p >= 8) {
            std::uint32_t boy = 0;
            for (int i = 0; i < 4; ++i)
                boy |= std::uint32_t(static_cast<unsigned char>(m[p + std::size_t(i)])) << (8 * i);
            if (boy > m.size() - p - 8)
                break;
            k += kayit_gunlugu::cerceve(yeni, m.substr(p + 8, boy));
            p += 8 + boy;
        }
        return k;
    }
};

// --- the keeper ---------------------------------------------------------------

std::unique_ptr<KaliciKayit> KaliciKayit::ac()
{
    const QString kendi = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (kendi.isEmpty())
        return nullptr;
    // The application's own folder need not exist yet: the path is cut by
    // text, not by walking the disk.
    return ac(QDir::cleanPath(kendi + u"/../zelvanto"_s));
}

std::unique_ptr<KaliciKayit> KaliciKayit::ac(const QString& klasor)
{
    if (klasor.isEmpty() || !QDir().mkpath(klasor))
        return nullptr;
    return std::unique_ptr<KaliciKayit>(new KaliciKayit(klasor));
}

KaliciKayit::KaliciKayit(QString klasor)
    : _klasor(std::move(klasor))
    , _ekleyici(std::make_shared<Ekleyici>())
    , _ekleyiciHavuzu(std::make_unique<QThreadPool>())
    , _sikistiriciHavuzu(std::make_unique<QThreadPool>())
{
    _ekleyici->yol = gunluk();
    for (QThreadPool* h : {_ekleyiciHavuzu.get(), _sikistiriciHavuzu.get()}) {
        h->setMaxThreadCount(1);
        h->setExpiryTimeout(-1);
    }
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(debounceMs);
    connect(_zamanlayici, &QTimer::timeout, this, [this] { simdiKaydet(); });
    _canliZamanlayici = new QTimer(this);
    _canliZamanlayici->setInterval(canliAraligiMs);
    connect(_canliZamanlayici, &QTimer::timeout, this, [this] { _canliYaz(saat::simdi().iso()); });
    _yerDenemesi = new QTimer(this);
    _yerDenemesi->setSingleShot(true);
    _yerDenemesi->setInterval(varsayilanYerDenemeMs);
    connect(_yerDenemesi, &QTimer::timeout, this, [this] { _yerDene(); });
    _sessizlik = new QTimer(this);
    _sessizlik->setSingleShot(true);
    _sessizlik->setInterval(varsayilanSessizlikMs);
    connect(_sessizlik, &QTimer::timeout, this, [this] {
        // A quiet venue gets a current document, but a venue with many short
        // pauses not a 300 MB rewrite in each.
        const bool vakti = (!_sonSikistirma.isValid() || _sonSikistirma.elapsed() >= _sikistirmaAraligiMs)
            && _gunlukBuyuk();
        if (!_katmanBos() && !_sikistirma && !_durdu && vakti && !_gunlukYerYok && _yerVarMi())
            sikistir();
    });
}

KaliciKayit::~KaliciKayit()
{
    _ayir();
    // Nobody listens any more, and nothing new is started.
    blockSignals(true);
    _bitiyor = true;
    // A rewrite that has begun is finished and put in place, so the close
    // leaves the document current and no writing copy behind.
    _isleriBitir();
}

void KaliciKayit::_isleriBitir()
{
    for (int i = 0; i < 16; ++i) {
        _sikistiriciHavuzu->waitForDone();
        _ekleyiciHavuzu->waitForDone();
        if (QCoreApplication::instance())
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (_sikistiriciHavuzu->activeThreadCount() == 0 && _ekleyiciHavuzu->activeThreadCount() == 0
            && !_sikistirma)
            break;
    }
}

QString KaliciKayit::dosya() const { return _klasor + u'/' + veriAdi; }
QString KaliciKayit::onceki() const { return _klasor + u'/' + oncekiAdi; }
QString KaliciKayit::gunluk() const { return _klasor + u"/veri.gunluk"_s; }
QString KaliciKayit::yedekKlasoru() const { return _klasor + u'/' + yedekKlasorAdi; }
QString KaliciKayit::geriDonusOncesi() const { return _klasor + u"/veri.geri_donus_oncesi.json"_s; }
QString KaliciKayit::canliDosyasi() const { return _klasor + u"/canli.txt"_s; }

void KaliciKayit::sinirlarAyarla(qint64 gunlukSiniri, int sessizlikMs, qint64 sikistirmaAraligiMs,
                                 qint64 sessizlikGunlukSiniri)
{
    _sessizlikGunlukSiniri = sessizlikGunlukSiniri >= 0 ? std::optional<qint64>(sessizlikGunlukSiniri) : std::nullopt;
    _gunlukSiniri = gunlukSiniri;
    _sessizlik->setInterval(sessizlikMs);
    _sikistirmaAraligiMs = sikistirmaAraligiMs;
}

void KaliciKayit::yerDenemesiAyarla(int denemeMs, int sikistirmaMs)
{
    _yerDenemesi->setInterval(denemeMs);
    _yerIlkBeklemeMs = _yerBeklemeMs = sikistirmaMs;
}

bool KaliciKayit::_gunlukBuyuk() const
{
    const qint64 sinir = _sessizlikGunlukSiniri
        ? *_sessizlikGunlukSiniri
        : std::min<qint64>(varsayilanSessizlikGunlukTavani, qint64(_tabanKimligi.boyut / 8));
    return _gunlukBoyu >= sinir;
}

bool KaliciKayit::_yerVarMi()
{
    if (!_sikistirmaYerYok)
        return true;
    if (_yerHatasiAni.isValid() && _yerHatasiAni.elapsed() < _yerBeklemeMs)
        return false;
    QStorageInfo disk(_klasor);
    disk.refresh();
    if (disk.isValid() && disk.bytesAvailable() < _yerGereken)
        return false;
    _sikistirmaYerYok = false;
    return true;
}

void KaliciKayit::_yerDene()
{
    if (_durdu || _bitiyor || !bagliMi())
        return;
    if (_gunlukYerYok) {
        // The records that waited go out first; a new change joins them.
        simdiKaydet();
    } else if (_sikistirmaYerYok && !_gunlukHazir && !_katmanBos() && !_sikistirma && _yerVarMi()) {
        // Nothing to append to: the data is only in memory until the
        // document is written anew.
        sikistir();
    }
    if (_gunlukYerYok || (_sikistirmaYerYok && !_gunlukHazir))
        _yerDenemesi->start();
}

void KaliciKayit::bagla(KayitKaynaklari kaynaklar)
{
    _ayir();
    _kaynaklar = std::move(kaynaklar);
    // Every small value goes into the first record again: what the log
    // holds of them is not known for a new source.
    _son = {};
    _son.konumFarki = _konumFarki;
    _dinle();
}

void KaliciKayit::_dinle()
{
    for (QObject* o : {_kaynaklar.dare, _kaynaklar.ayarlar, _kaynaklar.kisayollar}) {
        if (!o)
            continue;
        QMetaObject::Connection b = connect(o, SIGNAL(degisti()), this, SLOT(_planla()));
        if (!b)
            gunluk::yaz(u"kayit", u"değişiklik bildirimi bağlanamadı: "_s + QString::fromLatin1(o->metaObject()->className()));
        _baglar.push_back(b);
    }
}

void KaliciKayit::_ayir()
{
    _zamanlayici->stop();
    for (const auto& b : _baglar)
        disconnect(b);
    _baglar.clear();
}

void KaliciKayit::_planla()
{
    if (!bagliMi())
        return;
    if (!_zamanlayici->isActive())
        _ilkBekleyen.start();
    else if (_ilkBekleyen.elapsed() + debounceMs > enUzunBeklemeMs)
        return; // the pending save runs as planned
    _zamanlayici->start();
}

std::optional<QString> KaliciKayit::_birlestir(const QString& taban, const kayit_gunlugu::Kimlik& tabanKimligi,
                                               const kayit_gunlugu::Katman& katman, const kayit_gunlugu::Yazici& yaz,
                                               QFile* acik)
{
    QFile yerel(taban);
    QFile& f = acik ? *acik : yerel;
    std::string_view eski;
    if (!taban.isEmpty()) {
        if (!f.isOpen() && !f.open(QIODevice::ReadOnly))
            return dosyaAdi(taban) + u" açılamadı: "_s + f.errorString();
        if (quint64(f.size()) != tabanKimligi.boyut)
            return dosyaAdi(taban) + u" beklenmedik biçimde değişmiş"_s;
        if (f.size() > 0) {
            uchar* m = f.map(0, f.size());
            if (!m)
                return dosyaAdi(taban) + u" okunamadı: "_s + f.errorString();
            eski = std::string_view(reinterpret_cast<const char*>(m), std::size_t(f.size()));
        }
    }
    const auto okundu = [&eski](std::size_t kadar) {
#ifndef Q_OS_WIN
        // The pages read so far go back; they are the file's, not ours.
        const std::size_t sayfa = 1 << 16;
        const auto bas = reinterpret_cast<std::uintptr_t>(eski.data());
        const std::uintptr_t son = (bas + kadar) & ~std::uintptr_t(sayfa - 1);
        const std::uintptr_t ilk = (bas + sayfa - 1) & ~std::uintptr_t(sayfa - 1);
        if (son > ilk)
            madvise(reinterpret_cast<void*>(ilk), son - ilk, MADV_DONTNEED);
#else
        Q_UNUSED(kadar);
        Q_UNUSED(eski);
#endif
    };
    return kayit_gunlugu::birlestir(eski, katman, saat::simdi().iso(), yaz, okundu);
}

BelgeMetni KaliciKayit::veri()
{
    if (!bagliMi())
        return {};
    _degisimiBekle();
    // What the store holds now goes to the log as a save would, then the
    // document and the log are composed.
    if (!_durdu) {
        const std::string k = kayit_gunlugu::kayitKur(_kaynaklar.dareDegisikligi(), _kaynaklar.ayarlarMetni(), _son);
        if (!k.empty())
            _ekle(k, [](const std::optional<QString>& hata) {
                if (hata)
                    gunluk::yaz(u"kayit", u"kaydedilemedi: "_s + *hata);
            });
    }
    // The document is opened now: a rewrite may put another in its place
    // before the text is composed.
    auto f = std::make_shared<QFile>(_taban);
    if (!_taban.isEmpty() && !f->open(QIODevice::ReadOnly)) {
        gunluk::yaz(u"kayit", u"veri birleştirilemedi: "_s + dosyaAdi(_taban) + u" açılamadı: "_s + f->errorString());
        return {};
    }
    BelgeMetni b;
    b.uretici = [taban = _taban, kimlik = _tabanKimligi, parcalar = _dondur(), f]() -> std::optional<std::string> {
        const auto katman = kayit_gunlugu::katla(parcalar);
        std::string metin;
        if (const auto hata = _birlestir(taban, kimlik, *katman, [&metin](std::string_view p) {
                metin.append(p);
                return true;
            }, f.get())) {
            gunluk::yaz(u"kayit", u"veri birleştirilemedi: "_s + *hata);
            return std::nullopt;
        }
        return metin;
    };
    return b;
}

void KaliciKayit::simdiKaydet(Bitince bitince)
{
    if (!bagliMi() || _durdu) {
        if (bitince)
            bitince(u"Kayıt bağlı değil"_s);
        return;
    }
    if (bitince)
        _bekleyenler.push_back(std::move(bitince));
    if (_kaydediliyor) {
        _tekrar = true;
        return;
    }
    _baslat();
}

void KaliciKayit::_baslat()
{
    _kaydediliyor = true;
    const std::string kayit = kayit_gunlugu::kayitKur(_kaynaklar.dareDegisikligi(), _kaynaklar.ayarlarMetni(), _son);
    if (kayit.empty() && _gunlukHazir && (_surenEkleme > 0 || _gunlukYerYok)) {
        // Nothing new, but a record handed over elsewhere (veri) is still
        // on its way, or records wait for room: done once they are on the
        // disk.
        const bool bekleyenVar = _gunlukYerYok;
        _ekle({}, [this, bekleyenVar](const std::optional<QString>& hata) { _bitti(hata, !hata && !bekleyenVar); });
        return;
    }
    if (kayit.empty() && (_gunlukHazir || _katmanBos())) {
        _bitti(std::nullopt, true);
        return;
    }
    _ekle(kayit, [this](const std::optional<QString>& hata) { _bitti(hata, false); });
}

void KaliciKayit::_ekle(const std::string& kayit, Bitince sonra)
{
    if (!kayit.empty()) {
        if (const auto hata = _katman.uygula(kayit))
            gunluk::yaz(u"kayit", u"kayıt katmana uymadı: "_s + *hata);
        _sessizlik->start();
    }
    if (!_gunlukHazir) {
        // Nothing to append to (no document yet, a log of another document,
        // a failed append): the document is written anew, records included.
        if (_sikistirma && !kayit.empty())
            _sikistirma->sonrasiHata = true;
        if (!_sikistirma && !_yerVarMi()) {
            // Not while the disk has no room for it: tried again when it has.
            _yerDenemesi->start();
            if (sonra)
                sonra(_yerHatasi);
            return;
        }
        sikistir(std::move(sonra));
        return;
    }
    ++_surenEkleme;
    auto ekleyici = _ekleyici;
    _ekleyiciHavuzu->start([this, ekleyici, kayit, sonra = std::move(sonra)] {
        std::optional<QString> hata;
        if (!kayit.empty() || !ekleyici->bekleyen.empty())
            hata = ekleyici->ekle(kayit);
        else if (ekleyici->bozuk)
            hata = u"veri.gunluk yazılamıyor"_s;
        const bool yerYok = hata && ekleyici->yerYok && !ekleyici->bozuk;
        const qint64 boy = ekleyici->saglamBoy;
        QMetaObject::invokeMethod(this, [this, hata, yerYok, boy, sonra] {
            --_surenEkleme;
            _gunlukBoyu = boy;
            if (yerYok) {
                // The record waits in the appender and goes out with the
                // next one or the next try; the log stays in use.
                _gunlukYerYok = true;
                _yerHatasi = *hata;
                if (!_yerDenemesi->isActive())
                    _yerDenemesi->start();
            } else if (hata) {
                _gunlukHazir = false;
                if (_sikistirma)
                    _sikistirma->sonrasiHata = true;
            } else {
                _gunlukYerYok = false;
            }
            if (sonra)
                sonra(hata);
        }, Qt::QueuedConnection);
    });
}

void KaliciKayit::_bitti(const std::optional<QString>& hata, bool degismedi)
{
    if (hata) {
        _sonHata = hata;
        _zincirHatasi = hata;
        gunluk::yaz(u"kayit", u"kaydedilemedi: "_s + *hata);
    } else {
        if (!degismedi) {
            _sonKayit = saat::simdi();
            _sonHata.reset();
        }
        _zincirHatasi.reset();
    }
    _kaydediliyor = false;
    if (_tekrar && bagliMi() && !_durdu) {
        _tekrar = false;
        _baslat();
        return;
    }
    _tekrar = false;
    // When the document is due to be written anew (a long log, a failed
    // append, no backup yet of the day), the rewrite is under way before
    // anyone hears that the save is done.
    if (!_durdu && !_bitiyor && !_sikistirma && !_katmanBos()) {
        const QString bugun = yedekKlasoru() + u'/' + tarihAdi(saat::simdi()) + u".json"_s;
        if ((_gunlukBoyu > _gunlukSiniri || !_gunlukHazir || !QFileInfo::exists(bugun)) && !_gunlukYerYok
            && _yerVarMi())
            sikistir();
    }
    const std::vector<Bitince> bekleyenler = std::exchange(_bekleyenler, {});
    const std::optional<QString> sonuc = _zincirHatasi;
    for (const Bitince& b : bekleyenler)
        b(sonuc);
    Q_EMIT kayitBitti();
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
                hata = dosyaAdi(gecici) + u" açılamadı: "_s + f.errorString();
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
                    yazildi = tamYaz(f, tampon, &kod);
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
                    hata = dosyaAdi(gecici) + u" yazılamadı: "_s + dosya::yazmaNedeni(kod, f);
                f.close();
            }
        }
        if (hata)
            QFile::remove(gecici);
        const bool yerYok = hata && dosya::yerYokMu(kod);
        QMetaObject::invokeMethod(this, [this, hata, kimlik, yerYok] {
            if (yerYok) {
                // Not again before the disk shows room for a document this
                // large, and not soon.
                _yerBeklemeMs = _sikistirmaYerYok ? std::min<qint64>(_yerBeklemeMs * 2, 60LL * 60 * 1000)
                                                  : _yerIlkBeklemeMs;
                _sikistirmaYerYok = true;
                _yerHatasi = *hata;
                _yerHatasiAni.start();
                qint64 bayt = qint64(_katman.bayt);
                for (const auto& p : _donuk)
                    bayt += qint64(p->bayt);
                _yerGereken = qint64(_tabanKimligi.boyut) + bayt + (qint64(1) << 20);
                if (!_gunlukHazir)
                    _yerDenemesi->start();
            }
            _sikistirmaYazildi(hata, kimlik);
        }, Qt::QueuedConnection);
    });
}

void KaliciKayit::_sikistirmaYazildi(const std::optional<QString>& hata, const kayit_gunlugu::Kimlik& k)
{
    if (hata || _durdu) {
        QFile::remove(dosya::yaziliyorAdi(dosya()));
        _sikistirmaBitti(hata ? *hata : u"Kayıt bağlı değil"_s, QString(), k, -1);
        return;
    }
    // The switch to the new document and log runs after every append
    // handed over before it.
    _degisimSuruyor = true;
    auto ekleyici = _ekleyici;
    const bool tabanVeri = _taban == dosya();
    const QString veri = dosya(), onceki = this->onceki(), gunlukYolu = gunluk();
    const QString bugun = yedekKlasoru() + u'/' + tarihAdi(saat::simdi()) + u".json"_s;
    const QString elle = _sikistirma->elleYedek;
    const QString yedekler = yedekKlasoru();
    _ekleyiciHavuzu->start([this, ekleyici, tabanVeri, veri, onceki, gunlukYolu, bugun, elle, yedekler, k] {
        std::optional<QString> hata;
        bool gunlukTamam = false, yerlesti = false;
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
            // now "veri.onceki.json"; loading looks for it there.
            const auto gHata = dosya::tasi(yeniGunluk, gunlukYolu);
            ekleyici->f.reset();
            ekleyici->kimlik = k;
            ekleyici->bozuk = false;
            ekleyici->isaret = 0;
            // Records that waited for room since before the rewrite began
            // are in the new document; those after it go to the new log.
            ekleyici->bekleyen.erase(ekleyici->bekleyen.begin(),
                                     ekleyici->bekleyen.begin() + std::ptrdiff_t(ekleyici->isaretOncesi));
            ekleyici->isaretOncesi = 0;
            ekleyici->saglamBoy = gHata ? -1 : qint64(kuyruk.size());
            int kod = 0;
            gunlukTamam = !gHata && !ekleyici->ac(&kod);
            if (QDir().mkpath(yedekler)) {
                if (!QFileInfo::exists(bugun)) {
                    // Nothing rewrites a file in place, so the day's backup
                    // may share the document's bytes.
                    if (const auto yHata = dosya::baglaYaDaKopyala(veri, bugun))
                        gunluk::yaz(u"kayit", u"günlük yedek alınamadı: "_s + *yHata);
                    gunlukleriBuda(yedekler);
                }
                if (!elle.isEmpty())
                    hata = dosya::baglaYaDaKopyala(veri, elle);
            } else {
                hata = u"yedekler klasörü açılamadı"_s;
            }
        }
        const qint64 boy = gunlukTamam ? ekleyici->saglamBoy : -1;
        QMetaObject::invokeMethod(this, [this, hata, yerlesti, k, boy] {
            _degisimSuruyor = false;
            _sikistirmaBitti(hata, yerlesti ? dosya() : QString(), k, boy);
        }, Qt::QueuedConnection);
    });
}

void KaliciKayit::_sikistirmaBitti(const std::optional<QString>& hata, const QString& yeniTaban,
                                   const kayit_gunlugu::Kimlik& kimlik, qint64 gunlukBoyu)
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
    }
    if (hata) {
        _sonHata = hata;
        gunluk::yaz(u"kayit", u"veri dosyası yeniden yazılamadı: "_s + *hata);
    } else {
        // Everything is on the disk now; the time of the last save stays
        // that of the saves (those waiting for this one set it).
        _sonHata.reset();
        _sikistirmaYerYok = false;
        _yerBeklemeMs = _yerIlkBeklemeMs;
    }
    for (const Bitince& b : s.bekleyenler)
        b(hata);
    Q_EMIT sikistirmaBitti();
    if (_durdu || _bitiyor || _sikistirma)
        return;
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

// --- backups ------------------------------------------------------------------

QStringList KaliciKayit::yedekler() const
{
    return yedekListesi(yedekKlasoru());
}

void KaliciKayit::yedekAl(std::function<void(const YedekSonucu&)> bitince)
{
    simdiKaydet([this, bitince](const std::optional<QString>& kayitHatasi) {
        if (!bagliMi() || _durdu) {
            bitince({QString(), u"Kayıt bağlı değil"_s});
            return;
        }
        if (kayitHatasi && _gunlukHazir) {
            bitince({QString(), kayitHatasi});
            return;
        }
        const Tarih an = saat::simdi();
        const QString yol = yedekKlasoru() + u"/elle_"_s + tarihAdi(an)
            + u"_%1%2.json"_s.arg(an.saat(), 2, 10, QChar(u'0')).arg(an.dakika(), 2, 10, QChar(u'0'));
        // The backup is the document written anew with everything of the
        // log, under a second name.
        _bekleyenElleYedek = yol;
        sikistir([bitince, yol](const std::optional<QString>& hata) {
            bitince(hata ? YedekSonucu{QString(), hata} : YedekSonucu{yol, std::nullopt});
        });
    });
}

std::optional<QString> KaliciKayit::yedektenDon(const QString& yedek, const KurulurMu& kurulurMu)
{
    const QString ad = dosyaAdi(yedek);
    const std::optional<std::string> metin = dosya::oku(yedek);
    if (!metin)
        return ad + u" okunamadı"_s;
    std::optional<json::Value> belge = json::coz(*metin);
    if (!belge || !belge->is_object())
        return ad + u" bir veri dosyası değil"_s;
    json::Value* dare = belge->get_object().if_contains("dare");
    if (!dare || !dare->is_object())
        return ad + u" içinde veri yok"_s;
    QString neden;
    bool kuruldu = false;
    try {
        kuruldu = kurulurMu(dare->get_object());
    } catch (const std::exception& e) {
        neden = QString::fromUtf8(e.what());
    } catch (...) {
    }
    if (!kuruldu)
        return ad + u" okunamadı: "_s + (neden.isEmpty() ? u"veriler kurulamadı"_s : neden);

    // Nothing of the running program may be written over the restored
    // file: stop listening and let the writes under way finish first.
    _ayir();
    _isleriBitir();
    const auto geriBaglan = [this] {
        _dinle();
        _planla();
    };
    // The data as it stands: the document with the log composed in, taken
    // from the store's latest changes too.
    if (bagliMi() && !_durdu) {
        const std::string k = kayit_gunlugu::kayitKur(_kaynaklar.dareDegisikligi(), _kaynaklar.ayarlarMetni(), _son);
        if (!k.empty()) {
            _katman.uygula(k);
            _gunlukHazir = false;
        }
    }
    if (!_katmanBos() || (_taban != dosya() && !_taban.isEmpty())) {
        std::string birlesik;
        const auto katman = kayit_gunlugu::katla(_dondur());
        if (auto hata = _birlestir(_taban, _tabanKimligi, *katman, [&birlesik](std::string_view p) {
                birlesik.append(p);
                return true;
            })) {
            geriBaglan();
            return hata;
        }
        if (auto hata = dosya::guvenliYaz(geriDonusOncesi(), birlesik)) {
            geriBaglan();
            return hata;
        }
    } else if (QFileInfo::exists(dosya())) {
        if (const auto hata = dosya::baglaYaDaKopyala(dosya(), geriDonusOncesi())) {
            geriBaglan();
            return hata;
        }
    }
    // The log belongs to the document being replaced: it goes first, so no
    // moment has the restored document with a log to replay on it.
    _ekleyiciHavuzu->start([e = _ekleyici] { e->f.reset(); });
    _ekleyiciHavuzu->waitForDone();
    if (QFileInfo::exists(gunluk()) && !QFile::remove(gunluk())) {
        geriBaglan();
        return u"veri.gunluk silinemedi"_s;
    }
    dosya::klasorunuIndir(gunluk());
    if (const auto hata = dosya::guvenliYaz(dosya(), *metin)) {
        geriBaglan();
        return hata;
    }
    _durdu = true;
    _kaynaklar = {};
    _donuk.clear();
    _katman = {};
    _taban.clear();
    _gunlukHazir = false;
    return std::nullopt;
}

// --- loading --------------------------------------------------------------------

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
                                          kayit_gunlugu::ListeToplayici* toplayici)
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
    std::vector<std::size_t> sonlar; // end of each record in the file
    std::size_t p = kayit_gunlugu::baslikBoyu;
    for (const std::string& k : gunlukOkunan->kayitlar) {
        p += 8 + k.size();
        sonlar.push_back(p);
    }
    QString neden = gunlukOkunan->sorun;
    // Applies the first `sinir` records to the document and to the layer of
    // the next rewrite; how many both took.
    const auto oyna = [&](std::size_t sinir) {
        std::size_t n = 0;
        for (; n < sinir; ++n) {
            const std::string& k = gunlukOkunan->kayitlar[n];
            const std::optional<json::Value> kayit = json::coz(k);
            std::optional<QString> hata;
            if (!kayit || !kayit->is_object())
                hata = u"kayıt çözülemedi"_s;
            else
                hata = kayit_gunlugu::belgeyeUygula(o.belge->get_object(), kayit->get_object(), o.koken, toplayici);
            if (!hata)
                hata = o.katman.uygula(k);
            if (hata) {
                neden = *hata;
                break;
            }
        }
        return n;
    };
    std::size_t uygulanan = oyna(gunlukOkunan->kayitlar.size());
    if (uygulanan < gunlukOkunan->kayitlar.size()) {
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
    if (uygulanan > 0)
        o.saglamBoy = sonlar[uygulanan - 1];
    const std::size_t atilan = gunlukOkunan->kayitlar.size() - uygulanan + gunlukOkunan->kesilen;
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
    // A log whose head is damaged is still tied to its document by its
    // records' checks.
    const std::optional<kayit_gunlugu::Okunan> gunlukOkunan =
        QFileInfo::exists(gunluk()) ? kayit_gunlugu::oku(gunluk(), {dosya(), onceki()}) : std::nullopt;
    const bool gunlukVar = gunlukOkunan && gunlukOkunan->kimlik;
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
        const QString ad = dosyaAdi(yol);
        const bool anaMi = ad == veriAdi, oncekiMi = yol == onceki();
        if (anaMi && onceliOnceki) {
            // Only when the document itself reads; the log stays for the
            // previous copy.
            gunluk::yaz(u"kayit", u"veri.gunluk veri.onceki.json dosyasına ait; veriler oradan açılıyor"_s);
            continue;
        }
        // The long lists go to the toplayici as they are read; a document
        // it cannot stand for is read once more with nothing taken.
        const kayit_gunlugu::Okunan* gunlukAday = gunlukVar && (anaMi || oncekiMi) ? &*gunlukOkunan : nullptr;
        std::optional<OkunanBelge> o = belgeVeGunlugu(yol, gunlukAday, toplayici);
        if (toplayici && toplayici->vazgecildi()) {
            o.reset();
            toplayici->sifirla(false);
            o = belgeVeGunlugu(yol, gunlukAday, nullptr);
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
            : gunlukOkunan                        ? gunlukOkunan->kayitlar.size() + gunlukOkunan->kesilen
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
        _katman = std::move(o->katman);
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

// --- heartbeat and close ------------------------------------------------------------

void KaliciKayit::_canliYaz(const QString& metin)
{
    // A lost mark only costs the power-cut question of the next start.
    const QByteArray b = metin.toUtf8();
    dosya::guvenliYaz(canliDosyasi(), std::string_view(b.constData(), std::size_t(b.size())));
}

std::optional<KaliciKayit::CanliIz> KaliciKayit::canliOku() const
{
    if (!QFileInfo::exists(canliDosyasi()))
        return std::nullopt;
    const std::optional<std::string> metin = dosya::oku(canliDosyasi());
    if (!metin)
        return std::nullopt;
    const QStringList parcalar = QString::fromUtf8(*metin).trimmed().split(u' ', Qt::SkipEmptyParts);
    if (parcalar.isEmpty())
        return std::nullopt;
    const std::optional<Tarih> an = Tarih::parse(parcalar.first());
    if (!an)
        return std::nullopt;
    return CanliIz{an->toLocal(), parcalar.size() > 1 && parcalar.at(1) == u"kapandi"_s};
}

void KaliciKayit::canliBaslat()
{
    _canliYaz(saat::simdi().iso());
    _canliZamanlayici->start();
}

void KaliciKayit::kapanisYaz()
{
    _canliZamanlayici->stop();
    _canliYaz(saat::simdi().iso() + u" kapandi"_s);
}

void KaliciKayit::kapanistaKaydet(std::function<void(const std::optional<QString>& hata)> bitince)
{
    _zamanlayici->stop();
    auto bildirildi = std::make_shared<bool>(false);
    auto bildir = [this, bildirildi, bitince](const std::optional<QString>& hata) {
        if (std::exchange(*bildirildi, true))
            return;
        if (hata)
            gunluk::yaz(u"kayit", u"kapanışta kaydedilemedi: "_s + *hata);
        // The document is written anew while the program ends; the
        // keeper's end waits for it. The log alone already holds the data.
        else if (!_katmanBos() && !_sikistirma && !_durdu && _gunlukBuyuk() && _yerVarMi())
            sikistir();
        bitince(hata);
    };
    auto sonKayit = [this, bildir] {
        simdiKaydet(bildir);
        QTimer::singleShot(kapanisBeklemeMs, this, [bildir] {
            bildir(u"kayıt 3 saniyede bitmedi"_s);
        });
    };
    if (!_kaydediliyor) {
        sonKayit();
        return;
    }
    auto beklemeBitti = std::make_shared<bool>(false);
    _bekleyenler.push_back([beklemeBitti, sonKayit](const std::optional<QString>&) {
        if (!std::exchange(*beklemeBitti, true))
            sonKayit();
    });
    QTimer::singleShot(kapanisBeklemeMs, this, [this, beklemeBitti, bildir] {
        if (std::exchange(*beklemeBitti, true))
            return;
        // The running save still writes; ask for the re-run anyway, it
        // may still finish before the program is gone.
        simdiKaydet();
        bildir(u"süren kayıt 3 saniyede bitmedi"_s);
    });
}
