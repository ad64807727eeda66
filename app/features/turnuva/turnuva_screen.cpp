#include "features/turnuva/turnuva_screen.h"

#include "core/money/money.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/turnuva_odulu.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/turnuva/fikstur_paneli.h"
#include "features/turnuva/turnuva_penceresi.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Dialogs open a turn after the press, and only while the screen is there.
template <typename F>
std::function<void()> sonra(TurnuvaScreen* s, F f)
{
    return [g = QPointer<TurnuvaScreen>(s), f] {
        QTimer::singleShot(0, [g, f] {
            if (g)
                f(g.data());
        });
    };
}

QString saatDakika(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return u"%1:%2"_s.arg(y.saat(), 2, 10, QLatin1Char('0')).arg(y.dakika(), 2, 10, QLatin1Char('0'));
}

// Where the focus sits below `kok`: each step's name and its place among
// the siblings of that name, so the same button is found in a rebuilt body.
QStringList odakYolu(QWidget* kok, QWidget* w)
{
    QStringList yol;
    for (; w && w != kok; w = w->parentWidget()) {
        QWidget* ust = w->parentWidget();
        if (!ust)
            return {};
        int sira = 0;
        for (QObject* o : ust->children()) {
            if (o == w)
                break;
            if (o->isWidgetType() && o->objectName() == w->objectName())
                ++sira;
        }
        yol.prepend(w->objectName() + u'#' + QString::number(sira));
    }
    return w == kok ? yol : QStringList();
}

QWidget* yoldanBul(QWidget* kok, const QStringList& yol)
{
    QWidget* w = kok;
    for (const QString& adim : yol) {
        const qsizetype i = adim.lastIndexOf(u'#');
        const QString ad = adim.left(i);
        int sira = adim.mid(i + 1).toInt();
        QWidget* bulunan = nullptr;
        for (QObject* o : w->children())
            if (o->isWidgetType() && o->objectName() == ad && sira-- == 0) {
                bulunan = static_cast<QWidget*>(o);
                break;
            }
        if (!bulunan)
            return nullptr;
        w = bulunan;
    }
    return w;
}

} // namespace

TurnuvaScreen::TurnuvaScreen(DareStore& d, QWidget* parent)
    : QWidget(parent), _d(d), _planlayici(new QTimer(this))
{
    setObjectName(u"turnuvaScreen"_s);
    _sampiyonDugme = new QPushButton;
    _sampiyonDugme->setObjectName(u"sampiyonlarDugmesi"_s);
    connect(_sampiyonDugme, &QPushButton::clicked, this, [this] {
        _sampiyonlar = !_sampiyonlar;
        yenile();
    });
    _olustur = new QPushButton(u"+ Turnuva oluştur"_s);
    _olustur->setObjectName(u"turnuvaOlustur"_s);
    _olustur->setProperty("dolu", true);
    connect(_olustur, &QPushButton::clicked, this, sonra(this, [](TurnuvaScreen* s) { s->_duzenle(std::nullopt); }));
    auto* tasiyici = new QWidget;
    _tasiyici = new QVBoxLayout(tasiyici);
    _tasiyici->setContentsMargins(0, 0, 0, 0);
    auto* sayfa = new Sayfa(
        u"Turnuva"_s,
        u"Kayıt al, katılım ücretini kasaya yaz, kura çek; maç sonuçlarını gir, şampiyon kendiliğinden çıkar."_s,
        {_sampiyonDugme, _olustur}, tasiyici, true);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(sayfa);
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &TurnuvaScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &TurnuvaScreen::planla);
    yenile();
}

void TurnuvaScreen::planla()
{
    _planlayici->start();
}

void TurnuvaScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    if ((width() >= 1000) != _genis)
        planla();
}

void TurnuvaScreen::sec(const QString& id)
{
    _secili = id;
    yenile();
}

void TurnuvaScreen::yenile()
{
    _planlayici->stop();
    _genis = width() >= 1000;
    _sampiyonDugme->setText(_sampiyonlar ? u"Turnuvalar"_s : u"Şampiyonlar"_s);
    _sampiyonDugme->setIcon(cerceveSimgesi(CerceveSimgesi::kupa, DareRenk::c(renk().yazi), 18));

    QList<Turnuva> turnuvalar(_d.turnuvalar.begin(), _d.turnuvalar.end());
    std::stable_sort(turnuvalar.begin(), turnuvalar.end(),
                     [](const Turnuva& a, const Turnuva& b) { return a.tarih > b.tarih; });
    if (_secili && std::none_of(turnuvalar.begin(), turnuvalar.end(),
                                [&](const Turnuva& t) { return t.id == *_secili; }))
        _secili.reset();
    if (!_secili && !turnuvalar.isEmpty())
        _secili = turnuvalar.front().id;

    QWidget* govde = nullptr;
    if (_sampiyonlar) {
        govde = sampiyonListesi(_d);
    } else {
        govde = new QWidget;
        QBoxLayout* l = _genis ? static_cast<QBoxLayout*>(new QHBoxLayout(govde))
                               : static_cast<QBoxLayout*>(new QVBoxLayout(govde));
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(16);
        QWidget* liste = _liste(turnuvalar);
        if (_genis)
            liste->setFixedWidth(300);
        l->addWidget(liste, 0, Qt::AlignTop);
        QWidget* detay = nullptr;
        for (const Turnuva& t : turnuvalar)
            if (_secili && t.id == *_secili)
                detay = _detay(t);
        if (!detay)
            detay = new BosDurum(u"Turnuva seç ya da oluştur."_s);
        l->addWidget(detay, 1, Qt::AlignTop);
    }
    // A button pressed from the keyboard keeps the focus in the new body.
    const QStringList odak = _govde ? odakYolu(_govde, focusWidget()) : QStringList();
    if (_govde) {
        _govde->hide();
        _govde->setParent(nullptr);
        _govde->deleteLater();
    }
    _govde = govde;
    _tasiyici->addWidget(_govde);
    if (!odak.isEmpty())
        if (QWidget* w = yoldanBul(_govde, odak))
            w->setFocus();
}

QWidget* TurnuvaScreen::_liste(const QList<Turnuva>& turnuvalar)
{
    const DareRenk& r = renk();
    if (turnuvalar.isEmpty())
        return new Panel(u"Turnuvalar"_s, QString(), nullptr, new BosDurum(u"Henüz turnuva yok."_s));
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    for (const Turnuva& t : turnuvalar) {
        const bool secili = _secili && t.id == *_secili;
        auto* satir = new QPushButton;
        satir->setObjectName(u"turnuvaSatiri"_s);
        satir->setProperty("turnuvaId", t.id);
        satir->setCheckable(true);
        satir->setChecked(secili);
        satir->setFlat(!secili);
        satir->setCursor(Qt::PointingHandCursor);
        auto* sl = new QVBoxLayout(satir);
        sl->setContentsMargins(12, 6, 12, 6);
        sl->setSpacing(2);
        auto* ad = duzYazi(t.ad, 14, 800, r.yazi);
        ad->setAttribute(Qt::WA_TransparentForMouseEvents);
        sl->addWidget(ad);
        auto* alt = duzYazi(widgets::tarihKisa(t.tarih) + u" · "_s + QString::number(t.katilimcilar.size()) + u'/'
                                + QString::number(t.kapasite) + u" · "_s + etiket(t.durum),
                            12, 500, r.yaziSoluk);
        alt->setAttribute(Qt::WA_TransparentForMouseEvents);
        sl->addWidget(alt);
        // The height is the sheet's: the application's sheet would put its
        // 40 px over a minimum set on the widget, and cut the two lines.
        if (secili)
            satir->setStyleSheet(
                u"QPushButton { background: %1; border: 1px solid %2; border-radius: 8px; min-height: 54px; }"_s.arg(
                    DareRenk::c(r.anaAcik).name(), DareRenk::c(r.anaKenar).name()));
        else
            satir->setStyleSheet(u"QPushButton { min-height: 54px; }"_s);
        connect(satir, &QPushButton::clicked, this, sonra(this, [id = t.id](TurnuvaScreen* s) { s->sec(id); }));
        l->addWidget(satir);
    }
    auto* panel = new Panel(u"Turnuvalar"_s, QString(), nullptr, ic);
    panel->setObjectName(u"turnuvaListesi"_s);
    return panel;
}

QWidget* TurnuvaScreen::_detay(const Turnuva& saklanan)
{
    const DareRenk& r = renk();
    Turnuva t = SalonIslemleri::fiksturuKur(saklanan);
    // The rebuild knows only playing and finished; a cancelled one stays so.
    if (saklanan.durum == TurnuvaDurumu::iptal)
        t.durum = TurnuvaDurumu::iptal;
    auto* w = new QWidget;
    w->setObjectName(u"detay"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);

    QString alt = _d.gameName(t.oyunId) + u" · "_s + widgets::tarihKisa(t.tarih) + u' ' + saatDakika(t.tarih)
                  + u" · katılım "_s + money::formatTl(t.ucret);
    if (!t.odul.isEmpty())
        alt += u" · ödül: "_s + t.odul;
    auto* sag = new QWidget;
    auto* sagl = new QHBoxLayout(sag);
    sagl->setContentsMargins(0, 0, 0, 0);
    sagl->setSpacing(6);
    const bool bitti = t.durum == TurnuvaDurumu::bitti;
    auto* durum = new Etiket(etiket(t.durum), bitti ? r.basari : r.ana, bitti ? r.basariAcik : r.anaAcik);
    durum->setObjectName(u"durum"_s);
    sagl->addWidget(durum);
    auto* duzenle = new QToolButton;
    duzenle->setObjectName(u"duzenle"_s);
    duzenle->setIcon(cerceveSimgesi(CerceveSimgesi::ayar, DareRenk::c(r.yaziSoluk), 18));
    duzenle->setToolTip(u"Düzenle"_s);
    duzenle->setAccessibleName(u"Düzenle"_s);
    duzenle->setAutoRaise(true);
    duzenle->setFocusPolicy(Qt::StrongFocus);
    connect(duzenle, &QToolButton::clicked, this,
            sonra(this, [id = t.id](TurnuvaScreen* s) { s->_duzenle(SalonIslemleri::turnuva(s->_d, id)); }));
    sagl->addWidget(duzenle);

    auto* ozet = new QWidget;
    auto* ol = new QHBoxLayout(ozet);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->setSpacing(12);
    const auto odeyen = std::count_if(t.katilimcilar.begin(), t.katilimcilar.end(),
                                      [](const Katilimci& k) { return k.odendi; });
    // The cards stand level at the top, whether or not they carry a note.
    auto* katilimci = new OzetKart(u"Katılımcı"_s,
                                   QString::number(t.katilimcilar.size()) + u" / "_s + QString::number(t.kapasite),
                                   std::nullopt, QString(), 170);
    katilimci->setObjectName(u"katilimciKarti"_s);
    ol->addWidget(katilimci, 0, Qt::AlignTop);
    auto* odeyenKarti = new OzetKart(u"Ücret ödeyen"_s, QString::number(odeyen), std::nullopt,
                                     u"Toplanan "_s + money::formatTl(t.ucret * odeyen), 170);
    odeyenKarti->setObjectName(u"odeyenKarti"_s);
    ol->addWidget(odeyenKarti, 0, Qt::AlignTop);
    const auto sampiyon = t.katilimci(t.sampiyonId);
    if (sampiyon) {
        auto* k = new OzetKart(u"Şampiyon"_s, sampiyon->ad, r.uyari, QString(), 220);
        k->setObjectName(u"sampiyonKarti"_s);
        ol->addWidget(k, 0, Qt::AlignTop);
    }
    // The prize leaves the till once: the button goes once it has been paid,
    // also for a payout written before the tournament kept its own mark.
    if (sampiyon && t.odulTutari > 0 && !SalonIslemleri::odulOdendiMi(_d, t)) {
        auto* odul = new QPushButton(u"Nakit ödülü ver ("_s + money::formatTl(t.odulTutari) + u')');
        odul->setObjectName(u"odulVer"_s);
        odul->setIcon(cerceveSimgesi(CerceveSimgesi::kupa, DareRenk::c(r.uyari), 18));
        connect(odul, &QPushButton::clicked, this,
                sonra(this, [id = t.id](TurnuvaScreen* s) {
                    if (const auto g = SalonIslemleri::turnuva(s->_d, id))
                        s->_odulVer(*g);
                }));
        ol->addWidget(odul, 0, Qt::AlignVCenter);
    }
    ol->addStretch(1);
    auto* ust = new Panel(t.ad, alt, sag, ozet);
    ust->setObjectName(u"ozet"_s);
    l->addWidget(ust);
    l->addWidget(_katilimcilar(t));

    if (!t.turlar.isEmpty()) {
        QPointer<TurnuvaScreen> g(this);
        FiksturPaneli::Isler is;
        is.kazandi = [g, id = t.id](qsizetype tur, qsizetype mac, const QString& kazanan) {
            if (g)
                SalonIslemleri::macSonucu(g->_d, id, tur, mac, kazanan);
        };
        is.skorGir = [g, id = t.id](qsizetype tur, qsizetype mac) {
            if (g)
                g->_skorGir(id, tur, mac);
        };
        auto* kaydirma = new QScrollArea;
        kaydirma->setObjectName(u"fiksturKaydirma"_s);
        kaydirma->setFrameShape(QFrame::NoFrame);
        kaydirma->setWidgetResizable(true);
        kaydirma->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As wide as the page gives; a wider bracket scrolls sideways.
        kaydirma->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* fikstur = new FiksturPaneli(t, is);
        kaydirma->setWidget(fikstur);
        kaydirma->setFixedHeight(fikstur->sizeHint().height() + kaydirma->horizontalScrollBar()->sizeHint().height()
                                 + 4);
        l->addWidget(new Panel(u"Fikstür"_s,
                               u"Maçı kazananın yanındaki \"Çıkar\" düğmesine bas: oyuncu hemen üst turdaki yerine "
                               u"geçer. Yanlış işaretlediysen \"Kazandı\"ya tekrar bas ya da diğer oyuncuyu çıkar; üst "
                               u"turlar kendiliğinden düzelir."_s,
                               nullptr, kaydirma));
    }
    return w;
}

QWidget* TurnuvaScreen::_katilimcilar(const Turnuva& t)
{
    const DareRenk& r = renk();
    const bool kayit = t.durum == TurnuvaDurumu::kayit;
    QWidget* sondaki = nullptr;
    if (kayit) {
        sondaki = new QWidget;
        auto* sl = new QHBoxLayout(sondaki);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        auto* ekle = new QPushButton(u"+ Ekle"_s);
        ekle->setObjectName(u"katilimciEkle"_s);
        ekle->setEnabled(t.katilimcilar.size() < t.kapasite);
        connect(ekle, &QPushButton::clicked, this, sonra(this, [id = t.id](TurnuvaScreen* s) {
                    if (const auto g = SalonIslemleri::turnuva(s->_d, id))
                        s->_katilimciEkle(*g);
                }));
        sl->addWidget(ekle);
        auto* baslat = new QPushButton(u"Kura çek, başlat"_s);
        baslat->setObjectName(u"baslat"_s);
        baslat->setProperty("dolu", true);
        baslat->setEnabled(t.katilimcilar.size() >= 2);
        connect(baslat, &QPushButton::clicked, this, sonra(this, [id = t.id](TurnuvaScreen* s) {
                    if (const auto g = SalonIslemleri::turnuva(s->_d, id))
                        s->_baslat(*g);
                }));
        sl->addWidget(baslat);
    }
    auto* ic = new QWidget;
    if (t.katilimcilar.isEmpty()) {
        auto* l = new QVBoxLayout(ic);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(new BosDurum(u"Katılımcı yok."_s));
    } else {
        auto* akis = new AkisDuzeni(ic, 8, 8);
        for (const Katilimci& k : t.katilimcilar) {
            // Nobody owes anything in a free tournament.
            const bool borclu = !k.odendi && t.ucret != 0;
            auto* cip = new QWidget;
            cip->setObjectName(u"katilimci"_s);
            cip->setProperty("katilimciId", k.id);
            auto* cl = new QHBoxLayout(cip);
            cl->setContentsMargins(0, 0, 0, 0);
            cl->setSpacing(0);
            auto* ad = new QPushButton(k.ad + (borclu ? u" · ödemedi"_s : QString()));
            ad->setObjectName(u"ad"_s);
            if (k.odendi)
                ad->setIcon(simge(Simge::onay, DareRenk::c(r.basari), 16));
            else if (borclu)
                ad->setIcon(cerceveSimgesi(CerceveSimgesi::zamanlayici, DareRenk::c(r.uyari), 16));
            ad->setStyleSheet(u"QPushButton { color: %1; border: 1px solid %2; border-radius: 14px; "
                              u"padding: 4px 12px; background: %3; }"_s.arg(
                                  DareRenk::c(borclu ? r.uyari : r.yazi).name(),
                                  DareRenk::c(borclu ? r.uyariKenar : r.kenar).name(), DareRenk::c(r.panel).name()));
            if (borclu) {
                ad->setCursor(Qt::PointingHandCursor);
                ad->setToolTip(u"Ödedi olarak işaretle"_s);
                connect(ad, &QPushButton::clicked, this, sonra(this, [id = t.id, kid = k.id](TurnuvaScreen* s) {
                            const auto g = SalonIslemleri::turnuva(s->_d, id);
                            const auto kk = g ? g->katilimci(kid) : std::nullopt;
                            if (kk)
                                s->_odedi(*g, *kk);
                        }));
            } else {
                ad->setFocusPolicy(Qt::NoFocus);
            }
            cl->addWidget(ad);
            if (kayit) {
                auto* cikar = new QToolButton;
                cikar->setObjectName(u"cikar"_s);
                cikar->setIcon(simge(Simge::kapat, DareRenk::c(r.yaziSoluk), 14));
                cikar->setToolTip(duzIpucu(k.ad + u" kaydını sil"_s));
                cikar->setAccessibleName(k.ad + u" kaydını sil"_s);
                cikar->setAutoRaise(true);
                connect(cikar, &QToolButton::clicked, this, sonra(this, [id = t.id, kid = k.id](TurnuvaScreen* s) {
                            SalonIslemleri::katilimciCikar(s->_d, id, kid);
                        }));
                cl->addWidget(cikar);
            }
            akis->addWidget(cip);
        }
    }
    auto* panel = new Panel(u"Katılımcılar"_s, QString(), sondaki, ic);
    panel->setObjectName(u"katilimcilar"_s);
    return panel;
}

void TurnuvaScreen::_duzenle(const std::optional<Turnuva>& t)
{
    QPointer<TurnuvaScreen> g(this);
    Modal<TurnuvaPenceresi> p(this, _d, t);
    p.exec();
    if (!g || !p || p->sonuc() == TurnuvaPenceresi::Sonuc::vazgec)
        return;
    const Turnuva girilen = p->turnuva();
    // What changed meanwhile (a participant, a result) stays: only the
    // dialog's own fields are taken.
    std::optional<Turnuva> kayit = t ? SalonIslemleri::turnuva(_d, t->id) : std::nullopt;
    if (t && !kayit)
        return;
    if (p->sonuc() == TurnuvaPenceresi::Sonuc::iptal) {
        kayit->durum = TurnuvaDurumu::iptal;
        SalonIslemleri::turnuvaKaydet(_d, *kayit);
        return;
    }
    if (!kayit) {
        kayit = Turnuva();
        kayit->id = _d.yeniId(u"t"_s);
        kayit->durum = TurnuvaDurumu::kayit;
    }
    kayit->ad = girilen.ad;
    kayit->tarih = girilen.tarih;
    kayit->oyunId = girilen.oyunId;
    kayit->ucret = girilen.ucret;
    kayit->odul = girilen.odul;
    kayit->odulTutari = girilen.odulTutari;
    kayit->kapasite = girilen.kapasite;
    _secili = kayit->id;
    SalonIslemleri::turnuvaKaydet(_d, *kayit);
}

void TurnuvaScreen::_katilimciEkle(const Turnuva& t)
{
    QPointer<TurnuvaScreen> g(this);
    Modal<KatilimciPenceresi> p(this, _d, t);
    if (p.exec() != QDialog::Accepted || !g)
        return;
    if (const auto red = SalonIslemleri::katilimciEkle(_d, t.id, p->ad(), p->musteriId(), p->telefon(), p->odeme()))
        widgets::bildir(this, *red);
}

std::optional<PayMethod> TurnuvaScreen::_yontemSor(const Turnuva& t, const Katilimci& k)
{
    Modal<YontemSorPenceresi> p(this, k.ad + u" · "_s + money::formatTl(t.ucret));
    p.exec();
    return p ? p->secilen() : std::nullopt;
}

void TurnuvaScreen::_odedi(const Turnuva& t, const Katilimci& k)
{
    if (k.odendi || t.ucret == 0)
        return;
    QPointer<TurnuvaScreen> g(this);
    const auto y = _yontemSor(t, k);
    if (g && y)
        SalonIslemleri::katilimciOdedi(_d, t.id, k.id, *y);
}

void TurnuvaScreen::_baslat(const Turnuva& t)
{
    QPointer<TurnuvaScreen> g(this);
    const auto odemeyen = std::count_if(t.katilimcilar.begin(), t.katilimcilar.end(),
                                        [](const Katilimci& k) { return !k.odendi; });
    // A free tournament has nobody to ask about.
    if (t.ucret != 0 && odemeyen > 0
        && !widgets::onayIste(this, QString::number(odemeyen) + u" kişi ücret ödemedi. Yine de başlatılsın mı?"_s))
        return;
    if (!g)
        return;
    if (const auto red = SalonIslemleri::turnuvaBaslat(_d, t.id))
        widgets::bildir(this, *red);
}

void TurnuvaScreen::_skorGir(const QString& turnuvaId, qsizetype tur, qsizetype mac)
{
    const auto saklanan = SalonIslemleri::turnuva(_d, turnuvaId);
    if (!saklanan)
        return;
    Turnuva t = SalonIslemleri::fiksturuKur(*saklanan);
    t.durum = saklanan->durum;
    if (tur < 0 || tur >= t.turlar.size() || mac < 0 || mac >= t.turlar[tur].size())
        return;
    const Eslesme e = t.turlar[tur][mac];
    const auto a = t.katilimci(e.a);
    const auto b = t.katilimci(e.b);
    if (!a || !b || !fikstur::oynanabilir(t, e))
        return;
    QPointer<TurnuvaScreen> g(this);
    Modal<SkorPenceresi> p(this, *a, *b, e);
    if (p.exec() != QDialog::Accepted || !g || !p->kazanan())
        return;
    SalonIslemleri::macSonucu(_d, turnuvaId, tur, mac, p->kazanan(), p->skor());
}

void TurnuvaScreen::_odulVer(const Turnuva& t)
{
    const auto s = t.katilimci(t.sampiyonId);
    QPointer<TurnuvaScreen> g(this);
    if (!widgets::onayIste(this, money::formatTl(t.odulTutari) + u" ödül kasadan "_s + (s ? s->ad : QString())
                                     + u" adına çıkarılsın mı?"_s))
        return;
    if (!g)
        return;
    const auto simdiki = SalonIslemleri::turnuva(_d, t.id);
    if (!simdiki || SalonIslemleri::odulOdendiMi(_d, *simdiki))
        return;
    SalonIslemleri::odulVerildi(_d, t.id);
    widgets::bildir(this, u"Ödül kasadan çıkış olarak yazıldı."_s);
}
