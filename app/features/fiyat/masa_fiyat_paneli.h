#pragma once
// Tab 0 of the tariff: the plain hourly price of each station kind, the
// surcharge of each room, billiard prices per player and the price of single
// stations, with the price each station costs right now under the edits.

#include <QHash>
#include <QPointer>
#include <QWidget>

class FiyatScreen;
class QLabel;

class MasaFiyatPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MasaFiyatPaneli)

public:
    explicit MasaFiyatPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);

    // The station kinds shown: those of the shown stations in station
    // order, then the other kinds the venue type offers.
    static QStringList turler(const FiyatScreen& ekran);

    // The price-now column and the texts quoting the default rate.
    void tazele();

private:
    QWidget* girdi(const QString& ad, QWidget* alan);

    FiyatScreen& _ekran;
    QPointer<QLabel> _varsayilanNotu;
    QHash<QString, QPointer<QLabel>> _simdi; // station id → price now
};
