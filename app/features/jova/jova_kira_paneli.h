#pragma once
// "Kiralık simülatörler": the venue code that owner firms rent machines in
// with, and one card for every rental that waits for the manager or runs.
// It changes nothing but the clipboard and rebuilds on every store change.

#include <QWidget>

class DareStore;
class QVBoxLayout;

class JovaKiraPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(JovaKiraPaneli)

public:
    explicit JovaKiraPaneli(const DareStore& d, QWidget* parent = nullptr);

    void yenile();

    // The badge colours of a card: background and text.
    struct Rozet
    {
        QString metin;
        QRgb arka, yazi;
    };
    static const Rozet bekliyorRozeti, geriAliniyorRozeti, kiralikRozeti;

private:
    void planla();

    const DareStore& _d;
    QVBoxLayout* _govde = nullptr;
    bool _planli = false;
};
