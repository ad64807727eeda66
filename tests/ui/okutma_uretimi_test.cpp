// A scanner and a person at the same keyboard: runs of keys drawn from the
// written models of both (fixed seeds), judged by the detector and, on the
// bill screen as a page of the main window, by what every kind of field
// does with them.

#include "daktilo.h"
#include "hesap_yardim.h"

#include "features/hesap/hizli_ekle_paneli.h"
#include "features/hesap/odeme_paneli.h"
#include "features/shell/enter_tusu.h"
#include "features/shell/okutma.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <map>

using namespace Qt::StringLiterals;

namespace okutma_uretimi {

using namespace daktilo;

QList<OkutmaIzi::Tus> tuslari(const Kosu& k)
{
    QList<OkutmaIzi::Tus> l;
    for (const Tus& t : k.tuslar)
        l.append({QString(t.c), l.isEmpty() ? -1 : t.aralik, {}});
    return l;
}

OkutmaIzi::Sonuc yargila(const Kosu& k)
{
    const OkutmaIzi::Son son = sonekEnter(k.sonek) ? OkutmaIzi::Son::enter
                               : k.sonek == Sonek::tab ? OkutmaIzi::Son::tab
                                                       : OkutmaIzi::Son::dinlenme;
    return OkutmaIzi::yargila(tuslari(k), son, sonekEnter(k.sonek) ? k.sonekAraligi : -1);
}

OkutmaIzi::Karar karari(Beklenen b)
{
    switch (b) {
    case Beklenen::kisi: return OkutmaIzi::Karar::kisi;
    case Beklenen::okutma: return OkutmaIzi::Karar::okutma;
    case Beklenen::belirsiz: break;
    }
    return OkutmaIzi::Karar::belirsiz;
}

std::string anlat(const Kosu& k)
{
    QString s;
    for (const Tus& t : k.tuslar)
        s += u"+"_s + QString::number(t.aralik) + u" "_s + t.c + u" "_s;
    s += (k.sonek == Sonek::tab ? u"Tab"_s : k.sonek == Sonek::yok ? u"rest"_s : u"Return"_s) + u" +"_s
         + QString::number(k.sonekAraligi);
    return s.toStdString();
}

// The two constants' tables are the ranges the tests' typist draws from.
TEST(OkutmaModeli, TheDetectorsRangesAreTheTypistsRanges)
{
    using O = OkutmaIzi::Okuyucu;
    using K = OkutmaIzi::Kisi;
    EXPECT_EQ(O::enFazlaAralikMs, okuyucu::enFazlaAralik);
    EXPECT_EQ(O::enAzDuraklamaMs, okuyucu::enAzDuraklama);
    EXPECT_EQ(O::enFazlaDuraklamaMs, okuyucu::enFazlaDuraklama);
    EXPECT_EQ(O::enFazlaDuraklama, okuyucu::enFazlaDuraklamaSayisi);
    EXPECT_EQ(O::enFazlaEnterMs, okuyucu::enFazlaEnter);
    EXPECT_EQ(O::enAzHane, okuyucu::enAzHane);
    EXPECT_EQ(O::enFazlaHane, okuyucu::enFazlaHane);
    EXPECT_EQ(K::enAzAralikMs, kisi::enAzAralik);
    EXPECT_EQ(K::enAzYuvarlananMs, kisi::enAzYuvarlanan);
    EXPECT_EQ(K::enFazlaArdisikYuvarlanan, kisi::enFazlaArdisikYuvarlanan);
    EXPECT_EQ(K::enFazlaSifirTusuMs, kisi::enFazlaSifirTusu);
    EXPECT_EQ(K::enFazlaSifirTusu, kisi::sifirTusuHane);
    EXPECT_EQ(K::enAzEnterMs, kisi::enAzEnter);
    EXPECT_EQ(K::enAzUzanmaMs, kisi::enAzUzanma);
}

// Every run drawn from the two models, judged as the models say: a run only
// a scanner sends is a scan whose first reading is the code (or, after a
// person's keys or another scan, whose readings hold the code with what was
// typed before it), one only a person types is theirs, one both (or
// neither) could is `belirsiz`.
TEST(OkutmaModeli, GeneratedRunsAreJudgedAsTheModelsSay)
{
    Uretec u(20261218);
    struct Sayim
    {
        int kisi = 0, okutma = 0, belirsiz = 0;
    };
    std::map<std::string, Sayim> sayimlar;
    const auto bak = [&](const char* tur, const Kosu& k, const QString& kod, const QString& once) {
        const OkutmaIzi::Sonuc s = yargila(k);
        const Beklenen b = beklenen(k);
        Sayim& say = sayimlar[tur];
        (b == Beklenen::kisi ? say.kisi : b == Beklenen::okutma ? say.okutma : say.belirsiz)++;
        ASSERT_EQ(s.karar, karari(b)) << tur << ": " << anlat(k);
        ASSERT_EQ(s.yazilan, k.metin());
        if (s.karar != OkutmaIzi::Karar::okutma) {
            ASSERT_TRUE(s.adaylar.isEmpty());
            return;
        }
        ASSERT_FALSE(s.adaylar.isEmpty());
        if (kod.isEmpty())
            return;
        // The code is among the readings, with the person's keys before it.
        const auto it = std::find_if(s.adaylar.cbegin(), s.adaylar.cend(),
                                     [&](const OkutmaIzi::Aday& a) { return a.kod == kod; });
        ASSERT_NE(it, s.adaylar.cend()) << tur << ": " << anlat(k);
        ASSERT_EQ(it->onceki, once);
        ASSERT_EQ(it->tuslar, kod.size());
        // Longest first.
        for (qsizetype i = 1; i < s.adaylar.size(); ++i)
            ASSERT_GT(s.adaylar[i - 1].kod.size(), s.adaylar[i].kod.size());
    };
    for (int i = 0; i < 4000; ++i) {
        const QString kod = u.kod();
        bak("scanner", u.okuyucu(kod), kod, {});
        const QString tutar = u.tutar();
        bak("person", u.kisi(tutar, u.yazi(), std::nullopt), {}, {});
        const QString adet = QString::number(u.sayi(1, 120));
        bak("quantity, then a scan", u.kisiVeOkuyucu(adet, kod, u.yazi()), kod, adet);
        const QString ikinci = u.kod();
        bak("two scans", u.ikiOkutma(kod, ikinci), ikinci, kod);
    }
    // Every kind lands where the models say, and the draws reach the
    // overlap as well as both sides of it.
    EXPECT_GT(sayimlar["scanner"].okutma, 2000);
    EXPECT_GT(sayimlar["scanner"].belirsiz, 50);
    EXPECT_EQ(sayimlar["scanner"].kisi, 0);
    EXPECT_GT(sayimlar["person"].kisi, 1000);
    EXPECT_GT(sayimlar["person"].belirsiz, 50);
    EXPECT_EQ(sayimlar["person"].okutma, 0);
    EXPECT_EQ(sayimlar["quantity, then a scan"].kisi, 0);
    EXPECT_EQ(sayimlar["two scans"].kisi, 0);
}

// The runs the issue of the fields named, each judged as the models say.
TEST(OkutmaModeli, NamedRunsAreJudgedAsTheModelsSay)
{
    using K = OkutmaIzi::Karar;
    const auto kosu = [](std::initializer_list<std::pair<char, int>> tuslar, Sonek s, int sonekMs) {
        Kosu k;
        for (const auto& [c, a] : tuslar)
            k.tuslar.append({QChar(c), a, false});
        k.sonek = s;
        k.sonekAraligi = sonekMs;
        return k;
    };
    const struct
    {
        const char* ad;
        Kosu k;
        K karar;
    } vakalar[] = {
        {"a shelf code 200, Return 35 ms late", kosu({{'2', 0}, {'0', 5}, {'0', 5}}, Sonek::enter, 35), K::okutma},
        {"a shelf code 200, Return 60 ms late", kosu({{'2', 0}, {'0', 5}, {'0', 5}}, Sonek::enter, 60), K::okutma},
        {"200 as 1+2 keys", kosu({{'2', 0}, {'0', 120}, {'0', 5}}, Sonek::enter, 5), K::okutma},
        {"2001 as 2+2 keys", kosu({{'2', 0}, {'0', 5}, {'0', 200}, {'1', 5}}, Sonek::enter, 5), K::okutma},
        {"123456 as 3+3 keys", kosu({{'1', 0}, {'2', 5}, {'3', 5}, {'4', 90}, {'5', 5}, {'6', 5}}, Sonek::enter, 5),
         K::okutma},
        {"6 digits at 35 ms a key", kosu({{'1', 0}, {'2', 35}, {'3', 35}, {'4', 35}, {'5', 35}, {'6', 35}},
                                         Sonek::enter, 35), K::okutma},
        {"6 digits at 38 ms a key, Return 150 ms after",
         kosu({{'1', 0}, {'2', 38}, {'3', 38}, {'4', 38}, {'5', 38}, {'6', 38}}, Sonek::enter, 150), K::belirsiz},
        {"1 then the keypad's 000 rolled in 30 ms, Return late",
         kosu({{'1', 0}, {'0', 30}, {'0', 3}, {'0', 3}}, Sonek::enter, 200), K::kisi},
        {"1000 at 30 ms a key, Return late: three rolled gaps in a row, neither typist",
         kosu({{'1', 0}, {'0', 30}, {'0', 30}, {'0', 30}}, Sonek::enter, 200), K::belirsiz},
        {"four fingers rolled", kosu({{'1', 0}, {'2', 20}, {'3', 20}, {'4', 20}}, Sonek::enter, 200), K::belirsiz},
        {"a person's 45, Return 150 ms after", kosu({{'4', 0}, {'5', 150}}, Sonek::enter, 150), K::kisi},
        {"a person's 45 left to rest", kosu({{'4', 0}, {'5', 150}}, Sonek::yok, 0), K::belirsiz},
        {"a lone 5, Return 5 ms after", kosu({{'5', 0}}, Sonek::enter, 5), K::belirsiz},
        {"Ali typed", kosu({{'A', 0}, {'l', 120}, {'i', 120}}, Sonek::enter, 200), K::kisi},
        {"2, then a 7-digit code 200 ms later",
         kosu({{'2', 0}, {'8', 200}, {'6', 5}, {'9', 5}, {'0', 5}, {'0', 5}, {'0', 5}, {'1', 5}}, Sonek::enter, 5),
         K::okutma},
    };
    for (const auto& v : vakalar) {
        SCOPED_TRACE(v.ad);
        EXPECT_EQ(karari(beklenen(v.k)), v.karar);
        EXPECT_EQ(yargila(v.k).karar, v.karar);
    }
}

} // namespace okutma_uretimi

// --- the bill screen, as a page of the main window ---------------------------

namespace okutma_uretimi {

// The field kinds of the bill screen that keys can be typed into.
enum class Alan { verilen, parcali, adet, arama, yazi };

const char* alanAdi(Alan a)
{
    switch (a) {
    case Alan::verilen: return "the money handed over";
    case Alan::parcali: return "the \"Parçalı\" amount";
    case Alan::adet: return "\"Adet\"";
    case Alan::arama: return "the search";
    case Alan::yazi: return "who pays (a plain text)";
    }
    return "";
}

class OkutmaUretimi : public hesap_test::HesapTest, public ::testing::WithParamInterface<Alan>
{
protected:
    void SetUp() override
    {
        HesapTest::SetUp();
        enter_tusu::kur();
        for (const char* id : {"okunan1", "okunan2"}) {
            Product p = dare_test::urunTanimi(id, id, 1000);
            p.stok = 10'000'000;
            d->urunler << p;
        }
        for (qsizetype i = 0; i < d->urunler.size(); ++i)
            d->urunler[i].stok = 10'000'000;
        kullanici(u"Kerem"_s);
        id = hizliSatis({{"kola", 1}});
        kabuktaAc(id, QSize(1280, 800));
        QApplication::setActiveWindow(pencere.get());
        isle();
        yazici.dinlendi = [this] {
            ekran->dinlendi();
            isle();
        };
    }

    OdemePaneli* panel() const { return ekran->odemePaneli(); }
    HizliEklePaneli* hizli() const { return ekran->hizliEklePaneli(); }
    qsizetype satilan(const char* urun) const
    {
        const Session* s = oturum(id);
        return s ? std::count_if(s->bill.lines().cbegin(), s->bill.lines().cend(),
                                 [urun](const BillLine& l) { return l.grup == QString::fromLatin1(urun); })
                 : -1;
    }
    qsizetype odemeler() const
    {
        const Session* s = oturum(id);
        return s ? s->bill.payments().size() : -1;
    }
    void kodla(const char* urun, const QString& kod)
    {
        for (qsizetype i = 0; i < d->urunler.size(); ++i)
            if (d->urunler[i].id == QString::fromLatin1(urun))
                d->urunler[i].barkod = kod;
    }
    void tikla(QWidget* w)
    {
        for (QScrollArea* k : ekran->findChildren<QScrollArea*>())
            if (k->isAncestorOf(w))
                k->ensureWidgetVisible(w);
        isle();
        QTest::mouseClick(w, Qt::LeftButton);
        isle();
    }

    // The bill back as it opened: one cola, nothing paid, every field as a
    // cashier finds it; then the field of the kind clicked, holding `once`.
    QLineEdit* hazirla(Alan tur, const QString& once)
    {
        const Session* s = oturum(id);
        if (!s)
            return nullptr;
        for (qsizetype i = s->bill.payments().size(); i-- > 0;) {
            const Payment p = oturum(id)->bill.payments()[i];
            EXPECT_EQ(DareIslemleri::odemeGeriAl(*d, id, p.no, std::nullopt), std::nullopt);
        }
        for (const char* urun : {"okunan1", "okunan2", "tost"})
            while (satilan(urun) > 0)
                EXPECT_EQ(DareIslemleri::removeOneOfGroup(*d, id, QString::fromLatin1(urun)), std::nullopt);
        while (satilan("kola") > 1)
            EXPECT_EQ(DareIslemleri::removeOneOfGroup(*d, id, u"kola"_s), std::nullopt);
        isle();
        hizli()->adetKutusu()->setText(u"1"_s);
        hizli()->adetOnayla();
        hizli()->aramaKutusu()->clear();
        ekran->durum().aramaMetni.clear();
        HesapDurumu& du = ekran->durum();
        if (tur == Alan::parcali || tur == Alan::yazi) {
            if (du.odemeModu != PayMode::tutar)
                tikla(panel()->modCipi(PayMode::tutar));
        } else if (du.odemeModu != PayMode::tamami) {
            tikla(panel()->modCipi(PayMode::tamami));
        }
        if (tur == Alan::verilen && !du.yontemSecildi)
            tikla(panel()->yontemCipi(PayMethod::nakit));
        if (tur == Alan::parcali && !du.yontemSecildi)
            tikla(panel()->yontemCipi(PayMethod::kart));
        for (QLineEdit* l : {panel()->odeyenKutusu(), panel()->tutarKutusu()->alan()})
            if (!l->text().isEmpty()) {
                l->clear();
                Q_EMIT l->textEdited(QString());
            }
        isle();
        QLineEdit* alan = this->alan(tur);
        if (!alan)
            return nullptr;
        if (!alan->text().isEmpty() && tur != Alan::adet) {
            alan->clear();
            Q_EMIT alan->textEdited(QString());
        }
        if (!once.isEmpty()) {
            alan->setText(once);
            Q_EMIT alan->textEdited(once);
            isle();
        }
        tikla(alan);
        if (QApplication::focusWidget() != alan)
            return nullptr;
        if (tur != Alan::adet)
            alan->end(false);
        return alan;
    }
    QLineEdit* alan(Alan tur) const
    {
        switch (tur) {
        case Alan::verilen: return panel()->paraUstu() ? panel()->paraUstu()->alan() : nullptr;
        case Alan::parcali: return panel()->tutarKutusu()->alan();
        case Alan::adet: return hizli()->adetKutusu();
        case Alan::arama: return hizli()->aramaKutusu();
        case Alan::yazi: return panel()->odeyenKutusu();
        }
        return nullptr;
    }

    QString id;
    daktilo::Daktilo yazici;
};

// What a run of keys must do in a field, by the two models.
struct Beklenti
{
    int okunan1 = 0;
    int okunan2 = 0;
    // The amount paid, when the run (or the second Return) pays.
    std::optional<qint64> odenen;
    // The field afterwards; none where it is not checked.
    std::optional<QString> metin;
    bool ikinciEnter = false;
    bool adetUyarisi = false;
    // What a second Return, or the next scan, does after it.
    bool ikinciEnterOder = false;
    std::optional<qint64> sonrakiOkutmaAdedi;
};

// The items a run stands for, for the counts of failing runs.
QString madde(const Kosu& k, const char* tur)
{
    const QString m = k.metin();
    const qsizetype n = k.tuslar.size();
    int duraklama = 0;
    for (qsizetype i = 1; i < n; ++i)
        duraklama += k.tuslar[i].aralik > okuyucu::enFazlaAralik;
    if (qstrcmp(tur, "scan") == 0) {
        if (n <= 6 && sonekEnter(k.sonek) && k.sonekAraligi > okuyucu::enFazlaAralik && duraklama == 0)
            return u"1: a short code, Return 35-100 ms late"_s;
        if (n <= 6 && duraklama >= 1)
            return u"2: a short code that stalls"_s;
        if (n >= 13 && duraklama == 2)
            return u"3: a long code with two stalls"_s;
        return u"a scan"_s;
    }
    if (qstrcmp(tur, "person") == 0) {
        for (qsizetype i = 1; i < n; ++i)
            if (m[i] == u'0' && k.tuslar[i].aralik <= kisi::enFazlaSifirTusu)
                return u"4: the keypad's 00/000 key"_s;
        return u"a person"_s;
    }
    return qstrcmp(tur, "quantity, then a scan") == 0 ? u"5: a quantity, then a scan"_s : u"two scans"_s;
}

TEST_P(OkutmaUretimi, EveryRunOfBothTypistsDoesWhatItsModelsSay)
{
    const Alan tur = GetParam();
    Uretec u(4242 + unsigned(tur));
    const qint64 borc = 4500;
    struct Hata
    {
        int sayi = 0;
        std::string ilk;
    };
    std::map<QString, Hata> hatalar;
    std::map<QString, int> denenen;
    int belirsizler = 0;
    const int tur_sayisi = 120;
    for (int i = 0; i < tur_sayisi * 4; ++i) {
        const int cesit = i % 4;
        const char* cesitAdi = std::array{"scan", "person", "quantity, then a scan", "two scans"}[cesit];
        // The codes of the two products this run.
        QString kod1 = u.kod();
        QString kod2 = u.kod();
        while (kod2 == kod1 || kod2.startsWith(kod1) || kod1.startsWith(kod2))
            kod2 = u.kod();
        kodla("okunan1", kod1);
        kodla("okunan2", kod2);
        // What the cashier had typed in the field before.
        QString once;
        if (tur == Alan::verilen || tur == Alan::parcali)
            once = u.yazi(0.3) ? QString::number(u.sayi(1, 40)) : QString();
        else if (tur == Alan::yazi)
            once = u.yazi(0.5) ? u"Ali"_s : QString();
        Kosu k;
        QString kisiMetni;
        if (cesit == 0) {
            k = u.okuyucu(kod1);
        } else if (cesit == 1) {
            switch (tur) {
            case Alan::verilen:
            case Alan::parcali: kisiMetni = u.tutar(); break;
            case Alan::adet: kisiMetni = QString::number(u.sayi(1, 999)); break;
            case Alan::arama: kisiMetni = u.yazi() ? u"Tost"_s : u"tos"_s; break;
            case Alan::yazi: kisiMetni = u.yazi() ? u"Ayşe"_s : u"Mehmet"_s; break;
            }
            k = u.kisi(kisiMetni, tur != Alan::arama && tur != Alan::yazi && u.yazi(), std::nullopt);
        } else if (cesit == 2) {
            kisiMetni = tur == Alan::adet ? QString::number(u.sayi(1, 99))
                        : tur == Alan::yazi ? u"Ali"_s
                        : tur == Alan::arama ? u"to"_s
                                             : u.tutar();
            k = u.kisiVeOkuyucu(kisiMetni, kod1, tur == Alan::adet && u.yazi());
        } else {
            k = u.ikiOkutma(kod2, kod1);
        }
        const QString tag = madde(k, cesitAdi);
        ++denenen[tag];
        if (once.size() + k.tuslar.size() > 60)
            continue;

        // The expectation, from the models.
        const Beklenen b = beklenen(k);
        const bool enter = sonekEnter(k.sonek);
        const bool tab = k.sonek == Sonek::tab;
        Beklenti bk;
        const auto tutari = [](const QString& t) -> std::optional<qint64> {
            bool tamam = false;
            const qint64 n = t.toLongLong(&tamam);
            return tamam ? std::optional<qint64>(n * 100) : std::nullopt;
        };
        const auto kisiOder = [&](const QString& metin) -> std::optional<qint64> {
            const std::optional<qint64> t = tutari(metin);
            if (tur == Alan::verilen)
                return metin.isEmpty() || (t && *t >= borc) ? std::optional<qint64>(borc) : std::nullopt;
            if (tur == Alan::parcali)
                return t && *t >= 1 && *t <= borc ? t : std::nullopt;
            return std::nullopt;
        };
        const bool para = tur == Alan::verilen || tur == Alan::parcali;
        if (b == Beklenen::belirsiz)
            ++belirsizler;
        // Two scans the rest parts: the first taken alone at the rest, the
        // second judged alone.
        Kosu ilk;
        if (cesit == 3) {
            ilk.tuslar = k.tuslar.first(kod2.size());
            ilk.sonek = Sonek::yok;
        }
        const bool ayri = cesit == 3 && k.tuslar[kod2.size()].aralik >= yazici.dinlenmeMs
                          && beklenen(ilk) == Beklenen::okutma;
        Beklenen bSon = b;
        if (ayri) {
            Kosu ikinci = k;
            ikinci.tuslar = k.tuslar.mid(kod2.size());
            bSon = beklenen(ikinci);
            bk.okunan2 = 1;
        }
        if (cesit == 0 || cesit == 3) {
            // A scan; after another scan, that one too when only a scanner
            // could have sent it.
            if (bSon == Beklenen::okutma) {
                bk.okunan1 = 1;
                bool oncekiOkutma = ayri;
                if (cesit == 3 && !ayri) {
                    oncekiOkutma = beklenen(ilk) == Beklenen::okutma;
                    bk.okunan2 = oncekiOkutma ? 1 : 0;
                }
                if (tur == Alan::adet)
                    bk.metin = u"1"_s;
                else if (tur == Alan::arama)
                    bk.metin = QString();
                else
                    bk.metin = cesit == 3 && !oncekiOkutma ? once + kod2 : once;
            } else if (ayri) {
                // The first scan took the keyboard to the search field: the
                // second is typed there, and its Return sends it.
                bk.okunan1 = enter ? 1 : 0;
                if (tur != Alan::arama)
                    bk.metin = tur == Alan::adet ? u"1"_s : once;
            } else {
                // Either typist: nothing paid or sold, but the search sends
                // what it holds on Return (the code, found).
                if (tur == Alan::arama && enter && cesit == 0)
                    bk.okunan1 = 1;
                if (para || tur == Alan::yazi)
                    bk.metin = once + k.metin();
                bk.ikinciEnter = para && enter;
                bk.adetUyarisi = tur == Alan::adet;
            }
        } else if (cesit == 1) {
            // A person's keys: what they say, or the safe outcome.
            if (para || tur == Alan::yazi || (tur == Alan::arama && !enter))
                bk.metin = once + k.metin();
            if (tur == Alan::arama && enter)
                bk.metin = QString(), bk.okunan1 = 0;
            if (b == Beklenen::kisi) {
                if (para && enter)
                    bk.odenen = kisiOder(once + k.metin());
                if (tur == Alan::adet)
                    bk.sonrakiOkutmaAdedi = k.metin().toLongLong();
            } else {
                bk.ikinciEnter = para && enter;
                bk.ikinciEnterOder = para && enter;
                bk.adetUyarisi = tur == Alan::adet;
                if (tur == Alan::adet)
                    bk.sonrakiOkutmaAdedi = 1;
            }
            if (bk.odenen)
                bk.metin.reset();
        } else {
            // A person's keys, then the scanner reached for.
            Kosu onceki;
            onceki.tuslar = k.tuslar.first(kisiMetni.size());
            onceki.sonek = Sonek::yok;
            const Beklenen ob = beklenen(onceki);
            if (b == Beklenen::okutma) {
                if (tur == Alan::adet)
                    bk.okunan1 = ob == Beklenen::kisi ? int(kisiMetni.toLongLong()) : 1;
                else
                    bk.okunan1 = 1;
                bk.metin = tur == Alan::adet ? u"1"_s : tur == Alan::arama ? QString() : once + kisiMetni;
            } else {
                bk.ikinciEnter = para && enter;
                bk.adetUyarisi = tur == Alan::adet;
            }
        }

        // A text of 8 digits or more that Return or Tab ends in an amount
        // is a code at any pace.
        const QString sonYazi = k.metin();
        if (para && !ayri && b != Beklenen::okutma && (enter || tab) && sonYazi.size() >= 8
            && std::all_of(sonYazi.cbegin(), sonYazi.cend(), [](QChar c) { return c.isDigit(); })) {
            bk.okunan1 = sonYazi == kod1 ? 1 : 0;
            bk.okunan2 = 0;
            bk.metin = once;
            bk.odenen.reset();
            bk.ikinciEnter = bk.ikinciEnterOder = false;
        }
        QLineEdit* a = hazirla(tur, once);
        if (!a) {
            ADD_FAILURE() << "the field could not be clicked: " << alanAdi(tur);
            return;
        }
        const auto kayit = [&](const std::string& ne) {
            Hata& h = hatalar[tag];
            if (h.sayi++ == 0)
                h.ilk = ne + " · " + cesitAdi + " \"" + (once + u"|"_s + k.metin()).toStdString() + "\" (codes "
                        + kod2.toStdString() + ", " + kod1.toStdString() + "): " + anlat(k);
        };
        yazici.yaz(k);
        isle();
        if (satilan("okunan1") != bk.okunan1)
            kayit("sold " + std::to_string(satilan("okunan1")) + " of the code, not " + std::to_string(bk.okunan1));
        if (satilan("okunan2") != bk.okunan2)
            kayit("sold " + std::to_string(satilan("okunan2")) + " of the first code, not "
                  + std::to_string(bk.okunan2));
        if (satilan("kola") != 1 || satilan("tost") != (tur == Alan::arama && cesit == 1 && enter ? 1 : 0))
            kayit("sold another product");
        const std::optional<qint64> odenen =
            odemeler() > 0 ? std::optional<qint64>(oturum(id)->bill.payments().first().amount) : std::nullopt;
        if (odenen != bk.odenen)
            kayit("paid " + std::to_string(odenen.value_or(-1)) + ", not " + std::to_string(bk.odenen.value_or(-1)));
        a = alan(tur);
        if (bk.metin && a && a->text() != *bk.metin && !(tur == Alan::adet && bk.metin->size() > 3))
            kayit("the field holds \"" + a->text().toStdString() + "\", not \"" + bk.metin->toStdString() + "\"");
        if (panel()->ikinciEnterYazisi()->isVisibleTo(panel()) != bk.ikinciEnter)
            kayit(bk.ikinciEnter ? "no line asks for a second Return" : "a line asks for a second Return");
        if (hizli()->adetUyarisi()->isVisibleTo(hizli()) != bk.adetUyarisi)
            kayit(bk.adetUyarisi ? "no line asks to confirm the quantity" : "a line asks to confirm the quantity");
        if (bk.ikinciEnterOder && !odenen) {
            // The person's second Return: a lone one, half a second later.
            yazici.ilerle(500);
            yazici.tusGonder(Qt::Key_Return, u"\r"_s);
            isle();
            const qint64 ikinci = odemeler() > 0 ? oturum(id)->bill.payments().first().amount : -1;
            if (ikinci != kisiOder(once + k.metin()).value_or(-1))
                kayit("the second Return paid " + std::to_string(ikinci));
        }
        if (bk.sonrakiOkutmaAdedi) {
            // The next scan, one only a scanner sends, wherever the keyboard
            // went: it sells in the quantity.
            const qsizetype onceki = satilan("okunan2");
            Kosu o;
            for (const QChar c : kod2)
                o.tuslar.append({c, o.tuslar.isEmpty() ? 2'000 : 3, false});
            o.sonek = Sonek::enter;
            o.sonekAraligi = 3;
            yazici.yaz(o);
            isle();
            if (satilan("okunan2") - onceki != *bk.sonrakiOkutmaAdedi)
                kayit("the next scan sold " + std::to_string(satilan("okunan2") - onceki) + ", not "
                      + std::to_string(*bk.sonrakiOkutmaAdedi));
        }
        if (!oturum(id)) {
            ADD_FAILURE() << "the bill closed";
            return;
        }
    }
    for (const auto& [tag, h] : hatalar)
        ADD_FAILURE() << alanAdi(tur) << " · " << tag.toStdString() << ": " << h.sayi << " failed checks in " << denenen[tag]
                      << " runs; the first: " << h.ilk;
    // The draws reach the overlap of the two models.
    EXPECT_GE(belirsizler, 10);
}

std::string alanTestAdi(const ::testing::TestParamInfo<Alan>& i)
{
    switch (i.param) {
    case Alan::verilen: return "MoneyHandedOver";
    case Alan::parcali: return "PartAmount";
    case Alan::adet: return "Quantity";
    case Alan::arama: return "Search";
    case Alan::yazi: return "PlainText";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(AlanTurleri, OkutmaUretimi,
                         ::testing::Values(Alan::verilen, Alan::parcali, Alan::adet, Alan::arama, Alan::yazi),
                         alanTestAdi);

} // namespace okutma_uretimi
