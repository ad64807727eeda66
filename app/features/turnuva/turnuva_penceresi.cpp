#include "features/turnuva/turnuva_penceresi.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/giderler/gun_secici.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- the tournament ------------------------------------------------------------

qint64 TurnuvaPenceresi::kapasite(std::optional<double> yazilan)
{
    if (!yazilan)
        return 16;
    return std::clamp<qint64>(qint64(*yazilan), 2, 256);
}

TurnuvaPenceresi::TurnuvaPenceresi(QWidget* parent, const DareStore& d, const std::optional<Turnuva>& turnuva)
    : TemelDialog(parent, turnuva ? turnuva->ad + u" · düzenle"_s : u"Turnuva oluştur"_s)
{
    setObjectName(u"turnuvaPenceresi"_s);
    const DareRenk& r = renk();
    if (turnuva) {
        _t = *turnuva;
        _ucret = _t.ucret;
        if (_t.odulTutari > 0)
            _odulTutari = _t.odulTutari;
        _kapasite = double(_t.kapasite);
    } else {
        _t.oyunId = d.oyunlar.isEmpty() ? std::nullopt : std::optional<QString>(d.oyunlar.front().id);
        const Tarih yarin = saat::simdi().addSecs(24 * 3600);
        _t.tarih = Tarih::yerel(yarin.yil(), yarin.ay(), yarin.gun(), yarin.saat(), yarin.dakika());
        _kapasite = 16;
    }
    auto* govde = new QWidget;
    govde->setFixedWidth(460);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    MetinKutusu::Ayar adAyar;
    adAyar.etiket = u"Turnuva adı"_s;
    adAyar.odakla = !turnuva;
    _ad = new MetinKutusu(_t.ad, [this](const QString& m) {
        _t.ad = m;
        guncelle();
    }, adAyar);
    l->addWidget(_ad);

    l->addWidget(new Baslik(u"Oyun"_s));
    auto* oyunlar = new QWidget;
    auto* akis = new AkisDuzeni(oyunlar, 6, 6);
    for (const Game& g : d.oyunlar) {
        if (!g.aktif)
            continue;
        auto* c = new Secim(g.name, _t.oyunId == g.id, [this, id = g.id] {
            _t.oyunId = id;
            for (Secim* s : _oyunCipleri)
                s->seciliAyarla(s->property("oyunId").toString() == id);
        });
        c->setProperty("oyunId", g.id);
        _oyunCipleri << c;
        akis->addWidget(c);
    }
    if (_oyunCipleri.isEmpty())
        l->addWidget(duzYazi(u"Oyun seçilmedi"_s, 13, 500, r.yaziSoluk));
    else
        l->addWidget(oyunlar);

    auto* zaman = new QHBoxLayout;
    zaman->setSpacing(8);
    _tarihDugme = new QPushButton(widgets::tarihKisa(_t.tarih));
    _tarihDugme->setObjectName(u"tarih"_s);
    connect(_tarihDugme, &QPushButton::clicked, this, [this] {
        const QDate bugun = saat::simdi().tarihKismi();
        QPointer<TurnuvaPenceresi> g(this);
        const auto gun = ortak::gunSec(this, _t.tarih.tarihKismi(), bugun.addDays(-365), bugun.addDays(365));
        if (g && gun)
            tarihSec(*gun);
    });
    zaman->addWidget(_tarihDugme);
    // The time is a button like the date: a bare spin box beside it was a
    // thin field too small to read or hit.
    _saatDugme = new QPushButton(ortak::dakikaSaat(_t.tarih.saat() * 60 + _t.tarih.dakika()));
    _saatDugme->setObjectName(u"saat"_s);
    connect(_saatDugme, &QPushButton::clicked, this, [this] {
        QPointer<TurnuvaPenceresi> g(this);
        const auto dakika = ortak::saatSec(this, _t.tarih.saat() * 60 + _t.tarih.dakika());
        if (g && dakika)
            saatSec(*dakika);
    });
    zaman->addWidget(_saatDugme);
    zaman->addStretch(1);
    l->addLayout(zaman);

    auto* sayilar = new QHBoxLayout;
    sayilar->setSpacing(12);
    SayiKutusu::Ayar ucretAyar;
    ucretAyar.etiket = u"Katılım ücreti"_s;
    ucretAyar.sonek = u"TL"_s;
    _ucretKutu = SayiKutusu::paraKutusu(_ucret, [this](std::optional<qint64> k) { _ucret = k; }, ucretAyar);
    // The money field keeps a line for its reading under the box: the row
    // lines up at the top so both labels and boxes stand level.
    sayilar->addWidget(_ucretKutu, 1, Qt::AlignTop);
    SayiKutusu::Ayar kapAyar;
    kapAyar.etiket = u"Kontenjan"_s;
    kapAyar.ondalikOlur = false;
    kapAyar.enFazla = 99'999;
    _kapasiteKutu = new SayiKutusu(_kapasite, [this](std::optional<double> v) { _kapasite = v; }, kapAyar);
    sayilar->addWidget(_kapasiteKutu, 1, Qt::AlignTop);
    l->addLayout(sayilar);

    MetinKutusu::Ayar odulAyar;
    odulAyar.etiket = u"Ödül (örn. \"1.000 TL + kupa\")"_s;
    _odulKutu = new MetinKutusu(_t.odul, [this](const QString& m) { _t.odul = m; }, odulAyar);
    l->addWidget(_odulKutu);
    SayiKutusu::Ayar odulTutarAyar;
    odulTutarAyar.etiket = u"Kasadan nakit ödül"_s;
    odulTutarAyar.sonek = u"TL"_s;
    _odulTutariKutu =
        SayiKutusu::paraKutusu(_odulTutari, [this](std::optional<qint64> k) { _odulTutari = k; }, odulTutarAyar);
    l->addWidget(_odulTutariKutu);
    icerik()->addWidget(govde);

    if (turnuva && turnuva->durum != TurnuvaDurumu::bitti && turnuva->durum != TurnuvaDurumu::iptal) {
        _iptal = dugmeEkle(u"Turnuvayı iptal et"_s, false, true);
        _iptal->setObjectName(u"iptalEt"_s);
        _iptal->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(r.uyari).name()));
        dugmeler()->insertWidget(0, _iptal);
        connect(_iptal, &QPushButton::clicked, this, [this] {
            _sonuc = Sonuc::iptal;
            accept();
        });
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        _sonuc = Sonuc::kaydet;
        accept();
    });
    guncelle();
}

void TurnuvaPenceresi::tarihSec(const QDate& gun)
{
    _t.tarih = Tarih::yerel(gun.year(), gun.month(), gun.day(), _t.tarih.saat(), _t.tarih.dakika());
    _tarihDugme->setText(widgets::tarihKisa(_t.tarih));
}

void TurnuvaPenceresi::saatSec(int dakika)
{
    _t.tarih = Tarih::yerel(_t.tarih.yil(), _t.tarih.ay(), _t.tarih.gun(), dakika / 60, dakika % 60);
    _saatDugme->setText(ortak::dakikaSaat(dakika));
}

void TurnuvaPenceresi::guncelle()
{
    _kaydet->setEnabled(!_t.ad.trimmed().isEmpty());
}

Turnuva TurnuvaPenceresi::turnuva() const
{
    Turnuva t = _t;
    t.ad = t.ad.trimmed();
    t.odul = t.odul.trimmed();
    t.ucret = qMax<qint64>(0, _ucret.value_or(0));
    t.odulTutari = qMax<qint64>(0, _odulTutari.value_or(0));
    t.kapasite = kapasite(_kapasite);
    return t;
}

// --- a participant ---------------------------------------------------------------

KatilimciPenceresi::KatilimciPenceresi(QWidget* parent, DareStore& d, const Turnuva& turnuva)
    : TemelDialog(parent, turnuva.ad + u" · katılımcı"_s), _d(d), _ucret(turnuva.ucret)
{
    setObjectName(u"katilimciPenceresi"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    govde->setFixedWidth(420);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    _alanlar = new QWidget;
    _alanDuzeni = new QVBoxLayout(_alanlar);
    _alanDuzeni->setContentsMargins(0, 0, 0, 0);
    _alanDuzeni->setSpacing(12);
    l->addWidget(_alanlar);
    alanlariKur();
    if (_d.modul(Modul::musteriKaydi)) {
        _uyeden = new QPushButton(u"Üyeden seç"_s);
        _uyeden->setObjectName(u"uyedenSec"_s);
        _uyeden->setProperty("duz", true);
        connect(_uyeden, &QPushButton::clicked, this, [this] {
            QPointer<KatilimciPenceresi> g(this);
            const auto id = ortak::musteriSecPenceresi(this, musteriKaynagi(_d));
            if (g && id)
                musteriAl(*id);
        });
        l->addWidget(_uyeden, 0, Qt::AlignLeft);
    }
    if (_ucret != 0) {
        l->addWidget(duzYazi(u"Katılım ücreti "_s + money::formatTl(_ucret), 14, 800, r.yazi));
        auto* cipler = new QWidget;
        auto* akis = new AkisDuzeni(cipler, 6, 6);
        const QStringList adlar{u"Nakit"_s, u"Kart"_s, u"Havale"_s, u"Sonra ödeyecek"_s};
        for (int i = 0; i < adlar.size(); ++i) {
            auto* c = new Secim(adlar[i], i == _odeme, [this, i] {
                _odeme = i;
                for (int j = 0; j < _cipler.size(); ++j)
                    _cipler[j]->seciliAyarla(j == i);
            });
            _cipler << c;
            akis->addWidget(c);
        }
        l->addWidget(cipler);
    }
    icerik()->addWidget(govde);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _ekle = dugmeEkle(u"Ekle"_s, true);
    _ekle->setObjectName(u"ekle"_s);
    connect(_ekle, &QPushButton::clicked, this, &QDialog::accept);
    guncelle();
}

void KatilimciPenceresi::alanlariKur()
{
    // The fields keep what was typed; a picked member is written in by
    // building them anew.
    while (QLayoutItem* o = _alanDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget())
            w->deleteLater();
        delete o;
    }
    MetinKutusu::Ayar adAyar;
    adAyar.etiket = u"Ad / oyuncu adı"_s;
    adAyar.odakla = true;
    _ad = new MetinKutusu(_adMetni, [this](const QString& m) {
        _adMetni = m;
        guncelle();
    }, adAyar);
    _alanDuzeni->addWidget(_ad);
    MetinKutusu::Ayar telAyar;
    telAyar.etiket = u"Telefon"_s;
    _telefon = new MetinKutusu(_telefonMetni, [this](const QString& m) { _telefonMetni = m; }, telAyar);
    _alanDuzeni->addWidget(_telefon);
}

void KatilimciPenceresi::musteriAl(const QString& id)
{
    const auto m = MusteriIslemleri::musteri(_d, id);
    if (!m)
        return;
    _musteriId = m->id;
    _adMetni = m->ad;
    _telefonMetni = m->telefon;
    alanlariKur();
    guncelle();
}

void KatilimciPenceresi::guncelle()
{
    _ekle->setEnabled(!_adMetni.trimmed().isEmpty());
}

std::optional<PayMethod> KatilimciPenceresi::odeme() const
{
    if (_ucret == 0)
        return std::nullopt;
    switch (_odeme) {
    case 0: return PayMethod::nakit;
    case 1: return PayMethod::kart;
    case 2: return PayMethod::havale;
    default: return std::nullopt;
    }
}

// --- how a fee was paid -------------------------------------------------------

YontemSorPenceresi::YontemSorPenceresi(QWidget* parent, const QString& baslik) : TemelDialog(parent, baslik)
{
    setObjectName(u"yontemSor"_s);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    const QList<std::pair<QString, PayMethod>> l{
        {u"Nakit"_s, PayMethod::nakit}, {u"Kart"_s, PayMethod::kart}, {u"Havale"_s, PayMethod::havale}};
    for (const auto& [ad, y] : l) {
        auto* b = new QPushButton(ad);
        b->setMinimumWidth(96);
        connect(b, &QPushButton::clicked, this, [this, y] {
            _secilen = y;
            accept();
        });
        _dugmeler << b;
        satir->addWidget(b);
    }
    icerik()->addLayout(satir);
}
