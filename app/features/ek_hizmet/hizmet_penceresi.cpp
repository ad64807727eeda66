#include "features/ek_hizmet/hizmet_penceresi.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HizmetPenceresi::HizmetPenceresi(DareStore& d, const std::optional<YaziciHizmeti>& hizmet, QWidget* parent)
    : TemelDialog(parent, hizmet ? u"Hizmeti düzenle"_s : u"Hizmet ekle"_s), _d(d)
{
    setObjectName(u"hizmetPenceresi"_s);
    const DareRenk& r = renk();
    if (hizmet) {
        _id = hizmet->id;
        _ad = hizmet->ad;
        if (hizmet->fiyat > 0)
            _fiyat = hizmet->fiyat;
        int i = 0;
        for (const YaziciKademesi& k : hizmet->kademeler)
            _kademe.append({i++, k.adet, k.fiyat});
    }

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 12, 0);
    l->setSpacing(10);

    auto* adEtiketi = duzYazi(u"Ad"_s, 12, 400, r.yaziSoluk);
    l->addWidget(adEtiketi);
    _adAlani = new QLineEdit(_ad);
    _adAlani->setObjectName(u"ad"_s);
    _adAlani->setPlaceholderText(u"Örn. A3 çıktı"_s);
    _adAlani->setAccessibleName(u"Ad"_s);
    adEtiketi->setBuddy(_adAlani);
    connect(_adAlani, &QLineEdit::textEdited, this, [this](const QString& t) {
        _ad = t;
        denetle();
    });
    l->addWidget(_adAlani);

    SayiKutusu::Ayar fiyatAyari;
    fiyatAyari.etiket = u"Adet fiyatı"_s;
    fiyatAyari.sonek = u"TL"_s;
    _fiyatKutusu = SayiKutusu::paraKutusu(
        _fiyat,
        [this](std::optional<qint64> k) {
            _fiyat = k;
            denetle();
        },
        fiyatAyari);
    _fiyatKutusu->setObjectName(u"fiyat"_s);
    _fiyatKutusu->alan()->setAccessibleName(u"Adet fiyatı"_s);
    l->addWidget(_fiyatKutusu);

    l->addSpacing(6);
    l->addWidget(duzYazi(u"Adete göre fiyat (isteğe bağlı)"_s, 14, 700, r.yazi));
    auto* aciklama = duzYazi(u"Hesaptaki adet sınıra ulaşınca bütün adetler o fiyattan hesaplanır."_s, 12, 400,
                             r.yaziSoluk);
    aciklama->setWordWrap(true);
    l->addWidget(aciklama);
    _kademeListe = new QVBoxLayout;
    _kademeListe->setContentsMargins(0, 0, 0, 0);
    _kademeListe->setSpacing(6);
    l->addLayout(_kademeListe);
    for (const KademeSatiri& k : std::as_const(_kademe))
        kademeSatiriEkle(k);
    _kademeEkle = new QPushButton(u"Adet fiyatı ekle"_s);
    _kademeEkle->setObjectName(u"kademeEkle"_s);
    _kademeEkle->setProperty("duz", true);
    _kademeEkle->setAutoDefault(false);
    _kademeEkle->setIcon(simge(Simge::arti, DareRenk::c(r.ana)));
    connect(_kademeEkle, &QPushButton::clicked, this, &HizmetPenceresi::kademeEkle);
    l->addWidget(_kademeEkle, 0, Qt::AlignLeft);
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    kaydirma->setFixedWidth(420 + 12);
    kaydirma->setMinimumHeight(360);
    icerik()->addWidget(kaydirma);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, &HizmetPenceresi::kaydet);
    _adAlani->setFocus();
    denetle();
}

QWidget* HizmetPenceresi::kademeSatiri(int anahtar) const
{
    return findChild<QWidget*>(u"kademe:"_s + QString::number(anahtar));
}

void HizmetPenceresi::kademeEkle()
{
    const KademeSatiri k{_sayac++, std::nullopt, std::nullopt};
    _kademe.append(k);
    kademeSatiriEkle(k);
    if (QWidget* w = kademeSatiri(k.anahtar))
        if (auto* alan = w->findChild<QLineEdit*>())
            alan->setFocus();
    denetle();
}

void HizmetPenceresi::kademeSatiriEkle(const KademeSatiri& k)
{
    const DareRenk& r = renk();
    const int anahtar = k.anahtar;
    auto* w = new QWidget;
    w->setObjectName(u"kademe:"_s + QString::number(anahtar));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto bul = [this, anahtar]() -> KademeSatiri* {
        for (KademeSatiri& x : _kademe)
            if (x.anahtar == anahtar)
                return &x;
        return nullptr;
    };

    SayiKutusu::Ayar adetAyari;
    adetAyari.etiket = u"En az adet"_s;
    adetAyari.ondalikOlur = false;
    adetAyari.enFazla = SayiKutusu::enFazlaAdet;
    auto* adet = new SayiKutusu(
        k.adet ? std::optional<double>(double(*k.adet)) : std::nullopt,
        [this, bul](std::optional<double> v) {
            if (KademeSatiri* x = bul())
                x->adet = v ? std::optional<qint64>(qint64(*v)) : std::nullopt;
            denetle();
        },
        adetAyari);
    adet->setObjectName(u"adet"_s);
    adet->alan()->setAccessibleName(u"En az adet"_s);
    l->addWidget(adet, 1, Qt::AlignTop);

    SayiKutusu::Ayar fiyatAyari;
    fiyatAyari.etiket = u"Adet fiyatı"_s;
    fiyatAyari.sonek = u"TL"_s;
    auto* fiyat = SayiKutusu::paraKutusu(
        k.fiyat,
        [this, bul](std::optional<qint64> v) {
            if (KademeSatiri* x = bul())
                x->fiyat = v;
            denetle();
        },
        fiyatAyari);
    fiyat->setObjectName(u"fiyat"_s);
    fiyat->alan()->setAccessibleName(u"Kademe adet fiyatı"_s);
    l->addWidget(fiyat, 1, Qt::AlignTop);

    auto* kaldir = new QToolButton;
    kaldir->setObjectName(u"kaldir"_s);
    kaldir->setIcon(simge(Simge::kapat, DareRenk::c(r.yaziSoluk)));
    kaldir->setToolTip(u"Kaldır"_s);
    kaldir->setAccessibleName(u"Kaldır"_s);
    kaldir->setAutoRaise(true);
    kaldir->setFocusPolicy(Qt::StrongFocus);
    kaldir->setFixedSize(36, 36);
    connect(kaldir, &QToolButton::clicked, this, [this, anahtar] { kademeKaldir(anahtar); });
    auto* kaldirYeri = new QVBoxLayout;
    kaldirYeri->setContentsMargins(0, adet->alan()->fontMetrics().height(), 0, 0);
    kaldirYeri->addWidget(kaldir);
    kaldirYeri->addStretch(1);
    l->addLayout(kaldirYeri);
    _kademeListe->addWidget(w);
}

void HizmetPenceresi::kademeKaldir(int anahtar)
{
    _kademe.removeIf([anahtar](const KademeSatiri& k) { return k.anahtar == anahtar; });
    if (QWidget* w = kademeSatiri(anahtar)) {
        _kademeListe->removeWidget(w);
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
    _kademeEkle->setFocus();
    denetle();
}

bool HizmetPenceresi::_gecerli() const
{
    if (_ad.trimmed().isEmpty() || !_fiyat || *_fiyat <= 0 || !_fiyatKutusu->okunuyor())
        return false;
    QSet<qint64> adetler;
    for (const KademeSatiri& k : _kademe) {
        if (!k.adet || *k.adet < 2 || !k.fiyat || *k.fiyat <= 0 || adetler.contains(*k.adet))
            return false;
        adetler.insert(*k.adet);
    }
    return true;
}

void HizmetPenceresi::denetle()
{
    _kaydet->setEnabled(_gecerli());
}

void HizmetPenceresi::kaydet()
{
    if (!_gecerli())
        return;
    QList<YaziciKademesi> kademeler;
    for (const KademeSatiri& k : std::as_const(_kademe))
        kademeler.append({*k.adet, *k.fiyat});
    EkHizmetIslemleri::yaziciHizmetiKaydet(_d, _ad, *_fiyat, _id, kademeler);
    accept();
}
