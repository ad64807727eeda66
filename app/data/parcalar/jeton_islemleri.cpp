#include "data/parcalar/jeton_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_islemleri_ic.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace SalonIslemleri {

using ic::idIle;
using ic::kaydet;

std::optional<JetonMakine> makine(const DareStore& d, const QString& id)
{
    return idIle(d.jetonMakineleri, id);
}

QList<JetonMakine> gorunenMakineler(const DareStore& d)
{
    QList<JetonMakine> l;
    for (const JetonMakine& m : d.jetonMakineleri)
        if (!m.silindi)
            l.append(m);
    return l;
}

namespace {

// The machine as the store keeps it: its deletion mark or counter changed,
// its price as it was.
void makineYaz(DareStore& d, const JetonMakine& m)
{
    kaydet(d.jetonMakineleri, m);
    Q_EMIT d.degisti();
}

} // namespace

std::optional<QString> makineKaydet(DareStore& d, const JetonMakine& m)
{
    if (auto engel = money::tutarEngeli(m.jetonFiyati, u"Jeton fiyatı"_s))
        return engel;
    makineYaz(d, m);
    return std::nullopt;
}

void makineSil(DareStore& d, const QString& id)
{
    auto m = makine(d, id);
    if (!m)
        return;
    m->silindi = true;
    m->aktif = false;
    makineYaz(d, *m);
}

std::optional<PayMethod> jetonYontemi(const DareStore& d)
{
    if (!d.ayarlar)
        return std::nullopt;
    const QString tercih = json::jStr(json::Okuyucu(d.ayarlar->tercihler)["jeton"]);
    if (tercih == u"a"_s)
        return PayMethod::nakit;
    if (tercih == u"b"_s)
        return PayMethod::kart;
    return std::nullopt;
}

qint64 hareketJetonu(const DareHareketi& h, qint64 guncelFiyat)
{
    if (h.jetonAdedi)
        return *h.jetonAdedi;
    return guncelFiyat == 0 ? 0 : h.tutar / guncelFiyat;
}

namespace {

// The token movements of a machine after a moment, in the order written.
std::vector<const DareHareketi*> jetonHareketleri(const DareStore& d, const QString& makineId, const Tarih& sonra)
{
    std::vector<const DareHareketi*> l;
    for (const DareHareketi& h : d.dareHareketleri)
        if (h.tur == DareHareketTuru::jeton && h.ref == makineId && h.tarih > sonra)
            l.push_back(&h);
    return l;
}

qint64 jetonToplami(const DareStore& d, const JetonMakine& m, const Tarih& sonra)
{
    qint64 toplam = 0;
    for (const DareHareketi* h : jetonHareketleri(d, m.id, sonra))
        toplam += hareketJetonu(*h, m.jetonFiyati);
    return toplam;
}

// The period's sales of a machine, each with the tokens of it not given
// back: a take-back offsets the newest sale before it that still has tokens.
struct JetonSatisi
{
    QString hareketId;
    qint64 adet;
    qint64 kalan;
    qint64 fiyat;
};

std::vector<JetonSatisi> donemSatislari(const DareStore& d, const JetonMakine& m)
{
    std::vector<JetonSatisi> satislar;
    for (const DareHareketi* h : jetonHareketleri(d, m.id, d.donemBaslangici())) {
        const qint64 adet = hareketJetonu(*h, m.jetonFiyati);
        if (adet > 0) {
            const qint64 fiyat = h->jetonFiyati ? *h->jetonFiyati : (h->jetonAdedi ? h->tutar / adet : m.jetonFiyati);
            satislar.push_back({h->id, adet, adet, fiyat});
            continue;
        }
        qint64 dus = -adet;
        for (auto it = satislar.rbegin(); it != satislar.rend() && dus > 0; ++it) {
            const qint64 x = std::min(dus, it->kalan);
            it->kalan -= x;
            dus -= x;
        }
    }
    return satislar;
}

// The unit price of the sale the next take-back offsets.
qint64 geriAlinacakFiyat(const DareStore& d, const JetonMakine& m)
{
    const std::vector<JetonSatisi> satislar = donemSatislari(d, m);
    for (auto it = satislar.rbegin(); it != satislar.rend(); ++it)
        if (it->kalan > 0)
            return it->fiyat;
    return m.jetonFiyati;
}

// Writes a token movement with its count and unit price.
QString jetonHareketiYaz(DareStore& d, const JetonMakine& m, qint64 adet, qint64 fiyat, PayMethod yontem,
                         const QString& aciklama)
{
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::jeton, adet * fiyat, yontem, aciklama, m.id);
    DareHareketi& h = d.dareHareketleri.duzenle(d.dareHareketleri.size() - 1);
    h.jetonAdedi = adet;
    h.jetonFiyati = fiyat;
    return h.id;
}

} // namespace

std::optional<QString> jetonSat(DareStore& d, const QString& makineId, qint64 adet, PayMethod yontem)
{
    const auto m = makine(d, makineId);
    if (!m || adet <= 0 || m->silindi)
        return std::nullopt;
    const QString id =
        jetonHareketiYaz(d, *m, adet, m->jetonFiyati, yontem, m->ad + u" · "_s + QString::number(adet) + u" jeton"_s);
    Q_EMIT d.degisti();
    return id;
}

std::optional<QString> jetonGeriAl(DareStore& d, const QString& makineId, PayMethod yontem)
{
    const auto m = makine(d, makineId);
    if (!m)
        return u"Makine bulunamadı."_s;
    if (donemJetonu(d, makineId) < 1)
        return m->ad + u" için bu dönem geri alınacak satış yok."_s;
    jetonHareketiYaz(d, *m, -1, geriAlinacakFiyat(d, *m), yontem, m->ad + u" · 1 jeton iade"_s);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> jetonSatisiniGeriAl(DareStore& d, const QString& hareketId)
{
    qsizetype i = -1;
    for (qsizetype j = 0; j < d.dareHareketleri.size(); ++j)
        if (d.dareHareketleri[j].id == hareketId && d.dareHareketleri[j].tur == DareHareketTuru::jeton) {
            i = j;
            break;
        }
    if (i < 0)
        return u"Satış bulunamadı."_s;
    const DareHareketi h = d.dareHareketleri[i];
    if (h.tarih.secsTo(saat::simdi()) > 120)
        return u"Geri alma süresi (2 dk) geçti; \"iade\" ile düzelt."_s;
    // A token already given back from this sale would otherwise be paid out
    // without ever having been paid for. The period's net count cannot tell:
    // a later sale may make up for it while this one's token is gone.
    if (h.ref && h.tarih > d.donemBaslangici()) {
        if (const auto m = makine(d, *h.ref))
            for (const JetonSatisi& s : donemSatislari(d, *m))
                if (s.hareketId == h.id && s.kalan < s.adet)
                    return u"Bu satıştan jeton iade edildi; satış geri alınamaz."_s;
    }
    d.dareHareketleri.sil(i);
    IslemKapisi::olayEkle(d, u"jeton"_s, h.aciklama + u" satışı geri alındı ("_s + money::formatTl(h.tutar) + u')');
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 donemJetonu(const DareStore& d, const QString& makineId)
{
    const auto m = makine(d, makineId);
    if (!m)
        return 0;
    return jetonToplami(d, *m, d.donemBaslangici());
}

qint64 sonOkumadanBeriSatilan(const DareStore& d, const QString& makineId)
{
    const auto m = makine(d, makineId);
    if (!m)
        return 0;
    Tarih son = Tarih::yerel(2000, 1, 1);
    for (const SayacOkuma& o : d.sayacOkumalari)
        if (o.makineId == makineId && o.tarih > son)
            son = o.tarih;
    return jetonToplami(d, *m, son);
}

std::optional<SayacOkuma> sayacOku(DareStore& d, const QString& makineId, qint64 deger)
{
    auto m = makine(d, makineId);
    if (!m)
        return std::nullopt;
    SayacOkuma o;
    o.id = d.yeniId(u"o"_s);
    o.makineId = makineId;
    o.tarih = saat::simdi();
    o.onceki = m->sayac;
    o.satilan = sonOkumadanBeriSatilan(d, makineId);
    o.kasiyer = d.cashier();
    o.yeni = deger;
    d.sayacOkumalari.ekle(o);
    m->sayac = deger;
    makineYaz(d, *m);
    return o;
}

} // namespace SalonIslemleri
