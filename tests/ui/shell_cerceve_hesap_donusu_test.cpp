// Back on the floor from a bill page, in the main window with the keys a
// cashier presses. A bill the cashier leaves standing gives the keyboard to
// its card, where Return opens the same bill again; a bill that went away
// (closed by itself when a quick sale is paid on credit, closed by another
// register while its page stood, closed by the cashier) or a quick sale,
// which has no card, leaves the keyboard where no card takes Return: the
// cashier's habitual second Return after a credit payment opens no "Süre aç"
// and starts no table.

#include "ui/senaryo/senaryo_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/jeton_dare_karti.h"
#include "features/shell/secici_musteri.h"
#include "ortak/kosul_bekle.h"

using namespace senaryo;

namespace {

class HesapDonusu : public GunSenaryosu
{
protected:
    void SetUp() override
    {
        GunSenaryosu::SetUp();
        sabah(Paket::ps, {dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2")},
              {urun("kola", "Kola", 4500, 20, "8690001", "İçecek")}, {musteri("zeynep", "Zeynep Ak", 50000)},
              {Modul::veresiye, Modul::musteriKaydi, Modul::hizliSatis});
        saatAyarla(10, 0);
        programiAc();
        klavyeyleGiris(u"1234"_s);
        ASSERT_FALSE(a().kilitli);
        ASSERT_NE(zemin(), nullptr);
    }

    // A key pressed where the keyboard stands, well after the one before:
    // a person's key, never part of a scanner's run.
    void tus(int k, const QString& yazi = QString())
    {
        yazici.ilerle(400);
        QWidget* w = QApplication::focusWidget();
        if (!w)
            w = QApplication::activeWindow();
        if (!w) {
            ADD_FAILURE() << "no window takes the key";
            return;
        }
        yazici.tusGonder(k, yazi, false, w);
        isle();
    }
    void enter() { tus(Qt::Key_Return, u"\r"_s); }

    // The station's card holds the keyboard: an arrow on the frame takes the
    // first card, Right walks on.
    void kartaGel(const char* masaId)
    {
        QApplication::setActiveWindow(pencere.pencere());
        for (int i = 0; i < 4 && QApplication::focusWidget() != kart(masaId); ++i)
            tus(QApplication::focusWidget() && qobject_cast<SuruklenenKart*>(QApplication::focusWidget())
                    ? Qt::Key_Right
                    : Qt::Key_Down);
        ASSERT_EQ(QApplication::focusWidget(), kart(masaId)) << odakAdi().toStdString();
    }

    // A cola sold by its name typed into the quick-add field.
    void kolaSat()
    {
        ASSERT_NE(hesap(), nullptr);
        ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == hesap()->hizliEklePaneli()->aramaKutusu(); }))
            << odakAdi().toStdString();
        yazici.yaz(u"Kola"_s, 150, daktilo::Sonek::enter, 400);
        isle();
        ASSERT_EQ(hesap()->oturum()->bill.lines().size(), 1);
    }

    // No card holds the keyboard.
    static bool kartOdakta()
    {
        QWidget* w = QApplication::focusWidget();
        return qobject_cast<SuruklenenKart*>(w) || qobject_cast<JetonDareKarti*>(w);
    }

    daktilo::Daktilo yazici;
};

} // namespace

TEST_F(HesapDonusu, ABillThatWentAwayLeavesNoCardUnderTheKeyboard)
{
    const struct
    {
        const char* ad;
        // Opens a bill page and ends it; the page is gone afterwards.
        std::function<void()> ac;
        // The station whose card Return opens the bill of again, or none.
        const char* kartta;
    } durumlar[] = {
        {"a quick sale paid on credit by keys closes itself",
         [this] {
             tus(Qt::Key_F3);
             kolaSat();
             // Return on the empty field leads on to the payment; the
             // credit chip, the customer by Down and Return, and Return on
             // the button that writes it.
             enter();
             ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->yontemCipi(PayMethod::veresiye); }))
                 << odakAdi().toStdString();
             yanit->sonra<MusteriSecDialog>([](MusteriSecDialog* m) {
                 QApplication::setActiveWindow(m);
                 QTest::keyClick(m->aramaKutusu()->satirAlani(), Qt::Key_Down);
                 QTest::keyClick(m->aramaKutusu()->satirAlani(), Qt::Key_Return);
             });
             enter();
             ASSERT_TRUE(yanit->bitti());
             QApplication::setActiveWindow(pencere.pencere());
             ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->odeDugmesi(); }))
                 << odakAdi().toStdString();
             ASSERT_EQ(odeme()->odeDugmesi()->text(), u"Veresiye yaz · 45 TL · Zeynep Ak"_s);
             enter();
             EXPECT_EQ(MusteriIslemleri::toplamVeresiye(d(), u"zeynep"_s), 4500);
         },
         nullptr},
        {"a station's bill paid and closed by another register while its page stands",
         [this] {
             ASSERT_EQ(DareIslemleri::openSession(d(), *d().stationById(u"ps2"_s), 2, std::nullopt, std::nullopt), std::nullopt);
             kartaGel("ps2");
             enter();
             ASSERT_NE(hesap(), nullptr);
             saatAyarla(10, 40);
             ASSERT_FALSE(DareIslemleri::odeyipKapat(d(), u"ps2"_s, DareIslemleri::OdemeIstegi{}).has_value());
             kosul_bekle::bekle([this] { return hesap() == nullptr; });
         },
         nullptr},
        {"a station's bill closed by the cashier's Return after cash",
         [this] {
             ASSERT_EQ(DareIslemleri::openSession(d(), *d().stationById(u"ps2"_s), 2, std::nullopt, std::nullopt), std::nullopt);
             kartaGel("ps2");
             enter();
             ASSERT_NE(hesap(), nullptr);
             saatAyarla(10, 40);
             DareIslemleri::stopForBill(d(), u"ps2"_s);
             ASSERT_FALSE(DareIslemleri::odemeAl(d(), u"ps2"_s, DareIslemleri::OdemeIstegi{}).has_value());
             isle();
             ASSERT_TRUE(sekmeyle([this](QWidget* w) { return w == odeme()->kapatDugmesi(); }))
                 << odakAdi().toStdString();
             enter();
         },
         nullptr},
        {"a quick sale with a line left standing with Escape",
         [this] {
             tus(Qt::Key_F3);
             kolaSat();
             tus(Qt::Key_Escape);
         },
         nullptr},
        {"a station's bill left standing with Escape",
         [this] {
             ASSERT_EQ(DareIslemleri::openSession(d(), *d().stationById(u"ps2"_s), 2, std::nullopt, std::nullopt), std::nullopt);
             kartaGel("ps2");
             enter();
             ASSERT_NE(hesap(), nullptr);
             tus(Qt::Key_Escape);
         },
         "ps2"},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        const std::vector<QString> acikOnce = d().oturumlar.keys();
        durum.ac();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(hesap(), nullptr);
        if (durum.kartta) {
            // The bill stands: its card holds the keyboard and Return opens
            // the same bill again.
            EXPECT_EQ(QApplication::focusWidget(), kart(durum.kartta)) << odakAdi().toStdString();
            enter();
            ASSERT_NE(hesap(), nullptr);
            EXPECT_EQ(hesap()->stationId(), q(durum.kartta));
            tus(Qt::Key_Escape);
            ASSERT_EQ(hesap(), nullptr);
            // Closed as another register would, for the next row.
            saatAyarla(10, 40);
            ASSERT_FALSE(DareIslemleri::odeyipKapat(d(), q(durum.kartta), DareIslemleri::OdemeIstegi{}).has_value());
            isle();
            continue;
        }
        EXPECT_FALSE(kartOdakta()) << odakAdi().toStdString();
        // The habit of cash and card: a second Return, and one more. No
        // window opens (the answerer fails the test on any) and no table
        // starts.
        const QStringList acilanlar = yanit->acilanlar();
        enter();
        enter();
        EXPECT_EQ(yanit->acilanlar(), acilanlar);
        EXPECT_EQ(oturum("ps1"), nullptr);
        EXPECT_EQ(hesap(), nullptr);
        QStringList acikSonra;
        for (const QString& id : d().oturumlar.keys())
            if (std::find(acikOnce.begin(), acikOnce.end(), id) == acikOnce.end())
                acikSonra << id;
        // Only the quick sale left standing is still open.
        EXPECT_LE(acikSonra.size(), 1) << acikSonra.join(u' ').toStdString();
        for (const QString& id : acikSonra)
            EXPECT_TRUE(DareIslemleri::sessionOf(std::as_const(d()), id)->oyunsuz) << id.toStdString();
        // An arrow still takes the first card.
        tus(Qt::Key_Down);
        EXPECT_EQ(QApplication::focusWidget(), kart("ps1")) << odakAdi().toStdString();
        // Back to the frame for the next row.
        QApplication::setActiveWindow(pencere.pencere());
        kabuk->setFocus();
        saatAyarla(10, 0);
    }
}
