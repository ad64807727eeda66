#pragma once
// A list of records that remembers the JSON text of its items in blocks.
// The store's long ledgers (closed bills, movements) grow for years while a
// save happens after every change; a block whose items did not change
// keeps its text, so writing the data file costs only what changed.
//
// Reading is free (iteration, operator[], at(), front(), back()); every
// change goes through a member that forgets the text of the blocks it
// touches.
//
// The list also remembers what changed since it was last handed to the data
// file's change log (degisiklikAl): items replaced, appended and dropped
// from the front, by positions that count from the list's first item ever
// seen, so that a drop from the front keeps the positions of the others.
// Anything else (a removal inside the list, a list given anew) hands over
// the whole list. An appended item is copied for the change log as it is
// appended, so that the hand-over itself copies none: a large import
// appends its records over many turns of the event loop, and copying them
// all in the one turn of the save would hold the window.

#include "core/json.h"

#include <QList>

#include <boost/container/deque.hpp>
#include <boost/container/options.hpp>

#include <algorithm>
#include <any>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kayit_listesi_detay {

inline json::Value jsonu(const json::Object& o) { return o; }
template <typename T>
json::Value jsonu(const T& t) { return t.toJson(); }

inline void metneYaz(const json::Object& o, std::string& h) { json::yaz(o, h); }
// A record that keeps its own text gives it as it is.
template <typename T>
void metneYaz(const T& t, std::string& h)
{
    if constexpr (requires { t.metinEkle(h); })
        t.metinEkle(h);
    else
        json::yaz(json::Value(t.toJson()), h);
}

} // namespace kayit_listesi_detay

// Immutable text pieces; concatenated they form one JSON value.
using MetinParcasi = std::shared_ptr<const std::string>;

// What changed in a list since it was last handed over. Positions are the
// list's own running positions (see KayitListesi).
struct ListeDegisikligi
{
    // The list was given anew: `butun` is its whole text, `taban` the
    // position of its first item from now on.
    bool butunMu = false;
    std::string butun;
    std::size_t eskiTaban = 0; // position of the first item at the last hand-over
    std::size_t taban = 0;     // position of the first item now
    std::vector<std::pair<std::size_t, std::string>> degisen; // replaced items
    std::size_t ekBasi = 0;    // position of the first appended item
    std::vector<std::string> eklenen;
    // The texts above still to be made: a list hands over copies of the
    // items (values that share nothing with the list), and their text is
    // written later, on whatever thread makes the record. bekleyenMetin
    // fills butun and degisen; bekleyenEklenenler hands the appended
    // items' texts to a writer one by one, in order, each made in one
    // buffer, so that the record's maker writes them straight into the
    // record: an import's appends never stand as a text per item beside
    // it. metneCevir fills all three.
    using OgeYazici = std::function<void(std::string_view)>;
    std::function<void(ListeDegisikligi&)> bekleyenMetin;
    std::function<void(const OgeYazici&)> bekleyenEklenenler;
    std::size_t bekleyenEklenenSayisi = 0;

    // butun and degisen made, the appended items left waiting.
    void degisenleriCevir()
    {
        if (auto yaz = std::exchange(bekleyenMetin, {}))
            yaz(*this);
    }
    void metneCevir()
    {
        degisenleriCevir();
        if (auto gez = std::exchange(bekleyenEklenenler, {})) {
            eklenen.reserve(eklenen.size() + bekleyenEklenenSayisi);
            gez([this](std::string_view m) { eklenen.emplace_back(m); });
        }
    }
    bool bosMu() const
    {
        return !butunMu && eskiTaban == taban && degisen.empty() && eklenen.empty() && !bekleyenMetin
            && !bekleyenEklenenler;
    }
};

// A small value of a document handed over as a copy of its records that
// shares their memory (an implicitly shared list), its text made only when
// the record is made, on whatever thread. A copy that is still the very one
// handed over last time (nothing changed it since) needs no text at all.
class ErtelenenDeger
{
public:
    virtual ~ErtelenenDeger() = default;
    virtual std::string metin() const = 0;
    // Whether this is still the copy `onceki` holds: the value has not
    // changed since `onceki` was handed over. Only while `onceki` is kept
    // may this be asked: it keeps the memory from being reused.
    virtual bool ayniMi(const ErtelenenDeger& onceki) const = 0;
};

// A list of records among a document's small values, handed over as the
// list itself: a copy that shares the items until the owner writes to its
// list (which then gets items of its own), so handing over a catalogue of
// any size takes no time, and a copy that is still the one handed over
// last time says so without any text.
template <typename T>
class KayitDizisiKopyasi final : public ErtelenenDeger
{
public:
    explicit KayitDizisiKopyasi(QList<T> l) : _l(std::move(l)) {}
    // Item by item, as the array's text would be written: a catalogue of a
    // hundred thousand products never stands as a tree beside its text.
    std::string metin() const override
    {
        std::string h = "[";
        for (qsizetype i = 0; i < _l.size(); ++i) {
            if (i > 0)
                h.push_back(',');
            kayit_listesi_detay::metneYaz(_l[i], h);
        }
        h.push_back(']');
        return h;
    }
    bool ayniMi(const ErtelenenDeger& onceki) const override
    {
        const auto* o = dynamic_cast<const KayitDizisiKopyasi*>(&onceki);
        return o && _l.size() == o->_l.size() && _l.isSharedWith(o->_l);
    }

private:
    QList<T> _l;
};

// What a document (an object of top-level keys) hands to the change log: its
// keys in writing order, the text of every small value (the log compares
// them with what it wrote last) and the changes of its long lists.
struct BelgeDegisikligi
{
    std::vector<std::string> anahtarlar;
    std::vector<std::pair<std::string, std::string>> degerler;
    // Small values whose text waits (see ErtelenenDeger); the record's
    // maker asks for the text of those that changed.
    std::vector<std::pair<std::string, std::shared_ptr<const ErtelenenDeger>>> ertelenenler;
    std::vector<std::pair<std::string, ListeDegisikligi>> listeler;
};

template <typename T>
class KayitListesi
{
public:
    static constexpr std::size_t blokBoyu = 256;

    // The items sit in blocks of their own, never moved once placed: an
    // append to a list of years never copies the years (a vector grown past
    // its room moves every item, hundreds of milliseconds for the
    // movements of three years), and dropping the oldest moves none.
    using Dizi = boost::container::deque<
        T, void, typename boost::container::deque_options<boost::container::block_size<blokBoyu>>::type>;

    KayitListesi() = default;
    KayitListesi(std::vector<T> ogeler) { ata(std::move(ogeler)); }

    using const_iterator = typename Dizi::const_iterator;
    const_iterator begin() const { return _ogeler.begin(); }
    const_iterator end() const { return _ogeler.end(); }
    qsizetype size() const { return qsizetype(_ogeler.size()); }
    bool isEmpty() const { return _ogeler.empty(); }
    bool empty() const { return _ogeler.empty(); }
    const T& operator[](qsizetype i) const { return _ogeler[std::size_t(i)]; }
    const T& at(qsizetype i) const { return _ogeler.at(std::size_t(i)); }
    const T& front() const { return _ogeler.front(); }
    const T& back() const { return _ogeler.back(); }

    void ekle(T oge)
    {
        _ogeler.push_back(std::move(oge));
        unut(_ogeler.size() - 1);
        // A list that goes whole next time needs no copy of its new items.
        if (!_butun)
            _yeniler.push_back(_ogeler.back());
    }
    void degistir(qsizetype i, T oge)
    {
        _ogeler[std::size_t(i)] = std::move(oge);
        unut(std::size_t(i));
        ekBoz(std::size_t(i));
        isaretle(std::size_t(i));
    }
    // A changeable reference to one item; its block's text is forgotten.
    // Change it at once: the reference must not be kept across reads.
    T& duzenle(qsizetype i)
    {
        unut(std::size_t(i));
        ekBoz(std::size_t(i));
        isaretle(std::size_t(i));
        return _ogeler[std::size_t(i)];
    }
    void sil(qsizetype i)
    {
        _ogeler.erase(_ogeler.begin() + i);
        unutSonrasi(std::size_t(i));
        butunGidecek();
    }
    template <typename P>
    qsizetype removeIf(P kosul)
    {
        const auto ilk = std::find_if(_ogeler.begin(), _ogeler.end(), kosul);
        if (ilk == _ogeler.end())
            return 0;
        const std::size_t bas = std::size_t(ilk - _ogeler.begin());
        const auto eski = _ogeler.size();
        _ogeler.erase(std::remove_if(ilk, _ogeler.end(), kosul), _ogeler.end());
        unutSonrasi(bas);
        butunGidecek();
        return qsizetype(eski - _ogeler.size());
    }
    // Drop the oldest items so that at most n remain.
    void enYenileriTut(qsizetype n)
    {
        if (qsizetype(_ogeler.size()) <= n)
            return;
        const std::size_t dusen = _ogeler.size() - std::size_t(n);
        _ogeler.erase(_ogeler.begin(), _ogeler.begin() + qsizetype(dusen));
        _taban += dusen;
        // The copies of new items that went with them go too.
        if (_taban > _kayitliSon) {
            const std::size_t giden = std::min(_yeniler.size(), _taban - _kayitliSon - _yeniDusen);
            _yeniler.erase(_yeniler.begin(), _yeniler.begin() + std::ptrdiff_t(giden));
            _yeniDusen += giden;
        }
        // Blocks sit on positions counted from before the trim, so only the
        // blocks that lost items are forgotten; the rest keep their text.
        const std::size_t eskiIlk = _dusen / blokBoyu;
        _dusen += dusen;
        const std::size_t atilan = std::min(_bloklar.size(), _dusen / blokBoyu - eskiIlk);
        _bloklar.erase(_bloklar.begin(), _bloklar.begin() + qsizetype(atilan));
        if (!_bloklar.empty())
            _bloklar.front().reset();
        ekBoz(0);
    }
    void temizle()
    {
        _ogeler.clear();
        bloklariBirak();
        butunGidecek();
    }
    void ata(std::vector<T> ogeler)
    {
        ata(Dizi(std::make_move_iterator(ogeler.begin()), std::make_move_iterator(ogeler.end())));
    }
    // The same for items already in the list's own blocks (a list read from
    // the data file): taken over, none moved.
    template <typename D>
        requires std::same_as<D, Dizi>
    void ata(D ogeler)
    {
        _ogeler = std::move(ogeler);
        bloklariBirak();
        butunGidecek();
    }
    // The whole list to change freely; every block's text is forgotten.
    Dizi& hepsiniDuzenle()
    {
        bloklariBirak();
        butunGidecek();
        return _ogeler;
    }

    // What changed since the last call (or since kaydedildiSay); from now
    // on the list counts as handed over as it is. The items replaced are
    // copied, the appended ones were copied as they came (only those
    // changed since are copied again); their text is not made here (see
    // ListeDegisikligi::bekleyenMetin): the copy costs a fraction of the
    // writing, and the writing may go to another thread.
    ListeDegisikligi degisiklikAl() const
    {
        ListeDegisikligi d;
        d.eskiTaban = _kayitliTaban;
        d.taban = _taban;
        if (_butun) {
            d.butunMu = true;
            d.eskiTaban = _taban;
            d.bekleyenMetin = [ogeler = std::make_shared<const Dizi>(_ogeler)](ListeDegisikligi& h) {
                h.butun.push_back('[');
                for (std::size_t i = 0; i < ogeler->size(); ++i) {
                    if (i > 0)
                        h.butun.push_back(',');
                    kayit_listesi_detay::metneYaz((*ogeler)[i], h.butun);
                }
                h.butun.push_back(']');
            };
        } else {
            auto degisen = std::make_shared<std::vector<std::pair<std::size_t, T>>>();
            const std::size_t son = _taban + _ogeler.size();
            d.ekBasi = std::max(_kayitliSon, _taban);
            // The copies of the new items start at _kayitliSon + _yeniDusen;
            // a new item changed since it was appended is copied again.
            const std::size_t yeniBasi = _kayitliSon + _yeniDusen;
            for (const std::size_t k : _degisen) {
                if (k < _taban || k >= son)
                    continue;
                if (k < _kayitliSon)
                    degisen->emplace_back(k, _ogeler[k - _taban]);
                else if (k >= yeniBasi && k - yeniBasi < _yeniler.size())
                    _yeniler[k - yeniBasi] = _ogeler[k - _taban];
            }
            auto eklenen = std::make_shared<Dizi>(std::exchange(_yeniler, {}));
            if (!degisen->empty())
                d.bekleyenMetin = [degisen = std::shared_ptr<const std::vector<std::pair<std::size_t, T>>>(
                                       std::move(degisen))](ListeDegisikligi& h) {
                    h.degisen.reserve(degisen->size());
                    for (const auto& [k, oge] : *degisen) {
                        std::string m;
                        kayit_listesi_detay::metneYaz(oge, m);
                        h.degisen.emplace_back(k, std::move(m));
                    }
                };
            d.bekleyenEklenenSayisi = eklenen->size();
            if (!eklenen->empty())
                d.bekleyenEklenenler = [eklenen = std::shared_ptr<const Dizi>(std::move(eklenen))](
                                           const ListeDegisikligi::OgeYazici& yaz) {
                    std::string m;
                    for (const T& oge : *eklenen) {
                        m.clear();
                        kayit_listesi_detay::metneYaz(oge, m);
                        yaz(m);
                    }
                };
        }
        kaydedildiSay();
        return d;
    }
    // The list as it is counts as handed over (a list just read from the
    // data file).
    void kaydedildiSay() const
    {
        _butun = false;
        _kayitliTaban = _taban;
        _kayitliSon = _taban + _ogeler.size();
        _degisen.clear();
        _yeniler.clear();
        _yeniDusen = 0;
    }

    json::Array toJson() const
    {
        json::Array a;
        a.reserve(_ogeler.size());
        for (const T& o : _ogeler)
            a.push_back(kayit_listesi_detay::jsonu(o));
        return a;
    }

    // The list as a JSON array text, in pieces; unchanged blocks give the
    // same pieces as last time.
    void metinParcalari(std::vector<MetinParcasi>& hedef) const
    {
        static const MetinParcasi ac = std::make_shared<const std::string>("[");
        static const MetinParcasi kapa = std::make_shared<const std::string>("]");
        static const MetinParcasi virgul = std::make_shared<const std::string>(",");
        // Item i sits at position _dusen + i; block b holds the positions
        // [b * blokBoyu, (b + 1) * blokBoyu), the first one cut at _dusen.
        const std::size_t ilkBlok = _dusen / blokBoyu;
        const std::size_t sonKonum = _dusen + _ogeler.size();
        const std::size_t blokSayisi = _ogeler.empty() ? 0 : (sonKonum + blokBoyu - 1) / blokBoyu - ilkBlok;
        _bloklar.resize(blokSayisi);
        hedef.push_back(ac);
        for (std::size_t b = 0; b < blokSayisi; ++b) {
            if (!_bloklar[b]) {
                auto metin = std::make_shared<std::string>();
                const std::size_t bas = std::max(_dusen, (ilkBlok + b) * blokBoyu) - _dusen;
                const std::size_t son = std::min(sonKonum, (ilkBlok + b + 1) * blokBoyu) - _dusen;
                for (std::size_t i = bas; i < son; ++i) {
                    if (i > bas)
                        metin->push_back(',');
                    kayit_listesi_detay::metneYaz(_ogeler[i], *metin);
                }
                _bloklar[b] = std::move(metin);
            }
            if (b > 0)
                hedef.push_back(virgul);
            hedef.push_back(_bloklar[b]);
        }
        hedef.push_back(kapa);
    }

    // Something a reader works out from the items and keeps beside them (an
    // index, say). ekGecerli() is how many leading items are as they were at
    // the last ekSaklandi(): a change or removal lowers it to the item's
    // position, an append leaves it, trimming the front or replacing the
    // whole list brings it to 0.
    std::any& ek() const { return _ek.veri; }
    qsizetype ekGecerli() const { return qsizetype(std::min(_ek.gecerli, _ogeler.size())); }
    void ekSaklandi() const { _ek.gecerli = _ogeler.size(); }

    friend bool operator==(const KayitListesi& a, const KayitListesi& b) { return a._ogeler == b._ogeler; }

private:
    // Moves with the items; a list moved from starts over.
    struct EkAlani
    {
        std::any veri;
        std::size_t gecerli = 0;

        EkAlani() = default;
        EkAlani(const EkAlani&) = default;
        EkAlani& operator=(const EkAlani&) = default;
        EkAlani(EkAlani&& o) noexcept : veri(std::move(o.veri)), gecerli(std::exchange(o.gecerli, 0)) {}
        EkAlani& operator=(EkAlani&& o) noexcept
        {
            veri = std::move(o.veri);
            gecerli = std::exchange(o.gecerli, 0);
            return *this;
        }
    };

    void ekBoz(std::size_t i) const { _ek.gecerli = std::min(_ek.gecerli, i); }

    // Replaced items, and new items changed after their copy was taken.
    void isaretle(std::size_t i)
    {
        if (!_butun)
            _degisen.insert(_taban + i);
    }
    void butunGidecek()
    {
        _butun = true;
        _degisen.clear();
        _yeniler.clear();
        _yeniDusen = 0;
    }
    std::size_t blokNo(std::size_t i) const { return (_dusen + i) / blokBoyu - _dusen / blokBoyu; }
    void unut(std::size_t i)
    {
        const std::size_t b = blokNo(i);
        if (b < _bloklar.size())
            _bloklar[b].reset();
    }
    void unutSonrasi(std::size_t i)
    {
        ekBoz(i);
        const std::size_t b = blokNo(i);
        if (b < _bloklar.size())
            _bloklar.resize(b);
    }
    void bloklariBirak()
    {
        _bloklar.clear();
        _dusen = 0;
        ekBoz(0);
    }

    Dizi _ogeler;
    // Cached text of the blocks from the one holding the first item on.
    mutable std::vector<MetinParcasi> _bloklar;
    // Items dropped from the front since the blocks were last laid out.
    std::size_t _dusen = 0;
    mutable EkAlani _ek;

    // The change log's view: the running position of the first item, and
    // at the last hand-over the first and one past the last position, the
    // items replaced since, or that the whole list goes again.
    std::size_t _taban = 0;
    mutable std::size_t _kayitliTaban = 0;
    mutable std::size_t _kayitliSon = 0;
    mutable std::set<std::size_t> _degisen;
    mutable bool _butun = true;
    // Copies of the items appended since the last hand-over, taken as they
    // were appended, for the positions from _kayitliSon + _yeniDusen on
    // (_yeniDusen of them were dropped from the front since).
    mutable Dizi _yeniler;
    mutable std::size_t _yeniDusen = 0;
};
