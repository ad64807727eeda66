#pragma once
// The money of a stretch of time, built afresh from the closed bills and the
// cash movements for every screen that asks: the day's running report, the
// day end, the shift handover, the statistics and the owner's live view.

#include "core/json.h"
#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/isletme_modelleri.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <array>
#include <utility>
#include <vector>

// Sums by an enumeration, in the order the values were first seen; a
// handful of entries, so a list is the whole map.
template <typename E>
class EnumToplami
{
public:
    using Oge = std::pair<E, qint64>;
    using const_iterator = typename std::vector<Oge>::const_iterator;

    const_iterator begin() const { return _ogeler.begin(); }
    const_iterator end() const { return _ogeler.end(); }
    qsizetype size() const { return qsizetype(_ogeler.size()); }
    bool isEmpty() const { return _ogeler.empty(); }
    bool contains(E e) const
    {
        for (const Oge& o : _ogeler)
            if (o.first == e)
                return true;
        return false;
    }
    // 0 for a value never seen.
    qint64 value(E e) const
    {
        for (const Oge& o : _ogeler)
            if (o.first == e)
                return o.second;
        return 0;
    }
    qint64& operator[](E e)
    {
        for (Oge& o : _ogeler)
            if (o.first == e)
                return o.second;
        _ogeler.emplace_back(e, 0);
        return _ogeler.back().second;
    }
    json::Object toJson() const
    {
        json::Object o;
        for (const Oge& g : _ogeler)
            o[json::enumAdiSv(g.first)] = g.second;
        return o;
    }

    friend bool operator==(const EnumToplami&, const EnumToplami&) = default;

private:
    std::vector<Oge> _ogeler;
};

// One table's share of the income of a period.
struct MasaGeliri
{
    QString masa;
    qint64 oyun = 0;
    qint64 urun = 0;
    qint64 ekipman = 0;
    qint64 hizmet = 0;
    qint64 diger = 0;
    qint64 dakika = 0;
    qint64 hesapSayisi = 0;

    // Adds the line-group totals of a bill ("oyun", "urun", "ekipman",
    // "hizmet", "diger"; absent keys add nothing).
    void kalemEkle(const json::Object& kalemler);
};

// The report of [bas, son). Amounts in kuruş.
struct DonemRaporu
{
    DonemRaporu(const Tarih& bas_ = Tarih(), const Tarih& son_ = Tarih()) : bas(bas_), son(son_) {}

    Tarih bas;
    Tarih son;
    qint64 hesapSayisi = 0;
    qint64 hizliSatisSayisi = 0;
    qint64 hesapToplami = 0;
    qint64 oyunCirosu = 0;
    qint64 urunCirosu = 0;
    // Discounts, gifts of time, points spent, moved remainders and damage.
    qint64 digerCiro = 0;
    qint64 ekipmanCirosu = 0;
    qint64 hizmetCirosu = 0;
    // By station id.
    SiraliHarita<QString, MasaGeliri> masaGelirleri;
    qint64 yuvarlama = 0;
    // Everything not collected: free closes and short payments.
    qint64 ucretsizTutar = 0;
    qint64 ucretsizSayisi = 0;
    qint64 ucretsizIptalSayisi = 0;
    qint64 eksikTutar = 0;
    // One per short-paid bill: its note with "masa" and "saat".
    std::vector<json::Object> eksikler;
    EnumToplami<PayMethod> odemeler;
    EnumToplami<DareHareketTuru> hareketler;
    // Bill payments and cash movements together: the money per method.
    EnumToplami<PayMethod> yontemNet;
    // The same per register ("Ana kasa" for the main one).
    SiraliHarita<QString, EnumToplami<PayMethod>> dareNet;
    // Positive.
    qint64 giderToplami = 0;
    qint64 oynananDakika = 0;
    SiraliHarita<QString, qint64> urunAdetleri;
    SiraliHarita<QString, qint64> urunTutarlari;
    qint64 indirimToplami = 0;
    qint64 hediyeToplami = 0;
    // Loyalty points spent on bills; positive. Part of `digerCiro`.
    qint64 puanToplami = 0;
    qint64 ucretsizOturumSayisi = 0;
    // "-" for play without a game.
    SiraliHarita<QString, qint64> oyunDakikalari;
    SiraliHarita<QString, qint64> masaCirolari;
    SiraliHarita<QString, qint64> kasiyerCirolari;
    QMap<QDate, qint64> gunlukCirolar;
    // Sessions started in each hour of the day.
    std::array<qint64, 24> saatlikAcilis{};

    qint64 ciro() const { return hesapToplami - ucretsizTutar; }
    // Tokens, tournaments, rentals, deposits and other incomes: credit
    // collections and balance loads were or will be counted with their sale.
    qint64 digerGelirler() const;
    qint64 toplamGelir() const { return hesapToplami + digerGelirler() - ucretsizTutar; }
    qint64 net() const { return toplamGelir() - giderToplami; }
    qint64 nakit() const { return yontemNet.value(PayMethod::nakit); }
    qint64 kart() const { return yontemNet.value(PayMethod::kart); }
    qint64 havale() const { return yontemNet.value(PayMethod::havale); }
    double ortalamaHesap() const;

    json::Object toJson() const;
};
