#include "features/dare/sag_panel_simgeleri.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void kisi(QPainter& p)
{
    p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
    p.drawArc(QRectF(2.5, 13, 13, 12), 0, 180 * 16);
}

void takvim(QPainter& p)
{
    p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
    p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
    p.drawLine(QPointF(8, 3), QPointF(8, 6.5));
    p.drawLine(QPointF(16, 3), QPointF(16, 6.5));
}

void zincir(QPainter& p, bool kopuk)
{
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    if (kopuk) {
        p.drawRoundedRect(QRectF(-10, -3.5, 8, 7), 3.5, 3.5);
        p.drawRoundedRect(QRectF(2, -3.5, 8, 7), 3.5, 3.5);
        p.restore();
        p.drawLine(QPointF(4, 4), QPointF(7, 7));
        p.drawLine(QPointF(17, 17), QPointF(20, 20));
        return;
    }
    p.drawRoundedRect(QRectF(-10, -3.5, 11, 7), 3.5, 3.5);
    p.drawRoundedRect(QRectF(-1, -3.5, 11, 7), 3.5, 3.5);
    p.restore();
}

} // namespace

void panelSimgesiCiz(QPainter& p, PanelSimgesi s, const QRectF& alan, const QColor& renk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(alan.topLeft());
    p.scale(alan.width() / 24.0, alan.height() / 24.0);
    const QPen kalem(renk, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(kalem);
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case PanelSimgesi::uyari:
        p.drawPolygon(QPolygonF({QPointF(12, 3), QPointF(22, 20.5), QPointF(2, 20.5)}));
        p.drawLine(QPointF(12, 9.5), QPointF(12, 14));
        p.drawPoint(QPointF(12, 17.3));
        break;
    case PanelSimgesi::kopukBaglanti: zincir(p, true); break;
    case PanelSimgesi::baglanti: zincir(p, false); break;
    case PanelSimgesi::takvimCarpi:
        takvim(p);
        p.drawLine(QPointF(9.5, 12.5), QPointF(14.5, 17.5));
        p.drawLine(QPointF(14.5, 12.5), QPointF(9.5, 17.5));
        break;
    case PanelSimgesi::takvimOnay:
        takvim(p);
        p.drawPolyline(QPolygonF({QPointF(8.5, 15), QPointF(11, 17.5), QPointF(15.5, 12.5)}));
        break;
    case PanelSimgesi::anahtar:
        p.drawArc(QRectF(12.5, 3, 9, 9), 100 * 16, 260 * 16);
        p.drawLine(QPointF(13.8, 10.2), QPointF(4, 20));
        p.drawLine(QPointF(4, 20), QPointF(5.5, 21.5));
        break;
    case PanelSimgesi::termometre:
        p.drawArc(QRectF(9.5, 2.5, 5, 5), 0, 180 * 16);
        p.drawLine(QPointF(9.5, 5), QPointF(9.5, 14));
        p.drawLine(QPointF(14.5, 5), QPointF(14.5, 14));
        p.drawArc(QRectF(7, 12.5, 10, 10), 120 * 16, -420 * 16);
        p.setBrush(renk);
        p.drawEllipse(QPointF(12, 17.5), 2, 2);
        break;
    case PanelSimgesi::yasak:
        p.drawEllipse(QPointF(12, 12), 9, 9);
        p.drawLine(QPointF(5.6, 5.6), QPointF(18.4, 18.4));
        break;
    case PanelSimgesi::sohbet: {
        QPainterPath y;
        y.addRoundedRect(QRectF(3, 4, 18, 13), 4, 4);
        p.drawPath(y);
        p.drawPolyline(QPolygonF({QPointF(8, 17), QPointF(7, 21), QPointF(12, 17)}));
        break;
    }
    case PanelSimgesi::saatArti:
        p.drawArc(QRectF(2.5, 3.5, 16, 16), 30 * 16, 300 * 16);
        p.drawPolyline(QPolygonF({QPointF(10.5, 7.5), QPointF(10.5, 11.5), QPointF(13, 13.5)}));
        p.drawLine(QPointF(19, 13.5), QPointF(19, 21));
        p.drawLine(QPointF(15.25, 17.25), QPointF(22.75, 17.25));
        break;
    case PanelSimgesi::duraklat:
        p.drawLine(QPointF(9, 5), QPointF(9, 19));
        p.drawLine(QPointF(15, 5), QPointF(15, 19));
        break;
    case PanelSimgesi::oynat:
        p.drawPolygon(QPolygonF({QPointF(7, 4.5), QPointF(19, 12), QPointF(7, 19.5)}));
        break;
    case PanelSimgesi::zil:
        p.drawArc(QRectF(5, 3.5, 14, 14), 0, 180 * 16);
        p.drawLine(QPointF(5, 10.5), QPointF(5, 16));
        p.drawLine(QPointF(19, 10.5), QPointF(19, 16));
        p.drawLine(QPointF(3, 17), QPointF(21, 17));
        p.drawArc(QRectF(9.5, 17.5, 5, 4), 180 * 16, 180 * 16);
        p.drawArc(QRectF(0.5, 2, 6, 8), 100 * 16, 70 * 16);
        p.drawArc(QRectF(17.5, 2, 6, 8), 10 * 16, 70 * 16);
        break;
    case PanelSimgesi::sepet:
        p.drawPolygon(QPolygonF({QPointF(3, 9), QPointF(21, 9), QPointF(18, 20), QPointF(6, 20)}));
        p.drawLine(QPointF(8, 9), QPointF(11, 3));
        p.drawLine(QPointF(16, 9), QPointF(13, 3));
        break;
    case PanelSimgesi::ev:
        p.drawPolyline(QPolygonF({QPointF(3, 11.5), QPointF(12, 3.5), QPointF(21, 11.5)}));
        p.drawPolyline(QPolygonF({QPointF(5.5, 9.5), QPointF(5.5, 20.5), QPointF(18.5, 20.5), QPointF(18.5, 9.5)}));
        p.drawRect(QRectF(10, 14, 4, 6.5));
        break;
    case PanelSimgesi::kupa:
        p.drawPolyline(QPolygonF({QPointF(7, 4), QPointF(17, 4), QPointF(17, 10)}));
        p.drawArc(QRectF(7, 3, 10, 12), 180 * 16, 180 * 16);
        p.drawLine(QPointF(7, 4), QPointF(7, 9));
        p.drawArc(QRectF(3, 5, 5, 5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(16, 5, 5, 5), 90 * 16, -180 * 16);
        p.drawLine(QPointF(12, 15), QPointF(12, 19));
        p.drawLine(QPointF(8, 20.5), QPointF(16, 20.5));
        break;
    case PanelSimgesi::koltuk:
        p.drawRoundedRect(QRectF(6, 3.5, 12, 9), 2, 2);
        p.drawRoundedRect(QRectF(4, 12.5, 16, 4), 1.5, 1.5);
        p.drawLine(QPointF(6, 16.5), QPointF(6, 21));
        p.drawLine(QPointF(18, 16.5), QPointF(18, 21));
        break;
    case PanelSimgesi::oklar:
        p.drawLine(QPointF(4, 8), QPointF(19, 8));
        p.drawPolyline(QPolygonF({QPointF(15, 4.5), QPointF(19, 8), QPointF(15, 11.5)}));
        p.drawLine(QPointF(5, 16), QPointF(20, 16));
        p.drawPolyline(QPolygonF({QPointF(9, 12.5), QPointF(5, 16), QPointF(9, 19.5)}));
        break;
    case PanelSimgesi::fis:
        p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(19, 3), QPointF(19, 21), QPointF(16.5, 19.5), QPointF(14, 21),
                                 QPointF(12, 19.5), QPointF(10, 21), QPointF(7.5, 19.5), QPointF(5, 21)}));
        p.drawLine(QPointF(8.5, 8), QPointF(15.5, 8));
        p.drawLine(QPointF(8.5, 12), QPointF(15.5, 12));
        break;
    case PanelSimgesi::zamanlayici:
        p.drawEllipse(QPointF(12, 13.5), 8, 8);
        p.drawLine(QPointF(12, 13.5), QPointF(12, 9));
        p.drawLine(QPointF(9.5, 2.5), QPointF(14.5, 2.5));
        break;
    case PanelSimgesi::el: {
        QPainterPath y;
        y.moveTo(7, 13);
        y.lineTo(7, 5.5);
        y.arcTo(QRectF(7, 4, 3, 3), 180, -180);
        y.lineTo(10, 11);
        y.moveTo(10, 4.5);
        y.arcTo(QRectF(10, 3, 3, 3), 180, -180);
        y.lineTo(13, 11);
        y.moveTo(13, 5.5);
        y.arcTo(QRectF(13, 4, 3, 3), 180, -180);
        y.lineTo(16, 11.5);
        y.moveTo(16, 7.5);
        y.arcTo(QRectF(16, 6, 3, 3), 180, -180);
        y.lineTo(19, 14);
        y.cubicTo(19, 19, 16, 21.5, 12.5, 21.5);
        y.cubicTo(9, 21.5, 7.5, 19.5, 5, 15.5);
        y.lineTo(4, 13.5);
        y.cubicTo(3.5, 12, 5.5, 11.5, 7, 13);
        p.drawPath(y);
        break;
    }
    case PanelSimgesi::fincan:
        p.drawPolyline(QPolygonF({QPointF(4, 9), QPointF(5, 18), QPointF(7, 20), QPointF(14, 20), QPointF(16, 18),
                                  QPointF(17, 9), QPointF(4, 9)}));
        p.drawArc(QRectF(14.5, 10.5, 6, 6), 90 * 16, -180 * 16);
        p.drawLine(QPointF(8, 3.5), QPointF(8, 6));
        p.drawLine(QPointF(12, 3.5), QPointF(12, 6));
        break;
    case PanelSimgesi::para:
        p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 1.5, 1.5);
        p.drawEllipse(QPointF(12, 12), 2.8, 2.8);
        p.drawPoint(QPointF(6, 12));
        p.drawPoint(QPointF(18, 12));
        break;
    case PanelSimgesi::kisiEksi:
        kisi(p);
        p.drawLine(QPointF(16, 12), QPointF(22, 12));
        break;
    case PanelSimgesi::kisiArti:
        kisi(p);
        p.drawLine(QPointF(16, 12), QPointF(22, 12));
        p.drawLine(QPointF(19, 9), QPointF(19, 15));
        break;
    case PanelSimgesi::giris:
        p.drawPolyline(QPolygonF({QPointF(13, 3.5), QPointF(19.5, 3.5), QPointF(19.5, 20.5), QPointF(13, 20.5)}));
        p.drawLine(QPointF(3.5, 12), QPointF(14, 12));
        p.drawPolyline(QPolygonF({QPointF(10, 8), QPointF(14, 12), QPointF(10, 16)}));
        break;
    }
    p.restore();
}
