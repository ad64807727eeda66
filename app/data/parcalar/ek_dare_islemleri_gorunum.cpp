// The bill of an open session as a secondary register's bill screen draws
// it: grouped lines, payments, totals, equal shares, the customer and what
// may close the bill. It reads the store and changes nothing.

#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace EkDareIslemleri {

namespace {

json::Array gruplar(const Bill& b)
{
    json::Array liste;
    QHash<QString, std::size_t> sira;
    for (const BillLine& l : b.lines()) {
        const QString grup = l.grup.value_or(l.id);
        const int odemeNo = b.paidBy().value(l.id, 0);
        const QString anahtar = json::enumAdi(l.kind) + u'#' + grup + u'#' + QString::number(odemeNo);
        auto it = sira.constFind(anahtar);
        if (it == sira.cend()) {
            json::Object g;
            g["anahtar"] = json::str(grup);
            g["tur"] = json::enumYaz(l.kind);
            g["ad"] = json::str(l.title);
            g["detay"] = json::str(l.detail);
            g["birim"] = l.amount;
            g["odemeNo"] = odemeNo;
            g["ids"] = json::Array();
            g["tutar"] = 0;
            it = sira.insert(anahtar, liste.size());
            liste.push_back(std::move(g));
        }
        json::Object& g = liste[*it].as_object();
        g["ids"].as_array().push_back(json::str(l.id));
        g["tutar"] = g["tutar"].as_int64() + l.amount;
    }
    return liste;
}

} // namespace

json::Object _ekDareHesap(const DareStore& d, const Session& s)
{
    const Bill& b = s.bill;
    const QString masaId = s.station.id;
    json::Object o;
    o["masa"] = json::str(s.station.name);
    o["hesapNo"] = json::str(b.id());
    const bool sureIsliyor = !s.oyunsuz && !s.endedAt;
    o["sureIsliyor"] = sureIsliyor;
    if (sureIsliyor)
        o["anlik"] = DareIslemleri::anlikToplam(d, masaId);
    o["oyunsuz"] = s.oyunsuz;
    o["gruplar"] = gruplar(b);

    json::Array satirlar;
    for (const BillLine& l : b.lines()) {
        json::Object r;
        r["ad"] = json::str(l.title);
        if (!l.detail.isEmpty())
            r["detay"] = json::str(l.detail);
        r["tutar"] = l.amount;
        satirlar.push_back(std::move(r));
    }
    o["satirlar"] = std::move(satirlar);

    json::Array odemeler;
    qint64 kisiyeOdenen = 0;
    for (const Payment& p : b.payments()) {
        json::Object r;
        r["no"] = p.no;
        r["yontem"] = json::str(label(p.method));
        r["mod"] = json::enumYaz(p.mode);
        r["tutar"] = p.amount;
        if (p.kisi)
            r["kisi"] = json::str(*p.kisi);
        if (p.musteriId) {
            const std::optional<Musteri> m = MusteriIslemleri::musteri(d, p.musteriId);
            r["musteri"] = json::str(m ? m->ad : QString());
        }
        if (p.mode == PayMode::kisiye)
            ++kisiyeOdenen;
        odemeler.push_back(std::move(r));
    }
    o["odemeler"] = std::move(odemeler);

    const qint64 toplam = b.total();
    const qint64 odenen = b.paidTotal();
    const qint64 kalan = toplam - odenen;
    o["toplam"] = toplam;
    o["odenen"] = odenen;
    o["kalan"] = kalan;
    o["tamam"] = b.isFullyPaid();
    json::Object paylar;
    for (int n = 2; n <= 12; ++n)
        paylar[std::to_string(n)] = kalan < 1 ? 0 : b.amountForNextShare(n);
    o["kisiPaylari"] = std::move(paylar);
    o["kisiyeOdenen"] = kisiyeOdenen;

    const std::optional<Musteri> musteri = MusteriIslemleri::musteri(d, s.musteriId);
    const bool sadakat = d.modul(Modul::sadakat);
    if (musteri) {
        json::Object m;
        m["id"] = json::str(musteri->id);
        m["ad"] = json::str(musteri->ad);
        m["borc"] = MusteriIslemleri::toplamVeresiye(d, musteri->id);
        m["bakiye"] = MusteriIslemleri::uyeBakiyesi(d, musteri->id);
        if (sadakat)
            m["puan"] = MusteriIslemleri::puan(d, musteri->id)
                        - MusteriIslemleri::acikHesaplardaKullanilanPuan(d, musteri->id);
        o["musteri"] = std::move(m);
        if (sadakat)
            o["kullanilabilirPuan"] = MusteriIslemleri::kullanilabilirPuan(d, masaId);
    }
    o["veresiyePuani"] = MusteriIslemleri::veresiyePuani(d, masaId);

    const auto serbest = [&](const char* izin) { return !JovaKiraIslemleri::jovaYasak(d, masaId, QString::fromUtf8(izin)); };
    const bool veresiyeAcik = d.modul(Modul::veresiye) && serbest("veresiye");
    o["ucretsizKapatabilir"] = d.modul(Modul::ucretsizKapatma) && kalan > 0 && serbest("ucretsizKapat");
    o["eksikKapatilir"] = kalan > 0 && serbest("eksik");
    o["eksikVeresiye"] = kalan > 0 && musteri.has_value() && veresiyeAcik;

    json::Array yontemler;
    for (PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale, PayMethod::bakiye, PayMethod::veresiye}) {
        if (m == PayMethod::veresiye && !veresiyeAcik)
            continue;
        if (m == PayMethod::bakiye && !d.modul(Modul::uyeBakiyesi))
            continue;
        json::Object y;
        y["id"] = json::enumYaz(m);
        y["ad"] = json::str(label(m));
        yontemler.push_back(std::move(y));
    }
    o["yontemler"] = std::move(yontemler);
    return o;
}

} // namespace EkDareIslemleri
