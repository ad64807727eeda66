#include "features/fiyat/fiyat_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/fiyat/gun_saat_sekmesi.h"
#include "features/fiyat/indirim_paneli.h"
#include "features/fiyat/kiralama_paneli.h"
#include "features/fiyat/kol_oyun_paneli.h"
#include "features/fiyat/masa_fiyat_paneli.h"
#include "features/fiyat/temel_fiyat_paneli.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool kosulsuz(const PriceRule& r)
{
    // The date, the minimum and step minutes and the per-player price are
    // conditions too: a rule carrying any of them (a holiday price) is no
    // plain price and stays in the rows panel, or editing the plain price
    // would replace it by an undated one.
    return !r.gameId && !r.controllers && r.weekdays.isEmpty() && !r.startMinute && !r.specialDayOnly && !r.alan &&
           !r.tarih && !r.asgariDakika && !r.adimDakika && !r.kisiBasiUcret;
}

QString sekmeEtiketi(int sekme, Paket paket)
{
    switch (sekme) {
    case FiyatScreen::masaVeOda: return paket == Paket::net ? u"PC ve grup"_s : u"Masa ve oda"_s;
    case FiyatScreen::gunVeSaat: return u"Gün ve saat"_s;
    case FiyatScreen::kolVeOyun: return u"Kol ve oyun"_s;
    case FiyatScreen::hesaplama: return u"Hesaplama kuralları"_s;
    case FiyatScreen::kiralama: return u"Kiralama"_s;
    case FiyatScreen::indirim: return u"İndirim, bakiye ve puan"_s;
    }
    return QString();
}

} // namespace

FiyatScreen::FiyatScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _zamanlayici(new QTimer(this))
{
    setObjectName(u"fiyatScreen"_s);
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &FiyatScreen::yenile);
    _yukle();
    // The connections end with the screen: nothing reaches a closed one.
    connect(&_d, &DareStore::degisti, this, [this] {
        _motorDegisti();
        planla();
    });
    connect(&_a, &AppSettings::degisti, this, &FiyatScreen::planla);
}

FiyatScreen::~FiyatScreen() = default;

// --- the working copy ----------------------------------------------------------

void FiyatScreen::_yukle()
{
    _kaynak = _d.engine;
    _ayar = _kaynak->settings();
    _satirlar.clear();
    for (const PriceRule& r : _kaynak->rules())
        if (!r.firmaKurali())
            _satirlar.append(r);
    _ozelGunler = QList<SpecialDay>(_kaynak->specialDays().cbegin(), _kaynak->specialDays().cend());
    _kaydedilmemis = false;
    ++_yuklemeSayaci;
    yenile();
}

void FiyatScreen::_motorDegisti()
{
    if (_d.engine != _kaynak && !_kaydedilmemis)
        _yukle();
}

void FiyatScreen::_kaydet()
{
    if (!_yonetici())
        return;
    _d.fiyatlariGuncelle(_satirlar, _ayar, _ozelGunler);
    _kaydedilmemis = false;
    yenile();
    widgets::bildir(this, u"Fiyatlar kaydedildi."_s);
}

void FiyatScreen::_ayarla(const PricingSettings& yeni)
{
    if (!_yonetici())
        return;
    _ayar = yeni;
    _kaydedilmemis = true;
    yenile();
}

const PriceRule* FiyatScreen::_turKurali(const QString& tur) const
{
    for (const PriceRule& r : _satirlar)
        if (kosulsuz(r) && r.stationIds.isEmpty() && r.psType == tur)
            return &r;
    return nullptr;
}

const PriceRule* FiyatScreen::_masaKurali(const QString& masaId) const
{
    for (const PriceRule& r : _satirlar)
        if (kosulsuz(r) && !r.psType && r.stationIds.size() == 1 && r.stationIds.contains(masaId))
            return &r;
    return nullptr;
}

void FiyatScreen::_temelAyarla(const PriceRule* eski, std::optional<qint64> kurus,
                               const std::function<PriceRule(qint64)>& yap)
{
    if (!_yonetici())
        return;
    // Found by address before anything detaches the list (a shared list
    // is copied on its first change, and `eski` points into the original).
    if (eski) {
        const QList<PriceRule>& satirlar = _satirlar;
        for (qsizetype i = 0; i < satirlar.size(); ++i) {
            if (&satirlar[i] == eski) {
                _satirlar.removeAt(i);
                break;
            }
        }
    }
    if (kurus && *kurus > 0)
        _satirlar.append(yap(*kurus));
    _kaydedilmemis = true;
    yenile();
}

void FiyatScreen::satirlariDegistir(QList<PriceRule> satirlar)
{
    if (!_yonetici())
        return;
    _satirlar = std::move(satirlar);
    _kaydedilmemis = true;
    yenile();
}

void FiyatScreen::ozelGunleriDegistir(QList<SpecialDay> gunler)
{
    if (!_yonetici())
        return;
    _ozelGunler = std::move(gunler);
    _kaydedilmemis = true;
    yenile();
}

// --- tabs and role ---------------------------------------------------------------

bool FiyatScreen::_yonetici() const
{
    return _a.secili.rol == Rol::yonetici;
}

bool FiyatScreen::_sekmeAcik(int sekme) const
{
    const Paket p = _d.paket();
    switch (sekme) {
    case masaVeOda:
    case gunVeSaat:
    case hesaplama: return true;
    case kolVeOyun: return p == Paket::ps || p == Paket::poolPs || p == Paket::psNet || p == Paket::multi;
    case kiralama: return _d.modul(Modul::kiralama);
    case indirim:
        return _d.modul(Modul::nakitIndirim) || _d.modul(Modul::uyeBakiyesi) || _d.modul(Modul::sadakat);
    }
    return false;
}

void FiyatScreen::sekmeSec(int sekme)
{
    if (!_yonetici() || !_sekmeAcik(sekme) || sekme == _sekme)
        return;
    _sekme = sekme;
    yenile();
}

bool FiyatScreen::yanYana() const
{
    // The page's own margins take 40 of the screen's width.
    return width() - 40 >= yanYanaSiniri;
}

QList<Secim*> FiyatScreen::sekmeCipleri() const
{
    return _sayfa ? _sayfa->findChildren<Secim*>(u"sekme"_s) : QList<Secim*>();
}

// --- drawing -----------------------------------------------------------------------

void FiyatScreen::planla()
{
    _zamanlayici->start();
}

void FiyatScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if (!_anahtar.isEmpty() && yapiAnahtari() != _anahtar)
        planla();
}

QString FiyatScreen::yapiAnahtari() const
{
    // Everything that decides which fields exist. Values typed into them
    // are not part of it: an edit must not rebuild the field typed into.
    QStringList k;
    k << QString::number(_yuklemeSayaci) << QString::number(_sekme) << QString::number(_yonetici())
      << QString::number(int(_d.paket())) << QString::number(yanYana());
    for (const Modul m : {Modul::bosSaat, Modul::oyunTakibi, Modul::kiralama, Modul::nakitIndirim,
                          Modul::uyeBakiyesi, Modul::sadakat, Modul::simulator})
        k << QString::number(_d.modul(m));
    if (_sekme == masaVeOda) {
        for (const Station& s : _d.gorunenMasalar())
            k << s.id << s.name << s.psType << s.alan << QString::number(_d.odaliMasa(s))
              << QString::number(JovaKiraIslemleri::jovaKiralik(_d, s.id));
        k << u"|"_s << _d.cihazlar() << u"|"_s << _d.alanlar();
    } else if (_sekme == kolVeOyun) {
        for (const Game& g : _d.oyunlar)
            k << g.id << g.name;
    }
    return k.join(QChar(0x1f));
}

void FiyatScreen::yenile()
{
    _zamanlayici->stop();
    if (!_yonetici())
        _sekme = masaVeOda;
    if (!_sekmeAcik(_sekme))
        _sekme = masaVeOda;
    const QString anahtar = yapiAnahtari();
    if (anahtar != _anahtar || !_sayfa) {
        _anahtar = anahtar;
        kur();
    }
    if (_vazgec)
        _vazgec->setVisible(_kaydedilmemis);
    if (_kaydetDugmesi)
        _kaydetDugmesi->setEnabled(_kaydedilmemis);
    const auto tazeleyiciler = _tazeleyiciler;
    for (const auto& f : tazeleyiciler)
        f();
}

void FiyatScreen::kur()
{
    int kaydirma = 0;
    if (_sayfa) {
        if (auto* k = _sayfa->findChild<QScrollArea*>())
            kaydirma = k->verticalScrollBar()->value();
        // Out of the tree at once, so nothing finds its fields any more, but
        // deleted later: the redraw may come from a handler of a control on
        // the old page.
        _duzen->removeWidget(_sayfa);
        _sayfa->hide();
        _sayfa->setParent(nullptr);
        _sayfa->deleteLater();
    }
    _tazeleyiciler.clear();

    QList<QWidget*> eylemler;
    _vazgec = nullptr;
    _kaydetDugmesi = nullptr;
    if (_yonetici()) {
        _vazgec = new QPushButton(u"Vazgeç"_s);
        _vazgec->setObjectName(u"vazgec"_s);
        connect(_vazgec, &QPushButton::clicked, this, [this] {
            if (_yonetici())
                _yukle();
        });
        _kaydetDugmesi = new QPushButton(u"Kaydet"_s);
        _kaydetDugmesi->setObjectName(u"kaydet"_s);
        _kaydetDugmesi->setProperty("dolu", true);
        connect(_kaydetDugmesi, &QPushButton::clicked, this, &FiyatScreen::_kaydet);
        eylemler << _vazgec << _kaydetDugmesi;
    }

    auto* govde = new QWidget;
    auto* gd = new QVBoxLayout(govde);
    gd->setContentsMargins(0, 0, 0, 0);
    gd->setSpacing(16);
    auto* cipKutusu = new QWidget;
    auto* cipler = new AkisDuzeni(cipKutusu, 8, 8);
    const Paket paket = _d.paket();
    for (int i = 0; i < sekmeSayisi; ++i) {
        if (!_sekmeAcik(i))
            continue;
        auto* c = new Secim(sekmeEtiketi(i, paket), i == _sekme, [this, i] { sekmeSec(i); });
        c->setObjectName(u"sekme"_s);
        c->setProperty("sekme", i);
        cipler->addWidget(c);
    }
    gd->addWidget(cipKutusu);
    gd->addWidget(sekmeIcerigi());

    auto* sayfa = new Sayfa(u"Fiyat Tablosu"_s,
                            _yonetici() ? u"Değişiklikler \"Kaydet\"e basınca geçerli olur."_s
                                        : u"Fiyatları sadece yönetici değiştirebilir. Görüntüleme modundasın."_s,
                            eylemler, govde, true);
    _sayfa = sayfa;
    _duzen->addWidget(sayfa);
    if (auto* k = sayfa->findChild<QScrollArea*>()) {
        k->widget()->adjustSize();
        k->verticalScrollBar()->setValue(kaydirma);
    }
}

QWidget* FiyatScreen::sekmeIcerigi()
{
    switch (_sekme) {
    case masaVeOda: return new MasaFiyatPaneli(*this);
    case gunVeSaat: return gun_saat::sekme(*this);
    case kolVeOyun: {
        auto* w = new QWidget;
        const bool yan = yanYana();
        QBoxLayout* l = yan ? static_cast<QBoxLayout*>(new QHBoxLayout(w)) : new QVBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(16);
        l->addWidget(new KolPaneli(*this), 1, Qt::AlignTop);
        if (_d.modul(Modul::oyunTakibi))
            l->addWidget(new OyunPaneli(*this), 1, Qt::AlignTop);
        else if (yan)
            l->addStretch(1);
        return w;
    }
    case hesaplama: return new TemelFiyatPaneli(*this);
    case kiralama: return new KiralamaPaneli(*this);
    case indirim: return new IndirimPaneli(*this);
    }
    return new QWidget;
}
