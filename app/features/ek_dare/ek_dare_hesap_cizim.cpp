#include "features/ek_dare/ek_dare_hesap.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_hesap_ic.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

using namespace ek_dare;

using ek_dare::hesap_ic::metin;
using ek_dare::hesap_ic::sayi;
using ek_dare::hesap_ic::bayrak;
using ek_dare::hesap_ic::nesne;
using ek_dare::hesap_ic::yazi;
using ek_dare::hesap_ic::Resim;
using ek_dare::hesap_ic::resimEtiketi;
using ek_dare::hesap_ic::dugme;
using ek_dare::hesap_ic::kucukDugme;
using ek_dare::hesap_ic::satir;
using ek_dare::hesap_ic::kutu;
using ek_dare::hesap_ic::kaydir;

// --- drawing -------------------------------------------------------------------

void EkDareHesapEkrani::ciz()
{
    if (_bitti)
        return;
    _o.yontem = gecerliYontem(_h, _o.yontem);
    _o.tutarAlani = _tutarAlani->text();
    // The kept fields leave the old body before it goes.
    _tutarAlani->setParent(this);
    _kisiAlani->setParent(this);
    _tutarAlani->hide();
    _kisiAlani->hide();
    const qsizetype odemeSayisi = qsizetype(json::jMaps(json::Okuyucu(_h)["odemeler"]).size());
    if (_paraUstu) {
        _paraUstu->setParent(this);
        _paraUstu->hide();
        if (odemeSayisi != _odemeSayisi) {
            delete _paraUstu;
            _paraUstu = nullptr;
        }
    }
    _odemeSayisi = odemeSayisi;
    if (_govde) {
        // Out of the tree at once, so nothing finds the old rows; deleted
        // later, since one of its buttons may be the caller.
        _govde->hide();
        _govde->setParent(nullptr);
        _govde->deleteLater();
    }
    _govde = new QWidget(this);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    // Title bar: the way back to the floor first. Always there, a command
    // in flight or not; its answer then finds the page gone.
    auto* ust = new QHBoxLayout;
    auto* geri = hesap_ic::geriDugmesi();
    connect(geri, &QPushButton::clicked, this, [this] { bitir(); });
    ust->addWidget(geri);
    const QString masa = metin(_h, "masa").isEmpty() ? _masaAdi : metin(_h, "masa");
    auto* baslik = yazi(masa + u" · Hesap"_s, 20, 800, renk().yazi);
    baslik->setObjectName(u"baslik"_s);
    ust->addWidget(baslik);
    ust->addStretch();
    if (!bayrak(_h, "oyunsuz") && !bayrak(_h, "sureIsliyor") && json::jMaps(json::Okuyucu(_h)["odemeler"]).empty()) {
        auto* devam = dugme(u"▶ Süreye devam"_s);
        devam->setObjectName(u"sureyeDevam"_s);
        devam->setEnabled(!_mesgul);
        connect(devam, &QPushButton::clicked, this, [this] {
            komut(u"devam"_s, {}, [ben = QPointer(this)](const json::Object& c) {
                if (ben && !ben->_bitti && bayrak(c, "ok"))
                    ben->bitir(ben->_masaAdi + u" süreye devam ediyor"_s);
            });
        });
        ust->addWidget(devam);
    }
    l->addLayout(ust);

    _cizildigiDar = darMi();
    QWidget* sag = bayrak(_h, "sureIsliyor") ? sureIsliyorKutusu() : odemePaneli();
    QWidget* sol = kalemler();
    if (_cizildigiDar) {
        auto* ic = new QWidget;
        auto* il = new QVBoxLayout(ic);
        il->setContentsMargins(0, 0, 0, 0);
        il->setSpacing(12);
        il->addWidget(kutu(sol));
        il->addWidget(kutu(sag));
        il->addStretch();
        auto* k = kaydir(ic);
        k->setObjectName(u"tekSutun"_s);
        l->addWidget(k, 1);
    } else {
        auto* yan = new QHBoxLayout;
        yan->setSpacing(12);
        auto* ks = kaydir(kutu(sol));
        ks->setObjectName(u"kalemSutunu"_s);
        auto* os = kaydir(kutu(sag));
        os->setObjectName(u"sagSutun"_s);
        // The payment column never narrower than its widest row (a row of
        // chips, an amount, a long closing button) and its scroll bar: a
        // narrower one cut its right edge off at 1024 wide. The lines take
        // what is left.
        os->setMinimumWidth(os->widget()->minimumSizeHint().width() + os->verticalScrollBar()->sizeHint().width()
                            + 2 * os->frameWidth());
        yan->addWidget(ks, 5);
        yan->addWidget(os, 4);
        l->addLayout(yan, 1);
    }
    layout()->addWidget(_govde);
    // A layout shows a new child only on the next turn of the loop; the body
    // is shown now, so what was just drawn can be found and focused at once.
    _govde->show();
}

QWidget* EkDareHesapEkrani::kalemler()
{
    auto* w = new QWidget;
    w->setObjectName(u"kalemler"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    const json::Object musteri = nesne(_h, "musteri");
    const bool tamam = bayrak(_h, "tamam");
    const qint64 kalan = sayi(_h, "kalan");

    auto* ust = new QHBoxLayout;
    ust->addWidget(yazi(u"Hesap"_s, 17, 800, renk().yazi));
    auto* urun = dugme(u"Ürün"_s);
    urun->setEnabled(!_mesgul && !tamam);
    connect(urun, &QPushButton::clicked, this, &EkDareHesapEkrani::urunEkle);
    ust->addWidget(urun);
    bool ekHizmetVar = false;
    if (const auto& d = _istemci.durum())
        for (const auto& [k, v] : json::jMap(json::Okuyucu(*d)["ekHizmet"]))
            ekHizmetVar = ekHizmetVar || (v.is_array() && !v.get_array().empty());
    if (ekHizmetVar) {
        auto* ek = dugme(u"Ek hizmet"_s);
        ek->setEnabled(!_mesgul && !tamam);
        connect(ek, &QPushButton::clicked, this, [this] {
            QPointer<EkDareHesapEkrani> ben(this);
            ekDareEkHizmet(this, _istemci, _masaId, hesapPimi());
            if (ben && !_bitti && isVisible())
                yenile();
        });
        ust->addWidget(ek);
    }
    auto* ind = dugme(u"İndirim"_s);
    ind->setEnabled(!_mesgul && kalan >= 1);
    connect(ind, &QPushButton::clicked, this, &EkDareHesapEkrani::indirim);
    ust->addWidget(ind);
    ust->addStretch();
    if (const QString ad = metin(musteri, "ad"); !ad.isEmpty()) {
        ust->addWidget(resimEtiketi(Resim::kisi, renk().yaziSoluk));
        auto* m = yazi(ad, 14, 600, renk().yazi);
        m->setObjectName(u"musteriAdi"_s);
        ust->addWidget(m);
    }
    auto* bagla = dugme(metin(musteri, "ad").isEmpty() ? u"Müşteri bağla"_s : u"Değiştir"_s);
    bagla->setProperty("duz", true);
    bagla->setEnabled(!_mesgul);
    connect(bagla, &QPushButton::clicked, this, &EkDareHesapEkrani::musteriSec);
    ust->addWidget(bagla);
    l->addLayout(ust);

    if (json::Okuyucu(musteri).varMi("puan") && sayi(_h, "kullanilabilirPuan") > 0) {
        auto* r = new QHBoxLayout;
        r->addStretch();
        auto* p = dugme(u"Puan "_s + money::formatTl(sayi(musteri, "puan")) + u" · kullan"_s);
        p->setEnabled(!_mesgul);
        connect(p, &QPushButton::clicked, this, &EkDareHesapEkrani::puanKullan);
        r->addWidget(p);
        l->addLayout(r);
    }
    bool veresiyeVar = false;
    for (const json::Object& y : json::jMaps(json::Okuyucu(_h)["yontemler"]))
        veresiyeVar = veresiyeVar || metin(y, "id") == u"veresiye"_s;
    if (!metin(musteri, "id").isEmpty() && veresiyeVar) {
        auto* r = new QHBoxLayout;
        r->addStretch();
        const qint64 borc = sayi(musteri, "borc");
        auto* b = yazi(u"Veresiye "_s + money::formatTl(borc), 13, 600, borc >= 1 ? renk().uyari : renk().yaziSoluk);
        b->setObjectName(u"veresiyeBorcu"_s);
        r->addWidget(b);
        if (kalan > 0) {
            auto* v = dugme(u"Veresiye ekle"_s);
            v->setEnabled(!_mesgul);
            connect(v, &QPushButton::clicked, this, &EkDareHesapEkrani::veresiyeEkle);
            r->addWidget(v);
        }
        l->addLayout(r);
    }

    const auto gruplar = json::jMaps(json::Okuyucu(_h)["gruplar"]);
    const bool odemeVar = !json::jMaps(json::Okuyucu(_h)["odemeler"]).empty();
    if (gruplar.empty())
        l->addWidget(new BosDurum(u"Hesapta kalem yok."_s));
    for (const json::Object& g : gruplar)
        l->addWidget(grupSatiri(g, odemeVar));

    auto* cizgi = new QFrame;
    cizgi->setProperty("ayrac", true);
    l->addWidget(cizgi);
    if (bayrak(_h, "sureIsliyor"))
        l->addWidget(satir(u"Şu anki toplam"_s, money::formatTl(sayi(_h, "anlik")), true));
    else
        l->addWidget(satir(u"Toplam"_s, money::formatTl(sayi(_h, "toplam")), true));
    if (sayi(_h, "odenen") > 0) {
        l->addWidget(satir(u"Ödenen"_s, money::formatTl(sayi(_h, "odenen")), false, renk().basari));
        l->addWidget(satir(u"Kalan"_s, money::formatTl(kalan), false, kalan < 1 ? renk().basari : renk().uyari));
    }
    l->addStretch();
    return w;
}

QWidget* EkDareHesapEkrani::grupSatiri(const json::Object& g, bool odemeVar)
{
    const QString anahtar = grupAnahtari(g);
    const qint64 n = qint64(json::jList(json::Okuyucu(g)["ids"]).size());
    const qint64 c = _o.secim.value(anahtar, 0);
    const bool odendi = sayi(g, "odemeNo") != 0 || bayrak(_h, "tamam");
    const bool kalemModu = _o.mod == Mod::kalem;
    auto* w = new QFrame;
    w->setObjectName(u"grup:"_s + anahtar);
    if (odendi)
        w->setStyleSheet(u"QFrame { background: %1; border-radius: 8px; }"_s.arg(
            QColor::fromRgba(renk().basariAcik).name()));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(8, 4, 8, 4);
    if (kalemModu && !odendi) {
        auto* k = new QCheckBox;
        k->setObjectName(u"secim"_s);
        k->setTristate(n > 1);
        k->setCheckState(c >= n ? Qt::Checked : c == 0 ? Qt::Unchecked : Qt::PartiallyChecked);
        connect(k, &QCheckBox::clicked, this, [this, anahtar, c, n] { secimAyarla(anahtar, c == n ? 0 : n); });
        l->addWidget(k);
    }
    auto* orta = new QVBoxLayout;
    const QString ad = metin(g, "ad");
    orta->addWidget(yazi(n > 1 ? ad + u"  × "_s + QString::number(n) : ad, 14, 600, renk().yazi));
    QString alt;
    const QString detay = metin(g, "detay");
    if (n > 1) {
        alt = QString::number(n) + u" × "_s + money::formatTl(sayi(g, "birim"));
        if (!detay.isEmpty())
            alt += u" · "_s + detay;
    } else {
        alt = detay;
    }
    if (!alt.isEmpty())
        orta->addWidget(yazi(alt, 12, 400, renk().yaziSoluk));
    l->addLayout(orta, 1);
    if (kalemModu && !odendi && n > 1) {
        auto* eksi = kucukDugme(Simge::eksi, u"secimEksi"_s, u"Bir adet az seç"_s);
        eksi->setEnabled(!_mesgul && c >= 1);
        connect(eksi, &QToolButton::clicked, this, [this, anahtar, c] { secimAyarla(anahtar, c - 1); });
        auto* arti = kucukDugme(Simge::arti, u"secimArti"_s, u"Bir adet fazla seç"_s);
        arti->setEnabled(!_mesgul && c < n);
        connect(arti, &QToolButton::clicked, this, [this, anahtar, c] { secimAyarla(anahtar, c + 1); });
        l->addWidget(eksi);
        auto* sayac = yazi(QString::number(std::min(c, n)) + u'/' + QString::number(n), 13, 600, renk().yazi);
        sayac->setObjectName(u"sayac"_s);
        l->addWidget(sayac);
        l->addWidget(arti);
    }
    if (odendi) {
        auto* e = yazi(u"✓ Ödendi"_s, 12, 700, renk().basari);
        e->setObjectName(u"odendi"_s);
        l->addWidget(e);
    }
    const QString tur = metin(g, "tur");
    if (!odemeVar && !odendi && !kalemModu && (tur == u"urun"_s || tur == u"hizmet"_s)) {
        const QString grup = metin(g, "anahtar");
        auto* eksi = kucukDugme(Simge::eksi, u"adetEksi"_s, u"Bir adet çıkar"_s);
        eksi->setEnabled(!_mesgul);
        connect(eksi, &QToolButton::clicked, this, [this, grup] {
            onayliKomut(u"hesapUrun"_s, json::Object{{"grup", json::str(grup)}, {"artir", false}});
        });
        auto* arti = kucukDugme(Simge::arti, u"adetArti"_s, u"Bir adet ekle"_s);
        arti->setEnabled(!_mesgul && !grup.startsWith(u"hizmetElle:"_s));
        connect(arti, &QToolButton::clicked, this, [this, grup] {
            komut(u"hesapUrun"_s, json::Object{{"grup", json::str(grup)}, {"artir", true}});
        });
        l->addWidget(eksi);
        l->addWidget(yazi(QString::number(n), 13, 600, renk().yazi));
        l->addWidget(arti);
    }
    auto* t = yazi(money::formatTl(sayi(g, "tutar")), 14, 600, renk().yazi);
    t->setMinimumWidth(80);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(t);
    return w;
}

QWidget* EkDareHesapEkrani::sureIsliyorKutusu()
{
    auto* w = new QWidget;
    w->setObjectName(u"sureIsliyor"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* baslik = new QHBoxLayout;
    baslik->setSpacing(8);
    baslik->addWidget(resimEtiketi(Resim::saat, renk().ana, 20));
    baslik->addWidget(yazi(u"Süre işliyor"_s, 17, 800, renk().yazi));
    baslik->addStretch();
    l->addLayout(baslik);
    l->addWidget(yazi(u"Şu anki tutar: "_s + money::formatTl(sayi(_h, "anlik")), 15, 600, renk().yazi));
    auto* not_ = yazi(u"Adisyonu açmak süreyi durdurmaz; ürün ekleyip çıkabilirsin. Ödeme almak için süreyi durdur."_s,
                      13, 400, renk().yaziSoluk);
    not_->setWordWrap(true);
    l->addWidget(not_);
    auto* durdur = dugme(u"Süreyi durdur, ödeme al"_s, true);
    durdur->setEnabled(!_mesgul);
    connect(durdur, &QPushButton::clicked, this, [this] { komut(u"durdur"_s); });
    l->addWidget(durdur);
    auto* kapat = dugme(u"Kapat (süre devam etsin)"_s);
    connect(kapat, &QPushButton::clicked, this, [this] { bitir(); });
    l->addWidget(kapat);
    l->addStretch();
    return w;
}
