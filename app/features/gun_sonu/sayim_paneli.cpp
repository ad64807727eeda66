#include "features/gun_sonu/sayim_paneli.h"

#include "core/billing/bill_kayitlari.h"
#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/rapor_islemleri.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_sayim_satiri.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace gun_sonu;

namespace {

// Marks the widget that holds one entry with its heading and lines.
constexpr const char* satirOzelligi = "sayimSatiri";

QVBoxLayout* yer(QVBoxLayout* ust, int ara = 10)
{
    auto* l = new QVBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    ust->addLayout(l);
    return l;
}

void bosaltSayim(QVBoxLayout* l)
{
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
}

// A label with a money field beside it.
QWidget* alanSatiri(const QString& etiket, SayiKutusu* kutu)
{
    auto* w = new QWidget;
    w->setProperty(satirOzelligi, true);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    l->addWidget(sarilanYazi(etiket, 13, 600, renk().yazi), 1);
    l->addWidget(kutu, 0, Qt::AlignTop);
    return w;
}

SayiKutusu* paraAlaniSayim(SayiKutusu::ParaDinleyici dinleyici)
{
    SayiKutusu::Ayar ayar;
    ayar.sonek = u"TL"_s;
    ayar.genislik = 130;
    return SayiKutusu::paraKutusu(std::nullopt, std::move(dinleyici), ayar);
}

// One difference row: "tutuyor" for none, else the signed difference.
QWidget* farkSatiri(const QString& etiket, qint64 fark)
{
    const DareRenk& r = renk();
    return tutarSatiri(etiket, fark == 0 ? u"tutuyor"_s : farkYazi(fark),
                       {.renk = fark == 0 ? r.basari : r.uyari, .kalin = false});
}

} // namespace

// --- the panel -----------------------------------------------------------------

SayimPaneli::SayimPaneli(DareStore& d, AppSettings& a, QWidget* parent) : QWidget(parent), _d(d), _a(a)
{
    setObjectName(u"sayimPaneli"_s);
    const DareRenk& r = renk();
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    l->addWidget(new Baslik(u"Nakit"_s));
    _nakitYeri = yer(l);
    _beklenenNakitSatiri = new QWidget;
    _beklenenNakitSatiri->setObjectName(u"beklenenNakit"_s);
    {
        auto* s = new QHBoxLayout(_beklenenNakitSatiri);
        s->setContentsMargins(0, 0, 0, 0);
        s->addWidget(duzYazi(u"Olması gereken nakit"_s, 14, 700, r.yazi), 1);
        _beklenenNakitTutari = duzYazi(QString(), 16, 800, r.ana);
        _beklenenNakitTutari->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        s->addWidget(_beklenenNakitTutari);
    }
    l->addWidget(_beklenenNakitSatiri);
    l->addWidget(ayrac(r.kenar));
    _yontemYeri = yer(l, 12);
    _figurYeri = yer(l);

    _fisKabi = new QWidget;
    _fisKabi->setObjectName(u"fisBolumu"_s);
    auto* f = new QVBoxLayout(_fisKabi);
    f->setContentsMargins(0, 0, 0, 0);
    f->setSpacing(10);
    f->addWidget(ayrac(r.kenar));
    f->addWidget(new Baslik(u"Fiş takibi"_s));
    _zKutusu = paraAlaniSayim([this](std::optional<qint64> k) {
        _z = k;
        figurleriYenile();
    });
    _zKutusu->setObjectName(u"zRaporu"_s);
    f->addWidget(alanSatiri(u"Z raporu toplamı (yazar kasa / POS gün sonu)"_s, _zKutusu));
    _fisFigurYeri = yer(f, 8);
    l->addWidget(_fisKabi);

    _devirKutusu = paraAlaniSayim([this](std::optional<qint64> k) {
        _devir = k;
        figurleriYenile();
    });
    _devirKutusu->setObjectName(u"devir"_s);
    l->addWidget(alanSatiri(u"Yarına kasada bırakılan"_s, _devirKutusu));

    auto* notSatiri = new QWidget;
    notSatiri->setProperty(satirOzelligi, true);
    auto* notKabi = new QVBoxLayout(notSatiri);
    notKabi->setContentsMargins(0, 0, 0, 0);
    notKabi->setSpacing(4);
    _notEtiketi = duzYazi(QString(), 12, 500, r.yaziSoluk);
    notKabi->addWidget(_notEtiketi);
    _notKutusu = new MetinKutusu(QString(), [this](const QString& m) {
        _not = m;
        figurleriYenile();
    }, {});
    _notKutusu->setObjectName(u"not"_s);
    notKabi->addWidget(_notKutusu);
    l->addWidget(notSatiri);

    _kapatDugmesi = new QPushButton;
    _kapatDugmesi->setObjectName(u"gunuKapat"_s);
    _kapatDugmesi->setProperty("dolu", true);
    _kapatDugmesi->setMinimumHeight(40);
    connect(_kapatDugmesi, &QPushButton::clicked, this, [this] {
        // Queued, so the question does not run inside the button's handler.
        QMetaObject::invokeMethod(this, &SayimPaneli::kapat, Qt::QueuedConnection);
    });
    l->addWidget(_kapatDugmesi);

    QWidget* p = bolumKutusu(
        u"Kasayı say ve günü kapat"_s,
        u"Çekmecedeki nakdi say; kart tutarını POS gün sonu fişinden, havaleyi banka hesabından yaz."_s, govde);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(p);
    dis->addStretch(1);

    nakitSayimKur();
}

void SayimPaneli::nakitSayimKur()
{
    bosaltSayim(_nakitYeri);
    _nakitSayim = new NakitSayim(_a, [this](qint64 toplam, const NakitSayim::Sayilar& sayilar, const QString& y) {
        _sayilanNakit = toplam;
        _sayim = sayilar;
        _yontem = y;
        _nakitSayildi = true;
        figurleriYenile();
    });
    _nakitSayim->setObjectName(u"nakitSayim"_s);
    _nakitYeri->addWidget(_nakitSayim);
    sekmeSirasi();
}

// Tab runs down the panel as it reads, though the count and the method rows
// are built after the fields below them.
void SayimPaneli::sekmeSirasi()
{
    if (!_nakitSayim || !_kartSatiri)
        return;
    const QList<QWidget*> sira{_nakitSayim->bozukKutusu()->alan(),  _nakitSayim->toplamKutusu()->alan(),
                               _kartSatiri->kutu()->alan(),          _havaleSatiri->kutu()->alan(),
                               _zKutusu->alan(),                     _devirKutusu->alan(),
                               _notKutusu->satirAlani(),             _kapatDugmesi};
    for (qsizetype i = 1; i < sira.size(); ++i)
        QWidget::setTabOrder(sira[i - 1], sira[i]);
    // Both ways of counting cash, so that switching needs nothing new.
    QList<QWidget*> alanlar{_nakitSayim->bozukKutusu()->alan(), _nakitSayim->toplamKutusu()->alan()};
    for (const int b : NakitSayim::banknotlar)
        alanlar << _nakitSayim->banknotKutusu(b)->alan();
    for (QWidget* w : girisSirasi())
        if (w != _kapatDugmesi)
            alanlar << w;
    for (QWidget* w : std::as_const(alanlar))
        w->installEventFilter(this);
}

QList<QWidget*> SayimPaneli::girisSirasi() const
{
    QList<QWidget*> sira;
    if (_nakitSayim) {
        if (_nakitSayim->yontem() == NakitSayim::toplam) {
            sira << _nakitSayim->toplamKutusu()->alan();
        } else {
            for (const int b : NakitSayim::banknotlar)
                sira << _nakitSayim->banknotKutusu(b)->alan();
            sira << _nakitSayim->bozukKutusu()->alan();
        }
    }
    if (_kartSatiri)
        sira << _kartSatiri->kutu()->alan() << _havaleSatiri->kutu()->alan();
    sira << _zKutusu->alan() << _devirKutusu->alan() << _notKutusu->satirAlani() << _kapatDugmesi;
    return sira;
}

void SayimPaneli::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    if (_ilkOdakVerildi)
        return;
    _ilkOdakVerildi = true;
    // On the next turn, after the frame has placed its own focus.
    QPointer<SayimPaneli> gozcu(this);
    QTimer::singleShot(0, this, [gozcu] {
        if (!gozcu || !gozcu->isVisible())
            return;
        const QWidget* odak = QApplication::focusWidget();
        if (odak && gozcu->isAncestorOf(odak))
            return;
        gozcu->ilkKutuyaOdaklan();
    });
}

void SayimPaneli::ilkKutuyaOdaklan()
{
    for (QWidget* w : girisSirasi())
        if (w != _kapatDugmesi && w->isVisible() && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            gorunurYap(w);
            return;
        }
}

bool SayimPaneli::eventFilter(QObject* nesne, QEvent* olay)
{
    if (olay->type() != QEvent::KeyPress)
        return QWidget::eventFilter(nesne, olay);
    const auto* tus = static_cast<QKeyEvent*>(olay);
    if ((tus->key() != Qt::Key_Return && tus->key() != Qt::Key_Enter)
        || (tus->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return QWidget::eventFilter(nesne, olay);
    const QList<QWidget*> sira = girisSirasi();
    const qsizetype i = sira.indexOf(static_cast<QWidget*>(nesne));
    if (i < 0 || sira[i] == _kapatDugmesi)
        return QWidget::eventFilter(nesne, olay);
    for (qsizetype j = i + 1; j < sira.size(); ++j) {
        QWidget* w = sira[j];
        if (!w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(Qt::TabFocusReason);
        gorunurYap(w);
        return true;
    }
    return true;
}

// The whole row of the field stands in view: the nearest marked row around
// it (its heading, figures and hint lines), else the field's own box (a
// button is its own row).
void SayimPaneli::gorunurYap(QWidget* alan)
{
    QWidget* satir = qobject_cast<QLineEdit*>(alan) && alan->parentWidget() ? alan->parentWidget() : alan;
    for (QWidget* u = alan; u && u != this; u = u->parentWidget())
        if (u->property(satirOzelligi).toBool()) {
            satir = u;
            break;
        }
    for (QWidget* u = satir->parentWidget(); u; u = u->parentWidget())
        if (auto* k = qobject_cast<QScrollArea*>(u)) {
            k->ensureWidgetVisible(satir, 0, 12);
            return;
        }
}

void SayimPaneli::yontemSatirlariKur()
{
    const QWidget* odak = focusWidget();
    const bool kartOdakta = _kartSatiri && odak && _kartSatiri->isAncestorOf(odak);
    const bool havaleOdakta = _havaleSatiri && odak && _havaleSatiri->isAncestorOf(odak);
    bosaltSayim(_yontemYeri);
    _kartSatiri = new YontemSayimSatiri(u"Kart"_s, u"POS gün sonu fişindeki tutar"_s, _kart,
                                        [this](std::optional<qint64> k) {
                                            _kart = k;
                                            figurleriYenile();
                                        },
                                        _girdi.beklenenKart);
    _kartSatiri->setObjectName(u"kartSatiri"_s);
    _havaleSatiri = new YontemSayimSatiri(u"Havale / EFT"_s, u"Banka hesabına gelen tutar"_s, _havale,
                                          [this](std::optional<qint64> k) {
                                              _havale = k;
                                              figurleriYenile();
                                          },
                                          _girdi.beklenenHavale);
    _havaleSatiri->setObjectName(u"havaleSatiri"_s);
    for (QWidget* w : {static_cast<QWidget*>(_kartSatiri), static_cast<QWidget*>(_havaleSatiri)})
        w->setProperty(satirOzelligi, true);
    _yontemYeri->addWidget(_kartSatiri);
    _yontemYeri->addWidget(_havaleSatiri);
    // An expected amount that changed under a half-typed figure keeps the
    // cashier where he was.
    if (kartOdakta)
        _kartSatiri->kutu()->alan()->setFocus();
    if (havaleOdakta)
        _havaleSatiri->kutu()->alan()->setFocus();
    sekmeSirasi();
}

void SayimPaneli::guncelle(const Girdi& g)
{
    const bool yeniSatirlar = _ilkGuncelleme || g.beklenenKart != _girdi.beklenenKart
                              || g.beklenenHavale != _girdi.beklenenHavale;
    _ilkGuncelleme = false;
    _girdi = g;
    ++_surum;
    // Kept in memory of their own size: a bill read among others holds the
    // memory they were read into for as long as it is kept.
    _fissiz.clear();
    if (_a.fisTakibi)
        for (const json::Object& k : RaporIslemleri::gunSonuFissiz(_d))
            _fissiz.emplace_back(k, boost::json::storage_ptr());
    _fissizImza.clear();
    for (const json::Object& k : _fissiz)
        _fissizImza += QString::fromStdString(json::yaz(json::Value(k))) + u'\n';
    if (yeniSatirlar)
        yontemSatirlariKur();
    figurleriYenile();
}

qint64 SayimPaneli::nakitFark() const
{
    return gorur() ? _sayilanNakit - *_girdi.beklenenNakit : 0;
}

qint64 SayimPaneli::kartFark() const
{
    return gorur() ? _kart.value_or(0) - _girdi.beklenenKart.value_or(0) : 0;
}

qint64 SayimPaneli::havaleFark() const
{
    return gorur() ? _havale.value_or(0) - _girdi.beklenenHavale.value_or(0) : 0;
}

QString SayimPaneli::notEtiketi() const
{
    return _notEtiketi->text();
}

bool SayimPaneli::girislerOkunuyor() const
{
    for (const SayiKutusu* k : {_kartSatiri->kutu(), _havaleSatiri->kutu(), _devirKutusu, _zKutusu})
        if (!k->okunuyor())
            return false;
    return _nakitSayim->okunuyor();
}

QWidget* SayimPaneli::farkKutusu() const
{
    return findChild<QWidget*>(u"farkKutusu"_s);
}

QWidget* SayimPaneli::bekleyenKutu() const
{
    return findChild<QWidget*>(u"sayimBekleniyor"_s);
}

QWidget* SayimPaneli::yanlisTurUyarisi() const
{
    return findChild<YanlisTurUyarisi*>();
}

QWidget* SayimPaneli::fisBolumu() const
{
    return _fisKabi->isHidden() ? nullptr : _fisKabi;
}

void SayimPaneli::farkKutulariKur(bool uyari)
{
    const DareRenk& r = renk();
    bosaltSayim(_figurYeri);
    if (gorur()) {
        if (sayimBasladi()) {
            auto* ic = new QWidget;
            auto* l = new QVBoxLayout(ic);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(4);
            l->addWidget(farkSatiri(u"Nakit"_s, nakitFark()));
            l->addWidget(farkSatiri(u"Kart"_s, kartFark()));
            l->addWidget(farkSatiri(u"Havale"_s, havaleFark()));
            l->addWidget(ayrac(farkVar() ? r.uyariKenar : r.basariKenar));
            const qint64 T = nakitFark() + kartFark() + havaleFark();
            const QString etiket = !farkVar() ? u"Dare tutuyor"_s
                                   : T < 0    ? u"Toplam eksik"_s
                                   : T == 0   ? u"Farklar birbirini götürüyor"_s
                                              : u"Toplam fazla"_s;
            QWidget* toplam =
                tutarSatiri(etiket, farkYazi(T), {.renk = farkVar() ? r.uyari : r.basari, .kalin = true, .piksel = 19});
            l->addWidget(toplam);
            QWidget* k = tonluKutu(ic, farkVar() ? Ton::uyari : Ton::basari);
            k->setObjectName(u"farkKutusu"_s);
            _figurYeri->addWidget(k);
        } else {
            QWidget* k = tonluKutu(
                sarilanYazi(u"Sayım bekleniyor · nakdi, kart ve havale tutarlarını yukarıya gir."_s, 13, 700,
                            r.anaKoyu),
                Ton::vurgu);
            k->setObjectName(u"sayimBekleniyor"_s);
            _figurYeri->addWidget(k);
        }
        if (uyari) {
            if (!_nakitOdemeleri || _nakitOdemeleriSurumu != _surum) {
                _nakitOdemeleri = std::make_shared<const DareIslemleri::DonemNakitOdemeleri>(
                    DareIslemleri::donemNakitOdemeleri(_d, YanlisTurUyarisi::enCok));
                _nakitOdemeleriSurumu = _surum;
            }
            _figurYeri->addWidget(
                new YanlisTurUyarisi(_d, *_nakitOdemeleri, -nakitFark(), kartFark(), havaleFark(), this));
        }
    }
}

void SayimPaneli::figurleriYenile()
{
    _beklenenNakitSatiri->setVisible(gorur());
    if (gorur())
        _beklenenNakitTutari->setText(money::formatTl(*_girdi.beklenenNakit));

    const bool uyari = gorur() && sayimBasladi() && nakitFark() < 0 && (kartFark() > 0 || havaleFark() > 0);
    // The warning lists the store's payments: it follows every redraw.
    const QString figurImza = QStringList{QString::number(gorur()), QString::number(sayimBasladi()),
                                          QString::number(nakitFark()), QString::number(kartFark()),
                                          QString::number(havaleFark()), uyari ? QString::number(_surum) : QString()}
                                  .join(u'|');
    if (figurImza != _figurImza) {
        _figurImza = figurImza;
        farkKutulariKur(uyari);
    }

    _fisKabi->setVisible(_a.fisTakibi);
    const QString fisImza = QStringList{QString::number(_a.fisTakibi), QString::number(gorur()),
                                        QString::number(_girdi.ciro), _z ? QString::number(*_z) : u"-"_s,
                                        _fissizImza}
                                .join(u'|');
    if (fisImza != _fisImza) {
        _fisImza = fisImza;
        bosaltSayim(_fisFigurYeri);
        if (_a.fisTakibi)
            _fisFigurYeri->addWidget(fisBolumuFigurleri());
    }

    _notEtiketi->setText(gorur() && farkVar() ? u"Farkın açıklaması (zorunlu)"_s : u"Not (fark açıklaması vb.)"_s);

    if (_girdi.acikHesap >= 1) {
        _kapatDugmesi->setText(QString::number(_girdi.acikHesap) + u" açık hesap var"_s);
        _kapatDugmesi->setEnabled(false);
    } else if (gorur() && farkVar() && _not.trimmed().isEmpty()) {
        _kapatDugmesi->setText(u"Farkın açıklamasını yaz"_s);
        _kapatDugmesi->setEnabled(false);
    } else {
        _kapatDugmesi->setText(u"Günü kapat"_s);
        // A figure that does not read would be closed as nothing.
        _kapatDugmesi->setEnabled(girislerOkunuyor());
    }
}

QWidget* SayimPaneli::fisBolumuFigurleri()
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    const std::vector<json::Object>& F = _fissiz;
    qint64 Fs = 0;
    for (const json::Object& k : F) {
        const json::Okuyucu j(k);
        Fs += json::jInt(j["total"]) - json::jInt(j["freeTotal"]);
    }
    if (gorur()) {
        const qint64 kesilen = _girdi.ciro - Fs;
        l->addWidget(tutarSatiri(u"Fiş kesilen hesaplar"_s, money::formatTl(kesilen)));
        if (_z) {
            const qint64 fark = *_z - kesilen;
            l->addWidget(farkSatiri(u"Z raporu farkı"_s, fark));
        }
    }
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(4);
    if (F.empty()) {
        il->addWidget(sarilanYazi(u"Fişsiz hesap yok."_s, 13, 600, r.basari));
    } else {
        il->addWidget(sarilanYazi(u"Fiş kesilmeden kapanan "_s + QString::number(qsizetype(F.size())) + u" hesap · "_s
                                      + money::formatTl(Fs) + u" (yöneticiye bildirilir)"_s,
                                  13, 700, r.uyari));
        for (const json::Object& k : F) {
            const json::Okuyucu j(k);
            QString masa = json::jStr(j["masa"]);
            if (masa.isEmpty())
                masa = u"Hesap"_s;
            il->addWidget(tutarSatiri(masa + u" · "_s + saatYazi(json::jTarih(j["closedAt"])) + u" · "_s
                                          + json::jStr(j["cashier"]),
                                      money::formatTl(json::jInt(j["total"]) - json::jInt(j["freeTotal"])),
                                      {.piksel = 12}));
        }
    }
    QWidget* kutu = tonluKutu(ic, F.empty() ? Ton::basari : Ton::uyari);
    kutu->setObjectName(u"fissizKutusu"_s);
    l->addWidget(kutu);
    return w;
}

void SayimPaneli::kapat()
{
    if (!_kapatDugmesi->isEnabled())
        return;
    const qint64 kart = _kart.value_or(0);
    const qint64 havale = _havale.value_or(0);
    const QString soru = u"Gün kapatılsın mı? Sayılan nakit "_s + money::formatTl(_sayilanNakit) + u", kart "_s
                         + money::formatTl(kart) + u", havale "_s + money::formatTl(havale)
                         + u". Bu dönemin raporu dondurulur, yeni dönem başlar."_s;
    const QPointer<SayimPaneli> ben(this);
    // No answer waits on Return: the question has no default button and its
    // keyboard stands on "Vazgeç", so a scanner's digits and Return, walking
    // the boxes down to the close button, can never close the day. The
    // cashier clicks "Günü kapat", or goes to it with Tab.
    Modal<OnayDialog> soruPenceresi(this, soru, u"Günü kapat"_s);
    soruPenceresi->evetDugmesi()->setDefault(false);
    soruPenceresi->hayirDugmesi()->setFocus(Qt::OtherFocusReason);
    const bool evet = soruPenceresi.kabul();
    // An answer that comes after the screen was closed books nothing.
    if (!ben || !evet)
        return;

    RaporIslemleri::GunKapatma g;
    g.devir = _devir.value_or(0);
    g.beklenenGosterildi = gorur();
    g.not_ = _not.trimmed();
    g.sayilanHavale = _havale.value_or(0);
    g.sayilanKart = _kart.value_or(0);
    g.sayilanNakit = _sayilanNakit;
    for (const auto& [kupur, adet] : std::as_const(_sayim))
        g.sayim.insert(kupur, adet);
    g.sayimYontemi = _yontem;
    g.zRaporu = _z;
    const bool gordu = gorur();
    const std::optional<QString> red = RaporIslemleri::gunuKapat(_d, g);
    if (!ben)
        return;
    if (red) {
        widgets::bildir(this, *red);
        return;
    }
    if (gordu && !_d.gunSonlari.isEmpty())
        widgets::bildir(this, u"Gün kapatıldı. Toplam fark: "_s + farkYazi(_d.gunSonlari.back().toplamFark()) + u"."_s);
    else
        widgets::bildir(this, u"Gün kapatıldı. Sayım yöneticiye bildirildi."_s);

    // A fresh start; the counting method stays as it was.
    _sayilanNakit = 0;
    _sayim.clear();
    _nakitSayildi = false;
    _kart.reset();
    _havale.reset();
    _devir.reset();
    _z.reset();
    _not.clear();
    nakitSayimKur();
    _devirKutusu->alan()->clear();
    _zKutusu->alan()->clear();
    _notKutusu->metinAyarla(QString());
    yontemSatirlariKur();
    figurleriYenile();
    // The keyboard starts the new period's count: a further Return walks its
    // boxes and does not offer to close a period with nothing in it. On the
    // next turn, once the new boxes are shown.
    QTimer::singleShot(0, this, [ben] {
        if (ben && ben->isVisible())
            ben->ilkKutuyaOdaklan();
    });
}

// --- the wrong-method warning ------------------------------------------------------

namespace {

// The period's newest cash payments, for a view that draws only the rows in
// sight.
class NakitOdemeModeli final : public QAbstractTableModel
{
public:
    enum Sutun { yazi, tutar, kart, havale, sutunSayisi };

    NakitOdemeModeli(QList<DareIslemleri::DonemNakitOdemesi> odemeler, qint64 esik, QObject* parent)
        : QAbstractTableModel(parent), _odemeler(std::move(odemeler)), _esik(esik)
    {
        _satirlar.reserve(_odemeler.size());
        for (const DareIslemleri::DonemNakitOdemesi& o : std::as_const(_odemeler))
            _satirlar.append({ortak::tarihSaat(o.kapanis) + u" · "_s + o.masa + u" · "_s + o.kasiyer, o.tutar});
    }

    int rowCount(const QModelIndex& ust = {}) const override { return ust.isValid() ? 0 : int(_satirlar.size()); }
    int columnCount(const QModelIndex& ust = {}) const override { return ust.isValid() ? 0 : sutunSayisi; }

    QVariant data(const QModelIndex& i, int rol) const override
    {
        if (!i.isValid())
            return {};
        const Satir& s = _satirlar[i.row()];
        switch (rol) {
        case Qt::DisplayRole:
            switch (i.column()) {
            case yazi: return s.yazi;
            case tutar: return money::formatTl(s.tutar);
            case kart: return label(PayMethod::kart);
            case havale: return label(PayMethod::havale);
            }
            return {};
        case Qt::ToolTipRole:
            return i.column() == yazi ? duzIpucu(s.yazi) : QVariant();
        case Qt::FontRole:
            // A payment no larger than the excess may be the one.
            return i.column() <= tutar ? Tema::yazi(12, s.tutar <= _esik || i.column() == tutar ? 700 : 400)
                                       : Tema::yazi(12, 600);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(i.column() == yazi ? Qt::AlignLeft | Qt::AlignVCenter
                                       : i.column() == tutar ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignCenter);
        default: return {};
        }
    }

    const DareIslemleri::DonemNakitOdemesi& odeme(int satir) const { return _odemeler[satir]; }

private:
    struct Satir
    {
        QString yazi;
        qint64 tutar;
    };
    QList<DareIslemleri::DonemNakitOdemesi> _odemeler;
    QList<Satir> _satirlar;
    qint64 _esik;
};

// The two method columns drawn as small outlined buttons.
class DugmeCizici final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override
    {
        if (i.column() < NakitOdemeModeli::kart) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        const DareRenk& r = renk();
        const QRectF alan = QRectF(o.rect).adjusted(3, 3, -3, -3);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const bool odak = o.state & QStyle::State_HasFocus;
        p->setPen(QPen(DareRenk::c(odak ? r.ana : r.kenar), odak ? 2 : 1));
        p->setBrush(o.state & QStyle::State_MouseOver ? DareRenk::c(r.dolgu) : DareRenk::c(r.panel));
        p->drawRoundedRect(alan, 5, 5);
        p->setPen(DareRenk::c(r.yazi));
        p->setFont(i.data(Qt::FontRole).value<QFont>());
        p->drawText(alan, Qt::AlignCenter, i.data().toString());
        p->restore();
    }
};

} // namespace

YanlisTurUyarisi::YanlisTurUyarisi(DareStore& d, const DareIslemleri::DonemNakitOdemeleri& odemeler, qint64 eksik,
                                   qint64 kartFazla, qint64 havaleFazla, QWidget* panel)
    : QWidget(panel)
{
    setObjectName(u"yanlisTurUyarisi"_s);
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    l->addWidget(
        sarilanYazi(u"Kartla ya da havaleyle alınan ödemeler nakit girilmiş olabilir"_s, 13, 800, r.anaKoyu));
    QStringList parcalar;
    if (kartFazla > 0)
        parcalar << u"kart "_s + money::formatTl(kartFazla) + u" fazla"_s;
    if (havaleFazla > 0)
        parcalar << u"havale "_s + money::formatTl(havaleFazla) + u" fazla"_s;
    l->addWidget(sarilanYazi(u"Nakit "_s + money::formatTl(eksik) + u" eksik, "_s + parcalar.join(u", "_s)
                                 + u". Aşağıdaki nakit ödemelerden kartla ya da havaleyle alınanı düzelt; fark "
                                   u"kendiliğinden yeniden hesaplanır."_s,
                             12, 400, r.yazi));

    if (odemeler.enYeniler.isEmpty()) {
        l->addWidget(sarilanYazi(u"Bu dönemde düzeltilebilecek nakit ödeme yok."_s, 12, 400, r.yaziSoluk));
    } else {
        auto* model = new NakitOdemeModeli(odemeler.enYeniler, std::max(kartFazla, havaleFazla), this);
        // Two lines of 12-pixel type.
        constexpr int satirYuksekligi = 40;
        auto* liste = new QTableView;
        liste->setObjectName(u"nakitOdemeler"_s);
        liste->setModel(model);
        liste->setItemDelegate(new DugmeCizici(liste));
        liste->horizontalHeader()->hide();
        liste->verticalHeader()->hide();
        liste->setShowGrid(false);
        liste->setFrameShape(QFrame::NoFrame);
        // The panel is narrow: the time, table and cashier take a second
        // line rather than lose the table's name to an ellipsis.
        liste->setWordWrap(true);
        liste->setTextElideMode(Qt::ElideRight);
        liste->setSelectionMode(QAbstractItemView::NoSelection);
        liste->setTabKeyNavigation(false);
        liste->setMouseTracking(true);
        liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        liste->viewport()->setAutoFillBackground(false);
        liste->setStyleSheet(u"QTableView { background: transparent; }"_s);
        liste->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        liste->verticalHeader()->setDefaultSectionSize(satirYuksekligi);
        QHeaderView* b = liste->horizontalHeader();
        b->setSectionResizeMode(NakitOdemeModeli::yazi, QHeaderView::Stretch);
        b->setSectionResizeMode(NakitOdemeModeli::tutar, QHeaderView::Fixed);
        b->setSectionResizeMode(NakitOdemeModeli::kart, QHeaderView::Fixed);
        b->setSectionResizeMode(NakitOdemeModeli::havale, QHeaderView::Fixed);
        liste->setColumnWidth(NakitOdemeModeli::tutar, 76);
        liste->setColumnWidth(NakitOdemeModeli::kart, 54);
        liste->setColumnWidth(NakitOdemeModeli::havale, 66);
        liste->setFixedHeight(std::min(model->rowCount() * satirYuksekligi + 2, 260));
        // A click on a button cell, or Enter on it from the keyboard.
        auto calis = [&d, panel, model](const QModelIndex& i) {
            if (!i.isValid() || i.column() < NakitOdemeModeli::kart)
                return;
            const DareIslemleri::DonemNakitOdemesi odeme = model->odeme(i.row());
            const PayMethod y = i.column() == NakitOdemeModeli::kart ? PayMethod::kart : PayMethod::havale;
            // Queued on the panel, which outlives this warning.
            QMetaObject::invokeMethod(
                panel, [&d, panel, odeme, y] { duzelt(d, panel, odeme, y); }, Qt::QueuedConnection);
        };
        connect(liste, &QAbstractItemView::clicked, this, calis);
        connect(liste, &QAbstractItemView::activated, this, calis);
        l->addWidget(liste);
        if (odemeler.digerleri > 0)
            l->addWidget(sarilanYazi(u"En yeni "_s + QString::number(odemeler.enYeniler.size())
                                         + u" nakit ödeme gösteriliyor; dönemde "_s
                                         + QLocale(QLocale::Turkish).toString(odemeler.digerleri)
                                         + u" eski nakit ödeme daha var."_s,
                                     12, 400, r.yaziSoluk));
    }
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(tonluKutu(ic, Ton::vurgu));
}

void YanlisTurUyarisi::duzelt(DareStore& d, QWidget* panel, const DareIslemleri::DonemNakitOdemesi& odeme,
                              PayMethod yontem)
{
    const QPointer<QWidget> baglam(panel);
    const QString& ad = odeme.masa;
    const qint64 no = odeme.no;
    const QString etiket = label(yontem);
    const QString soru = ad + u" hesabının "_s + money::formatTl(odeme.tutar) + u" tutarındaki "_s
                         + QString::number(no) + u". ödemesi "_s + etiket + u" olarak düzeltilsin mi?"_s;
    const bool evet = widgets::onayIste(panel, soru, etiket + u" yap"_s);
    // An answer that comes after the screen was closed changes nothing.
    if (!baglam || !evet)
        return;
    const std::optional<QString> red =
        DareIslemleri::odemeYontemiDuzelt(d, odeme.hesapId, no, yontem,
                                          DareIslemleri::GosterilenOdeme{odeme.tutar, PayMethod::nakit});
    if (!baglam)
        return;
    widgets::bildir(baglam, red ? *red
                                : ad + u": "_s + QString::number(no) + u". ödeme "_s + etiket
                                      + u" olarak düzeltildi."_s);
}
