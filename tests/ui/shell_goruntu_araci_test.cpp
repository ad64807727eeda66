// Renders every shell widget and dialog in the light and the dark theme.
// With DARE_GORUNTU_KLASORU=/some/dir set, each picture is written there as
// a PNG for a person to look at; otherwise they are only drawn in memory.

#include "core/saat.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/marka.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"
#include "features/shell/sutun_grafik.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yan_panelli_duzen.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_kilidi.h"
#include "features/shell/yontem_sayim_satiri.h"
#include "features/shell/yontem_secici.h"
#include "features/shell/zelvanto_logo.h"
#include "goruntu_yardim.h"
#include "shell_yardimci.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

class GoruntuAraci : public ::testing::TestWithParam<Parlaklik>
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 14, 15, 30));
        zelvantoTheme(GetParam()).uygula();
    }
    void TearDown() override
    {
        Tema::sifirla();
        marka::markaPaketiAyarla(QStringLiteral("ps"));
        saat::serbest();
    }

    // Shows the widget on a window of the theme's background and draws it;
    // `sonra` looks at it while it is still on screen.
    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize(), const std::function<void()>& sonra = {})
    {
        std::unique_ptr<QWidget> sahip(w);
        w->setAutoFillBackground(true);
        goruntu::cizVeDenetle(w, ad, GetParam() == Parlaklik::koyu, boyut);
        EXPECT_GT(w->width(), 10) << ad.toStdString();
        if (sonra)
            sonra();
    }

    static QWidget* sutun(const QList<QWidget*>& ogeler, int ara = 12)
    {
        auto* w = new QWidget;
        auto* d = new QVBoxLayout(w);
        d->setContentsMargins(16, 16, 16, 16);
        d->setSpacing(ara);
        for (QWidget* o : ogeler)
            d->addWidget(o);
        return w;
    }
};

} // namespace

TEST_P(GoruntuAraci, YapiTaslari)
{
    const DareRenk& r = renk();
    auto* rozetler = new QWidget;
    auto* rd = new QHBoxLayout(rozetler);
    rd->setContentsMargins(0, 0, 0, 0);
    rd->addWidget(new Tus(QStringLiteral("F2")));
    rd->addWidget(new Tus(QStringLiteral("Ctrl+K")));
    rd->addWidget(new Rozet(7));
    rd->addWidget(new Rozet(12, r.basari));
    rd->addWidget(new Etiket(QStringLiteral("AÇIK"), r.basari, r.basariAcik));
    rd->addWidget(new Etiket(QStringLiteral("DOLDU"), r.uyari, r.uyariAcik));
    rd->addWidget(new Secim(QStringLiteral("Seçili"), true, {}));
    rd->addWidget(new Secim(QStringLiteral("Seçilmedi"), false, {}));
    rd->addWidget(new Secim(QStringLiteral("Kapalı"), false, {}, false));
    rd->addWidget(new Secim(QStringLiteral("PS 3"), true, {}, true, QStringLiteral("45 dk")));
    rd->addStretch(1);

    auto* tablo = sutun({}, 0);
    tablo->layout()->setContentsMargins(0, 0, 0, 0);
    const QList<int> agirlik{3, 2, 2};
    tablo->layout()->addWidget(new TabloSatiri({TabloSatiri::hucre(QStringLiteral("MASA")),
                                                TabloSatiri::hucre(QStringLiteral("SÜRE")),
                                                TabloSatiri::hucre(QStringLiteral("TUTAR"), Qt::AlignRight | Qt::AlignVCenter)},
                                               agirlik, true));
    for (int i = 1; i <= 3; ++i)
        tablo->layout()->addWidget(new TabloSatiri({TabloSatiri::hucre(QStringLiteral("PS %1 <b>x</b>").arg(i)),
                                                    TabloSatiri::hucre(QStringLiteral("1 sa %1 dk").arg(i * 10)),
                                                    TabloSatiri::hucre(QStringLiteral("%1 TL").arg(i * 85),
                                                                       Qt::AlignRight | Qt::AlignVCenter)},
                                                   agirlik, false, [] {}));

    auto* kartlar = new QWidget;
    auto* kd = new QHBoxLayout(kartlar);
    kd->setContentsMargins(0, 0, 0, 0);
    kd->addWidget(new OzetKart(QStringLiteral("Ciro"), QStringLiteral("12.450 TL"), {}, QStringLiteral("bugün"), 180));
    kd->addWidget(new OzetKart(QStringLiteral("Açık masa"), QStringLiteral("7"), r.basari, QString(), 180));
    kd->addWidget(new OzetKart(QStringLiteral("Fark"), QStringLiteral("−50 TL"), r.uyari, QStringLiteral("nakit"), 180));
    kd->addStretch(1);

    auto* govde = sutun({new Baslik(QStringLiteral("masa listesi")), rozetler, kartlar,
                         new Panel(QStringLiteral("Açık hesaplar"), QStringLiteral("Son 7 gün"),
                                   new QPushButton(QStringLiteral("Yenile")), tablo),
                         new BosDurum(QStringLiteral("Bu aralıkta veri yok."))});
    govde->layout()->setContentsMargins(0, 0, 0, 0);
    auto* dolu = new QPushButton(QStringLiteral("Kaydet"));
    dolu->setProperty("dolu", true);
    auto* cerceveli = new QPushButton(QStringLiteral("Dışa aktar"));
    auto* ayYazisi = duzYazi(QStringLiteral("12.2026"), 15, 700, r.yazi);
    ciz(new Sayfa(QStringLiteral("Yapı taşları"), QStringLiteral("Ekranların ortak parçaları"),
                  {cerceveli, dolu, ayYazisi}, govde, false),
        QStringLiteral("yapi_taslari"), QSize(900, 640), [&] {
            // The header's outlined and filled buttons stand side by side
            // as one row: one height, one top and one bottom line; a plain
            // text beside them keeps its own height in the middle of the row.
            const QRect a = cerceveli->geometry(), b = dolu->geometry();
            EXPECT_EQ(a.height(), b.height());
            EXPECT_EQ(a.top(), b.top());
            EXPECT_GE(b.height(), 44);
            EXPECT_LT(ayYazisi->height(), b.height());
            EXPECT_LE(std::abs(ayYazisi->geometry().center().y() - b.center().y()), 1);
        });
}

TEST_P(GoruntuAraci, Grafikler)
{
    QList<CubukListe::Satir> satirlar;
    const char* adlar[] = {"Çay", "Kola", "Tost", "Cips", "Su", "Ayran", "Gazoz", "Çikolata çok uzun bir ürün adı",
                           "Kahve", "Limonata", "Soda", "Meyve suyu"};
    for (int i = 0; i < 12; ++i)
        satirlar.append({QString::fromUtf8(adlar[i]), double((i * 37) % 11 + 1) * 100,
                         QStringLiteral("%1 TL").arg(((i * 37) % 11 + 1) * 100)});
    QList<double> saatler;
    QStringList etiketler;
    for (int i = 0; i < 24; ++i) {
        saatler << (i > 10 ? (i * 13) % 17 : 0);
        etiketler << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    }
    ciz(sutun({new CubukListe(satirlar, {.renk = {}, .sinir = 10, .toplamMetni = QStringLiteral("6.600 TL"),
                                         .yuzde = true, .degerGenisligi = 90}),
               new SutunGrafik(saatler, etiketler, 140, {}, [](int i) { return QString::number(i); }),
               new SutunGrafik({0, 0}, {QStringLiteral("a"), QStringLiteral("b")}, 80)}),
        QStringLiteral("grafikler"), QSize(640, 620));
}

TEST_P(GoruntuAraci, FormAlanlari)
{
    SayiKutusu::Ayar tl;
    tl.sonek = QStringLiteral("TL");
    tl.etiket = QStringLiteral("Tutar");
    SayiKutusu::Ayar dk;
    dk.sonek = QStringLiteral("dk");
    dk.genislik = 120;
    MetinKutusu::Ayar ad;
    ad.etiket = QStringLiteral("Ad soyad");
    ad.ipucu = QStringLiteral("Ad ve soyad");
    MetinKutusu::Ayar pin;
    pin.etiket = QStringLiteral("PIN");
    pin.gizli = true;
    MetinKutusu::Ayar not_;
    not_.etiket = QStringLiteral("Not");
    not_.satir = 3;
    ciz(sutun({new SayiKutusu(12.5, {}, tl), new SayiKutusu(90.0, {}, dk),
               new MetinKutusu(QStringLiteral("<i>Ali</i>"), {}, ad), new MetinKutusu(QStringLiteral("1234"), {}, pin),
               new MetinKutusu(QString(), {}, not_),
               new YontemSecici(QStringLiteral("kart"), {}, odemeYontemleri()),
               new YontemSayimSatiri(QStringLiteral("Nakit"), QStringLiteral("Çekmecedeki para"), 145000, {}, 150000),
               new YontemSayimSatiri(QStringLiteral("Kart"), QString(), 30000, {}, 30000),
               new YontemSayimSatiri(QStringLiteral("Havale"), QString(), std::nullopt, {}, 12000)}),
        QStringLiteral("form_alanlari"), QSize(560, 720));
}

TEST_P(GoruntuAraci, YoneticiKilidi)
{
    auto* ekran = sutun({new Panel(QStringLiteral("Fiyat tablosu"), QString(), nullptr,
                                   new SayiKutusu(120.0, {}, {.sonek = QStringLiteral("TL/sa"), .genislik = 160,
                                                              .negatifOlur = false, .ondalikOlur = true,
                                                              .etiket = QStringLiteral("PS5"), .etkin = true})),
                         new QPushButton(QStringLiteral("Kaydet"))});
    ciz(new ::YoneticiKilidi(false, ekran), QStringLiteral("yonetici_kilidi"), QSize(640, 300));
}

TEST_P(GoruntuAraci, Pencereler)
{
    ciz(new OnayDialog(nullptr, QStringLiteral("PS 3 ile PS 4 birleştirilsin mi?"), QStringLiteral("Birleştir")),
        QStringLiteral("onay"));
    ciz(new UyariDialog(nullptr, QStringLiteral("Gün kapatılamadı"), QStringLiteral("Açık masalar var: PS 1, PS 2.")),
        QStringLiteral("uyari"));
    auto* tutar = new TutarPenceresi(nullptr, QStringLiteral("Kasaya giren para"), QStringLiteral("Gelir ekle"),
                                     QStringLiteral("Kaydet"), {.baslangic = 250.0});
    ciz(tutar, QStringLiteral("tutar"));
    ciz(new TutarPenceresi(nullptr, QStringLiteral("Ödenecek tutar"), QStringLiteral("Kısmi ödeme"),
                           QStringLiteral("Öde"), {.baslangic = {}, .notSor = false, .yontemSor = false}),
        QStringLiteral("tutar_sade"));
    auto* adet = new AdetPenceresi(nullptr, QStringLiteral("Kola · adet"));
    adet->eksiDugmesi()->click();
    ciz(adet, QStringLiteral("adet"));
    ciz(new TarihSaatSecDialog(nullptr, Tarih::yerel(2026, 12, 10, 21, 30)), QStringLiteral("tarih_saat"));
    const Tarih bas = Tarih::yerel(2026, 12, 8);
    ciz(new TarihSaatAraligiDialog(nullptr, {bas, bas.addDays(7)}), QStringLiteral("tarih_araligi"));
    ciz(new TarihSaatAraligiDialog(nullptr, {bas, bas}), QStringLiteral("tarih_araligi_hatali"));
    ciz(sutun({new AralikSecici(HazirAralik::bugun, std::nullopt, {}),
               new AralikSecici(HazirAralik::ozel, ortak::Aralik{bas, bas.addDays(7)}, {})}),
        QStringLiteral("aralik_secici"), QSize(620, 260));
}

// The calendar paints its heading and days itself, out of the checker's
// sight: the month and the year read on the heading's bar, and every day of
// the week, Saturday and Sunday too, reads on the panel.
TEST_P(GoruntuAraci, TakvimOkunur)
{
    TarihSaatSecDialog d(nullptr, Tarih::yerel(2026, 12, 10, 21, 30));
    d.show();
    QCoreApplication::processEvents();
    auto* t = d.findChild<QCalendarWidget*>();
    ASSERT_NE(t, nullptr);
    for (const char* ad : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
        auto* b = t->findChild<QWidget*>(QString::fromLatin1(ad));
        ASSERT_NE(b, nullptr) << ad;
        ASSERT_TRUE(b->isVisible()) << ad;
        // The bar shows at the button's corner; the text is the pixel that
        // stands out most from it.
        const QImage resim = t->grab(b->geometry().translated(b->parentWidget()->mapTo(t, QPoint()))).toImage();
        const QRgb zemin = resim.pixel(1, 1);
        double enCok = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x)
                enCok = std::max(enCok, okunur_yazi::karsitlik(resim.pixel(x, y), zemin));
        EXPECT_GE(enCok, 4.5) << ad;
    }
    // The month arrows are the kit's line icons in the heading's text
    // colour: every pixel of a button is the bar, the arrow's colour or a
    // blend of the two (no colours of a foreign icon set), the arrow reads
    // on the bar, and each points its way.
    const QColor okRengi = DareRenk::c(okunur_yazi::uzerinde(renk().ana));
    for (const auto& [ad, sola] : {std::pair{"qt_calendar_prevmonth", true}, std::pair{"qt_calendar_nextmonth", false}}) {
        auto* b = t->findChild<QWidget*>(QString::fromLatin1(ad));
        ASSERT_NE(b, nullptr) << ad;
        ASSERT_TRUE(b->isVisible()) << ad;
        const QImage resim = t->grab(b->geometry().translated(b->parentWidget()->mapTo(t, QPoint()))).toImage();
        const QColor zemin = resim.pixelColor(1, 1);
        EXPECT_GE(okunur_yazi::karsitlik(okRengi.rgb(), zemin.rgb()), 3.0) << ad;
        int yabanci = 0;
        double ortaX = 0, ucX = 0;
        int ortaSay = 0, ucSay = 0;
        for (int y = 0; y < resim.height(); ++y)
            for (int x = 0; x < resim.width(); ++x) {
                const QColor c = resim.pixelColor(x, y);
                // How far along from the bar to the arrow's colour, and how
                // far off that line.
                const double d[3] = {okRengi.redF() - zemin.redF(), okRengi.greenF() - zemin.greenF(),
                                     okRengi.blueF() - zemin.blueF()};
                const double p[3] = {c.redF() - zemin.redF(), c.greenF() - zemin.greenF(), c.blueF() - zemin.blueF()};
                const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
                const double oran = std::clamp((p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / dd, 0.0, 1.0);
                double sapma = 0;
                for (int i = 0; i < 3; ++i)
                    sapma += (p[i] - oran * d[i]) * (p[i] - oran * d[i]);
                if (std::sqrt(sapma) > 0.08)
                    ++yabanci;
                if (oran > 0.5) {
                    // The arrow's tip is in its middle rows, its ends above and below.
                    const bool orta = std::abs(y - resim.height() / 2) <= 1;
                    (orta ? ortaX : ucX) += x;
                    ++(orta ? ortaSay : ucSay);
                }
            }
        EXPECT_EQ(yabanci, 0) << ad;
        ASSERT_GT(ortaSay, 0) << ad;
        ASSERT_GT(ucSay, 0) << ad;
        EXPECT_EQ(ortaX / ortaSay < ucX / ucSay, sola) << ad;
    }
    for (int g = Qt::Monday; g <= Qt::Sunday; ++g) {
        const QBrush yazi = t->weekdayTextFormat(Qt::DayOfWeek(g)).foreground();
        const QColor c = yazi.style() == Qt::NoBrush ? t->palette().color(QPalette::Text) : yazi.color();
        EXPECT_GE(okunur_yazi::karsitlik(c.rgb(), renk().panel), 4.5) << "gün " << g;
    }
}

TEST_P(GoruntuAraci, SayimVeParaUstu)
{
    auto* sayim = new NakitSayim(QStringLiteral("kupur"), {}, {});
    shell_test::yaz(sayim->banknotKutusu(200)->alan(), QStringLiteral("3"));
    shell_test::yaz(sayim->banknotKutusu(5)->alan(), QStringLiteral("1"));
    shell_test::yaz(sayim->bozukKutusu()->alan(), QStringLiteral("2,5"));
    ciz(sutun({sayim}), QStringLiteral("nakit_sayim"), QSize(480, 520));
    ciz(sutun({new NakitSayim(QStringLiteral("toplam"), {}, {})}), QStringLiteral("nakit_sayim_toplam"), QSize(480, 220));
    auto* ustu = new ParaUstu(12000);
    shell_test::yaz(ustu->alan(), QStringLiteral("200"));
    auto* eksik = new ParaUstu(12000);
    shell_test::yaz(eksik->alan(), QStringLiteral("100"));
    ciz(sutun({ustu, eksik, new ParaUstu(1250)}), QStringLiteral("para_ustu"), QSize(520, 560));
}

TEST_P(GoruntuAraci, ParaAlanlari)
{
    const struct { const char* metin; const char* ad; } tutarlar[] = {
        {"1.500,50", "tutar_turkce"},
        {"1.50,00", "tutar_okunamadi"},
        {"12345678901234567890", "tutar_cok_buyuk"},
        {"-5", "tutar_eksi"},
    };
    for (const auto& t : tutarlar) {
        auto* d = new TutarPenceresi(nullptr, QStringLiteral("Kasaya giren para"), QStringLiteral("Gelir ekle"),
                                     QStringLiteral("Kaydet"), {});
        shell_test::yaz(d->tutarKutusu()->alan(), QString::fromUtf8(t.metin));
        ciz(d, QString::fromUtf8(t.ad));
    }
    auto* sayim = new NakitSayim(QStringLiteral("kupur"), {}, {});
    shell_test::yaz(sayim->banknotKutusu(200)->alan(), QStringLiteral("999999999999999"));
    shell_test::yaz(sayim->banknotKutusu(100)->alan(), QStringLiteral("12"));
    shell_test::yaz(sayim->bozukKutusu()->alan(), QStringLiteral("1.250,5"));
    ciz(sutun({sayim}), QStringLiteral("nakit_sayim_sinir"), QSize(480, 560));
    auto* hatali = new NakitSayim(QStringLiteral("kupur"), {}, {});
    shell_test::yaz(hatali->banknotKutusu(50)->alan(), QStringLiteral("4"));
    shell_test::yaz(hatali->bozukKutusu()->alan(), QStringLiteral("12345678901"));
    ciz(sutun({hatali}), QStringLiteral("nakit_sayim_bozuk_cok_buyuk"), QSize(480, 560));
    auto* toplam = new NakitSayim(QStringLiteral("toplam"), {}, {});
    shell_test::yaz(toplam->toplamKutusu()->alan(), QStringLiteral("1.500"));
    ciz(sutun({toplam}), QStringLiteral("nakit_sayim_toplam_yazili"), QSize(480, 220));
}

TEST_P(GoruntuAraci, Seciciler)
{
    MusteriKaynagi k;
    k.ara = [](const QString&) {
        return QList<MusteriOzeti>{{QStringLiteral("m1"), QStringLiteral("Ali <b>Veli</b>"), QStringLiteral("0555 111 22 33")},
                                   {QStringLiteral("m2"), QStringLiteral("Ayşe Kaya"), QString()}};
    };
    k.bilgi = [](const MusteriOzeti& m) { return m.id == u"m1" ? QStringLiteral("Borç 150 TL") : QString(); };
    ciz(new MusteriSecDialog(nullptr, k, QStringLiteral("Borç kime yazılacak?")), QStringLiteral("musteri_sec"));
    MusteriKaynagi bos;
    bos.ara = [](const QString&) { return QList<MusteriOzeti>(); };
    {
        // Opened from the search page, as the cashier does: the form is as
        // tall as its fields and buttons, with no blank band left over from
        // the taller list, and the list gets back the size it was given on
        // "Geri".
        MusteriSecDialog form(nullptr, bos);
        form.setAutoFillBackground(true);
        form.adjustSize();
        form.show();
        goruntu::bekle();
        const QSize aramaBoyu = form.size();
        form.aramaAyarla(QStringLiteral("Zeynep"));
        form.yeniMusteriFormu();
        goruntu::kaydet(&form, QStringLiteral("musteri_yeni"), GetParam() == Parlaklik::koyu);
        goruntu::denetle(&form, QStringLiteral("musteri_yeni"), GetParam() == Parlaklik::koyu);
        QWidget* sayfa = form.kaydetDugmesi()->parentWidget();
        int alanlarinAlti = 0;
        for (const QWidget* w : sayfa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w != form.kaydetDugmesi() && w != form.geriDugmesi())
                alanlarinAlti = std::max(alanlarinAlti, w->geometry().bottom());
        const QRect kaydet(form.kaydetDugmesi()->mapTo(&form, QPoint()), form.kaydetDugmesi()->size());
        EXPECT_LE(form.kaydetDugmesi()->y() - alanlarinAlti - 1, 24) << "blank band above the buttons";
        EXPECT_LE(form.height() - 1 - kaydet.bottom(), 24) << "blank band under the buttons";
        EXPECT_EQ(form.width(), aramaBoyu.width());
        form.geriDugmesi()->click();
        goruntu::bekle();
        EXPECT_EQ(form.size(), aramaBoyu);
        // A search page the cashier made larger is given back as large.
        const QSize buyuk = aramaBoyu + QSize(40, 60);
        form.resize(buyuk);
        goruntu::bekle();
        form.yeniMusteriFormu();
        goruntu::bekle();
        EXPECT_LT(form.height(), aramaBoyu.height());
        form.geriDugmesi()->click();
        goruntu::bekle();
        EXPECT_EQ(form.size(), buyuk);
    }

    QList<MasaOzeti> masalar;
    for (int i = 1; i <= 7; ++i)
        masalar.append({QStringLiteral("s%1").arg(i), QStringLiteral("PS %1").arg(i), QStringLiteral("PS5"),
                        i > 4 ? QStringLiteral("VIP") : QStringLiteral("Ana salon"), false, false, false, i * 4250});
    ciz(new MasaSecDialog(nullptr, QStringLiteral("Ayşe hangi masaya?"), masalar, &MasaSecDialog::bosMasaEtiketi,
                          [](const MasaOzeti& m) { return m.alan == u"VIP"; }),
        QStringLiteral("masa_sec"));
    ciz(new MasaSecDialog(nullptr, QStringLiteral("Kalan hangi masaya aktarılsın?"), masalar,
                          &MasaSecDialog::acikMasaEtiketi),
        QStringLiteral("acik_masa_sec"));

    QList<UrunOzeti> urunler;
    const char* adlar[] = {"Çay", "Kola", "Tost", "Cips", "Su", "Ayran", "Türk kahvesi", "Çikolatalı gofret uzun adlı ürün"};
    for (int i = 0; i < 8; ++i)
        urunler.append({QStringLiteral("u%1").arg(i), QString::fromUtf8(adlar[i]),
                        i < 3 ? QStringLiteral("İçecek") : QStringLiteral("Yiyecek"), qint64(1500 + i * 1000),
                        {}, true, i == 3 ? std::optional<qint64>(0) : std::nullopt});
    auto* siparis = new SiparisSecDialog(nullptr, QStringLiteral("PS 3 · ürün ekle"), urunler,
                                         {QStringLiteral("İçecek"), QStringLiteral("Yiyecek")});
    siparis->ekle(QStringLiteral("u1"), 1);
    siparis->ekle(QStringLiteral("u1"), 1);
    siparis->ekle(QStringLiteral("u6"), 1);
    ciz(siparis, QStringLiteral("siparis"), QSize(980, 640));
}

TEST_P(GoruntuAraci, MarkaVePencereCubugu)
{
    const DareRenk& r = renk();
    QList<QWidget*> satirlar;
    for (const QString& p : marka::paketler()) {
        marka::markaPaketiAyarla(p);
        satirlar << new PencereCubugu(QStringLiteral("Oyun Evi"), nullptr);
        satirlar << new ZelvantoLogo(r.yazi, r.yaziSoluk, p == u"ps" ? 0.9 : 1);
    }
    ciz(sutun(satirlar, 8), QStringLiteral("marka"), QSize(720, 1100));

    auto* pencere = new QWidget;
    auto* d = new QVBoxLayout(pencere);
    d->setContentsMargins(0, 0, 0, 0);
    marka::markaPaketiAyarla(QStringLiteral("jova"));
    d->addWidget(new PencereCubugu(QStringLiteral("  "), nullptr));
    d->addWidget(new YanPanelliDuzen(sutun({new BosDurum(QStringLiteral("Ana alan"))}),
                                     sutun({new Panel(QStringLiteral("Yan panel"), QString(), nullptr, nullptr)}), 260),
                 1);
    pencere->resize(800, 400);
    widgets::bildir(pencere, QStringLiteral("Kaydedildi."));
    ciz(pencere, QStringLiteral("pencere_bildirim"), QSize(800, 400));
}

TEST_P(GoruntuAraci, ProgramSimgeleri)
{
    // The drawn icon files of the venue types, side by side.
    // Found from the tests' data folder: __FILE__ may be a relative path under ccache.
    const QDir klasor(QDir::cleanPath(QStringLiteral(DARE_TEST_VERI "/../../app/features/shell/varliklar/ikon")));
    auto* w = new QWidget;
    w->setFixedSize(8 * 72 + 16, 88);
    QImage resim(w->size(), QImage::Format_ARGB32);
    resim.fill(DareRenk::c(renk().arka));
    QPainter p(&resim);
    int x = 8;
    for (const QString& paket : marka::paketler()) {
        QSvgRenderer svg(klasor.filePath(paket + QStringLiteral(".svg")));
        ASSERT_TRUE(svg.isValid()) << paket.toStdString();
        svg.render(&p, QRectF(x, 12, 64, 64));
        x += 72;
    }
    p.end();
    auto* etiket = new QLabel(w);
    etiket->setPixmap(QPixmap::fromImage(resim));
    ciz(w, QStringLiteral("program_simgeleri"));
}

INSTANTIATE_TEST_SUITE_P(Shell, GoruntuAraci, ::testing::Values(Parlaklik::acik, Parlaklik::koyu),
                         [](const auto& bilgi) { return bilgi.param == Parlaklik::acik ? "acik" : "koyu"; });
