#include "data/parcalar/stok_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/stok_islemleri_ic.h"

#include <QLocale>

#include <algorithm>
#include <any>
#include <limits>
#include <vector>

using namespace Qt::StringLiterals;

namespace StokIslemleri {

namespace {

void hareketYaz(DareStore& d, const QString& urunId, StokTuru tur, qint64 adet, qint64 birimMaliyet,
                const QString& kasiyer, const QString& aciklama, const Tarih& zaman,
                std::optional<QString> ref = std::nullopt)
{
    StokHareket h;
    h.id = d.yeniId(u"s"_s);
    h.urunId = urunId;
    h.tarih = zaman;
    h.tur = tur;
    h.adet = adet;
    h.birimMaliyet = birimMaliyet;
    h.kasiyer = kasiyer;
    h.aciklama = aciklama;
    h.ref = std::move(ref);
    d.stokHareketleri.ekle(std::move(h));
}

qint64 stokGrupAdedi(const Bill& b, const QString& urunId)
{
    qint64 n = 0;
    for (const BillLine& l : b.lines())
        if (l.grup == urunId)
            ++n;
    return n;
}

QString ikiHaneStok(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

// "9.999.999"
QString adetYazi(qint64 adet)
{
    return QLocale(QLocale::Turkish).toString(adet);
}

bool adetSinirda(qint64 adet)
{
    return adet >= -enBuyukAdet && adet <= enBuyukAdet;
}

// Why a product's stock cannot become `yeni`, or nothing.
std::optional<QString> stokEngeli(const Product& p, qint64 yeni)
{
    if (yeni > enBuyukAdet)
        return p.name + u" stoğu en fazla "_s + adetYazi(enBuyukAdet) + u" adet olabilir."_s;
    if (yeni < -enBuyukAdet)
        return p.name + u" stoğu "_s + adetYazi(-enBuyukAdet) + u" adedin altına inemez."_s;
    return std::nullopt;
}

// Σ stok × the figure over the tracked products in stock.
qint64 stokToplami(const DareStore& d, qint64 Product::*deger)
{
    qint64 t = 0;
    for (const Product& p : d.urunler)
        if (p.stokTakibi && p.stok >= 1)
            t = money::doygunTopla(t, money::doygunCarp(p.stok, p.*deger));
    return t;
}

// Where the movements' times lie: the earliest and the latest of each run of
// 256. Movements are booked as the clock goes, but the register's clock is
// put right now and then; a range reads only the runs that can hold one of
// its times and finds them all whatever the order. Kept beside the list and
// worked out again only from the first movement changed since.
struct HareketDizini
{
    static constexpr qsizetype blokBoyu = 256;
    struct Blok
    {
        qint64 enErken = std::numeric_limits<qint64>::max();
        qint64 enGec = std::numeric_limits<qint64>::min();
    };
    std::vector<Blok> bloklar;
};

const HareketDizini& hareketDizini(const KayitListesi<StokHareket>& l)
{
    std::any& ek = l.ek();
    qsizetype gecerli = l.ekGecerli();
    auto* dizin = std::any_cast<HareketDizini>(&ek);
    if (!dizin) {
        dizin = &ek.emplace<HareketDizini>();
        gecerli = 0;
    }
    const qsizetype gerekli = (l.size() + HareketDizini::blokBoyu - 1) / HareketDizini::blokBoyu;
    if (gecerli == l.size() && qsizetype(dizin->bloklar.size()) == gerekli)
        return *dizin;
    const qsizetype ilk = gecerli / HareketDizini::blokBoyu;
    dizin->bloklar.resize(std::size_t(ilk));
    for (qsizetype bas = ilk * HareketDizini::blokBoyu; bas < l.size(); bas += HareketDizini::blokBoyu) {
        HareketDizini::Blok b;
        const qsizetype son = std::min(l.size(), bas + HareketDizini::blokBoyu);
        for (qsizetype i = bas; i < son; ++i) {
            b.enErken = std::min(b.enErken, l[i].tarih.us());
            b.enGec = std::max(b.enGec, l[i].tarih.us());
        }
        dizin->bloklar.push_back(b);
    }
    l.ekSaklandi();
    return *dizin;
}

} // namespace

std::optional<QString> adetEngeli(qint64 adet)
{
    if (adetSinirda(adet))
        return std::nullopt;
    return u"Adet en fazla "_s + adetYazi(enBuyukAdet) + u" olabilir."_s;
}

std::optional<QString> urunEngeli(const Product& urun)
{
    if (auto ret = money::tutarEngeli(urun.price, u"Satış fiyatı"_s))
        return ret;
    if (auto ret = money::tutarEngeli(urun.maliyet, u"Alış fiyatı"_s))
        return ret;
    if (!adetSinirda(urun.stok))
        return u"Stok en fazla "_s + adetYazi(enBuyukAdet) + u" adet olabilir."_s;
    if (!adetSinirda(urun.kritikStok))
        return u"Kritik stok en fazla "_s + adetYazi(enBuyukAdet) + u" adet olabilir."_s;
    return std::nullopt;
}

std::optional<QString> girisEngeli(const DareStore& d, const QString& urunId, qint64 adet,
                                   std::optional<qint64> birimMaliyet)
{
    if (auto ret = adetEngeli(adet))
        return ret;
    if (birimMaliyet)
        if (auto ret = money::tutarEngeli(*birimMaliyet, u"Alış fiyatı"_s))
            return ret;
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p || adet == 0)
        return std::nullopt;
    return stokEngeli(*p, money::doygunTopla(p->stok, adet));
}

std::optional<qint64> satilabilirAdet(const DareStore& d, const Product& urun)
{
    if (!urun.stokTakibi || !d.modul(Modul::stok))
        return std::nullopt;
    qint64 ayrilan = 0;
    for (const auto& [masaId, oturum] : d.oturumlar)
        ayrilan += stokGrupAdedi(oturum.bill, urun.id);
    for (const Bekleyen& b : d.bekleyenler)
        ayrilan += stokGrupAdedi(b.hesap, urun.id);
    return urun.stok - ayrilan;
}

std::optional<QString> stokKontrol(const DareStore& d, const Product& urun, qint64 adet)
{
    const auto s = satilabilirAdet(d, urun);
    if (!s || *s >= adet)
        return std::nullopt;
    if (*s > 0)
        return urun.name + u" stokta "_s + QString::number(*s) + u" adet kaldı."_s;
    return urun.name + u" stokta yok, satışa kapalı."_s;
}

void stokDus(DareStore& d, const QString& urunId, qint64 adet, const QString& ref, const Tarih& zaman)
{
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p || !p->stokTakibi || adet <= 0)
        return;
    Product yeni = *p;
    yeni.stok = money::doygunCikar(yeni.stok, adet);
    _urunYaz(d, yeni);
    hareketYaz(d, urunId, StokTuru::satis, -adet, yeni.maliyet, d.cashier(), QString(), zaman, ref);
}

QList<Product> kritikUrunler(const DareStore& d)
{
    QList<Product> l;
    for (const Product& p : d.urunler)
        if (p.aktif && p.stokTakibi && p.stok <= p.kritikStok)
            l.append(p);
    return l;
}

std::optional<QString> urunKaydet(DareStore& d, const Product& urun)
{
    const Product* eski = DareIslemleri::urun(d, urun.id);
    {
        // A product already in the store keeps its own stock: only a new
        // one's opening stock is saved here. A cost below zero, as older
        // imports stored, is refused only when this save sets it: the
        // product can still be renamed or repriced.
        Product bakilan = urun;
        if (eski)
            bakilan.stok = 0;
        if (eski && urun.maliyet < 0 && urun.maliyet == eski->maliyet)
            bakilan.maliyet = 0;
        if (auto ret = urunEngeli(bakilan))
            return ret;
    }
    const QStringList barkodlar = urun.barkodlar();
    for (const Product& diger : d.urunler) {
        if (diger.id == urun.id)
            continue;
        // A plain search rules out most products before their codes are
        // split: an import saves thousands of products one by one.
        if (std::none_of(barkodlar.begin(), barkodlar.end(), [&](const QString& b) { return diger.barkod.contains(b); }))
            continue;
        const QStringList digerleri = diger.barkodlar();
        for (const QString& b : barkodlar)
            if (digerleri.contains(b))
                return _barkodKayitli(diger.name);
    }

    const auto bulunan =
        std::find_if(d.urunler.cbegin(), d.urunler.cend(), [&](const Product& p) { return p.id == urun.id; });
    _urunSakla(d, urun, bulunan == d.urunler.cend() ? -1 : bulunan - d.urunler.cbegin());
    Q_EMIT d.degisti();
    return std::nullopt;
}

QString _barkodKayitli(const QString& sahibi)
{
    return u"Bu barkod \""_s + sahibi + u"\" ürününde kayıtlı."_s;
}

void _urunSakla(DareStore& d, const Product& urun, qsizetype sira)
{
    if (sira >= 0) {
        // A product dialog may have stayed open while units were sold; its copy
        // of the stock is stale. Counts change only through the operations
        // that write a movement.
        Product yeni = urun;
        yeni.stok = d.urunler[sira].stok;
        d.urunler[sira] = std::move(yeni);
        return;
    }
    d.urunler.append(urun);
    // The opening stock is a change of the count like any other and gets
    // its movement, tracked or not.
    if (urun.stok != 0)
        hareketYaz(d, urun.id, StokTuru::giris, urun.stok, urun.maliyet, d.cashier(), u"Açılış stoğu"_s, saat::simdi());
}

void urunPasifYap(DareStore& d, const QString& urunId, bool pasif)
{
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p)
        return;
    Product yeni = *p;
    yeni.aktif = !pasif;
    _urunYaz(d, yeni);
    Q_EMIT d.degisti();
}

std::optional<QString> stokGirisi(DareStore& d, const QString& urunId, qint64 adet, const QString& aciklama,
                                  std::optional<qint64> birimMaliyet)
{
    if (auto ret = girisEngeli(d, urunId, adet, birimMaliyet))
        return ret;
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p || adet == 0)
        return std::nullopt;
    Product yeni = *p;
    yeni.maliyet = birimMaliyet.value_or(p->maliyet);
    yeni.stok += adet;
    _urunYaz(d, yeni);
    hareketYaz(d, urunId, StokTuru::giris, adet, yeni.maliyet, d.cashier(), aciklama, saat::simdi());
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> fireYaz(DareStore& d, const QString& urunId, qint64 adet, const QString& aciklama)
{
    if (auto ret = adetEngeli(adet))
        return ret;
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p || adet <= 0)
        return std::nullopt;
    if (auto ret = stokEngeli(*p, money::doygunCikar(p->stok, adet)))
        return ret;
    Product yeni = *p;
    yeni.stok -= adet;
    _urunYaz(d, yeni);
    hareketYaz(d, urunId, StokTuru::fire, -adet, yeni.maliyet, d.cashier(), aciklama, saat::simdi());
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 sayimYap(DareStore& d, const QString& urunId, qint64 sayilan, const QString& aciklama)
{
    sayilan = std::clamp(sayilan, -enBuyukAdet, enBuyukAdet);
    const Product* p = DareIslemleri::urun(d, urunId);
    if (!p || p->stok == sayilan)
        return 0;
    const qint64 eskiStok = p->stok;
    Product yeni = *p;
    yeni.stok = sayilan;
    _urunYaz(d, yeni);
    const QString metin = aciklama.isEmpty()
                              ? u"Sayım: "_s + QString::number(eskiStok) + u" → "_s + QString::number(sayilan)
                              : aciklama;
    // A stock stored before its bound was held may lie far off.
    const qint64 fark = money::doygunCikar(sayilan, eskiStok);
    hareketYaz(d, urunId, StokTuru::sayim, fark, yeni.maliyet, d.cashier(), metin, saat::simdi());
    Q_EMIT d.degisti();
    return fark;
}

SayimKaydi sayimKaydet(DareStore& d, const UrunAdetleri& sayilanlar)
{
    const Tarih simdi = saat::simdi();
    SayimKaydi k;
    for (const auto& [urunId, sayilan] : sayilanlar) {
        const Product* p = DareIslemleri::urun(d, urunId);
        if (!p)
            continue;
        SayimSatiri s;
        s.urunId = urunId;
        s.urunAdi = p->name;
        s.kayitta = p->stok;
        s.sayilan = std::clamp(sayilan, -enBuyukAdet, enBuyukAdet);
        s.maliyet = p->maliyet;
        s.fiyat = p->price;
        k.satirlar.append(s);
    }
    k.id = d.yeniId(u"sy"_s);
    k.tarih = simdi;
    k.kasiyer = d.cashier();

    const QString gun = ikiHaneStok(simdi.gun()) + u'.' + ikiHaneStok(simdi.ay()) + u'.' + QString::number(simdi.yil());
    const QList<SayimSatiri> farklilar = k.farklilar();
    for (const SayimSatiri& s : farklilar)
        sayimYap(d, s.urunId, s.sayilan,
                 u"Sayım "_s + gun + u": "_s + QString::number(s.kayitta) + u" → "_s + QString::number(s.sayilan));
    d.sayimlar.ekle(k);

    if (!farklilar.isEmpty()) {
        json::Object yuk;
        yuk["farkliUrun"] = qint64(farklilar.size());
        yuk["maliyetFarki"] = k.maliyetFarki();
        yuk["satisFarki"] = k.satisFarki();
        IslemKapisi::yoneticiyeBildir(d, u"stok_sayimi"_s, yuk);
    }
    Q_EMIT d.degisti();
    return k;
}

qint64 personelTuketimiYaz(DareStore& d, const QString& kisi, const UrunAdetleri& urunler)
{
    const Tarih simdi = saat::simdi();
    qint64 dusen = 0;
    for (const auto& [urunId, adet] : urunler) {
        const Product* p = DareIslemleri::urun(d, urunId);
        if (!p || adet <= 0)
            continue;
        const qint64 maliyet = p->maliyet;
        if (p->stokTakibi) {
            Product yeni = *p;
            yeni.stok = money::doygunCikar(yeni.stok, adet);
            _urunYaz(d, yeni);
        }
        hareketYaz(d, urunId, StokTuru::personel, -adet, maliyet, kisi, u"Personel: "_s + kisi, simdi);
        dusen += adet;
    }
    Q_EMIT d.degisti();
    return dusen;
}

void hareketleriGez(const DareStore& d, const Tarih& bas, const Tarih& bit,
                    const std::function<void(const StokHareket&)>& isle)
{
    if (!bas.isBefore(bit))
        return;
    const KayitListesi<StokHareket>& l = d.stokHareketleri;
    const HareketDizini& dizin = hareketDizini(l);
    const qint64 b = bas.us(), s = bit.us();
    for (std::size_t k = 0; k < dizin.bloklar.size(); ++k) {
        if (dizin.bloklar[k].enGec < b || dizin.bloklar[k].enErken >= s)
            continue;
        const qsizetype ilk = qsizetype(k) * HareketDizini::blokBoyu;
        const qsizetype son = std::min(l.size(), ilk + HareketDizini::blokBoyu);
        for (qsizetype i = ilk; i < son; ++i) {
            const qint64 t = l[i].tarih.us();
            if (t >= b && t < s)
                isle(l[i]);
        }
    }
}

void oncekileriGez(const DareStore& d, const Tarih& bit, const std::function<bool(const StokHareket&)>& isle)
{
    const KayitListesi<StokHareket>& l = d.stokHareketleri;
    const HareketDizini& dizin = hareketDizini(l);
    const qint64 s = bit.us();
    for (std::size_t k = dizin.bloklar.size(); k-- > 0;) {
        if (dizin.bloklar[k].enErken >= s)
            continue;
        const qsizetype ilk = qsizetype(k) * HareketDizini::blokBoyu;
        const qsizetype son = std::min(l.size(), ilk + HareketDizini::blokBoyu);
        for (qsizetype i = son; i-- > ilk;)
            if (l[i].tarih.us() < s && !isle(l[i]))
                return;
    }
}

QList<StokHareket> personelTuketimleri(const DareStore& d, const Tarih& bas, const Tarih& bit)
{
    QList<StokHareket> l;
    hareketleriGez(d, bas, bit, [&](const StokHareket& h) {
        if (h.tur == StokTuru::personel)
            l.append(h);
    });
    return l;
}

QList<std::pair<QString, qint64>> personelMaliyetleri(const DareStore& d, const Tarih& bas, const Tarih& bit)
{
    QList<std::pair<QString, qint64>> l;
    for (const StokHareket& h : personelTuketimleri(d, bas, bit)) {
        auto it = std::find_if(l.begin(), l.end(), [&](const auto& e) { return e.first == h.kasiyer; });
        if (it == l.end()) {
            l.append({h.kasiyer, 0});
            it = l.end() - 1;
        }
        it->second = money::doygunCikar(it->second, money::doygunCarp(h.adet, h.birimMaliyet));
    }
    return l;
}

QStringList urunKategorileri(const DareStore& d)
{
    QStringList l;
    for (const Product& p : d.urunler)
        if (!l.contains(p.kategori))
            l.append(p.kategori);
    return l;
}

qint64 stokDegeri(const DareStore& d)
{
    return stokToplami(d, &Product::maliyet);
}

qint64 stokSatisDegeri(const DareStore& d)
{
    return stokToplami(d, &Product::price);
}

QList<StokHareket> urunHareketleri(const DareStore& d, const QString& urunId)
{
    QList<StokHareket> l;
    for (const StokHareket& h : d.stokHareketleri)
        if (h.urunId == urunId)
            l.prepend(h);
    // Built backwards, so that movements of the same moment show the last
    // booked first.
    std::stable_sort(l.begin(), l.end(), [](const StokHareket& a, const StokHareket& b) { return b.tarih < a.tarih; });
    return l;
}

void _urunYaz(DareStore& d, const Product& urun)
{
    for (Product& p : d.urunler)
        if (p.id == urun.id) {
            p = urun;
            return;
        }
    d.urunler.append(urun);
}

} // namespace StokIslemleri
