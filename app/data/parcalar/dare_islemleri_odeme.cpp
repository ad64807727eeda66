// Taking a payment on an open bill: the one way the bill screen and the
// secondary registers pay.

#include "data/parcalar/dare_islemleri_ek.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/musteri_islemleri.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

// What this payment would take from the bill as it stands.
qint64 odenecekTutar(const DareStore& d, const QString& masaId, const Session& s, const OdemeIstegi& i, bool indirimli)
{
    switch (i.mod) {
    case PayMode::tutar: return i.tutar;
    case PayMode::kalem: return s.bill.amountForLines(i.kalemler);
    case PayMode::kisiye: return s.bill.remaining() < 1 ? 0 : s.bill.amountForNextShare(i.kisi);
    case PayMode::tamami: return indirimli ? nakitOdemeTutari(d, masaId) : s.bill.remaining();
    }
    return 0;
}

} // namespace

std::optional<OdemeReddi> odemeAl(DareStore& d, const QString& masaId, const OdemeIstegi& i)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return OdemeReddi{u"Açık oturum yok"_s};
    const bool musteriGerek = i.yontem == PayMethod::veresiye || i.yontem == PayMethod::bakiye;
    const std::optional<QString> musteriId = musteriGerek ? i.musteriId : std::nullopt;
    if (musteriGerek && !musteriId)
        return OdemeReddi{u"Önce müşteri seç."_s};
    // The discount only while something is left to pay after it, as the
    // bill screen shows.
    const bool indirimli = i.mod == PayMode::tamami && i.yontem == PayMethod::nakit && i.nakitIndirimi
                           && nakitOdemeTutari(d, masaId) >= 1;
    try {
        if (musteriId) {
            const qint64 tutar = odenecekTutar(d, masaId, *s, i, indirimli);
            if (i.yontem == PayMethod::veresiye) {
                if (const auto red = MusteriIslemleri::veresiyeKontrol(d, *musteriId, tutar))
                    return OdemeReddi{*red, OdemeReddi::Neden::veresiyeLimiti};
            } else if (const auto red = bakiyeKontrol(d, *musteriId, tutar, s->bill)) {
                return OdemeReddi{*red, OdemeReddi::Neden::bakiye};
            }
        }

        const OdemeYeri yer{i.at, i.dare};
        const OdemeSecenekleri secenek{i.at, i.dare, musteriId};
        Bill yeni = s->bill;
        qint64 indirim = 0;
        switch (i.mod) {
        case PayMode::tutar: yeni.payPart(i.tutar, i.yontem, i.odeyen, musteriId, yer); break;
        case PayMode::kalem: yeni.payLines(i.kalemler, i.yontem, secenek); break;
        case PayMode::kisiye: yeni.payShare(i.kisi, i.yontem, musteriId, yer); break;
        case PayMode::tamami:
            if (indirimli)
                std::tie(yeni, indirim) = nakitIndirimliKopya(d, masaId, yeni, secenek);
            else
                yeni.payAll(i.yontem, secenek);
            break;
        }
        s->bill = std::move(yeni);
        // Only a payment the bill took binds its customer to the session.
        if (musteriId && !s->musteriId)
            s->musteriId = musteriId;
        if (indirim > 0)
            nakitIndirimOlayi(d, *s, masaId, indirim);
    } catch (const BillException& e) {
        return OdemeReddi{e.metin()};
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace DareIslemleri
