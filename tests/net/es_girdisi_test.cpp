// What peers send, held to its bounds before the store keeps it: an agent's
// print job over a real WebSocket (a count no printer job reaches is
// refused with its event, a large one goes on a long bill whole, every page
// at the tier the job reached), and the texts that agents, TV apps, the
// cloud (guests' orders, members' requests) and secondary registers put
// into records and events, cut to their stated lengths.

#include "core/ek_dare_yardim.h"

#include "ajan_yardim.h"
#include "core/es_girdisi.h"
#include "data/net/bulut.h"
#include "data/net/ajan_sunucusu.h"
#include "data/jova_kira.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "data/parcalar/kollar_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "data/parcalar/wuz_islemleri.h"
#include "data/tv/qor_tv.h"
#include "ortak/kosul_bekle.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using ek_dare_test::bayrak;
using ek_dare_test::metin;

class EsGirdisiTest : public ek_dare_test::EkDareTest
{
protected:
    void SetUp() override
    {
        EkDareTest::SetUp();
        for (const Modul m : {Modul::simulator, Modul::masadanCikti, Modul::yaziciTarayici, Modul::performansTakibi,
                              Modul::qorTv, Modul::bekleme})
            ayar.modulDegistir(m, true);
        d->simKodlari.insert(u"pc1"_s, u"111111"_s);
        // The service a new printer's jobs go to, priced (the store has it
        // from the start, without a price).
        EkHizmetIslemleri::yaziciHizmetiKaydet(*d, u"Siyah beyaz"_s, 100,
                                               QString::fromLatin1(PcKontrolIslemleri::yeniYaziciHizmeti), {{10, 90}});
        ajanlar = std::make_unique<JovaSunucu>(*d);
    }
    void TearDown() override
    {
        ajanlar.reset();
        EkDareTest::TearDown();
    }

    // A frame of the paired agent of pc1 (none: before the hello); what the
    // server answers.
    QStringList ajandan(const json::Object& m, bool eslesmis = true)
    {
        QStringList giden;
        ajanlar->cerceveDene(eslesmis ? std::optional<QString>(u"pc1"_s) : std::nullopt,
                             QString::fromStdString(json::yaz(m)), [&](const QString& s) { giden << s; });
        return giden;
    }

    QString sonOlay() const { return olayIceren(QString()); }
    // The newest event whose text holds `parca`.
    QString olayIceren(const QString& parca) const
    {
        QString bulunan;
        for (const json::Object& o : d->olaylar)
            if (metin(o, "aciklama").contains(parca))
                bulunan = metin(o, "aciklama");
        return bulunan;
    }

    std::unique_ptr<JovaSunucu> ajanlar;
};

TEST_F(EsGirdisiTest, APrintJobBeyondAnyPrinterIsRefusedAndALargeOneGoesOnTheBillInOneStep)
{
    JovaSunucu::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = 0;
    ag.duyuruHedefi = QHostAddress::LocalHost;
    ag.tik = std::chrono::hours(1);
    ajanlar->agAyarla(ag);
    ASSERT_TRUE(ajanlar->baslat());
    ac("pc1", std::nullopt);
    // A long evening's bill.
    QList<BillLine> eski;
    for (int i = 0; i < 40'000; ++i) {
        BillLine l;
        l.id = u"hizmet-"_s + QString::number(saat::simdi().us() - 1) + u'-' + QString::number(i + 1);
        l.kind = LineKind::urun;
        l.title = u"Çay"_s;
        l.amount = 1500;
        eski << l;
    }
    oturumu("pc1").bill.replaceLinesOfKind(LineKind::urun, eski, [](const BillLine&) { return true; });
    const qsizetype satirlar = oturumu("pc1").bill.lines().size();

    ajan_test::Ajan a(ajanlar->dinlenenPort());
    ASSERT_TRUE(a.baglandi);
    a.merhaba(u"111111"_s);
    ASSERT_TRUE(a.bekle(u"tuz"_s));
    const auto ciktiOlaylari = [this] {
        qsizetype n = 0;
        for (const json::Object& o : d->olaylar)
            n += metin(o, "tur") == u"cikti"_s;
        return n;
    };

    qsizetype olaylar = 0;
    for (const qint64 sayfa : {PcKontrolIslemleri::enCokSayfa + 1, qint64(60'000)}) {
        a.gonder(json::Object{{"tip", "cikti"}, {"sayfa", sayfa}, {"yazici", "HP"}});
        kosul_bekle::bekle([&] { return ciktiOlaylari() == olaylar + 1; });
        ++olaylar;
        EXPECT_EQ(sonOlay(), u"PC 1: "_s + QString::number(sayfa)
                                 + u" sayfa çıktı (HP) · ücret alınmadı (bir işte en çok 1000 sayfa)"_s);
        EXPECT_EQ(oturumu("pc1").bill.lines().size(), satirlar);
        EXPECT_FALSE(d->ciktiYazicilari.contains(u"HP"_s)) << "a refused job registers no printer";
    }

    a.gonder(json::Object{{"tip", "cikti"}, {"sayfa", PcKontrolIslemleri::enCokSayfa}, {"yazici", "HP"}});
    kosul_bekle::bekle([&] { return ciktiOlaylari() == olaylar + 1; });
    EXPECT_EQ(sonOlay(), u"PC 1: 1000 sayfa çıktı (HP) · Siyah beyaz hesaba eklendi"_s) << sonOlay().toStdString();
    const Bill& b = oturumu("pc1").bill;
    ASSERT_EQ(b.lines().size(), satirlar + PcKontrolIslemleri::enCokSayfa);
    for (qsizetype i = satirlar; i < b.lines().size(); ++i)
        ASSERT_EQ(b.lines().at(i).amount, 90) << "every page at the tier the job reached";
}

TEST_F(EsGirdisiTest, PeerTextsAreCutToTheirBounds)
{
    using namespace es_girdisi;
    AgCihazKaydi tv;
    tv.ip = u"10.0.0.11"_s;
    tv.masaId = u"ps1"_s;
    tv.tvMarka = u"diger"_s;
    tv.tvKod = u"222222"_s;
    d->agCihazlari.ekle(tv);
    QorTv tvler(*d, ayar);
    const Tarih simdi = saat::simdi();
    // A character outside the basic plane counts one and is never split;
    // every frame stays within the servers' frame limits.
    const auto uzun = [](qsizetype n) { return QString(n, u'x') + u"😀"_s + QString(600, u'y'); };
    const auto boy = [](const QString& s) { return s.size() - s.count(u"😀"_s); };
    ac("ps2");
    // What the TV app said of itself, as the panel reads it.
    const auto tvAlani = [&](const char* alan) {
        const json::Object u = tvler.uygulamalar().value(u"222222"_s);
        return json::jStr(json::Okuyucu(u)[alan]);
    };
    // A guest's request document on table 1 as the poll reads it.
    const auto qrIstegi = [&](BulutAlanlari alanlar) {
        json::Object belge;
        belge["name"] = "x/istekler/q1";
        belge["createTime"] = json::str(simdi.toUtc().iso());
        belge["fields"] = alanlar.ekle("durum", json::str(u"yeni"_s)).ekle("masa", json::str(u"ps1"_s)).alanlar();
        return Bulut::qrBelgesiOku(*d, belge, simdi, simdi).istek;
    };
    // A member's request as the poll reads it; its `veri` holds the given
    // keys and forty more with long names and texts.
    const auto uyeIstegi = [&](BulutAlanlari alanlar, json::Object veri = {}) {
        for (int i = 0; i < 40; ++i)
            veri[(u"ek"_s + QString::number(i)).toStdString()] = json::str(uzun(metinSiniri));
        veri[uzun(kimlikSiniri).toStdString()] = 1;
        json::Object belge;
        belge["name"] = "x/istekler/w1";
        belge["fields"] =
            alanlar.ekle("musteriUid", json::str(u"uye1"_s)).ekle("veri", json::Value(std::move(veri))).alanlar();
        const std::optional<WuzIstek> w = Bulut::wuzBelgesiOku(belge, simdi);
        EXPECT_TRUE(w);
        return w.value_or(WuzIstek());
    };
    const auto uyeVerisi = [&](const char* anahtar) {
        const json::Object veri{{anahtar, json::str(uzun(metinSiniri * 4))}};
        const WuzIstek w = uyeIstegi(BulutAlanlari(), veri);
        return json::jStr(json::Okuyucu(w.veri)[anahtar]);
    };

    struct Durum
    {
        const char* ad;
        std::function<void()> gonder;
        std::function<QString()> saklanan;
        qsizetype sinir;
    };
    const std::vector<Durum> durumlar{
        {"agent: banned program",
         [&] { ajandan(json::Object{{"tip", "yasakli"}, {"program", json::str(uzun(adSiniri - 1))}}); },
         [&] { return d->yasakliUyarilari.find(u"pc1"_s)->first; }, adSiniri},
        {"agent: banned program in the event", [] {},
         [&] { return olayIceren(u"yasaklı program"_s).section(u'(', 1).chopped(1); }, adSiniri},
        {"agent: clean-up in the event",
         [&] {
             json::Array l;
             for (int i = 0; i < 40; ++i)
                 l.push_back(json::str(uzun(10)));
             ajandan(json::Object{{"tip", "temizlik"}, {"yapilan", std::move(l)}});
         },
         [&] { return olayIceren(u"oturum sonu temizlik · "_s).section(u"temizlik · "_s, 1); }, metinSiniri},
        {"agent: printer",
         [&] { ajandan(json::Object{{"tip", "cikti"}, {"sayfa", 1}, {"yazici", json::str(uzun(PcKontrolIslemleri::enUzunYaziciAdi - 1))}}); },
         [&] { return d->ciktiYazicilari.begin()->first; }, PcKontrolIslemleri::enUzunYaziciAdi},
        {"agent: MAC address",
         [&] {
             json::Array l;
             for (int i = 0; i < 40; ++i)
                 l.push_back(json::str(QString::number(i) + uzun(kimlikSiniri)));
             ajandan(json::Object{{"tip", "mac"}, {"liste", std::move(l)}});
         },
         [&] { return d->pcMacleri.find(u"pc1"_s)->front(); }, kimlikSiniri},
        {"agent: MAC addresses kept", [] {},
         [&] { return QString(d->pcMacleri.find(u"pc1"_s)->size(), u'm'); }, ogeSiniri},
        {"agent: reading name",
         [&] {
             json::Object m{{"tip", "performans"}};
             for (int i = 0; i < 40; ++i)
                 m[json::str(QString::number(i) + uzun(kimlikSiniri)).get_string()] = 40;
             ajandan(m);
         },
         [&] { return d->performansOlcumleri.find(u"pc1"_s)->first.keys().front(); }, kimlikSiniri},
        {"agent: readings kept", [] {},
         [&] { return QString(d->performansOlcumleri.find(u"pc1"_s)->first.size(), u'o'); }, ogeSiniri},
        {"agent: staff action label",
         [&] {
             const QStringList giden =
                 ajandan(json::Object{{"tip", "yetkili"}, {"islem", json::str(uzun(adSiniri))}, {"sifre", "1111"}});
             ASSERT_FALSE(giden.isEmpty());
         },
         [&] { return metin(d->bildirimler.back(), "islem"); }, adSiniri},
        {"agent: version",
         [&] {
             ajandan(json::Object{{"tip", "merhaba"}, {"kod", "111111"}, {"surum", json::str(uzun(kimlikSiniri))}},
                     false);
         },
         [&] { return ajanlar->surumler().value(u"pc1"_s); }, kimlikSiniri},
        {"TV app: device",
         [&] {
             tvler.cerceveDene(std::nullopt, QString::fromStdString(json::yaz(json::Object{
                                                 {"tip", "merhaba"}, {"kod", "222222"},
                                                 {"cihaz", json::str(uzun(adSiniri - 1))},
                                                 {"surum", json::str(uzun(kimlikSiniri))}})));
         },
         [&] { return tvAlani("cihaz"); }, adSiniri},
        {"TV app: device in the event", [] {},
         [&] { return olayIceren(u"QOR-TV bağlandı"_s).section(u'(', 1).chopped(1); }, adSiniri},
        {"TV app: version", [] {},
         [&] { return tvAlani("surum"); }, kimlikSiniri},
        {"cloud: guest's note", [] {},
         [&] {
             const auto b = qrIstegi(BulutAlanlari().ekle("tip", json::str(u"garson"_s)).ekle("not", json::str(uzun(metinSiniri))));
             return b ? b->notMetni : QString();
         },
         metinSiniri},
        {"cloud: guest's request kind", [] {},
         [&] {
             const auto b = qrIstegi(BulutAlanlari().ekle("tip", json::str(uzun(kimlikSiniri))));
             return b ? b->tip : QString();
         },
         kimlikSiniri},
        {"member app: request kind", [] {},
         [&] { return uyeIstegi(BulutAlanlari().ekle("tip", json::str(uzun(kimlikSiniri)))).tip; }, kimlikSiniri},
        {"member app: name", [] {},
         [&] { return uyeIstegi(BulutAlanlari().ekle("ad", json::str(uzun(adSiniri)))).ad; }, adSiniri},
        {"member app: phone", [] {},
         [&] { return uyeIstegi(BulutAlanlari().ekle("telefon", json::str(uzun(kimlikSiniri)))).telefon; },
         kimlikSiniri},
        {"member app: age group", [] {},
         [&] { return uyeIstegi(BulutAlanlari().ekle("yas", json::str(uzun(kimlikSiniri)))).yas; }, kimlikSiniri},
        {"member app: note", [] {}, [&] { return uyeVerisi("not"); }, metinSiniri},
        {"member app: table", [] {}, [&] { return uyeVerisi("masaId"); }, kimlikSiniri},
        {"member app: keys of a request", [] {},
         [&] { return QString(qsizetype(uyeIstegi(BulutAlanlari()).veri.size()), u'k'); }, ogeSiniri},
        {"secondary register: waiting guest's note",
         [&] {
             const json::Object c = komut(u"bekleyenEkle"_s, json::Object{{"ad", json::str(uzun(metinSiniri))},
                                                                          {"not", json::str(uzun(metinSiniri))}});
             ASSERT_TRUE(bayrak(c, "ok")) << metin(c, "hata").toStdString();
         },
         [&] { return d->bekleyenler.back().not_; }, metinSiniri},
        {"secondary register: waiting guest's name", [] {}, [&] { return d->bekleyenler.back().ad; }, metinSiniri},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        c.gonder();
        const QString s = c.saklanan();
        EXPECT_EQ(boy(s), c.sinir);
        EXPECT_FALSE(!s.isEmpty() && s.back().isHighSurrogate()) << "a character split in two";
    }

    // A member's numbers are small counts: one out of range, and lists
    // nested in lists, are dropped, so the request reads its default.
    const WuzIstek w = uyeIstegi(BulutAlanlari(), json::Object{{"kisi", std::int64_t(1'000'000'000'000)},
                                                               {"gun", 1e300},
                                                               {"sureDk", 90},
                                                               {"ic", json::Array{json::Array{json::Array{1}}}}});
    const json::Okuyucu v(w.veri);
    EXPECT_FALSE(v.varMi("kisi"));
    EXPECT_FALSE(v.varMi("gun"));
    EXPECT_EQ(json::jInt(v["sureDk"]), 90);
    EXPECT_EQ(json::yaz(v["ic"]), "[[]]");
}

// Texts held to a size are cut where a character ends: a character outside
// the basic plane across the cut goes whole, never half of it (a lone half
// is stored as "?"). Each place gets a text whose cut falls inside 😀.
TEST_F(EsGirdisiTest, TextsCutToASizeKeepWholeCharacters)
{
    const QString emoji = u"😀"_s;
    const auto kesilecek = [&](qsizetype sinir) { return QString(sinir - 1, u'x') + emoji + u"yy"_s; };
    const auto musteri = [&](const QString& uid) {
        for (const Musteri& m : d->musteriler)
            if (m.uygulamaUid == uid)
                return m;
        ADD_FAILURE() << "no customer for " << uid.toStdString();
        return Musteri();
    };
    const auto uye = [&](const QString& uid, const QString& ad, const QString& telefon) {
        WuzIstek w;
        w.id = u"w-"_s + uid;
        w.tip = u"masa"_s;
        w.musteriUid = uid;
        w.ad = ad;
        w.telefon = telefon;
        w.zaman = saat::simdi();
        WuzIslemleri::wuzIstekleriniEkle(*d, {w});
        return musteri(uid);
    };
    const auto kolTesti = [&](const char* alan, const json::Value& deger) {
        return SalonIslemleri::kolTestiKaydet(*d, std::nullopt, json::Object{{alan, deger}});
    };

    struct Durum
    {
        const char* ad;
        std::function<QString()> saklanan;
        QString beklenen;
    };
    const std::vector<Durum> durumlar{
        {"member app: name",
         [&] { return uye(u"u1"_s, kesilecek(WuzIslemleri::adSiniri), u"05551112233"_s).ad; },
         QString(WuzIslemleri::adSiniri - 1, u'x')},
        {"member app: phone",
         [&] { return uye(u"u2"_s, u"Deniz"_s, kesilecek(WuzIslemleri::telefonSiniri)).telefon; },
         QString(WuzIslemleri::telefonSiniri - 1, u'x')},
        {"member app: short name", [&] { return WuzIslemleri::kisaAd(u"Deniz "_s + emoji + u"zkan"_s); },
         u"Deniz "_s + emoji + u'.'},
        {"controller test: model", [&] { return kolTesti("model", json::str(kesilecek(10))).model; },
         QString(9, u'x')},
        {"controller test: problem",
         [&] { return kolTesti("sorunlar", json::Array{json::str(kesilecek(60))}).sorunlar.value(0); },
         QString(59, u'x')},
        {"controller test: report", [&] { return kolTesti("rapor", json::str(kesilecek(4000))).rapor; },
         QString(3999, u'x')},
        {"rental: machine name",
         [&] {
             return jovaKiraBelgeden(json::Object{{"_id", "r1"}, {"makineAd", json::str(kesilecek(jovaAdSiniri))}})
                 .makineAd;
         },
         QString(jovaAdSiniri - 1, u'x')},
        // Counted in characters: the one across the size goes in whole.
        {"simulator chat",
         [&] {
             JovaIstemciIslemleri::simMesajEkle(*d, u"ps1"_s, kesilecek(JovaIstemciIslemleri::enUzunMesaj));
             return d->simMesajlari.find(u"ps1"_s)->back().metin;
         },
         QString(JovaIstemciIslemleri::enUzunMesaj - 1, u'x') + emoji},
        {"a size of no room", [&] { return es_girdisi::kesBirim(emoji + emoji, 1); }, QString()},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        EXPECT_EQ(c.saklanan(), c.beklenen);
    }
}

} // namespace
