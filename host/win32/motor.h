#pragma once
// The engine's functions as the host finds them in the application library
// at start: the library is loaded once and stays for the life of the process.

#include "motor_arayuzu.h"

#include <string>

struct Motor
{
    decltype(&DareGorunumDenetcisiOlustur) gorunumDenetcisiOlustur = nullptr;
    decltype(&DareGorunumDenetcisiBirak) gorunumDenetcisiBirak = nullptr;
    decltype(&DareGorunumDenetcisiMotoru) gorunumDenetcisiMotoru = nullptr;
    decltype(&DareGorunumDenetcisiGorunumu) gorunumDenetcisiGorunumu = nullptr;
    decltype(&DareGorunumDenetcisiUstPencereMesaji) ustPencereMesaji = nullptr;
    decltype(&DareGorunumDenetcisiYenidenCiz) yenidenCiz = nullptr;
    decltype(&DareGorunumPencereTutamaci) gorunumPencereTutamaci = nullptr;
    decltype(&DareMotorEklentiKayitcisi) eklentiKayitcisi = nullptr;
    decltype(&DareMotorYaziTipleriniYenile) yaziTipleriniYenile = nullptr;
    decltype(&DareMotorSonrakiKare) sonrakiKare = nullptr;
    decltype(&DareMonitorDpi) monitorDpi = nullptr;
    decltype(&DareCiktiAkislariniEsitle) ciktiAkislariniEsitle = nullptr;
    decltype(&DareEklentiKayitcisiGorunumPenceresi) kayitciGorunumPenceresi = nullptr;
    decltype(&DareEklentiKayitcisiMesajDinleyicisiEkle) kayitciMesajDinleyicisiEkle = nullptr;
    decltype(&DareEklentiKayitcisiArayuzVer) kayitciArayuzVer = nullptr;
};

// Loads the library at `yol` and finds every function. nullptr when the file
// cannot be loaded or lacks one of them; a library loaded before is kept.
const Motor* MotoruYukle(const std::wstring& yol);
// The engine loaded by MotoruYukle; nullptr before.
const Motor* YukluMotor();
