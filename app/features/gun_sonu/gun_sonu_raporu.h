#pragma once
// The report of the period about to be closed: summary cards, where the
// income came from, where the money is, what the drawer must hold and why
// that differs from the income, and the best sellers.

#include "data/parcalar/donem_raporu.h"

#include <QList>
#include <QWidget>

class AppSettings;
class DareStore;

class GunSonuRaporu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSonuRaporu)

public:
    // The cash movements of the period that the bill report cannot tell
    // apart: cash-only sums by kind, and other incomes taken by card or
    // transfer, by method. Worked out once per redraw.
    struct Hareketler
    {
        EnumToplami<DareHareketTuru> nakit;
        EnumToplami<PayMethod> nakitDisiGelir;
        static Hareketler topla(const DareStore& d, const Tarih& bas, const Tarih& son);
    };

    // Two columns from this width of the report on.
    static constexpr int ikiSutunGenisligi = 900;

    GunSonuRaporu(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r, const Hareketler& h,
                  qint64 acilis, QWidget* parent = nullptr);

    // Everything the report shows, as one text: the screen builds the report
    // anew only when it changed.
    static QString imza(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r, const Hareketler& h,
                        qint64 acilis);

    bool ikiSutun() const { return _ikiSutun; }

    // Net cash the period put in the drawer, worked out step by step from
    // the income (section 4).
    static qint64 adimlarSonucu(const DonemRaporu& r, const Hareketler& h);

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void diz(bool ikiSutun);

    QList<QWidget*> _sol;
    QList<QWidget*> _sag;
    QWidget* _urunler = nullptr;
    bool _urunSatisi = true;
    bool _ikiSutun = false;
    bool _dizildi = false;
    class QHBoxLayout* _sutunlar = nullptr;
    class QVBoxLayout* _solSutun = nullptr;
    class QVBoxLayout* _sagSutun = nullptr;
};
