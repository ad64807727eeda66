#pragma once
// The arithmetic of the secondary register's bill screen, kept apart from
// its widgets: which lines are chosen, how much the next payment is, how the
// pay button reads and when a short payment may be sent. All of it works on
// the bill view the main register sent, never on a bill of its own.

#include "core/json.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace ek_dare {

// How the next payment is measured; the value names travel as "mod".
enum class Mod { tamami, kisiye, kalem, tutar };

QString modAdi(Mod m);

// Group key to the number of that group's lines chosen.
using KalemSecimi = QMap<QString, qint64>;

// "<tur>#<anahtar>#<odemeNo>": changes when a payment covers the group, so a
// selection never points at paid lines.
QString grupAnahtari(const json::Object& grup);

// The ids of the chosen unpaid lines, in view order.
QStringList seciliKalemler(const json::Object& hesap, const KalemSecimi& secim);

struct OdemeDurumu
{
    Mod mod = Mod::tamami;
    qint64 kisi = 2;
    KalemSecimi secim;
    QString tutarAlani;
    QString yontem = QStringLiteral("nakit");
};

// The amount of the payment about to be taken, in kuruş.
qint64 odemeTutari(const json::Object& hesap, const OdemeDurumu& o);

// Money typed in the amount question: dots are thousands separators, a
// comma is the decimal point. Nothing when the text is not a number.
std::optional<qint64> tutarOku(const QString& metin);
// The amount question's starting text: "15" for 1500, "12,50" for 1250,
// empty for 0.
QString tutarMetni(qint64 kurus);

// An amount as the amount field shows it: "12,50", "50".
QString tutarYazimi(qint64 kurus);

// The chosen method, or "nakit" when the view no longer offers it.
QString gecerliYontem(const json::Object& hesap, const QString& yontem);

struct OdemeDugmesi
{
    bool etkin = false;
    QString etiket;
};

// The pay button for the view and the panel's state (busy or not).
OdemeDugmesi odemeDugmesi(const json::Object& hesap, const OdemeDurumu& o, bool mesgul);

// The taken amount of a short payment when it may be sent: typed, at least
// 0 and below the remainder. The text is read as typed money, so "1.500" is
// fifteen hundred lira.
std::optional<qint64> eksikAlinan(const QString& metin, qint64 kalan);

} // namespace ek_dare
