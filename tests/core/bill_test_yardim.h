#pragma once
// Small helpers the bill tests share: a line, the sentence of a refused
// operation, the bill's written text.

#include "core/billing/bill.h"

#include <string>

namespace bill_test {

inline BillLine satir(const QString& id, qint64 tutar, LineKind tur = LineKind::urun, const QString& detay = {})
{
    BillLine l;
    l.id = id;
    l.kind = tur;
    l.title = id;
    l.detail = detay;
    l.amount = tutar;
    return l;
}

// The refusal's sentence, or an empty text when the call went through.
template <typename F>
QString red(F&& f)
{
    try {
        f();
    } catch (const BillException& e) {
        return e.metin();
    }
    return QString();
}

inline std::string yazili(const Bill& b)
{
    return json::yaz(b.toJson());
}

} // namespace bill_test
