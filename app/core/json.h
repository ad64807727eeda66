#pragma once
// Tolerant readers of decoded JSON values and the writers that give the
// matching text forms. A reader never fails: a missing, null or mistyped
// value gives the stated default. Objects keep their keys in insertion
// order (boost::json), which many documents and messages rely on.

#include "core/tarih.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <boost/json.hpp>

#include <array>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace json {

using Value = boost::json::value;
using Object = boost::json::object;
using Array = boost::json::array;

// A null value, for keys that are absent.
const Value& yok();

// Read access to the keys of an object; an absent key reads as null. Built
// from anything: a value that is not an object reads as an empty object.
class Okuyucu
{
public:
    Okuyucu(const Object& o) : _o(&o) {}
    Okuyucu(const Value& v) : _o(v.is_object() ? &v.get_object() : nullptr) {}
    // It keeps a pointer: a temporary would be gone before the first read.
    Okuyucu(Object&&) = delete;
    Okuyucu(Value&&) = delete;
    const Value& operator[](std::string_view anahtar) const;
    bool varMi(std::string_view anahtar) const { return _o && _o->contains(anahtar); }

private:
    const Object* _o;
};

// Text conversions between QString and the UTF-8 of the codec.
Value str(const QString& s);
Value str(const std::optional<QString>& s); // nothing gives null
QString qstr(std::string_view s);
inline QString qstr(const boost::json::string& s) { return qstr(std::string_view(s.data(), s.size())); }

// --- readers ---------------------------------------------------------------

QString jStr(const Value& v, const QString& varsayilan = QString());
std::optional<QString> jStrN(const Value& v);
qint64 jInt(const Value& v, qint64 varsayilan = 0);
std::optional<qint64> jIntN(const Value& v);
bool jBool(const Value& v, bool varsayilan = false);
double jDouble(const Value& v);
// Epoch instant as a local date-time when unreadable; a text with a zone
// keeps it (the value is UTC).
Tarih jTarih(const Value& v);
// Nothing when unreadable; converted to local time.
std::optional<Tarih> jTarihN(const Value& v);
Object jMap(const Value& v);
std::vector<Object> jMaps(const Value& v);
// The list itself, or an empty one.
const Array& jList(const Value& v);
QStringList jStrs(const Value& v);
QMap<qint64, qint64> jIntMap(const Value& v);
QMap<QString, qint64> jStrIntMap(const Value& v);

// Enumerations are written by the name of the value. Each enumeration that
// is read or written declares its names in declared order:
//   template <> struct EnumAdlari<PayMethod> {
//       static constexpr std::array<std::string_view, 3> adlar{"nakit", "kart", "havale"};
//   };
template <typename E>
struct EnumAdlari;

int jEnumIndex(const Value& v, const std::string_view* adlar, std::size_t sayi, int varsayilan);

template <typename E>
E jEnum(const Value& v, E varsayilan)
{
    constexpr auto& adlar = EnumAdlari<E>::adlar;
    return static_cast<E>(jEnumIndex(v, adlar.data(), adlar.size(), static_cast<int>(varsayilan)));
}

template <typename E>
std::string_view enumAdiSv(E e)
{
    constexpr auto& adlar = EnumAdlari<E>::adlar;
    const auto i = static_cast<std::size_t>(e);
    return i < adlar.size() ? adlar[i] : std::string_view();
}

template <typename E>
QString enumAdi(E e)
{
    return qstr(enumAdiSv(e));
}

template <typename E>
Value enumYaz(E e)
{
    return Value(boost::json::string(enumAdiSv(e)));
}

// --- writers ---------------------------------------------------------------

Value tarihYaz(const std::optional<Tarih>& t);
inline Value tarihYaz(const Tarih& t) { return tarihYaz(std::optional<Tarih>(t)); }
Object intMapYaz(const QMap<qint64, qint64>& m);
Object intMapYaz(const QMap<QString, qint64>& m);
Array strsYaz(const QStringList& l);

// --- text ------------------------------------------------------------------

// Decode a JSON text; nothing when it is not valid JSON.
std::optional<Value> coz(std::string_view metin);

// How long a number's own text may grow while it is read in pieces; the
// writer never makes one near it.
inline constexpr std::size_t sayiMetniSiniri = 4096;
// A real as its own text gives it, where the text reads whole as one within
// that length; else the parser's value `okunan`. Both readers of documents
// take reals this way, so a value written back is the one first written.
double gercekMetinden(std::string_view metin, double okunan);

// Decodes a JSON text given in pieces, as it is read. Every real is read
// from its own text (std::from_chars), so what our writer wrote reads back
// as the very same double; the codec's own fast reading puts about one
// value in ten one last digit off, and a value would drift with every save.
// The values of the top-level keys named in `atla` are checked but never
// built (the store's part of a data file when only its settings are
// wanted). At most 256 levels of nesting.
// Takes the items of chosen lists out of the tree as they are decoded: the
// lists named in `listeler` of the object under the top-level key `ust`.
// Each item is built on the common heap, handed to `al` whole and dropped;
// its list stays in the tree, empty. So a long list can be turned into
// records while the file is read, and never stands in memory as a tree.
struct OgeAlici
{
    std::string ust;
    std::vector<std::string> listeler;
    std::function<void(std::string_view liste, Value&& oge)> al;
    // A key of such a list is met: what was taken under that name before
    // is dropped, as the tree keeps only the last of repeated keys.
    std::function<void(std::string_view liste)> yeniden = {};
};

class Cozucu
{
public:
    explicit Cozucu(boost::json::storage_ptr bellek = {}, std::vector<std::string> atla = {},
                    const OgeAlici* alici = nullptr);
    ~Cozucu();
    Cozucu(const Cozucu&) = delete;
    Cozucu& operator=(const Cozucu&) = delete;

    // false once the text so far can no longer be JSON.
    bool yaz(std::string_view parca);
    // The value; nothing when the pieces were not exactly one JSON value.
    std::optional<Value> bitir();

private:
    struct Ic;
    std::unique_ptr<Ic> _ic;
};

// A file decoded as it is read, so its text never stands beside its tree;
// nothing when it cannot be read or is not JSON. `okunan` sees each piece
// of the file's bytes as it is read (for a check sum over the same pass).
std::optional<Value> dosyaCoz(const QString& yol, boost::json::storage_ptr bellek = {},
                              std::vector<std::string> atla = {},
                              const std::function<void(std::string_view)>& okunan = {},
                              const OgeAlici* alici = nullptr);

// Our own text form: insertion order kept, UTF-8 unescaped, reals in the
// shortest form that reads back the same with ".0" on whole values
// (30.0, 12.5), non-finite reals as null. With girinti > 0, one key or item
// per line, indented by that many spaces a level.
std::string yaz(const Value& v, int girinti = 0);
void yaz(const Value& v, std::string& hedef, int girinti = 0);
void yaz(const Object& o, std::string& hedef);

// A value as a peer's document wants its texts: a text as it is, nothing
// for null, anything else in its JSON form.
QString metinHali(const Value& v);

} // namespace json
