#pragma once
// The venue the secondary-register tests run on: four tables (one a PC),
// tea and toast without stock keeping, the four staff users of a small
// venue, and two paired registers that carry the same name — the second
// one allowed only the first table.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "ortak/json_alanlari.h"

#include <gtest/gtest.h>

#include <memory>

namespace ek_dare_test {

using namespace Qt::StringLiterals;

inline Station masa(const QString& id, const QString& ad, const QString& tur = u"PS5"_s)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    return s;
}

inline Product urunTanimi(const QString& id, const QString& ad, qint64 fiyat)
{
    Product p;
    p.id = id;
    p.name = ad;
    p.price = fiyat;
    p.stokTakibi = false;
    return p;
}

inline Kullanici kullanici(const QString& id, const QString& ad, Rol rol, const QString& pin,
                           QList<Yetki> yetkiler = {})
{
    Kullanici k;
    k.id = id;
    k.ad = ad;
    k.rol = rol;
    k.yetkiler = yetkiler;
    if (!pin.isEmpty())
        k.pinAyarla(pin);
    return k;
}

// The staff, hashed once for the whole test binary.
inline const QList<Kullanici>& personel()
{
    static const QList<Kullanici> l{
        kullanici(u"deniz"_s, u"Deniz"_s, Rol::yonetici, u"1111"_s),
        kullanici(u"mert"_s, u"Mert"_s, Rol::mudur, u"2222"_s,
                  {Yetki::eksikKapatma, Yetki::veresiye, Yetki::indirim, Yetki::urunSilme, Yetki::geriAlma}),
        kullanici(u"kerem"_s, u"Kerem"_s, Rol::kasiyer, u"3333"_s),
        kullanici(u"selim"_s, u"Selim"_s, Rol::kasiyer, QString(), {Yetki::ikram}),
    };
    return l;
}

inline std::unique_ptr<DareStore> salon(AppSettings& ayar)
{
    PricingSettings tarife;
    tarife.defaultHourlyRate = 6000;
    tarife.minimumMinutes = 30;
    tarife.ucretsizIptalDakika = 5;
    tarife.ucretAdimDakika = 1;
    Game fifa;
    fifa.id = u"fifa"_s;
    fifa.name = u"FIFA"_s;
    fifa.platformlar = {u"PS5"_s};
    auto d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{}, tarife), QList<Game>{fifa},
        QList<Product>{urunTanimi(u"cay"_s, u"Çay"_s, 1500), urunTanimi(u"tost"_s, u"Tost"_s, 4000)},
        QList<Station>{masa(u"ps1"_s, u"Masa 1"_s), masa(u"ps2"_s, u"Masa 2"_s), masa(u"ps3"_s, u"Masa 3"_s),
                       masa(u"pc1"_s, u"PC 1"_s, u"PC"_s)});
    ayar.paket = Paket::multi;
    ayar.kullanicilar = personel();
    d->ayarlar = &ayar;
    return d;
}

inline EkDareCihazi kasa(const QString& id, std::optional<QStringList> masalar = std::nullopt)
{
    EkDareCihazi k;
    k.id = id;
    k.ad = u"Kasa 2"_s;
    k.masalar = std::move(masalar);
    return k;
}

using test_json::metin;

inline bool bayrak(const json::Object& o, const char* anahtar)
{
    return json::jBool(json::Okuyucu(o)[anahtar]);
}

using test_json::sayi;

inline json::Object nesne(std::string_view metin)
{
    return json::coz(metin)->get_object();
}

class EkDareTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2025, 3, 8, 14, 0));
        d = salon(ayar);
    }
    void TearDown() override { saat::serbest(); }

    // Signs the user in on the register without going through `giris`.
    QString oturum(const EkDareCihazi& k, const QString& kullanici)
    {
        return EkDareIslemleri::ekDareOturumAc(*d, kullanici, k);
    }

    // The command as the register sends it, signed in as `kullanici`.
    json::Object komut(const QString& tur, json::Object veri, const QString& kullanici = u"kerem"_s)
    {
        return komutKasadan(k1, tur, std::move(veri), kullanici);
    }
    json::Object komutKasadan(const EkDareCihazi& k, const QString& tur, json::Object veri,
                              const QString& kullanici = u"kerem"_s)
    {
        if (!veri.contains("oturum"))
            veri["oturum"] = json::str(oturum(k, kullanici));
        return EkDareIslemleri::ekDareKomut(*d, tur, veri, k);
    }

    void ac(const char* masaId, std::optional<qint64> dakika = 60)
    {
        const Station* s = d->stationById(QString::fromUtf8(masaId));
        ASSERT_TRUE(s);
        ASSERT_EQ(DareIslemleri::openSession(*d, *s, 2, std::nullopt, dakika), std::nullopt);
    }

    Session& oturumu(const char* masaId) { return *d->oturumlar.find(QString::fromUtf8(masaId)); }

    // The "ekkasa" events, oldest first.
    QStringList olaylar(const char* tur = "ekkasa") const
    {
        QStringList l;
        for (const json::Object& o : d->olaylar)
            if (metin(o, "tur") == QString::fromUtf8(tur))
                l << metin(o, "aciklama");
        return l;
    }

    void islemYapanBos() const
    {
        EXPECT_FALSE(d->islemYapan);
        EXPECT_FALSE(d->islemKasasi);
        EXPECT_FALSE(d->islemKullanicisi);
    }

    AppSettings ayar;
    std::unique_ptr<DareStore> d;
    const EkDareCihazi k1 = kasa(u"k1"_s);
    const EkDareCihazi k2 = kasa(u"k2"_s, QStringList{u"ps1"_s});
};

} // namespace ek_dare_test
