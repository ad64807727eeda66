#pragma once
// Tab 3 of the tariff, "Hesaplama kuralları": the default hourly rate, the
// free-cancel time, the minimum time and the billing step.

#include <QWidget>

class FiyatScreen;
class QComboBox;

class TemelFiyatPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemelFiyatPaneli)

public:
    static constexpr qint64 enCokIptalDakika = 60;

    explicit TemelFiyatPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);

    // The steps offered: 1, 5, 10, 15, 30 and the stored one when it is
    // none of these.
    static QList<qint64> adimlar(qint64 kayitli);
    static QString adimMetni(qint64 dakika);
};
