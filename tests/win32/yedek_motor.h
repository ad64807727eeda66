#pragma once
// The stand-in engine the host's tests load as data\app.so: it keeps a
// child view window, answers a set DPI, draws its first frame after a delay
// and writes down what the host did with it. Its settings come from the
// test through YedekMotorAyarlari or, for a host started as a separate
// process, from the environment (see yedek_motor.cpp).

#include <windows.h>

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct YedekAyarlar {
    UINT dpi;               /* what DareMonitorDpi answers */
    int kareGecikmesiMs;    /* first frame this long after a redraw; < 0: never */
    bool gorunumYok;        /* the controller comes without a view */
    bool denetciYok;        /* no controller at all */
    UINT yakalananMesaj;    /* the hook handles this message itself ... */
    LRESULT yakalamaSonucu; /* ... with this result */
    int kapatmaMs;          /* > 0: WM_CLOSE to the window this long after the first frame */
} YedekAyarlar;

enum { kYedekArgumanSiniri = 8, kYedekMetinSiniri = 128, kYedekMesajSiniri = 4096 };

typedef struct YedekKayit {
    int olusturulan;
    int birakilan;
    int genislik;
    int yukseklik;
    wchar_t varlikKlasoru[MAX_PATH];
    wchar_t icuVeriDosyasi[MAX_PATH];
    wchar_t uygulamaKodu[MAX_PATH];
    char girisNoktasi[kYedekMetinSiniri];
    int argumanSayisi;
    char argumanlar[kYedekArgumanSiniri][kYedekMetinSiniri];
    int eklentiSayisi;
    char eklentiler[kYedekArgumanSiniri][kYedekMetinSiniri];
    int arayuzSayisi; /* tables the plug-ins handed over */
    int yaziTipiYenileme;
    int yenidenCizim;
    int kare;
    int akisEsitleme;
    int mesajSayisi;
    UINT mesajlar[kYedekMesajSiniri]; /* what the hook saw, in order */
    HWND gorunum;
    HWND ustPencere;
} YedekKayit;

#ifdef DARE_MOTOR_DISA_AC
#define YEDEK_API __declspec(dllexport)
#else
#define YEDEK_API
#endif

YEDEK_API YedekAyarlar* YedekMotorAyarlari(void);
YEDEK_API const YedekKayit* YedekMotorKaydi(void);
/* Back to the defaults: 96 DPI, a first frame after 30 ms, nothing written
 * down. */
YEDEK_API void YedekMotorSifirla(void);
/* The table a plug-in of this name handed over; NULL when none did. */
YEDEK_API const void* YedekMotorArayuzu(const char* eklentiAdi);

#ifdef __cplusplus
}
#endif
