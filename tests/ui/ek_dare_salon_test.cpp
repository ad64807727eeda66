// The secondary register's window against a real main register on
// loopback: pairing, login, the hall and its actions, the request panel,
// the waiting list and appointments, tokens, and losing recognition.

#include "core/money/money.h"
#include "core/saat.h"
#include "data/gecici_kayitlar.h"
#include "data/kol_modelleri.h"
#include "data/randevu_modelleri.h"
#include "features/ek_dare/ek_dare_ac.h"
#include "features/ek_dare/ek_dare_ekrani.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_kart.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/ek_dare/ek_dare_talepler.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "ui/daktilo.h"
#include "ui/ek_dare_ortak_yardim.h"
#include "ui/goruntu_yardim.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QUdpSocket>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

// A second register in a folder of its own, on its pairing screen: quick
// to retry, searching for a main register on a port nobody answers.
struct IkinciKasa
{
    explicit IkinciKasa(const VeriKoruma& koruma)
        : istemci(EkDareAyari{}, klasor.path())
    {
        istemci.korumaAyarla(koruma);
        EkDareIstemci::Zamanlar z;
        z.bas = std::chrono::milliseconds(3000);
        z.govde = std::chrono::milliseconds(3000);
        z.tekrar = std::chrono::milliseconds(100);
        z.yoklama = std::chrono::milliseconds(100);
        istemci.zamanlarAyarla(z);
        QUdpSocket bosPort;
        if (!bosPort.bind(QHostAddress::LocalHost, 0))
            return;
        KokAyari a;
        a.veriKlasoru = klasor.path();
        a.aramaPortu = bosPort.localPort();
        bosPort.close();
        a.aramaSuresi = std::chrono::milliseconds(200);
        kok = std::make_unique<EkDareKok>(istemci, a);
        kok->resize(1100, 760);
        kok->show();
    }

    QTemporaryDir klasor;
    EkDareIstemci istemci;
    std::unique_ptr<EkDareKok> kok;
};

class EkDareSalon : public EkDareEkranTest
{
public:
    void SetUp() override
    {
        EkDareEkranTest::SetUp();
        for (const Modul m : {Modul::hizliSatis, Modul::bekleme, Modul::randevu, Modul::jeton, Modul::masaAktar,
                              Modul::hesapBirlestir, Modul::qrMenu, Modul::ucretsizKapatma})
            ayar.moduller[m] = true;
        d->masalar[2].alan = u"Bahçe"_s;
        JetonMakine j;
        j.id = u"j1"_s;
        j.ad = u"Jeton 1"_s;
        j.jetonFiyati = 1000;
        d->jetonMakineleri.ekle(j);
        Q_EMIT d->degisti();
        kokAyari.veriKlasoru = klasor.path();
    }
    void TearDown() override
    {
        salon.reset();
        EkDareEkranTest::TearDown();
    }

    void salonAc(int genislik = 1280)
    {
        salon = std::make_unique<SalonEkrani>(*istemci, kokAyari);
        salon->kelimeSoyle = [](const QStringList&, const std::optional<QString>&) {};
        salon->resize(genislik, 800);
        salon->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return salon->kart(u"ps1"_s) && salon->findChild<TalepJetonKarti*>() && salon->panel(); }, 8000));
    }

    // The status document's entry of a table, as the hall has it now.
    json::Object girdi(const QString& id) const
    {
        for (const json::Object& m : json::jMaps(json::Okuyucu(*istemci->durum())["masalar"]))
            if (metin(m, "id") == id)
                return m;
        return {};
    }
    json::Object listeOgesi(const char* liste, std::size_t i = 0) const
    {
        const auto l = json::jMaps(json::Okuyucu(*istemci->durum())[liste]);
        return i < l.size() ? l[i] : json::Object{};
    }

    QStringList bildirimler() const
    {
        BildirimKutusu* k = BildirimKutusu::pencereninki(salon.get());
        QStringList l = k->bekleyenler();
        if (!k->gorunen().isEmpty())
            l.prepend(k->gorunen());
        return l;
    }
    bool bildirimVar(const QString& m) const
    {
        return QTest::qWaitFor([&] { return bildirimler().contains(m); }, 10000);
    }
    // Until the main register's document says so.
    bool belgede(const std::function<bool()>& kosul) const { return QTest::qWaitFor(kosul, 10000); }

    static void cipBas(QWidget* p, const QString& etiket)
    {
        for (Secim* c : p->findChildren<Secim*>())
            if (c->etiket() == etiket) {
                c->click();
                return;
            }
        ADD_FAILURE() << "no chip " << etiket.toStdString();
    }
    static std::function<void(QWidget*)> onayla(const QString& kim, const QString& pin)
    {
        return [kim, pin](QWidget* p) {
            auto* o = qobject_cast<OnayPenceresi*>(p);
            ASSERT_TRUE(o);
            cipBas(o, kim);
            if (o->pinKutusu())
                QTest::keyClicks(o->pinKutusu()->satirAlani(), pin);
            o->onaylaDugmesi()->click();
        };
    }
    // Presses "Süreyi aç" once the preview has come.
    static std::function<void(QWidget*)> sureyiAc(std::function<void(SureAcPenceresi*)> once = {})
    {
        return [once](QWidget* p) {
            auto* s = qobject_cast<SureAcPenceresi*>(p);
            ASSERT_TRUE(s);
            ASSERT_TRUE(QTest::qWaitFor([s] { return s->onizlemeSayisi() > 0 && !s->onizleme().empty(); }, 8000));
            if (once)
                once(s);
            s->acDugmesi()->click();
        };
    }

    KokAyari kokAyari;
    std::unique_ptr<SalonEkrani> salon;
};

TEST_F(EkDareSalon, OpensATableThroughTheDialogWithTheMainRegistersPreviewAndAnApprovedFreeOpening)
{
    salonAc();
    QString ozetSag, ozetSol, baslik;
    qint64 toplam = -1;
    yanitla({
        sureyiAc([&](SureAcPenceresi* s) {
            toplam = json::jInt(json::Okuyucu(s->onizleme())["toplam"]);
            ozetSag = s->ozetSag()->text();
            ozetSol = s->ozetSol()->text();
            s->findChild<QCheckBox*>(u"ucretsizKutusu"_s)->setChecked(true);
            QCoreApplication::processEvents();
            baslik = s->baslikMetni();
        }),
        // Kerem may not open free of charge: Deniz approves.
        onayla(u"Deniz"_s, u"1111"_s),
    });
    QTest::mouseClick(salon->kart(u"ps1"_s), Qt::LeftButton);
    ASSERT_TRUE(bildirimVar(u"Masa 1 açıldı"_s)) << bildirimler().join(u" | "_s).toStdString();
    EXPECT_EQ(toplam, 6000);
    EXPECT_EQ(ozetSag, money::formatTl(6000));
    EXPECT_EQ(ozetSol, u"1 saat · saatlik "_s + money::formatTl(6000));
    EXPECT_EQ(baslik, u"Masa 1 · Süre aç · ÜCRETSİZ"_s);
    const Session& s = oturumu("ps1");
    EXPECT_TRUE(s.ucretsiz);
    EXPECT_EQ(s.plannedMinutes, 60);
    // The next poll shows the table busy, its chip free of charge.
    ASSERT_TRUE(belgede([&] { return salon->kart(u"ps1"_s) && salon->kart(u"ps1"_s)->cipMetni() == u"Ücretsiz"_s; }));
}

TEST_F(EkDareSalon, CancellingTheApprovalLeavesTheTableFreeAndShowsNothing)
{
    salonAc();
    yanitla({
        sureyiAc([](SureAcPenceresi* s) { s->ucretsizAyarla(true); }),
        [](QWidget* p) { bas(p, u"Vazgeç"_s); },
    });
    salon->ac(girdi(u"ps2"_s));
    QTest::qWait(1000);
    EXPECT_FALSE(d->oturumlar.find(u"ps2"_s));
    EXPECT_FALSE(bildirimler().contains(u"Masa 2 açıldı"_s));
}

TEST_F(EkDareSalon, AddsTimeAndProductsMovesAndMerges)
{
    ac("ps1");
    ac("ps2");
    salonAc();
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"ps2"_s), "durum") == u"acik"_s; }));

    yanitla({[](QWidget* p) { cipBas(p, u"+15 dk"_s); }});
    salon->islemCalistir(girdi(u"ps1"_s), u"sure"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 +15 dk"_s));
    EXPECT_EQ(oturumu("ps1").plannedMinutes, 75);

    yanitla({[](QWidget* p) {
        auto* u = qobject_cast<UrunSecici*>(p);
        ASSERT_TRUE(u);
        u->artir(u"cay"_s);
        u->artir(u"cay"_s);
        u->artir(u"tost"_s);
        u->ekleDugmesi()->click();
    }});
    salon->islemCalistir(girdi(u"ps1"_s), u"urun"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 hesabına eklendi"_s));
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), 3u);

    // Move Masa 1 to the free Masa 3.
    yanitla({[](QWidget* p) { cipBas(p, u"Masa 3"_s); }});
    salon->islemCalistir(girdi(u"ps1"_s), u"aktar"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 → Masa 3"_s));
    EXPECT_FALSE(d->oturumlar.find(u"ps1"_s));
    ASSERT_TRUE(d->oturumlar.find(u"ps3"_s));
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"ps3"_s), "durum") != u"bos"_s; }));

    // Merging asks first; declining sends nothing.
    yanitla({[](QWidget* p) { cipBas(p, u"Masa 2"_s); }, [](QWidget* p) { bas(p, u"Vazgeç"_s); }});
    salon->islemCalistir(girdi(u"ps3"_s), u"birlestir"_s);
    QTest::qWait(600);
    ASSERT_TRUE(d->oturumlar.find(u"ps3"_s));
    QString soru;
    yanitla({[](QWidget* p) { cipBas(p, u"Masa 2"_s); },
             [&soru](QWidget* p) {
                 soru = yazilar(p).join(u" "_s);
                 bas(p, u"Birleştir"_s);
             }});
    salon->islemCalistir(girdi(u"ps3"_s), u"birlestir"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 3 → Masa 2 birleştirildi"_s));
    EXPECT_TRUE(soru.contains(u"Masa 3 kapanır, hesabı Masa 2 hesabına geçer. Bu işlem geri alınamaz."_s));
    EXPECT_FALSE(d->oturumlar.find(u"ps3"_s));
    EXPECT_EQ(oturumu("ps2").bill.lines().size(), 3u);

    // Nothing else busy: no merge to offer.
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"ps3"_s), "durum") == u"bos"_s; }));
    salon->birlestir(girdi(u"ps2"_s));
    EXPECT_TRUE(bildirimVar(u"Birleştirilecek başka açık masa yok."_s));
}

TEST_F(EkDareSalon, QuickSaleOpensTheBillScreenAsAPage)
{
    salonAc();
    ASSERT_TRUE(salon->hizliSatisDugmesi());
    salon->hizliSatisDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->ustSayfa() != nullptr; }, 10000));
    auto* sayfa = qobject_cast<EkDareHesapEkrani*>(salon->ustSayfa());
    ASSERT_TRUE(sayfa);
    sayfa->bitir(u"Hızlı satış kapandı"_s);
    EXPECT_TRUE(bildirimVar(u"Hızlı satış kapandı"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return salon->ustSayfa() == nullptr; }, 3000));
}

TEST_F(EkDareSalon, AnswersAQrOrderAndAStationOrderFromThePanel)
{
    ac("ps1");
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"siparis"_s;
    q.masa = u"ps1"_s;
    q.masaAdi = u"Masa 1"_s;
    q.kalemler.insert(u"cay"_s, 2);
    q.zaman = saat::simdi();
    d->qrIstekleri.push_back(q);
    SimSiparis s;
    s.no = 7;
    s.masaId = u"pc1"_s;
    s.kalemler.insert(u"tost"_s, 1);
    d->simSiparisleri.push_back(s);
    Q_EMIT d->degisti();
    salonAc();
    ASSERT_TRUE(belgede([&] { return salon->panel() && !json::jMaps(json::Okuyucu(*istemci->durum())["qrIstekleri"]).empty(); }));
    const auto dugmeOf = [&](const QString& kartBasi, const QString& etiket) -> QPushButton* {
        for (QWidget* k : salon->panel()->findChildren<QWidget*>(u"talepKarti"_s)) {
            auto* b = k->findChild<QLabel*>(u"kartBasligi"_s);
            if (b && b->text().startsWith(kartBasi))
                return dugme(k, etiket);
        }
        return nullptr;
    };
    QPushButton* onay = dugmeOf(u"Masa 1 · sipariş"_s, u"Onayla"_s);
    ASSERT_TRUE(onay);
    onay->click();
    ASSERT_TRUE(bildirimVar(u"Sipariş hesaba eklendi"_s));
    EXPECT_TRUE(d->qrIstekleri.empty());
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), 2u);

    ASSERT_TRUE(belgede([&] { return dugmeOf(u"PC 1 · sipariş"_s, u"Reddet"_s) != nullptr; }));
    dugmeOf(u"PC 1 · sipariş"_s, u"Reddet"_s)->click();
    ASSERT_TRUE(belgede([&] { return d->simSiparisleri.empty(); }));
}

TEST_F(EkDareSalon, SeatsAWaitingGuestFromTheFormOnAFreeTable)
{
    ac("ps1");
    salonAc();
    yanitla({[](QWidget* p) {
        QTest::keyClicks(p->findChild<MetinKutusu*>(u"bekleyenAdi"_s)->satirAlani(), u"Can"_s);
        cipBas(p, u"6 kişi"_s);
        cipBas(p, u"Süresiz"_s);
        bas(p, u"Ekle"_s);
    }});
    salon->bekleyenEkle();
    ASSERT_TRUE(bildirimVar(u"Can sıraya eklendi"_s));
    ASSERT_EQ(d->bekleyenler.size(), 1);
    EXPECT_EQ(d->bekleyenler.at(0).ad, u"Can"_s);
    EXPECT_EQ(d->bekleyenler.at(0).kisi, 6);
    // The form's "Süresiz" reaches the main register as an open-ended wish.
    EXPECT_EQ(d->bekleyenler.at(0).sureTercih, 0);
    ASSERT_TRUE(belgede([&] {
        return metin(listeOgesi("bekleyenler"), "ad") == u"Can"_s && sayi(listeOgesi("bekleyenler"), "sureTercih") == 0;
    }));

    QString baslik;
    std::optional<qint64> dakika = -1;
    int kol = 0;
    QStringList adaylar;
    yanitla({[&](QWidget* p) {
                 for (Secim* c : p->findChildren<Secim*>())
                     adaylar << c->etiket();
                 cipBas(p, u"Masa 2"_s);
             },
             sureyiAc([&](SureAcPenceresi* s) {
                 baslik = s->baslikMetni();
                 dakika = s->dakika();
                 kol = s->kol();
             })});
    salon->bekleyeniMasayaAl(listeOgesi("bekleyenler"));
    ASSERT_TRUE(bildirimVar(u"Masa 2 açıldı"_s));
    EXPECT_EQ(adaylar, (QStringList{u"Masa 2"_s, u"Masa 3"_s, u"PC 1"_s}));
    EXPECT_EQ(baslik, u"Masa 2 · Süre aç · Can"_s);
    EXPECT_EQ(dakika, std::nullopt);
    EXPECT_EQ(kol, 4);
    EXPECT_EQ(d->bekleyenler.size(), 0);
    EXPECT_FALSE(oturumu("ps2").plannedMinutes);
}

TEST_F(EkDareSalon, AnAppointmentWhoseTableIsBusyGoesToAnotherTable)
{
    ac("ps1");
    Randevu r;
    r.id = u"r1"_s;
    r.ad = u"Ayşe"_s;
    r.baslangic = saat::simdi().addMins(10);
    r.sureDk = 90;
    r.masaId = u"ps1"_s;
    r.kisi = 3;
    d->randevular.ekle(r);
    Q_EMIT d->degisti();
    salonAc();
    ASSERT_TRUE(belgede([&] { return !listeOgesi("randevular").empty(); }));
    QString baslik;
    std::optional<qint64> dakika;
    yanitla({[](QWidget* p) { cipBas(p, u"Masa 3"_s); },
             sureyiAc([&](SureAcPenceresi* s) {
                 baslik = s->baslikMetni();
                 dakika = s->dakika();
             })});
    salon->randevuGeldi(listeOgesi("randevular"));
    EXPECT_TRUE(bildirimler().contains(u"Masa 1 şu an dolu; başka masa seç."_s));
    ASSERT_TRUE(bildirimVar(u"Masa 3 açıldı"_s));
    EXPECT_EQ(baslik, u"Masa 3 · Süre aç · Ayşe (randevu)"_s);
    EXPECT_EQ(dakika, 90);
    EXPECT_EQ(oturumu("ps3").plannedMinutes, 90);
    EXPECT_EQ(d->randevular.at(0).durum, RandevuDurumu::geldi);
}

TEST_F(EkDareSalon, SellsAndTakesBackATokenFromTheCard)
{
    salonAc();
    auto jeton = [&] { return salon->findChild<TalepJetonKarti*>(); };
    ASSERT_TRUE(jeton());
    EXPECT_FALSE(jeton()->eksi()->isEnabled());
    jeton()->arti()->click();
    ASSERT_TRUE(belgede([&] { return sayi(listeOgesi("makineler"), "donem") == 1; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return jeton() && jeton()->eksi()->isEnabled(); }, 5000));
    jeton()->eksi()->click();
    ASSERT_TRUE(belgede([&] { return sayi(listeOgesi("makineler"), "donem") == 0; }));
}

TEST_F(EkDareSalon, ActionMenuRunsFromALongPressOnlyOnBusyTables)
{
    ac("ps1");
    salonAc();
    ASSERT_TRUE(belgede([&] { return salon->kart(u"ps1"_s) && salon->kart(u"ps1"_s)->cipMetni() == u"Dolu"_s; }));
    QStringList girdiler;
    yanitla({[&](QWidget* p) {
        for (QPushButton* b : p->findChildren<QPushButton*>())
            if (b->property("anahtar").isValid())
                girdiler << b->text();
        bas(p, u"Duraklat"_s);
    }});
    QContextMenuEvent olay(QContextMenuEvent::Mouse, QPoint(5, 5), salon->kart(u"ps1"_s)->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(salon->kart(u"ps1"_s), &olay);
    ASSERT_TRUE(bildirimVar(u"Masa 1 duraklatıldı"_s));
    EXPECT_EQ(girdiler.first(), u"Süre ekle"_s);
    EXPECT_EQ(girdiler.last(), u"Hesabı kapat"_s);
    EXPECT_TRUE(oturumu("ps1").duraklatildi());
}

TEST_F(EkDareSalon, OpensForAnAmountOnceThePreviewSaysItBuysTime)
{
    ayar.moduller[Modul::tutaraGore] = true;
    Q_EMIT d->degisti();
    salonAc();
    ASSERT_TRUE(belgede([&] {
        return json::jBool(json::Okuyucu(json::Okuyucu(*istemci->durum())["moduller"])["tutaraGore"]);
    }));
    bool bosken = true, harfle = true;
    QString sureYazisi;
    json::Object gonderilen;
    yanitla({[&](QWidget* p) {
        auto* s = qobject_cast<SureAcPenceresi*>(p);
        ASSERT_TRUE(s);
        s->modSec(true);
        bosken = s->acDugmesi()->isEnabled();
        s->tutarYaz(u"abc"_s);
        harfle = s->acDugmesi()->isEnabled();
        const int once = s->onizlemeSayisi();
        // Three quick changes make one request.
        s->tutarYaz(u"3"_s);
        s->tutarYaz(u"30"_s);
        s->tutarYaz(u"30,00"_s);
        ASSERT_TRUE(QTest::qWaitFor(
            [s] { return json::jInt(json::Okuyucu(s->onizleme())["dakika"]) > 0 && s->acDugmesi()->isEnabled(); },
            8000));
        EXPECT_EQ(s->onizlemeSayisi(), once + 1);
        sureYazisi = s->tutarSureYazisi()->text();
        gonderilen = s->acVerisi();
        s->acDugmesi()->click();
    }});
    salon->ac(girdi(u"ps2"_s));
    ASSERT_TRUE(bildirimVar(u"Masa 2 açıldı"_s)) << bildirimler().join(u" | "_s).toStdString();
    EXPECT_FALSE(bosken);
    EXPECT_FALSE(harfle);
    EXPECT_EQ(sureYazisi, u"= 30 dk"_s);
    EXPECT_EQ(json::yaz(gonderilen), R"({"masa":"ps2","kol":2,"tutar":3000,"kollar":[]})");
    EXPECT_EQ(oturumu("ps2").plannedMinutes, 30);
}

TEST_F(EkDareSalon, RefusalsComeAsNoticesWithoutDialogs)
{
    salonAc();
    // The main register does not know the table: its text, and no dialog.
    salon->ac(nesne(R"({"id":"yok","ad":"Yok"})"));
    ASSERT_TRUE(bildirimVar(u"Masa bulunamadı."_s));
    EXPECT_FALSE(QApplication::activeModalWidget());
    // No free table to move to.
    for (const char* m : {"ps1", "ps2", "ps3", "pc1"})
        ac(m);
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"pc1"_s), "durum") != u"bos"_s; }));
    salon->aktar(girdi(u"ps1"_s));
    EXPECT_TRUE(bildirimVar(u"Boş masa yok."_s));
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(EkDareSalon, MakesATableTimedThenOpenEndedAndContinuesIt)
{
    ac("ps1", std::nullopt);
    salonAc();
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"ps1"_s), "durum") == u"acik"_s; }));
    QStringList cipler;
    yanitla({[&](QWidget* p) {
        for (Secim* c : p->findChildren<Secim*>())
            cipler << c->etiket();
        cipBas(p, u"Toplam 1 sa 30 dk"_s);
    }});
    salon->islemCalistir(girdi(u"ps1"_s), u"sureli"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 süreli oldu · toplam 1 sa 30 dk"_s));
    EXPECT_EQ(cipler.first(), u"Toplam 30 dk"_s);
    EXPECT_EQ(cipler.last(), u"Toplam 4 saat"_s);
    EXPECT_EQ(oturumu("ps1").plannedMinutes, 90);

    // Declining the question leaves the plan.
    yanitla({[](QWidget* p) { bas(p, u"Vazgeç"_s); }});
    salon->islemCalistir(girdi(u"ps1"_s), u"suresiz"_s);
    QTest::qWait(300);
    EXPECT_EQ(oturumu("ps1").plannedMinutes, 90);
    yanitla({[](QWidget* p) { bas(p, u"Süresize geç"_s); }});
    salon->islemCalistir(girdi(u"ps1"_s), u"suresiz"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 süresiz devam ediyor"_s));
    EXPECT_FALSE(oturumu("ps1").plannedMinutes);

    // Pause and continue: only the pause has a text.
    salon->islemCalistir(girdi(u"ps1"_s), u"duraklat"_s);
    ASSERT_TRUE(bildirimVar(u"Masa 1 duraklatıldı"_s));
    ASSERT_TRUE(belgede([&] { return metin(girdi(u"ps1"_s), "durum") == u"duraklatildi"_s; }));
    const QStringList once = bildirimler();
    salon->islemCalistir(girdi(u"ps1"_s), u"devam"_s);
    ASSERT_TRUE(belgede([&] { return !oturumu("ps1").duraklatildi(); }));
    QTest::qWait(200);
    EXPECT_EQ(bildirimler().size(), once.size());
}

// --- the root: pairing, login, switching the cashier, losing recognition -----

TEST_F(EkDareSalon, PairsLogsInSwitchesCashierAndReturnsToPairingWhenForgotten)
{
    // Drawn in the look the program gives the register, so that its
    // pictures are judged as a cashier sees them.
    zelvantoTheme(Parlaklik::acik).uygula();
    const std::unique_ptr<void, void (*)(void*)> temaBirak(this, [](void*) { Tema::sifirla(); });
    IkinciKasa ikinciKasa(koruma);
    ASSERT_TRUE(ikinciKasa.kok);
    EkDareIstemci& ikinci = ikinciKasa.istemci;
    EkDareKok& kok = *ikinciKasa.kok;
    ASSERT_EQ(kok.ekran(), EkDareKok::Ekran::eslestirme);
    auto* e = qobject_cast<EslestirmeEkrani*>(kok.gorunen());
    ASSERT_TRUE(e);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !e->araniyor(); }, 3000));
    EXPECT_TRUE(kok.findChild<QLabel*>(u"bulunamadi"_s));
    goruntu::kaydetVeDenetle(&kok, u"ek_dare_eslestirme"_s, false);

    // A wrong code is shown under the fields, which keep their text.
    const QString adres = u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort());
    QTest::keyClicks(e->adresKutusu()->satirAlani(), adres);
    QTest::keyClicks(e->kodKutusu()->satirAlani(), u"000000"_s);
    QTest::keyClicks(e->adKutusu()->satirAlani(), u"Bar"_s);
    e->eslestirDugmesi()->click();
    EXPECT_EQ(e->eslestirDugmesi()->text(), u"Bağlanıyor…"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return e->hata().has_value(); }, 8000));
    EXPECT_EQ(e->adres(), adres);
    EXPECT_EQ(e->eslestirDugmesi()->text(), u"Eşleştir"_s);

    e->kodKutusu()->satirAlani()->clear();
    QTest::keyClicks(e->kodKutusu()->satirAlani(), ayar.ekDareKoduAl());
    e->eslestirDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::giris; }, 8000));

    auto* g = qobject_cast<EkDareGirisEkrani*>(kok.gorunen());
    ASSERT_TRUE(g);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g->kullaniciCipleri().isEmpty(); }, 5000));
    EXPECT_FALSE(g->girisDugmesi()->isEnabled());
    QStringList adlar;
    for (Secim* c : g->kullaniciCipleri())
        adlar << c->etiket();
    EXPECT_EQ(adlar, (QStringList{u"Deniz"_s, u"Mert"_s, u"Kerem"_s, u"Selim"_s}));
    // A PIN typed for Mert is dropped when Kerem is chosen.
    g->sec(u"mert"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->pinKutusu() != nullptr; }, 2000));
    QTest::keyClicks(g->pinKutusu()->satirAlani(), u"9"_s);
    g->sec(u"kerem"_s);
    EXPECT_EQ(g->pin(), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->pinKutusu() && g->pinKutusu()->metin().isEmpty(); }, 2000));
    QTest::keyClicks(g->pinKutusu()->satirAlani(), u"1234"_s);
    goruntu::kaydetVeDenetle(&kok, u"ek_dare_giris"_s, false);
    g->girisDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return g->hata().has_value(); }, 8000));
    g->pinKutusu()->satirAlani()->clear();
    QTest::keyClicks(g->pinKutusu()->satirAlani(), u"3333"_s);
    g->girisDugmesi()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::salon; }, 8000));

    // "Kasiyer değiştir" goes back to the login.
    auto* s = qobject_cast<SalonEkrani*>(kok.gorunen());
    ASSERT_TRUE(s);
    QAction* degistir = nullptr;
    for (QAction* x : s->kullaniciDugmesi()->menu()->actions())
        if (x->text() == u"Kasiyer değiştir"_s)
            degistir = x;
    ASSERT_TRUE(degistir);
    degistir->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::giris; }, 3000));

    // The main register forgets this register: pairing again, with the old
    // address and name and the note.
    ayar.ekKasalar.removeLast();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::eslestirme; }, 8000));
    e = qobject_cast<EslestirmeEkrani*>(kok.gorunen());
    ASSERT_TRUE(e);
    EXPECT_EQ(e->adresKutusu()->metin(), adres);
    EXPECT_EQ(e->adKutusu()->metin(), u"Bar"_s);
    EXPECT_EQ(e->notYazisi()->text(),
              u"Ana kasa bu bilgisayarı tanımıyor (listeden silinmiş olabilir). Yeniden eşleştir."_s);
    ikinci.kapat();
}

// Return in any field of the pairing screen pairs as "Eşleştir" does, and
// Return after the PIN logs in as "Giriş yap" does: a wrong PIN is told,
// the right one opens the hall.
TEST_F(EkDareSalon, ReturnInThePairingAndPinFieldsPressesTheirButtons)
{
    const QString adres = u"127.0.0.1:"_s + QString::number(sunucu->dinlenenPort());
    struct Vaka
    {
        const char* ad;
        MetinKutusu* (EslestirmeEkrani::*alan)() const;
        bool giris; // then logs in by Return
    };
    const QList<Vaka> vakalar{
        {"the address field", &EslestirmeEkrani::adresKutusu, false},
        {"the code field", &EslestirmeEkrani::kodKutusu, false},
        {"the name field", &EslestirmeEkrani::adKutusu, true},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        IkinciKasa ikinciKasa(koruma);
        ASSERT_TRUE(ikinciKasa.kok);
        EkDareIstemci& ikinci = ikinciKasa.istemci;
        EkDareKok& kok = *ikinciKasa.kok;
        auto* e = qobject_cast<EslestirmeEkrani*>(kok.gorunen());
        ASSERT_TRUE(e);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !e->araniyor(); }, 3000));
        QTest::keyClicks(e->adresKutusu()->satirAlani(), adres);
        QTest::keyClicks(e->kodKutusu()->satirAlani(), ayar.ekDareKoduAl());
        QTest::keyClicks(e->adKutusu()->satirAlani(), u"Bar"_s);
        QTest::keyClick((e->*v.alan)()->satirAlani(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::giris; }, 8000));
        if (!v.giris) {
            ikinci.kapat();
            continue;
        }
        auto* g = qobject_cast<EkDareGirisEkrani*>(kok.gorunen());
        ASSERT_TRUE(g);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !g->kullaniciCipleri().isEmpty(); }, 5000));
        g->sec(u"kerem"_s);
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->pinKutusu() != nullptr && g->girisDugmesi()->isEnabled(); }, 5000));
        // The PIN at a person's pace, keys stamped: a scanner's is no PIN.
        daktilo::Daktilo t;
        t.yaz(u"1234"_s, 150, daktilo::Sonek::enter, -1, false, 0, g->pinKutusu()->satirAlani());
        ASSERT_TRUE(QTest::qWaitFor([&] { return g->hata().has_value(); }, 8000));
        EXPECT_EQ(g->hata(), u"PIN yanlış."_s);
        EXPECT_EQ(kok.ekran(), EkDareKok::Ekran::giris);
        g->pinKutusu()->satirAlani()->clear();
        t.yaz(u"3333"_s, 150, daktilo::Sonek::enter, -1, false, 0, g->pinKutusu()->satirAlani());
        ASSERT_TRUE(QTest::qWaitFor([&] { return kok.ekran() == EkDareKok::Ekran::salon; }, 8000));
        ikinci.kapat();
    }
}

TEST_F(EkDareSalon, ReturningToMainRegisterModeAsksThenForgetsThePairing)
{
    int bitti = 0;
    const auto eski = programiBitir();
    programiBitir() = [&bitti] { ++bitti; };
    QString soru;
    yanitla({[&soru](QWidget* p) {
                 soru = yazilar(p).join(u"|"_s);
                 bas(p, u"Vazgeç"_s);
             },
             [](QWidget* p) { bas(p, u"Ana kasa yap"_s); }});
    anaDareModunaDon(ekran.get(), klasor.path());
    EXPECT_EQ(bitti, 0);
    const bool vardi = QFile::exists(klasor.filePath(u"ek_dare.json"_s));
    anaDareModunaDon(ekran.get(), klasor.path());
    programiBitir() = eski;
    EXPECT_EQ(bitti, 1);
    EXPECT_TRUE(vardi);
    EXPECT_FALSE(QFile::exists(klasor.filePath(u"ek_dare.json"_s)));
    EXPECT_TRUE(soru.contains(
        u"Bu bilgisayar yeniden ana kasa olarak açılsın mı?\n\nProgram kapanır; yeniden açtığında normal kasa ekranı gelir."_s));
}

} // namespace
