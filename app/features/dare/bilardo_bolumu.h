#pragma once
// The billiard part of the open-session dialog: a game preset of the
// table's kind or time only, the match target, the players (each perhaps a
// customer) and who pays. At the opening its choices become the match, the
// per-person price and perhaps the session's customer.

#include "data/bilardo.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class DareStore;
class QWidget;
struct Musteri;

struct BilardoSatiri
{
    QString ad;
    std::optional<QString> musteriId;
};

struct BilardoDurumu
{
    static constexpr int enFazlaOyuncu = 12;

    std::optional<BilardoOyunu> oyun; // none: "Skorsuz", time only
    int hedef = 5;
    BilardoUcret ucret = BilardoUcret::masaBasi;
    QList<BilardoSatiri> oyuncular{BilardoSatiri{}, BilardoSatiri{}};
    // Raised whenever the name fields must be drawn again from the rows.
    int anahtarNo = 0;

    // The kind's first preset, the rows of the person count asked for, the
    // customer as the first player.
    void baslat(const QString& masaTuru, std::optional<qint64> kisi, const std::optional<Musteri>& musteri);
    // The wished game, when the kind offers a preset of that name.
    void oyunTercihi(const QString& masaTuru, const QString& ad);

    void oyunSec(const std::optional<BilardoOyunu>& secilen);
    // A multi-player game keeps three rows.
    bool cikarilabilir() const;
    void cikar(int i);
    bool eklenebilir() const { return oyuncular.size() < enFazlaOyuncu; }
    void ekle() { oyuncular.append(BilardoSatiri{}); }

    // The match opened with the session; none without a preset.
    std::optional<BilardoMac> mac() const;
    // The first row's customer, which the session takes unless the loser pays.
    std::optional<QString> oturumMusterisi() const;
};

namespace bilardo_bolumu {

// "Hedef sayı", "Kaç frame alan kazanır", "Hedef puan", "Her oyuncuya kaç can".
QString hedefBasligi(const BilardoOyunu& o);
// The unit of the target: frames for snooker-type presets.
QString hedefBirimi(const BilardoOyunu& o);

// The section for a table of the kind; every action changes `b` and runs
// `degisti`, which draws the dialog again.
QWidget* _bilardoBolumu(QWidget* dialog, DareStore& d, const QString& masaTuru, BilardoDurumu& b,
                        const std::function<void()>& degisti);

// Links row i to a customer picked from the store's list.
void _musteriSec(QWidget* dialog, DareStore& d, BilardoDurumu& b, int i, const std::function<void()>& degisti);

} // namespace bilardo_bolumu
