#pragma once
// The device under a station card, so that the floor reads as a row of
// screens: a console's card stands on a television's two feet, a PC's on a
// monitor stand, a simulator's sits in a monitor bezel on a stand. The
// floor and the secondary register's hall screen wrap their cards in it.

#include <QColor>
#include <QPolygonF>
#include <QWidget>

#include <utility>

// The two slanted feet of a television across a strip; repaints only when
// its colour changes.
class TvAyakBoya final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TvAyakBoya)

public:
    static constexpr int yukseklik = 9;
    explicit TvAyakBoya(QColor renk, QWidget* parent = nullptr);
    void renkAyarla(QColor renk);
    QColor renk() const { return _renk; }
    // The two feet of a strip W × H, left then right.
    static std::pair<QPolygonF, QPolygonF> ayaklar(qreal genislik, qreal yukseklik);

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QColor _renk;
};

class CihazCercevesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CihazCercevesi)

public:
    // Height of the stand: a neck of 8 over a base of 4.
    static constexpr int ayakYuksekligi = 12;

    CihazCercevesi(bool monitorlu, bool pc, QColor cerceveRengi, QWidget* icerik, QWidget* parent = nullptr);

    void renkAyarla(QColor renk);
    QColor renk() const { return _renk; }
    QWidget* icerik() const { return _icerik; }
    bool cerceveli() const { return _monitorlu && !_pc; }
    // Where the card lies.
    QRect icerikAlani() const;
    TvAyakBoya* tvAyaklari() const { return _tv; }

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    bool _monitorlu;
    bool _pc;
    QColor _renk;
    QWidget* _icerik;
    TvAyakBoya* _tv = nullptr;
};
