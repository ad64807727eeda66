// The pickers of customers, stations and products over plain value lists.

#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"
#include "features/shell/urun_karti.h"
#include "shell_yardimci.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct MusteriDefteri
{
    struct Kayit { MusteriOzeti m; bool aktif; };
    QList<Kayit> kayitlar{{{QStringLiteral("m1"), QStringLiteral("Ali Veli"), QStringLiteral("0555")}, true},
                          {{QStringLiteral("m2"), QStringLiteral("Ayşe Kaya"), QString()}, true},
                          {{QStringLiteral("m3"), QStringLiteral("Eski Müşteri"), QString()}, false}};
    MusteriKaynagi kaynak()
    {
        MusteriKaynagi k;
        k.ara = [this](const QString& q) {
            QList<MusteriOzeti> l;
            for (const Kayit& kk : kayitlar)
                if (kk.aktif && kk.m.ad.contains(q.trimmed(), Qt::CaseInsensitive))
                    l << kk.m;
            return l;
        };
        k.kaydet = [this](const QString& ad, const QString& tel, bool kvkk) {
            const QString id = QStringLiteral("m%1").arg(kayitlar.size() + 1);
            kayitlar.append({{id, ad, tel}, true});
            sonKvkk = kvkk;
            return id;
        };
        return k;
    }
    bool sonKvkk = false;
};

UrunOzeti urun(const char* id, const char* ad, const char* kategori, qint64 fiyat, QStringList barkod = {},
               std::optional<qint64> satilabilir = {}, bool aktif = true)
{
    return {QString::fromUtf8(id), QString::fromUtf8(ad), QString::fromUtf8(kategori), fiyat, barkod, aktif, satilabilir};
}

QList<UrunOzeti> urunler()
{
    return {urun("u1", "Çay", "İçecek", 1500, {QStringLiteral("8690001")}),
            urun("u2", "Kola", "İçecek", 4000, {QStringLiteral("8690002")}, 2),
            urun("u3", "Tost", "Yiyecek", 9000),
            urun("u4", "Eski ürün", "Yiyecek", 100, {QStringLiteral("8690004")}, {}, false),
            urun("u5", "Cips", "Yiyecek", 3000, {}, 0)};
}

} // namespace

TEST(ShellSecici, MusteriAramaVeYeniKayit)
{
    MusteriDefteri defter;
    MusteriSecDialog d(nullptr, defter.kaynak(), QStringLiteral("Borç kime yazılacak?"));
    d.show();
    EXPECT_EQ(d.listelenenAdlar(), (QStringList{QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Kaya")}));
    d.aramaAyarla(QStringLiteral("Eski"));
    EXPECT_TRUE(d.listelenenAdlar().isEmpty());
    EXPECT_TRUE(d.bosDurumGorunur());

    d.aramaAyarla(QStringLiteral("  Zeynep Ak  "));
    d.yeniMusteriFormu();
    EXPECT_TRUE(d.formAcik());
    EXPECT_EQ(d.windowTitle(), u"Yeni müşteri");
    EXPECT_EQ(d.adKutusu()->metin(), u"Zeynep Ak");
    shell_test::temizleVeYaz(d.adKutusu()->satirAlani(), QStringLiteral("   "));
    EXPECT_FALSE(d.kaydetDugmesi()->isEnabled());
    shell_test::temizleVeYaz(d.adKutusu()->satirAlani(), QStringLiteral(" Zeynep Ak "));
    shell_test::yaz(d.telefonKutusu()->satirAlani(), QStringLiteral(" 0532 "));
    d.kvkkKutusu()->setChecked(true);
    ASSERT_TRUE(d.kaydetDugmesi()->isEnabled());
    d.kaydetDugmesi()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.secilen(), u"m4");
    EXPECT_EQ(defter.kayitlar.last().m.ad, u"Zeynep Ak");
    EXPECT_EQ(defter.kayitlar.last().m.telefon, u"0532");
    EXPECT_TRUE(defter.sonKvkk);
}

TEST(ShellSecici, MusteriSatirinaDokununcaSecer)
{
    MusteriDefteri defter;
    MusteriKaynagi k = defter.kaynak();
    k.bilgi = [](const MusteriOzeti& m) { return m.id == u"m1" ? QStringLiteral("Borç 50 TL") : QString(); };
    MusteriSecDialog d(nullptr, k);
    d.show();
    d.satiraDokun(1);
    EXPECT_EQ(d.secilen(), u"m2");
    EXPECT_EQ(d.result(), QDialog::Accepted);
}

TEST(ShellSecici, MasaAdaylari)
{
    QList<MasaOzeti> masalar;
    for (int i = 1; i <= 10; ++i)
        masalar.append({QStringLiteral("s%1").arg(i), QStringLiteral("PS %1").arg(i), QStringLiteral("PS5"),
                        QStringLiteral("Ana salon"), true, false, false, 1000 * i});
    masalar[6].oturumVar = false; // the only free one
    masalar[1].hizliSatis = true;
    masalar[2].odemesiTamam = true;
    const QList<MasaOzeti> bos = bosMasalar(masalar);
    ASSERT_EQ(bos.size(), 1);
    EXPECT_EQ(bos.first().id, u"s7");
    QStringList aktarilir;
    for (const MasaOzeti& m : aktarilabilirMasalar(masalar, QStringLiteral("s1")))
        aktarilir << m.id;
    EXPECT_EQ(aktarilir, (QStringList{QStringLiteral("s4"), QStringLiteral("s5"), QStringLiteral("s6"),
                                      QStringLiteral("s8"), QStringLiteral("s9"), QStringLiteral("s10")}));

    EXPECT_EQ(MasaSecDialog::bosMasaEtiketi(bos.first()), u"PS 7 · PS5 · Ana salon");
    EXPECT_EQ(MasaSecDialog::acikMasaEtiketi(masalar[3]), u"PS 4 · 40 TL");
    EXPECT_TRUE(MasaSecDialog::isaretliMi(bos.first(), QStringLiteral("Ana salon")));
    EXPECT_FALSE(MasaSecDialog::isaretliMi(bos.first(), std::nullopt));

    MasaSecDialog d(nullptr, QStringLiteral("Randevu hangi masaya?"), bos, &MasaSecDialog::bosMasaEtiketi,
                    [](const MasaOzeti& m) { return MasaSecDialog::isaretliMi(m, QStringLiteral("s7")); });
    d.show();
    ASSERT_EQ(d.cipler().size(), 1);
    EXPECT_TRUE(d.cipler().first()->secili());
    d.cipler().first()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.secilen()->id, u"s7");
}

TEST(ShellSecici, AdayYoksaBildirimVeSonucsuz)
{
    QWidget pencere;
    pencere.show();
    const QList<MasaOzeti> hepsiDolu{{QStringLiteral("s1"), QStringLiteral("PS 1"), QStringLiteral("PS5"),
                                      QStringLiteral("Ana salon"), true, false, false, 0}};
    EXPECT_EQ(ortak::bosMasaSecPenceresi(&pencere, hepsiDolu, QStringLiteral("Masa seç")), std::nullopt);
    BildirimKutusu* kutu = BildirimKutusu::pencereninki(&pencere);
    EXPECT_EQ(kutu->gorunen(), u"Boş masa yok.");
    EXPECT_EQ(ortak::acikMasaSecPenceresi(&pencere, hepsiDolu, QStringLiteral("s1")), std::nullopt);
    EXPECT_EQ(kutu->bekleyenler(),
              QStringList{QStringLiteral("Aktarılacak açık masa yok. Kalan yalnız açık bir masaya aktarılabilir.")});
}

TEST(ShellSecici, UrunListesiVeSepet)
{
    const QList<UrunOzeti> l = urunler();
    const auto adlar = [](const QList<UrunOzeti>& u) {
        QStringList a;
        for (const UrunOzeti& x : u)
            a << x.ad;
        return a;
    };
    // Sorted by name in plain text order ("Ç" after the Latin letters); the
    // inactive one never shows.
    EXPECT_EQ(adlar(listelenenUrunler(l, QString(), std::nullopt)),
              (QStringList{QStringLiteral("Cips"), QStringLiteral("Kola"), QStringLiteral("Tost"), QStringLiteral("Çay")}));
    EXPECT_EQ(adlar(listelenenUrunler(l, QString(), QStringLiteral("İçecek"))),
              (QStringList{QStringLiteral("Kola"), QStringLiteral("Çay")}));
    // A search ignores the category and matches barcodes too.
    EXPECT_EQ(adlar(listelenenUrunler(l, QStringLiteral(" TOS "), QStringLiteral("İçecek"))),
              QStringList{QStringLiteral("Tost")});
    EXPECT_EQ(adlar(listelenenUrunler(l, QStringLiteral("869000"), std::nullopt)),
              (QStringList{QStringLiteral("Kola"), QStringLiteral("Çay")}));
    EXPECT_EQ(barkodlaBul(l, QStringLiteral("8690004")), std::nullopt);

    Sepet s;
    EXPECT_TRUE(s.ekle(l[1], 1));
    EXPECT_TRUE(s.ekle(l[1], 1));
    EXPECT_FALSE(s.ekle(l[1], 1)); // only two can be sold
    EXPECT_EQ(s.adet(QStringLiteral("u2")), 2);
    EXPECT_FALSE(s.ekle(l[2], -1)); // not in the cart
    EXPECT_TRUE(s.ekle(l[2], 1));
    EXPECT_FALSE(s.ekle(l[4], 1)); // nothing left to sell
    EXPECT_EQ(s.toplamAdet(), 3);
    EXPECT_EQ(s.toplamTutar(), 17000);
    EXPECT_TRUE(s.ekle(l[1], -1));
    EXPECT_TRUE(s.ekle(l[1], -1));
    EXPECT_EQ(s.satirlar().size(), 1);
    EXPECT_EQ(s.satirlar().first().urun.id, u"u3");
}

TEST(ShellSecici, SiparisPenceresiBarkodVeTiklama)
{
    SiparisSecDialog d(nullptr, QStringLiteral("PS 3 · ürün ekle"), urunler(),
                       {QStringLiteral("İçecek"), QStringLiteral("Yiyecek")});
    d.show();
    EXPECT_FALSE(d.onayDugmesi()->isEnabled());
    EXPECT_EQ(d.onayDugmesi()->text(), u"Onayla");

    // A scan: text and Enter.
    d.aramaAyarla(QStringLiteral("8690001"));
    d.enterBasildi();
    EXPECT_EQ(d.aramaMetni(), u"");
    d.aramaAyarla(QStringLiteral("8690001"));
    d.enterBasildi();
    EXPECT_EQ(d.sepet().adet(QStringLiteral("u1")), 2);

    // Part of a name that lists exactly one product.
    d.aramaAyarla(QStringLiteral("tos"));
    d.enterBasildi();
    EXPECT_EQ(d.sepet().adet(QStringLiteral("u3")), 1);
    // Text that matches nothing stays.
    d.aramaAyarla(QStringLiteral("zzz"));
    d.enterBasildi();
    EXPECT_EQ(d.aramaMetni(), u"zzz");

    // Tiles: a click adds, a right click takes away.
    d.aramaAyarla(QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    UrunKarti* kola = nullptr;
    for (UrunKarti* k : d.findChildren<UrunKarti*>())
        if (k->urun().id == u"u2" && k->isVisible())
            kola = k;
    ASSERT_NE(kola, nullptr);
    shell_test::tikla(kola);
    shell_test::tikla(kola);
    shell_test::tikla(kola);
    EXPECT_EQ(d.sepet().adet(QStringLiteral("u2")), 2);
    shell_test::tikla(kola, Qt::RightButton);
    EXPECT_EQ(d.sepet().adet(QStringLiteral("u2")), 1);

    EXPECT_TRUE(d.onayDugmesi()->isEnabled());
    EXPECT_EQ(d.onayDugmesi()->text(), u"Onayla · 4 ürün · 160 TL");
    d.onayDugmesi()->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QList<std::pair<QString, qint64>> beklenen{
        {QStringLiteral("u1"), 2}, {QStringLiteral("u3"), 1}, {QStringLiteral("u2"), 1}};
    EXPECT_EQ(d.sonuc(), beklenen);
}

// Every picker of the kit from the keyboard alone, as its real entry opens
// it: the keys go to whatever has the focus once the picker shows. Down and
// Up move through the list from the filter field (through the chips where
// there is none), Enter picks the highlighted row or the only one left, and
// Escape closes without a pick.
TEST(ShellSecici, EveryPickerWorksFromTheKeyboard)
{
    // A key script: text typed, or a key.
    struct Adim
    {
        QString metin;
        int tus = 0;
    };
    const auto metin = [](const char* m) { return Adim{QString::fromUtf8(m), 0}; };
    const auto tus = [](int t) { return Adim{QString(), t}; };
    MusteriDefteri defter;
    QList<MasaOzeti> masalar;
    for (int i = 1; i <= 3; ++i)
        masalar.append({QStringLiteral("s%1").arg(i), QStringLiteral("PS %1").arg(i), QStringLiteral("PS5"),
                        QStringLiteral("Ana salon"), false, false, false, 0});
    QWidget pencere;
    pencere.show();
    // Opens the picker and gives what it returned, as text.
    using Acici = std::function<QString()>;
    const Acici musteri = [&] { return ortak::musteriSecPenceresi(&pencere, defter.kaynak()).value_or(u"-"_s); };
    const Acici masa = [&] {
        const auto m = ortak::bosMasaSecPenceresi(&pencere, masalar, QStringLiteral("Hangi PS?"));
        return m ? m->id : u"-"_s;
    };
    const Acici siparis = [&] {
        const auto s = ortak::siparisPenceresi(&pencere, QStringLiteral("PS 1 · sipariş ekle"), urunler(),
                                               {QStringLiteral("İçecek"), QStringLiteral("Yiyecek")});
        QStringList l;
        for (const auto& [id, adet] : s.value_or(QList<std::pair<QString, qint64>>{}))
            l << id + u'×' + QString::number(adet);
        return l.isEmpty() ? u"-"_s : l.join(u',');
    };
    // What becomes of a product order after the keys: confirmed by the test
    // when still open, closed by the keys themselves, or still open (the
    // keys did not confirm it), then confirmed by the test.
    enum class Sonra
    {
        onayla,
        kapali,
        acik
    };
    struct Vaka
    {
        const char* ad;
        const Acici* ac;
        QList<Adim> adimlar;
        QString beklenen;
        Sonra sonra = Sonra::onayla;
    };
    const QList<Vaka> vakalar{
        {"customer: one match left, Enter", &musteri, {metin("Ay"), tus(Qt::Key_Return)}, u"m2"_s},
        {"customer: Down twice, Enter", &musteri, {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Return)},
         u"m2"_s},
        {"customer: Down, Down, Up, keypad Enter", &musteri,
         {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Up), tus(Qt::Key_Enter)}, u"m1"_s},
        {"customer: Enter with two rows and none highlighted", &musteri, {tus(Qt::Key_Return), tus(Qt::Key_Escape)},
         u"-"_s},
        {"customer: Escape", &musteri, {metin("Ali"), tus(Qt::Key_Escape)}, u"-"_s},
        {"station: Enter on the first", &masa, {tus(Qt::Key_Return)}, u"s1"_s},
        {"station: Down twice, Up, Enter", &masa,
         {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Up), tus(Qt::Key_Return)}, u"s2"_s},
        {"station: Escape", &masa, {tus(Qt::Key_Down), tus(Qt::Key_Escape)}, u"-"_s},
        // The products listed: Cips, Kola, Tost, Çay (by name); Cips is sold out.
        {"products: one match left, Enter", &siparis, {metin("tos"), tus(Qt::Key_Return)}, u"u3×1"_s},
        {"products: Down twice, Enter; Down past the end, Up, Enter", &siparis,
         {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Return), tus(Qt::Key_Down), tus(Qt::Key_Down),
          tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Up), tus(Qt::Key_Return)},
         u"u2×1,u3×1"_s},
        {"products: a scanned barcode, Enter", &siparis, {metin("8690001"), tus(Qt::Key_Return)}, u"u1×1"_s},
        {"products: Escape", &siparis, {metin("tos"), tus(Qt::Key_Return), tus(Qt::Key_Escape)}, u"-"_s},
        // Return on an empty field with something in the cart confirms.
        {"products: a scan, then Return on the empty field", &siparis,
         {metin("8690001"), tus(Qt::Key_Return), tus(Qt::Key_Return)}, u"u1×1"_s, Sonra::kapali},
        {"products: Down twice, Enter, keypad Enter", &siparis,
         {tus(Qt::Key_Down), tus(Qt::Key_Down), tus(Qt::Key_Return), tus(Qt::Key_Enter)}, u"u2×1"_s, Sonra::kapali},
        {"products: one match, Enter, Enter", &siparis, {metin("tos"), tus(Qt::Key_Return), tus(Qt::Key_Return)},
         u"u3×1"_s, Sonra::kapali},
        // An empty cart, a text left in the field, or scans alone never confirm.
        {"products: Return with an empty cart", &siparis, {tus(Qt::Key_Return), tus(Qt::Key_Escape)}, u"-"_s,
         Sonra::kapali},
        {"products: Return on a text that matches nothing", &siparis,
         {metin("8690001"), tus(Qt::Key_Return), metin("zzz"), tus(Qt::Key_Return)}, u"u1×1"_s, Sonra::acik},
        {"products: two scans", &siparis,
         {metin("8690001"), tus(Qt::Key_Return), metin("8690001"), tus(Qt::Key_Return)}, u"u1×2"_s, Sonra::acik},
    };
    for (const Vaka& v : vakalar) {
        SCOPED_TRACE(v.ad);
        bool bitti = false;
        // Once the picker shows: the keys, then a product order is confirmed.
        std::function<void()> bak;
        bak = [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) {
                QTimer::singleShot(5, &pencere, bak);
                return;
            }
            QApplication::setActiveWindow(d);
            QCoreApplication::processEvents();
            for (const Adim& a : v.adimlar) {
                QWidget* w = QApplication::focusWidget();
                if (!w || !d->isVisible())
                    break;
                if (a.tus)
                    QTest::keyClick(w, Qt::Key(a.tus), a.tus == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
                else
                    QTest::keyClicks(w, a.metin);
                QCoreApplication::processEvents();
            }
            if (v.sonra == Sonra::kapali && d->isVisible())
                ADD_FAILURE() << "the keys left the picker open";
            if (v.sonra == Sonra::acik && !d->isVisible())
                ADD_FAILURE() << "the keys closed the picker";
            if (auto* s = qobject_cast<SiparisSecDialog*>(d); s && s->isVisible()) {
                if (s->onayDugmesi()->isEnabled())
                    s->onayDugmesi()->click();
                else
                    s->reject();
            }
            if (d->isVisible()) {
                ADD_FAILURE() << "the picker stayed open";
                d->reject();
            }
            bitti = true;
        };
        QTimer::singleShot(0, &pencere, bak);
        EXPECT_EQ((*v.ac)(), v.beklenen);
        EXPECT_TRUE(bitti);
    }
}
