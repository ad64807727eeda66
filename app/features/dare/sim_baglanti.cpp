#include "features/dare/sim_baglanti.h"

#include "features/dare/sag_panel_simgeleri.h"
#include "features/shell/tema.h"

#include <QPainter>

using namespace Qt::StringLiterals;

SimBaglanti::SimBaglanti(bool bagli, bool koyu, bool pc, QWidget* parent)
    : QWidget(parent), _bagli(bagli), _koyu(koyu), _pc(pc)
{
    setObjectName(u"simBaglanti"_s);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(metin());
}

void SimBaglanti::ayarla(bool bagli, bool koyu, bool pc)
{
    if (bagli == _bagli && koyu == _koyu && pc == _pc)
        return;
    _bagli = bagli;
    _koyu = koyu;
    _pc = pc;
    setAccessibleName(metin());
    update();
}

QString SimBaglanti::metin() const
{
    if (!_bagli)
        return u"QOR bağlı değil"_s;
    return _pc ? u"QOR bağlı"_s : u"Simülatör bağlı"_s;
}

QColor SimBaglanti::renk() const
{
    if (_koyu)
        return QColor::fromRgba(_bagli ? 0xFF4ADE80 : 0xFFFFB37A);
    const DareRenk& r = ::renk();
    return QColor::fromRgba(_bagli ? r.basari : r.uyari);
}

QSize SimBaglanti::sizeHint() const
{
    const QFontMetrics fm(Tema::yazi(12, 600));
    return {fm.horizontalAdvance(metin()) + 22, std::max(18, fm.height())};
}

void SimBaglanti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = renk();
    const qreal s = std::min(16, height());
    panelSimgesiCiz(p, _bagli ? PanelSimgesi::baglanti : PanelSimgesi::kopukBaglanti,
                    QRectF(0, (height() - s) / 2, s, s), c);
    const QFont f = Tema::yazi(12, 600);
    const QFontMetricsF fm(f);
    const qreal x = s + 6;
    p.setFont(f);
    p.setPen(c);
    p.drawText(QRectF(x, 0, std::max<qreal>(0, width() - x), height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(metin(), Qt::ElideRight, std::max<qreal>(0, width() - x)));
}
