// Closing the bill screen's bills: the steps of the normal close, undoing
// and moving payments, short and free closes, deleting a quick sale, a bill
// that goes away elsewhere, and the locked page of a bill whose time is up.

#include "hesap_yardim.h"
#include "shell_yardimci.h"

#include "features/hesap/eksik_penceresi.h"
#include "features/hesap/hesap_kalemleri.h"
#include "features/hesap/odeme_paneli.h"
#include "features/hesap/ucretsiz_penceresi.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_varliklari.h"
#include "features/shell/cerceve/sure_doldu.h"
#include "platform/ses_calar.h"

#include <QTest>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <random>

using namespace Qt::StringLiterals;
using namespace hesap_test;

namespace {

void onayla(OnayPenceresi* p, int onayci = 0, const QString& pin = u"1234"_s)
{
    p->cipler()[onayci]->click();
    p->pinAlani()->setText(pin);
    p->onaylaDugmesi()->click();
}

class HesapKapanis : public HesapTest
{
protected:
    OdemePaneli* panel() const { return ekran->odemePaneli(); }
    void ode(PayMethod m, PayMode mod = PayMode::tamami)
    {
        panel()->modCipi(mod)->click();
        panel()->yontemCipi(m)->click();
        isle();
        ASSERT_TRUE(panel()->odeDugmesi()->isEnabled()) << panel()->odeDugmesi()->text().toStdString();
        panel()->odeDugmesi()->click();
        isle();
    }
};

// A set of small clips the fake player takes by name.
class Sesler
{
public:
    Sesler()
    {
        for (const QString& k : Konusma::kelimeler()) {
            QDir().mkpath(_varlik.filePath(u"konusma/erkek"_s));
            QFile f(_varlik.filePath(u"konusma/erkek/"_s + k + u".wav"_s));
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray(5000, 'x'));
        }
        ses::klasorleriAyarla(_varlik.path(), _gecici.path());
        SesCalar::etkinAyarla(calar);
    }
    ~Sesler()
    {
        bekle(0);
        SesCalar::etkinAyarla(nullptr);
        ses::klasorleriAyarla({}, {});
    }
    // The words played once n clips have been played.
    QStringList bekle(int n) const
    {
        QElapsedTimer t;
        t.start();
        while ((calar->calinanlar().size() < n || Konusma::sayac() > 0) && t.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        QStringList s;
        for (const QString& yol : calar->calinanlar())
            s << QFileInfo(yol).completeBaseName();
        return s;
    }

    std::shared_ptr<SahteSesCalar> calar = std::make_shared<SahteSesCalar>();

private:
    QTemporaryDir _varlik;
    QTemporaryDir _gecici;
};

} // namespace

// The steps of the normal close, each stopping or letting the close go on.
TEST_F(HesapKapanis, CloseStepsInTheirOrder)
{
    const struct
    {
        const char* ad;
        bool fisTakibi, fisZorunlu, fisIsaret, emanet;
        std::vector<std::function<void(QWidget*)>> cevaplar;
        bool kapanir;
        QString not_;
    } durumlar[] = {
        {"required receipt not marked", true, true, false, false, {}, false,
         u"Fiş kesilmeden hesap kapanmaz. Fişi kes, \"Fiş kesildi\"yi işaretle."_s},
        {"required receipt marked", true, true, true, false, {}, true, {}},
        {"receipt tracked, not required", true, false, false, false, {}, true, {}},
        {"deposit question dismissed", false, false, false, true,
         {[](QWidget* w) { qobject_cast<OnayDialog*>(w)->hayirDugmesi()->click(); }}, false, {}},
        {"deposit returned", false, false, false, true,
         {[](QWidget* w) {
             EXPECT_EQ(yazilar(w), u"Emanet iade edildi mi?\n\nKimlik, Kulaklık"_s);
             qobject_cast<OnayDialog*>(w)->evetDugmesi()->click();
         }},
         true, {}},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        a.fisTakibi = c.fisTakibi;
        a.fisZorunlu = c.fisZorunlu;
        const QString id = hizliSatis({{"kola", 1}});
        if (c.emanet) {
            DareIslemleri::emanetEkle(*d, id, u"Kimlik"_s);
            DareIslemleri::emanetEkle(*d, id, u"Kulaklık"_s);
        }
        ac(id);
        if (c.emanet) {
            EXPECT_EQ(ekran->emanetYazisi()->text(), u"Emanet: Kimlik, Kulaklık · hesap kapanınca iade et"_s);
        }
        ode(PayMethod::kart);
        EXPECT_EQ(panel()->fisKutusu()->isVisible(), c.fisTakibi);
        if (c.fisIsaret)
            panel()->fisKutusu()->click();
        isle();
        Cevaplayici cv;
        for (const auto& f : c.cevaplar)
            cv.sonra(f);
        // The button stays off while a required receipt is missing; the
        // close itself checks again.
        EXPECT_EQ(panel()->kapatDugmesi()->isEnabled(), !(c.fisZorunlu && !c.fisIsaret));
        ekran->hesabiKapat();
        isle();
        EXPECT_TRUE(cv.bitti());
        EXPECT_EQ(oturum(id) == nullptr, c.kapanir);
        EXPECT_EQ(ayrildi, c.kapanir);
        if (!c.not_.isEmpty()) {
            EXPECT_EQ(bildirim(), c.not_);
        }
        if (c.kapanir) {
            const json::Object k = sonKapanan();
            const json::Okuyucu r(k);
            EXPECT_EQ(r["fis"].is_bool(), c.fisTakibi);
            if (c.fisTakibi) {
                EXPECT_EQ(json::jBool(r["fis"]), c.fisIsaret);
            }
        } else {
            DareIslemleri::odemeGeriAl(*d, id, 1, std::nullopt);
            DareIslemleri::hizliSatisIptal(*d, id);
        }
        if (auto* k = BildirimKutusu::pencereninki(pencere.get())) {
            saat::sabitle(t0().addSecs(10));
            k->sureyiDenetle();
            saat::sabitle(t0());
        }
    }
}

// The store hears of a close once, from the close itself, and of a close
// refused without a change not at all.
TEST_F(HesapKapanis, TheStoreHearsOfACloseOnceAndOfARefusalNothing)
{
    const QString id = hizliSatis({{"kola", 1}});
    ac(id);
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    ekran->hesabiKapat();
    isle();
    EXPECT_NE(oturum(id), nullptr);
    EXPECT_EQ(bildirim(), u"Kalan 45 TL · hesap kapanamaz"_s);
    EXPECT_EQ(degisti.size(), 0);

    ode(PayMethod::nakit);
    degisti.clear();
    ekran->hesabiKapat();
    isle();
    EXPECT_EQ(oturum(id), nullptr);
    EXPECT_EQ(degisti.size(), 1);
}

TEST_F(HesapKapanis, CreditPointsAskForAManagerOrCloseWithout)
{
    kullanici(u"Kerem"_s);
    for (const bool onayIste : {true, false}) {
        SCOPED_TRACE(onayIste);
        const QString id = hizliSatis({{"menu", 1}, {"tost", 1}});
        DareIslemleri::hesabaMusteriBagla(*d, id, u"ali"_s);
        ac(id);
        Cevaplayici c;
        c.sonra<OnayDialog>([onayIste](OnayDialog* o) {
            EXPECT_EQ(o->evetDugmesi()->text(), u"Onay iste"_s);
            EXPECT_EQ(o->hayirDugmesi()->text(), u"Puansız kapat"_s);
            (onayIste ? o->evetDugmesi() : o->hayirDugmesi())->click();
        });
        // Kerem holds the credit right, yet points on credit need a manager.
        if (onayIste)
            c.sonra<OnayPenceresi>([](OnayPenceresi* p) { onayla(p); });
        const qint64 onceki = MusteriIslemleri::puan(*d, u"ali"_s);
        ode(PayMethod::veresiye);
        isle();
        EXPECT_TRUE(c.bitti());
        EXPECT_EQ(oturum(id), nullptr);
        const qint64 kazanilan = MusteriIslemleri::puan(*d, u"ali"_s) - onceki;
        EXPECT_EQ(kazanilan > 0, onayIste);
        if (onayIste) {
            EXPECT_EQ(bildirim(), u"Ali Kaya "_s + money::formatTl(kazanilan) + u" puan kazandı · toplam puanı "_s
                                      + money::formatTl(MusteriIslemleri::puan(*d, u"ali"_s)));
        }
        if (auto* k = BildirimKutusu::pencereninki(pencere.get())) {
            saat::sabitle(t0().addSecs(10));
            k->sureyiDenetle();
            saat::sabitle(t0());
        }
    }
}

TEST_F(HesapKapanis, TheTotalIsSpokenInTheChosenVoice)
{
    Sesler ses;
    a.sesAcik = true;
    a.sesliHesap = true;
    a.sesCinsi = u"erkek"_s;
    const QString id = hizliSatis({{"kola", 1}});
    ac(id);
    ode(PayMethod::nakit);
    ekran->hesabiKapat();
    QStringList beklenen;
    for (const QString& k : Konusma::hesap(4500))
        if (!k.isEmpty())
            beklenen << u"erkek_"_s + k;
    EXPECT_EQ(ses.bekle(int(beklenen.size())), beklenen);
}

TEST_F(HesapKapanis, UndoAndTheRemainderMoved)
{
    durmusOturum("ps1", 60);
    durmusOturum("ps2", 30);
    kullanici(u"Selim"_s);
    ac(u"ps1"_s);
    ode(PayMethod::kart, PayMode::kisiye);
    ASSERT_EQ(panel()->geriAlDugmeleri().size(), 1);
    Cevaplayici c;
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) { onayla(p); });
    panel()->geriAlDugmeleri()[0]->click();
    isle();
    EXPECT_TRUE(oturum(u"ps1"_s)->bill.payments().isEmpty());
    EXPECT_EQ(olaylar("geri_alma"), QStringList{u"PS 1: 1. ödeme geri alındı (30 TL Kart) · onay: Deniz"_s});

    ode(PayMethod::nakit, PayMode::kisiye);
    c.sonra<MasaSecDialog>([](MasaSecDialog* m) {
        ASSERT_EQ(m->cipler().size(), 1);
        EXPECT_EQ(m->cipler()[0]->etiket(), u"PS 2 · 30 TL"_s);
        m->cipler()[0]->click();
    });
    c.sonra<OnayDialog>([](OnayDialog* o) {
        EXPECT_EQ(yazilar(o), u"Kalan 30 TL PS 2 hesabına eklenecek ve PS 1 hesabı kapanacak.\n\nAlınan ödemeler "
                              u"bu masada kalır; aktarılan tutar PS 2 kapanınca ödenir."_s);
        o->evetDugmesi()->click();
    });
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    panel()->aktarDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(degisti.size(), 1) << "the move is told once";
    EXPECT_EQ(oturum(u"ps1"_s), nullptr);
    EXPECT_TRUE(ayrildi);
    EXPECT_EQ(bildirim(), u"PS 1 kapandı · kalan 30 TL PS 2 hesabına aktarıldı."_s);
    EXPECT_EQ(oturum(u"ps2"_s)->bill.lines().last().title, u"PS 1 masasından aktarılan"_s);
}

TEST_F(HesapKapanis, ShortPaymentWrittenOffOrToCredit)
{
    kullanici(u"Selim"_s);
    // 250 TL due, 200 TL taken in cash, 50 TL written off by a manager.
    const QString id = hizliSatis({{"menu", 2}, {"kolazero", 1}});
    ac(id);
    panel()->yontemCipi(PayMethod::kart)->click();
    isle();
    Cevaplayici c;
    c.sonra<EksikPenceresi>([](EksikPenceresi* p) {
        // The chip the panel had chosen comes with the dialog.
        EXPECT_TRUE(p->yontemCipi(PayMethod::kart)->secili());
        shell_test::yaz(p->tutarKutusu()->alan(), u"250"_s);
        EXPECT_EQ(p->mesajYazisi()->text(), u"Alınan tutar hesaptan az olmalı. Tamamı alındıysa normal ödeme al."_s);
        EXPECT_FALSE(p->eksikDugmesi()->isEnabled());
        shell_test::temizleVeYaz(p->tutarKutusu()->alan(), u"200"_s);
        p->yontemCipi(PayMethod::nakit)->click();
        EXPECT_EQ(p->ozetYazisi()->text(), u"250 TL hesap, 200 TL alındı, 50 TL eksik"_s);
        p->eksikDugmesi()->click();
    });
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) { onayla(p); });
    panel()->eksikDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(oturum(id), nullptr);
    EXPECT_EQ(kapananOdemeler(), (QList<std::pair<QString, qint64>>{{u"nakit"_s, 20000}, {u"ucretsiz"_s, 5000}}));
    {
        const json::Object k = sonKapanan();
        const json::Object u = json::jMap(json::Okuyucu(k)["ucretsiz"]);
        EXPECT_TRUE(json::jBool(json::Okuyucu(u)["eksik"]));
    }

    // Nothing taken, all to the credit of a customer picked because the
    // session's own is passive; Selim needs approval for credit.
    const QString ikinci = hizliSatis({{"menu", 1}});
    DareIslemleri::hesabaMusteriBagla(*d, ikinci, u"veli"_s);
    ac(ikinci);
    c.sonra<EksikPenceresi>([](EksikPenceresi* p) {
        shell_test::yaz(p->tutarKutusu()->alan(), u"0"_s);
        EXPECT_TRUE(p->gecerli());
        p->veresiyeDugmesi()->click();
    });
    c.sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
        m->aramaAyarla(u"Ali"_s);
        m->satiraDokun(0);
    });
    c.sonra<OnayPenceresi>([](OnayPenceresi* p) { onayla(p); });
    // The close asks about points on the credit.
    c.sonra<OnayDialog>([](OnayDialog* o) { o->hayirDugmesi()->click(); });
    panel()->eksikDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(oturum(ikinci), nullptr);
    EXPECT_EQ(kapananOdemeler(), (QList<std::pair<QString, qint64>>{{u"veresiye"_s, 10000}}));
    EXPECT_EQ(MusteriIslemleri::toplamVeresiye(*d, u"ali"_s), 10000);
}

TEST_F(HesapKapanis, FreeCloseWithReasonNoteAndApproval)
{
    kullanici(u"Selim"_s);
    // 180 TL with 50 TL paid by card.
    const QString id = hizliSatis({{"tost", 2}});
    ac(id);
    panel()->modCipi(PayMode::tutar)->click();
    isle();
    shell_test::yaz(panel()->tutarKutusu()->alan(), u"50"_s);
    ode(PayMethod::kart, PayMode::tutar);
    Cevaplayici c;
    c.sonra<UcretsizPenceresi>([](UcretsizPenceresi* p) {
        EXPECT_TRUE(yazilar(p).contains(u"Alınmayacak tutar|130 TL|Daha önce alınan 50 TL ödeme aynen kalır."_s));
        EXPECT_TRUE(p->yetkiYazisi());
        p->tamam();
        EXPECT_EQ(p->hataYazisi()->text(), u"Sebep seç."_s);
        p->sebepCipleri().last()->click();
        EXPECT_EQ(p->notEtiketi()->text(), u"Açıklama (zorunlu)"_s);
        p->notKutusu()->metinAyarla(u"ok"_s);
        p->tamam();
        EXPECT_EQ(p->hataYazisi()->text(), u"\"Diğer\" için kısa bir açıklama yaz."_s);
        p->notKutusu()->metinAyarla(u"arıza"_s);
        p->tamamDugmesi()->click();
    });
    // A quick sale has no station: the approval names the sale itself.
    const QString ad = oturum(id)->station.name;
    ASSERT_TRUE(ad.startsWith(u"Hızlı satış "_s)) << ad.toStdString();
    c.sonra<OnayPenceresi>([ad](OnayPenceresi* p) {
        EXPECT_TRUE(yazilar(p).contains(ad + u" hesabını ücretsiz kapatmak (130 TL) · "_s)) << yazilar(p).toStdString();
        onayla(p);
    });
    panel()->ucretsizDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_EQ(oturum(id), nullptr);
    EXPECT_TRUE(ayrildi);
    EXPECT_EQ(bildirim(), u"Hesap ücretsiz kapatıldı. Kayda geçti, yönetici uygulamasına bildirildi."_s);
    EXPECT_EQ(kapananOdemeler(), (QList<std::pair<QString, qint64>>{{u"kart"_s, 5000}, {u"ucretsiz"_s, 13000}}));
    EXPECT_TRUE(bildirimTurleri().contains(u"ucretsiz_kapatma"_s));

    // A fully paid bill opened for a free close: the notice, the bill stays.
    const QString ikinci = hizliSatis({{"kola", 1}});
    DareIslemleri::sessionOf(*d, ikinci)->bill.payAll(PayMethod::kart);
    ac(ikinci, QSize(1280, 800), true);
    isle();
    EXPECT_EQ(bildirim(), u"Alınacak tutar yok; hesabı \"Hesabı kapat\" ile normal kapat."_s);
    EXPECT_NE(oturum(ikinci), nullptr);
    EXPECT_FALSE(panel()->ucretsizDugmesi()->isVisible());
}

// A payment taken on another register while the question is open keeps the
// sale, and nothing tells of a deletion.
TEST_F(HesapKapanis, DeletingAQuickSaleRecordsOnlyWhatHappened)
{
    const QString id = hizliSatis({{"kola", 2}});
    ac(id);
    ASSERT_TRUE(ekran->silDugmesi()->isVisible());
    Cevaplayici c;
    c.sonra<OnayDialog>([this, id](OnayDialog* o) {
        EXPECT_EQ(yazilar(o), u"Bu satış silinsin mi?"_s);
        DareIslemleri::sessionOf(*d, id)->bill.payPart(4500, PayMethod::kart, std::nullopt, std::nullopt);
        Q_EMIT d->degisti();
        o->evetDugmesi()->click();
    });
    ekran->silDugmesi()->click();
    isle();
    EXPECT_TRUE(c.bitti());
    EXPECT_NE(oturum(id), nullptr);
    EXPECT_TRUE(olaylar("urun_silme").isEmpty());
    EXPECT_FALSE(bildirimTurleri().contains(u"hizli_satis_silme"_s));
    EXPECT_FALSE(ekran->silDugmesi()->isVisible());

    // Without a payment it goes, with its event and notification.
    const QString ikinci = hizliSatis({{"kola", 1}});
    ac(ikinci);
    c.sonra<OnayDialog>([](OnayDialog* o) { o->evetDugmesi()->click(); });
    ekran->silDugmesi()->click();
    isle();
    EXPECT_EQ(oturum(ikinci), nullptr);
    EXPECT_TRUE(ayrildi);
    EXPECT_EQ(olaylar("urun_silme"), QStringList{u"Hızlı satış 2 silindi (45 TL)"_s});
    EXPECT_TRUE(bildirimTurleri().contains(u"hizli_satis_silme"_s));
}

TEST_F(HesapKapanis, LeavingAnEmptyQuickSaleCancelsIt)
{
    const QString bos = DareIslemleri::hizliSatisAc(*d);
    const QString dolu = hizliSatis({{"kola", 1}});
    ac(bos);
    ekran->geriDugmesi()->click();
    EXPECT_TRUE(ayrildi);
    ekran.reset();
    EXPECT_EQ(oturum(bos), nullptr);
    ac(dolu);
    ekran->geriDugmesi()->click();
    ekran.reset();
    EXPECT_NE(oturum(dolu), nullptr);
}

// A table that played nothing (its time stopped on the screen in the second
// it started, or paused from its start) owes nothing: "Hesabı kapat" closes
// it at once, as a free cancel on the record.
TEST_F(HesapKapanis, ATableThatPlayedNothingClosesAsAFreeCancel)
{
    for (const bool duraklatildi : {false, true}) {
        SCOPED_TRACE(duraklatildi ? "paused from its start" : "stopped at once");
        ekran.reset();
        pencere.reset();
        HesapTest::SetUp();
        dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
        if (duraklatildi) {
            ASSERT_EQ(DareIslemleri::duraklat(*d, u"ps1"_s), std::nullopt);
            saat::sabitle(t0().addMins(20));
        }
        ac(u"ps1"_s);
        ASSERT_TRUE(panel()->durdurDugmesi()->isVisible());
        panel()->durdurDugmesi()->click();
        isle();
        ASSERT_TRUE(oturum(u"ps1"_s) && oturum(u"ps1"_s)->endedAt);
        EXPECT_EQ(panel()->kapatDugmesi()->text(), u"Hesabı kapat"_s);
        ASSERT_TRUE(panel()->kapatDugmesi()->isEnabled());
        panel()->kapatDugmesi()->click();
        isle();
        EXPECT_EQ(oturum(u"ps1"_s), nullptr) << bildirim().toStdString();
        const json::Object kayit = sonKapanan();
        EXPECT_EQ(json::jInt(json::Okuyucu(kayit)["total"]), 0);
        const json::Object iptal = json::jMap(json::Okuyucu(kayit)["ucretsizIptal"]);
        ASSERT_FALSE(iptal.empty());
        EXPECT_EQ(json::jInt(json::Okuyucu(iptal)["dakika"]), 0);
        EXPECT_EQ(bildirimTurleri(), QStringList{u"ucretsiz_iptal"_s});
        EXPECT_TRUE(ayrildi);
    }
}

TEST_F(HesapKapanis, ASessionClosedElsewhereLeavesTheScreen)
{
    durmusOturum("ps1", 60);
    ac(u"ps1"_s);
    EXPECT_EQ(ekran->baslikEtiketi()->text(), u"PS 1 · Adisyon"_s);
    DareIslemleri::sessionOf(*d, u"ps1"_s)->bill.payAll(PayMethod::nakit);
    DareIslemleri::closeSession(*d, u"ps1"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ekran->bosYazi()->isVisible());
    EXPECT_EQ(ekran->bosYazi()->text(), u"Bu PS'de açık hesap yok."_s);
    isle();
    EXPECT_TRUE(ayrildi);
}

TEST_F(HesapKapanis, TheLockedTimeUpPageTakesNoInput)
{
    saat::sabitle(t0().addMins(-70));
    dare_test::oturumAc(*d, "ps1", std::nullopt, 60);
    saat::sabitle(t0());
    a.kilitli = true;
    QWidget w;
    auto* sayfa = new SureDoluHesap(*d, a, u"ps1"_s, &w);
    w.resize(1280, 800);
    sayfa->resize(1280, 800);
    w.show();
    isle();
    auto* h = qobject_cast<HesapScreen*>(sayfa->hesapGovdesi());
    ASSERT_TRUE(h);
    EXPECT_FALSE(h->isEnabled());
    EXPECT_TRUE(sayfa->kilitCubugu()->isVisible());
    // A click on "Süreyi durdur, ödeme al" does nothing while locked.
    shell_test::tikla(h->odemePaneli()->durdurDugmesi());
    isle();
    EXPECT_FALSE(oturum(u"ps1"_s)->endedAt);
    a.kilitli = false;
    a.bildir();
    isle();
    EXPECT_TRUE(h->isEnabled());
    h->odemePaneli()->durdurDugmesi()->click();
    isle();
    EXPECT_TRUE(oturum(u"ps1"_s)->endedAt);
    // Leaving the bill closes the page.
    bool kapandi = false;
    QObject::connect(sayfa, &SureDoluHesap::kapat, [&kapandi] { kapandi = true; });
    h->geriDugmesi()->click();
    EXPECT_TRUE(kapandi);
}

namespace {

// When the program ends the store may go before an open bill page does; the
// page's running clock must not reach into it meanwhile.
TEST_F(HesapKapanis, TheClockStopsReadingAStoreThatIsGone)
{
    dare_test::oturumAc(*d, "ps1", std::nullopt, 60);
    ac(u"ps1"_s);
    pencere->show();
    isle();
    QTimer* saat = nullptr;
    for (QTimer* t : ekran->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (t->interval() == 1000)
            saat = t;
    ASSERT_TRUE(saat && saat->isActive()) << "the bill's clock ticks every second";
    QStringList yazilar;
    for (const QLabel* l : ekran->findChildren<QLabel*>())
        yazilar << l->text();
    d.reset();
    QTest::qWait(1300);
    // The first tick without a store stopped the clock and drew nothing.
    EXPECT_FALSE(saat->isActive());
    QStringList sonra;
    for (const QLabel* l : ekran->findChildren<QLabel*>())
        sonra << l->text();
    EXPECT_EQ(sonra, yazilar);
    ekran.reset();
}

} // namespace

namespace {

// The deposit question's title bar names what it asks about, not its yes
// answer.
TEST_F(HesapKapanis, TheDepositQuestionIsTitledByItsSubject)
{
    const QString id = hizliSatis({{"kola", 1}});
    DareIslemleri::emanetEkle(*d, id, u"Kimlik"_s);
    ac(id);
    ode(PayMethod::kart);
    isle();
    QString baslik;
    Cevaplayici cv;
    cv.sonra([&baslik](QWidget* w) {
        baslik = w->windowTitle();
        qobject_cast<OnayDialog*>(w)->hayirDugmesi()->click();
    });
    ekran->hesabiKapat();
    isle();
    EXPECT_TRUE(cv.bitti());
    EXPECT_EQ(baslik, u"Emanet iadesi"_s);
    EXPECT_NE(oturum(id), nullptr);
}

} // namespace

namespace {

// A console played `dakika` minutes, with `kola` colas and Ali bound,
// stopped for its bill at the tariff of the day; then the hourly rate
// becomes `saatlik`.
void durupZamlanan(std::unique_ptr<DareStore>& d, int dakika, int kola, qint64 saatlik)
{
    saat::sabitle(t0().addMins(-dakika));
    dare_test::oturumAc(*d, "ps1", std::nullopt, std::nullopt);
    DareIslemleri::hesabaMusteriBagla(*d, q("ps1"), q("ali"));
    saat::sabitle(t0());
    if (kola > 0) {
        ASSERT_EQ(DareIslemleri::urunEkle(*d, q("ps1"), *DareIslemleri::urun(*d, q("kola")), q("test"), kola),
                  std::nullopt);
    }
    DareIslemleri::stopForBill(*d, q("ps1"));
    PricingSettings zam = d->engine->settings();
    zam.defaultHourlyRate = saatlik;
    d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), zam);
    saat::sabitle(t0().addMins(10));
}

// The hourly rate becomes `saatlik` through the store's tariff operation,
// which tells every listener, as the tariff screen does.
void zamla(DareStore& d, qint64 saatlik)
{
    PricingSettings zam = d.engine->settings();
    zam.defaultHourlyRate = saatlik;
    d.fiyatlariGuncelle(d.engine->rules(), zam, d.engine->specialDays());
}

} // namespace

// Generated consoles stopped for their bill, after which the hourly rate
// changes (or stays), before the bill screen opens or while it is open.
// Whichever way the cashier closes it (paid in full, short and written off,
// short on credit, free), the bill closes at one total, the one the screen
// showed for the payment, whether the tariff changed before or during.
TEST_F(HesapKapanis, AStoppedTableClosesAtOnePriceAfterATariffChange)
{
    enum class Kapanis { tamami, eksik, veresiye, ucretsiz };
    const qint64 saatlikler[] = {3000, 4500, 6000, 9000, 12000};
    std::mt19937 uretec(108);
    int zamli = 0;
    for (int n = 0; n < 8; ++n) {
        const int dakika = std::uniform_int_distribution<int>(6, 240)(uretec);
        const int kola = std::uniform_int_distribution<int>(0, 2)(uretec);
        const qint64 saatlik = saatlikler[std::uniform_int_distribution<int>(0, 4)(uretec)];
        SCOPED_TRACE(std::to_string(dakika) + " min, " + std::to_string(kola) + " cola, then "
                     + std::to_string(saatlik / 100) + " TL an hour");
        std::optional<qint64> ortak;
        qint64 eski = 0;
        for (const bool ekrandayken : {false, true})
            for (const Kapanis k : {Kapanis::tamami, Kapanis::eksik, Kapanis::veresiye, Kapanis::ucretsiz}) {
                SCOPED_TRACE(std::string(ekrandayken ? "changed on the screen, " : "changed before, ")
                             + std::to_string(int(k)));
                ekran.reset();
                pencere.reset();
                HesapTest::SetUp();
                // No question about points on credit comes between.
                a.modulDegistir(Modul::sadakat, false);
                if (ekrandayken) {
                    durupZamlanan(d, dakika, kola, d->engine->settings().defaultHourlyRate);
                    eski = oturum(u"ps1"_s)->bill.remaining();
                    ac(u"ps1"_s);
                    zamla(*d, saatlik);
                    isle();
                } else {
                    durupZamlanan(d, dakika, kola, saatlik);
                    eski = oturum(u"ps1"_s)->bill.remaining();
                    ac(u"ps1"_s);
                }
                const qint64 gosterilen = oturum(u"ps1"_s)->bill.remaining();
                EXPECT_EQ(panel()->kapatDugmesi()->text(),
                          u"Hesabı kapat (kalan "_s + money::formatTl(gosterilen) + u")"_s);
                Cevaplayici c;
                switch (k) {
                case Kapanis::tamami:
                    ode(PayMethod::kart);
                    panel()->kapatDugmesi()->click();
                    break;
                case Kapanis::eksik:
                case Kapanis::veresiye:
                    c.sonra<EksikPenceresi>([k](EksikPenceresi* p) {
                        shell_test::yaz(p->tutarKutusu()->alan(), u"10"_s);
                        p->yontemCipi(PayMethod::nakit)->click();
                        (k == Kapanis::veresiye ? p->veresiyeDugmesi() : p->eksikDugmesi())->click();
                    });
                    panel()->eksikDugmesi()->click();
                    break;
                case Kapanis::ucretsiz:
                    c.sonra<UcretsizPenceresi>([](UcretsizPenceresi* p) {
                        p->sebepCipleri().first()->click();
                        p->tamamDugmesi()->click();
                    });
                    panel()->ucretsizDugmesi()->click();
                    break;
                }
                isle();
                EXPECT_TRUE(c.bitti()) << c.acilanlar().join(u',').toStdString();
                if (oturum(u"ps1"_s)) {
                    ADD_FAILURE() << "the bill stayed open: " << bildirim().toStdString();
                    continue;
                }
                const json::Object kayit = sonKapanan();
                const qint64 toplam = json::jInt(json::Okuyucu(kayit)["total"]);
                EXPECT_EQ(toplam, gosterilen);
                if (!ortak)
                    ortak = toplam;
                EXPECT_EQ(toplam, *ortak);
            }
        if (ortak && *ortak != eski)
            ++zamli;
    }
    EXPECT_GT(zamli, 3);
}

// Opening the short or the free close and cancelling it leaves the bill as
// it was, though the tariff changed while the bill was on the screen.
TEST_F(HesapKapanis, ACancelledShortOrFreeCloseChangesNothing)
{
    const struct
    {
        const char* ad;
        bool ucretsiz;
    } durumlar[] = {
        {"Eksik ödeme", false},
        {"Ücretsiz kapat", true},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        ekran.reset();
        pencere.reset();
        HesapTest::SetUp();
        durupZamlanan(d, 40, 1, 6000);
        ac(u"ps1"_s);
        PricingSettings zam = d->engine->settings();
        zam.defaultHourlyRate = 12000;
        d->engine = std::make_shared<const PricingEngine>(d->engine->rules(), zam);
        const json::Object once = oturum(u"ps1"_s)->toJson();
        QSignalSpy degisti(d.get(), &DareStore::degisti);
        Cevaplayici cv;
        cv.sonra([](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
        (c.ucretsiz ? panel()->ucretsizDugmesi() : panel()->eksikDugmesi())->click();
        isle();
        EXPECT_TRUE(cv.bitti());
        ASSERT_NE(oturum(u"ps1"_s), nullptr);
        EXPECT_EQ(oturum(u"ps1"_s)->toJson(), once);
        EXPECT_EQ(degisti.size(), 0);
    }
}
