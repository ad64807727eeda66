// Start-up and the cloud link: the link is made on the data folder, loaded
// (its device id saved), given the store and its hooks, and the store's
// cloud hooks lead to it; the exit screen follows its account.

#include "ortak/sahte_pencere.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/bulut.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/yer_tutucu_ekran.h"
#include "platform/host_arayuzu.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(BulutBaslangic, TheLinkIsLoadedWiredToTheStoreAndFollowedByTheExitScreen)
{
    QTemporaryDir tmp;
    qputenv("XDG_CONFIG_HOME", tmp.filePath(u"config"_s).toUtf8());
    qunsetenv("ZELVANTO_EK_DARE");
    SahtePencere pencere;
    Baslangic b(pencere, tmp.path());
    b.calistir();
    Bulut* bulut = program::bulut();
    ASSERT_TRUE(bulut);
    EXPECT_EQ(bulut->store, b.dare());
    EXPECT_EQ(bulut->cihazId.size(), 16);
    EXPECT_TRUE(QFile::exists(tmp.filePath(u"bulut.json"_s)));
    EXPECT_TRUE(bulut->qrAcik && bulut->wuzAcik && bulut->vogAcik && bulut->jovaVar && bulut->jovaOnayKasada);
    EXPECT_TRUE(b.dare()->qrCevapKancasi && b.dare()->wuzCevapKancasi && b.dare()->wuzBildirimKancasi
                && b.dare()->bildirimKancasi);

    // The exit screen and the approval gate's offer of the owner's phone
    // follow the run's account.
    b.ayarlar()->modulDegistir(Modul::yoneticiUygulamasi, true);
    CikisEkrani cikis(bulut);
    EXPECT_FALSE(cikis.cikisDugmesi()->isEnabled());
    EXPECT_FALSE(onay_penceresi::telefonVar(*b.ayarlar()));
    bulut->uid = u"u1"_s;
    bulut->yenileme = u"r1"_s;
    Q_EMIT bulut->durumDegisti();
    EXPECT_TRUE(cikis.cikisDugmesi()->isEnabled());
    EXPECT_TRUE(onay_penceresi::telefonVar(*b.ayarlar()));
    bulut->cikisYap();
    EXPECT_FALSE(cikis.cikisDugmesi()->isEnabled());
    EXPECT_FALSE(onay_penceresi::telefonVar(*b.ayarlar()));
    bulut->dispose();
}

} // namespace
