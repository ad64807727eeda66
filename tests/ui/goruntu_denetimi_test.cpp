// The picture check finds what a person would see is wrong (text cut off,
// a field too low for its text, widgets on top of each other, a window too
// large for the screen, faint text in the dark theme) and stays quiet on a
// form laid out as it should be.

#include "goruntu_denetimi.h"
#include "goruntu_yardim.h"

#include "features/shell/tema.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class GoruntuDenetimi : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula(); }
    void TearDown() override { Tema::sifirla(); }

    // The faults of a small window built by `kur`, drawn at its own size.
    QStringList kusurlari(const std::function<void(QWidget*, QVBoxLayout*)>& kur)
    {
        auto w = std::make_unique<QWidget>();
        auto* l = new QVBoxLayout(w.get());
        kur(w.get(), l);
        w->adjustSize();
        w->show();
        goruntu::bekle();
        return goruntu::kusurlar(w.get(), GetParam());
    }
};

// One line of a kind of fault, about the widget with this text.
bool var(const QStringList& k, const QString& tur, const QString& metin)
{
    for (const QString& s : k)
        if (s.startsWith(tur) && s.contains(metin))
            return true;
    return false;
}

} // namespace

TEST_P(GoruntuDenetimi, AFormLaidOutAsItShouldBeHasNoFault)
{
    const QStringList k = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* f = new QFormLayout;
        f->addRow(u"E-posta"_s, new QLineEdit(u"kasa@salon.com"_s));
        f->addRow(u"Şifre"_s, new QLineEdit);
        auto* c = new QComboBox;
        c->addItems({u"Nakit"_s, u"Kart"_s});
        f->addRow(u"Ödeme şekli"_s, c);
        l->addLayout(f);
        auto* uzun = new QLabel(u"Bu hesap bulut yedeğinin ve müşteri uygulamasının hesabıdır; şifrenizi "
                                u"unuttuysanız aşağıdaki bağlantıdan yenisini isteyebilirsiniz."_s);
        uzun->setWordWrap(true);
        l->addWidget(uzun);
        auto* d = new QHBoxLayout;
        d->addWidget(new QPushButton(u"Şifremi unuttum"_s));
        d->addWidget(new QPushButton(u"Giriş yap"_s));
        l->addLayout(d);
    });
    EXPECT_TRUE(k.isEmpty()) << k.join(u'\n').toStdString();
}

TEST_P(GoruntuDenetimi, TextThatDoesNotFitItsWidget)
{
    const QStringList k = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* e = new QLabel(u"Şifremi unuttum"_s);
        e->setFixedWidth(50);
        l->addWidget(e);
        auto* sarili = new QLabel(u"200 TL hesap, 150 TL alındı, 50 TL eksik"_s);
        sarili->setWordWrap(true);
        sarili->setFixedSize(120, 20);
        l->addWidget(sarili);
        auto* b = new QPushButton(u"Hesabı kapat"_s);
        b->setFixedWidth(50);
        l->addWidget(b);
    });
    EXPECT_TRUE(var(k, u"text cut"_s, u"Şifremi unuttum"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text cut"_s, u"50 TL eksik"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text cut"_s, u"Hesabı kapat"_s)) << k.join(u'\n').toStdString();
}

// A known fault named by the widget it is about is left out; the same kind
// of fault on another widget is still found.
TEST_P(GoruntuDenetimi, AKnownFaultIsLeftOutAndOnlyIt)
{
    const QStringList k = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* bilinen = new QLabel(u"Eksik kapat"_s);
        bilinen->setObjectName(u"eksikKapat"_s);
        bilinen->setFixedWidth(30);
        l->addWidget(bilinen);
        auto* diger = new QLabel(u"Hesabı kapat"_s);
        diger->setObjectName(u"hesabiKapat"_s);
        diger->setFixedWidth(30);
        l->addWidget(diger);
    });
    ASSERT_TRUE(var(k, u"text cut"_s, u"#eksikKapat"_s)) << k.join(u'\n').toStdString();
    const QStringList kalan = goruntu::bilinenlerDisinda(k, {u"QLabel#eksikKapat"_s});
    EXPECT_FALSE(var(kalan, u"text cut"_s, u"#eksikKapat"_s)) << kalan.join(u'\n').toStdString();
    EXPECT_TRUE(var(kalan, u"text cut"_s, u"#hesabiKapat"_s)) << kalan.join(u'\n').toStdString();
    EXPECT_EQ(goruntu::bilinenlerDisinda(k, {}), k);
}

// The short-payment dialog's amount field squeezed to a sliver under its
// summary, and the cloud account's boxes 18 px tall.
TEST_P(GoruntuDenetimi, AFieldLowerThanItsText)
{
    const QStringList k = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* tutar = new QLineEdit(u"50"_s);
        tutar->setObjectName(u"tutar"_s);
        tutar->setFixedHeight(6);
        l->addWidget(tutar);
        auto* eposta = new QLineEdit(u"kasa@salon.com"_s);
        eposta->setObjectName(u"eposta"_s);
        eposta->setFixedHeight(18);
        l->addWidget(eposta);
        auto* c = new QComboBox;
        c->setObjectName(u"yontem"_s);
        c->addItem(u"Nakit"_s);
        c->setFixedHeight(12);
        l->addWidget(c);
        l->addWidget(new QLineEdit(u"yerinde"_s));
    });
    EXPECT_TRUE(var(k, u"field lower"_s, u"#tutar"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"field lower"_s, u"#eposta"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"field lower"_s, u"#yontem"_s)) << k.join(u'\n').toStdString();
    EXPECT_EQ(k.filter(u"field lower"_s).size(), 3) << k.join(u'\n').toStdString();
}

TEST_P(GoruntuDenetimi, WidgetsOnTopOfEachOtherOrOutOfTheirParent)
{
    const QStringList k = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* kutu = new QWidget;
        kutu->setFixedSize(300, 40);
        auto* g = new QGridLayout(kutu);
        g->addWidget(new QLabel(u"Kalan"_s), 0, 0);
        g->addWidget(new QLabel(u"Ödenen"_s), 0, 0);
        l->addWidget(kutu);
    });
    EXPECT_TRUE(var(k, u"overlap"_s, u"Kalan"_s)) << k.join(u'\n').toStdString();

    // A bar of actions wider than the room it is given: the last ones run
    // into each other or past its edge.
    const QStringList c = kusurlari([](QWidget*, QVBoxLayout* l) {
        auto* cubuk = new QWidget;
        cubuk->setFixedSize(200, 40);
        auto* d = new QHBoxLayout(cubuk);
        for (const QString& ad : {u"Masa aktar"_s, u"Bekleme"_s, u"Gün sonu"_s}) {
            auto* b = new QLabel(ad);
            b->setMinimumWidth(100);
            d->addWidget(b);
        }
        l->addWidget(cubuk);
    });
    EXPECT_TRUE(var(c, u"overlap"_s, u"Gün sonu"_s) || var(c, u"out of its parent"_s, u"Gün sonu"_s))
        << c.join(u'\n').toStdString();

    // A window that cannot be made as small as the screen.
    QWidget genis;
    auto* l = new QHBoxLayout(&genis);
    auto* b = new QLabel(u"Masa aktar"_s);
    b->setMinimumWidth(1100);
    l->addWidget(b);
    genis.resize(1024, 640);
    genis.show();
    goruntu::bekle();
    const QStringList p = goruntu::kusurlar(&genis, GetParam(), QSize(1024, 640));
    EXPECT_TRUE(var(p, u"window"_s, u"1024 × 640"_s)) << p.join(u'\n').toStdString();
}

// Grey body text too close to the window's colour is too faint in either
// theme, and so is black on the dark green of "Hesabı kapat" (3.9 : 1);
// the theme's own text colour is not. Large text reads at 3 : 1: the same
// grey that is too faint at 14 px passes at 24 px, and bold at 19 px.
TEST_P(GoruntuDenetimi, FaintText)
{
    // 3.5 : 1 on the window of its theme.
    const QString gri = GetParam() ? u"#666e7e"_s : u"#7a808a"_s;
    const QStringList k = kusurlari([&gri](QWidget* w, QVBoxLayout* l) {
        w->setAutoFillBackground(true);
        auto* soluk = new QLabel(u"Kalan süre 45 dk"_s);
        soluk->setStyleSheet(u"color: %1; font-size: 14px;"_s.arg(gri));
        l->addWidget(soluk);
        auto* iri = new QLabel(u"Toplam 250 TL"_s);
        iri->setStyleSheet(u"color: %1; font-size: 24px;"_s.arg(gri));
        l->addWidget(iri);
        auto* kalin = new QLabel(u"Kasa 2"_s);
        kalin->setStyleSheet(u"color: %1; font-size: 19px; font-weight: 700;"_s.arg(gri));
        l->addWidget(kalin);
        auto* kalinKucuk = new QLabel(u"Masa 4"_s);
        kalinKucuk->setStyleSheet(u"color: %1; font-size: 17px; font-weight: 700;"_s.arg(gri));
        l->addWidget(kalinKucuk);
        l->addWidget(new QLabel(u"Toplam 1.250 TL"_s));
        auto* b = new QPushButton(u"Hesabı kapat"_s);
        b->setStyleSheet(u"QPushButton { color: #000003; background: #0F7A4A; border: none; padding: 6px 12px; }"_s);
        l->addWidget(b);
    });
    EXPECT_TRUE(var(k, u"low contrast"_s, u"Kalan süre"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"low contrast"_s, u"Masa 4"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"low contrast"_s, u"Hesabı kapat"_s)) << k.join(u'\n').toStdString();
    for (const QString& okunur : {u"Toplam 250 TL"_s, u"Kasa 2"_s, u"Toplam 1.250 TL"_s})
        EXPECT_FALSE(var(k, u"low contrast"_s, okunur)) << okunur.toStdString() << '\n' << k.join(u'\n').toStdString();
}

// A label that says it shortens its text on purpose (with the whole text
// in its tooltip) may be narrower than its text; without the tooltip, or
// lower than its text, it is still cut.
TEST_P(GoruntuDenetimi, ShortenedOnPurposeOnlyWhereTheLabelSaysSo)
{
    const QString ad = u"Microsoft Office 2021 Ev ve İş Paketi"_s;
    const QStringList k = kusurlari([&ad](QWidget*, QVBoxLayout* l) {
        const auto etiket = [&](const QString& isim, bool kisaltilir, bool ipucu, int yukseklik) {
            auto* e = new QLabel(ad);
            e->setObjectName(isim);
            e->setFixedSize(80, yukseklik);
            if (kisaltilir)
                e->setProperty("kisaltilir", true);
            if (ipucu)
                e->setToolTip(ad);
            l->addWidget(e);
        };
        etiket(u"bilerek"_s, true, true, 24);
        etiket(u"ipucusuz"_s, true, false, 24);
        etiket(u"habersiz"_s, false, true, 24);
        etiket(u"alcak"_s, true, true, 6);
        // Shortened in its text, the whole of it in the tooltip.
        auto* kisa = new QLabel(u"Microsoft Office…"_s);
        kisa->setObjectName(u"kisa"_s);
        kisa->setToolTip(ad);
        l->addWidget(kisa);
        auto* kisaBilerek = new QLabel(u"Microsoft Office…"_s);
        kisaBilerek->setObjectName(u"kisaBilerek"_s);
        kisaBilerek->setToolTip(ad);
        kisaBilerek->setProperty("kisaltilir", true);
        l->addWidget(kisaBilerek);
    });
    EXPECT_FALSE(var(k, u"text"_s, u"#bilerek"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text cut"_s, u"#ipucusuz"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text cut"_s, u"#habersiz"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text cut"_s, u"#alcak"_s)) << k.join(u'\n').toStdString();
    EXPECT_TRUE(var(k, u"text shortened"_s, u"#kisa "_s)) << k.join(u'\n').toStdString();
    EXPECT_FALSE(var(k, u"text"_s, u"#kisaBilerek"_s)) << k.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, GoruntuDenetimi, ::testing::Values(false, true),
                         [](const auto& bilgi) { return bilgi.param ? "koyu" : "acik"; });
