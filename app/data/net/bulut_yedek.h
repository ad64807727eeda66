#pragma once
// The cloud backup's reading of the data document as a stream: the text
// goes through once, piece by piece, and comes out in the compact form of
// json::yaz (what decoding it and writing it again would give), while the
// digest of its "dare" and "ayarlar", the business name and the number of
// stations are taken on the way. Neither the text nor its tree is ever held
// whole, so a backup of a large store costs little memory beside it.

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace bulut_yedek {

class AnlikAkisi
{
public:
    // cikti receives the compact text in pieces (none: only the summary).
    explicit AnlikAkisi(std::function<void(std::string_view)> cikti = {});
    ~AnlikAkisi();
    AnlikAkisi(const AnlikAkisi&) = delete;
    AnlikAkisi& operator=(const AnlikAkisi&) = delete;

    // False once the text so far can no longer be read this way: it is not
    // JSON, or a key came twice in one object (the tree keeps the last value
    // in the first one's place, which a stream cannot know when it meets
    // the first; such a text must be decoded whole).
    bool yaz(std::string_view parca);
    // True when the pieces were exactly one JSON value; the rest of the
    // compact text has then been handed over.
    bool bitir();

    bool tekrarliAnahtar() const;
    // An object with an object under "dare": a snapshot of the data.
    bool anlikMi() const;
    // Bulut::veriOzeti of the text's value (when anlikMi).
    QString ozet() const;
    // The text under "isletmeAdi" of "ayarlar", and the length of the list
    // under "masalar" of "dare" (0 when it is not a list).
    QString isletmeAdi() const;
    qint64 masaSayisi() const;

private:
    struct Ic;
    std::unique_ptr<Ic> _ic;
};

// The digest text of a 64-bit FNV-1a hash and a text's UTF-16 length.
QString ozetMetni(std::uint64_t h, qint64 utf16Boyu);

} // namespace bulut_yedek
