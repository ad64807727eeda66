#include "features/dare/sure_pencereleri.h"

#include "core/money/money.h"
#include "core/pricing/pricing_engine.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using DareIslemleri::_dkYazi;
using DareIslemleri::_saatYazi;

namespace {

// Whole minutes played, rounded down.
qint64 oynananDakika(const Session& s, const Tarih& now)
{
    return s.oynanan(now) / Tarih::usDakika;
}

QWidget* cipSatiriSure(const QList<Secim*>& cipler)
{
    auto* w = new QWidget;
    auto* akis = new AkisDuzeni(w, 8, 8);
    for (Secim* c : cipler)
        akis->addWidget(c);
    return w;
}

// A whole-number field of 100 wide; it shows its value while the hand
// entry is on.
SayiKutusu* dakikaAlani(const QString& ad, const QString& sonek, qint64 deger, bool goster,
                        std::function<void(qint64)> degisti)
{
    SayiKutusu::Ayar a;
    a.sonek = sonek;
    a.genislik = 100;
    a.ondalikOlur = false;
    a.enFazla = 99'999;
    auto* k = new SayiKutusu(goster ? std::optional<double>(double(deger)) : std::nullopt,
                             [degisti = std::move(degisti)](std::optional<double> v) { degisti(qint64(v.value_or(0))); },
                             a);
    k->setObjectName(ad);
    return k;
}

QWidget* elleSatiri(const QString& etiket, const QList<QWidget*>& alanlar)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    l->addWidget(duzYazi(etiket, 13, 500, renk().yazi));
    for (QWidget* a : alanlar)
        l->addWidget(a);
    l->addStretch(1);
    return w;
}

} // namespace

// --- making an open-ended session timed ----------------------------------------

SureliYapPenceresi::SureliYapPenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · süreli yap"_s, u"Süreli yap"_s, 480)
{
    ciz();
}

QList<QWidget*> SureliYapPenceresi::govdeYap()
{
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    if (!s || s->plannedMinutes)
        return {};
    const Tarih now = saat::simdi();
    const qint64 a = oynananDakika(*s, now);
    const qint64 b = secilenToplam();
    _oynanan = a;
    _bitis = now.addMins(b - a);
    const DareRenk& r = renk();

    QList<QWidget*> g;
    QLabel* bilgi = duzYazi(u"Şu ana kadar oynanan: "_s + _dkYazi(a) + u". Seçilen süre masanın açıldığı andan sayılır."_s,
                            13, 400, r.yaziSoluk);
    bilgi->setWordWrap(true);
    g << bilgi;

    QList<Secim*> cipler;
    for (const int t : secenekler) {
        if (t <= a)
            continue;
        auto* c = new Secim(u"Toplam "_s + _dkYazi(t), !_elle && _secilen == t, [this, t] {
            _elle = false;
            _secilen = t;
            ciz();
        }, true, u"kalan "_s + _dkYazi(t - a));
        c->setObjectName(u"toplam"_s + QString::number(t));
        cipler << c;
    }
    if (!cipler.isEmpty())
        g << cipSatiriSure(cipler);

    g << elleSatiri(u"Elle toplam süre:"_s,
                    {dakikaAlani(u"elleSaat"_s, u"saat"_s, _elleSaat, _elle, [this](qint64 v) {
                         _elle = true;
                         _elleSaat = v;
                         ciz();
                     }),
                     dakikaAlani(u"elleDk"_s, u"dk"_s, _elleDk, _elle, [this](qint64 v) {
                         _elle = true;
                         _elleDk = v;
                         ciz();
                     })});
    if (b > 0) {
        if (b <= a)
            g << durumKutusu(u"Süre oynanmış süreden ("_s + _dkYazi(a) + u") uzun olmalı."_s, true, u"durum"_s);
        else
            g << durumKutusu(u"Kalan "_s + _dkYazi(b - a) + u" · bitiş "_s + _saatYazi(_bitis), false, u"durum"_s);
    }
    return g;
}

std::function<void()> SureliYapPenceresi::eylem()
{
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    const qint64 b = secilenToplam();
    if (!s || s->plannedMinutes || _oynanan >= b)
        return {};
    return [this, b] {
        const QString kalan = _dkYazi(b - _oynanan);
        const QString bitis = _saatYazi(_bitis);
        const auto red = DareIslemleri::sureliYap(_d, _station.id, b);
        kapatVeBildir(red.value_or(_station.name + u" süreli oldu · kalan "_s + kalan + u", bitiş "_s + bitis + u"."_s));
    };
}

// --- adding and taking off time ------------------------------------------------

SureEklePenceresi::SureEklePenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · süre"_s, u"Süreyi ekle"_s, 480)
{
    ciz();
}

qint64 SureEklePenceresi::sureFiyati(qint64 dakika, qint64 saatUcreti)
{
    const qint64 kurus = (dakika * saatUcreti + 59) / 60;
    return money::roundUpTo(kurus, 500);
}

void SureEklePenceresi::modSec(Mod m)
{
    if (m == Mod::dus) {
        _elle = false;
        _secilen = 5;
    }
    _mod = m;
    ciz();
}

QList<QWidget*> SureEklePenceresi::govdeYap()
{
    _gecerli = false;
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    if (!s || !s->plannedMinutes)
        return {};
    _gecerli = true;
    const DareRenk& r = renk();
    const Tarih now = saat::simdi();
    const Tarih bitis = s->plannedEnd().value_or(now);
    const Tarih taban = bitis > now ? bitis : now;
    const std::optional<SessionConfig> cfg = s->config();

    qint64 c = _elle ? _elleSaat * 60 + _elleDk : _secilen;
    qint64 butceDakika = 0;
    if (_tutar && *_tutar >= 100 && cfg)
        butceDakika = _d.engine->minutesForBudget(*cfg, taban, *_tutar, true);
    if (_mod == Mod::tutar)
        c = butceDakika;
    _dakika = c;
    _dusulebilir = std::clamp<qint64>(*s->plannedMinutes - oynananDakika(*s, now) - 1, 0, 100'000);
    const qint64 ucret = cfg ? _d.engine->rateAt(taban, *cfg) : 0;
    const auto fiyat = [ucret](qint64 n) { return sureFiyati(n, ucret); };
    _ucret = _mod == Mod::tutar ? _tutar.value_or(0) : fiyat(c);

    QList<QWidget*> g;
    const QString durum = bitis <= now ? u"Süre doldu · bitiş "_s + _saatYazi(bitis)
                                       : u"Kalan "_s +
                                             widgets::sureYazi(std::chrono::microseconds(now.usTo(bitis))) +
                                             u" · bitiş "_s + _saatYazi(bitis);
    QLabel* durumYazisi = duzYazi(durum, 13, 500, r.yaziSoluk);
    durumYazisi->setObjectName(u"durumSatiri"_s);
    g << durumYazisi;

    QList<Secim*> modlar;
    const auto modCipi = [&](Mod m, const QString& ad, const QString& nesne) {
        auto* c = new Secim(ad, _mod == m, [this, m] { modSec(m); });
        c->setObjectName(nesne);
        modlar << c;
    };
    modCipi(Mod::ekle, u"Süre ekle"_s, u"modEkle"_s);
    if (_d.modul(Modul::tutaraGore))
        modCipi(Mod::tutar, u"Tutara göre ekle"_s, u"modTutar"_s);
    modCipi(Mod::dus, u"Süre düş"_s, u"modDus"_s);
    g << cipSatiriSure(modlar);

    const auto elleAlanlari = [this](bool sadeceDakika) {
        QList<QWidget*> alanlar;
        if (!sadeceDakika)
            alanlar << dakikaAlani(u"elleSaat"_s, u"saat"_s, _elleSaat, _elle, [this](qint64 v) {
                _elle = true;
                _elleSaat = v;
                ciz();
            });
        alanlar << dakikaAlani(u"elleDk"_s, u"dk"_s, _elleDk, _elle, [this, sadeceDakika](qint64 v) {
            _elle = true;
            if (sadeceDakika)
                _elleSaat = 0;
            _elleDk = v;
            ciz();
        });
        return alanlar;
    };

    switch (_mod) {
    case Mod::ekle: {
        QList<Secim*> cipler;
        for (const int n : eklemeler) {
            auto* c = new Secim(u"+"_s + _dkYazi(n), !_elle && _secilen == n, [this, n] {
                _elle = false;
                _secilen = n;
                ciz();
            }, true, money::formatTl(fiyat(n)));
            c->setObjectName(u"ekle"_s + QString::number(n));
            cipler << c;
        }
        g << cipSatiriSure(cipler);
        g << elleSatiri(u"Elle süre:"_s, elleAlanlari(false));
        break;
    }
    case Mod::tutar: {
        g << duzYazi(u"Müşterinin verdiği tutar:"_s, 13, 500, r.yazi);
        auto* satir = new QWidget;
        auto* akis = new AkisDuzeni(satir, 8, 8);
        for (const int t : tutarlar) {
            auto* c = new Secim(QString::number(t) + u" TL"_s, _tutar == money::tl(t), [this, t] {
                _tutar = money::tl(t);
                ciz();
            });
            c->setObjectName(u"tutar"_s + QString::number(t));
            akis->addWidget(c);
        }
        SayiKutusu::Ayar ta;
        ta.sonek = u"TL"_s;
        ta.genislik = 120;
        auto* alan = SayiKutusu::paraKutusu(_tutar && *_tutar >= 100 ? _tutar : std::nullopt,
                                            [this](std::optional<qint64> k) {
                                                _tutar = k;
                                                ciz();
                                            }, ta);
        alan->setObjectName(u"tutarAlani"_s);
        akis->addWidget(alan);
        g << satir;
        break;
    }
    case Mod::dus: {
        QList<Secim*> cipler;
        for (const int n : dusmeler) {
            auto* c = new Secim(u"-"_s + _dkYazi(n), !_elle && _secilen == n, [this, n] {
                _elle = false;
                _secilen = n;
                ciz();
            });
            c->setObjectName(u"dus"_s + QString::number(n));
            cipler << c;
        }
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        sl->addWidget(cipSatiriSure(cipler), 1);
        for (QWidget* a : elleAlanlari(true))
            sl->addWidget(a, 0, Qt::AlignTop);
        g << satir;
        break;
    }
    }

    if (_mod == Mod::tutar && _tutar && *_tutar >= 100 && butceDakika == 0)
        g << durumKutusu(u"Bu tutar en az süre ücretine yetmiyor."_s, true, u"onizleme"_s);
    else if (_mod == Mod::dus && _dusulebilir < 1)
        g << durumKutusu(u"Oynanmış süreden daha geriye gidilemez."_s, true, u"onizleme"_s);
    else if (_mod == Mod::dus && c > 0) {
        const qint64 kes = std::min(_dusulebilir, c);
        g << durumKutusu(_dkYazi(kes) + u" düşülür, bitiş "_s + _saatYazi(bitis.addMins(-kes)) +
                             u" olur. Yetki ister, kayda geçer."_s,
                         true, u"onizleme"_s);
    } else if (c >= 1)
        g << durumKutusu(u"+"_s + _dkYazi(c) + u" · "_s + money::formatTl(_ucret) + u" · yeni bitiş "_s +
                             _saatYazi(taban.addMins(c)),
                         false, u"onizleme"_s);
    return g;
}

std::function<void()> SureEklePenceresi::eylem()
{
    eylemDugmesi()->setText(_mod == Mod::dus ? u"Süreyi düş"_s : u"Süreyi ekle"_s);
    if (!_gecerli || _dakika < 1 || (_mod == Mod::dus && _dusulebilir < 1))
        return {};
    if (_mod == Mod::dus)
        return [this] { dus(); };
    return [this] {
        const qint64 c = _dakika;
        const bool tutarla = _mod == Mod::tutar;
        const std::optional<qint64> tutar = tutarla ? _tutar : std::nullopt;
        DareIslemleri::sureEkle(_d, _station.id, c, tutar);
        kapatVeBildir(_station.name + u": +"_s + _dkYazi(c) + u" eklendi"_s +
                      (tutarla ? u" ("_s + money::formatTl(*tutar) + u")"_s : QString()) + u"."_s);
    };
}

void SureEklePenceresi::dus()
{
    const qint64 c = _dakika;
    const qint64 kes = std::min(_dusulebilir, c);
    QPointer<SureEklePenceresi> gozcu(this);
    const std::optional<QString> ad =
        onay_penceresi::yetkiOnayi(this, _d.ayarlar, _station.name + u" masasından "_s + _dkYazi(c) + u" süre düşmek"_s,
                                   _d, Yetki::urunSilme);
    if (!gozcu || !isVisible() || !ad)
        return;
    const auto red = DareIslemleri::sureAzalt(_d, _station.id, c, onaylayan(*ad));
    kapatVeBildir(red.value_or(_station.name + u": "_s + _dkYazi(kes) + u" süre düşüldü."_s));
}
