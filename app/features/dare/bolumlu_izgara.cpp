#include "features/dare/bolumlu_izgara.h"

#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/tema.h"

#include <QPainter>

using namespace Qt::StringLiterals;

BolumBasligi::BolumBasligi(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"bolumBasligi"_s);
    setFixedHeight(yukseklik);
}

void BolumBasligi::ayarla(BolumTuru tur, const QString& baslik, int dolu, int bos)
{
    if (_tur == tur && _baslik == baslik && _dolu == dolu && _bos == bos)
        return;
    _tur = tur;
    _baslik = baslik;
    _dolu = dolu;
    _bos = bos;
    setAccessibleName(baslik + u" · "_s + sayilar());
    update();
}

QString BolumBasligi::sayilar() const
{
    return QString::number(_dolu) + u" dolu · "_s + QString::number(_bos) + u" boş"_s;
}

void BolumBasligi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor vurgu = DareRenk::c(r.ana);
    const QRectF simge(0, (height() - 20) / 2.0, 20, 20);
    switch (_tur) {
    case BolumTuru::konsol:
        cerceveSimgesi(CerceveSimgesi::oyunKolu, vurgu, 20).paint(&p, simge.toRect());
        break;
    case BolumTuru::bilardo:
        p.setPen(QPen(vurgu, 1.9));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(simge.adjusted(2.5, 2.5, -2.5, -2.5));
        break;
    case BolumTuru::pc:
        p.setPen(QPen(vurgu, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(simge.x() + 2.5, simge.y() + 3.5, 15, 10), 1.5, 1.5);
        p.drawLine(QPointF(simge.x() + 10, simge.y() + 13.5), QPointF(simge.x() + 10, simge.y() + 16.5));
        p.drawLine(QPointF(simge.x() + 6.5, simge.y() + 16.5), QPointF(simge.x() + 13.5, simge.y() + 16.5));
        break;
    }
    qreal x = simge.right() + 8;
    const QFont bf = Tema::yazi(15, 800);
    p.setFont(bf);
    p.setPen(DareRenk::c(r.yazi));
    const qreal bg = QFontMetricsF(bf).horizontalAdvance(_baslik);
    p.drawText(QRectF(x, 0, bg + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, _baslik);
    x += bg + 10;
    const QFont sf = Tema::yazi(13, 500);
    p.setFont(sf);
    p.setPen(DareRenk::c(r.yaziSoluk));
    const QString s = sayilar();
    const qreal sg = QFontMetricsF(sf).horizontalAdvance(s);
    p.drawText(QRectF(x, 0, sg + 1, height()), Qt::AlignLeft | Qt::AlignVCenter, s);
    x += sg + 12;
    if (x < width())
        p.fillRect(QRectF(x, height() / 2.0, width() - x, 1), DareRenk::c(r.kenar));
}
