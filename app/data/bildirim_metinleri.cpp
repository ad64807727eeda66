#include "data/bildirim_metinleri.h"

#include "core/money/money.h"

#include <QStringList>

#include <functional>
#include <unordered_map>

namespace {

class Kayit
{
public:
    explicit Kayit(const json::Object& o) : _o(o), _j(o) {}

    QString metin(std::string_view k) const { return json::jStr(_j[k]); }
    QString sayi(std::string_view k) const { return QString::number(json::jInt(_j[k])); }
    qint64 tam(std::string_view k) const { return json::jInt(_j[k]); }
    QString tutar(std::string_view k) const { return money::formatTl(json::jInt(_j[k])); }
    bool bayrak(std::string_view k) const { return json::jBool(_j[k]); }
    bool dolu(std::string_view k) const { return !_j[k].is_null(); }
    const json::Value& ham(std::string_view k) const { return _j[k]; }

    // The acting person, with the approver when someone else approved.
    QString kim() const
    {
        const QString yapan = metin("yapan");
        const QString onaylayan = metin("onaylayan");
        if (!onaylayan.isEmpty() && onaylayan != yapan)
            return yapan + QStringLiteral(", onay: ") + onaylayan;
        return yapan;
    }
    QString kimSonu() const { return QStringLiteral(" (") + kim() + QStringLiteral(")."); }

    const json::Object& nesne() const { return _o; }

private:
    const json::Object& _o;
    json::Okuyucu _j;
};

QString ekIse(bool kosul, const QString& parca) { return kosul ? parca : QString(); }

QString gunSonu(const Kayit& k)
{
    QStringList p;
    p << QStringLiteral("Gün sonu: ciro ") + k.tutar("ciro") + QStringLiteral(" (nakit ") + k.tutar("nakit")
             + QStringLiteral(", kart ") + k.tutar("kart") + QStringLiteral(")");
    if (k.tam("gider") != 0)
        p << QStringLiteral("gider ") + k.tutar("gider");
    p << QStringLiteral("dare farkı ") + k.tutar("fark");
    if (k.tam("kartFark") != 0)
        p << QStringLiteral("kart farkı ") + k.tutar("kartFark");
    if (k.tam("havaleFark") != 0)
        p << QStringLiteral("havale farkı ") + k.tutar("havaleFark");
    if (!k.metin("not").isEmpty())
        p << QStringLiteral("açıklama: ") + k.metin("not");
    if (k.tam("ucretsiz") != 0)
        p << QStringLiteral("ücretsiz ") + k.tutar("ucretsiz");
    if (k.tam("eksik") != 0)
        p << QStringLiteral("eksik alınan ") + k.tutar("eksik");
    if (k.tam("kacakSayisi") > 0)
        p << QStringLiteral("kaçak oyun şüphesi ") + k.sayi("kacakSayisi");
    if (k.tam("fissizSayisi") > 0) {
        QString s = QStringLiteral("fişsiz ") + k.sayi("fissizSayisi") + QStringLiteral(" hesap ") + k.tutar("fissizTutar");
        const QStringList fissizler = json::jStrs(k.ham("fissizler"));
        if (!fissizler.isEmpty())
            s += QStringLiteral(" (") + fissizler.join(QStringLiteral("; ")) + QStringLiteral(")");
        p << s;
    }
    if (k.dolu("zFark"))
        p << QStringLiteral("Z raporu ") + k.tutar("zRaporu") + QStringLiteral(" · Z farkı ") + k.tutar("zFark");
    const QStringList personeller = json::jStrs(k.ham("personeller"));
    if (!personeller.isEmpty())
        p << QStringLiteral("personel tüketimi ") + k.tutar("personelMaliyet") + QStringLiteral(" alış (")
                 + personeller.join(QStringLiteral("; ")) + QStringLiteral(")");
    return p.join(QStringLiteral(", ")) + k.kimSonu();
}

QString masaFiyat(const Kayit& k)
{
    const QString onaylayan = k.metin("onaylayan");
    if (k.bayrak("acilis"))
        return k.metin("masa") + QStringLiteral(" elle verilen ") + k.tutar("yeni") + QStringLiteral("/sa fiyatla açıldı")
               + ekIse(!onaylayan.isEmpty(), QStringLiteral(", onaylayan ") + onaylayan) + k.kimSonu();
    return k.metin("masa") + QStringLiteral(" saat ücreti ") + k.tutar("eski") + QStringLiteral(" → ") + k.tutar("yeni")
           + ekIse(k.bayrak("liste"), QStringLiteral(" (fiyat listesine döndü)"))
           + ekIse(k.bayrak("kalici"), QStringLiteral(", masanın kalıcı fiyatı yapıldı"))
           + ekIse(!onaylayan.isEmpty(), QStringLiteral(", onaylayan ") + onaylayan) + k.kimSonu();
}

QString vardiyaDevri(const Kayit& k)
{
    const QString bas = QStringLiteral("Vardiya devri: ") + k.metin("devreden") + QStringLiteral(" → ") + k.metin("devralan");
    if (k.tam("fark") == 0 && k.tam("kartFark") == 0 && k.tam("havaleFark") == 0)
        return bas + QStringLiteral(", kasa tuttu. Vardiya cirosu ") + k.tutar("ciro") + QStringLiteral(".");
    QStringList p;
    if (k.tam("fark") != 0)
        p << QStringLiteral("dare farkı ") + k.tutar("fark") + QStringLiteral(" (beklenen ") + k.tutar("beklenen")
                 + QStringLiteral(", sayılan ") + k.tutar("sayilan") + QStringLiteral(")");
    if (k.tam("kartFark") != 0)
        p << QStringLiteral("kart farkı ") + k.tutar("kartFark");
    if (k.tam("havaleFark") != 0)
        p << QStringLiteral("havale farkı ") + k.tutar("havaleFark");
    return bas + QStringLiteral(", ") + p.join(QStringLiteral(", ")) + QStringLiteral(".");
}

QString kiralamaSorun(const Kayit& k)
{
    QStringList sorunlar;
    if (k.bayrak("hasar"))
        sorunlar << QStringLiteral("hasar var");
    if (k.ham("odemeTam").is_bool() && !k.ham("odemeTam").get_bool())
        sorunlar << QStringLiteral("ödeme eksik");
    if (k.tam("gecikmeGun") > 0)
        sorunlar << k.sayi("gecikmeGun") + QStringLiteral(" gün gecikme");
    return k.metin("musteri") + QStringLiteral(" · ") + k.metin("cihaz") + QStringLiteral(" kiralamasında sorun: ")
           + sorunlar.join(QStringLiteral(", ")) + k.kimSonu();
}

QString elektrikKesintisi(const Kayit& k)
{
    const QString karar = k.bayrak("kesinti") ? QStringLiteral("kesinti sayıldı, süre işlemedi")
                                              : QStringLiteral("kesinti sayılmadı, süre işledi");
    QString masalar;
    if (k.ham("masalar").is_array() && !k.ham("masalar").get_array().empty()) {
        QStringList l;
        for (const json::Value& v : k.ham("masalar").get_array())
            l << json::jStr(v);
        masalar = QStringLiteral(" · ") + l.join(QStringLiteral(", "));
    }
    return QStringLiteral("Dare ") + k.sayi("dakika") + QStringLiteral(" dk kapalı kaldı: ") + karar + masalar + k.kimSonu();
}

using Sablon = std::function<QString(const Kayit&)>;

const std::unordered_map<std::string_view, Sablon>& sablonlar()
{
    static const std::unordered_map<std::string_view, Sablon> tablo = {
        {"ucretsiz_oturum", [](const Kayit& k) { return k.metin("masa") + QStringLiteral(" ücretsiz açıldı (") + k.kim() + QStringLiteral(")."); }},
        {"ucretsiz_kapatma", [](const Kayit& k) {
             const QString sebep = k.metin("sebep");
             const QString aciklama = k.metin("aciklama");
             return k.metin("masa") + QStringLiteral(" hesabı ücretsiz kapatıldı: ") + k.tutar("ucretsizTutar")
                    + ekIse(!sebep.isEmpty(), QStringLiteral(" · ") + sebep)
                    + ekIse(!aciklama.isEmpty(), QStringLiteral(" · \"") + aciklama + QStringLiteral("\"")) + k.kimSonu();
         }},
        {"eksik_odeme", [](const Kayit& k) {
             return eksikYazisi(k.nesne(), true) + ekIse(!k.dolu("veresiye"), QStringLiteral(" · kalan alınmadan kapatıldı")) + k.kimSonu();
         }},
        {"ucretsiz_iptal", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" ilk ") + k.sayi("sinirDakika") + QStringLiteral(" dk içinde kapatıldı, süre ücreti alınmadı (")
                    + k.sayi("oynananDakika") + QStringLiteral(" dk oynandı · ") + k.kim() + QStringLiteral(").");
         }},
        {"hesap_birlestirme", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" hesabı ") + k.metin("hedef") + QStringLiteral(" hesabına aktarıldı: ") + k.tutar("tutar") + k.kimSonu();
         }},
        {"hediye_sure", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" masasına ") + k.sayi("dakika") + QStringLiteral(" dk hediye süre verildi: ") + k.tutar("tutar") + k.kimSonu();
         }},
        {"gun_sonu", gunSonu},
        {"stok_sayimi", [](const Kayit& k) {
             return QStringLiteral("Stok sayımı yapıldı: ") + k.sayi("farkliUrun") + QStringLiteral(" üründe fark") + k.kimSonu();
         }},
        {"turnuva_sampiyonu", [](const Kayit& k) {
             return k.metin("turnuva") + QStringLiteral(" turnuvasının şampiyonu: ") + k.metin("sampiyon") + QStringLiteral(".");
         }},
        {"kiralama_ucretsiz", [](const Kayit& k) {
             const QString sebep = k.metin("sebep");
             return k.metin("musteri") + QStringLiteral(" · ") + k.metin("cihaz") + QStringLiteral(" kiralaması ücretsiz iade edildi: ") + k.tutar("kira")
                    + QStringLiteral(" kira alınmadı") + ekIse(!sebep.isEmpty(), QStringLiteral(" · ") + sebep) + k.kimSonu();
         }},
        {"sim_yetkili", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(": ") + k.metin("yetkili") + QStringLiteral(" yetkili girişi yaptı (") + k.metin("islem") + QStringLiteral(").");
         }},
        {"sim_yetkili_hata", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(": yönetici şifresi ") + k.sayi("deneme") + QStringLiteral(" kez yanlış girildi, yetkili girişi ")
                    + k.sayi("dakika") + QStringLiteral(" dakika kilitlendi.");
         }},
        {"qor_koptu", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(": zelvanto QOR bağlantısı koptu") + ekIse(k.bayrak("acik"), QStringLiteral(" (süre açıktı)"))
                    + QStringLiteral(". Bilgisayar kilitsiz olabilir.");
         }},
        {"qor_ayar", [](const Kayit& k) { return k.metin("masa") + QStringLiteral(": zelvanto QOR ayar dosyası elle değiştirilmiş, ayar sıfırlandı."); }},
        {"kacak_oyun", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(": kaçak oyun şüphesi · ") + k.metin("sebep") + QStringLiteral(" ama süre açık değil.");
         }},
        {"kiralama_sorun", kiralamaSorun},
        {"odeme_geri_alma", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" hesabında ödeme geri alındı: ") + k.tutar("tutar") + QStringLiteral(" ") + k.metin("yontem") + k.kimSonu();
         }},
        {"hizmet_fiyat", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(": ") + k.sayi("adet") + QStringLiteral(" × ") + k.metin("urun") + QStringLiteral(" elle ") + k.tutar("tutar")
                    + QStringLiteral(" yazıldı, hesaplanan ") + k.tutar("hesaplanan") + k.kimSonu();
         }},
        {"urun_silme", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" hesabından ") + k.metin("urun") + QStringLiteral(" çıkarıldı: ") + k.tutar("tutar") + k.kimSonu();
         }},
        {"hesap_geri_acildi", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" hatalı kapanan hesap geri açıldı: ") + k.tutar("tutar") + k.kimSonu();
         }},
        {"sure_azalt", [](const Kayit& k) { return k.metin("masa") + QStringLiteral(": ") + k.sayi("dakika") + QStringLiteral(" dk süre düşüldü") + k.kimSonu(); }},
        {"odeme_duzeltme", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" ödeme şekli düzeltildi: ") + k.tutar("tutar") + QStringLiteral(" ") + k.metin("eski")
                    + QStringLiteral(" → ") + k.metin("yeni") + k.kimSonu();
         }},
        {"hizli_satis_silme", [](const Kayit& k) { return k.metin("masa") + QStringLiteral(" silindi: ") + k.tutar("tutar") + k.kimSonu(); }},
        {"yonetici_notu", [](const Kayit& k) { return k.metin("yazan") + QStringLiteral(": ") + k.metin("metin"); }},
        {"kasiyer_notu", [](const Kayit& k) { return k.metin("yazan") + QStringLiteral(": ") + k.metin("metin"); }},
        {"kayit_kurtarma", [](const Kayit& k) { return k.metin("mesaj"); }},
        {"bakiye_iade", [](const Kayit& k) {
             return k.metin("ad") + QStringLiteral(" bakiyesinden ") + k.tutar("tutar") + QStringLiteral(" ") + k.metin("yontem") + QStringLiteral(" iade edildi") + k.kimSonu();
         }},
        {"gider_onay", [](const Kayit& k) {
             const QString aciklama = k.metin("aciklama");
             return k.tutar("tutar") + QStringLiteral(" gider girildi: ") + k.metin("kategori") + ekIse(!aciklama.isEmpty(), QStringLiteral(" · ") + aciklama) + k.kimSonu();
         }},
        {"elektrik_kesintisi", elektrikKesintisi},
        {"masa_fiyat", masaFiyat},
        {"indirim", [](const Kayit& k) {
             const QString aciklama = k.metin("aciklama");
             return k.metin("masa") + QStringLiteral(" hesabına indirim yapıldı: ") + k.tutar("tutar") + ekIse(!aciklama.isEmpty(), QStringLiteral(" · ") + aciklama) + k.kimSonu();
         }},
        {"onay_istegi", [](const Kayit& k) { return QStringLiteral("Onay isteniyor: ") + k.metin("islem") + k.kimSonu(); }},
        {"randevu_iptal", [](const Kayit& k) {
             return k.metin("ad") + QStringLiteral(" randevusu iptal edildi") + ekIse(k.tam("iade") >= 1, QStringLiteral(", kapora iadesi ") + k.tutar("iade")) + k.kimSonu();
         }},
        {"gec_kalma", [](const Kayit& k) {
             return k.metin("personel") + QStringLiteral(" mesaiye ") + k.sayi("dakika") + QStringLiteral(" dk geç başladı (vardiya ") + k.metin("plan") + QStringLiteral(").");
         }},
        {"vardiya_devri", vardiyaDevri},
        // A bill's unpaid rest moved to another table: worded like a merge.
        {"kalan_aktarim", [](const Kayit& k) {
             return k.metin("masa") + QStringLiteral(" hesabının kalanı ") + k.metin("hedef") + QStringLiteral(" hesabına aktarıldı: ") + k.tutar("tutar") + k.kimSonu();
         }},
    };
    return tablo;
}

} // namespace

QString eksikYazisi(const json::Object& kayit, bool masali)
{
    const Kayit k(kayit);
    const QString masa = k.metin("masa");
    return ekIse(masali && !masa.isEmpty(), masa + QStringLiteral(" · ")) + k.tutar("hesap") + QStringLiteral(" hesap, ") + k.tutar("alinan")
           + QStringLiteral(" alındı, ") + k.tutar("eksik") + QStringLiteral(" eksik")
           + ekIse(k.dolu("veresiye"), QStringLiteral(" (veresiyeye yazıldı: ") + k.metin("veresiye") + QStringLiteral(")"));
}

QString bildirimYazisi(const json::Object& kayit)
{
    const Kayit k(kayit);
    const json::Value& tur = k.ham("tur");
    if (tur.is_string()) {
        const auto& s = tur.get_string();
        const auto& tablo = sablonlar();
        if (const auto it = tablo.find(std::string_view(s.data(), s.size())); it != tablo.end())
            return it->second(k);
    }
    return k.metin("tur") + QStringLiteral(" (") + k.kim() + QStringLiteral(")");
}
