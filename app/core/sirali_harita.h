#pragma once
// A map that keeps its entries in insertion order. Setting an existing key
// keeps its place; removing and setting again moves it to the end. Meant
// for the store's small maps (tens to a few thousand entries).

#include <QHash>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

template <typename K, typename V>
class SiraliHarita
{
public:
    using Oge = std::pair<K, V>;
    using const_iterator = typename std::vector<Oge>::const_iterator;
    using iterator = typename std::vector<Oge>::iterator;

    SiraliHarita() = default;
    SiraliHarita(std::initializer_list<Oge> ogeler)
    {
        for (const Oge& o : ogeler)
            insert(o.first, o.second);
    }

    const_iterator begin() const { return _ogeler.begin(); }
    const_iterator end() const { return _ogeler.end(); }
    iterator begin() { return _ogeler.begin(); }
    iterator end() { return _ogeler.end(); }
    qsizetype size() const { return qsizetype(_ogeler.size()); }
    bool isEmpty() const { return _ogeler.empty(); }
    bool empty() const { return _ogeler.empty(); }

    bool contains(const K& k) const { return _sira.contains(k); }

    const V* find(const K& k) const
    {
        const auto it = _sira.constFind(k);
        return it == _sira.cend() ? nullptr : &_ogeler[std::size_t(*it)].second;
    }
    V* find(const K& k)
    {
        const auto it = _sira.constFind(k);
        return it == _sira.cend() ? nullptr : &_ogeler[std::size_t(*it)].second;
    }
    std::optional<V> value(const K& k) const
    {
        if (const V* v = find(k))
            return *v;
        return std::nullopt;
    }
    V value(const K& k, const V& varsayilan) const
    {
        const V* v = find(k);
        return v ? *v : varsayilan;
    }

    V& operator[](const K& k)
    {
        if (V* v = find(k))
            return *v;
        _sira.insert(k, qsizetype(_ogeler.size()));
        _ogeler.emplace_back(k, V());
        return _ogeler.back().second;
    }
    void insert(const K& k, V v) { (*this)[k] = std::move(v); }

    bool remove(const K& k)
    {
        const auto it = _sira.constFind(k);
        if (it == _sira.cend())
            return false;
        const qsizetype i = *it;
        // The index entry goes first: `k` may be the key of the very item
        // being erased, which the erase below moves or destroys.
        _sira.erase(it);
        _ogeler.erase(_ogeler.begin() + i);
        for (qsizetype j = i; j < qsizetype(_ogeler.size()); ++j)
            _sira[_ogeler[std::size_t(j)].first] = j;
        return true;
    }

    template <typename P>
    qsizetype removeIf(P kosul)
    {
        const auto eski = _ogeler.size();
        std::erase_if(_ogeler, [&](const Oge& o) { return kosul(o.first, o.second); });
        if (_ogeler.size() != eski)
            yenidenDizinle();
        return qsizetype(eski - _ogeler.size());
    }

    void clear()
    {
        _ogeler.clear();
        _sira.clear();
    }

    std::vector<K> keys() const
    {
        std::vector<K> l;
        l.reserve(_ogeler.size());
        for (const auto& o : _ogeler)
            l.push_back(o.first);
        return l;
    }

    friend bool operator==(const SiraliHarita& a, const SiraliHarita& b) { return a._ogeler == b._ogeler; }

private:
    void yenidenDizinle()
    {
        _sira.clear();
        for (qsizetype j = 0; j < qsizetype(_ogeler.size()); ++j)
            _sira.insert(_ogeler[std::size_t(j)].first, j);
    }

    std::vector<Oge> _ogeler;
    QHash<K, qsizetype> _sira;
};
