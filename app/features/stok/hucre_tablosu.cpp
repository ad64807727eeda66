#include "features/stok/hucre_tablosu.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <numeric>

namespace {

constexpr int icBosluk = 8;
constexpr int simgeBoyu = 28;

QRect simgeKutusu(const QRect& hucre, const Hucre& h, int simge)
{
    int sag = hucre.right() - icBosluk;
    if (h.ok)
        sag -= 18;
    const int adet = int(h.simgeler.size());
    const int x = sag - (adet - simge) * (simgeBoyu + 2) + 2;
    return QRect(x, hucre.center().y() - simgeBoyu / 2, simgeBoyu, simgeBoyu);
}

} // namespace

class HucreModeli final : public QAbstractTableModel
{
public:
    HucreModeli(const QStringList& basliklar, QObject* parent) : QAbstractTableModel(parent), _basliklar(basliklar) {}

    QList<Qt::Alignment> hizalar;

    void doldur(int n, HucreTablosu::Kaynak kaynak, HucreTablosu::Anahtar anahtar)
    {
        beginResetModel();
        _n = n;
        _kaynak = std::move(kaynak);
        _anahtar = std::move(anahtar);
        endResetModel();
    }
    Hucre hucre(int r, int c) const { return _kaynak ? _kaynak(r, c) : Hucre{}; }
    QString anahtar(int r) const { return _anahtar ? _anahtar(r) : QString(); }
    bool anahtarVar() const { return bool(_anahtar); }
    const QStringList& basliklar() const { return _basliklar; }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : _n; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(_basliklar.size()); }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol == Qt::DisplayRole && i.isValid())
            return hucre(i.row(), i.column()).metin;
        return {};
    }
    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override
    {
        if (yon == Qt::Horizontal && rol == Qt::DisplayRole && bolum < _basliklar.size())
            return _basliklar[bolum];
        if (yon == Qt::Horizontal && rol == Qt::TextAlignmentRole)
            return int(hizalar.value(bolum, Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }

private:
    QStringList _basliklar;
    int _n = 0;
    HucreTablosu::Kaynak _kaynak;
    HucreTablosu::Anahtar _anahtar;
};

namespace {

class TabloBasligi final : public QHeaderView
{
public:
    TabloBasligi(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* p, const QRect& alan, int bolum) const override
    {
        const DareRenk& r = renk();
        p->fillRect(alan, DareRenk::c(r.bar));
        p->fillRect(QRect(alan.left(), alan.bottom(), alan.width(), 1), DareRenk::c(r.kenar));
        p->setFont(Tema::yazi(11, 700, 0.4));
        p->setPen(DareRenk::c(r.yaziSoluk));
        const QString metin = model()->headerData(bolum, Qt::Horizontal).toString();
        const QRect ic = alan.adjusted(icBosluk, 0, -icBosluk, 0);
        const int hiza = model()->headerData(bolum, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        p->drawText(ic, hiza, p->fontMetrics().elidedText(metin, Qt::ElideRight, ic.width()));
    }
    QSize sizeHint() const override { return QSize(QHeaderView::sizeHint().width(), 34); }
};

class Cizici final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const DareRenk& r = renk();
        const auto* model = static_cast<const HucreModeli*>(i.model());
        const Hucre h = model->hucre(i.row(), i.column());
        p->save();
        if (h.arka)
            p->fillRect(o.rect, DareRenk::c(*h.arka));
        if (o.state & QStyle::State_Selected)
            p->fillRect(o.rect, DareRenk::c(r.anaAcik));
        else if (o.state & QStyle::State_MouseOver)
            p->fillRect(o.rect, DareRenk::c(r.bar));
        p->fillRect(QRect(o.rect.left(), o.rect.bottom(), o.rect.width(), 1), DareRenk::c(r.dolgu));

        QRect ic = o.rect.adjusted(icBosluk, 0, -icBosluk, 0);
        if (!h.simgeler.isEmpty() || h.ok) {
            for (int s = 0; s < h.simgeler.size(); ++s)
                stokSimgesiCiz(*p, h.simgeler[s], DareRenk::c(r.ana),
                               QRectF(simgeKutusu(o.rect, h, s)).adjusted(5, 5, -5, -5));
            if (h.ok)
                stokSimgesiCiz(*p, StokSimgesi::ok, DareRenk::c(r.yaziSoluk),
                               QRectF(ic.right() - 16, ic.center().y() - 8, 16, 16));
        }
        if (!h.metin.isEmpty()) {
            QFont f = Tema::yazi(h.etiket ? 11 : h.piksel, h.etiket ? 800 : h.kalinlik);
            p->setFont(f);
            const QFontMetrics fm(f);
            if (h.etiket) {
                const int g = fm.horizontalAdvance(h.metin) + 16;
                const int y = fm.height() + 6;
                QRect hap(0, 0, g, y);
                if (h.hiza & Qt::AlignRight)
                    hap.moveTopRight(QPoint(ic.right(), ic.center().y() - y / 2));
                else
                    hap.moveTopLeft(QPoint(ic.left(), ic.center().y() - y / 2));
                p->setRenderHint(QPainter::Antialiasing);
                p->setPen(Qt::NoPen);
                p->setBrush(DareRenk::c(*h.etiket));
                p->drawRoundedRect(QRectF(hap), y / 2.0, y / 2.0);
                p->setPen(DareRenk::c(h.renk.value_or(r.yazi)));
                p->drawText(hap, Qt::AlignCenter, h.metin);
            } else {
                p->setPen(DareRenk::c(h.renk.value_or(r.yazi)));
                p->drawText(ic, int(h.hiza), fm.elidedText(h.metin, Qt::ElideRight, ic.width()));
            }
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return QSize(40, HucreTablosu::satirYuksekligi);
    }
};

} // namespace

HucreTablosu::HucreTablosu(const QStringList& basliklar, const QList<int>& agirliklar, QWidget* parent)
    : QTableView(parent), _model(new HucreModeli(basliklar, this)), _agirliklar(agirliklar)
{
    const DareRenk& r = renk();
    setModel(_model);
    setHorizontalHeader(new TabloBasligi(this));
    setItemDelegate(new Cizici(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(satirYuksekligi);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(ScrollPerPixel);
    setMouseTracking(true);
    setFrameShape(QFrame::NoFrame);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // The palette, not a style sheet of its own: a widget's own sheet costs
    // a style of its own, and the stock screen opens several tables.
    QPalette p = palette();
    p.setColor(QPalette::Base, DareRenk::c(r.panel));
    p.setColor(QPalette::Window, DareRenk::c(r.panel));
    setPalette(p);
    viewport()->setPalette(p);
}

void HucreTablosu::doldur(int satirSayisi, Kaynak kaynak, Anahtar anahtar)
{
    // The caller has refilled its list already, so the key function now
    // reads the new list: the highlighted row's key is the one read when the
    // row became current.
    const int eski = currentIndex().isValid() ? currentIndex().row() : -1;
    const std::optional<QString> eskiAnahtar = eski >= 0 ? _anahtar : std::nullopt;
    _model->doldur(satirSayisi, std::move(kaynak), std::move(anahtar));
    _anahtar.reset();
    int yeni = -1;
    if (eskiAnahtar && _model->anahtarVar()) {
        for (int i = 0; i < satirSayisi && yeni < 0; ++i)
            if (_model->anahtar(i) == *eskiAnahtar)
                yeni = i;
    } else if (eski >= 0 && eski < satirSayisi) {
        yeni = eski;
    }
    if (yeni >= 0)
        setCurrentIndex(_model->index(yeni, 0));
    yuksekligiAyarla();
}

void HucreTablosu::currentChanged(const QModelIndex& simdiki, const QModelIndex& onceki)
{
    QTableView::currentChanged(simdiki, onceki);
    _anahtar = simdiki.isValid() && _model->anahtarVar() ? std::optional<QString>(_model->anahtar(simdiki.row()))
                                                         : std::nullopt;
}

int HucreTablosu::satirSayisi() const
{
    return _model->rowCount();
}

Hucre HucreTablosu::hucre(int satir, int sutun) const
{
    return _model->hucre(satir, sutun);
}

QStringList HucreTablosu::basliklar() const
{
    return _model->basliklar();
}

void HucreTablosu::basliklariHizala(const QList<Qt::Alignment>& hizalar)
{
    _model->hizalar = hizalar;
}

void HucreTablosu::tumunuGoster(bool tumu)
{
    _tumu = tumu;
    setVerticalScrollBarPolicy(tumu ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    yuksekligiAyarla();
}

void HucreTablosu::yuksekligiAyarla()
{
    if (!_tumu)
        return;
    setFixedHeight(horizontalHeader()->sizeHint().height() + satirSayisi() * satirYuksekligi + 2);
}

void HucreTablosu::genislikleriAyarla()
{
    const int toplam = std::accumulate(_agirliklar.begin(), _agirliklar.end(), 0);
    const int n = _model->columnCount();
    if (toplam <= 0 || n == 0)
        return;
    const int g = viewport()->width();
    int kalan = g;
    for (int c = 0; c < n; ++c) {
        const int w = c == n - 1 ? kalan : g * _agirliklar.value(c, 1) / toplam;
        setColumnWidth(c, w);
        kalan -= w;
    }
}

void HucreTablosu::resizeEvent(QResizeEvent* olay)
{
    QTableView::resizeEvent(olay);
    genislikleriAyarla();
}

void HucreTablosu::keyPressEvent(QKeyEvent* olay)
{
    if ((olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) && currentIndex().isValid()
        && satiraDokununca) {
        satiraDokununca(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(olay);
}

int HucreTablosu::simgeBul(const QModelIndex& i, const QPoint& yer) const
{
    const Hucre h = _model->hucre(i.row(), i.column());
    for (int s = 0; s < h.simgeler.size(); ++s)
        if (simgeKutusu(visualRect(i), h, s).contains(yer))
            return s;
    return -1;
}

QRect HucreTablosu::simgeAlani(int satir, int sutun, int simge) const
{
    const QModelIndex i = _model->index(satir, sutun);
    return simgeKutusu(visualRect(i), _model->hucre(satir, sutun), simge);
}

void HucreTablosu::mousePressEvent(QMouseEvent* olay)
{
    _basilan = indexAt(olay->position().toPoint());
    QTableView::mousePressEvent(olay);
}

void HucreTablosu::mouseReleaseEvent(QMouseEvent* olay)
{
    QTableView::mouseReleaseEvent(olay);
    const QModelIndex i = indexAt(olay->position().toPoint());
    const bool ayni = i.isValid() && _basilan.isValid() && i.row() == _basilan.row() && i.column() == _basilan.column();
    _basilan = QPersistentModelIndex();
    if (olay->button() != Qt::LeftButton || !ayni)
        return;
    const int satir = i.row();
    const int s = simgeBul(i, olay->position().toPoint());
    // The callbacks may open a dialog; the row's index is all they take.
    if (s >= 0) {
        if (simgeyeDokununca)
            simgeyeDokununca(satir, s);
    } else if (satiraDokununca) {
        satiraDokununca(satir);
    }
}

bool HucreTablosu::viewportEvent(QEvent* olay)
{
    if (olay->type() == QEvent::ToolTip) {
        auto* yardim = static_cast<QHelpEvent*>(olay);
        const QModelIndex i = indexAt(yardim->pos());
        if (i.isValid()) {
            const int s = simgeBul(i, yardim->pos());
            const Hucre h = _model->hucre(i.row(), i.column());
            if (s >= 0 && s < h.ipuclari.size()) {
                QToolTip::showText(yardim->globalPos(), duzIpucu(h.ipuclari[s]), viewport());
                return true;
            }
        }
        QToolTip::hideText();
        olay->ignore();
        return true;
    }
    return QTableView::viewportEvent(olay);
}

void HucreTablosu::contextMenuEvent(QContextMenuEvent* olay)
{
    const QModelIndex i = olay->reason() == QContextMenuEvent::Mouse ? indexAt(olay->pos()) : currentIndex();
    if (!i.isValid() || !simgeyeDokununca)
        return;
    const int satir = i.row();
    const QString anahtar = _model->anahtar(satir);
    // Shown without a loop of its own: nothing waits on it here.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int c = 0; c < _model->columnCount(); ++c) {
        const Hucre h = _model->hucre(satir, c);
        for (int s = 0; s < h.simgeler.size() && s < h.ipuclari.size(); ++s)
            connect(menu->addAction(stokSimgesi(h.simgeler[s], DareRenk::c(renk().ana)), h.ipuclari[s]),
                    &QAction::triggered, this, [this, satir, anahtar, s] {
                        // The rows may have been drawn anew meanwhile.
                        int r = satir;
                        if (_model->anahtarVar()) {
                            r = -1;
                            for (int k = 0; k < satirSayisi() && r < 0; ++k)
                                if (_model->anahtar(k) == anahtar)
                                    r = k;
                        }
                        if (simgeyeDokununca && r >= 0 && r < satirSayisi())
                            simgeyeDokununca(r, s);
                    });
    }
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(olay->reason() == QContextMenuEvent::Mouse ? olay->globalPos()
                                                          : viewport()->mapToGlobal(visualRect(i).center()));
}
