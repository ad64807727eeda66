// The open-session dialog on a console, a PC and a simulator: its starting
// values, the game limit and the device switch, the time bought with an
// amount, the prepayment, a free opening, the hand price, and what the
// store holds once "Süreyi aç" has run, a waiting guest and an appointment
// included; and an opening that the store refuses because the station was
// taken meanwhile.

#include "sure_ac_yardim.h"

#include "core/json.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/onay_penceresi.h"

#include <QCheckBox>

using namespace Qt::StringLiterals;
using namespace sure_ac_test;

class SureAcDialogTest : public SureAcTest
{
};

TEST_F(SureAcDialogTest, StartingValues)
{
    struct Vaka
    {
        const char* ad;
        const char* masa;
        std::function<SureAcGirdileri()> girdi;
        std::optional<qint64> sure;
        bool elleSure;
        int kol;
        QStringList seciliSure;
        QString esit;
        std::optional<QString> oyunId = std::nullopt;
        std::optional<QString> cihaz = std::nullopt;
        QStringList kollar = {};
    };
    const auto bekleyen = [this](qint64 kisi, const SalonIslemleri::BekleyenSecenekleri& o = {}) {
        return SureAcGirdileri{.bekleyenId = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, kisi, o).id};
    };
    const auto kollar = [this](int n) {
        for (int i = 1; i <= n; ++i)
            kol(QStringLiteral("k%1").arg(i).toUtf8().constData(), QStringLiteral("K0%1").arg(i).toUtf8().constData(),
                u"ps1"_s);
        return SureAcGirdileri{};
    };
    const QList<Vaka> vakalar{
        {"client request of 45 minutes", "ps1", [] { return SureAcGirdileri{.simTalep = SimTalep{45, saat1530(-1)}}; },
         45, false, 2, {}, {}},
        {"client request without minutes", "ps1",
         [] { return SureAcGirdileri{.simTalep = SimTalep{std::nullopt, saat1530(-1)}}; }, std::nullopt, false, 2,
         {u"sure-suresiz"_s}, {}},
        {"asked open-ended", "ps1", [] { return SureAcGirdileri{.sureDk = 0}; }, std::nullopt, false, 2,
         {u"sure-suresiz"_s}, {}},
        {"asked 45 minutes", "ps1", [] { return SureAcGirdileri{.sureDk = 45}; }, 45, true, 2, {}, u"= 45 dk"_s},
        {"nothing asked", "ps1", [] { return SureAcGirdileri{.sureDk = -1}; }, 60, false, 2, {u"sure-60"_s}, {}},
        {"six persons waiting", "ps1", [&] { return bekleyen(6); }, 60, false, 4, {u"sure-60"_s}, {}},
        {"nobody counted", "ps1", [&] { return bekleyen(0); }, 60, false, 1, {u"sure-60"_s}, {}},
        {"the waiting guest's wishes in the VIP room", "vip1",
         [&] { return bekleyen(2, {.oyunTercih = u"EA FC 26"_s, .sureTercih = 90, .tercih = u"PS4"_s}); }, 90, false,
         2, {u"sure-90"_s}, {}, u"fc26"_s, u"PS4"_s},
        {"a device wish where the room prices nothing apart", "ps1",
         [] { return SureAcGirdileri{.konsol = u"PS4"_s}; }, 60, false, 2, {u"sure-60"_s}, {}},
        {"three ready controllers", "ps1", [&] { return kollar(3); }, 60, false, 3, {u"sure-60"_s}, {},
         std::nullopt, std::nullopt, {u"k1"_s, u"k2"_s, u"k3"_s}},
        {"five ready controllers", "ps1", [&] { return kollar(5); }, 60, false, 2, {u"sure-60"_s}, {}, std::nullopt,
         std::nullopt, {u"k1"_s, u"k2"_s}},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        d->kollar.removeIf([](const Kol&) { return true; });
        d->bekleyenler.removeIf([](const Bekleyen&) { return true; });
        auto p = dialog(v.masa, v.girdi());
        EXPECT_EQ(p->durum().sure, v.sure);
        EXPECT_EQ(p->durum().elleSure, v.elleSure);
        EXPECT_EQ(p->durum().kolSayisi, v.kol);
        EXPECT_EQ(secili(*p, u"kol-"_s), QStringList{u"kol-"_s + QString::number(v.kol)});
        EXPECT_EQ(secili(*p, u"sure-"_s), v.seciliSure);
        EXPECT_EQ(yazi(*p, u"elleSure"_s), v.esit);
        EXPECT_EQ(bul<QLineEdit>(*p, u"saatAlani"_s)->text(), QString());
        EXPECT_EQ(bul<QLineEdit>(*p, u"dakikaAlani"_s)->text(), QString());
        EXPECT_EQ(p->durum().oyunId, v.oyunId);
        EXPECT_EQ(p->durum().secilenCihaz, v.cihaz);
        EXPECT_EQ(p->degerler().verilecekKollar, v.kollar);
        // The preview and the opening use the minutes asked for.
        EXPECT_EQ(p->degerler().planDakika, v.sure);
        // The title bar says what the heading says, not the program's name.
        EXPECT_FALSE(p->baslikYazisi().isEmpty());
        EXPECT_EQ(p->windowTitle(), p->baslikYazisi());
    }
}

TEST_F(SureAcDialogTest, GameLimitAndDeviceSwitch)
{
    auto p = dialog("ps1");
    tikla(*p, u"kol-4"_s);
    tikla(*p, u"oyun-tekken"_s);
    EXPECT_EQ(p->durum().kolSayisi, 2);
    for (const char* n : {"kol-3", "kol-4"}) {
        ASSERT_NE(cip(*p, q(n)), nullptr);
        EXPECT_FALSE(cip(*p, q(n))->isEnabled());
        EXPECT_EQ(cip(*p, q(n))->toolTip(), duzIpucu(u"Tekken 8 en fazla 2 kişilik"_s));
    }
    EXPECT_TRUE(cip(*p, u"kol-2"_s)->isEnabled());
    EXPECT_EQ(yazi(*p, u"oyunUyarisi"_s), u"Tekken 8 en fazla 2 kişiyle oynanır; fazla kol seçenekleri kapandı."_s);
    // The marked game again clears it, and the chips come back.
    tikla(*p, u"oyun-tekken"_s);
    EXPECT_EQ(p->durum().oyunId, std::nullopt);
    EXPECT_TRUE(cip(*p, u"kol-4"_s)->isEnabled());
    EXPECT_EQ(bul(*p, u"oyunUyarisi"_s), nullptr);

    // A device the game does not run on drops it; one it runs on keeps it.
    tikla(*p, u"oyun-tekken"_s);
    tikla(*p, u"cihaz-PS4"_s);
    EXPECT_EQ(p->durum().secilenCihaz, u"PS4"_s);
    EXPECT_EQ(p->durum().oyunId, std::nullopt);
    EXPECT_EQ(bul(*p, u"oyun-tekken"_s), nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(u"sureAcAltBasligi"_s)->text(), u"PS4 · Ana salon"_s);
    tikla(*p, u"oyun-fc26"_s);
    tikla(*p, u"cihaz-PS5 Pro"_s);
    EXPECT_EQ(p->durum().oyunId, u"fc26"_s);
    // Back to the station's own kind stores no device kind.
    tikla(*p, u"cihaz-PS5"_s);
    EXPECT_EQ(p->durum().secilenCihaz, std::nullopt);
    p->acDugmesi()->click();
    ASSERT_NE(oturum("ps1"), nullptr);
    EXPECT_EQ(oturum("ps1")->config()->psType, u"PS5"_s);
    EXPECT_EQ(oturum("ps1")->config()->gameId, u"fc26"_s);
}

TEST_F(SureAcDialogTest, AmountMode)
{
    auto p = dialog("ps1");
    tikla(*p, u"tutaraGore"_s);
    // Empty: no result, nothing to open, the first hour as the estimate.
    EXPECT_EQ(bul(*p, u"tutarSonucu"_s), nullptr);
    EXPECT_FALSE(p->acDugmesi()->isEnabled());
    EXPECT_EQ(yazi(*p, u"tahminEtiketi"_s), u"İlk 1 saat tahmini"_s);
    EXPECT_EQ(yazi(*p, u"tahmin"_s), u"60 TL"_s);
    EXPECT_EQ(bul(*p, u"onOdemeKutusu"_s), nullptr);

    yaz(*p, u"tutarAlani"_s, u"10"_s);
    EXPECT_EQ(yazi(*p, u"tutarSonucu"_s), u"Bu tutar en az süre ücretine yetmiyor (en az 30 TL)."_s);
    EXPECT_FALSE(p->acDugmesi()->isEnabled());

    tikla(*p, u"tutar-100"_s);
    EXPECT_EQ(bul<QLineEdit>(*p, u"tutarAlani"_s)->text(), u"100"_s);
    EXPECT_EQ(secili(*p, u"tutar-"_s), QStringList{u"tutar-100"_s});
    EXPECT_EQ(yazi(*p, u"tutarSonucu"_s), u"100 TL ile 1 sa 40 dk oynanır · bitiş 17:10"_s);
    EXPECT_EQ(yazi(*p, u"tahminEtiketi"_s), u"Tahmini tutar"_s);
    EXPECT_EQ(yazi(*p, u"tahmin"_s), u"100 TL"_s);
    EXPECT_TRUE(p->acDugmesi()->isEnabled());

    // More than a day's worth buys a day.
    temizle(*p, u"tutarAlani"_s);
    yaz(*p, u"tutarAlani"_s, u"5000"_s);
    EXPECT_EQ(p->degerler().planDakika, SureAcDialog::enFazlaDakika);
    EXPECT_EQ(yazi(*p, u"tutarSonucu"_s), u"5.000 TL ile 24 sa 0 dk oynanır · bitiş 15:30"_s);
    p->acDugmesi()->click();
    ASSERT_NE(oturum("ps1"), nullptr);
    EXPECT_EQ(oturum("ps1")->plannedMinutes, 1440);
    EXPECT_EQ(oturum("ps1")->butce, 500000);
    EXPECT_EQ(p->result(), QDialog::Accepted);
}

TEST_F(SureAcDialogTest, HandTypedTime)
{
    auto p = dialog("ps1");
    yaz(*p, u"saatAlani"_s, u"1"_s);
    yaz(*p, u"dakikaAlani"_s, u"15"_s);
    EXPECT_EQ(p->durum().sure, 75);
    EXPECT_EQ(yazi(*p, u"elleSure"_s), u"= 1 sa 15 dk"_s);
    EXPECT_TRUE(secili(*p, u"sure-"_s).isEmpty());
    EXPECT_EQ(yazi(*p, u"tahmin"_s), u"75 TL"_s);
    // Nothing typed but zeros: nothing to open.
    temizle(*p, u"saatAlani"_s);
    temizle(*p, u"dakikaAlani"_s);
    yaz(*p, u"dakikaAlani"_s, u"0"_s);
    EXPECT_FALSE(p->acDugmesi()->isEnabled());
    // A preset empties the fields.
    tikla(*p, u"sure-90"_s);
    EXPECT_EQ(bul<QLineEdit>(*p, u"dakikaAlani"_s)->text(), QString());
    EXPECT_EQ(bul(*p, u"elleSure"_s), nullptr);
    EXPECT_TRUE(p->acDugmesi()->isEnabled());
}

TEST_F(SureAcDialogTest, PrepaymentWaitsForAMethod)
{
    auto p = dialog("ps1");
    auto* kutu = bul<QCheckBox>(*p, u"onOdemeAl"_s);
    ASSERT_NE(kutu, nullptr);
    EXPECT_EQ(kutu->text(), u"Ön ödeme al · 60 TL"_s);
    kutu->click();
    EXPECT_FALSE(p->acDugmesi()->isEnabled());
    EXPECT_EQ(yazi(*p, u"yontemUyarisi"_s), u"Nakit mi, kart mı, havale mi?"_s);
    tikla(*p, u"yontem-Kart"_s);
    EXPECT_TRUE(p->acDugmesi()->isEnabled());
    EXPECT_EQ(bul(*p, u"yontemUyarisi"_s), nullptr);
    p->acDugmesi()->click();
    const Session* s = oturum("ps1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->onOdeme, 6000);
    EXPECT_EQ(s->onOdemeYontem, PayMethod::kart);
    EXPECT_EQ(s->butce, 6000);
    EXPECT_EQ(olaylar(*d, "onodeme"), QStringList{u"PS 1 60 TL Kart ön ödemeyle açıldı"_s});

    // Open-ended: the first hour as the estimate, no prepayment.
    auto p2 = dialog("ps2");
    tikla(*p2, u"sure-suresiz"_s);
    EXPECT_EQ(bul(*p2, u"onOdemeKutusu"_s), nullptr);
    EXPECT_EQ(yazi(*p2, u"tahminEtiketi"_s), u"İlk 1 saat tahmini"_s);
    EXPECT_EQ(yazi(*p2, u"tahmin"_s), u"60 TL"_s);
}

TEST_F(SureAcDialogTest, FreeOpening)
{
    auto p = dialog("ps1", {.ucretsiz = true, .onaylayan = u"Deniz"_s});
    EXPECT_EQ(p->baslikYazisi(), u"PS 1 · Süre aç · ÜCRETSİZ"_s);
    EXPECT_EQ(bul(*p, u"fiyatSatiri"_s), nullptr);
    EXPECT_EQ(bul(*p, u"onOdemeKutusu"_s), nullptr);
    EXPECT_EQ(yazi(*p, u"tahmin"_s), u"0 TL"_s);
    tikla(*p, u"tutaraGore"_s);
    tikla(*p, u"tutar-200"_s);
    EXPECT_EQ(yazi(*p, u"tahmin"_s), u"0 TL"_s);
    EXPECT_EQ(bul(*p, u"onOdemeKutusu"_s), nullptr);
    p->acDugmesi()->click();
    const Session* s = oturum("ps1");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->ucretsiz);
    EXPECT_EQ(s->butce, std::nullopt);
    EXPECT_EQ(s->plannedMinutes, 200);
    const auto b = bildirimi(*d, "ucretsiz_oturum");
    ASSERT_TRUE(b);
    EXPECT_EQ(json::jStr(json::Okuyucu(*b)["onaylayan"]), u"Deniz"_s);
}

TEST_F(SureAcDialogTest, HandPriceWithAndWithoutTheRight)
{
    // Typing 0 clears the price; "Fiyat listesine dön" clears field and price.
    {
        auto p = dialog("ps2");
        tikla(*p, u"fiyatDugmesi"_s);
        yaz(*p, u"fiyatAlani"_s, u"90"_s);
        EXPECT_EQ(p->durum().ozelUcret, 9000);
        EXPECT_EQ(yazi(*p, u"saatUcreti"_s), u"Saat ücreti: 90 TL/sa (elle)"_s);
        EXPECT_EQ(yazi(*p, u"tahmin"_s), u"90 TL"_s);
        temizle(*p, u"fiyatAlani"_s);
        yaz(*p, u"fiyatAlani"_s, u"0"_s);
        EXPECT_EQ(p->durum().ozelUcret, std::nullopt);
        EXPECT_EQ(yazi(*p, u"saatUcreti"_s), u"Saat ücreti: 60 TL/sa"_s);
        yaz(*p, u"fiyatAlani"_s, u"5"_s);
        EXPECT_EQ(p->durum().ozelUcret, 500);
        tikla(*p, u"fiyatDugmesi"_s);
        EXPECT_EQ(p->durum().ozelUcret, std::nullopt);
        EXPECT_EQ(bul(*p, u"fiyatAlani"_s), nullptr);
        EXPECT_EQ(bul<QPushButton>(*p, u"fiyatDugmesi"_s)->text(), u"Fiyatı değiştir"_s);
    }

    // The manager holds the right: no dialog, no approver.
    bool dialogAcildi = false;
    {
        auto p = dialog("ps1");
        tikla(*p, u"fiyatDugmesi"_s);
        yaz(*p, u"fiyatAlani"_s, u"90"_s);
        QTimer::singleShot(0, [&] {
            if (auto* w = QApplication::activeModalWidget(); qobject_cast<OnayPenceresi*>(w)) {
                dialogAcildi = true;
                w->close();
            }
        });
        p->acDugmesi()->click();
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogAcildi);
    ASSERT_NE(oturum("ps1"), nullptr);
    EXPECT_EQ(oturum("ps1")->config()->ozelUcret, 9000);
    EXPECT_EQ(olaylar(*d, "fiyat"), QStringList{u"PS 1 90 TL/sa elle verilen fiyatla açıldı"_s});
    auto b = bildirimi(*d, "masa_fiyat");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->contains("onaylayan"));

    // The cashier without it: a refused approval leaves the dialog as it was.
    a.secili = a.kullanicilar[1];
    auto p = dialog("ps2");
    tikla(*p, u"fiyatDugmesi"_s);
    yaz(*p, u"fiyatAlani"_s, u"90"_s);
    QTimer::singleShot(0, [] {
        auto* o = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        o->reject();
    });
    p->acDugmesi()->click();
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(oturum("ps2"), nullptr);
    EXPECT_EQ(p->durum().ozelUcret, 9000);
    // An approver's PIN opens it and travels with the owner's notice.
    QTimer::singleShot(0, [] {
        auto* o = qobject_cast<OnayPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(o, nullptr);
        ASSERT_FALSE(o->cipler().isEmpty());
        o->cipler()[0]->click();
        o->pinAlani()->setText(u"1234"_s);
        o->onaylaDugmesi()->click();
    });
    p->acDugmesi()->click();
    ASSERT_NE(oturum("ps2"), nullptr);
    EXPECT_EQ(p->result(), QDialog::Accepted);
    b = bildirimi(*d, "masa_fiyat");
    ASSERT_TRUE(b);
    EXPECT_EQ(json::jStr(json::Okuyucu(*b)["onaylayan"]), u"Deniz"_s);
}

TEST_F(SureAcDialogTest, ConsoleOpeningMovesTheControllersGiven)
{
    kol("k1", "K01", u"ps1"_s);
    kol("k2", "K02", u"ps1"_s);
    kol("k3", "K03", u"ps2"_s);
    kol("k4", "K04", std::nullopt);
    kol("k5", "K05", u"ps2"_s);
    kol("k6", "K06", u"ps1"_s, "PS4");
    dare_test::oturumAc(*d, "ps2", std::nullopt, 60, {.kolIds = {u"k5"_s}});

    auto p = dialog("ps1");
    EXPECT_EQ(p->durum().kolSayisi, 2);
    const auto gorunen = [&] {
        QStringList l;
        for (const Secim* c : p->govde()->findChildren<Secim*>())
            if (c->objectName().startsWith(u"verilenKol-"_s))
                l << c->etiket() + u" "_s + c->accessibleDescription() + (c->isEnabled() ? u""_s : u" ×"_s);
        return l;
    };
    // Another table's controllers only after asking for them.
    EXPECT_EQ(gorunen(), (QStringList{u"K01 bu masanın"_s, u"K02 bu masanın"_s, u"K04 depodan"_s}));
    tikla(*p, u"baskaMasadanKol"_s);
    EXPECT_EQ(bul(*p, u"baskaMasadanKol"_s), nullptr);
    EXPECT_EQ(gorunen(), (QStringList{u"K01 bu masanın"_s, u"K02 bu masanın"_s, u"K04 depodan"_s,
                                      u"K03 PS 2'ten"_s, u"K05 PS 2 oyunda ×"_s}));
    tikla(*p, u"verilenKol-k3"_s);
    EXPECT_EQ(p->degerler().verilecekKollar, (QStringList{u"k1"_s, u"k2"_s, u"k3"_s}));
    EXPECT_EQ(yazi(*p, u"kolNotu"_s), u"3 kol seçildi, ücret 2 kola göre"_s);
    tikla(*p, u"kol-3"_s);
    EXPECT_EQ(bul(*p, u"kolNotu"_s), nullptr);
    tikla(*p, u"oyun-fc26"_s);
    tikla(*p, u"sure-90"_s);
    p->acDugmesi()->click();

    const Session* s = oturum("ps1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->config()->controllers, 3);
    EXPECT_EQ(s->config()->gameId, u"fc26"_s);
    EXPECT_EQ(s->plannedMinutes, 90);
    EXPECT_EQ(s->butce, std::nullopt);
    EXPECT_EQ(s->kolIds, (QStringList{u"k1"_s, u"k2"_s, u"k3"_s}));
    for (const Kol& k : d->kollar)
        if (k.id == u"k3"_s) {
            EXPECT_EQ(k.masaId, u"ps1"_s);
        }
    EXPECT_EQ(p->result(), QDialog::Accepted);
}

TEST_F(SureAcDialogTest, PcAndSimulatorReadTheAgent)
{
    struct Vaka
    {
        const char* masa;
        bool bagli;
        const char* satir;
    };
    const QList<Vaka> vakalar{
        {"pc1", false, "Bilgisayar. Ücret, PC saatlik fiyatından hesaplanır. zelvanto QOR bağlı değil: süre açılır ama "
                       "ekran kilidi çalışmaz."},
        {"pc1", true, "Bilgisayar. Ücret, PC saatlik fiyatından hesaplanır. zelvanto QOR bağlı."},
        {"sim1", false, "○ zelvanto QOR bağlı değil: süre yine açılır ama ekran kilidi çalışmaz."},
        {"sim1", true, "● zelvanto QOR bağlı"},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(std::string(v.masa) + (v.bagli ? " connected" : " not connected"));
        ajan_durumu::sorgu() = [b = v.bagli](const QString&) { return b; };
        auto p = dialog(v.masa);
        EXPECT_EQ(yazi(*p, u"ajanSatiri"_s), q(v.satir));
        EXPECT_EQ(bul(*p, u"kol-2"_s), nullptr);
        EXPECT_EQ(bul(*p, u"cihaz-PS5"_s), nullptr);
    }
    // Until the agent link is there, nothing is connected.
    ajan_durumu::sorgu() = {};
    EXPECT_FALSE(ajan_durumu::bagli(u"pc1"_s));

    auto p = dialog("pc1");
    tikla(*p, u"tutaraGore"_s);
    tikla(*p, u"tutar-100"_s);
    p->acDugmesi()->click();
    const Session* s = oturum("pc1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->config()->psType, u"PC"_s);
    EXPECT_EQ(s->plannedMinutes, 100);
    EXPECT_EQ(s->butce, 10000);
}

TEST_F(SureAcDialogTest, SeatedGuestAndArrivedAppointment)
{
    Musteri m;
    m.id = u"m1"_s;
    m.ad = u"Ayşe Kaya"_s;
    d->musteriler.ekle(m);
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 3, {.musteriId = u"m1"_s, .not_ = u"Cam kenarı"_s});
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 2), std::nullopt);
    ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[1], 1), std::nullopt);

    auto p = dialog("ps1", {.bekleyenId = b.id});
    EXPECT_EQ(p->baslikYazisi(), u"PS 1 · Süre aç · Ayşe"_s);
    EXPECT_EQ(p->durum().kolSayisi, 3);
    p->acDugmesi()->click();
    const Session* s = oturum("ps1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->musteriId, u"m1"_s);
    QStringList kalemler;
    for (const BillLine& l : s->bill.lines()) {
        EXPECT_TRUE(l.id.startsWith(u"b-"_s));
        EXPECT_EQ(l.kind, LineKind::bekleme);
        kalemler << l.title;
    }
    EXPECT_EQ(kalemler.size(), 3);
    EXPECT_EQ(s->bill.rawTotal(), 2 * 4500 + 3000);
    EXPECT_FALSE(SalonIslemleri::bekleyen(*d, b.id));

    // An appointment presets nothing, gives its customer and has arrived.
    Randevu r;
    r.id = u"r1"_s;
    r.ad = u"Mert"_s;
    r.musteriId = u"m1"_s;
    r.baslangic = saat1530(5);
    r.sureDk = 120;
    r.kisi = 4;
    d->randevular.ekle(r);
    auto p2 = dialog("ps2", {.randevuId = u"r1"_s});
    EXPECT_EQ(p2->baslikYazisi(), u"PS 2 · Süre aç · Mert (randevu)"_s);
    EXPECT_EQ(p2->durum().sure, 60);
    EXPECT_EQ(p2->durum().kolSayisi, 2);
    p2->acDugmesi()->click();
    ASSERT_NE(oturum("ps2"), nullptr);
    EXPECT_EQ(oturum("ps2")->musteriId, u"m1"_s);
    EXPECT_EQ(SalonIslemleri::randevu(*d, u"r1"_s)->durum, RandevuDurumu::geldi);
}

// The station was taken (or went into maintenance) while the dialog stood
// open: the guest stays on the list, the appointment waits, nothing is
// seated onto someone else's session, and the dialog closes without a
// result after saying why.
TEST_F(SureAcDialogTest, OpeningRefusedMeanwhileSeatsNobody)
{
    struct Vaka
    {
        const char* ad;
        std::function<void()> arada;
        const char* bildirim;
        bool oturumVar;
    };
    const QList<Vaka> vakalar{
        {"opened elsewhere", [this] { dare_test::oturumAc(*d, "ps1", std::nullopt, 30); }, "Bu masada açık oturum var.",
         true},
        {"gone into maintenance", [this] { d->bakimdakilerHam.insert(u"ps1"_s, u"Kol arızalı"_s); },
         "Bu masa bakımda.", false},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        d->oturumlar.remove(u"ps1"_s);
        d->bakimdakilerHam.remove(u"ps1"_s);
        d->bekleyenler.removeIf([](const Bekleyen&) { return true; });
        d->randevular.removeIf([](const Randevu&) { return true; });
        const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ayşe"_s, 2);
        ASSERT_EQ(SalonIslemleri::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 1), std::nullopt);
        Randevu r;
        r.id = u"r1"_s;
        r.ad = u"Mert"_s;
        r.baslangic = saat1530(5);
        d->randevular.ekle(r);

        auto p = dialog("ps1", {.bekleyenId = b.id, .randevuId = u"r1"_s});
        v.arada();
        p->acDugmesi()->click();
        EXPECT_EQ(p->result(), QDialog::Rejected);
        EXPECT_FALSE(p->isVisible());
        EXPECT_EQ(bildirim(), q(v.bildirim));
        EXPECT_TRUE(SalonIslemleri::bekleyen(*d, b.id));
        EXPECT_EQ(SalonIslemleri::randevu(*d, u"r1"_s)->durum, RandevuDurumu::bekliyor);
        if (v.oturumVar) {
            ASSERT_NE(oturum("ps1"), nullptr);
            EXPECT_TRUE(oturum("ps1")->bill.lines().isEmpty());
        } else {
            EXPECT_EQ(oturum("ps1"), nullptr);
        }
        BildirimKutusu::pencereninki(&pencere)->sureyiDenetle();
        saat::sabitle(saat1530().addSecs(3));
        BildirimKutusu::pencereninki(&pencere)->sureyiDenetle();
        saat::sabitle(saat1530());
    }
}

TEST_F(SureAcDialogTest, TwoColumnsFromSixHundredFortyWide)
{
    auto p = dialog("ps1");
    p->resize(900, 600);
    EXPECT_TRUE(p->ikiSutun());
    p->resize(600, 600);
    EXPECT_FALSE(p->ikiSutun());
    // The state survives the new arrangement.
    tikla(*p, u"sure-120"_s);
    p->resize(800, 600);
    EXPECT_TRUE(p->ikiSutun());
    EXPECT_EQ(secili(*p, u"sure-"_s), QStringList{u"sure-120"_s});
}

TEST_F(SureAcDialogTest, KeyboardAlone)
{
    auto p = dialog("ps1");
    p->activateWindow();
    QApplication::setActiveWindow(p.get());
    // Space on a chip keeps the focus on the chip of the new drawing.
    Secim* c = cip(*p, u"sure-90"_s);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Space);
    EXPECT_EQ(p->durum().sure, 90);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"sure-90"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"sure-120"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(p->durum().sure, 120);
    // Typing keeps the field and the place in it.
    auto* dk = bul<QLineEdit>(*p, u"dakikaAlani"_s);
    dk->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), u"4"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"5"_s);
    EXPECT_EQ(p->durum().sure, 45);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"dakikaAlani"_s);
    EXPECT_EQ(bul<QLineEdit>(*p, u"dakikaAlani"_s)->text(), u"45"_s);
}
