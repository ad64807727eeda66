#include "features/musteriler/musteri_detayi.h"

#include "features/shell/yapi_taslari.h"

#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace musteri_detayi {

QWidget* degistir(QVBoxLayout* duzen, QWidget* eski, QWidget* yeni)
{
    if (eski) {
        duzen->removeWidget(eski);
        delete eski;
    }
    duzen->addWidget(yeni);
    return yeni;
}

QWidget* bos()
{
    return new Kutu(new BosDurum(u"Ayrıntı için müşteri seç."_s), QMargins(16, 16, 16, 16));
}

QPushButton* dugme(const QWidget* detay, const QString& metin)
{
    if (!detay)
        return nullptr;
    for (QPushButton* b : detay->findChildren<QPushButton*>())
        if (b->text() == metin)
            return b;
    return nullptr;
}

} // namespace musteri_detayi
