#pragma once
// The long tables of the stock screens: the catalogue, the counts, the staff
// consumption. One model/view table whose rows are asked for only when they
// are painted, so 2,000 products cost what a screenful costs. It looks like
// the kit's table rows: a header on the bar colour, one line per row.

#include "features/stok/stok_simgeleri.h"

#include <QList>
#include <QRgb>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>

// One cell as the table paints it.
struct Hucre
{
    QString metin;
    std::optional<QRgb> renk; // the text colour; the palette's text colour when none
    int kalinlik = 400;
    int piksel = 13;
    std::optional<QRgb> etiket; // a tag: the text on a pill of this colour
    Qt::Alignment hiza = Qt::AlignLeft | Qt::AlignVCenter;
    std::optional<QRgb> arka; // the cell's background (a total row on the bar colour)
    // Icon buttons at the cell's right end, each with its tooltip; then the
    // chevron when `ok` is set.
    QList<StokSimgesi> simgeler;
    QStringList ipuclari;
    bool ok = false;
};

class HucreModeli;

class HucreTablosu final : public QTableView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HucreTablosu)

public:
    using Kaynak = std::function<Hucre(int satir, int sutun)>;
    using Anahtar = std::function<QString(int satir)>;

    // Columns share the width by their weights.
    HucreTablosu(const QStringList& basliklar, const QList<int>& agirliklar, QWidget* parent = nullptr);

    // New rows. The current row follows its key when one is given, the key
    // it had when it became current: the caller may have refilled the list
    // the key function reads before it calls this.
    void doldur(int satirSayisi, Kaynak kaynak, Anahtar anahtar = {});
    int satirSayisi() const;
    Hucre hucre(int satir, int sutun) const;
    QStringList basliklar() const;
    // Headings follow their column's alignment (figures to the right).
    void basliklariHizala(const QList<Qt::Alignment>& hizalar);

    // A click on a row or Enter on the current one.
    std::function<void(int satir)> satiraDokununca;
    // A click on one of a cell's icons.
    std::function<void(int satir, int simge)> simgeyeDokununca;

    // Inside a scrolling page the table shows every row and does not scroll.
    void tumunuGoster(bool tumu);

    // Where a cell's icon is drawn, in the viewport.
    QRect simgeAlani(int satir, int sutun, int simge) const;
    static constexpr int satirYuksekligi = 40;

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    bool viewportEvent(QEvent* olay) override;
    void currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki) override;
    // The row's icon buttons as a menu: the keyboard's way to them (the menu
    // key or Shift+F10 on the current row) and a right click's.
    void contextMenuEvent(QContextMenuEvent* olay) override;

private:
    void genislikleriAyarla();
    void yuksekligiAyarla();
    int simgeBul(const QModelIndex& i, const QPoint& yer) const;

    HucreModeli* _model;
    QList<int> _agirliklar;
    bool _tumu = false;
    QPersistentModelIndex _basilan;
    // The current row's key, read from the list it stood in.
    std::optional<QString> _anahtar;
};
