// The transaction ledger: the merged time line of a business day, its
// filters, counts and totals, the 500-row limit, opening rows, and the
// payment-method correction, driven as a manager would.

#include "rapor_yardim.h"

#include "core/money/money.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/rapor/islem_detayi.h"
#include "features/rapor/islem_dokumu_screen.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace rapor_ekran_test;
using namespace Qt::StringLiterals;

namespace {

QString harf(IslemTuru t)
{
    switch (t) {
    case IslemTuru::hesap: return u"h"_s;
    case IslemTuru::dare: return u"k"_s;
    case IslemTuru::gider: return u"G"_s;
    case IslemTuru::stok: return u"s"_s;
    case IslemTuru::gunSonu: return u"g"_s;
    case IslemTuru::diger: return u"o"_s;
    case IslemTuru::hepsi: break;
    }
    return u"?"_s;
}

// "dd HH:mm x" per row.
QStringList zamanCizelgesi(const IslemDokumu& l)
{
    QStringList s;
    for (const IslemSatiri& r : l.satirlar())
        s << r.zaman.toQDateTime().toString(u"dd HH:mm "_s) + harf(r.tur);
    return s;
}

QStringList yazilar(const QWidget* w)
{
    QStringList l;
    for (const QLabel* e : w->findChildren<QLabel*>())
        l << e->text();
    return l;
}

class IslemDokumuTest : public RaporOrtami
{
protected:
    IslemDokumu gun() const { return IslemDokumu(*d, an(8, 6), an(9, 6)); }
    // The row with that key in a ledger.
    static const IslemSatiri* satir(const IslemDokumu& l, const QString& anahtar)
    {
        for (const IslemSatiri& s : l.satirlar())
            if (IslemDokumu::anahtar(s) == anahtar)
                return &s;
        return nullptr;
    }
};

TEST_F(IslemDokumuTest, KaynaklarZamanCizgisindeBirlesir)
{
    const IslemDokumu l = gun();
    // Bills closed exactly at the start are in, at the end out; an
    // unreadable closing time never shows; the sale stock movement is left
    // out; of equal times the bill (read first) comes before the day close.
    EXPECT_EQ(zamanCizelgesi(l), (QStringList{
                                     u"09 00:30 h"_s, u"08 23:30 h"_s, u"08 21:00 s"_s, u"08 20:00 k"_s,
                                     u"08 19:00 k"_s, u"08 18:00 k"_s, u"08 17:00 k"_s, u"08 16:00 k"_s,
                                     u"08 15:20 h"_s, u"08 14:30 o"_s, u"08 14:05 h"_s, u"08 13:00 h"_s,
                                     u"08 12:30 g"_s, u"08 11:30 h"_s, u"08 09:20 k"_s, u"08 09:10 G"_s,
                                     u"08 09:00 G"_s, u"08 08:00 s"_s, u"08 07:00 o"_s, u"08 06:00 h"_s,
                                     u"08 06:00 g"_s}));

    const DareRenk& r = DareRenk::acik();
    const auto metin = [&](const QString& k) { return l.metin(*satir(l, k), r); };
    // Stock: a plus sign and the value when there is a cost, neither without.
    EXPECT_EQ(metin(u"ss1"_s).baslik, u"Stok girişi (alış) · Kola"_s);
    EXPECT_EQ(metin(u"ss1"_s).detay, u"+3 adet · değeri 7,50 TL · Tedarikçi"_s);
    EXPECT_EQ(metin(u"ss3"_s).detay, u"-2 adet"_s);
    EXPECT_FALSE(metin(u"ss3"_s).tutar);
    // Events: labelled, or the raw kind.
    EXPECT_EQ(metin(u"oo1"_s).baslik, u"Masa aktarma"_s);
    EXPECT_EQ(metin(u"oo2"_s).baslik, u"kayit"_s);
    // Day closes: the difference decides the colour.
    EXPECT_TRUE(metin(u"gz2"_s).detay.endsWith(u"· ciro "_s + money::formatTl(150000) + u" · 2 hesap · fark "_s +
                                                money::formatTl(-1000)))
        << metin(u"gz2"_s).detay.toStdString();
    EXPECT_EQ(metin(u"gz2"_s).renk, r.uyari);
    EXPECT_TRUE(metin(u"gz1"_s).detay.endsWith(u"fark yok"_s));
    EXPECT_EQ(metin(u"gz1"_s).renk, r.ana);
    // Bills: lines, payments in order of first use, the free and short ones
    // in the warning colour with total minus free amount.
    const IslemMetni a1 = metin(u"hA-1"_s);
    EXPECT_EQ(a1.baslik, u"PS 1 · hesap"_s);
    EXPECT_EQ(a1.detay, u"4 kalem"_s);
    EXPECT_EQ(a1.odeme, u"Nakit, Kart"_s);
    EXPECT_EQ(a1.tutar, 66200 + 300);
    EXPECT_FALSE(a1.renk);
    const IslemMetni a4 = metin(u"hA-4"_s);
    EXPECT_EQ(a4.detay, u"1 kalem · ücretsiz kapatıldı"_s);
    EXPECT_EQ(a4.renk, r.uyari);
    EXPECT_EQ(a4.tutar, 0);
    EXPECT_EQ(metin(u"hA-5"_s).detay, u"1 kalem · "_s + money::formatTl(20000) + u" hesap, "_s + money::formatTl(17500) + u" alındı, "_s +
                                         money::formatTl(2500) + u" eksik"_s);
    EXPECT_EQ(metin(u"hA-6"_s).detay, u"0 kalem · ücretsiz oturum · ücretsiz iptal"_s);
    EXPECT_EQ(metin(u"hA-3"_s).detay, u"2 kalem"_s);
}

TEST_F(IslemDokumuTest, JovaSalonundaYalnizFirmaKayitlari)
{
    a.paket = Paket::jova;
    d->hesaplar.ekle(rapor_test::tekOdemeli(u"jova_1"_s, 4000, PayMethod::nakit, an(8, 10)));
    d->olaylar.ekle(olay(u"o3"_s, u"mesai"_s, an(8, 10, 5)));
    d->olaylar.ekle(olay(u"o4"_s, u"aktarma"_s, an(8, 10, 6)));
    d->olaylar.ekle(olay(u"o5"_s, u"aktarma"_s, an(8, 10, 7), u"jova_1"_s));
    const IslemDokumu l = gun();
    QStringList anahtarlar;
    for (const IslemSatiri& s : l.satirlar())
        anahtarlar << IslemDokumu::anahtar(s).left(1) + (s.tur == IslemTuru::diger ? IslemDokumu::anahtar(s) : QString());
    // The firm's bill, the staff and firm-station events, the cash in and
    // out and credit collections, the day closes; no stock, no other table.
    EXPECT_EQ(anahtarlar, (QStringList{u"k"_s, u"k"_s, u"g"_s, u"ooo5"_s, u"ooo3"_s, u"h"_s, u"ooo2"_s, u"g"_s}));
    EXPECT_EQ(l.sayi(IslemTuru::stok), 0);
}

TEST_F(IslemDokumuTest, SuzgeclerSayilarVeToplamlar)
{
    const IslemDokumu l = gun();
    EXPECT_EQ(l.sayi(IslemTuru::hepsi), 21);
    EXPECT_EQ(l.sayi(IslemTuru::hesap), 7);
    EXPECT_EQ(l.sayi(IslemTuru::gider), 2);
    EXPECT_EQ(l.sayi(IslemTuru::dare), 6);
    EXPECT_EQ(l.kasiyerler(), (QStringList{u"Ayşe"_s, u"Mehmet"_s}));

    struct Durum
    {
        IslemDokumu::Suzme s;
        int adet;
        qint64 giren, cikan;
    } const durumlar[] = {
        {{IslemTuru::gider, {}, {}}, 2, 0, 7000},
        {{IslemTuru::hepsi, u"Mehmet"_s, {}}, 2, 26500, 0},
        // Search: case is ignored, title, detail, cashier and payment count.
        {{IslemTuru::hepsi, {}, u"  HAVALE "_s}, 2, 29500, 0},
        {{IslemTuru::hesap, {}, u"ps 4"_s}, 1, 17500, 0},
        {{IslemTuru::stok, {}, u"tedarik"_s}, 1, 0, 0},
        {{IslemTuru::gunSonu, u"Ayşe"_s, {}}, 0, 0, 0},
    };
    for (const Durum& c : durumlar) {
        const IslemDokumu::Sonuc r = l.suz(c.s);
        EXPECT_EQ(int(r.gosterilen.size()), c.adet) << c.s.arama.toStdString();
        EXPECT_EQ(r.giren, c.giren) << c.s.arama.toStdString();
        EXPECT_EQ(r.cikan, c.cikan) << c.s.arama.toStdString();
    }
}

TEST_F(IslemDokumuTest, EkranYetkiCiplerVeKartlar)
{
    a.secili = kasiyer;
    auto* e = ac<IslemDokumuScreen>();
    EXPECT_TRUE(yazilar(e).contains(u"İşlem dökümünü görme yetkin yok."_s));
    EXPECT_EQ(e->dokum(), nullptr);

    // The right arrives: the ledger is drawn.
    Kullanici k = kasiyer;
    k.yetkiler = {Yetki::ciroGorme};
    a.secili = k;
    a.degisti();
    bekle();
    ASSERT_NE(e->dokum(), nullptr);
    a.moduller[Modul::giderler] = false;
    a.moduller[Modul::stok] = false;
    d->stokHareketleri.ata({});
    a.degisti();
    bekle();
    QStringList cipler;
    for (const Secim* c : e->turCipleri())
        cipler << c->etiket();
    // Expenses exist, so their chip stays; stock has none and its module is off.
    EXPECT_EQ(cipler, (QStringList{u"Hepsi (19)"_s, u"Hesaplar (7)"_s, u"Dare hareketleri (6)"_s, u"Giderler (2)"_s,
                                   u"Gün sonları (2)"_s, u"Diğer (2)"_s}));
    EXPECT_EQ(e->kasiyerCipleri().size(), 3);
    EXPECT_EQ(e->kartYazilari().first(), u"İşlem|19"_s);

    // Typing in the search field filters; one cashier left: no cashier chips.
    QTest::keyClicks(e->aramaKutusu(), u"mehmet"_s);
    bekle();
    EXPECT_EQ(e->sonuc().gosterilen.size(), 2u);
    EXPECT_TRUE(e->kartYazilari().contains(u"Giren|"_s + money::formatTl(26500)));
    EXPECT_EQ(e->toplamYazilari(),
              (QStringList{u"TOPLAM"_s, u"2 işlem"_s,
                           u"Giren "_s + money::formatTl(26500) + u" · çıkan "_s + money::formatTl(0), QString(),
                           QString(), money::formatTl(26500)}));
}

TEST_F(IslemDokumuTest, BesYuzSatirSiniri)
{
    for (int i = 0; i < 480; ++i)
        d->stokHareketleri.ekle(stok(u"x"_s + QString::number(i), StokTuru::fire, -1, 0, an(8, 7, 1)));
    auto* e = ac<IslemDokumuScreen>();
    // 501 rows: 500 drawn, the line, the total over all 501.
    ASSERT_EQ(e->sonuc().gosterilen.size(), 501u);
    const QAbstractItemModel* m = e->tablo()->model();
    ASSERT_EQ(m->rowCount(), 502);
    EXPECT_EQ(m->index(500, 0).data().toString(), u"İlk 500 işlem gösteriliyor; aralığı daralt."_s);
    EXPECT_EQ(m->index(501, 1).data().toString(), u"501 işlem"_s);
    // 480 + 2 stock rows less one at 06:00 leave the money rows inside.
    EXPECT_EQ(e->toplamYazilari().value(5), money::formatTl(e->sonuc().net()));
    EXPECT_EQ(e->sonuc().net(), gun().suz({}).net());

    // With the limit not reached there is no line.
    e->aramaAyarla(u"ps"_s);
    bekle();
    EXPECT_EQ(m->rowCount(), int(e->sonuc().gosterilen.size()) + 1);
}

TEST_F(IslemDokumuTest, HesapVeGunSonuAcilir)
{
    auto* e = ac<IslemDokumuScreen>();
    QTableView* t = e->tablo();
    // A tap on the first bill row opens it; Enter on the day close row.
    int gunSonuSatiri = -1;
    for (int i = 0; i < t->model()->rowCount(); ++i)
        if (t->model()->index(i, 1).data().toString() == u"Gün sonları"_s) {
            gunSonuSatiri = i;
            break;
        }
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 2)).center());
    bekle();
    EXPECT_TRUE(e->acikMi(u"hA-6"_s));
    ASSERT_NE(e->detay(u"hA-6"_s), nullptr);
    t->setFocus();
    t->setCurrentIndex(t->model()->index(gunSonuSatiri + 1, 0)); // below the bill's detail row
    QTest::keyClick(t, Qt::Key_Return);
    bekle();
    ASSERT_TRUE(e->acikMi(u"gz2"_s));
    const QStringList g = yazilar(e->detay(u"gz2"_s));
    EXPECT_TRUE(g.contains(money::formatTl(-1000)));
    EXPECT_TRUE(g.contains(u"Açıklama: Bozuk para eksik"_s));
    EXPECT_TRUE(g.contains(u"Açılışta kasada "_s + money::formatTl(50000) + u" · ertesi güne bırakılan "_s +
                           money::formatTl(30000) + u" · kasadan alınan "_s + money::formatTl(59000)));

    // A row that cannot open does nothing; opened rows survive a redraw.
    e->satiriAcKapa(u"ss1"_s);
    d->degisti();
    bekle();
    EXPECT_TRUE(e->acikMi(u"hA-6"_s));
    EXPECT_NE(e->detay(u"gz2"_s), nullptr);
    EXPECT_EQ(e->detay(u"ss1"_s), nullptr);
}

TEST(IslemDetayi, HesapBilgisiVeOdemeler)
{
    saat::sabitle(an(9, 2));
    auto d = rapor_test::ornekGun();
    json::Object k = rapor_test::tekOdemeli(u"ps1"_s, 5000, PayMethod::kart, an(8, 12));
    EXPECT_EQ(HesapDetayi::bilgiSatiri(*d, k), u"Açılış 11:00 · kapanış 12:00 · Oynanan 60 dk · Ana salon"_s);
    k.erase("baslangic");
    k.erase("oda");
    k.erase("oynananDk");
    EXPECT_EQ(HesapDetayi::bilgiSatiri(*d, k), QString());
    k["aktarmalar"] = json::Array{json::Object{{"saat", json::tarihYaz(an(8, 11, 15))}, {"eski", "PS 1"}, {"yeni", "PS 2"}}};
    k["emanetler"] = json::Array{"Kol", "Şarj aleti"};
    EXPECT_EQ(HesapDetayi::bilgiSatiri(*d, k), u"Aktarma 11:15: PS 1 → PS 2 · Emanet: Kol, Şarj aleti"_s);

    // "tutar" reads as the whole bill; other methods and old bills have no button.
    const json::Object odeme{{"no", 2}, {"method", "kart"}, {"mode", "tutar"}, {"amount", 5000}};
    EXPECT_EQ(HesapDetayi::odemeYazisi(*d, odeme), u"2. ödeme · Kart · tamamı"_s);
    EXPECT_TRUE(HesapDetayi::degisebilir(*d, k, odeme));
    for (const char* y : {"bakiye", "veresiye", "ucretsiz", "aktarim", "bilinmez"})
        EXPECT_FALSE(HesapDetayi::degisebilir(*d, k, json::Object{{"no", 1}, {"method", y}})) << y;
    k["closedAt"] = json::tarihYaz(an(8, 5, 59));
    EXPECT_FALSE(HesapDetayi::degisebilir(*d, k, odeme));
    saat::serbest();
}

TEST_F(IslemDokumuTest, OdemeSekliDuzeltme)
{
    auto* e = ac<IslemDokumuScreen>();
    for (const QString& k : {u"hA-1"_s, u"hA-2"_s, u"hA-3"_s, u"hA-5"_s})
        e->satiriAcKapa(k);
    bekle();
    const auto dugmeler = [e](const QString& k) {
        auto* h = static_cast<HesapDetayi*>(e->detay(k));
        return h ? h->degistirDugmeleri() : QList<QPushButton*>();
    };
    // PS 1 closed before the day close of 12:30; the credit sale's payment
    // cannot move; PS 2's transfer and PS 4's cash can.
    EXPECT_TRUE(dugmeler(u"hA-1"_s).isEmpty());
    EXPECT_TRUE(dugmeler(u"hA-3"_s).isEmpty());
    ASSERT_EQ(dugmeler(u"hA-2"_s).size(), 1);
    ASSERT_EQ(dugmeler(u"hA-5"_s).size(), 1);

    // The transfer: Nakit and Kart are offered; Kart is booked.
    QStringList secenekler;
    cevapla<OdemeSekliPenceresi>([&](OdemeSekliPenceresi* p) {
        for (QPushButton* b : p->secenekler())
            secenekler << b->text();
        p->secenekler().last()->click();
    });
    dugmeler(u"hA-2"_s).first()->click();
    QTest::qWait(50);
    bekle();
    EXPECT_EQ(secenekler, (QStringList{u"Nakit"_s, u"Kart"_s}));
    EXPECT_TRUE(bildirimler().contains(u"PS 2: 1. ödeme Kart olarak düzeltildi."_s))
        << bildirimler().join(u'|').toStdString();
    const IslemDokumu l(*d, an(8, 6), an(9, 6));
    for (const IslemSatiri& s : l.satirlar()) {
        if (IslemDokumu::anahtar(s) == u"hA-2"_s) {
            EXPECT_EQ(l.metin(s, DareRenk::acik()).odeme, u"Kart"_s);
        }
    }
    EXPECT_TRUE(e->acikMi(u"hA-2"_s));

    // Corrected at another register while the dialog shows it as card: the
    // store's refusal, and the other register's change stands.
    cevapla<OdemeSekliPenceresi>([&](OdemeSekliPenceresi* p) {
        EXPECT_EQ(DareIslemleri::odemeYontemiDuzelt(*d, u"A-2"_s, 1, PayMethod::havale), std::nullopt);
        p->secenekler().first()->click();
    });
    dugmeler(u"hA-2"_s).first()->click();
    QTest::qWait(50);
    bekle();
    EXPECT_EQ(bildirimler().last(), u"Hesap bu arada değişti; yeniden bak."_s)
        << bildirimler().join(u'|').toStdString();
    const IslemDokumu sonra(*d, an(8, 6), an(9, 6));
    for (const IslemSatiri& s : sonra.satirlar())
        if (IslemDokumu::anahtar(s) == u"hA-2"_s) {
            EXPECT_EQ(sonra.metin(s, DareRenk::acik()).odeme, u"Havale"_s);
        }

    // A day close taken while the dialog is open: the store's refusal.
    cevapla<OdemeSekliPenceresi>([&](OdemeSekliPenceresi* p) {
        RaporIslemleri::GunKapatma g;
        EXPECT_FALSE(RaporIslemleri::gunuKapat(*d, g));
        p->secenekler().first()->click();
    });
    dugmeler(u"hA-5"_s).first()->click();
    QTest::qWait(50);
    bekle();
    EXPECT_TRUE(bildirimler().contains(u"Bu hesap gün sonuna girdi; ödeme şekli artık değiştirilemez."_s))
        << bildirimler().join(u'|').toStdString();
    EXPECT_TRUE(dugmeler(u"hA-5"_s).isEmpty());
}

} // namespace
