#pragma once
// The floor plan: cards laid out on a grid of cells as a plan of the hall,
// shrunk to the width it gets but never enlarged. In edit mode every cell
// takes a dropped card and the cards are dragged between cells; the owner
// stores the move and lays the plan out again. The view keeps nothing but the
// drag under way, so the secondary register's hall screen shows the same
// plan read-only.

#include "data/parcalar/kroki_islemleri.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <tuple>

class KrokiAlani;
class QDrag;

// One cell of a plan in edit mode: an outline when empty, else its card,
// which is then picked up by the cell rather than clicked.
class KrokiHucresi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KrokiHucresi)

public:
    KrokiHucresi(KrokiAlani* alan, int sutun, int satir);

    int sutun() const { return _sutun; }
    int satir() const { return _satir; }
    const QString& id() const { return _id; }
    QWidget* kart() const { return _kart; }
    void koy(const QString& id, QWidget* kart);
    // Any card but the cell's own.
    bool kabulEder(const QString& id) const { return !id.isEmpty() && id != _id; }
    bool vurgulu() const;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void dragEnterEvent(QDragEnterEvent* olay) override;
    void dragMoveEvent(QDragMoveEvent* olay) override;
    void dragLeaveEvent(QDragLeaveEvent* olay) override;
    void dropEvent(QDropEvent* olay) override;

private:
    class Kaplama;
    void surukle(QPoint tutulan);

    KrokiAlani* _alan;
    int _sutun;
    int _satir;
    QString _id;
    QPointer<QWidget> _kart;
    Kaplama* _kaplama;
    std::optional<QPoint> _basilan;
};

class KrokiAlani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KrokiAlani)

public:
    using Yerler = KrokiIslemleri::Yerlesim;
    using KartYap = std::function<QWidget*(const QString& id)>;
    using Tasi = std::function<void(const QString& id, qint64 sutun, qint64 satir)>;

    static constexpr int ara = 10;
    static inline const QString mimeTuru = QStringLiteral("application/x-dare-kroki");

    KrokiAlani(Yerler yerler, KartYap kartYap, int hucreGenislik, int hucreYukseklik, bool duzenle,
               Tasi tasi = {}, QWidget* parent = nullptr);

    // The same plan with new placements, cell size or mode; kartYap is asked
    // again for every card, and a card it no longer places is let go.
    void ayarla(Yerler yerler, int hucreGenislik, int hucreYukseklik, bool duzenle);

    // A card let go by the plan; without this it is deleted. The floor keeps
    // its cards across layouts.
    std::function<void(QWidget*)> kartiBirak;
    // After a drag has ended (dropped or not); the owner lays out what it
    // held back meanwhile.
    std::function<void()> suruklemeBitti;
    // How a drag runs; tests put their own in place of QDrag::exec.
    static std::function<Qt::DropAction(QDrag*)>& suruklemeYurutucu();

    const Yerler& yerler() const { return _yerler; }
    bool duzenle() const { return _duzenle; }
    int sutunSayisi() const { return _sutun; }
    int satirSayisi() const { return _satir; }
    QSize dogalBoyut() const;
    // The scale at the present width.
    double olcek() const;
    QWidget* kartOf(const QString& id) const { return _kartlar.value(id); }
    KrokiHucresi* hucre(int sutun, int satir) const;
    bool surukleniyor() const { return _surukleniyor; }
    // Layout passes since creation: a drag must not cause one.
    int dizmeSayisi() const { return _dizme; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override { return dogalBoyut(); }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    friend class KrokiHucresi;
    void diz();
    void birakildi(const QString& id, int sutun, int satir);
    void suruklemeBasladi() { _surukleniyor = true; }
    void suruklemeSonu();

    Yerler _yerler;
    KartYap _kartYap;
    int _g;
    int _h;
    bool _duzenle;
    Tasi _tasi;
    int _sutun = 0;
    int _satir = 0;
    QHash<QString, QPointer<QWidget>> _kartlar;
    QHash<qint64, KrokiHucresi*> _hucreler;
    bool _surukleniyor = false;
    std::optional<std::tuple<QString, int, int>> _bekleyen;
    int _dizme = 0;
};
