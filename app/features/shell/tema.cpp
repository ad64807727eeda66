#include "features/shell/tema.h"

#include "features/shell/okunur_yazi.h"
#include "features/shell/simgeler.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

std::optional<DareRenk>& kurulu()
{
    static std::optional<DareRenk> r;
    return r;
}

QString css(QRgb r)
{
    const QColor c = QColor::fromRgba(r);
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// Tick boxes and radio buttons drawn in the theme's colours. The stock
// styles outline them in a shade of the window colour, which on a dark panel
// leaves an empty box all but invisible. A calendar's month arrows are the
// kit's chevrons in the colour of its heading's text. The rest is the
// platform's style.
class IsaretStili final : public QProxyStyle
{
public:
    IsaretStili() { setObjectName(QStringLiteral("isaretStili")); }

    QIcon standardIcon(StandardPixmap s, const QStyleOption* o, const QWidget* w) const override
    {
        if ((s == SP_ArrowLeft || s == SP_ArrowRight) && qobject_cast<const QCalendarWidget*>(w)) {
            // The heading is a bar of the accent colour.
            const QColor c = DareRenk::c(okunur_yazi::uzerinde(Tema::gecerli().ana));
            return simge(s == SP_ArrowLeft ? Simge::solOk : Simge::sagOk, c);
        }
        return QProxyStyle::standardIcon(s, o, w);
    }

    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p, const QWidget* w) const override
    {
        if (e != PE_IndicatorCheckBox && e != PE_IndicatorRadioButton) {
            QProxyStyle::drawPrimitive(e, o, p, w);
            return;
        }
        const DareRenk& r = Tema::gecerli();
        const bool etkin = o->state & State_Enabled;
        const bool secili = o->state & (State_On | State_NoChange);
        const bool odak = (o->state & State_HasFocus) && (o->state & State_KeyboardFocusChange);
        const QColor vurgu = DareRenk::c(etkin ? r.ana : r.silik);
        const int kenar = qMin(o->rect.width(), o->rect.height());
        const QRectF alan = QRectF(o->rect.x() + (o->rect.width() - kenar) / 2.0,
                                   o->rect.y() + (o->rect.height() - kenar) / 2.0, kenar, kenar)
                                .adjusted(0.5, 0.5, -0.5, -0.5);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(secili || odak ? vurgu : DareRenk::c(etkin ? r.yaziSoluk : r.silik), odak ? 2 : 1));
        if (e == PE_IndicatorRadioButton) {
            p->setBrush(DareRenk::c(etkin ? r.panel : r.dolgu));
            p->drawEllipse(alan);
            if (secili) {
                p->setPen(Qt::NoPen);
                p->setBrush(vurgu);
                const qreal y = alan.width() * 0.27;
                p->drawEllipse(alan.center(), y, y);
            }
        } else {
            p->setBrush(secili ? vurgu : DareRenk::c(etkin ? r.panel : r.dolgu));
            p->drawRoundedRect(alan, 3, 3);
            if (o->state & State_NoChange) {
                p->setPen(QPen(DareRenk::c(okunur_yazi::uzerinde(vurgu.rgba())), 2, Qt::SolidLine, Qt::RoundCap));
                p->drawLine(QPointF(alan.left() + alan.width() * 0.25, alan.center().y()),
                            QPointF(alan.right() - alan.width() * 0.25, alan.center().y()));
            } else if (secili) {
                QPainterPath tik;
                tik.moveTo(alan.left() + alan.width() * 0.24, alan.top() + alan.height() * 0.52);
                tik.lineTo(alan.left() + alan.width() * 0.43, alan.top() + alan.height() * 0.70);
                tik.lineTo(alan.left() + alan.width() * 0.77, alan.top() + alan.height() * 0.32);
                p->setPen(QPen(DareRenk::c(okunur_yazi::uzerinde(vurgu.rgba())), 2, Qt::SolidLine, Qt::RoundCap,
                               Qt::RoundJoin));
                p->setBrush(Qt::NoBrush);
                p->drawPath(tik);
            }
        }
        p->restore();
    }
};

// Put the drawing of tick boxes under the platform's style once; a second
// theme keeps it.
void isaretStiliniKur()
{
    // Under an application style sheet the style in force wraps ours.
    const QString ad = QStringLiteral("isaretStili");
    QStyle* s = QApplication::style();
    if (s && (s->objectName() == ad || s->findChild<QStyle*>(ad, Qt::FindDirectChildrenOnly)))
        return;
    QApplication::setStyle(new IsaretStili);
}

} // namespace

TemaBayraklari TemaBayraklari::paketten(Paket p)
{
    TemaBayraklari b;
    switch (p) {
    case Paket::jova: b.jova = true; break;
    case Paket::net: b.net = true; break;
    case Paket::pool: b.pool = true; break;
    case Paket::poolPs:
    case Paket::psNet:
    case Paket::poolNet:
    case Paket::multi: b.multi = true; break;
    case Paket::ps: break;
    }
    return b;
}

const DareRenk& temaPaleti(Parlaklik p, const TemaBayraklari& b)
{
    const bool k = p == Parlaklik::koyu;
    if (b.jova)
        return k ? DareRenk::jovaKoyu() : DareRenk::jovaAcik();
    if (b.multi)
        return k ? DareRenk::multiKoyu() : DareRenk::multiAcik();
    if (b.net)
        return k ? DareRenk::netKoyu() : DareRenk::netAcik();
    if (b.pool)
        return k ? DareRenk::poolKoyu() : DareRenk::poolAcik();
    return k ? DareRenk::psKoyu() : DareRenk::psAcik();
}

Tema zelvantoTheme(Parlaklik p, const TemaBayraklari& b)
{
    return Tema(p, temaPaleti(p, b));
}

const DareRenk& Tema::gecerli()
{
    const auto& r = kurulu();
    return r ? *r : DareRenk::acik();
}

void Tema::sifirla()
{
    if (!kurulu())
        return;
    kurulu().reset();
    if (auto* uyg = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        uyg->setStyleSheet(QString());
        QApplication::setPalette(QPalette());
    }
}

QStringList Tema::yaziAileleri()
{
    // Liberation Sans keeps Arial's widths, the nearest to Segoe UI among
    // Debian's fonts; DejaVu Sans covers anything else.
    static const QStringList aileler = [] {
        QStringList l;
        const QStringList var = QFontDatabase::families();
        for (const QString& a : {QStringLiteral("Segoe UI"), QStringLiteral("Liberation Sans"),
                                 QStringLiteral("DejaVu Sans")})
            if (var.contains(a))
                l << a;
        if (l.isEmpty())
            l << QStringLiteral("Sans Serif");
        return l;
    }();
    return aileler;
}

QFont Tema::yazi(int piksel, int kalinlik, qreal harfAraligi)
{
    QFont f;
    f.setFamilies(yaziAileleri());
    f.setPixelSize(piksel);
    f.setWeight(QFont::Weight(kalinlik));
    if (harfAraligi != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, harfAraligi);
    return f;
}

QPalette Tema::palet() const
{
    const auto c = DareRenk::c;
    QPalette p;
    for (auto grup : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool kapali = grup == QPalette::Disabled;
        p.setColor(grup, QPalette::Window, c(_renk.arka));
        p.setColor(grup, QPalette::WindowText, c(kapali ? _renk.yaziSoluk : _renk.yazi));
        p.setColor(grup, QPalette::Base, c(_renk.panel));
        p.setColor(grup, QPalette::AlternateBase, c(_renk.bar));
        p.setColor(grup, QPalette::Text, c(kapali ? _renk.yaziSoluk : _renk.yazi));
        p.setColor(grup, QPalette::PlaceholderText, c(_renk.yaziSoluk));
        p.setColor(grup, QPalette::Button, c(_renk.panel));
        p.setColor(grup, QPalette::ButtonText, c(kapali ? _renk.yaziSoluk : _renk.yazi));
        p.setColor(grup, QPalette::Highlight, c(_renk.ana));
        p.setColor(grup, QPalette::HighlightedText, c(okunur_yazi::uzerinde(_renk.ana)));
        p.setColor(grup, QPalette::ToolTipBase, c(_renk.menu));
        p.setColor(grup, QPalette::ToolTipText, Qt::white);
        p.setColor(grup, QPalette::Link, c(_renk.ana));
        p.setColor(grup, QPalette::Mid, c(_renk.kenar));
        p.setColor(grup, QPalette::Dark, c(_renk.kenarKoyu));
        p.setColor(grup, QPalette::Light, c(_renk.panel));
        p.setColor(grup, QPalette::Midlight, c(_renk.dolgu));
        p.setColor(grup, QPalette::Shadow, c(_renk.kenarKoyu));
        p.setColor(grup, QPalette::BrightText, c(_renk.hata));
    }
    return p;
}

QString Tema::stilSayfasi() const
{
    const DareRenk& r = _renk;
    // Filled buttons carry the property dolu=true; every other push button is
    // the outlined kind.
    QString s = QStringLiteral(
        "QDialog { background: %panel; }"
        "QToolTip { background: %menu; color: white; border: none; padding: 4px 6px; }"
        "QPushButton { min-height: 40px; min-width: 44px; padding: 0 14px; color: %yazi;"
        "  background: transparent; border: 1px solid %kenar; border-radius: 6px;"
        "  font-size: 13px; font-weight: 600; }"
        "QPushButton:hover { background: %dolgu; }"
        "QPushButton:disabled { color: %silik; }"
        "QPushButton[dolu=\"true\"] { min-height: 44px; background: %ana; color: %anaUstu; border: none;"
        "  font-size: 14px; font-weight: 700; }"
        "QPushButton[dolu=\"true\"]:hover { background: %anaKoyu; }"
        "QPushButton[dolu=\"true\"]:disabled { background: %dolgu; color: %silik; }"
        "QPushButton[duz=\"true\"] { border: none; background: transparent; color: %ana; }"
        "QPushButton[duz=\"true\"]:hover { background: %anaAcik; }"
        "QLineEdit, QPlainTextEdit { background: %panel; color: %yazi; border: 1px solid %kenar;"
        "  border-radius: 6px; padding: 6px 8px; font-size: 14px; selection-background-color: %ana; }"
        "QLineEdit:focus, QPlainTextEdit:focus { border: 2px solid %ana; padding: 5px 7px; }"
        "QLineEdit:disabled { color: %yaziSoluk; background: %dolgu; }"
        "QCheckBox { color: %yazi; font-size: 14px; spacing: 8px; }"
        "QScrollArea { background: transparent; border: none; }"
        "QScrollArea > QWidget > QWidget { background: transparent; }"
        "QScrollBar:vertical { background: transparent; width: 10px; margin: 0; }"
        "QScrollBar::handle:vertical { background: %kenar; border-radius: 4px; min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { height: 0; width: 0; }"
        "QFrame[ayrac=\"true\"] { background: %kenar; border: none; max-height: 1px; min-height: 1px; }"
        "QCalendarWidget QWidget { alternate-background-color: %bar; }"
        "QCalendarWidget QToolButton { color: %anaUstu; background: transparent; font-weight: 600; }"
        "QCalendarWidget QToolButton::menu-indicator { image: none; width: 0; }"
        "QCalendarWidget QAbstractItemView { selection-background-color: %ana; selection-color: %anaUstu; }");
    const std::pair<const char*, QRgb> yer[] = {
        {"%panel", r.panel}, {"%menu", r.menu}, {"%yaziSoluk", r.yaziSoluk}, {"%yazi", r.yazi},
        {"%kenar", r.kenar}, {"%dolgu", r.dolgu}, {"%silik", r.silik}, {"%anaKoyu", r.anaKoyu},
        {"%anaAcik", r.anaAcik}, {"%anaUstu", okunur_yazi::uzerinde(r.ana)}, {"%ana", r.ana}, {"%bar", r.bar}};
    for (const auto& [anahtar, deger] : yer)
        s.replace(QLatin1String(anahtar), css(deger));
    return s;
}

void Tema::uygula() const
{
    kurulu() = _renk;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        isaretStiliniKur();
    QApplication::setPalette(palet());
    QApplication::setFont(yazi(14));
    if (auto* uyg = qobject_cast<QApplication*>(QCoreApplication::instance()))
        uyg->setStyleSheet(stilSayfasi());
}
