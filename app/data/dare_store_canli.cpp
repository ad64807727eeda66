// The documents the store sends out: the live state of the venue for the
// owner's app, and the state of one station for its agent or television.

#include "data/dare_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/stok_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

// A refusal is shown for 20 seconds; one stamped ahead of the clock counts
// as recent.
bool yeniRed(const SiraliHarita<QString, Tarih>& redler, const QString& masaId, const Tarih& an)
{
    const Tarih* t = redler.find(masaId);
    return t && t->secsTo(an) < 20;
}

QString cihazDurumu(StationState s)
{
    switch (s) {
    case StationState::bos:
        return u"kilitli"_s;
    case StationState::acik:
        return u"acik"_s;
    case StationState::doldu:
        return u"doldu"_s;
    case StationState::duraklatildi:
        return u"duraklatildi"_s;
    case StationState::hesapta:
        return u"bitti"_s;
    }
    return u"kilitli"_s;
}

// Waiting extra-time and break requests hold only while their station is in
// the state they were made for.
void gecersizleriBirak(DareStore& d, SiraliHarita<QString, Tarih>& tablo, StationState gereken)
{
    const Tarih simdi = saat::simdi();
    tablo.removeIf(
        [&](const QString& masaId, const Tarih&) { return DareIslemleri::stateOf(d, masaId, simdi) != gereken; });
}

} // namespace

json::Object DareStore::simDurumu(const QString& masaId, const Tarih& an)
{
    const Station* st = stationById(masaId);
    const Session* s = oturumlar.find(masaId);
    const StationState durum = s ? DareIslemleri::stateOf(*this, masaId, an) : StationState::bos;
    const std::optional<Tarih> plananBitis = s ? s->plannedEnd() : std::nullopt;

    qint64 toplam = 0;
    qint64 siparisTutari = 0;
    if (s) {
        toplam = DareIslemleri::anlikToplam(*this, masaId, an);
        for (const BillLine& l : s->bill.lines())
            if (l.kind == LineKind::urun)
                siparisTutari += l.amount;
    }
    qint64 siparisBekliyor = 0;
    for (const SimSiparis& o : simSiparisleri)
        if (o.masaId == masaId)
            ++siparisBekliyor;
    QString uye;
    json::Value bakiye = nullptr;
    if (s && s->musteriId) {
        if (const auto m = MusteriIslemleri::musteri(*this, s->musteriId))
            uye = m->ad;
        bakiye = std::max<qint64>(0, MusteriIslemleri::uyeBakiyesi(*this, *s->musteriId) - toplam);
    }
    gecersizleriBirak(*this, simEkSureTalepleri, StationState::doldu);
    gecersizleriBirak(*this, simMolaTalepleri, StationState::acik);
    qint64 okunmamis = 0;
    if (const auto* mesajlar = simMesajlari.find(masaId))
        for (const SimMesaj& m : *mesajlar)
            if (m.kasadan && !m.okundu)
                ++okunmamis;

    json::Object o;
    o["tip"] = "durum";
    o["cihaz"] = st && st->pc() ? "pc" : "simulator";
    o["masa"] = json::str(st ? st->name : QString());
    o["salon"] = json::str(ayarlar ? ayarlar->isletmeAdi : QString());
    o["durum"] = json::str(cihazDurumu(durum));
    o["sureli"] = plananBitis.has_value();
    o["kalan"] = plananBitis ? json::Value(an.usTo(*plananBitis) / Tarih::usSaniye) : json::Value(nullptr);
    o["gecen"] = s ? s->oynanan(an) / Tarih::usSaniye : 0;
    o["zaman"] = json::str(an.toLocal().iso());
    o["talep"] = !s && simTalepleri.contains(masaId);
    o["siparisBekliyor"] = siparisBekliyor;
    o["cagri"] = simCagrilari.contains(masaId);
    o["devamTalep"] = s && s->duraklatildi() && simDevamTalepleri.contains(masaId);
    o["devamRed"] = yeniRed(simDevamRedleri, masaId, an);
    o["talepRed"] = !s && yeniRed(simTalepRedleri, masaId, an);
    o["uyeAcik"] = modul(Modul::uyeBakiyesi);
    o["uye"] = json::str(uye);
    o["bakiye"] = bakiye;
    o["toplam"] = toplam;
    o["siparisTutari"] = siparisTutari;
    o["ekSureTalep"] = simEkSureTalepleri.contains(masaId);
    o["ekSureRed"] = yeniRed(simEkSureRedleri, masaId, an);
    o["molaTalep"] = simMolaTalepleri.contains(masaId);
    o["molaRed"] = yeniRed(simMolaRedleri, masaId, an);
    o["okunmamis"] = okunmamis;
    o["uyariDk"] = ayarlar ? ayarlar->onUyariDakika : 5;
    return o;
}

json::Object DareStore::canliDurum(const Tarih& an) const
{
    json::Array masaListesi;
    qint64 acik = 0;
    const QList<Station> gorunen = gorunenMasalar();
    for (const Station& st : gorunen) {
        const Session* s = oturumlar.find(st.id);
        json::Object m;
        m["ad"] = json::str(st.name);
        m["tur"] = json::str(st.psType);
        m["alan"] = json::str(st.alan);
        m["durum"] = json::enumYaz(s ? DareIslemleri::stateOf(*this, st.id, an) : StationState::bos);
        if (s) {
            ++acik;
            m["basladi"] = json::tarihYaz(s->startedAt);
            m["tutar"] = DareIslemleri::anlikToplam(*this, st.id, an);
            if (s->plannedMinutes)
                if (const std::optional<Tarih> bitis = s->plannedEnd())
                    m["kalanDk"] = an.usTo(*bitis) / Tarih::usDakika;
            if (s->ucretsiz)
                m["ucretsiz"] = true;
        }
        if (kacakUyarilari.contains(st.id) && modul(Modul::kacakOyun))
            m["kacak"] = true;
        if (s && s->bilardo) {
            json::Object b;
            b["oyun"] = json::str(s->bilardo->oyun.ad);
            json::Array oyuncular;
            for (const BilardoOyuncu& p : s->bilardo->oyuncular)
                oyuncular.push_back(json::Object{{"ad", json::str(p.ad)}, {"skor", p.skor}});
            b["oyuncular"] = std::move(oyuncular);
            if (s->bilardo->bitti)
                b["bitti"] = true;
            m["bilardo"] = std::move(b);
        }
        masaListesi.push_back(std::move(m));
    }

    qint64 hizliSatis = 0;
    for (const auto& [id, s] : oturumlar)
        if (s.oyunsuz)
            ++hizliSatis;

    // The period report is the costly part: built once, and the expected
    // cash is taken from it rather than from a second one.
    const DonemRaporu r = RaporIslemleri::donemRaporu(*this);
    json::Object bugun;
    bugun["ciro"] = r.ciro();
    bugun["toplamGelir"] = r.toplamGelir();
    bugun["gider"] = r.giderToplami;
    bugun["net"] = r.net();
    bugun["nakit"] = r.nakit();
    bugun["kart"] = r.kart();
    bugun["havale"] = r.havale();
    bugun["hesapSayisi"] = r.hesapSayisi;
    bugun["ucretsizSayisi"] = r.ucretsizSayisi;
    bugun["indirim"] = r.indirimToplami;
    bugun["hediye"] = r.hediyeToplami;
    bugun["oynananDakika"] = r.oynananDakika;

    json::Array kacak;
    if (modul(Modul::kacakOyun))
        for (const auto& [masaId, u] : kacakUyarilari) {
            const Station* st = stationById(masaId);
            kacak.push_back(json::Object{{"masa", json::str(st ? st->name : QString())},
                                         {"sebep", json::str(u.sebep)},
                                         {"zaman", json::tarihYaz(u.zaman)}});
        }
    json::Array kritik;
    if (modul(Modul::stok))
        for (const Product& p : StokIslemleri::kritikUrunler(*this))
            kritik.push_back(json::Object{{"ad", json::str(p.name)}, {"stok", p.stok}});
    json::Array mesai;
    if (modul(Modul::vardiya))
        for (const Mesai& m : mesailer)
            if (!m.cikis)
                mesai.push_back(json::Object{{"ad", json::str(m.ad)}, {"giris", json::tarihYaz(m.giris)}});

    json::Object o;
    o["guncelleme"] = json::tarihYaz(an);
    o["kasiyer"] = json::str(cashier());
    o["toplamMasa"] = qint64(gorunen.size());
    o["acikMasa"] = acik;
    o["bosMasa"] = qint64(gorunen.size()) - acik;
    o["masalar"] = std::move(masaListesi);
    o["acikHizliSatis"] = hizliSatis;
    o["bekleyen"] = modul(Modul::bekleme) ? qint64(bekleyenler.size()) : qint64(0);
    o["donemBaslangici"] = json::tarihYaz(donemBaslangici());
    o["gunSonuAlinmadi"] = gunSonuAlinmadi();
    o["gunSonuVar"] = !gunSonlari.isEmpty();
    o["bugun"] = std::move(bugun);
    o["beklenenNakit"] = RaporIslemleri::acilisNakdi(*this) + r.nakit();
    o["kacak"] = std::move(kacak);
    o["kritikStok"] = std::move(kritik);
    o["mesai"] = std::move(mesai);
    return o;
}

SiraliHarita<QString, qint64> kalemGelirleri(const json::Array& satirlar)
{
    SiraliHarita<QString, qint64> l;
    for (const json::Value& v : satirlar) {
        const json::Okuyucu j(v);
        const QString tur = json::jStr(j["kind"]);
        QString kategori = u"diger"_s;
        if (tur == u"oyun"_s || tur == u"birlesenOyun"_s)
            kategori = u"oyun"_s;
        else if (tur == u"urun"_s || tur == u"bekleme"_s)
            kategori = u"urun"_s;
        else if (tur == u"ekipman"_s || tur == u"hizmet"_s)
            kategori = tur;
        l[kategori] += json::jInt(j["amount"]);
    }
    return l;
}
