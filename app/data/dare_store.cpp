#include "data/dare_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/bildirim_metinleri.h"

#include <QDate>

DareStore::DareStore(std::shared_ptr<const PricingEngine> engine_, QList<Game> oyunlar_, QList<Product> urunler_,
                     QList<Station> masalar_, const QString& cashier, QStringList odalar_)
    : engine(std::move(engine_))
    , masalar(std::move(masalar_))
    , odalar(std::move(odalar_))
    , oyunlar(std::move(oyunlar_))
    , urunler(std::move(urunler_))
    , _cashier(cashier)
{
    const struct { const char* id; const char* ad; } yazicilar[] = {
        {"yzc-sb", "Siyah-beyaz çıktı"},
        {"yzc-renkli", "Renkli çıktı"},
        {"yzc-fotokopi", "Fotokopi"},
        {"yzc-tarama", "Tarama"},
    };
    for (const auto& y : yazicilar) {
        YaziciHizmeti h;
        h.id = QString::fromUtf8(y.id);
        h.ad = QString::fromUtf8(y.ad);
        yaziciHizmetleri.ekle(h);
    }
    for (const Station& s : masalar)
        if (!odalar.contains(s.alan))
            odalar.append(s.alan);
}

DareStore::~DareStore() = default;

// --- core services ---------------------------------------------------------

QString DareStore::yeniId(const QString& onEk)
{
    ++_idSayaci;
    return onEk + QString::number(saat::simdi().ms()) + QLatin1Char('_') + QString::number(_idSayaci);
}

void DareStore::olayEkle(const QString& tur, const QString& aciklama, std::optional<Tarih> an,
                         std::optional<QString> masaId)
{
    json::Object o;
    o["id"] = json::str(yeniId(QStringLiteral("ol")));
    o["tarih"] = json::tarihYaz(an.value_or(saat::simdi()));
    o["tur"] = json::str(tur);
    o["aciklama"] = json::str(aciklama);
    o["kasiyer"] = json::str(cashier());
    if (masaId)
        o["masaId"] = json::str(*masaId);
    olaylar.ekle(std::move(o));
    olaylar.enYenileriTut(olayLimiti);
}

QString DareStore::bildirimYazisi(const json::Object& kayit)
{
    return ::bildirimYazisi(kayit);
}

void DareStore::yoneticiyeBildir(const QString& tur, const json::Object& yuk)
{
    const bool acik = modul(Modul::yoneticiUygulamasi);
    json::Object k;
    k["tur"] = json::str(tur);
    k["saat"] = json::tarihYaz(saat::simdi());
    k["yapan"] = json::str(cashier());
    for (const auto& kv : yuk)
        k[kv.key()] = kv.value();
    k["gonderildi"] = !acik;
    const QString mesaj = bildirimYazisi(k);
    k["mesaj"] = json::str(mesaj);
    bildirimler.ekle(std::move(k));
    if (acik && bildirimKancasi)
        bildirimKancasi();
    if (bildirimler.size() > bildirimLimiti) {
        bildirimler.removeIf([](const json::Object& o) { return json::jBool(json::Okuyucu(o)["gonderildi"]); });
        // Unsent records are kept while the cloud is unreachable, but not
        // without end: past the limit the oldest go as well.
        if (bildirimler.size() > bildirimLimiti)
            bildirimler.enYenileriTut(bildirimLimiti);
    }
}

std::vector<json::Object> DareStore::gonderilmemisBildirimler() const
{
    std::vector<json::Object> l;
    for (const json::Object& o : bildirimler)
        if (!json::jBool(json::Okuyucu(o)["gonderildi"]))
            l.push_back(o);
    return l;
}

void DareStore::bildirimlerGonderildi(const std::vector<json::Object>& kayitlar)
{
    // Records are values here; a sent record is found by its time, kind and
    // sentence, which together name it.
    for (const json::Object& g : kayitlar) {
        for (qsizetype i = 0; i < bildirimler.size(); ++i) {
            const json::Object& o = bildirimler[i];
            if (json::jBool(json::Okuyucu(o)["gonderildi"]))
                continue;
            if (o == g) {
                bildirimler.duzenle(i)["gonderildi"] = true;
                break;
            }
        }
    }
    Q_EMIT degisti();
}

QString DareStore::cashier() const
{
    if (islemYapan)
        return *islemYapan;
    if (ayarlar)
        return ayarlar->secili.ad;
    return _cashier;
}

std::optional<Kullanici> DareStore::yetkiKullanicisi() const
{
    if (islemKullanicisi)
        return islemKullanicisi;
    if (ayarlar)
        return ayarlar->secili;
    return std::nullopt;
}

bool DareStore::modul(Modul m) const
{
    return ayarlar ? ayarlar->modulAcik(m) : true;
}

const Station* DareStore::stationById(const QString& id) const
{
    for (const Station& s : masalar)
        if (s.id == id)
            return &s;
    return nullptr;
}

bool DareStore::acikOturumVar() const
{
    for (const Station& s : masalar)
        if (oturumlar.contains(s.id))
            return true;
    return false;
}

Tarih DareStore::donemBaslangici() const
{
    if (!gunSonlari.isEmpty())
        return gunSonlari.back().bitis;
    return Tarih::yerel(2000, 1, 1);
}

bool DareStore::gunSonuAlinmadi() const
{
    const Tarih simdi = saat::simdi();
    constexpr qint64 yirmiSaat = 72000;
    if (!gunSonlari.isEmpty())
        return donemBaslangici().secsTo(simdi) > yirmiSaat;
    for (const KapaliHesap& h : hesaplar)
        if (json::jTarih(h.alan("closedAt")).secsTo(simdi) > yirmiSaat)
            return true;
    return false;
}

Tarih DareStore::gunSonuSonu() const
{
    return _gunSonuBitisi.value_or(saat::simdi().addSecs(1));
}

std::optional<QString> DareStore::gunSonuBitisiSec(std::optional<Tarih> bitis)
{
    if (bitis) {
        const Tarih bas = donemBaslangici();
        if (!bitis->isAfter(bas)) {
            auto iki = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
            return QStringLiteral("Bitiş, son gün sonundan (") + QString::number(bas.gun()) + QLatin1Char('.')
                   + QString::number(bas.ay()) + QLatin1Char(' ') + iki(bas.saat()) + QLatin1Char(':')
                   + iki(bas.dakika()) + QStringLiteral(") sonra olmalı.");
        }
        if (bitis->isAfter(saat::simdi()))
            return QStringLiteral("Bitiş ileri bir saat olamaz.");
    }
    _gunSonuBitisi = bitis;
    Q_EMIT degisti();
    return std::nullopt;
}

SiraliHarita<QString, QString> DareStore::bakimdakiler() const
{
    return modul(Modul::arizaBakim) ? bakimdakilerHam : SiraliHarita<QString, QString>();
}

Tarih ayKaydir(const Tarih& an, int ay)
{
    const int toplam = an.ay() - 1 + ay;
    const int yil = an.yil() + int(Tarih::floorDiv(toplam, 12));
    const int hedefAy = int(Tarih::floorMod(toplam, 12)) + 1;
    const int gun = std::min(an.gun(), QDate(yil, hedefAy, 1).daysInMonth());
    return Tarih::yerel(yil, hedefAy, gun, an.saat(), an.dakika(), an.saniye());
}

std::pair<Tarih, Tarih> karsilastirmaDonemi(const Tarih& baslangic, const Tarih& bitis, KarsilastirmaTuru tur,
                                            const Tarih& simdi)
{
    const Tarih etkinBitis = simdi.isBefore(bitis) ? simdi : bitis;
    switch (tur) {
    case KarsilastirmaTuru::onceki: {
        const qint64 gun = std::clamp<qint64>((baslangic.secsTo(bitis) + 86399) / 86400, 1, 100000);
        auto geri = [gun](const Tarih& t) {
            return Tarih::yerel(t.yil(), t.ay(), t.gun() - int(gun), t.saat(), t.dakika(), t.saniye());
        };
        return {geri(baslangic), geri(etkinBitis)};
    }
    case KarsilastirmaTuru::birAy:
        return {ayKaydir(baslangic, -1), ayKaydir(etkinBitis, -1)};
    case KarsilastirmaTuru::birYil:
        return {ayKaydir(baslangic, -12), ayKaydir(etkinBitis, -12)};
    }
    return {baslangic, etkinBitis};
}
