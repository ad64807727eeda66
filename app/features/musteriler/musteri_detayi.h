#pragma once
// The detail part of the customer and credit screens: one widget at a time,
// replaced whole when the chosen customer or the data changes.

#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace musteri_detayi {

// Puts `yeni` in the layout in place of `eski`, which is deleted; gives `yeni`.
QWidget* degistir(QVBoxLayout* duzen, QWidget* eski, QWidget* yeni);
// What the detail shows while no customer is chosen.
QWidget* bos();
// The detail's button with that text, if any.
QPushButton* dugme(const QWidget* detay, const QString& metin);

} // namespace musteri_detayi
