#include "features/kiralama/gecmis_kiralamalar.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/tema.h"

#include <QHeaderView>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

const QList<int> agirliklar{3, 3, 2, 2, 2, 2};

Tarih donusAni(const Kiralama& k)
{
    return k.teslimTarihi ? *k.teslimTarihi : k.verilis;
}

} // namespace

GecmisKiralamaModeli::GecmisKiralamaModeli(const DareStore& d, QObject* parent) : QAbstractTableModel(parent), _d(d)
{
    yenile();
}

void GecmisKiralamaModeli::yenile()
{
    beginResetModel();
    _sira.clear();
    for (qsizetype i = 0; i < _d.kiralamalar.size(); ++i)
        if (_d.kiralamalar[i].durum != KiralamaDurumu::aktif)
            _sira.push_back(i);
    std::stable_sort(_sira.begin(), _sira.end(), [this](qsizetype a, qsizetype b) {
        return donusAni(_d.kiralamalar[a]) > donusAni(_d.kiralamalar[b]);
    });
    endResetModel();
}

int GecmisKiralamaModeli::rowCount(const QModelIndex& ust) const
{
    return ust.isValid() ? 0 : int(_sira.size());
}

int GecmisKiralamaModeli::columnCount(const QModelIndex& ust) const
{
    return ust.isValid() ? 0 : 6;
}

QString GecmisKiralamaModeli::musteriYazisi(const DareStore& d, const Kiralama& k)
{
    if (!k.musteriId.isEmpty()) {
        const auto m = MusteriIslemleri::musteri(d, k.musteriId);
        return m ? m->ad : u"—"_s;
    }
    return (k.misafirAd.isEmpty() ? u"Kayıtsız müşteri"_s : k.misafirAd) + u" (kayıtsız)"_s;
}

std::pair<QString, bool> GecmisKiralamaModeli::durumYazisi(const Kiralama& k)
{
    QStringList sorunlar;
    if (donusAni(k) > k.planlananIade)
        sorunlar << QString::number(k.gecikmeGun(donusAni(k))) + u" gün gecikme"_s;
    if (k.hasarVar)
        sorunlar << u"hasar"_s;
    if (!k.odemeTam)
        sorunlar << u"eksik ödeme"_s;
    return {sorunlar.isEmpty() ? u"Sorunsuz"_s : sorunlar.join(u", "_s), k.hasarVar || !k.odemeTam};
}

QVariant GecmisKiralamaModeli::data(const QModelIndex& i, int rol) const
{
    if (!i.isValid() || i.row() >= int(_sira.size()))
        return {};
    const Kiralama& k = _d.kiralamalar[_sira[i.row()]];
    const DareRenk& r = renk();
    switch (rol) {
    case Qt::DisplayRole:
        switch (i.column()) {
        case 0: return musteriYazisi(_d, k);
        case 1: return k.cihaz;
        case 2: return widgets::tarihKisa(k.verilis);
        case 3: return k.teslimTarihi ? widgets::tarihKisa(*k.teslimTarihi) : u"—"_s;
        case 4: return durumYazisi(k).first;
        case 5: return money::formatTl(k.tahsilEdilen);
        }
        break;
    case Qt::ForegroundRole:
        if (i.column() == 4)
            return DareRenk::c(durumYazisi(k).second ? r.uyari : r.basari);
        return DareRenk::c(r.yazi);
    case Qt::FontRole:
        if (i.column() == 0)
            return Tema::yazi(14, 700);
        if (i.column() == 4)
            return Tema::yazi(12, 600);
        return Tema::yazi(14);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(i.column() == 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    return {};
}

QVariant GecmisKiralamaModeli::headerData(int bolum, Qt::Orientation yon, int rol) const
{
    if (yon != Qt::Horizontal)
        return {};
    static const QStringList basliklar{u"MÜŞTERİ"_s, u"CİHAZ"_s, u"VERİLİŞ"_s, u"TESLİM"_s, u"DURUM"_s, u"TAHSİL"_s};
    if (rol == Qt::DisplayRole && bolum >= 0 && bolum < basliklar.size())
        return basliklar[bolum];
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue(bolum == 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    if (rol == Qt::FontRole)
        return Tema::yazi(11, 800, 0.5);
    if (rol == Qt::ForegroundRole)
        return DareRenk::c(renk().yaziSoluk);
    return {};
}

GecmisKiralamaTablosu::GecmisKiralamaTablosu(GecmisKiralamaModeli* model, QWidget* parent) : QTableView(parent)
{
    setObjectName(u"gecmisTablosu"_s);
    setModel(model);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(40);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A narrow window gives a column less than a long name or a list of
    // problems needs: it goes onto a second line of the row, not under an
    // ellipsis.
    setWordWrap(true);
    setTextElideMode(Qt::ElideRight);
    setFrameShape(QFrame::NoFrame);
    setMinimumHeight(320);
    const DareRenk& r = renk();
    setStyleSheet(u"QTableView { background: transparent; } QHeaderView::section { background: transparent; "
                  u"border: none; border-bottom: 1px solid %1; padding: 6px 4px; }"_s
                      .arg(DareRenk::c(r.kenar).name()));
}

void GecmisKiralamaTablosu::resizeEvent(QResizeEvent* olay)
{
    QTableView::resizeEvent(olay);
    const int toplam = std::accumulate(agirliklar.begin(), agirliklar.end(), 0);
    const int genislik = viewport()->width();
    int kalan = genislik;
    for (int i = 0; i < agirliklar.size(); ++i) {
        const int w = i + 1 == agirliklar.size() ? kalan : genislik * agirliklar[i] / toplam;
        setColumnWidth(i, w);
        kalan -= w;
    }
}
