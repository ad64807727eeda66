#pragma once
// A main register on loopback over the small test venue, a paired client
// signed in as the cashier Kerem, a shown screen to open dialogs on, and a
// helper that answers modal dialogs as they come.

#include "core/ek_dare_yardim.h"
#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "data/net/ek_dare_sunucusu.h"
#include "features/shell/bildirim_kutusu.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ek_dare_test {

class EkDareEkranTest : public EkDareTest
{
public:
    void SetUp() override
    {
        EkDareTest::SetUp();
        ASSERT_TRUE(klasor.isValid());
        ayar.isletmeAdi = u"Kule Oyun"_s;
        ayar.ekDareKodu = u"123456"_s;
        ayar.ekKasalar.clear();
        ayar.moduller[Modul::ekDare] = true;
        sunucu = std::make_unique<EkDareSunucusu>(*d, ayar);
        EkDareSunucusu::Ag a;
        a.adres = QHostAddress::LocalHost;
        a.port = 0;
        a.duyuruHedefi = QHostAddress::LocalHost;
        a.duyuruPortu = 9;
        sunucu->agAyarla(a);
        ASSERT_TRUE(sunucu->baslat());
        istemci = std::make_unique<EkDareIstemci>(EkDareAyari{}, klasor.path());
        istemci->korumaAyarla(koruma);
        EkDareIstemci::Zamanlar z;
        z.bas = std::chrono::milliseconds(3000);
        z.govde = std::chrono::milliseconds(3000);
        z.tekrar = std::chrono::milliseconds(100);
        z.yoklama = std::chrono::milliseconds(100);
        istemci->zamanlarAyarla(z);
        std::optional<std::optional<QString>> sonuc;
        istemci->eslestir(u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort()), u"123456"_s, u"Kapı"_s,
                          [&](const std::optional<QString>& s) { sonuc = s; });
        bekle([&] { return sonuc.has_value(); });
        ASSERT_EQ(*sonuc, std::nullopt);
        sunucu->ekDareMasalari(ayar.ekKasalar.last().id, std::nullopt);
        std::optional<std::optional<QString>> giris;
        istemci->girisYap(u"kerem"_s, u"3333"_s, [&](const std::optional<QString>& s) { giris = s; });
        bekle([&] { return giris.has_value(); });
        ASSERT_EQ(*giris, std::nullopt);
        ekran = std::make_unique<QWidget>();
        ekran->resize(900, 700);
        ekran->show();
    }
    void TearDown() override
    {
        ekran.reset();
        istemci.reset();
        sunucu.reset();
        EkDareTest::TearDown();
    }

    // Waits for what the main register answers, however long a busy
    // machine takes to: what the tests check does not depend on how long
    // it took. An answer that never comes is the test program's time-out.
    static void bekle(const std::function<bool()>& hazir)
    {
        while (!hazir())
            QTest::qWait(5);
    }

    // The command through the client, waited for.
    json::Object gonder(const QString& tur, const json::Object& veri)
    {
        std::optional<json::Object> c;
        istemci->komut(tur, veri, [&](const json::Object& o) { c = o; });
        bekle([&] { return c.has_value(); });
        return c.value_or(json::Object{});
    }

    // Asks for a fresh status document until `hazir` holds for the one the
    // client keeps (the one it had may be older than the store).
    bool durumBekle(const std::function<bool(const json::Object&)>& hazir)
    {
        bekle([&] {
            if (istemci->durum() && hazir(*istemci->durum()))
                return true;
            istemci->yenile();
            QTest::qWait(50);
            return false;
        });
        return true;
    }

    // Answers the modal dialogs as they come, in order; each answer gets
    // the dialog.
    void yanitla(std::vector<std::function<void(QWidget*)>> cevaplar)
    {
        auto sira = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(cevaplar));
        auto* bekci = new QTimer(ekran.get());
        bekci->setInterval(10);
        QObject::connect(bekci, &QTimer::timeout, bekci, [sira, bekci] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->property("yanitlandi").toBool() || sira->empty())
                return;
            m->setProperty("yanitlandi", true);
            auto f = sira->front();
            sira->erase(sira->begin());
            if (sira->empty())
                bekci->stop();
            f(m);
        });
        bekci->start();
    }

    static QPushButton* dugme(QWidget* w, const QString& metin)
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == metin)
                return b;
        return nullptr;
    }
    static void bas(QWidget* w, const QString& metin)
    {
        QPushButton* b = dugme(w, metin);
        ASSERT_TRUE(b) << metin.toStdString();
        b->click();
    }
    static QStringList yazilar(QWidget* w)
    {
        QStringList l;
        for (QLabel* e : w->findChildren<QLabel*>())
            if (!e->isHidden())
                l << e->text();
        return l;
    }

    QTemporaryDir klasor;
    VeriKoruma koruma{klasor.filePath(u"anahtar"_s)};
    std::unique_ptr<EkDareSunucusu> sunucu;
    std::unique_ptr<EkDareIstemci> istemci;
    std::unique_ptr<QWidget> ekran;
};

} // namespace ek_dare_test
