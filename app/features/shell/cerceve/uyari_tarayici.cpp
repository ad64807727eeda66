#include "features/shell/cerceve/uyari_tarayici.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/bildirim_kutusu.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString masaAdiUyari(const DareStore& d, const QString& masaId)
{
    if (const Station* s = d.stationById(masaId))
        return s->name;
    return u"Masa"_s;
}

} // namespace

namespace uyarilar {

QStringList yasakliAnahtarlari(const DareStore& d)
{
    QStringList k;
    for (const auto& [id, uyari] : d.yasakliUyarilari)
        k << u"yasakli:"_s + id + u':' + QString::number(uyari.second.ms());
    return k;
}

QStringList performansAnahtarlari(const DareStore& d)
{
    QStringList k;
    for (const auto& [id, metin] : d.performansUyarilari)
        k << u"performans:"_s + id;
    return k;
}

QStringList ajanAnahtarlari(const QStringList& kopukMasalar)
{
    QStringList k;
    for (const QString& id : kopukMasalar)
        k << u"qorKoptu:"_s + id;
    return k;
}

QStringList birlestir(const QList<QStringList>& listeler)
{
    QStringList k;
    for (const QStringList& l : listeler)
        k << l;
    k.removeDuplicates();
    return k;
}

std::optional<QString> masaAdiBul(const DareStore& d, const QString& metin)
{
    static const QString siparis = u"siparis:"_s;
    QString masaId = metin;
    if (metin.startsWith(siparis)) {
        bool sayi = false;
        const qint64 no = metin.mid(siparis.size()).toLongLong(&sayi);
        const auto it = std::find_if(d.simSiparisleri.cbegin(), d.simSiparisleri.cend(),
                                     [no](const SimSiparis& s) { return s.no == no; });
        if (!sayi || it == d.simSiparisleri.cend())
            return std::nullopt;
        masaId = it->masaId;
    } else if (const KacakUyari* u = d.kacakUyarilari.find(metin)) {
        masaId = u->masaId;
    }
    if (const Station* s = d.stationById(masaId))
        return s->name;
    return std::nullopt;
}

Konusma::QrBilgisi qrBul(const DareStore& d, const QString& istekId)
{
    for (const QrIstek& q : d.qrIstekleri) {
        if (q.id != istekId)
            continue;
        QString kelime = u"cagri"_s;
        if (q.tip == u"siparis"_s)
            kelime = u"siparis"_s;
        else if (q.tip == u"hesap"_s)
            kelime = u"hesap"_s;
        else if (q.tip == u"sure"_s)
            kelime = u"talep"_s;
        const Station* s = d.stationById(q.masa);
        return {kelime, s ? std::optional<QString>(s->name) : std::nullopt};
    }
    return {u"genel"_s, std::nullopt};
}

} // namespace uyarilar

KabukBaglantisi kabukBaglantisi(AppShell& kabuk)
{
    QPointer<AppShell> k(&kabuk);
    KabukBaglantisi b;
    b.ekranda = [k] { return k && k->isVisible(); };
    b.ustteBirSeyVar = [k] { return UyariTarayici::dialogAcik() || (k && k->ustSayfa()); };
    b.hepsiniKapat = [k] {
        UyariTarayici::dialoglariKapat();
        if (!k)
            return;
        while (QWidget* sayfa = k->ustSayfa())
            k->sayfaKapat(sayfa);
    };
    b.sayfaAc = [k](QWidget* sayfa) {
        if (!k) {
            delete sayfa;
            return;
        }
        if (auto* h = qobject_cast<SureDoluHesap*>(sayfa))
            QObject::connect(h, &SureDoluHesap::kapat, k, [k, h] {
                if (k)
                    k->sayfaKapat(h);
            });
        k->sayfaAc(sayfa);
    };
    b.calistir = [k](DareIs is) {
        if (k)
            k->calistir(is);
    };
    b.yenile = [k] {
        if (k)
            k->yenile();
    };
    b.bildirimYeri = [k]() -> QWidget* { return k && k->isVisible() ? k.data() : nullptr; };
    b.kopukMasalar = [] {
        const JovaSunucu* j = program::jovaSunucu();
        return j ? QStringList(j->kopukUyarilari().keys()) : QStringList();
    };
    return b;
}

// --- the service -------------------------------------------------------------

UyariTarayici::UyariTarayici(DareStore& d, AppSettings& a, KabukBaglantisi kabuk, QObject* parent)
    : QObject(parent), _d(d), _a(a), _kabuk(std::move(kabuk)), _tarama(new QTimer(this)), _kilit(new QTimer(this)),
      _sonHareket(saat::simdi())
{
    _tarama->setInterval(taramaMs);
    _kilit->setInterval(kilitKontrolMs);
    connect(_tarama, &QTimer::timeout, this, &UyariTarayici::tara);
    connect(_kilit, &QTimer::timeout, this, &UyariTarayici::kilitKontrol);
}

UyariTarayici::~UyariTarayici()
{
    if (_filtre && qApp)
        qApp->removeEventFilter(_filtre.get());
}

void UyariTarayici::baslat(KesintiSorusu kesinti)
{
    _sonHareket = saat::simdi();
    _kilit->start();
    _tarama->start();
    if (!_filtre) {
        _filtre = std::make_unique<KabukOlayFiltresi>(*this);
        qApp->installEventFilter(_filtre.get());
    }
    if (!kesinti)
        return;
    _kesintiBekleniyor = true;
    QPointer<UyariTarayici> gozcu(this);
    // After the first frame: the question needs the shell on screen.
    QTimer::singleShot(0, this, [this, kesinti = std::move(kesinti), gozcu] {
        kesinti([gozcu] {
            if (gozcu)
                gozcu->_kesintiBekleniyor = false;
        });
    });
}

bool UyariTarayici::ekranda() const
{
    return _kabuk.ekranda && _kabuk.ekranda();
}

void UyariTarayici::tara()
{
    // Until the outage question is settled, nothing closes and nothing
    // rings: the tables' time may still be frozen over the dark minutes.
    if (_kesintiBekleniyor)
        return;
    const QStringList kapananlar = DareIslemleri::onOdemeliBitenleriKapat(_d);
    if (!kapananlar.isEmpty()) {
        QWidget* yer = ekranda() && _kabuk.bildirimYeri ? _kabuk.bildirimYeri() : nullptr;
        if (yer)
            widgets::bildir(yer, kapananlar.join(u", "_s) + u": ön ödemeli süre bitti, hesap kendiliğinden kapandı."_s,
                            8000);
    }

    const Tarih an = saat::simdi();
    const QStringList ajan = uyarilar::ajanAnahtarlari(_kabuk.kopukMasalar ? _kabuk.kopukMasalar() : QStringList());
    const QStringList yasakli = uyarilar::yasakliAnahtarlari(_d);
    const QStringList performans = uyarilar::performansAnahtarlari(_d);
    const QStringList vadeli = uyarilar::uyariAnahtarlariHesapla(_d, an);
    const QStringList hepsi = uyarilar::birlestir({vadeli, ajan, yasakli, performans});

    QPointer<UyariTarayici> gozcu(this);
    SesBekcisi::Konusucu konusucu;
    if (_a.sesliUyari)
        konusucu = [gozcu](const QStringList& yeni) {
            if (gozcu)
                gozcu->konus(yeni);
        };
    _bekci.kontrol(hepsi, _a.sesAcik, konusucu);

    const bool gorunur = ekranda();
    _sureDolu.ac(_d, _a, vadeli, gorunur, _kabuk.ustteBirSeyVar && _kabuk.ustteBirSeyVar(), _kabuk.sayfaAc);

    if (_a.kilitli && gorunur && _kabuk.yenile)
        _kabuk.yenile();
    Q_EMIT tarandi(hepsi);
}

void UyariTarayici::konus(const QStringList& yeniAnahtarlar)
{
    Konusma::sesCinsiAyarla(_a.sesCinsi);
    QStringList sirali = yeniAnahtarlar;
    std::sort(sirali.begin(), sirali.end(), [](const QString& x, const QString& y) { return x.compare(y) < 0; });
    DareStore* d = &_d;
    const Konusma::MasaAdiBul masaAdiUyari = [d](const QString& metin) { return uyarilar::masaAdiBul(*d, metin); };
    const Konusma::QrBul qr = [d](const QString& id) { return uyarilar::qrBul(*d, id); };
    for (qsizetype i = 0; i < std::min<qsizetype>(3, sirali.size()); ++i)
        Konusma::soyle(Konusma::anahtar(sirali[i], masaAdiUyari, qr));
    if (sirali.size() > 3)
        Konusma::soyle({u"g_genel"_s});
}

void UyariTarayici::kilitKontrol()
{
    const Tarih an = saat::simdi();
    if (ekranda() && _a.otomatikKilitDakika > 0 && !_a.kilitli) {
        if (_sonHareket.secsTo(an) < qint64(_a.otomatikKilitDakika) * 60)
            return;
        // Forgotten first: closing the page clears the open bill's key.
        _sureDolu.acikHesabiUnut();
        if (_kabuk.hepsiniKapat)
            _kabuk.hepsiniKapat();
        _a.kilitle();
    }
    // Counted afresh from here, so that after an unlock the idle time
    // starts at most one tick earlier.
    _sonHareket = an;
}

void UyariTarayici::hareket()
{
    _sonHareket = saat::simdi();
}

bool UyariTarayici::tusBasildi(const QKeyEvent& olay)
{
    hareket();
    if (!ekranda() || _a.kilitli || olay.type() != QEvent::KeyPress || olay.isAutoRepeat())
        return false;
    std::optional<DareIs> is;
    const Qt::KeyboardModifiers m = olay.modifiers();
    if (olay.key() == Qt::Key_K && (m & (Qt::ControlModifier | Qt::MetaModifier))) {
        is = DareIs::ara;
    } else if (const std::optional<int> no = kisayollar::kisayolNumarasi(olay)) {
        for (const auto& [n, i] : kisayollar::of(_a.kisayollar, _a.secili.ad))
            if (n == *no) {
                is = i;
                break;
            }
    }
    if (!is)
        return false;
    const auto calistir = _kabuk.calistir;
    if (!calistir)
        return false;
    if (_kabuk.ustteBirSeyVar && _kabuk.ustteBirSeyVar()) {
        if (_kabuk.hepsiniKapat)
            _kabuk.hepsiniKapat();
        // A closed dialog leaves its own event loop only after this key;
        // the job runs once that has happened, if the shell is still shown.
        QPointer<UyariTarayici> gozcu(this);
        QTimer::singleShot(0, this, [gozcu, calistir, j = *is] {
            if (gozcu && gozcu->ekranda())
                calistir(j);
        });
    } else {
        calistir(*is);
    }
    return true;
}

QStringList UyariTarayici::kilitUyarilari(DareStore& d, const Tarih& an)
{
    QStringList anahtarlar = uyarilar::uyariAnahtarlariHesapla(d, an);
    std::sort(anahtarlar.begin(), anahtarlar.end(), [](const QString& x, const QString& y) { return x.compare(y) < 0; });
    QStringList satirlar;
    for (const QString& k : anahtarlar) {
        const qsizetype ilk = k.indexOf(u':');
        const QString tur = ilk < 0 ? k : k.left(ilk);
        QString id;
        if (ilk >= 0) {
            const qsizetype ikinci = k.indexOf(u':', ilk + 1);
            id = ikinci < 0 ? k.mid(ilk + 1) : k.mid(ilk + 1, ikinci - ilk - 1);
        }
        if (tur == u"doldu"_s)
            satirlar << masaAdiUyari(d, id) + u" · süresi doldu"_s;
        else if (tur == u"bitiyor"_s)
            satirlar << masaAdiUyari(d, id) + u" · süresi bitiyor"_s;
        else if (tur == u"hesapal"_s)
            satirlar << masaAdiUyari(d, id) + u" · hesap bekliyor"_s;
        else if (tur == u"okapandi"_s)
            satirlar << masaAdiUyari(d, id) + u" · ön ödemeli hesap kapandı"_s;
        else if (tur == u"talep"_s)
            satirlar << masaAdiUyari(d, id) + u" · masa açma talebi"_s;
        else if (tur == u"cagri"_s)
            satirlar << masaAdiUyari(d, id) + u" · personel çağırıyor"_s;
        else if (tur == u"devam"_s)
            satirlar << masaAdiUyari(d, id) + u" · süre ekleme talebi"_s;
        else if (tur == u"siparis"_s)
            satirlar << uyarilar::masaAdiBul(d, u"siparis:"_s + QString::number(id.toLongLong())).value_or(u"Masa"_s)
                            + u" · sipariş"_s;
        else if (tur == u"qr"_s) {
            for (const QrIstek& q : d.qrIstekleri) {
                if (q.id != id)
                    continue;
                QString ne = u"personel çağırıyor"_s;
                if (q.tip == u"siparis"_s)
                    ne = u"sipariş"_s;
                else if (q.tip == u"hesap"_s)
                    ne = u"hesap istiyor"_s;
                else if (q.tip == u"sure"_s)
                    ne = u"masa açma talebi"_s;
                satirlar << masaAdiUyari(d, q.masa) + u" · "_s + ne;
                break;
            }
        } else if (tur == u"kacak"_s) {
            const KacakUyari* u = d.kacakUyarilari.find(id);
            satirlar << masaAdiUyari(d, u ? u->masaId : id) + u" · kaçak oyun uyarısı"_s;
        }
        // Member-app requests are answered on their own screen.
    }
    return satirlar;
}

bool UyariTarayici::dialogAcik()
{
    const auto pencereler = QApplication::topLevelWidgets();
    return std::any_of(pencereler.cbegin(), pencereler.cend(), [](QWidget* w) {
        return w->isVisible() && qobject_cast<QDialog*>(w);
    });
}

void UyariTarayici::dialoglariKapat()
{
    // The newest first, as the stack of nested dialogs unwinds.
    const auto pencereler = QApplication::topLevelWidgets();
    for (auto it = pencereler.crbegin(); it != pencereler.crend(); ++it)
        if (auto* d = qobject_cast<QDialog*>(*it); d && d->isVisible())
            d->reject();
}

// --- program-wide keys and pointer -------------------------------------------

bool KabukOlayFiltresi::eventFilter(QObject* nesne, QEvent* olay)
{
    switch (olay->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
        _tarayici.hareket();
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key climbs from the focused widget to its parents and passes
        // here each time; the window sees it first, so a used key is
        // stopped there.
        if (_tarayici.tusBasildi(static_cast<const QKeyEvent&>(*olay)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(nesne, olay);
}
