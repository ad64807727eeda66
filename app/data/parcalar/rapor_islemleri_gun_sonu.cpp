// The day end: the period's report frozen into a record, the drawer's count
// beside what it should hold, and the owner told.

#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/stok_islemleri.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Bills still open: sessions of stations and quick sales, which live under
// ids of their own.
qsizetype acikHesapSayisi(const DareStore& d)
{
    qsizetype n = DareIslemleri::acikHizliSatislar(d).size();
    for (const Station& s : d.masalar)
        if (d.oturumlar.contains(s.id))
            ++n;
    return n;
}

json::Value metin(const QString& s) { return json::str(s); }

void anahtarYaz(json::Object& o, const QString& k, json::Value v)
{
    const QByteArray a = k.toUtf8();
    o[std::string_view(a.constData(), std::size_t(a.size()))] = std::move(v);
}

} // namespace

namespace RaporIslemleri {

std::optional<QString> gunuKapat(DareStore& d, const GunKapatma& g)
{
    const std::optional<Tarih> secilenBitis = d.gunSonuBitisi();
    if (!secilenBitis) {
        const qsizetype acik = acikHesapSayisi(d);
        if (acik > 0)
            return u"Açık "_s + QString::number(acik) + u" hesap var. Gün sonu almadan önce hesapları kapat."_s;
    } else if (!secilenBitis->isAfter(d.donemBaslangici())) {
        return u"Seçilen bitiş son gün sonundan önce. Bitişi yeniden seç."_s;
    }

    const Tarih simdi = saat::simdi();
    const DonemRaporu r = gunSonuRaporu(d);
    const std::vector<json::Object> fissiz = gunSonuFissiz(d);
    qint64 fissizTutar = 0;
    for (const json::Object& k : fissiz) {
        const json::Okuyucu j(k);
        fissizTutar += json::jInt(j["total"]) - json::jInt(j["freeTotal"]);
    }
    std::optional<qint64> zFark;
    if (g.zRaporu)
        zFark = *g.zRaporu + r.ucretsizTutar + fissizTutar - r.hesapToplami;

    const QList<std::pair<QString, qint64>> personel =
        StokIslemleri::personelMaliyetleri(d, r.bas, secilenBitis.value_or(simdi.addMs(1)));
    qint64 personelMaliyet = 0;
    for (const auto& [kisi, tutar] : personel)
        personelMaliyet += tutar;

    const qint64 acilis = acilisNakdi(d);
    const qint64 bekNakit = acilis + r.nakit();
    const qint64 bekKart = beklenenKart(d);
    const qint64 bekHavale = beklenenHavale(d);
    const qint64 fark = g.sayilanNakit - bekNakit;
    const qint64 kartFark = g.sayilanKart - bekKart;
    const qint64 havaleFark = g.sayilanHavale - bekHavale;
    const qint64 toplamFark = fark + kartFark + havaleFark;

    if (g.beklenenGosterildi && g.not_.trimmed().isEmpty() && (fark != 0 || kartFark != 0 || havaleFark != 0))
        return u"Kasada fark var. Günü kapatmak için farkın açıklamasını yaz."_s;
    // Money left for tomorrow must be in the drawer now: more than was
    // counted would open the next period with cash nobody has, and show a
    // shortage at its close.
    if (g.devir > g.sayilanNakit)
        return u"Yarına bırakılan nakit, sayılan nakitten fazla olamaz."_s;

    // The frozen summary: the report as it stands, then the count.
    json::Object ozet = r.toJson();
    ozet["acilis"] = acilis;
    ozet["devir"] = g.devir;
    json::Object sayim;
    for (const auto& [kupur, adet] : g.sayim)
        anahtarYaz(sayim, kupur, adet);
    ozet["sayim"] = std::move(sayim);
    ozet["sayimYontemi"] = metin(g.sayimYontemi);
    if (!fissiz.empty()) {
        ozet["fissizSayisi"] = qint64(fissiz.size());
        ozet["fissizTutar"] = fissizTutar;
    }
    if (g.zRaporu) {
        ozet["zRaporu"] = *g.zRaporu;
        ozet["zFark"] = *zFark;
    }

    GunSonu k;
    k.id = d.yeniId(u"z"_s);
    k.baslangic = r.bas;
    k.bitis = secilenBitis.value_or(simdi.addMs(1));
    k.kasiyer = d.cashier();
    k.ozet = std::move(ozet);
    k.beklenenNakit = bekNakit;
    k.sayilanNakit = g.sayilanNakit;
    k.not_ = g.not_;
    k.beklenenKart = bekKart;
    k.sayilanKart = g.sayilanKart;
    k.beklenenHavale = bekHavale;
    k.sayilanHavale = g.sayilanHavale;
    k.sayimYontemi = g.sayimYontemi;

    json::Object yuk;
    yuk["ciro"] = r.ciro();
    yuk["nakit"] = r.nakit();
    yuk["kart"] = r.kart();
    yuk["sayilan"] = g.sayilanNakit;
    yuk["fark"] = fark;
    yuk["kartFark"] = kartFark;
    yuk["havaleFark"] = havaleFark;
    yuk["toplamFark"] = toplamFark;
    // The explanation goes with any difference, a card or transfer one too:
    // the owner should not see a difference without the reason given.
    if (fark != 0 || kartFark != 0 || havaleFark != 0)
        yuk["not"] = metin(g.not_);
    yuk["hesapSayisi"] = r.hesapSayisi;
    yuk["ucretsiz"] = r.ucretsizTutar - r.eksikTutar;
    yuk["eksik"] = r.eksikTutar;
    yuk["gider"] = r.giderToplami;
    if (!fissiz.empty()) {
        yuk["fissizSayisi"] = qint64(fissiz.size());
        yuk["fissizTutar"] = fissizTutar;
        json::Array satirlar;
        for (std::size_t i = 0; i < fissiz.size() && i < 30; ++i) {
            const json::Okuyucu j(fissiz[i]);
            QString masa = json::jStr(j["masa"]);
            if (masa.isEmpty())
                masa = u"Hesap"_s;
            satirlar.push_back(
                metin(masa + u' ' + money::formatTl(json::jInt(j["total"]) - json::jInt(j["freeTotal"]))));
        }
        yuk["fissizler"] = std::move(satirlar);
    }
    if (g.zRaporu) {
        yuk["zRaporu"] = *g.zRaporu;
        yuk["zFark"] = *zFark;
    }
    if (!personel.isEmpty()) {
        yuk["personelMaliyet"] = personelMaliyet;
        json::Array kisiler;
        for (const auto& [kisi, tutar] : personel)
            kisiler.push_back(metin(kisi + u' ' + money::formatTl(tutar)));
        yuk["personeller"] = std::move(kisiler);
    }
    qint64 kacak = 0;
    for (const json::Object& b : d.bildirimler) {
        const json::Okuyucu j(b);
        if (json::jStr(j["tur"]) != u"kacak_oyun"_s)
            continue;
        const std::optional<Tarih> saat = json::jTarihN(j["saat"]);
        if (saat && saat->isAfter(r.bas))
            ++kacak;
    }
    yuk["kacakSayisi"] = kacak;
    if (secilenBitis)
        yuk["bitis"] = json::tarihYaz(secilenBitis->toLocal());

    d.gunSonlari.ekle(std::move(k));
    IslemKapisi::yoneticiyeBildir(d, u"gun_sonu"_s, yuk);
    // Clearing the chosen end is the one notification of the close.
    d.gunSonuBitisiSec(std::nullopt);
    return std::nullopt;
}

} // namespace RaporIslemleri
