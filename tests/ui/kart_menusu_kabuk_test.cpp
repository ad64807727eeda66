// The shell's part: the job "Masa aktar" opens the table move dialog for
// the station picked, and the floor's cards get the menu and the drop.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/kisayollar.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "hesap_yardim.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(KartMenusuKabuk, TableMoveJobOpensTheDialogForThePickedStation)
{
    Tema::sifirla();
    AppSettings a;
    auto d = DareStore::demo();
    d->ayarlar = &a;
    a.girisYap(a.kullanicilar[0], u"1234"_s);
    a.modulDegistir(Modul::masaAktar, true);
    auto shell = std::make_unique<AppShell>(*d, a);
    shell->resize(1024, 640);
    shell->show();
    // The frame hands its floor the card's menu and drop action.
    const DareScreen* zemin = shell->findChild<DareScreen*>();
    ASSERT_NE(zemin, nullptr);
    EXPECT_TRUE(dare_screen::ekler(zemin).kartMenusu);
    EXPECT_TRUE(dare_screen::ekler(zemin).masaBirak);

    // A running session on the first station that has none.
    std::optional<Station> masa;
    for (const Station& s : d->gorunenMasalar())
        if (!masa && !DareIslemleri::sessionOf(std::as_const(*d), s.id) && !s.kolsuz())
            masa = s;
    ASSERT_TRUE(masa);
    ASSERT_EQ(DareIslemleri::openSession(*d, *masa, 2, std::nullopt, std::nullopt), std::nullopt);

    hesap_test::Cevaplayici c;
    c.sonra<MasaSecDialog>([&masa](MasaSecDialog* p) {
        for (Secim* s : p->cipler())
            if (s->etiket().startsWith(masa->name + u" · "_s)) {
                s->click();
                return;
            }
        ADD_FAILURE() << "the station is not offered";
        p->reject();
    });
    c.sonra<MasaAktarDialog>([&masa](MasaAktarDialog* p) {
        EXPECT_EQ(p->windowTitle(), masa->name + u" · masa aktar"_s);
        EXPECT_FALSE(p->secenekler().isEmpty());
        p->reject();
    });
    shell->calistir(DareIs::masaAktar);
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar(), (QStringList{u"MasaSecDialog"_s, u"MasaAktarDialog"_s}));
    shell.reset();
    Tema::sifirla();
}
