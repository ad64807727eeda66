// The top-level window as the shell drives it: title, minimum size, its own
// title bar in place of the system's, the close request, maximise, minimise,
// restore, show, focus and the final close.

#include "eklentiler.h"
#include "motor.h"

#include <algorithm>

namespace {

struct PencereYoneticisi
{
    DarePencereYoneticisiArayuzu arayuz{};
    HWND gorunum = nullptr;
    int minimumGenislik = 0;
    int minimumYukseklik = 0;
    bool yakala = false;
    bool yokEdiliyor = false;
    DareGeriCagri dinleyici = nullptr;
    void* dinleyiciVerisi = nullptr;
};

PencereYoneticisi& yonetici(void* veri)
{
    return *static_cast<PencereYoneticisi*>(veri);
}

// The top-level window the view is in, looked up when needed: the host puts
// the view in only after the plug-ins are registered.
HWND pencere(void* veri)
{
    return GetAncestor(yonetici(veri).gorunum, GA_ROOT);
}

bool mesajGeldi(HWND, UINT mesaj, WPARAM, LPARAM l, LRESULT* sonuc, void* veri)
{
    PencereYoneticisi& y = yonetici(veri);
    switch (mesaj) {
    case WM_CLOSE:
        if (!y.yakala || y.yokEdiliyor)
            return false;
        if (y.dinleyici)
            y.dinleyici(y.dinleyiciVerisi);
        *sonuc = 0;
        return true;
    case WM_GETMINMAXINFO: {
        if (y.minimumGenislik <= 0 && y.minimumYukseklik <= 0)
            return false;
        auto* bilgi = reinterpret_cast<MINMAXINFO*>(l);
        bilgi->ptMinTrackSize.x = y.minimumGenislik;
        bilgi->ptMinTrackSize.y = y.minimumYukseklik;
        *sonuc = 0;
        return true;
    }
    default:
        return false;
    }
}

void baslikAyarla(void* veri, const char* baslik)
{
    SetWindowTextW(pencere(veri), Utf8ToWide(baslik).c_str());
}

void minimumBoyutAyarla(void* veri, int genislik, int yukseklik)
{
    PencereYoneticisi& y = yonetici(veri);
    y.minimumGenislik = genislik;
    y.minimumYukseklik = yukseklik;
    // A window already smaller grows to the new minimum.
    HWND ust = pencere(veri);
    RECT dis{};
    if (GetWindowRect(ust, &dis) && (dis.right - dis.left < genislik || dis.bottom - dis.top < yukseklik))
        SetWindowPos(ust, nullptr, 0, 0, std::max<int>(dis.right - dis.left, genislik),
                     std::max<int>(dis.bottom - dis.top, yukseklik), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void baslikCubuguGizle(void* veri, bool gizle)
{
    HWND ust = pencere(veri);
    LONG_PTR bicim = GetWindowLongPtrW(ust, GWL_STYLE);
    bicim = gizle ? (bicim & ~LONG_PTR(WS_CAPTION)) : (bicim | WS_CAPTION);
    SetWindowLongPtrW(ust, GWL_STYLE, bicim);
    SetWindowPos(ust, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void kapatmayiYakala(void* veri, bool yakala)
{
    yonetici(veri).yakala = yakala;
}

void kapatmaDinleyicisi(void* veri, DareGeriCagri dinleyici, void* dinleyiciVerisi)
{
    yonetici(veri).dinleyici = dinleyici;
    yonetici(veri).dinleyiciVerisi = dinleyiciVerisi;
}

void buyut(void* veri)
{
    ShowWindow(pencere(veri), SW_MAXIMIZE);
}

void kucult(void* veri)
{
    ShowWindow(pencere(veri), SW_MINIMIZE);
}

void geriYukle(void* veri)
{
    ShowWindow(pencere(veri), SW_RESTORE);
}

bool buyukMu(void* veri)
{
    return IsZoomed(pencere(veri)) != FALSE;
}

void goster(void* veri)
{
    ShowWindow(pencere(veri), SW_SHOW);
}

void odakla(void* veri)
{
    SetForegroundWindow(pencere(veri));
}

void yokEt(void* veri)
{
    // Through the message loop: the engine that asks is released while the
    // window goes, which must not happen inside its own call.
    PencereYoneticisi& y = yonetici(veri);
    y.yokEdiliyor = true;
    PostMessageW(pencere(veri), WM_CLOSE, 0, 0);
}

} // namespace

void PencereYoneticisiKaydet(DareEklentiKayitcisi* kayitci)
{
    const Motor* motor = YukluMotor();
    if (!motor || !kayitci)
        return;
    auto* y = new PencereYoneticisi;
    y->gorunum = motor->kayitciGorunumPenceresi(kayitci);
    y->arayuz = DarePencereYoneticisiArayuzu{y,          baslikAyarla, minimumBoyutAyarla, baslikCubuguGizle,
                                             kapatmayiYakala, kapatmaDinleyicisi, buyut, kucult, geriYukle,
                                             buyukMu,    goster,       odakla,             yokEt};
    motor->kayitciMesajDinleyicisiEkle(kayitci, mesajGeldi, y);
    motor->kayitciArayuzVer(
        kayitci, &y->arayuz, [](void* veri) { delete static_cast<PencereYoneticisi*>(veri); }, y);
}
