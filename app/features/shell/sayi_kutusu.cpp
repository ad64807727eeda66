#include "features/shell/sayi_kutusu.h"

#include "features/shell/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>

SayiKutusu::SayiKutusu(std::optional<double> deger, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent)
    : QWidget(parent), _dinleyici(std::move(dinleyici)), _ayar(ayar), _verilen(deger), _alan(new QLineEdit(this))
{
    const DareRenk& r = renk();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    if (!ayar.etiket.isEmpty()) {
        auto* etiket = new QLabel(ayar.etiket, this);
        etiket->setTextFormat(Qt::PlainText);
        etiket->setFont(Tema::yazi(12));
        etiket->setStyleSheet(QStringLiteral("color: %1;").arg(DareRenk::c(r.yaziSoluk).name()));
        duzen->addWidget(etiket);
    }
    duzen->addWidget(_alan);

    _alan->setText(gosterim(deger));
    _alan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _alan->setFont(Tema::yazi(14, 600));
    _alan->setStyleSheet(QStringLiteral("QLineEdit { font-size: 14px; font-weight: 600; color: %1; }")
                             .arg(DareRenk::c(r.yazi).name()));
    _alan->setEnabled(ayar.etkin);
    _alan->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (!ayar.sonek.isEmpty()) {
        _sonek = new QLabel(ayar.sonek, _alan);
        _sonek->setTextFormat(Qt::PlainText);
        _sonek->setFont(Tema::yazi(13));
        _sonek->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                                  .arg(DareRenk::c(r.yaziSoluk).name()));
        _sonek->adjustSize();
        _alan->setTextMargins(0, 0, _sonek->width() + 6, 0);
        _alan->installEventFilter(this);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (ayar.genislik > 0)
        setFixedWidth(ayar.genislik);
    connect(_alan, &QLineEdit::textEdited, this, &SayiKutusu::duzenlendi);
}

QString SayiKutusu::metin() const
{
    return _alan->text();
}

void SayiKutusu::duzenlendi(const QString& metin)
{
    const auto sonuc = duzenlemeSonucu(metin, _ayar.negatifOlur, _ayar.ondalikOlur);
    if (sonuc && _dinleyici)
        _dinleyici(*sonuc);
}

void SayiKutusu::degerAyarla(std::optional<double> deger)
{
    const auto yazilan = sayiOku(_alan->text());
    const bool ayni = deger.has_value() == yazilan.has_value() && (!deger || *deger == *yazilan);
    if (!ayni && deger != _verilen)
        _alan->setText(gosterim(deger));
    _verilen = deger;
}

QString SayiKutusu::gosterim(std::optional<double> deger)
{
    if (!deger)
        return QString();
    const double v = *deger;
    if (std::isfinite(v) && v == std::round(v) && std::fabs(v) < 9e15)
        return QString::number(qint64(std::llround(v)));
    return QString::number(v, 'g', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
}

std::optional<double> SayiKutusu::sayiOku(const QString& metin)
{
    // An optional minus, digits and at most one decimal point.
    static const QRegularExpression bicim(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString t = metin.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (!bicim.match(t).hasMatch())
        return std::nullopt;
    bool tamam = false;
    const double v = t.toDouble(&tamam);
    if (!tamam || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<std::optional<double>> SayiKutusu::duzenlemeSonucu(const QString& metin, bool negatifOlur,
                                                                 bool ondalikOlur)
{
    const QString t = metin.trimmed();
    if (t.isEmpty() || t == QLatin1String("-"))
        return std::optional<double>();
    auto v = sayiOku(t);
    if (!v)
        return std::nullopt;
    if (!negatifOlur && *v < 0)
        return std::nullopt;
    if (!ondalikOlur)
        *v = double(std::llround(*v)); // halves away from zero
    return std::optional<double>(*v);
}

bool SayiKutusu::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _alan && _sonek && olay->type() == QEvent::Resize)
        _sonek->move(_alan->width() - _sonek->width() - 10, (_alan->height() - _sonek->height()) / 2);
    return QWidget::eventFilter(nesne, olay);
}
