#include "baslangic.h"

#include <cstdio>
#include <cwchar>
#include <io.h>
#include <iostream>
#include <objbase.h>
#include <shellapi.h>

void AttachDebugConsole()
{
    if (!AllocConsole())
        return;
    FILE* akis = nullptr;
    if (freopen_s(&akis, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&akis, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    if (const Motor* motor = YukluMotor())
        motor->ciktiAkislariniEsitle();
}

std::vector<std::string> CommandLineArgs()
{
    int sayi = 0;
    wchar_t** argumanlar = CommandLineToArgvW(GetCommandLineW(), &sayi);
    if (!argumanlar)
        return {};
    std::vector<std::string> sonuc;
    for (int i = 1; i < sayi; ++i)
        sonuc.push_back(WideToUtf8(argumanlar[i]));
    LocalFree(argumanlar);
    return sonuc;
}

std::string WideToUtf8(const wchar_t* metin)
{
    if (!metin)
        return {};
    const int uzunluk = static_cast<int>(wcsnlen(metin, 32767));
    if (uzunluk == 0)
        return {};
    const int hedef = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, metin, uzunluk, nullptr, 0, nullptr, nullptr);
    if (hedef == 0)
        return {};
    std::string sonuc(static_cast<size_t>(hedef), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, metin, uzunluk, sonuc.data(), hedef, nullptr, nullptr) == 0)
        return {};
    return sonuc;
}

int HostCalistir(const Proje& proje)
{
    const bool com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    {
        HostWindow pencere(proje);
        if (pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720)) {
            pencere.QuitWhenClosed(true);
            MSG mesaj;
            while (GetMessageW(&mesaj, nullptr, 0, 0) > 0) {
                TranslateMessage(&mesaj);
                DispatchMessageW(&mesaj);
            }
            // COM goes before the window object, which the return then
            // destroys.
            if (com)
                CoUninitialize();
            return 0;
        }
    }
    if (com)
        CoUninitialize();
    return 1;
}
