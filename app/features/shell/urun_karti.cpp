#include "features/shell/urun_karti.h"

#include "core/money/money.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

UrunKarti::UrunKarti(const UrunOzeti& urun, std::function<qint64()> sepettekiAdet, std::function<void(int)> ekle,
                     QWidget* parent)
    : QWidget(parent), _urun(urun), _adet(std::move(sepettekiAdet)), _ekle(std::move(ekle))
{
    setFixedSize(boyut);
    setCursor(Qt::PointingHandCursor);
    setToolTip(duzIpucu(urun.ad));
}

void UrunKarti::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    const qint64 adet = _adet ? _adet() : 0;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool sepette = adet > 0;
    p.setPen(QPen(DareRenk::c(sepette ? r.ana : r.kenar), sepette ? 2 : 1));
    p.setBrush(DareRenk::c(sepette ? r.anaAcik : r.panel));
    const qreal k = sepette ? 1 : 0.5;
    p.drawRoundedRect(QRectF(rect()).adjusted(k, k, -k, -k), 8, 8);

    // The name: bold, at most two lines, the second cut with an ellipsis.
    const bool tukendi = _urun.satilabilir && *_urun.satilabilir <= 0;
    const QFont ad = Tema::yazi(13, 700);
    const QFontMetrics fm(ad);
    const int genislik = width() - 20;
    QTextLayout dizgi(_urun.ad, ad);
    dizgi.beginLayout();
    QStringList satirlar;
    for (int i = 0; i < 2; ++i) {
        QTextLine satir = dizgi.createLine();
        if (!satir.isValid())
            break;
        satir.setLineWidth(genislik);
        const QString parca = _urun.ad.mid(satir.textStart(), satir.textLength());
        if (i == 1 && satir.textStart() + satir.textLength() < _urun.ad.size())
            satirlar << fm.elidedText(_urun.ad.mid(satir.textStart()), Qt::ElideRight, genislik);
        else
            satirlar << parca.trimmed();
    }
    dizgi.endLayout();
    p.setFont(ad);
    p.setPen(DareRenk::c(tukendi ? r.uyari : r.yazi));
    for (int i = 0; i < satirlar.size(); ++i)
        p.drawText(QRect(10, 8 + i * fm.lineSpacing(), genislik, fm.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter,
                   satirlar[i]);

    p.setFont(Tema::yazi(12));
    p.setPen(DareRenk::c(r.yaziSoluk));
    p.drawText(QRect(10, height() - 26, genislik, 18), Qt::AlignLeft | Qt::AlignVCenter, money::formatTl(_urun.fiyat));

    if (_vurgu) {
        p.setPen(QPen(DareRenk::c(r.anaKoyu), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 6, 6);
    }

    if (sepette) {
        const QRectF disk(width() - 30, height() - 30, 22, 22);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.ana));
        p.drawEllipse(disk);
        p.setPen(Qt::white);
        p.setFont(Tema::yazi(11, 800));
        p.drawText(disk, Qt::AlignCenter, QString::number(adet));
    }
}

void UrunKarti::vurguAyarla(bool vurgu)
{
    if (_vurgu == vurgu)
        return;
    _vurgu = vurgu;
    update();
}

void UrunKarti::mouseReleaseEvent(QMouseEvent* olay)
{
    if (!rect().contains(olay->position().toPoint()) || !_ekle)
        return;
    if (olay->button() == Qt::LeftButton)
        _ekle(1);
    else if (olay->button() == Qt::RightButton)
        _ekle(-1);
}
