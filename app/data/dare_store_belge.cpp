// The store's document: written as an object for the cloud and the empty
// start, and as text pieces for the data file, from one list of keys so
// that the two can never differ.

#include "data/dare_store.h"
#include "data/uzun_listeler.h"

#include "core/gunluk.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/eslesme_islemleri.h"

#include <QSet>

#include <algorithm>
#include <set>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

template <typename T>
json::Array kayitlar(const QList<T>& l)
{
    json::Array a;
    a.reserve(std::size_t(l.size()));
    for (const T& x : l)
        a.push_back(x.toJson());
    return a;
}

// Builds the document as an object.
struct NesneYazici
{
    json::Object o;
    void deger(std::string_view k, json::Value v) { o[k] = std::move(v); }
    template <typename T>
    void kayitDizisi(std::string_view k, const QList<T>& l) { o[k] = kayitlar(l); }
    template <typename T>
    void liste(std::string_view k, const KayitListesi<T>& l) { o[k] = l.toJson(); }
};

// Builds the document as text pieces; the long lists give their blocks.
struct MetinYazici
{
    std::vector<MetinParcasi> parcalar;
    std::string bekleyen = "{";
    bool ilk = true;

    void anahtar(std::string_view k)
    {
        if (!ilk)
            bekleyen.push_back(',');
        ilk = false;
        json::yaz(json::Value(boost::json::string(k)), bekleyen);
        bekleyen.push_back(':');
    }
    void deger(std::string_view k, const json::Value& v)
    {
        anahtar(k);
        json::yaz(v, bekleyen);
    }
    template <typename T>
    void kayitDizisi(std::string_view k, const QList<T>& l) { deger(k, kayitlar(l)); }
    template <typename T>
    void liste(std::string_view k, const KayitListesi<T>& l)
    {
        anahtar(k);
        bosalt();
        l.metinParcalari(parcalar);
    }
    void bosalt()
    {
        if (!bekleyen.empty())
            parcalar.push_back(std::make_shared<const std::string>(std::move(bekleyen)));
        bekleyen.clear();
    }
    std::vector<MetinParcasi> bitir()
    {
        bekleyen.push_back('}');
        bosalt();
        return std::move(parcalar);
    }
};

// Collects what changed for the data file's change log: small values as
// text, or, for the lists of records among them, as copies; long lists as
// their changes since the last hand-over. Texts that grow with the venue's
// records are made later, by whoever makes the record.
struct DegisiklikYazici
{
    BelgeDegisikligi d;
    void deger(std::string_view k, const json::Value& v)
    {
        d.anahtarlar.emplace_back(k);
        d.degerler.emplace_back(std::string(k), json::yaz(v));
    }
    template <typename T>
    void kayitDizisi(std::string_view k, const QList<T>& l)
    {
        d.anahtarlar.emplace_back(k);
        d.ertelenenler.emplace_back(std::string(k), std::make_shared<const KayitDizisiKopyasi<T>>(l));
    }
    template <typename T>
    void liste(std::string_view k, const KayitListesi<T>& l)
    {
        d.anahtarlar.emplace_back(k);
        d.listeler.emplace_back(std::string(k), l.degisiklikAl());
    }
};

// Marks the long lists the document held as handed over as they stand; a
// list the document lacked (an older build's file) goes whole into the
// first record.
struct KaydedildiYazici
{
    const std::set<std::string, std::less<>>& belgedekiler;
    void deger(std::string_view, const json::Value&) {}
    template <typename T>
    void kayitDizisi(std::string_view, const QList<T>&)
    {
    }
    template <typename T>
    void liste(std::string_view k, const KayitListesi<T>& l)
    {
        if (belgedekiler.contains(k))
            l.kaydedildiSay();
    }
};

template <typename M, typename F>
json::Object haritaYaz(const M& m, F donustur)
{
    json::Object o;
    for (const auto& [k, v] : m) {
        const QByteArray a = k.toUtf8();
        o[std::string_view(a.constData(), std::size_t(a.size()))] = donustur(v);
    }
    return o;
}

const auto metinDegeri = [](const QString& s) { return json::str(s); };

// A value read as a whole number the way counts and cells are read: a
// number cut to its whole part, a numeric text parsed, anything else 0.
qint64 tamOku(const json::Value& v) { return json::jInt(v, 0); }

QString metinOku(const json::Value& v)
{
    return v.is_null() ? QString() : json::jStr(v);
}

} // namespace

template <typename Y>
static void belgeyiGez(const DareStore& d, Y& y)
{
    y.deger("surum", json::Value(1));
    if (d.ornekVeri)
        y.deger("ornekVeri", json::Value(true));
    {
        json::Object fiyat;
        fiyat["ayarlar"] = d.engine->settings().toJson();
        fiyat["satirlar"] = kayitlar(d.engine->rules());
        fiyat["ozelGunler"] = kayitlar(d.engine->specialDays());
        y.deger("fiyat", std::move(fiyat));
    }
    y.kayitDizisi("masalar", d.masalar);
    y.deger("odalar", json::strsYaz(d.odalar));
    y.kayitDizisi("oyunlar", d.oyunlar);
    y.kayitDizisi("urunler", d.urunler);
    {
        json::Array a;
        for (const auto& [id, s] : d.oturumlar)
            a.push_back(s.toJson());
        for (const json::Object& o : d.okunamayanOturumlar())
            a.push_back(o);
        y.deger("oturumlar", std::move(a));
    }
    y.liste("hesaplar", d.hesaplar);
    y.liste("bildirimler", d.bildirimler);
    y.liste("musteriler", d.musteriler);
    y.liste("veresiye", d.veresiye);
    y.liste("bakiye", d.bakiye);
    y.liste("puanlar", d.puanlar);
    y.liste("dareHareketleri", d.dareHareketleri);
    y.liste("stokHareketleri", d.stokHareketleri);
    y.liste("sayimlar", d.sayimlar);
    y.deger("simKodlari", haritaYaz(d.simKodlari, metinDegeri));
    if (!d.poolKodlari.isEmpty())
        y.deger("poolKodlari", haritaYaz(d.poolKodlari, metinDegeri));
    if (d.jovaSalonKodu)
        y.deger("jovaSalonKodu", json::str(*d.jovaSalonKodu));
    {
        json::Array a, b;
        for (const auto& [id, k] : d.jovaKiralar)
            a.push_back(k.toJson());
        for (const auto& [id, k] : d.jovaBitenler)
            b.push_back(k.toJson());
        y.deger("jovaKiralar", std::move(a));
        y.deger("jovaBitenler", std::move(b));
    }
    y.liste("simOdemeleri", d.simOdemeleri);
    y.deger("qrKodu", json::str(d.qrKodu));
    y.deger("qrSahip", json::str(d.qrSahip));
    y.liste("wuzKiralamaTalepleri", d.wuzKiralamaTalepleri);
    y.liste("vardiyaPlani", d.vardiyaPlani);
    y.liste("mesailer", d.mesailer);
    y.liste("vardiyaDevirleri", d.vardiyaDevirleri);
    y.liste("olaylar", d.olaylar);
    if (!d.bilardoMaclari.isEmpty())
        y.liste("bilardoMaclari", d.bilardoMaclari);
    y.liste("agCihazlari", d.agCihazlari);
    y.liste("tedarikciler", d.tedarikciler);
    y.liste("tedarikciSiparisleri", d.tedarikciSiparisleri);
    y.liste("giderler", d.giderler);
    y.liste("gelirler", d.gelirler);
    if (!d.ekGelirTurleri.isEmpty())
        y.deger("ekGelirTurleri", json::strsYaz(d.ekGelirTurleri));
    y.liste("kollar", d.kollar);
    y.liste("arizalar", d.arizalar);
    if (!d.kolTestleri.isEmpty())
        y.liste("kolTestleri", d.kolTestleri);
    y.liste("bekleyenler", d.bekleyenler);
    y.liste("randevular", d.randevular);
    y.liste("jetonMakineleri", d.jetonMakineleri);
    y.liste("sayacOkumalari", d.sayacOkumalari);
    y.liste("turnuvalar", d.turnuvalar);
    y.liste("kiralamalar", d.kiralamalar);
    y.liste("gunSonlari", d.gunSonlari);
    if (!d.kesintiler.isEmpty())
        y.liste("kesintiler", d.kesintiler);
    if (!d.notlar.isEmpty())
        y.liste("notlar", d.notlar);
    if (!d.bulutGidenKutusu.empty())
        y.deger("bulutGidenKutusu", d.bulutGidenKutusu);
    if (const auto& qr = d.bulutCevaplananlar.tur(CevaplananIstekler::Tur::qr); !qr.isEmpty())
        y.liste("bulutCevaplananlar", qr.liste());
    if (const auto& uye = d.bulutCevaplananlar.tur(CevaplananIstekler::Tur::uye); !uye.isEmpty())
        y.liste("bulutCevaplananUyeler", uye.liste());
    if (!d.uygulananKomutlar.isEmpty())
        y.deger("uygulananKomutlar", haritaYaz(d.uygulananKomutlar, [](const Tarih& t) { return json::tarihYaz(t); }));
    y.liste("ekipmanlar", d.ekipmanlar);
    y.liste("yaziciHizmetleri", d.yaziciHizmetleri);
    y.liste("wifiPaketleri", d.wifiPaketleri);
    y.liste("wifiKodlari", d.wifiKodlari);
    if (!d.pcMacleri.isEmpty())
        y.deger("pcMacleri", haritaYaz(d.pcMacleri, [](const QStringList& l) { return json::Value(json::strsYaz(l)); }));
    if (!d.eslesenCihazlar.isEmpty())
        y.deger("eslesenCihazlar", haritaYaz(d.eslesenCihazlar, [](const SiraliHarita<QString, QStringList>& m) {
                    return json::Value(
                        haritaYaz(m, [](const QStringList& l) { return json::Value(json::strsYaz(l)); }));
                }));
    if (!d.bakimdakilerHam.isEmpty())
        y.deger("bakimdakiler", haritaYaz(d.bakimdakilerHam, metinDegeri));
    if (!d.oyunAcilislari.isEmpty())
        y.deger("oyunAcilislari", haritaYaz(d.oyunAcilislari, [](qint64 n) { return json::Value(n); }));
    if (!d.ciktiYazicilari.isEmpty())
        y.deger("ciktiYazicilari", haritaYaz(d.ciktiYazicilari, metinDegeri));
    if (!d.krokiYerleri.isEmpty())
        y.deger("krokiYerleri", haritaYaz(d.krokiYerleri, [](const std::pair<qint64, qint64>& p) {
                    return json::Value(json::Array{p.first, p.second});
                }));
}

json::Object DareStore::toJson() const
{
    NesneYazici y;
    belgeyiGez(*this, y);
    return std::move(y.o);
}

std::vector<MetinParcasi> DareStore::metinParcalari() const
{
    MetinYazici y;
    belgeyiGez(*this, y);
    return y.bitir();
}

BelgeDegisikligi DareStore::degisiklikAl() const
{
    DegisiklikYazici y;
    belgeyiGez(*this, y);
    return std::move(y.d);
}

namespace {

template <typename T>
QList<T> listeOku(const json::Value& v)
{
    QList<T> l;
    for (const json::Object& o : json::jMaps(v))
        l.append(T::fromJson(o));
    return l;
}

template <typename T>
void listeyeOku(KayitListesi<T>& hedef, const json::Value& v)
{
    // Read in place: a copy of every object first would double the
    // memory of the largest lists.
    typename KayitListesi<T>::Dizi l;
    const json::Array& a = json::jList(v);
    for (const json::Value& o : a)
        if (o.is_object())
            l.push_back(T::fromJson(o.get_object()));
    hedef.ata(std::move(l));
}

// The same for a list taken out of the document. When the document has
// memory of its own (the data file's loader gives it blocks that go back
// whole), each item's tree is dropped as soon as it is read, so the records
// and the tree of a long list never stand in memory side by side. On the
// common heap that would only scatter the records over the holes of the
// freed tree and keep its pages; there the tree goes at once afterwards.
template <typename T, typename F = void (*)(T&)>
void listeyeAl(KayitListesi<T>& hedef, json::Object& belge, std::string_view anahtar, F okundu = [](T&) {})
{
    typename KayitListesi<T>::Dizi l;
    const auto it = belge.find(anahtar);
    if (it != belge.end()) {
        if (it->value().is_array()) {
            json::Array& a = it->value().get_array();
            const bool tekTek = a.storage().get() != boost::json::storage_ptr().get();
            for (json::Value& o : a) {
                if (o.is_object()) {
                    l.push_back(T::fromJson(o.get_object()));
                    okundu(l.back());
                }
                if (tekTek)
                    o = nullptr;
            }
        }
        belge.erase(it);
    }
    hedef.ata(std::move(l));
}

} // namespace

// --- the long ledgers read as the file is decoded ----------------------------

namespace {

// The short texts the ledgers repeat on every line (product and customer
// ids, cashiers, descriptions, registers) kept once for a whole load: the
// records share one copy of each instead of a block of their own apiece.
// A record's own id is left alone; the bill behind a stock movement is
// shared only with the movement before it.
class DefterMetinHavuzu
{
public:
    void paylas(QString& s)
    {
        if (s.isEmpty() || s.size() > enUzun)
            return;
        const auto it = _metinler.constFind(s);
        if (it != _metinler.cend())
            s = *it;
        else
            _metinler.insert(s);
    }
    void paylas(std::optional<QString>& s)
    {
        if (s)
            paylas(*s);
    }
    // A text that only the records next to each other repeat (the bill
    // behind the stock movements of its lines): shared with the one before,
    // with no table that would grow with every bill.
    void ardisikPaylas(std::optional<QString>& s)
    {
        if (!s || s->isEmpty())
            return;
        if (*s == _onceki)
            *s = _onceki;
        else
            _onceki = *s;
    }
    void birak()
    {
        _metinler = {};
        _onceki = {};
    }

private:
    static constexpr qsizetype enUzun = 64;
    QSet<QString> _metinler;
    QString _onceki;
};

void defterMetinleriniPaylas(StokHareket& h, DefterMetinHavuzu& p)
{
    p.paylas(h.urunId);
    p.paylas(h.kasiyer);
    p.paylas(h.aciklama);
    p.ardisikPaylas(h.ref);
}

void defterMetinleriniPaylas(DareHareketi& h, DefterMetinHavuzu& p)
{
    p.paylas(h.kasiyer);
    p.paylas(h.aciklama);
    p.paylas(h.dare);
}

template <typename H>
void defterMusteriHareketiniPaylas(H& h, DefterMetinHavuzu& p)
{
    p.paylas(h.musteriId);
    p.paylas(h.kasiyer);
    p.paylas(h.aciklama);
}

void defterMetinleriniPaylas(VeresiyeHareket& h, DefterMetinHavuzu& p) { defterMusteriHareketiniPaylas(h, p); }
void defterMetinleriniPaylas(BakiyeHareket& h, DefterMetinHavuzu& p) { defterMusteriHareketiniPaylas(h, p); }
void defterMetinleriniPaylas(PuanHareket& h, DefterMetinHavuzu& p) { defterMusteriHareketiniPaylas(h, p); }
void defterMetinleriniPaylas(Musteri&, DefterMetinHavuzu&) {}
void defterMetinleriniPaylas(KapaliHesap&, DefterMetinHavuzu&) {}

struct Yuva : kayit_gunlugu::DisListe
{
    Yuva(bool& vazgec, DefterMetinHavuzu& havuz) : vazgec(vazgec), havuz(havuz) {}
    virtual void al(json::Value&& oge) = 0;
    // The list begins again (a repeated key): what was taken goes.
    virtual void yenidenBasla() = 0;
    virtual void bosalt() = 0;
    bool alindi = false;
    bool& vazgec;
    DefterMetinHavuzu& havuz;

protected:
    template <typename T>
    T kayitOku(const json::Object& o)
    {
        T t = T::fromJson(o);
        defterMetinleriniPaylas(t, havuz);
        return t;
    }
};

template <typename T>
struct TurluYuva final : Yuva
{
    using Yuva::Yuva;
    // In the list's own blocks, which grow without moving what they hold:
    // the records never stand twice, and the store takes them as they are.
    typename KayitListesi<T>::Dizi l;

    void al(json::Value&& oge) override
    {
        alindi = true;
        ekle(oge);
    }
    void yenidenBasla() override
    {
        l.clear();
        alindi = false;
    }
    void bosalt() override
    {
        l = decltype(l)();
        alindi = false;
    }
    std::size_t boy() const override { return l.size(); }
    void bastanSil(std::size_t n) override { l.erase(l.begin(), l.begin() + std::ptrdiff_t(std::min(n, l.size()))); }
    void degistir(std::size_t i, const json::Value& oge) override
    {
        // The store leaves out an item that is not an object: its positions
        // would then no longer be the log's, and only the tree can say.
        if (!oge.is_object() || i >= l.size()) {
            vazgec = true;
            return;
        }
        l[i] = this->template kayitOku<T>(oge.get_object());
    }
    void ekle(const json::Value& oge) override
    {
        if (!oge.is_object()) {
            vazgec = true;
            return;
        }
        l.push_back(this->template kayitOku<T>(oge.get_object()));
    }
    void birak() override { bosalt(); }

    // Takes the records over when the list was read here; else the
    // document's own list.
    void tasi(KayitListesi<T>& hedef, json::Object& belge, std::string_view anahtar, bool etkin);
};

} // namespace

struct UzunListeler::Ic
{
    bool etkin = false;
    bool vazgec = false;
    DefterMetinHavuzu havuz;
    TurluYuva<Musteri> musteriler{vazgec, havuz};
    TurluYuva<VeresiyeHareket> veresiye{vazgec, havuz};
    TurluYuva<BakiyeHareket> bakiye{vazgec, havuz};
    TurluYuva<PuanHareket> puanlar{vazgec, havuz};
    TurluYuva<DareHareketi> dareHareketleri{vazgec, havuz};
    TurluYuva<StokHareket> stokHareketleri{vazgec, havuz};
    // Each closed bill becomes its text as it is read: the bills' trees
    // never stand together.
    TurluYuva<KapaliHesap> hesaplar{vazgec, havuz};
    const std::pair<std::string_view, Yuva*> yuvalar[7] = {
        {"musteriler", &musteriler}, {"veresiye", &veresiye},
        {"bakiye", &bakiye},         {"puanlar", &puanlar},
        {"dareHareketleri", &dareHareketleri}, {"stokHareketleri", &stokHareketleri},
        {"hesaplar", &hesaplar},
    };
    json::OgeAlici alici;

    Yuva* bul(std::string_view anahtar) const
    {
        for (const auto& [ad, y] : yuvalar)
            if (ad == anahtar)
                return y;
        return nullptr;
    }
};

UzunListeler::UzunListeler() : _ic(std::make_unique<Ic>())
{
    _ic->alici.ust = "dare";
    for (const auto& [ad, y] : _ic->yuvalar)
        _ic->alici.listeler.emplace_back(ad);
    _ic->alici.yeniden = [ic = _ic.get()](std::string_view liste) {
        if (Yuva* y = ic->bul(liste))
            y->yenidenBasla();
    };
    _ic->alici.al = [ic = _ic.get()](std::string_view liste, json::Value&& oge) {
        if (Yuva* y = ic->bul(liste); y && !ic->vazgec) {
            if (!oge.is_object())
                ic->vazgec = true;
            else
                y->al(std::move(oge));
        }
    };
}

UzunListeler::~UzunListeler() = default;

void UzunListeler::sifirla(bool etkin)
{
    _ic->etkin = etkin;
    _ic->vazgec = false;
    _ic->havuz.birak();
    for (const auto& [ad, y] : _ic->yuvalar)
        y->bosalt();
}

const json::OgeAlici* UzunListeler::alici() const
{
    return _ic->etkin ? &_ic->alici : nullptr;
}

kayit_gunlugu::DisListe* UzunListeler::liste(std::string_view anahtar)
{
    Yuva* y = _ic->etkin ? _ic->bul(anahtar) : nullptr;
    return y && y->alindi ? y : nullptr;
}

bool UzunListeler::vazgecildi() const
{
    return _ic->vazgec;
}

namespace {

template <typename F>
void haritaOku(const json::Value& v, F ekle)
{
    for (const auto& kv : json::jMap(v))
        ekle(json::qstr(std::string_view(kv.key().data(), kv.key().size())), kv.value());
}

} // namespace

std::unique_ptr<DareStore> DareStore::fromJson(const json::Object& belge)
{
    json::Object kopya = belge;
    return fromJson(std::move(kopya));
}

namespace {

// The objects of a list, moved out of the document.
KayitListesi<json::Object>::Dizi nesneleriAl(json::Object& belge, std::string_view anahtar)
{
    KayitListesi<json::Object>::Dizi l;
    const auto it = belge.find(anahtar);
    if (it == belge.end() || !it->value().is_array())
        return l;
    json::Array& a = it->value().get_array();
    for (json::Value& v : a)
        if (v.is_object())
            l.push_back(std::move(v.get_object()));
    return l;
}

} // namespace

template <typename T>
void TurluYuva<T>::tasi(KayitListesi<T>& hedef, json::Object& belge, std::string_view anahtar, bool etkin)
{
    if (!etkin || !alindi) {
        listeyeAl(hedef, belge, anahtar, [this](T& t) { defterMetinleriniPaylas(t, havuz); });
        return;
    }
    hedef.ata(std::move(l));
    bosalt();
    belge.erase(anahtar);
}

std::unique_ptr<DareStore> DareStore::fromJson(json::Object&& belge)
{
    return fromJson(std::move(belge), nullptr);
}

namespace {

// The answered requests of one document key, as a list of records (an
// empty object the place an answer left) or in the older shape (an object
// of keys and times), the newest within the bound: a document of any size
// gives no more than the record ever holds.
std::vector<CevaplananIstek> cevaplananlariOku(const json::Value& v)
{
    std::vector<CevaplananIstek> l;
    qsizetype canli = 0;
    const auto al = [&](const std::optional<CevaplananIstek>& c) {
        if (c) {
            l.push_back(*c);
            canli += c->bosYerMi() ? 0 : 1;
        }
        return canli < BulutGidenIslemleri::cevaplananSiniri
               && qsizetype(l.size()) < BulutGidenIslemleri::cevaplananYerSiniri;
    };
    if (v.is_array()) {
        const json::Array& a = v.get_array();
        for (auto it = a.rbegin();
             it != a.rend() && al(CevaplananIstek::bosYerMi(*it) ? CevaplananIstek{} : CevaplananIstek::oku(*it));)
            ++it;
    } else if (v.is_object()) {
        const json::Object& o = v.get_object();
        for (auto it = o.end(); it != o.begin();) {
            --it;
            const std::optional<Tarih> t = Tarih::parse(json::jStr(it->value()));
            const QString anahtar = json::qstr(std::string_view(it->key().data(), it->key().size()));
            if (!al(t && !anahtar.isEmpty() ? std::optional<CevaplananIstek>({anahtar, *t}) : std::nullopt))
                break;
        }
    }
    std::reverse(l.begin(), l.end());
    return l;
}

// The record: the QR answers under "bulutCevaplananlar", the members' under
// "bulutCevaplananUyeler"; an older document holds both kinds under the
// first. Gives the kinds whose list is not as its key holds it (an item
// unreadable, of the other kind, twice, or beyond the bound): those go
// whole into the change log's next record, the others on item by item.
std::vector<CevaplananIstekler::Tur> cevaplananlariOku(CevaplananIstekler& hedef, const json::Value& qr,
                                                       const json::Value& uye)
{
    using Tur = CevaplananIstekler::Tur;
    std::vector<CevaplananIstek> l = cevaplananlariOku(qr);
    std::vector<CevaplananIstek> uyeler = cevaplananlariOku(uye);
    const auto kendi = [](const std::vector<CevaplananIstek>& v, Tur t) {
        return std::all_of(v.begin(), v.end(),
                           [t](const CevaplananIstek& c) { return c.bosYerMi() || CevaplananIstekler::turu(c.anahtar) == t; });
    };
    // Each kind under its own key: read with its empty places, so that the
    // change log goes on counting the places as it did.
    if (kendi(l, Tur::qr) && kendi(uyeler, Tur::uye)) {
        hedef.tur(Tur::qr).ata(std::move(l));
        hedef.tur(Tur::uye).ata(std::move(uyeler));
    } else {
        l.insert(l.end(), std::make_move_iterator(uyeler.begin()), std::make_move_iterator(uyeler.end()));
        hedef.ata(std::move(l));
    }
    hedef.bastanAt(hedef.size() - BulutGidenIslemleri::cevaplananSiniri);
    std::vector<CevaplananIstekler::Tur> butun;
    for (const auto& [tur, v] : {std::pair{CevaplananIstekler::Tur::qr, &qr}, std::pair{CevaplananIstekler::Tur::uye, &uye}}) {
        const CevaplananTuru& t = hedef.tur(tur);
        const bool ayni = v->is_array() && std::size_t(t.yerSayisi()) == v->get_array().size()
                          && std::all_of(t.begin(), t.end(), [k = tur](const CevaplananIstek& c) {
                                 return CevaplananIstekler::turu(c.anahtar) == k;
                             });
        if (!ayni)
            butun.push_back(tur);
    }
    return butun;
}

// A server's remembered devices: its newest addresses, each with its newest
// codes, as many as the servers keep.
void eslesenleriOku(SiraliHarita<QString, QStringList>& hedef, const json::Value& v)
{
    if (!v.is_object())
        return;
    const json::Object& o = v.get_object();
    std::vector<const boost::json::key_value_pair*> alinan;
    for (auto it = o.end(); it != o.begin() && qsizetype(alinan.size()) < EslesmeIslemleri::enFazlaAdres;) {
        --it;
        const json::Array& kodlar = json::jList(it->value());
        if (std::any_of(kodlar.begin(), kodlar.end(), [](const json::Value& k) { return k.is_string(); }))
            alinan.push_back(&*it);
    }
    for (auto it = alinan.rbegin(); it != alinan.rend(); ++it) {
        const json::Array& kodlar = json::jList((*it)->value());
        QStringList l;
        for (auto k = kodlar.rbegin(); k != kodlar.rend() && l.size() < EslesmeIslemleri::adresBasinaKod; ++k)
            if (k->is_string())
                l.prepend(json::qstr(k->get_string()));
        hedef.insert(json::qstr(std::string_view((*it)->key().data(), (*it)->key().size())), l);
    }
}

} // namespace

std::unique_ptr<DareStore> DareStore::fromJson(json::Object&& belge, UzunListeler* okunan)
{
    const json::Okuyucu j(belge);
    std::set<std::string, std::less<>> listeler;
    for (const auto& kv : belge)
        if (kv.value().is_array())
            listeler.emplace(kv.key());

    const json::Object fiyatNesnesi = json::jMap(j["fiyat"]);
    const json::Okuyucu fiyat(fiyatNesnesi);
    auto engine = std::make_shared<const PricingEngine>(listeOku<PriceRule>(fiyat["satirlar"]),
                                                         PricingSettings::fromJson(json::jMap(fiyat["ayarlar"])),
                                                         listeOku<SpecialDay>(fiyat["ozelGunler"]));

    auto d = std::make_unique<DareStore>(std::move(engine), listeOku<Game>(j["oyunlar"]), listeOku<Product>(j["urunler"]),
                                         listeOku<Station>(j["masalar"]), QStringLiteral("Kasiyer"),
                                         json::jStrs(j["odalar"]));

    // Open sessions: a session that cannot be taken into the map is kept
    // aside and written back unchanged, so that a bill with its payments
    // is never lost by the next save.
    QStringList kenaraAlinanlar;
    for (const json::Object& o : json::jMaps(j["oturumlar"])) {
        const std::optional<Session> s = Session::fromJson(o);
        QString neden;
        if (!s)
            neden = QStringLiteral("okunamadı");
        else if (s->phases.isEmpty())
            neden = QStringLiteral("süre kaydı yok");
        else if (s->station.id.isEmpty())
            neden = QStringLiteral("masası yok");
        else if (d->oturumlar.contains(s->station.id))
            neden = QStringLiteral("masada başka açık hesap var");
        if (neden.isEmpty()) {
            d->oturumlar.insert(s->station.id, *s);
            continue;
        }
        d->_okunamayanOturumlar.push_back(o);
        const json::Object istasyon = json::jMap(json::Okuyucu(o)["station"]);
        const QString ad = json::jStr(json::Okuyucu(istasyon)["name"]);
        kenaraAlinanlar << (ad.isEmpty() ? QStringLiteral("?") : ad) + QStringLiteral(" (") + neden + QLatin1Char(')');
    }

    listeyeOku(d->kesintiler, j["kesintiler"]);
    listeyeOku(d->notlar, j["notlar"]);
    haritaOku(j["uygulananKomutlar"], [&](const QString& k, const json::Value& v) {
        if (const auto t = Tarih::parse(json::jStr(v)))
            d->uygulananKomutlar.insert(k, *t);
    });
    listeyeOku(d->ekipmanlar, j["ekipmanlar"]);
    if (!j["yaziciHizmetleri"].is_null())
        listeyeOku(d->yaziciHizmetleri, j["yaziciHizmetleri"]);
    listeyeOku(d->wifiPaketleri, j["wifiPaketleri"]);
    listeyeOku(d->wifiKodlari, j["wifiKodlari"]);
    haritaOku(j["ciktiYazicilari"], [&](const QString& k, const json::Value& v) { d->ciktiYazicilari.insert(k, metinOku(v)); });
    haritaOku(j["bakimdakiler"], [&](const QString& k, const json::Value& v) { d->bakimdakilerHam.insert(k, metinOku(v)); });
    haritaOku(j["oyunAcilislari"], [&](const QString& k, const json::Value& v) { d->oyunAcilislari.insert(k, tamOku(v)); });
    haritaOku(j["pcMacleri"], [&](const QString& k, const json::Value& v) {
        QStringList l;
        if (v.is_array())
            for (const json::Value& m : v.get_array())
                l << (m.is_string() ? json::qstr(m.get_string()) : QString::fromStdString(json::yaz(m)));
        d->pcMacleri.insert(k, l);
    });
    haritaOku(j["eslesenCihazlar"], [&](const QString& tur, const json::Value& adresler) {
        SiraliHarita<QString, QStringList> l;
        eslesenleriOku(l, adresler);
        if (!l.isEmpty())
            d->eslesenCihazlar.insert(tur, std::move(l));
    });
    haritaOku(j["krokiYerleri"], [&](const QString& k, const json::Value& v) {
        if (v.is_array() && v.get_array().size() == 2)
            d->krokiYerleri.insert(k, {tamOku(v.get_array()[0]), tamOku(v.get_array()[1])});
    });
    d->bildirimler.ata(nesneleriAl(belge, "bildirimler"));
    {
        UzunListeler::Ic bos;
        UzunListeler::Ic& u = okunan ? *okunan->_ic : bos;
        u.hesaplar.tasi(d->hesaplar, belge, "hesaplar", u.etkin);
        u.musteriler.tasi(d->musteriler, belge, "musteriler", u.etkin);
        u.veresiye.tasi(d->veresiye, belge, "veresiye", u.etkin);
        u.bakiye.tasi(d->bakiye, belge, "bakiye", u.etkin);
        u.puanlar.tasi(d->puanlar, belge, "puanlar", u.etkin);
        u.dareHareketleri.tasi(d->dareHareketleri, belge, "dareHareketleri", u.etkin);
        u.stokHareketleri.tasi(d->stokHareketleri, belge, "stokHareketleri", u.etkin);
        u.havuz.birak();
    }
    listeyeOku(d->sayimlar, j["sayimlar"]);
    d->qrKodu = json::jStr(j["qrKodu"]);
    d->qrSahip = json::jStrN(j["qrSahip"]);
    for (const json::Value& v : json::jList(j["bulutGidenKutusu"]))
        if (v.is_object())
            d->bulutGidenKutusu.push_back(v);
    // Read as the document holds them, the record's lists keep their items'
    // places in the change log.
    const std::vector<CevaplananIstekler::Tur> cevaplananlarButun =
        cevaplananlariOku(d->bulutCevaplananlar, j["bulutCevaplananlar"], j["bulutCevaplananUyeler"]);
    d->wuzKiralamaTalepleri.ata(nesneleriAl(belge, "wuzKiralamaTalepleri"));
    listeyeOku(d->vardiyaPlani, j["vardiyaPlani"]);
    listeyeOku(d->mesailer, j["mesailer"]);
    listeyeOku(d->vardiyaDevirleri, j["vardiyaDevirleri"]);
    d->olaylar.ata(nesneleriAl(belge, "olaylar"));
    d->bilardoMaclari.ata(nesneleriAl(belge, "bilardoMaclari"));
    listeyeOku(d->agCihazlari, j["agCihazlari"]);
    listeyeOku(d->tedarikciler, j["tedarikciler"]);
    listeyeOku(d->tedarikciSiparisleri, j["tedarikciSiparisleri"]);
    d->jovaSalonKodu = json::jStrN(j["jovaSalonKodu"]);
    for (const json::Object& o : json::jMaps(j["jovaKiralar"])) {
        const JovaKira k = JovaKira::fromJson(o);
        d->jovaKiralar.insert(k.id, k);
    }
    for (const json::Object& o : json::jMaps(j["jovaBitenler"])) {
        const JovaKira k = JovaKira::fromJson(o);
        d->jovaBitenler.insert(k.id, k);
    }
    d->simOdemeleri.ata(nesneleriAl(belge, "simOdemeleri"));
    haritaOku(j["simKodlari"], [&](const QString& k, const json::Value& v) {
        if (v.is_string())
            d->simKodlari.insert(k, json::qstr(v.get_string()));
    });
    haritaOku(j["poolKodlari"], [&](const QString& k, const json::Value& v) {
        if (v.is_string())
            d->poolKodlari.insert(k, json::qstr(v.get_string()));
    });
    listeyeOku(d->giderler, j["giderler"]);
    listeyeOku(d->gelirler, j["gelirler"]);
    for (const json::Value& v : json::jList(j["ekGelirTurleri"]))
        if (v.is_string() && !json::qstr(v.get_string()).trimmed().isEmpty())
            d->ekGelirTurleri << json::qstr(v.get_string());
    listeyeOku(d->kollar, j["kollar"]);
    listeyeOku(d->arizalar, j["arizalar"]);
    listeyeOku(d->kolTestleri, j["kolTestleri"]);
    d->ornekVeri = json::jBool(j["ornekVeri"]);
    listeyeOku(d->bekleyenler, j["bekleyenler"]);
    listeyeOku(d->randevular, j["randevular"]);
    listeyeOku(d->jetonMakineleri, j["jetonMakineleri"]);
    listeyeOku(d->sayacOkumalari, j["sayacOkumalari"]);
    listeyeOku(d->turnuvalar, j["turnuvalar"]);
    listeyeOku(d->kiralamalar, j["kiralamalar"]);
    listeyeOku(d->gunSonlari, j["gunSonlari"]);
    // The lists as read are what the data file already holds; what is
    // changed from here on (codes completed below) goes to its change log.
    {
        KaydedildiYazici k{listeler};
        belgeyiGez(*d, k);
    }
    for (const CevaplananIstekler::Tur t : cevaplananlarButun)
        d->bulutCevaplananlar.tur(t).butunYazilsin();
    d->kolKodlariniTamamla();
#ifdef __GLIBC__
    // The document's tree is gone by now; give its pages back to the system
    // rather than keep them for the rest of the run.
    malloc_trim(0);
#endif
    if (!kenaraAlinanlar.isEmpty()) {
        d->_okumaUyarisi = QStringLiteral("Açılışta okunamayan açık hesaplar kenara alındı, kayıtta korunuyor: ")
                           + kenaraAlinanlar.join(QStringLiteral(", "));
        d->olayEkle(QStringLiteral("kayit"), d->_okumaUyarisi);
        gunluk::yaz(u"kayit", d->_okumaUyarisi);
    }
    return d;
}

void DareStore::kolKodlariniTamamla()
{
    QSet<QString> kullanilan;
    for (const Kol& k : kollar)
        kullanilan.insert(k.kod.trimmed().toUpper());
    for (qsizetype i = 0; i < kollar.size(); ++i) {
        if (!kollar[i].kod.trimmed().isEmpty())
            continue;
        for (int n = 1;; ++n) {
            const QString aday = QLatin1Char('K') + QString::number(n).rightJustified(2, QLatin1Char('0'));
            if (!kullanilan.contains(aday)) {
                kullanilan.insert(aday);
                kollar.duzenle(i).kod = aday;
                break;
            }
        }
    }
}
