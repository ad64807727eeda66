#include "platform/veri_koruma.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include <windows.h>
#include <dpapi.h>
#else
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <memory>

namespace {

#ifdef Q_OS_WIN
constexpr QByteArrayView onEk = "dpapi1:";
#else
constexpr QByteArrayView onEk = "dk1:";
#endif

} // namespace

VeriKoruma::VeriKoruma(QString anahtarKlasoru) : _klasor(std::move(anahtarKlasoru)) {}

bool VeriKoruma::korunmusMu(QByteArrayView veri)
{
    return veri.startsWith(onEk);
}

QString VeriKoruma::anahtarDosyasi() const
{
    const QString klasor = !_klasor.isEmpty()
        ? _klasor
        : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zelvanto");
    return QDir(klasor).filePath(QStringLiteral("veri_koruma.anahtar"));
}

#ifdef Q_OS_WIN

std::optional<QByteArray> VeriKoruma::koru(QByteArrayView acik) const
{
    DATA_BLOB giren{DWORD(acik.size()), reinterpret_cast<BYTE*>(const_cast<char*>(acik.data()))};
    DATA_BLOB cikan{};
    if (!CryptProtectData(&giren, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &cikan))
        return std::nullopt;
    const QByteArray b(reinterpret_cast<const char*>(cikan.pbData), int(cikan.cbData));
    LocalFree(cikan.pbData);
    return onEk.toByteArray() + b.toBase64();
}

std::optional<QByteArray> VeriKoruma::coz(QByteArrayView veri) const
{
    if (!korunmusMu(veri))
        return veri.toByteArray();
    const auto cozulen = QByteArray::fromBase64Encoding(veri.sliced(onEk.size()).toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen)
        return std::nullopt;
    const QByteArray* b = &cozulen.decoded;
    DATA_BLOB giren{DWORD(b->size()), reinterpret_cast<BYTE*>(const_cast<char*>(b->data()))};
    DATA_BLOB cikan{};
    if (!CryptUnprotectData(&giren, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &cikan))
        return std::nullopt;
    QByteArray a(reinterpret_cast<const char*>(cikan.pbData), int(cikan.cbData));
    SecureZeroMemory(cikan.pbData, cikan.cbData);
    LocalFree(cikan.pbData);
    return a;
}

#else

namespace {

constexpr int anahtarBoyu = 32;
constexpr int ivBoyu = 12;
constexpr int etiketBoyu = 16;
// Bound to the form, so that bytes of another kind never open as ours.
constexpr QByteArrayView ekVeri = "zelvanto-veri-koruma-1";

// Reads the key; a file that others may read is closed to them first.
std::optional<QByteArray> anahtarOku(const QByteArray& yol)
{
    const int fd = ::open(yol.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st{};
    QByteArray a(anahtarBoyu, Qt::Uninitialized);
    bool iyi = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == anahtarBoyu
        && ::read(fd, a.data(), anahtarBoyu) == anahtarBoyu;
    if (iyi && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        iyi = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    if (!iyi)
        return std::nullopt;
    return a;
}

// Makes the key whole under a name of its own and links it into place, so
// that a second program starting at the same moment reads either no key or
// the whole one, never half of it.
std::optional<QByteArray> anahtarYap(const QString& yol)
{
    if (!QDir().mkpath(QFileInfo(yol).absolutePath()))
        return std::nullopt;
    QByteArray a(anahtarBoyu, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(a.data()), anahtarBoyu) != 1)
        return std::nullopt;
    const QByteArray hedef = QFile::encodeName(yol);
    const QByteArray gecici = hedef + ".yaziliyor." + QByteArray::number(qint64(::getpid()));
    ::unlink(gecici.constData());
    const int fd = ::open(gecici.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return std::nullopt;
    const bool yazildi = ::write(fd, a.constData(), anahtarBoyu) == anahtarBoyu && ::fsync(fd) == 0;
    ::close(fd);
    const bool baglandi = yazildi && ::link(gecici.constData(), hedef.constData()) == 0;
    const int hata = errno;
    ::unlink(gecici.constData());
    if (baglandi)
        return a;
    if (yazildi && hata == EEXIST)
        return anahtarOku(hedef);
    return std::nullopt;
}

std::optional<QByteArray> anahtar(const QString& yol, bool yapilsin)
{
    if (auto a = anahtarOku(QFile::encodeName(yol)))
        return a;
    if (!yapilsin || QFileInfo::exists(yol))
        return std::nullopt; // a damaged key is never replaced: what it protects would be lost for good
    return anahtarYap(yol);
}

using Baglam = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

} // namespace

std::optional<QByteArray> VeriKoruma::koru(QByteArrayView acik) const
{
    const auto a = anahtar(anahtarDosyasi(), true);
    if (!a)
        return std::nullopt;
    QByteArray cikti(ivBoyu + acik.size() + etiketBoyu, Qt::Uninitialized);
    auto* c = reinterpret_cast<unsigned char*>(cikti.data());
    if (RAND_bytes(c, ivBoyu) != 1)
        return std::nullopt;
    Baglam b(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, son = 0;
    if (!b || EVP_EncryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_IVLEN, ivBoyu, nullptr) != 1
        || EVP_EncryptInit_ex(b.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(a->constData()), c) != 1
        || EVP_EncryptUpdate(b.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(ekVeri.data()),
                             int(ekVeri.size())) != 1
        || EVP_EncryptUpdate(b.get(), c + ivBoyu, &n, reinterpret_cast<const unsigned char*>(acik.data()),
                             int(acik.size())) != 1
        || EVP_EncryptFinal_ex(b.get(), c + ivBoyu + n, &son) != 1
        || EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_GET_TAG, etiketBoyu, c + ivBoyu + n + son) != 1)
        return std::nullopt;
    return onEk.toByteArray() + cikti.toBase64();
}

std::optional<QByteArray> VeriKoruma::coz(QByteArrayView veri) const
{
    if (!korunmusMu(veri))
        return veri.toByteArray();
    const auto cozulen = QByteArray::fromBase64Encoding(veri.sliced(onEk.size()).toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!cozulen || cozulen.decoded.size() < ivBoyu + etiketBoyu)
        return std::nullopt;
    const QByteArray* ham = &cozulen.decoded;
    const auto a = anahtar(anahtarDosyasi(), false);
    if (!a)
        return std::nullopt;
    const auto* c = reinterpret_cast<const unsigned char*>(ham->constData());
    const int govde = int(ham->size()) - ivBoyu - etiketBoyu;
    QByteArray acik(govde, Qt::Uninitialized);
    QByteArray etiket = ham->sliced(ivBoyu + govde);
    Baglam b(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int n = 0, son = 0;
    if (!b || EVP_DecryptInit_ex(b.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_IVLEN, ivBoyu, nullptr) != 1
        || EVP_DecryptInit_ex(b.get(), nullptr, nullptr, reinterpret_cast<const unsigned char*>(a->constData()), c) != 1
        || EVP_DecryptUpdate(b.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(ekVeri.data()),
                             int(ekVeri.size())) != 1
        || EVP_DecryptUpdate(b.get(), reinterpret_cast<unsigned char*>(acik.data()), &n, c + ivBoyu, govde) != 1
        || EVP_CIPHER_CTX_ctrl(b.get(), EVP_CTRL_GCM_SET_TAG, etiketBoyu, etiket.data()) != 1
        || EVP_DecryptFinal_ex(b.get(), reinterpret_cast<unsigned char*>(acik.data()) + n, &son) != 1)
        return std::nullopt;
    return acik;
}

#endif
