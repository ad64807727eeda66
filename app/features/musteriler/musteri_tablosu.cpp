#include "features/musteriler/musteri_tablosu.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A candle on a two-layer cake, in the warning colour: drawn, so that it
// needs no emoji font.
void pastaCiz(QPainter& p, const QRectF& r, const QColor& renk)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(renk);
    const qreal x = r.left(), y = r.top();
    p.drawRoundedRect(QRectF(x + 1, y + 8, 12, 6), 1.5, 1.5);
    p.drawRoundedRect(QRectF(x + 3, y + 4.5, 8, 4), 1, 1);
    p.drawRect(QRectF(x + 6.3, y + 1, 1.4, 3));
    p.restore();
}

// The room between a cell's edge and its text.
constexpr int hucreIcPayi = 10;

class HucreCizici final : public QStyledItemDelegate
{
public:
    HucreCizici(const QList<bool>& sagaYasli, const std::optional<QString>* secili, QObject* parent)
        : QStyledItemDelegate(parent), _sagaYasli(sagaYasli), _secili(secili)
    {
    }

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const DareRenk& r = renk();
        const auto h = i.data(MusteriTabloModeli::HucreRolu).value<TabloHucresi>();
        const QString id = i.data(MusteriTabloModeli::IdRolu).toString();
        const bool secili = *_secili && **_secili == id;
        QRect alan = o.rect;
        p->fillRect(alan, DareRenk::c(secili ? r.anaAcik : r.panel));
        p->fillRect(QRect(alan.left(), alan.bottom(), alan.width(), 1), DareRenk::c(r.dolgu));
        if (o.state & QStyle::State_HasFocus)
            p->fillRect(QRect(alan.left(), alan.top(), i.column() == 0 ? 3 : 0, alan.height()), DareRenk::c(r.ana));
        alan.adjust(hucreIcPayi, 0, -hucreIcPayi, 0);
        const QFont yazi = Tema::yazi(13, h.kalin ? 700 : 400);
        p->setFont(yazi);
        p->setPen(DareRenk::c(h.renk.value_or(r.yazi)));
        const QFontMetrics fm(yazi);
        const bool sag = i.column() < _sagaYasli.size() && _sagaYasli[i.column()];
        const int pastaYeri = h.pasta ? 20 : 0;
        const QString metin = fm.elidedText(h.metin, Qt::ElideRight, std::max(0, alan.width() - pastaYeri));
        p->drawText(alan, (sag ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, metin);
        if (h.pasta) {
            const int x = alan.left() + fm.horizontalAdvance(metin) + 6;
            pastaCiz(*p, QRectF(x, alan.center().y() - 8, 14, 15), DareRenk::c(r.uyari));
        }
    }

private:
    QList<bool> _sagaYasli;
    const std::optional<QString>* _secili;
};

} // namespace

void MusteriTabloModeli::ayarla(QList<TabloVerisi> satirlar)
{
    beginResetModel();
    _satirlar = std::move(satirlar);
    endResetModel();
}

QVariant MusteriTabloModeli::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= _satirlar.size())
        return {};
    const TabloVerisi& s = _satirlar[i.row()];
    const TabloHucresi h = s.hucreler.value(i.column());
    switch (rol) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return h.metin;
    case HucreRolu:
        return QVariant::fromValue(h);
    case IdRolu:
        return s.id;
    default:
        return {};
    }
}

MusteriTablosu::MusteriTablosu(const QStringList& basliklar, const QList<int>& agirliklar,
                               const QList<bool>& sagaYasli, std::function<void(const QString&)> secince,
                               QWidget* parent)
    : QWidget(parent), _agirliklar(agirliklar), _sagaYasli(sagaYasli), _secince(std::move(secince))
{
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    QList<QWidget*> baslikHucreleri;
    for (int i = 0; i < basliklar.size(); ++i)
        baslikHucreleri.append(TabloSatiri::hucre(
            basliklar[i], (sagaYasli.value(i) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    _baslik = new TabloSatiri(baslikHucreleri, agirliklar, true);
    // A cell's text sits 10 px inside its column on both sides, so the
    // header's cells stand 20 px apart to keep both edges over the rows'.
    _baslik->layout()->setSpacing(2 * hucreIcPayi);
    d->addWidget(_baslik);

    _model = new MusteriTabloModeli(int(basliklar.size()), this);
    _gorunum = new QTableView;
    _gorunum->setModel(_model);
    _gorunum->setItemDelegate(new HucreCizici(_sagaYasli, &_secili, _gorunum));
    _gorunum->horizontalHeader()->hide();
    _gorunum->verticalHeader()->hide();
    _gorunum->verticalHeader()->setDefaultSectionSize(satirYuksekligi);
    _gorunum->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _gorunum->setShowGrid(false);
    _gorunum->setFrameShape(QFrame::NoFrame);
    _gorunum->setSelectionMode(QAbstractItemView::NoSelection);
    _gorunum->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _gorunum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _gorunum->setTabKeyNavigation(false);
    _gorunum->setMouseTracking(false);
    _gorunum->viewport()->setCursor(Qt::PointingHandCursor);
    _gorunum->viewport()->installEventFilter(this);
    _baslik->installEventFilter(this);
    d->addWidget(_gorunum);
    connect(_gorunum, &QTableView::clicked, this, [this](const QModelIndex& i) { satiraDokun(i.row()); });
    connect(_gorunum->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& i) {
                // The arrow keys move the choice; a reset of the rows, which
                // puts the cursor back on the chosen row, does not.
                if (i.isValid() && _gorunum->hasFocus() && i.row() < _model->satirlar().size() &&
                    _model->satirlar()[i.row()].id != _secili)
                    satiraDokun(i.row());
            });
}

void MusteriTablosu::ayarla(QList<TabloVerisi> satirlar, const std::optional<QString>& secili)
{
    _secili = secili;
    _model->ayarla(std::move(satirlar));
    const int n = std::min<int>(int(_model->satirlar().size()), enCokGorunen);
    _gorunum->setFixedHeight(std::max(1, n) * satirYuksekligi + 2);
    if (_secili)
        for (int i = 0; i < _model->satirlar().size(); ++i)
            if (_model->satirlar()[i].id == *_secili) {
                _gorunum->selectionModel()->setCurrentIndex(_model->index(i, 0), QItemSelectionModel::NoUpdate);
                break;
            }
    sutunlariDiz();
}

void MusteriTablosu::seciliAyarla(const std::optional<QString>& secili)
{
    _secili = secili;
    _gorunum->viewport()->update();
}

QStringList MusteriTablosu::idler() const
{
    QStringList l;
    for (const TabloVerisi& s : _model->satirlar())
        l.append(s.id);
    return l;
}

void MusteriTablosu::satiraDokun(int satir)
{
    if (satir < 0 || satir >= _model->satirlar().size())
        return;
    const QString id = _model->satirlar()[satir].id;
    seciliAyarla(id);
    if (_secince)
        _secince(id);
}

bool MusteriTablosu::eventFilter(QObject* nesne, QEvent* olay)
{
    if ((nesne == _gorunum->viewport() || nesne == _baslik) && olay->type() == QEvent::Resize)
        sutunlariDiz();
    return QWidget::eventFilter(nesne, olay);
}

void MusteriTablosu::sutunlariDiz()
{
    int toplam = 0;
    for (int a : _agirliklar)
        toplam += a;
    const int genislik = _gorunum->viewport()->width();
    if (toplam <= 0 || genislik <= 0)
        return;
    // The columns follow the header's cells, so that the texts line up
    // with their titles.
    const QLayout* baslikDuzeni = _baslik->layout();
    if (baslikDuzeni->count() == _agirliklar.size() && _baslik->width() > 0) {
        int bas = 0;
        for (int i = 0; i < _agirliklar.size(); ++i) {
            const int son = i + 1 < _agirliklar.size()
                                ? baslikDuzeni->itemAt(i + 1)->geometry().x() - hucreIcPayi
                                : genislik;
            _gorunum->setColumnWidth(i, std::max(0, son - bas));
            bas = son;
        }
        return;
    }
    int kalan = genislik;
    for (int i = 0; i < _agirliklar.size(); ++i) {
        const int w = i + 1 == _agirliklar.size() ? kalan : genislik * _agirliklar[i] / toplam;
        _gorunum->setColumnWidth(i, w);
        kalan -= w;
    }
}
