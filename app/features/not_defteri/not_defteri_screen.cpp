#include "features/not_defteri/not_defteri_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/not_islemleri.h"
#include "features/not_defteri/not_penceresi.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

enum class NotSimgesi { kalem, cop };

// Drawn on the shell's 24 × 24 grid, in the palette's colour.
QIcon notSimgesi(NotSimgesi s, const QColor& renk, int boyut = 18)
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
        if (s == NotSimgesi::kalem) {
            p.drawPolygon(QPolygonF({QPointF(4, 20), QPointF(5, 15), QPointF(16, 4), QPointF(20, 8),
                                     QPointF(9, 19)}));
            p.drawLine(QPointF(13.5, 6.5), QPointF(17.5, 10.5));
        } else {
            p.drawLine(QPointF(4, 7), QPointF(20, 7));
            p.drawLine(QPointF(9.5, 7), QPointF(10, 4));
            p.drawLine(QPointF(10, 4), QPointF(14, 4));
            p.drawLine(QPointF(14, 4), QPointF(14.5, 7));
            p.drawPolyline(QPolygonF({QPointF(6, 7), QPointF(7, 20), QPointF(17, 20), QPointF(18, 7)}));
            p.drawLine(QPointF(10, 11), QPointF(10, 16));
            p.drawLine(QPointF(14, 11), QPointF(14, 16));
        }
        p.end();
        ikon.addPixmap(pm);
    }
    return ikon;
}

QAbstractButton* simgeDugmesiNot(NotSimgesi s, const QString& ipucu, const QString& ad)
{
    auto* d = new QToolButton;
    d->setObjectName(ad);
    d->setIcon(notSimgesi(s, DareRenk::c(renk().yaziSoluk)));
    d->setIconSize(QSize(18, 18));
    d->setToolTip(ipucu);
    d->setAccessibleName(ipucu);
    d->setAutoRaise(true);
    d->setFocusPolicy(Qt::StrongFocus);
    d->setFixedSize(36, 36);
    d->setCursor(Qt::PointingHandCursor);
    return d;
}

QWidget* kartIcerigiNot(const DareNotu& n, bool yoneticiGoruyor, QAbstractButton* degistir, QAbstractButton* sil)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* yatay = new QHBoxLayout(w);
    yatay->setContentsMargins(0, 0, 0, 0);
    yatay->setSpacing(8);
    auto* dikey = new QVBoxLayout;
    dikey->setSpacing(4);
    if (n.yonetici) {
        QString satir = u"Yönetici notu"_s;
        if (yoneticiGoruyor)
            satir += n.kasiyerGorsun ? u" · kasiyer görüyor"_s : u" · kasiyer görmüyor"_s;
        auto* y = duzYazi(satir, 12, 800, r.uyari);
        y->setObjectName(u"yoneticiSatiri"_s);
        dikey->addWidget(y);
    }
    auto* metin = duzYazi(n.metin, 14, 400, r.yazi);
    metin->setObjectName(u"metin"_s);
    metin->setWordWrap(true);
    metin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dikey->addWidget(metin);
    auto* alt = duzYazi(n.yazan + u" · "_s + ortak::tarihSaat(n.tarih), 12, 400, r.yaziSoluk);
    alt->setObjectName(u"altSatir"_s);
    dikey->addWidget(alt);
    yatay->addLayout(dikey, 1);
    if (degistir)
        yatay->addWidget(degistir, 0, Qt::AlignTop);
    if (sil)
        yatay->addWidget(sil, 0, Qt::AlignTop);
    return w;
}

} // namespace

NotKarti::NotKarti(const DareNotu& not_, bool yoneticiGoruyor, std::function<void()> degistir,
                   std::function<void()> sil, QWidget* parent)
    : QWidget(parent), _id(not_.id)
{
    if (degistir) {
        _degistir = simgeDugmesiNot(NotSimgesi::kalem, u"Değiştir"_s, u"degistir"_s);
        connect(_degistir, &QAbstractButton::clicked, this, [f = std::move(degistir)] {
            // Queued: the card is drawn anew while the dialog is open.
            QTimer::singleShot(0, f);
        });
    }
    if (sil) {
        _sil = simgeDugmesiNot(NotSimgesi::cop, u"Sil"_s, u"sil"_s);
        connect(_sil, &QAbstractButton::clicked, this, [f = std::move(sil)] { QTimer::singleShot(0, f); });
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Kutu(kartIcerigiNot(not_, yoneticiGoruyor, _degistir, _sil), QMargins(16, 12, 8, 12)));
}

NotDefteriScreen::NotDefteriScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"notDefteriScreen"_s);
    const bool yonetici = a.secili.rol == Rol::yonetici;
    _ekle = new QPushButton(u"Not ekle"_s);
    _ekle->setObjectName(u"notEkle"_s);
    _ekle->setProperty("dolu", true);
    _ekle->setIcon(simge(Simge::arti, Qt::white));
    connect(_ekle, &QPushButton::clicked, this, [this] {
        // A turn later, and not delivered to the screen: it may go while
        // the dialog is open.
        QTimer::singleShot(0, [g = QPointer<NotDefteriScreen>(this)] {
            if (g)
                g->_duzenle({});
        });
    });

    _liste = new QWidget;
    _listeDuzeni = new QVBoxLayout(_liste);
    _listeDuzeni->setContentsMargins(0, 0, 0, 0);
    _listeDuzeni->setSpacing(10);
    auto* sayfa = new Sayfa(u"Not defteri"_s,
                            yonetici ? u"Normal notlar yalnızca kasada görünür. Yönetici notları telefonda da görünür."_s
                                     : u"Notlar yalnızca kasada görünür."_s,
                            {_ekle}, _liste, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &NotDefteriScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &NotDefteriScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &NotDefteriScreen::planla);
    yenile();
}

void NotDefteriScreen::planla()
{
    _planlayici->start();
}

QList<NotKarti*> NotDefteriScreen::kartlar() const
{
    return _liste->findChildren<NotKarti*>(Qt::FindDirectChildrenOnly);
}

void NotDefteriScreen::yenile()
{
    _planlayici->stop();
    const Kullanici ben = _a.secili;
    const bool yonetici = ben.rol == Rol::yonetici;
    const QList<DareNotu> notlar = NotIslemleri::notlar(_d, ben);
    // Most notifications are about other things (a sale, a session): the
    // cards stay, and with them a focused button.
    QString imza = ben.anahtar() + u'\x1f' + ben.ad + u'\x1f' + QString::number(int(ben.rol));
    for (const DareNotu& n : notlar)
        imza += u'\x1e' + n.id + u'\x1f' + n.metin + u'\x1f' + n.yazan + u'\x1f' + n.tarih.iso()
                + (n.yonetici ? u"y"_s : u"-"_s) + (n.kasiyerGorsun ? u"k"_s : u"-"_s);
    if (imza == _imza && _listeDuzeni->count() > 0)
        return;
    _imza = imza;

    while (QLayoutItem* o = _listeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    if (notlar.isEmpty()) {
        _listeDuzeni->addWidget(new BosDurum(u"Henüz not yok."_s));
        return;
    }
    for (const DareNotu& n : notlar) {
        const bool degisir = NotIslemleri::notuDegistirebilir(n, ben);
        std::function<void()> degistir, sil;
        if (degisir) {
            degistir = [this, g = QPointer<NotDefteriScreen>(this), n] {
                if (g)
                    _duzenle(n);
            };
            sil = [this, g = QPointer<NotDefteriScreen>(this), n] {
                if (g)
                    _sil(n);
            };
        }
        _listeDuzeni->addWidget(new NotKarti(n, yonetici, std::move(degistir), std::move(sil), _liste));
    }
}

void NotDefteriScreen::_duzenle(const std::optional<DareNotu>& not_)
{
    QPointer<NotDefteriScreen> gozcu(this);
    // The window, not the screen, holds the dialog: the shell may drop the
    // screen while the dialog is open.
    Modal<NotPenceresi> p(this, not_, _a.secili.rol == Rol::yonetici);
    p.exec();
    const std::optional<NotSonucu> sonuc = p ? p->sonuc() : std::nullopt;
    if (!gozcu || !sonuc)
        return;
    const std::optional<QString> id = not_ ? std::optional<QString>(not_->id) : std::nullopt;
    if (const auto ret = NotIslemleri::notKaydet(_d, id, sonuc->kasiyerGorsun, _a.secili, sonuc->metin,
                                                 sonuc->yonetici, true))
        widgets::bildir(this, *ret);
}

void NotDefteriScreen::_sil(const DareNotu& not_)
{
    QPointer<NotDefteriScreen> gozcu(this);
    const bool evet = widgets::onayIste(window(), u"Bu not silinsin mi?"_s, u"Sil"_s);
    if (!gozcu || !evet)
        return;
    if (const auto ret = NotIslemleri::notSil(_d, not_.id, _a.secili))
        widgets::bildir(this, *ret);
}
