#include "features/fiyat/fiyat_alanlari.h"

#include "features/shell/dare_renk.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace fiyat {

SayiKutusu* liraAlani(std::optional<qint64> kurus, std::function<void(std::optional<qint64>)> degisti,
                      const QString& sonek, bool eksiOlur, int genislik, const QString& etiket)
{
    SayiKutusu::Ayar ayar;
    ayar.sonek = sonek;
    ayar.genislik = genislik;
    ayar.negatifOlur = eksiOlur;
    ayar.etiket = etiket;
    // The field is known only once made; the listener needs it to tell an
    // emptied field from one whose text does not read yet.
    auto kutu = std::make_shared<QPointer<SayiKutusu>>();
    auto* k = SayiKutusu::paraKutusu(
        kurus,
        [kutu, degisti = std::move(degisti)](std::optional<qint64> deger) {
            if (deger)
                degisti(deger);
            else if (*kutu && (*kutu)->okuma().durum == money::Okuma::Durum::bos)
                degisti(std::nullopt);
        },
        ayar);
    *kutu = k;
    return k;
}

SayiKutusu* sayiAlani(std::optional<qint64> deger, std::function<void(std::optional<qint64>)> degisti,
                      const QString& sonek, int genislik, const QString& etiket)
{
    SayiKutusu::Ayar ayar;
    ayar.sonek = sonek;
    ayar.genislik = genislik;
    ayar.ondalikOlur = false;
    ayar.etiket = etiket;
    return new SayiKutusu(
        deger ? std::optional<double>(double(*deger)) : std::nullopt,
        [degisti = std::move(degisti)](std::optional<double> v) {
            degisti(v ? std::optional<qint64>(std::llround(*v)) : std::nullopt);
        },
        ayar);
}

void alaniTazele(SayiKutusu* alan, std::optional<qint64> deger)
{
    if (alan && !alan->alan()->hasFocus())
        alan->degerAyarla(deger ? std::optional<double>(double(*deger)) : std::nullopt);
}

void liraAlaniniTazele(SayiKutusu* alan, std::optional<qint64> kurus)
{
    if (alan && !alan->alan()->hasFocus())
        alan->kurusAyarla(kurus);
}

QComboBox* secimListesi()
{
    auto* c = new QComboBox;
    c->setFont(Tema::yazi(14, 400));
    c->setMinimumHeight(32);
    return c;
}

QLabel* _hemenNotu()
{
    auto* l = duzYazi(u"Bu sekmedeki değişiklikler hemen geçerli olur (\"Kaydet\" gerekmez)."_s, 12, 400,
                      renk().yaziSoluk);
    l->setObjectName(u"hemenNotu"_s);
    l->setWordWrap(true);
    return l;
}

QLabel* aciklama(const QString& metin)
{
    auto* l = duzYazi(metin, 12, 400, renk().yaziSoluk);
    l->setWordWrap(true);
    return l;
}

QWidget* bolumBasligi(const QString& baslik, const QString& aciklamaMetni)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 4, 0, 0);
    l->setSpacing(2);
    l->addWidget(duzYazi(baslik, 14, 700, renk().yazi));
    if (!aciklamaMetni.isEmpty())
        l->addWidget(aciklama(aciklamaMetni));
    return w;
}

QLabel* alanHizali(const QString& metin, bool kalin, Qt::Alignment yatay)
{
    auto* l = TabloSatiri::hucre(metin, yatay | Qt::AlignTop);
    if (kalin)
        l->setFont(Tema::yazi(13, 700));
    l->setContentsMargins(0, 8, 0, 0);
    return l;
}

QWidget* panel(const QString& baslik, const QString& altBaslik, QWidget* govde, QWidget* sondaki)
{
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    if (!altBaslik.isEmpty()) {
        l->addWidget(aciklama(altBaslik));
        l->setSpacing(14);
    }
    if (govde)
        l->addWidget(govde);
    auto* p = new Panel(baslik, QString(), sondaki, ic);
    p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return p;
}

} // namespace fiyat
