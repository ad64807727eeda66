#pragma once
// What the parts of the session-opening dialog (its opening and values, its
// columns, its time and price boxes) share among their own source files.
// Not for other screens.

#include <QList>
#include <QRgb>
#include <QString>

#include <optional>

class QIcon;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace sure_ac_ic {

// The time presets; none is open-ended.
extern const QList<std::optional<qint64>> _sureler;

QWidget* akis(const QList<QWidget*>& ogeler);
QWidget* sutun(QVBoxLayout*& l, int ara = 8);
QLabel* yazi(const QString& metin, int piksel, int kalinlik, QRgb renk, const QString& ad = QString());
QPushButton* metinDugmesi(const QString& metin, const QIcon& ikon, const QString& ad);

} // namespace sure_ac_ic
