#include "features/shell/para_ustu.h"

#include "core/money/money.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace para_ustu {

std::optional<qint64> verilenParaCoz(const QString& metin)
{
    return money::tlOku(metin);
}

} // namespace para_ustu

ParaUstu::ParaUstu(qint64 odenecek, QWidget* parent) : QWidget(parent), _odenecek(odenecek)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);

    auto* ust = new QHBoxLayout;
    ust->addWidget(duzYazi(QStringLiteral("Müşterinin verdiği para"), 14, 700, r.yazi));
    ust->addStretch(1);
    _alan = new QLineEdit;
    _alan->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _alan->setPlaceholderText(QStringLiteral("0"));
    _alan->setFont(Tema::yazi(22, 700));
    _alan->setStyleSheet(QStringLiteral("QLineEdit { font-size: 22px; font-weight: 700; }"));
    // Up to 180 px, narrower in a narrow payment column rather than
    // pushing the panel past its edge.
    _alan->setMinimumWidth(110);
    _alan->setMaximumWidth(180);
    _alan->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    _alan->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    _alan->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), _alan));
    ust->addWidget(_alan);
    ust->addWidget(duzYazi(QStringLiteral("TL"), 16, 600, r.yaziSoluk));
    d->addLayout(ust);
    _okunmaz = duzYazi(QString(), 13, 700, r.uyari);
    _okunmaz->setObjectName(QStringLiteral("okunmazTutar"));
    _okunmaz->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _okunmaz->hide();
    d->addWidget(_okunmaz);

    auto* ciplerKap = new QWidget;
    auto* akis = new AkisDuzeni(ciplerKap, 8, 8);
    _cipler << new Secim(QStringLiteral("Tam"), false, [this] { yaz(_odenecek); });
    for (const int b : banknotlar)
        _cipler << new Secim(QString::number(b) + QStringLiteral(" TL"), false, [this, b] { yaz(qint64(b) * 100); });
    _cipler << new Secim(QStringLiteral("Temizle"), false, [this] {
        _alan->clear();
        guncelle();
    });
    for (Secim* s : _cipler)
        akis->addWidget(s);
    d->addWidget(ciplerKap);

    _sonuc = new QWidget;
    auto* sd = new QHBoxLayout(_sonuc);
    sd->setContentsMargins(0, 0, 0, 0);
    _sonucEtiketi = duzYazi(QString(), 16, 700, r.basari);
    _sonucTutari = duzYazi(QString(), 30, 800, r.basari);
    sd->addWidget(_sonucEtiketi);
    sd->addStretch(1);
    sd->addWidget(_sonucTutari);
    d->addWidget(_sonuc);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Kutu(ic, QMargins(14, 12, 14, 12)));
    connect(_alan, &QLineEdit::textChanged, this, &ParaUstu::guncelle);
    connect(_alan, &QLineEdit::textEdited, this, &ParaUstu::sonucuGoster);
    guncelle();
}

void ParaUstu::sonucuGoster()
{
    // After the layout has placed the line just shown.
    QTimer::singleShot(0, this, [this] {
        if (_sonuc->isHidden())
            return;
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* k = qobject_cast<QScrollArea*>(w)) {
                k->ensureWidgetVisible(_sonuc, 0, 16);
                return;
            }
    });
}

void ParaUstu::odenecekAyarla(qint64 odenecek)
{
    _odenecek = odenecek;
    guncelle();
}

void ParaUstu::yaz(qint64 kurus)
{
    _alan->setText(money::alanMetni(kurus));
    _alan->setCursorPosition(int(_alan->text().size()));
    guncelle();
    sonucuGoster();
}

QString ParaUstu::sonucEtiketi() const
{
    return _sonucEtiketi->text();
}

QString ParaUstu::sonucTutari() const
{
    return _sonucTutari->text();
}

bool ParaUstu::sonucGorunur() const
{
    return !_sonuc->isHidden();
}

bool ParaUstu::karsilar() const
{
    const auto verilen = para_ustu::verilenParaCoz(_alan->text());
    return verilen && *verilen >= _odenecek;
}

void ParaUstu::guncelle()
{
    const auto verilen = para_ustu::verilenParaCoz(_alan->text());
    _cipler[0]->seciliAyarla(verilen && *verilen == _odenecek);
    for (int i = 0; i < int(banknotlar.size()); ++i)
        _cipler[i + 1]->seciliAyarla(verilen && *verilen == qint64(banknotlar[i]) * 100);
    _cipler.last()->setVisible(!_alan->text().isEmpty());
    _sonuc->setVisible(verilen.has_value());
    // Typed but not money: said under the field, never taken for an amount.
    const QString neden = SayiKutusu::ipucuMetni(money::tutarOku(_alan->text()));
    _okunmaz->setVisible(!verilen && !neden.isEmpty());
    if (_okunmaz->text() != neden)
        _okunmaz->setText(neden);
    if (!verilen)
        return;
    const qint64 fark = *verilen - _odenecek;
    const DareRenk& r = renk();
    const QColor c = DareRenk::c(fark < 0 ? r.uyari : r.basari);
    _sonucEtiketi->setText(fark < 0 ? QStringLiteral("Eksik") : QStringLiteral("Para üstü"));
    _sonucTutari->setText(money::formatTl(fark < 0 ? -fark : fark));
    for (QLabel* l : {_sonucEtiketi, _sonucTutari})
        yaziRengiAyarla(l, c.rgba());
}
