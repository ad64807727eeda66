// Fuzz driver of the secondary register's reading of the main register's
// replies: the bytes are a status poll's reply body, with its status code
// chosen by the first byte (200, 401 or 500). Stops on memory and
// undefined-behaviour faults, and when the client breaks its promises: a
// 401 keeps the last document, any other readable reply becomes the
// document, and an announcement is never shown twice in a row of polls of
// the same list.

#include "core/saat.h"
#include "data/net/ek_dare_istemci.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Ortam
{
    Ortam()
    {
        static int argc = 1;
        static char ad[] = "fuzz_ek_kasa_durum";
        static char* argv[] = {ad, nullptr};
        app = new QCoreApplication(argc, argv);
        saat::sabitle(Tarih::yerel(2026, 5, 2, 20, 0));
        EkDareAyari a;
        a.adres = QStringLiteral("127.0.0.1:9");
        a.token = QStringLiteral("t");
        istemci = new EkDareIstemci(a, QString());
        istemci->kapat(); // no poll goes out
    }
    QCoreApplication* app;
    EkDareIstemci* istemci;
};

void dur(bool kosul)
{
    if (!kosul)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    static Ortam o;
    if (boy == 0)
        return 0;
    static constexpr int durumlar[] = {200, 401, 500};
    const int durum = durumlar[veri[0] % 3];
    const QByteArray govde(reinterpret_cast<const char*>(veri + 1), qsizetype(boy - 1));
    const EkDareIstemci::Cevap c = EkDareIstemci::cevapOku(durum, govde);
    const std::optional<json::Object> onceki = o.istemci->durum();
    if (!c.okundu) {
        dur(c.durum == durum && c.govde.empty());
        return 0;
    }
    o.istemci->durumIsle(c);
    if (durum == 401) {
        dur(o.istemci->taninmadi() && !o.istemci->bagli() && o.istemci->durum() == onceki);
        return 0;
    }
    dur(o.istemci->bagli() && !o.istemci->taninmadi() && o.istemci->durum() == c.govde);
    // The same list again shows nothing new.
    const json::Okuyucu j(c.govde);
    dur(o.istemci->duyurulariAyikla(j["duyurular"]).isEmpty());
    return 0;
}
