#include "features/randevu/randevu_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/sure_ac_dialog.h"
#include "features/randevu/gun_saat_secici.h"
#include "features/randevu/randevu_cizelgesi.h"
#include "features/randevu/randevu_ortak.h"
#include "features/randevu/randevu_penceresi.h"
#include "features/randevu/randevu_tablosu.h"
#include "features/randevu/randevu_takvimi.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/secici_masa.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

using G = RandevuScreen::Gorunum;

const QList<std::pair<G, QString>>& gorunumler()
{
    static const QList<std::pair<G, QString>> l{
        {G::gun, u"Gün"_s}, {G::hafta, u"Hafta"_s}, {G::ay, u"Ay"_s}, {G::yaklasan, u"Yaklaşanlar"_s}};
    return l;
}

constexpr RandevuDurumu durumlarTakvim[] = {RandevuDurumu::bekliyor, RandevuDurumu::geldi, RandevuDurumu::gelmedi,
                                     RandevuDurumu::iptal};

QString gunAy(const QDate& g)
{
    return QString::number(g.day()) + u' ' + widgets::ayAdi(g.month());
}

QWidget* akisTakvim(const QList<QWidget*>& l, int ara = 8)
{
    auto* w = new QWidget;
    auto* d = new AkisDuzeni(w, ara, 8);
    for (QWidget* c : l)
        d->addWidget(c);
    return w;
}

QToolButton* okDugmesi(const QString& metin, const QString& ipucu, const QString& ad)
{
    auto* b = new QToolButton;
    b->setText(metin);
    b->setObjectName(ad);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(34, 34);
    b->setFont(Tema::yazi(18, 700));
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// What happened to an appointment, as "<ad> randevusu bu arada …" says it.
QString durumDegisimi(RandevuDurumu d)
{
    switch (d) {
    case RandevuDurumu::bekliyor: return u"yeniden açıldı"_s;
    case RandevuDurumu::geldi: return u"masaya alındı"_s;
    case RandevuDurumu::gelmedi: return u"gelmedi diye kapatıldı"_s;
    case RandevuDurumu::iptal: return u"iptal edildi"_s;
    }
    return QString();
}

} // namespace

RandevuScreen::RandevuScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _gun(saat::simdi().toLocal().tarihKismi()), _planlayici(new QTimer(this))
{
    setObjectName(u"randevuScreen"_s);
    _ekle = new QPushButton(simge(Simge::arti, Qt::white), u"Randevu ekle"_s);
    _ekle->setObjectName(u"randevuEkle"_s);
    _ekle->setProperty("dolu", true);
    connect(_ekle, &QPushButton::clicked, this, [this] { sonra([this] { _duzenle(std::nullopt); }); });

    auto* icerik = new QWidget;
    auto* l = new QVBoxLayout(icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(14);
    auto* degisen = new QWidget;
    _degisen = new QVBoxLayout(degisen);
    _degisen->setContentsMargins(0, 0, 0, 0);
    _degisen->setSpacing(14);
    l->addWidget(degisen);

    // The table stays across redraws; only its rows change.
    _tablo = new RandevuTablosu([this](const Randevu& r, RandevuEylemi e) {
        sonra([this, r, e] {
            switch (e) {
            case RandevuEylemi::ac: _duzenle(r); break;
            case RandevuEylemi::geldi: _geldi(r); break;
            case RandevuEylemi::gelmedi: _gelmedi(r); break;
            case RandevuEylemi::iptal: _iptal(r); break;
            }
        });
    });
    QList<QWidget*> basliklar;
    for (const QString& b : {u"TARİH / SAAT"_s, u"AD"_s, u"MASA / ODA"_s, u"KİŞİ"_s, u"KAPORA"_s, u"DURUM"_s,
                             QString()})
        basliklar << TabloSatiri::hucre(b);
    auto* tablo = new QWidget;
    auto* t = new QVBoxLayout(tablo);
    t->setContentsMargins(0, 0, 0, 0);
    t->setSpacing(0);
    t->addWidget(new TabloSatiri(basliklar, RandevuTablosu::agirliklar(), true));
    t->addWidget(_tablo);
    _bos = new BosDurum(u"Bu aralıkta randevu yok."_s);
    t->addWidget(_bos);
    _tabloKutusu = new Kutu(tablo, QMargins(0, 0, 0, 0));
    l->addWidget(_tabloKutusu);

    auto* sayfa = new Sayfa(u"Randevu"_s,
                            u"Masa ya da oda için önceden yer ayır. Çizelgede boş bir yere tıklarsan o saate randevu "
                            u"açılır."_s,
                            {_ekle}, icerik, true);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &RandevuScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &RandevuScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &RandevuScreen::planla);
    yenile();
}

// --- periods -------------------------------------------------------------------

std::pair<Tarih, Tarih> RandevuScreen::_aralik(Gorunum g, const QDate& gun, const QDate& bugun)
{
    auto gece = [](const QDate& x) { return Tarih::yerel(x.year(), x.month(), x.day()); };
    switch (g) {
    case G::gun: return {gece(gun), gece(gun.addDays(1))};
    case G::hafta: {
        const QDate p = RandevuHaftasi::haftaBasi(gun);
        return {gece(p), gece(p.addDays(7))};
    }
    case G::ay: {
        const QDate ilk(gun.year(), gun.month(), 1);
        return {gece(ilk), gece(ilk.addMonths(1))};
    }
    case G::yaklasan: return {gece(bugun), gece(bugun.addDays(60))};
    }
    return {gece(gun), gece(gun.addDays(1))};
}

QString RandevuScreen::_aralikYazisi(Gorunum g, const QDate& gun)
{
    switch (g) {
    case G::gun: return widgets::tarihYazi(Tarih::yerel(gun.year(), gun.month(), gun.day(), 12));
    case G::hafta: {
        const QDate p = RandevuHaftasi::haftaBasi(gun);
        return gunAy(p) + u" – "_s + gunAy(p.addDays(6));
    }
    case G::ay: return widgets::ayAdi(gun.month()) + u' ' + QString::number(gun.year());
    case G::yaklasan: return u"Bugünden itibaren 60 gün"_s;
    }
    return QString();
}

QDate RandevuScreen::_kaydir(Gorunum g, const QDate& gun, int adim)
{
    switch (g) {
    case G::gun: return gun.addDays(adim);
    case G::hafta: return gun.addDays(7 * adim);
    case G::ay: return QDate(gun.year(), gun.month(), 1).addMonths(adim);
    case G::yaklasan: return gun;
    }
    return gun;
}

bool RandevuScreen::_gorunur(const Randevu& r, const std::optional<RandevuDurumu>& filtre, bool iptaller)
{
    if (filtre)
        return r.durum == *filtre;
    return r.durum != RandevuDurumu::iptal || iptaller;
}

QString RandevuScreen::ozetYazisi(const QList<Randevu>& donem)
{
    int n = 0;
    qint64 kapora = 0;
    for (const Randevu& r : donem) {
        if (r.durum != RandevuDurumu::iptal)
            ++n;
        if (r.durum == RandevuDurumu::bekliyor)
            kapora += r.kapora;
    }
    return QString::number(n) + u" randevu · bekleyen kapora "_s + money::formatTl(kapora);
}

QString RandevuScreen::_yerAdi(const Randevu& r) const
{
    return randevu::yerAdi(_d, r);
}

RandevuSatiri RandevuScreen::_satir(const Randevu& r) const
{
    RandevuSatiri s;
    s.randevu = r;
    if (_gorunum == G::gun) {
        s.saat = randevu::saatAraligi(r);
    } else {
        const Tarih y = r.baslangic.toLocal();
        s.saat = widgets::tarihKisa(y).left(5) + u' ' + randevu::kisaGun(y.haftaGunu()) + u" · "_s +
                 randevu::saatAraligi(r);
    }
    s.telefon = r.telefon;
    s.yer = _yerAdi(r);
    s.kapora = r.kapora != 0 ? money::formatTl(r.kapora) + u' ' + (r.kaporaYontem ? label(*r.kaporaYontem) : QString())
                             : u"—"_s;
    return s;
}

// --- state -----------------------------------------------------------------------

void RandevuScreen::planla()
{
    _planlayici->start();
}

void RandevuScreen::sonra(std::function<void()> f)
{
    QTimer::singleShot(0, this, std::move(f));
}

void RandevuScreen::gorunumSec(Gorunum g)
{
    _gorunum = g;
    yenile();
}

void RandevuScreen::gunSec(const QDate& gun)
{
    _gun = gun;
    yenile();
}

void RandevuScreen::filtreSec(const std::optional<RandevuDurumu>& filtre)
{
    _filtre = filtre;
    yenile();
}

void RandevuScreen::iptalleriGoster(bool goster)
{
    _iptaller = goster;
    yenile();
}

// --- drawing ---------------------------------------------------------------------

QWidget* RandevuScreen::ustSatir()
{
    const DareRenk& r = renk();
    QList<QWidget*> l;
    for (const auto& [g, ad] : gorunumler()) {
        auto* c = new Secim(ad, g == _gorunum, [this, g] { sonra([this, g] { gorunumSec(g); }); });
        c->setObjectName(u"gorunum:"_s + ad);
        l << c;
    }
    auto* bosluk = new QWidget;
    bosluk->setFixedWidth(8);
    l << bosluk;
    if (_gorunum == G::yaklasan) {
        auto* y = duzYazi(_aralikYazisi(_gorunum, _gun), 14, 700, r.yazi);
        y->setObjectName(u"aralikYazisi"_s);
        y->setFixedHeight(l.first()->sizeHint().height());
        y->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l << y;
        return akisTakvim(l);
    }
    auto* geri = okDugmesi(u"‹"_s, u"Önceki"_s, u"geri"_s);
    connect(geri, &QToolButton::clicked, this, [this] { sonra([this] { gunSec(_kaydir(_gorunum, _gun, -1)); }); });
    auto* baslik = new QPushButton(simge(Simge::takvim, DareRenk::c(r.yazi)), _aralikYazisi(_gorunum, _gun));
    baslik->setObjectName(u"aralikDugmesi"_s);
    connect(baslik, &QPushButton::clicked, this, [this] {
        sonra([this, g = QPointer<RandevuScreen>(this)] {
            const QDate bugun = saat::simdi().toLocal().tarihKismi();
            const auto secilen = randevu::gunSec(this, _gun, bugun.addDays(-365), bugun.addDays(365));
            if (g && secilen)
                gunSec(*secilen);
        });
    });
    auto* ileri = okDugmesi(u"›"_s, u"Sonraki"_s, u"ileri"_s);
    connect(ileri, &QToolButton::clicked, this, [this] { sonra([this] { gunSec(_kaydir(_gorunum, _gun, 1)); }); });
    // The arrows stand as tall as the heading between them.
    geri->setFixedHeight(baslik->sizeHint().height());
    ileri->setFixedHeight(baslik->sizeHint().height());
    l << geri << baslik << ileri;
    const auto [bas, son] = _aralik(_gorunum, _gun, saat::simdi().toLocal().tarihKismi());
    const Tarih simdi = saat::simdi();
    if (simdi < bas || !(simdi < son)) {
        auto* bugun = new QPushButton(u"Bugün"_s);
        bugun->setObjectName(u"bugun"_s);
        connect(bugun, &QPushButton::clicked, this,
                [this] { sonra([this] { gunSec(saat::simdi().toLocal().tarihKismi()); }); });
        l << bugun;
    }
    return akisTakvim(l);
}

QWidget* RandevuScreen::durumSatiri(const QList<Randevu>& donem)
{
    const DareRenk& r = renk();
    QList<QWidget*> l;
    auto* hepsi = new Secim(u"Hepsi"_s, !_filtre, [this] { sonra([this] { filtreSec(std::nullopt); }); });
    hepsi->setObjectName(u"durum:hepsi"_s);
    // Everything on the row stands as tall as a chip, centred on it.
    const int yukseklik = hepsi->sizeHint().height();
    auto* baslik = new Baslik(u"Durum"_s);
    baslik->setFixedHeight(yukseklik);
    baslik->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l << baslik << hepsi;
    for (const RandevuDurumu d : durumlarTakvim) {
        const auto n = std::count_if(donem.begin(), donem.end(), [d](const Randevu& x) { return x.durum == d; });
        auto* c = new Secim(etiket(d) + u" ("_s + QString::number(n) + u')', _filtre == d,
                            [this, d] { sonra([this, d] { filtreSec(d); }); });
        c->setObjectName(u"durum:"_s + json::enumAdi(d));
        l << c;
    }
    if (!_filtre) {
        auto* k = new QCheckBox(u"İptalleri de göster"_s);
        k->setObjectName(u"iptalleriGoster"_s);
        k->setChecked(_iptaller);
        k->setFixedHeight(yukseklik);
        connect(k, &QCheckBox::toggled, this, [this](bool b) { sonra([this, b] { iptalleriGoster(b); }); });
        l << k;
    }
    auto* ozet = duzYazi(ozetYazisi(donem), 13, 500, r.yaziSoluk);
    ozet->setObjectName(u"ozet"_s);
    ozet->setFixedHeight(yukseklik);
    l << ozet;
    return akisTakvim(l);
}

QWidget* RandevuScreen::govde(const QList<Randevu>& gorunen)
{
    const QDate bugun = saat::simdi().toLocal().tarihKismi();
    auto ac = [this](const Randevu& r) { sonra([this, r] { _duzenle(r); }); };
    auto gune = [this](const QDate& g) {
        sonra([this, g] {
            _gun = g;
            gorunumSec(G::gun);
        });
    };
    switch (_gorunum) {
    case G::gun: {
        QList<Randevu> cizilen;
        for (const Randevu& r : gorunen)
            if (r.durum != RandevuDurumu::iptal && r.durum != RandevuDurumu::gelmedi)
                cizilen << r;
        _cizelge = new RandevuCizelgesi(_d, _gun, cizilen, saat::simdi(), ac,
                                        [this](const Tarih& bas, const std::optional<QString>& masa) {
                                            sonra([this, bas, masa] { _duzenle(std::nullopt, bas, masa); });
                                        });
        return new Panel(u"Masa doluluğu"_s,
                         u"10:00 – 2:00 arası. Mavi: bekleyen, yeşil: geldi. Boş yere tıkla: o masaya o saatte randevu."_s,
                         nullptr, _cizelge);
    }
    case G::hafta: return _hafta = new RandevuHaftasi(_d, _gun, bugun, gorunen, gune, ac);
    case G::ay: return _ay = new RandevuAyi(_gun, bugun, gorunen, gune);
    case G::yaklasan: return nullptr;
    }
    return nullptr;
}

void RandevuScreen::yenile()
{
    _planlayici->stop();
    // The rows are built anew: a pick made from the keyboard (the next day,
    // a view, a status) leaves the keyboard on the new widget of that name.
    QWidget* kap = _degisen->parentWidget();
    const OdakYeri odak = OdakYeri::al(kap);
    while (QLayoutItem* o = _degisen->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    _cizelge = nullptr;
    _hafta = nullptr;
    _ay = nullptr;

    const QDate bugun = saat::simdi().toLocal().tarihKismi();
    const auto [bas, son] = _aralik(_gorunum, _gun, bugun);
    const QList<Randevu> donem = SalonIslemleri::randevularArasi(_d, bas, son);
    QList<Randevu> gorunen;
    for (const Randevu& r : donem)
        if (_gorunur(r, _filtre, _iptaller))
            gorunen << r;

    _degisen->addWidget(ustSatir());
    _degisen->addWidget(durumSatiri(donem));
    if (QWidget* g = govde(gorunen))
        _degisen->addWidget(g);
    // Tab runs down the screen as it reads: the rows just drawn stand above
    // the table, which is kept across redraws and so came first.
    QWidget* sonOdak = nullptr;
    for (QWidget* w : kap->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            sonOdak = w;
    if (sonOdak)
        QWidget::setTabOrder(sonOdak, _tablo);
    odak.geriVer(kap);

    QList<RandevuSatiri> satirlar;
    satirlar.reserve(gorunen.size());
    for (const Randevu& r : gorunen)
        satirlar << _satir(r);
    _tablo->ayarla(std::move(satirlar));
    _tablo->setVisible(!gorunen.isEmpty());
    _bos->setVisible(gorunen.isEmpty());
}

// --- flows -------------------------------------------------------------------------

Tarih RandevuScreen::yeniBaslangic() const
{
    const int saat = saat::simdi().toLocal().saat() + 1;
    const QDate g = saat >= 24 ? _gun.addDays(1) : _gun;
    return Tarih::yerel(g.year(), g.month(), g.day(), saat % 24);
}

void RandevuScreen::_duzenle(const std::optional<Randevu>& r, const std::optional<Tarih>& baslangic,
                             const std::optional<QString>& masaId)
{
    QPointer<RandevuScreen> gozcu(this);
    Modal<RandevuPenceresi> p(this, _d, r, baslangic.value_or(yeniBaslangic()), masaId, saat::simdi());
    const bool tamam = p.exec() == QDialog::Accepted;
    std::optional<Randevu> yeni;
    if (p && tamam)
        yeni = p->sonuc();
    if (!gozcu || !yeni)
        return;
    if (r) {
        // The edit goes onto the appointment as stored now. One cancelled,
        // seated or closed while the dialog was open is left as it is.
        const std::optional<Randevu> simdiki = SalonIslemleri::randevu(_d, r->id);
        if (!simdiki) {
            widgets::bildir(this, u"Randevu bulunamadı."_s);
            return;
        }
        if (simdiki->durum != r->durum) {
            widgets::bildir(this, r->ad + u" randevusu bu arada "_s + durumDegisimi(simdiki->durum) +
                                      u"; değişiklik kaydedilmedi."_s);
            return;
        }
        yeni = RandevuPenceresi::uzerineYaz(*yeni, *simdiki);
    }
    if (const auto red = SalonIslemleri::randevuKaydet(_d, *yeni)) {
        widgets::bildir(this, *red);
        return;
    }
    widgets::bildir(this, u"Randevu kaydedildi."_s);
    if (_gorunum == G::gun)
        _gun = yeni->baslangic.toLocal().tarihKismi();
    yenile();
}

void RandevuScreen::_iptal(const Randevu& r)
{
    QPointer<RandevuScreen> gozcu(this);
    Modal<RandevuIptalPenceresi> p(this, r);
    const bool tamam = p.exec() == QDialog::Accepted;
    const bool iade = p && p->iade();
    if (!gozcu || !tamam)
        return;
    std::optional<QString> onaylayan;
    if (iade && r.kapora > 0) {
        onaylayan = onay_penceresi::yetkiOnayi(window(), &_a,
                                               r.ad + u" için "_s + money::formatTl(r.kapora) + u" kapora iade etmek"_s,
                                               _d, Yetki::randevuIptal);
        if (!gozcu || !onaylayan)
            return;
    }
    if (const auto red = SalonIslemleri::randevuDurumu(_d, r.id, RandevuDurumu::iptal,
                                                       {.kaporaIade = iade, .onaylayan = onaylayan}))
        widgets::bildir(this, *red);
}

void RandevuScreen::_gelmedi(const Randevu& r)
{
    SalonIslemleri::randevuDurumu(_d, r.id, RandevuDurumu::gelmedi);
}

void RandevuScreen::_geldi(const Randevu& r)
{
    QPointer<RandevuScreen> gozcu(this);
    std::optional<Station> masa;
    if (r.masaId)
        if (const Station* s = _d.stationById(*r.masaId)) {
            if (DareIslemleri::sessionOf(_d, s->id))
                widgets::bildir(this, s->name + u" dolu. Başka masa seç."_s);
            else
                masa = *s;
        }
    if (!masa) {
        QList<MasaOzeti> adaylar;
        for (const Station& s : _d.gorunenMasalar()) {
            MasaOzeti m;
            m.id = s.id;
            m.ad = s.name;
            m.tur = s.psType;
            m.alan = s.alan;
            m.oturumVar = DareIslemleri::sessionOf(_d, s.id) != nullptr;
            adaylar << m;
        }
        const auto secilen = ortak::bosMasaSecPenceresi(window(), adaylar, r.ad + u" hangi masaya?"_s, r.alan);
        if (!gozcu || !secilen)
            return;
        const Station* s = _d.stationById(secilen->id);
        if (!s)
            return;
        masa = *s;
    }
    SureAcDialog::ac(this, _d, *masa, {.randevuId = r.id});
}
