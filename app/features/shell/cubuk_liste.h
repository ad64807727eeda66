#pragma once
// A list of labelled horizontal bars, largest first, with optional shares
// and a total line.

#include "features/shell/dare_renk.h"

#include <QList>
#include <QWidget>

#include <optional>

class CubukListe final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CubukListe)

public:
    struct Satir
    {
        QString etiket;
        double deger = 0;
        QString degerMetni;
    };
    struct Ayar
    {
        std::optional<QRgb> renk; // default: the accent
        int sinir = 10;
        QString toplamMetni;      // empty: no total line
        bool yuzde = false;
        int degerGenisligi = 90;
    };

    CubukListe(const QList<Satir>& satirlar, const Ayar& ayar, QWidget* parent = nullptr);

    // What is drawn, worked out apart from the drawing.
    struct Hesap
    {
        QList<Satir> gosterilen;
        double olcek = 1;
        double toplam = 0;
        int kalan = 0;                 // rows beyond the limit
        QList<std::optional<int>> yuzdeler; // per shown row; none when the total is not above 0
    };
    static Hesap hesapla(const QList<Satir>& satirlar, int sinir);
    // Bar length for the space available: at least 2 pixels, at most all of it.
    static double cubukBoyu(double deger, double olcek, double genislik);
};
