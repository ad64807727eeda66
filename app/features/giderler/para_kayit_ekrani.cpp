#include "features/giderler/para_kayit_ekrani.h"

#include "core/json.h"
#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/giderler/iki_parca_duzen.h"
#include "features/giderler/kisaltilan_yazi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/aralik_secici.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yan_panelli_duzen.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

PayMethod yontemAdindan(const QString& ad)
{
    return json::jEnum(json::Value(json::str(ad)), PayMethod::nakit);
}

void altBasligiSar(QWidget* sayfa, const QString& altBaslik)
{
    for (QLabel* l : sayfa->findChildren<QLabel*>())
        if (l->text() == altBaslik) {
            l->setWordWrap(true);
            l->setMinimumWidth(0);
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            break;
        }
}

namespace {

// Keeps a button level with a number box's field: as far down as the field
// stands under the box's label, and as tall, whenever the field moves or
// the button takes its style.
class AlanHizasi final : public QObject
{
public:
    AlanHizasi(SayiKutusu* kutu, QPushButton* dugme, QVBoxLayout* yer)
        : QObject(dugme), _alan(kutu->alan()), _dugme(dugme), _yer(yer)
    {
        _alan->installEventFilter(this);
        _dugme->installEventFilter(this);
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        const auto t = olay->type();
        if ((nesne == _alan && (t == QEvent::Move || t == QEvent::Resize)) ||
            (nesne == _dugme && (t == QEvent::Polish || t == QEvent::StyleChange)))
            esitle();
        return false;
    }

private:
    void esitle()
    {
        const int ust = _alan->y();
        if (_yer->contentsMargins().top() != ust)
            _yer->setContentsMargins(0, ust, 0, 0);
        const int boy = _alan->height();
        if (_dugme->minimumHeight() != boy || _dugme->maximumHeight() != boy)
            _dugme->setFixedHeight(boy);
    }

    QWidget* _alan;
    QPushButton* _dugme;
    QVBoxLayout* _yer;
};

} // namespace

void alanYaninaKoy(QHBoxLayout* satir, SayiKutusu* kutu, QPushButton* dugme)
{
    auto* yer = new QVBoxLayout;
    yer->setContentsMargins(0, 0, 0, 0);
    yer->addWidget(dugme);
    yer->addStretch(1);
    satir->addLayout(yer);
    new AlanHizasi(kutu, dugme, yer);
}

ParaDonemi ParaDonemi::hesapla(const QList<ParaKaydi>& hepsi, const ortak::Aralik& aralik,
                               const std::optional<QString>& filtre)
{
    ParaDonemi p;
    for (const ParaKaydi& k : hepsi) {
        if (k.tarih < aralik.bas || !(k.tarih < aralik.son))
            continue;
        p.donem.append(k);
        p.toplam += k.tutar;
        if (k.yontem == PayMethod::nakit)
            p.nakit += k.tutar;
        auto it = std::find_if(p.kategoriler.begin(), p.kategoriler.end(),
                               [&](const auto& e) { return e.first == k.kategori; });
        if (it == p.kategoriler.end())
            p.kategoriler.append({k.kategori, k.tutar});
        else
            it->second += k.tutar;
        if (!filtre || *filtre == k.kategori)
            p.listelenen.append(k);
    }
    // Newest first; of equal times the one entered last.
    std::reverse(p.listelenen.begin(), p.listelenen.end());
    std::stable_sort(p.listelenen.begin(), p.listelenen.end(),
                     [](const ParaKaydi& a, const ParaKaydi& b) { return b.tarih < a.tarih; });
    return p;
}

ParaKayitEkrani::ParaKayitEkrani(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _hazir(ortak::sonRaporAraligi)
{
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(0, 0, 0, 0);
    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(0);
    connect(_zamanlayici, &QTimer::timeout, this, &ParaKayitEkrani::yenile);
    connect(&_d, &DareStore::degisti, this, &ParaKayitEkrani::planla);
    connect(&_a, &AppSettings::degisti, this, &ParaKayitEkrani::planla);
}

ParaKayitEkrani::~ParaKayitEkrani() = default;

void ParaKayitEkrani::kur()
{
    _form = formYap();
    yenile();
}

void ParaKayitEkrani::planla()
{
    _zamanlayici->start();
}

bool ParaKayitEkrani::yonetici() const
{
    return _a.secili.rol == Rol::yonetici;
}

ortak::Aralik ParaKayitEkrani::aralik() const
{
    return ortak::aralikHesapla(_hazir, _hazir == HazirAralik::ozel ? _ozel : std::nullopt);
}

void ParaKayitEkrani::aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel)
{
    _hazir = a;
    if (a == HazirAralik::ozel)
        _ozel = ozel;
    else
        ortak::sonRaporAraligi = a;
    planla();
}

void ParaKayitEkrani::filtreAyarla(const std::optional<QString>& kategori)
{
    _filtre = kategori;
    planla();
}

ParaDonemi ParaKayitEkrani::donemHesabi() const
{
    return ParaDonemi::hesapla(kayitlar(), aralik(), _filtre);
}

void ParaKayitEkrani::formuYenidenKur()
{
    ++_formSayaci;
    QWidget* eski = _form;
    _form = formYap();
    if (_formDuzen)
        _formDuzen->insertWidget(0, _form);
    if (eski)
        eski->deleteLater();
}

void ParaKayitEkrani::sayfayiKur()
{
    if (_form)
        _form->setParent(nullptr);
    if (_sayfa) {
        _dis->removeWidget(_sayfa);
        delete _sayfa;
        _sayfa = nullptr;
        _anaIcerik = nullptr;
    }
    auto* ana = new QWidget;
    _anaDuzen = new QVBoxLayout(ana);
    _anaDuzen->setContentsMargins(0, 0, 0, 0);
    _anaDuzen->setSpacing(16);
    _aralikSecici = nullptr;
    auto* formKabi = new QWidget;
    _formDuzen = new QVBoxLayout(formKabi);
    _formDuzen->setContentsMargins(0, 0, 0, 0);
    _formDuzen->addWidget(_form);
    _formDuzen->addStretch(1);
    _formKabi = formKabi;
    auto* yan = new YanPanelliDuzen(ana, formKabi, yanGenislik);
    _sayfa = new Sayfa(baslik(), _altBaslik, {}, yan, false);
    altBasligiSar(_sayfa, _altBaslik);
    _dis->addWidget(_sayfa);
}

void ParaKayitEkrani::yenile()
{
    _zamanlayici->stop();
    const QString alt = altBaslik();
    if (!_sayfa || alt != _altBaslik) {
        _altBaslik = alt;
        sayfayiKur();
    }
    AralikSecici::yerlestir(_anaDuzen, _aralikSecici, _aralikAnahtari, _hazir, _ozel,
                            [this](HazirAralik a, std::optional<ortak::Aralik> o) { aralikSec(a, o); });
    QWidget* yeni = anaAlan();
    if (_anaIcerik) {
        _anaDuzen->removeWidget(_anaIcerik);
        delete _anaIcerik;
    }
    _anaIcerik = yeni;
    _anaDuzen->addWidget(yeni);
    formuGuncelle();
}

QWidget* ParaKayitEkrani::silDugmesi(const QString& id) const
{
    for (const auto& [kid, w] : _silDugmeleri)
        if (kid == id)
            return w;
    return nullptr;
}

void ParaKayitEkrani::silIste(const ParaKaydi& k)
{
    QPointer<ParaKayitEkrani> bekci(this);
    const bool evet =
        widgets::onayIste(this, k.kategori + u" · "_s + money::formatTl(k.tutar) + u" silinsin mi?"_s);
    if (!bekci || !evet)
        return;
    if (auto red = sil(k.id))
        widgets::bildir(this, *red);
}

QWidget* ParaKayitEkrani::anaAlan()
{
    const DareRenk& r = renk();
    const ortak::Aralik ar = aralik();
    const ParaDonemi p = ParaDonemi::hesapla(kayitlar(), ar, _filtre);
    _satirlar.clear();
    _filtreCipleri.clear();
    _silDugmeleri.clear();

    auto* w = new QWidget;
    auto* d = new QVBoxLayout(w);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(16);

    const QList<QWidget*> kartlar_ = kartlar(p, ar);
    if (!kartlar_.isEmpty()) {
        auto* kartKabi = new QWidget;
        auto* akis = new AkisDuzeni(kartKabi, 12, 12);
        for (QWidget* k : kartlar_)
            akis->addWidget(k);
        d->addWidget(kartKabi);
    }

    // The list.
    auto* liste = new QWidget;
    auto* ld = new QVBoxLayout(liste);
    ld->setContentsMargins(0, 0, 0, 0);
    ld->setSpacing(0);
    const QList<int> agirliklar{2, 3, 4, 2, 2, 2, 1};
    // Every row's cells, the heading's first, column by column.
    QList<QList<QWidget*>> hucreler;
    hucreler.append({TabloSatiri::hucre(u"TARİH"_s), TabloSatiri::hucre(kategoriSutunu()),
                     TabloSatiri::hucre(u"AÇIKLAMA"_s), TabloSatiri::hucre(u"ÖDEME"_s), TabloSatiri::hucre(u"GİREN"_s),
                     TabloSatiri::hucre(u"TUTAR"_s, Qt::AlignRight | Qt::AlignVCenter), TabloSatiri::hucre(QString())});
    ld->addWidget(new TabloSatiri(hucreler.back(), agirliklar, true));
    if (p.listelenen.isEmpty())
        ld->addWidget(new BosDurum(bosMetin()));
    const bool silebilir = yonetici();
    for (const ParaKaydi& k : p.listelenen) {
        auto* tarih = TabloSatiri::hucre(ortak::tarihSaat(k.tarih));
        tarih->setFont(Tema::yazi(11));
        yaziRengiAyarla(tarih, r.yaziSoluk);
        auto* kategori = TabloSatiri::hucre(k.kategori);
        kategori->setFont(Tema::yazi(13, 700));
        // On a narrow screen the date and a long kind take a second line.
        tarih->setWordWrap(true);
        kategori->setWordWrap(true);
        auto* aciklama = new KisaltilanYazi(k.aciklama.isEmpty() ? u"—"_s : k.aciklama);
        auto* tutar = TabloSatiri::hucre(money::formatTl(k.tutar), Qt::AlignRight | Qt::AlignVCenter);
        tutar->setFont(Tema::yazi(13, 700));
        QWidget* son = new QWidget;
        if (silebilir) {
            auto* sil_ = new QToolButton;
            sil_->setIcon(simge(Simge::kapat, DareRenk::c(r.uyari), 16));
            sil_->setToolTip(u"Sil"_s);
            sil_->setAutoRaise(true);
            connect(sil_, &QToolButton::clicked, this, [this, k] {
                // Queued: the answer may rebuild the list that holds the button.
                QTimer::singleShot(0, this, [this, k] { silIste(k); });
            });
            auto* sd = new QHBoxLayout(son);
            sd->setContentsMargins(0, 0, 0, 0);
            sd->addStretch(1);
            sd->addWidget(sil_);
            _silDugmeleri.append({k.id, sil_});
        }
        hucreler.append({tarih, kategori, aciklama, TabloSatiri::hucre(label(k.yontem)), TabloSatiri::hucre(k.kasiyer),
                         tutar, son});
        auto* satir = new TabloSatiri(hucreler.back(), agirliklar);
        _satirlar.append(satir);
        ld->addWidget(satir);
    }
    // Every column keeps its whole text on a narrow screen (the date and the
    // kind by wrapping), in every row alike; only the description, which
    // shortens itself, gives way.
    for (int sutun = 0; sutun < agirliklar.size(); ++sutun) {
        int en = 0;
        for (const QList<QWidget*>& h : std::as_const(hucreler))
            en = std::max(en, h[sutun]->minimumSizeHint().width());
        for (const QList<QWidget*>& h : std::as_const(hucreler))
            h[sutun]->setMinimumWidth(en);
    }
    auto* listeKutusu = new Kutu(liste, QMargins(0, 0, 0, 0));

    // Sums per category with the filter chips.
    auto* panelIci = new QWidget;
    auto* pd = new QVBoxLayout(panelIci);
    pd->setContentsMargins(0, 0, 0, 0);
    pd->setSpacing(12);
    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 6, 6);
    auto* hepsi = new Secim(u"Hepsi"_s, !_filtre, [this] { filtreAyarla(std::nullopt); });
    akis->addWidget(hepsi);
    _filtreCipleri.append(hepsi);
    for (const auto& [kategori, toplam] : p.kategoriler) {
        auto* c = new Secim(kategori, _filtre == kategori, [this, kategori] { filtreAyarla(kategori); });
        akis->addWidget(c);
        _filtreCipleri.append(c);
    }
    pd->addWidget(cipler);
    if (cubuklarGorunur()) {
        QList<CubukListe::Satir> cubuklar;
        for (const auto& [kategori, toplam] : p.kategoriler)
            cubuklar.append({kategori, double(toplam), money::formatTl(toplam)});
        CubukListe::Ayar ayar;
        ayar.renk = cubukRengi();
        ayar.degerGenisligi = 110;
        pd->addWidget(new CubukListe(cubuklar, ayar));
    }
    auto* panel = new Panel(panelBasligi(), QString(), nullptr, panelIci);

    IkiParcaDuzen::Ayar ia;
    ia.esik = listeEsigi;
    ia.birinciPay = 3;
    ia.ikinciPay = 2;
    ia.darIkinciUstte = true;
    d->addWidget(new IkiParcaDuzen(listeKutusu, panel, ia));
    d->addStretch(1);
    return w;
}

// --- the entry form's shared parts ---------------------------------------------

void ParaKayitEkrani::yontemSec(PayMethod y)
{
    _yontem = y;
    if (_yontemSecici)
        _yontemSecici->gecerliAyarla(json::enumAdi(y));
    if (_ipucu)
        _ipucu->setText(yontemIpucu(y));
}

void ParaKayitEkrani::kaydetGuncelle()
{
    if (!_kaydetDugme)
        return;
    const bool var = _tutar && *_tutar > 0;
    _kaydetDugme->setEnabled(var);
    _kaydetDugme->setText(var ? u"Kaydet · "_s + money::formatTl(*_tutar) : u"Kaydet"_s);
}

SayiKutusu* ParaKayitEkrani::tutarKutusuYap()
{
    SayiKutusu::Ayar ta;
    ta.sonek = u"TL"_s;
    ta.etiket = u"Tutar"_s;
    _tutarKutusu = SayiKutusu::paraKutusu(_tutar, [this](std::optional<qint64> k) {
        _tutar = k;
        kaydetGuncelle();
    }, ta);
    return _tutarKutusu;
}

void ParaKayitEkrani::formSonu(QVBoxLayout* d, const QString& yontemSorusu)
{
    d->addWidget(new Baslik(yontemSorusu));
    _yontemSecici = new YontemSecici(json::enumAdi(_yontem), [this](const QString& ad) { yontemSec(yontemAdindan(ad)); },
                                     odemeYontemleri({u"nakit"_s, u"kart"_s, u"havale"_s}));
    d->addWidget(_yontemSecici);
    _ipucu = duzYazi(QString(), 12, 400, renk().yaziSoluk);
    _ipucu->setWordWrap(true);
    d->addWidget(_ipucu);
    yontemSec(_yontem);

    MetinKutusu::Ayar na;
    na.etiket = u"Açıklama"_s;
    _notKutusu = new MetinKutusu(_not, [this](const QString& t) { _not = t; }, na);
    d->addWidget(_notKutusu);

    _kaydetDugme = new QPushButton(u"Kaydet"_s);
    _kaydetDugme->setProperty("dolu", true);
    _kaydetDugme->setMinimumHeight(44);
    connect(_kaydetDugme, &QPushButton::clicked, this, [this] { _kaydet(); });
    d->addWidget(_kaydetDugme);
    kaydetGuncelle();
}
