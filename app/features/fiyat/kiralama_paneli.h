#pragma once
// Tab 4 of the tariff, "Kiralama": take-home console rental prices and the
// controller rental prices. Settings, set at once on every keystroke.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FiyatScreen;
class SayiKutusu;

class KiralamaPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KiralamaPaneli)

public:
    static inline const QStringList modeller{QStringLiteral("PS5"), QStringLiteral("PS5 Pro"), QStringLiteral("PS4")};

    explicit KiralamaPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    // Shows the settings again: a model without prices of its own follows PS5.
    void tazele();

private:
    FiyatScreen& _ekran;
    // Each field with what it shows.
    QList<std::pair<QPointer<SayiKutusu>, std::function<std::optional<qint64>()>>> _alanlar;
};
