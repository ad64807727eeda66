#include "features/shell/yonetici_formu.h"

#include "features/shell/metin_kutusu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

std::optional<QString> yoneticiDenetle(const QString& ad, const QString& pin, const QString& tekrar)
{
    static const QRegularExpression rakamlar(u"^[0-9]{4,6}$"_s);
    static const QStringList kolaylar{u"0000"_s, u"1111"_s, u"2222"_s, u"3333"_s, u"1234"_s, u"123456"_s};
    if (ad.trimmed().isEmpty())
        return u"Yöneticinin adını yaz."_s;
    const QString p = pin.trimmed();
    if (!rakamlar.match(p).hasMatch())
        return u"PIN 4-6 rakam olmalı."_s;
    if (p != tekrar.trimmed())
        return u"PIN'ler aynı değil."_s;
    if (kolaylar.contains(p))
        return u"Bu PIN çok kolay; başka bir PIN yaz."_s;
    return std::nullopt;
}

YoneticiFormu::YoneticiFormu(QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto ayar = [](const QString& etiket, bool gizli) {
        MetinKutusu::Ayar a;
        a.etiket = etiket;
        a.gizli = gizli;
        return a;
    };
    _ad = new MetinKutusu(u"Yönetici"_s, {}, ayar(u"Yöneticinin adı"_s, false));
    l->addWidget(_ad);
    auto* pinler = new QHBoxLayout;
    _pin = new MetinKutusu(QString(), {}, ayar(u"Yeni yönetici PIN'i"_s, true));
    _tekrar = new MetinKutusu(QString(), {}, ayar(u"PIN tekrar"_s, true));
    for (MetinKutusu* m : {_pin, _tekrar})
        m->satirAlani()->setInputMethodHints(Qt::ImhDigitsOnly);
    connect(_tekrar->satirAlani(), &QLineEdit::returnPressed, this, &YoneticiFormu::gonderIstendi);
    pinler->addWidget(_pin);
    pinler->addWidget(_tekrar);
    l->addLayout(pinler);
    _hata = TemelDialog::duzEtiket(QString(), 13, 700,
                                   okunur_yazi::hepsinde(renk().hata, {renk().panel, renk().arka}), this);
    _hata->hide();
    l->addWidget(_hata);
}

std::optional<YoneticiFormu::Girdi> YoneticiFormu::denetle()
{
    if (const auto hata = yoneticiDenetle(_ad->metin(), _pin->metin(), _tekrar->metin())) {
        _hata->setText(*hata);
        _hata->show();
        return std::nullopt;
    }
    _hata->hide();
    return Girdi{_ad->metin().trimmed(), _pin->metin().trimmed()};
}
