#include "features/musteriler/kalem_simgesi.h"

#include <QPainter>
#include <QPixmap>

QIcon kalemSimgesi(const QColor& renk, int boyut)
{
    QPixmap pm(boyut * 2, boyut * 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boyut * 2 / 24.0, boyut * 2 / 24.0);
    QPen kalem(renk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    // The body from the tip at the lower left to the cap at the upper right.
    const QPolygonF govde{QPointF(5, 19), QPointF(6, 15), QPointF(15.5, 5.5), QPointF(18.5, 8.5), QPointF(9, 18)};
    p.drawPolygon(govde);
    p.drawLine(QPointF(13.5, 7.5), QPointF(16.5, 10.5));
    p.end();
    pm.setDevicePixelRatio(2);
    return QIcon(pm);
}
