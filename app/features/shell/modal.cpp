#include "features/shell/modal.h"

#include "features/shell/bildirim_kutusu.h"

#include <QWidget>

namespace modal {

QWidget* ust(QWidget* acan)
{
    return acan ? acan->window() : nullptr;
}

void bildir(QWidget* pencere, const QString& metin)
{
    if (pencere)
        widgets::bildir(pencere, metin);
}

} // namespace modal
