#pragma once
// The host's three native plug-ins: the file dialog, the monitors and the
// top-level window, each handed to the application through the registrar
// of its name.

#include "motor_arayuzu.h"

#include <string>

// Registers the file-dialog, screen-information and window-manager plug-ins,
// in that order.
void RegisterWindowsPlugins(DareMotor* motor);

void DosyaSeciciKaydet(DareEklentiKayitcisi* kayitci);
void EkranBilgisiKaydet(DareEklentiKayitcisi* kayitci);
void PencereYoneticisiKaydet(DareEklentiKayitcisi* kayitci);

// UTF-8 to the wide text of Win32; empty for text that is not valid UTF-8.
std::wstring Utf8ToWide(const char* metin);
