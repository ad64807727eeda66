#pragma once
// Small helpers the session and bill operations share among their own
// source files; not for callers outside the group.

#include "core/saat.h"
#include "data/dare_store.h"

#include <optional>
#include <utility>

namespace DareIslemleri {

inline Tarih anVeyaSimdi(const std::optional<Tarih>& an)
{
    return an ? *an : saat::simdi();
}

// stopForBill without telling the store, for an operation that tells once
// at its end; whether it changed anything (false when the station has no
// session).
bool _hesapIcinDurdur(DareStore& d, const QString& masaId, std::optional<Tarih> now);

// Only a hand-edited session made of pauses has none; it is priced as the
// default configuration rather than not at all.
inline SessionConfig guncelConfig(const Session& s)
{
    return s.config().value_or(SessionConfig{});
}

// A line that came with a merged bill: it was sold at the other table.
inline bool birlesenSatiri(const BillLine& l)
{
    return l.id.contains(u"~b");
}

// Takes back what the stop wrote: the play lines, and the equipment lines
// of the bill's own (a merged bill's stay as they came).
inline void durusSatirlariniSil(Bill& b)
{
    b.replaceLinesOfKind(LineKind::oyun, {});
    b.replaceLinesOfKind(LineKind::ekipman, {}, birlesenSatiri);
}

// Whether the play lines have been written, at the stop or by a merge.
inline bool oyunKalemiVar(const Bill& b)
{
    for (const BillLine& l : b.lines())
        if (l.kind == LineKind::oyun)
            return true;
    return false;
}

// A payment of the bill's own, not one that came with a merged bill.
inline bool kendiOdemesiVar(const Session& s)
{
    for (const Payment& p : s.bill.payments())
        if (!s.birlesenOdemeler.contains(p.no))
            return true;
    return false;
}

// Binds the listed controllers to the station, away from wherever they were.
inline void kollariBagla(DareStore& d, const QStringList& kolIds, const QString& masaId)
{
    for (const QString& kolId : kolIds)
        for (qsizetype i = 0; i < d.kollar.size(); ++i)
            if (d.kollar[i].id == kolId) {
                if (d.kollar[i].masaId != masaId)
                    d.kollar.duzenle(i).masaId = masaId;
                break;
            }
}

// The cash discount and the whole payment in cash on a copy of the bill;
// throws BillException. Gives the bill and the discount, for the caller to
// put in place and record with nakitIndirimOlayi.
std::pair<Bill, qint64> nakitIndirimliKopya(DareStore& d, const QString& masaId, const Bill& hesap,
                                            const OdemeSecenekleri& secenek);
// The event of a cash discount given on a payment.
void nakitIndirimOlayi(DareStore& d, const Session& s, const QString& masaId, qint64 tutar);

} // namespace DareIslemleri
