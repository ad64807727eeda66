#pragma once
// The line icons of the stock screens that the shell's set does not have,
// drawn in any colour so that they follow the palette.

#include <QColor>
#include <QIcon>

enum class StokSimgesi { kutuEkle, fire, liste, ok };

QIcon stokSimgesi(StokSimgesi s, const QColor& renk, int boyut = 18);
// Draws the icon into a rectangle (a table cell paints it without a pixmap).
void stokSimgesiCiz(class QPainter& p, StokSimgesi s, const QColor& renk, const QRectF& alan);
