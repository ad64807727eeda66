// What a paired tablet asks for: score moves on the table's match, the
// staff call, the bill, orders and the request for time, with the values
// a tablet may send out of range and the answers it gets.

#include "qor_pool_yardim.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/qr_islemleri.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace pool_test;

namespace {

class QorPoolIstekTest : public QorPoolTest
{
protected:
    // The frame from the table's tablet; the answers it got.
    QStringList gonder(const char* masaId, const QString& metin)
    {
        QStringList cevaplar;
        sunucu->cerceveDene(q(masaId), metin, [&](const QString& m) {
            const auto v = json::coz(m.toStdString());
            if (v && v->is_object() && tip(v->get_object()) == u"mesaj"_s)
                cevaplar << json::jStr(json::Okuyucu(v->get_object())["yazi"]);
        });
        return cevaplar;
    }
    QStringList gonder(const char* masaId, const json::Object& o)
    {
        return gonder(masaId, QString::fromStdString(json::yaz(o)));
    }
    json::Object mac(const char* masaId)
    {
        const Session* s = DareIslemleri::sessionOf(*d, q(masaId));
        return s && s->bilardo ? s->bilardo->toJson() : json::Object{};
    }
};

int oyuncuDegeri(const json::Object& mac, int i, const char* k)
{
    return int(json::jInt(json::Okuyucu(json::jMaps(json::Okuyucu(mac)["oyuncular"])[std::size_t(i)])[k]));
}

} // namespace

TEST_F(QorPoolIstekTest, ScoreMovesClampTheirValuesAndAlwaysNotify)
{
    struct Durum
    {
        const char* ad;
        const char* oyun;
        json::Object mesaj;
        std::function<void(BilardoMac&)> once = {};
        // What the match must read afterwards; none: unchanged.
        std::function<void(const json::Object&)> sonra = {};
        bool bildirir = true;
    } const durumlar[] = {
        {"sayi 35 puan 20 olur", "İngiliz bilardosu", {{"islem", "sayi"}, {"deger", 35}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 20); }},
        {"sayi 0 puan 1 olur", "İngiliz bilardosu", {{"islem", "sayi"}, {"deger", 0}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 1); }},
        {"sayi degersiz 1", "İngiliz bilardosu", {{"islem", "sayi"}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 1); }},
        {"sayi metin deger 1", "İngiliz bilardosu", {{"islem", "sayi"}, {"deger", "7"}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 1); }},
        {"sayi kesirli kesilir", "İngiliz bilardosu", {{"islem", "sayi"}, {"deger", 6.9}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 6); }},
        {"sayi dev kesirli 20", "İngiliz bilardosu", {{"islem", "sayi"}, {"deger", 1e300}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 20); }},
        {"iska sirayi gecirir", "İngiliz bilardosu", {{"islem", "iska"}}, {},
         [](const json::Object& m) { EXPECT_EQ(json::jInt(json::Okuyucu(m)["sira"]), 1); }},
        {"frame oyuncusuz degismez", "8 Top", {{"islem", "frame"}}},
        {"frame gecersiz oyuncu degismez", "8 Top", {{"islem", "frame"}, {"oyuncu", 2}}},
        {"frame eksi oyuncu degismez", "8 Top", {{"islem", "frame"}, {"oyuncu", -1}}},
        {"frame oyuncu 1", "8 Top", {{"islem", "frame"}, {"oyuncu", 1.7}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 1, "skor"), 1); }},
        {"can oyuncu 2", "Cutthroat", {{"islem", "can"}, {"oyuncu", 2}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 2, "can"), oyuncuDegeri(m, 0, "can") - 1); }},
        {"bitir kazanansiz", "8 Top", {{"islem", "bitir"}, {"oyuncu", 9}},
         [](BilardoMac& m) { m.frameKazandi(1); },
         [](const json::Object& m) {
             EXPECT_TRUE(json::jBool(json::Okuyucu(m)["bitti"]));
             EXPECT_EQ(json::jInt(json::Okuyucu(m)["kazanan"]), 1);
         }},
        {"bitir oyuncu 0", "8 Top", {{"islem", "bitir"}, {"oyuncu", 0}}, {},
         [](const json::Object& m) { EXPECT_EQ(json::jInt(json::Okuyucu(m)["kazanan"], -1), 0); }},
        {"rovans bitmemis macta degismez", "8 Top", {{"islem", "rovans"}}},
        {"rovans bitmis macta yeni mac", "8 Top", {{"islem", "rovans"}},
         [](BilardoMac& m) { m.elleBitir(0); },
         [](const json::Object& m) {
             EXPECT_EQ(json::jInt(json::Okuyucu(m)["macNo"]), 2);
             EXPECT_FALSE(json::jBool(json::Okuyucu(m)["bitti"]));
         }},
        {"geriAl", "İngiliz bilardosu", {{"islem", "geriAl"}},
         [](BilardoMac& m) { m.sayi(5); },
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 0, "skor"), 0); }},
        {"faul", "Snooker", {{"islem", "faul"}, {"deger", 4}}, {},
         [](const json::Object& m) { EXPECT_EQ(oyuncuDegeri(m, 1, "framePuani"), 4); }},
        {"bilinmeyen islem", "8 Top", {{"islem", "zipla"}}, {}, {}, false},
        {"islemsiz", "8 Top", {}, {}, {}, false},
    };
    for (const Durum& durum : durumlar) {
        TearDown();
        SetUp();
        const bool snooker = QString::fromUtf8(durum.oyun) == u"Snooker"_s
                             || QString::fromUtf8(durum.oyun) == u"İngiliz bilardosu"_s;
        const char* masaId = snooker ? "s1" : "m1";
        oturumAc(masaId);
        macKur(masaId, durum.oyun,
               QString::fromUtf8(durum.oyun) == u"Cutthroat"_s ? QStringList{u"A"_s, u"B"_s, u"C"_s}
                                                               : QStringList{u"A"_s, u"B"_s});
        if (durum.once)
            durum.once(*DareIslemleri::sessionOf(*d, q(masaId))->bilardo);
        const json::Object once = mac(masaId);
        QSignalSpy bildirim(d.get(), &DareStore::degisti);
        json::Object m{{"tip", "skor"}};
        for (const auto& [k, v] : durum.mesaj)
            m[k] = v;
        EXPECT_TRUE(gonder(masaId, m).isEmpty()) << durum.ad;
        EXPECT_EQ(bildirim.count() > 0, durum.bildirir) << durum.ad;
        if (durum.sonra) {
            SCOPED_TRACE(durum.ad);
            durum.sonra(mac(masaId));
        } else {
            EXPECT_EQ(json::yaz(mac(masaId)), json::yaz(once)) << durum.ad;
        }
    }
}

TEST_F(QorPoolIstekTest, ScoreMovesWithoutAMatchOrSessionAreIgnored)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_TRUE(gonder("m1", json::Object{{"tip", "skor"}, {"islem", "sayi"}}).isEmpty());
    oturumAc("m2");
    bildirim.clear();
    EXPECT_TRUE(gonder("m2", json::Object{{"tip", "skor"}, {"islem", "sayi"}}).isEmpty());
    EXPECT_EQ(bildirim.count(), 0);
}

TEST_F(QorPoolIstekTest, CallBillAndOrderAnswers)
{
    struct Durum
    {
        const char* ad;
        bool oturum;
        QString metin;
        QStringList cevap;
        // The request added: kind and items as "id×n"; none: nothing added.
        std::optional<QString> tur;
        QStringList kalemler = {};
    } const durumlar[] = {
        {"cagir bos masa", false, uR"({"tip":"cagir"})"_s, {u"Personel çağrıldı."_s}, u"garson"_s},
        {"cagir acik masa", true, uR"({"tip":"cagir"})"_s, {u"Personel çağrıldı."_s}, u"garson"_s},
        {"hesap bos masa", false, uR"({"tip":"hesap"})"_s, {u"Masada açık hesap yok."_s}, std::nullopt},
        {"hesap acik masa", true, uR"({"tip":"hesap"})"_s, {u"Hesap istendi. Personel geliyor."_s}, u"hesap"_s},
        {"siparis bos masa", false, uR"({"tip":"siparis","kalemler":{"kola":1}})"_s,
         {u"Sipariş için masada süre açık olmalı."_s}, std::nullopt},
        {"siparis suzulur", true, uR"({"tip":"siparis","kalemler":{"kola":3,"yok":2,"tost":60}})"_s,
         {u"Siparişin kasaya gitti."_s}, u"siparis"_s, {u"kola×3"_s}},
        {"siparis kesir ve pasif urun", true, uR"({"tip":"siparis","kalemler":{"tost":50.9,"eski":1,"kola":"2"}})"_s,
         {u"Siparişin kasaya gitti."_s}, u"siparis"_s, {u"tost×50"_s, u"eski×1"_s}},
        {"siparis hepsi gecersiz", true, uR"({"tip":"siparis","kalemler":{"kola":0,"tost":51,"x":1,"eski":61e3080}})"_s, {},
         std::nullopt},
        {"siparis kalemsiz", true, uR"({"tip":"siparis","kalemler":[["kola",1]]})"_s, {}, std::nullopt},
        {"bilinmeyen tip", true, uR"({"tip":"dans"})"_s, {}, std::nullopt},
        {"tekrar merhaba", true, uR"({"tip":"merhaba","kod":"111111"})"_s, {}, std::nullopt},
    };
    for (const Durum& durum : durumlar) {
        TearDown();
        SetUp();
        if (durum.oturum)
            oturumAc("m1");
        EXPECT_EQ(gonder("m1", durum.metin), durum.cevap) << durum.ad;
        if (!durum.tur) {
            EXPECT_TRUE(d->qrIstekleri.empty()) << durum.ad;
            continue;
        }
        ASSERT_EQ(d->qrIstekleri.size(), 1u) << durum.ad;
        const QrIstek& i = d->qrIstekleri.front();
        EXPECT_EQ(i.tip, *durum.tur) << durum.ad;
        EXPECT_EQ(i.masa, u"m1"_s);
        EXPECT_EQ(i.masaAdi, u"Masa 1"_s);
        EXPECT_EQ(i.notMetni, u"Masa tabletinden"_s);
        EXPECT_EQ(i.zaman, saat::simdi());
        EXPECT_TRUE(i.id.startsWith(u"pool_"_s + QString::number(saat::simdi().us()) + u'_')) << i.id.toStdString();
        QStringList kalemler;
        for (const auto& [id, adet] : i.kalemler)
            kalemler << id + u'×' + QString::number(adet);
        EXPECT_EQ(kalemler, durum.kalemler) << durum.ad;
        if (i.tip == u"hesap"_s) {
            EXPECT_EQ(DareIslemleri::sessionOf(*d, u"m1"_s)->hesapIsteyen, u"Müşteri"_s);
        }
    }
}

TEST_F(QorPoolIstekTest, RequestsInOneClockTickAllArrive)
{
    // The clock stands still: every request of this burst has the same time.
    EXPECT_EQ(gonder("m1", uR"({"tip":"cagir"})"_s), QStringList{u"Personel çağrıldı."_s});
    EXPECT_EQ(gonder("m1", uR"({"tip":"cagir"})"_s), QStringList{u"Personel çağrıldı."_s});
    EXPECT_EQ(gonder("m2", uR"({"tip":"sure","bos":true})"_s),
              QStringList{u"Talebin kasaya gitti. Görevli seninle görüşecek."_s});
    ASSERT_EQ(d->qrIstekleri.size(), 3u);
    QSet<QString> idler;
    for (const QrIstek& i : d->qrIstekleri)
        idler.insert(i.id);
    EXPECT_EQ(idler.size(), 3);
}

TEST_F(QorPoolIstekTest, TimeRequestDetailsAndNote)
{
    struct Durum
    {
        const char* ad;
        QString metin;
        QString detay;
        QString not_;
    } const durumlar[] = {
        {"ornek", uR"({"tip":"sure","oyun":"8 Top","hedef":5,"oyuncular":["",""],"kisi":2,"sure":60,"ucret":"masaBasi"})"_s,
         uR"({"oyun":"8 Top","hedef":5,"oyuncular":["Oyuncu 1","Oyuncu 2"],"kisi":2,"sure":60,"ucret":"masaBasi"})"_s,
         u"8 Top · hedef 5 · Oyuncu 1, Oyuncu 2 · 1 saat · masa başı"_s},
        {"on uc ad", uR"({"tip":"sure","oyun":null,"oyuncular":["a","b","c","d","e","f","g","h","i","j","k","l","m"],"sure":90})"_s,
         uR"({"oyuncular":["a","b","c","d","e","f","g","h","i","j","k","l"],"kisi":12,"sure":90,"ucret":"masaBasi"})"_s,
         u"Skorsuz · a, b, c, d, e, f, g, h, i, j, k, l · 90 dk · masa başı"_s},
        {"adsiz kisi 0", uR"({"tip":"sure","kisi":0,"sure":120,"ucret":"kisiBasi"})"_s,
         uR"({"oyuncular":["Oyuncu 1"],"kisi":1,"sure":120,"ucret":"kisiBasi"})"_s,
         u"Skorsuz · Oyuncu 1 · 2 saat · kişi başı"_s},
        {"adsiz kisisiz", uR"({"tip":"sure","oyuncular":"Ali"})"_s,
         uR"({"oyuncular":["Oyuncu 1","Oyuncu 2"],"kisi":2,"sure":0,"ucret":"masaBasi"})"_s,
         u"Skorsuz · Oyuncu 1, Oyuncu 2 · süresiz · masa başı"_s},
        {"kaybeden oder oyunsuz", uR"({"tip":"sure","oyun":"Bilinmez","kisi":30,"sure":-5,"ucret":"kaybedenOder"})"_s,
         uR"({"oyuncular":["Oyuncu 1","Oyuncu 2","Oyuncu 3","Oyuncu 4","Oyuncu 5","Oyuncu 6","Oyuncu 7","Oyuncu 8","Oyuncu 9","Oyuncu 10","Oyuncu 11","Oyuncu 12"],"kisi":12,"sure":0,"ucret":"masaBasi"})"_s,
         u"Skorsuz · Oyuncu 1, Oyuncu 2, Oyuncu 3, Oyuncu 4, Oyuncu 5, Oyuncu 6, Oyuncu 7, Oyuncu 8, Oyuncu 9, Oyuncu 10, "
         u"Oyuncu 11, Oyuncu 12 · süresiz · masa başı"_s},
        {"kaybeden oder oyunlu, adlar kirpilir", uR"({"tip":"sure","oyun":"Cutthroat","oyuncular":["  Ayşe ","","Çağrıbeyoğlu Kadıköylü Mehmet Ali Han"],"sure":5000.7,"ucret":"kaybedenOder","hedef":2.5})"_s,
         uR"({"oyun":"Cutthroat","hedef":2,"oyuncular":["Ayşe","Oyuncu 2","Çağrıbeyoğlu Kadıköylü Mehmet "],"kisi":3,"sure":1440,"ucret":"kaybedenOder"})"_s,
         u"Cutthroat · hedef 2 · Ayşe, Oyuncu 2, Çağrıbeyoğlu Kadıköylü Mehmet  · 24 saat · kaybeden öder"_s},
        {"hedef sinirlari ve varsayilan", uR"({"tip":"sure","oyun":"9 Top","oyuncular":["","",""],"hedef":"3","sure":45})"_s,
         uR"({"oyun":"9 Top","hedef":7,"oyuncular":["Oyuncu 1","Oyuncu 2","Oyuncu 3"],"kisi":3,"sure":45,"ucret":"masaBasi"})"_s,
         u"9 Top · hedef 7 · Oyuncu 1, Oyuncu 2, Oyuncu 3 · 45 dk · masa başı"_s},
        {"hedef ust sinir", uR"({"tip":"sure","oyun":"8 Top","hedef":5000,"oyuncular":[7,true]})"_s,
         uR"({"oyun":"8 Top","hedef":999,"oyuncular":["7","true"],"kisi":2,"sure":0,"ucret":"masaBasi"})"_s,
         u"8 Top · hedef 999 · 7, true · süresiz · masa başı"_s},
        {"bos bayragi metin", uR"({"tip":"sure","bos":"true"})"_s,
         uR"({"oyuncular":["Oyuncu 1","Oyuncu 2"],"kisi":2,"sure":0,"ucret":"masaBasi"})"_s,
         u"Skorsuz · Oyuncu 1, Oyuncu 2 · süresiz · masa başı"_s},
    };
    for (const Durum& durum : durumlar) {
        TearDown();
        SetUp();
        EXPECT_EQ(gonder("m1", durum.metin), QStringList{u"Talebin kasaya gitti. Onaylanınca masa açılır."_s})
            << durum.ad;
        ASSERT_EQ(d->qrIstekleri.size(), 1u) << durum.ad;
        const QrIstek& i = d->qrIstekleri.front();
        EXPECT_EQ(i.tip, u"sure"_s);
        ASSERT_TRUE(i.detay) << durum.ad;
        EXPECT_EQ(QString::fromStdString(json::yaz(*i.detay)), durum.detay) << durum.ad;
        EXPECT_EQ(i.notMetni, durum.not_) << durum.ad;
    }
}

TEST_F(QorPoolIstekTest, ATimeRequestWaitsAloneAndNotAtAnOpenTable)
{
    EXPECT_EQ(gonder("m1", uR"({"tip":"sure","bos":true})"_s),
              QStringList{u"Talebin kasaya gitti. Görevli seninle görüşecek."_s});
    ASSERT_EQ(d->qrIstekleri.size(), 1u);
    EXPECT_EQ(d->qrIstekleri.front().notMetni, u"Boş talep · müşteriyle görüşülecek"_s);
    EXPECT_FALSE(d->qrIstekleri.front().detay);
    const auto bekliyor = [this] {
        const json::Object o = sunucu->durum(u"m1"_s, saat::simdi());
        return json::jBool(json::Okuyucu(o)["talepBekliyor"]);
    };
    EXPECT_TRUE(bekliyor());

    // While it waits, a second one is answered and not added.
    EXPECT_EQ(gonder("m1", uR"({"tip":"sure","oyun":"8 Top"})"_s), QStringList{u"Talebin kasada, onay bekleniyor."_s});
    EXPECT_EQ(d->qrIstekleri.size(), 1u);

    // Rejected: the table is free again and may ask anew.
    QrIslemleri::qrIstekReddet(*d, d->qrIstekleri.front());
    EXPECT_FALSE(bekliyor());
    EXPECT_EQ(gonder("m1", uR"({"tip":"sure","oyun":"8 Top"})"_s),
              QStringList{u"Talebin kasaya gitti. Onaylanınca masa açılır."_s});

    // Approved: the session opens with the match, and the table's further
    // time requests are ignored without a word.
    ASSERT_EQ(d->poolTalebiOnayla(d->qrIstekleri.front()), std::nullopt);
    const Session* s = DareIslemleri::sessionOf(*d, u"m1"_s);
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->bilardo);
    EXPECT_EQ(s->bilardo->oyun.ad, u"8 Top"_s);
    EXPECT_TRUE(gonder("m1", uR"({"tip":"sure","bos":true})"_s).isEmpty());
    EXPECT_TRUE(d->qrIstekleri.empty());
}
