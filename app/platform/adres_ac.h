#pragma once
// Opens a web address in the desktop's handler. Only https addresses with
// a host are opened; nothing is ever passed through a command interpreter.

#include <QString>

namespace adres_ac {

bool gecerli(const QString& adres);
// False when the address was refused or the desktop could not open it.
bool ac(const QString& adres);

} // namespace adres_ac
