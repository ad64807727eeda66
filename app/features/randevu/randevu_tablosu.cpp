#include "features/randevu/randevu_tablosu.h"

#include "features/randevu/randevu_ortak.h"
#include "features/shell/tema.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

constexpr int dugmeAraligi = 6;

const QList<std::pair<RandevuEylemi, QString>>& dugmeAdlari()
{
    static const QList<std::pair<RandevuEylemi, QString>> l{
        {RandevuEylemi::geldi, u"Geldi"_s}, {RandevuEylemi::gelmedi, u"Gelmedi"_s}, {RandevuEylemi::iptal, u"İptal"_s}};
    return l;
}

} // namespace

void RandevuTabloModeli::ayarla(QList<RandevuSatiri> satirlar)
{
    beginResetModel();
    _satirlar = std::move(satirlar);
    endResetModel();
}

QVariant RandevuTabloModeli::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= _satirlar.size())
        return {};
    const RandevuSatiri& s = _satirlar[i.row()];
    if (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)
        return s.saat + u" · "_s + s.randevu.ad + u" · "_s + s.yer;
    return {};
}

// Paints a row as the kit's table row would lay it out.
class RandevuSatirCizici final : public QStyledItemDelegate
{
public:
    explicit RandevuSatirCizici(RandevuTablosu* tablo) : QStyledItemDelegate(tablo), _tablo(tablo) {}

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override
    {
        return QSize(o.rect.width(), RandevuTablosu::satirYuksekligi);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const RandevuSatiri& s = _tablo->_model->satirlar()[i.row()];
        const DareRenk& r = renk();
        const QRect satir = o.rect;
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool guncel = _tablo->currentIndex() == i && _tablo->hasFocus();
        if (guncel)
            p->fillRect(satir, DareRenk::c(r.anaAcik));
        p->fillRect(QRect(satir.left(), satir.bottom(), satir.width(), 1), DareRenk::c(r.dolgu));
        const QList<QRect> h = RandevuTablosu::hucreler(satir);

        auto yaz = [p](const QRect& k, const QString& m, const QFont& f, QRgb renk) {
            p->setFont(f);
            p->setPen(DareRenk::c(renk));
            p->drawText(k, Qt::AlignLeft | Qt::AlignVCenter, p->fontMetrics().elidedText(m, Qt::ElideRight, k.width()));
        };
        // "14.12 Pzt · 18:30–20:00" in a narrow column: the day over the hours.
        const QFont saatYazisi = Tema::yazi(13, 700);
        const int bolum = int(s.saat.indexOf(u" · "_s));
        if (bolum > 0 && QFontMetrics(saatYazisi).horizontalAdvance(s.saat) > h[0].width()) {
            yaz(h[0].adjusted(0, 0, 0, -h[0].height() / 2), s.saat.left(bolum), saatYazisi, r.yazi);
            yaz(h[0].adjusted(0, h[0].height() / 2, 0, 0), s.saat.mid(bolum + 3), saatYazisi, r.yazi);
        } else {
            yaz(h[0], s.saat, saatYazisi, r.yazi);
        }
        if (s.telefon.isEmpty()) {
            yaz(h[1], s.randevu.ad, Tema::yazi(13, 700), r.yazi);
        } else {
            yaz(h[1].adjusted(0, 0, 0, -h[1].height() / 2), s.randevu.ad, Tema::yazi(13, 700), r.yazi);
            yaz(h[1].adjusted(0, h[1].height() / 2, 0, 0), s.telefon, Tema::yazi(11), r.yaziSoluk);
        }
        yaz(h[2], s.yer, Tema::yazi(13), r.yazi);
        yaz(h[3], QString::number(s.randevu.kisi), Tema::yazi(13), r.yazi);
        yaz(h[4], s.kapora, Tema::yazi(12), r.yazi);

        // The status tag.
        const auto renkler = randevu::durumRengi(r, s.randevu.durum);
        p->setFont(Tema::yazi(11, 800));
        const QString etiket = ::etiket(s.randevu.durum);
        const int eg = std::min(h[5].width(), p->fontMetrics().horizontalAdvance(etiket) + 16);
        const QRect tag(h[5].left(), h[5].center().y() - 10, eg, 20);
        p->setPen(Qt::NoPen);
        p->setBrush(DareRenk::c(renkler.acik));
        p->drawRoundedRect(tag, 10, 10);
        p->setPen(DareRenk::c(renkler.koyu));
        p->drawText(tag, Qt::AlignCenter, etiket);

        if (s.randevu.durum == RandevuDurumu::bekliyor) {
            const auto dugmeler = RandevuTablosu::dugmeler(satir);
            for (int k = 0; k < dugmeler.size(); ++k) {
                const QRect d = dugmeler[k].second;
                const bool tonlu = dugmeler[k].first == RandevuEylemi::geldi;
                p->setPen(Qt::NoPen);
                p->setBrush(tonlu ? DareRenk::c(r.anaAcik) : QColor(Qt::transparent));
                p->drawRoundedRect(d, 6, 6);
                if (_tablo->currentIndex() == i && _tablo->seciliDugme() == k && _tablo->hasFocus()) {
                    p->setPen(QPen(DareRenk::c(r.ana), 2));
                    p->setBrush(Qt::NoBrush);
                    p->drawRoundedRect(QRectF(d).adjusted(1, 1, -1, -1), 6, 6);
                }
                p->setFont(Tema::yazi(12, 600));
                p->setPen(DareRenk::c(tonlu ? r.anaKoyu : r.ana));
                p->drawText(d, Qt::AlignCenter, dugmeAdlari()[k].second);
            }
        }
        p->restore();
    }

private:
    RandevuTablosu* _tablo;
};

const QList<int>& RandevuTablosu::agirliklar()
{
    static const QList<int> l{3, 3, 3, 1, 2, 2, 4};
    return l;
}

RandevuTablosu::RandevuTablosu(std::function<void(const Randevu&, RandevuEylemi)> eylem, QWidget* parent)
    : QListView(parent), _eylem(std::move(eylem)), _model(new RandevuTabloModeli(this))
{
    setObjectName(u"randevuTablosu"_s);
    setModel(_model);
    setItemDelegate(new RandevuSatirCizici(this));
    setUniformItemSizes(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::NoSelection);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(u"QListView { background: transparent; }"_s);
    viewport()->setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void RandevuTablosu::ayarla(QList<RandevuSatiri> satirlar)
{
    const int n = int(satirlar.size());
    _model->ayarla(std::move(satirlar));
    _dugme = -1;
    setFixedHeight(n * satirYuksekligi);
}

QList<QRect> RandevuTablosu::hucreler(const QRect& satir)
{
    // The kit's row: 10 on either side, 8 between cells, shared by weight.
    const QList<int>& a = agirliklar();
    int toplam = 0;
    for (int x : a)
        toplam += x;
    const int ic = satir.width() - 20 - 8 * int(a.size() - 1);
    QList<QRect> l;
    int x = satir.left() + 10;
    for (int i = 0; i < a.size(); ++i) {
        const int g = i + 1 == a.size() ? satir.left() + satir.width() - 10 - x : ic * a[i] / toplam;
        l.append(QRect(x, satir.top() + 4, g, satir.height() - 8));
        x += g + 8;
    }
    return l;
}

QList<std::pair<RandevuEylemi, QRect>> RandevuTablosu::dugmeler(const QRect& satir)
{
    const QRect h = hucreler(satir).last();
    const QFont f = Tema::yazi(12, 600);
    const QFontMetrics fm(f);
    QList<std::pair<RandevuEylemi, QRect>> l;
    int sag = h.right() + 1;
    for (auto it = dugmeAdlari().crbegin(); it != dugmeAdlari().crend(); ++it) {
        const int g = fm.horizontalAdvance(it->second) + 20;
        sag -= g;
        l.prepend({it->first, QRect(sag, h.center().y() - 15, g, 30)});
        sag -= dugmeAraligi;
    }
    return l;
}

void RandevuTablosu::dokun(const QPoint& p)
{
    const QModelIndex i = indexAt(p);
    if (!i.isValid())
        return;
    const RandevuSatiri s = _model->satirlar()[i.row()];
    if (s.randevu.durum == RandevuDurumu::bekliyor)
        for (const auto& [e, k] : dugmeler(visualRect(i)))
            if (k.contains(p)) {
                if (_eylem)
                    _eylem(s.randevu, e);
                return;
            }
    if (_eylem)
        _eylem(s.randevu, RandevuEylemi::ac);
}

void RandevuTablosu::mouseReleaseEvent(QMouseEvent* olay)
{
    QListView::mouseReleaseEvent(olay);
    if (olay->button() == Qt::LeftButton)
        dokun(olay->position().toPoint());
}

void RandevuTablosu::currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki)
{
    QListView::currentChanged(simdiki, onceki);
    _dugme = -1;
    if (!simdiki.isValid())
        return;
    // The view is as tall as its rows; the page around it scrolls.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* sa = qobject_cast<QScrollArea*>(w)) {
            if (sa->widget() && sa->widget()->isAncestorOf(this)) {
                const QRect k = visualRect(simdiki);
                const QPoint merkez = viewport()->mapTo(sa->widget(), k.center());
                sa->ensureVisible(merkez.x(), merkez.y(), 0, satirYuksekligi);
            }
            break;
        }
}

void RandevuTablosu::keyPressEvent(QKeyEvent* olay)
{
    const QModelIndex i = currentIndex();
    const bool bekliyor = i.isValid() && _model->satirlar()[i.row()].randevu.durum == RandevuDurumu::bekliyor;
    switch (olay->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (bekliyor) {
            const int n = int(dugmeAdlari().size());
            _dugme = olay->key() == Qt::Key_Right ? std::min(_dugme + 1, n - 1) : std::max(_dugme - 1, -1);
            viewport()->update();
        }
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (i.isValid() && _eylem) {
            const Randevu r = _model->satirlar()[i.row()].randevu;
            const RandevuEylemi e = bekliyor && _dugme >= 0 ? dugmeAdlari()[_dugme].first : RandevuEylemi::ac;
            _eylem(r, e);
        }
        return;
    default: break;
    }
    QListView::keyPressEvent(olay);
}
