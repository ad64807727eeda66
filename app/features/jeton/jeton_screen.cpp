#include "features/jeton/jeton_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/jeton/jeton_karti.h"
#include "features/jeton/makine_penceresi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/tutar_dialoglari.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

JetonScreen::JetonScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"jetonScreen"_s);
    QList<QWidget*> eylemler;
    if (_a.secili.rol == Rol::yonetici) {
        _ekle = new QPushButton(u"+ Makine ekle"_s);
        _ekle->setObjectName(u"makineEkle"_s);
        _ekle->setProperty("dolu", true);
        connect(_ekle, &QPushButton::clicked, this, [this] {
            QTimer::singleShot(0, [g = QPointer<JetonScreen>(this)] {
                if (g)
                    g->_duzenle(std::nullopt);
            });
        });
        eylemler << _ekle;
    }
    auto* tasiyici = new QWidget;
    _tasiyici = new QVBoxLayout(tasiyici);
    _tasiyici->setContentsMargins(0, 0, 0, 0);
    auto* sayfa = new Sayfa(u"Jetonlu makineler"_s,
                            u"Karttaki sayıya bas: o kadar jeton satılır ve kasaya yazılır. Gün sonunda makine "
                            u"sayacını girerek satılan ile atılan jetonu karşılaştır."_s,
                            eylemler, tasiyici, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &JetonScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &JetonScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &JetonScreen::planla);
    yenile();
}

void JetonScreen::planla()
{
    _planlayici->start();
}

QList<JetonKarti*> JetonScreen::kartlar() const
{
    return _kartAlani ? _kartAlani->findChildren<JetonKarti*>() : QList<JetonKarti*>();
}

JetonKarti* JetonScreen::kart(const QString& makineId) const
{
    for (JetonKarti* k : kartlar())
        if (k->makineId() == makineId)
            return k;
    return nullptr;
}

void JetonScreen::odemeSec(PayMethod y)
{
    _odeme = y;
    planla();
}

namespace {

// Puts a new part in the place of the old one.
void parcaDegistir(QWidget*& eski, QWidget* yeni, QVBoxLayout* duzen, int sira)
{
    if (eski) {
        eski->hide();
        eski->setParent(nullptr);
        eski->deleteLater();
    }
    eski = yeni;
    duzen->insertWidget(sira, yeni);
}

} // namespace

void JetonScreen::yenile()
{
    _planlayici->stop();
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    const Tarih donem = _d.donemBaslangici();
    if (!_govde) {
        _govde = new QWidget;
        _govdeDuzeni = new QVBoxLayout(_govde);
        _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
        _govdeDuzeni->setSpacing(16);
        _govdeDuzeni->addStretch(1);
        _tasiyici->addWidget(_govde);
    }

    // Most notifications are about something else (a table's bill): each
    // part is built again only when what it shows has changed, and the
    // cards of the same machines take their new figures in place.
    // A new look draws everything anew.
    const QString renkImza = QString::number(renk().arka) + u'/' + QString::number(renk().ana);
    if (renkImza != _renkImza) {
        _renkImza = renkImza;
        _ustImza.clear();
        _kartImza.clear();
        _okumaImza = u"-"_s;
    }
    qint64 donemSatisi = 0;
    for (const DareHareketi& h : _d.dareHareketleri)
        if (h.tur == DareHareketTuru::jeton && h.tarih > donem)
            donemSatisi += h.tutar;
    const QList<JetonMakine> gorunen = SalonIslemleri::gorunenMakineler(_d);
    QList<JetonMakine> kartlik;
    for (const JetonMakine& m : gorunen)
        if (m.aktif || yonetici)
            kartlik << m;
    const auto aktifSayisi = std::count_if(gorunen.begin(), gorunen.end(), [](const JetonMakine& m) { return m.aktif; });

    // The payment chips are marked in place: a chip chosen from the keyboard
    // keeps the focus.
    const QString ustImza = QString::number(donemSatisi) + u'|' + QString::number(aktifSayisi);
    if (ustImza != _ustImza || !_ust) {
        _ustImza = ustImza;
        parcaDegistir(_ust, _ustParca(donemSatisi, aktifSayisi), _govdeDuzeni, 0);
    }
    _odemeSecici->gecerliAyarla(json::enumAdi(_odeme));

    QString kartImza = yonetici ? u"y"_s : u"k"_s;
    for (const JetonMakine& m : kartlik)
        kartImza += u'\x1e' + m.id + u'\x1f' + m.ad + u'\x1f' + QString::number(m.jetonFiyati)
                    + (m.aktif ? u"a"_s : u"p"_s);
    if (kartImza != _kartImza || !_kartAlani) {
        _kartImza = kartImza;
        parcaDegistir(_kartAlani, _kartParcasi(kartlik, yonetici), _govdeDuzeni, 1);
    } else {
        for (const JetonMakine& m : kartlik)
            if (JetonKarti* k = kart(m.id))
                k->sayilariYaz(SalonIslemleri::donemJetonu(_d, m.id), SalonIslemleri::sonOkumadanBeriSatilan(_d, m.id),
                               m.sayac);
    }

    std::vector<const SayacOkuma*> okumalar;
    okumalar.reserve(_d.sayacOkumalari.size());
    for (const SayacOkuma& o : _d.sayacOkumalari)
        okumalar.push_back(&o);
    // Newest first; readings entered at the same moment keep the order they
    // were written in, the later one first.
    std::reverse(okumalar.begin(), okumalar.end());
    const auto ilk = okumalar.begin() + std::min<std::ptrdiff_t>(20, std::ssize(okumalar));
    std::partial_sort(okumalar.begin(), ilk, okumalar.end(), [](const SayacOkuma* a, const SayacOkuma* b) {
        if (a->tarih != b->tarih)
            return a->tarih > b->tarih;
        return std::less<const SayacOkuma*>()(b, a);
    });
    okumalar.erase(ilk, okumalar.end());
    QString okumaImza;
    for (const SayacOkuma* o : okumalar) {
        okumaImza += u'\x1e' + o->id + u'\x1f' + o->makineId;
        if (const auto m = SalonIslemleri::makine(_d, o->makineId))
            okumaImza += u'\x1f' + m->ad;
    }
    if (okumaImza != _okumaImza || !_okumaPaneli) {
        _okumaImza = okumaImza;
        parcaDegistir(_okumaPaneli, _okumalar(okumalar), _govdeDuzeni, 2);
    }
}

QWidget* JetonScreen::_ustParca(qint64 donemSatisi, qint64 aktifSayisi)
{
    auto* w = new QWidget;
    auto* ust = new QHBoxLayout(w);
    ust->setContentsMargins(0, 0, 0, 0);
    ust->setSpacing(12);
    auto* satisKarti = new OzetKart(u"Bu dönem jeton satışı"_s, money::formatTl(donemSatisi), std::nullopt,
                                    u"Son gün sonundan beri"_s, 200);
    satisKarti->setObjectName(u"donemSatisi"_s);
    // The cards stand level at the top, whether or not they carry a note.
    ust->addWidget(satisKarti, 0, Qt::AlignTop);
    auto* makineKarti = new OzetKart(u"Makine"_s, QString::number(aktifSayisi), std::nullopt, QString(), 200);
    makineKarti->setObjectName(u"makineSayisi"_s);
    ust->addWidget(makineKarti, 0, Qt::AlignTop);
    auto* odeme = new QVBoxLayout;
    odeme->setSpacing(6);
    odeme->addWidget(new Baslik(u"Ödeme"_s));
    auto* secici = new YontemSecici(json::enumAdi(_odeme),
                                    [this](const QString& ad) { odemeSec(json::jEnum(json::str(ad), PayMethod::nakit)); },
                                    odemeYontemleri({u"nakit"_s, u"kart"_s}));
    secici->setObjectName(u"odeme"_s);
    _odemeSecici = secici;
    secici->setMinimumWidth(200);
    odeme->addWidget(secici);
    odeme->addStretch(1);
    ust->addLayout(odeme);
    ust->addStretch(1);
    return w;
}

QWidget* JetonScreen::_kartParcasi(const QList<JetonMakine>& makineler, bool yonetici)
{
    if (makineler.isEmpty())
        return new BosDurum(u"Makine yok."_s);
    auto* kartlar = new QWidget;
    auto* akis = new AkisDuzeni(kartlar, 12, 12);
    for (const JetonMakine& m : makineler) {
        QPointer<JetonScreen> g(this);
        const QString id = m.id;
        // The machine as stored when the card is used, not when it was built.
        auto simdiki = [g, id]() -> std::optional<JetonMakine> {
            return g ? SalonIslemleri::makine(g->_d, id) : std::nullopt;
        };
        JetonKarti::Isler is;
        is.sat = [g, simdiki](qint64 n) {
            if (const auto m = simdiki())
                g->_sat(*m, n);
        };
        is.baska = [g, simdiki] {
            const auto m = simdiki();
            if (!m)
                return;
            const auto n = ortak::adetPenceresi(g, m->ad + u" · kaç jeton?"_s, 3);
            if (g && n && *n > 0)
                g->_sat(*m, *n);
        };
        is.sayac = [g, simdiki] {
            if (const auto m = simdiki())
                g->_sayac(*m);
        };
        is.duzenle = [g, simdiki] {
            if (const auto m = simdiki())
                g->_duzenle(*m);
        };
        is.sil = [g, simdiki] {
            if (const auto m = simdiki())
                g->_sil(*m);
        };
        akis->addWidget(new JetonKarti(m, SalonIslemleri::donemJetonu(_d, m.id),
                                       SalonIslemleri::sonOkumadanBeriSatilan(_d, m.id), yonetici, std::move(is)));
    }
    return kartlar;
}

QWidget* JetonScreen::_okumalar(const std::vector<const SayacOkuma*>& okumalar)
{
    const DareRenk& r = renk();

    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (okumalar.empty()) {
        l->addWidget(new BosDurum(u"Henüz sayaç girilmedi."_s));
    } else {
        const QList<int> agirlik{3, 3, 2, 2, 2, 2};
        const auto sag = Qt::AlignRight | Qt::AlignVCenter;
        auto giren = [](QLabel* e) {
            e->setContentsMargins(16, 0, 0, 0);
            return e;
        };
        l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"TARİH"_s), TabloSatiri::hucre(u"MAKİNE"_s),
                                      TabloSatiri::hucre(u"ATILAN"_s, sag), TabloSatiri::hucre(u"SATILAN"_s, sag),
                                      TabloSatiri::hucre(u"FARK"_s, sag), giren(TabloSatiri::hucre(u"GİREN"_s))},
                                     agirlik, true));
        for (const SayacOkuma* o : okumalar) {
            const auto m = SalonIslemleri::makine(_d, o->makineId);
            const QString ad = m ? m->ad : u"—"_s;
            const qint64 atilan = o->sayacAdedi();
            const qint64 fark = atilan - o->satilan;
            auto* farkHucre = duzYazi(QString::number(fark), 14, 800, fark == 0 ? r.basari : r.uyari);
            farkHucre->setAlignment(sag);
            auto* satir = new TabloSatiri({TabloSatiri::hucre(ortak::tarihSaat(o->tarih)), TabloSatiri::hucre(ad),
                                           TabloSatiri::hucre(QString::number(atilan), sag),
                                           TabloSatiri::hucre(QString::number(o->satilan), sag), farkHucre,
                                           giren(TabloSatiri::hucre(o->kasiyer))},
                                          agirlik);
            satir->setObjectName(u"okuma"_s);
            l->addWidget(satir);
        }
    }
    auto* panel = new Panel(u"Sayaç okumaları"_s, QString(), nullptr, ic);
    panel->setObjectName(u"okumalar"_s);
    return panel;
}

void JetonScreen::_sat(const JetonMakine& m, qint64 adet)
{
    const auto id = SalonIslemleri::jetonSat(_d, m.id, adet, _odeme);
    const QString metin = m.ad + u": "_s + QString::number(adet) + u" jeton · "_s
                          + money::formatTl(adet * m.jetonFiyati) + u' ' + label(_odeme);
    if (!id) {
        widgets::bildirHemen(this, metin, 6000);
        return;
    }
    widgets::bildirHemen(this, metin, 6000, u"Geri al"_s, [g = QPointer<JetonScreen>(this), h = *id] {
        if (g)
            g->_geriAl(h);
    });
}

void JetonScreen::_geriAl(const QString& hareketId)
{
    const auto red = SalonIslemleri::jetonSatisiniGeriAl(_d, hareketId);
    widgets::bildir(this, red.value_or(u"Satış geri alındı."_s), 2000);
}

void JetonScreen::_sayac(const JetonMakine& m)
{
    QPointer<JetonScreen> g(this);
    const auto yeni = ortak::adetPenceresi(this, m.ad + u" · makinedeki sayaç"_s, int(m.sayac), u"Sayaç"_s);
    if (!g || !yeni)
        return;
    // The card may be older than the machine: compare with what is stored.
    const auto simdiki = SalonIslemleri::makine(_d, m.id);
    if (!simdiki)
        return;
    if (*yeni < simdiki->sayac) {
        widgets::bildir(this, u"Yeni sayaç ("_s + QString::number(*yeni) + u") eskisinden ("_s
                                  + QString::number(simdiki->sayac) + u") küçük olamaz."_s);
        return;
    }
    const auto okuma = SalonIslemleri::sayacOku(_d, m.id, *yeni);
    if (!okuma)
        return;
    Modal<SayacSonucuPenceresi> p(this, simdiki->ad, *okuma, simdiki->jetonFiyati);
    p.exec();
}

void JetonScreen::_duzenle(const std::optional<JetonMakine>& m)
{
    QPointer<JetonScreen> g(this);
    Modal<MakinePenceresi> p(this, m);
    p.exec();
    if (!g || !p)
        return;
    if (p->sonuc() == MakinePenceresi::Sonuc::sil && m) {
        _sil(*m);
        return;
    }
    if (p->sonuc() != MakinePenceresi::Sonuc::kaydet)
        return;
    JetonMakine yeni = p->makine();
    if (yeni.id.isEmpty())
        yeni.id = _d.yeniId(u"j"_s);
    SalonIslemleri::makineKaydet(_d, yeni);
}

void JetonScreen::_sil(const JetonMakine& m)
{
    QPointer<JetonScreen> g(this);
    if (!widgets::onayIste(this, m.ad + u" silinsin mi? Geçmiş satışları ve sayaç kayıtları raporlarda kalır."_s,
                           u"Sil"_s))
        return;
    if (!g)
        return;
    SalonIslemleri::makineSil(_d, m.id);
    widgets::bildir(this, m.ad + u" silindi."_s);
}
