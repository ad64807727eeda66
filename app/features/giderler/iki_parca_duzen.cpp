#include "features/giderler/iki_parca_duzen.h"

#include <QBoxLayout>
#include <QResizeEvent>

IkiParcaDuzen::IkiParcaDuzen(QWidget* birinci, QWidget* ikinci, const Ayar& ayar, QWidget* parent)
    : QWidget(parent), _birinci(birinci), _ikinci(ikinci), _ayar(ayar)
{
    _duzen = new QBoxLayout(QBoxLayout::LeftToRight, this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(_ayar.ara);
    _birinci->setParent(this);
    _ikinci->setParent(this);
    _yanYana = false;
    diz(true);
}

void IkiParcaDuzen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    const bool yeni = olay->size().width() >= _ayar.esik;
    if (yeni != _yanYana)
        diz(yeni);
}

void IkiParcaDuzen::diz(bool yanYana)
{
    if (yanYana == _yanYana && _duzen->count() == 2)
        return;
    _yanYana = yanYana;
    while (_duzen->count() > 0)
        delete _duzen->takeAt(0);
    if (yanYana) {
        _duzen->setDirection(QBoxLayout::LeftToRight);
        _duzen->addWidget(_birinci, _ayar.birinciPay, Qt::AlignTop);
        _duzen->addWidget(_ikinci, _ayar.ikinciPay, Qt::AlignTop);
    } else {
        _duzen->setDirection(QBoxLayout::TopToBottom);
        if (_ayar.darIkinciUstte) {
            _duzen->addWidget(_ikinci);
            _duzen->addWidget(_birinci);
        } else {
            _duzen->addWidget(_birinci);
            _duzen->addWidget(_ikinci);
        }
    }
}
