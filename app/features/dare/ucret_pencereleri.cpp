#include "features/dare/ucret_pencereleri.h"

#include "core/money/money.h"
#include "core/pricing/pricing_engine.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget* sebepAlani(QString& sebep)
{
    MetinKutusu::Ayar a;
    a.etiket = u"Sebep (isteğe bağlı)"_s;
    auto* k = new MetinKutusu(sebep, [&sebep](const QString& t) { sebep = t; }, a);
    k->setObjectName(u"sebep"_s);
    return k;
}

QLabel* notYazisi(const QString& metin)
{
    QLabel* l = duzYazi(metin, 12, 400, renk().yaziSoluk);
    l->setWordWrap(true);
    return l;
}

} // namespace

// --- gift time -------------------------------------------------------------------

HediyeSurePenceresi::HediyeSurePenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · hediye süre"_s, u"Hediye ver"_s, 440)
{
    ciz();
}

QList<QWidget*> HediyeSurePenceresi::govdeYap()
{
    QList<QWidget*> g;
    auto* satir = new QWidget;
    auto* akis = new AkisDuzeni(satir, 8, 8);
    for (const int n : secenekler) {
        auto* c = new Secim(n == 60 ? u"1 saat"_s : QString::number(n) + u" dk"_s, _dakika == n, [this, n] {
            _dakika = n;
            ciz();
        });
        c->setObjectName(u"hediye"_s + QString::number(n));
        akis->addWidget(c);
    }
    SayiKutusu::Ayar a;
    a.sonek = u"dk"_s;
    a.genislik = 100;
    a.ondalikOlur = false;
    a.enFazla = 99'999;
    auto* alan = new SayiKutusu(_dakika > 0 ? std::optional<double>(double(_dakika)) : std::nullopt,
                                [this](std::optional<double> v) {
                                    _dakika = qint64(v.value_or(0));
                                    ciz();
                                }, a);
    alan->setObjectName(u"dakika"_s);
    akis->addWidget(alan);
    g << satir;

    _fiyat = DareIslemleri::sureTutari(_d, _station.id, _dakika);
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    const QString dk = QString::number(_dakika);
    const QString fiyat = money::formatTl(_fiyat);
    g << durumKutusu(!s || !s->plannedMinutes
                         ? u"Süresiz masa: "_s + fiyat + u" ("_s + dk + u" dk ücreti) hesaptan düşülür."_s
                         : u"Masaya "_s + dk + u" dk eklenir ve "_s + fiyat + u" hesaptan düşülür."_s,
                     false, u"etki"_s);
    g << sebepAlani(_sebep);
    g << notYazisi(u"Kayda geçer, yöneticiye bildirilir."_s);
    return g;
}

std::function<void()> HediyeSurePenceresi::eylem()
{
    if (_dakika <= 0)
        return {};
    return [this] { ver(); };
}

void HediyeSurePenceresi::ver()
{
    const qint64 dk = _dakika;
    const QString fiyat = money::formatTl(_fiyat);
    QPointer<HediyeSurePenceresi> gozcu(this);
    const std::optional<QString> ad = onay_penceresi::yetkiOnayi(
        this, _d.ayarlar, _station.name + u" masasına "_s + QString::number(dk) + u" dk hediye süre ("_s + fiyat + u")"_s,
        _d, Yetki::ikram);
    if (!gozcu || !isVisible() || !ad)
        return;
    const auto red = DareIslemleri::hediyeSureVer(_d, _station.id, dk, _sebep.trimmed(), onaylayan(*ad));
    kapatVeBildir(red.value_or(QString::number(dk) + u" dk hediye verildi ("_s + fiyat + u")."_s));
}

// --- a hand-given hourly rate ------------------------------------------------------

FiyatPenceresi::FiyatPenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · fiyatı değiştir"_s, u"Fiyatı uygula"_s, 440)
{
    ciz();
}

qint64 FiyatPenceresi::yazilan() const
{
    bool tamam = false;
    const qint64 v = _metin.toLongLong(&tamam);
    return tamam && v > 0 ? v : 0;
}

void FiyatPenceresi::showEvent(QShowEvent* olay)
{
    OturumPenceresi::showEvent(olay);
    if (auto* alan = icerikAlani()->findChild<QLineEdit*>(u"ucretAlani"_s))
        alan->setFocus();
}

QList<QWidget*> FiyatPenceresi::govdeYap()
{
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    if (!s || !s->config())
        return {};
    const DareRenk& r = renk();
    const Tarih now = saat::simdi();
    const SessionConfig cfg = *s->config();
    const qint64 guncel = _d.engine->rateAt(now, cfg);
    const qint64 liste = _d.engine->rateAt(now, cfg.ucretli(std::nullopt));
    const bool elle = cfg.ozelUcret.has_value();

    QList<QWidget*> g;
    QLabel* ust = duzYazi(u"Şu anki saat ücreti: "_s + money::formatTl(guncel) + u"/sa"_s +
                              (elle ? u" (elle verildi)"_s : QString()),
                          14, 700, r.yazi);
    ust->setObjectName(u"guncelUcret"_s);
    g << ust;
    if (elle) {
        QLabel* l = duzYazi(u"Fiyat listesine göre: "_s + money::formatTl(liste) + u"/sa"_s, 13, 400, r.yaziSoluk);
        l->setObjectName(u"listeUcreti"_s);
        g << l;
    }

    auto* kutu = new QWidget;
    auto* kl = new QVBoxLayout(kutu);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(4);
    kl->addWidget(duzYazi(u"Yeni saat ücreti"_s, 12, 600, r.yaziSoluk));
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    auto* alan = new QLineEdit(_metin);
    alan->setObjectName(u"ucretAlani"_s);
    alan->setMaxLength(5);
    alan->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,5}"_s), alan));
    alan->setMinimumHeight(40);
    alan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(alan, &QLineEdit::textEdited, this, [this](const QString& t) {
        _metin = t;
        ciz();
    });
    satir->addWidget(alan, 1);
    satir->addWidget(duzYazi(u"TL/sa"_s, 14, 600, r.yaziSoluk));
    kl->addLayout(satir);
    g << kutu;

    g << notYazisi(u"Yeni ücret şu andan sonraki dakikalara işler; oynanmış süre eski ücretten kalır. Yazdığın tam "
                   u"saat ücretidir: kol, oyun ve oda farkı ayrıca eklenmez."_s);

    if (!_d.odaliMasa(_station)) {
        auto* k = new QWidget;
        auto* l = new QVBoxLayout(k);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(2);
        auto* isaret = new QCheckBox(u"Bu masanın kalıcı fiyatı olsun"_s);
        isaret->setObjectName(u"kalici"_s);
        isaret->setChecked(_kalici);
        connect(isaret, &QCheckBox::toggled, this, [this](bool acik) {
            _kalici = acik;
            ciz();
        });
        l->addWidget(isaret);
        // A user who holds the right passes the approval at once: no word
        // of a manager for him.
        const bool hemen =
            onay_penceresi::hemenOnay(_d.ayarlar, _d, Yetki::fiyatDegistirme, std::nullopt, true).has_value();
        QLabel* alt = notYazisi(hemen ? u"Fiyat ekranındaki masa fiyatı da değişir."_s
                                      : u"Fiyat ekranındaki masa fiyatı da değişir. Yönetici onayı gerekir."_s);
        alt->setObjectName(u"kaliciNotu"_s);
        alt->setContentsMargins(26, 0, 0, 0);
        l->addWidget(alt);
        g << k;
    }

    if (elle) {
        auto* geri = new QPushButton(simge(Simge::geriAl, DareRenk::c(r.ana), 16),
                                     u"Fiyat listesine dön ("_s + money::formatTl(liste) + u"/sa)"_s);
        geri->setObjectName(u"listeyeDon"_s);
        geri->setProperty("duz", true);
        geri->setAutoDefault(false);
        connect(geri, &QPushButton::clicked, this, [this] {
            QTimer::singleShot(0, this, [this] { _uygula(std::nullopt); });
        });
        auto* sarici = new QWidget;
        auto* sl = new QHBoxLayout(sarici);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(geri);
        sl->addStretch(1);
        g << sarici;
    }
    return g;
}

std::function<void()> FiyatPenceresi::eylem()
{
    const qint64 v = yazilan();
    if (v <= 0 || !DareIslemleri::sessionOf(_d, _station.id))
        return {};
    return [this, v] { _uygula(money::tl(double(v))); };
}

void FiyatPenceresi::_uygula(std::optional<qint64> saatUcreti)
{
    const QString metin = saatUcreti ? _station.name + u" saat ücretini "_s + money::formatTl(*saatUcreti) + u" yapmak"_s +
                                           (_kalici ? u" (kalıcı)"_s : QString())
                                     : _station.name + u" saat ücretini fiyat listesine döndürmek"_s;
    QPointer<FiyatPenceresi> gozcu(this);
    const std::optional<QString> ad =
        onay_penceresi::yetkiOnayi(this, _d.ayarlar, metin, _d, Yetki::fiyatDegistirme, std::nullopt, _kalici);
    if (!gozcu || !isVisible() || !ad)
        return;
    const bool kalici = _kalici && saatUcreti && !_d.odaliMasa(_station);
    const auto red = DareIslemleri::masaFiyatiDegistir(_d, _station.id, saatUcreti, kalici, onaylayan(*ad));
    if (red)
        kapatVeBildir(*red);
    else if (!saatUcreti)
        kapatVeBildir(_station.name + u" fiyat listesine döndü."_s);
    else
        kapatVeBildir(_station.name + u": şu andan itibaren "_s + money::formatTl(*saatUcreti) + u"/sa."_s);
}

// --- a discount ------------------------------------------------------------------

IndirimPenceresi::IndirimPenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · indirim"_s, u"İndirimi uygula"_s, 440)
{
    ciz();
}

qint64 IndirimPenceresi::yuzdeIndirimi(qint64 toplam, int yuzde)
{
    const qint64 n = toplam * yuzde;
    qint64 b = n / 100;
    const qint64 k = n % 100;
    if (2 * std::abs(k) >= 100)
        b += n < 0 ? -1 : 1;
    return b;
}

QList<QWidget*> IndirimPenceresi::govdeYap()
{
    const DareRenk& r = renk();
    const qint64 toplam = DareIslemleri::anlikToplam(_d, _station.id);
    _indirim = _yuzde ? yuzdeIndirimi(toplam, *_yuzde) : _tutar.value_or(0);

    QList<QWidget*> g;
    QLabel* ust = duzYazi(u"Şu anki hesap: "_s + money::formatTl(toplam), 14, 700, r.yazi);
    ust->setObjectName(u"toplam"_s);
    g << ust;

    auto* satir = new QWidget;
    auto* akis = new AkisDuzeni(satir, 8, 8);
    for (const int y : yuzdeler) {
        auto* c = new Secim(u"%"_s + QString::number(y), _yuzde == y, [this, y] {
            _yuzde = y;
            _tutar.reset();
            ciz();
        });
        c->setObjectName(u"yuzde"_s + QString::number(y));
        akis->addWidget(c);
    }
    SayiKutusu::Ayar ta;
    ta.etiket = u"ya da tutar"_s;
    ta.sonek = u"TL"_s;
    ta.genislik = 120;
    auto* alan = SayiKutusu::paraKutusu(_tutar, [this](std::optional<qint64> k) {
        _tutar = k;
        _yuzde.reset();
        ciz();
    }, ta);
    alan->setObjectName(u"tutarAlani"_s);
    akis->addWidget(alan);
    g << satir;

    auto* sonuc = new QWidget;
    auto* sl = new QHBoxLayout(sonuc);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->addWidget(duzYazi(u"İndirim"_s, 14, 600, r.anaKoyu));
    sl->addStretch(1);
    QLabel* tutar = duzYazi(u"−"_s + money::formatTl(_indirim), 24, 800, r.anaKoyu);
    tutar->setObjectName(u"indirim"_s);
    sl->addWidget(tutar);
    g << new Kutu(sonuc, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar);

    g << sebepAlani(_sebep);
    g << notYazisi(u"Süre işlemeye devam ederse indirim tutarı sabit kalır."_s);
    return g;
}

std::function<void()> IndirimPenceresi::eylem()
{
    if (_indirim <= 0)
        return {};
    return [this] { uygula(); };
}

void IndirimPenceresi::uygula()
{
    const qint64 indirim = _indirim;
    if (const auto yasak = JovaKiraIslemleri::jovaYasak(_d, _station.id, u"indirim"_s)) {
        widgets::bildir(this, *yasak);
        return;
    }
    std::optional<QString> onaylayan;
    if (const auto engel = DareIslemleri::indirimEngeli(_d, _station.id, indirim)) {
        QPointer<IndirimPenceresi> gozcu(this);
        onaylayan = onay_penceresi::yetkiOnayi(this, _d.ayarlar,
                                               _station.name + u" hesabına "_s + money::formatTl(indirim) + u" indirim"_s,
                                               _d, Yetki::indirim, engel, true);
        if (!gozcu || !isVisible() || !onaylayan)
            return;
    }
    const QString sebep = _sebep.trimmed();
    QString aciklama = sebep;
    if (_yuzde)
        aciklama = u"%"_s + QString::number(*_yuzde) + (sebep.isEmpty() ? QString() : u" · "_s + sebep);
    const auto red = DareIslemleri::indirimYap(_d, _station.id, indirim, aciklama, onaylayan);
    kapatVeBildir(red.value_or(money::formatTl(indirim) + u" indirim yapıldı."_s));
}
