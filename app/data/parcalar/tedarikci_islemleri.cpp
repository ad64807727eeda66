#include "data/parcalar/tedarikci_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/stok_islemleri.h"

#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace TedarikciIslemleri {

namespace {

QString urunAdi(const DareStore& d, const QString& id)
{
    const Product* p = DareIslemleri::urun(d, id);
    return p ? p->name : id;
}

QString tedarikciAdi(const DareStore& d, const QString& id, const QString& yoksa)
{
    const auto t = tedarikci(d, id);
    return t ? t->ad : yoksa;
}

qsizetype siparisSirasi(const DareStore& d, const QString& id)
{
    for (qsizetype i = 0; i < d.tedarikciSiparisleri.size(); ++i)
        if (d.tedarikciSiparisleri[i].id == id)
            return i;
    return -1;
}

QString ikiHane(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

std::optional<Tedarikci> tedarikci(const DareStore& d, const QString& id)
{
    for (const Tedarikci& t : d.tedarikciler)
        if (t.id == id)
            return t;
    return std::nullopt;
}

QList<Tedarikci> aktifTedarikciler(const DareStore& d)
{
    QList<Tedarikci> l;
    for (const Tedarikci& t : d.tedarikciler)
        if (t.aktif)
            l.append(t);
    return l;
}

std::optional<QString> tedarikciKaydet(DareStore& d, const Tedarikci& t)
{
    if (t.ad.trimmed().isEmpty())
        return u"Firma adı boş olamaz."_s;
    if (t.ziyaret.isEmpty())
        return u"Satıcının geldiği en az bir gün seç."_s;
    for (const qint64 koli : t.koliler) {
        if (koli < 0)
            return u"Koli adedi eksi olamaz."_s;
        if (koli > StokIslemleri::enBuyukAdet)
            return u"Koli adedi en fazla "_s + QLocale(QLocale::Turkish).toString(StokIslemleri::enBuyukAdet) +
                   u" olabilir."_s;
    }
    bool bulundu = false;
    for (qsizetype i = 0; i < d.tedarikciler.size(); ++i)
        if (d.tedarikciler[i].id == t.id) {
            d.tedarikciler.degistir(i, t);
            bulundu = true;
            break;
        }
    if (!bulundu)
        d.tedarikciler.ekle(t);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void tedarikciSil(DareStore& d, const QString& id)
{
    for (qsizetype i = 0; i < d.tedarikciler.size(); ++i)
        if (d.tedarikciler[i].id == id) {
            d.tedarikciler.duzenle(i).aktif = false;
            Q_EMIT d.degisti();
            return;
        }
}

Tarih sonrakiGun(const QList<qint64>& gunler, const Tarih& tarih)
{
    Tarih gun = tarih.toLocal().gunBasi().addDays(1);
    if (gunler.isEmpty())
        return gun;
    for (int i = 0; i < 8; ++i) {
        if (gunler.contains(qint64(gun.haftaGunu())))
            return gun;
        gun = gun.addDays(1);
    }
    return gun;
}

Tarih teslimatGunu(const Tedarikci& t, const Tarih& tarih)
{
    return sonrakiGun(t.teslimat, tarih);
}

Tarih yetmesiGereken(const Tedarikci& t, const Tarih& tarih)
{
    return teslimatGunu(t, sonrakiGun(t.ziyaret, tarih));
}

bool bugunZiyaret(const Tedarikci& t, const Tarih& tarih)
{
    return t.ziyaret.contains(qint64(tarih.toLocal().haftaGunu()));
}

namespace {

// What one walk over the stock movements gathers for a product: its first
// movement and the units sold in the window.
struct SatisOzeti
{
    std::optional<Tarih> ilk;
    qint64 satilan = 0;
};

// The sales of the window for all the products asked for, read through the
// movements' time index. A product's first movement counts only when it is
// new within the window; whether it has an older one is looked up from the
// window back, and only for what sold.
QHash<QString, SatisOzeti> satisOzetleri(const DareStore& d, const QStringList& urunler, const Tarih& tarih)
{
    QHash<QString, SatisOzeti> m;
    m.reserve(urunler.size());
    for (const QString& id : urunler)
        m.insert(id, {});
    const Tarih bas = tarih.addDays(-14);
    StokIslemleri::hareketleriGez(d, bas, tarih.addUs(1), [&](const StokHareket& h) {
        const auto it = m.find(h.urunId);
        if (it == m.end())
            return;
        if (!it->ilk || h.tarih < *it->ilk)
            it->ilk = h.tarih;
        if (h.tur == StokTuru::satis)
            it->satilan += -h.adet;
    });
    QSet<QString> bakilacak;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        if (it->satilan >= 1)
            bakilacak.insert(it.key());
    if (!bakilacak.isEmpty())
        StokIslemleri::oncekileriGez(d, bas, [&](const StokHareket& h) {
            if (bakilacak.remove(h.urunId))
                m[h.urunId].ilk = h.tarih;
            return !bakilacak.isEmpty();
        });
    return m;
}

double gunlukSatisOzetten(const SatisOzeti& o, const Tarih& tarih)
{
    if (o.satilan < 1)
        return 0;
    const Tarih bas = tarih.addDays(-14);
    const Tarih baslangic = o.ilk && o.ilk->isAfter(bas) ? *o.ilk : bas;
    const qint64 saat = baslangic.usTo(tarih) / Tarih::usSaat;
    const double gun = std::clamp(double(saat) / 24.0, 1.0, 14.0);
    return double(o.satilan) / gun;
}

} // namespace

double gunlukSatis(const DareStore& d, const QString& urunId, const Tarih& tarih)
{
    return gunlukSatisOzetten(satisOzetleri(d, {urunId}, tarih).value(urunId), tarih);
}

qint64 yoldaki(const DareStore& d, const QString& urunId)
{
    qint64 t = 0;
    for (const TedarikciSiparisi& s : d.tedarikciSiparisleri)
        if (s.bekliyor())
            t += s.kalemler.value(urunId, 0);
    return t;
}

QList<SiparisOnerisi> siparisOnerisi(const DareStore& d, const QString& tedarikciId, const Tarih& tarih)
{
    const auto t = tedarikci(d, tedarikciId);
    if (!t)
        return {};
    const Tarih bugun = tarih.toLocal().gunBasi();
    const Tarih son = yetmesiGereken(*t, tarih);
    // Whole calendar days between two midnights, whatever the clock change.
    const qint64 gun = std::llround(double(bugun.usTo(son)) / double(Tarih::usGun));

    const QHash<QString, SatisOzeti> satislar = satisOzetleri(d, t->urunler, tarih);
    QList<SiparisOnerisi> l;
    for (const QString& urunId : t->urunler) {
        const Product* p = DareIslemleri::urun(d, urunId);
        if (!p || !p->aktif)
            continue;
        SiparisOnerisi o;
        o.urunId = urunId;
        o.ad = p->name;
        o.stok = p->stok;
        o.gunlukSatis = gunlukSatisOzetten(satislar.value(urunId), tarih);
        o.gun = gun;
        o.yoldaki = yoldaki(d, urunId);
        o.kritikStok = p->kritikStok;
        o.koli = t->koliler.value(urunId, 0);
        const qint64 gereken = qint64(std::ceil(o.gunlukSatis * double(gun)));
        o.oneri = std::max<qint64>(0, o.kritikStok + gereken - o.stok - o.yoldaki);
        o.oneri = money::roundUpTo(o.oneri, o.koli);
        // Counts stored before they were bounded can ask for more than one
        // order may hold: the suggestion stops at what ordering takes, in
        // whole cases when the supplier sells by the case.
        if (o.oneri > StokIslemleri::enBuyukAdet)
            o.oneri = o.koli > 1 ? StokIslemleri::enBuyukAdet - StokIslemleri::enBuyukAdet % o.koli
                                 : StokIslemleri::enBuyukAdet;
        l.append(o);
    }
    std::stable_sort(l.begin(), l.end(), [](const SiparisOnerisi& a, const SiparisOnerisi& b) { return a.oneri > b.oneri; });
    return l;
}

std::optional<QString> siparisVer(DareStore& d, const QString& tedarikciId, const QMap<QString, qint64>& kalemler,
                                  const SiparisSecenekleri& secenek)
{
    const auto t = tedarikci(d, tedarikciId);
    if (!t)
        return u"Tedarikçi bulunamadı."_s;
    QMap<QString, qint64> kalan;
    qint64 toplam = 0;
    for (auto it = kalemler.cbegin(); it != kalemler.cend(); ++it)
        if (it.value() > 0) {
            if (auto ret = StokIslemleri::adetEngeli(it.value()))
                return ret;
            kalan.insert(it.key(), it.value());
            toplam += it.value();
        }
    if (kalan.isEmpty())
        return u"Sipariş boş."_s;
    if (secenek.id && siparisSirasi(d, *secenek.id) >= 0)
        return std::nullopt;

    const Tarih simdi = saat::simdi();
    TedarikciSiparisi s;
    s.id = secenek.id ? *secenek.id : d.yeniId(u"ts"_s);
    s.tedarikci = tedarikciId;
    s.tarih = simdi;
    s.kalemler = kalan;
    s.kasiyer = secenek.yapan ? *secenek.yapan : d.cashier();
    s.beklenen = teslimatGunu(*t, simdi);
    s.durum = TedarikciSiparisi::durumBekliyor;
    d.tedarikciSiparisleri.ekle(std::move(s));

    IslemKapisi::olayEkle(d, u"siparis"_s,
               t->ad + u" siparişi verildi"_s + (secenek.yapan ? u" ("_s + *secenek.yapan + u")"_s : QString()) +
                   u" · "_s + QString::number(kalan.size()) + u" ürün, "_s + QString::number(toplam) + u" adet"_s,
               simdi);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void siparisIptal(DareStore& d, const QString& siparisId)
{
    const qsizetype i = siparisSirasi(d, siparisId);
    if (i < 0 || !d.tedarikciSiparisleri[i].bekliyor())
        return;
    TedarikciSiparisi& s = d.tedarikciSiparisleri.duzenle(i);
    s.durum = TedarikciSiparisi::durumIptal;
    IslemKapisi::olayEkle(d, u"siparis"_s, tedarikciAdi(d, s.tedarikci, u"Tedarikçi"_s) + u" siparişi iptal edildi"_s);
    Q_EMIT d.degisti();
}

std::optional<QString> siparisTeslimAl(DareStore& d, const QString& siparisId, const QMap<QString, qint64>& gelen)
{
    const qsizetype i = siparisSirasi(d, siparisId);
    if (i < 0)
        return u"Sipariş bulunamadı."_s;
    if (!d.tedarikciSiparisleri[i].bekliyor())
        return u"Bu sipariş zaten kapandı."_s;

    // The whole delivery is booked, or nothing of it.
    for (auto it = gelen.cbegin(); it != gelen.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        if (auto ret = StokIslemleri::girisEngeli(d, it.key(), it.value()))
            return ret;
    }
    const QString ad = tedarikciAdi(d, d.tedarikciSiparisleri[i].tedarikci, u"Tedarikçi"_s);
    QMap<QString, qint64> gelenler;
    for (auto it = gelen.cbegin(); it != gelen.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        StokIslemleri::stokGirisi(d, it.key(), it.value(), ad + u" teslimatı"_s);
        gelenler.insert(it.key(), it.value());
    }

    TedarikciSiparisi& s = d.tedarikciSiparisleri.duzenle(i);
    s.durum = TedarikciSiparisi::durumTeslim;
    s.teslim = saat::simdi();
    s.gelen = gelenler;

    QStringList eksikler;
    for (auto it = s.kalemler.cbegin(); it != s.kalemler.cend(); ++it) {
        const qint64 alinan = gelenler.value(it.key(), 0);
        if (alinan < it.value())
            eksikler << urunAdi(d, it.key()) + u' ' + QString::number(it.value() - alinan) + u" eksik"_s;
    }
    IslemKapisi::olayEkle(d, u"siparis"_s,
               ad + u" teslimatı stoğa girdi"_s + (eksikler.isEmpty() ? QString() : u" · "_s + eksikler.join(u", "_s)));
    Q_EMIT d.degisti();
    return std::nullopt;
}

QList<TedarikciSiparisi> bekleyenSiparisler(const DareStore& d)
{
    QList<TedarikciSiparisi> l;
    for (const TedarikciSiparisi& s : d.tedarikciSiparisleri)
        if (s.bekliyor())
            l.append(s);
    std::stable_sort(l.begin(), l.end(), [](const TedarikciSiparisi& a, const TedarikciSiparisi& b) {
        return a.beklenen.value_or(a.tarih) < b.beklenen.value_or(b.tarih);
    });
    return l;
}

QString siparisMetni(const DareStore& d, const QString& tedarikciId, const QMap<QString, qint64>& kalemler)
{
    const auto t = tedarikci(d, tedarikciId);
    QStringList satirlar;
    for (auto it = kalemler.cbegin(); it != kalemler.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        QString satir = u"• "_s + urunAdi(d, it.key()) + u": "_s + QString::number(it.value()) + u" adet"_s;
        const qint64 koli = t ? t->koliler.value(it.key(), 0) : 0;
        if (koli >= 2)
            satir += u" ("_s + QString::number(it.value() / koli) + u" koli)"_s;
        satirlar << satir;
    }
    const QString isletme = d.ayarlar ? d.ayarlar->isletmeAdi : QString();
    return (isletme.isEmpty() ? QString() : isletme + u" · "_s) + u"sipariş\n"_s + satirlar.join(u'\n');
}

QList<std::pair<QString, QString>> tedarikciHatirlatmalari(const DareStore& d, const Tarih& tarih)
{
    const Tarih bugun = tarih.toLocal().gunBasi();
    const Tarih yarin = bugun.addDays(1);
    QList<std::pair<QString, QString>> l;

    for (const Tedarikci& t : d.tedarikciler) {
        if (!t.aktif)
            continue;
        bool bugunVerildi = false;
        for (const TedarikciSiparisi& s : d.tedarikciSiparisleri)
            if (s.tedarikci == t.id && s.durum != TedarikciSiparisi::durumIptal &&
                s.tarih.toLocal().gunBasi() == bugun) {
                bugunVerildi = true;
                break;
            }
        if (!bugunZiyaret(t, bugun) || bugunVerildi) {
            if (bugunZiyaret(t, yarin))
                l.append({u"Yarın "_s + t.ad + u" geliyor"_s, u"Sipariş listesi Tedarikçiler ekranında"_s});
            continue;
        }
        qint64 n = 0;
        for (const SiparisOnerisi& o : siparisOnerisi(d, t.id, tarih))
            if (o.oneri > 0)
                ++n;
        l.append({u"Bugün "_s + t.ad + u" geliyor"_s, n > 0 ? u"Sipariş listesi hazır · "_s + QString::number(n) + u" ürün"_s
                                                           : u"Sipariş gerekmiyor görünüyor"_s});
    }

    for (const TedarikciSiparisi& s : bekleyenSiparisler(d)) {
        if (!s.beklenen)
            continue;
        const Tarih gun = s.beklenen->toLocal().gunBasi();
        if (gun == bugun)
            l.append({u"Bugün "_s + tedarikciAdi(d, s.tedarikci, u"tedarikçi"_s) + u" teslimatı"_s,
                      QString::number(s.kalemler.size()) + u" ürün · gelince \"Teslim al\" de"_s});
        else if (gun < bugun)
            l.append({tedarikciAdi(d, s.tedarikci, u"Tedarikçi"_s) + u" teslimatı gecikti"_s,
                      ikiHane(gun.gun()) + u'.' + ikiHane(gun.ay()) + u" gelecekti · teslim alındıysa işaretle"_s});
    }
    return l;
}

} // namespace TedarikciIslemleri
