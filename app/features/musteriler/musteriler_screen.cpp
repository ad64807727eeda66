#include "features/musteriler/musteriler_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/giderler/iki_parca_duzen.h"
#include "features/giderler/para_kayit_ekrani.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/musteriler/musteri_detayi.h"
#include "features/musteriler/musteri_penceresi.h"
#include "features/musteriler/musteri_tablosu.h"
#include "features/musteriler/ziyaret_dizini.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace mi = MusteriIslemleri;

namespace {

QString filtreEtiketi(MusterilerScreen::Filtre f)
{
    using F = MusterilerScreen::Filtre;
    switch (f) {
    case F::hepsi: return u"Hepsi"_s;
    case F::bakiyeli: return u"Bakiyesi olan"_s;
    case F::borclu: return u"Borçlu"_s;
    case F::dogumGunu: return u"Bu ay doğan"_s;
    case F::pasif: return u"Pasif"_s;
    }
    return {};
}

// A line of a movement list: time, text, signed amount.
QWidget* hareketSatiri(const QString& zaman, const QString& metin, const QString& tutar, QRgb tutarRengi,
                       bool kalin = false)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* d = new QHBoxLayout(w);
    d->setContentsMargins(0, 2, 0, 2);
    d->setSpacing(10);
    auto* z = duzYazi(zaman, 12, 400, r.yaziSoluk);
    z->setFixedWidth(84);
    d->addWidget(z);
    auto* m = duzYazi(metin, 13, 400, r.yazi);
    m->setWordWrap(true);
    d->addWidget(m, 1);
    d->addWidget(duzYazi(tutar, 13, kalin ? 800 : 700, tutarRengi), 0, Qt::AlignRight);
    return w;
}

QString isaretli(qint64 tutar)
{
    return tutar > 0 ? u"+"_s + money::formatTl(tutar) : u"−"_s + money::formatTl(-tutar);
}

} // namespace

MusterilerScreen::MusterilerScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _ziyaretler(new ZiyaretDizini(d, this))
{
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(0, 0, 0, 0);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &MusterilerScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &MusterilerScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &MusterilerScreen::planla);

    _govde = new QWidget;
    auto* g = new QVBoxLayout(_govde);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(16);
    _kartDuzeni = new QVBoxLayout;
    _kartDuzeni->setContentsMargins(0, 0, 0, 0);
    g->addLayout(_kartDuzeni);
    _listePaneli = _liste();
    auto* detayKabi = new QWidget;
    _detayDuzeni = new QVBoxLayout(detayKabi);
    _detayDuzeni->setContentsMargins(0, 0, 0, 0);
    IkiParcaDuzen::Ayar ia;
    ia.esik = 1000;
    g->addWidget(new IkiParcaDuzen(_listePaneli, detayKabi, ia));
    yenile();
}

MusterilerScreen::~MusterilerScreen() = default;

void MusterilerScreen::planla()
{
    _zamanlayici->start();
}

bool MusterilerScreen::_buAyDogan(const Musteri& m)
{
    return m.dogumGunu && m.dogumGunu->toLocal().ay() == saat::simdi().toLocal().ay();
}

void MusterilerScreen::filtreSec(Filtre f)
{
    _filtre = f;
    planla();
}

void MusterilerScreen::aramaAyarla(const QString& metin)
{
    _arama = metin;
    planla();
}

void MusterilerScreen::sec(const QString& musteriId)
{
    _secili = musteriId;
    if (_tablo)
        _tablo->seciliAyarla(_secili);
    // Only the detail changes; the list keeps its place.
    QTimer::singleShot(0, this, [this] { detayiGuncelle(); });
}

void MusterilerScreen::sayfayiKur(const QString& altBaslik)
{
    _govde->setParent(nullptr);
    if (_sayfa) {
        _dis->removeWidget(_sayfa);
        delete _sayfa;
    }
    auto* ekle = new QPushButton(simge(Simge::kisiEkle, Qt::white), u"Müşteri ekle"_s);
    ekle->setProperty("dolu", true);
    ekle->setObjectName(u"musteriEkle"_s);
    connect(ekle, &QPushButton::clicked, this, [this] {
        QTimer::singleShot(0, this, [this] { _duzenle(std::nullopt); });
    });
    _sayfa = new Sayfa(u"Müşteriler"_s, altBaslik, {ekle}, _govde, true);
    altBasligiSar(_sayfa, altBaslik);
    _dis->addWidget(_sayfa);
}

void MusterilerScreen::yenile()
{
    _zamanlayici->stop();
    QStringList ogeler{u"Ziyaret geçmişi"_s};
    if (_d.modul(Modul::uyeBakiyesi))
        ogeler << u"üye bakiyesi"_s;
    if (_d.modul(Modul::veresiye))
        ogeler << u"veresiye"_s;
    if (_d.modul(Modul::sadakat))
        ogeler << u"sadakat puanı"_s;
    if (_d.modul(Modul::kiralama))
        ogeler << u"kiralama güven puanı"_s;
    const QString alt = ogeler.join(u", "_s) + u"."_s;
    if (!_sayfa || alt != _altBaslik) {
        _altBaslik = alt;
        sayfayiKur(alt);
    }
    // A filter whose module went off falls back, so chip and rows agree.
    if ((_filtre == Filtre::bakiyeli && !_d.modul(Modul::uyeBakiyesi)) ||
        (_filtre == Filtre::borclu && !_d.modul(Modul::veresiye)))
        _filtre = Filtre::hepsi;

    // Every customer's balance and debt, the ledgers read once for the
    // cards and the list together.
    const auto ozet = mi::hesapOzetleri(_d);
    QWidget* k = kartlar(ozet);
    if (_kartlar) {
        _kartDuzeni->removeWidget(_kartlar);
        delete _kartlar;
    }
    _kartlar = k;
    _kartDuzeni->addWidget(k);
    listeyiGuncelle(ozet);
    detayiGuncelle();
}

QWidget* MusterilerScreen::kartlar(const QHash<QString, mi::HesapOzeti>& ozet)
{
    const DareRenk& r = renk();
    int aktif = 0, dogan = 0;
    qint64 bakiye = 0, alacak = 0;
    for (const Musteri& m : _d.musteriler) {
        const mi::HesapOzeti o = ozet.value(m.id);
        bakiye += o.uyeBakiyesi;
        alacak += o.borc;
        if (m.aktif) {
            ++aktif;
            if (_buAyDogan(m))
                ++dogan;
        }
    }
    auto* w = new QWidget;
    auto* akis = new AkisDuzeni(w, 12, 12);
    _kartBasliklari.clear();
    auto kart = [&](const QString& baslik, const QString& deger, std::optional<QRgb> renk_, const QString& not_) {
        akis->addWidget(new OzetKart(baslik, deger, renk_, not_, 200));
        _kartBasliklari << baslik;
    };
    kart(u"Kayıtlı müşteri"_s, QString::number(aktif), std::nullopt, QString());
    if (_d.modul(Modul::uyeBakiyesi))
        kart(u"Toplam üye bakiyesi"_s, money::formatTl(bakiye), std::nullopt, u"Müşterilere borçlu olunan"_s);
    if (_d.modul(Modul::veresiye))
        kart(u"Toplam veresiye"_s, money::formatTl(alacak), alacak >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt,
             QString());
    kart(u"Bu ay doğum günü"_s, QString::number(dogan), std::nullopt, QString());
    return w;
}

QWidget* MusterilerScreen::_liste()
{
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(10);
    MetinKutusu::Ayar a;
    a.ipucu = u"Ad, telefon ya da üye no"_s;
    _aramaKutusu = new MetinKutusu(_arama, [this](const QString& t) { aramaAyarla(t); }, a);
    d->addWidget(_aramaKutusu);
    _cipKabi = new QWidget;
    d->addWidget(_cipKabi);
    _bos = new BosDurum(u"Müşteri yok."_s);
    d->addWidget(_bos);
    _tabloDuzeni = new QVBoxLayout;
    _tabloDuzeni->setContentsMargins(0, 0, 0, 0);
    d->addLayout(_tabloDuzeni);
    return new Panel(u"Liste"_s, QString(), nullptr, ic);
}

void MusterilerScreen::listeyiGuncelle(const QHash<QString, mi::HesapOzeti>& ozet)
{
    const DareRenk& r = renk();
    const bool bakiyeAcik = _d.modul(Modul::uyeBakiyesi);
    const bool veresiyeAcik = _d.modul(Modul::veresiye);

    // The chips, for the modules now on. One picked from the keyboard keeps
    // the focus on its new self.
    const OdakYeri odak = OdakYeri::al(_cipKabi);
    qDeleteAll(_cipKabi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    delete _cipKabi->layout();
    auto* akis = new AkisDuzeni(_cipKabi, 6, 6);
    _filtreCipleri.clear();
    for (const Filtre f : {Filtre::hepsi, Filtre::bakiyeli, Filtre::borclu, Filtre::dogumGunu, Filtre::pasif}) {
        if ((f == Filtre::bakiyeli && !bakiyeAcik) || (f == Filtre::borclu && !veresiyeAcik))
            continue;
        auto* c = new Secim(filtreEtiketi(f), f == _filtre, [this, f] { filtreSec(f); });
        c->setObjectName(u"filtre_"_s + QString::number(int(f)));
        akis->addWidget(c);
        _filtreCipleri.append(c);
    }
    odak.geriVer(_cipKabi);

    // The columns follow the modules; the table is made anew only when they
    // change.
    const QString anahtar = QString::number(bakiyeAcik) + QString::number(veresiyeAcik);
    if (!_tablo || anahtar != _sutunAnahtari) {
        _sutunAnahtari = anahtar;
        delete _tablo;
        QStringList basliklar{u"MÜŞTERİ"_s, u"TELEFON"_s};
        QList<int> agirliklar{3, 2};
        QList<bool> sag{false, false};
        if (bakiyeAcik) {
            basliklar << u"BAKİYE"_s;
            agirliklar << 2;
            sag << true;
        }
        if (veresiyeAcik) {
            basliklar << u"BORÇ"_s;
            agirliklar << 2;
            sag << true;
        }
        _tablo = new MusteriTablosu(basliklar, agirliklar, sag, [this](const QString& id) { sec(id); });
        _tabloDuzeni->addWidget(_tablo);
    }

    QList<TabloVerisi> satirlar;
    for (const Musteri& m : mi::musteriAra(_d, _arama)) {
        const mi::HesapOzeti o = ozet.value(m.id);
        bool kalir = false;
        switch (_filtre) {
        case Filtre::hepsi: kalir = m.aktif; break;
        case Filtre::bakiyeli: kalir = m.aktif && o.uyeBakiyesi > 0; break;
        case Filtre::borclu: kalir = o.borc > 0; break;
        case Filtre::dogumGunu: kalir = m.aktif && _buAyDogan(m); break;
        case Filtre::pasif: kalir = !m.aktif; break;
        }
        if (!kalir)
            continue;
        TabloVerisi s;
        s.id = m.id;
        s.hucreler.append({m.ad, std::nullopt, true, _buAyDogan(m)});
        s.hucreler.append({m.telefon.isEmpty() ? u"—"_s : m.telefon, std::nullopt, false, false});
        if (bakiyeAcik)
            s.hucreler.append({money::formatTl(o.uyeBakiyesi), std::nullopt, false, false});
        if (veresiyeAcik)
            s.hucreler.append({money::formatTl(o.borc), o.borc >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt,
                               false, false});
        satirlar.append(std::move(s));
    }
    _bos->setVisible(satirlar.isEmpty());
    _tablo->setVisible(!satirlar.isEmpty());
    _tablo->ayarla(std::move(satirlar), _secili);

    // Tab runs down the list as it reads: the search, the chips just made
    // and then the table, which may be older than they are.
    QWidget* onceki = _aramaKutusu->satirAlani();
    for (Secim* c : std::as_const(_filtreCipleri)) {
        QWidget::setTabOrder(onceki, c);
        onceki = c;
    }
    QWidget::setTabOrder(onceki, _tablo->gorunum());
}

void MusterilerScreen::detayiGuncelle()
{
    const auto m = mi::musteri(_d, _secili);
    _detayWidget = musteri_detayi::degistir(_detayDuzeni, _detayWidget, m ? _detay(*m) : musteri_detayi::bos());
}

QPushButton* MusterilerScreen::detayDugmesi(const QString& metin) const
{
    return musteri_detayi::dugme(_detayWidget, metin);
}

QWidget* MusterilerScreen::_detay(const Musteri& m)
{
    const DareRenk& r = renk();
    const Kullanici& ben = _a.secili;
    const qint64 bakiye = mi::uyeBakiyesi(_d, m.id);
    const qint64 borc = mi::bakiye(_d, m.id);
    const QList<json::Object> ziyaretler = _ziyaretler->hesaplar(m.id);
    const bool sadakat = _d.modul(Modul::sadakat);
    const bool kiralama = _d.modul(Modul::kiralama);

    QStringList alt;
    if (!m.telefon.isEmpty())
        alt << m.telefon;
    if (!m.uyeNo.isEmpty())
        alt << u"Üye no "_s + m.uyeNo;
    if (m.kayitTarihi)
        alt << u"Kayıt "_s + widgets::tarihKisa(*m.kayitTarihi);
    if (m.dogumGunu) {
        const Tarih g = m.dogumGunu->toLocal();
        alt << u"Doğum günü "_s + QString::number(g.gun()) + u"."_s + QString::number(g.ay());
    }

    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);
    if (!m.not_.isEmpty()) {
        auto* n = duzYazi(m.not_, 13, 400, r.yaziSoluk);
        QFont f = n->font();
        f.setItalic(true);
        n->setFont(f);
        n->setWordWrap(true);
        d->addWidget(n);
    }

    // Cards.
    auto* kartKabi = new QWidget;
    auto* akis = new AkisDuzeni(kartKabi, 10, 10);
    if (_d.modul(Modul::uyeBakiyesi) || bakiye > 0)
        akis->addWidget(new OzetKart(u"Üye bakiyesi"_s, money::formatTl(bakiye),
                                     bakiye >= 1 ? std::optional<QRgb>(r.basari) : std::nullopt, QString(), 170));
    if (_d.modul(Modul::veresiye) || borc > 0)
        akis->addWidget(new OzetKart(u"Veresiye borcu"_s, money::formatTl(borc),
                                     borc >= 1 ? std::optional<QRgb>(r.uyari) : std::nullopt, QString(), 170));
    GuvenPuani guven;
    if (kiralama) {
        guven = mi::guvenPuani(_d, m.id);
        QString seviye;
        QRgb renk_ = r.yaziSoluk;
        if (!guven.puan) {
            seviye = u"Yeni müşteri"_s;
        } else if (*guven.puan < 50) {
            seviye = u"Riskli"_s;
            renk_ = DareRenk::hataKirmizi;
        } else if (*guven.puan < 80) {
            seviye = u"Dikkatli ol"_s;
            renk_ = r.uyari;
        } else {
            seviye = u"Güvenilir"_s;
            renk_ = r.basari;
        }
        const QString not_ = m.kvkkOnay ? seviye + u" · "_s + QString::number(guven.kiralamaSayisi) + u" kiralama"_s
                                        : u"KVKK onayı yok"_s;
        akis->addWidget(new OzetKart(u"Kiralama güven puanı"_s, guven.puan ? QString::number(*guven.puan) : u"—"_s,
                                     renk_, not_, 170));
    }
    qint64 ziyaretToplami = 0;
    for (const json::Object& k : ziyaretler) {
        const json::Okuyucu o(k);
        ziyaretToplami += json::jInt(o["total"]) - json::jInt(o["freeTotal"]);
    }
    akis->addWidget(new OzetKart(u"Ziyaret"_s, QString::number(ziyaretler.size()), std::nullopt,
                                 u"Toplam "_s + money::formatTl(ziyaretToplami), 170));
    qint64 puan = 0;
    if (sadakat) {
        puan = mi::puan(_d, m.id);
        akis->addWidget(new OzetKart(u"Sadakat puanı"_s, money::formatTl(puan),
                                     puan >= 1 ? std::optional<QRgb>(r.mor) : std::nullopt,
                                     u"Her hesapta %"_s + QString::number(_a.sadakatYuzde) + u" kazanır"_s, 170));
    }
    d->addWidget(kartKabi);

    // Actions, each queued so that its button is not taken down under it.
    auto eylem = [this](QPushButton* b, std::function<void()> f) {
        connect(b, &QPushButton::clicked, this, [this, f = std::move(f)] { QTimer::singleShot(0, this, f); });
    };
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    if (ben.yapabilir(Yetki::bakiyeYukleme) && _d.modul(Modul::uyeBakiyesi)) {
        auto* b = new QPushButton(u"Bakiye yükle"_s);
        b->setProperty("dolu", true);
        b->setEnabled(m.aktif);
        eylem(b, [this, m] { _yukle(m); });
        dugmeler->addWidget(b);
    }
    if (ben.yapabilir(Yetki::bakiyeYukleme) && bakiye > 0) {
        auto* b = new QPushButton(u"Bakiye iadesi"_s);
        eylem(b, [this, m, bakiye] { _iade(m, bakiye); });
        dugmeler->addWidget(b);
    }
    if (borc > 0) {
        auto* b = new QPushButton(u"Veresiye tahsil et"_s);
        eylem(b, [this, m] { _tahsilat(m); });
        dugmeler->addWidget(b);
    }
    dugmeler->addStretch(1);
    d->addLayout(dugmeler);
    if (sadakat && ben.rol == Rol::yonetici) {
        auto* satir = new QHBoxLayout;
        auto* b = new QPushButton(u"Puan ekle"_s);
        eylem(b, [this, m] { _puanEkle(m); });
        satir->addWidget(b);
        satir->addStretch(1);
        d->addLayout(satir);
    }
    if (kiralama && guven.kiralamaSayisi > 0)
        d->addWidget(duzYazi(u"Kiralamalar: "_s + QString::number(guven.gecikmeSayisi) + u" gecikme · "_s +
                                 QString::number(guven.hasarSayisi) + u" hasar · "_s +
                                 QString::number(guven.eksikOdemeSayisi) + u" eksik ödeme"_s,
                             12, 400, r.yaziSoluk));

    // Balance movements.
    const QList<BakiyeHareket> bakiyeler = mi::bakiyeGecmisi(_d, m.id);
    if (!bakiyeler.isEmpty()) {
        d->addWidget(new Baslik(u"Bakiye hareketleri"_s));
        for (qsizetype i = 0; i < std::min<qsizetype>(8, bakiyeler.size()); ++i) {
            const BakiyeHareket& h = bakiyeler[i];
            QString metin = etiket(h.tur);
            if (h.yontem)
                metin += u" · "_s + label(*h.yontem);
            if (h.hediye >= 1)
                metin += u" · +"_s + money::formatTl(h.hediye) + u" hediye"_s;
            if (!h.aciklama.isEmpty())
                metin += u" · "_s + h.aciklama;
            const qint64 isaret = h.tur == BakiyeTuru::yukleme ? h.tutar + h.hediye : -h.tutar;
            d->addWidget(hareketSatiri(ortak::tarihSaat(h.tarih), metin, isaretli(isaret),
                                       isaret > 0 ? r.basari : r.uyari));
        }
    }
    if (sadakat) {
        const QList<PuanHareket> puanlar = mi::puanGecmisi(_d, m.id);
        if (!puanlar.isEmpty()) {
            d->addWidget(new Baslik(u"Puan hareketleri"_s));
            for (qsizetype i = 0; i < std::min<qsizetype>(8, puanlar.size()); ++i) {
                const PuanHareket& h = puanlar[i];
                d->addWidget(hareketSatiri(ortak::tarihSaat(h.tarih), h.aciklama, isaretli(h.puan),
                                           h.puan > 0 ? r.mor : r.uyari));
            }
        }
    }
    d->addWidget(new Baslik(u"Son ziyaretler"_s));
    if (ziyaretler.isEmpty()) {
        auto* bos = duzYazi(u"Henüz kayıtlı ziyaret yok. Hesapta \"Müşteri bağla\" ile eklenir."_s, 13, 400,
                            r.yaziSoluk);
        bos->setWordWrap(true);
        d->addWidget(bos);
    }
    for (qsizetype i = 0; i < std::min<qsizetype>(10, ziyaretler.size()); ++i) {
        const json::Object& k = ziyaretler[i];
        const json::Okuyucu o(k);
        QString masa = o["masa"].is_string() ? json::jStr(o["masa"]) : json::jStr(o["title"]);
        if (k.contains("oynananDk"))
            masa += u" · "_s + QString::number(json::jInt(o["oynananDk"])) + u" dk"_s;
        d->addWidget(hareketSatiri(ortak::tarihSaat(json::jTarih(o["closedAt"])), masa,
                                   money::formatTl(json::jInt(o["total"]) - json::jInt(o["freeTotal"])), r.yazi,
                                   true));
    }

    auto* duzenle = new QToolButton;
    duzenle->setIcon(kalemSimgesi(DareRenk::c(r.yazi), 18));
    duzenle->setToolTip(u"Düzenle"_s);
    duzenle->setAutoRaise(true);
    connect(duzenle, &QToolButton::clicked, this, [this, m] {
        QTimer::singleShot(0, this, [this, m] { _duzenle(m); });
    });
    return new Panel(m.ad + (m.aktif ? QString() : u" (pasif)"_s), alt.join(u" · "_s), duzenle, ic);
}

// --- actions -------------------------------------------------------------------

void MusterilerScreen::_yukle(const Musteri& m)
{
    const int p = _a.bakiyeHediyeYuzde;
    const qint64 alt = _a.bakiyeHediyeAlt;
    const QString bilgi =
        p < 1 ? u"Mevcut bakiye "_s + money::formatTl(mi::uyeBakiyesi(_d, m.id))
              : (alt < 1 ? u"Her"_s : money::formatTl(alt) + u" ve üstü"_s) + u" yüklemede %"_s + QString::number(p) +
                    u" hediye bakiye eklenir."_s;
    QPointer<MusterilerScreen> bekci(this);
    const auto s = ortak::tutarPenceresi(this, bilgi, m.ad + u" · bakiye yükle"_s, u"Yükle"_s);
    if (!bekci || !s)
        return;
    qint64 hediye = p > 0 && s->tutar >= alt ? s->tutar * p / 100 : 0;
    std::optional<QString> onaylayan;
    if (hediye >= 1) {
        onaylayan = onay_penceresi::yetkiOnayi(
            this, &_a,
            m.ad + u" için "_s + money::formatTl(s->tutar) + u" yüklemeye "_s + money::formatTl(hediye) +
                u" hediye bakiye eklemek"_s,
            _d, Yetki::ikram, u"Hediye bakiye yönetici onayıyla eklenir. Onay vermezsen yükleme hediyesiz yapılır."_s,
            true);
        if (!bekci)
            return;
        if (!onaylayan)
            hediye = 0;
    }
    const auto red = mi::bakiyeYukle(_d, m.id, s->tutar, yontemAdindan(s->yontem), s->not_, hediye,
                                     hediye > 0 ? onaylayan : std::nullopt);
    if (red) {
        widgets::bildir(this, *red);
        return;
    }
    widgets::bildir(this, money::formatTl(s->tutar) + u" yüklendi"_s +
                              (hediye >= 1 ? u" (+"_s + money::formatTl(hediye) + u" hediye)"_s : QString()) +
                              u". Bakiye "_s + money::formatTl(mi::uyeBakiyesi(_d, m.id)) + u"."_s);
}

void MusterilerScreen::_iade(const Musteri& m, qint64 bakiye)
{
    const qint64 iadeEdilebilir = mi::iadeEdilebilirBakiye(_d, m.id);
    if (iadeEdilebilir <= 0) {
        widgets::bildir(this, u"İade edilecek bakiye yok (hediye bakiye iade edilmez)."_s);
        return;
    }
    TutarPenceresi::Ayar ayar;
    ayar.baslangic = double(iadeEdilebilir) / 100.0;
    QPointer<MusterilerScreen> bekci(this);
    const auto s = ortak::tutarPenceresi(
        this,
        u"Bakiye "_s + money::formatTl(bakiye) + u" · iade edilebilir "_s + money::formatTl(iadeEdilebilir) +
            (iadeEdilebilir < bakiye ? u" (hediye bakiye iade edilmez)"_s : QString()),
        m.ad + u" · bakiye iadesi"_s, u"İade et"_s, ayar);
    if (!bekci || !s)
        return;
    const auto onaylayan = onay_penceresi::yetkiOnayi(
        this, &_a, m.ad + u" bakiyesinden "_s + money::formatTl(s->tutar) + u" iade etmek"_s, _d, Yetki::geriAlma);
    if (!bekci || !onaylayan)
        return;
    const auto red = mi::bakiyeIade(_d, m.id, s->tutar, yontemAdindan(s->yontem), s->not_, onaylayan);
    widgets::bildir(this, red.value_or(money::formatTl(s->tutar) + u" iade edildi."_s));
}

void MusterilerScreen::_tahsilat(const Musteri& m)
{
    const qint64 borc = mi::bakiye(_d, m.id);
    TutarPenceresi::Ayar ayar;
    ayar.baslangic = double(borc) / 100.0;
    QPointer<MusterilerScreen> bekci(this);
    const auto s = ortak::tutarPenceresi(this, u"Borcu "_s + money::formatTl(borc),
                                         m.ad + u" · veresiye tahsilatı"_s, u"Tahsil et"_s, ayar);
    if (!bekci || !s)
        return;
    const auto red = mi::tahsilatAl(_d, m.id, s->tutar, yontemAdindan(s->yontem), s->not_);
    widgets::bildir(this, red.value_or(money::formatTl(s->tutar) + u" tahsil edildi."_s));
}

void MusterilerScreen::_puanEkle(const Musteri& m)
{
    TutarPenceresi::Ayar ayar;
    ayar.yontemSor = false;
    QPointer<MusterilerScreen> bekci(this);
    const auto s = ortak::tutarPenceresi(
        this, u"Hediye ya da düzeltme. Puanı şu an "_s + money::formatTl(mi::puan(_d, m.id)) + u"."_s,
        m.ad + u" · puan ekle"_s, u"Puan ekle"_s, ayar);
    if (!bekci || !s)
        return;
    const auto red = mi::puanDuzelt(_d, m.id, s->tutar, s->not_);
    widgets::bildir(this, red.value_or(money::formatTl(s->tutar) + u" puan eklendi."_s));
}

void MusterilerScreen::_duzenle(const std::optional<Musteri>& m)
{
    QPointer<MusterilerScreen> bekci(this);
    Modal<MusteriFormPenceresi> p(this, _d, m, _a.secili.rol == Rol::yonetici);
    p.exec();
    if (!bekci || !p || !p->sonuc())
        return;
    // A customer removed meanwhile is not brought back by an old form.
    if (m && !mi::musteri(_d, m->id)) {
        p.gitti(m->ad + u" artık kayıtlı değil; değişiklik kaydedilmedi."_s);
        return;
    }
    const Musteri kayit = mi::musteriKaydet(_d, *p->sonuc());
    _secili = kayit.id;
    planla();
}
