#pragma once
// A small simulator venue for the rental screens: two machines of the firm
// Hız Sim, one of Mavi Yarış, one simulator of the venue's own, bills of
// this and the previous month, and a cloud link of the test's own that
// records the answers and holds them until the test lets them end.

#include "stok_yardimci.h"

#include "core/jova_kira_yardim.h"
#include "data/jova_kira.h"
#include "features/jova/jova_bulut.h"

#include <QPushButton>

namespace jova_ekran_test {

using namespace Qt::StringLiterals;

struct Gonderilen
{
    QString tur;
    json::Object veri;
    jova_bulut::Baglanti::Bitince bitince;
};

class JovaEkranFixture : public stok_test::StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        saat::sabitle(Tarih::yerel(2026, 3, 20, 14, 30));
        a.paket = Paket::jova;
        a.isletmeAdi = u"Hız Arena"_s;
        jova_bulut::Baglanti& b = jova_bulut::baglanti();
        b.var = [this] { return bulutVar; };
        b.girisYapildi = [this] { return girisli; };
        b.kontrol = [this] { ++kontroller; };
        b.islem = [this](const QString& tur, const json::Object& veri, jova_bulut::Baglanti::Bitince f) {
            gonderilenler.push_back({tur, veri, std::move(f)});
        };
    }
    void TearDown() override
    {
        jova_bulut::baglanti() = {};
        StokFixture::TearDown();
    }

    static Station simulator(const QString& id, const QString& ad)
    {
        Station s;
        s.id = id;
        s.name = ad;
        s.psType = u"Simülatör"_s;
        s.alan = u"Ana salon"_s;
        return s;
    }

    void kiraEkle(const char* id, const char* makine, const char* firma, const char* firmaUid, const char* durum = "aktif",
                  const char* ek = "")
    {
        const std::string metin = std::string(R"({"id": ")") + id + R"(", "durum": ")" + durum + R"(", "makineAd": ")"
                                  + makine + R"(", "firmaAd": ")" + firma + R"(", "firmaUid": ")" + firmaUid
                                  + R"(", "model": "yuzde", "oran": 20, "baslangic": "2025-06-01T00:00:00.000")" + ek
                                  + "}";
        const JovaKira k = JovaKira::fromJson(jova_test::nesne(metin.c_str()));
        d->jovaKiralar.insert(k.id, k);
        if (QString::fromUtf8(durum) != u"bekliyor"_s)
            d->masalar << simulator(k.masaId(), k.makineAd);
    }

    void hesapEkle(const char* masa, const Tarih& kapanis, qint64 tutar, qint64 dakika)
    {
        d->hesaplar.ekle(jova_test::hesap(
            {.masaId = masa, .kapanis = kapanis, .satirlar = {{"oyun-0", "oyun", tutar}}, .toplam = tutar, .dakika = dakika}));
    }

    // Hız Sim's two machines, Mavi Yarış's one, the venue's own simulator.
    void salonKur()
    {
        kiraEkle("r1", "Sim Pro", "Hız Sim", "f1");
        kiraEkle("r2", "Sim Lite", "Hız Sim", "f1");
        kiraEkle("r3", "Mavi GT", "Mavi Yarış", "f2");
        d->masalar << simulator(u"sim9"_s, u"Salon Sim"_s);
        hesapEkle("jova_r1", Tarih::yerel(2026, 3, 10, 20, 0), 12000, 90);
        hesapEkle("jova_r1", Tarih::yerel(2026, 3, 12, 21, 0), 6000, 45);
        hesapEkle("jova_r2", Tarih::yerel(2026, 3, 11, 19, 0), 3000, 30);
        hesapEkle("jova_r3", Tarih::yerel(2026, 3, 14, 18, 0), 20000, 120);
        hesapEkle("sim9", Tarih::yerel(2026, 3, 15, 17, 0), 8000, 60);
        hesapEkle("jova_r1", Tarih::yerel(2026, 2, 10, 20, 0), 5000, 40);
        Q_EMIT d->degisti();
    }

    QPushButton* dugme(QWidget* w, const QString& metin) const
    {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == metin && b->isVisibleTo(w))
                return b;
        return nullptr;
    }

    bool bulutVar = true;
    bool girisli = true;
    int kontroller = 0;
    std::vector<Gonderilen> gonderilenler;
};

} // namespace jova_ekran_test
