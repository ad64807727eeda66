#include "features/hesap/hesap_kalemleri.h"

#include "core/money/money.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr LineKind bolumler[] = {LineKind::oyun,  LineKind::birlesenOyun, LineKind::ekipman, LineKind::urun,
                                 LineKind::hizmet, LineKind::bekleme,     LineKind::hasar,   LineKind::diger};

// A row's own background: painted, so the theme's style sheet leaves it be.
class SatirZemini final : public QWidget
{
public:
    explicit SatirZemini(std::optional<QRgb> arka) : _arka(arka) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!_arka)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(*_arka));
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }

private:
    std::optional<QRgb> _arka;
};

// Whether the row stands whole in the list's view.
bool tamGorunur(const QScrollArea* liste, const QWidget* satir)
{
    const QWidget* vp = liste->viewport();
    return vp->rect().contains(QRect(satir->mapTo(vp, QPoint(0, 0)), satir->size()));
}

// The program's fonts draw their figures at one width, so amounts line up.
QFont rakamYazisi(int piksel, int kalinlik)
{
    return Tema::yazi(piksel, kalinlik);
}

// A list as tall as its rows, up to the room it is given; beyond that it
// scrolls. (Qt's own hint stops at 24 lines of text.)
class IcerikKadarKaydirma final : public KesmeyenKaydirma
{
public:
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(f, f) : KesmeyenKaydirma::sizeHint();
    }

protected:
    bool event(QEvent* olay) override
    {
        // The rows changed: the height asked for changes with them.
        if (olay->type() == QEvent::LayoutRequest)
            updateGeometry();
        return KesmeyenKaydirma::event(olay);
    }
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne == widget() && olay->type() == QEvent::LayoutRequest)
            updateGeometry();
        return KesmeyenKaydirma::eventFilter(nesne, olay);
    }
};

} // namespace

// Drawn by hand: a line list holds hundreds of these, and a style sheet
// per button would cost more than the whole row (and the program's sheet
// would stretch a push button past 30 × 30).
class KucukDugme final : public QAbstractButton
{
public:
    KucukDugme(Simge s, const QString& ipucu) : _simge(s)
    {
        setFixedSize(30, 30);
        setToolTip(duzIpucu(ipucu));
        setAccessibleName(ipucu);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return QSize(30, 30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const bool etkin = isEnabled();
        QColor arka = Qt::transparent;
        if (etkin && isDown())
            arka = DareRenk::c(r.dolgu);
        else if (etkin && underMouse())
            arka = DareRenk::c(r.anaAcik);
        p.setBrush(arka);
        p.setPen(QPen(DareRenk::c(hasFocus() ? r.ana : etkin ? r.kenarKoyu : r.kenar), hasFocus() ? 2 : 1));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        const QColor c = DareRenk::c(etkin ? r.yazi : r.silik);
        simge(_simge, c, 16).paint(&p, QRect(7, 7, 16, 16));
    }

private:
    Simge _simge;
};

QAbstractButton* kucukDugme(Simge s, const QString& ipucu, const std::function<void()>& eylem)
{
    auto* b = new KucukDugme(s, ipucu);
    if (eylem)
        QObject::connect(b, &QAbstractButton::clicked, b, [eylem] { eylem(); });
    else
        b->setEnabled(false);
    return b;
}

HesapKalemPaneli::HesapKalemPaneli(HesapScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    const DareRenk& r = renk();
    setObjectName(u"hesapKalemleri"_s);
    _govde = new QVBoxLayout(this);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(duzYazi(u"Hesap kalemleri"_s, 16, 800, r.yazi));
    _adet = duzYazi(QString(), 12, 500, r.yaziSoluk);
    ust->addWidget(_adet);
    ust->addStretch(1);
    _hepsi = new QPushButton;
    _hepsi->setObjectName(u"hepsiniSec"_s);
    _hepsi->setProperty("duz", true);
    connect(_hepsi, &QPushButton::clicked, this, [this] {
        const Session* s = _ekran.oturum();
        if (!s)
            return;
        HesapDurumu& du = _ekran.durum();
        const QList<BillLine> acik = s->bill.unpaidLines();
        const bool hepsi = std::all_of(acik.cbegin(), acik.cend(),
                                       [&](const BillLine& l) { return du.seciliKalemler.contains(l.id); });
        if (hepsi)
            du.seciliKalemler.clear();
        else
            for (const BillLine& l : acik)
                du.seciliKalemler.insert(l.id);
        _ekran.durumDegisti();
    });
    ust->addWidget(_hepsi);
    _govde->addLayout(ust);

    _satirlar = new QWidget;
    _satirlar->setObjectName(u"kalemSatirlari"_s);
    _satirDuzeni = new QVBoxLayout(_satirlar);
    _satirDuzeni->setContentsMargins(0, 0, 8, 0);
    _satirDuzeni->setSpacing(4);
    _kaydirma = new IcerikKadarKaydirma;
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    _kaydirma->setWidget(_satirlar);
    _govde->addWidget(_kaydirma);
    _toplamKutusu = new QWidget;
    _toplamKutusu->setObjectName(u"toplamlar"_s);
    auto* tl = new QVBoxLayout(_toplamKutusu);
    tl->setContentsMargins(0, 0, 8, 0);
    tl->setSpacing(4);
    _govde->addWidget(_toplamKutusu);
    _govde->addStretch(1);
}

QString HesapKalemPaneli::bolumBasligi(LineKind kind)
{
    switch (kind) {
    case LineKind::oyun: return u"Oyun süresi"_s;
    case LineKind::birlesenOyun: return u"Birleştirilen masaların süresi"_s;
    case LineKind::ekipman: return u"Ücretli ekipman"_s;
    case LineKind::urun: return u"Büfe"_s;
    case LineKind::hizmet: return u"Ek hizmetler"_s;
    case LineKind::bekleme: return u"Bekleme salonundan"_s;
    case LineKind::hasar: return u"Kol hasarı"_s;
    case LineKind::diger: return u"Diğer"_s;
    }
    return {};
}

QString HesapKalemPaneli::yontemSozu(PayMethod m)
{
    return label(m);
}

QList<KalemGrubu> HesapKalemPaneli::grupla(const Bill& b, LineKind kind)
{
    QList<KalemGrubu> gruplar;
    QMap<QString, qsizetype> sira;
    for (const BillLine& l : b.lines()) {
        if (l.kind != kind)
            continue;
        const int no = b.paidBy().value(l.id, 0);
        const QString key = l.grup.value_or(l.id);
        const QString metin = key + u'#' + QString::number(no);
        const auto it = sira.constFind(metin);
        if (it == sira.cend()) {
            sira.insert(metin, gruplar.size());
            gruplar.append(KalemGrubu{key, no, l.kind, {l}});
        } else {
            gruplar[*it].lines.append(l);
        }
    }
    return gruplar;
}

void HesapKalemPaneli::kendiKaydirmasi(bool var)
{
    if (var == _kendiKaydirmasi)
        return;
    _kendiKaydirmasi = var;
    // In the page's single scroll the rows stand in the panel itself.
    if (var) {
        _govde->removeWidget(_satirlar);
        _kaydirma->setWidget(_satirlar);
        _kaydirma->show();
    } else {
        _kaydirma->takeWidget();
        _kaydirma->hide();
        _govde->insertWidget(_govde->indexOf(_toplamKutusu), _satirlar);
        _satirlar->show();
    }
}

void HesapKalemPaneli::seciliAdetiAyarla(const KalemGrubu& g, int k)
{
    HesapDurumu& du = _ekran.durum();
    for (const BillLine& l : g.lines)
        du.seciliKalemler.remove(l.id);
    k = std::clamp<int>(k, 0, int(g.lines.size()));
    for (int i = 0; i < k; ++i)
        du.seciliKalemler.insert(g.lines[i].id);
    _ekran.durumDegisti();
}

QWidget* HesapKalemPaneli::satir(const QString& anahtar) const
{
    return _onbellek.value(anahtar).second;
}

void HesapKalemPaneli::ciz(const Bill& b)
{
    const DareRenk& r = renk();
    const HesapDurumu& du = _ekran.durum();
    _adet->setText(QString::number(b.lines().size()) + u" kalem"_s);
    const QList<BillLine> acik = b.unpaidLines();
    const bool kalemModu = du.odemeModu == PayMode::kalem;
    _hepsi->setVisible(kalemModu && !acik.isEmpty());
    const bool hepsi = std::all_of(acik.cbegin(), acik.cend(),
                                   [&](const BillLine& l) { return du.seciliKalemler.contains(l.id); });
    _hepsi->setText(hepsi ? u"Seçimi kaldır"_s : u"Kalanların hepsini seç"_s);

    const int kaydirmaYeri = _kaydirma->verticalScrollBar()->value();
    _satirlar->setUpdatesEnabled(false);
    // Rows whose look has not changed are kept: a redraw of a long bill
    // builds only what changed.
    QList<QWidget*> yeni;
    QHash<QString, std::pair<QString, QWidget*>> kalan;
    for (LineKind kind : bolumler) {
        const QList<KalemGrubu> gruplar = grupla(b, kind);
        if (gruplar.isEmpty())
            continue;
        Baslik*& baslik = _basliklar[int(kind)];
        if (!baslik)
            baslik = new Baslik(bolumBasligi(kind));
        yeni << baslik;
        for (const KalemGrubu& g : gruplar) {
            const QString anahtar = g.key + u'#' + QString::number(g.odemeNo);
            const QString imza = satirImzasi(b, g);
            const auto it = _onbellek.constFind(anahtar);
            QWidget* w = nullptr;
            if (it != _onbellek.cend() && it->first == imza) {
                w = it->second;
                _onbellek.remove(anahtar);
            } else {
                w = grupSatiri(b, g);
            }
            kalan.insert(anahtar, {imza, w});
            yeni << w;
        }
    }
    // The totals are made once and only relabelled.
    if (_toplamlar.isEmpty()) {
        _toplamlar << ayrac(r.kenar);
        _toplamlar << sumRow(u"Ara toplam"_s, QString(), false, false, {}, false);
        _toplamlar << sumRow(u"Yuvarlama (5 TL'ye yukarı · son ödemeye eklenir)"_s, QString(), false, false, {}, true);
        _toplamlar << sumRow(u"Toplam"_s, QString(), true, false, {}, false);
        _toplamlar << sumRow(u"Ödenen"_s, QString(), false, false, r.basari, false);
        _toplamlar << sumRow(u"Kalan"_s, QString(), false, true, r.anaKoyu, false);
        for (QWidget* w : std::as_const(_toplamlar))
            _toplamKutusu->layout()->addWidget(w);
    }
    const qint64 tutarlar[] = {b.rawTotal(), b.total() - b.rawTotal(), b.total(), b.paidTotal(),
                               b.total() - b.paidTotal()};
    for (int i = 0; i < 5; ++i) {
        auto* e = _toplamlar[i + 1]->findChild<QLabel*>(u"tutar"_s);
        const QString metin = (i == 1 ? u"+"_s : QString()) + money::formatTl(tutarlar[i]);
        if (e->text() != metin)
            e->setText(metin);
    }

    // The layout is refilled only when the rows or their order changed.
    QList<QWidget*> simdiki;
    for (int i = 0; i < _satirDuzeni->count(); ++i)
        if (QWidget* w = _satirDuzeni->itemAt(i)->widget())
            simdiki << w;
    if (simdiki != yeni) {
        const QSet<QWidget*> tutulan(yeni.cbegin(), yeni.cend());
        while (QLayoutItem* o = _satirDuzeni->takeAt(0)) {
            if (QWidget* w = o->widget(); w && !tutulan.contains(w)) {
                // A heading of a section that went stays for later.
                if (qobject_cast<Baslik*>(w)) {
                    w->hide();
                } else {
                    w->hide();
                    w->deleteLater();
                }
            }
            delete o;
        }
        for (QWidget* w : std::as_const(yeni)) {
            _satirDuzeni->addWidget(w);
            w->show();
        }
        _satirDuzeni->addStretch(1);
    }
    _onbellek = std::move(kalan);
    _satirlar->setUpdatesEnabled(true);
    _kaydirma->verticalScrollBar()->setValue(kaydirmaYeri);
}

void HesapKalemPaneli::temaDegisti()
{
    while (QLayoutItem* o = _satirDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    _onbellek.clear();
    _basliklar.clear();
    for (QWidget* w : std::as_const(_toplamlar)) {
        w->hide();
        w->deleteLater();
    }
    _toplamlar.clear();
}

QString HesapKalemPaneli::satirImzasi(const Bill& b, const KalemGrubu& g) const
{
    const HesapDurumu& du = _ekran.durum();
    QString imza;
    imza.reserve(64 * int(g.lines.size()));
    imza += QString::number(int(du.odemeModu)) + u'|' + QString::number(b.odemesiTamam())
            + QString::number(b.payments().isEmpty()) + u'|';
    for (const Payment& p : b.payments())
        if (p.no == g.odemeNo)
            imza += QString::number(p.no) + label(p.method) + u'|';
    for (const BillLine& l : g.lines) {
        imza += l.id + u'\x1f' + l.title + u'\x1f' + l.detail + u'\x1f' + QString::number(l.amount)
                + (du.seciliKalemler.contains(l.id) ? u'+' : u'-') + u'\x1e';
    }
    return imza;
}

QWidget* HesapKalemPaneli::grupSatiri(const Bill& b, const KalemGrubu& g)
{
    const DareRenk& r = renk();
    const HesapDurumu& du = _ekran.durum();
    const qsizetype n = g.lines.size();
    const BillLine& ilk = g.lines.first();
    const bool odendi = g.odemeNo != 0 || b.odemesiTamam();
    const bool secilir = du.odemeModu == PayMode::kalem && !odendi;
    const bool ayarlanir = !odendi && (g.kind == LineKind::urun || g.kind == LineKind::hizmet)
                           && b.payments().isEmpty();
    int s = 0;
    for (const BillLine& l : g.lines)
        if (du.seciliKalemler.contains(l.id))
            ++s;

    std::optional<QRgb> arka;
    if (odendi)
        arka = r.basariAcik;
    else if (secilir && s > 0)
        arka = r.anaAcik;
    auto* w = new SatirZemini(arka);
    w->setMinimumHeight(42);
    w->setObjectName(u"grup:"_s + g.key + u'#' + QString::number(g.odemeNo));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(8, 6, 8, 6);
    l->setSpacing(8);

    if (secilir) {
        auto* kutu = new QCheckBox;
        kutu->setObjectName(u"secim"_s);
        // The box's outline follows the window colour, which a dark theme
        // would make vanish.
        QPalette p = kutu->palette();
        p.setColor(QPalette::Window, DareRenk::c(r.yaziSoluk));
        p.setColor(QPalette::Base, DareRenk::c(r.panel));
        kutu->setPalette(p);
        kutu->setTristate(n > 1);
        kutu->setCheckState(s == 0 ? Qt::Unchecked : s == n ? Qt::Checked : Qt::PartiallyChecked);
        // The tap decides by the selection, not by the box's own cycle.
        const KalemGrubu grup = g;
        connect(kutu, &QCheckBox::clicked, this, [this, grup, s, n] {
            seciliAdetiAyarla(grup, s < n ? int(n) : 0);
        });
        l->addWidget(kutu);
    }

    auto* metin = new QVBoxLayout;
    metin->setSpacing(1);
    const QString baslik = n == 1 ? ilk.title : ilk.title + u"  × "_s + QString::number(n);
    auto* baslikYazi = duzYazi(baslik, 14, 700, r.yazi);
    baslikYazi->setObjectName(u"baslik"_s);
    metin->addWidget(baslikYazi);
    QString ikinci;
    if (n == 1)
        ikinci = ilk.detail;
    else
        ikinci = QString::number(n) + u" × "_s + money::formatTl(ilk.amount)
                 + (ilk.detail.isEmpty() ? QString() : u" · "_s + ilk.detail);
    if (!ikinci.isEmpty())
        metin->addWidget(duzYazi(ikinci, 12, 400, r.yaziSoluk));
    l->addLayout(metin, 1);

    if (secilir && n >= 2) {
        const KalemGrubu grup = g;
        auto* eksi = kucukDugme(Simge::eksi, u"Bir adet az seç"_s,
                                s >= 1 ? std::function<void()>([this, grup, s] { seciliAdetiAyarla(grup, s - 1); })
                                       : std::function<void()>());
        eksi->setObjectName(u"azSec"_s);
        l->addWidget(eksi);
        auto* sayi = duzYazi(QString::number(s) + u'/' + QString::number(n), 13, 600, r.yazi);
        sayi->setObjectName(u"secilenSayi"_s);
        l->addWidget(sayi);
        auto* arti = kucukDugme(Simge::arti, u"Bir adet fazla seç"_s,
                                s < n ? std::function<void()>([this, grup, s] { seciliAdetiAyarla(grup, s + 1); })
                                      : std::function<void()>());
        arti->setObjectName(u"fazlaSec"_s);
        l->addWidget(arti);
    }

    if (odendi) {
        QString isaret = u"✓ Ödendi"_s;
        for (const Payment& p : b.payments())
            if (p.no == g.odemeNo)
                isaret += u" · "_s + QString::number(p.no) + u". ödeme · "_s + yontemSozu(p.method);
        auto* e = new Etiket(isaret, r.basari, r.basariAcik);
        e->setObjectName(u"odendi"_s);
        l->addWidget(e);
    }

    if (ayarlanir && !secilir) {
        const QString key = g.key;
        const QString t = ilk.title;
        auto* eksi = kucukDugme(Simge::eksi, u"Bir adet çıkar"_s, [this, key, t] { _ekran.hesaptanCikar(key, t); });
        eksi->setObjectName(u"cikar"_s);
        l->addWidget(eksi);
        l->addWidget(duzYazi(QString::number(n), 13, 600, r.yazi));
        std::function<void()> ekle;
        if (!key.startsWith(u"hizmetElle:"_s))
            ekle = [this, key] {
                HesapScreen& e = _ekran;
                e.run([&e, key] { DareIslemleri::addOneOfGroup(e.store(), e.stationId(), key); });
            };
        auto* arti = kucukDugme(Simge::arti, u"Bir adet ekle"_s, ekle);
        arti->setObjectName(u"ekle"_s);
        l->addWidget(arti);
    }

    qint64 toplam = 0;
    for (const BillLine& x : g.lines)
        toplam += x.amount;
    auto* tutar = new QLabel(money::formatTl(toplam));
    tutar->setTextFormat(Qt::PlainText);
    tutar->setFont(rakamYazisi(14, 600));
    tutar->setMinimumWidth(90);
    tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(tutar);
    return w;
}

QWidget* HesapKalemPaneli::sumRow(const QString& etiket, const QString& tutar, bool big, bool bold,
                                  std::optional<QRgb> renkSecimi, bool muted)
{
    const DareRenk& r = renk();
    const int kalinlik = big || bold ? 800 : 500;
    const int boy = big ? 18 : 14;
    const QRgb c = muted ? r.yaziSoluk : renkSecimi.value_or(r.yazi);
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(8, 2, 8, 2);
    auto* sol = duzYazi(etiket, boy, kalinlik, c);
    sol->setWordWrap(true);
    l->addWidget(sol, 1);
    auto* sag = new QLabel(tutar);
    sag->setTextFormat(Qt::PlainText);
    sag->setFont(rakamYazisi(boy, kalinlik));
    sag->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sag->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(c).name()));
    sag->setObjectName(u"tutar"_s);
    l->addWidget(sag);
    return w;
}

void HesapKalemPaneli::enAltaKaydir(const Bill& b)
{
    HesapDurumu& du = _ekran.durum();
    const int kalemSayisi = int(b.lines().size());
    if (kalemSayisi <= du.kalemSayisi) {
        du.kalemSayisi = kalemSayisi;
        return;
    }
    du.kalemSayisi = kalemSayisi;
    if (!_kendiKaydirmasi || !isVisible())
        return;
    // The row of the line just added, which may be one higher up that the
    // unit joined; the end of the list when it cannot be told.
    const BillLine& son = b.lines().last();
    const QString anahtar = son.grup.value_or(son.id) + u'#' + QString::number(b.paidBy().value(son.id, 0));
    QPointer<HesapKalemPaneli> gozcu(this);
    QTimer::singleShot(0, this, [gozcu, anahtar] {
        if (!gozcu)
            return;
        // The rows of this drawing in their places first, and the list's
        // range grown with them (each layout asks the next one up).
        for (int i = 0; i < 4; ++i)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar* c = gozcu->_kaydirma->verticalScrollBar();
        int hedef = c->maximum();
        constexpr int pay = 6;
        QPointer<QWidget> satir = gozcu->satir(anahtar);
        if (satir && satir->isVisibleTo(gozcu->_satirlar)) {
            // Whole in view, with a little room on the side it came from;
            // a row already whole in view leaves the list where it is.
            const int ust = satir->mapTo(gozcu->_satirlar, QPoint(0, 0)).y();
            const int alt = ust + satir->height();
            const int boy = gozcu->_kaydirma->viewport()->height();
            hedef = c->value();
            if (ust < hedef)
                hedef = ust - pay;
            else if (alt > hedef + boy)
                hedef = alt - boy + pay;
            hedef = std::clamp(hedef, c->minimum(), c->maximum());
        } else {
            satir = nullptr;
        }
        // Come to rest, the row is made whole in view once more (the list's
        // range may have grown after the scroll set out) and the list leaves
        // no control cut at its edges. A window system may lay the rows out
        // later still: a row not whole in view, or one that needed no scroll
        // by a range not yet grown, follows the range as it changes.
        const bool kaymadan = hedef == c->value();
        const auto yerindeyken = [gozcu, satir, kaymadan] {
            if (!gozcu)
                return;
            if (satir)
                gozcu->_kaydirma->ensureWidgetVisible(satir, 0, pay);
            if (auto* k = qobject_cast<KesmeyenKaydirma*>(gozcu->_kaydirma))
                k->kenarlariAyarla();
            if (satir && (kaymadan || !tamGorunur(gozcu->_kaydirma, satir)))
                gozcu->araligiIzle(satir);
        };
        if (kaymadan) {
            yerindeyken();
            return;
        }
        auto* a = new QPropertyAnimation(c, "value", c);
        a->setDuration(200);
        a->setEasingCurve(QEasingCurve::OutCubic);
        a->setStartValue(c->value());
        a->setEndValue(hedef);
        QObject::connect(a, &QAbstractAnimation::finished, gozcu, yerindeyken);
        a->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

void HesapKalemPaneli::araligiIzle(QWidget* satir)
{
    // One row followed at a time: the next sale's row takes its place.
    delete _aralikIzi;
    _aralikIzi = new QObject(this);
    QObject* iz = _aralikIzi;
    QPointer<QWidget> s(satir);
    QScrollBar* c = _kaydirma->verticalScrollBar();
    // Queued: the range is set before the rows are laid out at their new
    // size. A few changes, for a second at most.
    connect(
        c, &QScrollBar::rangeChanged, iz,
        [this, iz, s, kalan = 4]() mutable {
            if (!s) {
                iz->deleteLater();
                return;
            }
            _kaydirma->ensureWidgetVisible(s, 0, 6);
            if (auto* k = qobject_cast<KesmeyenKaydirma*>(_kaydirma))
                k->kenarlariAyarla();
            if (tamGorunur(_kaydirma, s) || --kalan == 0)
                iz->deleteLater();
        },
        Qt::QueuedConnection);
    QTimer::singleShot(1000, iz, &QObject::deleteLater);
}
