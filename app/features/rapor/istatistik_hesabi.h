#pragma once
// The figures of the statistics screen without widgets: the period's
// report and what is worked out of it (days, income, occupancy), the income
// items and deductions, the comparison rows, the income per table and the
// outage rows. The screen and the benchmark both build them here.

#include "data/hizmet_modelleri.h"
#include "data/isletme_modelleri.h"
#include "data/parcalar/donem_raporu.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class DareStore;

namespace istatistik {

// Whole days of [bas, son), at least 1. Over the real length: a long
// period's daily average and occupancy are not taken over a shorter one.
qint64 gunSayisi(const Tarih& bas, const Tarih& son);
// The dates the daily chart shows: one per day from bas, at most 400.
QList<QDate> grafikGunleri(const Tarih& bas, qint64 gun);
inline constexpr qint64 grafikSiniri = 400;
// Opening hours assumed per station and day.
inline constexpr qint64 gunlukSaat = 14;

// A whole percent of `dakika` played against `saat` hours; halves away from
// zero; 0 without hours.
qint64 doluluk(qint64 dakika, qint64 saat);

struct Ozet
{
    DonemRaporu rapor;
    qint64 gun = 1;
    qint64 toplamGelir = 0;
    qint64 net = 0;
    qint64 doluluk = 0;

    static Ozet hesapla(const DareStore& d, const Tarih& bas, const Tarih& son);
};

struct Kalem
{
    QString etiket;
    qint64 tutar = 0;
};
// "Oyun süresi", "Büfe", … in the order they are listed.
QList<Kalem> brutKalemler(const DonemRaporu& r);
// "İndirim", "Hediye süre", …; amounts positive.
QList<Kalem> dusulenler(const DonemRaporu& r);

// --- the period comparison ---------------------------------------------------

enum class Bicim { para, sayi, saat };

struct KarsilastirmaSatiri
{
    QString etiket;
    double a = 0; // this period
    double b = 0; // the compared one
    Bicim bicim = Bicim::para;
    bool gider = false; // a rise is bad

    QString yaz(double v) const;
    QString farkHucresi() const;
    QString yuzdeHucresi() const;
    // none: muted; true: better; false: worse.
    std::optional<bool> iyiMi() const;
};

QList<KarsilastirmaSatiri> karsilastirma(const DonemRaporu& a, const DonemRaporu& b, bool giderModulu);

// --- income per table and outages ------------------------------------------

// The report's tables, largest total first.
QList<MasaGeliri> masaGelirleri(const DonemRaporu& r);
inline qint64 toplam(const MasaGeliri& m) { return m.oyun + m.urun + m.ekipman + m.hizmet + m.diger; }

// The records that began in [bas, son), newest first.
QList<KesintiKaydi> kesintiler(const DareStore& d, const Tarih& bas, const Tarih& son);
// Minutes of the records counted as outages.
qint64 sayilanDakika(const QList<KesintiKaydi>& l);
// "3 sa 5 dk"
QString saatDakika(qint64 dakika);

} // namespace istatistik
