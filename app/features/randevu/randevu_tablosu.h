#pragma once
// The table of appointments: a header row of the kit over a view that paints
// only the rows in sight, so sixty days of a busy venue draw as fast as one.
// Rows look like the kit's table rows; the "Geldi", "Gelmedi" and "İptal"
// buttons of a waiting appointment are painted and hit-tested by the view.
// Keys: the arrows choose a row, Left/Right a button of it, Enter works it
// (or opens the row's dialog when no button is chosen).

#include "data/randevu_modelleri.h"

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <QWidget>

#include <functional>

class DareStore;

enum class RandevuEylemi { ac, geldi, gelmedi, iptal };

struct RandevuSatiri
{
    Randevu randevu;
    QString saat;
    QString telefon;
    QString yer;
    QString kapora;
};

class RandevuTabloModeli final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuTabloModeli)

public:
    using QAbstractListModel::QAbstractListModel;
    void ayarla(QList<RandevuSatiri> satirlar);
    const QList<RandevuSatiri>& satirlar() const { return _satirlar; }
    int rowCount(const QModelIndex& ust = {}) const override { return ust.isValid() ? 0 : int(_satirlar.size()); }
    QVariant data(const QModelIndex& i, int rol) const override;

private:
    QList<RandevuSatiri> _satirlar;
};

class RandevuTablosu final : public QListView
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuTablosu)

public:
    static constexpr int satirYuksekligi = 48;
    static const QList<int>& agirliklar();

    explicit RandevuTablosu(std::function<void(const Randevu&, RandevuEylemi)> eylem, QWidget* parent = nullptr);
    void ayarla(QList<RandevuSatiri> satirlar);
    const QList<RandevuSatiri>& satirlar() const { return _model->satirlar(); }

    // The cells of a row of this width, as the header and the rows share them.
    static QList<QRect> hucreler(const QRect& satir);
    // The buttons of a waiting appointment's row, in order.
    static QList<std::pair<RandevuEylemi, QRect>> dugmeler(const QRect& satir);
    // What a tap at `p` (viewport coordinates) does.
    void dokun(const QPoint& p);
    int seciliDugme() const { return _dugme; }

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki) override;

private:
    friend class RandevuSatirCizici;
    std::function<void(const Randevu&, RandevuEylemi)> _eylem;
    RandevuTabloModeli* _model;
    int _dugme = -1; // the chosen button of the current row
};
