#pragma once
// The card's action menu: every action the cashier takes on one station,
// built afresh from the store, the settings and the devices bound to the
// station each time it opens; and the routines behind it that do not open
// a session dialog of their own: the drop on another card (move or merge),
// the payment method correction, the maintenance note, the game account
// and the merge target choice.

#include "core/tarih.h"
#include "data/lisanslar.h"
#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <QIcon>
#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class DareStore;
namespace dare_screen {
struct Ekler;
}
class QAbstractButton;
class QLineEdit;
class QMenu;

namespace masa_islemleri {

// The colour an entry takes from the palette; none is the text colour.
enum class OgeRengi { yok, uyari, basari };

// One entry of the menu, or a divider (no key).
struct KartMenuOgesi
{
    QString anahtar;
    QString etiket;
    bool etkin = true;
    OgeRengi renk = OgeRengi::yok;

    bool ayirac() const { return anahtar.isEmpty(); }
    friend bool operator==(const KartMenuOgesi&, const KartMenuOgesi&) = default;
};

// The entries for the station at `now`, dividers included.
QList<KartMenuOgesi> kartMenusuOgeleri(const DareStore& d, const Station& s, const Tarih& now);

// The menu of those entries, each action's data its key.
QMenu* kartMenusuYap(QWidget* parent, const QList<KartMenuOgesi>& ogeler);

// Opens the menu at a window position and carries out the choice; returns
// when the action, with any dialog it opened, has finished.
void kartMenusu(QWidget* baglam, DareStore& d, const Station& s, QPoint pencereKonumu);
// Carries out one entry of the menu as if chosen.
void kartMenusuCalistir(QWidget* baglam, DareStore& d, const Station& s, const QString& anahtar);

// A card dropped on another: a move onto a free station, else a merge.
void masaBirak(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId);
// Asks, then merges the source's bill into the target's.
void hesapBirlestirOnayi(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId);
// Rewrites the method of one payment of the station's latest closed bills.
void odemeTipiDuzelt(QWidget* baglam, DareStore& d, const Station& s);
// The note on a station taken out of use: the text as typed (maybe empty)
// when confirmed, nothing when cancelled.
std::optional<QString> _bakimNotu(QWidget* baglam, const QString& masaAdi);

// Hands the floor's cards their menu and drop action.
void kartEylemleriniVer(dare_screen::Ekler& e);

} // namespace masa_islemleri

// A list of choices as rows: a title, an optional explanation, one button
// per row; closes with the index of the row tapped.
class SecenekListesi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecenekListesi)

public:
    struct Satir
    {
        QString metin;
        QString alt; // a second, muted line
        bool etkin = true;
        bool kalin = false;
        QIcon simge = {};
    };
    SecenekListesi(QWidget* parent, const QString& baslik, const QList<Satir>& satirlar,
                   const QString& aciklama = QString());

    const std::optional<int>& secilen() const { return _secilen; }
    const QList<QAbstractButton*>& dugmeler() const { return _dugmeler; }

private:
    QList<QAbstractButton*> _dugmeler;
    std::optional<int> _secilen;
};

// The stations whose bill the dragged one can join, as chips.
class BirlestirmeSecimi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BirlestirmeSecimi)

public:
    BirlestirmeSecimi(QWidget* parent, const Station& kaynak, const QList<Station>& adaylar);
    const std::optional<Station>& secilen() const { return _secilen; }

private:
    std::optional<Station> _secilen;
};

// The maintenance note dialog.
class BakimNotuPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BakimNotuPenceresi)

public:
    BakimNotuPenceresi(QWidget* parent, const QString& masaAdi);
    QLineEdit* alan() const { return _alan; }

private:
    QLineEdit* _alan;
};
