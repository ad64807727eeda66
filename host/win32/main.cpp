// The entry of zelvanto_dare.exe: the engine from data\app.so beside the
// program, the console, then the window and its message loop.

#include "baslangic.h"

#include <windows.h>

namespace {

// The folder of the executable, so that the engine is found wherever the
// program was started from.
std::wstring programKlasoru()
{
    std::wstring yol(MAX_PATH, L'\0');
    for (;;) {
        const DWORD uzunluk = GetModuleFileNameW(nullptr, yol.data(), static_cast<DWORD>(yol.size()));
        if (uzunluk == 0)
            return {};
        if (uzunluk < yol.size()) {
            yol.resize(uzunluk);
            break;
        }
        yol.resize(yol.size() * 2);
    }
    const size_t ayrac = yol.find_last_of(L"\\/");
    return ayrac == std::wstring::npos ? std::wstring() : yol.substr(0, ayrac);
}

} // namespace

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    // Without its engine the program has nothing to show; it ends as when
    // the view cannot be made.
    const std::wstring klasor = programKlasoru();
    if (klasor.empty() || !MotoruYukle(klasor + L"\\data\\app.so"))
        return 1;

    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent())
        AttachDebugConsole();

    Proje proje = ProjeKur(L"data");
    proje.argumanlar = CommandLineArgs();
    return HostCalistir(proje);
}
