#include "eklentiler.h"

#include "motor.h"

void RegisterWindowsPlugins(DareMotor* motor)
{
    const Motor* m = YukluMotor();
    if (!m || !motor)
        return;
    DosyaSeciciKaydet(m->eklentiKayitcisi(motor, DARE_EKLENTI_DOSYA_SECICI));
    EkranBilgisiKaydet(m->eklentiKayitcisi(motor, DARE_EKLENTI_EKRAN_BILGISI));
    PencereYoneticisiKaydet(m->eklentiKayitcisi(motor, DARE_EKLENTI_PENCERE_YONETICISI));
}

std::wstring Utf8ToWide(const char* metin)
{
    if (!metin || !*metin)
        return {};
    const int hedef = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, metin, -1, nullptr, 0);
    if (hedef <= 1)
        return {};
    std::wstring sonuc(static_cast<size_t>(hedef), L'\0');
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, metin, -1, sonuc.data(), hedef) == 0)
        return {};
    sonuc.resize(static_cast<size_t>(hedef - 1));
    return sonuc;
}
