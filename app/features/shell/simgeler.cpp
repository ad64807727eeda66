#include "features/shell/simgeler.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Every icon is drawn on a 24 × 24 grid.
void ciz(QPainter& p, Simge s, const QColor& renk)
{
    QPen kalem(renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case Simge::kilit:
        p.drawRoundedRect(QRectF(5, 11, 14, 10), 2, 2);
        p.drawArc(QRectF(8, 4, 8, 12), 0, 180 * 16);
        p.drawLine(QPointF(8, 10), QPointF(8, 11));
        p.drawLine(QPointF(16, 10), QPointF(16, 11));
        break;
    case Simge::takvim:
        p.drawRoundedRect(QRectF(4, 6, 16, 14), 2, 2);
        p.drawLine(QPointF(4, 10), QPointF(20, 10));
        p.drawLine(QPointF(8, 3), QPointF(8, 7));
        p.drawLine(QPointF(16, 3), QPointF(16, 7));
        break;
    case Simge::kisiEkle:
        p.drawEllipse(QPointF(10, 8), 4, 4);
        p.drawArc(QRectF(3, 14, 14, 12), 0, 180 * 16);
        p.drawLine(QPointF(19, 7), QPointF(19, 13));
        p.drawLine(QPointF(16, 10), QPointF(22, 10));
        break;
    case Simge::onay:
        p.drawPolyline(QPolygonF({QPointF(5, 12.5), QPointF(10, 17.5), QPointF(19, 7)}));
        break;
    case Simge::eksi:
    case Simge::kucult:
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        break;
    case Simge::arti:
        p.drawLine(QPointF(6, 12), QPointF(18, 12));
        p.drawLine(QPointF(12, 6), QPointF(12, 18));
        break;
    case Simge::kapat:
        p.drawLine(QPointF(6.5, 6.5), QPointF(17.5, 17.5));
        p.drawLine(QPointF(17.5, 6.5), QPointF(6.5, 17.5));
        break;
    case Simge::buyut:
        kalem.setCapStyle(Qt::SquareCap);
        kalem.setJoinStyle(Qt::MiterJoin);
        kalem.setWidthF(1.6);
        p.setPen(kalem);
        p.drawRect(QRectF(6.5, 6.5, 11, 11));
        break;
    case Simge::tarayici:
        p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(4, 4), QPointF(8, 4)}));
        p.drawPolyline(QPolygonF({QPointF(16, 4), QPointF(20, 4), QPointF(20, 8)}));
        p.drawPolyline(QPolygonF({QPointF(20, 16), QPointF(20, 20), QPointF(16, 20)}));
        p.drawPolyline(QPolygonF({QPointF(8, 20), QPointF(4, 20), QPointF(4, 16)}));
        p.drawLine(QPointF(7, 12), QPointF(17, 12));
        break;
    case Simge::goz:
    case Simge::gozKapali: {
        QPainterPath yol;
        yol.moveTo(2, 12);
        yol.quadTo(12, 2, 22, 12);
        yol.quadTo(12, 22, 2, 12);
        p.drawPath(yol);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        if (s == Simge::gozKapali)
            p.drawLine(QPointF(4, 20), QPointF(20, 4));
        break;
    }
    case Simge::geriAl: {
        // A hooked arrow turning back to the left.
        QPainterPath yol;
        yol.moveTo(5, 10);
        yol.lineTo(14, 10);
        yol.cubicTo(22, 10, 22, 20, 14, 20);
        yol.lineTo(9, 20);
        p.drawPath(yol);
        p.drawPolyline(QPolygonF({QPointF(9, 6), QPointF(5, 10), QPointF(9, 14)}));
        break;
    }
    case Simge::cikar:
    case Simge::ekle:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        if (s == Simge::ekle)
            p.drawLine(QPointF(12, 8), QPointF(12, 16));
        break;
    case Simge::cop:
        p.drawLine(QPointF(4, 7), QPointF(20, 7));
        p.drawPolyline(QPolygonF({QPointF(9.5, 7), QPointF(10, 4), QPointF(14, 4), QPointF(14.5, 7)}));
        p.drawPolyline(QPolygonF({QPointF(6, 7), QPointF(7, 20), QPointF(17, 20), QPointF(18, 7)}));
        p.drawLine(QPointF(10, 11), QPointF(10, 16));
        p.drawLine(QPointF(14, 11), QPointF(14, 16));
        break;
    case Simge::agAra:
        // Three linked nodes under a magnifier.
        p.drawEllipse(QPointF(5, 6), 2, 2);
        p.drawEllipse(QPointF(5, 18), 2, 2);
        p.drawLine(QPointF(5, 8), QPointF(5, 16));
        p.drawLine(QPointF(7, 6), QPointF(10, 6));
        p.drawEllipse(QPointF(15, 11), 4.5, 4.5);
        p.drawLine(QPointF(18.2, 14.2), QPointF(21, 17));
        break;
    case Simge::solOk:
        p.drawPolyline(QPolygonF({QPointF(15.5, 5), QPointF(8.5, 12), QPointF(15.5, 19)}));
        break;
    case Simge::sagOk:
        p.drawPolyline(QPolygonF({QPointF(8.5, 5), QPointF(15.5, 12), QPointF(8.5, 19)}));
        break;
    case Simge::kalem:
        p.drawPolygon(QPolygonF({QPointF(5, 19), QPointF(6, 15), QPointF(16, 5), QPointF(19, 8), QPointF(9, 18)}));
        p.drawLine(QPointF(14, 7), QPointF(17, 10));
        break;
    }
}

} // namespace

QIcon simge(Simge s, const QColor& renk, int boyut)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap pm(QSize(boyut, boyut) * oran);
        pm.setDevicePixelRatio(oran);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(boyut / 24.0, boyut / 24.0);
        ciz(p, s, renk);
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}

QIcon geriOku(const QColor& renk)
{
    QPixmap p(36, 36);
    p.setDevicePixelRatio(2);
    p.fill(Qt::transparent);
    QPainter c(&p);
    c.setRenderHint(QPainter::Antialiasing);
    c.setPen(QPen(renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    c.drawLine(QPointF(3, 9), QPointF(15, 9));
    c.drawPolyline(QPolygonF({QPointF(8, 4), QPointF(3, 9), QPointF(8, 14)}));
    return QIcon(p);
}
