#include "data/parcalar/vardiya_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A wage share to the kuruş, halves away from zero.
qint64 bolYuvarla(qint64 pay, qint64 payda)
{
    const qint64 mutlak = (2 * (pay < 0 ? -pay : pay) + payda) / (2 * payda);
    return pay < 0 ? -mutlak : mutlak;
}

std::optional<qsizetype> acikMesaiSirasi(const DareStore& d, const QString& anahtar)
{
    for (qsizetype i = d.mesailer.size() - 1; i >= 0; --i)
        if (d.mesailer[i].kullanici == anahtar && !d.mesailer[i].cikis)
            return i;
    return std::nullopt;
}

// The last handover when it belongs to the current period.
const VardiyaDevri* donemdekiSonDevir(const DareStore& d)
{
    if (d.vardiyaDevirleri.isEmpty() || d.vardiyaDevirleri.back().tarih.isBefore(d.donemBaslangici()))
        return nullptr;
    return &d.vardiyaDevirleri.back();
}

qint64 beklenenNakit(const DareStore& d, const Tarih& simdi)
{
    if (const VardiyaDevri* son = donemdekiSonDevir(d))
        return son->sayilanNakit + RaporIslemleri::rapor(d, son->tarih.addUs(1), simdi.addSecs(1)).nakit();
    return RaporIslemleri::beklenenNakit(d);
}

} // namespace

namespace VardiyaIslemleri {

std::optional<QString> mesaiBaslat(DareStore& d, const Kullanici& kullanici, std::optional<Tarih> now)
{
    const QString anahtar = kullanici.anahtar();
    if (acikMesaiSirasi(d, anahtar))
        return kullanici.ad + u" zaten mesaide."_s;
    const Tarih an = now.value_or(saat::simdi());
    Mesai m;
    m.id = d.yeniId(u"ms"_s);
    m.kullanici = anahtar;
    m.ad = kullanici.ad;
    m.giris = an;
    d.mesailer.ekle(std::move(m));
    IslemKapisi::olayEkle(d, u"mesai"_s, kullanici.ad + u" mesaiye başladı"_s, an);

    if (const auto plan = planliVardiya(d, anahtar, an)) {
        const qint64 gecikme = plan->bas.minsTo(an);
        if (gecikme > 10) {
            json::Object yuk;
            yuk["personel"] = json::str(kullanici.ad);
            yuk["dakika"] = gecikme;
            yuk["plan"] = json::str(plan->satir.aralik());
            IslemKapisi::yoneticiyeBildir(d, u"gec_kalma"_s, yuk);
        }
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> mesaiBitir(DareStore& d, const Kullanici& kullanici, std::optional<Tarih> now)
{
    const std::optional<qsizetype> i = acikMesaiSirasi(d, kullanici.anahtar());
    if (!i)
        return kullanici.ad + u" mesaide değil."_s;
    const Tarih an = now.value_or(saat::simdi());
    d.mesailer.duzenle(*i).cikis = an;
    IslemKapisi::olayEkle(d, u"mesai"_s, kullanici.ad + u" mesaiyi bitirdi"_s, an);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<Mesai> acikMesai(const DareStore& d, const QString& kisiAnahtari)
{
    if (const auto i = acikMesaiSirasi(d, kisiAnahtari))
        return d.mesailer[*i];
    return std::nullopt;
}

std::vector<Mesai> acikMesailer(const DareStore& d)
{
    std::vector<Mesai> l;
    for (const Mesai& m : d.mesailer)
        if (!m.cikis)
            l.push_back(m);
    return l;
}

std::optional<PlanliVardiya> planliVardiya(const DareStore& d, const QString& kisiAnahtari, const Tarih& an)
{
    std::optional<PlanliVardiya> en;
    qint64 enYakin = 0;
    // Yesterday is exactly a day back, so that a night shift found from
    // after midnight is the one that began the evening before.
    for (const Tarih& gun : {an, an.addUs(-Tarih::usGun)}) {
        const int haftaGunu = gun.toLocal().haftaGunu();
        for (const VardiyaSatiri& s : d.vardiyaPlani) {
            if (s.kullanici != kisiAnahtari || s.gun != haftaGunu)
                continue;
            const auto [bas, bit] = s.anlar(gun);
            if (an.isBefore(bas.addUs(-3 * Tarih::usSaat)) || !an.isBefore(bit))
                continue;
            const qint64 uzaklik = std::abs(bas.minsTo(an));
            if (!en || uzaklik < enYakin) {
                en = PlanliVardiya{s, bas, bit};
                enYakin = uzaklik;
            }
        }
    }
    return en;
}

void vardiyaPlaniKaydet(DareStore& d, const QList<VardiyaSatiri>& satirlar)
{
    d.vardiyaPlani.ata(std::vector<VardiyaSatiri>(satirlar.begin(), satirlar.end()));
    Q_EMIT d.degisti();
}

QList<VardiyaSatiri> gunPlani(const DareStore& d, int gun)
{
    QList<VardiyaSatiri> l;
    for (const VardiyaSatiri& s : d.vardiyaPlani)
        if (s.gun == gun)
            l.append(s);
    std::stable_sort(l.begin(), l.end(), [](const VardiyaSatiri& a, const VardiyaSatiri& b) { return a.bas < b.bas; });
    return l;
}

Tarih vardiyaBaslangici(const DareStore& d)
{
    if (const VardiyaDevri* son = donemdekiSonDevir(d))
        return son->tarih;
    return d.donemBaslangici();
}

qint64 vardiyaBeklenenNakit(const DareStore& d)
{
    return beklenenNakit(d, saat::simdi());
}

VardiyaDevri vardiyaDevret(DareStore& d, const Kullanici& devralan, const Kullanici& devreden,
                           const DevirSayimi& sayim)
{
    const Tarih simdi = saat::simdi();
    const Tarih bas = vardiyaBaslangici(d);
    // The moment of the last handover belongs to the shift that ended
    // there, for the bills as much as for the cash, card and transfer.
    const Tarih aralikBasi = donemdekiSonDevir(d) ? bas.addUs(1) : bas;
    const DonemRaporu r = RaporIslemleri::rapor(d, aralikBasi, simdi.addSecs(1));

    VardiyaDevri v;
    v.id = d.yeniId(u"vd"_s);
    v.tarih = simdi;
    v.baslangic = bas;
    v.devreden = devreden.ad;
    v.devralan = devralan.ad;
    v.beklenenNakit = beklenenNakit(d, simdi);
    v.sayilanNakit = sayim.sayilanNakit;
    v.ciro = r.hesapToplami - r.ucretsizTutar;
    v.hesapSayisi = r.hesapSayisi;
    v.not_ = sayim.not_;
    v.beklenenKart = RaporIslemleri::yontemGirisi(d, PayMethod::kart, aralikBasi, simdi.addSecs(1));
    v.sayilanKart = sayim.sayilanKart;
    v.beklenenHavale = RaporIslemleri::yontemGirisi(d, PayMethod::havale, aralikBasi, simdi.addSecs(1));
    v.sayilanHavale = sayim.sayilanHavale;
    d.vardiyaDevirleri.ekle(v);

    if (acikMesaiSirasi(d, devreden.anahtar()))
        mesaiBitir(d, devreden, simdi);
    if (devralan.anahtar() != devreden.anahtar() && !acikMesaiSirasi(d, devralan.anahtar()))
        mesaiBaslat(d, devralan, simdi);

    json::Object yuk;
    yuk["devreden"] = json::str(v.devreden);
    yuk["devralan"] = json::str(v.devralan);
    yuk["beklenen"] = v.beklenenNakit;
    yuk["sayilan"] = v.sayilanNakit;
    yuk["fark"] = v.sayilanNakit - v.beklenenNakit;
    yuk["kartFark"] = v.sayilanKart - v.beklenenKart;
    yuk["havaleFark"] = v.sayilanHavale - v.beklenenHavale;
    yuk["ciro"] = v.ciro;
    IslemKapisi::yoneticiyeBildir(d, u"vardiya_devri"_s, yuk);
    Q_EMIT d.degisti();
    return v;
}

std::vector<CalismaOzeti> calismaRaporu(const DareStore& d, const Tarih& bas, const Tarih& son,
                                        const QList<Kullanici>& kullanicilar)
{
    const Tarih simdi = saat::simdi();
    SiraliHarita<QString, CalismaOzeti> ozetler;
    for (const Kullanici& k : kullanicilar)
        ozetler.insert(k.anahtar(), CalismaOzeti(k.ad));

    for (const Mesai& m : d.mesailer) {
        const Tarih bitis = m.cikis.value_or(simdi);
        if (!bitis.isAfter(bas) || !m.giris.isBefore(son))
            continue;
        if (!ozetler.contains(m.kullanici))
            ozetler.insert(m.kullanici, CalismaOzeti(m.ad));
        CalismaOzeti& o = ozetler[m.kullanici];
        o.calisilanDakika += std::max(bas, m.giris).minsTo(std::min(son, bitis));
        o.gunler.insert(m.giris.toLocal().tarihKismi());
        ++o.mesaiSayisi;
        const auto plan = planliVardiya(d, m.kullanici, m.giris);
        if (!plan)
            continue;
        const qint64 gec = plan->bas.minsTo(m.giris);
        if (gec > 10) {
            ++o.gecKalmaSayisi;
            o.gecKalmaDakika += gec;
        }
        if (m.cikis) {
            const qint64 erken = m.cikis->minsTo(plan->bit);
            if (erken > 10) {
                ++o.erkenCikisSayisi;
                o.erkenCikisDakika += erken;
            }
        }
    }

    // The plan, day by day: shifts that have begun count as planned, those
    // over without anyone clocked in as missed.
    for (Tarih gun = bas.toLocal().gunBasi(); gun.isBefore(son); gun = Tarih::yerel(gun.yil(), gun.ay(), gun.gun() + 1)) {
        const int haftaGunu = gun.haftaGunu();
        for (const VardiyaSatiri& s : d.vardiyaPlani) {
            if (s.gun != haftaGunu)
                continue;
            const auto [vBas, vBit] = s.anlar(gun);
            CalismaOzeti* o = ozetler.find(s.kullanici);
            if (vBas.isAfter(simdi) || !o)
                continue;
            o->planliDakika += s.bit - s.bas + (s.bas >= s.bit ? 1440 : 0);
            if (!vBit.isBefore(simdi))
                continue;
            // Copies of the bindings: clang before 16 cannot capture them.
            const bool geldi = std::any_of(d.mesailer.begin(), d.mesailer.end(),
                                           [&, vBas = vBas, vBit = vBit](const Mesai& m) {
                return m.kullanici == s.kullanici && m.giris.isBefore(vBit) && m.cikis.value_or(simdi).isAfter(vBas);
            });
            if (!geldi)
                ++o->gelmediSayisi;
        }
    }

    // Days of the range, for a monthly wage.
    const qint64 saatler = bas.usTo(son) / Tarih::usSaat;
    const qint64 gunSayisi = std::clamp<qint64>(saatler > 0 ? (saatler + 23) / 24 : 0, 1, 366);
    for (const Kullanici& k : kullanicilar) {
        CalismaOzeti* o = ozetler.find(k.anahtar());
        if (!o)
            continue;
        switch (k.ucretTuru) {
        case UcretTuru::yok:
            o->hakEdis = 0;
            o->ucretYazisi = u"Ücret girilmedi"_s;
            break;
        case UcretTuru::saatlik:
            o->hakEdis = bolYuvarla(k.ucret * o->calisilanDakika, 60);
            o->ucretYazisi = money::formatTl(k.ucret) + u" / saat"_s;
            break;
        case UcretTuru::gunluk:
            o->hakEdis = k.ucret * qint64(o->gunler.size());
            o->ucretYazisi = money::formatTl(k.ucret) + u" / gün"_s;
            break;
        case UcretTuru::aylik:
            o->hakEdis = bolYuvarla(std::min<qint64>(gunSayisi, 30) * k.ucret, 30);
            o->ucretYazisi = money::formatTl(k.ucret) + u" / ay · "_s + QString::number(gunSayisi) + u" gün"_s;
            break;
        }
    }

    std::vector<CalismaOzeti> sonuc;
    for (const auto& [anahtar, o] : ozetler)
        if (o.mesaiSayisi >= 1 || o.planliDakika >= 1)
            sonuc.push_back(o);
    std::stable_sort(sonuc.begin(), sonuc.end(),
                     [](const CalismaOzeti& a, const CalismaOzeti& b) { return a.calisilanDakika > b.calisilanDakika; });
    return sonuc;
}

} // namespace VardiyaIslemleri
