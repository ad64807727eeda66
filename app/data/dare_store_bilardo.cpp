// The log of billiard matches played on the venue's tables.

#include "data/dare_store.h"

#include "core/saat.h"

void DareStore::macKaydet(const QString& masaId, std::optional<Tarih> an, bool kapanis)
{
    const Session* s = oturumlar.find(masaId);
    if (!s || !s->bilardo)
        return;
    const BilardoMac& mac = *s->bilardo;
    const QString id = s->bill.id() + QLatin1Char('-') + QString::number(mac.macNo);
    const std::string idMetni = id.toStdString();
    bilardoMaclari.removeIf([&](const json::Object& o) {
        const auto it = o.find("id");
        return it != o.end() && it->value().is_string() && it->value().get_string() == idMetni;
    });

    bool skorVar = false;
    for (const BilardoOyuncu& o : mac.oyuncular)
        skorVar = skorVar || o.skor >= 1 || o.framePuani >= 1;
    if (!mac.bitti && !(kapanis && skorVar))
        return;

    json::Object k;
    k["id"] = json::str(id);
    k["tarih"] = json::tarihYaz(an.value_or(saat::simdi()));
    k["masaId"] = json::str(s->station.id);
    k["masa"] = json::str(s->station.name);
    k["masaTuru"] = json::str(s->station.psType);
    k["oyun"] = json::str(mac.oyun.ad);
    k["hedef"] = mac.hedef;
    k["bitti"] = mac.bitti;
    if (mac.kazanan)
        k["kazanan"] = *mac.kazanan;
    if (s->musteriId)
        k["masaMusteriId"] = json::str(*s->musteriId);
    json::Array oyuncular;
    for (const BilardoOyuncu& o : mac.oyuncular) {
        json::Object p;
        p["ad"] = json::str(o.ad);
        if (!o.musteriId.isEmpty())
            p["musteriId"] = json::str(o.musteriId);
        p["skor"] = o.skor;
        if (o.enIyiSeri > 0)
            p["enIyiSeri"] = o.enIyiSeri;
        oyuncular.push_back(std::move(p));
    }
    k["oyuncular"] = std::move(oyuncular);
    bilardoMaclari.ekle(std::move(k));
    bilardoMaclari.enYenileriTut(macLimiti);
}

void DareStore::bilardoDegisti(const QString& masaId)
{
    macKaydet(masaId);
    Q_EMIT degisti();
}

void DareStore::bilardoHesabiKaybedeneYaz(const QString& masaId)
{
    Session* s = oturumlar.find(masaId);
    if (!s || !s->bilardo || !s->bilardo->kaybeden || s->bilardo->hesapYazildi)
        return;
    const int kaybeden = *s->bilardo->kaybeden;
    if (kaybeden < 0 || kaybeden >= s->bilardo->oyuncular.size())
        return;
    const BilardoOyuncu& oyuncu = s->bilardo->oyuncular[kaybeden];
    if (!oyuncu.musteriId.isEmpty())
        s->musteriId = oyuncu.musteriId;
    const QString ek = QStringLiteral("Kaybeden öder: ") + oyuncu.ad;
    s->not_ = s->not_.isEmpty() ? ek : s->not_ + QStringLiteral(" · ") + ek;
    s->bilardo->hesapYazildi = true;
    Q_EMIT degisti();
}
