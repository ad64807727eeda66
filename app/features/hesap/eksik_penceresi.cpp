#include "features/hesap/eksik_penceresi.h"

#include "core/money/money.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

EksikPenceresi::EksikPenceresi(QWidget* parent, qint64 borc, std::optional<PayMethod> yontem, bool veresiyeSunulur,
                               bool eksikSunulur)
    : TemelDialog(parent, u"Eksik ödeme"_s), _borc(borc), _yontem(yontem)
{
    const DareRenk& r = renk();
    setObjectName(u"eksikPenceresi"_s);
    setMinimumWidth(400);
    QVBoxLayout* l = icerik();
    auto* ust = new QHBoxLayout;
    ust->addWidget(duzYazi(u"Hesap"_s, 14, 600, r.yaziSoluk));
    ust->addStretch(1);
    ust->addWidget(duzYazi(money::formatTl(borc), 24, 800, r.yazi));
    l->addLayout(ust);

    SayiKutusu::Ayar a;
    a.etiket = u"Müşteriden alınan tutar"_s;
    a.sonek = u"TL"_s;
    _tutar = SayiKutusu::paraKutusu(std::nullopt, [this](std::optional<qint64> k) {
        _alinan = k;
        _okunuyor = _tutar->okunuyor();
        guncelle();
    }, a);
    l->addWidget(_tutar);

    auto* cipler = new QHBoxLayout;
    cipler->setSpacing(6);
    for (PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale}) {
        auto* c = new Secim(label(m), _yontem == m, [this, m] {
            _yontem = m;
            guncelle();
        });
        c->setObjectName(u"eksikYontem:"_s + label(m));
        _cipler << c;
        cipler->addWidget(c);
    }
    cipler->addStretch(1);
    l->addLayout(cipler);

    _mesaj = duzYazi(QString(), 13, 700, r.uyari);
    _mesaj->setObjectName(u"eksikMesaj"_s);
    _mesaj->setWordWrap(true);
    l->addWidget(_mesaj);
    _ozet = duzYazi(QString(), 14, 700, r.uyari);
    _ozet->setObjectName(u"eksikOzet"_s);
    _ozet->setWordWrap(true);
    _ozetKutu = new Kutu(_ozet, QMargins(12, 8, 12, 8), r.uyariAcik, r.uyariKenar);
    l->addWidget(_ozetKutu);

    MetinKutusu::Ayar na;
    na.etiket = u"Açıklama (isteğe bağlı)"_s;
    _not = new MetinKutusu(QString(), {}, na);
    l->addWidget(_not);
    auto* ipucu = duzYazi(u"Kasaya yalnız alınan tutar girer. Eksik kapatma yetkisi olmayan kasiyerde yönetici onayı "
                          u"ister."_s,
                          12, 400, r.yaziSoluk);
    ipucu->setWordWrap(true);
    l->addWidget(ipucu);

    QPushButton* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    if (veresiyeSunulur) {
        _veresiye = dugmeEkle(u"Kalanı veresiyeye yaz"_s, false);
        _veresiye->setObjectName(u"kalaniVeresiyeyeYaz"_s);
        connect(_veresiye, &QPushButton::clicked, this, [this] { bitir(true); });
    }
    if (eksikSunulur) {
        _eksik = dugmeEkle(u"Eksik kapat"_s, true);
        _eksik->setObjectName(u"eksikKapat"_s);
        _eksik->setStyleSheet(u"QPushButton { background: %1; border-color: %1; color: %2; }"_s.arg(
            DareRenk::c(r.uyari).name(), DareRenk::c(okunur_yazi::uzerinde(r.uyari)).name()));
        connect(_eksik, &QPushButton::clicked, this, [this] { bitir(false); });
    }
    // The window grows with the summary and the warning instead of
    // squeezing the amount field to a sliver.
    layout()->setSizeConstraint(QLayout::SetMinimumSize);
    _tutar->setMinimumHeight(_tutar->sizeHint().height());
    _tutar->alan()->setMinimumHeight(_tutar->alan()->sizeHint().height());
    _tutar->alan()->setFocus();
    guncelle();
}

Secim* EksikPenceresi::yontemCipi(PayMethod m) const
{
    for (Secim* c : _cipler)
        if (c->etiket() == label(m))
            return c;
    return nullptr;
}

bool EksikPenceresi::gecerli() const
{
    if (!_alinan || !_okunuyor)
        return false;
    if (*_alinan >= 1 && !_yontem)
        return false;
    return *_alinan >= 0 && *_alinan < _borc;
}

void EksikPenceresi::guncelle()
{
    for (Secim* c : _cipler)
        c->seciliAyarla(_yontem && c->etiket() == label(*_yontem));
    QString mesaj;
    if (_alinan && *_alinan >= 1 && !_yontem)
        mesaj = u"Alınan para nakit mi, kart mı, havale mi? Birini seç."_s;
    else if (_alinan && *_alinan >= _borc)
        mesaj = u"Alınan tutar hesaptan az olmalı. Tamamı alındıysa normal ödeme al."_s;
    _mesaj->setText(mesaj);
    _mesaj->setVisible(!mesaj.isEmpty());
    const bool tamam = gecerli();
    _ozetKutu->setVisible(tamam);
    if (tamam)
        _ozet->setText(money::formatTl(_borc) + u" hesap, "_s + money::formatTl(*_alinan) + u" alındı, "_s
                       + money::formatTl(_borc - *_alinan) + u" eksik"_s);
    if (_veresiye)
        _veresiye->setEnabled(tamam);
    if (_eksik)
        _eksik->setEnabled(tamam);
}

void EksikPenceresi::bitir(bool veresiye)
{
    if (!gecerli())
        return;
    _sonuc = EksikSonuc{*_alinan, _yontem.value_or(PayMethod::nakit), veresiye, _not->metin().trimmed()};
    accept();
}
