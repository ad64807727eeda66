#pragma once
// What the parts of the secondary register's bill screen (its frame and
// commands, the drawing, the payment panel, the actions) share among their
// own source files: readers of the bill view and the screen's small widgets.
// Not for other screens.

#include "core/json.h"
#include "features/shell/simgeler.h"

#include <QRgb>
#include <QString>

#include <optional>
#include <string_view>

class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

namespace ek_dare::hesap_ic {

QString metin(const json::Object& o, std::string_view anahtar);
qint64 sayi(const json::Object& o, std::string_view anahtar);
bool bayrak(const json::Object& o, std::string_view anahtar);
json::Object nesne(const json::Object& o, std::string_view anahtar);
QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb renk);

// The few small pictures of this screen, drawn in the text colour so that
// they follow the palette (the offscreen and kiosk fonts have no emoji).
enum class Resim { kisi, defter, cuzdan, saat };

QLabel* resimEtiketi(Resim ne, QRgb renkli, int boy = 18);
// The program's push buttons: outlined, or filled for the one that goes on.
QPushButton* dugme(const QString& m, bool dolu = false);
// A text button without a frame, for the small actions of a row.
QPushButton* metinDugmesi(const QString& m);
// The title bar's back arrow, as the main register's bill page has it.
QPushButton* geriDugmesi();
// A button in a pair of palette colours: the closing one, and the ones
// that end a bill without the whole amount.
void renkliDugme(QPushButton* b, QRgb yaziRengi, QRgb arka, QRgb kenar);
// A square minus or plus beside a count, drawn with the shell's icons.
QToolButton* kucukDugme(Simge s, const QString& ad, const QString& ipucu);
// A row with its label at the left and an amount at the right.
QWidget* satir(const QString& etiket, const QString& tutar, bool buyuk = false, std::optional<QRgb> renkli = {});
QWidget* kutu(QWidget* ic);
QScrollArea* kaydir(QWidget* ic);
// The payment mode of a payment row, as the list shows it.
QString modEtiketi(const QString& mod);

} // namespace ek_dare::hesap_ic
