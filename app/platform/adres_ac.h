#pragma once
// Opens a web address in the desktop's handler. Update links must be https;
// chat links and other web pages may be http or https. Addresses always
// need a host, and nothing is ever passed through a command interpreter.

#include <QString>

namespace adres_ac {

bool gecerli(const QString& adres);
// False when the address was refused or the desktop could not open it.
bool ac(const QString& adres);

// The same for web pages: http or https.
bool webGecerli(const QString& adres);
bool webAc(const QString& adres);

} // namespace adres_ac
