#pragma once
// The stock screen's tab "Sayım sonuçları": what the counts found, this
// month and overall, and the list of every count; and the detail dialog of
// one count. Both only read the store's counts.

#include "data/isletme_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <functional>

class DareStore;
class HucreTablosu;
class QLabel;
class QStackedWidget;

class SayimSonuclari final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayimSonuclari)

public:
    SayimSonuclari(const DareStore& d, std::function<void(const SayimKaydi&)> detay, QWidget* parent = nullptr);

    void yenile();

    // The counts as the table lists them, newest first.
    const QList<SayimKaydi>& sayimlar() const { return _sayimlar; }
    HucreTablosu* tablo() const { return _tablo; }
    QWidget* kartlar() const { return _kartlar; }
    QLabel* bosYazi() const { return _bos; }

private:
    const DareStore& _d;
    std::function<void(const SayimKaydi&)> _detay;
    QList<SayimKaydi> _sayimlar;
    QWidget* _kartlar;
    QStackedWidget* _govde;
    HucreTablosu* _tablo;
    QLabel* _bos;
};

class SayimDetayPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayimDetayPenceresi)

public:
    SayimDetayPenceresi(QWidget* parent, const SayimKaydi& sayim);
    HucreTablosu* tablo() const { return _tablo; }

private:
    QList<SayimSatiri> _satirlar;
    HucreTablosu* _tablo;
};
