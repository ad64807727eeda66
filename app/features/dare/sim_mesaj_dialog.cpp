#include "features/dare/sim_mesaj_dialog.h"

#include "data/dare_store.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace I = JovaIstemciIslemleri;

namespace {

QString baslikOf(const DareStore& d, const QString& masaId)
{
    const Station* s = d.stationById(masaId);
    return (s ? s->name : u"Masa"_s) + u" · mesajlar"_s;
}

} // namespace

SimMesajDialog::SimMesajDialog(DareStore& d, const QString& masaId, QWidget* parent)
    : TemelDialog(parent, baslikOf(d, masaId)), _d(d), _masaId(masaId)
{
    setObjectName(u"simMesajDialog"_s);
    _liste = new QScrollArea;
    _liste->setObjectName(u"mesajListesi"_s);
    _liste->setWidgetResizable(true);
    _liste->setFrameShape(QFrame::NoFrame);
    _liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _liste->setMinimumSize(440, 360);
    _icerik = new QWidget;
    _balonDuzeni = new QVBoxLayout(_icerik);
    _balonDuzeni->setContentsMargins(4, 4, 4, 4);
    _balonDuzeni->setSpacing(6);
    _liste->setWidget(_icerik);
    icerik()->addWidget(_liste, 1);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    _alan = new QLineEdit;
    _alan->setObjectName(u"mesajAlani"_s);
    _alan->setPlaceholderText(u"Mesajınızı yazın"_s);
    _alan->setMaxLength(int(I::enUzunMesaj));
    connect(_alan, &QLineEdit::returnPressed, this, &SimMesajDialog::gonder);
    satir->addWidget(_alan, 1);
    _gonder = new QPushButton(u"Gönder"_s);
    _gonder->setObjectName(u"gonder"_s);
    _gonder->setProperty("dolu", true);
    // Enter in the field sends; it must not press a default button as well.
    _gonder->setAutoDefault(false);
    connect(_gonder, &QPushButton::clicked, this, &SimMesajDialog::gonder);
    satir->addWidget(_gonder);
    icerik()->addLayout(satir);

    _kapat = dugmeEkle(u"Kapat"_s, false, true);
    _kapat->setObjectName(u"kapat"_s);
    _kapat->setAutoDefault(false);
    connect(_kapat, &QPushButton::clicked, this, &QDialog::accept);

    connect(&_d, &DareStore::degisti, this, &SimMesajDialog::planla);
    yenile();
    _alan->setFocus();
}

QList<QLabel*> SimMesajDialog::balonlar() const
{
    QList<QLabel*> l;
    for (int i = 0; i < _balonDuzeni->count(); ++i)
        if (QLayout* s = _balonDuzeni->itemAt(i)->layout())
            for (int j = 0; j < s->count(); ++j)
                if (auto* b = qobject_cast<QLabel*>(s->itemAt(j)->widget()))
                    l << b;
    return l;
}

void SimMesajDialog::gonder()
{
    const QString metin = _alan->text();
    if (metin.trimmed().isEmpty())
        return;
    I::simMesajEkle(_d, _masaId, metin, true);
    _alan->clear();
}

void SimMesajDialog::showEvent(QShowEvent* olay)
{
    TemelDialog::showEvent(olay);
    _alan->setFocus();
    okunduPlanla();
}

void SimMesajDialog::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void SimMesajDialog::okunduPlanla()
{
    if (std::exchange(_okunduPlanli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        _okunduPlanli = false;
        if (I::simOkunmamis(_d, _masaId, false) > 0)
            I::simMesajlariOkundu(_d, _masaId, false);
    });
}

void SimMesajDialog::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    while (QLayoutItem* o = _balonDuzeni->takeAt(0)) {
        if (QLayout* s = o->layout()) {
            while (QLayoutItem* c = s->takeAt(0)) {
                delete c->widget();
                delete c;
            }
        }
        delete o->widget();
        delete o;
    }
    // Older messages above; the list starts at the bottom.
    _balonDuzeni->addStretch(1);
    if (const std::vector<SimMesaj>* mesajlar = _d.simMesajlari.find(_masaId))
        for (const SimMesaj& m : *mesajlar) {
            auto* balon = new QLabel(m.metin);
            balon->setObjectName(m.kasadan ? u"kasaBalonu"_s : u"masaBalonu"_s);
            balon->setTextFormat(Qt::PlainText);
            balon->setWordWrap(true);
            balon->setMaximumWidth(balonGenisligi);
            balon->setFont(Tema::yazi(13));
            balon->setTextInteractionFlags(Qt::TextSelectableByMouse);
            const QColor arka = DareRenk::c(m.kasadan ? r.ana : r.kenar);
            const QColor yazi = DareRenk::c(m.kasadan ? okunur_yazi::uzerinde(r.ana) : r.yazi);
            balon->setStyleSheet(u"QLabel { background: %1; color: %2; border-radius: 10px; padding: 7px 11px; }"_s
                                     .arg(arka.name(QColor::HexArgb), yazi.name(QColor::HexArgb)));
            auto* satir = new QHBoxLayout;
            satir->setContentsMargins(0, 0, 0, 0);
            if (m.kasadan)
                satir->addStretch(1);
            satir->addWidget(balon);
            if (!m.kasadan)
                satir->addStretch(1);
            _balonDuzeni->addLayout(satir);
        }
    QTimer::singleShot(0, this, [this] {
        _liste->verticalScrollBar()->setValue(_liste->verticalScrollBar()->maximum());
    });
    if (isVisible() && I::simOkunmamis(_d, _masaId, false) > 0)
        okunduPlanla();
}
