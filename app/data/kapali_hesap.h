#pragma once
// A closed bill as the data file holds it: its text, with the few top-level
// fields that lists of bills are searched by kept beside it. Three years of
// bills held as trees took three times the space of their text; a reader
// that needs the whole bill reads it from the text (nesne()), one bill at a
// time.

#include "core/json.h"

#include <boost/json/storage_ptr.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class KapaliHesap
{
public:
    KapaliHesap() = default;
    // From the bill's tree; implicit, so that a bill made as a tree is
    // appended as it is.
    KapaliHesap(const json::Object& o);
    static KapaliHesap fromJson(const json::Object& o) { return KapaliHesap(o); }

    // The whole bill, read from its text: a tree of the reader's own.
    json::Object nesne() const;
    // The same into memory given (which must outlive the tree).
    json::Object nesne(boost::json::storage_ptr bellek) const;
    json::Object toJson() const { return nesne(); }
    // Many bills read at once, in their order, on helper threads, while
    // the caller goes on (it waits with bekle() before it looks); the bills
    // must not change meanwhile. One is used round after round: the trees a
    // round read go when the helpers read the round after next, so that
    // letting them go costs the caller nothing (a copy of one keeps its
    // memory).
    class Okunanlar
    {
    public:
        Okunanlar() = default;
        ~Okunanlar() { bekle(); }
        Okunanlar(const Okunanlar&) = delete;
        Okunanlar& operator=(const Okunanlar&) = delete;

        void bekle();
        std::size_t size() const { return _boy; }
        json::Object& operator[](std::size_t i) { return *_agaclar[i]; }

    private:
        friend class KapaliHesap;
        std::vector<std::optional<json::Object>> _agaclar;
        std::size_t _boy = 0;
        std::vector<const KapaliHesap*> _hesaplar;
        std::atomic<std::size_t> _sonraki{0};
        std::unique_ptr<std::latch> _bitti;
    };
    static void okumayaBasla(std::span<const KapaliHesap* const> hesaplar, Okunanlar& hedef);
    // All of them read `tur` at a time, the next round while `isle(i, agac)`
    // visits this one, in order; the tree is the visitor's to keep.
    template <typename F>
    static void siraylaOku(std::span<const KapaliHesap* const> hesaplar, std::size_t tur, F&& isle)
    {
        std::array<Okunanlar, 2> okunan;
        if (!hesaplar.empty())
            okumayaBasla(hesaplar.first(std::min(tur, hesaplar.size())), okunan[0]);
        for (std::size_t bas = 0, t = 0; bas < hesaplar.size(); bas += tur, t ^= 1) {
            okunan[t].bekle();
            if (bas + tur < hesaplar.size())
                okumayaBasla(hesaplar.subspan(bas + tur, std::min(tur, hesaplar.size() - bas - tur)), okunan[t ^ 1]);
            for (std::size_t j = 0; j < okunan[t].size(); ++j)
                isle(bas + j, okunan[t][j]);
        }
    }
    // The bill's JSON text, as the data file writes it.
    const std::string& metin() const { return _metin; }
    void metinEkle(std::string& hedef) const { hedef += _metin; }

    // One of the fields kept beside the text, as the tree holds it (json::yok()
    // when the bill has none). Only these: "id", "closedAt", "baslangic",
    // "masaId", "musteriId", "cihaz", "oyunsuz", "total", "freeTotal",
    // "ucretsiz", "cashier".
    const json::Value& alan(std::string_view ad) const;
    const json::Object& alanlar() const { return _alanlar; }
    // Whether the bill names a customer anywhere (its own or a payment's
    // "musteriId"); false only when it surely names none.
    bool musteriAdiVar() const { return _musteri; }

    // Changes the bill through a tree of its own; the text is made again.
    template <typename F>
    void duzenle(F&& degistir)
    {
        json::Object o = nesne();
        degistir(o);
        *this = KapaliHesap(o);
    }

    friend bool operator==(const KapaliHesap& a, const KapaliHesap& b) { return a._metin == b._metin; }

private:
    std::string _metin = "{}";
    json::Object _alanlar;
    bool _musteri = false;
    // A number with a fraction or beyond 64 bits: read back by the slower
    // reader that gives such numbers exactly.
    bool _kesirli = false;
};
