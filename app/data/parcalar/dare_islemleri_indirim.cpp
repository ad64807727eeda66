#include "data/parcalar/dare_islemleri_ek.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/bildirim_metinleri.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

// What the cashiers may give: "a" nothing, "b" (the default) up to 10 %,
// anything else without a limit.
QString indirimTercihi(const DareStore& d)
{
    if (!d.ayarlar)
        return u"b"_s;
    const json::Okuyucu j(d.ayarlar->tercihler);
    return j["indirim"].is_null() ? u"b"_s : json::jStr(j["indirim"]);
}

qint64 verilenIndirim(const Bill& b)
{
    qint64 t = 0;
    for (const BillLine& l : b.lines())
        if (l.id.startsWith(u"indirim-"_s))
            t += l.amount;
    return -t;
}

int nakitYuzdesi(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->nakitIndirimYuzde : 0;
}

} // namespace

// --- discounts ---------------------------------------------------------------

std::optional<QString> indirimEngeli(const DareStore& d, const QString& masaId, qint64 indirim)
{
    if (auto yasak = JovaKiraIslemleri::jovaYasak(d, masaId, u"indirim"_s))
        return yasak;
    const std::optional<Kullanici> k = d.yetkiKullanicisi();
    if (!k || k->rol == Rol::yonetici)
        return std::nullopt;
    if (!k->yapabilir(Yetki::indirim))
        return u"İndirim yapma yetkin yok."_s;
    const QString tercih = indirimTercihi(d);
    if (tercih == u"a"_s)
        return u"İşletme tercihine göre kasiyer indirim yapamaz."_s;
    if (tercih == u"b"_s) {
        const Session* s = d.oturumlar.find(masaId);
        const qint64 verilen = s ? verilenIndirim(s->bill) : 0;
        const qint64 puan = s ? MusteriIslemleri::hesaptaKullanilanPuan(s->bill) : 0;
        // The bill as it was before any discount or point use.
        const qint64 taban = anlikToplam(d, masaId) + verilen + puan;
        if ((indirim + verilen) * 10 > taban) {
            const qint64 enFazla = taban / 10;
            return u"En fazla %10 ("_s + money::formatTl(enFazla) + u") indirim yapabilirsin"_s
                   + (verilen >= 1 ? u"; bu hesapta "_s + money::formatTl(verilen) + u" yapıldı, kalan "_s
                                         + money::formatTl(std::max<qint64>(0, enFazla - verilen))
                                   : QString())
                   + u"."_s;
        }
    }
    return std::nullopt;
}

std::optional<QString> indirimYap(DareStore& d, const QString& masaId, qint64 indirim, const QString& not_,
                                  const std::optional<QString>& onaylayan)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    if (indirim < 1)
        return u"Tutar gir."_s;
    if (auto yasak = JovaKiraIslemleri::jovaYasak(d, masaId, u"indirim"_s))
        return yasak;
    const qint64 canli = anlikToplam(d, masaId);
    if (!onaylayan)
        if (auto engel = indirimEngeli(d, masaId, indirim))
            return engel;
    if (canli < indirim)
        return u"İndirim hesap toplamından ("_s + money::formatTl(canli) + u") büyük olamaz."_s;

    const QString kasiyer = d.cashier();
    BillLine l;
    l.id = _satirId(d, u"indirim"_s);
    l.kind = LineKind::diger;
    l.title = u"İndirim"_s;
    l.amount = -indirim;
    l.detail = kasiyer + (onaylayan ? u" · onay: "_s + *onaylayan : QString())
               + (not_.isEmpty() ? QString() : u" · "_s + not_);
    Bill yeni = s->bill;
    yeni.addLine(l);
    // Money already taken stays covered: the discount comes off what is left.
    if (const auto odenen = _odenenAltinda(d, *s, yeni))
        return u"İndirimle hesap alınan ödemenin ("_s + money::formatTl(*odenen) + u") altına inemez."_s;
    s->bill = yeni;

    json::Object yuk;
    yuk["masa"] = json::str(s->station.name);
    yuk["tutar"] = indirim;
    yuk["aciklama"] = json::str(not_);
    if (onaylayan)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"indirim"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 nakitIndirimTutari(const DareStore& d, const QString& masaId)
{
    const qint64 yuzde = nakitYuzdesi(d);
    if (!d.modul(Modul::nakitIndirim) || yuzde <= 0)
        return 0;
    const Session* s = d.oturumlar.find(masaId);
    if (!s || !s->bill.payments().isEmpty())
        return 0;
    if (JovaKiraIslemleri::jovaYasak(d, masaId, u"nakitIndirim"_s))
        return 0;
    for (const BillLine& l : s->bill.lines())
        if (l.id.startsWith(u"indirim-nakit-"_s))
            return 0;
    const qint64 kalan = s->bill.total() - s->bill.paidTotal();
    if (kalan <= 0)
        return 0;
    return yuzde * kalan / 100 / 100 * 100;
}

namespace {

// The cash discount line the bill would take now; none when no discount applies.
std::optional<BillLine> nakitIndirimKalemi(DareStore& d, qint64 tutar)
{
    if (tutar <= 0)
        return std::nullopt;
    BillLine l;
    l.id = _satirId(d, u"indirim-nakit"_s);
    l.kind = LineKind::diger;
    l.title = u"Nakit indirimi"_s;
    l.amount = -tutar;
    l.detail = u"%"_s + QString::number(nakitYuzdesi(d)) + u" · "_s + d.cashier();
    return l;
}

} // namespace

std::pair<Bill, qint64> nakitIndirimliKopya(DareStore& d, const QString& masaId, const Bill& hesap,
                                            const OdemeSecenekleri& secenek)
{
    const qint64 tutar = nakitIndirimTutari(d, masaId);
    Bill b = hesap;
    if (auto l = nakitIndirimKalemi(d, tutar))
        b.addLine(*l);
    b.payAll(PayMethod::nakit, secenek);
    return {std::move(b), tutar};
}

void nakitIndirimOlayi(DareStore& d, const Session& s, const QString& masaId, qint64 tutar)
{
    IslemKapisi::olayEkle(d, u"nakit_indirim"_s,
                          s.station.name + u": nakit ödemede "_s + money::formatTl(tutar) + u" indirim"_s, std::nullopt,
                          masaId);
}

void nakitIndirimiUygula(DareStore& d, const QString& masaId)
{
    const qint64 tutar = nakitIndirimTutari(d, masaId);
    Session* s = d.oturumlar.find(masaId);
    if (!s || tutar <= 0)
        return;
    s->bill.addLine(*nakitIndirimKalemi(d, tutar));
    nakitIndirimOlayi(d, *s, masaId, tutar);
    Q_EMIT d.degisti();
}

qint64 nakitOdemeTutari(const DareStore& d, const QString& masaId)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return 0;
    Bill b = s->bill;
    if (const qint64 tutar = nakitIndirimTutari(d, masaId); tutar > 0) {
        BillLine l;
        l.id = u"indirim-nakit-taslak"_s;
        l.kind = LineKind::diger;
        l.amount = -tutar;
        b.addLine(l);
    }
    return b.remaining();
}

Payment nakitIndirimliOde(DareStore& d, const QString& masaId, const OdemeSecenekleri& secenek)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        throw BillException(u"Açık oturum yok"_s);
    // Both on a copy: a refused payment leaves no discount behind.
    auto [b, tutar] = nakitIndirimliKopya(d, masaId, s->bill, secenek);
    const Payment p = b.payments().back();
    s->bill = std::move(b);
    if (tutar > 0)
        nakitIndirimOlayi(d, *s, masaId, tutar);
    Q_EMIT d.degisti();
    return p;
}

// --- short-paid and free closing ---------------------------------------------

namespace {

// An approval covers the remainder it showed, never what the bill holds later.
void gosterilenKalanDenetle(qint64 kalan, const std::optional<qint64>& gosterilen)
{
    if (gosterilen && *gosterilen != kalan)
        throw BillException(hesapDegistiMetni);
}

} // namespace

void eksikOdemeHazirla(DareStore& d, const QString& masaId, const QString& not_, qint64 alinan, PayMethod yontem,
                       const EksikOdemeSecenekleri& o)
{
    const Session* mevcut = d.oturumlar.find(masaId);
    if (!mevcut)
        throw BillException(u"Açık oturum yok"_s);
    const Tarih now = anVeyaSimdi(o.now);

    // Everything happens on a copy that replaces the session only at the
    // end, so that a refusal at any step leaves the store as it was.
    Session s = *mevcut;
    // A table stopped before has its lines written again, as every stop
    // for the bill writes them (the tariff may have changed since the
    // stop): a short close takes the remainder a free close takes.
    if (!s.oyunsuz) {
        if (!s.endedAt)
            s.endedAt = now;
        _syncPlayLines(d, s);
        _onOdemeUygula(s);
    }
    const qint64 kalan = s.bill.remaining();
    gosterilenKalanDenetle(kalan, o.gosterilenKalan);
    if (alinan < 0 || alinan >= kalan)
        throw BillException(u"Alınan tutar hesaptan az olmalı"_s);
    if (!o.musteriId && !o.onaylayan)
        throw BillException(u"Eksik kapatma için onay gerekir"_s);
    if (auto yasak = JovaKiraIslemleri::jovaYasak(d, masaId, o.musteriId ? u"veresiye"_s : u"eksik"_s))
        throw BillException(*yasak);
    const qint64 eksik = kalan - alinan;
    std::optional<Musteri> musteri;
    if (o.musteriId) {
        // The rest goes on the customer's credit: the same checks as every
        // other credit payment.
        if (auto red = MusteriIslemleri::veresiyeKontrol(d, *o.musteriId, eksik))
            throw BillException(*red);
        musteri = MusteriIslemleri::musteri(d, o.musteriId);
    }

    const qint64 onceOdenen = s.bill.paidTotal();
    if (alinan > 0)
        s.bill.payAmount(alinan, yontem, now, o.dare);
    Payment kapatan;
    if (!o.musteriId) {
        UcretsizKapatma u;
        u.sebep = u"Eksik ödeme"_s;
        u.aciklama = not_;
        u.yapan = d.cashier();
        u.onaylayan = o.onaylayan.value_or(QString());
        u.eksik = true;
        kapatan = s.bill.closeFree(u, now);
    } else {
        kapatan = s.bill.payAll(PayMethod::veresiye, {.at = now, .dare = o.dare, .musteriId = o.musteriId});
    }

    json::Object kayit;
    kayit["hesap"] = s.bill.total();
    kayit["alinan"] = onceOdenen + alinan;
    kayit["eksik"] = eksik;
    kayit["yontem"] = json::enumYaz(yontem);
    if (musteri)
        kayit["veresiye"] = json::str(musteri->ad);
    if (o.onaylayan)
        kayit["onaylayan"] = json::str(*o.onaylayan);
    if (!not_.isEmpty())
        kayit["aciklama"] = json::str(not_);
    kayit["odemeNo"] = kapatan.no;
    s.eksikOdemeKaydi = kayit;

    const QString masa = s.station.name;
    const QString hesapId = s.bill.id();
    *d.oturumlar.find(masaId) = std::move(s);
    IslemKapisi::olayEkle(d, u"eksik"_s,
               masa + u": "_s + eksikYazisi(kayit, false) + (o.onaylayan ? u" · onay: "_s + *o.onaylayan : QString()),
               now, masaId);
    json::Object yuk;
    yuk["masa"] = json::str(masa);
    yuk["hesapId"] = json::str(hesapId);
    for (const auto& kv : kayit)
        if (kv.key() != "odemeNo")
            yuk[kv.key()] = kv.value();
    IslemKapisi::yoneticiyeBildir(d, u"eksik_odeme"_s, yuk);
    Q_EMIT d.degisti();
}

json::Object ucretsizKapat(DareStore& d, const QString& masaId, const QString& not_, const QString& onaylayan,
                           const QString& sebep, std::optional<Tarih> now, std::optional<qint64> gosterilenKalan)
{
    const Session* mevcut = d.oturumlar.find(masaId);
    if (!mevcut)
        throw BillException(u"Açık oturum yok"_s);
    if (auto yasak = JovaKiraIslemleri::jovaYasak(d, masaId, u"ucretsizKapat"_s))
        throw BillException(*yasak);
    const Tarih an = anVeyaSimdi(now);

    const Session once = *mevcut;
    Session s = once;
    if (!s.endedAt)
        s.endedAt = an;
    _syncPlayLines(d, s);
    // Money taken at opening pays the play as at any stop; the house gives
    // only what was not paid yet.
    _onOdemeUygula(s);
    const qint64 toplam = s.bill.total();
    const qint64 ucretsiz = toplam - s.bill.paidTotal();
    gosterilenKalanDenetle(ucretsiz, gosterilenKalan);
    UcretsizKapatma u;
    u.sebep = sebep;
    u.aciklama = not_;
    u.yapan = d.cashier();
    u.onaylayan = onaylayan;
    u.eksik = false;
    s.bill.closeFree(u, an);

    const QString masa = s.station.name;
    const QString hesapId = s.bill.id();
    *d.oturumlar.find(masaId) = std::move(s);
    json::Object kayit;
    try {
        kayit = closeSession(d, masaId, {.now = an});
    } catch (const BillException&) {
        *d.oturumlar.find(masaId) = once;
        Q_EMIT d.degisti();
        throw;
    }

    json::Object yuk;
    yuk["masa"] = json::str(masa);
    yuk["hesapId"] = json::str(hesapId);
    yuk["hesapToplami"] = toplam;
    yuk["ucretsizTutar"] = ucretsiz;
    yuk["sebep"] = json::str(sebep);
    yuk["aciklama"] = json::str(not_);
    yuk["onaylayan"] = json::str(onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"ucretsiz_kapatma"_s, yuk);
    Q_EMIT d.degisti();
    return kayit;
}

} // namespace DareIslemleri
