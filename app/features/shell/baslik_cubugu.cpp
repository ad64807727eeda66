#include "features/shell/baslik_cubugu.h"

#include "features/shell/marka.h"
#include "features/shell/pencere_dugmesi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/zelvanto_isareti.h"
#include "platform/host_arayuzu.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

PencereCubugu::PencereCubugu(const QString& baslik, PencereHizmeti* hizmet, std::function<void()> kapanisYaz,
                             QWidget* parent)
    : QWidget(parent), _hizmet(hizmet), _kapanisYaz(std::move(kapanisYaz)), _ad(baslik)
{
    const QString paket = marka::markaPaketi();
    setFixedHeight(32);
    auto* d = new QHBoxLayout(this);
    d->setContentsMargins(12, 0, 0, 1);
    d->setSpacing(0);
    _isaret = new ZelvantoIsareti(17, isaretRengi(paket), renk().yazi);
    d->addWidget(_isaret, 0, Qt::AlignVCenter);
    d->addSpacing(8);
    _baslik = new QLabel(baslikMetni(baslik, paket));
    _baslik->setTextFormat(Qt::PlainText);
    _baslik->setFont(Tema::yazi(12));
    _baslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _baslik->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    _baslik->installEventFilter(this);
    d->addWidget(_baslik, 1);
    _kucult = new PencereDugmesi(Simge::kucult, false, this);
    _kucult->setToolTip(QStringLiteral("Simge durumuna küçült"));
    _buyut = new PencereDugmesi(Simge::buyut, false, this);
    _buyut->setToolTip(QStringLiteral("Büyüt"));
    _kapat = new PencereDugmesi(Simge::kapat, true, this);
    _kapat->setToolTip(QStringLiteral("Kapat"));
    d->addWidget(_kucult);
    d->addWidget(_buyut);
    d->addWidget(_kapat);
    connect(_kucult, &QAbstractButton::clicked, this, &PencereCubugu::kucult);
    connect(_buyut, &QAbstractButton::clicked, this, &PencereCubugu::buyutYaDaGeriYukle);
    connect(_kapat, &QAbstractButton::clicked, this, &PencereCubugu::kapat);
    renkleriUygula();
}

void PencereCubugu::renkleriUygula()
{
    // The bar outlives theme changes (the shell below it is rebuilt, the
    // bar is not), so it takes the colours and the venue type's mark of the
    // theme in force each time.
    if (!_isaret)
        return;
    const DareRenk& r = renk();
    const QString paket = marka::markaPaketi();
    const auto imza = std::make_tuple(r.yazi, r.yaziSoluk, r.pencereCubugu, paket);
    if (_renkImzasi == imza)
        return;
    _renkImzasi = imza;
    _isaret->renkleriAyarla(isaretRengi(paket), r.yazi);
    // The venue type of the marks may be set after the bar was built.
    _baslik->setText(baslikMetni(_ad, paket));
    yaziRengiAyarla(_baslik, r.yaziSoluk);
    update();
}

void PencereCubugu::changeEvent(QEvent* olay)
{
    QWidget::changeEvent(olay);
    if (olay->type() == QEvent::PaletteChange || olay->type() == QEvent::StyleChange)
        renkleriUygula();
}

QString PencereCubugu::baslikMetni(const QString& baslik, const QString& paket)
{
    QString metin = QStringLiteral("zelvanto ") + marka::paketMarkasi(paket).rozet + QStringLiteral(" · Dare");
    const QString ad = baslik.trimmed();
    if (!ad.isEmpty())
        metin += QStringLiteral(" — ") + ad;
    return metin;
}

QRgb PencereCubugu::isaretRengi(const QString& paket)
{
    return paket == QLatin1String("ps") ? 0xFF5B82FF : marka::markaRengi(paket);
}

QString PencereCubugu::metin() const
{
    return _baslik->text();
}

void PencereCubugu::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(r.pencereCubugu));
    p.fillRect(QRect(0, height() - 1, width(), 1), DareRenk::c(r.kenar));
}

bool PencereCubugu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne != _baslik)
        return QWidget::eventFilter(nesne, olay);
    // Only a press or a drag asks for the window: the label also sees the
    // hide and destroy events of the window's own teardown, when the
    // service may be half gone.
    const QEvent::Type tur = olay->type();
    if (tur != QEvent::MouseButtonPress && tur != QEvent::MouseMove && tur != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(nesne, olay);
    QWidget* pencere = _hizmet ? _hizmet->pencere() : window();
    switch (olay->type()) {
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(olay);
        if (m->button() != Qt::LeftButton)
            break;
        // The window system moves the window where it can; else we follow
        // the pointer ourselves.
        QWindow* w = pencere ? pencere->windowHandle() : nullptr;
        if (w && w->startSystemMove())
            return true;
        _surukleniyor = true;
        _surukleme = m->globalPosition().toPoint() - (pencere ? pencere->frameGeometry().topLeft() : QPoint());
        return true;
    }
    case QEvent::MouseMove:
        if (_surukleniyor && pencere) {
            pencere->move(static_cast<QMouseEvent*>(olay)->globalPosition().toPoint() - _surukleme);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        _surukleniyor = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(nesne, olay);
}

void PencereCubugu::kucult()
{
    if (_hizmet)
        _hizmet->kucult();
    else
        window()->showMinimized();
}

void PencereCubugu::buyutYaDaGeriYukle()
{
    if (_hizmet) {
        if (_hizmet->buyukMu())
            _hizmet->geriYukle();
        else
            _hizmet->buyut();
        return;
    }
    if (window()->isMaximized())
        window()->showNormal();
    else
        window()->showMaximized();
}

void PencereCubugu::kapat()
{
    if (_kapanisYaz)
        _kapanisYaz();
    // A close request: start-up intercepts it, saves and then destroys.
    if (_hizmet)
        _hizmet->pencere()->close();
    else
        window()->close();
}
