#include "features/shell/marka.h"

#include "core/gunluk.h"
#include "platform/program_simgesi.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace marka {

namespace {
QString g_markaPaketi = u"ps"_s;
std::optional<QString> g_uygulanan;
} // namespace

const QStringList& paketler()
{
    static const QStringList l{u"ps"_s, u"net"_s, u"pool"_s, u"poolPs"_s, u"psNet"_s, u"poolNet"_s, u"multi"_s, u"jova"_s};
    return l;
}

PaketMarkasi paketMarkasi(const QString& paket)
{
    if (paket == u"net")
        return {u"NET"_s, 0xFF0E7C86, u"İnternet cafe zelvanto"_s};
    if (paket == u"pool")
        return {u"POOL"_s, 0xFFCA8A04, u"Bilardo salonu zelvanto"_s};
    if (paket == u"poolPs")
        return {u"POOL+PS"_s, 0xFFCA8A04, u"Bilardo ve PlayStation salonu zelvanto"_s};
    if (paket == u"psNet")
        return {u"PS+NET"_s, 0xFF2F5BEA, u"PS ve internet cafe zelvanto"_s};
    if (paket == u"poolNet")
        return {u"POOL+NET"_s, 0xFFCA8A04, u"Bilardo ve internet cafe zelvanto"_s};
    if (paket == u"multi")
        return {u"MULTİ"_s, 0xFF6D28D9, u"Bilardo, PS ve internet cafe zelvanto"_s};
    if (paket == u"jova")
        return {u"JOVA"_s, 0xFFC2410C, u"Kiralık simülatör kasası"_s};
    return {u"PS"_s, 0xFF2F5BEA, u"PlayStation cafe zelvanto"_s};
}

QList<QRgb> paketRenkleri(const QString& paket)
{
    if (paket == u"poolPs")
        return {0xFFCA8A04, 0xFF2F5BEA};
    if (paket == u"psNet")
        return {0xFF2F5BEA, 0xFF0E7C86};
    if (paket == u"poolNet")
        return {0xFFCA8A04, 0xFF0E7C86};
    if (paket == u"multi")
        return {0xFF2F5BEA, 0xFF0E7C86, 0xFF10D98A, 0xFFCA8A04, 0xFFEB5C31};
    return {};
}

QRgb markaRengi(const QString& paket)
{
    const QList<QRgb> g = paketRenkleri(paket);
    return g.isEmpty() ? paketMarkasi(paket).renk : g.first();
}

QString markaPaketi()
{
    return g_markaPaketi;
}

void markaPaketiAyarla(const QString& paket)
{
    g_markaPaketi = paket;
}

void markaPaketiAyarla(Paket paket)
{
    markaPaketiAyarla(json::enumAdi(paket));
}

void paketSimgesiniUygula(QWidget* pencere, Paket paket)
{
    paketSimgesiniUygula(pencere, json::enumAdi(paket));
}

void paketSimgesiniUygula(QWidget* pencere, const QString& paket)
{
    if (g_uygulanan == paket)
        return;
    // Remembered before trying, so a failing switch is not retried for the
    // same type.
    g_uygulanan = paket;
    program_simgesi::uygula(pencere, paket);
}

void uygulananiUnut()
{
    g_uygulanan.reset();
}

} // namespace marka
