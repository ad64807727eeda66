#include "features/shell/yontem_sayim_satiri.h"

#include "core/money/money.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

YontemSayimSatiri::YontemSayimSatiri(const QString& baslik, const QString& not_, std::optional<qint64> sayilan,
                                     std::function<void(std::optional<qint64>)> degisince,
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
    _kutu = SayiKutusu::paraKutusu(sayilan, [this](std::optional<qint64> k) {
        sonucuGuncelle(k);
        if (_degisince)
            _degisince(k);
    }, ayar, this);
    satir->addWidget(_kutu);
    d->addLayout(satir);
    if (_beklenen) {
        _sonuc = new QLabel(this);
        _sonuc->setTextFormat(Qt::PlainText);
        _sonuc->setFont(Tema::yazi(12, 700));
        d->addWidget(_sonuc);
        sonucuGuncelle(sayilan);
    }
}

void YontemSayimSatiri::sayilanAyarla(std::optional<qint64> sayilan)
{
    _kutu->kurusAyarla(sayilan);
    sonucuGuncelle(sayilan);
}

QString YontemSayimSatiri::sonucMetni() const
{
    return _sonuc ? _sonuc->text() : QString();
}

void YontemSayimSatiri::sonucuGuncelle(std::optional<qint64> sayilan)
{
    if (!_sonuc)
        return;
    const Sonuc s = sonucSatiri(*_beklenen, sayilan);
    const DareRenk& r = renk();
    const QRgb c = s.durum == Durum::sayilmadi ? r.yaziSoluk : s.durum == Durum::tutuyor ? r.basari : r.uyari;
    _sonuc->setText(s.metin);
    yaziRengiAyarla(_sonuc, c);
}

YontemSayimSatiri::Sonuc YontemSayimSatiri::sonucSatiri(qint64 beklenen, std::optional<qint64> sayilan)
{
    QString metin = QStringLiteral("Olması gereken ") + money::formatTl(beklenen);
    if (!sayilan)
        return {metin, Durum::sayilmadi};
    const qint64 fark = *sayilan - beklenen;
    if (fark == 0)
        return {metin + QStringLiteral(" · tutuyor"), Durum::tutuyor};
    metin += QStringLiteral(" · fark ");
    if (fark > 0)
        metin += QLatin1Char('+');
    return {metin + money::formatTl(fark), Durum::fark};
}
