#include "platform/program_simgesi.h"

#include "core/gunluk.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMetaObject>
#include <QPointer>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#ifdef Q_OS_WIN
#include <QProcess>
#include <iterator>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#endif

namespace program_simgesi {

namespace {

#ifdef Q_OS_WIN

void gunlugeYaz(const QString& mesaj)
{
    // Written on the main thread, whichever thread found it.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [mesaj] { gunluk::yaz(u"marka", mesaj); },
                              Qt::QueuedConnection);
}

QString klasor(REFKNOWNFOLDERID kimlik)
{
    PWSTR yol = nullptr;
    QString sonuc;
    if (SUCCEEDED(SHGetKnownFolderPath(kimlik, 0, nullptr, &yol)))
        sonuc = QString::fromWCharArray(yol);
    CoTaskMemFree(yol);
    return sonuc;
}

// Returns the number of shortcuts changed.
int kisayollariGuncelle(const QString& exe, const QString& simgeYolu, int simgeSirasi)
{
    QStringList yerler{klasor(FOLDERID_Desktop), klasor(FOLDERID_PublicDesktop), klasor(FOLDERID_Programs),
                       klasor(FOLDERID_CommonPrograms)};
    const QString appData = qEnvironmentVariable("APPDATA");
    if (!appData.isEmpty())
        yerler << QDir(appData).filePath(QStringLiteral("Microsoft/Internet Explorer/Quick Launch/User Pinned/TaskBar"));
    const QString hedefExe = QDir::toNativeSeparators(exe);
    const QString hedefSimge = QDir::toNativeSeparators(simgeYolu);
    int degisen = 0;
    for (const QString& yer : yerler) {
        if (yer.isEmpty() || !QFileInfo(yer).isDir())
            continue;
        QDirIterator it(yer, {QStringLiteral("*.lnk")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const std::wstring dosya = QDir::toNativeSeparators(it.next()).toStdWString();
            IShellLinkW* kisayol = nullptr;
            if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                        reinterpret_cast<void**>(&kisayol))))
                continue;
            IPersistFile* dosyaArayuzu = nullptr;
            if (SUCCEEDED(kisayol->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&dosyaArayuzu)))) {
                wchar_t hedef[MAX_PATH * 4] = {};
                wchar_t simge[MAX_PATH * 4] = {};
                int sira = 0;
                if (SUCCEEDED(dosyaArayuzu->Load(dosya.c_str(), STGM_READWRITE))
                    && SUCCEEDED(kisayol->GetPath(hedef, int(std::size(hedef)), nullptr, 0))
                    && QString::fromWCharArray(hedef).compare(hedefExe, Qt::CaseInsensitive) == 0
                    && SUCCEEDED(kisayol->GetIconLocation(simge, int(std::size(simge)), &sira))
                    && (QString::fromWCharArray(simge) != hedefSimge || sira != simgeSirasi)) {
                    const std::wstring yeni = hedefSimge.toStdWString();
                    if (SUCCEEDED(kisayol->SetIconLocation(yeni.c_str(), simgeSirasi))
                        && SUCCEEDED(dosyaArayuzu->Save(dosya.c_str(), TRUE)))
                        ++degisen;
                }
                dosyaArayuzu->Release();
            }
            kisayol->Release();
        }
    }
    return degisen;
}

#endif

} // namespace

QString simgeDosyasi(const QString& programKlasoru, const QString& paket)
{
    const QDir ikon(QDir(programKlasoru).filePath(QStringLiteral("data/assets/ikon")));
#ifdef Q_OS_WIN
    const QStringList uzantilar{QStringLiteral(".ico")};
#else
    const QStringList uzantilar{QStringLiteral(".png"), QStringLiteral(".svg")};
#endif
    for (const QString& u : uzantilar) {
        const QString yol = ikon.filePath(paket + u);
        if (QFileInfo(yol).isFile())
            return yol;
    }
    return QString();
}

QString execProgrami(const QString& execDegeri)
{
    const QString t = execDegeri.trimmed();
    QString sonuc;
    if (t.startsWith(QLatin1Char('"'))) {
        for (qsizetype i = 1; i < t.size(); ++i) {
            const QChar c = t[i];
            if (c == QLatin1Char('\\') && i + 1 < t.size()) {
                sonuc += t[++i];
            } else if (c == QLatin1Char('"')) {
                break;
            } else {
                sonuc += c;
            }
        }
        return sonuc;
    }
    const qsizetype bosluk = t.indexOf(QLatin1Char(' '));
    return bosluk < 0 ? t : t.left(bosluk);
}

QString masaustuGirdisiniDuzenle(const QString& icerik, const QString& program, const QString& simge, bool* degisti)
{
    if (degisti)
        *degisti = false;
    QStringList satirlar = icerik.split(QLatin1Char('\n'));
    // Only the main group counts; actions have Exec= lines of their own.
    bool anaGrup = false;
    bool eslesti = false;
    qsizetype simgeSatiri = -1, grupSonu = -1;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const QString s = satirlar[i].trimmed();
        if (s.startsWith(QLatin1Char('['))) {
            if (anaGrup && grupSonu < 0)
                grupSonu = i;
            anaGrup = s == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!anaGrup)
            continue;
        if (s.startsWith(QLatin1String("Exec=")) && execProgrami(s.mid(5)) == program)
            eslesti = true;
        else if (s.startsWith(QLatin1String("Icon=")))
            simgeSatiri = i;
    }
    if (!eslesti)
        return icerik;
    const QString yeni = QStringLiteral("Icon=") + simge;
    if (simgeSatiri >= 0) {
        if (satirlar[simgeSatiri].trimmed() == yeni)
            return icerik;
        satirlar[simgeSatiri] = yeni;
    } else {
        qsizetype yer = grupSonu >= 0 ? grupSonu : satirlar.size();
        while (yer > 0 && satirlar[yer - 1].trimmed().isEmpty())
            --yer;
        satirlar.insert(yer, yeni);
    }
    if (degisti)
        *degisti = true;
    return satirlar.join(QLatin1Char('\n'));
}

int masaustuGirdileriniGuncelle(const QStringList& klasorler, const QString& program, const QString& simge)
{
    int degisen = 0;
    for (const QString& klasor : klasorler) {
        if (klasor.isEmpty() || !QFileInfo(klasor).isDir())
            continue;
        QDirIterator it(klasor, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString yol = it.next();
            QFile f(yol);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString icerik = QString::fromUtf8(f.readAll());
            f.close();
            bool degisti = false;
            const QString yeni = masaustuGirdisiniDuzenle(icerik, program, simge, &degisti);
            if (!degisti)
                continue;
            QSaveFile kayit(yol);
            if (kayit.open(QIODevice::WriteOnly) && kayit.write(yeni.toUtf8()) >= 0 && kayit.commit())
                ++degisen;
        }
    }
    return degisen;
}

void uygula(QWidget* pencere, const QString& paket)
{
    const QString exe = QCoreApplication::applicationFilePath();
    const QString simge = simgeDosyasi(QFileInfo(exe).absolutePath(), paket);
    if (simge.isEmpty())
        return;
    if (pencere)
        pencere->setWindowIcon(QIcon(simge));

    // The shortcut rewrite walks folders; it runs beside the interface.
    auto* is = QThread::create([exe, simge, paket] {
#ifdef Q_OS_WIN
        if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
            gunlugeYaz(QStringLiteral("simge değişmedi: COM başlatılamadı"));
            return;
        }
        // The PlayStation look is the executable's own first icon.
        const bool kendi = paket == QLatin1String("ps");
        const int n = kisayollariGuncelle(exe, kendi ? exe : simge, 0);
        CoUninitialize();
        if (n > 0 && !QProcess::startDetached(QStringLiteral("ie4uinit.exe"), {QStringLiteral("-show")}))
            gunlugeYaz(QStringLiteral("kısayol simgesi: ie4uinit.exe başlatılamadı"));
#else
        Q_UNUSED(paket);
        const QStringList yerler{QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation),
                                 QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)};
        masaustuGirdileriniGuncelle(yerler, exe, simge);
#endif
    });
    QObject::connect(is, &QThread::finished, is, &QObject::deleteLater);
    is->start(QThread::LowPriority);
}

} // namespace program_simgesi
