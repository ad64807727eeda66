#include "features/shell/secici_siparis.h"

#include "core/money/money.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/urun_karti.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QScrollArea* kaydirilir(QWidget* ic)
{
    auto* k = new QScrollArea;
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setWidget(ic);
    return k;
}

void bosalt(QLayout* d)
{
    while (QLayoutItem* oge = d->takeAt(0)) {
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater(); // may be the button whose click got us here
        } else if (QLayout* alt = oge->layout()) {
            bosalt(alt);
        }
        delete oge;
    }
}

} // namespace

SiparisSecDialog::SiparisSecDialog(QWidget* parent, const QString& baslik, const QList<UrunOzeti>& urunler,
                                   const QStringList& kategoriler)
    : TemelDialog(parent, baslik), _urunler(urunler), _kategoriler(kategoriler)
{
    const DareRenk& r = renk();
    resize(980, 640);
    icerik()->addWidget(duzYazi(QStringLiteral("Ürüne bas: 1 adet eklenir (sağ tık: 1 azalır). Bitince \"Onayla\"."),
                                13, 400, r.yaziSoluk));
    auto* ana = new QHBoxLayout;
    ana->setSpacing(16);

    // Product side.
    auto* urunTarafi = new QVBoxLayout;
    urunTarafi->setSpacing(10);
    MetinKutusu::Ayar aa;
    aa.ipucu = QStringLiteral("Barkod okut ya da ara, Enter: sepete ekle");
    aa.odakla = true;
    _aramaKutusu = new MetinKutusu(QString(), [this](const QString& t) {
        _arama = t;
        urunleriKur();
    }, aa);
    _aramaKutusu->satirAlani()->addAction(simge(Simge::tarayici, DareRenk::c(r.yaziSoluk)), QLineEdit::LeadingPosition);
    // Down and Up through the tiles from the search field; Enter adds.
    _tuslar = new SeciciTuslari(_aramaKutusu->satirAlani(),
                                {.sayi = [this] { return int(_kartlar.size()); },
                                 .vurgula =
                                     [this](int sira) {
                                         for (int i = 0; i < _kartlar.size(); ++i)
                                             _kartlar[i]->vurguAyarla(i == sira);
                                         if (sira >= 0 && sira < _kartlar.size())
                                             _karoKaydirma->ensureWidgetVisible(_kartlar[sira], 0, 8);
                                     },
                                 .sec = {},
                                 .enterOnce =
                                     [this] {
                                         enterBasildi();
                                         return true;
                                     },
                                 .simdiki = {}});
    urunTarafi->addWidget(_aramaKutusu);
    _kategoriKap = new QWidget;
    new AkisDuzeni(_kategoriKap, 6, 6);
    urunTarafi->addWidget(_kategoriKap);
    _karoKap = new QWidget;
    auto* karoDis = new QVBoxLayout(_karoKap);
    karoDis->setContentsMargins(0, 0, 0, 0);
    auto* karoIc = new QWidget;
    _karolar = new AkisDuzeni(karoIc, 8, 8);
    karoDis->addWidget(karoIc);
    _urunYok = duzYazi(QStringLiteral("Ürün yok."), 14, 400, r.yaziSoluk);
    karoDis->addWidget(_urunYok);
    karoDis->addStretch(1);
    _karoKaydirma = kaydirilir(_karoKap);
    urunTarafi->addWidget(_karoKaydirma, 1);
    ana->addLayout(urunTarafi, 1);

    // Cart side.
    auto* sepetIc = new QWidget;
    auto* sd = new QVBoxLayout(sepetIc);
    sd->setContentsMargins(0, 0, 0, 0);
    sd->setSpacing(8);
    sd->addWidget(duzYazi(QStringLiteral("Seçilenler"), 15, 800, r.yazi));
    auto* satirlar = new QWidget;
    _sepetDuzeni = new QVBoxLayout(satirlar);
    _sepetDuzeni->setContentsMargins(0, 0, 0, 0);
    _sepetDuzeni->setSpacing(6);
    sd->addWidget(kaydirilir(satirlar), 1);
    sd->addWidget(ayrac(r.kenar));
    _sepetAlt = new QWidget;
    new QHBoxLayout(_sepetAlt);
    _sepetAlt->layout()->setContentsMargins(0, 0, 0, 0);
    sd->addWidget(_sepetAlt);
    auto* sepetKutusu = new Kutu(sepetIc, QMargins(14, 14, 14, 14), r.bar);
    sepetKutusu->setFixedWidth(320);
    ana->addWidget(sepetKutusu);
    icerik()->addLayout(ana, 1);

    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"));
    vazgec->setProperty("duz", true);
    vazgec->setAutoDefault(false); // Enter belongs to the scanner
    dugmeler()->insertWidget(0, vazgec);
    _onay = dugmeEkle(QStringLiteral("Onayla"), true);
    _onay->setIcon(simge(Simge::onay, Qt::white));
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_onay, &QPushButton::clicked, this, [this] {
        if (!_sepet.bosMu())
            accept();
    });
    _onay->setDefault(false);

    urunleriKur();
    sepetiKur();
}

void SiparisSecDialog::urunleriKur()
{
    // Category chips: "Hepsi", then the categories.
    bosalt(_kategoriKap->layout());
    _kategoriKap->layout()->addWidget(new Secim(QStringLiteral("Hepsi"), !_kategori, [this] { kategoriSec({}); }));
    for (const QString& k : _kategoriler)
        _kategoriKap->layout()->addWidget(new Secim(k, _kategori == k, [this, k] { kategoriSec(k); }));

    bosalt(_karolar);
    _kartlar.clear();
    if (_tuslar)
        _tuslar->sifirla();
    _listelenen = listelenenUrunler(_urunler, _arama, _kategori);
    for (const UrunOzeti& u : _listelenen) {
        auto* kart = new UrunKarti(u, [this, id = u.id] { return _sepet.adet(id); },
                                   [this, id = u.id](int n) { ekle(id, n); });
        _karolar->addWidget(kart);
        _kartlar << kart;
    }
    _urunYok->setVisible(_listelenen.isEmpty());
}

void SiparisSecDialog::sepetiKur()
{
    const DareRenk& r = renk();
    bosalt(_sepetDuzeni);
    if (_sepet.bosMu()) {
        auto* bos = duzYazi(QStringLiteral("Ürüne bas, sepete eklensin."), 13, 400, r.yaziSoluk);
        bos->setAlignment(Qt::AlignCenter);
        _sepetDuzeni->addWidget(bos);
    }
    for (const Sepet::Satir& s : _sepet.satirlar()) {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(4);
        auto* ad = duzYazi(s.urun.ad, 13, 600, r.yazi);
        ad->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        satir->addWidget(ad, 1);
        auto* cikar = new QToolButton;
        cikar->setIcon(simge(Simge::cikar, DareRenk::c(r.yaziSoluk)));
        cikar->setAutoRaise(true);
        cikar->setToolTip(QStringLiteral("1 azalt"));
        auto* ekleDugme = new QToolButton;
        ekleDugme->setIcon(simge(Simge::ekle, DareRenk::c(r.ana)));
        ekleDugme->setAutoRaise(true);
        ekleDugme->setToolTip(QStringLiteral("1 ekle"));
        connect(cikar, &QToolButton::clicked, this, [this, id = s.urun.id] { ekle(id, -1); });
        connect(ekleDugme, &QToolButton::clicked, this, [this, id = s.urun.id] { ekle(id, 1); });
        satir->addWidget(cikar);
        satir->addWidget(duzYazi(QString::number(s.adet), 13, 700, r.yazi));
        satir->addWidget(ekleDugme);
        auto* tutar = duzYazi(money::formatTl(s.urun.fiyat * s.adet), 13, 600, r.yazi);
        tutar->setMinimumWidth(72);
        tutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        satir->addWidget(tutar);
        _sepetDuzeni->addLayout(satir);
    }
    _sepetDuzeni->addStretch(1);

    bosalt(_sepetAlt->layout());
    const qint64 n = _sepet.toplamAdet();
    auto* alt = static_cast<QHBoxLayout*>(_sepetAlt->layout());
    alt->addWidget(duzYazi(QString::number(n) + QStringLiteral(" ürün"), 13, 400, r.yaziSoluk));
    alt->addStretch(1);
    alt->addWidget(duzYazi(money::formatTl(_sepet.toplamTutar()), 22, 800, r.yazi));

    _onay->setText(_sepet.bosMu() ? QStringLiteral("Onayla")
                                  : QStringLiteral("Onayla · ") + QString::number(n) + QStringLiteral(" ürün · ")
                                        + money::formatTl(_sepet.toplamTutar()));
    _onay->setEnabled(!_sepet.bosMu());
    for (UrunKarti* k : _kartlar)
        k->update();
}

void SiparisSecDialog::aramaAyarla(const QString& metin)
{
    _aramaKutusu->metinAyarla(metin);
    _arama = metin;
    urunleriKur();
}

QString SiparisSecDialog::aramaMetni() const
{
    return _aramaKutusu->metin();
}

void SiparisSecDialog::kategoriSec(const std::optional<QString>& kategori)
{
    _kategori = kategori;
    urunleriKur();
}

void SiparisSecDialog::ekle(const QString& urunId, int n)
{
    for (const UrunOzeti& u : _urunler)
        if (u.id == urunId) {
            if (_sepet.ekle(u, n))
                sepetiKur();
            return;
        }
}

void SiparisSecDialog::enterBasildi()
{
    std::optional<UrunOzeti> urun = barkodlaBul(_urunler, _aramaKutusu->metin());
    const int vurgu = _tuslar->vurgu();
    if (!urun && vurgu >= 0 && vurgu < _listelenen.size())
        urun = _listelenen[vurgu];
    // Nothing typed and nothing reached with the keys: the order is done.
    // A scanner always types its code first, so it never confirms.
    if (!urun && _aramaKutusu->metin().isEmpty() && !_sepet.bosMu()) {
        _onay->click();
        return;
    }
    if (!urun && _listelenen.size() == 1)
        urun = _listelenen.first();
    if (urun) {
        ekle(urun->id, 1);
        aramaAyarla(QString());
    }
    // The next scan lands in the search field again.
    _aramaKutusu->odakAlani()->setFocus();
}

int SiparisSecDialog::vurgulanan() const
{
    return _tuslar->vurgu();
}

QStringList SiparisSecDialog::listelenenAdlar() const
{
    QStringList l;
    for (const UrunOzeti& u : _listelenen)
        l << u.ad;
    return l;
}

QList<std::pair<QString, qint64>> SiparisSecDialog::sonuc() const
{
    QList<std::pair<QString, qint64>> l;
    for (const Sepet::Satir& s : _sepet.satirlar())
        l.append({s.urun.id, s.adet});
    return l;
}

namespace ortak {

std::optional<QList<std::pair<QString, qint64>>> siparisPenceresi(QWidget* baglam, const QString& baslik,
                                                                   const QList<UrunOzeti>& urunler,
                                                                   const QStringList& kategoriler)
{
    Modal<SiparisSecDialog> d(baglam, baslik, urunler, kategoriler);
    if (d.exec() != QDialog::Accepted || d->sepet().bosMu())
        return std::nullopt;
    return d->sonuc();
}

} // namespace ortak
