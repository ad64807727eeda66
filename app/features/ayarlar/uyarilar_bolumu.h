#pragma once
// How the register warns (lead time, sound, spoken announcements, the bill
// screen at time-up, receipt tracking, the main-register mark) and how it
// looks (theme, text size, screen scale), with the function-key dialog.

#include "features/ayarlar/ayar_bolumu.h"

#include <QList>

class QPushButton;
class SayiKutusu;
class Secim;

class UyarilarBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UyarilarBolumu)

public:
    UyarilarBolumu(AppSettings& a, QWidget* parent = nullptr);
    void yenile() override;

    // The words of the sample "Sesi dene" plays.
    static QStringList denemeSozleri();

    SayiKutusu* dakikaKutusu() const { return _dakika; }
    AyarAnahtari* sesAnahtari() const { return _ses; }
    AyarAnahtari* sesliUyariAnahtari() const { return _sesliUyari; }
    AyarAnahtari* sesliHesapAnahtari() const { return _sesliHesap; }
    QWidget* sesCipleri() const { return _sesCinsi; }
    QList<Secim*> sesCinsiCipleri() const { return {_erkek, _kadin}; }
    QPushButton* sesiDeneDugmesi() const { return _dene; }
    AyarAnahtari* hesapAcAnahtari() const { return _hesapAc; }
    AyarAnahtari* fisTakibiAnahtari() const { return _fisTakibi; }
    AyarAnahtari* fisZorunluAnahtari() const { return _fisZorunlu; }
    AyarAnahtari* anaKasaAnahtari() const { return _anaKasa; }
    QList<Secim*> temaCipleri() const { return _tema; }
    QList<Secim*> yaziCipleri() const { return _yazi; }
    QList<Secim*> ekranCipleri() const { return _ekran; }
    QPushButton* kisayolDugmesi() const { return _kisayol; }

private:
    AppSettings& _a;
    SayiKutusu* _dakika;
    AyarAnahtari* _ses;
    QWidget* _sesAlti;
    AyarAnahtari* _sesliUyari;
    AyarAnahtari* _sesliHesap;
    QWidget* _sesCinsi;
    Secim* _erkek;
    Secim* _kadin;
    QPushButton* _dene;
    AyarAnahtari* _fisOtomatik;
    AyarAnahtari* _hesapAc;
    AyarAnahtari* _fisTakibi;
    AyarAnahtari* _fisZorunlu;
    AyarAnahtari* _anaKasa;
    QList<Secim*> _tema, _yazi, _ekran;
    QPushButton* _kisayol;
};

// Whether the PIN is asked at start and after how many idle minutes the
// register locks itself.
class GirisBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GirisBolumu)

public:
    static constexpr int dakikalar[] = {0, 5, 10, 15, 30, 60};

    GirisBolumu(AppSettings& a, QWidget* parent = nullptr);
    void yenile() override;

    AyarAnahtari* pinAnahtari() const { return _pin; }
    QList<Secim*> kilitCipleri() const { return _kilit; }

private:
    AppSettings& _a;
    AyarAnahtari* _pin;
    QList<Secim*> _kilit;
};
