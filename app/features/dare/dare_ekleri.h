#pragma once
// The pieces of the floor that other screens bring: the bill screen, the
// open-session dialog, the card's action menu and drop action, and the
// request panel. Each screen sets its entry when it is written; an entry
// left empty keeps its control off the floor, and the bill and the
// open-session dialog fall back to the shell's placeholder page until their
// screens exist.

#include "data/gecici_kayitlar.h"
#include "data/kol_modelleri.h"
#include "data/modeller.h"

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
    std::function<QWidget*(DareStore& d, const QString& masaId, std::function<void()> kapat)> hesapSayfasi;
    // The open-session dialog; bitti runs when it has closed.
    std::function<void(QWidget* baglam, DareStore& d, const Station& s, const std::optional<SimTalep>& talep,
                       std::function<void()> bitti)>
        sureAc;
    // The card's action menu at a window position.
    std::function<void(QWidget* baglam, DareStore& d, const Station& s, QPoint pencereKonumu)> kartMenusu;
    // Confirms and performs a move or a merge of a dropped card.
    std::function<void(QWidget* baglam, DareStore& d, const QString& kaynakId, const QString& hedefId)> masaBirak;
    // The request panel at the right edge, 300 wide.
    std::function<ZeminParcasi*(DareStore& d)> sagPanel;
};

Ekler& ekler();

} // namespace dare_screen
