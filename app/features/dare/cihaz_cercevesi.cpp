#include "features/dare/cihaz_cercevesi.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

using namespace Qt::StringLiterals;

TvAyakBoya::TvAyakBoya(QColor renk, QWidget* parent) : QWidget(parent), _renk(renk)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TvAyakBoya::renkAyarla(QColor renk)
{
    if (renk == _renk)
        return;
    _renk = renk;
    update();
}

std::pair<QPolygonF, QPolygonF> TvAyakBoya::ayaklar(qreal w, qreal h)
{
    const qreal x = 0.16 * w;
    const qreal x2 = w - x;
    QPolygonF sol({QPointF(x, 0), QPointF(x + 12, 0), QPointF(x - 2, h), QPointF(x - 12, h)});
    QPolygonF sag({QPointF(x2, 0), QPointF(x2 - 12, 0), QPointF(x2 + 2, h), QPointF(x2 + 12, h)});
    return {sol, sag};
}

void TvAyakBoya::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_renk);
    const auto [sol, sag] = ayaklar(width(), height());
    p.drawPolygon(sol);
    p.drawPolygon(sag);
}

CihazCercevesi::CihazCercevesi(bool monitorlu, bool pc, QColor cerceveRengi, QWidget* icerik, QWidget* parent)
    : QWidget(parent), _monitorlu(monitorlu), _pc(pc), _renk(cerceveRengi), _icerik(icerik)
{
    setObjectName(u"cihazCercevesi"_s);
    _icerik->setParent(this);
    if (!_monitorlu)
        _tv = new TvAyakBoya(_renk, this);
}

void CihazCercevesi::renkAyarla(QColor renk)
{
    if (renk == _renk)
        return;
    _renk = renk;
    if (_tv)
        _tv->renkAyarla(renk);
    update();
}

QRect CihazCercevesi::icerikAlani() const
{
    const int ayak = _monitorlu ? ayakYuksekligi : TvAyakBoya::yukseklik;
    QRect alan(0, 0, width(), std::max(0, height() - ayak));
    if (cerceveli())
        alan.adjust(3, 3, -3, -7);
    return alan;
}

void CihazCercevesi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _icerik->setGeometry(icerikAlani());
    if (_tv)
        _tv->setGeometry(0, height() - TvAyakBoya::yukseklik, width(), TvAyakBoya::yukseklik);
}

void CihazCercevesi::paintEvent(QPaintEvent*)
{
    if (!_monitorlu)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_renk);
    const int ust = height() - ayakYuksekligi;
    if (cerceveli())
        p.drawRoundedRect(QRectF(0, 0, width(), ust), 8, 8);
    const qreal orta = width() / 2.0;
    p.drawRect(QRectF(orta - 6, ust, 12, 8));
    QPainterPath taban;
    taban.addRoundedRect(QRectF(orta - 32, ust + 8, 64, 4 + 3), 3, 3);
    p.setClipRect(QRectF(orta - 32, ust + 8, 64, 4));
    p.drawPath(taban);
}
