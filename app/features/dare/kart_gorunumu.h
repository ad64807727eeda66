#pragma once
// Everything a station card shows, worked out at the floor's clock: the
// state look, the text colours of the station's class, the header, the body
// and the bottom row with the live amount. The card only paints it, so the
// rules are checked here without pixels.

#include "core/sirali_harita.h"
#include "data/ayar_kayitlari.h"
#include "data/modeller.h"
#include "features/dare/zemin_hesabi.h"

#include <QRgb>
#include <QString>

#include <optional>

class DareStore;
struct DareRenk;

enum class KartSinifi { simulator, pc, bilardo, konsol };

KartSinifi kartSinifi(const Station& s);

// What one redraw of the floor reads once for all of its cards.
struct KartOrtami
{
    ZeminAyarlari ayar;
    SiraliHarita<QString, QString> bakim;
    bool randevu = true;
    bool oyunTakibi = true;
    qint64 ucretsizIptalDakika = 0;

    static KartOrtami of(const DareStore& d);
};

// What the body of a free station says, the first that applies.
enum class BosSatir { yok, bakim, kacak, rezerve, tikla };

struct KartGorunumu
{
    KartSinifi sinif = KartSinifi::konsol;
    KartBoyutu boyut = KartBoyutu::orta;
    StationState durum = StationState::bos;
    bool oturumVar = false;

    // The state look.
    QString rozet;
    QRgb rozetRengi = 0;
    QRgb vurgu = 0;
    QRgb arka = 0;
    // Text colours of the station's class.
    QRgb birincil = 0;
    QRgb ikincil = 0;
    QRgb baglanti = 0;

    // Header.
    bool simge = false;
    QRgb simgeRengi = 0;
    QString ad;
    std::optional<QString> cihaz;
    bool cihazFarkli = false;
    QRgb cihazKenar = 0;
    bool zil = false;
    bool sepet = false;
    std::optional<QString> emanet; // tooltip text "Emanet: …"
    QRgb emanetRengi = 0;
    bool hediye = false;
    QRgb hediyeRengi = 0;
    std::optional<QString> oda;

    // Body of a free station.
    BosSatir bosTuru = BosSatir::yok;
    QString bosYazi;
    QRgb bosRenk = 0;

    // Body of a station with a session.
    std::optional<QString> kisiSatiri; // billiard persons line ("" for an empty line)
    bool oyunSatiri = false;
    int kolSayisi = 0;
    QString oyunAdi;
    // The links of the game row to the table move and the session change.
    bool aktarBaglantisi = false;
    bool degistirBaglantisi = false;
    QString durumSatiri;
    QRgb durumRengi = 0;
    bool durumKalin = false;
    QString rakam;
    QRgb rakamRengi = 0;
    std::optional<double> cubuk; // 0 … 1, with the bar option
    std::optional<qint64> tutar; // with the amount option

    // Frame.
    bool parlak = false; // billiard glow
    bool kucuk() const { return boyut == KartBoyutu::kucuk; }
    bool buyuk() const { return boyut == KartBoyutu::buyuk; }

    friend bool operator==(const KartGorunumu&, const KartGorunumu&) = default;
};

KartGorunumu kartGorunumu(const DareStore& d, const KartOrtami& o, const DareRenk& r, const Station& s,
                          const Tarih& now, bool odaAdi, std::optional<KartBoyutu> boyut = std::nullopt);

// The live amount of a session at t: play charge, what a gift exceeds it by,
// the lines other than play and the equipment by the hour.
qint64 kartTutari(const DareStore& d, const Session& s, const Tarih& t);

// Type sizes by card size.
struct KartYazilari
{
    int ad, simge, rakam, tutar;
    static KartYazilari of(KartBoyutu b);
};
