#include "features/dare/jeton_dare_karti.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/tema.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The content's rows in the box it is laid out in.
constexpr qreal kenarJetonKarti = 10;
constexpr qreal ustSatirJetonKarti = 20;
constexpr qreal dugmeG = 46;
constexpr qreal dugmeYJetonKarti = 42;
constexpr qreal hapY = 22;
constexpr qreal hapG = 64;
constexpr qreal araJetonKarti = 6;

QRect olcekli(const QRectF& r, double s)
{
    return QRectF(r.x() * s, r.y() * s, r.width() * s, r.height() * s).toAlignedRect();
}

void odakCiz(QPainter& p, const QWidget* w, qreal yaricap)
{
    if (!w->hasFocus())
        return;
    p.setPen(QPen(DareRenk::c(renk().yazi), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(w->rect()).adjusted(1.5, 1.5, -1.5, -1.5), yaricap, yaricap);
}

} // namespace

// --- buttons ------------------------------------------------------------------------

JetonDugmesi::JetonDugmesi(Simge simge, QRgb dolgu, QWidget* parent)
    : QAbstractButton(parent), _simge(simge), _dolgu(dolgu)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_eylem)
            _eylem();
    });
}

void JetonDugmesi::eylemAyarla(std::function<void()> eylem)
{
    _eylem = std::move(eylem);
    setEnabled(bool(_eylem));
    update();
}

void JetonDugmesi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = width() / dugmeG;
    p.setPen(Qt::NoPen);
    p.setBrush(DareRenk::c(isEnabled() ? _dolgu : renk().dolgu));
    p.drawRoundedRect(QRectF(rect()), 8 * s, 8 * s);
    // The icon: 26 across, white (muted on the disabled fill).
    const QPointF orta = QRectF(rect()).center();
    const qreal yari = 13 * s * 0.62;
    p.setPen(QPen(isEnabled() ? QColor(Qt::white) : DareRenk::c(renk().silik), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(orta - QPointF(yari, 0), orta + QPointF(yari, 0));
    if (_simge == Simge::arti)
        p.drawLine(orta - QPointF(0, yari), orta + QPointF(0, yari));
    odakCiz(p, this, 8 * s);
}

JetonHapi::JetonHapi(const QString& etiket, QWidget* parent) : QAbstractButton(parent)
{
    setText(etiket);
    setAccessibleName(etiket);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void JetonHapi::seciliAyarla(bool secili)
{
    if (_secili == secili)
        return;
    _secili = secili;
    update();
}

void JetonHapi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = height() / hapY;
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal yaricap = alan.height() / 2;
    if (_secili) {
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.ana));
    } else {
        p.setPen(QPen(DareRenk::c(r.kenar), 1));
        p.setBrush(Qt::NoBrush);
    }
    p.drawRoundedRect(alan, yaricap, yaricap);
    p.setFont(Tema::yazi(std::max(1, int(std::lround(12 * s))), 700));
    p.setPen(_secili ? QColor(Qt::white) : DareRenk::c(r.yaziSoluk));
    p.drawText(rect(), Qt::AlignCenter, text());
    odakCiz(p, this, yaricap);
}

// --- the card -----------------------------------------------------------------------

JetonDugmesi* JetonDareKarti::dugme(JetonDugmesi::Simge simge, const QString& ipucu, std::function<void()> eylem,
                                     QRgb dolgu, QWidget* parent)
{
    auto* b = new JetonDugmesi(simge, dolgu, parent);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->eylemAyarla(std::move(eylem));
    return b;
}

JetonDareKarti::JetonDareKarti(DareStore& d, const JetonMakine& m, QWidget* parent)
    : ZeminParcasi(parent), _d(d), _m(m),
      _eksi(dugme(JetonDugmesi::Simge::eksi, u"Son jeton satışını geri al"_s, {}, renk().uyari, this)),
      _arti(dugme(JetonDugmesi::Simge::arti, u"1 jeton sat"_s, {}, renk().basari, this)),
      _nakit(new JetonHapi(u"Nakit"_s, this)), _kart(new JetonHapi(u"Kart"_s, this))
{
    setObjectName(u"jetonKarti"_s);
    setAccessibleName(m.ad);
    _arti->eylemAyarla([this] {
        // The new movement's id is of no use here, and a sale that cannot be
        // made (a machine deleted meanwhile) shows nothing.
        SalonIslemleri::jetonSat(_d, _m.id, 1, gecerliYontem());
    });
    for (auto [hap, yontem] : {std::pair{_nakit, PayMethod::nakit}, std::pair{_kart, PayMethod::kart}})
        connect(hap, &QAbstractButton::clicked, this, [this, yontem] {
            _secilen = yontem;
            oku();
        });
    oku();
}

void JetonDareKarti::yenile(const Tarih&)
{
    oku();
}

void JetonDareKarti::oku()
{
    if (const std::optional<JetonMakine> m = SalonIslemleri::makine(_d, _m.id))
        _m = *m;
    _sabit = SalonIslemleri::jetonYontemi(_d);
    _sayi = SalonIslemleri::donemJetonu(_d, _m.id);
    // Tokens of a machine priced 0 are counted but worth nothing back.
    if (_sayi >= 1 && _m.jetonFiyati > 0)
        _eksi->eylemAyarla([this] { _gerial(gecerliYontem()); });
    else
        _eksi->eylemAyarla({});
    _nakit->setVisible(!_sabit);
    _kart->setVisible(!_sabit);
    _nakit->seciliAyarla(_secilen == PayMethod::nakit);
    _kart->seciliAyarla(_secilen == PayMethod::kart);
    setAccessibleDescription(sayiYazisi() + u" jeton · "_s + tutarYazisi());
    update();
}

void JetonDareKarti::_gerial(PayMethod yontem)
{
    if (const std::optional<QString> red = SalonIslemleri::jetonGeriAl(_d, _m.id, yontem))
        widgets::bildir(this, *red, 2000);
}

QString JetonDareKarti::sayiYazisi() const
{
    return QString::number(_sayi);
}

QString JetonDareKarti::tutarYazisi() const
{
    return money::formatTl(_m.jetonFiyati * _sayi);
}

QString JetonDareKarti::yontemYazisi() const
{
    return _sabit ? u"Bu dönem · "_s + label(*_sabit) : QString();
}

QSizeF JetonDareKarti::kutu() const
{
    // At least 200 × 118, in the card's proportions, so that the content
    // shrunk to the card fills it.
    const double s = olcek();
    return {width() / s, height() / s};
}

double JetonDareKarti::olcek() const
{
    if (width() <= 0 || height() <= 0)
        return 1.0;
    return std::min({1.0, double(width()) / icerikGenislik, double(height()) / icerikYukseklik});
}

void JetonDareKarti::resizeEvent(QResizeEvent* olay)
{
    ZeminParcasi::resizeEvent(olay);
    diz();
}

void JetonDareKarti::diz()
{
    const QSizeF k = kutu();
    const double s = olcek();
    const qreal hapUst = k.height() - kenarJetonKarti - hapY;
    const qreal ortaUst = hapUst - araJetonKarti - dugmeYJetonKarti;
    _eksi->setGeometry(olcekli(QRectF(kenarJetonKarti, ortaUst, dugmeG, dugmeYJetonKarti), s));
    _arti->setGeometry(olcekli(QRectF(k.width() - kenarJetonKarti - dugmeG, ortaUst, dugmeG, dugmeYJetonKarti), s));
    const qreal hapX = (k.width() - 2 * hapG - 8) / 2;
    _nakit->setGeometry(olcekli(QRectF(hapX, hapUst, hapG, hapY), s));
    _kart->setGeometry(olcekli(QRectF(hapX + hapG + 8, hapUst, hapG, hapY), s));
}

void JetonDareKarti::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(mavi), 2.5));
    p.setBrush(DareRenk::c(r.panel));
    p.drawRoundedRect(QRectF(rect()).adjusted(1.25, 1.25, -1.25, -1.25), 8, 8);

    const QSizeF k = kutu();
    p.scale(olcek(), olcek());
    // Top row: the token, the name, the price.
    const QRectF jeton(kenarJetonKarti, kenarJetonKarti + 1, 18, 18);
    p.setPen(QPen(DareRenk::c(mavi), 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(jeton);
    p.drawEllipse(jeton.adjusted(4.5, 4.5, -4.5, -4.5));
    const QString fiyat = money::formatTl(_m.jetonFiyati) + u"/jeton"_s;
    const QFont fiyatYazisi = Tema::yazi(11, 500);
    const qreal fiyatG = QFontMetricsF(fiyatYazisi).horizontalAdvance(fiyat);
    p.setFont(fiyatYazisi);
    p.setPen(DareRenk::c(r.yaziSoluk));
    p.drawText(QRectF(k.width() - kenarJetonKarti - fiyatG - 1, kenarJetonKarti, fiyatG + 1, ustSatirJetonKarti), Qt::AlignRight | Qt::AlignVCenter,
               fiyat);
    const QFont adYazisi = Tema::yazi(14, 700);
    const qreal adX = jeton.right() + 8;
    const qreal adG = std::max<qreal>(0, k.width() - kenarJetonKarti - fiyatG - 8 - adX);
    p.setFont(adYazisi);
    p.setPen(DareRenk::c(r.yazi));
    p.drawText(QRectF(adX, kenarJetonKarti, adG, ustSatirJetonKarti), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(adYazisi).elidedText(_m.ad, Qt::ElideRight, adG));

    // Middle row: the count over its amount, between the two buttons.
    const qreal hapUst = k.height() - kenarJetonKarti - hapY;
    const qreal ortaUst = hapUst - araJetonKarti - dugmeYJetonKarti;
    const QRectF orta(kenarJetonKarti + dugmeG + 4, ortaUst - 4, k.width() - 2 * (kenarJetonKarti + dugmeG + 4), dugmeYJetonKarti + 6);
    p.setFont(Tema::yazi(26, 800));
    p.setPen(DareRenk::c(r.yazi));
    p.drawText(QRectF(orta.x(), orta.y(), orta.width(), 32), Qt::AlignHCenter | Qt::AlignBottom, sayiYazisi());
    p.setFont(Tema::yazi(11, 500));
    p.setPen(DareRenk::c(r.yaziSoluk));
    p.drawText(QRectF(orta.x(), orta.y() + 32, orta.width(), 16), Qt::AlignHCenter | Qt::AlignTop, tutarYazisi());

    // Bottom line: the fixed method, when there is one.
    if (_sabit) {
        p.setFont(Tema::yazi(12, 500));
        p.drawText(QRectF(kenarJetonKarti, hapUst, k.width() - 2 * kenarJetonKarti, hapY), Qt::AlignCenter, yontemYazisi());
    }
}
