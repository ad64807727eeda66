#include "features/stok/stok_ortak.h"

#include "core/money/money.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLayout>
#include <QWidget>

namespace stok_ortak {

QString isaretliTutar(qint64 kurus)
{
    return kurus > 0 ? QStringLiteral("+") + money::formatTl(kurus) : money::formatTl(kurus);
}

QRgb isaretRengi(qint64 deger)
{
    const DareRenk& r = renk();
    return deger == 0 ? r.basari : deger < 0 ? r.uyari : r.ana;
}

void bosalt(QWidget* kutu)
{
    QLayout* l = kutu->layout();
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
}

void kartEkle(QWidget* kutu, const QString& ad, const QString& baslik, const QString& deger,
              std::optional<QRgb> renk, const QString& not_)
{
    auto* k = new OzetKart(baslik, deger, renk, not_, 210);
    k->setObjectName(ad);
    kutu->layout()->addWidget(k);
}

} // namespace stok_ortak
