#include "features/vardiya/vardiya_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/bicimler.h"
#include "features/shell/secim.h"
#include "features/shell/yapi_taslari.h"
#include "features/vardiya/bugun_sekmesi.h"
#include "features/vardiya/calisma_sekmesi.h"
#include "features/vardiya/devir_sekmesi.h"
#include "features/vardiya/plan_sekmesi.h"

#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The widgets Tab stops at under `l`, in the order the layouts place them.
void vardiyaOdaklari(const QLayout* l, QList<QWidget*>& sira)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* o = l->itemAt(i);
        if (QWidget* w = o->widget()) {
            if (w->focusPolicy() & Qt::TabFocus)
                sira << w;
            else if (w->layout())
                vardiyaOdaklari(w->layout(), sira);
        } else if (const QLayout* alt = o->layout()) {
            vardiyaOdaklari(alt, sira);
        }
    }
}

} // namespace

void VardiyaScreen::sekmeSirasiKur(const QLayout* l)
{
    QList<QWidget*> sira;
    vardiyaOdaklari(l, sira);
    for (qsizetype i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
}

VardiyaScreen::VardiyaScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"vardiyaScreen"_s);
    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(16);
    auto* cipSatiri = new QHBoxLayout;
    cipSatiri->setSpacing(8);
    for (int i = 0; i < int(sekmeAdlari.size()); ++i) {
        auto* c = new Secim(sekmeAdlari[std::size_t(i)], i == 0, [this, i] { sekmeSec(i); });
        _cipler.append(c);
        cipSatiri->addWidget(c);
    }
    cipSatiri->addStretch(1);
    g->addLayout(cipSatiri);
    _sekmeYeri = new QVBoxLayout;
    _sekmeYeri->setContentsMargins(0, 0, 0, 0);
    g->addLayout(_sekmeYeri);

    // The tabs live as long as the screen: what was typed in one survives a
    // switch to another and back. Only the one in view is shown and drawn.
    _bugun = new BugunSekmesi(d, a);
    _plan = new PlanSekmesi(d, a);
    _devir = new DevirSekmesi(d, a);
    _calisma = new CalismaSekmesi(d, a);
    for (QWidget* s : std::initializer_list<QWidget*>{_bugun, _plan, _devir, _calisma}) {
        _sekmeYeri->addWidget(s);
        s->setVisible(s == _bugun);
    }

    auto* sayfa = new Sayfa(u"Vardiya ve mesai"_s,
                            u"Personel mesaiye kasada PIN'iyle başlar ve biter. Vardiya değişiminde kasa sayılıp "
                            u"devredilir."_s,
                            {}, govde, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &VardiyaScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &VardiyaScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &VardiyaScreen::planla);
    yenile();
}

void VardiyaScreen::planla()
{
    _planlayici->start();
}

void VardiyaScreen::sekmeSec(int i)
{
    if (i < 0 || i >= int(sekmeAdlari.size()))
        return;
    _secili = i;
    const QList<QWidget*> sekmeler{_bugun, _plan, _devir, _calisma};
    for (int j = 0; j < sekmeler.size(); ++j) {
        _cipler[j]->seciliAyarla(j == i);
        sekmeler[j]->setVisible(j == i);
    }
    yenile();
}

void VardiyaScreen::yenile()
{
    _planlayici->stop();
    switch (_secili) {
    case 0: _bugun->yenile(); break;
    case 1: _plan->yenile(); break;
    case 2: _devir->yenile(); break;
    case 3: _calisma->yenile(); break;
    default: break;
    }
}

QList<Kullanici> VardiyaScreen::_personel(const AppSettings& a)
{
    QList<Kullanici> l;
    for (const Kullanici& k : a.kullanicilar)
        if (k.aktif)
            l.append(k);
    return l;
}

QString VardiyaScreen::_sure(qint64 dakika)
{
    if (dakika < 60)
        return QString::number(dakika) + u" dk"_s;
    QString s = QString::number(dakika / 60) + u" sa"_s;
    if (dakika % 60 != 0)
        s += u' ' + QString::number(dakika % 60) + u" dk"_s;
    return s;
}

QString VardiyaScreen::gunAdi(int gun)
{
    return widgets::gunAdi(gun);
}

QString VardiyaScreen::gunKisa(int gun)
{
    static const std::array<QString, 7> adlar{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s,
                                              u"Cum"_s, u"Cmt"_s, u"Paz"_s};
    return gun >= 1 && gun <= 7 ? adlar[std::size_t(gun - 1)] : QString();
}
