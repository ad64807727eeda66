#pragma once
// Tab 5 of the tariff, "İndirim, bakiye ve puan": the cash-payment discount,
// the gift on balance top-ups and the loyalty-point rate, each while its
// module is on. Settings, set at once on every keystroke.

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class FiyatScreen;
class SayiKutusu;

class IndirimPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IndirimPaneli)

public:
    static constexpr int enCokNakitIndirim = 50;
    static constexpr int enCokHediye = 100;
    static constexpr int enCokPuan = 50;

    explicit IndirimPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();

private:
    FiyatScreen& _ekran;
    QList<std::pair<QPointer<SayiKutusu>, std::function<void(SayiKutusu*)>>> _alanlar;
};
