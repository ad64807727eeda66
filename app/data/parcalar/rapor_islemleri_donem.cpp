// The period report and the amounts the drawer should hold.

#include "data/parcalar/rapor_islemleri.h"

#include "core/saat.h"

#include <algorithm>
#include <any>
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {

// Closed bills read by this thread's walks over the list (okunanHesapSayisi).
thread_local qint64 okunanHesaplar = 0;

// --- reading the records ---------------------------------------------------

std::string_view gorunum(const boost::json::string& s) { return {s.data(), s.size()}; }

// A record's text the tolerant way without copying: a text as it is, any
// other value in its JSON form, absent or null as the empty text.
class Metin
{
public:
    explicit Metin(const json::Value& v)
    {
        if (v.is_string())
            _sv = gorunum(v.get_string());
        else if (!v.is_null()) {
            _depo = json::yaz(v);
            _sv = _depo;
        }
    }
    std::string_view sv() const { return _sv; }
    bool empty() const { return _sv.empty(); }
    QString q() const { return json::qstr(_sv); }

private:
    std::string_view _sv;
    std::string _depo;
};

// Closing times as written by this program are local texts of a fixed form,
// "YYYY-MM-DDTHH:MM:SS.mmm" with three more digits when the microseconds are
// not 0. Their digits are read without making a QString, and packed to the
// second they order like the wall clock: the range test decides on that
// number and parses only the records near an edge of the range exactly.
struct DuvarSaati
{
    int yil = 0, ay = 0, gun = 0, saat = 0, dakika = 0, saniye = 0, mikro = 0;

    // Nothing for any other text, and for fields the parser would roll over.
    static std::optional<DuvarSaati> oku(std::string_view s)
    {
        if ((s.size() != 23 && s.size() != 26) || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':'
            || s[16] != ':' || s[19] != '.')
            return std::nullopt;
        bool tamam = true;
        auto rakamlar = [&](std::size_t bas, std::size_t uzunluk) {
            int v = 0;
            for (std::size_t i = bas; i < bas + uzunluk; ++i) {
                const char c = s[i];
                if (c < '0' || c > '9')
                    tamam = false;
                v = v * 10 + (c - '0');
            }
            return v;
        };
        DuvarSaati d;
        d.yil = rakamlar(0, 4);
        d.ay = rakamlar(5, 2);
        d.gun = rakamlar(8, 2);
        d.saat = rakamlar(11, 2);
        d.dakika = rakamlar(14, 2);
        d.saniye = rakamlar(17, 2);
        d.mikro = s.size() == 26 ? rakamlar(20, 6) : rakamlar(20, 3) * 1000;
        if (!tamam || d.ay < 1 || d.ay > 12 || d.gun < 1 || d.gun > 31 || d.saat > 23 || d.dakika > 59
            || d.saniye > 59 || (d.gun > 28 && d.gun > QDate(d.yil, d.ay, 1).daysInMonth()))
            return std::nullopt;
        return d;
    }

    static std::optional<DuvarSaati> oku(const json::Value& v)
    {
        return v.is_string() ? oku(gorunum(v.get_string())) : std::nullopt;
    }

    // The date-time the parser gives for the same text.
    Tarih tarih() const { return Tarih::yerel(yil, ay, gun, saat, dakika, saniye, mikro / 1000, mikro % 1000); }

    // To the second: 14 digits.
    quint64 anahtar() const
    {
        return quint64(((((qint64(yil) * 100 + ay) * 100 + gun) * 100 + saat) * 100 + dakika) * 100 + saniye);
    }

    static quint64 anahtar(const Tarih& t)
    {
        const Tarih y = t.toLocal();
        if (y.yil() < 0)
            return 0;
        if (y.yil() > 9999)
            return ~quint64(0);
        return DuvarSaati{y.yil(), y.ay(), y.gun(), y.saat(), y.dakika(), y.saniye(), 0}.anahtar();
    }
};

// A date-time text read the tolerant way, fast for the fixed form.
std::optional<Tarih> tarihOku(const json::Value& v)
{
    if (const auto d = DuvarSaati::oku(v))
        return d->tarih();
    return json::jTarihN(v);
}

// Whether closing times lie in [bas, son). A zone offset never changes by a
// day, so a wall-clock time a day away from an edge is on its side of it.
class AralikSuzgeci
{
public:
    AralikSuzgeci(const Tarih& bas, const Tarih& son)
        : _bas(bas)
        , _son(son)
        , _basOncesi(DuvarSaati::anahtar(bas.addUs(-Tarih::usGun)))
        , _basSonrasi(DuvarSaati::anahtar(bas.addUs(Tarih::usGun)))
        , _sonOncesi(DuvarSaati::anahtar(son.addUs(-Tarih::usGun)))
        , _sonSonrasi(DuvarSaati::anahtar(son.addUs(Tarih::usGun)))
    {
    }

    // The closing time of a record in the range.
    std::optional<Tarih> icinde(const json::Value& kapanis) const
    {
        Tarih t;
        if (const auto d = DuvarSaati::oku(kapanis)) {
            const quint64 a = d->anahtar();
            if (a < _basOncesi || a > _sonSonrasi)
                return std::nullopt;
            t = d->tarih();
        } else {
            // Another form, or unreadable: the epoch.
            t = json::jTarih(kapanis);
        }
        if (t.isBefore(_bas) || !t.isBefore(_son))
            return std::nullopt;
        return t;
    }

    // Whether wall-clock keys from enKucuk to enBuyuk can hold a time of
    // the range.
    bool degebilir(quint64 enKucuk, quint64 enBuyuk) const
    {
        return enBuyuk >= _basOncesi && enKucuk <= _sonSonrasi;
    }

    // Whether every time with a wall-clock key from enKucuk to enBuyuk lies
    // in the range: more than a day inside both edges.
    bool tamIcinde(quint64 enKucuk, quint64 enBuyuk) const
    {
        return enKucuk > _basSonrasi && enBuyuk < _sonOncesi;
    }

private:
    Tarih _bas, _son;
    quint64 _basOncesi, _basSonrasi, _sonOncesi, _sonSonrasi;
};

const json::Value& kapanisDegeri(const KapaliHesap& k)
{
    return k.alan("closedAt");
}

// The wall-clock key of a record's closing time as the range test sees it:
// the digits of the fixed form, else the local time of what the parser
// reads (the epoch when nothing).
quint64 kapanisAnahtari(const KapaliHesap& k)
{
    const json::Value& v = kapanisDegeri(k);
    if (const auto d = DuvarSaati::oku(v))
        return d->anahtar();
    return DuvarSaati::anahtar(json::jTarih(v));
}

// Where the closing times of the closed bills lie: the smallest and the
// largest key of each run of 256 records. The register's clock is put right
// now and then, so the list is mostly but not always in order of closing; a
// range reads only the runs that can hold one of its times, and finds them
// all whatever the order. Kept beside the list and worked out again only
// from the first record changed since (closing a bill redoes the last run).
// The status bar's figures of a run of bills, summed with wrap-around so that
// the order of the additions never matters.
struct OzetToplami
{
    quint64 hesapSayisi = 0;
    quint64 hesapToplami = 0;
    quint64 ucretsizTutar = 0;
    quint64 ucretsizSayisi = 0;

    OzetToplami& operator+=(const OzetToplami& o)
    {
        hesapSayisi += o.hesapSayisi;
        hesapToplami += o.hesapToplami;
        ucretsizTutar += o.ucretsizTutar;
        ucretsizSayisi += o.ucretsizSayisi;
        return *this;
    }
};

struct KapanisDizini
{
    static constexpr qsizetype blokBoyu = 256;
    struct Blok
    {
        quint64 enKucuk = ~quint64(0);
        quint64 enBuyuk = 0;
        // The status bar's figures of the run's bills that count for the
        // venue type, once a period held the whole run.
        std::optional<OzetToplami> ozet;
    };
    std::vector<Blok> bloklar;
    // The venue type the runs' figures were summed for: which bills count
    // depends on it (DareStore::paketKaydi).
    std::optional<Paket> ozetPaketi;
};

KapanisDizini& kapanisDizini(const KayitListesi<KapaliHesap>& l)
{
    std::any& ek = l.ek();
    qsizetype gecerli = l.ekGecerli();
    auto* dizin = std::any_cast<KapanisDizini>(&ek);
    if (!dizin) {
        dizin = &ek.emplace<KapanisDizini>();
        gecerli = 0;
    }
    const qsizetype gerekli = (l.size() + KapanisDizini::blokBoyu - 1) / KapanisDizini::blokBoyu;
    if (gecerli == l.size() && qsizetype(dizin->bloklar.size()) == gerekli)
        return *dizin;
    const qsizetype ilk = gecerli / KapanisDizini::blokBoyu;
    dizin->bloklar.resize(std::size_t(ilk));
    for (qsizetype bas = ilk * KapanisDizini::blokBoyu; bas < l.size(); bas += KapanisDizini::blokBoyu) {
        KapanisDizini::Blok b;
        const qsizetype son = std::min(l.size(), bas + KapanisDizini::blokBoyu);
        for (qsizetype i = bas; i < son; ++i) {
            const quint64 a = kapanisAnahtari(l[i]);
            b.enKucuk = std::min(b.enKucuk, a);
            b.enBuyuk = std::max(b.enBuyuk, a);
        }
        dizin->bloklar.push_back(b);
        okunanHesaplar += son - bas;
    }
    l.ekSaklandi();
    return *dizin;
}

// The closed bills of [bas, son) that `alinir` takes, in list order, with
// their closing times, chosen on the fields kept beside each bill. Only the
// runs of the list that can hold a time of the range are looked at, so a
// day's report costs about the same in the first week and in the fifth
// year.
template <typename S>
std::pair<std::vector<const KapaliHesap*>, std::vector<Tarih>> kapananlariSec(const DareStore& d, const Tarih& bas,
                                                                             const Tarih& son, S&& alinir)
{
    std::pair<std::vector<const KapaliHesap*>, std::vector<Tarih>> secilen;
    if (!bas.isBefore(son))
        return secilen;
    const KayitListesi<KapaliHesap>& l = d.hesaplar;
    const KapanisDizini& dizin = kapanisDizini(l);
    const AralikSuzgeci suzgec(bas, son);
    for (std::size_t b = 0; b < dizin.bloklar.size(); ++b) {
        if (!suzgec.degebilir(dizin.bloklar[b].enKucuk, dizin.bloklar[b].enBuyuk))
            continue;
        const qsizetype ilk = qsizetype(b) * KapanisDizini::blokBoyu;
        const qsizetype sonraki = std::min(l.size(), ilk + KapanisDizini::blokBoyu);
        okunanHesaplar += sonraki - ilk;
        for (qsizetype i = ilk; i < sonraki; ++i) {
            const KapaliHesap& k = l[i];
            if (const std::optional<Tarih> kapanis = suzgec.icinde(kapanisDegeri(k)); kapanis && alinir(k)) {
                secilen.first.push_back(&k);
                secilen.second.push_back(*kapanis);
            }
        }
    }
    return secilen;
}

// Visits those bills read from their texts, some hundreds at a time on
// helper threads: the next round is read while this one is visited. What
// `isle` is given is its own to keep (moved out, it keeps the memory of its
// round).
template <typename S, typename F>
void kapananlariGez(const DareStore& d, const Tarih& bas, const Tarih& son, S&& alinir, F&& isle)
{
    const auto secilen = kapananlariSec(d, bas, son, std::forward<S>(alinir));
    KapaliHesap::siraylaOku(secilen.first, 512, [&](std::size_t i, json::Object& k) { isle(k, secilen.second[i]); });
}

// The same for the bills that count for the venue type.
template <typename F>
void hesaplariGez(const DareStore& d, const Tarih& bas, const Tarih& son, F&& isle)
{
    kapananlariGez(
        d, bas, son, [&](const KapaliHesap& k) { return d.paketKaydi(k); }, std::forward<F>(isle));
}

template <typename F>
void hareketleriGez(const DareStore& d, const Tarih& bas, const Tarih& son, F&& isle)
{
    for (const DareHareketi* h : d.paketHareketleri())
        if (!h->tarih.isBefore(bas) && h->tarih.isBefore(son))
            isle(*h);
}

PayMethod odemeYontemi(const json::Value& v)
{
    // An unknown method counts as cash.
    return json::jEnum(v, PayMethod::nakit);
}

// --- summing by text ---------------------------------------------------------

struct MetinOzeti
{
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// Sums by a text key in first-seen order; the keys stay UTF-8 until the
// end, so that a record's texts need no conversion on the way.
template <typename V>
class MetinToplami
{
public:
    V& operator[](std::string_view k)
    {
        const auto it = _sira.find(k);
        if (it != _sira.end())
            return _ogeler[it->second].second;
        _sira.emplace(std::string(k), _ogeler.size());
        _ogeler.emplace_back(std::string(k), V());
        return _ogeler.back().second;
    }
    bool contains(std::string_view k) const { return _sira.find(k) != _sira.end(); }
    template <typename D>
    void aktar(SiraliHarita<QString, D>& hedef)
    {
        for (auto& [k, v] : _ogeler)
            hedef.insert(json::qstr(k), std::move(v));
    }

private:
    std::unordered_map<std::string, std::size_t, MetinOzeti, std::equal_to<>> _sira;
    std::vector<std::pair<std::string, V>> _ogeler;
};

struct Birikim
{
    MetinToplami<MasaGeliri> masalar;
    MetinToplami<qint64> urunAdetleri;
    MetinToplami<qint64> urunTutarlari;
    MetinToplami<qint64> oyunDakikalari;
    MetinToplami<qint64> masaCirolari;
    MetinToplami<qint64> kasiyerCirolari;
    MetinToplami<EnumToplami<PayMethod>> kasalar;
};

const std::string_view anaKasa = "Ana kasa";

MasaGeliri& masaOf(const DareStore& d, Birikim& b, std::string_view masaId, const json::Value& ad)
{
    if (b.masalar.contains(masaId))
        return b.masalar[masaId];
    MasaGeliri& m = b.masalar[masaId];
    const Station* s = d.stationById(json::qstr(masaId));
    m.masa = s ? s->name : Metin(ad).q();
    return m;
}

void haritaEkle(MetinToplami<qint64>& hedef, const json::Value& v)
{
    if (!v.is_object())
        return;
    for (const auto& kv : v.get_object())
        hedef[gorunum(kv.key())] += json::jInt(kv.value());
}

std::optional<int> yerelSaat(const json::Value& v)
{
    if (const auto t = tarihOku(v))
        return t->saat();
    return std::nullopt;
}

// The values of the keys a reader wants; absent keys read as null. A small
// object (a line, a payment) is walked once instead of searched per key; a
// large one (a bill) keeps a hash index, and searching it touches fewer keys.
template <std::size_t N>
class Alanlar
{
public:
    Alanlar(const json::Value& v, const std::array<std::string_view, N>& adlar)
    {
        if (v.is_object())
            oku(v.get_object(), adlar);
    }
    Alanlar(const json::Object& o, const std::array<std::string_view, N>& adlar) { oku(o, adlar); }
    // It keeps pointers into the object: a temporary would be gone first.
    Alanlar(json::Value&&, const std::array<std::string_view, N>&) = delete;
    Alanlar(json::Object&&, const std::array<std::string_view, N>&) = delete;

    const json::Value& operator[](std::size_t i) const { return _v[i] ? *_v[i] : json::yok(); }
    bool varMi(std::size_t i) const { return _v[i] && !_v[i]->is_null(); }

private:
    void oku(const json::Object& o, const std::array<std::string_view, N>& adlar)
    {
        // The JSON library indexes objects of more than 18 keys by hash and
        // searches smaller ones key by key.
        constexpr std::size_t hashliBoyut = 18;
        if (o.size() > hashliBoyut) {
            for (std::size_t i = 0; i < N; ++i)
                if (const auto it = o.find(adlar[i]); it != o.end())
                    _v[i] = &it->value();
            return;
        }
        for (const auto& kv : o) {
            const std::string_view k(kv.key().data(), kv.key().size());
            if (k.empty())
                continue;
            // Length and first letter part nearly every pair of keys
            // without a call to compare the rest.
            for (std::size_t i = 0; i < N; ++i)
                if (adlar[i].size() == k.size() && adlar[i][0] == k[0] && adlar[i] == k) {
                    _v[i] = &kv.value();
                    break;
                }
        }
    }

    std::array<const json::Value*, N> _v{};
};

enum HesapAlani : std::size_t {
    hTotal, hFreeTotal, hRoundingDiff, hOyunsuz, hUcretsiz, hMasa, hTitle, hEksik, hClosedAt, hUcretsizIptal,
    hUcretsizOturum, hMasaId, hLines, hPayments, hOynananDk, hBirlesenler, hUrunAdetleri, hOyunDakikalari,
    hCashier, hBaslangic, hesapAlanSayisi
};
constexpr std::array<std::string_view, hesapAlanSayisi> hesapAdlari{
    "total", "freeTotal", "roundingDiff", "oyunsuz", "ucretsiz", "masa", "title", "eksik", "closedAt",
    "ucretsizIptal", "ucretsizOturum", "masaId", "lines", "payments", "oynananDk", "birlesenler", "urunAdetleri",
    "oyunDakikalari", "cashier", "baslangic"};

enum SatirAlani : std::size_t { sId, sKind, sAmount, sGrup, satirAlanSayisi };
constexpr std::array<std::string_view, satirAlanSayisi> satirAdlari{"id", "kind", "amount", "grup"};

enum OdemeAlani : std::size_t { oMethod, oAmount, oDare, odemeAlanSayisi };
constexpr std::array<std::string_view, odemeAlanSayisi> odemeAdlari{"method", "amount", "dare"};

void hesapIsle(const DareStore& d, DonemRaporu& r, Birikim& b, const json::Object& k, const Tarih& kapanis)
{
    const Alanlar<hesapAlanSayisi> j(k, hesapAdlari);
    const qint64 total = json::jInt(j[hTotal]);
    const qint64 freeTotal = json::jInt(j[hFreeTotal]);
    const qint64 roundingDiff = json::jInt(j[hRoundingDiff]);
    const qint64 ciro = total - freeTotal;
    const bool oyunsuz = json::jBool(j[hOyunsuz]);

    ++r.hesapSayisi;
    if (oyunsuz)
        ++r.hizliSatisSayisi;
    r.hesapToplami += total;
    r.yuvarlama += roundingDiff;

    // Free closes and short payments.
    const json::Value& ucretsiz = j[hUcretsiz];
    const bool eksikKapanis = json::jBool(json::Okuyucu(ucretsiz)["eksik"]);
    if (!ucretsiz.is_null() && !eksikKapanis)
        ++r.ucretsizSayisi;
    if (eksikKapanis)
        r.eksikTutar += freeTotal;
    const Metin masaAdi(j[hMasa]);
    const Metin baslik(j[hTitle]);
    const std::string_view gorunenMasa = masaAdi.empty() ? baslik.sv() : masaAdi.sv();
    if (j.varMi(hEksik)) {
        // In memory of its own: a copy as it is would go into the memory
        // of the bills read with this one, and the report would keep all
        // of them.
        json::Object e = j[hEksik].is_object() ? json::Object(j[hEksik].get_object(), boost::json::storage_ptr())
                                                : json::Object();
        e["masa"] = boost::json::string(gorunenMasa);
        e["saat"] = json::str(json::jStr(j[hClosedAt]));
        r.eksikler.push_back(std::move(e));
    }
    r.ucretsizTutar += freeTotal;
    if (j.varMi(hUcretsizIptal))
        ++r.ucretsizIptalSayisi;
    if (json::jBool(j[hUcretsizOturum]))
        ++r.ucretsizOturumSayisi;

    // The table's row, for bills of a station.
    const bool masali = !oyunsuz && j.varMi(hMasaId);
    const Metin masaId(j[hMasaId]);
    MasaGeliri kalemler;

    for (const json::Value& lv : json::jList(j[hLines])) {
        if (!lv.is_object())
            continue;
        const Alanlar<satirAlanSayisi> l(lv, satirAdlari);
        const qint64 tutar = json::jInt(l[sAmount]);
        const Metin tur(l[sKind]);
        const Metin id(l[sId]);
        const std::string_view kind = tur.sv();
        qint64* kalem = nullptr;
        if (kind == "oyun" || kind == "birlesenOyun") {
            r.oyunCirosu += tutar;
            kalem = &kalemler.oyun;
        } else if (kind == "urun" || kind == "bekleme") {
            r.urunCirosu += tutar;
            const json::Value& grup = l[sGrup];
            if (grup.is_string())
                b.urunTutarlari[gorunum(grup.get_string())] += tutar;
            kalem = &kalemler.urun;
        } else if (kind == "ekipman") {
            r.ekipmanCirosu += tutar;
            kalem = &kalemler.ekipman;
        } else if (kind == "hizmet") {
            r.hizmetCirosu += tutar;
            kalem = &kalemler.hizmet;
        } else {
            r.digerCiro += tutar;
            if (id.sv().starts_with("indirim-"))
                r.indirimToplami -= tutar;
            if (id.sv().starts_with("hediye-"))
                r.hediyeToplami -= tutar;
            if (id.sv().starts_with("puan-"))
                r.puanToplami -= tutar;
            kalem = &kalemler.diger;
        }
        // Lines that came in with a merged bill belong to that bill's table.
        if (masali && id.sv().find("~b") == std::string_view::npos)
            *kalem += tutar;
    }

    for (const json::Value& pv : json::jList(j[hPayments])) {
        if (!pv.is_object())
            continue;
        const Alanlar<odemeAlanSayisi> p(pv, odemeAdlari);
        const PayMethod yontem = odemeYontemi(p[oMethod]);
        if (yontem == PayMethod::ucretsiz || yontem == PayMethod::aktarim)
            continue;
        const qint64 tutar = json::jInt(p[oAmount]);
        r.odemeler[yontem] += tutar;
        r.yontemNet[yontem] += tutar;
        const Metin kasa(p[oDare]);
        b.kasalar[kasa.empty() ? anaKasa : kasa.sv()][yontem] += tutar;
    }

    const qint64 oynanan = json::jInt(j[hOynananDk]);
    r.oynananDakika += oynanan;

    if (masali) {
        {
            MasaGeliri& m = masaOf(d, b, masaId.sv(), j[hMasa]);
            ++m.hesapSayisi;
            m.oyun += kalemler.oyun;
            m.urun += kalemler.urun;
            m.ekipman += kalemler.ekipman;
            m.hizmet += kalemler.hizmet;
            m.diger += kalemler.diger + roundingDiff - freeTotal;
        }
        qint64 birlesenDakika = 0;
        for (const json::Value& bv : json::jList(j[hBirlesenler])) {
            if (!bv.is_object())
                continue;
            const json::Okuyucu be(bv);
            MasaGeliri& m = masaOf(d, b, Metin(be["masaId"]).sv(), be["masa"]);
            const qint64 dk = json::jInt(be["oynananDk"]);
            ++m.hesapSayisi;
            m.dakika += dk;
            m.kalemEkle(json::jMap(be["kalemler"]));
            birlesenDakika += dk;
        }
        masaOf(d, b, masaId.sv(), j[hMasa]).dakika += oynanan - birlesenDakika;
    }

    haritaEkle(b.urunAdetleri, j[hUrunAdetleri]);
    haritaEkle(b.oyunDakikalari, j[hOyunDakikalari]);

    if (!oyunsuz)
        b.masaCirolari[gorunenMasa] += ciro;
    b.kasiyerCirolari[Metin(j[hCashier]).sv()] += ciro;
    r.gunlukCirolar[kapanis.toLocal().tarihKismi()] += ciro;

    if (!oyunsuz)
        if (const auto saat = yerelSaat(j[hBaslangic]))
            ++r.saatlikAcilis[std::size_t(*saat)];
    for (const json::Value& bv : json::jList(j[hBirlesenler]))
        if (bv.is_object())
            if (const auto saat = yerelSaat(json::Okuyucu(bv)["baslangic"]))
                ++r.saatlikAcilis[std::size_t(*saat)];
}

enum OzetAlani : std::size_t { zTotal, zFreeTotal, zUcretsiz, ozetAlanSayisi };
constexpr std::array<std::string_view, ozetAlanSayisi> ozetAdlari{"total", "freeTotal", "ucretsiz"};

// What hesapIsle adds to the four figures the status bar shows.
void ozetEkle(OzetToplami& o, const json::Object& k)
{
    const Alanlar<ozetAlanSayisi> j(k, ozetAdlari);
    ++o.hesapSayisi;
    o.hesapToplami += quint64(json::jInt(j[zTotal]));
    o.ucretsizTutar += quint64(json::jInt(j[zFreeTotal]));
    const json::Value& ucretsiz = j[zUcretsiz];
    if (!ucretsiz.is_null() && !json::jBool(json::Okuyucu(ucretsiz)["eksik"]))
        ++o.ucretsizSayisi;
}

} // namespace

// --- the report's own members ------------------------------------------------

void MasaGeliri::kalemEkle(const json::Object& kalemler)
{
    const json::Okuyucu j(kalemler);
    oyun += json::jInt(j["oyun"]);
    urun += json::jInt(j["urun"]);
    ekipman += json::jInt(j["ekipman"]);
    hizmet += json::jInt(j["hizmet"]);
    diger += json::jInt(j["diger"]);
}

qint64 DonemRaporu::digerGelirler() const
{
    qint64 toplam = 0;
    for (const auto& [tur, tutar] : hareketler) {
        switch (tur) {
        case DareHareketTuru::gider:
        case DareHareketTuru::tahsilat:
        case DareHareketTuru::bakiyeYukleme:
        case DareHareketTuru::bakiyeIade:
        case DareHareketTuru::nakitGiris:
        case DareHareketTuru::nakitCikis:
            break;
        default:
            toplam += tutar;
        }
    }
    return toplam;
}

double DonemRaporu::ortalamaHesap() const
{
    return hesapSayisi == 0 ? 0.0 : double(hesapToplami - ucretsizTutar) / double(hesapSayisi);
}

json::Object DonemRaporu::toJson() const
{
    json::Object o;
    if (dareNet.size() > 1) {
        json::Object kasalar;
        for (const auto& [kasa, yontemler] : dareNet) {
            const QByteArray ad = kasa.toUtf8();
            kasalar[std::string_view(ad.constData(), std::size_t(ad.size()))] = yontemler.toJson();
        }
        o["dareNet"] = std::move(kasalar);
    }
    o["bas"] = json::tarihYaz(bas.toLocal());
    o["son"] = json::tarihYaz(son.toLocal());
    o["hesapSayisi"] = hesapSayisi;
    o["hizliSatisSayisi"] = hizliSatisSayisi;
    o["hesapToplami"] = hesapToplami;
    o["ciro"] = ciro();
    o["oyunCirosu"] = oyunCirosu;
    o["urunCirosu"] = urunCirosu;
    o["digerCiro"] = digerCiro;
    o["ekipmanCirosu"] = ekipmanCirosu;
    o["hizmetCirosu"] = hizmetCirosu;
    o["yuvarlama"] = yuvarlama;
    o["ucretsizTutar"] = ucretsizTutar;
    o["ucretsizSayisi"] = ucretsizSayisi;
    o["ucretsizIptalSayisi"] = ucretsizIptalSayisi;
    o["eksikTutar"] = eksikTutar;
    o["odemeler"] = odemeler.toJson();
    o["hareketler"] = hareketler.toJson();
    o["yontemNet"] = yontemNet.toJson();
    o["giderToplami"] = giderToplami;
    o["oynananDakika"] = oynananDakika;
    json::Object adetler;
    for (const auto& [urun, adet] : urunAdetleri) {
        const QByteArray id = urun.toUtf8();
        adetler[std::string_view(id.constData(), std::size_t(id.size()))] = adet;
    }
    o["urunAdetleri"] = std::move(adetler);
    return o;
}

namespace RaporIslemleri {

void kapanisAraligindakiler(const DareStore& d, const Tarih& bas, const Tarih& son,
                            const std::function<void(json::Object&)>& isle)
{
    kapananlariGez(
        d, bas, son, [](const KapaliHesap&) { return true; }, [&](json::Object& k, const Tarih&) { isle(k); });
}

void kapanisAraligindakiKayitlar(const DareStore& d, const Tarih& bas, const Tarih& son,
                                 const std::function<void(const KapaliHesap&)>& isle)
{
    for (const KapaliHesap* k : kapananlariSec(d, bas, son, [](const KapaliHesap&) { return true; }).first)
        isle(*k);
}

DonemRaporu rapor(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    DonemRaporu r(bas, son);
    Birikim b;
    hesaplariGez(d, bas, son, [&](const json::Object& k, const Tarih& kapanis) { hesapIsle(d, r, b, k, kapanis); });

    hareketleriGez(d, bas, son, [&](const DareHareketi& h) {
        r.hareketler[h.tur] += h.tutar;
        r.yontemNet[h.yontem] += h.tutar;
        const std::string kasa = h.dare && !h.dare->isEmpty() ? h.dare->toStdString() : std::string(anaKasa);
        b.kasalar[kasa][h.yontem] += h.tutar;
        if (h.tur == DareHareketTuru::gider)
            r.giderToplami -= h.tutar;
    });

    b.masalar.aktar(r.masaGelirleri);
    b.urunAdetleri.aktar(r.urunAdetleri);
    b.urunTutarlari.aktar(r.urunTutarlari);
    b.oyunDakikalari.aktar(r.oyunDakikalari);
    b.masaCirolari.aktar(r.masaCirolari);
    b.kasiyerCirolari.aktar(r.kasiyerCirolari);
    b.kasalar.aktar(r.dareNet);
    return r;
}

DonemRaporu donemRaporu(const DareStore& d)
{
    return rapor(d, d.donemBaslangici(), saat::simdi().addSecs(1));
}

qint64 okunanHesapSayisi()
{
    return okunanHesaplar;
}

DonemOzeti ozet(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    OzetToplami t;
    if (bas.isBefore(son)) {
        const KayitListesi<KapaliHesap>& l = d.hesaplar;
        KapanisDizini& dizin = kapanisDizini(l);
        if (dizin.ozetPaketi != d.paket()) {
            for (KapanisDizini::Blok& b : dizin.bloklar)
                b.ozet.reset();
            dizin.ozetPaketi = d.paket();
        }
        const AralikSuzgeci suzgec(bas, son);
        for (std::size_t b = 0; b < dizin.bloklar.size(); ++b) {
            KapanisDizini::Blok& blok = dizin.bloklar[b];
            if (!suzgec.degebilir(blok.enKucuk, blok.enBuyuk))
                continue;
            const qsizetype ilk = qsizetype(b) * KapanisDizini::blokBoyu;
            const qsizetype sonraki = std::min(l.size(), ilk + KapanisDizini::blokBoyu);
            if (suzgec.tamIcinde(blok.enKucuk, blok.enBuyuk)) {
                // Every bill of the run is in the period: its sums are
                // kept until the run changes.
                if (!blok.ozet) {
                    OzetToplami o;
                    for (qsizetype i = ilk; i < sonraki; ++i)
                        if (d.paketKaydi(l[i]))
                            ozetEkle(o, l[i].alanlar());
                    okunanHesaplar += sonraki - ilk;
                    blok.ozet = o;
                }
                t += *blok.ozet;
                continue;
            }
            // A run near an edge: bill by bill, as the report does.
            for (qsizetype i = ilk; i < sonraki; ++i) {
                const KapaliHesap& k = l[i];
                if (suzgec.icinde(kapanisDegeri(k)) && d.paketKaydi(k))
                    ozetEkle(t, k.alanlar());
            }
            okunanHesaplar += sonraki - ilk;
        }
    }
    DonemOzeti o;
    o.hesapSayisi = qint64(t.hesapSayisi);
    o.hesapToplami = qint64(t.hesapToplami);
    o.ucretsizTutar = qint64(t.ucretsizTutar);
    o.ucretsizSayisi = qint64(t.ucretsizSayisi);
    return o;
}

DonemOzeti donemOzeti(const DareStore& d)
{
    return ozet(d, d.donemBaslangici(), saat::simdi().addSecs(1));
}

DonemRaporu gunSonuRaporu(const DareStore& d)
{
    return rapor(d, d.donemBaslangici(), d.gunSonuSonu());
}

qint64 yontemGirisi(const DareStore& d, PayMethod yontem, const Tarih& bas, const Tarih& son)
{
    // The payments a full report would sum by this method, without the rest
    // of the report.
    qint64 toplam = 0;
    if (yontem != PayMethod::ucretsiz && yontem != PayMethod::aktarim) {
        hesaplariGez(d, bas, son, [&](const json::Object& k, const Tarih&) {
            for (const json::Value& pv : json::jList(json::Okuyucu(k)["payments"])) {
                if (!pv.is_object())
                    continue;
                const Alanlar<odemeAlanSayisi> p(pv, odemeAdlari);
                if (odemeYontemi(p[oMethod]) == yontem)
                    toplam += json::jInt(p[oAmount]);
            }
        });
    }
    hareketleriGez(d, bas, son, [&](const DareHareketi& h) {
        if (h.yontem == yontem && h.tur != DareHareketTuru::gider)
            toplam += h.tutar;
    });
    return toplam;
}

qint64 acilisNakdi(const DareStore& d)
{
    if (d.gunSonlari.isEmpty())
        return 0;
    return json::jInt(json::Okuyucu(d.gunSonlari.back().ozet)["devir"]);
}

qint64 beklenenNakit(const DareStore& d)
{
    return acilisNakdi(d) + donemRaporu(d).nakit();
}

qint64 gunSonuBeklenenNakit(const DareStore& d)
{
    return acilisNakdi(d) + gunSonuRaporu(d).nakit();
}

qint64 beklenenKart(const DareStore& d)
{
    return yontemGirisi(d, PayMethod::kart, d.donemBaslangici(), d.gunSonuSonu());
}

qint64 beklenenHavale(const DareStore& d)
{
    return yontemGirisi(d, PayMethod::havale, d.donemBaslangici(), d.gunSonuSonu());
}

std::vector<json::Object> fissizHesaplar(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    std::vector<json::Object> l;
    hesaplariGez(d, bas, son, [&](const json::Object& k, const Tarih&) {
        const json::Okuyucu j(k);
        const json::Value& fis = j["fis"];
        if (fis.is_bool() && !fis.get_bool() && json::jInt(j["total"]) - json::jInt(j["freeTotal"]) > 0)
            l.emplace_back(k, boost::json::storage_ptr()); // in memory of its own, as above
    });
    return l;
}

std::vector<json::Object> gunSonuFissiz(const DareStore& d)
{
    return fissizHesaplar(d, d.donemBaslangici(), d.gunSonuSonu());
}

} // namespace RaporIslemleri
