#include "features/shell/yontem_sayim_satiri.h"

#include "core/money/money.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

YontemSayimSatiri::YontemSayimSatiri(const QString& baslik, const QString& not_, std::optional<double> sayilanTl,
                                     std::function<void(std::optional<double>)> degisince,
                                     std::optional<qint64> beklenen, QWidget* parent)
    : QWidget(parent), _degisince(std::move(degisince)), _beklenen(beklenen)
{
    const DareRenk& r = renk();
    auto* d = new QVBoxLayout(this);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(4);
    auto* satir = new QHBoxLayout;
    auto* sol = new QVBoxLayout;
    sol->setSpacing(1);
    sol->addWidget(duzYazi(baslik, 14, 700, r.yazi));
    if (!not_.isEmpty()) {
        auto* n = duzYazi(not_, 11, 400, r.yaziSoluk);
        QFont f = n->font();
        f.setPixelSize(11); // 11.5 in the design; pixel sizes are whole
        n->setFont(f);
        n->setWordWrap(true);
        sol->addWidget(n);
    }
    satir->addLayout(sol, 1);
    SayiKutusu::Ayar ayar;
    ayar.sonek = QStringLiteral("TL");
    ayar.genislik = 130;
    _kutu = new SayiKutusu(sayilanTl, [this](std::optional<double> v) {
        sonucuGuncelle(v);
        if (_degisince)
            _degisince(v);
    }, ayar, this);
    satir->addWidget(_kutu);
    d->addLayout(satir);
    if (_beklenen) {
        _sonuc = new QLabel(this);
        _sonuc->setTextFormat(Qt::PlainText);
        _sonuc->setFont(Tema::yazi(12, 700));
        d->addWidget(_sonuc);
        sonucuGuncelle(sayilanTl);
    }
}

void YontemSayimSatiri::sayilanAyarla(std::optional<double> sayilanTl)
{
    _kutu->degerAyarla(sayilanTl);
    sonucuGuncelle(sayilanTl);
}

QString YontemSayimSatiri::sonucMetni() const
{
    return _sonuc ? _sonuc->text() : QString();
}

void YontemSayimSatiri::sonucuGuncelle(std::optional<double> sayilanTl)
{
    if (!_sonuc)
        return;
    const Sonuc s = sonucSatiri(*_beklenen, sayilanTl);
    const DareRenk& r = renk();
    const QRgb c = s.durum == Durum::sayilmadi ? r.yaziSoluk : s.durum == Durum::tutuyor ? r.basari : r.uyari;
    _sonuc->setText(s.metin);
    yaziRengiAyarla(_sonuc, c);
}

YontemSayimSatiri::Sonuc YontemSayimSatiri::sonucSatiri(qint64 beklenen, std::optional<double> sayilanTl)
{
    QString metin = QStringLiteral("Olması gereken ") + money::formatTl(beklenen);
    if (!sayilanTl)
        return {metin, Durum::sayilmadi};
    const qint64 fark = money::tl(*sayilanTl) - beklenen;
    if (fark == 0)
        return {metin + QStringLiteral(" · tutuyor"), Durum::tutuyor};
    metin += QStringLiteral(" · fark ");
    if (fark > 0)
        metin += QLatin1Char('+');
    return {metin + money::formatTl(fark), Durum::fark};
}
