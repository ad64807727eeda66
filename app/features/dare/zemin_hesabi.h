#pragma once
// What the floor works out on every redraw before it builds anything: the
// view settings in force, the tabs with their counts, the stations of the
// selected tab in the chosen order, the room-name flag, the floor-plan flags
// and the columns of the plain grid. Plain functions, so the rules can be
// checked without widgets.

#include "data/ayar_kayitlari.h"
#include "data/kol_modelleri.h"
#include "data/kullanici.h"
#include "data/modeller.h"
#include "data/moduller.h"
#include "data/parcalar/kroki_islemleri.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DareStore;

// The view settings of this register; their defaults without a settings
// object.
struct ZeminAyarlari
{
    bool ayarVar = false;
    KartBoyutu boyut = KartBoyutu::orta;
    // Sectioned layouts pick the largest size that fits.
    bool otomatik = true;
    KartSirasi sira = KartSirasi::masa;
    bool simge = true;
    bool oyun = true;
    bool tutar = true;
    bool ilerleme = true;
    bool oda = true;
    bool renkli = false;
    bool sagPanel = true;
    Paket paket = Paket::ps;
    // The logged-in user's role; none without settings.
    std::optional<Rol> rol;

    static ZeminAyarlari of(const DareStore& d);
};

struct Sekme
{
    enum class Tur { tumu, oda, tur, jeton };
    QString anahtar;
    QString etiket;
    int sayi = 0;
    Tur tur = Tur::tumu;
};

// A family of stations on a mixed venue's floor, under its own header.
enum class BolumTuru { konsol, bilardo, pc };

struct Bolum
{
    BolumTuru tur = BolumTuru::konsol;
    QString baslik;
    QList<Station> masalar;
};

// Which of the three layouts the floor shows.
enum class ZeminDuzeni { duz, bolumlu, kroki };

struct ZeminPlani
{
    QList<Station> gorunen;
    QList<Sekme> sekmeler;
    // The selected tab after the fall-back to "Tümü".
    QString secili;
    // The stations of the selected tab, sorted.
    QList<Station> masalar;
    QList<JetonMakine> makineler;
    bool odaAdi = false;
    // Floor plan: available, editing allowed, editing on, shown.
    bool krokiVar = false;
    bool duzenlemeIzni = false;
    bool duzenleme = false;
    bool krokiGosterilir = false;
    // What the floor plan places: stations, then token machines.
    QStringList yerlesimIdleri;
    // The non-empty sections of the tab's stations.
    QList<Bolum> bolumler;
    ZeminDuzeni duzen = ZeminDuzeni::duz;
    // The floor plan split by sections (not editing, a mixed venue, two or
    // more sections); otherwise one plan.
    bool bolumluKroki = false;
};

// The sectioned floor plan at the size that was chosen: each section's
// cells moved to start at column 0 and row 0, and its row count.
struct KrokiBolumu
{
    Bolum bolum;
    KrokiIslemleri::Yerlesim yerler;
    int satir = 1;
};

struct BolumluKroki
{
    KartBoyutu boyut = KartBoyutu::orta;
    QList<KrokiBolumu> bolumler;
};

namespace zemin {

inline const QString tumu = QStringLiteral("Tümü");
inline const QString jetonAnahtari = QStringLiteral("jeton");

// The token machines the floor shows: active, not deleted, module on.
QList<JetonMakine> gosterilenMakineler(const DareStore& d);

ZeminPlani planla(const DareStore& d, const ZeminAyarlari& ayar, const QString& seciliSekme, bool duzenleme,
                  const Tarih& now);

// Orders stations by the card order; ties keep the store's order.
void sirala(const DareStore& d, QList<Station>& masalar, KartSirasi sira, const Tarih& now);

// Columns of the plain grid for an available width; never below one (a
// width of 0 comes before the first layout).
int sutunSayisi(int genislik, KartBoyutu boyut);

// Height kept for each section header when sizes are compared.
inline constexpr int bolumBasligiPayi = 40;

// The non-empty families of a station list, each in the list's order.
QList<Bolum> bolumler(const QList<Station>& masalar);

// Columns of the floor plan for a width: as many whole cells as fit, 1 to 50.
int krokiSutunu(int genislik, KartBoyutu boyut);

// The sectioned floor plan in an area of genislik × yukseklik: sizes tried
// from the largest down while automatic sizing is on, else the set size.
BolumluKroki bolumluKroki(const DareStore& d, const ZeminPlani& p, const ZeminAyarlari& ayar, int genislik,
                          int yukseklik);

// The single floor plan: every layout id's cell while editing, else those of
// the tab's stations and token machines.
KrokiIslemleri::Yerlesim tekKroki(const DareStore& d, const ZeminPlani& p, KartBoyutu boyut, int genislik);

} // namespace zemin

namespace dare_screen {

// The card size of the sectioned grid for up to three section counts (0 for
// a missing one) in an area: the largest size whose rows and headers fit the
// height, else the small one (the area then scrolls).
KartBoyutu multiKartBoyutu(int a, int b, int c, int genislik, int yukseklik);

} // namespace dare_screen
