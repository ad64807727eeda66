#include "features/shell/sutun_grafik.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

SutunGrafik::SutunGrafik(const QList<double>& degerler, const QStringList& etiketler, int yukseklik,
                         std::optional<QRgb> r, std::function<QString(int)> ipucu, QWidget* parent)
    : QWidget(parent), _degerler(degerler), _etiketler(etiketler), _h(yukseklik), _renk(r.value_or(renk().ana)),
      _ipucu(std::move(ipucu))
{
    if (bosMu(degerler)) {
        setFixedHeight(yukseklik);
        auto* d = new QVBoxLayout(this);
        d->addWidget(new BosDurum(QStringLiteral("Bu aralıkta veri yok.")));
        return;
    }
    setFixedHeight(yukseklik + 20);
    setMouseTracking(true);
}

bool SutunGrafik::bosMu(const QList<double>& degerler)
{
    return std::all_of(degerler.begin(), degerler.end(), [](double d) { return d == 0; });
}

int SutunGrafik::etiketAdimi(int n)
{
    return std::clamp((n + 11) / 12, 1, 1000);
}

double SutunGrafik::cubukYuksekligi(double deger, double enBuyuk, double yukseklik)
{
    if (!(enBuyuk > 0))
        return 0;
    return std::clamp(deger * yukseklik / enBuyuk, 0.0, yukseklik);
}

void SutunGrafik::paintEvent(QPaintEvent*)
{
    if (bosMu(_degerler))
        return;
    const int n = int(_degerler.size());
    const double enBuyuk = *std::max_element(_degerler.begin(), _degerler.end());
    const int k = etiketAdimi(n);
    const double sutun = double(width()) / n;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont yazi = Tema::yazi(10);
    for (int i = 0; i < n; ++i) {
        const double boy = cubukYuksekligi(_degerler[i], enBuyuk, _h);
        const QRectF cubuk(i * sutun + 1.5, _h - boy, qMax(0.0, sutun - 3), boy);
        if (boy > 0) {
            QPainterPath yol;
            const double r = std::min({3.0, cubuk.width() / 2, boy});
            yol.moveTo(cubuk.bottomLeft());
            yol.lineTo(cubuk.left(), cubuk.top() + r);
            yol.quadTo(cubuk.topLeft(), QPointF(cubuk.left() + r, cubuk.top()));
            yol.lineTo(cubuk.right() - r, cubuk.top());
            yol.quadTo(cubuk.topRight(), QPointF(cubuk.right(), cubuk.top() + r));
            yol.lineTo(cubuk.bottomRight());
            yol.closeSubpath();
            p.fillPath(yol, DareRenk::c(_renk));
        }
        if (i % k == 0 && i < _etiketler.size()) {
            // Scaled down until it fits the slot of its columns.
            QFont f = yazi;
            const double yer = sutun * k - 2;
            const int gen = QFontMetrics(f).horizontalAdvance(_etiketler[i]);
            if (gen > yer && gen > 0)
                f.setPixelSize(qMax(6, int(10 * yer / gen)));
            p.setFont(f);
            p.setPen(DareRenk::c(renk().yaziSoluk));
            p.drawText(QRectF(i * sutun, _h + 2, qMax(sutun, yer), 18), Qt::AlignLeft | Qt::AlignVCenter,
                       _etiketler[i]);
        }
    }
}

bool SutunGrafik::event(QEvent* olay)
{
    if (olay->type() == QEvent::ToolTip && _ipucu && !_degerler.isEmpty() && !bosMu(_degerler)) {
        auto* yardim = static_cast<QHelpEvent*>(olay);
        const int i = std::clamp(int(yardim->pos().x() * _degerler.size() / qMax(1, width())), 0,
                                 int(_degerler.size()) - 1);
        QToolTip::showText(yardim->globalPos(), duzIpucu(_ipucu(i)), this);
        return true;
    }
    return QWidget::event(olay);
}
