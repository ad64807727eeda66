#pragma once
// The top-level window of the host: the class HOST_WIN32_WINDOW, the window
// procedure that hands each message to its object, DPI-scaled creation and
// the frame's dark or light look.

#include <windows.h>

#include <string>

// The window class's icon in the executable's resources.
inline constexpr int kPencereIkonu = 101;

// A length in 96-DPI units at the given scale (DPI / 96), cut to whole
// pixels as CreateWindow takes them.
constexpr int Olcekle(int deger, double olcek)
{
    return static_cast<int>(deger * olcek);
}

class Win32Window
{
public:
    Win32Window();
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Creates the window at the origin and size given in 96-DPI units,
    // scaled for the monitor nearest the origin. True when the window exists
    // and OnCreated succeeded.
    bool Open(const std::wstring& title, int x, int y, int width, int height);
    // Runs the on-destroyed hook, destroys the window and, when no window
    // object is left, unregisters the class.
    void Close();
    RECT ClientArea() const;
    void SetContent(HWND content);
    void QuitWhenClosed(bool quit) { quit_on_close_ = quit; }
    void ShowNormal();

    HWND Handle() const { return window_handle_; }
    HWND Content() const { return child_content_; }

    // Process-wide: the live window objects and whether the class is
    // registered.
    static int LiveCount();
    static bool ClassRegistered();

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnCreated();
    virtual void OnDestroyed();

private:
    friend LRESULT CALLBACK WindowProcThunk(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

    bool quit_on_close_ = false;
    HWND window_handle_ = nullptr;
    HWND child_content_ = nullptr;
};

LRESULT CALLBACK WindowProcThunk(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Dark frame when the user's apps are set to dark, light otherwise; left as
// it is when the setting cannot be read.
void ApplySystemTheme(HWND window);

// The call that sets a desktop-window-manager attribute of a window
// (DwmSetWindowAttribute). Tests put a recorder in its place; returns the
// one it replaces.
using DwmOzellikAyarlayici = HRESULT (*)(HWND window, DWORD attribute, const void* value, DWORD size);
DwmOzellikAyarlayici DwmOzellikAyarlayiciKoy(DwmOzellikAyarlayici ayarlayici);
