#pragma once
// Suppliers who restock the buffet on fixed weekdays, and the orders placed
// with them from placing to delivery or cancellation.

#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct Tedarikci
{
    QString id;
    QString ad;
    QString telefon;
    // Weekdays (1 = Monday … 7 = Sunday) of visits to take orders and of
    // deliveries. Sets: each day once, in the order first added.
    QList<qint64> ziyaret;
    QList<qint64> teslimat;
    // Ids of the products it supplies; each once, in the order first added.
    QStringList urunler;
    // Units per case, by product id.
    QMap<QString, qint64> koliler;
    QString not_;
    // A deleted supplier stays in the list, inactive, for its old orders.
    bool aktif = true;

    json::Object toJson() const;
    static Tedarikci fromJson(const json::Object& o);

    bool operator==(const Tedarikci&) const = default;
};

// One order. Receiving and cancelling change the stored order itself.
struct TedarikciSiparisi
{
    static inline const QString durumBekliyor = QStringLiteral("bekliyor");
    static inline const QString durumTeslim = QStringLiteral("teslim");
    static inline const QString durumIptal = QStringLiteral("iptal");

    QString id;
    // The supplier's id.
    QString tedarikci;
    // When the order was placed.
    Tarih tarih;
    // Units ordered, by product id.
    QMap<QString, qint64> kalemler;
    QString kasiyer;
    // The supplier's next delivery day when the order was placed.
    std::optional<Tarih> beklenen;
    // "bekliyor", "teslim" or "iptal".
    QString durum = durumBekliyor;
    std::optional<Tarih> teslim;
    // Units actually received, by product id; empty until delivery.
    QMap<QString, qint64> gelen;

    bool bekliyor() const { return durum == durumBekliyor; }

    json::Object toJson() const;
    static TedarikciSiparisi fromJson(const json::Object& o);

    bool operator==(const TedarikciSiparisi&) const = default;
};
