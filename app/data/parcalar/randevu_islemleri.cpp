#include "data/parcalar/randevu_islemleri.h"

#include "core/money/money.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_islemleri_ic.h"
#include "data/parcalar/wuz_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using WuzIslemleri::wuzBildir;

} // namespace

namespace SalonIslemleri {

using ic::gunAy;
using ic::idIle;
using ic::idSirasi;
using ic::onayGosterilir;
using ic::salonAdi;
using ic::saatYaz;

std::optional<Randevu> randevuCakisma(const DareStore& d, const Randevu& r)
{
    if (!r.masaId)
        return std::nullopt;
    const Tarih bas = r.baslangic;
    const Tarih bit = r.bitis();
    for (const Randevu& o : d.randevular) {
        if (o.id == r.id || o.masaId != r.masaId || o.durum != RandevuDurumu::bekliyor)
            continue;
        if (bas < o.bitis() && o.baslangic < bit)
            return o;
    }
    return std::nullopt;
}

qint64 tutulanKapora(const DareStore& d, const QString& randevuId)
{
    qint64 toplam = 0;
    for (const DareHareketi& h : d.dareHareketleri)
        if ((h.tur == DareHareketTuru::kapora || h.tur == DareHareketTuru::kaporaIade) && h.ref == randevuId)
            toplam += h.tutar;
    return toplam;
}

namespace {

// What a record says was taken as deposit: only a deposit with a method
// went through the till.
qint64 alinanKapora(const Randevu& r)
{
    return r.kapora > 0 && r.kaporaYontem ? r.kapora : 0;
}

// Paying a deposit back takes the right to, or someone's approval.
std::optional<QString> kaporaIadesiRed(const DareStore& d, const std::optional<QString>& onaylayan)
{
    const auto kullanici = d.yetkiKullanicisi();
    if (!onaylayan && kullanici && !kullanici->yapabilir(Yetki::randevuIptal))
        return u"Kapora iadesi için yetkili onayı gerekir."_s;
    return std::nullopt;
}

// The owner's notice of a deposit paid back, on cancelling or lowered on edit.
void kaporaIadesiniBildir(DareStore& d, const Randevu& r, qint64 iade, qint64 kapora, bool onayli,
                          const std::optional<QString>& onaylayan)
{
    json::Object yuk;
    yuk["ad"] = json::str(r.ad);
    yuk["iade"] = iade;
    yuk["kapora"] = kapora;
    if (onayli)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"randevu_iptal"_s, yuk);
}

} // namespace

std::optional<QString> randevuKaydet(DareStore& d, const Randevu& r, const std::optional<QString>& onaylayan)
{
    if (const auto c = randevuCakisma(d, r)) {
        const Station* st = d.stationById(*r.masaId);
        return (st ? st->name : u"Masa"_s) + u" için "_s + saatYaz(c->baslangic) + u"–"_s + saatYaz(c->bitis()) +
               u" arası "_s + c->ad + u" adına randevu var."_s;
    }
    const qsizetype i = idSirasi(d.randevular, r.id);
    if (i < 0) {
        d.randevular.ekle(r);
        if (alinanKapora(r) > 0)
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kapora, r.kapora, *r.kaporaYontem, r.ad, r.id);
    } else {
        const Randevu eski = d.randevular[i];
        // A deposit changed on edit moves only the difference. A lowered one
        // (or one whose method was cleared) is a refund: it never pays back
        // more than the till still holds for it, and takes the refund's right.
        const qint64 fark = alinanKapora(r) - alinanKapora(eski);
        const qint64 iade = fark < 0 ? std::min(-fark, tutulanKapora(d, r.id)) : 0;
        if (iade > 0)
            if (auto red = kaporaIadesiRed(d, onaylayan))
                return red;
        d.randevular.degistir(i, r);
        if (fark > 0) {
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kapora, fark, *r.kaporaYontem, r.ad, r.id);
        } else if (iade > 0) {
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kaporaIade, -iade,
                                             eski.kaporaYontem.value_or(PayMethod::nakit), r.ad, r.id);
            const bool onayli = onayGosterilir(d, onaylayan);
            QString olay = r.ad + u" randevusu: "_s + etiket(r.durum) + u" · kapora iadesi "_s + money::formatTl(iade);
            if (onayli)
                olay += u" · onay: "_s + *onaylayan;
            IslemKapisi::olayEkle(d, u"randevu"_s, olay);
            kaporaIadesiniBildir(d, r, iade, eski.kapora, onayli, onaylayan);
        }
        if (r.musteriId && r.durum == RandevuDurumu::bekliyor &&
            (r.baslangic != eski.baslangic || r.masaId != eski.masaId || r.sureDk != eski.sureDk)) {
            QString yer;
            if (r.masaId) {
                const Station* st = d.stationById(*r.masaId);
                yer = u" · "_s + (st ? st->name : QString());
            }
            wuzBildir(d, r.musteriId, u"Randevun değişti"_s,
                      salonAdi(d) + u": randevun "_s + gunAy(r.baslangic) + u' ' + saatYaz(r.baslangic) + u"–"_s +
                          saatYaz(r.bitis()) + yer + u" olarak güncellendi."_s, u"randevu"_s);
        }
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> randevuDurumu(DareStore& d, const QString& id, RandevuDurumu durum,
                                     const RandevuDurumSecenekleri& secenek)
{
    const qsizetype i = idSirasi(d.randevular, id);
    if (i < 0)
        return u"Randevu bulunamadı."_s;
    const Randevu eski = d.randevular[i];
    const bool iadeIstendi = secenek.kaporaIade && eski.kapora > 0;
    if (iadeIstendi)
        if (auto red = kaporaIadesiRed(d, secenek.onaylayan))
            return red;

    // Only what the till still holds for this appointment goes back, so a
    // second refund, or one of a deposit never taken, pays nothing.
    qint64 iade = 0;
    if (iadeIstendi) {
        iade = std::min(eski.kapora, tutulanKapora(d, id));
        if (iade > 0)
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kaporaIade, -iade,
                                             eski.kaporaYontem.value_or(PayMethod::nakit), eski.ad, id);
    }
    Randevu yeni = eski;
    yeni.durum = durum;
    d.randevular.degistir(i, yeni);

    if (durum != eski.durum && durum != RandevuDurumu::geldi) {
        const bool onayli = iade > 0 && onayGosterilir(d, secenek.onaylayan);
        QString olay = eski.ad + u" randevusu: "_s + etiket(durum);
        if (iade > 0)
            olay += u" · kapora iadesi "_s + money::formatTl(iade);
        if (onayli)
            olay += u" · onay: "_s + *secenek.onaylayan;
        IslemKapisi::olayEkle(d, u"randevu"_s, olay);

        if (durum == RandevuDurumu::iptal && eski.kapora > 0)
            kaporaIadesiniBildir(d, eski, iade, eski.kapora, onayli, secenek.onaylayan);

        if (secenek.musteriyeBildir && eski.musteriId) {
            const QString v = salonAdi(d);
            const QString w = gunAy(eski.baslangic) + u' ' + saatYaz(eski.baslangic);
            if (durum == RandevuDurumu::iptal) {
                QString metin = v + u": "_s + w + u" randevun salon tarafından iptal edildi."_s;
                if (iade > 0)
                    metin += u" Kapora iaden: "_s + money::formatTl(iade) + u'.';
                else if (eski.kapora > 0)
                    metin += u" Kapora için salonla görüş."_s;
                wuzBildir(d, eski.musteriId, u"Randevun iptal edildi"_s, metin, u"randevu"_s);
            } else if (durum == RandevuDurumu::gelmedi) {
                wuzBildir(d, eski.musteriId, u"Randevun kapatıldı"_s,
                          v + u": "_s + w + u" randevuna gelmediğin için randevu kapatıldı."_s, u"randevu"_s);
            } else if (durum == RandevuDurumu::bekliyor) {
                wuzBildir(d, eski.musteriId, u"Randevun yeniden açıldı"_s,
                          v + u": "_s + w + u" randevun yeniden geçerli."_s, u"randevu"_s);
            }
        }
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<Randevu> randevu(const DareStore& d, const QString& id)
{
    return idIle(d.randevular, id);
}

namespace {

void basaGoreSirala(QList<Randevu>& l)
{
    std::stable_sort(l.begin(), l.end(), [](const Randevu& a, const Randevu& b) { return a.baslangic < b.baslangic; });
}

} // namespace

QList<Randevu> yaklasanRandevular(const DareStore& d, const Tarih& simdi, qint64 dakika)
{
    const Tarih alt = simdi.addMins(-15);
    const Tarih ust = simdi.addMins(dakika);
    QList<Randevu> l;
    for (const Randevu& r : d.randevular)
        if (r.durum == RandevuDurumu::bekliyor && r.baslangic > alt && r.baslangic < ust)
            l.append(r);
    basaGoreSirala(l);
    return l;
}

std::optional<Randevu> masaninSiradakiRandevusu(const DareStore& d, const QString& masaId, const Tarih& simdi)
{
    const Tarih sinir = simdi.addMins(13 * 60);
    std::optional<Randevu> en;
    for (const Randevu& r : d.randevular) {
        if (r.masaId != masaId || r.durum != RandevuDurumu::bekliyor)
            continue;
        if (r.bitis() < simdi || !(r.baslangic < sinir))
            continue;
        if (!en || r.baslangic < en->baslangic)
            en = r;
    }
    return en;
}

QList<Randevu> randevularArasi(const DareStore& d, const Tarih& bas, const Tarih& bit)
{
    QList<Randevu> l;
    for (const Randevu& r : d.randevular)
        if (r.baslangic >= bas && r.baslangic < bit)
            l.append(r);
    basaGoreSirala(l);
    return l;
}

} // namespace SalonIslemleri
