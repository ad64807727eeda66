#pragma once
// Enter works a focused button or chip as Space does. Qt leaves Enter to a
// dialog's default button, so without this a cashier who reached a chip
// with Tab had to know that only Space picks it.

namespace enter_tusu {

// Installs the program-wide handling once; later calls do nothing.
void kur();

} // namespace enter_tusu
