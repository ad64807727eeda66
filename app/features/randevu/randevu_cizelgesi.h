#pragma once
// The table timeline of one day, 10:00 to 02:00: a row per station on the
// floor, running sessions as bars, appointments as blocks, the line of now.
// Painted in one widget, so a day of forty stations costs one paint; the
// geometry is worked out apart from the painting.

#include "data/randevu_modelleri.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class DareStore;

class RandevuCizelgesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuCizelgesi)

public:
    static constexpr int pencereDakika = 960;
    static constexpr int saatSutunu = 16;
    static constexpr int etiketGenisligi = 110;
    static constexpr int baslikYuksekligi = 18;
    static constexpr int satirYuksekligi = 28;
    static constexpr int blokYuksekligi = 22;
    static constexpr int enDarBlok = 4;
    static constexpr int dilimDakika = 30;

    struct Satir
    {
        std::optional<QString> masaId; // none: "Masa seçilmedi"
        QString ad;
    };
    struct Blok
    {
        QRectF kutu; // in the drawing area
        Randevu randevu;
    };
    struct Cubuk
    {
        QRectF kutu;
        QString yazi;
    };

    // A tap on an appointment, or on a free place (start and table).
    using RandevuDokunusu = std::function<void(const Randevu&)>;
    using BosDokunus = std::function<void(const Tarih& baslangic, const std::optional<QString>& masaId)>;

    RandevuCizelgesi(const DareStore& d, const QDate& gun, const QList<Randevu>& randevular, const Tarih& simdi,
                     RandevuDokunusu randevuya, BosDokunus bosa, QWidget* parent = nullptr);

    // 10:00 of the day.
    static Tarih pencereBasi(const QDate& gun);
    // Whole minutes from the window's start, over its length, held to 0..1.
    static double oran(const Tarih& pencereBasi, const Tarih& t);
    // The block of an appointment on a row whose top is `ust`, in a drawing
    // area `w` wide.
    static QRectF blokKutusu(const Tarih& pencereBasi, const Randevu& r, double w, double ust);
    // The start a tap `dx` into a `w`-wide drawing area reserves.
    static Tarih dilimBasi(const Tarih& pencereBasi, double dx, double w);

    const QList<Satir>& satirlar() const { return _satirlar; }
    // Only while now lies inside the window.
    bool simdiIcinde() const;
    std::optional<double> simdiX(double w) const;
    QList<Blok> bloklar(double w) const;
    QList<Cubuk> cubuklar(double w) const;
    double alanGenisligi() const;
    // What a tap at `p` (widget coordinates) does.
    void dokun(const QPointF& p);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    bool event(QEvent* olay) override;

private:
    struct Oturum
    {
        int satir;
        Tarih bas;
        std::optional<Tarih> bitis; // planned end; none: open-ended
    };
    std::optional<Randevu> blokta(const QPointF& alanda) const;

    Tarih _bas;
    Tarih _simdi;
    QList<Satir> _satirlar;
    QList<Randevu> _randevular;
    QList<Oturum> _oturumlar;
    RandevuDokunusu _randevuya;
    BosDokunus _bosa;
};
