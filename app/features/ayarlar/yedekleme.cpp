#include "features/ayarlar/yedekleme.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kalici_kayit.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- version ------------------------------------------------------------------

SurumPaneli::SurumPaneli(Izleme* izleme, std::function<bool(const QString&)> acici, QWidget* parent)
    : AyarBolumu(parent), _izleme(izleme), _acici(std::move(acici))
{
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QHBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    _surum = duzYazi(QString(), 14, 700, r.yazi);
    l->addWidget(_surum);
    _denetle = new QPushButton(cerceveSimgesi(CerceveSimgesi::simsek, DareRenk::c(r.yazi)), u"Güncellemeleri denetle"_s);
    connect(_denetle, &QPushButton::clicked, this, &SurumPaneli::denetle);
    l->addWidget(_denetle);
    _indir = new QPushButton;
    _indir->setProperty("dolu", true);
    connect(_indir, &QPushButton::clicked, this, &SurumPaneli::indir);
    l->addWidget(_indir);
    _mesajYazi = duzYazi(QString(), 14, 700, r.yazi);
    _mesajYazi->setWordWrap(true);
    l->addWidget(_mesajYazi, 1);

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Panel(u"Program sürümü"_s,
                             u"Dare yeni sürümü açılışta ve açık kaldıkça üç saatte bir kendisi denetler; yeni sürüm "
                             u"varsa ekranın üstünde şerit çıkar."_s,
                             nullptr, govde));
    if (_izleme) {
        QPointer<SurumPaneli> gozcu(this);
        _izleme->kuruluSurum([gozcu](const QString& s) {
            if (!gozcu)
                return;
            gozcu->_kurulu = s;
            gozcu->yenile();
        });
    }
    yenile();
}

void SurumPaneli::yenile()
{
    const DareRenk& r = renk();
    _surum->setText(u"Kurulu sürüm: "_s + (_kurulu.isEmpty() ? u"…"_s : _kurulu));
    _denetle->setEnabled(!_denetleniyor && _izleme);
    _indir->setVisible(_yeni && !_yeni->adres.isEmpty());
    if (_yeni)
        _indir->setText(_yeni->surum + u" sürümünü indir"_s);
    _mesajYazi->setVisible(_mesaj.has_value());
    _mesajYazi->setText(_mesaj.value_or(QString()));
    yaziRengiAyarla(_mesajYazi, _yeni ? r.ana : _mesaj == u"Program güncel."_s ? r.basari : r.uyari);
}

void SurumPaneli::denetle()
{
    if (!_izleme || _denetleniyor)
        return;
    _denetleniyor = true;
    _mesaj.reset();
    _yeni.reset();
    yenile();
    QPointer<SurumPaneli> gozcu(this);
    _izleme->guncellemeDenetle([gozcu](const std::optional<YeniSurum>& yeni, const std::optional<QString>& hata) {
        if (!gozcu)
            return;
        gozcu->_denetleniyor = false;
        gozcu->_yeni = yeni;
        gozcu->_mesaj = hata ? *hata : !yeni ? u"Program güncel."_s : u"Yeni sürüm var: "_s + yeni->surum + u"."_s;
        gozcu->yenile();
    });
}

bool SurumPaneli::indir()
{
    if (!_yeni || !izleme::guncellemeAdresiGecerli(_yeni->adres) || !_acici)
        return false;
    return _acici(_yeni->adres);
}

// --- backups --------------------------------------------------------------------

Yedekleme::Yedekleme(AppSettings& a, KaliciKayit* kayit, QWidget* parent) : AyarBolumu(parent), _a(a), _kayit(kayit)
{
    const DareRenk& r = renk();
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    if (!_kayit) {
        dis->addWidget(new Panel(u"Yedekleme"_s, QString(), nullptr,
                                 new BosDurum(u"Kayıt klasörüne ulaşılamadı; veriler bu açılışta kaydedilmiyor."_s)));
        return;
    }
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* yer = duzYazi(u"Kayıt yeri: "_s + _kayit->klasor(), 12, 400, r.yaziSoluk);
    yer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    yer->setWordWrap(true);
    l->addWidget(yer);
    _sonKayit = duzYazi(QString(), 13, 500, r.yazi);
    l->addWidget(_sonKayit);
    _hata = duzYazi(QString(), 13, 600, r.uyari);
    _hata->setWordWrap(true);
    l->addWidget(_hata);
    _yedekAl = new QPushButton(cerceveSimgesi(CerceveSimgesi::kutu, Qt::white), u"Şimdi yedek al"_s);
    _yedekAl->setProperty("dolu", true);
    connect(_yedekAl, &QPushButton::clicked, this, &Yedekleme::yedekAl);
    l->addWidget(_yedekAl, 0, Qt::AlignLeft);
    l->addSpacing(4);
    l->addWidget(new Baslik(u"Yedekler"_s));
    _listeAlani = new QWidget;
    _listeDuzeni = new QVBoxLayout(_listeAlani);
    _listeDuzeni->setContentsMargins(0, 0, 0, 0);
    _listeDuzeni->setSpacing(2);
    l->addWidget(_listeAlani);

    dis->addWidget(new Panel(u"Yedekleme"_s,
                             u"Bütün veri her değişiklikte bu bilgisayara kaydedilir. Her gün otomatik yedek alınır "
                             u"(60 gün saklanır)."_s,
                             nullptr, govde));
    connect(_kayit, &KaliciKayit::kayitBitti, this, &Yedekleme::yenile);
    yukle();
}

void Yedekleme::yukle()
{
    _liste = _kayit ? _kayit->yedekler() : QStringList();
    listeyiKur();
    yenile();
}

void Yedekleme::listeyiKur()
{
    if (!_listeDuzeni)
        return;
    const DareRenk& r = renk();
    while (QLayoutItem* o = _listeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    _adlar.clear();
    _don.clear();
    if (_liste.isEmpty())
        _listeDuzeni->addWidget(new BosDurum(u"Henüz yedek yok."_s));
    for (const QString& yol : _liste.mid(0, gosterilen)) {
        const QFileInfo bilgi(yol);
        auto* satir = new QWidget;
        auto* s = new QHBoxLayout(satir);
        s->setContentsMargins(0, 2, 0, 2);
        s->setSpacing(12);
        auto* ad = duzYazi(bilgi.fileName(), 14, 700, r.yazi);
        ad->setMinimumWidth(260);
        _adlar << ad;
        s->addWidget(ad);
        s->addWidget(
            duzYazi(widgets::tarihKisa(Tarih::fromQDateTime(bilgi.lastModified())), 13, 400, r.yaziSoluk));
        auto* don = new QPushButton(u"Bu yedeğe dön"_s);
        don->setFlat(true);
        connect(don, &QPushButton::clicked, this, [this, yol] { yedegeDon(yol); });
        _don << don;
        s->addWidget(don);
        s->addStretch(1);
        _listeDuzeni->addWidget(satir);
    }
}

void Yedekleme::yenile()
{
    if (!_kayit || !_sonKayit)
        return;
    const auto& son = _kayit->sonKayit();
    _sonKayit->setVisible(son.has_value());
    if (son)
        _sonKayit->setText(u"Son kayıt: "_s + ortak::dakikaSaat(son->toLocal().gunDakikasi()));
    const auto& hata = _kayit->sonHata();
    _hata->setVisible(hata.has_value());
    _hata->setText(u"Son kayıt hatası: "_s + hata.value_or(QString()));
    for (QPushButton* d : std::as_const(_don))
        d->setEnabled(ayarlar::yonetici(_a));
}

void Yedekleme::yedekAl()
{
    if (!_kayit)
        return;
    QPointer<Yedekleme> gozcu(this);
    _yedekAl->setEnabled(false);
    _kayit->yedekAl([gozcu](const KaliciKayit::YedekSonucu& s) {
        if (!gozcu)
            return;
        gozcu->_yedekAl->setEnabled(true);
        gozcu->yukle();
        if (s.hata)
            widgets::bildir(gozcu, u"Yedek alınamadı: "_s + *s.hata);
        else
            widgets::bildir(gozcu, u"Yedek alındı: "_s + s.yol);
    });
}

void Yedekleme::yedegeDon(const QString& dosya)
{
    if (!_kayit || !ayarlar::yonetici(_a))
        return;
    QPointer<Yedekleme> gozcu(this);
    if (!widgets::onayIste(this, u"Bütün veri bu yedekteki hale dönecek. Şu anki hal ayrıca saklanır. Program "
                                 u"kapanacak; yeniden açman gerekecek. Devam edilsin mi?"_s)
        || !gozcu || !_kayit)
        return;
    // The keeper checks the backup first and, when it refuses, keeps
    // saving: the program then goes on as it was.
    if (const auto hata = _kayit->yedektenDon(dosya, ayarlar::yedekKurulurMu)) {
        widgets::bildir(this, u"Yedeğe dönülemedi: "_s + *hata);
        return;
    }
    bos_baslat::programiBitir(_kayit);
}

// --- the section ------------------------------------------------------------------

YedeklemeBolumu::YedeklemeBolumu(DareStore& d, AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent)
    : AyarBolumu(parent)
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    _surum = new SurumPaneli(k.izleme, k.guncellemeAc);
    l->addWidget(_surum);
    _yedekleme = new Yedekleme(a, k.kayit);
    l->addWidget(_yedekleme);
    _bosBaslat = new QPushButton(cerceveSimgesi(CerceveSimgesi::aktar, DareRenk::c(r.yazi)), u"Kasayı boş başlat"_s);
    connect(_bosBaslat, &QPushButton::clicked, this, [this, &d, &a] { bos_baslat::kasayiBosBaslat(this, d, a); });
    auto* bos = new QWidget;
    auto* b = new QHBoxLayout(bos);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(_bosBaslat);
    b->addStretch(1);
    l->addWidget(new Panel(u"Kasayı boş başlat"_s,
                           u"Örnek ya da deneme verilerini siler: satışlar, müşteriler, veresiye ve bakiye, kollar, "
                           u"olaylar ve raporlar. İstersen masa, oyun, ürün ve fiyatlar kalır. Önce yedek alınır."_s,
                           nullptr, bos));
}

void YedeklemeBolumu::yenile()
{
    _surum->yenile();
    _yedekleme->yenile();
}
