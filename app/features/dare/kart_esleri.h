#pragma once
// The devices the card menu reaches beyond the store: the PC agent server,
// the television app server with its drivers, and the PC speed and live
// screen dialogs. Each is linked in by its own part of the program; while
// one is missing the menu behaves as without it (no agent, no TV entries).
// Tests put fakes here.

#include "data/ag_cihazlari.h"

#include <QString>

#include <functional>
#include <optional>

class DareStore;
class QWidget;

// Named as the servers they stand for, in a namespace of their own: the
// service objects of start-up carry the same names.
namespace kart_esleri {

// The PC agent server: connections, agent maintenance and power commands.
// A refusal is the Turkish sentence shown unchanged.
class JovaSunucu
{
public:
    virtual ~JovaSunucu() = default;
    virtual bool bagli(const QString& masaId) const = 0;
    virtual bool bakimda(const QString& masaId) const = 0;
    virtual std::optional<QString> bakimBaslat(const QString& masaId) = 0;
    virtual std::optional<QString> bakimBitir(const QString& masaId) = 0;
    virtual std::optional<QString> guc(const QString& masaId, bool yenidenBaslat) = 0;
    virtual std::optional<QString> uyandir(const QString& masaId) = 0;
};

// Which driver a television record gets: `yok` stands for the driver that
// can do nothing over the network.
enum class TvSurucuTuru { yok, sony, lg, samsung };

// The television app server.
class QorTv
{
public:
    virtual ~QorTv() = default;
    virtual bool uygulamaBagli(const AgCihazKaydi& kayit) const = 0;
    // "kapat", "ac" or "hdmi".
    virtual std::optional<QString> elle(const AgCihazKaydi& kayit, const QString& komut) = 0;
};

struct Esler
{
    JovaSunucu* jova = nullptr;
    QorTv* qorTv = nullptr;
    // The driver of a television record; none for a record without a known
    // brand, and none at all until the drivers are linked in.
    std::function<std::optional<TvSurucuTuru>(const AgCihazKaydi&)> tvSurucusu;
    // The speed profile dialog and the live screen window of one PC.
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId)> pcHiziSec;
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId)> pcEkraniniIzle;
};

inline Esler& esler()
{
    static Esler e;
    return e;
}

} // namespace kart_esleri
