#pragma once
// The pencil of the "Düzenle" buttons, drawn in any colour.

#include <QColor>
#include <QIcon>

QIcon kalemSimgesi(const QColor& renk, int boyut = 18);
