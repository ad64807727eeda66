#pragma once
// What the panels of the end-of-day screen share: how amounts, differences
// and times are written, coloured boxes, and the label-and-amount row.

#include "core/tarih.h"
#include "features/shell/dare_renk.h"

#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace gun_sonu {

// A difference: "+" before a positive amount, "−" before a negative one.
QString farkYazi(qint64 kurus);
// "05.03.2026 09:07"
QString tarihSaat(const Tarih& t);
// "09:07"
QString saatYazi(const Tarih& t);

enum class Ton { uyari, basari, vurgu };
// The child in a box tinted for a warning, an agreement or a request.
QWidget* tonluKutu(QWidget* cocuk, Ton ton);
QRgb tonRengi(Ton ton);

// A row of the reports: the label on the left (with an optional muted
// sub-text under it), the amount on the right. The row carries "etiket" and
// "tutar" as properties, so that what it says can be read back.
struct SatirAyari
{
    QString aciklama{};
    std::optional<QRgb> renk{};
    bool kalin = false;
    int piksel = 13;
};
QWidget* tutarSatiri(const QString& etiket, const QString& tutar, const SatirAyari& ayar = {});

// A titled box whose heading wraps: the kit's panel keeps its heading on one
// line, which would set the width of a narrow column.
QWidget* bolumKutusu(const QString& baslik, const QString& altBaslik, QWidget* govde);

// A plain label, wrapped, in the given size and colour.
QLabel* sarilanYazi(const QString& metin, int piksel, int kalinlik, QRgb renk);

} // namespace gun_sonu
