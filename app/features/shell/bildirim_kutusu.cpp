#include "features/shell/bildirim_kutusu.h"

#include "core/gunluk.h"
#include "core/saat.h"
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
    if (!_sayac->isActive())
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
    if (_gorunenSure == 0) // nothing on screen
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
        hide();
        return;
    }
    const Bekleyen b = _kuyruk.takeFirst();
    _gorunen = b.metin;
    _gorunenSure = b.sureMs;
    _bitis = saat::simdi().addMs(b.sureMs);
    _etiket->setText(_gorunen);
    _etiket->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(yaziRengi().name()));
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

void bildir(QWidget* baglam, const QString& metin, int sureMs)
{
    if (auto* kutu = BildirimKutusu::pencereninki(baglam))
        kutu->ekle(metin, sureMs);
    else
        gunluk::yaz(u"kabuk", QStringLiteral("pencere yok, bildirim gösterilemedi: ") + metin);
}

} // namespace widgets
