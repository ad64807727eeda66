#pragma once
// Small pieces the stock screen's tabs share: signed amounts in their sign
// colours and the rebuilt row of summary cards.

#include <QRgb>
#include <QString>

#include <optional>

class QWidget;

namespace stok_ortak {

// "+" before an amount above 0, the money text otherwise ("−" below 0).
QString isaretliTutar(qint64 kurus);
// Good at 0, warning below, accent above.
QRgb isaretRengi(qint64 deger);
// A box whose children flow in rows (chips, cards) and that asks for the
// height its rows take at its width, so a dialog sized by its contents does
// not cut off the last row.
QWidget* akisKutusu(int yatayAra = 6, int dikeyAra = 6);
// Empties a widget's layout, dropping its widgets.
void bosalt(QWidget* kutu);
// Adds a summary card to a widget whose layout flows cards.
void kartEkle(QWidget* kutu, const QString& ad, const QString& baslik, const QString& deger,
              std::optional<QRgb> renk, const QString& not_);

} // namespace stok_ortak
