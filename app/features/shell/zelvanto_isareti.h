#pragma once
// The brand mark: an open ring with the Z glyph inside, drawn on a 100 × 100
// grid scaled to its size. Below 24 pixels it is drawn bolder and without
// the faint full circle.

#include <QColor>
#include <QWidget>

class QPainter;

class ZelvantoIsareti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZelvantoIsareti)

public:
    ZelvantoIsareti(int boyut, QRgb anaRenk, QRgb ikinciRenk, QWidget* parent = nullptr);

    void renkleriAyarla(QRgb anaRenk, QRgb ikinciRenk);
    static bool kucukMu(qreal boyut) { return boyut < 24; }
    // Draws the mark into the square `alan`.
    static void ciz(QPainter& p, const QRectF& alan, const QColor& anaRenk, const QColor& ikinciRenk);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QRgb _ana;
    QRgb _ikinci;
};
