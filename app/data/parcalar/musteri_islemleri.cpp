#include "data/parcalar/musteri_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QSet>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace MusteriIslemleri {

namespace {

const QString puanOnEki = u"puan-"_s;

bool kasaYontemi(PayMethod m)
{
    return m == PayMethod::nakit || m == PayMethod::kart || m == PayMethod::havale;
}

QString musteriAdi(const DareStore& d, const QString& id)
{
    const auto m = musteri(d, id);
    return m ? m->ad : QString();
}

int sadakatYuzdesi(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->sadakatYuzde : 0;
}

// Whole lira of points: both divisions round down, so 6,25 TL earns 6 TL.
qint64 kazanilanPuan(qint64 yuzde, qint64 taban)
{
    return yuzde * taban / 100 / 100 * 100;
}

// Newest first; of equal times the last booked first.
template <typename T>
QList<T> yeniOnce(QList<T> l)
{
    std::reverse(l.begin(), l.end());
    std::stable_sort(l.begin(), l.end(), [](const T& a, const T& b) { return b.tarih < a.tarih; });
    return l;
}

// The totals over the customer list take one pass over a ledger.
QSet<QString> musteriIdleri(const DareStore& d)
{
    QSet<QString> s;
    for (const Musteri& m : d.musteriler)
        s.insert(m.id);
    return s;
}

template <typename T>
QList<T> musterininKayitlari(const KayitListesi<T>& liste, const QString& musteriId)
{
    QList<T> l;
    for (const T& h : liste)
        if (h.musteriId == musteriId)
            l.append(h);
    return l;
}

} // namespace

// --- customers and credit ----------------------------------------------------

std::optional<Musteri> musteri(const DareStore& d, const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const Musteri& m : d.musteriler)
        if (m.id == *id)
            return m;
    return std::nullopt;
}

Musteri musteriKaydet(DareStore& d, const Musteri& m)
{
    bool bulundu = false;
    for (qsizetype i = 0; i < d.musteriler.size(); ++i)
        if (d.musteriler[i].id == m.id) {
            d.musteriler.degistir(i, m);
            bulundu = true;
            break;
        }
    if (!bulundu)
        d.musteriler.ekle(m);
    Q_EMIT d.degisti();
    return m;
}

QString yeniMusteriId(DareStore& d)
{
    return d.yeniId(u"m"_s);
}

QList<Musteri> musteriAra(const DareStore& d, const QString& sorgu, bool sadeceAktif)
{
    const QString q = sorgu.trimmed().toLower();
    QString rakamlar;
    for (QChar c : q)
        if (c >= u'0' && c <= u'9')
            rakamlar.append(c);

    QList<Musteri> l;
    for (const Musteri& m : d.musteriler) {
        if (sadeceAktif && !m.aktif)
            continue;
        bool uyar = q.isEmpty() || m.ad.toLower().contains(q);
        if (!uyar && !rakamlar.isEmpty()) {
            QString tel;
            for (QChar c : m.telefon)
                if (c >= u'0' && c <= u'9')
                    tel.append(c);
            uyar = tel.contains(rakamlar);
        }
        if (!uyar && !m.uyeNo.isEmpty())
            uyar = m.uyeNo.compare(q, Qt::CaseInsensitive) == 0;
        if (uyar)
            l.append(m);
    }
    std::stable_sort(l.begin(), l.end(), [](const Musteri& a, const Musteri& b) { return a.ad.compare(b.ad) < 0; });
    return l;
}

QList<json::Object> musteriHesaplari(const DareStore& d, const QString& musteriId)
{
    // Three years of bills are looked at for one customer. Only those that
    // name a customer are read, newest first on the closing times kept
    // beside them (of bills closed at the same time the later stored first),
    // each once; the id is compared as it is stored. A bill of the customer
    // is kept in memory of its own size and the read one let go: a tree is
    // read into one block that goes only with the tree, and moved into the
    // memory of another it would be copied there.
    const std::string aranan = musteriId.toStdString();
    std::vector<std::pair<Tarih, qsizetype>> adaylar;
    for (qsizetype i = 0; i < d.hesaplar.size(); ++i)
        if (d.hesaplar[i].musteriAdiVar())
            adaylar.emplace_back(json::jTarih(d.hesaplar[i].alan("closedAt")), i);
    std::sort(adaylar.begin(), adaylar.end(), [](const auto& a, const auto& b) {
        if (const auto c = a.first <=> b.first; c != 0)
            return c > 0;
        return a.second > b.second;
    });
    QList<json::Object> sonuc;
    for (const auto& [t, i] : adaylar) {
        const json::Object k = d.hesaplar[i].nesne();
        bool bulundu = false;
        hesabinMusterileri(k, [&](std::string_view id) { bulundu = bulundu || id == aranan; });
        if (bulundu)
            sonuc.append(json::Object(k, boost::json::storage_ptr()));
    }
    return sonuc;
}

void hesabinMusterileri(const json::Object& kayit, const std::function<void(std::string_view)>& f)
{
    const auto musterisi = [&f](const json::Object& o) {
        const auto it = o.find("musteriId");
        if (const auto* s = it == o.end() ? nullptr : it->value().if_string())
            f(std::string_view(*s));
    };
    musterisi(kayit);
    if (const auto it = kayit.find("payments"); it != kayit.end())
        if (const auto* odemeler = it->value().if_array())
            for (const json::Value& p : *odemeler)
                if (const auto* o = p.if_object())
                    musterisi(*o);
}

qint64 bakiye(const DareStore& d, const QString& musteriId)
{
    qint64 t = 0;
    for (const VeresiyeHareket& h : d.veresiye)
        if (h.musteriId == musteriId)
            t += h.tur == HareketTuru::borc ? h.tutar : -h.tutar;
    return t;
}

qint64 acikVeresiye(const DareStore& d, const QString& musteriId)
{
    qint64 t = 0;
    for (const auto& [masaId, s] : d.oturumlar)
        for (const Payment& p : s.bill.payments())
            if (p.method == PayMethod::veresiye && p.musteriId == musteriId)
                t += p.amount;
    return t;
}

qint64 toplamVeresiye(const DareStore& d, const QString& musteriId)
{
    return bakiye(d, musteriId) + acikVeresiye(d, musteriId);
}

std::optional<QString> veresiyeKontrol(const DareStore& d, const QString& musteriId, qint64 tutar)
{
    const auto m = musteri(d, musteriId);
    if (!m)
        return u"Müşteri bulunamadı."_s;
    if (!m->aktif)
        return m->ad + u" pasif; yeni veresiye yazılamaz."_s;
    if (m->limit > 0) {
        const qint64 mevcut = acikVeresiye(d, musteriId) + bakiye(d, musteriId);
        const qint64 yeni = tutar + mevcut;
        if (m->limit < yeni)
            return m->ad + u" veresiye limiti aşılıyor. Limit "_s + money::formatTl(m->limit) + u", mevcut borç "_s +
                   money::formatTl(mevcut) + u", bu tutarla "_s + money::formatTl(yeni) +
                   u" olur. Eski borç ödenmeden yeni veresiye yazılamaz."_s;
    }
    return std::nullopt;
}

bool veresiyeLimitDolu(const DareStore& d, const QString& musteriId)
{
    const auto m = musteri(d, musteriId);
    return m && m->limit > 0 && toplamVeresiye(d, musteriId) >= m->limit;
}

std::optional<QString> tahsilatAl(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                  const QString& not_)
{
    if (tutar < 1)
        return u"Tutar gir."_s;
    const qint64 borc = bakiye(d, musteriId);
    if (tutar > borc)
        return u"Tutar borçtan ("_s + money::formatTl(borc) + u") büyük olamaz."_s;
    if (!kasaYontemi(yontem))
        return u"Tahsilat nakit, kart ya da havale ile alınır."_s;

    const Tarih simdi = saat::simdi();
    VeresiyeHareket h;
    h.id = d.yeniId(u"v"_s);
    h.musteriId = musteriId;
    h.tarih = simdi;
    h.tur = HareketTuru::tahsilat;
    h.tutar = tutar;
    h.kasiyer = d.cashier();
    h.aciklama = not_;
    h.yontem = yontem;
    d.veresiye.ekle(std::move(h));
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::tahsilat, tutar, yontem, musteriAdi(d, musteriId),
                                     musteriId, simdi);
    Q_EMIT d.degisti();
    return std::nullopt;
}

QList<VeresiyeKalemi> veresiyeKalemleri(const DareStore& d, const VeresiyeHareket& h)
{
    if (!h.hesapId)
        return {};
    const KapaliHesap* bulunan = nullptr;
    for (const KapaliHesap& k : d.hesaplar)
        if (json::jStrN(k.alan("id")) == *h.hesapId)
            bulunan = &k;
    if (!bulunan)
        return {};
    const json::Object kayit = bulunan->nesne();
    const json::Okuyucu r(kayit);

    QStringList secilenler;
    for (const json::Object& p : json::jMaps(r["payments"])) {
        const json::Okuyucu o(p);
        if (json::jStr(o["method"]) == u"veresiye"_s && json::jStrN(o["musteriId"]) == h.musteriId &&
            json::jInt(o["amount"]) == h.tutar) {
            secilenler = json::jStrs(o["lineIds"]);
            break;
        }
    }

    QList<QString> anahtarlar;
    QList<VeresiyeKalemi> gruplar;
    for (const json::Object& satir : json::jMaps(r["lines"])) {
        const json::Okuyucu s(satir);
        const QString id = json::jStr(s["id"]);
        if (!secilenler.isEmpty() && !secilenler.contains(id))
            continue;
        const QString grup = json::jStr(s["grup"]);
        const QString anahtar = grup.isEmpty() ? id : grup;
        qsizetype i = anahtarlar.indexOf(anahtar);
        if (i < 0) {
            anahtarlar.append(anahtar);
            gruplar.append(VeresiyeKalemi{});
            i = gruplar.size() - 1;
        }
        gruplar[i].adet += 1;
        gruplar[i].tutar += json::jInt(s["amount"]);
        gruplar[i].baslik = json::jStr(s["title"]);
    }
    return gruplar;
}

QList<VeresiyeHareket> hareketler(const DareStore& d, const QString& musteriId)
{
    return yeniOnce(musterininKayitlari(d.veresiye, musteriId));
}

qint64 toplamAlacak(const DareStore& d)
{
    const QSet<QString> idler = musteriIdleri(d);
    qint64 t = 0;
    for (const VeresiyeHareket& h : d.veresiye)
        if (idler.contains(h.musteriId))
            t += h.tur == HareketTuru::borc ? h.tutar : -h.tutar;
    return t;
}

QHash<QString, HesapOzeti> hesapOzetleri(const DareStore& d)
{
    QHash<QString, HesapOzeti> o;
    o.reserve(d.musteriler.size());
    for (const VeresiyeHareket& h : d.veresiye)
        o[h.musteriId].borc += h.tur == HareketTuru::borc ? h.tutar : -h.tutar;
    for (const BakiyeHareket& h : d.bakiye)
        o[h.musteriId].uyeBakiyesi += h.tur == BakiyeTuru::yukleme ? h.tutar + h.hediye : -h.tutar;
    return o;
}

GuvenPuani guvenPuani(const DareStore& d, const QString& musteriId)
{
    QList<Kiralama> l;
    for (const Kiralama& k : d.kiralamalar)
        if (k.musteriId == musteriId)
            l.append(k);
    return GuvenPuani::hesapla(l);
}

qint64 veresiyePuani(const DareStore& d, const QString& masaId)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || !s->musteriId || s->ucretsiz || !d.modul(Modul::sadakat))
        return 0;
    const int yuzde = sadakatYuzdesi(d);
    if (yuzde <= 0)
        return 0;
    qint64 toplam = 0;
    for (const Payment& p : s->bill.payments())
        if (p.method == PayMethod::veresiye)
            toplam += p.amount;
    return kazanilanPuan(yuzde, toplam);
}

// --- member balance ----------------------------------------------------------

qint64 uyeBakiyesi(const DareStore& d, const QString& musteriId)
{
    qint64 t = 0;
    for (const BakiyeHareket& h : d.bakiye) {
        if (h.musteriId != musteriId)
            continue;
        t += h.tur == BakiyeTuru::yukleme ? h.tutar + h.hediye : -h.tutar;
    }
    return t;
}

std::optional<QString> bakiyeYukle(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                   const QString& not_, qint64 hediye, const std::optional<QString>& onaylayan)
{
    if (tutar < 1)
        return u"Tutar gir."_s;
    if (!kasaYontemi(yontem))
        return u"Yükleme nakit, kart ya da havale ile alınır."_s;

    const Tarih simdi = saat::simdi();
    const QString ad = musteriAdi(d, musteriId);
    BakiyeHareket h;
    h.id = d.yeniId(u"b"_s);
    h.musteriId = musteriId;
    h.tarih = simdi;
    h.tur = BakiyeTuru::yukleme;
    h.tutar = tutar;
    h.hediye = hediye;
    h.kasiyer = d.cashier();
    h.yontem = yontem;
    h.aciklama = not_;
    d.bakiye.ekle(std::move(h));
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::bakiyeYukleme, tutar, yontem, ad, musteriId, simdi);
    if (hediye > 0)
        IslemKapisi::olayEkle(d, u"bakiye_hediye"_s,
                   ad + u": "_s + money::formatTl(tutar) + u" yüklemeye "_s + money::formatTl(hediye) +
                       u" hediye bakiye"_s +
                       (onaylayan && !onaylayan->isEmpty() ? u" (onaylayan: "_s + *onaylayan + u")"_s : QString()),
                   simdi);
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 iadeEdilebilirBakiye(const DareStore& d, const QString& musteriId)
{
    QList<BakiyeHareket> l = musterininKayitlari(d.bakiye, musteriId);
    std::stable_sort(l.begin(), l.end(), [](const BakiyeHareket& a, const BakiyeHareket& b) { return a.tarih < b.tarih; });
    qint64 r = 0;
    for (const BakiyeHareket& h : l) {
        if (h.tur == BakiyeTuru::yukleme)
            r += h.tutar;
        else
            r -= std::min(h.tutar, r);
    }
    return std::max<qint64>(0, std::min(r, uyeBakiyesi(d, musteriId)));
}

std::optional<QString> bakiyeIade(DareStore& d, const QString& musteriId, qint64 tutar, PayMethod yontem,
                                  const QString& not_, const std::optional<QString>& onaylayan)
{
    const auto m = musteri(d, musteriId);
    if (!m)
        return u"Müşteri bulunamadı."_s;
    if (tutar < 1)
        return u"Tutar gir."_s;
    // Paying a refund out as balance, credit or a transfer to another bill
    // would hand back no money and leave the ledger saying otherwise.
    if (!kasaYontemi(yontem))
        return u"İade nakit, kart ya da havale ile yapılır."_s;
    const qint64 iadeEdilebilir = iadeEdilebilirBakiye(d, musteriId);
    if (tutar > iadeEdilebilir)
        return u"İade edilebilir en fazla "_s + money::formatTl(iadeEdilebilir) + u" (bakiye "_s +
               money::formatTl(uyeBakiyesi(d, musteriId)) + u"; hediye bakiye iade edilmez)."_s;

    const Tarih simdi = saat::simdi();
    BakiyeHareket h;
    h.id = d.yeniId(u"b"_s);
    h.musteriId = musteriId;
    h.tarih = simdi;
    h.tur = BakiyeTuru::iade;
    h.tutar = tutar;
    h.hediye = 0;
    h.kasiyer = d.cashier();
    h.yontem = yontem;
    h.aciklama = not_;
    d.bakiye.ekle(std::move(h));
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::bakiyeIade, -tutar, yontem, m->ad, musteriId, simdi);

    const auto kullanici = d.yetkiKullanicisi();
    const bool onayli = onaylayan && !onaylayan->isEmpty() && !(kullanici && kullanici->ad == *onaylayan);
    IslemKapisi::olayEkle(d, u"bakiye_iade"_s,
               m->ad + u" bakiyesinden "_s + money::formatTl(tutar) + u" "_s + label(yontem) + u" iade edildi"_s +
                   (onayli ? u" · onay: "_s + *onaylayan : QString()),
               simdi);
    json::Object yuk;
    yuk["ad"] = json::str(m->ad);
    yuk["tutar"] = tutar;
    yuk["yontem"] = json::str(label(yontem));
    if (onayli)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"bakiye_iade"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

QList<BakiyeHareket> bakiyeGecmisi(const DareStore& d, const QString& musteriId)
{
    return yeniOnce(musterininKayitlari(d.bakiye, musteriId));
}

qint64 toplamUyeBakiyesi(const DareStore& d)
{
    const QSet<QString> idler = musteriIdleri(d);
    qint64 t = 0;
    for (const BakiyeHareket& h : d.bakiye)
        if (idler.contains(h.musteriId))
            t += h.tur == BakiyeTuru::yukleme ? h.tutar + h.hediye : -h.tutar;
    return t;
}

// --- loyalty points ----------------------------------------------------------

qint64 puan(const DareStore& d, const QString& musteriId)
{
    qint64 t = 0;
    for (const PuanHareket& h : d.puanlar)
        if (h.musteriId == musteriId)
            t += h.puan;
    return t;
}

std::optional<QString> puanKullan(DareStore& d, const QString& masaId, qint64 puanMiktari)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    const auto m = musteri(d, s->musteriId);
    if (!m)
        return u"Önce hesaba müşteri bağla."_s;
    if (puanMiktari < 1)
        return u"Tutar gir."_s;
    if (puan(d, m->id) < puanAltSinir)
        return u"Puan kullanmak için en az "_s + money::formatTl(puanAltSinir) + u" puan birikmiş olmalı."_s;
    if (puanMiktari < puanEnAzKullanim)
        return u"Tek seferde en az "_s + money::formatTl(puanEnAzKullanim) + u" puan kullanılır."_s;
    if (puanMiktari % puanAdimi != 0)
        return u"Puan 5'er 5'er kullanılır: 10, 15, 20, 25…"_s;
    const qint64 kullanilabilir = kullanilabilirPuan(d, masaId);
    if (puanMiktari > kullanilabilir) {
        if (kullanilabilir < 1)
            return u"Bu hesapta puan kullanılamaz."_s;
        return u"En fazla "_s + money::formatTl(kullanilabilir) + u" puan kullanılabilir."_s;
    }

    ++d.satirSayaci;
    BillLine l;
    l.id = puanOnEki + m->id + u'|' + QString::number(saat::simdi().us()) + u'-' + QString::number(d.satirSayaci);
    l.kind = LineKind::diger;
    l.title = u"Sadakat puanı"_s;
    l.amount = -puanMiktari;
    l.detail = m->ad + u" · "_s + d.cashier();
    s->bill.addLine(l);
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 kullanilabilirPuan(const DareStore& d, const QString& masaId)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || !s->musteriId)
        return 0;
    const QString& musteriId = *s->musteriId;
    const qint64 bakiyesi = puan(d, musteriId);
    if (bakiyesi < puanAltSinir)
        return 0;
    qint64 x = std::min(bakiyesi - acikHesaplardaKullanilanPuan(d, musteriId), s->bill.total() - s->bill.paidTotal());
    if (x > 0)
        x = x / puanAdimi * puanAdimi;
    return x >= puanEnAzKullanim ? x : 0;
}

qint64 acikHesaplardaKullanilanPuan(const DareStore& d, const QString& musteriId)
{
    qint64 t = 0;
    for (const auto& [masaId, s] : d.oturumlar)
        for (const auto& [mid, p] : _puanKullanimlari(s))
            if (mid == musteriId)
                t += p;
    return t;
}

QList<std::pair<QString, qint64>> _puanKullanimlari(const Session& s)
{
    QList<std::pair<QString, qint64>> l;
    for (const BillLine& satir : s.bill.lines()) {
        if (!satir.id.startsWith(puanOnEki))
            continue;
        const qsizetype ayrac = satir.id.indexOf(u'|', puanOnEki.size());
        QString mid;
        if (ayrac > puanOnEki.size())
            mid = satir.id.mid(puanOnEki.size(), ayrac - puanOnEki.size());
        else
            mid = s.musteriId.value_or(QString());
        auto it = std::find_if(l.begin(), l.end(), [&](const auto& e) { return e.first == mid; });
        if (it == l.end())
            l.append({mid, -satir.amount});
        else
            it->second += -satir.amount;
    }
    return l;
}

qint64 hesaptaKullanilanPuan(const Bill& b)
{
    qint64 t = 0;
    for (const BillLine& l : b.lines())
        if (l.id.startsWith(puanOnEki))
            t += l.amount;
    return -t;
}

void _puanlariIsle(DareStore& d, const Session& s, json::Object& kayit, const Tarih& kapanis,
                   const std::optional<QString>& veresiyeOnaylayan)
{
    const QString masaAdi = s.station.name;
    const QString hesapId = s.bill.id();

    qint64 kullanilan = 0;
    for (const auto& [mid, p] : _puanKullanimlari(s)) {
        if (mid.isEmpty() || p <= 0 || !musteri(d, mid))
            continue;
        PuanHareket h;
        h.id = d.yeniId(u"pu"_s);
        h.musteriId = mid;
        h.tarih = kapanis;
        h.puan = -p;
        h.kasiyer = d.cashier();
        h.aciklama = masaAdi + u" hesabında kullanıldı"_s;
        h.hesapId = hesapId;
        d.puanlar.ekle(std::move(h));
        kullanilan += p;
    }
    if (kullanilan > 0)
        kayit["puanKullanilan"] = kullanilan;

    const auto m = musteri(d, s.musteriId);
    const int yuzde = sadakatYuzdesi(d);
    if (!m || !d.modul(Modul::sadakat) || yuzde <= 0 || s.ucretsiz)
        return;

    const bool onayli = veresiyeOnaylayan && !veresiyeOnaylayan->isEmpty();
    qint64 taban = 0;
    for (const Payment& p : s.bill.payments()) {
        if (p.method == PayMethod::ucretsiz || p.method == PayMethod::aktarim)
            continue;
        if (p.method == PayMethod::veresiye && !onayli)
            continue;
        if (p.musteriId && *p.musteriId != m->id)
            continue;
        taban += p.amount;
    }
    if (onayli) {
        kayit["veresiyePuanOnay"] = json::str(*veresiyeOnaylayan);
        IslemKapisi::olayEkle(d, u"sadakat"_s,
                              masaAdi + u" hesabında veresiye puanı verildi · onay: "_s + *veresiyeOnaylayan, kapanis,
                              s.station.id);
    }

    const qint64 kazanilan = kazanilanPuan(yuzde, taban);
    if (kazanilan <= 0)
        return;
    PuanHareket h;
    h.id = d.yeniId(u"pu"_s);
    h.musteriId = m->id;
    h.tarih = kapanis;
    h.puan = kazanilan;
    h.kasiyer = d.cashier();
    h.aciklama = masaAdi + u" hesabı · %"_s + QString::number(yuzde);
    h.hesapId = hesapId;
    d.puanlar.ekle(std::move(h));
    kayit["puanKazanilan"] = kazanilan;
}

QList<PuanHareket> puanGecmisi(const DareStore& d, const QString& musteriId)
{
    return yeniOnce(musterininKayitlari(d.puanlar, musteriId));
}

std::optional<QString> puanDuzelt(DareStore& d, const QString& musteriId, qint64 puanMiktari, const QString& not_)
{
    if (!musteri(d, musteriId))
        return u"Müşteri bulunamadı."_s;
    if (puanMiktari == 0)
        return u"Tutar gir."_s;
    if (puanMiktari + puan(d, musteriId) < 0)
        return u"Puan eksiye düşemez."_s;
    PuanHareket h;
    h.id = d.yeniId(u"pu"_s);
    h.musteriId = musteriId;
    h.tarih = saat::simdi();
    h.puan = puanMiktari;
    h.kasiyer = d.cashier();
    h.aciklama = not_.isEmpty() ? u"Elle düzeltme"_s : not_;
    d.puanlar.ekle(std::move(h));
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace MusteriIslemleri
