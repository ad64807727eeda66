#include "features/ek_dare/ek_dare_ekrani.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/dare/kroki_alani.h"
#include "features/dare/sag_panel_simgeleri.h"
#include "features/ek_dare/ek_dare_ac.h"
#include "features/ek_dare/ek_dare_ekrani_ic.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_kart.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "features/ek_dare/ek_dare_talepler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/simgeler.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/zelvanto_isareti.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ek_dare {

using ekrani_ic::metin;
using ekrani_ic::bayrak;
using ekrani_ic::yazi;
using ekrani_ic::masaVerisi;
using ekrani_ic::mesgulDurum;
using ekrani_ic::cizimIkonu;

namespace {

// Tiles at most `g` wide and exactly `y` high, 10 apart, as many to a row as
// fit.
class Izgara final : public QWidget
{
public:
    Izgara(QList<QWidget*> ogeler, int g, int y) : _ogeler(std::move(ogeler)), _g(g), _y(y)
    {
        for (QWidget* w : std::as_const(_ogeler))
            w->setParent(this);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    }
    int sutun(int genislik) const { return std::max(1, (genislik + 10 + _g - 1) / (_g + 10)); }
    int yukseklik(int genislik) const
    {
        const int s = sutun(genislik);
        const int satir = int((_ogeler.size() + s - 1) / s);
        return satir == 0 ? 0 : satir * _y + (satir - 1) * 10;
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override { return yukseklik(w); }
    QSize sizeHint() const override { return {_g, yukseklik(_g)}; }
    QSize minimumSizeHint() const override { return {std::min(_g, 200), _y}; }

protected:
    void resizeEvent(QResizeEvent* o) override
    {
        QWidget::resizeEvent(o);
        const int w = o->size().width();
        const int s = sutun(w);
        const int gen = std::min(_g, (w - (s - 1) * 10) / s);
        for (int i = 0; i < _ogeler.size(); ++i)
            _ogeler[i]->setGeometry((i % s) * (gen + 10), (i / s) * (_y + 10), gen, _y);
        if (minimumHeight() != yukseklik(w))
            setMinimumHeight(yukseklik(w));
    }

private:
    QList<QWidget*> _ogeler;
    int _g;
    int _y;
};

// The 10-s notice of an announcement: a bell and the text on the accent
// colour with a close button, stacked at the hall's bottom right.
class DuyuruKutusu final : public QFrame
{
public:
    DuyuruKutusu(const QString& m, QWidget* ust) : QFrame(ust)
    {
        setObjectName(u"duyuruKutusu"_s);
        setStyleSheet(u"#duyuruKutusu{background:%1;border-radius:10px;}"_s.arg(QColor::fromRgba(renk().ana).name()));
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(14, 10, 8, 10);
        auto* simgeEtiketi = new QLabel;
        simgeEtiketi->setPixmap(cizimIkonu(PanelSimgesi::zil, Qt::white).pixmap(18, 18));
        l->addWidget(simgeEtiketi);
        auto* y = yazi(m, 14, 700, 0xFFFFFFFF);
        y->setObjectName(u"duyuruMetni"_s);
        l->addWidget(y, 1);
        auto* kapat = new QToolButton;
        kapat->setIcon(simge(Simge::kapat, Qt::white, 16));
        kapat->setAutoRaise(true);
        kapat->setToolTip(u"Kapat"_s);
        connect(kapat, &QToolButton::clicked, this, &QObject::deleteLater);
        l->addWidget(kapat);
        setFixedWidth(420);
    }
};

} // namespace

// --- the hall -------------------------------------------------------------------------

SalonEkrani::SalonEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _ayar(ayar)
{
    setObjectName(u"salonEkrani"_s);
    kelimeSoyle = [](const QStringList& k, const std::optional<QString>& cins) { Konusma::soyle(k, cins); };
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    _yigin = new QStackedWidget;
    dis->addWidget(_yigin);
    _salon = new QWidget;
    _salonDuzeni = new QVBoxLayout(_salon);
    _salonDuzeni->setContentsMargins(0, 0, 0, 0);
    _salonDuzeni->setSpacing(0);
    _yigin->addWidget(_salon);

    _duyuruBaglantisi = connect(&istemci, &EkDareIstemci::duyuru, this, &SalonEkrani::duyuruGoster);
    _sesBaglantisi = connect(&istemci, &EkDareIstemci::degisti, this, [this] {
        sesKontrol();
        ciz();
    });
    _zamanlayici = new QTimer(this);
    _zamanlayici->setInterval(1000);
    connect(_zamanlayici, &QTimer::timeout, this, &SalonEkrani::tazele);
    _zamanlayici->start();
    ciz();
}

SalonEkrani::~SalonEkrani()
{
    _zamanlayici->stop();
    disconnect(_duyuruBaglantisi);
    disconnect(_sesBaglantisi);
}

const json::Object& SalonEkrani::durum() const
{
    static const json::Object bos;
    return _istemci.durum() ? *_istemci.durum() : bos;
}

Tarih SalonEkrani::simdi() const
{
    return _istemci.simdi();
}

QList<MasaKarti*> SalonEkrani::kartlar() const
{
    QList<MasaKarti*> l;
    for (const auto& k : _kartlar)
        if (k)
            l << k;
    return l;
}

MasaKarti* SalonEkrani::kart(const QString& masaId) const
{
    for (MasaKarti* k : kartlar())
        if (metin(k->masa(), "id") == masaId)
            return k;
    return nullptr;
}

QWidget* SalonEkrani::ustSayfa() const
{
    return _yigin->currentWidget() == _salon ? nullptr : _yigin->currentWidget();
}

void SalonEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if ((width() >= genisEsik) != _panelYanda && _panel)
        ciz();
}

void SalonEkrani::tazele()
{
    const Tarih t = simdi();
    for (MasaKarti* k : kartlar())
        k->tazele(t);
    // The waiting minutes of the side panel move on with the clock.
    ciz();
}

void SalonEkrani::sekmeSec(const QString& anahtar)
{
    _sekme = anahtar;
    ciz();
}

void SalonEkrani::ciz()
{
    const json::Object d = durum();
    // What moves every second (the played time, the amounts, the clock,
    // the alert keys) does not make the hall anew: the cards take it.
    json::Object imzaBelgesi = d;
    for (const char* k : {"saat", "sesler", "duyurular"})
        imzaBelgesi.erase(k);
    if (json::Value* l = imzaBelgesi.if_contains("masalar"); l && l->is_array())
        for (json::Value& m : l->get_array())
            if (m.is_object()) {
                m.get_object().erase("oynananSn");
                m.get_object().erase("tutar");
            }
    const std::string imza = json::yaz(imzaBelgesi) + '|' + (_istemci.bagli() ? '1' : '0') + '|' +
                             _istemci.hata().value_or(QString()).toStdString() + '|' + _sekme.toStdString() + '|' +
                             (width() >= genisEsik ? 'g' : 'd') + '|' + _istemci.kullaniciAdi().toStdString() + '|' +
                             std::to_string(simdi().us() / Tarih::usDakika);
    const Tarih belgeSaati = json::jTarihN(json::Okuyucu(d)["saat"]).value_or(simdi());
    if (_icerik && (imza == _imza || QApplication::activePopupWidget() || QApplication::activeModalWidget())) {
        // Nothing to lay out anew, or a menu or dialog is open over the hall
        // (its buttons may belong to what would go): the cards take the
        // fresh figures, the rest waits for the next round.
        QHash<QString, const json::Object*> girdiler;
        for (const json::Value& m : json::jList(json::Okuyucu(d)["masalar"]))
            if (m.is_object())
                girdiler.insert(metin(m.get_object(), "id"), &m.get_object());
        const Tarih t = simdi();
        for (MasaKarti* k : kartlar())
            if (const json::Object* m = girdiler.value(metin(k->masa(), "id")))
                k->belgeAyarla(*m, belgeSaati, t);
        return;
    }
    _imza = imza;

    // Keep where the lists were scrolled to.
    QHash<QString, int> kaydirma;
    if (_icerik)
        for (QScrollArea* a : _icerik->findChildren<QScrollArea*>())
            kaydirma[a->objectName()] = a->verticalScrollBar()->value();
    if (_icerik) {
        // Out of the tree at once, so that nothing finds the old cards; gone
        // once the event loop comes round.
        _icerik->hide();
        _icerik->setParent(nullptr);
        _icerik->deleteLater();
    }
    _kartlar.clear();
    _sekmeDugmeleri.clear();
    _icerik = new QWidget;
    auto* l = new QVBoxLayout(_icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _baslik = baslikYap();
    l->addWidget(_baslik);
    _serit = nullptr;
    if (!_istemci.bagli()) {
        _serit = new QFrame;
        _serit->setObjectName(u"baglantiSeridi"_s);
        _serit->setStyleSheet(u"#baglantiSeridi{background:%1;}"_s.arg(QColor::fromRgba(renk().uyariAcik).name()));
        auto* s = new QHBoxLayout(_serit);
        s->setContentsMargins(16, 8, 16, 8);
        auto* y = yazi(_istemci.hata().value_or(u"Ana kasaya ulaşılamıyor."_s) +
                           u" İşlemler bağlantı gelince yapılabilir."_s,
                       13, 700, okunur_yazi::yeterli(renk().hata, renk().uyariAcik));
        y->setObjectName(u"seritMetni"_s);
        s->addWidget(y);
        l->addWidget(_serit);
    }

    PanelEylemleri e;
    e.bagli = _istemci.bagli();
    e.simdi = simdi();
    QPointer<SalonEkrani> ben(this);
    const auto sonra = [ben](std::function<void()> f) {
        QTimer::singleShot(0, ben, [ben, f] {
            if (ben)
                f();
        });
    };
    e.sonuc2 = [this, sonra](const QString& tur, const json::Object& veri, const QString& tamam) {
        sonra([this, tur, veri, tamam] { sonuc2(tur, veri, tamam); });
    };
    e.hesap = [this, sonra](const json::Object& m) { sonra([this, m] { hesap(m); }); };
    e.randevuGeldi = [this, sonra](const json::Object& r) { sonra([this, r] { randevuGeldi(r); }); };
    e.bekleyeniMasayaAl = [this, sonra](const json::Object& b) { sonra([this, b] { bekleyeniMasayaAl(b); }); };
    e.bekleyenEkle = [this, sonra] { sonra([this] { bekleyenEkle(); }); };
    _panel = simPaneli(d, e);
    _tablolar = masalarYap(d);
    _panelYanda = width() >= genisEsik;
    if (!_panel) {
        l->addWidget(_tablolar, 1);
    } else {
        auto* panelAlani = new QScrollArea;
        panelAlani->setObjectName(u"panelKaydirma"_s);
        panelAlani->setWidgetResizable(true);
        panelAlani->setFrameShape(QFrame::NoFrame);
        panelAlani->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        panelAlani->setWidget(_panel);
        if (_panelYanda) {
            auto* h = new QHBoxLayout;
            h->setContentsMargins(0, 0, 12, 0);
            h->setSpacing(12);
            h->addWidget(_tablolar, 1);
            panelAlani->setFixedWidth(300);
            h->addWidget(panelAlani);
            l->addLayout(h, 1);
        } else {
            auto* v = new QVBoxLayout;
            v->setContentsMargins(12, 8, 12, 0);
            panelAlani->setMaximumHeight(220);
            panelAlani->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
            v->addWidget(panelAlani);
            l->addLayout(v);
            l->addWidget(_tablolar, 1);
        }
    }
    _salonDuzeni->addWidget(_icerik);
    for (QScrollArea* a : _icerik->findChildren<QScrollArea*>())
        if (kaydirma.contains(a->objectName()))
            QTimer::singleShot(0, a, [a, v = kaydirma.value(a->objectName())] { a->verticalScrollBar()->setValue(v); });
}

QWidget* SalonEkrani::baslikYap()
{
    const DareRenk& r = renk();
    auto* w = new QFrame;
    w->setObjectName(u"salonBasligi"_s);
    // The venue look's dark bar, so that the white text reads on every look.
    w->setStyleSheet(u"#salonBasligi{background:%1;} #salonBasligi QLabel{color:white;}"_s.arg(
        QColor::fromRgba(r.menu).name()));
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(16, 8, 16, 8);
    l->setSpacing(10);
    l->addWidget(new ZelvantoIsareti(26, 0xFFFFFFFF, r.ana));
    auto* ad = yazi(_istemci.ayar().ad, 16, 800, 0xFFFFFFFF);
    ad->setObjectName(u"kasaAdi"_s);
    ad->setWordWrap(false);
    l->addWidget(ad);
    auto* nokta = new DurumNoktasi(_istemci.bagli() ? r.basari : r.hata, 9);
    nokta->setObjectName(u"baglantiNoktasi"_s);
    l->addWidget(nokta);
    const auto masalar = json::jMaps(json::Okuyucu(durum())["masalar"]);
    QLabel* sayim;
    if (_istemci.bagli()) {
        const qsizetype dolu = std::count_if(masalar.begin(), masalar.end(),
                                             [](const json::Object& m) { return metin(m, "durum") != u"bos"_s; });
        sayim = yazi(QString::number(dolu) + u" açık · "_s + QString::number(qsizetype(masalar.size()) - dolu) +
                         u" boş"_s,
                     13, 600, 0xFFFFFFFF);
    } else {
        // The red lifted to read on the dark bar.
        const QRgb kirmizi = okunur_yazi::yeterli(r.hata, r.menu);
        sayim = yazi(u"Ana kasaya bağlı değil"_s, 13, 700, kirmizi);
        sayim->setStyleSheet(u"color:%1;"_s.arg(QColor::fromRgba(kirmizi).name()));
    }
    sayim->setObjectName(u"salonSayimi"_s);
    sayim->setWordWrap(false);
    l->addWidget(sayim);
    l->addStretch();
    _hizliDugme = nullptr;
    if (bayrak(json::jMap(json::Okuyucu(durum())["moduller"]), "hizliSatis")) {
        const QColor anaUstu = QColor::fromRgba(okunur_yazi::uzerinde(r.ana));
        _hizliDugme = new QPushButton(cizimIkonu(PanelSimgesi::sepet, anaUstu), u"Hızlı satış"_s);
        _hizliDugme->setObjectName(u"hizliSatisDugmesi"_s);
        _hizliDugme->setStyleSheet(u"QPushButton{background:%1;color:%3;border:none;border-radius:6px;"
                                   "padding:6px 14px;font-weight:700;}QPushButton:disabled{background:%2;}"_s.arg(
                                       QColor::fromRgba(r.ana).name(), QColor::fromRgba(r.silik).name(),
                                       anaUstu.name()));
        _hizliDugme->setEnabled(_istemci.bagli());
        connect(_hizliDugme, &QPushButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { hizliSatis(); }); });
        l->addWidget(_hizliDugme);
    }
    _kullaniciDugmesi = new QPushButton(_istemci.kullaniciAdi());
    _kullaniciDugmesi->setObjectName(u"kullaniciMenusu"_s);
    _kullaniciDugmesi->setToolTip(u"Menü"_s);
    _kullaniciDugmesi->setFlat(true);
    _kullaniciDugmesi->setStyleSheet(u"QPushButton{color:white;font-weight:700;padding:4px 10px;}"_s);
    auto* menu = new QMenu(_kullaniciDugmesi);
    menu->addAction(u"Kasiyer değiştir"_s, this, [this] { QTimer::singleShot(0, &_istemci, [i = &_istemci] { i->cikisYap(); }); });
    menu->addAction(u"Bu bilgisayarı ana kasa yap"_s, this,
                    [this] { QTimer::singleShot(0, this, [this] { anaDareModunaDon(this, _ayar.veriKlasoru); }); });
    _kullaniciDugmesi->setMenu(menu);
    l->addWidget(_kullaniciDugmesi);
    return w;
}

QWidget* SalonEkrani::masalarYap(const json::Object& d)
{
    const DareRenk& r = renk();
    const auto masalar = json::jMaps(json::Okuyucu(d)["masalar"]);
    const auto makineler = json::jMaps(json::Okuyucu(d)["makineler"]);
    if (masalar.empty() && makineler.empty()) {
        auto* y = yazi(_istemci.bagli() ? u"Ana kasada masa yok."_s : u"Bekleniyor…"_s, 15, 500, r.yaziSoluk);
        y->setObjectName(u"masaYok"_s);
        y->setAlignment(Qt::AlignCenter);
        return y;
    }
    const QList<Sekme> tablar = sekmeler(d);
    if (std::none_of(tablar.begin(), tablar.end(), [this](const Sekme& s) { return s.anahtar == _sekme; }))
        _sekme = u"Tümü"_s;

    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(12, 10, 0, 0);
    l->setSpacing(10);
    auto* sekmeAlani = new QScrollArea;
    sekmeAlani->setObjectName(u"sekmeKaydirma"_s);
    sekmeAlani->setFrameShape(QFrame::NoFrame);
    sekmeAlani->setWidgetResizable(true);
    sekmeAlani->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sekmeAlani->setFixedHeight(40);
    auto* sekmeSatiri = new QWidget;
    auto* sl = new QHBoxLayout(sekmeSatiri);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(6);
    for (const Sekme& s : tablar) {
        auto* b = new QPushButton(s.etiket + u"  "_s + QString::number(s.sayi));
        b->setObjectName(u"sekme"_s);
        b->setProperty("anahtar", s.anahtar);
        const bool secili = s.anahtar == _sekme;
        b->setStyleSheet(secili ? u"QPushButton{background:%1;border:1px solid %2;border-radius:8px;padding:5px 12px;"
                                  "font-weight:700;}"_s.arg(QColor::fromRgba(r.panel).name(),
                                                            QColor::fromRgba(r.kenarKoyu).name())
                                : u"QPushButton{background:transparent;border:1px solid transparent;border-radius:8px;"
                                  "padding:5px 12px;}"_s);
        const QString anahtar = s.anahtar;
        connect(b, &QPushButton::clicked, this, [this, anahtar] {
            QTimer::singleShot(0, this, [this, anahtar] { sekmeSec(anahtar); });
        });
        _sekmeDugmeleri << b;
        sl->addWidget(b);
    }
    sl->addStretch();
    sekmeAlani->setWidget(sekmeSatiri);
    l->addWidget(sekmeAlani);

    QStringList odalar;
    for (const json::Object& m : masalar)
        if (!odalar.contains(metin(m, "alan")))
            odalar << metin(m, "alan");
    const bool odaGoster = odalar.size() >= 2;
    const Tarih belgeSaati = json::jTarihN(json::Okuyucu(d)["saat"]).value_or(simdi());
    const Tarih su = simdi();
    const bool bagli = _istemci.bagli();
    QPointer<SalonEkrani> ben(this);
    const auto sonra = [ben](std::function<void()> f) {
        return [ben, f] {
            QTimer::singleShot(0, ben, [ben, f] {
                if (ben)
                    f();
            });
        };
    };
    const std::optional<QString> jetonYontemi = json::jStrN(json::Okuyucu(d)["jetonYontemi"]);
    const auto kartYap = [&](const json::Object& m) -> QWidget* {
        MasaKarti::Eylem dokun, menu;
        MasaKarti::KomutEylemi komut;
        if (bagli) {
            // The entry as the latest document has it when the card is used.
            const auto guncel = [this, m] {
                const QString id = metin(m, "id");
                for (const json::Object& g : json::jMaps(json::Okuyucu(durum())["masalar"]))
                    if (metin(g, "id") == id)
                        return g;
                return m;
            };
            dokun = sonra([this, guncel] { masaya(guncel()); });
            if (mesgulDurum(metin(m, "durum")))
                menu = sonra([this, guncel] { islemler(guncel()); });
            komut = [this, m, ben](const QString& tur) {
                QTimer::singleShot(0, ben, [ben, tur, m] {
                    if (ben)
                        ben->sonuc2(tur, masaVerisi(m));
                });
            };
        }
        auto* k = new MasaKarti(m, su, belgeSaati, odaGoster, dokun, menu, komut);
        _kartlar << k;
        return k;
    };
    const auto makineYap = [&](const json::Object& m) -> QWidget* {
        const QString id = metin(m, "id");
        const json::Value mid = json::Okuyucu(m)["id"];
        auto* k = new TalepJetonKarti(
            m, jetonYontemi,
            [this, mid](const QString& y) {
                sonuc2(u"jeton"_s, {{"makine", mid}, {"adet", 1}, {"yontem", json::str(y)}});
            },
            [this, mid](const QString& y) { sonuc2(u"jetonGeriAl"_s, {{"makine", mid}, {"yontem", json::str(y)}}); },
            _jetonYontemleri.value(id, u"nakit"_s));
        connect(k, &TalepJetonKarti::secildi, this, [this, id](const QString& y) { _jetonYontemleri[id] = y; });
        return k;
    };

    std::vector<json::Object> gosterilenMasalar;
    for (const json::Object& m : masalar)
        if (sekmedeMi(_sekme, m))
            gosterilenMasalar.push_back(m);
    const bool makineGoster = _sekme == u"Tümü"_s || _sekme == u"jeton"_s;

    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(u"masaKaydirma"_s);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tasiyici = new QWidget;
    auto* tl = new QVBoxLayout(tasiyici);
    tl->setContentsMargins(0, 0, 12, 12);
    const json::Value& krokiDegeri = json::Okuyucu(d)["kroki"];
    if (krokiDegeri.is_object()) {
        const json::Object& kroki = krokiDegeri.get_object();
        KrokiAlani::Yerler yerler;
        QHash<QString, json::Object> masaOf, makineOf;
        const auto yerlestir = [&](const json::Object& o, QHash<QString, json::Object>& hedef) {
            const QString id = metin(o, "id");
            const auto it = kroki.find(id.toStdString());
            if (it == kroki.end())
                return;
            if (const auto h = krokiHucresi(it->value())) {
                yerler.insert(id, *h);
                hedef.insert(id, o);
            }
        };
        for (const json::Object& m : gosterilenMasalar)
            yerlestir(m, masaOf);
        if (makineGoster)
            for (const json::Object& m : makineler)
                yerlestir(m, makineOf);
        auto* alan = new KrokiAlani(
            yerler,
            [&, masaOf, makineOf](const QString& id) -> QWidget* {
                if (masaOf.contains(id))
                    return kartYap(masaOf.value(id));
                return makineYap(makineOf.value(id));
            },
            kartGenislik, krokiYukseklik, false);
        alan->setObjectName(u"salonKrokisi"_s);
        tl->addWidget(alan);
    } else {
        QList<QWidget*> ogeler;
        for (const json::Object& m : gosterilenMasalar)
            ogeler << kartYap(m);
        if (makineGoster)
            for (const json::Object& m : makineler)
                ogeler << makineYap(m);
        auto* izgara = new Izgara(ogeler, kartGenislik, kartYukseklik);
        izgara->setObjectName(u"salonIzgarasi"_s);
        tl->addWidget(izgara);
    }
    tl->addStretch();
    kaydirma->setWidget(tasiyici);
    l->addWidget(kaydirma, 1);
    return w;
}

void SalonEkrani::duyuruGoster(const QString& m)
{
    auto* k = new DuyuruKutusu(m, this);
    k->adjustSize();
    int y = height() - 16;
    for (QObject* o : children())
        if (auto* w = qobject_cast<QFrame*>(o); w && w != k && w->objectName() == u"duyuruKutusu"_s && w->isVisible())
            y = std::min(y, w->y() - 8);
    k->move(width() - k->width() - 16, y - k->height());
    k->show();
    k->raise();
    // The box's own clock, so that it goes with the box.
    auto* sure = new QTimer(k);
    sure->setObjectName(u"duyuruSuresi"_s);
    sure->setSingleShot(true);
    connect(sure, &QTimer::timeout, k, &QObject::deleteLater);
    sure->start(duyuruMs);
}

void SalonEkrani::sesKontrol()
{
    if (!_istemci.durum())
        return;
    const json::Object& d = *_istemci.durum();
    const json::Okuyucu o(d);
    QStringList anahtarlar;
    for (const json::Value& v : json::jList(o["sesler"]))
        anahtarlar << json::jStr(v);
    for (const json::Object& du : json::jMaps(o["duyurular"]))
        anahtarlar << u"duyuru:"_s + metin(du, "no");
    QHash<QString, QString> adlar;
    for (const json::Object& m : json::jMaps(o["masalar"]))
        adlar.insert(metin(m, "id"), metin(m, "ad"));
    const bool sesAcik = !(o["sesAcik"].is_bool() && !o["sesAcik"].get_bool());
    const bool konus = !(o["sesliUyari"].is_bool() && !o["sesliUyari"].get_bool());
    const std::optional<QString> cins = json::jStrN(o["sesCinsi"]).value_or(u"erkek"_s);
    SesBekcisi::Konusucu konusucu;
    if (konus) {
        QPointer<SalonEkrani> ben(this);
        konusucu = [ben, adlar, cins](const QStringList& yeniler) {
            if (!ben)
                return;
            Konusma::sesCinsiAyarla(cins);
            QStringList sirali = yeniler;
            std::sort(sirali.begin(), sirali.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
            for (const QString& a : sirali.mid(0, 3)) {
                const QStringList kelimeler =
                    a.startsWith(u"duyuru:"_s)
                        ? QStringList{u"g_genel"_s}
                        : Konusma::anahtar(a, [&adlar](const QString& id) -> std::optional<QString> {
                              const auto it = adlar.constFind(id);
                              return it == adlar.cend() ? std::nullopt : std::optional<QString>(*it);
                          });
                if (ben->kelimeSoyle)
                    ben->kelimeSoyle(kelimeler, cins);
            }
        };
    }
    _bekci.kontrol(anahtarlar, sesAcik, konusucu);
}

} // namespace ek_dare
