#include "data/kapali_hesap.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parser.hpp>

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <array>
#include <atomic>
#include <latch>

namespace {

constexpr std::array<std::string_view, 11> tutulanlar{"id",      "closedAt", "baslangic", "masaId",
                                                      "musteriId", "cihaz",   "oyunsuz",   "total",
                                                      "freeTotal", "ucretsiz", "cashier"};

// Threads kept for reading many bills at once: a report reads a year in
// some dozens of rounds, too short to start threads for each.
Q_GLOBAL_STATIC(QThreadPool, okuyucular)

bool kesirliVar(const json::Value& v)
{
    switch (v.kind()) {
    case boost::json::kind::double_:
        return true;
    case boost::json::kind::object:
        return std::any_of(v.get_object().begin(), v.get_object().end(),
                           [](const auto& kv) { return kesirliVar(kv.value()); });
    case boost::json::kind::array:
        return std::any_of(v.get_array().begin(), v.get_array().end(), kesirliVar);
    default:
        return false;
    }
}

} // namespace

KapaliHesap::KapaliHesap(const json::Object& o)
{
    _metin.clear();
    json::yaz(o, _metin);
    _metin.shrink_to_fit();
    for (const std::string_view ad : tutulanlar)
        if (const json::Value* v = o.if_contains(ad))
            _alanlar.emplace(ad, *v);
    _musteri = _metin.find("\"musteriId\"") != std::string::npos;
    _kesirli = std::any_of(o.begin(), o.end(), [](const auto& kv) { return kesirliVar(kv.value()); });
}

json::Object KapaliHesap::nesne() const
{
    // Into one block of the tree's own that goes when the tree goes: a
    // piece of memory asked for and given back for every key and text of a
    // bill cost more than reading it. A tree takes a little over three
    // times its text.
    return nesne(boost::json::make_shared_resource<boost::json::monotonic_resource>(4 * _metin.size() + 256));
}

json::Object KapaliHesap::nesne(boost::json::storage_ptr bellek) const
{
    std::optional<json::Value> v;
    if (_kesirli) {
        // The program's own reader: such numbers read back exactly.
        json::Cozucu c(std::move(bellek));
        if (c.yaz(_metin))
            v = c.bitir();
    } else {
        // Whole numbers and texts only: the library's own reader gives them
        // exactly, at twice the speed.
        thread_local boost::json::parser p({}, [] {
            boost::json::parse_options o;
            o.max_depth = 256; // as deep as the data file's reader goes
            return o;
        }());
        p.reset(std::move(bellek));
        boost::json::error_code hata;
        p.write(_metin, hata);
        if (!hata)
            v = p.release();
        else
            p.reset();
    }
    if (!v || !v->is_object())
        return {};
    return std::move(v->get_object());
}

void KapaliHesap::okumayaBasla(std::span<const KapaliHesap* const> hesaplar, Okunanlar& o)
{
    o.bekle();
    if (o._agaclar.size() < hesaplar.size())
        o._agaclar.resize(hesaplar.size());
    o._boy = hesaplar.size();
    o._hesaplar.assign(hesaplar.begin(), hesaplar.end());
    o._sonraki = 0;
    // Reading a bill takes some microseconds: a helper takes some dozens
    // at a time.
    constexpr std::size_t parca = 64;
    const std::size_t yardimci = std::min<std::size_t>(std::size_t(std::max(QThread::idealThreadCount(), 1)),
                                                       (hesaplar.size() + parca - 1) / parca);
    // A few hundred are read here at once: waking helpers would take
    // longer than the reading.
    constexpr std::size_t kendindeEnCok = 256;
    if (hesaplar.size() <= kendindeEnCok) {
        for (std::size_t i = 0; i < hesaplar.size(); ++i)
            o._agaclar[i].emplace(hesaplar[i]->nesne());
        return;
    }
    o._bitti = std::make_unique<std::latch>(std::ptrdiff_t(yardimci));
    for (std::size_t t = 0; t < yardimci; ++t)
        okuyucular()->start([&o] {
            // One block for all a helper reads in a round, kept while any of
            // its trees (or a copy of one) is.
            const boost::json::storage_ptr bellek =
                boost::json::make_shared_resource<boost::json::monotonic_resource>(std::size_t(256) << 10);
            const std::size_t n = o._hesaplar.size();
            for (std::size_t bas; (bas = o._sonraki.fetch_add(parca)) < n;)
                for (std::size_t i = bas; i < std::min(bas + parca, n); ++i)
                    o._agaclar[i].emplace(o._hesaplar[i]->nesne(bellek)); // the old tree goes here
            o._bitti->count_down();
        });
}

void KapaliHesap::Okunanlar::bekle()
{
    if (_bitti) {
        _bitti->wait();
        _bitti.reset();
    }
}

const json::Value& KapaliHesap::alan(std::string_view ad) const
{
    Q_ASSERT(std::find(tutulanlar.begin(), tutulanlar.end(), ad) != tutulanlar.end());
    const json::Value* v = _alanlar.if_contains(ad);
    return v ? *v : json::yok();
}
