#include "features/gun_sonu/gun_sonu_ortak.h"

#include "core/money/money.h"
#include "features/shell/bicimler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace gun_sonu {

QString farkYazi(qint64 kurus)
{
    return (kurus > 0 ? u"+"_s : QString()) + money::formatTl(kurus);
}

QString saatYazi(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return u"%1:%2"_s.arg(y.saat(), 2, 10, QChar(u'0')).arg(y.dakika(), 2, 10, QChar(u'0'));
}

QString tarihSaat(const Tarih& t)
{
    return widgets::tarihKisa(t.toLocal()) + u' ' + saatYazi(t);
}

QRgb tonRengi(Ton ton)
{
    const DareRenk& r = renk();
    switch (ton) {
    case Ton::uyari: return r.uyari;
    case Ton::basari: return r.basari;
    case Ton::vurgu: return r.anaKoyu;
    }
    return r.yazi;
}

QWidget* tonluKutu(QWidget* cocuk, Ton ton)
{
    const DareRenk& r = renk();
    switch (ton) {
    case Ton::uyari: return new Kutu(cocuk, QMargins(12, 10, 12, 10), r.uyariAcik, r.uyariKenar);
    case Ton::basari: return new Kutu(cocuk, QMargins(12, 10, 12, 10), r.basariAcik, r.basariKenar);
    case Ton::vurgu: return new Kutu(cocuk, QMargins(12, 10, 12, 10), r.anaAcik, r.anaKenar);
    }
    return new Kutu(cocuk, QMargins(12, 10, 12, 10));
}

QLabel* sarilanYazi(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    QLabel* l = duzYazi(metin, piksel, kalinlik, renk);
    l->setWordWrap(true);
    return l;
}

QWidget* bolumKutusu(const QString& baslik, const QString& altBaslik, QWidget* govde)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(sarilanYazi(baslik, 15, 800, r.yazi));
    if (!altBaslik.isEmpty())
        yazilar->addWidget(sarilanYazi(altBaslik, 12, 400, r.yaziSoluk));
    l->addLayout(yazilar);
    l->addWidget(govde);
    return new Kutu(ic, QMargins(16, 16, 16, 16));
}

QWidget* tutarSatiri(const QString& etiket, const QString& tutar, const SatirAyari& ayar)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"tutarSatiri"_s);
    w->setProperty("etiket", etiket);
    w->setProperty("tutar", tutar);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->setSpacing(12);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(1);
    const int piksel = ayar.kalin ? ayar.piksel + 1 : ayar.piksel;
    sol->addWidget(sarilanYazi(etiket, piksel, ayar.kalin ? 800 : 500, r.yazi));
    if (!ayar.aciklama.isEmpty())
        sol->addWidget(sarilanYazi(ayar.aciklama, 11, 400, r.yaziSoluk));
    l->addLayout(sol, 1);
    QLabel* t = duzYazi(tutar, piksel, ayar.kalin ? 800 : 600, ayar.renk.value_or(r.yazi));
    t->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // An amount is never wrapped or cut: the label beside it gives way.
    t->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    l->addWidget(t, 0, Qt::AlignTop);
    return w;
}

} // namespace gun_sonu
