// Number field, typed money and the change calculator.

#include "core/money/money.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "shell_yardimci.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using shell_test::temizleVeYaz;
using shell_test::yaz;

static void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

TEST(ShellSayiKutusu, DuzenlemeKurallari)
{
    using R = std::optional<std::optional<double>>;
    struct Durum { const char* metin; bool negatif, ondalik; R beklenen; };
    const R hic = std::nullopt;                    // not reported
    const R bos = std::optional<double>();         // reported as none
    const auto s = [](double v) { return R(std::optional<double>(v)); };
    const Durum durumlar[] = {
        {"12,5", false, true, s(12.5)},
        {"12,5", false, false, s(13)},
        {"2,5", false, false, s(3)},
        {"-2,5", true, false, s(-3)},
        {" 7 ", false, true, s(7)},
        {"12.", false, true, s(12)},
        {"", false, true, bos},
        {"  ", false, true, bos},
        {"-", false, true, bos},
        {"-5", false, true, hic},
        {"-5", true, true, s(-5)},
        {"abc", false, true, hic},
        {"1,2,3", false, true, hic},
        {"1e3", false, true, hic},
        // Beyond 2^53 nothing is reported, whole or not, so no rounding
        // into 64 bits can overflow.
        {"9007199254740992", false, false, s(9007199254740992.0)},
        {"9007199254740994", false, false, hic},
        {"-9007199254740994", true, true, hic},
        {"100000000000000000000000000000", false, false, hic},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(SayiKutusu::duzenlemeSonucu(QString::fromUtf8(d.metin), d.negatif, d.ondalik), d.beklenen) << d.metin;
}

TEST(ShellSayiKutusu, Gosterim)
{
    EXPECT_EQ(SayiKutusu::gosterim(std::nullopt), u"");
    EXPECT_EQ(SayiKutusu::gosterim(3.0), u"3");
    EXPECT_EQ(SayiKutusu::gosterim(12.0), u"12");
    EXPECT_EQ(SayiKutusu::gosterim(2.25), u"2,25");
    EXPECT_EQ(SayiKutusu::gosterim(-0.5), u"-0,5");
}

TEST(ShellSayiKutusu, YazilanlarVeDisaridanGelenDeger)
{
    std::vector<std::optional<double>> raporlar;
    SayiKutusu::Ayar a;
    a.sonek = QStringLiteral("TL");
    SayiKutusu k(12.0, [&](std::optional<double> v) { raporlar.push_back(v); }, a);
    EXPECT_EQ(k.metin(), u"12");

    temizleVeYaz(k.alan(), QStringLiteral("12,0"));
    ASSERT_FALSE(raporlar.empty());
    EXPECT_EQ(raporlar.back(), std::optional<double>(12.0));
    // The owner echoes 12 back: what the user typed stays.
    k.degerAyarla(12.0);
    EXPECT_EQ(k.metin(), u"12,0");
    // The owner sets something else: the field follows.
    k.degerAyarla(7.0);
    EXPECT_EQ(k.metin(), u"7");

    raporlar.clear();
    temizleVeYaz(k.alan(), QStringLiteral("-5"));
    // "-" reported none, "-5" was not reported at all.
    ASSERT_EQ(raporlar.size(), 2u); // the cleared field, then the lone minus
    EXPECT_EQ(raporlar.back(), std::nullopt);
    temizleVeYaz(k.alan(), QStringLiteral("ab"));
    EXPECT_EQ(raporlar.back(), std::nullopt);
}

namespace {

using Durum = money::Okuma::Durum;

// What a cashier may type into a money field, and what the program must make
// of it: an amount in kuruş, or a refusal that keeps the confirm button off.
struct YazilanTutar
{
    const char* metin;
    Durum durum;
    qint64 kurus = 0;
};

const YazilanTutar yazilanTutarlar[] = {
    // Turkish forms
    {"1.500", Durum::tamam, 150000},
    {"1.500,50", Durum::tamam, 150050},
    {"1500,5", Durum::tamam, 150050},
    {"12,5", Durum::tamam, 1250},
    {"1.250.000", Durum::tamam, 125000000},
    {"1 250", Durum::tamam, 125000},
    {"12,", Durum::tamam, 1200},
    {",5", Durum::tamam, 50},
    {"12,345", Durum::tamam, 1235}, // kuruş rounded, halves away from zero
    {"0,005", Durum::tamam, 1},
    {"999.999.999,99", Durum::tamam, money::enBuyukTutar},
    // plain forms
    {"50", Durum::tamam, 5000},
    {"1500.50", Durum::tamam, 150050},
    {"12.5", Durum::tamam, 1250},
    {" 0.05 ", Durum::tamam, 5},
    {"0.500", Durum::tamam, 50},       // not a thousands group
    {"1500.500", Durum::tamam, 150050}, // nor this
    {"00000000000000000012", Durum::tamam, 1200},
    {"+5", Durum::tamam, 500},
    {"0", Durum::tamam, 0},
    {"-0", Durum::tamam, 0},
    // nothing typed yet
    {"", Durum::bos},
    {"   ", Durum::bos},
    {"-", Durum::bos},
    // cannot read
    {"1.50,00", Durum::okunamadi},
    {"1.2.3", Durum::okunamadi},
    {"1,2,3", Durum::okunamadi},
    {"1.500.50", Durum::okunamadi},
    {"12a", Durum::okunamadi},
    {"1O0", Durum::okunamadi},
    {"50 TL", Durum::okunamadi},
    {"₺50", Durum::okunamadi},
    {"1e3", Durum::okunamadi},
    {".", Durum::okunamadi},
    {",", Durum::okunamadi},
    {"--5", Durum::okunamadi},
    // out of bounds
    {"12345678901234567890", Durum::cokBuyuk},
    {"1.000.000.000", Durum::cokBuyuk},
    {"999999999,995", Durum::cokBuyuk},
    // negative where not allowed
    {"-5", Durum::eksi},
    {"−1.500,50", Durum::eksi},
};

QString ipucuBeklenen(const YazilanTutar& y)
{
    switch (y.durum) {
    case Durum::bos:
        return QString();
    case Durum::tamam:
        return money::formatTl(y.kurus);
    case Durum::okunamadi:
        return QStringLiteral("Tutar okunamadı");
    case Durum::eksi:
        return QStringLiteral("Eksi tutar yazılamaz");
    case Durum::cokBuyuk:
        return QStringLiteral("Tutar çok büyük");
    }
    return QString();
}

} // namespace

// Every text of the table typed key by key into the amount dialog, the cash
// count's total and the change calculator: each reads it the same way, the
// field shows the amount it will use or why there is none, and only a
// readable amount above zero can be confirmed.
TEST(ShellParaAlani, YazilanTutarlarHerAlandaAyniOkunur)
{
    TutarPenceresi d(nullptr, QStringLiteral("Kasaya giren para"), QStringLiteral("Gelir"), QStringLiteral("Kaydet"),
                     {.baslangic = 12.5});
    d.show();
    std::vector<qint64> raporlar;
    NakitSayim sayim(NakitSayim::toplam, [&](qint64 t, const NakitSayim::Sayilar&, const QString&) {
        raporlar.push_back(t);
    }, {});
    ParaUstu ustu(100);

    for (const YazilanTutar& y : yazilanTutarlar) {
        const QString metin = QString::fromUtf8(y.metin);
        SCOPED_TRACE(y.metin);
        const std::optional<qint64> deger =
            y.durum == Durum::tamam ? std::optional<qint64>(y.kurus) : std::nullopt;
        const money::Okuma o = money::tutarOku(metin);
        EXPECT_EQ(o.durum, y.durum);
        EXPECT_EQ(money::tlOku(metin), deger);
        EXPECT_EQ(para_ustu::verilenParaCoz(metin), deger);

        shell_test::temizleVeYaz(d.tutarKutusu()->alan(), metin);
        EXPECT_EQ(d.tutarKutusu()->metin(), metin); // typed as it is
        EXPECT_EQ(d.tutarKutusu()->ipucu(), ipucuBeklenen(y));
        EXPECT_EQ(d.tutarKutusu()->okunuyor(), y.durum == Durum::bos || y.durum == Durum::tamam);
        EXPECT_EQ(d.onayDugmesi()->isEnabled(), deger.value_or(0) > 0);
        EXPECT_EQ(d.sonuc().tutar, deger.value_or(0));

        shell_test::temizleVeYaz(sayim.toplamKutusu()->alan(), metin);
        ASSERT_FALSE(raporlar.empty());
        EXPECT_EQ(raporlar.back(), deger.value_or(0));
        EXPECT_EQ(sayim.toplamMetni(), money::formatTl(deger.value_or(0)));
        EXPECT_EQ(sayim.okunuyor(), d.tutarKutusu()->okunuyor());

        // The calculator takes only digits, points and commas.
        shell_test::temizleVeYaz(ustu.alan(), metin);
        EXPECT_EQ(ustu.sonucGorunur(), para_ustu::verilenParaCoz(ustu.alan()->text()).has_value());
    }

    // Enter confirms what the field shows, and only that.
    shell_test::temizleVeYaz(d.tutarKutusu()->alan(), QStringLiteral("1.500,5x"));
    shell_test::tus(d.tutarKutusu()->alan(), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    shell_test::tus(d.tutarKutusu()->alan(), Qt::Key_Backspace);
    EXPECT_EQ(d.tutarKutusu()->ipucu(), u"1.500,50 TL");
    shell_test::tus(d.tutarKutusu()->alan(), Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.sonuc().tutar, 150050);
}

// Where a field allows amounts below zero, the same forms read with a sign.
TEST(ShellParaAlani, EksiOlabilenTutar)
{
    struct Durum_ { const char* metin; std::optional<qint64> kurus; };
    const Durum_ durumlar[] = {
        {"-5", -500}, {"−1.500,50", -150050}, {"-0,5", -50}, {"-", std::nullopt}, {"-12345678901234567890", std::nullopt},
        {"1.500", 150000},
    };
    std::optional<qint64> son = 1;
    SayiKutusu::Ayar a;
    a.sonek = QStringLiteral("TL");
    a.negatifOlur = true;
    std::unique_ptr<SayiKutusu> k(SayiKutusu::paraKutusu(std::nullopt, [&](std::optional<qint64> v) { son = v; }, a));
    for (const Durum_& d : durumlar) {
        shell_test::temizleVeYaz(k->alan(), QString::fromUtf8(d.metin));
        EXPECT_EQ(son, d.kurus) << d.metin;
        EXPECT_EQ(money::tlOku(QString::fromUtf8(d.metin), true), d.kurus) << d.metin;
    }
    EXPECT_EQ(k->ipucu(), u"1.500 TL");
}

TEST(ShellParaAlani, AlanMetniGeriOkunur)
{
    for (const qint64 k : {qint64(0), qint64(5), qint64(1205), qint64(5000), qint64(150050), -qint64(305),
                           money::enBuyukTutar}) {
        EXPECT_EQ(money::tlOku(money::alanMetni(k), true), k) << k;
    }
    EXPECT_EQ(money::alanMetni(5000), u"50");
    EXPECT_EQ(money::alanMetni(1250), u"12,50");
    EXPECT_EQ(money::alanMetni(-305), u"-3,05");

    // The owner's value: shown when it changes, left alone while the text
    // typed already means it.
    std::unique_ptr<SayiKutusu> k(SayiKutusu::paraKutusu(150000, {}, {}));
    EXPECT_EQ(k->metin(), u"1500");
    EXPECT_EQ(k->ipucu(), u"1.500 TL");
    shell_test::temizleVeYaz(k->alan(), QStringLiteral("1.500,00"));
    k->kurusAyarla(150000);
    EXPECT_EQ(k->metin(), u"1.500,00");
    k->kurusAyarla(1250);
    EXPECT_EQ(k->metin(), u"12,50");
    EXPECT_EQ(k->ipucu(), u"12,50 TL");
}

// A banknote count is taken up to the bound a venue counts to, so that the
// cash count's total is exact; a count beyond it is refused, not cut: the
// field keeps what was typed, its row says why, the total leaves it out and
// the owner can tell, as with an amount that does not read.
TEST(ShellParaAlani, NakitSayimSinirlari)
{
    qint64 son = -1;
    NakitSayim n(NakitSayim::kupur, [&](qint64 t, const NakitSayim::Sayilar&, const QString&) { son = t; }, {});
    for (const int b : NakitSayim::banknotlar)
        shell_test::temizleVeYaz(n.banknotKutusu(b)->alan(), QStringLiteral("99999"));
    shell_test::yaz(n.bozukKutusu()->alan(), QStringLiteral("999.999.999,99"));
    const qint64 beklenen = qint64(99999) * (200 + 100 + 50 + 20 + 10 + 5) * 100 + money::enBuyukTutar;
    EXPECT_EQ(son, beklenen);
    EXPECT_EQ(n.toplamMetni(), money::formatTl(beklenen));
    EXPECT_EQ(n.satirMetni(200), u"19.999.800 TL");
    for (const auto& [banknot, adet] : n.sayilar())
        EXPECT_EQ(adet, 99999) << banknot.toStdString();
    EXPECT_TRUE(n.okunuyor());

    const struct
    {
        const char* yazilan;
        const char* neden;
    } durumlar[] = {
        {"100000", "Adet çok büyük"},
        {"100000000000000000000", "Adet çok büyük"},
        {"9223372036854775807", "Adet çok büyük"},
        {"99999,5", "Adet çok büyük"},
        {"12a", "Adet okunamadı"},
    };
    for (const auto& c : durumlar) {
        shell_test::temizleVeYaz(n.banknotKutusu(200)->alan(), QString::fromUtf8(c.yazilan));
        EXPECT_EQ(n.banknotKutusu(200)->metin(), QString::fromUtf8(c.yazilan));
        EXPECT_EQ(n.satirMetni(200), QString::fromUtf8(c.neden)) << c.yazilan;
        EXPECT_EQ(son, beklenen - qint64(99999) * 20000) << c.yazilan;
        EXPECT_FALSE(n.okunuyor()) << c.yazilan;
        EXPECT_EQ(n.sayilar().size(), 5) << c.yazilan;
    }
    shell_test::temizleVeYaz(n.banknotKutusu(200)->alan(), QStringLiteral("3"));
    EXPECT_EQ(n.satirMetni(200), u"600 TL");
    EXPECT_EQ(son, beklenen - qint64(99996) * 20000);
    EXPECT_TRUE(n.okunuyor());

    // Coins that do not read count as none, and the owner can tell.
    shell_test::yaz(n.bozukKutusu()->alan(), QStringLiteral("9"));
    EXPECT_EQ(son, beklenen - qint64(99996) * 20000 - money::enBuyukTutar);
    EXPECT_FALSE(n.okunuyor());
    EXPECT_EQ(n.bozukKutusu()->ipucu(), u"Tutar çok büyük");

    // A count with a decimal mark is still a whole number of banknotes.
    shell_test::temizleVeYaz(n.banknotKutusu(5)->alan(), QStringLiteral("2,5"));
    EXPECT_EQ(n.sayilar().last(), (std::pair<QString, qint64>{QStringLiteral("5"), 3}));
}

TEST(ShellParaAlani, AdetSiniri)
{
    AdetPenceresi d(nullptr, QStringLiteral("Kola · adet"));
    shell_test::temizleVeYaz(d.adetKutusu()->alan(), QStringLiteral("12345678901234567890"));
    EXPECT_EQ(d.adetKutusu()->metin(), u"12345");
    EXPECT_EQ(d.adet(), 12345);
    shell_test::temizleVeYaz(d.adetKutusu()->alan(), QStringLiteral("99998"));
    EXPECT_TRUE(d.artiDugmesi()->isEnabled());
    d.artiDugmesi()->click();
    EXPECT_EQ(d.adet(), 99999);
    EXPECT_FALSE(d.artiDugmesi()->isEnabled());
    EXPECT_TRUE(d.tamamDugmesi()->isEnabled());
    d.eksiDugmesi()->click();
    EXPECT_TRUE(d.artiDugmesi()->isEnabled());
}

TEST(ShellParaUstu, HesaplayiciParaUstunuVeEksigiGosterir)
{
    ParaUstu p(12000);
    EXPECT_FALSE(p.sonucGorunur());
    EXPECT_TRUE(p.cipler().last()->isHidden()); // no "Temizle" while empty

    yaz(p.alan(), QStringLiteral("200"));
    EXPECT_TRUE(p.sonucGorunur());
    EXPECT_EQ(p.sonucEtiketi(), u"Para üstü");
    EXPECT_EQ(p.sonucTutari(), u"80 TL");
    EXPECT_TRUE(p.cipler()[3]->secili());  // 200 TL
    EXPECT_FALSE(p.cipler()[0]->secili()); // Tam
    EXPECT_FALSE(p.cipler().last()->isHidden());

    shell_test::temizleVeYaz(p.alan(), QStringLiteral("100"));
    EXPECT_EQ(p.sonucEtiketi(), u"Eksik");
    EXPECT_EQ(p.sonucTutari(), u"20 TL");
    // Missing money in the warning colour, also after the control was shown.
    p.show();
    const QImage resim = p.grab().toImage();
    bool uyariRengi = false;
    for (int y = 0; y < resim.height() && !uyariRengi; ++y)
        for (int x = 0; x < resim.width() && !uyariRengi; ++x)
            uyariRengi = resim.pixel(x, y) == renk().uyari;
    EXPECT_TRUE(uyariRengi);

    // Letters never reach the field.
    shell_test::temizleVeYaz(p.alan(), QStringLiteral("1a0"));
    EXPECT_EQ(p.alan()->text(), u"10");

    p.cipler().last()->click(); // Temizle
    EXPECT_TRUE(p.alan()->text().isEmpty());
    EXPECT_FALSE(p.sonucGorunur());
}

TEST(ShellParaUstu, TamTutariYazar)
{
    ParaUstu p(1250);
    p.cipler()[0]->click();
    EXPECT_EQ(p.alan()->text(), u"12,50");
    EXPECT_EQ(p.alan()->cursorPosition(), 5);
    EXPECT_EQ(p.sonucEtiketi(), u"Para üstü");
    EXPECT_EQ(p.sonucTutari(), u"0 TL");
    EXPECT_TRUE(p.cipler()[0]->secili());
    // A new amount due keeps the typed money.
    p.odenecekAyarla(2000);
    EXPECT_EQ(p.alan()->text(), u"12,50");
    EXPECT_EQ(p.sonucEtiketi(), u"Eksik");
    EXPECT_EQ(p.sonucTutari(), u"7,50 TL");
}
