#pragma once
// Closed bills and cash movements for the report tests, made the way
// closing and the ledger writer make them.

#include "core/billing/bill.h"
#include "data/dare_store.h"

#include <QStringList>

namespace rapor_test {

inline BillLine satir(const QString& id, LineKind kind, qint64 tutar, std::optional<QString> grup = std::nullopt)
{
    BillLine l;
    l.id = id;
    l.kind = kind;
    l.title = id;
    l.amount = tutar;
    l.grup = std::move(grup);
    return l;
}

inline BillLine oyun(qint64 tutar) { return satir(QStringLiteral("oyun-0"), LineKind::oyun, tutar); }

// A product unit as a sale writes it: one line per unit, grouped by product.
inline BillLine urun(const QString& urunId, qint64 fiyat, int sira)
{
    return satir(urunId + QStringLiteral("-1-") + QString::number(sira), LineKind::urun, fiyat, urunId);
}

struct Taslak
{
    // Empty for a quick sale.
    QString masaId{};
    QString masa{};
    Tarih bas{};
    Tarih kapanis{};
    QString kasiyer = QStringLiteral("Ayşe");
};

// The record closing appends: the bill's own keys, then the session's.
inline json::Object kapat(const Bill& b, const Taslak& t)
{
    json::Object k = b.toClosedRecord(t.kasiyer, t.kapanis);
    const bool hizli = t.masaId.isEmpty();
    k["oyunsuz"] = hizli;
    k["masaId"] = hizli ? json::Value() : json::str(t.masaId);
    k["masa"] = json::str(t.masa);
    k["oda"] = hizli ? json::Value() : json::str(QStringLiteral("Ana salon"));
    k["baslangic"] = json::tarihYaz(t.bas);
    k["bitis"] = json::tarihYaz(t.kapanis);
    if (!hizli)
        k["oynananDk"] = t.bas.minsTo(t.kapanis);
    json::Object adetler;
    for (const BillLine& l : b.lines())
        if ((l.kind == LineKind::urun || l.kind == LineKind::bekleme) && l.grup) {
            const std::string id = l.grup->toStdString();
            adetler[id] = json::jInt(adetler[id]) + 1;
        }
    k["urunAdetleri"] = std::move(adetler);
    return k;
}

inline DareHareketi hareket(DareHareketTuru tur, qint64 tutar, PayMethod yontem, const Tarih& tarih,
                            std::optional<QString> dare = std::nullopt)
{
    DareHareketi h;
    h.id = QStringLiteral("k") + QString::number(tarih.ms());
    h.tarih = tarih;
    h.tur = tur;
    h.tutar = tutar;
    h.yontem = yontem;
    h.kasiyer = QStringLiteral("Ayşe");
    h.dare = std::move(dare);
    return h;
}

// A bill of one play line paid in full by one method.
inline json::Object tekOdemeli(const QString& masaId, qint64 tutar, PayMethod yontem, const Tarih& kapanis)
{
    Bill b(QStringLiteral("A-") + QString::number(kapanis.ms()), masaId.toUpper());
    b.addLine(oyun(tutar));
    b.payAll(yontem, {.at = kapanis});
    return kapat(b, {.masaId = masaId, .masa = masaId.toUpper(), .bas = kapanis.addMins(-60), .kapanis = kapanis});
}

inline QStringList anahtarlar(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o)
        l << json::qstr(std::string_view(kv.key().data(), kv.key().size()));
    return l;
}

// One business day, 8 March 2025 06:00 to 9 March 06:00, after a day end
// that left 500 TL in the drawer: bills of every kind, payments in every
// method, expenses and incomes. The clock is expected at 9 March 02:00.
inline std::unique_ptr<DareStore> ornekGun()
{
    auto d = DareStore::bos();
    auto an = [](int gun, int saat, int dakika = 0) { return Tarih::yerel(2025, 3, gun, saat, dakika); };

    GunSonu dun;
    dun.id = QStringLiteral("z1");
    dun.baslangic = an(7, 6);
    dun.bitis = an(8, 6);
    dun.ozet["devir"] = 50000;
    d->gunSonlari.ekle(dun);

    // Before the period: left out.
    d->hesaplar.ekle(tekOdemeli(QStringLiteral("ps1"), 10000, PayMethod::nakit, an(8, 5, 59)));

    // PS 1: play, two units of p1 and one of p2; 300 rounded up; cash and
    // card; no receipt.
    {
        Bill b(QStringLiteral("A-1"), QStringLiteral("PS 1"));
        b.addLine(oyun(60000));
        b.addLine(urun(QStringLiteral("p1"), 2500, 1));
        b.addLine(urun(QStringLiteral("p1"), 2500, 2));
        b.addLine(urun(QStringLiteral("p2"), 1200, 3));
        b.payAmount(40000, PayMethod::nakit, an(8, 11, 30));
        b.payAll(PayMethod::kart, {.at = an(8, 11, 30)});
        json::Object k = kapat(b, {.masaId = QStringLiteral("ps1"), .masa = QStringLiteral("PS 1"), .bas = an(8, 10),
                                   .kapanis = an(8, 11, 30)});
        k["fis"] = false;
        k["oyunDakikalari"] = json::Object{{"g1", 90}};
        d->hesaplar.ekle(std::move(k));
    }
    // PS 2: a cash discount and a gift of time, paid by transfer at the
    // secondary register; a receipt was issued.
    {
        Bill b(QStringLiteral("A-2"), QStringLiteral("PS 2"));
        b.addLine(oyun(30000));
        b.addLine(satir(QStringLiteral("indirim-nakit-1-1"), LineKind::diger, -1500));
        b.addLine(satir(QStringLiteral("hediye-1-2"), LineKind::diger, -2000));
        b.payAll(PayMethod::havale, {.at = an(8, 13), .dare = QStringLiteral("Ek kasa 1")});
        json::Object k = kapat(b, {.masaId = QStringLiteral("ps2"), .masa = QStringLiteral("PS 2"), .bas = an(8, 12),
                                   .kapanis = an(8, 13), .kasiyer = QStringLiteral("Mehmet")});
        k["fis"] = true;
        k["oyunDakikalari"] = json::Object{{"-", 60}};
        d->hesaplar.ekle(std::move(k));
    }
    // A quick sale on credit, without receipt.
    {
        Bill b(QStringLiteral("A-3"), QStringLiteral("Hızlı satış 1"));
        b.addLine(urun(QStringLiteral("p1"), 2500, 4));
        b.addLine(urun(QStringLiteral("p1"), 2500, 5));
        b.payAll(PayMethod::veresiye, {.at = an(8, 14, 5), .musteriId = QStringLiteral("m1")});
        json::Object k = kapat(b, {.masa = QStringLiteral("Hızlı satış 1"), .bas = an(8, 14), .kapanis = an(8, 14, 5)});
        k["fis"] = false;
        d->hesaplar.ekle(std::move(k));
    }
    // PS 3 closed free; nothing collected, so not a bill without receipt.
    {
        Bill b(QStringLiteral("A-4"), QStringLiteral("PS 3"));
        b.addLine(oyun(10000));
        UcretsizKapatma u;
        u.sebep = QStringLiteral("Memnuniyetsiz müşteri");
        u.yapan = QStringLiteral("Ayşe");
        b.closeFree(u, an(8, 15, 20));
        json::Object k = kapat(b, {.masaId = QStringLiteral("ps3"), .masa = QStringLiteral("PS 3"), .bas = an(8, 15),
                                   .kapanis = an(8, 15, 20)});
        k["fis"] = false;
        d->hesaplar.ekle(std::move(k));
    }
    // PS 4 short-paid: 175 TL of 200 TL taken.
    {
        Bill b(QStringLiteral("A-5"), QStringLiteral("PS 4"));
        b.addLine(oyun(20000));
        b.payAmount(17500, PayMethod::nakit, an(8, 23, 30));
        UcretsizKapatma u;
        u.sebep = QStringLiteral("Eksik ödeme");
        u.yapan = QStringLiteral("Ayşe");
        u.eksik = true;
        b.closeFree(u, an(8, 23, 30));
        json::Object k = kapat(b, {.masaId = QStringLiteral("ps4"), .masa = QStringLiteral("PS 4"), .bas = an(8, 22),
                                   .kapanis = an(8, 23, 30)});
        k["eksik"] = json::Object{{"hesap", 20000}, {"alinan", 17500}, {"eksik", 2500}};
        d->hesaplar.ekle(std::move(k));
    }
    // After midnight, still the same business day: a session opened free
    // and cancelled within the free minutes.
    d->hesaplar.ekle(json::Object{{"id", "A-6"}, {"title", "PS 2"}, {"closedAt", json::tarihYaz(an(9, 0, 30))},
                                  {"cashier", "Ayşe"}, {"rawTotal", 0}, {"roundingDiff", 0}, {"total", 0},
                                  {"freeTotal", 0}, {"lines", json::Array()}, {"payments", json::Array()},
                                  {"ucretsizOturum", true}, {"masaId", "ps2"}, {"masa", "PS 2"},
                                  {"baslangic", json::tarihYaz(an(9, 0, 27))}, {"oynananDk", 3},
                                  {"ucretsizIptal", json::Object{{"dakika", 3}, {"sinir", 5}}}});

    using T = DareHareketTuru;
    d->dareHareketleri.ekle(hareket(T::gider, -999, PayMethod::nakit, an(8, 5)));
    d->dareHareketleri.ekle(hareket(T::gider, -5000, PayMethod::nakit, an(8, 9)));
    d->dareHareketleri.ekle(hareket(T::gider, -2000, PayMethod::kart, an(8, 9, 10)));
    d->dareHareketleri.ekle(hareket(T::digerGelir, 3000, PayMethod::havale, an(8, 9, 20)));
    d->dareHareketleri.ekle(hareket(T::jeton, 4000, PayMethod::nakit, an(8, 16)));
    d->dareHareketleri.ekle(hareket(T::tahsilat, 10000, PayMethod::nakit, an(8, 17)));
    d->dareHareketleri.ekle(hareket(T::nakitCikis, -20000, PayMethod::nakit, an(8, 18)));
    d->dareHareketleri.ekle(hareket(T::depozitoIade, -3000, PayMethod::kart, an(8, 19)));
    d->dareHareketleri.ekle(hareket(T::kapora, 6000, PayMethod::kart, an(8, 20), QStringLiteral("Ek kasa 1")));
    return d;
}

} // namespace rapor_test
