#include "features/stok/sayim_penceresi.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum Sutun { adSutunu, kayitSutunu, sayiSutunu, farkSutunu, sutunSayisi };
constexpr int satirBoyu = 48;

} // namespace

class SayimModeli final : public QAbstractTableModel
{
public:
    struct Satir
    {
        QString id;
        QString ad;
        qint64 kayitta = 0; // as read when the row was last drawn anew
        std::optional<qint64> sayilan;
        bool var = true;    // the product still exists
    };

    SayimModeli(const DareStore& d, QObject* parent) : QAbstractTableModel(parent), _d(d)
    {
        for (const Product& p : d.urunler)
            if (p.aktif && p.stokTakibi)
                _satirlar.append({p.id, p.name, p.stok, std::nullopt, true});
        std::stable_sort(_satirlar.begin(), _satirlar.end(),
                         [](const Satir& a, const Satir& b) { return a.ad < b.ad; });
    }

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(_satirlar.size()); }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : sutunSayisi; }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        // Only the count takes the cursor, so the arrows and Tab go from
        // field to field.
        if (i.column() == sayiSutunu)
            return Qt::ItemIsEnabled | Qt::ItemIsEditable;
        return Qt::NoItemFlags;
    }
    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (rol != Qt::DisplayRole || !i.isValid())
            return {};
        const Satir& s = _satirlar[i.row()];
        switch (i.column()) {
        case adSutunu: return s.ad;
        case kayitSutunu: return u"Kayıtta "_s + QString::number(s.kayitta);
        case sayiSutunu: return s.sayilan ? QString::number(*s.sayilan) : QString();
        case farkSutunu: return farkYazisi(i.row());
        }
        return {};
    }

    const Satir& satir(int r) const { return _satirlar[r]; }
    int bul(const QString& id) const
    {
        for (int r = 0; r < _satirlar.size(); ++r)
            if (_satirlar[r].id == id)
                return r;
        return -1;
    }
    bool farkli(int r) const
    {
        const Satir& s = _satirlar[r];
        return s.sayilan && (!s.var || *s.sayilan != s.kayitta);
    }
    QString farkYazisi(int r) const
    {
        const Satir& s = _satirlar[r];
        if (!s.sayilan || !s.var || *s.sayilan == s.kayitta)
            return QString();
        const qint64 d = *s.sayilan - s.kayitta;
        return d > 0 ? u"+"_s + QString::number(d) : QString::number(d);
    }
    QRgb farkRengi(int r) const
    {
        const Satir& s = _satirlar[r];
        return s.sayilan && *s.sayilan > s.kayitta ? renk().basari : renk().uyari;
    }

    // One keystroke: this row is read anew from the store, the others stay
    // as they were drawn.
    void sayilanAyarla(int r, std::optional<qint64> sayilan)
    {
        Satir& s = _satirlar[r];
        const bool onceSayildi = s.sayilan.has_value();
        const bool onceFarkli = farkli(r);
        const Product* p = DareIslemleri::urun(_d, s.id);
        s.var = p != nullptr;
        if (p)
            s.kayitta = p->stok;
        s.sayilan = sayilan;
        _sayilan += int(s.sayilan.has_value()) - int(onceSayildi);
        _farkli += int(farkli(r)) - int(onceFarkli);
        Q_EMIT dataChanged(index(r, 0), index(r, sutunSayisi - 1));
    }

    int sayilanSayisi() const { return _sayilan; }
    int farkliSayisi() const { return _farkli; }
    StokIslemleri::UrunAdetleri sonuc() const
    {
        StokIslemleri::UrunAdetleri l;
        for (const Satir& s : _satirlar)
            if (s.sayilan)
                l.append({s.id, *s.sayilan});
        return l;
    }

private:
    const DareStore& _d;
    QList<Satir> _satirlar;
    int _sayilan = 0;
    int _farkli = 0;
};

namespace {

SayiKutusu::Ayar sayiAyari()
{
    SayiKutusu::Ayar a;
    a.ondalikOlur = false;
    a.enFazla = SayiKutusu::enFazlaAdet;
    return a;
}

class SayimCizici final : public QStyledItemDelegate
{
public:
    SayimCizici(SayimModeli* model, QTableView* liste) : QStyledItemDelegate(liste), _model(model), _liste(liste) {}

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        const DareRenk& r = renk();
        p->save();
        p->fillRect(QRect(o.rect.left(), o.rect.bottom(), o.rect.width(), 1), DareRenk::c(r.dolgu));
        const QRect ic = o.rect.adjusted(8, 0, -8, 0);
        const QString metin = i.data().toString();
        switch (i.column()) {
        case adSutunu:
            p->setFont(Tema::yazi(14, 600));
            p->setPen(DareRenk::c(r.yazi));
            p->drawText(ic, Qt::AlignLeft | Qt::AlignVCenter, p->fontMetrics().elidedText(metin, Qt::ElideRight, ic.width()));
            break;
        case kayitSutunu:
            p->setFont(Tema::yazi(13));
            p->setPen(DareRenk::c(r.yaziSoluk));
            p->drawText(ic, Qt::AlignLeft | Qt::AlignVCenter, metin);
            break;
        case sayiSutunu: {
            // Looks like the field it becomes when the cursor comes.
            const QRectF kutu = QRectF(o.rect.adjusted(4, 6, -4, -7)).adjusted(0.5, 0.5, -0.5, -0.5);
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(QPen(DareRenk::c(r.kenar), 1));
            p->setBrush(DareRenk::c(r.panel));
            p->drawRoundedRect(kutu, 6, 6);
            p->setFont(Tema::yazi(14, 600));
            p->setPen(DareRenk::c(r.yazi));
            p->drawText(kutu.adjusted(8, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter, metin);
            break;
        }
        case farkSutunu:
            if (!metin.isEmpty()) {
                p->setFont(Tema::yazi(14, 800));
                p->setPen(DareRenk::c(_model->farkRengi(i.row())));
                p->drawText(ic, Qt::AlignRight | Qt::AlignVCenter, metin);
            }
            break;
        }
        p->restore();
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& i) const override
    {
        const int r = i.row();
        const auto sayilan = _model->satir(r).sayilan;
        auto* k = new SayiKutusu(sayilan ? std::optional<double>(double(*sayilan)) : std::nullopt,
                                 [m = _model, r](std::optional<double> v) {
                                     m->sayilanAyarla(r, v ? std::optional<qint64>(qint64(*v)) : std::nullopt);
                                 },
                                 sayiAyari(), parent);
        k->setFocusProxy(k->alan());
        k->alan()->installEventFilter(const_cast<SayimCizici*>(this));
        return k;
    }
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
    void updateEditorGeometry(QWidget* e, const QStyleOptionViewItem& o, const QModelIndex&) const override
    {
        e->setGeometry(o.rect.adjusted(4, 4, -4, -4));
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // Installed on the editor's line as well as (by the view) on the
        // editor itself; the line's other events are left to the line, the
        // editor's to the base class.
        auto* satir = qobject_cast<QLineEdit*>(nesne);
        if (olay->type() == QEvent::KeyPress && satir) {
            const int tus = static_cast<QKeyEvent*>(olay)->key();
            // Enter and the arrows go on to the next product, as down a
            // count sheet.
            int adim = 0;
            if (tus == Qt::Key_Return || tus == Qt::Key_Enter || tus == Qt::Key_Down)
                adim = 1;
            else if (tus == Qt::Key_Up)
                adim = -1;
            if (adim != 0) {
                const int r = _liste->currentIndex().row() + adim;
                if (r >= 0 && r < _model->rowCount())
                    _liste->setCurrentIndex(_model->index(r, sayiSutunu));
                return true;
            }
        }
        if (satir)
            return false;
        return QStyledItemDelegate::eventFilter(nesne, olay);
    }

private:
    SayimModeli* _model;
    QTableView* _liste;
};

} // namespace

SayimPenceresi::SayimPenceresi(QWidget* parent, const DareStore& d)
    : TemelDialog(parent, u"Stok sayımı"_s), _model(new SayimModeli(d, this))
{
    setObjectName(u"sayimPenceresi"_s);
    const DareRenk& r = renk();
    auto* aciklama = duzYazi(u"Rafta saydığın adedi yaz. Boş bıraktığın ürün değişmez."_s, 13, 400, r.yaziSoluk);
    icerik()->addWidget(aciklama);

    _liste = new QTableView;
    _liste->setObjectName(u"sayimListesi"_s);
    _liste->setModel(_model);
    _liste->setItemDelegate(new SayimCizici(_model, _liste));
    _liste->horizontalHeader()->hide();
    _liste->verticalHeader()->hide();
    _liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _liste->verticalHeader()->setDefaultSectionSize(satirBoyu);
    _liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    _liste->setColumnWidth(adSutunu, 300);
    _liste->setColumnWidth(kayitSutunu, 120);
    _liste->setColumnWidth(sayiSutunu, 120);
    _liste->horizontalHeader()->setStretchLastSection(true);
    _liste->setShowGrid(false);
    _liste->setSelectionMode(QAbstractItemView::NoSelection);
    _liste->setEditTriggers(QAbstractItemView::AllEditTriggers);
    _liste->setTabKeyNavigation(true);
    _liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _liste->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    _liste->setFrameShape(QFrame::NoFrame);
    QPalette p = _liste->palette();
    p.setColor(QPalette::Base, DareRenk::c(r.panel));
    _liste->setPalette(p);
    _liste->setMinimumSize(640, 360);
    icerik()->addWidget(_liste, 1);

    _alt = duzYazi(QString(), 13, 600, r.yaziSoluk);
    _alt->setObjectName(u"sayimOzeti"_s);
    dugmeler()->insertWidget(0, _alt);
    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Sayımı kaydet"_s, true);
    _kaydet->setObjectName(u"sayimiKaydet"_s);
    // Enter moves down the list; only the button itself saves.
    _kaydet->setDefault(false);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (_model->sayilanSayisi() == 0)
            return;
        _sonuc = _model->sonuc();
        accept();
    });
    connect(_model, &QAbstractItemModel::dataChanged, this, &SayimPenceresi::guncelle);
    if (_model->rowCount() > 0) {
        _liste->setCurrentIndex(_model->index(0, sayiSutunu));
        _liste->setFocus();
    }
    resize(720, 600);
    guncelle();
}

int SayimPenceresi::satir(const QString& urunId) const
{
    return _model->bul(urunId);
}

QString SayimPenceresi::fark(int satir) const
{
    return _model->farkYazisi(satir);
}

QRgb SayimPenceresi::farkRengi(int satir) const
{
    return _model->farkRengi(satir);
}

void SayimPenceresi::guncelle()
{
    const int n = _model->sayilanSayisi();
    _alt->setText(n > 0 ? QString::number(n) + u" ürün sayıldı · "_s + QString::number(_model->farkliSayisi())
                              + u" farklı"_s
                        : QString());
    _kaydet->setEnabled(n > 0);
}
