#include "data/app_settings.h"
#include "data/moduller.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

std::set<Modul> kume(std::initializer_list<Modul> l)
{
    return std::set<Modul>(l);
}

std::set<Modul> sunulmayanlar(Paket p)
{
    std::set<Modul> s;
    for (Modul m : tumModuller())
        if (!izinli(p, m))
            s.insert(m);
    return s;
}

const std::set<Modul> pcModulleri = kume({Modul::lisansTakibi, Modul::oyunHesabi, Modul::usbUcret, Modul::pcKontrol,
                                          Modul::oturumTemizlik, Modul::yasakliProgram, Modul::oyunMenusu,
                                          Modul::ekranIzleme, Modul::performansTakibi, Modul::acilisDuyurusu,
                                          Modul::masadanCikti, Modul::hizSiniri});

std::set<Modul> birlesim(std::set<Modul> a, const std::set<Modul>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

} // namespace

TEST(Moduller, TabloSirasiEtiketleriVeVarsayilanlar)
{
    ASSERT_EQ(tumModuller().size(), 64u);
    EXPECT_EQ(json::enumAdi(Modul::randevu), u"randevu");
    EXPECT_EQ(json::enumAdi(Modul::cokluSube), u"cokluSube");
    EXPECT_EQ(etiket(Modul::qorTv), u"zelvanto QOR-TV");
    EXPECT_EQ(etiket(Modul::wifiSatis), u"Wi-Fi satışı");
    EXPECT_EQ(grup(Modul::lisansTakibi), ModulGrubu::isletme);
    EXPECT_EQ(grup(Modul::qrMenu), ModulGrubu::internet);
    EXPECT_EQ(aciklama(Modul::whatsapp),
              u"Masa boşalınca sıradaki bekleyene WhatsApp'tan \"masan hazır\" mesajı (bekleme salonu açık olmalı).");
    EXPECT_EQ(etiket(ModulGrubu::internet), u"İnternet gerektirenler");

    std::set<Modul> kapali, yakindaOlan;
    for (Modul m : tumModuller()) {
        EXPECT_FALSE(etiket(m).isEmpty());
        EXPECT_FALSE(aciklama(m).isEmpty());
        if (!varsayilanAcik(m))
            kapali.insert(m);
        if (yakinda(m))
            yakindaOlan.insert(m);
    }
    EXPECT_EQ(kapali, kume({Modul::qorTv, Modul::qorPool, Modul::usbUcret, Modul::hizSiniri, Modul::masadanCikti,
                            Modul::nakitIndirim, Modul::bosSaatKampanya, Modul::sadakat, Modul::kacakOyun,
                            Modul::ekDare, Modul::gorselSalon, Modul::ekipman, Modul::yaziciTarayici,
                            Modul::wifiSatis, Modul::musteriUygulamasi, Modul::onlineRandevu}));
    EXPECT_EQ(yakindaOlan, kume({Modul::smsBildirim, Modul::cokluSube, Modul::bilgiFisi, Modul::wifiSatis}));
}

TEST(Moduller, PaketAileleriVeEtiketleri)
{
    struct Satir { Paket p; const char16_t* etiket; bool ps, net, pool, karma; };
    const Satir satirlar[] = {
        {Paket::ps, u"PS", true, false, false, false},
        {Paket::net, u"NET", false, true, false, false},
        {Paket::pool, u"POOL", false, false, true, false},
        {Paket::poolPs, u"POOL+PS", true, false, true, true},
        {Paket::psNet, u"PS+NET", true, true, false, true},
        {Paket::poolNet, u"POOL+NET", false, true, true, true},
        {Paket::multi, u"MULTİ", true, true, true, true},
        {Paket::jova, u"JOVA", false, false, false, false},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(json::enumAdiSv(s.p));
        EXPECT_EQ(etiket(s.p), QString::fromUtf16(s.etiket));
        EXPECT_EQ(psVar(s.p), s.ps);
        EXPECT_EQ(netVar(s.p), s.net);
        EXPECT_EQ(poolVar(s.p), s.pool);
        EXPECT_EQ(karma(s.p), s.karma);
    }
}

// Which modules each venue type leaves out, as the settings screen offers them.
TEST(Moduller, PaketinSunmadigiModuller)
{
    const auto konsolBilardoda = kume({Modul::kiralama, Modul::oyunTakibi, Modul::kolTakibi, Modul::qorTv});
    EXPECT_EQ(sunulmayanlar(Paket::ps), birlesim(pcModulleri, kume({Modul::qorPool})));
    EXPECT_EQ(sunulmayanlar(Paket::net), kume({Modul::kiralama, Modul::oyunTakibi, Modul::kolTakibi, Modul::kacakOyun,
                                               Modul::qorTv, Modul::qorPool}));
    EXPECT_EQ(sunulmayanlar(Paket::pool), birlesim(pcModulleri, konsolBilardoda));
    EXPECT_EQ(sunulmayanlar(Paket::poolPs), pcModulleri);
    EXPECT_EQ(sunulmayanlar(Paket::psNet), kume({Modul::qorPool}));
    EXPECT_EQ(sunulmayanlar(Paket::poolNet), konsolBilardoda);
    EXPECT_TRUE(sunulmayanlar(Paket::multi).empty());

    std::set<Modul> jovada;
    for (Modul m : tumModuller())
        if (izinli(Paket::jova, m))
            jovada.insert(m);
    EXPECT_EQ(jovada, kume({Modul::simulator, Modul::tutaraGore, Modul::onOdeme, Modul::masaAktar,
                            Modul::hesapBirlestir, Modul::ucretsizKapatma, Modul::istatistik, Modul::masaGeliri,
                            Modul::kesintiRaporu}));
}

TEST(Moduller, ModulAcikSiraylaKurallar)
{
    AppSettings a;
    EXPECT_TRUE(a.modulAcik(Modul::stok));
    EXPECT_FALSE(a.modulAcik(Modul::sadakat));

    // Coming soon wins over the switch, even for one that is on by default.
    a.modulDegistir(Modul::wifiSatis, true);
    EXPECT_FALSE(a.modulAcik(Modul::wifiSatis));
    EXPECT_TRUE(a.moduller.value(Modul::bilgiFisi));
    EXPECT_FALSE(a.modulAcik(Modul::bilgiFisi));

    // The venue type filters without touching the switch.
    a.modulDegistir(Modul::pcKontrol, true);
    EXPECT_FALSE(a.modulAcik(Modul::pcKontrol));
    a.paket = Paket::psNet;
    EXPECT_TRUE(a.modulAcik(Modul::pcKontrol));

    a.paket = Paket::jova;
    a.modulDegistir(Modul::simulator, false);
    EXPECT_TRUE(a.modulAcik(Modul::simulator));
    EXPECT_FALSE(a.modulAcik(Modul::stok));
    EXPECT_TRUE(a.jovaOnayKasada());

    a.paket = Paket::pool;
    a.modulDegistir(Modul::kacakOyun, true);
    a.modulDegistir(Modul::kolTakibi, true);
    EXPECT_TRUE(a.modulAcik(Modul::kacakOyun));
    EXPECT_FALSE(a.modulAcik(Modul::kolTakibi));
    EXPECT_FALSE(a.jovaOnayKasada());
}

TEST(Moduller, GrupDegistirBirKezBildirir)
{
    AppSettings a;
    int bildirim = 0;
    QObject::connect(&a, &AppSettings::degisti, [&] { ++bildirim; });
    a.grupDegistir(ModulGrubu::internet, true);
    EXPECT_EQ(bildirim, 1);
    for (Modul m : {Modul::qrMenu, Modul::musteriUygulamasi, Modul::onlineRandevu, Modul::yoneticiUygulamasi,
                    Modul::bosSaatKampanya, Modul::smsBildirim, Modul::cokluSube})
        EXPECT_TRUE(a.moduller.value(m)) << json::enumAdiSv(m);
    EXPECT_TRUE(a.modulAcik(Modul::musteriUygulamasi));
    EXPECT_FALSE(a.modulAcik(Modul::smsBildirim));
    EXPECT_FALSE(a.modulAcik(Modul::cokluSube));
    EXPECT_FALSE(a.modulAcik(Modul::ekDare)); // another group stays as it was
}
