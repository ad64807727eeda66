#pragma once
// Small helpers for driving widgets in the shell's tests without a display.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace shell_test {

// Types the text key by key, as a user would (validators apply).
inline void yaz(QWidget* alan, const QString& metin)
{
    for (const QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alan, &bas);
        QKeyEvent birak(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(alan, &birak);
    }
}

inline void tus(QWidget* w, int tus, const QString& metin = QString())
{
    QKeyEvent bas(QEvent::KeyPress, tus, Qt::NoModifier, metin);
    QApplication::sendEvent(w, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus, Qt::NoModifier, metin);
    QApplication::sendEvent(w, &birak);
}

inline void temizleVeYaz(QLineEdit* alan, const QString& metin)
{
    alan->selectAll();
    tus(alan, Qt::Key_Backspace);
    yaz(alan, metin);
}

inline void tikla(QWidget* w, Qt::MouseButton dugme = Qt::LeftButton)
{
    const QPointF orta = QRectF(w->rect()).center();
    const QPointF genel = w->mapToGlobal(orta);
    QMouseEvent bas(QEvent::MouseButtonPress, orta, genel, dugme, dugme, Qt::NoModifier);
    QApplication::sendEvent(w, &bas);
    QMouseEvent birak(QEvent::MouseButtonRelease, orta, genel, dugme, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &birak);
}

} // namespace shell_test
