#pragma once
// The station card of the floor. PsKarti paints what the card shows (its
// look is worked out by kartGorunumu); SuruklenenKart sets it in the
// station's device frame or billiard table, routes clicks, keys and the
// long press, and carries the drag that moves a session or merges bills.
// Both are updated in place on every redraw, so an open menu or a drag
// outlives it.

#include "features/dare/kart_gorunumu.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

class BilardoCercevesi;
class BilardoSkorKutusu;
class SimBaglanti;
class TalepSatiri;
class CihazCercevesi;
class DareStore;
class QTimer;

class PsKarti final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PsKarti)

public:
    explicit PsKarti(QWidget* parent = nullptr);

    void ayarla(const KartGorunumu& g);
    const KartGorunumu& gorunum() const { return _g; }
    // The focus ring of the card that holds the keyboard.
    void odakAyarla(bool odak);
    // The corner radius; the billiard cloth clips to a smaller one.
    int yaricap() const;
    // A view that stands in the middle row instead of what the card paints
    // there (a billiard match's score box); nullptr for none. The card
    // places it and takes it as a child.
    void ortaKutusuAyarla(QWidget* kutu);
    QWidget* ortaKutusu() const { return _orta; }
    // On a free station: a view at the top of the body (the connection
    // line) and one in place of the body's last line (a request strip);
    // nullptr for none. The card places them and takes them as children.
    void bosKutulariAyarla(QWidget* ust, QWidget* alt);
    QWidget* ustKutusu() const { return _ust; }
    QWidget* altKutusu() const { return _alt; }
    // Paints since creation; tests see that an unchanged card is left alone.
    int boyamaSayisi() const { return _boyama; }
    // The link of the game row under a point of the card ("aktar",
    // "degistir"), as last painted.
    std::optional<QString> baglantiAt(QPoint nokta) const;
    // The text under a point of the card, as last painted.
    std::optional<QString> ipucuAt(QPoint nokta) const;
    // The header as last painted: the name as shown (cut when it did not
    // fit), whether the badge was a dot and the device chip's text as shown
    // (empty when the chip gave way).
    const QString& gorunenAd() const { return _gorunenAd; }
    bool rozetNokta() const { return _rozetNokta; }
    const QString& gorunenCip() const { return _gorunenCip; }

protected:
    void paintEvent(QPaintEvent* olay) override;
    bool event(QEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    // Where the rows stand, top to bottom.
    struct Dikey
    {
        qreal ust, alt, baslik, orta, taban, durum;
    };
    Dikey dikey() const;
    void ortaKutusunuYerlestir();
    // The rows paintEvent paints between the surface and the focus ring:
    // the header (icon, badge, small icons, name, device chip), a free
    // station's last line, the middle row (people, or controllers, game and
    // links) and the bottom row (bar, figure, amount, status line).
    void baslikBoya(QPainter& p, qreal sol, qreal sag, const Dikey& dk);
    void bosSatiriBoya(QPainter& p, qreal sol, qreal sag, qreal alt) const;
    void ortaSatiriBoya(QPainter& p, qreal sol, qreal sag, qreal y);
    void tabanBoya(QPainter& p, qreal sol, qreal sag, const Dikey& dk) const;

    KartGorunumu _g;
    QWidget* _orta = nullptr;
    QWidget* _ust = nullptr;
    QWidget* _alt = nullptr;
    bool _ilk = true;
    bool _odak = false;
    int _boyama = 0;
    QString _gorunenAd;
    bool _rozetNokta = false;
    QString _gorunenCip;
    QList<std::pair<QRect, QString>> _ipuclari;
    QList<std::pair<QRect, QString>> _baglantilar;
};

// The chequered strip at a simulator card's left edge.
struct DamaBoya
{
    static constexpr int genislik = 14;
    static constexpr int kare = 7;
    // The squares of a strip of height h: (row, column) and whether white.
    static void boya(QPainter& p, const QRectF& serit, QColor vurgu);
};

class SuruklenenKart final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SuruklenenKart)

public:
    static inline const QString mimeTuru = QStringLiteral("application/x-dare-masa");

    SuruklenenKart(DareStore& d, const Station& s, QWidget* parent = nullptr);

    const QString& masaId() const { return _masa.id; }
    void guncelle(const Station& s, const KartGorunumu& g);
    PsKarti* kart() const { return _kart; }
    QWidget* cerceve() const { return _cerceve; }

    // Whether a card of that station may be dropped here now.
    bool kabulEder(const QString& kaynakId) const;
    // Whether this card can be picked up.
    bool suruklenebilir() const;
    bool kaplamaGorunur() const;
    QString kaplamaYazisi() const;
    // While its drag runs the card must outlive any redraw.
    bool surukleniyor() const { return _surukleniyor; }

protected:
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void dragEnterEvent(QDragEnterEvent* olay) override;
    void dragMoveEvent(QDragMoveEvent* olay) override;
    void dragLeaveEvent(QDragLeaveEvent* olay) override;
    void dropEvent(QDropEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;

private:
    class Kaplama;
    void cerceveKur();
    // The connection line and the request strip of a client station.
    void istemciParcalari(const Station& s, const KartGorunumu& g);
    void surukle();
    void menuAc(QPoint pencereKonumu);
    void dokun();

    DareStore& _d;
    Station _masa;
    KartSinifi _sinif;
    PsKarti* _kart;
    QWidget* _cerceve = nullptr;
    Kaplama* _kaplama;
    QTimer* _uzunBasma;
    std::optional<QPoint> _basilan;
    bool _menuAcildi = false;
    bool _surukleniyor = false;
    BilardoSkorKutusu* _skor = nullptr;
    SimBaglanti* _baglanti = nullptr;
    TalepSatiri* _talep = nullptr;
};
