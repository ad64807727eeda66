// The table, session, quick-sale, waiting-list, token and request commands
// of secondary registers: their refusals as a table, their events and the
// numbers a register sends that the store must never see unbounded.

#include "ek_dare_yardim.h"

#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <functional>

using namespace ek_dare_test;
using namespace Qt::StringLiterals;

namespace {

class EkDareKomutlari : public EkDareTest
{
public:
    void modul(Modul m, bool acik) { ayar.modulDegistir(m, acik); }
    void ode(const QString& masaId, qint64 tutar)
    {
        Session& s = *d->oturumlar.find(masaId);
        s.bill.payPart(tutar, PayMethod::nakit, std::nullopt, std::nullopt);
    }
    void cayEkle(const char* masaId, int adet = 1)
    {
        ASSERT_EQ(DareIslemleri::urunEkle(*d, QString::fromUtf8(masaId), *DareIslemleri::urun(*d, u"cay"_s),
                                          u"test"_s, adet),
                  std::nullopt);
    }
    // Bora, who is no longer active, and Cem, whose credit ends at 10 TL.
    void musteriler()
    {
        Musteri bora;
        bora.id = u"m2"_s;
        bora.ad = u"Bora"_s;
        bora.aktif = false;
        Musteri cem;
        cem.id = u"m3"_s;
        cem.ad = u"Cem"_s;
        cem.limit = 1000;
        for (const Musteri& m : {bora, cem})
            MusteriIslemleri::musteriKaydet(*d, m);
    }
    QString hizli;
};

struct Red
{
    const char* tur;
    const char* veri;
    std::function<void(EkDareKomutlari&)> hazirla;
    const char* hata;
    bool ikinciKasa = false;
    bool hesapli = false;     // the refusal carries the bill
    bool limitAsildi = false; // the register titles it "Veresiye limiti aşıldı"
};

TEST_F(EkDareKomutlari, RefusalsAreSentAsTheyAre)
{
    const auto hic = [](EkDareKomutlari&) {};
    const auto kapali = [](Modul m) { return [m](EkDareKomutlari& t) { t.modul(m, false); }; };
    const auto acik = [](Modul m) { return [m](EkDareKomutlari& t) { t.modul(m, true); }; };
    // Credit on, Bora and Cem known, and `musteri` bound to the quick sale
    // when given.
    const auto veresiyeli = [](const char* musteri) {
        return [musteri](EkDareKomutlari& t) {
            t.modul(Modul::veresiye, true);
            t.musteriler();
            if (musteri)
                DareIslemleri::hesabaMusteriBagla(*t.d, t.hizli, QString::fromUtf8(musteri));
        };
    };
    const char* const pasif = "Bora pasif; yeni veresiye yazılamaz.";
    const char* const limit15 =
        "Cem veresiye limiti aşılıyor. Limit 10 TL, mevcut borç 0 TL, bu tutarla 15 TL olur. Eski borç ödenmeden yeni "
        "veresiye yazılamaz.";
    const char* const limit11 =
        "Cem veresiye limiti aşılıyor. Limit 10 TL, mevcut borç 0 TL, bu tutarla 11 TL olur. Eski borç ödenmeden yeni "
        "veresiye yazılamaz.";
    const std::vector<Red> durumlar{
        // tables and sessions
        {"acmaBilgisi", R"({"masa":"yok"})", hic, "Masa bulunamadı."},
        {"acmaOnizleme", R"({"masa":"yok"})", hic, "Masa bulunamadı."},
        {"ac", R"({"masa":"yok"})", hic, "Masa bulunamadı."},
        {"ac", R"({"masa":"ps1"})", hic, "Masa 1 dolu."},
        {"ac", R"({"masa":"ps3","tutar":1})", acik(Modul::tutaraGore), "Bu tutar en az süreye yetmiyor."},
        {"ac", R"({"masa":"ps3"})",
         [](EkDareKomutlari& t) {
             t.modul(Modul::arizaBakim, true);
             t.d->bakimdakilerHam.insert(u"ps3"_s, u"Kol arızalı"_s);
         },
         "Masa 3 bakımda."},
        {"ac", R"({"masa":"ps3","ucretsiz":true})", kapali(Modul::ucretsizKapatma), "Ücretsiz açılış kapalı."},
        {"sureEkle", R"({"masa":"ps3","dakika":15})", hic, "Masada açık süre yok."},
        {"sureEkle", R"({"masa":"ps2","dakika":15})", hic, "Süresiz masaya süre eklenmez."},
        {"sureEkle", R"({"masa":"ps1","dakika":0})", hic, "Süre seç."},
        {"sureli", R"({"masa":"ps1","dakika":90})", hic, "Masa zaten süreli; süre ekle ya da düş."},
        {"suresiz", R"({"masa":"ps2"})", hic, "Masa zaten süresiz."},
        {"duraklat", R"({"masa":"ps3"})", hic, "Açık masa yok."},
        {"devam", R"({"masa":"ps1"})",
         [](EkDareKomutlari& t) {
             t.cayEkle("ps1");
             DareIslemleri::stopForBill(*t.d, u"ps1"_s);
             t.ode(u"ps1"_s, 500);
         },
         "Ödeme alınmış hesapta süre devam ettirilemez."},
        {"aktar", R"({"masa":"ps1","hedef":"ps3"})", kapali(Modul::masaAktar), "Masa aktarma kapalı."},
        {"aktar", R"({"masa":"ps1","hedef":"yok"})", acik(Modul::masaAktar), "Masa bulunamadı."},
        {"aktar", R"({"masa":"ps1","hedef":"ps3"})", acik(Modul::masaAktar), "Masa 3 bu ek kasaya verilmemiş.", true},
        {"aktar", R"({"masa":"ps1","hedef":"ps2"})", acik(Modul::masaAktar), "Hedef masa dolu."},
        {"birlestir", R"({"masa":"ps1","hedef":"ps2"})", kapali(Modul::hesapBirlestir), "Hesap birleştirme kapalı."},
        {"birlestir", R"({"masa":"ps1","hedef":"ps3"})", acik(Modul::hesapBirlestir),
         "Hedef masa boş; birleştirmek için açık bir masa seç."},
        {"ekipmanTak", R"({"masa":"ps1","ekipman":"x"})", kapali(Modul::ekipman), "Ücretli ekipman kapalı."},
        {"ekipmanCikar", R"({"masa":"ps1","ekipman":"x"})", kapali(Modul::ekipman), "Ücretli ekipman kapalı."},
        {"hediyeSure", R"({"masa":"HIZLI","dakika":10})", hic, "Açık masa yok."},
        {"oturumDegistir", R"({"masa":"ps3"})", hic, "Açık masa yok."},
        {"oturumDegistir", R"({"masa":"ps1","kol":3})", kapali(Modul::oturumDegistir), "Oturumda değişiklik kapalı."},
        {"oturumDegistir", R"({"masa":"ps1","kol":3})",
         [](EkDareKomutlari& t) {
             t.modul(Modul::oturumDegistir, true);
             DareIslemleri::stopForBill(*t.d, u"ps1"_s);
         },
         "Hesap ekranında; önce \"Süreye devam\" de."},
        {"emanetEkle", R"({"masa":"ps1","emanet":"   "})", hic, "Emanet yaz."},
        {"emanetEkle", R"({"masa":"ps3","emanet":"Şarj aleti"})", hic, "Emanet yaz."},
        {"oturumBilgisi", R"({"masa":"ps3"})", hic, "Açık masa yok."},
        // bills
        {"urun", R"({"masa":"ps3","urun":"cay"})", hic, "Masada açık hesap yok."},
        {"urun", R"({"masa":"ps1","urun":"kahve"})", hic, "Ürün bulunamadı."},
        {"hizmetSat", R"({"masa":"ps1","hizmet":"a4"})", kapali(Modul::yaziciTarayici), "Yazıcı ve tarayıcı kapalı."},
        {"wifiSat", R"({"masa":"ps1","paket":"p"})", kapali(Modul::wifiSatis), "Wi-Fi satışı kapalı."},
        {"hesap", R"({"masa":"ps3"})", hic, "Masada açık hesap yok."},
        {"hesapUrun", R"({"masa":"HIZLI","grup":"cay","artir":true})", [](EkDareKomutlari& t) { t.ode(t.hizli, 500); },
         "Ödeme alındıktan sonra kalem değişmez; önce ödemeyi geri al."},
        {"musteriBagla", R"({"masa":"ps1","musteri":"m9"})", hic, "Müşteri bulunamadı."},
        // a customer sent as anything but an id or null names no customer
        {"musteriBagla", R"({"masa":"ps1","musteri":5})", hic, "Müşteri bulunamadı.", false, true},
        {"musteriBagla", R"({"masa":"ps1","musteri":{}})", hic, "Müşteri bulunamadı.", false, true},
        {"musteriBagla", R"({"masa":"ps1","musteri":["m9"]})", hic, "Müşteri bulunamadı.", false, true},
        {"musteriBagla", R"({"masa":"ps1","musteri":false})", hic, "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":5})", acik(Modul::veresiye),
         "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","mod":"tutar","tutar":500,"musteri":{"id":"m9"}})",
         acik(Modul::veresiye), "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"bakiye","musteri":7})", acik(Modul::uyeBakiyesi),
         "Müşteri bulunamadı.", false, true},
        // an unknown or empty customer is refused before the approver's PIN
        // is looked at: a wrong one is not counted, a right one approves
        // nothing (the table checks that no event is written)
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m9","onay":{"id":"mert","pin":"9999"}})",
         acik(Modul::veresiye), "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m9","onay":{"id":"mert","pin":"2222"}})",
         acik(Modul::veresiye), "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"","onay":{"id":"mert","pin":"9999"}})",
         acik(Modul::veresiye), "Önce müşteri seç.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"","onay":{"id":"mert","pin":"2222"}})",
         acik(Modul::veresiye), "Önce müşteri seç.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":null,"onay":{"id":"mert","pin":"9999"}})",
         acik(Modul::veresiye), "Önce müşteri seç.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"bakiye","musteri":"m9","onay":{"id":"mert","pin":"9999"}})",
         acik(Modul::uyeBakiyesi), "Müşteri bulunamadı.", false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"bakiye","musteri":"","onay":{"id":"mert","pin":"9999"}})",
         acik(Modul::uyeBakiyesi), "Önce müşteri seç.", false, true},
        // a customer who cannot be given this credit (inactive, or over the
        // limit with it) is refused before any approval too; only the
        // limit is titled as the limit
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m2"})", veresiyeli(nullptr), pasif, false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m2","onay":{"id":"mert","pin":"9999"}})",
         veresiyeli(nullptr), pasif, false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m2","onay":{"id":"mert","pin":"2222"}})",
         veresiyeli(nullptr), pasif, false, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m3"})", veresiyeli(nullptr), limit15, false, true,
         true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m3","onay":{"id":"mert","pin":"9999"}})",
         veresiyeli(nullptr), limit15, false, true, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m3","onay":{"id":"mert","pin":"2222"}})",
         veresiyeli(nullptr), limit15, false, true, true},
        {"odemeAl",
         R"({"masa":"HIZLI","yontem":"veresiye","musteri":"m3","mod":"tutar","tutar":1500,)"
         R"("onay":{"id":"mert","pin":"2222"}})",
         veresiyeli(nullptr), limit15, false, true, true},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"veresiye"})", kapali(Modul::veresiye), "Veresiye bu salonda kapalı."},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"bakiye"})", kapali(Modul::uyeBakiyesi), "Üye bakiyesi kapalı."},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"aktarim"})", hic, "Geçersiz ödeme."},
        {"odemeAl", R"({"masa":"HIZLI","yontem":"ucretsiz"})", hic, "Geçersiz ödeme."},
        {"odemeAl", R"({"masa":"HIZLI","tutar":1000})", hic, "Hesap bu arada değişti; yeniden bak."},
        {"ode", R"({"masa":"HIZLI","tutar":1000})", hic, "Hesap bu arada değişti; yeniden bak."},
        // closing
        {"kapat", R"({"masa":"HIZLI"})", hic, "Kalan 15 TL; önce ödemeyi al."},
        {"ucretsizKapat", R"({"masa":"HIZLI","sebep":"Oyun dondu"})", kapali(Modul::ucretsizKapatma),
         "Ücretsiz kapatma kapalı."},
        {"ucretsizKapat", R"({"masa":"HIZLI","sebep":"   "})", acik(Modul::ucretsizKapatma), "Sebep seç."},
        {"eksik", R"({"masa":"HIZLI","alinan":1500})", hic, "Alınan tutar hesaptan (15 TL) az olmalı."},
        {"eksik", R"({"masa":"HIZLI","alinan":-1})", hic, "Alınan tutar hesaptan (15 TL) az olmalı."},
        {"eksik", R"({"masa":"HIZLI","alinan":500,"veresiye":true})", hic, "Önce müşteri bağla."},
        {"eksik", R"({"masa":"HIZLI","alinan":500,"veresiye":true,"onay":{"id":"mert","pin":"9999"}})",
         veresiyeli("m2"), pasif, false, true},
        {"eksik", R"({"masa":"HIZLI","alinan":400,"veresiye":true})", veresiyeli("m3"), limit11, false, true, true},
        {"eksik", R"({"masa":"HIZLI","alinan":400,"veresiye":true,"onay":{"id":"mert","pin":"9999"}})",
         veresiyeli("m3"), limit11, false, true, true},
        {"eksik", R"({"masa":"HIZLI","alinan":400,"veresiye":true,"onay":{"id":"mert","pin":"2222"}})",
         veresiyeli("m3"), limit11, false, true, true},
        {"indirim", R"({"masa":"HIZLI","tutar":0})", hic, "Tutar gir."},
        {"kalanAktar", R"({"masa":"HIZLI","hedef":"yok"})", hic, "Masa bulunamadı."},
        {"kalanAktar", R"({"masa":"ps3","hedef":"ps1"})", hic, "Bu masada açık hesap yok."},
        {"odemeGeriAl", R"({"masa":"ps3","no":1})", hic, "Masada açık hesap yok."},
        // quick sales, waiting list, tokens, requests
        {"hizliSatisAc", "{}", kapali(Modul::hizliSatis), "Hızlı satış kapalı."},
        {"hizliSatisIptal", R"({"masa":"HIZLI"})", hic, "Hesapta kalem var; önce kalemleri çıkar."},
        {"bekleyenEkle", R"({"ad":"Ali"})", kapali(Modul::bekleme), "Bekleme salonu kapalı."},
        {"bekleyenEkle", R"({"ad":"  "})", acik(Modul::bekleme), "Ad yaz."},
        {"jeton", R"({"makine":"j1"})", kapali(Modul::jeton), "Jetonlu makineler kapalı."},
        {"jeton", R"({"makine":"yok"})", acik(Modul::jeton), "Makine bulunamadı."},
        {"jeton", R"({"makine":"j2"})", acik(Modul::jeton), "Makine bulunamadı."}, // inactive
        {"jetonGeriAl", R"({"makine":"j1"})", kapali(Modul::jeton), "Jetonlu makineler kapalı."},
        {"jetonGeriAl", R"({"makine":"yok"})", acik(Modul::jeton), "Makine bulunamadı."},
        {"jetonGeriAl", R"({"makine":"j2"})", acik(Modul::jeton),
         "Eski makine için bu dönem geri alınacak satış yok."}, // inactive, still passed on
        {"qr", R"({"id":"q9"})", hic, "İstek bulunamadı (başka kasada cevaplanmış olabilir)."},
        {"qr", R"({"id":"q1"})", hic, "Bu masa bu ek kasaya verilmemiş.", true},
        {"simSiparis", R"({"no":99,"onay":true})", hic, "Sipariş bulunamadı (başka kasada cevaplanmış olabilir)."},
    };

    for (std::size_t i = 0; i < durumlar.size(); ++i) {
        const Red& r = durumlar[i];
        SCOPED_TRACE(std::string(r.tur) + " " + r.veri);
        TearDown();
        SetUp();
        ayar.moduller.clear();
        ac("ps1", 60);
        ac("ps2", std::nullopt);
        hizli = DareIslemleri::hizliSatisAc(*d);
        cayEkle(hizli.toUtf8().constData());
        JetonMakine j1;
        j1.id = u"j1"_s;
        j1.ad = u"Basket"_s;
        j1.jetonFiyati = 1000;
        JetonMakine j2 = j1;
        j2.id = u"j2"_s;
        j2.ad = u"Eski makine"_s;
        j2.aktif = false;
        SalonIslemleri::makineKaydet(*d, j1);
        SalonIslemleri::makineKaydet(*d, j2);
        QrIstek q;
        q.id = u"q1"_s;
        q.tip = u"garson"_s;
        q.masa = u"ps2"_s;
        d->qrIstekleri.push_back(q);
        r.hazirla(*this);

        std::string veri = r.veri;
        for (std::size_t p; (p = veri.find("HIZLI")) != std::string::npos;)
            veri.replace(p, 5, hizli.toStdString());
        const json::Object cevap = komutKasadan(r.ikinciKasa ? k2 : k1, QString::fromUtf8(r.tur), nesne(veri));
        EXPECT_EQ(metin(cevap, "hata"), QString::fromUtf8(r.hata)) << qPrintable(metin(cevap, "hata"));
        EXPECT_FALSE(bayrak(cevap, "ok"));
        if (r.hesapli) {
            EXPECT_TRUE(cevap.contains("hesap"));
        }
        EXPECT_EQ(bayrak(cevap, "limitAsildi"), r.limitAsildi);
        EXPECT_FALSE(bayrak(cevap, "onayGerek"));
        EXPECT_TRUE(olaylar().isEmpty()) << "a refusal writes no event";
        // A refusal that came with an approval counted no try of its PIN:
        // sent until a fifth wrong PIN would lock the approver, it is still
        // the same refusal, and no lock is written.
        if (veri.find("\"onay\"") != std::string::npos) {
            for (int tekrar = 1; tekrar < 5; ++tekrar) {
                const json::Object yine = komutKasadan(r.ikinciKasa ? k2 : k1, QString::fromUtf8(r.tur), nesne(veri));
                EXPECT_EQ(metin(yine, "hata"), QString::fromUtf8(r.hata)) << tekrar + 1 << ". try";
            }
            EXPECT_TRUE(olaylar().isEmpty());
        }
        islemYapanBos();
    }
}

// A register's numbers never reach the store's date and money arithmetic
// unbounded: a day at most where minutes are meant, amounts within what a
// till can hold, and a payment number that no payment can carry finds none.
TEST_F(EkDareKomutlari, NumbersAreBoundedBeforeTheStoreSeesThem)
{
    ac("ps1", 60);
    ac("ps2", std::nullopt);
    const QString hizli = DareIslemleri::hizliSatisAc(*d);
    cayEkle(hizli.toUtf8().constData());
    cayEkle("ps1");
    d->oturumlar.find(hizli)->bill.payPart(500, PayMethod::nakit, std::nullopt, std::nullopt);
    const std::string h = hizli.toStdString();
    const struct
    {
        std::string tur, veri, hata;
    } durumlar[]{
        {"sureEkle", R"({"masa":"ps1","dakika":1000000000000})", "Süre seç."},
        {"sureEkle", R"({"masa":"ps1","dakika":1441})", "Süre seç."},
        {"sureli", R"({"masa":"ps2","dakika":1000000000000})", "Süre seç."},
        {"sureli", R"({"masa":"ps2","dakika":-5})", "Süre seç."},
        {"ac", R"({"masa":"ps3","dakika":1000000000000})", "Süre seç."},
        {"acmaOnizleme", R"({"masa":"ps3","dakika":1000000000000})", "Süre seç."},
        {"acmaOnizleme", R"({"masa":"ps3","tutar":9223372036854775807})", "Tutar gir."},
        {"hediyeSure", R"({"masa":"ps1","dakika":1000000000000})", "Dakika gir."},
        {"indirim", R"({"masa":")" + h + R"(","tutar":9223372036854775807})", "Tutar gir."},
        {"odemeAl", R"({"masa":")" + h + R"(","mod":"tutar","tutar":9223372036854775807})",
         "Tutar kalandan büyük olamaz"},
        {"puanKullan", R"({"masa":")" + h + R"(","tutar":-9223372036854775807})", "Tutar gir."},
        {"odemeGeriAl", R"({"masa":")" + h + R"(","no":4294967297})", "Ödeme bulunamadı."},
    };
    for (const auto& c : durumlar) {
        const json::Object r = komut(QString::fromStdString(c.tur), nesne(c.veri), u"deniz"_s);
        EXPECT_EQ(metin(r, "hata"), QString::fromStdString(c.hata)) << c.tur << " " << c.veri;
    }
    EXPECT_EQ(oturumu("ps1").plannedMinutes, 60);
    EXPECT_FALSE(oturumu("ps2").plannedMinutes);
    EXPECT_FALSE(d->oturumlar.contains(u"ps3"_s));
    EXPECT_EQ(d->oturumlar.find(hizli)->bill.payments().size(), 1) << "payment 1 must survive";
}

TEST_F(EkDareKomutlari, OpeningATable)
{
    modul(Modul::bekleme, true);
    modul(Modul::randevu, true);
    modul(Modul::ucretsizKapatma, true);
    modul(Modul::tutaraGore, false);
    Musteri m;
    m.id = u"m1"_s;
    m.ad = u"Ayşe"_s;
    d->musteriler.ekle(m);
    const Bekleyen b = SalonIslemleri::bekleyenEkle(*d, u"Ali"_s, 3, {.musteriId = u"m1"_s});

    struct Acilis
    {
        const char* masa;
        std::string veri;
        const char* kullanici;
        std::optional<qint64> dakika;
        const char* olay;
    };
    const std::vector<Acilis> acilislar{
        {"ps1", R"({"dakika":45})", "kerem", 45, "Kasa 2: Masa 1 açıldı (45 dk) · Kerem"},
        // Minutes as text open an open-ended session; an amount is ignored with its switch off.
        {"ps2", R"({"dakika":"60","tutar":3000})", "kerem", std::nullopt, "Kasa 2: Masa 2 açıldı (süresiz) · Kerem"},
        {"ps3", R"({"ucretsiz":true,"bekleyen":")" + b.id.toStdString() + R"(","dakika":30})", "deniz", 30,
         "Kasa 2: Masa 3 açıldı (30 dk, ücretsiz, bekleyen Ali) · Deniz"},
        {"pc1", R"({"bekleyen":"yok"})", "kerem", std::nullopt, "Kasa 2: PC 1 açıldı (süresiz) · Kerem"},
    };
    for (const Acilis& a : acilislar) {
        json::Object v = nesne(a.veri);
        v["masa"] = a.masa;
        const json::Object r = komut(u"ac"_s, v, QString::fromUtf8(a.kullanici));
        ASSERT_TRUE(bayrak(r, "ok")) << a.masa << " " << qPrintable(metin(r, "hata"));
        EXPECT_EQ(oturumu(a.masa).plannedMinutes, a.dakika) << a.masa;
        EXPECT_EQ(olaylar().last(), QString::fromUtf8(a.olay));
        const json::Object& son = d->olaylar.back();
        EXPECT_EQ(metin(son, "masaId"), QString::fromUtf8(a.masa));
    }
    EXPECT_EQ(oturumu("ps3").musteriId, u"m1"_s) << "the waiting customer comes along";
    EXPECT_TRUE(oturumu("ps3").ucretsiz);
    EXPECT_TRUE(d->bekleyenler.isEmpty());
    EXPECT_FALSE(oturumu("pc1").musteriId);

    // A free opening by a cashier asks for an approval.
    d->oturumlar.remove(u"ps3"_s);
    const json::Object r = komut(u"ac"_s, nesne(R"({"masa":"ps3","ucretsiz":true})"));
    EXPECT_TRUE(bayrak(r, "onayGerek"));
    EXPECT_EQ(metin(r, "islem"), u"Masa 3 masasını ücretsiz açmak"_s);
}

TEST_F(EkDareKomutlari, PreviewOfAnOpening)
{
    const struct
    {
        const char* veri;
        qint64 dakika, toplam;
    } durumlar[]{
        {R"({"masa":"ps3","dakika":90})", 90, 9000},
        {R"({"masa":"ps3","dakika":"90"})", 60, 6000}, // only a JSON integer counts
        {R"({"masa":"ps3","tutar":100})", 0, 6000},    // too little for a minute: the price of an hour
        {R"({"masa":"ps3","tutar":3000})", 30, 3000},
    };
    for (const auto& c : durumlar) {
        const json::Object r = komut(u"acmaOnizleme"_s, nesne(c.veri));
        EXPECT_EQ(sayi(r, "dakika"), c.dakika) << c.veri;
        EXPECT_EQ(sayi(r, "toplam"), c.toplam) << c.veri;
        EXPECT_EQ(sayi(r, "saatlik"), 6000) << c.veri;
    }
}

TEST_F(EkDareKomutlari, SessionCommandsAndTheirEvents)
{
    modul(Modul::masaAktar, true);
    modul(Modul::hesapBirlestir, true);
    modul(Modul::oturumDegistir, true);
    modul(Modul::oyunTakibi, true);
    ac("ps1", 60);
    ac("ps2", std::nullopt);
    const struct
    {
        const char* tur;
        const char* veri;
        const char* olay; // nullptr: no event
    } adimlar[]{
        {"sureEkle", R"({"masa":"ps1","dakika":15})", "Kasa 2: Masa 1 +15 dk · Kerem"},
        {"sureli", R"({"masa":"ps2","dakika":120})", "Kasa 2: Masa 2 süreli yapıldı · Kerem"},
        {"suresiz", R"({"masa":"ps2"})", "Kasa 2: Masa 2 süresize geçti · Kerem"},
        {"duraklat", R"({"masa":"ps2"})", nullptr},
        {"devam", R"({"masa":"ps2"})", nullptr},
        {"oturumDegistir", R"({"masa":"ps1","kol":2})", nullptr}, // nothing changes
        {"oturumDegistir", R"({"masa":"ps1","kol":9,"oyun":"fifa"})", "Kasa 2: Masa 1 oturum değişti (4 kol, FIFA) · Kerem"},
        {"emanetEkle", R"({"masa":"ps1","emanet":" Kimlik "})", nullptr},
        {"emanetIade", R"({"masa":"ps1","emanet":"Şemsiye"})", nullptr},
        {"aktar", R"({"masa":"ps2","hedef":"ps3"})", "Kasa 2: Masa 2 → Masa 3 aktarıldı · Kerem"},
        {"birlestir", R"({"masa":"ps3","hedef":"ps1"})", "Kasa 2: Masa 3 hesabı Masa 1 hesabına birleştirildi · Kerem"},
    };
    for (const auto& a : adimlar) {
        const qsizetype once = olaylar().size();
        const json::Object r = komut(QString::fromUtf8(a.tur), nesne(a.veri));
        ASSERT_TRUE(bayrak(r, "ok")) << a.tur << " " << qPrintable(metin(r, "hata"));
        if (a.olay) {
            ASSERT_EQ(olaylar().size(), once + 1) << a.tur;
            EXPECT_EQ(olaylar().last(), QString::fromUtf8(a.olay));
        } else {
            EXPECT_EQ(olaylar().size(), once) << a.tur;
        }
    }
    EXPECT_EQ(oturumu("ps1").plannedMinutes, 75);
    EXPECT_EQ(oturumu("ps1").emanetler, QStringList{u"Kimlik"_s});
    const json::Object bilgi = komut(u"oturumBilgisi"_s, nesne(R"({"masa":"ps1"})"));
    EXPECT_EQ(sayi(bilgi, "kol"), 4);
    EXPECT_EQ(metin(bilgi, "oyun"), u"fifa"_s);
    EXPECT_EQ(json::Okuyucu(bilgi)["oyunlar"].as_array().size(), 1u);
}

TEST_F(EkDareKomutlari, TokensWaitingListAndRequests)
{
    modul(Modul::jeton, true);
    modul(Modul::bekleme, true);
    JetonMakine j;
    j.id = u"j1"_s;
    j.ad = u"Basket"_s;
    j.jetonFiyati = 1000;
    SalonIslemleri::makineKaydet(*d, j);
    const struct
    {
        const char* veri;
        qint64 tutar;
    } satislar[]{{R"({"makine":"j1","adet":0})", 1000}, {R"({"makine":"j1","adet":500})", 100000}};
    for (const auto& s : satislar)
        EXPECT_EQ(sayi(komut(u"jeton"_s, nesne(s.veri)), "tutar"), s.tutar) << s.veri;

    EXPECT_TRUE(bayrak(komut(u"bekleyenEkle"_s, nesne(R"({"ad":" Ali ","kisi":0,"sureTercih":99999999999})")), "ok"));
    ASSERT_EQ(d->bekleyenler.size(), 1);
    EXPECT_EQ(d->bekleyenler[0].kisi, 1);
    EXPECT_EQ(d->bekleyenler[0].sureTercih, -1);
    EXPECT_EQ(olaylar("bekleme").last(), u"Kasa 2: Ali bekleme sırasına eklendi · Kerem"_s);
    // An open-ended wish (0) is a wish of its own, not "none".
    EXPECT_TRUE(bayrak(komut(u"bekleyenEkle"_s, nesne(R"({"ad":"Can","sureTercih":0})")), "ok"));
    ASSERT_EQ(d->bekleyenler.size(), 2);
    EXPECT_EQ(d->bekleyenler[1].sureTercih, 0);
    SalonIslemleri::bekleyenGitti(*d, d->bekleyenler[1].id);
    EXPECT_TRUE(bayrak(komut(u"bekleyenGitti"_s, nesne(R"({"bekleyen":"yok"})")), "ok"));
    EXPECT_EQ(d->bekleyenler.size(), 1);

    // An order for a table without a session stays pending with the reason.
    QrIstek q;
    q.id = u"q1"_s;
    q.tip = u"siparis"_s;
    q.masa = u"ps3"_s;
    q.kalemler.insert(u"cay"_s, 2);
    d->qrIstekleri.push_back(q);
    const json::Object r = komut(u"qr"_s, nesne(R"({"id":"q1","islem":"onay"})"));
    EXPECT_TRUE(bayrak(r, "ok"));
    EXPECT_EQ(metin(r, "mesaj"), u"Masa 3 masasında açık hesap yok. Önce süre aç ya da siparişi reddet."_s);
    EXPECT_EQ(d->qrIstekleri.size(), 1u);
    // Two registers answer one request: the second finds it gone.
    EXPECT_TRUE(bayrak(komut(u"qr"_s, nesne(R"({"id":"q1","islem":"red"})")), "ok"));
    EXPECT_EQ(metin(komutKasadan(k2, u"qr"_s, nesne(R"({"id":"q1","islem":"red"})")), "hata"),
              u"İstek bulunamadı (başka kasada cevaplanmış olabilir)."_s);

    // An order whose bill closed meanwhile is gone once answered.
    ac("pc1", 60);
    SiraliHarita<QString, qint64> kalemler;
    kalemler.insert(u"cay"_s, 1);
    d->simSiparisEkle(u"pc1"_s, kalemler);
    ASSERT_EQ(d->simSiparisleri.size(), 1u);
    const qint64 no = d->simSiparisleri[0].no;
    d->oturumlar.remove(u"pc1"_s);
    json::Object v;
    v["no"] = no;
    v["onay"] = true;
    const json::Object s = komut(u"simSiparis"_s, v);
    EXPECT_TRUE(bayrak(s, "ok"));
    EXPECT_EQ(metin(s, "mesaj"), u"Masanın hesabı kapanmış, sipariş eklenemedi."_s);
    EXPECT_TRUE(d->simSiparisleri.empty());
    EXPECT_EQ(olaylar().last(), u"Kasa 2: PC 1 simülatör siparişi onaylandı · Kerem"_s);

    // Answering a request that is not there changes nothing.
    EXPECT_TRUE(bayrak(komut(u"simTalepReddet"_s, nesne(R"({"masa":"pc1"})")), "ok"));
    EXPECT_TRUE(d->simTalepRedleri.isEmpty());
    // An ordinary table is no quick sale to cancel.
    ac("ps1");
    EXPECT_TRUE(bayrak(komut(u"hizliSatisIptal"_s, nesne(R"({"masa":"ps1"})")), "ok"));
    EXPECT_TRUE(d->oturumlar.contains(u"ps1"_s));
}

} // namespace

namespace {

TEST_F(EkDareKomutlari, WhatTheDialogsAreGiven)
{
    modul(Modul::kolTakibi, true);
    modul(Modul::oyunTakibi, true);
    modul(Modul::ucretsizKapatma, false);
    Kol kendi;
    kendi.id = u"k1"_s;
    kendi.kod = u"K01"_s;
    kendi.masaId = u"ps3"_s;
    Kol oduncte = kendi;
    oduncte.id = u"k2"_s;
    oduncte.kod = u"K02"_s;
    d->kollar.ekle(kendi);
    d->kollar.ekle(oduncte);
    const Station* st = d->stationById(u"ps1"_s);
    DareIslemleri::AcilisSecenekleri s;
    s.kolIds = {u"k2"_s};
    ASSERT_EQ(DareIslemleri::openSession(*d, *st, 2, std::nullopt, 60, s), std::nullopt);

    const json::Object r = komut(u"acmaBilgisi"_s, nesne(R"({"masa":"ps3"})"));
    ASSERT_TRUE(bayrak(r, "ok"));
    EXPECT_EQ(json::Okuyucu(r)["oyunlar"].as_array().size(), 1u);
    const json::Array& kollar = json::Okuyucu(r)["kollar"].as_array();
    ASSERT_EQ(kollar.size(), 2u);
    EXPECT_TRUE(bayrak(kollar[0].as_object(), "bu"));
    EXPECT_FALSE(kollar[0].as_object().contains("kullanan"));
    EXPECT_EQ(metin(kollar[1].as_object(), "kullanan"), u"Masa 1"_s);
    EXPECT_EQ(json::Okuyucu(r)["kendiKollari"].as_array(), json::Array{"k1"});
    EXPECT_FALSE(bayrak(r, "sim"));
    EXPECT_FALSE(bayrak(r, "ucretsizAcilabilir"));

    // A controller the table is not offered is dropped silently.
    const json::Object ac = komut(u"ac"_s, nesne(R"({"masa":"ps3","kollar":["k1","yok"]})"));
    ASSERT_TRUE(bayrak(ac, "ok")) << qPrintable(metin(ac, "hata"));
    EXPECT_EQ(oturumu("ps3").kolIds, QStringList{u"k1"_s});
}

TEST_F(EkDareKomutlari, QuickSaleAndTheBillSentToTheMainRegister)
{
    modul(Modul::hizliSatis, true);
    const json::Object r = komut(u"hizliSatisAc"_s, {});
    ASSERT_TRUE(bayrak(r, "ok"));
    const QString id = metin(r, "id");
    EXPECT_TRUE(d->oturumlar.contains(id));
    EXPECT_EQ(metin(r, "ad"), u"Hızlı satış 1"_s);
    EXPECT_TRUE(bayrak(json::Okuyucu(r)["hesap"].as_object(), "oyunsuz"));
    // Every register may work on it, the one with a single table too.
    json::Object v;
    v["masa"] = json::str(id);
    v["urun"] = "tost";
    EXPECT_TRUE(bayrak(komutKasadan(k2, u"urun"_s, v), "ok"));

    ac("ps1", 60);
    saat::ilerletDk(30);
    EXPECT_TRUE(bayrak(komut(u"anaKasaya"_s, nesne(R"({"masa":"ps1"})")), "ok"));
    EXPECT_EQ(oturumu("ps1").hesapIsteyen, u"Kasa 2"_s);
    EXPECT_TRUE(oturumu("ps1").endedAt);
    EXPECT_EQ(olaylar().last(), u"Kasa 2: Masa 1 hesabı ana kasaya gönderildi (30 TL) · Kerem"_s);
}

} // namespace
