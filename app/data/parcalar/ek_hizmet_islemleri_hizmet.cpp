#include "data/parcalar/dare_islemleri_ek.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EkHizmetIslemleri {

namespace {

const YaziciHizmeti* hizmet(const DareStore& d, const QString& id)
{
    for (const YaziciHizmeti& h : d.yaziciHizmetleri)
        if (h.id == id)
            return &h;
    return nullptr;
}

const WifiPaketi* paket(const DareStore& d, const QString& id)
{
    for (const WifiPaketi& p : d.wifiPaketleri)
        if (p.id == id)
            return &p;
    return nullptr;
}

qint64 grupAdedi(const Bill& b, const QString& grup)
{
    qint64 n = 0;
    for (const BillLine& l : b.lines())
        if (l.grup == grup && !DareIslemleri::birlesenSatiri(l))
            ++n;
    return n;
}

UsbTarifesi tarife(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->usbTarifesi : UsbTarifesi{};
}

} // namespace

// --- counted services --------------------------------------------------------

std::optional<QString> yaziciHizmetiKaydet(DareStore& d, const QString& ad, qint64 fiyat,
                                           const std::optional<QString>& id, QList<YaziciKademesi> kademeler)
{
    if (auto engel = money::tutarEngeli(fiyat, u"Fiyat"_s))
        return engel;
    for (const YaziciKademesi& k : kademeler)
        if (auto engel = money::tutarEngeli(k.fiyat, u"Kademe fiyatı"_s))
            return engel;
    std::stable_sort(kademeler.begin(), kademeler.end(),
                     [](const YaziciKademesi& a, const YaziciKademesi& b) { return a.adet < b.adet; });
    YaziciHizmeti h;
    h.id = id ? *id : d.yeniId(u"yzc"_s);
    h.ad = ad.trimmed();
    h.fiyat = fiyat;
    h.kademeler = kademeler;
    for (qsizetype i = 0; i < d.yaziciHizmetleri.size(); ++i)
        if (d.yaziciHizmetleri[i].id == h.id) {
            d.yaziciHizmetleri.degistir(i, h);
            Q_EMIT d.degisti();
            return std::nullopt;
        }
    d.yaziciHizmetleri.ekle(h);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void yaziciHizmetiSil(DareStore& d, const QString& id)
{
    d.yaziciHizmetleri.removeIf([&](const YaziciHizmeti& h) { return h.id == id; });
    Q_EMIT d.degisti();
}

qint64 hizmetAdedi(const DareStore& d, const QString& masaId, const QString& hizmetId)
{
    const Session* s = d.oturumlar.find(masaId);
    return s ? grupAdedi(s->bill, u"hizmet:"_s + hizmetId) : 0;
}

qint64 hizmetTutari(const DareStore& d, const QString& masaId, const YaziciHizmeti& h, qint64 adet)
{
    return adet * h.birimFiyat(adet + hizmetAdedi(d, masaId, h.id));
}

std::optional<QString> hizmetSat(DareStore& d, const QString& masaId, const QString& hizmetId,
                                 const HizmetSatisi& satis)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    if (s->bill.odemesiTamam())
        return u"Hesap ödendi."_s;
    const YaziciHizmeti* hp = hizmet(d, hizmetId);
    if (!hp)
        return u"Hizmet bulunamadı."_s;
    const YaziciHizmeti h = *hp;
    if (h.fiyat < 1)
        return h.ad + u" için fiyat girilmemiş."_s;
    if (satis.adet < 1)
        return u"Adet gir."_s;
    const qint64 hesaplanan = hizmetTutari(d, masaId, h, satis.adet);

    if (satis.toplam && *satis.toplam != hesaplanan) {
        const qint64 toplam = *satis.toplam;
        if (toplam < 1)
            return u"Tutar gir."_s;
        if (!satis.onaylayan) {
            const std::optional<Kullanici> k = d.yetkiKullanicisi();
            if (k && !k->yapabilir(Yetki::fiyatDegistirme))
                return u"Tutarı değiştirmek için yetki gerekir."_s;
        }
        const std::optional<QString> onay = DareIslemleri::_anilacakOnaylayan(d, satis.onaylayan);
        const QString ek = onay ? u" · onay: "_s + *onay : QString();
        const QString adet = QString::number(satis.adet);
        BillLine l;
        l.id = DareIslemleri::_satirId(d, u"hizmet"_s);
        l.kind = LineKind::hizmet;
        l.title = h.ad + u" · "_s + adet + u" adet"_s;
        l.detail = u"Elle yazıldı · hesaplanan "_s + money::formatTl(hesaplanan) + ek;
        l.amount = toplam;
        // A group of its own: a typed total is never repriced nor counted as units.
        l.grup = u"hizmetElle:"_s + QString::number(d.satirSayaci);
        s->bill.addLine(l);
        IslemKapisi::olayEkle(d, u"hizmet_fiyat"_s,
                   s->station.name + u": "_s + adet + u" × "_s + h.ad + u" elle "_s + money::formatTl(toplam)
                       + u" yazıldı (hesaplanan "_s + money::formatTl(hesaplanan) + u")"_s + ek,
                   std::nullopt, masaId);
        json::Object yuk;
        yuk["masa"] = json::str(s->station.name);
        yuk["urun"] = json::str(h.ad);
        yuk["adet"] = satis.adet;
        yuk["tutar"] = toplam;
        yuk["hesaplanan"] = hesaplanan;
        yuk["kasiyer"] = json::str(d.cashier());
        if (onay)
            yuk["onaylayan"] = json::str(*onay);
        IslemKapisi::yoneticiyeBildir(d, u"hizmet_fiyat"_s, yuk);
        Q_EMIT d.degisti();
        return std::nullopt;
    }

    // Built on a copy: more units can lower the tier price of the unpaid
    // ones below what an amount already paid covers. The units go on in one
    // step, their ids checked against one set: a pass over the bill per unit
    // would grow with both the count and the bill.
    Session yeni = *s;
    QSet<QString> idler;
    idler.reserve(yeni.bill.lines().size() + satis.adet);
    for (const BillLine& l : yeni.bill.lines())
        idler.insert(l.id);
    QList<BillLine> birimler;
    birimler.reserve(satis.adet);
    for (qint64 i = 0; i < satis.adet; ++i) {
        BillLine l;
        l.id = DareIslemleri::_satirId(d, u"hizmet"_s);
        l.kind = LineKind::hizmet;
        l.title = h.ad;
        l.amount = h.fiyat;
        l.grup = u"hizmet:"_s + h.id;
        if (idler.contains(l.id))
            throw BillException(u"Bu kalem zaten hesapta: "_s + l.id);
        idler.insert(l.id);
        birimler << l;
    }
    yeni.bill.replaceLinesOfKind(LineKind::hizmet, birimler, [](const BillLine&) { return true; });
    _hizmetFiyatla(d, yeni, u"hizmet:"_s + h.id);
    if (const auto odenen = DareIslemleri::_odenenAltinda(d, *s, yeni.bill))
        return u"Kademe fiyatıyla hesap alınan ödemenin ("_s + money::formatTl(*odenen)
               + u") altına iner; önce ödemeyi geri al."_s;
    s->bill = yeni.bill;
    Q_EMIT d.degisti();
    return std::nullopt;
}

void _hizmetFiyatla(const DareStore& d, Session& s, const QString& grup)
{
    if (!grup.startsWith(u"hizmet:"_s))
        return;
    const YaziciHizmeti* h = hizmet(d, grup.mid(7));
    if (!h || h->kademeler.isEmpty())
        return;
    const qint64 birim = h->birimFiyat(grupAdedi(s.bill, grup));
    if (s.bill.odemesiTamam())
        return;
    // One pass: the repriced lines move to the end, in their order.
    QSet<QString> yenilenecek;
    QList<BillLine> yeniler;
    for (const BillLine& l : s.bill.lines())
        if (l.grup == grup && l.kind == LineKind::hizmet && !DareIslemleri::birlesenSatiri(l) && l.amount != birim
            && !s.bill.paidBy().contains(l.id)) {
            yenilenecek.insert(l.id);
            BillLine y = l;
            y.amount = birim;
            yeniler << y;
        }
    if (yeniler.isEmpty())
        return;
    s.bill.replaceLinesOfKind(LineKind::hizmet, yeniler,
                              [&yenilenecek](const BillLine& l) { return !yenilenecek.contains(l.id); });
}

void _ekHizmetArtir(DareStore& d, const QString& masaId, const QString& grup)
{
    if (grup.startsWith(u"hizmet:"_s)) {
        hizmetSat(d, masaId, grup.mid(7));
    } else if (grup.startsWith(u"wifi:"_s)) {
        const QStringList parca = grup.split(u':');
        if (parca.size() >= 2)
            wifiSat(d, masaId, parca.at(1));
    }
}

// --- Wi-Fi -------------------------------------------------------------------

std::optional<QString> wifiPaketiKaydet(DareStore& d, const QString& ad, qint64 fiyat,
                                        const std::optional<QString>& id)
{
    if (auto engel = money::tutarEngeli(fiyat, u"Fiyat"_s))
        return engel;
    WifiPaketi p;
    p.id = id ? *id : d.yeniId(u"wfp"_s);
    p.ad = ad.trimmed();
    p.fiyat = fiyat;
    for (qsizetype i = 0; i < d.wifiPaketleri.size(); ++i)
        if (d.wifiPaketleri[i].id == p.id) {
            d.wifiPaketleri.degistir(i, p);
            Q_EMIT d.degisti();
            return std::nullopt;
        }
    d.wifiPaketleri.ekle(p);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void wifiPaketiSil(DareStore& d, const QString& id)
{
    d.wifiPaketleri.removeIf([&](const WifiPaketi& p) { return p.id == id; });
    d.wifiKodlari.removeIf([&](const WifiKodu& k) { return k.paketId == id && !k.lineId; });
    Q_EMIT d.degisti();
}

int wifiKodlariEkle(DareStore& d, const QString& paketId, const QString& metin)
{
    // Codes of a package that does not exist could never be sold.
    if (!paket(d, paketId))
        return 0;
    static const QRegularExpression ayrac(u"[\\s,;]+"_s);
    QSet<QString> var;
    for (const WifiKodu& k : d.wifiKodlari)
        var.insert(k.kod);
    int eklenen = 0;
    for (const QString& parca : metin.split(ayrac, Qt::SkipEmptyParts)) {
        const QString kod = parca.trimmed();
        if (kod.isEmpty() || var.contains(kod))
            continue;
        var.insert(kod);
        WifiKodu k;
        k.kod = kod;
        k.paketId = paketId;
        d.wifiKodlari.ekle(k);
        ++eklenen;
    }
    if (eklenen > 0)
        Q_EMIT d.degisti();
    return eklenen;
}

int wifiKalan(const DareStore& d, const QString& paketId)
{
    int n = 0;
    for (const WifiKodu& k : d.wifiKodlari)
        if (k.paketId == paketId && !k.lineId)
            ++n;
    return n;
}

std::pair<std::optional<QString>, std::optional<QString>> wifiSat(DareStore& d, const QString& masaId,
                                                                  const QString& paketId, std::optional<Tarih> now)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return {u"Açık hesap yok."_s, std::nullopt};
    if (s->bill.odemesiTamam())
        return {u"Hesap ödendi."_s, std::nullopt};
    const WifiPaketi* p = paket(d, paketId);
    if (!p)
        return {u"Paket bulunamadı."_s, std::nullopt};
    if (p->fiyat < 1)
        return {p->ad + u" için fiyat girilmemiş."_s, std::nullopt};
    qsizetype i = 0;
    while (i < d.wifiKodlari.size() && (d.wifiKodlari[i].paketId != paketId || d.wifiKodlari[i].lineId))
        ++i;
    if (i == d.wifiKodlari.size())
        return {p->ad + u" paketinde kod kalmadı."_s, std::nullopt};

    const QString kod = d.wifiKodlari[i].kod;
    BillLine l;
    l.id = DareIslemleri::_satirId(d, u"wifi"_s);
    l.kind = LineKind::hizmet;
    l.title = u"Wi-Fi · "_s + p->ad;
    l.detail = u"Kod: "_s + kod;
    l.amount = p->fiyat;
    l.grup = u"wifi:"_s + paketId + u':' + kod;
    s->bill.addLine(l);
    WifiKodu& k = d.wifiKodlari.duzenle(i);
    k.lineId = l.id;
    k.satis = now ? *now : saat::simdi();
    Q_EMIT d.degisti();
    return {std::nullopt, kod};
}

void _wifiKoduBirak(DareStore& d, const QString& lineId)
{
    const QString kok = lineId.section(u"~b"_s, 0, 0);
    for (qsizetype i = 0; i < d.wifiKodlari.size(); ++i)
        if (d.wifiKodlari[i].lineId == kok) {
            WifiKodu& k = d.wifiKodlari.duzenle(i);
            k.lineId.reset();
            k.satis.reset();
        }
}

// --- USB data ----------------------------------------------------------------

qint64 usbMb(const DareStore& d, const QString& masaId)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return 0;
    qint64 mb = 0;
    for (const BillLine& l : s->bill.lines())
        if (l.grup == u"usb"_s && !DareIslemleri::birlesenSatiri(l))
            mb += l.detail.section(u' ', 0, 0).toLongLong();
    return mb;
}

qint64 usbTutari(const DareStore& d, const QString& masaId, qint64 mb)
{
    return tarife(d).ekUcret(usbMb(d, masaId), mb);
}

std::optional<QString> usbSat(DareStore& d, const QString& masaId, qint64 mb)
{
    if (!d.modul(Modul::usbUcret))
        return u"USB veri ücreti modülü kapalı."_s;
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    if (s->bill.odemesiTamam())
        return u"Hesap ödendi."_s;
    if (s->plannedMinutes)
        return u"Süreli oturumda USB ücreti alınmaz ("_s + QLocale(QLocale::Turkish).toLower(etiket(tarife(d).sureliKural)) + u")."_s;
    if (mb < 1)
        return u"MB gir."_s;

    const qint64 ucret = usbTutari(d, masaId, mb);
    BillLine l;
    l.id = DareIslemleri::_satirId(d, u"usb"_s);
    l.kind = LineKind::hizmet;
    l.title = u"USB veri"_s;
    l.detail = QString::number(mb) + u" MB"_s;
    l.amount = ucret;
    l.grup = u"usb"_s;
    s->bill.addLine(l);
    IslemKapisi::olayEkle(d, u"usb"_s,
                          s->station.name + u": "_s + QString::number(mb) + u" MB USB, "_s + money::formatTl(ucret),
                          std::nullopt, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace EkHizmetIslemleri
