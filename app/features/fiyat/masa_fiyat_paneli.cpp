#include "features/fiyat/masa_fiyat_paneli.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString simulatorTuruFiyat = u"Simülatör"_s;

bool konsolluBaslik(Paket p)
{
    return p == Paket::ps || p == Paket::poolPs || p == Paket::psNet || p == Paket::multi;
}

bool bilardolu(Paket p)
{
    return p == Paket::pool || p == Paket::poolPs || p == Paket::poolNet || p == Paket::multi;
}

QString varsayilanMetni(qint64 kurus)
{
    return u"Boş bırakılan tür varsayılan ücreti ("_s + money::formatTl(kurus)
           + u") kullanır. Hafta sonu, akşam gibi saate göre fiyatlar \"Gün ve saat\" sekmesinden eklenir."_s;
}

} // namespace

QStringList MasaFiyatPaneli::turler(const FiyatScreen& ekran)
{
    const DareStore& d = ekran.store();
    QStringList t;
    for (const Station& s : d.gorunenMasalar())
        if (!t.contains(s.psType))
            t << s.psType;
    for (const QString& c : d.cihazlar())
        if (!t.contains(c))
            t << c;
    if (!d.modul(Modul::simulator))
        t.removeAll(simulatorTuruFiyat);
    return t;
}

QWidget* MasaFiyatPaneli::girdi(const QString& ad, QWidget* alan)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    auto* etiket = duzYazi(ad, 13, 700, renk().yazi);
    l->addWidget(etiket);
    l->addWidget(alan);
    w->setFixedWidth(180);
    return w;
}

MasaFiyatPaneli::MasaFiyatPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    DareStore& d = ekran.store();
    const Paket paket = d.paket();
    const bool pc = paket == Paket::net;
    FiyatScreen* e = &ekran;

    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    // 1 · kinds
    const QStringList turListesi = turler(ekran);
    l->addWidget(fiyat::bolumBasligi(pc                     ? u"1 · Cihaza göre saatlik ücret"_s
                                     : konsolluBaslik(paket) ? u"1 · PS türüne göre saatlik ücret"_s
                                                             : u"1 · Masa türüne göre saatlik ücret"_s,
                                     QString()));
    auto* turKutusu = new QWidget;
    auto* turAkis = new AkisDuzeni(turKutusu, 16, 12);
    for (const QString& tur : turListesi) {
        const PriceRule* kural = ekran._turKurali(tur);
        auto* alan = fiyat::liraAlani(
            kural ? std::optional<qint64>(kural->hourlyRate) : std::nullopt,
            [e, tur](std::optional<qint64> kurus) {
                e->_temelAyarla(e->_turKurali(tur), kurus, [tur](qint64 f) {
                    PriceRule r;
                    r.id = u"tur:"_s + tur;
                    r.name = tur;
                    r.hourlyRate = f;
                    r.psType = tur;
                    return r;
                });
            },
            u"TL/sa"_s);
        alan->setObjectName(u"tur:"_s + tur);
        turAkis->addWidget(girdi(tur, alan));
    }
    l->addWidget(turKutusu);
    _varsayilanNotu = fiyat::aciklama(varsayilanMetni(ekran.ayar().defaultHourlyRate));
    _varsayilanNotu->setObjectName(u"varsayilanNotu"_s);
    l->addWidget(_varsayilanNotu);

    // Billiard prices per player
    QStringList bilardolar;
    for (const QString& tur : turListesi)
        if (bilardoTuru(tur))
            bilardolar << tur;
    if (bilardolu(paket) && !bilardolar.isEmpty()) {
        l->addWidget(fiyat::bolumBasligi(
            u"Bilardo · kişi başı saatlik ücret"_s,
            u"Masa \"kişi başı\" açılınca saat ücreti = bu ücret × oyuncu sayısı. Örn. kişi başı 80 TL, 3 oyuncu → "
            u"saati 240 TL. Boş bırakılırsa masa fiyatı oyuncu sayısıyla çarpılır."_s));
        auto* kutu = new QWidget;
        auto* akis = new AkisDuzeni(kutu, 16, 12);
        for (const QString& tur : bilardolar) {
            auto* alan = fiyat::liraAlani(
                ekran.ayar().kisiBasiUcretleri.contains(tur)
                    ? std::optional<qint64>(ekran.ayar().kisiBasiUcretleri.value(tur))
                    : std::nullopt,
                [e, tur](std::optional<qint64> kurus) {
                    PricingSettings a = e->ayar();
                    if (kurus && *kurus > 0)
                        a.kisiBasiUcretleri.insert(tur, *kurus);
                    else
                        a.kisiBasiUcretleri.remove(tur);
                    e->_ayarla(a);
                },
                u"TL/kişi"_s);
            alan->setObjectName(u"kisi:"_s + tur);
            akis->addWidget(girdi(tur, alan));
        }
        l->addWidget(kutu);
    }

    // 2 · rooms
    l->addWidget(fiyat::bolumBasligi(
        pc ? u"2 · Grup farkı (saatlik)"_s : u"2 · Oda taban ücreti (saatlik)"_s,
        pc ? u"Gruptaki her PC'nin saatlik fiyatına eklenir. Örn. PC 40 TL, VIP +20 → VIP'te 60 TL. Normal grup "
             u"için boş bırak."_s
           : u"Odaya hangi PS kurulursa kurulsun, PS fiyatının üstüne eklenir; kol sayısıyla çarpılmaz. Örn. PS5 "
             u"400, PS4 300, VIP oda +200 → VIP'te PS5 600, PS4 500 TL. Ortak salon için boş bırak."_s));
    auto* odaKutusu = new QWidget;
    auto* odaAkis = new AkisDuzeni(odaKutusu, 16, 12);
    for (const QString& oda : d.alanlar()) {
        auto* alan = fiyat::liraAlani(
            ekran.ayar().alanFarklari.value(oda),
            [e, oda](std::optional<qint64> kurus) {
                PricingSettings a = e->ayar();
                if (kurus && *kurus > 0)
                    a.alanFarklari.insert(oda, *kurus);
                else
                    a.alanFarklari.remove(oda);
                e->_ayarla(a);
            },
            u"TL/sa"_s);
        alan->setObjectName(u"alan:"_s + oda);
        odaAkis->addWidget(girdi(oda, alan));
    }
    l->addWidget(odaKutusu);

    // 3 · single stations
    l->addWidget(fiyat::bolumBasligi(
        pc ? u"3 · PC'ye özel fiyat (isteğe bağlı)"_s : u"3 · Masaya özel fiyat (isteğe bağlı)"_s,
        pc ? u"Sadece farklı fiyatlı PC'ler için doldur (örn. güçlü ekran kartlı PC). Boş PC cihaz fiyatını "
             u"kullanır."_s
           : u"Sadece farklı fiyatlı masalar için doldur (örn. büyük ekranlı masa). Boş masa PS türü fiyatını "
             u"kullanır. Masaya özel fiyat gün/saat satırlarından da önce gelir. Özel odadaki masada girilen tutar o "
             u"masanın saatlik taban ücretidir: PS fiyatının üstüne eklenir (oda tabanının yerine)."_s));
    const QList<int> agirlik{2, 2, 3, 3, 3};
    auto* tablo = new QWidget;
    auto* t = new QVBoxLayout(tablo);
    t->setContentsMargins(0, 0, 0, 0);
    t->setSpacing(0);
    const QStringList baslik = pc ? QStringList{u"PC"_s, u"CİHAZ"_s, u"GRUP"_s, u"PC'YE ÖZEL"_s, u"ŞU AN SAATLİK"_s}
                                  : QStringList{u"MASA"_s, u"PS TÜRÜ"_s, u"ODA"_s, u"MASAYA ÖZEL"_s,
                                                u"ŞU AN SAATLİK (2 KOL)"_s};
    QList<QWidget*> bas;
    for (int i = 0; i < baslik.size(); ++i)
        bas << TabloSatiri::hucre(baslik[i], i == 4 ? Qt::AlignRight | Qt::AlignVCenter
                                                     : Qt::AlignLeft | Qt::AlignVCenter);
    t->addWidget(new TabloSatiri(bas, agirlik, true));
    for (const Station& s : d.gorunenMasalar()) {
        QWidget* fiyatHucresi = nullptr;
        if (JovaKiraIslemleri::jovaKiralik(d, s.id)) {
            auto* firma = fiyat::alanHizali(u"Firma belirler"_s, true);
            firma->setObjectName(u"firma:"_s + s.id);
            fiyatHucresi = firma;
        } else {
            const PriceRule* kural = ekran._masaKurali(s.id);
            const QString id = s.id;
            const QString ad = s.name;
            auto* alan = fiyat::liraAlani(
                kural ? std::optional<qint64>(kural->hourlyRate) : std::nullopt,
                [e, id, ad](std::optional<qint64> kurus) {
                    e->_temelAyarla(e->_masaKurali(id), kurus, [id, ad](qint64 f) {
                        PriceRule r;
                        r.id = u"masa:"_s + id;
                        r.name = ad;
                        r.hourlyRate = f;
                        r.stationIds = {id};
                        return r;
                    });
                },
                d.odaliMasa(s) ? u"TL/sa taban"_s : u"TL/sa"_s);
            alan->setObjectName(u"masa:"_s + s.id);
            fiyatHucresi = alan;
        }
        auto* simdi = fiyat::alanHizali(QString(), false, Qt::AlignRight);
        simdi->setObjectName(u"simdi:"_s + s.id);
        _simdi.insert(s.id, simdi);
        t->addWidget(new TabloSatiri(
            {fiyat::alanHizali(s.name, true), fiyat::alanHizali(s.psType), fiyat::alanHizali(s.alan), fiyatHucresi,
             simdi},
            agirlik));
    }
    if (d.gorunenMasalar().isEmpty())
        t->addWidget(new BosDurum(pc ? u"PC yok."_s : u"Masa yok."_s));
    l->addWidget(tablo);
    l->addWidget(fiyat::aciklama(u"\"Şu an saatlik\" oda ücreti dahil, bugünün ve şu anki saatin fiyatıdır; "
                                 u"kaydedilmemiş değişiklikleri de gösterir. Masa eklemek, silmek, odasını "
                                 u"değiştirmek için: Masalar ve odalar ekranı."_s));

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(
        pc ? u"PC fiyatları"_s : u"Masa fiyatları"_s,
        pc ? u"Saatlik ücret kişi sayısına göre değişmez. Sırayla bakılır: PC'ye özel fiyat → cihaz fiyatı → "
             u"varsayılan ücret. Gruba (ör. VIP) girilen saatlik fark cihaz fiyatının üstüne eklenir. Değişiklikler "
             u"\"Kaydet\" ile kaydedilir."_s
           : u"Fiyatlar 2 kolluk saatlik ücrettir (1 kol yarısı, 3 kol 1,5 katı…). Sırayla bakılır: masaya özel "
             u"fiyat → PS türü fiyatı → varsayılan ücret. Özel odada saatlik oda taban ücreti PS fiyatının üstüne "
             u"eklenir; özel odadaki masaya girilen fiyat o masanın saatlik taban ücretidir (odanınkinin yerine "
             u"geçer). Değişiklikler \"Kaydet\" ile kaydedilir."_s,
        ic));

    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void MasaFiyatPaneli::tazele()
{
    const DareStore& d = _ekran.store();
    if (_varsayilanNotu)
        _varsayilanNotu->setText(varsayilanMetni(_ekran.ayar().defaultHourlyRate));
    // One engine of the working copy per redraw, asked once per station.
    const PricingEngine motor(_ekran.satirlar(), _ekran.ayar(), _ekran.ozelGunler());
    const Tarih simdi = saat::simdi();
    for (const Station& s : d.gorunenMasalar()) {
        const QPointer<QLabel> l = _simdi.value(s.id);
        if (l)
            l->setText(money::formatTl(motor.rateAt(simdi, d.configFor(s))) + u"/sa"_s);
    }
}
