#include "win32_window.h"

#include "motor.h"

#include <dwmapi.h>

namespace {

constexpr wchar_t kSinifAdi[] = L"HOST_WIN32_WINDOW";
// Known to DwmSetWindowAttribute since Windows 10 20H1; older SDK headers
// lack the name.
constexpr DWORD kKoyuModOzelligi = 20;

int g_canliPencereler = 0;
bool g_sinifKayitli = false;

HRESULT dwmOzellikAyarla(HWND pencere, DWORD ozellik, const void* deger, DWORD boyut)
{
    return DwmSetWindowAttribute(pencere, ozellik, deger, boyut);
}

DwmOzellikAyarlayici g_dwmOzellikAyarla = dwmOzellikAyarla;

// Fails while a window of the class still exists, which is the case inside
// its WM_DESTROY: the flag stays, and Close tries again once the window is
// gone.
void sinifKaydiniSil()
{
    if (UnregisterClassW(kSinifAdi, GetModuleHandleW(nullptr)))
        g_sinifKayitli = false;
}

// Since the Windows 10 Anniversary Update the title bar and borders of a
// per-monitor-aware window scale only when asked, and only at WM_NCCREATE.
void kenarlariOlceklendir(HWND pencere)
{
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32)
        return;
    using Islev = BOOL(WINAPI*)(HWND);
    auto islev = reinterpret_cast<Islev>(reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (islev)
        islev(pencere);
    FreeLibrary(user32);
}

} // namespace

Win32Window::Win32Window()
{
    ++g_canliPencereler;
}

Win32Window::~Win32Window()
{
    --g_canliPencereler;
    Close();
}

int Win32Window::LiveCount()
{
    return g_canliPencereler;
}

bool Win32Window::ClassRegistered()
{
    return g_sinifKayitli;
}

bool Win32Window::Open(const std::wstring& title, int x, int y, int width, int height)
{
    Close();

    const HINSTANCE ornek = GetModuleHandleW(nullptr);
    if (!g_sinifKayitli) {
        WNDCLASSW sinif{};
        sinif.style = CS_HREDRAW | CS_VREDRAW;
        sinif.lpfnWndProc = WindowProcThunk;
        sinif.hInstance = ornek;
        sinif.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        sinif.hIcon = LoadIconW(ornek, MAKEINTRESOURCEW(kPencereIkonu));
        sinif.hbrBackground = nullptr;
        sinif.lpszMenuName = nullptr;
        sinif.lpszClassName = kSinifAdi;
        RegisterClassW(&sinif);
        g_sinifKayitli = true;
    }

    const POINT baslangic{x, y};
    HMONITOR monitor = MonitorFromPoint(baslangic, MONITOR_DEFAULTTONEAREST);
    const Motor* motor = YukluMotor();
    const UINT dpi = motor ? motor->monitorDpi(monitor) : USER_DEFAULT_SCREEN_DPI;
    const double olcek = dpi / 96.0;

    HWND pencere = CreateWindowExW(0, kSinifAdi, title.c_str(), WS_OVERLAPPEDWINDOW, Olcekle(x, olcek),
                                   Olcekle(y, olcek), Olcekle(width, olcek), Olcekle(height, olcek), nullptr,
                                   nullptr, ornek, this);
    if (!pencere)
        return false;
    ApplySystemTheme(pencere);
    return OnCreated();
}

void Win32Window::Close()
{
    OnDestroyed();
    if (window_handle_) {
        DestroyWindow(window_handle_);
        window_handle_ = nullptr;
    }
    if (g_canliPencereler == 0 && g_sinifKayitli)
        sinifKaydiniSil();
}

RECT Win32Window::ClientArea() const
{
    RECT alan{};
    GetClientRect(window_handle_, &alan);
    return alan;
}

void Win32Window::SetContent(HWND content)
{
    child_content_ = content;
    SetParent(content, window_handle_);
    const RECT alan = ClientArea();
    MoveWindow(content, alan.left, alan.top, alan.right - alan.left, alan.bottom - alan.top, TRUE);
    SetFocus(child_content_);
}

void Win32Window::ShowNormal()
{
    ShowWindow(window_handle_, SW_SHOWNORMAL);
}

bool Win32Window::OnCreated()
{
    return true;
}

void Win32Window::OnDestroyed() {}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        window_handle_ = nullptr;
        OnDestroyed();
        if (g_canliPencereler == 0 && g_sinifKayitli)
            sinifKaydiniSil();
        if (quit_on_close_)
            PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (child_content_) {
            const RECT alan = ClientArea();
            MoveWindow(child_content_, alan.left, alan.top, alan.right - alan.left, alan.bottom - alan.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (child_content_)
            SetFocus(child_content_);
        return 0;
    case WM_DPICHANGED: {
        const auto* onerilen = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, onerilen->left, onerilen->top, onerilen->right - onerilen->left,
                     onerilen->bottom - onerilen->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        ApplySystemTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

LRESULT CALLBACK WindowProcThunk(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        const auto* olusturma = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* nesne = static_cast<Win32Window*>(olusturma->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(nesne));
        kenarlariOlceklendir(window);
        nesne->window_handle_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* nesne = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return nesne->HandleMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

void ApplySystemTheme(HWND window)
{
    DWORD acik = 0;
    DWORD boyut = sizeof(acik);
    const LSTATUS sonuc = RegGetValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
                                       L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &acik, &boyut);
    if (sonuc != ERROR_SUCCESS)
        return;
    const BOOL koyu = acik == 0 ? TRUE : FALSE;
    g_dwmOzellikAyarla(window, kKoyuModOzelligi, &koyu, sizeof(koyu));
}

DwmOzellikAyarlayici DwmOzellikAyarlayiciKoy(DwmOzellikAyarlayici ayarlayici)
{
    const DwmOzellikAyarlayici onceki = g_dwmOzellikAyarla;
    g_dwmOzellikAyarla = ayarlayici;
    return onceki;
}
