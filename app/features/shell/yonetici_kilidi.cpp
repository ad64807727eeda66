#include "features/shell/yonetici_kilidi.h"

#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

YoneticiKilidi::YoneticiKilidi(bool izinli, QWidget* cocuk, QWidget* parent, bool seritli)
    : QWidget(parent), _izinli(izinli), _cocuk(cocuk)
{
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    if (izinli) {
        d->addWidget(cocuk);
        return;
    }
    const DareRenk& r = renk();
    auto* serit = new QWidget(this);
    serit->setObjectName(QStringLiteral("yoneticiKilidiSeridi"));
    serit->setAutoFillBackground(true);
    QPalette sp = serit->palette();
    sp.setColor(QPalette::Window, DareRenk::c(r.uyariAcik));
    serit->setPalette(sp);
    auto* sd = new QHBoxLayout(serit);
    sd->setContentsMargins(16, 10, 16, 10);
    sd->setSpacing(10);
    auto* kilit = new QLabel(serit);
    kilit->setPixmap(simge(Simge::kilit, DareRenk::c(r.uyari), 18).pixmap(18, 18));
    sd->addWidget(kilit);
    auto* yazi = duzYazi(uyariMetni, 13, 700, r.uyari, serit);
    yazi->setWordWrap(true);
    sd->addWidget(yazi, 1);
    d->addWidget(serit);
    serit->setVisible(seritli);

    // The screen keeps its normal look (only dimmed); input is withheld by
    // the application-wide filter below rather than by disabling it, which
    // would grey and strike through its parts.
    _kap = new QWidget(this);
    auto* kd = new QVBoxLayout(_kap);
    kd->setContentsMargins(0, 0, 0, 0);
    kd->addWidget(cocuk);
    auto* soluk = new QGraphicsOpacityEffect(_kap);
    soluk->setOpacity(0.75);
    _kap->setGraphicsEffect(soluk);
    d->addWidget(_kap, 1);
    odaguKapat(_kap);
    qApp->installEventFilter(this);
}

YoneticiKilidi::~YoneticiKilidi()
{
    qApp->removeEventFilter(this);
}

void YoneticiKilidi::odaguKapat(QWidget* w)
{
    w->setFocusPolicy(Qt::NoFocus);
    for (QWidget* c : w->findChildren<QWidget*>())
        c->setFocusPolicy(Qt::NoFocus);
}

bool YoneticiKilidi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (!_kap || !nesne->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(nesne);
    if (w != _kap && !_kap->isAncestorOf(w))
        return false;
    switch (olay->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // The page around a locked part still scrolls under the wheel.
        for (QWidget* p = parentWidget(); p; p = p->parentWidget())
            if (auto* alan = qobject_cast<QAbstractScrollArea*>(p)) {
                QCoreApplication::sendEvent(alan->viewport(), olay);
                break;
            }
        return true;
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Enter:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
        return true;
    case QEvent::Polish:
        // Parts added later must not take the focus either.
        w->setFocusPolicy(Qt::NoFocus);
        return false;
    case QEvent::FocusIn:
        // Focus given by code: hand it back to the wrapper's own frame.
        if (w->hasFocus())
            QMetaObject::invokeMethod(this, [w] { if (w->hasFocus()) w->clearFocus(); }, Qt::QueuedConnection);
        return false;
    default:
        return false;
    }
}
