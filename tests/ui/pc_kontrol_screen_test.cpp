// The PC control screen against the real agent server with agents on
// loopback: the counts and bulk power actions, the rule fields (lists, the
// number boxes' limits, the announcement), the readings, the printers'
// charge choice and the game-menu dialog.

#include "goruntu_yardim.h"
#include "net/ajan_yardim.h"
#include "stok_yardimci.h"

#include "data/net/ajan_sunucusu.h"
#include "features/ayarlar/ayar_bolumu.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/pc_kontrol/pc_kontrol_screen.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QNetworkDatagram>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUdpSocket>

using namespace Qt::StringLiterals;
using namespace stok_test;

namespace {

Station pc(const QString& id, const QString& ad, const QString& tur = u"PC"_s)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = u"Salon"_s;
    return s;
}

void yaz(QLineEdit* alan, const QString& metin)
{
    alan->setFocus();
    alan->selectAll();
    if (metin.isEmpty())
        QTest::keyClick(alan, Qt::Key_Backspace);
    else
        QTest::keyClicks(alan, metin);
}

class PcKontrolTest : public StokFixture
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        a.paket = Paket::net;
        for (Modul m : {Modul::pcKontrol, Modul::performansTakibi, Modul::acilisDuyurusu, Modul::oturumTemizlik,
                        Modul::oyunMenusu, Modul::masadanCikti, Modul::yasakliProgram, Modul::ekranIzleme})
            a.moduller[m] = true;
        a.moduller[Modul::hizSiniri] = false;
        d->masalar = {pc(u"pc1"_s, u"PC 1"_s), pc(u"pc2"_s, u"PC 2"_s), pc(u"ps1"_s, u"PS 1"_s, u"PS5"_s),
                      pc(u"pc3"_s, u"PC 3"_s), pc(u"pc4"_s, u"PC 4"_s)};
        for (const char* id : {"pc1", "pc2", "pc3", "pc4"})
            d->simKodlari.insert(QString::fromLatin1(id), u"30000"_s + QString::fromLatin1(id).right(1));
        ASSERT_TRUE(uyandirma.bind(QHostAddress::LocalHost, 0));
        jova = std::make_unique<JovaSunucu>(*d);
        JovaSunucu::Ag ag = ajan_test::loopbackAgi();
        ag.uyandirmaHedefi = QHostAddress::LocalHost;
        ag.uyandirmaPortlari = {uyandirma.localPort()};
        jova->agAyarla(ag);
        ASSERT_TRUE(jova->baslat());
    }
    void TearDown() override
    {
        ajanlar.clear();
        ekran = nullptr;
        pencere.reset();
        jova.reset();
        StokFixture::TearDown();
        Tema::sifirla();
    }
    ajan_test::Ajan* bagla(const QString& id)
    {
        auto ajan = std::make_unique<ajan_test::Ajan>(jova->dinlenenPort());
        EXPECT_TRUE(ajan->baglandi);
        ajan->merhaba(d->simKodlari.value(id, QString()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return jova->bagli(id); }, 3000));
        ajanlar[id] = std::move(ajan);
        return ajanlar[id].get();
    }
    PcKontrolScreen* ac()
    {
        ekran = goster(new PcKontrolScreen(*d, a, jova.get()));
        return ekran;
    }
    template <typename T = QWidget>
    T* bul(const QString& ad) const
    {
        for (T* w : ekran->findChildren<T*>(ad))
            if (w->isVisible())
                return w;
        return nullptr;
    }
    QStringList panelBasliklari(const QString& panel) const { return yazilar(bul(panel)); }

    QUdpSocket uyandirma;
    std::unique_ptr<JovaSunucu> jova;
    std::map<QString, std::unique_ptr<ajan_test::Ajan>> ajanlar;
    PcKontrolScreen* ekran = nullptr;
};

} // namespace

TEST_F(PcKontrolTest, CountsAndBulkPowerActions)
{
    ac();
    // Nobody connected: every PC counts as closed.
    EXPECT_TRUE(panelBasliklari(u"acmaKapatma"_s).contains(u"4 PC · 0 açık ve bağlı · 4 kapalı ya da bağlantısız"_s));
    EXPECT_EQ(bul<QPushButton>(u"bosPcleriKapat"_s)->text(), u"Boş PC'leri kapat (0)"_s);
    EXPECT_FALSE(bul<QPushButton>(u"bosPcleriKapat"_s)->isEnabled());
    EXPECT_EQ(bul<QPushButton>(u"kapalilariAc"_s)->text(), u"Kapalı PC'leri aç (4)"_s);
    EXPECT_TRUE(ekran->duvarDugmesi()->isVisible());
    EXPECT_FALSE(ekran->duvarDugmesi()->isEnabled());

    ajan_test::Ajan* a1 = bagla(u"pc1"_s);
    bagla(u"pc2"_s);
    // A connected PC with an open session is neither idle nor closed.
    d->oturumlar.insert(u"pc2"_s, Session(*d->stationById(u"pc2"_s), saat::simdi(), SessionConfig{}));
    Q_EMIT d->degisti();
    bekle();
    EXPECT_EQ(ekran->bosPcler(), QStringList{u"pc1"_s});
    EXPECT_EQ(ekran->kapaliPcler(), (QStringList{u"pc3"_s, u"pc4"_s}));
    EXPECT_TRUE(panelBasliklari(u"acmaKapatma"_s).contains(u"4 PC · 2 açık ve bağlı · 2 kapalı ya da bağlantısız"_s));
    EXPECT_TRUE(ekran->duvarDugmesi()->isEnabled());

    // Shutting down asks first; refused, nothing goes out.
    dialogda<OnayDialog>([](OnayDialog* o) {
        EXPECT_TRUE(yazilar(o).contains(u"1 boş bilgisayar kapatılsın mı?"_s));
        EXPECT_EQ(o->evetDugmesi()->text(), u"Kapat"_s);
        o->hayirDugmesi()->click();
    });
    bul<QPushButton>(u"bosPcleriKapat"_s)->click();
    bekle();
    EXPECT_FALSE(a1->tipler().contains(u"guc"_s));
    dialogda<OnayDialog>([](OnayDialog* o) { o->evetDugmesi()->click(); });
    bul<QPushButton>(u"bosPcleriKapat"_s)->click();
    const auto guc = a1->bekle(u"guc"_s);
    ASSERT_TRUE(guc);
    EXPECT_EQ(json::jStr(json::Okuyucu(*guc)["islem"]), u"kapat"_s);
    EXPECT_TRUE(bildirimler().contains(u"1 bilgisayar 10 saniye içinde kapanacak."_s));

    // Waking: one PC's address is known, the other's is not.
    d->pcMacleri.insert(u"pc3"_s, {u"A1:B2:C3:D4:E5:F6"_s});
    bul<QPushButton>(u"kapalilariAc"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return bildirimler().contains(u"1 bilgisayara açma komutu gönderildi. 1 bilgisayarın ağ adresi bilinmiyor "
                                          u"(QOR bir kez bağlanınca öğrenilir)."_s);
        },
        3000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return uyandirma.hasPendingDatagrams(); }, 2000));
    EXPECT_EQ(uyandirma.receiveDatagram().data().size(), 102);
}

TEST_F(PcKontrolTest, ListFieldsStoreCleanedProgramNames)
{
    a.pcKurallari.temizlik = true;
    ac();
    QPlainTextEdit* yasakli = bul<ListeAlani>(u"yasakliAlani"_s)->kutu()->cokSatirAlani();
    yasakli->selectAll();
    QTest::keyClicks(yasakli, u"Discord, steam.EXE;cmd"_s);
    QTest::keyClick(yasakli, Qt::Key_Return);
    QTest::keyClick(yasakli, Qt::Key_Return);
    QTest::keyClicks(yasakli, u"discord"_s);
    // Typing alone saves nothing, and a redraw keeps the text.
    a.bildir();
    bekle();
    EXPECT_TRUE(a.pcKurallari.yasakli.isEmpty());
    EXPECT_EQ(bul<ListeAlani>(u"yasakliAlani"_s)->kutu()->cokSatirAlani(), yasakli);
    bul<ListeAlani>(u"yasakliAlani"_s)->kaydetDugmesi()->click();
    bekle();
    EXPECT_EQ(a.pcKurallari.yasakli, (QStringList{u"discord.exe"_s, u"steam.exe"_s, u"cmd.exe"_s}));
    EXPECT_TRUE(bildirimler().contains(u"Kaydedildi. Bağlı bilgisayarlara hemen gönderilir."_s));

    QPlainTextEdit* kapat = bul<ListeAlani>(u"sonlandirAlani"_s)->kutu()->cokSatirAlani();
    QTest::keyClicks(kapat, u"Steam"_s);
    bul<ListeAlani>(u"sonlandirAlani"_s)->kaydetDugmesi()->click();
    EXPECT_EQ(a.pcKurallari.sonlandir, QStringList{u"steam.exe"_s});

    // The clean-up's list and boxes show only while it is switched on.
    bul<AyarAnahtari>(u"temizlik"_s)->kutu()->click();
    bekle();
    EXPECT_FALSE(a.pcKurallari.temizlik);
    EXPECT_FALSE(bul(u"sonlandirAlani"_s));
    EXPECT_FALSE(bul(u"masaustu"_s));
}

TEST_F(PcKontrolTest, NumberBoxesSaveAtOnceWithinTheirLimits)
{
    ac();
    const struct
    {
        const char* kutu;
        QString yazilan;
        qint64 PcKurallari::*alan;
        qint64 beklenen;
    } vakalar[] = {
        {"isiSiniri", QString(), &PcKurallari::isiSiniri, 0},
        {"isiSiniri", u"150"_s, &PcKurallari::isiSiniri, 120},
        {"isiSiniri", u"85"_s, &PcKurallari::isiSiniri, 85},
        {"cpuSiniri", u"250"_s, &PcKurallari::cpuSiniri, 100},
        {"ramSiniri", u"42"_s, &PcKurallari::ramSiniri, 42},
        {"ramSiniri", QString(), &PcKurallari::ramSiniri, 0},
    };
    for (const auto& v : vakalar) {
        auto* k = bul<SayiKutusu>(QString::fromLatin1(v.kutu));
        ASSERT_TRUE(k) << v.kutu;
        yaz(k->alan(), v.yazilan);
        EXPECT_EQ(a.pcKurallari.*v.alan, v.beklenen) << v.kutu << " " << qPrintable(v.yazilan);
        bekle();
    }
}

TEST_F(PcKontrolTest, ReadingsTurnOldAfterThreeWholeMinutes)
{
    ac();
    EXPECT_TRUE(bul(u"olcumYok"_s));
    const Tarih simdi = saat::simdi();
    SiraliHarita<QString, qint64> olcum;
    olcum.insert(u"cpu"_s, 55);
    olcum.insert(u"ram"_s, 40);
    olcum.insert(u"isi"_s, 70);
    olcum.insert(u"disk"_s, 81);
    d->performansOlcumleri.insert(u"pc3"_s, {olcum, Tarih::fromUs(simdi.us() - 179'000'000)});
    d->performansOlcumleri.insert(u"pc1"_s, {olcum, Tarih::fromUs(simdi.us() - 180'000'000)});
    d->performansUyarilari.insert(u"pc1"_s, u"cpu"_s);
    Q_EMIT d->degisti();
    bekle();
    QStringList sira;
    QMap<QString, QStringList> satirlar;
    for (QWidget* w : ekran->findChildren<QWidget*>(u"olcumSatiri"_s))
        if (w->isVisible()) {
            sira << w->property("masa").toString();
            satirlar[w->property("masa").toString()] = yazilar(w);
        }
    EXPECT_EQ(sira, (QStringList{u"pc1"_s, u"pc3"_s}));
    EXPECT_TRUE(satirlar[u"pc3"_s].contains(u"işlemci %55 · bellek %40 · işlemci 70°C · disk %81 dolu"_s));
    EXPECT_FALSE(satirlar[u"pc3"_s].contains(u"eski ölçüm"_s));
    EXPECT_TRUE(satirlar[u"pc1"_s].contains(u"eski ölçüm"_s));
    for (QWidget* w : ekran->findChildren<QWidget*>(u"olcumSatiri"_s))
        if (w->isVisible()) {
            const bool uyarili = w->property("masa") == u"pc1"_s;
            EXPECT_EQ(w->findChild<QLabel*>(u"olcumDegerleri"_s)->property("uyarili").toBool(), uyarili);
        }
}

TEST_F(PcKontrolTest, PrinterWithADeletedServiceChargesNothing)
{
    YaziciHizmeti siyah;
    siyah.id = u"y1"_s;
    siyah.ad = u"Siyah beyaz"_s;
    siyah.fiyat = 250;
    YaziciHizmeti renkli;
    renkli.id = u"y2"_s;
    renkli.ad = u"Renkli"_s;
    d->yaziciHizmetleri = KayitListesi<YaziciHizmeti>(std::vector<YaziciHizmeti>{siyah, renkli});
    d->ciktiYazicilari.insert(u"HP LaserJet"_s, u"silinen"_s);
    d->ciktiYazicilari.insert(u"Canon"_s, u"y1"_s);
    a.moduller[Modul::yaziciTarayici] = false;
    ac();
    EXPECT_TRUE(bul(u"yaziciModuluKapali"_s));
    QMap<QString, QComboBox*> listeler;
    for (QComboBox* c : ekran->findChildren<QComboBox*>(u"yaziciHizmeti"_s))
        listeler[c->property("yazici").toString()] = c;
    ASSERT_EQ(listeler.size(), 2);
    QComboBox* hp = listeler[u"HP LaserJet"_s];
    QStringList ogeler;
    for (int i = 0; i < hp->count(); ++i)
        ogeler << hp->itemText(i);
    EXPECT_EQ(ogeler, (QStringList{u"Siyah beyaz · "_s + money::formatTl(250), u"Renkli · fiyat yok"_s, u"Ücret alma"_s}));
    EXPECT_EQ(hp->currentText(), u"Ücret alma"_s);
    EXPECT_EQ(listeler[u"Canon"_s]->currentIndex(), 0);

    hp->setCurrentIndex(1);
    Q_EMIT hp->activated(1);
    bekle();
    EXPECT_EQ(d->ciktiYazicilari.value(u"HP LaserJet"_s), u"y2"_s);
}

TEST_F(PcKontrolTest, AnnouncementSavedWhileOffAsksToSwitchItOn)
{
    ac();
    QPlainTextEdit* alan = bul<MetinKutusu>(u"duyuruMetni"_s)->cokSatirAlani();
    QTest::keyClicks(alan, u"  Hafta sonu 3 saat alana 1 saat hediye.  "_s);
    bul<QPushButton>(u"duyuruKaydet"_s)->click();
    EXPECT_EQ(a.pcKurallari.duyuru, u"Hafta sonu 3 saat alana 1 saat hediye."_s);
    EXPECT_FALSE(a.pcKurallari.duyuruAcik);
    EXPECT_TRUE(bildirimler().contains(u"Kaydedildi. Göstermek için sağ üstteki anahtarı aç."_s));

    // The switch saves the field's text with it.
    QTest::keyClicks(alan, u" Çay bizden."_s);
    bul<QCheckBox>(u"duyuruAcik"_s)->click();
    EXPECT_TRUE(a.pcKurallari.duyuruAcik);
    EXPECT_EQ(a.pcKurallari.duyuru, u"Hafta sonu 3 saat alana 1 saat hediye.   Çay bizden."_s);
    bekle();
    bul<QPushButton>(u"duyuruKaydet"_s)->click();
    EXPECT_TRUE(bildirimler().contains(u"Duyuru kaydedildi, bağlı PC'lerde hemen görünür."_s));

    // Never more than 300 characters.
    alan->selectAll();
    QTest::keyClicks(alan, QString(320, u'x'));
    EXPECT_EQ(alan->toPlainText().size(), 300);
}

TEST_F(PcKontrolTest, GameMenuDialogChecksAndSaves)
{
    ac();
    EXPECT_TRUE(bul(u"oyunYok"_s));
    dialogda<OyunSecimPenceresi>([](OyunSecimPenceresi* p) {
        EXPECT_EQ(p->oyun.kaynak, OyunKaynagi::steam);
        EXPECT_EQ(p->oyun.kategori, u"Oyun"_s);
        // A link makes it a program; Steam makes it a game again.
        p->kaynakSec(OyunKaynagi::link);
        EXPECT_EQ(p->oyun.kategori, u"Program"_s);
        p->kaynakSec(OyunKaynagi::steam);
        EXPECT_EQ(p->oyun.kategori, u"Oyun"_s);
        QTest::keyClicks(p->findChild<MetinKutusu*>(u"oyunAdi"_s)->satirAlani(), u"Counter-Strike 2"_s);
        QTest::keyClicks(p->findChild<MetinKutusu*>(u"oyunHedefi"_s)->satirAlani(), u"cs2"_s);
        p->findChild<QPushButton*>(u"kaydet"_s)->click();
        bekle();
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->hata, u"Steam oyun numarası rakam olmalı (mağaza adresindeki sayı)."_s);
        EXPECT_TRUE(yazilar(p).contains(*p->hata));
        // The source changes, the typed target stays.
        p->kaynakSec(OyunKaynagi::program);
        EXPECT_EQ(p->findChild<MetinKutusu*>(u"oyunHedefi"_s)->metin(), u"cs2"_s);
        yaz(p->findChild<MetinKutusu*>(u"oyunHedefi"_s)->satirAlani(), u" C:\\Games\\CS2\\CS2.EXE "_s);
        p->findChild<QPushButton*>(u"kaydet"_s)->click();
    });
    bul<QPushButton>(u"oyunEkle"_s)->click();
    bekle();
    ASSERT_EQ(a.oyunMenusu.size(), 1);
    const MenuOyunu o = a.oyunMenusu.first();
    EXPECT_TRUE(o.id.startsWith(u"oy"_s));
    EXPECT_EQ(o.ad, u"Counter-Strike 2"_s);
    EXPECT_EQ(o.kaynak, OyunKaynagi::program);
    EXPECT_EQ(o.hedef, u"C:\\Games\\CS2\\CS2.EXE"_s);
    EXPECT_EQ(o.kategori, u"Program"_s);
    d->oyunAcilislari.insert(o.id, 7);
    Q_EMIT d->degisti();
    bekle();
    EXPECT_TRUE(yazilar(bul(u"oyunMenusu"_s)).contains(u"Oyun menüsü (1)"_s));
    EXPECT_TRUE(yazilar(bul(u"oyunSatiri"_s)).contains(u"7 kez açıldı"_s));

    // Deleting asks by name.
    dialogda<OyunSecimPenceresi>([](OyunSecimPenceresi* p) {
        dialogda<OnayDialog>([](OnayDialog* s) {
            EXPECT_TRUE(yazilar(s).contains(u"Counter-Strike 2 menüden kaldırılsın mı?"_s));
            s->evetDugmesi()->click();
        });
        p->findChild<QPushButton*>(u"sil"_s)->click();
    });
    qobject_cast<DokunulanSatir*>(bul(u"oyunSatiri"_s))->click();
    bekle();
    EXPECT_TRUE(a.oyunMenusu.isEmpty());
}

TEST_F(PcKontrolTest, PanelsFollowTheirModules)
{
    for (Modul m : {Modul::pcKontrol, Modul::performansTakibi, Modul::acilisDuyurusu, Modul::oturumTemizlik,
                    Modul::oyunMenusu, Modul::masadanCikti, Modul::yasakliProgram, Modul::ekranIzleme})
        a.moduller[m] = false;
    ac();
    for (const QString& ad : {u"acmaKapatma"_s, u"performans"_s, u"acilisDuyurusu"_s, u"oturumTemizlik"_s,
                              u"oyunMenusu"_s, u"masadanCikti"_s, u"yasakliProgram"_s, u"hizPaneli"_s})
        EXPECT_FALSE(bul(ad)) << qPrintable(ad);
    EXPECT_FALSE(ekran->duvarDugmesi()->isVisible());
    a.modulDegistir(Modul::hizSiniri, true);
    bekle();
    EXPECT_TRUE(ekran->hizPaneli());
    EXPECT_TRUE(bul(u"hizPaneli"_s));
}

class PcKontrolCizim : public PcKontrolTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(PcKontrolCizim, WholeScreen)
{
    zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik).uygula();
    a.moduller[Modul::hizSiniri] = true;
    a.pcKurallari.temizlik = true;
    MenuOyunu o;
    o.id = u"oy1"_s;
    o.ad = u"Valorant"_s;
    o.kaynak = OyunKaynagi::riot;
    o.hedef = u"valorant"_s;
    a.oyunMenusu << o;
    d->ciktiYazicilari.insert(u"HP LaserJet Pro"_s, QString());
    SiraliHarita<QString, qint64> olcum;
    olcum.insert(u"cpu"_s, 35);
    olcum.insert(u"gpu"_s, 60);
    d->performansOlcumleri.insert(u"pc1"_s, {olcum, saat::simdi()});
    bagla(u"pc1"_s);
    ac();
    pencere->resize(1100, 2400);
    goruntu::kaydetVeDenetle(pencere.get(), u"pc_kontrol_screen"_s, GetParam());
    dialogda<OyunSecimPenceresi>([&](OyunSecimPenceresi* p) {
        goruntu::kaydetVeDenetle(p, u"oyun_penceresi"_s, GetParam());
        p->reject();
    });
    ekran->_oyunPenceresi(o);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, PcKontrolCizim, ::testing::Bool());
