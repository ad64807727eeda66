#pragma once
// The window service as the host gives it, for a start-up run by a test or a
// bench: a plain widget whose root fills it (a new root replaces and deletes
// the one before, as the host's window does), recording what start-up asks
// of the window. Left unshown unless asked: a test rarely needs it painted,
// the window bench does.

#include "platform/host_arayuzu.h"

#include <QApplication>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <utility>

class SahtePencere final : public PencereHizmeti
{
public:
    struct Secenekler
    {
        // goster() shows the widget and odakla() makes it the active window.
        bool gorunur = false;
        // yokEt() lets the root go on the next turn, as the host's window
        // does when it is destroyed.
        bool yokEdinceSil = false;
        // What buyukMu() answers.
        bool buyuk = true;
    };

    SahtePencere() : SahtePencere(Secenekler{}) {}
    explicit SahtePencere(Secenekler s) : _s(s)
    {
        auto* l = new QVBoxLayout(&_w);
        l->setContentsMargins(0, 0, 0, 0);
    }

    QWidget* pencere() override { return &_w; }
    void icerikAyarla(QWidget* icerik) override
    {
        delete _icerik.data();
        _icerik = icerik;
        _w.layout()->addWidget(icerik);
    }
    void baslikAyarla(const QString& b) override { baslik = b; }
    void minimumBoyutAyarla(int g, int y) override { minimum = QSize(g, y); }
    void baslikCubuguGizle(bool) override {}
    void kapatmayiYakala(bool y) override { yakala = y; }
    void kapatmaDinleyicisi(std::function<void()> d) override { dinleyici = std::move(d); }
    void buyut() override {}
    void kucult() override {}
    void geriYukle() override {}
    bool buyukMu() const override { return _s.buyuk; }
    void goster() override
    {
        gosterildi = true;
        if (_s.gorunur)
            _w.show();
    }
    void odakla() override
    {
        if (_s.gorunur)
            QApplication::setActiveWindow(&_w);
    }
    void yokEt() override
    {
        ++yokEdildi;
        if (_s.yokEdinceSil && _icerik)
            _icerik->deleteLater();
    }

    QWidget* icerik() const { return _icerik.data(); }
    // Deletes the root now, before what it shows goes.
    void icerikSil() { delete _icerik.data(); }

    QString baslik;
    QSize minimum;
    bool yakala = false;
    bool gosterildi = false;
    int yokEdildi = 0;
    // The close button's listener that start-up registers.
    std::function<void()> dinleyici;

private:
    Secenekler _s;
    QWidget _w;
    QPointer<QWidget> _icerik;
};
