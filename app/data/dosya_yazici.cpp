#include "data/dosya_yazici.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dosya {

namespace {

std::filesystem::path yolu(const QString& s)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(s.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(s).toStdString());
#endif
}

QString adi(const QString& yol)
{
    return QFileInfo(yol).fileName();
}

// The bytes must be on the disk before the rename makes them the real file;
// otherwise a power cut right after could leave an empty "veri.json".
bool diskeIndir(QFile& f)
{
    if (!f.flush())
        return false;
#ifdef Q_OS_WIN
    const int h = f.handle();
    return h < 0 || _commit(h) == 0;
#else
    return ::fsync(f.handle()) == 0;
#endif
}

// The rename itself is only durable once the folder's entry is written.
void klasoruIndir(const QString& yol)
{
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(QFileInfo(yol).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(yol);
#endif
}

std::mutex engelKilidi;
TasimaEngeli& engel()
{
    static TasimaEngeli e;
    return e;
}

std::optional<QString> yerineKoy(const QString& gecici, const QString& yol)
{
    TasimaEngeli e;
    {
        const std::lock_guard<std::mutex> kilit(engelKilidi);
        e = engel();
    }
    if (e)
        if (const std::optional<QString> neden = e(yol)) {
            QFile::remove(gecici);
            return adi(yol) + QStringLiteral(" yerine konamadı: ") + *neden;
        }
    std::error_code hata;
    // Replaces an existing target on every platform (MoveFileEx with
    // MOVEFILE_REPLACE_EXISTING on Windows, rename(2) elsewhere).
    std::filesystem::rename(yolu(gecici), yolu(yol), hata);
    if (hata) {
        QFile::remove(gecici);
        return adi(yol) + QStringLiteral(" yerine konamadı: ") + QString::fromStdString(hata.message());
    }
    klasoruIndir(yol);
    return std::nullopt;
}

} // namespace

QString yaziliyorAdi(const QString& yol)
{
    return yol + QStringLiteral(".yaziliyor");
}

namespace {

// The largest write: many small pieces (one per bill) go out together, a
// copy goes in pieces of this size.
constexpr std::size_t tamponBoyu = 1 << 20;

// Writes what `doldur` hands its writer into the writing copy of yol, flushes
// it to the disk and puts it in place. doldur gives false when it stopped:
// with `neden` left empty because the writer refused a piece (the write's
// failure is then told), else why its source failed.
using Yazici = std::function<bool(std::string_view)>;
using Doldurucu = std::function<bool(const Yazici&, QString& neden)>;
std::optional<QString> akitarakYaz(const QString& yol, int& kod, const Doldurucu& doldur)
{
    kod = 0;
    const QString gecici = yaziliyorAdi(yol);
    {
        QFile f(gecici);
        errno = 0;
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
            kod = sonHataKodu();
            return adi(gecici) + QStringLiteral(" açılamadı: ") + f.errorString();
        }
        // A short write is no error yet: the next one fails and says why
        // (a full disk, a file grown too large), where the short one would
        // only leave "Unknown error".
        const Yazici yaz = [&f, &kod](std::string_view p) {
            while (!p.empty()) {
                errno = 0;
                const qint64 n = f.write(p.data(), qint64(p.size()));
                if (n <= 0) {
                    kod = sonHataKodu();
                    return false;
                }
                p.remove_prefix(std::size_t(n));
            }
            return true;
        };
        QString neden;
        if (!doldur(yaz, neden)) {
            const QString hata =
                neden.isEmpty() ? adi(gecici) + QStringLiteral(" yazılamadı: ") + yazmaNedeni(kod, f) : neden;
            f.close();
            QFile::remove(gecici);
            return hata;
        }
        errno = 0;
        if (!diskeIndir(f)) {
            kod = sonHataKodu();
            const QString hata = adi(gecici) + QStringLiteral(" diske yazılamadı: ") + yazmaNedeni(kod, f);
            f.close();
            QFile::remove(gecici);
            return hata;
        }
        f.close();
        if (f.error() != QFileDevice::NoError) {
            QFile::remove(gecici);
            return adi(gecici) + QStringLiteral(" kapatılamadı: ") + f.errorString();
        }
    }
    return yerineKoy(gecici, yol);
}

} // namespace

std::optional<QString> guvenliYaz(const QString& yol, const std::vector<std::string_view>& parcalar, int* kodu)
{
    int yedekKod = 0;
    int& kod = kodu ? *kodu : yedekKod;
    return akitarakYaz(yol, kod, [&parcalar](const Yazici& yaz, QString&) {
        std::string tampon;
        tampon.reserve(tamponBoyu);
        bool tamam = true;
        for (const std::string_view p : parcalar) {
            if (!tamam)
                break;
            if (tampon.size() + p.size() > tamponBoyu) {
                tamam = tampon.empty() || yaz(tampon);
                tampon.clear();
            }
            if (p.size() >= tamponBoyu)
                tamam = tamam && yaz(p);
            else
                tampon.append(p);
        }
        return tamam && (tampon.empty() || yaz(tampon));
    });
}

std::optional<QString> guvenliYaz(const QString& yol, std::string_view metin, int* kod)
{
    return guvenliYaz(yol, std::vector<std::string_view>{metin}, kod);
}

int sonHataKodu()
{
#ifdef Q_OS_WIN
    const DWORD w = GetLastError();
    if (w == ERROR_DISK_FULL || w == ERROR_HANDLE_DISK_FULL)
        return ENOSPC;
#endif
    return errno;
}

bool yerYokMu(int kod)
{
    return kod == ENOSPC || kod == EFBIG
#ifdef EDQUOT
        || kod == EDQUOT
#endif
        ;
}

QString yazmaNedeni(int kod, const QFile& f)
{
    if (kod == ENOSPC
#ifdef EDQUOT
        || kod == EDQUOT
#endif
    )
        return QStringLiteral("Diskte yer kalmadı");
    if (kod != 0)
        return QString::fromLocal8Bit(std::strerror(kod));
    return f.error() != QFileDevice::NoError ? f.errorString() : QStringLiteral("bilinmeyen hata");
}

std::optional<std::string> oku(const QString& yol)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::string metin;
    const qint64 boyut = f.size();
    if (boyut > 0)
        metin.reserve(std::size_t(boyut));
    char tampon[1 << 16];
    for (;;) {
        const qint64 n = f.read(tampon, sizeof tampon);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        metin.append(tampon, std::size_t(n));
    }
    return metin;
}

std::optional<QString> guvenliKopyala(const QString& kaynak, const QString& hedef)
{
    QFile k(kaynak);
    if (!k.open(QIODevice::ReadOnly))
        return adi(kaynak) + QStringLiteral(" okunamadı");
    int kod = 0;
    // A piece at a time: a large document is never held whole.
    return akitarakYaz(hedef, kod, [&k, &kaynak](const Yazici& yaz, QString& neden) {
        std::string tampon(tamponBoyu, '\0');
        for (;;) {
            const qint64 n = k.read(tampon.data(), qint64(tampon.size()));
            if (n < 0) {
                neden = adi(kaynak) + QStringLiteral(" okunamadı");
                return false;
            }
            if (n == 0)
                return true;
            if (!yaz(std::string_view(tampon.data(), std::size_t(n))))
                return false;
        }
    });
}

std::optional<QString> baglaYaDaKopyala(const QString& kaynak, const QString& hedef)
{
    const QString gecici = yaziliyorAdi(hedef);
    QFile::remove(gecici);
    std::error_code hata;
    std::filesystem::create_hard_link(yolu(kaynak), yolu(gecici), hata);
    if (hata)
        return guvenliKopyala(kaynak, hedef);
    return yerineKoy(gecici, hedef);
}

bool indir(QFile& f)
{
    return diskeIndir(f);
}

std::optional<QString> tasi(const QString& gecici, const QString& yol)
{
    return yerineKoy(gecici, yol);
}

void klasorunuIndir(const QString& yol)
{
    klasoruIndir(yol);
}

void tasimaEngeliKoy(TasimaEngeli yeni)
{
    const std::lock_guard<std::mutex> kilit(engelKilidi);
    engel() = std::move(yeni);
}

} // namespace dosya
