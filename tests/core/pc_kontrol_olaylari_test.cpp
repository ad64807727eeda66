// What the PC agents report into the store, and the rules each is sent.

#include "dare_degisiklik_yardim.h"

#include "data/parcalar/pc_kontrol_islemleri.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace dare_degisiklik;
namespace P = PcKontrolIslemleri;

namespace {

class PcOlaylariTest : public SalonTest
{
protected:
    void SetUp() override
    {
        SalonTest::SetUp();
        d->masalar.append(dare_test::masa("pc1", "PC 1", "PC", "Net"));
    }
};

SiraliHarita<QString, qint64> olcum(std::initializer_list<std::pair<const char*, qint64>> l)
{
    SiraliHarita<QString, qint64> m;
    for (const auto& [k, v] : l)
        m.insert(QString::fromUtf8(k), v);
    return m;
}

TEST_F(PcOlaylariTest, PerformanceAlertsAsATable)
{
    ayar->modulDegistir(Modul::performansTakibi, true);
    const auto sicak = olcum({{"isi", 91}});
    const auto normal = olcum({{"isi", 60}, {"cpu", 20}});
    struct Durum
    {
        const char* ad;
        PcKurallari kural;
        std::vector<SiraliHarita<QString, qint64>> olcumler;
        std::optional<QString> uyari;
        qsizetype olay;
    };
    PcKurallari sifir;
    sifir.isiSiniri = sifir.cpuSiniri = sifir.ramSiniri = 0;
    const std::vector<Durum> durumlar = {
        {"iki ustte bir altta", {}, {sicak, sicak, normal, sicak, sicak}, std::nullopt, 0},
        {"ucuncu acar", {}, {sicak, sicak, sicak}, u"ısı 91°C"_s, 1},
        {"disk sinirlar kapaliyken", sifir, {olcum({{"disk", 95}}), olcum({{"disk", 96}}), olcum({{"disk", 97}})},
         u"disk %97 dolu"_s, 1},
        {"gpu isisi", {}, {olcum({{"gpuIsi", 92}}), olcum({{"gpuIsi", 92}}), olcum({{"gpuIsi", 92}})}, u"ısı 92°C"_s, 1},
        {"acik uyari yeni metni alir", {}, {sicak, sicak, sicak, olcum({{"isi", 91}, {"cpu", 99}, {"ram", 95}})},
         u"ısı 91°C · işlemci %99 · bellek %95"_s, 1},
        {"altta kapanir", {}, {sicak, sicak, sicak, normal}, std::nullopt, 1},
    };
    for (const Durum& durum : durumlar) {
        d->performansAsimlari.clear();
        d->performansUyarilari.clear();
        const qsizetype onceki = olaylar("performans").size();
        ayar->pcKurallari = durum.kural;
        for (const auto& o : durum.olcumler)
            P::istemciPerformans(*d, u"pc1"_s, o);
        EXPECT_EQ(d->performansUyarilari.value(u"pc1"_s), durum.uyari) << durum.ad;
        EXPECT_EQ(olaylar("performans").size() - onceki, durum.olay) << durum.ad;
    }
    EXPECT_EQ(d->performansOlcumleri.find(u"pc1"_s)->first.value(u"isi"_s), 60);

    // Seen: silenced for 30 minutes while the count keeps growing; the first
    // reading above a limit afterwards opens it again.
    ayar->pcKurallari = {};
    for (int i = 0; i < 3; ++i)
        P::istemciPerformans(*d, u"pc1"_s, sicak);
    P::performansGoruldu(*d, u"pc1"_s);
    P::istemciPerformans(*d, u"pc1"_s, sicak);
    EXPECT_FALSE(d->performansUyarilari.contains(u"pc1"_s));
    EXPECT_EQ(d->performansAsimlari.value(u"pc1"_s), 4);
    saat::ilerletDk(31);
    P::istemciPerformans(*d, u"pc1"_s, sicak);
    EXPECT_TRUE(d->performansUyarilari.contains(u"pc1"_s));

    ayar->modulDegistir(Modul::performansTakibi, false);
    d->performansOlcumleri.clear();
    P::istemciPerformans(*d, u"pc1"_s, sicak);
    EXPECT_TRUE(d->performansOlcumleri.isEmpty());
}

TEST_F(PcOlaylariTest, UsbIsChargedByGrowthOncePerSession)
{
    ayar->modulDegistir(Modul::usbUcret, true);
    ac("pc1");
    P::istemciUsbTakildi(*d, u"pc1"_s);
    P::istemciUsbTakildi(*d, u"pc1"_s);
    ASSERT_EQ(d->simMesajlari.find(u"pc1"_s)->size(), 1u);
    EXPECT_EQ(d->simMesajlari.find(u"pc1"_s)->front().metin, UsbTarifesi::varsayilanUyari());
    EXPECT_TRUE(d->simMesajlari.find(u"pc1"_s)->front().kasadan);

    struct Adim
    {
        qint64 mb;
        qint64 usbSatiri; // "usb" lines on the bill after it
    } const adimlar[] = {{100, 1}, {100, 1}, {250, 2}, {80, 2}};
    for (const Adim& a : adimlar) {
        P::istemciUsbMb(*d, u"pc1"_s, a.mb);
        qint64 n = 0;
        for (const BillLine& l : oturum("pc1").bill.lines())
            n += l.grup == u"usb"_s ? 1 : 0;
        EXPECT_EQ(n, a.usbSatiri) << a.mb;
    }
    QStringList mbler;
    for (const BillLine& l : oturum("pc1").bill.lines())
        if (l.grup == u"usb"_s)
            mbler << l.detail;
    EXPECT_EQ(mbler, (QStringList{u"100 MB"_s, u"150 MB"_s}));

    // A timed session: told once, never charged.
    ac("sim1", 60);
    P::istemciUsbTakildi(*d, u"sim1"_s);
    EXPECT_EQ(d->simMesajlari.find(u"sim1"_s)->front().metin, u"Süreli oturumda USB belleğe yazılamaz, yalnız okunabilir."_s);
    P::istemciUsbMb(*d, u"sim1"_s, 500);
    EXPECT_TRUE(std::none_of(oturum("sim1").bill.lines().cbegin(), oturum("sim1").bill.lines().cend(),
                             [](const BillLine& l) { return l.grup == u"usb"_s; }));
    P::istemciUsbCikarildi(*d, u"sim1"_s, u"sureliYazma"_s);
    EXPECT_EQ(olaylar("usb").back(), u"Sim 1: USB bellek çıkarıldı (süreli oturumda yazıldı)"_s);
    EXPECT_EQ(d->simMesajlari.find(u"sim1"_s)->back().metin, u"Süreli oturumda USB belleğe yazılamaz; bellek çıkarıldı."_s);
}

TEST_F(PcOlaylariTest, MacAddressesAreKeptNormalised)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    P::istemciMacKaydet(*d, u"pc1"_s, {u"bb:00:11:22:33:44"_s, u"AA:00:11:22:33:44"_s});
    EXPECT_EQ(*d->pcMacleri.find(u"pc1"_s), (QStringList{u"AA:00:11:22:33:44"_s, u"BB:00:11:22:33:44"_s}));
    EXPECT_EQ(bildirim.count(), 1);
    P::istemciMacKaydet(*d, u"pc1"_s, {u"aa:00:11:22:33:44"_s, u"bb:00:11:22:33:44"_s});
    P::istemciMacKaydet(*d, u"pc1"_s, {});
    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_EQ(d->pcMacleri.find(u"pc1"_s)->size(), 2);
}

TEST_F(PcOlaylariTest, PrintedPagesAndTheBoundOnReportedPrinters)
{
    ayar->modulDegistir(Modul::masadanCikti, true);
    ayar->modulDegistir(Modul::yaziciTarayici, true);
    YaziciHizmeti h;
    h.id = u"yzc-renk"_s;
    h.ad = u"Renkli çıktı"_s;
    h.fiyat = 500;
    d->yaziciHizmetleri.ekle(h);
    ac("pc1");

    // A new printer is priced by the black-and-white service, which has no
    // price here: the refusal goes into the event.
    P::istemciCikti(*d, u"pc1"_s, u"HP"_s, 3);
    EXPECT_EQ(d->ciktiYazicilari.value(u"HP"_s), u"yzc-sb"_s);
    EXPECT_EQ(olaylar("cikti").back().toStdString(),
              "PC 1: 3 sayfa çıktı (HP) · hesaba eklenemedi: Siyah-beyaz çıktı için fiyat girilmemiş.");
    P::ciktiYazicisiAyarla(*d, u"HP"_s, u"yzc-renk"_s);
    P::istemciCikti(*d, u"pc1"_s, u"HP"_s, 2);
    EXPECT_EQ(olaylar("cikti").back().toStdString(), "PC 1: 2 sayfa çıktı (HP) · Renkli çıktı hesaba eklendi");
    ayar->modulDegistir(Modul::yaziciTarayici, false);
    P::istemciCikti(*d, u"pc1"_s, u"HP"_s, 1);
    EXPECT_EQ(olaylar("cikti").back().toStdString(),
              "PC 1: 1 sayfa çıktı (HP) · ücret alınmadı (Yazıcı ve tarayıcı modülü kapalı)");
    P::ciktiYazicisiAyarla(*d, u"HP"_s, QString());
    P::istemciCikti(*d, u"pc1"_s, u"HP"_s, 2);
    EXPECT_EQ(olaylar("cikti").back(), u"PC 1: 2 sayfa çıktı (HP) · ücret alınmadı"_s);
    P::istemciCikti(*d, u"pc1"_s, u"  "_s, 2);
    P::istemciCikti(*d, u"pc1"_s, u"HP"_s, 0);
    EXPECT_EQ(olaylar("cikti").size(), 4);

    // A tampered agent cannot grow the saved data without end: names are
    // cut, and past the hundredth printer none is added, its pages still
    // logged.
    P::istemciCikti(*d, u"pc1"_s, QString(500, u'y'), 1);
    EXPECT_TRUE(d->ciktiYazicilari.contains(QString(200, u'y')));
    while (d->ciktiYazicilari.size() < P::enCokYazici)
        d->ciktiYazicilari.insert(u"Y"_s + QString::number(d->ciktiYazicilari.size()), u"yzc-sb"_s);
    P::istemciCikti(*d, u"pc1"_s, u"Yeni"_s, 4);
    EXPECT_EQ(d->ciktiYazicilari.size(), P::enCokYazici);
    EXPECT_FALSE(d->ciktiYazicilari.contains(u"Yeni"_s));
    EXPECT_EQ(olaylar("cikti").back(), u"PC 1: 4 sayfa çıktı (Yeni) · ücret alınmadı"_s);
}

TEST_F(PcOlaylariTest, RulesFollowTheModules)
{
    for (Modul m : {Modul::oturumTemizlik, Modul::yasakliProgram, Modul::acilisDuyurusu, Modul::usbUcret,
                    Modul::performansTakibi, Modul::masadanCikti, Modul::oyunMenusu})
        ayar->modulDegistir(m, false);
    PcKurallari k;
    k.temizlik = true;
    k.sonlandir = {u"steam.exe"_s};
    k.yasakli = {u"hile.exe"_s};
    k.duyuru = u"  Hafta sonu indirim  "_s;
    k.duyuruAcik = true;
    ayar->pcKurallari = k;
    EXPECT_EQ(json::yaz(P::istemciKurallari(*d, u"pc1"_s)),
              R"({"temizlik":false,"tarayici":true,"indirilenler":false,"masaustu":false,"sonlandir":[],)"
              R"("yasakli":[],"usb":false,"usbSureli":"saltOkunur","duyuru":"","performans":false,"cikti":false,)"
              R"("oyunlar":[]})");
    for (Modul m : {Modul::oturumTemizlik, Modul::yasakliProgram, Modul::acilisDuyurusu, Modul::usbUcret})
        ayar->modulDegistir(m, true);
    EXPECT_EQ(json::yaz(P::istemciKurallari(*d, u"pc1"_s)),
              R"({"temizlik":true,"tarayici":true,"indirilenler":false,"masaustu":false,"sonlandir":["steam.exe"],)"
              R"("yasakli":["hile.exe"],"usb":true,"usbSureli":"saltOkunur","duyuru":"Hafta sonu indirim",)"
              R"("performans":false,"cikti":false,"oyunlar":[]})");
    EXPECT_TRUE(P::istemciKurallari(*d, u"sim1"_s).empty());
    EXPECT_TRUE(P::istemciKurallari(*d, u"yok"_s).empty());
}

TEST_F(PcOlaylariTest, BannedProgramsCleaningAndGames)
{
    P::istemciYasakli(*d, u"pc1"_s, u"  "_s);
    EXPECT_TRUE(d->yasakliUyarilari.isEmpty());
    P::istemciYasakli(*d, u"pc1"_s, u"hile.exe"_s);
    EXPECT_EQ(d->yasakliUyarilari.find(u"pc1"_s)->first, u"hile.exe"_s);
    EXPECT_EQ(olaylar("yasakli"), QStringList{u"PC 1: yasaklı program kapatıldı (hile.exe)"_s});
    P::yasakliGoruldu(*d, u"pc1"_s);
    EXPECT_TRUE(d->yasakliUyarilari.isEmpty());

    P::istemciTemizlik(*d, u"pc1"_s, {});
    P::istemciTemizlik(*d, u"yok"_s, {u"tarayıcı"_s, u"indirilenler"_s});
    EXPECT_EQ(olaylar("temizlik"), QStringList{u": oturum sonu temizlik · tarayıcı · indirilenler"_s});

    MenuOyunu o;
    o.id = u"g1"_s;
    o.ad = u"CS2"_s;
    ayar->oyunMenusu = {o};
    P::istemciOyunAcildi(*d, u"g1"_s);
    P::istemciOyunAcildi(*d, u"g1"_s);
    P::istemciOyunAcildi(*d, u"g9"_s);
    EXPECT_EQ(d->oyunAcilislari.value(u"g1"_s), 2);
    EXPECT_FALSE(d->oyunAcilislari.contains(u"g9"_s));
}

} // namespace
