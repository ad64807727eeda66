#include "features/shell/bildirim_kutusu.h"

#include "core/gunluk.h"
#include "features/shell/tema.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

BildirimKutusu::BildirimKutusu(QWidget* pencere)
    : QWidget(pencere), _etiket(new QLabel(this)), _sayac(new QTimer(this))
{
    setObjectName(QStringLiteral("bildirimKutusu"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 12, 16, 12);
    duzen->addWidget(_etiket);
    _etiket->setTextFormat(Qt::PlainText);
    _etiket->setWordWrap(true);
    _etiket->setFont(Tema::yazi(14));
    _sayac->setSingleShot(true);
    _sayac->setInterval(sureMs);
    connect(_sayac, &QTimer::timeout, this, &BildirimKutusu::siradaki);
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

void BildirimKutusu::ekle(const QString& metin)
{
    _kuyruk << metin;
    if (!_sayac->isActive())
        siradaki();
}

void BildirimKutusu::siradaki()
{
    if (_kuyruk.isEmpty()) {
        _gorunen.clear();
        hide();
        return;
    }
    _gorunen = _kuyruk.takeFirst();
    _etiket->setText(_gorunen);
    _etiket->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(yaziRengi().name()));
    yerlestir();
    show();
    raise();
    _sayac->start();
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
    _etiket->setMaximumWidth(qMin(enGenis, 560) - 32);
    adjustSize();
    const QSize boy = sizeHint().boundedTo(QSize(enGenis, pencere->height()));
    resize(boy);
    move((pencere->width() - boy.width()) / 2, pencere->height() - boy.height() - 16);
}

bool BildirimKutusu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == parentWidget() && olay->type() == QEvent::Resize && isVisible())
        yerlestir();
    return QWidget::eventFilter(nesne, olay);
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

void bildir(QWidget* baglam, const QString& metin)
{
    if (auto* kutu = BildirimKutusu::pencereninki(baglam))
        kutu->ekle(metin);
    else
        gunluk::yaz(u"kabuk", QStringLiteral("pencere yok, bildirim gösterilemedi: ") + metin);
}

} // namespace widgets
