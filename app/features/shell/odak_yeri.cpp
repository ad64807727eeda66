#include "features/shell/odak_yeri.h"

#include <QLineEdit>
#include <QWidget>

OdakYeri OdakYeri::al(const QWidget* kok, std::initializer_list<const char*> sahipler)
{
    OdakYeri y;
    // The window's own focus, also while another window is active.
    QWidget* odak = kok ? kok->window()->focusWidget() : nullptr;
    if (!kok || !odak || !kok->isAncestorOf(odak) || odak->objectName().isEmpty())
        return y;
    y._ad = odak->objectName();
    if (const auto* e = qobject_cast<const QLineEdit*>(odak))
        y._imlec = e->cursorPosition();
    for (const QWidget* w = odak; w && w != kok; w = w->parentWidget())
        for (const char* s : sahipler)
            if (const QVariant v = w->property(s); v.isValid()) {
                y._sahip = s;
                y._deger = v;
                return y;
            }
    return y;
}

bool OdakYeri::geriVer(QWidget* kok) const
{
    if (!kok || _ad.isEmpty())
        return false;
    QWidget* bulunan = nullptr;
    // The old part may still stand under kok until it is deleted, hidden by
    // hand; the new one may not be shown yet (a layout shows it a turn later).
    const auto uygun = [kok](QWidget* w) {
        if (!w || !w->isEnabled())
            return false;
        for (const QWidget* p = w; p && p != kok; p = p->parentWidget())
            if (p->isHidden() && p->testAttribute(Qt::WA_WState_ExplicitShowHide))
                return false;
        return true;
    };
    if (_sahip.isEmpty()) {
        for (QWidget* w : kok->findChildren<QWidget*>(_ad))
            if (uygun(w)) {
                bulunan = w;
                break;
            }
    } else {
        // The card or row of the same key: the widget itself or one inside it.
        for (QWidget* w : kok->findChildren<QWidget*>()) {
            if (w->property(_sahip.constData()) != _deger)
                continue;
            QList<QWidget*> adaylar = w->findChildren<QWidget*>(_ad);
            if (w->objectName() == _ad)
                adaylar.prepend(w);
            for (QWidget* aday : adaylar)
                if (uygun(aday)) {
                    bulunan = aday;
                    break;
                }
            if (bulunan)
                break;
        }
    }
    if (!uygun(bulunan))
        return false;
    bulunan->setFocus(Qt::OtherFocusReason);
    if (auto* e = qobject_cast<QLineEdit*>(bulunan); e && _imlec >= 0)
        e->setCursorPosition(qMin(_imlec, int(e->text().size())));
    return true;
}
