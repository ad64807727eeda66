#pragma once
// Line icons of the menu rows and the register jobs, drawn in any colour on
// a 24 × 24 grid so that they follow the palette without image files.

#include <QColor>
#include <QIcon>

enum class CerceveSimgesi {
    izgara, yaris, jeton, takvim, grup, kupa, konsol, hizmet, kisi, defter, kutu, kamyon, qr, kart, oyunKolu,
    masa, oynat, anahtar, guc, fiyatEtiketi, notKagidi, grafik, gelir, odeme, gunSonu, fis, tablo, kullanicilar,
    ayar, geriBildirim, cikis,
    // jobs and the frame's own marks
    zamanlayici, aktar, simsek, fincan, ara, tema, klavye, bilgi, zil, telefon, sohbet,
};

QIcon cerceveSimgesi(CerceveSimgesi s, const QColor& renk, int boyut = 20);
