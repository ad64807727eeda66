#include "features/fiyat/kiralama_paneli.h"

#include "data/app_settings.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The four prices of a model by column.
qint64& fiyatOf(KiralamaFiyati& f, int sutun)
{
    switch (sutun) {
    case 0: return f.gunluk;
    case 1: return f.haftalik;
    case 2: return f.aylik;
    default: return f.depozito;
    }
}

std::optional<qint64> bosIseYok(qint64 kurus)
{
    return kurus ? std::optional<qint64>(kurus) : std::nullopt;
}

} // namespace

KiralamaPaneli::KiralamaPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    FiyatScreen* e = &ekran;
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(16);
    dis->addWidget(fiyat::_hemenNotu());

    // Console rental
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<int> agirlik{2, 3, 3, 3, 3};
    l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"CİHAZ"_s), TabloSatiri::hucre(u"GÜNLÜK"_s),
                                  TabloSatiri::hucre(u"HAFTALIK"_s), TabloSatiri::hucre(u"AYLIK"_s),
                                  TabloSatiri::hucre(u"DEPOZİTO"_s)},
                                 agirlik, true));
    static const char* const sutunAdlari[] = {"gunluk", "haftalik", "aylik", "depozito"};
    for (const QString& model : modeller) {
        auto* ad = fiyat::alanHizali(model, true);
        QList<QWidget*> hucreler{ad};
        for (int sutun = 0; sutun < 4; ++sutun) {
            auto goster = [e, model, sutun] {
                KiralamaFiyati f = e->ayarlar().kiralamaFiyati(model);
                return bosIseYok(fiyatOf(f, sutun));
            };
            auto* alan = fiyat::liraAlani(
                goster(),
                [e, model, sutun](std::optional<qint64> kurus) {
                    if (!e->_yonetici())
                        return;
                    AppSettings& ay = e->ayarlar();
                    KiralamaFiyati f = ay.kiralamaFiyati(model);
                    fiyatOf(f, sutun) = kurus.value_or(0);
                    AyarAlanlari::kiralamaFiyatiYaz(ay, model, f);
                },
                u"TL"_s);
            alan->setObjectName(u"kira:"_s + model + u":"_s + QString::fromLatin1(sutunAdlari[sutun]));
            _alanlar.append({alan, goster});
            hucreler << alan;
        }
        l->addWidget(new TabloSatiri(hucreler, agirlik));
    }

    // One money field of the settings, shown with 0 included.
    auto ayarAlani = [this, e](qint64 AppSettings::*uye, const QString& ad, const QString& etiket) {
        auto goster = [e, uye] { return std::optional<qint64>(e->ayarlar().*uye); };
        auto* alan = fiyat::liraAlani(
            goster(),
            [e, uye](std::optional<qint64> kurus) {
                if (!e->_yonetici())
                    return;
                AyarAlanlari::yaz(e->ayarlar(), uye, kurus.value_or(0));
            },
            u"TL"_s, false, 180, etiket);
        alan->setObjectName(ad);
        _alanlar.append({alan, goster});
        return alan;
    };

    l->addSpacing(12);
    auto* ekSatiri = new QHBoxLayout;
    ekSatiri->setSpacing(12);
    auto* ekYazi = duzYazi(u"PS ile birlikte 2'den fazla verilen her kol için günlük ek"_s, 13, 500, renk().yazi);
    ekYazi->setWordWrap(true);
    ekSatiri->addWidget(ekYazi, 1);
    ekSatiri->addWidget(ayarAlani(&AppSettings::kiralamaKolEk, u"kolEk"_s, QString()));
    l->addLayout(ekSatiri);
    dis->addWidget(fiyat::panel(
        u"PS kiralama"_s,
        u"Kiralama başlatırken cihaza ve gün sayısına göre fiyat kendiliğinden gelir. 7 gün ve üstünde haftalık, 30 "
        u"gün ve üstünde aylık fiyat günlüğe bölünür (boş bırakılırsa günlük kullanılır). Kasiyer istersen "
        u"değiştirebilir."_s,
        ic));

    // Controllers alone
    auto* kol = new QWidget;
    auto* k = new QHBoxLayout(kol);
    k->setContentsMargins(0, 0, 0, 0);
    k->setSpacing(16);
    k->addWidget(ayarAlani(&AppSettings::kiralamaKolGunluk, u"kolGunluk"_s, u"Kol başına günlük"_s));
    k->addWidget(ayarAlani(&AppSettings::kiralamaKolDepozito, u"kolDepozito"_s, u"Kol başına depozito"_s));
    k->addStretch(1);
    dis->addWidget(fiyat::panel(u"Sadece kol kiralama"_s,
                                u"Müşteri sadece kol kiralarsa: kol başına günlük ücret ve depozito."_s, kol));

    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void KiralamaPaneli::tazele()
{
    for (const auto& [alan, goster] : _alanlar)
        fiyat::liraAlaniniTazele(alan, goster());
}
