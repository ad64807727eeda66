// The secondary register's shared dialogs against a real main register on
// loopback: the approval exchange, the amount question, the customer and
// product pickers, the product sender and the extra-service dialog.

#include "features/ek_dare/ek_dare_ekrani.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/ek_hizmet/hizmet_adet_satiri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"
#include "ui/daktilo.h"
#include "ui/ek_dare_ortak_yardim.h"
#include "ui/shell_yardimci.h"

#include <QCheckBox>

#include <QLineEdit>
#include <QToolButton>

using namespace ek_dare;
using namespace ek_dare_test;

namespace {

class EkDareOrtak : public EkDareEkranTest
{
public:
    // Table 1 with two teas and a toast on its bill.
    void cayliMasa()
    {
        ac("ps1");
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, nesne(R"({"masa":"ps1","urun":"cay","adet":2})")), "ok"));
        ASSERT_TRUE(bayrak(gonder(u"urun"_s, nesne(R"({"masa":"ps1","urun":"tost"})")), "ok"));
    }
    // The group key of the tea lines in the bill view.
    QString cayGrubu()
    {
        const json::Object c = gonder(u"hesap"_s, nesne(R"({"masa":"ps1"})"));
        const json::Object h = json::jMap(json::Okuyucu(c)["hesap"]);
        for (const json::Object& g : json::jMaps(json::Okuyucu(h)["gruplar"]))
            if (metin(g, "ad") == u"Çay"_s)
                return metin(g, "anahtar");
        return QString();
    }
    qint64 cayAdedi() const
    {
        qint64 n = 0;
        for (const BillLine& l : d->oturumlar.find(u"ps1"_s)->bill.lines())
            if (l.title == u"Çay"_s)
                ++n;
        return n;
    }
    void pinYaz(QWidget* pencere, const QString& kim, const QString& pin)
    {
        auto* p = qobject_cast<OnayPenceresi*>(pencere);
        ASSERT_TRUE(p);
        for (Secim* c : p->cipler())
            if (c->etiket() == kim)
                c->click();
        ASSERT_TRUE(p->pinKutusu());
        QTest::keyClicks(p->pinKutusu()->satirAlani(), pin);
        p->onaylaDugmesi()->click();
    }
};

TEST_F(EkDareOrtak, ApprovalIsAskedAgainAfterAWrongPinAndTheCommandRunsWithTheRightOne)
{
    cayliMasa();
    const qint64 once = cayAdedi();
    ASSERT_EQ(once, 2);
    QList<json::Object> gidenler;
    QStringList hatalar;
    const QString grup = cayGrubu();
    ASSERT_FALSE(grup.isEmpty());
    const Gonderici gonderici = [&](const std::optional<json::Object>& onay, CevapAl al) {
        json::Object v = nesne(R"({"masa":"ps1","artir":false})");
        v["grup"] = json::str(grup);
        if (onay)
            v["onay"] = *onay;
        gidenler << v;
        istemci->komut(u"hesapUrun"_s, v, std::move(al));
    };
    yanitla({
        [&](QWidget* p) {
            hatalar << yazilar(p).join(u'|');
            pinYaz(p, u"Mert"_s, u"0000"_s);
        },
        [&](QWidget* p) {
            hatalar << yazilar(p).join(u'|');
            pinYaz(p, u"Mert"_s, u"2222"_s);
        },
    });
    std::optional<json::Object> son;
    ekDareOnayli(ekran.get(), gonderici, [&](const json::Object& c) { son = c; });
    bekle([&] { return son.has_value(); });
    EXPECT_TRUE(bayrak(*son, "ok"));
    ASSERT_EQ(gidenler.size(), 3);
    EXPECT_FALSE(gidenler[0].contains("onay"));
    EXPECT_EQ(metin(json::jMap(json::Okuyucu(gidenler[1])["onay"]), "pin"), u"0000"_s);
    EXPECT_EQ(metin(json::jMap(json::Okuyucu(gidenler[2])["onay"]), "pin"), u"2222"_s);
    EXPECT_EQ(metin(json::jMap(json::Okuyucu(gidenler[2])["onay"]), "id"), u"mert"_s);
    // The dialog names the operation both times; the second time it also
    // carries the main register's word on the wrong PIN.
    ASSERT_EQ(hatalar.size(), 2);
    EXPECT_TRUE(hatalar[0].contains(u"Masa 1 hesabından ürün silmek"_s)) << hatalar[0].toStdString();
    EXPECT_TRUE(hatalar[1].contains(u"PIN"_s)) << hatalar[1].toStdString();
    EXPECT_EQ(cayAdedi(), 1);
}

TEST_F(EkDareOrtak, CancellingTheApprovalEndsSilentlyAndChangesNothing)
{
    cayliMasa();
    int gonderim = 0;
    const QString grup = cayGrubu();
    ASSERT_FALSE(grup.isEmpty());
    const Gonderici gonderici = [&](const std::optional<json::Object>& onay, CevapAl al) {
        json::Object v = nesne(R"({"masa":"ps1","artir":false})");
        v["grup"] = json::str(grup);
        if (onay)
            v["onay"] = *onay;
        ++gonderim;
        istemci->komut(u"hesapUrun"_s, v, std::move(al));
    };
    yanitla({[&](QWidget* p) { bas(p, u"Vazgeç"_s); }});
    std::optional<json::Object> son;
    ekDareOnayli(ekran.get(), gonderici, [&](const json::Object& c) { son = c; });
    bekle([&] { return son.has_value(); });
    EXPECT_EQ(json::yaz(*son), R"({"iptal":true})");
    EXPECT_EQ(gonderim, 1);
    EXPECT_EQ(cayAdedi(), 2);
}

TEST_F(EkDareOrtak, ApprovalDialogNeedsAnApproverAndForgetsThePinOnAnotherChoice)
{
    {
        OnayPenceresi p(nesne(R"({"onayGerek":true,"islem":"İndirim","hata":"Yetki yok","onaylayanlar":[]})"));
        EXPECT_TRUE(yazilar(&p).contains(u"Bu yetkiye sahip kullanıcı yok."_s));
        EXPECT_FALSE(p.onaylaDugmesi()->isEnabled());
        EXPECT_TRUE(p.cipler().isEmpty());
    }
    OnayPenceresi p(nesne(R"({"onayGerek":true,"islem":"İndirim","onaylayanlar":[
        {"id":"mert","ad":"Mert","pinli":true},{"id":"Selim","ad":"Selim","pinli":false},
        {"id":"deniz","ad":"Deniz","pinli":true}]})"));
    EXPECT_FALSE(p.onaylaDugmesi()->isEnabled());
    EXPECT_FALSE(p.pinKutusu());
    p.cipler()[0]->click();
    ASSERT_TRUE(p.pinKutusu());
    EXPECT_EQ(p.pinKutusu()->satirAlani()->echoMode(), QLineEdit::Password);
    QTest::keyClicks(p.pinKutusu()->satirAlani(), u"2222"_s);
    p.cipler()[1]->click(); // no PIN: no field, still approvable
    EXPECT_FALSE(p.pinKutusu());
    EXPECT_TRUE(p.onaylaDugmesi()->isEnabled());
    p.cipler()[2]->click();
    ASSERT_TRUE(p.pinKutusu());
    EXPECT_TRUE(p.pinKutusu()->metin().isEmpty());
    EXPECT_TRUE(p.cipler()[2]->secili());
    // An empty PIN is sent nowhere: the main register would count it
    // against Deniz. The line asks for it.
    p.onaylaDugmesi()->click();
    EXPECT_FALSE(p.sonuc());
    EXPECT_EQ(p.mesaj(), u"PIN'i yazın"_s);
    EXPECT_TRUE(yazilar(&p).contains(u"PIN'i yazın"_s));
    QTest::keyClicks(p.pinKutusu()->satirAlani(), u"1111"_s);
    p.onaylaDugmesi()->click();
    ASSERT_TRUE(p.sonuc());
    EXPECT_EQ(json::yaz(*p.sonuc()), R"({"id":"deniz","pin":"1111"})");
}

namespace {

// Holds back every deferred delete while it lives, as a busy event loop (or
// one nested in another) may: what a screen let go stays alive meanwhile.
// What it held is deleted when it goes.
class SilmeTutucu final : public QObject
{
public:
    SilmeTutucu() { QCoreApplication::instance()->installEventFilter(this); }
    ~SilmeTutucu() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (const QPointer<QObject>& o : _tutulan)
            delete o.data();
    }
    Q_DISABLE_COPY_MOVE(SilmeTutucu)

    qsizetype tutulan() const { return _tutulan.size(); }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() != QEvent::DeferredDelete)
            return false;
        _tutulan << nesne;
        return true;
    }

private:
    QList<QPointer<QObject>> _tutulan;
};

} // namespace

// The approval dialog draws a new PIN box for each approver chosen and lets
// the old one go. The old box's keys are judged no more: its rest timer
// stops when it is let go, and a rest that comes after (its box still
// alive, its dialog gone) writes nowhere.
TEST_F(EkDareOrtak, ALetGoPinBoxWritesNothingAfterItsDialog)
{
    auto p = std::make_unique<OnayPenceresi>(nesne(R"({"onayGerek":true,"islem":"İndirim","onaylayanlar":[
        {"id":"mert","ad":"Mert","pinli":true},{"id":"deniz","ad":"Deniz","pinli":true}]})"));
    p->show();
    p->cipler()[0]->click();
    ASSERT_TRUE(p->pinKutusu());
    QLineEdit* eskiAlan = p->pinKutusu()->satirAlani();
    const QPointer<PinKutusuIzi> eski = eskiAlan->findChild<PinKutusuIzi*>();
    ASSERT_TRUE(eski);
    // A short code's keys: judged at their rest, which has not come yet.
    daktilo::Daktilo t;
    t.yaz(u"2468"_s, 5, daktilo::Sonek::yok, -1, false, 0, eskiAlan);
    ASSERT_TRUE(eski->dinlenmeSaati()->isActive());
    p->cipler()[1]->click();
    EXPECT_NE(p->pinKutusu()->satirAlani(), eskiAlan);
    EXPECT_FALSE(eski->dinlenmeSaati()->isActive()) << "the box let go still judges its keys";
    p.reset();
    // The old box is deleted later; its rest comes before that.
    ASSERT_TRUE(eski);
    eski->dinlen();
    EXPECT_EQ(eskiAlan->text(), u"2468"_s);
}

// The sign-in screen draws its PIN box again when another person is chosen
// (and whenever the users or the link change): a rest of the old box that
// comes after, while the old box waits to be deleted, writes nothing into
// the new one.
TEST_F(EkDareOrtak, TheSignInScreensOldPinBoxWritesNothingIntoTheNewOne)
{
    EkDareGirisEkrani g(*istemci, KokAyari{});
    g.show();
    bekle([&] { return !g.kullaniciCipleri().isEmpty(); });
    g.sec(u"kerem"_s);
    bekle([&] { return g.pinKutusu() != nullptr && g.girisDugmesi()->isEnabled(); });
    MetinKutusu* eskiKutu = g.pinKutusu();
    QLineEdit* eskiAlan = eskiKutu->satirAlani();
    const QPointer<PinKutusuIzi> eski = eskiAlan->findChild<PinKutusuIzi*>();
    ASSERT_TRUE(eski);
    daktilo::Daktilo t;
    t.yaz(u"2468"_s, 5, daktilo::Sonek::yok, -1, false, 0, eskiAlan);
    ASSERT_TRUE(eski->dinlenmeSaati()->isActive());
    {
        const SilmeTutucu tutucu;
        g.sec(u"deniz"_s);
        bekle([&] { return g.pinKutusu() != nullptr && g.pinKutusu() != eskiKutu; });
        ASSERT_TRUE(eski);
        EXPECT_FALSE(eski->dinlenmeSaati()->isActive()) << "the box let go still judges its keys";
        eski->dinlen();
        EXPECT_EQ(g.hata(), std::nullopt);
        EXPECT_EQ(g.pin(), QString());
        EXPECT_TRUE(g.pinKutusu()->metin().isEmpty());
    }
}

TEST_F(EkDareOrtak, AmountsAreReadTheTurkishWay)
{
    struct Satir
    {
        const char* yazilan;
        std::optional<qint64> kurus;
    };
    const QList<Satir> satirlar{
        {"1.250,50", 125050}, {"12,5", 1250}, {"12.5", 12500}, {" 40 ", 4000}, {"0", 0},
        {"0,005", 1},         {"1,004", 100}, {",5", 50},      {"abc", {}},   {"", {}},
        {"12,5,0", {}},       {"1e3", {}},    {"-", {}},       {"5 TL", {}},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(s.yazilan);
        EXPECT_EQ(tutarOku(QString::fromUtf8(s.yazilan)), s.kurus);
    }
    struct Yazim
    {
        qint64 kurus;
        const char* metin;
    };
    for (const Yazim& y : {Yazim{1500, "15"}, Yazim{1250, "12,50"}, Yazim{5, "0,05"}, Yazim{0, ""},
                           Yazim{100000000, "1000000"}}) {
        SCOPED_TRACE(y.kurus);
        EXPECT_EQ(tutarMetni(y.kurus), QString::fromUtf8(y.metin));
        if (y.kurus) {
            EXPECT_EQ(tutarOku(tutarMetni(y.kurus)), y.kurus);
        }
    }
}

TEST_F(EkDareOrtak, AmountQuestionStartsFromItsAmountAndReportsTheNote)
{
    QStringList notlar;
    QString ilk;
    yanitla({
        [&](QWidget* p) {
            ilk = p->findChild<MetinKutusu*>(u"tutar"_s)->metin();
            bas(p, u"Tamam"_s);
        },
        [&](QWidget* p) {
            QLineEdit* a = p->findChild<MetinKutusu*>(u"aciklama"_s)->satirAlani();
            a->setText(u"Doğum günü"_s);
            Q_EMIT a->textEdited(a->text());
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"1.250,50"_s);
            bas(p, u"Tamam"_s);
        },
        [&](QWidget* p) {
            p->findChild<MetinKutusu*>(u"tutar"_s)->satirAlani()->setText(u"on lira"_s);
            bas(p, u"Tamam"_s);
        },
        [&](QWidget* p) { bas(p, u"Vazgeç"_s); },
    });
    EXPECT_EQ(tutarSor(ekran.get(), u"Puan kullan"_s, QString(), false, {}, 1500), 1500);
    EXPECT_EQ(ilk, u"15"_s);
    EXPECT_EQ(tutarSor(ekran.get(), u"İndirim"_s, u"Hesaptan düşülecek tutar."_s, true,
                       [&](const QString& m) { notlar << m; }),
              125050);
    EXPECT_EQ(notlar.value(notlar.size() - 1), u"Doğum günü"_s);
    EXPECT_EQ(tutarSor(ekran.get(), u"İndirim"_s, QString()), std::nullopt);
    EXPECT_EQ(tutarSor(ekran.get(), u"İndirim"_s, QString(), false, {}, 2000), std::nullopt);
}

TEST_F(EkDareOrtak, CustomerSearchShowsTheMainRegistersMatchesAndGivesTheChosenOne)
{
    Musteri ayse;
    ayse.id = u"m1"_s;
    ayse.ad = u"Ayşe Kaya"_s;
    ayse.telefon = u"0532 111 22 33"_s;
    Musteri ali;
    ali.id = u"m2"_s;
    ali.ad = u"Ali Demir"_s;
    d->musteriler.ekle(ayse);
    d->musteriler.ekle(ali);

    QStringList ilkListe, aramaSonrasi, bosArama;
    yanitla({[&](QWidget* w) {
        auto* p = qobject_cast<MusteriPenceresi*>(w);
        ASSERT_TRUE(p);
        bekle([&] { return p->sonuclar().size() == 2; });
        QCoreApplication::processEvents();
        ilkListe = yazilar(p);
        // Typed quickly: only the last text's matches stay.
        QTest::keyClicks(p->aramaKutusu()->satirAlani(), u"a"_s);
        p->aramaKutusu()->satirAlani()->clear();
        QTest::keyClicks(p->aramaKutusu()->satirAlani(), u"111"_s);
        bekle([&] { return p->sonuclar().size() == 1; });
        QTest::qWait(300);
        aramaSonrasi = yazilar(p);
        EXPECT_EQ(p->sonuclar().size(), 1u);
        p->aramaKutusu()->satirAlani()->clear();
        QTest::keyClicks(p->aramaKutusu()->satirAlani(), u"zeynep"_s);
        bekle([&] { return p->sonuclar().empty(); });
        QCoreApplication::processEvents();
        bosArama = yazilar(p);
        p->aramaKutusu()->satirAlani()->clear();
        QTest::keyClicks(p->aramaKutusu()->satirAlani(), u"kaya"_s);
        bekle([&] { return p->sonuclar().size() == 1; });
        QCoreApplication::processEvents();
        auto* satir = p->findChild<QPushButton*>(u"musteri"_s);
        ASSERT_TRUE(satir);
        satir->click();
    }});
    const auto secilen = musteriSecPenceresi(ekran.get(), *istemci, u"ps1"_s);
    ASSERT_TRUE(secilen);
    EXPECT_EQ(metin(*secilen, "id"), u"m1"_s);
    EXPECT_TRUE(ilkListe.contains(u"Ali Demir"_s));
    EXPECT_TRUE(ilkListe.contains(u"0532 111 22 33"_s));
    EXPECT_TRUE(aramaSonrasi.contains(u"Ayşe Kaya"_s));
    EXPECT_FALSE(aramaSonrasi.contains(u"Ali Demir"_s));
    EXPECT_TRUE(bosArama.contains(u"Müşteri bulunamadı."_s));
}

TEST_F(EkDareOrtak, ProductPickerKeepsACartByCategoryAndSkipsSoldOutProducts)
{
    const auto urunler = json::jMaps(*json::coz(R"([
        {"id":"cay","ad":"Çay","fiyat":1500,"kategori":"İçecek"},
        {"id":"kola","ad":"Kola","fiyat":3500,"kategori":"İçecek","tukendi":true},
        {"id":"tost","ad":"Tost","fiyat":4000,"kategori":"Yiyecek"},
        {"id":"sakiz","ad":"Sakız","fiyat":500}])"));
    UrunSecici s(urunler, u"Masa 1 · ürün ekle"_s);
    EXPECT_EQ(s.kategoriler(), (QStringList{u"İçecek"_s, u"Yiyecek"_s, u"Diğer"_s}));
    ASSERT_EQ(s.kategoriCipleri().size(), 3);
    EXPECT_TRUE(s.kategoriCipleri()[0]->secili());
    EXPECT_EQ(s.ekleDugmesi()->text(), u"Ekle"_s);
    EXPECT_FALSE(s.ekleDugmesi()->isEnabled());

    auto satir = [&](const char* id) { return s.liste()->findChild<QWidget*>(u"urun:"_s + QString::fromUtf8(id)); };
    QWidget* kola = satir("kola");
    ASSERT_TRUE(kola);
    EXPECT_TRUE(yazilar(kola).contains(u"Tükendi"_s));
    EXPECT_FALSE(kola->findChild<QToolButton*>(u"arti"_s)->isEnabled());
    EXPECT_FALSE(satir("tost"));

    satir("cay")->findChild<QToolButton*>(u"arti"_s)->click();
    satir("cay")->findChild<QToolButton*>(u"arti"_s)->click();
    s.kategoriCipleri()[1]->click();
    satir("tost")->findChild<QToolButton*>(u"arti"_s)->click();
    EXPECT_EQ(s.ekleDugmesi()->text(), u"Ekle · 70 TL"_s);
    EXPECT_EQ(s.sepet(), (Sepet{{u"cay"_s, 2}, {u"tost"_s, 1}}));
    satir("tost")->findChild<QToolButton*>(u"eksi"_s)->click();
    EXPECT_FALSE(satir("tost")->findChild<QToolButton*>(u"eksi"_s)->isEnabled());
    s.kategoriCipleri()[0]->click();
    satir("cay")->findChild<QToolButton*>(u"eksi"_s)->click();
    satir("cay")->findChild<QToolButton*>(u"eksi"_s)->click();
    EXPECT_TRUE(s.sepet().isEmpty());
    EXPECT_EQ(s.ekleDugmesi()->text(), u"Ekle"_s);
    EXPECT_FALSE(s.ekleDugmesi()->isEnabled());

    // One category: no chips.
    UrunSecici tek(json::jMaps(*json::coz(R"([{"id":"cay","ad":"Çay","fiyat":1500}])")), u"x"_s);
    EXPECT_TRUE(tek.kategoriCipleri().isEmpty());
}

TEST_F(EkDareOrtak, ProductPickerGivesTheCartOnlyFromItsAddButton)
{
    const auto urunler = json::jMaps(*json::coz(R"([{"id":"cay","ad":"Çay","fiyat":1500}])"));
    auto ekle = [](QWidget* w) {
        auto* s = qobject_cast<UrunSecici*>(w);
        s->artir(u"cay"_s);
        s->ekleDugmesi()->click();
    };
    yanitla({ekle, [](QWidget* w) {
                 qobject_cast<UrunSecici*>(w)->artir(u"cay"_s);
                 qobject_cast<QDialog*>(w)->reject();
             }});
    EXPECT_EQ(urunSecPenceresi(ekran.get(), urunler, u"x"_s), (Sepet{{u"cay"_s, 1}}));
    EXPECT_EQ(urunSecPenceresi(ekran.get(), urunler, u"x"_s), std::nullopt);
    EXPECT_EQ(urunSecPenceresi(ekran.get(), {}, u"x"_s), std::nullopt);
    EXPECT_EQ(BildirimKutusu::pencereninki(ekran.get())->gorunen(), u"Ana kasada ürün yok."_s);
}

TEST_F(EkDareOrtak, ProductSenderStopsAtTheFirstRefusal)
{
    ac("ps1");
    std::optional<std::optional<QString>> sonuc;
    urunleriEkle(*istemci, u"ps1"_s, Sepet{{u"cay"_s, 2}, {u"yok"_s, 1}, {u"tost"_s, 1}},
                 [&](const std::optional<QString>& s) { sonuc = s; });
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, u"Ürün bulunamadı."_s);
    QStringList basliklar;
    for (const BillLine& l : d->oturumlar.find(u"ps1"_s)->bill.lines())
        basliklar << l.title;
    EXPECT_EQ(basliklar.count(u"Çay"_s), 2);
    EXPECT_EQ(basliklar.count(u"Tost"_s), 0);

    sonuc.reset();
    urunleriEkle(*istemci, u"ps1"_s, Sepet{{u"tost"_s, 1}}, [&](const std::optional<QString>& s) { sonuc = s; });
    bekle([&] { return sonuc.has_value(); });
    EXPECT_EQ(*sonuc, std::nullopt);
}

TEST_F(EkDareOrtak, ExtraServicesAttachEquipmentAndSellCountedPrints)
{
    // Wi-Fi sales are not offered by the main register yet, so the status
    // document carries equipment and print services only.
    for (Modul m : {Modul::ekipman, Modul::yaziciTarayici})
        ayar.moduller[m] = true;
    d->ekipmanlar.ekle(Ekipman{u"kulaklik"_s, u"Kulaklık"_s, 2000, false});
    d->ekipmanlar.ekle(Ekipman{u"direksiyon"_s, u"Direksiyon"_s, 3000, true});
    d->yaziciHizmetleri.ekle(YaziciHizmeti{u"a4"_s, u"A4 çıktı"_s, 200, {{10, 150}}});
    ac("ps1");
    ASSERT_TRUE(durumBekle([](const json::Object& d) {
        const json::Object hizmet = json::jMap(json::Okuyucu(d)["ekHizmet"]);
        return !json::jMaps(json::Okuyucu(hizmet)["yazici"]).empty();
    }));
    const auto takili = [&] {
        QStringList l;
        for (const OturumEkipmani& e : oturumu("ps1").ekipmanlar)
            if (!e.bit)
                l << e.ekipmanId;
        return l;
    };

    EkHizmetPenceresi p(*istemci, u"ps1"_s, ekran.get());
    p.show();
    const QStringList basliklar = yazilar(p.govde());
    for (const QString& b : {u"Ücretli ekipman"_s, u"Yazıcı ve tarayıcı"_s})
        EXPECT_TRUE(basliklar.contains(b)) << b.toStdString();
    EXPECT_TRUE(basliklar.contains(u"30 TL / saat"_s));
    EXPECT_TRUE(basliklar.contains(u"20 TL / oturum"_s));
    const auto anahtar = [&](const char* id) {
        return p.govde()->findChild<QWidget*>(u"ekipman:"_s + QString::fromUtf8(id))->findChild<QCheckBox*>();
    };

    // Equipment on and off again; the dialog keeps its own set.
    anahtar("kulaklik")->click();
    bekle([&] { return p.takili() == QStringList{u"kulaklik"_s}; });
    EXPECT_EQ(takili(), QStringList{u"kulaklik"_s});
    EXPECT_TRUE(anahtar("kulaklik")->isChecked());
    anahtar("kulaklik")->click();
    bekle([&] { return p.takili().isEmpty(); });
    EXPECT_TRUE(takili().isEmpty());

    // Twelve prints reach the tier; the main register prices them.
    auto* yazici = p.govde()->findChild<HizmetAdetSatiri*>(u"hizmet:a4"_s);
    ASSERT_TRUE(yazici);
    shell_test::temizleVeYaz(yazici->adetKutusu()->alan(), u"12"_s);
    yazici->ekleDugmesi()->click();
    bekle([&] { return !BildirimKutusu::pencereninki(&p)->gorunen().isEmpty(); });
    EXPECT_EQ(BildirimKutusu::pencereninki(&p)->gorunen(), u"12 × A4 çıktı hesaba eklendi."_s);
    qint64 baski = 0;
    for (const BillLine& l : oturumu("ps1").bill.lines())
        if (l.title == u"A4 çıktı"_s)
            baski += l.amount;
    EXPECT_EQ(baski, 12 * 150);

    p.reject();

    // A table on its way to being paid shows its switches disabled; a table
    // missing from the status document shows no equipment at all.
    ASSERT_TRUE(bayrak(gonder(u"durdur"_s, nesne(R"({"masa":"ps1"})")), "ok"));
    ASSERT_TRUE(durumBekle([](const json::Object& d) {
        for (const json::Object& m : json::jMaps(json::Okuyucu(d)["masalar"]))
            if (metin(m, "id") == u"ps1"_s)
                return metin(m, "durum") == u"hesapta"_s;
        return false;
    }));
    EkHizmetPenceresi hesapta(*istemci, u"ps1"_s, ekran.get());
    ASSERT_TRUE(hesapta.govde()->findChild<QWidget*>(u"ekipman:kulaklik"_s));
    EXPECT_FALSE(hesapta.govde()->findChild<QWidget*>(u"ekipman:kulaklik"_s)->findChild<QCheckBox*>()->isEnabled());
    EkHizmetPenceresi yok(*istemci, u"bilinmeyen"_s, ekran.get());
    EXPECT_FALSE(yok.govde()->findChild<QWidget*>(u"ekipman:kulaklik"_s));
    EXPECT_FALSE(yazilar(yok.govde()).contains(u"Ücretli ekipman"_s));
    EXPECT_TRUE(yok.govde()->findChild<HizmetAdetSatiri*>(u"hizmet:a4"_s));
}

} // namespace

// A scanner types into the customer search too. Each scan replaces what the
// search held, whatever ends it (Return, the keypad's Enter, Tab or nothing):
// two codes scanned one after the other are two searches, never one text
// that finds nobody; a name typed after a scan replaces it as well.
TEST_F(EkDareOrtak, AScanReplacesWhatTheCustomerSearchHeld)
{
    using daktilo::Sonek;
    for (const auto& [id, ad] : {std::pair{u"m1"_s, u"Ayşe Kaya"_s}, std::pair{u"m2"_s, u"Ali Demir"_s}}) {
        Musteri m;
        m.id = id;
        m.ad = ad;
        d->musteriler.ekle(m);
    }
    for (const Sonek sonek : {Sonek::enter, Sonek::tusEnter, Sonek::tab, Sonek::yok}) {
        SCOPED_TRACE(int(sonek));
        MusteriPenceresi p(*istemci, u"ps1"_s);
        p.show();
        QLineEdit* arama = p.aramaKutusu()->satirAlani();
        arama->setFocus();
        daktilo::Daktilo t;
        t.dinlendi = [&p] { p.dinlen(); };
        t.yaz(u"86900990"_s, 5, sonek, 20, false, 0, arama);
        EXPECT_EQ(arama->text(), u"86900990"_s);
        t.yaz(u"8690001"_s, 5, sonek, 20, false, 0, arama);
        EXPECT_EQ(arama->text(), u"8690001"_s);
        EXPECT_EQ(arama->selectedText(), u"8690001"_s);
        bekle([&] { return yazilar(&p).contains(u"Müşteri bulunamadı."_s); });
        t.yaz(u"Ali"_s, 150, Sonek::yok, -1, false, 0, arama);
        EXPECT_EQ(arama->text(), u"Ali"_s);
        bekle([&] { return p.sonuclar().size() == 1; });
        EXPECT_EQ(metin(p.sonuclar().front(), "ad"), u"Ali Demir"_s);
    }
}

// The secondary register's sign-in: scans into its PIN box send nothing, so
// five of them neither lock sign-in on this register nor count a wrong PIN;
// a person's wrong PIN afterwards is the first one counted.
TEST_F(EkDareOrtak, ScansIntoTheSignInPinBoxSendNothing)
{
    EkDareGirisEkrani g(*istemci, KokAyari{});
    g.show();
    bekle([&] { return !g.kullaniciCipleri().isEmpty(); });
    g.sec(u"kerem"_s);
    bekle([&] { return g.pinKutusu() != nullptr && g.girisDugmesi()->isEnabled(); });
    daktilo::Daktilo t;
    for (const QString& kod : {u"8690001234567"_s, u"3333"_s, u"200"_s, u"8690001234567"_s, u"3333001"_s})
        t.yaz(kod, 5, daktilo::Sonek::enter, 5, false, 0, g.pinKutusu()->satirAlani());
    t.yaz(u"1234"_s, 150, daktilo::Sonek::enter, -1, false, 0, g.pinKutusu()->satirAlani());
    bekle([&] { return g.hata() == u"PIN yanlış."_s; });
    const PinAnahtari anahtar{PinKaynagi::kilitEkrani, u"ekkasa:"_s + ayar.ekKasalar.last().id};
    EXPECT_EQ(d->ekDarePinKilitleri.yanlisSayisi(anahtar), 1);
}

// Return on an empty sign-in box, five times, or after a scan with no suffix
// that the box took out, sends nothing: the main register would count each
// as a wrong PIN, and five would lock sign-in on this register for
// everybody. The line under the box asks for the PIN.
TEST_F(EkDareOrtak, AnEmptySignInPinIsNoTry)
{
    EkDareGirisEkrani g(*istemci, KokAyari{});
    g.show();
    bekle([&] { return !g.kullaniciCipleri().isEmpty(); });
    g.sec(u"kerem"_s);
    bekle([&] { return g.pinKutusu() != nullptr && g.girisDugmesi()->isEnabled(); });
    const PinAnahtari anahtar{PinKaynagi::kilitEkrani, u"ekkasa:"_s + ayar.ekKasalar.last().id};
    daktilo::Daktilo t;
    const auto enter = [&] {
        t.ilerle(1'000);
        t.tusGonder(Qt::Key_Return, u"\r"_s, false, g.pinKutusu()->satirAlani());
        bekle([&] { return g.hata().has_value(); });
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        enter();
        EXPECT_EQ(g.hata(), u"PIN'i yazın"_s);
    }
    // A code with no suffix: out of the box at its rest, then the cashier's
    // Return.
    t.dinlendi = [&] { g.pinKutusu()->satirAlani()->findChild<PinKutusuIzi*>()->dinlen(); };
    t.yaz(u"8690001234567"_s, 5, daktilo::Sonek::yok, -1, false, 0, g.pinKutusu()->satirAlani());
    EXPECT_TRUE(g.pin().isEmpty());
    enter();
    EXPECT_EQ(g.hata(), u"PIN'i yazın"_s);
    EXPECT_EQ(d->ekDarePinKilitleri.yanlisSayisi(anahtar), 0);
    // Sign-in is not locked: his PIN lets him in.
    std::optional<std::optional<QString>> giris;
    istemci->girisYap(u"kerem"_s, u"3333"_s, [&](const std::optional<QString>& s) { giris = s; });
    bekle([&] { return giris.has_value(); });
    EXPECT_EQ(*giris, std::nullopt);
}
