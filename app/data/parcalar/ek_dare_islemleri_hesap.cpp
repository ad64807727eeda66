// Commands of a secondary register that work on a table's bill: products
// and services, the bill view, the stop for the bill and the payments.

#include "core/money/money.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri_ic.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"

#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri::ic {

json::Object hesapYok()
{
    return hata(u"Masada açık hesap yok."_s);
}

namespace {

json::Object hesapliHata(const QString& metin, const Komut& k)
{
    return hesapla(hata(metin), k);
}

json::Object hesapliTamam(const Komut& k)
{
    return hesapla(tamam(), k);
}

} // namespace

std::optional<json::Object> veresiyeReddi(const Komut& k, const QString& musteriId, qint64 tutar)
{
    const std::optional<QString> red = MusteriIslemleri::veresiyeKontrol(k.d, musteriId, tutar);
    if (!red)
        return std::nullopt;
    // Titled "Veresiye limiti aşıldı" by the register only when it is the
    // limit: an unknown or inactive customer is told as it is.
    const std::optional<Musteri> m = MusteriIslemleri::musteri(k.d, musteriId);
    json::Object o = hata(*red);
    o["limitAsildi"] = m && m->aktif;
    return hesapla(std::move(o), k);
}

namespace {

// The stop for the bill that a payment command makes first. It is told
// with the change the command goes on to make, or alone at the end when
// the command makes none (a refusal): the store hears of the command once.
class HesapIcinDurus
{
    Q_DISABLE_COPY_MOVE(HesapIcinDurus)

public:
    explicit HesapIcinDurus(const Komut& k)
        : _d(k.d)
    {
        {
            const QSignalBlocker sonraSoylenir(&_d);
            _soylenecek = DareIslemleri::stopForBill(_d, k.masa, k.simdi);
        }
        _dinleyici = QObject::connect(&_d, &DareStore::degisti, &_d, [this] { _soylenecek = false; });
    }
    ~HesapIcinDurus()
    {
        QObject::disconnect(_dinleyici);
        if (_soylenecek)
            Q_EMIT _d.degisti();
    }

private:
    DareStore& _d;
    bool _soylenecek = false;
    QMetaObject::Connection _dinleyici;
};

// The customer named by `musteri`: an id, or none for null. A value of any
// other type names no customer; the command refuses it with the bill.
struct MusteriAlani
{
    std::optional<QString> id;
    bool gecerli = true;
};

MusteriAlani musteriAlani(const Komut& k)
{
    const json::Value& v = k.veri["musteri"];
    if (v.is_null())
        return {std::nullopt, true};
    if (!v.is_string())
        return {std::nullopt, false};
    return {json::jStr(v), true};
}

} // namespace

json::Object urun(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    const Product* u = DareIslemleri::urun(k.d, k.metin("urun"));
    if (!u || !u->aktif)
        return hata(u"Ürün bulunamadı."_s);
    const Product kopya = *u;
    const qint64 adet = std::clamp<qint64>(k.sayi("adet", 1), 1, 50);
    if (auto red = DareIslemleri::urunEkle(k.d, k.masa, kopya, k.kaynak(), adet))
        return hata(*red);
    return tamam();
}

json::Object hizmetSat(Komut& k)
{
    if (!k.d.modul(Modul::yaziciTarayici))
        return hata(u"Yazıcı ve tarayıcı kapalı."_s);
    const QString hizmetId = k.metin("hizmet");
    const qint64 adet = std::clamp<qint64>(k.sayi("adet", 1), 1, 1000);
    std::optional<qint64> toplam;
    if (k.veri.varMi("toplam") && !k.veri["toplam"].is_null()) {
        toplam = k.sayi("toplam");
        if (!tutarGecerli(*toplam))
            return hata(u"Tutar gir."_s);
    }
    std::optional<QString> onaylayan;
    const YaziciHizmeti* hizmet = nullptr;
    for (const YaziciHizmeti& h : k.d.yaziciHizmetleri)
        if (h.id == hizmetId) {
            hizmet = &h;
            break;
        }
    if (hizmet && toplam && *toplam != EkHizmetIslemleri::hizmetTutari(k.d, k.masa, *hizmet, adet)) {
        OnaySonucu o = k.onay(Yetki::fiyatDegistirme, k.masaAdi + u" hesabında "_s + QString::number(adet) + u" × "_s
                                                          + hizmet->ad + u" tutarını "_s + money::formatTl(*toplam)
                                                          + u" yazmak"_s);
        if (o.cevap)
            return *o.cevap;
        onaylayan = o.onaylayan;
    }
    if (auto red = EkHizmetIslemleri::hizmetSat(k.d, k.masa, hizmetId,
                                                EkHizmetIslemleri::HizmetSatisi{adet, toplam, onaylayan}))
        return hata(*red);
    return tamam();
}

json::Object wifiSat(Komut& k)
{
    if (!k.d.modul(Modul::wifiSatis))
        return hata(u"Wi-Fi satışı kapalı."_s);
    const auto [red, kod] = EkHizmetIslemleri::wifiSat(k.d, k.masa, k.metin("paket"), k.simdi);
    if (red)
        return hata(*red);
    json::Object o = tamam();
    o["kod"] = json::str(kod.value_or(QString()));
    return o;
}

json::Object hesap(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    // The bill opens on the register: a table stopped before is priced
    // once, as on this register's bill screen.
    DareIslemleri::acilanHesabiGuncelle(k.d, k.masa, k.simdi);
    return hesapliTamam(k);
}

json::Object durdur(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    DareIslemleri::stopForBill(k.d, k.masa, k.simdi);
    return hesapliTamam(k);
}

json::Object anaKasaya(Komut& k)
{
    Session* s = k.oturum();
    if (!s)
        return hesapYok();
    s->hesapIsteyen = k.kasa.ad;
    DareIslemleri::stopForBill(k.d, k.masa, k.simdi);
    const qint64 kalan = k.oturum() ? k.oturum()->bill.remaining() : 0;
    k.olay(k.masaAdi + u" hesabı ana kasaya gönderildi ("_s + money::formatTl(kalan) + u")"_s);
    Q_EMIT k.d.degisti();
    return tamam();
}

json::Object ode(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    DareIslemleri::OdemeIstegi istek;
    istek.yontem = k.metin("yontem") == u"kart"_s ? PayMethod::kart : PayMethod::nakit;
    istek.at = k.simdi;
    istek.dare = k.kasa.ad;
    const HesapIcinDurus durus(k);
    if (!k.oturum())
        return hesapYok();
    const qint64 kalan = DareIslemleri::odenecekTutar(k.d, k.masa, istek).tutar;
    if (const auto tutar = k.tamSayi("tutar"); tutar && *tutar != kalan)
        return hesapliHata(DareIslemleri::hesapDegistiMetni, k);
    if (const auto red = DareIslemleri::odeyipKapat(k.d, k.masa, istek, DareIslemleri::KapanisSecenekleri{.now = k.simdi}))
        return hata(red->metin);
    k.olay(k.masaAdi + u" hesabı kapandı · "_s + money::formatTl(kalan) + u" "_s + label(istek.yontem));
    json::Object o = tamam();
    o["tutar"] = kalan;
    return o;
}

json::Object hesapUrun(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hesapYok();
    if (!s->bill.payments().isEmpty())
        return hata(u"Ödeme alındıktan sonra kalem değişmez; önce ödemeyi geri al."_s);
    const QString grup = k.metin("grup");
    if (k.bayrak("artir")) {
        DareIslemleri::addOneOfGroup(k.d, k.masa, grup, u"ek kasada + düğmesi ("_s + k.kasa.ad + u")"_s);
    } else {
        OnaySonucu o = k.onay(Yetki::urunSilme, k.masaAdi + u" hesabından ürün silmek"_s);
        if (o.cevap)
            return *o.cevap;
        if (auto red = DareIslemleri::hesaptanCikar(k.d, k.masa, grup, o.onaylayan.value_or(k.kullanici.ad),
                                                    k.simdi))
            return hata(*red);
    }
    return hesapliTamam(k);
}

json::Object musteriAra(Komut& k)
{
    const QString q = k.metin("q").trimmed().toLower();
    const QString qRakam = QString(q).remove(u' ');
    json::Array l;
    for (const Musteri& m : k.d.musteriler) {
        if (l.size() >= 30)
            break;
        if (!m.aktif)
            continue;
        if (!q.isEmpty() && !m.ad.toLower().contains(q) && !QString(m.telefon).remove(u' ').contains(qRakam))
            continue;
        json::Object o;
        o["id"] = json::str(m.id);
        o["ad"] = json::str(m.ad);
        o["telefon"] = json::str(m.telefon);
        o["borc"] = MusteriIslemleri::bakiye(k.d, m.id);
        o["bakiye"] = MusteriIslemleri::uyeBakiyesi(k.d, m.id);
        l.push_back(std::move(o));
    }
    json::Object o = tamam();
    o["musteriler"] = std::move(l);
    return o;
}

json::Object musteriBagla(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    const MusteriAlani m = musteriAlani(k);
    if (!m.gecerli)
        return hesapliHata(u"Müşteri bulunamadı."_s, k);
    if (m.id && !MusteriIslemleri::musteri(k.d, m.id))
        return hata(u"Müşteri bulunamadı."_s);
    DareIslemleri::hesabaMusteriBagla(k.d, k.masa, m.id);
    return hesapliTamam(k);
}

json::Object puanKullan(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    const qint64 tutar = k.sayi("tutar");
    if (!tutarGecerli(tutar))
        return hesapliHata(u"Tutar gir."_s, k);
    if (auto red = MusteriIslemleri::puanKullan(k.d, k.masa, tutar))
        return hesapliHata(*red, k);
    return hesapliTamam(k);
}

json::Object odemeAl(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    const HesapIcinDurus durus(k);
    if (!k.oturum())
        return hesapYok();
    const PayMethod yontem = json::jEnum(k.veri["yontem"], PayMethod::nakit);
    // A customer that is no id is refused before anyone is asked to approve.
    const bool musteriGerek = yontem == PayMethod::veresiye || yontem == PayMethod::bakiye;
    const MusteriAlani musteri = musteriGerek ? musteriAlani(k) : MusteriAlani{std::nullopt, true};
    if (!musteri.gecerli)
        return hesapliHata(u"Müşteri bulunamadı."_s, k);
    if (yontem == PayMethod::veresiye) {
        if (!k.d.modul(Modul::veresiye))
            return hata(u"Veresiye bu salonda kapalı."_s);
        if (auto yasak = JovaKiraIslemleri::jovaYasak(k.d, k.masa, u"veresiye"_s))
            return hata(*yasak);
    }
    if (yontem == PayMethod::bakiye && !k.d.modul(Modul::uyeBakiyesi))
        return hata(u"Üye bakiyesi kapalı."_s);
    // The customer is known before an approver is asked: an approval spent
    // on a payment that is then refused would count the approver's PIN, or
    // write an approval for nothing. An empty text names nobody.
    const std::optional<QString> musteriId =
        musteri.id && !musteri.id->isEmpty() ? musteri.id : std::optional<QString>();
    if (musteriGerek && !musteriId)
        return hesapliHata(u"Önce müşteri seç."_s, k);
    if (musteriGerek && !MusteriIslemleri::musteri(k.d, musteriId))
        return hesapliHata(u"Müşteri bulunamadı."_s, k);
    if (yontem == PayMethod::ucretsiz || yontem == PayMethod::aktarim)
        return hata(u"Geçersiz ödeme."_s);

    const PayMode mod = json::jEnum(k.veri["mod"], PayMode::tamami);
    const int kisi = int(std::clamp<qint64>(k.sayi("kisi", 2), 2, 12));
    const QStringList kalemler = json::jStrs(k.veri["kalemler"]);
    DareIslemleri::OdemeIstegi istek;
    istek.mod = mod;
    istek.yontem = yontem;
    istek.tutar = mod == PayMode::tutar ? k.sayi("tutar") : 0;
    istek.kalemler = kalemler;
    istek.kisi = kisi;
    qint64 tutar = 0;
    try {
        tutar = DareIslemleri::odenecekTutar(k.d, k.masa, istek).tutar;
    } catch (const BillException& e) {
        return hesapliHata(e.metin(), k);
    }
    if (mod == PayMode::tutar) {
        if (tutar < 1)
            return hesapliHata(u"Ödenecek tutar yok"_s, k);
        if (!tutarGecerli(tutar))
            return hesapliHata(u"Tutar kalandan büyük olamaz"_s, k);
    } else if (const auto gosterilen = k.tamSayi("tutar"); gosterilen && *gosterilen != tutar) {
        return hesapliHata(DareIslemleri::hesapDegistiMetni, k);
    }

    if (yontem == PayMethod::veresiye) {
        // Whether the customer may be charged this amount on credit is
        // known before an approver is asked, as whether the customer is
        // known at all.
        if (auto red = veresiyeReddi(k, *musteriId, tutar))
            return *red;
        OnaySonucu o = k.onay(Yetki::veresiye, k.masaAdi + u" hesabını veresiyeye yazmak"_s);
        if (o.cevap)
            return hesapla(*o.cevap, k);
        if (o.onaylayan)
            k.olayYaz(k.masaAdi + u" veresiye yazımına onay · onay: "_s + *o.onaylayan, k.masa);
    }

    if (const QString kisiAdi = k.metin("kisiAdi"); !kisiAdi.isEmpty())
        istek.odeyen = kisiAdi;
    istek.musteriId = musteriId;
    istek.at = k.simdi;
    istek.dare = k.kasa.ad;
    if (const auto red = DareIslemleri::odemeAl(k.d, k.masa, istek)) {
        json::Object o = hata(red->metin);
        if (red->neden != DareIslemleri::OdemeReddi::Neden::hesap)
            o["limitAsildi"] = red->neden == DareIslemleri::OdemeReddi::Neden::veresiyeLimiti;
        return hesapla(std::move(o), k);
    }
    return hesapliTamam(k);
}

} // namespace EkDareIslemleri::ic
