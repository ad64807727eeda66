// Commands of a secondary register that are not tied to a running table:
// quick sales, the waiting list, token machines and the answers to guests'
// and client stations' requests.

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri::ic {

namespace {

PayMethod jetonYontemi(const Komut& k)
{
    if (const std::optional<PayMethod> sabit = SalonIslemleri::jetonYontemi(k.d))
        return *sabit;
    return k.metin("yontem") == u"kart"_s ? PayMethod::kart : PayMethod::nakit;
}

json::Object mesajli(const std::optional<QString>& mesaj)
{
    json::Object o = tamam();
    if (mesaj)
        o["mesaj"] = json::str(*mesaj);
    return o;
}

} // namespace

json::Object hizliSatisAc(Komut& k)
{
    if (!k.d.modul(Modul::hizliSatis))
        return hata(u"Hızlı satış kapalı."_s);
    const QString id = DareIslemleri::hizliSatisAc(k.d);
    const Session* s = k.d.oturumlar.find(id);
    json::Object o = tamam();
    o["id"] = json::str(id);
    o["ad"] = json::str(s && !s->station.name.isEmpty() ? s->station.name : u"Hızlı satış"_s);
    if (s)
        o["hesap"] = _ekDareHesap(k.d, *s);
    return o;
}

json::Object hizliSatisIptal(Komut& k)
{
    if (const Session* s = k.oturum(); s && !s->bill.lines().isEmpty())
        return hata(u"Hesapta kalem var; önce kalemleri çıkar."_s);
    DareIslemleri::hizliSatisIptal(k.d, k.masa);
    return tamam();
}

json::Object bekleyenEkle(Komut& k)
{
    if (!k.d.modul(Modul::bekleme))
        return hata(u"Bekleme salonu kapalı."_s);
    const QString ad = k.metin("ad").trimmed();
    if (ad.isEmpty())
        return hata(u"Ad yaz."_s);
    SalonIslemleri::BekleyenSecenekleri secenek;
    secenek.telefon = k.metin("telefon").trimmed();
    secenek.not_ = k.metin("not").trimmed();
    secenek.tercih = k.metin("tercih");
    // No wish (−1), open-ended (0), or a wish of at most a day.
    const qint64 sureTercih = k.sayi("sureTercih", -1);
    secenek.sureTercih = sureTercih >= 0 && sureTercih <= enCokDakika ? sureTercih : -1;
    SalonIslemleri::bekleyenEkle(k.d, ad, std::clamp<qint64>(k.sayi("kisi", 2), 1, 20), secenek);
    // The waiting list keeps its own kind of event.
    IslemKapisi::olayEkle(k.d, u"bekleme"_s,
                          k.kasa.ad + u": "_s + ad + u" bekleme sırasına eklendi · "_s + k.kullanici.ad, k.simdi);
    return tamam();
}

json::Object bekleyenGitti(Komut& k)
{
    SalonIslemleri::bekleyenGitti(k.d, k.metin("bekleyen"));
    return tamam();
}

json::Object jeton(Komut& k)
{
    if (!k.d.modul(Modul::jeton))
        return hata(u"Jetonlu makineler kapalı."_s);
    const std::optional<JetonMakine> m = SalonIslemleri::makine(k.d, k.metin("makine"));
    if (!m || m->silindi || !m->aktif)
        return hata(u"Makine bulunamadı."_s);
    const qint64 adet = std::clamp<qint64>(k.sayi("adet", 1), 1, 100);
    if (!SalonIslemleri::jetonSat(k.d, m->id, adet, jetonYontemi(k)))
        return hata(u"Jeton satılamadı."_s);
    json::Object o = tamam();
    o["tutar"] = adet * m->jetonFiyati;
    return o;
}

json::Object jetonGeriAl(Komut& k)
{
    if (!k.d.modul(Modul::jeton))
        return hata(u"Jetonlu makineler kapalı."_s);
    const std::optional<JetonMakine> m = SalonIslemleri::makine(k.d, k.metin("makine"));
    if (!m)
        return hata(u"Makine bulunamadı."_s);
    if (auto red = SalonIslemleri::jetonGeriAl(k.d, m->id, jetonYontemi(k)))
        return hata(*red);
    return tamam();
}

json::Object qr(Komut& k)
{
    const QString id = k.metin("id");
    const auto it = std::find_if(k.d.qrIstekleri.begin(), k.d.qrIstekleri.end(),
                                 [&id](const QrIstek& i) { return i.id == id; });
    if (it == k.d.qrIstekleri.end())
        return hata(u"İstek bulunamadı (başka kasada cevaplanmış olabilir)."_s);
    const QrIstek istek = *it;
    if (!k.izinli(istek.masa))
        return hata(u"Bu masa bu ek kasaya verilmemiş."_s);
    const QString islem = k.metin("islem");
    if (islem == u"onay"_s)
        return mesajli(QrIslemleri::qrSiparisOnayla(k.d, istek));
    if (islem == u"red"_s)
        QrIslemleri::qrIstekReddet(k.d, istek);
    else
        QrIslemleri::qrIstekTamam(k.d, istek);
    return tamam();
}

json::Object simSiparis(Komut& k)
{
    const qint64 no = k.sayi("no");
    const auto it = std::find_if(k.d.simSiparisleri.begin(), k.d.simSiparisleri.end(),
                                 [no](const SimSiparis& s) { return s.no == no; });
    if (it == k.d.simSiparisleri.end())
        return hata(u"Sipariş bulunamadı (başka kasada cevaplanmış olabilir)."_s);
    const SimSiparis siparis = *it;
    if (!k.izinli(siparis.masaId))
        return hata(u"Bu masa bu ek kasaya verilmemiş."_s);
    if (!k.bayrak("onay")) {
        k.d.simSiparisReddet(siparis);
        return tamam();
    }
    const std::optional<QString> mesaj = k.d.simSiparisOnayla(siparis);
    const Station* st = k.d.stationById(siparis.masaId);
    k.olayYaz((st ? st->name : QString()) + u" simülatör siparişi onaylandı · "_s + k.kullanici.ad, siparis.masaId);
    return mesajli(mesaj);
}

json::Object simTalepReddet(Komut& k)
{
    k.d.simTalepReddet(k.masa);
    return tamam();
}

json::Object simDevamReddet(Komut& k)
{
    k.d.simDevamReddet(k.masa);
    return tamam();
}

json::Object simCagriKapat(Komut& k)
{
    k.d.simCagriKapat(k.masa);
    return tamam();
}

} // namespace EkDareIslemleri::ic
