#include "features/shell/dokunulan_satir.h"

#include "features/shell/tema.h"

#include <QPainter>
#include <QVBoxLayout>

DokunulanSatir::DokunulanSatir(QWidget* icerik, std::function<void()> dokununca, QWidget* parent)
    : QAbstractButton(parent), _icerik(icerik)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A button hands its roles down to what it holds: the row's cells would
    // paint in the button text colour rather than the one each was given.
    setBackgroundRole(QPalette::Window);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(icerik);
    if (dokununca)
        connect(this, &QAbstractButton::clicked, this, [f = std::move(dokununca)] { f(); });
}

QSize DokunulanSatir::sizeHint() const
{
    return layout()->sizeHint();
}

QSize DokunulanSatir::minimumSizeHint() const
{
    return layout()->minimumSize();
}

void DokunulanSatir::paintEvent(QPaintEvent*)
{
    if (!hasFocus() && !underMouse())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const DareRenk& r = renk();
    if (underMouse())
        p.fillRect(rect(), DareRenk::c(r.dolgu));
    if (hasFocus()) {
        p.setPen(QPen(DareRenk::c(r.ana), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
    }
}
