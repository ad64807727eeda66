#include "features/dare/bekleyen_satiri.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/masa_islemleri.h"
#include "features/dare/sag_panel.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"

#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QColor c(QRgb r)
{
    return QColor::fromRgba(r);
}

constexpr int ic = 10;
constexpr int ustSatir = 28;
constexpr int araSatir = 20;
constexpr int dugmeY = 32;
constexpr qint64 uzunBekleme = 20 * Tarih::usDakika;

QString saatDakikaBekleyen(const Tarih& t)
{
    return QString::number(t.saat()).rightJustified(2, u'0') + u':' + QString::number(t.dakika()).rightJustified(2, u'0');
}

} // namespace

// --- the icon button ----------------------------------------------------------------

SimgeDugmesi::SimgeDugmesi(PanelSimgesi simge, QWidget* parent) : QAbstractButton(parent), _simge(simge)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(32, 32);
}

void SimgeDugmesi::etiketAyarla(const QString& etiket)
{
    if (etiket == accessibleName())
        return;
    setAccessibleName(etiket);
    setToolTip(etiket);
}

void SimgeDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c(r.kenar), 1));
    p.setBrush(c(underMouse() || isDown() ? r.dolgu : r.panel));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    panelSimgesiCiz(p, _simge, QRectF(7, 7, 18, 18), c(r.yazi));
    if (hasFocus()) {
        p.setPen(QPen(c(r.ana), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
}

// --- the waiting guest ----------------------------------------------------------------

BekleyenSatiri::BekleyenSatiri(DareStore& d, QWidget* parent)
    : QWidget(parent), _d(d), _sat(new SimgeDugmesi(PanelSimgesi::fincan, this)),
      _git(new SimgeDugmesi(PanelSimgesi::para, this)), _cikar(new SimgeDugmesi(PanelSimgesi::kisiEksi, this)),
      _whatsapp(new SimgeDugmesi(PanelSimgesi::sohbet, this)), _masayaAl(new PanelDugmesi(u"Masaya al"_s, true, this))
{
    setObjectName(u"bekleyenSatiri"_s);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    _sat->etiketAyarla(u"Ürün sat"_s);
    _git->etiketAyarla(u"Hesabını al ve sıradan çıkar (masaya geçmeden gidiyor)"_s);
    _cikar->etiketAyarla(u"Sıradan çıkar (oynamaktan vazgeçti)"_s);
    _masayaAl->simgeAyarla(PanelSimgesi::giris);
    _masayaAl->setAccessibleName(u"Masaya al"_s);
    connect(_sat, &QAbstractButton::clicked, this, &BekleyenSatiri::urunSat);
    connect(_git, &QAbstractButton::clicked, this, &BekleyenSatiri::hesabiAlGit);
    connect(_cikar, &QAbstractButton::clicked, this, &BekleyenSatiri::siradanCikar);
    connect(_whatsapp, &QAbstractButton::clicked, this, &BekleyenSatiri::haberVer);
    connect(_masayaAl, &QAbstractButton::clicked, this, &BekleyenSatiri::masayaAl);
}

void BekleyenSatiri::ayarla(const Bekleyen& bekleyen, const Tarih& now, bool masaBos)
{
    const QString once = bekleme() + haberSatiri() + hesapSatiri() + _bekleyen.ad + QString::number(_bekleyen.kisi);
    const QRgb onceRenk = beklemeRengi();
    const bool onceAyni = _bekleyen.id == bekleyen.id && !_bekleyen.id.isEmpty();
    _bekleyen = bekleyen;
    _now = now;
    _masaBos = masaBos;
    const bool satirlar = !_bekleyen.hesap.lines().isEmpty();
    const bool whatsapp = _d.modul(Modul::whatsapp);
    _git->setVisible(satirlar);
    _cikar->setVisible(!satirlar);
    _whatsapp->setVisible(whatsapp);
    _whatsapp->etiketAyarla(_bekleyen.haberVerildi
                                ? u"Haber verildi "_s + saatDakikaBekleyen(*_bekleyen.haberVerildi) + u" · tekrar yaz"_s
                                : u"WhatsApp'tan \"masan hazır\" yaz"_s);
    setAccessibleName(_bekleyen.ad);
    const QString sonra = bekleme() + haberSatiri() + hesapSatiri() + _bekleyen.ad + QString::number(_bekleyen.kisi);
    if (onceAyni && once == sonra && onceRenk == beklemeRengi())
        return;
    updateGeometry();
    yerlestir();
    update();
}

QString BekleyenSatiri::bekleme() const
{
    return widgets::sureYazi(std::chrono::microseconds(_bekleyen.gelis.usTo(_now)));
}

QRgb BekleyenSatiri::beklemeRengi() const
{
    return _bekleyen.gelis.usTo(_now) >= uzunBekleme ? renk().uyari : renk().yaziSoluk;
}

QString BekleyenSatiri::haberSatiri() const
{
    if (!_d.modul(Modul::whatsapp) || (!_masaBos && !_bekleyen.haberVerildi))
        return {};
    return _bekleyen.haberVerildi ? u"Haber verildi "_s + saatDakikaBekleyen(*_bekleyen.haberVerildi)
                                  : u"Masa boş · WhatsApp'tan haber ver"_s;
}

QRgb BekleyenSatiri::haberRengi() const
{
    return _bekleyen.haberVerildi ? renk().basari : renk().uyari;
}

QString BekleyenSatiri::hesapSatiri() const
{
    const qsizetype n = _bekleyen.hesap.lines().size();
    if (n == 0)
        return {};
    return QString::number(n) + u" kalem · "_s + money::formatTl(_bekleyen.hesap.rawTotal());
}

QList<SimgeDugmesi*> BekleyenSatiri::dugmeler() const
{
    QList<SimgeDugmesi*> l;
    for (SimgeDugmesi* b : {_sat, _git, _cikar, _whatsapp})
        if (!b->isHidden())
            l << b;
    return l;
}

int BekleyenSatiri::heightForWidth(int) const
{
    int h = ic + ustSatir;
    if (!haberSatiri().isEmpty())
        h += araSatir;
    if (!hesapSatiri().isEmpty())
        h += araSatir;
    return h + 8 + dugmeY + ic;
}

QSize BekleyenSatiri::sizeHint() const
{
    return {268, heightForWidth(268)};
}

void BekleyenSatiri::yerlestir()
{
    const int y = height() - ic - dugmeY;
    int x = ic;
    for (SimgeDugmesi* b : dugmeler()) {
        b->move(x, y);
        x += 32 + 6;
    }
    const int g = std::max(80, _masayaAl->sizeHint().width());
    _masayaAl->setGeometry(width() - ic - g, y, g, dugmeY);
}

void BekleyenSatiri::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlestir();
}

void BekleyenSatiri::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(c(r.kenar), 1));
    p.setBrush(c(r.panel));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);

    // People on a round badge, the name, the waiting time at the right.
    const QRectF rozet(ic, ic, ustSatir, ustSatir);
    p.setPen(Qt::NoPen);
    p.setBrush(c(r.anaAcik));
    p.drawEllipse(rozet);
    p.setFont(Tema::yazi(13, 800));
    p.setPen(c(r.anaKoyu));
    p.drawText(rozet, Qt::AlignCenter, QString::number(_bekleyen.kisi));
    const QFont sf = Tema::yazi(12, 600);
    const QFontMetricsF sm(sf);
    const QString sure = bekleme();
    const qreal sureG = sm.horizontalAdvance(sure);
    p.setFont(sf);
    p.setPen(c(beklemeRengi()));
    p.drawText(QRectF(width() - ic - sureG - 1, ic, sureG + 1, ustSatir), Qt::AlignRight | Qt::AlignVCenter, sure);
    const QFont af = Tema::yazi(14, 700);
    const QFontMetricsF am(af);
    const qreal adX = ic + ustSatir + 8;
    const qreal adG = std::max<qreal>(0, width() - ic - sureG - 8 - adX);
    p.setFont(af);
    p.setPen(c(r.yazi));
    p.drawText(QRectF(adX, ic, adG, ustSatir), Qt::AlignLeft | Qt::AlignVCenter,
               am.elidedText(_bekleyen.ad, Qt::ElideRight, adG));

    qreal y = ic + ustSatir;
    const auto satir = [&](const QString& metin, QRgb renk, int kalinlik) {
        const QFont f = Tema::yazi(12, kalinlik);
        const QFontMetricsF fm(f);
        p.setFont(f);
        p.setPen(c(renk));
        p.drawText(QRectF(ic, y, width() - 2 * ic, araSatir), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(metin, Qt::ElideRight, width() - 2 * ic));
        y += araSatir;
    };
    if (const QString h = haberSatiri(); !h.isEmpty())
        satir(h, haberRengi(), 700);
    if (const QString h = hesapSatiri(); !h.isEmpty())
        satir(h, r.yaziSoluk, 500);
}

// --- actions ---------------------------------------------------------------------------

void BekleyenSatiri::urunSat()
{
    // Everything the sale needs is taken now: the row may be dropped, and
    // freed, while the picker is open (the guest left or was seated).
    DareStore& d = _d;
    const QString id = _bekleyen.id;
    const QString ad = _bekleyen.ad;
    QList<UrunOzeti> urunler;
    QStringList kategoriler;
    for (const Product& p : std::as_const(d.urunler)) {
        if (!p.aktif)
            continue;
        UrunOzeti u;
        u.id = p.id;
        u.ad = p.name;
        u.kategori = p.kategori;
        u.fiyat = p.price;
        u.barkodlar = p.barkodlar();
        u.satilabilir = StokIslemleri::satilabilirAdet(d, p);
        urunler << u;
        if (!kategoriler.contains(p.kategori))
            kategoriler << p.kategori;
    }
    QPointer<BekleyenSatiri> ben(this);
    QPointer<QWidget> panel(parentWidget());
    QPointer<QWidget> pencere(window());
    const auto secilen = ortak::siparisPenceresi(pencere, ad + u" · ürün"_s, urunler, kategoriler);
    if (!secilen)
        return;
    // Notices go to what is still on screen: the row, else its panel, else
    // the window.
    const auto bildir = [&](const QString& metin) {
        QWidget* baglam = ben ? static_cast<QWidget*>(ben) : panel ? panel.data() : pencere.data();
        if (baglam && baglam->isVisible())
            widgets::bildir(baglam, metin);
    };
    if (!SalonIslemleri::bekleyen(d, id)) {
        bildir(ad + u" artık sırada değil; ürün eklenmedi."_s);
        return;
    }
    for (const auto& [urunId, adet] : *secilen) {
        const Product* p = DareIslemleri::urun(d, urunId);
        if (!p)
            continue;
        const Product urun = *p;
        if (const auto red = SalonIslemleri::bekleyeneUrunEkle(d, id, urun, adet))
            bildir(*red);
    }
}

void BekleyenSatiri::hesabiAlGit()
{
    QPointer<BekleyenSatiri> ben(this);
    QPointer<QWidget> panel(parentWidget());
    DareStore& d = _d;
    const QString id = _bekleyen.id;
    if (!widgets::onayIste(window(), _bekleyen.ad + u" gidiyor. Beklerken aldıklarının hesabı açılsın mı?"_s) || !panel)
        return;
    const auto satis = SalonIslemleri::bekleyenGitti(d, id);
    if (!satis)
        return;
    if (const Session* o = DareIslemleri::sessionOf(std::as_const(d), *satis))
        dare_screen::psyeDokun(panel, d, o->station);
}

void BekleyenSatiri::siradanCikar()
{
    QPointer<QWidget> panel(parentWidget());
    DareStore& d = _d;
    const QString id = _bekleyen.id;
    if (!widgets::onayIste(window(), _bekleyen.ad + u" sıradan çıkarılsın mı?"_s, u"Çıkar"_s) || !panel)
        return;
    SalonIslemleri::bekleyenGitti(d, id);
}

void BekleyenSatiri::haberVer()
{
    const auto guncel = SalonIslemleri::bekleyen(_d, _bekleyen.id);
    whatsapp::bekleyeneHaberVer(this, _d, guncel.value_or(_bekleyen));
}

void BekleyenSatiri::masayaAl()
{
    const auto guncel = SalonIslemleri::bekleyen(_d, _bekleyen.id);
    if (!guncel)
        return;
    masa_islemleri::bekleyeniMasayaAl(this, _d, *guncel);
}

// --- the section ---------------------------------------------------------------------

namespace sag_panel {

std::optional<PanelBolumu> beklemeBolumu(DareStore& d, const Tarih&)
{
    if (!d.modul(Modul::bekleme))
        return std::nullopt;
    QList<Bekleyen> l(d.bekleyenler.begin(), d.bekleyenler.end());
    std::stable_sort(l.begin(), l.end(), [](const Bekleyen& a, const Bekleyen& b) { return a.gelis.isBefore(b.gelis); });
    PanelBolumu b{12, u"Bekleme salonu"_s, int(l.size()), renk().ana, {}, true};
    if (l.isEmpty()) {
        PanelSatiri s;
        s.tur = PanelSatiri::Tur::bos;
        s.anahtar = u"bos"_s;
        s.baslik = u"Bekleyen müşteri yok"_s;
        b.satirlar << s;
        return b;
    }
    bool bosMasa = false;
    for (const Station& s : d.gorunenMasalar())
        if (!DareIslemleri::sessionOf(std::as_const(d), s.id)) {
            bosMasa = true;
            break;
        }
    for (qsizetype i = 0; i < l.size(); ++i) {
        PanelSatiri s;
        s.tur = PanelSatiri::Tur::bekleyen;
        s.anahtar = u"w:"_s + l.at(i).id;
        s.bekleyen = l.at(i);
        s.masaBos = i == 0 && !l.at(i).haberVerildi && bosMasa;
        b.satirlar << s;
    }
    return b;
}

} // namespace sag_panel
