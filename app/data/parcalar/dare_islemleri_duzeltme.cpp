#include "data/parcalar/dare_islemleri_ek.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/stok_islemleri.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

bool duzeltilebilirYontem(PayMethod m)
{
    return m == PayMethod::nakit || m == PayMethod::kart || m == PayMethod::havale;
}

Tarih kapanis(const json::Object& kayit)
{
    return json::jTarih(json::Okuyucu(kayit)["closedAt"]);
}

// Cash discounts are offered only on a bill paid in cash; a line still
// paid by lines stays as it is.
void nakitIndirimleriniKaldir(Bill& b)
{
    QStringList ids;
    for (const BillLine& l : b.lines())
        if (l.id.startsWith(u"indirim-nakit-"_s) && !b.paidBy().contains(l.id))
            ids << l.id;
    for (const QString& id : ids)
        b.removeLine(id);
}

// Past any closing time of the period, also one written while the
// register's clock ran ahead.
Tarih donemSonrasi()
{
    return Tarih::yerel(9999, 12, 30);
}

// Newest closing first, bills closed at the same time as they were given,
// on the closing times kept beside the bills' texts: no bill is read, and
// no tree is moved (a tree moved into another's memory is a deep copy).
void yeniAcilanaGore(std::vector<const KapaliHesap*>& l)
{
    std::vector<std::pair<Tarih, const KapaliHesap*>> t;
    t.reserve(l.size());
    for (const KapaliHesap* k : l)
        t.emplace_back(json::jTarih(k->alan("closedAt")), k);
    std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return b.first.isBefore(a.first); });
    for (std::size_t i = 0; i < t.size(); ++i)
        l[i] = t[i].second;
}

} // namespace

// --- undoing a payment of an open bill ---------------------------------------

std::optional<QString> odemeGeriAl(DareStore& d, const QString& masaId, int odemeNo,
                                   const std::optional<QString>& onaylayan, std::optional<Tarih> now,
                                   const std::optional<GosterilenOdeme>& gosterilen)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    std::optional<Payment> odeme;
    for (const Payment& p : s->bill.payments())
        if (p.no == odemeNo && !odeme)
            odeme = p;
    // The approval covers the payment its question showed: one undone
    // meanwhile is a bill that changed, not a payment to look for.
    if (!odeme)
        return gosterilen ? hesapDegistiMetni : u"Ödeme bulunamadı."_s;
    if (gosterilen
        && (gosterilen->tutar != odeme->amount || (gosterilen->yontem && *gosterilen->yontem != odeme->method)))
        return hesapDegistiMetni;

    Bill yeni = s->bill;
    yeni.undoPayment(odemeNo, s->birlesenOdemeler);
    bool nakitVar = false;
    for (const Payment& p : yeni.payments())
        nakitVar = nakitVar || p.method == PayMethod::nakit;
    if (!nakitVar)
        nakitIndirimleriniKaldir(yeni);
    s->bill = yeni;
    // The number is gone with its payment; the bill never gives it again.
    s->birlesenOdemeler.erase(odemeNo);

    const std::optional<QString> onay = _anilacakOnaylayan(d, onaylayan);
    const QString yontem = label(odeme->method);
    IslemKapisi::olayEkle(d, u"geri_alma"_s,
               s->station.name + u": "_s + QString::number(odemeNo) + u". ödeme geri alındı ("_s
                   + money::formatTl(odeme->amount) + u" "_s + yontem + u")"_s
                   + (onay ? u" · onay: "_s + *onay : QString()),
               anVeyaSimdi(now), masaId);
    json::Object yuk;
    yuk["masa"] = json::str(s->station.name);
    yuk["tutar"] = odeme->amount;
    yuk["yontem"] = json::str(yontem);
    yuk["kasiyer"] = json::str(d.cashier());
    if (onay)
        yuk["onaylayan"] = json::str(*onay);
    IslemKapisi::yoneticiyeBildir(d, u"odeme_geri_alma"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

// --- the method of a closed bill's payment -----------------------------------

bool odemeDuzeltilebilir(const DareStore& d, const json::Object& kayit)
{
    return !kapanis(kayit).isBefore(d.donemBaslangici());
}

std::optional<QString> odemeYontemiDuzelt(DareStore& d, const QString& hesapId, qint64 odemeNo, PayMethod yeni,
                                          const std::optional<GosterilenOdeme>& gosterilen)
{
    if (!duzeltilebilirYontem(yeni))
        return u"Yalnız nakit, kart ve havale seçilebilir."_s;
    qsizetype i = 0;
    while (i < d.hesaplar.size() && json::jStr(d.hesaplar[i].alan("id")) != hesapId)
        ++i;
    if (i == d.hesaplar.size())
        return u"Hesap bulunamadı."_s;
    const json::Object kayit = d.hesaplar[i].nesne();
    if (!odemeDuzeltilebilir(d, kayit))
        return u"Bu hesap gün sonuna girdi; ödeme şekli artık değiştirilemez."_s;
    // A stored record keeps its payments as they were written, numbers
    // given twice by an older build included: a number that names two
    // payments names neither.
    const json::Value& odemeler = json::Okuyucu(kayit)["payments"];
    std::optional<std::size_t> sira;
    int bulunan = 0;
    if (odemeler.is_array()) {
        const json::Array& a = odemeler.get_array();
        for (std::size_t k = 0; k < a.size(); ++k)
            if (a[k].is_object() && json::jInt(json::Okuyucu(a[k])["no"]) == odemeNo) {
                if (!sira)
                    sira = k;
                ++bulunan;
            }
    }
    if (!sira)
        return u"Ödeme bulunamadı."_s;
    if (bulunan > 1)
        return u"Bu hesapta aynı numaralı birden çok ödeme var; ödeme şekli değiştirilemez."_s;
    const json::Value& odeme = odemeler.get_array()[*sira];
    const PayMethod eski = json::jEnum(json::Okuyucu(odeme)["method"], PayMethod::nakit);
    // The change covers the payment the screen showed; one corrected from
    // another register meanwhile is not changed again unseen.
    if (gosterilen
        && (gosterilen->tutar != json::jInt(json::Okuyucu(odeme)["amount"])
            || (gosterilen->yontem && *gosterilen->yontem != eski)))
        return hesapDegistiMetni;
    if (!duzeltilebilirYontem(eski))
        return u"Yalnız nakit, kart ve havale ödemeleri değiştirilebilir."_s;
    if (eski == yeni)
        return std::nullopt;

    const qint64 tutar = json::jInt(json::Okuyucu(odeme)["amount"]);
    const json::Okuyucu j(kayit);
    const QString masa = json::jStr(j["masa"]).isEmpty() ? json::jStr(j["title"]) : json::jStr(j["masa"]);
    const std::optional<QString> masaId =
        j["masaId"].is_string() ? std::optional<QString>(json::jStr(j["masaId"])) : std::nullopt;
    const std::optional<Kullanici> k = d.yetkiKullanicisi();
    const QString yapan = k && !k->ad.isEmpty() ? k->ad : d.cashier();

    d.hesaplar.duzenle(i).duzenle([&](json::Object& o) {
        o["payments"].get_array()[*sira].get_object()["method"] = json::enumYaz(yeni);
    });
    IslemKapisi::olayEkle(d, u"odeme_duzeltme"_s,
               masa + u": "_s + QString::number(odemeNo) + u". ödeme "_s + label(eski) + u" → "_s + label(yeni)
                   + u" olarak düzeltildi ("_s + money::formatTl(tutar) + u") · "_s + yapan,
               std::nullopt, masaId);
    json::Object yuk;
    yuk["masa"] = json::str(masa);
    yuk["tutar"] = tutar;
    yuk["eski"] = json::str(label(eski));
    yuk["yeni"] = json::str(label(yeni));
    yuk["kasiyer"] = json::str(yapan);
    IslemKapisi::yoneticiyeBildir(d, u"odeme_duzeltme"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

QList<json::Object> odemesiDuzeltilebilirHesaplar(const DareStore& d, const QString& masaId, int adet)
{
    // Only the bills of the open period can be corrected. The card menu asks
    // this of every free station it opens on: the station's bills are chosen
    // and ordered on the fields kept beside them, and read newest first
    // until enough are found.
    std::vector<const KapaliHesap*> masanin;
    RaporIslemleri::kapanisAraligindakiKayitlar(d, d.donemBaslangici(), donemSonrasi(), [&](const KapaliHesap& k) {
        const json::Value& m = k.alan("masaId");
        if (m.is_string() && json::jStr(m) == masaId)
            masanin.push_back(&k);
    });
    yeniAcilanaGore(masanin);
    QList<json::Object> l;
    for (const KapaliHesap* k : masanin) {
        if (l.size() >= adet)
            break;
        json::Object kayit = k->nesne();
        const json::Array& odemeler = json::jList(json::Okuyucu(kayit)["payments"]);
        if (std::any_of(odemeler.begin(), odemeler.end(), [](const json::Value& p) {
                return p.is_object()
                       && duzeltilebilirYontem(
                           json::jEnum(json::Okuyucu(p.get_object())["method"], PayMethod::ucretsiz));
            }))
            l.append(std::move(kayit));
    }
    return l;
}

DonemNakitOdemeleri donemNakitOdemeleri(const DareStore& d, qsizetype enCok)
{
    // Only the stretch of the list that can hold the period is looked at,
    // and of it only the bills whose text names the method at all; they are
    // ordered newest first on the closing times kept beside them, then each
    // is read once, some hundreds at a time while the next are read, and let
    // go: the newest payments are kept, the rest counted.
    std::vector<const KapaliHesap*> hesaplar;
    RaporIslemleri::kapanisAraligindakiKayitlar(d, d.donemBaslangici(), d.gunSonuSonu(), [&](const KapaliHesap& k) {
        if (k.metin().find("\"nakit\"") != std::string::npos)
            hesaplar.push_back(&k);
    });
    yeniAcilanaGore(hesaplar);
    DonemNakitOdemeleri sonuc;
    KapaliHesap::siraylaOku(hesaplar, 512, [&](std::size_t i, const json::Object& kayit) {
        const json::Okuyucu j(kayit);
        for (const json::Value& v : json::jList(j["payments"])) {
            if (!v.is_object())
                continue;
            const json::Okuyucu p(v.get_object());
            const json::Value& yontem = p["method"];
            if (!yontem.is_string() || yontem.get_string() != "nakit")
                continue;
            const qint64 tutar = json::jInt(p["amount"]);
            if (tutar <= 0)
                continue;
            if (sonuc.enYeniler.size() >= enCok) {
                ++sonuc.digerleri;
                continue;
            }
            const QString masa = json::jStr(j["masa"]);
            sonuc.enYeniler.append({json::jStr(j["id"]), json::jTarih(hesaplar[i]->alan("closedAt")),
                                    masa.isEmpty() ? json::jStr(j["title"]) : masa, json::jStr(j["cashier"]),
                                    json::jInt(p["no"]), tutar});
        }
    });
    return sonuc;
}

// --- reopening a bill closed by mistake --------------------------------------

std::optional<std::chrono::microseconds> geriAcmaKalan(const DareStore& d, const QString& masaId,
                                                       std::optional<Tarih> now)
{
    const SonKapanan* son = d.sonKapananlar.find(masaId);
    if (!son || d.oturumlar.contains(masaId))
        return std::nullopt;
    const qint64 kalan = anVeyaSimdi(now).usTo(son->zaman.addSecs(300));
    if (kalan <= 0 || son->zaman.isBefore(d.donemBaslangici()))
        return std::nullopt;
    // The record is still there unless it was reopened or dropped; it was
    // closed in this period, so the older history is not read.
    bool var = false;
    RaporIslemleri::kapanisAraligindakiler(d, d.donemBaslangici(), donemSonrasi(), [&](const json::Object& kayit) {
        var = var || json::jStr(json::Okuyucu(kayit)["id"]) == son->kayitId;
    });
    if (!var)
        return std::nullopt;
    return std::chrono::microseconds(kalan);
}

std::optional<QString> hataliKapamayiAc(DareStore& d, const QString& masaId, const std::optional<QString>& onaylayan)
{
    const Tarih now = saat::simdi();
    const QString yok = u"Bu masada geri açılabilecek hesap yok. Kapanıştan sonra 5 dakika içinde açılabilir."_s;
    const SonKapanan* sonp = d.sonKapananlar.find(masaId);
    if (!sonp || !geriAcmaKalan(d, masaId, now))
        return yok;
    if (!onaylayan) {
        const std::optional<Kullanici> k = d.yetkiKullanicisi();
        if (k && !k->yapabilir(Yetki::geriAlma))
            return u"Kapanan hesabı geri açmak için yetki gerekir."_s;
    }
    const Station* masa = d.stationById(masaId);
    if (!masa)
        return u"Masa bulunamadı."_s;
    const SonKapanan son = *sonp;
    std::optional<Session> okunan = Session::fromJson(son.oturum);
    if (!okunan)
        return yok;
    Session s = std::move(*okunan);

    // Undone on the copy first: a transfer payment refuses before the store
    // is touched.
    const QList<Payment> odemeler = s.bill.payments();
    for (auto it = odemeler.crbegin(); it != odemeler.crend(); ++it)
        if (!s.birlesenOdemeler.contains(it->no))
            s.bill.undoPayment(it->no, s.birlesenOdemeler);
    nakitIndirimleriniKaldir(s.bill);
    s.endedAt.reset();
    s.eksikOdemeKaydi.reset();
    s.hesapIsteyen.reset();
    durusSatirlariniSil(s.bill);
    s.station = *masa;

    const QString hesapId = s.bill.id();
    const auto buKapanis = [&](const std::optional<QString>& id, const Tarih& t) {
        return id == hesapId && t == son.zaman;
    };
    d.hesaplar.removeIf([&](const KapaliHesap& k) { return json::jStr(k.alan("id")) == son.kayitId; });
    d.veresiye.removeIf([&](const VeresiyeHareket& h) { return buKapanis(h.hesapId, h.tarih); });
    d.bakiye.removeIf([&](const BakiyeHareket& h) { return buKapanis(h.hesapId, h.tarih); });
    d.puanlar.removeIf([&](const PuanHareket& h) { return buKapanis(h.hesapId, h.tarih); });
    for (const StokHareket& h : d.stokHareketleri) {
        if (h.tur != StokTuru::satis || h.ref != hesapId || h.tarih != son.zaman)
            continue;
        if (const Product* p = urun(d, h.urunId)) {
            Product geri = *p;
            geri.stok -= h.adet;
            StokIslemleri::_urunYaz(d, geri);
        }
    }
    d.stokHareketleri.removeIf([&](const StokHareket& h) {
        return h.tur == StokTuru::satis && h.ref == hesapId && h.tarih == son.zaman;
    });

    const QString ad = s.station.name;
    const qint64 toplam = s.bill.total();
    d.oturumlar.insert(masaId, std::move(s));
    d.sonKapananlar.remove(masaId);

    const std::optional<QString> onay = _anilacakOnaylayan(d, onaylayan);
    IslemKapisi::olayEkle(d, u"geri_acma"_s,
               ad + u": hatalı kapanan hesap geri açıldı (kapanış "_s + _saatYazi(son.zaman) + u", "_s
                   + money::formatTl(toplam) + u")"_s + (onay ? u" · onay: "_s + *onay : QString()),
               now, masaId);
    json::Object yuk;
    yuk["masa"] = json::str(ad);
    yuk["tutar"] = toplam;
    yuk["kapanis"] = json::tarihYaz(son.zaman);
    yuk["kasiyer"] = json::str(d.cashier());
    if (onay)
        yuk["onaylayan"] = json::str(*onay);
    IslemKapisi::yoneticiyeBildir(d, u"hesap_geri_acildi"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace DareIslemleri
