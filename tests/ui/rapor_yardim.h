#pragma once
// The ledger and statistics tests: the sample business day of the report
// tests (8 March 2025 06:00 to 9 March 06:00, the clock at 9 March 02:00)
// with stock movements, events and day closes added, a manager and a
// cashier, and helpers that open a screen and answer its dialogs.

#include "core/rapor_test_yardim.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/donem.h"
#include "ui/shell_yardimci.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace rapor_ekran_test {

using namespace Qt::StringLiterals;

inline Tarih an(int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); }

inline Kullanici kullanici(const QString& ad, Rol rol, QList<Yetki> yetkiler = {})
{
    Kullanici k;
    k.id = u"u-"_s + ad;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    return k;
}

inline StokHareket stok(const QString& id, StokTuru tur, qint64 adet, qint64 maliyet, const Tarih& t,
                        const QString& aciklama = QString())
{
    StokHareket h;
    h.id = id;
    h.urunId = u"p1"_s;
    h.tarih = t;
    h.tur = tur;
    h.adet = adet;
    h.birimMaliyet = maliyet;
    h.kasiyer = u"Ayşe"_s;
    h.aciklama = aciklama;
    return h;
}

inline json::Object olay(const QString& id, const QString& tur, const Tarih& t, std::optional<QString> masaId = {})
{
    json::Object o{{"id", json::str(id)}, {"tarih", json::tarihYaz(t)}, {"tur", json::str(tur)},
                   {"aciklama", json::str(u"açıklama "_s + id)}, {"kasiyer", "Ayşe"}};
    if (masaId)
        o["masaId"] = json::str(*masaId);
    return o;
}

// The report tests' day, plus: bills closed exactly at the period's start
// and end and one with an unreadable closing time, a stock-in, a sale and a
// waste, two events (one of a kind without a label), and a second day close
// 10 TL short inside the period.
inline std::unique_ptr<DareStore> ornekDokum()
{
    using namespace rapor_test;
    auto d = ornekGun();
    Product kola;
    kola.id = u"p1"_s;
    kola.name = u"Kola"_s;
    kola.price = 2500;
    d->urunler = {kola};
    d->hesaplar.ekle(tekOdemeli(u"ps5"_s, 5000, PayMethod::kart, an(8, 6)));
    d->hesaplar.ekle(tekOdemeli(u"ps6"_s, 7000, PayMethod::nakit, an(9, 6)));
    json::Object bozuk = tekOdemeli(u"ps7"_s, 9000, PayMethod::nakit, an(8, 12));
    bozuk["closedAt"] = "dün akşam";
    d->hesaplar.ekle(std::move(bozuk));
    d->stokHareketleri.ekle(stok(u"s1"_s, StokTuru::giris, 3, 250, an(8, 8), u"Tedarikçi"_s));
    d->stokHareketleri.ekle(stok(u"s2"_s, StokTuru::satis, -1, 250, an(8, 11, 30)));
    d->stokHareketleri.ekle(stok(u"s3"_s, StokTuru::fire, -2, 0, an(8, 21)));
    d->olaylar.ekle(olay(u"o1"_s, u"aktarma"_s, an(8, 14, 30), u"ps1"_s));
    d->olaylar.ekle(olay(u"o2"_s, u"kayit"_s, an(8, 7)));
    GunSonu g;
    g.id = u"z2"_s;
    g.baslangic = an(8, 6);
    g.bitis = an(8, 12, 30);
    g.kasiyer = u"Mehmet"_s;
    g.ozet = json::Object{{"ciro", 150000}, {"hesapSayisi", 2}, {"devir", 30000}, {"acilis", 50000}};
    g.beklenenNakit = 90000;
    g.sayilanNakit = 89000;
    g.beklenenKart = 20000;
    g.sayilanKart = 20000;
    g.not_ = u"  Bozuk para eksik  "_s;
    d->gunSonlari.ekle(g);
    return d;
}

class RaporOrtami : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(an(9, 2));
        a.kullanicilar = {yonetici, kasiyer};
        a.secili = yonetici;
        a.kilitli = false;
        a.gunSonuSaatiAyarla(6 * 60);
        ortak::sonRaporAraligi = HazirAralik::bugun;
        d = ornekDokum();
        d->ayarlar = &a;
    }
    void TearDown() override
    {
        ekran.reset();
        a.gunSonuSaatiAyarla(0);
        ortak::sonRaporAraligi = HazirAralik::bugun;
        saat::serbest();
    }

    template <typename E>
    E* ac(QSize boyut = QSize(1400, 900))
    {
        auto* e = new E(*d, a);
        ekran.reset(e);
        e->resize(boyut);
        e->show();
        QApplication::setActiveWindow(e);
        bekle();
        return e;
    }

    static void bekle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    QStringList bildirimler() const
    {
        auto* k = BildirimKutusu::pencereninki(ekran.get());
        QStringList l;
        if (!k->gorunen().isEmpty())
            l << k->gorunen();
        l << k->bekleyenler();
        return l;
    }

    const Kullanici yonetici = kullanici(u"Kerem"_s, Rol::yonetici);
    const Kullanici kasiyer = kullanici(u"Ayşe"_s, Rol::kasiyer);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QWidget> ekran;
};

// Answers the next modal dialog of type D once it is up.
template <typename D>
void cevapla(std::function<void(D*)> cevap)
{
    auto* t = new QTimer;
    auto kalan = std::make_shared<int>(500);
    QObject::connect(t, &QTimer::timeout, t, [t, cevap, kalan] {
        auto* p = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!p && --*kalan > 0)
            return;
        t->stop();
        t->deleteLater();
        if (p)
            cevap(p);
    });
    t->start(0);
}

} // namespace rapor_ekran_test
