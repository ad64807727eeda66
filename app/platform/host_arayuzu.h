#pragma once
// What the host program hands the application code: the window it made and
// the services around it. Both sides are built from this one header.

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QWidget;

// The top-level window and what start-up and the shell may do with it.
class PencereHizmeti
{
public:
    virtual ~PencereHizmeti() = default;

    virtual QWidget* pencere() = 0;
    // The widget that fills the window; the window takes ownership.
    virtual void icerikAyarla(QWidget* icerik) = 0;
    virtual void baslikAyarla(const QString& baslik) = 0;
    virtual void minimumBoyutAyarla(int genislik, int yukseklik) = 0;
    // Hide the system title bar (the shell draws its own).
    virtual void baslikCubuguGizle(bool gizle) = 0;
    // While intercepted, a close request calls the listener instead of closing.
    virtual void kapatmayiYakala(bool yakala) = 0;
    virtual void kapatmaDinleyicisi(std::function<void()> dinleyici) = 0;
    virtual void buyut() = 0;
    virtual void kucult() = 0;
    virtual void geriYukle() = 0;
    virtual bool buyukMu() const = 0;
    virtual void goster() = 0;
    virtual void odakla() = 0;
    // Close the window for good, bypassing the interception.
    virtual void yokEt() = 0;
};

struct DareHost
{
    PencereHizmeti* pencere = nullptr;
    int argc = 0;
    char** argv = nullptr;
    // The program's arguments after its name, as UTF-8, in order.
    std::vector<std::string> argumanlar;
};

// The one entry point of the application library. The host has created the
// QApplication and the window; the application sets itself up and returns,
// the host then runs the event loop. A non-zero result ends the program.
extern "C" int dare_uygulama(DareHost* host);
using DareUygulamaFn = int (*)(DareHost*);
