#pragma once
// What a person would see is wrong in a drawn screen: a label or button whose
// text does not fit it, a wrapped amount whose "TL" went onto the next line,
// two widgets of one layout on top of each other or one pushed out of its
// parent, an entry field lower than its text, and text too faint for the
// background it is drawn on, in the light and the dark theme.
//
// A label may shorten its text with an ellipsis on purpose when it says so:
// the property `kisaltilir` set to true and the whole text in its tooltip.
// Such a label's width is not held against it; its height still is.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace goruntu {

namespace denetim_ayrinti {

// A widget as a person finds it: its class, its name and its text, under the
// nearest named parents.
inline QString tarif(const QWidget* w, QString metin = {})
{
    if (metin.isEmpty()) {
        if (const auto* l = qobject_cast<const QLabel*>(w))
            metin = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            metin = b->text();
    }
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        s += u'#' + w->objectName();
    if (!metin.isEmpty())
        s += QStringLiteral(" «") + metin.simplified().left(60) + QStringLiteral("»");
    QStringList yol;
    for (const QWidget* p = w->parentWidget(); p && yol.size() < 3; p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(u"qt_"))
            yol.prepend(QString::fromLatin1(p->metaObject()->className()) + u'#' + p->objectName());
        if (p->isWindow())
            break;
    }
    if (!yol.isEmpty())
        s += QStringLiteral(" in ") + yol.join(u" > ");
    return s + QStringLiteral(" (%1 × %2)").arg(w->width()).arg(w->height());
}

// The text a button shows, its "&" marks taken out.
inline QString gorunenMetin(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(u'&');
    t.replace(u'\x01', u'&');
    return t;
}

inline bool yerlesimde(const QLayout* l, const QWidget* w)
{
    if (!l)
        return false;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* o = l->itemAt(i);
        if (o->widget() == w || yerlesimde(o->layout(), w))
            return true;
    }
    return false;
}

// Placed by its parent's layout (not laid over the others on purpose).
inline bool yerlesimde(const QWidget* w)
{
    return w->parentWidget() && yerlesimde(w->parentWidget()->layout(), w);
}

inline double parlaklik(QColor c)
{
    const auto kanal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

inline double karsitlik(QColor a, QColor b)
{
    const double x = parlaklik(a), y = parlaklik(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The colour most of the area is painted in: what the text is drawn on.
inline std::optional<QRgb> zemin(const QImage& resim, const QRect& alan)
{
    const QRect r = alan & resim.rect();
    if (r.width() < 2 || r.height() < 2)
        return std::nullopt;
    QHash<QRgb, int> sayi;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x)
            ++sayi[satir[x] | 0xFF000000u];
    }
    QRgb en = 0;
    int enCok = -1;
    for (auto i = sayi.cbegin(); i != sayi.cend(); ++i) {
        if (i.value() > enCok) {
            enCok = i.value();
            en = i.key();
        }
    }
    return en;
}

// Whether some pixel of the area has (nearly) this colour: the text is
// really drawn in it, not in a colour painted by hand.
inline bool renkVar(const QImage& resim, const QRect& alan, QRgb renk)
{
    const QRect r = alan & resim.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(resim.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = satir[x];
            if (std::abs(qRed(p) - qRed(renk)) + std::abs(qGreen(p) - qGreen(renk)) + std::abs(qBlue(p) - qBlue(renk))
                <= 24)
                return true;
        }
    }
    return false;
}

// The room a text needs: (width, height).
inline QSize metinBoyu(const QLabel* l, const QRect& alan)
{
    const bool zengin = l->textFormat() == Qt::RichText
                        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (zengin) {
        QTextDocument belge;
        belge.setDefaultFont(l->font());
        belge.setDocumentMargin(0);
        QTextOption secenek;
        secenek.setWrapMode(l->wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
        belge.setDefaultTextOption(secenek);
        belge.setHtml(l->text());
        if (l->wordWrap())
            belge.setTextWidth(alan.width());
        return QSize(int(std::ceil(belge.idealWidth())), int(std::ceil(belge.size().height())));
    }
    int bayrak = int(l->alignment());
    if (l->wordWrap())
        bayrak |= Qt::TextWordWrap;
    return l->fontMetrics().boundingRect(alan, bayrak, l->text()).size();
}

// Shortens its text with an ellipsis on purpose, the whole text in its
// tooltip.
inline bool bilerekKisaltir(const QWidget* w)
{
    return w->property("kisaltilir").toBool() && !w->toolTip().isEmpty();
}

// The lines a word-wrapped plain label breaks its text into at this width.
inline QStringList sarilanSatirlar(const QLabel* l, const QRect& alan)
{
    QStringList satirlar;
    for (const QString& paragraf : l->text().split(u'\n')) {
        QTextLayout dizgi(paragraf, l->font());
        QTextOption secenek(l->alignment());
        secenek.setWrapMode(QTextOption::WordWrap);
        dizgi.setTextOption(secenek);
        dizgi.beginLayout();
        for (QTextLine satir = dizgi.createLine(); satir.isValid(); satir = dizgi.createLine()) {
            satir.setLineWidth(alan.width());
            satirlar << paragraf.mid(satir.textStart(), satir.textLength()).trimmed();
        }
        dizgi.endLayout();
    }
    return satirlar;
}

// An amount whose unit ("TL", "MB") the wrapping carried onto the next
// line, away from its number.
inline void yalnizBirim(const QLabel* l, const QRect& alan, QStringList& k)
{
    static const QString birimler[] = {QStringLiteral("TL"), QStringLiteral("MB")};
    const bool zengin = l->textFormat() == Qt::RichText
                        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (!l->wordWrap() || zengin
        || std::none_of(std::begin(birimler), std::end(birimler), [&](const QString& b) { return l->text().contains(b); }))
        return;
    const QStringList satirlar = sarilanSatirlar(l, alan);
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QString& satir = satirlar[i];
        for (const QString& b : birimler) {
            const bool birimleBaslar = satir.startsWith(b) && (satir.size() == b.size() || !satir[b.size()].isLetter());
            if (birimleBaslar && !satirlar[i - 1].isEmpty() && satirlar[i - 1].back().isDigit())
                k << QStringLiteral("amount split: \"%1\" under its number in %2").arg(b, tarif(l, l->text()));
        }
    }
}

inline void etiket(const QLabel* l, QStringList& k)
{
    if (l->text().isEmpty() || l->hasScaledContents())
        return;
    const bool kisaltir = bilerekKisaltir(l);
    QRect alan = l->contentsRect();
    const int m = l->margin();
    alan.adjust(m, m, -m, -m);
    if (l->indent() > 0) {
        const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignLeft)
            alan.setLeft(alan.left() + l->indent());
        else if (h & Qt::AlignRight)
            alan.setRight(alan.right() - l->indent());
    }
    const QSize gereken = metinBoyu(l, alan);
    if ((!kisaltir && gereken.width() > alan.width() + 1) || gereken.height() > alan.height() + 1)
        k << QStringLiteral("text cut: %1 needs %2 × %3")
                 .arg(tarif(l, l->text()))
                 .arg(gereken.width())
                 .arg(gereken.height());
    else if (!kisaltir && l->text().endsWith(u'…') && l->toolTip().size() > l->text().size()
             && l->toolTip().startsWith(l->text().chopped(1)))
        k << QStringLiteral("text shortened: %1").arg(tarif(l, l->text()));
    yalnizBirim(l, alan, k);
}

inline void dugme(const QAbstractButton* b, QStringList& k)
{
    const QString metin = gorunenMetin(b->text());
    if (metin.isEmpty())
        return;
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(p);
        o.text = p->text();
        o.icon = p->icon();
        o.iconSize = p->iconSize();
        o.features = QStyleOptionButton::None;
        if (p->isFlat())
            o.features |= QStyleOptionButton::Flat;
        if (p->menu())
            o.features |= QStyleOptionButton::HasMenu;
        if (p->autoDefault())
            o.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault())
            o.features |= QStyleOptionButton::DefaultButton;
        const QRect alan = p->style()->subElementRect(QStyle::SE_PushButtonContents, &o, p);
        const QSize yazi = p->fontMetrics().size(Qt::TextShowMnemonic, p->text());
        int en = yazi.width();
        if (!p->icon().isNull())
            en += p->iconSize().width() + 4;
        if (p->menu())
            en += p->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &o, p);
        if (en > alan.width() + 1 || yazi.height() > alan.height() + 2)
            k << QStringLiteral("text cut: %1 needs %2 × %3 inside, has %4 × %5")
                     .arg(tarif(p, metin))
                     .arg(en)
                     .arg(yazi.height())
                     .arg(alan.width())
                     .arg(alan.height());
        return;
    }
    if (const auto* t = qobject_cast<const QToolButton*>(b); t && t->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return;
    // Tool buttons, check boxes and radio buttons ask for their text's room.
    const QSize ister = b->sizeHint();
    const int pay = qobject_cast<const QToolButton*>(b) ? 4 : 1;
    if (b->width() + pay < ister.width() || b->height() + pay < std::min(ister.height(), b->fontMetrics().height()))
        k << QStringLiteral("text cut: %1 asks %2 × %3").arg(tarif(b, metin)).arg(ister.width()).arg(ister.height());
}

inline void alan(const QWidget* w, QStringList& k)
{
    const int yazi = w->fontMetrics().height();
    std::optional<int> ic;
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.rect = e->contentsRect();
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        o.midLineWidth = 0;
        o.state |= QStyle::State_Sunken;
        if (e->isReadOnly())
            o.state |= QStyle::State_ReadOnly;
        o.features = QStyleOptionFrame::None;
        ic = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).height();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w); c && !c->isEditable()) {
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = false;
        o.frame = c->hasFrame();
        o.currentText = c->currentText();
        o.subControls = QStyle::SC_All;
        ic = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c).height();
    } else if (const auto* m = qobject_cast<const QAbstractScrollArea*>(w);
               m && (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))) {
        ic = m->viewport()->height();
    }
    if (ic && *ic < yazi)
        k << QStringLiteral("field lower than its text: %1, %2 px for %3 px").arg(tarif(w)).arg(std::max(*ic, 0)).arg(yazi);
}

// Where a one-line label draws its text: the background is judged there,
// not over the empty rest of a wide label that something else may cover.
inline QRect metinYeri(const QWidget* w)
{
    const auto* l = qobject_cast<const QLabel*>(w);
    if (!l || l->wordWrap() || l->text().contains(u'\n'))
        return w->rect();
    const QRect yer = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(), int(l->alignment()), true,
                                               l->text());
    return yer.isEmpty() ? w->rect() : yer;
}

inline void karsitlikDenetle(const QWidget* w, const QString& metin, const QImage& resim, const QWidget* kok,
                             QStringList& k)
{
    if (metin.isEmpty() || !w->isEnabled())
        return;
    const QRect gorunen = w->visibleRegion().boundingRect() & metinYeri(w);
    if (gorunen.isEmpty())
        return;
    const QRect yer(w->mapTo(kok, gorunen.topLeft()), gorunen.size());
    const auto arka = zemin(resim, yer);
    if (!arka)
        return;
    QColor yazi = w->palette().color(QPalette::Active, w->foregroundRole());
    if (yazi.alpha() < 255) {
        const QColor a = QColor::fromRgb(*arka);
        const double o = yazi.alphaF();
        yazi = QColor::fromRgbF(float(o * yazi.redF() + (1 - o) * a.redF()),
                                float(o * yazi.greenF() + (1 - o) * a.greenF()),
                                float(o * yazi.blueF() + (1 - o) * a.blueF()));
    }
    // Text drawn in another colour than the palette's is not judged here.
    if (!renkVar(resim, yer, yazi.rgb()))
        return;
    // The usual accessibility rule: large text (24 px, or 18.66 px bold, and
    // up) reads at 3 : 1, every other text needs 4.5 : 1.
    const QFontInfo bilgi(w->font());
    const bool buyuk = bilgi.pixelSize() >= 24 || (bilgi.bold() && bilgi.pixelSize() >= 19);
    const double esik = buyuk ? 3.0 : 4.5;
    const double oran = karsitlik(yazi, QColor::fromRgb(*arka));
    if (oran < esik)
        k << QStringLiteral("low contrast %1 : 1: %2, %3 on %4")
                 .arg(oran, 0, 'f', 1)
                 .arg(tarif(w, metin), yazi.name(), QColor::fromRgb(*arka).name());
}

} // namespace denetim_ayrinti

// Every fault a person would see in the window `kok` as it is drawn now,
// asked to be `boyut` large (a window that cannot be made that small is
// partly off a screen of that size), in either theme (the flag only names
// it; contrast is judged in both).
inline QStringList kusurlar(QWidget* kok, bool /*koyu*/, QSize boyut = QSize())
{
    using namespace denetim_ayrinti;
    QStringList k;
    if (boyut.isValid() && kok->size() != boyut)
        k << QStringLiteral("window %1 × %2 does not fit %3 × %4")
                 .arg(kok->width())
                 .arg(kok->height())
                 .arg(boyut.width())
                 .arg(boyut.height());
    const QImage resim = kok->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QWidget*> hepsi = kok->findChildren<QWidget*>();
    hepsi.prepend(kok);
    for (QWidget* w : std::as_const(hepsi)) {
        if (!w->isVisible() || (w != kok && w->window() != kok->window()))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w)) {
            etiket(l, k);
            if (!Qt::mightBeRichText(l->text()))
                karsitlikDenetle(l, l->text(), resim, kok, k);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
            dugme(b, k);
            if (qobject_cast<const QPushButton*>(b) || qobject_cast<const QToolButton*>(b))
                karsitlikDenetle(b, gorunenMetin(b->text()), resim, kok, k);
        } else {
            alan(w, k);
        }
        // Widgets one layout places must neither cover each other nor leave
        // their parent.
        QList<const QWidget*> cocuklar;
        for (const QObject* o : w->children()) {
            const auto* c = qobject_cast<const QWidget*>(o);
            if (c && !c->isWindow() && c->isVisible() && yerlesimde(c))
                cocuklar << c;
        }
        for (int i = 0; i < cocuklar.size(); ++i) {
            const QRect a = cocuklar[i]->geometry();
            if (!w->rect().adjusted(-2, -2, 2, 2).contains(a))
                k << QStringLiteral("out of its parent: %1 at %2,%3 in %4")
                         .arg(tarif(cocuklar[i]))
                         .arg(a.x())
                         .arg(a.y())
                         .arg(tarif(w));
            for (int j = i + 1; j < cocuklar.size(); ++j) {
                const QRect kesisim = a & cocuklar[j]->geometry();
                if (kesisim.width() > 2 && kesisim.height() > 2)
                    k << QStringLiteral("overlap: %1 and %2").arg(tarif(cocuklar[i]), tarif(cocuklar[j]));
            }
        }
    }
    return k;
}

// Controls a scroll area cuts at its top or bottom edge: a button or a label
// partly in view and partly out, as "Hesabı kapat" with its lower edge
// missing or a total halved; a button without text is judged by its
// accessible name. A control in view stands whole; one out of view
// is not seen at all. Only controls drawn with the screen count, not those of
// hidden parts.
inline QStringList kaydirmaKesikleri(QWidget* kok)
{
    using namespace denetim_ayrinti;
    QStringList k;
    for (QAbstractScrollArea* alan : kok->findChildren<QAbstractScrollArea*>()) {
        QWidget* vp = alan->viewport();
        if (!alan->isVisible() || !vp || qobject_cast<QTextEdit*>(alan) || qobject_cast<QPlainTextEdit*>(alan))
            continue;
        const QRect gorunen = vp->rect();
        for (QWidget* w : vp->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != kok->window())
                continue;
            QString metin;
            if (const auto* l = qobject_cast<const QLabel*>(w))
                metin = l->text();
            else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
                // An icon-only button ("−", "+") goes by the name it gives
                // a screen reader.
                metin = b->text().isEmpty() ? b->accessibleName() : gorunenMetin(b->text());
            else
                continue;
            if (metin.isEmpty())
                continue;
            // Inside a nested scroll area the nearer one judges.
            QWidget* yakin = w->parentWidget();
            while (yakin && !qobject_cast<QAbstractScrollArea*>(yakin))
                yakin = yakin->parentWidget();
            if (yakin != alan)
                continue;
            const QRect r(w->mapTo(vp, QPoint(0, 0)), w->size());
            const int ust = std::max(r.top(), gorunen.top());
            const int alt = std::min(r.bottom(), gorunen.bottom());
            if (alt < ust || (r.top() >= gorunen.top() && r.bottom() <= gorunen.bottom()))
                continue;
            k << QStringLiteral("cut at a scroll edge: %1, %2 of %3 px in view")
                     .arg(tarif(w, metin))
                     .arg(alt - ust + 1)
                     .arg(r.height());
        }
    }
    return k;
}

// The faults but those that name one of `bilinen` (a widget's description,
// as the faults give it).
inline QStringList bilinenlerDisinda(QStringList k, const QStringList& bilinen)
{
    k.removeIf([&bilinen](const QString& kusur) {
        return std::any_of(bilinen.cbegin(), bilinen.cend(), [&kusur](const QString& b) { return kusur.contains(b); });
    });
    return k;
}

// Fails the test with every fault of the window drawn as `ad`. Faults that
// name one of `bilinen` are left out: known faults, in code the test does
// not mend, each named by the caller where it passes it, so the rest of the
// window is still checked.
inline void denetle(QWidget* kok, const QString& ad, bool koyu, QSize boyut = QSize(),
                    const QStringList& bilinen = {})
{
    const QStringList k = bilinenlerDisinda(kusurlar(kok, koyu, boyut), bilinen);
    EXPECT_TRUE(k.isEmpty()) << ad.toStdString() << (koyu ? " (dark)" : " (light)") << ":\n  "
                             << k.join(QStringLiteral("\n  ")).toStdString();
}

} // namespace goruntu
