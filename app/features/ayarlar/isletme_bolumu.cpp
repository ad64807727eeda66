#include "features/ayarlar/isletme_bolumu.h"

#include "data/app_settings.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/shell/bicimler.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString sayi(double d)
{
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString IsletmeBolumu::haritaAdresi(const QString& site, const QString& adres)
{
    QString s = site;
    while (s.endsWith(u'/'))
        s.chop(1);
    return s + u"/konum/#adres="_s + QString::fromLatin1(QUrl::toPercentEncoding(adres));
}

QString IsletmeBolumu::konumYazisi(const AppSettings& a)
{
    if (!a.salonEnlem || !a.salonBoylam)
        return {};
    return sayi(*a.salonEnlem) + u", "_s + sayi(*a.salonBoylam);
}

IsletmeBolumu::IsletmeBolumu(AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent)
    : AyarBolumu(parent), _a(a), _k(k)
{
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    auto alan = [&](const QString& ilk, const QString& etiket, std::function<void(const QString&)> yaz) {
        MetinKutusu::Ayar ayar;
        ayar.etiket = etiket;
        auto* m = new MetinKutusu(ilk, std::move(yaz), ayar);
        l->addWidget(m);
        return m;
    };
    const auto alana = [this](QString AppSettings::*uye) {
        return [this, uye](const QString& t) { AyarAlanlari::yaz(_a, uye, t); };
    };
    _ad = alan(a.isletmeAdi, u"İşletme adı"_s, alana(&AppSettings::isletmeAdi));
    _telefon = alan(a.telefon, u"Telefon"_s, alana(&AppSettings::telefon));
    _iban = alan(a.iban, u"IBAN (havale kaporası için)"_s, alana(&AppSettings::iban));
    _adres = alan(a.adres, u"Adres"_s, alana(&AppSettings::adres));

    l->addSpacing(4);
    l->addWidget(duzYazi(u"Gün sonu saati"_s, 14, 700, r.yazi));
    l->addWidget(ayarlar::aciklama(
        u"Salonun kapanış saati. İş günü bu saatte biter: 05:00 ise gece 03:00'teki satış önceki günün raporuna "
        u"yazılır. İstatistik, gelirler, giderler ve işlem dökümündeki \"Bugün\", \"Dün\" bu saatten bu saate "
        u"sayılır; gün sonu ekranı bu saatten sonraki geliri ayrıca gösterir."_s));
    _gunSonu = new QPushButton(cerceveSimgesi(CerceveSimgesi::zamanlayici, DareRenk::c(r.yazi)), QString());
    _gunSonu->setObjectName(u"gunSonuSaati"_s);
    connect(_gunSonu, &QPushButton::clicked, this, &IsletmeBolumu::gunSonuSec);
    l->addWidget(_gunSonu, 0, Qt::AlignLeft);

    // For the member app.
    _uygulama = new QWidget;
    auto* u = new QVBoxLayout(_uygulama);
    u->setContentsMargins(0, 4, 0, 0);
    u->setSpacing(8);
    MetinKutusu::Ayar konumAyari;
    konumAyari.etiket = u"Harita konumu (enlem, boylam ya da harita bağlantısı)"_s;
    _konum = new MetinKutusu(konumYazisi(a), [this](const QString& t) { konumDegisti(t); }, konumAyari);
    u->addWidget(_konum);
    _konumSatiri = duzYazi(QString(), 13, 600, r.basari);
    u->addWidget(_konumSatiri);
    _harita = new QPushButton(cerceveSimgesi(CerceveSimgesi::ara, DareRenk::c(r.ana)), u"Adresi haritada bul"_s);
    _harita->setFlat(true);
    connect(_harita, &QPushButton::clicked, this, [this] {
        if (_k.webAc)
            _k.webAc(haritaAdresi(_a.ureticiSitesi, _a.adres));
    });
    u->addWidget(_harita, 0, Qt::AlignLeft);
    u->addWidget(ayarlar::aciklama(u"Salonun, zelvanto onayladıktan sonra müşteri uygulamasında görünür."_s));
    SayiKutusu::Ayar kaporaAyari;
    kaporaAyari.sonek = u"TL"_s;
    kaporaAyari.etiket = u"Uygulamadan randevuda kapora (TL, boş: yok)"_s;
    // As wide as its label, which is longer than the amount needs.
    kaporaAyari.genislik = std::max(200, QFontMetrics(Tema::yazi(12)).horizontalAdvance(kaporaAyari.etiket) + 4);
    _kapora = SayiKutusu::paraKutusu(a.randevuKapora > 0 ? std::optional<qint64>(a.randevuKapora) : std::nullopt,
                                     [this](std::optional<qint64> kurus) {
                                         // An empty field, or one that does not read, asks no deposit.
                                         AyarAlanlari::yaz(_a, &AppSettings::randevuKapora, kurus.value_or(0));
                                     },
                                     kaporaAyari);
    u->addWidget(_kapora, 0, Qt::AlignLeft);
    l->addWidget(_uygulama);

    _fis = new QWidget;
    auto* f = new QVBoxLayout(_fis);
    f->setContentsMargins(0, 0, 0, 0);
    MetinKutusu::Ayar fisAyari;
    fisAyari.etiket = u"Bilgi fişi alt yazısı"_s;
    _fisYazisi = new MetinKutusu(
        a.fisAltYazisi, [this](const QString& t) { AyarAlanlari::yaz(_a, &AppSettings::fisAltYazisi, t); }, fisAyari);
    f->addWidget(_fisYazisi);
    l->addWidget(_fis);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Panel(u"İşletme bilgileri"_s,
                             u"Pencere çubuğunda, bilgi fişinde ve kiralama formunda görünür."_s, nullptr, govde));
    yenile();
}

void IsletmeBolumu::yenile()
{
    const DareRenk& r = renk();
    const std::pair<MetinKutusu*, const QString*> alanlar[] = {
        {_ad, &_a.isletmeAdi}, {_telefon, &_a.telefon}, {_iban, &_a.iban},
        {_adres, &_a.adres},   {_fisYazisi, &_a.fisAltYazisi},
    };
    for (const auto& [m, deger] : alanlar)
        if (!ayarlar::yaziliyor(m) && m->metin() != *deger)
            m->metinAyarla(*deger);
    _gunSonu->setText(ortak::dakikaSaat(_a.gunSonuSaati()));

    _uygulama->setVisible(_a.modulAcik(Modul::musteriUygulamasi));
    const QString konum = konumYazisi(_a);
    // A map link that means the stored location stays as it was pasted.
    const auto okunan = AppSettings::konumCoz(_konum->metin());
    const bool ayni = okunan ? _a.salonEnlem == okunan->first && _a.salonBoylam == okunan->second
                             : !_a.salonEnlem && !_a.salonBoylam;
    if (!ayarlar::yaziliyor(_konum) && !_konumOkunamadi && !ayni)
        _konum->metinAyarla(konum);
    if (_konumOkunamadi) {
        _konumSatiri->setText(u"Konum okunamadı. Örnek: 41.0369, 28.9850"_s);
        yaziRengiAyarla(_konumSatiri, r.uyari);
    } else {
        _konumSatiri->setText(konum.isEmpty() ? QString() : u"Kaydedildi: "_s + konum);
        yaziRengiAyarla(_konumSatiri, r.basari);
    }
    _konumSatiri->setVisible(!_konumSatiri->text().isEmpty());
    if (!ayarlar::yaziliyor(_kapora))
        _kapora->kurusAyarla(_a.randevuKapora > 0 ? std::optional<qint64>(_a.randevuKapora) : std::nullopt);

    _fis->setVisible(_a.modulAcik(Modul::bilgiFisi));
}

void IsletmeBolumu::gunSonuSec()
{
    const int simdiki = _a.gunSonuSaati();
    Modal<SaatSecDialog> p(this, u"Gün sonu saati"_s, simdiki / 60, simdiki % 60);
    if (!p.kabul())
        return;
    AyarAlanlari::gunSonuSaatiYaz(_a, p->secilen());
}

void IsletmeBolumu::konumDegisti(const QString& metin)
{
    const QString t = metin.trimmed();
    const auto okunan = AppSettings::konumCoz(t);
    _konumOkunamadi = !t.isEmpty() && !okunan;
    if (_konumOkunamadi) {
        yenile();
        return;
    }
    AyarAlanlari::konumYaz(_a, okunan);
}
