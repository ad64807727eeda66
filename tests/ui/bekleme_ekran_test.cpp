#include "randevu_yardim.h"

#include "core/money/money.h"
#include "data/parcalar/bekleme_islemleri_ek.h"
#include "features/bekleme/bekleme_screen.h"
#include "features/dare/masa_islemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/whatsapp.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace randevu_test;
namespace S = SalonIslemleri;

namespace {

class BeklemeEkran : public EkranTest
{
protected:
    // The texts of a summary card.
    QStringList kart(BeklemeScreen* s, const char* ad)
    {
        QStringList l;
        if (QWidget* k = s->ozetler()->findChild<QWidget*>(q(ad)))
            for (const QLabel* e : k->findChildren<QLabel*>())
                l << e->text();
        return l;
    }
    void hepsiniAc(std::optional<qint64> planli = std::nullopt)
    {
        for (const Station& s : d->gorunenMasalar())
            if (!d->oturumlar.contains(s.id))
                d->oturumlar.insert(s.id, Session(s, saat::simdi().addMins(-10), SessionConfig{}, planli));
    }
    MetinKutusu* kutu(BeklemeScreen* s, const char* ad) { return s->formPaneli()->findChild<MetinKutusu*>(q(ad)); }
    Secim* cip(BeklemeScreen* s, const QString& ad) { return s->formPaneli()->findChild<Secim*>(ad); }
};

TEST_F(BeklemeEkran, SummaryCardsAndTheEstimate)
{
    auto* s = ekran<BeklemeScreen>();
    EXPECT_EQ(kart(s, "ozet:bekleyen"), (QStringList{u"Bekleyen"_s, u"0"_s, u"0 kişi"_s}));
    EXPECT_TRUE(s->findChild<BosDurum*>() != nullptr);
    const QString bos = QString::number(d->gorunenMasalar().size());
    EXPECT_EQ(kart(s, "ozet:bos"), (QStringList{u"Boş masa"_s, bos}));
    EXPECT_EQ(kart(s, "ozet:tahmin"), (QStringList{u"İlk boşalacak masa"_s, u"Şimdi"_s}));

    // Nothing free and nothing timed.
    hepsiniAc();
    s->yenile();
    EXPECT_EQ(kart(s, "ozet:bos").value(1), u"0"_s);
    EXPECT_EQ(kart(s, "ozet:tahmin"),
              (QStringList{u"İlk boşalacak masa"_s, u"Süresiz masalar"_s, u"Süreli masalara göre tahmin"_s}));

    // A timed one frees first.
    d->oturumlar.remove(q("ps1"));
    d->oturumlar.insert(q("ps1"), Session(*d->stationById(q("ps1")), saat::simdi().addMins(-20), SessionConfig{}, 60));
    s->yenile();
    EXPECT_EQ(kart(s, "ozet:tahmin").value(1), u"40 dk"_s);

    // A simulator the floor hides stands idle: the guests still wait.
    a.modulDegistir(Modul::simulator, false);
    d->oturumlar.remove(q("sim1"));
    s->yenile();
    EXPECT_EQ(kart(s, "ozet:bos").value(1), u"0"_s);
    EXPECT_EQ(kart(s, "ozet:tahmin").value(1), u"40 dk"_s);
}

TEST_F(BeklemeEkran, TheWaitTurnsToTheWarningColourOnATick)
{
    auto* s = ekran<BeklemeScreen>();
    EXPECT_EQ(s->zamanlayici()->interval(), 30'000);
    EXPECT_TRUE(s->zamanlayici()->isActive());
    S::bekleyenEkle(*d, u"Ayşe"_s, 3, {.sureTercih = 0, .telefon = u"0555 111"_s, .tercih = u"PS5"_s});
    bekle();
    auto renk = [s] { return s->kartlar().value(0)->bilgi()->palette().color(QPalette::WindowText).rgba(); };
    ASSERT_EQ(s->kartlar().size(), 1);
    EXPECT_EQ(s->kartlar()[0]->bilgi()->text(), u"15:30 geldi · 0 dk bekliyor · PS5 · süresiz · 0555 111"_s);
    saat::sabitle(sure_ac_test::saat1530(19));
    s->tik();
    EXPECT_EQ(renk(), Tema::gecerli().yaziSoluk);
    saat::sabitle(sure_ac_test::saat1530(20));
    EXPECT_EQ(renk(), Tema::gecerli().yaziSoluk); // the screen's clock moves on its tick only
    s->tik();
    EXPECT_EQ(renk(), Tema::gecerli().uyari);
    EXPECT_EQ(s->kartlar()[0]->bilgi()->text(), u"15:30 geldi · 20 dk bekliyor · PS5 · süresiz · 0555 111"_s);
}

// A cashier working the queue from the keyboard: the button a card's focus
// sits on is the same guest's button after the clock or a change elsewhere
// draws the list anew, not the first card's nor nothing.
TEST_F(BeklemeEkran, TheFocusStaysOnTheGuestsButtonWhenTheListIsRedrawn)
{
    auto* s = ekran<BeklemeScreen>();
    S::bekleyenEkle(*d, u"Ayşe"_s, 3);
    saat::sabitle(sure_ac_test::saat1530(2));
    const Bekleyen kaan = S::bekleyenEkle(*d, u"Kaan"_s, 2);
    S::bekleyeneUrunEkle(*d, kaan.id, d->urunler[0], 1);
    bekle();
    ASSERT_EQ(s->kartlar().size(), 2);
    pencere.activateWindow();
    const QList<std::pair<QString, std::function<void()>>> cizimler{
        {u"the clock"_s, [s] { s->tik(); }},
        {u"a change in the store"_s,
         [this] {
             Q_EMIT d->degisti();
             bekle();
         }},
    };
    for (const QString& dugme : {u"masayaAl"_s, u"urun"_s, u"duzenle"_s, u"cikar"_s}) {
        for (const auto& [neden, ciz] : cizimler) {
            s->kartlar()[1]->findChild<QWidget*>(dugme)->setFocus();
            ciz();
            QWidget* odak = QApplication::focusWidget();
            ASSERT_NE(odak, nullptr) << dugme.toStdString() << " / " << neden.toStdString();
            EXPECT_EQ(odak->objectName(), dugme) << neden.toStdString();
            EXPECT_TRUE(s->kartlar()[1]->isAncestorOf(odak)) << dugme.toStdString() << " / " << neden.toStdString();
        }
    }
}

// The form without the mouse: Enter in a field adds the guest, and the
// fresh form has the focus in its name for the next one; a chip chosen
// with the keyboard keeps the focus.
TEST_F(BeklemeEkran, TheFormWorksFromTheKeyboard)
{
    auto* s = ekran<BeklemeScreen>();
    pencere.activateWindow();
    const QList<const char*> alanlar{"ad", "telefon", "not"};
    for (int i = 0; i < alanlar.size(); ++i) {
        alanaYaz(kutu(s, "ad")->satirAlani(), u"Misafir "_s + QString::number(i + 1));
        cip(s, u"sure:60"_s)->setFocus();
        shell_test::tus(cip(s, u"sure:60"_s), Qt::Key_Space, u" "_s);
        bekle();
        EXPECT_EQ(QApplication::focusWidget(), cip(s, u"sure:60"_s));
        QLineEdit* alan = kutu(s, alanlar[i])->satirAlani();
        alan->setFocus();
        shell_test::tus(alan, Qt::Key_Return, u"\r"_s);
        bekle();
        ASSERT_EQ(d->bekleyenler.size(), i + 1) << alanlar[i];
        EXPECT_EQ(d->bekleyenler[i].ad, u"Misafir "_s + QString::number(i + 1));
        EXPECT_EQ(d->bekleyenler[i].sureTercih, 60);
        EXPECT_EQ(QApplication::focusWidget(), kutu(s, alanlar[i])->satirAlani()) << alanlar[i];
    }
    // Enter with no name adds nobody.
    kutu(s, "ad")->satirAlani()->setFocus();
    shell_test::tus(kutu(s, "ad")->satirAlani(), Qt::Key_Return, u"\r"_s);
    bekle();
    EXPECT_EQ(d->bekleyenler.size(), alanlar.size());
}

TEST_F(BeklemeEkran, AddingAndEditingThroughTheForm)
{
    auto* s = ekran<BeklemeScreen>();
    auto* ekle = s->formPaneli()->findChild<QPushButton*>(u"siraEkle"_s);
    EXPECT_EQ(s->form().kisi, 2);
    EXPECT_TRUE(cip(s, u"tercih:Farketmez"_s)->secili());
    alanaYaz(kutu(s, "ad")->satirAlani(), u"   "_s);
    EXPECT_FALSE(ekle->isEnabled());
    alanaYaz(kutu(s, "ad")->satirAlani(), u" Ayşe "_s);
    EXPECT_TRUE(ekle->isEnabled());
    alanaYaz(s->formPaneli()->findChild<SayiKutusu*>(u"kisi"_s)->alan(), QString());
    cip(s, u"sure:90"_s)->click();
    ekle->click();
    bekle();
    ASSERT_EQ(d->bekleyenler.size(), 1);
    const Bekleyen b = d->bekleyenler[0];
    EXPECT_EQ(b.ad, u"Ayşe"_s);
    EXPECT_EQ(b.kisi, 1);
    EXPECT_EQ(b.tercih, QString()); // "Farketmez" is no wish
    EXPECT_EQ(b.sureTercih, 90);
    EXPECT_EQ(bildirimler().value(0), u"Ayşe sıraya eklendi."_s);
    EXPECT_EQ(s->form().ad, QString());

    // Editing: arrival, place and the waiting bill stay.
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 1));
    saat::sabitle(sure_ac_test::saat1530(7));
    bekle();
    const int nesil = s->nesil();
    s->kartlar()[0]->findChild<QToolButton*>(u"duzenle"_s)->click();
    bekle();
    EXPECT_EQ(s->nesil(), nesil + 1);
    EXPECT_EQ(s->duzenlenen(), b.id);
    EXPECT_TRUE(cip(s, u"tercih:Farketmez"_s)->secili());
    EXPECT_EQ(kutu(s, "ad")->metin(), u"Ayşe"_s);
    alanaYaz(kutu(s, "ad")->satirAlani(), u"Ayşe K."_s);
    cip(s, u"tercih:VIP"_s)->click();
    s->formPaneli()->findChild<QPushButton*>(u"siraEkle"_s)->click();
    bekle();
    ASSERT_EQ(d->bekleyenler.size(), 1);
    EXPECT_EQ(d->bekleyenler[0].ad, u"Ayşe K."_s);
    EXPECT_EQ(d->bekleyenler[0].tercih, u"VIP"_s);
    EXPECT_EQ(d->bekleyenler[0].gelis, b.gelis);
    EXPECT_EQ(d->bekleyenler[0].hesap.lines().size(), 1);
    EXPECT_EQ(s->duzenlenen(), std::nullopt);

    // An entry that leaves while being edited clears the form.
    s->_formuDoldur(d->bekleyenler[0]);
    S::bekleyenGitti(*d, b.id, false);
    bekle();
    EXPECT_EQ(s->duzenlenen(), std::nullopt);
}

TEST_F(BeklemeEkran, LeavingWithLinesOpensTheQuickSalesBill)
{
    auto* s = ekran<BeklemeScreen>();
    const Bekleyen bos = S::bekleyenEkle(*d, u"Can"_s, 2);
    const Bekleyen dolu = S::bekleyenEkle(*d, u"Ece"_s, 2);
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, dolu.id, d->urunler[0], 2));
    bekle();

    QString soru;
    pencerede<OnayDialog>([&](OnayDialog* p) {
        soru = p->findChildren<QLabel*>().value(0) ? p->findChildren<QLabel*>().last()->text() : QString();
        p->evetDugmesi()->click();
    });
    s->siradanCikar(bos);
    EXPECT_EQ(soru, u"Can sıradan çıkarılsın mı?"_s);
    EXPECT_TRUE(d->oturumlar.isEmpty());

    pencerede<OnayDialog>([&](OnayDialog* p) {
        soru = p->findChildren<QLabel*>().last()->text();
        p->evetDugmesi()->click();
    });
    s->siradanCikar(dolu);
    EXPECT_EQ(soru, u"Ece gidiyor. Beklerken aldıklarının hesabı açılsın mı?"_s);
    EXPECT_TRUE(d->bekleyenler.isEmpty());
    HesapScreen* hesap = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HesapScreen*>(w))
            hesap = h;
    ASSERT_NE(hesap, nullptr);
    ASSERT_EQ(d->oturumlar.size(), 1);
    const Session& satis = d->oturumlar.begin()->second;
    EXPECT_TRUE(satis.oyunsuz);
    EXPECT_EQ(satis.bill.lines().size(), 2);
    delete hesap;
}

TEST_F(BeklemeEkran, APaidLineShowsTheBillsSentence)
{
    auto* s = ekran<BeklemeScreen>();
    const Bekleyen b = S::bekleyenEkle(*d, u"Ali"_s, 2);
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, d->urunler[0], 1));
    const BillLine kalem = d->bekleyenler[0].hesap.lines()[0];
    d->bekleyenler.duzenle(0).hesap.payLines({kalem.id}, PayMethod::nakit);
    s->_kalemSil(b, kalem); // the manager holds the right: no dialog
    EXPECT_EQ(bildirimler().value(0), u"Ödenmiş kalem silinemez"_s);
    EXPECT_EQ(d->bekleyenler[0].hesap.lines().size(), 1);

    // Refused approval: nothing happens.
    a.secili = a.kullanicilar[1];
    ASSERT_FALSE(S::bekleyeneUrunEkle(*d, b.id, d->urunler[1], 1));
    const BillLine ikinci = d->bekleyenler[0].hesap.lines()[1];
    pencerede<OnayPenceresi>([](OnayPenceresi* o) { o->vazgecDugmesi()->click(); });
    s->_kalemSil(b, ikinci);
    EXPECT_EQ(d->bekleyenler[0].hesap.lines().size(), 2);
}

TEST_F(BeklemeEkran, ARefusedSeatingKeepsTheGuestWaiting)
{
    auto* s = ekran<BeklemeScreen>();
    const Bekleyen b = S::bekleyenEkle(*d, u"Ayşe"_s, 2, {.tercih = u"PC"_s});
    pencerede<MasayaAlPenceresi>([&](MasayaAlPenceresi* p) {
        pencerede<SureAcDialog>([&](SureAcDialog* sa) {
            // Someone else takes the station meanwhile.
            const Station st = sa->station();
            d->oturumlar.insert(st.id, Session(st, saat::simdi(), SessionConfig{}));
            sa->acDugmesi()->click();
        });
        p->kutular().first()->click();
    });
    s->masayaAl(b);
    EXPECT_TRUE(S::bekleyen(*d, b.id));
}

// A secondary register seats the guest while the WhatsApp dialog is open on
// the waiting page, and the shell drops the page: the dialog belongs to the
// window and stays until it is answered; the late answer opens nothing,
// records nothing and says why.
TEST_F(BeklemeEkran, AWhatsappMessageAfterTheGuestWasSeatedIsDropped)
{
    a.modulDegistir(Modul::whatsapp, true);
    QPointer<BeklemeScreen> s = ekran<BeklemeScreen>();
    const Bekleyen b = S::bekleyenEkle(*d, u"Ayşe"_s, 2, {.telefon = u"0532 123 45 67"_s});
    bekle();
    QStringList acilan;
    whatsapp::aciciAyarla([&](const QString& adres) {
        acilan << adres;
        return true;
    });
    const auto geriAl = qScopeGuard([] { whatsapp::aciciAyarla({}); });
    qsizetype olaylar = 0;
    QSignalSpy degisti(d.get(), &DareStore::degisti);
    bool kaldi = false;
    pencerede<WhatsappPenceresi>([&](WhatsappPenceresi* w) {
        QPointer<WhatsappPenceresi> p(w);
        const Station st = d->gorunenMasalar().first();
        d->oturumlar.insert(st.id, Session(st, saat::simdi(), SessionConfig{}));
        EXPECT_EQ(S::bekleyeniMasayaAl(*d, b.id, st.id), std::nullopt);
        bekle();
        s->deleteLater();
        bekle();
        EXPECT_TRUE(s.isNull());
        kaldi = !p.isNull();
        olaylar = d->olaylar.size();
        degisti.clear();
        if (p)
            p->acDugmesi()->click();
    });
    s->haberVer(b);
    EXPECT_TRUE(kaldi);
    EXPECT_TRUE(acilan.isEmpty());
    EXPECT_EQ(d->olaylar.size(), olaylar);
    EXPECT_EQ(degisti.count(), 0);
    EXPECT_TRUE(d->bekleyenler.isEmpty());
    EXPECT_EQ(bildirimler().value(0), u"Ayşe artık sırada değil; haber verilmedi."_s);
}

TEST_F(BeklemeEkran, TheMessageTemplate)
{
    a.modulDegistir(Modul::whatsapp, true);
    auto* s = ekran<BeklemeScreen>();
    ASSERT_NE(s->mesajDugmesi(), nullptr);
    const QString varsayilan =
        u"Merhaba {ad}, {isletme} olarak masanız hazır. 10 dakika içinde gelirseniz masanızı sizin için tutuyoruz."_s;
    EXPECT_EQ(AppSettings::varsayilanBekleyenMesaji(), varsayilan);

    pencerede<BekleyenMesajiPenceresi>([](BekleyenMesajiPenceresi* p) {
        p->alan()->setPlainText(u"  Sıra sende {ad}  "_s);
        p->kaydetDugmesi()->click();
    });
    s->_mesajiDuzenle();
    EXPECT_EQ(a.bekleyenMesaji, u"Sıra sende {ad}"_s);
    EXPECT_EQ(bildirimler().value(0), u"Mesaj kaydedildi."_s);

    pencerede<BekleyenMesajiPenceresi>([](BekleyenMesajiPenceresi* p) {
        p->alan()->setPlainText(u"   "_s);
        p->kaydetDugmesi()->click();
    });
    s->_mesajiDuzenle();
    EXPECT_EQ(a.bekleyenMesaji, varsayilan);

    a.bekleyenMesaji = u"x"_s;
    pencerede<BekleyenMesajiPenceresi>([](BekleyenMesajiPenceresi* p) { p->varsayilanDugmesi()->click(); });
    s->_mesajiDuzenle();
    EXPECT_EQ(a.bekleyenMesaji, varsayilan);

    a.modulDegistir(Modul::whatsapp, false);
    auto* kapali = ekran<BeklemeScreen>();
    EXPECT_EQ(kapali->mesajDugmesi(), nullptr);
    S::bekleyenEkle(*d, u"Ali"_s, 2);
    bekle();
    EXPECT_EQ(kapali->kartlar().value(0)->findChild<QPushButton*>(u"haberVer"_s), nullptr);
}

} // namespace
