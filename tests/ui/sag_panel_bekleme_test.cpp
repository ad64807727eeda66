// The waiting list on the request panel and its quick-add dialog; the
// client station's pieces on the card (the connection line and the pulsing
// request strip); the floor putting the panel in place, and following the
// PC agent server's own news.

#include "sag_panel_yardim.h"

#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/bekleyen_satiri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/hizli_bekleyen.h"
#include "features/dare/kart_gorunumu.h"
#include "features/dare/masa_islemleri.h"
#include "features/dare/ps_karti.h"
#include "features/dare/sim_baglanti.h"
#include "features/dare/talep_satiri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"
#include "features/shell/whatsapp.h"
#include "net/ajan_yardim.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVariantAnimation>

#include <functional>

using namespace sag_panel_test;

namespace {

Bekleyen ekle(DareStore& d, const char* ad, int dakikaOnce)
{
    saat::sabitle(t0(-dakikaOnce));
    Bekleyen b = SalonIslemleri::bekleyenEkle(d, q(ad), 2);
    saat::sabitle(t0());
    return b;
}

} // namespace

TEST_F(SagPanelTest, WaitingListOldestFirstWithTheHintOnTheFirst)
{
    moduller({Modul::bekleme});
    EXPECT_EQ(satirlar(u"Bekleme salonu"_s), QStringList{u"Bekleyen müşteri yok"_s});
    EXPECT_TRUE(panel->ekleDugmesi()->isVisibleTo(panel.get()));

    ekle(*d, "Can", 19);
    ekle(*d, "Ece", 25);
    ekle(*d, "Efe", 20);
    ciz();
    const auto bekleyenler = [&] {
        QList<BekleyenSatiri*> l;
        for (QWidget* w : panel->satirlar(u"Bekleme salonu"_s))
            if (auto* b = qobject_cast<BekleyenSatiri*>(w))
                l << b;
        return l;
    };
    QStringList adlar, beklemeler, ipuclari;
    for (BekleyenSatiri* b : bekleyenler()) {
        adlar << b->bekleyen().ad;
        beklemeler << b->bekleme() + (b->beklemeRengi() == renk().uyari ? u" uyarı"_s : u" soluk"_s);
        ipuclari << b->haberSatiri();
    }
    EXPECT_EQ(adlar, (QStringList{u"Ece"_s, u"Efe"_s, u"Can"_s}));
    EXPECT_EQ(beklemeler, (QStringList{u"25 dk uyarı"_s, u"20 dk uyarı"_s, u"19 dk soluk"_s}));
    // Without the WhatsApp module no hint and no button.
    EXPECT_EQ(ipuclari, (QStringList{QString(), QString(), QString()}));
    EXPECT_EQ(bekleyenler().first()->dugmeler().size(), 2);
    EXPECT_EQ(bolum(u"Bekleme salonu"_s)->sayi, 3);

    moduller({Modul::whatsapp});
    ciz();
    ipuclari.clear();
    for (BekleyenSatiri* b : bekleyenler())
        ipuclari << b->haberSatiri();
    EXPECT_EQ(ipuclari, (QStringList{u"Masa boş · WhatsApp'tan haber ver"_s, QString(), QString()}));
    EXPECT_EQ(bekleyenler().first()->dugmeler().last()->etiket(), u"WhatsApp'tan \"masan hazır\" yaz");

    // Once told, the first shows the time and nobody takes the hint over.
    SalonIslemleri::bekleyeneHaberVerildi(*d, bekleyenler().first()->bekleyen().id, q("05321234567"));
    ciz();
    ipuclari.clear();
    for (BekleyenSatiri* b : bekleyenler())
        ipuclari << b->haberSatiri();
    EXPECT_EQ(ipuclari, (QStringList{u"Haber verildi 15:30"_s, QString(), QString()}));
    EXPECT_EQ(bekleyenler().first()->haberRengi(), renk().basari);
    EXPECT_EQ(bekleyenler().first()->dugmeler().last()->etiket(), u"Haber verildi 15:30 · tekrar yaz");

    // No free table: no hint.
    SalonIslemleri::bekleyenGitti(*d, bekleyenler().first()->bekleyen().id, false);
    for (const Station& s : d->gorunenMasalar())
        dare_test::oturumAc(*d, s.id.toUtf8().constData(), std::nullopt, std::nullopt);
    ciz();
    EXPECT_EQ(bekleyenler().first()->haberSatiri(), QString());
}

TEST_F(SagPanelTest, WaitingGuestButtonsByBillLines)
{
    moduller({Modul::bekleme});
    const Bekleyen b = ekle(*d, "Ali", 5);
    ekle(*d, "Veli", 2);
    ciz();
    auto* satir0 = satir<BekleyenSatiri>(u"Bekleme salonu"_s, 0);
    ASSERT_NE(satir0, nullptr);
    const auto etiketler = [](BekleyenSatiri* s) {
        QStringList l;
        for (SimgeDugmesi* x : s->dugmeler())
            l << x->etiket();
        return l;
    };
    EXPECT_EQ(etiketler(satir0), (QStringList{u"Ürün sat"_s, u"Sıradan çıkar (oynamaktan vazgeçti)"_s}));
    EXPECT_EQ(satir0->hesapSatiri(), QString());

    // Selling through the product picker.
    Cevaplayici c;
    c.sonra<SiparisSecDialog>([](SiparisSecDialog* p) {
        p->ekle(q("kola"), 2);
        p->onayDugmesi()->click();
    });
    satir0->dugmeler().first()->click();
    EXPECT_TRUE(c.bitti());
    ciz();
    satir0 = satir<BekleyenSatiri>(u"Bekleme salonu"_s, 0);
    EXPECT_EQ(satir0->hesapSatiri(), u"2 kalem · 90 TL");
    EXPECT_EQ(etiketler(satir0),
              (QStringList{u"Ürün sat"_s, u"Hesabını al ve sıradan çıkar (masaya geçmeden gidiyor)"_s}));

    // Leaving with the bill: a quick sale with the lines, its bill opened.
    QString acilan;
    // The page opened stands alone without a page stack: it goes with the
    // test, not left open for the tests after it.
    QPointer<QWidget> sayfa;
    const auto sayfaGider = qScopeGuard([&sayfa] { delete sayfa.data(); });
    dare_screen::ekleriTak(panel.get(), {.hesapSayfasi = [&](DareStore&, const QString& masaId, std::function<void()>) {
                                  acilan = masaId;
                                  sayfa = new QWidget;
                                  return sayfa.data();
                              }});
    c.sonra<OnayDialog>([](OnayDialog* p) { p->evetDugmesi()->click(); });
    satir0->dugmeler().last()->click();
    EXPECT_TRUE(c.bitti());
    ASSERT_TRUE(acilan.startsWith(u"hizli-"_s)) << acilan.toStdString();
    EXPECT_EQ(DareIslemleri::sessionOf(std::as_const(*d), acilan)->bill.lines().size(), 2);
    EXPECT_FALSE(SalonIslemleri::bekleyen(*d, b.id));

    // Taking off one who bought nothing asks with "Çıkar".
    ciz();
    auto* satir1 = satir<BekleyenSatiri>(u"Bekleme salonu"_s, 0);
    ASSERT_NE(satir1, nullptr);
    c.sonra<OnayDialog>([](OnayDialog* p) {
        EXPECT_EQ(p->evetDugmesi()->text(), u"Çıkar");
        p->evetDugmesi()->click();
    });
    satir1->dugmeler().last()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(d->bekleyenler.size() == 0);
}

// The guest leaves from another register while the product picker is open,
// and the panel drops the row under the picker: the late choice is dropped
// with a notice, read from nothing that went with the row.
TEST_F(SagPanelTest, AProductChosenAfterTheGuestLeftIsDropped)
{
    moduller({Modul::bekleme});
    const Bekleyen b = ekle(*d, "Ali", 5);
    ciz();
    panel->show();
    QPointer<BekleyenSatiri> satir0 = satir<BekleyenSatiri>(u"Bekleme salonu"_s, 0);
    ASSERT_FALSE(satir0.isNull());
    Cevaplayici c;
    c.sonra<SiparisSecDialog>([&](SiparisSecDialog* p) {
        SalonIslemleri::bekleyenGitti(*d, b.id);
        ciz();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(satir0.isNull());
        p->ekle(q("kola"), 2);
        p->onayDugmesi()->click();
    });
    satir0->dugmeler().first()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(d->bekleyenler.size() == 0);
    EXPECT_EQ(bildirim(), u"Ali artık sırada değil; ürün eklenmedi."_s);
}

// The guest leaves through the member app while the WhatsApp dialog is open
// on the floor: the floor redraws and drops the row under the dialog. The
// dialog belongs to the window, so it stays until it is answered; the late
// "WhatsApp'ta aç" opens nothing, records nothing and says why.
TEST_F(SagPanelTest, AWhatsappMessageAfterTheGuestLeftIsDropped)
{
    moduller({Modul::bekleme, Modul::whatsapp});
    saat::sabitle(t0(-5));
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ali"_s, 2, {.telefon = u"0532 123 45 67"_s});
    saat::sabitle(t0());
    QStringList acilan;
    whatsapp::aciciAyarla([&](const QString& adres) {
        acilan << adres;
        return true;
    });
    const auto geriAl = qScopeGuard([] { whatsapp::aciciAyarla({}); });
    DareScreen z(*d);
    z.resize(1300, 700);
    z.show();
    QCoreApplication::processEvents();
    auto* p = qobject_cast<SagPanel*>(z.sagPanel());
    ASSERT_NE(p, nullptr);
    QPointer<BekleyenSatiri> satir0 = qobject_cast<BekleyenSatiri*>(p->satirlar(u"Bekleme salonu"_s).value(0));
    ASSERT_FALSE(satir0.isNull());
    qsizetype olaylar = 0;
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    bool kaldi = false;
    Cevaplayici c;
    c.sonra<WhatsappPenceresi>([&](WhatsappPenceresi* w) {
        QPointer<WhatsappPenceresi> pencere(w);
        SalonIslemleri::bekleyenGitti(*d, b.id, false);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(satir0.isNull());
        kaldi = !pencere.isNull();
        olaylar = d->olaylar.size();
        degisti.clear();
        if (pencere)
            pencere->acDugmesi()->click();
    });
    satir0->dugmeler().last()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_TRUE(kaldi);
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(d->olaylar.size(), olaylar);
    EXPECT_EQ(degisti.count(), 0);
    EXPECT_TRUE(d->bekleyenler.size() == 0);
    EXPECT_EQ(BildirimKutusu::pencereninki(&z)->gorunen(), u"Ali artık sırada değil; haber verilmedi.");
}

// The same guest leaves while the table picker of "Masaya al" is open: the
// chosen table opens no session for a guest who is gone, and says so.
TEST_F(SagPanelTest, ATableChosenAfterTheGuestLeftSeatsNobody)
{
    moduller({Modul::bekleme});
    const Bekleyen b = ekle(*d, "Ali", 5);
    DareScreen z(*d);
    z.resize(1300, 700);
    z.show();
    QCoreApplication::processEvents();
    auto* p = qobject_cast<SagPanel*>(z.sagPanel());
    ASSERT_NE(p, nullptr);
    QPointer<BekleyenSatiri> satir0 = qobject_cast<BekleyenSatiri*>(p->satirlar(u"Bekleme salonu"_s).value(0));
    ASSERT_FALSE(satir0.isNull());
    Cevaplayici c;
    c.sonra<MasayaAlPenceresi>([&](MasayaAlPenceresi* m) {
        QPointer<MasayaAlPenceresi> pencere(m);
        SalonIslemleri::bekleyenGitti(*d, b.id, false);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(satir0.isNull());
        if (pencere && !pencere->kutular().isEmpty())
            pencere->kutular().first()->click();
    });
    satir0->masayaAlDugmesi()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar(), QStringList{u"MasayaAlPenceresi"_s});
    EXPECT_TRUE(d->oturumlar.isEmpty());
    EXPECT_EQ(BildirimKutusu::pencereninki(&z)->gorunen(), u"Ali artık sırada değil; masaya alınmadı.");
}

TEST_F(SagPanelTest, WaitingGuestSeatedAndToldThroughTheirDialogs)
{
    moduller({Modul::bekleme, Modul::whatsapp});
    ekle(*d, "Ali", 5);
    ciz();
    auto* s = satir<BekleyenSatiri>(u"Bekleme salonu"_s, 0);
    ASSERT_NE(s, nullptr);
    Cevaplayici c;
    c.sonra<WhatsappPenceresi>([](WhatsappPenceresi* p) { p->reject(); });
    s->dugmeler().last()->click();
    c.sonra<MasayaAlPenceresi>([](MasayaAlPenceresi* p) { p->reject(); });
    s->masayaAlDugmesi()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(c.acilanlar(), (QStringList{u"WhatsappPenceresi"_s, u"MasayaAlPenceresi"_s}));
}

TEST_F(SagPanelTest, QuickAddHeadingPerVenueTypeAndAdding)
{
    const struct
    {
        Paket paket;
        const char* baslik;
    } turler[] = {{Paket::net, "Cihaz"},  {Paket::ps, "Konsol"},    {Paket::poolPs, "Konsol"}, {Paket::psNet, "Konsol"},
                  {Paket::multi, "Konsol"}, {Paket::pool, "Masa"}, {Paket::poolNet, "Masa"}};
    for (const auto& t : turler) {
        a.paket = t.paket;
        HizliBekleyenPenceresi p(*d);
        EXPECT_EQ(p.tercihBasligi(), q(t.baslik)) << int(t.paket);
    }

    a.paket = Paket::ps;
    HizliBekleyenPenceresi p(*d);
    QStringList cipler;
    for (Secim* s : p.tercihCipleri())
        cipler << s->etiket() + (s->secili() ? u"*"_s : QString());
    EXPECT_EQ(cipler, (QStringList{u"Farketmez*"_s, u"PS5"_s, u"PS4"_s, u"Simülatör"_s}));
    cipler.clear();
    for (Secim* s : p.sureCipleri())
        cipler << s->etiket() + (s->secili() ? u"*"_s : QString());
    EXPECT_EQ(cipler, (QStringList{u"Sonra*"_s, u"Süresiz"_s, u"30 dk"_s, u"60 dk"_s, u"90 dk"_s, u"120 dk"_s,
                                   u"180 dk"_s}));
    EXPECT_EQ(p.width(), HizliBekleyenPenceresi::genislik);

    // A blank name adds nothing and the dialog stays.
    p.show();
    QTest::keyClicks(p.adKutusu()->satirAlani(), u"   "_s);
    p.ekleDugmesi()->click();
    EXPECT_EQ(d->bekleyenler.size(), 0);
    EXPECT_TRUE(p.isVisible());

    // Typed from the keyboard: name, people cleared (2), PS4, 90 minutes.
    p.adKutusu()->satirAlani()->clear();
    QTest::keyClicks(p.adKutusu()->satirAlani(), u" Deniz "_s);
    p.kisiKutusu()->alan()->clear();
    QTest::keyClick(p.tercihCipleri().at(2), Qt::Key_Space);
    QTest::keyClick(p.sureCipleri().at(4), Qt::Key_Space);
    p.ekleDugmesi()->click();
    ASSERT_EQ(d->bekleyenler.size(), 1);
    const Bekleyen& b = d->bekleyenler.at(0);
    EXPECT_EQ(b.ad, u"Deniz");
    EXPECT_EQ(b.kisi, 2);
    EXPECT_EQ(b.tercih, u"PS4");
    EXPECT_EQ(b.sureTercih, 90);
    EXPECT_EQ(p.result(), QDialog::Accepted);
}

TEST_F(SagPanelTest, WaitingSectionNeedsItsModuleAndItsButtonOpensTheDialog)
{
    EXPECT_FALSE(basliklar().join(u'|').contains(u"Bekleme"_s));
    EXPECT_FALSE(panel->ekleDugmesi()->isVisibleTo(panel.get()));
    moduller({Modul::bekleme});
    ciz();
    Cevaplayici c;
    c.sonra<HizliBekleyenPenceresi>([](HizliBekleyenPenceresi* p) {
        QTest::keyClicks(p->adKutusu()->satirAlani(), u"Mert"_s);
        p->ekleDugmesi()->click();
    });
    panel->ekleDugmesi()->click();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(satirlar(u"Bekleme salonu"_s).size(), 1);
}

// --- the client station's card -------------------------------------------------------

class KartIstemciTest : public SagPanelTest
{
protected:
    SuruklenenKart* kart(const char* id, std::optional<KartBoyutu> boyut = std::nullopt)
    {
        const Station* s = d->stationById(q(id));
        if (!kartlar.contains(q(id))) {
            auto* k = new SuruklenenKart(*d, *s, &kap);
            k->resize(260, 164);
            kartlar.insert(q(id), k);
        }
        SuruklenenKart* k = kartlar.value(q(id));
        k->guncelle(*s, kartGorunumu(*d, KartOrtami::of(*d), renk(), *s, t0(), false, boyut));
        kap.show();
        QCoreApplication::processEvents();
        return k;
    }
    QWidget kap;
    QHash<QString, SuruklenenKart*> kartlar;
};

TEST_F(KartIstemciTest, ConnectionLineOnFreeClientStations)
{
    moduller({Modul::simulator});
    ajan_durumu::sorgu() = [](const QString& id) { return id == u"pc1"; };
    const struct
    {
        const char* masa;
        const char* metin; // "" for no line
        QRgb renk;
    } durumlar[] = {
        {"pc1", "QOR bağlı", renk().basari},
        {"pc2", "QOR bağlı değil", renk().uyari},
        {"sim1", "QOR bağlı değil", 0xFFFFB37A},
        {"ps1", "", 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.masa);
        auto* b = kart(c.masa)->kart()->ustKutusu();
        if (!*c.metin) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        auto* s = qobject_cast<SimBaglanti*>(b);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->metin(), q(c.metin));
        EXPECT_EQ(s->renk().rgba(), c.renk);
    }
    // Small cards leave it out; a running simulator shows it in its middle
    // row, on the dark card.
    EXPECT_EQ(kart("pc1", KartBoyutu::kucuk)->kart()->ustKutusu(), nullptr);
    ajan_durumu::sorgu() = [](const QString&) { return true; };
    dare_test::oturumAc(*d, "sim1", std::nullopt, 60);
    auto* orta = qobject_cast<SimBaglanti*>(kart("sim1")->kart()->ortaKutusu());
    ASSERT_NE(orta, nullptr);
    EXPECT_EQ(orta->metin(), u"Simülatör bağlı");
    EXPECT_EQ(orta->renk().rgba(), 0xFF4ADE80);
}

TEST_F(KartIstemciTest, RequestStripPulsesWhileShownAndAnswers)
{
    d->simTalepEkle(q("pc1"), 90);
    d->simTalepEkle(q("pc2"), 120);
    SuruklenenKart* k = kart("pc1");
    auto* serit = qobject_cast<TalepSatiri*>(k->kart()->altKutusu());
    ASSERT_NE(serit, nullptr);
    EXPECT_EQ(serit->metin(), u"Süre istiyor · 90 dk");
    EXPECT_EQ(qobject_cast<TalepSatiri*>(kart("pc2")->kart()->altKutusu())->metin(), u"Süre istiyor · 2 saat");

    // One animation from the first showing, there and back in 1.8 s.
    QPointer<QVariantAnimation> anim = serit->animasyon();
    ASSERT_FALSE(anim.isNull());
    EXPECT_EQ(anim->state(), QAbstractAnimation::Running);
    EXPECT_EQ(anim->loopCount(), -1);
    EXPECT_EQ(anim->duration(), 1800);
    EXPECT_DOUBLE_EQ(anim->keyValueAt(0).toDouble(), 0.55);
    EXPECT_DOUBLE_EQ(anim->keyValueAt(0.5).toDouble(), 1.0);
    // A redraw keeps the strip and its animation.
    kart("pc1");
    EXPECT_EQ(k->kart()->altKutusu(), serit);
    EXPECT_EQ(serit->animasyon(), anim);

    // "Reddet" refuses the request; the strip leaves with its animation.
    ASSERT_EQ(serit->baglantilar().size(), 1);
    serit->baglantilar().first()->click();
    EXPECT_FALSE(d->simTalepleri.contains(q("pc1")));
    EXPECT_TRUE(d->simTalepRedleri.contains(q("pc1")));
    QPointer<TalepSatiri> giden(serit);
    kart("pc1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(giden.isNull());
    EXPECT_TRUE(anim.isNull());
    EXPECT_EQ(k->kart()->altKutusu(), nullptr);
    EXPECT_EQ(k->kart()->gorunum().bosTuru, BosSatir::tikla);

    // A station in maintenance shows its reason, not the strip.
    moduller({Modul::arizaBakim});
    d->bakimdakilerHam.insert(q("pc2"), q("Ekran kırık"));
    EXPECT_EQ(kart("pc2")->kart()->altKutusu(), nullptr);
}

TEST_F(KartIstemciTest, ContinueRequestOfAPausedStation)
{
    DareIslemleri::AcilisSecenekleri o;
    o.now = t0(-20);
    dare_test::oturumAc(*d, "pc1", std::nullopt, 60, o);
    DareIslemleri::duraklat(*d, q("pc1"), t0(-2));
    d->simDevamTalep(q("pc1"));
    auto* serit = qobject_cast<TalepSatiri*>(kart("pc1")->kart()->ortaKutusu());
    ASSERT_NE(serit, nullptr);
    EXPECT_EQ(serit->metin(), u"Devam etmek istiyor");
    ASSERT_EQ(serit->baglantilar().size(), 2);
    EXPECT_EQ(serit->baglantilar().first()->text(), u"Devam ettir");
    serit->baglantilar().first()->click();
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("pc1"), t0()), StationState::acik);
    EXPECT_EQ(kart("pc1")->kart()->ortaKutusu(), nullptr);
}

TEST_F(SagPanelTest, FloorPutsTheRequestPanelInPlace)
{
    DareScreen z(*d);
    z.resize(1300, 700);
    z.show();
    QCoreApplication::processEvents();
    auto* p = qobject_cast<SagPanel*>(z.sagPanel());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->now(), z.now());
    EXPECT_EQ(p->basliklar().size(), 1);
    // A store change reaches the panel through the floor's redraw.
    moduller({Modul::bekleme});
    a.bildir();
    QCoreApplication::processEvents();
    EXPECT_EQ(p->basliklar().last()->metin(), u"Bekleme salonu");
}

// --- the floor and the agent server ---------------------------------------------------

namespace {

// The agent server of the test as the floor's panel reads it, its news
// passed on as the program passes it.
class SunucununKopmalari final : public panel_kaynaklari::AjanSunucusu
{
public:
    explicit SunucununKopmalari(JovaSunucu& s) : _s(s)
    {
        connect(&s, &JovaSunucu::degisti, this, &AjanSunucusu::degisti);
    }
    SiraliHarita<QString, Tarih> kopukUyarilari() const override
    {
        SiraliHarita<QString, Tarih> l;
        for (const auto& [masa, an] : _s.kopukUyarilari().asKeyValueRange())
            l.insert(masa, an);
        return l;
    }
    void kopmaGoruldu(const QString& masaId) override { _s.kopmaGoruldu(masaId); }

private:
    JovaSunucu& _s;
};

} // namespace

class ZeminAjanTest : public SagPanelTest
{
protected:
    void SetUp() override
    {
        SagPanelTest::SetUp();
        moduller({Modul::simulator});
        d->simKodlari.insert(q("pc1"), q("111111"));
        jova = std::make_unique<JovaSunucu>(*d);
        // The test runs the server's second itself.
        JovaSunucu::Ag ag = ajan_test::loopbackAgi();
        jova->agAyarla(ag);
        ASSERT_TRUE(jova->baslat());
        ajan_durumu::sorgu() = [this](const QString& id) { return jova && jova->bagli(id); };
    }
    void TearDown() override
    {
        ajan_durumu::sorgu() = {};
        jova.reset();
        SagPanelTest::TearDown();
    }

    std::unique_ptr<JovaSunucu> jova;
};

// An agent leaving and "Kontrol ettim" on its drop reach the floor through
// the server's signal alone: the card's agent line and the panel's row
// change at once, with the floor's clock stopped and the store silent.
TEST_F(ZeminAjanTest, AgentLeavingAndACheckedDropRedrawTheFloorWithoutTheStore)
{
    SunucununKopmalari kopmalar(*jova);
    dare_screen::Ekler e;
    e.panel = kaynak;
    e.panel.ajan = &kopmalar;
    DareScreen z(*d, e);
    z.resize(1600, 900);
    z.show();
    QCoreApplication::processEvents();
    // Only a signal redraws the floor from here on.
    z.zamanlayici()->stop();

    const auto ajanSatiri = [&] {
        auto* s = qobject_cast<SimBaglanti*>(z.kart(q("pc1"))->kart()->ustKutusu());
        return s ? s->metin() : QString();
    };
    const auto kopukSatirlari = [&] {
        QStringList l;
        if (auto* p = qobject_cast<SagPanel*>(z.sagPanel()))
            for (QWidget* w : p->satirlar(u"zelvanto QOR koptu"_s))
                if (auto* s = qobject_cast<SimIstekSatiri*>(w))
                    l << s->satir().baslik + u" | "_s + s->dugme()->text();
        return l;
    };
    ASSERT_EQ(ajanSatiri(), u"QOR bağlı değil");

    ajan_test::Ajan ajan(jova->dinlenenPort());
    ASSERT_TRUE(ajan.baglandi);
    ajan.merhaba(q("111111"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ajanSatiri() == u"QOR bağlı"_s; }, 3000));

    QSignalSpy magaza(d.get(), &DareStore::degisti);
    const struct
    {
        const char* ad;
        std::function<void()> yap;
        const char* ajanSatiri;
        QStringList kopuk;
        qsizetype magazaHaberi;
    } adimlar[] = {
        {"ajan ayrilir", [&] { ajan.ws.close(); }, "QOR bağlı değil", {}, 0},
        // The drop's warning queues the owner's notice: the store's news.
        {"30 sn sonra uyari",
         [&] {
             saat::ilerletSn(30);
             jova->saniye();
         },
         "QOR bağlı değil", {u"PC 01 · QOR bağlantısı yok | Kontrol ettim"_s}, 1},
        {"Kontrol ettim",
         [&] {
             auto* p = qobject_cast<SagPanel*>(z.sagPanel());
             ASSERT_NE(p, nullptr);
             auto* s = qobject_cast<SimIstekSatiri*>(p->satirlar(u"zelvanto QOR koptu"_s).value(0));
             ASSERT_NE(s, nullptr);
             s->dugme()->click();
         },
         "QOR bağlı değil", {}, 0},
    };
    for (const auto& adim : adimlar) {
        SCOPED_TRACE(adim.ad);
        magaza.clear();
        adim.yap();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return ajanSatiri() == q(adim.ajanSatiri) && kopukSatirlari() == adim.kopuk; }, 3000))
            << ajanSatiri().toStdString() << " / " << kopukSatirlari().join(u", "_s).toStdString();
        EXPECT_EQ(magaza.size(), adim.magazaHaberi);
    }
    EXPECT_FALSE(z.zamanlayici()->isActive());
}
