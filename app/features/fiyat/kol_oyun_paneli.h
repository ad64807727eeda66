#pragma once
// Tab 2 of the tariff, "Kol ve oyun": the percentage and hourly extra per
// controller count with a worked example, and the hourly extra per game.

#include <QList>
#include <QPointer>
#include <QWidget>

class FiyatScreen;
class QLabel;
class SayiKutusu;
class Secim;

class KolPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KolPaneli)

public:
    explicit KolPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    // The example column, the note and the percentages a count inherits.
    void tazele();

    // (default rate × percent + 50) ÷ 100 in whole kuruş, plus the extra.
    static qint64 ornek(qint64 varsayilan, qint64 yuzde, qint64 fark);

private:
    FiyatScreen& _ekran;
    QList<QPointer<SayiKutusu>> _yuzdeler;
    QList<QPointer<QLabel>> _ornekler;
    QPointer<QLabel> _not;
};

class OyunPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OyunPaneli)

public:
    explicit OyunPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();

private:
    FiyatScreen& _ekran;
    QPointer<Secim> _sonra;
    QPointer<Secim> _once;
};
