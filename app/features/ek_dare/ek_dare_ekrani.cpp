#include "features/ek_dare/ek_dare_ekrani.h"

#include "core/money/money.h"
#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "features/dare/kroki_alani.h"
#include "features/dare/sag_panel_simgeleri.h"
#include "features/ek_dare/ek_dare_ac.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_kart.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/ek_dare/ek_dare_salon_akislari.h"
#include "features/ek_dare/ek_dare_talepler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/marka.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/zelvanto_isareti.h"
#include "features/shell/zelvanto_logo.h"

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

namespace {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

bool bayrak(const json::Object& o, std::string_view k)
{
    return json::jBool(json::Okuyucu(o)[k]);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb r)
{
    auto* l = TemelDialog::duzEtiket(m, piksel, kalinlik, r, nullptr);
    l->setWordWrap(true);
    return l;
}

json::Object masaVerisi(const json::Object& masa)
{
    return json::Object{{"masa", json::Okuyucu(masa)["id"]}};
}

bool mesgulDurum(const QString& durum)
{
    return durum == u"acik"_s || durum == u"doldu"_s || durum == u"duraklatildi"_s || durum == u"hesapta"_s;
}

// A line icon of the request panel's set as a button icon.
QIcon cizimIkonu(PanelSimgesi s, const QColor& r)
{
    QPixmap p(36, 36);
    p.fill(Qt::transparent);
    {
        QPainter boya(&p);
        boya.setRenderHint(QPainter::Antialiasing);
        panelSimgesiCiz(boya, s, QRectF(0, 0, 36, 36), r);
    }
    return QIcon(p);
}

// A column at most `genislik` wide, centred and scrollable.
QScrollArea* ortaSutun(QWidget* icerik, int genislik = 460)
{
    auto* alan = new QScrollArea;
    alan->setWidgetResizable(true);
    alan->setFrameShape(QFrame::NoFrame);
    auto* tasiyici = new QWidget;
    auto* h = new QHBoxLayout(tasiyici);
    h->addStretch();
    icerik->setMaximumWidth(genislik);
    icerik->setMinimumWidth(std::min(genislik, 320));
    h->addWidget(icerik, 10);
    h->addStretch();
    alan->setWidget(tasiyici);
    return alan;
}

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

// A dialog of chips, one per choice; the index of the one tapped.
std::optional<int> cipSor(QWidget* baglam, const QString& baslik, const QString& not_,
                          const QList<std::pair<QString, QString>>& secenekler, const QString& ad, int sutun = 3)
{
    TemelDialog d(baglam, baslik);
    d.setObjectName(ad);
    d.setMinimumWidth(380);
    if (!not_.isEmpty())
        d.icerik()->addWidget(yazi(not_, 13, 400, renk().yaziSoluk));
    std::optional<int> secilen;
    auto* g = new QGridLayout;
    g->setSpacing(6);
    for (int i = 0; i < secenekler.size(); ++i)
        g->addWidget(new Secim(secenekler[i].first, false,
                               [&d, &secilen, i] {
                                   secilen = i;
                                   d.accept();
                               },
                               true, secenekler[i].second),
                     i / sutun, i % sutun, Qt::AlignLeft);
    g->setColumnStretch(sutun, 1);
    d.icerik()->addLayout(g);
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    QObject::connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return secilen;
}

// What a logo was drawn with: the venue type the marks show and the theme's
// two colours it uses.
QString logoImzasi()
{
    const DareRenk& r = renk();
    return marka::markaPaketi() + u' ' + QString::number(r.yazi) + u' ' + QString::number(r.ana);
}

// The logo of the pairing and login screens.
QWidget* markaLogosu()
{
    const DareRenk& r = renk();
    auto* logo = new ZelvantoLogo(r.yazi, r.ana, 1.0);
    logo->setObjectName(u"markaLogosu"_s);
    logo->setProperty("imza", logoImzasi());
    return logo;
}

// A logo drawn before the main register announced its venue type is drawn
// again in place; the rest of the screen, and what was typed in it, stays.
void logolariYenile(QWidget* ekran)
{
    const QString imza = logoImzasi();
    for (QWidget* eski : ekran->findChildren<QWidget*>(u"markaLogosu"_s)) {
        QWidget* ust = eski->parentWidget();
        if (eski->property("imza").toString() == imza || !ust || !ust->layout())
            continue;
        QWidget* yeni = markaLogosu();
        delete ust->layout()->replaceWidget(eski, yeni);
        delete eski;
    }
}

} // namespace

// --- returning to the main register ------------------------------------------------

// Ends at once: a paired PC keeps no data, so nothing is left to save.
std::function<void()>& programiBitir()
{
    static std::function<void()> f = [] { std::quick_exit(0); };
    return f;
}

void anaDareModunaDon(QWidget* baglam, const QString& veriKlasoru)
{
    if (!widgets::onayIste(baglam,
                           u"Bu bilgisayar yeniden ana kasa olarak açılsın mı?\n\nProgram kapanır; yeniden açtığında "
                           "normal kasa ekranı gelir."_s,
                           u"Ana kasa yap"_s))
        return;
    EkDareAyari::sil(veriKlasoru);
    programiBitir()();
}

// --- connection line ------------------------------------------------------------------

_BaglantiYazisi::_BaglantiYazisi(EkDareIstemci& istemci, QWidget* parent) : QWidget(parent), _istemci(istemci)
{
    setObjectName(u"baglantiYazisi"_s);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Room for the dot painted at the left (a box layout puts no spacing
    // next to a spacer).
    l->addSpacing(9 + 8);
    _yazi = yazi(QString(), 13, 600, renk().yazi);
    l->addWidget(_yazi, 1);
    connect(&istemci, &EkDareIstemci::degisti, this, &_BaglantiYazisi::tazele);
    tazele();
}

QString _BaglantiYazisi::metin() const
{
    return _yazi->text();
}

void _BaglantiYazisi::tazele()
{
    QString m;
    if (_istemci.bagli()) {
        m = u"Ana kasaya bağlı"_s;
        if (!_istemci.ayar().isletme.isEmpty())
            m += u" · "_s + _istemci.ayar().isletme;
        _renk = renk().basari;
    } else {
        m = _istemci.hata().value_or(u"Bağlanıyor…"_s);
        _renk = renk().hata;
    }
    _yazi->setText(m);
    _yazi->setStyleSheet(u"color:%1;"_s.arg(QColor::fromRgba(_renk).name()));
    update();
}

void _BaglantiYazisi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(_renk));
    p.drawEllipse(QRectF(0, (height() - 9) / 2.0, 9, 9));
}

// --- pairing --------------------------------------------------------------------------

_EslestirmeEkrani::_EslestirmeEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _ayar(ayar)
{
    setObjectName(u"eslestirmeEkrani"_s);
    _adres = istemci.ayar().adres;
    _ad = istemci.ayar().ad;
    ciz();
    connect(&istemci, &EkDareIstemci::degisti, this, [this] {
        if (!_not)
            return;
        const bool tanimiyor = _istemci.taninmadi();
        _not->setText(tanimiyor ? u"Ana kasa bu bilgisayarı tanımıyor (listeden silinmiş olabilir). Yeniden eşleştir."_s
                                : u"Ana kasada Ayarlar → Ek kasa bölümündeki 6 haneli kodu yaz."_s);
        _not->setStyleSheet(tanimiyor ? u"color:%1;"_s.arg(QColor::fromRgba(renk().hata).name()) : QString());
    });
    ara();
}

void _EslestirmeEkrani::ciz()
{
    const DareRenk& r = renk();
    auto* sutun = new QWidget;
    auto* l = new QVBoxLayout(sutun);
    l->setSpacing(10);
    l->addSpacing(24);
    l->addWidget(markaLogosu(), 0, Qt::AlignHCenter);
    l->addWidget(yazi(u"Ek kasa kurulumu"_s, 22, 800, r.yazi));
    const bool tanimiyor = _istemci.taninmadi();
    _not = yazi(tanimiyor ? u"Ana kasa bu bilgisayarı tanımıyor (listeden silinmiş olabilir). Yeniden eşleştir."_s
                          : u"Ana kasada Ayarlar → Ek kasa bölümündeki 6 haneli kodu yaz."_s,
                13, 500, tanimiyor ? r.hata : r.yaziSoluk);
    _not->setObjectName(u"eslestirmeNotu"_s);
    l->addWidget(_not);
    _bulunanAlani = new QWidget;
    l->addWidget(_bulunanAlani);
    _adresYeri = new QVBoxLayout;
    _adresYeri->setContentsMargins(0, 0, 0, 0);
    l->addLayout(_adresYeri);
    MetinKutusu::Ayar ka;
    ka.etiket = u"Eşleştirme kodu"_s;
    ka.odakla = true;
    _kodKutusu = new MetinKutusu(_kod, [this](const QString& m) { _kod = m; }, ka);
    _kodKutusu->setObjectName(u"kodKutusu"_s);
    l->addWidget(_kodKutusu);
    MetinKutusu::Ayar aa;
    aa.etiket = u"Bu kasanın adı"_s;
    aa.ipucu = u"örn. Ek kasa 1, Bar"_s;
    _adKutusu = new MetinKutusu(_ad, [this](const QString& m) { _ad = m; }, aa);
    _adKutusu->setObjectName(u"adKutusu"_s);
    l->addWidget(_adKutusu);
    _hataYazisi = yazi(QString(), 13, 600, r.hata);
    _hataYazisi->setObjectName(u"eslestirmeHatasi"_s);
    _hataYazisi->hide();
    l->addWidget(_hataYazisi);
    _eslestirDugmesi = new QPushButton(u"Eşleştir"_s);
    _eslestirDugmesi->setDefault(true);
    _eslestirDugmesi->setProperty("dolu", true);
    connect(_eslestirDugmesi, &QPushButton::clicked, this, &_EslestirmeEkrani::eslestir);
    l->addWidget(_eslestirDugmesi);
    auto* ana = new QPushButton(u"Vazgeç, bu bilgisayar ana kasa olsun"_s);
    ana->setProperty("duz", true);
    ana->setFlat(true);
    connect(ana, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { anaDareModunaDon(this, _ayar.veriKlasoru); }); });
    l->addWidget(ana);
    l->addStretch();
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ortaSutun(sutun));
    bulunanlariCiz();
}

void _EslestirmeEkrani::bulunanlariCiz()
{
    const DareRenk& r = renk();
    delete _bulunanAlani->layout();
    for (QWidget* w : _bulunanAlani->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->deleteLater();
    _bulunanCipler.clear();
    auto* l = new QVBoxLayout(_bulunanAlani);
    l->setContentsMargins(0, 0, 0, 0);
    auto* satir = new QHBoxLayout;
    satir->addWidget(yazi(u"Ağdaki ana kasalar"_s, 14, 700, r.yazi), 1);
    if (_araniyor) {
        auto* d = new QProgressBar;
        d->setObjectName(u"aramaCarki"_s);
        d->setRange(0, 0);
        d->setTextVisible(false);
        d->setFixedSize(48, 6);
        d->setToolTip(u"Aranıyor…"_s);
        satir->addWidget(d, 0, Qt::AlignVCenter);
    } else {
        auto* b = new QPushButton(simge(Simge::agAra, QColor::fromRgba(r.ana), 16), u"Yeniden ara"_s);
        b->setObjectName(u"yenidenAra"_s);
        b->setFlat(true);
        connect(b, &QPushButton::clicked, this, &_EslestirmeEkrani::ara);
        satir->addWidget(b);
    }
    l->addLayout(satir);
    if (!_araniyor && _bulunanlar.isEmpty()) {
        auto* y = yazi(u"Bulunamadı. Ana kasada \"Ek kasa\" modülü açık mı? Adresi aşağıya elle de yazabilirsin."_s, 13,
                       400, r.yaziSoluk);
        y->setObjectName(u"bulunamadi"_s);
        l->addWidget(y);
    }
    auto* cipler = new QHBoxLayout;
    for (const Bulunan& b : std::as_const(_bulunanlar)) {
        const QString adres = b.adres;
        auto* c = new Secim(b.ad.isEmpty() ? u"Ana kasa"_s : b.ad, adres == _adres, [this, adres] {
            _adres = adres;
            bulunanlariCiz();
        });
        _bulunanCipler << c;
        cipler->addWidget(c);
    }
    cipler->addStretch();
    l->addLayout(cipler);
    // The address field is built anew so that it shows a chosen address.
    if (_adresKutusu)
        _adresKutusu->deleteLater();
    MetinKutusu::Ayar a;
    a.etiket = u"Ana kasa adresi"_s;
    a.ipucu = u"örn. 192.168.1.20"_s;
    _adresKutusu = new MetinKutusu(_adres, [this](const QString& m) { _adres = m; }, a);
    _adresKutusu->setObjectName(u"adresKutusu"_s);
    _adresYeri->addWidget(_adresKutusu);
}

void _EslestirmeEkrani::ara()
{
    _araniyor = true;
    bulunanlariCiz();
    QPointer<_EslestirmeEkrani> ben(this);
    EkDareIstemci::ara(
        this,
        [ben](const QList<BulunanDare>& l) {
            if (!ben)
                return;
            ben->_araniyor = false;
            ben->_bulunanlar.clear();
            for (const BulunanDare& b : l)
                ben->_bulunanlar << Bulunan{b.adres, b.ad};
            if (ben->_adres.isEmpty() && l.size() == 1)
                ben->_adres = l.first().adres;
            ben->bulunanlariCiz();
        },
        _ayar.aramaPortu, _ayar.aramaSuresi);
}

void _EslestirmeEkrani::eslestir()
{
    if (_mesgul)
        return;
    _mesgul = true;
    _hata.reset();
    _hataYazisi->hide();
    _eslestirDugmesi->setEnabled(false);
    _eslestirDugmesi->setText(u"Bağlanıyor…"_s);
    QPointer<_EslestirmeEkrani> ben(this);
    _istemci.eslestir(_adres, _kod, _ad, [ben](const std::optional<QString>& sonuc) {
        if (!ben)
            return;
        ben->_mesgul = false;
        ben->_hata = sonuc;
        ben->_eslestirDugmesi->setEnabled(true);
        ben->_eslestirDugmesi->setText(u"Eşleştir"_s);
        ben->_hataYazisi->setText(sonuc.value_or(QString()));
        ben->_hataYazisi->setVisible(sonuc.has_value());
    });
}

// --- login ----------------------------------------------------------------------------

_GirisEkrani::_GirisEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _ayar(ayar)
{
    setObjectName(u"girisEkrani"_s);
    const DareRenk& r = renk();
    auto* sutun = new QWidget;
    auto* l = new QVBoxLayout(sutun);
    l->setSpacing(10);
    l->addSpacing(24);
    l->addWidget(markaLogosu(), 0, Qt::AlignHCenter);
    auto* b = yazi(istemci.ayar().ad + u" · giriş"_s, 22, 800, r.yazi);
    b->setObjectName(u"girisBasligi"_s);
    l->addWidget(b);
    l->addWidget(new _BaglantiYazisi(istemci));
    _alan = new QVBoxLayout;
    _alan->setContentsMargins(0, 0, 0, 0);
    l->addLayout(_alan);
    auto* ana = new QPushButton(u"Bu bilgisayarı ana kasa yap"_s);
    ana->setProperty("duz", true);
    ana->setFlat(true);
    connect(ana, &QPushButton::clicked, this,
            [this] { QTimer::singleShot(0, this, [this] { anaDareModunaDon(this, _ayar.veriKlasoru); }); });
    l->addWidget(ana);
    l->addStretch();
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(ortaSutun(sutun));
    // Drawn again only when what it shows changed: a PIN being typed keeps
    // its field across the polls.
    auto imza = std::make_shared<std::string>();
    const auto tazele = [this, imza] {
        const json::Value& k = _istemci.durum() ? json::Okuyucu(*_istemci.durum())["kullanicilar"] : json::yok();
        const std::string yeni = json::yaz(k) + (_istemci.bagli() ? "1" : "0") + (_istemci.durum() ? "1" : "0");
        if (yeni == *imza)
            return;
        *imza = yeni;
        ciz();
    };
    connect(&istemci, &EkDareIstemci::degisti, this, tazele);
    tazele();
}

void _GirisEkrani::ciz()
{
    const DareRenk& r = renk();
    if (_govde)
        _govde->deleteLater();
    _govde = new QWidget;
    _alan->addWidget(_govde);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    _cipler.clear();
    _pinKutusu = nullptr;
    _bos = nullptr;
    const std::vector<json::Object> kullanicilar =
        _istemci.durum() ? json::jMaps(json::Okuyucu(*_istemci.durum())["kullanicilar"]) : std::vector<json::Object>{};
    std::optional<json::Object> secili;
    auto* g = new QGridLayout;
    g->setSpacing(6);
    int i = 0;
    for (const json::Object& k : kullanicilar) {
        const QString id = metin(k, "id");
        if (_secilen == id)
            secili = k;
        auto* c = new Secim(metin(k, "ad"), _secilen == id, [this, id] { sec(id); });
        _cipler << c;
        g->addWidget(c, i / 4, i % 4, Qt::AlignLeft);
        ++i;
    }
    g->setColumnStretch(4, 1);
    l->addLayout(g);
    if (kullanicilar.empty()) {
        _bos = yazi(_istemci.bagli() ? u"Ana kasada kullanıcı yok."_s : u"Ana kasa bekleniyor…"_s, 13, 500, r.yaziSoluk);
        _bos->setObjectName(u"kullaniciYok"_s);
        l->addWidget(_bos);
    }
    if (secili && bayrak(*secili, "pinli")) {
        MetinKutusu::Ayar a;
        a.etiket = u"PIN"_s;
        a.gizli = true;
        a.odakla = true;
        _pinKutusu = new MetinKutusu(_pin, [this](const QString& m) { _pin = m; }, a);
        _pinKutusu->setObjectName(u"pinKutusu"_s);
        l->addWidget(_pinKutusu);
    }
    if (_hata) {
        auto* h = yazi(*_hata, 13, 600, r.hata);
        h->setObjectName(u"girisHatasi"_s);
        l->addWidget(h);
    }
    _giris = new QPushButton(u"Giriş yap"_s);
    _giris->setProperty("dolu", true);
    _giris->setDefault(true);
    _giris->setEnabled(_secilen.has_value() && _istemci.bagli());
    connect(_giris, &QPushButton::clicked, this, &_GirisEkrani::gir);
    l->addWidget(_giris);
}

void _GirisEkrani::sec(const QString& id)
{
    _secilen = id;
    _hata.reset();
    _pin.clear();
    QTimer::singleShot(0, this, [this] { ciz(); });
}

void _GirisEkrani::gir()
{
    if (!_secilen)
        return;
    QPointer<_GirisEkrani> ben(this);
    _istemci.girisYap(*_secilen, _pin, [ben](const std::optional<QString>& s) {
        if (!ben)
            return;
        ben->_hata = s;
        ben->ciz();
    });
}

// --- the hall -------------------------------------------------------------------------

_SalonEkrani::_SalonEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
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

    _duyuruBaglantisi = connect(&istemci, &EkDareIstemci::duyuru, this, &_SalonEkrani::duyuruGoster);
    _sesBaglantisi = connect(&istemci, &EkDareIstemci::degisti, this, [this] {
        sesKontrol();
        ciz();
    });
    _zamanlayici = new QTimer(this);
    _zamanlayici->setInterval(1000);
    connect(_zamanlayici, &QTimer::timeout, this, &_SalonEkrani::tazele);
    _zamanlayici->start();
    ciz();
}

_SalonEkrani::~_SalonEkrani()
{
    _zamanlayici->stop();
    disconnect(_duyuruBaglantisi);
    disconnect(_sesBaglantisi);
}

const json::Object& _SalonEkrani::durum() const
{
    static const json::Object bos;
    return _istemci.durum() ? *_istemci.durum() : bos;
}

Tarih _SalonEkrani::simdi() const
{
    return _istemci.simdi();
}

QList<_MasaKarti*> _SalonEkrani::kartlar() const
{
    QList<_MasaKarti*> l;
    for (const auto& k : _kartlar)
        if (k)
            l << k;
    return l;
}

_MasaKarti* _SalonEkrani::kart(const QString& masaId) const
{
    for (_MasaKarti* k : kartlar())
        if (metin(k->masa(), "id") == masaId)
            return k;
    return nullptr;
}

QWidget* _SalonEkrani::ustSayfa() const
{
    return _yigin->currentWidget() == _salon ? nullptr : _yigin->currentWidget();
}

void _SalonEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if ((width() >= genisEsik) != _panelYanda && _panel)
        ciz();
}

void _SalonEkrani::tazele()
{
    const Tarih t = simdi();
    for (_MasaKarti* k : kartlar())
        k->tazele(t);
    // The waiting minutes of the side panel move on with the clock.
    ciz();
}

void _SalonEkrani::sekmeSec(const QString& anahtar)
{
    _sekme = anahtar;
    ciz();
}

void _SalonEkrani::ciz()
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
        for (_MasaKarti* k : kartlar())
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
                       13, 700, renk().hata);
        y->setObjectName(u"seritMetni"_s);
        s->addWidget(y);
        l->addWidget(_serit);
    }

    PanelEylemleri e;
    e.bagli = _istemci.bagli();
    e.simdi = simdi();
    QPointer<_SalonEkrani> ben(this);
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

QWidget* _SalonEkrani::baslikYap()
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
        sayim = yazi(u"Ana kasaya bağlı değil"_s, 13, 700, r.hata);
        sayim->setStyleSheet(u"color:%1;"_s.arg(QColor::fromRgba(r.hata).name()));
    }
    sayim->setObjectName(u"salonSayimi"_s);
    sayim->setWordWrap(false);
    l->addWidget(sayim);
    l->addStretch();
    _hizliDugme = nullptr;
    if (bayrak(json::jMap(json::Okuyucu(durum())["moduller"]), "hizliSatis")) {
        _hizliDugme = new QPushButton(cizimIkonu(PanelSimgesi::sepet, Qt::white), u"Hızlı satış"_s);
        _hizliDugme->setObjectName(u"hizliSatisDugmesi"_s);
        _hizliDugme->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:6px;"
                                   "padding:6px 14px;font-weight:700;}QPushButton:disabled{background:%2;}"_s.arg(
                                       QColor::fromRgba(r.ana).name(), QColor::fromRgba(r.silik).name()));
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

QWidget* _SalonEkrani::masalarYap(const json::Object& d)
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
    QPointer<_SalonEkrani> ben(this);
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
        _MasaKarti::Eylem dokun, menu;
        _MasaKarti::KomutEylemi komut;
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
        auto* k = new _MasaKarti(m, su, belgeSaati, odaGoster, dokun, menu, komut);
        _kartlar << k;
        return k;
    };
    const auto makineYap = [&](const json::Object& m) -> QWidget* {
        const QString id = metin(m, "id");
        const json::Value mid = json::Okuyucu(m)["id"];
        auto* k = new _JetonKarti(
            m, jetonYontemi,
            [this, mid](const QString& y) {
                sonuc2(u"jeton"_s, {{"makine", mid}, {"adet", 1}, {"yontem", json::str(y)}});
            },
            [this, mid](const QString& y) { sonuc2(u"jetonGeriAl"_s, {{"makine", mid}, {"yontem", json::str(y)}}); },
            _jetonYontemleri.value(id, u"nakit"_s));
        connect(k, &_JetonKarti::secildi, this, [this, id](const QString& y) { _jetonYontemleri[id] = y; });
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

void _SalonEkrani::duyuruGoster(const QString& m)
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

void _SalonEkrani::sesKontrol()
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
        QPointer<_SalonEkrani> ben(this);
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

// --- results ----------------------------------------------------------------------------

void _SalonEkrani::sonuc(const json::Object& cevap, const QString& tamam)
{
    if (!gosteriliyor(this))
        return;
    if (json::Okuyucu(cevap).varMi("hata"))
        widgets::bildir(this, metin(cevap, "hata"));
    else if (!tamam.isEmpty())
        widgets::bildir(this, tamam);
}

void _SalonEkrani::sonuc2(const QString& tur, const json::Object& veri, const QString& tamam)
{
    QPointer<_SalonEkrani> ben(this);
    _istemci.komut(tur, veri, [ben, tamam](const json::Object& c) {
        if (!ben)
            return;
        if (json::Okuyucu(c).varMi("mesaj")) {
            if (gosteriliyor(ben))
                widgets::bildir(ben, metin(c, "mesaj"));
            return;
        }
        ben->sonuc(c, tamam);
    });
}

// --- table actions ----------------------------------------------------------------------

void _SalonEkrani::masaya(const json::Object& masa)
{
    const QString durum = metin(masa, "durum");
    if (durum == u"bos"_s)
        ac(masa);
    else if (mesgulDurum(durum))
        hesap(masa);
    else
        islemler(masa);
}

void _SalonEkrani::islemler(const json::Object& masa)
{
    const DareRenk& r = renk();
    const QList<MenuGirdisi> girdiler = islemMenusu(durum(), masa);
    std::optional<QString> secilen;
    {
        TemelDialog d(this, metin(masa, "ad"));
        d.setObjectName(u"islemMenusu"_s);
        d.setMinimumWidth(360);
        d.icerik()->addWidget(yazi(metin(masa, "tur") + u" · "_s + money::formatTl(json::jInt(json::Okuyucu(masa)["tutar"])),
                                   13, 400, r.yaziSoluk));
        for (const MenuGirdisi& g : girdiler) {
            auto* b = new QPushButton(g.etiket);
            b->setFlat(true);
            b->setProperty("anahtar", g.anahtar);
            b->setStyleSheet(u"QPushButton{text-align:left;padding:8px 10px;}"_s);
            if (g.anahtar == u"hesap"_s) {
                b->setIcon(cizimIkonu(PanelSimgesi::fis, QColor::fromRgba(r.basari)));
                QFont f = b->font();
                f.setBold(true);
                b->setFont(f);
            }
            const QString a = g.anahtar;
            connect(b, &QPushButton::clicked, &d, [&d, &secilen, a] {
                secilen = a;
                d.accept();
            });
            d.icerik()->addWidget(b);
        }
        d.exec();
    }
    if (secilen && gosteriliyor(this))
        islemCalistir(masa, *secilen);
}

void _SalonEkrani::islemCalistir(const json::Object& masa, const QString& a)
{
    const QString ad = metin(masa, "ad");
    const auto goster = [this](const json::Object& c, const QString& tamam) { sonuc(c, tamam); };
    QPointer<_SalonEkrani> ben(this);
    const auto sayfa = [ben](EkDareHesapEkrani* s) {
        if (ben)
            ben->sayfaAc(s);
        else
            s->deleteLater();
    };
    if (a == u"sure"_s)
        sureEkle(masa);
    else if (a == u"sureli"_s)
        sureli(masa);
    else if (a == u"suresiz"_s) {
        if (widgets::onayIste(this,
                              ad + u" süresize geçsin mi? Süre dolduysa ücret bittiği andan itibaren işler, aradaki süre "
                                   "de hesaba girer."_s,
                              u"Süresize geç"_s) &&
            gosteriliyor(this))
            sonuc2(u"suresiz"_s, masaVerisi(masa), ad + u" süresiz devam ediyor"_s);
    } else if (a == u"devam"_s)
        sonuc2(u"devam"_s, masaVerisi(masa));
    else if (a == u"duraklat"_s)
        sonuc2(u"duraklat"_s, masaVerisi(masa), ad + u" duraklatıldı"_s);
    else if (a == u"urun"_s)
        urunEkle(masa);
    else if (a == u"ekHizmet"_s)
        ekDareEkHizmet(this, _istemci, metin(masa, "id"));
    else if (a == u"aktar"_s)
        aktar(masa);
    else if (a == u"birlestir"_s)
        birlestir(masa);
    else if (a == u"hesap"_s)
        ek_dare::hesap(this, _istemci, masa, goster, sayfa);
    else if (a == u"hediye"_s)
        hediyeSure(this, _istemci, masa, goster);
    else if (a == u"indirim"_s)
        indirim(this, _istemci, masa, goster);
    else if (a == u"degistir"_s)
        oturumDegistir(this, _istemci, masa, goster);
    else if (a == u"emanet"_s)
        emanet(this, _istemci, masa, goster);
}

void _SalonEkrani::hesap(const json::Object& masa)
{
    QPointer<_SalonEkrani> ben(this);
    ek_dare::hesap(
        this, _istemci, masa, [this](const json::Object& c, const QString& t) { sonuc(c, t); },
        [ben](EkDareHesapEkrani* s) {
            if (ben)
                ben->sayfaAc(s);
            else
                s->deleteLater();
        });
}

void _SalonEkrani::sayfaAc(QWidget* sayfa)
{
    _yigin->addWidget(sayfa);
    _yigin->setCurrentWidget(sayfa);
    QPointer<QWidget> s(sayfa);
    const auto kaldir = [this, s] {
        if (!s)
            return;
        _yigin->removeWidget(s);
        s->hide();
        s->deleteLater();
    };
    if (auto* h = qobject_cast<EkDareHesapEkrani*>(sayfa))
        connect(h, &EkDareHesapEkrani::kapandi, this, [this, kaldir] { QTimer::singleShot(0, this, kaldir); });
}

void _SalonEkrani::ac(const json::Object& masa, const std::optional<json::Object>& bekleyen,
                      const std::optional<json::Object>& randevu)
{
    QPointer<_SalonEkrani> ben(this);
    const QString ad = metin(masa, "ad");
    ekDareSureAc(this, _istemci, masa, bekleyen, randevu, [ben, ad](const std::optional<json::Object>& veri) {
        if (!veri || !gosteriliyor(ben))
            return;
        QPointer<EkDareIstemci> ist(&ben->_istemci);
        const json::Object istek = *veri;
        ekDareOnayli(
            ben,
            [ist, istek](const std::optional<json::Object>& onay, CevapAl al) {
                if (!ist)
                    return;
                json::Object v = istek;
                if (onay)
                    v["onay"] = *onay;
                ist->komut(u"ac"_s, v, std::move(al));
            },
            [ben, ad](const json::Object& c) {
                if (!ben || json::jBool(json::Okuyucu(c)["iptal"]))
                    return;
                ben->sonuc(c, ad + u" açıldı"_s);
            });
    });
}

void _SalonEkrani::sureEkle(const json::Object& masa)
{
    static const QList<qint64> sureler{5, 10, 15, 30, 45, 60, 90, 120, 180};
    QList<std::pair<QString, QString>> s;
    for (const qint64 m : sureler)
        s.append({u"+"_s + sureYazi(m), QString()});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · süre ekle"_s, QString(), s, u"sureEklePenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const qint64 m = sureler[*i];
    QPointer<_SalonEkrani> ben(this);
    json::Object v = masaVerisi(masa);
    v["dakika"] = m;
    _istemci.komut(u"sureEkle"_s, v, [ben, ad, m](const json::Object& c) {
        if (ben)
            ben->sonuc(c, ad + u" +"_s + sureYazi(m));
    });
}

void _SalonEkrani::sureli(const json::Object& masa)
{
    static const QList<qint64> sureler{30, 45, 60, 90, 120, 150, 180, 240};
    QList<std::pair<QString, QString>> s;
    for (const qint64 m : sureler)
        s.append({u"Toplam "_s + sureYazi(m), QString()});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · süreli yap"_s, u"Toplam süre masanın açıldığı andan sayılır."_s, s,
                          u"sureliPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const qint64 m = sureler[*i];
    QPointer<_SalonEkrani> ben(this);
    json::Object v = masaVerisi(masa);
    v["dakika"] = m;
    _istemci.komut(u"sureli"_s, v, [ben, ad, m](const json::Object& c) {
        if (ben)
            ben->sonuc(c, ad + u" süreli oldu · toplam "_s + sureYazi(m));
    });
}

void _SalonEkrani::urunEkle(const json::Object& masa)
{
    const QString ad = metin(masa, "ad");
    const auto sepet = urunSecPenceresi(this, json::jMaps(json::Okuyucu(durum())["urunler"]), ad + u" · ürün ekle"_s);
    if (!sepet || sepet->isEmpty() || !gosteriliyor(this))
        return;
    QPointer<_SalonEkrani> ben(this);
    urunleriEkle(_istemci, metin(masa, "id"), *sepet, [ben, ad](const std::optional<QString>& hata) {
        if (gosteriliyor(ben))
            widgets::bildir(ben, hata.value_or(ad + u" hesabına eklendi"_s));
    });
}

void _SalonEkrani::aktar(const json::Object& masa)
{
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") == u"bos"_s)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Boş masa yok."_s);
        return;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · hangi masaya?"_s, QString(), s, u"masaSecPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const json::Object& hedef = adaylar[std::size_t(*i)];
    json::Object v = masaVerisi(masa);
    v["hedef"] = json::Okuyucu(hedef)["id"];
    QPointer<_SalonEkrani> ben(this);
    const QString tamam = ad + u" → "_s + metin(hedef, "ad");
    _istemci.komut(u"aktar"_s, v, [ben, tamam](const json::Object& c) {
        if (ben)
            ben->sonuc(c, tamam);
    });
}

void _SalonEkrani::birlestir(const json::Object& masa)
{
    const QString id = metin(masa, "id");
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") != u"bos"_s && metin(m, "id") != id)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Birleştirilecek başka açık masa yok."_s);
        return;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const QString ad = metin(masa, "ad");
    const auto i = cipSor(this, ad + u" · hangi masanın hesabına?"_s, QString(), s, u"masaSecPenceresi"_s);
    if (!i || !gosteriliyor(this))
        return;
    const json::Object& hedef = adaylar[std::size_t(*i)];
    const QString hedefAd = metin(hedef, "ad");
    if (!widgets::onayIste(this,
                           ad + u" kapanır, hesabı "_s + hedefAd + u" hesabına geçer. Bu işlem geri alınamaz."_s,
                           u"Birleştir"_s) ||
        !gosteriliyor(this))
        return;
    json::Object v = masaVerisi(masa);
    v["hedef"] = json::Okuyucu(hedef)["id"];
    QPointer<_SalonEkrani> ben(this);
    const QString tamam = ad + u" → "_s + hedefAd + u" birleştirildi"_s;
    _istemci.komut(u"birlestir"_s, v, [ben, tamam](const json::Object& c) {
        if (ben)
            ben->sonuc(c, tamam);
    });
}

void _SalonEkrani::hizliSatis()
{
    QPointer<_SalonEkrani> ben(this);
    _istemci.komut(u"hizliSatisAc"_s, {}, [ben](const json::Object& c) {
        if (!gosteriliyor(ben))
            return;
        if (json::Okuyucu(c).varMi("hata")) {
            widgets::bildir(ben, metin(c, "hata"));
            return;
        }
        auto* s = new EkDareHesapEkrani(ben->_istemci, metin(c, "id"), metin(c, "ad"),
                                        json::jMap(json::Okuyucu(c)["hesap"]));
        QObject::connect(s, &EkDareHesapEkrani::kapandi, ben, [ben](const QString& m) {
            if (!m.isEmpty() && gosteriliyor(ben))
                widgets::bildir(ben, m);
        });
        ben->sayfaAc(s);
    });
}

// --- waiting list and appointments ------------------------------------------------------------

void _SalonEkrani::bekleyenEkle()
{
    QStringList turler;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (const QString t = metin(m, "tur"); !t.isEmpty() && !turler.contains(t))
            turler << t;
    QString ad, telefon, not_, tercih;
    qint64 kisi = 2;
    qint64 sureTercih = -1;
    {
        TemelDialog d(this, u"Bekleme sırasına ekle"_s);
        d.setObjectName(u"bekleyenEklePenceresi"_s);
        d.setMinimumWidth(460);
        MetinKutusu::Ayar a;
        a.etiket = u"Ad"_s;
        a.odakla = true;
        auto* adKutusu = new MetinKutusu(QString(), [&ad](const QString& m) { ad = m; }, a);
        adKutusu->setObjectName(u"bekleyenAdi"_s);
        d.icerik()->addWidget(adKutusu);
        // One row of chips with exactly one chosen.
        const auto satir = [&d](const QList<std::pair<QString, std::function<void()>>>& ogeler, int secili) {
            auto* g = new QGridLayout;
            g->setSpacing(6);
            auto cipler = std::make_shared<QList<Secim*>>();
            for (int i = 0; i < ogeler.size(); ++i) {
                auto f = ogeler[i].second;
                auto* c = new Secim(ogeler[i].first, i == secili, [cipler, i, f] {
                    for (int j = 0; j < cipler->size(); ++j)
                        (*cipler)[j]->seciliAyarla(j == i);
                    f();
                });
                *cipler << c;
                g->addWidget(c, i / 6, i % 6);
            }
            d.icerik()->addLayout(g);
        };
        QList<std::pair<QString, std::function<void()>>> kisiler;
        for (int n = 1; n <= 6; ++n)
            kisiler.append({QString::number(n) + u" kişi"_s, [&kisi, n] { kisi = n; }});
        satir(kisiler, 1);
        QList<std::pair<QString, std::function<void()>>> tercihler{{u"Farketmez"_s, [&tercih] { tercih.clear(); }}};
        for (const QString& t : std::as_const(turler))
            tercihler.append({t, [&tercih, t] { tercih = t; }});
        satir(tercihler, 0);
        QList<std::pair<QString, std::function<void()>>> sureler{
            {u"Sonra"_s, [&sureTercih] { sureTercih = -1; }}, {u"Süresiz"_s, [&sureTercih] { sureTercih = 0; }}};
        for (const qint64 m : {30, 60, 90, 120, 180})
            sureler.append({QString::number(m) + u" dk"_s, [&sureTercih, m] { sureTercih = m; }});
        satir(sureler, 0);
        MetinKutusu::Ayar t;
        t.etiket = u"Telefon (masa hazır mesajı için)"_s;
        d.icerik()->addWidget(new MetinKutusu(QString(), [&telefon](const QString& m) { telefon = m; }, t));
        MetinKutusu::Ayar n;
        n.etiket = u"Not"_s;
        d.icerik()->addWidget(new MetinKutusu(QString(), [&not_](const QString& m) { not_ = m; }, n));
        auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
        auto* ekle = d.dugmeEkle(u"Ekle"_s, true);
        connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
        connect(ekle, &QPushButton::clicked, &d, &QDialog::accept);
        if (d.exec() != QDialog::Accepted || !gosteriliyor(this))
            return;
    }
    sonuc2(u"bekleyenEkle"_s,
           {{"ad", json::str(ad)},
            {"kisi", kisi},
            {"telefon", json::str(telefon)},
            {"not", json::str(not_)},
            {"tercih", json::str(tercih)},
            {"sureTercih", sureTercih}},
           ad + u" sıraya eklendi"_s);
}

std::optional<json::Object> _SalonEkrani::bosMasaSec(const QString& baslik)
{
    std::vector<json::Object> adaylar;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
        if (metin(m, "durum") == u"bos"_s)
            adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Boş masa yok."_s);
        return std::nullopt;
    }
    QList<std::pair<QString, QString>> s;
    for (const json::Object& m : adaylar)
        s.append({metin(m, "ad"), metin(m, "tur")});
    const auto i = cipSor(this, baslik, QString(), s, u"bosMasaPenceresi"_s);
    if (!i)
        return std::nullopt;
    return adaylar[std::size_t(*i)];
}

void _SalonEkrani::bekleyeniMasayaAl(const json::Object& bekleyen)
{
    const auto masa = bosMasaSec(metin(bekleyen, "ad") + u" · hangi masaya?"_s);
    if (masa && gosteriliyor(this))
        ac(*masa, bekleyen, std::nullopt);
}

void _SalonEkrani::randevuGeldi(const json::Object& randevu)
{
    std::optional<json::Object> masa;
    const QString masaId = metin(randevu, "masaId");
    if (!masaId.isEmpty()) {
        for (const json::Object& m : json::jMaps(json::Okuyucu(durum())["masalar"]))
            if (metin(m, "id") == masaId)
                masa = m;
        if (masa && metin(*masa, "durum") != u"bos"_s) {
            widgets::bildir(this, metin(*masa, "ad") + u" şu an dolu; başka masa seç."_s);
            masa.reset();
        }
    }
    if (!masa)
        masa = bosMasaSec(metin(randevu, "ad") + u" · hangi masaya?"_s);
    if (masa && gosteriliyor(this))
        ac(*masa, std::nullopt, randevu);
}

// --- the root ---------------------------------------------------------------------------

EkDareKok::EkDareKok(EkDareIstemci& istemci, KokAyari ayar, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _ayar(std::move(ayar))
{
    setObjectName(u"ekDareKok"_s);
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    connect(&istemci, &EkDareIstemci::degisti, this, &EkDareKok::tazele);
    _ekran = secim(istemci);
    tazele();
    if (!istemci.ayar().adres.isEmpty() && !istemci.ayar().token.isEmpty())
        istemci.baslat();
}

EkDareKok::Ekran EkDareKok::secim(const EkDareIstemci& istemci)
{
    if (!istemci.eslesti() || istemci.taninmadi())
        return Ekran::eslestirme;
    if (!istemci.kullanici())
        return Ekran::giris;
    return Ekran::salon;
}

void EkDareKok::tazele()
{
    const Ekran yeni = secim(_istemci);
    if (_gorunen && yeni == _ekran) {
        logolariYenile(_gorunen);
        return;
    }
    _ekran = yeni;
    if (_gorunen) {
        _gorunen->hide();
        _gorunen->deleteLater();
    }
    switch (_ekran) {
    case Ekran::eslestirme:
        _gorunen = new _EslestirmeEkrani(_istemci, _ayar);
        break;
    case Ekran::giris:
        _gorunen = new _GirisEkrani(_istemci, _ayar);
        break;
    case Ekran::salon:
        _gorunen = new _SalonEkrani(_istemci, _ayar);
        break;
    }
    _duzen->addWidget(_gorunen);
}

} // namespace ek_dare
