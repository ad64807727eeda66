#include "features/dare/pencere_cercevesi.h"

#include "features/shell/enter_tusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScreen>

using namespace Qt::StringLiterals;

CerceveliPencere::CerceveliPencere(QWidget* parent, const QString& baslik, const QList<QWidget*>& govde,
                   const QString& eylemEtiketi, std::function<void()> eylem, int genislik)
    : TemelDialog(parent, baslik)
{
    setObjectName(u"pencere"_s);
    // Enter on a chip runs the action, as in any dialog; the chip is chosen
    // with Space.
    enter_tusu::eylemeBirak(this);
    auto* alan = new QWidget;
    alan->setObjectName(u"pencereGovdesi"_s);
    _govde = new QVBoxLayout(alan);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(12);
    for (QWidget* w : govde)
        _govde->addWidget(w);
    _govde->addStretch(1);

    _kaydirma = new QScrollArea;
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    // Tab goes from one control of the body to the next, not to the frame.
    _kaydirma->setFocusPolicy(Qt::NoFocus);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->setWidget(alan);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _kaydirma->setFixedWidth(genislik);
    alan->setMaximumWidth(genislik);
    icerik()->addWidget(_kaydirma, 1);

    _vazgec = dugmeEkle(u"Vazgeç"_s, false);
    _eylem = dugmeEkle(eylemEtiketi, true);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_eylem, &QPushButton::clicked, this, [this] {
        if (_yap && alanlarOkunuyor())
            _yap();
    });
    eylemAyarla(std::move(eylem));
}

void CerceveliPencere::eylemAyarla(std::function<void()> eylem)
{
    _yap = std::move(eylem);
    // A number field of the body that shows text it cannot read holds a
    // value the user no longer sees: the action waits until it reads.
    for (SayiKutusu* k : _kaydirma->widget()->findChildren<SayiKutusu*>())
        connect(k, &SayiKutusu::okunurlukDegisti, this, &CerceveliPencere::eylemiDenetle, Qt::UniqueConnection);
    eylemiDenetle();
}

bool CerceveliPencere::alanlarOkunuyor() const
{
    const QWidget* alan = _kaydirma->widget();
    for (const SayiKutusu* k : alan->findChildren<SayiKutusu*>())
        if (k->isVisibleTo(alan) && !k->okunuyor())
            return false;
    return true;
}

void CerceveliPencere::eylemiDenetle()
{
    _eylem->setEnabled(bool(_yap) && alanlarOkunuyor());
}

void CerceveliPencere::showEvent(QShowEvent* olay)
{
    int enFazla = 560;
    if (const QWidget* p = parentWidget())
        enFazla = qMax(200, p->window()->height() - 200);
    else if (const QScreen* e = screen())
        enFazla = qMax(200, e->availableGeometry().height() - 200);
    if (QWidget* w = _kaydirma->widget())
        _kaydirma->setMinimumHeight(qMin(w->sizeHint().height(), enFazla));
    TemelDialog::showEvent(olay);
}
