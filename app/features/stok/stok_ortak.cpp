#include "features/stok/stok_ortak.h"

#include "core/money/money.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLayout>
#include <QWidget>

namespace stok_ortak {

namespace {

class AkisKutusu final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QWidget::resizeEvent(olay);
        const int yukseklik = layout()->heightForWidth(width());
        if (yukseklik != minimumHeight())
            setMinimumHeight(yukseklik);
    }
};

// Four cards side by side in the frame of a 1024-wide window.
constexpr int kartGenisligi = 186;
} // namespace

QString isaretliTutar(qint64 kurus)
{
    return kurus > 0 ? QStringLiteral("+") + money::formatTl(kurus) : money::formatTl(kurus);
}

QRgb isaretRengi(qint64 deger)
{
    const DareRenk& r = renk();
    return deger == 0 ? r.basari : deger < 0 ? r.uyari : r.ana;
}

QWidget* akisKutusu(int yatayAra, int dikeyAra)
{
    auto* k = new AkisKutusu;
    new AkisDuzeni(k, yatayAra, dikeyAra);
    return k;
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
    auto* k = new OzetKart(baslik, deger, renk, not_, kartGenisligi);
    k->setObjectName(ad);
    kutu->layout()->addWidget(k);
}

} // namespace stok_ortak
