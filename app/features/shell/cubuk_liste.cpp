#include "features/shell/cubuk_liste.h"

#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGridLayout>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

class Cubuk final : public QWidget
{
public:
    Cubuk(double deger, double olcek, QRgb renk) : _deger(deger), _olcek(olcek), _renk(renk)
    {
        setFixedHeight(14);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setMinimumWidth(2);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(_renk));
        p.drawRoundedRect(QRectF(0, 0, CubukListe::cubukBoyu(_deger, _olcek, width()), 14), 4, 4);
    }

private:
    double _deger, _olcek;
    QRgb _renk;
};

} // namespace

CubukListe::Hesap CubukListe::hesapla(const QList<Satir>& satirlar, int sinir)
{
    Hesap h;
    QList<Satir> sirali = satirlar;
    std::stable_sort(sirali.begin(), sirali.end(), [](const Satir& a, const Satir& b) { return a.deger > b.deger; });
    const int n = int(qMin<qsizetype>(qMax(0, sinir), sirali.size()));
    h.gosterilen = sirali.mid(0, n);
    h.kalan = int(sirali.size()) - n;
    for (const Satir& s : satirlar)
        h.toplam += s.deger;
    h.olcek = !h.gosterilen.isEmpty() && h.gosterilen.first().deger > 0 ? h.gosterilen.first().deger : 1;
    for (const Satir& s : h.gosterilen)
        h.yuzdeler << (h.toplam > 0 ? std::optional<int>(int(std::llround(s.deger * 100 / h.toplam)))
                                    : std::nullopt);
    return h;
}

double CubukListe::cubukBoyu(double deger, double olcek, double genislik)
{
    return std::clamp(deger / olcek * genislik, qMin(2.0, genislik), qMax(2.0, genislik));
}

CubukListe::CubukListe(const QList<Satir>& satirlar, const Ayar& ayar, QWidget* parent) : QWidget(parent)
{
    const DareRenk& r = renk();
    auto* d = new QGridLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setHorizontalSpacing(8);
    d->setVerticalSpacing(8);
    if (satirlar.isEmpty()) {
        d->addWidget(new BosDurum(QStringLiteral("Bu aralıkta veri yok.")), 0, 0);
        return;
    }
    const Hesap h = hesapla(satirlar, ayar.sinir);
    const int sutun = ayar.yuzde ? 4 : 3;
    int i = 0;
    for (; i < h.gosterilen.size(); ++i) {
        const Satir& s = h.gosterilen[i];
        auto* etiket = duzYazi(s.etiket, 13, 600, r.yazi);
        etiket->setFixedWidth(130);
        etiket->setText(etiket->fontMetrics().elidedText(s.etiket, Qt::ElideRight, 130));
        etiket->setToolTip(duzIpucu(s.etiket));
        d->addWidget(etiket, i, 0);
        d->addWidget(new Cubuk(s.deger, h.olcek, ayar.renk.value_or(r.ana)), i, 1, Qt::AlignVCenter);
        auto* deger = duzYazi(s.degerMetni, 13, 400, r.yazi);
        deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        deger->setFixedWidth(ayar.degerGenisligi);
        d->addWidget(deger, i, 2);
        if (ayar.yuzde) {
            const auto y = h.yuzdeler[i];
            auto* yuzde = duzYazi(y ? QStringLiteral("%") + QString::number(*y) : QString(), 12, 400, r.yaziSoluk);
            yuzde->setFixedWidth(44);
            yuzde->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            d->addWidget(yuzde, i, 3);
        }
    }
    if (h.kalan > 0)
        d->addWidget(duzYazi(QStringLiteral("+") + QString::number(h.kalan) + QStringLiteral(" kalem daha"), 12, 400,
                             r.yaziSoluk),
                     i++, 0, 1, sutun);
    if (!ayar.toplamMetni.isEmpty()) {
        d->addWidget(ayrac(r.dolgu), i++, 0, 1, sutun);
        d->addWidget(duzYazi(QStringLiteral("TOPLAM"), 13, 800, r.yazi), i, 0, 1, 2);
        auto* toplam = duzYazi(ayar.toplamMetni, 13, 800, r.yazi);
        toplam->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        d->addWidget(toplam, i, 2);
        // With shares on, the blank share column keeps the total under the values.
    }
    d->setColumnStretch(1, 1);
}
