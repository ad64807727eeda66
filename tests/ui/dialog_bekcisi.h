#pragma once
// Waiting for the modal dialog a screen opens a turn, or a slow read, after
// the click: the watcher looks every few milliseconds, inside whatever loop
// runs (the dialog's own exec too), and hands the dialog over whenever it
// comes. It has no deadline of its own: a busy machine may open the dialog
// late, and a watcher that had given up would leave it open for good. A
// dialog still awaited when its test ends is that test's failure; the test
// programs' listener (tests/ortak/test_main.cpp) reports it, stops the
// watcher and closes any modal window left open.

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

namespace dialog_bekcisi {

// Runs `f` on the first modal dialog of type D for which `uygun` holds (any
// one without it). `ne` names it in the failure when it never comes.
template <typename D>
void bekle(std::function<void(D*)> f, std::function<bool(D*)> uygun = {}, const QString& ne = QString())
{
    // A child of the application, by this name, is what the listener looks
    // for at the test's end.
    auto* z = new QTimer(QCoreApplication::instance());
    z->setObjectName(QStringLiteral("dialogBekcisi"));
    z->setProperty("beklenen", ne.isEmpty() ? QString::fromLatin1(D::staticMetaObject.className()) : ne);
    z->setInterval(5);
    QObject::connect(z, &QTimer::timeout, z, [z, f = std::move(f), uygun = std::move(uygun)] {
        auto* p = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!p || (uygun && !uygun(p)))
            return;
        z->stop();
        z->setObjectName(QString());
        z->deleteLater();
        f(p);
    });
    z->start();
}

} // namespace dialog_bekcisi
