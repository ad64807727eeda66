#pragma once
// One entry of the game menu that the client PCs show through the PC agent:
// what to start and through which launcher.

#include "core/json.h"

#include <QString>

#include <optional>

enum class OyunKaynagi { steam, epic, riot, battlenet, program, link };

template <>
struct json::EnumAdlari<OyunKaynagi>
{
    static constexpr std::array<std::string_view, 6> adlar{"steam", "epic", "riot", "battlenet", "program", "link"};
};

// Display text of a source ("Epic Games").
QString etiket(OyunKaynagi kaynak);
// What the target field of an entry expects for a source, shown as the
// field's hint ("Steam oyun numarası (ör. CS2: 730)").
QString ipucu(OyunKaynagi kaynak);

struct MenuOyunu
{
    QString id;
    QString ad;
    OyunKaynagi kaynak = OyunKaynagi::steam;
    // Steam game number, Epic application name, Riot product name,
    // Battle.net code, full path of a program, or a link.
    QString hedef;
    QString kategori = QStringLiteral("Oyun");

    // The first problem of the entry as a sentence for the cashier, or
    // nothing when the agent can start it.
    std::optional<QString> hata() const;

    json::Object toJson() const;
    static MenuOyunu fromJson(const json::Object& o);

    bool operator==(const MenuOyunu&) const = default;
};
