#include "features/tedarikci/tedarikci_screen.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/tedarikci_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
namespace ti = TedarikciIslemleri;

namespace tedarikci_ekrani {

QString gunEtiketi(qint64 gun)
{
    static const QStringList l{QString(), u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};
    return gun >= 1 && gun <= 7 ? l[gun] : QString();
}

QString gunler(QList<qint64> l)
{
    std::sort(l.begin(), l.end());
    QStringList s;
    for (qint64 g : l)
        s << gunEtiketi(g);
    return s.join(u", "_s);
}

QString tarih(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return QString::asprintf("%02d.%02d ", y.gun(), y.ay()) + widgets::gunAdi(y.haftaGunu());
}

QString gunlukSatis(double adet)
{
    // A comma before the tenths: "2.0" would read as a thousand-style figure.
    return adet == 0 ? u"—"_s : QLocale(QLocale::Turkish, QLocale::Turkey).toString(adet, 'f', 1);
}

} // namespace tedarikci_ekrani

namespace te = tedarikci_ekrani;

namespace {

QPushButton* dugmeTedarikci(const QString& ad, const QString& metin, bool dolu = false)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setProperty("dolu", dolu);
    return b;
}

QWidget* sutun(QWidget* parent = nullptr, int ara = 8)
{
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    return w;
}

QLabel* sarilanTedarikci(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    QLabel* y = duzYazi(metin, piksel, kalinlik, renk);
    y->setWordWrap(true);
    return y;
}

SayiKutusu::Ayar adetAyariTedarikci(const QString& sonek, int genislik)
{
    SayiKutusu::Ayar a;
    a.sonek = sonek;
    a.genislik = genislik;
    a.ondalikOlur = false;
    a.enFazla = SayiKutusu::enFazlaAdet;
    return a;
}

MetinKutusu::Ayar metinAyariTedarikci(const QString& etiket, bool odakla = false)
{
    MetinKutusu::Ayar a;
    a.etiket = etiket;
    a.odakla = odakla;
    return a;
}

// Toggles a weekday in a set that keeps the order days were first added.
void gunDegistir(QList<qint64>& l, qint64 gun)
{
    if (!l.removeOne(gun))
        l.append(gun);
}

QString tedarikciAdi(const DareStore& d, const QString& id)
{
    const auto t = ti::tedarikci(d, id);
    return t ? t->ad : u"Tedarikçi"_s;
}

QString urunAdiTedarikci(const DareStore& d, const QString& id)
{
    const Product* p = DareIslemleri::urun(d, id);
    return p ? p->name : id;
}

// The dialog's scrolling list gives way first: with a long list the dialog,
// its buttons and all, stays inside the window it opens over.
void listeyiPencereyeSigdir(QDialog* p, QScrollArea* liste)
{
    p->ensurePolished();
    const int kalan = std::max(100, kaydirmaTavani(p, liste));
    liste->setMinimumHeight(std::min(liste->minimumHeight(), kalan));
    liste->setMaximumHeight(kalan);
}

} // namespace

// --- supplier dialog ---------------------------------------------------------

TedarikciPenceresi::TedarikciPenceresi(DareStore& d, const std::optional<Tedarikci>& t, QWidget* parent)
    : TemelDialog(parent, t ? t->ad + u" · düzenle"_s : u"Tedarikçi ekle"_s), _d(d), _eski(t)
{
    setObjectName(u"tedarikciPenceresi"_s);
    const DareRenk& r = renk();
    if (t) {
        _ad = t->ad;
        _tel = t->telefon;
        _not = t->not_;
        _ziyaret = t->ziyaret;
        _teslimat = t->teslimat;
        _urunler = t->urunler;
        _koliler = t->koliler;
    }
    setMinimumWidth(560);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    auto* ad = new MetinKutusu(_ad, [this](const QString& s) { _ad = s; guncelle(); },
                               metinAyariTedarikci(u"Firma adı"_s, !t));
    ad->setObjectName(u"firmaAdi"_s);
    auto* tel = new MetinKutusu(_tel, [this](const QString& s) { _tel = s; }, metinAyariTedarikci(u"Telefon"_s));
    tel->setObjectName(u"telefon"_s);
    ust->addWidget(ad, 3);
    ust->addWidget(tel, 2);
    icerik()->addLayout(ust);

    const auto gunSatiri = [&](QList<qint64>& set, const QString& onEk) {
        auto* w = new QWidget;
        auto* l = new AkisDuzeni(w, 6, 6);
        for (qint64 g = 1; g <= 7; ++g) {
            auto* s = new Secim(te::gunEtiketi(g), set.contains(g), {});
            s->setObjectName(onEk + QString::number(g));
            QObject::connect(s, &QAbstractButton::clicked, this, [this, s, &set, g] {
                gunDegistir(set, g);
                s->seciliAyarla(set.contains(g));
                guncelle();
            });
            l->addWidget(s);
        }
        return w;
    };
    icerik()->addWidget(new Baslik(u"Satıcı hangi günler sipariş almaya gelir?"_s));
    icerik()->addWidget(gunSatiri(_ziyaret, u"ziyaret"_s));
    icerik()->addWidget(new Baslik(u"Teslimat aracı hangi günler gelir?"_s));
    icerik()->addWidget(sarilanTedarikci(u"Siparişi ne zaman verirsen ver, araç bu günlerde gelir. Boş bırakırsan sipariş "
                                u"ertesi gün gelir sayılır."_s,
                                12, 400, r.yaziSoluk));
    icerik()->addWidget(gunSatiri(_teslimat, u"teslimat"_s));

    icerik()->addWidget(new Baslik(u"Bu firmadan alınan ürünler"_s));
    icerik()->addWidget(
        sarilanTedarikci(u"Koli adedi girersen öneri koliye yuvarlanır (örn. 24'lü)."_s, 12, 400, r.yaziSoluk));
    QList<const Product*> urunler;
    for (const Product& p : d.urunler)
        if (p.aktif && p.stokTakibi)
            urunler.append(&p);
    std::sort(urunler.begin(), urunler.end(), [](const Product* a, const Product* b) { return a->name < b->name; });
    auto* liste = sutun(nullptr, 4);
    for (const Product* p : urunler) {
        const QString id = p->id;
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        auto* sol = sutun(nullptr, 0);
        auto* kutu = new QCheckBox(p->name);
        kutu->setObjectName(u"urun_"_s + id);
        kutu->setChecked(_urunler.contains(id));
        sol->layout()->addWidget(kutu);
        sol->layout()->addWidget(duzYazi(u"stok "_s + QString::number(p->stok) + u" · kritik "_s
                                             + QString::number(p->kritikStok),
                                         11, 400, r.yaziSoluk));
        sl->addWidget(sol, 1);
        const qint64 koli = _koliler.value(id, 0);
        auto* koliKutusu = new SayiKutusu(
            koli >= 2 ? std::optional<double>(double(koli)) : std::nullopt,
            [this, id](std::optional<double> v) {
                const qint64 n = v ? qint64(*v) : 0;
                if (n >= 2)
                    _koliler.insert(id, n);
                else
                    _koliler.remove(id);
            },
            adetAyariTedarikci(u"'li koli"_s, 130));
        koliKutusu->setObjectName(u"koli_"_s + id);
        koliKutusu->setVisible(kutu->isChecked());
        sl->addWidget(koliKutusu);
        connect(kutu, &QCheckBox::toggled, this, [this, id, koliKutusu](bool acik) {
            if (acik) {
                if (!_urunler.contains(id))
                    _urunler.append(id);
            } else {
                _urunler.removeAll(id);
            }
            koliKutusu->setVisible(acik);
        });
        liste->layout()->addWidget(satir);
    }
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(liste);
    kaydirma->setMinimumHeight(std::min<int>(240, 44 * int(urunler.size()) + 8));
    icerik()->addWidget(kaydirma, 1);

    auto* not_ = new MetinKutusu(_not, [this](const QString& s) { _not = s; }, metinAyariTedarikci(u"Not (isteğe bağlı)"_s));
    not_->setObjectName(u"not"_s);
    icerik()->addWidget(not_);

    if (t) {
        _sil = dugmeEkle(u"Sil"_s, false, true);
        _sil->setObjectName(u"sil"_s);
        _sil->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(r.uyari).name()));
        connect(_sil, &QPushButton::clicked, this, [this] {
            QPointer<TedarikciPenceresi> bekci(this);
            const bool evet = widgets::onayIste(this, _eski->ad + u" silinsin mi? Geçmiş siparişler kalır."_s, u"Sil"_s);
            if (!bekci || !evet)
                return;
            Tedarikci s;
            s.id = silIstegi;
            _sonuc = s;
            accept();
        });
        dugmeler()->addStretch(1);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, &TedarikciPenceresi::kaydet);
    guncelle();
    listeyiPencereyeSigdir(this, kaydirma);
}

void TedarikciPenceresi::guncelle()
{
    _kaydet->setEnabled(!_ad.trimmed().isEmpty() && !_ziyaret.isEmpty());
}

void TedarikciPenceresi::kaydet()
{
    if (!_kaydet->isEnabled())
        return;
    Tedarikci t;
    t.id = _eski ? _eski->id : _d.yeniId(u"td"_s);
    t.ad = _ad.trimmed();
    t.telefon = _tel.trimmed();
    t.ziyaret = _ziyaret;
    t.teslimat = _teslimat;
    t.urunler = _urunler;
    for (auto it = _koliler.cbegin(); it != _koliler.cend(); ++it)
        if (_urunler.contains(it.key()) && it.value() >= 2)
            t.koliler.insert(it.key(), it.value());
    t.not_ = _not.trimmed();
    t.aktif = true;
    _sonuc = t;
    accept();
}

// --- receiving dialog --------------------------------------------------------

TeslimAlPenceresi::TeslimAlPenceresi(const DareStore& d, const TedarikciSiparisi& s, QWidget* parent)
    : TemelDialog(parent, tedarikciAdi(d, s.tedarikci) + u" · teslim al"_s), _gelen(s.kalemler)
{
    setObjectName(u"teslimAlPenceresi"_s);
    const DareRenk& r = renk();
    setMinimumWidth(440);
    icerik()->addWidget(
        sarilanTedarikci(u"Gelen adetleri kontrol et; eksik ya da fazla geldiyse düzelt."_s, 13, 400, r.yaziSoluk));
    // A large order scrolls; the dialog stays inside the window.
    auto* liste = sutun(nullptr, icerik()->spacing());
    for (auto it = s.kalemler.cbegin(); it != s.kalemler.cend(); ++it) {
        const QString id = it.key();
        auto* satir = new QHBoxLayout;
        satir->addWidget(duzYazi(urunAdiTedarikci(d, id) + u" · sipariş "_s + QString::number(it.value()), 13, 500, r.yazi),
                         1);
        auto* alan = new SayiKutusu(
            double(it.value()), [this, id](std::optional<double> v) { _gelen.insert(id, v ? qint64(*v) : 0); },
            adetAyariTedarikci(u"adet"_s, 120));
        alan->setObjectName(u"gelen_"_s + id);
        satir->addWidget(alan);
        static_cast<QVBoxLayout*>(liste->layout())->addLayout(satir);
    }
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop of its own: the first count takes the focus.
    kaydirma->setFocusPolicy(Qt::NoFocus);
    kaydirma->setWidget(liste);
    icerik()->addWidget(kaydirma, 1);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _ekle = dugmeEkle(u"Stoğa ekle"_s, true);
    _ekle->setObjectName(u"stogaEkle"_s);
    connect(_ekle, &QPushButton::clicked, this, &QDialog::accept);
    listeyiPencereyeSigdir(this, kaydirma);
}

// --- the screen --------------------------------------------------------------

namespace {

QString bilgiMetni(const Tedarikci& t, const Tarih& simdi, const QList<ti::SiparisOnerisi>& oneriler)
{
    return u"Bugün verilen sipariş "_s + te::tarih(ti::teslimatGunu(t, simdi))
           + u" gelir. Bir sonraki sipariş fırsatının teslimatı "_s + te::tarih(ti::yetmesiGereken(t, simdi))
           + u"; öneri o güne kadar ("_s + QString::number(oneriler.isEmpty() ? 0 : oneriler.first().gun)
           + u" gün) yetecek kadar + kritik stok."_s;
}

} // namespace

TedarikciScreen::TedarikciScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"tedarikciScreen"_s);
    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(14);
    _sekmeler = new QWidget;
    new AkisDuzeni(_sekmeler, 8, 8);
    _govde->addWidget(_sekmeler);
    _govde->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Sayfa(u"Tedarikçiler"_s,
                           u"Satıcı geldiğinde sipariş listesi hazır: bir sonraki teslimata kadar yetecek kadar "
                           u"önerilir. Teslimat gelince tek tıkla stoğa girer."_s,
                           {}, govde, true));
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &TedarikciScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &TedarikciScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &TedarikciScreen::planla);
    yenile();
}

TedarikciScreen::~TedarikciScreen() = default;

void TedarikciScreen::planla()
{
    _planlayici->start();
}

void TedarikciScreen::sonra(std::function<void()> f)
{
    QMetaObject::invokeMethod(this, std::move(f), Qt::QueuedConnection);
}

bool TedarikciScreen::yetkili() const
{
    return _a.secili.yapabilir(Yetki::stokGirisi);
}

void TedarikciScreen::sekmeAc(int sekme)
{
    _sekme = sekme;
    yenile();
}

std::optional<Tedarikci> TedarikciScreen::seciliTedarikci() const
{
    const QList<Tedarikci> aktif = ti::aktifTedarikciler(_d);
    if (_secili)
        if (auto t = ti::tedarikci(_d, *_secili))
            return t;
    if (aktif.isEmpty())
        return std::nullopt;
    return aktif.first();
}

QList<std::pair<QString, qint64>> TedarikciScreen::siparisAdetleri() const
{
    QList<std::pair<QString, qint64>> l;
    for (const auto& [id, oneri] : _oneriler)
        l.append({id, _adetler.value(id, oneri)});
    return l;
}

void TedarikciScreen::yenile()
{
    _planlayici->stop();
    // A sale or a stock change only moves the order tab's figures: set them
    // into the rows it has, so a quantity being typed keeps its field.
    if (_sekme == 0 && _icerik && siparisiYerindeTazele())
        return;
    _siparisImzasi.clear();
    _siparisSatirlari.clear();
    _bilgi = nullptr;
    // The chips are rebuilt with the waiting count.
    auto* sekmeDuzeni = _sekmeler->layout();
    while (QLayoutItem* o = sekmeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    const QStringList adlar{u"Sipariş hazırla"_s,
                            u"Bekleyen teslimatlar ("_s + QString::number(ti::bekleyenSiparisler(_d).size()) + u")"_s,
                            u"Tedarikçiler"_s};
    for (int i = 0; i < adlar.size(); ++i) {
        auto* s = new Secim(adlar[i], _sekme == i, [this, i] { sonra([this, i] { sekmeAc(i); }); });
        s->setObjectName(u"sekme"_s + QString::number(i));
        sekmeDuzeni->addWidget(s);
    }

    if (_icerik) {
        _govde->removeWidget(_icerik);
        // Out of the tree at once: the old widgets must not answer a
        // search before they are deleted.
        _icerik->hide();
        _icerik->setParent(nullptr);
        _icerik->deleteLater();
    }
    _toplam = nullptr;
    _toplamDugmeleri.clear();
    _kaydetDugmesi = nullptr;
    _icerik = _sekme == 0 ? siparisSekmesi() : _sekme == 1 ? bekleyenlerSekmesi() : listeSekmesi();
    _govde->insertWidget(1, _icerik);
}

QWidget* TedarikciScreen::siparisSekmesi()
{
    const DareRenk& r = renk();
    const Tarih simdi = saat::simdi();
    auto* w = sutun(nullptr, 14);
    w->setObjectName(u"siparisSekmesi"_s);
    const QList<Tedarikci> aktif = ti::aktifTedarikciler(_d);
    _oneriler.clear();
    if (aktif.isEmpty()) {
        auto* k = sutun(nullptr, 10);
        k->layout()->addWidget(new BosDurum(u"Henüz tedarikçi yok."_s));
        if (yetkili()) {
            auto* ekle = dugmeTedarikci(u"tedarikciEkle"_s, u"Tedarikçi ekle"_s, true);
            ekle->setIcon(simge(Simge::ekle, Qt::white));
            connect(ekle, &QPushButton::clicked, this, [this] { sonra([this] { duzenle(std::nullopt); }); });
            k->layout()->addWidget(ekle);
            k->layout()->setAlignment(ekle, Qt::AlignLeft);
        }
        w->layout()->addWidget(new Kutu(k, QMargins(16, 16, 16, 16)));
        return w;
    }
    if (!_secili) {
        const auto bugun = std::find_if(aktif.cbegin(), aktif.cend(),
                                        [&](const Tedarikci& t) { return ti::bugunZiyaret(t, simdi); });
        _secili = bugun != aktif.cend() ? bugun->id : aktif.first().id;
    }
    const Tedarikci t = *seciliTedarikci();

    auto* cipler = new QWidget;
    auto* cd = new AkisDuzeni(cipler, 8, 8);
    for (const Tedarikci& s : aktif) {
        const QString alt = ti::bugunZiyaret(s, simdi)
                                ? u"bugün geliyor"_s
                                : u"gelir: "_s + (s.ziyaret.isEmpty() ? u"—"_s : te::gunler(s.ziyaret));
        auto* c = new Secim(s.ad, s.id == t.id, {}, true, alt);
        c->setObjectName(u"tedarikci_"_s + s.id);
        const QString id = s.id;
        connect(c, &QAbstractButton::clicked, this, [this, id] {
            _secili = id;
            _adetler.clear();
            ++_nesil;
            sonra([this] { yenile(); });
        });
        cd->addWidget(c);
    }
    w->layout()->addWidget(cipler);

    const QList<ti::SiparisOnerisi> oneriler = ti::siparisOnerisi(_d, t.id, simdi);
    for (const ti::SiparisOnerisi& o : oneriler)
        _oneriler.append({o.urunId, o.oneri});
    QLabel* bilgiYazisi = sarilanTedarikci(bilgiMetni(t, simdi, oneriler), 13, 500, r.anaKoyu);
    bilgiYazisi->setObjectName(u"bilgi"_s);
    _bilgi = bilgiYazisi;
    w->layout()->addWidget(new Kutu(bilgiYazisi, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar));

    auto* tablo = sutun(nullptr, 0);
    const QList<int> oranlar{4, 2, 2, 2, 2, 3};
    const auto sag = Qt::AlignRight | Qt::AlignVCenter;
    if (!oneriler.isEmpty()) {
        QList<QWidget*> baslik{TabloSatiri::hucre(u"ÜRÜN"_s)};
        for (const QString& b : {u"STOK"_s, u"GÜNLÜK SATIŞ"_s, u"YOLDA"_s, u"KRİTİK"_s, u"SİPARİŞ"_s})
            baslik << TabloSatiri::hucre(b, sag);
        tablo->layout()->addWidget(new TabloSatiri(baslik, oranlar, true));
    }
    for (const ti::SiparisOnerisi& o : oneriler) {
        const QString id = o.urunId;
        QLabel* ad = duzYazi(o.ad, 13, 700, r.yazi);
        QLabel* stok = duzYazi(QString::number(o.stok), 13, 700, o.stok <= o.kritikStok ? r.uyari : r.yazi);
        stok->setAlignment(sag);
        QLabel* satis = TabloSatiri::hucre(te::gunlukSatis(o.gunlukSatis), sag);
        QLabel* yolda = TabloSatiri::hucre(o.yoldaki == 0 ? u"—"_s : QString::number(o.yoldaki), sag);
        QLabel* kritik = TabloSatiri::hucre(QString::number(o.kritikStok), sag);
        const bool koli = o.koli >= 2;
        auto* alan = new SayiKutusu(
            double(_adetler.value(id, o.oneri)),
            [this, id](std::optional<double> v) {
                _adetler.insert(id, v ? qint64(*v) : 0);
                toplamGuncelle();
            },
            adetAyariTedarikci(koli ? u"adet · "_s + QString::number(o.koli) + u"'li"_s : u"adet"_s, koli ? 170 : 110));
        alan->setObjectName(u"a"_s + QString::number(_nesil) + id);
        auto* alanKabi = new QWidget;
        auto* ak = new QHBoxLayout(alanKabi);
        ak->setContentsMargins(0, 0, 0, 0);
        ak->addStretch(1);
        ak->addWidget(alan);
        tablo->layout()->addWidget(new TabloSatiri({ad, stok, satis, yolda, kritik, alanKabi}, oranlar));
        _siparisSatirlari.insert(id, {stok, satis, yolda, kritik, alan});
    }

    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(0, 10, 0, 0);
    alt->setSpacing(8);
    _toplam = duzYazi(QString(), 14, 700, r.yazi);
    _toplam->setObjectName(u"toplam"_s);
    alt->addWidget(_toplam);
    alt->addStretch(1);
    auto* kopyala = dugmeTedarikci(u"kopyala"_s, u"Yazıyı kopyala"_s);
    const QString tid = t.id;
    connect(kopyala, &QPushButton::clicked, this, [this, tid] {
        QMap<QString, qint64> m;
        for (const auto& [id, n] : siparisAdetleri())
            m.insert(id, n);
        QGuiApplication::clipboard()->setText(ti::siparisMetni(_d, tid, m));
        widgets::bildir(this, u"Sipariş yazısı kopyalandı; WhatsApp'a yapıştırabilirsin."_s);
    });
    alt->addWidget(kopyala);
    _toplamDugmeleri << kopyala;
    if (!t.telefon.trimmed().isEmpty()) {
        auto* wa = dugmeTedarikci(u"whatsapp"_s, u"WhatsApp"_s);
        const QString baslik = t.ad + u" · sipariş"_s;
        const QString tel = t.telefon;
        connect(wa, &QPushButton::clicked, this, [this, tid, baslik, tel] {
            QMap<QString, qint64> m;
            for (const auto& [id, n] : siparisAdetleri())
                m.insert(id, n);
            const QString metin = ti::siparisMetni(_d, tid, m);
            // The window holds the dialog: the screen may go while it is open,
            // and the supplier may be removed meanwhile.
            sonra([this, tid, baslik, metin, tel] {
                DareStore& d = _d;
                whatsapp::whatsappMesajiAc(window(), baslik, metin, tel, [&d, tid]() -> std::optional<QString> {
                    const auto t = ti::tedarikci(d, tid);
                    if (t && t->aktif)
                        return std::nullopt;
                    return u"Tedarikçi artık kayıtlı değil; sipariş gönderilmedi."_s;
                });
            });
        });
        alt->addWidget(wa);
        _toplamDugmeleri << wa;
    }
    _kaydetDugmesi = dugmeTedarikci(u"siparisiKaydet"_s, yetkili() ? u"Siparişi kaydet"_s : u"Stok yetkisi gerekir"_s, true);
    _kaydetDugmesi->setIcon(simge(Simge::onay, Qt::white));
    connect(_kaydetDugmesi, &QPushButton::clicked, this, [this] { sonra([this] { siparisiKaydet(); }); });
    alt->addWidget(_kaydetDugmesi);
    static_cast<QVBoxLayout*>(tablo->layout())->addLayout(alt);

    const QString altBaslik = oneriler.isEmpty()
                                  ? u"Bu tedarikçiye ürün eklenmemiş; \"Tedarikçiler\" sekmesinden düzenle."_s
                                  : u"Önerilen adedi değiştirebilirsin; 0 yazılan ürün siparişe girmez."_s;
    w->layout()->addWidget(new Panel(t.ad + u" · sipariş listesi"_s, altBaslik, nullptr, tablo));
    toplamGuncelle();
    _siparisImzasi = siparisImzasi(aktif, t, oneriler);
    return w;
}

QString TedarikciScreen::siparisImzasi(const QList<Tedarikci>& aktif, const Tedarikci& t,
                                       const QList<ti::SiparisOnerisi>& oneriler) const
{
    const Tarih simdi = saat::simdi();
    QStringList l{QString::number(ti::bekleyenSiparisler(_d).size()), yetkili() ? u"y"_s : u"-"_s,
                  QString::number(renk().yazi), QString::number(Tema::yazi(13, 700).pixelSize()),
                  QString::number(_nesil), t.id, t.ad, t.telefon};
    for (const Tedarikci& s : aktif)
        l << s.id << s.ad << (ti::bugunZiyaret(s, simdi) ? u"bugün"_s : te::gunler(s.ziyaret));
    for (const ti::SiparisOnerisi& o : oneriler)
        l << o.urunId << o.ad << QString::number(o.koli);
    return l.join(QChar(u'\x1f'));
}

bool TedarikciScreen::siparisiYerindeTazele()
{
    if (_siparisImzasi.isEmpty() || !_bilgi)
        return false;
    const QList<Tedarikci> aktif = ti::aktifTedarikciler(_d);
    const std::optional<Tedarikci> t = seciliTedarikci();
    if (aktif.isEmpty() || !t)
        return false;
    const Tarih simdi = saat::simdi();
    const QList<ti::SiparisOnerisi> oneriler = ti::siparisOnerisi(_d, t->id, simdi);
    if (siparisImzasi(aktif, *t, oneriler) != _siparisImzasi)
        return false;
    const DareRenk& r = renk();
    _oneriler.clear();
    for (const ti::SiparisOnerisi& o : oneriler) {
        _oneriler.append({o.urunId, o.oneri});
        const SiparisSatiri s = _siparisSatirlari.value(o.urunId);
        if (!s.alan)
            return false;
        s.stok->setText(QString::number(o.stok));
        QPalette p = s.stok->palette();
        p.setColor(QPalette::WindowText, DareRenk::c(o.stok <= o.kritikStok ? r.uyari : r.yazi));
        s.stok->setPalette(p);
        s.satis->setText(te::gunlukSatis(o.gunlukSatis));
        s.yolda->setText(o.yoldaki == 0 ? u"—"_s : QString::number(o.yoldaki));
        s.kritik->setText(QString::number(o.kritikStok));
        // A quantity the user has not touched follows the suggestion.
        if (!_adetler.contains(o.urunId))
            s.alan->degerAyarla(double(o.oneri));
    }
    _bilgi->setText(bilgiMetni(*t, simdi, oneriler));
    toplamGuncelle();
    return true;
}

void TedarikciScreen::toplamGuncelle()
{
    if (!_toplam)
        return;
    qint64 toplam = 0;
    for (const auto& [id, n] : siparisAdetleri())
        toplam += n;
    _toplam->setText(u"Toplam "_s + QString::number(toplam) + u" adet"_s);
    for (QPushButton* b : _toplamDugmeleri)
        b->setEnabled(toplam != 0);
    if (_kaydetDugmesi)
        _kaydetDugmesi->setEnabled(toplam != 0 && yetkili());
}

void TedarikciScreen::siparisiKaydet()
{
    const auto t = seciliTedarikci();
    if (!t || !yetkili())
        return;
    QMap<QString, qint64> m;
    for (const auto& [id, n] : siparisAdetleri())
        m.insert(id, n);
    const Tarih teslimat = ti::teslimatGunu(*t, saat::simdi());
    if (const auto red = ti::siparisVer(_d, t->id, m)) {
        widgets::bildir(this, *red);
        return;
    }
    _adetler.clear();
    ++_nesil;
    widgets::bildir(this, u"Sipariş kaydedildi; "_s + te::tarih(teslimat) + u" teslimatında \"Teslim al\" de."_s);
    yenile();
}

QWidget* TedarikciScreen::bekleyenlerSekmesi()
{
    const DareRenk& r = renk();
    auto* w = sutun(nullptr, 10);
    w->setObjectName(u"bekleyenlerSekmesi"_s);
    const QList<TedarikciSiparisi> l = ti::bekleyenSiparisler(_d);
    if (l.isEmpty()) {
        w->layout()->addWidget(new Kutu(new BosDurum(u"Bekleyen teslimat yok."_s), QMargins(16, 16, 16, 16)));
        return w;
    }
    const Tarih bugun = saat::simdi().toLocal().gunBasi();
    for (const TedarikciSiparisi& s : l) {
        auto* ic = new QWidget;
        auto* il = new QHBoxLayout(ic);
        il->setContentsMargins(0, 0, 0, 0);
        auto* sol = sutun(nullptr, 4);
        sol->layout()->addWidget(duzYazi(tedarikciAdi(_d, s.tedarikci), 15, 700, r.yazi));
        QString satir = u"Sipariş "_s + te::tarih(s.tarih) + u" · "_s + s.kasiyer;
        const bool gecikti = s.beklenen && s.beklenen->toLocal().gunBasi().isBefore(bugun);
        if (s.beklenen)
            satir += u" · teslimat "_s + te::tarih(*s.beklenen);
        QLabel* bilgi = duzYazi(satir, 12, 500, gecikti ? r.uyari : r.yaziSoluk);
        bilgi->setObjectName(u"siparisBilgisi"_s);
        sol->layout()->addWidget(bilgi);
        QStringList kalemler;
        for (auto it = s.kalemler.cbegin(); it != s.kalemler.cend(); ++it)
            kalemler << urunAdiTedarikci(_d, it.key()) + u" × "_s + QString::number(it.value());
        sol->layout()->addWidget(sarilanTedarikci(kalemler.join(u" · "_s), 13, 400, r.yazi));
        il->addWidget(sol, 1);
        const QString id = s.id;
        auto* iptalDugmesi = dugmeTedarikci(u"iptal_"_s + id, u"İptal"_s);
        iptalDugmesi->setFlat(true);
        iptalDugmesi->setEnabled(yetkili());
        connect(iptalDugmesi, &QPushButton::clicked, this, [this, id] { sonra([this, id] { iptal(id); }); });
        auto* al = dugmeTedarikci(u"teslimAl_"_s + id, u"Teslim al"_s, true);
        al->setEnabled(yetkili());
        connect(al, &QPushButton::clicked, this, [this, id] { sonra([this, id] { teslimAl(id); }); });
        il->addWidget(iptalDugmesi, 0, Qt::AlignVCenter);
        il->addWidget(al, 0, Qt::AlignVCenter);
        w->layout()->addWidget(new Kutu(ic, QMargins(16, 12, 16, 12)));
    }
    return w;
}

void TedarikciScreen::iptal(const QString& siparisId)
{
    QPointer<TedarikciScreen> bekci(this);
    const bool evet = widgets::onayIste(window(), u"Bu sipariş iptal edilsin mi?"_s, u"İptal et"_s);
    if (!bekci || !evet)
        return;
    ti::siparisIptal(_d, siparisId);
}

void TedarikciScreen::teslimAl(const QString& siparisId)
{
    const auto it = std::find_if(_d.tedarikciSiparisleri.begin(), _d.tedarikciSiparisleri.end(),
                                 [&](const TedarikciSiparisi& s) { return s.id == siparisId; });
    if (it == _d.tedarikciSiparisleri.end())
        return;
    // The window, not the screen, holds the dialog: the shell may drop the
    // screen while it is open, and then its answer is dropped too.
    QPointer<TedarikciScreen> bekci(this);
    Modal<TeslimAlPenceresi> p(this, _d, *it);
    const bool tamam = p.exec() == QDialog::Accepted;
    const std::optional<QMap<QString, qint64>> gelen = p && tamam ? std::optional(p->gelen()) : std::nullopt;
    if (!bekci || !gelen)
        return;
    const auto red = ti::siparisTeslimAl(_d, siparisId, *gelen);
    widgets::bildir(this, red.value_or(u"Teslimat stoğa girdi."_s));
}

QWidget* TedarikciScreen::listeSekmesi()
{
    const DareRenk& r = renk();
    auto* tablo = sutun(nullptr, 0);
    tablo->setObjectName(u"tedarikciListesi"_s);
    const QList<Tedarikci> l = ti::aktifTedarikciler(_d);
    const bool yetki = yetkili();
    QPushButton* ekle = nullptr;
    if (yetki) {
        ekle = dugmeTedarikci(u"tedarikciEkle"_s, u"Tedarikçi ekle"_s, true);
        ekle->setIcon(simge(Simge::ekle, Qt::white));
        connect(ekle, &QPushButton::clicked, this, [this] { sonra([this] { duzenle(std::nullopt); }); });
    }
    if (l.isEmpty()) {
        tablo->layout()->addWidget(new BosDurum(u"Henüz tedarikçi yok."_s));
    } else {
        const QList<int> oranlar{3, 2, 2, 2, 4, 1};
        QList<QWidget*> baslik;
        for (const QString& b : {u"FİRMA"_s, u"TELEFON"_s, u"SATICI GELİR"_s, u"TESLİMAT"_s, u"ÜRÜNLER"_s, QString()})
            baslik << TabloSatiri::hucre(b);
        tablo->layout()->addWidget(new TabloSatiri(baslik, oranlar, true));
        // The last column is as wide as the rows' edit button, whose width
        // the style sets, in the heading as in every row.
        QList<QWidget*> sonHucreler{baslik.last()};
        for (const Tedarikci& t : l) {
            QStringList urunler;
            for (const QString& id : t.urunler)
                if (const Product* p = DareIslemleri::urun(_d, id))
                    urunler << p->name;
            QLabel* urunYazisi = duzYazi(urunler.join(u", "_s), 12, 400, r.yaziSoluk);
            urunYazisi->setWordWrap(true);
            urunYazisi->setMaximumHeight(urunYazisi->fontMetrics().lineSpacing() * 2 + 2);
            urunYazisi->setToolTip(duzIpucu(urunler.join(u", "_s)));
            // The row opens the supplier on a tap; its arrow is a button, so
            // the keyboard reaches it too.
            auto* son = new QWidget;
            std::function<void()> dokun;
            if (yetki) {
                dokun = [this, t] { sonra([this, t] { duzenle(t); }); };
                auto* ok = dugmeTedarikci(u"duzenle_"_s + t.id, u"›"_s);
                ok->setProperty("duz", true);
                ok->setToolTip(duzIpucu(t.ad + u" · düzenle"_s));
                ok->setAccessibleName(t.ad + u" · düzenle"_s);
                connect(ok, &QPushButton::clicked, this, dokun);
                auto* sd = new QHBoxLayout(son);
                sd->setContentsMargins(0, 0, 0, 0);
                sd->addStretch(1);
                sd->addWidget(ok);
            }
            // A long firm name takes a second line rather than lose its end.
            QLabel* adYazisi = duzYazi(t.ad, 13, 700, r.yazi);
            adYazisi->setWordWrap(true);
            auto* satir = new TabloSatiri({adYazisi,
                                           TabloSatiri::hucre(t.telefon.trimmed().isEmpty() ? u"—"_s : t.telefon),
                                           TabloSatiri::hucre(t.ziyaret.isEmpty() ? u"—"_s : te::gunler(t.ziyaret)),
                                           TabloSatiri::hucre(t.teslimat.isEmpty() ? u"ertesi gün"_s
                                                                                   : te::gunler(t.teslimat)),
                                           urunYazisi, son},
                                          oranlar, false, dokun);
            satir->setObjectName(u"satir_"_s + t.id);
            tablo->layout()->addWidget(satir);
            sonHucreler << son;
        }
        if (yetki) {
            auto* ok = sonHucreler.last()->findChild<QPushButton*>();
            ok->ensurePolished();
            const int en = std::max(ok->minimumWidth(), ok->minimumSizeHint().width());
            for (QWidget* h : std::as_const(sonHucreler))
                h->setFixedWidth(en);
        }
    }
    auto* w = sutun();
    w->layout()->addWidget(new Panel(u"Tedarikçiler"_s, QString(), ekle, tablo));
    return w;
}

void TedarikciScreen::duzenle(const std::optional<Tedarikci>& t)
{
    QPointer<TedarikciScreen> bekci(this);
    Modal<TedarikciPenceresi> p(this, _d, t);
    p.exec();
    const std::optional<Tedarikci> s = p ? p->sonuc() : std::nullopt;
    if (!bekci || !s)
        return;
    if (s->id == TedarikciPenceresi::silIstegi) {
        if (t)
            ti::tedarikciSil(_d, t->id);
        return;
    }
    const auto red = ti::tedarikciKaydet(_d, *s);
    widgets::bildir(this, red.value_or(s->ad + u" kaydedildi."_s));
}
