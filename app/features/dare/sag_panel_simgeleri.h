#pragma once
// The line icons of the request panel, the connection line and the request
// strip, drawn in any colour on a 24 × 24 grid.

#include <QColor>
#include <QRectF>

class QPainter;

enum class PanelSimgesi {
    uyari, kopukBaglanti, baglanti, takvimCarpi, takvimOnay, anahtar, termometre, yasak, sohbet, saatArti,
    duraklat, oynat, zil, sepet, ev, kupa, koltuk, oklar, fis, zamanlayici, el, fincan, para, kisiEksi, kisiArti,
    giris
};

void panelSimgesiCiz(QPainter& p, PanelSimgesi s, const QRectF& alan, const QColor& renk);
