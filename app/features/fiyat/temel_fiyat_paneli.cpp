#include "features/fiyat/temel_fiyat_paneli.h"

#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QComboBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

QList<qint64> TemelFiyatPaneli::adimlar(qint64 kayitli)
{
    QList<qint64> a{1, 5, 10, 15, 30};
    if (!a.contains(kayitli))
        a << kayitli;
    return a;
}

QString TemelFiyatPaneli::adimMetni(qint64 dakika)
{
    return dakika == 1 ? u"Ücret her dakika artar"_s : u"Ücret "_s + QString::number(dakika) + u" dakikada bir artar"_s;
}

TemelFiyatPaneli::TemelFiyatPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent)
{
    FiyatScreen* e = &ekran;
    const PricingSettings& a = ekran.ayar();
    // The four side by side, wrapping where the window is narrow.
    auto* ic = new QWidget;
    auto* l = new AkisDuzeni(ic, 16, 12);

    auto* varsayilan = fiyat::liraAlani(
        a.defaultHourlyRate,
        [e](std::optional<qint64> kurus) {
            if (!kurus)
                return;
            PricingSettings y = e->ayar();
            y.defaultHourlyRate = *kurus;
            e->_ayarla(y);
        },
        u"TL"_s, false, 180, u"Varsayılan saatlik"_s);
    varsayilan->setObjectName(u"varsayilan"_s);
    l->addWidget(varsayilan);

    auto* iptal = fiyat::sayiAlani(
        a.ucretsizIptalDakika,
        [e](std::optional<qint64> v) {
            PricingSettings y = e->ayar();
            y.ucretsizIptalDakika = std::clamp<qint64>(v.value_or(0), 0, enCokIptalDakika);
            e->_ayarla(y);
        },
        u"dk"_s, 180, u"Ücretsiz iptal süresi"_s);
    iptal->setObjectName(u"iptal"_s);
    l->addWidget(iptal);

    auto* enAz = fiyat::sayiAlani(
        a.minimumMinutes,
        [e](std::optional<qint64> v) {
            if (!v)
                return;
            PricingSettings y = e->ayar();
            y.minimumMinutes = *v;
            e->_ayarla(y);
        },
        u"dk"_s, 180, u"En az süre"_s);
    enAz->setObjectName(u"enAz"_s);
    l->addWidget(enAz);

    auto* adimKutusu = new QWidget;
    auto* ak = new QVBoxLayout(adimKutusu);
    ak->setContentsMargins(0, 0, 0, 0);
    ak->setSpacing(2);
    ak->addWidget(duzYazi(u"Ücret adımı"_s, 12, 400, renk().yaziSoluk));
    auto* adim = fiyat::secimListesi();
    adim->setObjectName(u"adim"_s);
    for (const qint64 d : adimlar(a.ucretAdimDakika))
        adim->addItem(adimMetni(d), d);
    adim->setCurrentIndex(adim->findData(a.ucretAdimDakika));
    connect(adim, &QComboBox::activated, e, [e, adim](int i) {
        PricingSettings y = e->ayar();
        y.ucretAdimDakika = adim->itemData(i).toLongLong();
        e->_ayarla(y);
    });
    ak->addWidget(adim);
    adimKutusu->setFixedWidth(260);
    l->addWidget(adimKutusu);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(
        u"Temel fiyat ve hesaplama"_s,
        u"Hiçbir fiyat satırı uymazsa varsayılan saatlik ücret kullanılır. Ücretsiz iptal süresi: süre başladıktan "
        u"sonra bu kadar dakika içinde kapatılan hesaptan oyun ücreti alınmaz (ürünler yine ücretli; kayda geçer, "
        u"yöneticiye bildirilir). 0 = kapalı."_s,
        ic));
}
