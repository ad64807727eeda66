#include "features/shell/yapi_taslari.h"

#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

QLabel* duzYazi(const QString& metin, int piksel, int kalinlik, QRgb r, QWidget* parent, qreal harfAraligi)
{
    auto* l = new QLabel(metin, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Tema::yazi(piksel, kalinlik, harfAraligi));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, DareRenk::c(r));
    l->setPalette(p);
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
    etiket->setStyleSheet(QStringLiteral("color: %1;").arg(DareRenk::c(r).name(QColor::HexArgb)));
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
    p.setPen(QPen(DareRenk::c(_kenar), 1));
    p.setBrush(DareRenk::c(_arka));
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

Baslik::Baslik(const QString& metin, QWidget* parent) : QLabel(metin.toUpper(), parent)
{
    setTextFormat(Qt::PlainText);
    setFont(Tema::yazi(11, 700, 0.6));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, DareRenk::c(renk().yaziSoluk));
    setPalette(p);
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
    p.setBrush(QColor::fromRgba(_renk));
    p.drawEllipse(rect());
}

BosDurum::BosDurum(const QString& metin, QWidget* parent) : QLabel(metin, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setContentsMargins(0, 18, 0, 18);
    setFont(Tema::yazi(14));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, DareRenk::c(renk().yaziSoluk));
    setPalette(p);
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
    for (QWidget* e : eylemler)
        ust->addWidget(e, 0, Qt::AlignBottom);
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
    const QColor renkYazi = DareRenk::c(baslikMi ? r.yaziSoluk : r.yazi);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(10, 8, 10, 9);
    d->setSpacing(8);
    for (int i = 0; i < hucreler.size(); ++i) {
        QWidget* h = hucreler[i];
        h->setParent(this);
        if (!h->testAttribute(Qt::WA_SetFont))
            h->setFont(yazi);
        if (!h->testAttribute(Qt::WA_SetPalette)) {
            QPalette p = h->palette();
            p.setColor(QPalette::WindowText, renkYazi);
            h->setPalette(p);
        }
        h->setMinimumWidth(0);
        h->setSizePolicy(QSizePolicy::Ignored, h->sizePolicy().verticalPolicy());
        d->addWidget(h, i < agirliklar.size() ? agirliklar[i] : 1);
    }
    if (_dokununca)
        setCursor(Qt::PointingHandCursor);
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
        p.fillRect(rect(), DareRenk::c(*_arka));
    p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(_baslikMi ? renk().kenar : renk().dolgu));
}

void TabloSatiri::mouseReleaseEvent(QMouseEvent* olay)
{
    if (_dokununca && olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        _dokununca();
    QWidget::mouseReleaseEvent(olay);
}
