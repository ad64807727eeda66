#include "data/parcalar/tv_islemleri.h"

#include "data/dare_store.h"
#include "data/parcalar/olay_islemleri.h"

#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

qsizetype tvKaydininSirasi(const DareStore& d, const QString& ip)
{
    for (qsizetype i = 0; i < d.agCihazlari.size(); ++i)
        if (d.agCihazlari[i].ip == ip && !d.agCihazlari[i].ps())
            return i;
    return -1;
}

// Moves the TV record at `eski` to `yeni`; false when there is no such
// record, no new address, or another record holds it.
bool tvAdresiniYaz(DareStore& d, const QString& eski, const QString& yeni)
{
    const qsizetype i = tvKaydininSirasi(d, eski);
    if (i < 0 || yeni.isEmpty() || yeni == eski)
        return false;
    for (const AgCihazKaydi& k : d.agCihazlari)
        if (k.ip == yeni)
            return false;
    d.agCihazlari.duzenle(i).ip = yeni;
    return true;
}

} // namespace

namespace TvIslemleri {

bool ogrenilenleriYaz(DareStore& d, const QString& ip, const std::optional<QString>& anahtar,
                      const std::optional<QString>& mac)
{
    const qsizetype i = tvKaydininSirasi(d, ip);
    if (i < 0)
        return false;
    const AgCihazKaydi& k = d.agCihazlari[i];
    const bool yeniAnahtar = anahtar && !anahtar->isEmpty() && *anahtar != k.tvAnahtar;
    const bool yeniMac = mac && !mac->isEmpty() && *mac != k.tvMac;
    if (!yeniAnahtar && !yeniMac)
        return false;
    AgCihazKaydi& y = d.agCihazlari.duzenle(i);
    if (yeniAnahtar)
        y.tvAnahtar = *anahtar;
    if (yeniMac)
        y.tvMac = *mac;
    Q_EMIT d.degisti();
    return true;
}

bool kodYaz(DareStore& d, const QString& ip, const QString& kod)
{
    const qsizetype i = tvKaydininSirasi(d, ip);
    if (i < 0)
        return false;
    d.agCihazlari.duzenle(i).tvKod = kod;
    QTimer::singleShot(0, &d, [&d] { Q_EMIT d.degisti(); });
    return true;
}

QString uygulamaBaglandi(DareStore& d, const QString& ip, const QString& adres, const QString& olay,
                         const std::optional<QString>& masaId)
{
    const QString simdiki = tvAdresiniYaz(d, ip, adres) ? adres : ip;
    if (const qsizetype i = tvKaydininSirasi(d, simdiki); i >= 0 && !d.agCihazlari[i].tvUygulama)
        d.agCihazlari.duzenle(i).tvUygulama = true;
    OlayIslemleri::olayKaydet(d, u"qor_tv"_s, olay, masaId);
    return simdiki;
}

} // namespace TvIslemleri
