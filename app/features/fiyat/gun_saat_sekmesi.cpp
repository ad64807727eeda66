#include "features/fiyat/gun_saat_sekmesi.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/shell/bicimler.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString saatYaz(qint64 dakika)
{
    return u"%1:%2"_s.arg(dakika / 60, 2, 10, QChar(u'0')).arg(dakika % 60, 2, 10, QChar(u'0'));
}

const QStringList kisaGunler{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};

} // namespace

namespace gun_saat {

QWidget* sekme(FiyatScreen& ekran)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);
    if (ekran.store().modul(Modul::bosSaat))
        if (QWidget* bos = bosSaatPaneli(ekran))
            l->addWidget(bos);
    QWidget* satir = satirPaneli(ekran);
    auto* ozel = new OzelGunPaneli(ekran);
    if (ekran.yanYana()) {
        auto* yan = new QHBoxLayout;
        yan->setSpacing(16);
        yan->addWidget(satir, 3, Qt::AlignTop);
        yan->addWidget(ozel, 2, Qt::AlignTop);
        l->addLayout(yan);
    } else {
        l->addWidget(satir);
        l->addWidget(ozel);
    }
    return w;
}

QWidget* bosSaatPaneli(FiyatScreen&)
{
    return nullptr;
}

QWidget* satirPaneli(FiyatScreen& ekran)
{
    return new SatirListesi(ekran);
}

QString kosulOzeti(const FiyatScreen& ekran, const PriceRule& r)
{
    QStringList k;
    if (!r.weekdays.isEmpty()) {
        QList<qint64> gunler(r.weekdays.cbegin(), r.weekdays.cend());
        std::sort(gunler.begin(), gunler.end());
        QStringList adlar;
        for (const qint64 g : gunler)
            if (g >= 1 && g <= 7)
                adlar << kisaGunler[g - 1];
        k << adlar.join(u", "_s);
    }
    if (r.hasWindow())
        k << saatYaz(*r.startMinute) + u"–"_s + saatYaz(*r.endMinute);
    if (r.tarih) {
        const QDate gun = QDate::fromString(*r.tarih, Qt::ISODate);
        k << (gun.isValid() ? gun.toString(u"dd.MM.yyyy"_s) : *r.tarih);
    }
    if (r.specialDayOnly)
        k << u"Özel gün"_s;
    if (r.psType)
        k << *r.psType;
    if (r.alan)
        k << *r.alan;
    if (!r.stationIds.isEmpty()) {
        QStringList adlar;
        for (const Station& s : ekran.store().masalar)
            if (r.stationIds.contains(s.id))
                adlar << s.name;
        k << (adlar.isEmpty() ? u"%1 masa"_s.arg(r.stationIds.size()) : adlar.join(u", "_s));
    }
    if (r.gameId)
        k << ekran.store().gameName(r.gameId);
    if (r.controllers)
        k << u"%1 kol"_s.arg(*r.controllers);
    return k.isEmpty() ? u"Her zaman"_s : k.join(u" · "_s);
}

} // namespace gun_saat

// --- rows ------------------------------------------------------------------------

SatirListesi::SatirListesi(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    auto* govde = new QWidget;
    _duzen = new QVBoxLayout(govde);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(0);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(u"Fiyat satırları"_s,
                                u"Gün, saat, tür, oda, masa, oyun ve kol koşullu fiyatlar. Uyan satırlardan en "
                                u"özel olanı geçer."_s,
                                govde));
    tazele();
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void SatirListesi::tazele()
{
    if (_satirlar) {
        _duzen->removeWidget(_satirlar);
        _satirlar->hide();
        _satirlar->setParent(nullptr);
        _satirlar->deleteLater();
    }
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<int> agirlik{3, 5, 2};
    if (_ekran.satirlar().isEmpty()) {
        l->addWidget(new BosDurum(u"Fiyat satırı yok."_s));
    } else {
        l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"SATIR"_s), TabloSatiri::hucre(u"KOŞUL"_s),
                                      TabloSatiri::hucre(u"SAATLİK"_s, Qt::AlignRight | Qt::AlignVCenter)},
                                     agirlik, true));
        for (const PriceRule& r : _ekran.satirlar()) {
            auto* ad = TabloSatiri::hucre(r.name);
            ad->setFont(Tema::yazi(13, 700));
            auto* kosul = TabloSatiri::hucre(gun_saat::kosulOzeti(_ekran, r));
            kosul->setWordWrap(true);
            l->addWidget(new TabloSatiri(
                {ad, kosul,
                 TabloSatiri::hucre(money::formatTl(r.hourlyRate), Qt::AlignRight | Qt::AlignVCenter)},
                agirlik));
        }
    }
    _satirlar = w;
    _duzen->addWidget(w);
}

// --- special days ----------------------------------------------------------------

OzelGunPaneli::OzelGunPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    auto* govde = new QWidget;
    _duzen = new QVBoxLayout(govde);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(0);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(
        u"Özel günler"_s,
        u"Bayram, yılbaşı gibi günler. O gün sadece \"özel gün\" satırları geçer; uyan yoksa varsayılan ücret."_s,
        govde));
    tazele();
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void OzelGunPaneli::tazele()
{
    QStringList gosterilen;
    for (const SpecialDay& g : _ekran.ozelGunler())
        gosterilen << g.date.iso() << g.name;
    const QString anahtar = gosterilen.join(QChar(0x1f)) + u"/"_s + QString::number(_ekran.ozelGunler().size());
    if (_satirlar && anahtar == _gosterilen)
        return;
    _gosterilen = anahtar;
    if (_satirlar) {
        _duzen->removeWidget(_satirlar);
        _satirlar->hide();
        _satirlar->setParent(nullptr);
        // Later: the delete button that asked for this redraw is on it.
        _satirlar->deleteLater();
    }
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<SpecialDay>& gunler = _ekran.ozelGunler();
    if (gunler.isEmpty())
        l->addWidget(new BosDurum(u"Özel gün tanımlı değil."_s));
    const QList<int> agirlik{3, 5, 1};
    FiyatScreen* e = &_ekran;
    for (qsizetype i = 0; i < gunler.size(); ++i) {
        auto* sil = new QPushButton;
        sil->setObjectName(u"ozelGunSil"_s);
        sil->setProperty("duz", true);
        sil->setIcon(simge(Simge::kapat, DareRenk::c(renk().yaziSoluk)));
        sil->setToolTip(u"Sil"_s);
        sil->setAccessibleName(u"Sil"_s);
        QObject::connect(sil, &QPushButton::clicked, e, [e, i] {
            QList<SpecialDay> yeni = e->ozelGunler();
            if (i < yeni.size()) {
                yeni.removeAt(i);
                e->ozelGunleriDegistir(std::move(yeni));
            }
        });
        auto* tarih = TabloSatiri::hucre(widgets::tarihKisa(gunler[i].date));
        tarih->setFont(Tema::yazi(13, 700));
        l->addWidget(new TabloSatiri({tarih, TabloSatiri::hucre(gunler[i].name), sil}, agirlik));
    }
    _satirlar = w;
    _duzen->addWidget(w);
}
