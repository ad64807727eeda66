#include "features/fiyat/indirim_paneli.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/sayi_kutusu.h"

#include <QLabel>

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

IndirimPaneli::IndirimPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    FiyatScreen* e = &ekran;
    const DareStore& d = ekran.store();
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(16);
    dis->addWidget(fiyat::_hemenNotu());

    // A percentage of the settings held to 0 … its bound; empty stores 0.
    auto yuzdeAlani = [this, e](int AppSettings::*uye, int sinir, const QString& ad, const QString& etiket) {
        auto* alan = fiyat::sayiAlani(
            e->ayarlar().*uye,
            [e, uye, sinir](std::optional<qint64> v) {
                if (!e->_yonetici())
                    return;
                AyarAlanlari::yaz(e->ayarlar(), uye, int(std::clamp<qint64>(v.value_or(0), 0, sinir)));
            },
            u"%"_s, 180, etiket);
        alan->setObjectName(ad);
        _alanlar.append({alan, [e, uye](SayiKutusu* k) { fiyat::alaniTazele(k, e->ayarlar().*uye); }});
        return alan;
    };
    auto satir = [](QList<QWidget*> alanlar) {
        auto* w = new QWidget;
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(16);
        // Top-aligned: a lira field carries its amount in words below and
        // would otherwise push its box below its neighbours'.
        for (QWidget* a : alanlar)
            l->addWidget(a, 0, Qt::AlignTop);
        l->addStretch(1);
        return w;
    };

    if (d.modul(Modul::nakitIndirim))
        dis->addWidget(fiyat::panel(
            u"Nakit ödeme indirimi"_s,
            u"Hesabın tamamı nakit ödenirken bu yüzde kalan tutardan düşer (kuruşlar atılır). 0 yazarsan kapalı olur. "
            u"İndirim hesapta \"Nakit indirimi\" satırı olarak görünür; ödeme geri alınırsa kalkar."_s,
            satir({yuzdeAlani(&AppSettings::nakitIndirimYuzde, enCokNakitIndirim, u"nakitIndirim"_s,
                              u"İndirim yüzdesi"_s)})));
    if (d.modul(Modul::uyeBakiyesi)) {
        auto* alt = fiyat::liraAlani(
            e->ayarlar().bakiyeHediyeAlt,
            [e](std::optional<qint64> kurus) {
                if (!e->_yonetici())
                    return;
                AyarAlanlari::yaz(e->ayarlar(), &AppSettings::bakiyeHediyeAlt, kurus.value_or(0));
            },
            u"TL"_s, false, 180, u"En az yükleme"_s);
        alt->setObjectName(u"hediyeAlt"_s);
        _alanlar.append({alt, [e](SayiKutusu* k) { fiyat::liraAlaniniTazele(k, e->ayarlar().bakiyeHediyeAlt); }});
        dis->addWidget(fiyat::panel(
            u"Üye bakiyesi hediyesi"_s, u"Örn. 500 TL ve üstü yüklemede %10 hediye: 500 yükleyene 550 TL bakiye."_s,
            satir({yuzdeAlani(&AppSettings::bakiyeHediyeYuzde, enCokHediye, u"hediyeYuzde"_s, u"Hediye yüzdesi"_s),
                   alt})));
    }
    if (d.modul(Modul::sadakat))
        dis->addWidget(fiyat::panel(
            u"Sadakat kartı"_s,
            u"Hesaba müşteri bağlanınca ödenen tutarın bu yüzdesi müşteriye puan olarak yazılır (1 puan = 1 TL). "
            u"Müşteri puanını sonraki hesaplarda \"Puan\" düğmesiyle indirim olarak kullanır. Örn. %5: 400 TL hesaba "
            u"20 puan."_s,
            satir({yuzdeAlani(&AppSettings::sadakatYuzde, enCokPuan, u"puanYuzde"_s, u"Puan yüzdesi"_s)})));

    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void IndirimPaneli::tazele()
{
    for (const auto& [alan, tazele] : _alanlar)
        if (alan)
            tazele(alan);
}
