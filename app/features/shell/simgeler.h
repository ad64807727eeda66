#pragma once
// The few line icons the shell's widgets need, drawn in any colour so that
// they follow the palette without image files.

#include <QColor>
#include <QIcon>

enum class Simge {
    kilit, takvim, kisiEkle, onay, eksi, arti, kapat, kucult, buyut, tarayici,
    goz, gozKapali, cikar, ekle, geriAl, cop, agAra, kalem,
    // chevrons pointing left and right
    solOk, sagOk
};

QIcon simge(Simge s, const QColor& renk, int boyut = 18);
// The plain left arrow of a page's way back (the bill pages, the page of a
// bill whose time is up).
QIcon geriOku(const QColor& renk);
