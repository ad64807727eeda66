#include "features/shell/metin_kutusu.h"

#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

MetinKutusu::MetinKutusu(const QString& ilkMetin, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent)
    : QWidget(parent), _dinleyici(std::move(dinleyici)), _gizli(ayar.gizli), _odakla(ayar.odakla)
{
    const DareRenk& r = renk();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    if (!ayar.etiket.isEmpty()) {
        auto* etiket = new QLabel(ayar.etiket, this);
        etiket->setTextFormat(Qt::PlainText);
        etiket->setFont(Tema::yazi(12));
        yaziRengiAyarla(etiket, r.yaziSoluk);
        duzen->addWidget(etiket);
    }
    if (ayar.satir > 1) {
        _cok = new QPlainTextEdit(this);
        _cok->setPlainText(ilkMetin);
        _cok->setPlaceholderText(ayar.ipucu);
        _cok->setFont(Tema::yazi(14));
        _cok->setFixedHeight(_cok->fontMetrics().lineSpacing() * ayar.satir + 18);
        connect(_cok, &QPlainTextEdit::textChanged, this, [this] {
            if (_dinleyici)
                _dinleyici(_cok->toPlainText());
        });
        duzen->addWidget(_cok);
    } else {
        _satir = new QLineEdit(this);
        _satir->setText(ilkMetin);
        _satir->setPlaceholderText(ayar.ipucu);
        _satir->setFont(Tema::yazi(14));
        connect(_satir, &QLineEdit::textEdited, this, [this](const QString& t) {
            if (_dinleyici)
                _dinleyici(t);
        });
        if (ayar.gizli) {
            _goster = _satir->addAction(QIcon(), QLineEdit::TrailingPosition);
            connect(_goster, &QAction::triggered, this, [this] {
                _gizli = !_gizli;
                gizliligiGuncelle();
            });
        }
        gizliligiGuncelle();
        duzen->addWidget(_satir);
    }
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    if (ayar.genislik > 0)
        setFixedWidth(ayar.genislik);
}

void MetinKutusu::gizliligiGuncelle()
{
    if (!_satir)
        return;
    _satir->setEchoMode(_gizli ? QLineEdit::Password : QLineEdit::Normal);
    if (_goster) {
        const QColor c = DareRenk::c(renk().yaziSoluk);
        _goster->setIcon(simge(_gizli ? Simge::goz : Simge::gozKapali, c));
        _goster->setToolTip(_gizli ? QStringLiteral("Göster") : QStringLiteral("Gizle"));
        _goster->setText(_goster->toolTip());
    }
}

QString MetinKutusu::metin() const
{
    return _satir ? _satir->text() : _cok->toPlainText();
}

void MetinKutusu::metinAyarla(const QString& metin)
{
    if (_satir)
        _satir->setText(metin);
    else
        _cok->setPlainText(metin);
}

QWidget* MetinKutusu::odakAlani() const
{
    return _satir ? static_cast<QWidget*>(_satir) : static_cast<QWidget*>(_cok);
}

void MetinKutusu::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (_odakla) {
        _odakla = false;
        QTimer::singleShot(0, odakAlani(), [w = odakAlani()] { w->setFocus(Qt::OtherFocusReason); });
    }
}
