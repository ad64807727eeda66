#pragma once
// The answers given to requests the cloud may bring again, as the store
// keeps them (BulutGidenIslemleri changes them): each request's key and when
// it was answered or last listed, in the order their times were written (the
// oldest first, but for a time a poll took in and a later poll wrote). Kept
// as lists of records so that the data file's change log takes one answer
// as one item appended, the oldest going as a drop from the front, and one
// moved to the end or gone from between others as the place it left (an
// empty item) and the answer appended: never the whole record again.

#include "core/json.h"
#include "core/tarih.h"
#include "data/kayit_listesi.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <boost/iterator/filter_iterator.hpp>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

struct CevaplananIstek
{
    QString anahtar;
    Tarih zaman;

    // An item without a key is the place an answer left: written as an
    // empty object.
    bool bosYerMi() const { return anahtar.isEmpty(); }
    json::Object toJson() const
    {
        if (bosYerMi())
            return {};
        return {{"anahtar", json::str(anahtar)}, {"zaman", json::tarihYaz(zaman)}};
    }
    static bool bosYerMi(const json::Value& v) { return v.is_object() && v.get_object().empty(); }
    // Nothing when it names no request or no time.
    static std::optional<CevaplananIstek> oku(const json::Value& v)
    {
        if (!v.is_object())
            return std::nullopt;
        const json::Okuyucu o(v.get_object());
        const QString anahtar = json::jStr(o["anahtar"]);
        const std::optional<Tarih> zaman = Tarih::parse(json::jStr(o["zaman"]));
        if (anahtar.isEmpty() || !zaman)
            return std::nullopt;
        return CevaplananIstek{anahtar, *zaman};
    }
    friend bool operator==(const CevaplananIstek&, const CevaplananIstek&) = default;
};

// One kind's answers: a list of records oldest first, and an index that
// finds a key at once. An answer that moves to the end, or goes from
// between others, leaves an empty place behind, so that the places of the
// others stay as the change log counts them; the empty places go with the
// oldest answers ahead of them, and the list never starts with one.
// Reading (size, iteration) sees the answers only.
class CevaplananTuru
{
    struct Dolu
    {
        bool operator()(const CevaplananIstek& c) const { return !c.bosYerMi(); }
    };

public:
    using const_iterator = boost::iterators::filter_iterator<Dolu, KayitListesi<CevaplananIstek>::const_iterator>;

    qsizetype size() const { return _konum.size(); }
    bool isEmpty() const { return _konum.isEmpty(); }
    // The answers and the empty places between them.
    qsizetype yerSayisi() const { return _liste.size(); }
    bool contains(const QString& anahtar) const { return _konum.contains(anahtar); }
    // The time as the document holds it.
    std::optional<Tarih> value(const QString& anahtar) const
    {
        const auto it = _konum.constFind(anahtar);
        if (it == _konum.cend())
            return std::nullopt;
        return _liste[*it - _taban].zaman;
    }
    // Whether the answer stands first: it goes as a drop from the front.
    bool ondeMi(const QString& anahtar) const
    {
        const auto it = _konum.constFind(anahtar);
        return it != _konum.cend() && *it == _taban;
    }
    // A new time a poll took in for an answer on record and a later poll
    // writes (a poll writes a bounded share of what it changes): held here,
    // not in the document, until the answer moves or goes.
    std::optional<Tarih> yeniZamani(const QString& anahtar) const
    {
        const auto it = _yeniZaman.constFind(anahtar);
        if (it == _yeniZaman.cend())
            return std::nullopt;
        return *it;
    }
    void yeniZamanVer(const QString& anahtar, const Tarih& zaman)
    {
        if (contains(anahtar))
            _yeniZaman.insert(anahtar, zaman);
    }
    // As the document holds it, the empty places too.
    const KayitListesi<CevaplananIstek>& liste() const { return _liste; }
    const_iterator begin() const { return {Dolu{}, _liste.begin(), _liste.end()}; }
    const_iterator end() const { return {Dolu{}, _liste.end(), _liste.end()}; }

    // Puts a request not on record at the end.
    void ekle(const CevaplananIstek& c)
    {
        _konum.insert(c.anahtar, _taban + _liste.size());
        _liste.ekle(c);
    }
    // The oldest n go, and the empty places among and right after them.
    void bastanAt(qsizetype n)
    {
        if (n <= 0)
            return;
        // An emptied record leaves the document; it comes back whole.
        if (n >= size()) {
            clear();
            return;
        }
        qsizetype yer = 0;
        for (qsizetype kalan = n; kalan > 0; ++yer)
            if (!_liste[yer].bosYerMi()) {
                _konum.remove(_liste[yer].anahtar);
                _yeniZaman.remove(_liste[yer].anahtar);
                --kalan;
            }
        onundenAt(yer);
    }
    // The answer on record goes; its place stays empty unless it was the
    // first.
    void cikar(const QString& anahtar)
    {
        const auto it = _konum.constFind(anahtar);
        if (it == _konum.cend())
            return;
        const qsizetype i = *it - _taban;
        _konum.erase(it);
        _yeniZaman.remove(anahtar);
        if (_konum.isEmpty())
            clear();
        else if (i == 0)
            onundenAt(1);
        else
            _liste.degistir(i, CevaplananIstek{});
    }
    // The answer on record goes to the end with a new time (any new time
    // held for it is then written).
    void tasi(const QString& anahtar, const Tarih& zaman)
    {
        cikar(anahtar);
        ekle({anahtar, zaman});
    }
    // At most enFazla places: beyond that the oldest answers go with the
    // empty places between them.
    void yerleriSinirla(qsizetype enFazla)
    {
        qsizetype fazla = yerSayisi() - enFazla, canli = 0;
        for (qsizetype i = 0; i < fazla; ++i)
            canli += _liste[i].bosYerMi() ? 0 : 1;
        bastanAt(canli);
    }
    // The list given anew, empty places kept where they stand (but never
    // first); a key that comes again keeps its first place.
    void ata(std::vector<CevaplananIstek> l)
    {
        _konum.clear();
        _yeniZaman.clear();
        _taban = 0;
        std::vector<CevaplananIstek> tekil;
        tekil.reserve(l.size());
        for (CevaplananIstek& c : l) {
            if (c.bosYerMi()) {
                if (!tekil.empty())
                    tekil.push_back(CevaplananIstek{});
            } else if (!_konum.contains(c.anahtar)) {
                _konum.insert(c.anahtar, qsizetype(tekil.size()));
                tekil.push_back(std::move(c));
            }
        }
        _liste.ata(std::move(tekil));
    }
    void clear() { ata({}); }
    // The list goes whole into the change log's next record (it was read
    // other than the document holds it).
    void butunYazilsin() { _liste.hepsiniDuzenle(); }

    // As the document holds them: the new times not yet written do not count.
    friend bool operator==(const CevaplananTuru& a, const CevaplananTuru& b) { return a._liste == b._liste; }

private:
    // The first n places go, and the empty ones that would then lead.
    void onundenAt(qsizetype n)
    {
        while (n < _liste.size() && _liste[n].bosYerMi())
            ++n;
        _liste.enYenileriTut(_liste.size() - n);
        _taban += n;
    }

    KayitListesi<CevaplananIstek> _liste;
    // Each key's running position: its place in the list plus _taban, the
    // places dropped from the front since the list was last given anew.
    QHash<QString, qsizetype> _konum;
    qsizetype _taban = 0;
    // The new times taken in and not yet written, by key.
    QHash<QString, Tarih> _yeniZaman;
};

// The record: the answers to guests' QR requests and to members' requests,
// each kind a list of its own under a document key of its own. A poll
// cleans up the answers of its own kind, and those go from the front of
// their list however the two kinds' answers came in turn; in one list a
// poll of QR requests would take answers out from between the members'
// ones, and the record would go whole into the change log.
class CevaplananIstekler
{
public:
    enum class Tur { qr, uye };
    static constexpr std::array<Tur, 2> turler{Tur::qr, Tur::uye};
    // A guest's QR request's key is "qr:" and its id; every other key
    // (a member's request, "wuz:" and its id) is kept with the members'.
    static constexpr QStringView qrOneki = u"qr:";
    static Tur turu(QStringView anahtar) { return anahtar.startsWith(qrOneki) ? Tur::qr : Tur::uye; }

    qsizetype size() const { return _t[0].size() + _t[1].size(); }
    bool isEmpty() const { return _t[0].isEmpty() && _t[1].isEmpty(); }
    bool contains(const QString& anahtar) const { return tur(turu(anahtar)).contains(anahtar); }
    std::optional<Tarih> value(const QString& anahtar) const { return tur(turu(anahtar)).value(anahtar); }
    // The QR answers, then the members', each kind oldest first.
    std::vector<QString> keys() const
    {
        std::vector<QString> l;
        l.reserve(std::size_t(size()));
        for (const CevaplananTuru& t : _t)
            for (const CevaplananIstek& c : t)
                l.push_back(c.anahtar);
        return l;
    }
    const CevaplananTuru& tur(Tur t) const { return _t[std::size_t(t)]; }
    CevaplananTuru& tur(Tur t) { return _t[std::size_t(t)]; }

    // Puts a request not on record at the end of its kind.
    void ekle(const CevaplananIstek& c) { tur(turu(c.anahtar)).ekle(c); }
    // The oldest n of both kinds go, by their times. One with a new time
    // not yet written (a poll listed it a moment ago: the next would take
    // its request again) goes only when no other is left; those others go
    // from wherever they stand.
    void bastanAt(qsizetype n)
    {
        std::array<std::vector<QString>, 2> gidenler;
        for (const bool tutulanlarDa : {false, true}) {
            std::array<CevaplananTuru::const_iterator, 2> siradaki{_t[0].begin(), _t[1].begin()};
            const auto atla = [&](std::size_t i) {
                while (siradaki[i] != _t[i].end()
                       && _t[i].yeniZamani(siradaki[i]->anahtar).has_value() != tutulanlarDa)
                    ++siradaki[i];
            };
            for (; n > 0; --n) {
                atla(0);
                atla(1);
                const bool qrVar = siradaki[0] != _t[0].end();
                const bool uyeVar = siradaki[1] != _t[1].end();
                if (!qrVar && !uyeVar)
                    break;
                const std::size_t i = qrVar && (!uyeVar || siradaki[0]->zaman <= siradaki[1]->zaman) ? 0 : 1;
                gidenler[i].push_back(siradaki[i]->anahtar);
                ++siradaki[i];
            }
        }
        for (std::size_t i = 0; i < _t.size(); ++i)
            for (const QString& anahtar : gidenler[i])
                _t[i].cikar(anahtar);
    }
    // The record given anew, each answer with its kind in the order given
    // (empty places left out);
    // a key that comes again keeps its first place.
    void ata(std::vector<CevaplananIstek> l)
    {
        std::array<std::vector<CevaplananIstek>, 2> ayri;
        for (CevaplananIstek& c : l)
            if (!c.bosYerMi())
                ayri[std::size_t(turu(c.anahtar))].push_back(std::move(c));
        for (std::size_t i = 0; i < _t.size(); ++i)
            _t[i].ata(std::move(ayri[i]));
    }
    void clear() { ata({}); }

    friend bool operator==(const CevaplananIstekler& a, const CevaplananIstekler& b) { return a._t == b._t; }

private:
    std::array<CevaplananTuru, 2> _t;
};
