#pragma once
// The small venue the staff screens' tests share: a manager, two cashiers
// (one without a PIN) and a former cashier, a set clock on a Wednesday
// afternoon, and helpers that answer the PIN dialogs as a person would.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vardiya_test {

using namespace Qt::StringLiterals;

inline Kullanici kisi(const QString& id, const QString& ad, Rol rol, const QString& pin, bool aktif = true)
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.aktif = aktif;
    k.pinAyarla(pin);
    return k;
}

// Wednesday 4 March 2026, 14:00.
inline Tarih ogle()
{
    return Tarih::yerel(2026, 3, 4, 14, 0);
}

// Runs `f` on the next modal dialog once it is open.
inline void sonrakiPencere(std::function<void(QWidget*)> f)
{
    QTimer::singleShot(0, [f = std::move(f)] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr) << "no dialog open";
        f(w);
    });
}

// Types the PIN into the next PIN dialog and confirms it; `sonra` answers
// a dialog that follows.
inline void pinGir(const QString& pin, std::function<void()> sonra = {})
{
    sonrakiPencere([pin, sonra](QWidget* w) {
        auto* p = qobject_cast<PersonelPinPenceresi*>(w);
        ASSERT_NE(p, nullptr);
        if (sonra)
            sonra();
        p->pinAlani()->setText(pin);
        p->onayDugmesi()->click();
    });
}

inline void pinVazgec()
{
    sonrakiPencere([](QWidget* w) {
        auto* p = qobject_cast<PersonelPinPenceresi*>(w);
        ASSERT_NE(p, nullptr);
        p->vazgecDugmesi()->click();
    });
}

// The notice on screen and those waiting, in order.
inline QStringList bildirimler(QWidget* w)
{
    BildirimKutusu* k = BildirimKutusu::pencereninki(w);
    QStringList l;
    if (!k)
        return l;
    if (!k->gorunen().isEmpty())
        l << k->gorunen();
    l << k->bekleyenler();
    return l;
}

class Ortam : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        saat::sabitle(ogle());
        d = DareStore::bos();
        d->ayarlar = &a;
        a.kullanicilar = {
            kisi(u"u1"_s, u"Deniz"_s, Rol::yonetici, u"1234"_s),
            kisi(u"u2"_s, u"Kerem"_s, Rol::kasiyer, u"2468"_s),
            kisi(u"u3"_s, u"Selim"_s, Rol::kasiyer, QString()),
            kisi(u"u4"_s, u"Ece"_s, Rol::kasiyer, u"5555"_s, false),
        };
        a.secili = a.kullanicilar[0];
        a.kilitli = false;
    }
    void TearDown() override
    {
        saat::serbest();
        Tema::sifirla();
    }
    const Kullanici& deniz() const { return a.kullanicilar[0]; }
    const Kullanici& kerem() const { return a.kullanicilar[1]; }
    const Kullanici& selim() const { return a.kullanicilar[2]; }
    const Kullanici& ece() const { return a.kullanicilar[3]; }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace vardiya_test
