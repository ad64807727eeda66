#include "features/shell/akis_duzeni.h"

#include <QWidget>

AkisDuzeni::AkisDuzeni(QWidget* parent, int yatayAra, int dikeyAra)
    : QLayout(parent), _yatay(yatayAra), _dikey(dikeyAra)
{
    setContentsMargins(0, 0, 0, 0);
}

AkisDuzeni::~AkisDuzeni()
{
    while (QLayoutItem* oge = takeAt(0))
        delete oge;
}

void AkisDuzeni::addItem(QLayoutItem* oge)
{
    _ogeler.append(oge);
}

QLayoutItem* AkisDuzeni::takeAt(int i)
{
    return i >= 0 && i < _ogeler.size() ? _ogeler.takeAt(i) : nullptr;
}

void AkisDuzeni::setGeometry(const QRect& alan)
{
    QLayout::setGeometry(alan);
    diz(alan, false);
}

QSize AkisDuzeni::minimumSize() const
{
    QSize boy;
    for (const QLayoutItem* oge : _ogeler)
        boy = boy.expandedTo(oge->minimumSize());
    const QMargins m = contentsMargins();
    return boy + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int AkisDuzeni::diz(const QRect& alan, bool sadeceOlc) const
{
    const QMargins m = contentsMargins();
    const QRect ic = alan.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = ic.x(), y = ic.y(), satirYuksekligi = 0;
    for (QLayoutItem* oge : _ogeler) {
        if (oge->widget() && oge->widget()->isHidden())
            continue;
        const QSize boy = oge->sizeHint();
        if (x + boy.width() > ic.right() + 1 && satirYuksekligi > 0) {
            x = ic.x();
            y += satirYuksekligi + _dikey;
            satirYuksekligi = 0;
        }
        if (!sadeceOlc)
            oge->setGeometry(QRect(QPoint(x, y), boy));
        x += boy.width() + _yatay;
        satirYuksekligi = qMax(satirYuksekligi, boy.height());
    }
    return y + satirYuksekligi - alan.y() + m.bottom();
}
