#pragma once
// The week and the month of the appointment screen: each day's appointments
// as cards (week) or lines (month); a tap on a day leads to its timeline, a
// tap on an appointment to its dialog. Both are painted in one widget.

#include "data/randevu_modelleri.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <functional>

class DareStore;

using GunDokunusu = std::function<void(const QDate&)>;
using RandevuAcici = std::function<void(const Randevu&)>;

class RandevuHaftasi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuHaftasi)

public:
    static constexpr int baslikYuksekligi = 34;
    static constexpr int kartYuksekligi = 58;
    static constexpr int aralik = 8;

    RandevuHaftasi(const DareStore& d, const QDate& gun, const QDate& bugun, const QList<Randevu>& randevular,
                   GunDokunusu gune, RandevuAcici randevuya, QWidget* parent = nullptr);

    // The Monday of the day's week.
    static QDate haftaBasi(const QDate& gun);
    QList<Randevu> gununRandevulari(int sutun) const;
    QRectF sutunKutusu(int sutun) const;
    QRectF kartKutusu(int sutun, int sira) const;
    void dokun(const QPointF& p);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    QDate _bas;
    QDate _bugun;
    QList<QList<Randevu>> _gunler;
    QList<QList<QString>> _yerler;
    GunDokunusu _gune;
    RandevuAcici _randevuya;
};

class RandevuAyi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuAyi)

public:
    static constexpr int hucreYuksekligi = 92;
    static constexpr int gunBasligi = 20;
    static constexpr int aralik = 6;

    RandevuAyi(const QDate& gun, const QDate& bugun, const QList<Randevu>& randevular, GunDokunusu gune,
               QWidget* parent = nullptr);

    // The Monday on or before the 1st of the day's month.
    static QDate izgaraBasi(const QDate& gun);
    // Four to six.
    static int haftaSayisi(const QDate& gun);
    QDate hucreGunu(int satir, int sutun) const { return _izgara.addDays(satir * 7 + sutun); }
    QRectF hucreKutusu(int satir, int sutun) const;
    // The lines a cell shows under its day number.
    QStringList hucreSatirlari(const QDate& gun) const;
    void dokun(const QPointF& p);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    QList<Randevu> gunun(const QDate& gun) const;

    QDate _ilk;
    QDate _izgara;
    QDate _bugun;
    int _hafta;
    QList<Randevu> _randevular;
    GunDokunusu _gune;
};
