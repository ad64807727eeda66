#include "features/shell/pencere_dugmesi.h"

#include "features/shell/tema.h"

#include <QPainter>

PencereDugmesi::PencereDugmesi(Simge simge, bool kapatmaMi, QWidget* parent)
    : QAbstractButton(parent), _simge(simge), _kapatma(kapatmaMi)
{
    setFixedSize(46, 32);
    setFocusPolicy(Qt::NoFocus);
}

void PencereDugmesi::enterEvent(QEnterEvent* olay)
{
    _uzerinde = true;
    update();
    QAbstractButton::enterEvent(olay);
}

void PencereDugmesi::leaveEvent(QEvent* olay)
{
    _uzerinde = false;
    update();
    QAbstractButton::leaveEvent(olay);
}

void PencereDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    QColor simgeRengi = DareRenk::c(r.yaziSoluk);
    if (_uzerinde) {
        p.fillRect(rect(), DareRenk::c(_kapatma ? kapatmaRengi : r.dolgu));
        if (_kapatma)
            simgeRengi = Qt::white;
    }
    const QIcon ikon = simge(_simge, simgeRengi, 15);
    ikon.paint(&p, QRect((width() - 15) / 2, (height() - 15) / 2, 15, 15));
}
