#include "features/kollar/kollar_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/kollar_islemleri.h"
#include "features/kollar/kol_pencereleri.h"
#include "features/kollar/kollar_screen_ic.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/cerceve_simgeleri.h"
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

using kollar_ic::sonra;
using kollar_ic::masaAdi;

namespace {

constexpr KolDurumu durumlar[] = {KolDurumu::saglam, KolDurumu::arizali, KolDurumu::tamirde, KolDurumu::kayip,
                                  KolDurumu::hurda};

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

} // namespace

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
