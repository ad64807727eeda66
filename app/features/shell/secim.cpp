#include "features/shell/secim.h"

#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QPainter>

namespace {
QFont etiketYazisi() { return Tema::yazi(14, 600); }
QFont altYazi() { return Tema::yazi(10); }
} // namespace

Secim::Secim(const QString& etiket, bool secili, std::function<void()> dokununca, bool etkin,
             const QString& altEtiket, const QString& ipucu, QWidget* parent)
    : QAbstractButton(parent), _etiket(etiket), _altEtiket(altEtiket), _secili(secili)
{
    setText(etiket);
    setEnabled(etkin);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (!ipucu.isEmpty())
        setToolTip(duzIpucu(ipucu));
    if (dokununca)
        connect(this, &QAbstractButton::clicked, this, [f = std::move(dokununca)] { f(); });
}

void Secim::seciliAyarla(bool secili)
{
    if (_secili != secili) {
        _secili = secili;
        update();
    }
}

QSize Secim::sizeHint() const
{
    const QFontMetrics fm(etiketYazisi());
    int g = fm.horizontalAdvance(_etiket);
    int y = fm.height();
    int dikey = 10;
    if (!_altEtiket.isEmpty()) {
        const QFontMetrics alt(altYazi());
        g = qMax(g, alt.horizontalAdvance(_altEtiket));
        y += alt.height();
        dikey = 5;
    }
    return QSize(qMax(52, g + 28), qMax(40, y + 2 * dikey));
}

void Secim::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    const bool etkin = isEnabled();
    QColor dolgu, kenar, yazi;
    if (!etkin) {
        dolgu = kenar = DareRenk::c(r.dolgu);
        yazi = DareRenk::c(r.yaziSoluk);
    } else if (_secili) {
        dolgu = kenar = DareRenk::c(r.ana);
        yazi = DareRenk::c(okunur_yazi::uzerinde(r.ana));
    } else {
        dolgu = DareRenk::c(r.panel);
        kenar = DareRenk::c(r.kenar);
        yazi = DareRenk::c(r.yazi);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kenar, 1));
    p.setBrush(dolgu);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    if (hasFocus() && etkin) {
        // On the accent fill of a chosen chip the ring is drawn in the
        // chip's text colour, or it would not show.
        p.setPen(QPen(_secili ? yazi : DareRenk::c(r.anaKoyu), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
    }

    QFont f = etiketYazisi();
    f.setStrikeOut(!etkin);
    p.setFont(f);
    p.setPen(yazi);
    if (_altEtiket.isEmpty()) {
        p.drawText(rect(), Qt::AlignCenter, _etiket);
        return;
    }
    const QFontMetrics fm(f), alt(altYazi());
    const int toplam = fm.height() + alt.height();
    const int ust = (height() - toplam) / 2;
    p.drawText(QRect(0, ust, width(), fm.height()), Qt::AlignCenter, _etiket);
    p.setFont(altYazi());
    QColor altRenk = etkin && _secili ? QColor(255, 255, 255, 178) : DareRenk::c(r.yaziSoluk);
    p.setPen(altRenk);
    p.drawText(QRect(0, ust + fm.height(), width(), alt.height()), Qt::AlignCenter, _altEtiket);
}
