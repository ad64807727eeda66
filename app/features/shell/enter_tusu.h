#pragma once
// Enter works a focused button or chip as Space does. Qt leaves Enter to a
// dialog's default button, so without this a cashier who reached a chip
// with Tab had to know that only Space picks it.
// A window that marks itself with `enterEylemde` keeps Enter on its chips
// and boxes for its own action button; a focused push button still takes it.

#include <QtGlobal>

class QWidget;

namespace enter_tusu {

// Installs the program-wide handling once; later calls do nothing.
void kur();

// Enter on the chips and boxes of this window runs its default button.
void eylemeBirak(QWidget* pencere);

} // namespace enter_tusu
