#include "host_window.h"

#include "eklentiler.h"

Proje ProjeKur(const std::wstring& klasor)
{
    Proje proje;
    proje.varlikKlasoru = klasor + L"\\assets";
    proje.icuVeriDosyasi = klasor + L"\\icudtl.dat";
    proje.uygulamaKodu = klasor + L"\\app.so";
    return proje;
}

HostWindow::HostWindow(const Proje& project)
    : project_(project)
{
}

HostWindow::~HostWindow()
{
    birak();
}

void HostWindow::birak()
{
    if (!view_controller_)
        return;
    if (const Motor* motor = YukluMotor())
        motor->gorunumDenetcisiBirak(view_controller_);
    view_controller_ = nullptr;
}

bool HostWindow::OnCreated()
{
    if (!Win32Window::OnCreated())
        return false;
    const Motor* motor = YukluMotor();
    if (!motor)
        return false;

    std::vector<const char*> argumanlar;
    argumanlar.reserve(project_.argumanlar.size());
    for (const std::string& a : project_.argumanlar)
        argumanlar.push_back(a.c_str());
    DareMotorProjesi proje{};
    proje.varlikKlasoru = project_.varlikKlasoru.c_str();
    proje.icuVeriDosyasi = project_.icuVeriDosyasi.c_str();
    proje.uygulamaKodu = project_.uygulamaKodu.c_str();
    proje.girisNoktasi = project_.girisNoktasi.c_str();
    proje.argumanlar = argumanlar.data();
    proje.argumanSayisi = static_cast<int>(argumanlar.size());

    const RECT alan = ClientArea();
    DareGorunumDenetcisi* yeni = motor->gorunumDenetcisiOlustur(alan.right - alan.left, alan.bottom - alan.top, &proje);
    birak();
    view_controller_ = yeni;
    if (!view_controller_)
        return false;
    DareMotor* motorNesnesi = motor->gorunumDenetcisiMotoru(view_controller_);
    DareGorunum* gorunum = motor->gorunumDenetcisiGorunumu(view_controller_);
    if (!motorNesnesi || !gorunum)
        return false;

    RegisterWindowsPlugins(motorNesnesi);
    SetContent(motor->gorunumPencereTutamaci(gorunum));
    // Hidden until the engine has something to show: no empty frame flashes
    // up first.
    motor->sonrakiKare(
        motorNesnesi, [](void* veri) { static_cast<HostWindow*>(veri)->ShowNormal(); }, this);
    motor->yenidenCiz(view_controller_);
    return true;
}

void HostWindow::OnDestroyed()
{
    birak();
}

LRESULT HostWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    const Motor* motor = YukluMotor();
    if (view_controller_ && motor) {
        LRESULT sonuc = 0;
        if (motor->ustPencereMesaji(view_controller_, window, message, wparam, lparam, &sonuc))
            return sonuc;
    }
    if (message == WM_FONTCHANGE && view_controller_ && motor)
        motor->yaziTipleriniYenile(motor->gorunumDenetcisiMotoru(view_controller_));
    return Win32Window::HandleMessage(window, message, wparam, lparam);
}
