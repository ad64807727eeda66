#include "features/jeton/jeton_karti.h"

#include "core/money/money.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace jeton_simge {

QIcon simge(Tur t, const QColor& renk, int boyut)
{
    QIcon ikon;
    for (const qreal oran : {1.0, 2.0}) {
        QPixmap pm(QSize(boyut, boyut) * oran);
        pm.setDevicePixelRatio(oran);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(boyut / 24.0, boyut / 24.0);
        p.setPen(QPen(renk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        switch (t) {
        case Tur::kalem:
            p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(5, 15), QPointF(16, 4), QPointF(20, 8), QPointF(9, 19)}));
            p.drawLine(QPointF(13.5, 6.5), QPointF(17.5, 10.5));
            break;
        case Tur::cop:
            p.drawLine(QPointF(4, 7), QPointF(20, 7));
            p.drawPolyline(QPolygonF({QPointF(9.5, 7), QPointF(10, 4), QPointF(14, 4), QPointF(14.5, 7)}));
            p.drawPolyline(QPolygonF({QPointF(6, 7), QPointF(7, 20), QPointF(17, 20), QPointF(18, 7)}));
            p.drawLine(QPointF(10, 11), QPointF(10, 16));
            p.drawLine(QPointF(14, 11), QPointF(14, 16));
            break;
        case Tur::sayac:
            p.drawArc(QRectF(3, 5, 18, 18), 0, 180 * 16);
            p.drawLine(QPointF(12, 14), QPointF(16.5, 9));
            p.drawLine(QPointF(3, 14), QPointF(21, 14));
            break;
        }
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}

} // namespace jeton_simge

SayiDugmesi::SayiDugmesi(const QString& sayi, const QString& altYazi, bool etkin, bool baska,
                         std::function<void()> dokununca, QWidget* parent)
    : QAbstractButton(parent), _altYazi(altYazi), _baska(baska)
{
    setText(sayi);
    setEnabled(etkin);
    setFixedSize(52, 58);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(etkin ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(sayi + u' ' + altYazi);
    connect(this, &QAbstractButton::clicked, this, [f = std::move(dokununca)] {
        if (f)
            f();
    });
}

void SayiDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRgb dolgu = _baska ? r.panel : r.anaAcik;
    QRgb kenar = _baska ? r.kenar : r.anaKenar;
    QRgb yazi = _baska ? r.yazi : r.anaKoyu;
    if (!isEnabled()) {
        dolgu = r.dolgu;
        kenar = r.kenar;
        yazi = r.silik;
    }
    p.setPen(QPen(DareRenk::c(hasFocus() ? r.ana : kenar), hasFocus() ? 2 : 1));
    p.setBrush(DareRenk::c(isDown() ? kenar : dolgu));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    p.setPen(DareRenk::c(yazi));
    p.setFont(Tema::yazi(20, 800));
    p.drawText(QRect(0, 6, width(), 28), Qt::AlignCenter, text());
    p.setFont(Tema::yazi(10, 600));
    p.drawText(QRect(2, 34, width() - 4, 18), Qt::AlignCenter,
               p.fontMetrics().elidedText(_altYazi, Qt::ElideRight, width() - 4));
}

const QList<qint64>& JetonKarti::satisAdetleri()
{
    static const QList<qint64> l{1, 2, 3, 5, 10};
    return l;
}

namespace {

QToolButton* kucukSimge(jeton_simge::Tur t, QRgb renk, const QString& ipucu, const QString& ad)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(jeton_simge::simge(t, DareRenk::c(renk)));
    b->setIconSize(QSize(18, 18));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(32, 32);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Dialogs open a turn after the press: the card is built anew meanwhile.
std::function<void()> sonra(std::function<void()> f)
{
    return [f = std::move(f)] { QTimer::singleShot(0, f); };
}

} // namespace

JetonKarti::JetonKarti(const JetonMakine& m, qint64 donem, qint64 sonOkumadan, bool yonetici, Isler isler,
                       QWidget* parent)
    : QWidget(parent), _id(m.id)
{
    const DareRenk& r = renk();
    setObjectName(u"jetonKarti"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 14, 12, 14);
    l->setSpacing(8);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(8);
    auto* isaret = new QLabel;
    isaret->setPixmap(cerceveSimgesi(CerceveSimgesi::jeton, DareRenk::c(m.aktif ? r.ana : r.yaziSoluk), 22)
                          .pixmap(22, 22));
    ust->addWidget(isaret);
    auto* ad = duzYazi(m.ad + (m.aktif ? QString() : u" (pasif)"_s), 15, 800, r.yazi);
    ad->setObjectName(u"ad"_s);
    ust->addWidget(ad, 1);
    auto* fiyat = duzYazi(money::formatTl(m.jetonFiyati) + u" / jeton"_s, 13, 600, r.yaziSoluk);
    fiyat->setObjectName(u"fiyat"_s);
    ust->addWidget(fiyat);
    if (yonetici) {
        _duzenle = kucukSimge(jeton_simge::Tur::kalem, r.yaziSoluk, u"Düzenle"_s, u"duzenle"_s);
        connect(_duzenle, &QToolButton::clicked, this, sonra(isler.duzenle));
        ust->addWidget(_duzenle);
        _sil = kucukSimge(jeton_simge::Tur::cop, r.uyari, u"Makineyi sil"_s, u"sil"_s);
        connect(_sil, &QToolButton::clicked, this, sonra(isler.sil));
        ust->addWidget(_sil);
    }
    l->addLayout(ust);

    _donem = duzYazi(QString(), 12, 500, r.yaziSoluk);
    _donem->setObjectName(u"donem"_s);
    _donem->setWordWrap(true);
    sayilariYaz(donem, sonOkumadan, m.sayac);
    l->addWidget(_donem);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    for (const qint64 n : satisAdetleri()) {
        auto* b = new SayiDugmesi(QString::number(n), money::formatTl(n * m.jetonFiyati), m.aktif, false,
                                  [f = isler.sat, n] { f(n); });
        _satis << b;
        dugmeler->addWidget(b);
    }
    auto* baska = new SayiDugmesi(u"+"_s, u"Başka"_s, m.aktif, true, sonra(isler.baska));
    _satis << baska;
    dugmeler->addWidget(baska);
    dugmeler->addStretch(1);
    l->addLayout(dugmeler);

    auto* alt = new QHBoxLayout;
    _sayac = new QPushButton(jeton_simge::simge(jeton_simge::Tur::sayac, DareRenk::c(r.ana)), u"Sayaç gir"_s);
    _sayac->setObjectName(u"sayacGir"_s);
    _sayac->setProperty("duz", true);
    _sayac->setCursor(Qt::PointingHandCursor);
    connect(_sayac, &QPushButton::clicked, this, sonra(isler.sayac));
    alt->addWidget(_sayac);
    if (!m.aktif) {
        auto* kapali = duzYazi(u"Pasif makinede satış kapalı"_s, 12, 500, r.yaziSoluk);
        kapali->setObjectName(u"pasif"_s);
        alt->addWidget(kapali);
    }
    alt->addStretch(1);
    l->addLayout(alt);
    setFixedWidth(400);
}

void JetonKarti::sayilariYaz(qint64 donem, qint64 sonOkumadan, qint64 sayac)
{
    _donem->setText(u"Bu dönem "_s + QString::number(donem) + u" jeton · son sayaçtan beri "_s
                    + QString::number(sonOkumadan) + u" · sayaç "_s + QString::number(sayac));
}

void JetonKarti::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(r.kenar), 1));
    p.setBrush(DareRenk::c(r.panel));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
