#include "features/randevu/randevu_takvimi.h"

#include "data/dare_store.h"
#include "features/randevu/randevu_ortak.h"
#include "features/shell/tema.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

void rozetCiz(QPainter& p, const QRectF& sag, int sayi, QRgb renk)
{
    p.save();
    p.setFont(Tema::yazi(10, 800));
    const QString m = QString::number(sayi);
    const double g = std::max<double>(18, p.fontMetrics().horizontalAdvance(m) + 12);
    const QRectF k(sag.right() - g, sag.center().y() - 9, g, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(DareRenk::c(renk));
    p.drawRoundedRect(k, 9, 9);
    p.setPen(Qt::white);
    p.drawText(k, Qt::AlignCenter, m);
    p.restore();
}

} // namespace

// --- week ----------------------------------------------------------------------

RandevuHaftasi::RandevuHaftasi(const DareStore& d, const QDate& gun, const QDate& bugun,
                               const QList<Randevu>& randevular, GunDokunusu gune, RandevuAcici randevuya,
                               QWidget* parent)
    : QWidget(parent), _bas(haftaBasi(gun)), _bugun(bugun), _gunler(7), _yerler(7), _gune(std::move(gune)),
      _randevuya(std::move(randevuya))
{
    setObjectName(u"randevuHaftasi"_s);
    setCursor(Qt::PointingHandCursor);
    for (const Randevu& r : randevular) {
        const qint64 i = _bas.daysTo(r.baslangic.tarihKismi());
        if (i < 0 || i > 6)
            continue;
        _gunler[i].append(r);
        _yerler[i].append(randevu::yerAdi(d, r));
    }
    qsizetype enCok = 0;
    for (const auto& g : _gunler)
        enCok = std::max(enCok, g.size());
    setFixedHeight(baslikYuksekligi + 8 + int(std::max<qsizetype>(enCok, 1)) * (kartYuksekligi + 6) + 6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QDate RandevuHaftasi::haftaBasi(const QDate& gun)
{
    return gun.addDays(1 - gun.dayOfWeek());
}

QList<Randevu> RandevuHaftasi::gununRandevulari(int sutun) const
{
    return _gunler.value(sutun);
}

QRectF RandevuHaftasi::sutunKutusu(int sutun) const
{
    const double g = (width() - 6.0 * aralik) / 7.0;
    return QRectF(sutun * (g + aralik), 0, g, height()).adjusted(0.5, 0.5, -0.5, -0.5);
}

QRectF RandevuHaftasi::kartKutusu(int sutun, int sira) const
{
    const QRectF s = sutunKutusu(sutun);
    return QRectF(s.left() + 6, baslikYuksekligi + 8 + sira * (kartYuksekligi + 6), s.width() - 12, kartYuksekligi);
}

QSize RandevuHaftasi::sizeHint() const
{
    return QSize(7 * 140, height());
}

QSize RandevuHaftasi::minimumSizeHint() const
{
    return QSize(7 * 80, height());
}

void RandevuHaftasi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 7; ++i) {
        const QDate gun = _bas.addDays(i);
        const bool bugun = gun == _bugun;
        const QRectF s = sutunKutusu(i);
        p.setPen(QPen(DareRenk::c(bugun ? r.anaKenar : r.kenar), 1));
        p.setBrush(bugun ? DareRenk::c(r.anaAcik) : QColor(Qt::transparent));
        p.drawRoundedRect(s, 6, 6);

        const QRectF baslik(s.left() + 10, s.top(), s.width() - 18, baslikYuksekligi);
        p.setFont(Tema::yazi(13, 700));
        p.setPen(DareRenk::c(bugun ? r.anaKoyu : r.yazi));
        p.drawText(baslik, Qt::AlignLeft | Qt::AlignVCenter, randevu::kisaGun(gun.dayOfWeek()) + u' ' +
                                                                 QString::number(gun.day()));
        if (!_gunler[i].isEmpty())
            rozetCiz(p, baslik, int(_gunler[i].size()), r.ana);
        p.fillRect(QRectF(s.left(), s.top() + baslikYuksekligi, s.width(), 1), DareRenk::c(r.kenar));

        if (_gunler[i].isEmpty()) {
            p.setFont(Tema::yazi(13));
            p.setPen(DareRenk::c(r.yaziSoluk));
            p.drawText(QRectF(s.left(), baslikYuksekligi + 8, s.width(), 24), Qt::AlignCenter, u"—"_s);
            continue;
        }
        for (int j = 0; j < _gunler[i].size(); ++j) {
            const Randevu& a = _gunler[i][j];
            const auto renkler = randevu::durumRengi(r, a.durum);
            const QRectF k = kartKutusu(i, j);
            p.setPen(Qt::NoPen);
            p.setBrush(DareRenk::c(renkler.acik));
            p.drawRoundedRect(k, 4, 4);
            p.save();
            p.setClipRect(k);
            p.fillRect(QRectF(k.left(), k.top(), 3, k.height()), DareRenk::c(renkler.koyu));
            p.restore();
            const QRectF ic = k.adjusted(9, 4, -6, -4);
            const double h = ic.height() / 3;
            p.setFont(Tema::yazi(11, 700));
            p.setPen(DareRenk::c(r.yazi));
            p.drawText(QRectF(ic.left(), ic.top(), ic.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                       randevu::saatAraligi(a));
            p.setFont(Tema::yazi(12, 600));
            p.drawText(QRectF(ic.left(), ic.top() + h, ic.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(a.ad, Qt::ElideRight, int(ic.width())));
            p.setFont(Tema::yazi(11));
            p.setPen(DareRenk::c(r.yaziSoluk));
            p.drawText(QRectF(ic.left(), ic.top() + 2 * h, ic.width(), h), Qt::AlignLeft | Qt::AlignVCenter,
                       p.fontMetrics().elidedText(_yerler[i][j], Qt::ElideRight, int(ic.width())));
        }
    }
}

void RandevuHaftasi::dokun(const QPointF& p)
{
    for (int i = 0; i < 7; ++i) {
        const QRectF s = sutunKutusu(i);
        if (!s.contains(p))
            continue;
        if (p.y() < s.top() + baslikYuksekligi) {
            if (_gune)
                _gune(_bas.addDays(i));
            return;
        }
        for (int j = 0; j < _gunler[i].size(); ++j)
            if (kartKutusu(i, j).contains(p)) {
                if (_randevuya)
                    _randevuya(_gunler[i][j]);
                return;
            }
    }
}

void RandevuHaftasi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        dokun(olay->position());
    QWidget::mouseReleaseEvent(olay);
}

// --- month ---------------------------------------------------------------------

RandevuAyi::RandevuAyi(const QDate& gun, const QDate& bugun, const QList<Randevu>& randevular, GunDokunusu gune,
                       QWidget* parent)
    : QWidget(parent), _ilk(gun.year(), gun.month(), 1), _izgara(izgaraBasi(gun)), _bugun(bugun),
      _hafta(haftaSayisi(gun)), _randevular(randevular), _gune(std::move(gune))
{
    setObjectName(u"randevuAyi"_s);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(gunBasligi + _hafta * (hucreYuksekligi + aralik));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QDate RandevuAyi::izgaraBasi(const QDate& gun)
{
    const QDate ilk(gun.year(), gun.month(), 1);
    return ilk.addDays(-(ilk.dayOfWeek() - 1));
}

int RandevuAyi::haftaSayisi(const QDate& gun)
{
    const QDate ilk(gun.year(), gun.month(), 1);
    const QDate son = ilk.addMonths(1).addDays(-1);
    const qint64 gunler = izgaraBasi(gun).daysTo(son) + 1;
    return int((gunler + 6) / 7);
}

QRectF RandevuAyi::hucreKutusu(int satir, int sutun) const
{
    const double g = (width() - 6.0 * aralik) / 7.0;
    return QRectF(sutun * (g + aralik), gunBasligi + satir * (hucreYuksekligi + aralik), g, hucreYuksekligi)
        .adjusted(0.5, 0.5, -0.5, -0.5);
}

QList<Randevu> RandevuAyi::gunun(const QDate& gun) const
{
    QList<Randevu> l;
    for (const Randevu& r : _randevular)
        if (r.baslangic.tarihKismi() == gun)
            l.append(r);
    return l;
}

QStringList RandevuAyi::hucreSatirlari(const QDate& gun) const
{
    const QList<Randevu> l = gunun(gun);
    QStringList s;
    for (qsizetype i = 0; i < l.size() && i < 3; ++i)
        s << randevu::saatYazi(l[i].baslangic) + u' ' + l[i].ad;
    if (l.size() > 3)
        s << u"+"_s + QString::number(l.size() - 3) + u" daha"_s;
    return s;
}

QSize RandevuAyi::sizeHint() const
{
    return QSize(7 * 140, height());
}

QSize RandevuAyi::minimumSizeHint() const
{
    return QSize(7 * 80, height());
}

void RandevuAyi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(Tema::yazi(11, 700));
    p.setPen(DareRenk::c(r.yaziSoluk));
    for (int c = 0; c < 7; ++c) {
        const QRectF k = hucreKutusu(0, c);
        p.drawText(QRectF(k.left() + 8, 0, k.width(), gunBasligi - 4), Qt::AlignLeft | Qt::AlignVCenter,
                   randevu::kisaGun(c + 1));
    }
    // Appointments of the month by day, once.
    QHash<qint64, QList<const Randevu*>> gunler;
    for (const Randevu& a : _randevular)
        gunler[a.baslangic.tarihKismi().toJulianDay()].append(&a);

    for (int s = 0; s < _hafta; ++s)
        for (int c = 0; c < 7; ++c) {
            const QDate gun = hucreGunu(s, c);
            const bool bugun = gun == _bugun;
            const bool baskaAy = gun.month() != _ilk.month();
            const QRectF k = hucreKutusu(s, c);
            QColor dolgu = Qt::transparent;
            if (bugun)
                dolgu = DareRenk::c(r.anaAcik);
            else if (baskaAy) {
                dolgu = DareRenk::c(r.kenar);
                dolgu.setAlpha(100);
            }
            p.setPen(QPen(DareRenk::c(bugun ? r.anaKenar : r.kenar), 1));
            p.setBrush(dolgu);
            p.drawRoundedRect(k, 6, 6);

            const QRectF ust(k.left() + 8, k.top() + 4, k.width() - 14, 20);
            p.setFont(Tema::yazi(13, 700));
            p.setPen(DareRenk::c(bugun ? r.anaKoyu : baskaAy ? r.yaziSoluk : r.yazi));
            p.drawText(ust, Qt::AlignLeft | Qt::AlignVCenter, QString::number(gun.day()));
            const QList<const Randevu*> l = gunler.value(gun.toJulianDay());
            if (l.isEmpty())
                continue;
            rozetCiz(p, ust, int(l.size()), r.ana);
            double y = ust.bottom() + 2;
            p.setFont(Tema::yazi(10, 500));
            const int w = int(k.width() - 14);
            for (qsizetype i = 0; i < l.size() && i < 3; ++i) {
                p.setPen(DareRenk::c(randevu::durumRengi(r, l[i]->durum).koyu));
                p.drawText(QRectF(k.left() + 8, y, w, 15), Qt::AlignLeft | Qt::AlignVCenter,
                           p.fontMetrics().elidedText(randevu::saatYazi(l[i]->baslangic) + u' ' + l[i]->ad,
                                                      Qt::ElideRight, w));
                y += 15;
            }
            if (l.size() > 3) {
                p.setFont(Tema::yazi(11));
                p.setPen(DareRenk::c(r.yaziSoluk));
                p.drawText(QRectF(k.left() + 8, y, w, 15), Qt::AlignLeft | Qt::AlignVCenter,
                           u"+"_s + QString::number(l.size() - 3) + u" daha"_s);
            }
        }
}

void RandevuAyi::dokun(const QPointF& p)
{
    for (int s = 0; s < _hafta; ++s)
        for (int c = 0; c < 7; ++c)
            if (hucreKutusu(s, c).contains(p)) {
                if (_gune)
                    _gune(hucreGunu(s, c));
                return;
            }
}

void RandevuAyi::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()))
        dokun(olay->position());
    QWidget::mouseReleaseEvent(olay);
}
