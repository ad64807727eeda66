#include "core/saat.h"
#include "data/parcalar/onay_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Onay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 5, 20, 0));
        d = DareStore::bos();
    }
    void TearDown() override { saat::serbest(); }

    const OnayIstegi& istek(const QString& id) const { return *d->onayIstekleri.find(id); }

    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(Onay, RequestQueuesAnOwnerNotice)
{
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const QString id = OnayIslemleri::telefondanOnayIste(*d, u"PS 2 · indirim 50 TL"_s);
    EXPECT_TRUE(id.startsWith(u"on"_s));
    EXPECT_EQ(bildirim.count(), 1);
    EXPECT_EQ(istek(id).durum, u"bekliyor"_s);
    EXPECT_EQ(istek(id).olusturma, saat::simdi());
    EXPECT_EQ(istek(id).cevaplayan, QString());
    ASSERT_EQ(d->bildirimler.size(), 1);
    const json::Okuyucu b(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b["tur"]), u"onay_istegi"_s);
    EXPECT_EQ(json::jStr(b["onayId"]), id);
    EXPECT_EQ(json::jStr(b["islem"]), u"PS 2 · indirim 50 TL"_s);
    // Kept in memory only.
    EXPECT_FALSE(d->toJson().contains("onayIstekleri"));
}

TEST_F(Onay, AnswersAndTheirRefusals)
{
    const QString onaylanan = OnayIslemleri::telefondanOnayIste(*d, u"a"_s);
    const QString reddedilen = OnayIslemleri::telefondanOnayIste(*d, u"b"_s);
    const QString cekilen = OnayIslemleri::telefondanOnayIste(*d, u"c"_s);
    const QString eskiyen = OnayIslemleri::telefondanOnayIste(*d, u"d"_s);
    QSignalSpy bildirim(d.get(), &DareStore::degisti);

    saat::ilerletSn(9 * 60 + 59);
    EXPECT_EQ(OnayIslemleri::onayCevapla(*d, onaylanan, true, u"Patron"_s), std::nullopt);
    EXPECT_EQ(istek(onaylanan).durum, u"onay"_s);
    EXPECT_EQ(istek(onaylanan).cevaplayan, u"Patron"_s);
    EXPECT_EQ(OnayIslemleri::onayCevapla(*d, reddedilen, false, QString()), std::nullopt);
    EXPECT_EQ(istek(reddedilen).durum, u"red"_s);
    EXPECT_EQ(istek(reddedilen).cevaplayan, u"Yönetici"_s);
    OnayIslemleri::onayIptal(*d, cekilen);
    EXPECT_EQ(istek(cekilen).durum, u"iptal"_s);
    EXPECT_EQ(bildirim.count(), 3);

    // Withdrawing an answered or unknown request changes nothing and is silent.
    OnayIslemleri::onayIptal(*d, onaylanan);
    OnayIslemleri::onayIptal(*d, u"yok"_s);
    EXPECT_EQ(istek(onaylanan).durum, u"onay"_s);
    EXPECT_EQ(bildirim.count(), 3);

    saat::ilerletSn(1); // exactly 10 minutes
    struct Satir { QString id; bool onay; QString beklenen; };
    const Satir satirlar[] = {
        {onaylanan, false, u"Bu istek zaten cevaplandı."_s},
        {reddedilen, true, u"Bu istek zaten cevaplandı."_s},
        {cekilen, true, u"Kasiyer bu isteği geri çekti."_s},
        {u"yok"_s, true, u"Bu onay isteği kasada artık yok (program kapanmış olabilir)."_s},
        {eskiyen, true, u"İstek 10 dakikadan eski; kasiyer yeniden istesin."_s},
        {eskiyen, true, u"Kasiyer bu isteği geri çekti."_s},
    };
    for (const Satir& s : satirlar)
        EXPECT_EQ(OnayIslemleri::onayCevapla(*d, s.id, s.onay, u"Başkası"_s), s.beklenen) << s.id.toStdString();
    EXPECT_EQ(istek(onaylanan).durum, u"onay"_s);
    EXPECT_EQ(istek(onaylanan).cevaplayan, u"Patron"_s);
    EXPECT_EQ(istek(reddedilen).durum, u"red"_s);
    EXPECT_EQ(istek(eskiyen).durum, u"iptal"_s);
    EXPECT_EQ(istek(eskiyen).cevaplayan, QString());
    EXPECT_EQ(bildirim.count(), 4); // only the expiry changed anything

    // A fresh store (a restart) knows none of them.
    auto yeni = DareStore::fromJson(d->toJson());
    ASSERT_TRUE(yeni);
    EXPECT_EQ(OnayIslemleri::onayCevapla(*yeni, onaylanan, true, QString()),
              u"Bu onay isteği kasada artık yok (program kapanmış olabilir)."_s);
}
