#include "features/dare/talep_satiri.h"

#include "features/dare/sag_panel_simgeleri.h"
#include "features/shell/tema.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

QFont baglantiYazisi()
{
    QFont f = Tema::yazi(11, 800);
    f.setUnderline(true);
    return f;
}

constexpr int simgeAlani = 22;

} // namespace

TalepBaglantisi::TalepBaglantisi(const QString& metin, QWidget* parent) : QAbstractButton(parent)
{
    setText(metin);
    setAccessibleName(metin);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

QSize TalepBaglantisi::sizeHint() const
{
    const QFontMetrics fm(baglantiYazisi());
    return {fm.horizontalAdvance(text()) + 4, fm.height() + 4};
}

void TalepBaglantisi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(baglantiYazisi());
    p.setPen(Qt::white);
    p.drawText(rect(), Qt::AlignCenter, text());
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

TalepSatiri::TalepSatiri(const QString& metin, const QList<Eylem>& eylemler, QWidget* parent)
    : QWidget(parent), _solgun(new QGraphicsOpacityEffect(this))
{
    setObjectName(u"talepSatiri"_s);
    _solgun->setOpacity(1.0);
    setGraphicsEffect(_solgun);
    ayarla(metin, eylemler);
}

TalepSatiri::~TalepSatiri()
{
    if (_animasyon)
        _animasyon->stop();
}

void TalepSatiri::ayarla(const QString& metin, const QList<Eylem>& eylemler)
{
    _metin = metin;
    setAccessibleName(metin);
    bool ayni = eylemler.size() == _eylemler.size();
    for (qsizetype i = 0; ayni && i < eylemler.size(); ++i)
        ayni = eylemler.at(i).first == _eylemler.at(i).first;
    _eylemler = eylemler;
    if (!ayni) {
        qDeleteAll(_baglantilar);
        _baglantilar.clear();
        for (qsizetype i = 0; i < _eylemler.size(); ++i) {
            auto* b = new TalepBaglantisi(_eylemler.at(i).first, this);
            connect(b, &QAbstractButton::clicked, this, [this, i] {
                if (i < _eylemler.size() && _eylemler.at(i).second) {
                    const auto f = _eylemler.at(i).second;
                    f();
                }
            });
            b->show();
            _baglantilar << b;
        }
    }
    yerlestir();
    update();
}

double TalepSatiri::opaklik() const
{
    return _solgun->opacity();
}

QSize TalepSatiri::sizeHint() const
{
    return {200, 26};
}

void TalepSatiri::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (_animasyon)
        return;
    // One animation for the strip's life: there and back, over and over.
    _animasyon = new QVariantAnimation(this);
    _animasyon->setStartValue(enAz);
    _animasyon->setKeyValueAt(0.5, 1.0);
    _animasyon->setEndValue(enAz);
    _animasyon->setDuration(2 * yarimTurMs);
    _animasyon->setEasingCurve(QEasingCurve::InOutSine);
    _animasyon->setLoopCount(-1);
    connect(_animasyon, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { _solgun->setOpacity(v.toDouble()); });
    _animasyon->start();
}

void TalepSatiri::yerlestir()
{
    int x = width() - 8;
    for (qsizetype i = _baglantilar.size() - 1; i >= 0; --i) {
        TalepBaglantisi* b = _baglantilar.at(i);
        const QSize s = b->sizeHint();
        x -= s.width();
        b->setGeometry(x, (height() - s.height()) / 2, s.width(), s.height());
        x -= 6;
    }
}

void TalepSatiri::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlestir();
}

void TalepSatiri::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(turuncu));
    p.drawRoundedRect(QRectF(rect()), 6, 6);
    const qreal s = std::min(16, height() - 4);
    panelSimgesiCiz(p, PanelSimgesi::el, QRectF(6, (height() - s) / 2, s, s), Qt::white);
    const int sag = _baglantilar.isEmpty() ? width() - 8 : _baglantilar.first()->x() - 6;
    const QFont f = Tema::yazi(12, 800);
    const QFontMetricsF fm(f);
    const qreal x = 6 + simgeAlani;
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(x, 0, std::max<qreal>(0, sag - x), height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(_metin, Qt::ElideRight, std::max<qreal>(0, sag - x)));
}
