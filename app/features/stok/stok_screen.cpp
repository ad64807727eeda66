#include "features/stok/stok_screen.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yapi_taslari.h"
#include "features/stok/personel_raporu.h"
#include "features/stok/sayim_penceresi.h"
#include "features/stok/sayim_sonuclari.h"
#include "features/stok/stok_giris_penceresi.h"
#include "features/stok/stok_simgeleri.h"
#include "features/stok/urun_penceresi.h"
#include "features/stok/urunler_sekmesi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QWidget* kaydirilan(QWidget* ic)
{
    // Room at the right for the scroll bar, which would cover the boxes'
    // right edge.
    auto* dis = new QWidget;
    auto* l = new QVBoxLayout(dis);
    l->setContentsMargins(0, 0, 14, 0);
    l->addWidget(ic);
    auto* k = new QScrollArea;
    k->setWidgetResizable(true);
    k->setFrameShape(QFrame::NoFrame);
    k->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    k->setWidget(dis);
    return k;
}

} // namespace

StokScreen::StokScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"stokScreen"_s);
    const DareRenk& r = renk();
    _sayimDugmesi = new QPushButton(u"Sayım yap"_s);
    _sayimDugmesi->setObjectName(u"sayimYap"_s);
    _sayimDugmesi->setIcon(stokSimgesi(StokSimgesi::liste, DareRenk::c(r.yazi)));
    connect(_sayimDugmesi, &QPushButton::clicked, this, [this] { ertele([this] { _sayim(); }); });
    _girisDugmesi = new QPushButton(u"Stok girişi"_s);
    _girisDugmesi->setObjectName(u"stokGirisi"_s);
    _girisDugmesi->setIcon(stokSimgesi(StokSimgesi::kutuEkle, DareRenk::c(r.yazi)));
    connect(_girisDugmesi, &QPushButton::clicked, this, [this] { ertele([this] { _giris(std::nullopt); }); });
    _ekleDugmesi = new QPushButton(u"+ Ürün ekle"_s);
    _ekleDugmesi->setObjectName(u"urunEkle"_s);
    _ekleDugmesi->setProperty("dolu", true);
    connect(_ekleDugmesi, &QPushButton::clicked, this, [this] { ertele([this] { _duzenle(std::nullopt); }); });

    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(12);
    auto* cipler = new QHBoxLayout;
    _cipDuzeni = cipler;
    cipler->setSpacing(8);
    const std::pair<Sekme, QString> sekmeler[] = {
        {Sekme::urunler, u"Ürünler"_s}, {Sekme::sayimlar, u"Sayım sonuçları"_s}, {Sekme::personel, u"Personel tüketimi"_s}};
    for (const auto& [s, ad] : sekmeler) {
        auto* c = new Secim(ad, s == _sekme, [this, s] { sekmeSec(s); });
        _cipler.append(c);
        cipler->addWidget(c);
    }
    cipler->addStretch(1);
    gl->addLayout(cipler);

    UrunlerSekmesi::Eylemler e;
    e.duzenle = [this](const std::optional<Product>& u, const QString& barkod) {
        ertele([this, u, barkod] { _duzenle(u, barkod); });
    };
    e.giris = [this](const Product& u) { ertele([this, u] { _giris(u); }); };
    e.fire = [this](const Product& u) { ertele([this, u] { _fire(u); }); };
    e.stokYetkisi = [this] { return _stokYetkisi(); };
    _urunler = new UrunlerSekmesi(_d, std::move(e));
    _govde = new QStackedWidget;
    _govde->addWidget(_urunler);
    // The other two tabs are made when first chosen: the screen opens on
    // the products.
    _govde->addWidget(new QWidget);
    _govde->addWidget(new QWidget);
    gl->addWidget(_govde, 1);

    auto* sayfa = new Sayfa(u"Stok"_s,
                            u"Satışta stok hesap kapanınca kendiliğinden düşer. Barkod okuyucuyla arama kutusuna "
                            u"okutabilirsin."_s,
                            {_sayimDugmesi, _girisDugmesi, _ekleDugmesi}, govde, false);
    // The long subtitle wraps rather than squeezing the header's buttons on
    // a small screen.
    for (QLabel* e : sayfa->findChildren<QLabel*>())
        if (e->text().startsWith(u"Satışta stok"_s))
            e->setWordWrap(true);
    for (QPushButton* b : {_sayimDugmesi, _girisDugmesi, _ekleDugmesi}) {
        b->ensurePolished();
        b->setMinimumWidth(b->sizeHint().width());
    }
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &StokScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &StokScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &StokScreen::planla);
    yenile();
}

void StokScreen::planla()
{
    _planlayici->start();
}

bool StokScreen::_stokYetkisi() const
{
    return _a.secili.yapabilir(Yetki::stokGirisi);
}

bool StokScreen::_fiyatYetkisi() const
{
    return _a.secili.yapabilir(Yetki::fiyatDegistirme);
}

void StokScreen::ertele(std::function<void()> f)
{
    // Not delivered to the screen itself: the screen may go while the
    // dialog that f opens is on screen.
    QTimer::singleShot(0, [g = QPointer<StokScreen>(this), f = std::move(f)] {
        if (g)
            f();
    });
}

void StokScreen::yenile()
{
    _planlayici->stop();
    ++_yenileme;
    const bool yetki = _stokYetkisi();
    _sayimDugmesi->setVisible(yetki);
    _girisDugmesi->setVisible(yetki);
    _ekleDugmesi->setVisible(yetki);
    const QString sayimEtiketi = u"Sayım sonuçları ("_s + QString::number(_d.sayimlar.size()) + u")"_s;
    if (_cipler[1]->etiket() != sayimEtiketi) {
        // A chip keeps its label; the count's chip is made anew.
        auto* yeni = new Secim(sayimEtiketi, false, [this] { sekmeSec(Sekme::sayimlar); });
        const bool odak = _cipler[1]->hasFocus();
        delete _cipDuzeni->replaceWidget(_cipler[1], yeni);
        _cipler[1]->deleteLater();
        _cipler[1] = yeni;
        if (odak)
            yeni->setFocus();
    }
    for (int i = 0; i < _cipler.size(); ++i)
        _cipler[i]->seciliAyarla(int(_sekme) == i);
    if (_sekme == Sekme::sayimlar && !_sayimlar) {
        _sayimlar = new SayimSonuclari(_d, [this](const SayimKaydi& k) { ertele([this, k] { _sayimDetay(k); }); });
        sekmeKoy(1, kaydirilan(_sayimlar));
    }
    if (_sekme == Sekme::personel && !_personel) {
        _personel = new PersonelRaporu(_d);
        sekmeKoy(2, kaydirilan(_personel));
    }
    _govde->setCurrentIndex(int(_sekme));
    // Only the tab on screen is worked out; the others when they are chosen.
    switch (_sekme) {
    case Sekme::urunler: _urunler->yenile(); break;
    case Sekme::sayimlar: _sayimlar->yenile(); break;
    case Sekme::personel: _personel->yenile(); break;
    }
}

void StokScreen::sekmeKoy(int sira, QWidget* sekme)
{
    QWidget* eski = _govde->widget(sira);
    _govde->insertWidget(sira, sekme);
    _govde->removeWidget(eski);
    eski->deleteLater();
}

void StokScreen::sekmeSec(Sekme s)
{
    _sekme = s;
    yenile();
}

void StokScreen::_duzenle(const std::optional<Product>& urun, const QString& barkod)
{
    const bool stok = _stokYetkisi();
    const bool fiyat = _fiyatYetkisi() || (!urun && stok);
    QPointer<StokScreen> gozcu(this);
    // The window holds the dialog: the shell may drop the screen meanwhile.
    Modal<UrunPenceresi> p(this, _d, urun, barkod, stok, fiyat);
    p.exec();
    const std::optional<Product> sonuc = p ? p->sonuc() : std::nullopt;
    if (!gozcu || !sonuc)
        return;
    if (const auto ret = StokIslemleri::urunKaydet(_d, *sonuc))
        widgets::bildir(this, *ret);
    else
        widgets::bildir(this, sonuc->name + (urun ? u" kaydedildi."_s : u" eklendi."_s));
}

void StokScreen::_giris(const std::optional<Product>& urun)
{
    QPointer<StokScreen> gozcu(this);
    Modal<StokGirisPenceresi> p(this, _d, urun);
    p.exec();
    const std::optional<StokGirisi> sonuc = p ? p->sonuc() : std::nullopt;
    if (!gozcu || !sonuc)
        return;
    if (const auto ret = StokIslemleri::stokGirisi(_d, sonuc->urunId, sonuc->adet, sonuc->not_, sonuc->birimMaliyet)) {
        widgets::bildir(this, *ret);
        return;
    }
    // The stock as the store holds it now, sales of the meantime included.
    if (const Product* p2 = DareIslemleri::urun(_d, sonuc->urunId))
        widgets::bildir(this, p2->name + u": +"_s + QString::number(sonuc->adet) + u" adet. Yeni stok "_s
                                  + QString::number(p2->stok) + u"."_s);
}

void StokScreen::_fire(const Product& urun)
{
    QPointer<StokScreen> gozcu(this);
    const std::optional<qint64> adet = ortak::adetPenceresi(window(), urun.name + u" · fire / bozuk"_s, 1, u"Adet"_s);
    if (!gozcu || !adet || *adet <= 0)
        return;
    if (const auto ret = StokIslemleri::fireYaz(_d, urun.id, *adet)) {
        widgets::bildir(this, *ret);
        return;
    }
    widgets::bildir(this, urun.name + u": "_s + QString::number(*adet) + u" adet fire yazıldı."_s);
}

void StokScreen::_sayim()
{
    QPointer<StokScreen> gozcu(this);
    Modal<SayimPenceresi> p(this, _d);
    p.exec();
    const auto sonuc = p ? p->sonuc() : std::nullopt;
    if (!gozcu || !sonuc || sonuc->isEmpty())
        return;
    const SayimKaydi k = StokIslemleri::sayimKaydet(_d, *sonuc);
    sekmeSec(Sekme::sayimlar);
    _sayimDetay(k);
}

void StokScreen::_sayimDetay(const SayimKaydi& sayim)
{
    Modal<SayimDetayPenceresi> p(this, sayim);
    p.exec();
}
