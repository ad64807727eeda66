#include "features/shell/cerceve/menu_paneli.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/dama_serit.h"
#include "features/shell/menu_tablosu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

MenuSatirDugmesi::MenuSatirDugmesi(const MenuSatiri& satir, const QString& yazi, bool secili, int rozet, QWidget* parent)
    : QAbstractButton(parent), _yazi(yazi), _secili(secili), _rozet(rozet)
{
    const DareRenk& r = renk();
    setObjectName(u"menu_"_s + satir.etiket);
    setText(yazi);
    setToolTip(duzIpucu(yazi));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setFixedHeight(38);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _ikon = cerceveSimgesi(satir.simge, secili ? QColor(Qt::white) : DareRenk::c(r.menuYazi), 20);
}

namespace {

// The badge's pill: at least 20 wide, the count and 10 more.
int rozetGenisligi(int rozet)
{
    if (rozet <= 0)
        return 0;
    return std::max(20, QFontMetrics(Tema::yazi(11, 700)).horizontalAdvance(QString::number(rozet)) + 10);
}

} // namespace

QRect MenuSatirDugmesi::yaziAlani() const
{
    // The row's margins (8 each side), the icon's place (42), the room
    // after the text (10) and the badge with its gap.
    const int rozetYeri = _rozet > 0 ? rozetGenisligi(_rozet) + 6 : 0;
    return QRect(8 + 42, 0, std::max(0, width() - 8 - 42 - 10 - 8 - rozetYeri), height());
}

bool MenuSatirDugmesi::yazisiSigar() const
{
    // A long entry takes two lines; it never ends in an ellipsis.
    const QRect alan = yaziAlani();
    const QRect gereken = QFontMetrics(Tema::yazi(14, 700)).boundingRect(alan, Qt::TextWordWrap, _yazi);
    return gereken.width() <= alan.width() && gereken.height() <= alan.height();
}

void MenuSatirDugmesi::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF alan = QRectF(rect()).adjusted(8, 1, -8, -1);
    if (_secili) {
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.menuSecili));
        p.drawRoundedRect(alan, 8, 8);
        p.setBrush(DareRenk::c(r.ana));
        p.drawRoundedRect(QRectF(alan.left(), alan.top() + 6, 3, alan.height() - 12), 1.5, 1.5);
    } else if (underMouse()) {
        QColor c = DareRenk::c(r.menuYazi);
        c.setAlphaF(0.08);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(alan, 8, 8);
    }
    const QColor yaziRengi = _secili ? QColor(Qt::white) : DareRenk::c(r.menuYazi);
    _ikon.paint(&p, QRect(int(alan.left()) + 12, height() / 2 - 10, 20, 20));
    qreal sag = alan.right() - 10;
    if (_rozet > 0) {
        const QString s = QString::number(_rozet);
        const QFont f = Tema::yazi(11, 700);
        const int gen = rozetGenisligi(_rozet);
        const QRectF rozet(sag - gen, height() / 2.0 - 10, gen, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.hata));
        p.drawRoundedRect(rozet, 10, 10);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(rozet, Qt::AlignCenter, s);
        sag = rozet.left() - 6;
    }
    const QFont f = Tema::yazi(14, _secili ? 700 : 500);
    p.setFont(f);
    p.setPen(yaziRengi);
    // An entry longer than the row goes on to a second line, never cut.
    const QRectF metinAlani(alan.left() + 42, 0, sag - alan.left() - 42, height());
    p.drawText(metinAlani, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, _yazi);
}

MenuPaneli::MenuPaneli(QWidget* parent) : QWidget(parent)
{
    setObjectName(u"solMenu"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* ic = new QWidget;
    _liste = new QVBoxLayout(ic);
    _liste->setContentsMargins(0, 8, 0, 12);
    _liste->setSpacing(1);
    // A short window shows the rows that fit whole; the wheel brings the rest.
    auto* kaydirma = _kaydirma = new KesmeyenKaydirma;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    // No stop for Tab on a strip that shows no focus.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A light scroll bar would cut into the dark menu; the wheel still
    // scrolls a long menu on a short window.
    kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setStyleSheet(u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    kaydirma->setWidget(ic);
    l->addWidget(kaydirma);
}

int MenuPaneli::kiraRozeti(const DareStore& d)
{
    // Offers for this venue, extension offers, statements to approve and
    // payments the firms reported.
    using namespace JovaKiraIslemleri;
    return int(jovaIstekleri(d).size() + jovaUzatmalar(d).size() + jovaDonemGruplari(d).size()
               + jovaFirmaOdemeBekleyen(d).size());
}

int MenuPaneli::geriBildirimRozeti(const AppSettings& a)
{
    return a.okunmamisCevap();
}

MenuSatirDugmesi* MenuPaneli::satirDugmesi(int satir) const
{
    for (const auto& [i, d] : _dugmeler)
        if (i == satir)
            return d;
    return nullptr;
}

void MenuPaneli::guncelle(int secili, const AppSettings& ayarlar, const DareStore& d, qreal olcek)
{
    const DareRenk& r = renk();
    setFixedWidth(int(200 * olcek));
    const auto& tablo = menu::satirlar();
    // What will be drawn; an unchanged menu is left as it is.
    QStringList imza{QString::number(secili), QString::number(int(ayarlar.paket))};
    for (int i = 0; i < tablo.size(); ++i) {
        if (!menu::listelenir(tablo[i], ayarlar))
            continue;
        int rozet = 0;
        if (tablo[i].etiket == u"Kiralık makineler"_s)
            rozet = kiraRozeti(d);
        else if (tablo[i].etiket == u"Geri bildirim"_s)
            rozet = geriBildirimRozeti(ayarlar);
        imza << QString::number(i) + u'/' + QString::number(rozet);
    }
    if (imza == _imza)
        return;
    _imza = imza;
    while (QLayoutItem* oge = _liste->takeAt(0)) {
        if (QWidget* w = oge->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete oge;
    }
    _ogeler.clear();
    _dugmeler.clear();
    if (ayarlar.paket == Paket::jova) {
        auto* serit = new DamaSerit(8, 0xFFFFFFFF);
        _liste->addWidget(serit);
        _liste->addSpacing(6);
    }
    QString oncekiGrup;
    for (int i = 0; i < tablo.size(); ++i) {
        const MenuSatiri& satir = tablo[i];
        if (!menu::listelenir(satir, ayarlar))
            continue;
        if (satir.grup != oncekiGrup) {
            // Shown in Turkish capitals: "Sistem" reads SİSTEM.
            const QString baslik = QLocale(QLocale::Turkish).toUpper(satir.grup);
            // The muted group colour, lifted where it would be too faint on the menu.
            auto* b = duzYazi(baslik, 11, 700, okunur_yazi::yeterli(r.menuGrup, r.menu), nullptr, 1.2);
            b->setContentsMargins(20, oncekiGrup.isEmpty() ? 6 : 14, 12, 4);
            _liste->addWidget(b);
            _ogeler.append(baslik);
            oncekiGrup = satir.grup;
        }
        int rozet = 0;
        if (satir.etiket == u"Kiralık makineler"_s)
            rozet = kiraRozeti(d);
        else if (satir.etiket == u"Geri bildirim"_s)
            rozet = geriBildirimRozeti(ayarlar);
        const QString yazi = menu::yazisi(satir, ayarlar.paket);
        auto* dugme = new MenuSatirDugmesi(satir, yazi, i == secili, rozet);
        connect(dugme, &QAbstractButton::clicked, this, [this, i] { Q_EMIT secildi(i); });
        _liste->addWidget(dugme);
        _ogeler.append(yazi);
        _dugmeler.append({i, dugme});
    }
    _liste->addStretch(1);
    // On a short window the selected row may sit below the fold.
    if (QPointer<MenuSatirDugmesi> secilen = satirDugmesi(secili))
        QTimer::singleShot(0, this, [this, secilen] {
            if (!secilen)
                return;
            // The rows must have their places before the scroll is set.
            _liste->activate();
            _kaydirma->widget()->resize(_kaydirma->viewport()->width(),
                                        _kaydirma->widget()->heightForWidth(_kaydirma->viewport()->width()) > 0
                                            ? _kaydirma->widget()->heightForWidth(_kaydirma->viewport()->width())
                                            : _kaydirma->widget()->sizeHint().height());
            _kaydirma->ensureWidgetVisible(secilen, 0, 24);
        });
}

void MenuPaneli::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(renk().menu));
}
