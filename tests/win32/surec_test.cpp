// zelvanto_dare.exe started as its own process on the stand-in engine: its
// arguments, its exit code and the console it writes to.

#include "baslangic.h"
#include "yardim.h"

#include <gtest/gtest.h>

#include <cwchar>

namespace {

// Gives this test program a console of its own that it can read back, and
// afterwards none at all when asked.
class Konsol
{
public:
    Konsol()
    {
        FreeConsole();
        _var = AllocConsole() != FALSE;
    }
    ~Konsol() { FreeConsole(); }
    bool var() const { return _var; }

    std::wstring ekran() const
    {
        HANDLE cikis = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
        if (cikis == INVALID_HANDLE_VALUE)
            return {};
        CONSOLE_SCREEN_BUFFER_INFO bilgi{};
        std::wstring metin;
        if (GetConsoleScreenBufferInfo(cikis, &bilgi)) {
            metin.resize(static_cast<size_t>(bilgi.dwSize.X) * static_cast<size_t>(bilgi.dwCursorPosition.Y + 1));
            DWORD okunan = 0;
            ReadConsoleOutputCharacterW(cikis, metin.data(), static_cast<DWORD>(metin.size()), COORD{0, 0}, &okunan);
            metin.resize(okunan);
        }
        CloseHandle(cikis);
        return metin;
    }

private:
    bool _var = false;
};

} // namespace

TEST(HostSureci, ArgumanlarSirayleUtf8OlarakGecer)
{
    const HostSureci s = HostuCalistir({L"Çağrı Öztürk", L"--kasa=İkinci", L"", L"şığü \"tırnak\" C:\\Yol\\"},
                                       {{L"DARE_YEDEK_KAPAT_MS", L"50"}});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.cikisKodu, 0u);
    const std::vector<std::string> beklenen{"\xC3\x87" "a\xC4\x9Fr\xC4\xB1 \xC3\x96zt\xC3\xBCrk",
                                            "--kasa=\xC4\xB0kinci", "",
                                            "\xC5\x9F\xC4\xB1\xC4\x9F\xC3\xBC \"t\xC4\xB1rnak\" C:\\Yol\\"};
    EXPECT_EQ(s.degerler("arg"), beklenen);
    EXPECT_EQ(s.deger("olusturulan"), "1");
}

TEST(HostSureci, IlkKareyleGorunurOlurKapanincaSifirDoner)
{
    const HostSureci s = HostuCalistir({}, {{L"DARE_YEDEK_KAPAT_MS", L"50"}, {L"DARE_YEDEK_DPI", L"144"}});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.cikisKodu, 0u);
    EXPECT_EQ(s.deger("kare"), "1");
    EXPECT_EQ(s.deger("gorunur"), "1");
    EXPECT_EQ(s.deger("birakilan"), "1");
    EXPECT_TRUE(s.degerler("arg").empty());
    const std::vector<std::string> eklentiler{DARE_EKLENTI_DOSYA_SECICI, DARE_EKLENTI_EKRAN_BILGISI,
                                              DARE_EKLENTI_PENCERE_YONETICISI};
    EXPECT_EQ(s.degerler("eklenti"), eklentiler);
}

TEST(HostSureci, GorunumYapilamazsaBirleBiter)
{
    const HostSureci s = HostuCalistir({}, {{L"DARE_YEDEK_GORUNUM_YOK", L"1"}});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.cikisKodu, 1u);
    EXPECT_EQ(s.deger("olusturulan"), "1");
    EXPECT_EQ(s.deger("kare"), "0");
}

TEST(HostSureci, KonsoldanBaslayinciCiktiOKonsolaGider)
{
    Konsol konsol;
    ASSERT_TRUE(konsol.var());
    const HostSureci s = HostuCalistir({}, {{L"DARE_YEDEK_KAPAT_MS", L"50"}, {L"DARE_YEDEK_YAZ", L"Kasa açıldı · Dare"}});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.cikisKodu, 0u);
    EXPECT_EQ(s.deger("konsol"), "1");
    EXPECT_NE(konsol.ekran().find(L"Kasa açıldı · Dare"), std::wstring::npos);
}

TEST(HostSureci, KonsolsuzBaslayincaKonsolAcilmaz)
{
    // Started as from Explorer: the starter has no console, no debugger is
    // attached.
    FreeConsole();
    const HostSureci s = HostuCalistir({}, {{L"DARE_YEDEK_KAPAT_MS", L"50"}, {L"DARE_YEDEK_YAZ", L"kimse görmez"}});
    ASSERT_TRUE(s.bitti);
    EXPECT_EQ(s.cikisKodu, 0u);
    EXPECT_EQ(s.deger("konsol"), "0");
}
