#include "features/vardiya/calisma_sekmesi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/vardiya/vardiya_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<UcretTuru, 4> ucretSirasiCalisma{UcretTuru::yok, UcretTuru::saatlik, UcretTuru::gunluk,
                                               UcretTuru::aylik};

SayiKutusu::Ayar paraAyariCalisma()
{
    SayiKutusu::Ayar a;
    a.sonek = QStringLiteral("TL");
    a.genislik = 180;
    return a;
}

QString sayiVeSure(qint64 sayi, qint64 dakika)
{
    return sayi == 0 ? u"—"_s : QString::number(sayi) + u" · "_s + VardiyaScreen::_sure(dakika);
}

} // namespace

CalismaSekmesi::CalismaSekmesi(const DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _duzen(new QVBoxLayout(this))
{
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(16);
    seciciKur();
}

void CalismaSekmesi::seciciKur()
{
    // Built anew only after a pick, never by the store's redraws: the
    // chooser may have its date dialog open meanwhile.
    auto* secici = new AralikSecici(_hazir, _ozel, [this](HazirAralik a, std::optional<ortak::Aralik> o) {
        // Queued: the pick rebuilds the chooser that reports it.
        QMetaObject::invokeMethod(this, [this, a, o] { aralikSec(a, o); }, Qt::QueuedConnection);
    });
    // A period picked from the keyboard keeps the focus on its chip in the
    // new chooser.
    qsizetype odak = -1;
    if (_secici) {
        const QList<Secim*> eski = _secici->findChildren<Secim*>();
        for (qsizetype i = 0; i < eski.size(); ++i)
            if (eski[i]->hasFocus())
                odak = i;
        _duzen->removeWidget(_secici);
        _secici->hide();
        _secici->deleteLater();
    }
    _secici = secici;
    _duzen->insertWidget(0, _secici);
    if (Secim* c = _secici->findChildren<Secim*>().value(odak))
        c->setFocus(Qt::OtherFocusReason);
}

QString CalismaSekmesi::toplamMetni() const
{
    return _toplam ? _toplam->text() : QString();
}

void CalismaSekmesi::aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel)
{
    _hazir = a;
    if (a == HazirAralik::ozel && ozel)
        _ozel = ozel;
    seciciKur();
    yenile();
}

void CalismaSekmesi::yenile()
{
    raporuKur();
    ucretleriKur();
    // Tab runs down the tab as it reads: a period's pick builds the chooser
    // anew, after the pay fields below it.
    VardiyaScreen::sekmeSirasiKur(_duzen);
}

void CalismaSekmesi::raporuKur()
{
    const DareRenk& r = renk();
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    const ortak::Aralik ar = ortak::aralikHesapla(_hazir, _hazir == HazirAralik::ozel ? _ozel : std::nullopt);
    const std::vector<CalismaOzeti> satirlar = VardiyaIslemleri::calismaRaporu(_d, ar.bas, ar.son, _a.kullanicilar);
    _satirlar.clear();

    auto* rapor = new QWidget;
    auto* l = new QVBoxLayout(rapor);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    qint64 toplam = 0;
    for (const CalismaOzeti& o : satirlar)
        toplam += o.hakEdis;
    // Pay is the manager's to see: the report of anyone else hides every
    // amount earned.
    auto* bas = new QWidget;
    auto* bl = new QHBoxLayout(bas);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(6);
    bl->addWidget(duzYazi(u"Toplam"_s, 13, 400, r.yaziSoluk));
    _toplam = duzYazi(yonetici ? money::formatTl(toplam) : gizli, 15, 800, r.yazi);
    _toplam->setObjectName(u"toplam"_s);
    bl->addWidget(_toplam);

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    if (satirlar.empty()) {
        g->addWidget(new BosDurum(u"Bu dönemde mesai ya da plan yok."_s));
    } else {
        const QList<int> agirlik{3, 1, 2, 2, 2, 2, 1, 3};
        QList<QWidget*> baslik;
        for (const QString& b : {u"PERSONEL"_s, u"GÜN"_s, u"ÇALIŞILAN"_s, u"PLANLI"_s, u"GEÇ KALMA"_s,
                                 u"ERKEN ÇIKMA"_s, u"GELMEDİ"_s, u"HAK EDİŞ"_s})
            baslik.append(TabloSatiri::hucre(b));
        g->addWidget(new TabloSatiri(baslik, agirlik, true));
        // The narrow column keeps room for its heading on a small window;
        // every row gets the same floor so that the columns stay in line.
        const int gelmediGenislik = baslik[6]->sizeHint().width();
        baslik[6]->setMinimumWidth(gelmediGenislik);
        for (const CalismaOzeti& o : satirlar) {
            const QString gun = QString::number(o.gunler.size());
            const QString calisilan = VardiyaScreen::_sure(o.calisilanDakika);
            const QString planli = o.planliDakika == 0 ? u"—"_s : VardiyaScreen::_sure(o.planliDakika);
            const QString gec = sayiVeSure(o.gecKalmaSayisi, o.gecKalmaDakika);
            const QString erken = sayiVeSure(o.erkenCikisSayisi, o.erkenCikisDakika);
            const QString gelmedi = o.gelmediSayisi == 0 ? u"—"_s : QString::number(o.gelmediSayisi);
            auto uyariHucre = [&](const QString& m, bool var) {
                return duzYazi(m, 13, var ? 600 : 400, var ? r.uyari : r.yaziSoluk);
            };
            auto* hak = new QWidget;
            auto* hl = new QVBoxLayout(hak);
            hl->setContentsMargins(0, 0, 0, 0);
            hl->setSpacing(0);
            QString hakYazi = gizli;
            hl->addWidget(duzYazi(yonetici ? money::formatTl(o.hakEdis) : gizli, 13, 700, r.yazi));
            if (yonetici) {
                auto* ucret = duzYazi(o.ucretYazisi, 11, 400, r.yaziSoluk);
                ucret->setWordWrap(true);
                hl->addWidget(ucret);
                hakYazi = money::formatTl(o.hakEdis) + u'\n' + o.ucretYazisi;
            }
            auto* ad = duzYazi(o.ad, 13, 700, r.yazi);
            ad->setWordWrap(true);
            QLabel* gelmediHucre = uyariHucre(gelmedi, o.gelmediSayisi != 0);
            g->addWidget(new TabloSatiri({ad, TabloSatiri::hucre(gun), TabloSatiri::hucre(calisilan),
                                          TabloSatiri::hucre(planli), uyariHucre(gec, o.gecKalmaSayisi != 0),
                                          uyariHucre(erken, o.erkenCikisSayisi != 0), gelmediHucre, hak},
                                         agirlik));
            gelmediHucre->setMinimumWidth(gelmediGenislik);
            g->addWidget(ayrac(r.kenar));
            _satirlar.append({o.ad, gun, calisilan, planli, gec, erken, gelmedi, hakYazi});
        }
    }
    l->addWidget(new Panel(u"Çalışma ve hak ediş"_s,
                           u"Geç kalma: planlı başlangıçtan 10 dk sonra gelmek. Hak ediş personelin ücret ayarına "
                           u"göre."_s,
                           bas, govde));
    if (_rapor) {
        _duzen->removeWidget(_rapor);
        _rapor->hide();
        _rapor->deleteLater();
    }
    _rapor = rapor;
    _duzen->insertWidget(1, _rapor);
}

void CalismaSekmesi::ucretleriKur()
{
    const DareRenk& r = renk();
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    // The panel is kept while nobody was added or renamed and no pay type
    // changed, so that a pay being typed keeps its field and focus.
    QString imza = yonetici ? u"y"_s : u"g"_s;
    if (yonetici)
        for (const Kullanici& k : _a.kullanicilar)
            imza += u'|' + k.anahtar() + u'/' + k.ad + u'/' + QString::number(int(k.ucretTuru));
    if (_ucretPaneli && imza == _ucretImzasi) {
        for (const Kullanici& k : _a.kullanicilar)
            if (SayiKutusu* s = _ucretKutulari.value(k.anahtar()))
                s->kurusAyarla(k.ucret == 0 && s->metin().trimmed().isEmpty() ? std::nullopt
                                                                               : std::optional<qint64>(k.ucret));
        return;
    }
    _ucretImzasi = imza;
    _turCipleri.clear();
    _ucretKutulari.clear();
    _ucretAlt = yonetici ? u"Her personelin ücret şeklini ve tutarını gir."_s
                         : u"Ücretleri sadece yönetici görebilir ve değiştirebilir."_s;
    QWidget* govde = nullptr;
    if (yonetici) {
        govde = new QWidget;
        auto* g = new QVBoxLayout(govde);
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(8);
        for (const Kullanici& k : _a.kullanicilar) {
            const QString anahtar = k.anahtar();
            auto* satir = new QWidget;
            auto* sl = new QHBoxLayout(satir);
            sl->setContentsMargins(0, 0, 0, 0);
            sl->setSpacing(8);
            auto* ad = duzYazi(k.ad, 14, 700, r.yazi);
            ad->setFixedWidth(160);
            sl->addWidget(ad);
            QList<Secim*> cipler;
            for (int i = 0; i < int(ucretSirasiCalisma.size()); ++i) {
                auto* c = new Secim(etiket(ucretSirasiCalisma[std::size_t(i)]), k.ucretTuru == ucretSirasiCalisma[std::size_t(i)],
                                    [this, anahtar, i] { ucretTuruSec(anahtar, i); });
                sl->addWidget(c);
                cipler.append(c);
            }
            _turCipleri.insert(anahtar, cipler);
            if (k.ucretTuru != UcretTuru::yok) {
                SayiKutusu* kutu = SayiKutusu::paraKutusu(
                    k.ucret == 0 ? std::nullopt : std::optional<qint64>(k.ucret),
                    [this, anahtar](std::optional<qint64> kurus) { ucretYaz(anahtar, kurus); },
                    paraAyariCalisma());
                kutu->setObjectName(u"ucret-"_s + anahtar);
                sl->addWidget(kutu);
                _ucretKutulari.insert(anahtar, kutu);
            }
            sl->addStretch(1);
            g->addWidget(satir);
        }
    }
    auto* panel = new Panel(u"Ücretler"_s, _ucretAlt, nullptr, govde ? govde : new QWidget);
    if (_ucretPaneli) {
        _duzen->removeWidget(_ucretPaneli);
        _ucretPaneli->hide();
        _ucretPaneli->deleteLater();
    }
    _ucretPaneli = panel;
    _duzen->addWidget(_ucretPaneli);
}

void CalismaSekmesi::ucretTuruSec(const QString& anahtar, int tur)
{
    if (_a.secili.rol != Rol::yonetici)
        return;
    for (const Kullanici& k : _a.kullanicilar)
        if (k.anahtar() == anahtar) {
            Kullanici yeni = k;
            yeni.ucretTuru = ucretSirasiCalisma[std::size_t(tur)];
            _a.kullaniciKaydet(yeni);
            return;
        }
}

void CalismaSekmesi::ucretYaz(const QString& anahtar, std::optional<qint64> kurus)
{
    if (_a.secili.rol != Rol::yonetici)
        return;
    SayiKutusu* kutu = _ucretKutulari.value(anahtar);
    // A text that does not read leaves the stored pay; an emptied field is 0.
    if (!kurus && kutu && !kutu->okunuyor())
        return;
    for (const Kullanici& k : _a.kullanicilar)
        if (k.anahtar() == anahtar) {
            if (k.ucret == kurus.value_or(0))
                return;
            Kullanici yeni = k;
            yeni.ucret = kurus.value_or(0);
            _a.kullaniciKaydet(yeni);
            return;
        }
}
