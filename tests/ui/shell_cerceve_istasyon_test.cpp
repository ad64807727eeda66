// The station pickers of the top bar's jobs offer the stations the floor
// shows for the venue type (the ones the status bar counts), and the main
// job button reads white on the accent.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/cerceve/durum_cubugu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/ust_cubuk.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace D = DareIslemleri;

namespace {

Station istasyon(const QString& id, const QString& tur)
{
    Station s;
    s.id = id;
    s.name = id.toUpper();
    s.psType = tur;
    s.alan = u"Ana salon"_s;
    return s;
}

QStringList idler(const QList<MasaOzeti>& l)
{
    QStringList s;
    for (const MasaOzeti& m : l)
        s << m.id;
    return s;
}

class CerceveIstasyon : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        d = DareStore::bos();
        d->ayarlar = &a;
        d->masalar = {istasyon(u"ps1"_s, u"PS5"_s),        istasyon(u"ps2"_s, u"PS4"_s),
                      istasyon(u"pc1"_s, u"PC"_s),         istasyon(u"pc2"_s, u"PC"_s),
                      istasyon(u"pool1"_s, u"Pool"_s),     istasyon(u"sim1"_s, u"Simülatör"_s),
                      istasyon(u"jova_r1"_s, u"Simülatör"_s)};
        a.kilitli = false;
        a.moduller.insert(Modul::simulator, false);
        a.moduller.insert(Modul::masaAktar, true);
        ASSERT_EQ(D::openSession(*d, *d->stationById(u"ps1"_s), 2, std::nullopt, 60), std::nullopt);
    }
    void TearDown() override
    {
        Tema::sifirla();
        saat::serbest();
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

// What "Süre aç" and the move offer per venue type; a session keeps its
// station in sight (ps1 in the café), an idle simulator stays out while its
// module is off.
TEST_F(CerceveIstasyon, PickersOfferTheFloorsStationsPerVenueType)
{
    struct Satir
    {
        Paket paket;
        QStringList bos;
        QStringList acik;
    };
    const QList<Satir> satirlar{
        {Paket::ps, {u"ps2"_s}, {u"ps1"_s}},
        {Paket::net, {u"pc1"_s, u"pc2"_s}, {u"ps1"_s}},
        {Paket::pool, {u"pool1"_s}, {u"ps1"_s}},
        {Paket::psNet, {u"ps2"_s, u"pc1"_s, u"pc2"_s}, {u"ps1"_s}},
        {Paket::poolNet, {u"pc1"_s, u"pc2"_s, u"pool1"_s}, {u"ps1"_s}},
        {Paket::multi, {u"ps2"_s, u"pc1"_s, u"pc2"_s, u"pool1"_s}, {u"ps1"_s}},
        {Paket::jova, {u"jova_r1"_s}, {u"ps1"_s}},
    };
    for (const Satir& s : satirlar) {
        a.paket = s.paket;
        SCOPED_TRACE(json::enumAdi(s.paket).toStdString());
        const QList<MasaOzeti> bos = AppShell::sureAcAdaylari(*d);
        EXPECT_EQ(idler(bos), s.bos);
        EXPECT_EQ(idler(AppShell::aktarmaAdaylari(*d)), s.acik);
        // The status bar counts the same stations.
        const auto [acik, toplam] = durum::masaSayilari(*d);
        EXPECT_EQ(toplam - acik, bos.size());
    }
    a.paket = Paket::ps;
    a.moduller.insert(Modul::simulator, true);
    EXPECT_EQ(idler(AppShell::sureAcAdaylari(*d)), (QStringList{u"ps2"_s, u"sim1"_s, u"jova_r1"_s}));
}

// Driven through the job: the café's chooser lists its PCs, and a PS venue
// whose every station is busy opens no dialog.
TEST_F(CerceveIstasyon, SureAcDialogOfTheCafeListsItsPcs)
{
    a.paket = Paket::net;
    AppShell shell(*d, a);
    shell.resize(1024, 608);
    shell.show();
    QString baslik;
    QStringList cipler;
    QTimer::singleShot(0, [&] {
        auto* p = qobject_cast<MasaSecDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        baslik = p->windowTitle();
        for (const Secim* c : p->cipler())
            cipler << c->etiket();
        p->reject();
    });
    shell.calistir(DareIs::sureAc);
    EXPECT_EQ(baslik, u"Hangi PC?"_s);
    EXPECT_EQ(cipler, (QStringList{u"PC1 · PC"_s, u"PC2 · PC"_s}));

    a.paket = Paket::ps;
    ASSERT_EQ(D::openSession(*d, *d->stationById(u"ps2"_s), 2, std::nullopt, 60), std::nullopt);
    bool dialogAcildi = false;
    QTimer::singleShot(0, [&] {
        if (auto* p = QApplication::activeModalWidget()) {
            dialogAcildi = true;
            p->close();
        }
    });
    shell.calistir(DareIs::sureAc);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogAcildi);
}

// The icon and label read on the accent blue: white on the light look's
// deep blue (5.5 : 1), the near black on the dark look's bright one, where
// white gives only 3.4 : 1. Only the one ink is drawn on the button.
TEST_F(CerceveIstasyon, MainJobButtonReadsOnTheAccent)
{
    for (const Parlaklik p : {Parlaklik::acik, Parlaklik::koyu}) {
        SCOPED_TRACE(p == Parlaklik::koyu ? "dark" : "light");
        a.tema = p == Parlaklik::koyu ? u"dark"_s : u"light"_s;
        AppShell shell(*d, a);
        shell.resize(1024, 608);
        shell.show();
        QCoreApplication::processEvents();
        IsDugmesi* sureAc = nullptr;
        for (IsDugmesi* b : shell.ustCubuk()->dugmeler())
            if (b->is() == DareIs::sureAc)
                sureAc = b;
        ASSERT_NE(sureAc, nullptr);
        const QImage resim = sureAc->grab().toImage();
        int koyuNokta = 0;
        int beyazNokta = 0;
        // Inside the rounded corners.
        for (int y = 4; y < resim.height() - 4; ++y)
            for (int x = 8; x < resim.width() - 8; ++x) {
                const QColor c = resim.pixelColor(x, y);
                if (c.alpha() < 250)
                    continue;
                if (c.lightness() < 40)
                    ++koyuNokta;
                else if (c.lightness() > 235)
                    ++beyazNokta;
            }
        if (p == Parlaklik::acik) {
            EXPECT_EQ(koyuNokta, 0) << "dark ink on the accent";
            EXPECT_GT(beyazNokta, 40);
        } else {
            EXPECT_EQ(beyazNokta, 0) << "white ink on the accent";
            EXPECT_GT(koyuNokta, 40);
        }
    }
}
