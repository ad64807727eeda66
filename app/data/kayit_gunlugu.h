#pragma once
// The change log beside the data file. A save appends one record with only
// what changed since the last one; the document itself is written whole
// rarely, by merging its old text with the records (kayit_gunlugu::birlestir),
// so the store is never encoded whole after start-up.
//
// File: a 24-byte head naming the document the log belongs to (its size and
// CRC-32), then records, each its length, a CRC-32 (seeded with the head, so
// a record of another document's log does not pass) and a JSON object:
//   {"d":{key:value,...},                      small values set whole
//    "l":{key:{"o":o,"b":b,"r":[[p,item],...],"s":s,"e":[item,...]}},
//                                              long lists, and a small value
//                                              that is a list when this is
//                                              shorter than it whole: first
//                                              position before (o) and after
//                                              (b) the drop from the front,
//                                              replaced items, items
//                                              appended from s
//    "k":[key,...],                            the document's keys, when
//                                              their set or order changed
//    "a":{...}}                                the settings, when changed
// Positions count from the list's first item ever (see KayitListesi).

#include "core/json.h"
#include "data/kayit_listesi.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kayit_gunlugu {

// Which document a log belongs to.
struct Kimlik
{
    std::uint64_t boyut = 0;
    std::uint32_t crc = 0;
    bool operator==(const Kimlik&) const = default;
};

constexpr std::size_t baslikBoyu = 24;

std::string baslik(const Kimlik& k);
std::string cerceve(const Kimlik& k, std::string_view kayit);
// The first 8 bytes of that frame (its length and check): written before the
// record itself, a large record needs no framed copy.
std::string cerceveBasi(const Kimlik& k, std::string_view kayit);

// A log as read: the records that are sound, in order, up to the first
// damage, and where that sound part ends. sorun says what was cut off, if
// anything. A tail that an interrupted append left half written is no
// damage: that save was never confirmed.
struct Okunan
{
    std::optional<Kimlik> kimlik;
    std::vector<std::string> kayitlar;
    std::uint64_t saglamBoy = 0;
    std::uint64_t dosyaBoyu = 0;
    QString sorun;
    // The head did not read. With a kimlik, the records passed their checks
    // for that document, so the log is still that document's.
    bool basBozuk = false;
    // Whole records the damage cost: the damaged ones and the sound ones
    // after them (never applied: each record holds only what changed since
    // the one before). Without a kimlik, every record the log holds.
    std::size_t kesilen = 0;
    std::size_t sonrakiler = 0; // the sound ones among them
};
// belge: the identity of the document to try when the head is damaged.
Okunan cozumle(std::string_view metin, const std::optional<Kimlik>& belge = std::nullopt);
// Reads a log; when its head is damaged, ties it to the first of belgeler
// (document files) its records were written for.
std::optional<Okunan> oku(const QString& yol, const QStringList& belgeler = {});

// The identity of a file read straight through.
std::optional<Kimlik> kimlikOku(const QString& yol);

// Keeps a copy of a damaged log under a name of its own that nothing
// overwrites (yol + ".bozuk-" + an); its path, nothing when it failed.
std::optional<QString> kenaraKoy(const QString& yol, const QString& an);

// --- building a record on the event loop -----------------------------------

// What the log last recorded of the small values, to write only what changed.
struct SonDurum
{
    std::vector<std::string> anahtarlar;
    std::map<std::string, std::string> degerler;
    std::optional<std::string> ayarlar;
    // A store read at start-up counts its lists' positions from 0; the log
    // goes on counting from where its records left them. Added to every
    // position of that list.
    std::map<std::string, std::size_t> konumFarki;
    // A small value that is a list (the open sessions, say) goes as the
    // items that changed, in the long lists' terms, when that is shorter
    // than the list whole: the position of its first item, counted from 0
    // where the log last set it whole (or from the document's).
    std::map<std::string, std::size_t> diziTabani;
    // The copies last handed over of the values whose text waits (see
    // ErtelenenDeger): the same copy again is the same text.
    std::map<std::string, std::shared_ptr<const ErtelenenDeger>> kopyalar;
};

// The record for the changes; empty when nothing changed. Updates son. Makes
// the texts the changes still wait for (so it may be a moment's work for a
// large change: best on a worker, which may then hold son).
std::string kayitKur(BelgeDegisikligi& d, const std::string& ayarlar, SonDurum& son);
inline std::string kayitKur(BelgeDegisikligi&& d, const std::string& ayarlar, SonDurum& son)
{
    return kayitKur(d, ayarlar, son);
}

// --- what the records add to a document -------------------------------------

// A text the records set: a copy of its own, or a part of a large record's
// text that it keeps alive, so that the fold of an import's record holds
// no second copy of its items beside the record.
class Metin
{
public:
    Metin() = default;
    explicit Metin(std::string_view s) : _sahip(std::make_shared<const std::string>(s)), _metin(*_sahip) {}
    Metin(std::shared_ptr<const std::string> sahip, std::string_view parca)
        : _sahip(std::move(sahip)), _metin(parca)
    {
    }
    std::string_view operator*() const { return _metin; }
    explicit operator bool() const { return bool(_sahip); }

private:
    std::shared_ptr<const std::string> _sahip;
    std::string_view _metin;
};

struct KatmanListesi
{
    std::size_t koken = 0; // position of the first item of the value below it
    std::size_t taban = 0; // position of the first item now
    std::map<std::size_t, Metin> ogeler;
};

struct KatmanDegeri
{
    std::optional<Metin> butun;          // set whole; else the document's value
    std::optional<KatmanListesi> liste;  // list changes on top of that
};

// All records since the document, folded: the latest text of every value
// they set, and per list the items they replaced or appended. Copying it
// shares the texts.
struct Katman
{
    std::optional<std::vector<std::string>> sira;
    std::map<std::string, KatmanDegeri> dare;
    std::optional<Metin> ayarlar;
    std::size_t kayitSayisi = 0;
    std::size_t bayt = 0;
    // Or the records themselves, deflated (each its length, four bytes,
    // and its text), folded only when the layer is read (katla): a large
    // log read at start-up waits for the next rewrite at a fraction of its
    // folded size. Such a layer takes no further records.
    std::shared_ptr<const std::string> paket;
    // Only checks the records it folds: keeps the lists' positions, not
    // the texts (for the records that are packed once checked).
    bool yalnizDenetim = false;

    bool bosMu() const { return kayitSayisi == 0; }
    // n records, which fold into a layer without error, packed; kayit(i)
    // gives the i-th (each is asked for once, in order).
    static Katman paketle(std::size_t n, const std::function<std::string_view(std::size_t)>& kayit);
    // The packed records folded; the error when they do not unpack or fold.
    std::optional<QString> paketiAc(Katman& katman) const;
    // Folds one record in; the error when it does not fit (then nothing
    // of it is taken). With sahip (which holds kayit's text), the texts
    // folded are parts of it, kept alive, not copies.
    std::optional<QString> uygula(std::string_view kayit, const std::shared_ptr<const std::string>& sahip = {});
    // Folds in a layer of the records that came after this one's, as if
    // they had been folded in here one by one.
    void ustuneKoy(const Katman& sonra);
};

// Layers of records that follow one another, folded into one; the layer
// itself when there is only one and it is not packed (nothing is copied
// then).
std::shared_ptr<const Katman> katla(const std::vector<std::shared_ptr<const Katman>>& katmanlar);

// A list of the store's part of the document held out of its tree: its
// items were turned into records as the file was decoded (json::OgeAlici),
// and the tree keeps the list empty. The records' changes come here.
class DisListe
{
public:
    virtual ~DisListe() = default;
    virtual std::size_t boy() const = 0;
    virtual void bastanSil(std::size_t n) = 0;
    virtual void degistir(std::size_t i, const json::Value& oge) = 0;
    virtual void ekle(const json::Value& oge) = 0;
    // The list is set whole in the tree: from now on the tree holds it.
    virtual void birak() = 0;
};

// Which lists a reading of the document holds out of its tree: the decoder's
// taker, and each taken list by its key (nullptr when the tree holds it).
class ListeToplayici
{
public:
    virtual ~ListeToplayici() = default;
    // Starts afresh before a document is read; etkin false takes nothing.
    virtual void sifirla(bool etkin) = 0;
    virtual const json::OgeAlici* alici() const = 0;
    virtual DisListe* liste(std::string_view anahtar) = 0;
    // Something the records cannot stand for came (an item that is not an
    // object): the document must be read again with nothing taken.
    virtual bool vazgecildi() const = 0;
};

// The list this thread's copies into a document are for while a record is
// applied (empty otherwise). Memory with lanes (the loader's) keeps each
// list's items in blocks of their own: a log's replay appends to several
// lists record after record, and the items of a list that drops its oldest
// again (the events) then leave whole blocks that go back, not holes
// between the bills that stay. The name must outlive its choice.
std::string_view listeSeridi();

// Applies one record to a decoded data document {"dare":…, "ayarlar":…}.
// What it adds to a list is made in that list's lane (listeSeridi).
// koken keeps each list's first position between records. Error when it
// does not fit; the document may then be half changed. The lists the
// toplayici holds out of the tree are changed there.
std::optional<QString> belgeyeUygula(json::Object& belge, const json::Object& kayit,
                                     std::map<std::string, std::size_t>& koken,
                                     ListeToplayici* toplayici = nullptr);

// --- merging ---------------------------------------------------------------

// Receives the merged text piece by piece; false stops the merge.
using Yazici = std::function<bool(std::string_view)>;

// Writes the data document: the old document's text (empty when there is
// none) with the records folded in, "kaydedildi" set to an. okundu is told
// how far the old text has been read, so its pages can go.
std::optional<QString> birlestir(std::string_view eski, const Katman& katman, const QString& an, const Yazici& yaz,
                                 const std::function<void(std::size_t)>& okundu = {});

} // namespace kayit_gunlugu
