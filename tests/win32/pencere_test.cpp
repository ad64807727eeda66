// The host's window on the stand-in engine, in this process: where it opens,
// when it shows, its frame, the engine's first look at messages, the
// messages the window handles itself, and its end.

#include "baslangic.h"
#include "host_window.h"
#include "motor_arayuzu.h"
#include "yardim.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr wchar_t kTemaAnahtari[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

struct DwmCagrisi
{
    HWND pencere;
    DWORD ozellik;
    BOOL deger;
    DWORD boyut;
};

std::vector<DwmCagrisi> g_dwmCagrilari;

HRESULT dwmKaydet(HWND pencere, DWORD ozellik, const void* deger, DWORD boyut)
{
    g_dwmCagrilari.push_back({pencere, ozellik, *static_cast<const BOOL*>(deger), boyut});
    return S_OK;
}

void temaYaz(DWORD acik)
{
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kTemaAnahtari, L"AppsUseLightTheme", REG_DWORD, &acik, sizeof(acik)),
              ERROR_SUCCESS);
}

void temaSil()
{
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kTemaAnahtari, L"AppsUseLightTheme");
}

bool sinifVar()
{
    WNDCLASSEXW sinif{};
    sinif.cbSize = sizeof(sinif);
    return GetClassInfoExW(GetModuleHandleW(nullptr), L"HOST_WIN32_WINDOW", &sinif) != FALSE;
}

class HostPenceresi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Yedek().sifirla();
        ayar = Yedek().ayarlar();
        kayit = Yedek().kayit();
        g_dwmCagrilari.clear();
        oncekiDwm = DwmOzellikAyarlayiciKoy(dwmKaydet);
        temaSil();
    }

    void TearDown() override
    {
        DwmOzellikAyarlayiciKoy(oncekiDwm);
        temaSil();
        MesajlariIsle(0);
    }

    YedekAyarlar* ayar = nullptr;
    const YedekKayit* kayit = nullptr;
    DwmOzellikAyarlayici oncekiDwm = nullptr;
};

RECT disDikdortgen(HWND pencere)
{
    RECT r{};
    GetWindowRect(pencere, &r);
    return r;
}

} // namespace

TEST_F(HostPenceresi, MonitorunDpisineGoreYerlesir)
{
    struct Durum
    {
        UINT dpi;
        RECT beklenen;
    };
    const Durum durumlar[] = {
        {96, {10, 10, 10 + 1280, 10 + 720}},
        {120, {12, 12, 12 + 1600, 12 + 900}},
        {144, {15, 15, 15 + 1920, 15 + 1080}},
    };
    for (const Durum& d : durumlar) {
        ayar->dpi = d.dpi;
        HostWindow pencere(ProjeKur(L"data"));
        ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720)) << d.dpi;
        const RECT r = disDikdortgen(pencere.Handle());
        EXPECT_EQ(r.left, d.beklenen.left) << d.dpi;
        EXPECT_EQ(r.top, d.beklenen.top) << d.dpi;
        EXPECT_EQ(r.right - r.left, d.beklenen.right - d.beklenen.left) << d.dpi;
        EXPECT_EQ(r.bottom - r.top, d.beklenen.bottom - d.beklenen.top) << d.dpi;
        // The engine's view is made at the client size and fills it.
        const RECT istemci = pencere.ClientArea();
        EXPECT_EQ(kayit->genislik, istemci.right) << d.dpi;
        EXPECT_EQ(kayit->yukseklik, istemci.bottom) << d.dpi;
        EXPECT_EQ(GetParent(pencere.Content()), pencere.Handle());
        RECT icerik{};
        GetClientRect(pencere.Content(), &icerik);
        EXPECT_EQ(icerik.right, istemci.right);
        EXPECT_EQ(icerik.bottom, istemci.bottom);
    }
}

TEST_F(HostPenceresi, IlkKareyeKadarGizliKalir)
{
    ayar->kareGecikmesiMs = -1;
    {
        HostWindow pencere(ProjeKur(L"data"));
        ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
        MesajlariIsle(300);
        EXPECT_FALSE(IsWindowVisible(pencere.Handle()));
        EXPECT_EQ(kayit->yenidenCizim, 1);
    }

    ayar->kareGecikmesiMs = 100;
    HostWindow pencere(ProjeKur(L"data"));
    ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
    EXPECT_FALSE(IsWindowVisible(pencere.Handle()));
    EXPECT_TRUE(MesajlariIsle(5000, [&] { return IsWindowVisible(pencere.Handle()) != FALSE; }));
    EXPECT_EQ(kayit->kare, 1);
    EXPECT_FALSE(IsZoomed(pencere.Handle()));
    EXPECT_FALSE(IsIconic(pencere.Handle()));
}

TEST_F(HostPenceresi, CerceveKullanicininTemasiniIzler)
{
    struct Durum
    {
        int deger; // -1: no value in the registry
        bool cagriVar;
        BOOL koyu;
    };
    const Durum durumlar[] = {{-1, false, FALSE}, {0, true, TRUE}, {1, true, FALSE}};
    for (const Durum& d : durumlar) {
        temaSil();
        if (d.deger >= 0)
            temaYaz(static_cast<DWORD>(d.deger));
        g_dwmCagrilari.clear();
        HostWindow pencere(ProjeKur(L"data"));
        ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
        ASSERT_EQ(g_dwmCagrilari.size(), d.cagriVar ? 1u : 0u) << d.deger;
        if (d.cagriVar) {
            EXPECT_EQ(g_dwmCagrilari[0].pencere, pencere.Handle());
            EXPECT_EQ(g_dwmCagrilari[0].ozellik, 20u);
            EXPECT_EQ(g_dwmCagrilari[0].deger, d.koyu) << d.deger;
            EXPECT_EQ(g_dwmCagrilari[0].boyut, 4u);
        }
    }
}

TEST_F(HostPenceresi, TemaDegisinceCerceveYenilenir)
{
    temaYaz(1);
    HostWindow pencere(ProjeKur(L"data"));
    ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
    ASSERT_EQ(g_dwmCagrilari.size(), 1u);
    EXPECT_EQ(g_dwmCagrilari.back().deger, FALSE);

    // Switched to dark while running: the frame follows at the next colour
    // message.
    temaYaz(0);
    EXPECT_EQ(g_dwmCagrilari.size(), 1u);
    SendMessageW(pencere.Handle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    ASSERT_EQ(g_dwmCagrilari.size(), 2u);
    EXPECT_EQ(g_dwmCagrilari.back().deger, TRUE);

    // The value gone: the frame stays as it is.
    temaSil();
    SendMessageW(pencere.Handle(), WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
    EXPECT_EQ(g_dwmCagrilari.size(), 2u);
}

TEST_F(HostPenceresi, MotorMesajlaraIlkBakar)
{
    HostWindow pencere(ProjeKur(L"data"));
    ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
    HWND h = pencere.Handle();

    // Every message is offered to the engine first.
    const int once = kayit->mesajSayisi;
    SendMessageW(h, WM_APP + 3, 0, 0);
    ASSERT_EQ(kayit->mesajSayisi, once + 1);
    EXPECT_EQ(kayit->mesajlar[once], UINT(WM_APP + 3));
    EXPECT_EQ(kayit->ustPencere, h);

    // What the engine handles, the window does not: neither the font reload
    // nor the close.
    ayar->yakalananMesaj = WM_FONTCHANGE;
    ayar->yakalamaSonucu = 77;
    EXPECT_EQ(SendMessageW(h, WM_FONTCHANGE, 0, 0), 77);
    EXPECT_EQ(kayit->yaziTipiYenileme, 0);
    ayar->yakalananMesaj = WM_CLOSE;
    ayar->yakalamaSonucu = 0;
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(h));

    // Not handled by the engine: the window's own handling runs.
    ayar->yakalananMesaj = 0;
    EXPECT_EQ(SendMessageW(h, WM_FONTCHANGE, 0, 0), 0);
    EXPECT_EQ(kayit->yaziTipiYenileme, 1);
}

TEST_F(HostPenceresi, BoyutOdakVeDpiMesajlari)
{
    HostWindow pencere(ProjeKur(L"data"));
    ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
    HWND h = pencere.Handle();
    HWND icerik = pencere.Content();
    ASSERT_NE(icerik, nullptr);

    // WM_SIZE: the content fills the client area again.
    MoveWindow(icerik, 0, 0, 10, 10, FALSE);
    SetWindowPos(h, nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT istemci = pencere.ClientArea();
    RECT r{};
    GetClientRect(icerik, &r);
    EXPECT_EQ(r.right, istemci.right);
    EXPECT_EQ(r.bottom, istemci.bottom);
    MoveWindow(icerik, 0, 0, 10, 10, FALSE);
    EXPECT_EQ(SendMessageW(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(istemci.right, istemci.bottom)), 0);
    GetClientRect(icerik, &r);
    EXPECT_EQ(r.right, istemci.right);

    // WM_ACTIVATE: the keyboard goes to the content.
    SetFocus(nullptr);
    EXPECT_EQ(SendMessageW(h, WM_ACTIVATE, WA_ACTIVE, 0), 0);
    EXPECT_EQ(GetFocus(), icerik);

    // WM_DPICHANGED: the window takes the suggested rectangle.
    RECT onerilen{40, 50, 40 + 1500, 50 + 850};
    EXPECT_EQ(SendMessageW(h, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&onerilen)), 0);
    r = disDikdortgen(h);
    EXPECT_EQ(r.left, onerilen.left);
    EXPECT_EQ(r.top, onerilen.top);
    EXPECT_EQ(r.right, onerilen.right);
    EXPECT_EQ(r.bottom, onerilen.bottom);
}

TEST_F(HostPenceresi, GorunumYapilamazsaAcilmaz)
{
    struct Durum
    {
        const char* ad;
        bool gorunumYok;
        bool denetciYok;
        int birakilan;
    };
    const Durum durumlar[] = {{"görünümsüz denetçi", true, false, 1}, {"denetçi yok", false, true, 0}};
    for (const Durum& d : durumlar) {
        Yedek().sifirla();
        ayar->gorunumYok = d.gorunumYok;
        ayar->denetciYok = d.denetciYok;
        HWND h = nullptr;
        {
            HostWindow pencere(ProjeKur(L"data"));
            EXPECT_FALSE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720)) << d.ad;
            h = pencere.Handle();
            EXPECT_FALSE(IsWindowVisible(h)) << d.ad;
            EXPECT_EQ(kayit->eklentiSayisi, 0) << d.ad;
        }
        EXPECT_FALSE(IsWindow(h)) << d.ad;
        EXPECT_EQ(kayit->birakilan, d.birakilan) << d.ad;
    }
}

TEST_F(HostPenceresi, SinifSonPencereyleKalkar)
{
    ASSERT_EQ(Win32Window::LiveCount(), 0);
    {
        HostWindow birinci(ProjeKur(L"data"));
        {
            HostWindow ikinci(ProjeKur(L"data"));
            ASSERT_TRUE(birinci.Open(L"bir", 10, 10, 400, 300));
            ASSERT_TRUE(ikinci.Open(L"iki", 20, 20, 400, 300));
            EXPECT_EQ(Win32Window::LiveCount(), 2);
            // A window closed while its object lives keeps the class for the
            // other.
            DestroyWindow(ikinci.Handle());
            EXPECT_EQ(ikinci.Handle(), nullptr);
            EXPECT_TRUE(sinifVar());
        }
        EXPECT_EQ(Win32Window::LiveCount(), 1);
        EXPECT_TRUE(Win32Window::ClassRegistered());
        EXPECT_TRUE(sinifVar());
    }
    EXPECT_EQ(Win32Window::LiveCount(), 0);
    EXPECT_FALSE(Win32Window::ClassRegistered());
    EXPECT_FALSE(sinifVar());

    // Registered again by the next window.
    HostWindow yeni(ProjeKur(L"data"));
    ASSERT_TRUE(yeni.Open(L"yeni", 10, 10, 400, 300));
    EXPECT_TRUE(sinifVar());
}

TEST_F(HostPenceresi, KapaninceDenetciBirakilirVeTekrarBirakilmaz)
{
    HostWindow pencere(ProjeKur(L"data"));
    ASSERT_TRUE(pencere.Open(L"zelvanto_dare", 10, 10, 1280, 720));
    HWND gorunum = pencere.Content();
    SendMessageW(pencere.Handle(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(gorunum));
    EXPECT_EQ(pencere.ViewController(), nullptr);
    EXPECT_EQ(kayit->birakilan, 1);
    pencere.Close();
    EXPECT_EQ(kayit->birakilan, 1);
}

TEST_F(HostPenceresi, CalismaKapanincaSifirlaBiter)
{
    ayar->kapatmaMs = 50;
    EXPECT_EQ(HostCalistir(ProjeKur(L"data")), 0);
    EXPECT_EQ(kayit->kare, 1);
    EXPECT_EQ(kayit->birakilan, 1);
    EXPECT_EQ(Win32Window::LiveCount(), 0);
    EXPECT_FALSE(sinifVar());
}

TEST_F(HostPenceresi, GorunumYoksaDongusuzBirleBiter)
{
    ayar->gorunumYok = true;
    // A message waiting in the queue stays there when no loop runs.
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_APP + 9, 0, 0));
    EXPECT_EQ(HostCalistir(ProjeKur(L"data")), 1);
    MSG mesaj;
    EXPECT_TRUE(PeekMessageW(&mesaj, nullptr, WM_APP + 9, WM_APP + 9, PM_REMOVE));
    EXPECT_FALSE(sinifVar());
}
