#include "data/kiralama_modelleri.h"

#include "data/kayit_yardim.h"

#include <algorithm>

QString etiket(KiralamaDurumu durum)
{
    static constexpr std::array<std::u16string_view, 3> l{u"Müşteride", u"Teslim alındı", u"İptal"};
    return kayit_ic::etiketi(durum, l);
}

QString metin(KiralamaDurumu durum)
{
    return kayit_ic::metni(u"KiralamaDurumu", durum);
}

qint64 Kiralama::gunSayisi(const Tarih& bas, const Tarih& bit)
{
    // A rental day is 1440 minutes from the handover moment, not a calendar
    // day: handing over at 23:00 and returning at 01:00 is one day, not two.
    const qint64 dk = bas.minsTo(bit);
    if (dk <= 0)
        return 1;
    return (dk + 1439) / 1440;
}

qint64 Kiralama::kiraBedeli(const Tarih& an) const
{
    return gunlukUcret * gunSayisi(verilis, an);
}

bool Kiralama::gecikti(const Tarih& an) const
{
    return durum == KiralamaDurumu::aktif && an.isAfter(planlananIade);
}

qint64 Kiralama::gecikmeGun(const Tarih& an) const
{
    const Tarih son = teslimTarihi.value_or(an);
    return son.isAfter(planlananIade) ? gunSayisi(planlananIade, son) : 0;
}

GuvenPuani GuvenPuani::hesapla(const QList<Kiralama>& kiralamalar)
{
    GuvenPuani g;
    qint64 puan = 100;
    for (const auto& k : kiralamalar) {
        if (k.durum != KiralamaDurumu::teslim)
            continue;
        ++g.kiralamaSayisi;
        const Tarih iade = k.teslimTarihi.value_or(k.planlananIade);
        const qint64 gecikme = iade.isAfter(k.planlananIade) ? Kiralama::gunSayisi(k.planlananIade, iade) : 0;
        if (gecikme > 0) {
            puan -= 10 + 5 * std::min<qint64>(gecikme - 1, 6);
            ++g.gecikmeSayisi;
        }
        if (k.hasarVar) {
            puan -= 25;
            ++g.hasarSayisi;
        }
        if (!k.odemeTam) {
            puan -= 30;
            ++g.eksikOdemeSayisi;
        }
        if (gecikme == 0 && !k.hasarVar && k.odemeTam)
            puan += 3;
    }
    // Clamped only at the end: a long clean history can absorb a bad rental.
    if (g.kiralamaSayisi > 0)
        g.puan = int(std::clamp<qint64>(puan, 0, 100));
    return g;
}

json::Object Kiralama::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["musteriId"] = json::str(musteriId);
    o["misafirAd"] = json::str(misafirAd);
    o["misafirTelefon"] = json::str(misafirTelefon);
    o["cihaz"] = json::str(cihaz);
    o["kolSayisi"] = kolSayisi;
    o["sadeceKol"] = sadeceKol;
    o["oyunlar"] = json::str(oyunlar);
    o["verilis"] = json::tarihYaz(verilis);
    o["planlananIade"] = json::tarihYaz(planlananIade);
    o["gunlukUcret"] = gunlukUcret;
    o["depozito"] = depozito;
    o["depozitoYontem"] = yontemYaz(depozitoYontem);
    o["durum"] = json::enumYaz(durum);
    o["kasiyer"] = json::str(kasiyer);
    o["teslimTarihi"] = json::tarihYaz(teslimTarihi);
    o["hasarVar"] = hasarVar;
    o["hasarTutari"] = hasarTutari;
    o["hasarNot"] = json::str(hasarNot);
    o["tahsilEdilen"] = tahsilEdilen;
    o["odemeTam"] = odemeTam;
    o["not"] = json::str(not_);
    return o;
}

Kiralama Kiralama::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Kiralama k;
    k.id = json::jStr(j["id"]);
    k.musteriId = json::jStr(j["musteriId"]);
    k.misafirAd = json::jStr(j["misafirAd"]);
    k.misafirTelefon = json::jStr(j["misafirTelefon"]);
    k.cihaz = json::jStr(j["cihaz"]);
    k.kolSayisi = json::jInt(j["kolSayisi"], 2);
    k.sadeceKol = json::jBool(j["sadeceKol"]);
    k.oyunlar = json::jStr(j["oyunlar"]);
    k.verilis = json::jTarih(j["verilis"]);
    k.planlananIade = json::jTarih(j["planlananIade"]);
    k.gunlukUcret = json::jInt(j["gunlukUcret"]);
    k.depozito = json::jInt(j["depozito"]);
    k.depozitoYontem = yontemOku(j["depozitoYontem"]);
    k.durum = json::jEnum(j["durum"], KiralamaDurumu::aktif);
    k.kasiyer = json::jStr(j["kasiyer"]);
    k.teslimTarihi = json::jTarihN(j["teslimTarihi"]);
    k.hasarVar = json::jBool(j["hasarVar"]);
    k.hasarTutari = json::jInt(j["hasarTutari"]);
    k.hasarNot = json::jStr(j["hasarNot"]);
    k.tahsilEdilen = json::jInt(j["tahsilEdilen"]);
    k.odemeTam = json::jBool(j["odemeTam"]);
    k.not_ = json::jStr(j["not"]);
    return k;
}
