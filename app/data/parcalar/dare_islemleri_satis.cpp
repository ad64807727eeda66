#include "data/parcalar/dare_islemleri_ek.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/stok_islemleri.h"

using namespace Qt::StringLiterals;

namespace DareIslemleri {

QString hizliSatisAc(DareStore& d)
{
    const Tarih now = saat::simdi();
    // Numbered over the whole history, so a receipt number never comes back.
    qint64 n = 1;
    for (const KapaliHesap& k : d.hesaplar)
        if (json::jBool(k.alan("oyunsuz")))
            ++n;
    for (const auto& [id, s] : d.oturumlar)
        if (s.oyunsuz)
            ++n;

    Station yer;
    yer.id = d.yeniId(u"hizli-"_s);
    yer.name = u"Hızlı satış "_s + QString::number(n);
    yer.psType = u"-"_s;
    yer.alan = u"-"_s;
    SessionConfig c;
    c.psType = u"-"_s;
    c.controllers = 2;
    c.kisiBasi = false;
    Session s(yer, now, c, std::nullopt, true);
    s.bill = Bill(d.hesapNoVer(now), s.bill.title(), s.bill.roundingStep());
    // On the bill screen from the start: a quick sale never runs time.
    s.endedAt = now;
    d.oturumlar.insert(yer.id, std::move(s));
    Q_EMIT d.degisti();
    return yer.id;
}

void hizliSatisIptal(DareStore& d, const QString& id)
{
    const Session* s = d.oturumlar.find(id);
    if (!s || !s->oyunsuz || !s->bill.payments().isEmpty())
        return;
    for (const BillLine& l : s->bill.lines())
        EkHizmetIslemleri::_wifiKoduBirak(d, l.id);
    d.oturumlar.remove(id);
    d.simMesajlari.remove(id);
    Q_EMIT d.degisti();
}

std::optional<QString> hizliSatisSil(DareStore& d, const QString& id, const std::optional<QString>& onaylayan)
{
    const Session* s = d.oturumlar.find(id);
    if (!s || !s->oyunsuz)
        return u"Açık hesap yok."_s;
    // Another register may have taken a payment while the question was open:
    // then the sale stays, and nothing tells of a deletion.
    if (!s->bill.payments().isEmpty())
        return u"Bu satışta ödeme var; silinemez."_s;
    const QString ad = s->station.name;
    const qint64 tutar = s->bill.total();
    const std::optional<QString> onay = _anilacakOnaylayan(d, onaylayan);
    IslemKapisi::olayEkle(d, u"urun_silme"_s,
               ad + u" silindi ("_s + money::formatTl(tutar) + u")"_s + (onay ? u" · onay: "_s + *onay : QString()),
               std::nullopt, id);
    json::Object yuk;
    yuk["masa"] = json::str(ad);
    yuk["tutar"] = tutar;
    yuk["kasiyer"] = json::str(d.cashier());
    if (onay)
        yuk["onaylayan"] = json::str(*onay);
    IslemKapisi::yoneticiyeBildir(d, u"hizli_satis_silme"_s, yuk);
    hizliSatisIptal(d, id);
    return std::nullopt;
}

QList<Session> acikHizliSatislar(const DareStore& d)
{
    QList<Session> l;
    for (const auto& [id, s] : d.oturumlar)
        if (s.oyunsuz)
            l << s;
    return l;
}

std::optional<QString> urunEkle(DareStore& d, const QString& id, const Product& urun, const QString& kaynak,
                                qint64 adet)
{
    if (!d.urunSatisi())
        return u"Bu işletme türünde ürün satışı yapılmaz."_s;
    Session* s = d.oturumlar.find(id);
    if (!s)
        return u"Açık hesap yok."_s;
    // Nothing to add, and an event of "0 ×" would tell of a sale that never was.
    if (adet < 1)
        return u"Adet gir."_s;
    if (auto stok = StokIslemleri::stokKontrol(d, urun, adet))
        return stok;

    // All units or none.
    Bill yeni = s->bill;
    for (qint64 i = 0; i < adet; ++i) {
        BillLine l;
        l.id = _satirId(d, urun.id);
        l.kind = LineKind::urun;
        l.title = urun.name;
        l.amount = urun.price;
        l.grup = urun.id;
        yeni.addLine(l);
    }
    s->bill = std::move(yeni);
    IslemKapisi::olayEkle(d, u"urun"_s,
               s->station.name + u": "_s + QString::number(adet) + u" × "_s + urun.name + u" eklendi ("_s
                   + money::formatTl(adet * urun.price) + u") · "_s + kaynak,
               std::nullopt, s->oyunsuz ? std::nullopt : std::optional<QString>(id));
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace DareIslemleri
