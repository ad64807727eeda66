#include "yardim.h"

#include "motor.h"

#include <chrono>
#include <cstdio>
#include <sstream>

namespace {

YedekMotor g_yedek;

template <typename F>
void bul(HMODULE modul, const char* ad, F& hedef)
{
    hedef = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(modul, ad)));
}

// One argument as CommandLineToArgvW reads it back: quoted, with the
// backslashes before a quote doubled.
std::wstring tirnakla(const std::wstring& a)
{
    std::wstring s = L"\"";
    int ters = 0;
    for (const wchar_t c : a) {
        if (c == L'\\') {
            ++ters;
            continue;
        }
        if (c == L'"')
            s.append(static_cast<size_t>(ters * 2 + 1), L'\\');
        else
            s.append(static_cast<size_t>(ters), L'\\');
        ters = 0;
        s += c;
    }
    s.append(static_cast<size_t>(ters * 2), L'\\');
    return s + L"\"";
}

} // namespace

std::wstring TestKlasoru()
{
    wchar_t yol[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, yol, MAX_PATH);
    std::wstring s(yol, n);
    return s.substr(0, s.find_last_of(L"\\/"));
}

bool YedekMotoruYukle()
{
    const std::wstring yol = TestKlasoru() + L"\\data\\app.so";
    if (!MotoruYukle(yol))
        return false;
    HMODULE modul = GetModuleHandleW(yol.c_str());
    if (!modul)
        return false;
    bul(modul, "YedekMotorAyarlari", g_yedek.ayarlar);
    bul(modul, "YedekMotorKaydi", g_yedek.kayit);
    bul(modul, "YedekMotorSifirla", g_yedek.sifirla);
    bul(modul, "YedekMotorArayuzu", g_yedek.arayuz);
    return g_yedek.ayarlar && g_yedek.kayit && g_yedek.sifirla && g_yedek.arayuz;
}

const YedekMotor& Yedek()
{
    return g_yedek;
}

bool MesajlariIsle(int enFazlaMs, const std::function<bool()>& bitti)
{
    const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(enFazlaMs);
    for (;;) {
        MSG mesaj;
        while (PeekMessageW(&mesaj, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&mesaj);
            DispatchMessageW(&mesaj);
        }
        if (bitti && bitti())
            return true;
        if (std::chrono::steady_clock::now() >= son)
            return bitti ? bitti() : false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

std::vector<std::string> HostSureci::degerler(const std::string& anahtar) const
{
    std::vector<std::string> sonuc;
    const auto [bas, son] = kayit.equal_range(anahtar);
    for (auto it = bas; it != son; ++it)
        sonuc.push_back(it->second);
    return sonuc;
}

std::string HostSureci::deger(const std::string& anahtar) const
{
    const auto it = kayit.find(anahtar);
    return it == kayit.end() ? std::string() : it->second;
}

HostSureci HostuCalistir(const std::vector<std::wstring>& argumanlar,
                         const std::vector<std::pair<std::wstring, std::wstring>>& ortam)
{
    const std::wstring klasor = TestKlasoru();
    const std::wstring program = klasor + L"\\zelvanto_dare.exe";
    const std::wstring kayitDosyasi = klasor + L"\\yedek_kayit.txt";
    DeleteFileW(kayitDosyasi.c_str());

    std::wstring komut = tirnakla(program);
    for (const std::wstring& a : argumanlar)
        komut += L" " + tirnakla(a);

    // The child gets this environment; ours is put back afterwards.
    std::vector<std::pair<std::wstring, std::wstring>> degiskenler = ortam;
    degiskenler.emplace_back(L"DARE_YEDEK_KAYIT", kayitDosyasi);
    for (const auto& [ad, deger] : degiskenler)
        SetEnvironmentVariableW(ad.c_str(), deger.c_str());

    HostSureci sonuc;
    STARTUPINFOW baslangic{};
    baslangic.cb = sizeof(baslangic);
    PROCESS_INFORMATION surec{};
    // Windows gives a GUI program no console of its starter's, Wine does
    // unless told not to: the program must attach to it itself.
    if (CreateProcessW(program.c_str(), komut.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                       klasor.c_str(),
                       &baslangic, &surec)) {
        sonuc.bitti = WaitForSingleObject(surec.hProcess, 20000) == WAIT_OBJECT_0;
        if (!sonuc.bitti)
            TerminateProcess(surec.hProcess, 99);
        GetExitCodeProcess(surec.hProcess, &sonuc.cikisKodu);
        CloseHandle(surec.hThread);
        CloseHandle(surec.hProcess);
    }
    for (const auto& [ad, deger] : degiskenler)
        SetEnvironmentVariableW(ad.c_str(), nullptr);

    std::string metin;
    if (FILE* dosya = _wfopen(kayitDosyasi.c_str(), L"rb")) {
        char parca[4096];
        size_t n = 0;
        while ((n = std::fread(parca, 1, sizeof(parca), dosya)) > 0)
            metin.append(parca, n);
        std::fclose(dosya);
    }
    std::istringstream satirlar(metin);
    std::string satir;
    while (std::getline(satirlar, satir)) {
        const size_t esit = satir.find('=');
        if (esit != std::string::npos)
            sonuc.kayit.emplace(satir.substr(0, esit), satir.substr(esit + 1));
    }
    return sonuc;
}
