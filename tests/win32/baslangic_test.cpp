// The start-up helpers and what the window and the plug-ins work out without a window.

#include "baslangic.h"
#include "dosya_secici.h"
#include "eklentiler.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(WideToUtf8, MetinleriUtf8eCevirir)
{
    struct Durum
    {
        const wchar_t* girdi;
        std::string beklenen;
    };
    const wchar_t yalnizVekil[] = {L'a', static_cast<wchar_t>(0xD800), L'b', 0};
    const Durum durumlar[] = {
        {nullptr, ""},
        {L"", ""},
        {L"--kasa", "--kasa"},
        {L"Çağrı Öztürk şığü İ", "\xC3\x87" "a\xC4\x9Fr\xC4\xB1 \xC3\x96zt\xC3\xBCrk \xC5\x9F\xC4\xB1\xC4\x9F\xC3\xBC \xC4\xB0"},
        // Outside the basic plane: a surrogate pair is one four-byte letter.
        {L"\U0001F3B1", "\xF0\x9F\x8E\xB1"},
        // Not valid UTF-16: nothing rather than a guess.
        {yalnizVekil, ""},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(WideToUtf8(d.girdi), d.beklenen) << (d.girdi ? d.girdi : L"(yok)");
}

TEST(WideToUtf8, EnFazla32767BirimAlir)
{
    const std::wstring uzun(40000, L'ş');
    const std::string sonuc = WideToUtf8(uzun.c_str());
    EXPECT_EQ(sonuc.size(), 32767u * 2);
}

TEST(Olcekle, PencereyiMonitorunDpisineGoreBuyutur)
{
    struct Durum
    {
        unsigned dpi;
        int x, y, genislik, yukseklik;
    };
    const Durum durumlar[] = {
        {96, 10, 10, 1280, 720},
        {120, 12, 12, 1600, 900},
        {144, 15, 15, 1920, 1080},
        {192, 20, 20, 2560, 1440},
        // 168 DPI is 1.75: 10 × 1.75 = 17.5 is cut, not rounded.
        {168, 17, 17, 2240, 1260},
    };
    for (const Durum& d : durumlar) {
        const double olcek = d.dpi / 96.0;
        EXPECT_EQ(Olcekle(10, olcek), d.x) << d.dpi;
        EXPECT_EQ(Olcekle(10, olcek), d.y) << d.dpi;
        EXPECT_EQ(Olcekle(1280, olcek), d.genislik) << d.dpi;
        EXPECT_EQ(Olcekle(720, olcek), d.yukseklik) << d.dpi;
    }
}

TEST(ProjeKur, YollarVeriKlasorundeGoreliKalir)
{
    const Proje proje = ProjeKur(L"data");
    EXPECT_EQ(proje.uygulamaKodu, L"data\\app.so");
    EXPECT_EQ(proje.icuVeriDosyasi, L"data\\icudtl.dat");
    EXPECT_EQ(proje.varlikKlasoru, L"data\\assets");
    EXPECT_TRUE(proje.girisNoktasi.empty());
    EXPECT_TRUE(proje.argumanlar.empty());
}

TEST(DosyaSecici, SuzgecVeYolYazimi)
{
    const DosyaSuzgeci excel = DosyaSuzgeciKur("Excel dosyası", "*.xlsx;*.xls");
    EXPECT_EQ(excel.ad, L"Excel dosyası");
    EXPECT_EQ(excel.desenler, L"*.xlsx;*.xls");
    EXPECT_EQ(DosyaSuzgeciKur(nullptr, "*.csv").ad, L"*.csv");
    EXPECT_TRUE(DosyaSuzgeciKur("Her şey", nullptr).desenler.empty());

    const std::wstring yol = L"C:\\Kasa\\Gün sonu.xlsx";
    const std::string utf8 = WideToUtf8(yol.c_str());
    char hedef[64];
    std::memset(hedef, 'x', sizeof(hedef));
    ASSERT_EQ(DosyaYoluYaz(yol, hedef, sizeof(hedef)), static_cast<int>(utf8.size()));
    EXPECT_STREQ(hedef, utf8.c_str());
    // A path cut short would name another file: nothing is written.
    std::memset(hedef, 'x', sizeof(hedef));
    EXPECT_EQ(DosyaYoluYaz(yol, hedef, static_cast<int>(utf8.size())), 0);
    EXPECT_EQ(hedef[0], 'x');
    EXPECT_EQ(DosyaYoluYaz(L"", hedef, sizeof(hedef)), 0);
}

TEST(Utf8ToWide, GecersizMetinBosKalir)
{
    EXPECT_EQ(Utf8ToWide("Kasa · Ödeme"), L"Kasa · Ödeme");
    EXPECT_EQ(Utf8ToWide(nullptr), L"");
    EXPECT_EQ(Utf8ToWide("\xC3"), L"");
}
