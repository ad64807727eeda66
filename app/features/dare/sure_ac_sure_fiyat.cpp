#include "features/dare/sure_ac_dialog.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "features/dare/sure_ac_ic.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

using sure_ac_ic::_sureler;
using sure_ac_ic::akis;
using sure_ac_ic::sutun;
using sure_ac_ic::yazi;
using sure_ac_ic::metinDugmesi;

namespace {

const QList<qint64> _hazirTutarlar{100, 200, 300, 500};

QString sureEtiketi(const std::optional<qint64>& dk)
{
    if (!dk)
        return u"Süresiz"_s;
    if (*dk < 60 || *dk % 60 != 0)
        return QString::number(*dk) + u" dk"_s;
    return QString::number(*dk / 60) + u" saat"_s;
}

QString sureYazi(qint64 dakika) { return widgets::sureYazi(std::chrono::minutes(dakika)); }

QString saatYazi(const Tarih& t) { return ortak::dakikaSaat(t.gunDakikasi()); }

} // namespace

SayiKutusu* SureAcDialog::sayiKutusu(const QString& ad, QString& metin, const QString& sonek, int genislik, bool para)
{
    // The field reports a value; the dialog keeps the text as typed.
    auto kutu = std::make_shared<QPointer<SayiKutusu>>();
    QString* yer = &metin;
    const auto yazildi = [this, kutu, yer, ad] {
        if (*kutu)
            *yer = (*kutu)->metin();
        if (ad == u"fiyatAlani"_s)
            fiyatMetniDegisti();
        else if (ad != u"tutarAlani"_s)
            _elleSureDegisti();
        ciz();
    };
    SayiKutusu::Ayar ayar;
    ayar.sonek = sonek;
    ayar.genislik = genislik;
    SayiKutusu* k = nullptr;
    if (para) {
        k = SayiKutusu::paraKutusu(std::nullopt, [yazildi](std::optional<qint64>) { yazildi(); }, ayar);
    } else {
        ayar.ondalikOlur = false;
        ayar.enFazla = 99999;
        k = new SayiKutusu(std::nullopt, [yazildi](std::optional<double>) { yazildi(); }, ayar);
    }
    *kutu = k;
    k->alan()->setObjectName(ad);
    k->alan()->setMaxLength(para ? 12 : 5);
    k->alan()->setText(metin);
    k->alan()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

void SureAcDialog::_elleSureDegisti()
{
    const qint64 saat = _saatMetni.toLongLong();
    const qint64 dakika = _dakikaMetni.toLongLong();
    _durum.sure = saat * 60 + dakika;
    _durum.elleSure = true;
}

void SureAcDialog::fiyatMetniDegisti()
{
    const std::optional<qint64> k = money::tlOku(_fiyatMetni);
    _durum.ozelUcret = k && *k >= 100 ? k : std::nullopt;
}

QWidget* SureAcDialog::sureSutunu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    if (!v.tutarAcik)
        s.tutaraGore = false;
    QVBoxLayout* l;
    QWidget* w = sutun(l);

    auto* ust = new QWidget;
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(6);
    ul->addWidget(new Baslik(u"Süre"_s));
    ul->addStretch(1);
    if (v.tutarAcik) {
        for (const bool tutar : {false, true}) {
            auto* c = new Secim(tutar ? u"Tutara göre"_s : u"Süreye göre"_s, s.tutaraGore == tutar, [this, tutar] {
                // The amount field takes the focus when it appears.
                if (tutar && !_durum.tutaraGore)
                    _odaklanacak = u"tutarAlani"_s;
                _durum.tutaraGore = tutar;
                ciz();
            });
            c->setObjectName(tutar ? u"tutaraGore"_s : u"sureyeGore"_s);
            ul->addWidget(c);
        }
    }
    l->addWidget(ust);

    if (!s.tutaraGore) {
        QList<QWidget*> cipler;
        for (const std::optional<qint64>& dk : _sureler) {
            auto* c = new Secim(sureEtiketi(dk), !s.elleSure && s.sure == dk, [this, dk] {
                _durum.sure = dk;
                _durum.elleSure = false;
                _saatMetni.clear();
                _dakikaMetni.clear();
                ciz();
            });
            c->setObjectName(u"sure-"_s + (dk ? QString::number(*dk) : u"suresiz"_s));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        sl->addWidget(yazi(u"Elle gir:"_s, 13, 500, r.yaziSoluk));
        sl->addWidget(sayiKutusu(u"saatAlani"_s, _saatMetni, u"sa"_s, 80, false));
        sl->addWidget(sayiKutusu(u"dakikaAlani"_s, _dakikaMetni, u"dk"_s, 80, false));
        if (s.elleSure && s.sure && *s.sure > 0) {
            QLabel* esit = yazi(u"= "_s + sureYazi(*s.sure), 14, 700, r.ana, u"elleSure"_s);
            esit->setWordWrap(false);
            sl->addWidget(esit);
        }
        sl->addStretch(1);
        l->addWidget(satir);
    } else {
        QList<QWidget*> cipler;
        for (const qint64 n : _hazirTutarlar) {
            auto* c = new Secim(QString::number(n) + u" TL"_s, _tutarMetni == QString::number(n), [this, n] {
                _tutarMetni = QString::number(n);
                ciz();
            });
            c->setObjectName(u"tutar-"_s + QString::number(n));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        sl->addWidget(yazi(u"Müşterinin verdiği tutar:"_s, 13, 500, r.yaziSoluk));
        SayiKutusu* tutar = sayiKutusu(u"tutarAlani"_s, _tutarMetni, u"TL"_s, 130, true);
        sl->addWidget(tutar);
        sl->addStretch(1);
        l->addWidget(satir);
        if (v.butce > 0 && v.butceDakika == 0)
            l->addWidget(yazi(u"Bu tutar en az süre ücretine yetmiyor (en az "_s + money::formatTl(v.asgariUcret)
                                  + u")."_s,
                              13, 700, r.uyari, u"tutarSonucu"_s));
        else if (v.butceDakika > 0)
            l->addWidget(yazi(money::formatTl(v.butce) + u" ile "_s + sureYazi(v.butceDakika) + u" oynanır · bitiş "_s
                                  + saatYazi(v.now.addMins(v.butceDakika)),
                              13, 700, r.ana, u"tutarSonucu"_s));
    }
    return w;
}

QWidget* SureAcDialog::fiyatSatiri(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    auto* w = new QWidget;
    w->setObjectName(u"fiyatSatiri"_s);
    // Wraps where the column is narrow.
    auto* l = new AkisDuzeni(w, 10, 6);
    l->setContentsMargins(0, 0, 0, 0);
    QLabel* ucret = yazi(u"Saat ücreti: "_s + money::formatTl(_d.engine->rateAt(v.now, v.config)) + u"/sa"_s
                             + (s.ozelUcret ? u" (elle)"_s : QString()),
                         14, 700, s.ozelUcret ? r.uyari : r.yazi, u"saatUcreti"_s);
    ucret->setWordWrap(false);
    l->addWidget(ucret);
    if (s.fiyatKutusuAcik)
        l->addWidget(sayiKutusu(u"fiyatAlani"_s, _fiyatMetni, u"TL/sa"_s, 130, true));
    const bool ac = !s.fiyatKutusuAcik && !s.ozelUcret;
    auto* b = metinDugmesi(ac ? u"Fiyatı değiştir"_s : u"Fiyat listesine dön"_s,
                           ac ? cerceveSimgesi(CerceveSimgesi::fiyatEtiketi, DareRenk::c(r.ana), 18)
                              : cerceveSimgesi(CerceveSimgesi::aktar, DareRenk::c(r.ana), 18),
                           u"fiyatDugmesi"_s);
    connect(b, &QPushButton::clicked, this, [this, ac] {
        Durum& s = _durum;
        if (ac) {
            s.fiyatKutusuAcik = true;
            _odaklanacak = u"fiyatAlani"_s;
        } else {
            s.fiyatKutusuAcik = false;
            s.ozelUcret.reset();
            _fiyatMetni.clear();
            _odaklanacak = u"fiyatDugmesi"_s;
        }
        ciz();
    });
    l->addWidget(b);
    return w;
}

QWidget* SureAcDialog::onOdemeKutusu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    QVBoxLayout* l;
    QWidget* ic = sutun(l, 6);
    auto* kutu = new QCheckBox(u"Ön ödeme al · "_s + money::formatTl(v.onOdemeTutari));
    kutu->setObjectName(u"onOdemeAl"_s);
    kutu->setFont(Tema::yazi(14, 700));
    kutu->setChecked(s.onOdemeAl);
    connect(kutu, &QCheckBox::toggled, this, [this](bool acik) {
        _durum.onOdemeAl = acik;
        ciz();
    });
    l->addWidget(kutu);
    l->addWidget(yazi(u"Para şimdi alınır; süre bitince hesap kendiliğinden kapanır, kasa uyarır. Erken kalkılırsa "
                      u"fazlası iade edilir."_s,
                      12, 500, r.yaziSoluk));
    if (s.onOdemeAl) {
        QList<QWidget*> cipler;
        for (const PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale}) {
            auto* c = new Secim(label(m), s.onOdemeYontem == m, [this, m] {
                _durum.onOdemeYontem = m;
                ciz();
            });
            c->setObjectName(u"yontem-"_s + label(m));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        if (!s.onOdemeYontem)
            l->addWidget(yazi(u"Nakit mi, kart mı, havale mi?"_s, 12, 700, r.uyari, u"yontemUyarisi"_s));
    }
    auto* k = s.onOdemeAl ? new Kutu(ic, QMargins(14, 10, 14, 10), r.basariAcik, r.basariKenar)
                          : new Kutu(ic, QMargins(14, 10, 14, 10));
    k->setObjectName(u"onOdemeKutusu"_s);
    return k;
}

QWidget* SureAcDialog::tahminKutusu(const Degerler& v)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QHBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);
    QVBoxLayout* dl;
    QWidget* dilimler = sutun(dl, 4);
    const QList<ChargeSegment>& parcalar = v.onizleme.segments;
    for (int i = 0; i < std::min<int>(3, int(parcalar.size())); ++i) {
        const ChargeSegment& c = parcalar[i];
        QLabel* d = yazi(saatYazi(c.start) + u" – "_s + saatYazi(c.end) + u" · "_s + money::formatTl(c.rate)
                             + u"/sa · "_s + money::formatTl(c.amount),
                         12, 500, r.anaKoyu, u"dilim"_s);
        dl->addWidget(d);
    }
    if (parcalar.size() > 3)
        dl->addWidget(yazi(u"+"_s + QString::number(parcalar.size() - 3) + u" fiyat dilimi daha"_s, 12, 500, r.anaKoyu,
                           u"dilimFazlasi"_s));
    dl->addStretch(1);
    l->addWidget(dilimler, 1);
    QVBoxLayout* sl;
    QWidget* sag = sutun(sl, 2);
    QLabel* etiket = yazi(v.planDakika ? u"Tahmini tutar"_s : u"İlk 1 saat tahmini"_s, 13, 700, r.anaKoyu,
                          u"tahminEtiketi"_s);
    etiket->setAlignment(Qt::AlignRight);
    etiket->setWordWrap(false);
    QLabel* tutar = yazi(money::formatTl(v.tahmin), 22, 800, r.anaKoyu, u"tahmin"_s);
    tutar->setAlignment(Qt::AlignRight);
    tutar->setWordWrap(false);
    sl->addWidget(etiket);
    sl->addWidget(tutar);
    l->addWidget(sag, 0, Qt::AlignTop);
    auto* k = new Kutu(ic, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar);
    k->setObjectName(u"tahminKutusu"_s);
    return k;
}
