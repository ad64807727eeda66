// The frame of secondary-register commands: the reply cache, sign-in and
// its lock, sessions, the table checks, the acting user and approvals.

#include "ek_dare_yardim.h"

#include <stdexcept>

using namespace ek_dare_test;
using namespace Qt::StringLiterals;

namespace {

class EkDareCerceve : public EkDareTest
{
protected:
    json::Object giris(const EkDareCihazi& k, const char* kullanici, const char* pin)
    {
        json::Object v;
        v["kullanici"] = kullanici;
        v["pin"] = pin;
        return EkDareIslemleri::ekDareKomut(*d, u"giris"_s, v, k);
    }

    json::Object istekle(const EkDareCihazi& k, const QString& tur, const char* istekNo, const QString& token,
                         json::Object veri = {})
    {
        veri["istekNo"] = istekNo;
        veri["oturum"] = json::str(token);
        return EkDareIslemleri::ekDareKomut(*d, tur, veri, k);
    }
};

TEST_F(EkDareCerceve, RepeatedRequestGetsItsFirstReplyWithoutRunningAgain)
{
    ac("ps1");
    const QString token = oturum(k1, u"kerem"_s);
    json::Object urun;
    urun["masa"] = "ps1";
    urun["urun"] = "cay";
    const json::Object ilk = istekle(k1, u"urun"_s, "100-1", token, urun);
    ASSERT_TRUE(bayrak(ilk, "ok"));
    EXPECT_EQ(istekle(k1, u"urun"_s, "100-1", token, urun), ilk);
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), 1) << "a repeat must not sell twice";

    // Refusals and approval requests are kept too, even once the session is gone.
    json::Object indirim;
    indirim["masa"] = "ps1";
    indirim["tutar"] = 100000;
    const json::Object onay = istekle(k1, u"indirim"_s, "100-2", token, indirim);
    ASSERT_TRUE(bayrak(onay, "onayGerek"));
    saat::ilerletSn(13 * 3600);
    EXPECT_EQ(istekle(k1, u"indirim"_s, "100-2", token, indirim), onay);
    EXPECT_TRUE(bayrak(istekle(k1, u"indirim"_s, "100-3", token, indirim), "oturumYok"));

    // Without a request number nothing is kept.
    const QString yeni = oturum(k1, u"kerem"_s);
    urun["oturum"] = json::str(yeni);
    EkDareIslemleri::ekDareKomut(*d, u"urun"_s, urun, k1);
    EkDareIslemleri::ekDareKomut(*d, u"urun"_s, urun, k1);
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), 3);
}

// Two registers that carry the same name share nothing: replies, sessions
// and locks belong to the register's id.
TEST_F(EkDareCerceve, RegistersOfOneNameAreKeptApart)
{
    ac("ps1");
    json::Object urun;
    urun["masa"] = "ps1";
    urun["urun"] = "cay";
    const QString t1 = oturum(k1, u"kerem"_s);
    const QString t2 = oturum(k2, u"kerem"_s);
    istekle(k1, u"urun"_s, "7-1", t1, urun);
    istekle(k2, u"urun"_s, "7-1", t2, urun);
    EXPECT_EQ(oturumu("ps1").bill.lines().size(), 2) << "the other register's request number is its own";

    const json::Object yabanci = EkDareIslemleri::ekDareKomut(*d, u"hesap"_s, nesne(R"({"masa":"ps1"})"), k2);
    EXPECT_TRUE(bayrak(yabanci, "oturumYok"));
    json::Object v;
    v["oturum"] = json::str(t1);
    v["masa"] = "ps1";
    const json::Object r = EkDareIslemleri::ekDareKomut(*d, u"hesap"_s, v, k2);
    EXPECT_EQ(metin(r, "hata"), u"Oturum geçersiz; yeniden giriş yap."_s);
    EXPECT_TRUE(bayrak(r, "oturumYok"));

    for (int i = 0; i < 5; ++i)
        giris(k1, "kerem", "0000");
    EXPECT_TRUE(bayrak(giris(k2, "kerem", "3333"), "ok")) << "a lock of one register leaves the other alone";
}

TEST_F(EkDareCerceve, EachRegisterKeepsItsNewest300Replies)
{
    const QString t1 = oturum(k1, u"kerem"_s);
    const QString t2 = oturum(k2, u"kerem"_s);
    for (int i = 1; i <= 300; ++i)
        istekle(k1, u"musteriAra"_s, QByteArray::number(i).constData(), t1);
    // Another register's traffic does not push this one's replies out.
    for (int i = 1; i <= 50; ++i)
        istekle(k2, u"musteriAra"_s, QByteArray::number(i).constData(), t2);
    EXPECT_TRUE(d->ekDareCevaplari.find(u"k1"_s)->contains(u"1"_s));
    istekle(k1, u"musteriAra"_s, "301", t1);
    const auto& l = *d->ekDareCevaplari.find(u"k1"_s);
    EXPECT_EQ(l.size(), 300);
    EXPECT_FALSE(l.contains(u"1"_s));
    EXPECT_TRUE(l.contains(u"2"_s));
    EXPECT_TRUE(l.contains(u"301"_s));
}

TEST_F(EkDareCerceve, SignInAndItsLock)
{
    struct Adim
    {
        const char* kullanici;
        const char* pin;
        qint64 ileriSn;
        const char* beklenen; // the refusal, or nullptr for a sign-in
    };
    const std::vector<Adim> adimlar{
        {"yok", "1111", 0, "Kullanıcı bulunamadı."},
        {"kerem", "0000", 0, "PIN yanlış."},
        {"kerem", "0001", 0, "PIN yanlış."},
        {"deniz", "0002", 0, "PIN yanlış."}, // wrong PINs of different users add up
        {"kerem", "0003", 0, "PIN yanlış."},
        {"kerem", "3333", 0, nullptr}, // the right one clears the count
        {"kerem", "0000", 0, "PIN yanlış."},
        {"kerem", "0000", 0, "PIN yanlış."},
        {"kerem", "0000", 0, "PIN yanlış."},
        {"kerem", "0000", 0, "PIN yanlış."},
        // an empty PIN (Return on an empty box) is asked for, never counted
        {"kerem", "", 0, "PIN'i yazın"},
        {"kerem", "", 0, "PIN'i yazın"},
        {"deniz", "", 0, "PIN'i yazın"},
        {"kerem", "", 0, "PIN'i yazın"},
        {"kerem", "", 0, "PIN'i yazın"},
        {"kerem", "0000", 0, "PIN yanlış. Çok sayıda yanlış deneme: giriş 5 dakika kilitlendi."},
        {"kerem", "", 1, "Çok sayıda yanlış PIN girildi. 5 dakika sonra yeniden dene."},
        {"kerem", "3333", 9, "Çok sayıda yanlış PIN girildi. 5 dakika sonra yeniden dene."},
        {"kerem", "3333", 231, "Çok sayıda yanlış PIN girildi. 1 dakika sonra yeniden dene."},
        {"kerem", "0000", 60, "PIN yanlış."}, // the count starts again after the lock
        {"selim", "herhangi", 0, nullptr}, // a user without a PIN signs in with any
        {"selim", "", 0, nullptr},         // an empty one too
    };
    for (std::size_t i = 0; i < adimlar.size(); ++i) {
        const Adim& a = adimlar[i];
        saat::ilerletSn(a.ileriSn);
        const json::Object r = giris(k1, a.kullanici, a.pin);
        if (a.beklenen) {
            EXPECT_EQ(metin(r, "hata"), QString::fromUtf8(a.beklenen)) << "step " << i;
        } else {
            EXPECT_TRUE(bayrak(r, "ok")) << "step " << i;
            EXPECT_EQ(metin(r, "oturum").size(), 32) << "step " << i;
        }
    }
    EXPECT_EQ(olaylar(), (QStringList{u"Kasa 2: Kerem giriş yaptı"_s,
                                      u"Kasa 2: 5 kez yanlış PIN girildi, giriş 5 dakika kilitlendi"_s,
                                      u"Kasa 2: Selim giriş yaptı"_s, u"Kasa 2: Selim giriş yaptı"_s}));
    EXPECT_EQ(olaylar("yanlis_pin"), QStringList()) << "the lock is the secondary register's, not this PC's lock screen's";
}

TEST_F(EkDareCerceve, SessionLivesTwelveHoursFromItsLastUse)
{
    const json::Object g = EkDareIslemleri::ekDareKomut(*d, u"giris"_s, nesne(R"({"kullanici":"kerem","pin":"3333"})"), k1);
    const QString token = metin(g, "oturum");
    const auto hesapSor = [&] {
        json::Object v;
        v["oturum"] = json::str(token);
        return EkDareIslemleri::ekDareKomut(*d, u"musteriAra"_s, v, k1);
    };
    saat::ilerletSn(12 * 3600);
    EXPECT_TRUE(bayrak(hesapSor(), "ok")) << "valid after exactly 12 hours";
    saat::ilerletSn(12 * 3600);
    EXPECT_TRUE(bayrak(hesapSor(), "ok")) << "each command slides the window";
    saat::ilerletSn(12 * 3600 + 1);
    EXPECT_TRUE(bayrak(hesapSor(), "oturumYok"));

    // A user switched off loses his sessions at their next use.
    const QString t = oturum(k1, u"kerem"_s);
    ayar.kullanicilar[2].aktif = false;
    json::Object v;
    v["oturum"] = json::str(t);
    EXPECT_TRUE(bayrak(EkDareIslemleri::ekDareKomut(*d, u"musteriAra"_s, v, k1), "oturumYok"));
    // Opening a session sweeps out the expired ones.
    saat::ilerletSn(12 * 3600 + 1);
    oturum(k1, u"deniz"_s);
    EXPECT_EQ(d->ekDareOturumlari.size(), 1);
}

TEST_F(EkDareCerceve, TableChecks)
{
    ac("ps1");
    saat::ilerletSn(1); // bills opened in one millisecond would share their id
    ac("ps2");
    const QString hizli = DareIslemleri::hizliSatisAc(*d);
    const QString hesapNo = oturumu("ps1").bill.id();
    struct Durum
    {
        const EkDareCihazi* kasa;
        QString masa;
        QString hesapNo;
        const char* hata; // nullptr: the command runs
        bool hesapDegisti;
    };
    const std::vector<Durum> durumlar{
        {&k1, u"ps1"_s, hesapNo, nullptr, false},
        {&k1, u"ps2"_s, hesapNo, "Bu masanın hesabı değişti. Ekranı kapatıp yeniden aç.", true},
        {&k1, u"ps3"_s, hesapNo, "Bu masanın hesabı değişti. Ekranı kapatıp yeniden aç.", true},
        {&k2, u"ps1"_s, QString(), nullptr, false},
        {&k2, u"ps2"_s, QString(), "Bu masa bu ek kasaya verilmemiş.", false},
        {&k2, u"ps3"_s, QString(), "Bu masa bu ek kasaya verilmemiş.", false}, // also without a session
        {&k2, hizli, QString(), nullptr, false}, // quick sales are every register's
    };
    for (const Durum& c : durumlar) {
        json::Object v;
        v["masa"] = json::str(c.masa);
        v["hesapNo"] = json::str(c.hesapNo);
        const json::Object r = komutKasadan(*c.kasa, u"emanetIade"_s, v);
        if (c.hata)
            EXPECT_EQ(metin(r, "hata"), QString::fromUtf8(c.hata)) << qPrintable(c.masa);
        else
            EXPECT_TRUE(bayrak(r, "ok")) << qPrintable(c.masa) << " " << qPrintable(metin(r, "hata"));
        EXPECT_EQ(bayrak(r, "hesapDegisti"), c.hesapDegisti) << qPrintable(c.masa);
    }
    EXPECT_EQ(metin(komut(u"yokBoyle"_s, {}), "hata"), u"Bilinmeyen işlem."_s);
    EXPECT_EQ(metin(komut(QString(), {}), "hata"), u"Bilinmeyen işlem."_s);
}

TEST_F(EkDareCerceve, ActingUserLivesOnlyDuringTheCommand)
{
    ac("ps1");
    std::optional<QString> gorulen;
    QObject::connect(d.get(), &DareStore::degisti, d.get(), [&] { gorulen = d->islemYapan; });
    EXPECT_TRUE(bayrak(komut(u"urun"_s, nesne(R"({"masa":"ps1","urun":"cay"})")), "ok"));
    EXPECT_EQ(gorulen, u"Kerem · Kasa 2"_s);
    islemYapanBos();
    // A malformed field is answered, and leaves no acting user.
    EXPECT_EQ(metin(komut(u"musteriBagla"_s, nesne(R"({"masa":"ps1","musteri":5})")), "hata"),
              u"Müşteri bulunamadı."_s);
    islemYapanBos();
    // A command that ends in an exception (here from a listener of the
    // store) propagates it, and still leaves no acting user.
    const auto atan =
        QObject::connect(d.get(), &DareStore::degisti, d.get(), [] { throw std::runtime_error("dinleyici"); });
    EXPECT_THROW(komut(u"urun"_s, nesne(R"({"masa":"ps1","urun":"cay"})")), std::runtime_error);
    QObject::disconnect(atan);
    islemYapanBos();
    komut(u"giris"_s, {});
    islemYapanBos();
}

TEST_F(EkDareCerceve, Approvals)
{
    ac("ps1");
    oturumu("ps1").bill.addLine(BillLine{u"l1"_s, LineKind::urun, u"Çay"_s, QString(), 30000, u"cay"_s});
    const auto onayla = [&](const char* kullanici, const char* onay) {
        json::Object v = nesne(R"({"masa":"ps1","tutar":20000})");
        if (onay)
            v["onay"] = nesne(onay);
        return komut(u"indirim"_s, v, QString::fromUtf8(kullanici));
    };
    // A manager-only right: a mudur who holds it still needs a yonetici.
    const json::Object r = onayla("mert", nullptr);
    ASSERT_TRUE(bayrak(r, "onayGerek")) << qPrintable(metin(r, "hata"));
    EXPECT_EQ(metin(r, "yetki"), u"indirim"_s);
    EXPECT_EQ(metin(r, "islem"), u"Masa 1 hesabına 200 TL indirim"_s);
    const json::Array& liste = json::Okuyucu(r)["onaylayanlar"].as_array();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(metin(liste[0].as_object(), "id"), u"deniz"_s);
    EXPECT_TRUE(bayrak(liste[0].as_object(), "pinli"));
    EXPECT_TRUE(json::Okuyucu(r).varMi("hesap"));

    EXPECT_EQ(metin(onayla("mert", R"({"id":"mert","pin":"2222"})"), "hata"), u"Onaylayanın bu yetkisi yok."_s);
    EXPECT_EQ(metin(onayla("mert", R"({"id":"kimse","pin":"2222"})"), "hata"), u"Onaylayanın bu yetkisi yok."_s);
    EXPECT_EQ(metin(onayla("mert", R"({"id":"deniz","pin":"9999"})"), "hata"),
              u"Deniz için PIN yanlış ya da tanımlı değil."_s);
    EXPECT_TRUE(bayrak(onayla("mert", R"({"id":"deniz","pin":"1111"})"), "ok"));

    // A right holder without a PIN can never approve.
    d->oturumlar.find(u"ps1"_s)->bill.addLine(BillLine{u"l2"_s, LineKind::urun, u"Tost"_s, QString(), 4000, u"tost"_s});
    const json::Object hediye = komut(u"hediyeSure"_s, nesne(R"({"masa":"ps1","dakika":10,"onay":{"id":"selim","pin":""}})"));
    EXPECT_EQ(metin(hediye, "hata"), u"Selim için PIN yanlış ya da tanımlı değil."_s);
    EXPECT_TRUE(bayrak(hediye, "onayGerek"));
    EXPECT_TRUE(bayrak(komut(u"hediyeSure"_s, nesne(R"({"masa":"ps1","dakika":10})"), u"selim"_s), "ok"))
        << "a holder of the right needs nobody";
}

// Approval PINs are counted per register and approver: the fifth wrong one
// in a row locks that approver on that register for five minutes.
TEST_F(EkDareCerceve, WrongApprovalPinsLockTheApprover)
{
    ac("ps1");
    oturumu("ps1").bill.addLine(BillLine{u"l1"_s, LineKind::urun, u"Çay"_s, QString(), 30000, u"cay"_s});
    const auto onayla = [&](const EkDareCihazi& k, const char* pin) {
        json::Object v = nesne(R"({"masa":"ps1","tutar":2000})");
        v["onay"] = json::Object{{"id", "deniz"}, {"pin", pin}};
        return komutKasadan(k, u"indirim"_s, v);
    };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(metin(onayla(k1, "0000"), "hata"), u"Deniz için PIN yanlış ya da tanımlı değil."_s);
    // An empty PIN is asked for again and never counted, however often.
    for (int i = 0; i < 5; ++i) {
        const json::Object bos = onayla(k1, "");
        EXPECT_EQ(metin(bos, "hata"), u"PIN'i yazın"_s) << i;
        EXPECT_TRUE(bayrak(bos, "onayGerek")) << i;
    }
    EXPECT_TRUE(olaylar().isEmpty());
    const json::Object besinci = onayla(k1, "0000");
    EXPECT_TRUE(bayrak(besinci, "onayGerek"));
    EXPECT_TRUE(metin(besinci, "hata").startsWith(u"Çok sayıda yanlış PIN girildi. "_s)) << qPrintable(metin(besinci, "hata"));
    EXPECT_EQ(olaylar().size(), 1);
    EXPECT_TRUE(olaylar().value(0).startsWith(u"Kasa 2: Deniz için 5 kez yanlış onay PIN'i girildi"_s));
    EXPECT_EQ(olaylar("yanlis_pin"), QStringList());

    saat::ilerletSn(10);
    EXPECT_EQ(metin(onayla(k1, "1111"), "hata"), u"Çok sayıda yanlış PIN girildi. 5 dakika sonra yeniden dene."_s)
        << "the right PIN waits too";
    EXPECT_EQ(metin(onayla(k1, ""), "hata"), u"Çok sayıda yanlış PIN girildi. 5 dakika sonra yeniden dene."_s)
        << "an empty one is told the wait";
    const json::Object baska = onayla(k2, "1111");
    EXPECT_TRUE(bayrak(baska, "ok")) << "another register is not locked: " << qPrintable(metin(baska, "hata"));
    saat::ilerletSn(300);
    EXPECT_EQ(metin(onayla(k1, "0000"), "hata"), u"Deniz için PIN yanlış ya da tanımlı değil."_s);
    EXPECT_TRUE(bayrak(onayla(k1, "1111"), "ok"));
}

} // namespace
