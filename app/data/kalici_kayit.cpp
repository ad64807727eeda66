#include "data/kalici_kayit.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dosya_yazici.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThreadPool>

#include <algorithm>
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
    std::size_t n = 0;
    for (const auto& p : parcalar)
        n += p->size();
    return n;
}

std::string BelgeMetni::birlesik() const
{
    std::string s;
    s.reserve(boyut());
    for (const auto& p : parcalar)
        s += *p;
    return s;
}

bool BelgeMetni::ayniParcalar(const BelgeMetni& o) const
{
    if (parcalar.size() != o.parcalar.size())
        return false;
    for (std::size_t i = 0; i < parcalar.size(); ++i)
        if (parcalar[i] != o.parcalar[i])
            return false;
    return true;
}

bool BelgeMetni::ayniMi(const BelgeMetni& o) const
{
    if (parcalar.size() == o.parcalar.size()) {
        bool hizali = true;
        for (std::size_t i = 0; i < parcalar.size() && hizali; ++i)
            hizali = parcalar[i]->size() == o.parcalar[i]->size();
        if (hizali) {
            for (std::size_t i = 0; i < parcalar.size(); ++i)
                if (parcalar[i] != o.parcalar[i] && *parcalar[i] != *o.parcalar[i])
                    return false;
            return true;
        }
    }
    // Pieces cut at other places: compare the two byte streams.
    if (boyut() != o.boyut())
        return false;
    std::size_t i = 0, ai = 0, j = 0, aj = 0;
    while (i < parcalar.size() && j < o.parcalar.size()) {
        const std::string& a = *parcalar[i];
        const std::string& b = *o.parcalar[j];
        const std::size_t n = std::min(a.size() - ai, b.size() - aj);
        if (n > 0 && std::memcmp(a.data() + ai, b.data() + aj, n) != 0)
            return false;
        ai += n;
        aj += n;
        if (ai == a.size()) { ++i; ai = 0; }
        if (aj == b.size()) { ++j; aj = 0; }
    }
    return true;
}

// --- the work of one save, done on the worker -------------------------------

// Everything a save needs, handed to the worker whole. The event loop keeps
// no copy: copying or dropping a vector of a busy venue's pieces touches
// every piece's counter, which is the costly part of a save on that side.
struct KaliciKayit::KayitIsi
{
    QString klasor;
    Tarih an;
    BelgeMetni dare;
    BelgeMetni ayarlar;
    // The texts of the last successful save; they die on the worker.
    std::optional<std::pair<BelgeMetni, BelgeMetni>> sonIcerik;
    std::optional<DosyaIzi> saglamIz;
};

struct KaliciKayit::KayitSonucu
{
    enum class Tur { yazildi, degismedi, hata };
    Tur tur = Tur::hata;
    QString hata;
    // The texts now on disk (written or found equal), to compare with next.
    std::optional<std::pair<BelgeMetni, BelgeMetni>> icerik;
    // Set when "veri.json" was replaced, even if a later step failed.
    std::optional<DosyaIzi> yeniIz;
};

namespace {

const QString veriAdi = u"veri.json"_s;
const QString oncekiAdi = u"veri.onceki.json"_s;
const QString yedekKlasorAdi = u"yedekler"_s;

std::shared_ptr<const std::string> sabit(const char* s)
{
    return std::make_shared<const std::string>(s);
}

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
// memory beside its tree. The same rules as json::coz.
std::optional<json::Value> belgeyiOku(const QString& yol)
{
    return json::dosyaCoz(yol, boost::json::make_shared_resource<BlokKaynagi>());
}

std::vector<std::string_view> gorunumler(const BelgeMetni& b)
{
    std::vector<std::string_view> v;
    v.reserve(b.parcalar.size());
    for (const auto& p : b.parcalar)
        v.emplace_back(*p);
    return v;
}

const char* const belgeBasi = "{\"program\":\"zelvanto PS Dare\",\"kaydedildi\":";
const char* const dareAnahtari = ",\"dare\":";
const char* const ayarlarAnahtari = ",\"ayarlar\":";
const char* const belgeSonu = "}";

std::string basKur(const Tarih& an)
{
    std::string bas = belgeBasi;
    json::yaz(json::tarihYaz(an), bas);
    bas += dareAnahtari;
    return bas;
}

// The data document around the two sections, as views for writing.
std::vector<std::string_view> belgeGorunumu(const std::string& bas, const BelgeMetni& dare, const BelgeMetni& ayarlar)
{
    std::vector<std::string_view> v;
    v.reserve(dare.parcalar.size() + ayarlar.parcalar.size() + 3);
    v.emplace_back(bas);
    for (const auto& p : dare.parcalar)
        v.emplace_back(*p);
    v.emplace_back(ayarlarAnahtari);
    for (const auto& p : ayarlar.parcalar)
        v.emplace_back(*p);
    v.emplace_back(belgeSonu);
    return v;
}

// Keeps the 60 newest daily backups; manual and other backups never match.
// The data document around the two sections; the sections' pieces are shared.
BelgeMetni belgeKur(const BelgeMetni& dare, const BelgeMetni& ayarlar, const Tarih& an)
{
    static const auto ara = sabit(ayarlarAnahtari);
    static const auto son = sabit(belgeSonu);
    std::string bas = basKur(an);
    BelgeMetni b;
    auto& p = b.parcalar;
    p.reserve(dare.parcalar.size() + ayarlar.parcalar.size() + 3);
    p.push_back(std::make_shared<const std::string>(std::move(bas)));
    p.insert(p.end(), dare.parcalar.begin(), dare.parcalar.end());
    p.push_back(ara);
    p.insert(p.end(), ayarlar.parcalar.begin(), ayarlar.parcalar.end());
    p.push_back(son);
    return b;
}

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

std::optional<KaliciKayit::DosyaIzi> KaliciKayit::_izAl(const QString& yol)
{
    const QFileInfo f(yol);
    if (!f.exists())
        return std::nullopt;
    return DosyaIzi{f.size(), f.lastModified().toMSecsSinceEpoch()};
}

KaliciKayit::KayitSonucu KaliciKayit::_yaz(KayitIsi& is)
{
    KayitSonucu s;
    if (is.sonIcerik && is.dare.ayniMi(is.sonIcerik->first) && is.ayarlar.ayniMi(is.sonIcerik->second)) {
        s.tur = KayitSonucu::Tur::degismedi;
        s.icerik = std::make_pair(std::move(is.dare), std::move(is.ayarlar));
        return s;
    }
    const std::string bas = basKur(is.an);
    const std::vector<std::string_view> belge = belgeGorunumu(bas, is.dare, is.ayarlar);
    const QString veri = is.klasor + u'/' + veriAdi;
    const QString onceki = is.klasor + u'/' + oncekiAdi;

    // The previous copy is taken only of a file that built a store: the one
    // loaded at start or written since. A damaged "veri.json", or one whose
    // store did not build, never pushes out the last good version.
    if (QFileInfo::exists(veri)) {
        const std::optional<DosyaIzi> iz = _izAl(veri);
        if (iz && is.saglamIz && *iz == *is.saglamIz) {
            if (const auto hata = dosya::baglaYaDaKopyala(veri, onceki)) {
                s.hata = *hata;
                return s;
            }
        }
    }
    if (const auto hata = dosya::guvenliYaz(veri, belge)) {
        s.hata = *hata;
        return s;
    }
    s.yeniIz = _izAl(veri);

    const QString yedekKlasoru = is.klasor + u'/' + yedekKlasorAdi;
    if (!QDir().mkpath(yedekKlasoru)) {
        s.hata = u"yedekler klasörü açılamadı"_s;
        return s;
    }
    const QString bugun = yedekKlasoru + u'/' + tarihAdi(is.an) + u".json"_s;
    if (!QFileInfo::exists(bugun)) {
        // A file of its own, not a second name of "veri.json": damage to
        // one must not take the other with it.
        if (const auto hata = dosya::guvenliYaz(bugun, belge)) {
            s.hata = *hata;
            return s;
        }
        gunlukleriBuda(yedekKlasoru);
    }
    s.tur = KayitSonucu::Tur::yazildi;
    s.icerik = std::make_pair(std::move(is.dare), std::move(is.ayarlar));
    return s;
}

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
    , _havuz(std::make_unique<QThreadPool>())
{
    _havuz->setMaxThreadCount(1);
    _havuz->setExpiryTimeout(-1);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(debounceMs);
    connect(_zamanlayici, &QTimer::timeout, this, [this] { simdiKaydet(); });
    _canliZamanlayici = new QTimer(this);
    _canliZamanlayici->setInterval(canliAraligiMs);
    connect(_canliZamanlayici, &QTimer::timeout, this, [this] { _canliYaz(saat::simdi().iso()); });
}

KaliciKayit::~KaliciKayit()
{
    _ayir();
    // A write that has begun is finished, so the folder is never left
    // with a writing copy that was cut off by our own exit.
    _havuz->waitForDone();
}

QString KaliciKayit::dosya() const { return _klasor + u'/' + veriAdi; }
QString KaliciKayit::onceki() const { return _klasor + u'/' + oncekiAdi; }
QString KaliciKayit::yedekKlasoru() const { return _klasor + u'/' + yedekKlasorAdi; }
QString KaliciKayit::geriDonusOncesi() const { return _klasor + u"/veri.geri_donus_oncesi.json"_s; }
QString KaliciKayit::canliDosyasi() const { return _klasor + u"/canli.txt"_s; }

void KaliciKayit::bagla(KayitKaynaklari kaynaklar)
{
    _ayir();
    _kaynaklar = std::move(kaynaklar);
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
    _zamanlayici->start();
}

BelgeMetni KaliciKayit::veri() const
{
    if (!bagliMi())
        return {};
    return belgeKur(_kaynaklar.dareMetni(), _kaynaklar.ayarlarMetni(), saat::simdi());
}

void KaliciKayit::simdiKaydet(Bitince bitince)
{
    if (!bagliMi()) {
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
    auto is = std::make_shared<KayitIsi>();
    is->klasor = _klasor;
    is->an = saat::simdi();
    is->dare = _kaynaklar.dareMetni();
    is->ayarlar = _kaynaklar.ayarlarMetni();
    if (_sonIcerik && is->dare.ayniParcalar(_sonIcerik->first) && is->ayarlar.ayniParcalar(_sonIcerik->second)) {
        KayitSonucu s;
        s.tur = KayitSonucu::Tur::degismedi;
        _bitti(std::move(s));
        return;
    }
    is->sonIcerik = std::exchange(_sonIcerik, std::nullopt);
    is->saglamIz = _saglamIz;
    _havuz->start([this, is] {
        auto sonuc = std::make_shared<KayitSonucu>(_yaz(*is));
        // Drop the snapshots here rather than on the event loop.
        is->sonIcerik.reset();
        is->dare = {};
        is->ayarlar = {};
        QMetaObject::invokeMethod(this, [this, sonuc] { _bitti(std::move(*sonuc)); }, Qt::QueuedConnection);
    });
}

void KaliciKayit::_bitti(KayitSonucu&& s)
{
    if (s.yeniIz)
        _saglamIz = s.yeniIz;
    switch (s.tur) {
    case KayitSonucu::Tur::yazildi:
        _sonIcerik = std::move(s.icerik);
        _sonKayit = saat::simdi();
        _sonHata.reset();
        _zincirHatasi.reset();
        break;
    case KayitSonucu::Tur::degismedi:
        // Only a comparison on the worker hands texts back; the quick one
        // on the event loop left _sonIcerik in place.
        if (s.icerik)
            _sonIcerik = std::move(s.icerik);
        _zincirHatasi.reset();
        break;
    case KayitSonucu::Tur::hata:
        _sonHata = s.hata;
        _zincirHatasi = s.hata;
        // The file may hold neither the last saved text nor the current one
        // (a step after the rename failed), so the next save must write even
        // when the data went back to what was saved last.
        _sonIcerik.reset();
        gunluk::yaz(u"kayit", u"kaydedilemedi: "_s + s.hata);
        break;
    }
    _kaydediliyor = false;
    if (_tekrar && bagliMi()) {
        _tekrar = false;
        _baslat();
        return;
    }
    _tekrar = false;
    const std::vector<Bitince> bekleyenler = std::exchange(_bekleyenler, {});
    const std::optional<QString> hata = _zincirHatasi;
    for (const Bitince& b : bekleyenler)
        b(hata);
    Q_EMIT kayitBitti();
}

// --- backups ------------------------------------------------------------------

QStringList KaliciKayit::yedekler() const
{
    return yedekListesi(yedekKlasoru());
}

void KaliciKayit::yedekAl(std::function<void(const YedekSonucu&)> bitince)
{
    simdiKaydet([this, bitince](const std::optional<QString>&) {
        if (!bagliMi()) {
            bitince({QString(), u"Kayıt bağlı değil"_s});
            return;
        }
        const Tarih an = saat::simdi();
        const QString yol = yedekKlasoru() + u"/elle_"_s + tarihAdi(an)
            + u"_%1%2.json"_s.arg(an.saat(), 2, 10, QChar(u'0')).arg(an.dakika(), 2, 10, QChar(u'0'));
        auto belge = std::make_shared<BelgeMetni>(veri());
        const QString klasor = yedekKlasoru();
        // The caller's function stays on the event loop; the worker only
        // carries its number.
        const int no = ++_yedekSayaci;
        _yedekBekleyenler.emplace(no, bitince);
        _havuz->start([this, belge, yol, klasor, no] {
            std::optional<QString> hata;
            if (!QDir().mkpath(klasor))
                hata = u"yedekler klasörü açılamadı"_s;
            else
                hata = dosya::guvenliYaz(yol, gorunumler(*belge));
            belge->parcalar.clear();
            QMetaObject::invokeMethod(this, [this, yol, hata, no] {
                const auto b = _yedekBekleyenler.extract(no);
                if (!b.empty())
                    b.mapped()(hata ? YedekSonucu{QString(), hata} : YedekSonucu{yol, std::nullopt});
            }, Qt::QueuedConnection);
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

    // Nothing of the running program may be saved over the restored file:
    // stop listening and let a save that is already writing finish first.
    _ayir();
    _havuz->waitForDone();
    const auto geriBaglan = [this] {
        _dinle();
        _planla();
    };
    if (QFileInfo::exists(dosya())) {
        if (const auto hata = dosya::baglaYaDaKopyala(dosya(), geriDonusOncesi())) {
            geriBaglan();
            return hata;
        }
    }
    if (const auto hata = dosya::guvenliYaz(dosya(), *metin)) {
        geriBaglan();
        return hata;
    }
    _kaynaklar = {};
    _sonIcerik.reset();
    _saglamIz.reset();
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

std::optional<KaliciKayit::Yukleme> KaliciKayit::yukle(const KurulurMu& kurulurMu)
{
    for (const QString& yol : adayDosyalari()) {
        const QString ad = dosyaAdi(yol);
        const std::optional<DosyaIzi> iz = _izAl(yol);
        std::optional<json::Value> belge = belgeyiOku(yol);
        if (!belge || !belge->is_object())
            continue;
        json::Value* dare = belge->get_object().if_contains("dare");
        if (!dare || !dare->is_object())
            continue;
        QString neden;
        bool kuruldu = false;
        try {
            kuruldu = kurulurMu(dare->get_object());
        } catch (const std::exception& e) {
            neden = QString::fromUtf8(e.what());
        } catch (...) {
        }
        if (!kuruldu) {
            gunluk::yaz(u"kayit", ad + u" okunamadı: "_s + (neden.isEmpty() ? u"veriler kurulamadı"_s : neden));
            continue;
        }
        Yukleme y{ad, std::move(*belge), std::nullopt};
        if (ad == veriAdi) {
            if (iz && iz == _izAl(yol))
                _saglamIz = iz;
        } else {
            y.kurtarmaNotu = u"Ana kayıt dosyası okunamadı; veriler "_s + ad
                + u" dosyasından açıldı. Son işlemleri kontrol et."_s;
            if (QFileInfo::exists(dosya()))
                dosya::guvenliKopyala(dosya(), dosya() + u".bozuk-"_s + QString::number(saat::simdi().ms()));
        }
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
    auto bildir = [bildirildi, bitince](const std::optional<QString>& hata) {
        if (std::exchange(*bildirildi, true))
            return;
        if (hata)
            gunluk::yaz(u"kayit", u"kapanışta kaydedilemedi: "_s + *hata);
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
