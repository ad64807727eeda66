#include "pencere.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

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
    // Offscreen there is no window manager to maximise: take the screen's
    // size so that what is drawn matches a maximised window.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        if (QScreen* ekran = QGuiApplication::primaryScreen())
            resize(ekran->availableGeometry().size().expandedTo(minimumSize()));
        return;
    }
    showMaximized();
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
