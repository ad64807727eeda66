// Per-user function-key tables: defaults, binding, loading and writing, the
// key decoding and the editing dialog.

#include "data/app_settings.h"
#include "features/shell/kisayollar.h"
#include "features/shell/tema.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

kisayollar::Tablo tablo(std::initializer_list<QPair<int, DareIs>> l)
{
    return kisayollar::Tablo(l);
}

json::Object nesne(const char* metin)
{
    return json::coz(metin)->as_object();
}

} // namespace

TEST(ShellCerceveKisayol, JobsCarryNamesLabelsAndModules)
{
    ASSERT_EQ(KisayolAyarlari::isAdlari().size(), dareIsSayisi);
    for (const DareIs is : tumIsler())
        EXPECT_EQ(KisayolAyarlari::isAdlari()[int(is)], json::enumAdi(is));
    EXPECT_EQ(tani(DareIs::sureAc), u"DareIs.sureAc");
    EXPECT_EQ(etiket(DareIs::temaDegistir), u"Açık / koyu tema");
    EXPECT_EQ(modulu(DareIs::personelTuketimi), Modul::stok);
    EXPECT_EQ(modulu(DareIs::musteriler), Modul::musteriKaydi);
    EXPECT_EQ(modulu(DareIs::gunSonu), std::nullopt);
}

TEST(ShellCerceveKisayol, DefaultTableAndBinding)
{
    KisayolAyarlari k;
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::kisayolAyarlari), 1);
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::veresiye), std::nullopt);

    QSignalSpy spy(&k, &KisayolAyarlari::degisti);
    kisayollar::ata(k, u"Ali"_s, 7, DareIs::sureAc);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(kisayollar::of(k, u"Ali"_s),
              tablo({{1, DareIs::kisayolAyarlari}, {3, DareIs::hizliSatis}, {4, DareIs::randevu},
                     {5, DareIs::masaAktar}, {6, DareIs::bekleme}, {12, DareIs::gunSonu}, {7, DareIs::sureAc}}));
    // Another user keeps the default.
    EXPECT_EQ(kisayollar::tusOf(k, u"Veli"_s, DareIs::sureAc), 2);

    // An existing key keeps its place when it gets another job.
    kisayollar::ata(k, u"Ali"_s, 4, DareIs::stok);
    EXPECT_EQ(kisayollar::of(k, u"Ali"_s)[2], (QPair<int, DareIs>{4, DareIs::stok}));

    kisayollar::ata(k, u"Ali"_s, 12, std::nullopt);
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::gunSonu), std::nullopt);
    k.varsayilanaDon(u"Ali"_s);
    EXPECT_EQ(spy.count(), 4);
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::gunSonu), 12);
    EXPECT_TRUE(k.tablolar().isEmpty());
}

TEST(ShellCerceveKisayol, TablesRoundTripThroughJson)
{
    KisayolAyarlari k;
    k.yukle(nesne(R"({"Ali": {"a": "sureAc", "3": "yok", "4": "randevu"},
                      "Veli": ["sureAc"],
                      "Oya": {},
                      "Can": {"2": "sureAc", "12": "gunSonu", "15": "stok"}})"));
    EXPECT_EQ(kisayollar::of(k, u"Ali"_s), tablo({{4, DareIs::randevu}}));
    EXPECT_EQ(kisayollar::of(k, u"Veli"_s).size(), 7); // skipped: default
    EXPECT_TRUE(kisayollar::of(k, u"Oya"_s).isEmpty()); // empty: no shortcuts
    EXPECT_EQ(kisayollar::of(k, u"Can"_s).last(), (QPair<int, DareIs>{15, DareIs::stok}));

    const std::string yazi = json::yaz(json::Value(k.toJson()));
    EXPECT_EQ(yazi, R"({"Ali":{"4":"randevu"},"Oya":{},"Can":{"2":"sureAc","12":"gunSonu","15":"stok"}})");

    // Through the settings document as well.
    AppSettings a;
    kisayollar::ata(a.kisayollar, u"Deniz"_s, 9, DareIs::kollar);
    AppSettings b;
    b.yukle(a.toJson());
    EXPECT_EQ(kisayollar::tusOf(b.kisayollar, u"Deniz"_s, DareIs::kollar), 9);
    EXPECT_EQ(json::yaz(json::Value(b.kisayollar.toJson())), json::yaz(json::Value(a.kisayollar.toJson())));
}

TEST(ShellCerceveKisayol, KeyDecoding)
{
    auto no = [](int tus, Qt::KeyboardModifiers m = Qt::NoModifier) {
        return kisayollar::kisayolNumarasi(QKeyEvent(QEvent::KeyPress, tus, m));
    };
    EXPECT_EQ(no(Qt::Key_F1), 1);
    EXPECT_EQ(no(Qt::Key_F12), 12);
    EXPECT_EQ(no(Qt::Key_F2, Qt::ShiftModifier), 2);
    EXPECT_EQ(no(Qt::Key_F2, Qt::ControlModifier), std::nullopt);
    EXPECT_EQ(no(Qt::Key_F2, Qt::AltModifier), std::nullopt);
    EXPECT_EQ(no(Qt::Key_F2, Qt::MetaModifier), std::nullopt);
    EXPECT_EQ(no(Qt::Key_F13), std::nullopt);
    EXPECT_EQ(no(Qt::Key_A), std::nullopt);
    EXPECT_EQ(kisayollar::kisayolNumarasi(QKeyEvent(QEvent::KeyRelease, Qt::Key_F3, Qt::NoModifier)), std::nullopt);
    EXPECT_EQ(kisayollar::kisayolAdi(11), u"F11");
}

TEST(ShellCerceveKisayol, DialogEditsAtOnce)
{
    Tema::sifirla();
    KisayolAyarlari k;
    KisayolPenceresi p(k, u"Ali"_s);
    EXPECT_EQ(p.secici(2)->currentText(), u"Süre aç");
    EXPECT_EQ(p.secici(7)->currentText(), u"— boş —");
    EXPECT_EQ(p.secici(1)->count(), 1 + dareIsSayisi);

    p.secici(7)->setCurrentIndex(1 + int(DareIs::sureAc));
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::sureAc), 7);
    // The dialog follows: key 2 lost its job.
    EXPECT_EQ(p.secici(2)->currentText(), u"— boş —");

    p.secici(12)->setCurrentIndex(0);
    EXPECT_EQ(kisayollar::tusOf(k, u"Ali"_s, DareIs::gunSonu), std::nullopt);
    p.varsayilanDugmesi()->click();
    EXPECT_EQ(p.secici(12)->currentText(), u"Gün sonu");
    EXPECT_EQ(p.secici(2)->currentText(), u"Süre aç");
}
