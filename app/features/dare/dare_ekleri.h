#pragma once
// What the frame hands the floor when it builds it: the bill page, the
// open-session dialog, the bill page with its free close, the request panel
// and what it answers through, and the frame's page stack. The floor keeps
// it, and what stands on the floor (its cards, its request panel) reaches it
// through ekler(baglam). Without an entry, a station's bill and its
// open-session dialog show a plain page with the station's name, the free
// close stops the session without the bill, the floor puts up its own
// request panel with the stand-ins, and pages open as windows of their own.

#include "data/gecici_kayitlar.h"
#include "data/kol_modelleri.h"
#include "data/modeller.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/shell/sayfa_yigini.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class DareStore;

// A piece the floor redraws with its clock.
class ZeminParcasi : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZeminParcasi)

public:
    using QWidget::QWidget;
    virtual void yenile(const Tarih& now) = 0;
};

namespace dare_screen {

struct Ekler
{
    // The bill page of a station's open session, shown over the floor;
    // it calls kapat when the cashier leaves it.
    std::function<QWidget*(DareStore& d, const QString& masaId, std::function<void()> kapat)> hesapSayfasi = {};
    // The open-session dialog; bitti runs when it has closed.
    std::function<void(QWidget* baglam, DareStore& d, const Station& s, const std::optional<SimTalep>& talep,
                       std::function<void()> bitti)>
        sureAc = {};
    // The bill page opened over the floor with its free close asked at once.
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId)> ucretsizKapat = {};
    // The request panel at the right edge, 300 wide; empty: the floor's own.
    std::function<ZeminParcasi*(DareStore& d)> sagPanel = {};
    // What the floor's own request panel answers through beyond the store.
    panel_kaynaklari::Kaynaklar panel = {};
    // The frame's page stack, for the bill and the other pages opened from
    // the floor.
    SayfaYigini sayfalar = {};
    // The card's action menu at a window position; empty: no menu.
    std::function<void(QWidget* baglam, DareStore& d, const Station& s, QPoint pencereKonumu)> kartMenusu = {};
    // Confirms and performs a move or a merge of a dropped card; empty:
    // no card can be picked up.
    std::function<void(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId)> masaBirak =
        {};
};

// Gives w the hand-down for everything under it. The floor does it for
// itself; a request panel standing alone (the tests') gets its own.
void ekleriTak(QWidget* w, Ekler ekler);
// The hand-down of the nearest of baglam and its parents that has one;
// empty when none has.
const Ekler& ekler(const QWidget* baglam);

} // namespace dare_screen
