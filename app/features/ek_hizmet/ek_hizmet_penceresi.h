#pragma once
// The extra services of one station's session: equipment, counted services,
// USB data. The bill screen and the card's menu both open it from here.

#include <QString>

class DareStore;
class QWidget;

void ekHizmetPenceresi(QWidget* baglam, DareStore& d, const QString& masaId);
