#include "core/json.h"

#include <QFile>

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace json {
namespace {

// Whole number from decimal text with an optional sign; blanks around it
// are ignored. Nothing on anything else or on overflow.
std::optional<qint64> tamSayiMetni(std::string_view s)
{
    auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && bosluk(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && bosluk(s.back()))
        s.remove_suffix(1);
    bool eksi = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        eksi = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty())
        return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9')
            return std::nullopt;
    // Parse the magnitude unsigned so that the smallest qint64 fits.
    unsigned long long mutlak = 0;
    const auto [son, hata] = std::from_chars(s.data(), s.data() + s.size(), mutlak);
    if (hata != std::errc() || son != s.data() + s.size())
        return std::nullopt;
    constexpr auto sinir = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    if (!eksi && mutlak > sinir)
        return std::nullopt;
    if (eksi && mutlak > sinir + 1)
        return std::nullopt;
    return eksi ? static_cast<qint64>(0ULL - mutlak) : static_cast<qint64>(mutlak);
}

std::optional<qint64> tamSayi(const Value& v)
{
    switch (v.kind()) {
    case boost::json::kind::int64:
        return v.get_int64();
    case boost::json::kind::uint64:
        if (v.get_uint64() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return static_cast<qint64>(v.get_uint64());
    case boost::json::kind::double_: {
        const double d = std::trunc(v.get_double());
        // 2^63 is exactly representable; everything below it fits.
        if (!std::isfinite(d) || d >= 9223372036854775808.0 || d < -9223372036854775808.0)
            return std::nullopt;
        return static_cast<qint64>(d);
    }
    case boost::json::kind::string: {
        const auto& s = v.get_string();
        return tamSayiMetni(std::string_view(s.data(), s.size()));
    }
    default:
        return std::nullopt;
    }
}

} // namespace

const Value& yok()
{
    static const Value bos;
    return bos;
}

const Value& Okuyucu::operator[](std::string_view anahtar) const
{
    if (!_o)
        return yok();
    const auto it = _o->find(anahtar);
    return it == _o->end() ? yok() : it->value();
}

Value str(const QString& s)
{
    const QByteArray u = s.toUtf8();
    return Value(boost::json::string(std::string_view(u.constData(), std::size_t(u.size()))));
}

Value str(const std::optional<QString>& s)
{
    return s ? str(*s) : Value();
}

QString qstr(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString jStr(const Value& v, const QString& varsayilan)
{
    switch (v.kind()) {
    case boost::json::kind::null:
        return varsayilan;
    case boost::json::kind::string:
        return qstr(v.get_string());
    default:
        return QString::fromStdString(yaz(v));
    }
}

std::optional<QString> jStrN(const Value& v)
{
    if (!v.is_string())
        return std::nullopt;
    return qstr(v.get_string());
}

qint64 jInt(const Value& v, qint64 varsayilan)
{
    return tamSayi(v).value_or(varsayilan);
}

std::optional<qint64> jIntN(const Value& v)
{
    return tamSayi(v);
}

bool jBool(const Value& v, bool varsayilan)
{
    return v.is_bool() ? v.get_bool() : varsayilan;
}

double jDouble(const Value& v)
{
    switch (v.kind()) {
    case boost::json::kind::int64:
        return double(v.get_int64());
    case boost::json::kind::uint64:
        return double(v.get_uint64());
    case boost::json::kind::double_:
        return v.get_double();
    default:
        return 0.0;
    }
}

Tarih jTarih(const Value& v)
{
    if (v.is_string()) {
        if (const auto t = Tarih::parse(qstr(v.get_string())))
            return *t;
    }
    return Tarih::fromUs(0);
}

std::optional<Tarih> jTarihN(const Value& v)
{
    if (!v.is_string())
        return std::nullopt;
    const auto t = Tarih::parse(qstr(v.get_string()));
    if (!t)
        return std::nullopt;
    return t->toLocal();
}

Object jMap(const Value& v)
{
    return v.is_object() ? v.get_object() : Object();
}

std::vector<Object> jMaps(const Value& v)
{
    std::vector<Object> sonuc;
    if (!v.is_array())
        return sonuc;
    for (const Value& oge : v.get_array())
        if (oge.is_object())
            sonuc.push_back(oge.get_object());
    return sonuc;
}

const Array& jList(const Value& v)
{
    static const Array bos;
    return v.is_array() ? v.get_array() : bos;
}

QStringList jStrs(const Value& v)
{
    QStringList sonuc;
    if (!v.is_array())
        return sonuc;
    for (const Value& oge : v.get_array()) {
        if (oge.is_null())
            continue;
        sonuc.append(jStr(oge));
    }
    return sonuc;
}

QMap<qint64, qint64> jIntMap(const Value& v)
{
    QMap<qint64, qint64> sonuc;
    if (!v.is_object())
        return sonuc;
    for (const auto& kv : v.get_object()) {
        const auto anahtar = tamSayiMetni(std::string_view(kv.key().data(), kv.key().size()));
        if (!anahtar)
            continue;
        sonuc.insert(*anahtar, tamSayi(kv.value()).value_or(0));
    }
    return sonuc;
}

QMap<QString, qint64> jStrIntMap(const Value& v)
{
    QMap<QString, qint64> sonuc;
    if (!v.is_object())
        return sonuc;
    for (const auto& kv : v.get_object())
        sonuc.insert(qstr(std::string_view(kv.key().data(), kv.key().size())), tamSayi(kv.value()).value_or(0));
    return sonuc;
}

int jEnumIndex(const Value& v, const std::string_view* adlar, std::size_t sayi, int varsayilan)
{
    if (!v.is_string())
        return varsayilan;
    const std::string_view s(v.get_string().data(), v.get_string().size());
    for (std::size_t i = 0; i < sayi; ++i)
        if (adlar[i] == s)
            return int(i);
    return varsayilan;
}

Value tarihYaz(const std::optional<Tarih>& t)
{
    if (!t)
        return Value();
    return str(t->iso());
}

Object intMapYaz(const QMap<qint64, qint64>& m)
{
    Object o;
    o.reserve(std::size_t(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        o[std::to_string(it.key())] = it.value();
    return o;
}

Object intMapYaz(const QMap<QString, qint64>& m)
{
    Object o;
    o.reserve(std::size_t(m.size()));
    for (auto it = m.cbegin(); it != m.cend(); ++it) {
        const QByteArray k = it.key().toUtf8();
        o[std::string_view(k.constData(), std::size_t(k.size()))] = it.value();
    }
    return o;
}

Array strsYaz(const QStringList& l)
{
    Array a;
    a.reserve(std::size_t(l.size()));
    for (const QString& s : l)
        a.push_back(str(s));
    return a;
}

namespace {

// Builds the tree as the codec's own parser does, but reads reals from
// their text, leaves out the values of the top-level keys to skip and hands
// the items of the lists an OgeAlici names to it instead of the tree.
class KesinIsleyici
{
public:
    static constexpr std::size_t max_object_size = Object::max_size();
    static constexpr std::size_t max_array_size = Array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    KesinIsleyici(std::vector<std::string> atla, const OgeAlici* alici) : _atla(std::move(atla)), _alici(alici) {}

    boost::json::value_stack st;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&)
    {
        ogeBasla();
        ++_derinlik;
        if (_derinlik == 2 && _ustAnahtar && !atliyor())
            _ustDerinligi = 2;
        return true;
    }
    bool on_object_end(std::size_t n, boost::json::error_code&)
    {
        --_derinlik;
        if (atliyor())
            return degerBitti();
        if (_derinlik == 1 && _ustDerinligi == 2)
            _ustDerinligi = -1;
        hedef().push_object(_derinlik == 0 ? n - _atlanan : n);
        return ogeBitti();
    }
    bool on_array_begin(boost::json::error_code&)
    {
        ogeBasla();
        ++_derinlik;
        if (_derinlik == 3 && _ustDerinligi == 2 && !_listeAnahtari.empty())
            _listeDerinligi = 3;
        return true;
    }
    bool on_array_end(std::size_t n, boost::json::error_code&)
    {
        --_derinlik;
        if (atliyor())
            return degerBitti();
        if (_derinlik == 2 && _listeDerinligi == 3 && _aktif == nullptr) {
            // The taken list itself: it keeps only what was not handed over.
            _listeDerinligi = -1;
            st.push_array(n - _verilen);
            _verilen = 0;
            return true;
        }
        hedef().push_array(n);
        return ogeBitti();
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        // Kept here, not on the stack: a key to skip must leave nothing behind.
        if (!atliyor())
            _anahtar.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        if (atliyor())
            return true;
        std::string_view tam(s.data(), s.size());
        if (!_anahtar.empty()) {
            _anahtar.append(s.data(), s.size());
            tam = _anahtar;
        }
        if (_alici) {
            if (_derinlik == 1) {
                _ustAnahtar = tam == _alici->ust;
                // The tree keeps the last of repeated keys: a second one
                // drops what the first gave.
                if (_ustAnahtar && _alici->yeniden)
                    for (const std::string& liste : _alici->listeler)
                        _alici->yeniden(liste);
            }
            else if (_derinlik == 2 && _ustDerinligi == 2) {
                _listeAnahtari = std::find(_alici->listeler.begin(), _alici->listeler.end(), tam) != _alici->listeler.end()
                                     ? std::string(tam)
                                     : std::string();
                if (!_listeAnahtari.empty() && _alici->yeniden)
                    _alici->yeniden(_listeAnahtari);
            }
        }
        if (_derinlik == 1 && std::find(_atla.begin(), _atla.end(), tam) != _atla.end())
            _atlamaDerinligi = _derinlik;
        else
            hedef().push_key(boost::json::string_view(tam.data(), tam.size()));
        _anahtar.clear();
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        if (!atliyor()) {
            ogeBasla();
            hedef().push_chars(s);
        }
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        if (atliyor())
            return degerBitti();
        ogeBasla();
        hedef().push_string(s);
        return ogeBitti();
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&)
    {
        if (!atliyor() && _sayi.size() < sayiSiniri)
            _sayi.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, boost::json::string_view, boost::json::error_code&)
    {
        _sayi.clear();
        if (atliyor())
            return degerBitti();
        ogeBasla();
        hedef().push_int64(i);
        return ogeBitti();
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&)
    {
        _sayi.clear();
        if (atliyor())
            return degerBitti();
        ogeBasla();
        hedef().push_uint64(u);
        return ogeBitti();
    }
    bool on_double(double d, boost::json::string_view s, boost::json::error_code&)
    {
        if (atliyor()) {
            _sayi.clear();
            return degerBitti();
        }
        std::string_view metin(s.data(), s.size());
        if (!_sayi.empty()) {
            _sayi.append(s.data(), s.size());
            metin = _sayi;
        }
        d = gercekMetinden(metin, d);
        _sayi.clear();
        ogeBasla();
        hedef().push_double(d);
        return ogeBitti();
    }
    bool on_bool(bool b, boost::json::error_code&)
    {
        if (atliyor())
            return degerBitti();
        ogeBasla();
        hedef().push_bool(b);
        return ogeBitti();
    }
    bool on_null(boost::json::error_code&)
    {
        if (atliyor())
            return degerBitti();
        ogeBasla();
        hedef().push_null();
        return ogeBitti();
    }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    static constexpr std::size_t sayiSiniri = sayiMetniSiniri;

    bool atliyor() const { return _atlamaDerinligi >= 0; }
    // A value ended while skipping: the skipped one, when it ended at the
    // level where it began.
    bool degerBitti()
    {
        if (_derinlik == _atlamaDerinligi) {
            _atlamaDerinligi = -1;
            ++_atlanan;
        }
        return true;
    }

    boost::json::value_stack& hedef() { return _aktif ? *_aktif : st; }
    // An item of a taken list begins: it is built on a stack of its own.
    void ogeBasla()
    {
        if (_listeDerinligi >= 0 && _derinlik == _listeDerinligi && !_aktif) {
            _oge.reset();
            _aktif = &_oge;
        }
    }
    // A value ended: when it is an item of a taken list, hand it over.
    bool ogeBitti()
    {
        if (_aktif && _derinlik == _listeDerinligi) {
            _aktif = nullptr;
            ++_verilen;
            _alici->al(_listeAnahtari, _oge.release());
        }
        return true;
    }

    std::vector<std::string> _atla;
    const OgeAlici* _alici;
    int _derinlik = 0;
    int _atlamaDerinligi = -1;
    std::size_t _atlanan = 0;
    std::string _anahtar;
    std::string _sayi;
    // The taken lists: inside the object under `ust`, the list being
    // taken, and the stack its current item is built on.
    bool _ustAnahtar = false;
    int _ustDerinligi = -1;
    std::string _listeAnahtari;
    int _listeDerinligi = -1;
    std::size_t _verilen = 0;
    boost::json::value_stack _oge;
    boost::json::value_stack* _aktif = nullptr;
};

boost::json::parse_options secenekler()
{
    boost::json::parse_options s;
    s.max_depth = 256;
    return s;
}

} // namespace

struct Cozucu::Ic
{
    Ic(boost::json::storage_ptr bellek, std::vector<std::string> atla, const OgeAlici* alici)
        : p(secenekler(), std::move(atla), alici)
    {
        p.handler().st.reset(std::move(bellek));
    }
    boost::json::basic_parser<KesinIsleyici> p;
    bool bozuk = false;
};

Cozucu::Cozucu(boost::json::storage_ptr bellek, std::vector<std::string> atla, const OgeAlici* alici)
    : _ic(std::make_unique<Ic>(std::move(bellek), std::move(atla), alici))
{
}

Cozucu::~Cozucu() = default;

bool Cozucu::yaz(std::string_view parca)
{
    if (_ic->bozuk)
        return false;
    boost::json::error_code hata;
    const std::size_t n = _ic->p.write_some(true, parca.data(), parca.size(), hata);
    // Anything after a whole value is not part of it.
    _ic->bozuk = bool(hata) || n < parca.size();
    return !_ic->bozuk;
}

std::optional<Value> Cozucu::bitir()
{
    if (_ic->bozuk)
        return std::nullopt;
    boost::json::error_code hata;
    _ic->p.write_some(false, nullptr, 0, hata);
    if (hata || !_ic->p.done()) {
        _ic->bozuk = true;
        return std::nullopt;
    }
    _ic->bozuk = true; // one value per decoder
    return _ic->p.handler().st.release();
}

double gercekMetinden(std::string_view metin, double okunan)
{
    // The parser's value stays only where the text gives none: beyond the
    // range of a real, or longer than anything our writer makes.
    if (metin.size() >= sayiMetniSiniri)
        return okunan;
    double kesin = 0;
    const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), kesin);
    return hata == std::errc() && son == metin.data() + metin.size() ? kesin : okunan;
}

std::optional<Value> coz(std::string_view metin)
{
    Cozucu c;
    if (!c.yaz(metin))
        return std::nullopt;
    return c.bitir();
}

std::optional<Value> dosyaCoz(const QString& yol, boost::json::storage_ptr bellek, std::vector<std::string> atla,
                              const std::function<void(std::string_view)>& okunan, const OgeAlici* alici)
{
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<char> tampon(std::size_t(1) << 20);
    Cozucu c(std::move(bellek), std::move(atla), alici);
    for (;;) {
        const qint64 n = f.read(tampon.data(), qint64(tampon.size()));
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        const std::string_view parca(tampon.data(), std::size_t(n));
        if (okunan)
            okunan(parca);
        if (!c.yaz(parca))
            return std::nullopt;
    }
    return c.bitir();
}

namespace {

void metinYaz(std::string_view s, std::string& h)
{
    static constexpr char onaltilik[] = "0123456789abcdef";
    h.push_back('"');
    std::size_t bas = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        h.append(s.data() + bas, i - bas);
        bas = i + 1;
        switch (c) {
        case '"': h.append("\\\""); break;
        case '\\': h.append("\\\\"); break;
        case '\n': h.append("\\n"); break;
        case '\r': h.append("\\r"); break;
        case '\t': h.append("\\t"); break;
        case '\b': h.append("\\b"); break;
        case '\f': h.append("\\f"); break;
        default:
            h.append("\\u00");
            h.push_back(onaltilik[c >> 4]);
            h.push_back(onaltilik[c & 0xF]);
        }
    }
    h.append(s.data() + bas, s.size() - bas);
    h.push_back('"');
}

void reelYaz(double d, std::string& h)
{
    if (!std::isfinite(d)) {
        h.append("null");
        return;
    }
    char tampon[32];
    const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, d);
    (void)hata;
    const std::string_view s(tampon, std::size_t(son - tampon));
    h.append(s);
    if (s.find_first_of(".eEn") == std::string_view::npos)
        h.append(".0");
}

void girintiYaz(std::string& h, int girinti, int seviye)
{
    h.push_back('\n');
    h.append(std::size_t(girinti * seviye), ' ');
}

void degerYaz(const Value& v, std::string& h, int girinti, int seviye)
{
    char tampon[24];
    switch (v.kind()) {
    case boost::json::kind::null:
        h.append("null");
        break;
    case boost::json::kind::bool_:
        h.append(v.get_bool() ? "true" : "false");
        break;
    case boost::json::kind::int64: {
        const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, v.get_int64());
        (void)hata;
        h.append(tampon, son);
        break;
    }
    case boost::json::kind::uint64: {
        const auto [son, hata] = std::to_chars(tampon, tampon + sizeof tampon, v.get_uint64());
        (void)hata;
        h.append(tampon, son);
        break;
    }
    case boost::json::kind::double_:
        reelYaz(v.get_double(), h);
        break;
    case boost::json::kind::string: {
        const auto& s = v.get_string();
        metinYaz(std::string_view(s.data(), s.size()), h);
        break;
    }
    case boost::json::kind::array: {
        const auto& a = v.get_array();
        h.push_back('[');
        bool ilk = true;
        for (const Value& oge : a) {
            if (!ilk)
                h.push_back(',');
            ilk = false;
            if (girinti > 0)
                girintiYaz(h, girinti, seviye + 1);
            degerYaz(oge, h, girinti, seviye + 1);
        }
        if (girinti > 0 && !a.empty())
            girintiYaz(h, girinti, seviye);
        h.push_back(']');
        break;
    }
    case boost::json::kind::object: {
        const auto& o = v.get_object();
        h.push_back('{');
        bool ilk = true;
        for (const auto& kv : o) {
            if (!ilk)
                h.push_back(',');
            ilk = false;
            if (girinti > 0)
                girintiYaz(h, girinti, seviye + 1);
            metinYaz(std::string_view(kv.key().data(), kv.key().size()), h);
            h.push_back(':');
            if (girinti > 0)
                h.push_back(' ');
            degerYaz(kv.value(), h, girinti, seviye + 1);
        }
        if (girinti > 0 && !o.empty())
            girintiYaz(h, girinti, seviye);
        h.push_back('}');
        break;
    }
    }
}

} // namespace

void yaz(const Value& v, std::string& hedef, int girinti)
{
    degerYaz(v, hedef, girinti, 0);
}

void yaz(const Object& o, std::string& hedef)
{
    hedef.push_back('{');
    bool ilk = true;
    for (const auto& kv : o) {
        if (!ilk)
            hedef.push_back(',');
        ilk = false;
        metinYaz(std::string_view(kv.key().data(), kv.key().size()), hedef);
        hedef.push_back(':');
        degerYaz(kv.value(), hedef, 0, 1);
    }
    hedef.push_back('}');
}

QString metinHali(const Value& v)
{
    if (v.is_null())
        return {};
    if (v.is_string())
        return jStr(v);
    return QString::fromStdString(yaz(v));
}

std::string yaz(const Value& v, int girinti)
{
    std::string h;
    degerYaz(v, h, girinti, 0);
    return h;
}

} // namespace json
