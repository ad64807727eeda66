#include "features/dare/emanet_kol_pencereleri.h"

#include "core/money/money.h"
#include "core/pricing/pricing_engine.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QWidget* akisEmanet(const QList<QWidget*>& parcalar)
{
    auto* w = new QWidget;
    auto* a = new AkisDuzeni(w, 8, 8);
    for (QWidget* p : parcalar)
        a->addWidget(p);
    return w;
}

QLabel* notYazisiEmanet(const QString& metin)
{
    QLabel* l = duzYazi(metin, 12, 400, renk().yaziSoluk);
    l->setWordWrap(true);
    return l;
}

} // namespace

// --- deposits ----------------------------------------------------------------------

const QStringList& EmanetPenceresi::sikKullanilanlar()
{
    static const QStringList l{u"Kimlik"_s,   u"Ehliyet"_s,     u"Telefon"_s,   u"Anahtar"_s,
                               u"Cüzdan"_s,   u"Banka kartı"_s, u"Kulaklık"_s,  u"Çanta"_s};
    return l;
}

EmanetPenceresi::EmanetPenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · emanet"_s, u"Tamam"_s, 440)
{
    vazgecDugmesi()->hide();
    // Enter in the free-text field adds the item; it must not also close.
    eylemDugmesi()->setDefault(false);
    // The one session dialog that follows the store: an item added or
    // given back at another register shows at once.
    connect(&d, &DareStore::degisti, this, &EmanetPenceresi::ciz);
    ciz();
}

QList<QWidget*> EmanetPenceresi::govdeYap()
{
    const DareRenk& r = renk();
    const Session* s = DareIslemleri::sessionOf(_d, _station.id);
    const QStringList esyalar = s ? s->emanetler : QStringList();

    QList<QWidget*> g;
    g << new Baslik(u"Masada duran emanetler"_s);
    if (esyalar.isEmpty()) {
        QLabel* bos = duzYazi(u"Emanet yok."_s, 13, 400, r.yaziSoluk);
        bos->setObjectName(u"emanetYok"_s);
        g << bos;
    }
    for (const QString& esya : esyalar) {
        auto* satir = new QWidget;
        satir->setObjectName(u"emanet:"_s + esya);
        auto* l = new QHBoxLayout(satir);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        auto* simge = new QLabel;
        simge->setPixmap(cerceveSimgesi(CerceveSimgesi::kutu, DareRenk::c(r.uyari), 18).pixmap(18, 18));
        l->addWidget(simge);
        l->addWidget(duzYazi(esya, 14, 700, r.yazi), 1);
        auto* iade = new QPushButton(u"İade edildi"_s);
        iade->setObjectName(u"iade"_s);
        iade->setProperty("duz", true);
        iade->setAutoDefault(false);
        connect(iade, &QPushButton::clicked, this, [this, esya] { DareIslemleri::emanetIade(_d, _station.id, esya); });
        l->addWidget(iade);
        g << satir;
    }

    g << new Baslik(u"Emanet ekle"_s);
    QList<QWidget*> cipler;
    for (const QString& esya : sikKullanilanlar()) {
        const bool var = esyalar.contains(esya);
        auto* c = new Secim(esya, var, [this, esya] { DareIslemleri::emanetEkle(_d, _station.id, esya); }, !var);
        c->setObjectName(u"sik:"_s + esya);
        cipler << c;
    }
    g << akisEmanet(cipler);

    auto* satir = new QWidget;
    auto* l = new QHBoxLayout(satir);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    MetinKutusu::Ayar a;
    a.ipucu = u"Başka (örn. \"Mavi mont\")"_s;
    auto* alan = new MetinKutusu(_metin, [this](const QString& t) {
        const bool onceBos = _metin.trimmed().isEmpty();
        _metin = t;
        if (onceBos != t.trimmed().isEmpty())
            ciz();
    }, a);
    alan->setObjectName(u"baska"_s);
    l->addWidget(alan, 1);
    auto* ekleDugme = new QPushButton(u"Ekle"_s);
    ekleDugme->setObjectName(u"ekle"_s);
    ekleDugme->setAutoDefault(false);
    ekleDugme->setEnabled(!_metin.trimmed().isEmpty());
    connect(ekleDugme, &QPushButton::clicked, this, [this] { ekle(); });
    connect(alan->satirAlani(), &QLineEdit::returnPressed, this, [this] {
        if (!_metin.trimmed().isEmpty())
            ekle();
    });
    l->addWidget(ekleDugme);
    g << satir;
    g << notYazisiEmanet(u"Masa kartında görünür; hesap kapanırken iade edildi mi diye sorulur."_s);
    return g;
}

void EmanetPenceresi::ekle()
{
    const QString metin = _metin;
    _metin.clear();
    DareIslemleri::emanetEkle(_d, _station.id, metin);
    // Also when nothing changed in the store (the item was there already)
    // the field starts empty again.
    ciz();
}

std::function<void()> EmanetPenceresi::eylem()
{
    return [this] { accept(); };
}

// --- controllers -------------------------------------------------------------------

KolPenceresi::KolPenceresi(DareStore& d, const Station& s, QWidget* parent)
    : OturumPenceresi(d, s, parent, s.name + u" · kol ekle – çıkart"_s, u"Kaydet"_s, 520)
{
    if (const Session* o = DareIslemleri::sessionOf(d, s.id)) {
        _cfg = o->config();
        if (_cfg)
            _kol = _cfg->controllers;
        _secili = o->kolIds;
    }
    ciz();
}

QList<QWidget*> KolPenceresi::govdeYap()
{
    const DareRenk& r = renk();
    const QString cihaz = _cfg ? _cfg->psType : _station.psType;
    const std::optional<QString> oyun = _cfg ? _cfg->gameId : std::nullopt;
    int enFazla = 4;
    if (oyun)
        for (const Game& g : _d.oyunlar)
            if (g.id == *oyun)
                enFazla = std::clamp(g.maxPlayers, 1, 4);

    QList<QWidget*> g;
    g << new Baslik(u"Kol sayısı (ücret buna göre)"_s);
    QList<QWidget*> sayilar;
    for (int n = 1; n <= 4; ++n) {
        auto* c = new Secim(QString::number(n) + u" kol"_s, _kol == n, [this, n] {
            _kol = n;
            ciz();
        }, n <= enFazla);
        c->setObjectName(u"sayi"_s + QString::number(n));
        sayilar << c;
    }
    g << akisEmanet(sayilar);

    if (_cfg) {
        const Tarih now = saat::simdi();
        const qint64 guncel = _d.engine->rateAt(now, *_cfg);
        QLabel* ucret;
        if (_kol == _cfg->controllers) {
            ucret = duzYazi(u"Saatlik "_s + money::formatTl(guncel), 12, 700, r.yaziSoluk);
        } else {
            KonfigSecenekleri k;
            k.cihaz = cihaz;
            k.gameId = oyun;
            k.controllers = _kol;
            const qint64 yeni = _d.engine->rateAt(now, _d.configFor(_station, k));
            ucret = duzYazi(u"Saatlik "_s + money::formatTl(guncel) + u" → "_s + money::formatTl(yeni) +
                                u" (şu andan itibaren)"_s,
                            12, 700, r.ana);
        }
        ucret->setObjectName(u"ucret"_s);
        g << ucret;
    }

    g << new Baslik(u"Masadaki kollar"_s);
    QList<QWidget*> kollar;
    for (const Kol& k : SalonIslemleri::verilebilirKollar(_d, _station.id, cihaz)) {
        const bool secili = _secili.contains(k.id);
        const bool baskaMasada = k.masaId && *k.masaId != _station.id && _d.stationById(*k.masaId);
        if (!_hepsi && !secili && baskaMasada)
            continue;
        const auto masaAdi = [this](const QString& id) {
            const Station* s = _d.stationById(id);
            return s ? s->name : QString();
        };
        QString alt;
        bool etkin = true;
        const std::optional<QString> kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
        if (kullanan && *kullanan != _station.id) {
            alt = masaAdi(*kullanan) + u" oyunda"_s;
            etkin = false;
        } else if (!k.masaId) {
            alt = u"depodan"_s;
        } else if (*k.masaId == _station.id) {
            alt = u"bu masanın"_s;
        } else {
            alt = masaAdi(*k.masaId) + u"'ten"_s;
        }
        const QString id = k.id;
        auto* c = new Secim(k.kod.isEmpty() ? k.ad : k.kod, secili, [this, id] {
            if (!_secili.removeOne(id))
                _secili << id;
            ciz();
        }, etkin, alt);
        c->setObjectName(u"kol:"_s + id);
        kollar << c;
    }
    if (!_hepsi) {
        auto* baska = new QPushButton(u"+ başka masadan"_s);
        baska->setObjectName(u"baskaMasadan"_s);
        baska->setProperty("duz", true);
        baska->setAutoDefault(false);
        connect(baska, &QPushButton::clicked, this, [this] {
            _hepsi = true;
            ciz();
        });
        kollar << baska;
    }
    g << akisEmanet(kollar);

    if (!_secili.isEmpty() && _secili.size() != _kol) {
        QLabel* uyari = duzYazi(QString::number(_secili.size()) + u" kol seçili, ücret "_s + QString::number(_kol) +
                                    u" kola göre."_s,
                                12, 700, r.uyari);
        uyari->setObjectName(u"uyari"_s);
        g << uyari;
    }
    return g;
}

std::function<void()> KolPenceresi::eylem()
{
    return [this] {
        const auto red = DareIslemleri::kollariGuncelle(_d, _station.id, _secili, _kol);
        kapatVeBildir(red.value_or(u"Kollar güncellendi."_s));
    };
}
