#include "motor.h"

namespace {

Motor g_motor;
bool g_yuklu = false;

template <typename F>
bool bul(HMODULE kutuphane, const char* ad, F& hedef)
{
    // GetProcAddress gives a generic function pointer; the header's
    // declaration says what it really is.
    hedef = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(kutuphane, ad)));
    return hedef != nullptr;
}

} // namespace

const Motor* MotoruYukle(const std::wstring& yol)
{
    if (g_yuklu)
        return &g_motor;
    HMODULE kutuphane = LoadLibraryW(yol.c_str());
    if (!kutuphane)
        return nullptr;
    Motor m;
    const bool tamam = bul(kutuphane, "DareGorunumDenetcisiOlustur", m.gorunumDenetcisiOlustur)
                       && bul(kutuphane, "DareGorunumDenetcisiBirak", m.gorunumDenetcisiBirak)
                       && bul(kutuphane, "DareGorunumDenetcisiMotoru", m.gorunumDenetcisiMotoru)
                       && bul(kutuphane, "DareGorunumDenetcisiGorunumu", m.gorunumDenetcisiGorunumu)
                       && bul(kutuphane, "DareGorunumDenetcisiUstPencereMesaji", m.ustPencereMesaji)
                       && bul(kutuphane, "DareGorunumDenetcisiYenidenCiz", m.yenidenCiz)
                       && bul(kutuphane, "DareGorunumPencereTutamaci", m.gorunumPencereTutamaci)
                       && bul(kutuphane, "DareMotorEklentiKayitcisi", m.eklentiKayitcisi)
                       && bul(kutuphane, "DareMotorYaziTipleriniYenile", m.yaziTipleriniYenile)
                       && bul(kutuphane, "DareMotorSonrakiKare", m.sonrakiKare)
                       && bul(kutuphane, "DareMonitorDpi", m.monitorDpi)
                       && bul(kutuphane, "DareCiktiAkislariniEsitle", m.ciktiAkislariniEsitle)
                       && bul(kutuphane, "DareEklentiKayitcisiGorunumPenceresi", m.kayitciGorunumPenceresi)
                       && bul(kutuphane, "DareEklentiKayitcisiMesajDinleyicisiEkle", m.kayitciMesajDinleyicisiEkle)
                       && bul(kutuphane, "DareEklentiKayitcisiArayuzVer", m.kayitciArayuzVer);
    if (!tamam) {
        FreeLibrary(kutuphane);
        return nullptr;
    }
    g_motor = m;
    g_yuklu = true;
    return &g_motor;
}

const Motor* YukluMotor()
{
    return g_yuklu ? &g_motor : nullptr;
}
