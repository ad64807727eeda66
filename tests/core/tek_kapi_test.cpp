// The operations that screens and servers call instead of writing the
// store themselves: each changes what it says and tells the store (or the
// settings) once; a refusal, or a call that finds nothing to change,
// changes nothing and tells nobody.

#include "core/dare_test_yardim.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/ayar_alanlari.h"
#include "data/parcalar/bilardo_islemleri.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_kasa_islemleri.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/kacak_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/uzak_komutlar.h"
#include "data/parcalar/wuz_islemleri.h"
#include "ortak/kosul_bekle.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cctype>
#include <functional>
#include <ostream>

using namespace Qt::StringLiterals;

namespace {

struct KapiOrtami
{
    std::unique_ptr<DareStore> d = DareStore::bos();
    AppSettings a;
};

struct KapiDurumu
{
    const char* ad;
    std::function<void(KapiOrtami&)> hazirla;
    // The refusal, or none.
    std::function<std::optional<QString>(KapiOrtami&)> islem;
    // Refused, or nothing to change.
    bool degismez;
    // What the call may change, as text, to compare before and after.
    std::function<QString(const KapiOrtami&)> goz;
    int dareBildirimi;
    int ayarBildirimi;
};

// A failing case is named by its text, not by its bytes.
void PrintTo(const KapiDurumu& k, std::ostream* os)
{
    *os << k.ad;
}

void bilardoMasasiAc(KapiOrtami& o)
{
    Station masa;
    masa.id = u"b1"_s;
    masa.name = u"Pool 1"_s;
    masa.psType = u"Pool"_s;
    o.d->masalar << masa;
    Session s(masa, saat::simdi(), SessionConfig());
    BilardoOyuncu x, y;
    x.ad = u"Ali"_s;
    y.ad = u"Veli"_s;
    s.bilardo = BilardoMac(3, bilardoOyunlari(u"Pool"_s).front(), {x, y});
    o.d->oturumlar.insert(masa.id, s);
}

QString bilardoSkoru(const KapiOrtami& o)
{
    const Session* s = o.d->oturumlar.find(u"b1"_s);
    if (!s || !s->bilardo)
        return u"-"_s;
    return QString::number(s->bilardo->oyuncular.at(0).skor) + u':' + QString::number(s->bilardo->oyuncular.at(1).skor)
           + u'/' + QString::number(o.d->bilardoMaclari.size());
}

void tvEkle(KapiOrtami& o)
{
    KacakIslemleri::agCihaziKaydet(*o.d, u"Salon TV"_s, u"10.0.0.7"_s, std::nullopt, {}, false, {}, u"LG"_s);
    KacakIslemleri::agCihaziKaydet(*o.d, u"PS5"_s, u"10.0.0.8"_s, std::nullopt, {}, true, {}, u"Sony"_s);
}

QString tvKaydi(const KapiOrtami& o)
{
    QString t;
    for (const AgCihazKaydi& k : o.d->agCihazlari)
        t += QString::fromStdString(json::yaz(k.toJson()));
    return t;
}

QString ekKasaKayitlari(const KapiOrtami& o)
{
    QString t;
    for (const EkDareCihazi& c : o.a.ekKasalar)
        t += QString::fromStdString(json::yaz(c.toJson()));
    return t + u'|' + QString::number(o.d->olaylar.size());
}

void ekKasaEkle(KapiOrtami& o)
{
    EkDareCihazi c;
    c.id = u"e1"_s;
    c.ad = u"Bar"_s;
    o.a.ekKasalar.append(c);
}

std::vector<json::Object> tekBelge(const char* id)
{
    return {json::Object{{"_id", id}}};
}

Product kapiKolasi()
{
    Product p = dare_test::urunTanimi("kola", "Kola", 4500);
    p.stok = 100;
    return p;
}

// A hall of two tables at the basic tariff (a 5-minute free cancel).
void ikiMasalikSalon(KapiOrtami& o)
{
    o.d = std::make_unique<DareStore>(
        std::make_shared<const PricingEngine>(QList<PriceRule>{}, dare_test::temelTarife()), QList<Game>{},
        QList<Product>{kapiKolasi()},
        QList<Station>{dare_test::masa("ps1", "PS 1"), dare_test::masa("ps2", "PS 2")});
}

// The same with PS 1 running since now.
void calisanMasa(KapiOrtami& o)
{
    ikiMasalikSalon(o);
    dare_test::oturumAc(*o.d, "ps1", std::nullopt, std::nullopt);
}

void kolaSat(KapiOrtami& o, const char* masaId)
{
    EXPECT_EQ(DareIslemleri::urunEkle(*o.d, dare_test::q(masaId), *DareIslemleri::urun(*o.d, u"kola"_s), u"test"_s),
              std::nullopt);
}

// The open tables with their bills' lines and stops, and the closed bills.
QString masalarVeHesaplar(const KapiOrtami& o)
{
    QString t;
    for (const auto& [id, s] : o.d->oturumlar)
        t += id + u':' + QString::number(s.bill.lines().size()) + (s.endedAt ? u"/durdu "_s : u" "_s);
    return t + u'|' + QString::number(o.d->hesaplar.size());
}

// A refused bill operation hands its sentence back as the screen shows it.
std::optional<QString> hesapIslemi(const std::function<std::optional<QString>()>& islem)
{
    try {
        return islem();
    } catch (const BillException& e) {
        return e.metin();
    }
}

void telefondanEkKasa(KapiOrtami& o)
{
    ekKasaEkle(o);
    o.d->ayarlar = &o.a;
}

void ajanMasasi(KapiOrtami& o)
{
    o.d->masalar << dare_test::masa("pc1", "PC 1", "PC");
}

QString ajanKayitlari(const KapiOrtami& o)
{
    QString t = o.d->pcMacleri.value(u"pc1"_s).value_or(QStringList()).join(u',');
    for (const json::Object& b : o.d->bildirimler)
        t += u'|' + json::jStr(json::Okuyucu(b)["tur"]) + u':' + json::jStr(json::Okuyucu(b)["masa"]);
    return t;
}

QString olaylarVeBildirimler(const KapiOrtami& o)
{
    QString t;
    for (const json::Object& e : o.d->olaylar)
        t += json::jStr(json::Okuyucu(e)["tur"]) + u'@' + json::jStr(json::Okuyucu(e)["tarih"]) + u' ';
    return t + u'|' + QString::number(o.d->bildirimler.size());
}

// PS 1's bill as it stands (total, payments, stop) and the closed bills.
QString ps1Hesabi(const KapiOrtami& o)
{
    const Session* s = o.d->oturumlar.find(u"ps1"_s);
    const QString t = s ? QString::number(s->bill.total()) + u'/' + QString::number(s->bill.payments().size())
                              + (s->endedAt ? u"/durdu"_s : QString())
                        : u"-"_s;
    return t + u'|' + QString::number(o.d->hesaplar.size());
}

// PS 1 with a drink, 40 minutes into its time.
void kolaliMasa(KapiOrtami& o)
{
    calisanMasa(o);
    kolaSat(o, "ps1");
    saat::ilerletDk(40);
}

void durmusKolaliMasa(KapiOrtami& o)
{
    kolaliMasa(o);
    DareIslemleri::stopForBill(*o.d, u"ps1"_s);
    saat::ilerletDk(5);
}

std::optional<QString> odemeReddi(const std::optional<DareIslemleri::OdemeReddi>& red)
{
    return red ? std::optional<QString>(red->metin) : std::nullopt;
}

// The rooms and the commands marked as applied.
QString odalarVeKomutlar(const KapiOrtami& o)
{
    return o.d->odalar.join(u',') + u'|' + QString::number(o.d->uygulananKomutlar.size());
}

const KapiDurumu kapiDurumlari[] = {
    {"event is written and told", nullptr,
     [](KapiOrtami& o) {
         OlayIslemleri::olayKaydet(*o.d, u"ekran_izleme"_s, u"PC 1 ekranı izlendi"_s, u"pc1"_s);
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.d->olaylar.size()); }, 1, 0},
    {"owner's notice is queued and told", nullptr,
     [](KapiOrtami& o) {
         OlayIslemleri::yoneticiyeBildir(*o.d, u"qor_ayar"_s, json::Object{{"masa", "PC 1"}});
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.d->bildirimler.size()); }, 1, 0},
    {"billiard step without a match", nullptr,
     [](KapiOrtami& o) { return BilardoIslemleri::macAdimi(*o.d, u"b1"_s, [](BilardoMac& m) { m.sayi(1); }); },
     true, bilardoSkoru, 0, 0},
    {"billiard step", bilardoMasasiAc,
     [](KapiOrtami& o) { return BilardoIslemleri::macAdimi(*o.d, u"b1"_s, [](BilardoMac& m) { m.sayi(1); }); },
     false, bilardoSkoru, 1, 0},
    {"new QR code", [](KapiOrtami& o) { o.d->qrKodu = u"abcdefghjk"_s; },
     [](KapiOrtami& o) {
         QrIslemleri::qrKoduYenile(*o.d);
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return o.d->qrKodu; }, 1, 0},
    {"QR code of another account dropped", [](KapiOrtami& o) { o.d->qrKodu = u"abcdefghjk"_s; },
     [](KapiOrtami& o) {
         EXPECT_TRUE(QrIslemleri::qrKoduBirak(*o.d, u"abcdefghjk"_s));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return o.d->qrKodu; }, 1, 0},
    {"QR code already replaced", [](KapiOrtami& o) { o.d->qrKodu = u"abcdefghjk"_s; },
     [](KapiOrtami& o) {
         EXPECT_FALSE(QrIslemleri::qrKoduBirak(*o.d, u"zzzzzzzzzz"_s));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return o.d->qrKodu; }, 0, 0},
    {"QR owner", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(QrIslemleri::qrSahibiYaz(*o.d, u"uid-1"_s));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return o.d->qrSahip.value_or(u"-"_s); }, 1, 0},
    {"QR owner unchanged", [](KapiOrtami& o) { o.d->qrSahip = u"uid-1"_s; },
     [](KapiOrtami& o) {
         EXPECT_FALSE(QrIslemleri::qrSahibiYaz(*o.d, u"uid-1"_s));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return o.d->qrSahip.value_or(u"-"_s); }, 0, 0},
    {"cloud account", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(WuzIslemleri::bulutHesabiYaz(*o.d, u"uid-1"_s));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return o.d->bulutKullaniciId.value_or(u"-"_s); }, 1, 0},
    {"cloud account unchanged", [](KapiOrtami& o) { o.d->bulutKullaniciId = u"uid-1"_s; },
     [](KapiOrtami& o) {
         EXPECT_FALSE(WuzIslemleri::bulutHesabiYaz(*o.d, u"uid-1"_s));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return o.d->bulutKullaniciId.value_or(u"-"_s); }, 0, 0},
    {"firm rentals fetched", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(JovaKiraIslemleri::jovaServisKiralariYaz(*o.d, tekBelge("k1")));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.d->jovaServisKiralari.size()); }, 1, 0},
    {"firm rentals fetched unchanged", [](KapiOrtami& o) { o.d->jovaServisKiralari = tekBelge("k1"); },
     [](KapiOrtami& o) {
         EXPECT_FALSE(JovaKiraIslemleri::jovaServisKiralariYaz(*o.d, tekBelge("k1")));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return QString::number(o.d->jovaServisKiralari.size()); }, 0, 0},
    {"month-report rentals fetched", [](KapiOrtami& o) { o.d->jovaDonemKayitlari = tekBelge("k1"); },
     [](KapiOrtami& o) {
         EXPECT_TRUE(JovaKiraIslemleri::jovaDonemKayitlariYaz(*o.d, {}));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.d->jovaDonemKayitlari.size()); }, 1, 0},
    {"month-report rentals unchanged", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(JovaKiraIslemleri::jovaDonemKayitlariYaz(*o.d, {}));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return QString::number(o.d->jovaDonemKayitlari.size()); }, 0, 0},
    {"television input", tvEkle,
     [](KapiOrtami& o) {
         return KacakIslemleri::tvKaydiDegistir(*o.d, u"10.0.0.7"_s, [](AgCihazKaydi& k) { k.tvHdmi = 3; });
     },
     false, tvKaydi, 1, 0},
    {"television input unchanged", tvEkle,
     [](KapiOrtami& o) {
         const int hdmi = KacakIslemleri::agCihazi(*o.d, u"10.0.0.7"_s)->tvHdmi;
         EXPECT_EQ(KacakIslemleri::tvKaydiDegistir(*o.d, u"10.0.0.7"_s, [hdmi](AgCihazKaydi& k) { k.tvHdmi = hdmi; }),
                   std::nullopt);
         return std::optional<QString>();
     },
     true, tvKaydi, 0, 0},
    {"a console is no television", tvEkle,
     [](KapiOrtami& o) {
         return KacakIslemleri::tvKaydiDegistir(*o.d, u"10.0.0.8"_s, [](AgCihazKaydi& k) { k.tvHdmi = 3; });
     },
     true, tvKaydi, 0, 0},
    {"television's address and kind stay", tvEkle,
     [](KapiOrtami& o) {
         return KacakIslemleri::tvKaydiDegistir(*o.d, u"10.0.0.7"_s, [](AgCihazKaydi& k) {
             k.ip = u"10.0.0.9"_s;
             k.tur = u"ps"_s;
         });
     },
     true, tvKaydi, 0, 0},
    {"watch stopped with alerts",
     [](KapiOrtami& o) { o.d->kacakUyarilari.insert(u"ps1"_s, KacakUyari{u"ps1"_s, saat::simdi(), u"TV açık"_s}); },
     [](KapiOrtami& o) {
         EXPECT_TRUE(KacakIslemleri::kacakUyarilariniKaldir(*o.d));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.d->kacakUyarilari.size()); }, 1, 0},
    {"watch stopped without alerts", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(KacakIslemleri::kacakUyarilariniKaldir(*o.d));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return QString::number(o.d->kacakUyarilari.size()); }, 0, 0},
    {"secondary register paired", nullptr,
     [](KapiOrtami& o) {
         const QString kod = o.a.ekDareKoduAl();
         const EkDareCihazi c = EkKasaIslemleri::eslestir(o.a, *o.d, u"Bar"_s, u"ozet"_s, saat::simdi(), u"10.0.0.5"_s);
         EXPECT_NE(o.a.ekDareKodu, kod);
         EXPECT_EQ(c.masalar, QStringList());
         return std::optional<QString>();
     },
     false, ekKasaKayitlari, 1, 1},
    {"secondary register renamed", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::adlandir(o.a, u"e1"_s, u" Teras "_s); }, false, ekKasaKayitlari, 0, 1},
    // The settings screen shows the kept name again in the field emptied.
    {"secondary register named blank keeps its name", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::adlandir(o.a, u"e1"_s, u"  "_s); }, true, ekKasaKayitlari, 0, 1},
    {"unknown secondary register renamed", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::adlandir(o.a, u"e9"_s, u"Teras"_s); }, true, ekKasaKayitlari, 0, 0},
    {"secondary register's tables", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::masalariVer(o.a, u"e1"_s, QStringList{u"ps1"_s}); }, false,
     ekKasaKayitlari, 0, 1},
    {"unknown secondary register's tables", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::masalariVer(o.a, u"e9"_s, QStringList{u"ps1"_s}); }, true,
     ekKasaKayitlari, 0, 0},
    {"secondary register removed", ekKasaEkle, [](KapiOrtami& o) { return EkKasaIslemleri::sil(o.a, u"e1"_s); },
     false, ekKasaKayitlari, 0, 1},
    {"unknown secondary register removed", ekKasaEkle,
     [](KapiOrtami& o) { return EkKasaIslemleri::sil(o.a, u"e9"_s); }, true, ekKasaKayitlari, 0, 0},
    // The phone's commands on secondary registers: the removal's event
    // reaches the data file with the store's own notice.
    {"secondary register removed from the phone", telefondanEkKasa,
     [](KapiOrtami& o) { return o.d->uzakKomutUygula(u"ekDareSil"_s, json::Object{{"id", "e1"}}); }, false,
     ekKasaKayitlari, 1, 1},
    {"secondary register named blank from the phone", telefondanEkKasa,
     [](KapiOrtami& o) { return o.d->uzakKomutUygula(u"ekDareAdi"_s, json::Object{{"id", "e1"}, {"ad", " "}}); },
     true, ekKasaKayitlari, 0, 0},
    {"secondary register's tables from the phone, one twice", telefondanEkKasa,
     [](KapiOrtami& o) {
         const std::optional<QString> red = o.d->uzakKomutUygula(
             u"ekDareMasalari"_s, json::Object{{"id", "e1"}, {"masalar", json::Array{"ps1", "ps2", "ps1"}}});
         EXPECT_EQ(o.a.ekKasalar[0].masalar, (QStringList{u"ps1"_s, u"ps2"_s}));
         return red;
     },
     false, ekKasaKayitlari, 0, 1},
    {"unknown secondary register from the phone", telefondanEkKasa,
     [](KapiOrtami& o) { return o.d->uzakKomutUygula(u"ekDareSil"_s, json::Object{{"id", "e9"}}); }, true,
     ekKasaKayitlari, 0, 0},
    // What an agent brings when it pairs is one change, told once; the
    // pairing is told even when the agent brings nothing new, since the
    // floor shows it.
    {"agent paired with a tamper report and its addresses", ajanMasasi,
     [](KapiOrtami& o) {
         PcKontrolIslemleri::istemciBaglandi(*o.d, u"pc1"_s, true, QStringList{u"aa:bb"_s});
         return std::optional<QString>();
     },
     false, ajanKayitlari, 1, 0},
    {"agent paired with nothing new",
     [](KapiOrtami& o) {
         ajanMasasi(o);
         o.d->pcMacleri.insert(u"pc1"_s, {u"AA:BB"_s});
     },
     [](KapiOrtami& o) {
         PcKontrolIslemleri::istemciBaglandi(*o.d, u"pc1"_s, false, QStringList{u"aa:bb"_s});
         return std::optional<QString>();
     },
     true, ajanKayitlari, 1, 0},
    {"event with the moment it reports", nullptr,
     [](KapiOrtami& o) {
         OlayIslemleri::olayKaydet(*o.d, u"yanlis_pin"_s, u"PIN"_s, std::nullopt, Tarih::yerel(2025, 3, 8, 11, 59));
         EXPECT_EQ(json::jStr(json::Okuyucu(o.d->olaylar.back())["tarih"]),
                   json::jStr(json::tarihYaz(Tarih::yerel(2025, 3, 8, 11, 59))));
         return std::optional<QString>();
     },
     false, olaylarVeBildirimler, 1, 0},
    {"event and owner's notice of one happening", nullptr,
     [](KapiOrtami& o) {
         OlayIslemleri::olayVeBildirim(*o.d, u"kayit"_s, u"Veri kurtarıldı"_s, u"kayit_kurtarma"_s,
                                       json::Object{{"mesaj", "Veri kurtarıldı"}});
         return std::optional<QString>();
     },
     false, olaylarVeBildirimler, 1, 0},
    // Closing a bill and moving its remainder tell the store once, the stop
    // for the bill included.
    {"bill of a running table closed within the free minutes",
     [](KapiOrtami& o) {
         calisanMasa(o);
         saat::ilerletDk(2);
     },
     [](KapiOrtami& o) {
         return hesapIslemi([&] {
             (void)DareIslemleri::closeSession(*o.d, u"ps1"_s);
             return std::optional<QString>();
         });
     },
     false, masalarVeHesaplar, 1, 0},
    {"unpaid bill of a stopped table not closed",
     [](KapiOrtami& o) {
         calisanMasa(o);
         kolaSat(o, "ps1");
         DareIslemleri::stopForBill(*o.d, u"ps1"_s);
     },
     [](KapiOrtami& o) {
         return hesapIslemi([&] {
             (void)DareIslemleri::closeSession(*o.d, u"ps1"_s);
             return std::optional<QString>();
         });
     },
     true, masalarVeHesaplar, 0, 0},
    {"remainder of a running table moved",
     [](KapiOrtami& o) {
         calisanMasa(o);
         kolaSat(o, "ps1");
         dare_test::oturumAc(*o.d, "ps2", std::nullopt, std::nullopt);
     },
     [](KapiOrtami& o) {
         return hesapIslemi([&] { return DareIslemleri::kalaniMasayaAktar(*o.d, u"ps1"_s, u"ps2"_s); });
     },
     false, masalarVeHesaplar, 1, 0},
    {"nothing to move from a stopped table",
     [](KapiOrtami& o) {
         calisanMasa(o);
         dare_test::oturumAc(*o.d, "ps2", std::nullopt, std::nullopt);
         DareIslemleri::stopForBill(*o.d, u"ps1"_s);
     },
     [](KapiOrtami& o) {
         return hesapIslemi([&] { return DareIslemleri::kalaniMasayaAktar(*o.d, u"ps1"_s, u"ps2"_s); });
     },
     true, masalarVeHesaplar, 0, 0},
    // The stop for the bill is told when it changes the bill: a table
    // stopped before is told again only when its prices changed meanwhile.
    {"stop for the bill of a running table", kolaliMasa,
     [](KapiOrtami& o) {
         EXPECT_TRUE(DareIslemleri::stopForBill(*o.d, u"ps1"_s));
         return std::optional<QString>();
     },
     false, ps1Hesabi, 1, 0},
    {"stop for the bill of a table stopped before", durmusKolaliMasa,
     [](KapiOrtami& o) {
         EXPECT_FALSE(DareIslemleri::stopForBill(*o.d, u"ps1"_s));
         return std::optional<QString>();
     },
     true, ps1Hesabi, 0, 0},
    {"stop for the bill of a table stopped before the prices changed",
     [](KapiOrtami& o) {
         durmusKolaliMasa(o);
         PricingSettings tarife = dare_test::temelTarife();
         tarife.defaultHourlyRate = 9000;
         o.d->engine = std::make_shared<const PricingEngine>(QList<PriceRule>{}, tarife);
     },
     [](KapiOrtami& o) {
         EXPECT_TRUE(DareIslemleri::stopForBill(*o.d, u"ps1"_s));
         return std::optional<QString>();
     },
     false, ps1Hesabi, 1, 0},
    // Paying what is left and closing is one step, the stop included; a
    // refusal by the payment or by the close leaves even the stop undone.
    {"running table paid and closed", kolaliMasa,
     [](KapiOrtami& o) { return odemeReddi(DareIslemleri::odeyipKapat(*o.d, u"ps1"_s, {})); }, false, ps1Hesabi, 1,
     0},
    {"stopped table paid by card and closed", durmusKolaliMasa,
     [](KapiOrtami& o) {
         DareIslemleri::OdemeIstegi kart;
         kart.yontem = PayMethod::kart;
         return odemeReddi(DareIslemleri::odeyipKapat(*o.d, u"ps1"_s, kart));
     },
     false, ps1Hesabi, 1, 0},
    {"part payment leaves the bill open and unpaid", kolaliMasa,
     [](KapiOrtami& o) {
         DareIslemleri::OdemeIstegi parca;
         parca.mod = PayMode::tutar;
         parca.tutar = 1000;
         const auto red = odemeReddi(DareIslemleri::odeyipKapat(*o.d, u"ps1"_s, parca));
         EXPECT_EQ(red, u"Kalan 75 TL · hesap kapanamaz"_s);
         return red;
     },
     true, ps1Hesabi, 0, 0},
    {"credit without a customer neither pays nor closes", kolaliMasa,
     [](KapiOrtami& o) {
         DareIslemleri::OdemeIstegi veresiye;
         veresiye.yontem = PayMethod::veresiye;
         return odemeReddi(DareIslemleri::odeyipKapat(*o.d, u"ps1"_s, veresiye));
     },
     true, ps1Hesabi, 0, 0},
    // A command of the phone is marked as applied and applied as one
    // change; a refused one is marked all the same, and told.
    {"phone's command marked and applied", [](KapiOrtami& o) { o.d->ayarlar = &o.a; },
     [](KapiOrtami& o) {
         return UzakKomutlar::kaydedipUygula(*o.d, u"k1"_s, u"odaEkle"_s, json::Object{{"ad", "Bahçe"}});
     },
     false, odalarVeKomutlar, 1, 0},
    {"phone's command refused and marked", [](KapiOrtami& o) { o.d->ayarlar = &o.a; },
     [](KapiOrtami& o) {
         EXPECT_TRUE(UzakKomutlar::kaydedipUygula(*o.d, u"k2"_s, u"bilinmeyen"_s, json::Object{}));
         return std::optional<QString>();
     },
     false, odalarVeKomutlar, 1, 0},
};

QString kartAyari(const KapiOrtami& o)
{
    return QString::number(int(o.a.kartBoyutu)) + u'/' + QString::number(o.a.kartOtomatik);
}

QString fisAyari(const KapiOrtami& o)
{
    return QString::number(o.a.fisTakibi) + u'/' + QString::number(o.a.fisZorunlu);
}

QString okunmamisCevaplar(const KapiOrtami& o)
{
    return QString::number(o.a.okunmamisCevap());
}

void cevapGeldi(KapiOrtami& o)
{
    GeriBildirim g;
    g.id = u"g1"_s;
    g.mesaj = u"Yazıcı çalışmıyor"_s;
    g.cevap = u"Sürücüyü yeniledik"_s;
    o.a.geriBildirimler.append(g);
}

const KapiDurumu ayarDurumlari[] = {
    {"plain setting", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(AyarAlanlari::yaz(o.a, &AppSettings::kacakKontrolDakika, 10));
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.a.kacakKontrolDakika); }, 0, 1},
    {"plain setting unchanged", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(AyarAlanlari::yaz(o.a, &AppSettings::isletmeAdi, o.a.isletmeAdi));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return o.a.isletmeAdi; }, 0, 0},
    {"card size turns automatic sizing off", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(AyarAlanlari::kartBoyutuSec(o.a, KartBoyutu::buyuk));
         return std::optional<QString>();
     },
     false, kartAyari, 0, 1},
    {"automatic card size again", [](KapiOrtami& o) { o.a.kartOtomatik = true; },
     [](KapiOrtami& o) {
         EXPECT_FALSE(AyarAlanlari::kartBoyutuSec(o.a, std::nullopt));
         return std::optional<QString>();
     },
     true, kartAyari, 0, 0},
    {"receipt tracking off takes the required receipt",
     [](KapiOrtami& o) {
         o.a.fisTakibi = true;
         o.a.fisZorunlu = true;
     },
     [](KapiOrtami& o) {
         EXPECT_TRUE(AyarAlanlari::fisTakibiYaz(o.a, false));
         EXPECT_FALSE(o.a.fisZorunlu);
         return std::optional<QString>();
     },
     false, fisAyari, 0, 1},
    {"end of day held within the day", nullptr,
     [](KapiOrtami& o) {
         EXPECT_TRUE(AyarAlanlari::gunSonuSaatiYaz(o.a, 5000));
         EXPECT_EQ(o.a.gunSonuSaati(), 1439);
         return std::optional<QString>();
     },
     false, [](const KapiOrtami& o) { return QString::number(o.a.gunSonuSaati()); }, 0, 1},
    {"end of day unchanged", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(AyarAlanlari::gunSonuSaatiYaz(o.a, -5));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return QString::number(o.a.gunSonuSaati()); }, 0, 0},
    {"rental price unchanged", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(AyarAlanlari::kiralamaFiyatiYaz(o.a, u"PS5"_s, o.a.kiralamaFiyati(u"PS5"_s)));
         return std::optional<QString>();
     },
     true, [](const KapiOrtami& o) { return QString::number(o.a.kiralamaFiyati(u"PS5"_s).depozito); }, 0, 0},
    {"answers read", cevapGeldi,
     [](KapiOrtami& o) {
         EXPECT_TRUE(AyarAlanlari::cevaplarOkundu(o.a));
         return std::optional<QString>();
     },
     false, okunmamisCevaplar, 0, 1},
    {"no answer to read", nullptr,
     [](KapiOrtami& o) {
         EXPECT_FALSE(AyarAlanlari::cevaplarOkundu(o.a));
         return std::optional<QString>();
     },
     true, okunmamisCevaplar, 0, 0},
};

class TekKapiTest : public ::testing::TestWithParam<KapiDurumu>
{
protected:
    void SetUp() override { saat::sabitle(Tarih::yerel(2025, 3, 8, 12)); }
    void TearDown() override { saat::serbest(); }
};

} // namespace

TEST_P(TekKapiTest, ChangesAndTellsOnceOrNothingAtAll)
{
    const KapiDurumu& k = GetParam();
    KapiOrtami o;
    if (k.hazirla)
        k.hazirla(o);
    o.a.ekDareKoduAl();
    const QString once = k.goz(o);
    QSignalSpy dare(o.d.get(), &DareStore::degisti);
    QSignalSpy ayar(&o.a, &AppSettings::degisti);
    const std::optional<QString> red = k.islem(o);
    if (k.degismez)
        EXPECT_EQ(k.goz(o), once);
    else
        EXPECT_NE(k.goz(o), once);
    EXPECT_EQ(dare.size(), k.dareBildirimi);
    EXPECT_EQ(ayar.size(), k.ayarBildirimi);
    // Only an operation that changes nothing may be refused; the sentence
    // is the one the screen shows.
    if (red) {
        EXPECT_TRUE(k.degismez);
        EXPECT_FALSE(red->isEmpty());
    }
}

namespace {

std::string kapiDurumuAdi(const ::testing::TestParamInfo<KapiDurumu>& i)
{
    std::string ad;
    bool buyuk = true;
    for (const char* c = i.param.ad; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            ad += buyuk ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            buyuk = false;
        } else {
            buyuk = true;
        }
    }
    return ad;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Islemler, TekKapiTest, ::testing::ValuesIn(kapiDurumlari), kapiDurumuAdi);
INSTANTIATE_TEST_SUITE_P(Ayarlar, TekKapiTest, ::testing::ValuesIn(ayarDurumlari), kapiDurumuAdi);

// The member's table opened by hand from the member's request: the binding
// takes at once when the session is there, and waits, told, when it is not.
TEST(TekKapi, MemberTableBindingTellsOnce)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 12));
    auto d = DareStore::bos();
    Station masa;
    masa.id = u"ps1"_s;
    masa.name = u"PS 1"_s;
    masa.psType = u"PS5"_s;
    d->masalar << masa;
    ASSERT_EQ(DareIslemleri::openSession(*d, masa, 2, std::nullopt, std::nullopt), std::nullopt);

    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    WuzIslemleri::wuzMasaBagla(*d, u"ps1"_s, u"m1"_s);
    EXPECT_EQ(bildirim.size(), 1);
    EXPECT_EQ(d->oturumlar.find(u"ps1"_s)->musteriId, u"m1"_s);
    EXPECT_FALSE(d->wuzBekleyenMasalar.contains(u"ps1"_s));

    bildirim.clear();
    WuzIslemleri::wuzMasaBagla(*d, u"ps2"_s, u"m2"_s);
    EXPECT_EQ(bildirim.size(), 1);
    EXPECT_EQ(d->wuzBekleyenMasalar.value(u"ps2"_s), u"m2"_s);
    EXPECT_TRUE(d->wuzBekleyenMasaZamanlari.contains(u"ps2"_s));
    saat::serbest();
}

// A TV's settings dialog changes the record as the cashier types and tells
// the store once, when it closes, and only when something changed.
TEST(TekKapi, TelevisionEditingTellsOnceWhenDone)
{
    KapiOrtami o;
    tvEkle(o);
    QSignalSpy bildirim(o.d.get(), &DareStore::degisti);
    {
        KacakIslemleri::TvDuzenlemesi duzenleme(*o.d);
        for (const QString& harf : {u"g"_s, u"gi"_s, u"giz"_s})
            EXPECT_EQ(duzenleme.degistir(u"10.0.0.7"_s, [&harf](AgCihazKaydi& k) { k.tvAnahtar = harf; }),
                      std::nullopt);
        EXPECT_EQ(KacakIslemleri::agCihazi(*o.d, u"10.0.0.7"_s)->tvAnahtar, u"giz"_s);
        EXPECT_TRUE(duzenleme.degistir(u"10.0.0.8"_s, [](AgCihazKaydi& k) { k.tvAnahtar = u"x"_s; }).has_value());
        EXPECT_EQ(bildirim.size(), 0);
    }
    EXPECT_EQ(bildirim.size(), 1);
    {
        KacakIslemleri::TvDuzenlemesi duzenleme(*o.d);
        EXPECT_EQ(duzenleme.degistir(u"10.0.0.7"_s, [](AgCihazKaydi& k) { k.tvAnahtar = u"giz"_s; }), std::nullopt);
    }
    EXPECT_EQ(bildirim.size(), 1);
}

// A close or a move refused after it stopped the clock for the bill keeps
// the stop, as the cashier asked for the bill, and tells the store of that
// stop once.
TEST(TekKapi, ARefusalAfterTheStopForTheBillTellsTheStopOnce)
{
    saat::sabitle(Tarih::yerel(2025, 3, 8, 12));
    const struct
    {
        const char* ad;
        std::function<void(KapiOrtami&)> hazirla;
        std::function<std::optional<QString>(KapiOrtami&)> islem;
        const char* red;
    } durumlar[] = {
        {"close of an unpaid bill",
         [](KapiOrtami& o) {
             calisanMasa(o);
             kolaSat(o, "ps1");
         },
         [](KapiOrtami& o) {
             return hesapIslemi([&] {
                 (void)DareIslemleri::closeSession(*o.d, u"ps1"_s);
                 return std::optional<QString>();
             });
         },
         "Kalan 45 TL · hesap kapanamaz"},
        {"move of a bill the prepayment covers",
         [](KapiOrtami& o) {
             ikiMasalikSalon(o);
             dare_test::oturumAc(*o.d, "ps1", std::nullopt, 60, {.onOdeme = 6000});
             dare_test::oturumAc(*o.d, "ps2", std::nullopt, std::nullopt);
             saat::ilerletDk(60);
         },
         [](KapiOrtami& o) {
             return hesapIslemi([&] { return DareIslemleri::kalaniMasayaAktar(*o.d, u"ps1"_s, u"ps2"_s); });
         },
         "Aktarılacak tutar yok."},
    };
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.ad);
        saat::sabitle(Tarih::yerel(2025, 3, 8, 12));
        KapiOrtami o;
        durum.hazirla(o);
        ASSERT_FALSE(o.d->oturumlar.find(u"ps1"_s)->endedAt);
        QSignalSpy bildirim(o.d.get(), &DareStore::degisti);
        EXPECT_EQ(durum.islem(o), QString::fromUtf8(durum.red));
        ASSERT_TRUE(o.d->oturumlar.contains(u"ps1"_s));
        EXPECT_TRUE(o.d->oturumlar.find(u"ps1"_s)->endedAt);
        EXPECT_EQ(bildirim.size(), 1);
    }
    saat::serbest();
}

// The cloud link's outbox tells the store once the work now running is
// done, once for all its changes of that turn, and not at all when nothing
// was taken out.
TEST(TekKapi, OutboxChangesAreToldOnceAfterTheWorkRunning)
{
    auto d = DareStore::bos();
    QSignalSpy bildirim(d.get(), &DareStore::degisti);
    const auto giden = [](const char* anahtar) { return json::Object{{"anahtar", anahtar}}; };
    EXPECT_TRUE(BulutGidenIslemleri::koy(*d, giden("a"), 2).isEmpty());
    EXPECT_TRUE(BulutGidenIslemleri::koy(*d, giden("b"), 2).isEmpty());
    EXPECT_TRUE(BulutGidenIslemleri::koy(*d, giden("a"), 2).isEmpty());
    EXPECT_EQ(BulutGidenIslemleri::koy(*d, giden("c"), 2), QStringList{u"b"_s});
    EXPECT_EQ(bildirim.size(), 0);
    kosul_bekle::bekle([&] { return !bildirim.isEmpty(); });
    QTest::qWait(20);
    EXPECT_EQ(bildirim.size(), 1);

    bildirim.clear();
    const auto anahtarlar = [&d] {
        QStringList l;
        for (const json::Value& v : d->bulutGidenKutusu)
            l << BulutGidenIslemleri::anahtari(v);
        return l;
    };
    EXPECT_EQ(anahtarlar(), (QStringList{u"a"_s, u"c"_s}));
    EXPECT_TRUE(BulutGidenIslemleri::al(*d, [](const json::Value&) { return false; }).isEmpty());
    QTest::qWait(20);
    EXPECT_EQ(bildirim.size(), 0);
    EXPECT_EQ(BulutGidenIslemleri::al(*d, [](const json::Value&) { return true; }, true), QStringList{u"a"_s});
    EXPECT_EQ(anahtarlar(), QStringList{u"c"_s});
    kosul_bekle::bekle([&] { return !bildirim.isEmpty(); });
    EXPECT_EQ(bildirim.size(), 1);
}
