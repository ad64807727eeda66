#pragma once
// A small venue for the stock and notebook screens: six products, four
// users with different rights and PINs, a set clock, and a window that holds
// the screen the way the shell's frame does (dialogs belong to the window).

#include "dialog_bekcisi.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace stok_test {

using namespace Qt::StringLiterals;

inline Product urun(const QString& id, const QString& ad, qint64 stok, qint64 maliyet, qint64 fiyat,
                    const QString& kategori = QStringLiteral("İçecek"), const QString& barkod = QString(),
                    bool takip = true, qint64 kritik = 5, bool aktif = true)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.stok = stok;
    p.maliyet = maliyet;
    p.price = fiyat;
    p.kategori = kategori;
    p.barkod = barkod;
    p.stokTakibi = takip;
    p.kritikStok = kritik;
    p.aktif = aktif;
    return p;
}

inline Kullanici kullanici(const QString& id, const QString& ad, Rol rol, QList<Yetki> yetkiler, const QString& pin)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    k.pinAyarla(pin);
    return k;
}

// Waits for what the screens put on the event loop (dialogs opened a turn
// after the click, redraws).
inline void bekle(int tur = 4)
{
    for (int i = 0; i < tur; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Runs f on the modal dialog of type D once it is on screen, however late
// in the test it comes (the screens open their dialogs a turn after the
// click).
template <typename D>
void dialogda(std::function<void(D*)> f)
{
    dialog_bekcisi::bekle<D>(std::move(f));
}

// Every label text under a widget, for "does the card say …".
inline QStringList yazilar(const QWidget* w)
{
    QStringList l;
    for (const QLabel* e : w->findChildren<QLabel*>())
        if (e->isVisibleTo(const_cast<QWidget*>(w)) || !w->isVisible())
            l << e->text();
    return l;
}

class StokFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(Tarih::yerel(2026, 3, 9, 14, 30));
        d = DareStore::bos();
        d->ayarlar = &a;
        d->urunler = {
            urun(u"kola"_s, u"Kola"_s, 48, 2200, 4500, u"İçecek"_s, u"8690000000017"_s, true, 12),
            urun(u"su"_s, u"Su"_s, 60, 400, 1200, u"İçecek"_s, u"8690000000024,SU-1"_s, true, 12),
            urun(u"cay"_s, u"Çay"_s, 0, 0, 1500, u"Sıcak"_s, QString(), false, 0),
            urun(u"tost"_s, u"Kaşarlı tost"_s, 5, 4000, 9500, u"Yiyecek"_s, QString(), true, 5),
            urun(u"cips"_s, u"Cips"_s, -2, 1800, 4000, u"Atıştırmalık"_s, u"8690000000031"_s, true, 8),
            urun(u"eski"_s, u"Eski gazoz"_s, 7, 1000, 3000, u"İçecek"_s, u"8690000000099"_s, true, 2, false),
        };
        a.kullanicilar = {
            kullanici(u"u1"_s, u"Deniz"_s, Rol::yonetici, {}, u"1234"_s),
            kullanici(u"u2"_s, u"Kerem"_s, Rol::kasiyer, {Yetki::stokGirisi}, u"2468"_s),
            kullanici(u"u3"_s, u"Selim"_s, Rol::kasiyer, {}, QString()),
            kullanici(u"u4"_s, u"Mert"_s, Rol::mudur, {Yetki::stokGirisi, Yetki::fiyatDegistirme}, QString()),
        };
        girisYap(u"Deniz"_s);
        pencere = std::make_unique<QWidget>();
        pencere->resize(1280, 800);
        new QVBoxLayout(pencere.get());
        pencere->layout()->setContentsMargins(0, 0, 0, 0);
    }
    void TearDown() override
    {
        // Notices that a test left behind go with the window.
        pencere.reset();
        bekle();
        d->ayarlar = nullptr;
        saat::serbest();
    }

    void girisYap(const QString& ad)
    {
        for (const Kullanici& k : a.kullanicilar)
            if (k.ad == ad)
                a.secili = k;
        a.kilitli = false;
        a.bildir();
    }

    // Puts the screen into the window and shows it.
    template <typename S>
    S* goster(S* ekran)
    {
        pencere->layout()->addWidget(ekran);
        pencere->show();
        bekle();
        return ekran;
    }

    const Product* p(const QString& id) const { return DareIslemleri::urun(*d, id); }

    // The notice on screen and those waiting, in order.
    QStringList bildirimler() const
    {
        BildirimKutusu* k = BildirimKutusu::pencereninki(pencere.get());
        QStringList l;
        if (!k->gorunen().isEmpty())
            l << k->gorunen();
        return l + k->bekleyenler();
    }

    qsizetype bildirimSayisi(const QString& tur) const
    {
        qsizetype n = 0;
        for (const json::Object& o : d->bildirimler)
            if (json::jStr(json::Okuyucu(o)["tur"]) == tur)
                ++n;
        return n;
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<QWidget> pencere;
};

} // namespace stok_test
