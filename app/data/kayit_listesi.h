#pragma once
// A list of records that remembers the JSON text of its items in blocks.
// The store's long ledgers (closed bills, movements) grow for years while a
// save happens after every change; a block whose items did not change
// keeps its text, so writing the data file costs only what changed.
//
// Reading is free (iteration, operator[], hepsi()); every change goes
// through a member that forgets the text of the blocks it touches.

#include "core/json.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace kayit_listesi_detay {

inline json::Value jsonu(const json::Object& o) { return o; }
template <typename T>
json::Value jsonu(const T& t) { return t.toJson(); }

inline void metneYaz(const json::Object& o, std::string& h) { json::yaz(o, h); }
template <typename T>
void metneYaz(const T& t, std::string& h) { json::yaz(json::Value(t.toJson()), h); }

} // namespace kayit_listesi_detay

// Immutable text pieces; concatenated they form one JSON value.
using MetinParcasi = std::shared_ptr<const std::string>;

template <typename T>
class KayitListesi
{
public:
    static constexpr std::size_t blokBoyu = 256;

    KayitListesi() = default;
    KayitListesi(std::vector<T> ogeler) : _ogeler(std::move(ogeler)) {}

    using const_iterator = typename std::vector<T>::const_iterator;
    const_iterator begin() const { return _ogeler.begin(); }
    const_iterator end() const { return _ogeler.end(); }
    qsizetype size() const { return qsizetype(_ogeler.size()); }
    bool isEmpty() const { return _ogeler.empty(); }
    bool empty() const { return _ogeler.empty(); }
    const T& operator[](qsizetype i) const { return _ogeler[std::size_t(i)]; }
    const T& at(qsizetype i) const { return _ogeler.at(std::size_t(i)); }
    const T& front() const { return _ogeler.front(); }
    const T& back() const { return _ogeler.back(); }
    const std::vector<T>& hepsi() const { return _ogeler; }

    void ekle(T oge)
    {
        _ogeler.push_back(std::move(oge));
        unut(_ogeler.size() - 1);
    }
    void degistir(qsizetype i, T oge)
    {
        _ogeler[std::size_t(i)] = std::move(oge);
        unut(std::size_t(i));
    }
    // A changeable reference to one item; its block's text is forgotten.
    T& duzenle(qsizetype i)
    {
        unut(std::size_t(i));
        return _ogeler[std::size_t(i)];
    }
    void sil(qsizetype i)
    {
        _ogeler.erase(_ogeler.begin() + i);
        unutSonrasi(std::size_t(i));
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
        return qsizetype(eski - _ogeler.size());
    }
    // Drop the oldest items so that at most n remain.
    void enYenileriTut(qsizetype n)
    {
        if (qsizetype(_ogeler.size()) <= n)
            return;
        _ogeler.erase(_ogeler.begin(), _ogeler.end() - n);
        _bloklar.clear();
    }
    void temizle()
    {
        _ogeler.clear();
        _bloklar.clear();
    }
    void ata(std::vector<T> ogeler)
    {
        _ogeler = std::move(ogeler);
        _bloklar.clear();
    }
    // The whole list to change freely; every block's text is forgotten.
    std::vector<T>& hepsiniDuzenle()
    {
        _bloklar.clear();
        return _ogeler;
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
        const std::size_t blokSayisi = (_ogeler.size() + blokBoyu - 1) / blokBoyu;
        _bloklar.resize(blokSayisi);
        hedef.push_back(ac);
        for (std::size_t b = 0; b < blokSayisi; ++b) {
            if (!_bloklar[b]) {
                auto metin = std::make_shared<std::string>();
                const std::size_t son = std::min(_ogeler.size(), (b + 1) * blokBoyu);
                for (std::size_t i = b * blokBoyu; i < son; ++i) {
                    if (i > b * blokBoyu)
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

    friend bool operator==(const KayitListesi& a, const KayitListesi& b) { return a._ogeler == b._ogeler; }

private:
    void unut(std::size_t i)
    {
        const std::size_t b = i / blokBoyu;
        if (b < _bloklar.size())
            _bloklar[b].reset();
    }
    void unutSonrasi(std::size_t i)
    {
        const std::size_t b = i / blokBoyu;
        if (b < _bloklar.size())
            _bloklar.resize(b);
    }

    std::vector<T> _ogeler;
    mutable std::vector<MetinParcasi> _bloklar;
};
