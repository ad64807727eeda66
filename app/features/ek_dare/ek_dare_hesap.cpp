#include "features/ek_dare/ek_dare_hesap.h"

#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_hesap_ic.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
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
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>


using namespace Qt::StringLiterals;

using namespace ek_dare;

using ek_dare::hesap_ic::metin;
using ek_dare::hesap_ic::bayrak;
using ek_dare::hesap_ic::nesne;

namespace ek_dare::hesap_ic {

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

QLabel* resimEtiketi(Resim ne, QRgb renkli, int boy)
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
QPushButton* dugme(const QString& m, bool dolu)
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

QPushButton* geriDugmesi()
{
    auto* b = new QPushButton;
    b->setObjectName(u"hesapGeri"_s);
    b->setProperty("duz", true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(geriOku(DareRenk::c(renk().yazi)));
    b->setToolTip(duzIpucu(u"Geri"_s));
    b->setAccessibleName(u"Geri"_s);
    // Never the keyboard's: a stray Space or a scanner's Return does not
    // leave the bill. Escape is the keyboard's way back.
    b->setFocusPolicy(Qt::NoFocus);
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
QWidget* satir(const QString& etiket, const QString& tutar, bool buyuk, std::optional<QRgb> renkli)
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

// A column that scrolls leaves no control halved at its top or bottom edge.
QScrollArea* kaydir(QWidget* ic)
{
    auto* k = new KesmeyenKaydirma;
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

} // namespace ek_dare::hesap_ic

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
    // Escape is the back arrow, wherever the keyboard stands on the page
    // while it is shown; a dialog of the page takes its own Escape first.
    auto* geri = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(geri, &QShortcut::activated, this, [this] { bitir(); });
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
