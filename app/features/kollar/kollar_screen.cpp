#include "features/kollar/kollar_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/kart_menusu.h"
#include "features/kollar/kol_pencereleri.h"
#include "features/kollar/kol_testi_penceresi.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr KolDurumu durumlar[] = {KolDurumu::saglam, KolDurumu::arizali, KolDurumu::tamirde, KolDurumu::kayip,
                                  KolDurumu::hurda};

// Runs f on the screen a turn later, if it is still there: a dialog opened
// from a click never runs inside the click.
template <typename F>
std::function<void()> sonra(KollarScreen* s, F f)
{
    return [g = QPointer<KollarScreen>(s), f] {
        QTimer::singleShot(0, [g, f] {
            if (g)
                f(g.data());
        });
    };
}

// The two lower panels: side by side from 1000 pixels on (three fifths and
// two fifths), else one above the other with the open faults first.
class IkiliPanel final : public QWidget
{
public:
    IkiliPanel(QWidget* masalar, QWidget* arizalar) : _duzen(new QBoxLayout(QBoxLayout::LeftToRight, this))
    {
        _duzen->setContentsMargins(0, 0, 0, 0);
        _duzen->setSpacing(16);
        _duzen->addWidget(masalar, 3, Qt::AlignTop);
        _duzen->addWidget(arizalar, 2, Qt::AlignTop);
    }

    // Puts a new open-faults panel in place of the old one.
    void ikinciyiDegistir(QWidget* yeni)
    {
        QLayoutItem* eski = _duzen->takeAt(1);
        if (eski && eski->widget()) {
            eski->widget()->hide();
            eski->widget()->setParent(nullptr);
            eski->widget()->deleteLater();
        }
        delete eski;
        const bool yanYana = _duzen->direction() == QBoxLayout::LeftToRight;
        _duzen->insertWidget(1, yeni, yanYana ? 2 : 0, yanYana ? Qt::AlignTop : Qt::Alignment());
    }

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QWidget::resizeEvent(olay);
        diz();
    }
    void showEvent(QShowEvent* olay) override
    {
        QWidget::showEvent(olay);
        diz();
    }

private:
    void diz()
    {
        const bool yanYana = width() >= 1000;
        // Bottom to top puts the open faults, added second, on top.
        const auto yon = yanYana ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
        if (_duzen->direction() == yon)
            return;
        _duzen->setDirection(yon);
        _duzen->setStretch(0, yanYana ? 3 : 0);
        _duzen->setStretch(1, yanYana ? 2 : 0);
        for (int i = 0; i < 2; ++i)
            _duzen->itemAt(i)->setAlignment(yanYana ? Qt::AlignTop : Qt::Alignment());
    }

    QBoxLayout* _duzen;
};

QToolButton* simgeDugmesi(const QIcon& simge, const QString& ipucu, const QString& ad, std::function<void()> f)
{
    auto* b = new QToolButton;
    b->setObjectName(ad);
    b->setIcon(simge);
    b->setIconSize(QSize(18, 18));
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::StrongFocus);
    b->setFixedSize(32, 32);
    b->setCursor(Qt::PointingHandCursor);
    QObject::connect(b, &QToolButton::clicked, b, std::move(f));
    return b;
}

SecenekListesi::Satir secenek(const QString& metin)
{
    SecenekListesi::Satir s;
    s.metin = metin;
    return s;
}

QString durumlu(const Kol& k)
{
    return k.etiket() + u" · "_s + k.platform + u" · "_s + etiket(k.durum);
}

QString masaAdi(const DareStore& d, const std::optional<QString>& id)
{
    if (!id)
        return QString();
    const Station* s = d.stationById(*id);
    return s ? s->name : QString();
}

} // namespace

// Rows kept by key between redraws: a row is made again only when what it
// shows has changed, and the rows are laid out (and stacked) in the order
// asked. A busy venue's notifications are mostly about something else.
class KolSatirlari
{
public:
    struct Satir
    {
        QString anahtar, imza;
        std::function<QWidget*()> yap;
    };
    explicit KolSatirlari(QVBoxLayout* l) : _l(l) {}

    void diz(const std::vector<Satir>& satirlar)
    {
        // The same rows in the same order: only those that changed are made
        // again, each put in the place of its old self.
        bool ayniSira = std::ssize(satirlar) == _sira.size();
        for (qsizetype i = 0; ayniSira && i < _sira.size(); ++i)
            ayniSira = satirlar[std::size_t(i)].anahtar == _sira[i];
        if (ayniSira) {
            for (const Satir& s : satirlar) {
                auto& [imza, w] = _satirlar[s.anahtar];
                if (imza == s.imza)
                    continue;
                QWidget* yeni = s.yap();
                delete _l->replaceWidget(w, yeni);
                // Rows are made again from the screen's own timer, never
                // inside one of their own signals: the old one can go now.
                delete w;
                yeni->show();
                imza = s.imza;
                w = yeni;
            }
            return;
        }
        _sira.clear();
        for (const Satir& s : satirlar)
            _sira << s.anahtar;
        while (QLayoutItem* o = _l->takeAt(0))
            delete o;
        QHash<QString, std::pair<QString, QWidget*>> yeni;
        for (const Satir& s : satirlar) {
            QWidget* w = nullptr;
            const auto eski = _satirlar.find(s.anahtar);
            if (eski != _satirlar.end() && eski->first == s.imza) {
                w = eski->second;
                _satirlar.erase(eski);
            } else {
                w = s.yap();
            }
            _l->addWidget(w);
            w->raise();
            w->show();
            yeni.insert(s.anahtar, {s.imza, w});
        }
        for (const auto& [imza, w] : std::as_const(_satirlar)) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        _satirlar = std::move(yeni);
    }

private:
    QVBoxLayout* _l;
    QHash<QString, std::pair<QString, QWidget*>> _satirlar;
    QStringList _sira;
};

KollarScreen::KollarScreen(DareStore& d, QWidget* parent)
    : QWidget(parent), _d(d), _planlayici(new QTimer(this))
{
    setObjectName(u"kollarScreen"_s);
    const DareRenk& r = renk();
    _testDugmesi = new QPushButton(cerceveSimgesi(CerceveSimgesi::oyunKolu, DareRenk::c(r.ana), 18), u"Kol testi"_s);
    _testDugmesi->setObjectName(u"kolTesti"_s);
    connect(_testDugmesi, &QPushButton::clicked, this, sonra(this, [](KollarScreen* s) { s->_testSec(); }));
    _ekleDugmesi = new QPushButton(u"+ Kol ekle"_s);
    _ekleDugmesi->setObjectName(u"kolEkle"_s);
    _ekleDugmesi->setProperty("dolu", true);
    connect(_ekleDugmesi, &QPushButton::clicked, this, sonra(this, [](KollarScreen* s) { s->_duzenle(std::nullopt); }));

    auto* tasiyici = new QWidget;
    _tasiyici = new QVBoxLayout(tasiyici);
    _tasiyici->setContentsMargins(0, 0, 0, 0);
    auto* sayfa = new Sayfa(u"Kollar"_s,
                            u"Her kola bir numara ver (kolun üstüne yaz). Hangi masada hangi kolun olduğunu, yedekleri "
                            u"ve arızaları takip et."_s,
                            {_testDugmesi, _ekleDugmesi}, tasiyici, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &KollarScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &KollarScreen::planla);
    yenile();
}

void KollarScreen::planla()
{
    _planlayici->start();
}

void KollarScreen::filtreAyarla(std::optional<KolDurumu> f)
{
    _filtre = f;
    planla();
}

QRgb KollarScreen::_renk(KolDurumu durum)
{
    const DareRenk& r = renk();
    switch (durum) {
    case KolDurumu::saglam: return r.basari;
    case KolDurumu::arizali: return r.uyari;
    case KolDurumu::tamirde: return r.mor;
    case KolDurumu::kayip:
    case KolDurumu::hurda: break;
    }
    return r.yaziSoluk;
}

QStringList KollarScreen::_seriKodlar(const DareStore& d, const QString& kod, int adet)
{
    static const QRegularExpression desen(u"^(.*?)([0-9]+)$"_s);
    const QString t = kod.trimmed();
    QString onEk;
    QString sayi; // the number as text, so that no run of digits is too long
    const auto m = desen.match(t);
    if (m.hasMatch()) {
        onEk = m.captured(1);
        sayi = m.captured(2);
    } else {
        onEk = t.isEmpty() ? u"K"_s : t + u'-';
        sayi = u"01"_s;
    }
    // One up, in decimal text; the width only ever grows.
    auto artir = [](QString& s) {
        for (qsizetype i = s.size() - 1; i >= 0; --i) {
            if (s[i] != u'9') {
                s[i] = QChar(s[i].unicode() + 1);
                return;
            }
            s[i] = u'0';
        }
        s.prepend(u'1');
    };
    QStringList kodlar;
    QStringList buyukler;
    while (kodlar.size() < adet) {
        const QString aday = onEk + sayi;
        const QString buyuk = aday.toUpper();
        if (!SalonIslemleri::kolKoduVar(d, aday) && !buyukler.contains(buyuk)) {
            kodlar << aday;
            buyukler << buyuk;
        }
        artir(sayi);
    }
    return kodlar;
}

void KollarScreen::yenile()
{
    _planlayici->stop();
    const DareRenk& r = renk();
    // Another look draws everything anew.
    const QString tema = QString::number(r.arka) + u'/' + QString::number(r.ana);
    if (tema != _tema && _govde) {
        _govde->hide();
        _govde->setParent(nullptr);
        _govde->deleteLater();
        _govde = nullptr;
    }
    _tema = tema;
    if (!_govde) {
        _simgeler.test = cerceveSimgesi(CerceveSimgesi::oyunKolu, DareRenk::c(r.yaziSoluk), 18);
        _simgeler.ata = cerceveSimgesi(CerceveSimgesi::aktar, DareRenk::c(r.yaziSoluk), 18);
        _simgeler.kalem = kalemSimgesi(DareRenk::c(r.yaziSoluk), 18);
        _simgeler.cop = simge(Simge::cop, DareRenk::c(r.uyari), 18);
        _govde = new QWidget;
        auto* l = new QVBoxLayout(_govde);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(16);
        _ozetW = new QWidget;
        _uyariYeri = new QWidget;
        auto* ul = new QVBoxLayout(_uyariYeri);
        ul->setContentsMargins(0, 0, 0, 0);
        _filtreW = new QWidget;
        l->addWidget(_ozetW);
        l->addWidget(_uyariYeri);
        l->addWidget(_filtreW);
        auto* listeIc = new QWidget;
        auto* ll = new QVBoxLayout(listeIc);
        ll->setContentsMargins(0, 0, 0, 0);
        ll->setSpacing(0);
        _listeSatirlari = std::make_shared<KolSatirlari>(ll);
        auto* liste = new Panel(u"Kol listesi"_s, u"Numaraya ya da satıra tıkla: düzenle. Çöp kutusu: sil."_s, nullptr,
                                listeIc);
        liste->setObjectName(u"kolListesi"_s);
        l->addWidget(liste);
        auto* masaIc = new QWidget;
        // The chips' look, once for all of them.
        masaIc->setStyleSheet(
            u"QToolButton#kolCipi { color: %1; background: %2; border: 1px solid %3; border-radius: 14px;"
            " padding: 3px 10px; } QToolButton#kolCipi:hover, QToolButton#kolCipi:focus { border-color: %4; }"_s
                .arg(DareRenk::c(r.yazi).name(), DareRenk::c(r.panel).name(), DareRenk::c(r.kenar).name(),
                     DareRenk::c(r.ana).name()));
        auto* ml = new QVBoxLayout(masaIc);
        ml->setContentsMargins(0, 0, 0, 0);
        ml->setSpacing(0);
        _masaSatirlari = std::make_shared<KolSatirlari>(ml);
        auto* masalar = new Panel(u"Masalara göre"_s, QString(), nullptr, masaIc);
        masalar->setObjectName(u"masalaraGore"_s);
        _alt = new IkiliPanel(masalar, new QWidget);
        l->addWidget(_alt);
        l->addStretch(1);
        _tasiyici->addWidget(_govde);
        _ozetImza = _uyariImza = _filtreImza = _arizaImza = u"-"_s;
    }
    auto degistir = [](QWidget*& yer, QWidget* yeni) {
        auto* l = static_cast<QBoxLayout*>(yer->parentWidget()->layout());
        delete l->replaceWidget(yer, yeni);
        yer->hide();
        yer->setParent(nullptr);
        yer->deleteLater();
        yer = yeni;
    };

    QString imza;
    if (QWidget* ozet = _ozet(&imza, _ozetImza)) {
        _ozetImza = imza;
        degistir(_ozetW, ozet);
    }
    QStringList eksik = _eksikMasalar();
    imza = eksik.join(u'\x1f');
    if (imza != _uyariImza) {
        _uyariImza = imza;
        auto* l = _uyariYeri->layout();
        while (QLayoutItem* o = l->takeAt(0)) {
            if (QWidget* w = o->widget()) {
                w->setParent(nullptr);
                w->deleteLater();
            }
            delete o;
        }
        if (QWidget* u = _uyari(eksik))
            l->addWidget(u);
        _uyariYeri->setVisible(!eksik.isEmpty());
    }
    imza = _filtre ? json::enumAdi(*_filtre) : u"hepsi"_s;
    if (imza != _filtreImza) {
        _filtreImza = imza;
        degistir(_filtreW, _filtreler());
    }
    _liste();
    _masalar();
    imza.clear();
    for (const Ariza& a : _d.arizalar)
        if (!a.cozuldu) {
            const auto k = SalonIslemleri::kol(_d, a.kolId);
            imza += a.id + u'\x1f' + (k ? k->etiket() : QString()) + u'\x1f' + a.aciklama + u'\x1f'
                    + QString::number(a.tarih.us()) + u'\x1f' + masaAdi(_d, a.masaId) + u'\x1e';
        }
    if (imza != _arizaImza) {
        _arizaImza = imza;
        static_cast<IkiliPanel*>(_alt)->ikinciyiDegistir(_acikArizalar());
    }
}

QWidget* KollarScreen::_ozet(QString* imza, const QString& onceki)
{
    const DareRenk& r = renk();
    qsizetype saglam = 0, arizali = 0, depoda = 0;
    for (const Kol& k : _d.kollar) {
        if (k.durum == KolDurumu::saglam) {
            ++saglam;
            if (!k.masaId)
                ++depoda;
        }
        if (k.durum == KolDurumu::arizali || k.durum == KolDurumu::tamirde)
            ++arizali;
    }
    const Tarih simdi = saat::simdi();
    qint64 masraf = 0;
    for (const Ariza& a : _d.arizalar)
        if (a.cozuldu && a.cozumTarihi && a.cozumTarihi->yil() == simdi.yil() && a.cozumTarihi->ay() == simdi.ay())
            masraf += a.maliyet;

    *imza = QString::number(_d.kollar.size()) + u'/' + QString::number(saglam) + u'/' + QString::number(arizali) + u'/'
            + QString::number(depoda) + u'/' + QString::number(masraf);
    if (*imza == onceki)
        return nullptr;
    auto* w = new QWidget;
    auto* akis = new AkisDuzeni(w, 12, 12);
    auto kart = [&](const QString& ad, const QString& baslik, const QString& deger, std::optional<QRgb> renk) {
        auto* k = new OzetKart(baslik, deger, renk, QString(), 170);
        k->setObjectName(ad);
        akis->addWidget(k);
    };
    kart(u"toplam"_s, u"Toplam kol"_s, QString::number(_d.kollar.size()), std::nullopt);
    kart(u"saglam"_s, u"Sağlam"_s, QString::number(saglam), r.basari);
    kart(u"arizali"_s, u"Arızalı / tamirde"_s, QString::number(arizali),
         arizali > 0 ? std::optional<QRgb>(r.uyari) : std::nullopt);
    kart(u"depoda"_s, u"Depoda yedek"_s, QString::number(depoda), std::nullopt);
    kart(u"masraf"_s, u"Bu ay tamir masrafı"_s, money::formatTl(masraf), std::nullopt);
    return w;
}

QStringList KollarScreen::_eksikMasalar() const
{
    QHash<QString, int> saglamSayisi;
    for (const Kol& k : _d.kollar)
        if (k.masaId && k.durum == KolDurumu::saglam)
            ++saglamSayisi[*k.masaId];
    QStringList eksik;
    for (const Station& s : _d.masalar)
        if (s.psType != u"Simülatör"_s && saglamSayisi.value(s.id) < 2)
            eksik << s.name;
    return eksik;
}

QWidget* KollarScreen::_uyari(const QStringList& eksik)
{
    const DareRenk& r = renk();
    if (eksik.isEmpty())
        return nullptr;
    QLabel* yazi = duzYazi(u"2'den az sağlam kolu olan masalar: "_s + eksik.join(u", "_s), 14, 700, r.uyari);
    yazi->setWordWrap(true);
    auto* kutu = new Kutu(yazi, QMargins(14, 10, 14, 10), r.uyariAcik, r.uyariKenar);
    kutu->setObjectName(u"uyariKutusu"_s);
    return kutu;
}

QWidget* KollarScreen::_filtreler()
{
    auto* w = new QWidget;
    w->setObjectName(u"filtreler"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* hepsi = new Secim(u"Hepsi"_s, !_filtre, sonra(this, [](KollarScreen* s) { s->filtreAyarla(std::nullopt); }));
    hepsi->setObjectName(u"filtre-hepsi"_s);
    l->addWidget(hepsi);
    for (KolDurumu k : durumlar) {
        auto* s = new Secim(etiket(k), _filtre == k, sonra(this, [k](KollarScreen* s) { s->filtreAyarla(k); }));
        s->setObjectName(u"filtre-"_s + json::enumAdi(k));
        l->addWidget(s);
    }
    l->addStretch(1);
    return w;
}

void KollarScreen::_liste()
{
    const DareRenk& r = renk();
    QList<Kol> kollar;
    for (const Kol& k : _d.kollar)
        if (!_filtre || k.durum == *_filtre)
            kollar << k;
    std::vector<KolSatirlari::Satir> satirlar;
    if (kollar.isEmpty()) {
        satirlar.push_back({u"bos"_s, QString(), [] { return new BosDurum(u"Kol yok."_s); }});
        _listeSatirlari->diz(satirlar);
        return;
    }
    std::stable_sort(kollar.begin(), kollar.end(),
                     [](const Kol& a, const Kol& b) { return QString::compare(a.kod, b.kod) < 0; });
    static const QList<int> agirlik{2, 3, 2, 3, 2, 3, 2};
    satirlar.push_back({u"baslik"_s, QString(), [] {
                            return new TabloSatiri({TabloSatiri::hucre(u"NO"_s), TabloSatiri::hucre(u"AD / RENK"_s),
                                                    TabloSatiri::hucre(u"CİHAZ"_s), TabloSatiri::hucre(u"YERİ"_s),
                                                    TabloSatiri::hucre(u"DURUM"_s), TabloSatiri::hucre(u"ŞU AN"_s),
                                                    TabloSatiri::hucre(QString())},
                                                   agirlik, true);
                        }});
    for (const Kol& k : std::as_const(kollar)) {
        QStringList adRenk;
        for (const QString& p : {k.ad, k.renk})
            if (!p.isEmpty())
                adRenk << p;
        const Station* masa = k.masaId ? _d.stationById(*k.masaId) : nullptr;
        const QString yeri = masa ? masa->name : u"Depo / yedek"_s;
        const auto kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
        const QString simdi = kullanan ? masaAdi(_d, kullanan) + u" oyunda"_s : QString();
        const QString adRenkYazi = adRenk.isEmpty() ? u"—"_s : adRenk.join(u" · "_s);
        const QString imza = k.kod + u'\x1f' + adRenkYazi + u'\x1f' + k.platform + u'\x1f' + yeri + u'\x1f'
                             + json::enumAdi(k.durum) + u'\x1f' + (kullanan ? simdi : u"-"_s);
        satirlar.push_back({k.id, imza, [this, &r, k, yeri, simdi, adRenkYazi, kullanan = kullanan.has_value()] {
                                const QString id = k.id;
                                // Each action works on the controller as the store holds it then.
                                auto ile = [id](auto f) {
                                    return [id, f](KollarScreen* s) {
                                        if (const auto k = SalonIslemleri::kol(s->_d, id))
                                            f(s, *k);
                                    };
                                };
                                QLabel* no = duzYazi(k.kod.isEmpty() ? u"—"_s : k.kod, 14, 700, r.yazi);
                                QLabel* durum = duzYazi(etiket(k.durum), 14, 700, _renk(k.durum));
                                QLabel* su = kullanan ? duzYazi(simdi, 12, 600, r.ana) : duzYazi(u"—"_s, 12, 500, r.yaziSoluk);
                                auto* eylemler = new QWidget;
                                auto* el = new QHBoxLayout(eylemler);
                                el->setContentsMargins(0, 0, 0, 0);
                                el->setSpacing(0);
                                el->addStretch(1);
                                el->addWidget(simgeDugmesi(_simgeler.test, u"Kol testi"_s, u"test"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_test(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.ata, u"Masaya ata / depoya al"_s, u"ata"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_ata(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.kalem, u"Düzenle"_s, u"duzenle"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_duzenle(k); }))));
                                el->addWidget(simgeDugmesi(_simgeler.cop, u"Sil"_s, u"sil"_s,
                                                           sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_sil(k); }))));
                                auto* satir = new TabloSatiri(
                                    {no, TabloSatiri::hucre(adRenkYazi), TabloSatiri::hucre(k.platform),
                                     TabloSatiri::hucre(yeri), durum, su, eylemler},
                                    agirlik, false, sonra(this, ile([](KollarScreen* s, const Kol& k) { s->_duzenle(k); })));
                                satir->setObjectName(u"kol-"_s + k.id);
                                return satir;
                            }});
    }
    _listeSatirlari->diz(satirlar);
}

QWidget* KollarScreen::_masaSatiri(const QString& baslik, const QList<Kol>& kollar)
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"masaSatiri"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 6, 0, 6);
    l->setSpacing(8);
    QLabel* ad = duzYazi(baslik, 14, 700, r.yazi);
    ad->setObjectName(u"masaAdi"_s);
    ad->setFixedWidth(120);
    ad->setWordWrap(true);
    l->addWidget(ad, 0, Qt::AlignTop);
    auto* cipler = new QWidget;
    auto* akis = new AkisDuzeni(cipler, 6, 6);
    if (kollar.isEmpty()) {
        QLabel* yok = duzYazi(u"—"_s, 14, 500, r.yaziSoluk);
        // The panel carries the chips' sheet: the colour goes by a sheet too.
        yaziRengiAyarla(yok, r.yaziSoluk);
        akis->addWidget(yok);
    }
    for (const Kol& k : kollar) {
        auto* c = new QToolButton;
        c->setObjectName(u"kolCipi"_s);
        c->setProperty("kolId", k.id);
        c->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // One drawing of the icon per colour, whatever the number of chips.
        static QHash<QRgb, QIcon> simgeler;
        const QRgb renk = _renk(k.durum);
        auto simge = simgeler.constFind(renk);
        if (simge == simgeler.cend())
            simge = simgeler.insert(renk, cerceveSimgesi(CerceveSimgesi::oyunKolu, DareRenk::c(renk), 16));
        c->setIcon(*simge);
        c->setIconSize(QSize(16, 16));
        QString metin = k.etiket() + u" · "_s + k.platform;
        if (k.durum != KolDurumu::saglam)
            metin += u" · "_s + etiket(k.durum);
        c->setText(metin);
        c->setCursor(Qt::PointingHandCursor);
        c->setFont(Tema::yazi(13, 600));
        connect(c, &QToolButton::clicked, this, sonra(this, [id = k.id](KollarScreen* s) {
                    if (const auto k = SalonIslemleri::kol(s->_d, id))
                        s->_kolMenu(*k);
                }));
        akis->addWidget(c);
    }
    l->addWidget(cipler, 1);
    return w;
}

void KollarScreen::_masalar()
{
    const DareRenk& r = renk();
    QHash<QString, QList<Kol>> masada;
    QList<Kol> depoda;
    for (const Kol& k : _d.kollar) {
        if (_filtre && k.durum != *_filtre)
            continue;
        if (k.masaId && _d.stationById(*k.masaId))
            masada[*k.masaId] << k;
        else
            depoda << k;
    }
    auto imzasi = [](const QString& baslik, const QList<Kol>& kollar) {
        QString i = baslik;
        for (const Kol& k : kollar)
            i += u'\x1e' + k.id + u'\x1f' + k.etiket() + u'\x1f' + k.platform + u'\x1f' + json::enumAdi(k.durum);
        return i;
    };
    std::vector<KolSatirlari::Satir> satirlar;
    for (const Station& s : _d.masalar) {
        const QList<Kol> kollar = masada.value(s.id);
        satirlar.push_back({u"m:"_s + s.id, imzasi(s.name, kollar), [this, &r, ad = s.name, kollar] {
                                // A divider under every station's row.
                                auto* w = new QWidget;
                                auto* l = new QVBoxLayout(w);
                                l->setContentsMargins(0, 0, 0, 0);
                                l->setSpacing(0);
                                l->addWidget(_masaSatiri(ad, kollar));
                                l->addWidget(ayrac(r.kenar));
                                return w;
                            }});
    }
    satirlar.push_back({u"depo"_s, imzasi(QString(), depoda),
                        [this, depoda] { return _masaSatiri(u"Depo / yedek"_s, depoda); }});
    _masaSatirlari->diz(satirlar);
}

QWidget* KollarScreen::_acikArizalar()
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    QList<Ariza> acik;
    for (const Ariza& a : _d.arizalar)
        if (!a.cozuldu)
            acik << a;
    std::stable_sort(acik.begin(), acik.end(), [](const Ariza& a, const Ariza& b) { return a.tarih > b.tarih; });
    if (acik.isEmpty())
        l->addWidget(new BosDurum(u"Açık arıza yok."_s));
    for (const Ariza& a : std::as_const(acik)) {
        auto* satir = new QWidget;
        satir->setObjectName(u"ariza-"_s + a.id);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 8, 0, 8);
        sl->setSpacing(8);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        const auto kol = SalonIslemleri::kol(_d, a.kolId);
        yazilar->addWidget(duzYazi(kol ? kol->etiket() : u"Kol"_s, 14, 700, r.yazi));
        QString alt = ortak::tarihSaat(a.tarih) + u" · "_s + a.aciklama;
        if (a.masaId)
            alt += u" · "_s + masaAdi(_d, a.masaId);
        QLabel* altYazi = duzYazi(alt, 12, 500, r.yaziSoluk);
        altYazi->setWordWrap(true);
        yazilar->addWidget(altYazi);
        sl->addLayout(yazilar, 1);
        auto* coz = new QPushButton(u"Çözüldü"_s);
        coz->setObjectName(u"cozuldu"_s);
        coz->setProperty("duz", true);
        connect(coz, &QPushButton::clicked, this, sonra(this, [id = a.id](KollarScreen* s) {
                    for (const Ariza& x : s->_d.arizalar)
                        if (x.id == id && !x.cozuldu) {
                            s->_coz(x);
                            return;
                        }
                }));
        sl->addWidget(coz, 0, Qt::AlignVCenter);
        l->addWidget(satir);
    }
    auto* panel = new Panel(u"Açık arızalar"_s, QString(), nullptr, ic);
    panel->setObjectName(u"acikArizalar"_s);
    return panel;
}

// --- menus and dialogs --------------------------------------------------------

void KollarScreen::_kolMenu(const Kol& k)
{
    enum class Is { test, ata, ariza, tamir, duzenle, gecmis, sil };
    QList<SecenekListesi::Satir> satirlar;
    QList<Is> isler;
    const DareRenk& r = renk();
    auto ekle = [&](const QString& metin, Is is) {
        SecenekListesi::Satir s;
        s.metin = metin;
        satirlar << s;
        isler << is;
    };
    ekle(u"Kol testi"_s, Is::test);
    ekle(u"Masaya ata / depoya al"_s, Is::ata);
    if (k.durum == KolDurumu::saglam)
        ekle(u"Arıza bildir"_s, Is::ariza);
    if (k.durum == KolDurumu::arizali)
        ekle(u"Tamire gönderildi"_s, Is::tamir);
    ekle(u"Düzenle"_s, Is::duzenle);
    ekle(u"Test ve arıza geçmişi"_s, Is::gecmis);
    ekle(u"Sil"_s, Is::sil);
    QPointer<KollarScreen> g(this);
    std::optional<int> secilen;
    {
        SecenekListesi p(window(), durumlu(k), satirlar);
        p.setObjectName(u"kolMenu"_s);
        if (QAbstractButton* sil = p.dugmeler().last())
            for (QLabel* e : sil->findChildren<QLabel*>())
                yaziRengiAyarla(e, r.uyari);
        p.exec();
        secilen = p.secilen();
    }
    if (!g || !secilen)
        return;
    switch (isler[*secilen]) {
    case Is::test: _test(k); break;
    case Is::ata: _ata(k); break;
    case Is::ariza: _ariza(k); break;
    case Is::tamir:
        // The controller as stored now: a change made meanwhile stays.
        if (auto simdiki = SalonIslemleri::kol(_d, k.id)) {
            simdiki->durum = KolDurumu::tamirde;
            SalonIslemleri::kolKaydet(_d, *simdiki);
        }
        break;
    case Is::duzenle: _duzenle(k); break;
    case Is::gecmis: _gecmis(k); break;
    case Is::sil: _sil(k); break;
    }
}

void KollarScreen::_ata(const Kol& k)
{
    QHash<QString, int> sayi;
    for (const Kol& x : _d.kollar)
        if (x.masaId)
            ++sayi[*x.masaId];
    QList<SecenekListesi::Satir> satirlar;
    satirlar << secenek(u"Depo / yedek"_s);
    const QList<Station> masalar = _d.masalar;
    for (const Station& s : masalar)
        satirlar << secenek(s.name + u" · "_s + s.psType + u" ("_s + QString::number(sayi.value(s.id))
                                          + u" kol)"_s);
    QPointer<KollarScreen> g(this);
    std::optional<int> secilen;
    {
        SecenekListesi p(window(), k.etiket() + u" nereye?"_s, satirlar);
        p.setObjectName(u"kolAta"_s);
        p.exec();
        secilen = p.secilen();
    }
    if (!g || !secilen)
        return;
    auto simdiki = SalonIslemleri::kol(_d, k.id);
    if (!simdiki)
        return;
    if (*secilen == 0)
        simdiki->masaId.reset();
    else
        simdiki->masaId = masalar[*secilen - 1].id;
    SalonIslemleri::kolKaydet(_d, *simdiki);
}

void KollarScreen::_sil(const Kol& k)
{
    const auto kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
    const QString soru = kullanan ? k.etiket() + u" şu an "_s + masaAdi(_d, kullanan)
                                        + u" masasında oyunda. Yine de silinsin mi?"_s
                                  : k.etiket() + u" silinsin mi? Arıza geçmişi kayıtlarda kalır."_s;
    QPointer<KollarScreen> g(this);
    if (!widgets::onayIste(this, soru, u"Sil"_s) || !g)
        return;
    SalonIslemleri::kolSil(_d, k.id);
    widgets::bildir(this, k.etiket() + u" silindi."_s);
}

namespace {

// A test of the history: a title and subtitle that open the report, built
// only when first opened.
class TestSatiri final : public QWidget
{
public:
    TestSatiri(const KolTesti& t, const QString& masa)
    {
        const DareRenk& r = renk();
        setObjectName(u"testSatiri"_s);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 6, 0, 6);
        l->setSpacing(4);
        _ust = new QPushButton;
        _ust->setObjectName(u"testBasligi"_s);
        _ust->setCursor(Qt::PointingHandCursor);
        auto* ul = new QVBoxLayout(_ust);
        ul->setContentsMargins(0, 0, 0, 0);
        ul->setSpacing(2);
        const bool sorunlu = t.sorunVar();
        QLabel* baslik = duzYazi(sorunlu ? u"Kontrol edilmeli: "_s + t.sorunlar.join(u", "_s) : u"Sorun bulunmadı"_s,
                                 14, 700, sorunlu ? r.uyari : r.basari);
        // Inside a button styled by a sheet: the colour goes by a sheet too.
        yaziRengiAyarla(baslik, sorunlu ? r.uyari : r.basari);
        baslik->setWordWrap(true);
        baslik->setAttribute(Qt::WA_TransparentForMouseEvents);
        ul->addWidget(baslik);
        QString alt = ortak::tarihSaat(t.tarih) + u" · "_s + t.kasiyer;
        if (t.masaId)
            alt += u" · "_s + masa;
        QLabel* altYazi = duzYazi(alt, 12, 500, r.yaziSoluk);
        yaziRengiAyarla(altYazi, r.yaziSoluk);
        altYazi->setAttribute(Qt::WA_TransparentForMouseEvents);
        ul->addWidget(altYazi);
        _ust->setMinimumHeight(baslik->sizeHint().height() + altYazi->sizeHint().height() + 4);
        l->addWidget(_ust);
        QObject::connect(_ust, &QPushButton::clicked, this, [this, rapor = t.rapor] {
            if (!_rapor) {
                _rapor = new QPlainTextEdit(rapor);
                _rapor->setObjectName(u"rapor"_s);
                _rapor->setReadOnly(true);
                QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
                f.setPixelSize(12);
                _rapor->setFont(f);
                const int satirlar = int(rapor.count(u'\n')) + 2;
                _rapor->setFixedHeight(std::min(240, satirlar * QFontMetrics(f).lineSpacing() + 14));
                layout()->addWidget(_rapor);
                return;
            }
            _rapor->setVisible(!_rapor->isVisible());
        });
    }

private:
    QPushButton* _ust;
    QPlainTextEdit* _rapor = nullptr;
};

} // namespace

void KollarScreen::_gecmis(const Kol& k)
{
    const DareRenk& r = renk();
    TemelDialog p(window(), k.etiket() + u" · test ve arıza geçmişi"_s);
    p.setObjectName(u"kolGecmisi"_s);
    p.setMinimumWidth(560);
    auto* ic = new QWidget;
    // The rows' headings are flat buttons: one rule for all of them.
    ic->setStyleSheet(u"QPushButton#testBasligi { text-align: left; border: none; background: transparent; padding: 0; }"
                      "QPushButton#testBasligi:focus { border-left: 2px solid %1; padding-left: 6px; }"_s
                          .arg(DareRenk::c(r.ana).name()));
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 8, 0);
    l->setSpacing(4);
    l->addWidget(new Baslik(u"Kol testleri"_s));
    const QList<KolTesti> testler = SalonIslemleri::kolTestGecmisi(_d, k.id);
    auto* testAlani = new QVBoxLayout;
    testAlani->setSpacing(0);
    l->addLayout(testAlani);
    if (testler.isEmpty())
        l->addWidget(new BosDurum(u"Test yapılmadı."_s));
    l->addSpacing(12);
    l->addWidget(new Baslik(u"Arızalar"_s));
    const QList<Ariza> arizalar = SalonIslemleri::kolArizalari(_d, k.id);
    if (arizalar.isEmpty())
        l->addWidget(new BosDurum(u"Arıza kaydı yok."_s));
    for (const Ariza& a : arizalar) {
        auto* satir = new QWidget;
        satir->setObjectName(u"arizaSatiri"_s);
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 4, 0, 4);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(1);
        yazilar->addWidget(duzYazi(a.aciklama, 14, 600, r.yazi));
        QString alt = ortak::tarihSaat(a.tarih) + u" · "_s + a.kasiyer;
        if (a.cozuldu)
            alt += u" · çözüldü "_s + (a.cozumTarihi ? widgets::tarihKisa(*a.cozumTarihi) : QString());
        else
            alt += u" · açık"_s;
        yazilar->addWidget(duzYazi(alt, 12, 500, r.yaziSoluk));
        sl->addLayout(yazilar, 1);
        if (a.maliyet > 0)
            sl->addWidget(duzYazi(money::formatTl(a.maliyet), 14, 700, r.yazi), 0, Qt::AlignVCenter);
        l->addWidget(satir);
    }
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(u"gecmisKaydirma"_s);
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(ic);
    kaydirma->setMinimumHeight(360);
    p.icerik()->addWidget(kaydirma);

    // The tests come in pages as the list is scrolled: a controller tested
    // daily for years opens as fast as a new one.
    auto yapilan = std::make_shared<qsizetype>(0);
    auto dahaYap = [&_d = _d, testler, testAlani, yapilan] {
        const qsizetype son = std::min(testler.size(), *yapilan + 40);
        for (; *yapilan < son; ++*yapilan) {
            const KolTesti& t = testler[*yapilan];
            testAlani->addWidget(new TestSatiri(t, masaAdi(_d, t.masaId)));
        }
    };
    dahaYap();
    QObject::connect(kaydirma->verticalScrollBar(), &QScrollBar::valueChanged, &p, [dahaYap, kaydirma](int v) {
        if (v >= kaydirma->verticalScrollBar()->maximum() - 200)
            dahaYap();
    });

    auto* kapat = p.dugmeEkle(u"Kapat"_s, true);
    kapat->setObjectName(u"kapat"_s);
    QObject::connect(kapat, &QPushButton::clicked, &p, &QDialog::accept);
    p.resize(620, 640);
    p.exec();
}

void KollarScreen::_testSec()
{
    QList<Kol> kollar(_d.kollar.begin(), _d.kollar.end());
    std::stable_sort(kollar.begin(), kollar.end(),
                     [](const Kol& a, const Kol& b) { return QString::compare(a.etiket(), b.etiket()) < 0; });
    QList<SecenekListesi::Satir> satirlar;
    satirlar << secenek(u"Kayıtlı olmayan kol"_s);
    for (const Kol& k : std::as_const(kollar))
        satirlar << secenek(durumlu(k));
    QPointer<KollarScreen> g(this);
    std::optional<int> secilen;
    {
        SecenekListesi p(window(), u"Hangi kol test edilecek?"_s, satirlar);
        p.setObjectName(u"testSec"_s);
        p.exec();
        secilen = p.secilen();
    }
    if (!g || !secilen)
        return;
    _test(*secilen == 0 ? std::nullopt : std::optional<Kol>(kollar[*secilen - 1]));
}

void KollarScreen::_test(const std::optional<Kol>& k)
{
    kolTestiAc(this, _d, k);
}

void KollarScreen::_duzenle(const std::optional<Kol>& k)
{
    QPointer<KollarScreen> g(this);
    KolDuzenlePenceresi p(window(), _d, k);
    p.exec();
    if (!g)
        return;
    switch (p.sonuc()) {
    case KolDuzenlePenceresi::Sonuc::vazgec: return;
    case KolDuzenlePenceresi::Sonuc::sil: SalonIslemleri::kolSil(_d, k->id); return;
    case KolDuzenlePenceresi::Sonuc::kaydet: break;
    }
    if (k) {
        // The edit goes onto the controller as stored now, so a fault
        // reported while the dialog was open is not undone.
        auto simdiki = SalonIslemleri::kol(_d, k->id);
        if (!simdiki)
            return;
        simdiki->kod = p.kod();
        simdiki->ad = p.ad();
        simdiki->platform = p.platform();
        simdiki->renk = p.renkIsaret();
        if (const auto durum = p.secilenDurum())
            simdiki->durum = *durum;
        simdiki->alisFiyati = p.fiyat();
        simdiki->not_ = p.not_();
        SalonIslemleri::kolKaydet(_d, *simdiki);
        return;
    }
    const Tarih simdi = saat::simdi();
    for (const QString& kod : p.kodlar()) {
        Kol y;
        y.id = _d.yeniId(u"k"_s);
        y.ad = p.ad();
        y.kod = kod;
        y.platform = p.platform();
        y.renk = p.renkIsaret();
        y.durum = KolDurumu::saglam;
        y.alisTarihi = simdi;
        y.alisFiyati = p.fiyat();
        y.not_ = p.not_();
        SalonIslemleri::kolKaydet(_d, y);
    }
}

void KollarScreen::_ariza(const Kol& k)
{
    QPointer<KollarScreen> g(this);
    ArizaPenceresi p(window(), k);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    SalonIslemleri::arizaBildir(_d, k.id, p.aciklama());
}

void KollarScreen::_coz(const Ariza& a)
{
    const auto kol = SalonIslemleri::kol(_d, a.kolId);
    QPointer<KollarScreen> g(this);
    ArizaCozPenceresi p(window(), kol ? kol->etiket() : u"Kol"_s);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    // A refused expense is said as the store words it.
    if (const auto red = SalonIslemleri::arizaCoz(_d, a.id, p.giderYaz(), p.maliyet())) {
        widgets::bildir(this, *red, 5000);
        return;
    }
    widgets::bildir(this, u"Kol sağlam olarak depoya döndü. Masaya atamayı unutma."_s);
}
