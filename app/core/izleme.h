#pragma once
// Two small services every installation runs against the maker's cloud
// project, whether or not the venue has a cloud account: the error reporter
// (uncaught errors, cleaned of personal data, as documents of
// "hataKayitlari") and the update check (the version record "ayar/surumler"
// against the installed version). Both make their own requests, without the
// web API key.

#include "core/json.h"

#include <QByteArrayView>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>

// A version newer than the installed one and where to download it. No
// equality of its own: every check that finds one makes a new record.
struct YeniSurum
{
    QString surum;
    QString adres;
};

namespace izleme {

// The Windows Store's page of downloads and updates.
inline const QString magazaGuncellemeleri = QStringLiteral("ms-windows-store://downloadsandupdates");

// Only secure web addresses and the store's own page may be opened.
bool guncellemeAdresiGecerli(const QString& adres);

// The program was installed from the Windows Store (never on other systems).
bool magazaSurumu();

// What the reports say about this machine and how the version record is
// read for it. The desktop installer is a Windows file: elsewhere the
// general newest version is announced, without an address to open.
struct Platform
{
    QString ad;          // "windows", "linux", …
    bool windows = false;
    bool magaza = false; // a Windows Store installation

    static Platform bu();
};

// The product's entry of the version record.
struct SurumKaydi
{
    QString enYeni;   // "" when none is published
    QString masaustu; // the desktop installer's address, "" when missing
};

// Reads the body of "ayar/surumler" for the product key; nothing when the
// body is not JSON in UTF-8. Missing or mistyped levels read as "".
std::optional<SurumKaydi> surumKaydiOku(QByteArrayView govde, const QString& urun, const Platform& p);
// The newer version of the record, or nothing.
std::optional<YeniSurum> yeniSurumBul(const SurumKaydi& k, const QString& kurulu, const Platform& p);

} // namespace izleme

using izleme::guncellemeAdresiGecerli;
using izleme::magazaSurumu;

// A value that tells its listeners when it is set.
class SurumBildirici final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SurumBildirici)

public:
    using QObject::QObject;
    const std::optional<YeniSurum>& deger() const { return _deger; }
    // A version always notifies (each one is a new finding); none only
    // when it replaces a version.
    void ayarla(std::optional<YeniSurum> yeni);

Q_SIGNALS:
    void degisti();

private:
    std::optional<YeniSurum> _deger;
};

// A failure of the network carried by an exception; never reported, since
// a venue's bad line would otherwise flood the maker's reports.
class AgHatasi : public std::runtime_error
{
public:
    enum class Tur { soket, http, zamanAsimi, tls };
    AgHatasi(Tur tur, const std::string& metin) : std::runtime_error(metin), tur(tur) {}
    Tur tur;
};

class Izleme : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Izleme)

public:
    // The services themselves are static; an instance only hands the
    // installed version and the user's check to a screen that may swap them.
    explicit Izleme(QObject* ust = nullptr);
    static Izleme* program();

    static inline const QString baglantiYok =
        QStringLiteral("İnternete bağlanılamadı. Bağlantını kontrol edip yeniden dene.");
    static inline const QString guvenliBaglantiYok =
        QStringLiteral("Güvenli bağlantı kurulamadı. Bilgisayarın saatini ve varsa antivirüs ya da güvenlik "
                       "duvarı ayarını kontrol et.");
    static inline const QString zamanindaCevapYok =
        QStringLiteral("Sunucu zamanında cevap vermedi. Biraz sonra yeniden dene.");

    using DenetimBitince = std::function<void(const std::optional<YeniSurum>&, const std::optional<QString>&)>;
    virtual void kuruluSurum(std::function<void(const QString&)> bitince);
    virtual void guncellemeDenetle(DenetimBitince bitince);

    // "1.4.0+g1a2b" → "1.4.0".
    static QString surumKismi(const QString& surum);

    // --- the reporter ----------------------------------------------------------

    enum class HataTuru { genel, soket, http, zamanAsimi, tls };
    // Installs the hooks (the toolkit's critical and fatal messages, and the
    // handler of an exception nobody caught), each chained to the one
    // before it, and reads the installed version.
    static void baslat();
    // Reports one error; the request runs on without being waited for.
    static void hata(const QString& metin, const std::optional<QString>& yigin = std::nullopt,
                     HataTuru tur = HataTuru::genel);
    static void hata(const std::exception& e, const std::optional<QString>& yigin = std::nullopt);
    // Writes one report; every failure is swallowed.
    static void _gonder(json::Object alanlar);
    // Personal data masked: e-mail addresses, bearer tokens, long numbers
    // (also written in groups, as phones and bank accounts are) and the
    // user's name in a home folder.
    static QString temizle(const QString& metin);

    // --- the update check --------------------------------------------------------

    // Positive when a is newer, negative when b is, 0 when equal; only the
    // first three parts count and the build part is ignored.
    static int surumKarsilastir(const QString& a, const QString& b);
    // The installed version without its build part; the answer comes on the
    // event loop, while `baglam` lives.
    static void kuruluSurum(QObject* baglam, std::function<void(const QString&)> bitince);
    // The silent check: a newer version, or nothing on any failure.
    static void yeniSurum(QObject* baglam, std::function<void(const std::optional<YeniSurum>&)> bitince);
    // The user's check: a newer version (also given to the banner), or the
    // failure's sentence.
    static void guncellemeDenetle(QObject* baglam, DenetimBitince bitince);
    static SurumBildirici& yeniSurumBildirimi();

    // --- where and how long ----------------------------------------------------------

    struct Ayar
    {
        QString belgeTabani; // ".../v1/projects/<id>/databases/(default)/documents"
        int baglantiMs = 10'000;
        int basMs = 20'000;
        izleme::Platform platform = izleme::Platform::bu();
    };
    static Ayar& ayar();
    // The installed version as the package gives it (build part included).
    static void kuruluSurumAyarla(const QString& surum);
    // Back to the state before `baslat` (the hooks stay installed).
    static void sifirla();
    static const QSet<size_t>& gorulen();

    // The longest message and stack trace a report carries.
    static constexpr qsizetype mesajSiniri = 500;
    static constexpr qsizetype yiginSiniri = 3000;
    // Different messages a run reports at most.
    static constexpr qsizetype enFazlaRapor = 20;
};
