#include "features/kiralama/teslim_penceresi.h"

#include "core/money/money.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TeslimPenceresi::TeslimPenceresi(QWidget* parent, const Kiralama& k, const QString& ad, const Tarih& an)
    : TemelDialog(parent, ad + u" · teslim al"_s), _k(k), _an(an)
{
    setObjectName(u"teslimPenceresi"_s);
    _kaydirma = new QScrollArea;
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tasiyici = new QWidget;
    tasiyici->setFixedWidth(460);
    _tasiyici = new QVBoxLayout(tasiyici);
    _tasiyici->setContentsMargins(0, 0, 0, 0);
    _kaydirma->setWidget(tasiyici);
    _kaydirma->setMinimumWidth(476);
    icerik()->addWidget(_kaydirma);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _teslim = dugmeEkle(u"Teslim al"_s, true);
    _teslim->setObjectName(u"teslimAl"_s);
    connect(_teslim, &QPushButton::clicked, this, &QDialog::accept);
    kur();
}

kiralama_hesap::TeslimHesabi TeslimPenceresi::hesap() const
{
    return kiralama_hesap::teslimHesabi(_k, _an, _s);
}

void TeslimPenceresi::kur()
{
    // Built anew at every change of a choice; the field being typed in keeps
    // its focus by its name.
    const QString odak = focusWidget() ? focusWidget()->objectName() : QString();
    const DareRenk& r = renk();
    const kiralama_hesap::TeslimHesabi h = hesap();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    const qint64 gun = Kiralama::gunSayisi(_k.verilis, _an);
    l->addWidget(duzYazi(_k.cihaz + u" · "_s + QString::number(gun) + u" gün × "_s + money::formatTl(_k.gunlukUcret)
                             + u" = "_s + money::formatTl(h.kira),
                         14, 600, r.yazi));
    const qint64 gecikme = _k.gecikmeGun(_an);
    if (gecikme >= 1)
        l->addWidget(duzYazi(QString::number(gecikme) + u" gün gecikme (puanı düşürür)"_s, 14, 800, r.uyari));

    _ucretsiz = new QCheckBox(u"Ücretsiz iade (kira alınmaz)"_s);
    _ucretsiz->setObjectName(u"ucretsiz"_s);
    _ucretsiz->setChecked(_s.ucretsiz);
    connect(_ucretsiz, &QCheckBox::toggled, this, [this](bool on) {
        _s.ucretsiz = on;
        _s.alinan.reset();
        QTimer::singleShot(0, this, &TeslimPenceresi::kur);
    });
    l->addWidget(_ucretsiz);
    auto* ucretsizNot = duzYazi(_s.ucretsiz ? money::formatTl(h.kira)
                                                  + u" kira alınmayacak. Yönetici onayı istenir ve yöneticiye bildirilir."_s
                                            : u"Cihaz kullanılmadan geri geldi, yanlış verildi vb."_s,
                                12, 500, _s.ucretsiz ? r.uyari : r.yaziSoluk);
    ucretsizNot->setWordWrap(true);
    l->addWidget(ucretsizNot);
    if (_s.ucretsiz) {
        MetinKutusu::Ayar a;
        a.etiket = u"Sebep (isteğe bağlı)"_s;
        auto* sebep = new MetinKutusu(_sebep, [this](const QString& m) { _sebep = m; }, a);
        sebep->odakAlani()->setObjectName(u"sebep"_s);
        l->addWidget(sebep);
    }

    _hasar = new QCheckBox(u"Hasar var"_s);
    _hasar->setObjectName(u"hasar"_s);
    _hasar->setChecked(_s.hasar);
    connect(_hasar, &QCheckBox::toggled, this, [this](bool on) {
        _s.hasar = on;
        QTimer::singleShot(0, this, &TeslimPenceresi::kur);
    });
    l->addWidget(_hasar);
    _hasarTutari = nullptr;
    if (_s.hasar) {
        SayiKutusu::Ayar a;
        a.etiket = u"Hasar bedeli"_s;
        a.sonek = u"TL"_s;
        _hasarTutari = SayiKutusu::paraKutusu(_s.hasarTutari, [this](std::optional<qint64> k) {
            if (k == _s.hasarTutari)
                return;
            _s.hasarTutari = k;
            _s.alinan.reset();
            QTimer::singleShot(0, this, &TeslimPenceresi::kur);
        }, a);
        _hasarTutari->alan()->setObjectName(u"hasarBedeli"_s);
        l->addWidget(_hasarTutari);
        MetinKutusu::Ayar na;
        na.etiket = u"Hasar açıklaması"_s;
        auto* not_ = new MetinKutusu(_hasarNot, [this](const QString& m) { _hasarNot = m; }, na);
        not_->odakAlani()->setObjectName(u"hasarNotu"_s);
        l->addWidget(not_);
    }
    _depozito = nullptr;
    if (_k.depozito > 0) {
        _depozito = new QCheckBox(u"Borcu "_s + money::formatTl(_k.depozito) + u" depozitodan düş"_s);
        _depozito->setObjectName(u"depozitodanDus"_s);
        _depozito->setChecked(_s.depozitodanDus);
        connect(_depozito, &QCheckBox::toggled, this, [this](bool on) {
            _s.depozitodanDus = on;
            _s.alinan.reset();
            QTimer::singleShot(0, this, &TeslimPenceresi::kur);
        });
        l->addWidget(_depozito);
    }
    l->addWidget(ayrac(r.kenar));
    _hesapAlani = new QWidget;
    auto* hl = new QVBoxLayout(_hesapAlani);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->setSpacing(6);
    auto satir = [&](const QString& ad, const QString& deger, int kalinlik, QRgb renk_) {
        auto* s = new QHBoxLayout;
        s->addWidget(duzYazi(ad, 14, kalinlik, r.yazi), 1);
        auto* d = duzYazi(deger, 14, kalinlik, renk_);
        d->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        s->addWidget(d);
        hl->addLayout(s);
    };
    satir(u"Toplam borç"_s, money::formatTl(h.toplam), 500, r.yazi);
    if (h.dusulen > 0)
        satir(u"Depozitodan düşülen"_s, u"−"_s + money::formatTl(h.dusulen), 500, r.yazi);
    satir(u"Müşteriden alınacak"_s, money::formatTl(h.alinacak), 800, r.yazi);
    if (h.iade > 0)
        satir(u"Müşteriye iade edilecek depozito"_s, money::formatTl(h.iade), 800, r.basari);
    l->addWidget(_hesapAlani);

    _alinan = nullptr;
    if (h.alinacak > 0) {
        auto* s = new QHBoxLayout;
        s->setSpacing(12);
        SayiKutusu::Ayar a;
        a.etiket = u"Alınan"_s;
        a.sonek = u"TL"_s;
        a.genislik = 180;
        _alinan = SayiKutusu::paraKutusu(h.alinan, [this](std::optional<qint64> k) {
            // Typing here changes nothing above it: only the shortfall line.
            if (!k && _alinan && !_alinan->metin().trimmed().isEmpty())
                return;
            _s.alinan = k;
            eksikGuncelle();
        }, a);
        _alinan->alan()->setObjectName(u"alinan"_s);
        s->addWidget(_alinan, 0, Qt::AlignTop);
        s->addWidget(new YontemSecici(json::enumAdi(_yontem),
                                      [this](const QString& ad) {
                                          _yontem = json::jEnum(json::str(ad), PayMethod::nakit);
                                      },
                                      odemeYontemleri({u"nakit"_s, u"kart"_s, u"havale"_s})),
                     1, Qt::AlignBottom);
        l->addLayout(s);
    }
    _eksik = duzYazi(QString(), 13, 700, r.uyari);
    _eksik->setObjectName(u"eksik"_s);
    _eksik->setWordWrap(true);
    l->addWidget(_eksik);
    l->addStretch(1);

    if (_govde) {
        _govde->hide();
        _govde->setParent(nullptr);
        _govde->deleteLater();
    }
    _govde = w;
    _tasiyici->addWidget(w);
    // Shown now, not a turn later, so that the dialog is measured with it.
    w->show();
    eksikGuncelle();
    boyunuAyarla();
    if (!odak.isEmpty())
        if (auto* o = w->findChild<QWidget*>(odak)) {
            o->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(o))
                e->end(false);
        }
}

// As tall as what it shows, up to the window it stands over (the body
// scrolls beyond): the amount taken and its method are not left under the
// fold of a short body. Grown while open, it stays inside that window.
void TeslimPenceresi::boyunuAyarla()
{
    kaydirmaIcerigeGore(_kaydirma, qMax(200, kaydirmaTavani(this, _kaydirma)));
    QWidget* pencere = parentWidget() ? parentWidget()->window() : nullptr;
    if (!isVisible() || !pencere)
        return;
    layout()->activate();
    QRect g = geometry();
    const QRect alan = pencere->geometry();
    if (g.bottom() > alan.bottom())
        g.moveBottom(alan.bottom());
    if (g.top() < alan.top())
        g.moveTop(alan.top());
    move(pos() + (g.topLeft() - geometry().topLeft()));
}

void TeslimPenceresi::eksikGuncelle()
{
    const kiralama_hesap::TeslimHesabi h = hesap();
    const bool eksik = h.alinacak > 0 && h.alinan < h.alinacak;
    _eksik->setText(eksik ? money::formatTl(h.alinacak - h.alinan) + u" eksik alınıyor; güven puanı düşer."_s
                          : QString());
    _eksik->setVisible(eksik);
}

QStringList TeslimPenceresi::hesapYazilari() const
{
    QStringList l;
    for (const QLabel* e : _govde->findChildren<QLabel*>())
        if (!e->isHidden() && !e->text().isEmpty())
            l << e->text();
    return l;
}
