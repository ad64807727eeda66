#include "features/shell/enter_tusu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr const char* eylemOzelligi = "enterEylemde";

class EnterFiltresi final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::KeyPress)
            return false;
        auto* tus = static_cast<QKeyEvent*>(olay);
        if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter) || tus->isAutoRepeat()
            || (tus->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // Only where the key lands first: on the focused button itself, not
        // on the parents it climbs to when nobody took it.
        auto* dugme = qobject_cast<QAbstractButton*>(nesne);
        if (!dugme || dugme->window()->focusWidget() != dugme || !dugme->isEnabled() || !dugme->isVisible())
            return false;
        if (!qobject_cast<QPushButton*>(dugme) && dugme->window()->property(eylemOzelligi).toBool())
            return false;
        dugme->click();
        return true;
    }
};

} // namespace

namespace enter_tusu {

void kur()
{
    static QObject* filtre = nullptr;
    if (filtre || !qApp)
        return;
    filtre = new EnterFiltresi(qApp);
    qApp->installEventFilter(filtre);
}

void eylemeBirak(QWidget* pencere)
{
    pencere->setProperty(eylemOzelligi, true);
}

} // namespace enter_tusu
