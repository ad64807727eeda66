/* What the Windows host asks of the engine: the application library's
 * Windows side exports these functions from data\app.so, and the host finds
 * them there at start. Plain C so that either side can be built by any
 * compiler; nothing but Win32 types crosses it. Texts are UTF-8 unless they
 * are paths (wide, as Windows keeps them). */
#pragma once

#include <windows.h>

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(DARE_MOTOR_DISA_AC)
#define DARE_MOTOR_API __declspec(dllexport)
#else
#define DARE_MOTOR_API
#endif

/* What the engine runs: the folders and files beside the program and the
 * arguments of the application's entry point. The engine copies what it
 * keeps; the pointers need only live through the call that gets them. */
typedef struct DareMotorProjesi {
    const wchar_t* varlikKlasoru;  /* data\assets */
    const wchar_t* icuVeriDosyasi; /* data\icudtl.dat */
    const wchar_t* uygulamaKodu;   /* data\app.so */
    const char* girisNoktasi;      /* "" selects the application's own entry */
    const char* const* argumanlar; /* UTF-8, without the program name */
    int argumanSayisi;
} DareMotorProjesi;

typedef struct DareGorunumDenetcisi DareGorunumDenetcisi;
typedef struct DareMotor DareMotor;
typedef struct DareGorunum DareGorunum;
typedef struct DareEklentiKayitcisi DareEklentiKayitcisi;

/* A call back on the window thread with the pointer given beside it. */
typedef void (*DareGeriCagri)(void* veri);
/* Gets the top-level window's messages before the host does; true when it
 * handled the message, with its result in *sonuc. */
typedef bool (*DareMesajDinleyicisi)(HWND pencere, UINT mesaj, WPARAM w, LPARAM l, LRESULT* sonuc, void* veri);

/* --- the view controller ------------------------------------------------- */

/* Starts the engine on the project and makes its view at the given client
 * size in physical pixels. NULL when the engine cannot start; a controller
 * without engine or view is a failure too. */
DARE_MOTOR_API DareGorunumDenetcisi* DareGorunumDenetcisiOlustur(int genislik, int yukseklik,
                                                                const DareMotorProjesi* proje);
/* Stops the engine and destroys the view. */
DARE_MOTOR_API void DareGorunumDenetcisiBirak(DareGorunumDenetcisi* denetci);
DARE_MOTOR_API DareMotor* DareGorunumDenetcisiMotoru(DareGorunumDenetcisi* denetci);
DARE_MOTOR_API DareGorunum* DareGorunumDenetcisiGorunumu(DareGorunumDenetcisi* denetci);
/* The first look at every message of the top-level window (the plug-ins'
 * listeners included). */
DARE_MOTOR_API bool DareGorunumDenetcisiUstPencereMesaji(DareGorunumDenetcisi* denetci, HWND pencere, UINT mesaj,
                                                        WPARAM w, LPARAM l, LRESULT* sonuc);
DARE_MOTOR_API void DareGorunumDenetcisiYenidenCiz(DareGorunumDenetcisi* denetci);

/* --- the view and the engine ----------------------------------------------- */

DARE_MOTOR_API HWND DareGorunumPencereTutamaci(DareGorunum* gorunum);
/* The registrar a plug-in of this name registers with. */
DARE_MOTOR_API DareEklentiKayitcisi* DareMotorEklentiKayitcisi(DareMotor* motor, const char* eklentiAdi);
/* After WM_FONTCHANGE: the system's fonts are read again. */
DARE_MOTOR_API void DareMotorYaziTipleriniYenile(DareMotor* motor);
/* Calls back once when the engine has drawn its next frame. */
DARE_MOTOR_API void DareMotorSonrakiKare(DareMotor* motor, DareGeriCagri geriCagri, void* veri);

/* --- the process ----------------------------------------------------------- */

/* The DPI of a monitor as the engine draws on it (96 is 100 %). */
DARE_MOTOR_API UINT DareMonitorDpi(HMONITOR monitor);
/* After the standard streams were reopened on a new console: the engine's
 * own output follows them. */
DARE_MOTOR_API void DareCiktiAkislariniEsitle(void);

/* --- what a plug-in gets from its registrar -------------------------------- */

/* The engine's view; the top-level window is its root ancestor once the
 * host has put the view in (after the plug-ins are registered). */
DARE_MOTOR_API HWND DareEklentiKayitcisiGorunumPenceresi(DareEklentiKayitcisi* kayitci);
DARE_MOTOR_API void DareEklentiKayitcisiMesajDinleyicisiEkle(DareEklentiKayitcisi* kayitci,
                                                           DareMesajDinleyicisi dinleyici, void* veri);
/* Hands the application the plug-in's table of calls (one of the
 * Dare...Arayuzu structures below, by the plug-in's name). The table lives
 * until the release callback runs, which the engine calls once when it
 * stops. */
DARE_MOTOR_API void DareEklentiKayitcisiArayuzVer(DareEklentiKayitcisi* kayitci, const void* arayuz,
                                                 DareGeriCagri birak, void* veri);

/* --- the three plug-ins ---------------------------------------------------- */

#define DARE_EKLENTI_DOSYA_SECICI "dare/dosya_secici"
#define DARE_EKLENTI_EKRAN_BILGISI "dare/ekran_bilgisi"
#define DARE_EKLENTI_PENCERE_YONETICISI "dare/pencere_yoneticisi"

/* The top-level window, as the shell drives it. Sizes in physical pixels. */
typedef struct DarePencereYoneticisiArayuzu {
    void* veri;
    void (*baslikAyarla)(void* veri, const char* baslik);
    void (*minimumBoyutAyarla)(void* veri, int genislik, int yukseklik);
    void (*baslikCubuguGizle)(void* veri, bool gizle);
    /* While intercepted, a close request calls the listener instead of
     * closing. */
    void (*kapatmayiYakala)(void* veri, bool yakala);
    void (*kapatmaDinleyicisi)(void* veri, DareGeriCagri dinleyici, void* dinleyiciVerisi);
    void (*buyut)(void* veri);
    void (*kucult)(void* veri);
    void (*geriYukle)(void* veri);
    bool (*buyukMu)(void* veri);
    void (*goster)(void* veri);
    void (*odakla)(void* veri);
    /* Closes the window for good, past the interception. */
    void (*yokEt)(void* veri);
} DarePencereYoneticisiArayuzu;

typedef struct DareEkran {
    RECT alan;
    RECT calismaAlani; /* without the taskbar */
    double olcek;      /* DPI / 96 */
    bool birincil;
} DareEkran;

typedef struct DareEkranBilgisiArayuzu {
    void* veri;
    /* Fills at most `kapasite` monitors; returns how many there are. */
    int (*ekranlar)(void* veri, DareEkran* ekranlar, int kapasite);
} DareEkranBilgisiArayuzu;

typedef struct DareDosyaSecimi {
    const char* baslik;
    const char* suzgecAdi;      /* "Excel dosyası" */
    const char* suzgecDesenleri; /* "*.xlsx;*.xls"; NULL for every file */
    const char* baslangicKlasoru;
    const char* onerilenAd; /* saving only */
    bool kaydet;
} DareDosyaSecimi;

typedef struct DareDosyaSeciciArayuzu {
    void* veri;
    /* Asks with the common item dialog. Writes the chosen path (UTF-8, with
     * its terminating zero) into `yol` and returns its length; 0 when the
     * user cancelled or the path does not fit. */
    int (*sec)(void* veri, const DareDosyaSecimi* secim, char* yol, int kapasite);
} DareDosyaSeciciArayuzu;

#ifdef __cplusplus
}
#endif
