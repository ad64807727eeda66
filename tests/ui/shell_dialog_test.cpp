// Each shared dialog opened, filled and answered without a display.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/is_gunu.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yontem_secici.h"
#include "shell_yardimci.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using shell_test::temizleVeYaz;
using shell_test::yaz;

TEST(ShellDialog, OnayEscapeIleHayirDer)
{
    OnayDialog d(nullptr, QStringLiteral("Masa silinsin mi?"), QStringLiteral("Sil"));
    d.show();
    EXPECT_EQ(d.evetDugmesi()->text(), u"Sil");
    EXPECT_EQ(d.hayirDugmesi()->text(), u"Vazgeç");
    shell_test::tus(&d, Qt::Key_Escape);
    EXPECT_EQ(d.result(), QDialog::Rejected);

    OnayDialog evet(nullptr, QStringLiteral("Günü kapat?"), QStringLiteral("Günü kapat"));
    evet.show();
    evet.evetDugmesi()->click();
    EXPECT_EQ(evet.result(), QDialog::Accepted);
}

// The window's title bar names what the question does, never the program.
TEST(ShellDialog, OnayPenceresininBasligiNeYaptiginiSoyler)
{
    EXPECT_EQ(OnayDialog(nullptr, QStringLiteral("Masa silinsin mi?"), QStringLiteral("Sil")).windowTitle(), u"Sil");
    EXPECT_EQ(OnayDialog(nullptr, QStringLiteral("Günü kapat?"), QStringLiteral("Günü kapat")).windowTitle(),
              u"Günü kapat");
    EXPECT_EQ(OnayDialog(nullptr, QStringLiteral("Yeni kod üretilsin mi?")).windowTitle(), u"Onay");
    EXPECT_EQ(OnayDialog(nullptr, QStringLiteral("Bu satış silinsin mi?"), QStringLiteral("Evet")).windowTitle(), u"Onay");
}

// A row that opens a shared dialog is dropped by a redraw while the dialog
// is open: the dialog belongs to the window, so it stays until it is
// answered and is freed once; the late answer is none.
TEST(ShellDialog, ADialogOutlivesTheRowThatOpenedIt)
{
    const struct
    {
        const char* ad;
        std::function<bool(QWidget*)> ac;     // true when an answer came back
        std::function<void(QDialog*)> onayla; // the confirming button
    } durumlar[] = {
        {"onayIste", [](QWidget* w) { return widgets::onayIste(w, QStringLiteral("Silinsin mi?"), QStringLiteral("Sil")); },
         [](QDialog* d) { static_cast<OnayDialog*>(d)->evetDugmesi()->click(); }},
        {"tutarPenceresi",
         [](QWidget* w) {
             return ortak::tutarPenceresi(w, QString(), QStringLiteral("Gelir"), QStringLiteral("Kaydet"),
                                          {.baslangic = 5})
                 .has_value();
         },
         [](QDialog* d) { static_cast<TutarPenceresi*>(d)->onayDugmesi()->click(); }},
        {"adetPenceresi", [](QWidget* w) { return ortak::adetPenceresi(w, QStringLiteral("Kaç adet?"), 2).has_value(); },
         [](QDialog* d) { static_cast<AdetPenceresi*>(d)->tamamDugmesi()->click(); }},
        {"tarihSec",
         [](QWidget* w) {
             return ortak::tarihSec(w, QDate(2026, 12, 14), QDate(2026, 1, 1), QDate(2027, 1, 1)).has_value();
         },
         [](QDialog* d) { static_cast<TarihSecDialog*>(d)->tamamDugmesi()->click(); }},
        {"saatSec", [](QWidget* w) { return ortak::saatSec(w, 600).has_value(); },
         [](QDialog* d) { static_cast<SaatSecDialog*>(d)->tamamDugmesi()->click(); }},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        QWidget pencere;
        auto* satir = new QWidget(&pencere);
        pencere.show();
        bool sahibi = false;
        bool kaldi = false;
        QTimer::singleShot(0, [&] {
            QPointer<QDialog> acik = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!acik) {
                ADD_FAILURE() << "no dialog";
                return;
            }
            sahibi = acik->parentWidget() == &pencere;
            // The redraw drops the row, as the floor and the pages do.
            satir->deleteLater();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            kaldi = acik && acik->isVisible();
            if (acik)
                durum.onayla(acik);
        });
        EXPECT_FALSE(durum.ac(satir));
        EXPECT_TRUE(sahibi);
        EXPECT_TRUE(kaldi);
        EXPECT_TRUE(pencere.findChildren<QDialog*>().isEmpty());
    }
}

TEST(ShellDialog, UyariTamamIleKapanir)
{
    UyariDialog d(nullptr, QStringLiteral("Hata"), QStringLiteral("<b>Ali</b> bulunamadı."));
    d.show();
    EXPECT_EQ(d.windowTitle(), u"Hata");
    d.tamamDugmesi()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(ShellDialog, TutarPenceresi)
{
    TutarPenceresi d(nullptr, QStringLiteral("Kasaya giren para"), QStringLiteral("Gelir"),
                     QStringLiteral("Kaydet"), {.baslangic = 12.5});
    d.show();
    EXPECT_TRUE(d.onayDugmesi()->isEnabled());
    EXPECT_EQ(d.sonuc().tutar, 1250);
    EXPECT_EQ(d.sonuc().yontem, u"nakit");

    temizleVeYaz(d.tutarKutusu()->alan(), QStringLiteral("0"));
    EXPECT_FALSE(d.onayDugmesi()->isEnabled());
    temizleVeYaz(d.tutarKutusu()->alan(), QStringLiteral("-3"));
    EXPECT_FALSE(d.onayDugmesi()->isEnabled());
    // Thousands and the decimal comma the Turkish way.
    temizleVeYaz(d.tutarKutusu()->alan(), QStringLiteral("1.250,5"));
    EXPECT_EQ(d.sonuc().tutar, 125050);
    temizleVeYaz(d.tutarKutusu()->alan(), QStringLiteral("99,99"));
    EXPECT_TRUE(d.onayDugmesi()->isEnabled());
    const QList<Secim*> yontemler = d.yontemSecici()->findChildren<Secim*>();
    ASSERT_EQ(yontemler.size(), 3);
    EXPECT_EQ(yontemler[2]->etiket(), u"Havale");
    yontemler[1]->click();
    EXPECT_TRUE(yontemler[1]->secili());
    EXPECT_FALSE(yontemler[0]->secili());
    yaz(d.notKutusu()->satirAlani(), QStringLiteral("  kira  "));
    d.onayDugmesi()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const TutarSonucu s = d.sonuc();
    EXPECT_EQ(s.tutar, 9999);
    EXPECT_EQ(s.yontem, u"kart");
    EXPECT_EQ(s.not_, u"kira");

    TutarPenceresi sade(nullptr, QString(), QString(), QStringLiteral("Tamam"), {.baslangic = {}, .notSor = false,
                                                                                  .yontemSor = false});
    EXPECT_EQ(sade.yontemSecici(), nullptr);
    EXPECT_EQ(sade.notKutusu(), nullptr);
    EXPECT_FALSE(sade.onayDugmesi()->isEnabled());
    yaz(sade.tutarKutusu()->alan(), QStringLiteral("5"));
    EXPECT_EQ(sade.sonuc().tutar, 500);
    EXPECT_EQ(sade.sonuc().yontem, u"nakit");
    EXPECT_EQ(sade.sonuc().not_, u"");
}

TEST(ShellDialog, AdetPenceresi)
{
    AdetPenceresi d(nullptr, QStringLiteral("Kaç adet?"));
    d.show();
    EXPECT_TRUE(d.tamamDugmesi()->isEnabled());
    d.eksiDugmesi()->click();
    EXPECT_EQ(d.adet(), 0);
    EXPECT_EQ(d.adetKutusu()->metin(), u"0");
    EXPECT_FALSE(d.tamamDugmesi()->isEnabled());
    d.eksiDugmesi()->click(); // no lower bound
    EXPECT_EQ(d.adet(), -1);
    d.artiDugmesi()->click();
    d.artiDugmesi()->click();
    EXPECT_EQ(d.adet(), 1);
    EXPECT_TRUE(d.tamamDugmesi()->isEnabled());
    temizleVeYaz(d.adetKutusu()->alan(), QStringLiteral("2,5"));
    EXPECT_EQ(d.adet(), 3);
    temizleVeYaz(d.adetKutusu()->alan(), QString());
    EXPECT_EQ(d.adet(), std::nullopt);
    EXPECT_FALSE(d.tamamDugmesi()->isEnabled());
    d.artiDugmesi()->click();
    EXPECT_EQ(d.adet(), 1);
    d.tamamDugmesi()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(ShellDialog, TarihSaatSecici)
{
    saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
    using D = TarihSaatSecDialog;
    const Tarih simdi = saat::simdi();
    // Four years back, no earliest: held at 1 January three years back.
    const D::Sinirlar s = D::sinirlar(Tarih::yerel(2022, 6, 1), std::nullopt, std::nullopt, simdi);
    EXPECT_EQ(s.ilk, QDate(2023, 1, 1));
    EXPECT_EQ(s.son, QDate(2027, 12, 14));
    EXPECT_EQ(s.gosterilen, QDate(2023, 1, 1));
    const D::Sinirlar s2 = D::sinirlar(Tarih::yerel(2026, 12, 20), Tarih::yerel(2026, 12, 1, 18),
                                       Tarih::yerel(2026, 12, 15), simdi);
    EXPECT_EQ(s2.ilk, QDate(2026, 12, 1));
    EXPECT_EQ(s2.gosterilen, QDate(2026, 12, 15));

    D d(nullptr, Tarih::yerel(2026, 12, 10, 9, 5));
    d.show();
    EXPECT_EQ(d.takvim()->selectedDate(), QDate(2026, 12, 10));
    EXPECT_EQ(d.saatAlani()->time(), QTime(9, 5));
    EXPECT_EQ(d.takvim()->locale().language(), QLocale::Turkish);
    d.takvim()->setSelectedDate(QDate(2026, 12, 11));
    d.saatAlani()->setTime(QTime(23, 45));
    d.tamamDugmesi()->click();
    EXPECT_EQ(d.secilen(), Tarih::yerel(2026, 12, 11, 23, 45));
    saat::serbest();
}

TEST(ShellDialog, TarihSaatAraligi)
{
    isGunuDakikasiYayinla(360);
    const Tarih a = Tarih::yerel(2026, 3, 5, 6);
    TarihSaatAraligiDialog d(nullptr, {a, a.addDays(1)});
    d.show();
    EXPECT_EQ(d.basDugmesi()->text(), u"05.03 06:00");
    EXPECT_TRUE(d.uygulaDugmesi()->isEnabled());
    EXPECT_EQ(d.bilgiMetni(), u"Gün sonu saati 06:00. Ayarlar → İşletme bilgileri bölümünden değiştirilir.");
    d.sonAyarla(a);
    EXPECT_FALSE(d.uygulaDugmesi()->isEnabled());
    EXPECT_EQ(d.bilgiMetni(), u"Bitiş başlangıçtan sonra olmalı.");
    d.sonAyarla(a.addMins(1));
    EXPECT_TRUE(d.uygulaDugmesi()->isEnabled());
    d.uygulaDugmesi()->click();
    EXPECT_EQ(d.aralik().son, a.addMins(1));
    isGunuDakikasiYayinla(0);
}

TEST(ShellDialog, AralikSeciciCipleri)
{
    std::optional<HazirAralik> secilen;
    AralikSecici s(HazirAralik::bugun, std::nullopt, [&](HazirAralik a, std::optional<ortak::Aralik> r) {
        secilen = a;
        EXPECT_FALSE(r.has_value());
    });
    const QList<Secim*> cipler = s.findChildren<Secim*>();
    ASSERT_EQ(cipler.size(), 7);
    EXPECT_TRUE(cipler[0]->secili());
    EXPECT_EQ(cipler[6]->etiket(), u"Tarih seç");
    cipler[2]->click();
    EXPECT_EQ(secilen, HazirAralik::yediGun);

    const ortak::Aralik ozel{Tarih::yerel(2026, 3, 1, 6), Tarih::yerel(2026, 3, 5, 6)};
    EXPECT_EQ(AralikSecici::cipEtiketi(HazirAralik::ozel, HazirAralik::ozel, ozel), u"01.03 06:00 – 05.03 06:00");
    EXPECT_EQ(AralikSecici::cipEtiketi(HazirAralik::ozel, HazirAralik::bugun, ozel), u"Tarih seç");
}

TEST(ShellDialog, NakitSayimKupurVeToplam)
{
    struct Rapor { qint64 toplam; NakitSayim::Sayilar sayilar; QString yontem; };
    std::vector<Rapor> raporlar;
    QStringList kayitlar;
    NakitSayim n(QStringLiteral("eski"), [&](qint64 t, const NakitSayim::Sayilar& s, const QString& y) {
        raporlar.push_back({t, s, y});
    }, [&](const QString& y) { kayitlar << y; });
    n.show();
    EXPECT_EQ(n.yontem(), u"kupur");
    EXPECT_TRUE(raporlar.empty()); // nothing on first show

    yaz(n.banknotKutusu(200)->alan(), QStringLiteral("3"));
    yaz(n.banknotKutusu(5)->alan(), QStringLiteral("1"));
    yaz(n.bozukKutusu()->alan(), QStringLiteral("2,5"));
    ASSERT_FALSE(raporlar.empty());
    EXPECT_EQ(raporlar.back().toplam, 60750);
    const NakitSayim::Sayilar beklenen{{QStringLiteral("200"), 3}, {QStringLiteral("5"), 1}};
    EXPECT_EQ(raporlar.back().sayilar, beklenen);
    EXPECT_EQ(n.toplamMetni(), u"607,50 TL");

    temizleVeYaz(n.banknotKutusu(5)->alan(), QString());
    EXPECT_EQ(raporlar.back().sayilar, (NakitSayim::Sayilar{{QStringLiteral("200"), 3}}));
    EXPECT_EQ(raporlar.back().toplam, 60250);

    n.toplamCipi()->click();
    EXPECT_EQ(kayitlar, QStringList{QStringLiteral("toplam")});
    EXPECT_EQ(raporlar.back().toplam, 0);
    EXPECT_TRUE(raporlar.back().sayilar.isEmpty());
    EXPECT_EQ(raporlar.back().yontem, u"toplam");
    yaz(n.toplamKutusu()->alan(), QStringLiteral("1250,4"));
    EXPECT_EQ(raporlar.back().toplam, 125040);

    const size_t once = raporlar.size();
    n.toplamCipi()->click(); // the current method: nothing happens
    EXPECT_EQ(raporlar.size(), once);
    EXPECT_EQ(kayitlar.size(), 1);

    n.kupurCipi()->click();
    EXPECT_EQ(raporlar.back().toplam, 60250);
    EXPECT_EQ(raporlar.back().sayilar, (NakitSayim::Sayilar{{QStringLiteral("200"), 3}}));

    NakitSayim toplam(QStringLiteral("toplam"), {}, {});
    EXPECT_EQ(toplam.yontem(), u"toplam");
}

TEST(ShellDialog, GizliMetinKutusu)
{
    MetinKutusu::Ayar gizli;
    gizli.gizli = true;
    gizli.etiket = QStringLiteral("PIN");
    MetinKutusu k(QStringLiteral("1234"), {}, gizli);
    EXPECT_TRUE(k.gizliMi());
    EXPECT_EQ(k.satirAlani()->echoMode(), QLineEdit::Password);
    ASSERT_NE(k.gosterDugmesi(), nullptr);
    EXPECT_EQ(k.gosterDugmesi()->toolTip(), u"Göster");
    k.gosterDugmesi()->trigger();
    EXPECT_EQ(k.satirAlani()->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(k.gosterDugmesi()->toolTip(), u"Gizle");
    EXPECT_EQ(k.metin(), u"1234");

    QString son;
    MetinKutusu::Ayar uc;
    uc.satir = 3;
    MetinKutusu cok(QString(), [&](const QString& t) { son = t; }, uc);
    ASSERT_NE(cok.cokSatirAlani(), nullptr);
    cok.metinAyarla(QStringLiteral("a\nb"));
    EXPECT_EQ(son, u"a\nb");
}

TEST(ShellDialog, NakitSayimYontemiTercihlerde)
{
    AppSettings ayarlar;
    ayarlar.tercihler["sayimYontemi"] = "toplam";
    int bildirim = 0;
    QObject::connect(&ayarlar, &AppSettings::degisti, [&] { ++bildirim; });
    NakitSayim n(ayarlar, {});
    EXPECT_EQ(n.yontem(), u"toplam");
    n.toplamCipi()->click();
    EXPECT_EQ(bildirim, 0);
    n.kupurCipi()->click();
    EXPECT_EQ(json::jStr(ayarlar.tercihler["sayimYontemi"]), u"kupur");

    AppSettings bos;
    EXPECT_EQ(NakitSayim(bos, {}).yontem(), u"kupur");
}
