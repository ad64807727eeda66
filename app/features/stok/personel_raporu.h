#pragma once
// The stock screen's tab "Personel tüketimi": what staff consumed at cost,
// this month and last, person by person, and the latest bookings.

#include "core/tarih.h"
#include "data/isletme_modelleri.h"

#include <QWidget>

class DareStore;
class HucreTablosu;
class QLabel;
class QStackedWidget;

class PersonelRaporu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonelRaporu)

public:
    static constexpr int enFazlaSatir = 200;

    // This month runs from its first midnight to a minute past now; last
    // month from its first midnight to this month's.
    struct Donemler
    {
        Tarih gecenAyBasi, buAyBasi, buAySonu;
    };
    static Donemler donemler(const Tarih& simdi);

    explicit PersonelRaporu(const DareStore& d, QWidget* parent = nullptr);

    void yenile();

    QWidget* kartlar() const { return _kartlar; }
    HucreTablosu* kisiTablosu() const { return _kisiler; }
    HucreTablosu* hareketTablosu() const { return _hareketler; }
    QLabel* bosYazi() const { return _bos; }

private:
    const DareStore& _d;
    QWidget* _kartlar;
    QStackedWidget* _kisiKutusu;
    HucreTablosu* _kisiler;
    QLabel* _bos;
    QWidget* _hareketKutusu;
    HucreTablosu* _hareketler;

    struct KisiSatiri
    {
        QString ad;
        qint64 buAy = 0, gecenAy = 0;
    };
    QList<KisiSatiri> _kisiSatirlari;
    struct HareketSatiri
    {
        StokHareket h;
        QString urunAdi;
    };
    QList<HareketSatiri> _hareketSatirlari;
};
