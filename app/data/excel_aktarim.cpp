#include "data/excel_aktarim.h"

#include "core/billing/bill_kayitlari.h"
#include "core/json.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <atomic>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace Qt::StringLiterals;

namespace excel_aktarim {

namespace {

Deger lira(qint64 kurus) { return double(kurus) / 100.0; }

} // namespace

QString zamanYazisi(const std::optional<Tarih>& t)
{
    if (!t)
        return QString();
    const Tarih y = t->toLocal();
    return QString::asprintf("%02d.%02d.%04d %02d:%02d", y.gun(), y.ay(), y.yil(), y.saat(), y.dakika());
}

Sayfalar excelSayfalari(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    Sayfalar s;

    QList<Satir>& hesaplar = s[u"Hesaplar"_s];
    hesaplar.append({u"Kapanış"_s, u"Masa"_s, u"Kasiyer"_s, u"Oynanan dk"_s, u"Toplam TL"_s, u"Ücretsiz TL"_s, u"Ödeme"_s});
    for (const json::Object& o : DareIslemleri::hesaplarArasi(d, bas, son)) {
        const json::Okuyucu k(o);
        QStringList yontemler;
        for (const json::Object& p : json::jMaps(k["payments"])) {
            const QString ad = json::jStr(json::Okuyucu(p)["method"]);
            if (!yontemler.contains(ad))
                yontemler.append(ad);
        }
        const QString masa = json::jStr(k["masa"]);
        hesaplar.append({zamanYazisi(json::jTarihN(k["closedAt"])), masa.isEmpty() ? json::jStr(k["title"]) : masa,
                         json::jStr(k["cashier"]), json::jInt(k["oynananDk"]), lira(json::jInt(k["total"])),
                         lira(json::jInt(k["freeTotal"])), yontemler.join(u", "_s)});
    }

    QList<Satir>& masaGeliri = s[u"Masa geliri"_s];
    masaGeliri.append({u"Masa"_s, u"Süre TL"_s, u"Büfe TL"_s, u"Ekipman TL"_s, u"Hizmet TL"_s, u"Diğer TL"_s,
                       u"Toplam TL"_s, u"Oynanan dk"_s, u"Hesap"_s});
    const DonemRaporu r = RaporIslemleri::rapor(d, bas, son);
    for (const auto& [id, g] : r.masaGelirleri)
        masaGeliri.append({g.masa, lira(g.oyun), lira(g.urun), lira(g.ekipman), lira(g.hizmet), lira(g.diger),
                           lira(g.oyun + g.urun + g.ekipman + g.hizmet + g.diger), g.dakika, g.hesapSayisi});

    QList<Satir>& giderler = s[u"Giderler"_s];
    giderler.append({u"Tarih"_s, u"Kategori"_s, u"Tutar TL"_s, u"Ödeme"_s, u"Açıklama"_s, u"Kasiyer"_s});
    for (const Gider& g : d.giderler)
        if (!g.tarih.isBefore(bas) && g.tarih.isBefore(son))
            giderler.append({zamanYazisi(g.tarih), g.kategori, lira(g.tutar), label(g.yontem), g.aciklama, g.kasiyer});

    QList<Satir>& urunler = s[u"Ürünler"_s];
    urunler.append({u"Ad"_s, u"Fiyat"_s, u"Kategori"_s, u"Barkod"_s, u"Stok"_s, u"Kritik stok"_s, u"Maliyet"_s});
    for (const Product& p : d.urunler)
        if (p.aktif)
            urunler.append({p.name, lira(p.price), p.kategori, p.barkod, p.stok, p.kritikStok, lira(p.maliyet)});

    QList<Satir>& musteriler = s[u"Müşteriler"_s];
    musteriler.append({u"Ad"_s, u"Telefon"_s, u"Not"_s});
    for (const Musteri& m : d.musteriler)
        musteriler.append({m.ad, m.telefon, m.not_});

    QList<Satir>& masalar = s[u"Masalar"_s];
    masalar.append({u"Ad"_s, u"Tür"_s, u"Oda"_s});
    for (const Station& m : d.masalar)
        masalar.append({m.name, m.psType, m.alan});
    return s;
}

std::optional<QByteArray> excelYaz(const Sayfalar& sayfalar)
{
    // The library writes to a path; the file lives only as long as this call.
    QTemporaryFile gecici(QDir(QDir::tempPath()).filePath(u"dare_excel_XXXXXX.xlsx"_s));
    if (!gecici.open())
        return std::nullopt;
    const QByteArray yol = QFile::encodeName(gecici.fileName());
    gecici.close();
    const QByteArray klasor = QFile::encodeName(QDir::tempPath());

    lxw_workbook_options secenek{};
    // Rows go to the file as they are written, not kept as a sheet.
    secenek.constant_memory = LXW_TRUE;
    secenek.tmpdir = const_cast<char*>(klasor.constData());
    lxw_workbook* kitap = workbook_new_opt(yol.constData(), &secenek);
    if (!kitap)
        return std::nullopt;

    bool tamam = true;
    for (const auto& [ad, satirlar] : sayfalar) {
        lxw_worksheet* sayfa = workbook_add_worksheet(kitap, ad.toUtf8().constData());
        if (!sayfa) {
            tamam = false;
            break;
        }
        for (qsizetype i = 0; tamam && i < satirlar.size(); ++i) {
            const Satir& satir = satirlar[i];
            if (i > LXW_ROW_MAX - 1 || satir.size() > LXW_COL_MAX) {
                tamam = false;
                break;
            }
            for (qsizetype j = 0; j < satir.size(); ++j) {
                const lxw_row_t sr = lxw_row_t(i);
                const lxw_col_t sc = lxw_col_t(j);
                lxw_error e = LXW_NO_ERROR;
                if (const auto* n = std::get_if<qint64>(&satir[j]))
                    e = worksheet_write_number(sayfa, sr, sc, double(*n), nullptr);
                else if (const auto* x = std::get_if<double>(&satir[j]))
                    e = worksheet_write_number(sayfa, sr, sc, *x, nullptr);
                else if (const auto* m = std::get_if<QString>(&satir[j]))
                    e = worksheet_write_string(sayfa, sr, sc, m->toUtf8().constData(), nullptr);
                // None is an empty text, which a reader finds as no cell at all.
                if (e != LXW_NO_ERROR) {
                    tamam = false;
                    break;
                }
            }
        }
        if (!tamam)
            break;
    }
    const lxw_error kapanis = workbook_close(kitap);
    if (!tamam || kapanis != LXW_NO_ERROR)
        return std::nullopt;

    QFile f(gecici.fileName());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bayt = f.readAll();
    if (bayt.isEmpty())
        return std::nullopt;
    return bayt;
}

// --- import --------------------------------------------------------------------

QString etiket(ExcelTuru t)
{
    switch (t) {
    case ExcelTuru::urun: return u"Ürünler"_s;
    case ExcelTuru::musteri: return u"Müşteriler"_s;
    case ExcelTuru::masa: return u"Masalar"_s;
    }
    return QString();
}

QStringList sutunlar(ExcelTuru t)
{
    switch (t) {
    case ExcelTuru::urun:
        return {u"Ad"_s, u"Fiyat"_s, u"Kategori"_s, u"Barkod"_s, u"Stok"_s, u"Kritik stok"_s, u"Maliyet"_s};
    case ExcelTuru::musteri: return {u"Ad"_s, u"Telefon"_s, u"Not"_s};
    case ExcelTuru::masa: return {u"Ad"_s, u"Tür"_s, u"Oda"_s};
    }
    return {};
}

QString adi(ExcelTuru t)
{
    switch (t) {
    case ExcelTuru::urun: return u"urun"_s;
    case ExcelTuru::musteri: return u"musteri"_s;
    case ExcelTuru::masa: return u"masa"_s;
    }
    return QString();
}

Sayfalar sablon(ExcelTuru t)
{
    Satir baslik;
    for (const QString& s : sutunlar(t))
        baslik.append(s);
    Sayfalar s;
    s.insert(etiket(t), {baslik});
    return s;
}

QString _kucuk(const QString& s)
{
    QString k = s;
    k.replace(u'İ', u'i');
    k.replace(u'I', u'ı');
    return k.toLower().trimmed();
}

std::optional<double> excelSayi(const QString& metin, bool sayisal)
{
    QString m;
    m.reserve(metin.size());
    for (const QChar c : metin)
        if (!c.isSpace() && c != u'₺')
            m.append(c);
    m.remove(u"TL"_s, Qt::CaseInsensitive);
    if (m.isEmpty())
        return std::nullopt;
    if (!sayisal) {
        if (m.contains(u',')) {
            m.remove(u'.');
            m.replace(u',', u'.');
        } else {
            // "1.250" is a thousand two hundred and fifty to a Turkish eye
            // and one and a quarter to a program: it is not guessed at.
            static const QRegularExpression belirsiz(u"^[+-]?[0-9]+\\.[0-9]{3}$"_s);
            if (belirsiz.match(m).hasMatch())
                return std::nullopt;
        }
    }
    static const QRegularExpression sayi(u"^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][+-]?[0-9]+)?$"_s);
    if (!sayi.match(m).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// The store's records by the keys the rows are matched on, the first one
// of a key winning; made once per preview, not once per row.
struct ExcelDizini
{
    // The products that hold a code, in the catalogue's order: the first,
    // and the first after it under another id (-1 when none): whatever the
    // row's own product, the first other one that holds the code is one of
    // these two.
    struct BarkodSahipleri
    {
        qsizetype ilk = -1;
        qsizetype baskaIdli = -1;
    };

    QHash<QString, qsizetype> masaAdi;
    QHash<QString, qsizetype> musteriTelefonu;
    QHash<QString, qsizetype> musteriAdi;
    QHash<QString, qsizetype> urunAdi;
    QHash<QString, BarkodSahipleri> barkod;
};

namespace {

QString rakamlar(const QString& s)
{
    QString r;
    for (const QChar c : s)
        if (c >= u'0' && c <= u'9')
            r.append(c);
    return r;
}

// Amounts and counts beyond these would not fit the program's numbers.
constexpr double enBuyukLira = double(money::enBuyukTutar) / 100.0;
constexpr double enBuyukAdet = double(StokIslemleri::enBuyukAdet);

std::shared_ptr<ExcelDizini> dizinYap(const ExcelKaynagi& d, ExcelTuru tur)
{
    auto z = std::make_shared<ExcelDizini>();
    switch (tur) {
    case ExcelTuru::masa:
        for (qsizetype i = d.masalar.size() - 1; i >= 0; --i)
            z->masaAdi.insert(_kucuk(d.masalar[i].name), i);
        break;
    case ExcelTuru::musteri:
        for (qsizetype i = d.musteriler.size() - 1; i >= 0; --i) {
            const Musteri& m = d.musteriler[i];
            const QString r = rakamlar(m.telefon);
            if (!r.isEmpty())
                z->musteriTelefonu.insert(r, i);
            z->musteriAdi.insert(_kucuk(m.ad), i);
        }
        break;
    case ExcelTuru::urun:
        for (qsizetype i = d.urunler.size() - 1; i >= 0; --i)
            z->urunAdi.insert(_kucuk(d.urunler[i].name), i);
        for (qsizetype i = 0; i < d.urunler.size(); ++i) {
            const Product& p = d.urunler[i];
            for (const QString& b : p.barkodlar()) {
                ExcelDizini::BarkodSahipleri& s = z->barkod[b];
                if (s.ilk < 0)
                    s.ilk = i;
                else if (s.baskaIdli < 0 && d.urunler[s.ilk].id != p.id)
                    s.baskaIdli = i;
            }
        }
        break;
    }
    return z;
}

const ExcelDizini& dizin(const ExcelKaynagi& d, ExcelOnizleme& o, ExcelTuru tur)
{
    if (!o._dizin)
        o._dizin = dizinYap(d, tur);
    return *o._dizin;
}

} // namespace

void _masaSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger)
{
    const QString anahtar = _kucuk(ad);
    if (dizin(d, o, ExcelTuru::masa).masaAdi.contains(anahtar) || o._gorulenler.contains(anahtar)) {
        ++o.atlanan;
        return;
    }
    o._gorulenler.insert(anahtar);
    const QString tur = deger(u"Tür"_s).metin;
    if (tur.isEmpty()) {
        o.hatalar.append({n, ad + u": tür boş (örn. PS5)."_s});
        return;
    }
    const QString oda = deger(u"Oda"_s).metin;
    ++o.yeni;
    o.eylemler.push_back({n, [ad, tur, oda](DareStore& s) -> std::optional<QString> {
                              QString alan = oda;
                              if (alan.isEmpty()) {
                                  const QStringList alanlar = s.alanlar();
                                  alan = alanlar.isEmpty() ? u"Salon"_s : alanlar.first();
                              }
                              s.masaEkle(ad, alan, tur);
                              return std::nullopt;
                          }});
}

void _musteriSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger)
{
    const QString telefon = deger(u"Telefon"_s).metin;
    const QString r = rakamlar(telefon);
    const QString anahtar = r.isEmpty() ? _kucuk(ad) : r;
    if (o._gorulenler.contains(anahtar)) {
        ++o.atlanan;
        return;
    }
    o._gorulenler.insert(anahtar);
    const ExcelDizini& z = dizin(d, o, ExcelTuru::musteri);
    const auto it = r.isEmpty() ? z.musteriAdi.constFind(_kucuk(ad)) : z.musteriTelefonu.constFind(r);
    const bool var = it != (r.isEmpty() ? z.musteriAdi.cend() : z.musteriTelefonu.cend());
    const QString not_ = deger(u"Not"_s).metin;
    if (!var) {
        ++o.yeni;
        o.eylemler.push_back({n, [ad, telefon, not_](DareStore& s) -> std::optional<QString> {
                                  Musteri m;
                                  m.id = MusteriIslemleri::yeniMusteriId(s);
                                  m.ad = ad;
                                  m.telefon = telefon;
                                  m.not_ = not_;
                                  m.limit = 0;
                                  m.aktif = true;
                                  m.kvkkOnay = false;
                                  m.kayitTarihi = saat::simdi();
                                  MusteriIslemleri::musteriKaydet(s, m);
                                  return std::nullopt;
                              }});
        return;
    }
    const Musteri kayitli = d.musteriler[*it];
    ++o.guncel;
    o.eylemler.push_back({n, [kayitli, ad, telefon, not_](DareStore& s) -> std::optional<QString> {
                              // The record as it stands now: only the row's fields change.
                              Musteri m = MusteriIslemleri::musteri(s, kayitli.id).value_or(kayitli);
                              m.ad = ad;
                              if (!telefon.isEmpty())
                                  m.telefon = telefon;
                              if (!not_.isEmpty())
                                  m.not_ = not_;
                              MusteriIslemleri::musteriKaydet(s, m);
                              return std::nullopt;
                          }});
}

void _urunSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger)
{
    const Hucre fiyatHucresi = deger(u"Fiyat"_s);
    const std::optional<double> fiyat = excelSayi(fiyatHucresi.metin, fiyatHucresi.sayisal);
    if (!fiyat || *fiyat < 0 || *fiyat > enBuyukLira) {
        o.hatalar.append({n, ad + u": fiyat okunamadı."_s});
        return;
    }
    const auto sayi = [&](const QString& sutun, double sinir) -> std::optional<double> {
        const Hucre h = deger(sutun);
        if (h.metin.isEmpty())
            return 0.0;
        const std::optional<double> v = excelSayi(h.metin, h.sayisal);
        if (!v || std::fabs(*v) > sinir)
            return std::nullopt;
        return v;
    };
    const std::optional<double> stok = sayi(u"Stok"_s, enBuyukAdet);
    const std::optional<double> kritik = sayi(u"Kritik stok"_s, enBuyukAdet);
    const std::optional<double> maliyet = sayi(u"Maliyet"_s, enBuyukLira);
    if (!stok || !kritik || !maliyet) {
        o.hatalar.append({n, ad + u": stok, kritik stok ya da maliyet okunamadı."_s});
        return;
    }
    const QString anahtar = _kucuk(ad);
    if (o._gorulenler.contains(anahtar)) {
        o.hatalar.append({n, ad + u": dosyada iki kez yazılmış."_s});
        return;
    }
    o._gorulenler.insert(anahtar);

    const QString barkodMetni = deger(u"Barkod"_s).metin;
    QStringList kodlar;
    for (const QString& k : barkodMetni.split(u','))
        if (const QString t = k.trimmed(); !t.isEmpty())
            kodlar.append(t);

    const ExcelDizini& z = dizin(d, o, ExcelTuru::urun);
    const auto it = z.urunAdi.constFind(anahtar);
    // The stored product of the row, or -1.
    const qsizetype kayitliSira = it == z.urunAdi.cend() ? -1 : *it;
    // The first stored product other than the row's own (by id) that holds
    // the code.
    const auto baskasininki = [&](const QString& kod) -> std::optional<QString> {
        const auto s = z.barkod.constFind(kod);
        if (s == z.barkod.cend())
            return std::nullopt;
        const bool ilkiKendisi = kayitliSira >= 0 && d.urunler[s->ilk].id == d.urunler[kayitliSira].id;
        const qsizetype i = ilkiKendisi ? s->baskaIdli : s->ilk;
        if (i < 0)
            return std::nullopt;
        return d.urunler[i].name;
    };
    for (const QString& kod : kodlar) {
        std::optional<QString> sahibi = baskasininki(kod);
        // A code an earlier row of the file already claims: the store would
        // refuse this row once the earlier one is saved.
        if (!sahibi)
            if (const auto f = o._dosyaBarkodlari.constFind(kod); f != o._dosyaBarkodlari.cend())
                sahibi = *f;
        if (sahibi) {
            o.hatalar.append({n, ad + u": barkod \""_s + *sahibi + u"\" ürününde kayıtlı."_s});
            return;
        }
    }
    for (const QString& kod : kodlar)
        o._dosyaBarkodlari.insert(kod, ad);

    const QString kategori = deger(u"Kategori"_s).metin;
    const bool kritikVar = !deger(u"Kritik stok"_s).metin.isEmpty();
    const bool maliyetVar = !deger(u"Maliyet"_s).metin.isEmpty();
    const qint64 fiyatKurus = money::tl(*fiyat);
    const qint64 maliyetKurus = money::tl(*maliyet);
    const qint64 stokAdet = qint64(*stok);
    const qint64 kritikAdet = qint64(*kritik);

    UrunAktarimIslemleri::Satir satir;
    satir.satir = n;
    if (kayitliSira < 0) {
        ++o.yeni;
        Product& p = satir.urun;
        p.name = ad;
        p.price = fiyatKurus;
        p.kategori = kategori.isEmpty() ? u"Diğer"_s : kategori;
        p.barkod = barkodMetni;
        p.stokTakibi = true;
        p.stok = stokAdet;
        p.kritikStok = kritikAdet;
        p.maliyet = maliyetKurus;
        p.hizli = true;
        p.aktif = true;
        o.urunSatirlari.push_back(std::move(satir));
        return;
    }
    ++o.guncel;
    o.stokNotu = true;
    satir.yeni = false;
    satir.urun = d.urunler[kayitliSira];
    satir.fiyat = fiyatKurus;
    if (!kategori.isEmpty())
        satir.kategori = kategori;
    if (!barkodMetni.isEmpty())
        satir.barkod = barkodMetni;
    if (kritikVar)
        satir.kritikStok = kritikAdet;
    if (maliyetVar)
        satir.maliyet = maliyetKurus;
    o.urunSatirlari.push_back(std::move(satir));
}

ExcelKaynagi excelKaynagi(const DareStore& d, ExcelTuru tur)
{
    ExcelKaynagi k;
    switch (tur) {
    case ExcelTuru::masa: k.masalar = d.masalar; break;
    case ExcelTuru::musteri: k.musteriler = QList<Musteri>(d.musteriler.begin(), d.musteriler.end()); break;
    case ExcelTuru::urun: k.urunler = d.urunler; break;
    }
    return k;
}

ExcelOnizleme excelOnizle(const DareStore& d, ExcelTuru tur, const OkunanSatirlar& satirlar)
{
    return excelOnizle(excelKaynagi(d, tur), tur, satirlar);
}

ExcelOnizleme excelOnizle(const ExcelKaynagi& d, ExcelTuru tur, const OkunanSatirlar& satirlar)
{
    ExcelOnizleme o;
    if (satirlar.isEmpty()) {
        o.hatalar.append({1, u"Dosya boş."_s});
        return o;
    }
    QStringList baslik;
    for (const Hucre& h : satirlar.first())
        baslik.append(_kucuk(h.metin));
    QHash<QString, qsizetype> yer;
    for (const QString& s : sutunlar(tur))
        if (const qsizetype i = baslik.indexOf(_kucuk(s)); i >= 0)
            yer.insert(s, i);
    if (!yer.contains(u"Ad"_s)) {
        o.hatalar.append({1, u"İlk satırda \"Ad\" başlığı yok."_s});
        return o;
    }

    o._dizin = dizinYap(d, tur);
    for (qsizetype i = 1; i < satirlar.size(); ++i) {
        const QList<Hucre>& satir = satirlar[i];
        const int n = int(i + 1);
        bool bos = true;
        for (const Hucre& h : satir)
            if (!h.metin.trimmed().isEmpty()) {
                bos = false;
                break;
            }
        if (bos)
            continue;
        const SutunOkuyucu deger = [&](const QString& sutun) -> Hucre {
            const auto it = yer.constFind(sutun);
            if (it == yer.cend() || *it >= satir.size())
                return Hucre();
            return Hucre(satir[*it].metin.trimmed(), satir[*it].sayisal);
        };
        const QString ad = deger(u"Ad"_s).metin;
        if (ad.isEmpty()) {
            o.hatalar.append({n, u"Ad boş."_s});
            continue;
        }
        switch (tur) {
        case ExcelTuru::masa: _masaSatiri(d, o, n, ad, deger); break;
        case ExcelTuru::musteri: _musteriSatiri(d, o, n, ad, deger); break;
        case ExcelTuru::urun: _urunSatiri(d, o, n, ad, deger); break;
        }
    }
    o._dizin.reset();
    return o;
}

ExcelOnizleme::Sonuc ExcelOnizleme::uygula(DareStore& d) const
{
    ExcelOnizleme kopya = *this;
    return ExcelUygulamasi(d, std::move(kopya)).bitir();
}

namespace {

// The C library keeps small freed blocks aside unmerged ("fast bins") and
// merges them all at the next large request of their heap. A row frees a
// few small temporaries, so a large import left hundreds of thousands of
// them, and the first large request after it (the status bar's redraw on
// the import's notice) merged them in one turn of the window's thread:
// 35-55 ms of its CPU after 100,000 rows. While an import lives, its rows
// and lookups given back included, freed blocks are merged as they are
// freed instead.
std::atomic<int> g_birlestirerekBirakan{0};

} // namespace

ExcelUygulamasi::BirlestirerekBirakma::BirlestirerekBirakma()
{
#ifdef __GLIBC__
    if (g_birlestirerekBirakan.fetch_add(1) == 0)
        mallopt(M_MXFAST, 0);
#endif
}

ExcelUygulamasi::BirlestirerekBirakma::~BirlestirerekBirakma()
{
#ifdef __GLIBC__
    // The library's own default: 64 * sizeof(size_t) / 4 bytes.
    if (g_birlestirerekBirakan.fetch_sub(1) == 1) {
        mallopt(M_MXFAST, int(64 * sizeof(std::size_t) / 4));
        // The rows and lookups given back, and the preview read on a worker
        // before them, lie free in the middle of the heaps (the preview's in
        // its worker's heap, which the window's thread never reuses): their
        // pages go back to the system now, before the save the import's
        // notice starts takes its own: 46 MiB after 100,000 rows on a large
        // store.
        malloc_trim(0);
    }
#endif
}

ExcelUygulamasi::ExcelUygulamasi(DareStore& d, ExcelOnizleme&& o)
    : _d(&d), _eylemler(std::move(o.eylemler)), _urunler(d, std::move(o.urunSatirlari))
{
}

ExcelUygulamasi::~ExcelUygulamasi() = default;

qsizetype ExcelUygulamasi::yapilan() const { return _eylem + _urunler.yapilan(); }

qsizetype ExcelUygulamasi::toplam() const { return qsizetype(_eylemler.size()) + _urunler.toplam(); }

bool ExcelUygulamasi::ilerle(QDeadlineTimer bitis, qsizetype parca)
{
    parca = std::max<qsizetype>(parca, 1);
    for (qsizetype n = 0; n < parca;) {
        if (!_d || _durdu)
            return false;
        const qsizetype once = yapilan();
        if (_eylem < qsizetype(_eylemler.size())) {
            const ExcelOnizleme::Eylem& e = _eylemler[std::size_t(_eylem)];
            if (const std::optional<QString> ret = e.calistir(*_d))
                _sonuc.reddedilen.append({e.satir, *ret});
            else
                ++_sonuc.alinan;
            ++_eylem;
        } else if (!_urunler.adim()) {
            break;
        }
        n += yapilan() - once;
        if (bitis.hasExpired())
            break;
    }
    return _d && !_durdu && yapilan() < toplam();
}

ExcelOnizleme::Sonuc ExcelUygulamasi::bitir()
{
    while (ilerle(QDeadlineTimer(QDeadlineTimer::Forever))) {
    }
    // A preview holds rows of one kind: products or the others.
    ExcelOnizleme::Sonuc s = _sonuc;
    const UrunAktarimIslemleri::Sonuc& u = _urunler.bitir();
    s.alinan += u.alinan;
    s.reddedilen += u.reddedilen;
    s.kalan += u.kalan;
    return s;
}

ExcelOnizleme::Sonuc ExcelUygulamasi::durdur()
{
    if (!_durdu) {
        _durdu = true;
        _sonuc.kalan = qsizetype(_eylemler.size()) - _eylem;
        _urunler.durdur();
    }
    return bitir();
}

} // namespace excel_aktarim
