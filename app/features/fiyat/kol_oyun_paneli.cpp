#include "features/fiyat/kol_oyun_paneli.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString kolNotu(qint64 varsayilan)
{
    return u"Örnek sütunu varsayılan saatlik ücrete ("_s + money::formatTl(varsayilan)
           + u") göre hesaplanır. Standart: 1 kol %50, 2 kol %100, 3 kol %150, 4 kol %200. Farklı fiyat istersen "
             u"yüzdeyi değiştir ya da fark gir."_s;
}

} // namespace

qint64 KolPaneli::ornek(qint64 varsayilan, qint64 yuzde, qint64 fark)
{
    return (varsayilan * yuzde + 50) / 100 + fark;
}

KolPaneli::KolPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    FiyatScreen* e = &ekran;
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<int> agirlik{2, 3, 3, 3};
    l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"KOL"_s), TabloSatiri::hucre(u"YÜZDE"_s),
                                  TabloSatiri::hucre(u"SAATLİK FARK"_s),
                                  TabloSatiri::hucre(u"ÖRNEK"_s, Qt::AlignRight | Qt::AlignVCenter)},
                                 agirlik, true));
    const PricingSettings& a = ekran.ayar();
    for (qint64 n = 1; n <= 4; ++n) {
        auto* kol = fiyat::alanHizali(QString::number(n) + u" kol"_s, true);
        auto* yuzde = fiyat::sayiAlani(
            a.kolYuzdesi(n),
            [e, n](std::optional<qint64> v) {
                if (!v)
                    return;
                PricingSettings y = e->ayar();
                y.kolYuzdeleri.insert(n, *v);
                e->_ayarla(y);
            },
            u"%"_s);
        yuzde->setObjectName(u"yuzde:"_s + QString::number(n));
        auto* fark = fiyat::liraAlani(
            a.kolFarklari.value(n, 0),
            [e, n](std::optional<qint64> kurus) {
                PricingSettings y = e->ayar();
                y.kolFarklari.insert(n, kurus.value_or(0));
                e->_ayarla(y);
            },
            u"TL"_s, true);
        fark->setObjectName(u"fark:"_s + QString::number(n));
        auto* ornekEtiketi = fiyat::alanHizali(QString(), false, Qt::AlignRight);
        ornekEtiketi->setObjectName(u"ornek:"_s + QString::number(n));
        _yuzdeler << yuzde;
        _ornekler << ornekEtiketi;
        auto* satir = new TabloSatiri({kol, yuzde, fark, ornekEtiketi}, agirlik);
        // Level with the lira field beside it, which has its amount line below.
        satir->layout()->setAlignment(yuzde, Qt::AlignTop);
        l->addWidget(satir);
    }
    l->addSpacing(10);
    _not = fiyat::aciklama(QString());
    _not->setObjectName(u"kolNotu"_s);
    l->addWidget(_not);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(u"Kol sayısına göre"_s,
                                u"Masa fiyatı 2 kolluk saatlik ücrettir; her kol bunun yarısıdır. Saatlik ücret = "
                                u"masa fiyatı × yüzde + fark. Fiyat satırı kol sayısını kendisi belirtiyorsa "
                                u"uygulanmaz."_s,
                                ic));
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void KolPaneli::tazele()
{
    const PricingSettings& a = _ekran.ayar();
    for (qsizetype i = 0; i < _ornekler.size(); ++i) {
        const qint64 n = i + 1;
        // A count without its own entry shows the one it inherits.
        if (!a.kolYuzdeleri.contains(n))
            fiyat::alaniTazele(_yuzdeler[i], a.kolYuzdesi(n));
        if (_ornekler[i])
            _ornekler[i]->setText(
                money::formatTl(ornek(a.defaultHourlyRate, a.kolYuzdesi(n), a.kolFarklari.value(n, 0))));
    }
    if (_not)
        _not->setText(kolNotu(a.defaultHourlyRate));
}

// --- games -----------------------------------------------------------------------

OyunPaneli::OyunPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    FiyatScreen* e = &ekran;
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<int> agirlik{3, 2};
    for (const Game& g : ekran.store().oyunlar) {
        const QString id = g.id;
        auto* alan = fiyat::liraAlani(
            ekran.ayar().oyunFarklari.value(id, 0),
            [e, id](std::optional<qint64> kurus) {
                PricingSettings y = e->ayar();
                y.oyunFarklari.insert(id, kurus.value_or(0));
                e->_ayarla(y);
            },
            u"TL/sa"_s, true);
        alan->setObjectName(u"oyun:"_s + id);
        l->addWidget(new TabloSatiri({fiyat::alanHizali(g.name), alan}, agirlik));
    }
    if (ekran.store().oyunlar.isEmpty())
        l->addWidget(new BosDurum(u"Oyun yok."_s));
    l->addSpacing(12);
    l->addWidget(duzYazi(u"Oyun farkı nasıl eklensin?"_s, 13, 700, renk().yazi));
    l->addSpacing(8);
    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 8, 8);
    _sonra = new Secim(u"Kol hesabından sonra (300 × %150 + 50 = 500)"_s, !ekran.ayar().oyunFarkiOnce, [e] {
        PricingSettings y = e->ayar();
        y.oyunFarkiOnce = false;
        e->_ayarla(y);
    });
    _sonra->setObjectName(u"oyunFarkiSonra"_s);
    _once = new Secim(u"Masa fiyatına, sonra kol oranı ((300 + 50) × %150 = 525)"_s, ekran.ayar().oyunFarkiOnce,
                      [e] {
                          PricingSettings y = e->ayar();
                          y.oyunFarkiOnce = true;
                          e->_ayarla(y);
                      });
    _once->setObjectName(u"oyunFarkiOnce"_s);
    akis->addWidget(_sonra);
    akis->addWidget(_once);
    l->addWidget(cipler);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(
        u"Oyuna göre"_s,
        u"Oyunun saatlik farkı (eksi de olabilir). Fiyat satırı oyunu kendisi belirtiyorsa uygulanmaz."_s, ic));
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void OyunPaneli::tazele()
{
    if (_sonra)
        _sonra->seciliAyarla(!_ekran.ayar().oyunFarkiOnce);
    if (_once)
        _once->seciliAyarla(_ekran.ayar().oyunFarkiOnce);
}
