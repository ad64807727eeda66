#include "features/randevu/randevu_cizelgesi.h"

#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/randevu/randevu_ortak.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

RandevuCizelgesi::RandevuCizelgesi(const DareStore& d, const QDate& gun, const QList<Randevu>& randevular,
                                   const Tarih& simdi, RandevuDokunusu randevuya, BosDokunus bosa, QWidget* parent)
    : QWidget(parent), _bas(pencereBasi(gun)), _simdi(simdi), _randevular(randevular),
      _randevuya(std::move(randevuya)), _bosa(std::move(bosa))
{
    setObjectName(u"randevuCizelgesi"_s);
    setMouseTracking(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (const Station& s : d.gorunenMasalar()) {
        _satirlar.append({s.id, s.name});
        if (const Session* o = DareIslemleri::sessionOf(d, s.id))
            _oturumlar.append({int(_satirlar.size() - 1), o->startedAt, o->plannedEnd()});
    }
    const bool masasiz =
        std::any_of(_randevular.begin(), _randevular.end(), [](const Randevu& r) { return !r.masaId; });
    if (masasiz)
        _satirlar.append({std::nullopt, u"Masa seçilmedi"_s});
    setFixedHeight(baslikYuksekligi + int(_satirlar.size()) * satirYuksekligi);
}

Tarih RandevuCizelgesi::pencereBasi(const QDate& gun)
{
    return Tarih::yerel(gun.year(), gun.month(), gun.day(), 10);
}

double RandevuCizelgesi::oran(const Tarih& pencereBasi, const Tarih& t)
{
    return std::clamp(double(pencereBasi.minsTo(t)) / pencereDakika, 0.0, 1.0);
}

QRectF RandevuCizelgesi::blokKutusu(const Tarih& bas, const Randevu& r, double w, double ust)
{
    const double x = oran(bas, r.baslangic) * w + 1;
    const double g = std::clamp((oran(bas, r.bitis()) - oran(bas, r.baslangic)) * w - 2, double(enDarBlok),
                                std::max(double(enDarBlok), w));
    return QRectF(x, ust + 3, g, blokYuksekligi);
}

Tarih RandevuCizelgesi::dilimBasi(const Tarih& bas, double dx, double w)
{
    const int m = w > 0 ? int(std::floor(dx / w * pencereDakika)) : 0;
    return bas.addMins(qint64(std::clamp(m, 0, pencereDakika - 1) / dilimDakika) * dilimDakika);
}

bool RandevuCizelgesi::simdiIcinde() const
{
    return _simdi > _bas && _simdi < _bas.addMins(pencereDakika);
}

std::optional<double> RandevuCizelgesi::simdiX(double w) const
{
    if (!simdiIcinde())
        return std::nullopt;
    return oran(_bas, _simdi) * w;
}

double RandevuCizelgesi::alanGenisligi() const
{
    return std::max(0, width() - etiketGenisligi);
}

QList<RandevuCizelgesi::Blok> RandevuCizelgesi::bloklar(double w) const
{
    QList<Blok> l;
    for (int i = 0; i < _satirlar.size(); ++i) {
        const double ust = baslikYuksekligi + i * satirYuksekligi;
        for (const Randevu& r : _randevular)
            if (r.masaId == _satirlar[i].masaId)
                l.append({blokKutusu(_bas, r, w, ust), r});
    }
    return l;
}

QList<RandevuCizelgesi::Cubuk> RandevuCizelgesi::cubuklar(double w) const
{
    QList<Cubuk> l;
    if (!simdiIcinde())
        return l;
    for (const Oturum& o : _oturumlar) {
        Tarih son = o.bitis.value_or(_simdi.addMins(30));
        if (son < _simdi)
            son = _simdi;
        const double x0 = oran(_bas, o.bas) * w;
        const double g = std::clamp(oran(_bas, son) * w - x0 - 2, double(enDarBlok), std::max(double(enDarBlok), w));
        const double ust = baslikYuksekligi + o.satir * satirYuksekligi;
        const QString yazi =
            o.bitis ? u"Dolu · "_s + randevu::saatYazi(*o.bitis) + u"'e kadar"_s : u"Dolu · süresiz"_s;
        l.append({QRectF(1 + x0, ust + 3, g, blokYuksekligi), yazi});
    }
    return l;
}

QSize RandevuCizelgesi::sizeHint() const
{
    return QSize(etiketGenisligi + 16 * 48, height());
}

QSize RandevuCizelgesi::minimumSizeHint() const
{
    return QSize(etiketGenisligi + 16 * 24, height());
}

void RandevuCizelgesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = alanGenisligi();
    const int alt = height();

    // Labels.
    p.setFont(Tema::yazi(12, 600));
    p.setPen(DareRenk::c(r.yazi));
    for (int i = 0; i < _satirlar.size(); ++i) {
        const QRect k(0, baslikYuksekligi + i * satirYuksekligi, etiketGenisligi - 8, satirYuksekligi);
        p.drawText(k, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(_satirlar[i].ad, Qt::ElideRight, k.width()));
    }

    p.translate(etiketGenisligi, 0);
    p.setClipRect(QRectF(0, 0, w, alt));

    // 1. Row backgrounds.
    QColor serit = DareRenk::c(r.kenar);
    serit.setAlpha(90);
    for (int i = 0; i < _satirlar.size(); i += 2)
        p.fillRect(QRectF(0, baslikYuksekligi + i * satirYuksekligi, w, satirYuksekligi), serit);

    // 2. Grid.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i <= saatSutunu; ++i) {
        const double x = std::clamp(i * w / saatSutunu, 0.0, std::max(0.0, w - 1));
        p.setPen(DareRenk::c(r.kenarKoyu));
        p.drawLine(QPointF(x, 14), QPointF(x, alt));
    }
    p.setPen(DareRenk::c(r.kenar));
    for (int i = 0; i < saatSutunu; ++i) {
        const double x = i * w / saatSutunu + w / (2 * saatSutunu);
        p.drawLine(QPointF(x, baslikYuksekligi), QPointF(x, alt));
    }
    p.setRenderHint(QPainter::Antialiasing);

    // 3. Hour labels.
    p.setFont(Tema::yazi(10, 500));
    p.setPen(DareRenk::c(r.yaziSoluk));
    for (int j = 0; j < saatSutunu; ++j)
        p.drawText(QRectF(j * w / saatSutunu + 3, 0, w / saatSutunu, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1:00").arg((10 + j) % 24, 2, 10, QLatin1Char('0')));

    // 4. Running sessions.
    p.setFont(Tema::yazi(10, 700));
    for (const Cubuk& c : cubuklar(w)) {
        p.setPen(QPen(DareRenk::c(r.uyariKenar), 1));
        p.setBrush(DareRenk::c(r.uyariAcik));
        p.drawRoundedRect(c.kutu, 4, 4);
        p.setPen(DareRenk::c(r.uyari));
        const QRectF yazi = c.kutu.adjusted(6, 0, -4, 0);
        p.drawText(yazi, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(c.yazi, Qt::ElideRight, int(yazi.width())));
    }

    // 5. Appointments.
    p.setFont(Tema::yazi(10, 600));
    for (const Blok& b : bloklar(w)) {
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(b.randevu.durum == RandevuDurumu::geldi ? r.basari : r.ana));
        p.drawRoundedRect(b.kutu, 4, 4);
        p.setPen(Qt::white);
        const QRectF yazi = b.kutu.adjusted(5, 0, -3, 0);
        if (yazi.width() > 8)
            p.drawText(yazi, Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(randevu::saatYazi(b.randevu.baslangic) + u' ' + b.randevu.ad,
                                                  Qt::ElideRight, int(yazi.width())));
    }

    // 6. Now.
    if (const auto x = simdiX(w))
        p.fillRect(QRectF(*x - 1, 14, 2, alt - 14), QColor::fromRgba(0xFFE0443E));
}

std::optional<Randevu> RandevuCizelgesi::blokta(const QPointF& alanda) const
{
    const QList<Blok> l = bloklar(alanGenisligi());
    for (auto it = l.crbegin(); it != l.crend(); ++it)
        if (it->kutu.contains(alanda))
            return it->randevu;
    return std::nullopt;
}

void RandevuCizelgesi::dokun(const QPointF& p)
{
    const QPointF alanda = p - QPointF(etiketGenisligi, 0);
    const double w = alanGenisligi();
    if (alanda.x() < 0 || alanda.x() >= w || alanda.y() < baslikYuksekligi)
        return;
    if (const auto r = blokta(alanda)) {
        if (_randevuya)
            _randevuya(*r);
        return;
    }
    const int satir = int((alanda.y() - baslikYuksekligi) / satirYuksekligi);
    if (satir < 0 || satir >= _satirlar.size() || !_bosa)
        return;
    _bosa(dilimBasi(_bas, alanda.x(), w), _satirlar[satir].masaId);
}

void RandevuCizelgesi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        dokun(olay->position());
    QWidget::mouseReleaseEvent(olay);
}

bool RandevuCizelgesi::event(QEvent* olay)
{
    if (olay->type() == QEvent::ToolTip) {
        auto* y = static_cast<QHelpEvent*>(olay);
        const auto r = blokta(QPointF(y->pos()) - QPointF(etiketGenisligi, 0));
        if (r)
            QToolTip::showText(y->globalPos(),
                               duzIpucu(randevu::saatAraligi(*r) + u" · "_s + r->ad + u" · "_s +
                                        QString::number(r->kisi) + u" kişi"_s),
                               this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(olay);
}
