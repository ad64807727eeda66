#pragma once
// The answers given to requests the cloud may bring again, as the store
// keeps them (BulutGidenIslemleri changes them): each request's key and when
// it was answered or last listed, the oldest first. Kept as lists of
// records so that the data file's change log takes one answer as one item
// appended and the oldest going as a drop from the front, never the whole
// record again.

#include "core/json.h"
#include "core/tarih.h"
#include "data/kayit_listesi.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

struct CevaplananIstek
{
    QString anahtar;
    Tarih zaman;

    json::Object toJson() const { return {{"anahtar", json::str(anahtar)}, {"zaman", json::tarihYaz(zaman)}}; }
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
// finds a key at once.
class CevaplananTuru
{
public:
    qsizetype size() const { return _liste.size(); }
    bool isEmpty() const { return _liste.isEmpty(); }
    bool contains(const QString& anahtar) const { return _konum.contains(anahtar); }
    std::optional<Tarih> value(const QString& anahtar) const
    {
        const auto it = _konum.constFind(anahtar);
        if (it == _konum.cend())
            return std::nullopt;
        return _liste[*it - _taban].zaman;
    }
    const KayitListesi<CevaplananIstek>& liste() const { return _liste; }
    auto begin() const { return _liste.begin(); }
    auto end() const { return _liste.end(); }

    // Puts a request not on record at the end.
    void ekle(const CevaplananIstek& c)
    {
        _konum.insert(c.anahtar, _taban + _liste.size());
        _liste.ekle(c);
    }
    // The oldest n go.
    void bastanAt(qsizetype n)
    {
        if (n <= 0)
            return;
        // An emptied record leaves the document; it comes back whole.
        if (n >= _liste.size()) {
            clear();
            return;
        }
        for (qsizetype i = 0; i < n; ++i)
            _konum.remove(_liste[i].anahtar);
        _liste.enYenileriTut(_liste.size() - n);
        _taban += n;
    }
    // The list given anew; a key that comes again keeps its first place.
    void ata(std::vector<CevaplananIstek> l)
    {
        _konum.clear();
        _taban = 0;
        std::vector<CevaplananIstek> tekil;
        tekil.reserve(l.size());
        for (CevaplananIstek& c : l)
            if (!c.anahtar.isEmpty() && !_konum.contains(c.anahtar)) {
                _konum.insert(c.anahtar, qsizetype(tekil.size()));
                tekil.push_back(std::move(c));
            }
        _liste.ata(std::move(tekil));
    }
    void clear() { ata({}); }
    // The list goes whole into the change log's next record (it was read
    // other than the document holds it).
    void butunYazilsin() { _liste.hepsiniDuzenle(); }

    friend bool operator==(const CevaplananTuru& a, const CevaplananTuru& b) { return a._liste == b._liste; }

private:
    KayitListesi<CevaplananIstek> _liste;
    // Each key's running position: its place in the list plus _taban, the
    // items dropped from the front since the list was last given anew.
    QHash<QString, qsizetype> _konum;
    qsizetype _taban = 0;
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
    // The oldest n of both kinds go, by their times.
    void bastanAt(qsizetype n)
    {
        std::array<qsizetype, 2> atilan{};
        for (; n > 0; --n) {
            const bool qrVar = atilan[0] < _t[0].size();
            const bool uyeVar = atilan[1] < _t[1].size();
            if (!qrVar && !uyeVar)
                break;
            const bool qr = qrVar && (!uyeVar || _t[0].liste()[atilan[0]].zaman <= _t[1].liste()[atilan[1]].zaman);
            ++atilan[qr ? 0 : 1];
        }
        for (std::size_t i = 0; i < _t.size(); ++i)
            _t[i].bastanAt(atilan[i]);
    }
    // The record given anew, each answer with its kind in the order given;
    // a key that comes again keeps its first place.
    void ata(std::vector<CevaplananIstek> l)
    {
        std::array<std::vector<CevaplananIstek>, 2> ayri;
        for (CevaplananIstek& c : l)
            ayri[std::size_t(turu(c.anahtar))].push_back(std::move(c));
        for (std::size_t i = 0; i < _t.size(); ++i)
            _t[i].ata(std::move(ayri[i]));
    }
    void clear() { ata({}); }

    friend bool operator==(const CevaplananIstekler& a, const CevaplananIstekler& b) { return a._t == b._t; }

private:
    std::array<CevaplananTuru, 2> _t;
};
