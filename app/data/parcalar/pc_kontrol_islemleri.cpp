#include "data/parcalar/pc_kontrol_islemleri.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"

using namespace Qt::StringLiterals;

namespace PcKontrolIslemleri {

namespace {

QString masaAdi(const DareStore& d, const QString& masaId)
{
    const Station* s = d.stationById(masaId);
    return s ? s->name : QString();
}

QString hesapOneki(const QString& hesapId)
{
    return u"hesap-"_s + hesapId + u"-"_s;
}

} // namespace

std::optional<QString> bakimaAl(DareStore& d, const QString& masaId, const QString& not_)
{
    if (!d.modul(Modul::arizaBakim))
        return u"Arızalı / bakımda modülü kapalı."_s;
    const Station* s = d.stationById(masaId);
    if (!s)
        return u"Masa bulunamadı."_s;
    if (d.oturumlar.contains(masaId))
        return u"Önce açık hesabı kapatın."_s;
    const QString temiz = not_.trimmed();
    d.bakimdakilerHam.insert(masaId, temiz);
    d.olayEkle(u"bakim"_s, s->name + u" bakıma alındı"_s + (temiz.isEmpty() ? QString() : u" ("_s + temiz + u")"_s),
               std::nullopt, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void bakimBitir(DareStore& d, const QString& masaId)
{
    if (!d.bakimdakilerHam.contains(masaId))
        return;
    d.bakimdakilerHam.remove(masaId);
    d.olayEkle(u"bakim"_s, masaAdi(d, masaId) + u" yeniden kullanımda"_s, std::nullopt, masaId);
    Q_EMIT d.degisti();
}

std::optional<QString> oyunHesabiKullanan(const DareStore& d, const QString& hesapId)
{
    const QString onEk = hesapOneki(hesapId);
    for (const auto& [masaId, s] : d.oturumlar)
        for (const BillLine& l : s.bill.lines())
            if (l.grup == u"hesap"_s && l.id.startsWith(onEk))
                return s.station.name;
    return std::nullopt;
}

std::optional<QString> oyunHesabiVer(DareStore& d, const QString& masaId, const QString& hesapId)
{
    if (!d.modul(Modul::lisansTakibi) || !d.modul(Modul::oyunHesabi))
        return u"Oyun hesabı kiralama modülü kapalı."_s;
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    if (s->bill.odemesiTamam())
        return u"Hesap ödendi."_s;
    std::optional<YazilimLisansi> hesap;
    if (d.ayarlar)
        for (const YazilimLisansi& l : d.ayarlar->lisanslar)
            if (l.id == hesapId && l.tur == LisansTuru::steam) {
                hesap = l;
                break;
            }
    if (!hesap)
        return u"Oyun hesabı bulunamadı."_s;
    if (const std::optional<QString> kullanan = oyunHesabiKullanan(d, hesapId))
        return hesap->ad + u" şu an "_s + *kullanan + u"'de kullanılıyor."_s;

    BillLine l;
    l.id = DareIslemleri::_satirId(d, u"hesap-"_s + hesapId);
    l.kind = LineKind::hizmet;
    l.title = u"Oyun hesabı"_s;
    l.detail = hesap->ad + (hesap->hesap.isEmpty() ? QString() : u" · "_s + hesap->hesap);
    l.amount = hesap->ucret;
    l.grup = u"hesap"_s;
    s->bill.addLine(l);
    d.olayEkle(u"oyun_hesabi"_s,
               s->station.name + u": "_s + hesap->ad + u" oyun hesabı verildi"_s
                   + (hesap->ucret >= 1 ? u", "_s + money::formatTl(hesap->ucret) : QString()),
               std::nullopt, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace PcKontrolIslemleri
