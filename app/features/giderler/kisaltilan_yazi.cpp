#include "features/giderler/kisaltilan_yazi.h"

#include "features/shell/yapi_taslari.h"

#include <QPainter>

KisaltilanYazi::KisaltilanYazi(const QString& metin, QWidget* parent) : QWidget(parent), _metin(metin)
{
    setToolTip(duzIpucu(metin));
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize KisaltilanYazi::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(_metin), fontMetrics().height()};
}

QSize KisaltilanYazi::minimumSizeHint() const
{
    return {0, fontMetrics().height()};
}

void KisaltilanYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(_metin, Qt::ElideRight, width()));
}
