#include "features/shell/temel_dialog.h"

#include "features/shell/tema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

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
