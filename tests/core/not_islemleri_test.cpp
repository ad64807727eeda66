#include "core/saat.h"
#include "data/parcalar/not_islemleri.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Kullanici notKisisi(const QString& ad, Rol rol)
{
    Kullanici k;
    k.ad = ad;
    k.rol = rol;
    return k;
}

const Kullanici deniz = notKisisi(u"Deniz"_s, Rol::yonetici);
const Kullanici kerem = notKisisi(u"Kerem"_s, Rol::kasiyer);
const Kullanici selim = notKisisi(u"Selim"_s, Rol::kasiyer);

class Notlar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saat::sabitle(Tarih::yerel(2026, 3, 5, 9, 0));
        d = DareStore::bos();
    }
    void TearDown() override { saat::serbest(); }

    QStringList bildirimTurleri() const
    {
        QStringList l;
        for (const json::Object& b : d->bildirimler)
            l.append(json::jStr(json::Okuyucu(b)["tur"]));
        return l;
    }
    const DareNotu& not_(const QString& id) const
    {
        for (const DareNotu& n : d->notlar)
            if (n.id == id)
                return n;
        throw std::runtime_error("yok");
    }

    std::unique_ptr<DareStore> d;
};

} // namespace

TEST_F(Notlar, TextRefusals)
{
    const QString tam = QString(2000, u'ş');
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    EXPECT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, u"  \n "_s, false), u"Not boş olamaz."_s);
    EXPECT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, tam + u"x"_s, false),
              u"Not en çok 2000 karakter olabilir."_s);
    EXPECT_TRUE(d->notlar.isEmpty());
    EXPECT_EQ(bildirim.count(), 0);
    EXPECT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, u"  "_s + tam + u"  "_s, false), std::nullopt);
    EXPECT_EQ(d->notlar.back().metin, tam);
}

TEST_F(Notlar, VisibilityAndOrder)
{
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"a"_s, false, kerem, u"Kasiyer notu"_s, false), std::nullopt);
    saat::ilerletDk(1);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"b"_s, false, deniz, u"Gizli"_s, true), std::nullopt);
    saat::ilerletDk(1);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"c"_s, true, deniz, u"Herkese"_s, true), std::nullopt);
    saat::ilerletDk(1);
    // A cashier asking for a manager note gets an ordinary note.
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"d"_s, true, selim, u"Selim"_s, true), std::nullopt);
    EXPECT_FALSE(not_(u"d"_s).yonetici);
    EXPECT_FALSE(not_(u"d"_s).kasiyerGorsun);

    auto idler = [&](const Kullanici& k) {
        QStringList l;
        for (const DareNotu& n : NotIslemleri::notlar(*d, k))
            l.append(n.id);
        return l;
    };
    EXPECT_EQ(idler(deniz), (QStringList{u"d"_s, u"c"_s, u"b"_s, u"a"_s}));
    EXPECT_EQ(idler(kerem), (QStringList{u"d"_s, u"c"_s, u"a"_s}));
    EXPECT_EQ(bildirimTurleri(),
              (QStringList{u"kasiyer_notu"_s, u"yonetici_notu"_s, u"yonetici_notu"_s, u"kasiyer_notu"_s}));
    const json::Okuyucu son(d->bildirimler.back());
    EXPECT_EQ(json::jStr(son["metin"]), u"Selim"_s);
    EXPECT_EQ(json::jStr(son["yazan"]), u"Selim"_s);
}

TEST_F(Notlar, WhoMayChangeOrDelete)
{
    ASSERT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, u"Kerem'in"_s, false), std::nullopt);
    const QString kerems = d->notlar.back().id;
    EXPECT_TRUE(kerems.startsWith(u"not"_s));
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"y"_s, true, deniz, u"Yönetici"_s, true), std::nullopt);

    struct Satir { Kullanici k; QString id; bool beklenen; };
    const Satir satirlar[] = {
        {kerem, kerems, true}, {selim, kerems, false}, {kerem, u"y"_s, false}, {deniz, kerems, true}, {deniz, u"y"_s, true},
    };
    for (const Satir& s : satirlar)
        EXPECT_EQ(NotIslemleri::notuDegistirebilir(not_(s.id), s.k), s.beklenen)
            << s.k.ad.toStdString() << " " << s.id.toStdString();

    const auto bildirimSayisi = d->bildirimler.size();
    EXPECT_EQ(NotIslemleri::notKaydet(*d, kerems, false, selim, u"Değişti"_s, false), u"Bu notu değiştirme yetkin yok."_s);
    EXPECT_EQ(NotIslemleri::notKaydet(*d, u"y"_s, false, kerem, u"Değişti"_s, false), u"Bu notu değiştirme yetkin yok."_s);
    EXPECT_EQ(NotIslemleri::notSil(*d, kerems, selim), u"Bu notu silme yetkin yok."_s);
    EXPECT_EQ(NotIslemleri::notSil(*d, u"y"_s, kerem), u"Bu notu silme yetkin yok."_s);
    EXPECT_EQ(not_(kerems).metin, u"Kerem'in"_s);
    EXPECT_EQ(d->notlar.size(), 2);

    // Her own note: edited in place, writer and time kept, no notice.
    const Tarih yazildi = not_(kerems).tarih;
    saat::ilerletDk(5);
    EXPECT_EQ(NotIslemleri::notKaydet(*d, kerems, false, kerem, u" Değişti "_s, false), std::nullopt);
    EXPECT_EQ(not_(kerems).metin, u"Değişti"_s);
    EXPECT_EQ(not_(kerems).yazan, u"Kerem"_s);
    EXPECT_EQ(not_(kerems).tarih, yazildi);
    EXPECT_EQ(d->bildirimler.size(), bildirimSayisi);

    EXPECT_EQ(NotIslemleri::notSil(*d, u"yok"_s, kerem), std::nullopt);
    EXPECT_EQ(NotIslemleri::notSil(*d, kerems, kerem), std::nullopt);
    EXPECT_EQ(NotIslemleri::notSil(*d, u"y"_s, deniz), std::nullopt);
    EXPECT_TRUE(d->notlar.isEmpty());
}

TEST_F(Notlar, OwnerNoticesOnlyForNewNotesAndNewManagerNotes)
{
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"a"_s, false, kerem, u"Kola bitti"_s, false), std::nullopt);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"a"_s, false, kerem, u"Kola ve su bitti"_s, false), std::nullopt);
    EXPECT_EQ(bildirimTurleri(), QStringList{u"kasiyer_notu"_s});

    // The manager turns it into a manager note: that is news; saving it again is not.
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"a"_s, true, deniz, u"Sipariş verildi"_s, true), std::nullopt);
    EXPECT_TRUE(not_(u"a"_s).yonetici);
    EXPECT_TRUE(not_(u"a"_s).kasiyerGorsun);
    EXPECT_EQ(not_(u"a"_s).yazan, u"Kerem"_s);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"a"_s, false, deniz, u"Sipariş verildi."_s, true), std::nullopt);
    EXPECT_FALSE(not_(u"a"_s).kasiyerGorsun);
    EXPECT_EQ(bildirimTurleri(), (QStringList{u"kasiyer_notu"_s, u"yonetici_notu"_s}));
    const json::Okuyucu b(d->bildirimler.back());
    EXPECT_EQ(json::jStr(b["metin"]), u"Sipariş verildi"_s);
    EXPECT_EQ(json::jStr(b["yazan"]), u"Deniz"_s);

    // A manager's ordinary note tells nobody.
    ASSERT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, deniz, u"Kendime"_s, false), std::nullopt);
    EXPECT_EQ(d->bildirimler.size(), 2);

    // With bildir off (the owner's own commands) nothing is sent in any case.
    ASSERT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, false, kerem, u"x"_s, false, false), std::nullopt);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, std::nullopt, true, deniz, u"y"_s, true, false), std::nullopt);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"kz"_s, false, kerem, u"z"_s, false, false), std::nullopt);
    ASSERT_EQ(NotIslemleri::notKaydet(*d, u"kz"_s, false, deniz, u"z"_s, true, false), std::nullopt);
    EXPECT_EQ(d->bildirimler.size(), 2);
}
