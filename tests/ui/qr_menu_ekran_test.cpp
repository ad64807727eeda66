// The QR menu screen offscreen: the warning strip and the state line,
// renewing the venue's code only with a manager, and the saved cards read
// back by a QR reader.

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/bulut.h"
#include "data/parcalar/qr_islemleri.h"
#include "features/qr_menu/qr_menu_screen.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "goruntu_yardim.h"

#include "core/saat.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class QrMenuEkrani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 12, 15, 21, 5));
        d = DareStore::demo();
        a.paket = Paket::multi;
        a.isletmeAdi = u"Çağ Salonu"_s;
        Kullanici yonetici;
        yonetici.id = u"y1"_s;
        yonetici.ad = u"Deniz"_s;
        yonetici.rol = Rol::yonetici;
        yonetici.pinAyarla(u"1234"_s);
        Kullanici kasiyer;
        kasiyer.id = u"k1"_s;
        kasiyer.ad = u"Ece"_s;
        kasiyer.rol = Rol::kasiyer;
        kasiyer.pinAyarla(u"5678"_s);
        a.kullanicilar = {yonetici, kasiyer};
        a.secili = kasiyer;
        d->ayarlar = &a;
        bulut = std::make_unique<Bulut>(veri.path(), [] { return BelgeMetni::tek("{}"); });
        ekran = std::make_unique<QrMenuScreen>(*d, a);
        ekran->bulut = bulut.get();
        ekran->veriKlasoru = veri.path();
        ekran->klasoruAc = [this](const QString& k) { acilan = k; };
        ekran->resize(1200, 900);
        ekran->show();
        ekran->yenile();
    }
    void TearDown() override
    {
        ekran.reset();
        saat::serbest();
    }

    // Answers the modal dialogs as they come, in order.
    void yanitla(std::vector<std::function<void(QWidget*)>> cevaplar)
    {
        auto sira = std::make_shared<std::vector<std::function<void(QWidget*)>>>(std::move(cevaplar));
        auto* bekci = new QTimer(ekran.get());
        bekci->setInterval(10);
        QObject::connect(bekci, &QTimer::timeout, bekci, [sira, bekci] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m->property("yanitlandi").toBool())
                return;
            m->setProperty("yanitlandi", true);
            auto f = sira->front();
            sira->erase(sira->begin());
            if (sira->empty()) {
                bekci->stop();
                bekci->deleteLater();
            }
            f(m);
        });
        bekci->start();
    }

    QTemporaryDir veri;
    AppSettings a;
    std::unique_ptr<DareStore> d;
    std::unique_ptr<Bulut> bulut;
    std::unique_ptr<QrMenuScreen> ekran;
    QString acilan;
};

TEST_F(QrMenuEkrani, TheStripAndTheStateTellWhyTheMenuIsOffline)
{
    struct Durum
    {
        const char* ad;
        bool qrMenu, uygulama, giris;
        std::optional<QString> hata;
        QString serit, durum, isaret;
    };
    const QString kapali = u"QR menü modülü kapalı. Ayarlar → Modüller bölümünden \"QR menü\"yü aç."_s;
    const QString girisYok = u"QR menü bulut üzerinden çalışır. Önce Ayarlar → Bulut hesabı bölümünden giriş yap."_s;
    const QString izin = u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s;
    const std::vector<Durum> durumlar{
        {"module off, member app on", false, true, true, std::nullopt, kapali, u"Menü yayında değil"_s, u"durumBekle"_s},
        {"not signed in", true, false, false, std::nullopt, girisYok, u"Menü yayında değil"_s, u"durumBekle"_s},
        {"signed in with a failure", true, false, true, izin, izin, u"Menü yayında"_s, u"durumBekle"_s},
        {"online", true, false, true, std::nullopt, QString(), u"Menü yayında"_s, u"durumTamam"_s},
    };
    for (const Durum& c : durumlar) {
        a.moduller[Modul::qrMenu] = c.qrMenu;
        a.moduller[Modul::musteriUygulamasi] = c.uygulama;
        if (c.giris) {
            bulut->uid = u"u1"_s;
            bulut->yenileme = u"r"_s;
        } else {
            bulut->uid.reset();
        }
        bulut->qrHatasi = c.hata;
        ekran->yenile();
        EXPECT_EQ(ekran->uyariMetni(), c.serit) << c.ad;
        EXPECT_EQ(ekran->durumMetni(), c.durum) << c.ad;
        EXPECT_TRUE(ekran->findChild<QLabel*>(c.isaret)) << c.ad;
    }

    // The counts, the last poll and the waiting requests.
    bulut->sonQrKontrol = Tarih::yerel(2026, 12, 15, 9, 7);
    d->qrIstekleri.push_back(QrIstek{u"q1"_s, u"hesap"_s, u"ps1"_s, u"PS 1"_s, {}, {}, {}, saat::simdi()});
    ekran->yenile();
    QStringList yazilar;
    for (const QLabel* l : ekran->findChildren<QLabel*>())
        yazilar << l->text();
    EXPECT_TRUE(yazilar.contains(u"Son kontrol: 09:07"_s));
    EXPECT_TRUE(yazilar.contains(u"1 istek bekliyor (Dare ekranında)"_s));
    const json::Object menu = QrIslemleri::qrMenuVerisi(*d);
    const qsizetype urun = qsizetype(json::jList(json::Okuyucu(menu)["urunler"]).size());
    EXPECT_TRUE(yazilar.contains(QString::number(urun) + u" ürün · "_s + QString::number(d->masalar.size()) + u" masa"_s));
}

// With no table the card panel says so; the first table's card replaces
// the line.
TEST_F(QrMenuEkrani, WithoutTablesTheCardPanelSaysSo)
{
    const QList<Station> masalar = d->masalar;
    ASSERT_FALSE(masalar.empty());
    d->masalar.clear();
    ekran->yenile();
    const auto* bos = ekran->findChild<QLabel*>(u"qrMasaYok"_s);
    ASSERT_NE(bos, nullptr);
    EXPECT_FALSE(bos->isHidden());
    EXPECT_EQ(bos->text(), u"Henüz masa yok. Masa ekleyince her masanın QR kartı burada çıkar."_s);
    d->masalar = {masalar.front()};
    ekran->yenile();
    EXPECT_EQ(ekran->findChild<QLabel*>(u"qrMasaYok"_s), nullptr);
    EXPECT_NE(ekran->kart(masalar.front().id), nullptr);
}

// The page is built anew on every change of the store, a request from a
// table among them: the button the keyboard was on keeps the focus.
TEST_F(QrMenuEkrani, ARedrawKeepsTheKeyboardOnItsButton)
{
    QApplication::setActiveWindow(ekran.get());
    for (const QString& ad : {u"qrYenile"_s, u"kopyala_"_s + d->masalar[1].id}) {
        SCOPED_TRACE(ad.toStdString());
        auto* dugme = ekran->findChild<QPushButton*>(ad);
        ASSERT_NE(dugme, nullptr);
        dugme->setFocus();
        ASSERT_TRUE(dugme->hasFocus());
        d->qrIstekleri.push_back(QrIstek{u"q"_s + ad, u"garson"_s, u"ps1"_s, u"PS 1"_s, {}, {}, {}, saat::simdi()});
        ekran->yenile();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), ad);
        EXPECT_NE(QApplication::focusWidget(), dugme);
    }
}

TEST_F(QrMenuEkrani, RenewingTheCodeNeedsAManagerAndRedrawsEveryCard)
{
    const QString eski = QrIslemleri::qrKoduAl(*d);
    auto evet = [](QWidget* m) {
        if (auto* o = qobject_cast<OnayDialog*>(m))
            o->evetDugmesi()->click();
    };
    struct Durum
    {
        const char* ad;
        std::vector<std::function<void(QWidget*)>> cevaplar;
        bool yenilenir;
    };
    const std::vector<Durum> durumlar{
        {"the question declined", {[](QWidget* m) {
             if (auto* o = qobject_cast<OnayDialog*>(m))
                 o->hayirDugmesi()->click();
         }},
         false},
        {"no manager approves", {evet, [](QWidget* m) { qobject_cast<QDialog*>(m)->reject(); }}, false},
        {"the manager's PIN", {evet, [](QWidget* m) {
             auto* o = qobject_cast<OnayPenceresi*>(m);
             ASSERT_TRUE(o);
             o->cipler()[0]->click();
             o->pinAlani()->setText(u"1234"_s);
             o->onaylaDugmesi()->click();
         }},
         true},
    };
    for (const Durum& c : durumlar) {
        const QString once = d->qrKodu;
        yanitla(c.cevaplar);
        ekran->kodlariYenile();
        EXPECT_EQ(d->qrKodu != once, c.yenilenir) << c.ad;
    }
    ASSERT_NE(d->qrKodu, eski);
    for (const Station& s : d->masalar) {
        ASSERT_TRUE(ekran->kart(s.id)) << s.id.toStdString();
        EXPECT_TRUE(ekran->kart(s.id)->adres().contains(u"s="_s + d->qrKodu)) << s.id.toStdString();
    }

    // A manager renews without being asked for a PIN.
    a.secili = a.kullanicilar.front();
    const QString once = d->qrKodu;
    yanitla({evet});
    ekran->kodlariYenile();
    EXPECT_NE(d->qrKodu, once);
}

TEST_F(QrMenuEkrani, SavedCardsReadBackAsTheirTablesAddresses)
{
    const QString zbarimg = QStandardPaths::findExecutable(u"zbarimg"_s);
    if (zbarimg.isEmpty())
        GTEST_SKIP() << "zbarimg is not installed";
    d->masalar[0].name = u"Masa 3/A"_s;
    d->masalar[1].name = u"?!"_s;
    ekran->yenile();
    QTest::qWait(10);
    ekran->kaydetDugmesi()->click();
    EXPECT_FALSE(ekran->kaydediliyor());
    EXPECT_TRUE(ekran->kaydetDugmesi()->isEnabled());
    const QString klasor = QDir(veri.path()).filePath(u"qr_kodlari"_s);
    EXPECT_EQ(acilan, klasor);
    EXPECT_TRUE(QFile::exists(klasor + u"/QR Masa 3A.png"_s));
    EXPECT_TRUE(QFile::exists(klasor + u"/QR .png"_s));
    for (const Station& s : d->masalar) {
        const QString dosya = QDir(klasor).filePath(QrMenuScreen::dosyaAdi(s.name));
        QProcess p;
        p.start(zbarimg, {u"--quiet"_s, u"--raw"_s, dosya});
        ASSERT_TRUE(p.waitForFinished(20000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), ekran->adres(s)) << s.name.toStdString();
    }
}

// Pictures for a person: online with waiting requests, and with a cloud
// failure in the strip, light and dark.
using QrMenuGoruntu = QrMenuEkrani;

TEST_F(QrMenuGoruntu, LightAndDark)
{
    a.moduller[Modul::qrMenu] = true;
    bulut->uid = u"u1"_s;
    bulut->yenileme = u"r"_s;
    bulut->sonQrKontrol = saat::simdi().addSecs(-4);
    d->qrIstekleri.push_back(QrIstek{u"q1"_s, u"siparis"_s, u"ps1"_s, u"PS 1"_s, {}, {}, {}, saat::simdi()});
    for (const bool koyu : {false, true}) {
        zelvantoTheme(koyu ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::multi)).uygula();
        // The page is made in the theme it is shown in.
        ekran = std::make_unique<QrMenuScreen>(*d, a);
        ekran->bulut = bulut.get();
        ekran->resize(1200, 900);
        ekran->show();
        bulut->qrHatasi.reset();
        ekran->yenile();
        goruntu::kaydetVeDenetle(ekran.get(), u"qr_menu"_s, koyu);
        bulut->qrHatasi = u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s;
        ekran->yenile();
        goruntu::kaydetVeDenetle(ekran.get(), u"qr_menu_hata"_s, koyu);
        bulut->qrHatasi.reset();
        ekran->yenile();
        for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)})
            goruntu::cizVeDenetle(ekran.get(), u"qr_menu_"_s + QString::number(boyut.width()), koyu, boyut);
        // A venue without tables yet.
        const QList<Station> masalar = std::exchange(d->masalar, {});
        ekran->yenile();
        goruntu::cizVeDenetle(ekran.get(), u"qr_menu_masasiz"_s, koyu, QSize(1024, 640));
        d->masalar = masalar;
    }
    Tema::sifirla();
}

TEST(QrMenuDosyaAdi, KeepsLettersDigitsBlanksAndDashesOnly)
{
    const std::pair<QString, QString> durumlar[]{
        {u"Masa 3/A"_s, u"QR Masa 3A.png"_s},
        {u"  Çağrı_Öz-1 "_s, u"QR Çağrı_Öz-1.png"_s},
        {u"?!/"_s, u"QR .png"_s},
        {u"VIP·1"_s, u"QR VIP1.png"_s},
    };
    for (const auto& [ad, dosya] : durumlar)
        EXPECT_EQ(QrMenuScreen::dosyaAdi(ad), dosya) << ad.toStdString();
}

} // namespace
