// A card dropped on another: the move onto a free station and the merge
// into an open bill, confirmed, declined and refused meanwhile; and the
// correction of a closed bill's payment method.

#include "kart_menusu_yardim.h"

#include "features/dare/dare_ekleri.h"
#include "features/dare/kart_gorunumu.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/dare/oturum_degistir_dialog.h"
#include "features/dare/ps_karti.h"

#include <QMimeData>

#include <tuple>

using namespace kart_menusu_test;

namespace {

class KartMenusuSurukle : public KartMenusuTest
{
protected:
    void birak(const char* kaynak, const char* hedef)
    {
        masa_islemleri::masaBirak(&pencere, *d, q(kaynak), q(hedef));
    }
};

} // namespace

TEST_F(KartMenusuSurukle, MoveConfirmedDeclinedAndRefusedMeanwhile)
{
    ac("ps1", 60, "fc26");
    Cevaplayici c;
    QString soru;
    onayla(c, false, &soru);
    birak("ps1", "ps2");
    EXPECT_EQ(soru, u"PS 1, PS 2 masasına taşınsın mı? Geçen süre ve ürünler kalır, bundan sonrası PS 2 fiyatıyla hesaplanır."_s);
    EXPECT_TRUE(oturum("ps1"));
    EXPECT_EQ(bildirimSayisi(), 0);

    onayla(c, true);
    birak("ps1", "ps2");
    EXPECT_FALSE(oturum("ps1"));
    ASSERT_TRUE(oturum("ps2"));
    EXPECT_EQ(bildirim(), u"PS 1 → PS 2 taşındı."_s);

    // The target is taken while the question is open: the store refuses.
    c.sonra<OnayDialog>([this](OnayDialog* o) {
        dare_test::oturumAc(*d, "ps3", std::nullopt, std::nullopt);
        QTest::mouseClick(o->evetDugmesi(), Qt::LeftButton);
    });
    birak("ps2", "ps3");
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(oturum("ps2"));
    EXPECT_EQ(bildirim(), u"Hedef masa dolu."_s);

    // Nothing to move, or no such target: nothing is asked.
    const qsizetype n = bildirimSayisi();
    birak("ps1", "ps2");
    birak("ps2", "yok");
    EXPECT_EQ(bildirimSayisi(), n);
}

TEST_F(KartMenusuSurukle, MergeConfirmedAndDeclined)
{
    ac("ps1");
    ac("ps2");
    DareIslemleri::urunEkle(*d, q("ps1"), d->urunler[0], q("test"), 2);
    Cevaplayici c;
    QString soru;
    onayla(c, false, &soru);
    birak("ps1", "ps2");
    EXPECT_EQ(soru, u"PS 1 kapanır, süresi durur ve "_s + money::formatTl(DareIslemleri::anlikToplam(*d, q("ps1")))
                        + u" tutarındaki hesabı PS 2 hesabına geçer. PS 2 masasının süresi işlemeye devam eder. Bu işlem geri alınamaz."_s);
    EXPECT_TRUE(oturum("ps1"));
    onayla(c, true);
    birak("ps1", "ps2");
    EXPECT_FALSE(oturum("ps1"));
    EXPECT_EQ(bildirim(), u"PS 1 hesabı PS 2 hesabına birleştirildi."_s);
    EXPECT_TRUE(c.bitti());
}

TEST_F(KartMenusuSurukle, CardDropReachesTheHook)
{
    dare_screen::Ekler ekler;
    masa_islemleri::kartEylemleriniVer(ekler);
    dare_screen::ekleriTak(&pencere, ekler);
    ac("ps1");
    SuruklenenKart kaynak(*d, masa("ps1"), &pencere);
    SuruklenenKart hedef(*d, masa("ps2"), &pencere);
    kaynak.setGeometry(0, 0, 200, 120);
    hedef.setGeometry(220, 0, 200, 120);
    kaynak.show();
    hedef.show();
    EXPECT_TRUE(kaynak.suruklenebilir());
    EXPECT_TRUE(hedef.kabulEder(q("ps1")));
    EXPECT_FALSE(kaynak.kabulEder(q("ps1")));
    Cevaplayici c;
    onayla(c, true);
    QMimeData veri;
    veri.setData(SuruklenenKart::mimeTuru, "ps1");
    QDragEnterEvent giris(QPoint(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&hedef, &giris);
    QDropEvent birakma(QPointF(5, 5), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&hedef, &birakma);
    for (int i = 0; i < 50 && !c.bitti(); ++i)
        QTest::qWait(10);
    QTest::qWait(20);
    EXPECT_TRUE(oturum("ps2"));
}

// --- payment method correction ----------------------------------------------------

TEST_F(KartMenusuSurukle, CorrectionOffersCashCardAndTransferOnly)
{
    // A bill paid in cash and card, one paid from the member balance only.
    ac("ps1", 60);
    saat::sabitle(t0(10));
    kapat("ps1", {PayMethod::nakit, PayMethod::kart});
    json::Object bakiyeli;
    bakiyeli["id"] = "B-bakiye";
    bakiyeli["masaId"] = "ps1";
    bakiyeli["masa"] = json::str(u"PS 1"_s);
    bakiyeli["closedAt"] = json::tarihYaz(t0(20));
    json::Object odeme;
    odeme["no"] = 1;
    odeme["method"] = "bakiye";
    odeme["amount"] = 2000;
    bakiyeli["payments"] = json::Array{odeme};
    d->hesaplar.ekle(bakiyeli);
    Cevaplayici c;
    c.sonra<SecenekListesi>([](SecenekListesi* p) {
        EXPECT_EQ(p->windowTitle(), u"PS 1 · hangi ödeme?"_s);
        ASSERT_EQ(p->dugmeler().size(), 2);
        EXPECT_EQ(p->dugmeler()[0]->accessibleName(), u"15:40 kapanan hesap · "_s + money::formatTl(1000) + u" · Nakit"_s);
        EXPECT_TRUE(p->dugmeler()[1]->accessibleName().endsWith(u" · Kart"_s));
        QTest::mouseClick(p->dugmeler()[1], Qt::LeftButton);
    });
    c.sonra<SecenekListesi>([](SecenekListesi* p) {
        EXPECT_TRUE(p->windowTitle().endsWith(u" · şu an Kart"_s)) << p->windowTitle().toStdString();
        QStringList secenekler;
        for (QAbstractButton* b : p->dugmeler())
            secenekler << b->accessibleName();
        EXPECT_EQ(secenekler, (QStringList{u"Nakit"_s, u"Havale"_s}));
        QTest::mouseClick(p->dugmeler()[1], Qt::LeftButton);
    });
    calistir("ps1", "odemeDuzelt");
    EXPECT_TRUE(c.bitti());
    const json::Object kayit = d->hesaplar[d->hesaplar.size() - 2].nesne();
    const json::Array& odemeler = kayit.at("payments").as_array();
    EXPECT_EQ(json::jStr(odemeler[1].as_object().at("method")), u"havale"_s);
    EXPECT_TRUE(bildirim().startsWith(u"PS 1: "_s));
    EXPECT_TRUE(bildirim().endsWith(u" Kart → Havale düzeltildi."_s)) << bildirim().toStdString();
}

// A record written by an older build: the payment the cashier picks is
// the one corrected, or the notice says why nothing was. Two payments
// numbered alike name neither; a card numbered past an int is the card,
// not the cash its low bits name; a payment corrected at another register
// while the method was being picked is not changed again.
TEST_F(KartMenusuSurukle, CorrectionReachesThePaymentPickedOrSaysWhyNot)
{
    struct Vaka
    {
        const char* ad;
        qint64 kartNo;    // the cash is number 1
        bool arada;       // the card made a transfer meanwhile
        QString bildirim;
        const char* nakit; // the methods afterwards
        const char* kart;
    };
    const Vaka vakalar[] = {
        {"two numbered alike", 1, false,
         u"Bu hesapta aynı numaralı birden çok ödeme var; ödeme şekli değiştirilemez."_s, "nakit", "kart"},
        {"the card's number past an int", 4294967297, false,
         u"PS 1: "_s + money::formatTl(2000) + u" Kart → Nakit düzeltildi."_s, "nakit", "nakit"},
        {"corrected meanwhile", 2, true, u"Hesap bu arada değişti; yeniden bak."_s, "nakit", "havale"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        d->hesaplar.temizle();
        json::Object kayit;
        kayit["id"] = "B-1";
        kayit["masaId"] = "ps1";
        kayit["masa"] = json::str(u"PS 1"_s);
        kayit["closedAt"] = json::tarihYaz(t0(-20));
        json::Array odemeler;
        for (const auto& [no, yontem, tutar] : {std::tuple<qint64, const char*, qint64>{1, "nakit", 1000},
                                                 std::tuple<qint64, const char*, qint64>{v.kartNo, "kart", 2000}}) {
            json::Object o;
            o["no"] = no;
            o["method"] = yontem;
            o["amount"] = tutar;
            odemeler.push_back(o);
        }
        kayit["payments"] = std::move(odemeler);
        d->hesaplar.ekle(kayit);
        Cevaplayici c;
        c.sonra<SecenekListesi>([](SecenekListesi* p) {
            ASSERT_EQ(p->dugmeler().size(), 2);
            QTest::mouseClick(p->dugmeler()[1], Qt::LeftButton);
        });
        c.sonra<SecenekListesi>([&](SecenekListesi* p) {
            EXPECT_EQ(p->windowTitle(), money::formatTl(2000) + u" · şu an Kart"_s);
            if (v.arada) {
                EXPECT_EQ(DareIslemleri::odemeYontemiDuzelt(*d, u"B-1"_s, v.kartNo, PayMethod::havale), std::nullopt);
            }
            // Nakit.
            QTest::mouseClick(p->dugmeler()[0], Qt::LeftButton);
        });
        calistir("ps1", "odemeDuzelt");
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(bildirim(), v.bildirim);
        const json::Object ilkKayit = d->hesaplar[0].nesne();
        const json::Array& sonra = ilkKayit.at("payments").as_array();
        EXPECT_EQ(json::jStr(sonra[0].as_object().at("method")), QString::fromUtf8(v.nakit));
        EXPECT_EQ(json::jStr(sonra[1].as_object().at("method")), QString::fromUtf8(v.kart));
    }
}

TEST_F(KartMenusuSurukle, CorrectionFiveNewestOfThePeriod)
{
    for (int i = 0; i < 6; ++i) {
        saat::sabitle(t0(i * 10));
        ac("ps2", 60);
        saat::sabitle(t0(i * 10 + 5));
        kapat("ps2");
    }
    const QList<json::Object> l = DareIslemleri::odemesiDuzeltilebilirHesaplar(*d, q("ps2"));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(json::jStr(json::Okuyucu(l.first())["closedAt"]).mid(11, 5), u"16:25"_s);
    EXPECT_EQ(json::jStr(json::Okuyucu(l.last())["closedAt"]).mid(11, 5), u"15:45"_s);

    // Closed into the day: nothing is offered, and the entry has gone.
    GunSonu g;
    g.baslangic = t0(-600);
    g.bitis = saat::simdi().addSecs(1);
    d->gunSonlari.ekle(g);
    saat::sabitle(t0(100));
    EXPECT_TRUE(DareIslemleri::odemesiDuzeltilebilirHesaplar(*d, q("ps2")).isEmpty());
    EXPECT_FALSE(oge("ps2", "odemeDuzelt"));
    calistir("ps2", "odemeDuzelt");
    EXPECT_EQ(bildirim(), u"PS 2: gün sonu alınmamış kapanan hesap yok."_s);
}

// --- the card's links ---------------------------------------------------------------

TEST_F(KartMenusuSurukle, CardLinksOpenTheMoveAndTheChange)
{
    ac("ps1", 60, "fc26");
    SuruklenenKart kart(*d, masa("ps1"), &pencere);
    const auto goster = [&] {
        kart.guncelle(masa("ps1"), kartGorunumu(*d, KartOrtami::of(*d), renk(), masa("ps1"), saat::simdi(), false,
                                                KartBoyutu::buyuk));
        // Painting places the links.
        kart.kart()->grab();
    };
    kart.setGeometry(0, 0, 280, 180);
    kart.show();
    goster();
    // Where each link was painted.
    QHash<QString, QPoint> yerler;
    for (int y = 0; y < kart.kart()->height(); y += 2)
        for (int x = 0; x < kart.kart()->width(); x += 2)
            if (const auto b = kart.kart()->baglantiAt(QPoint(x, y)); b && !yerler.contains(*b))
                yerler.insert(*b, kart.kart()->mapTo(&kart, QPoint(x + 4, y + 4)));
    ASSERT_TRUE(yerler.contains(u"aktar"_s));
    ASSERT_TRUE(yerler.contains(u"degistir"_s));

    Cevaplayici c;
    c.sonra<MasaAktarDialog>([](MasaAktarDialog* p) { p->reject(); });
    c.sonra<OturumDegistirDialog>([](OturumDegistirDialog* p) {
        EXPECT_EQ(p->windowTitle(), u"PS 1 · değiştir"_s);
        p->reject();
    });
    QTest::mouseClick(&kart, Qt::LeftButton, {}, yerler[u"aktar"_s]);
    QTest::mouseClick(&kart, Qt::LeftButton, {}, yerler[u"degistir"_s]);
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar(), (QStringList{u"MasaAktarDialog"_s, u"OturumDegistirDialog"_s}));

    // Paused: no links; a PC has no change link.
    ASSERT_EQ(DareIslemleri::duraklat(*d, q("ps1")), std::nullopt);
    goster();
    EXPECT_FALSE(kart.kart()->gorunum().aktarBaglantisi || kart.kart()->gorunum().degistirBaglantisi);
    ac("pc1");
    const KartGorunumu pc = kartGorunumu(*d, KartOrtami::of(*d), renk(), masa("pc1"), saat::simdi(), false,
                                         KartBoyutu::buyuk);
    EXPECT_TRUE(pc.aktarBaglantisi);
    EXPECT_FALSE(pc.degistirBaglantisi);
}
