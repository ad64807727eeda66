// The request panel's rows of what guests ask for: the member app (the
// detail per kind, the buttons and their answers, a table opened through
// the open-session dialog), the QR menu (buttons by kind, details, the
// table a row names) and the client stations.

#include "sag_panel_yardim.h"

#include "data/parcalar/salon_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/sure_ac_dialog.h"

using namespace sag_panel_test;

namespace {

WuzIstek uyeIstegi(const char* id, const char* tip, json::Object veri, const char* yas = "")
{
    WuzIstek w;
    w.id = q(id);
    w.tip = q(tip);
    w.musteriUid = q("uid-1");
    w.ad = q("Ayşe");
    w.telefon = q("0532 111 22 33");
    w.zaman = t0(-3);
    w.veri = std::move(veri);
    w.yas = q(yas);
    return w;
}

QrIstek qrIstegi(const char* id, const char* tip, const char* masa, const char* masaAdi, const char* not_ = "")
{
    QrIstek i;
    i.id = q(id);
    i.tip = q(tip);
    i.masa = q(masa);
    i.masaAdi = q(masaAdi);
    i.notMetni = q(not_);
    i.zaman = t0(-6);
    return i;
}

} // namespace

TEST_F(SagPanelTest, MemberRequestDetailPerKind)
{
    Turnuva t;
    t.id = q("t1");
    t.ad = q("FC Kupası");
    d->turnuvalar.ekle(t);
    const struct
    {
        const char* tip;
        json::Object veri;
        const char* detay;
    } durumlar[] = {
        {"randevu",
         {{"baslangic", "2026-12-20T19:05:00"}, {"sureDk", 90}, {"kisi", 3}, {"alan", "VIP"}, {"not", "Doğum günü"}},
         "20.12 19:05 · 90 dk · 3 kişi · VIP · Doğum günü"},
        {"randevu", {{"baslangic", "yarın"}}, " · 60 dk · 2 kişi"},
        {"kiralama", {{"cihaz", "PS5"}, {"gun", 3}}, "PS5 · 2 kol · 3 gün · 0532 111 22 33"},
        {"turnuva", {{"turnuvaId", "t1"}}, "FC Kupası"},
        {"turnuva", {{"turnuvaId", "t9"}}, ""},
        {"masaBagla", {{"masaId", "ps1"}, {"bos", true}}, "PS 1 · seçim yok, görüşülecek · 0532 111 22 33"},
        {"masaBagla", {{"masaId", "ps1"}, {"oyun", "EA FC 26"}, {"kisi", 4}, {"konsol", "PS5 Pro"}, {"sureDk", 0}},
         "PS 1 · EA FC 26 · 4 kişi · PS5 Pro · süresiz"},
        {"masaBagla", {{"masaId", "yok"}, {"sureDk", 120}}, "- · 2 kişi · 120 dk"},
        {"masaBagla", {{"masaId", "ps2"}}, "PS 2 · 2 kişi"},
        {"sureEkle", {{"masaId", "ps2"}, {"dakika", 30}}, "PS 2 · +30 dk"},
        {"hesapAktar", {{"masaId", "ps2"}, {"hedefMasaId", "ps3"}}, "PS 2 → PS 3"},
        {"yardim", {{"masaId", "pc1"}, {"not", "Kulaklık bozuk"}}, "PC 01 · Kulaklık bozuk"},
        {"soru", {{"masaId", "pc1"}}, "PC 01"},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(std::string(c.tip) + " " + c.detay);
        EXPECT_EQ(dare_screen::wuzIstekDetayi(*d, uyeIstegi("w", c.tip, c.veri)), QString::fromUtf8(c.detay));
    }
}

TEST_F(SagPanelTest, MemberRowsTitlesAndButtons)
{
    moduller({Modul::musteriUygulamasi});
    EXPECT_EQ(satirlar(u"Uygulamadan gelenler"_s), QStringList{u"Müşteri uygulaması için bulut hesabına giriş yap"_s});
    girisli = true;
    EXPECT_EQ(satirlar(u"Uygulamadan gelenler"_s), QStringList{u"Yeni istek yok"_s});

    d->wuzIstekleri = {
        uyeIstegi("w1", "masaBagla", {{"masaId", "ps1"}, {"sureDk", 60}}, "genc"),
        uyeIstegi("w2", "masaBagla", {{"masaId", "b1"}, {"sureDk", 60}}, "cocuk"),
        uyeIstegi("w3", "yardim", {{"masaId", "pc1"}}),
        uyeIstegi("w4", "soru", {{"masaId", "pc1"}, {"konu", "wifi şifresi soruyor"}}),
        uyeIstegi("w5", "kiralama", {{"cihaz", "PS5"}}),
    };
    ciz();
    const PanelBolumu* b = bolum(u"Uygulamadan gelenler"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->sayi, 5);
    EXPECT_EQ(b->rozetRengi, renk().ana);
    QStringList basliklar, dugmeler;
    for (int i = 0; i < 5; ++i) {
        auto* s = satir<SimIstekSatiri>(u"Uygulamadan gelenler"_s, i);
        ASSERT_NE(s, nullptr);
        basliklar << s->satir().baslik;
        dugmeler << s->dugme()->text() + (s->reddet() ? u"+Reddet"_s : QString());
    }
    EXPECT_EQ(basliklar, (QStringList{u"18 yaş altı · Ayşe · masaya bağlanmak istiyor"_s,
                                      u"13 yaş altı · Ayşe · masaya bağlanmak istiyor"_s,
                                      u"Ayşe · yetkili çağırıyor"_s, u"Ayşe · wifi şifresi soruyor"_s,
                                      u"Ayşe · eve kiralamak istiyor"_s}));
    // A billiard table never counts as chosen: the dialog opens instead.
    EXPECT_EQ(dugmeler, (QStringList{u"Onayla+Reddet"_s, u"Süre aç+Reddet"_s, u"Tamam"_s, u"Onayla+Reddet"_s,
                                     u"Onayla+Reddet"_s}));

    // Answers: a refusal is a 4-second notice and the row stays.
    wuz.red = q("PS 1 zaten açık.");
    bas(u"Uygulamadan gelenler"_s, 0);
    EXPECT_EQ(bildirim(), u"PS 1 zaten açık.");
    EXPECT_EQ(bildirimSuresi(), sag_panel::redSuresiMs);
    wuz.red.reset();
    bas(u"Uygulamadan gelenler"_s, 2);
    bas(u"Uygulamadan gelenler"_s, 4, true);
    EXPECT_EQ(wuz.cagrilar, (QStringList{u"masaOnayla w1"_s, u"onayla w3"_s,
                                         u"reddet w5: Salon bu isteği şu an karşılayamıyor."_s}));
    EXPECT_EQ(satirlar(u"Uygulamadan gelenler"_s).size(), 3);
}

// A member's table without choices is opened through the open-session
// dialog with what the member asked for; once the dialog has opened the
// session the table is bound to the member, the bindings are settled and
// the request leaves the panel.
TEST_F(SagPanelTest, MemberTableOpenedThroughTheDialogIsAnswered)
{
    moduller({Modul::musteriUygulamasi});
    Musteri m;
    m.id = q("m-uye");
    m.ad = q("Ayşe");
    d->musteriler.ekle(m);
    d->wuzIstekleri = {uyeIstegi("w1", "masaBagla", {{"masaId", "ps2"}, {"bos", true}, {"kisi", 3}})};
    ciz();
    Cevaplayici c;
    c.sonra<SureAcDialog>([](SureAcDialog* p) {
        EXPECT_EQ(p->durum().kolSayisi, 3);
        p->sureyiAc();
    });
    bas(u"Uygulamadan gelenler"_s, 0);
    EXPECT_TRUE(c.bitti());
    const Session* o = DareIslemleri::sessionOf(std::as_const(*d), q("ps2"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->musteriId, u"m-uye");
    // The binding was there to settle, and settling answered the member.
    ASSERT_EQ(wuz.baglanirken.size(), 1);
    EXPECT_EQ(wuz.baglanirken.first().value(q("ps2")), u"m-uye");
    EXPECT_TRUE(d->wuzIstekleri.empty());
    EXPECT_EQ(satirlar(u"Uygulamadan gelenler"_s), QStringList{u"Müşteri uygulaması için bulut hesabına giriş yap"_s});

    // A dialog closed without a session settles nothing; a table that is
    // gone is refused without a word.
    d->wuzIstekleri = {uyeIstegi("w2", "masaBagla", {{"masaId", "ps3"}, {"bos", true}}),
                       uyeIstegi("w3", "masaBagla", {{"masaId", "yok"}, {"bos", true}})};
    ciz();
    c.sonra<SureAcDialog>([](SureAcDialog* p) { p->reject(); });
    bas(u"Uygulamadan gelenler"_s, 0);
    bas(u"Uygulamadan gelenler"_s, 1);
    EXPECT_EQ(wuz.baglanirken.size(), 1);
    EXPECT_EQ(wuz.cagrilar.last(), u"reddet w3: Masa bulunamadı.");
    EXPECT_EQ(bildirim(), QString());
    EXPECT_EQ(d->wuzIstekleri.size(), 1u);
}

TEST_F(SagPanelTest, QrButtonsByKindDetailsAndNote)
{
    moduller({Modul::qrMenu});
    girisli = true;
    EXPECT_EQ(satirlar(u"QR'dan gelenler"_s), QStringList{u"Yeni istek yok"_s});
    girisli = false;
    EXPECT_EQ(satirlar(u"QR'dan gelenler"_s), QStringList{u"QR menü için bulut hesabına giriş yap"_s});

    dare_test::oturumAc(*d, "ps3", std::nullopt, 60);
    QrIstek siparis = qrIstegi("q1", "siparis", "ps1", "PS 1", "Buzlu olsun");
    siparis.kalemler.insert(q("kola"), 2);
    QrIstek notsuz = qrIstegi("q2", "siparis", "ps1", "PS 1");
    notsuz.kalemler.insert(q("cips"), 1);
    QrIstek detayli = qrIstegi("q4", "sure", "ps2", "PS 2");
    detayli.detay = json::Object{{"ps", true}, {"sure", 60}};
    d->qrIstekleri = {siparis,
                      notsuz,
                      qrIstegi("q3", "sure", "ps2", "PS 2"),
                      detayli,
                      qrIstegi("q5", "sure", "ps3", "PS 3"),
                      qrIstegi("q6", "hesap", "ps3", "PS 3", "Kasaya geleceğim"),
                      qrIstegi("q7", "hesap", "ps3", "PS 3"),
                      qrIstegi("q8", "garson", "ps1", "PS 1")};
    EXPECT_EQ(satirlar(u"QR'dan gelenler"_s),
              (QStringList{u"PS 1 · sipariş · 90 TL | 2× kola · Not: Buzlu olsun"_s, u"PS 1 · sipariş · 45 TL | 1× cips"_s,
                           u"PS 2 · süre açılmasını istiyor | 6 dk önce"_s,
                           u"PS 2 · süre açılmasını istiyor | 6 dk önce"_s,
                           u"PS 3 · süre açılmasını istiyor | 6 dk önce"_s,
                           u"PS 3 · hesap istiyor | Kasaya geleceğim · 6 dk önce"_s,
                           u"PS 3 · hesap istiyor | 6 dk önce"_s, u"PS 1 · garson çağırıyor | 6 dk önce"_s}));
    QStringList dugmeler;
    for (int i = 0; i < 8; ++i) {
        auto* s = satir<SimIstekSatiri>(u"QR'dan gelenler"_s, i);
        ASSERT_NE(s, nullptr);
        dugmeler << s->dugme()->text() + (s->reddet() ? u"+Reddet"_s : QString());
    }
    EXPECT_EQ(dugmeler, (QStringList{u"Hesaba ekle+Reddet"_s, u"Hesaba ekle+Reddet"_s, u"Süre aç"_s,
                                     u"Onayla+Reddet"_s, u"Tamam"_s, u"Tamam"_s, u"Gittim"_s, u"Gittim"_s}));
    EXPECT_EQ(bolum(u"QR'dan gelenler"_s)->sayi, 8);
    EXPECT_EQ(bolum(u"QR'dan gelenler"_s)->rozetRengi, renk().uyari);
}

// The buttons act on the station of the request's id; the row names that
// station as the store knows it, not as the guest's menu wrote it.
TEST_F(SagPanelTest, QrRowNamesTheStationItActsOn)
{
    moduller({Modul::qrMenu});
    dare_test::oturumAc(*d, "ps2", std::nullopt, 60);
    QrIstek i = qrIstegi("q1", "siparis", "ps2", "PS 1");
    i.kalemler.insert(q("kola"), 1);
    d->qrIstekleri = {i, qrIstegi("q2", "garson", "silinen", "Bahçe 4")};
    ciz();
    EXPECT_TRUE(satirlar(u"QR'dan gelenler"_s).first().startsWith(u"PS 2 · sipariş"_s));
    EXPECT_TRUE(satirlar(u"QR'dan gelenler"_s).last().startsWith(u"Bahçe 4 · garson çağırıyor"_s));
}

TEST_F(SagPanelTest, QrButtonsAnswerThroughTheStoreAndTheMenu)
{
    moduller({Modul::qrMenu});
    QrIstek ps = qrIstegi("q1", "sure", "ps1", "PS 1", "2 kişi");
    ps.detay = json::Object{{"ps", true}, {"kol", 3}, {"sure", 90}};
    QrIstek acik = qrIstegi("q2", "sure", "ps3", "PS 3");
    acik.detay = json::Object{{"ps", true}, {"sure", 60}};
    QrIstek siparis = qrIstegi("q4", "siparis", "pc1", "PC 01");
    siparis.kalemler.insert(q("kola"), 1);
    dare_test::oturumAc(*d, "ps3", std::nullopt, 60);
    d->qrIstekleri = {ps, acik, qrIstegi("q3", "sure", "ps2", "PS 2"), siparis, qrIstegi("q5", "hesap", "ps3", "PS 3")};
    ciz();

    // A detailed console request opens its session at once.
    bas(u"QR'dan gelenler"_s, 0);
    const Session* o = DareIslemleri::sessionOf(std::as_const(*d), q("ps1"));
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->plannedMinutes, 90);
    EXPECT_EQ(o->config()->controllers, 3);
    // One for a table already open closes and says so.
    bas(u"QR'dan gelenler"_s, 1);
    EXPECT_EQ(bildirim(), u"PS 3 zaten açık.");
    // Without details the dialog opens; whatever it did, the request closes.
    Cevaplayici c;
    c.sonra<SureAcDialog>([](SureAcDialog* p) { p->sureyiAc(); });
    bas(u"QR'dan gelenler"_s, 2);
    EXPECT_TRUE(c.bitti());
    // An order whose table has no open bill stays, with the notice.
    qr.red = q("PC 01 masasında açık hesap yok. Önce süre aç ya da siparişi reddet.");
    bas(u"QR'dan gelenler"_s, 3);
    EXPECT_EQ(bildirim(), *qr.red);
    bas(u"QR'dan gelenler"_s, 4);
    bas(u"QR'dan gelenler"_s, 3, true);
    EXPECT_EQ(qr.cagrilar, (QStringList{u"tamam q3 (açık)"_s, u"siparis q4"_s, u"tamam q5 (açık)"_s,
                                        u"reddet q4: Dare siparişi şu an onaylamadı."_s}));
    EXPECT_TRUE(d->qrIstekleri.empty());
}

TEST_F(SagPanelTest, ClientStationSectionByVenueAndItsButtons)
{
    // The header by venue type; the badge counts every source.
    d->simCagrilari.insert(q("pc1"), t0(-2));
    d->simCagrilari.insert(q("sim1"), t0(-7));
    // An order as it came, before one of its products was deleted.
    SiraliHarita<QString, qint64> kalemler;
    kalemler.insert(q("kola"), 2);
    kalemler.insert(q("silinen"), 1);
    d->simSiparisleri.push_back(SimSiparis{1, q("pc2"), kalemler});
    EXPECT_EQ(basliklar().first(), u"İstemciden gelenler 3");
    a.paket = Paket::ps;
    moduller({Modul::simulator});
    EXPECT_EQ(basliklar().first(), u"Simülatörden gelenler 3");
    a.paket = Paket::multi;

    DareIslemleri::AcilisSecenekleri o;
    o.now = t0(-70);
    dare_test::oturumAc(*d, "pc1", std::nullopt, 60, o);
    o.now = t0(-10);
    dare_test::oturumAc(*d, "ps1", std::nullopt, 60, o);
    dare_test::oturumAc(*d, "pc2", std::nullopt, 60, o);
    d->simEkSureTalepleri.insert(q("pc1"), t0(-4));
    d->simMolaTalepleri.insert(q("ps1"), t0(-1));
    d->simMolaTalepleri.insert(q("pc2"), t0(-1));
    DareIslemleri::duraklat(*d, q("pc2"), t0(-1));
    d->simMesajlari.insert(q("sim1"), {SimMesaj{false, q("Kol çalışmıyor"), t0(-5), false},
                                        SimMesaj{true, q("Geliyorum"), t0(-4), false}});
    EXPECT_EQ(satirlar(basliklar().first().chopped(2)),
              (QStringList{u"Sim 1 · yeni mesaj | Kol çalışmıyor"_s,
                           u"PC 01 · ek süre istiyor | Süresi doldu · 4 dk önce"_s,
                           // pc2 was paused from its card: its break request is gone.
                           u"PS 1 · mola istiyor | 1 dk önce"_s, u"PC 01 · yetkili çağırıyor | 2 dk önce"_s,
                           u"Sim 1 · yetkili çağırıyor | 7 dk önce"_s,
                           u"PC 02 · sipariş · 90 TL | 2× Kola, 1× ?"_s}));
    const QString b = bolum(u"İstemciden gelenler"_s)->baslik;
    EXPECT_EQ(bolum(b)->sayi, 6);

    bas(b, 0);
    EXPECT_EQ(mesajAcilan, QStringList{u"sim1"_s});
    bas(b, 1, true);
    bas(b, 2);
    bas(b, 3);
    bas(b, 5);
    EXPECT_EQ(istemci.cagrilar, (QStringList{u"ekSureReddet pc1"_s, u"molaOnayla ps1"_s}));
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), t0()), StationState::duraklatildi);
    EXPECT_FALSE(d->simCagrilari.contains(q("pc1")));
    EXPECT_TRUE(d->simSiparisleri.empty());
    EXPECT_EQ(DareIslemleri::sessionOf(std::as_const(*d), q("pc2"))->bill.lines().size(), 2);

    // A continue request of a paused station: "Devam ettir" resumes it.
    d->simDevamTalep(q("ps1"));
    const QStringList kalan = satirlar(b);
    const qsizetype devam = kalan.indexOf(u"PS 1 · devam etmek istiyor | Süre duraklatılmış · 0 dk önce"_s);
    ASSERT_GE(devam, 0) << kalan.join(u'\n').toStdString();
    bas(b, int(devam));
    EXPECT_EQ(DareIslemleri::stateOf(*d, q("ps1"), t0()), StationState::acik);
}

TEST_F(SagPanelTest, ClientOrderRefusalIsShown)
{
    SiraliHarita<QString, qint64> kalemler;
    kalemler.insert(q("kola"), 1);
    d->simSiparisleri.push_back(SimSiparis{1, q("pc2"), kalemler});
    ciz();
    bas(u"İstemciden gelenler"_s, 0);
    EXPECT_EQ(bildirim(), u"Masanın hesabı kapanmış, sipariş eklenemedi.");
    EXPECT_EQ(bildirimSuresi(), sag_panel::redSuresiMs);
    EXPECT_TRUE(d->simSiparisleri.empty());
}
