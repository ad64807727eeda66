#include "features/dare/kroki_alani.h"

#include "features/shell/tema.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Stored cells beyond this are left off the plan: a damaged or received plan
// must not make a million drop cells.
constexpr qint64 enBuyukHucre = 1000;

qint64 hucreAnahtari(int sutun, int satir)
{
    return (qint64(sutun) << 32) | quint32(satir);
}

// The grabbing hand of a card being moved: a closed fist.
QPixmap yumruk()
{
    const qreal oran = qApp->devicePixelRatio();
    QPixmap p(QSize(24, 24) * oran);
    p.setDevicePixelRatio(oran);
    p.fill(Qt::transparent);
    QPainter r(&p);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(Qt::black, 1.4));
    r.setBrush(Qt::white);
    QPainterPath el;
    el.addRoundedRect(QRectF(5, 8, 14, 12), 4, 4);
    for (int i = 0; i < 4; ++i)
        el.addRoundedRect(QRectF(5.5 + i * 3.4, 5, 3.4, 6), 1.6, 1.6);
    r.drawPath(el.simplified());
    r.drawLine(QPointF(8.9, 8.5), QPointF(8.9, 11));
    r.drawLine(QPointF(12.3, 8.5), QPointF(12.3, 11));
    r.drawLine(QPointF(15.7, 8.5), QPointF(15.7, 11));
    return p;
}

void kartiHazirla(QWidget* kart, bool duzenleme)
{
    // While the plan is edited a card is carried, not used: the cell takes
    // the mouse, and the card neither clicks nor takes the keyboard.
    kart->setAttribute(Qt::WA_TransparentForMouseEvents, duzenleme);
    kart->setEnabled(!duzenleme);
}

} // namespace

// --- the accent over a cell that takes the dragged card ----------------------------

class KrokiHucresi::Kaplama final : public QWidget
{
public:
    explicit Kaplama(QWidget* ust) : QWidget(ust)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor dolgu = DareRenk::c(renk().ana);
        dolgu.setAlphaF(0.25);
        p.setBrush(dolgu);
        p.setPen(QPen(DareRenk::c(renk().ana), 3));
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
    }
};

KrokiHucresi::KrokiHucresi(KrokiAlani* alan, int sutun, int satir)
    : QWidget(alan), _alan(alan), _sutun(sutun), _satir(satir), _kaplama(new Kaplama(this))
{
    setObjectName(u"krokiHucresi"_s);
    setAcceptDrops(true);
}

void KrokiHucresi::koy(const QString& id, QWidget* kart)
{
    // A redraw mostly finds every card where it stood: nothing to redo then,
    // so the cards are not painted again.
    if (_id == id && _kart == kart && (!kart || kart->parentWidget() == this))
        return;
    _id = id;
    _kart = kart;
    if (kart) {
        if (kart->parentWidget() != this)
            kart->setParent(this);
        kartiHazirla(kart, true);
        kart->setGeometry(rect());
        kart->show();
        _kaplama->raise();
        setCursor(Qt::OpenHandCursor);
    } else {
        unsetCursor();
    }
    update();
}

bool KrokiHucresi::vurgulu() const
{
    return !_kaplama->isHidden();
}

void KrokiHucresi::paintEvent(QPaintEvent*)
{
    if (_kart)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(renk().kenar), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
}

void KrokiHucresi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if (_kart && _kart->parentWidget() == this)
        _kart->setGeometry(rect());
    _kaplama->setGeometry(rect());
}

void KrokiHucresi::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && _kart)
        _basilan = olay->position().toPoint();
    olay->accept();
}

void KrokiHucresi::mouseMoveEvent(QMouseEvent* olay)
{
    if (!_basilan || !(olay->buttons() & Qt::LeftButton))
        return;
    if ((olay->position().toPoint() - *_basilan).manhattanLength() < QApplication::startDragDistance())
        return;
    const QPoint tutulan = *_basilan;
    _basilan.reset();
    // One drag at a time.
    if (_kart && !_alan->surukleniyor())
        surukle(tutulan);
}

void KrokiHucresi::mouseReleaseEvent(QMouseEvent*)
{
    _basilan.reset();
}

void KrokiHucresi::surukle(QPoint tutulan)
{
    QPointer<KrokiHucresi> ben(this);
    QPointer<KrokiAlani> alan(_alan);
    QPointer<QWidget> kart(_kart);
    auto* veri = new QMimeData;
    veri->setData(KrokiAlani::mimeTuru, _id.toUtf8());
    // A copy of the card follows the pointer, held where it was picked up.
    const QPixmap resim = _kart->grab();
    QPixmap kopya(resim.size());
    kopya.setDevicePixelRatio(resim.devicePixelRatio());
    kopya.fill(Qt::transparent);
    {
        QPainter p(&kopya);
        p.setOpacity(0.85);
        p.drawPixmap(0, 0, resim);
    }
    auto* solgun = new QGraphicsOpacityEffect;
    solgun->setOpacity(0.3);
    _kart->setGraphicsEffect(solgun);
    auto* drag = new QDrag(this);
    drag->setMimeData(veri);
    drag->setPixmap(kopya);
    drag->setHotSpot(tutulan);
    drag->setDragCursor(yumruk(), Qt::MoveAction);
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    _alan->suruklemeBasladi();
    KrokiAlani::suruklemeYurutucu()(drag);
    QGuiApplication::restoreOverrideCursor();
    if (kart)
        kart->setGraphicsEffect(nullptr);
    if (alan)
        alan->suruklemeSonu();
}

void KrokiHucresi::dragEnterEvent(QDragEnterEvent* olay)
{
    const QString id = QString::fromUtf8(olay->mimeData()->data(KrokiAlani::mimeTuru));
    if (!olay->mimeData()->hasFormat(KrokiAlani::mimeTuru) || !kabulEder(id)) {
        olay->ignore();
        return;
    }
    _kaplama->setGeometry(rect());
    _kaplama->raise();
    _kaplama->show();
    olay->acceptProposedAction();
}

void KrokiHucresi::dragMoveEvent(QDragMoveEvent* olay)
{
    if (vurgulu())
        olay->acceptProposedAction();
    else
        olay->ignore();
}

void KrokiHucresi::dragLeaveEvent(QDragLeaveEvent* olay)
{
    _kaplama->hide();
    QWidget::dragLeaveEvent(olay);
}

void KrokiHucresi::dropEvent(QDropEvent* olay)
{
    _kaplama->hide();
    const QString id = QString::fromUtf8(olay->mimeData()->data(KrokiAlani::mimeTuru));
    if (!olay->mimeData()->hasFormat(KrokiAlani::mimeTuru) || !kabulEder(id)) {
        olay->ignore();
        return;
    }
    olay->acceptProposedAction();
    _alan->birakildi(id, _sutun, _satir);
}

// --- the plan -----------------------------------------------------------------------

KrokiAlani::KrokiAlani(Yerler yerler, KartYap kartYap, int hucreGenislik, int hucreYukseklik, bool duzenle,
                       Tasi tasi, QWidget* parent)
    : QWidget(parent), _kartYap(std::move(kartYap)), _g(1), _h(1), _duzenle(false), _tasi(std::move(tasi))
{
    setObjectName(u"krokiAlani"_s);
    QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
    p.setHeightForWidth(true);
    setSizePolicy(p);
    ayarla(std::move(yerler), hucreGenislik, hucreYukseklik, duzenle);
}

std::function<Qt::DropAction(QDrag*)>& KrokiAlani::suruklemeYurutucu()
{
    static std::function<Qt::DropAction(QDrag*)> f = [](QDrag* d) { return d->exec(Qt::MoveAction); };
    return f;
}

void KrokiAlani::ayarla(Yerler yerler, int hucreGenislik, int hucreYukseklik, bool duzenle)
{
    _yerler = std::move(yerler);
    _g = std::max(1, hucreGenislik);
    _h = std::max(1, hucreYukseklik);
    _duzenle = duzenle;

    qint64 enSutun = -1, enSatir = -1;
    QHash<qint64, QString> yer;
    for (const auto& [id, h] : std::as_const(_yerler)) {
        if (h.first < 0 || h.second < 0 || h.first >= enBuyukHucre || h.second >= enBuyukHucre)
            continue;
        enSutun = std::max(enSutun, h.first);
        enSatir = std::max(enSatir, h.second);
        yer.insert(hucreAnahtari(int(h.first), int(h.second)), id);
    }
    const bool bos = enSutun < 0;
    _sutun = bos ? 0 : int(enSutun) + 1;
    _satir = bos ? 0 : int(enSatir) + 1;
    if (duzenle) {
        // Always a free column at the right and a free row at the bottom.
        ++_sutun;
        ++_satir;
    }

    // The cards, asked anew; each goes into its cell, or onto the plan.
    QHash<QString, QPointer<QWidget>> eski;
    eski.swap(_kartlar);
    QHash<qint64, KrokiHucresi*> eskiHucreler;
    eskiHucreler.swap(_hucreler);
    for (auto it = yer.cbegin(); it != yer.cend(); ++it) {
        QWidget* k = _kartYap ? _kartYap(it.value()) : nullptr;
        if (k)
            _kartlar.insert(it.value(), k);
    }
    if (duzenle) {
        for (int c = 0; c < _sutun; ++c)
            for (int r = 0; r < _satir; ++r) {
                const qint64 a = hucreAnahtari(c, r);
                KrokiHucresi* h = eskiHucreler.take(a);
                if (!h) {
                    h = new KrokiHucresi(this, c, r);
                    h->show();
                }
                _hucreler.insert(a, h);
                const QString id = yer.value(a);
                h->koy(id, id.isEmpty() ? nullptr : _kartlar.value(id).data());
            }
    } else {
        for (auto it = yer.cbegin(); it != yer.cend(); ++it) {
            QWidget* k = _kartlar.value(it.value());
            if (!k)
                continue;
            if (k->parentWidget() != this)
                k->setParent(this);
            kartiHazirla(k, false);
            k->show();
        }
    }
    // Cards the plan no longer places, unless someone else took them.
    for (auto it = eski.cbegin(); it != eski.cend(); ++it) {
        QWidget* k = it.value();
        if (!k || _kartlar.value(it.key()) == k || !isAncestorOf(k))
            continue;
        if (kartiBirak) {
            kartiBirak(k);
        } else {
            k->hide();
            k->deleteLater();
        }
    }
    for (KrokiHucresi* h : std::as_const(eskiHucreler)) {
        h->hide();
        h->deleteLater();
    }
    diz();
    updateGeometry();
}

QSize KrokiAlani::dogalBoyut() const
{
    return {std::max(0, _sutun * (_g + ara) - ara), std::max(0, _satir * (_h + ara) - ara)};
}

double KrokiAlani::olcek() const
{
    const int dogal = dogalBoyut().width();
    return dogal > 0 && width() < dogal ? double(std::max(0, width())) / dogal : 1.0;
}

int KrokiAlani::heightForWidth(int genislik) const
{
    const QSize dogal = dogalBoyut();
    if (dogal.width() <= 0)
        return dogal.height();
    const double s = genislik < dogal.width() ? double(std::max(0, genislik)) / dogal.width() : 1.0;
    return int(std::ceil(dogal.height() * s));
}

KrokiHucresi* KrokiAlani::hucre(int sutun, int satir) const
{
    return _hucreler.value(hucreAnahtari(sutun, satir));
}

void KrokiAlani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    diz();
}

void KrokiAlani::diz()
{
    ++_dizme;
    const double s = olcek();
    const auto kutu = [&](qint64 c, qint64 r) {
        const int x = int(std::lround(double(c * (_g + ara)) * s));
        const int y = int(std::lround(double(r * (_h + ara)) * s));
        return QRect(x, y, int(std::lround(_g * s)), int(std::lround(_h * s)));
    };
    if (_duzenle) {
        for (KrokiHucresi* h : std::as_const(_hucreler))
            h->setGeometry(kutu(h->sutun(), h->satir()));
        return;
    }
    for (const auto& [id, h] : std::as_const(_yerler)) {
        QWidget* k = _kartlar.value(id);
        if (k && k->parentWidget() == this)
            k->setGeometry(kutu(h.first, h.second));
    }
}

void KrokiAlani::birakildi(const QString& id, int sutun, int satir)
{
    if (!_tasi)
        return;
    // The drag's own loop still runs: the move waits until it has ended, so
    // that the owner's new layout does not pull the cells from under it.
    if (_surukleniyor) {
        _bekleyen = std::make_tuple(id, sutun, satir);
        return;
    }
    QTimer::singleShot(0, this, [this, id, sutun, satir] {
        if (_tasi)
            _tasi(id, sutun, satir);
    });
}

void KrokiAlani::suruklemeSonu()
{
    _surukleniyor = false;
    QPointer<KrokiAlani> ben(this);
    if (const auto b = std::exchange(_bekleyen, std::nullopt); b && _tasi)
        _tasi(std::get<0>(*b), std::get<1>(*b), std::get<2>(*b));
    if (ben && suruklemeBitti)
        suruklemeBitti();
}
