#include "features/kullanicilar/kullanicilar_screen.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/kullanicilar/personel_pini.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<Rol, 3> rolSirasi{Rol::yonetici, Rol::mudur, Rol::kasiyer};
constexpr std::array<UcretTuru, 4> ucretSirasi{UcretTuru::yok, UcretTuru::saatlik, UcretTuru::gunluk,
                                               UcretTuru::aylik};

QString ucretSoneki(UcretTuru t)
{
    switch (t) {
    case UcretTuru::saatlik: return u"TL/sa"_s;
    case UcretTuru::gunluk: return u"TL/gün"_s;
    case UcretTuru::aylik: return u"TL/ay"_s;
    case UcretTuru::yok: break;
    }
    return u"TL"_s;
}

// A money field keeps its last good value while its text does not read;
// an emptied field means none.
void paraAl(std::optional<qint64>& hedef, const SayiKutusu* kutu, std::optional<qint64> kurus)
{
    if (kurus)
        hedef = kurus;
    else if (!kutu || kutu->okunuyor())
        hedef.reset();
}

SayiKutusu::Ayar paraAyari(const QString& sonek, int genislik)
{
    SayiKutusu::Ayar a;
    a.sonek = sonek;
    a.genislik = genislik;
    return a;
}

MetinKutusu::Ayar adAyari()
{
    MetinKutusu::Ayar a;
    a.etiket = QStringLiteral("Ad");
    a.odakla = true;
    return a;
}

QWidget* yatay(const QList<QWidget*>& ogeler, int ara = 8)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    for (QWidget* o : ogeler)
        l->addWidget(o);
    l->addStretch(1);
    return w;
}

} // namespace

// --- dialog ----------------------------------------------------------------

const QList<std::pair<Yetki, std::optional<Modul>>>& KullaniciPenceresi::yetkiSirasi()
{
    static const QList<std::pair<Yetki, std::optional<Modul>>> sira{
        {Yetki::indirim, std::nullopt},
        {Yetki::ikram, std::nullopt},
        {Yetki::ucretsizKapatma, Modul::ucretsizKapatma},
        {Yetki::eksikKapatma, std::nullopt},
        {Yetki::veresiye, Modul::veresiye},
        {Yetki::urunSilme, std::nullopt},
        {Yetki::fiyatDegistirme, std::nullopt},
        {Yetki::geriAlma, std::nullopt},
        {Yetki::kasadanGider, Modul::giderler},
        {Yetki::randevuIptal, Modul::randevu},
        {Yetki::kiralamaOnay, Modul::kiralama},
        {Yetki::bakiyeYukleme, Modul::uyeBakiyesi},
        {Yetki::stokGirisi, Modul::stok},
        {Yetki::ciroGorme, std::nullopt},
    };
    return sira;
}

bool KullaniciPenceresi::pinGecerli(const QString& pin)
{
    if (pin.size() < 4 || pin.size() > 6)
        return false;
    for (const QChar c : pin)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

KullaniciPenceresi::KullaniciPenceresi(const std::optional<Kullanici>& duzenlenen,
                                         std::function<bool(Modul)> modulAcik, QWidget* parent)
    : TemelDialog(parent, duzenlenen ? duzenlenen->ad + u" · düzenle"_s : u"Kullanıcı ekle"_s),
      _duzenlenen(duzenlenen), _modulAcik(std::move(modulAcik))
{
    const DareRenk& r = renk();
    // As tall as what is shown: the rights and the pay come and go with the
    // role and the pay type. It has to fit the smallest window (640 high).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    icerik()->setSpacing(10);
    if (_duzenlenen) {
        const Kullanici& k = *_duzenlenen;
        _ad = k.ad;
        _rol = k.rol;
        _aktifMi = k.aktif;
        _yetkiler = k.yetkiler;
        if (k.giderLimiti != 0)
            _limit = k.giderLimiti;
        _ucretTuru = k.ucretTuru;
        if (k.ucret != 0)
            _ucret = k.ucret;
    }

    // Name and PIN.
    _adKutusu = new MetinKutusu(_ad, [this](const QString& m) { _ad = m; guncelle(); },
                                adAyari());
    MetinKutusu::Ayar pinAyari;
    pinAyari.gizli = true;
    pinAyari.etiket = u"PIN (4–6 rakam)"_s;
    _pinKutusu = new MetinKutusu(QString(), [this](const QString& m) { _pin = m.trimmed(); guncelle(); }, pinAyari);
    _pinKutusu->satirAlani()->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhSensitiveData);
    auto* ustAlan = new QWidget;
    ustAlan->setMinimumWidth(700);
    auto* ust = new QHBoxLayout(ustAlan);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(12);
    ust->addWidget(_adKutusu, 3);
    ust->addWidget(_pinKutusu, 2);
    icerik()->addWidget(ustAlan);
    _pinUyari = duzYazi(u"PIN 4–6 rakam olmalı."_s, 12, 600, r.uyari);
    icerik()->addWidget(_pinUyari);

    // Role.
    icerik()->addWidget(new Baslik(u"Rol"_s));
    QList<QWidget*> roller;
    for (const Rol rol : rolSirasi) {
        auto* c = new Secim(etiket(rol), rol == _rol, [this, rol] { _rol = rol; guncelle(); });
        _rolCipleri.append(c);
        roller.append(c);
    }
    icerik()->addWidget(yatay(roller));

    // Rights, or the note that a manager holds them all.
    _yoneticiNotu = duzYazi(u"Yönetici bütün yetkilere sahiptir."_s, 13, 400, r.yaziSoluk);
    icerik()->addWidget(_yoneticiNotu);
    _yetkiBolumu = new QWidget;
    auto* yb = new QVBoxLayout(_yetkiBolumu);
    yb->setContentsMargins(0, 0, 0, 0);
    yb->setSpacing(8);
    yb->addWidget(new Baslik(u"Yetkiler"_s));
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(16);
    izgara->setVerticalSpacing(6);
    int sira = 0;
    for (const auto& [yetki, modul] : yetkiSirasi()) {
        if (modul && !_modulAcik(*modul))
            continue;
        auto* kutu = new QCheckBox(etiket(yetki));
        kutu->setChecked(_yetkiler.contains(yetki));
        connect(kutu, &QCheckBox::toggled, this, [this, y = yetki](bool acik) {
            _yetkiler.removeAll(y);
            if (acik)
                _yetkiler.append(y);
            guncelle();
        });
        _yetkiKutulari.insert(yetki, kutu);
        izgara->addWidget(kutu, sira / 2, sira % 2);
        ++sira;
    }
    yb->addLayout(izgara);
    _limitKutusu = SayiKutusu::paraKutusu(
        _limit, [this](std::optional<qint64> k) { paraAl(_limit, _limitKutusu, k); },
        paraAyari(u"TL"_s, 180));
    auto* limitYazi = duzYazi(u"Kasadan girebileceği en yüksek gider (boş = sınırsız)"_s, 13, 400, r.yazi);
    limitYazi->setWordWrap(true);
    _limitSatiri = new QWidget;
    auto* ls = new QHBoxLayout(_limitSatiri);
    ls->setContentsMargins(0, 0, 0, 0);
    ls->setSpacing(12);
    ls->addWidget(limitYazi, 1);
    ls->addWidget(_limitKutusu);
    yb->addWidget(_limitSatiri);
    icerik()->addWidget(_yetkiBolumu);

    // Pay, while the shift module is on.
    if (_modulAcik(Modul::vardiya)) {
        _ucretBolumu = new QWidget;
        auto* ub = new QVBoxLayout(_ucretBolumu);
        ub->setContentsMargins(0, 0, 0, 0);
        ub->setSpacing(8);
        ub->addWidget(new Baslik(u"Ücret (vardiya ve çalışma raporu için)"_s));
        QList<QWidget*> turler;
        for (const UcretTuru t : ucretSirasi) {
            auto* c = new Secim(etiket(t), t == _ucretTuru, [this, t] {
                if (_ucretTuru == t)
                    return;
                _ucretTuru = t;
                ucretKutusunuKur();
                guncelle();
            });
            _ucretCipleri.append(c);
            turler.append(c);
        }
        // The field stands beside the chips.
        auto* turSatiri = new QHBoxLayout;
        turSatiri->setSpacing(8);
        for (QWidget* c : turler)
            turSatiri->addWidget(c, 0, Qt::AlignTop);
        _ucretYeri = new QVBoxLayout;
        _ucretYeri->setContentsMargins(8, 0, 0, 0);
        turSatiri->addLayout(_ucretYeri);
        turSatiri->addStretch(1);
        ub->addLayout(turSatiri);
        icerik()->addWidget(_ucretBolumu);
        ucretKutusunuKur();
    }

    // Active.
    _aktif = new QCheckBox(u"Aktif"_s);
    _aktif->setChecked(_aktifMi);
    connect(_aktif, &QCheckBox::toggled, this, [this](bool a) { _aktifMi = a; });
    auto* aktifAlan = new QHBoxLayout;
    aktifAlan->setSpacing(12);
    aktifAlan->addWidget(_aktif);
    aktifAlan->addWidget(duzYazi(u"Pasif kullanıcı giriş yapamaz; geçmiş kayıtları kalır."_s, 12, 400, r.yaziSoluk));
    aktifAlan->addStretch(1);
    icerik()->addLayout(aktifAlan);

    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (!kaydedilebilir())
            return;
        _sonuc = sonucYap();
        accept();
    });
    guncelle();
}

void KullaniciPenceresi::ucretKutusunuKur()
{
    if (!_ucretYeri)
        return;
    if (_ucretKutusu) {
        _ucretYeri->removeWidget(_ucretKutusu);
        _ucretKutusu->deleteLater();
        _ucretKutusu = nullptr;
    }
    if (_ucretTuru == UcretTuru::yok)
        return;
    _ucretKutusu = SayiKutusu::paraKutusu(
        _ucret, [this](std::optional<qint64> k) { paraAl(_ucret, _ucretKutusu, k); },
        paraAyari(ucretSoneki(_ucretTuru), 180));
    _ucretYeri->addWidget(_ucretKutusu, 0, Qt::AlignLeft | Qt::AlignTop);
}

bool KullaniciPenceresi::kaydedilebilir() const
{
    if (_ad.trimmed().isEmpty())
        return false;
    if (pinGecerli(_pin))
        return true;
    return _pin.isEmpty() && _duzenlenen && _duzenlenen->pinVar();
}

Kullanici KullaniciPenceresi::sonucYap() const
{
    Kullanici k = _duzenlenen.value_or(Kullanici{});
    if (!_duzenlenen)
        k.id = u"u"_s + QString::number(saat::simdi().us());
    k.ad = _ad.trimmed();
    k.rol = _rol;
    if (!_pin.isEmpty())
        k.pinAyarla(_pin);
    k.aktif = _aktifMi;
    // A right whose module is off now stays as it was ticked.
    k.yetkiler = _rol == Rol::yonetici ? QList<Yetki>{} : _yetkiler;
    k.giderLimiti = _limit.value_or(0);
    k.ucretTuru = _ucretTuru;
    k.ucret = _ucretTuru == UcretTuru::yok ? 0 : _ucret.value_or(0);
    return k;
}

void KullaniciPenceresi::guncelle()
{
    _pinUyari->setVisible(!_pin.isEmpty() && !pinGecerli(_pin));
    for (int i = 0; i < _rolCipleri.size(); ++i)
        _rolCipleri[i]->seciliAyarla(rolSirasi[std::size_t(i)] == _rol);
    const bool yonetici = _rol == Rol::yonetici;
    _yoneticiNotu->setVisible(yonetici);
    _yetkiBolumu->setVisible(!yonetici);
    _limitSatiri->setVisible(_yetkiler.contains(Yetki::kasadanGider));
    for (int i = 0; i < _ucretCipleri.size(); ++i)
        _ucretCipleri[i]->seciliAyarla(ucretSirasi[std::size_t(i)] == _ucretTuru);
    _kaydet->setEnabled(kaydedilebilir());
}

// --- list ------------------------------------------------------------------

KullanicilarScreen::KullanicilarScreen(AppSettings& a, QWidget* parent)
    : QWidget(parent), _a(a), _planlayici(new QTimer(this)), _duzen(new QVBoxLayout(this))
{
    setObjectName(u"kullanicilarScreen"_s);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &KullanicilarScreen::yenile);
    connect(&_a, &AppSettings::degisti, this, &KullanicilarScreen::planla);
    yenile();
}

void KullanicilarScreen::planla()
{
    _planlayici->start();
}

QString KullanicilarScreen::yetkiYazisi(const Kullanici& k)
{
    if (k.rol == Rol::yonetici)
        return u"Bütün yetkiler"_s;
    if (k.yetkiler.isEmpty())
        return u"Yetki yok"_s;
    QStringList adlar;
    for (const Yetki y : k.yetkiler)
        adlar << etiket(y);
    return adlar.join(u", "_s);
}

bool KullanicilarScreen::yoneticiKalir(const QList<Kullanici>& kullanicilar, const Kullanici& kaydedilen,
                                      const QString& eskiAnahtar)
{
    if (kaydedilen.aktif && kaydedilen.rol == Rol::yonetici)
        return true;
    for (const Kullanici& k : kullanicilar)
        if (k.anahtar() != eskiAnahtar && k.aktif && k.rol == Rol::yonetici)
            return true;
    return false;
}

void KullanicilarScreen::yenile()
{
    _planlayici->stop();
    const DareRenk& r = renk();
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    // A user saved through the row's button, or any change of the settings,
    // draws the list anew: the keyboard stays on that user's button.
    const OdakYeri odak = OdakYeri::al(_sayfa, {"kullanici"});
    _duzenleDugmeleri.clear();
    _satirlar.clear();
    _ekle = nullptr;

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    const QList<int> agirlik{3, 2, 2, 6, 2};
    QLabel* sonBaslik = TabloSatiri::hucre(QString());
    g->addWidget(new TabloSatiri({TabloSatiri::hucre(u"AD"_s), TabloSatiri::hucre(u"ROL"_s),
                                  TabloSatiri::hucre(u"DURUM"_s), TabloSatiri::hucre(u"YETKİLER"_s), sonBaslik},
                                 agirlik, true));
    const QString simdiki = _a.secili.anahtar();
    for (const Kullanici& k : _a.kullanicilar) {
        auto* ad = duzYazi(k.ad + (k.anahtar() == simdiki ? u" (şu an)"_s : QString()), 13, 700, r.yazi);
        auto* rol = TabloSatiri::hucre(etiket(k.rol));
        auto* durum = new QWidget;
        auto* dl = new QHBoxLayout(durum);
        dl->setContentsMargins(0, 0, 0, 0);
        dl->addWidget(k.aktif ? new Etiket(u"Aktif"_s, r.basari, r.basariAcik)
                              : new Etiket(u"Pasif"_s, r.yaziSoluk, r.dolgu));
        dl->addStretch(1);
        auto* yetkiler = duzYazi(yetkiYazisi(k), 12, 400, r.yaziSoluk);
        yetkiler->setWordWrap(true);
        QWidget* son = new QWidget;
        std::function<void()> dokun;
        if (yonetici) {
            auto* dugme = new QPushButton(u"›"_s);
            dugme->setObjectName(u"duzenle"_s);
            dugme->setProperty("kullanici", k.anahtar());
            dugme->setProperty("duz", true);
            dugme->setToolTip(duzIpucu(k.ad + u" · düzenle"_s));
            dugme->setAccessibleName(k.ad + u" · düzenle"_s);
            dugme->setFixedWidth(40);
            const Kullanici kopya = k;
            dokun = [this, kopya] { QTimer::singleShot(0, this, [this, kopya] { _duzenle(kopya); }); };
            connect(dugme, &QPushButton::clicked, this, dokun);
            _duzenleDugmeleri.append(dugme);
            son = dugme;
        }
        auto* satir = new TabloSatiri({ad, rol, durum, yetkiler, son}, agirlik, false, dokun);
        _satirlar.append(satir);
        g->addWidget(satir);
        g->addWidget(ayrac(r.kenar));
    }
    // The header's last cell is as wide as the rows' edit button, whose width
    // the style sets, or the columns before it would not line up with the rows.
    if (!_duzenleDugmeleri.isEmpty()) {
        QWidget* dugme = _duzenleDugmeleri.constFirst();
        dugme->ensurePolished();
        sonBaslik->setFixedWidth(dugme->minimumWidth());
    }
    auto* kutu = new Kutu(govde, QMargins(0, 0, 0, 4));

    QList<QWidget*> eylemler;
    if (yonetici) {
        _ekle = new QPushButton(u"+ Kullanıcı ekle"_s);
        _ekle->setObjectName(u"kullaniciEkle"_s);
        _ekle->setProperty("dolu", true);
        connect(_ekle, &QPushButton::clicked, this,
                [this] { QTimer::singleShot(0, this, [this] { _duzenle(std::nullopt); }); });
        eylemler.append(_ekle);
    }
    const QString alt = yonetici ? u"Kasiyer ve müdürlerin yetkilerini tek tek aç ya da kapat. Kullanıcı değiştirmek "
                                   u"için durum çubuğundaki ada tıkla."_s
                                 : u"Kullanıcıları sadece yönetici değiştirebilir."_s;
    auto* sayfa = new Sayfa(u"Kullanıcılar"_s, alt, eylemler, kutu, true);
    // The long subtitle wraps on a small window rather than squeezing the
    // action beside it.
    for (QLabel* l : sayfa->findChildren<QLabel*>())
        if (l->text() == alt)
            l->setWordWrap(true);
    if (_ekle)
        _ekle->setMinimumWidth(_ekle->sizeHint().width());
    if (_sayfa) {
        _duzen->removeWidget(_sayfa);
        _sayfa->hide();
        _sayfa->deleteLater();
    }
    _sayfa = sayfa;
    _duzen->addWidget(_sayfa);
    odak.geriVer(_sayfa);
}

void KullanicilarScreen::_duzenle(const std::optional<Kullanici>& kullanici)
{
    QPointer<KullanicilarScreen> gozcu(this);
    AppSettings* a = &_a;
    Modal<KullaniciPenceresi> p(this, kullanici, [a](Modul m) { return a->modulAcik(m); });
    if (p.exec() != QDialog::Accepted || !gozcu || !p->sonuc())
        return;
    const Kullanici sonuc = *p->sonuc();
    // The user is replaced by the key it had when the dialog opened: a user
    // without an id changes key with the name.
    const QString eskiAnahtar = kullanici ? kullanici->anahtar() : sonuc.anahtar();
    if (!yoneticiKalir(_a.kullanicilar, sonuc, eskiAnahtar)) {
        widgets::bildir(this, u"En az bir aktif yönetici olmalı."_s);
        return;
    }
    _a.kullaniciKaydet(sonuc, eskiAnahtar);
}

// --- user switch -----------------------------------------------------------

namespace {

class KullaniciSecPenceresi final : public TemelDialog
{
public:
    KullaniciSecPenceresi(QWidget* parent, const QList<Kullanici>& adaylar)
        : TemelDialog(parent, u"Kullanıcı değiştir"_s)
    {
        setMinimumWidth(360);
        for (int i = 0; i < adaylar.size(); ++i) {
            const Kullanici& k = adaylar[i];
            auto* d = new QPushButton(k.ad + u" · "_s + etiket(k.rol), this);
            d->setObjectName(u"kullaniciSecimi"_s);
            d->setAutoDefault(false);
            d->setMinimumHeight(44);
            d->setStyleSheet(u"text-align: left; padding-left: 14px;"_s);
            connect(d, &QPushButton::clicked, this, [this, i] {
                _secilen = i;
                accept();
            });
            icerik()->addWidget(d);
            if (i == 0)
                d->setFocus();
        }
        auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    }
    int secilen() const { return _secilen; }

private:
    int _secilen = -1;
};

} // namespace

void kullaniciDegistirPenceresi(QWidget* baglam, DareStore& d, AppSettings& a)
{
    QList<Kullanici> adaylar;
    for (const Kullanici& k : a.kullanicilar)
        if (k.aktif)
            adaylar.append(k);
    QPointer<QWidget> gozcu(baglam);
    Modal<KullaniciSecPenceresi> secim(baglam, adaylar);
    if (secim.exec() != QDialog::Accepted || secim->secilen() < 0 || (baglam && !gozcu))
        return;
    const Kullanici u = adaylar[secim->secilen()];
    if (baglam && !gozcu->isVisible())
        return;
    if (personel_pini::sor(baglam, d, u, u"Giriş"_s, false) != personel_pini::Sonuc::dogru)
        return;
    a.kullaniciDegistir(u);
    if (gozcu)
        widgets::bildir(gozcu, u.ad + u" olarak giriş yapıldı."_s);
}
