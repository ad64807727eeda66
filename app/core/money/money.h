#pragma once
// Amounts are whole kuruş in a qint64; these turn typed lira into kuruş,
// round up to a step and print an amount the Turkish way.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace money {

// "1.234,56 TL", "−1,50 TL" (U+2212), "1.000 TL".
QString formatTl(qint64 kurus);

// The text with every amount's "TL" joined to its number by a no-break
// space, for a label that wraps: "TL" never goes onto a line of its own.
QString tlBitisik(QString metin);

// Lira to kuruş, rounded halves away from zero. A non-finite value, or one
// beyond about ±9.2e16 lira, gives 0 (never an overflow): it is meant for
// amounts written in the code; typed amounts go through tutarOku.
qint64 tl(double lira);

// Money as a cashier types it, the Turkish or the plain way: "1.500",
// "1.500,50", "1500,5", "1500.50", "1 500". With a comma the points group
// thousands and the comma is the decimal mark; without one, several points
// group thousands, and so does a single point after one to three digits
// (not a lone 0) followed by exactly three ("1.500" is 1500 lira, "0.500"
// and "1500.500" are decimals); any other single point is the decimal mark.
// Grouped digits must come in threes ("1.50,00" does not read), and more
// than two decimals round to whole kuruş, halves away from zero. The text
// is read digit by digit, so no amount passes through a double.
struct Okuma
{
    enum class Durum {
        bos,       // nothing typed (or a lone sign)
        tamam,     // `kurus` holds the amount
        okunamadi, // not an amount
        eksi,      // below zero where that is not allowed
        cokBuyuk,  // above enBuyukTutar
    };
    Durum durum = Durum::bos;
    qint64 kurus = 0;
};

// The largest amount a typed field takes, 999.999.999,99 TL: far above what
// a venue handles, and far enough below the end of qint64 that sums of many
// such amounts (a cash count, a day's takings) cannot overflow.
inline constexpr qint64 enBuyukTutar = 99'999'999'999;

// An amount that came from outside the register (a peer, the owner's phone,
// a stored setting) brought to 0 … enBuyukTutar (±enBuyukTutar when it may
// be negative): for a reader that holds a value to its bound instead of
// refusing it.
qint64 sinirla(qint64 kurus, bool eksiOlur = false);

// Why an amount from outside the register cannot be taken as `ne` ("Tutar",
// "Fiyat"): "Fiyat en fazla 999.999.999,99 TL olabilir.", or below zero
// where that is not allowed, "Fiyat eksi olamaz."; nothing when it can.
// However the amount was written (a JSON number or a text of digits), every
// save that takes one from outside asks this before it stores it.
std::optional<QString> tutarEngeli(qint64 kurus, const QString& ne, bool eksiOlur = false);

Okuma tutarOku(const QString& metin, bool eksiOlur = false);
// The amount, or nothing when the text is empty or does not read.
std::optional<qint64> tlOku(const QString& metin, bool eksiOlur = false);

// What a money field shows for an amount, in the form tutarOku reads back:
// "50" for 5000, "12,50" for 1250, "-3,05" for -305.
QString alanMetni(qint64 kurus);

// Sums and products of amounts and counts that stop at the ends of qint64
// instead of wrapping round: a figure stored before its bounds were held
// gives a huge total, never one of the other sign.
qint64 doygunTopla(qint64 a, qint64 b);
qint64 doygunCikar(qint64 a, qint64 b);
qint64 doygunCarp(qint64 a, qint64 b);

// Smallest multiple of step not below amount; the amount itself when the
// step is below 2, the amount below 1, or the multiple beyond qint64.
qint64 roundUpTo(qint64 amount, qint64 step);

} // namespace money
