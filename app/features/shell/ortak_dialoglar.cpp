#include "features/shell/ortak_dialoglar.h"

#include "features/shell/modal.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OnayDialog::OnayDialog(QWidget* parent, const QString& soru, const QString& evet, const QString& hayir)
    : TemelDialog(parent)
{
    auto* govde = duzEtiket(soru, 15, 400, renk().yazi, this);
    govde->setMinimumWidth(320);
    icerik()->addWidget(govde);
    _hayir = dugmeEkle(hayir, false, true);
    _evet = dugmeEkle(evet, true);
    connect(_hayir, &QPushButton::clicked, this, &QDialog::reject);
    connect(_evet, &QPushButton::clicked, this, &QDialog::accept);
    // No heading in the dialog, but the title bar names what it does: the
    // confirming button's action, or "Onay" for a plain yes.
    setWindowTitle(evet == QStringLiteral("Evet") ? QStringLiteral("Onay") : evet);
}

UyariDialog::UyariDialog(QWidget* parent, const QString& baslik, const QString& metin)
    : TemelDialog(parent, baslik)
{
    auto* govde = duzEtiket(metin, 15, 400, renk().yazi, this);
    govde->setMinimumWidth(320);
    icerik()->addWidget(govde);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
}

namespace widgets {

bool onayIste(QWidget* baglam, const QString& soru, const QString& evet, const QString& hayir)
{
    Modal<OnayDialog> d(baglam, soru, evet, hayir);
    return d.kabul();
}

void uyariGoster(QWidget* baglam, const QString& baslik, const QString& metin)
{
    Modal<UyariDialog> d(baglam, baslik, metin);
    d.exec();
}

} // namespace widgets
