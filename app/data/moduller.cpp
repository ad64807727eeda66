#include "data/moduller.h"

using namespace Qt::StringLiterals;

namespace {

struct ModulBilgisi
{
    std::u16string_view ad;
    std::u16string_view etiket;
    ModulGrubu grup;
    bool varsayilan;
    bool yakinda;
    std::u16string_view aciklama;
};

// One row per module, in the order of the Modul enumeration.
constexpr ModulBilgisi bilgiler[modulSayisi] = {
    {u"randevu", u"Randevu", ModulGrubu::salon, true, false, u"Masa ya da oda için önceden yer ayırma, kapora."},
    {u"bekleme", u"Bekleme salonu", ModulGrubu::salon, true, false, u"Masa bekleyenlerin sırası ve beklerken aldıkları."},
    {u"turnuva", u"Turnuva", ModulGrubu::salon, true, false, u"Kayıt, katılım ücreti, kura, eleme tablosu, şampiyonlar."},
    {u"jeton", u"Jetonlu makineler", ModulGrubu::salon, true, false, u"Langırt, bilardo gibi makinelerin jeton satışı ve sayacı."},
    {u"kiralama", u"Makine kiralama", ModulGrubu::salon, true, false, u"PS'yi müşterinin evine verme, depozito, güven puanı."},
    {u"simulator", u"Yarış simülatörü", ModulGrubu::salon, true, false, u"Bilgisayarlı simülatörler kasada masa gibi; client programı ile kilitlenir."},
    {u"masaAktar", u"Masa taşıma", ModulGrubu::salon, true, false, u"Açık masayı boş bir masanın üzerine sürükleyerek ya da menüden taşıma."},
    {u"gorselSalon", u"Görsel salon", ModulGrubu::salon, false, false, u"Masaları salonun krokisine göre yerleştirme: kasa ekranında her kart kendi yerinde durur."},
    {u"ekipman", u"Ücretli ekipman", ModulGrubu::salon, false, false, u"PlayStation'a sonradan takılan direksiyon, VR gibi ekipmanları saatlik ya da oturum başına ücretle hesaba ekleme."},
    {u"pcKontrol", u"PC açma ve kapatma", ModulGrubu::salon, true, false, u"zelvanto QOR ile PC'leri kasadan kapatma, yeniden başlatma ve ağdan açma."},
    {u"oturumTemizlik", u"Oturum sonu temizlik", ModulGrubu::salon, true, false, u"Süre kapanınca tarayıcı geçmişini, indirilenleri ve masaüstünü temizleme; seçilen programları kapatma."},
    {u"yasakliProgram", u"Yasaklı programlar", ModulGrubu::salon, true, false, u"Listedeki programlar PC'de açılınca kapatılır ve kasaya bildirilir."},
    {u"oyunMenusu", u"Oyun menüsü", ModulGrubu::salon, true, false, u"Müşteri Steam, Epic, Riot oyunlarını ve programları PC panelinden tek tıkla açar; açılış sayıları kasada."},
    {u"ekranIzleme", u"Ekran izleme", ModulGrubu::salon, true, false, u"PC ekranlarını kasadan tek tek ya da toplu canlı izleme; yönetici kendi bilgisayarına kaydedebilir."},
    {u"performansTakibi", u"Performans takibi", ModulGrubu::salon, true, false, u"PC'lerin ısı, işlemci ve bellek kullanımı; sınır aşılınca kasada uyarı."},
    {u"acilisDuyurusu", u"Açılış duyurusu", ModulGrubu::salon, true, false, u"Kasada yazılan duyuru PC'lerin kilit ekranında ve müşteri panelinde görünür."},
    {u"masadanCikti", u"Masadan çıktı", ModulGrubu::salon, false, false, u"Müşterinin PC'den yazıcıya gönderdiği sayfalar sayılır, ücreti hesaba eklenir (Yazıcı ve tarayıcı modülü açık olmalı)."},
    {u"usbUcret", u"USB veri ücreti", ModulGrubu::salon, false, false, u"Müşterinin USB'ye kopyaladığı veri kademeli ücretlendirilir; süreli oturumda USB salt okunur ya da kapalı olur."},
    {u"hizSiniri", u"İnternet hız sınırı", ModulGrubu::salon, false, false, u"Salonun ağ cihazı (MikroTik) üzerinden her PC'ye ayrı indirme ve yükleme hızı."},
    {u"yaziciTarayici", u"Yazıcı ve tarayıcı", ModulGrubu::salon, false, false, u"Müşteriye yapılan çıktı, fotokopi ve tarama satışını adet adet hesaba ekleme."},
    {u"wifiSatis", u"Wi-Fi satışı", ModulGrubu::salon, false, true, u"Modeme önceden tanımlanan süreli kodları kasadan satma."},
    {u"arizaBakim", u"Arızalı / bakımda", ModulGrubu::salon, true, false, u"Arızalı masa ya da PC'yi işaretleme: kartı gri görünür, süre açılmaz."},
    {u"hesapBirlestir", u"Hesap birleştirme", ModulGrubu::salon, true, false, u"Açık masayı başka bir açık masanın üzerine sürükleyerek iki hesabı tek hesapta toplama."},
    {u"oturumDegistir", u"Oturumda değişiklik", ModulGrubu::salon, true, false, u"Açık masada cihaz, kol sayısı ya da oyun değiştirme."},
    {u"tutaraGore", u"Tutara göre süre açma", ModulGrubu::salon, true, false, u"Müşterinin verdiği paraya göre süre hesaplama."},
    {u"oyunTakibi", u"Oyun ve PS Plus takibi", ModulGrubu::salon, true, false, u"Süre açarken oyun seçimi, oyun farkı, PS Plus listesi."},
    {u"kolTakibi", u"Numaralı kol takibi", ModulGrubu::salon, true, false, u"Kollar ekranı, arıza kaydı, süre açarken kol verme."},
    {u"kacakOyun", u"Kaçak oyun tespiti", ModulGrubu::salon, false, false, u"Masaya bağlı TV ya da PlayStation ağda açık görünürken süre açık değilse kasayı ve yöneticiyi uyarır."},
    {u"qorTv", u"zelvanto QOR-TV", ModulGrubu::salon, false, false, u"Masadaki akıllı TV'yi kasadan yönetir: süre bitmeden uyarı, süre bitince kilit ekranı ya da TV'yi kapatma, süre açılınca oyuna geri dönüş. Özellikler TV'nin marka ve modeline göre farklılık gösterebilir."},
    {u"qorPool", u"zelvanto QOR-POOL", ModulGrubu::salon, false, false, u"Bilardo masasındaki tablet: süre, tutar ve skor; skor tabletten girilir, sipariş, personel çağırma ve hesap isteği kasaya düşer. Tablet kasanın sayfasını tarayıcıda açar, kurulum gerekmez."},
    {u"ekDare", u"Ek kasa", ModulGrubu::salon, false, false, u"Salondaki başka bir bilgisayardan sade ekranla masa açma-kapatma, süre, ürün, ödeme ve jeton. Salonun ağı üzerinden ana kasaya bağlanır."},
    {u"whatsapp", u"Bekleyene WhatsApp", ModulGrubu::salon, true, false, u"Masa boşalınca sıradaki bekleyene WhatsApp'tan \"masan hazır\" mesajı (bekleme salonu açık olmalı)."},
    {u"hizliSatis", u"Hızlı satış", ModulGrubu::hesap, true, false, u"Masasız ürün satışı."},
    {u"barkod", u"Barkodla satış", ModulGrubu::hesap, true, false, u"Hesap ekranında barkod okutarak ürün ekleme."},
    {u"veresiye", u"Veresiye", ModulGrubu::hesap, true, false, u"Hesabı müşterinin borcuna yazma, tahsilat."},
    {u"uyeBakiyesi", u"Üye bakiyesi", ModulGrubu::hesap, true, false, u"Ön ödemeli bakiye yükleme ve bakiyeyle ödeme."},
    {u"onOdeme", u"Ön ödemeli masa", ModulGrubu::hesap, true, false, u"Süre açılırken para alınır; süre bitince hesap kendiliğinden kapanır, kasa uyarır."},
    {u"nakitIndirim", u"Nakit ödeme indirimi", ModulGrubu::hesap, false, false, u"Hesabın tamamı nakit ödenince yöneticinin belirlediği yüzde düşülür."},
    {u"ucretsizKapatma", u"Ücretsiz hesap kapatma", ModulGrubu::hesap, true, false, u"Memnuniyetsiz müşteride hesabı ücretsiz kapatma (yönetici onaylı)."},
    {u"anlikFiyat", u"Anlık masa fiyatı", ModulGrubu::hesap, true, false, u"Masa açarken ya da açık masada saat ücretini o andan itibaren elle değiştirme (yetkili ya da yönetici onaylı)."},
    {u"sadakat", u"Sadakat kartı", ModulGrubu::hesap, false, false, u"Kayıtlı müşteri her hesapta puan kazanır, puanını sonraki hesaplarda indirim olarak kullanır."},
    {u"bilgiFisi", u"Bilgi fişi", ModulGrubu::hesap, true, true, u"Hesap kapanınca fiş yazıcısından bilgi fişi."},
    {u"musteriKaydi", u"Müşteri kaydı", ModulGrubu::isletme, true, false, u"Müşteriler ekranı, ziyaret geçmişi."},
    {u"stok", u"Stok takibi", ModulGrubu::isletme, true, false, u"Stok girişi, sayım, kritik stok uyarısı."},
    {u"tedarikci", u"Tedarikçi siparişi", ModulGrubu::isletme, true, false, u"Satıcının geldiği gün sipariş listesi, teslimatı stoğa alma, hatırlatmalar (stok takibi açık olmalı)."},
    {u"excel", u"Excel ile aktarım", ModulGrubu::isletme, true, false, u"Raporları Excel'e alma; ürün, müşteri ve masa listelerini Excel'den yükleme."},
    {u"giderler", u"Gider takibi", ModulGrubu::isletme, true, false, u"Kira, fatura, tamir gibi giderler."},
    {u"gelirler", u"Diğer gelirler", ModulGrubu::isletme, true, false, u"Masa ve büfe dışındaki gelirler: oyun hesabı satışı, tamir, fotokopi…"},
    {u"vardiya", u"Vardiya ve mesai", ModulGrubu::isletme, true, false, u"Haftalık vardiya planı, giriş-çıkış, vardiya devri ve kasa sayımı, çalışma saati ve ücret."},
    {u"istatistik", u"İstatistik", ModulGrubu::rapor, true, false, u"Ciro, en çok oynanan oyunlar, yoğun saatler."},
    {u"masaGeliri", u"Masa başına gelir", ModulGrubu::rapor, true, false, u"İstatistikte her masanın süre, büfe, ekipman ve hizmet geliri, oynanan süresi ve doluluğu."},
    {u"donemKarsilastirma", u"Dönemsel karşılaştırma", ModulGrubu::rapor, true, false, u"İstatistikte seçilen dönemi önceki dönemle, bir ay ya da bir yıl öncesiyle karşılaştırma."},
    {u"lisansTakibi", u"Oyun ve lisans takibi", ModulGrubu::isletme, true, false, u"Oyun ve yazılım lisansları, salona ait oyun hesapları, izin belgesi ve ruhsat; bitişe 15 gün kala uyarır."},
    {u"oyunHesabi", u"Oyun hesabı kiralama", ModulGrubu::isletme, true, false, u"Salona ait oyun hesabını müşteriye verince ücreti hesaba ekleme (Oyun ve lisans takibi açık olmalı)."},
    {u"notDefteri", u"Not defteri", ModulGrubu::isletme, true, false, u"Kasada kısa notlar; yönetici notları telefonda da görünür."},
    {u"kesintiRaporu", u"Elektrik kesintisi raporu", ModulGrubu::rapor, true, false, u"Dare beklenmedik kapalı kaldıysa açılışta sorar; kesinti süresini hesaba yazmaz, kesintileri raporlar."},
    {u"bosSaat", u"Boş saat indirim önerisi", ModulGrubu::rapor, true, false, u"Son 4 haftanın doluluğuna bakıp boş geçen gün ve saatler için indirimli fiyat önerir (Fiyat Tablosu → Gün ve saat)."},
    {u"qrMenu", u"QR menü", ModulGrubu::internet, true, false, u"Masadaki QR koddan sipariş ve garson çağırma."},
    {u"musteriUygulamasi", u"Müşteri uygulamasında görünme", ModulGrubu::internet, false, false, u"Salonun zelvanto müşteri uygulamasında listelenmesi."},
    {u"onlineRandevu", u"Online randevu", ModulGrubu::internet, false, false, u"Müşterinin uygulamadan randevu alması, kapora."},
    {u"yoneticiUygulamasi", u"Yönetici telefon uygulaması", ModulGrubu::internet, true, false, u"Ciro, açık masalar ve bildirimler telefonda."},
    {u"bosSaatKampanya", u"Boş saat kampanyası", ModulGrubu::internet, false, false, u"Yönetici telefondan bugün için indirim duyurur; izin vermiş WUZ müşterilerine bildirim gider."},
    {u"smsBildirim", u"SMS bildirimleri", ModulGrubu::internet, true, true, u"Randevu ve sıra SMS bildirimleri."},
    {u"cokluSube", u"Çoklu şube", ModulGrubu::internet, true, true, u"Birden fazla salonu tek hesaptan yönetme."},
};

const ModulBilgisi& bilgi(Modul m)
{
    return bilgiler[static_cast<int>(m)];
}

QString qs(std::u16string_view s)
{
    return QString::fromUtf16(s.data(), qsizetype(s.size()));
}

// Modules that make sense only in a simulator-only venue.
bool simulatorSalonu(Modul m)
{
    switch (m) {
    case Modul::simulator:
    case Modul::tutaraGore:
    case Modul::onOdeme:
    case Modul::masaAktar:
    case Modul::hesapBirlestir:
    case Modul::ucretsizKapatma:
    case Modul::istatistik:
    case Modul::masaGeliri:
    case Modul::kesintiRaporu:
        return true;
    default:
        return false;
    }
}

bool pcModulu(Modul m)
{
    switch (m) {
    case Modul::lisansTakibi:
    case Modul::oyunHesabi:
    case Modul::usbUcret:
    case Modul::pcKontrol:
    case Modul::oturumTemizlik:
    case Modul::yasakliProgram:
    case Modul::oyunMenusu:
    case Modul::ekranIzleme:
    case Modul::performansTakibi:
    case Modul::acilisDuyurusu:
    case Modul::masadanCikti:
    case Modul::hizSiniri:
        return true;
    default:
        return false;
    }
}

bool konsolModulu(Modul m)
{
    switch (m) {
    case Modul::kiralama:
    case Modul::kolTakibi:
    case Modul::oyunTakibi:
    case Modul::kacakOyun:
    case Modul::qorTv:
        return true;
    default:
        return false;
    }
}

// Console modules that a billiard hall has no use for; the play watch
// (kacakOyun) stays, since a hall may still have a TV on a table.
bool bilardodaYokKonsolModulu(Modul m)
{
    return konsolModulu(m) && m != Modul::kacakOyun;
}

} // namespace

const std::array<Modul, modulSayisi>& tumModuller()
{
    static const auto liste = [] {
        std::array<Modul, modulSayisi> a{};
        for (int i = 0; i < modulSayisi; ++i)
            a[std::size_t(i)] = static_cast<Modul>(i);
        return a;
    }();
    return liste;
}

QString etiket(ModulGrubu g)
{
    switch (g) {
    case ModulGrubu::salon:
        return u"Salon"_s;
    case ModulGrubu::hesap:
        return u"Hesap ve ödeme"_s;
    case ModulGrubu::isletme:
        return u"İşletme"_s;
    case ModulGrubu::rapor:
        return u"Rapor"_s;
    case ModulGrubu::internet:
        return u"İnternet gerektirenler"_s;
    }
    return {};
}

QString etiket(Modul m)
{
    return qs(bilgi(m).etiket);
}

QString aciklama(Modul m)
{
    return qs(bilgi(m).aciklama);
}

ModulGrubu grup(Modul m)
{
    return bilgi(m).grup;
}

bool varsayilanAcik(Modul m)
{
    return bilgi(m).varsayilan;
}

bool yakinda(Modul m)
{
    return bilgi(m).yakinda;
}

QString etiket(Paket p)
{
    switch (p) {
    case Paket::ps:
        return u"PS"_s;
    case Paket::net:
        return u"NET"_s;
    case Paket::pool:
        return u"POOL"_s;
    case Paket::poolPs:
        return u"POOL+PS"_s;
    case Paket::psNet:
        return u"PS+NET"_s;
    case Paket::poolNet:
        return u"POOL+NET"_s;
    case Paket::multi:
        return u"MULTİ"_s;
    case Paket::jova:
        return u"JOVA"_s;
    }
    return {};
}

bool psVar(Paket p)
{
    return p == Paket::ps || p == Paket::poolPs || p == Paket::psNet || p == Paket::multi;
}

bool netVar(Paket p)
{
    return p == Paket::net || p == Paket::psNet || p == Paket::poolNet || p == Paket::multi;
}

bool poolVar(Paket p)
{
    return p == Paket::pool || p == Paket::poolPs || p == Paket::poolNet || p == Paket::multi;
}

bool karma(Paket p)
{
    return p == Paket::poolPs || p == Paket::psNet || p == Paket::poolNet || p == Paket::multi;
}

bool izinli(Paket p, Modul m)
{
    // The rules are tried in order; the first that applies decides.
    if (p == Paket::jova)
        return simulatorSalonu(m);
    if (m == Modul::qorPool)
        return poolVar(p);
    if (psVar(p) && !pcModulu(m))
        return true;
    if (netVar(p) && !konsolModulu(m))
        return true;
    if (!poolVar(p))
        return false;
    return !bilardodaYokKonsolModulu(m) && !pcModulu(m);
}
