#include "features/shell/bildirim_kutusu.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

BildirimKutusu::BildirimKutusu(QWidget* pencere)
    : QWidget(pencere), _etiket(new QLabel(this)), _eylem(new QPushButton(this)), _kapat(new QToolButton(this)),
      _sayac(new QTimer(this))
{
    setObjectName(QStringLiteral("bildirimKutusu"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 16, 12);
    duzen->setSpacing(12);
    duzen->addWidget(_etiket, 1);
    _eylem->setObjectName(QStringLiteral("bildirimEylemi"));
    _eylem->setFlat(true);
    _eylem->setCursor(Qt::PointingHandCursor);
    _eylem->setFont(Tema::yazi(14, 800));
    connect(_eylem, &QPushButton::clicked, this, [this] {
        // The action may put up a notice of its own; this one goes first.
        const std::function<void()> is = _eylemIsi;
        kapat();
        if (is)
            is();
    });
    duzen->addWidget(_eylem);
    auto* kapat = static_cast<QToolButton*>(_kapat);
    kapat->setAutoRaise(true);
    _kapat->setObjectName(QStringLiteral("bildirimKapat"));
    _kapat->setText(QStringLiteral("✕"));
    _kapat->setToolTip(QStringLiteral("Kapat"));
    _kapat->setAccessibleName(QStringLiteral("Kapat"));
    _kapat->setCursor(Qt::PointingHandCursor);
    connect(_kapat, &QAbstractButton::clicked, this, &BildirimKutusu::kapat);
    duzen->addWidget(_kapat);
    _eylem->hide();
    _kapat->hide();
    _etiket->setTextFormat(Qt::PlainText);
    _etiket->setWordWrap(true);
    _etiket->setFont(Tema::yazi(14));
    _sayac->setSingleShot(true);
    connect(_sayac, &QTimer::timeout, this, &BildirimKutusu::sureyiDenetle);
    pencere->installEventFilter(this);
    hide();
}

BildirimKutusu* BildirimKutusu::pencereninki(QWidget* baglam)
{
    QWidget* pencere = baglam ? baglam->window() : QApplication::activeWindow();
    if (!pencere)
        return nullptr;
    if (auto* var = pencere->findChild<BildirimKutusu*>(QString(), Qt::FindDirectChildrenOnly))
        return var;
    return new BildirimKutusu(pencere);
}

void BildirimKutusu::ekle(const QString& metin, int sureMs)
{
    _kuyruk.append({metin, qMax(1, sureMs)});
    // A notice that waits to be closed gives way to the next one.
    if (!_sayac->isActive() || _kalici)
        siradaki();
}

void BildirimKutusu::hemenGoster(const QString& metin, int sureMs, const QString& eylem,
                                 std::function<void()> eylemIsi)
{
    goster(metin, qMax(1, sureMs), eylem, std::move(eylemIsi));
}

void BildirimKutusu::kapat()
{
    if (_gorunenSure == 0)
        return;
    siradaki();
}

QStringList BildirimKutusu::bekleyenler() const
{
    QStringList l;
    for (const Bekleyen& b : _kuyruk)
        l << b.metin;
    return l;
}

void BildirimKutusu::sureyiDenetle()
{
    if (_gorunenSure == 0 || _kalici) // nothing on screen, or it waits to be closed
        return;
    // The register's clock is put right now and then: a clock set back must
    // not keep a notice up for longer than its own length once more.
    const Tarih simdi = saat::simdi();
    qint64 kalanMs = (_bitis.us() - simdi.us()) / 1000;
    if (kalanMs > _gorunenSure) {
        kalanMs = _gorunenSure;
        _bitis = simdi.addMs(kalanMs);
    }
    if (kalanMs > 0) {
        _sayac->start(int(kalanMs));
        return;
    }
    siradaki();
}

void BildirimKutusu::siradaki()
{
    _sayac->stop();
    if (_kuyruk.isEmpty()) {
        _gorunen.clear();
        _gorunenSure = 0;
        _kalici = false;
        _eylemIsi = {};
        hide();
        return;
    }
    const Bekleyen b = _kuyruk.takeFirst();
    goster(b.metin, b.sureMs, QString(), {});
}

void BildirimKutusu::goster(const QString& metin, int sureMs, const QString& eylem, std::function<void()> eylemIsi)
{
    _sayac->stop();
    _gorunen = metin;
    _gorunenSure = sureMs;
    _kalici = !eylem.isEmpty();
    _eylemIsi = std::move(eylemIsi);
    _bitis = saat::simdi().addMs(sureMs);
    _etiket->setText(_gorunen);
    _eylem->setText(eylem);
    _eylem->setVisible(_kalici);
    _kapat->setVisible(_kalici);
    renkleriUygula();
    // Only a notice with buttons takes the pointer; the others let clicks
    // through to the screen beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents, !_kalici);
    yerlestir();
    show();
    raise();
    _sayac->start(_gorunenSure);
}

// Like the toolkit's snack bar: a dark strip on a light theme and a light
// one on a dark theme, so it stands out from the screen either way.
bool BildirimKutusu::koyuTema()
{
    return DareRenk::c(renk().arka).lightness() < 128;
}

QColor BildirimKutusu::zemin()
{
    return DareRenk::c(koyuTema() ? renk().yazi : renk().menu);
}

QColor BildirimKutusu::yaziRengi()
{
    return koyuTema() ? DareRenk::c(renk().panel) : QColor(Qt::white);
}

void BildirimKutusu::yerlestir()
{
    QWidget* pencere = parentWidget();
    const int enGenis = qMax(120, pencere->width() - 48);
    int etiketEnFazla = qMin(enGenis, 560) - 32;
    if (_kalici) {
        // The buttons take their room from the text's, which stays on one
        // line while it fits.
        etiketEnFazla = qMax(80, etiketEnFazla - _eylem->sizeHint().width() - _kapat->sizeHint().width() - 24);
        _etiket->setMinimumWidth(qMin(_etiket->fontMetrics().horizontalAdvance(_gorunen) + 2, etiketEnFazla));
    } else {
        _etiket->setMinimumWidth(0);
    }
    _etiket->setMaximumWidth(etiketEnFazla);
    adjustSize();
    const QSize boy = sizeHint().boundedTo(QSize(enGenis, pencere->height()));
    resize(boy);
    // Above the frame's status bar when the window has one: over it, the
    // notice hid the day's figures a cashier reads there.
    int alt = pencere->height();
    const auto* durum = pencere->findChild<QWidget*>(QStringLiteral("durumCubugu"));
    if (durum && durum->isVisible())
        alt = qMin(alt, durum->mapTo(pencere, QPoint(0, 0)).y());
    move((pencere->width() - boy.width()) / 2, alt - boy.height() - 16);
}

bool BildirimKutusu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize && isVisible())
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
}

void BildirimKutusu::renkleriUygula()
{
    const QString yazi = yaziRengi().name();
    // The accent, made to stand out from the strip's own colour.
    const QColor ana = DareRenk::c(renk().ana);
    const QString vurgu = (koyuTema() ? ana.darker(140) : ana.lighter(160)).name();
    const std::pair<QWidget*, QString> sayfalar[] = {
        {_etiket, QStringLiteral("color: %1; background: transparent;").arg(yazi)},
        {_eylem, QStringLiteral("QPushButton { color: %1; background: transparent; border: none; padding: 2px 6px; }")
                     .arg(vurgu)},
        {_kapat, QStringLiteral("QToolButton { color: %1; background: transparent; border: none; }").arg(yazi)}};
    // Set only when it differs: a sheet set anew restyles the widget, which
    // would come back here.
    for (const auto& [w, sayfa] : sayfalar)
        if (w->styleSheet() != sayfa)
            w->setStyleSheet(sayfa);
}

void BildirimKutusu::changeEvent(QEvent* olay)
{
    QWidget::changeEvent(olay);
    // The theme switched while a notice is up: the strip is painted in the
    // new colours, its text and buttons follow.
    if (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::StyleChange)
        renkleriUygula();
}

void BildirimKutusu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(zemin());
    p.drawRoundedRect(QRectF(rect()), 6, 6);
}

namespace widgets {

void bildir(QWidget* baglam, const QString& metin, int sureMs)
{
    if (auto* kutu = BildirimKutusu::pencereninki(baglam))
        kutu->ekle(metin, sureMs);
    else
        gunluk::yaz(u"kabuk", QStringLiteral("pencere yok, bildirim gösterilemedi: ") + metin);
}

void bildirHemen(QWidget* baglam, const QString& metin, int sureMs, const QString& eylem,
                 std::function<void()> eylemIsi)
{
    if (auto* kutu = BildirimKutusu::pencereninki(baglam))
        kutu->hemenGoster(metin, sureMs, eylem, std::move(eylemIsi));
    else
        gunluk::yaz(u"kabuk", QStringLiteral("pencere yok, bildirim gösterilemedi: ") + metin);
}

} // namespace widgets
