#include "features/masalar/masalar_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/net/servisler.h"
#include "features/baslangic/baslangic.h"
#include "features/jova/jova_kira_paneli.h"
#include "features/masalar/ag_paneli.h"
#include "features/masalar/ajan_baglantilari.h"
#include "features/masalar/jova_paneli.h"
#include "features/masalar/masa_penceresi.h"
#include "features/masalar/qor_tv_paneli.h"
#include "features/pool/qor_pool_paneli.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_kilidi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace masalar {

std::map<CihazPaneli, PanelYapici>& panelYapicilari()
{
    // The panels of this screen's own family; the device links add theirs.
    static std::map<CihazPaneli, PanelYapici> m{
        {CihazPaneli::kiralikMakineler, [](DareStore& d, AppSettings&) -> QWidget* { return new JovaKiraPaneli(d); }},
        {CihazPaneli::ajanEslesme,
         [](DareStore& d, AppSettings&) -> QWidget* { return new JovaPaneli(d, AjanBaglantilari::program()); }},
        {CihazPaneli::ag,
         [](DareStore& d, AppSettings& a) -> QWidget* {
             masalar::AgPaneliKaynaklari k;
             k.kontrolEt = [] {
                 if (KacakBekcisi* b = program::kacakBekcisi())
                     b->kontrol();
             };
             return new AgPaneli(d, a, std::move(k));
         }},
        {CihazPaneli::qorTv,
         [](DareStore& d, AppSettings& a) -> QWidget* {
             return new QorTvPaneli(d, a, program::qorTv(), AjanBaglantilari::program());
         }},
        {CihazPaneli::qorPool,
         [](DareStore& d, AppSettings&) -> QWidget* { return new QorPoolPaneli(d, program::qorPool()); }},
    };
    return m;
}

} // namespace masalar

namespace {

constexpr int genislikSiniri = 900;

// The name dialog of rooms: one field, "Vazgeç" and "Kaydet".
class AdDialog final : public TemelDialog
{
public:
    AdDialog(QWidget* parent, const QString& baslik, const QString& deger) : TemelDialog(parent, baslik)
    {
        MetinKutusu::Ayar a;
        a.etiket = u"Oda adı"_s;
        a.odakla = true;
        a.genislik = 340;
        _ad = new MetinKutusu(deger, {}, a);
        _ad->setObjectName(u"odaAdi"_s);
        icerik()->addWidget(_ad);
        auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
        auto* kaydet = dugmeEkle(u"Kaydet"_s, true);
        kaydet->setObjectName(u"kaydet"_s);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
        connect(kaydet, &QPushButton::clicked, this, &QDialog::accept);
    }
    QString metin() const { return _ad->metin(); }

private:
    MetinKutusu* _ad;
};

QPushButton* kucukDugme(const QString& metin, const QString& ad)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    return b;
}

// Runs f a turn later while the screen lives: a dialog does not open inside
// the handler of a button that the next redraw removes.
void sonraMasalar(MasalarScreen* e, std::function<void(MasalarScreen&)> f)
{
    QTimer::singleShot(0, e, [g = QPointer<MasalarScreen>(e), f = std::move(f)] {
        if (g)
            f(*g);
    });
}

} // namespace

MasalarScreen::MasalarScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"masalarScreen"_s);
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &MasalarScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &MasalarScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &MasalarScreen::planla);
    yenile();
}

void MasalarScreen::planla()
{
    _planlayici->start();
}

bool MasalarScreen::_net() const
{
    return _d.paket() == Paket::net;
}

bool MasalarScreen::yonetici() const
{
    return _a.secili.rol == Rol::yonetici;
}

void MasalarScreen::odaSec(const std::optional<QString>& oda)
{
    _seciliOda = oda;
    yenile();
}

void MasalarScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if ((width() >= genislikSiniri) != _genis)
        planla();
}

QList<masalar::CihazPaneli> MasalarScreen::gosterilenPaneller() const
{
    using P = masalar::CihazPaneli;
    QList<P> l;
    if (_d.modul(Modul::simulator))
        l << P::kiralikMakineler;
    if (std::any_of(_d.masalar.cbegin(), _d.masalar.cend(),
                    [this](const Station& s) { return DareStore::istemciMasasi(s) && _d.istemciKullanilir(s); }))
        l << P::ajanEslesme;
    if (_d.modul(Modul::qorTv))
        l << P::qorTv;
    if (_d.modul(Modul::qorPool)
        && std::any_of(_d.masalar.cbegin(), _d.masalar.cend(), [](const Station& s) { return s.bilardo(); }))
        l << P::qorPool;
    l << P::ag;
    return l;
}

QString MasalarScreen::imza() const
{
    // Everything the page shows; a notification that changes none of it
    // (a sale, a tick of a session) leaves the page and its focus alone.
    QStringList k{QString::number(int(_d.paket())), QString::number(yonetici()), QString::number(width() >= genislikSiniri),
                  _seciliOda.value_or(u"\x1d"_s), _d.alanlar().join(u"\x1e"_s)};
    for (const Station& s : _d.masalar)
        k << s.id << s.name << s.psType << s.alan << QString::number(s.kenar.value_or(-1))
          << QString::number(s.cuha.value_or(-1)) << QString::number(DareIslemleri::sessionOf(_d, s.id) != nullptr);
    for (const Station& s : _d.paketMasalari())
        k << s.id;
    const auto& farklar = _d.engine->settings().alanFarklari;
    for (const QString& o : _d.alanlar())
        k << QString::number(farklar.value(o, 0));
    for (const masalar::CihazPaneli p : gosterilenPaneller())
        k << QString::number(int(p));
    return k.join(u'\x1f');
}

void MasalarScreen::yenile()
{
    _planlayici->stop();
    if (_seciliOda && !_d.alanlar().contains(*_seciliOda))
        _seciliOda.reset();
    const QString yeni = imza();
    if (_sayfa && yeni == _imza)
        return;
    _imza = yeni;
    ++_cizimSayisi;
    _genis = width() >= genislikSiniri;

    // The scroll position and the focused control survive the redraw.
    int kaydirma = 0;
    OdakYeri odak;
    if (_sayfa) {
        if (auto* k = _sayfa->findChild<QScrollArea*>())
            kaydirma = k->verticalScrollBar()->value();
        odak = OdakYeri::al(_sayfa, {"anahtar"});
    }

    const bool net = _net();
    const bool ynt = yonetici();
    QList<QWidget*> eylemler;
    if (ynt) {
        _odaEkleDugme = new QPushButton(net ? u"+ Grup ekle"_s : u"+ Oda ekle"_s);
        _odaEkleDugme->setObjectName(u"odaEkle"_s);
        connect(_odaEkleDugme, &QPushButton::clicked, this, [this] { sonraMasalar(this, [](MasalarScreen& e) { e._odaEkle(); }); });
        _masaEkleDugme = new QPushButton(net ? u"+ PC ekle"_s : u"+ Masa ekle"_s);
        _masaEkleDugme->setObjectName(u"masaEkle"_s);
        _masaEkleDugme->setProperty("dolu", true);
        connect(_masaEkleDugme, &QPushButton::clicked, this,
                [this] { sonraMasalar(this, [](MasalarScreen& e) { e._masaPenceresi(std::nullopt); }); });
        eylemler << _odaEkleDugme << _masaEkleDugme;
    }

    const QList<Station> gorunen = _d.paketMasalari();
    QList<Station> gosterilen;
    for (const Station& s : gorunen)
        if (!_seciliOda || s.alan == *_seciliOda)
            gosterilen << s;

    auto* sag = new QWidget;
    auto* sl = new QVBoxLayout(sag);
    sl->setContentsMargins(0, 0, 0, 0);
    sl->setSpacing(16);
    sl->addWidget(masaPaneli(gosterilen));
    // A device panel outlives the page's redraws: a scan under way, its
    // result and the addresses asked for stay while the panel is shown.
    for (const masalar::CihazPaneli p : gosterilenPaneller()) {
        QPointer<QWidget>& w = _paneller[p];
        if (!w) {
            const auto i = masalar::panelYapicilari().find(p);
            if (i != masalar::panelYapicilari().end() && i->second)
                w = i->second(_d, _a);
        }
        if (w)
            sl->addWidget(w);
    }

    auto* govde = new QWidget;
    QBoxLayout* gl = _genis ? static_cast<QBoxLayout*>(new QHBoxLayout(govde)) : new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(16);
    QWidget* odalar = odaPaneli(gorunen);
    if (_genis) {
        odalar->setFixedWidth(340);
        gl->addWidget(odalar, 0, Qt::AlignTop);
        gl->addWidget(sag, 1, Qt::AlignTop);
    } else {
        gl->addWidget(odalar);
        gl->addWidget(sag);
    }
    // Anybody but a manager sees it all and operates none of it, the
    // hosted panels included.
    QWidget* icerik = ynt ? govde : new YoneticiKilidi(false, govde, nullptr, false);

    const QString altBaslik =
        !ynt  ? u"Masaları ve odaları sadece yönetici değiştirebilir. Görüntüleme modundasın."_s
        : net ? u"Bilgisayarları ve grupları buradan ekle, sil, düzenle. Saatlik fiyatlar Fiyat Tablosu'ndadır."_s
              : u"Masaları ve odaları buradan ekle, sil, düzenle. Saatlik fiyatlar ve oda taban ücreti Fiyat "
                u"Tablosu'ndan girilir."_s;
    // The buttons keep their words; the long subtitle wraps instead.
    for (QWidget* e : eylemler)
        e->setMinimumWidth(e->sizeHint().width());
    auto* sayfa = new Sayfa(net ? u"PC ve gruplar"_s : u"Masalar ve odalar"_s, altBaslik, eylemler, icerik, true);
    for (QLabel* y : sayfa->findChildren<QLabel*>())
        if (y->text() == altBaslik) {
            y->setWordWrap(true);
            break;
        }
    if (_sayfa) {
        _duzen->removeWidget(_sayfa);
        _sayfa->hide();
        _sayfa->setParent(nullptr);
        // Later: the button that asked for this redraw may be on it.
        _sayfa->deleteLater();
    }
    _sayfa = sayfa;
    _duzen->addWidget(sayfa);
    if (kaydirma > 0)
        if (auto* k = sayfa->findChild<QScrollArea*>()) {
            sayfa->layout()->activate();
            k->widget()->adjustSize();
            k->verticalScrollBar()->setValue(kaydirma);
        }
    odak.geriVer(sayfa);
}

QWidget* MasalarScreen::odaPaneli(const QList<Station>& gorunen)
{
    const DareRenk& r = renk();
    const bool net = _net();
    const auto& farklar = _d.engine->settings().alanFarklari;
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(duzYazi(u"Ana salon, Üst kat, VIP oda gibi. Bir odaya tıklayınca sadece o odanın masaları görünür."_s,
                         13, 400, r.yaziSoluk));
    l->itemAt(0)->widget()->setProperty("wordWrap", true);

    const auto satir = [&](const std::optional<QString>& oda, const QString& etiket, qsizetype adet) {
        // The name and the buttons on one line, the count and surcharge
        // under them across the whole row: the panel is narrow.
        auto* ic = new QWidget;
        auto* il = new QGridLayout(ic);
        il->setContentsMargins(12, 8, 8, 8);
        il->setHorizontalSpacing(6);
        il->setVerticalSpacing(2);
        auto* ad = duzYazi(etiket, 14, 700, r.yazi);
        ad->setObjectName(u"odaEtiketi"_s);
        il->addWidget(ad, 0, 0);
        il->setColumnStretch(0, 1);
        QString ikinci = QString::number(adet) + u" masa"_s;
        if (oda) {
            const qint64 fark = farklar.value(*oda, 0);
            if (fark >= 1)
                ikinci += u" · taban ücret +"_s + money::formatTl(fark) + u"/sa"_s;
        }
        auto* alt = duzYazi(ikinci, 12, 400, r.yaziSoluk);
        alt->setObjectName(u"odaAlt"_s);
        alt->setWordWrap(true);
        il->addWidget(alt, 1, 0, 1, 3);
        // Anybody but a manager gets no buttons that would not work for them.
        if (oda && yonetici()) {
            const QString o = *oda;
            auto* adi = kucukDugme(u"Adını değiştir"_s, u"odaAdiDegistir"_s);
            adi->setProperty("anahtar", o);
            connect(adi, &QPushButton::clicked, this, [this, o] { sonraMasalar(this, [o](MasalarScreen& e) { e._odaAdi(o); }); });
            auto* sil = kucukDugme(u"Odayı sil"_s, u"odaSil"_s);
            sil->setProperty("anahtar", o);
            connect(sil, &QPushButton::clicked, this, [this, o] { sonraMasalar(this, [o](MasalarScreen& e) { e._odaSil(o); }); });
            for (QPushButton* b : {adi, sil})
                b->setMinimumWidth(b->sizeHint().width());
            il->addWidget(adi, 0, 1);
            il->addWidget(sil, 0, 2);
        }
        const bool secili = oda == _seciliOda;
        auto* kutu = new Kutu(ic, QMargins(0, 0, 0, 0), secili ? std::optional<QRgb>(r.anaAcik) : std::nullopt,
                              secili ? std::optional<QRgb>(r.anaKenar) : std::nullopt);
        auto* d = new DokunulanSatir(kutu, [this, oda] { odaSec(oda); });
        d->setObjectName(u"odaSatiri"_s);
        d->setProperty("anahtar", oda.value_or(QString()));
        d->setAccessibleName(etiket);
        l->addWidget(d);
    };
    satir(std::nullopt, net ? u"Bütün PC'ler"_s : u"Bütün masalar"_s, gorunen.size());
    for (const QString& oda : _d.alanlar())
        satir(oda, oda,
              std::count_if(gorunen.cbegin(), gorunen.cend(), [&](const Station& s) { return s.alan == oda; }));
    return new Panel(net ? u"Gruplar"_s : u"Odalar / alanlar"_s, QString(), nullptr, w);
}

QWidget* MasalarScreen::masaPaneli(const QList<Station>& gosterilen)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    auto* alt = duzYazi(u"Dare ekranındaki sırayla. Okla yukarı / aşağı taşı. Açık oturumu olan masa düzenlenemez ve "
                        u"silinemez."_s,
                        13, 400, renk().yaziSoluk);
    alt->setWordWrap(true);
    l->addWidget(alt);
    l->addSpacing(10);
    if (gosterilen.isEmpty()) {
        l->addWidget(new BosDurum(u"Bu odada masa yok."_s));
    } else {
        l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"MASA"_s), TabloSatiri::hucre(u"PS TÜRÜ"_s),
                                      TabloSatiri::hucre(u"ODA"_s), TabloSatiri::hucre(u"DURUM"_s),
                                      TabloSatiri::hucre(QString())},
                                     {3, 2, 2, 2, 4}, true));
        for (const Station& s : gosterilen)
            l->addWidget(masaSatiri(s));
    }
    const QString baslik = _seciliOda ? *_seciliOda + u" ("_s + QString::number(gosterilen.size()) + u" masa)"_s
                                      : (_net() ? u"Bütün PC'ler"_s : u"Bütün masalar"_s) + u" ("_s
                                            + QString::number(gosterilen.size()) + u")"_s;
    return new Panel(baslik, QString(), nullptr, w);
}

QWidget* MasalarScreen::masaSatiri(const Station& s)
{
    const DareRenk& r = renk();
    const bool acik = DareIslemleri::sessionOf(_d, s.id) != nullptr;
    qsizetype sira = -1;
    for (qsizetype i = 0; i < _d.masalar.size(); ++i)
        if (_d.masalar[i].id == s.id)
            sira = i;
    auto* ad = TabloSatiri::hucre(s.name);
    ad->setFont(Tema::yazi(14, 700));
    auto* durum = new QWidget;
    auto* dl = new QHBoxLayout(durum);
    dl->setContentsMargins(0, 0, 0, 0);
    auto* etiket = acik ? new Etiket(u"Açık"_s, r.basari, r.basariAcik) : new Etiket(u"Boş"_s, r.yaziSoluk, r.dolgu);
    etiket->setObjectName(u"durum"_s);
    dl->addWidget(etiket);
    dl->addStretch(1);

    auto* dugmeler = new QWidget;
    auto* bl = new QHBoxLayout(dugmeler);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->setSpacing(4);
    auto* yukari = kucukDugme(u"Yukarı"_s, u"yukari"_s);
    auto* asagi = kucukDugme(u"Aşağı"_s, u"asagi"_s);
    auto* sil = kucukDugme(u"Sil"_s, u"masaSil"_s);
    sil->setIcon(simge(Simge::cop, DareRenk::c(r.yaziSoluk)));
    for (QPushButton* b : {yukari, asagi, sil}) {
        b->setProperty("anahtar", s.id);
        bl->addWidget(b);
        b->setVisible(yonetici());
    }
    yukari->setEnabled(sira > 0);
    asagi->setEnabled(sira >= 0 && sira < _d.masalar.size() - 1);
    const QString id = s.id;
    // The index is looked up again on the press: the list may have changed.
    const auto tasi = [this, id](int yon) {
        for (qsizetype i = 0; i < _d.masalar.size(); ++i)
            if (_d.masalar[i].id == id) {
                if (i + yon >= 0 && i + yon < _d.masalar.size())
                    _d.masaTasi(i, i + yon);
                return;
            }
    };
    connect(yukari, &QPushButton::clicked, this, [tasi] { tasi(-1); });
    connect(asagi, &QPushButton::clicked, this, [tasi] { tasi(1); });
    connect(sil, &QPushButton::clicked, this,
            [this, s, acik] { sonraMasalar(this, [s, acik](MasalarScreen& e) { e._masaSil(s, acik); }); });

    auto* satir = new DokunulanSatir(
        new TabloSatiri({ad, TabloSatiri::hucre(s.psType), TabloSatiri::hucre(s.alan), durum, dugmeler},
                        {3, 2, 2, 2, 4}),
        [this, s] { sonraMasalar(this, [s](MasalarScreen& e) { e._masaPenceresi(s); }); });
    satir->setObjectName(u"masaSatiri"_s);
    satir->setProperty("anahtar", s.id);
    satir->setAccessibleName(s.name);
    return satir;
}

// --- dialogs -------------------------------------------------------------------

void MasalarScreen::_sonuc(const std::optional<QString>& ret, const QString& basari)
{
    if (!isVisible())
        return;
    widgets::bildir(this, ret.value_or(basari));
}

std::optional<QString> MasalarScreen::_adSor(const QString& baslik, const QString& deger)
{
    QPointer<MasalarScreen> bekci(this);
    // The window holds the dialog: the shell may drop the screen meanwhile.
    Modal<AdDialog> p(this, baslik, deger);
    const bool evet = p.exec() == QDialog::Accepted;
    const QString metin = p ? p->metin() : QString();
    if (!bekci || !evet)
        return std::nullopt;
    return metin;
}

void MasalarScreen::_odaEkle()
{
    if (!yonetici())
        return;
    const std::optional<QString> ad = _adSor(u"Oda ekle"_s);
    if (!ad)
        return;
    _sonuc(_d.odaEkle(*ad),
           u"\""_s + ad->trimmed() + u"\" eklendi. Taban ücretini Fiyat Tablosu'ndan girebilirsin."_s);
}

void MasalarScreen::_odaAdi(const QString& oda)
{
    if (!yonetici())
        return;
    const std::optional<QString> ad = _adSor(u"\""_s + oda + u"\" · adını değiştir"_s, oda);
    if (!ad)
        return;
    _sonuc(_d.odaAdiDegistir(oda, *ad), u"Oda adı değişti."_s);
}

void MasalarScreen::_odaSil(const QString& oda)
{
    if (!yonetici())
        return;
    QPointer<MasalarScreen> bekci(this);
    const bool evet =
        widgets::onayIste(window(), u"\""_s + oda + u"\" silinsin mi? Odaya özel fiyat satırları da silinir."_s);
    if (!bekci || !evet)
        return;
    _sonuc(_d.odaSil(oda), u"\""_s + oda + u"\" silindi."_s);
}

void MasalarScreen::_masaSil(const Station& masa, bool acikti)
{
    if (!yonetici())
        return;
    if (acikti) {
        widgets::bildir(this, masa.name + u" şu an açık; hesap kapanınca silebilirsin."_s);
        return;
    }
    QPointer<MasalarScreen> bekci(this);
    const bool evet = widgets::onayIste(window(), masa.name + u" silinsin mi? Geçmiş hesap kayıtları silinmez."_s);
    if (!bekci || !evet)
        return;
    _sonuc(_d.masaSil(masa.id), masa.name + u" silindi."_s);
}

void MasalarScreen::_masaPenceresi(const std::optional<Station>& masa)
{
    if (!yonetici())
        return;
    if (masa && DareIslemleri::sessionOf(_d, masa->id)) {
        widgets::bildir(this, masa->name + u" şu an açık; hesap kapanınca düzenleyebilirsin."_s);
        return;
    }
    const Paket p = _d.paket();
    MasaPenceresiBilgisi b;
    b.odalar = _d.alanlar();
    b.turler = _d.cihazlar();
    b.n = int(_d.paketMasalari().size()) + 1;
    b.bilardoPaketi = poolVar(p);
    b.simulatorModulu = _d.modul(Modul::simulator);
    b.net = p == Paket::net;
    b.konsolPaketi = psVar(p);
    b.seciliOda = _seciliOda.value_or(QString());
    b.simulatorSayisi = int(std::count_if(_d.masalar.cbegin(), _d.masalar.cend(),
                                          [](const Station& s) { return s.psType == u"Simülatör"_s; }));

    QPointer<MasalarScreen> bekci(this);
    Modal<MasaPenceresi> pencere(this, masa, b);
    pencere.exec();
    const std::optional<MasaSonucu> sonuc = pencere ? pencere->sonuc() : std::nullopt;
    if (!bekci || !sonuc || !isVisible())
        return;

    QString ad = sonuc->ad.trimmed();
    if (ad.isEmpty())
        ad = u"PS "_s + QString::number(b.n);
    const bool bilardo = bilardoTuru(sonuc->tur);
    const std::optional<qint64> kenar = bilardo ? sonuc->kenar : std::nullopt;
    const std::optional<qint64> cuha = bilardo ? sonuc->cuha : std::nullopt;
    if (!masa) {
        const QStringList adlar = masalar::seriAdlari(ad, sonuc->adet);
        for (const QString& a : adlar)
            _d.masaEkle(a, sonuc->alan, sonuc->tur, kenar, cuha);
        _sonuc(std::nullopt, sonuc->adet == 1 ? ad + u" eklendi."_s
                                              : QString::number(sonuc->adet) + (b.net ? u" PC eklendi."_s
                                                                                      : u" masa eklendi."_s));
        return;
    }
    Station yeni;
    yeni.id = masa->id;
    yeni.name = ad;
    yeni.psType = sonuc->tur;
    yeni.alan = sonuc->alan;
    yeni.kenar = kenar;
    yeni.cuha = cuha;
    if (!_d.istasyonGuncelle(yeni))
        _sonuc(u"Masa değiştirilemedi (açık oturum var)."_s, QString());
    else
        _sonuc(std::nullopt, masa->name + u" güncellendi."_s);
}
