// Guests' requests on the store: the QR code, the menu, the pending list
// and the answers the guests get.

#include "ek_dare_yardim.h"

#include "data/parcalar/qr_islemleri.h"

#include <QCoreApplication>
#include <QSignalSpy>

using namespace ek_dare_test;
using namespace Qt::StringLiterals;

namespace {

struct QrCevabi
{
    QString id, durum, mesaj;
    friend bool operator==(const QrCevabi&, const QrCevabi&) = default;
};

void PrintTo(const QrCevabi& c, std::ostream* os)
{
    *os << c.id.toStdString() << " " << c.durum.toStdString() << " " << c.mesaj.toStdString();
}

class QrIslemleriTest : public EkDareTest
{
protected:
    void SetUp() override
    {
        EkDareTest::SetUp();
        Product kola = urunTanimi(u"kola"_s, u"Kola"_s, 3000);
        kola.stokTakibi = true; // none in stock
        Product eski = urunTanimi(u"eski"_s, u"Eski"_s, 1000);
        eski.aktif = false;
        d->urunler << kola << eski;
        ayar.modulDegistir(Modul::stok, true);
        d->qrCevapKancasi = [this](const QrIstek& i, const QString& durum, const QString& mesaj) {
            cevaplar.push_back({i.id, durum, mesaj});
        };
    }

    QrIstek istek(const char* id, const char* tip, const char* masa, std::initializer_list<std::pair<const char*, qint64>> kalemler = {},
                  qint64 dakikaOnce = 0)
    {
        QrIstek i;
        i.id = QString::fromUtf8(id);
        i.tip = QString::fromUtf8(tip);
        i.masa = QString::fromUtf8(masa);
        for (const auto& [u, n] : kalemler)
            i.kalemler.insert(QString::fromUtf8(u), n);
        i.zaman = saat::simdi().addMins(-dakikaOnce);
        return i;
    }

    std::vector<QrCevabi> cevaplar;
};

TEST_F(QrIslemleriTest, CodeIsDrawnOnceFromTheUnmistakableLetters)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const QString kod = QrIslemleri::qrKoduAl(*d);
    EXPECT_EQ(kod.size(), 10);
    for (QChar c : kod)
        EXPECT_TRUE(u"abcdefghjkmnpqrstuvwxyz23456789"_s.contains(c)) << qPrintable(kod);
    EXPECT_EQ(QrIslemleri::qrKoduAl(*d), kod);
    EXPECT_EQ(bildirim.count(), 0) << "never told while a screen draws";
    QCoreApplication::processEvents();
    EXPECT_EQ(bildirim.count(), 1);
}

TEST_F(QrIslemleriTest, MenuListsWhatAGuestMayOrder)
{
    ayar.modulDegistir(Modul::oyunTakibi, true);
    ac("ps1");
    const json::Object menu = QrIslemleri::qrMenuVerisi(*d);
    EXPECT_EQ(metin(menu, "isletmeAdi"), ayar.isletmeAdi);
    QStringList urunler;
    for (const json::Value& u : json::Okuyucu(menu)["urunler"].as_array())
        urunler << metin(u.as_object(), "id");
    EXPECT_EQ(urunler, (QStringList{u"cay"_s, u"tost"_s})) << "inactive and sold-out products are left out";
    const json::Array& masalar = json::Okuyucu(menu)["masalar"].as_array();
    ASSERT_EQ(masalar.size(), 4u);
    EXPECT_TRUE(bayrak(masalar[0].as_object(), "acik"));
    EXPECT_FALSE(bayrak(masalar[1].as_object(), "acik"));
    EXPECT_EQ(json::Okuyucu(masalar[0])["psOyunlar"].as_array().size(), 1u);
    EXPECT_TRUE(bayrak(masalar[3].as_object(), "kolsuz"));
    EXPECT_FALSE(masalar[3].as_object().contains("psOyunlar"));
}

TEST_F(QrIslemleriTest, MergingFetchedRequests)
{
    ac("ps1");
    oturumu("ps1").hesapIsteyen.reset();
    ac("ps2");
    oturumu("ps2").hesapIsteyen = u"Kasa 2"_s;
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    QrIslemleri::qrIstekleriniEkle(*d, {istek("a", "garson", "ps3", {}, 1), istek("b", "siparis", "ps3", {{"cay", 1}}),
                                        istek("c", "hesap", "ps1", {}, 5), istek("d", "hesap", "ps2", {}, 3),
                                        istek("e", "hesap", "ps3")});
    QStringList sira;
    for (const QrIstek& i : d->qrIstekleri)
        sira << i.id;
    EXPECT_EQ(sira, (QStringList{u"c"_s, u"d"_s, u"a"_s})) << "oldest first";
    const QString reddedildi = u"Masada süre açık değil. Süre açılmasını isteyebilir ya da personel çağırabilirsin."_s;
    EXPECT_EQ(cevaplar, (std::vector<QrCevabi>{{u"b"_s, u"reddedildi"_s, reddedildi}, {u"e"_s, u"reddedildi"_s, reddedildi}}));
    EXPECT_EQ(oturumu("ps1").hesapIsteyen, u"Müşteri"_s);
    EXPECT_EQ(oturumu("ps2").hesapIsteyen, u"Kasa 2"_s) << "an earlier asker is kept";
    EXPECT_EQ(bildirim.count(), 1);

    // Read again while pending: listed once, nothing told.
    QrIslemleri::qrIstekleriniEkle(*d, {istek("a", "garson", "ps3", {}, 1)});
    EXPECT_EQ(d->qrIstekleri.size(), 3u);
    EXPECT_EQ(bildirim.count(), 1);
}

TEST_F(QrIslemleriTest, ApprovingOrders)
{
    ac("ps1");
    const struct
    {
        QrIstek istek;
        std::optional<QString> sonuc;
        std::optional<QrCevabi> cevap; // none: still pending
        int eklenen;
    } durumlar[]{
        {istek("q1", "siparis", "ps3", {{"cay", 1}}),
         u"Masa 3 masasında açık hesap yok. Önce süre aç ya da siparişi reddet."_s, std::nullopt, 0},
        {istek("q2", "siparis", "ps1", {{"cay", 2}, {"tost", 1}}), std::nullopt,
         QrCevabi{u"q2"_s, u"onaylandi"_s, u"Siparişin onaylandı, hazırlanıyor."_s}, 3},
        {istek("q3", "siparis", "ps1", {{"cay", 1}, {"kola", 1}}), u"Kola stokta yok, satışa kapalı."_s,
         QrCevabi{u"q3"_s, u"onaylandi"_s, u"Siparişin onaylandı. Kola stokta yok, satışa kapalı."_s}, 1},
        {istek("q4", "siparis", "ps1", {{"kola", 2}}), u"Kola stokta yok, satışa kapalı."_s,
         QrCevabi{u"q4"_s, u"reddedildi"_s, u"Kola stokta yok, satışa kapalı."_s}, 0},
        {istek("q5", "siparis", "ps1", {{"gitti", 2}}), std::nullopt,
         QrCevabi{u"q5"_s, u"onaylandi"_s, u"Siparişin onaylandı, hazırlanıyor."_s}, 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.istek.id.toStdString());
        d->qrIstekleri.push_back(c.istek);
        cevaplar.clear();
        const qsizetype once = oturumu("ps1").bill.lines().size();
        EXPECT_EQ(QrIslemleri::qrSiparisOnayla(*d, d->qrIstekleri.back()), c.sonuc);
        EXPECT_EQ(oturumu("ps1").bill.lines().size() - once, c.eklenen);
        if (c.cevap) {
            EXPECT_EQ(cevaplar, std::vector<QrCevabi>{*c.cevap});
            EXPECT_TRUE(std::none_of(d->qrIstekleri.begin(), d->qrIstekleri.end(),
                                     [&](const QrIstek& i) { return i.id == c.istek.id; }));
        } else {
            EXPECT_TRUE(cevaplar.empty());
            d->qrIstekleri.clear();
        }
    }
}

TEST_F(QrIslemleriTest, ClosingRequests)
{
    ac("ps1");
    QrIstek kasaya = istek("h2", "hesap", "ps1");
    kasaya.notMetni = u"Kasaya geleceğim"_s;
    const struct
    {
        QrIstek istek;
        const char* mesaj;
    } durumlar[]{
        {istek("h1", "hesap", "ps1"), "Hesabın hazırlanıyor, görevli geliyor."},
        {kasaya, "Kasada seni bekliyoruz."},
        {istek("s1", "sure", "ps1"), "Süren açıldı. İyi oyunlar!"},
        {istek("s2", "sure", "ps3"), "Görevli geliyor."},
        {istek("pool_g1", "garson", "ps3"), "Görevli geliyor."},
    };
    for (const auto& c : durumlar) {
        d->qrIstekleri.push_back(c.istek);
        cevaplar.clear();
        QrIslemleri::qrIstekTamam(*d, c.istek);
        EXPECT_EQ(cevaplar, (std::vector<QrCevabi>{{c.istek.id, u"tamam"_s, QString::fromUtf8(c.mesaj)}}));
        EXPECT_TRUE(d->qrIstekleri.empty());
    }
    d->qrIstekleri.push_back(istek("r", "siparis", "ps1"));
    cevaplar.clear();
    QrIslemleri::qrIstekReddet(*d, d->qrIstekleri.back());
    EXPECT_EQ(cevaplar, (std::vector<QrCevabi>{{u"r"_s, u"reddedildi"_s, u"Dare siparişi şu an onaylamadı."_s}}));
    EXPECT_TRUE(d->qrIstekleri.empty());
}

TEST_F(QrIslemleriTest, OrderTextAndValue)
{
    const QrIstek i = istek("q", "siparis", "ps1", {{"cay", 2}, {"gitti", 2}, {"tost", 1}});
    EXPECT_EQ(QrIslemleri::qrSiparisYazi(*d, i), u"2× Çay, 2× ?, 1× Tost"_s);
    EXPECT_EQ(QrIslemleri::qrSiparisTutari(*d, i), 2 * 1500 + 4000);
}

} // namespace
