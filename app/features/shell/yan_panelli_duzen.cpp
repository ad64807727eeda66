#include "features/shell/yan_panelli_duzen.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QScrollArea* kaydirma(QWidget* parent)
{
    auto* k = new QScrollArea(parent);
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return k;
}

} // namespace

YanPanelliDuzen::YanPanelliDuzen(QWidget* ana, QWidget* yan, int yanGenislik, bool yanSolda, QWidget* parent)
    : QWidget(parent), _ana(ana), _yan(yan), _yanGenislik(yanGenislik), _yanSolda(yanSolda),
      _anaKaydirma(kaydirma(this)), _yanKaydirma(kaydirma(this)), _tekKaydirma(kaydirma(this)),
      _tekSutun(new QWidget)
{
    _yanKaydirma->setFixedWidth(yanGenislik);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(16);
    if (_yanSolda)
        satir->addWidget(_yanKaydirma);
    satir->addWidget(_anaKaydirma, 1);
    if (!_yanSolda)
        satir->addWidget(_yanKaydirma);
    satir->addWidget(_tekKaydirma, 1);
    auto* sutun = new QVBoxLayout(_tekSutun);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(14);
    _tekKaydirma->setWidget(_tekSutun);
    diz(true);
}

void YanPanelliDuzen::diz(bool yanYana)
{
    if (_dizildi && yanYana == _yanYana)
        return;
    _dizildi = true;
    _yanYana = yanYana;
    auto* sutun = static_cast<QVBoxLayout*>(_tekSutun->layout());
    if (yanYana) {
        sutun->removeWidget(_yan);
        sutun->removeWidget(_ana);
        if (_anaKaydirma->widget() != _ana) {
            _anaKaydirma->takeWidget();
            _anaKaydirma->setWidget(_ana);
        }
        if (_yanKaydirma->widget() != _yan) {
            _yanKaydirma->takeWidget();
            _yanKaydirma->setWidget(_yan);
        }
    } else {
        _anaKaydirma->takeWidget();
        _yanKaydirma->takeWidget();
        sutun->addWidget(_yan);
        sutun->addWidget(_ana);
        sutun->addStretch(1);
        _ana->show();
        _yan->show();
    }
    _anaKaydirma->setVisible(yanYana);
    _yanKaydirma->setVisible(yanYana);
    _tekKaydirma->setVisible(!yanYana);
}

void YanPanelliDuzen::resizeEvent(QResizeEvent* olay)
{
    diz(yanYanaMi(olay->size().width(), _yanGenislik));
    QWidget::resizeEvent(olay);
}
