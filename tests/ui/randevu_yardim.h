#pragma once
// The appointment and waiting-list screens on the small venue of the
// open-session tests (Monday 14 December 2026, 15:30): the screen inside the
// test window, and a way to work the modal dialog a step opens.

#include "dialog_bekcisi.h"
#include "shell_yardimci.h"
#include "sure_ac_yardim.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QVBoxLayout>

#include <functional>

namespace randevu_test {

using dare_test::q;

// Runs `f` on the first modal dialog of type D that opens; the test fails
// when none has opened by its end.
template <typename D>
void pencerede(std::function<void(D*)> f)
{
    dialog_bekcisi::bekle<D>(std::move(f));
}

inline void bekle(int tur = 4)
{
    for (int i = 0; i < tur; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

inline void alanaYaz(QLineEdit* alan, const QString& metin)
{
    alan->setFocus();
    shell_test::temizleVeYaz(alan, metin);
}

class EkranTest : public sure_ac_test::SureAcTest
{
protected:
    void SetUp() override
    {
        SureAcTest::SetUp();
        duzen = new QVBoxLayout(&pencere);
        duzen->setContentsMargins(0, 0, 0, 0);
    }
    template <typename S>
    S* ekran()
    {
        auto* s = new S(*d, a);
        duzen->addWidget(s);
        bekle();
        return s;
    }
    QStringList bildirimler()
    {
        auto* k = BildirimKutusu::pencereninki(&pencere);
        QStringList l;
        if (!k->gorunen().isEmpty())
            l << k->gorunen();
        l << k->bekleyenler();
        return l;
    }
    Randevu randevu(const char* id, const char* ad, const Tarih& bas, qint64 sure = 60,
                    std::optional<QString> masa = std::nullopt, RandevuDurumu durum = RandevuDurumu::bekliyor,
                    qint64 kapora = 0)
    {
        Randevu r;
        r.id = q(id);
        r.ad = q(ad);
        r.baslangic = bas;
        r.sureDk = sure;
        r.masaId = std::move(masa);
        r.durum = durum;
        r.kapora = kapora;
        if (kapora > 0)
            r.kaporaYontem = PayMethod::nakit;
        // Through the store, so that a deposit is booked as it would be.
        EXPECT_EQ(SalonIslemleri::randevuKaydet(*d, r), std::nullopt) << id;
        return r;
    }
    static Tarih gun(int g, int saat, int dakika = 0) { return Tarih::yerel(2026, 12, g, saat, dakika); }

    QVBoxLayout* duzen = nullptr;
};

} // namespace randevu_test
