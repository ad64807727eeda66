#include "features/excel/dosya_penceresi.h"

#include <QFileDialog>

using namespace Qt::StringLiterals;

QString SistemDosyaPenceresi::acilacak(QWidget* ust)
{
    return QFileDialog::getOpenFileName(ust, u"Dosya seç"_s);
}

QString SistemDosyaPenceresi::kaydedilecek(QWidget* ust, const QString& onerilenAd)
{
    return QFileDialog::getSaveFileName(ust, u"Dosyayı kaydet"_s, onerilenAd);
}
