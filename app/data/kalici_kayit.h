#pragma once
// The data-file keeper: keeps the store and the settings as one document,
// "veri.json", plus a change log beside it, "veri.gunluk"; keeps the previous
// copy, daily and manual backups and the heartbeat, and offers the files to
// load at start.
//
// A save appends one record to the log with only what changed (see
// kayit_gunlugu.h), checksummed and flushed to the disk: its cost does not
// grow with the venue's history. Now and then (the log grows past a bound,
// the venue is quiet for a while, the first save of a day, the close, a
// backup) the document is written anew on a worker thread by merging the old
// document's text with the records, as a new file and a rename, and a new log
// is started. Loading reads the document and replays the log; a log written
// for another document is skipped, a damaged tail is cut off.

#include "core/json.h"
#include "core/tarih.h"
#include "data/kayit_gunlugu.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QFile;
class QThreadPool;

// A JSON text in pieces that are never changed once made. Written one after
// the other they give the compact text of one value. Or, with akim, the
// text made only when it is asked for (on whatever thread asks), handed over
// piece by piece as it is made, never whole; asked again, it gives the same
// text.
struct BelgeMetni
{
    // Receives the text piece by piece; false stops it.
    using Yazici = std::function<bool(std::string_view)>;

    std::vector<std::shared_ptr<const std::string>> parcalar;
    // Writes the text to the writer; false when it could not be made or the
    // writer stopped it.
    std::function<bool(const Yazici&)> akim;

    static BelgeMetni tek(std::string metin);
    bool yaz(const Yazici& hedef) const;
    std::size_t boyut() const;
    // The text whole; empty when it could not be made.
    std::string birlesik() const;
};

// What the keeper saves. `dare` and `ayarlar` are the store and the settings:
// QObjects with a signal `degisti()`; `kisayollar` (the shortcut tables, may
// be null) too. The two functions are called on the event loop right after
// the debounce: `dareDegisikligi` gives what changed in the store's document
// since its last call (DareStore::degisiklikAl), `ayarlarMetni` the compact
// text of AppSettings::toJson.
struct KayitKaynaklari
{
    QObject* dare = nullptr;
    QObject* ayarlar = nullptr;
    QObject* kisayollar = nullptr;
    std::function<BelgeDegisikligi()> dareDegisikligi;
    std::function<std::string()> ayarlarMetni;
};

class KaliciKayit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KaliciKayit)

public:
    static constexpr int debounceMs = 700;
    // A steady stream of changes still gets saved: the wait restarts with
    // each change, but never past this long after the first unsaved one on
    // the program's clock. The pending save's timer is the child named
    // "kayitBeklemesi"; the close's wait (kapanisBeklemeMs) the child named
    // "kapanisBeklemesi".
    static constexpr int enUzunBeklemeMs = 3000;
    static constexpr int canliAraligiMs = 30000;
    static constexpr int kapanisBeklemeMs = 3000;
    static constexpr int gunlukYedekSiniri = 60;
    // The document is written anew when the log passes this size, or after
    // this long without a change when the last rewrite is older than the
    // interval.
    static constexpr qint64 varsayilanGunlukSiniri = 32LL * 1024 * 1024;
    static constexpr int varsayilanSessizlikMs = 5 * 60 * 1000;
    static constexpr qint64 varsayilanSikistirmaAraligiMs = 2LL * 60 * 60 * 1000;

    // The data folder: "zelvanto" beside the application's own data folder,
    // made with any missing parents. Nothing when it cannot be made.
    static std::unique_ptr<KaliciKayit> ac();
    // The same on a given folder (tests point it at a temporary one).
    static std::unique_ptr<KaliciKayit> ac(const QString& klasor);

    ~KaliciKayit() override;

    const QString& klasor() const { return _klasor; }
    QString dosya() const;
    QString onceki() const;
    QString gunluk() const;
    QString yedekKlasoru() const;
    QString geriDonusOncesi() const;
    QString canliDosyasi() const;

    // A quiet spell or the close writes the document anew only when the log
    // has grown enough to slow the next start: an eighth of the document,
    // at most this much. A busy day's log stays under it, so a large store
    // is written whole once a day (for the day's backup).
    static constexpr qint64 varsayilanSessizlikGunlukTavani = 8LL * 1024 * 1024;

    // Tests and the reliability run write the document more often
    // (sessizlikGunlukSiniri: the log a quiet spell or the close needs;
    // below zero: the rule above).
    void sinirlarAyarla(qint64 gunlukSiniri, int sessizlikMs, qint64 sikistirmaAraligiMs = 0,
                        qint64 sessizlikGunlukSiniri = -1);
    // Without room on the disk the records wait and are appended again
    // every denemeMs. A whole rewrite that failed, for whatever reason, is
    // not started again before sikistirmaMs have passed on the program's
    // clock (doubled after every further failure, at most an hour); one
    // that found no room waits, besides, until the disk shows room for it.
    static constexpr int varsayilanYerDenemeMs = 5000;
    static constexpr int varsayilanYerSikistirmaMs = 60 * 1000;
    static constexpr qint64 enUzunSikistirmaBeklemesiMs = 60LL * 60 * 1000;
    void yerDenemesiAyarla(int denemeMs, int sikistirmaMs);
    // The last append or rewrite found no room; nothing is rewritten whole.
    bool yerYok() const { return _gunlukYerYok || _sikistirmaYerYok; }
    // Why the data does not reach the disk as it should, for the cashier:
    // the last save's error, or, while a failed rewrite waits to be tried
    // again, its error, or, while the day's backup is missing after a
    // failed try, "günlük yedek alınamadı: " and why. Nothing when all is
    // well. kayitBitti, sikistirmaBitti and yedekBitti tell when it may
    // have changed.
    std::optional<QString> kayitSorunu() const;

    // --- saving ------------------------------------------------------------

    void bagla(KayitKaynaklari kaynaklar);
    bool bagliMi() const { return bool(_kaynaklar.dareDegisikligi) && bool(_kaynaklar.ayarlarMetni); }

    // Saves now. bitince runs on the event loop when this save and the one
    // re-run it may have asked for are done, with nothing when the disk now
    // holds the data, else the error's text.
    using Bitince = std::function<void(const std::optional<QString>& hata)>;
    void simdiKaydet(Bitince bitince = {});
    bool kaydediliyor() const { return _kaydediliyor; }

    // Writes the document anew now from the document and the log (after a
    // save of what is pending); bitince as above.
    void sikistir(Bitince bitince = {});
    bool sikistiriliyor() const { return _sikistirma.has_value(); }
    // The day's backup alone is being tried again (yedekBitti follows).
    bool yedekDeneniyor() const { return _yedekDeneniyor; }
    // Bytes of the log on the disk, and of records since the document.
    qint64 gunlukBoyu() const { return _gunlukBoyu; }

    // The whole data document as the disk holds it now (document and log):
    // what is pending goes to the log, the document is opened and the
    // records are taken here; the text is composed only when asked for
    // (yaz, birlesik), best on a worker: it reads the whole document.
    BelgeMetni veri();

    const std::optional<Tarih>& sonKayit() const { return _sonKayit; }
    const std::optional<QString>& sonHata() const { return _sonHata; }

    // --- backups -----------------------------------------------------------

    // Newest first by modification time.
    QStringList yedekler() const;

    // A manual backup: saves, writes the document anew and gives it the
    // name "elle_<date>_<HHMM>.json" too. bitince gets the path, or the error.
    struct YedekSonucu
    {
        QString yol;
        std::optional<QString> hata;
    };
    void yedekAl(std::function<void(const YedekSonucu&)> bitince);

    // Whether a decoded "dare" document builds a store; may also throw, the
    // exception's text then names the failure.
    // It may take the document's lists over (the store moves them rather
    // than copy a large file's tree); a document it rejects is dropped.
    using KurulurMu = std::function<bool(json::Object& dare)>;

    // Puts a backup in place of "veri.json" for the next start. The backup
    // must decode to an object whose "dare" builds a store; otherwise, or
    // when a write fails, nothing is changed and the keeper stays attached.
    // The data as it stands (document and log) is kept as
    // "veri.geri_donus_oncesi.json" and the log is retired before the
    // document is replaced. On success the keeper is detached for good and
    // the caller ends the program without saving. Runs on the calling
    // thread: it first lets the writes under way finish.
    std::optional<QString> yedektenDon(const QString& yedek, const KurulurMu& kurulurMu);

    // --- loading -----------------------------------------------------------

    bool kayitVar() const;
    // "veri.json", "veri.onceki.json" and the three newest backups, those
    // that exist, in that order.
    QStringList adayDosyalari() const;

    struct Yukleme
    {
        QString ad;                          // file name of the winner
        json::Value belge;                   // its decoded document with the log
                                             // replayed; "ayarlar" is taken when
                                             // it is an object
        std::optional<QString> kurtarmaNotu; // when it is not "veri.json"
        QString gunlukNotu;                  // what was dropped of the log, if anything
        // When records of the log were not applied: how many, and where the
        // copy of the log is kept, for the manager.
        std::optional<QString> gunlukUyarisi;
    };
    // The first candidate that decodes to an object with a "dare" object that
    // kurulurMu accepts, with the records of the log that belongs to it. With
    // a recovery notice, an existing "veri.json" is kept as
    // "veri.json.bozuk-<ms>". Nothing when no candidate builds (see
    // kayitVar() for what the caller does then).
    // A file is decoded while it is read, so its text never stands beside
    // its tree; the values live in blocks of their own that go back to the
    // system as the values in them are freed (copies of them are made
    // there too, on any thread). With a toplayici, the long lists it names
    // are turned into records while the file is read (kurulurMu then takes
    // them from it), so their trees never stand in memory whole; a document
    // it cannot stand for is read again with nothing taken.
    std::optional<Yukleme> yukle(const KurulurMu& kurulurMu, kayit_gunlugu::ListeToplayici* toplayici = nullptr);

    // --- heartbeat and close ------------------------------------------------

    struct CanliIz
    {
        Tarih an;
        bool kapandi = false;
        // The close could not put the changes made since this time on the
        // disk (the mark "<time> kaydedilemedi <since>").
        std::optional<Tarih> kayitsizBasi;
    };
    std::optional<CanliIz> canliOku() const;
    // The marks go to the disk on a thread of their own, in order: a flush
    // can take long while a rewrite writes the whole document, and the
    // window does not wait for it. kapanisYaz and kaydedilemediYaz return
    // once their mark, the last, is on the disk.
    void canliBaslat();
    void kapanisYaz();
    // The mark of a close whose last changes are not on the disk: the time,
    // " kaydedilemedi " and the time of the first change missing; not a
    // clean close. The heartbeat stops (canliBaslat starts it again when
    // the program goes on after all). Should the keeper's end still put
    // every change on the disk, it writes the closing mark instead.
    void kaydedilemediYaz();

    // The save of the close: waits for a running save (at most 3 s), then
    // saves (at most 3 s). When that leaves changes only in memory (no log
    // took them), the document is written whole for them, whether or not a
    // failed rewrite still waits, and the close waits for that rewrite, as
    // for one its save began. bitince gets nothing when the data on disk is
    // the data in memory, else why not; only then may the closing mark be
    // written (else kaydedilemediYaz). The document is then written anew
    // in the background; the keeper's end waits for it.
    void kapanistaKaydet(std::function<void(const std::optional<QString>& hata)> bitince);

Q_SIGNALS:
    // A save (with its re-run) has finished, written or not.
    void kayitBitti();
    // A rewrite of the document has finished, done or not.
    void sikistirmaBitti();
    // A try of the day's backup alone (after a failed one) has finished.
    void yedekBitti();

private Q_SLOTS:
    // Restarts the debounce. Connected by signal name, so any notifier
    // with a degisti() signal will do.
    void _planla();

private:
    struct Ekleyici;
    struct Sikistirma
    {
        // The first parts of the records (see _donuk) the new document holds.
        std::size_t parcaSayisi = 0;
        bool sonrasiHata = false;      // a record since it began did not reach the log
        QString elleYedek;             // also link the new document here
        std::vector<std::function<void(const std::optional<QString>&)>> bekleyenler;
    };

    explicit KaliciKayit(QString klasor);

    void _dinle();
    void _ayir();
    void _baslat();
    void _bitti(const std::optional<QString>& hata, bool degismedi);

    // A record of what changed and its fold (nothing changed: the text is
    // empty and there is no fold), made on the appending worker.
    struct KurulanKayit
    {
        std::shared_ptr<const std::string> kayit;
        std::shared_ptr<const kayit_gunlugu::Katman> katman;
        std::optional<QString> katmanHatasi; // the record does not fold
    };
    // Takes what changed now, as copies (a moment, whatever the change),
    // and makes its text, its record and the record's fold on the
    // appending worker, after everything handed to it before: a change of
    // a hundred thousand records never holds the window. sonra gets it on
    // the event loop, records in the order they were made.
    void _kayitKur(std::function<void(KurulanKayit)> sonra);
    // The same, waited for: the records made before it are taken in first.
    void _kayitKurVeBekle(std::function<void(KurulanKayit)> sonra);
    // The save's record is made: appended, or the document written anew.
    void _kuruldu(const KurulanKayit& k);
    // Folds a record into the records since the document.
    void _katla(const KurulanKayit& k);
    // A record's fold this large stays a part of its own (see _donuk)
    // instead of being folded into the rest on the event loop.
    static constexpr std::size_t buyukKayitBayti = std::size_t(1) << 20;

    // Folds a record in and appends it (or, without a log to append to,
    // writes the document anew); sonra gets the outcome.
    void _ekle(const KurulanKayit& k, std::function<void(const std::optional<QString>&)> sonra);
    void _ekle(const std::string& kayit, std::function<void(const std::optional<QString>&)> sonra);
    void _sikistirmayiBaslat();
    // yerYok: the new document found no room on the disk.
    void _sikistirmaYazildi(const std::optional<QString>& hata, const kayit_gunlugu::Kimlik& kimlik, bool yerYok);
    void _sikistirmaBitti(const std::optional<QString>& hata, const QString& yeniTaban,
                          const kayit_gunlugu::Kimlik& kimlik, qint64 gunlukBoyu, bool yerYok = false);
    void _degisimiBekle();
    void _yerDene();
    // The day's backup: "yedekler/<date>.json" made from the document
    // just written (a link or a copy); the error, if any.
    static std::optional<QString> gunlukYedegiAl(const QString& veri, const QString& bugun, const QString& yedekler);
    QString _bugununYedegi() const;
    // The outcome of a try of the day's backup `yedek`: a failure waits
    // as a failed rewrite does before the next try.
    void _yedekSonucu(const std::optional<QString>& hata, const QString& yedek);
    bool _yedekVakti() const;
    // Tries the day's backup again, and nothing else.
    void _yedegiDene();
    // Whether a whole rewrite may start: no failed one waits, or its wait
    // is over (and for one that found no room, the disk shows room again).
    bool _sikistirmaVakti();
    // A rewrite failed: the next one waits (see yerDenemesiAyarla).
    void _sikistirmaErtele(const QString& hata, bool yerYok);
    void _isleriBitir();
    void _canliYaz(const QString& metin, bool bekle = false);
    // acik: the document already opened (it may have been renamed since);
    // an: the save time it gets (empty: now).
    static std::optional<QString> _birlestir(const QString& taban, const kayit_gunlugu::Kimlik& tabanKimligi,
                                             const kayit_gunlugu::Katman& katman, const kayit_gunlugu::Yazici& yaz,
                                             QFile* acik = nullptr, const QString& an = {});

    QString _klasor;
    KayitKaynaklari _kaynaklar;
    std::vector<QMetaObject::Connection> _baglar;
    QTimer* _zamanlayici = nullptr;
    Tarih _ilkBekleyen; // the first change the pending save waits for
    // The close's wait and what runs when it is over.
    QTimer* _kapanisZamanlayici = nullptr;
    std::function<void()> _kapanisAsimi;
    void _kapanisBekle(std::function<void()> asim);
    // One close's save: whom it tells, and how many rewrites had begun
    // before its save took the changes (one begun later holds them all).
    struct KapanisKaydi
    {
        std::function<void(const std::optional<QString>&)> bitince;
        quint64 sikistirmaNo = 0;
        bool bitti = false;
    };
    void _kapanisKaydiBitti(const std::shared_ptr<KapanisKaydi>& k, std::optional<QString> hata);
    void _kapanisBildir(const std::shared_ptr<KapanisKaydi>& k, const std::optional<QString>& hata);
    // Waits for the running rewrite when it holds the close's changes.
    bool _kapanisSikistirmayiBekle(const std::shared_ptr<KapanisKaydi>& k);
    quint64 _sikistirmaNo = 0; // rewrites begun
    // The first change notified and not yet taken by a save, and the first
    // taken and not yet on the disk: what a failed close tells it lost.
    std::optional<Tarih> _alinmayanIlk;
    std::optional<Tarih> _kayitsizIlk;
    // The last mark written says changes were lost (kaydedilemediYaz).
    bool _kayipIsareti = false;
    QTimer* _canliZamanlayici = nullptr;
    QTimer* _sessizlik = nullptr;
    qint64 _gunlukSiniri = varsayilanGunlukSiniri;
    qint64 _sikistirmaAraligiMs = varsayilanSikistirmaAraligiMs;
    std::optional<qint64> _sessizlikGunlukSiniri; // set: instead of the rule above
    // Whether the log is large enough for a quiet spell's or the close's rewrite.
    bool _gunlukBuyuk() const;
    QElapsedTimer _sonSikistirma;
    int _surenEkleme = 0; // appends handed to the worker, not yet back
    bool _kaydediliyor = false;
    bool _tekrar = false;
    bool _durdu = false; // restored: nothing more is written
    // Room on the disk: records wait in the appender (_yerHatasi says why).
    bool _gunlukYerYok = false;
    QString _yerHatasi;
    // The last rewrite failed (_sikistirmaHatasi says why, at
    // _sikistirmaHatasiAni on the program's clock): the next waits
    // _sikistirmaBeklemeMs. One that found no room also waits for
    // _yerGereken bytes free.
    std::optional<QString> _sikistirmaHatasi;
    Tarih _sikistirmaHatasiAni;
    bool _sikistirmaYerYok = false;
    qint64 _yerGereken = 0;
    qint64 _sikistirmaBeklemeMs = varsayilanYerSikistirmaMs;
    qint64 _sikistirmaIlkBeklemeMs = varsayilanYerSikistirmaMs;
    QTimer* _yerDenemesi = nullptr;
    // The day's backup _yedekYolu could not be made (_yedekHatasi says
    // why, at _yedekHatasiAni): the document written then is linked or
    // copied again once _yedekBeklemeMs have passed.
    std::optional<QString> _yedekHatasi;
    Tarih _yedekHatasiAni;
    QString _yedekYolu;
    qint64 _yedekBeklemeMs = varsayilanYerSikistirmaMs;
    bool _yedekDeneniyor = false;
    bool _bitiyor = false; // the keeper is being destroyed

    // The document the log belongs to ("veri.json", or the file loaded
    // in its stead; empty before the first write) and its identity.
    QString _taban;
    kayit_gunlugu::Kimlik _tabanKimligi;
    // The records since that document, folded: parts that no longer
    // change (handed to a rewrite or to veri, which read them on a worker:
    // nothing of a large log is copied on the event loop), then those
    // after them. What the log last holds.
    std::vector<std::shared_ptr<const kayit_gunlugu::Katman>> _donuk;
    kayit_gunlugu::Katman _katman;
    bool _katmanBos() const { return _donuk.empty() && _katman.bosMu(); }
    // The records so far as parts that no longer change.
    const std::vector<std::shared_ptr<const kayit_gunlugu::Katman>>& _dondur();
    // What the log last holds of the small values, for the next record:
    // touched only by the record's maker on the appending worker (and on
    // the event loop only while that has nothing to do).
    kayit_gunlugu::SonDurum _son;
    // Each list's position in the log's count of the first item the store
    // read (see SonDurum::konumFarki).
    std::map<std::string, std::size_t> _konumFarki;
    // Records may be appended: the log on the disk belongs to _taban and
    // holds every record of _katman.
    bool _gunlukHazir = false;
    qint64 _gunlukBoyu = 0;
    std::optional<Sikistirma> _sikistirma;
    bool _degisimSuruyor = false;
    bool _sikistirmaTekrar = false;
    std::vector<Bitince> _sikistirmaBekleyenler;
    std::optional<QString> _bekleyenElleYedek;

    std::optional<Tarih> _sonKayit;
    std::optional<QString> _sonHata;
    // The outcome of the last save of a chain, for those who wait for it.
    std::optional<QString> _zincirHatasi;
    std::vector<Bitince> _bekleyenler;
    // Appends and the switch to a new log, one after the other.
    std::shared_ptr<Ekleyici> _ekleyici;
    std::unique_ptr<QThreadPool> _ekleyiciHavuzu;
    std::unique_ptr<QThreadPool> _sikistiriciHavuzu;
    std::unique_ptr<QThreadPool> _canliHavuzu;
};
