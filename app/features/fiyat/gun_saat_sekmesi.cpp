#include "features/fiyat/gun_saat_sekmesi.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "features/fiyat/fiyat_alanlari.h"
#include "features/fiyat/fiyat_screen.h"
#include "features/fiyat/satir_penceresi.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/simgeler.h"
#include "features/shell/tarih_secici.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QDate>
#include <QLabel>
#include <QMultiHash>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QStringList kisaGunler{u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s, u"Paz"_s};

QPushButton* eklemeDugmesi(const QString& metin, const QString& ad)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    b->setIcon(simge(Simge::arti, DareRenk::c(renk().yazi)));
    return b;
}

// A summary on one line, cut with "…" where the row is too narrow; the
// whole text is its tooltip. Wrapping two hundred summaries made every
// redraw of the list lay out each of them anew.
class OzetYazisi final : public QLabel
{
public:
    explicit OzetYazisi(const QString& metin) : _metin(metin)
    {
        setTextFormat(Qt::PlainText);
        setToolTip(metin);
        setAccessibleName(metin);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(metin);
    }
    QSize minimumSizeHint() const override { return QSize(0, QLabel::minimumSizeHint().height()); }

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QLabel::resizeEvent(olay);
        const QString kisa = fontMetrics().elidedText(_metin, Qt::ElideRight, width());
        if (kisa != text())
            setText(kisa);
    }

private:
    QString _metin;
};

// Runs f a turn later while the screen lives: dialogs do not open inside
// the handler of a button that a redraw may remove.
void sonraGunSaat(FiyatScreen& ekran, std::function<void(FiyatScreen&)> f)
{
    QTimer::singleShot(0, &ekran, [e = QPointer<FiyatScreen>(&ekran), f = std::move(f)] {
        if (e)
            f(*e);
    });
}

} // namespace

namespace gun_saat {

QWidget* sekme(FiyatScreen& ekran)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);
    if (ekran.store().modul(Modul::bosSaat))
        if (QWidget* bos = bosSaatPaneli(ekran))
            l->addWidget(bos);
    QWidget* satir = satirPaneli(ekran);
    auto* ozel = new OzelGunPaneli(ekran);
    if (ekran.yanYana()) {
        auto* yan = new QHBoxLayout;
        yan->setSpacing(16);
        yan->addWidget(satir, 3, Qt::AlignTop);
        yan->addWidget(ozel, 2, Qt::AlignTop);
        l->addLayout(yan);
    } else {
        l->addWidget(satir);
        l->addWidget(ozel);
    }
    return w;
}

QWidget* bosSaatPaneli(FiyatScreen& ekran)
{
    return new BosSaatPaneli(ekran);
}

QWidget* satirPaneli(FiyatScreen& ekran)
{
    return new SatirListesi(ekran);
}

QString _satirOzeti(const DareStore& d, const PriceRule& r)
{
    QStringList k;
    if (r.specialDayOnly)
        k << u"Özel gün"_s;
    QList<qint64> gunler;
    for (const qint64 g : r.weekdays)
        if (g >= 1 && g <= 7)
            gunler << g;
    std::sort(gunler.begin(), gunler.end());
    if (gunler.isEmpty() || gunler.size() == 7) {
        k << u"Her gün"_s;
    } else {
        QStringList adlar;
        for (const qint64 g : gunler)
            adlar << kisaGunler[g - 1];
        k << adlar.join(u", "_s);
    }
    if (r.startMinute)
        k << _dk(*r.startMinute) + u"–"_s + _dk(r.endMinute.value_or(1440));
    if (r.tarih) {
        const QDate gun = QDate::fromString(*r.tarih, Qt::ISODate);
        k << (gun.isValid() ? gun.toString(u"dd.MM.yyyy"_s) : *r.tarih);
    }
    if (!r.stationIds.isEmpty()) {
        // In the order of the floor; ids of removed stations after them.
        QStringList adlar;
        QSet<QString> kalan = r.stationIds;
        for (const Station& s : d.masalar)
            if (kalan.remove(s.id))
                adlar << s.name;
        QStringList yetim(kalan.cbegin(), kalan.cend());
        yetim.sort();
        k << (adlar + yetim).join(u", "_s);
    } else if (r.alan) {
        k << *r.alan;
    }
    k << r.psType.value_or(u"Tüm PS"_s);
    k << (r.gameId ? d.gameName(r.gameId) : u"Tüm oyunlar"_s);
    if (r.controllers)
        k << QString::number(*r.controllers) + u" kol"_s;
    return k.join(u" · "_s);
}

void _satirDuzenle(FiyatScreen& ekran, std::optional<qsizetype> sira)
{
    std::optional<PriceRule> eski;
    if (sira) {
        if (*sira < 0 || *sira >= ekran.satirlar().size())
            return;
        eski = ekran.satirlar()[*sira];
    }
    QPointer<FiyatScreen> bekci(&ekran);
    // The window holds the dialog: the shell may drop the screen meanwhile.
    Modal<SatirPenceresi> p(&ekran, ekran.store(), eski);
    p.exec();
    const std::optional<PriceRule> sonuc = p ? p->sonuc() : std::nullopt;
    if (!bekci || !sonuc)
        return;
    QList<PriceRule> satirlar = ekran.satirlar();
    if (eski) {
        // The working copy may have been loaded anew meanwhile: the row is
        // found again by its id, and a row that has gone takes nothing.
        qsizetype i = *sira < satirlar.size() && satirlar[*sira].id == eski->id ? *sira : -1;
        for (qsizetype j = 0; i < 0 && j < satirlar.size(); ++j)
            if (satirlar[j].id == eski->id)
                i = j;
        if (i < 0)
            return;
        satirlar[i] = *sonuc;
    } else {
        PriceRule yeni = *sonuc;
        // Two rows made within one microsecond (or on a clock set back)
        // still get ids of their own.
        const auto var = [&](const QString& id) {
            return std::any_of(satirlar.cbegin(), satirlar.cend(), [&](const PriceRule& r) { return r.id == id; });
        };
        for (qint64 n = yeni.id.mid(1).toLongLong(); var(yeni.id);)
            yeni.id = u"r"_s + QString::number(++n);
        satirlar << yeni;
    }
    ekran.satirlariDegistir(std::move(satirlar));
}

void _ozelGunEkle(FiyatScreen& ekran)
{
    QPointer<FiyatScreen> bekci(&ekran);
    const QDate bugun = saat::simdi().toLocal().tarihKismi();
    const std::optional<QDate> gun = ortak::tarihSec(ekran.window(), bugun, QDate(bugun.year() - 1, 1, 1),
                                                     QDate(bugun.year() + 3, 1, 1));
    if (!bekci || !gun)
        return;
    Modal<OzelGunAdDialog> p(&ekran, *gun);
    const bool evet = p.exec() == QDialog::Accepted;
    const QString ad = p ? p->adAlani()->metin().trimmed() : QString();
    if (!bekci || !evet)
        return;
    QList<SpecialDay> gunler = ekran.ozelGunler();
    gunler << SpecialDay{Tarih::yerel(gun->year(), gun->month(), gun->day()), ad.isEmpty() ? u"Özel gün"_s : ad};
    std::stable_sort(gunler.begin(), gunler.end(),
                     [](const SpecialDay& a, const SpecialDay& b) { return a.date.isBefore(b.date); });
    ekran.ozelGunleriDegistir(std::move(gunler));
}

QString _bosKimlik(const BosSaatOnerisi& o)
{
    QString gunler;
    for (const int g : o.gunler) // a std::set: ascending
        gunler += QString::number(g);
    return u"bos:"_s + gunler + u":"_s + QString::number(o.basSaat) + u"-"_s + QString::number(o.bitSaat);
}

bool bosEklendi(const QList<PriceRule>& satirlar, const QString& kimlik)
{
    // The key is followed by ":" and the kind: "bos:6:0-2" is no prefix of
    // a rule of "bos:6:0-20".
    const QString onek = kimlik + u":"_s;
    return std::any_of(satirlar.cbegin(), satirlar.cend(), [&](const PriceRule& r) { return r.id.startsWith(onek); });
}

QStringList bosTurleri(const DareStore& d)
{
    QStringList l;
    for (const Station& s : d.masalar)
        if (s.psType != u"Simülatör"_s && !l.contains(s.psType))
            l << s.psType;
    return l;
}

qint64 bosIndirimli(qint64 taban, int yuzde)
{
    // Halves away from zero, to 500 kuruş.
    const double tl = double(taban) * double(100 - yuzde) / 100.0 / 500.0;
    return qint64(std::llround(tl)) * 500;
}

void _bosSaatEkle(FiyatScreen& ekran, const BosSaatOnerisi& o, const QStringList& turler)
{
    const QString kimlik = _bosKimlik(o);
    QList<PriceRule> satirlar = ekran.satirlar();
    for (const QString& tur : turler) {
        const PriceRule* taban = ekran._turKurali(tur);
        PriceRule r;
        r.id = kimlik + u":"_s + tur;
        r.name = tur + u" · boş saat %"_s + QString::number(o.indirimYuzdesi);
        r.hourlyRate = bosIndirimli(taban ? taban->hourlyRate : ekran.ayar().defaultHourlyRate, o.indirimYuzdesi);
        for (const int g : o.gunler)
            r.weekdays.insert(g);
        r.startMinute = qint64(o.basSaat) * 60;
        r.endMinute = qint64(o.bitSaat % 24) * 60;
        r.psType = tur;
        satirlar << r;
    }
    const QString mesaj = o.gunYazisi() + u" "_s + o.saatYazisi()
                          + u" için indirimli satırlar eklendi. Geçerli olması için \"Kaydet\"e bas."_s;
    QPointer<FiyatScreen> e(&ekran);
    ekran.satirlariDegistir(std::move(satirlar));
    if (e)
        widgets::bildir(e, mesaj, 2000);
}

} // namespace gun_saat

// --- rows ------------------------------------------------------------------------

SatirListesi::SatirListesi(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    auto* govde = new QWidget;
    _duzen = new QVBoxLayout(govde);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(0);
    _bos = new BosDurum(u"Henüz satır yok; her zaman varsayılan ücret uygulanır."_s);
    _duzen->addWidget(_bos);
    _ekle = eklemeDugmesi(u"Satır ekle"_s, u"satirEkle"_s);
    connect(_ekle, &QPushButton::clicked, this, [this] {
        sonraGunSaat(_ekran, [](FiyatScreen& e) { gun_saat::_satirDuzenle(e, std::nullopt); });
    });
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(u"Fiyat satırları"_s,
                                u"Gün, saat, PS türü, oyun ve kola göre masa fiyatı. Birden fazla satır uyarsa en "
                                u"özel olan kazanır."_s,
                                govde, _ekle));
    tazele();
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

QList<QWidget*> SatirListesi::satirlar() const
{
    QList<QWidget*> l;
    for (const QPointer<QWidget>& w : _satirWidgetlari)
        if (w)
            l << w;
    return l;
}

QList<QPushButton*> SatirListesi::silDugmeleri() const
{
    QList<QPushButton*> l;
    for (QWidget* t : satirlar())
        l << t->findChild<QPushButton*>(u"satirSil"_s);
    return l;
}

QWidget* SatirListesi::satirYap(const PriceRule& r)
{
    const DareRenk& renkler = renk();
    auto* ilk = new QWidget;
    auto* il = new QVBoxLayout(ilk);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(2);
    il->addWidget(duzYazi(r.name, 13, 700, renkler.yazi));
    auto* ozet = new OzetYazisi(gun_saat::_satirOzeti(_ekran.store(), r));
    ozet->setFont(Tema::yazi(12, 400));
    // The palette, not a style sheet of its own: two hundred of those made
    // opening the tab slow.
    QPalette pl = ozet->palette();
    pl.setColor(QPalette::WindowText, DareRenk::c(renkler.yaziSoluk));
    ozet->setPalette(pl);
    ozet->setObjectName(u"satirOzeti"_s);
    il->addWidget(ozet);
    auto* ucret = TabloSatiri::hucre(money::formatTl(r.hourlyRate) + u"/sa"_s, Qt::AlignRight | Qt::AlignVCenter);
    ucret->setFont(Tema::yazi(13, 700));
    auto* sil = new QPushButton;
    sil->setObjectName(u"satirSil"_s);
    sil->setProperty("duz", true);
    sil->setIcon(simge(Simge::cop, DareRenk::c(renkler.yaziSoluk)));
    sil->setToolTip(u"Sil"_s);
    sil->setAccessibleName(u"Sil"_s);
    FiyatScreen* e = &_ekran;
    const QString id = r.id;
    auto* satir = new DokunulanSatir(new TabloSatiri({ilk, ucret, sil}, {6, 2, 1}), {});
    satir->setAccessibleName(r.name);
    // The row's place is read when it is used: rows are kept while others
    // come and go around them.
    QObject::connect(sil, &QPushButton::clicked, e, [e, satir, id] {
        const qsizetype i = satir->property("satir").toLongLong();
        QList<PriceRule> yeni = e->satirlar();
        if (i < yeni.size() && yeni[i].id == id) {
            yeni.removeAt(i);
            e->satirlariDegistir(std::move(yeni));
        }
    });
    QObject::connect(satir, &QAbstractButton::clicked, e, [e, satir] {
        const qsizetype i = satir->property("satir").toLongLong();
        sonraGunSaat(*e, [i](FiyatScreen& ekran) { gun_saat::_satirDuzenle(ekran, i); });
    });
    return satir;
}

void SatirListesi::tazele()
{
    // A row is built only when what it shows is new: an edit of one row of
    // two hundred builds one row, and a focused row keeps its focus.
    const QList<PriceRule>& kurallar = _ekran.satirlar();
    QStringList anahtarlar;
    anahtarlar.reserve(kurallar.size());
    for (const PriceRule& r : kurallar)
        anahtarlar << QStringList{r.id, r.name, QString::number(r.hourlyRate), gun_saat::_satirOzeti(_ekran.store(), r)}
                          .join(QChar(0x1f));
    if (anahtarlar == _anahtarlar && _satirWidgetlari.size() == kurallar.size())
        return;

    QMultiHash<QString, QPointer<QWidget>> eskiler;
    for (qsizetype i = 0; i < _satirWidgetlari.size(); ++i)
        if (_satirWidgetlari[i])
            eskiler.insert(_anahtarlar.value(i), _satirWidgetlari[i]);
    for (const QPointer<QWidget>& w : std::as_const(_satirWidgetlari))
        if (w)
            _duzen->removeWidget(w);
    QList<QPointer<QWidget>> yeniler;
    yeniler.reserve(kurallar.size());
    for (qsizetype i = 0; i < kurallar.size(); ++i) {
        QPointer<QWidget> w;
        if (const auto it = eskiler.find(anahtarlar[i]); it != eskiler.end()) {
            w = it.value();
            eskiler.erase(it);
        } else {
            w = satirYap(kurallar[i]);
        }
        w->setProperty("satir", qint64(i));
        _duzen->addWidget(w);
        yeniler << w;
    }
    for (const QPointer<QWidget>& w : std::as_const(eskiler))
        if (w) {
            w->hide();
            w->setParent(nullptr);
            // Later: the button that asked for this redraw may be on it.
            w->deleteLater();
        }
    _satirWidgetlari = std::move(yeniler);
    _anahtarlar = std::move(anahtarlar);
    _bos->setVisible(kurallar.isEmpty());
}

// --- empty hours -----------------------------------------------------------------

BosSaatPaneli::BosSaatPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    setObjectName(u"bosSaatPaneli"_s);
    auto* govde = new QWidget;
    _duzen = new QVBoxLayout(govde);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(14);
    _altBaslik = fiyat::aciklama(QString());
    _altBaslik->setObjectName(u"bosSaatAltBaslik"_s);
    _duzen->addWidget(_altBaslik);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(u"Boş saatler için indirim önerisi"_s, QString(), govde));
    // The suggestions read the closed bills: worked out again when the
    // store changes, not when a row of the working copy does.
    connect(&ekran.store(), &DareStore::degisti, this, [this] { _kirli = true; });
    tazele();
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

QList<QPushButton*> BosSaatPaneli::ekleDugmeleri() const
{
    return _govde ? _govde->findChildren<QPushButton*>(u"bosSatirEkle"_s) : QList<QPushButton*>();
}

void BosSaatPaneli::tazele()
{
    const QDate bugun = saat::simdi().toLocal().tarihKismi();
    if (_kirli || bugun != _gun) {
        _sonuc = BosSaatIslemleri::bosSaatOnerileri(_ekran.store());
        _kirli = false;
        _gun = bugun;
        ++_hesapSayisi;
    }
    const QStringList turler = gun_saat::bosTurleri(_ekran.store());
    QStringList imza{QString::number(_sonuc.gunSayisi), turler.join(u","_s)};
    for (const BosSaatOnerisi& o : _sonuc.oneriler)
        imza << gun_saat::_bosKimlik(o) << QString::number(o.doluluk) << QString::number(o.indirimYuzdesi)
             << QString::number(gun_saat::bosEklendi(_ekran.satirlar(), gun_saat::_bosKimlik(o)));
    const QString anahtar = imza.join(QChar(0x1f));
    if (_govde && anahtar == _gosterilen)
        return;
    _gosterilen = anahtar;

    const int n = _sonuc.gunSayisi;
    _altBaslik->setText((n >= 7 ? u"Son "_s + QString::number(n) + u" günün"_s : u"Son 4 haftanın"_s)
                        + u" doluluğuna göre masaların çoğunun boş kaldığı gün ve saatler. \"Satır ekle\" deyince "
                          u"bu saatler için PS türlerine indirimli fiyat satırı eklenir; \"Kaydet\" ile geçerli "
                          u"olur."_s);
    if (_govde) {
        _duzen->removeWidget(_govde);
        _govde->hide();
        _govde->setParent(nullptr);
        _govde->deleteLater();
    }
    const DareRenk& r = renk();
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    if (n < 7) {
        l->addWidget(new BosDurum(u"Öneri için en az 1 haftalık kayıt gerekir (şu an "_s + QString::number(n)
                                  + u" gün)."_s));
    } else if (_sonuc.oneriler.isEmpty()) {
        l->addWidget(new BosDurum(u"Çalışma saatlerinde belirgin boş aralık yok. Doluluk iyi."_s));
    } else {
        const QList<int> agirlik{3, 3, 2, 3, 3};
        const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
        l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"GÜNLER"_s), TabloSatiri::hucre(u"SAAT"_s),
                                      TabloSatiri::hucre(u"DOLULUK"_s, sag), TabloSatiri::hucre(u"ÖNERİ"_s, sag),
                                      TabloSatiri::hucre(QString())},
                                     agirlik, true));
        FiyatScreen* e = &_ekran;
        for (const BosSaatOnerisi& o : _sonuc.oneriler) {
            auto* gunler = TabloSatiri::hucre(o.gunYazisi());
            gunler->setFont(Tema::yazi(13, 700));
            auto* doluluk = TabloSatiri::hucre(u"%"_s + QString::number(std::lround(o.doluluk * 100)), sag);
            yaziRengiAyarla(doluluk, r.uyari);
            QWidget* son;
            if (gun_saat::bosEklendi(_ekran.satirlar(), gun_saat::_bosKimlik(o))) {
                son = TabloSatiri::hucre(u"Eklendi"_s, sag);
                static_cast<QLabel*>(son)->setFont(Tema::yazi(13, 700));
                yaziRengiAyarla(static_cast<QLabel*>(son), r.basari);
                son->setObjectName(u"bosEklendi"_s);
            } else {
                auto* b = new QPushButton(u"Satır ekle"_s);
                b->setObjectName(u"bosSatirEkle"_s);
                b->setEnabled(!turler.isEmpty());
                connect(b, &QPushButton::clicked, e, [e, o, turler] {
                    sonraGunSaat(*e, [o, turler](FiyatScreen& ekran) { gun_saat::_bosSaatEkle(ekran, o, turler); });
                });
                auto* kap = new QWidget;
                auto* kl = new QHBoxLayout(kap);
                kl->setContentsMargins(0, 0, 0, 0);
                kl->addStretch(1);
                kl->addWidget(b);
                son = kap;
            }
            l->addWidget(new TabloSatiri({gunler, TabloSatiri::hucre(o.saatYazisi()), doluluk,
                                          TabloSatiri::hucre(u"%"_s + QString::number(o.indirimYuzdesi)
                                                                 + u" indirim"_s,
                                                             sag),
                                          son},
                                         agirlik));
        }
    }
    _govde = w;
    _duzen->addWidget(w);
}

// --- special day's name ------------------------------------------------------------

OzelGunAdDialog::OzelGunAdDialog(QWidget* parent, const QDate& gun)
    : TemelDialog(parent, widgets::tarihKisa(Tarih::yerel(gun.year(), gun.month(), gun.day())) + u" · özel gün"_s)
{
    MetinKutusu::Ayar a;
    a.etiket = u"Adı (örn. Ramazan Bayramı)"_s;
    a.odakla = true;
    a.genislik = 360;
    _ad = new MetinKutusu(QString(), {}, a);
    _ad->setObjectName(u"ozelGunAdi"_s);
    icerik()->addWidget(_ad);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ekle = dugmeEkle(u"Ekle"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ekle, &QPushButton::clicked, this, &QDialog::accept);
}

// --- special days ----------------------------------------------------------------

OzelGunPaneli::OzelGunPaneli(FiyatScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    auto* govde = new QWidget;
    _duzen = new QVBoxLayout(govde);
    _duzen->setContentsMargins(0, 0, 0, 0);
    _duzen->setSpacing(0);
    _ekle = eklemeDugmesi(u"Gün ekle"_s, u"ozelGunEkle"_s);
    connect(_ekle, &QPushButton::clicked, this,
            [this] { sonraGunSaat(_ekran, [](FiyatScreen& e) { gun_saat::_ozelGunEkle(e); }); });
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(fiyat::panel(
        u"Özel günler"_s,
        u"Bayram, yılbaşı gibi günler. O gün sadece \"özel gün\" satırları geçer; uyan yoksa varsayılan ücret."_s,
        govde, _ekle));
    tazele();
    ekran.tazeleyiciEkle([p = QPointer(this)] {
        if (p)
            p->tazele();
    });
}

void OzelGunPaneli::tazele()
{
    QStringList gosterilen;
    for (const SpecialDay& g : _ekran.ozelGunler())
        gosterilen << g.date.iso() << g.name;
    const QString anahtar = gosterilen.join(QChar(0x1f)) + u"/"_s + QString::number(_ekran.ozelGunler().size());
    if (_satirlar && anahtar == _gosterilen)
        return;
    _gosterilen = anahtar;
    if (_satirlar) {
        _duzen->removeWidget(_satirlar);
        _satirlar->hide();
        _satirlar->setParent(nullptr);
        // Later: the delete button that asked for this redraw is on it.
        _satirlar->deleteLater();
    }
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const QList<SpecialDay>& gunler = _ekran.ozelGunler();
    if (gunler.isEmpty())
        l->addWidget(new BosDurum(u"Özel gün tanımlı değil."_s));
    const QList<int> agirlik{3, 5, 1};
    FiyatScreen* e = &_ekran;
    for (qsizetype i = 0; i < gunler.size(); ++i) {
        auto* sil = new QPushButton;
        sil->setObjectName(u"ozelGunSil"_s);
        sil->setProperty("duz", true);
        sil->setIcon(simge(Simge::kapat, DareRenk::c(renk().yaziSoluk)));
        sil->setToolTip(u"Sil"_s);
        sil->setAccessibleName(u"Sil"_s);
        QObject::connect(sil, &QPushButton::clicked, e, [e, i] {
            QList<SpecialDay> yeni = e->ozelGunler();
            if (i < yeni.size()) {
                yeni.removeAt(i);
                e->ozelGunleriDegistir(std::move(yeni));
            }
        });
        auto* tarih = TabloSatiri::hucre(widgets::tarihKisa(gunler[i].date));
        tarih->setFont(Tema::yazi(13, 700));
        l->addWidget(new TabloSatiri({tarih, TabloSatiri::hucre(gunler[i].name), sil}, agirlik));
    }
    _satirlar = w;
    _duzen->addWidget(w);
}
