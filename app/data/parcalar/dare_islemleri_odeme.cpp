// Taking a payment on an open bill: the one way the bill screen and the
// secondary registers pay, and the amount a payment takes as both show it.

#include "data/parcalar/dare_islemleri_ek.h"

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/musteri_islemleri.h"

#include <QSignalBlocker>

#include <tuple>
#include <variant>

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

// The bill as the payment leaves it, worked out on a copy.
struct HazirOdeme
{
    Bill hesap;
    std::optional<QString> musteriId;
    qint64 nakitIndirimi = 0;
};

// Checks the customer's credit limit or balance and pays on a copy of the
// session's bill; the store keeps what it had.
std::variant<HazirOdeme, OdemeReddi> odemeHazirla(DareStore& d, const QString& masaId, const Session& s,
                                                   const OdemeIstegi& i)
{
    const bool musteriGerek = i.yontem == PayMethod::veresiye || i.yontem == PayMethod::bakiye;
    const std::optional<QString> musteriId = musteriGerek ? i.musteriId : std::nullopt;
    if (musteriGerek && !musteriId)
        return OdemeReddi{u"Önce müşteri seç."_s};
    try {
        const OdenecekTutar tutar = odenecekTutar(d, masaId, i);
        if (i.gosterilen && *i.gosterilen != tutar.tutar)
            return OdemeReddi{hesapDegistiMetni};
        if (musteriId) {
            if (i.yontem == PayMethod::veresiye) {
                if (const auto red = MusteriIslemleri::veresiyeKontrol(d, *musteriId, tutar.tutar))
                    return OdemeReddi{*red, OdemeReddi::Neden::veresiyeLimiti};
            } else if (const auto red = bakiyeKontrol(d, *musteriId, tutar.tutar, s.bill)) {
                return OdemeReddi{*red, OdemeReddi::Neden::bakiye};
            }
        }

        const OdemeYeri yer{i.at, i.dare};
        const OdemeSecenekleri secenek{i.at, i.dare, musteriId};
        HazirOdeme h{s.bill, musteriId};
        switch (i.mod) {
        case PayMode::tutar: h.hesap.payPart(i.tutar, i.yontem, i.odeyen, musteriId, yer); break;
        case PayMode::kalem: h.hesap.payLines(i.kalemler, i.yontem, secenek); break;
        case PayMode::kisiye: h.hesap.payShare(i.kisi, i.yontem, musteriId, yer); break;
        case PayMode::tamami:
            if (tutar.nakitIndirimi > 0)
                std::tie(h.hesap, h.nakitIndirimi) = nakitIndirimliKopya(d, masaId, h.hesap, secenek);
            else
                h.hesap.payAll(i.yontem, secenek);
            break;
        }
        return h;
    } catch (const BillException& e) {
        return OdemeReddi{e.metin()};
    }
}

// Puts the paid bill in place; the caller tells the store.
void odemeyiYaz(DareStore& d, const QString& masaId, Session& s, HazirOdeme h)
{
    s.bill = std::move(h.hesap);
    // Only a payment the bill took binds its customer to the session.
    if (h.musteriId && !s.musteriId)
        s.musteriId = h.musteriId;
    if (h.nakitIndirimi > 0)
        nakitIndirimOlayi(d, s, masaId, h.nakitIndirimi);
}

} // namespace

OdenecekTutar odenecekTutar(const DareStore& d, const QString& masaId, const OdemeIstegi& i)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return {};
    const Bill& b = s->bill;
    switch (i.mod) {
    case PayMode::tutar: return {i.tutar};
    case PayMode::kalem: return {b.amountForLines(i.kalemler)};
    case PayMode::kisiye: return {b.remaining() < 1 ? 0 : b.amountForNextShare(i.kisi)};
    case PayMode::tamami:
        // The discount only while something is left to pay after it; the
        // payment is then the remainder once the discount line is on the
        // bill, rounded to the bill's step, not the remainder less the
        // discount.
        if (i.yontem == PayMethod::nakit && i.nakitIndirimi)
            if (const qint64 indirim = nakitIndirimTutari(d, masaId); indirim > 0)
                if (const qint64 tutar = nakitOdemeTutari(d, masaId); tutar >= 1)
                    return {tutar, indirim};
        return {b.remaining()};
    }
    return {};
}

std::optional<OdemeReddi> odemeAl(DareStore& d, const QString& masaId, const OdemeIstegi& i)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return OdemeReddi{u"Açık oturum yok"_s};
    auto sonuc = odemeHazirla(d, masaId, *s, i);
    if (auto* red = std::get_if<OdemeReddi>(&sonuc))
        return *red;
    odemeyiYaz(d, masaId, *s, std::get<HazirOdeme>(std::move(sonuc)));
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<OdemeReddi> odeyipKapat(DareStore& d, const QString& masaId, const OdemeIstegi& i,
                                      const KapanisSecenekleri& kapanis)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return OdemeReddi{u"Açık oturum yok"_s};
    const Tarih now = anVeyaSimdi(kapanis.now);
    // A time still running stops first, so the payment covers the play; a
    // refusal puts the session back as it was, the stop included.
    const Session once = *s;
    if (!s->oyunsuz && !s->endedAt)
        _hesapIcinDurdur(d, masaId, now);
    const auto geriAl = [&](OdemeReddi red) {
        *d.oturumlar.find(masaId) = once;
        return std::optional<OdemeReddi>(std::move(red));
    };

    std::optional<HazirOdeme> hazir;
    if (s->bill.remaining() > 0) {
        auto sonuc = odemeHazirla(d, masaId, *s, i);
        if (auto* red = std::get_if<OdemeReddi>(&sonuc))
            return geriAl(*red);
        hazir = std::get<HazirOdeme>(std::move(sonuc));
    }
    // The bill must close as paid before anything is put in place.
    try {
        (void)(hazir ? hazir->hesap : s->bill).toClosedRecord(d.cashier(), now);
    } catch (const BillException& e) {
        return geriAl(OdemeReddi{e.metin()});
    }
    {
        const QSignalBlocker sonundaSoylenir(&d);
        if (hazir)
            odemeyiYaz(d, masaId, *s, std::move(*hazir));
        KapanisSecenekleri secenek = kapanis;
        secenek.now = now;
        closeSession(d, masaId, secenek);
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace DareIslemleri
