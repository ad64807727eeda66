#include "features/veresiye/veresiye_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/giderler/iki_parca_duzen.h"
#include "features/giderler/para_kayit_ekrani.h"
#include "features/musteriler/musteri_detayi.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yontem_secici.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

// --- VeresiyeOzeti -------------------------------------------------------------------

namespace {

QWidget* ozetIcerigi(const QString& baslik, const QString& deger, std::optional<QRgb> renk_)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(4);
    d->addWidget(duzYazi(baslik, 12, 600, r.yaziSoluk));
    d->addWidget(duzYazi(deger, 24, 800, renk_.value_or(r.yazi)));
    return w;
}

} // namespace

VeresiyeOzeti::VeresiyeOzeti(const QString& baslik, const QString& deger, std::optional<QRgb> renk_, QWidget* parent)
    : Kutu(ozetIcerigi(baslik, deger, renk_), QMargins(16, 12, 16, 12), {}, {}, parent)
{
    setMinimumWidth(200);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
}

// --- TahsilatPenceresi ------------------------------------------------------

TahsilatPenceresi::TahsilatPenceresi(QWidget* parent, const QString& ad, qint64 borc)
    : TemelDialog(parent, ad + u" · tahsilat"_s), _tutar(borc)
{
    const DareRenk& r = renk();
    setMinimumWidth(420);
    icerik()->addWidget(duzEtiket(u"Borcu "_s + money::formatTl(borc), 14, 600, r.yazi, this));
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    SayiKutusu::Ayar ta;
    ta.sonek = u"TL"_s;
    ta.etiket = u"Tutar"_s;
    _tutarKutusu = SayiKutusu::paraKutusu(_tutar, [this](std::optional<qint64> k) {
        _tutar = k;
        guncelle();
    }, ta);
    satir->addWidget(_tutarKutusu, 1);
    _tamami = new QPushButton(u"Tamamı"_s);
    connect(_tamami, &QPushButton::clicked, this, [this, borc] {
        _tutar = borc;
        _tutarKutusu->kurusAyarla(borc);
        guncelle();
    });
    alanYaninaKoy(satir, _tutarKutusu, _tamami);
    icerik()->addLayout(satir);
    icerik()->addWidget(new Baslik(u"Nasıl ödedi?"_s));
    _yontemSecici = new YontemSecici(u"nakit"_s, [this](const QString& y) {
        _yontem = yontemAdindan(y);
        _yontemSecici->gecerliAyarla(y);
    }, odemeYontemleri({u"nakit"_s, u"kart"_s, u"havale"_s}));
    icerik()->addWidget(_yontemSecici);
    MetinKutusu::Ayar na;
    na.etiket = u"Not (isteğe bağlı)"_s;
    _notKutusu = new MetinKutusu(QString(), [this](const QString& t) { _not = t; }, na);
    icerik()->addWidget(_notKutusu);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _tahsil = dugmeEkle(u"Tahsil et"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tahsil, &QPushButton::clicked, this, &QDialog::accept);
    guncelle();
}

void TahsilatPenceresi::guncelle()
{
    _tahsil->setEnabled(_tutar && *_tutar > 0);
}

// --- VeresiyeMusteriPenceresi -------------------------------------------------

VeresiyeMusteriPenceresi::VeresiyeMusteriPenceresi(QWidget* parent, const Musteri& m, bool yonetici)
    : TemelDialog(parent, m.ad + u" · düzenle"_s), _m(m), _yonetici(yonetici), _ad(m.ad), _tel(m.telefon),
      _not(m.not_)
{
    const DareRenk& r = renk();
    setMinimumWidth(420);
    if (m.limit != 0)
        _limit = m.limit;
    MetinKutusu::Ayar a;
    a.etiket = u"Ad soyad"_s;
    _adKutusu = new MetinKutusu(_ad, [this](const QString& t) { _ad = t; }, a);
    icerik()->addWidget(_adKutusu);
    MetinKutusu::Ayar ta;
    ta.etiket = u"Telefon"_s;
    _telKutusu = new MetinKutusu(_tel, [this](const QString& t) { _tel = t; }, ta);
    icerik()->addWidget(_telKutusu);
    MetinKutusu::Ayar na;
    na.etiket = u"Not"_s;
    _notKutusu = new MetinKutusu(_not, [this](const QString& t) { _not = t; }, na);
    icerik()->addWidget(_notKutusu);
    SayiKutusu::Ayar la;
    la.sonek = u"TL"_s;
    la.etiket = u"Veresiye limiti (boş = sınırsız)"_s;
    la.etkin = yonetici;
    _limitKutusu = SayiKutusu::paraKutusu(_limit, [this](std::optional<qint64> k) { _limit = k; }, la);
    icerik()->addWidget(_limitKutusu);
    if (!yonetici)
        icerik()->addWidget(duzYazi(u"Limiti sadece yönetici değiştirir."_s, 12, 400, r.yaziSoluk));
    _aktifKutusu = new QCheckBox(u"Aktif"_s);
    _aktifKutusu->setChecked(m.aktif);
    icerik()->addWidget(_aktifKutusu);
    icerik()->addWidget(duzYazi(u"Pasif müşteriye yeni veresiye yazılmaz."_s, 12, 400, r.yaziSoluk));
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
}

Musteri VeresiyeMusteriPenceresi::kayit() const
{
    Musteri m = _m;
    m.ad = _ad.trimmed();
    m.telefon = _tel.trimmed();
    m.not_ = _not.trimmed();
    // Whole lira; only a manager changes it.
    if (_yonetici)
        m.limit = _limit && *_limit > 0 ? qint64(std::llround(double(*_limit) / 100.0)) * 100 : 0;
    m.aktif = _aktifKutusu->isChecked();
    return m;
}

// --- VeresiyeScreen ----------------------------------------------------------

VeresiyeScreen::VeresiyeScreen(DareStore& d, AppSettings& a, veresiye_screen::HesapSayfasi hesapSayfasi,
                               QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _hesapSayfasi(std::move(hesapSayfasi))
{
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &VeresiyeScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &VeresiyeScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &VeresiyeScreen::planla);

    auto* govde = new QWidget;
    auto* g = new QVBoxLayout(govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(16);
    _ozetDuzeni = new QVBoxLayout;
    _ozetDuzeni->setContentsMargins(0, 0, 0, 0);
    g->addLayout(_ozetDuzeni);
    auto* liste = _listePaneli();
    auto* detayKabi = new QWidget;
    _detayDuzeni = new QVBoxLayout(detayKabi);
    _detayDuzeni->setContentsMargins(0, 0, 0, 0);
    IkiParcaDuzen::Ayar ia;
    ia.esik = 1000;
    ia.birinciPay = 5;
    ia.ikinciPay = 4;
    g->addWidget(new IkiParcaDuzen(liste, detayKabi, ia));

    auto* ekle = new QPushButton(simge(Simge::kisiEkle, Qt::white), u"Müşteri ekle"_s);
    ekle->setProperty("dolu", true);
    ekle->setObjectName(u"musteriSec"_s);
    connect(ekle, &QPushButton::clicked, this, [this] { QTimer::singleShot(0, this, [this] { _musteriSec(); }); });
    const QString alt = u"Borç, hesapta ödeme yöntemi \"Veresiye\" seçilince ya da buradan \"Veresiye yaz\" ile "
                        u"yazılır. Tahsilat da buradan alınır."_s;
    auto* sayfa = new Sayfa(u"Veresiye"_s, alt, {ekle}, govde, true);
    altBasligiSar(sayfa, alt);
    dis->addWidget(sayfa);
    yenile();
}

VeresiyeScreen::~VeresiyeScreen() = default;

void VeresiyeScreen::planla()
{
    _zamanlayici->start();
}

void VeresiyeScreen::aramaAyarla(const QString& metin)
{
    _arama = metin;
    planla();
}

void VeresiyeScreen::sadeceBorclularAyarla(bool acik)
{
    _sadeceBorclu = acik;
    planla();
}

void VeresiyeScreen::sec(const QString& musteriId)
{
    _secili = musteriId;
    if (_tablo)
        _tablo->seciliAyarla(_secili);
    QTimer::singleShot(0, this, [this] { detayiGuncelle(); });
}

void VeresiyeScreen::yenile()
{
    _zamanlayici->stop();
    const auto ozet = mi::hesapOzetleri(_d);
    QWidget* o = ozetKutulari(ozet);
    if (_ozetKabi) {
        _ozetDuzeni->removeWidget(_ozetKabi);
        delete _ozetKabi;
    }
    _ozetKabi = o;
    _ozetDuzeni->addWidget(o);
    listeyiGuncelle(ozet);
    detayiGuncelle();
}

QWidget* VeresiyeScreen::ozetKutulari(const QHash<QString, mi::HesapOzeti>& ozet)
{
    const DareRenk& r = renk();
    qint64 alacak = 0;
    int borclu = 0, asan = 0;
    for (const Musteri& m : _d.musteriler) {
        const qint64 borc = ozet.value(m.id).borc;
        alacak += borc;
        if (borc > 0) {
            ++borclu;
            if (m.limit > 0 && borc > m.limit)
                ++asan;
        }
    }
    auto* w = new QWidget;
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    _ozetler = {u"Toplam alacak"_s, u"Borçlu müşteri"_s, u"Limiti aşan"_s};
    d->addWidget(new VeresiyeOzeti(_ozetler[0], money::formatTl(alacak), r.uyari));
    d->addWidget(new VeresiyeOzeti(_ozetler[1], QString::number(borclu), std::nullopt));
    d->addWidget(new VeresiyeOzeti(_ozetler[2], QString::number(asan), asan >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt));
    d->addStretch(1);
    _ozetler = {_ozetler[0] + u": "_s + money::formatTl(alacak), _ozetler[1] + u": "_s + QString::number(borclu),
                _ozetler[2] + u": "_s + QString::number(asan)};
    return w;
}

QWidget* VeresiyeScreen::_listePaneli()
{
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    MetinKutusu::Ayar a;
    a.ipucu = u"Ad ya da telefon ara"_s;
    _aramaKutusu = new MetinKutusu(_arama, [this](const QString& t) { aramaAyarla(t); }, a);
    d->addWidget(_aramaKutusu);
    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 6, 6);
    _cipler = {new Secim(u"Borçlular"_s, true, [this] { sadeceBorclularAyarla(true); }),
               new Secim(u"Hepsi"_s, false, [this] { sadeceBorclularAyarla(false); })};
    for (Secim* c : _cipler)
        akis->addWidget(c);
    d->addWidget(cipler);
    _bos = new BosDurum(QString());
    d->addWidget(_bos);
    _tablo = new MusteriTablosu({u"MÜŞTERİ"_s, u"TELEFON"_s, u"LİMİT"_s, u"BORÇ"_s}, {3, 2, 2, 2},
                                {false, false, false, true}, [this](const QString& id) { sec(id); });
    d->addWidget(_tablo);
    return new Panel(u"Müşteriler"_s, QString(), nullptr, ic);
}

void VeresiyeScreen::listeyiGuncelle(const QHash<QString, mi::HesapOzeti>& ozet)
{
    const DareRenk& r = renk();
    _cipler[0]->seciliAyarla(_sadeceBorclu);
    _cipler[1]->seciliAyarla(!_sadeceBorclu);
    const QString q = _arama.trimmed().toLower();
    QString qBosluksuz = q;
    qBosluksuz.remove(u' ');
    struct Aday
    {
        const Musteri* m;
        qint64 borc;
    };
    std::vector<Aday> adaylar;
    for (const Musteri& m : _d.musteriler) {
        const qint64 borc = ozet.value(m.id).borc;
        if (_sadeceBorclu && borc <= 0)
            continue;
        if (!q.isEmpty() && !m.ad.toLower().contains(q)) {
            QString tel = m.telefon;
            tel.remove(u' ');
            if (!tel.contains(qBosluksuz))
                continue;
        }
        adaylar.push_back({&m, borc});
    }
    // Largest debt first; equal debts by name.
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const Aday& a, const Aday& b) {
        return a.borc != b.borc ? a.borc > b.borc : a.m->ad.compare(b.m->ad) < 0;
    });
    QList<TabloVerisi> satirlar;
    satirlar.reserve(qsizetype(adaylar.size()));
    for (const Aday& a : adaylar) {
        const Musteri& m = *a.m;
        const bool asti = m.limit > 0 && a.borc > m.limit;
        TabloVerisi s;
        s.id = m.id;
        s.hucreler = {{m.ad + (m.aktif ? QString() : u" (pasif)"_s), std::nullopt, true, false},
                      {m.telefon.isEmpty() ? u"—"_s : m.telefon, std::nullopt, false, false},
                      {m.limit == 0 ? u"Sınırsız"_s : money::formatTl(m.limit), std::nullopt, false, false},
                      {money::formatTl(a.borc), asti ? std::optional<QRgb>(r.uyari) : std::nullopt, true, false}};
        satirlar.append(std::move(s));
    }
    _bos->setText(_sadeceBorclu ? u"Borçlu müşteri yok."_s : u"Müşteri bulunamadı."_s);
    _bos->setVisible(satirlar.isEmpty());
    _tablo->setVisible(!satirlar.isEmpty());
    _tablo->ayarla(std::move(satirlar), _secili);
}

void VeresiyeScreen::detayiGuncelle()
{
    const auto m = mi::musteri(_d, _secili);
    _detayWidget = musteri_detayi::degistir(_detayDuzeni, _detayWidget, m ? _detay(*m) : musteri_detayi::bos());
}

QPushButton* VeresiyeScreen::detayDugmesi(const QString& metin) const
{
    return musteri_detayi::dugme(_detayWidget, metin);
}

QWidget* VeresiyeScreen::_detay(const Musteri& m)
{
    const DareRenk& r = renk();
    const qint64 borc = mi::bakiye(_d, m.id);
    const qint64 acik = mi::acikVeresiye(_d, m.id);
    QStringList alt;
    if (!m.telefon.isEmpty())
        alt << m.telefon;
    if (!m.not_.isEmpty())
        alt << m.not_;

    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);

    // The debt box.
    const bool borcYok = borc < 1;
    const QRgb isaret = borcYok ? r.basari : r.uyari;
    auto* kutuIci = new QWidget;
    auto* kd = new QHBoxLayout(kutuIci);
    kd->setContentsMargins(0, 0, 0, 0);
    auto* sol = new QVBoxLayout;
    sol->setSpacing(2);
    sol->addWidget(duzYazi(borcYok ? u"Borcu yok"_s : u"Borcu"_s, 14, 700, isaret));
    if (m.limit > 0)
        sol->addWidget(duzYazi(u"Limit "_s + money::formatTl(m.limit), 12, 400, r.yaziSoluk));
    kd->addLayout(sol, 1);
    kd->addWidget(duzYazi(money::formatTl(borc), 26, 800, isaret), 0, Qt::AlignVCenter);
    d->addWidget(new Kutu(kutuIci, QMargins(14, 12, 14, 12), borcYok ? r.basariAcik : r.uyariAcik,
                          borcYok ? r.basariKenar : r.uyariKenar));
    if (acik > 0) {
        auto* a = duzYazi(u"Ayrıca açık hesapta "_s + money::formatTl(acik) + u" · hesap kapanınca borca geçer."_s, 13,
                          500, r.uyari);
        a->setWordWrap(true);
        d->addWidget(a);
    }

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    auto* tahsil = new QPushButton(u"Tahsilat al"_s);
    tahsil->setProperty("dolu", true);
    tahsil->setEnabled(borc >= 1);
    connect(tahsil, &QPushButton::clicked, this, [this, m] { QTimer::singleShot(0, this, [this, m] { _tahsilat(m); }); });
    dugmeler->addWidget(tahsil);
    if (m.aktif && _d.modul(Modul::hizliSatis) && _a.secili.yapabilir(Yetki::veresiye) &&
        _hesapSayfasi) {
        auto* yaz = new QPushButton(u"Veresiye yaz"_s);
        connect(yaz, &QPushButton::clicked, this,
                [this, m] { QTimer::singleShot(0, this, [this, m] { _veresiyeYaz(m); }); });
        dugmeler->addWidget(yaz);
    }
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);

    d->addWidget(new Baslik(u"Hareketler"_s));
    const QList<VeresiyeHareket> hareketler = mi::hareketler(_d, m.id);
    if (hareketler.isEmpty())
        d->addWidget(duzYazi(u"Henüz hareket yok."_s, 13, 400, r.yaziSoluk));
    for (const VeresiyeHareket& h : hareketler) {
        auto* satir = new QWidget;
        auto* sd = new QHBoxLayout(satir);
        sd->setContentsMargins(0, 4, 0, 4);
        sd->setSpacing(10);
        auto* tarih = duzYazi(widgets::tarihKisa(h.tarih), 12, 400, r.yaziSoluk);
        tarih->setFixedWidth(84);
        sd->addWidget(tarih, 0, Qt::AlignTop);
        auto* orta = new QVBoxLayout;
        orta->setSpacing(2);
        QString metin;
        if (h.tur == HareketTuru::tahsilat) {
            metin = u"Tahsilat"_s;
            if (h.yontem)
                metin += u" · "_s + label(*h.yontem);
            if (!h.aciklama.isEmpty())
                metin += u" · "_s + h.aciklama;
        } else {
            metin = u"Veresiye · "_s + h.aciklama;
        }
        auto* ml = duzYazi(metin, 13, 500, r.yazi);
        ml->setWordWrap(true);
        orta->addWidget(ml);
        if (h.tur == HareketTuru::borc)
            for (const mi::VeresiyeKalemi& k : mi::veresiyeKalemleri(_d, h))
                orta->addWidget(duzYazi(k.baslik + (k.adet > 1 ? u" × "_s + QString::number(k.adet) : QString()) +
                                            u" · "_s + money::formatTl(k.tutar),
                                        12, 400, r.yaziSoluk));
        orta->addWidget(duzYazi(h.kasiyer, 11, 400, r.yaziSoluk));
        sd->addLayout(orta, 1);
        const bool tahsilat = h.tur == HareketTuru::tahsilat;
        sd->addWidget(duzYazi((tahsilat ? u"−"_s : u"+"_s) + money::formatTl(h.tutar), 14, 700,
                              tahsilat ? r.basari : r.uyari),
                      0, Qt::AlignTop);
        d->addWidget(satir);
    }

    auto* duzenle = new QToolButton;
    duzenle->setIcon(kalemSimgesi(DareRenk::c(r.yazi), 18));
    duzenle->setToolTip(u"Düzenle"_s);
    duzenle->setAutoRaise(true);
    connect(duzenle, &QToolButton::clicked, this,
            [this, m] { QTimer::singleShot(0, this, [this, m] { _musteriDuzenle(m); }); });
    return new Panel(m.ad, alt.join(u" · "_s), duzenle, ic);
}

// --- actions -------------------------------------------------------------------

void VeresiyeScreen::_tahsilat(const Musteri& m)
{
    Modal<TahsilatPenceresi> p(this, m.ad, mi::bakiye(_d, m.id));
    if (!p.kabul())
        return;
    if (const auto red = mi::tahsilatAl(_d, m.id, p->tutar(), p->yontem(), p->not_())) {
        widgets::bildir(this, *red);
        return;
    }
    widgets::bildir(this, money::formatTl(p->tutar()) + u" tahsil edildi. Kalan borç "_s +
                              money::formatTl(mi::bakiye(_d, m.id)) + u"."_s);
}

void VeresiyeScreen::_musteriDuzenle(const Musteri& m)
{
    Modal<VeresiyeMusteriPenceresi> p(this, m, _a.secili.rol == Rol::yonetici);
    if (!p.kabul())
        return;
    // A customer removed meanwhile is not brought back by an old form.
    if (!mi::musteri(_d, m.id)) {
        p.gitti(m.ad + u" artık kayıtlı değil; değişiklik kaydedilmedi."_s);
        return;
    }
    const Musteri kayit = p->kayit();
    if (kayit.ad.isEmpty()) {
        widgets::bildir(this, u"Ad boş olamaz."_s);
        return;
    }
    mi::musteriKaydet(_d, kayit);
    _secili = kayit.id;
    planla();
}

void VeresiyeScreen::_veresiyeYaz(const Musteri& m)
{
    if (mi::veresiyeLimitDolu(_d, m.id)) {
        widgets::uyariGoster(this, u"Veresiye limiti doldu"_s,
                             m.ad + u" borcu "_s + money::formatTl(mi::toplamVeresiye(_d, m.id)) + u", limiti "_s +
                                 money::formatTl(m.limit) + u". Eski borç ödenmeden yeni veresiye yazılamaz."_s);
        return;
    }
    // Without a bill page to pay it on, a quick sale would only be left open.
    const veresiye_screen::HesapSayfasi sayfa = _hesapSayfasi;
    if (!sayfa)
        return;
    const QString id = DareIslemleri::hizliSatisAc(_d);
    DareIslemleri::hesabaMusteriBagla(_d, id, m.id);
    QPointer<VeresiyeScreen> bekci(this);
    sayfa(this, _d, id, [bekci] {
        if (bekci)
            bekci->planla();
    });
}

void VeresiyeScreen::_musteriSec()
{
    QPointer<VeresiyeScreen> bekci(this);
    DareStore& d = _d;
    const auto id = ortak::musteriSecPenceresi(
        this, musteriKaynagi(_d, [&d](const MusteriOzeti& o) {
            return u"Borç "_s + money::formatTl(mi::bakiye(d, o.id));
        }),
        u"Müşteri seç ya da ekle"_s);
    if (!bekci || !id)
        return;
    _secili = *id;
    _arama.clear();
    _aramaKutusu->metinAyarla(QString());
    if (mi::bakiye(_d, *id) < 1)
        _sadeceBorclu = false;
    planla();
}
