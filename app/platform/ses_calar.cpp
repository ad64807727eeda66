#include "platform/ses_calar.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#ifdef Q_OS_WIN
#include <QDir>

#include <windows.h>

#include <string>
#else
#include <QAudioDevice>
#include <QEventLoop>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#endif

namespace {

QMutex etkinKilidi;
std::shared_ptr<SesCalar> etkinCalar;

} // namespace

std::shared_ptr<SesCalar> SesCalar::etkin()
{
    QMutexLocker k(&etkinKilidi);
    if (!etkinCalar)
        etkinCalar = std::make_shared<SistemSesCalar>();
    return etkinCalar;
}

void SesCalar::etkinAyarla(std::shared_ptr<SesCalar> calar)
{
    QMutexLocker k(&etkinKilidi);
    etkinCalar = std::move(calar);
}

#ifdef Q_OS_WIN

namespace {

// winmm.dll is not linked: a machine without it still runs, only silently.
using PlaySoundWFn = BOOL(WINAPI*)(LPCWSTR, HMODULE, DWORD);

constexpr DWORD sndAsync = 0x0001;
constexpr DWORD sndNoDefault = 0x0002;
constexpr DWORD sndAlias = 0x00010000;
constexpr DWORD sndFilename = 0x00020000;

PlaySoundWFn playSoundW()
{
    static const PlaySoundWFn fn = []() -> PlaySoundWFn {
        HMODULE modul = LoadLibraryW(L"winmm.dll");
        if (!modul)
            return nullptr;
        return reinterpret_cast<PlaySoundWFn>(
            reinterpret_cast<void*>(GetProcAddress(modul, "PlaySoundW")));
    }();
    return fn;
}

bool playSound(const QString& ad, DWORD bayraklar)
{
    const PlaySoundWFn fn = playSoundW();
    if (!fn)
        return false;
    const std::wstring metin = ad.toStdWString();
    return fn(metin.c_str(), nullptr, bayraklar) != 0;
}

} // namespace

bool SistemSesCalar::calBekle(const QString& yol)
{
    return playSound(QDir::toNativeSeparators(yol), sndFilename | sndNoDefault);
}

bool SistemSesCalar::calBaslat(const QString& yol)
{
    return playSound(QDir::toNativeSeparators(yol), sndFilename | sndAsync | sndNoDefault);
}

bool SistemSesCalar::sistemUyarisi()
{
    return playSound(QStringLiteral("SystemExclamation"), sndAlias | sndAsync | sndNoDefault);
}

bool SistemSesCalar::cihazVar()
{
    return true;
}

#else

namespace {

// How long a clip may take at most: its length by the header's byte rate,
// plus slack for the device to open. Guards against a sink that never ends.
int enUzunMs(const QString& yol)
{
    QFile f(yol);
    qint64 hiz = 0;
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray bas = f.read(32);
        if (bas.size() == 32 && bas.startsWith("RIFF") && bas.mid(8, 4) == "WAVE")
            hiz = qFromLittleEndian<quint32>(bas.constData() + 28);
    }
    if (hiz <= 0)
        hiz = 8000;
    return int(qMin<qint64>(QFileInfo(yol).size() * 1000 / hiz + 3000, 120000));
}

} // namespace

bool SistemSesCalar::calBekle(const QString& yol)
{
    if (!QFileInfo(yol).isFile() || !cihazVar())
        return false;

    // The effect lives on the calling worker and is driven by a loop of its own.
    QSoundEffect efekt;
    QEventLoop dongu;
    bool basladi = false;
    bool tamam = false;
    QObject::connect(&efekt, &QSoundEffect::playingChanged, &dongu, [&] {
        if (efekt.isPlaying()) {
            basladi = true;
        } else if (basladi) {
            tamam = true;
            dongu.quit();
        }
    });
    QObject::connect(&efekt, &QSoundEffect::statusChanged, &dongu, [&] {
        if (efekt.status() == QSoundEffect::Error)
            dongu.quit();
    });
    QTimer::singleShot(enUzunMs(yol), &dongu, &QEventLoop::quit);
    efekt.setSource(QUrl::fromLocalFile(yol));
    efekt.play();
    if (efekt.status() != QSoundEffect::Error)
        dongu.exec();
    efekt.stop();
    return tamam;
}

bool SistemSesCalar::calBaslat(const QString& yol)
{
    if (!QFileInfo(yol).isFile() || !cihazVar())
        return false;
    // One effect for the whole run, on the event loop that started it.
    static QSoundEffect* efekt = new QSoundEffect;
    const QUrl adres = QUrl::fromLocalFile(yol);
    if (efekt->source() != adres)
        efekt->setSource(adres);
    efekt->play();
    return efekt->status() != QSoundEffect::Error;
}

bool SistemSesCalar::sistemUyarisi()
{
    return false;
}

bool SistemSesCalar::cihazVar()
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

#endif

bool SahteSesCalar::calBekle(const QString& yol)
{
    QMutexLocker k(&_kilit);
    _cagrilar.append({Tur::bekle, yol});
    ++_bekleyen;
    while (_tut && _izin == 0)
        _kosul.wait(&_kilit);
    if (_tut && _izin > 0)
        --_izin;
    --_bekleyen;
    for (const QString& son : std::as_const(_basarisizlar))
        if (yol.endsWith(son))
            return false;
    return true;
}

bool SahteSesCalar::calBaslat(const QString& yol)
{
    QMutexLocker k(&_kilit);
    _cagrilar.append({Tur::baslat, yol});
    if (!_baslatmaSonucu)
        return false;
    for (const QString& son : std::as_const(_basarisizlar))
        if (yol.endsWith(son))
            return false;
    return true;
}

bool SahteSesCalar::sistemUyarisi()
{
    QMutexLocker k(&_kilit);
    _cagrilar.append({Tur::sistem, QString()});
    return _baslatmaSonucu;
}

QList<SahteSesCalar::Cagri> SahteSesCalar::cagrilar() const
{
    QMutexLocker k(&_kilit);
    return _cagrilar;
}

QStringList SahteSesCalar::calinanlar() const
{
    QMutexLocker k(&_kilit);
    QStringList sonuc;
    for (const Cagri& c : _cagrilar)
        if (c.tur == Tur::bekle)
            sonuc.append(c.yol);
    return sonuc;
}

void SahteSesCalar::temizle()
{
    QMutexLocker k(&_kilit);
    _cagrilar.clear();
}

void SahteSesCalar::basarisizOlsun(const QString& son)
{
    QMutexLocker k(&_kilit);
    _basarisizlar.append(son);
}

void SahteSesCalar::baslatmaSonucu(bool sonuc)
{
    QMutexLocker k(&_kilit);
    _baslatmaSonucu = sonuc;
}

void SahteSesCalar::tut(bool tutulsun)
{
    QMutexLocker k(&_kilit);
    _tut = tutulsun;
    _kosul.wakeAll();
}

void SahteSesCalar::birak()
{
    QMutexLocker k(&_kilit);
    ++_izin;
    _kosul.wakeAll();
}

int SahteSesCalar::bekleyenSayisi() const
{
    QMutexLocker k(&_kilit);
    return _bekleyen;
}
