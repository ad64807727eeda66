#pragma once
// The window the engine's view lives in: it starts the engine on the
// project when it is created, gives the engine the first look at every
// message and shows itself when the engine has drawn its first frame.

#include "motor.h"
#include "win32_window.h"

#include <string>
#include <vector>

// What the engine runs, as the host keeps it.
struct Proje
{
    std::wstring varlikKlasoru;
    std::wstring icuVeriDosyasi;
    std::wstring uygulamaKodu;
    std::string girisNoktasi;
    std::vector<std::string> argumanlar;
};

// The project on a folder: "<folder>\icudtl.dat", "<folder>\app.so" and the
// assets in "<folder>\assets"; the paths stay relative.
Proje ProjeKur(const std::wstring& klasor);

class HostWindow : public Win32Window
{
public:
    explicit HostWindow(const Proje& project);
    ~HostWindow() override;

    // The engine's view controller while the window has one.
    DareGorunumDenetcisi* ViewController() const { return view_controller_; }

protected:
    LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool OnCreated() override;
    void OnDestroyed() override;

private:
    void birak();

    Proje project_;
    DareGorunumDenetcisi* view_controller_ = nullptr;
};
