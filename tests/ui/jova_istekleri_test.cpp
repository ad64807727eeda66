// The owner-service requests screen, the rental panel and the station chat:
// what each card reads, which answers ask first and which go at once, the
// answer under way, a missing cloud link, the venue code's states and the
// badges, and the chat's read marks.

#include "jova_ekran_yardim.h"
#include "shell_yardimci.h"

#include "core/money/money.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "features/dare/sim_mesaj_dialog.h"
#include "features/jova/jova_istekleri_screen.h"
#include "features/jova/jova_kira_paneli.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/yonetici_kilidi.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using namespace jova_ekran_test;
using stok_test::bekle;
using stok_test::dialogda;
using stok_test::yazilar;
namespace I = JovaIstemciIslemleri;

namespace {

class JovaIstekleri : public JovaEkranFixture
{
protected:
    void SetUp() override
    {
        JovaEkranFixture::SetUp();
        d->jovaSalonKodu = u"K7Q2AB"_s;
    }
    JovaIstekleriScreen* ac()
    {
        ekran = goster(new JovaIstekleriScreen(*d, a));
        return ekran;
    }
    json::Object teklif(const char* ek = "")
    {
        return jova_test::nesne((std::string(R"({"_id": "t1", "durum": "bekliyor", "salonKodu": "K7Q2AB",
            "makineAd": "Sim Pro", "firmaAd": "Hız Sim", "model": "yuzde", "oran": 20, "donemAy": 6)")
                                 + ek + "}")
                                    .c_str());
    }
    QPushButton* kartDugmesi(const QString& anahtar, const char* ad) const
    {
        QWidget* k = ekran->kart(anahtar);
        return k ? k->findChild<QPushButton*>(QString::fromUtf8(ad)) : nullptr;
    }
    QString deger(const QString& anahtar, const QString& etiket) const
    {
        QWidget* k = ekran->kart(anahtar);
        if (!k)
            return u"<kart yok>"_s;
        for (const QLabel* v : k->findChildren<QLabel*>(u"kartDegeri"_s))
            if (v->property("etiket").toString() == etiket)
                return v->text();
        return u"<satır yok>"_s;
    }
    void servis(std::vector<json::Object> kiralar)
    {
        d->jovaServisKiralari = std::move(kiralar);
        Q_EMIT d->degisti();
        bekle();
    }

    JovaIstekleriScreen* ekran = nullptr;
};

TEST_F(JovaIstekleri, WithNothingWaitingOnlyTheLineAndThePanelShow)
{
    ac();
    const QStringList y = yazilar(ekran);
    EXPECT_TRUE(y.contains(u"Cevap bekleyen istek yok."_s));
    EXPECT_TRUE(y.contains(u"Kiralama firmasının istekleri burada cevaplanır. Kasiyer göremez, yalnız yönetici cevaplar."_s));
    EXPECT_TRUE(ekran->findChild<JovaKiraPaneli*>());
    EXPECT_TRUE(ekran->findChildren<QWidget*>(u"istekKarti"_s).isEmpty());

    shell_test::tikla(ekran->yenileDugmesi());
    EXPECT_EQ(kontroller, 1);
    EXPECT_TRUE(bildirimler().contains(u"Yenileniyor…"_s));
}

TEST_F(JovaIstekleri, AnOfferCardReadsTheFirmsTerms)
{
    struct Durum
    {
        const char* ek;
        QString etiket, deger;
    };
    const std::vector<Durum> durumlar{
        {"", u"Gerçek donanım"_s, u"Henüz gelmedi (makine firmanın JOVA uygulamasıyla eşleştirilince yazılır)"_s},
        {"", u"Ödeme günü"_s, u"Her ayın 1. günü"_s},
        {"", u"Kira dönemi"_s, u"- – - · 6 ay"_s},
        {R"(, "baslangic": {"$zaman": "2026-04-01T09:00:00Z"}, "bitis": "2026-10-01T12:00:00")", u"Kira dönemi"_s,
         u"01.04.2026 – 01.10.2026 · 6 ay"_s},
        {R"(, "adimDakika": 1, "asgariDakika": 30)", u"Süre"_s, u"en az 30 dk · dakika başı"_s},
        {R"(, "adimDakika": 5)", u"Süre"_s, u"5 dk'da bir artar"_s},
        {R"(, "asgariDakika": 30)", u"Süre"_s, u"en az 30 dk"_s},
        {R"(, "musteriUcret": 15000)", u"Müşteri saat ücreti"_s, money::formatTl(15000) + u" (firma belirler)"_s},
        {R"(, "makineOzet": {"islemci": "i7", "ram": "32 GB", "monitor": ""})", u"Makine"_s, u"i7 · 32 GB"_s},
        {R"(, "aksesuarlar": ["Direksiyon", "Pedal"])", u"Aksesuarlar"_s, u"Direksiyon, Pedal"_s},
        {R"(, "odemeGunu": 15)", u"Ödeme günü"_s, u"Her ayın 15. günü"_s},
    };
    ac();
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ek);
        servis({teklif(c.ek)});
        EXPECT_EQ(deger(u"kirat1"_s, c.etiket), c.deger);
    }
    servis({teklif()});
    EXPECT_EQ(deger(u"kirat1"_s, u"Süre"_s), u"<satır yok>");
    EXPECT_EQ(deger(u"kirat1"_s, u"Makine"_s), u"<satır yok>");
}

TEST_F(JovaIstekleri, RejectingAnOfferAsksFirstAndAcceptingGoesAtOnce)
{
    ac();
    servis({teklif()});
    dialogda<OnayDialog>([](OnayDialog* o) { o->hayirDugmesi()->click(); });
    shell_test::tikla(kartDugmesi(u"kirat1"_s, "ret"));
    bekle(10);
    EXPECT_TRUE(gonderilenler.empty());

    QString soru;
    dialogda<OnayDialog>([&soru](OnayDialog* o) {
        soru = yazilar(o).join(u'|');
        EXPECT_EQ(o->evetDugmesi()->text(), u"Reddet");
        o->evetDugmesi()->click();
    });
    shell_test::tikla(kartDugmesi(u"kirat1"_s, "ret"));
    bekle(10);
    EXPECT_TRUE(soru.contains(u"Sim Pro isteği reddedilsin mi?"_s)) << soru.toStdString();
    ASSERT_EQ(gonderilenler.size(), 1u);
    EXPECT_EQ(gonderilenler[0].tur, u"kira");
    EXPECT_EQ(json::yaz(gonderilenler[0].veri), R"({"id":"t1","onay":false})");
}

// A change of the store draws the cards anew (another request arriving):
// the keyboard stays on the same card's button.
TEST_F(JovaIstekleri, ARedrawKeepsTheKeyboardOnTheSameCardsButton)
{
    ac();
    json::Object ikinci = teklif();
    ikinci["_id"] = "t2";
    servis({teklif(), ikinci});
    QApplication::setActiveWindow(ekran->window());
    for (const char* ad : {"ret", "kabul"}) {
        QPushButton* eski = kartDugmesi(u"kirat2"_s, ad);
        ASSERT_NE(eski, nullptr);
        eski->setFocus();
        ASSERT_TRUE(eski->hasFocus());
        Q_EMIT d->degisti();
        bekle();
        EXPECT_NE(kartDugmesi(u"kirat2"_s, ad), eski);
        EXPECT_EQ(QApplication::focusWidget(), kartDugmesi(u"kirat2"_s, ad)) << ad;
    }
}

TEST_F(JovaIstekleri, AnAnswerUnderWayDisablesEveryButtonUntilItEnds)
{
    json::Object uzatma = jova_test::nesne(R"({"_id": "r5", "durum": "aktif", "salonKodu": "K7Q2AB", "makineAd": "GT",
        "firmaAd": "Mavi", "donemAy": 6, "bitis": {"$zaman": "2026-07-01T09:00:00Z"},
        "uzatma": {"ay": 3, "bitis": {"$zaman": "2026-10-01T09:00:00Z"}}})");
    ac();
    servis({teklif(), uzatma});
    EXPECT_EQ(deger(u"uzr5"_s, u"İstek"_s), u"3 ay uzatma");
    EXPECT_EQ(deger(u"uzr5"_s, u"Yeni bitiş"_s), u"01.10.2026");

    // Refusing an extension sends at once.
    shell_test::tikla(kartDugmesi(u"uzr5"_s, "ret"));
    bekle();
    ASSERT_EQ(gonderilenler.size(), 1u);
    EXPECT_EQ(gonderilenler[0].tur, u"uzatma");
    const json::Okuyucu v(gonderilenler[0].veri);
    EXPECT_FALSE(json::jBool(v["kabul"], true));
    EXPECT_EQ(json::jInt(v["donemAy"]), 6);
    EXPECT_EQ(json::jInt(json::Okuyucu(v["uzatma"])["ay"]), 3);

    for (const char* ad : {"ret", "kabul"}) {
        EXPECT_FALSE(kartDugmesi(u"uzr5"_s, ad)->isEnabled()) << ad;
        EXPECT_FALSE(kartDugmesi(u"kirat1"_s, ad)->isEnabled()) << ad;
    }
    EXPECT_EQ(kartDugmesi(u"uzr5"_s, "kabul")->text(), u"Kaydediliyor…");
    EXPECT_EQ(kartDugmesi(u"kirat1"_s, "kabul")->text(), u"Kabul et");
    EXPECT_TRUE(ekran->yenileDugmesi()->isEnabled());

    // A refusal of the exchange is shown as it came and the card answers again.
    gonderilenler[0].bitince(u"Kaydedilemedi. İnternet bağlantısını kontrol edip yeniden dene."_s);
    bekle();
    EXPECT_TRUE(kartDugmesi(u"uzr5"_s, "kabul")->isEnabled());
    EXPECT_EQ(kartDugmesi(u"uzr5"_s, "kabul")->text(), u"Kabul et");
    EXPECT_TRUE(bildirimler().contains(u"Kaydedilemedi. İnternet bağlantısını kontrol edip yeniden dene."_s));

    shell_test::tikla(kartDugmesi(u"uzr5"_s, "kabul"));
    bekle();
    ASSERT_EQ(gonderilenler.size(), 2u);
    gonderilenler[1].bitince(std::nullopt);
    bekle();
    EXPECT_TRUE(bildirimler().contains(u"Kira süresi uzatıldı."_s));
}

TEST_F(JovaIstekleri, ADisputeNeedsAReason)
{
    d->jovaDonemKayitlari = {
        jova_test::nesne(R"({"_id": "d1", "_kira": "r1", "durum": "acik", "ay": "2026-02", "firmaUid": "f1",
            "firmaAd": "Hız Sim", "makineAd": "Sim Pro", "ciro": 20000, "firmaPay": 4000, "odemeTarihi": "05.03.2026"})"),
        jova_test::nesne(R"({"_id": "d2", "_kira": "r2", "durum": "acik", "ay": "2026-02", "firmaUid": "f1",
            "firmaAd": "Hız Sim", "makineAd": "Sim Lite", "ciro": 5000, "firmaPay": 1000})"),
    };
    ac();
    const QString anahtar = u"dnf12026-02"_s;
    QWidget* k = ekran->kart(anahtar);
    ASSERT_TRUE(k);
    EXPECT_TRUE(yazilar(k).contains(u"Hız Sim · Şubat 2026"_s));
    EXPECT_EQ(deger(anahtar, u"Toplam firma payı"_s), money::formatTl(5000));
    EXPECT_EQ(deger(anahtar, u"Sim Pro"_s), money::formatTl(20000) + u" gelir · firma payı "_s + money::formatTl(4000));

    // A blank reason cannot be sent; closing the prompt sends nothing.
    dialogda<AciklamaPenceresi>([](AciklamaPenceresi* p) {
        p->alan()->setPlainText(u"   "_s);
        p->gonderDugmesi()->click();
        EXPECT_TRUE(p->isVisible());
        p->alan()->setPlainText(QString(400, u'x'));
        EXPECT_EQ(p->alan()->toPlainText().size(), 300);
        p->vazgecDugmesi()->click();
    });
    shell_test::tikla(kartDugmesi(anahtar, "ret"));
    bekle(10);
    EXPECT_TRUE(gonderilenler.empty());

    dialogda<AciklamaPenceresi>([](AciklamaPenceresi* p) {
        p->alan()->setPlainText(u"  Ciro eksik  "_s);
        p->gonderDugmesi()->click();
    });
    shell_test::tikla(kartDugmesi(anahtar, "ret"));
    bekle(10);
    ASSERT_EQ(gonderilenler.size(), 1u);
    const json::Okuyucu v(gonderilenler[0].veri);
    EXPECT_EQ(json::jStr(v["itiraz"]), u"Ciro eksik");
    EXPECT_FALSE(json::jBool(v["onay"], true));
    EXPECT_EQ(json::jMaps(v["grup"]).size(), 2u);
}

TEST_F(JovaIstekleri, WithoutACloudLinkNothingIsSent)
{
    bulutVar = false;
    ac();
    servis({teklif()});
    shell_test::tikla(kartDugmesi(u"kirat1"_s, "kabul"));
    bekle();
    EXPECT_TRUE(gonderilenler.empty());
    EXPECT_TRUE(bildirimler().contains(u"Bunun için bulut hesabıyla giriş yapın."_s));
    EXPECT_TRUE(kartDugmesi(u"kirat1"_s, "kabul")->isEnabled());
    shell_test::tikla(ekran->yenileDugmesi());
    EXPECT_EQ(kontroller, 0);
}

TEST_F(JovaIstekleri, ACashierSeesTheScreenButCannotAnswer)
{
    girisYap(u"Kerem"_s);
    d->jovaServisKiralari = {teklif()};
    auto* kilit = goster(new YoneticiKilidi(a.secili.rol == Rol::yonetici, new JovaIstekleriScreen(*d, a)));
    EXPECT_TRUE(kilit->kilitli());
    auto* ic = qobject_cast<JovaIstekleriScreen*>(kilit->cocuk());
    ASSERT_TRUE(ic);
    ekran = ic;
    shell_test::tikla(kartDugmesi(u"kirat1"_s, "kabul"));
    bekle();
    EXPECT_TRUE(gonderilenler.empty());
}

TEST_F(JovaIstekleri, MonthsAndDatesAreWrittenOrLeftAsTheyCame)
{
    const std::vector<std::pair<QString, QString>> aylar{
        {u"2025-03"_s, u"Mart 2025"_s}, {u"2025-12"_s, u"Aralık 2025"_s}, {u"2025-13"_s, u"2025-13"_s},
        {u"2025-00"_s, u"2025-00"_s},   {u"2025"_s, u"2025"_s},           {u"2025-03-01"_s, u"2025-03-01"_s}};
    for (const auto& [ay, metin] : aylar)
        EXPECT_EQ(JovaIstekleriScreen::_ayYazi(ay), metin) << ay.toStdString();
    EXPECT_EQ(JovaIstekleriScreen::_tarih(json::str(u"yarın"_s)), u"-");
    EXPECT_EQ(JovaIstekleriScreen::_tarih(json::Value(nullptr)), u"-");
    EXPECT_EQ(JovaIstekleriScreen::_tarih(jova_test::nesne(R"({"$zaman": "2026-03-05T21:30:00Z"})")), u"06.03.2026");
}

// --- the rental panel ----------------------------------------------------------------

TEST_F(JovaIstekleri, ThePanelShowsTheCodeOnceThereIsOne)
{
    d->jovaSalonKodu.reset();
    struct Durum
    {
        bool var, girisli;
        QString metin;
    };
    for (const Durum& c : {Durum{false, false, u"Kod için bulut hesabıyla giriş yapın."_s},
                           Durum{true, false, u"Kod için bulut hesabıyla giriş yapın."_s},
                           Durum{true, true, u"Kod hazırlanıyor, bir dakika içinde görünür."_s}}) {
        bulutVar = c.var;
        girisli = c.girisli;
        JovaKiraPaneli p(*d);
        EXPECT_EQ(p.findChild<QLabel*>(u"salonKoduDurumu"_s)->text(), c.metin);
        EXPECT_FALSE(p.findChild<QLabel*>(u"salonKodu"_s));
    }
    d->jovaSalonKodu = u"K7Q2AB"_s;
    auto* p = goster(new JovaKiraPaneli(*d));
    EXPECT_EQ(p->findChild<QLabel*>(u"salonKodu"_s)->text(), u"K7Q2AB");
    EXPECT_TRUE(p->findChildren<QWidget*>(u"jovaKiraKarti"_s).isEmpty());
    p->findChild<QPushButton*>(u"kopyala"_s)->click();
    EXPECT_EQ(QApplication::clipboard()->text(), u"K7Q2AB");
    EXPECT_TRUE(bildirimler().contains(u"Salon kodu kopyalandı."_s));
}

TEST_F(JovaIstekleri, PanelCardsCarryTheirBadgeAndTheNoteOfTheVenueType)
{
    kiraEkle("r1", "Sim Pro", "Hız Sim", "f1", "bekliyor");
    kiraEkle("r2", "Sim Lite", "Hız Sim", "f1", "bekliyor", R"(, "ozet": "i7 · RTX 4070", "musteriUcret": 15000)");
    kiraEkle("r3", "GT", "Mavi", "f2", "geriAliniyor", R"(, "bitis": "2026-06-01T00:00:00.000")");
    kiraEkle("r4", "GT2", "Mavi", "f2", "aktif", R"(, "bitis": "2026-06-01T00:00:00.000", "odemeGunu": 5)");
    kiraEkle("r5", "GT3", "Mavi", "f2", "aktif");
    struct Beklenen
    {
        QString rozet, alt, not_;
    };
    for (const Paket paket : {Paket::jova, Paket::ps}) {
        SCOPED_TRACE(int(paket));
        a.paket = paket;
        const bool jova = paket == Paket::jova;
        const std::vector<Beklenen> beklenen{
            {u"Yönetici onayı bekleniyor"_s, u"Hız Sim"_s,
             jova ? u"Yukarıdan kabul edince masa olarak açılır."_s
                  : u"Yönetici onaylayana kadar bu makineye süre açılamaz."_s},
            {u"Yönetici onayı bekleniyor"_s, u"Hız Sim · i7 · RTX 4070 · saat ücreti "_s + money::formatTl(15000),
             jova ? u"Yukarıdan kabul edince masa olarak açılır."_s
                  : u"Yönetici onaylayana kadar bu makineye süre açılamaz."_s},
            {u"Firma geri alıyor"_s, u"Mavi · "_s + jovaOranYazi(u"yuzde"_s, 20),
             u"Açık oturum varsa, kapanınca makine kasadan düşer."_s},
            {u"Kiralık"_s, u"Mavi · "_s + jovaOranYazi(u"yuzde"_s, 20),
             u"Kira dönemi sonu: 01.06.2026 · ödeme günü her ayın 5. günü"_s},
            {u"Kiralık"_s, u"Mavi · "_s + jovaOranYazi(u"yuzde"_s, 20), QString()},
        };
        JovaKiraPaneli p(*d);
        const QList<QWidget*> kartlar = p.findChildren<QWidget*>(u"jovaKiraKarti"_s);
        ASSERT_EQ(kartlar.size(), qsizetype(beklenen.size()));
        for (qsizetype i = 0; i < kartlar.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(kartlar[i]->property("rozet").toString(), beklenen[std::size_t(i)].rozet);
            EXPECT_EQ(kartlar[i]->findChild<QLabel*>(u"kartAlti"_s)->text(), beklenen[std::size_t(i)].alt);
            const QLabel* n = kartlar[i]->findChild<QLabel*>(u"kartNotu"_s);
            EXPECT_EQ(n ? n->text() : QString(), beklenen[std::size_t(i)].not_);
        }
        const QString alt = yazilar(&p).filter(u"Kiralama firmasına salon kodunu verin."_s).value(0);
        EXPECT_TRUE(alt.endsWith(jova ? u"İstekleri yönetici bu ekranda cevaplar, kasiyer onaylayamaz."_s
                                      : u"İstekler yöneticinin zelvanto VOG uygulamasına gider, kasiyer onaylayamaz."_s))
            << alt.toStdString();
    }
}

// --- the station chat ------------------------------------------------------------------

class SimMesaj : public JovaEkranFixture
{
protected:
    void SetUp() override
    {
        JovaEkranFixture::SetUp();
        d->masalar << simulator(u"s1"_s, u"Sim 1"_s);
    }
    QStringList balonlar(const SimMesajDialog& m) const
    {
        QStringList l;
        for (const QLabel* b : m.balonlar())
            l << (b->objectName() == u"kasaBalonu"_s ? u"> "_s : u"< "_s) + b->text();
        return l;
    }
};

TEST_F(SimMesaj, OpeningMarksTheStationsMessagesReadAndSoDoesOneArrivingLater)
{
    for (const char* m : {"Merhaba", "Su alabilir miyim?", "Pedal gevşek"})
        I::simMesajEkle(*d, u"s1"_s, QString::fromUtf8(m));
    ASSERT_EQ(I::simOkunmamis(*d, u"s1"_s, false), 3);
    SimMesajDialog m(*d, u"s1"_s, pencere.get());
    EXPECT_TRUE(yazilar(&m).contains(u"Sim 1 · mesajlar"_s));
    m.show();
    bekle();
    EXPECT_EQ(I::simOkunmamis(*d, u"s1"_s, false), 0);
    EXPECT_TRUE(I::simMesajBekleyen(*d).isEmpty());

    I::simMesajEkle(*d, u"s1"_s, u"Teşekkürler"_s);
    bekle(6);
    EXPECT_EQ(I::simOkunmamis(*d, u"s1"_s, false), 0);
    EXPECT_EQ(balonlar(m).last(), u"< Teşekkürler");

    shell_test::yaz(m.alan(), u"Geliyor"_s);
    shell_test::tus(m.alan(), Qt::Key_Return);
    bekle();
    EXPECT_EQ(balonlar(m).last(), u"> Geliyor");
    EXPECT_TRUE(m.alan()->text().isEmpty());
    EXPECT_EQ(I::simOkunmamis(*d, u"s1"_s, true), 1);
}

TEST_F(SimMesaj, BlankTextSendsNothingAndTheFieldHoldsThreeHundredCharacters)
{
    SimMesajDialog m(*d, u"s1"_s, pencere.get());
    m.show();
    bekle();
    m.alan()->setText(u"    "_s);
    m.gonderDugmesi()->click();
    EXPECT_EQ(m.alan()->text(), u"    ");
    EXPECT_EQ(d->simMesajlari.find(u"s1"_s), nullptr);

    m.alan()->clear();
    shell_test::yaz(m.alan(), QString(310, u'a'));
    EXPECT_EQ(m.alan()->text().size(), 300);
    m.gonderDugmesi()->click();
    bekle();
    ASSERT_TRUE(d->simMesajlari.find(u"s1"_s));
    EXPECT_EQ(d->simMesajlari.find(u"s1"_s)->back().metin, QString(300, u'a'));
    EXPECT_LE(m.balonlar().last()->maximumWidth(), SimMesajDialog::balonGenisligi);
}

TEST_F(SimMesaj, AnUnknownTableIsCalledMasaAndTakesNoMessage)
{
    SimMesajDialog m(*d, u"yok"_s, pencere.get());
    EXPECT_TRUE(yazilar(&m).contains(u"Masa · mesajlar"_s));
    m.alan()->setText(u"Merhaba"_s);
    m.gonderDugmesi()->click();
    bekle();
    EXPECT_EQ(d->simMesajlari.find(u"yok"_s), nullptr);
    EXPECT_TRUE(m.balonlar().isEmpty());
}

} // namespace
