// The day report of the end-of-day screen against figures worked out by
// hand for one venue day.

#include "gun_sonu_yardim.h"

#include "features/gun_sonu/gun_sonu_raporu.h"
#include "data/parcalar/rapor_islemleri.h"

using namespace gun_sonu_test;
using namespace Qt::StringLiterals;

namespace {

using Satirlar = QList<std::pair<QString, QString>>;

class GunSonuRaporTest : public GunSonuOrtami
{
protected:
    GunSonuRaporu* rapor() const { return ekran->findChild<GunSonuRaporu*>(); }
    QWidget* bolum(const QString& ad) const { return rapor()->findChild<QWidget*>(ad); }
};

} // namespace

// The day: 7 bills (one free, one short-paid, one on credit, one from a
// member balance, one at the second register), expenses in cash and by
// card, a deposit of 80 TL taken and 20 TL returned, cash put in and taken
// out, a balance load and a credit collection; 500 TL opening cash.
TEST_F(GunSonuRaporTest, BirGununBolumleriElHesabiylaTutar)
{
    ac();
    ASSERT_NE(rapor(), nullptr);

    QStringList kartlar;
    for (const QWidget* k : rapor()->findChildren<QWidget*>(u"ozetKart"_s))
        kartlar << k->property("baslik").toString() + u" = "_s + k->property("deger").toString() + u" | "_s
                       + k->property("not").toString();
    EXPECT_EQ(kartlar, (QStringList{
                           u"Toplam gelir = 1.395 TL | Satış 1.235 TL + diğer 160 TL"_s,
                           u"Gider = 70 TL | "_s,
                           u"Net kazanç = 1.325 TL | "_s,
                           u"Kasada olmalı (nakit) = 1.275 TL | Gelirden farkı −120 TL · 4. bölüm"_s,
                           u"Hesap = 7 | Ortalama 176,43 TL"_s,
                       }));

    EXPECT_EQ(satirlar(bolum(u"bolum1"_s)), (Satirlar{
                                                {u"Oyun süresi"_s, u"1.280 TL"_s},
                                                {u"Büfe"_s, u"112 TL"_s},
                                                {u"İndirim ve hediye süre"_s, u"−35 TL"_s},
                                                {u"Yuvarlama"_s, u"3 TL"_s},
                                                {u"Ücretsiz kapatılan"_s, u"−100 TL"_s},
                                                {u"Eksik alınan"_s, u"−25 TL"_s},
                                                {u"Satış cirosu (7 hesap)"_s, u"1.235 TL"_s},
                                                {u"Jeton satışı"_s, u"40 TL"_s},
                                                {u"Diğer gelirler"_s, u"30 TL"_s},
                                                {u"Kiralama depozitosu"_s, u"30 TL"_s},
                                                {u"Randevu kaporası"_s, u"60 TL"_s},
                                                {u"TOPLAM GELİR"_s, u"1.395 TL"_s},
                                                {u"Giderler"_s, u"−70 TL"_s},
                                                {u"NET (gelir − gider)"_s, u"1.325 TL"_s},
                                            }));
    const QString bolum1 = yazilar(bolum(u"bolum1"_s));
    EXPECT_TRUE(bolum1.contains(u"5 saat 23 dk oynandı"_s)) << bolum1.toStdString();
    EXPECT_TRUE(bolum1.contains(u"5 ürün satıldı"_s));
    EXPECT_TRUE(bolum1.contains(u"1 hesap · kasaya para girmedi"_s));
    EXPECT_TRUE(bolum1.contains(u"PS 4 · 200 TL hesap, 175 TL alındı, 25 TL eksik"_s));

    EXPECT_EQ(satirlar(bolum(u"bolum2"_s)), (Satirlar{
                                                {u"Nakit"_s, u"775 TL"_s},
                                                {u"Kart (POS)"_s, u"275 TL"_s},
                                                {u"Havale / EFT"_s, u"295 TL"_s},
                                                {u"Veresiye yazılan"_s, u"50 TL"_s},
                                                {u"Üye bakiyesinden"_s, u"80 TL"_s},
                                                {u"Bakiye yükleme"_s, u"150 TL"_s},
                                                {u"Veresiye tahsilatı"_s, u"100 TL"_s},
                                            }));

    // The drawer: each row adds up to what it must hold, then per register
    // with the main one first and the opening cash in it.
    EXPECT_EQ(satirlar(bolum(u"bolum3"_s)), (Satirlar{
                                                {u"Açılış (dünden devir)"_s, u"500 TL"_s},
                                                {u"+ Nakit satış"_s, u"575 TL"_s},
                                                {u"+ Diğer nakit girişler"_s, u"350 TL"_s},
                                                {u"+ Kasaya konan"_s, u"100 TL"_s},
                                                {u"− Nakit gider"_s, u"−50 TL"_s},
                                                {u"− Kasadan alınan"_s, u"−200 TL"_s},
                                                {u"Olması gereken"_s, u"1.275 TL"_s},
                                                {u"Ana kasa · nakit çekmecesi"_s, u"1.195 TL"_s},
                                                {u"Ek kasa 1 · nakit çekmecesi"_s, u"80 TL"_s},
                                            }));
    const QString bolum3 = yazilar(bolum(u"bolum3"_s));
    EXPECT_TRUE(bolum3.contains(u"açılış 500 TL dahil · kart 215 TL · havale 30 TL"_s)) << bolum3.toStdString();
    EXPECT_TRUE(bolum3.contains(u"kart 60 TL · havale 265 TL"_s));

    // From the income to the cash, step by step; the card expense is in
    // neither, and the card and transfer incomes are taken off with the
    // payments.
    EXPECT_EQ(satirlar(bolum(u"bolum4"_s)), (Satirlar{
                                                {u"Toplam gelir"_s, u"1.395 TL"_s},
                                                {u"Kartla alınan"_s, u"−295 TL"_s},
                                                {u"Havale / EFT ile alınan"_s, u"−295 TL"_s},
                                                {u"Veresiye yazılan"_s, u"−50 TL"_s},
                                                {u"Üye bakiyesinden ödenen"_s, u"−80 TL"_s},
                                                {u"Veresiye tahsilatı (nakit)"_s, u"+100 TL"_s},
                                                {u"Bakiye yükleme (nakit)"_s, u"+150 TL"_s},
                                                {u"Kasaya konan"_s, u"+100 TL"_s},
                                                {u"Nakit giderler"_s, u"−50 TL"_s},
                                                {u"Kasadan alınan"_s, u"−200 TL"_s},
                                                {u"= Bu dönem kasaya giren net nakit"_s, u"775 TL"_s},
                                                {u"Açılış (dünden devir)"_s, u"+500 TL"_s},
                                                {u"= Kasada olması gereken nakit"_s, u"1.275 TL"_s},
                                            }));
    EXPECT_EQ(bolum(u"bolum4"_s)->findChild<QLabel*>(u"denetimUyarisi"_s), nullptr);

    // The panel expects what section 3 says, and card and transfer as taken.
    SayimPaneli* p = ekran->sayimPaneli();
    ASSERT_TRUE(p->gorur());
    EXPECT_EQ(yazilar(p->findChild<QWidget*>(u"beklenenNakit"_s)), u"Olması gereken nakit\n1.275 TL"_s);
}

TEST_F(GunSonuRaporTest, IkiSutunDokuzYuzdenItibaren)
{
    ac(QSize(1500, 900));
    ASSERT_GE(rapor()->width(), GunSonuRaporu::ikiSutunGenisligi);
    EXPECT_TRUE(rapor()->ikiSutun());
    EXPECT_LT(bolum(u"bolum1"_s)->x(), bolum(u"bolum2"_s)->x());
    EXPECT_EQ(bolum(u"bolum2"_s)->x(), bolum(u"urunler"_s)->x());

    ekran->resize(1100, 800);
    bekle();
    ASSERT_LT(rapor()->width(), GunSonuRaporu::ikiSutunGenisligi);
    EXPECT_FALSE(rapor()->ikiSutun());
    EXPECT_EQ(bolum(u"bolum1"_s)->x(), bolum(u"bolum4"_s)->x());
    EXPECT_LT(bolum(u"bolum1"_s)->y(), bolum(u"bolum2"_s)->y());
    EXPECT_LT(bolum(u"bolum4"_s)->y(), bolum(u"urunler"_s)->y());
}

// The check line: income taken in a way that is neither a sale payment nor
// cash, card or transfer cannot be followed to the drawer.
TEST_F(GunSonuRaporTest, BosDonemVeTutmayanDenetim)
{
    d = DareStore::bos();
    d->ayarlar = &a;
    ac();
    EXPECT_EQ(tutarOf(bolum(u"bolum1"_s), u"Oyun süresi"_s), u"0 TL"_s);
    EXPECT_EQ(tutarOf(bolum(u"bolum1"_s), u"Satış cirosu (0 hesap)"_s), u"0 TL"_s);
    EXPECT_EQ(tutarOf(bolum(u"bolum1"_s), u"TOPLAM GELİR"_s), u"0 TL"_s);
    EXPECT_TRUE(yazilar(bolum(u"bolum1"_s)).contains(u"0 saat 0 dk oynandı"_s));
    EXPECT_TRUE(yazilar(bolum(u"bolum4"_s)).contains(u"Bütün gelir nakit alındı; ek kalem yok."_s));
    EXPECT_EQ(bolum(u"bolum4"_s)->findChild<QLabel*>(u"denetimUyarisi"_s), nullptr);

    d->dareHareketleri.ekle(
        rapor_test::hareket(DareHareketTuru::kiralama, 4000, PayMethod::bakiye, saat::simdi().addMins(-5)));
    Q_EMIT d->degisti();
    bekle();
    auto* uyari = bolum(u"bolum4"_s)->findChild<QLabel*>(u"denetimUyarisi"_s);
    ASSERT_NE(uyari, nullptr);
    EXPECT_EQ(uyari->text(), u"Uyarı: hesaplanan (40 TL) ile nakit hareketleri (0 TL) tutmuyor; yöneticiye bildir."_s);
}

// Points spent on a bill are named as points; only what is left of the
// other lines (a damaged controller here) stays "Diğer hesap kalemleri".
TEST_F(GunSonuRaporTest, PuanKullanimiKendiAdiylaGorunur)
{
    using namespace rapor_test;
    d = DareStore::bos();
    d->ayarlar = &a;
    Bill b(u"A-9"_s, u"PS 6"_s);
    b.addLine(oyun(10000));
    b.addLine(satir(u"puan-1"_s, LineKind::diger, -3000));
    b.addLine(satir(u"hasar-1"_s, LineKind::diger, 2000));
    b.payAll(PayMethod::nakit, {.at = an(8, 20)});
    d->hesaplar.ekle(kapat(b, {.masaId = u"ps6"_s, .masa = u"PS 6"_s, .bas = an(8, 19), .kapanis = an(8, 20)}));
    ac();
    const Satirlar s = satirlar(bolum(u"bolum1"_s));
    EXPECT_TRUE(s.contains(std::pair(u"Puan kullanımı"_s, u"−30 TL"_s))) << yazilar(bolum(u"bolum1"_s)).toStdString();
    EXPECT_TRUE(s.contains(std::pair(u"Diğer hesap kalemleri"_s, u"20 TL"_s)));
    EXPECT_EQ(tutarOf(bolum(u"bolum1"_s), u"Satış cirosu (1 hesap)"_s), u"90 TL"_s);
    EXPECT_TRUE(yazilar(bolum(u"bolum1"_s)).contains(u"Sadakat puanıyla düşülen"_s));
}
