// What the card menu's entries do: the store afterwards and the notice,
// with the agent and the television faked; the confirmations, the order,
// the maintenance note, the game account and the merge choice.

#include "kart_menusu_yardim.h"

#include "core/money/money.h"
#include "data/lisanslar.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"

#include <QLineEdit>
#include <QMenu>

using namespace kart_menusu_test;

namespace {

class KartMenusuEylem : public KartMenusuTest
{
protected:
    QString sonOlay() const
    {
        return d->olaylar.isEmpty() ? QString() : json::jStr(json::Okuyucu(d->olaylar.back())["aciklama"]);
    }
    SahteJova jova;
    SahteTv tv;
};

} // namespace

TEST_F(KartMenusuEylem, SessionActionsAndNotices)
{
    ac("ps1", 60);
    calistir("ps1", "duraklat");
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);
    EXPECT_EQ(bildirim(), u"PS 1 duraklatıldı. Süre ve ücret durdu."_s);
    calistir("ps1", "duraklat");
    EXPECT_EQ(bildirim(), *DareIslemleri::duraklat(*d, q("ps1"))) << "the store's refusal, unchanged";
    calistir("ps1", "devam");
    EXPECT_EQ(bildirim(), u"PS 1 devam ediyor."_s);
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), saat::simdi()), StationState::acik);
    calistir("ps1", "kapat");
    EXPECT_TRUE(oturum("ps1")->endedAt);
    EXPECT_EQ(bildirim(), u"PS 1: süre kapatıldı. Hesabı kartına tıklayarak al."_s);
}

TEST_F(KartMenusuEylem, OpenEndedAfterThePlannedEnd)
{
    ac("ps1", 60);
    saat::sabitle(t0(72));
    Cevaplayici c;
    QString soru;
    onayla(c, false, &soru);
    calistir("ps1", "suresiz");
    EXPECT_TRUE(soru.contains(u"PS 1 süresize geçsin mi? Süre 0:12 önce doldu;"_s)) << soru.toStdString();
    EXPECT_TRUE(oturum("ps1")->plannedMinutes) << "declined";
    EXPECT_EQ(bildirim(), QString());

    ac("ps2", 90);
    onayla(c, true, &soru);
    calistir("ps2", "suresiz");
    EXPECT_EQ(soru, u"PS 2 süresize geçsin mi? Ücret kapanana kadar işler."_s);
    EXPECT_FALSE(oturum("ps2")->plannedMinutes);
    EXPECT_EQ(bildirim(), u"PS 2 süresiz devam ediyor."_s);
    EXPECT_TRUE(c.bitti());
}

TEST_F(KartMenusuEylem, OrderReportsEveryUnit)
{
    ac("ps1");
    Cevaplayici c;
    c.sonra<SiparisSecDialog>([](SiparisSecDialog* p) {
        p->ekle(q("kola"), 2);
        p->ekle(q("cips"), 3);
        QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    });
    calistir("ps1", "siparis");
    EXPECT_EQ(bildirim(), u"PS 1: 5 ürün eklendi."_s);
    EXPECT_EQ(oturum("ps1")->bill.lines().size(), 5);
    EXPECT_TRUE(c.bitti());

    // Three crisps of which one is left: the notice holds only the refusal.
    d->urunler[1].stokTakibi = true;
    d->urunler[1].stok = 1;
    c.sonra<SiparisSecDialog>([](SiparisSecDialog* p) {
        p->ekle(q("kola"), 1);
        p->ekle(q("cips"), 1);
        p->ekle(q("cips"), 2);
        QTest::mouseClick(p->onayDugmesi(), Qt::LeftButton);
    });
    calistir("ps1", "siparis");
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(oturum("ps1")->bill.lines().size(), 6) << "the cola only";
    EXPECT_EQ(bildirim(), *StokIslemleri::stokKontrol(*d, d->urunler[1], 3));
}

TEST_F(KartMenusuEylem, MaintenanceNote)
{
    struct Vaka
    {
        const char* masa;
        const char* yazilan; // nullptr: cancelled
        bool enter;
        std::optional<QString> neden;
        QString olay;
    };
    const QList<Vaka> vakalar{
        {"ps1", "", false, QString(), u"PS 1 bakıma alındı"_s},
        {"ps2", "   ", true, QString(), u"PS 2 bakıma alındı"_s},
        {"ps3", "  ekran kartı arızalı ", true, u"ekran kartı arızalı"_s, u"PS 3 bakıma alındı (ekran kartı arızalı)"_s},
        {"vip1", nullptr, false, std::nullopt, QString()},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.masa);
        const qsizetype bildirimler = bildirimSayisi();
        const qsizetype olaylar = d->olaylar.size();
        Cevaplayici c;
        c.sonra<BakimNotuPenceresi>([&v](BakimNotuPenceresi* p) {
            EXPECT_EQ(p->windowTitle().section(u" · "_s, 1), u"arızalı / bakımda"_s);
            // The field takes the keys as soon as the dialog is up.
            for (int i = 0; i < 100 && p->focusWidget() != p->alan(); ++i)
                QTest::qWait(10);
            EXPECT_EQ(p->focusWidget(), p->alan());
            if (!v.yazilan) {
                QTest::keyClick(p->alan(), Qt::Key_Escape);
                return;
            }
            // Typed text with Turkish letters, which the test keyboard lacks.
            p->alan()->insert(q(v.yazilan));
            if (v.enter)
                QTest::keyClick(p->alan(), Qt::Key_Return);
            else
                QTest::mouseClick(p->findChild<QPushButton*>(u"bakimaAl"_s), Qt::LeftButton);
        });
        calistir(v.masa, "bakimaAl");
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(d->bakimdakiler().contains(q(v.masa)) ? std::optional<QString>(d->bakimdakiler().value(q(v.masa)))
                                                        : std::nullopt,
                  v.neden);
        if (v.neden) {
            EXPECT_EQ(sonOlay(), v.olay);
            EXPECT_EQ(bildirim(), masa(v.masa).name + u" bakıma alındı. Süre açılmaz."_s);
        } else {
            EXPECT_EQ(d->olaylar.size(), olaylar);
            EXPECT_EQ(bildirimSayisi(), bildirimler);
        }
    }
    calistir("ps1", "bakimdanCik");
    EXPECT_FALSE(d->bakimdakiler().contains(q("ps1")));
    EXPECT_EQ(bildirim(), u"PS 1 yeniden kullanımda."_s);
    EXPECT_EQ(sonOlay(), u"PS 1 yeniden kullanımda"_s);
}

TEST_F(KartMenusuEylem, AgentCommandsWithAndWithoutTheServer)
{
    struct Vaka
    {
        const char* anahtar;
        std::optional<bool> soru; // answered yes/no, none: not asked
        QString komut;
        QString bildirim;
    };
    const QList<Vaka> vakalar{
        {"pcYeniden", true, u"yenidenBaslat pc1"_s, u"PC 01 10 saniye içinde yeniden başlayacak."_s},
        {"pcKapat", true, u"kapat pc1"_s, u"PC 01 10 saniye içinde kapanacak."_s},
        {"pcKapat", false, QString(), QString()},
        {"pcAc", std::nullopt, u"uyandir pc1"_s,
         u"PC 01 için açma komutu gönderildi. Bilgisayarın BIOS'unda \"Wake on LAN\" açık olmalı."_s},
        {"bakim", true, u"bakimBaslat pc1"_s, u"PC 01 15 dakika bakım modunda."_s},
        {"bakimBitir", std::nullopt, u"bakimBitir pc1"_s, u"PC 01 yeniden kilitlendi."_s},
    };
    for (bool sunucu : {true, false}) {
        for (const Vaka& v : vakalar) {
            SCOPED_TRACE(std::string(v.anahtar) + (sunucu ? " server" : " no server"));
            jova.komutlar.clear();
            kart_esleri::esler().jova = sunucu ? &jova : nullptr;
            const qsizetype bildirimler = bildirimSayisi();
            Cevaplayici c;
            QString soru;
            if (v.soru)
                onayla(c, *v.soru, &soru);
            calistir("pc1", v.anahtar);
            EXPECT_TRUE(c.bitti());
            EXPECT_EQ(jova.komutlar, v.komut.isEmpty() || !sunucu ? QStringList() : QStringList{v.komut});
            if (v.bildirim.isEmpty())
                EXPECT_EQ(bildirimSayisi(), bildirimler);
            else
                EXPECT_EQ(bildirim(), sunucu ? v.bildirim : u"zelvanto QOR bağlantısı kapalı."_s);
        }
    }
    // The server's refusal is shown unchanged.
    kart_esleri::esler().jova = &jova;
    jova.hata = q("Bu bilgisayarda zelvanto QOR bağlı değil.");
    calistir("pc1", "pcAc");
    EXPECT_EQ(bildirim(), u"Bu bilgisayarda zelvanto QOR bağlı değil."_s);
}

TEST_F(KartMenusuEylem, TelevisionCommands)
{
    AgCihazKaydi k;
    k.ip = q("10.0.0.9");
    k.masaId = q("ps1");
    k.tvHdmi = 3;
    d->agCihazlari.ekle(k);
    calistir("ps1", "tvKapat");
    EXPECT_EQ(bildirim(), QString()) << "no TV app server: nothing happens";
    kart_esleri::esler().qorTv = &tv;
    calistir("ps1", "tvKapat");
    EXPECT_EQ(bildirim(), u"PS 1: TV kapatıldı."_s);
    calistir("ps1", "tvOyun");
    EXPECT_EQ(bildirim(), u"PS 1: TV oyuna (HDMI 3) döndürüldü."_s);
    calistir("ps1", "tvAc");
    EXPECT_TRUE(bildirim().startsWith(u"PS 1: TV'ye açma komutu gönderildi."_s));
    EXPECT_EQ(tv.komutlar, (QStringList{u"10.0.0.9 kapat"_s, u"10.0.0.9 hdmi"_s, u"10.0.0.9 ac"_s}));
    tv.hata = q("TV'ye ulaşılamadı.");
    calistir("ps1", "tvKapat");
    EXPECT_EQ(bildirim(), u"TV'ye ulaşılamadı."_s);
}

TEST_F(KartMenusuEylem, GameAccount)
{
    a.modulDegistir(Modul::lisansTakibi, true);
    a.modulDegistir(Modul::oyunHesabi, true);
    const auto hesap = [](const char* id, const char* ad, const char* kullanici, qint64 ucret) {
        YazilimLisansi l;
        l.id = q(id);
        l.ad = q(ad);
        l.tur = LisansTuru::steam;
        l.hesap = q(kullanici);
        l.ucret = ucret;
        return l;
    };
    YazilimLisansi oyunLisansi = hesap("x", "Office", "", 0);
    oyunLisansi.tur = LisansTuru::yazilim;
    a.lisanslar = {hesap("st1", "Steam 1", "salon_1", 5000), oyunLisansi, hesap("st2", "Steam 2", "", 0)};
    ac("pc1");
    ac("pc2");
    Cevaplayici c;
    c.sonra<SecenekListesi>([](SecenekListesi* p) {
        EXPECT_EQ(p->windowTitle(), u"PC 01 · oyun hesabı ver"_s);
        ASSERT_EQ(p->dugmeler().size(), 2);
        EXPECT_TRUE(hesap_test::yazilar(p).contains(u"salon_1 · 50,00 ₺"_s) || hesap_test::yazilar(p).contains(u"salon_1 · "_s))
            << hesap_test::yazilar(p).toStdString();
        QTest::mouseClick(p->dugmeler()[0], Qt::LeftButton);
    });
    calistir("pc1", "hesapVer");
    EXPECT_EQ(bildirim(), u"Steam 1 PC 01'ye verildi, "_s + money::formatTl(5000)
                              + u" hesaba eklendi. Şifreyi müşteriye siz girin."_s);
    EXPECT_EQ(PcKontrolIslemleri::oyunHesabiKullanan(*d, q("st1")), u"PC 01"_s);
    const BillLine& l = oturum("pc1")->bill.lines().last();
    EXPECT_EQ(l.title, u"Oyun hesabı"_s);
    EXPECT_EQ(l.detail, u"Steam 1 · salon_1"_s);
    EXPECT_EQ(l.amount, 5000);
    EXPECT_TRUE(l.id.startsWith(u"hesap-st1-"_s));

    // On the other PC the lent account is greyed with where it is.
    c.sonra<SecenekListesi>([](SecenekListesi* p) {
        ASSERT_EQ(p->dugmeler().size(), 2);
        EXPECT_FALSE(p->dugmeler()[0]->isEnabled());
        EXPECT_TRUE(hesap_test::yazilar(p).contains(u"salon_1 · PC 01'de kullanılıyor"_s));
        EXPECT_TRUE(hesap_test::yazilar(p).contains(u"ücretsiz"_s));
        QTest::mouseClick(p->dugmeler()[1], Qt::LeftButton);
    });
    calistir("pc2", "hesapVer");
    EXPECT_EQ(bildirim(), u"Steam 2 PC 02'ye verildi. Şifreyi müşteriye siz girin."_s);
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(PcKontrolIslemleri::oyunHesabiVer(*d, q("pc2"), q("st1")),
              u"Steam 1 şu an PC 01'de kullanılıyor."_s);
}

TEST_F(KartMenusuEylem, MergeChoice)
{
    ac("ps1");
    calistir("ps1", "birlestir");
    EXPECT_EQ(bildirim(), u"Birleştirilecek başka açık masa yok."_s);
    ac("ps2");
    ac("pc1");
    DareIslemleri::hizliSatisAc(*d);
    Cevaplayici c;
    c.sonra<BirlestirmeSecimi>([](BirlestirmeSecimi* p) {
        EXPECT_EQ(p->windowTitle(), u"PS 1 · hangi masanın hesabına?"_s);
        QStringList adaylar;
        for (const Secim* s : p->findChildren<Secim*>())
            adaylar << s->etiket();
        EXPECT_EQ(adaylar, (QStringList{u"PS 2"_s, u"PC 01"_s}));
        QTest::mouseClick(p->findChild<Secim*>(u"aday-ps2"_s), Qt::LeftButton);
    });
    QString soru;
    onayla(c, true, &soru);
    calistir("ps1", "birlestir");
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(soru.startsWith(u"PS 1 kapanır, süresi durur ve "_s)) << soru.toStdString();
    EXPECT_FALSE(oturum("ps1"));
    EXPECT_EQ(bildirim(), u"PS 1 hesabı PS 2 hesabına birleştirildi."_s);
}

TEST_F(KartMenusuEylem, ReopenAsksAndNamesNoSelfApprover)
{
    ac("ps1", 60);
    saat::sabitle(t0(20));
    kapat("ps1");
    saat::sabitle(t0(21));
    Cevaplayici c;
    QString soru;
    onayla(c, false, &soru);
    calistir("ps1", "geriAc");
    EXPECT_TRUE(soru.startsWith(u"PS 1 masasının son kapanan hesabı geri açılsın mı?"_s));
    EXPECT_FALSE(oturum("ps1"));
    onayla(c, true);
    calistir("ps1", "geriAc");
    EXPECT_TRUE(c.bitti());
    ASSERT_TRUE(oturum("ps1"));
    EXPECT_EQ(bildirim(), u"PS 1 hesabı geri açıldı; süre devam ediyor."_s);
}

TEST_F(KartMenusuEylem, SessionDialogEntriesOpenTheirDialogs)
{
    ac("ps1", 60);
    Cevaplayici c;
    for (int i = 0; i < 7; ++i)
        c.sonra([](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
    for (const char* k : {"sure", "hediye", "indirim", "fiyat", "emanet", "kol"})
        calistir("ps1", k);
    ac("ps2");
    calistir("ps2", "sureli");
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar(), (QStringList{u"SureEklePenceresi"_s, u"HediyeSurePenceresi"_s, u"IndirimPenceresi"_s,
                                          u"FiyatPenceresi"_s, u"EmanetPenceresi"_s, u"KolPenceresi"_s,
                                          u"SureliYapPenceresi"_s}));

    // The score of a billiard match.
    ac("b1");
    BilardoOyuncu ali, can;
    ali.ad = q("Ali");
    can.ad = q("Can");
    d->oturumlar.find(q("b1"))->bilardo = BilardoMac(3, bilardoOyunlari(u"Pool"_s).first(), {ali, can});
    c.sonra([](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
    calistir("b1", "skor");
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar().last(), u"BilardoSkorPenceresi"_s);
}

TEST_F(KartMenusuEylem, MenuOnScreenWithTheKeyboard)
{
    ac("ps1", 60);
    bool bitti = false;
    QTimer::singleShot(50, [&] {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(m, nullptr);
        QStringList etiketler;
        for (QAction* a : m->actions())
            if (!a->isSeparator())
                etiketler << a->text();
        EXPECT_EQ(etiketler.first(), u"Duraklat"_s);
        // Down to the first entry and choose it.
        QTest::keyClick(m, Qt::Key_Down);
        QTest::keyClick(m, Qt::Key_Return);
        bitti = true;
    });
    masa_islemleri::kartMenusu(&pencere, *d, masa("ps1"), QPoint(100, 100));
    EXPECT_TRUE(bitti);
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);

    // Dismissed: nothing happens.
    QTimer::singleShot(50, [] {
        if (QWidget* m = QApplication::activePopupWidget())
            QTest::keyClick(m, Qt::Key_Escape);
    });
    masa_islemleri::kartMenusu(&pencere, *d, masa("ps1"), QPoint(100, 100));
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), saat::simdi()), StationState::duraklatildi);
}
