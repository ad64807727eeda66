#include "features/dare/sag_panel.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/pc_kontrol_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/tedarikci_islemleri.h"
#include "features/dare/bekleyen_satiri.h"
#include "features/dare/dare_screen.h"
#include "features/dare/hizli_bekleyen.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace {

QColor panelRengi(QRgb r)
{
    return QColor::fromRgba(r);
}

QString ikiHanePanel(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

QString saatDakikaPanel(const Tarih& t)
{
    return ikiHanePanel(t.saat()) + u':' + ikiHanePanel(t.dakika());
}

QString masaAdiPanel(const DareStore& d, const QString& id)
{
    const Station* s = d.stationById(id);
    return s ? s->name : u"?"_s;
}

// The date as the licence seen mark writes it: no leading zeros.
QString gunYazisi(const Tarih& t)
{
    return QString::number(t.yil()) + u'-' + QString::number(t.ay()) + u'-' + QString::number(t.gun());
}

// A click on a station as on its card, when it still exists.
std::function<void(QWidget*)> dokun(DareStore& d, const QString& masaId)
{
    return [&d, masaId](QWidget* baglam) {
        if (const Station* s = d.stationById(masaId))
            dare_screen::psyeDokun(baglam, d, *s);
    };
}

PanelSatiri bilgi(const QString& anahtar, const QString& karo, QRgb yazi, QRgb arka, const QString& baslik,
                  const QString& detay, std::function<void(QWidget*)> eylem = {})
{
    PanelSatiri s;
    s.anahtar = anahtar;
    s.karo = karo;
    s.karoYazi = yazi;
    s.karoArka = arka;
    s.baslik = baslik;
    s.detay = detay;
    s.eylem = std::move(eylem);
    return s;
}

// --- sections 1 to 6 ----------------------------------------------------------------

void uyariBolumleri(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k, QList<PanelBolumu>& l)
{
    panel_kaynaklari::UyariIslemleri& uyari = panel_kaynaklari::uyari(k);
    const DareRenk& r = renk();
    if (d.modul(Modul::kacakOyun) && !d.kacakUyarilari.isEmpty()) {
        PanelBolumu b{1, u"Kaçak oyun şüphesi"_s, int(d.kacakUyarilari.size()), std::nullopt, {}};
        for (const auto& [id, u] : d.kacakUyarilari) {
            const QString masa = id;
            b.satirlar << PanelSatiri::istek(u"kacak:"_s + id, PanelSimgesi::uyari, masaAdiPanel(d, id) + u" · "_s + u.sebep,
                                u"Süre açık değil · "_s + saatDakikaPanel(u.zaman) + u"'den beri"_s, u"Süre aç"_s,
                                dokun(d, id), [&d, masa, &uyari](QWidget*) {
                                    uyari.kacakYoksayIsaretle(d, masa);
                                });
        }
        l << b;
    }
    if (panel_kaynaklari::AjanSunucusu* ajan = k.ajan; ajan && d.istemciAcik()) {
        const SiraliHarita<QString, Tarih> kopuk = ajan->kopukUyarilari();
        if (!kopuk.isEmpty()) {
            PanelBolumu b{2, u"zelvanto QOR koptu"_s, int(kopuk.size()), std::nullopt, {}};
            for (const auto& [id, zaman] : kopuk) {
                const QString masa = id;
                b.satirlar << PanelSatiri::istek(u"kopuk:"_s + id, PanelSimgesi::kopukBaglanti,
                                    masaAdiPanel(d, id) + u" · QOR bağlantısı yok"_s,
                                    QString::number(std::max<qint64>(0, zaman.minsTo(now)))
                                        + u" dk önce koptu · bilgisayar kilitsiz olabilir, kontrol edin"_s,
                                    u"Kontrol ettim"_s, [masa, ajan](QWidget*) { ajan->kopmaGoruldu(masa); });
            }
            l << b;
        }
    }
    if (const AppSettings* a = d.ayarlar; a && a->secili.rol != Rol::kasiyer) {
        const int sayi = a->lisansUyariSayisi(now);
        if (sayi > 0 && d.lisansUyarisiGorulen != gunYazisi(now)) {
            PanelBolumu b{3, u"Lisans ve belgeler"_s, sayi, r.uyari, {}};
            for (const YazilimLisansi& y : a->lisanslar) {
                if (!y.yaklasiyor(now))
                    continue;
                const qint64 kalan = y.kalanGun(now).value_or(0);
                const QString detay = kalan < 0    ? u"Süresi doldu"_s
                                      : kalan == 0 ? u"Bugün bitiyor"_s
                                                   : QString::number(kalan) + u" gün kaldı"_s;
                b.satirlar << PanelSatiri::istek(u"lisans:"_s + y.id, PanelSimgesi::takvimCarpi,
                                    y.ad + u" · "_s + QLocale(QLocale::Turkish).toLower(etiket(y.tur)), detay, u"Gördüm"_s,
                                    [&d, now](QWidget*) { d.lisansUyarisiGor(now); });
            }
            l << b;
        }
    }
    if (d.modul(Modul::arizaBakim)) {
        const SiraliHarita<QString, QString> bakim = d.bakimdakiler();
        if (!bakim.isEmpty()) {
            PanelBolumu b{4, u"Bakımda"_s, int(bakim.size()), r.yaziSoluk, {}};
            for (const auto& [id, not_] : bakim) {
                const QString masa = id;
                b.satirlar << PanelSatiri::istek(u"bakim:"_s + id, PanelSimgesi::anahtar, masaAdiPanel(d, id) + u" · bakımda"_s,
                                    not_.isEmpty() ? u"Süre açılmaz"_s : not_, u"Bakımı bitir"_s,
                                    [&d, masa](QWidget*) { PcKontrolIslemleri::bakimBitir(d, masa); });
            }
            l << b;
        }
    }
    if (!d.performansUyarilari.isEmpty()) {
        PanelBolumu b{5, u"Performans"_s, int(d.performansUyarilari.size()), std::nullopt, {}};
        for (const auto& [id, metin] : d.performansUyarilari) {
            const QString masa = id;
            b.satirlar << PanelSatiri::istek(u"performans:"_s + id, PanelSimgesi::termometre, masaAdiPanel(d, id) + u" · "_s + metin,
                                u"1,5 dakikadır sınırın üstünde · fanı ve havalandırmayı kontrol edin"_s,
                                u"Gördüm"_s, [&d, masa, &uyari](QWidget*) {
                                    uyari.performansGoruldu(d, masa);
                                });
        }
        l << b;
    }
    if (!d.yasakliUyarilari.isEmpty()) {
        PanelBolumu b{6, u"Yasaklı program"_s, int(d.yasakliUyarilari.size()), std::nullopt, {}};
        for (const auto& [id, u] : d.yasakliUyarilari) {
            const QString masa = id;
            b.satirlar << PanelSatiri::istek(u"yasakli:"_s + id, PanelSimgesi::yasak,
                                masaAdiPanel(d, id) + u" · "_s + u.first + u" açıldı"_s,
                                u"zelvanto QOR kapattı · "_s + saatDakikaPanel(u.second), u"Gördüm"_s,
                                [&d, masa, &uyari](QWidget*) { uyari.yasakliGoruldu(d, masa); });
        }
        l << b;
    }
}

// --- section 11 ---------------------------------------------------------------------

std::optional<PanelBolumu> hizliSatislar(DareStore& d)
{
    const QList<Session> satislar = DareIslemleri::acikHizliSatislar(d);
    if (satislar.isEmpty())
        return std::nullopt;
    const DareRenk& r = renk();
    PanelBolumu b{11, u"Açık hızlı satışlar"_s, int(satislar.size()), r.mor, {}};
    for (const Session& s : satislar)
        b.satirlar << bilgi(u"hizli:"_s + s.station.id, u"₺"_s, r.mor, r.morAcik, s.bill.title(),
                            QString::number(s.bill.lines().size()) + u" kalem · "_s + money::formatTl(s.bill.total()),
                            [&d, id = s.station.id](QWidget* baglam) {
                                // A quick sale's station stands only in its session.
                                if (const Session* o = DareIslemleri::sessionOf(std::as_const(d), id))
                                    dare_screen::psyeDokun(baglam, d, o->station);
                            });
    return b;
}

} // namespace

namespace sag_panel {

void reddiGoster(QWidget* baglam, const QString& metin)
{
    widgets::bildirHemen(baglam, metin, redSuresiMs);
}

PanelBolumu uyariBolumu(DareStore& d, const Tarih& now)
{
    const DareRenk& r = renk();
    PanelBolumu b{10, u"Uyarılar"_s, 0, std::nullopt, {}};
    QList<PanelSatiri>& l = b.satirlar;

    // 1. Time requests of free client stations.
    if (d.istemciAcik())
        for (const auto& [id, talep] : d.simTalepleri) {
            const Station* s = d.stationById(id);
            if (!s)
                continue;
            l << bilgi(u"talep:"_s + id, u"⏱"_s, r.uyari, r.uyariAcik, s->name + u" · süre istiyor"_s,
                       talep.sureYazi() + u" · "_s + QString::number(std::max<qint64>(0, talep.zaman.minsTo(now)))
                           + u" dk önce"_s,
                       dokun(d, id));
        }

    // 2. Time warnings of timed sessions whose time still runs.
    const int esik = d.ayarlar ? d.ayarlar->onUyariDakika : 5;
    for (const Station& s : std::as_const(d.masalar)) {
        const Session* o = DareIslemleri::sessionOf(std::as_const(d), s.id);
        if (!o || !o->plannedMinutes || o->endedAt)
            continue;
        const Tarih son = o->startedAt.addMins(*o->plannedMinutes).addUs(o->duraklamaSuresi(now));
        const qint64 kalan = now.usTo(son);
        if (kalan < 0) {
            QString gecen = widgets::sureYazi(std::chrono::microseconds(-kalan));
            gecen.remove(u'−');
            l << bilgi(u"doldu:"_s + s.id, u"!"_s, r.uyari, r.uyariAcik, s.name + u" · süre doldu"_s,
                       gecen + u" önce"_s, dokun(d, s.id));
            continue;
        }
        const qint64 m = kalan / Tarih::usDakika;
        if (m < esik)
            l << bilgi(u"bitiyor:"_s + s.id, QString::number(m + 1), r.uyari, r.uyariAcik,
                       s.name + u" · süre bitiyor"_s, QString::number(m + 1) + u" dk kaldı"_s);
    }

    // 3. Appointments about to begin.
    if (d.modul(Modul::randevu))
        for (const Randevu& rv : SalonIslemleri::yaklasanRandevular(d, now)) {
            const Station* s = rv.masaId ? d.stationById(*rv.masaId) : nullptr;
            QString detay = s                                 ? s->name
                            : rv.alan && !rv.alan->isEmpty() ? *rv.alan
                                                               : u"Masa seçilmedi"_s;
            detay += u" · "_s + QString::number(rv.kisi) + u" kişi"_s;
            if (s && DareIslemleri::sessionOf(std::as_const(d), s->id))
                detay += u" · masa şu an dolu!"_s;
            l << bilgi(u"randevu:"_s + rv.id, u"R"_s, r.mor, r.morAcik,
                       saatDakikaPanel(rv.baslangic) + u" randevu · "_s + rv.ad, detay);
        }

    // 4. Rentals past their return.
    if (d.modul(Modul::kiralama))
        for (const Kiralama& k : SalonIslemleri::aktifKiralamalar(d)) {
            if (!k.gecikti(now))
                continue;
            l << bilgi(u"kiralama:"_s + k.id, u"K"_s, r.uyari, r.uyariAcik,
                       u"Kiralama gecikti · "_s + SalonIslemleri::kiralamaAdi(d, k),
                       k.cihaz + u" · "_s + widgets::tarihKisa(k.planlananIade) + u" teslim edilecekti"_s);
        }

    // 5. Critical stock.
    if (d.modul(Modul::stok)) {
        const QList<Product> kritik = StokIslemleri::kritikUrunler(d);
        if (!kritik.isEmpty()) {
            QStringList adlar;
            for (const Product& p : kritik.mid(0, 3))
                adlar << p.name + u" ("_s + QString::number(p.stok) + u')';
            l << bilgi(u"stok"_s, u"S"_s, r.uyari, r.uyariAcik,
                       u"Kritik stok · "_s + QString::number(kritik.size()) + u" ürün"_s, adlar.join(u", "_s));
        }
    }

    // 6. Supplier reminders.
    if (d.modul(Modul::stok) && d.modul(Modul::tedarikci)) {
        int i = 0;
        for (const auto& [baslik, detay] : TedarikciIslemleri::tedarikciHatirlatmalari(d, now))
            l << bilgi(u"tedarikci:"_s + QString::number(i++) + u':' + baslik, u"T"_s, r.ana, r.anaAcik, baslik,
                       detay);
    }

    b.sayi = int(l.size());
    if (l.isEmpty()) {
        PanelSatiri bos;
        bos.tur = PanelSatiri::Tur::bos;
        bos.anahtar = u"bos"_s;
        bos.baslik = u"Uyarı yok"_s;
        l << bos;
    }
    return b;
}

QList<PanelBolumu> bolumler(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k)
{
    QList<PanelBolumu> l;
    uyariBolumleri(d, now, k, l);
    for (auto* bolum : {&istemciBolumu, &uygulamaBolumu, &qrBolumu})
        if (auto b = bolum(d, now, k))
            l << *b;
    l << uyariBolumu(d, now);
    if (auto b = hizliSatislar(d))
        l << *b;
    if (auto b = beklemeBolumu(d, now))
        l << *b;
    return l;
}

} // namespace sag_panel

// --- the row kinds -------------------------------------------------------------------

PanelBaslik::PanelBaslik(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"panelBaslik"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PanelBaslik::ayarla(const QString& metin, int sayi, std::optional<QRgb> renk)
{
    if (metin == _metin && sayi == _sayi && renk == _renk)
        return;
    _metin = metin;
    _sayi = sayi;
    _renk = renk;
    setAccessibleName(metin);
    update();
}

QRgb PanelBaslik::rozetRengi() const
{
    return _renk.value_or(DareRenk::hataKirmizi);
}

QSize PanelBaslik::sizeHint() const
{
    return {268, 34};
}

void PanelBaslik::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = Tema::yazi(14, 800);
    const QFontMetricsF fm(f);
    const qreal y = height() - 24;
    const QString rozet = _sayi > 0 ? QString::number(_sayi) : QString();
    const QFont rf = Tema::yazi(11, 800);
    const QFontMetricsF rm(rf);
    const qreal rozetG = rozet.isEmpty() ? 0 : rm.horizontalAdvance(rozet) + 14;
    const qreal metinG = std::min(fm.horizontalAdvance(_metin), width() - rozetG - 8);
    p.setFont(f);
    p.setPen(panelRengi(r.yazi));
    p.drawText(QRectF(0, y, metinG + 1, 24), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(_metin, Qt::ElideRight, metinG + 1));
    if (rozet.isEmpty())
        return;
    const QRectF alan(metinG + 8, y + 3, rozetG, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(panelRengi(rozetRengi()));
    p.drawRoundedRect(alan, 9, 9);
    p.setFont(rf);
    p.setPen(Qt::white);
    p.drawText(alan, Qt::AlignCenter, rozet);
}

PanelDugmesi::PanelDugmesi(const QString& metin, bool dolu, QWidget* parent) : QAbstractButton(parent), _dolu(dolu)
{
    setText(metin);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize PanelDugmesi::sizeHint() const
{
    const QFontMetrics fm(Tema::yazi(13, 700));
    return {fm.horizontalAdvance(text()) + 24 + (_simge ? 24 : 0), 32};
}

void PanelDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool ustunde = underMouse() || isDown();
    if (_dolu) {
        p.setPen(Qt::NoPen);
        p.setBrush(panelRengi(ustunde ? r.anaKoyu : r.ana));
    } else {
        p.setPen(QPen(panelRengi(r.kenar), 1));
        p.setBrush(panelRengi(ustunde ? r.dolgu : r.panel));
    }
    p.drawRoundedRect(alan, 6, 6);
    const QColor yazi = _dolu ? QColor(Qt::white) : panelRengi(r.yazi);
    const QFont f = Tema::yazi(13, 700);
    const QFontMetricsF fm(f);
    const qreal simgeG = _simge ? 22 : 0;
    const qreal metinG = std::min(fm.horizontalAdvance(text()), width() - 12 - simgeG);
    qreal x = (width() - metinG - simgeG) / 2;
    if (_simge) {
        panelSimgesiCiz(p, *_simge, QRectF(x, (height() - 16) / 2.0, 16, 16), yazi);
        x += simgeG;
    }
    p.setFont(f);
    p.setPen(yazi);
    p.drawText(QRectF(x, 0, metinG + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(text(), Qt::ElideRight, metinG + 1));
    if (hasFocus()) {
        p.setPen(QPen(_dolu ? QColor(Qt::white) : panelRengi(r.ana), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(alan.adjusted(2.5, 2.5, -2.5, -2.5), 4, 4);
    }
}

SagPanelSatiri::SagPanelSatiri(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"panelSatiri"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SagPanelSatiri::ayarla(const PanelSatiri& s, std::function<void()> dokun)
{
    const bool degisti = s.karo != _s.karo || s.karoYazi != _s.karoYazi || s.karoArka != _s.karoArka
                         || s.baslik != _s.baslik || s.detay != _s.detay || bool(dokun) != bool(_dokun);
    _s = s;
    _dokun = std::move(dokun);
    if (!degisti)
        return;
    setFocusPolicy(_dokun ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(_dokun ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setAccessibleName(s.baslik);
    update();
}

QSize SagPanelSatiri::sizeHint() const
{
    return {268, 46};
}

void SagPanelSatiri::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF karo(0, (height() - 30) / 2.0, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(panelRengi(_s.karoArka));
    p.drawRoundedRect(karo, 6, 6);
    if (_s.karo == u"⏱"_s) {
        // Not every font has the stopwatch: it is drawn.
        panelSimgesiCiz(p, PanelSimgesi::zamanlayici, karo.adjusted(6, 6, -6, -6), panelRengi(_s.karoYazi));
    } else {
        p.setPen(panelRengi(_s.karoYazi));
        p.setFont(Tema::yazi(_s.karo.size() > 1 ? 12 : 14, 800));
        p.drawText(karo, Qt::AlignCenter, _s.karo);
    }
    const qreal x = 40;
    const qreal sag = width() - (_dokun ? 20 : 2);
    const QFont bf = Tema::yazi(13, 700);
    const QFont df = Tema::yazi(12, 500);
    const QFontMetricsF bm(bf), dm(df);
    const qreal ust = (height() - bm.height() - dm.height()) / 2;
    p.setFont(bf);
    p.setPen(panelRengi(r.yazi));
    p.drawText(QRectF(x, ust, sag - x, bm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               bm.elidedText(_s.baslik, Qt::ElideRight, sag - x));
    p.setFont(df);
    p.setPen(panelRengi(r.yaziSoluk));
    p.drawText(QRectF(x, ust + bm.height(), sag - x, dm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               dm.elidedText(_s.detay, Qt::ElideRight, sag - x));
    if (_dokun) {
        p.setPen(QPen(panelRengi(r.yaziSoluk), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const qreal o = height() / 2.0;
        p.drawPolyline(QPolygonF({QPointF(width() - 12, o - 5), QPointF(width() - 7, o), QPointF(width() - 12, o + 5)}));
    }
    if (hasFocus()) {
        p.setPen(QPen(panelRengi(r.ana), 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
}

void SagPanelSatiri::mouseReleaseEvent(QMouseEvent* olay)
{
    if (olay->button() == Qt::LeftButton && rect().contains(olay->position().toPoint()) && _dokun) {
        const auto f = _dokun;
        f();
    }
}

void SagPanelSatiri::keyPressEvent(QKeyEvent* olay)
{
    if (_dokun && (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter || olay->key() == Qt::Key_Space)) {
        const auto f = _dokun;
        f();
        return;
    }
    QWidget::keyPressEvent(olay);
}

namespace {

constexpr int icPanel = 10;
constexpr int simgeAlaniPanel = 24;
constexpr int dugmeYPanel = 32;
constexpr int reddetG = 84;

} // namespace

SimIstekSatiri::SimIstekSatiri(QWidget* parent)
    : QWidget(parent), _dugme(new PanelDugmesi(QString(), true, this)),
      _reddet(new PanelDugmesi(u"Reddet"_s, false, this))
{
    setObjectName(u"panelIstekSatiri"_s);
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
    connect(_dugme, &QAbstractButton::clicked, this, [this] {
        if (_eylem) {
            const auto f = _eylem;
            f();
        }
    });
    connect(_reddet, &QAbstractButton::clicked, this, [this] {
        if (_red) {
            const auto f = _red;
            f();
        }
    });
    _reddet->hide();
}

void SimIstekSatiri::ayarla(const PanelSatiri& s, std::function<void()> eylem, std::function<void()> red)
{
    const bool boy = s.baslik != _s.baslik || s.detay != _s.detay;
    const bool degisti = boy || s.simge != _s.simge || s.dugme != _s.dugme || s.reddetVar != _s.reddetVar;
    _s = s;
    _eylem = std::move(eylem);
    _red = std::move(red);
    if (!degisti)
        return;
    _dugme->setText(s.dugme);
    _dugme->setAccessibleName(s.dugme);
    _reddet->setVisible(s.reddetVar);
    setAccessibleName(s.baslik);
    if (boy) {
        _olcuGenislik = -1;
        updateGeometry();
    }
    dugmeleriYerlestir();
    update();
}

PanelDugmesi* SimIstekSatiri::reddet() const
{
    return _s.reddetVar ? _reddet : nullptr;
}

SimIstekSatiri::Olcu SimIstekSatiri::olcu(int genislik) const
{
    if (genislik == _olcuGenislik)
        return _olcu;
    const int metinG = std::max(40, genislik - 2 * icPanel - simgeAlaniPanel);
    static const QFontMetrics bm(Tema::yazi(13, 700)), dm(Tema::yazi(12, 500));
    const int b = bm.boundingRect(QRect(0, 0, metinG, 10000), Qt::TextWordWrap, _s.baslik).height();
    const int d = _s.detay.isEmpty() ? 0 : dm.boundingRect(QRect(0, 0, metinG, 10000), Qt::TextWordWrap, _s.detay).height();
    _olcuGenislik = genislik;
    _olcu = {b, d};
    return _olcu;
}

int SimIstekSatiri::heightForWidth(int genislik) const
{
    const Olcu o = olcu(genislik);
    return icPanel + o.baslik + (o.detay ? 2 + o.detay : 0) + 8 + dugmeYPanel + icPanel;
}

QSize SimIstekSatiri::sizeHint() const
{
    return {268, heightForWidth(268)};
}

void SimIstekSatiri::dugmeleriYerlestir()
{
    const int y = height() - icPanel - dugmeYPanel;
    const int g = width() - 2 * icPanel;
    if (_s.reddetVar) {
        _dugme->setGeometry(icPanel, y, g - reddetG - 6, dugmeYPanel);
        _reddet->setGeometry(width() - icPanel - reddetG, y, reddetG, dugmeYPanel);
    } else {
        _dugme->setGeometry(icPanel, y, g, dugmeYPanel);
    }
}

void SimIstekSatiri::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    dugmeleriYerlestir();
}

void SimIstekSatiri::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(panelRengi(r.uyariKenar), 1));
    p.setBrush(panelRengi(r.uyariAcik));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    panelSimgesiCiz(p, _s.simge, QRectF(icPanel, icPanel, 18, 18), panelRengi(r.uyari));
    const Olcu o = olcu(width());
    const int x = icPanel + simgeAlaniPanel;
    const int g = std::max(40, width() - 2 * icPanel - simgeAlaniPanel);
    p.setFont(Tema::yazi(13, 700));
    p.setPen(panelRengi(r.yazi));
    p.drawText(QRect(x, icPanel, g, o.baslik), Qt::TextWordWrap, _s.baslik);
    if (o.detay) {
        p.setFont(Tema::yazi(12, 500));
        p.setPen(panelRengi(r.yaziSoluk));
        p.drawText(QRect(x, icPanel + o.baslik + 2, g, o.detay), Qt::TextWordWrap, _s.detay);
    }
}

Bos::Bos(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"panelBos"_s);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Bos::ayarla(const QString& metin)
{
    if (metin == _metin)
        return;
    _metin = metin;
    setAccessibleName(metin);
    update();
}

QSize Bos::sizeHint() const
{
    const QFontMetrics fm(Tema::yazi(13, 500));
    const int h = fm.boundingRect(QRect(0, 0, 268, 1000), Qt::TextWordWrap, _metin).height();
    return {268, h + 10};
}

void Bos::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(Tema::yazi(13, 500));
    p.setPen(panelRengi(renk().yaziSoluk));
    p.drawText(rect().adjusted(0, 5, 0, -5), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, _metin);
}

// --- the panel -------------------------------------------------------------------------

SagPanel::SagPanel(DareStore& d, panel_kaynaklari::Kaynaklar kaynaklar, QWidget* parent)
    : ZeminParcasi(parent), _d(d), _kaynaklar(std::move(kaynaklar)), _kaydirma(new QScrollArea(this)), _icerik(new QWidget)
{
    setObjectName(u"sagPanel"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 0, 0, 0);
    l->setSpacing(0);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    _icerik->setObjectName(u"sagPanelIcerik"_s);
    _icerik->setAutoFillBackground(false);
    _duzen = new QVBoxLayout(_icerik);
    _duzen->setContentsMargins(14, 4, 14, 16);
    _duzen->setSpacing(6);
    _kaydirma->setWidget(_icerik);
    l->addWidget(_kaydirma);
    auto* ekle = new PanelDugmesi(u"Bekleyen ekle"_s, false, _icerik);
    ekle->simgeAyarla(PanelSimgesi::kisiArti);
    ekle->setObjectName(u"bekleyenEkle"_s);
    ekle->hide();
    connect(ekle, &QAbstractButton::clicked, this, &SagPanel::_hizliBekleyen);
    _ekle = ekle;
}

void SagPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), panelRengi(renk().panel));
    p.fillRect(QRect(0, 0, 1, height()), panelRengi(renk().kenar));
}

QWidget* SagPanel::satirWidget(const PanelSatiri& s)
{
    QPointer<SagPanel> ben(this);
    const auto bagla = [ben](const std::function<void(QWidget*)>& f) -> std::function<void()> {
        if (!f)
            return {};
        return [ben, f] {
            if (ben)
                f(ben);
        };
    };
    switch (s.tur) {
    case PanelSatiri::Tur::bilgi: {
        auto* w = new SagPanelSatiri(_icerik);
        w->ayarla(s, bagla(s.eylem));
        return w;
    }
    case PanelSatiri::Tur::istek: {
        auto* w = new SimIstekSatiri(_icerik);
        w->ayarla(s, bagla(s.eylem), bagla(s.red));
        return w;
    }
    case PanelSatiri::Tur::bos: {
        auto* w = new Bos(_icerik);
        w->ayarla(s.baslik);
        return w;
    }
    case PanelSatiri::Tur::bekleyen: {
        auto* w = new BekleyenSatiri(_d, _icerik);
        w->ayarla(*s.bekleyen, _now, s.masaBos);
        return w;
    }
    }
    return nullptr;
}

void SagPanel::yenile(const Tarih& now)
{
    _now = now;
    _bolumler = sag_panel::bolumler(_d, now, _kaynaklar);
    QPointer<SagPanel> ben(this);
    const auto bagla = [ben](const std::function<void(QWidget*)>& f) -> std::function<void()> {
        if (!f)
            return {};
        return [ben, f] {
            if (ben)
                f(ben);
        };
    };

    QList<QWidget*> sira;
    QHash<int, PanelBaslik*> basliklar;
    QHash<QString, QWidget*> satirlar;
    _bolumSatirlari.clear();
    for (const PanelBolumu& b : std::as_const(_bolumler)) {
        PanelBaslik* h = _basliklar.take(b.no);
        if (!h)
            h = new PanelBaslik(_icerik);
        h->ayarla(b.baslik, b.sayi, b.rozetRengi);
        basliklar.insert(b.no, h);
        sira << h;
        QList<QWidget*> bolum;
        for (const PanelSatiri& s : b.satirlar) {
            const QString anahtar = QString::number(b.no) + u'|' + s.anahtar;
            QWidget* w = _satirlar.take(anahtar);
            bool uygun = false;
            if (auto* x = qobject_cast<SagPanelSatiri*>(w); x && s.tur == PanelSatiri::Tur::bilgi) {
                x->ayarla(s, bagla(s.eylem));
                uygun = true;
            } else if (auto* x = qobject_cast<SimIstekSatiri*>(w); x && s.tur == PanelSatiri::Tur::istek) {
                x->ayarla(s, bagla(s.eylem), bagla(s.red));
                uygun = true;
            } else if (auto* x = qobject_cast<Bos*>(w); x && s.tur == PanelSatiri::Tur::bos) {
                x->ayarla(s.baslik);
                uygun = true;
            } else if (auto* x = qobject_cast<BekleyenSatiri*>(w); x && s.tur == PanelSatiri::Tur::bekleyen) {
                x->ayarla(*s.bekleyen, now, s.masaBos);
                uygun = true;
            }
            if (!uygun) {
                if (w) {
                    w->hide();
                    w->deleteLater();
                }
                w = satirWidget(s);
                ++_yapilan;
            }
            satirlar.insert(anahtar, w);
            bolum << w;
            sira << w;
        }
        _bolumSatirlari.insert(b.no, bolum);
        if (b.ekleDugmesi)
            sira << _ekle;
    }
    // What no section holds any more goes, later: it may be inside its own
    // click.
    for (QWidget* w : std::as_const(_satirlar)) {
        w->hide();
        w->deleteLater();
    }
    for (QWidget* w : std::as_const(_basliklar)) {
        w->hide();
        w->deleteLater();
    }
    _satirlar = satirlar;
    _basliklar = basliklar;
    diz(sira);
}

void SagPanel::diz(const QList<QWidget*>& sira)
{
    if (sira == _sira)
        return;
    _sira = sira;
    while (QLayoutItem* o = _duzen->takeAt(0))
        delete o;
    bool ilk = true;
    for (QWidget* w : sira) {
        // Sections stand apart from each other.
        if (qobject_cast<PanelBaslik*>(w) && !ilk)
            _duzen->addSpacing(8);
        ilk = false;
        _duzen->addWidget(w);
        w->show();
    }
    if (!sira.contains(_ekle))
        _ekle->hide();
    _duzen->addStretch(1);
    // Keyboard order follows the column.
    QList<QWidget*> odak;
    for (QWidget* w : sira) {
        if (w->focusPolicy() != Qt::NoFocus)
            odak << w;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            odak << b;
    }
    for (qsizetype i = 1; i < odak.size(); ++i)
        setTabOrder(odak.at(i - 1), odak.at(i));
}

QList<PanelBaslik*> SagPanel::basliklar() const
{
    QList<PanelBaslik*> l;
    for (QWidget* w : _sira)
        if (auto* b = qobject_cast<PanelBaslik*>(w))
            l << b;
    return l;
}

QList<QWidget*> SagPanel::satirlar(const QString& baslik) const
{
    for (const PanelBolumu& b : _bolumler)
        if (b.baslik == baslik)
            return _bolumSatirlari.value(b.no);
    return {};
}

void SagPanel::_hizliBekleyen()
{
    Modal<HizliBekleyenPenceresi> p(this, _d);
    p.exec();
}

PanelSatiri PanelSatiri::istek(const QString& anahtar, PanelSimgesi simge, const QString& baslik, const QString& detay,
                               const QString& dugme, std::function<void(QWidget*)> eylem,
                               std::function<void(QWidget*)> red)
{
    PanelSatiri s;
    s.tur = Tur::istek;
    s.anahtar = anahtar;
    s.simge = simge;
    s.baslik = baslik;
    s.detay = detay;
    s.dugme = dugme;
    s.reddetVar = bool(red);
    s.eylem = std::move(eylem);
    s.red = std::move(red);
    return s;
}
