#include "features/shell/zelvanto_logo.h"

#include "features/shell/dama_serit.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/zelvanto_isareti.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

QFont rozetYazisi(qreal olcek)
{
    return Tema::yazi(int(std::lround(11 * olcek)), 800, 1);
}

} // namespace

PaketRozeti::PaketRozeti(const QString& paket, qreal olcek, QWidget* parent)
    : QWidget(parent), _paket(paket), _olcek(olcek)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize PaketRozeti::sizeHint() const
{
    const QFontMetricsF fm(rozetYazisi(_olcek));
    const QString metin = marka::paketMarkasi(_paket).rozet;
    return QSize(int(std::ceil(fm.horizontalAdvance(metin) + 14 * _olcek)), int(std::ceil(fm.height() + 4 * _olcek)));
}

void PaketRozeti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const PaketMarkasi m = marka::paketMarkasi(_paket);
    const QList<QRgb> renkler = marka::paketRenkleri(_paket);
    if (renkler.isEmpty()) {
        p.setBrush(QColor::fromRgba(m.renk));
    } else {
        QLinearGradient g(0, 0, width(), 0);
        for (int i = 0; i < renkler.size(); ++i)
            g.setColorAt(renkler.size() == 1 ? 0 : qreal(i) / (renkler.size() - 1), QColor::fromRgba(renkler[i]));
        p.setBrush(g);
    }
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(rect()), 5 * _olcek, 5 * _olcek);
    p.setPen(Qt::white);
    p.setFont(rozetYazisi(_olcek));
    p.drawText(rect(), Qt::AlignCenter, m.rozet);
}

ZelvantoLogo::ZelvantoLogo(QRgb yaziRengi, QRgb ikinciRenk, qreal s, QWidget* parent) : QWidget(parent)
{
    const QString paket = marka::markaPaketi();
    const auto px = [s](qreal v) { return int(std::lround(v * s)); };
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(px(12));
    satir->addWidget(new ZelvantoIsareti(px(56), marka::markaRengi(paket), yaziRengi), 0, Qt::AlignVCenter);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(0);
    auto* kelime = duzYazi(QStringLiteral("zelvanto"), px(30), 900, yaziRengi, nullptr, -1 * s);
    // The whole line of the font: a tighter box clips the word's descent.
    kelime->setFixedHeight(std::max(
        px(30) + 2,
        kelime->fontMetrics().boundingRect(QRect(0, 0, 4096, 4096), int(kelime->alignment()), kelime->text()).height()));
    sutun->addWidget(kelime);
    sutun->addSpacing(px(6));
    auto* alt = new QHBoxLayout;
    alt->setSpacing(px(6));
    alt->addWidget(new PaketRozeti(paket, s));
    alt->addWidget(duzYazi(marka::paketMarkasi(paket).slogan, px(11), 400, ikinciRenk));
    alt->addStretch(1);
    sutun->addLayout(alt);
    if (paket == QLatin1String("jova")) {
        sutun->addSpacing(px(6));
        auto* serit = new DamaSerit(px(6), yaziRengi);
        serit->setFixedWidth(px(150));
        sutun->addWidget(serit);
    }
    satir->addLayout(sutun);
    satir->addStretch(1);
}
