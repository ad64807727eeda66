#include "features/rapor/islem_dokumu.h"

#include "core/billing/bill_kayitlari.h"
#include "core/money/money.h"
#include "data/bildirim_metinleri.h"
#include "data/dare_store.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/bicimler.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An unknown method reads as cash.
PayMethod odemeYontemi(const json::Value& v)
{
    return json::jEnum(v, PayMethod::nakit);
}

bool varMi(const json::Okuyucu& j, std::string_view k)
{
    return j.varMi(k) && !j[k].is_null();
}

const json::Object& nesne(const IslemSatiri& s)
{
    return *static_cast<const json::Object*>(s.kayit);
}

QString gunSonuFarki(qint64 fark)
{
    if (fark == 0)
        return u"fark yok"_s;
    return u"fark "_s + (fark > 0 ? u"+"_s : QString()) + money::formatTl(fark);
}

qint64 gunSonuToplamFarki(const GunSonu& g)
{
    return g.sayilanNakit + g.sayilanKart + g.sayilanHavale - g.beklenenNakit - g.beklenenKart - g.beklenenHavale;
}

} // namespace

QString etiket(IslemTuru t)
{
    switch (t) {
    case IslemTuru::hepsi: return u"Hepsi"_s;
    case IslemTuru::hesap: return u"Hesaplar"_s;
    case IslemTuru::dare: return u"Dare hareketleri"_s;
    case IslemTuru::gider: return u"Giderler"_s;
    case IslemTuru::stok: return u"Stok"_s;
    case IslemTuru::gunSonu: return u"Gün sonları"_s;
    case IslemTuru::diger: return u"Diğer"_s;
    }
    return QString();
}

QString olayEtiketi(const QString& tur)
{
    static const QHash<QString, QString> etiketler{
        {u"randevu"_s, u"Randevu"_s},
        {u"bekleme"_s, u"Bekleme salonu"_s},
        {u"aktarma"_s, u"Masa aktarma"_s},
        {u"mesai"_s, u"Mesai"_s},
        {u"kiralama"_s, u"Kiralama"_s},
        {u"jeton"_s, u"Jeton"_s},
        {u"birlestirme"_s, u"Hesap birleştirme"_s},
        {u"ekipman"_s, u"Ücretli ekipman"_s},
        {u"kesinti"_s, u"Elektrik kesintisi"_s},
        {u"geri_alma"_s, u"Ödeme geri alma"_s},
        {u"geri_acma"_s, u"Hesap geri açıldı"_s},
        {u"urun"_s, u"Ürün eklendi"_s},
        {u"qr"_s, u"QR talebi"_s},
        {u"wuz"_s, u"Uygulama talebi"_s},
        {u"odeme_duzeltme"_s, u"Ödeme şekli düzeltme"_s},
        {u"urun_silme"_s, u"Hesaptan silme"_s},
        {u"hizmet_fiyat"_s, u"Elle tutar"_s},
        {u"fiyat"_s, u"Masa fiyatı"_s},
        {u"sure"_s, u"Süre ekleme / düşme"_s},
        {u"gelir_silme"_s, u"Gelir silindi"_s},
        {u"ekkasa"_s, u"Ek kasa"_s},
        {u"pc_guc"_s, u"PC aç / kapat"_s},
        {u"usb"_s, u"USB"_s},
        {u"yasakli"_s, u"Yasaklı program"_s},
        {u"temizlik"_s, u"PC temizliği"_s},
        {u"bakiye_hediye"_s, u"Hediye bakiye"_s},
        {u"oyun_hesabi"_s, u"Oyun hesabı"_s},
        {u"bakim"_s, u"Bakım"_s},
        {u"nakit_indirim"_s, u"Nakit indirimi"_s},
        {u"cikti"_s, u"Masadan çıktı"_s},
        {u"ekran_izleme"_s, u"Ekran izleme"_s},
        {u"performans"_s, u"Performans uyarısı"_s},
        {u"hiz"_s, u"İnternet hızı"_s},
        {u"bakiye_iade"_s, u"Bakiye iadesi"_s},
    };
    return etiketler.value(tur, tur);
}

IslemDokumu::IslemDokumu(const DareStore& d, const Tarih& bas, const Tarih& son) : _d(&d)
{
    const bool jova = d.paket() == Paket::jova;
    const auto icinde = [&](const Tarih& t) { return !t.isBefore(bas) && t.isBefore(son); };

    // Bills: the report's index of closing times finds those of the range.
    RaporIslemleri::kapanisAraligindakiler(d, bas, son, [&](const json::Object& k) {
        if (!d.paketKaydi(k))
            return;
        const json::Okuyucu j(k);
        IslemSatiri s;
        s.zaman = json::jTarih(j["closedAt"]);
        s.tur = IslemTuru::hesap;
        s.kayit = &k;
        s.kasiyer = json::jStr(j["cashier"]);
        s.tutarVar = true;
        s.tutar = json::jInt(j["total"]) - json::jInt(j["freeTotal"]);
        _satirlar.push_back(std::move(s));
    });
    for (const DareHareketi* h : d.paketHareketleri()) {
        if (!icinde(h->tarih))
            continue;
        IslemSatiri s;
        s.zaman = h->tarih;
        s.tur = h->tur == DareHareketTuru::gider ? IslemTuru::gider : IslemTuru::dare;
        s.kayit = h;
        s.kasiyer = h->kasiyer;
        s.tutarVar = true;
        s.tutar = h->tutar;
        _satirlar.push_back(std::move(s));
    }
    if (d.urunSatisi()) {
        StokIslemleri::hareketleriGez(d, bas, son, [&](const StokHareket& h) {
            if (h.tur == StokTuru::satis)
                return;
            IslemSatiri s;
            s.zaman = h.tarih;
            s.tur = IslemTuru::stok;
            s.kayit = &h;
            s.kasiyer = h.kasiyer;
            _satirlar.push_back(std::move(s));
        });
    }
    static const QSet<QString> jovaOlaylari{u"mesai"_s, u"kesinti"_s, u"sim_odeme"_s,
                                            u"qor"_s,   u"kayit"_s,   u"uzak_komut"_s};
    for (const json::Object& o : d.olaylar) {
        const json::Okuyucu j(o);
        const Tarih t = json::jTarih(j["tarih"]);
        if (!icinde(t))
            continue;
        if (jova) {
            const json::Value& masa = j["masaId"];
            if (masa.is_string() ? !json::jStr(masa).startsWith(u"jova_"_s)
                                 : !jovaOlaylari.contains(json::jStr(j["tur"])))
                continue;
        }
        IslemSatiri s;
        s.zaman = t;
        s.tur = IslemTuru::diger;
        s.kayit = &o;
        s.kasiyer = json::jStr(j["kasiyer"]);
        _satirlar.push_back(std::move(s));
    }
    for (const GunSonu& g : d.gunSonlari) {
        if (!icinde(g.bitis))
            continue;
        IslemSatiri s;
        s.zaman = g.bitis;
        s.tur = IslemTuru::gunSonu;
        s.kayit = &g;
        s.kasiyer = g.kasiyer;
        _satirlar.push_back(std::move(s));
    }

    std::stable_sort(_satirlar.begin(), _satirlar.end(),
                     [](const IslemSatiri& a, const IslemSatiri& b) { return b.zaman < a.zaman; });

    QSet<QString> kasiyerler;
    for (const IslemSatiri& s : _satirlar) {
        ++_sayilar[std::size_t(s.tur)];
        if (!s.kasiyer.isEmpty())
            kasiyerler.insert(s.kasiyer);
    }
    _sayilar[std::size_t(IslemTuru::hepsi)] = int(_satirlar.size());
    _kasiyerler = QStringList(kasiyerler.begin(), kasiyerler.end());
    std::sort(_kasiyerler.begin(), _kasiyerler.end(), [](const QString& a, const QString& b) { return a < b; });
}

IslemDokumu::Sonuc IslemDokumu::suz(const Suzme& sz) const
{
    Sonuc r;
    const QString aranan = sz.arama.trimmed().toLower();
    if (!aranan.isEmpty() && _aramalar.size() != _satirlar.size()) {
        _aramalar.clear();
        _aramalar.reserve(_satirlar.size());
        for (const IslemSatiri& s : _satirlar)
            _aramalar.push_back(aramaMetni(s));
    }
    for (int i = 0; i < int(_satirlar.size()); ++i) {
        const IslemSatiri& s = _satirlar[std::size_t(i)];
        if (sz.tur != IslemTuru::hepsi && sz.tur != s.tur)
            continue;
        if (sz.kasiyer && *sz.kasiyer != s.kasiyer)
            continue;
        if (!aranan.isEmpty() && !_aramalar[std::size_t(i)].contains(aranan))
            continue;
        r.gosterilen.push_back(i);
        if (s.tutarVar) {
            if (s.tutar > 0)
                r.giren += s.tutar;
            else
                r.cikan -= s.tutar;
        }
    }
    return r;
}

QString IslemDokumu::aramaMetni(const IslemSatiri& s) const
{
    const IslemMetni m = metin(s, DareRenk::acik());
    return (m.baslik + u' ' + m.detay + u' ' + m.kasiyer + u' ' + m.odeme).toLower();
}

QString IslemDokumu::anahtar(const IslemSatiri& s)
{
    switch (s.tur) {
    case IslemTuru::hesap: return u"h"_s + json::jStr(json::Okuyucu(nesne(s))["id"]);
    case IslemTuru::dare:
    case IslemTuru::gider: return u"k"_s + static_cast<const DareHareketi*>(s.kayit)->id;
    case IslemTuru::stok: return u"s"_s + static_cast<const StokHareket*>(s.kayit)->id;
    case IslemTuru::diger: return u"o"_s + json::jStr(json::Okuyucu(nesne(s))["id"]);
    case IslemTuru::gunSonu: return u"g"_s + static_cast<const GunSonu*>(s.kayit)->id;
    case IslemTuru::hepsi: break;
    }
    return QString();
}

QString IslemDokumu::musteriAdi(const QString& id) const
{
    if (!_musteriler) {
        _musteriler.emplace();
        for (const Musteri& m : _d->musteriler)
            _musteriler->insert(m.id, m.ad);
    }
    return _musteriler->value(id);
}

QString IslemDokumu::urunAdi(const QString& id) const
{
    if (!_urunler) {
        _urunler.emplace();
        for (const Product& p : _d->urunler)
            _urunler->insert(p.id, p.name);
    }
    const auto it = _urunler->constFind(id);
    return it == _urunler->constEnd() ? id : *it;
}

IslemMetni IslemDokumu::metin(const IslemSatiri& s, const DareRenk& r) const
{
    IslemMetni m;
    m.kasiyer = s.kasiyer;
    if (s.tutarVar)
        m.tutar = s.tutar;
    switch (s.tur) {
    case IslemTuru::hesap: {
        const json::Object& k = nesne(s);
        const json::Okuyucu j(k);
        m.hesap = &k;
        m.anahtar = u"h"_s + json::jStr(j["id"]);
        QString masa = json::jStr(j["masa"]);
        if (masa.isEmpty())
            masa = json::jStr(j["title"]);
        m.baslik = masa + u" · hesap"_s;
        QStringList detay{QString::number(json::jList(j["lines"]).size()) + u" kalem"_s};
        const QString musteri = musteriAdi(json::jStr(j["musteriId"]));
        if (!musteri.isEmpty())
            detay << musteri;
        const bool eksik = varMi(j, "eksik");
        const bool ucretsiz = varMi(j, "ucretsiz");
        if (eksik)
            detay << eksikYazisi(json::jMap(j["eksik"]), false);
        else if (ucretsiz)
            detay << u"ücretsiz kapatıldı"_s;
        if (json::jBool(j["ucretsizOturum"]))
            detay << u"ücretsiz oturum"_s;
        if (varMi(j, "ucretsizIptal"))
            detay << u"ücretsiz iptal"_s;
        m.detay = detay.join(u" · "_s);
        QStringList yontemler;
        for (const json::Value& p : json::jList(j["payments"])) {
            const QString l = label(odemeYontemi(json::Okuyucu(p)["method"]));
            if (!yontemler.contains(l))
                yontemler << l;
        }
        m.odeme = yontemler.join(u", "_s);
        if (eksik || ucretsiz)
            m.renk = r.uyari;
        break;
    }
    case IslemTuru::dare:
    case IslemTuru::gider: {
        const auto& h = *static_cast<const DareHareketi*>(s.kayit);
        m.anahtar = u"k"_s + h.id;
        m.baslik = etiket(h.tur);
        m.detay = h.aciklama;
        m.odeme = label(h.yontem);
        if (h.tutar < 0)
            m.renk = r.uyari;
        break;
    }
    case IslemTuru::stok: {
        const auto& h = *static_cast<const StokHareket*>(s.kayit);
        m.anahtar = u"s"_s + h.id;
        m.baslik = etiket(h.tur) + u" · "_s + urunAdi(h.urunId);
        m.detay = (h.adet >= 1 ? u"+"_s : QString()) + QString::number(h.adet) + u" adet"_s;
        if (h.birimMaliyet >= 1)
            m.detay += u" · değeri "_s + money::formatTl(h.adet * h.birimMaliyet);
        if (!h.aciklama.isEmpty())
            m.detay += u" · "_s + h.aciklama;
        break;
    }
    case IslemTuru::diger: {
        const json::Okuyucu j(nesne(s));
        m.anahtar = u"o"_s + json::jStr(j["id"]);
        m.baslik = olayEtiketi(json::jStr(j["tur"]));
        m.detay = json::jStr(j["aciklama"]);
        break;
    }
    case IslemTuru::gunSonu: {
        const auto& g = *static_cast<const GunSonu*>(s.kayit);
        const json::Okuyucu ozet(g.ozet);
        m.gunSonu = &g;
        m.anahtar = u"g"_s + g.id;
        m.baslik = u"Gün sonu alındı"_s;
        const qint64 fark = gunSonuToplamFarki(g);
        m.detay = u"Dönem "_s + ortak::tarihSaat(g.baslangic) + u" → "_s + ortak::tarihSaat(g.bitis) + u" · ciro "_s +
                  money::formatTl(json::jInt(ozet["ciro"])) + u" · "_s +
                  QString::number(json::jInt(ozet["hesapSayisi"])) + u" hesap · "_s + gunSonuFarki(fark);
        m.renk = fark < 0 ? r.uyari : r.ana;
        break;
    }
    case IslemTuru::hepsi:
        break;
    }
    return m;
}
