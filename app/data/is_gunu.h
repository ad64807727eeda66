#pragma once
// The minute of the day at which the venue's business day begins, published
// program-wide by the settings (gunSonuSaati) for the date helpers.

// 0..1439; 0 until the settings publish another value.
int isGunuDakikasi();
// Only AppSettings writes it.
void isGunuDakikasiYayinla(int dakika);
