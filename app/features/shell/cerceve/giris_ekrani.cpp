#include "features/shell/cerceve/giris_ekrani.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/pin_beklemesi.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/zelvanto_logo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

namespace {

// The PIN dots: 16 pixels each, 6 apart on either side.
class Noktalar final : public QWidget
{
public:
    explicit Noktalar(const GirisEkrani* ekran) : _ekran(ekran)
    {
        setObjectName(QStringLiteral("pinNoktalari"));
        setFixedHeight(24);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        const int n = _ekran->noktaSayisi();
        const int dolu = int(_ekran->girilen().size());
        const int genislik = n * 28;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        qreal x = (width() - genislik) / 2.0 + 6;
        // The dots stand on the card; each must show on it as a shape does
        // (3 : 1), the empty ones in the dark themes too.
        const QRgb bos = okunur_yazi::yeterli(r.dolgu, r.panel, 3.0);
        const QRgb girilen = okunur_yazi::yeterli(r.ana, r.panel, 3.0);
        for (int i = 0; i < n; ++i, x += 28) {
            p.setBrush(DareRenk::c(i < dolu ? girilen : bos));
            p.drawEllipse(QRectF(x, 4, 16, 16));
        }
    }

private:
    const GirisEkrani* _ekran;
};

class UyariKutusu final : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QColor dolgu = DareRenk::c(renk().uyari);
        dolgu.setAlphaF(0.12);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // On the panel colour underneath, so that the box reads the same
        // beside the card, on the dark frame, as on it.
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(renk().panel));
        p.drawRoundedRect(alan, 10, 10);
        p.setPen(QPen(DareRenk::c(renk().uyari), 1));
        p.setBrush(dolgu);
        p.drawRoundedRect(alan, 10, 10);
    }
};


} // namespace

namespace {

// The user the screen starts on: the logged-in one while active, else the
// first active user, else the first of the list.
Kullanici baslangicKullanicisi(const AppSettings& a)
{
    for (const Kullanici& k : a.kullanicilar)
        if (k.anahtar() == a.secili.anahtar() && k.aktif)
            return k;
    const auto ilkAktif =
        std::find_if(a.kullanicilar.cbegin(), a.kullanicilar.cend(), [](const Kullanici& k) { return k.aktif; });
    if (ilkAktif != a.kullanicilar.cend())
        return *ilkAktif;
    return a.kullanicilar.isEmpty() ? a.secili : a.kullanicilar.first();
}

// Card margins and gaps: the full ones, and the tighter ones a short
// window needs for the keypad to stay whole.
constexpr int kartKenari = 28;
constexpr int kartAraligi = 14;
constexpr int sikiKartKenari = 18;
constexpr int sikiKartAraligi = 6;
constexpr int girisKartGenisligi = 420;
constexpr int disKenar = 16;
constexpr int sikiDisKenar = 8;
// Below this height the tighter spacing applies.
constexpr int sikiYukseklik = 760;
constexpr int yanKutuGenisligi = 300;
} // namespace

GirisEkrani::GirisEkrani(DareStore& d, AppSettings& ayarlar, const QStringList& uyarilar, QWidget* parent)
    : QWidget(parent), _d(d), _ayarlar(ayarlar)
{
    setObjectName(u"girisEkrani"_s);
    setFocusPolicy(Qt::StrongFocus);
    // A wait's sentence follows the clock and goes when the wait is over.
    _pinBeklemesi = new PinBeklemesi(_d.pinDenemeleri, _mesaj, [this] { guncelle(); }, this);
    // The keyboard's keys: a scan is never a try (see keyPressEvent).
    _pinIzi = new PinKutusuIzi(this,
                               {.durum = [this] { return PinKutusuIzi::Durum{_girilen, _mesaj}; },
                                .geriVer =
                                    [this](const PinKutusuIzi::Durum& d) {
                                        _girilen = d.kutu;
                                        _mesaj = d.mesaj;
                                        guncelle();
                                    },
                                .pinHanesi = [this] { return qsizetype(_secili.pinVar() ? _secili.pinHane : 0); },
                                .uyar =
                                    [this](const QString& m) {
                                        _mesaj = bekleme().value_or(m);
                                        guncelle();
                                    },
                                .okutuldu = {},
                                .kisiDinlendi =
                                    [this] {
                                        if (_secili.pinVar() && _girilen.size() == _secili.pinHane)
                                            dene();
                                    }},
                               this);
    // Ahead of the screen's own handling, Tab included (a scanner may end
    // its code with Tab, which would otherwise only move the focus).
    installEventFilter(_pinIzi);
    setAutoFillBackground(true);
    const DareRenk& r = renk();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DareRenk::c(r.menu));
    setPalette(pal);

    _secili = baslangicKullanicisi(_ayarlar);

    _kart = new OrtaKart;
    _kart->setObjectName(u"girisKarti"_s);
    _kart->setMaximumWidth(girisKartGenisligi);
    _kart->setMinimumWidth(360);
    _kartDuzeni = new QVBoxLayout(_kart);
    _kartDuzeni->setContentsMargins(kartKenari, kartKenari, kartKenari, kartKenari);
    _kartDuzeni->setSpacing(kartAraligi);

    auto* logo = new ZelvantoLogo(r.yazi, r.ana);
    _kartDuzeni->addWidget(logo, 0, Qt::AlignHCenter);
    auto* ad = duzYazi(_ayarlar.isletmeAdi, 24, 700, r.yazi);
    ad->setAlignment(Qt::AlignCenter);
    ad->setWordWrap(true);
    _kartDuzeni->addWidget(ad);

    _cipKutusu = new QWidget;
    auto* satirlar = new QVBoxLayout(_cipKutusu);
    satirlar->setContentsMargins(0, 0, 0, 0);
    satirlar->setSpacing(8);
    _kartDuzeni->addWidget(_cipKutusu);

    _noktalar = new Noktalar(this);
    _kartDuzeni->addWidget(_noktalar);
    _mesajEtiketi = duzYazi(QString(), 14, 700, r.uyari);
    _mesajEtiketi->setAlignment(Qt::AlignCenter);
    // One line for "PIN yanlış.", two for the wait after too many.
    _mesajEtiketi->setWordWrap(true);
    _mesajEtiketi->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred); // the card keeps its width
    _mesajEtiketi->setMinimumHeight(28);
    _kartDuzeni->addWidget(_mesajEtiketi);

    _tusDuzeni = new QGridLayout;
    _tusDuzeni->setSpacing(8);
    const QStringList metinler{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s,
                               u"7"_s, u"8"_s, u"9"_s, u"⌫"_s, u"0"_s, u"Giriş"_s};
    for (int i = 0; i < metinler.size(); ++i) {
        auto* d = new QPushButton(metinler[i]);
        d->setFixedHeight(54);
        d->setFocusPolicy(Qt::NoFocus);
        d->setAutoDefault(false);
        const bool giris = metinler[i] == u"Giriş"_s;
        d->setProperty("dolu", giris);
        // The application's style sheet sets the buttons' font; the digits
        // are larger.
        if (!giris)
            d->setStyleSheet(u"QPushButton { font-size: 26px; font-weight: 700; }"_s);
        d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Keys typed just before end their run first: a scan's digits are
        // taken out before the keypad adds to them or tries them.
        connect(d, &QPushButton::clicked, this, [this, m = metinler[i]] {
            _pinIzi->dinlen();
            tus(m);
        });
        _tusDuzeni->addWidget(d, i / 3, i % 3);
        _tuslar.append(d);
    }
    for (int c = 0; c < 3; ++c)
        _tusDuzeni->setColumnStretch(c, 1);
    _kartDuzeni->addLayout(_tusDuzeni);
    auto* ipucu = duzYazi(u"PIN'i klavyeden de yazabilirsin."_s, 12, 400, r.yaziSoluk);
    ipucu->setAlignment(Qt::AlignCenter);
    _kartDuzeni->addWidget(ipucu);

    // Centred: the warnings sit at the top of the card, or beside it when
    // the window is too short for both above the keypad. The scroll area
    // is only a last resort for a window below the program's minimum.
    auto* orta = new QWidget;
    orta->setAutoFillBackground(false);
    auto* dikey = new QVBoxLayout(orta);
    dikey->setContentsMargins(disKenar, disKenar, disKenar, disKenar);
    dikey->addStretch(1);
    _ortaDuzeni = new QHBoxLayout;
    _ortaDuzeni->setSpacing(20);
    _ortaDuzeni->addStretch(1);
    _ortaDuzeni->addWidget(_kart, 0, Qt::AlignVCenter);
    _ortaDuzeni->addStretch(1);
    dikey->addLayout(_ortaDuzeni);
    dikey->addStretch(1);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->viewport()->setAutoFillBackground(false);
    kaydirma->setStyleSheet(u"QScrollArea { background: transparent; }"_s);
    kaydirma->setWidget(orta);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kaydirma);

    cipleriKur();
    uyarilariKur(uyarilar);
    yerlesimiAyarla();
    guncelle();
}

void GirisEkrani::yenile(const QStringList& uyarilar)
{
    // The chosen user goes on while still active; his record is taken
    // afresh (a changed PIN length changes the dots).
    bool gecerli = false;
    for (const Kullanici& k : _ayarlar.kullanicilar)
        if (k.aktif && k.anahtar() == _secili.anahtar()) {
            _secili = k;
            gecerli = true;
            break;
        }
    if (!gecerli) {
        _secili = baslangicKullanicisi(_ayarlar);
        _girilen.clear();
        _mesaj = bekleme().value_or(QString());
    }
    cipleriKur();
    if (uyarilar != _uyarilar) {
        uyarilariKur(uyarilar);
        yerlesimiAyarla();
    }
    guncelle();
}

void GirisEkrani::cipleriKur()
{
    QStringList imza{_secili.anahtar()};
    for (const Kullanici& u : _ayarlar.kullanicilar)
        if (u.aktif)
            imza << u.anahtar() + u'\n' + u.ad + u'\n' + etiket(u.rol);
    if (imza == _kullaniciImzasi)
        return;
    _kullaniciImzasi = imza;
    const bool odakCiplerde = _cipKutusu->isAncestorOf(focusWidget());
    auto* satirlar = static_cast<QVBoxLayout*>(_cipKutusu->layout());
    while (QLayoutItem* satir = satirlar->takeAt(0)) {
        if (QLayout* l = satir->layout())
            while (QLayoutItem* oge = l->takeAt(0))
                delete oge;
        delete satir;
    }
    for (Secim* c : std::as_const(_cipler)) {
        c->hide();
        c->deleteLater();
    }
    _cipler.clear();

    // Centred rows that wrap, packed for the card's inner width.
    const int icGenislik = girisKartGenisligi - 2 * (_siki ? sikiKartKenari : kartKenari);
    QHBoxLayout* satir = nullptr;
    int dolu = 0;
    for (const Kullanici& u : _ayarlar.kullanicilar) {
        if (!u.aktif)
            continue;
        auto* cip = new Secim(u.ad + u" · "_s + etiket(u.rol), u.anahtar() == _secili.anahtar(),
                              [this, u] { kullaniciSec(u); });
        cip->setProperty("anahtar", u.anahtar());
        const int gen = cip->sizeHint().width();
        if (!satir || dolu + 8 + gen > icGenislik) {
            if (satir)
                satir->addStretch(1);
            satir = new QHBoxLayout;
            satir->setSpacing(8);
            satir->addStretch(1);
            satirlar->addLayout(satir);
            dolu = 0;
        }
        satir->addWidget(cip);
        dolu += gen + 8;
        _cipler.append(cip);
    }
    if (satir)
        satir->addStretch(1);
    if (odakCiplerde)
        setFocus();
}

void GirisEkrani::uyarilariKur(const QStringList& uyarilar)
{
    _uyarilar = uyarilar;
    if (_uyariKutusu) {
        _kartDuzeni->removeWidget(_uyariKutusu);
        _ortaDuzeni->removeWidget(_uyariKutusu);
        _uyariKutusu->hide();
        _uyariKutusu->deleteLater();
        _uyariKutusu = nullptr;
    }
    if (uyarilar.isEmpty())
        return;
    const DareRenk& r = renk();
    _uyariKutusu = new UyariKutusu;
    _uyariKutusu->setObjectName(u"bekleyenUyarilar"_s);
    auto* u = new QVBoxLayout(_uyariKutusu);
    u->setContentsMargins(14, 10, 14, 10);
    u->setSpacing(4);
    auto* bas = new QHBoxLayout;
    auto* zil = new QLabel;
    zil->setPixmap(cerceveSimgesi(CerceveSimgesi::zil, DareRenk::c(r.uyari), 18).pixmap(18, 18));
    bas->addWidget(zil);
    bas->addWidget(duzYazi(u"Bekleyen "_s + QString::number(uyarilar.size()) + u" uyarı"_s, 14, 700, r.yazi), 1);
    u->addLayout(bas);
    for (qsizetype i = 0; i < std::min<qsizetype>(5, uyarilar.size()); ++i) {
        auto* satir = duzYazi(u"• "_s + uyarilar[i], 13, 400, r.yazi);
        satir->setWordWrap(true);
        u->addWidget(satir);
    }
    if (uyarilar.size() > 5)
        u->addWidget(duzYazi(u"ve "_s + QString::number(uyarilar.size() - 5) + u" uyarı daha"_s, 12, 400, r.yaziSoluk));
    _yanda = false;
    _kartDuzeni->insertWidget(0, _uyariKutusu);
}

void GirisEkrani::yerlesimiAyarla()
{
    const int yukseklik = height() > 0 && testAttribute(Qt::WA_Resized) ? height() : sikiYukseklik;
    const bool siki = yukseklik < sikiYukseklik;
    if (siki != _siki) {
        _siki = siki;
        const int k = siki ? sikiKartKenari : kartKenari;
        _kartDuzeni->setContentsMargins(k, k, k, k);
        _kartDuzeni->setSpacing(siki ? sikiKartAraligi : kartAraligi);
        _tusDuzeni->setSpacing(siki ? 6 : 8);
        const int d = siki ? sikiDisKenar : disKenar;
        _ortaDuzeni->parentWidget()->layout()->setContentsMargins(d, d, d, d);
        // The chips wrap for the new inner width.
        _kullaniciImzasi.clear();
        cipleriKur();
    }
    if (!_uyariKutusu)
        return;

    // The card's height with the warnings on top of it, for the card's
    // inner width; beside the card when that leaves the keypad short.
    const QMargins m = _kartDuzeni->contentsMargins();
    const int icGenislik = girisKartGenisligi - m.left() - m.right();
    const int kutu = _uyariKutusu->layout()->hasHeightForWidth()
                         ? _uyariKutusu->layout()->totalHeightForWidth(icGenislik)
                         : _uyariKutusu->sizeHint().height();
    int kart = _kartDuzeni->totalHeightForWidth(girisKartGenisligi);
    if (kart < 0)
        kart = _kartDuzeni->totalSizeHint().height();
    if (!_yanda)
        kart -= kutu + _kartDuzeni->spacing();
    const int dis = 2 * (siki ? sikiDisKenar : disKenar);
    const bool yanda = kart + kutu + _kartDuzeni->spacing() + dis > yukseklik;
    if (yanda == _yanda)
        return;
    _yanda = yanda;
    if (yanda) {
        _kartDuzeni->removeWidget(_uyariKutusu);
        _uyariKutusu->setFixedWidth(yanKutuGenisligi);
        _ortaDuzeni->insertWidget(1, _uyariKutusu, 0, Qt::AlignVCenter);
    } else {
        _ortaDuzeni->removeWidget(_uyariKutusu);
        _uyariKutusu->setMinimumWidth(0);
        _uyariKutusu->setMaximumWidth(QWIDGETSIZE_MAX);
        _kartDuzeni->insertWidget(0, _uyariKutusu);
    }
}

void GirisEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlesimiAyarla();
}

int GirisEkrani::noktaSayisi() const
{
    return _secili.pinVar() ? std::max(1, _secili.pinHane) : 4;
}

QPushButton* GirisEkrani::tusDugmesi(const QString& metin) const
{
    for (QPushButton* d : _tuslar)
        if (d->text() == metin)
            return d;
    return nullptr;
}

void GirisEkrani::kullaniciSec(const Kullanici& k)
{
    _secili = k;
    _girilen.clear();
    _pinIzi->sifirla();
    _mesaj = bekleme().value_or(QString());
    for (Secim* c : _cipler)
        c->seciliAyarla(c->property("anahtar").toString() == k.anahtar());
    setFocus();
    guncelle();
}

void GirisEkrani::tus(const QString& metin)
{
    setFocus();
    if (metin == u"Giriş"_s) {
        if (_secili.pinVar() && _girilen.isEmpty())
            bosGiris();
        else
            dene();
        return;
    }
    if (yaz(metin))
        dene();
}

bool GirisEkrani::yaz(const QString& metin)
{
    _mesaj.clear();
    // Digits typed while the user waits are dropped; they are no try.
    if (const auto bekle = bekleme()) {
        _mesaj = *bekle;
        _girilen.clear();
        guncelle();
        return false;
    }
    if (metin == u"⌫"_s)
        _girilen.chop(1);
    else if (metin.size() == 1 && metin[0].isDigit() && _girilen.size() < enFazlaHane)
        _girilen += metin;
    guncelle();
    return _secili.pinVar() && _girilen.size() == _secili.pinHane;
}

std::optional<QString> GirisEkrani::bekleme() const
{
    return _d.pinDenemeleri.beklemeMetni({PinKaynagi::kilitEkrani, _secili.anahtar()});
}

void GirisEkrani::dene()
{
    // A try ends what was typed: the next keys are judged afresh.
    _pinIzi->sifirla();
    const auto sonuc = _d.pinDenemeleri.dene(_d, {PinKaynagi::kilitEkrani, _secili.anahtar()}, _secili.ad,
                                             [this] { return _ayarlar.girisYap(_secili, _girilen); });
    if (sonuc == PinDenemeSiniri::Sonuc::dogru)
        return; // the settings notify; the shell drops this screen
    _mesaj = bekleme().value_or(u"PIN yanlış."_s);
    _girilen.clear();
    guncelle();
}

void GirisEkrani::bosGiris()
{
    // What the line says stays (a PIN tried at its last key said whether
    // it was wrong); on an empty line it asks for the PIN.
    _mesaj = bekleme().value_or(_mesaj.isEmpty() ? PinKutusuIzi::yazin() : _mesaj);
    guncelle();
}

void GirisEkrani::guncelle()
{
    _mesajEtiketi->setText(_mesaj);
    _pinBeklemesi->izle({PinKaynagi::kilitEkrani, _secili.anahtar()});
    _noktalar->update();
}

// A barcode scanner is a keyboard too: a scan while the lock screen is up
// types a code, with Return or without. A code is never a PIN try, not even
// one that starts with somebody's PIN (most retail codes here start with
// 869) or one as short as a PIN: the PIN whole by keys is tried at once only
// when every key came at a pace no scanner has; otherwise Return or the rest
// after the last key ends the run and judges it whole (`PinKutusuIzi`).
void GirisEkrani::keyPressEvent(QKeyEvent* olay)
{
    // `_pinIzi` has seen the key first and kept what it took.
    if (olay->isAutoRepeat())
        return;
    const QString t = olay->text();
    if (t.size() == 1 && t[0] >= u'0' && t[0] <= u'9') {
        if (yaz(t) && _pinIzi->kesinKisi(_secili.pinHane))
            dene();
    } else if (olay->key() == Qt::Key_Backspace) {
        tus(u"⌫"_s);
    } else if (OkutmaIzi::enterMi(*olay)) {
        // Return with no digits is no try: a person who presses it after a
        // PIN already tried at its last key (or a scan taken out) would
        // otherwise count a wrong PIN.
        if (!_girilen.isEmpty())
            dene();
        else if (_secili.pinVar())
            bosGiris();
    } else {
        QWidget::keyPressEvent(olay);
    }
}

void GirisEkrani::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    setFocus();
}
