#include "features/shell/dama_serit.h"

#include <QPainter>

#include <cmath>

DamaSerit::DamaSerit(int yukseklik, QRgb renk, QWidget* parent) : QWidget(parent), _renk(renk)
{
    setFixedHeight(yukseklik);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QList<QPoint> DamaSerit::doluKareler(qreal yukseklik, qreal genislik)
{
    QList<QPoint> l;
    const qreal c = yukseklik / 2;
    if (c <= 0)
        return l;
    const int satir = int(std::ceil(yukseklik / c));
    const int sutun = int(std::ceil(genislik / c));
    for (int i = 0; i < satir; ++i)
        for (int j = 0; j < sutun; ++j)
            if ((i + j) % 2 == 0)
                l << QPoint(j, i);
    return l;
}

void DamaSerit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal c = height() / 2.0;
    for (const QPoint& k : doluKareler(height(), width()))
        p.fillRect(QRectF(k.x() * c, k.y() * c, c, c), QColor::fromRgba(_renk));
}
