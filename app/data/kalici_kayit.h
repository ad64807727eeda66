#pragma once
// The data-file keeper: writes the store and the settings as one document to
// "veri.json" after every burst of changes, keeps the previous copy, daily and
// manual backups and the heartbeat, and offers the files to load at start.
//
// The keeper never encodes the store itself. Each source hands over its
// document as text in immutable pieces (BelgeMetni): pieces that did not
// change since the last snapshot are the same shared strings, so taking a
// snapshot costs a vector of pointers, the comparison with the last save
// skips shared pieces, and the file is written on a worker thread from the
// snapshot while the event loop goes on.

#include "core/json.h"
#include "core/tarih.h"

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

class QThreadPool;

// A JSON text in pieces that are never changed once made. Written one after
// the other they give the compact text of one value.
struct BelgeMetni
{
    std::vector<std::shared_ptr<const std::string>> parcalar;

    static BelgeMetni tek(std::string metin);
    std::size_t boyut() const;
    std::string birlesik() const;
    // The same text: shared pieces are skipped, the rest compared byte by byte.
    bool ayniMi(const BelgeMetni& o) const;
    // Only the pointers, for the cheap check on the event loop.
    bool ayniParcalar(const BelgeMetni& o) const;
};

// What the keeper saves. `dare` and `ayarlar` are the store and the settings:
// QObjects with a signal `degisti()`; `kisayollar` (the shortcut tables, may
// be null) too. The two text functions are called on the event loop right
// after the debounce and must give the current compact JSON object text of
// `DareStore::toJson` and `AppSettings::toJson`; their pieces are then read on
// a worker thread, so they must never be changed afterwards.
//
// Taking a snapshot touches every piece's counter, so the event loop pays per
// piece, not per byte: a few hundred pieces (closed bills cached in groups)
// cost well under a millisecond; one piece per closed bill of a busy venue
// (165,000) costs a few milliseconds a save.
struct KayitKaynaklari
{
    QObject* dare = nullptr;
    QObject* ayarlar = nullptr;
    QObject* kisayollar = nullptr;
    std::function<BelgeMetni()> dareMetni;
    std::function<BelgeMetni()> ayarlarMetni;
};

class KaliciKayit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KaliciKayit)

public:
    static constexpr int debounceMs = 700;
    static constexpr int canliAraligiMs = 30000;
    static constexpr int kapanisBeklemeMs = 3000;
    static constexpr int gunlukYedekSiniri = 60;

    // The data folder: "zelvanto" beside the application's own data folder,
    // made with any missing parents. Nothing when it cannot be made.
    static std::unique_ptr<KaliciKayit> ac();
    // The same on a given folder (tests point it at a temporary one).
    static std::unique_ptr<KaliciKayit> ac(const QString& klasor);

    ~KaliciKayit() override;

    const QString& klasor() const { return _klasor; }
    QString dosya() const;
    QString onceki() const;
    QString yedekKlasoru() const;
    QString geriDonusOncesi() const;
    QString canliDosyasi() const;

    // --- saving ------------------------------------------------------------

    void bagla(KayitKaynaklari kaynaklar);
    bool bagliMi() const { return bool(_kaynaklar.dareMetni) && bool(_kaynaklar.ayarlarMetni); }

    // Saves now. bitince runs on the event loop when this save and the one
    // re-run it may have asked for are done, with nothing when the file now
    // holds the data, else the error's text.
    using Bitince = std::function<void(const std::optional<QString>& hata)>;
    void simdiKaydet(Bitince bitince = {});
    bool kaydediliyor() const { return _kaydediliyor; }

    // The whole data document as it would be written now.
    BelgeMetni veri() const;

    const std::optional<Tarih>& sonKayit() const { return _sonKayit; }
    const std::optional<QString>& sonHata() const { return _sonHata; }

    // --- backups -----------------------------------------------------------

    // Newest first by modification time.
    QStringList yedekler() const;

    // A manual backup: saves, then writes the current document as
    // "elle_<date>_<HHMM>.json". bitince gets the path, or the error.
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
    // On success the keeper is detached for good and the caller ends the
    // program without saving. Runs on the calling thread: it first waits for
    // a save that is writing, so that save cannot land on the restored file.
    std::optional<QString> yedektenDon(const QString& yedek, const KurulurMu& kurulurMu);

    // --- loading -----------------------------------------------------------

    bool kayitVar() const;
    // "veri.json", "veri.onceki.json" and the three newest backups, those
    // that exist, in that order.
    QStringList adayDosyalari() const;

    struct Yukleme
    {
        QString ad;                          // file name of the winner
        json::Value belge;                   // its decoded document; "ayarlar" is
                                             // taken when it is an object
        std::optional<QString> kurtarmaNotu; // when it is not "veri.json"
    };
    // The first candidate that decodes to an object with a "dare" object that
    // kurulurMu accepts. With a recovery notice, an existing "veri.json" is
    // kept as "veri.json.bozuk-<ms>". Nothing when no candidate builds (see
    // kayitVar() for what the caller does then).
    // A file is decoded while it is read, so its text never stands beside
    // its tree; the values live in blocks of their own that go back to the
    // system as the values in them are freed (copies of them are made
    // there too, on any thread).
    std::optional<Yukleme> yukle(const KurulurMu& kurulurMu);

    // --- heartbeat and close ------------------------------------------------

    struct CanliIz
    {
        Tarih an;
        bool kapandi = false;
    };
    std::optional<CanliIz> canliOku() const;
    void canliBaslat();
    void kapanisYaz();

    // The save of the close: waits for a running save (at most 3 s), then
    // saves (at most 3 s). bitince gets nothing when the data on disk is the
    // data in memory, else why not; only then may the closing mark be
    // written, so a failed close still looks like an unexpected stop.
    void kapanistaKaydet(std::function<void(const std::optional<QString>& hata)> bitince);

Q_SIGNALS:
    // A save (with its re-run) has finished, written or not.
    void kayitBitti();

private Q_SLOTS:
    // Restarts the debounce. Connected by signal name, so any notifier
    // with a degisti() signal will do.
    void _planla();

private:
    struct DosyaIzi
    {
        qint64 boyut = -1;
        qint64 degisme = 0;
        bool operator==(const DosyaIzi&) const = default;
    };
    struct KayitIsi;
    struct KayitSonucu;

    explicit KaliciKayit(QString klasor);

    void _dinle();
    void _ayir();
    void _baslat();
    void _bitti(KayitSonucu&& sonuc);
    void _canliYaz(const QString& metin);
    static KayitSonucu _yaz(KayitIsi& is);
    static std::optional<DosyaIzi> _izAl(const QString& yol);

    QString _klasor;
    KayitKaynaklari _kaynaklar;
    std::vector<QMetaObject::Connection> _baglar;
    QTimer* _zamanlayici = nullptr;
    QTimer* _canliZamanlayici = nullptr;
    bool _kaydediliyor = false;
    bool _tekrar = false;
    // The texts of "dare" and "ayarlar" at the last successful save.
    std::optional<std::pair<BelgeMetni, BelgeMetni>> _sonIcerik;
    std::optional<Tarih> _sonKayit;
    std::optional<QString> _sonHata;
    // The outcome of the last save of a chain, for those who wait for it.
    std::optional<QString> _zincirHatasi;
    // What "veri.json" looked like right after we last wrote (or read) it:
    // then it is known to be sound without decoding it again.
    std::optional<DosyaIzi> _saglamIz;
    std::vector<Bitince> _bekleyenler;
    std::map<int, std::function<void(const YedekSonucu&)>> _yedekBekleyenler;
    int _yedekSayaci = 0;
    std::unique_ptr<QThreadPool> _havuz;
};
