#pragma once
// Tab 1 of the tariff, "Gün ve saat": the empty-hour suggestions (when
// their module is on) above the price rows and the special days.

#include "core/pricing/pricing_settings.h"

#include <QPointer>
#include <QWidget>

class FiyatScreen;
class QVBoxLayout;

namespace gun_saat {

// The whole tab, laid out for the screen's width.
QWidget* sekme(FiyatScreen& ekran);

// The empty-hour suggestions; none yet.
QWidget* bosSaatPaneli(FiyatScreen& ekran);
// The price rows of the working copy.
QWidget* satirPaneli(FiyatScreen& ekran);

// "Pzt, Cmt · 18:00–24:00 · PS5 · Özel gün": the conditions of a rule.
QString kosulOzeti(const FiyatScreen& ekran, const PriceRule& r);

} // namespace gun_saat

// The working rules, read only: names, conditions and hourly rates.
class SatirListesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SatirListesi)

public:
    explicit SatirListesi(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();

private:
    FiyatScreen& _ekran;
    QPointer<QWidget> _satirlar;
    QVBoxLayout* _duzen;
};

// The special days of the working copy, each with its delete button.
class OzelGunPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OzelGunPaneli)

public:
    explicit OzelGunPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();

private:
    FiyatScreen& _ekran;
    QPointer<QWidget> _satirlar;
    QVBoxLayout* _duzen;
    QString _gosterilen; // what the rows show, to rebuild only on a change
};
