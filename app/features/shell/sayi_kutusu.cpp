#include "features/shell/sayi_kutusu.h"

#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QValidator>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Turns away a key that would make the number larger than the field takes,
// so that what the field shows is always what it reported.
class SinirDogrulayici final : public QValidator
{
public:
    SinirDogrulayici(double enFazla, bool ondalikOlur, QObject* parent)
        : QValidator(parent), _enFazla(enFazla), _ondalikOlur(ondalikOlur)
    {
    }

    State validate(QString& metin, int&) const override
    {
        const auto v = SayiKutusu::sayiOku(metin);
        if (!v)
            return Acceptable;
        if (std::fabs(*v) > _enFazla || (!_ondalikOlur && std::fabs(std::round(*v)) > _enFazla))
            return Invalid;
        return Acceptable;
    }

private:
    double _enFazla;
    bool _ondalikOlur;
};

} // namespace

SayiKutusu::SayiKutusu(bool para, const QString& metin, const Ayar& ayar, QWidget* parent)
    : QWidget(parent), _para(para), _ayar(ayar), _alan(new QLineEdit(this))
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

    _alan->setText(metin);
    _alan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _alan->setFont(Tema::yazi(14, 600));
    _alan->setStyleSheet(QStringLiteral("QLineEdit { font-size: 14px; font-weight: 600; color: %1; }")
                             .arg(DareRenk::c(r.yazi).name()));
    _alan->setEnabled(ayar.etkin);
    _alan->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    if (!para)
        _alan->setValidator(new SinirDogrulayici(ayar.enFazla, ayar.ondalikOlur, _alan));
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
    if (para) {
        // Always there, empty or not, so that the form does not jump while
        // the cashier types.
        _ipucu = new QLabel(this);
        _ipucu->setTextFormat(Qt::PlainText);
        _ipucu->setFont(Tema::yazi(12));
        _ipucu->setAlignment(Qt::AlignRight | Qt::AlignTop);
        _ipucu->setWordWrap(true);
        _ipucu->setMinimumHeight(_ipucu->fontMetrics().height());
        duzen->addWidget(_ipucu);
        connect(_alan, &QLineEdit::textChanged, this, &SayiKutusu::ipucuGuncelle);
        ipucuGuncelle();
    }
    connect(_alan, &QLineEdit::textChanged, this, &SayiKutusu::isaretGuncelle);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (ayar.genislik > 0)
        setFixedWidth(ayar.genislik);
    connect(_alan, &QLineEdit::textEdited, this, &SayiKutusu::duzenlendi);
}

SayiKutusu::SayiKutusu(std::optional<double> deger, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent)
    : SayiKutusu(false, gosterim(deger), ayar, parent)
{
    _dinleyici = std::move(dinleyici);
    _verilen = deger;
}

SayiKutusu* SayiKutusu::paraKutusu(std::optional<qint64> kurus, ParaDinleyici dinleyici, const Ayar& ayar,
                                   QWidget* parent)
{
    auto* k = new SayiKutusu(true, kurus ? money::alanMetni(*kurus) : QString(), ayar, parent);
    k->_paraDinleyici = std::move(dinleyici);
    k->_verilenKurus = kurus;
    return k;
}

QString SayiKutusu::metin() const
{
    return _alan->text();
}

void SayiKutusu::duzenlendi(const QString& metin)
{
    if (_para) {
        if (_paraDinleyici)
            _paraDinleyici(money::tlOku(metin, _ayar.negatifOlur));
        return;
    }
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

void SayiKutusu::kurusAyarla(std::optional<qint64> kurus)
{
    if (kurus != money::tlOku(_alan->text(), _ayar.negatifOlur) && kurus != _verilenKurus)
        _alan->setText(kurus ? money::alanMetni(*kurus) : QString());
    _verilenKurus = kurus;
}

money::Okuma SayiKutusu::okuma() const
{
    return money::tutarOku(_alan->text(), _ayar.negatifOlur);
}

bool SayiKutusu::okunuyor() const
{
    if (_para) {
        const auto d = okuma().durum;
        return d == money::Okuma::Durum::bos || d == money::Okuma::Durum::tamam;
    }
    return duzenlemeSonucu(_alan->text(), _ayar.negatifOlur, _ayar.ondalikOlur).has_value();
}

QString SayiKutusu::ipucu() const
{
    return _ipucu ? _ipucu->text() : QString();
}

QString SayiKutusu::ipucuMetni(const money::Okuma& okuma)
{
    using D = money::Okuma::Durum;
    switch (okuma.durum) {
    case D::bos:
        return QString();
    case D::tamam:
        return money::formatTl(okuma.kurus);
    case D::okunamadi:
        return QStringLiteral("Tutar okunamadı");
    case D::eksi:
        return QStringLiteral("Eksi tutar yazılamaz");
    case D::cokBuyuk:
        return QStringLiteral("Tutar çok büyük");
    }
    return QString();
}

void SayiKutusu::isaretGuncelle()
{
    const bool okunur = okunuyor();
    if (okunur == _okunuyor)
        return;
    _okunuyor = okunur;
    if (!_para) {
        const DareRenk& r = renk();
        QString stil = QStringLiteral("QLineEdit { font-size: 14px; font-weight: 600; color: %1; }")
                           .arg(DareRenk::c(okunur ? r.yazi : okunur_yazi::hepsinde(r.hata, {r.panel, r.arka})).name());
        if (!okunur)
            stil += QStringLiteral(" QLineEdit { border: 2px solid %1; border-radius: 6px; }")
                        .arg(DareRenk::c(r.hata).name());
        _alan->setStyleSheet(stil);
        _alan->setToolTip(okunur ? QString() : QStringLiteral("Sayı okunamadı"));
    }
    Q_EMIT okunurlukDegisti(okunur);
}

void SayiKutusu::ipucuGuncelle()
{
    const money::Okuma o = okuma();
    _ipucu->setText(ipucuMetni(o));
    const DareRenk& r = renk();
    const bool hata = o.durum != money::Okuma::Durum::bos && o.durum != money::Okuma::Durum::tamam;
    _ipucu->setStyleSheet(QStringLiteral("color: %1; background: transparent;")
                              .arg(DareRenk::c(hata ? okunur_yazi::hepsinde(r.hata, {r.panel, r.arka}) : r.yaziSoluk).name()));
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
    // Past 2^53 a double no longer holds every whole number, and rounding
    // it into 64 bits could overflow: such a number is not reported.
    if (std::fabs(*v) > 9007199254740992.0)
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
