#include "features/shell/tutar_dialoglari.h"

#include "core/money/money.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_secici.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TutarPenceresi::TutarPenceresi(QWidget* parent, const QString& aciklama, const QString& baslik,
                               const QString& onayEtiketi, const Ayar& ayar)
    : TemelDialog(parent, baslik)
{
    if (ayar.baslangic)
        _kurus = money::tl(*ayar.baslangic);
    setMinimumWidth(380);
    icerik()->addWidget(duzEtiket(aciklama, 14, 400, renk().yaziSoluk, this));
    SayiKutusu::Ayar sa;
    sa.sonek = QStringLiteral("TL");
    sa.etiket = QStringLiteral("Tutar");
    // None while the text does not read, so that a mistyped amount can never
    // be confirmed as an amount typed a keystroke earlier.
    _tutar = SayiKutusu::paraKutusu(_kurus, [this](std::optional<qint64> k) {
        _kurus = k;
        _onay->setEnabled(_kurus.value_or(0) > 0);
    }, sa, this);
    icerik()->addWidget(_tutar);
    if (ayar.yontemSor) {
        _yontemSecici = new YontemSecici(_yontem, [this](const QString& y) {
            _yontem = y;
            _yontemSecici->gecerliAyarla(y);
        }, odemeYontemleri({QStringLiteral("nakit"), QStringLiteral("kart"), QStringLiteral("havale")}), this);
        icerik()->addWidget(_yontemSecici);
    }
    if (ayar.notSor) {
        MetinKutusu::Ayar ma;
        ma.etiket = QStringLiteral("Not (isteğe bağlı)");
        _not = new MetinKutusu(QString(), {}, ma, this);
        icerik()->addWidget(_not);
    }
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _onay = dugmeEkle(onayEtiketi, true);
    _onay->setEnabled(_kurus.value_or(0) > 0);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_onay, &QPushButton::clicked, this, &QDialog::accept);
}

TutarSonucu TutarPenceresi::sonuc() const
{
    return {_kurus.value_or(0), _yontemSecici ? _yontem : QStringLiteral("nakit"),
            _not ? _not->metin().trimmed() : QString()};
}

AdetPenceresi::AdetPenceresi(QWidget* parent, const QString& baslik, int baslangic, const QString& etiket)
    : TemelDialog(parent, baslik), _adet(baslangic)
{
    const QColor c = DareRenk::c(renk().yazi);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    _eksi = new QPushButton(this);
    _eksi->setIcon(simge(Simge::eksi, c));
    _eksi->setToolTip(QStringLiteral("Azalt"));
    _arti = new QPushButton(this);
    _arti->setIcon(simge(Simge::arti, c));
    _arti->setToolTip(QStringLiteral("Artır"));
    SayiKutusu::Ayar sa;
    sa.etiket = etiket;
    sa.ondalikOlur = false;
    sa.genislik = 140;
    sa.enFazla = SayiKutusu::enFazlaAdet;
    _kutu = new SayiKutusu(double(baslangic), [this](std::optional<double> v) {
        ayarla(v ? std::optional<qint64>(qint64(*v)) : std::nullopt, false);
    }, sa, this);
    satir->addWidget(_eksi, 0, Qt::AlignBottom);
    satir->addWidget(_kutu);
    satir->addWidget(_arti, 0, Qt::AlignBottom);
    satir->addStretch(1);
    icerik()->addLayout(satir);
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(_eksi, &QPushButton::clicked, this, [this] { ayarla(_adet.value_or(0) - 1, true); });
    connect(_arti, &QPushButton::clicked, this, [this] { ayarla(_adet.value_or(0) + 1, true); });
    ayarla(_adet, false);
}

void AdetPenceresi::ayarla(std::optional<qint64> adet, bool kutuyuGuncelle)
{
    _adet = adet;
    if (kutuyuGuncelle)
        _kutu->degerAyarla(adet ? std::optional<double>(double(*adet)) : std::nullopt);
    _tamam->setEnabled(_adet && *_adet > 0);
    _arti->setEnabled(_adet.value_or(0) < qint64(SayiKutusu::enFazlaAdet));
}

namespace ortak {

std::optional<TutarSonucu> tutarPenceresi(QWidget* baglam, const QString& aciklama, const QString& baslik,
                                          const QString& onayEtiketi, const TutarPenceresi::Ayar& ayar)
{
    Modal<TutarPenceresi> d(baglam, aciklama, baslik, onayEtiketi, ayar);
    if (!d.kabul())
        return std::nullopt;
    return d->sonuc();
}

std::optional<qint64> adetPenceresi(QWidget* baglam, const QString& baslik, int baslangic, const QString& etiket)
{
    Modal<AdetPenceresi> d(baglam, baslik, baslangic, etiket);
    if (!d.kabul() || !d->adet() || *d->adet() <= 0)
        return std::nullopt;
    return d->adet();
}

} // namespace ortak
