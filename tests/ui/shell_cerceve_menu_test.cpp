// The shell's menu: which rows each role sees under which modules and venue
// types, the selected row falling back to "Dare", and the top bar's jobs.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve/menu_paneli.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/tema.h"
#include "features/shell/cerceve/ust_cubuk.h"
#include "features/shell/yer_tutucu_ekran.h"
#include "features/tedarikci/tedarikci_screen.h"
#include "features/shell/yonetici_kilidi.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Kullanici kisi(Rol rol, QList<Yetki> yetkiler = {}, const QString& ad = u"Ayşe"_s)
{
    Kullanici k;
    k.id = ad.toLower();
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = std::move(yetkiler);
    return k;
}

QStringList listelenenler(const AppSettings& a)
{
    QStringList l;
    for (const MenuSatiri& s : menu::satirlar())
        if (menu::listelenir(s, a))
            l << s.etiket;
    return l;
}

} // namespace

TEST(ShellCerceveMenu, TableHas32DistinctRowsWithOneSharedIcon)
{
    const auto& t = menu::satirlar();
    ASSERT_EQ(t.size(), 32);
    EXPECT_EQ(t.first().etiket, u"Dare");
    EXPECT_EQ(t.last().etiket, u"Çıkış yap");
    QMap<int, QStringList> simgeler;
    for (const MenuSatiri& s : t)
        simgeler[int(s.simge)] << s.etiket;
    for (const auto& [simge, satirlar] : simgeler.asKeyValueRange()) {
        if (satirlar.size() > 1) {
            EXPECT_EQ(satirlar, (QStringList{u"Kiralık makineler"_s, u"Simülatör gelir-gider"_s}))
                << satirlar.join(u',').toStdString();
        }
    }
    EXPECT_EQ(t[menu::sirasi(u"İstatistik"_s)].simge, simgesi(DareIs::gunSonu));
}

// One row per case: role and rights, venue type, modules switched, and the
// labels that must and must not be listed.
TEST(ShellCerceveMenu, FilterOverRolesModulesAndVenueTypes)
{
    struct Durum
    {
        const char* ad;
        Kullanici kullanici;
        Paket paket;
        QList<QPair<Modul, bool>> moduller;
        QStringList var;
        QStringList yok;
    };
    const QList<Durum> durumlar{
        {"yonetici ps sees the manager rows", kisi(Rol::yonetici), Paket::ps, {},
         {u"Masalar ve odalar"_s, u"Fiyat Tablosu"_s, u"Kullanıcılar"_s, u"Ayarlar"_s, u"Çıkış yap"_s, u"İşlem dökümü"_s},
         {u"Kiralık makineler"_s}},
        {"yonetici jova: rentals in, tables and prices out", kisi(Rol::yonetici), Paket::jova, {},
         {u"Kiralık makineler"_s, u"Dare"_s}, {u"Masalar ve odalar"_s, u"Fiyat Tablosu"_s}},
        {"kasiyer never sees manager rows", kisi(Rol::kasiyer), Paket::ps, {},
         {u"Dare"_s, u"Gün Sonu"_s, u"Geri bildirim"_s},
         {u"Kullanıcılar"_s, u"Ayarlar"_s, u"Çıkış yap"_s, u"Fiyat Tablosu"_s, u"Masalar ve odalar"_s, u"Excel"_s,
          u"PC kontrol"_s, u"Oyunlar ve lisanslar"_s, u"Ek hizmetler"_s}},
        {"kasiyer with kasadanGider sees Giderler only", kisi(Rol::kasiyer, {Yetki::kasadanGider}), Paket::ps,
         {{Modul::giderler, true}, {Modul::istatistik, true}},
         {u"Giderler"_s}, {u"İstatistik"_s, u"İşlem dökümü"_s, u"Simülatör gelir-gider"_s}},
        {"mudur with ciroGorme sees the reports", kisi(Rol::mudur, {Yetki::ciroGorme}), Paket::ps,
         {{Modul::giderler, true}, {Modul::istatistik, true}},
         {u"Giderler"_s, u"İstatistik"_s, u"İşlem dökümü"_s}, {u"Ayarlar"_s}},
        {"stok off takes Tedarikçiler too", kisi(Rol::yonetici), Paket::ps,
         {{Modul::stok, false}, {Modul::tedarikci, true}}, {}, {u"Stok"_s, u"Tedarikçiler"_s}},
        {"stok and tedarikci on", kisi(Rol::yonetici), Paket::ps, {{Modul::stok, true}, {Modul::tedarikci, true}},
         {u"Stok"_s, u"Tedarikçiler"_s}, {}},
        {"no agent module hides PC kontrol", kisi(Rol::yonetici), Paket::net,
         {{Modul::pcKontrol, false}, {Modul::oturumTemizlik, false}, {Modul::yasakliProgram, false},
          {Modul::oyunMenusu, false}, {Modul::ekranIzleme, false}, {Modul::performansTakibi, false},
          {Modul::acilisDuyurusu, false}, {Modul::masadanCikti, false}, {Modul::hizSiniri, false}},
         {}, {u"PC kontrol"_s}},
        {"one agent module shows PC kontrol", kisi(Rol::yonetici), Paket::net, {{Modul::ekranIzleme, true}},
         {u"PC kontrol"_s}, {}},
        {"extra services need one of their modules", kisi(Rol::yonetici), Paket::ps,
         {{Modul::ekipman, false}, {Modul::yaziciTarayici, false}, {Modul::wifiSatis, false}, {Modul::usbUcret, false}},
         {}, {u"Ek hizmetler"_s}},
        {"equipment alone brings them back", kisi(Rol::yonetici), Paket::ps, {{Modul::ekipman, true}},
         {u"Ek hizmetler"_s}, {}},
        {"module rows follow their switch", kisi(Rol::kasiyer), Paket::ps,
         {{Modul::randevu, false}, {Modul::kolTakibi, true}}, {u"Kollar"_s}, {u"Randevu"_s}},
    };
    for (const Durum& d : durumlar) {
        AppSettings a;
        a.paket = d.paket;
        a.secili = d.kullanici;
        for (const auto& [m, acik] : d.moduller)
            a.moduller[m] = acik;
        const QStringList l = listelenenler(a);
        for (const QString& e : d.var)
            EXPECT_TRUE(l.contains(e)) << d.ad << ": " << e.toStdString();
        for (const QString& e : d.yok)
            EXPECT_FALSE(l.contains(e)) << d.ad << ": " << e.toStdString();
        EXPECT_EQ(l.first(), u"Dare") << d.ad;
    }
}

TEST(ShellCerceveMenu, SelectedRowFallsBackToDare)
{
    AppSettings a;
    a.secili = kisi(Rol::yonetici);
    a.moduller[Modul::stok] = true;
    a.moduller[Modul::tedarikci] = true;
    const int tedarikci = menu::sirasi(u"Tedarikçiler"_s);
    EXPECT_EQ(menu::seciliDenetle(tedarikci, a), tedarikci);
    a.moduller[Modul::stok] = false;
    EXPECT_EQ(menu::seciliDenetle(tedarikci, a), 0);

    const int ayarlar = menu::sirasi(u"Ayarlar"_s);
    EXPECT_EQ(menu::seciliDenetle(ayarlar, a), ayarlar);
    a.secili = kisi(Rol::kasiyer);
    EXPECT_EQ(menu::seciliDenetle(ayarlar, a), 0);
    EXPECT_EQ(menu::seciliDenetle(99, a), 0);
}

TEST(ShellCerceveMenu, HeadingsOnlyForGroupsWithRowsAndNetNames)
{
    Tema::sifirla();
    auto d = DareStore::demo();
    AppSettings a;
    a.secili = kisi(Rol::kasiyer);
    for (const MenuSatiri& s : menu::satirlar())
        if (s.grup == u"İşletme"_s && s.modul)
            a.moduller[*s.modul] = false;
    MenuPaneli m;
    m.guncelle(0, a, *d, 1);
    EXPECT_FALSE(m.ogeler().contains(u"İŞLETME"_s));
    EXPECT_TRUE(m.ogeler().contains(u"SİSTEM"_s));
    EXPECT_TRUE(m.ogeler().contains(u"Geri bildirim"_s));
    EXPECT_EQ(m.ogeler().first(), u"SALON");

    AppSettings net;
    net.paket = Paket::net;
    net.secili = kisi(Rol::yonetici);
    net.moduller[Modul::musteriKaydi] = true;
    m.guncelle(0, net, *d, 1);
    EXPECT_TRUE(m.ogeler().contains(u"İŞLETME"_s));
    EXPECT_TRUE(m.ogeler().contains(u"PC ve gruplar"_s));
    EXPECT_TRUE(m.ogeler().contains(u"Üyeler"_s));
    EXPECT_FALSE(m.ogeler().contains(u"Müşteriler"_s));
    // Routing still goes by the label.
    EXPECT_EQ(menu::satirlar()[menu::isSatiri(DareIs::musteriler)].etiket, u"Müşteriler");
}

// On the smallest window, with every module on, no entry of the menu is
// shortened: a long one takes two lines; and a short window shows the rows
// that fit whole, none cut at its lower edge.
TEST(ShellCerceveMenu, NoEntryIsCutOnASmallWindow)
{
    Tema::sifirla();
    auto d = DareStore::demo();
    AppSettings a;
    a.secili = kisi(Rol::yonetici);
    for (const MenuSatiri& s : menu::satirlar())
        if (s.modul)
            a.moduller[*s.modul] = true;
    MenuPaneli m;
    m.guncelle(0, a, *d, AppSettings::otomatikOlcek(1024));
    m.resize(m.width(), 560);
    m.show();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::processEvents();
    QStringList gorunen;
    for (const MenuSatirDugmesi* b : m.findChildren<MenuSatirDugmesi*>()) {
        gorunen << b->text();
        EXPECT_TRUE(b->yazisiSigar()) << b->text().toStdString() << " in " << b->width();
    }
    EXPECT_TRUE(gorunen.contains(u"Oyunlar ve PS Plus"_s));
    EXPECT_TRUE(gorunen.contains(u"Simülatör gelir-gider"_s));
    auto* kaydirma = m.findChild<QScrollArea*>();
    ASSERT_NE(kaydirma, nullptr);
    for (const MenuSatirDugmesi* b : m.findChildren<MenuSatirDugmesi*>()) {
        const QRect r(b->mapTo(kaydirma->viewport(), QPoint(0, 0)), b->size());
        EXPECT_TRUE(kaydirma->viewport()->rect().contains(r) || !kaydirma->viewport()->rect().intersects(r))
            << b->text().toStdString() << " cut at the menu's lower edge";
    }
}

TEST(ShellCerceveMenu, TopBarOrderFollowsKeysThenList)
{
    auto hepsi = [](DareIs) { return true; };
    kisayollar::Tablo varsayilan;
    for (const auto& [no, ad] : KisayolAyarlari::varsayilan())
        varsayilan.append({no, *isAdindan(ad)});
    auto tusu = [](const kisayollar::Tablo& t) {
        return [t](DareIs is) -> std::optional<int> {
            for (const auto& [n, i] : t)
                if (i == is)
                    return n;
            return std::nullopt;
        };
    };
    QStringList yazilar;
    for (const DareIs is : UstCubuk::dugmeSirasi(hepsi, tusu(varsayilan), varsayilan))
        yazilar << UstCubuk::dugmeYazisi(is, Paket::ps);
    EXPECT_EQ(yazilar, (QStringList{u"Kısayol ayarları"_s, u"Süre aç"_s, u"Hızlı satış"_s, u"Randevu"_s,
                                    u"Masa aktar"_s, u"Bekleme"_s, u"Gün sonu"_s, u"Personel tüketimi"_s}));

    // A job on F9 moves in front of the unkeyed ones; "ara" never gets a
    // button; a job whose module is off is left out.
    kisayollar::Tablo t{{9, DareIs::stok}, {2, DareIs::sureAc}, {3, DareIs::ara}, {5, DareIs::masaAktar}};
    auto masaAktarYok = [](DareIs is) { return is != DareIs::masaAktar; };
    const auto sira = UstCubuk::dugmeSirasi(masaAktarYok, tusu(t), t);
    EXPECT_EQ(sira, (QList<DareIs>{DareIs::sureAc, DareIs::stok, DareIs::hizliSatis, DareIs::personelTuketimi,
                                   DareIs::randevu, DareIs::bekleme, DareIs::gunSonu}));
    EXPECT_EQ(UstCubuk::dugmeYazisi(DareIs::masaAktar, Paket::net), u"PC aktar");
    EXPECT_EQ(UstCubuk::aramaIpucu(Paket::jova), u"Simülatör ara");
    EXPECT_EQ(UstCubuk::aramaIpucu(Paket::pool), u"Müşteri, ürün ya da masa ara");
}

class ShellCerceve : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Tema::sifirla();
        d = DareStore::demo();
        d->ayarlar = &a;
        a.girisYap(a.kullanicilar[0], u"1234"_s); // Deniz, yonetici
        shell = std::make_unique<AppShell>(*d, a);
        shell->resize(1024, 640);
        shell->show();
    }
    void TearDown() override
    {
        shell.reset();
        Tema::sifirla();
    }
    void bekle() { QCoreApplication::processEvents(); shell->yenile(); }

    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<AppShell> shell;
};

TEST_F(ShellCerceve, MenuRowOpensItsScreenAndFallsBackWhenItsModuleGoes)
{
    a.modulDegistir(Modul::stok, true);
    a.modulDegistir(Modul::tedarikci, true);
    bekle();
    const int satir = menu::sirasi(u"Tedarikçiler"_s);
    ASSERT_NE(shell->menuPaneli()->satirDugmesi(satir), nullptr);
    shell->menuPaneli()->satirDugmesi(satir)->click();
    bekle();
    EXPECT_EQ(shell->seciliEtiket(), u"Tedarikçiler");
    QWidget* ekran = shell->ekran();
    EXPECT_TRUE(qobject_cast<TedarikciScreen*>(ekran) || ekran->findChild<TedarikciScreen*>());

    a.modulDegistir(Modul::stok, false);
    bekle();
    EXPECT_EQ(shell->seciliEtiket(), u"Dare");
    EXPECT_EQ(shell->menuPaneli()->satirDugmesi(satir), nullptr);
}

TEST_F(ShellCerceve, ManagerScreensAreLockedForOtherRoles)
{
    a.modulDegistir(Modul::oyunTakibi, true);
    shell->sec(menu::sirasi(u"Oyunlar ve PS Plus"_s));
    bekle();
    auto* kilit = qobject_cast<YoneticiKilidi*>(shell->ekran());
    ASSERT_NE(kilit, nullptr);
    EXPECT_FALSE(kilit->kilitli());

    Kullanici mudur = kisi(Rol::mudur);
    a.kullaniciDegistir(mudur);
    bekle();
    EXPECT_EQ(shell->seciliEtiket(), u"Oyunlar ve PS Plus");
    kilit = qobject_cast<YoneticiKilidi*>(shell->ekran());
    ASSERT_NE(kilit, nullptr);
    EXPECT_TRUE(kilit->kilitli());
}

TEST_F(ShellCerceve, JobsGoToRowsOrSayTheModuleIsOff)
{
    a.modulDegistir(Modul::masaAktar, false);
    bekle();
    for (IsDugmesi* b : shell->ustCubuk()->dugmeler())
        EXPECT_NE(b->is(), DareIs::masaAktar);
    shell->calistir(DareIs::masaAktar);
    EXPECT_EQ(BildirimKutusu::pencereninki(shell.get())->gorunen(),
              etiket(Modul::masaAktar) + u" modülü kapalı. Ayarlar → Modüller'den açabilirsin."_s);

    shell->calistir(DareIs::gunSonu);
    bekle();
    EXPECT_EQ(shell->seciliEtiket(), u"Gün Sonu");

    // F12 is "gunSonu" by default; Ctrl+K puts the focus in the search.
    shell->sec(0);
    bekle();
    QTest::keyClick(shell.get(), Qt::Key_F12);
    bekle();
    EXPECT_EQ(shell->seciliEtiket(), u"Gün Sonu");
    shell->activateWindow();
    QTest::keyClick(shell.get(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(shell->focusWidget(), shell->ustCubuk()->aramaAlani());
}

TEST_F(ShellCerceve, SampleBannerFollowsTheFlag)
{
    d->ornekVeri = true;
    Q_EMIT d->degisti();
    bekle();
    EXPECT_TRUE(shell->ornekSeridi()->isVisible());
    d->ornekVeri = false;
    Q_EMIT d->degisti();
    bekle();
    EXPECT_FALSE(shell->ornekSeridi()->isVisible());
}

TEST_F(ShellCerceve, ThemeJobSwapsBrightnessAndRebuilds)
{
    EXPECT_EQ(a.tema, u"light");
    shell->calistir(DareIs::temaDegistir);
    bekle();
    EXPECT_EQ(a.tema, u"dark");
    EXPECT_EQ(renk().arka, temaPaleti(Parlaklik::koyu, TemaBayraklari::paketten(a.paket)).arka);
}

TEST(ShellCerceveMenu, BadgesCountWaitingItems)
{
    Tema::sifirla();
    auto d = DareStore::demo();
    AppSettings a;
    a.paket = Paket::jova;
    a.secili = kisi(Rol::yonetici);
    d->jovaSalonKodu = u"K7Q2"_s;
    auto belge = [](const char* metin) { return json::coz(metin)->as_object(); };
    d->jovaServisKiralari = {belge(R"({"_id": "r1", "durum": "bekliyor", "salonKodu": "K7Q2"})"),
                             belge(R"({"_id": "r2", "durum": "bekliyor", "salonKodu": "BASKA"})"),
                             belge(R"({"_id": "r3", "durum": "aktif", "uzatma": {"gun": 3}})"),
                             belge(R"({"_id": "r4", "durum": "aktif", "uzatma": {}})")};
    d->jovaDonemKayitlari = {belge(R"({"_id": "d1", "durum": "acik", "ay": "2025-01", "firmaUid": "f1"})"),
                             belge(R"({"_id": "d2", "durum": "acik", "ay": "2025-01", "firmaUid": "f1"})")};
    d->simOdemeleri.ekle(belge(R"({"id": "o1", "kaynak": "firma", "durum": "bekliyor", "tutar": 5000})"));
    // An offer, an extension, one group of statements, one firm payment.
    EXPECT_EQ(MenuPaneli::kiraRozeti(*d), 4);

    MenuPaneli m;
    m.guncelle(0, a, *d, 1);
    auto* satir = m.satirDugmesi(menu::sirasi(u"Kiralık makineler"_s));
    ASSERT_NE(satir, nullptr);
    EXPECT_EQ(satir->rozet(), 4);
    d->jovaServisKiralari.clear();
    d->jovaDonemKayitlari.clear();
    d->simOdemeleri.temizle();
    m.guncelle(0, a, *d, 1);
    EXPECT_EQ(m.satirDugmesi(menu::sirasi(u"Kiralık makineler"_s))->rozet(), 0);
}
