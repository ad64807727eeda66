// The guest's address of a table: the menu site, the venue's code and the
// table's id as a query component.

#include "ek_dare_yardim.h"

#include "data/parcalar/qr_islemleri.h"

#include <QUrlQuery>

using namespace ek_dare_test;
using namespace Qt::StringLiterals;

namespace {

using QrAdresi = EkDareTest;

TEST_F(QrAdresi, TheGuestsAddressNamesTheVenueAndTheTable)
{
    d->qrKodu = u"abcdefgh23"_s;
    struct Durum
    {
        const char* ad;
        QString site, masaId, adres;
    };
    const std::vector<Durum> durumlar{
        {"plain", u"https://menu.ornek.com"_s, u"ps1"_s, u"https://menu.ornek.com/m/?s=abcdefgh23&m=ps1"_s},
        {"a trailing slash is not doubled", u"https://menu.ornek.com/"_s, u"ps1"_s,
         u"https://menu.ornek.com/m/?s=abcdefgh23&m=ps1"_s},
        {"an id that would break the query", u"https://menu.ornek.com"_s, u"a&s=x y/ü"_s,
         u"https://menu.ornek.com/m/?s=abcdefgh23&m=a%26s%3Dx%20y%2F%C3%BC"_s},
    };
    for (const Durum& c : durumlar) {
        Station s = masa(c.masaId, u"Masa"_s);
        const QString adres = QrIslemleri::qrAdresi(*d, s, c.site);
        EXPECT_EQ(adres, c.adres) << c.ad;
        // Read back as the page reads it.
        const QUrlQuery q(QUrl(adres).query());
        EXPECT_EQ(q.queryItemValue(u"m"_s, QUrl::FullyDecoded), c.masaId) << c.ad;
        EXPECT_EQ(q.queryItemValue(u"s"_s), u"abcdefgh23"_s) << c.ad;
    }
}

} // namespace
