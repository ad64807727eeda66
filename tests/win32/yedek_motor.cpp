// The stand-in engine. Environment, read when the library is loaded (for a
// host started as its own process):
//   DARE_YEDEK_DPI        the DPI every monitor has
//   DARE_YEDEK_KARE_MS    the first frame's delay after a redraw; -1 never
//   DARE_YEDEK_GORUNUM_YOK=1  the controller comes without a view
//   DARE_YEDEK_KAPAT_MS   WM_CLOSE to the window this long after the frame
//   DARE_YEDEK_KAYIT      a file the record is written to (UTF-8 lines)
//   DARE_YEDEK_YAZ        text written to the console, when there is one

#include "motor_arayuzu.h"
#include "yedek_motor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct DareEklentiKayitcisi
{
    std::string ad;
    DareGorunumDenetcisi* denetci = nullptr;
    std::vector<std::pair<DareMesajDinleyicisi, void*>> dinleyiciler;
    const void* arayuz = nullptr;
    DareGeriCagri birak = nullptr;
    void* birakVerisi = nullptr;
};

struct DareMotor
{
    DareGorunumDenetcisi* denetci = nullptr;
    std::vector<std::unique_ptr<DareEklentiKayitcisi>> kayitcilar;
    std::vector<std::pair<DareGeriCagri, void*>> kareBekleyenler;
};

struct DareGorunum
{
    HWND pencere = nullptr;
};

struct DareGorunumDenetcisi
{
    DareMotor motor;
    DareGorunum gorunum;
    bool gorunumVar = true;
};

namespace {

constexpr UINT_PTR kKareZamanlayicisi = 1;
constexpr UINT_PTR kKapatmaZamanlayicisi = 2;
constexpr wchar_t kGorunumSinifi[] = L"DARE_YEDEK_GORUNUM";

YedekAyarlar g_ayar;
YedekKayit g_kayit;
DareGorunumDenetcisi* g_denetci = nullptr;
HMODULE g_modul = nullptr;
std::wstring g_kayitDosyasi;
std::wstring g_konsolaYazi;
bool g_konsolVardi = false;
bool g_kapanirkenGorunurdu = false;

void varsayilanlar()
{
    g_ayar = YedekAyarlar{};
    g_ayar.dpi = 96;
    g_ayar.kareGecikmesiMs = 30;
    std::memset(&g_kayit, 0, sizeof(g_kayit));
}

std::wstring ortam(const wchar_t* ad)
{
    wchar_t deger[1024];
    const DWORD n = GetEnvironmentVariableW(ad, deger, 1024);
    return n > 0 && n < 1024 ? std::wstring(deger, n) : std::wstring();
}

void ortamiOku()
{
    if (const std::wstring d = ortam(L"DARE_YEDEK_DPI"); !d.empty())
        g_ayar.dpi = static_cast<UINT>(std::wcstoul(d.c_str(), nullptr, 10));
    if (const std::wstring d = ortam(L"DARE_YEDEK_KARE_MS"); !d.empty())
        g_ayar.kareGecikmesiMs = static_cast<int>(std::wcstol(d.c_str(), nullptr, 10));
    g_ayar.gorunumYok = ortam(L"DARE_YEDEK_GORUNUM_YOK") == L"1";
    if (const std::wstring d = ortam(L"DARE_YEDEK_KAPAT_MS"); !d.empty())
        g_ayar.kapatmaMs = static_cast<int>(std::wcstol(d.c_str(), nullptr, 10));
    g_kayitDosyasi = ortam(L"DARE_YEDEK_KAYIT");
    g_konsolaYazi = ortam(L"DARE_YEDEK_YAZ");
}

void kopyala(char* hedef, const char* kaynak)
{
    std::snprintf(hedef, kYedekMetinSiniri, "%s", kaynak ? kaynak : "");
}

void kopyala(wchar_t* hedef, const wchar_t* kaynak)
{
    std::swprintf(hedef, MAX_PATH, L"%ls", kaynak ? kaynak : L"");
}

// The record as lines a test in another process reads.
void kayitDosyasiYaz()
{
    if (g_kayitDosyasi.empty())
        return;
    FILE* f = _wfopen(g_kayitDosyasi.c_str(), L"wb");
    if (!f)
        return;
    std::fprintf(f, "olusturulan=%d\nbirakilan=%d\nkare=%d\nkonsol=%d\ngorunur=%d\n", g_kayit.olusturulan,
                 g_kayit.birakilan, g_kayit.kare, g_konsolVardi ? 1 : 0, g_kapanirkenGorunurdu ? 1 : 0);
    for (int i = 0; i < g_kayit.argumanSayisi && i < kYedekArgumanSiniri; ++i)
        std::fprintf(f, "arg=%s\n", g_kayit.argumanlar[i]);
    for (int i = 0; i < g_kayit.eklentiSayisi && i < kYedekArgumanSiniri; ++i)
        std::fprintf(f, "eklenti=%s\n", g_kayit.eklentiler[i]);
    std::fclose(f);
}

// Writes the text to the console the process is attached to, if any: what
// the application prints reaches the console the program was started from.
void konsolaYaz()
{
    HANDLE konsol = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    g_konsolVardi = konsol != INVALID_HANDLE_VALUE;
    if (!g_konsolVardi)
        return;
    if (!g_konsolaYazi.empty()) {
        const std::wstring satir = g_konsolaYazi + L"\r\n";
        DWORD yazilan = 0;
        WriteConsoleW(konsol, satir.c_str(), static_cast<DWORD>(satir.size()), &yazilan, nullptr);
    }
    CloseHandle(konsol);
}

void kareCiz(HWND gorunum)
{
    KillTimer(gorunum, kKareZamanlayicisi);
    if (!g_denetci)
        return;
    ++g_kayit.kare;
    auto bekleyenler = std::move(g_denetci->motor.kareBekleyenler);
    g_denetci->motor.kareBekleyenler.clear();
    for (const auto& [cagri, veri] : bekleyenler)
        cagri(veri);
    if (g_ayar.kapatmaMs > 0)
        SetTimer(gorunum, kKapatmaZamanlayicisi, static_cast<UINT>(g_ayar.kapatmaMs), nullptr);
}

LRESULT CALLBACK gorunumMesaji(HWND pencere, UINT mesaj, WPARAM w, LPARAM l)
{
    if (mesaj == WM_TIMER && w == kKareZamanlayicisi) {
        kareCiz(pencere);
        return 0;
    }
    if (mesaj == WM_TIMER && w == kKapatmaZamanlayicisi) {
        KillTimer(pencere, kKapatmaZamanlayicisi);
        HWND ust = GetAncestor(pencere, GA_ROOT);
        g_kapanirkenGorunurdu = IsWindowVisible(ust) != FALSE;
        kayitDosyasiYaz();
        PostMessageW(ust, WM_CLOSE, 0, 0);
        return 0;
    }
    return DefWindowProcW(pencere, mesaj, w, l);
}

HWND gorunumYap(int genislik, int yukseklik)
{
    static bool kayitli = false;
    if (!kayitli) {
        WNDCLASSW sinif{};
        sinif.lpfnWndProc = gorunumMesaji;
        sinif.hInstance = g_modul;
        sinif.lpszClassName = kGorunumSinifi;
        RegisterClassW(&sinif);
        kayitli = true;
    }
    // A child waiting for its parent: the host puts it in its window.
    return CreateWindowExW(0, kGorunumSinifi, L"", WS_CHILD | WS_VISIBLE, 0, 0, genislik, yukseklik, HWND_MESSAGE,
                           nullptr, g_modul, nullptr);
}

} // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE modul, DWORD neden, LPVOID)
{
    if (neden == DLL_PROCESS_ATTACH) {
        g_modul = modul;
        varsayilanlar();
        ortamiOku();
    }
    return TRUE;
}

DareGorunumDenetcisi* DareGorunumDenetcisiOlustur(int genislik, int yukseklik, const DareMotorProjesi* proje)
{
    ++g_kayit.olusturulan;
    g_kayit.genislik = genislik;
    g_kayit.yukseklik = yukseklik;
    if (proje) {
        kopyala(g_kayit.varlikKlasoru, proje->varlikKlasoru);
        kopyala(g_kayit.icuVeriDosyasi, proje->icuVeriDosyasi);
        kopyala(g_kayit.uygulamaKodu, proje->uygulamaKodu);
        kopyala(g_kayit.girisNoktasi, proje->girisNoktasi);
        g_kayit.argumanSayisi = proje->argumanSayisi;
        for (int i = 0; i < proje->argumanSayisi && i < kYedekArgumanSiniri; ++i)
            kopyala(g_kayit.argumanlar[i], proje->argumanlar[i]);
    }
    konsolaYaz();
    kayitDosyasiYaz();
    if (g_ayar.denetciYok)
        return nullptr;
    auto* denetci = new DareGorunumDenetcisi;
    denetci->motor.denetci = denetci;
    denetci->gorunumVar = !g_ayar.gorunumYok;
    if (denetci->gorunumVar)
        denetci->gorunum.pencere = gorunumYap(genislik, yukseklik);
    g_kayit.gorunum = denetci->gorunum.pencere;
    g_denetci = denetci;
    return denetci;
}

void DareGorunumDenetcisiBirak(DareGorunumDenetcisi* denetci)
{
    if (!denetci)
        return;
    ++g_kayit.birakilan;
    for (auto& kayitci : denetci->motor.kayitcilar)
        if (kayitci->birak)
            kayitci->birak(kayitci->birakVerisi);
    if (denetci->gorunum.pencere)
        DestroyWindow(denetci->gorunum.pencere);
    if (g_denetci == denetci)
        g_denetci = nullptr;
    delete denetci;
    kayitDosyasiYaz();
}

DareMotor* DareGorunumDenetcisiMotoru(DareGorunumDenetcisi* denetci)
{
    return denetci ? &denetci->motor : nullptr;
}

DareGorunum* DareGorunumDenetcisiGorunumu(DareGorunumDenetcisi* denetci)
{
    return denetci && denetci->gorunumVar ? &denetci->gorunum : nullptr;
}

bool DareGorunumDenetcisiUstPencereMesaji(DareGorunumDenetcisi* denetci, HWND pencere, UINT mesaj, WPARAM w,
                                          LPARAM l, LRESULT* sonuc)
{
    if (g_kayit.mesajSayisi < kYedekMesajSiniri)
        g_kayit.mesajlar[g_kayit.mesajSayisi] = mesaj;
    ++g_kayit.mesajSayisi;
    g_kayit.ustPencere = pencere;
    for (auto& kayitci : denetci->motor.kayitcilar)
        for (const auto& [dinleyici, veri] : kayitci->dinleyiciler)
            if (dinleyici(pencere, mesaj, w, l, sonuc, veri))
                return true;
    if (g_ayar.yakalananMesaj != 0 && mesaj == g_ayar.yakalananMesaj) {
        *sonuc = g_ayar.yakalamaSonucu;
        return true;
    }
    return false;
}

void DareGorunumDenetcisiYenidenCiz(DareGorunumDenetcisi* denetci)
{
    ++g_kayit.yenidenCizim;
    if (denetci->gorunum.pencere && g_ayar.kareGecikmesiMs >= 0)
        SetTimer(denetci->gorunum.pencere, kKareZamanlayicisi, static_cast<UINT>(g_ayar.kareGecikmesiMs), nullptr);
}

HWND DareGorunumPencereTutamaci(DareGorunum* gorunum)
{
    return gorunum ? gorunum->pencere : nullptr;
}

DareEklentiKayitcisi* DareMotorEklentiKayitcisi(DareMotor* motor, const char* eklentiAdi)
{
    if (g_kayit.eklentiSayisi < kYedekArgumanSiniri)
        kopyala(g_kayit.eklentiler[g_kayit.eklentiSayisi], eklentiAdi);
    ++g_kayit.eklentiSayisi;
    auto kayitci = std::make_unique<DareEklentiKayitcisi>();
    kayitci->ad = eklentiAdi ? eklentiAdi : "";
    kayitci->denetci = motor->denetci;
    motor->kayitcilar.push_back(std::move(kayitci));
    return motor->kayitcilar.back().get();
}

void DareMotorYaziTipleriniYenile(DareMotor*)
{
    ++g_kayit.yaziTipiYenileme;
}

void DareMotorSonrakiKare(DareMotor* motor, DareGeriCagri geriCagri, void* veri)
{
    motor->kareBekleyenler.emplace_back(geriCagri, veri);
}

UINT DareMonitorDpi(HMONITOR)
{
    return g_ayar.dpi;
}

void DareCiktiAkislariniEsitle(void)
{
    ++g_kayit.akisEsitleme;
}

HWND DareEklentiKayitcisiGorunumPenceresi(DareEklentiKayitcisi* kayitci)
{
    return kayitci && kayitci->denetci ? kayitci->denetci->gorunum.pencere : nullptr;
}

void DareEklentiKayitcisiMesajDinleyicisiEkle(DareEklentiKayitcisi* kayitci, DareMesajDinleyicisi dinleyici,
                                              void* veri)
{
    kayitci->dinleyiciler.emplace_back(dinleyici, veri);
}

void DareEklentiKayitcisiArayuzVer(DareEklentiKayitcisi* kayitci, const void* arayuz, DareGeriCagri birak,
                                   void* veri)
{
    ++g_kayit.arayuzSayisi;
    kayitci->arayuz = arayuz;
    kayitci->birak = birak;
    kayitci->birakVerisi = veri;
}

YedekAyarlar* YedekMotorAyarlari(void)
{
    return &g_ayar;
}

const YedekKayit* YedekMotorKaydi(void)
{
    return &g_kayit;
}

void YedekMotorSifirla(void)
{
    varsayilanlar();
}

const void* YedekMotorArayuzu(const char* eklentiAdi)
{
    if (!g_denetci || !eklentiAdi)
        return nullptr;
    for (const auto& kayitci : g_denetci->motor.kayitcilar)
        if (kayitci->ad == eklentiAdi)
            return kayitci->arayuz;
    return nullptr;
}

} // extern "C"
