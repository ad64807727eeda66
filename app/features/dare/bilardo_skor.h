#pragma once
// The score of a billiard table's match: the box on the table's card and
// the dialog in which the cashier scores the match stroke by stroke, ends
// it, undoes a step, starts the rematch and, when the loser pays, writes
// the bill to the loser. The scoring rules are the match's own; the views
// only choose which step runs.

#include "data/bilardo.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <functional>

class DareStore;
class QScrollArea;

// The dark box in the middle row of a billiard card: the two players with
// their scores, or the short score, and a line of the game or the result.
class BilardoSkorKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilardoSkorKutusu)

public:
    BilardoSkorKutusu(DareStore& d, const QString& masaId, const BilardoMac& mac, bool buyuk,
                      QWidget* parent = nullptr);

    void ayarla(const BilardoMac& mac, bool buyuk);
    // The second line as drawn.
    QString altSatir() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    // The press is the box's own, so the card under it starts no drag or
    // long press.
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    DareStore& _d;
    QString _masaId;
    BilardoMac _mac;
    bool _buyuk;
};

// Opens the score dialog over `baglam`; returns once it has closed.
void bilardoSkorAc(QWidget* baglam, DareStore& d, const QString& masaId);

class BilardoSkorPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BilardoSkorPenceresi)

public:
    BilardoSkorPenceresi(DareStore& d, const QString& masaId, QWidget* parent = nullptr);

    // Draws the dialog again from the table's session.
    void ciz();
    // Applies one step to the match, records it and draws again; does
    // nothing once the session or the match is gone.
    void _yap(const std::function<void(BilardoMac&)>& adim);
    void _maciBitir();

    QWidget* icerikAlani() const { return _alan; }
    QPushButton* geriAlDugmesi() const { return _geriAl; }
    QPushButton* bitirDugmesi() const { return _bitir; }
    QPushButton* rovansDugmesi() const { return _rovans; }
    QPushButton* kapatDugmesi() const { return _kapat; }

    // "2,500": the average per visit with three decimals.
    static QString ortalama(int skor, int istaka);

private:
    QWidget* oyuncuKarti(const BilardoMac& mac, int i);
    QWidget* skorDugmeleri(const BilardoMac& mac);
    QWidget* sonucKutusu(const BilardoMac& mac);

    DareStore& _d;
    const QString _masaId;
    QLabel* _baslik;
    QLabel* _hedef;
    QScrollArea* _kaydirma;
    QWidget* _alan = nullptr;
    QPushButton* _geriAl;
    QPushButton* _bitir;
    QPushButton* _rovans;
    QPushButton* _kapat;
};
