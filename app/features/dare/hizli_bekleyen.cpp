#include "features/dare/hizli_bekleyen.h"

#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString baslikOfHizli(Paket p)
{
    switch (p) {
    case Paket::net: return u"Cihaz"_s;
    case Paket::ps:
    case Paket::poolPs:
    case Paket::psNet:
    case Paket::multi: return u"Konsol"_s;
    default: return u"Masa"_s;
    }
}

QWidget* cipler(const QList<Secim*>& l)
{
    auto* w = new QWidget;
    auto* a = new AkisDuzeni(w, 6, 6);
    a->setContentsMargins(0, 0, 0, 0);
    for (Secim* s : l)
        a->addWidget(s);
    return w;
}

} // namespace

HizliBekleyenPenceresi::HizliBekleyenPenceresi(DareStore& d, QWidget* parent)
    : TemelDialog(parent, u"Bekleyen ekle"_s), _d(d), _tercihBasligi(baslikOfHizli(d.paket())), _turler(d.psTurleri())
{
    setObjectName(u"hizliBekleyen"_s);
    setFixedWidth(genislik);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(10);
    MetinKutusu::Ayar adAyari;
    adAyari.etiket = u"Ad"_s;
    adAyari.odakla = true;
    _ad = new MetinKutusu(QString(), [this](const QString& m) { _adMetni = m; }, adAyari);
    _ad->setObjectName(u"ad"_s);
    satir->addWidget(_ad, 1);
    SayiKutusu::Ayar kisiAyari;
    kisiAyari.etiket = u"Kişi"_s;
    kisiAyari.ondalikOlur = false;
    kisiAyari.genislik = 90;
    _kisi = new SayiKutusu(2.0, [this](std::optional<double> v) {
        _kisiSayisi = v ? std::optional<qint64>(std::llround(*v)) : std::nullopt;
    }, kisiAyari);
    _kisi->setObjectName(u"kisi"_s);
    satir->addWidget(_kisi, 0, Qt::AlignVCenter);
    icerik()->addLayout(satir);

    icerik()->addSpacing(4);
    icerik()->addWidget(new Baslik(_tercihBasligi));
    QStringList tercihler{u"Farketmez"_s};
    tercihler << _turler;
    for (qsizetype i = 0; i < tercihler.size(); ++i) {
        // "Farketmez" wishes for nothing.
        const QString deger = i == 0 ? QString() : tercihler.at(i);
        auto* s = new Secim(tercihler.at(i), false, [this, deger] {
            _tercih = deger;
            secimleriGuncelle();
        });
        _tercihler << s;
    }
    icerik()->addWidget(cipler(_tercihler));

    icerik()->addSpacing(4);
    icerik()->addWidget(new Baslik(u"Süre"_s));
    _sureDegerleri = {-1, 0, 30, 60, 90, 120, 180};
    for (qint64 dk : std::as_const(_sureDegerleri)) {
        const QString etiket = dk < 0 ? u"Sonra"_s : dk == 0 ? u"Süresiz"_s : QString::number(dk) + u" dk"_s;
        auto* s = new Secim(etiket, false, [this, dk] {
            _sure = dk;
            secimleriGuncelle();
        });
        _sureler << s;
    }
    icerik()->addWidget(cipler(_sureler));

    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ekle = dugmeEkle(u"Sıraya ekle"_s, true);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ekle, &QPushButton::clicked, this, &HizliBekleyenPenceresi::ekle);
    secimleriGuncelle();
}

void HizliBekleyenPenceresi::secimleriGuncelle()
{
    for (qsizetype i = 0; i < _tercihler.size(); ++i)
        _tercihler.at(i)->seciliAyarla(i == 0 ? _tercih.isEmpty() : _turler.at(i - 1) == _tercih);
    for (qsizetype i = 0; i < _sureler.size(); ++i)
        _sureler.at(i)->seciliAyarla(_sureDegerleri.at(i) == _sure);
}

void HizliBekleyenPenceresi::ekle()
{
    const QString ad = _adMetni.trimmed();
    if (ad.isEmpty()) {
        if (QWidget* w = _ad->odakAlani())
            w->setFocus();
        return;
    }
    SalonIslemleri::BekleyenSecenekleri s;
    s.tercih = _tercih;
    s.sureTercih = _sure;
    SalonIslemleri::bekleyenEkle(_d, ad, _kisiSayisi.value_or(2), s);
    accept();
}
