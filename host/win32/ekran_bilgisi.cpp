// The monitors as the shell places windows on them: their rectangles, work
// areas and scale.

#include "eklentiler.h"
#include "motor.h"

#include <shellscalingapi.h>

namespace {

struct Toplama
{
    DareEkran* ekranlar;
    int kapasite;
    int sayi;
};

BOOL CALLBACK ekranEkle(HMONITOR monitor, HDC, LPRECT, LPARAM veri)
{
    auto* toplama = reinterpret_cast<Toplama*>(veri);
    MONITORINFO bilgi{};
    bilgi.cbSize = sizeof(bilgi);
    if (!GetMonitorInfoW(monitor, &bilgi))
        return TRUE;
    if (toplama->sayi < toplama->kapasite) {
        DareEkran& e = toplama->ekranlar[toplama->sayi];
        e.alan = bilgi.rcMonitor;
        e.calismaAlani = bilgi.rcWork;
        UINT dpiX = USER_DEFAULT_SCREEN_DPI;
        UINT dpiY = USER_DEFAULT_SCREEN_DPI;
        if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)))
            dpiX = USER_DEFAULT_SCREEN_DPI;
        e.olcek = dpiX / 96.0;
        e.birincil = (bilgi.dwFlags & MONITORINFOF_PRIMARY) != 0;
    }
    ++toplama->sayi;
    return TRUE;
}

int ekranlar(void*, DareEkran* hedef, int kapasite)
{
    Toplama toplama{hedef, hedef ? kapasite : 0, 0};
    EnumDisplayMonitors(nullptr, nullptr, ekranEkle, reinterpret_cast<LPARAM>(&toplama));
    return toplama.sayi;
}

const DareEkranBilgisiArayuzu kArayuz{nullptr, ekranlar};

} // namespace

void EkranBilgisiKaydet(DareEklentiKayitcisi* kayitci)
{
    const Motor* motor = YukluMotor();
    if (!motor || !kayitci)
        return;
    // Nothing to keep per window: the table is a constant.
    motor->kayitciArayuzVer(kayitci, &kArayuz, nullptr, nullptr);
}
