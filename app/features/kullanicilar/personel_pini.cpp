#include "features/kullanicilar/personel_pini.h"

#include "data/dare_store.h"
#include "data/pin_deneme_siniri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PersonelPinPenceresi::PersonelPinPenceresi(QWidget* parent, const QString& ad, const QString& onayMetni, bool pinli)
    : TemelDialog(parent, ad + u" · PIN"_s), _pinli(pinli)
{
    setMinimumWidth(360);
    _pin = new QLineEdit(this);
    _pin->setObjectName(u"pinAlani"_s);
    _pin->setPlaceholderText(u"PIN"_s);
    _pin->setEchoMode(QLineEdit::Password);
    _pin->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText);
    _pin->setMinimumHeight(44);
    icerik()->addWidget(_pin);
    // A scanner types into the box too: its code is no PIN and confirms
    // nothing (a wrong try would count against the person).
    _uyari = duzEtiket(QString(), 13, 600, renk().uyari, this);
    _uyari->setObjectName(u"pinUyarisi"_s);
    _uyari->hide();
    icerik()->addWidget(_uyari);
    auto* iz = new PinKutusuIzi(_pin,
                                {.durum = [this] { return PinKutusuIzi::Durum{_pin->text(), _uyari->text()}; },
                                 .geriVer =
                                     [this](const PinKutusuIzi::Durum& d) {
                                         _pin->setText(d.kutu);
                                         uyar(d.mesaj);
                                     },
                                 .uyar = [this](const QString& m) { uyar(m); }},
                                this);
    _pin->installEventFilter(iz);
    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _onay = dugmeEkle(onayMetni, true);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_onay, &QPushButton::clicked, this, &PersonelPinPenceresi::onayla);
    connect(_pin, &QLineEdit::returnPressed, this, &PersonelPinPenceresi::onayla);
    _pin->setFocus();
}

void PersonelPinPenceresi::onayla()
{
    // An empty box is no try of a person who has a PIN (Return after a
    // scan the box took out finds it empty too): it would count as wrong.
    if (_pinli && _pin->text().isEmpty()) {
        uyar(PinKutusuIzi::yazin());
        _pin->setFocus();
        return;
    }
    accept();
}

void PersonelPinPenceresi::uyar(const QString& m)
{
    _uyari->setText(m);
    _uyari->setVisible(!m.isEmpty());
}

QString PersonelPinPenceresi::girilen() const
{
    return _pin->text();
}

namespace personel_pini {

Sonuc sor(QWidget* baglam, DareStore& d, const Kullanici& k, const QString& onayMetni, bool pinsizGecer)
{
    if (!k.pinVar() && pinsizGecer)
        return Sonuc::dogru;
    QPointer<QWidget> gozcu(baglam);
    const PinAnahtari anahtar{PinKaynagi::personelPenceresi, k.anahtar()};
    if (const auto bekle = d.pinDenemeleri.beklemeMetni(anahtar)) {
        if (gozcu)
            widgets::bildir(gozcu, *bekle);
        return Sonuc::yanlis;
    }
    // The window, not the screen, holds the dialog: the screen may be
    // rebuilt while it is open.
    Modal<PersonelPinPenceresi> p(baglam, k.ad, onayMetni, k.pinVar());
    const bool tamam = p.exec() == QDialog::Accepted;
    if (!tamam || (baglam && !gozcu))
        return Sonuc::vazgecildi;
    const QString girilen = p->girilen();
    const auto sonuc = d.pinDenemeleri.dene(d, anahtar, k.ad, [&] {
        return k.pinVar() ? k.pinDogru(girilen) : girilen.isEmpty();
    });
    if (sonuc == PinDenemeSiniri::Sonuc::dogru)
        return Sonuc::dogru;
    if (gozcu && gozcu->isVisible())
        widgets::bildir(gozcu, d.pinDenemeleri.beklemeMetni(anahtar).value_or(u"PIN yanlış."_s));
    return Sonuc::yanlis;
}

bool pinDogrula(QWidget* baglam, DareStore& d, const Kullanici& k)
{
    return sor(baglam, d, k, u"Tamam"_s, true) == Sonuc::dogru;
}

} // namespace personel_pini
