#include "features/vardiya/devir_sekmesi.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/nakit_sayim.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_sayim_satiri.h"
#include "features/vardiya/vardiya_screen.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString saatYaziDevir(const Tarih& t)
{
    return ortak::dakikaSaat(t.gunDakikasi());
}

QString isaretliDevir(qint64 kurus)
{
    return (kurus > 0 ? u"+"_s : QString()) + money::formatTl(kurus);
}

// A label and its value on one line.
QWidget* satirDevir(const QString& ad, QLabel* deger)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 2, 0, 2);
    l->addWidget(duzYazi(ad, 13, 400, renk().yaziSoluk), 1);
    deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(deger);
    return w;
}

} // namespace

DevirSekmesi::DevirSekmesi(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _duzen(new QBoxLayout(QBoxLayout::TopToBottom, this))
{
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(16);
    formuKur();
}

bool DevirSekmesi::yanYana() const
{
    return _duzen->direction() == QBoxLayout::LeftToRight;
}

void DevirSekmesi::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    const auto yon = width() >= yanYanaGenislik ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (_duzen->direction() != yon)
        _duzen->setDirection(yon);
}

QString DevirSekmesi::farkSatiri(qint64 fark)
{
    if (fark == 0)
        return u"Dare tutuyor."_s;
    if (fark < 0)
        return u"Dare "_s + money::formatTl(-fark) + u" eksik."_s;
    return u"Dare "_s + money::formatTl(fark) + u" fazla."_s;
}

QList<Kullanici> DevirSekmesi::adaylar() const
{
    QList<Kullanici> l;
    const QString simdiki = _a.secili.anahtar();
    for (const Kullanici& k : VardiyaScreen::_personel(_a))
        if (k.anahtar() != simdiki)
            l.append(k);
    return l;
}

void DevirSekmesi::formuKur()
{
    const DareRenk& r = renk();
    if (_form) {
        _duzen->removeWidget(_form);
        _form->hide();
        _form->deleteLater();
    }
    _yontemBeklenen.reset();
    _kartSatiri = nullptr;
    _havaleSatiri = nullptr;
    _cipler.clear();
    _ciplerAlani = nullptr;

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(10);
    _baslangic = duzYazi(QString(), 13, 600, r.yazi);
    _ciro = duzYazi(QString(), 13, 600, r.yazi);
    _beklenen = duzYazi(QString(), 15, 800, r.yazi);
    auto* rakamlar = new QWidget;
    auto* rl = new QVBoxLayout(rakamlar);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(2);
    rl->addWidget(satirDevir(u"Vardiya başlangıcı"_s, _baslangic));
    rl->addWidget(satirDevir(u"Bu vardiyanın cirosu"_s, _ciro));
    auto* beklenenSatiri = new QWidget;
    auto* bs = new QHBoxLayout(beklenenSatiri);
    bs->setContentsMargins(0, 2, 0, 2);
    bs->addWidget(duzYazi(u"Kasada olması gereken nakit"_s, 14, 700, r.yazi), 1);
    _beklenen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bs->addWidget(_beklenen);
    rl->addWidget(beklenenSatiri);
    g->addWidget(new Kutu(rakamlar, QMargins(12, 8, 12, 8), r.anaAcik, r.anaKenar));

    _devredenEtiketi = duzYazi(QString(), 14, 700, r.yazi);
    g->addWidget(_devredenEtiketi);
    g->addWidget(new Baslik(u"Devralan"_s));
    _ciplerYeri = new QVBoxLayout;
    _ciplerYeri->setContentsMargins(0, 0, 0, 0);
    g->addLayout(_ciplerYeri);

    g->addWidget(new Baslik(u"Nakit"_s));
    _sayim = new NakitSayim(_a, [this](qint64 toplam, const NakitSayim::Sayilar&, const QString&) {
        // A count with an entry that does not read is no count.
        if (_sayim && !_sayim->okunuyor())
            _nakit.reset();
        else
            _nakit = toplam;
        formuGuncelle();
    });
    g->addWidget(_sayim);
    _farkEtiketi = duzYazi(QString(), 15, 800, r.basari);
    g->addWidget(_farkEtiketi);
    _yontemYeri = new QVBoxLayout;
    _yontemYeri->setContentsMargins(0, 0, 0, 0);
    _yontemYeri->setSpacing(10);
    g->addLayout(_yontemYeri);
    MetinKutusu::Ayar notAyari;
    notAyari.etiket = u"Not (fark varsa açıklama)"_s;
    _notKutusu = new MetinKutusu(_not, [this](const QString& m) { _not = m; }, notAyari);
    g->addWidget(_notKutusu);
    _devret = new QPushButton(u"Vardiyayı devret"_s);
    _devret->setObjectName(u"vardiyayiDevret"_s);
    _devret->setProperty("dolu", true);
    _devret->setAutoDefault(false);
    connect(_devret, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, &DevirSekmesi::_devir); });
    g->addWidget(_devret);

    _form = new Panel(u"Vardiyayı devret"_s, u"Kasadaki nakdi say ve yaz. Fark varsa yöneticiye bildirilir."_s,
                      nullptr, govde);
    _duzen->insertWidget(0, _form, 1);
}

void DevirSekmesi::yontemSatirlariniKur(std::optional<qint64> kartBeklenen, std::optional<qint64> havaleBeklenen)
{
    const std::pair yeni{kartBeklenen, havaleBeklenen};
    if (_yontemBeklenen && *_yontemBeklenen == yeni)
        return;
    _yontemBeklenen = yeni;
    for (YontemSayimSatiri* s : {_kartSatiri, _havaleSatiri}) {
        if (!s)
            continue;
        _yontemYeri->removeWidget(s);
        s->hide();
        s->deleteLater();
    }
    _kartSatiri = new YontemSayimSatiri(
        u"Kart"_s, u"POS'tan bu vardiyada geçen"_s, _kart, [this](std::optional<qint64> k) {
            if (k || !_kartSatiri || _kartSatiri->kutu()->okunuyor())
                _kart = k;
        },
        kartBeklenen);
    _havaleSatiri = new YontemSayimSatiri(
        u"Havale / EFT"_s, u"Bankaya bu vardiyada gelen"_s, _havale, [this](std::optional<qint64> k) {
            if (k || !_havaleSatiri || _havaleSatiri->kutu()->okunuyor())
                _havale = k;
        },
        havaleBeklenen);
    _yontemYeri->addWidget(_kartSatiri);
    _yontemYeri->addWidget(_havaleSatiri);
}

void DevirSekmesi::formuGuncelle()
{
    const DareRenk& r = renk();
    if (_nakit) {
        const qint64 fark = *_nakit - _beklenenNakit;
        _farkEtiketi->setText(farkSatiri(fark));
        yaziRengiAyarla(_farkEtiketi, fark == 0 ? r.basari : r.uyari);
    }
    _farkEtiketi->setVisible(_nakit.has_value());
    bool sunuluyor = false;
    for (const Kullanici& k : adaylar())
        sunuluyor = sunuluyor || (_devralan && k.anahtar() == *_devralan);
    _devret->setEnabled(sunuluyor && _nakit.has_value());
}

void DevirSekmesi::yenile()
{
    const DareRenk& r = renk();
    const Tarih simdi = saat::simdi();
    const Tarih S = VardiyaIslemleri::vardiyaBaslangici(_d);
    const Tarih son = simdi.addSecs(1);
    const DonemRaporu R = RaporIslemleri::rapor(_d, S, son);
    _beklenenNakit = VardiyaIslemleri::vardiyaBeklenenNakit(_d);
    Tarih W = S;
    const Tarih donem = _d.donemBaslangici();
    for (const VardiyaDevri& v : _d.vardiyaDevirleri)
        if (!v.tarih.isBefore(donem)) {
            W = S.addUs(1);
            break;
        }
    const bool ciroGorur = _a.secili.yapabilir(Yetki::ciroGorme);
    std::optional<qint64> K, H;
    if (ciroGorur) {
        K = RaporIslemleri::yontemGirisi(_d, PayMethod::kart, W, son);
        H = RaporIslemleri::yontemGirisi(_d, PayMethod::havale, W, son);
    }

    _baslangic->setText(S.yil() <= 2000 ? widgets::tarihKisa(simdi)
                                        : widgets::tarihKisa(S) + u' ' + saatYaziDevir(S));
    _ciro->setText(money::formatTl(R.ciro()) + u" · "_s + QString::number(R.hesapSayisi) + u" hesap"_s);
    _beklenen->setText(money::formatTl(_beklenenNakit));
    _devreden = _a.secili;
    _devredenEtiketi->setText(u"Devreden: "_s + _devreden.ad);

    // Receivers.
    if (_ciplerAlani) {
        _ciplerYeri->removeWidget(_ciplerAlani);
        _ciplerAlani->hide();
        _ciplerAlani->deleteLater();
    }
    _cipler.clear();
    const QList<Kullanici> l = adaylar();
    if (l.isEmpty()) {
        _ciplerAlani = duzYazi(u"Devredecek başka personel yok. Kullanıcılar ekranından ekle."_s, 13, 400, r.yaziSoluk);
    } else {
        _ciplerAlani = new QWidget;
        auto* akis = new AkisDuzeni(_ciplerAlani, 8, 8);
        for (const Kullanici& k : l) {
            const QString anahtar = k.anahtar();
            auto* c = new Secim(k.ad, _devralan == anahtar, [this, anahtar] {
                _devralan = anahtar;
                for (Secim* s : std::as_const(_cipler))
                    s->seciliAyarla(s->property("anahtar").toString() == anahtar);
                formuGuncelle();
            });
            c->setProperty("anahtar", anahtar);
            akis->addWidget(c);
            _cipler.append(c);
        }
    }
    _ciplerYeri->addWidget(_ciplerAlani);
    yontemSatirlariniKur(K, H);
    formuGuncelle();
    gecmisiKur();

    // Tab runs down the form as it reads: the receivers and the card and
    // transfer rows are built after the fields below them.
    VardiyaScreen::sekmeSirasiKur(_form->layout());
}

void DevirSekmesi::gecmisiKur()
{
    const DareRenk& r = renk();
    _gecmisSatirlari.clear();
    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    const qsizetype n = _d.vardiyaDevirleri.size();
    if (n == 0) {
        g->addWidget(new BosDurum(u"Henüz vardiya devri yapılmadı."_s));
    } else {
        const QList<int> agirlik{3, 4, 2, 2};
        g->addWidget(new TabloSatiri({TabloSatiri::hucre(u"TARİH"_s), TabloSatiri::hucre(u"DEVREDEN → DEVRALAN"_s),
                                      TabloSatiri::hucre(u"CİRO"_s, Qt::AlignRight | Qt::AlignVCenter),
                                      TabloSatiri::hucre(u"FARK"_s, Qt::AlignRight | Qt::AlignVCenter)},
                                     agirlik, true));
        for (qsizetype i = n - 1; i >= 0 && i >= n - gecmisSatiri; --i) {
            const VardiyaDevri& v = _d.vardiyaDevirleri[i];
            const QString tarih = widgets::tarihKisa(v.tarih) + u' ' + saatYaziDevir(v.tarih);
            QString kim = v.devreden + u" → "_s + v.devralan;
            if (!v.not_.isEmpty())
                kim += u" · "_s + v.not_;
            const qint64 fark = v.sayilanNakit - v.beklenenNakit;
            const QString farkYazi = fark == 0 ? u"Yok"_s : isaretliDevir(fark);
            auto* kimEt = duzYazi(kim, 13, 400, r.yazi);
            kimEt->setWordWrap(true);
            auto* ciro = duzYazi(money::formatTl(v.ciro), 13, 400, r.yazi);
            ciro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto* farkEt = duzYazi(farkYazi, 13, 600, fark == 0 ? r.basari : r.uyari);
            farkEt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->addWidget(new TabloSatiri({duzYazi(tarih, 13, 400, r.yazi), kimEt, ciro, farkEt}, agirlik));
            _gecmisSatirlari.append({tarih, kim, money::formatTl(v.ciro), farkYazi});
        }
    }
    auto* panel = new Panel(u"Son devirler"_s, QString(), nullptr, govde);
    if (_gecmisPaneli) {
        _duzen->removeWidget(_gecmisPaneli);
        _gecmisPaneli->hide();
        _gecmisPaneli->deleteLater();
    }
    _gecmisPaneli = panel;
    _duzen->addWidget(_gecmisPaneli, 1, Qt::AlignTop);
}

void DevirSekmesi::_devir()
{
    // Only someone offered now may take over: the chip may have gone since
    // (deactivated, or made the current user from the status bar).
    const auto sunulan = [this]() -> std::optional<Kullanici> {
        for (const Kullanici& k : adaylar())
            if (_devralan && k.anahtar() == *_devralan)
                return k;
        return std::nullopt;
    };
    const auto devredilmedi = [this] {
        if (isVisible())
            widgets::bildir(this, u"Seçilen kişi artık devralamaz; vardiya devredilmedi."_s);
    };
    const auto T0 = sunulan();
    if (!T0 || !_nakit) {
        if (!T0 && _devralan)
            devredilmedi();
        return;
    }
    const Kullanici G = _devreden;
    QPointer<DevirSekmesi> gozcu(this);
    if (!personel_pini::pinDogrula(this, _d, *T0) || !gozcu)
        return;
    const auto T = sunulan();
    if (!T || !_nakit) {
        devredilmedi();
        return;
    }
    VardiyaIslemleri::DevirSayimi sayim;
    sayim.not_ = _not.trimmed();
    sayim.sayilanNakit = *_nakit;
    sayim.sayilanKart = _kart.value_or(0);
    sayim.sayilanHavale = _havale.value_or(0);
    const VardiyaDevri kayit = VardiyaIslemleri::vardiyaDevret(_d, *T, G, sayim);
    _a.kullaniciDegistir(*T);

    _devralan.reset();
    _nakit.reset();
    _kart.reset();
    _havale.reset();
    _not.clear();
    ++_nesil;
    formuKur();
    yenile();

    QString bildirim = u"Vardiya "_s + kayit.devralan + u" kişisine devredildi"_s;
    if (kayit.toplamFark() != 0 || kayit.sayilanNakit != kayit.beklenenNakit)
        bildirim += u" · fark "_s + money::formatTl(kayit.toplamFark());
    if (isVisible())
        widgets::bildir(this, bildirim + u'.');
}
