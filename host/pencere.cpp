#include "pencere.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

HostPenceresi::HostPenceresi() = default;

HostPenceresi::~HostPenceresi()
{
    // The content goes first, while this window and the service it is are
    // whole: the title bar in it holds the service, and the base class
    // destructors below hide the window and its children, by which time the
    // service part of this object is already gone.
    _yakala = false;
    delete takeCentralWidget();
}

void HostPenceresi::icerikAyarla(QWidget* icerik)
{
    setCentralWidget(icerik);
}

void HostPenceresi::baslikAyarla(const QString& baslik)
{
    setWindowTitle(baslik);
}

void HostPenceresi::minimumBoyutAyarla(int genislik, int yukseklik)
{
    setMinimumSize(genislik, yukseklik);
}

void HostPenceresi::baslikCubuguGizle(bool gizle)
{
    setWindowFlag(Qt::FramelessWindowHint, gizle);
}

void HostPenceresi::buyut()
{
    if (_bekle) {
        _buyukIstendi = true;
        return;
    }
    // Offscreen there is no window manager to maximise: take the screen's
    // size so that what is drawn matches a maximised window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        if (QScreen* ekran = QGuiApplication::primaryScreen())
            resize(ekran->availableGeometry().size().expandedTo(minimumSize()));
        return;
    }
    showMaximized();
}

void HostPenceresi::goster()
{
    if (!_bekle)
        show();
}

void HostPenceresi::gosterilebilir()
{
    if (!_bekle)
        return;
    _bekle = false;
    if (_buyukIstendi)
        buyut();
    show();
}

void HostPenceresi::odakla()
{
    // Offscreen there is nothing to raise (the platform says so on the
    // console each time).
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    raise();
    activateWindow();
}

void HostPenceresi::yokEt()
{
    _yokEdiliyor = true;
    close();
}

void HostPenceresi::closeEvent(QCloseEvent* olay)
{
    if (_yakala && !_yokEdiliyor) {
        olay->ignore();
        if (_dinleyici)
            _dinleyici();
        return;
    }
    olay->accept();
}

int hostuCalistir(DareUygulamaFn giris, const QStringList& argumanlar)
{
    if (!giris)
        return 1;
    HostPenceresi pencere;
    pencere.setWindowTitle(QStringLiteral("zelvanto_dare"));
    pencere.setGeometry(10, 10, 1280, 720);
    pencere.gostermeyiBeklet();

    DareHost host;
    host.pencere = &pencere;
    for (qsizetype i = 1; i < argumanlar.size(); ++i)
        host.argumanlar.push_back(argumanlar[i].toStdString());
    QByteArrayList argumanBaytlari;
    std::vector<char*> argv;
    for (const QString& a : argumanlar)
        argumanBaytlari.append(a.toLocal8Bit());
    for (QByteArray& a : argumanBaytlari)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    host.argc = int(argumanlar.size());
    host.argv = argv.data();
    if (giris(&host) != 0)
        return 1;

    QTimer::singleShot(0, &pencere, [&pencere] { pencere.gosterilebilir(); });

    // A development aid: DARE_EKRAN_GORUNTUSU=dosya.png saves the window
    // once it has been drawn and ends the program.
    const QString goruntu = qEnvironmentVariable("DARE_EKRAN_GORUNTUSU");
    if (!goruntu.isEmpty()) {
        QTimer::singleShot(1500, &pencere, [&pencere, goruntu] {
            pencere.grab().save(goruntu);
            QCoreApplication::exit(0);
        });
    }
    return QApplication::exec();
}
