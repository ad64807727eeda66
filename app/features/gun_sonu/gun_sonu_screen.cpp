#include "features/gun_sonu/gun_sonu_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/gun_sonu/gecmis_gun_sonlari.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/gun_sonu/gun_sonu_raporu.h"
#include "features/gun_sonu/sayim_paneli.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/donem.h"
#include "features/shell/secim.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yan_panelli_duzen.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace gun_sonu;

namespace {

// Before the first day end the period starts in 2000.
bool gunSonuVar(const Tarih& bas)
{
    return bas.toLocal().yil() >= 2001;
}

// Stations with an open session and open quick sales.
qsizetype acikHesapSayisi(const DareStore& d)
{
    qsizetype n = DareIslemleri::acikHizliSatislar(d).size();
    for (const Station& s : d.masalar)
        if (DareIslemleri::sessionOf(d, s.id))
            ++n;
    return n;
}

// Something was recorded before `an`: a bill (opened or closed), an open
// session, a drawer movement, an income or an expense. The lists are not
// kept in time order, so each is looked through until one is found.
bool oncesindeKayitVar(const DareStore& d, const Tarih& an)
{
    for (const KapaliHesap& h : d.hesaplar) {
        for (const char* alan : {"closedAt", "baslangic"})
            if (const auto t = json::jTarihN(h.alan(alan)); t && t->isBefore(an))
                return true;
    }
    for (const auto& [id, s] : d.oturumlar)
        if (s.startedAt.isBefore(an))
            return true;
    for (const DareHareketi& h : d.dareHareketleri)
        if (h.tarih.isBefore(an))
            return true;
    for (const Gelir& g : d.gelirler)
        if (g.tarih.isBefore(an))
            return true;
    for (const Gider& g : d.giderler)
        if (g.tarih.isBefore(an))
            return true;
    return false;
}

} // namespace

// What the end-of-period box shows, worked out before it is drawn.
struct BitisBilgisi
{
    QString baslangic;
    std::optional<Tarih> secilen;
    Tarih B;
    bool teklif = false;
    bool BSecili = false;
    QString kapanisSaati;
    QString oneri;   // the late-income advice; empty for none
    QString sonraki; // the after-end note; empty for none

    QString imza() const
    {
        return baslangic + u'|' + (secilen ? secilen->iso() : QString()) + u'|' + B.iso() + u'|'
               + QString::number(teklif) + QString::number(BSecili) + u'|' + kapanisSaati + u'|' + oneri + u'|'
               + sonraki;
    }
};

namespace {

// `gorur`: the user may see income figures; without the right only the
// cash that the count must set aside is named.
BitisBilgisi bitisBilgisi(const DareStore& d, const Tarih& simdi, bool gorur)
{
    BitisBilgisi b;
    const Tarih bas = d.donemBaslangici();
    b.secilen = d.gunSonuBitisi();
    b.B = ortak::isGunuBasi(simdi);
    // The day-end hour is offered only when most of the period lies before
    // it: a venue that takes its day end shortly after closing. One that
    // takes it during the day would otherwise close a day of nothing.
    // Before the first day end the period begins with the first record, not
    // in 2000: a new venue taking its first day end during the day is not
    // offered the hour that would close it empty.
    b.teklif = b.B.isAfter(bas) && b.B.isBefore(simdi)
               && (gunSonuVar(bas) ? bas.usTo(b.B) > b.B.usTo(simdi)
                                   : oncesindeKayitVar(d, b.B.addUs(-b.B.usTo(simdi))));
    b.BSecili = b.secilen && b.teklif && b.secilen->isAtSameMomentAs(b.B);
    b.kapanisSaati = ortak::dakikaSaat(ortak::gunSonuSaati());
    b.baslangic = gunSonuVar(bas) ? u"Başlangıç: son gün sonu ("_s + tarihSaat(bas)
                                        + u"). Bitişten sonraki işlemler bir sonraki gün sonuna kalır."_s
                                  : u"Başlangıç: ilk kayıt."_s;
    if (b.teklif && !b.secilen) {
        const DonemRaporu gec = RaporIslemleri::rapor(d, b.B, simdi.addSecs(1));
        if (gec.toplamGelir() != 0 && gorur)
            b.oneri = u"Kapanış saatiniz "_s + b.kapanisSaati + u". Bu saatten sonra "_s
                      + money::formatTl(gec.toplamGelir()) + u" daha gelir elde ettiniz ("_s
                      + QString::number(gec.hesapSayisi)
                      + u" hesap). Bu geliri bu gün sonuna dahil etmemenizi öneririz; bir sonraki gün sonuna kalır."_s;
        else if (gec.toplamGelir() != 0)
            b.oneri = u"Kapanış saatiniz "_s + b.kapanisSaati
                      + u". Bu saatten sonraki işlemleri bu gün sonuna dahil etmemenizi öneririz; bir sonraki gün "
                        u"sonuna kalır."_s;
    }
    if (b.secilen && b.secilen->isBefore(simdi)) {
        const DonemRaporu sonra = RaporIslemleri::rapor(d, *b.secilen, simdi.addSecs(1));
        const QString nakit = u" Bunun "_s + money::formatTl(sonra.nakit())
                              + u" kadarı nakit: kasayı sayarken bu tutarı ayırın."_s;
        if (sonra.toplamGelir() == 0 && sonra.nakit() == 0)
            b.sonraki = u"Seçilen bitişten sonra işlem yok."_s;
        else if (gorur)
            b.sonraki = u"Bitişten sonraki "_s + money::formatTl(sonra.toplamGelir()) + u" gelir ("_s
                        + QString::number(sonra.hesapSayisi) + u" hesap) bir sonraki gün sonuna kalacak."_s + nakit;
        else
            b.sonraki = u"Bitişten sonraki işlemler bir sonraki gün sonuna kalacak."_s + nakit;
    }
    return b;
}

QPushButton* dugmeGunSonu(const QString& ad, const QString& metin, bool dolu = false)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setProperty("dolu", dolu);
    return b;
}

} // namespace

GunSonuScreen::GunSonuScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"gunSonuScreen"_s);
    const DareRenk& r = renk();
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(20, 16, 20, 16);
    dis->setSpacing(16);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(duzYazi(u"Gün sonu"_s, 22, 800, r.yazi));
    _altBaslik = sarilanYazi(QString(), 14, 400, r.yaziSoluk);
    _altBaslik->setObjectName(u"altBaslik"_s);
    yazilar->addWidget(_altBaslik);
    dis->addLayout(yazilar);

    _ana = new QWidget;
    auto* anaDuzen = new QVBoxLayout(_ana);
    anaDuzen->setContentsMargins(0, 0, 0, 0);
    _icerik = new QWidget;
    _icerik->setObjectName(u"gunSonuAnaSutun"_s);
    auto* l = new QVBoxLayout(_icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(14);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    QPushButton* koy = dugmeGunSonu(u"paraKoy"_s, u"Kasaya para koy"_s);
    QPushButton* al = dugmeGunSonu(u"paraAl"_s, u"Kasadan para al"_s);
    // Queued, so that the dialogs do not run inside the button's handler.
    connect(koy, &QPushButton::clicked, this,
            [this] { QMetaObject::invokeMethod(this, [this] { nakit(true); }, Qt::QueuedConnection); });
    connect(al, &QPushButton::clicked, this,
            [this] { QMetaObject::invokeMethod(this, [this] { nakit(false); }, Qt::QueuedConnection); });
    dugmeler->addWidget(koy);
    dugmeler->addWidget(al);
    dugmeler->addStretch(1);
    l->addLayout(dugmeler);
    for (Parca* p : {&_bitis, &_acik, &_rapor, &_gecmis}) {
        p->kap = new QWidget;
        auto* pl = new QVBoxLayout(p->kap);
        pl->setContentsMargins(0, 0, 0, 0);
        p->kap->hide();
        l->addWidget(p->kap);
    }
    l->addStretch(1);
    anaDuzen->addWidget(_icerik);
    _panel = new SayimPaneli(d, a);
    dis->addWidget(new YanPanelliDuzen(_ana, _panel, SayimPaneli::genislik), 1);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &GunSonuScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &GunSonuScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &GunSonuScreen::planla);
    yenile();
}

GunSonuScreen::~GunSonuScreen() = default;

void GunSonuScreen::planla()
{
    _planlayici->start();
}

QString GunSonuScreen::gunSonuAciklama(const DareStore& d)
{
    const Tarih bas = d.donemBaslangici();
    const std::optional<Tarih> secilen = d.gunSonuBitisi();
    const QString son = secilen ? tarihSaat(*secilen) + u" anına"_s : u"şu ana"_s;
    if (!gunSonuVar(bas))
        return u"Bu rapor programın açıldığı andan "_s + son + u" kadardır (henüz gün sonu alınmadı)."_s;
    const qint64 dakika = bas.minsTo(secilen.value_or(saat::simdi()));
    return u"Bu rapor son gün sonundan ("_s + tarihSaat(bas) + u") "_s + son + u" kadardır · "_s
           + QString::number(dakika / 60) + u" saat "_s + QString::number(dakika % 60) + u" dk."_s;
}

void GunSonuScreen::parcaKoy(Parca& p, const QString& imza, const std::function<QWidget*()>& yap)
{
    if (p.icerik && imza == p.imza)
        return;
    // The control that had the keyboard is looked for again by its name, so
    // that a chip or button worked with the keyboard keeps the focus.
    const OdakYeri odak = OdakYeri::al(p.icerik);
    if (p.icerik) {
        p.kap->layout()->removeWidget(p.icerik);
        p.icerik->hide();
        p.icerik->deleteLater();
        p.icerik = nullptr;
    }
    p.imza = imza;
    p.icerik = yap ? yap() : nullptr;
    if (p.icerik)
        p.kap->layout()->addWidget(p.icerik);
    p.kap->setVisible(p.icerik != nullptr);
    odak.geriVer(p.icerik);
}

void GunSonuScreen::yenile()
{
    _planlayici->stop();
    ++_yenileme;
    const Tarih simdi = saat::simdi();
    const bool gorur = _a.secili.yapabilir(Yetki::ciroGorme);
    const DonemRaporu rapor = RaporIslemleri::gunSonuRaporu(_d);
    const qsizetype acik = _d.gunSonuBitisi() ? 0 : acikHesapSayisi(_d);

    _altBaslik->setText(gunSonuAciklama(_d));

    const BitisBilgisi bitis = bitisBilgisi(_d, simdi, gorur);
    parcaKoy(_bitis, bitis.imza(), [&] { return bitisSecici(bitis); });

    parcaKoy(_acik, QString::number(acik), [acik]() -> QWidget* {
        if (acik < 1)
            return nullptr;
        QWidget* k = tonluKutu(sarilanYazi(QString::number(acik)
                                               + u" hesap hâlâ açık. Günü kapatmadan önce bu hesaplar kapatılmalı."_s,
                                           13, 700, renk().uyari),
                               Ton::uyari);
        k->setObjectName(u"acikHesapUyarisi"_s);
        return k;
    });

    SayimPaneli::Girdi g;
    g.acikHesap = acik;
    g.ciro = rapor.ciro();
    if (gorur) {
        const GunSonuRaporu::Hareketler h = GunSonuRaporu::Hareketler::topla(_d, rapor.bas, rapor.son);
        const qint64 acilis = RaporIslemleri::acilisNakdi(_d);
        const GunSonuRaporu::Tarif tarif = GunSonuRaporu::tarif(_d, &_a, rapor, h, acilis);
        parcaKoy(_rapor, u"rapor"_s, [&] { return new GunSonuRaporu(tarif); });
        // Kept from the last redraw: only the figures that changed are set.
        static_cast<GunSonuRaporu*>(_rapor.icerik)->guncelle(tarif);
        g.beklenenNakit = RaporIslemleri::gunSonuBeklenenNakit(_d);
        g.beklenenKart = RaporIslemleri::beklenenKart(_d);
        g.beklenenHavale = RaporIslemleri::beklenenHavale(_d);
    } else {
        parcaKoy(_rapor, u"-"_s, [] {
            QWidget* k = new Kutu(sarilanYazi(u"Rakamları görme yetkin yok. Sağdaki bölümde kasadaki parayı say ve "
                                              u"günü kapat; fark yöneticiye bildirilir."_s,
                                              13, 400, renk().yaziSoluk),
                                  QMargins(16, 14, 16, 14));
            k->setObjectName(u"yetkiYok"_s);
            return k;
        });
    }
    const QString gecmisImza = QString::number(gorur) + u'|' + QString::number(_d.gunSonlari.size()) + u'|'
                               + (_d.gunSonlari.isEmpty() ? QString() : _d.gunSonlari.back().id);
    parcaKoy(_gecmis, gecmisImza, [&] { return new GecmisGunSonlari(_d, gorur); });

    _panel->guncelle(g);
}

QWidget* GunSonuScreen::bitisSecici(const BitisBilgisi& b)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    // The heading and its line read as one block; the chips and the advice
    // stand clear of them and of each other.
    l->setSpacing(12);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(4);
    yazilar->addWidget(duzYazi(u"Gün sonu nereye kadar alınsın?"_s, 15, 800, r.yazi));
    auto* baslangic = sarilanYazi(b.baslangic, 12, 400, r.yaziSoluk);
    baslangic->setObjectName(u"baslangicSatiri"_s);
    yazilar->addWidget(baslangic);
    l->addLayout(yazilar);

    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 8, 8);
    auto* simdiCip = new Secim(u"Şimdi"_s, !b.secilen, [this] { bitisSec(std::nullopt); });
    simdiCip->setObjectName(u"simdiCipi"_s);
    akis->addWidget(simdiCip);
    if (b.teklif) {
        const Tarih B = b.B;
        auto* c = new Secim(u"Gün sonu saati · "_s + tarihSaat(B), b.BSecili, [this, B] { bitisSec(B); });
        c->setObjectName(u"gunSonuSaatiCipi"_s);
        akis->addWidget(c);
    }
    const bool serbest = b.secilen && !b.BSecili;
    auto* serbestCip = new Secim(serbest ? tarihSaat(*b.secilen) : u"Tarih ve saat seç"_s, serbest, [this] {
        QMetaObject::invokeMethod(this, &GunSonuScreen::serbestBitis, Qt::QueuedConnection);
    });
    serbestCip->setObjectName(u"serbestCip"_s);
    akis->addWidget(serbestCip);
    l->addWidget(cipler);

    if (!b.oneri.isEmpty()) {
        auto* o = new QWidget;
        auto* ol = new QVBoxLayout(o);
        ol->setContentsMargins(0, 0, 0, 0);
        ol->setSpacing(12);
        ol->addWidget(sarilanYazi(b.oneri, 13, 700, r.uyari));
        QPushButton* dugmeB = dugmeGunSonu(u"oneriDugmesi"_s, u"Gün sonunu "_s + b.kapanisSaati + u"'e kadar al"_s, true);
        const Tarih B = b.B;
        connect(dugmeB, &QPushButton::clicked, this, [this, B] { bitisSec(B); });
        auto* bs = new QHBoxLayout;
        bs->addWidget(dugmeB);
        bs->addStretch(1);
        ol->addLayout(bs);
        ol->addWidget(sarilanYazi(u"Kasadaki paranın içinde bu gelirin nakit kısmı da var; sayımda onu ayırın."_s, 12,
                                  400, r.yaziSoluk));
        QWidget* k = tonluKutu(o, Ton::uyari);
        k->setObjectName(u"gecGelirOnerisi"_s);
        l->addWidget(k);
    }
    if (!b.sonraki.isEmpty()) {
        QLabel* n = sarilanYazi(b.sonraki, 13, 700, r.ana);
        n->setObjectName(u"bitisSonrasiNotu"_s);
        l->addWidget(n);
    }

    auto* k = new Kutu(ic, QMargins(16, 14, 16, 14));
    k->setObjectName(u"bitisSecici"_s);
    return k;
}

void GunSonuScreen::bitisSec(std::optional<Tarih> bitis)
{
    if (const std::optional<QString> red = _d.gunSonuBitisiSec(bitis))
        widgets::bildir(this, *red);
}

void GunSonuScreen::serbestBitis()
{
    const Tarih simdi = saat::simdi();
    const Tarih bas = _d.donemBaslangici();
    const QPointer<GunSonuScreen> ben(this);
    const std::optional<Tarih> t = ortak::tarihSaatSec(this, _d.gunSonuBitisi().value_or(simdi),
                                                       gunSonuVar(bas) ? std::optional<Tarih>(bas) : std::nullopt,
                                                       simdi);
    if (!ben || !t)
        return;
    bitisSec(*t);
}

void GunSonuScreen::nakit(bool giris)
{
    const QPointer<GunSonuScreen> ben(this);
    const std::optional<TutarSonucu> s = ortak::tutarPenceresi(
        this, giris ? u"Örn. bozuk para konuldu."_s : u"Örn. patrona teslim, bankaya yatırıldı."_s,
        giris ? u"Kasaya para girişi"_s : u"Kasadan para çıkışı"_s, u"Kaydet"_s,
        {.baslangic = std::nullopt, .notSor = true, .yontemSor = false});
    // An answer that comes after the screen was closed records nothing.
    if (!ben || !s)
        return;
    RaporIslemleri::nakitHareket(_d, s->not_, giris, s->tutar);
    widgets::bildir(this, u"Kaydedildi."_s);
}
