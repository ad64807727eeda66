#include "features/stok/urun_penceresi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/stok_ortak.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget* not_(const QString& metin)
{
    auto* l = duzYazi(metin, 12, 400, renk().yaziSoluk);
    l->setWordWrap(true);
    return l;
}

SayiKutusu::Ayar adetAyari(const QString& etiket)
{
    SayiKutusu::Ayar a;
    a.etiket = etiket;
    a.ondalikOlur = false;
    a.enFazla = SayiKutusu::enFazlaAdet;
    return a;
}

// A barcode with its remove button.
QWidget* barkodCipi(const QString& kod, std::function<void()> sil)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QHBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    l->addWidget(duzYazi(kod, 13, 600, r.yazi));
    auto* x = new QToolButton;
    x->setObjectName(u"barkodSil"_s);
    x->setIcon(simge(Simge::kapat, DareRenk::c(r.yaziSoluk), 14));
    x->setToolTip(duzIpucu(u"Barkodu kaldır"_s));
    x->setAutoRaise(true);
    x->setCursor(Qt::PointingHandCursor);
    QObject::connect(x, &QToolButton::clicked, x, [f = std::move(sil)] { f(); });
    l->addWidget(x);
    auto* kutu = new Kutu(ic, QMargins(10, 2, 2, 2), r.bar, r.kenar);
    kutu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return kutu;
}

} // namespace

const QStringList& UrunPenceresi::varsayilanKategoriler()
{
    static const QStringList l{u"İçecek"_s, u"Sıcak"_s, u"Yiyecek"_s, u"Atıştırmalık"_s,
                               u"Tatlı"_s,  u"Sigara"_s, u"Aksesuar"_s, u"Diğer"_s};
    return l;
}

UrunPenceresi::UrunPenceresi(QWidget* parent, DareStore& d, const std::optional<Product>& urun,
                             const QString& barkod, bool kaydedebilir, bool fiyatDegistirebilir)
    : TemelDialog(parent, urun ? urun->name + u" · düzenle"_s : u"Ürün ekle"_s), _eski(urun),
      _kaydedebilir(kaydedebilir), _fiyatDegistirebilir(fiyatDegistirebilir)
{
    setObjectName(u"urunPenceresi"_s);
    if (urun) {
        _ad = urun->name;
        _fiyat = urun->price;
        _maliyet = urun->maliyet != 0 ? std::optional<qint64>(urun->maliyet) : std::nullopt;
        _kategori = urun->kategori;
        _barkodlar = urun->barkodlar();
        _stokTakibi = urun->stokTakibi;
        _stok = urun->stok;
        _kritik = urun->kritikStok;
        _hizli = urun->hizli;
        _aktif = urun->aktif;
    } else {
        _kategori = u"İçecek"_s;
        _stok = 0;
        _kritik = 5;
    }
    if (!barkod.trimmed().isEmpty() && !_barkodlar.contains(barkod.trimmed()))
        _barkodlar.append(barkod.trimmed());
    _secenekler = varsayilanKategoriler();
    for (const QString& k : StokIslemleri::urunKategorileri(d))
        if (!_secenekler.contains(k))
            _secenekler.append(k);

    _form = new QWidget;
    auto* sutunlar = new QHBoxLayout(_form);
    sutunlar->setContentsMargins(0, 0, 0, 0);
    sutunlar->setSpacing(24);
    sutunlar->addWidget(solSutun(!urun), 3);
    sutunlar->addWidget(sagSutun(d, urun), 2);
    icerik()->addWidget(_form);
    // Without the right to save, the form is a view of the product.
    _form->setEnabled(kaydedebilir);

    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this, &d] { kaydet(d); });
    setMinimumWidth(820);
    guncelle();
}

QWidget* UrunPenceresi::solSutun(bool yeni)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);

    MetinKutusu::Ayar adAyari;
    adAyari.etiket = u"Ürün adı"_s;
    adAyari.odakla = yeni;
    _adKutusu = new MetinKutusu(_ad, [this](const QString& m) {
        _ad = m;
        guncelle();
    }, adAyari);
    _adKutusu->setObjectName(u"ad"_s);
    l->addWidget(_adKutusu);

    auto* fiyatlar = new QHBoxLayout;
    fiyatlar->setSpacing(12);
    SayiKutusu::Ayar fa;
    fa.etiket = u"Satış fiyatı"_s;
    fa.sonek = u"TL"_s;
    fa.etkin = _fiyatDegistirebilir;
    _fiyatKutusu = SayiKutusu::paraKutusu(_fiyat, [this](std::optional<qint64> k) {
        _fiyat = k;
        guncelle();
    }, fa);
    _fiyatKutusu->setObjectName(u"fiyat"_s);
    SayiKutusu::Ayar ma;
    ma.etiket = u"Alış fiyatı"_s;
    ma.sonek = u"TL"_s;
    _maliyetKutusu = SayiKutusu::paraKutusu(_maliyet, [this](std::optional<qint64> k) {
        _maliyet = k;
        guncelle();
    }, ma);
    _maliyetKutusu->setObjectName(u"maliyet"_s);
    fiyatlar->addWidget(_fiyatKutusu, 1, Qt::AlignTop);
    fiyatlar->addWidget(_maliyetKutusu, 1, Qt::AlignTop);
    l->addLayout(fiyatlar);
    if (!_fiyatDegistirebilir) {
        auto* uyari = duzYazi(u"Satış fiyatını değiştirme yetkin yok."_s, 12, 600, r.uyari);
        uyari->setObjectName(u"fiyatYetkisiYok"_s);
        l->addWidget(uyari);
    }

    l->addWidget(new Baslik(u"Kategori"_s));
    QWidget* cipler = stok_ortak::akisKutusu();
    for (const QString& k : std::as_const(_secenekler)) {
        auto* c = new Secim(k, k == _kategori, [this, k] { kategoriSec(k); });
        _kategoriCipleri.append(c);
        cipler->layout()->addWidget(c);
    }
    l->addWidget(cipler);
    MetinKutusu::Ayar ka;
    ka.ipucu = u"Listede yoksa yaz"_s;
    _kategoriKutusu = new MetinKutusu(_kategori, [this](const QString& m) {
        _kategori = m.trimmed();
        for (Secim* c : std::as_const(_kategoriCipleri))
            c->seciliAyarla(c->etiket() == _kategori);
        guncelle();
    }, ka);
    _kategoriKutusu->setObjectName(u"kategori"_s);
    l->addWidget(_kategoriKutusu);

    l->addWidget(new Baslik(u"Barkodlar"_s));
    _barkodCipleri = stok_ortak::akisKutusu();
    l->addWidget(_barkodCipleri);
    _barkodAlani = new QLineEdit;
    _barkodAlani->setObjectName(u"barkod"_s);
    _barkodAlani->setPlaceholderText(u"Barkod okut ya da yaz, Enter"_s);
    _barkodAlani->addAction(simge(Simge::tarayici, DareRenk::c(r.yaziSoluk)), QLineEdit::LeadingPosition);
    // Enter belongs to the barcode here, never to the dialog's "Kaydet".
    _barkodAlani->installEventFilter(this);
    l->addWidget(_barkodAlani);
    l->addStretch(1);
    barkodlariCiz();
    return w;
}

QWidget* UrunPenceresi::sagSutun(DareStore& d, const std::optional<Product>& urun)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);

    _stokTakibiKutusu = new QCheckBox(u"Stok takibi"_s);
    _stokTakibiKutusu->setObjectName(u"stokTakibi"_s);
    _stokTakibiKutusu->setChecked(_stokTakibi);
    l->addWidget(_stokTakibiKutusu);
    l->addWidget(not_(u"Çay gibi tek tek sayılmayan ürünlerde kapat."_s));

    _stokSatiri = new QWidget;
    auto* stok = new QHBoxLayout(_stokSatiri);
    stok->setContentsMargins(0, 4, 0, 4);
    stok->setSpacing(12);
    if (!urun) {
        _acilisKutusu = new SayiKutusu(double(*_stok), [this](std::optional<double> v) {
            _stok = v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
        }, adetAyari(u"Açılış stoğu"_s));
        _acilisKutusu->setObjectName(u"acilis"_s);
        stok->addWidget(_acilisKutusu, 1, Qt::AlignTop);
    } else {
        auto* s = duzYazi(u"Stok: "_s + QString::number(urun->stok), 14, 700, r.yazi);
        s->setObjectName(u"stokYazisi"_s);
        stok->addWidget(s, 1, Qt::AlignVCenter);
    }
    _kritikKutusu = new SayiKutusu(_kritik ? std::optional<double>(double(*_kritik)) : std::nullopt,
                                   [this](std::optional<double> v) {
                                       _kritik = v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
                                   },
                                   adetAyari(u"Kritik stok"_s));
    _kritikKutusu->setObjectName(u"kritik"_s);
    stok->addWidget(_kritikKutusu, 1, Qt::AlignTop);
    _stokSatiri->setVisible(_stokTakibi);
    l->addWidget(_stokSatiri);
    connect(_stokTakibiKutusu, &QCheckBox::toggled, this, [this](bool acik) {
        _stokTakibi = acik;
        _stokSatiri->setVisible(acik);
    });

    auto* hizli = new QCheckBox(u"Hesapta \"sık kullanılan\" düğmesi"_s);
    hizli->setObjectName(u"hizli"_s);
    hizli->setChecked(_hizli);
    connect(hizli, &QCheckBox::toggled, this, [this](bool acik) { _hizli = acik; });
    l->addWidget(hizli);
    auto* aktif = new QCheckBox(u"Aktif"_s);
    aktif->setObjectName(u"aktif"_s);
    aktif->setChecked(_aktif);
    connect(aktif, &QCheckBox::toggled, this, [this](bool acik) { _aktif = acik; });
    l->addWidget(aktif);
    l->addWidget(not_(u"Pasif ürün satışta görünmez; geçmişi kalır."_s));

    if (urun) {
        const QList<StokHareket> son = StokIslemleri::urunHareketleri(d, urun->id).mid(0, enFazlaHareket);
        if (!son.isEmpty()) {
            _hareketler = new QWidget;
            _hareketler->setObjectName(u"hareketler"_s);
            auto* h = new QVBoxLayout(_hareketler);
            h->setContentsMargins(0, 8, 0, 0);
            h->setSpacing(4);
            h->addWidget(new Baslik(u"Son hareketler"_s));
            for (const StokHareket& m : son) {
                // Time and count on one line, what happened under them: the
                // descriptions are long ("Sayım 12.12.2026: 46 → 44").
                auto* ust = new QHBoxLayout;
                ust->setSpacing(8);
                ust->addWidget(duzYazi(ortak::tarihSaat(m.tarih), 12, 600, r.yazi));
                ust->addStretch(1);
                const QString adet = m.adet > 0 ? u"+"_s + QString::number(m.adet) : QString::number(m.adet);
                auto* adetYazi = duzYazi(adet, 13, 700, m.adet > 0 ? r.basari : r.uyari);
                adetYazi->setObjectName(u"hareketAdedi"_s);
                ust->addWidget(adetYazi);
                h->addLayout(ust);
                QString ne = etiket(m.tur);
                if (!m.aciklama.isEmpty())
                    ne += u" · "_s + m.aciklama;
                auto* neYazi = duzYazi(ne, 12, 400, r.yaziSoluk);
                neYazi->setWordWrap(true);
                h->addWidget(neYazi);
            }
            l->addWidget(_hareketler);
        }
    }
    l->addStretch(1);
    return w;
}

bool UrunPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _barkodAlani && olay->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(olay);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            barkodEkle(_barkodAlani->text());
            return true;
        }
    }
    return TemelDialog::eventFilter(nesne, olay);
}

void UrunPenceresi::barkodEkle(const QString& girilen)
{
    // The product keeps its barcodes as one comma-separated text, so a code
    // typed with a comma would come back as two: the chips show the pieces
    // that will be stored.
    bool eklendi = false;
    bool bos = true;
    for (const QString& parca : girilen.split(u',')) {
        const QString kod = parca.trimmed();
        if (kod.isEmpty())
            continue;
        bos = false;
        if (_barkodlar.contains(kod))
            continue;
        _barkodlar.append(kod);
        eklendi = true;
    }
    if (bos || !eklendi)
        return;
    _barkodAlani->clear();
    barkodlariCiz();
}

void UrunPenceresi::barkodlariCiz()
{
    QLayout* l = _barkodCipleri->layout();
    while (QLayoutItem* o = l->takeAt(0)) {
        if (o->widget())
            o->widget()->deleteLater();
        delete o;
    }
    for (const QString& kod : std::as_const(_barkodlar))
        l->addWidget(barkodCipi(kod, [this, kod] {
            _barkodlar.removeAll(kod);
            barkodlariCiz();
        }));
    _barkodCipleri->setVisible(!_barkodlar.isEmpty());
}

void UrunPenceresi::kategoriSec(const QString& kategori)
{
    _kategori = kategori;
    _kategoriKutusu->metinAyarla(kategori);
    for (Secim* c : std::as_const(_kategoriCipleri))
        c->seciliAyarla(c->etiket() == _kategori);
}

void UrunPenceresi::guncelle()
{
    // A money field whose text does not read reports nothing; saving then
    // would store 0 for what the user meant as a price.
    _kaydet->setEnabled(_kaydedebilir && !_ad.trimmed().isEmpty() && _fiyat.value_or(0) > 0
                        && _fiyatKutusu->okunuyor() && _maliyetKutusu->okunuyor());
}

void UrunPenceresi::kaydet(DareStore& d)
{
    if (!_kaydet->isEnabled())
        return;
    if (!_barkodAlani->text().trimmed().isEmpty())
        barkodEkle(_barkodAlani->text());
    Product p = _eski.value_or(Product{});
    p.id = _eski ? _eski->id : d.yeniId(u"u"_s);
    p.name = _ad.trimmed();
    p.price = _fiyat.value_or(0);
    const QString kategori = _kategori.trimmed();
    p.kategori = kategori.isEmpty() ? u"Diğer"_s : kategori;
    p.barkod = _barkodlar.join(u',');
    p.stokTakibi = _stokTakibi;
    p.stok = _eski ? _eski->stok : _stok.value_or(0);
    p.kritikStok = _kritik.value_or(0);
    p.maliyet = _maliyet.value_or(0);
    p.hizli = _hizli;
    p.aktif = _aktif;
    _sonuc = p;
    accept();
}
