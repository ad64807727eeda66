#pragma once
// What the venue-service tests share: an empty store at a fixed moment,
// member-app notices caught from the store's hook, and the texts of the
// events and owner notifications written.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace salon_test {

struct Bildirim
{
    QString uid;
    QString baslik;
    QString metin;
    QString tur;
};

class SalonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2025, 3, 8, 12));
        d = DareStore::bos();
        d->wuzBildirimKancasi = [this](const QString& uid, const QString& baslik, const QString& metin,
                                       const QString& tur) {
            wuz.push_back({uid, baslik, metin, tur});
        };
    }
    void TearDown() override
    {
        d->ayarlar = nullptr;
        saat::serbest();
    }

    // A member linked to the app under the uid "u-" + id.
    void uyeEkle(const QString& id, const QString& ad = QStringLiteral("Üye"))
    {
        Musteri m;
        m.id = id;
        m.ad = ad;
        m.uygulamaUid = QStringLiteral("u-") + id;
        d->musteriler.ekle(m);
    }

    // Settings with a logged-in cashier holding the given rights.
    void kasiyerGirer(QList<Yetki> yetkiler, const QString& ad = QStringLiteral("Ece"))
    {
        Kullanici k;
        k.id = ad.toLower();
        k.ad = ad;
        k.rol = Rol::kasiyer;
        k.yetkiler = std::move(yetkiler);
        ayar.secili = k;
        ayar.isletmeAdi = QStringLiteral("Arena");
        d->ayarlar = &ayar;
    }

    QStringList olaylar(const QString& tur) const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (json::jStr(json::Okuyucu(o)["tur"]) == tur)
                l.append(json::jStr(json::Okuyucu(o)["aciklama"]));
        return l;
    }

    std::vector<json::Object> bildirimler(const QString& tur) const
    {
        std::vector<json::Object> l;
        for (const json::Object& o : d->bildirimler)
            if (json::jStr(json::Okuyucu(o)["tur"]) == tur)
                l.push_back(o);
        return l;
    }

    std::vector<DareHareketi> hareketler(DareHareketTuru tur) const
    {
        std::vector<DareHareketi> l;
        for (const DareHareketi& h : d->dareHareketleri)
            if (h.tur == tur)
                l.push_back(h);
        return l;
    }

    qint64 kasaToplami() const
    {
        qint64 t = 0;
        for (const DareHareketi& h : d->dareHareketleri)
            t += h.tutar;
        return t;
    }

    std::unique_ptr<DareStore> d;
    AppSettings ayar;
    std::vector<Bildirim> wuz;
};

// The payload keys of an owner notification after the fixed head.
inline QStringList yukAnahtarlari(const json::Object& o)
{
    QStringList l;
    for (const auto& kv : o) {
        const QString k = QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size()));
        if (k != u"tur" && k != u"saat" && k != u"yapan" && k != u"gonderildi" && k != u"mesaj")
            l.append(k);
    }
    return l;
}

} // namespace salon_test
