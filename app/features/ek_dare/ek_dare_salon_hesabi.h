#pragma once
// The arithmetic of the secondary register's hall, apart from its widgets:
// what a card shows of a table's entry, the tabs and the action menu built
// from the status document, a floor-plan cell, and the open-session
// dialog's starting values and typed money. Everything reads the main
// register's document tolerantly: a missing or mistyped value is a default.

#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace ek_dare {

// 60 → "1 saat", 45 → "45 dk", 90 → "1 sa 30 dk", 0 → "0 saat".
QString sureYazi(qint64 dakika);

// How a state looks on the card.
// Colours are 0xAARRGGBB, as QRgb holds them.
struct DurumGorunumu
{
    QString cip;
    quint32 renk;
    quint32 koyu;
    std::optional<quint32> arka; // none: the palette's panel colour
};
DurumGorunumu durumGorunumu(const json::Object& masa);

// The live figures of a busy card.
struct CanliFigur
{
    QString ust;
    QString buyuk;
    double ilerleme = 0;
    qint64 oynananSn = 0;
};
// `simdi` is the main register's clock now, `belgeSaati` the document's
// time; only a running table advances between polls, never backwards.
CanliFigur canliFigur(const json::Object& masa, const Tarih& simdi, const Tarih& belgeSaati);

struct Sekme
{
    QString anahtar;
    QString etiket;
    qsizetype sayi = 0;
};
// "Tümü", a tab per room and per kind when there are two or more, "Jetonlu"
// when there is a token machine.
QList<Sekme> sekmeler(const json::Object& durum);
// Whether the tab takes the table.
bool sekmedeMi(const QString& anahtar, const json::Object& masa);

struct MenuGirdisi
{
    QString etiket;
    QString anahtar;
};
// The action menu's entries for a table, by its state and the modules.
QList<MenuGirdisi> islemMenusu(const json::Object& durum, const json::Object& masa);

// The floor-plan cell of an item: a list of exactly two integers.
std::optional<std::pair<qint64, qint64>> krokiHucresi(const json::Value& v);

// The money typed as "Verilen para (TL)": dots are thousands separators, a
// comma the decimal point; 0 when it does not read.
qint64 verilenParaKurus(const QString& metin);

// What the open-session dialog starts with.
struct AcmaBaslangici
{
    QList<qint64> sureler;        // the preset chips, the initial one added
    std::optional<qint64> dakika; // none: open-ended
    int kol = 2;
};
AcmaBaslangici acmaBaslangici(const json::Object& durum, const json::Object& masa, const json::Object& bilgi,
                              const std::optional<json::Object>& bekleyen, const std::optional<json::Object>& randevu);

} // namespace ek_dare
