#include "data/parcalar/eslesme_islemleri.h"

#include "data/dare_store.h"

namespace EslesmeIslemleri {

bool hatirlaniyor(const DareStore& d, const QString& tur, const QString& adres, const QString& kod)
{
    const auto* adresler = d.eslesenCihazlar.find(tur);
    const QStringList* kodlar = adresler ? adresler->find(adres) : nullptr;
    return kodlar && kodlar->contains(kod);
}

void eslesenleriHatirla(DareStore& d, const QString& tur, const QList<std::pair<QString, QString>>& eslesenler)
{
    bool degisti = false;
    for (const auto& [adres, kod] : eslesenler) {
        if (adres.isEmpty() || kod.isEmpty() || tur.isEmpty() || hatirlaniyor(d, tur, adres, kod))
            continue;
        auto& adresler = d.eslesenCihazlar[tur];
        // A known device is not moved up when it pairs again (that would be
        // a change at every reconnect): the oldest address goes first.
        if (!adresler.contains(adres) && adresler.size() >= enFazlaAdres)
            adresler.removeIf([fazla = adresler.size() + 1 - enFazlaAdres](const QString&, const QStringList&) mutable {
                return fazla-- > 0;
            });
        QStringList& kodlar = adresler[adres];
        kodlar.append(kod);
        while (kodlar.size() > adresBasinaKod)
            kodlar.removeFirst();
        degisti = true;
    }
    if (degisti)
        Q_EMIT d.degisti();
}

} // namespace EslesmeIslemleri
