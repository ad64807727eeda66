#pragma once
// The answers given to requests the cloud may bring again, as the store
// keeps them (BulutGidenIslemleri changes them): each request's key and when
// it was answered or last listed, the oldest first. Kept as a list of
// records so that the data file's change log takes one answer as one item
// appended and the oldest going as a drop from the front, never the whole
// record again; an index finds a key at once.

#include "core/json.h"
#include "core/tarih.h"
#include "data/kayit_listesi.h"

#include <QHash>
#include <QString>

#include <algorithm>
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

class CevaplananIstekler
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
    std::vector<QString> keys() const
    {
        std::vector<QString> l;
        l.reserve(std::size_t(_liste.size()));
        for (const CevaplananIstek& c : _liste)
            l.push_back(c.anahtar);
        return l;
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
    // The record given anew; a key that comes again keeps its first place.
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
    // The record goes whole into the change log's next record (it was read
    // other than the document holds it).
    void butunYazilsin() { _liste.hepsiniDuzenle(); }

    friend bool operator==(const CevaplananIstekler& a, const CevaplananIstekler& b) { return a._liste == b._liste; }

private:
    KayitListesi<CevaplananIstek> _liste;
    // Each key's running position: its place in the list plus _taban, the
    // items dropped from the front since the record was last given anew.
    QHash<QString, qsizetype> _konum;
    qsizetype _taban = 0;
};
