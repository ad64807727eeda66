#include "features/kollar/kollar_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/kollar_islemleri.h"
#include "features/dare/kart_menusu.h"
#include "features/kollar/kol_pencereleri.h"
#include "features/kollar/kol_testi_penceresi.h"
#include "features/kollar/kollar_screen_ic.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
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

using kollar_ic::masaAdi;

namespace {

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

} // namespace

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
        Modal<SecenekListesi> p(this, durumlu(k), satirlar);
        p->setObjectName(u"kolMenu"_s);
        if (QAbstractButton* sil = p->dugmeler().last())
            for (QLabel* e : sil->findChildren<QLabel*>())
                yaziRengiAyarla(e, r.uyari);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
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
        Modal<SecenekListesi> p(this, k.etiket() + u" nereye?"_s, satirlar);
        p->setObjectName(u"kolAta"_s);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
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
    Modal<TemelDialog> tutucu(this, k.etiket() + u" · test ve arıza geçmişi"_s);
    TemelDialog& p = *tutucu;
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
    tutucu.exec();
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
        Modal<SecenekListesi> p(this, u"Hangi kol test edilecek?"_s, satirlar);
        p->setObjectName(u"testSec"_s);
        p.exec();
        secilen = p ? p->secilen() : std::nullopt;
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
    Modal<KolDuzenlePenceresi> p(this, _d, k);
    p.exec();
    if (!g || !p)
        return;
    switch (p->sonuc()) {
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
        simdiki->kod = p->kod();
        simdiki->ad = p->ad();
        simdiki->platform = p->platform();
        simdiki->renk = p->renkIsaret();
        if (const auto durum = p->secilenDurum())
            simdiki->durum = *durum;
        simdiki->alisFiyati = p->fiyat();
        simdiki->not_ = p->not_();
        SalonIslemleri::kolKaydet(_d, *simdiki);
        return;
    }
    const Tarih simdi = saat::simdi();
    for (const QString& kod : p->kodlar()) {
        Kol y;
        y.id = _d.yeniId(u"k"_s);
        y.ad = p->ad();
        y.kod = kod;
        y.platform = p->platform();
        y.renk = p->renkIsaret();
        y.durum = KolDurumu::saglam;
        y.alisTarihi = simdi;
        y.alisFiyati = p->fiyat();
        y.not_ = p->not_();
        SalonIslemleri::kolKaydet(_d, y);
    }
}

void KollarScreen::_ariza(const Kol& k)
{
    QPointer<KollarScreen> g(this);
    Modal<ArizaPenceresi> p(this, k);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    SalonIslemleri::arizaBildir(_d, k.id, p->aciklama());
}

void KollarScreen::_coz(const Ariza& a)
{
    const auto kol = SalonIslemleri::kol(_d, a.kolId);
    QPointer<KollarScreen> g(this);
    Modal<ArizaCozPenceresi> p(this, kol ? kol->etiket() : u"Kol"_s);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    // A refused expense is said as the store words it.
    if (const auto red = SalonIslemleri::arizaCoz(_d, a.id, p->giderYaz(), p->maliyet())) {
        widgets::bildir(this, *red, 5000);
        return;
    }
    widgets::bildir(this, u"Kol sağlam olarak depoya döndü. Masaya atamayı unutma."_s);
}
