// The station card at the floor's clock: the state look with the status
// line, the big figure and the bar over the card states; the live amount;
// the reservation line; what small cards leave out; which dropped cards a
// card accepts.

#include "dare_zemin_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/bilardo_skor.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/kart_gorunumu.h"
#include "features/dare/ps_karti.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace dare_zemin;

namespace {

class DareKart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(saat1530());
        d = bosSalon(a, Paket::multi,
                     {masa("ps1", "PS 1"), masa("ps2", "PS 2"), masa("ps3", "PS 3"), masa("sim1", "Sim 1", "Simülatör"),
                      masa("b1", "Masa 1", "Pool"), masa("pc1", "PC 1", "PC")});
    }
    void TearDown() override
    {
        saat::serbest();
    }

    KartGorunumu gor(const char* id, std::optional<KartBoyutu> boyut = std::nullopt)
    {
        return kartGorunumu(*d, KartOrtami::of(*d), renk(), *d->stationById(q(id)), saat1530(), false, boyut);
    }

    AppSettings a;
    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(DareKart, StateLookStatusFigureAndBar)
{
    const DareRenk& r = renk();
    struct Satir
    {
        const char* ad;
        std::function<void(DareStore&)> kur;
        QString rozet;
        QRgb arka;
        QString durum;
        QString rakam;
        QRgb rakamRengi;
        double cubuk;
    };
    const QList<Satir> satirlar{
        {"free-cancel window", [](DareStore& d) { ac(d, q("ps1"), 2, 60); }, u"Dolu"_s, r.panel,
         u"Ücretsiz iptal · ilk 5 dk"_s, u"0:58"_s, r.yazi, 2.0 / 60},
        {"running", [](DareStore& d) { ac(d, q("ps1"), 15, 60); }, u"Dolu"_s, r.panel, u"Kalan · geçen 0:15"_s,
         u"0:45"_s, r.yazi, 0.25},
        {"paused after 50 of 60", [](DareStore& d) {
             ac(d, q("ps1"), 55, 60);
             DareIslemleri::duraklat(d, q("ps1"), saat1530(-5));
         },
         u"Duraklatıldı"_s, qRgba(0xEA, 0xB3, 0x08, 0x1F), u"Duraklatıldı · kalan 0:10 · oynanan"_s, u"0:50"_s,
         r.yazi, 5.0 / 6},
        {"paused after 65 of 60", [](DareStore& d) {
             ac(d, q("ps1"), 70, 60);
             DareIslemleri::duraklat(d, q("ps1"), saat1530(-5));
         },
         u"Duraklatıldı"_s, qRgba(0xEA, 0xB3, 0x08, 0x1F), u"Duraklatıldı · oynanan"_s, u"1:05"_s, r.yazi, 1},
        {"7 minutes over", [](DareStore& d) { ac(d, q("ps1"), 67, 60); }, u"Süre doldu"_s,
         qRgba(0xDC, 0x26, 0x26, 0x24), u"Süre aşıldı · geçen 1:07"_s, u"+0:07"_s, r.uyari, 1},
        {"open-ended", [](DareStore& d) { ac(d, q("ps1"), 75, std::nullopt); }, u"Dolu"_s, r.panel,
         u"Süresiz · geçen"_s, u"1:15"_s, r.yazi, 0},
        {"stopped for the bill", [](DareStore& d) {
             ac(d, q("ps1"), 90, 60);
             DareIslemleri::stopForBill(d, q("ps1"), saat1530(-20));
         },
         u"Süre durdu"_s, r.panel, u"Süre durdu"_s, u"1:10"_s, r.yazi, 0},
        {"payment asked by Dare 2", [](DareStore& d) {
             ac(d, q("ps1"), 90, 60);
             DareIslemleri::stopForBill(d, q("ps1"), saat1530(-20));
             DareIslemleri::sessionOf(d, q("ps1"))->hesapIsteyen = q("Dare 2");
         },
         u"Hesap al"_s, qRgba(0x7C, 0x3A, 0xED, 0x1F), u"Ödeme bekliyor · Dare 2"_s, u"1:10"_s, r.yazi, 0},
        {"bill asked from the QR menu while running", [](DareStore& d) {
             ac(d, q("ps1"), 30, 120);
             DareIslemleri::sessionOf(d, q("ps1"))->hesapIsteyen = q("Müşteri");
         },
         u"Hesap al"_s, qRgba(0x7C, 0x3A, 0xED, 0x1F), u"Kalan · geçen 0:30"_s, u"1:30"_s, r.yazi, 0.25},
        {"free session running", [](DareStore& d) {
             DareIslemleri::AcilisSecenekleri o;
             o.ucretsiz = true;
             ac(d, q("ps1"), 30, 60, o);
         },
         u"Ücretsiz"_s, r.panel, u"Kalan · geçen 0:30"_s, u"0:30"_s, r.yazi, 0.5},
        // A damaged file: a plan of 0 minutes shows a used-up bar.
        {"plan of 0 minutes, paused before any play", [](DareStore& d) {
             ac(d, q("ps1"), 10, 60);
             DareIslemleri::duraklat(d, q("ps1"), saat1530(-10));
             DareIslemleri::sessionOf(d, q("ps1"))->plannedMinutes = 0;
         },
         u"Duraklatıldı"_s, qRgba(0xEA, 0xB3, 0x08, 0x1F), u"Duraklatıldı · kalan 0:00 · oynanan"_s, u"0:00"_s,
         r.yazi, 1},
        // Opened after the floor's clock was taken: just begun.
        {"opened after the floor's clock", [](DareStore& d) {
             DareIslemleri::AcilisSecenekleri o;
             o.now = saat1530(1);
             ASSERT_EQ(DareIslemleri::openSession(d, *d.stationById(q("ps1")), 2, std::nullopt, 60, o), std::nullopt);
         },
         u"Dolu"_s, r.panel, u"Kalan · geçen 0:00"_s, u"1:00"_s, r.yazi, 0},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.ad);
        SetUp();
        s.kur(*d);
        const KartGorunumu g = gor("ps1");
        EXPECT_EQ(g.rozet, s.rozet);
        EXPECT_EQ(g.arka, s.arka);
        EXPECT_EQ(g.durumSatiri, s.durum);
        EXPECT_EQ(g.rakam, s.rakam);
        EXPECT_EQ(g.rakamRengi, s.rakamRengi);
        ASSERT_TRUE(g.cubuk);
        EXPECT_NEAR(*g.cubuk, s.cubuk, 1e-9);
    }
    // The free-cancel line is green and heavy; the gift icon marks a free
    // session once it is no longer running.
    SetUp();
    ac(*d, q("ps1"), 2, 60);
    EXPECT_EQ(gor("ps1").durumRengi, r.basari);
    EXPECT_TRUE(gor("ps1").durumKalin);
    DareIslemleri::AcilisSecenekleri o;
    o.ucretsiz = true;
    ac(*d, q("ps2"), 30, 60, o);
    EXPECT_FALSE(gor("ps2").hediye);
    DareIslemleri::duraklat(*d, q("ps2"), saat1530(-1));
    EXPECT_TRUE(gor("ps2").hediye);
    // The session opened after the clock has played and cost nothing.
    SetUp();
    o = {};
    o.now = saat1530(1);
    ASSERT_EQ(DareIslemleri::openSession(*d, *d->stationById(q("ps1")), 2, std::nullopt, 60, o), std::nullopt);
    EXPECT_EQ(gor("ps1").tutar, 0);
}

TEST_F(DareKart, TintAndClassLook)
{
    a.kartRenkli = true;
    ac(*d, q("ps1"), 15, 60);
    EXPECT_EQ(gor("ps1").arka, qRgba(0xDC, 0x26, 0x26, 0x14));
    EXPECT_EQ(gor("ps2").arka, qRgba(0x16, 0xA3, 0x4A, 0x14));
    EXPECT_EQ(gor("ps2").rozet, u"Boş");
    // A simulator and a billiard table keep their own surfaces.
    EXPECT_EQ(gor("sim1").arka, 0xFF161D2EU);
    EXPECT_EQ(gor("sim1").simgeRengi, 0xFF4ADE80U);
    EXPECT_EQ(gor("b1").arka, d->stationById(q("b1"))->cuhaRengi());
    EXPECT_EQ(gor("b1").birincil, 0xFFFFFFFFU);
    d->masalar[4].cuha = 0xFFCDBB92;
    EXPECT_EQ(gor("b1").birincil, 0xFF14201AU);
    // A station in maintenance with an open session shows the session.
    d->bakimdakilerHam.insert(q("ps1"), q("Kol arızalı"));
    d->bakimdakilerHam.insert(q("ps2"), QString());
    EXPECT_EQ(gor("ps1").rozet, u"Dolu");
    EXPECT_EQ(gor("ps2").rozet, u"Bakımda");
    EXPECT_EQ(gor("ps2").bosYazi, u"Arızalı / bakımda · süre açılmaz");
    // The session's device in the chip, marked when it is not the station's.
    DareIslemleri::AcilisSecenekleri o;
    o.cihaz = q("PS4");
    ac(*d, q("ps3"), 5, 60, o);
    EXPECT_EQ(gor("ps3").cihaz, u"PS4");
    EXPECT_TRUE(gor("ps3").cihazFarkli);
    EXPECT_FALSE(gor("sim1").cihaz);
}

// A state's line in its colour (the free cancel's green, a reservation's
// purple, the unpaid-play red) reads on every cloth, dark or light.
TEST_F(DareKart, StateLinesReadOnTheBilliardCloth)
{
    const Randevu rv = randevu(q("b1"), saat1530(60));
    for (const quint32 cuha : {0xFF0F6B3Au, 0xFF1E4FA8u, 0xFF7A1F2Bu, 0xFFCDBB92u}) {
        SCOPED_TRACE(QString::number(cuha, 16).toStdString());
        SetUp();
        d->masalar[4].cuha = cuha;
        const auto okunur = [&](const QString& satir, QRgb renk) {
            EXPECT_GE(okunur_yazi::karsitlik(renk, gor("b1").arka), 4.5) << satir.toStdString();
        };
        d->randevular.ata({rv});
        ASSERT_EQ(gor("b1").bosTuru, BosSatir::rezerve);
        okunur(gor("b1").bosYazi, gor("b1").bosRenk);
        d->kacakUyarilari.insert(q("b1"), KacakUyari{q("b1"), saat1530(-4), q("Oyun açık, süre yok")});
        ASSERT_EQ(gor("b1").bosTuru, BosSatir::kacak);
        okunur(gor("b1").bosYazi, gor("b1").bosRenk);
        d->kacakUyarilari.remove(q("b1"));
        ac(*d, q("b1"), 2, 60);
        ASSERT_TRUE(gor("b1").durumSatiri.startsWith(u"Ücretsiz iptal"_s)) << gor("b1").durumSatiri.toStdString();
        okunur(gor("b1").durumSatiri, gor("b1").durumRengi);
        // The header's gift and deposit icons stand out from the cloth.
        Session& ot = *DareIslemleri::sessionOf(*d, q("b1"));
        ot.ucretsiz = true;
        ot.emanetler << q("Telefon");
        DareIslemleri::duraklat(*d, q("b1"), saat1530(1));
        const KartGorunumu g = gor("b1");
        ASSERT_TRUE(g.hediye);
        ASSERT_TRUE(g.emanet);
        EXPECT_GE(okunur_yazi::karsitlik(g.hediyeRengi, g.arka), 3.0) << "gift";
        EXPECT_GE(okunur_yazi::karsitlik(g.emanetRengi, g.arka), 3.0) << "deposit";
        // Time up: the overdue figure in its warning colour.
        SetUp();
        d->masalar[4].cuha = cuha;
        ac(*d, q("b1"), 90, 60);
        ASSERT_EQ(gor("b1").durum, StationState::doldu);
        EXPECT_GE(okunur_yazi::karsitlik(gor("b1").rakamRengi, gor("b1").arka), 3.0) << "overdue figure";
    }
}

TEST_F(DareKart, AmountCountsAGiftOnlyDownToZeroPlay)
{
    ac(*d, q("ps1"), 60, 120);
    const Session& s = *DareIslemleri::sessionOf(std::as_const(*d), q("ps1"));
    ASSERT_EQ(DareIslemleri::liveCharge(*d, s, saat1530()).amount(), 6000);
    BillLine hediye;
    hediye.id = q("hediye-1-1");
    hediye.title = q("Hediye süre · 100 dk");
    hediye.amount = -10000;
    DareIslemleri::sessionOf(*d, q("ps1"))->bill.addLine(hediye);
    BillLine kola;
    kola.id = q("kola-1");
    kola.kind = LineKind::urun;
    kola.amount = 4500;
    DareIslemleri::sessionOf(*d, q("ps1"))->bill.addLine(kola);
    // Play 60 TL, gift −100 TL: the two count 0, the cola 45 TL on top.
    EXPECT_EQ(gor("ps1").tutar, 4500);
    a.kartTutar = false;
    EXPECT_FALSE(gor("ps1").tutar);
}

TEST_F(DareKart, ReservationLineUpTo13HoursAhead)
{
    Randevu r = randevu(q("ps1"), saat1530());
    const struct
    {
        int dakika;
        bool gorunur;
    } satirlar[] = {{12 * 60 + 59, true}, {13 * 60, false}, {-20, true}, {-61, false}};
    for (const auto& s : satirlar) {
        SCOPED_TRACE(s.dakika);
        r.baslangic = saat1530(s.dakika);
        d->randevular.ata({r});
        const KartGorunumu g = gor("ps1");
        EXPECT_EQ(g.bosTuru == BosSatir::rezerve, s.gorunur);
        if (s.gorunur) {
            EXPECT_EQ(g.bosYazi, u"Rezerve "_s + r.baslangic.toQDateTime().toString(u"HH:mm"_s) + u" · Mert"_s);
        }
    }
    a.modulDegistir(Modul::randevu, false);
    r.baslangic = saat1530(30);
    d->randevular.ata({r});
    EXPECT_EQ(gor("ps1").bosTuru, BosSatir::tikla);
}

TEST_F(DareKart, SmallCardsLeaveOut)
{
    ac(*d, q("ps1"), 30, 60, {}, 2, q("fc26"));
    DareIslemleri::AcilisSecenekleri kisi;
    kisi.kisiBasi = true;
    ac(*d, q("b1"), 30, 60, kisi, 4);
    const KartGorunumu orta = gor("ps1"), kucuk = gor("ps1", KartBoyutu::kucuk);
    EXPECT_TRUE(orta.cihaz && orta.oyunSatiri && orta.cubuk);
    EXPECT_EQ(orta.kolSayisi, 2);
    EXPECT_EQ(orta.oyunAdi, u"EA FC 26");
    EXPECT_FALSE(kucuk.cihaz);
    EXPECT_FALSE(kucuk.oyunSatiri);
    EXPECT_FALSE(kucuk.cubuk);
    EXPECT_TRUE(kucuk.tutar);
    EXPECT_EQ(gor("ps2").bosTuru, BosSatir::tikla);
    EXPECT_EQ(gor("ps2", KartBoyutu::kucuk).bosTuru, BosSatir::yok);
    EXPECT_EQ(gor("b1", KartBoyutu::kucuk).kisiSatiri, u"4 kişi · kişi başı");
}

// A 1024-wide floor with the menu open gives five columns of about 150
// pixels: the station's name stays whole and a badge that does not fit
// beside it becomes a dot of its colour, its text under the pointer.
TEST_F(DareKart, OnANarrowCardTheBadgeGivesWayToTheName)
{
    ac(*d, q("sim1"), 90, 60);   // time up
    ac(*d, q("ps1"), 30, 60);    // running: "Dolu"
    struct Durum
    {
        const char* id;
        int genislik;
        bool nokta;
    };
    for (const Durum& c : {Durum{"sim1", 150, true}, Durum{"sim1", 260, false}, Durum{"ps1", 150, false}}) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.genislik));
        PsKarti k;
        k.ayarla(gor(c.id, KartBoyutu::kucuk));
        k.resize(c.genislik, 150);
        k.grab();
        EXPECT_EQ(k.gorunenAd(), d->stationById(q(c.id))->name) << "the name whole";
        EXPECT_EQ(k.rozetNokta(), c.nokta);
        if (c.nokta) {
            // The dot stands at the header's right end.
            std::optional<QString> ipucu;
            for (int x = c.genislik - 30; x < c.genislik && !ipucu; ++x)
                for (int y = 0; y < 40 && !ipucu; ++y)
                    ipucu = k.ipucuAt(QPoint(x, y));
            EXPECT_EQ(ipucu.value_or(QString()), gor(c.id, KartBoyutu::kucuk).rozet);
        }
    }
    EXPECT_EQ(gor("sim1").rozet, u"Süre doldu");
}

TEST_F(DareKart, DropTargetsFollowTheMoveAndMergeRule)
{
    a.kartBoyutu = KartBoyutu::orta;
    dare_screen::Ekler ekler;
    ekler.masaBirak = [](QWidget*, DareStore&, const QString&, const QString&) {};
    ac(*d, q("ps1"), 30, 60);
    ac(*d, q("ps2"), 30, 60);
    ac(*d, q("ps3"), 30, 60);
    Session& odenmis = *DareIslemleri::sessionOf(*d, q("ps3"));
    BillLine l;
    l.id = q("kola-1");
    l.kind = LineKind::urun;
    l.amount = 4500;
    odenmis.bill.addLine(l);
    odenmis.bill.payAll(PayMethod::nakit, {.at = saat1530()});
    ac(*d, q("pc1"), 30, 60);
    DareIslemleri::duraklat(*d, q("pc1"), saat1530(-1));
    DareScreen zemin(*d, ekler);
    zemin.resize(1400, 800);
    zemin.show();
    QCoreApplication::processEvents();
    const struct
    {
        const char* kaynak;
        const char* hedef;
        QString kaplama;
    } satirlar[] = {
        {"ps1", "sim1", QString()},            // a console onto a free simulator
        {"ps1", "b1", u"Buraya taşı"_s},       // onto a free table
        {"ps1", "ps3", QString()},             // onto a fully paid bill
        {"ps1", "ps2", u"Hesabı birleştir"_s}, // onto an unpaid bill
        {"pc1", "b1", QString()},              // a paused session does not move
        {"pc1", "ps2", u"Hesabı birleştir"_s}, // but merges
        {"ps1", "ps1", QString()},
    };
    for (const auto& s : satirlar) {
        SCOPED_TRACE(std::string(s.kaynak) + " -> " + s.hedef);
        SuruklenenKart* hedef = zemin.kart(q(s.hedef));
        ASSERT_NE(hedef, nullptr);
        EXPECT_EQ(hedef->kabulEder(q(s.kaynak)), !s.kaplama.isEmpty());
        QMimeData veri;
        veri.setData(SuruklenenKart::mimeTuru, QByteArray(s.kaynak));
        QDragEnterEvent gir(QPoint(10, 10), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(hedef, &gir);
        EXPECT_EQ(hedef->kaplamaGorunur(), !s.kaplama.isEmpty());
        if (!s.kaplama.isEmpty()) {
            EXPECT_EQ(hedef->kaplamaYazisi(), s.kaplama);
        }
        QDragLeaveEvent cik;
        QCoreApplication::sendEvent(hedef, &cik);
        EXPECT_FALSE(hedef->kaplamaGorunur());
    }
    EXPECT_TRUE(zemin.kart(q("ps1"))->suruklenebilir());
    EXPECT_FALSE(zemin.kart(q("b1"))->suruklenebilir());
    // Without a drop action nothing can be picked up.
    dare_screen::ekleriTak(&zemin, {});
    EXPECT_FALSE(zemin.kart(q("ps1"))->suruklenebilir());
}

TEST_F(DareKart, DropAsksTheDropActionOnce)
{
    QStringList birakilan;
    dare_screen::Ekler ekler;
    ekler.masaBirak = [&](QWidget*, DareStore&, const QString& k, const QString& h) { birakilan << k + u'>' + h; };
    ac(*d, q("ps1"), 30, 60);
    DareScreen zemin(*d, ekler);
    zemin.resize(1000, 700);
    zemin.show();
    QCoreApplication::processEvents();
    SuruklenenKart* hedef = zemin.kart(q("ps2"));
    QMimeData veri;
    veri.setData(SuruklenenKart::mimeTuru, "ps1");
    QDragEnterEvent gir(QPoint(10, 10), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hedef, &gir);
    QDropEvent birak(QPointF(10, 10), Qt::MoveAction, &veri, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hedef, &birak);
    QCoreApplication::processEvents();
    EXPECT_EQ(birakilan, QStringList{u"ps1>ps2"_s});
    // A refused card is not dropped.
    QMimeData kendi;
    kendi.setData(SuruklenenKart::mimeTuru, "ps2");
    QDragEnterEvent gir2(QPoint(10, 10), Qt::MoveAction, &kendi, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hedef, &gir2);
    QDropEvent birak2(QPointF(10, 10), Qt::MoveAction, &kendi, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(hedef, &birak2);
    QCoreApplication::processEvents();
    EXPECT_EQ(birakilan.size(), 1);
}

TEST_F(DareKart, ABilliardMatchShowsItsScoreBoxOnCardsThatAreNotSmall)
{
    BilardoOyunu sekiz;
    for (const BilardoOyunu& o : bilardoOyunlari(q("Pool")))
        if (o.ad == u"8 Top"_s)
            sekiz = o;
    BilardoOyuncu ali, veli;
    ali.ad = q("Ali");
    veli.ad = q("Veli");
    DareIslemleri::AcilisSecenekleri mac;
    mac.bilardo = BilardoMac(sekiz.hedef, sekiz, {ali, veli});
    ac(*d, q("b1"), 30, std::nullopt, mac, 2);

    SuruklenenKart kart(*d, *d->stationById(q("b1")));
    kart.resize(260, 150);
    kart.guncelle(*d->stationById(q("b1")), gor("b1"));
    auto* kutu = qobject_cast<BilardoSkorKutusu*>(kart.kart()->ortaKutusu());
    ASSERT_NE(kutu, nullptr);
    EXPECT_EQ(kutu->altSatir(), u"8 Top · 5 frame alan kazanır"_s);
    EXPECT_GT(kutu->height(), 0);

    // A step of the match reaches the box with the next drawing.
    DareIslemleri::sessionOf(*d, q("b1"))->bilardo->frameKazandi(0);
    kart.guncelle(*d->stationById(q("b1")), gor("b1"));
    EXPECT_EQ(kart.kart()->ortaKutusu(), kutu);

    // A tap on the box opens the score dialog, not the card's own action.
    bool acildi = false;
    QTimer::singleShot(50, [&acildi] {
        if (auto* w = qobject_cast<BilardoSkorPenceresi*>(QApplication::activeModalWidget())) {
            acildi = true;
            w->close();
        }
    });
    kart.show();
    QTest::mouseClick(kutu, Qt::LeftButton);
    QTest::qWait(150);
    EXPECT_TRUE(acildi);

    // Small cards and a session without a match show no box.
    kart.guncelle(*d->stationById(q("b1")), gor("b1", KartBoyutu::kucuk));
    EXPECT_EQ(kart.kart()->ortaKutusu(), nullptr);
    kart.guncelle(*d->stationById(q("b1")), gor("b1"));
    ASSERT_NE(kart.kart()->ortaKutusu(), nullptr);
    DareIslemleri::sessionOf(*d, q("b1"))->bilardo.reset();
    kart.guncelle(*d->stationById(q("b1")), gor("b1"));
    EXPECT_EQ(kart.kart()->ortaKutusu(), nullptr);
}
