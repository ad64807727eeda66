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

// The keys of a closed bill that the ledger reads, found in one pass: a
// bill has a few dozen keys, and looking each up in turn was most of the
// cost of a year's search texts.
struct HesapAlanlari
{
    const json::Value* id = &json::yok();
    const json::Value* masa = &json::yok();
    const json::Value* title = &json::yok();
    const json::Value* lines = &json::yok();
    const json::Value* musteriId = &json::yok();
    const json::Value* eksik = &json::yok();
    const json::Value* ucretsiz = &json::yok();
    const json::Value* ucretsizOturum = &json::yok();
    const json::Value* ucretsizIptal = &json::yok();
    const json::Value* payments = &json::yok();
    const json::Value* closedAt = &json::yok();
    const json::Value* cashier = &json::yok();
    const json::Value* total = &json::yok();
    const json::Value* freeTotal = &json::yok();

    explicit HesapAlanlari(const json::Object& k)
    {
        for (const auto& kv : k) {
            const std::string_view a(kv.key().data(), kv.key().size());
            const json::Value* v = &kv.value();
            // By length first: most keys of a bill are none of these.
            switch (a.size()) {
            case 2: if (a == "id") id = v; break;
            case 4: if (a == "masa") masa = v; break;
            case 5:
                if (a == "title") title = v;
                else if (a == "lines") lines = v;
                else if (a == "eksik") eksik = v;
                else if (a == "total") total = v;
                break;
            case 7: if (a == "cashier") cashier = v; break;
            case 8:
                if (a == "ucretsiz") ucretsiz = v;
                else if (a == "payments") payments = v;
                else if (a == "closedAt") closedAt = v;
                break;
            case 9:
                if (a == "musteriId") musteriId = v;
                else if (a == "freeTotal") freeTotal = v;
                break;
            case 13: if (a == "ucretsizIptal") ucretsizIptal = v; break;
            case 14: if (a == "ucretsizOturum") ucretsizOturum = v; break;
            default: break;
            }
        }
    }
};

const KapaliHesap& hesapKaydi(const IslemSatiri& s)
{
    return *static_cast<const KapaliHesap*>(s.kayit);
}

// An event's row.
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
    // Rows point at the bills as the store keeps them; a bill is read from
    // its text only when its row is shown or searched.
    RaporIslemleri::kapanisAraligindakiKayitlar(d, bas, son, [&](const KapaliHesap& k) {
        if (!d.paketKaydi(k))
            return;
        IslemSatiri s;
        s.zaman = json::jTarih(k.alan("closedAt"));
        s.tur = IslemTuru::hesap;
        s.kayit = &k;
        s.kasiyer = json::jStr(k.alan("cashier"));
        s.tutarVar = true;
        s.tutar = json::jInt(k.alan("total")) - json::jInt(k.alan("freeTotal"));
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
    const QString* onceki = nullptr;
    for (const IslemSatiri& s : _satirlar) {
        ++_sayilar[std::size_t(s.tur)];
        // Runs of one cashier are common: the set is asked once per run.
        if (!s.kasiyer.isEmpty() && !(onceki && *onceki == s.kasiyer))
            kasiyerler.insert(s.kasiyer);
        onceki = &s.kasiyer;
    }
    _sayilar[std::size_t(IslemTuru::hepsi)] = int(_satirlar.size());
    _kasiyerler = QStringList(kasiyerler.begin(), kasiyerler.end());
    std::sort(_kasiyerler.begin(), _kasiyerler.end(), [](const QString& a, const QString& b) { return a < b; });
}

IslemDokumu::Sonuc IslemDokumu::suz(const Suzme& sz) const
{
    Sonuc r;
    const QString aranan = sz.arama.trimmed().toLower();
    if (!aranan.isEmpty() && _aramalar.size() != _satirlar.size())
        aramalariKur();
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

void IslemDokumu::aramalariKur() const
{
    aramaHazirla(_satirlar.size());
}

bool IslemDokumu::aramaHazirla(std::size_t adet) const
{
    _aramalar.reserve(_satirlar.size());
    const std::size_t son = std::min(_satirlar.size(), _aramalar.size() + adet);
    // The bills of the rows are read from their texts some thousands at a
    // time, on helper threads; the other rows between them as they come.
    std::vector<const KapaliHesap*> hesaplar;
    for (std::size_t i = _aramalar.size(); i < son; ++i)
        if (_satirlar[i].tur == IslemTuru::hesap)
            hesaplar.push_back(&hesapKaydi(_satirlar[i]));
    const auto digerleri = [&] {
        while (_aramalar.size() < son && _satirlar[_aramalar.size()].tur != IslemTuru::hesap)
            _aramalar.push_back(aramaMetni(_satirlar[_aramalar.size()]));
    };
    KapaliHesap::siraylaOku(hesaplar, 2048, [&](std::size_t, const json::Object& k) {
        digerleri();
        _aramalar.push_back(aramaMetni(_satirlar[_aramalar.size()], &k));
    });
    digerleri();
    return _aramalar.size() == _satirlar.size();
}

QString IslemDokumu::aramaMetni(const IslemSatiri& s, const json::Object* okunanHesap) const
{
    const IslemMetni m = metin(s, DareRenk::acik(), false, okunanHesap);
    QString a;
    a.reserve(m.baslik.size() + m.detay.size() + m.kasiyer.size() + m.odeme.size() + 3);
    a += m.baslik;
    a += u' ';
    a += m.detay;
    a += u' ';
    a += m.kasiyer;
    a += u' ';
    a += m.odeme;
    return std::move(a).toLower();
}

QString IslemDokumu::anahtar(const IslemSatiri& s)
{
    switch (s.tur) {
    case IslemTuru::hesap: return u"h"_s + json::jStr(hesapKaydi(s).alan("id"));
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

IslemMetni IslemDokumu::metin(const IslemSatiri& s, const DareRenk& r, bool anahtarla) const
{
    return metin(s, r, anahtarla, nullptr);
}

IslemMetni IslemDokumu::metin(const IslemSatiri& s, const DareRenk& r, bool anahtarla,
                              const json::Object* okunanHesap) const
{
    IslemMetni m;
    m.kasiyer = s.kasiyer;
    if (s.tutarVar)
        m.tutar = s.tutar;
    switch (s.tur) {
    case IslemTuru::hesap: {
        const json::Object kendi = okunanHesap ? json::Object() : hesapKaydi(s).nesne();
        const json::Object& k = okunanHesap ? *okunanHesap : kendi;
        const HesapAlanlari j(k);
        m.hesap = &hesapKaydi(s);
        if (anahtarla)
            m.anahtar = u"h"_s + json::jStr(*j.id);
        QString masa = json::jStr(*j.masa);
        if (masa.isEmpty())
            masa = json::jStr(*j.title);
        m.baslik = masa + u" · hesap"_s;
        m.detay = QString::number(json::jList(*j.lines).size()) + u" kalem"_s;
        if (j.musteriId->is_string()) {
            const QString musteri = musteriAdi(json::jStr(*j.musteriId));
            if (!musteri.isEmpty())
                m.detay += u" · "_s + musteri;
        }
        const bool eksik = !j.eksik->is_null();
        const bool ucretsiz = !j.ucretsiz->is_null();
        if (eksik)
            m.detay += u" · "_s + eksikYazisi(json::jMap(*j.eksik), false);
        else if (ucretsiz)
            m.detay += u" · ücretsiz kapatıldı"_s;
        if (json::jBool(*j.ucretsizOturum))
            m.detay += u" · ücretsiz oturum"_s;
        if (!j.ucretsizIptal->is_null())
            m.detay += u" · ücretsiz iptal"_s;
        std::array<bool, 7> goruldu{};
        for (const json::Value& p : json::jList(*j.payments)) {
            const PayMethod y = odemeYontemi(json::Okuyucu(p)["method"]);
            if (goruldu[std::size_t(y)])
                continue;
            goruldu[std::size_t(y)] = true;
            if (!m.odeme.isEmpty())
                m.odeme += u", "_s;
            m.odeme += label(y);
        }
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
