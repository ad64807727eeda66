#include "features/rapor/islem_dokumu_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/giderler/para_kayit_ekrani.h"
#include "features/rapor/islem_detayi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum SutunDokum { sZaman, sTur, sAciklama, sKasiyer, sOdeme, sTutar, dokumSutunSayisi };

QString tutarYazisi(qint64 t)
{
    return (t > 0 ? u"+"_s : QString()) + money::formatTl(t);
}

} // namespace

// The drawn rows: at most 500 of the shown ones, the opened ones each
// followed by their detail, then the "first 500" line and the total row.
// Texts are made for a row when it is first drawn.
class IslemModeli final : public QAbstractTableModel
{
public:
    enum class Tur { veri, detay, sinir, toplam };
    struct Satir
    {
        Tur tur;
        int islem = -1; // index into the ledger's rows
    };

    using QAbstractTableModel::QAbstractTableModel;

    void kur(const IslemDokumu* dokum, const IslemDokumu::Sonuc* sonuc, const QSet<QString>* acik)
    {
        beginResetModel();
        _dokum = dokum;
        _sonuc = sonuc;
        _satirlar.clear();
        _metinler.clear();
        _detaylar.clear();
        if (dokum && sonuc && !sonuc->gosterilen.empty()) {
            const std::size_t n = std::min<std::size_t>(sonuc->gosterilen.size(), IslemDokumuScreen::enFazlaSatir);
            for (std::size_t i = 0; i < n; ++i) {
                const int islem = sonuc->gosterilen[i];
                _satirlar.push_back({Tur::veri, islem});
                const IslemSatiri& s = dokum->satirlar()[std::size_t(islem)];
                if ((s.tur == IslemTuru::hesap || s.tur == IslemTuru::gunSonu) && acik->contains(metin(islem).anahtar))
                    _satirlar.push_back({Tur::detay, islem});
            }
            if (sonuc->gosterilen.size() > std::size_t(IslemDokumuScreen::enFazlaSatir))
                _satirlar.push_back({Tur::sinir});
            _satirlar.push_back({Tur::toplam});
        }
        endResetModel();
    }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(_satirlar.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : dokumSutunSayisi; }

    QVariant data(const QModelIndex& i, int rol) const override
    {
        // Only the keyboard's reading and the tests ask: the delegate paints.
        if (!i.isValid() || rol != Qt::DisplayRole)
            return {};
        const Satir& s = satir(i.row());
        if (s.tur == Tur::sinir)
            return i.column() == 0 ? u"İlk 500 işlem gösteriliyor; aralığı daralt."_s : QVariant();
        if (s.tur == Tur::toplam)
            return toplamHucresi(i.column());
        if (s.tur != Tur::veri)
            return {};
        const IslemMetni& m = metin(s.islem);
        switch (i.column()) {
        case sZaman: return ortak::tarihSaat(_dokum->satirlar()[std::size_t(s.islem)].zaman);
        case sTur: return etiket(_dokum->satirlar()[std::size_t(s.islem)].tur);
        case sAciklama: return m.detay.isEmpty() ? m.baslik : m.baslik + u'\n' + m.detay;
        case sKasiyer: return m.kasiyer;
        case sOdeme: return m.odeme;
        case sTutar: return m.tutar ? tutarYazisi(*m.tutar) : u"—"_s;
        }
        return {};
    }

    QVariant headerData(int bolum, Qt::Orientation yon, int rol) const override
    {
        if (yon != Qt::Horizontal)
            return {};
        static const QStringList adlar{u"TARİH / SAAT"_s, u"TÜR"_s, u"AÇIKLAMA"_s,
                                       u"KASİYER"_s,      u"ÖDEME"_s, u"TUTAR"_s};
        if (rol == Qt::DisplayRole)
            return adlar.value(bolum);
        if (rol == Qt::TextAlignmentRole)
            return int((bolum == sTutar ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    const Satir& satir(int r) const { return _satirlar[std::size_t(r)]; }
    const IslemMetni& metin(int islem) const
    {
        auto it = _metinler.find(islem);
        if (it == _metinler.end())
            it = _metinler.insert(islem, _dokum->metin(_dokum->satirlar()[std::size_t(islem)], renk()));
        return *it;
    }
    bool acilir(int r) const
    {
        const Satir& s = satir(r);
        if (s.tur != Tur::veri)
            return false;
        const IslemTuru t = _dokum->satirlar()[std::size_t(s.islem)].tur;
        return t == IslemTuru::hesap || t == IslemTuru::gunSonu;
    }
    // The row after r is its detail.
    bool acik(int r) const { return r + 1 < rowCount() && satir(r + 1).tur == Tur::detay; }

    QString toplamHucresi(int sutun) const
    {
        switch (sutun) {
        case sZaman: return u"TOPLAM"_s;
        case sTur: return QString::number(_sonuc->gosterilen.size()) + u" işlem"_s;
        case sAciklama:
            return u"Giren "_s + money::formatTl(_sonuc->giren) + u" · çıkan "_s + money::formatTl(_sonuc->cikan);
        case sTutar: return money::formatTl(_sonuc->net());
        }
        return QString();
    }

    const IslemDokumu* dokum() const { return _dokum; }

    QHash<int, QPointer<QWidget>> _detaylar; // row → its detail block

private:
    const IslemDokumu* _dokum = nullptr;
    const IslemDokumu::Sonuc* _sonuc = nullptr;
    std::vector<Satir> _satirlar;
    mutable QHash<int, IslemMetni> _metinler;
};

namespace {

constexpr int yatayIc = 10;

// Up to two lines of the text in the width, the last one elided.
QStringList ikiSatirDokum(const QString& metin, const QFont& f, int genislik)
{
    QStringList l;
    QTextLayout tl(metin, f);
    tl.beginLayout();
    int bas = 0;
    for (int i = 0; i < 2; ++i) {
        QTextLine satir = tl.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        if (i == 1) {
            l << QFontMetrics(f).elidedText(metin.mid(bas), Qt::ElideRight, genislik);
            break;
        }
        l << metin.mid(satir.textStart(), satir.textLength()).trimmed();
        bas = satir.textStart() + satir.textLength();
    }
    tl.endLayout();
    return l;
}

class IslemCizici final : public QStyledItemDelegate
{
public:
    IslemCizici(IslemModeli* m, QObject* parent) : QStyledItemDelegate(parent), _m(m) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const DareRenk& r = renk();
        const IslemModeli::Satir& s = _m->satir(i.row());
        const QRect alan = o.rect;
        p->save();
        if (s.tur == IslemModeli::Tur::detay) {
            p->restore();
            return;
        }
        if (s.tur == IslemModeli::Tur::sinir) {
            p->setFont(Tema::yazi(12, 500));
            p->setPen(DareRenk::c(r.yaziSoluk));
            p->drawText(alan.adjusted(yatayIc, 0, -yatayIc, 0), Qt::AlignLeft | Qt::AlignVCenter,
                        i.column() == 0 ? _m->data(i, Qt::DisplayRole).toString() : QString());
            p->restore();
            return;
        }
        if (s.tur == IslemModeli::Tur::toplam) {
            p->fillRect(alan, DareRenk::c(r.bar));
            const bool kalin = i.column() == sZaman || i.column() == sTutar;
            p->setFont(Tema::yazi(13, kalin ? 700 : 500));
            p->setPen(DareRenk::c(r.yazi));
            p->drawText(alan.adjusted(yatayIc, 0, -yatayIc, 0),
                        (i.column() == sTutar ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                        _m->toplamHucresi(i.column()));
            p->restore();
            return;
        }
        const bool acik = _m->acik(i.row());
        if (acik)
            p->fillRect(alan, DareRenk::c(r.anaAcik));
        else if (o.state & QStyle::State_HasFocus)
            p->fillRect(alan, DareRenk::c(r.dolgu));
        p->fillRect(QRect(alan.left(), alan.bottom(), alan.width(), 1), DareRenk::c(r.kenar));
        const IslemSatiri& is = _m->dokum()->satirlar()[std::size_t(s.islem)];
        const IslemMetni& m = _m->metin(s.islem);
        const QRect ic = alan.adjusted(yatayIc, 0, -yatayIc, 0);
        switch (i.column()) {
        case sZaman: {
            QFont f = Tema::yazi(11);
            p->setFont(f);
            p->setPen(DareRenk::c(r.yaziSoluk));
            p->drawText(ic, Qt::AlignLeft | Qt::AlignVCenter, ortak::tarihSaat(is.zaman));
            break;
        }
        case sTur: {
            QString t = etiket(is.tur);
            if (_m->acilir(i.row()))
                t = (acik ? u"▾ "_s : u"▸ "_s) + t;
            p->setFont(Tema::yazi(12, 500));
            p->setPen(DareRenk::c(r.yaziSoluk));
            p->drawText(ic, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(p->font()).elidedText(t, Qt::ElideRight, ic.width()));
            break;
        }
        case sAciklama: {
            const QFont bf = Tema::yazi(13, 700);
            const QFont df = Tema::yazi(11);
            const QStringList detay = m.detay.isEmpty() ? QStringList() : ikiSatirDokum(m.detay, df, ic.width());
            const int bh = QFontMetrics(bf).height();
            const int dh = QFontMetrics(df).height();
            const int toplam = bh + int(detay.size()) * dh;
            int y = ic.top() + (ic.height() - toplam) / 2;
            p->setFont(bf);
            p->setPen(DareRenk::c(m.renk.value_or(r.yazi)));
            p->drawText(QRect(ic.left(), y, ic.width(), bh), Qt::AlignLeft | Qt::AlignVCenter,
                        QFontMetrics(bf).elidedText(m.baslik, Qt::ElideRight, ic.width()));
            y += bh;
            p->setFont(df);
            p->setPen(DareRenk::c(r.yaziSoluk));
            for (const QString& d : detay) {
                p->drawText(QRect(ic.left(), y, ic.width(), dh), Qt::AlignLeft | Qt::AlignVCenter, d);
                y += dh;
            }
            break;
        }
        case sKasiyer:
        case sOdeme: {
            p->setFont(Tema::yazi(12));
            p->setPen(DareRenk::c(r.yazi));
            const QString t = i.column() == sKasiyer ? m.kasiyer : m.odeme;
            p->drawText(ic, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(p->font()).elidedText(t, Qt::ElideRight, ic.width()));
            break;
        }
        case sTutar: {
            QFont f = Tema::yazi(13, 700);
            p->setFont(f);
            if (!m.tutar) {
                p->setPen(DareRenk::c(r.yaziSoluk));
                p->drawText(ic, Qt::AlignRight | Qt::AlignVCenter, u"—"_s);
            } else {
                p->setPen(DareRenk::c(*m.tutar < 0 ? r.uyari : r.basari));
                p->drawText(ic, Qt::AlignRight | Qt::AlignVCenter, tutarYazisi(*m.tutar));
            }
            break;
        }
        }
        p->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const IslemModeli::Satir& s = _m->satir(i.row());
        if (s.tur == IslemModeli::Tur::detay) {
            const QWidget* w = _m->_detaylar.value(i.row());
            if (!w || i.column() != 0)
                return {0, 0};
            const int g = _genislik ? _genislik() : 600;
            return {g, w->hasHeightForWidth() ? w->heightForWidth(g) : w->sizeHint().height()};
        }
        if (s.tur != IslemModeli::Tur::veri)
            return {0, 36};
        if (i.column() != sAciklama)
            return {0, 40};
        const IslemMetni& m = _m->metin(s.islem);
        if (m.detay.isEmpty())
            return {0, 40};
        const int g = std::max(60, o.rect.width() - 2 * yatayIc);
        const QFont df = Tema::yazi(11);
        const int satirlar = int(ikiSatirDokum(m.detay, df, g).size());
        return {0, 14 + QFontMetrics(Tema::yazi(13, 700)).height() + satirlar * QFontMetrics(df).height()};
    }

    std::function<int()> _genislik;

private:
    IslemModeli* _m;
};

// Enter and Space open a row as a tap does.
class IslemTablosu final : public QTableView
{
public:
    std::function<void(int)> _ac;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
            currentIndex().isValid() && _ac) {
            _ac(currentIndex().row());
            return;
        }
        QTableView::keyPressEvent(e);
    }
};

} // namespace

IslemDokumuScreen::IslemDokumuScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _hazir(ortak::sonRaporAraligi)
{
    setObjectName(u"islemDokumu"_s);
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(0, 0, 0, 0);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &IslemDokumuScreen::yenile);
    _aramaHazirligi = new QTimer(this);
    _aramaHazirligi->setInterval(0);
    connect(_aramaHazirligi, &QTimer::timeout, this, &IslemDokumuScreen::aramaHazirla);
    connect(&_d, &DareStore::degisti, this, &IslemDokumuScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &IslemDokumuScreen::planla);
    yenile();
}

IslemDokumuScreen::~IslemDokumuScreen()
{
    // The page goes while the screen is whole: the table's signals reach
    // the screen as its rows are taken down.
    _zamanlayici->stop();
    _aramaHazirligi->stop();
    delete _sayfa;
}

bool IslemDokumuScreen::yetkili() const
{
    return _a.secili.yapabilir(Yetki::ciroGorme);
}

void IslemDokumuScreen::planla()
{
    // The rows point into the store, which has just changed: none may be
    // drawn again before they are built anew.
    if (_model)
        _model->kur(nullptr, nullptr, nullptr);
    _dokum.reset();
    _aramaHazirligi->stop();
    _zamanlayici->start();
}

void IslemDokumuScreen::aramaHazirla()
{
    // A few milliseconds a turn, so the event loop stays free.
    if (!_dokum || _dokum->aramaHazirla(1500))
        _aramaHazirligi->stop();
}

bool IslemDokumuScreen::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _arama && olay->type() == QEvent::FocusIn && _dokum)
        _aramaHazirligi->start();
    return QWidget::eventFilter(nesne, olay);
}

IslemDokumu IslemDokumuScreen::islemler(const Tarih& bas, const Tarih& son) const
{
    return IslemDokumu(_d, bas, son);
}

void IslemDokumuScreen::aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel)
{
    _hazir = a;
    if (a == HazirAralik::ozel)
        _ozel = ozel;
    else
        ortak::sonRaporAraligi = a;
    planla();
}

void IslemDokumuScreen::turSec(IslemTuru t)
{
    _tur = t;
    suz();
}

void IslemDokumuScreen::kasiyerSec(const std::optional<QString>& k)
{
    _kasiyer = k;
    suz();
}

void IslemDokumuScreen::aramaAyarla(const QString& metin)
{
    _aramaMetni = metin;
    if (_arama && _arama->text() != metin)
        _arama->setText(metin);
    suz();
}

void IslemDokumuScreen::satiriAcKapa(const QString& anahtar)
{
    if (!_acik.remove(anahtar))
        _acik.insert(anahtar);
    suz();
}

void IslemDokumuScreen::sayfayiKur()
{
    if (_sayfa) {
        _dis->removeWidget(_sayfa);
        delete _sayfa;
    }
    _sayfa = nullptr;
    _govde = nullptr;
    _aralikSecici = nullptr;
    _aralikAnahtari.clear();
    _turKabi = _kasiyerKabi = _kartKabi = _tabloKabi = _bos = _toplam = nullptr;
    _arama = nullptr;
    _tablo = nullptr;
    _model = nullptr;
    _sinir = nullptr;
    _sayfaYetkili = yetkili();
    if (!*_sayfaYetkili) {
        _sayfa = new Sayfa(u"İşlem dökümü"_s, QString(), {}, new BosDurum(u"İşlem dökümünü görme yetkin yok."_s), false);
        _dis->addWidget(_sayfa);
        return;
    }
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(12);

    auto* filtreler = new QWidget;
    auto* fl = new QHBoxLayout(filtreler);
    fl->setContentsMargins(0, 0, 0, 0);
    fl->setSpacing(12);
    _turKabi = new QWidget;
    new AkisDuzeni(_turKabi, 6, 6);
    fl->addWidget(_turKabi, 1);
    _arama = new QLineEdit;
    _arama->setObjectName(u"islemArama"_s);
    _arama->setPlaceholderText(u"Ara: masa, ürün, müşteri…"_s);
    _arama->setClearButtonEnabled(true);
    _arama->addAction(cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.yaziSoluk), 16), QLineEdit::LeadingPosition);
    _arama->setFixedWidth(280);
    _arama->setText(_aramaMetni);
    _arama->installEventFilter(this);
    connect(_arama, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t != _aramaMetni)
            aramaAyarla(t);
    });
    fl->addWidget(_arama, 0, Qt::AlignTop);
    _govde->addWidget(filtreler);

    _kasiyerKabi = new QWidget;
    _govde->addWidget(_kasiyerKabi);
    _kartKabi = new QWidget;
    new AkisDuzeni(_kartKabi, 12, 12);
    _govde->addWidget(_kartKabi);

    _tabloKabi = new QWidget;
    auto* tl = new QVBoxLayout(_tabloKabi);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    auto* tablo = new IslemTablosu;
    _tablo = tablo;
    _tablo->setObjectName(u"islemTablosu"_s);
    _model = new IslemModeli(_tablo);
    _tablo->setModel(_model);
    auto* cizici = new IslemCizici(_model, _tablo);
    cizici->_genislik = [tablo] { return tablo->viewport()->width(); };
    _tablo->setItemDelegate(cizici);
    _tablo->setShowGrid(false);
    _tablo->setFrameShape(QFrame::NoFrame);
    _tablo->setSelectionMode(QAbstractItemView::NoSelection);
    // The page scrolls, not the table: it is as tall as its rows, and the
    // view still paints only what the page shows of it.
    _tablo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _tablo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _tablo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _tablo->setWordWrap(false);
    _tablo->verticalHeader()->hide();
    _tablo->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QHeaderView* baslik = _tablo->horizontalHeader();
    baslik->setSectionsClickable(false);
    baslik->setHighlightSections(false);
    baslik->setMinimumSectionSize(60);
    baslik->setSectionResizeMode(QHeaderView::Fixed);
    baslik->setSectionResizeMode(sAciklama, QHeaderView::Stretch);
    baslik->resizeSection(sZaman, 112);
    baslik->resizeSection(sTur, 140);
    baslik->resizeSection(sKasiyer, 110);
    baslik->resizeSection(sOdeme, 110);
    baslik->resizeSection(sTutar, 120);
    baslik->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    baslik->setStyleSheet(u"QHeaderView::section { background: %1; color: %2; border: none; border-bottom: 1px solid %3;"
                          u" padding: 8px %4px; font-size: 11px; font-weight: 700; }"_s
                              .arg(DareRenk::c(r.bar).name(), DareRenk::c(r.yaziSoluk).name(),
                                   DareRenk::c(r.kenar).name())
                              .arg(yatayIc));
    _tablo->setStyleSheet(u"QTableView { background: %1; }"_s.arg(DareRenk::c(r.panel).name()));
    const auto ac = [this](int satir) {
        if (!_model || satir < 0 || satir >= _model->rowCount() || !_model->acilir(satir))
            return;
        satiriAcKapa(_model->metin(_model->satir(satir).islem).anahtar);
    };
    tablo->_ac = ac;
    connect(_tablo->verticalHeader(), &QHeaderView::sectionResized, this, [this] { tabloBoyu(); });
    // The keyboard's row is kept in sight of the page.
    connect(_tablo->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        auto* sayfa = _tablo->parentWidget();
        while (sayfa && !qobject_cast<QScrollArea*>(sayfa))
            sayfa = sayfa->parentWidget();
        auto* alan = qobject_cast<QScrollArea*>(sayfa);
        if (!alan || !i.isValid() || !alan->widget())
            return;
        const QRect r = _tablo->visualRect(i);
        const QPoint p = _tablo->viewport()->mapTo(alan->widget(), r.topLeft());
        alan->ensureVisible(p.x(), p.y() + r.height() / 2, 0, r.height() / 2 + 8);
    });
    connect(_tablo, &QTableView::clicked, this, [ac](const QModelIndex& i) { ac(i.row()); });
    tl->addWidget(_tablo, 1);
    _bos = new BosDurum(u"Bu aralıkta işlem yok."_s);
    tl->addWidget(_bos);
    auto* kutu = new Kutu(_tabloKabi, QMargins(1, 1, 1, 1));
    _govde->addWidget(kutu);
    _govde->addStretch(1);

    const QString alt = u"Bütün işlemler kalem kalem, saat sırasıyla. Hesaba tıkla: her ürün, oyun süresi, indirim ve "
                        u"ödeme görünür."_s;
    _sayfa = new Sayfa(u"İşlem dökümü"_s, alt, {}, govde, true);
    altBasligiSar(_sayfa, alt);
    _dis->addWidget(_sayfa);
}

void IslemDokumuScreen::yenile()
{
    _zamanlayici->stop();
    ++_yenileme;
    if (!_sayfa || _sayfaYetkili != yetkili())
        sayfayiKur();
    if (!*_sayfaYetkili) {
        _dokum.reset();
        return;
    }
    AralikSecici::yerlestir(_govde, _aralikSecici, _aralikAnahtari, _hazir, _ozel,
                            [this](HazirAralik a, std::optional<ortak::Aralik> o) { aralikSec(a, o); });
    const ortak::Aralik ar = ortak::aralikHesapla(_hazir, _hazir == HazirAralik::ozel ? _ozel : std::nullopt);
    _dokum = std::make_unique<IslemDokumu>(_d, ar.bas, ar.son);
    // Opened rows stay open while their records are still listed.
    if (!_acik.isEmpty()) {
        QSet<QString> kalan;
        for (const IslemSatiri& s : _dokum->satirlar())
            if (s.tur == IslemTuru::hesap || s.tur == IslemTuru::gunSonu) {
                const QString k = _dokum->anahtar(s);
                if (_acik.contains(k))
                    kalan.insert(k);
            }
        _acik = kalan;
    }
    if (_kasiyer && !_dokum->kasiyerler().contains(*_kasiyer))
        _kasiyer.reset();
    if (_arama->hasFocus())
        _aramaHazirligi->start();
    suz();
}

QList<Secim*> IslemDokumuScreen::turCipleri() const
{
    return _turKabi ? _turKabi->findChildren<Secim*>() : QList<Secim*>();
}

QList<Secim*> IslemDokumuScreen::kasiyerCipleri() const
{
    return _kasiyerKabi ? _kasiyerKabi->findChildren<Secim*>() : QList<Secim*>();
}

void IslemDokumuScreen::ustleriKur()
{
    const DareRenk& r = renk();
    // Kind chips.
    qDeleteAll(_turKabi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    auto* akis = static_cast<AkisDuzeni*>(_turKabi->layout());
    for (IslemTuru t : islemTurleri) {
        const int n = _dokum->sayi(t);
        if ((t == IslemTuru::gider && !_a.modulAcik(Modul::giderler) && n == 0) ||
            (t == IslemTuru::stok && !_a.modulAcik(Modul::stok) && n == 0))
            continue;
        auto* c = new Secim(etiket(t) + u" ("_s + QString::number(n) + u")"_s, _tur == t, [this, t] {
            QTimer::singleShot(0, this, [this, t] { turSec(t); });
        });
        akis->addWidget(c);
    }

    // Cashier chips, only when there is a choice.
    delete _kasiyerKabi->layout();
    qDeleteAll(_kasiyerKabi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    _kasiyerKabi->setVisible(_dokum->kasiyerler().size() > 1);
    if (_dokum->kasiyerler().size() > 1) {
        auto* kl = new QHBoxLayout(_kasiyerKabi);
        kl->setContentsMargins(0, 0, 0, 0);
        kl->setSpacing(10);
        kl->addWidget(new Baslik(u"Kasiyer"_s), 0, Qt::AlignVCenter);
        auto* cipler = new QWidget;
        auto* ka = new AkisDuzeni(cipler, 6, 6);
        ka->addWidget(new Secim(u"Hepsi"_s, !_kasiyer, [this] {
            QTimer::singleShot(0, this, [this] { kasiyerSec(std::nullopt); });
        }));
        for (const QString& k : _dokum->kasiyerler())
            ka->addWidget(new Secim(k, _kasiyer == k, [this, k] {
                QTimer::singleShot(0, this, [this, k] { kasiyerSec(k); });
            }));
        kl->addWidget(cipler, 1);
    }

    // Cards.
    qDeleteAll(_kartKabi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    auto* kartlar = static_cast<AkisDuzeni*>(_kartKabi->layout());
    kartlar->addWidget(new OzetKart(u"İşlem"_s, QString::number(_sonuc.gosterilen.size()), std::nullopt, QString(), 200));
    kartlar->addWidget(new OzetKart(u"Giren"_s, money::formatTl(_sonuc.giren), r.basari, QString(), 200));
    kartlar->addWidget(new OzetKart(u"Çıkan"_s, money::formatTl(_sonuc.cikan),
                                    _sonuc.cikan > 0 ? std::optional<QRgb>(r.uyari) : std::nullopt, QString(), 200));
    kartlar->addWidget(
        new OzetKart(u"Net"_s, money::formatTl(_sonuc.net()), _sonuc.net() < 0 ? r.uyari : r.basari, QString(), 200));
    int acikHesap = 0;
    for (const Station& s : _d.masalar)
        if (_d.oturumlar.contains(s.id))
            ++acikHesap;
    acikHesap += int(DareIslemleri::acikHizliSatislar(_d).size());
    if (acikHesap > 0)
        kartlar->addWidget(new OzetKart(u"Açık hesap"_s, QString::number(acikHesap), r.ana,
                                        u"Henüz listede yok; kapanınca girer"_s, 200));
}

void IslemDokumuScreen::suz()
{
    if (!_dokum || !_model)
        return;
    _sonuc = _dokum->suz({_tur, _kasiyer, _aramaMetni});
    ustleriKur();
    _model->kur(_dokum.get(), &_sonuc, &_acik);
    _tablo->clearSpans();
    for (int i = 0; i < _model->rowCount(); ++i) {
        const IslemModeli::Satir& s = _model->satir(i);
        if (s.tur == IslemModeli::Tur::veri || s.tur == IslemModeli::Tur::toplam)
            continue;
        _tablo->setSpan(i, 0, 1, dokumSutunSayisi);
        if (s.tur != IslemModeli::Tur::detay)
            continue;
        const IslemMetni& m = _model->metin(s.islem);
        QWidget* w = nullptr;
        if (m.hesap) {
            const json::Object hesap = m.hesap->nesne();
            w = new HesapDetayi(_d, hesap, [this, hesap](const json::Object& odeme) {
                // Queued: the answer rebuilds the rows that hold the button.
                QTimer::singleShot(0, this, [this, hesap, odeme] { odemeSekliDuzelt(hesap, odeme); });
            });
        } else if (m.gunSonu) {
            w = new GunSonuBlogu(*m.gunSonu);
        }
        if (w) {
            w->setProperty("anahtar", m.anahtar);
            _model->_detaylar.insert(i, w);
            _tablo->setIndexWidget(_model->index(i, 0), w);
        }
    }
    _tablo->verticalHeader()->resizeSections(QHeaderView::ResizeToContents);
    tabloBoyu();
    const bool bos = _sonuc.gosterilen.empty();
    _tablo->setVisible(!bos);
    _bos->setVisible(bos);
}

void IslemDokumuScreen::tabloBoyu()
{
    if (!_tablo)
        return;
    _tablo->setFixedHeight(_tablo->horizontalHeader()->sizeHint().height() + _tablo->verticalHeader()->length() + 2);
}

QStringList IslemDokumuScreen::kartYazilari() const
{
    QStringList l;
    if (_kartKabi)
        for (const OzetKart* k : _kartKabi->findChildren<OzetKart*>()) {
            QStringList parca;
            for (const QLabel* e : k->findChildren<QLabel*>())
                parca << e->text();
            l << parca.join(u'|');
        }
    return l;
}

QStringList IslemDokumuScreen::toplamYazilari() const
{
    QStringList l;
    if (!_model || _model->rowCount() == 0)
        return l;
    for (int c = 0; c < dokumSutunSayisi; ++c)
        l << _model->toplamHucresi(c);
    return l;
}

QWidget* IslemDokumuScreen::detay(const QString& anahtar) const
{
    if (!_model)
        return nullptr;
    for (const QPointer<QWidget>& w : _model->_detaylar)
        if (w && w->property("anahtar").toString() == anahtar)
            return w;
    return nullptr;
}

void IslemDokumuScreen::odemeSekliDuzelt(const json::Object& hesap, const json::Object& odeme)
{
    const json::Okuyucu h(hesap);
    const json::Okuyucu o(odeme);
    const PayMethod simdiki = json::jEnum(o["method"], PayMethod::nakit);
    const qint64 no = json::jInt(o["no"]);
    QString masa = json::jStr(h["masa"]);
    if (masa.isEmpty())
        masa = json::jStr(h["title"]);
    QPointer<IslemDokumuScreen> bekci(this);
    Modal<OdemeSekliPenceresi> p(this, masa, no, json::jInt(o["amount"]), simdiki);
    p.exec();
    // Closed meanwhile: nothing is booked or shown.
    if (!bekci || !p)
        return;
    const std::optional<PayMethod> secilen = p->secilen();
    p->deleteLater();
    if (!secilen)
        return;
    const PayMethod yeni = *secilen;
    const DareIslemleri::GosterilenOdeme gosterilen{json::jInt(o["amount"]), simdiki};
    if (auto red = DareIslemleri::odemeYontemiDuzelt(_d, json::jStr(h["id"]), no, yeni, gosterilen)) {
        widgets::bildir(this, *red);
        return;
    }
    widgets::bildir(this, masa + u": "_s + QString::number(no) + u". ödeme "_s + label(yeni) + u" olarak düzeltildi."_s);
}
