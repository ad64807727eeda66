#include "features/fiyat/satir_penceresi.h"

#include "core/saat.h"
#include "data/dare_store.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace gun_saat {

QString _dk(qint64 dakika)
{
    if (dakika == 1440)
        return u"24:00"_s;
    return u"%1:%2"_s.arg(dakika / 60, 2, 10, QChar(u'0')).arg(dakika % 60, 2, 10, QChar(u'0'));
}

} // namespace gun_saat

namespace {

const QStringList gunAdlari{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};

QLabel* notAlani(const QString& metin)
{
    auto* l = duzYazi(metin, 12, 400, renk().yaziSoluk);
    l->setWordWrap(true);
    return l;
}

bool bilardoPaketi(Paket p)
{
    return p == Paket::pool || p == Paket::poolPs || p == Paket::poolNet || p == Paket::multi;
}

} // namespace

SatirPenceresi::SatirPenceresi(QWidget* parent, const DareStore& d, const std::optional<PriceRule>& kural)
    : TemelDialog(parent, kural ? u"Fiyat satırını düzenle"_s : u"Fiyat satırı ekle"_s), _d(d), _eski(kural)
{
    setObjectName(u"satirPenceresi"_s);
    if (kural) {
        _ad = kural->name;
        _ucret = kural->hourlyRate;
        _kisiBasi = kural->kisiBasiUcret;
        _gunler = kural->weekdays;
        _ozel = kural->specialDayOnly;
        _saatliMi = kural->startMinute.has_value();
        _bas = kural->startMinute.value_or(1080);
        _bit = kural->endMinute.value_or(1440);
        _masalar = kural->stationIds;
        _alan = kural->alan;
        _ps = kural->psType;
        _oyun = kural->gameId;
        _kol = kural->controllers;
    }
    const DareRenk& r = renk();
    setMaximumWidth(640);

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 12, 0);
    l->setSpacing(12);

    // Name, hourly price, per-person price.
    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    MetinKutusu::Ayar adAyari;
    adAyari.etiket = u"Satır adı (örn. Cuma akşamı)"_s;
    adAyari.odakla = !kural;
    _adAlani = new MetinKutusu(_ad, [this](const QString& t) { _ad = t; }, adAyari);
    _adAlani->setObjectName(u"satirAdi"_s);
    ust->addWidget(_adAlani, 1, Qt::AlignTop);
    _ucretAlani = fiyat::liraAlani(
        _ucret,
        [this](std::optional<qint64> k) {
            _ucret = k;
            guncelle();
        },
        u"TL"_s, false, 150, u"Saatlik ücret"_s);
    _ucretAlani->setObjectName(u"saatlikUcret"_s);
    ust->addWidget(_ucretAlani, 0, Qt::AlignTop);
    _kisiBasiAlani = fiyat::liraAlani(
        _kisiBasi, [this](std::optional<qint64> k) { _kisiBasi = k; }, u"TL/kişi"_s, false, 150, u"Kişi başı"_s);
    _kisiBasiAlani->setObjectName(u"kisiBasiUcret"_s);
    ust->addWidget(_kisiBasiAlani, 0, Qt::AlignTop);
    l->addLayout(ust);
    _kisiBasiNotu = notAlani(u"Bilardo: kişi başı açılan masada bu saatlerde kişi başı ücret geçer. Boş bırakılırsa "
                         u"türün kişi başı ücreti kullanılır."_s);
    l->addWidget(_kisiBasiNotu);

    // Days.
    l->addWidget(new Baslik(u"Günler (seçilmezse her gün)"_s));
    auto* gunler = new QWidget;
    auto* gl = new AkisDuzeni(gunler, 6, 6);
    gl->setContentsMargins(0, 0, 0, 0);
    for (int g = 1; g <= 7; ++g) {
        auto* c = new Secim(gunAdlari[g - 1], false, [this, g] {
            if (!_gunler.remove(g))
                _gunler.insert(g);
            guncelle();
        });
        _gunCipleri << c;
        gl->addWidget(c);
    }
    _ozelCip = new Secim(u"Özel gün"_s, false, [this] {
        _ozel = !_ozel;
        guncelle();
    });
    gl->addWidget(_ozelCip);
    l->addWidget(gunler);

    // Time window.
    auto* saatSatiri = new QHBoxLayout;
    saatSatiri->setSpacing(12);
    saatSatiri->addWidget(new Baslik(u"Saat aralığı"_s));
    _saatli = new QCheckBox;
    _saatli->setObjectName(u"saatAraligi"_s);
    _saatli->setAccessibleName(u"Saat aralığı"_s);
    _saatli->setChecked(_saatliMi);
    connect(_saatli, &QCheckBox::toggled, this, [this](bool acik) {
        _saatliMi = acik;
        guncelle();
    });
    saatSatiri->addWidget(_saatli);
    _saatler = new QWidget;
    auto* sl = new QHBoxLayout(_saatler);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(8);
    _basDugme = new QPushButton;
    _basDugme->setObjectName(u"saatBas"_s);
    _bitDugme = new QPushButton;
    _bitDugme->setObjectName(u"saatBit"_s);
    for (QPushButton* b : {_basDugme, _bitDugme})
        b->setMinimumWidth(90);
    // A turn later: the picker is a dialog of its own.
    connect(_basDugme, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] { _saatSec(true); });
    });
    connect(_bitDugme, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] { _saatSec(false); });
    });
    sl->addWidget(_basDugme);
    sl->addWidget(duzYazi(u"–"_s, 14, 700, r.yazi));
    sl->addWidget(_bitDugme);
    saatSatiri->addWidget(_saatler);
    _butunGun = duzYazi(u"Bütün gün"_s, 13, 400, r.yaziSoluk);
    saatSatiri->addWidget(_butunGun);
    saatSatiri->addStretch(1);
    l->addLayout(saatSatiri);

    // Where.
    l->addWidget(new Baslik(u"Nerede geçerli?"_s));
    l->addWidget(notAlani(u"Masa seçersen sadece o masalarda geçerli olur. Masa seçmezsen oda ve PS türüne bakılır."_s));
    auto* masalar = new QWidget;
    auto* ml = new AkisDuzeni(masalar, 6, 6);
    ml->setContentsMargins(0, 0, 0, 0);
    for (const Station& s : _d.gorunenMasalar()) {
        const QString id = s.id;
        auto* c = new Secim(s.name, false, [this, id] {
            if (!_masalar.remove(id))
                _masalar.insert(id);
            guncelle();
        });
        c->setProperty("masaId", id);
        _masaCipleri << c;
        ml->addWidget(c);
    }
    l->addWidget(masalar);

    auto* seciciler = new QWidget;
    auto* al = new AkisDuzeni(seciciler, 12, 10);
    al->setContentsMargins(0, 0, 0, 0);
    const auto ayni = [](const QString& s) { return s; };
    al->addWidget(_secici(u"Oda / alan"_s, _alan, _d.alanlar(), ayni,
                          [this](std::optional<QString> v) { _alan = std::move(v); }, &_alanSecici));
    al->addWidget(_secici(u"PS türü"_s, _ps, _d.psTurleri(), ayni,
                          [this](std::optional<QString> v) { _ps = std::move(v); }, &_turSecici));
    QStringList oyunlar;
    for (const Game& g : _d.oyunlar)
        oyunlar << g.id;
    al->addWidget(_secici(u"Oyun"_s, _oyun, oyunlar, [this](const QString& id) { return _d.gameName(id); },
                          [this](std::optional<QString> v) { _oyun = std::move(v); }, &_oyunSecici));
    al->addWidget(_secici(
        u"Kol"_s, _kol ? std::optional<QString>(QString::number(*_kol)) : std::nullopt,
        {u"1"_s, u"2"_s, u"3"_s, u"4"_s}, [](const QString& s) { return s + u" kol"_s; },
        [this](std::optional<QString> v) {
            _kol = v ? std::optional<qint64>(v->toLongLong()) : std::nullopt;
        },
        &_kolSecici));
    l->addWidget(seciciler);
    l->addWidget(notAlani(u"Kol ya da oyun seçersen bu satırın fiyatı o kol/oyun için geçerli olur; kol yüzdesi ve oyun "
                      u"farkı ayrıca eklenmez."_s));
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    kaydirma->setMinimumWidth(560);
    icerik()->addWidget(kaydirma, 1);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _tamam = dugmeEkle(u"Tamam"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, [this] {
        if (!_tamam->isEnabled())
            return;
        _sonuc = kur();
        accept();
    });
    _kaydirma = kaydirma;
    guncelle();
}

void SatirPenceresi::boyAyarla()
{
    // Measured once the fields that do not apply are hidden: no blank band
    // above the buttons, and nothing pushed under them when a field shows.
    kaydirmaIcerigeGore(_kaydirma, 520);
}

QWidget* SatirPenceresi::_secici(const QString& etiket, const std::optional<QString>& deger,
                                 const QStringList& secenekler, const std::function<QString(const QString&)>& yazi,
                                 std::function<void(std::optional<QString>)> degisti, QComboBox** kutu)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    l->addWidget(new Baslik(etiket));
    auto* c = fiyat::secimListesi();
    c->setAccessibleName(etiket);
    c->setMinimumWidth(120);
    c->addItem(u"Hepsi"_s, QVariant());
    for (const QString& s : secenekler)
        c->addItem(yazi(s), s);
    if (deger) {
        int i = c->findData(*deger);
        if (i < 0) {
            c->addItem(yazi(*deger), *deger);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
    }
    connect(c, &QComboBox::currentIndexChanged, this, [this, c, degisti = std::move(degisti)](int i) {
        const QVariant v = c->itemData(i);
        degisti(v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt);
        guncelle();
    });
    l->addWidget(c);
    *kutu = c;
    return w;
}

bool SatirPenceresi::_kisiBasiGoster() const
{
    if (!bilardoPaketi(_d.paket()))
        return false;
    if (_ps)
        return bilardoTuru(*_ps);
    return std::any_of(_d.masalar.cbegin(), _d.masalar.cend(), [](const Station& s) { return s.bilardo(); });
}

void SatirPenceresi::_saatSec(bool baslangic)
{
    QPointer<SatirPenceresi> bekci(this);
    const std::optional<int> t = ortak::saatSec(this, baslangic ? _bas : _bit);
    if (!bekci || !t)
        return;
    saatAyarla(baslangic, *t);
}

void SatirPenceresi::saatAyarla(bool baslangic, int dakika)
{
    if (baslangic)
        _bas = dakika;
    else
        _bit = dakika == 0 ? 1440 : dakika;
    guncelle();
}

void SatirPenceresi::guncelle()
{
    for (int g = 1; g <= 7; ++g)
        _gunCipleri[g - 1]->seciliAyarla(_gunler.contains(g));
    _ozelCip->seciliAyarla(_ozel);
    _saatler->setVisible(_saatliMi);
    _butunGun->setVisible(!_saatliMi);
    _basDugme->setText(gun_saat::_dk(_bas));
    _bitDugme->setText(gun_saat::_dk(_bit));
    for (Secim* c : _masaCipleri)
        c->seciliAyarla(_masalar.contains(c->property("masaId").toString()));
    const bool kisi = _kisiBasiGoster();
    _kisiBasiAlani->setVisible(kisi);
    _kisiBasiNotu->setVisible(kisi);
    _tamam->setEnabled(_ucret.value_or(0) > 0 && !(_saatliMi && _bas == _bit));
    if (_kaydirma)
        boyAyarla();
}

PriceRule SatirPenceresi::kur() const
{
    // A changed rule keeps what this dialog has no field for: a campaign
    // row's date and a firm's minimum and step stay with it.
    PriceRule r;
    if (_eski) {
        r.id = _eski->id;
        r.tarih = _eski->tarih;
        r.asgariDakika = _eski->asgariDakika;
        r.adimDakika = _eski->adimDakika;
    } else {
        r.id = u"r"_s + QString::number(saat::simdi().us());
    }
    const QString ad = _ad.trimmed();
    r.name = ad.isEmpty() ? u"Fiyat satırı"_s : ad;
    r.hourlyRate = _ucret.value_or(0);
    r.weekdays = _gunler;
    if (_saatliMi) {
        r.startMinute = _bas;
        r.endMinute = _bit;
    }
    r.specialDayOnly = _ozel;
    r.psType = _ps;
    r.gameId = _oyun;
    r.controllers = _kol;
    if (_masalar.isEmpty())
        r.alan = _alan;
    r.stationIds = _masalar;
    if (_kisiBasiGoster() && _kisiBasi.value_or(0) > 0)
        r.kisiBasiUcret = _kisiBasi;
    return r;
}
