// WhatsApp links: number normalisation, the encoded address, the dialog's
// button and the opening through the desktop's handler.

#include "data/app_settings.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"
#include "platform/adres_ac.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ShellCerceveWhatsapp, NumberNormalisation)
{
    const struct
    {
        const char16_t* girdi;
        std::optional<QString> sonuc;
    } durumlar[] = {
        {u"0532 123 45 67", u"905321234567"_s},
        {u"532 123 45 67", u"905321234567"_s},
        {u"+90 532 123 45 67", u"905321234567"_s},
        {u"00 90 532 123 45 67", u"905321234567"_s},
        {u"(0532) 123-45-67", u"905321234567"_s},
        {u"+49 30 123 45 67", u"49301234567"_s},
        {u"12345678901", u"12345678901"_s},          // 11 digits, no leading 0: as typed
        {u"123456789012345", u"123456789012345"_s},  // 15 digits
        {u"1234567890123456", std::nullopt},         // 16 digits
        {u"123", std::nullopt},
        {u"", std::nullopt},
        {u"4321234567", std::nullopt}, // 10 digits not starting with 5
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(whatsapp::whatsappNumarasi(QString::fromUtf16(d.girdi)), d.sonuc) << QString::fromUtf16(d.girdi).toStdString();
}

TEST(ShellCerceveWhatsapp, MessageIsOneEncodedQueryValue)
{
    const QString mesaj = u"Merhaba Ayşe,\nmasan hazır & seni bekliyor? #1 100%"_s;
    const QString adres = whatsapp::whatsappAdresi(u"905321234567"_s, mesaj);
    EXPECT_TRUE(adres.startsWith(u"https://wa.me/905321234567?text="_s));
    const QUrl url(adres, QUrl::StrictMode);
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.path(), u"/905321234567");
    EXPECT_EQ(QUrlQuery(url).queryItems(QUrl::FullyDecoded).size(), 1);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(u"text"_s, QUrl::FullyDecoded), mesaj);
    EXPECT_FALSE(url.hasFragment());
    EXPECT_TRUE(adres_ac::webGecerli(adres));
}

TEST(ShellCerceveWhatsapp, WebLinksAreHttpOrHttpsWithAHost)
{
    EXPECT_TRUE(adres_ac::webGecerli(u"http://192.168.1.20/test"_s));
    EXPECT_TRUE(adres_ac::webGecerli(u"https://www.google.com/maps/search/?api=1&query=x"_s));
    EXPECT_FALSE(adres_ac::webGecerli(u"file:///etc/passwd"_s));
    EXPECT_FALSE(adres_ac::webGecerli(u"javascript:alert(1)"_s));
    EXPECT_FALSE(adres_ac::webGecerli(u"https://"_s));
    // Update links stay https only.
    EXPECT_FALSE(adres_ac::gecerli(u"http://zelvanto.com"_s));
}

TEST(ShellCerceveWhatsapp, ButtonFollowsThePhoneField)
{
    Tema::sifirla();
    WhatsappPenceresi bos(nullptr, u"Ali · masan hazır"_s, u"Merhaba"_s, QString());
    bos.show();
    EXPECT_FALSE(bos.acDugmesi()->isEnabled());
    EXPECT_FALSE(bos.uyariSatiri()->isVisible());

    WhatsappPenceresi p(nullptr, u"Ali · masan hazır"_s, u"Merhaba"_s, u"0532 12"_s);
    p.show();
    EXPECT_FALSE(p.acDugmesi()->isEnabled());
    EXPECT_TRUE(p.uyariSatiri()->isVisible());
    EXPECT_EQ(p.uyariSatiri()->text(), u"Telefon eksik ya da hatalı (örn. 0532 123 45 67).");
    QLineEdit* alan = p.telefonKutusu()->satirAlani();
    alan->setFocus();
    alan->end(false);
    for (const QChar c : u"3 45 67"_s)
        alan->insert(QString(c)), Q_EMIT alan->textEdited(alan->text());
    EXPECT_TRUE(p.acDugmesi()->isEnabled());
    EXPECT_FALSE(p.uyariSatiri()->isVisible());
}

TEST(ShellCerceveWhatsapp, OpeningGivesTheTypedPhoneOrANotice)
{
    Tema::sifirla();
    QString acilan;
    bool basarili = true;
    whatsapp::aciciAyarla([&](const QString& adres) {
        acilan = adres;
        return basarili;
    });
    QWidget baglam;
    baglam.show();
    auto cevapla = [] {
        QTimer::singleShot(0, [] {
            auto* p = qobject_cast<WhatsappPenceresi*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            p->acDugmesi()->click();
        });
    };
    cevapla();
    EXPECT_EQ(whatsapp::whatsappMesajiAc(&baglam, u"Sipariş"_s, u"  2 koli kola  "_s, u" 0532 123 45 67 "_s),
              u"0532 123 45 67");
    EXPECT_EQ(acilan, u"https://wa.me/905321234567?text=2%20koli%20kola");

    basarili = false;
    cevapla();
    EXPECT_EQ(whatsapp::whatsappMesajiAc(&baglam, u"Sipariş"_s, u"x"_s, u"05321234567"_s), std::nullopt);
    EXPECT_EQ(BildirimKutusu::pencereninki(&baglam)->gorunen(), u"WhatsApp açılamadı. İnternet bağlantısını kontrol et.");
    whatsapp::aciciAyarla({});
}

TEST(ShellCerceveWhatsapp, WaitingListMessageAndPhone)
{
    auto d = DareStore::demo();
    AppSettings a;
    d->ayarlar = &a;
    Bekleyen b;
    b.ad = u"Ayşe"_s;

    a.isletmeAdi = u"Kule"_s;
    a.bekleyenMesaji = u"{ad}, {isletme}: masan hazır {ad}!"_s;
    EXPECT_EQ(whatsapp::bekleyenMesaji(*d, b), u"Ayşe, Kule: masan hazır Ayşe!");
    a.isletmeAdi = u"  "_s;
    EXPECT_EQ(whatsapp::bekleyenMesaji(*d, b), u"Ayşe, salonumuz: masan hazır Ayşe!");
    a.bekleyenMesaji = u"Masan hazır."_s;
    EXPECT_EQ(whatsapp::bekleyenMesaji(*d, b), u"Masan hazır.");
    d->ayarlar = nullptr;
    EXPECT_EQ(whatsapp::bekleyenMesaji(*d, b), u"");

    // The entry's own phone first, then its customer's, else none.
    EXPECT_EQ(whatsapp::bekleyenTelefonu(*d, b), u"");
    Musteri m = d->musteriler[0];
    m.telefon = u"0533 111 22 33"_s;
    d->musteriler.degistir(0, m);
    b.musteriId = m.id;
    EXPECT_EQ(whatsapp::bekleyenTelefonu(*d, b), u"0533 111 22 33");
    b.telefon = u"0544 000 00 00"_s;
    EXPECT_EQ(whatsapp::bekleyenTelefonu(*d, b), u"0544 000 00 00");
}

TEST(ShellCerceveWhatsapp, WaitingEntryIsMarkedOnlyWhenWhatsappOpened)
{
    Tema::sifirla();
    auto d = DareStore::demo();
    AppSettings a;
    d->ayarlar = &a;
    Bekleyen b(u"b1"_s, u"Ayşe"_s, saat::simdi());
    d->bekleyenler.ekle(b);
    QString acilan;
    whatsapp::aciciAyarla([&](const QString& adres) {
        acilan = adres;
        return true;
    });
    QWidget baglam;
    baglam.show();

    // Cancelled: nothing recorded.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    whatsapp::bekleyeneHaberVer(&baglam, *d, b);
    EXPECT_FALSE(d->bekleyenler[0].haberVerildi);
    EXPECT_TRUE(acilan.isEmpty());

    // Opened with a phone typed in the dialog: kept as typed, trimmed.
    QTimer::singleShot(0, [] {
        auto* p = qobject_cast<WhatsappPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(p, nullptr);
        p->telefonKutusu()->metinAyarla(u" 0532 123 45 67 "_s);
        p->acDugmesi()->setEnabled(true);
        p->acDugmesi()->click();
    });
    whatsapp::bekleyeneHaberVer(&baglam, *d, b);
    EXPECT_TRUE(d->bekleyenler[0].haberVerildi);
    EXPECT_EQ(d->bekleyenler[0].telefon, u"0532 123 45 67");
    EXPECT_TRUE(acilan.startsWith(u"https://wa.me/905321234567?text=Merhaba%20Ay%C5%9Fe"_s)) << acilan.toStdString();
    whatsapp::aciciAyarla({});
}
