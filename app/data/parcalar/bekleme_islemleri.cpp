#include "data/parcalar/bekleme_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/salon_islemleri_ic.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using WuzIslemleri::wuzBildir;

} // namespace

namespace SalonIslemleri {

using ic::idIle;
using ic::idSirasi;
using ic::onayGosterilir;
using ic::salonAdi;

namespace {

BillLine kopyaKalem(const BillLine& l)
{
    BillLine k;
    k.id = u"b-"_s + l.id;
    k.kind = LineKind::bekleme;
    k.title = l.title;
    k.amount = l.amount;
    k.grup = l.grup;
    k.detail = u"Beklerken"_s;
    return k;
}

} // namespace

Bekleyen bekleyenEkle(DareStore& d, const QString& ad, qint64 kisi, const BekleyenSecenekleri& s)
{
    Bekleyen b(d.yeniId(u"w"_s), ad, saat::simdi(), kisi, s.telefon, s.tercih, s.sureTercih, s.oyunTercih, s.not_,
               s.musteriId);
    d.bekleyenler.ekle(b);
    Q_EMIT d.degisti();
    return b;
}

std::optional<Bekleyen> bekleyen(const DareStore& d, const QString& id)
{
    return idIle(d.bekleyenler, id);
}

void bekleyeneHaberVerildi(DareStore& d, const QString& id, const QString& telefon)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return;
    Bekleyen& b = d.bekleyenler.duzenle(i);
    b.haberVerildi = saat::simdi();
    if (b.telefon.isEmpty() && !telefon.isEmpty())
        b.telefon = telefon;
    const Bekleyen kopya = b;
    IslemKapisi::olayEkle(d, u"bekleme"_s, kopya.ad + u" bekleyenine WhatsApp'tan \"masan hazır\" mesajı açıldı"_s);
    wuzBildir(d, kopya.musteriId, u"Masan hazır"_s, salonAdi(d) + u": sıran geldi, seni bekliyoruz."_s,
              u"sira"_s);
    Q_EMIT d.degisti();
}

std::optional<QString> bekleyeneUrunEkle(DareStore& d, const QString& id, const Product& urun, qint64 adet)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Bekleyen bulunamadı."_s;
    if (auto red = StokIslemleri::stokKontrol(d, urun, adet))
        return red;
    Bekleyen b = d.bekleyenler[i];
    for (qint64 n = 0; n < adet; ++n) {
        BillLine l;
        l.id = DareIslemleri::_satirId(d, u"w-"_s + urun.id);
        l.kind = LineKind::bekleme;
        l.title = urun.name;
        l.amount = urun.price;
        l.grup = urun.id;
        b.hesap.addLine(l);
    }
    d.bekleyenler.degistir(i, std::move(b));
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyenKalemSil(DareStore& d, const QString& id, const QString& kalemId,
                                        const QString& onaylayan)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Kalem bulunamadı."_s;
    Bekleyen b = d.bekleyenler[i];
    const auto& satirlar = b.hesap.lines();
    const auto it = std::find_if(satirlar.begin(), satirlar.end(), [&](const BillLine& l) { return l.id == kalemId; });
    if (it == satirlar.end())
        return u"Kalem bulunamadı."_s;
    const BillLine kalem = *it;
    b.hesap.removeLine(kalemId); // a paid line throws, and nothing has changed yet
    d.bekleyenler.degistir(i, b);

    const bool onayli = onayGosterilir(d, onaylayan);
    IslemKapisi::olayEkle(d, u"urun_silme"_s, b.ad + u" (bekleyen): "_s + kalem.title + u" silindi ("_s +
                                   money::formatTl(kalem.amount) + u')' +
                                   (onayli ? u" · onay: "_s + onaylayan : QString()));
    json::Object yuk;
    yuk["masa"] = json::str(b.ad + u" (bekleyen)"_s);
    yuk["urun"] = json::str(kalem.title);
    yuk["tutar"] = kalem.amount;
    yuk["kasiyer"] = json::str(d.cashier());
    if (onayli)
        yuk["onaylayan"] = json::str(onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"urun_silme"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyeniMasayaAl(DareStore& d, const QString& id, const QString& masaId)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Bekleyen bulunamadı."_s;
    Session* oturum = d.oturumlar.find(masaId);
    if (!oturum)
        return u"Masada açık oturum yok."_s;
    const Bekleyen b = d.bekleyenler[i];
    Session s = *oturum;
    for (const BillLine& l : b.hesap.lines())
        s.bill.addLine(kopyaKalem(l));
    if (!s.musteriId)
        s.musteriId = b.musteriId;
    if (!b.not_.isEmpty())
        s.not_ = b.not_;
    *oturum = std::move(s);
    d.bekleyenler.sil(i);

    const Station* st = d.stationById(masaId);
    const QString masaAdi = st ? st->name : oturum->station.name;
    EkDareIslemleri::ekDareDuyur(d, b.ad + u" ("_s + QString::number(b.kisi) + u" kişi) bekleme salonundan "_s + masaAdi +
                       u" masasına alındı"_s);
    wuzBildir(d, b.musteriId, u"Masan hazır"_s, salonAdi(d) + u": "_s + masaAdi + u" masasına geçebilirsin."_s,
              u"sira"_s);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyenGitti(DareStore& d, const QString& id, bool musteriyeBildir)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return std::nullopt;
    const Bekleyen b = d.bekleyenler[i];
    d.bekleyenler.sil(i);
    if (musteriyeBildir)
        wuzBildir(d, b.musteriId, u"Sıradan çıkarıldın"_s,
                  salonAdi(d) + u": sıra kaydın salon tarafından kapatıldı."_s, u"sira"_s);
    const bool kalemli = !b.hesap.lines().isEmpty();
    IslemKapisi::olayEkle(d, u"bekleme"_s, b.ad + u" sıradan çıktı (masaya geçmeden)"_s +
                                 (kalemli ? u" · beklerken aldıkları hesaba aktarıldı"_s : QString()));
    if (!kalemli) {
        Q_EMIT d.degisti();
        return std::nullopt;
    }
    const QString satisId = DareIslemleri::hizliSatisAc(d);
    Session& s = *d.oturumlar.find(satisId);
    Bill hesap(s.bill.id(), u"Bekleme · "_s + b.ad, s.bill.roundingStep());
    for (const BillLine& l : b.hesap.lines())
        hesap.addLine(kopyaKalem(l));
    s.bill = std::move(hesap);
    s.musteriId = b.musteriId;
    Q_EMIT d.degisti();
    return satisId;
}

std::optional<qint64> tahminiBekleme(const DareStore& d, const Tarih& simdi)
{
    std::optional<qint64> en;
    // Only what the floor shows: a hidden idle station (a simulator whose
    // module is off) frees nothing for the guest waiting at the counter.
    for (const Station& st : d.gorunenMasalar()) {
        const Session* s = d.oturumlar.find(st.id);
        if (!s)
            return 0;
        if (!s->plannedMinutes)
            continue;
        const Tarih bitis = s->startedAt.addMins(*s->plannedMinutes).addUs(s->duraklamaSuresi(simdi));
        const qint64 kalan = std::max<qint64>(0, simdi.usTo(bitis));
        if (!en || kalan < *en)
            en = kalan;
    }
    return en;
}

} // namespace SalonIslemleri
