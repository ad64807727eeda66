#include "core/billing/bill_kayitlari.h"

#include <limits>

using namespace Qt::StringLiterals;

QString label(PayMethod method)
{
    switch (method) {
    case PayMethod::nakit: return u"Nakit"_s;
    case PayMethod::kart: return u"Kart"_s;
    case PayMethod::havale: return u"Havale"_s;
    case PayMethod::bakiye: return u"Üye bakiyesi"_s;
    case PayMethod::veresiye: return u"Veresiye"_s;
    case PayMethod::ucretsiz: return u"Ücretsiz"_s;
    case PayMethod::aktarim: return u"Başka masaya aktarıldı"_s;
    }
    return QString();
}

bool BillLine::aktarimSatiri() const
{
    return kind == LineKind::diger && id.startsWith(u"aktarilan-"_s);
}

json::Object BillLine::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["kind"] = json::enumYaz(kind);
    o["title"] = json::str(title);
    o["detail"] = json::str(detail);
    o["amount"] = amount;
    o["grup"] = json::str(grup);
    if (aktarilan || aktarimSatiri())
        o["aktarilan"] = aktarilan;
    return o;
}

BillLine BillLine::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    BillLine l;
    l.id = json::jStr(j["id"]);
    l.kind = json::jEnum(j["kind"], LineKind::diger);
    l.title = json::jStr(j["title"]);
    l.detail = json::jStr(j["detail"]);
    l.amount = json::jInt(j["amount"]);
    l.grup = json::jStrN(j["grup"]);
    const json::Value& aktarilan = j["aktarilan"];
    l.aktarilan = aktarilan.is_bool() && aktarilan.get_bool();
    return l;
}

json::Object Payment::toJson() const
{
    json::Object o;
    o["no"] = no;
    o["mode"] = json::enumYaz(mode);
    o["method"] = json::enumYaz(method);
    o["amount"] = amount;
    o["lineIds"] = json::strsYaz(lineIds);
    o["at"] = json::tarihYaz(at);
    o["musteriId"] = json::str(musteriId);
    if (dare)
        o["dare"] = json::str(*dare);
    if (kisi)
        o["kisi"] = json::str(*kisi);
    return o;
}

Payment Payment::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    Payment p;
    // A number a payment can have, or 0: the bill gives it one.
    const qint64 no = json::jInt(j["no"]);
    p.no = no >= 1 && no <= std::numeric_limits<int>::max() ? int(no) : 0;
    p.mode = json::jEnum(j["mode"], PayMode::tamami);
    p.method = json::jEnum(j["method"], PayMethod::nakit);
    p.amount = json::jInt(j["amount"]);
    p.lineIds = json::jStrs(j["lineIds"]);
    p.at = json::jTarih(j["at"]);
    p.musteriId = json::jStrN(j["musteriId"]);
    p.dare = json::jStrN(j["dare"]);
    p.kisi = json::jStrN(j["kisi"]);
    return p;
}

json::Object UcretsizKapatma::toJson() const
{
    json::Object o;
    o["sebep"] = json::str(sebep);
    o["aciklama"] = json::str(aciklama);
    o["yapan"] = json::str(yapan);
    o["onaylayan"] = json::str(onaylayan);
    if (eksik)
        o["eksik"] = true;
    return o;
}

UcretsizKapatma UcretsizKapatma::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    UcretsizKapatma u;
    u.sebep = json::jStr(j["sebep"]);
    u.aciklama = json::jStr(j["aciklama"]);
    u.yapan = json::jStr(j["yapan"]);
    u.onaylayan = json::jStr(j["onaylayan"]);
    const json::Value& eksik = j["eksik"];
    u.eksik = eksik.is_bool() && eksik.get_bool();
    return u;
}
