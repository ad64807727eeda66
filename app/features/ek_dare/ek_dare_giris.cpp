#include "features/ek_dare/ek_dare_ekrani.h"

#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_ekrani_ic.h"
#include "features/shell/marka.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/zelvanto_logo.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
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

namespace {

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

} // namespace

namespace ekrani_ic {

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

} // namespace ekrani_ic

// --- pairing --------------------------------------------------------------------------

EslestirmeEkrani::EslestirmeEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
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

void EslestirmeEkrani::ciz()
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
    connect(_eslestirDugmesi, &QPushButton::clicked, this, &EslestirmeEkrani::eslestir);
    l->addWidget(_eslestirDugmesi);
    // Return in a field pairs as the button does; a screen is no dialog,
    // so the button's being the default does not do it.
    for (MetinKutusu* k : {_kodKutusu, _adKutusu})
        connect(k->satirAlani(), &QLineEdit::returnPressed, this, &EslestirmeEkrani::eslestir);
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

void EslestirmeEkrani::bulunanlariCiz()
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
        connect(b, &QPushButton::clicked, this, &EslestirmeEkrani::ara);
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
    connect(_adresKutusu->satirAlani(), &QLineEdit::returnPressed, this, &EslestirmeEkrani::eslestir);
    _adresYeri->addWidget(_adresKutusu);
}

void EslestirmeEkrani::ara()
{
    _araniyor = true;
    bulunanlariCiz();
    QPointer<EslestirmeEkrani> ben(this);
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

void EslestirmeEkrani::eslestir()
{
    if (_mesgul)
        return;
    _mesgul = true;
    _hata.reset();
    _hataYazisi->hide();
    _eslestirDugmesi->setEnabled(false);
    _eslestirDugmesi->setText(u"Bağlanıyor…"_s);
    QPointer<EslestirmeEkrani> ben(this);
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

EkDareGirisEkrani::EkDareGirisEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent)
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
    l->addWidget(new BaglantiYazisi(istemci));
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

void EkDareGirisEkrani::ciz()
{
    const DareRenk& r = renk();
    // The box drawn before goes with its body: its keys are judged no more
    // (a rest that came later would write into the box drawn now).
    if (_pinIzi)
        _pinIzi->birak();
    if (_govde)
        _govde->deleteLater();
    _govde = new QWidget;
    _alan->addWidget(_govde);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    _cipler.clear();
    _pinKutusu = nullptr;
    _pinIzi = nullptr;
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
        // Return after the PIN logs in as the button does, while it may.
        connect(_pinKutusu->satirAlani(), &QLineEdit::returnPressed, this, [this] {
            if (_giris && _giris->isEnabled())
                gir();
        });
        l->addWidget(_pinKutusu);
    }
    QLabel* hata = nullptr;
    if (_hata || _pinKutusu) {
        hata = yazi(_hata.value_or(QString()), 13, 600, r.hata);
        hata->setObjectName(u"girisHatasi"_s);
        hata->setVisible(_hata.has_value());
        l->addWidget(hata);
    }
    if (_pinKutusu) {
        // A scanner types into the PIN box too. Its code is never sent as a
        // PIN: the main register counts wrong PINs per register, and a few
        // scans would lock this register's sign-in for everybody.
        QLineEdit* alan = _pinKutusu->satirAlani();
        auto* iz = new PinKutusuIzi(alan,
                                    {.durum = [this] { return PinKutusuIzi::Durum{_pin, _hata.value_or(QString())}; },
                                     .geriVer =
                                         [this, alan, hata](const PinKutusuIzi::Durum& d) {
                                             _pin = d.kutu;
                                             alan->setText(d.kutu);
                                             _hata = d.mesaj.isEmpty() ? std::nullopt : std::optional(d.mesaj);
                                             hata->setText(d.mesaj);
                                             hata->setVisible(_hata.has_value());
                                         },
                                     .uyar =
                                         [this, hata](const QString& m) {
                                             _hata = m;
                                             hata->setText(m);
                                             hata->show();
                                         }},
                                    this);
        alan->installEventFilter(iz);
        _pinIzi = iz;
        connect(_pinKutusu->satirAlani(), &QLineEdit::returnPressed, iz, &PinKutusuIzi::sifirla);
    }
    _giris = new QPushButton(u"Giriş yap"_s);
    _giris->setProperty("dolu", true);
    _giris->setDefault(true);
    _giris->setEnabled(_secilen.has_value() && _istemci.bagli());
    connect(_giris, &QPushButton::clicked, this, &EkDareGirisEkrani::gir);
    l->addWidget(_giris);
}

void EkDareGirisEkrani::sec(const QString& id)
{
    _secilen = id;
    _hata.reset();
    _pin.clear();
    QTimer::singleShot(0, this, [this] { ciz(); });
}

void EkDareGirisEkrani::gir()
{
    if (!_secilen)
        return;
    // Return on an empty box (or after a scan the box took out) is no try:
    // the main register would count it as a wrong PIN, and five lock this
    // register's sign-in for everybody.
    if (_pinKutusu && _pin.isEmpty()) {
        _hata = PinKutusuIzi::yazin();
        ciz();
        return;
    }
    QPointer<EkDareGirisEkrani> ben(this);
    _istemci.girisYap(*_secilen, _pin, [ben](const std::optional<QString>& s) {
        if (!ben)
            return;
        ben->_hata = s;
        ben->ciz();
    });
}

} // namespace ek_dare
