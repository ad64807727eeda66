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
#include <QStandardPaths>
#include <QStorageInfo>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#ifndef Q_OS_WIN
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

bool BelgeMetni::yaz(const Yazici& hedef) const
{
    if (akim && parcalar.empty())
        return akim(hedef);
    for (const auto& p : parcalar)
        if (!hedef(*p))
            return false;
    return true;
}

std::size_t BelgeMetni::boyut() const
{
    if (akim && parcalar.empty()) {
        std::size_t n = 0;
        return yaz([&n](std::string_view p) {
            n += p.size();
            return true;
        }) ? n : 0;
    }
    std::size_t n = 0;
    for (const auto& p : parcalar)
        n += p->size();
    return n;
}

std::string BelgeMetni::birlesik() const
{
    std::string s;
    if (!akim || !parcalar.empty())
        s.reserve(boyut());
    if (!yaz([&s](std::string_view p) {
            s.append(p);
            return true;
        }))
        return {};
    return s;
}

// --- shared helpers ---------------------------------------------------------

namespace kalici_kayit_ic {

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

QString dosyaAdi(const QString& yol)
{
    const qsizetype i = std::max(yol.lastIndexOf(u'\\'), yol.lastIndexOf(u'/'));
    return yol.mid(i + 1);
}

bool tamYaz(QFile& f, std::string_view p, int* kod)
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

void okunaniBirak(std::string_view eslenen, std::size_t kadar)
{
#ifndef Q_OS_WIN
    const std::size_t sayfa = 1 << 16;
    const auto bas = reinterpret_cast<std::uintptr_t>(eslenen.data());
    const std::uintptr_t son = (bas + std::min(kadar, eslenen.size())) & ~std::uintptr_t(sayfa - 1);
    const std::uintptr_t ilk = (bas + sayfa - 1) & ~std::uintptr_t(sayfa - 1);
    if (son > ilk)
        madvise(reinterpret_cast<void*>(ilk), son - ilk, MADV_DONTNEED);
#else
    Q_UNUSED(eslenen);
    Q_UNUSED(kadar);
#endif
}

} // namespace kalici_kayit_ic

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
    , _canliHavuzu(std::make_unique<QThreadPool>())
{
    _ekleyici->yol = gunluk();
    for (QThreadPool* h : {_ekleyiciHavuzu.get(), _sikistiriciHavuzu.get(), _canliHavuzu.get()}) {
        h->setMaxThreadCount(1);
        h->setExpiryTimeout(-1);
    }
    _zamanlayici = new QTimer(this);
    _zamanlayici->setObjectName(u"kayitBeklemesi"_s);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(debounceMs);
    connect(_zamanlayici, &QTimer::timeout, this, [this] { simdiKaydet(); });
    _kapanisZamanlayici = new QTimer(this);
    _kapanisZamanlayici->setObjectName(u"kapanisBeklemesi"_s);
    _kapanisZamanlayici->setSingleShot(true);
    _kapanisZamanlayici->setInterval(kapanisBeklemeMs);
    connect(_kapanisZamanlayici, &QTimer::timeout, this, [this] {
        if (const auto asim = std::exchange(_kapanisAsimi, {}))
            asim();
    });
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
        if (!_katmanBos() && !_sikistirma && !_durdu && vakti && !_gunlukYerYok && _sikistirmaVakti())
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
    // The close said changes were lost, but the rewrite it left running has
    // put every one of them on the disk since.
    if (_kayipIsareti && !_kayitsizIlk && !_alinmayanIlk)
        _canliYaz(saat::simdi().iso() + u" kapandi"_s, true);
}

void KaliciKayit::_isleriBitir()
{
    _canliHavuzu->waitForDone();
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

QString KaliciKayit::dosya() const { return _klasor + u'/' + kalici_kayit_ic::veriAdi; }
QString KaliciKayit::onceki() const { return _klasor + u'/' + kalici_kayit_ic::oncekiAdi; }
QString KaliciKayit::gunluk() const { return _klasor + u"/veri.gunluk"_s; }
QString KaliciKayit::yedekKlasoru() const { return _klasor + u'/' + kalici_kayit_ic::yedekKlasorAdi; }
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
    _sikistirmaIlkBeklemeMs = _sikistirmaBeklemeMs = _yedekBeklemeMs = sikistirmaMs;
}

bool KaliciKayit::_gunlukBuyuk() const
{
    const qint64 sinir = _sessizlikGunlukSiniri
        ? *_sessizlikGunlukSiniri
        : std::min<qint64>(varsayilanSessizlikGunlukTavani, qint64(_tabanKimligi.boyut / 8));
    return _gunlukBoyu >= sinir;
}

std::optional<QString> KaliciKayit::kayitSorunu() const
{
    if (_sonHata)
        return _sonHata;
    if (_sikistirmaHatasi)
        return _sikistirmaHatasi;
    if (_yedekHatasi)
        return u"günlük yedek alınamadı: "_s + *_yedekHatasi;
    return std::nullopt;
}

bool KaliciKayit::_sikistirmaVakti()
{
    if (!_sikistirmaHatasi)
        return true;
    // The register's clock may have been put back: the wait then ends.
    const qint64 gecen = _sikistirmaHatasiAni.usTo(saat::simdi()) / 1000;
    if (gecen >= 0 && gecen < _sikistirmaBeklemeMs)
        return false;
    if (_sikistirmaYerYok) {
        QStorageInfo disk(_klasor);
        disk.refresh();
        if (disk.isValid() && disk.bytesAvailable() < _yerGereken)
            return false;
    }
    return true;
}

void KaliciKayit::_sikistirmaErtele(const QString& hata, bool yerYok)
{
    // A cause that stays (a previous copy held by another program, a
    // folder that refuses the new file) would otherwise cost a whole
    // rewrite with every save.
    _sikistirmaBeklemeMs = _sikistirmaHatasi ? std::min(_sikistirmaBeklemeMs * 2, enUzunSikistirmaBeklemesiMs)
                                             : _sikistirmaIlkBeklemeMs;
    _sikistirmaHatasi = hata;
    _sikistirmaHatasiAni = saat::simdi();
    _sikistirmaYerYok = yerYok;
    if (yerYok) {
        // Not again before the disk shows room for a document this large.
        qint64 bayt = qint64(_katman.bayt);
        for (const auto& p : _donuk)
            bayt += qint64(p->bayt);
        _yerGereken = qint64(_tabanKimligi.boyut) + bayt + (qint64(1) << 20);
    }
    // Without a log to append to, the data waits for the next rewrite.
    if (!_gunlukHazir)
        _yerDenemesi->start();
}

void KaliciKayit::_yerDene()
{
    if (_durdu || _bitiyor || !bagliMi())
        return;
    if (_gunlukYerYok) {
        // The records that waited go out first; a new change joins them.
        simdiKaydet();
    } else if (_sikistirmaHatasi && !_gunlukHazir && !_katmanBos() && !_sikistirma && _sikistirmaVakti()) {
        // Nothing to append to: the data is only in memory until the
        // document is written anew.
        sikistir();
    }
    if (_gunlukYerYok || (_sikistirmaHatasi && !_gunlukHazir))
        _yerDenemesi->start();
}

void KaliciKayit::bagla(KayitKaynaklari kaynaklar)
{
    _ayir();
    // No record is being made of the old sources meanwhile.
    _ekleyiciHavuzu->waitForDone();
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
    const Tarih simdi = saat::simdi();
    qint64 gecen = _ilkBekleyen.usTo(simdi) / 1000;
    // A clock put back starts the wait afresh.
    if (!_zamanlayici->isActive() || gecen < 0) {
        _ilkBekleyen = simdi;
        gecen = 0;
    }
    if (!_alinmayanIlk)
        _alinmayanIlk = simdi;
    // The save runs debounceMs after the last change, but no later than
    // enUzunBeklemeMs after the first.
    _zamanlayici->start(int(std::clamp<qint64>(enUzunBeklemeMs - gecen, 0, debounceMs)));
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
    // The changes notified so far are taken by this save or its re-run.
    if (_alinmayanIlk && (!_kayitsizIlk || *_alinmayanIlk < *_kayitsizIlk))
        _kayitsizIlk = _alinmayanIlk;
    _alinmayanIlk.reset();
    if (_kaydediliyor) {
        _tekrar = true;
        return;
    }
    _baslat();
}

void KaliciKayit::_baslat()
{
    _kaydediliyor = true;
    _kayitKur([this](const KurulanKayit& k) { _kuruldu(k); });
}

void KaliciKayit::_kayitKur(std::function<void(KurulanKayit)> sonra)
{
    struct Is
    {
        BelgeDegisikligi degisiklik;
        std::string ayarlar;
    };
    auto is = std::make_shared<Is>(Is{_kaynaklar.dareDegisikligi(), _kaynaklar.ayarlarMetni()});
    _ekleyiciHavuzu->start([this, is, sonra = std::move(sonra)]() mutable {
        KurulanKayit k;
        auto kayit = std::make_shared<const std::string>(kayit_gunlugu::kayitKur(is->degisiklik, is->ayarlar, _son));
        // The copies of the records go here too, not on the event loop.
        is.reset();
        if (!kayit->empty()) {
            auto katman = std::make_shared<kayit_gunlugu::Katman>();
            // A large record (an import's) stays a part of its own until the
            // next rewrite: its fold keeps parts of its text, not copies.
            k.katmanHatasi = katman->uygula(*kayit, kayit->size() >= buyukKayitBayti ? kayit : nullptr);
            k.katman = std::move(katman);
        }
        k.kayit = std::move(kayit);
        QMetaObject::invokeMethod(this, [k = std::move(k), sonra = std::move(sonra)] { sonra(k); },
                                  Qt::QueuedConnection);
    });
}

void KaliciKayit::_kayitKurVeBekle(std::function<void(KurulanKayit)> sonra)
{
    auto alindi = std::make_shared<bool>(false);
    _kayitKur([alindi, sonra = std::move(sonra)](const KurulanKayit& k) {
        *alindi = true;
        sonra(k);
    });
    // Once the worker is done, its records are all on their way here, in
    // order: those made before this one are taken in before it.
    for (int i = 0; i < 4 && !*alindi; ++i) {
        _ekleyiciHavuzu->waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

void KaliciKayit::_kuruldu(const KurulanKayit& k)
{
    if (_durdu) {
        _bitti(u"Kayıt bağlı değil"_s, true);
        return;
    }
    const bool bos = !k.kayit || k.kayit->empty();
    if (bos && _gunlukHazir && (_surenEkleme > 0 || _gunlukYerYok)) {
        // Nothing new, but a record handed over elsewhere (veri) is still
        // on its way, or records wait for room: done once they are on the
        // disk.
        const bool bekleyenVar = _gunlukYerYok;
        _ekle(KurulanKayit{}, [this, bekleyenVar](const std::optional<QString>& hata) { _bitti(hata, !hata && !bekleyenVar); });
        return;
    }
    if (bos && (_gunlukHazir || _katmanBos())) {
        _bitti(std::nullopt, true);
        return;
    }
    _ekle(k, [this](const std::optional<QString>& hata) { _bitti(hata, false); });
}

namespace {

// Whether the fold of a record goes on from the fold of those before it:
// each list it changes starts where they left it.
std::optional<QString> sirayaUyar(const kayit_gunlugu::Katman& once, const kayit_gunlugu::Katman& sonra)
{
    for (const auto& [anahtar, d] : sonra.dare) {
        if (d.butun || !d.liste)
            continue;
        const auto it = once.dare.find(anahtar);
        if (it != once.dare.end() && it->second.liste && it->second.liste->taban != d.liste->koken)
            return u"liste kaydı sıraya uymuyor: "_s + QString::fromStdString(anahtar);
    }
    return std::nullopt;
}

} // namespace

void KaliciKayit::_katla(const KurulanKayit& k)
{
    if (!k.katman)
        return;
    std::optional<QString> hata = k.katmanHatasi;
    if (!hata)
        hata = sirayaUyar(_katman, *k.katman);
    if (hata) {
        gunluk::yaz(u"kayit", u"kayıt katmana uymadı: "_s + *hata);
        return;
    }
    if (k.katman->bayt >= buyukKayitBayti) {
        // A large record (an import of many rows) stays the part it was
        // made as: folded in here, it would hold the window.
        _dondur();
        _donuk.push_back(k.katman);
    } else {
        _katman.ustuneKoy(*k.katman);
    }
}

void KaliciKayit::_ekle(const std::string& kayit, Bitince sonra)
{
    KurulanKayit k;
    if (!kayit.empty()) {
        auto katman = std::make_shared<kayit_gunlugu::Katman>();
        k.katmanHatasi = katman->uygula(kayit);
        k.katman = std::move(katman);
    }
    k.kayit = std::make_shared<const std::string>(kayit);
    _ekle(k, std::move(sonra));
}

void KaliciKayit::_ekle(const KurulanKayit& k, Bitince sonra)
{
    static const auto bos = std::make_shared<const std::string>();
    const std::shared_ptr<const std::string> kayitPayi = k.kayit ? k.kayit : bos;
    const std::string& kayit = *kayitPayi;
    if (!kayit.empty()) {
        _katla(k);
        _sessizlik->start();
    }
    if (!_gunlukHazir) {
        // Nothing to append to (no document yet, a log of another document,
        // a failed append): the document is written anew, records included.
        if (_sikistirma && !kayit.empty())
            _sikistirma->sonrasiHata = true;
        if (!_sikistirma && !_sikistirmaVakti()) {
            // Not while the last rewrite's failure waits: tried again after.
            _yerDenemesi->start();
            if (sonra)
                sonra(_sikistirmaHatasi);
            return;
        }
        sikistir(std::move(sonra));
        return;
    }
    ++_surenEkleme;
    auto ekleyici = _ekleyici;
    _ekleyiciHavuzu->start([this, ekleyici, kayitPayi, sonra = std::move(sonra)] {
        const std::string& kayit = *kayitPayi;
        std::optional<QString> hata;
        if (!kayit.empty() || !ekleyici->bekleyen.empty())
            hata = ekleyici->ekle(kayitPayi);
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
    // Every change the chain took is on the disk (in the log, or in the
    // document a rewrite put in place though its log could not follow).
    if (!_zincirHatasi || _katmanBos())
        _kayitsizIlk.reset();
    // When the document is due to be written anew (a long log, a failed
    // append or rewrite, no backup yet of the day), the rewrite is under
    // way before anyone hears that the save is done.
    if (!_durdu && !_bitiyor && !_sikistirma && !_gunlukYerYok) {
        const QString bugun = _bugununYedegi();
        bool butun = !_katmanBos() && (_gunlukBoyu > _gunlukSiniri || !_gunlukHazir || _sikistirmaHatasi)
            && _sikistirmaVakti();
        if (!butun && !_yedekDeneniyor && !QFileInfo::exists(bugun) && _yedekVakti()) {
            // A failed backup of today's document is tried again alone; a
            // new day wants its first document written whole.
            if (_yedekHatasi && _yedekYolu == bugun)
                _yedegiDene();
            else
                butun = !_katmanBos() && _sikistirmaVakti();
        }
        if (butun)
            sikistir();
    }
    const std::vector<Bitince> bekleyenler = std::exchange(_bekleyenler, {});
    const std::optional<QString> sonuc = _zincirHatasi;
    for (const Bitince& b : bekleyenler)
        b(sonuc);
    Q_EMIT kayitBitti();
}

// --- heartbeat and close ------------------------------------------------------------

void KaliciKayit::_canliYaz(const QString& metin, bool bekle)
{
    // A lost mark only costs the power-cut question of the next start.
    _canliHavuzu->start([yol = canliDosyasi(), b = metin.toUtf8()] {
        dosya::guvenliYaz(yol, std::string_view(b.constData(), std::size_t(b.size())));
    });
    if (bekle)
        _canliHavuzu->waitForDone();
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
    CanliIz iz{an->toLocal(), parcalar.size() > 1 && parcalar.at(1) == u"kapandi"_s, std::nullopt};
    if (parcalar.size() > 2 && parcalar.at(1) == u"kaydedilemedi"_s)
        if (const std::optional<Tarih> ilk = Tarih::parse(parcalar.at(2)))
            iz.kayitsizBasi = ilk->toLocal();
    return iz;
}

void KaliciKayit::canliBaslat()
{
    _kayipIsareti = false;
    _canliYaz(saat::simdi().iso());
    _canliZamanlayici->start();
}

void KaliciKayit::kapanisYaz()
{
    _kayipIsareti = false;
    _canliZamanlayici->stop();
    _canliYaz(saat::simdi().iso() + u" kapandi"_s, true);
}

void KaliciKayit::kaydedilemediYaz()
{
    _canliZamanlayici->stop();
    const Tarih simdi = saat::simdi();
    Tarih ilk = simdi;
    for (const auto& t : {_kayitsizIlk, _alinmayanIlk})
        if (t && *t < ilk)
            ilk = *t;
    _kayipIsareti = true;
    _canliYaz(simdi.iso() + u" kaydedilemedi "_s + ilk.iso(), true);
}

void KaliciKayit::_kapanisBekle(std::function<void()> asim)
{
    _kapanisAsimi = std::move(asim);
    _kapanisZamanlayici->start(kapanisBeklemeMs);
}

void KaliciKayit::kapanistaKaydet(std::function<void(const std::optional<QString>& hata)> bitince)
{
    _zamanlayici->stop();
    auto k = std::make_shared<KapanisKaydi>();
    k->bitince = std::move(bitince);
    auto sonKayit = [this, k] {
        k->sikistirmaNo = _sikistirmaNo;
        _kapanisBekle([this, k] {
            if (!_kapanisSikistirmayiBekle(k))
                _kapanisBildir(k, u"kayıt 3 saniyede bitmedi"_s);
        });
        simdiKaydet([this, k](const std::optional<QString>& hata) { _kapanisKaydiBitti(k, hata); });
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
    _kapanisBekle([this, beklemeBitti, k] {
        if (std::exchange(*beklemeBitti, true))
            return;
        // The running save still writes; ask for the re-run anyway, it
        // may still finish before the program is gone.
        simdiKaydet();
        _kapanisBildir(k, u"süren kayıt 3 saniyede bitmedi"_s);
    });
}

bool KaliciKayit::_kapanisSikistirmayiBekle(const std::shared_ptr<KapanisKaydi>& k)
{
    // A rewrite begun since the close's save took the changes holds them
    // all and may be their only way to the disk: its end is waited for.
    if (!_sikistirma || _sikistirmaNo == k->sikistirmaNo)
        return false;
    _kapanisZamanlayici->stop();
    _kapanisAsimi = {};
    _sikistirma->bekleyenler.push_back([this, k](const std::optional<QString>& h) { _kapanisKaydiBitti(k, h); });
    return true;
}

void KaliciKayit::_kapanisKaydiBitti(const std::shared_ptr<KapanisKaydi>& k, std::optional<QString> hata)
{
    if (k->bitti)
        return;
    if (hata && !_durdu && bagliMi()) {
        if (_katmanBos()) {
            // The rewrite put a document holding every change in place;
            // only its log could not follow.
            hata.reset();
        } else if (!_gunlukHazir || _gunlukYerYok) {
            // The changes are only in memory.
            if (_kapanisSikistirmayiBekle(k))
                return;
            if (_sikistirmaNo == k->sikistirmaNo) {
                // No rewrite has held them yet: one now, whatever wait a
                // failed one left (or right after the one running).
                _kapanisZamanlayici->stop();
                _kapanisAsimi = {};
                sikistir([this, k](const std::optional<QString>& h) { _kapanisKaydiBitti(k, h); });
                return;
            }
        }
    }
    _kapanisBildir(k, hata);
}

void KaliciKayit::_kapanisBildir(const std::shared_ptr<KapanisKaydi>& k, const std::optional<QString>& hata)
{
    if (std::exchange(k->bitti, true))
        return;
    _kapanisZamanlayici->stop();
    _kapanisAsimi = {};
    if (hata)
        gunluk::yaz(u"kayit", u"kapanışta kaydedilemedi: "_s + *hata);
    // The document is written anew while the program ends; the
    // keeper's end waits for it. The log alone already holds the data.
    else if (!_katmanBos() && !_sikistirma && !_durdu && _gunlukBuyuk() && _sikistirmaVakti())
        sikistir();
    k->bitince(hata);
}
