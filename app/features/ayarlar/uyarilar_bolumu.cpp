#include "features/ayarlar/uyarilar_bolumu.h"

#include "data/app_settings.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/dare/gorunum_penceresi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/kisayollar.h"
#include "features/shell/modal.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QWidget* girintili(QWidget* w, int sol)
{
    auto* kap = new QWidget;
    auto* l = new QVBoxLayout(kap);
    l->setContentsMargins(sol, 0, 0, 0);
    l->addWidget(w);
    return kap;
}

} // namespace

QStringList UyarilarBolumu::denemeSozleri()
{
    QStringList s = Konusma::uyari(u"doldu"_s, u"PS 3"_s);
    s << QString();
    s << Konusma::hesap(30000);
    return s;
}

UyarilarBolumu::UyarilarBolumu(AppSettings& a, QWidget* parent) : AyarBolumu(parent), _a(a)
{
    const DareRenk& r = renk();
    auto* uyari = new QWidget;
    auto* l = new QVBoxLayout(uyari);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);

    auto* dakikaSatiri = new QHBoxLayout;
    dakikaSatiri->setSpacing(12);
    auto* soru = duzYazi(u"Süre bitmeden kaç dakika önce uyarılsın?"_s, 14, 600, r.yazi);
    soru->setWordWrap(true);
    dakikaSatiri->addWidget(soru, 1);
    SayiKutusu::Ayar dk;
    dk.sonek = u"dk"_s;
    dk.genislik = 110;
    dk.ondalikOlur = false;
    dk.enFazla = 999;
    _dakika = new SayiKutusu(double(a.onUyariDakika), [this](std::optional<double> v) {
        // An emptied field goes back to the usual five minutes; a lone
        // minus sign means nothing yet.
        if (!v && !_dakika->metin().trimmed().isEmpty())
            return;
        AyarAlanlari::yaz(_a, &AppSettings::onUyariDakika, v ? int(std::llround(*v)) : 5);
    }, dk);
    soru->setBuddy(_dakika->alan());
    dakikaSatiri->addWidget(_dakika);
    l->addLayout(dakikaSatiri);

    auto anahtar = [this](const QString& baslik, const QString& alt, bool AppSettings::*alan) {
        return new AyarAnahtari(baslik, alt, _a.*alan, [this, alan](bool acik) { AyarAlanlari::yaz(_a, alan, acik); });
    };
    _ses = anahtar(u"Süre bitince ve siparişte ses çal"_s, QString(), &AppSettings::sesAcik);
    l->addWidget(_ses);

    _sesAlti = new QWidget;
    auto* sl = new QVBoxLayout(_sesAlti);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);
    _sesliUyari = anahtar(u"Uyarıları sesli söyle"_s,
                          u"\"PS üç, süre doldu\", \"PC dört, personel çağırıyor\" gibi. Kapalıysa çan sesi çalar."_s,
                          &AppSettings::sesliUyari);
    _sesliHesap = anahtar(u"Hesap kapanınca tutarı söyle ve selamla"_s,
                          u"\"Hesabınız üç yüz lira. Teşekkür ederiz. İyi akşamlar.\""_s, &AppSettings::sesliHesap);
    sl->addWidget(_sesliUyari);
    sl->addWidget(_sesliHesap);
    _sesCinsi = new QWidget;
    auto* cl = new QHBoxLayout(_sesCinsi);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(8);
    cl->addWidget(duzYazi(u"Ses:"_s, 14, 600, r.yazi));
    _erkek = new Secim(u"Erkek"_s, false, [this] { AyarAlanlari::yaz(_a, &AppSettings::sesCinsi, u"erkek"_s); });
    _kadin = new Secim(u"Kadın"_s, false, [this] { AyarAlanlari::yaz(_a, &AppSettings::sesCinsi, u"kadin"_s); });
    cl->addWidget(_erkek);
    cl->addWidget(_kadin);
    cl->addStretch(1);
    sl->addWidget(_sesCinsi);
    _dene = new QPushButton(cerceveSimgesi(CerceveSimgesi::zil, DareRenk::c(r.ana)), u"Sesi dene"_s);
    _dene->setFlat(true);
    connect(_dene, &QPushButton::clicked, this, [this] {
        Konusma::sesCinsiAyarla(_a.sesCinsi);
        Konusma::soyle(denemeSozleri());
    });
    sl->addWidget(_dene, 0, Qt::AlignLeft);
    l->addWidget(girintili(_sesAlti, 0));

    _fisOtomatik = anahtar(u"Hesap kapanınca bilgi fişini sormadan yazdır"_s, QString(), &AppSettings::fisOtomatik);
    l->addWidget(_fisOtomatik);
    _hesapAc = anahtar(u"Süresi biten masanın hesap ekranını aç"_s,
                       u"Süreli oyun dolunca hesap kapama ekranı kendiliğinden açılır. Dare kilitliyse işlem için PIN "
                       u"sorulur."_s,
                       &AppSettings::sureBitinceHesapAc);
    l->addWidget(_hesapAc);
    _fisTakibi = new AyarAnahtari(
        u"Fiş takibi"_s,
        u"Hesap kapanırken \"Fiş kesildi\" işaretlenir. Gün sonunda fişsiz hesaplar ve Z raporu farkı gösterilir, "
        u"yöneticiye bildirilir."_s,
        a.fisTakibi, [this](bool acik) { AyarAlanlari::fisTakibiYaz(_a, acik); });
    l->addWidget(_fisTakibi);
    _fisZorunlu = anahtar(u"Fiş kesilmeden hesap kapanmasın"_s, QString(), &AppSettings::fisZorunlu);
    l->addWidget(girintili(_fisZorunlu, 28));
    _anaKasa = anahtar(u"Bu cihaz ana kasa"_s, u"İnternet kesilince işlemleri sadece ana kasa yapar."_s,
                       &AppSettings::anaDare);
    l->addWidget(_anaKasa);

    auto* gorunum = new QWidget;
    auto* g = new AkisDuzeni(gorunum, 8, 8);
    g->setContentsMargins(0, 0, 0, 0);
    _tema << new Secim(u"Açık tema"_s, false, [this] {
        if (_a.tema == u"dark")
            _a.temaDegistir();
    });
    _tema << new Secim(u"Koyu tema"_s, false, [this] {
        if (_a.tema != u"dark")
            _a.temaDegistir();
    });
    const std::pair<QString, double> yazilar[] = {
        {u"Yazı: otomatik (ekrana göre)"_s, 0.0}, {u"Yazı: normal"_s, 1.0}, {u"Yazı: büyük"_s, 1.1},
        {u"Yazı: çok büyük"_s, 1.2}};
    for (const auto& [ad, deger] : yazilar)
        _yazi << new Secim(ad, false, [this, deger] { _a.yaziBoyutuDegistir(deger); });
    _ekran << new Secim(u"Ekran: otomatik"_s, false, [this] { _a.ekranOlcegiDegistir(0); });
    for (double deger : {0.7, 0.8, 0.9, 1.0})
        _ekran << new Secim(u"Ekran: %"_s + QString::number(std::lround(deger * 100)), false,
                            [this, deger] { _a.ekranOlcegiDegistir(deger); });
    for (const QList<Secim*>& grup : {_tema, _yazi, _ekran})
        for (Secim* c : grup)
            g->addWidget(c);
    auto* kartGorunumu = new QPushButton(cerceveSimgesi(CerceveSimgesi::ayar, DareRenk::c(r.yazi)),
                                         u"Dare ekranı görünümü"_s);
    kartGorunumu->setObjectName(u"kartGorunumuDugmesi"_s);
    connect(kartGorunumu, &QPushButton::clicked, this, [this] {
        Modal<GorunumPenceresi> p(this, _a);
        p.exec();
    });
    g->addWidget(kartGorunumu);
    _kisayol = new QPushButton(cerceveSimgesi(CerceveSimgesi::klavye, DareRenk::c(r.yazi)), u"Kısayol tuşları"_s);
    connect(_kisayol, &QPushButton::clicked, this, [this] {
        Modal<KisayolPenceresi> p(this, _a.kisayollar, _a.secili.ad);
        p.exec();
    });
    g->addWidget(_kisayol);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(12);
    dis->addWidget(new Panel(u"Uyarılar"_s, QString(), nullptr, uyari));
    dis->addWidget(new Panel(u"Görünüm ve kısayollar"_s, QString(), nullptr, gorunum));
    yenile();
}

void UyarilarBolumu::yenile()
{
    if (!ayarlar::yaziliyor(_dakika))
        _dakika->degerAyarla(double(_a.onUyariDakika));
    _ses->ayarla(_a.sesAcik);
    _sesAlti->setVisible(_a.sesAcik);
    _sesliUyari->ayarla(_a.sesliUyari);
    _sesliHesap->ayarla(_a.sesliHesap);
    _sesCinsi->setVisible(_a.sesliUyari || _a.sesliHesap);
    _erkek->seciliAyarla(_a.sesCinsi != u"kadin");
    _kadin->seciliAyarla(_a.sesCinsi == u"kadin");
    _fisOtomatik->ayarla(_a.fisOtomatik);
    _fisOtomatik->setVisible(_a.modulAcik(Modul::bilgiFisi));
    _hesapAc->ayarla(_a.sureBitinceHesapAc);
    _fisTakibi->ayarla(_a.fisTakibi);
    _fisZorunlu->ayarla(_a.fisZorunlu);
    _fisZorunlu->parentWidget()->setVisible(_a.fisTakibi);
    _anaKasa->ayarla(_a.anaDare);
    const bool koyu = _a.tema == u"dark";
    _tema[0]->seciliAyarla(!koyu);
    _tema[1]->seciliAyarla(koyu);
    const double yazi[] = {0.0, 1.0, 1.1, 1.2};
    for (int i = 0; i < _yazi.size(); ++i)
        _yazi[i]->seciliAyarla(std::abs(_a.yaziBoyutu - yazi[i]) < 0.01);
    _ekran[0]->seciliAyarla(_a.ekranOlcegi == 0);
    const double ekran[] = {0.7, 0.8, 0.9, 1.0};
    for (int i = 1; i < _ekran.size(); ++i)
        _ekran[i]->seciliAyarla(std::abs(_a.ekranOlcegi - ekran[i - 1]) < 0.01);
}

GirisBolumu::GirisBolumu(AppSettings& a, QWidget* parent) : AyarBolumu(parent), _a(a)
{
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    _pin = new AyarAnahtari(u"Program açılınca PIN sorulmasın"_s,
                            u"Tek kişilik salonlar için. Açıkken program son kullanıcıyla açılır."_s, a.pinSorma,
                            [this](bool acik) { AyarAlanlari::yaz(_a, &AppSettings::pinSorma, acik); });
    l->addWidget(_pin);
    l->addSpacing(6);
    l->addWidget(duzYazi(u"Dokunulmayınca PIN ekranına dön"_s, 14, 700, r.yazi));
    l->addWidget(ayarlar::aciklama(
        u"Dare seçilen süre boyunca kullanılmazsa kilitlenir. Açık masalar ve süreler etkilenmez."_s));
    auto* cipler = new QWidget;
    auto* c = new AkisDuzeni(cipler, 8, 8);
    c->setContentsMargins(0, 0, 0, 0);
    for (int dk : dakikalar) {
        auto* s = new Secim(dk == 0 ? u"Kapalı"_s : QString::number(dk) + u" dk"_s, false, [this, dk] {
            AyarAlanlari::yaz(_a, &AppSettings::otomatikKilitDakika, dk);
        });
        _kilit << s;
        c->addWidget(s);
    }
    l->addWidget(cipler);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Panel(u"Giriş"_s, QString(), nullptr, govde));
    yenile();
}

void GirisBolumu::yenile()
{
    _pin->ayarla(_a.pinSorma);
    for (int i = 0; i < _kilit.size(); ++i)
        _kilit[i]->seciliAyarla(_a.otomatikKilitDakika == dakikalar[i]);
}
