#include "features/shell/temel_dialog.h"

#include "features/shell/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A layout's minimum counts a wrapped text at the width it would like, not
// at the width the dialog gives it: a text that takes one line more there
// squeezes the widgets under it. Whenever the dialog lays itself out again,
// it is made as tall as its contents need at its width.
class SarilanYaziBekcisi final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* olay) override
    {
        if (olay->type() == QEvent::LayoutRequest || olay->type() == QEvent::Show) {
            auto* w = static_cast<QWidget*>(o);
            if (QLayout* l = w->layout(); l && l->hasHeightForWidth()) {
                l->activate();
                const int gereken = l->totalHeightForWidth(w->width());
                if (gereken > w->height() && gereken <= w->maximumHeight())
                    w->resize(w->width(), gereken);
            }
        }
        return false;
    }
};

} // namespace

TemelDialog::TemelDialog(QWidget* parent, const QString& baslik)
    : QDialog(parent), _baslik(new QLabel(this)), _icerik(new QVBoxLayout), _dugmeler(new QHBoxLayout)
{
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, DareRenk::c(renk().panel));
    setPalette(p);
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 20, 24, 16);
    duzen->setSpacing(16);
    _baslik->setTextFormat(Qt::PlainText);
    _baslik->setFont(Tema::yazi(20, 700));
    _baslik->setStyleSheet(QStringLiteral("color: %1;").arg(DareRenk::c(renk().yazi).name()));
    duzen->addWidget(_baslik);
    basligiDegistir(baslik);
    _icerik->setSpacing(12);
    duzen->addLayout(_icerik, 1);
    _dugmeler->setSpacing(8);
    _dugmeler->addStretch(1);
    duzen->addLayout(_dugmeler);
    installEventFilter(new SarilanYaziBekcisi(this));
}

void TemelDialog::basligiDegistir(const QString& baslik)
{
    _baslik->setText(baslik);
    _baslik->setVisible(!baslik.isEmpty());
    setWindowTitle(baslik);
}

QPushButton* TemelDialog::dugmeEkle(const QString& metin, bool dolu, bool duz)
{
    auto* d = new QPushButton(metin, this);
    d->setProperty("dolu", dolu);
    d->setProperty("duz", duz);
    d->setAutoDefault(false);
    d->setDefault(dolu);
    _dugmeler->addWidget(d);
    return d;
}

QLabel* TemelDialog::duzEtiket(const QString& metin, int piksel, int kalinlik, QRgb r, QWidget* parent)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(Tema::yazi(piksel, kalinlik));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(DareRenk::c(r).name(QColor::HexArgb)));
    return l;
}
