#include "features/shell/zelvanto_isareti.h"

#include <QPainter>
#include <QPainterPath>

ZelvantoIsareti::ZelvantoIsareti(int boyut, QRgb anaRenk, QRgb ikinciRenk, QWidget* parent)
    : QWidget(parent), _ana(anaRenk), _ikinci(ikinciRenk)
{
    setFixedSize(boyut, boyut);
}

void ZelvantoIsareti::renkleriAyarla(QRgb anaRenk, QRgb ikinciRenk)
{
    if (anaRenk == _ana && ikinciRenk == _ikinci)
        return;
    _ana = anaRenk;
    _ikinci = ikinciRenk;
    update();
}

void ZelvantoIsareti::ciz(QPainter& p, const QRectF& alan, const QColor& anaRenk, const QColor& ikinciRenk)
{
    const bool kucuk = kucukMu(alan.width());
    const qreal w = kucuk ? 14 : 11;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(alan.topLeft());
    p.scale(alan.width() / 100.0, alan.height() / 100.0);
    p.setBrush(Qt::NoBrush);
    const QRectF halka(10, 10, 80, 80);
    if (!kucuk) {
        QColor soluk = anaRenk;
        soluk.setAlpha(46);
        p.setPen(QPen(soluk, w));
        p.drawEllipse(halka);
    }
    // From the top, 270° clockwise: the upper-left quarter stays open.
    p.setPen(QPen(anaRenk, w, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(halka, 90 * 16, -270 * 16);
    // The glyph: a Z in the square (35, 31)–(65, 71).
    QPainterPath z;
    z.moveTo(35, 31);
    z.lineTo(65, 31);
    z.lineTo(35, 71);
    z.lineTo(65, 71);
    p.setPen(QPen(ikinciRenk, kucuk ? 13 : 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(z);
    p.restore();
}

void ZelvantoIsareti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const qreal b = qMin(width(), height());
    ciz(p, QRectF(0, 0, b, b), QColor::fromRgba(_ana), QColor::fromRgba(_ikinci));
}
