#pragma once
// What the secondary register's screens (pairing, login, the hall and its
// actions) share among their own source files: readers of the main
// register's answers and small drawing helpers. Not for other screens.

#include "core/json.h"
#include "features/dare/sag_panel_simgeleri.h"

#include <QColor>
#include <QIcon>
#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace ek_dare::ekrani_ic {

QString metin(const json::Object& o, std::string_view k);
bool bayrak(const json::Object& o, std::string_view k);
QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb r);
// The command data that names a table: {"masa": id}.
json::Object masaVerisi(const json::Object& masa);
// Whether a table's state is one of a running session.
bool mesgulDurum(const QString& durum);
// A line icon of the request panel's set as a button icon.
QIcon cizimIkonu(PanelSimgesi s, const QColor& r);
// A logo drawn before the main register announced its venue type is drawn
// again in place; the rest of the screen, and what was typed in it, stays.
void logolariYenile(QWidget* ekran);

} // namespace ek_dare::ekrani_ic
