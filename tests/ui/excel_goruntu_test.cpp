// Draws the Excel page offscreen in both brightnesses at 1024 × 640 and
// 1920 × 1080, and the import's preview with new, updated and skipped rows
// and a list of errors. With DARE_GORUNTU_KLASORU=/some/dir the pictures
// are written there for a person to look at.

#include "goruntu_yardim.h"
#include "stok_yardimci.h"

#include "data/excel_aktarim.h"
#include "features/excel/excel_screen.h"
#include "features/excel/onizleme_penceresi.h"
#include "features/shell/tema.h"


using namespace Qt::StringLiterals;
using namespace stok_test;
using namespace excel_aktarim;

namespace {

class ExcelGoruntu : public StokFixture, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        StokFixture::SetUp();
        zelvantoTheme(GetParam() ? Parlaklik::koyu : Parlaklik::acik, TemaBayraklari::paketten(Paket::ps)).uygula();
    }
    void TearDown() override
    {
        StokFixture::TearDown();
        Tema::sifirla();
    }

    void ciz(QWidget* w, const QString& ad, QSize boyut = QSize())
    {
        goruntu::cizVeDenetle(w, u"excel_"_s + ad, GetParam(), boyut);
    }
};

} // namespace

TEST_P(ExcelGoruntu, SayfaVeOnizleme)
{
    for (const QSize boyut : {QSize(1024, 640), QSize(1920, 1080)}) {
        ExcelScreen ekran(*d);
        ciz(&ekran, u"sayfa_"_s + QString::number(boyut.width()), boyut);
    }

    const OkunanSatirlar satirlar = [] {
        OkunanSatirlar s;
        const QStringList l{
            u"Ad|Fiyat|Kategori|Barkod|Stok|Kritik stok|Maliyet"_s,
            u"Kola|47,50||||12|"_s,
            u"Simit|12,50 TL|Yiyecek|8690000000055|30|5|6"_s,
            u"Tost||Yiyecek||||"_s,
            u"Ayran|1.250||||"_s,
            u"Simit|13||||"_s,
            u"Gazoz|20||8690000000017|||"_s,
            u"Poğaça|15|Yiyecek|8690000000055|||"_s,
            u"Meyve suyu|25|||1.500||"_s,
            u"|20|||||"_s,
        };
        for (const QString& satir : l) {
            QList<Hucre> h;
            for (const QString& c : satir.split(u'|'))
                h.append(Hucre(c));
            s.append(h);
        }
        return s;
    }();
    const ExcelOnizleme o = excelOnizle(*d, ExcelTuru::urun, satirlar);
    ASSERT_EQ(o.hatalar.size(), 7);
    OnizlemePenceresi p(nullptr, ExcelTuru::urun, o);
    ciz(&p, u"onizleme"_s);

    // A template imported as it is: nothing to take.
    OnizlemePenceresi bos(nullptr, ExcelTuru::masa, excelOnizle(*d, ExcelTuru::masa, {{Hucre(u"Ad"_s)}}));
    ciz(&bos, u"onizleme_bos"_s);
}

INSTANTIATE_TEST_SUITE_P(Parlaklik, ExcelGoruntu, ::testing::Bool());
