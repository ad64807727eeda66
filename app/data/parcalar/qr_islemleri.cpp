#include "data/parcalar/qr_islemleri.h"

#include "data/app_settings.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/stok_islemleri.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace QrIslemleri {

namespace {

// Letters and digits a guest cannot mistake for one another: no i, l, o, 0, 1.
constexpr QStringView kodHarfleri = u"abcdefghjkmnpqrstuvwxyz23456789";
constexpr int kodUzunlugu = 10;

bool acikOturumVar(const DareStore& d, const QString& masaId)
{
    return d.oturumlar.contains(masaId);
}

// A request is answered once, whoever asks again: a poll that read it
// before the answer landed, a screen's stale copy, a secondary register.
bool cevaplandi(const DareStore& d, const QString& id)
{
    return BulutGidenIslemleri::cevaplandiMi(d, BulutGidenIslemleri::qrAnahtari(id));
}

bool bekleyendenCikar(DareStore& d, const QString& id)
{
    return std::erase_if(d.qrIstekleri, [&id](const QrIstek& i) { return i.id == id; }) > 0;
}

QString yeniQrKodu()
{
    QString kod;
    for (int i = 0; i < kodUzunlugu; ++i)
        kod += kodHarfleri[QRandomGenerator::system()->bounded(int(kodHarfleri.size()))];
    return kod;
}

} // namespace

QString qrKoduAl(DareStore& d)
{
    if (d.qrKodu.isEmpty()) {
        d.qrKodu = yeniQrKodu();
        QMetaObject::invokeMethod(&d, [&d] { Q_EMIT d.degisti(); }, Qt::QueuedConnection);
    }
    return d.qrKodu;
}

QString qrKoduYenile(DareStore& d)
{
    QString kod = yeniQrKodu();
    while (kod == d.qrKodu)
        kod = yeniQrKodu();
    d.qrKodu = kod;
    Q_EMIT d.degisti();
    return kod;
}

bool qrKoduBirak(DareStore& d, const QString& kod)
{
    if (kod.isEmpty() || d.qrKodu != kod)
        return false;
    d.qrKodu.clear();
    Q_EMIT d.degisti();
    return true;
}

bool qrSahibiYaz(DareStore& d, const QString& hesap)
{
    if (d.qrSahip == hesap)
        return false;
    d.qrSahip = hesap;
    Q_EMIT d.degisti();
    return true;
}

QString qrAdresi(DareStore& d, const Station& s, const QString& menuSitesi)
{
    QString taban = menuSitesi;
    while (taban.endsWith(u'/'))
        taban.chop(1);
    return taban + u"/m/?s="_s + qrKoduAl(d) + u"&m="_s + QString::fromLatin1(QUrl::toPercentEncoding(s.id));
}

json::Object qrMenuVerisi(const DareStore& d)
{
    json::Object o;
    o["isletmeAdi"] = json::str(d.ayarlar ? d.ayarlar->isletmeAdi : QString());
    json::Array urunler;
    for (const Product& u : d.urunler) {
        if (!u.aktif)
            continue;
        const std::optional<qint64> satilabilir = StokIslemleri::satilabilirAdet(d, u);
        if (satilabilir && *satilabilir <= 0)
            continue;
        json::Object p;
        p["id"] = json::str(u.id);
        p["ad"] = json::str(u.name);
        p["fiyat"] = u.price;
        p["kategori"] = json::str(u.kategori);
        urunler.push_back(std::move(p));
    }
    o["urunler"] = std::move(urunler);
    json::Array masalar;
    for (const Station& s : d.masalar) {
        json::Object m;
        m["id"] = json::str(s.id);
        m["ad"] = json::str(s.name);
        m["acik"] = acikOturumVar(d, s.id);
        if (s.bilardo()) {
            if (d.modul(Modul::qorPool)) {
                json::Array oyunlar;
                for (const BilardoOyunu& b : bilardoOyunlari(s.psType))
                    oyunlar.push_back(json::Object{{"ad", json::str(b.ad)}});
                m["oyunlar"] = std::move(oyunlar);
            }
        } else {
            const bool kolsuz = s.psType == u"Simülatör"_s || s.psType == u"PC"_s;
            m["kolsuz"] = kolsuz;
            if (!kolsuz && d.modul(Modul::oyunTakibi)) {
                json::Array adlar;
                for (const Game& g : d.oyunlarFor(s.psType))
                    adlar.push_back(json::str(g.name));
                m["psOyunlar"] = std::move(adlar);
            }
        }
        masalar.push_back(std::move(m));
    }
    o["masalar"] = std::move(masalar);
    return o;
}

void qrIstekleriniEkle(DareStore& d, const std::vector<QrIstek>& istekler)
{
    bool eklendi = false;
    for (const QrIstek& i : istekler) {
        const auto bekliyor = [&i](const QrIstek& b) { return b.id == i.id; };
        if (std::any_of(d.qrIstekleri.begin(), d.qrIstekleri.end(), bekliyor) || cevaplandi(d, i.id))
            continue;
        const bool hesapli = i.tip == u"siparis"_s || i.tip == u"hesap"_s;
        Session* s = d.oturumlar.find(i.masa);
        if (hesapli && !s) {
            if (BulutGidenIslemleri::cevaplandiYaz(d, BulutGidenIslemleri::qrAnahtari(i.id)) && d.qrCevapKancasi)
                d.qrCevapKancasi(i, u"reddedildi"_s,
                                 u"Masada süre açık değil. Süre açılmasını isteyebilir ya da personel çağırabilirsin."_s);
            continue;
        }
        d.qrIstekleri.push_back(i);
        if (i.tip == u"hesap"_s && !s->hesapIsteyen)
            s->hesapIsteyen = u"Müşteri"_s;
        eklendi = true;
    }
    if (!eklendi)
        return;
    std::stable_sort(d.qrIstekleri.begin(), d.qrIstekleri.end(),
                     [](const QrIstek& a, const QrIstek& b) { return a.zaman < b.zaman; });
    Q_EMIT d.degisti();
}

void _qrKapat(DareStore& d, const QrIstek& istek, const QString& durum, const QString& mesaj)
{
    // The caller may hold a pending entry itself: keep a copy for the hook.
    const QrIstek kopya = istek;
    const bool bekliyordu = bekleyendenCikar(d, kopya.id);
    if (!BulutGidenIslemleri::cevaplandiYaz(d, BulutGidenIslemleri::qrAnahtari(kopya.id))) {
        if (bekliyordu)
            Q_EMIT d.degisti();
        return;
    }
    if (d.qrCevapKancasi)
        d.qrCevapKancasi(kopya, durum, mesaj);
    Q_EMIT d.degisti();
}

void qrIstekTamam(DareStore& d, const QrIstek& istek)
{
    QString mesaj = u"Görevli geliyor."_s;
    if (istek.tip == u"hesap"_s)
        mesaj = istek.notMetni.contains(u"Kasaya"_s) ? u"Kasada seni bekliyoruz."_s
                                                       : u"Hesabın hazırlanıyor, görevli geliyor."_s;
    else if (istek.tip == u"sure"_s && acikOturumVar(d, istek.masa))
        mesaj = u"Süren açıldı. İyi oyunlar!"_s;
    _qrKapat(d, istek, u"tamam"_s, mesaj);
}

void qrIstekReddet(DareStore& d, const QrIstek& istek, const QString& mesaj)
{
    _qrKapat(d, istek, u"reddedildi"_s, mesaj);
}

std::optional<QString> qrSiparisOnayla(DareStore& d, const QrIstek& istek)
{
    if (cevaplandi(d, istek.id))
        return u"Bu sipariş daha önce cevaplandı; hesaba yeniden eklenmedi."_s;
    if (!acikOturumVar(d, istek.masa)) {
        const Station* st = d.stationById(istek.masa);
        const QString ad = st ? st->name : istek.masaAdi;
        return ad + u" masasında açık hesap yok. Önce süre aç ya da siparişi reddet."_s;
    }
    const QrIstek kopya = istek;
    QStringList redler;
    bool eklendi = false;
    for (const auto& [urunId, adet] : kopya.kalemler) {
        const Product* u = DareIslemleri::urun(d, urunId);
        if (!u)
            continue;
        const Product urun = *u;
        if (auto red = DareIslemleri::urunEkle(d, kopya.masa, urun, u"QR menü siparişi onaylandı"_s, adet))
            redler << *red;
        else
            eklendi = true;
    }
    if (redler.isEmpty()) {
        _qrKapat(d, kopya, u"onaylandi"_s, u"Siparişin onaylandı, hazırlanıyor."_s);
        return std::nullopt;
    }
    const QString metin = redler.join(u' ');
    if (eklendi)
        _qrKapat(d, kopya, u"onaylandi"_s, u"Siparişin onaylandı. "_s + metin);
    else
        _qrKapat(d, kopya, u"reddedildi"_s, metin);
    return metin;
}

QString qrSiparisYazi(const DareStore& d, const QrIstek& istek)
{
    QStringList l;
    for (const auto& [urunId, adet] : istek.kalemler) {
        const Product* u = DareIslemleri::urun(d, urunId);
        l << QString::number(adet) + u"× "_s + (u ? u->name : u"?"_s);
    }
    return l.join(u", "_s);
}

qint64 qrSiparisTutari(const DareStore& d, const QrIstek& istek)
{
    qint64 toplam = 0;
    for (const auto& [urunId, adet] : istek.kalemler)
        if (const Product* u = DareIslemleri::urun(d, urunId))
            toplam += adet * u->price;
    return toplam;
}

} // namespace QrIslemleri
