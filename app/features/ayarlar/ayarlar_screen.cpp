#include "features/ayarlar/ayarlar_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/ayarlar/bulut_hesabi.h"
#include "features/ayarlar/ek_dare_paneli.h"
#include "features/ayarlar/isletme_bolumu.h"
#include "features/ayarlar/moduller_bolumu.h"
#include "features/ayarlar/tercihler_bolumu.h"
#include "features/ayarlar/uyarilar_bolumu.h"
#include "features/ayarlar/yedekleme.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_kilidi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const QStringList& AyarlarScreen::bolumAdlari()
{
    static const QStringList adlar{u"İşletme bilgileri"_s, u"İşletme tercihleri"_s, u"Modüller"_s,
                                   u"Uyarılar ve görünüm"_s, u"Giriş"_s,          u"Bulut hesabı"_s,
                                   u"Yedekleme"_s,        u"Ek kasa"_s};
    return adlar;
}

AyarlarScreen::AyarlarScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : AyarlarScreen(d, a, AyarlarKaynaklari::program(), parent)
{
}

AyarlarScreen::AyarlarScreen(DareStore& d, AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _k(k), _duzen(new QVBoxLayout(this))
{
    setObjectName(u"ayarlarEkrani"_s);
    _duzen->setContentsMargins(0, 0, 0, 0);
    connect(&_a, &AppSettings::degisti, this, &AyarlarScreen::yenile);
    // Of the store only the console count of the hardware topic is shown.
    connect(&_d, &DareStore::degisti, this, [this] {
        if (auto* t = qobject_cast<TercihlerBolumu*>(_bolum.data()))
            t->yenile();
    });
    kur();
}

void AyarlarScreen::kur()
{
    if (_sayfa) {
        _duzen->removeWidget(_sayfa);
        _sayfa->hide();
        _sayfa->deleteLater();
    }
    _yonetici = ayarlar::yonetici(_a);
    _paket = int(_a.paket);
    _cipler.clear();

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(14);
    auto* cipAlani = new QWidget;
    auto* c = new AkisDuzeni(cipAlani, 8, 8);
    c->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < bolumAdlari().size(); ++i) {
        auto* s = new Secim(bolumAdlari()[i], i == _secili, [this, i] { bolumSec(i); });
        _cipler << s;
        c->addWidget(s);
    }
    l->addWidget(cipAlani);
    _bolumDuzeni = new QVBoxLayout;
    _bolumDuzeni->setContentsMargins(0, 0, 0, 0);
    l->addLayout(_bolumDuzeni);

    const QString alt = _yonetici ? u"Değişiklikler hemen geçerli olur. Fiyatlar, kiralama ücretleri ve üye bakiyesi "
                                    u"hediyesi Fiyat Tablosu'nda."_s
                                  : u"Ayarları sadece yönetici değiştirebilir. Görüntüleme modundasın."_s;
    _sayfa = new Sayfa(u"Ayarlar"_s, alt, {}, govde, true);
    _duzen->addWidget(_sayfa);
    for (QLabel* y : _sayfa->findChildren<QLabel*>())
        if (y->text() == alt)
            _altBaslik = y;
    bolumuKur();
}

void AyarlarScreen::bolumSec(int i)
{
    if (i < 0 || i >= _cipler.size())
        return;
    _secili = i;
    for (int j = 0; j < _cipler.size(); ++j)
        _cipler[j]->seciliAyarla(j == i);
    bolumuKur();
}

void AyarlarScreen::bolumuKur()
{
    if (_kap) {
        _bolumDuzeni->removeWidget(_kap);
        _kap->hide();
        _kap->deleteLater();
    }
    AyarBolumu* b = nullptr;
    switch (_secili) {
    case 0: b = new IsletmeBolumu(_a, _k); break;
    case 1: b = new TercihlerBolumu(_d, _a, _konu); break;
    case 2: b = new ModullerBolumu(_a); break;
    case 3: b = new UyarilarBolumu(_a); break;
    case 4: b = new GirisBolumu(_a); break;
    case 5: b = new BulutHesabi(_k.bulut, _k.kayit); break;
    case 6: b = new YedeklemeBolumu(_d, _a, _k); break;
    default: b = new EkDarePaneli(_a, program::ekDareSunucusu()); break;
    }
    _bolum = b;
    // For anyone but a manager the section is drawn as it is but takes no
    // pointer and no key; the subtitle says why.
    _cerceve = _yonetici ? static_cast<QWidget*>(b) : new YoneticiKilidi(false, b, nullptr, false);
    // Forms of switches and fields stay near their labels on a wide screen;
    // the question cards and the modules take the whole width.
    if (_secili != 1 && _secili != 2)
        _cerceve->setMaximumWidth(880);
    _kap = new QWidget;
    auto* h = new QHBoxLayout(_kap);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(_cerceve, 1);
    h->addStretch(0);
    _bolumDuzeni->addWidget(_kap);
}

void AyarlarScreen::yenile()
{
    if (_yonetici != ayarlar::yonetici(_a) || _paket != int(_a.paket)) {
        kur();
        return;
    }
    if (_bolum)
        _bolum->yenile();
}

