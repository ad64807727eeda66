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
};

namespace zemin {

inline const QString tumu = QStringLiteral("Tümü");
inline const QString jetonAnahtari = QStringLiteral("jeton");

// The token machines the floor shows: active, not deleted, module on.
QList<JetonMakine> gosterilenMakineler(const DareStore& d);

// jetonKartlari: token machines have cards to show; without them the
// "Jetonlu" tab stays away.
ZeminPlani planla(const DareStore& d, const ZeminAyarlari& ayar, const QString& seciliSekme, bool duzenleme,
                  const Tarih& now, bool jetonKartlari = true);

// Orders stations by the card order; ties keep the store's order.
void sirala(const DareStore& d, QList<Station>& masalar, KartSirasi sira, const Tarih& now);

// Columns of the plain grid for an available width; never below one (a
// width of 0 comes before the first layout).
int sutunSayisi(int genislik, KartBoyutu boyut);

} // namespace zemin
