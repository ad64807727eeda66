#pragma once
// A closed bill as the data file holds it: its text, with the few top-level
// fields that lists of bills are searched by kept beside it. Three years of
// bills held as trees took three times the space of their text; a reader
// that needs the whole bill reads it from the text (nesne()), one bill at a
// time.

#include "core/json.h"

#include <string>
#include <string_view>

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
    json::Object toJson() const { return nesne(); }
    // The bill's JSON text, as the data file writes it.
    const std::string& metin() const { return _metin; }
    void metinEkle(std::string& hedef) const { hedef += _metin; }

    // One of the fields kept beside the text, as the tree holds it (json::yok()
    // when the bill has none). Only these: "id", "closedAt", "baslangic",
    // "masaId", "musteriId", "cihaz", "oyunsuz".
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
};
