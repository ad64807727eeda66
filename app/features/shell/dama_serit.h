#pragma once
// A chequered stripe of two rows of squares across the available width,
// the racing flag of the simulator look.

#include <QRgb>
#include <QWidget>

class DamaSerit final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DamaSerit)

public:
    DamaSerit(int yukseklik, QRgb renk, QWidget* parent = nullptr);

    // The filled squares (row, column) of a stripe: side h / 2, rows and
    // columns rounded up, filled where row + column is even.
    static QList<QPoint> doluKareler(qreal yukseklik, qreal genislik);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QRgb _renk;
};
