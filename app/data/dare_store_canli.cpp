// The documents the store sends out: the live state of the venue for the
// owner's app, and the state of one station for its agent or television.

#include "data/dare_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"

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
