// Commands of a secondary register that finish or correct a bill: moving
// the remainder, undoing a payment, closing paid, free or short-paid, and
// discounts.

#include "core/money/money.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri_ic.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri::ic {

namespace {

QString tl(qint64 kurus)
{
    return money::formatTl(kurus);
}

// The remainder the register's dialog showed, when it sent one; an older
// register sends none. A value that reads as no whole number matches no bill.
std::optional<qint64> gosterilenKalan(const Komut& k)
{
    const json::Value& v = k.veri["kalan"];
    if (v.is_null())
        return std::nullopt;
    return json::jIntN(v).value_or(std::numeric_limits<qint64>::min());
}

// The refusal of a close whose bill is no longer the one its dialog showed,
// with the bill as it is now.
std::optional<json::Object> hesapDegisti(const Komut& k, const Session& s, const std::optional<qint64>& gosterilen)
{
    // A time that runs again has no remainder the dialog could have shown.
    const bool sureIsliyor = !s.oyunsuz && !s.endedAt;
    if (!gosterilen || (!sureIsliyor && *gosterilen == s.bill.remaining()))
        return std::nullopt;
    return hesapla(hata(DareIslemleri::hesapDegistiMetni), k);
}

} // namespace

json::Object kalanAktar(Komut& k)
{
    const Station* h = k.d.stationById(k.metin("hedef"));
    if (k.masa.isEmpty() || !h)
        return hata(u"Masa bulunamadı."_s);
    const Station hedef = *h;
    if (!k.izinli(hedef.id))
        return hata(hedef.name + u" bu ek kasaya verilmemiş."_s);
    // The register's question named the remainder ("kalan"); an older
    // register sends none and moves the remainder as it stands.
    if (auto red = DareIslemleri::kalaniMasayaAktar(k.d, k.masa, hedef.id, k.simdi, gosterilenKalan(k)))
        return hesapla(hata(*red), k);
    k.olay(k.masaAdi + u" kalanı "_s + hedef.name + u" masasına aktarıldı"_s);
    json::Object o = tamam();
    o["kapandi"] = true;
    return o;
}

json::Object odemeGeriAl(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hesapYok();
    const qint64 no = k.sayi("no");
    // A number no payment can carry finds no payment, never another one.
    const int odemeNo = no >= 1 && no <= std::numeric_limits<int>::max() ? int(no) : 0;
    std::optional<Payment> odeme;
    for (const Payment& p : s->bill.payments())
        if (p.no == odemeNo && !odeme)
            odeme = p;
    // The amount the register showed for the payment ("tutar"); an older
    // register sends the number alone. A value that reads as no whole
    // number matches no payment.
    std::optional<DareIslemleri::GosterilenOdeme> gosterilen;
    if (const json::Value& v = k.veri["tutar"]; !v.is_null())
        gosterilen = DareIslemleri::GosterilenOdeme{json::jIntN(v).value_or(std::numeric_limits<qint64>::min())};
    // Refused before any approval is asked for a payment that is gone or
    // is another one by now.
    if (!odeme)
        return hesapla(hata(gosterilen ? DareIslemleri::hesapDegistiMetni : u"Ödeme bulunamadı."_s), k);
    if (gosterilen && gosterilen->tutar != odeme->amount)
        return hesapla(hata(DareIslemleri::hesapDegistiMetni), k);
    OnaySonucu o = k.onay(Yetki::geriAlma, k.masaAdi + u" hesabında "_s + QString::number(no) + u". ödemeyi ("_s
                                               + tl(odeme->amount) + u") geri almak"_s);
    if (o.cevap)
        return *o.cevap;
    if (auto red = DareIslemleri::odemeGeriAl(k.d, k.masa, odemeNo, o.onaylayan.value_or(k.kullanici.ad), k.simdi,
                                              gosterilen))
        return hesapla(hata(*red), k);
    k.olay(k.masaAdi + u" "_s + QString::number(no) + u". ödeme geri alındı"_s);
    return hesapla(tamam(), k);
}

json::Object kapat(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hesapYok();
    if (!s->bill.isFullyPaid())
        return hesapla(hata(u"Kalan "_s + tl(s->bill.remaining()) + u"; önce ödemeyi al."_s), k);
    std::optional<QString> puanOnay;
    // The points on credit the register's question showed ("puan"); an
    // older register sends none. A value that reads as no whole number
    // matches no bill.
    std::optional<qint64> gosterilenPuan;
    if (k.bayrak("veresiyePuan")) {
        if (const json::Value& v = k.veri["puan"]; !v.is_null())
            gosterilenPuan = json::jIntN(v).value_or(std::numeric_limits<qint64>::min());
        const qint64 puan = MusteriIslemleri::veresiyePuani(k.d, k.masa);
        if (gosterilenPuan && *gosterilenPuan != puan)
            return hesapla(hata(DareIslemleri::hesapDegistiMetni), k);
        OnaySonucu o = k.onay(Yetki::veresiye, k.masaAdi + u" veresiye hesabına "_s + tl(puan) + u" puan vermek"_s,
                              OnaySecenekleri{u"Veresiyeye puan yönetici onayı ister."_s, true});
        if (o.cevap)
            return *o.cevap;
        puanOnay = o.onaylayan.value_or(k.kullanici.ad);
    }
    const qint64 toplam = s->bill.total();
    json::Object kayit;
    try {
        kayit = DareIslemleri::closeSession(k.d, k.masa,
                                            DareIslemleri::KapanisSecenekleri{.now = k.simdi,
                                                                              .veresiyePuanOnay = puanOnay,
                                                                              .veresiyePuani = gosterilenPuan});
    } catch (const BillException& e) {
        return hata(e.metin());
    }
    k.olay(k.masaAdi + u" hesabı kapandı · "_s + tl(toplam));
    json::Object cevap = tamam();
    cevap["tutar"] = toplam;
    const json::Okuyucu r(kayit);
    if (r["puanKazanilan"].is_int64() && r["puanKazanilan"].get_int64() > 0) {
        const std::optional<QString> musteriId = json::jStrN(r["musteriId"]);
        const std::optional<Musteri> m = MusteriIslemleri::musteri(k.d, musteriId);
        const qint64 bakiye = musteriId ? MusteriIslemleri::puan(k.d, *musteriId) : 0;
        cevap["mesaj"] = json::str((m ? m->ad : u"Müşteri"_s) + u" "_s + tl(r["puanKazanilan"].get_int64())
                                   + u" puan kazandı · toplam puanı "_s + tl(bakiye));
    }
    return cevap;
}

namespace {

// The command's session, a table stopped before brought up to date by a
// stop for the bill when the tariff changed what it owes since the stop:
// what a free or short close takes, and what a refusal shows. A bill that
// would come out the same is left as it is.
const Session* guncelOturum(const Komut& k)
{
    const Session* s = k.oturum();
    if (!s || s->oyunsuz || !s->endedAt)
        return s;
    Session guncel = *s;
    DareIslemleri::_syncPlayLines(k.d, guncel);
    DareIslemleri::_onOdemeUygula(guncel);
    if (guncel.bill.remaining() != s->bill.remaining())
        DareIslemleri::stopForBill(k.d, k.masa, k.simdi);
    return k.oturum();
}

} // namespace

json::Object ucretsizKapat(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hesapYok();
    if (!k.d.modul(Modul::ucretsizKapatma))
        return hata(u"Ücretsiz kapatma kapalı."_s);
    if (auto yasak = JovaKiraIslemleri::jovaYasak(k.d, k.masa, u"ucretsizKapat"_s))
        return hata(*yasak);
    const QString sebep = k.metin("sebep").trimmed();
    if (sebep.isEmpty())
        return hata(u"Sebep seç."_s);
    // The remainder is checked as the close will take it: a table stopped
    // before has its lines written again first.
    s = guncelOturum(k);
    if (!s)
        return hesapYok();
    const std::optional<qint64> gosterilen = gosterilenKalan(k);
    if (auto red = hesapDegisti(k, *s, gosterilen))
        return *red;
    const qint64 kalan = s->bill.remaining();
    OnaySonucu o = k.onay(Yetki::ucretsizKapatma,
                          k.masaAdi + u" hesabını ücretsiz kapatmak ("_s + tl(kalan) + u") · "_s + sebep);
    if (o.cevap)
        return *o.cevap;
    // A refusal of the close itself is answered, with the bill, by the
    // command's dispatcher.
    DareIslemleri::ucretsizKapat(k.d, k.masa, k.metin("aciklama"), o.onaylayan.value_or(k.kullanici.ad), sebep,
                                 k.simdi, gosterilen);
    k.olay(k.masaAdi + u" ücretsiz kapatıldı ("_s + tl(kalan) + u") · "_s + sebep);
    json::Object cevap = tamam();
    cevap["tutar"] = 0;
    return cevap;
}

json::Object eksik(Komut& k)
{
    const Session* s = k.oturum();
    if (!s)
        return hesapYok();
    s = guncelOturum(k);
    if (!s)
        return hesapYok();
    // Checked before the stop: a refusal leaves a running table running.
    const std::optional<qint64> gosterilen = gosterilenKalan(k);
    if (auto red = hesapDegisti(k, *s, gosterilen))
        return *red;
    if (!s->oyunsuz && !s->endedAt)
        DareIslemleri::stopForBill(k.d, k.masa, k.simdi);
    s = k.oturum();
    if (!s)
        return hesapYok();
    const qint64 kalan = s->bill.remaining();
    const qint64 alinan = k.sayi("alinan");
    if (alinan < 0 || alinan >= kalan)
        return hesapla(hata(u"Alınan tutar hesaptan ("_s + tl(kalan) + u") az olmalı."_s), k);
    const QString ad = k.metin("yontem");
    const PayMethod yontem = ad == u"kart"_s ? PayMethod::kart : ad == u"havale"_s ? PayMethod::havale : PayMethod::nakit;
    const qint64 eksikTutar = kalan - alinan;
    const bool veresiye = k.bayrak("veresiye");

    std::optional<QString> onaylayan;
    std::optional<QString> musteriId;
    if (!veresiye) {
        if (k.kullanici.yapabilir(Yetki::eksikKapatma)) {
            onaylayan = k.kullanici.ad;
        } else {
            OnaySonucu o = k.onay(Yetki::eksikKapatma,
                                  k.masaAdi + u" hesabını eksik kapatmak: "_s + tl(kalan) + u" yerine "_s + tl(alinan)
                                      + u" alındı, "_s + tl(eksikTutar) + u" eksik"_s,
                                  OnaySecenekleri{u"Eksik kapatma yetkin yok; yönetici onayı gerekir."_s, true});
            if (o.cevap)
                return *o.cevap;
            onaylayan = o.onaylayan.value_or(k.kullanici.ad);
        }
    } else {
        musteriId = s->musteriId;
        if (!musteriId)
            return hesapla(hata(u"Önce müşteri bağla."_s), k);
        if (!k.d.modul(Modul::veresiye))
            return hata(u"Veresiye bu salonda kapalı."_s);
        if (auto red = veresiyeReddi(k, *musteriId, eksikTutar))
            return *red;
        OnaySonucu o =
            k.onay(Yetki::veresiye, k.masaAdi + u" eksik kalan "_s + tl(eksikTutar) + u" tutarını veresiyeye yazmak"_s);
        if (o.cevap)
            return hesapla(*o.cevap, k);
        if (o.onaylayan)
            k.olayYaz(k.masaAdi + u" eksik ödeme veresiyesine onay · onay: "_s + *o.onaylayan, k.masa);
    }
    try {
        DareIslemleri::eksikOdemeHazirla(k.d, k.masa, k.metin("aciklama"), alinan, yontem,
                                         DareIslemleri::EksikOdemeSecenekleri{.dare = k.kasa.ad,
                                                                              .musteriId = musteriId,
                                                                              .now = k.simdi,
                                                                              .onaylayan = onaylayan,
                                                                              .gosterilenKalan = gosterilen});
        DareIslemleri::closeSession(k.d, k.masa, DareIslemleri::KapanisSecenekleri{.now = k.simdi});
    } catch (const BillException& e) {
        return hesapla(hata(e.metin()), k);
    }
    k.olay(k.masaAdi + u" eksik ödemeyle kapandı ("_s + tl(alinan) + u" alındı, "_s + tl(eksikTutar) + u" "_s
           + (veresiye ? u"veresiyeye"_s : u"eksik"_s) + u")"_s);
    json::Object cevap = tamam();
    cevap["tutar"] = alinan;
    return cevap;
}

json::Object indirim(Komut& k)
{
    if (!k.oturum())
        return hesapYok();
    const qint64 tutar = k.sayi("tutar");
    if (tutar < 1 || !tutarGecerli(tutar))
        return hata(u"Tutar gir."_s);
    if (auto yasak = JovaKiraIslemleri::jovaYasak(k.d, k.masa, u"indirim"_s))
        return hata(*yasak);
    std::optional<QString> onaylayan;
    if (auto engel = DareIslemleri::indirimEngeli(k.d, k.masa, tutar)) {
        OnaySonucu o = k.onay(Yetki::indirim, k.masaAdi + u" hesabına "_s + tl(tutar) + u" indirim"_s,
                              OnaySecenekleri{*engel, true});
        if (o.cevap)
            return hesapla(*o.cevap, k);
        onaylayan = o.onaylayan;
    }
    if (auto red = DareIslemleri::indirimYap(k.d, k.masa, tutar, k.metin("aciklama"), onaylayan))
        return hesapla(hata(*red), k);
    return hesapla(tamam(), k);
}

} // namespace EkDareIslemleri::ic
