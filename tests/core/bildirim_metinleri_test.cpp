#include "data/bildirim_metinleri.h"

#include <gtest/gtest.h>

namespace {

json::Object kayit(std::string_view metin)
{
    return json::coz(metin).value().get_object();
}

QString m(const char* s) { return QString::fromUtf8(s); }

} // namespace

TEST(BildirimMetinleri, Templates)
{
    const struct { const char* kayit; const char* metin; } durumlar[] = {
        {R"({"tur":"ucretsiz_oturum","yapan":"Kerem","masa":"Masa 3"})", "Masa 3 ücretsiz açıldı (Kerem)."},
        {R"({"tur":"ucretsiz_oturum","yapan":"Kerem","onaylayan":"Ayşe","masa":"Masa 3"})", "Masa 3 ücretsiz açıldı (Kerem, onay: Ayşe)."},
        {R"({"tur":"ucretsiz_oturum","yapan":"Ayşe","onaylayan":"Ayşe","masa":"Masa 3"})", "Masa 3 ücretsiz açıldı (Ayşe)."},
        {R"({"tur":"ucretsiz_oturum","masa":"Masa 3"})", "Masa 3 ücretsiz açıldı ()."},
        {R"({"tur":"ucretsiz_kapatma","yapan":"K","masa":"M1","ucretsizTutar":12050,"sebep":"arkadaş","aciklama":"patron"})",
         "M1 hesabı ücretsiz kapatıldı: 120,50 TL · arkadaş · \"patron\" (K)."},
        {R"({"tur":"ucretsiz_kapatma","yapan":"K","masa":"M1","ucretsizTutar":5000})", "M1 hesabı ücretsiz kapatıldı: 50 TL (K)."},
        {R"({"tur":"eksik_odeme","yapan":"K","masa":"M1","hesap":20000,"alinan":15000,"eksik":5000})",
         "M1 · 200 TL hesap, 150 TL alındı, 50 TL eksik · kalan alınmadan kapatıldı (K)."},
        {R"({"tur":"eksik_odeme","yapan":"K","masa":"M1","hesap":20000,"alinan":15000,"eksik":5000,"veresiye":"Ali"})",
         "M1 · 200 TL hesap, 150 TL alındı, 50 TL eksik (veresiyeye yazıldı: Ali) (K)."},
        {R"({"tur":"ucretsiz_iptal","yapan":"K","masa":"M1","sinirDakika":5,"oynananDakika":"3"})",
         "M1 ilk 5 dk içinde kapatıldı, süre ücreti alınmadı (3 dk oynandı · K)."},
        {R"({"tur":"stok_sayimi","yapan":"K","farkliUrun":4})", "Stok sayımı yapıldı: 4 üründe fark (K)."},
        {R"({"tur":"turnuva_sampiyonu","yapan":"K","turnuva":"FIFA Kupası","sampiyon":"Mert"})", "FIFA Kupası turnuvasının şampiyonu: Mert."},
        {R"({"tur":"qor_koptu","masa":"PC 4","acik":true})", "PC 4: zelvanto QOR bağlantısı koptu (süre açıktı). Bilgisayar kilitsiz olabilir."},
        {R"({"tur":"qor_koptu","masa":"PC 4","acik":"true"})", "PC 4: zelvanto QOR bağlantısı koptu. Bilgisayar kilitsiz olabilir."},
        {R"({"tur":"kiralama_sorun","yapan":"K","musteri":"Ali","cihaz":"PS5","hasar":true})", "Ali · PS5 kiralamasında sorun: hasar var (K)."},
        {R"({"tur":"kiralama_sorun","yapan":"K","musteri":"Ali","cihaz":"PS5","odemeTam":false,"gecikmeGun":2})",
         "Ali · PS5 kiralamasında sorun: ödeme eksik, 2 gün gecikme (K)."},
        {R"({"tur":"hizmet_fiyat","yapan":"K","masa":"M1","adet":2,"urun":"Çıktı","tutar":500,"hesaplanan":800})",
         "M1: 2 × Çıktı elle 5 TL yazıldı, hesaplanan 8 TL (K)."},
        {R"({"tur":"odeme_duzeltme","yapan":"K","masa":"M1","tutar":10000,"eski":"Nakit","yeni":"Kart"})", "M1 ödeme şekli düzeltildi: 100 TL Nakit → Kart (K)."},
        {R"({"tur":"yonetici_notu","yapan":"K","yazan":"Ayşe","metin":"Kapıyı kilitle"})", "Ayşe: Kapıyı kilitle"},
        {R"({"tur":"kayit_kurtarma","yapan":"K","mesaj":"Veri yedekten kurtarıldı."})", "Veri yedekten kurtarıldı."},
        {R"({"tur":"gider_onay","yapan":"K","tutar":-1500,"kategori":"Temizlik"})", "−15 TL gider girildi: Temizlik (K)."},
        {R"({"tur":"elektrik_kesintisi","yapan":"K","dakika":42,"kesinti":true,"masalar":["Masa 1","Masa 2"]})",
         "Dare 42 dk kapalı kaldı: kesinti sayıldı, süre işlemedi · Masa 1, Masa 2 (K)."},
        {R"({"tur":"elektrik_kesintisi","yapan":"K","dakika":42,"masalar":[]})", "Dare 42 dk kapalı kaldı: kesinti sayılmadı, süre işledi (K)."},
        {R"({"tur":"masa_fiyat","yapan":"K","masa":"M1","yeni":6000,"acilis":true,"onaylayan":"Ayşe"})",
         "M1 elle verilen 60 TL/sa fiyatla açıldı, onaylayan Ayşe (K, onay: Ayşe)."},
        {R"({"tur":"masa_fiyat","yapan":"K","masa":"M1","eski":4000,"yeni":6000,"liste":true,"kalici":true})",
         "M1 saat ücreti 40 TL → 60 TL (fiyat listesine döndü), masanın kalıcı fiyatı yapıldı (K)."},
        {R"({"tur":"randevu_iptal","yapan":"K","ad":"Ali","iade":0})", "Ali randevusu iptal edildi (K)."},
        {R"({"tur":"randevu_iptal","yapan":"K","ad":"Ali","iade":10000})", "Ali randevusu iptal edildi, kapora iadesi 100 TL (K)."},
        {R"({"tur":"gec_kalma","yapan":"K","personel":"Can","dakika":12,"plan":"10:00-18:00"})", "Can mesaiye 12 dk geç başladı (vardiya 10:00-18:00)."},
        {R"({"tur":"vardiya_devri","devreden":"Can","devralan":"Ece","ciro":150000})", "Vardiya devri: Can → Ece, kasa tuttu. Vardiya cirosu 1.500 TL."},
        {R"({"tur":"vardiya_devri","devreden":"Can","devralan":"Ece","kartFark":-500,"ciro":150000})", "Vardiya devri: Can → Ece, kart farkı −5 TL."},
        {R"({"tur":"vardiya_devri","devreden":"Can","devralan":"Ece","fark":1000,"beklenen":5000,"sayilan":6000})",
         "Vardiya devri: Can → Ece, dare farkı 10 TL (beklenen 50 TL, sayılan 60 TL)."},
        {R"({"tur":"kalan_aktarim","yapan":"K","masa":"M1","hedef":"M2","tutar":2500})", "M1 hesabının kalanı M2 hesabına aktarıldı: 25 TL (K)."},
        {R"({"tur":"bilinmeyen_tur","yapan":"K"})", "bilinmeyen_tur (K)"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(bildirimYazisi(kayit(d.kayit)), m(d.metin)) << d.kayit;
}

TEST(BildirimMetinleri, EndOfDay)
{
    EXPECT_EQ(bildirimYazisi(kayit(R"({"tur":"gun_sonu","yapan":"K","ciro":100000,"nakit":60000,"kart":40000})")),
              m("Gün sonu: ciro 1.000 TL (nakit 600 TL, kart 400 TL), dare farkı 0 TL (K)."));
    EXPECT_EQ(bildirimYazisi(kayit(R"({"tur":"gun_sonu","yapan":"K","ciro":100000,"nakit":60000,"kart":40000,"zFark":0,"zRaporu":99000})")),
              m("Gün sonu: ciro 1.000 TL (nakit 600 TL, kart 400 TL), dare farkı 0 TL, Z raporu 990 TL · Z farkı 0 TL (K)."));
    EXPECT_EQ(bildirimYazisi(kayit(R"({"tur":"gun_sonu","yapan":"K","ciro":1,"nakit":1,"kart":0,"gider":2,"fark":3,"kartFark":4,
        "havaleFark":5,"not":"n","ucretsiz":6,"eksik":7,"kacakSayisi":1,"fissizSayisi":2,"fissizTutar":8,"fissizler":["a",null,"b"],
        "zFark":9,"zRaporu":10,"personelMaliyet":11,"personeller":["Can: çay"]})")),
              m("Gün sonu: ciro 0,01 TL (nakit 0,01 TL, kart 0 TL), gider 0,02 TL, dare farkı 0,03 TL, kart farkı 0,04 TL, "
                "havale farkı 0,05 TL, açıklama: n, ücretsiz 0,06 TL, eksik alınan 0,07 TL, kaçak oyun şüphesi 1, "
                "fişsiz 2 hesap 0,08 TL (a; b), Z raporu 0,10 TL · Z farkı 0,09 TL, personel tüketimi 0,11 TL alış (Can: çay) (K)."));
}

TEST(BildirimMetinleri, ShortPaymentWithoutTable)
{
    const json::Object k = kayit(R"({"masa":"M1","hesap":1000,"alinan":500,"eksik":500})");
    EXPECT_EQ(eksikYazisi(k, false), m("10 TL hesap, 5 TL alındı, 5 TL eksik"));
    EXPECT_EQ(eksikYazisi(k), m("M1 · 10 TL hesap, 5 TL alındı, 5 TL eksik"));
}
