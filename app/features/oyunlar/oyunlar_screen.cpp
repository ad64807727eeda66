#include "features/oyunlar/oyunlar_screen.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QStringList cihazlar{u"PS5"_s, u"PS4"_s};

QWidget* anahtarSatiri(QCheckBox* kutu, const QString& baslik, const QString& alt)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    yazilar->addWidget(duzYazi(baslik, 14, 700, r.yazi));
    yazilar->addWidget(duzYazi(alt, 12, 400, r.yaziSoluk));
    l->addLayout(yazilar, 1);
    kutu->setAccessibleName(baslik);
    l->addWidget(kutu, 0, Qt::AlignVCenter);
    return w;
}

} // namespace

// --- the dialog --------------------------------------------------------------------

const QStringList& OyunPenceresi::hazirTurler()
{
    static const QStringList l{u"Futbol"_s, u"Basketbol"_s, u"Dövüş"_s,   u"Yarış"_s, u"Aksiyon"_s,
                               u"Macera"_s, u"Nişancı"_s,   u"Spor"_s,    u"Parti"_s, u"Korku"_s};
    return l;
}

OyunPenceresi::OyunPenceresi(QWidget* parent, const std::optional<Game>& oyun, const QStringList& kategoriler)
    : TemelDialog(parent, oyun ? oyun->name + u" · düzenle"_s : u"Oyun ekle"_s), _oyun(oyun)
{
    setObjectName(u"oyunPenceresi"_s);
    if (oyun) {
        _ad = oyun->name;
        _kisi = oyun->maxPlayers;
        _kategori = oyun->kategori;
        _platformlar = oyun->platformlar;
        _psPlus = oyun->psPlus;
        _aktif = oyun->aktif;
    }
    _turler = hazirTurler();
    for (const QString& k : kategoriler)
        if (!_turler.contains(k))
            _turler << k;
    setMaximumWidth(560);

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 12, 0);
    l->setSpacing(12);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    MetinKutusu::Ayar aa;
    aa.etiket = u"Oyunun adı"_s;
    aa.odakla = !oyun;
    _adAlani = new MetinKutusu(_ad, [this](const QString& t) {
        _ad = t;
        ciz();
    }, aa);
    _adAlani->setObjectName(u"oyunAdi"_s);
    ust->addWidget(_adAlani, 1, Qt::AlignTop);
    SayiKutusu::Ayar ka;
    ka.etiket = u"En çok kaç kişi"_s;
    ka.ondalikOlur = false;
    ka.genislik = 130;
    // Two digits are enough to type 12 and see it held at 8.
    ka.enFazla = 99;
    _kisiAlani = new SayiKutusu(_kisi, [this](std::optional<double> v) {
        _kisi = std::clamp(int(v.value_or(1)), 1, 8);
        ciz();
    }, ka);
    _kisiAlani->setObjectName(u"enCokKisi"_s);
    ust->addWidget(_kisiAlani, 0, Qt::AlignTop);
    l->addLayout(ust);

    l->addWidget(new Baslik(u"Tür"_s));
    auto* turler = new QWidget;
    auto* tl = new AkisDuzeni(turler, 6, 6);
    tl->setContentsMargins(0, 0, 0, 0);
    for (const QString& t : _turler) {
        auto* c = new Secim(t, false, [this, t] {
            _kategori = _kategori == t ? QString() : t;
            _turAlani->metinAyarla(_kategori);
            ciz();
        });
        _turCipleri << c;
        tl->addWidget(c);
    }
    l->addWidget(turler);
    MetinKutusu::Ayar ta;
    ta.etiket = u"Listede yoksa türü yaz"_s;
    _turAlani = new MetinKutusu(_kategori, [this](const QString& t) { _kategori = t.trimmed(); }, ta);
    _turAlani->setObjectName(u"oyunTuru"_s);
    l->addWidget(_turAlani);

    l->addWidget(new Baslik(u"Hangi cihazlarda yüklü?"_s));
    auto* cihazSatiri = new QWidget;
    auto* cl = new AkisDuzeni(cihazSatiri, 6, 6);
    cl->setContentsMargins(0, 0, 0, 0);
    for (const QString& c : cihazlar) {
        auto* s = new Secim(c, false, [this, c] {
            if (!_platformlar.removeAll(c))
                _platformlar << c;
            ciz();
        });
        _cihazCipleri << s;
        cl->addWidget(s);
    }
    l->addWidget(cihazSatiri);
    _uyari = duzYazi(u"En az bir cihaz seç."_s, 12, 700, renk().uyari);
    _uyari->setObjectName(u"cihazUyarisi"_s);
    l->addWidget(_uyari);

    _psPlusKutu = new QCheckBox;
    _psPlusKutu->setChecked(_psPlus);
    connect(_psPlusKutu, &QCheckBox::toggled, this, [this](bool b) { _psPlus = b; });
    l->addWidget(anahtarSatiri(_psPlusKutu, u"PS Plus kataloğundan"_s,
                               u"Abonelik bitince ya da katalogdan çıkınca pasif yap."_s));
    _aktifKutu = new QCheckBox;
    _aktifKutu->setChecked(_aktif);
    connect(_aktifKutu, &QCheckBox::toggled, this, [this](bool b) { _aktif = b; });
    l->addWidget(anahtarSatiri(_aktifKutu, u"Aktif"_s, u"Pasif oyun süre açarken listede görünmez."_s));
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->setWidget(govde);
    kaydirma->setMinimumWidth(480);
    icerik()->addWidget(kaydirma, 1);
    _kaydirma = kaydirma;

    if (oyun) {
        _sil = dugmeEkle(u"Sil"_s, false, true);
        _sil->setObjectName(u"oyunSil"_s);
        _sil->setIcon(simge(Simge::cop, DareRenk::c(renk().hata)));
        _sil->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka})).name()));
        connect(_sil, &QPushButton::clicked, this, [this] {
            _sonuc = OyunSil{};
            accept();
        });
        // At the far left, away from "Kaydet".
        dugmeler()->removeWidget(_sil);
        dugmeler()->insertWidget(0, _sil);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (!_kaydet->isEnabled())
            return;
        Game g;
        g.id = _oyun ? _oyun->id : u"g"_s + QString::number(saat::simdi().ms());
        g.name = _ad.trimmed();
        g.maxPlayers = _kisi;
        g.kategori = _kategori.trimmed();
        g.platformlar = _platformlar;
        g.psPlus = _psPlus;
        g.aktif = _aktif;
        _sonuc = g;
        accept();
    });
    ciz();
}

Secim* OyunPenceresi::cip(const QString& etiket) const
{
    for (Secim* s : _turCipleri + _cihazCipleri)
        if (s->etiket() == etiket)
            return s;
    return nullptr;
}

void OyunPenceresi::ciz()
{
    for (Secim* s : _turCipleri)
        s->seciliAyarla(s->etiket() == _kategori);
    for (Secim* s : _cihazCipleri)
        s->seciliAyarla(_platformlar.contains(s->etiket()));
    _uyari->setVisible(_platformlar.isEmpty());
    _kaydet->setEnabled(!_ad.trimmed().isEmpty() && !_platformlar.isEmpty());
    // As tall as the contents at the dialog's width, up to a screenful,
    // measured with the warning shown or hidden: no blank band above the
    // buttons, nothing pushed under them.
    kaydirmaIcerigeGore(_kaydirma, 480);
}

// --- the screen -----------------------------------------------------------------

OyunlarScreen::OyunlarScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"oyunlarScreen"_s);
    _ekle = new QPushButton(u"+ Oyun ekle"_s);
    _ekle->setObjectName(u"oyunEkle"_s);
    _ekle->setProperty("dolu", true);
    connect(_ekle, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [g = QPointer<OyunlarScreen>(this)] {
            if (g)
                g->_duzenle(std::nullopt);
        });
    });

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    _arama = new QLineEdit;
    _arama->setObjectName(u"oyunAra"_s);
    _arama->setPlaceholderText(u"Oyun ara"_s);
    _arama->setClearButtonEnabled(true);
    _arama->setMaximumWidth(360);
    connect(_arama, &QLineEdit::textChanged, this, [this](const QString& t) {
        _aramaMetni = t;
        listeyiCiz();
    });
    l->addWidget(_arama);
    _filtreler = new QWidget;
    auto* fl = new AkisDuzeni(_filtreler, 6, 6);
    fl->setContentsMargins(0, 0, 0, 0);
    l->addWidget(_filtreler);
    auto* liste = new QWidget;
    _listeDuzeni = new QVBoxLayout(liste);
    _listeDuzeni->setContentsMargins(0, 0, 0, 0);
    _listeDuzeni->setSpacing(0);
    l->addWidget(new Kutu(liste, QMargins(12, 8, 12, 8)));
    auto* not_ = duzYazi(u"PS Plus oyunları abonelik bitince ya da katalogdan çıkınca kalkar. Böyle bir oyunu silmek "
                         u"yerine pasif yap: süre açarken görünmez, geçmiş kayıtları ve istatistikleri kalır."_s,
                         12, 400, renk().yaziSoluk);
    not_->setWordWrap(true);
    l->addWidget(not_);

    auto* sayfa = new Sayfa(u"Oyunlar ve PS Plus"_s,
                            u"Süre açarken seçilen oyunlar buradan gelir. Oyuna göre fiyat farkı Fiyat Tablosu'ndan "
                            u"girilir."_s,
                            {_ekle}, govde, true);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &OyunlarScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &OyunlarScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &OyunlarScreen::planla);
    yenile();
}

void OyunlarScreen::planla()
{
    _planlayici->start();
}

QStringList OyunlarScreen::_kategoriler() const
{
    QStringList l;
    for (const Game& g : _d.oyunlar)
        if (!g.kategori.isEmpty() && !l.contains(g.kategori))
            l << g.kategori;
    std::sort(l.begin(), l.end());
    return l;
}

bool OyunlarScreen::_duzenler() const
{
    return _a.secili.rol == Rol::yonetici || _a.secili.yapabilir(Yetki::stokGirisi);
}

QList<Game> OyunlarScreen::listelenenler() const
{
    const QString ara = _aramaMetni.trimmed().toLower();
    QList<Game> l;
    for (const Game& g : _d.oyunlar) {
        if (!g.aktif && !_pasifler)
            continue;
        if (!ara.isEmpty() && !g.name.toLower().contains(ara))
            continue;
        if (_tur && g.kategori != *_tur)
            continue;
        if (_cihaz && !g.platformlar.contains(*_cihaz))
            continue;
        if (_psPlus && !g.psPlus)
            continue;
        l << g;
    }
    std::stable_sort(l.begin(), l.end(), [](const Game& a, const Game& b) { return a.name.toLower() < b.name.toLower(); });
    return l;
}

QString OyunlarScreen::farkYazisi(qint64 kurus)
{
    if (kurus == 0)
        return u"—"_s;
    return (kurus >= 1 ? u"+"_s : QString()) + QString::number(std::llround(double(kurus) / 100.0)) + u" TL/sa"_s;
}

Secim* OyunlarScreen::filtreCipi(const QString& etiket) const
{
    for (Secim* s : _filtreler->findChildren<Secim*>())
        if (s->etiket() == etiket)
            return s;
    return nullptr;
}

QList<QWidget*> OyunlarScreen::satirlar() const
{
    QList<QWidget*> l;
    for (int i = 0; i < _listeDuzeni->count(); ++i)
        if (QWidget* w = _listeDuzeni->itemAt(i)->widget(); w && w->property("oyunId").isValid())
            l << w;
    return l;
}

void OyunlarScreen::yenile()
{
    _planlayici->stop();
    _ekle->setVisible(_duzenler());
    filtreleriCiz();
    listeyiCiz();
}

void OyunlarScreen::filtreleriCiz()
{
    const QStringList kategoriler = _kategoriler();
    const qsizetype pasif = std::count_if(_d.oyunlar.cbegin(), _d.oyunlar.cend(), [](const Game& g) { return !g.aktif; });
    const QString imza = kategoriler.join(u'\x1f') + u'\x1e' + _tur.value_or(u"\x1d"_s) + u'\x1e'
                         + _cihaz.value_or(u"\x1d"_s) + u'\x1e' + QString::number(_psPlus) + QString::number(_pasifler)
                         + u'\x1e' + QString::number(pasif);
    if (imza == _filtreImzasi)
        return;
    _filtreImzasi = imza;
    QString odakta;
    if (auto* s = qobject_cast<Secim*>(focusWidget()); s && _filtreler->isAncestorOf(s))
        odakta = s->etiket();
    while (QLayoutItem* o = _filtreler->layout()->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    QLayout* l = _filtreler->layout();
    // The tapped chip is removed later, not under its own handler.
    const auto ciz = [this] { yenile(); };
    l->addWidget(new Secim(u"Bütün türler"_s, !_tur, [this, ciz] {
        _tur.reset();
        ciz();
    }));
    for (const QString& k : kategoriler)
        l->addWidget(new Secim(k, _tur == k, [this, k, ciz] {
            _tur = _tur == k ? std::nullopt : std::optional<QString>(k);
            ciz();
        }));
    for (const QString& c : cihazlar)
        l->addWidget(new Secim(c, _cihaz == c, [this, c, ciz] {
            _cihaz = _cihaz == c ? std::nullopt : std::optional<QString>(c);
            ciz();
        }));
    l->addWidget(new Secim(u"PS Plus"_s, _psPlus, [this, ciz] {
        _psPlus = !_psPlus;
        ciz();
    }));
    if (pasif > 0)
        l->addWidget(new Secim(u"Pasifler ("_s + QString::number(pasif) + u")"_s, _pasifler, [this, ciz] {
            _pasifler = !_pasifler;
            ciz();
        }));
    if (!odakta.isEmpty()) {
        // "Pasifler (2)" is the same chip as "Pasifler (1)".
        for (Secim* s : _filtreler->findChildren<Secim*>())
            if (s->etiket() == odakta || (odakta.startsWith(u"Pasifler"_s) && s->etiket().startsWith(u"Pasifler"_s))) {
                s->setFocus();
                break;
            }
    }
}

void OyunlarScreen::listeyiCiz()
{
    const QList<Game> oyunlar = listelenenler();
    const bool duzenler = _duzenler();
    QStringList k{QString::number(duzenler)};
    for (const Game& g : oyunlar)
        k << g.id << g.name << QString::number(g.maxPlayers) << g.kategori << g.platformlar.join(u',')
          << QString::number(g.psPlus) << QString::number(g.aktif) << QString::number(_d.engine->settings().oyunFarklari.value(g.id, 0));
    const QString imza = k.join(u'\x1f');
    if (imza == _listeImzasi && _listeDuzeni->count() > 0)
        return;
    _listeImzasi = imza;
    ++_cizimSayisi;
    QString odakId;
    if (auto* f = focusWidget(); f && f->property("oyunId").isValid())
        odakId = f->property("oyunId").toString();
    while (QLayoutItem* o = _listeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    if (oyunlar.isEmpty()) {
        _listeDuzeni->addWidget(new BosDurum(u"Bu filtreye uyan oyun yok."_s));
        return;
    }
    _listeDuzeni->addWidget(new TabloSatiri({TabloSatiri::hucre(u"OYUN"_s), TabloSatiri::hucre(u"TÜR"_s),
                                             TabloSatiri::hucre(u"CİHAZ"_s), TabloSatiri::hucre(u"EN ÇOK"_s),
                                             TabloSatiri::hucre(u"PS PLUS"_s), TabloSatiri::hucre(u"FİYAT FARKI"_s),
                                             TabloSatiri::hucre(QString())},
                                            {4, 2, 2, 2, 2, 2, 1}, true));
    for (const Game& g : oyunlar) {
        QWidget* s = _satir(g);
        _listeDuzeni->addWidget(s);
        if (!odakId.isEmpty() && odakId == g.id)
            s->setFocus();
    }
}

QWidget* OyunlarScreen::_satir(const Game& g)
{
    const DareRenk& r = renk();
    auto* ad = new QWidget;
    auto* al = new QHBoxLayout(ad);
    al->setContentsMargins(0, 0, 0, 0);
    al->setSpacing(8);
    al->addWidget(duzYazi(g.name, 14, 700, g.aktif ? r.yazi : r.yaziSoluk));
    if (!g.aktif)
        al->addWidget(new Etiket(u"Pasif"_s, r.yaziSoluk, r.dolgu));
    al->addStretch(1);
    QStringList c = g.platformlar;
    std::sort(c.begin(), c.end(), std::greater<>());
    QWidget* psPlus;
    if (g.psPlus) {
        psPlus = new QWidget;
        auto* pl = new QHBoxLayout(psPlus);
        pl->setContentsMargins(0, 0, 0, 0);
        pl->addWidget(new Etiket(u"PS Plus"_s, r.mor, r.morAcik));
        pl->addStretch(1);
    } else {
        psPlus = TabloSatiri::hucre(u"—"_s);
    }
    const bool duzenler = _duzenler();
    QWidget* son = TabloSatiri::hucre(duzenler ? u"›"_s : QString(), Qt::AlignRight | Qt::AlignVCenter);
    auto* tablo = new TabloSatiri({ad, TabloSatiri::hucre(g.kategori.isEmpty() ? u"—"_s : g.kategori),
                                   TabloSatiri::hucre(c.isEmpty() ? u"Hepsi"_s : c.join(u", "_s)),
                                   TabloSatiri::hucre(QString::number(g.maxPlayers) + u" kişi"_s), psPlus,
                                   TabloSatiri::hucre(farkYazisi(_d.engine->settings().oyunFarklari.value(g.id, 0))),
                                   son},
                                  {4, 2, 2, 2, 2, 2, 1});
    QWidget* satir = tablo;
    if (duzenler) {
        auto* d = new DokunulanSatir(tablo, [this, g] {
            QTimer::singleShot(0, this, [e = QPointer<OyunlarScreen>(this), g] {
                if (e)
                    e->_duzenle(g);
            });
        });
        d->setAccessibleName(g.name);
        satir = d;
    }
    satir->setProperty("oyunId", g.id);
    return satir;
}

void OyunlarScreen::_duzenle(const std::optional<Game>& oyun)
{
    if (!_duzenler())
        return;
    QPointer<OyunlarScreen> bekci(this);
    Modal<OyunPenceresi> p(this, oyun, _kategoriler());
    p.exec();
    const std::optional<OyunSonucu> sonuc = p ? p->sonuc() : std::nullopt;
    if (!bekci || !sonuc || !isVisible())
        return;
    if (std::holds_alternative<OyunSil>(*sonuc)) {
        if (!oyun)
            return;
        const bool evet = widgets::onayIste(window(), oyun->name + u" silinsin mi? Oyuna özel fiyat satırları da "
                                                                   u"silinir. (Geçmişi korumak için silmek yerine "
                                                                   u"pasif yapabilirsin.)"_s);
        if (!bekci || !evet)
            return;
        const std::optional<QString> ret = _d.oyunSil(oyun->id);
        widgets::bildir(this, ret.value_or(oyun->name + u" silindi."_s));
        return;
    }
    const Game& g = std::get<Game>(*sonuc);
    _d.oyunKaydet(g);
    widgets::bildir(this, g.name + (oyun ? u" güncellendi."_s : u" eklendi."_s));
}
