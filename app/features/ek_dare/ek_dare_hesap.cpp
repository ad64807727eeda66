#include "features/ek_dare/ek_dare_hesap.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/para_ustu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"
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
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ek_dare;

namespace {

QString metin(const json::Object& o, std::string_view anahtar)
{
    return json::jStr(json::Okuyucu(o)[anahtar]);
}

qint64 sayi(const json::Object& o, std::string_view anahtar)
{
    return json::jInt(json::Okuyucu(o)[anahtar]);
}

bool bayrak(const json::Object& o, std::string_view anahtar)
{
    const json::Value& v = json::Okuyucu(o)[anahtar];
    return v.is_bool() && v.get_bool();
}

json::Object nesne(const json::Object& o, std::string_view anahtar)
{
    return json::jMap(json::Okuyucu(o)[anahtar]);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb renk)
{
    return TemelDialog::duzEtiket(m, piksel, kalinlik, renk, nullptr);
}

// The few small pictures of this screen, drawn in the text colour so that
// they follow the palette (the offscreen and kiosk fonts have no emoji).
enum class Resim { kisi, defter, cuzdan, saat };

QLabel* resimEtiketi(Resim ne, QRgb renkli, int boy = 18)
{
    const qreal olcek = 2;
    QPixmap pm(QSize(boy, boy) * olcek);
    pm.setDevicePixelRatio(olcek);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(boy / 18.0, boy / 18.0);
    p.setPen(QPen(DareRenk::c(renkli), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (ne) {
    case Resim::kisi: {
        p.drawEllipse(QPointF(9, 6), 3.2, 3.2);
        QPainterPath omuz;
        omuz.moveTo(3, 16);
        omuz.cubicTo(3, 10.5, 15, 10.5, 15, 16);
        p.drawPath(omuz);
        break;
    }
    case Resim::defter:
        p.drawRoundedRect(QRectF(4, 2, 11, 14), 1.5, 1.5);
        p.drawLine(QPointF(7, 2), QPointF(7, 16));
        p.drawLine(QPointF(9.5, 6), QPointF(12.5, 6));
        p.drawLine(QPointF(9.5, 9), QPointF(12.5, 9));
        break;
    case Resim::cuzdan:
        p.drawRoundedRect(QRectF(2, 5, 14, 10), 2, 2);
        p.drawLine(QPointF(4, 5), QPointF(12, 2.5));
        p.drawRoundedRect(QRectF(11, 8, 5, 4), 1, 1);
        break;
    case Resim::saat:
        p.drawEllipse(QPointF(9, 9.5), 6.5, 6.5);
        p.drawLine(QPointF(9, 9.5), QPointF(9, 5.5));
        p.drawLine(QPointF(9, 9.5), QPointF(12, 11));
        p.drawLine(QPointF(7, 1.5), QPointF(11, 1.5));
        break;
    }
    p.end();
    auto* l = new QLabel;
    l->setPixmap(pm);
    l->setFixedSize(boy, boy);
    return l;
}

// The program's push buttons: outlined, or filled for the one that goes on.
QPushButton* dugme(const QString& m, bool dolu = false)
{
    auto* b = new QPushButton(m);
    b->setCursor(Qt::PointingHandCursor);
    if (dolu)
        b->setProperty("dolu", true);
    return b;
}

// A text button without a frame, for the small actions of a row.
QPushButton* metinDugmesi(const QString& m)
{
    auto* b = dugme(m);
    b->setProperty("duz", true);
    return b;
}

// A button in a pair of palette colours: the closing one, and the ones
// that end a bill without the whole amount.
void renkliDugme(QPushButton* b, QRgb yaziRengi, QRgb arka, QRgb kenar)
{
    const DareRenk& r = renk();
    b->setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 6px; "
                     u"padding: 0 14px; font-weight: 700; } QPushButton:disabled { color: %4; background: %5; "
                     u"border-color: %6; }"_s.arg(DareRenk::c(yaziRengi).name(), DareRenk::c(arka).name(),
                                                   DareRenk::c(kenar).name(), DareRenk::c(r.silik).name(),
                                                   DareRenk::c(r.dolgu).name(), DareRenk::c(r.kenar).name()));
}

// A square minus or plus beside a count, drawn with the shell's icons.
QToolButton* kucukDugme(Simge s, const QString& ad, const QString& ipucu)
{
    const DareRenk& r = renk();
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setCursor(Qt::PointingHandCursor);
    b->setFixedSize(30, 30);
    QIcon i;
    i.addPixmap(simge(s, DareRenk::c(r.yazi), 16).pixmap(16, 16), QIcon::Normal);
    i.addPixmap(simge(s, DareRenk::c(r.silik), 16).pixmap(16, 16), QIcon::Disabled);
    b->setIcon(i);
    b->setIconSize(QSize(16, 16));
    b->setStyleSheet(u"QToolButton { border: 1px solid %1; border-radius: 6px; background: transparent; } "
                     u"QToolButton:hover { background: %2; } QToolButton:disabled { border-color: %3; }"_s.arg(
                         DareRenk::c(r.kenarKoyu).name(), DareRenk::c(r.anaAcik).name(), DareRenk::c(r.kenar).name()));
    return b;
}

// A row with its label at the left and an amount at the right.
QWidget* satir(const QString& etiket, const QString& tutar, bool buyuk = false, std::optional<QRgb> renkli = {})
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    const QRgb r = renkli.value_or(renk().yazi);
    l->addWidget(yazi(etiket, buyuk ? 18 : 14, buyuk ? 800 : 500, r));
    l->addStretch();
    auto* t = yazi(tutar, buyuk ? 18 : 14, buyuk ? 800 : 600, r);
    // The program's fonts draw their figures at one width, so amounts line up.
    t->setObjectName(u"tutar"_s);
    l->addWidget(t);
    return w;
}

QWidget* kutu(QWidget* ic)
{
    return new Kutu(ic, QMargins(16, 14, 16, 14));
}

QScrollArea* kaydir(QWidget* ic)
{
    auto* k = new QScrollArea;
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setWidget(ic);
    return k;
}

QString modEtiketi(const QString& mod)
{
    if (mod == u"kisiye"_s)
        return u"kişiye böl"_s;
    if (mod == u"kalem"_s)
        return u"kalem kalem"_s;
    if (mod == u"tutar"_s)
        return u"parçalı"_s;
    return u"tamamı"_s;
}

const QStringList ucretsizSebepler{u"Cihaz / kol arızası"_s, u"Oyun ya da internet sorunu"_s,
                                   u"Uzun bekleme / gecikme"_s, u"Hizmet şikayeti"_s,
                                   u"Görüntü / ses sorunu"_s, u"Diğer"_s};

} // namespace

EkDareHesapEkrani::EkDareHesapEkrani(EkDareIstemci& istemci, const QString& masaId, const QString& masaAdi,
                                     json::Object hesap, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _masaId(masaId), _masaAdi(masaAdi), _h(std::move(hesap))
{
    setObjectName(u"ekDareHesap"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setInterval(yenilemeMs);
    connect(_zamanlayici, &QTimer::timeout, this, [this] {
        if (isVisible() && !_mesgul && bayrak(_h, "sureIsliyor"))
            yenile();
    });
    _zamanlayici->start();
    // The two fields outlive every redraw, so what is being typed stays.
    _tutarAlani = new QLineEdit(this);
    _tutarAlani->setObjectName(u"tutarAlani"_s);
    _tutarAlani->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9.,]*"_s), _tutarAlani));
    _tutarAlani->setPlaceholderText(u"Tutar (TL)"_s);
    _tutarAlani->hide();
    connect(_tutarAlani, &QLineEdit::textEdited, this, [this](const QString& m) {
        _o.tutarAlani = m;
        QTimer::singleShot(0, this, [this] { ciz(); });
    });
    _kisiAlani = new QLineEdit(this);
    _kisiAlani->setObjectName(u"kisiAlani"_s);
    _kisiAlani->setPlaceholderText(u"Ör. Ali"_s);
    _kisiAlani->hide();
    connect(_kisiAlani, &QLineEdit::textEdited, this, [this] { QTimer::singleShot(0, this, [this] { ciz(); }); });
    ciz();
}

EkDareHesapEkrani::~EkDareHesapEkrani()
{
    if (!_bitti) {
        _bitti = true;
        if (bayrak(_h, "oyunsuz") && json::jMaps(json::Okuyucu(_h)["gruplar"]).empty())
            _istemci.komut(u"hizliSatisIptal"_s, veriHazirla({}, std::nullopt), [](const json::Object&) {});
    }
}

// --- command paths -------------------------------------------------------------

json::Object EkDareHesapEkrani::hesapPimi() const
{
    json::Object v;
    if (const json::Value& no = json::Okuyucu(_h)["hesapNo"]; no.is_string())
        v["hesapNo"] = no;
    return v;
}

json::Object EkDareHesapEkrani::veriHazirla(const json::Object& alanlar, const std::optional<json::Object>& onay) const
{
    json::Object v{{"masa", json::str(_masaId)}};
    for (const auto& [k, d] : hesapPimi())
        v[k] = d;
    for (const auto& [k, d] : alanlar)
        v[k] = d;
    if (onay)
        v["onay"] = *onay;
    return v;
}

void EkDareHesapEkrani::komut(const QString& tur, const json::Object& alanlar, CevapAl sonra)
{
    _mesgul = true;
    ciz();
    QPointer<EkDareHesapEkrani> ben(this);
    QPointer<EkDareIstemci> istemci(&_istemci);
    const auto veri = [this, alanlar](const std::optional<json::Object>& onay) { return veriHazirla(alanlar, onay); };
    ekDareOnayli(
        this,
        [istemci, tur, veri](const std::optional<json::Object>& onay, CevapAl al) {
            if (!istemci)
                return;
            istemci->komut(tur, veri(onay), std::move(al));
        },
        [ben, sonra](const json::Object& cevap) {
            if (ben && !ben->_bitti) {
                ben->_mesgul = false;
                if (const json::Value& h = json::Okuyucu(cevap)["hesap"]; h.is_object())
                    ben->_h = h.get_object();
                ben->ciz();
                if (bayrak(cevap, "limitAsildi"))
                    widgets::uyariGoster(ben, u"Veresiye limiti aşıldı"_s, metin(cevap, "hata"));
                else if (json::Okuyucu(cevap).varMi("hata") && !bayrak(cevap, "iptal"))
                    widgets::bildir(ben, metin(cevap, "hata"));
            }
            if (sonra)
                sonra(cevap);
        });
}

void EkDareHesapEkrani::onayliKomut(const QString& tur, const json::Object& alanlar)
{
    _mesgul = true;
    ciz();
    QPointer<EkDareHesapEkrani> ben(this);
    QPointer<EkDareIstemci> istemci(&_istemci);
    const auto veri = [this, alanlar](const std::optional<json::Object>& onay) { return veriHazirla(alanlar, onay); };
    ekDareOnayli(
        this,
        [istemci, tur, veri](const std::optional<json::Object>& onay, CevapAl al) {
            if (istemci)
                istemci->komut(tur, veri(onay), std::move(al));
        },
        [ben](const json::Object& cevap) {
            if (!ben || ben->_bitti)
                return;
            ben->_mesgul = false;
            if (const json::Value& h = json::Okuyucu(cevap)["hesap"]; h.is_object())
                ben->_h = h.get_object();
            ben->ciz();
            if (json::Okuyucu(cevap).varMi("hata") && !bayrak(cevap, "iptal"))
                widgets::bildir(ben, metin(cevap, "hata"));
        });
}

void EkDareHesapEkrani::dogrudanOnayli(const QString& tur, const json::Object& alanlar, CevapAl sonra)
{
    QPointer<EkDareIstemci> istemci(&_istemci);
    const auto veri = [this, alanlar](const std::optional<json::Object>& onay) { return veriHazirla(alanlar, onay); };
    ekDareOnayli(
        this,
        [istemci, tur, veri](const std::optional<json::Object>& onay, CevapAl al) {
            if (istemci)
                istemci->komut(tur, veri(onay), std::move(al));
        },
        std::move(sonra));
}

void EkDareHesapEkrani::yenile()
{
    komut(u"hesap"_s);
}

void EkDareHesapEkrani::bitir(const QString& mesaj)
{
    if (_bitti)
        return;
    _bitti = true;
    _zamanlayici->stop();
    // An empty quick sale would otherwise stay open on the main register.
    if (bayrak(_h, "oyunsuz") && json::jMaps(json::Okuyucu(_h)["gruplar"]).empty())
        _istemci.komut(u"hizliSatisIptal"_s, veriHazirla({}, std::nullopt), [](const json::Object&) {});
    Q_EMIT kapandi(mesaj);
    if (isVisible())
        close();
}

void EkDareHesapEkrani::closeEvent(QCloseEvent* olay)
{
    bitir();
    QWidget::closeEvent(olay);
}

void EkDareHesapEkrani::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if (darMi() != _cizildigiDar)
        ciz();
}

// --- state ---------------------------------------------------------------------

void EkDareHesapEkrani::modSec(Mod m)
{
    _o.mod = m;
    ciz();
}

void EkDareHesapEkrani::kisiAyarla(qint64 kisi)
{
    _o.kisi = std::clamp<qint64>(kisi, 2, 12);
    ciz();
}

void EkDareHesapEkrani::yontemSec(const QString& yontem)
{
    _o.yontem = yontem;
    ciz();
    const bool gerekli = yontem == u"veresiye"_s || yontem == u"bakiye"_s;
    if (gerekli && metin(nesne(_h, "musteri"), "ad").isEmpty())
        musteriSec();
}

void EkDareHesapEkrani::secimAyarla(const QString& anahtar, qint64 adet)
{
    _o.secim[anahtar] = std::max<qint64>(0, adet);
    ciz();
}

void EkDareHesapEkrani::tutarYaz(qint64 kurus)
{
    _tutarAlani->setText(tutarYazimi(kurus));
    _tutarAlani->setCursorPosition(int(_tutarAlani->text().size()));
    _o.tutarAlani = _tutarAlani->text();
    ciz();
}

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

    // Title bar.
    auto* ust = new QHBoxLayout;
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
        yan->addWidget(ks, 5);
        yan->addWidget(os, 4);
        l->addLayout(yan, 1);
    }
    layout()->addWidget(_govde);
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

QWidget* EkDareHesapEkrani::odemePaneli()
{
    auto* w = new QWidget;
    w->setObjectName(u"odemePaneli"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    const qint64 kalan = sayi(_h, "kalan");
    const qint64 tutar = odemeTutari(_h, _o);
    const json::Object musteri = nesne(_h, "musteri");
    const auto odemeler = json::jMaps(json::Okuyucu(_h)["odemeler"]);

    l->addWidget(yazi(u"Ödeme al"_s, 17, 800, renk().yazi));
    auto* modlar = new QHBoxLayout;
    const QList<QPair<Mod, QString>> modListesi{{Mod::tamami, u"Tamamı"_s},
                                                 {Mod::kisiye, u"Kişiye böl"_s},
                                                 {Mod::kalem, u"Kalem kalem"_s},
                                                 {Mod::tutar, u"Parçalı"_s}};
    for (const auto& [m, ad] : modListesi)
        modlar->addWidget(new Secim(ad, _o.mod == m, [this, m] { modSec(m); }));
    modlar->addStretch();
    l->addLayout(modlar);

    if (_o.mod == Mod::kisiye) {
        auto* r = new QHBoxLayout;
        r->addWidget(yazi(u"Kaç kişi ödeyecek?"_s, 14, 600, renk().yazi));
        r->addStretch();
        auto* eksi = kucukDugme(Simge::eksi, u"kisiEksi"_s, u"Bir kişi az"_s);
        connect(eksi, &QToolButton::clicked, this, [this] { kisiAyarla(_o.kisi - 1); });
        auto* arti = kucukDugme(Simge::arti, u"kisiArti"_s, u"Bir kişi fazla"_s);
        connect(arti, &QToolButton::clicked, this, [this] { kisiAyarla(_o.kisi + 1); });
        auto* k = yazi(QString::number(_o.kisi), 15, 700, renk().yazi);
        k->setObjectName(u"kisiSayisi"_s);
        r->addWidget(eksi);
        r->addWidget(k);
        r->addWidget(arti);
        l->addLayout(r);
    }
    if (_o.mod == Mod::tutar && kalan >= 1) {
        auto* r = new QHBoxLayout;
        auto* kisiKutusu = new QVBoxLayout;
        kisiKutusu->addWidget(yazi(u"Kim ödüyor? (isteğe bağlı)"_s, 12, 500, renk().yaziSoluk));
        kisiKutusu->addWidget(_kisiAlani);
        _kisiAlani->show();
        auto* tutarKutusu = new QVBoxLayout;
        tutarKutusu->addWidget(yazi(u"Tutar (TL)"_s, 12, 500, renk().yaziSoluk));
        tutarKutusu->addWidget(_tutarAlani);
        _tutarAlani->show();
        r->addLayout(kisiKutusu, 1);
        r->addLayout(tutarKutusu, 1);
        l->addLayout(r);
        QStringList kisiler;
        for (const json::Object& o : odemeler)
            if (const QString k = metin(o, "kisi"); !k.isEmpty() && !kisiler.contains(k))
                kisiler << k;
        if (!kisiler.isEmpty()) {
            auto* cipler = new QHBoxLayout;
            for (const QString& k : std::as_const(kisiler))
                cipler->addWidget(new Secim(k, _kisiAlani->text().trimmed() == k, [this, k] {
                    _kisiAlani->setText(k);
                    ciz();
                }));
            cipler->addStretch();
            l->addLayout(cipler);
        }
        auto* hizli = new QHBoxLayout;
        hizli->addWidget(new Secim(u"Kalanın tamamı"_s, false, [this] { tutarYaz(sayi(_h, "kalan")); }));
        for (const int lira : {50, 100, 200, 500})
            if (kalan >= qint64(lira) * 100)
                hizli->addWidget(new Secim(QString::number(lira), false, [this, lira] { tutarYaz(qint64(lira) * 100); }));
        hizli->addStretch();
        l->addLayout(hizli);
    }

    QString notMetni;
    bool notUyari = false;
    if (_o.mod == Mod::kisiye) {
        if (kalan == 0) {
            notMetni = u"Hesabın tamamı ödendi."_s;
        } else {
            const qint64 odenen = sayi(_h, "kisiyeOdenen");
            const qint64 kalanKisi = _o.kisi - odenen > 0 ? _o.kisi - odenen : 1;
            notMetni = QString::number(odenen + 1) + u". kişinin payı · kalan "_s + money::formatTl(kalan) + u", "_s +
                       QString::number(kalanKisi) + u" kişiye bölünüyor."_s;
        }
    } else if (_o.mod == Mod::kalem) {
        const qsizetype n = seciliKalemler(_h, _o.secim).size();
        notMetni = n > 0 ? QString::number(n) + u" adet seçildi."_s
                         : u"Soldaki kutulardan bu kişinin ödeyeceği kalemleri işaretle."_s;
    } else if (_o.mod == Mod::tutar) {
        if (kalan == 0) {
            notMetni = u"Hesabın tamamı ödendi."_s;
        } else if (tutar > kalan) {
            notUyari = true;
            notMetni = u"Kalan "_s + money::formatTl(kalan) +
                       u"; fazlası ödeme değil para üstüdür. Tutara kalanı yaz, para üstünü aşağıda hesapla."_s;
        } else {
            notMetni = u"Herkes cebindeki kadar, istediği türle öder. Kalan "_s + money::formatTl(kalan) + u"."_s;
        }
    }
    if (!notMetni.isEmpty()) {
        auto* n = yazi(notMetni, 13, notUyari ? 600 : 400, notUyari ? renk().uyari : renk().yaziSoluk);
        n->setObjectName(u"modNotu"_s);
        n->setWordWrap(true);
        l->addWidget(n);
    }

    l->addWidget(new Baslik(u"Ödeme yöntemi"_s));
    auto* yontemler = new QHBoxLayout;
    for (const json::Object& y : json::jMaps(json::Okuyucu(_h)["yontemler"])) {
        const QString id = metin(y, "id");
        yontemler->addWidget(new Secim(metin(y, "ad"), id == _o.yontem, [this, id] { yontemSec(id); }));
    }
    yontemler->addStretch();
    l->addLayout(yontemler);

    const bool musteriGerekli = _o.yontem == u"veresiye"_s || _o.yontem == u"bakiye"_s;
    if (musteriGerekli) {
        auto* r = new QHBoxLayout;
        r->addWidget(resimEtiketi(_o.yontem == u"veresiye"_s ? Resim::defter : Resim::cuzdan, renk().yazi));
        const bool yok = metin(musteri, "id").isEmpty();
        QLabel* m;
        if (yok)
            m = yazi(u"Müşteri seçilmedi"_s, 14, 600, renk().uyari);
        else if (_o.yontem == u"veresiye"_s)
            m = yazi(metin(musteri, "ad") + u" · Borcu "_s + money::formatTl(sayi(musteri, "borc")), 14, 600,
                     renk().yazi);
        else
            m = yazi(metin(musteri, "ad") + u" · Bakiyesi "_s + money::formatTl(sayi(musteri, "bakiye")), 14, 600,
                     renk().yazi);
        m->setObjectName(u"musteriKutusu"_s);
        r->addWidget(m, 1);
        auto* b = dugme(yok ? u"Müşteri seç"_s : u"Değiştir"_s);
        b->setEnabled(!_mesgul);
        connect(b, &QPushButton::clicked, this, &EkDareHesapEkrani::musteriSec);
        r->addWidget(b);
        l->addLayout(r);
    }

    static const QMap<Mod, QString> kutuEtiketi{{Mod::tamami, u"Kalan tutar"_s},
                                                 {Mod::kisiye, u"Kişinin payı"_s},
                                                 {Mod::kalem, u"Seçilenlerin tutarı"_s},
                                                 {Mod::tutar, u"Bu ödeme"_s}};
    auto* tutarSatiri = satir(kutuEtiketi.value(_o.mod), money::formatTl(tutar), true);
    tutarSatiri->setObjectName(u"tutarKutusu"_s);
    l->addWidget(tutarSatiri);

    if (_o.yontem == u"nakit"_s && kalan >= 1 && tutar >= 1 && tutar <= kalan) {
        if (!_paraUstu)
            _paraUstu = new ParaUstu(tutar);
        else
            _paraUstu->odenecekAyarla(tutar);
        _paraUstu->show();
        l->addWidget(_paraUstu);
    }

    const OdemeDugmesi od = odemeDugmesi(_h, _o, _mesgul);
    auto* al = dugme(od.etiket, true);
    al->setObjectName(u"odemeAl"_s);
    al->setEnabled(od.etkin);
    connect(al, &QPushButton::clicked, this, &EkDareHesapEkrani::odemeAl);
    l->addWidget(al);

    if (!odemeler.empty()) {
        l->addWidget(new Baslik(u"Alınan ödemeler"_s));
        QStringList kisiler;
        QMap<QString, qint64> kisiToplami;
        for (const json::Object& o : odemeler) {
            QString s = QString::number(sayi(o, "no")) + u". ödeme · "_s;
            if (const QString k = metin(o, "kisi"); !k.isEmpty()) {
                s += k + u" · "_s;
                if (!kisiler.contains(k))
                    kisiler << k;
                kisiToplami[k] += sayi(o, "tutar");
            }
            s += metin(o, "yontem");
            if (const QString m = metin(o, "musteri"); !m.isEmpty())
                s += u" ("_s + m + u')';
            s += u" · "_s + modEtiketi(metin(o, "mod"));
            auto* r = new QHBoxLayout;
            auto* e = yazi(s, 13, 500, renk().yazi);
            e->setObjectName(u"odeme"_s);
            r->addWidget(e, 1);
            r->addWidget(yazi(money::formatTl(sayi(o, "tutar")), 13, 600, renk().yazi));
            auto* geri = metinDugmesi(u"Geri al"_s);
            geri->setEnabled(!_mesgul);
            const qint64 no = sayi(o, "no");
            connect(geri, &QPushButton::clicked, this,
                    [this, no] { onayliKomut(u"odemeGeriAl"_s, json::Object{{"no", no}}); });
            r->addWidget(geri);
            l->addLayout(r);
        }
        if (kisiler.size() >= 2) {
            QStringList parca;
            for (const QString& k : std::as_const(kisiler))
                parca << k + u' ' + money::formatTl(kisiToplami.value(k));
            auto* kb = yazi(u"Kişi bazında: "_s + parca.join(u" · "_s), 13, 500, renk().yaziSoluk);
            kb->setObjectName(u"kisiBazinda"_s);
            kb->setWordWrap(true);
            l->addWidget(kb);
        }
    }

    if (kalan >= 1) {
        auto* a = dugme(u"Kalanı başka masaya aktar · "_s + money::formatTl(kalan));
        a->setEnabled(!_mesgul);
        connect(a, &QPushButton::clicked, this, &EkDareHesapEkrani::kalaniAktar);
        l->addWidget(a);
    }
    const bool tamam = bayrak(_h, "tamam");
    auto* kapatDugmesi =
        dugme(tamam ? u"Hesabı kapat"_s : u"Hesabı kapat (kalan "_s + money::formatTl(kalan) + u')', tamam);
    kapatDugmesi->setObjectName(u"hesabiKapat"_s);
    kapatDugmesi->setEnabled(tamam && !_mesgul);
    if (tamam)
        renkliDugme(kapatDugmesi, 0xFFFFFFFF, renk().basari, renk().basari);
    connect(kapatDugmesi, &QPushButton::clicked, this, &EkDareHesapEkrani::kapat);
    l->addWidget(kapatDugmesi);
    if (bayrak(_h, "eksikKapatilir") || bayrak(_h, "eksikVeresiye")) {
        auto* e = dugme(u"Eksik ödeme · müşteri daha az verdi"_s);
        e->setObjectName(u"eksikOdeme"_s);
        renkliDugme(e, renk().uyari, renk().uyariAcik, renk().uyariKenar);
        e->setEnabled(!_mesgul);
        connect(e, &QPushButton::clicked, this, &EkDareHesapEkrani::eksikOdeme);
        l->addWidget(e);
    }
    if (bayrak(_h, "ucretsizKapatabilir")) {
        auto* u = dugme(u"Ücretsiz kapat · memnuniyetsiz müşteri"_s);
        u->setObjectName(u"ucretsizKapat"_s);
        renkliDugme(u, renk().uyari, renk().uyariAcik, renk().uyariKenar);
        u->setEnabled(!_mesgul);
        connect(u, &QPushButton::clicked, this, &EkDareHesapEkrani::ucretsizKapat);
        l->addWidget(u);
    }
    if (!tamam) {
        auto* ana = dugme(u"Ödemeyi ana kasa alsın"_s);
        ana->setEnabled(!_mesgul);
        connect(ana, &QPushButton::clicked, this, [this] {
            komut(u"anaKasaya"_s, {}, [ben = QPointer(this)](const json::Object& c) {
                if (ben && !ben->_bitti && bayrak(c, "ok"))
                    ben->bitir(u"Hesap ana kasaya gönderildi"_s);
            });
        });
        l->addWidget(ana);
    }
    l->addStretch();
    return w;
}

// --- actions -------------------------------------------------------------------

void EkDareHesapEkrani::urunEkle()
{
    std::vector<json::Object> urunler;
    if (const auto& d = _istemci.durum())
        urunler = json::jMaps(json::Okuyucu(*d)["urunler"]);
    QPointer<EkDareHesapEkrani> ben(this);
    const auto sepet = urunSecPenceresi(this, urunler, _masaAdi + u" · ürün ekle"_s);
    if (!sepet || sepet->isEmpty() || !ben || _bitti)
        return;
    const json::Object pin = hesapPimi();
    urunleriEkle(_istemci, _masaId, *sepet, [ben](const std::optional<QString>& hata) {
        if (!ben || ben->_bitti || !ben->isVisible())
            return;
        if (hata)
            widgets::bildir(ben, *hata);
        ben->yenile();
    }, pin);
}

void EkDareHesapEkrani::musteriSec()
{
    QPointer<EkDareHesapEkrani> ben(this);
    const auto m = musteriSecPenceresi(this, _istemci, _masaId);
    if (!m || !ben || _bitti)
        return;
    komut(u"musteriBagla"_s, json::Object{{"musteri", json::str(metin(*m, "id"))}});
}

void EkDareHesapEkrani::indirim()
{
    auto aciklama = std::make_shared<QString>();
    QPointer<EkDareHesapEkrani> ben(this);
    const auto tutar = tutarSor(this, u"İndirim"_s, u"Hesaptan düşülecek tutar."_s, true,
                                [aciklama](const QString& m) { *aciklama = m; });
    if (!tutar || *tutar <= 0 || !ben || _bitti || !isVisible())
        return;
    const qint64 t = *tutar;
    dogrudanOnayli(u"indirim"_s, json::Object{{"tutar", t}, {"aciklama", json::str(*aciklama)}},
                   [ben = QPointer(this), t](const json::Object& c) {
                       if (!ben || ben->_bitti || !ben->isVisible())
                           return;
                       if (const json::Value& h = json::Okuyucu(c)["hesap"]; h.is_object()) {
                           ben->_h = h.get_object();
                           ben->ciz();
                       }
                       if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
                           widgets::bildir(ben, metin(c, "hata"));
                       if (bayrak(c, "ok"))
                           widgets::bildir(ben, money::formatTl(t) + u" indirim yapıldı"_s);
                       ben->yenile();
                   });
}

void EkDareHesapEkrani::puanKullan()
{
    const qint64 u = sayi(_h, "kullanilabilirPuan");
    QPointer<EkDareHesapEkrani> ben(this);
    const auto tutar = tutarSor(this, u"Puan kullan"_s,
                                u"En fazla "_s + money::formatTl(u) + u". En az 10 puan, 5'er 5'er: 10, 15, 20, 25…"_s,
                                false, {}, u);
    if (!tutar || *tutar <= 0 || !ben || _bitti)
        return;
    komut(u"puanKullan"_s, json::Object{{"tutar", *tutar}});
}

void EkDareHesapEkrani::odemeAl()
{
    const OdemeDugmesi od = odemeDugmesi(_h, _o, _mesgul);
    if (!od.etkin)
        return;
    json::Array kalemler;
    for (const QString& id : seciliKalemler(_h, _o.secim))
        kalemler.push_back(json::str(id));
    json::Object v{{"mod", json::str(modAdi(_o.mod))},
                   {"kisi", _o.kisi},
                   {"kalemler", std::move(kalemler)},
                   {"yontem", json::str(_o.yontem)},
                   {"tutar", odemeTutari(_h, _o)}};
    if (_o.mod == Mod::tutar && !_kisiAlani->text().trimmed().isEmpty())
        v["kisiAdi"] = json::str(_kisiAlani->text().trimmed());
    const json::Object musteri = nesne(_h, "musteri");
    if ((_o.yontem == u"veresiye"_s || _o.yontem == u"bakiye"_s) && !metin(musteri, "id").isEmpty())
        v["musteri"] = json::str(metin(musteri, "id"));
    komut(u"odemeAl"_s, v, [ben = QPointer(this)](const json::Object& c) {
        if (!ben || ben->_bitti || !bayrak(c, "ok"))
            return;
        ben->_o.secim.clear();
        ben->_tutarAlani->clear();
        ben->_kisiAlani->clear();
        ben->ciz();
    });
}

void EkDareHesapEkrani::kapat()
{
    QPointer<EkDareHesapEkrani> ben(this);
    const auto kapanis = [ben](const json::Object& c) {
        if (!ben || ben->_bitti || !bayrak(c, "ok"))
            return false;
        const QString m = metin(c, "mesaj");
        ben->bitir(!m.isEmpty() ? m
                                : ben->_masaAdi + u" hesabı kapandı · "_s + money::formatTl(sayi(c, "tutar")));
        return true;
    };
    const auto puansiz = [ben, kapanis] {
        if (!ben || ben->_bitti)
            return;
        ben->komut(u"kapat"_s, {}, [kapanis](const json::Object& c) { kapanis(c); });
    };
    const qint64 p = sayi(_h, "veresiyePuani");
    if (p <= 0) {
        puansiz();
        return;
    }
    const bool evet = widgets::onayIste(
        this, u"Bu veresiye "_s + money::formatTl(p) + u" puan kazandırır. Puan verilsin mi? Yönetici onayı gerekir."_s,
        u"Onay iste"_s, u"Puansız kapat"_s);
    if (!ben || _bitti || !isVisible())
        return;
    if (!evet) {
        puansiz();
        return;
    }
    dogrudanOnayli(u"kapat"_s, json::Object{{"veresiyePuan", true}}, [ben, kapanis, puansiz](const json::Object& c) {
        if (!ben || ben->_bitti || !ben->isVisible())
            return;
        if (!kapanis(c))
            puansiz();
    });
}

void EkDareHesapEkrani::veresiyeEkle()
{
    const qint64 kalan = sayi(_h, "kalan");
    const json::Object musteri = nesne(_h, "musteri");
    QPointer<EkDareHesapEkrani> ben(this);
    const bool evet = widgets::onayIste(
        this, money::formatTl(kalan) + u" "_s + metin(musteri, "ad") + u" veresiyesine yazılsın mı?"_s,
        u"Veresiye yaz"_s);
    if (!evet || !ben || _bitti || !isVisible())
        return;
    komut(u"odemeAl"_s,
          json::Object{{"mod", "tamami"},
                       {"yontem", "veresiye"},
                       {"tutar", kalan},
                       {"musteri", json::str(metin(musteri, "id"))}},
          [ben = QPointer(this)](const json::Object& c) {
              if (!ben || ben->_bitti || !ben->isVisible() || !bayrak(c, "ok"))
                  return;
              ben->_o.secim.clear();
              ben->ciz();
              ben->kapat();
          });
}

void EkDareHesapEkrani::ucretsizKapat()
{
    TemelDialog d(this, u"Ücretsiz kapat · "_s + money::formatTl(sayi(_h, "kalan")));
    d.setObjectName(u"ucretsizKapatPenceresi"_s);
    d.setMinimumWidth(440);
    auto* aciklama = yazi(u"Memnuniyetsiz müşteri: kalan tutar alınmadan hesap kapanır, yöneticiye bildirilir."_s, 13,
                          400, renk().yaziSoluk);
    aciklama->setWordWrap(true);
    d.icerik()->addWidget(aciklama);
    QString sebep;
    QString notMetni;
    auto* cipler = new QWidget;
    auto* cl = new QGridLayout(cipler);
    cl->setContentsMargins(0, 0, 0, 0);
    QList<Secim*> secimler;
    d.icerik()->addWidget(cipler);
    MetinKutusu::Ayar a;
    a.etiket = u"Açıklama"_s;
    d.icerik()->addWidget(new MetinKutusu(QString(), [&notMetni](const QString& m) { notMetni = m; }, a));
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    auto* tamam = d.dugmeEkle(u"Ücretsiz kapat"_s, true);
    tamam->setEnabled(false);
    for (qsizetype i = 0; i < ucretsizSebepler.size(); ++i) {
        const QString s = ucretsizSebepler[i];
        auto* c = new Secim(s, false, [&, s] {
            sebep = s;
            for (Secim* x : std::as_const(secimler))
                x->seciliAyarla(x->etiket() == s);
            tamam->setEnabled(true);
        });
        secimler << c;
        cl->addWidget(c, int(i / 2), int(i % 2));
    }
    connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    QPointer<EkDareHesapEkrani> ben(this);
    if (d.exec() != QDialog::Accepted || !ben || _bitti || !isVisible())
        return;
    dogrudanOnayli(u"ucretsizKapat"_s, json::Object{{"sebep", json::str(sebep)}, {"aciklama", json::str(notMetni)}},
                   [ben](const json::Object& c) {
                       if (!ben || ben->_bitti || !ben->isVisible())
                           return;
                       if (bayrak(c, "ok"))
                           ben->bitir(ben->_masaAdi + u" ücretsiz kapatıldı"_s);
                       else if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
                           widgets::bildir(ben, metin(c, "hata"));
                   });
}

void EkDareHesapEkrani::eksikOdeme()
{
    const qint64 kalan = sayi(_h, "kalan");
    const json::Object musteri = nesne(_h, "musteri");
    const bool veresiyeOlur = bayrak(_h, "eksikVeresiye");
    const bool duzOlur = bayrak(_h, "eksikKapatilir");
    QString yontem = u"nakit"_s;
    bool veresiye = veresiyeOlur && !duzOlur;
    QString notMetni;

    TemelDialog d(this, u"Eksik ödeme · hesap "_s + money::formatTl(kalan));
    d.setObjectName(u"eksikOdemePenceresi"_s);
    d.setMinimumWidth(460);
    auto* acik = yazi(u"Müşterinin verdiği tutarı yaz. Kasaya yalnız alınan tutar girer."_s, 13, 400,
                      renk().yaziSoluk);
    acik->setWordWrap(true);
    d.icerik()->addWidget(acik);
    auto* alinanSatiri = new QHBoxLayout;
    alinanSatiri->addWidget(yazi(u"Alınan"_s, 14, 600, renk().yazi));
    auto* alinan = new QLineEdit;
    alinan->setObjectName(u"alinan"_s);
    alinan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alinanSatiri->addWidget(alinan, 1);
    alinanSatiri->addWidget(yazi(u"TL"_s, 14, 500, renk().yaziSoluk));
    d.icerik()->addLayout(alinanSatiri);
    auto* yontemler = new QHBoxLayout;
    QList<Secim*> yontemCipleri;
    for (const auto& [id, ad] : QList<QPair<QString, QString>>{{u"nakit"_s, u"Nakit"_s}, {u"kart"_s, u"Kart"_s},
                                                              {u"havale"_s, u"Havale"_s}}) {
        auto* c = new Secim(ad, id == yontem, [&, id] {
            yontem = id;
            for (Secim* x : std::as_const(yontemCipleri))
                x->seciliAyarla(x->property("id").toString() == id);
        });
        c->setProperty("id", id);
        yontemCipleri << c;
        yontemler->addWidget(c);
    }
    yontemler->addStretch();
    d.icerik()->addLayout(yontemler);
    auto* eksikSatiri = yazi(QString(), 14, 700, renk().uyari);
    eksikSatiri->setObjectName(u"eksik"_s);
    d.icerik()->addWidget(eksikSatiri);
    auto* secenekler = new QHBoxLayout;
    Secim* veresiyeCipi = nullptr;
    Secim* duzCipi = nullptr;
    const auto secenekCiz = [&] {
        if (veresiyeCipi)
            veresiyeCipi->seciliAyarla(veresiye);
        if (duzCipi)
            duzCipi->seciliAyarla(!veresiye);
    };
    if (veresiyeOlur) {
        veresiyeCipi = new Secim(u"Kalanı "_s + metin(musteri, "ad") + u" veresiyesine yaz"_s, veresiye, [&] {
            veresiye = true;
            secenekCiz();
        });
        secenekler->addWidget(veresiyeCipi);
    }
    if (duzOlur) {
        duzCipi = new Secim(u"Kalan alınmadan kapat"_s, !veresiye, [&] {
            veresiye = false;
            secenekCiz();
        });
        secenekler->addWidget(duzCipi);
    }
    secenekler->addStretch();
    d.icerik()->addLayout(secenekler);
    if (duzOlur && !veresiyeOlur) {
        auto* ipucu = yazi(u"Kalanı veresiyeye yazmak için önce hesaba müşteri bağla."_s, 12, 400, renk().yaziSoluk);
        ipucu->setObjectName(u"ipucu"_s);
        d.icerik()->addWidget(ipucu);
    }
    MetinKutusu::Ayar a;
    a.etiket = u"Açıklama"_s;
    d.icerik()->addWidget(new MetinKutusu(QString(), [&notMetni](const QString& m) { notMetni = m; }, a));
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    auto* tamam = d.dugmeEkle(u"Eksik ödemeyle kapat"_s, true);
    const auto guncelle = [&] {
        const auto t = eksikAlinan(alinan->text(), kalan);
        eksikSatiri->setVisible(t.has_value());
        if (t)
            eksikSatiri->setText(u"Eksik: "_s + money::formatTl(kalan - *t));
        tamam->setEnabled(t.has_value());
    };
    connect(alinan, &QLineEdit::textChanged, &d, guncelle);
    connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    guncelle();
    QPointer<EkDareHesapEkrani> ben(this);
    const int cevap = d.exec();
    const auto alinanTutar = eksikAlinan(alinan->text(), kalan);
    if (cevap != QDialog::Accepted || !alinanTutar || !ben || _bitti || !isVisible())
        return;
    const qint64 t = *alinanTutar;
    dogrudanOnayli(u"eksik"_s,
                   json::Object{{"alinan", t},
                                {"yontem", json::str(yontem)},
                                {"veresiye", veresiye},
                                {"aciklama", json::str(notMetni)}},
                   [ben, t](const json::Object& c) {
                       if (!ben || ben->_bitti || !ben->isVisible())
                           return;
                       if (bayrak(c, "ok"))
                           ben->bitir(ben->_masaAdi + u" eksik ödemeyle kapandı · "_s + money::formatTl(t) +
                                      u" alındı"_s);
                       else if (json::Okuyucu(c).varMi("hata") && !bayrak(c, "iptal"))
                           widgets::bildir(ben, metin(c, "hata"));
                   });
}

void EkDareHesapEkrani::kalaniAktar()
{
    std::vector<json::Object> adaylar;
    if (const auto& d = _istemci.durum())
        for (const json::Object& m : json::jMaps(json::Okuyucu(*d)["masalar"]))
            if (metin(m, "durum") != u"bos"_s && metin(m, "id") != _masaId)
                adaylar.push_back(m);
    if (adaylar.empty()) {
        widgets::bildir(this, u"Aktarılacak açık masa yok. Kalan yalnız açık bir masaya aktarılabilir."_s);
        return;
    }
    std::optional<json::Object> hedef;
    {
        TemelDialog d(this, u"Kalan hangi masaya aktarılsın?"_s);
        d.setObjectName(u"aktarPenceresi"_s);
        d.setMinimumWidth(420);
        auto* izgara = new QGridLayout;
        int i = 0;
        for (const json::Object& m : adaylar) {
            auto* c = new Secim(metin(m, "ad"), false, [&d, &hedef, m] {
                hedef = m;
                d.accept();
            }, true, metin(m, "tur"));
            izgara->addWidget(c, i / 3, i % 3, Qt::AlignLeft);
            ++i;
        }
        izgara->setColumnStretch(3, 1);
        d.icerik()->addLayout(izgara);
        auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
        connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
        QPointer<EkDareHesapEkrani> ben(this);
        d.exec();
        if (!ben)
            return;
    }
    if (!hedef || _bitti || !isVisible())
        return;
    const qint64 kalan = sayi(_h, "kalan");
    const QString hedefAdi = metin(*hedef, "ad");
    QPointer<EkDareHesapEkrani> ben(this);
    const bool evet = widgets::onayIste(this,
                                        u"Kalan "_s + money::formatTl(kalan) + u' ' + hedefAdi + u" hesabına eklenecek ve "_s +
                                            _masaAdi + u" hesabı kapanacak."_s,
                                        u"Aktar ve kapat"_s);
    if (!evet || !ben || _bitti || !isVisible())
        return;
    komut(u"kalanAktar"_s, json::Object{{"hedef", json::str(metin(*hedef, "id"))}},
          [ben = QPointer(this), kalan, hedefAdi](const json::Object& c) {
              if (ben && !ben->_bitti && bayrak(c, "ok"))
                  ben->bitir(u"Kalan "_s + money::formatTl(kalan) + u' ' + hedefAdi + u" hesabına aktarıldı"_s);
          });
}
