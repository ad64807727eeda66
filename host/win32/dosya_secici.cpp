// Choosing a file to open or a place to save, through the system's common
// item dialog over the program's window.

#include "dosya_secici.h"

#include "eklentiler.h"
#include "motor.h"

#include <shobjidl.h>

#include <cstring>

namespace {

struct DosyaSecici
{
    DareDosyaSeciciArayuzu arayuz{};
    HWND gorunum = nullptr;
};

template <typename T>
struct ComBirakici
{
    T* p = nullptr;
    ~ComBirakici()
    {
        if (p)
            p->Release();
    }
};

std::wstring sec(HWND sahip, const DareDosyaSecimi& secim)
{
    ComBirakici<IFileDialog> pencere;
    const HRESULT olusturma =
        secim.kaydet ? CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileSaveDialog,
                                        reinterpret_cast<void**>(&pencere.p))
                     : CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                                        reinterpret_cast<void**>(&pencere.p));
    if (FAILED(olusturma))
        return {};

    const std::wstring baslik = Utf8ToWide(secim.baslik);
    if (!baslik.empty())
        pencere.p->SetTitle(baslik.c_str());
    const DosyaSuzgeci suzgec = DosyaSuzgeciKur(secim.suzgecAdi, secim.suzgecDesenleri);
    if (!suzgec.desenler.empty()) {
        const COMDLG_FILTERSPEC tanim{suzgec.ad.c_str(), suzgec.desenler.c_str()};
        pencere.p->SetFileTypes(1, &tanim);
    }
    const std::wstring onerilen = Utf8ToWide(secim.onerilenAd);
    if (secim.kaydet && !onerilen.empty())
        pencere.p->SetFileName(onerilen.c_str());
    const std::wstring klasor = Utf8ToWide(secim.baslangicKlasoru);
    if (!klasor.empty()) {
        ComBirakici<IShellItem> oge;
        if (SUCCEEDED(SHCreateItemFromParsingName(klasor.c_str(), nullptr, IID_IShellItem,
                                                  reinterpret_cast<void**>(&oge.p))))
            pencere.p->SetFolder(oge.p);
    }
    if (FAILED(pencere.p->Show(sahip)))
        return {};
    ComBirakici<IShellItem> sonuc;
    if (FAILED(pencere.p->GetResult(&sonuc.p)))
        return {};
    PWSTR yol = nullptr;
    if (FAILED(sonuc.p->GetDisplayName(SIGDN_FILESYSPATH, &yol)))
        return {};
    std::wstring secilen(yol);
    CoTaskMemFree(yol);
    return secilen;
}

int secVeYaz(void* veri, const DareDosyaSecimi* secim, char* yol, int kapasite)
{
    if (!secim || !yol || kapasite <= 0)
        return 0;
    const std::wstring secilen = sec(GetAncestor(static_cast<DosyaSecici*>(veri)->gorunum, GA_ROOT), *secim);
    return DosyaYoluYaz(secilen, yol, kapasite);
}

} // namespace

DosyaSuzgeci DosyaSuzgeciKur(const char* ad, const char* desenler)
{
    DosyaSuzgeci suzgec;
    suzgec.desenler = Utf8ToWide(desenler);
    if (suzgec.desenler.empty())
        return suzgec;
    suzgec.ad = Utf8ToWide(ad);
    if (suzgec.ad.empty())
        suzgec.ad = suzgec.desenler;
    return suzgec;
}

int DosyaYoluYaz(const std::wstring& yol, char* hedef, int kapasite)
{
    if (yol.empty() || !hedef || kapasite <= 0)
        return 0;
    const int uzunluk = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, yol.c_str(), static_cast<int>(yol.size()),
                                            nullptr, 0, nullptr, nullptr);
    // A path cut short would name another file: nothing rather than that.
    if (uzunluk <= 0 || uzunluk >= kapasite)
        return 0;
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, yol.c_str(), static_cast<int>(yol.size()), hedef, uzunluk,
                        nullptr, nullptr);
    hedef[uzunluk] = '\0';
    return uzunluk;
}

void DosyaSeciciKaydet(DareEklentiKayitcisi* kayitci)
{
    const Motor* motor = YukluMotor();
    if (!motor || !kayitci)
        return;
    auto* secici = new DosyaSecici;
    secici->gorunum = motor->kayitciGorunumPenceresi(kayitci);
    secici->arayuz = DareDosyaSeciciArayuzu{secici, secVeYaz};
    motor->kayitciArayuzVer(
        kayitci, &secici->arayuz, [](void* veri) { delete static_cast<DosyaSecici*>(veri); }, secici);
}
