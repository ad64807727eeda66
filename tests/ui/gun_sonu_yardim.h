#pragma once
// The end-of-day screen's tests: a small venue day on a set clock, a
// manager and a cashier, and helpers that read what the screen says and
// answer the dialogs it opens.

#include "core/rapor_test_yardim.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/gun_sonu/gun_sonu_screen.h"
#include "features/gun_sonu/sayim_paneli.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/donem.h"
#include "features/shell/ortak_dialoglar.h"
#include "ui/shell_yardimci.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Failures print texts as texts.
[[maybe_unused]] static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace gun_sonu_test {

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

// The sample day of the report tests (8 March 06:00 onwards, 500 TL left in
// the drawer the day before), with a bill paid from a member balance, a
// balance load, a deposit taken at the second register and partly
// returned, and cash put in by hand. The clock stands at 9 March 02:00.
inline std::unique_ptr<DareStore> tamGun()
{
    using namespace rapor_test;
    auto d = ornekGun();
    {
        Bill b(QStringLiteral("A-7"), QStringLiteral("PS 5"));
        b.addLine(oyun(8000));
        b.payAll(PayMethod::bakiye, {.at = an(8, 16, 30), .musteriId = QStringLiteral("m2")});
        d->hesaplar.ekle(kapat(b, {.masaId = QStringLiteral("ps5"), .masa = QStringLiteral("PS 5"),
                                   .bas = an(8, 15, 30), .kapanis = an(8, 16, 30)}));
    }
    using T = DareHareketTuru;
    d->dareHareketleri.ekle(hareket(T::nakitGiris, 10000, PayMethod::nakit, an(8, 10)));
    d->dareHareketleri.ekle(hareket(T::depozito, 8000, PayMethod::nakit, an(8, 17, 30), QStringLiteral("Ek kasa 1")));
    d->dareHareketleri.ekle(hareket(T::depozitoIade, -2000, PayMethod::nakit, an(8, 18, 30)));
    d->dareHareketleri.ekle(hareket(T::bakiyeYukleme, 15000, PayMethod::nakit, an(8, 19, 30)));
    return d;
}

class GunSonuOrtami : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(an(9, 2));
        a.kullanicilar = {yonetici, kasiyer};
        a.secili = yonetici;
        a.kilitli = false;
        // The business day turns at 06:00 unless a test says otherwise.
        a.gunSonuSaatiAyarla(6 * 60);
        d = tamGun();
        d->ayarlar = &a;
    }
    void TearDown() override
    {
        ekran.reset();
        a.gunSonuSaatiAyarla(0);
        saat::serbest();
    }

    GunSonuScreen* ac(QSize boyut = QSize(1500, 900))
    {
        ekran = std::make_unique<GunSonuScreen>(*d, a);
        ekran->resize(boyut);
        ekran->show();
        QApplication::setActiveWindow(ekran.get());
        bekle();
        return ekran.get();
    }

    static void bekle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The notice on the screen's window, if any.
    QString bildirim() const
    {
        return BildirimKutusu::pencereninki(ekran.get())->gorunen();
    }
    void bildirimleriTemizle()
    {
        auto* k = BildirimKutusu::pencereninki(ekran.get());
        for (int i = 0; i < 5 && !k->gorunen().isEmpty(); ++i) {
            saat::ilerletSn(10);
            k->sureyiDenetle();
            saat::ilerletSn(-10);
        }
    }

    const Kullanici yonetici = kullanici(u"Kerem"_s, Rol::yonetici);
    const Kullanici kasiyer = kullanici(u"Ayşe"_s, Rol::kasiyer);
    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<GunSonuScreen> ekran;
};

// What the label-and-amount rows under a widget say, in order.
inline QList<std::pair<QString, QString>> satirlar(const QWidget* kok)
{
    QList<std::pair<QString, QString>> l;
    if (!kok)
        return l;
    for (const QWidget* w : kok->findChildren<QWidget*>(u"tutarSatiri"_s))
        if (!w->isHidden())
            l.append({w->property("etiket").toString(), w->property("tutar").toString()});
    return l;
}

inline QString tutarOf(const QWidget* kok, const QString& etiket)
{
    for (const auto& [e, t] : satirlar(kok))
        if (e == etiket)
            return t;
    return u"(yok)"_s;
}

// Every text of the labels under a widget, joined by newlines.
inline QString yazilar(const QWidget* kok)
{
    QStringList l;
    if (auto* kendi = qobject_cast<const QLabel*>(kok))
        l << kendi->text();
    for (const QLabel* y : kok->findChildren<QLabel*>())
        if (!y->isHidden())
            l << y->text();
    return l.join(u'\n');
}

// Answers the next modal dialog once it is up.
// It looks again on every turn of the event loop, so it may be set up
// before the click that opens the dialog.
template <typename D = QDialog>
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

inline void onayla(bool evet)
{
    cevapla<OnayDialog>([evet](OnayDialog* p) { (evet ? p->evetDugmesi() : p->hayirDugmesi())->click(); });
}

} // namespace gun_sonu_test
