#include "features/dare/ps_karti.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/dare/bilardo_skor.h"
#include "features/dare/bilardo_widgetlari.h"
#include "features/dare/cihaz_cercevesi.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/masa_aktar_dialog.h"
#include "features/dare/oturum_degistir_dialog.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/sim_baglanti.h"
#include "features/dare/talep_satiri.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QDrag>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QStyleHints>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace {

// --- the card's own icons ------------------------------------------------------

enum class KartSimgesi { kask, monitor, bilardo, sepet, hediye };

void simgeCiz(QPainter& p, KartSimgesi s, const QRectF& r, QColor renk)
{
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 24.0, r.height() / 24.0);
    p.setPen(QPen(renk, 1.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (s) {
    case KartSimgesi::kask: {
        QPainterPath y;
        y.moveTo(4, 16);
        y.cubicTo(3, 8, 9, 4, 14, 4);
        y.cubicTo(19, 4, 21, 9, 21, 13);
        y.lineTo(21, 18);
        y.lineTo(7, 18);
        y.closeSubpath();
        p.drawPath(y);
        p.drawLine(QPointF(11, 11), QPointF(21, 11));
        break;
    }
    case KartSimgesi::monitor:
        p.drawRoundedRect(QRectF(3, 4, 18, 12), 1.5, 1.5);
        p.drawLine(QPointF(12, 16), QPointF(12, 20));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
        break;
    case KartSimgesi::bilardo:
        p.drawEllipse(QPointF(12, 12), 8, 8);
        p.setBrush(renk);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    case KartSimgesi::sepet:
        p.drawPolyline(QPolygonF({QPointF(3, 9), QPointF(21, 9), QPointF(18, 20), QPointF(6, 20), QPointF(3, 9)}));
        p.drawLine(QPointF(8, 9), QPointF(11, 3));
        p.drawLine(QPointF(16, 9), QPointF(13, 3));
        break;
    case KartSimgesi::hediye:
        p.drawRect(QRectF(4, 10, 16, 10));
        p.drawRect(QRectF(3, 7, 18, 3));
        p.drawLine(QPointF(12, 7), QPointF(12, 20));
        p.drawArc(QRectF(7, 3, 5, 5), 0, 270 * 16);
        p.drawArc(QRectF(12, 3, 5, 5), -90 * 16, 270 * 16);
        break;
    }
    p.restore();
}

QColor c(QRgb r)
{
    return QColor::fromRgba(r);
}

// Fonts and icons are made once: the floor paints dozens of cards at every
// redraw, and building them is most of a card's painting time.
const QFont& yazi(int piksel, int kalinlik)
{
    static QHash<int, QFont> onbellek;
    const int anahtar = piksel * 1000 + kalinlik;
    auto it = onbellek.constFind(anahtar);
    if (it == onbellek.cend())
        it = onbellek.insert(anahtar, Tema::yazi(piksel, kalinlik));
    return *it;
}

// An icon of the frame's set (tur < 100) or of the card's own (100 + kind).
void simgeBoya(QPainter& p, int tur, const QRectF& alan, QColor renk)
{
    static QHash<quint64, QPixmap> onbellek;
    const qreal oran = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const int boyut = int(alan.width());
    const quint64 anahtar = (quint64(tur) << 56) ^ (quint64(boyut) << 40) ^ (quint64(oran * 4) << 32) ^ renk.rgba();
    auto it = onbellek.constFind(anahtar);
    if (it == onbellek.cend()) {
        QPixmap resim;
        if (tur < 100) {
            resim = cerceveSimgesi(CerceveSimgesi(tur), renk, boyut).pixmap(QSize(boyut, boyut), oran);
        } else {
            resim = QPixmap(QSize(boyut, boyut) * oran);
            resim.setDevicePixelRatio(oran);
            resim.fill(Qt::transparent);
            QPainter r(&resim);
            r.setRenderHint(QPainter::Antialiasing);
            simgeCiz(r, KartSimgesi(tur - 100), QRectF(0, 0, boyut, boyut), renk);
        }
        it = onbellek.insert(anahtar, resim);
    }
    p.drawPixmap(alan.topLeft(), *it);
}

void simgeBoya(QPainter& p, CerceveSimgesi s, const QRectF& alan, QColor renk)
{
    simgeBoya(p, int(s), alan, renk);
}

void simgeBoya(QPainter& p, KartSimgesi s, const QRectF& alan, QColor renk)
{
    simgeBoya(p, 100 + int(s), alan, renk);
}

} // namespace

// --- the chequered strip -----------------------------------------------------------

void DamaBoya::boya(QPainter& p, const QRectF& serit, QColor vurgu)
{
    p.save();
    QPainterPath kirp;
    // Rounded on the card's left corners only.
    kirp.addRoundedRect(serit.adjusted(0, 0, 6, 0), 6, 6);
    QPainterPath kes;
    kes.addRect(serit);
    p.setClipPath(kirp.intersected(kes));
    p.setPen(Qt::NoPen);
    for (int sira = 0; sira * kare < serit.height(); ++sira)
        for (int sutun = 0; sutun * kare < serit.width(); ++sutun) {
            p.setBrush((sira + sutun) % 2 == 1 ? QColor(Qt::white) : vurgu);
            p.drawRect(QRectF(serit.left() + sutun * kare, serit.top() + sira * kare, kare, kare));
        }
    p.restore();
}

// --- the painted card ---------------------------------------------------------------

PsKarti::PsKarti(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"psKarti"_s);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PsKarti::ayarla(const KartGorunumu& g)
{
    if (!_ilk && g == _g)
        return;
    _ilk = false;
    _g = g;
    ortaKutusunuYerlestir();
    update();
}

void PsKarti::odakAyarla(bool odak)
{
    if (odak == _odak)
        return;
    _odak = odak;
    update();
}

int PsKarti::yaricap() const
{
    switch (_g.sinif) {
    case KartSinifi::simulator: return 6;
    case KartSinifi::bilardo: return 4;
    default: return 10;
    }
}

PsKarti::Dikey PsKarti::dikey() const
{
    const KartYazilari yz = KartYazilari::of(_g.boyut);
    Dikey d;
    d.ust = _g.kucuk() ? 8 : 10;
    d.alt = height() - (_g.kucuk() ? 8 : 10);
    d.baslik = _g.simge ? std::max<qreal>(yz.simge, yz.ad + 4) : yz.ad + 4;
    d.orta = d.ust + d.baslik + 2;
    if (_g.oda)
        d.orta += QFontMetricsF(yazi(12, 500)).height() + 1;
    d.taban = _g.cubuk ? d.alt - 4 - (_g.kucuk() ? 3 : 5) : d.alt;
    const qreal rakam = QFontMetricsF(yazi(yz.rakam + (_g.kucuk() ? 0 : 2), 800)).height();
    const qreal tutar = _g.tutar ? QFontMetricsF(yazi(yz.tutar, 800)).height() : 0.0;
    d.durum = d.taban - std::max(rakam, tutar) - QFontMetricsF(yazi(11, _g.durumKalin ? 800 : 500)).height();
    return d;
}

void PsKarti::ortaKutusuAyarla(QWidget* kutu)
{
    if (_orta == kutu)
        return;
    _orta = kutu;
    if (kutu) {
        kutu->setParent(this);
        ortaKutusunuYerlestir();
        kutu->show();
    }
    update();
}

void PsKarti::bosKutulariAyarla(QWidget* ust, QWidget* alt)
{
    if (_ust == ust && _alt == alt)
        return;
    _ust = ust;
    _alt = alt;
    for (QWidget* k : {ust, alt})
        if (k) {
            k->setParent(this);
            k->show();
        }
    ortaKutusunuYerlestir();
    update();
}

void PsKarti::ortaKutusunuYerlestir()
{
    const Dikey d = dikey();
    // The left edge of the painted rows: past the chequered strip of a
    // simulator, past the state's edge of a console or a PC.
    const bool kenarli = _g.sinif == KartSinifi::pc || _g.sinif == KartSinifi::konsol;
    const int bosSol = _g.sinif == KartSinifi::simulator ? DamaBoya::genislik + 10
                                                          : (_g.buyuk() ? 14 : 11) + (kenarli ? 3 : 0);
    const int bosSag = width() - (_g.buyuk() ? 14 : 11);
    if (_ust)
        _ust->setGeometry(bosSol, int(d.orta + 2), std::max(0, bosSag - bosSol), _ust->sizeHint().height());
    if (_alt) {
        const int h = _alt->sizeHint().height();
        _alt->setGeometry(bosSol, int(d.alt) - h + 2, std::max(0, bosSag - bosSol), h);
    }
    if (!_orta)
        return;
    // A billiard match's score box keeps the card's plain margin.
    const bool istemci = _g.sinif == KartSinifi::simulator || _g.sinif == KartSinifi::pc;
    const int sol = istemci ? bosSol : (_g.buyuk() ? 14 : 11);
    const int sag = bosSag;
    const int yukseklik = std::min<int>(_orta->sizeHint().height(), int(d.durum - d.orta - 2));
    _orta->setGeometry(sol, int(d.orta + 2), std::max(0, sag - sol), std::max(0, yukseklik));
}

void PsKarti::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    ortaKutusunuYerlestir();
}

bool PsKarti::event(QEvent* olay)
{
    if (olay->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(olay);
        for (const auto& [alan, metin] : std::as_const(_ipuclari))
            if (alan.contains(h->pos())) {
                QToolTip::showText(h->globalPos(), metin, this, alan);
                return true;
            }
        QToolTip::hideText();
        olay->ignore();
        return true;
    }
    return QWidget::event(olay);
}

void PsKarti::paintEvent(QPaintEvent*)
{
    ++_boyama;
    _ipuclari.clear();
    _baglantilar.clear();
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF tum = QRectF(rect());
    const qreal yc = yaricap();

    // Surface: the panel, then the state's tint over it.
    QPainterPath yuzey;
    yuzey.addRoundedRect(tum, yc, yc);
    p.setPen(Qt::NoPen);
    if (qAlpha(_g.arka) < 255)
        p.fillPath(yuzey, c(r.panel));
    p.fillPath(yuzey, c(_g.arka));
    p.setClipPath(yuzey);

    qreal sol = _g.buyuk() ? 14 : 11;
    if (_g.sinif == KartSinifi::simulator) {
        DamaBoya::boya(p, QRectF(0, 0, DamaBoya::genislik, height()), c(_g.vurgu));
        sol = DamaBoya::genislik + 10;
    } else if (_g.sinif == KartSinifi::konsol || _g.sinif == KartSinifi::pc) {
        // The state's colour down the left edge.
        p.fillRect(QRectF(0, 0, 5, height()), c(_g.vurgu));
        sol += 3;
    }
    const qreal sag = width() - (_g.buyuk() ? 14 : 11);
    const Dikey dk = dikey();
    const qreal ust = dk.ust;

    baslikBoya(p, sol, sag, dk);
    qreal y = ust + dk.baslik + 2;

    if (_g.oda) {
        const QFont f = yazi(12, 500);
        p.setFont(f);
        p.setPen(c(_g.ikincil));
        const QFontMetricsF fm(f);
        p.drawText(QRectF(sol, y, sag - sol, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(*_g.oda, Qt::ElideRight, sag - sol));
        y += fm.height() + 1;
    }

    if (!_g.oturumVar) {
        bosSatiriBoya(p, sol, sag, dk.alt);
        return;
    }

    ortaSatiriBoya(p, sol, sag, y);
    tabanBoya(p, sol, sag, dk);

    if (_odak) {
        p.setClipping(false);
        p.setPen(QPen(c(r.ana), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(tum.adjusted(2, 2, -2, -2), yc, yc);
    }
}

void PsKarti::baslikBoya(QPainter& p, qreal sol, qreal sag, const Dikey& dk)
{
    const DareRenk& r = renk();
    const KartYazilari yz = KartYazilari::of(_g.boyut);
    const qreal ust = dk.ust;
    const qreal baslikY = dk.baslik;
    const qreal baslikOrta = ust + baslikY / 2;
    qreal x = sol;
    if (_g.simge) {
        const QRectF s(x, baslikOrta - yz.simge / 2.0, yz.simge, yz.simge);
        switch (_g.sinif) {
        case KartSinifi::simulator: simgeBoya(p, KartSimgesi::kask, s, c(_g.simgeRengi)); break;
        case KartSinifi::pc: simgeBoya(p, KartSimgesi::monitor, s, c(_g.simgeRengi)); break;
        case KartSinifi::bilardo: simgeBoya(p, KartSimgesi::bilardo, s, c(_g.simgeRengi)); break;
        case KartSinifi::konsol: simgeBoya(p, CerceveSimgesi::oyunKolu, s, c(_g.simgeRengi)); break;
        }
        x += yz.simge + 6;
    }
    // The badge and the small icons from the right.
    const QFont rozetYazi = yazi(_g.kucuk() ? 11 : 12, 800);
    const QFontMetricsF rm(rozetYazi);
    // On a narrow card the badge gives way before the station's name does:
    // when its whole text does not fit beside the name it becomes a dot of
    // its colour, its text under the pointer (the card's colours and status
    // line tell the state too), rather than a cut word beside a cut name.
    const qreal adIhtiyaci = QFontMetricsF(yazi(yz.ad, 800)).horizontalAdvance(_g.ad) + 6
                             + (_g.hediye + bool(_g.emanet) + _g.sepet + _g.zil) * ((_g.kucuk() ? 15 : 17) + 4);
    const qreal rozetH = rm.height() + 4;
    const qreal tamRozet = rm.horizontalAdvance(_g.rozet) + 14;
    _rozetNokta = tamRozet > sag - x - adIhtiyaci;
    p.setPen(Qt::NoPen);
    p.setBrush(c(_g.rozetRengi));
    QRectF rozet;
    if (_rozetNokta) {
        const qreal n = _g.kucuk() ? 10 : 12;
        rozet = QRectF(sag - n, baslikOrta - n / 2, n, n);
        p.drawEllipse(rozet);
        _ipuclari.append({rozet.adjusted(-3, -3, 3, 3).toAlignedRect(), _g.rozet});
    } else {
        rozet = QRectF(sag - tamRozet, baslikOrta - rozetH / 2, tamRozet, rozetH);
        p.drawRoundedRect(rozet, rozetH / 2, rozetH / 2);
        p.setPen(Qt::white);
        p.setFont(rozetYazi);
        p.drawText(rozet, Qt::AlignCenter, _g.rozet);
    }
    qreal sagX = rozet.left() - 6;
    const int ks = _g.kucuk() ? 15 : 17;
    const auto kucukSimge = [&](const std::function<void(const QRectF&)>& ciz, const QString& ipucu) {
        const QRectF s(sagX - ks, baslikOrta - ks / 2.0, ks, ks);
        ciz(s);
        if (!ipucu.isEmpty())
            _ipuclari.append({s.toAlignedRect(), ipucu});
        sagX -= ks + 4;
    };
    if (_g.hediye)
        kucukSimge([&](const QRectF& s) { simgeBoya(p, KartSimgesi::hediye, s, c(_g.hediyeRengi)); }, QString());
    if (_g.emanet)
        kucukSimge([&](const QRectF& s) { simgeBoya(p, CerceveSimgesi::kutu, s, c(_g.emanetRengi)); },
                   *_g.emanet);
    if (_g.sepet)
        kucukSimge([&](const QRectF& s) { simgeBoya(p, KartSimgesi::sepet, s, c(0xFFFB923C)); },
                   u"Onay bekleyen sipariş (sağ panelde)"_s);
    if (_g.zil)
        kucukSimge([&](const QRectF& s) { simgeBoya(p, CerceveSimgesi::zil, s, c(0xFFFB923C)); },
                   u"Yetkili çağırıyor"_s);

    // The name comes first; the device chip takes what it leaves.
    const QFont adYazi = yazi(yz.ad, 800);
    const QFontMetricsF am(adYazi);
    const QFont cipYazi = yazi(11, _g.cihazFarkli ? 700 : 500);
    const QFontMetricsF cm(cipYazi);
    const qreal adG = std::min(am.horizontalAdvance(_g.ad), std::max<qreal>(0, sagX - x));
    p.setFont(adYazi);
    p.setPen(c(_g.birincil));
    _gorunenAd = am.elidedText(_g.ad, Qt::ElideRight, adG + 1);
    p.drawText(QRectF(x, baslikOrta - am.height() / 2, adG + 1, am.height()), Qt::AlignLeft | Qt::AlignVCenter,
               _gorunenAd);
    const QRectF adAlani(x, baslikOrta - am.height() / 2, adG + 1, am.height());
    x += adG + 6;
    _gorunenCip.clear();
    // A chip whose whole text does not fit gives way too, its text under
    // the pointer on the name, rather than a cut word ("Cutt…"); one that
    // warns of a device other than the tariff's stays, cut if it must.
    const qreal tamCip = _g.cihaz ? cm.horizontalAdvance(*_g.cihaz) + 10 : 0;
    if (_g.cihaz && !_g.cihazFarkli && tamCip > sagX - x)
        _ipuclari.append({adAlani.toAlignedRect(), *_g.cihaz});
    else if (_g.cihaz && sagX - x > 24) {
        const qreal cipG = std::min(tamCip, sagX - x);
        const QRectF cip(x, baslikOrta - (cm.height() + 2) / 2, cipG, cm.height() + 2);
        p.setPen(QPen(c(_g.cihazKenar), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cip.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        p.setFont(cipYazi);
        p.setPen(c(_g.cihazFarkli ? r.uyari : _g.ikincil));
        _gorunenCip = cm.elidedText(*_g.cihaz, Qt::ElideRight, cipG - 6);
        p.drawText(cip, Qt::AlignCenter, _gorunenCip);
    }
}

void PsKarti::bosSatiriBoya(QPainter& p, qreal sol, qreal sag, qreal alt) const
{
    // A request strip stands in place of the body's last line.
    if (_g.bosTuru == BosSatir::yok || _alt)
        return;
    const bool kalin = _g.bosTuru != BosSatir::tikla;
    const QFont f = yazi(_g.kucuk() ? 12 : 13, _g.bosTuru == BosSatir::kacak ? 800 : (kalin ? 700 : 500));
    const QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(c(_g.bosRenk));
    p.drawText(QRectF(sol, alt - fm.height(), sag - sol, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(_g.bosYazi, Qt::ElideRight, sag - sol));
}

void PsKarti::ortaSatiriBoya(QPainter& p, qreal sol, qreal sag, qreal y)
{
    // A billiard match's score box stands in the row instead.
    if (_orta) {
    } else if (_g.kisiSatiri && !_g.kisiSatiri->isEmpty()) {
        const QFont f = yazi(12, 600);
        p.setFont(f);
        p.setPen(c(_g.ikincil));
        const QFontMetricsF fm(f);
        p.drawText(QRectF(sol, y + 2, sag - sol, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(*_g.kisiSatiri, Qt::ElideRight, sag - sol));
    } else if (_g.oyunSatiri && (_g.kolSayisi > 0 || !_g.oyunAdi.isEmpty() || _g.aktarBaglantisi
                                 || _g.degistirBaglantisi)) {
        const int kb = _g.buyuk() ? 24 : 20;
        // The links stand at the right end of the row; the game's name
        // gives way to them.
        qreal sagSinir = sag;
        const QFont bf = yazi(12, 700);
        const QFontMetricsF bm(bf);
        const bool pc = _g.sinif == KartSinifi::pc;
        for (const auto& [var, anahtar, metin, ipucu] :
             {std::tuple{_g.degistirBaglantisi, u"degistir"_s, u"Değiştir"_s, u"Cihaz, kol ya da oyun değiştir"_s},
              std::tuple{_g.aktarBaglantisi, u"aktar"_s, u"Aktar"_s,
                         pc ? u"Oturumu boş bir PC'ye taşı"_s : u"Oturumu boş bir masaya taşı"_s}}) {
            if (!var)
                continue;
            const qreal g = bm.horizontalAdvance(metin);
            if (sagSinir - g < sol)
                break;
            const QRectF alan(sagSinir - g, y + 2, g, kb);
            p.setFont(bf);
            p.setPen(c(_g.baglanti));
            p.drawText(alan, Qt::AlignRight | Qt::AlignVCenter, metin);
            _baglantilar.append({alan.toAlignedRect().adjusted(-3, -3, 3, 3), anahtar});
            _ipuclari.append({alan.toAlignedRect(), ipucu});
            sagSinir -= g + 10;
        }
        const qreal sag = sagSinir;
        qreal kx = sol;
        for (int i = 0; i < _g.kolSayisi && kx + kb <= sag; ++i) {
            simgeBoya(p, CerceveSimgesi::oyunKolu, QRectF(int(kx), int(y + 2), kb, kb), c(_g.rozetRengi));
            kx += kb + 2;
        }
        if (!_g.oyunAdi.isEmpty()) {
            kx += _g.kolSayisi > 0 ? 4 : 0;
            const QFont f = yazi(12, 500);
            const QFontMetricsF fm(f);
            p.setFont(f);
            p.setPen(c(_g.ikincil));
            p.drawText(QRectF(kx, y + 2, std::max<qreal>(0, sag - kx), kb), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(_g.oyunAdi, Qt::ElideRight, std::max<qreal>(0, sag - kx)));
        }
    }
}

void PsKarti::tabanBoya(QPainter& p, qreal sol, qreal sag, const Dikey& dk) const
{
    const DareRenk& r = renk();
    const KartYazilari yz = KartYazilari::of(_g.boyut);
    const qreal alt = dk.alt;
    const qreal taban = dk.taban;
    if (_g.cubuk) {
        const QRectF iz(sol, alt - 4, sag - sol, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(_g.sinif == KartSinifi::simulator ? QColor(255, 255, 255, 0x33) : c(r.dolgu));
        p.drawRoundedRect(iz, 2, 2);
        if (*_g.cubuk > 0) {
            p.setBrush(c(_g.vurgu));
            p.drawRoundedRect(QRectF(iz.left(), iz.top(), std::max(4.0, iz.width() * *_g.cubuk), 4), 2, 2);
        }
    }
    const QFont rakamYazi = yazi(yz.rakam + (_g.kucuk() ? 0 : 2), 800);
    const QFontMetricsF fr(rakamYazi);
    const QFont tutarYazi = yazi(yz.tutar, 800);
    const QFontMetricsF ft(tutarYazi);
    qreal tutarG = 0;
    if (_g.tutar) {
        const QString t = money::formatTl(*_g.tutar);
        tutarG = ft.horizontalAdvance(t);
        p.setFont(tutarYazi);
        p.setPen(c(_g.birincil));
        p.drawText(QRectF(sag - tutarG - 1, taban - ft.height(), tutarG + 1, ft.height()),
                   Qt::AlignRight | Qt::AlignBottom, t);
    }
    const qreal solG = std::max<qreal>(0, sag - sol - (tutarG ? tutarG + 8 : 0));
    p.setFont(rakamYazi);
    p.setPen(c(_g.rakamRengi));
    p.drawText(QRectF(sol, taban - fr.height(), solG, fr.height()), Qt::AlignLeft | Qt::AlignBottom, _g.rakam);
    // The status line runs above both the figure and the amount.
    const QFont durumYazi = yazi(11, _g.durumKalin ? 800 : 500);
    const QFontMetricsF fd(durumYazi);
    const qreal durumY = dk.durum;
    p.setFont(durumYazi);
    p.setPen(c(_g.durumRengi));
    p.drawText(QRectF(sol, durumY, sag - sol, fd.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fd.elidedText(_g.durumSatiri, Qt::ElideRight, sag - sol));
}

// --- the drop overlay -----------------------------------------------------------------

class SuruklenenKart::Kaplama final : public QWidget
{
public:
    explicit Kaplama(QWidget* ust) : QWidget(ust)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QString yazi;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QColor ana = c(renk().ana);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor dolgu = ana;
        dolgu.setAlphaF(0.82);
        p.setPen(QPen(ana, 3));
        p.setBrush(dolgu);
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 8, 8);
        p.setPen(Qt::white);
        p.setFont(Tema::yazi(16, 800));
        p.drawText(rect(), Qt::AlignCenter, yazi);
    }
};

// --- the card on the floor ----------------------------------------------------------

SuruklenenKart::SuruklenenKart(DareStore& d, const Station& s, QWidget* parent)
    : QWidget(parent), _d(d), _masa(s), _sinif(kartSinifi(s)), _kart(new PsKarti),
      _uzunBasma(new QTimer(this))
{
    setObjectName(u"suruklenenKart"_s);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setCursor(Qt::PointingHandCursor);
    _uzunBasma->setSingleShot(true);
    _uzunBasma->setInterval(QApplication::styleHints()->mousePressAndHoldInterval());
    connect(_uzunBasma, &QTimer::timeout, this, [this] {
        if (!_basilan)
            return;
        _menuAcildi = true;
        _basilan.reset();
        menuAc(mapTo(window(), rect().center()));
    });
    cerceveKur();
    _kaplama = new Kaplama(this);
}

void SuruklenenKart::cerceveKur()
{
    const QColor vurgu = c(_kart->gorunum().vurgu);
    if (_cerceve) {
        _kart->setParent(nullptr);
        delete _cerceve;
    }
    if (_sinif == KartSinifi::bilardo)
        _cerceve = new BilardoCercevesi(c(_masa.kenarRengi()), _masa.cepli(), vurgu, _kart, false, this);
    else
        _cerceve = new CihazCercevesi(_sinif == KartSinifi::simulator || _sinif == KartSinifi::pc,
                                      _sinif == KartSinifi::pc, vurgu, _kart, this);
    _cerceve->setGeometry(rect());
    _cerceve->show();
    _kart->show();
}

void SuruklenenKart::guncelle(const Station& s, const KartGorunumu& g)
{
    const bool yeniCerceve = kartSinifi(s) != _sinif || s.psType != _masa.psType;
    _masa = s;
    _sinif = kartSinifi(s);
    _kart->ayarla(g);
    // A billiard match shows its score in the middle row of a card that is
    // not small.
    const Session* o = _d.oturumlar.find(_masa.id);
    if (_sinif == KartSinifi::bilardo && o && o->bilardo && !g.kucuk()) {
        if (!_skor)
            _skor = new BilardoSkorKutusu(_d, _masa.id, *o->bilardo, g.buyuk(), _kart);
        else
            _skor->ayarla(*o->bilardo, g.buyuk());
        _kart->ortaKutusuAyarla(_skor);
    } else if (_skor) {
        _kart->ortaKutusuAyarla(nullptr);
        _skor->hide();
        _skor->deleteLater();
        _skor = nullptr;
    }
    istemciParcalari(s, g);
    if (yeniCerceve)
        cerceveKur();
    if (auto* b = qobject_cast<BilardoCercevesi*>(_cerceve))
        b->ayarla(c(s.kenarRengi()), s.cepli(), c(g.vurgu), g.parlak);
    else if (auto* k = qobject_cast<CihazCercevesi*>(_cerceve))
        k->renkAyarla(c(g.vurgu));
}

void SuruklenenKart::istemciParcalari(const Station& s, const KartGorunumu& g)
{
    const bool istemci = DareStore::istemciMasasi(s) && _d.istemciKullanilir(s);
    const QString id = s.id;
    DareStore* d = &_d;
    std::optional<std::pair<QString, QList<TalepSatiri::Eylem>>> talep;
    bool baglantiUstte = false;
    bool baglantiOrtada = false;
    if (istemci && !g.oturumVar) {
        baglantiUstte = !g.kucuk();
        if (g.bosTuru != BosSatir::bakim)
            if (const auto t = _d.simTalepleri.value(id))
                talep = std::pair{u"Süre istiyor · "_s + t->sureYazi(),
                                  QList<TalepSatiri::Eylem>{{u"Reddet"_s, [d, id] { d->simTalepReddet(id); }}}};
    } else if (istemci && g.durum == StationState::duraklatildi && _d.simDevamBekleyen().contains(id)) {
        talep = std::pair{u"Devam etmek istiyor"_s,
                          QList<TalepSatiri::Eylem>{{u"Devam ettir"_s, [d, id] { DareIslemleri::devamEt(*d, id); }},
                                                     {u"Reddet"_s, [d, id] { d->simDevamReddet(id); }}}};
    } else if (g.oturumVar && _sinif == KartSinifi::simulator && ZeminAyarlari::of(_d).oyun && !g.kucuk()) {
        baglantiOrtada = true;
    }
    const bool bagli = ajan_durumu::bagli(id);
    const bool koyu = _sinif == KartSinifi::simulator;
    if (baglantiUstte || baglantiOrtada) {
        if (!_baglanti)
            _baglanti = new SimBaglanti(bagli, koyu || baglantiOrtada, _sinif == KartSinifi::pc && !baglantiOrtada);
        else
            _baglanti->ayarla(bagli, koyu || baglantiOrtada, _sinif == KartSinifi::pc && !baglantiOrtada);
    }
    if (talep) {
        if (!_talep)
            _talep = new TalepSatiri(talep->first, talep->second);
        else
            _talep->ayarla(talep->first, talep->second);
    }
    // The middle row of a session: the strip, else the connection line;
    // the score box of a billiard match was placed before.
    if (!_skor)
        _kart->ortaKutusuAyarla(g.oturumVar ? (talep ? static_cast<QWidget*>(_talep)
                                                     : baglantiOrtada ? static_cast<QWidget*>(_baglanti) : nullptr)
                                            : nullptr);
    _kart->bosKutulariAyarla(g.oturumVar ? nullptr : (baglantiUstte ? _baglanti : nullptr),
                             g.oturumVar ? nullptr : (talep ? _talep : nullptr));
    // What the card no longer shows goes, with the strip's animation.
    if (!talep && _talep) {
        _talep->hide();
        _talep->deleteLater();
        _talep = nullptr;
    }
    if (!baglantiUstte && !baglantiOrtada && _baglanti) {
        _baglanti->hide();
        _baglanti->deleteLater();
        _baglanti = nullptr;
    }
}

bool SuruklenenKart::suruklenebilir() const
{
    if (!dare_screen::ekler(this).masaBirak)
        return false;
    const Session* o = _d.oturumlar.find(_masa.id);
    return o && !o->oyunsuz && (_d.modul(Modul::masaAktar) || _d.modul(Modul::hesapBirlestir));
}

bool SuruklenenKart::kabulEder(const QString& kaynakId) const
{
    // The rule is asked at the moment of the drag, not at the floor's clock.
    return DareIslemleri::birakilabilir(_d, kaynakId, _masa.id, saat::simdi());
}

bool SuruklenenKart::kaplamaGorunur() const
{
    return _kaplama->isVisible();
}

QString SuruklenenKart::kaplamaYazisi() const
{
    return _kaplama->yazi;
}

void SuruklenenKart::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    _cerceve->setGeometry(rect());
    _kaplama->setGeometry(rect());
}

void SuruklenenKart::focusInEvent(QFocusEvent* olay)
{
    QWidget::focusInEvent(olay);
    _kart->odakAyarla(true);
}

void SuruklenenKart::focusOutEvent(QFocusEvent* olay)
{
    QWidget::focusOutEvent(olay);
    _kart->odakAyarla(false);
}

void SuruklenenKart::dokun()
{
    dare_screen::psyeDokun(this, _d, _masa);
}

std::optional<QString> PsKarti::ipucuAt(QPoint nokta) const
{
    for (const auto& [alan, metin] : _ipuclari)
        if (alan.contains(nokta))
            return metin;
    return std::nullopt;
}

std::optional<QString> PsKarti::baglantiAt(QPoint nokta) const
{
    for (const auto& [alan, anahtar] : _baglantilar)
        if (alan.contains(nokta))
            return anahtar;
    return std::nullopt;
}

void SuruklenenKart::menuAc(QPoint pencereKonumu)
{
    if (const auto& menu = dare_screen::ekler(this).kartMenusu)
        menu(this, _d, _masa, pencereKonumu);
}

void SuruklenenKart::mousePressEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton) {
        _basilan = olay->position().toPoint();
        _menuAcildi = false;
        if (dare_screen::ekler(this).kartMenusu)
            _uzunBasma->start();
    }
    olay->accept();
}

void SuruklenenKart::mouseMoveEvent(QMouseEvent* olay)
{
    if (!_basilan || !(olay->buttons() & Qt::LeftButton))
        return;
    if ((olay->position().toPoint() - *_basilan).manhattanLength() < QApplication::startDragDistance())
        return;
    _uzunBasma->stop();
    _basilan.reset();
    if (suruklenebilir())
        surukle();
}

void SuruklenenKart::mouseReleaseEvent(QMouseEvent* olay)
{
    _uzunBasma->stop();
    if (olay->button() == Qt::RightButton) {
        menuAc(mapTo(window(), olay->position().toPoint()));
        return;
    }
    if (olay->button() != Qt::LeftButton)
        return;
    const bool tiklama = _basilan.has_value() && !_menuAcildi && rect().contains(olay->position().toPoint());
    _basilan.reset();
    if (!tiklama)
        return;
    const std::optional<QString> baglanti = _kart->baglantiAt(_kart->mapFrom(this, olay->position().toPoint()));
    if (baglanti == u"aktar"_s)
        MasaAktarDialog::ac(this, _d, _masa);
    else if (baglanti == u"degistir"_s)
        OturumDegistirDialog::ac(this, _d, _masa);
    else
        dokun();
}

void SuruklenenKart::keyPressEvent(QKeyEvent* olay)
{
    switch (olay->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        dokun();
        return;
    case Qt::Key_Menu:
        menuAc(mapTo(window(), rect().center()));
        return;
    case Qt::Key_F10:
        if (olay->modifiers() & Qt::ShiftModifier) {
            menuAc(mapTo(window(), rect().center()));
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // The floor's cards in the order they stand, not the scroll area's
        // scrolling.
        if (olay->modifiers() == Qt::NoModifier || olay->modifiers() == Qt::KeypadModifier) {
            for (QWidget* w = parentWidget(); w; w = w->parentWidget())
                if (auto* zemin = qobject_cast<DareScreen*>(w)) {
                    zemin->komsuKartaGec(this, olay->key());
                    return;
                }
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(olay);
}

void SuruklenenKart::surukle()
{
    auto* veri = new QMimeData;
    veri->setData(mimeTuru, _masa.id.toUtf8());
    // The box under the pointer: the station's name on the accent colour.
    const QFont f = Tema::yazi(15, 800);
    const QFontMetrics fm(f);
    const QSize kutu(fm.horizontalAdvance(_masa.name) + 32, fm.height() + 18);
    const qreal oran = devicePixelRatioF();
    QPixmap resim(QSize(kutu.width() + 16, kutu.height() + 16) * oran);
    resim.setDevicePixelRatio(oran);
    resim.fill(Qt::transparent);
    {
        QPainter p(&resim);
        p.setRenderHint(QPainter::Antialiasing);
        for (int i = 6; i > 0; --i) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 10));
            p.drawRoundedRect(QRectF(8 - i + 2, 8 - i + 4, kutu.width() + 2 * i - 4, kutu.height() + 2 * i - 4), 8 + i, 8 + i);
        }
        p.setBrush(c(renk().ana));
        p.drawRoundedRect(QRectF(8, 8, kutu.width(), kutu.height()), 8, 8);
        p.setPen(Qt::white);
        p.setFont(f);
        p.drawText(QRectF(8, 8, kutu.width(), kutu.height()), Qt::AlignCenter, _masa.name);
    }
    QPointer<SuruklenenKart> ben(this);
    auto* solgun = new QGraphicsOpacityEffect(this);
    solgun->setOpacity(0.4);
    setGraphicsEffect(solgun);
    auto* drag = new QDrag(this);
    drag->setMimeData(veri);
    drag->setPixmap(resim);
    drag->setHotSpot(QPoint(8, 8));
    _surukleniyor = true;
    drag->exec(Qt::MoveAction);
    if (!ben)
        return;
    _surukleniyor = false;
    setGraphicsEffect(nullptr);
}

void SuruklenenKart::dragEnterEvent(QDragEnterEvent* olay)
{
    if (!olay->mimeData()->hasFormat(mimeTuru)) {
        olay->ignore();
        return;
    }
    const QString kaynak = QString::fromUtf8(olay->mimeData()->data(mimeTuru));
    if (!kabulEder(kaynak)) {
        olay->ignore();
        return;
    }
    _kaplama->yazi = _d.oturumlar.contains(_masa.id) ? u"Hesabı birleştir"_s : u"Buraya taşı"_s;
    _kaplama->setGeometry(rect());
    _kaplama->raise();
    _kaplama->show();
    olay->acceptProposedAction();
}

void SuruklenenKart::dragMoveEvent(QDragMoveEvent* olay)
{
    if (_kaplama->isVisible())
        olay->acceptProposedAction();
    else
        olay->ignore();
}

void SuruklenenKart::dragLeaveEvent(QDragLeaveEvent* olay)
{
    _kaplama->hide();
    QWidget::dragLeaveEvent(olay);
}

void SuruklenenKart::dropEvent(QDropEvent* olay)
{
    const bool kabul = _kaplama->isVisible();
    _kaplama->hide();
    if (!kabul) {
        olay->ignore();
        return;
    }
    olay->acceptProposedAction();
    const QString kaynak = QString::fromUtf8(olay->mimeData()->data(mimeTuru));
    const QString hedef = _masa.id;
    // The drag's own loop is still running; the confirmation waits for it.
    QPointer<SuruklenenKart> ben(this);
    QTimer::singleShot(0, this, [ben, kaynak, hedef] {
        if (!ben)
            return;
        if (const auto& birak = dare_screen::ekler(ben).masaBirak)
            birak(ben, ben->_d, kaynak, hedef);
    });
}
