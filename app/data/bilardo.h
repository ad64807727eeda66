#pragma once
// A scored billiard match carried by a billiard table's session: the game
// presets per table kind, the players and every scoring step with undo.
// The record knows nothing of the store, the bill or the clock.

#include "core/json.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

enum class SkorModu { hedefSayi, frame, topPuani, cokOyunculu };

template <>
struct json::EnumAdlari<SkorModu>
{
    static constexpr std::array<std::string_view, 4> adlar{"hedefSayi", "frame", "topPuani", "cokOyunculu"};
};

QString etiket(SkorModu m);
// The unit in which a score of the mode is counted.
QString birim(SkorModu m);

// Who pays for the table.
enum class BilardoUcret { masaBasi, kisiBasi, kaybedenOder };

template <>
struct json::EnumAdlari<BilardoUcret>
{
    static constexpr std::array<std::string_view, 3> adlar{"masaBasi", "kisiBasi", "kaybedenOder"};
};

QString etiket(BilardoUcret u);

// One ball button of a game: its name and the points it scores. The button
// named "Faul" is the game's foul button and its points are the penalty.
struct BilardoTopu
{
    QString ad;
    int puan = 0;

    friend bool operator==(const BilardoTopu&, const BilardoTopu&) = default;
};

// A game preset: name, scoring mode, default target and ball buttons.
struct BilardoOyunu
{
    QString ad;
    SkorModu mod = SkorModu::frame;
    int hedef = 5;
    QList<BilardoTopu> toplar;

    // Snooker-type: points go to the running frame and the score counts
    // frames won.
    bool frameOyunu() const { return mod == SkorModu::topPuani && toplar.size() >= 3; }

    // The ball buttons are not written; reading brings them back from the
    // preset of the same name and mode.
    json::Object toJson() const;
    static BilardoOyunu fromJson(const json::Object& o);

    friend bool operator==(const BilardoOyunu&, const BilardoOyunu&) = default;
};

// The presets of every table kind that has any, in table order.
const std::vector<std::pair<QString, QList<BilardoOyunu>>>& bilardoOyunlari();
// The presets of one table kind; empty for a kind without presets.
QList<BilardoOyunu> bilardoOyunlari(const QString& masaTuru);

struct BilardoOyuncu
{
    QString ad;
    QString musteriId; // empty: no customer bound
    QString wuzId;     // empty: not joined from the member app
    int skor = 0;
    int framePuani = 0;
    int seri = 0;
    int enIyiSeri = 0;
    int istaka = 0;
    int can = 0;

    json::Object toJson() const;
    static BilardoOyuncu fromJson(const json::Object& o);

    friend bool operator==(const BilardoOyuncu&, const BilardoOyuncu&) = default;
};

class BilardoMac
{
public:
    // The players come with every number at 0; lives and the first visit
    // are set here.
    BilardoMac(int hedef, const BilardoOyunu& oyun, const QList<BilardoOyuncu>& oyuncular,
               BilardoUcret ucret = BilardoUcret::masaBasi);

    BilardoOyunu oyun;
    int hedef = 0;
    BilardoUcret ucret = BilardoUcret::masaBasi;
    QList<BilardoOyuncu> oyuncular;
    int sira = 0;
    bool bitti = false;
    std::optional<int> kazanan;
    std::optional<int> kaybeden;
    bool hesapYazildi = false;
    int macNo = 1;

    // The player at the cue; a player with no name and no score for a
    // match that somehow lost all its players.
    const BilardoOyuncu& siradaki() const;
    bool geriAlinabilir() const { return !_geriAlmaYigini.isEmpty(); }
    QString kisaSkor() const;
    QString hedefYazisi() const;

    // Scoring steps. Player arguments are indexes into `oyuncular`; a step
    // given an index outside the list is ignored as a whole, since the
    // tablet and the floor may act on a list that has changed meanwhile.
    void sayi(int puan = 1);
    void iska();
    void faul(int ceza);
    void frameKazandi(int oyuncu);
    void canKaybetti(int oyuncu);
    void elleBitir(std::optional<int> kazananNo = std::nullopt);
    void rovans();
    void geriAl();

    json::Object toJson() const;
    // Nothing for a document without any player: a match cannot be scored
    // without one.
    static std::optional<BilardoMac> fromJson(const json::Object& o);

    static constexpr int geriAlmaSiniri = 100;

private:
    bool _gecerli(int oyuncu) const { return oyuncu >= 0 && oyuncu < oyuncular.size(); }
    int _siraNo() const;
    void _yedekle();
    void _siraGec();
    void _bitir(int kazananNo, std::optional<int> kaybedenNo = std::nullopt);
    void _puanVer(BilardoOyuncu& o, int puan);

    // Snapshots in the written form, newest last; never saved. A QList so
    // that copying a session that carries the match stays cheap.
    QList<json::Object> _geriAlmaYigini;
};
