#include "features/dare/sure_ac_dialog.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/dare_ekleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The time presets; none is open-ended.
const QList<std::optional<qint64>> _sureler{30, 60, 90, 120, 180, std::nullopt};
const QList<qint64> _hazirTutarlar{100, 200, 300, 500};

QString sureEtiketi(const std::optional<qint64>& dk)
{
    if (!dk)
        return u"Süresiz"_s;
    if (*dk < 60 || *dk % 60 != 0)
        return QString::number(*dk) + u" dk"_s;
    return QString::number(*dk / 60) + u" saat"_s;
}

QString sureYazi(qint64 dakika) { return widgets::sureYazi(std::chrono::minutes(dakika)); }

QString saatYazi(const Tarih& t) { return ortak::dakikaSaat(t.gunDakikasi()); }

QWidget* akis(const QList<QWidget*>& ogeler)
{
    auto* w = new QWidget;
    auto* l = new AkisDuzeni(w, 8, 8);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* o : ogeler)
        l->addWidget(o);
    return w;
}

QWidget* sutun(QVBoxLayout*& l, int ara = 8)
{
    auto* w = new QWidget;
    l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    return w;
}

QLabel* yazi(const QString& metin, int piksel, int kalinlik, QRgb renk, const QString& ad = QString())
{
    QLabel* l = duzYazi(metin, piksel, kalinlik, renk);
    l->setWordWrap(true);
    if (!ad.isEmpty())
        l->setObjectName(ad);
    return l;
}

// A computer screen on its stand, drawn in the line style of the kit's icons.
QPixmap bilgisayarSimgesi(const QColor& renk, int boyut)
{
    const qreal oran = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(boyut, boyut) * oran);
    pm.setDevicePixelRatio(oran);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(renk, boyut / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal b = boyut;
    p.drawRoundedRect(QRectF(b * 0.1, b * 0.14, b * 0.8, b * 0.54), b * 0.06, b * 0.06);
    p.drawLine(QPointF(b * 0.5, b * 0.68), QPointF(b * 0.5, b * 0.82));
    p.drawLine(QPointF(b * 0.32, b * 0.84), QPointF(b * 0.68, b * 0.84));
    return pm;
}

QPushButton* metinDugmesi(const QString& metin, const QIcon& ikon, const QString& ad)
{
    auto* b = new QPushButton(ikon, metin);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

// --- opening ------------------------------------------------------------------------------

SureAcDialog::SureAcDialog(DareStore& d, const Station& station, const SureAcGirdileri& girdi, QWidget* parent)
    : QDialog(parent), _d(d), _station(station), _girdi(girdi)
{
    setObjectName(u"sureAcDialog"_s);
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, DareRenk::c(renk().panel));
    setPalette(p);
    setMaximumWidth(enGenis);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 20, 24, 16);
    duzen->setSpacing(12);

    auto* ust = new QWidget;
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(12);
    _baslik = yazi(QString(), 20, 700, renk().yazi, u"sureAcBasligi"_s);
    _altBaslik = yazi(QString(), 13, 500, renk().yaziSoluk, u"sureAcAltBasligi"_s);
    _altBaslik->setWordWrap(false);
    ul->addWidget(_baslik, 1);
    ul->addWidget(_altBaslik, 0, Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(ust);

    _kaydirma = new QScrollArea;
    _kaydirma->setObjectName(u"sureAcKaydirma"_s);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    duzen->addWidget(_kaydirma, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addStretch(1);
    _vazgec = new QPushButton(u"Vazgeç"_s);
    _vazgec->setObjectName(u"vazgec"_s);
    _vazgec->setAutoDefault(false);
    _ac = new QPushButton(u"Süreyi aç"_s);
    _ac->setObjectName(u"sureyiAc"_s);
    _ac->setProperty("dolu", true);
    _ac->setAutoDefault(false);
    _ac->setDefault(true);
    dugmeler->addWidget(_vazgec, 1);
    dugmeler->addWidget(_ac, 2);
    duzen->addLayout(dugmeler);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ac, &QPushButton::clicked, this, &SureAcDialog::sureyiAc);

    baslangic();
    // As wide as the window allows up to 900, as high as the content needs.
    QSize pencere(enGenis + 48, 688);
    if (parent)
        pencere = parent->window()->size();
    const int genislik = std::min(enGenis, std::max(360, pencere.width() - 48));
    resize(genislik, std::max(320, pencere.height() - 48));
    _ikiSutun = width() >= ikiSutunGenisligi;
    ciz();
}

void SureAcDialog::yukseklikAyarla()
{
    QSize pencere(enGenis + 48, 688);
    if (parentWidget())
        pencere = parentWidget()->window()->size();
    const int enFazla = std::max(320, pencere.height() - 48);
    layout()->activate();
    const int genislik = _kaydirma->viewport()->width();
    int govde = _govde->heightForWidth(genislik);
    if (govde < 0)
        govde = _govde->sizeHint().height();
    const int cerceve = height() - _kaydirma->viewport()->height();
    resize(width(), std::clamp(govde + cerceve, 320, enFazla));
}

SureAcDialog::~SureAcDialog() = default;

bool SureAcDialog::ac(QWidget* baglam, DareStore& d, const Station& station, const SureAcGirdileri& girdi)
{
    SureAcDialog p(d, station, girdi, baglam ? baglam->window() : nullptr);
    return p.exec() == QDialog::Accepted;
}

void SureAcDialog::zemineTak()
{
    dare_screen::ekler().sureAc = [](QWidget* baglam, DareStore& d, const Station& s,
                                     const std::optional<SimTalep>& talep, std::function<void()> bitti) {
        QPointer<QWidget> gozcu(baglam);
        ac(baglam, d, s, {.simTalep = talep});
        if (gozcu && bitti)
            bitti();
    };
}

void SureAcDialog::baslangic()
{
    Durum& s = _durum;
    // 1. No game; a client station's request sets the time.
    s.oyunId.reset();
    if (_girdi.simTalep)
        s.sure = _girdi.simTalep->dakika;

    // 2. Controllers of the table's own that lie ready on it.
    if (_d.modul(Modul::kolTakibi) && !_station.kolsuz()) {
        int hazir = 0;
        for (const Kol& k : SalonIslemleri::verilebilirKollar(_d, _station.id, _station.psType))
            if (k.masaId == _station.id && !SalonIslemleri::kolKullanildigiMasa(_d, k.id))
                ++hazir;
        if (hazir >= 1 && hazir <= 4)
            s.kolSayisi = hazir;
    }

    // 3. The waiting guest.
    std::optional<Bekleyen> bekleyen;
    if (_girdi.bekleyenId)
        bekleyen = SalonIslemleri::bekleyen(_d, *_girdi.bekleyenId);

    // 4. The minutes asked for.
    qint64 istenen = _girdi.sureDk >= 0 ? _girdi.sureDk : (bekleyen ? bekleyen->sureTercih : -1);
    if (istenen == 0) {
        s.sure.reset();
        s.elleSure = false;
    } else if (istenen > 0) {
        s.sure = istenen;
        s.elleSure = !_sureler.contains(std::optional<qint64>(istenen));
    }

    // 5. The persons asked for.
    std::optional<qint64> kisi = _girdi.kisi;
    if (!kisi && bekleyen)
        kisi = bekleyen->kisi;
    if (kisi && !_station.kolsuz())
        s.kolSayisi = int(std::clamp<qint64>(*kisi, 1, 4));

    // 6. Billiards.
    if (_station.bilardo()) {
        std::optional<QString> musteriId = _girdi.musteriId;
        if (!musteriId && bekleyen)
            musteriId = bekleyen->musteriId;
        std::optional<Musteri> musteri;
        if (musteriId)
            musteri = MusteriIslemleri::musteri(_d, musteriId);
        s.bilardo.baslat(_station.psType, kisi, musteri);
    }

    // 7. The wished game.
    const QString oyunTercih = bekleyen ? bekleyen->oyunTercih : QString();
    if (!oyunTercih.isEmpty()) {
        if (_station.bilardo()) {
            s.bilardo.oyunTercihi(_station.psType, oyunTercih);
        } else {
            for (const Game& g : _d.oyunlarFor(_station.psType))
                if (g.name == oyunTercih) {
                    s.oyunId = g.id;
                    break;
                }
        }
    }

    // 8. The wished device kind, only where a room prices it apart.
    std::optional<QString> cihaz = _girdi.konsol;
    if (!cihaz && bekleyen && !bekleyen->tercih.isEmpty())
        cihaz = bekleyen->tercih;
    if (cihaz && *cihaz != _station.psType && _d.odaliMasa(_station) && _d.cihazlar().contains(*cihaz))
        s.secilenCihaz = cihaz;
}

// --- values of a drawing ------------------------------------------------------------------

SureAcDialog::Degerler SureAcDialog::degerler() const
{
    const Durum& s = _durum;
    const PricingEngine& motor = *_d.engine;
    Degerler v;
    v.now = saat::simdi();
    v.bilardoMasasi = _station.bilardo();
    v.cihaz = s.secilenCihaz.value_or(_station.psType);
    v.fiyatAcilabilir = _d.fiyatDegisebilir(_station) && !_girdi.ucretsiz;
    const int kol = v.bilardoMasasi ? int(s.bilardo.oyuncular.size()) : s.kolSayisi;
    v.config = _d.configFor(_station, {.cihaz = s.secilenCihaz,
                                       .controllers = kol,
                                       .gameId = s.oyunId,
                                       .kisiBasi = v.bilardoMasasi && s.bilardo.ucret == BilardoUcret::kisiBasi,
                                       .ozelUcret = v.fiyatAcilabilir ? s.ozelUcret : std::nullopt});
    v.tutarAcik = _d.modul(Modul::tutaraGore);
    const bool tutaraGore = s.tutaraGore && v.tutarAcik;
    v.butce = std::max<qint64>(0, money::tlOku(_tutarMetni).value_or(0));
    v.butceDakika = tutaraGore ? motor.minutesForBudget(v.config, v.now, v.butce) : 0;
    v.asgariUcret = motor.costFor(v.config, v.now, 1);
    if (tutaraGore)
        v.planDakika = v.butceDakika >= 1 ? std::optional<qint64>(v.butceDakika) : std::nullopt;
    else
        v.planDakika = s.sure;
    v.acilabilir = tutaraGore ? v.butceDakika > 0 : (!s.sure || *s.sure > 0);
    v.onizleme = motor.compute({SessionPhase{v.now, v.config}}, v.now.addMins(v.planDakika.value_or(60)), false);
    if (!_girdi.ucretsiz) {
        const qint64 tutar = v.onizleme.amount();
        v.tahmin = tutar > 0 ? money::roundUpTo(tutar, 500) : tutar;
    }
    if (s.oyunId)
        for (const Game& g : _d.oyunlar)
            if (g.id == *s.oyunId) {
                v.oyun = g;
                break;
            }
    v.oyuncuSiniri = v.oyun ? std::clamp(v.oyun->maxPlayers, 1, 4) : 4;
    v.oyunlarAcik = _d.modul(Modul::oyunTakibi) && !_station.kolsuz();
    v.kollarAcik = _d.modul(Modul::kolTakibi) && !_station.kolsuz();
    if (v.kollarAcik)
        v.uygunKollar = SalonIslemleri::verilebilirKollar(_d, _station.id, v.cihaz);
    if (s.kolSecimiElle) {
        for (const QString& id : s.secilenKollar)
            if (std::any_of(v.uygunKollar.begin(), v.uygunKollar.end(), [&](const Kol& k) { return k.id == id; }))
                v.verilecekKollar << id;
    } else {
        for (const Kol& k : v.uygunKollar) {
            if (v.verilecekKollar.size() >= s.kolSayisi)
                break;
            if (k.masaId == _station.id && !SalonIslemleri::kolKullanildigiMasa(_d, k.id))
                v.verilecekKollar << k.id;
        }
    }
    v.onOdemeAcik = _d.modul(Modul::onOdeme) && !_girdi.ucretsiz && v.planDakika && v.acilabilir;
    v.onOdemeTutari = tutaraGore ? v.butce : v.tahmin;
    return v;
}

QString SureAcDialog::isim(const std::optional<QString>& id, int tur) const
{
    if (!id)
        return QString();
    switch (tur) {
    case 0:
        if (auto b = SalonIslemleri::bekleyen(_d, *id))
            return b->ad;
        break;
    case 1:
        if (auto r = SalonIslemleri::randevu(_d, *id))
            return r->ad;
        break;
    default:
        if (auto m = MusteriIslemleri::musteri(_d, id))
            return m->ad;
        break;
    }
    return QString();
}

QString SureAcDialog::baslikYazisi() const
{
    QString b = _station.name + u" · Süre aç"_s;
    if (_girdi.bekleyenId)
        b += u" · "_s + isim(_girdi.bekleyenId, 0);
    if (_girdi.randevuId)
        b += u" · "_s + isim(_girdi.randevuId, 1) + u" (randevu)"_s;
    if (_girdi.musteriId)
        b += u" · "_s + isim(_girdi.musteriId, 2) + u" (üye)"_s;
    if (_girdi.ucretsiz)
        b += u" · ÜCRETSİZ"_s;
    return b;
}

// --- drawing ------------------------------------------------------------------------------

void SureAcDialog::resizeEvent(QResizeEvent* olay)
{
    QDialog::resizeEvent(olay);
    const bool iki = width() >= ikiSutunGenisligi;
    if (iki != _ikiSutun) {
        _ikiSutun = iki;
        ciz();
    }
}

void SureAcDialog::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The clock has moved since the dialog was built.
    ciz();
    if (!_boyutlandi) {
        _boyutlandi = true;
        yukseklikAyarla();
    }
}

void SureAcDialog::ciz()
{
    // The control that had the keyboard gets it back in the new drawing, so
    // a chip pressed with Space or a field being typed in keeps the focus.
    QString odak = _odaklanacak;
    int imlec = -1;
    _odaklanacak.clear();
    if (QWidget* f = QApplication::focusWidget(); odak.isEmpty() && f && _govde && _govde->isAncestorOf(f)) {
        odak = f->objectName();
        if (auto* satir = qobject_cast<QLineEdit*>(f))
            imlec = satir->cursorPosition();
    }
    const int kayma = _kaydirma->verticalScrollBar()->value();
    // On a billiard table the players are the persons of the price.
    if (_station.bilardo())
        _durum.kolSayisi = int(_durum.bilardo.oyuncular.size());

    const Degerler v = degerler();
    _baslik->setText(baslikYazisi());
    _altBaslik->setText(v.cihaz + u" · "_s + _station.alan);

    auto* govde = new QWidget;
    govde->setObjectName(u"sureAcGovdesi"_s);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 4, 12, 4);
    l->setSpacing(14);

    QWidget* sol = solSutun(v);
    QWidget* sag = sureSutunu(v);
    // Beside a tall left column the price, the prepayment and the estimate
    // stand under the time, so that a window of 640 shows them unscrolled.
    QList<QWidget*> altlar;
    if (v.fiyatAcilabilir)
        altlar << fiyatSatiri(v);
    if (v.onOdemeAcik)
        altlar << onOdemeKutusu(v);
    altlar << tahminKutusu(v);
    if (_ikiSutun) {
        auto* sl = static_cast<QVBoxLayout*>(sag->layout());
        sl->addSpacing(6);
        for (QWidget* a : std::as_const(altlar))
            sl->addWidget(a);
        altlar.clear();
    }
    if (_ikiSutun) {
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(20);
        sl->addWidget(sol, 1, Qt::AlignTop);
        auto* cizgi = new QWidget;
        cizgi->setFixedSize(1, 190);
        cizgi->setAutoFillBackground(true);
        QPalette cp = cizgi->palette();
        cp.setColor(QPalette::Window, DareRenk::c(renk().kenar));
        cizgi->setPalette(cp);
        sl->addWidget(cizgi, 0, Qt::AlignTop);
        sl->addWidget(sag, 1, Qt::AlignTop);
        l->addWidget(satir);
    } else {
        l->addWidget(sol);
        l->addWidget(sag);
    }
    for (QWidget* a : std::as_const(altlar))
        l->addWidget(a);
    l->addStretch(1);

    QWidget* eski = _kaydirma->takeWidget();
    _kaydirma->setWidget(govde);
    _govde = govde;
    if (eski) {
        // The old drawing may be running the handler that asked for this one.
        eski->hide();
        eski->deleteLater();
    }
    _kaydirma->verticalScrollBar()->setValue(kayma);

    const bool yontemEksik = v.onOdemeAcik && _durum.onOdemeAl && !_durum.onOdemeYontem;
    _ac->setEnabled(v.acilabilir && !yontemEksik);

    if (!odak.isEmpty())
        if (auto* w = govde->findChild<QWidget*>(odak); w && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* satir = qobject_cast<QLineEdit*>(w); satir && imlec >= 0)
                satir->setCursorPosition(std::min<int>(imlec, int(satir->text().size())));
        }
}

QWidget* SureAcDialog::solSutun(const Degerler& v)
{
    const DareRenk& r = renk();
    if (v.bilardoMasasi)
        return bilardo_bolumu::_bilardoBolumu(this, _d, _station.psType, _durum.bilardo, [this] { ciz(); });
    if (_station.psType == u"PC"_s || _station.psType == u"Simülatör"_s) {
        const bool bagli = ajan_durumu::bagli(_station.id);
        QVBoxLayout* l;
        QWidget* w = sutun(l);
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(12);
        auto* ikon = new QLabel;
        const bool pc = _station.psType == u"PC"_s;
        ikon->setPixmap(pc ? bilgisayarSimgesi(DareRenk::c(r.yaziSoluk), 28)
                           : cerceveSimgesi(CerceveSimgesi::yaris, DareRenk::c(r.yaziSoluk), 28).pixmap(28, 28));
        sl->addWidget(ikon, 0, Qt::AlignTop);
        QVBoxLayout* yl;
        QWidget* yazilar = sutun(yl, 6);
        if (pc) {
            yl->addWidget(yazi(u"Bilgisayar. Ücret, PC saatlik fiyatından hesaplanır. "_s
                                   + (bagli ? u"zelvanto QOR bağlı."_s
                                            : u"zelvanto QOR bağlı değil: süre açılır ama ekran kilidi çalışmaz."_s),
                               13, 500, bagli ? r.yaziSoluk : r.uyari, u"ajanSatiri"_s));
        } else {
            yl->addWidget(yazi(u"Yarış simülatörü. Süre açılınca simülatörün ekranındaki kilit kalkar; süre bitince "
                               u"yeniden kilitlenir."_s,
                               13, 500, r.yaziSoluk));
            yl->addWidget(yazi(bagli ? u"● zelvanto QOR bağlı"_s
                                     : u"○ zelvanto QOR bağlı değil: süre yine açılır ama ekran kilidi çalışmaz."_s,
                               13, 700, bagli ? r.basari : r.uyari, u"ajanSatiri"_s));
        }
        sl->addWidget(yazilar, 1);
        l->addWidget(satir);
        return w;
    }
    return konsolSutunu(v);
}

QWidget* SureAcDialog::konsolSutunu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    QVBoxLayout* l;
    QWidget* w = sutun(l);

    // The device kind.
    l->addWidget(new Baslik(u"Cihaz (müşteri isterse değiştir)"_s));
    {
        QList<QWidget*> cipler;
        for (const QString& c : _d.cihazlar()) {
            auto* cip = new Secim(c, c == v.cihaz, [this, c] {
                Durum& s = _durum;
                s.secilenCihaz = c == _station.psType ? std::nullopt : std::optional(c);
                if (s.oyunId) {
                    const QList<Game> oyunlar = _d.oyunlarFor(c);
                    if (std::none_of(oyunlar.begin(), oyunlar.end(), [&](const Game& g) { return g.id == *s.oyunId; }))
                        s.oyunId.reset();
                }
                ciz();
            });
            cip->setObjectName(u"cihaz-"_s + c);
            cipler << cip;
        }
        l->addWidget(akis(cipler));
    }
    if (_d.odaliMasa(_station))
        l->addWidget(yazi(_station.alan + u" taban ücreti "_s + money::formatTl(_d.odaTabani(_station))
                              + u"/sa, cihazın fiyatının üstüne eklenir."_s,
                          12, 500, r.yaziSoluk, u"odaTabani"_s));

    // The controller count.
    l->addWidget(new Baslik(u"Kol sayısı"_s));
    {
        QList<QWidget*> cipler;
        for (int n = 1; n <= 4; ++n) {
            const bool etkin = n <= v.oyuncuSiniri;
            const QString ipucu = etkin || !v.oyun ? QString()
                                                   : v.oyun->name + u" en fazla "_s + QString::number(v.oyuncuSiniri)
                                                         + u" kişilik"_s;
            auto* cip = new Secim(QString::number(n) + u" kol"_s, s.kolSayisi == n, [this, n] {
                _durum.kolSayisi = n;
                ciz();
            }, etkin, QString(), ipucu);
            cip->setObjectName(u"kol-"_s + QString::number(n));
            cipler << cip;
        }
        l->addWidget(akis(cipler));
    }

    // The game.
    if (v.oyunlarAcik) {
        l->addWidget(new Baslik(u"Oyun"_s));
        QList<QWidget*> cipler;
        auto* yok = new Secim(u"Seçmeden aç"_s, !s.oyunId, [this] {
            _durum.oyunId.reset();
            ciz();
        });
        yok->setObjectName(u"oyun-yok"_s);
        cipler << yok;
        for (const Game& g : _d.oyunlarFor(v.cihaz)) {
            const QString alt = g.maxPlayers == 1 ? u"tek kişilik"_s
                                                  : u"en fazla "_s + QString::number(g.maxPlayers) + u" kişi"_s;
            auto* cip = new Secim(g.name, s.oyunId == g.id, [this, g] {
                Durum& s = _durum;
                if (s.oyunId == g.id) {
                    s.oyunId.reset();
                } else {
                    s.oyunId = g.id;
                    if (g.maxPlayers < s.kolSayisi)
                        s.kolSayisi = std::clamp(g.maxPlayers, 1, 4);
                }
                ciz();
            }, true, alt);
            cip->setObjectName(u"oyun-"_s + g.id);
            cipler << cip;
        }
        l->addWidget(akis(cipler));
        if (v.oyun && v.oyuncuSiniri <= 3)
            l->addWidget(yazi(v.oyun->name + u" en fazla "_s + QString::number(v.oyuncuSiniri)
                                  + u" kişiyle oynanır; fazla kol seçenekleri kapandı."_s,
                              12, 700, r.uyari, u"oyunUyarisi"_s));
    }

    // The controllers handed to the table.
    if (v.kollarAcik) {
        auto* ust = new QWidget;
        auto* ul = new QHBoxLayout(ust);
        ul->setContentsMargins(0, 0, 0, 0);
        ul->setSpacing(10);
        ul->addWidget(new Baslik(u"Verilen kollar"_s));
        if (!v.verilecekKollar.isEmpty() && v.verilecekKollar.size() != s.kolSayisi)
            ul->addWidget(yazi(QString::number(v.verilecekKollar.size()) + u" kol seçildi, ücret "_s
                                   + QString::number(s.kolSayisi) + u" kola göre"_s,
                               11, 700, r.uyari, u"kolNotu"_s));
        if (auto* n = ust->findChild<QLabel*>(u"kolNotu"_s))
            n->setWordWrap(false);
        ul->addStretch(1);
        l->addWidget(ust);
        if (v.uygunKollar.isEmpty()) {
            l->addWidget(yazi(u"Bu cihaza uygun sağlam kol yok. Kollar ekranından ekleyebilirsin."_s, 13, 500,
                              r.yaziSoluk, u"kolYok"_s));
        } else {
            QList<QWidget*> cipler;
            bool baskaMasada = false;
            for (const Kol& k : v.uygunKollar) {
                const bool verilecek = v.verilecekKollar.contains(k.id);
                const bool baskaMasanin = k.masaId && *k.masaId != _station.id && _d.stationById(*k.masaId);
                if (baskaMasanin)
                    baskaMasada = true;
                if (!s.digerMasaKollari && baskaMasanin && !verilecek)
                    continue;
                const std::optional<QString> kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
                QString yer;
                if (kullanan) {
                    const Station* m = _d.stationById(*kullanan);
                    yer = (m ? m->name : QString()) + u" oyunda"_s;
                } else if (k.masaId == _station.id) {
                    yer = u"bu masanın"_s;
                } else if (!k.masaId || !_d.stationById(*k.masaId)) {
                    yer = u"depodan"_s;
                } else {
                    yer = _d.stationById(*k.masaId)->name + u"'ten"_s;
                }
                const QString id = k.id;
                const QString etiket = k.kod.isEmpty() ? k.ad : k.kod;
                auto* cip = new Secim(etiket, verilecek, [this, id, onceki = v.verilecekKollar] {
                    Durum& s = _durum;
                    if (!s.kolSecimiElle) {
                        s.secilenKollar = onceki;
                        s.kolSecimiElle = true;
                    }
                    if (s.secilenKollar.contains(id))
                        s.secilenKollar.removeAll(id);
                    else
                        s.secilenKollar << id;
                    ciz();
                }, !kullanan, yer);
                cip->setObjectName(u"verilenKol-"_s + k.id);
                cip->setAccessibleDescription(yer);
                cipler << cip;
            }
            l->addWidget(akis(cipler));
            if (!s.digerMasaKollari && baskaMasada) {
                auto* b = metinDugmesi(u"+ başka masadan kol al"_s, QIcon(), u"baskaMasadanKol"_s);
                connect(b, &QPushButton::clicked, this, [this] {
                    _durum.digerMasaKollari = true;
                    _odaklanacak = u"sureyiAc"_s;
                    ciz();
                });
                l->addWidget(b, 0, Qt::AlignLeft);
            }
        }
    }
    return w;
}

SayiKutusu* SureAcDialog::sayiKutusu(const QString& ad, QString& metin, const QString& sonek, int genislik, bool para)
{
    // The field reports a value; the dialog keeps the text as typed.
    auto kutu = std::make_shared<QPointer<SayiKutusu>>();
    QString* yer = &metin;
    const auto yazildi = [this, kutu, yer, ad] {
        if (*kutu)
            *yer = (*kutu)->metin();
        if (ad == u"fiyatAlani"_s)
            fiyatMetniDegisti();
        else if (ad != u"tutarAlani"_s)
            _elleSureDegisti();
        ciz();
    };
    SayiKutusu::Ayar ayar;
    ayar.sonek = sonek;
    ayar.genislik = genislik;
    SayiKutusu* k = nullptr;
    if (para) {
        k = SayiKutusu::paraKutusu(std::nullopt, [yazildi](std::optional<qint64>) { yazildi(); }, ayar);
    } else {
        ayar.ondalikOlur = false;
        ayar.enFazla = 99999;
        k = new SayiKutusu(std::nullopt, [yazildi](std::optional<double>) { yazildi(); }, ayar);
    }
    *kutu = k;
    k->alan()->setObjectName(ad);
    k->alan()->setMaxLength(para ? 12 : 5);
    k->alan()->setText(metin);
    k->alan()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return k;
}

void SureAcDialog::_elleSureDegisti()
{
    const qint64 saat = _saatMetni.toLongLong();
    const qint64 dakika = _dakikaMetni.toLongLong();
    _durum.sure = saat * 60 + dakika;
    _durum.elleSure = true;
}

void SureAcDialog::fiyatMetniDegisti()
{
    const std::optional<qint64> k = money::tlOku(_fiyatMetni);
    _durum.ozelUcret = k && *k >= 100 ? k : std::nullopt;
}

QWidget* SureAcDialog::sureSutunu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    if (!v.tutarAcik)
        s.tutaraGore = false;
    QVBoxLayout* l;
    QWidget* w = sutun(l);

    auto* ust = new QWidget;
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(6);
    ul->addWidget(new Baslik(u"Süre"_s));
    ul->addStretch(1);
    if (v.tutarAcik) {
        for (const bool tutar : {false, true}) {
            auto* c = new Secim(tutar ? u"Tutara göre"_s : u"Süreye göre"_s, s.tutaraGore == tutar, [this, tutar] {
                // The amount field takes the focus when it appears.
                if (tutar && !_durum.tutaraGore)
                    _odaklanacak = u"tutarAlani"_s;
                _durum.tutaraGore = tutar;
                ciz();
            });
            c->setObjectName(tutar ? u"tutaraGore"_s : u"sureyeGore"_s);
            ul->addWidget(c);
        }
    }
    l->addWidget(ust);

    if (!s.tutaraGore) {
        QList<QWidget*> cipler;
        for (const std::optional<qint64>& dk : _sureler) {
            auto* c = new Secim(sureEtiketi(dk), !s.elleSure && s.sure == dk, [this, dk] {
                _durum.sure = dk;
                _durum.elleSure = false;
                _saatMetni.clear();
                _dakikaMetni.clear();
                ciz();
            });
            c->setObjectName(u"sure-"_s + (dk ? QString::number(*dk) : u"suresiz"_s));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        sl->addWidget(yazi(u"Elle gir:"_s, 13, 500, r.yaziSoluk));
        sl->addWidget(sayiKutusu(u"saatAlani"_s, _saatMetni, u"sa"_s, 80, false));
        sl->addWidget(sayiKutusu(u"dakikaAlani"_s, _dakikaMetni, u"dk"_s, 80, false));
        if (s.elleSure && s.sure && *s.sure > 0) {
            QLabel* esit = yazi(u"= "_s + sureYazi(*s.sure), 14, 700, r.ana, u"elleSure"_s);
            esit->setWordWrap(false);
            sl->addWidget(esit);
        }
        sl->addStretch(1);
        l->addWidget(satir);
    } else {
        QList<QWidget*> cipler;
        for (const qint64 n : _hazirTutarlar) {
            auto* c = new Secim(QString::number(n) + u" TL"_s, _tutarMetni == QString::number(n), [this, n] {
                _tutarMetni = QString::number(n);
                ciz();
            });
            c->setObjectName(u"tutar-"_s + QString::number(n));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(8);
        sl->addWidget(yazi(u"Müşterinin verdiği tutar:"_s, 13, 500, r.yaziSoluk));
        SayiKutusu* tutar = sayiKutusu(u"tutarAlani"_s, _tutarMetni, u"TL"_s, 130, true);
        sl->addWidget(tutar);
        sl->addStretch(1);
        l->addWidget(satir);
        if (v.butce > 0 && v.butceDakika == 0)
            l->addWidget(yazi(u"Bu tutar en az süre ücretine yetmiyor (en az "_s + money::formatTl(v.asgariUcret)
                                  + u")."_s,
                              13, 700, r.uyari, u"tutarSonucu"_s));
        else if (v.butceDakika > 0)
            l->addWidget(yazi(money::formatTl(v.butce) + u" ile "_s + sureYazi(v.butceDakika) + u" oynanır · bitiş "_s
                                  + saatYazi(v.now.addMins(v.butceDakika)),
                              13, 700, r.ana, u"tutarSonucu"_s));
    }
    return w;
}

QWidget* SureAcDialog::fiyatSatiri(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    auto* w = new QWidget;
    w->setObjectName(u"fiyatSatiri"_s);
    // Wraps where the column is narrow.
    auto* l = new AkisDuzeni(w, 10, 6);
    l->setContentsMargins(0, 0, 0, 0);
    QLabel* ucret = yazi(u"Saat ücreti: "_s + money::formatTl(_d.engine->rateAt(v.now, v.config)) + u"/sa"_s
                             + (s.ozelUcret ? u" (elle)"_s : QString()),
                         14, 700, s.ozelUcret ? r.uyari : r.yazi, u"saatUcreti"_s);
    ucret->setWordWrap(false);
    l->addWidget(ucret);
    if (s.fiyatKutusuAcik)
        l->addWidget(sayiKutusu(u"fiyatAlani"_s, _fiyatMetni, u"TL/sa"_s, 130, true));
    const bool ac = !s.fiyatKutusuAcik && !s.ozelUcret;
    auto* b = metinDugmesi(ac ? u"Fiyatı değiştir"_s : u"Fiyat listesine dön"_s,
                           ac ? cerceveSimgesi(CerceveSimgesi::fiyatEtiketi, DareRenk::c(r.ana), 18)
                              : cerceveSimgesi(CerceveSimgesi::aktar, DareRenk::c(r.ana), 18),
                           u"fiyatDugmesi"_s);
    connect(b, &QPushButton::clicked, this, [this, ac] {
        Durum& s = _durum;
        if (ac) {
            s.fiyatKutusuAcik = true;
            _odaklanacak = u"fiyatAlani"_s;
        } else {
            s.fiyatKutusuAcik = false;
            s.ozelUcret.reset();
            _fiyatMetni.clear();
            _odaklanacak = u"fiyatDugmesi"_s;
        }
        ciz();
    });
    l->addWidget(b);
    return w;
}

QWidget* SureAcDialog::onOdemeKutusu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    QVBoxLayout* l;
    QWidget* ic = sutun(l, 6);
    auto* kutu = new QCheckBox(u"Ön ödeme al · "_s + money::formatTl(v.onOdemeTutari));
    kutu->setObjectName(u"onOdemeAl"_s);
    kutu->setFont(Tema::yazi(14, 700));
    kutu->setChecked(s.onOdemeAl);
    connect(kutu, &QCheckBox::toggled, this, [this](bool acik) {
        _durum.onOdemeAl = acik;
        ciz();
    });
    l->addWidget(kutu);
    l->addWidget(yazi(u"Para şimdi alınır; süre bitince hesap kendiliğinden kapanır, kasa uyarır. Erken kalkılırsa "
                      u"fazlası iade edilir."_s,
                      12, 500, r.yaziSoluk));
    if (s.onOdemeAl) {
        QList<QWidget*> cipler;
        for (const PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale}) {
            auto* c = new Secim(label(m), s.onOdemeYontem == m, [this, m] {
                _durum.onOdemeYontem = m;
                ciz();
            });
            c->setObjectName(u"yontem-"_s + label(m));
            cipler << c;
        }
        l->addWidget(akis(cipler));
        if (!s.onOdemeYontem)
            l->addWidget(yazi(u"Nakit mi, kart mı, havale mi?"_s, 12, 700, r.uyari, u"yontemUyarisi"_s));
    }
    auto* k = s.onOdemeAl ? new Kutu(ic, QMargins(14, 10, 14, 10), r.basariAcik, r.basariKenar)
                          : new Kutu(ic, QMargins(14, 10, 14, 10));
    k->setObjectName(u"onOdemeKutusu"_s);
    return k;
}

QWidget* SureAcDialog::tahminKutusu(const Degerler& v)
{
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QHBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);
    QVBoxLayout* dl;
    QWidget* dilimler = sutun(dl, 4);
    const QList<ChargeSegment>& parcalar = v.onizleme.segments;
    for (int i = 0; i < std::min<int>(3, int(parcalar.size())); ++i) {
        const ChargeSegment& c = parcalar[i];
        QLabel* d = yazi(saatYazi(c.start) + u" – "_s + saatYazi(c.end) + u" · "_s + money::formatTl(c.rate)
                             + u"/sa · "_s + money::formatTl(c.amount),
                         12, 500, r.anaKoyu, u"dilim"_s);
        dl->addWidget(d);
    }
    if (parcalar.size() > 3)
        dl->addWidget(yazi(u"+"_s + QString::number(parcalar.size() - 3) + u" fiyat dilimi daha"_s, 12, 500, r.anaKoyu,
                           u"dilimFazlasi"_s));
    dl->addStretch(1);
    l->addWidget(dilimler, 1);
    QVBoxLayout* sl;
    QWidget* sag = sutun(sl, 2);
    QLabel* etiket = yazi(v.planDakika ? u"Tahmini tutar"_s : u"İlk 1 saat tahmini"_s, 13, 700, r.anaKoyu,
                          u"tahminEtiketi"_s);
    etiket->setAlignment(Qt::AlignRight);
    etiket->setWordWrap(false);
    QLabel* tutar = yazi(money::formatTl(v.tahmin), 22, 800, r.anaKoyu, u"tahmin"_s);
    tutar->setAlignment(Qt::AlignRight);
    tutar->setWordWrap(false);
    sl->addWidget(etiket);
    sl->addWidget(tutar);
    l->addWidget(sag, 0, Qt::AlignTop);
    auto* k = new Kutu(ic, QMargins(14, 10, 14, 10), r.anaAcik, r.anaKenar);
    k->setObjectName(u"tahminKutusu"_s);
    return k;
}

// --- "Süreyi aç" ---------------------------------------------------------------------------

void SureAcDialog::sureyiAc()
{
    if (_aciliyor || !_ac->isEnabled())
        return;
    Degerler v = degerler();
    if (!v.acilabilir)
        return;
    const Durum& s = _durum;

    // 1. A hand price needs the right, or someone who holds it.
    std::optional<QString> fiyatOnaylayan;
    const std::optional<qint64> ozelUcret = v.fiyatAcilabilir ? s.ozelUcret : std::nullopt;
    if (ozelUcret) {
        QPointer<SureAcDialog> gozcu(this);
        _aciliyor = true;
        const std::optional<QString> ad =
            onay_penceresi::yetkiOnayi(this, _d.ayarlar,
                                       _station.name + u" masasını "_s + money::formatTl(*ozelUcret) + u"/sa ile açmak"_s,
                                       _d, Yetki::fiyatDegistirme);
        if (!gozcu || !isVisible())
            return;
        _aciliyor = false;
        if (!ad)
            return;
        if (!(_d.ayarlar && *ad == _d.ayarlar->secili.ad))
            fiyatOnaylayan = ad;
        // The approval took its time: price at the clock of the opening.
        v = degerler();
    }

    // 2. The guest and the appointment.
    std::optional<Bekleyen> bekleyen;
    if (_girdi.bekleyenId)
        bekleyen = SalonIslemleri::bekleyen(_d, *_girdi.bekleyenId);
    std::optional<Randevu> randevu;
    if (_girdi.randevuId)
        randevu = SalonIslemleri::randevu(_d, *_girdi.randevuId);

    // 3. The match.
    std::optional<BilardoMac> mac;
    if (v.bilardoMasasi)
        mac = s.bilardo.mac();

    // 4. The customer.
    std::optional<QString> musteriId = _girdi.musteriId;
    if (!musteriId && bekleyen)
        musteriId = bekleyen->musteriId;
    if (!musteriId && randevu)
        musteriId = randevu->musteriId;
    if (!musteriId && v.bilardoMasasi)
        musteriId = s.bilardo.oturumMusterisi();

    // 5. The opening.
    const bool onOdeme = v.onOdemeAcik && s.onOdemeAl;
    const bool tutaraGore = s.tutaraGore && v.tutarAcik;
    DareIslemleri::AcilisSecenekleri o;
    o.cihaz = s.secilenCihaz;
    o.kolIds = v.verilecekKollar;
    o.ucretsiz = _girdi.ucretsiz;
    o.onaylayan = _girdi.onaylayan;
    o.ozelUcret = ozelUcret;
    o.fiyatOnaylayan = fiyatOnaylayan;
    o.butce = tutaraGore && !_girdi.ucretsiz ? std::optional<qint64>(v.butce) : std::nullopt;
    o.onOdeme = onOdeme ? std::optional<qint64>(v.onOdemeTutari) : std::nullopt;
    o.onOdemeYontem = s.onOdemeYontem.value_or(PayMethod::nakit);
    o.kisiBasi = v.bilardoMasasi && s.bilardo.ucret == BilardoUcret::kisiBasi;
    o.bilardo = mac;
    o.musteriId = musteriId;
    const int kol = v.bilardoMasasi ? int(s.bilardo.oyuncular.size()) : s.kolSayisi;
    QWidget* bildirimYeri = parentWidget() ? parentWidget() : this;
    if (const auto red = DareIslemleri::openSession(_d, _station, kol, s.oyunId, v.planDakika, o)) {
        // The station got a session elsewhere or went into maintenance
        // meanwhile: nobody is seated onto someone else's session.
        widgets::bildir(bildirimYeri, *red);
        reject();
        return;
    }

    // 6. The waiting guest moves onto the new session with what they bought.
    if (bekleyen)
        if (const auto red = SalonIslemleri::bekleyeniMasayaAl(_d, bekleyen->id, _station.id))
            widgets::bildir(bildirimYeri, *red);
    // 7. The appointment has arrived.
    if (randevu)
        SalonIslemleri::randevuDurumu(_d, randevu->id, RandevuDurumu::geldi);
    accept();
}
