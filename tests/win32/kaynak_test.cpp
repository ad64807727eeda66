// The resources of zelvanto_dare.exe: the window icon in seven sizes, the
// version block and the manifest.

#include "win32_window.h"
#include "yardim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
struct IkonGrubuGirdisi
{
    BYTE genislik;
    BYTE yukseklik;
    BYTE renkSayisi;
    BYTE ayrilmis;
    WORD duzlem;
    WORD bitSayisi;
    DWORD boyut;
    WORD kimlik;
};
struct IkonGrubu
{
    WORD ayrilmis;
    WORD tur;
    WORD sayi;
    IkonGrubuGirdisi girdiler[1];
};
#pragma pack(pop)

class Kaynaklar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = TestKlasoru() + L"\\zelvanto_dare.exe";
        modul = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(modul, nullptr);
    }
    void TearDown() override
    {
        if (modul)
            FreeLibrary(modul);
    }

    const void* kaynak(LPCWSTR ad, LPCWSTR tur, DWORD* boyut = nullptr) const
    {
        HRSRC bilgi = FindResourceW(modul, ad, tur);
        if (!bilgi)
            return nullptr;
        if (boyut)
            *boyut = SizeofResource(modul, bilgi);
        return LockResource(LoadResource(modul, bilgi));
    }

    std::wstring program;
    HMODULE modul = nullptr;
};

} // namespace

TEST_F(Kaynaklar, IkonYediBoyutta32Bit)
{
    const auto* grup = static_cast<const IkonGrubu*>(kaynak(MAKEINTRESOURCEW(kPencereIkonu), RT_GROUP_ICON));
    ASSERT_NE(grup, nullptr);
    EXPECT_EQ(grup->tur, 1);
    ASSERT_EQ(grup->sayi, 7);
    const int boyutlar[] = {16, 24, 32, 48, 64, 128, 256};
    for (int i = 0; i < 7; ++i) {
        const IkonGrubuGirdisi& g = grup->girdiler[i];
        EXPECT_EQ(g.genislik == 0 ? 256 : g.genislik, boyutlar[i]);
        EXPECT_EQ(g.bitSayisi, 32);
        DWORD boyut = 0;
        const auto* bitmap =
            static_cast<const BITMAPINFOHEADER*>(kaynak(MAKEINTRESOURCEW(g.kimlik), RT_ICON, &boyut));
        ASSERT_NE(bitmap, nullptr) << boyutlar[i];
        EXPECT_EQ(bitmap->biWidth, boyutlar[i]);
        EXPECT_EQ(bitmap->biHeight, boyutlar[i] * 2);
        EXPECT_EQ(bitmap->biBitCount, 32);
        EXPECT_EQ(boyut, g.boyut);
        // Drawn, not empty: some pixel is opaque.
        const auto* piksel = reinterpret_cast<const BYTE*>(bitmap + 1);
        bool opak = false;
        for (int p = 0; p < boyutlar[i] * boyutlar[i] && !opak; ++p)
            opak = piksel[p * 4 + 3] == 0xFF;
        EXPECT_TRUE(opak) << boyutlar[i];
    }
}

TEST_F(Kaynaklar, SurumBilgisi)
{
    DWORD bos = 0;
    const DWORD boyut = GetFileVersionInfoSizeW(program.c_str(), &bos);
    ASSERT_GT(boyut, 0u);
    std::vector<BYTE> veri(boyut);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, boyut, veri.data()));

    void* ceviri = nullptr;
    UINT uzunluk = 0;
    ASSERT_TRUE(VerQueryValueW(veri.data(), L"\\VarFileInfo\\Translation", &ceviri, &uzunluk));
    ASSERT_GE(uzunluk, 4u);
    EXPECT_EQ(static_cast<const WORD*>(ceviri)[0], 0x0409);
    EXPECT_EQ(static_cast<const WORD*>(ceviri)[1], 1252);

    const std::pair<const wchar_t*, const wchar_t*> alanlar[] = {
        {L"FileVersion", L"1.0.17+19"},     {L"ProductVersion", L"1.0.17+19"},
        {L"FileDescription", L"zelvanto_dare"}, {L"InternalName", L"zelvanto_dare"},
        {L"ProductName", L"zelvanto_dare"}, {L"OriginalFilename", L"zelvanto_dare.exe"},
    };
    for (const auto& [ad, beklenen] : alanlar) {
        void* deger = nullptr;
        UINT n = 0;
        const std::wstring yol = std::wstring(L"\\StringFileInfo\\040904e4\\") + ad;
        ASSERT_TRUE(VerQueryValueW(veri.data(), yol.c_str(), &deger, &n)) << ad;
        EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(deger)), beklenen) << ad;
    }
    for (const wchar_t* ad : {L"CompanyName", L"LegalCopyright"}) {
        void* deger = nullptr;
        UINT n = 0;
        const std::wstring yol = std::wstring(L"\\StringFileInfo\\040904e4\\") + ad;
        EXPECT_TRUE(VerQueryValueW(veri.data(), yol.c_str(), &deger, &n) && n > 1) << ad;
    }
}

TEST_F(Kaynaklar, Manifest)
{
    DWORD boyut = 0;
    const auto* veri = static_cast<const char*>(
        kaynak(CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST, &boyut));
    ASSERT_NE(veri, nullptr);
    const std::string manifest(veri, boyut);
    for (const char* parca : {"level=\"asInvoker\"", "uiAccess=\"false\"", ">PerMonitorV2<",
                              "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(parca), std::string::npos) << parca;
}
