#include "features/masalar/masa_penceresi.h"

#include "features/dare/bilardo_widgetlari.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString simulatorTuru = u"Simülatör"_s;

// Adds a small number to a decimal digit run of any length; the result has
// no leading zeros.
QString artir(const QString& rakamlar, int ek)
{
    QString s = rakamlar;
    int elde = ek;
    for (qsizetype i = s.size() - 1; i >= 0 && elde > 0; --i) {
        const int t = s[i].digitValue() + elde;
        s[i] = QChar(u'0' + t % 10);
        elde = t / 10;
    }
    if (elde > 0)
        s.prepend(QString::number(elde));
    qsizetype bas = 0;
    while (bas < s.size() - 1 && s[bas] == u'0')
        ++bas;
    return s.mid(bas);
}

QString varsayilanAd(const MasaPenceresiBilgisi& b)
{
    const QString n = QString::number(b.n);
    if (b.net)
        return u"PC "_s + n;
    return (b.konsolPaketi ? u"PS "_s : u"Masa "_s) + n;
}

QString varsayilanTur(const MasaPenceresiBilgisi& b)
{
    if (b.net)
        return u"PC"_s;
    return b.konsolPaketi ? u"PS5"_s : u"Pool"_s;
}

} // namespace

namespace masalar {

QStringList seriAdlari(const QString& ad, int adet)
{
    static const QRegularExpression sonRakam(u"^(.*?)([0-9]+)$"_s);
    const QRegularExpressionMatch m = sonRakam.match(ad);
    QStringList l;
    for (int i = 0; i < adet; ++i) {
        if (adet != 1 && m.hasMatch())
            l << m.captured(1) + artir(m.captured(2), i);
        else
            l << (i == 0 ? ad : ad + u" "_s + QString::number(i + 1));
    }
    return l;
}

} // namespace masalar

MasaPenceresi::MasaPenceresi(QWidget* parent, const std::optional<Station>& masa, const MasaPenceresiBilgisi& bilgi)
    : TemelDialog(parent, masa ? masa->name + u" · düzenle"_s : (bilgi.net ? u"PC ekle"_s : u"Masa ekle"_s)),
      _yeni(!masa), _b(bilgi)
{
    setObjectName(u"masaPenceresi"_s);
    if (masa) {
        _c.ad = masa->name;
        _c.tur = masa->psType;
        _c.alan = masa->alan;
        _c.kenar = masa->kenar;
        _c.cuha = masa->cuha;
    } else {
        _c.ad = varsayilanAd(bilgi);
        _c.tur = varsayilanTur(bilgi);
        _c.alan = !bilgi.seciliOda.isEmpty() ? bilgi.seciliOda
                  : !bilgi.odalar.isEmpty()  ? bilgi.odalar.first()
                                             : u"Ana salon"_s;
    }
    setFixedWidth(460);
    _degisken = new QWidget;
    _degiskenDuzeni = new QVBoxLayout(_degisken);
    _degiskenDuzeni->setContentsMargins(0, 0, 0, 0);
    _degiskenDuzeni->setSpacing(10);

    auto* adSatiri = new QHBoxLayout;
    adSatiri->setSpacing(12);
    auto* adKolonu = new QVBoxLayout;
    adKolonu->setSpacing(4);
    _adEtiketi = new Baslik(QString());
    adKolonu->addWidget(_adEtiketi);
    MetinKutusu::Ayar a;
    a.odakla = true;
    _adAlani = new MetinKutusu(_c.ad, [this](const QString& t) { _c.ad = t; }, a);
    _adAlani->setObjectName(u"masaAdi"_s);
    adKolonu->addWidget(_adAlani);
    adKolonu->addStretch(1);
    adSatiri->addLayout(adKolonu, 1);
    if (_yeni) {
        SayiKutusu::Ayar sa;
        sa.etiket = u"Kaç tane?"_s;
        sa.ondalikOlur = false;
        sa.enFazla = 50;
        sa.genislik = 110;
        _adetAlani = new SayiKutusu(
            1,
            [this](std::optional<double> v) {
                _c.adet = std::clamp(int(v.value_or(1)), 1, 50);
                ciz();
            },
            sa);
        _adetAlani->setObjectName(u"masaAdedi"_s);
        adSatiri->addWidget(_adetAlani, 0, Qt::AlignBottom);
    }
    icerik()->addLayout(adSatiri);

    icerik()->addWidget(_degisken);
    // Room the dialog has beyond its parts stays under them.
    icerik()->addStretch(1);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(_yeni ? u"Ekle"_s : u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        _sonuc = _c;
        accept();
    });
    ciz();
}

QList<Secim*> MasaPenceresi::turCipleri() const
{
    QList<Secim*> l;
    for (Secim* s : _degisken->findChildren<Secim*>())
        if (s->property("tur").isValid())
            l << s;
    return l;
}

QList<Secim*> MasaPenceresi::odaCipleri() const
{
    QList<Secim*> l;
    for (Secim* s : _degisken->findChildren<Secim*>())
        if (s->property("oda").isValid())
            l << s;
    return l;
}

Secim* MasaPenceresi::cip(const QString& etiket) const
{
    for (Secim* s : _degisken->findChildren<Secim*>())
        if (s->etiket() == etiket)
            return s;
    return nullptr;
}

void MasaPenceresi::turSec(const QString& tur)
{
    if (tur == simulatorTuru) {
        _c.tur = simulatorTuru;
        if (_yeni && _c.ad.startsWith(u"PS "_s))
            _c.ad = u"SİM "_s + QString::number(_b.simulatorSayisi + 1);
    } else {
        if (bilardoTuru(tur) && tur != _c.tur) {
            _c.kenar.reset();
            _c.cuha.reset();
        }
        if (_yeni && bilardoTuru(tur) && _c.ad.startsWith(u"PS "_s))
            _c.ad = u"Masa "_s + QString::number(_b.n);
        _c.tur = tur;
    }
    if (_adAlani->metin() != _c.ad)
        _adAlani->metinAyarla(_c.ad);
    ciz();
}

void MasaPenceresi::renkleriGoster()
{
    if (!_renk)
        return;
    const auto [kenar, cuha] = bilardoVarsayilanRenk(_c.tur);
    _renk->guncelle(_c.kenar ? quint32(*_c.kenar) : kenar, _c.cuha ? quint32(*_c.cuha) : cuha);
}

void MasaPenceresi::ciz()
{
    const DareRenk& r = renk();
    // What has the focus is found again by its label after the redraw.
    QString odakta;
    if (auto* s = qobject_cast<Secim*>(focusWidget()); s && _degisken->isAncestorOf(s))
        odakta = s->etiket();

    const bool cok = _yeni && _c.adet > 1;
    _adEtiketi->setText(QLocale(QLocale::Turkish)
                            .toUpper(cok ? (_b.net ? u"İlk PC'nin adı (sonrakiler sırayla)"_s
                                                   : u"İlk masanın adı (sonrakiler sırayla)"_s)
                                         : (_b.net ? u"PC adı"_s : u"Masa adı"_s)));

    while (QLayoutItem* o = _degiskenDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            // Later: the chip that asked for this redraw may be on it.
            w->deleteLater();
        }
        delete o;
    }
    _renk = nullptr;

    _degiskenDuzeni->addWidget(new Baslik(_b.net ? u"Cihaz türü"_s : _b.konsolPaketi ? u"PS türü"_s : u"Masa türü"_s));
    auto* turler = new QWidget;
    auto* tl = new AkisDuzeni(turler, 6, 6);
    tl->setContentsMargins(0, 0, 0, 0);
    for (const QString& t : _b.turler) {
        auto* c = new Secim(t, _c.tur == t, [this, t] { turSec(t); });
        c->setProperty("tur", t);
        tl->addWidget(c);
    }
    if (_b.simulatorModulu || _c.tur == simulatorTuru) {
        auto* c = new Secim(u"Yarış simülatörü"_s, _c.tur == simulatorTuru, [this] { turSec(simulatorTuru); });
        c->setProperty("tur", simulatorTuru);
        tl->addWidget(c);
    }
    _degiskenDuzeni->addWidget(turler);
    if (_c.tur == simulatorTuru) {
        auto* n = duzYazi(u"Simülatörün bilgisayarına zelvanto QOR programı kurulur; eşleşme kodu bu ekranın altında "
                          u"görünür. Saatlik fiyatı Fiyat Tablosu → Masa ve oda'dan \"Simülatör\" satırına gir."_s,
                          12, 400, r.yaziSoluk);
        n->setWordWrap(true);
        _degiskenDuzeni->addWidget(n);
    }
    if (_b.bilardoPaketi && bilardoTuru(_c.tur)) {
        const auto [kenar, cuha] = bilardoVarsayilanRenk(_c.tur);
        _renk = new BilardoRenkSecimi(
            _c.tur, _c.kenar ? quint32(*_c.kenar) : kenar, _c.cuha ? quint32(*_c.cuha) : cuha,
            // Later: the picker redraws its tiles, the tapped one among them.
            [this](quint32 k) {
                _c.kenar = qint64(k);
                QMetaObject::invokeMethod(this, &MasaPenceresi::renkleriGoster, Qt::QueuedConnection);
            },
            [this](quint32 k) {
                _c.cuha = qint64(k);
                QMetaObject::invokeMethod(this, &MasaPenceresi::renkleriGoster, Qt::QueuedConnection);
            });
        _degiskenDuzeni->addWidget(_renk);
    }

    _degiskenDuzeni->addWidget(new Baslik(_b.net ? u"Grup"_s : u"Oda"_s));
    auto* odalar = new QWidget;
    auto* ol = new AkisDuzeni(odalar, 6, 6);
    ol->setContentsMargins(0, 0, 0, 0);
    for (const QString& o : _b.odalar) {
        auto* c = new Secim(o, _c.alan == o, [this, o] {
            _c.alan = o;
            ciz();
        });
        c->setProperty("oda", o);
        ol->addWidget(c);
    }
    _degiskenDuzeni->addWidget(odalar);
    _degiskenDuzeni->addWidget(duzYazi(u"Yeni oda için önce \"+ Oda ekle\"."_s, 12, 400, r.yaziSoluk));

    if (!odakta.isEmpty())
        if (Secim* s = cip(odakta))
            s->setFocus();
    // The chip rows and the colour swatches wrap: each part is given the
    // height it takes at the dialog's fixed width, and the dialog grows or
    // shrinks to hold them.
    const int genislik = _degisken->width() > 0 ? _degisken->width() : width() - 48;
    for (int i = 0; i < _degiskenDuzeni->count(); ++i)
        if (QWidget* w = _degiskenDuzeni->itemAt(i)->widget(); w && w->hasHeightForWidth())
            w->setMinimumHeight(w->heightForWidth(genislik));
    // As tall as the parts need at the fixed width: the size hint would
    // measure the rows at a narrower width and leave a blank band above the
    // buttons.
    if (QLayout* l = layout()) {
        l->activate();
        resize(width(), l->totalHeightForWidth(width()));
    }
}
