#include "features/stok/stok_simgeleri.h"

#include <QPainter>
#include <QPixmap>

namespace {

// Every icon is drawn on a 24 × 24 grid, like the shell's.
void cizStok(QPainter& p, StokSimgesi s, const QColor& renk)
{
    QPen kalem(renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case StokSimgesi::kutuEkle:
        p.drawRoundedRect(QRectF(4, 4, 16, 16), 2.5, 2.5);
        p.drawLine(QPointF(12, 8.5), QPointF(12, 15.5));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        break;
    case StokSimgesi::fire:
        // A cracked cup.
        p.drawPolyline(QPolygonF({QPointF(5, 6), QPointF(7, 20), QPointF(17, 20), QPointF(19, 6)}));
        p.drawLine(QPointF(4, 6), QPointF(20, 6));
        p.drawPolyline(QPolygonF({QPointF(12, 6), QPointF(10, 11), QPointF(13.5, 13), QPointF(11.5, 18)}));
        break;
    case StokSimgesi::liste:
        p.drawPolyline(QPolygonF({QPointF(3.5, 6.5), QPointF(5.5, 8.5), QPointF(8.5, 4.5)}));
        p.drawPolyline(QPolygonF({QPointF(3.5, 14.5), QPointF(5.5, 16.5), QPointF(8.5, 12.5)}));
        p.drawLine(QPointF(11.5, 7), QPointF(20.5, 7));
        p.drawLine(QPointF(11.5, 15), QPointF(20.5, 15));
        p.drawLine(QPointF(11.5, 20), QPointF(20.5, 20));
        break;
    case StokSimgesi::ok:
        p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(15, 12), QPointF(9, 18)}));
        break;
    }
}

} // namespace

void stokSimgesiCiz(QPainter& p, StokSimgesi s, const QColor& renk, const QRectF& alan)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(alan.topLeft());
    p.scale(alan.width() / 24.0, alan.height() / 24.0);
    cizStok(p, s, renk);
    p.restore();
}

QIcon stokSimgesi(StokSimgesi s, const QColor& renk, int boyut)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap pm(QSize(boyut, boyut) * oran);
        pm.setDevicePixelRatio(oran);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        stokSimgesiCiz(p, s, renk, QRectF(0, 0, boyut, boyut));
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}
