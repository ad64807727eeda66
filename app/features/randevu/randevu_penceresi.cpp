#include "features/randevu/randevu_penceresi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/randevu/gun_saat_secici.h"
#include "features/randevu/randevu_ortak.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString sureEtiketiRandevu(qint64 dk)
{
    if (dk < 60)
        return QString::number(dk) + u" dk"_s;
    if (dk % 60 == 0)
        return QString::number(dk / 60) + u" sa"_s;
    return QString::number(dk / 60) + u",5 sa"_s;
}

PayMethod yontemAdi(const QString& ad)
{
    if (ad == u"kart"_s)
        return PayMethod::kart;
    if (ad == u"havale"_s)
        return PayMethod::havale;
    return PayMethod::nakit;
}

MetinKutusu::Ayar metinAyariRandevu(const QString& etiket, bool odakla = false)
{
    MetinKutusu::Ayar a;
    a.etiket = etiket;
    a.odakla = odakla;
    return a;
}

SayiKutusu::Ayar sayiAyariRandevu(const QString& etiket, const QString& sonek, int genislik, bool ondalik, bool etkin = true)
{
    SayiKutusu::Ayar a;
    a.etiket = etiket;
    a.sonek = sonek;
    a.genislik = genislik;
    a.ondalikOlur = ondalik;
    a.etkin = etkin;
    return a;
}

QWidget* cipSatiriRandevu(const QList<QWidget*>& cipler)
{
    auto* w = new QWidget;
    auto* d = new AkisDuzeni(w, 6, 6);
    for (QWidget* c : cipler)
        d->addWidget(c);
    return w;
}

} // namespace

RandevuPenceresi::RandevuPenceresi(QWidget* parent, DareStore& d, const std::optional<Randevu>& eski,
                                   const Tarih& baslangic, const std::optional<QString>& masaId, const Tarih& acilis)
    : TemelDialog(parent, eski ? eski->ad + u" · randevu"_s : u"Randevu ekle"_s), _d(d), _eski(eski), _acilis(acilis)
{
    setObjectName(u"randevuPenceresi"_s);
    const DareRenk& r = renk();
    const bool yeni = !eski;
    if (eski) {
        _ad = eski->ad;
        _telefon = eski->telefon;
        _musteriId = eski->musteriId;
        _bas = eski->baslangic;
        _sure = double(eski->sureDk);
        _kisi = double(eski->kisi);
        _masa = eski->masaId;
        _alan = eski->alan;
        if (eski->kapora != 0)
            _kapora = eski->kapora;
        _yontem = eski->kaporaYontem.value_or(PayMethod::nakit);
        _not = eski->not_;
    } else {
        _bas = baslangic;
        _sure = 60;
        _kisi = 2;
        _masa = masaId;
        if (masaId)
            if (const Station* s = d.stationById(*masaId))
                _alan = s->alan;
    }

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 8, 0);
    g->setSpacing(10);

    // Name and member.
    auto* adSatiri = new QHBoxLayout;
    _adKutusu = new MetinKutusu(_ad, [this](const QString& m) {
        _ad = m;
        guncelle();
    }, metinAyariRandevu(u"Ad"_s, yeni));
    _adKutusu->setObjectName(u"ad"_s);
    adSatiri->addWidget(_adKutusu, 1);
    if (d.modul(Modul::musteriKaydi)) {
        _uyeDugmesi = new QPushButton(u"Üyeden seç"_s);
        _uyeDugmesi->setObjectName(u"uyedenSec"_s);
        connect(_uyeDugmesi, &QPushButton::clicked, this, &RandevuPenceresi::uyeSec);
        adSatiri->addWidget(_uyeDugmesi, 0, Qt::AlignBottom);
    }
    g->addLayout(adSatiri);
    _telefonKutusu = new MetinKutusu(_telefon, [this](const QString& m) { _telefon = m; }, metinAyariRandevu(u"Telefon"_s));
    _telefonKutusu->setObjectName(u"telefon"_s);
    g->addWidget(_telefonKutusu);

    // Date, time, persons.
    auto* zaman = new QHBoxLayout;
    _tarihDugmesi = new QPushButton(simge(Simge::takvim, DareRenk::c(r.yazi)), QString());
    _tarihDugmesi->setObjectName(u"tarih"_s);
    connect(_tarihDugmesi, &QPushButton::clicked, this, &RandevuPenceresi::tarihSor);
    _saatDugmesi = new QPushButton(QString());
    _saatDugmesi->setObjectName(u"saat"_s);
    connect(_saatDugmesi, &QPushButton::clicked, this, &RandevuPenceresi::saatSor);
    zaman->addWidget(_tarihDugmesi, 0, Qt::AlignBottom);
    zaman->addWidget(_saatDugmesi, 0, Qt::AlignBottom);
    _kisiKutusu = new SayiKutusu(_kisi, [this](std::optional<double> v) { _kisi = v; },
                                 sayiAyariRandevu(u"Kişi"_s, QString(), 110, false));
    _kisiKutusu->setObjectName(u"kisi"_s);
    zaman->addWidget(_kisiKutusu);
    zaman->addStretch(1);
    g->addLayout(zaman);

    // Duration.
    g->addWidget(new Baslik(u"Süre"_s));
    QList<QWidget*> sureler;
    for (const qint64 dk : {30, 60, 90, 120, 180, 240}) {
        auto* c = new Secim(sureEtiketiRandevu(dk), false, [this, dk] { sureSec(dk); });
        c->setObjectName(u"sure"_s + QString::number(dk));
        _sureCipleri.append({dk, c});
        sureler << c;
    }
    _sureKutusu = new SayiKutusu(_sure, [this](std::optional<double> v) {
        _sure = v;
        guncelle();
    }, sayiAyariRandevu(QString(), u"dk"_s, 110, false));
    _sureKutusu->setObjectName(u"sureKutusu"_s);
    sureler << _sureKutusu;
    g->addWidget(cipSatiriRandevu(sureler));

    // Place.
    g->addWidget(new Baslik(u"Masa ya da oda"_s));
    QList<QWidget*> alanlar;
    _herhangi = new Secim(u"Herhangi"_s, false, [this] { herhangiSec(); });
    _herhangi->setObjectName(u"herhangi"_s);
    alanlar << _herhangi;
    for (const QString& a : d.alanlar()) {
        auto* c = new Secim(a, false, [this, a] { alanSec(a); });
        c->setObjectName(u"alan:"_s + a);
        _alanCipleri.append({a, c});
        alanlar << c;
    }
    g->addWidget(cipSatiriRandevu(alanlar));
    QList<QWidget*> masalar;
    for (const Station& s : d.gorunenMasalar()) {
        auto* c = new Secim(s.name, false, [this, id = s.id] { masaSec(id); });
        c->setObjectName(u"masa:"_s + s.id);
        _masaCipleri.append({s.id, c});
        masalar << c;
    }
    g->addWidget(cipSatiriRandevu(masalar));

    // Deposit.
    auto* kaporaSatiri = new QHBoxLayout;
    _kaporaKutusu = SayiKutusu::paraKutusu(_kapora, [this](std::optional<qint64> k) {
        _kapora = k;
        guncelle();
    }, sayiAyariRandevu(u"Kapora"_s, u"TL"_s, 160, true, yeni));
    _kaporaKutusu->setObjectName(u"kapora"_s);
    kaporaSatiri->addWidget(_kaporaKutusu, 0, Qt::AlignTop);
    _yontemKap = new YontemSecici(json::enumAdi(_yontem), [this](const QString& y) { _yontem = yontemAdi(y); },
                                  odemeYontemleri({u"nakit"_s, u"kart"_s, u"havale"_s}));
    _yontemKap->setObjectName(u"kaporaYontemi"_s);
    kaporaSatiri->addWidget(_yontemKap, 0, Qt::AlignBottom);
    kaporaSatiri->addStretch(1);
    g->addLayout(kaporaSatiri);
    if (eski && eski->kapora >= 1) {
        auto* not_ = duzYazi(u"Kapora alındıktan sonra değiştirilemez; iptal ederken iade edilebilir."_s, 12, 400,
                             r.yaziSoluk);
        not_->setWordWrap(true);
        g->addWidget(not_);
    }

    auto* notKutusu = new MetinKutusu(_not, [this](const QString& m) { _not = m; }, metinAyariRandevu(u"Not"_s));
    notKutusu->setObjectName(u"not"_s);
    g->addWidget(notKutusu);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    // As much as the window leaves room for; a 640-high register scrolls.
    const int sinir = parent ? std::max(300, parent->window()->height() - 200) : 560;
    kaydirma->setMinimumHeight(std::min(sinir, govde->sizeHint().height() + 4));
    icerik()->addWidget(kaydirma);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(genislik);
    guncelle();
}

void RandevuPenceresi::guncelle()
{
    const Tarih y = _bas.toLocal();
    _tarihDugmesi->setText(widgets::tarihKisa(y));
    _saatDugmesi->setText(randevu::saatYazi(y));
    for (const auto& [dk, c] : _sureCipleri)
        c->seciliAyarla(_sure && std::llround(*_sure) == dk);
    _herhangi->seciliAyarla(!_masa && !_alan);
    for (const auto& [a, c] : _alanCipleri)
        c->seciliAyarla(!_masa && _alan == a);
    for (const auto& [id, c] : _masaCipleri)
        c->seciliAyarla(_masa == id);
    _yontemKap->setVisible(!_eski && _kapora && *_kapora > 0);
    _kaydet->setEnabled(!_ad.trimmed().isEmpty());
    if (_uyeDugmesi)
        _uyeDugmesi->setText(_musteriId ? u"Üye seçildi · değiştir"_s : u"Üyeden seç"_s);
}

void RandevuPenceresi::tarihAyarla(const QDate& gun)
{
    const Tarih y = _bas.toLocal();
    _bas = Tarih::yerel(gun.year(), gun.month(), gun.day(), y.saat(), y.dakika());
    guncelle();
}

void RandevuPenceresi::saatAyarla(const QTime& saat)
{
    const Tarih y = _bas.toLocal();
    _bas = Tarih::yerel(y.yil(), y.ay(), y.gun(), saat.hour(), saat.minute());
    guncelle();
}

void RandevuPenceresi::sureSec(qint64 dakika)
{
    _sure = double(dakika);
    _sureKutusu->degerAyarla(_sure);
    guncelle();
}

void RandevuPenceresi::herhangiSec()
{
    _masa.reset();
    _alan.reset();
    guncelle();
}

void RandevuPenceresi::alanSec(const QString& alan)
{
    _masa.reset();
    _alan = alan;
    guncelle();
}

void RandevuPenceresi::masaSec(const QString& masaId)
{
    _masa = masaId;
    if (const Station* s = _d.stationById(masaId))
        _alan = s->alan;
    guncelle();
}

void RandevuPenceresi::tarihSor()
{
    QPointer<RandevuPenceresi> gozcu(this);
    const QDate bugun = _acilis.toLocal().tarihKismi();
    const auto gun = randevu::gunSec(this, _bas.toLocal().tarihKismi(), bugun.addDays(-30), bugun.addDays(365));
    if (gozcu && gun)
        tarihAyarla(*gun);
}

void RandevuPenceresi::saatSor()
{
    QPointer<RandevuPenceresi> gozcu(this);
    const Tarih y = _bas.toLocal();
    const auto saat = randevu::saatSec(this, QTime(y.saat(), y.dakika()));
    if (gozcu && saat)
        saatAyarla(*saat);
}

void RandevuPenceresi::uyeSec()
{
    QPointer<RandevuPenceresi> gozcu(this);
    const auto id = ortak::musteriSecPenceresi(this, musteriKaynagi(_d));
    if (!gozcu || !id)
        return;
    const auto m = MusteriIslemleri::musteri(_d, *id);
    if (!m)
        return;
    _musteriId = m->id;
    _ad = m->ad;
    _telefon = m->telefon;
    _adKutusu->metinAyarla(_ad);
    _telefonKutusu->metinAyarla(_telefon);
    guncelle();
}

Randevu RandevuPenceresi::sonuc() const
{
    Randevu r;
    r.id = _eski ? _eski->id : _d.yeniId(u"r"_s);
    r.ad = _ad.trimmed();
    r.telefon = _telefon.trimmed();
    r.not_ = _not.trimmed();
    r.musteriId = _musteriId;
    r.baslangic = _bas;
    r.masaId = _masa;
    r.alan = _alan;
    r.sureDk = std::clamp<qint64>(_sure ? std::llround(*_sure) : 60, enKisaSure, enUzunSure);
    r.kisi = _kisi ? std::llround(*_kisi) : 1;
    if (_eski) {
        // The deposit field is closed on edit: a deposit taken without a
        // method stays without one, and so books nothing.
        r.kapora = _eski->kapora;
        r.kaporaYontem = _eski->kaporaYontem;
        r.durum = _eski->durum;
        r.kasiyer = _eski->kasiyer;
    } else {
        r.kapora = _kapora.value_or(0);
        if (r.kapora > 0)
            r.kaporaYontem = _yontem;
        r.durum = RandevuDurumu::bekliyor;
        r.kasiyer = _d.cashier();
    }
    return r;
}

Randevu RandevuPenceresi::uzerineYaz(const Randevu& girilen, Randevu simdiki)
{
    simdiki.ad = girilen.ad;
    simdiki.telefon = girilen.telefon;
    simdiki.not_ = girilen.not_;
    simdiki.musteriId = girilen.musteriId;
    simdiki.baslangic = girilen.baslangic;
    simdiki.masaId = girilen.masaId;
    simdiki.alan = girilen.alan;
    simdiki.sureDk = girilen.sureDk;
    simdiki.kisi = girilen.kisi;
    return simdiki;
}

// --- cancel --------------------------------------------------------------------

RandevuIptalPenceresi::RandevuIptalPenceresi(QWidget* parent, const Randevu& r)
    : TemelDialog(parent, r.ad + u" · randevu iptal"_s)
{
    setObjectName(u"randevuIptalPenceresi"_s);
    const DareRenk& renkler = renk();
    if (r.kapora != 0) {
        _iade = new QCheckBox(money::formatTl(r.kapora) + u" kapora iade edilsin"_s);
        _iade->setObjectName(u"kaporaIade"_s);
        icerik()->addWidget(_iade);
        icerik()->addWidget(duzEtiket(u"İşaretlemezsen kapora kasada kalır."_s, 12, 400, renkler.yaziSoluk, this));
    } else {
        icerik()->addWidget(duzEtiket(u"Randevu iptal edilsin mi?"_s, 14, 400, renkler.yazi, this));
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _iptal = dugmeEkle(u"İptal et"_s, true);
    _iptal->setObjectName(u"iptalEt"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_iptal, &QPushButton::clicked, this, &QDialog::accept);
}

bool RandevuIptalPenceresi::iade() const
{
    return _iade && _iade->isChecked();
}
