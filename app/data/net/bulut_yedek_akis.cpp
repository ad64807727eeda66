// The cloud backup's streaming reader of the data document: the compact
// text, the digest, the business name and the station count in one pass.

#include "data/net/bulut_yedek.h"

#include "core/json.h"

#include <boost/json/basic_parser_impl.hpp>

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

using namespace Qt::StringLiterals;

namespace bulut_yedek {

QString ozetMetni(std::uint64_t h, qint64 utf16Boyu)
{
    const auto isaretli = static_cast<qint64>(h);
    QString s;
    if (isaretli < 0)
        s = u"-"_s + QString::number(std::uint64_t(0) - h, 16);
    else
        s = QString::number(h, 16);
    return s + u'-' + QString::number(utf16Boyu);
}

namespace {

constexpr std::uint64_t fnvBasi = 0xcbf29ce484222325ULL;
constexpr std::uint64_t fnvCarpani = 0x100000001b3ULL;

// FNV-1a over more bytes, and their length in UTF-16 units: every byte that
// starts a character counts one, a four-byte character two.
void fnvEkle(std::uint64_t& h, qint64& utf16, std::string_view s)
{
    for (unsigned char c : s) {
        h = (h ^ c) * fnvCarpani;
        utf16 += ((c & 0xC0) != 0x80) + (c >= 0xF0);
    }
}

// Reads the text with the codec's parser and writes every value again as
// json::yaz writes it: reals read from their own text as json::coz reads
// them, texts escaped the same way, no spacing.
class AkisIsleyici
{
public:
    static constexpr std::size_t max_object_size = json::Object::max_size();
    static constexpr std::size_t max_array_size = json::Array::max_size();
    static constexpr std::size_t max_key_size = boost::json::string::max_size();
    static constexpr std::size_t max_string_size = boost::json::string::max_size();

    std::function<void(std::string_view)> cikti;
    std::string tampon;
    bool tekrar = false;
    bool dareVar = false, dareNesne = false, kokNesne = false;
    std::uint64_t h = fnvBasi;
    qint64 utf16 = 0;
    std::string ayarlar;
    bool ayarlarVar = false;
    std::string isletmeAdi;
    qint64 masaSayisi = 0;

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }
    bool on_object_begin(boost::json::error_code&)
    {
        degerBasla(Tur::Nesne);
        cik('{');
        seviyeAc(true);
        return true;
    }
    bool on_object_end(std::size_t, boost::json::error_code&)
    {
        --_derinlik;
        cik('}');
        degerBitti();
        return true;
    }
    bool on_array_begin(boost::json::error_code&)
    {
        degerBasla(Tur::Dizi);
        cik('[');
        seviyeAc(false);
        return true;
    }
    bool on_array_end(std::size_t n, boost::json::error_code&)
    {
        if (_derinlik == _masalarDerinligi) {
            masaSayisi = qint64(n);
            _masalarDerinligi = -1;
        }
        --_derinlik;
        cik(']');
        degerBitti();
        return true;
    }
    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        _anahtar.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code& ec)
    {
        _anahtar.append(s.data(), s.size());
        Seviye& sv = _seviyeler[std::size_t(_derinlik - 1)];
        if (!anahtarYeni(sv, _anahtar)) {
            tekrar = true;
            ec = boost::json::error::syntax;
            return false;
        }
        if (!sv.ilk)
            cik(',');
        sv.ilk = false;
        metinAc();
        kacisla(_anahtar);
        cik("\":");
        if (_derinlik == 1) {
            if (_anahtar == "dare")
                _bekleyen = Bekleyen::Dare;
            else if (_anahtar == "ayarlar")
                _bekleyen = Bekleyen::Ayarlar;
        } else if (_derinlik == 2 && _bolum == Bolum::Dare && _anahtar == "masalar") {
            _bekleyen = Bekleyen::Masalar;
        } else if (_derinlik == 2 && _bolum == Bolum::Ayarlar && _anahtar == "isletmeAdi") {
            _bekleyen = Bekleyen::IsletmeAdi;
        }
        _anahtar.clear();
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        if (!_metinde) {
            degerBasla(Tur::Metin);
            metinAc();
            _metinde = true;
        }
        metinParcasi(s);
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&)
    {
        if (!_metinde) {
            degerBasla(Tur::Metin);
            metinAc();
        }
        _metinde = false;
        metinParcasi(s);
        cik('"');
        _yakala = false;
        degerBitti();
        return true;
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&)
    {
        if (_sayi.size() < sayiSiniri)
            _sayi.append(s.data(), s.size());
        return true;
    }
    bool on_int64(std::int64_t i, boost::json::string_view, boost::json::error_code&)
    {
        return sayiYaz(json::Value(i));
    }
    bool on_uint64(std::uint64_t u, boost::json::string_view, boost::json::error_code&)
    {
        return sayiYaz(json::Value(u));
    }
    bool on_double(double d, boost::json::string_view s, boost::json::error_code&)
    {
        // As json::coz reads a real: from its own text where that gives one.
        std::string_view metin(s.data(), s.size());
        if (!_sayi.empty()) {
            _sayi.append(s.data(), s.size());
            metin = _sayi;
        }
        return sayiYaz(json::Value(json::gercekMetinden(metin, d)));
    }
    bool on_bool(bool b, boost::json::error_code&)
    {
        degerBasla(Tur::Diger);
        cik(b ? std::string_view("true") : std::string_view("false"));
        degerBitti();
        return true;
    }
    bool on_null(boost::json::error_code&)
    {
        degerBasla(Tur::Diger);
        cik("null");
        degerBitti();
        return true;
    }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

    void bosalt()
    {
        if (cikti && !tampon.empty())
            cikti(tampon);
        tampon.clear();
    }

private:
    static constexpr std::size_t sayiSiniri = json::sayiMetniSiniri;
    static constexpr std::size_t tamponSiniri = std::size_t(1) << 16;

    enum class Tur { Nesne, Dizi, Metin, Diger };
    enum class Bolum { Yok, Dare, Ayarlar };
    enum class Bekleyen { Yok, Dare, Ayarlar, Masalar, IsletmeAdi };

    struct Seviye
    {
        bool nesne = false;
        bool ilk = true;
        // The keys met so far; in a set once there are many of them.
        std::vector<std::string> anahtarlar;
        std::unordered_set<std::string> kume;
    };

    static bool anahtarYeni(Seviye& s, const std::string& k)
    {
        if (s.kume.empty()) {
            if (std::find(s.anahtarlar.begin(), s.anahtarlar.end(), k) != s.anahtarlar.end())
                return false;
            if (s.anahtarlar.size() < 32) {
                s.anahtarlar.push_back(k);
                return true;
            }
            for (std::string& a : s.anahtarlar)
                s.kume.insert(std::move(a));
            s.anahtarlar.clear();
        }
        return s.kume.insert(k).second;
    }

    void seviyeAc(bool nesne)
    {
        if (std::size_t(_derinlik) == _seviyeler.size())
            _seviyeler.emplace_back();
        Seviye& s = _seviyeler[std::size_t(_derinlik)];
        s.nesne = nesne;
        s.ilk = true;
        s.anahtarlar.clear();
        s.kume.clear();
        ++_derinlik;
    }

    void cik(std::string_view s)
    {
        if (_bolum == Bolum::Dare)
            fnvEkle(h, utf16, s);
        else if (_bolum == Bolum::Ayarlar)
            ayarlar.append(s);
        if (cikti) {
            tampon.append(s);
            if (tampon.size() >= tamponSiniri)
                bosalt();
        }
    }
    void cik(char c) { cik(std::string_view(&c, 1)); }

    void metinAc() { cik('"'); }

    void metinParcasi(boost::json::string_view s)
    {
        const std::string_view p(s.data(), s.size());
        if (_yakala)
            isletmeAdi.append(p);
        kacisla(p);
    }

    // The escapes of json::yaz: the quote, the backslash and control
    // characters; everything else as it is.
    void kacisla(std::string_view s)
    {
        static constexpr char onaltilik[] = "0123456789abcdef";
        std::size_t bas = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            cik(s.substr(bas, i - bas));
            bas = i + 1;
            switch (c) {
            case '"': cik("\\\""); break;
            case '\\': cik("\\\\"); break;
            case '\n': cik("\\n"); break;
            case '\r': cik("\\r"); break;
            case '\t': cik("\\t"); break;
            case '\b': cik("\\b"); break;
            case '\f': cik("\\f"); break;
            default: {
                const char u[6] = {'\\', 'u', '0', '0', onaltilik[c >> 4], onaltilik[c & 0xF]};
                cik(std::string_view(u, 6));
            }
            }
        }
        cik(s.substr(bas));
    }

    bool sayiYaz(const json::Value& v)
    {
        _sayi.clear();
        degerBasla(Tur::Diger);
        _sayiMetni.clear();
        json::yaz(v, _sayiMetni);
        cik(_sayiMetni);
        degerBitti();
        return true;
    }

    // A value begins: the comma before an item, and what its key asked for.
    void degerBasla(Tur t)
    {
        if (_derinlik > 0) {
            Seviye& s = _seviyeler[std::size_t(_derinlik - 1)];
            if (!s.nesne) {
                if (!s.ilk)
                    cik(',');
                s.ilk = false;
            }
        } else {
            kokNesne = t == Tur::Nesne;
        }
        switch (_bekleyen) {
        case Bekleyen::Dare:
            _bolum = Bolum::Dare;
            dareVar = true;
            dareNesne = t == Tur::Nesne;
            break;
        case Bekleyen::Ayarlar:
            _bolum = Bolum::Ayarlar;
            ayarlarVar = true;
            break;
        case Bekleyen::Masalar:
            if (t == Tur::Dizi)
                _masalarDerinligi = _derinlik + 1;
            break;
        case Bekleyen::IsletmeAdi:
            _yakala = t == Tur::Metin;
            break;
        case Bekleyen::Yok:
            break;
        }
        _bekleyen = Bekleyen::Yok;
    }

    // A value ended: one of the top level ends its part.
    void degerBitti()
    {
        if (_derinlik == 1)
            _bolum = Bolum::Yok;
    }

    std::vector<Seviye> _seviyeler;
    int _derinlik = 0;
    Bolum _bolum = Bolum::Yok;
    Bekleyen _bekleyen = Bekleyen::Yok;
    int _masalarDerinligi = -1;
    bool _metinde = false;
    bool _yakala = false;
    std::string _anahtar;
    std::string _sayi;
    std::string _sayiMetni;
};

boost::json::parse_options akisSecenekleri()
{
    boost::json::parse_options s;
    s.max_depth = 256;
    return s;
}

} // namespace

struct AnlikAkisi::Ic
{
    explicit Ic(std::function<void(std::string_view)> cikti) : p(akisSecenekleri())
    {
        AkisIsleyici& a = p.handler();
        a.cikti = std::move(cikti);
        // The digest's text opens with this; the store's part follows it.
        fnvEkle(a.h, a.utf16, "{\"dare\":");
    }
    boost::json::basic_parser<AkisIsleyici> p;
    bool bozuk = false;
    bool bitti = false;
};

AnlikAkisi::AnlikAkisi(std::function<void(std::string_view)> cikti) : _ic(std::make_unique<Ic>(std::move(cikti))) {}

AnlikAkisi::~AnlikAkisi() = default;

bool AnlikAkisi::yaz(std::string_view parca)
{
    if (_ic->bozuk || _ic->bitti)
        return false;
    boost::json::error_code hata;
    const std::size_t n = _ic->p.write_some(true, parca.data(), parca.size(), hata);
    // Anything after a whole value is not part of it.
    _ic->bozuk = bool(hata) || n < parca.size();
    return !_ic->bozuk;
}

bool AnlikAkisi::bitir()
{
    if (_ic->bozuk || _ic->bitti)
        return false;
    _ic->bitti = true;
    boost::json::error_code hata;
    _ic->p.write_some(false, nullptr, 0, hata);
    if (hata || !_ic->p.done()) {
        _ic->bozuk = true;
        return false;
    }
    _ic->p.handler().bosalt();
    return true;
}

bool AnlikAkisi::tekrarliAnahtar() const
{
    return _ic->p.handler().tekrar;
}

bool AnlikAkisi::anlikMi() const
{
    const AkisIsleyici& h = _ic->p.handler();
    return _ic->bitti && !_ic->bozuk && h.kokNesne && h.dareNesne;
}

QString AnlikAkisi::ozet() const
{
    // {"dare": its text, "ayarlar": its text or null}: the store's part was
    // hashed as it went by, after the opening (see Ic); the settings come
    // after it whichever came first in the text.
    const AkisIsleyici& a = _ic->p.handler();
    std::uint64_t h = a.h;
    qint64 boy = a.utf16;
    fnvEkle(h, boy, ",\"ayarlar\":");
    fnvEkle(h, boy, a.ayarlarVar ? std::string_view(a.ayarlar) : std::string_view("null"));
    fnvEkle(h, boy, "}");
    return ozetMetni(h, boy);
}

QString AnlikAkisi::isletmeAdi() const
{
    return json::qstr(_ic->p.handler().isletmeAdi);
}

qint64 AnlikAkisi::masaSayisi() const
{
    return _ic->p.handler().masaSayisi;
}

} // namespace bulut_yedek
