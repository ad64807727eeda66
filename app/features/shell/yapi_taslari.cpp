#include "features/shell/yapi_taslari.h"

#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

// --- TemaRengi and the text colours that follow the theme -------------------

namespace {

using RenkAlani = QRgb DareRenk::*;

// The theme's roles, text roles first: a value two roles share is read as
// the text's, which is what a text colour means.
constexpr RenkAlani renkAlanlari[] = {
    &DareRenk::yazi,      &DareRenk::yaziSoluk,   &DareRenk::silik,    &DareRenk::ana,         &DareRenk::anaKoyu,
    &DareRenk::uyari,     &DareRenk::basari,      &DareRenk::hata,     &DareRenk::mor,         &DareRenk::menuYazi,
    &DareRenk::panel,     &DareRenk::arka,        &DareRenk::bar,      &DareRenk::dolgu,       &DareRenk::kenar,
    &DareRenk::kenarKoyu, &DareRenk::anaAcik,     &DareRenk::anaKenar, &DareRenk::uyariAcik,   &DareRenk::uyariKenar,
    &DareRenk::basariAcik, &DareRenk::basariKenar, &DareRenk::morAcik, &DareRenk::morKenar,    &DareRenk::menu,
    &DareRenk::menuSecili, &DareRenk::menuGrup,   &DareRenk::pencereCubugu};
// How many of the roles above text is drawn in.
constexpr int yaziRolSayisi = 10;

int rolu(QRgb r, int kacRol)
{
    const DareRenk& t = renk();
    for (int i = 0; i < kacRol; ++i)
        if (t.*renkAlanlari[i] == r)
            return i;
    return -1;
}

QString renkSayfasi(QRgb r)
{
    return QStringLiteral("color: %1;").arg(DareRenk::c(r).name(QColor::HexArgb));
}

// Puts the theme's colour back on the labels that asked for one when the
// theme changes. Each label carries its role and the colour last set, so a
// colour someone set since by other means is left alone.
class TemaYaziIzleyici final : public QObject
{
public:
    using QObject::QObject;

    static void izle(QWidget* w)
    {
        static QPointer<TemaYaziIzleyici> izleyici;
        if (!izleyici)
            izleyici = new TemaYaziIzleyici(QCoreApplication::instance());
        // Installed once: a filter installed again only moves to the front.
        w->removeEventFilter(izleyici);
        w->installEventFilter(izleyici);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        const QEvent::Type t = olay->type();
        if (t == QEvent::PaletteChange || t == QEvent::ApplicationPaletteChange || t == QEvent::StyleChange)
            if (auto* w = qobject_cast<QWidget*>(nesne))
                yenile(w);
        return false;
    }

private:
    static void yenile(QWidget* w)
    {
        bool ok = false;
        if (const int rol = w->property("temaPaletRolu").toInt(&ok); ok && rol >= 0) {
            const QColor onceki = QColor::fromRgba(w->property("temaPaletRengi").toUInt());
            if (w->palette().color(QPalette::WindowText) != onceki) {
                w->setProperty("temaPaletRolu", QVariant());
            } else {
                const QRgb yeni = renk().*renkAlanlari[rol];
                if (DareRenk::c(yeni) != onceki) {
                    w->setProperty("temaPaletRengi", uint(yeni));
                    QPalette p = w->palette();
                    p.setColor(QPalette::WindowText, DareRenk::c(yeni));
                    w->setPalette(p);
                }
            }
        }
        if (const int rol = w->property("temaSayfaRolu").toInt(&ok); ok && rol >= 0) {
            const QString onceki = renkSayfasi(w->property("temaSayfaRengi").toUInt());
            if (w->styleSheet() != onceki) {
                w->setProperty("temaSayfaRolu", QVariant());
            } else {
                const QRgb yeni = renk().*renkAlanlari[rol];
                if (renkSayfasi(yeni) != onceki) {
                    w->setProperty("temaSayfaRengi", uint(yeni));
                    w->setStyleSheet(renkSayfasi(yeni));
                }
            }
        }
    }
};

} // namespace

TemaRengi::TemaRengi(QRgb r) : _rol(rolu(r, int(std::size(renkAlanlari)))), _sabit(r) {}

QRgb TemaRengi::deger() const
{
    return _rol < 0 ? _sabit : ::renk().*renkAlanlari[_rol];
}

void paletYaziRengi(QWidget* w, QRgb r)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, DareRenk::c(r));
    w->setPalette(p);
    const int rol = rolu(r, yaziRolSayisi);
    w->setProperty("temaPaletRolu", rol >= 0 ? QVariant(rol) : QVariant());
    w->setProperty("temaPaletRengi", uint(r));
    if (rol >= 0)
        TemaYaziIzleyici::izle(w);
}

QLabel* duzYazi(const QString& metin, int piksel, int kalinlik, QRgb r, QWidget* parent, qreal harfAraligi)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Tema::yazi(piksel, kalinlik, harfAraligi));
    paletYaziRengi(l, r);
    return l;
}

QString duzIpucu(const QString& metin)
{
    if (metin.isEmpty())
        return metin;
    return QStringLiteral("<p style=\"white-space:pre-wrap\">") + metin.toHtmlEscaped() + QStringLiteral("</p>");
}

void yaziRengiAyarla(QLabel* etiket, QRgb r)
{
    etiket->setStyleSheet(renkSayfasi(r));
    const int rol = rolu(r, yaziRolSayisi);
    etiket->setProperty("temaSayfaRolu", rol >= 0 ? QVariant(rol) : QVariant());
    etiket->setProperty("temaSayfaRengi", uint(r));
    if (rol >= 0)
        TemaYaziIzleyici::izle(etiket);
}

QWidget* ayrac(QRgb r, QWidget* parent)
{
    auto* w = new QWidget(parent);
    w->setFixedHeight(1);
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, DareRenk::c(r));
    w->setPalette(p);
    return w;
}

void kaydirmaIcerigeGore(QScrollArea* kaydirma, int tavan)
{
    QLayout* govdeDuzeni = kaydirma->widget()->layout();
    govdeDuzeni->activate();
    const int gereken = govdeDuzeni->hasHeightForWidth()
                            ? govdeDuzeni->totalHeightForWidth(kaydirma->minimumWidth())
                            : kaydirma->widget()->sizeHint().height();
    kaydirma->setMinimumHeight(std::min(gereken + 8, tavan));
}

int kaydirmaTavani(const QWidget* dialog, const QScrollArea* kaydirma)
{
    const QWidget* ust = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const int alan = ust                 ? ust->height()
                     : dialog->screen() ? dialog->screen()->availableGeometry().height()
                                        : 640;
    // The scrolling part counts in the dialog's hint at least at its minimum.
    const int digerleri =
        dialog->layout()->sizeHint().height() - std::max(kaydirma->sizeHint().height(), kaydirma->minimumHeight());
    return alan - digerleri - 16;
}

// --- Kutu ------------------------------------------------------------------

Kutu::Kutu(QWidget* cocuk, const QMargins& ic, std::optional<QRgb> arka, std::optional<QRgb> kenar, QWidget* parent)
    : QWidget(parent), _arka(arka.value_or(renk().panel)), _kenar(kenar.value_or(renk().kenar))
{
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(ic + QMargins(1, 1, 1, 1));
    if (cocuk)
        d->addWidget(cocuk);
}

void Kutu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(_kenar.renk(), 1));
    p.setBrush(_arka.renk());
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

// --- OrtaKart --------------------------------------------------------------

void OrtaKart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(DareRenk::c(renk().panel));
    p.drawRoundedRect(QRectF(rect()), 16, 16);
}

// --- Baslik ----------------------------------------------------------------

Baslik::Baslik(const QString& metin, QWidget* parent)
    : QLabel(QLocale(QLocale::Turkish).toUpper(metin), parent)
{
    setTextFormat(Qt::PlainText);
    setFont(Tema::yazi(11, 700, 0.6));
    paletYaziRengi(this, renk().yaziSoluk);
}

// --- DolguluYazi -----------------------------------------------------------

DolguluYazi::DolguluYazi(const QString& metin, const Gorunum& g, QWidget* parent)
    : QWidget(parent), _metin(metin), _g(g)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize DolguluYazi::sizeHint() const
{
    const QFontMetrics fm(_g.yazi);
    return QSize(fm.horizontalAdvance(_metin) + _g.ic.left() + _g.ic.right(),
                 fm.height() + _g.ic.top() + _g.ic.bottom());
}

void DolguluYazi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal r = _g.yaricap < 0 ? alan.height() / 2 : _g.yaricap;
    p.setPen(_g.kenar.isValid() ? QPen(_g.kenar, 1) : QPen(Qt::NoPen));
    p.setBrush(_g.dolgu);
    p.drawRoundedRect(alan, r, r);
    QFont f = _g.yazi;
    f.setStrikeOut(_g.ustuCizili);
    p.setFont(f);
    p.setPen(_g.yaziRengi);
    p.drawText(rect().marginsRemoved(_g.ic), Qt::AlignCenter, _metin);
}

// The text colour of the accent fill, faded to `alfa`: a key cap on the
// main job button.
static QColor tusVurguUstu(int alfa)
{
    QColor c = DareRenk::c(okunur_yazi::uzerinde(renk().ana));
    c.setAlpha(alfa);
    return c;
}

Tus::Tus(const QString& metin, bool vurguUstunde, QWidget* parent)
    : DolguluYazi(metin,
                  vurguUstunde ? Gorunum{Tema::yazi(10, 600), DareRenk::c(okunur_yazi::uzerinde(renk().ana)),
                                         tusVurguUstu(0x2E), tusVurguUstu(0x59), 4, {6, 2, 6, 2}, false}
                               : Gorunum{Tema::yazi(10, 600), DareRenk::c(renk().yaziSoluk),
                                         DareRenk::c(renk().panel), DareRenk::c(renk().kenar), 4, {6, 2, 6, 2},
                                         false},
                  parent)
{
}

Rozet::Rozet(int sayi, std::optional<QRgb> r, QWidget* parent)
    : DolguluYazi(QString::number(sayi),
                  Gorunum{Tema::yazi(10, 800), Qt::white, DareRenk::c(r.value_or(renk().hata)), QColor(), -1,
                          {6, 1, 6, 1}, false},
                  parent)
{
}

Etiket::Etiket(const QString& metin, QRgb yaziRengi, QRgb dolgu, QWidget* parent)
    : DolguluYazi(metin,
                  Gorunum{Tema::yazi(11, 800), DareRenk::c(yaziRengi), DareRenk::c(dolgu), QColor(), -1,
                          {8, 3, 8, 3}, false},
                  parent)
{
}

// --- BosDurum --------------------------------------------------------------

DurumNoktasi::DurumNoktasi(QRgb renk, int cap, QWidget* parent) : QWidget(parent), _renk(renk)
{
    setFixedSize(cap, cap);
}

void DurumNoktasi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_renk.renk());
    p.drawEllipse(rect());
}

BosDurum::BosDurum(const QString& metin, QWidget* parent) : QLabel(metin, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setContentsMargins(0, 18, 0, 18);
    setFont(Tema::yazi(14));
    paletYaziRengi(this, renk().yaziSoluk);
}

// --- Sayfa -----------------------------------------------------------------

Sayfa::Sayfa(const QString& baslik, const QString& altBaslik, const QList<QWidget*>& eylemler, QWidget* govde,
             bool kaydirilir, QWidget* parent)
    : QWidget(parent)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setSpacing(16);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(duzYazi(baslik, 22, 800, r.yazi));
    if (!altBaslik.isEmpty()) {
        // Wraps rather than push the actions out of a narrow window.
        auto* alt = duzYazi(altBaslik, 14, 400, r.yaziSoluk);
        alt->setWordWrap(true);
        yazilar->addWidget(alt);
    }
    ust->addLayout(yazilar, 1);
    // The actions stand on the header's bottom line. Its buttons, outlined
    // and filled alike, take the height of the tallest of them, so that they
    // read as one row; a plain text among them (a month between its arrows)
    // stands in the middle of that row, anything else (a field under its
    // label) keeps its own height on the bottom line.
    if (!eylemler.isEmpty()) {
        auto* eylemSirasi = new QHBoxLayout;
        eylemSirasi->setSpacing(8);
        eylemSirasi->setAlignment(Qt::AlignBottom);
        for (QWidget* e : eylemler) {
            if (qobject_cast<QAbstractButton*>(e)) {
                QSizePolicy sp = e->sizePolicy();
                sp.setVerticalPolicy(QSizePolicy::Preferred);
                e->setSizePolicy(sp);
                eylemSirasi->addWidget(e);
            } else if (qobject_cast<QLabel*>(e)) {
                eylemSirasi->addWidget(e, 0, Qt::AlignVCenter);
            } else {
                eylemSirasi->addWidget(e, 0, Qt::AlignBottom);
            }
        }
        ust->addLayout(eylemSirasi);
    }
    d->addLayout(ust);
    if (govde)
        d->addWidget(govde, kaydirilir ? 0 : 1);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    if (kaydirilir) {
        d->setContentsMargins(20, 16, 20, 20);
        d->addStretch(1);
        auto* kaydirma = new QScrollArea(this);
        kaydirma->setWidgetResizable(true);
        kaydirma->setFrameShape(QFrame::NoFrame);
        kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kaydirma->setWidget(ic);
        dis->addWidget(kaydirma);
    } else {
        d->setContentsMargins(20, 16, 20, 16);
        dis->addWidget(ic);
    }
}

// --- Panel -----------------------------------------------------------------

namespace {

QWidget* panelIcerigi(const QString& baslik, const QString& altBaslik, QWidget* sondaki, QWidget* cocuk)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    auto* ust = new QHBoxLayout;
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(duzYazi(baslik, 15, 800, r.yazi));
    if (!altBaslik.isEmpty()) {
        auto* alt = duzYazi(altBaslik, 12, 400, r.yaziSoluk);
        alt->setWordWrap(true);
        yazilar->addWidget(alt);
    }
    ust->addLayout(yazilar, 1);
    if (sondaki)
        ust->addWidget(sondaki);
    d->addLayout(ust);
    if (cocuk)
        d->addWidget(cocuk, 1);
    return w;
}

QWidget* kartIcerigi(const QString& baslik, const QString& deger, QRgb degerRengi, const QString& not_)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(0);
    d->addWidget(duzYazi(baslik, 12, 600, r.yaziSoluk));
    d->addSpacing(4);
    d->addWidget(duzYazi(deger, 22, 800, degerRengi));
    if (!not_.isEmpty())
        d->addWidget(duzYazi(not_, 11, 400, r.yaziSoluk));
    d->addStretch(1);
    return w;
}

} // namespace

Panel::Panel(const QString& baslik, const QString& altBaslik, QWidget* sondaki, QWidget* cocuk, QWidget* parent)
    : Kutu(panelIcerigi(baslik, altBaslik, sondaki, cocuk), QMargins(16, 16, 16, 16), {}, {}, parent)
{
}

OzetKart::OzetKart(const QString& baslik, const QString& deger, std::optional<QRgb> degerRengi, const QString& not_,
                   int genislik, QWidget* parent)
    : Kutu(kartIcerigi(baslik, deger, degerRengi.value_or(renk().yazi), not_), QMargins(16, 12, 16, 12), {}, {},
           parent)
{
    setFixedWidth(genislik);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

// --- TabloSatiri -----------------------------------------------------------

TabloSatiri::TabloSatiri(const QList<QWidget*>& hucreler, const QList<int>& agirliklar, bool baslikMi,
                         std::function<void()> dokununca, std::optional<QRgb> arka, QWidget* parent)
    : QWidget(parent), _baslikMi(baslikMi), _dokununca(std::move(dokununca)), _arka(arka)
{
    const DareRenk& r = renk();
    if (baslikMi && !_arka)
        _arka = r.bar;
    // Cells take the row's font and colour unless they chose their own.
    const QFont yazi = baslikMi ? Tema::yazi(11, 700, 0.4) : Tema::yazi(13);
    const QRgb renkYazi = baslikMi ? r.yaziSoluk : r.yazi;
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(10, 8, 10, 9);
    d->setSpacing(8);
    for (int i = 0; i < hucreler.size(); ++i) {
        QWidget* h = hucreler[i];
        h->setParent(this);
        if (!h->testAttribute(Qt::WA_SetFont))
            h->setFont(yazi);
        if (!h->testAttribute(Qt::WA_SetPalette))
            paletYaziRengi(h, renkYazi);
        h->setMinimumWidth(0);
        h->setSizePolicy(QSizePolicy::Ignored, h->sizePolicy().verticalPolicy());
        d->addWidget(h, i < agirliklar.size() ? agirliklar[i] : 1);
    }
    if (_dokununca)
        setCursor(Qt::PointingHandCursor);
}

void TabloSatiri::arkaAyarla(std::optional<QRgb> arka)
{
    if (!arka && _baslikMi)
        arka = renk().bar;
    _arka = arka ? std::optional<TemaRengi>(*arka) : std::nullopt;
    update();
}

QLabel* TabloSatiri::hucre(const QString& metin, Qt::Alignment hiza)
{
    auto* l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(hiza);
    return l;
}

void TabloSatiri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (_arka)
        p.fillRect(rect(), _arka->renk());
    p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(_baslikMi ? renk().kenar : renk().dolgu));
}

void TabloSatiri::mouseReleaseEvent(QMouseEvent* olay)
{
    if (_dokununca && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        _dokununca();
    QWidget::mouseReleaseEvent(olay);
}

// --- KesmeyenKaydirma -------------------------------------------------------

KesmeyenKaydirma::KesmeyenKaydirma(QWidget* parent) : QScrollArea(parent)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &KesmeyenKaydirma::planla);
}

bool KesmeyenKaydirma::event(QEvent* olay)
{
    // The content's layout changed.
    if (olay->type() == QEvent::LayoutRequest)
        planla();
    return QScrollArea::event(olay);
}

bool KesmeyenKaydirma::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == widget() && (olay->type() == QEvent::Resize || olay->type() == QEvent::LayoutRequest))
        planla();
    return QScrollArea::eventFilter(nesne, olay);
}

void KesmeyenKaydirma::resizeEvent(QResizeEvent* olay)
{
    QScrollArea::resizeEvent(olay);
    planla();
}

void KesmeyenKaydirma::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    if (dy != 0)
        planla();
}

void KesmeyenKaydirma::planla()
{
    if (_planli || _ayarlaniyor)
        return;
    _planli = true;
    QPointer<KesmeyenKaydirma> gozcu(this);
    QTimer::singleShot(0, this, [gozcu] {
        if (!gozcu)
            return;
        gozcu->_planli = false;
        gozcu->kenarlariAyarla();
    });
}

void KesmeyenKaydirma::kenarlariAyarla()
{
    QWidget* ic = widget();
    if (!ic || _ayarlaniyor)
        return;
    QScrollBar* cubuk = verticalScrollBar();
    // The area as it would stand without the strips: its height and where
    // its top edge meets the content.
    const int boy = viewport()->height() + _ust + _alt;
    const int dogal = cubuk->value() - _ust;
    // The controls, top to bottom in the content.
    std::vector<std::pair<int, int>> yerler;
    for (QWidget* w : ic->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ic)
            || !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w)
                 || qobject_cast<QAbstractSpinBox*>(w)))
            continue;
        const int y = w->mapTo(ic, QPoint(0, 0)).y();
        yerler.emplace_back(y, y + w->height());
    }
    // The edges move in past every control they would cut, again and again
    // (a control may straddle the new edge too).
    int ust = std::max(0, dogal);
    int alt = dogal + boy;
    for (bool degisti = true; degisti;) {
        degisti = false;
        for (const auto& [bas, son] : yerler) {
            if (son - bas > boy / 2)
                continue;
            if (dogal > 0 && bas < ust && son > ust) {
                ust = son;
                degisti = true;
            }
            if (bas < alt && son > alt) {
                alt = bas;
                degisti = true;
            }
        }
    }
    int yeniUst = std::max(0, ust - std::max(0, dogal));
    int yeniAlt = std::max(0, dogal + boy - alt);
    if (yeniUst + yeniAlt > boy / 2)
        yeniUst = yeniAlt = 0;
    if (yeniUst == _ust && yeniAlt == _alt)
        return;
    _ayarlaniyor = true;
    _ust = yeniUst;
    _alt = yeniAlt;
    setViewportMargins(0, _ust, 0, _alt);
    // Nothing moves on screen: the content is scrolled by what the top
    // strip gave up.
    cubuk->setValue(std::max(0, dogal) + _ust);
    _ayarlaniyor = false;
}
