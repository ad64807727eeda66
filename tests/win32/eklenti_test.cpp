// The three plug-ins as the application reaches them through the engine:
// registered in order, and the window manager and screen information doing
// what the shell asks of them.

#include "host_window.h"
#include "motor_arayuzu.h"
#include "yardim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Eklentiler : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Yedek().sifirla();
        Yedek().ayarlar()->kareGecikmesiMs = -1;
        pencere = std::make_unique<HostWindow>(ProjeKur(L"data"));
        ASSERT_TRUE(pencere->Open(L"zelvanto_dare", 10, 10, 1280, 720));
        h = pencere->Handle();
        yonetici = static_cast<const DarePencereYoneticisiArayuzu*>(Yedek().arayuz(DARE_EKLENTI_PENCERE_YONETICISI));
        ASSERT_NE(yonetici, nullptr);
    }

    void TearDown() override
    {
        pencere.reset();
        MesajlariIsle(0);
    }

    std::unique_ptr<HostWindow> pencere;
    HWND h = nullptr;
    const DarePencereYoneticisiArayuzu* yonetici = nullptr;
};

std::wstring baslik(HWND h)
{
    wchar_t metin[256] = {};
    GetWindowTextW(h, metin, 256);
    return metin;
}

} // namespace

TEST_F(Eklentiler, UcuSirayleKaydolur)
{
    const YedekKayit* kayit = Yedek().kayit();
    ASSERT_EQ(kayit->eklentiSayisi, 3);
    EXPECT_STREQ(kayit->eklentiler[0], DARE_EKLENTI_DOSYA_SECICI);
    EXPECT_STREQ(kayit->eklentiler[1], DARE_EKLENTI_EKRAN_BILGISI);
    EXPECT_STREQ(kayit->eklentiler[2], DARE_EKLENTI_PENCERE_YONETICISI);
    EXPECT_EQ(kayit->arayuzSayisi, 3);
    EXPECT_NE(Yedek().arayuz(DARE_EKLENTI_DOSYA_SECICI), nullptr);
    EXPECT_NE(Yedek().arayuz(DARE_EKLENTI_EKRAN_BILGISI), nullptr);
}

TEST_F(Eklentiler, PencereYoneticisiBaslikBoyutVeCerceve)
{
    EXPECT_EQ(baslik(h), L"zelvanto_dare");
    yonetici->baslikAyarla(yonetici->veri, "zelvanto PS · Dare");
    EXPECT_EQ(baslik(h), L"zelvanto PS · Dare");

    yonetici->minimumBoyutAyarla(yonetici->veri, 1024, 640);
    MINMAXINFO bilgi{};
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&bilgi));
    EXPECT_EQ(bilgi.ptMinTrackSize.x, 1024);
    EXPECT_EQ(bilgi.ptMinTrackSize.y, 640);

    yonetici->baslikCubuguGizle(yonetici->veri, true);
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION, 0);
    yonetici->baslikCubuguGizle(yonetici->veri, false);
    EXPECT_EQ(GetWindowLongPtrW(h, GWL_STYLE) & WS_CAPTION, WS_CAPTION);
}

TEST_F(Eklentiler, PencereYoneticisiGosterirBuyutupKucultur)
{
    EXPECT_FALSE(IsWindowVisible(h));
    yonetici->goster(yonetici->veri);
    EXPECT_TRUE(IsWindowVisible(h));
    yonetici->buyut(yonetici->veri);
    EXPECT_TRUE(yonetici->buyukMu(yonetici->veri));
    yonetici->geriYukle(yonetici->veri);
    EXPECT_FALSE(yonetici->buyukMu(yonetici->veri));
    yonetici->kucult(yonetici->veri);
    EXPECT_TRUE(IsIconic(h));
    yonetici->geriYukle(yonetici->veri);
    EXPECT_FALSE(IsIconic(h));
    yonetici->odakla(yonetici->veri);
}

TEST_F(Eklentiler, KapatmaYakalanirYokEtmeYakalanmaz)
{
    int istek = 0;
    yonetici->kapatmaDinleyicisi(
        yonetici->veri, [](void* veri) { ++*static_cast<int*>(veri); }, &istek);

    // Intercepted: the listener is asked and the window stays.
    yonetici->kapatmayiYakala(yonetici->veri, true);
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_EQ(istek, 1);

    // Destroying goes past the interception, through the message loop.
    yonetici->yokEt(yonetici->veri);
    EXPECT_TRUE(IsWindow(h));
    EXPECT_TRUE(MesajlariIsle(3000, [&] { return !IsWindow(h); }));
    EXPECT_EQ(istek, 1);
    EXPECT_EQ(Yedek().kayit()->birakilan, 1);
}

TEST_F(Eklentiler, KapatmaYakalanmazsaPencereKapanir)
{
    int istek = 0;
    yonetici->kapatmaDinleyicisi(
        yonetici->veri, [](void* veri) { ++*static_cast<int*>(veri); }, &istek);
    SendMessageW(h, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(istek, 0);
}

TEST_F(Eklentiler, EkranBilgisiMonitorleriVerir)
{
    const auto* ekran = static_cast<const DareEkranBilgisiArayuzu*>(Yedek().arayuz(DARE_EKLENTI_EKRAN_BILGISI));
    ASSERT_NE(ekran, nullptr);
    const int sayi = ekran->ekranlar(ekran->veri, nullptr, 0);
    ASSERT_GE(sayi, 1);
    std::vector<DareEkran> ekranlar(static_cast<size_t>(sayi));
    ASSERT_EQ(ekran->ekranlar(ekran->veri, ekranlar.data(), sayi), sayi);
    int birincil = 0;
    for (const DareEkran& e : ekranlar) {
        EXPECT_GT(e.olcek, 0.0);
        EXPECT_GE(e.calismaAlani.left, e.alan.left);
        EXPECT_LE(e.calismaAlani.right, e.alan.right);
        EXPECT_GE(e.calismaAlani.top, e.alan.top);
        EXPECT_LE(e.calismaAlani.bottom, e.alan.bottom);
        if (e.birincil) {
            ++birincil;
            EXPECT_EQ(e.alan.left, 0);
            EXPECT_EQ(e.alan.top, 0);
            EXPECT_EQ(e.alan.right, GetSystemMetrics(SM_CXSCREEN));
            EXPECT_EQ(e.alan.bottom, GetSystemMetrics(SM_CYSCREEN));
        }
    }
    EXPECT_EQ(birincil, 1);
}
