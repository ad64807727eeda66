#include "features/rapor/istatistik_hesabi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/rapor_islemleri.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace istatistik {

qint64 gunSayisi(const Tarih& bas, const Tarih& son)
{
    return std::max<qint64>(1, bas.usTo(son) / Tarih::usGun);
}

QList<QDate> grafikGunleri(const Tarih& bas, qint64 gun)
{
    QList<QDate> l;
    const qint64 n = std::min(gun, grafikSiniri);
    l.reserve(n);
    for (qint64 i = 0; i < n; ++i)
        l << bas.addUs(i * Tarih::usGun).toQDateTime().date();
    return l;
}

qint64 doluluk(qint64 dakika, qint64 saat)
{
    if (saat <= 0)
        return 0;
    return std::llround(double(dakika) * 100.0 / double(saat * 60));
}

Ozet Ozet::hesapla(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    Ozet o{RaporIslemleri::rapor(d, bas, son)};
    o.gun = gunSayisi(bas, son);
    o.toplamGelir = o.rapor.toplamGelir();
    o.net = o.toplamGelir - o.rapor.giderToplami;
    o.doluluk = istatistik::doluluk(o.rapor.oynananDakika, qint64(d.masalar.size()) * o.gun * gunlukSaat);
    return o;
}

QList<Kalem> brutKalemler(const DonemRaporu& r)
{
    QList<Kalem> l{{u"Oyun süresi"_s, r.oyunCirosu}, {u"Büfe"_s, r.urunCirosu}};
    const auto ekle = [&l](const QString& e, qint64 t) {
        if (t > 0)
            l.append({e, t});
    };
    ekle(u"Ücretli ekipman"_s, r.ekipmanCirosu);
    ekle(u"Ek hizmetler"_s, r.hizmetCirosu);
    ekle(u"Diğer hesap kalemleri"_s, r.digerCiro + r.indirimToplami + r.hediyeToplami);
    ekle(u"Yuvarlama"_s, r.yuvarlama);
    for (DareHareketTuru t : {DareHareketTuru::jeton, DareHareketTuru::turnuva, DareHareketTuru::kiralama,
                              DareHareketTuru::kapora, DareHareketTuru::depozito, DareHareketTuru::digerGelir})
        ekle(etiket(t), r.hareketler.value(t));
    return l;
}

QList<Kalem> dusulenler(const DonemRaporu& r)
{
    QList<Kalem> l;
    const auto ekle = [&l](const QString& e, qint64 t) {
        if (t > 0)
            l.append({e, t});
    };
    ekle(u"İndirim"_s, r.indirimToplami);
    ekle(u"Hediye süre"_s, r.hediyeToplami);
    ekle(u"Ücretsiz kapatılan ("_s + QString::number(r.ucretsizSayisi) + u")"_s, r.ucretsizTutar);
    const std::pair<DareHareketTuru, QString> iadeler[] = {{DareHareketTuru::turnuvaOdul, u"Turnuva ödülü"_s},
                                                           {DareHareketTuru::kaporaIade, u"Kapora iadesi"_s},
                                                           {DareHareketTuru::depozitoIade, u"Depozito iadesi"_s}};
    for (const auto& [t, e] : iadeler)
        if (const qint64 v = r.hareketler.value(t); v < 0)
            l.append({e, -v});
    return l;
}

QString KarsilastirmaSatiri::yaz(double v) const
{
    switch (bicim) {
    case Bicim::para: return money::formatTl(std::llround(v));
    case Bicim::sayi: return QString::number(std::llround(v));
    case Bicim::saat: return QString::number(v, 'f', 1).replace(u'.', u',') + u" sa"_s;
    }
    return QString();
}

QString KarsilastirmaSatiri::farkHucresi() const
{
    const double d = a - b;
    return (d > 0 ? u"+"_s : QString()) + yaz(d);
}

QString KarsilastirmaSatiri::yuzdeHucresi() const
{
    if (b == 0)
        return u"–"_s;
    const double d = a - b;
    return (d > 0 ? u"+"_s : QString()) + u"%"_s + QString::number(std::llround(d * 100.0 / std::abs(b)));
}

std::optional<bool> KarsilastirmaSatiri::iyiMi() const
{
    if (a == b)
        return std::nullopt;
    return (a > b) != gider;
}

QList<KarsilastirmaSatiri> karsilastirma(const DonemRaporu& a, const DonemRaporu& b, bool giderModulu)
{
    const auto satir = [](const QString& e, qint64 x, qint64 y, Bicim bc = Bicim::para, bool gider = false) {
        return KarsilastirmaSatiri{e, double(x), double(y), bc, gider};
    };
    QList<KarsilastirmaSatiri> l{satir(u"Toplam gelir"_s, a.toplamGelir(), b.toplamGelir()),
                                 satir(u"Oyun süresi"_s, a.oyunCirosu, b.oyunCirosu),
                                 satir(u"Büfe"_s, a.urunCirosu, b.urunCirosu)};
    if (a.ekipmanCirosu + b.ekipmanCirosu != 0)
        l << satir(u"Ücretli ekipman"_s, a.ekipmanCirosu, b.ekipmanCirosu);
    if (a.hizmetCirosu + b.hizmetCirosu != 0)
        l << satir(u"Ek hizmetler"_s, a.hizmetCirosu, b.hizmetCirosu);
    if (giderModulu)
        l << satir(u"Gider"_s, a.giderToplami, b.giderToplami, Bicim::para, true);
    l << satir(u"Net kazanç"_s, a.toplamGelir() - a.giderToplami, b.toplamGelir() - b.giderToplami);
    l << satir(u"Hesap sayısı"_s, a.hesapSayisi, b.hesapSayisi, Bicim::sayi);
    l << KarsilastirmaSatiri{u"Oynanan"_s, double(a.oynananDakika) / 60.0, double(b.oynananDakika) / 60.0,
                             Bicim::saat, false};
    return l;
}

QList<MasaGeliri> masaGelirleri(const DonemRaporu& r)
{
    QList<MasaGeliri> l;
    for (const auto& [id, m] : r.masaGelirleri)
        l << m;
    std::stable_sort(l.begin(), l.end(), [](const MasaGeliri& x, const MasaGeliri& y) { return toplam(y) < toplam(x); });
    return l;
}

QList<KesintiKaydi> kesintiler(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    QList<KesintiKaydi> l;
    for (const KesintiKaydi& k : d.kesintiler)
        if (!k.bas.isBefore(bas) && k.bas.isBefore(son))
            l << k;
    std::stable_sort(l.begin(), l.end(), [](const KesintiKaydi& x, const KesintiKaydi& y) { return y.bas < x.bas; });
    return l;
}

qint64 sayilanDakika(const QList<KesintiKaydi>& l)
{
    qint64 dk = 0;
    for (const KesintiKaydi& k : l)
        if (k.kesinti)
            dk += k.bas.minsTo(k.bit);
    return dk;
}

QString saatDakika(qint64 dakika)
{
    return QString::number(dakika / 60) + u" sa "_s + QString::number(dakika % 60) + u" dk"_s;
}

} // namespace istatistik
