#include "features/shell/cerceve_simgeleri.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace {

using P = QPointF;
using R = QRectF;

void kisiCiz(QPainter& p, qreal x, qreal y, qreal olcek)
{
    p.drawEllipse(P(x, y), 3.5 * olcek, 3.5 * olcek);
    p.drawArc(R(x - 6 * olcek, y + 5 * olcek, 12 * olcek, 10 * olcek), 0, 180 * 16);
}

void disliCiz(QPainter& p, P m, qreal r)
{
    p.drawEllipse(m, r * 0.38, r * 0.38);
    QPainterPath yol;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal ic = (i % 2 == 0) ? r : r * 0.72;
        const qreal a2 = (i + 1) * M_PI / 8;
        const P n1(m.x() + ic * std::cos(a), m.y() + ic * std::sin(a));
        const P n2(m.x() + ic * std::cos(a2), m.y() + ic * std::sin(a2));
        if (i == 0)
            yol.moveTo(n1);
        else
            yol.lineTo(n1);
        yol.lineTo(n2);
    }
    yol.closeSubpath();
    p.drawPath(yol);
}

// The menu rows of the venue: the floor, its services and its guests.
bool salonSatiriCiz(QPainter& p, CerceveSimgesi s, const QColor& renk)
{
    switch (s) {
    case CerceveSimgesi::izgara:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawRoundedRect(R(4 + i * 9, 4 + j * 9, 7, 7), 2, 2);
        break;
    case CerceveSimgesi::yaris:
        p.drawLine(P(5, 3), P(5, 21));
        p.drawRect(R(5, 4, 14, 9));
        p.setBrush(renk);
        for (int i = 0; i < 4; ++i)
            p.drawRect(R(5 + i * 3.5, 4 + (i % 2) * 4.5, 3.5, 4.5));
        break;
    case CerceveSimgesi::jeton:
        p.drawEllipse(P(10, 12), 6.5, 6.5);
        p.drawArc(R(9, 5.5, 13, 13), -70 * 16, 140 * 16);
        p.drawLine(P(10, 9), P(10, 15));
        break;
    case CerceveSimgesi::takvim:
        p.drawRoundedRect(R(4, 5, 16, 15), 2, 2);
        p.drawLine(P(4, 10), P(20, 10));
        p.drawLine(P(8, 3), P(8, 7));
        p.drawLine(P(16, 3), P(16, 7));
        p.drawPoint(P(8, 14));
        p.drawPoint(P(12, 14));
        p.drawPoint(P(16, 14));
        break;
    case CerceveSimgesi::grup:
        kisiCiz(p, 12, 7, 1);
        kisiCiz(p, 5, 10, 0.7);
        kisiCiz(p, 19, 10, 0.7);
        break;
    case CerceveSimgesi::kupa:
        p.drawPath([] {
            QPainterPath y;
            y.moveTo(7, 4);
            y.lineTo(17, 4);
            y.lineTo(17, 10);
            y.cubicTo(17, 14, 7, 14, 7, 10);
            y.closeSubpath();
            return y;
        }());
        p.drawArc(R(3, 5, 5, 6), 90 * 16, 180 * 16);
        p.drawArc(R(16, 5, 5, 6), -90 * 16, 180 * 16);
        p.drawLine(P(12, 13.5), P(12, 18));
        p.drawLine(P(8, 20), P(16, 20));
        break;
    case CerceveSimgesi::konsol:
        p.drawRoundedRect(R(3, 6, 18, 12), 3, 3);
        p.drawRect(R(8, 8.5, 8, 7));
        p.drawPoint(P(5.5, 12));
        p.drawPoint(P(18.5, 12));
        break;
    case CerceveSimgesi::hizmet:
        p.drawLine(P(5, 19), P(15, 9));
        p.drawEllipse(P(17, 7), 3.2, 3.2);
        p.drawLine(P(5, 5), P(10, 10));
        p.drawLine(P(14, 14), P(19, 19));
        break;
    case CerceveSimgesi::kisi:
        p.drawEllipse(P(12, 8), 4, 4);
        p.drawArc(R(5, 14, 14, 12), 0, 180 * 16);
        break;
    case CerceveSimgesi::defter:
        p.drawLine(P(12, 6), P(12, 20));
        p.drawPath([] {
            QPainterPath y;
            y.moveTo(12, 6);
            y.cubicTo(9, 4, 5, 4, 3, 5);
            y.lineTo(3, 19);
            y.cubicTo(5, 18, 9, 18, 12, 20);
            y.cubicTo(15, 18, 19, 18, 21, 19);
            y.lineTo(21, 5);
            y.cubicTo(19, 4, 15, 4, 12, 6);
            return y;
        }());
        break;
    case CerceveSimgesi::kutu:
        p.drawRect(R(4, 4, 16, 5));
        p.drawRect(R(5, 9, 14, 11));
        p.drawLine(P(10, 12.5), P(14, 12.5));
        break;
    case CerceveSimgesi::kamyon:
        p.drawRect(R(2, 7, 12, 9));
        p.drawPolyline(QPolygonF({P(14, 10), P(18, 10), P(21, 13), P(21, 16), P(14, 16)}));
        p.drawEllipse(P(7, 17.5), 2, 2);
        p.drawEllipse(P(17, 17.5), 2, 2);
        break;
    case CerceveSimgesi::qr:
        p.drawRect(R(4, 4, 6, 6));
        p.drawRect(R(14, 4, 6, 6));
        p.drawRect(R(4, 14, 6, 6));
        p.setBrush(renk);
        p.drawRect(R(14, 14, 2, 2));
        p.drawRect(R(18, 18, 2, 2));
        p.drawRect(R(18, 14, 2, 2));
        p.drawRect(R(14, 18, 2, 2));
        break;
    case CerceveSimgesi::kart:
        p.drawRoundedRect(R(3, 6, 18, 13), 2, 2);
        p.drawRect(R(10, 4, 4, 4));
        p.drawEllipse(P(8.5, 12), 2, 2);
        p.drawLine(P(13, 11), P(18, 11));
        p.drawLine(P(13, 14.5), P(17, 14.5));
        break;
    case CerceveSimgesi::oyunKolu:
        p.drawPath([] {
            QPainterPath y;
            y.moveTo(7, 7);
            y.lineTo(17, 7);
            y.cubicTo(21, 7, 23, 18, 20, 18);
            y.cubicTo(18, 18, 17, 15, 15, 15);
            y.lineTo(9, 15);
            y.cubicTo(7, 15, 6, 18, 4, 18);
            y.cubicTo(1, 18, 3, 7, 7, 7);
            return y;
        }());
        p.drawLine(P(6, 11), P(10, 11));
        p.drawLine(P(8, 9), P(8, 13));
        p.drawPoint(P(16, 10));
        p.drawPoint(P(17.5, 12));
        break;
    default:
        return false;
    }
    return true;
}

// The menu rows of the till, the reports and the settings.
bool yonetimSatiriCiz(QPainter& p, CerceveSimgesi s)
{
    switch (s) {
    case CerceveSimgesi::masa:
        p.drawLine(P(3, 9), P(21, 9));
        p.drawLine(P(5, 6), P(19, 6));
        p.drawLine(P(6, 9), P(6, 19));
        p.drawLine(P(18, 9), P(18, 19));
        p.drawLine(P(12, 9), P(12, 14));
        break;
    case CerceveSimgesi::oynat:
        p.drawPolygon(QPolygonF({P(8, 5), P(19, 12), P(8, 19)}));
        break;
    case CerceveSimgesi::anahtar:
        p.drawEllipse(P(7, 12), 4, 4);
        p.drawLine(P(11, 12), P(21, 12));
        p.drawLine(P(18, 12), P(18, 16));
        p.drawLine(P(15, 12), P(15, 15));
        break;
    case CerceveSimgesi::guc:
        p.drawArc(R(5, 5, 14, 14), 120 * 16, 300 * 16);
        p.drawLine(P(12, 3), P(12, 11));
        p.drawPoint(P(7, 22));
        p.drawPoint(P(12, 22));
        p.drawPoint(P(17, 22));
        break;
    case CerceveSimgesi::fiyatEtiketi:
        p.drawPolygon(QPolygonF({P(3, 12), P(11, 4), P(20, 4), P(20, 13), P(12, 21)}));
        p.drawEllipse(P(16, 8), 1.5, 1.5);
        break;
    case CerceveSimgesi::notKagidi:
        p.drawPolygon(QPolygonF({P(4, 4), P(20, 4), P(20, 14), P(14, 20), P(4, 20)}));
        p.drawPolyline(QPolygonF({P(20, 14), P(14, 14), P(14, 20)}));
        p.drawLine(P(8, 9), P(16, 9));
        break;
    case CerceveSimgesi::grafik:
        p.drawLine(P(4, 20), P(20, 20));
        p.drawRect(R(6, 12, 3, 8));
        p.drawRect(R(11, 6, 3, 14));
        p.drawRect(R(16, 9, 3, 11));
        break;
    case CerceveSimgesi::gelir:
        p.drawPolyline(QPolygonF({P(3, 18), P(9, 12), P(13, 15), P(21, 7)}));
        p.drawPolyline(QPolygonF({P(15, 7), P(21, 7), P(21, 13)}));
        break;
    case CerceveSimgesi::odeme:
        p.drawRect(R(2, 7, 17, 11));
        p.drawEllipse(P(10.5, 12.5), 2.5, 2.5);
        p.drawPolyline(QPolygonF({P(5, 4), P(22, 4), P(22, 15)}));
        break;
    case CerceveSimgesi::gunSonu:
        p.drawPath([] {
            QPainterPath y;
            y.moveTo(15, 4);
            y.cubicTo(8, 4, 5, 12, 8, 16);
            y.cubicTo(11, 20, 18, 20, 20, 15);
            y.cubicTo(14, 16, 11, 10, 15, 4);
            return y;
        }());
        p.drawLine(P(3, 21), P(21, 21));
        break;
    case CerceveSimgesi::fis:
        p.drawPolygon(QPolygonF({P(6, 3), P(18, 3), P(18, 21), P(16, 19.5), P(14, 21), P(12, 19.5), P(10, 21),
                                 P(8, 19.5), P(6, 21)}));
        p.drawLine(P(9, 8), P(15, 8));
        p.drawLine(P(9, 12), P(15, 12));
        p.drawLine(P(9, 16), P(13, 16));
        break;
    case CerceveSimgesi::tablo:
        p.drawRect(R(3, 4, 18, 16));
        p.drawLine(P(3, 9), P(21, 9));
        p.drawLine(P(3, 14.5), P(21, 14.5));
        p.drawLine(P(9, 4), P(9, 20));
        p.drawLine(P(15, 4), P(15, 20));
        break;
    case CerceveSimgesi::kullanicilar:
        kisiCiz(p, 9, 7, 1);
        p.drawPolygon(QPolygonF({P(18, 11), P(22, 12.5), P(22, 16), P(18, 20), P(14, 16), P(14, 12.5)}));
        break;
    case CerceveSimgesi::ayar:
        disliCiz(p, P(12, 12), 8.5);
        break;
    case CerceveSimgesi::geriBildirim:
        p.drawPolygon(QPolygonF({P(4, 4), P(20, 4), P(20, 16), P(9, 16), P(4, 20)}));
        p.drawLine(P(12, 7), P(12, 11));
        p.drawPoint(P(12, 13.5));
        break;
    case CerceveSimgesi::cikis:
        p.drawPolyline(QPolygonF({P(11, 4), P(4, 4), P(4, 20), P(11, 20)}));
        p.drawLine(P(9, 12), P(20, 12));
        p.drawPolyline(QPolygonF({P(16, 8), P(20, 12), P(16, 16)}));
        break;
    default:
        return false;
    }
    return true;
}

// The register jobs and the frame's own marks.
bool isSimgesiCiz(QPainter& p, CerceveSimgesi s, const QColor& renk)
{
    switch (s) {
    case CerceveSimgesi::zamanlayici:
        p.drawEllipse(P(12, 13.5), 7.5, 7.5);
        p.drawLine(P(10, 3), P(14, 3));
        p.drawLine(P(12, 13.5), P(12, 9));
        p.drawLine(P(12, 13.5), P(15, 15));
        break;
    case CerceveSimgesi::aktar:
        p.drawLine(P(4, 8), P(19, 8));
        p.drawPolyline(QPolygonF({P(15, 4), P(19, 8), P(15, 12)}));
        p.drawLine(P(5, 16), P(20, 16));
        p.drawPolyline(QPolygonF({P(9, 12), P(5, 16), P(9, 20)}));
        break;
    case CerceveSimgesi::simsek:
        p.drawPolygon(QPolygonF({P(13, 2), P(5, 13), P(11, 13), P(10, 22), P(19, 10), P(13, 10)}));
        break;
    case CerceveSimgesi::fincan:
        p.drawPolyline(QPolygonF({P(4, 8), P(4, 15), P(6, 19), P(14, 19), P(16, 15), P(16, 8), P(4, 8)}));
        p.drawArc(R(14, 9, 6, 6), -90 * 16, 180 * 16);
        p.drawLine(P(8, 3), P(8, 5.5));
        p.drawLine(P(12, 3), P(12, 5.5));
        break;
    case CerceveSimgesi::ara:
        p.drawEllipse(P(10, 10), 6, 6);
        p.drawLine(P(14.5, 14.5), P(20, 20));
        break;
    case CerceveSimgesi::tema:
        p.drawEllipse(P(12, 12), 8, 8);
        p.setBrush(renk);
        p.drawChord(R(4, 4, 16, 16), 90 * 16, 180 * 16);
        break;
    case CerceveSimgesi::klavye:
        p.drawRoundedRect(R(2, 6, 20, 12), 2, 2);
        for (int i = 0; i < 5; ++i)
            p.drawPoint(P(5.5 + i * 3.25, 10));
        p.drawLine(P(8, 14.5), P(16, 14.5));
        break;
    case CerceveSimgesi::bilgi:
        p.drawEllipse(P(12, 12), 8.5, 8.5);
        p.drawLine(P(12, 11), P(12, 16.5));
        p.drawPoint(P(12, 7.5));
        break;
    case CerceveSimgesi::zil:
        p.drawPath([] {
            QPainterPath y;
            y.moveTo(5, 17);
            y.lineTo(19, 17);
            y.lineTo(17, 14);
            y.lineTo(17, 10);
            y.cubicTo(17, 4, 7, 4, 7, 10);
            y.lineTo(7, 14);
            y.closeSubpath();
            return y;
        }());
        p.drawLine(P(10.5, 20), P(13.5, 20));
        p.drawArc(R(1, 4, 6, 8), 100 * 16, 80 * 16);
        p.drawArc(R(17, 4, 6, 8), 0, 80 * 16);
        break;
    case CerceveSimgesi::telefon:
        p.drawRoundedRect(R(7, 2, 10, 20), 2, 2);
        p.drawLine(P(11, 18.5), P(13, 18.5));
        break;
    case CerceveSimgesi::sohbet:
        p.drawEllipse(P(12, 11), 8.5, 7.5);
        p.drawPolyline(QPolygonF({P(7, 17), P(5, 21), P(10, 18.2)}));
        break;
    default:
        return false;
    }
    return true;
}

void cizCerceve(QPainter& p, CerceveSimgesi s, const QColor& renk)
{
    p.setPen(QPen(renk, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (!salonSatiriCiz(p, s, renk) && !yonetimSatiriCiz(p, s))
        isSimgesiCiz(p, s, renk);
}

} // namespace

QIcon cerceveSimgesi(CerceveSimgesi s, const QColor& renk, int boyut)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap resim(QSize(boyut, boyut) * oran);
        resim.setDevicePixelRatio(oran);
        resim.fill(Qt::transparent);
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(boyut / 24.0, boyut / 24.0);
        cizCerceve(p, s, renk);
        p.end();
        ikon.addPixmap(resim);
    }
    return ikon;
}
