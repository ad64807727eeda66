#include "features/shell/cerceve/sure_doldu.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/cerceve/giris_ekrani.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// --- which bill opens ------------------------------------------------------

QString SureDoluAcici::hesapAnahtari(const QString& masaId, const Tarih& baslangic)
{
    return masaId + u'@' + QString::number(baslangic.ms());
}

std::optional<QString> SureDoluAcici::secilecekMasa(const DareStore& d, const QStringList& anahtarlar) const
{
    static const QString onEk = u"doldu:"_s;
    for (const QString& k : anahtarlar) {
        if (!k.startsWith(onEk))
            continue;
        const QString masaId = k.mid(onEk.size());
        const Session* s = DareIslemleri::sessionOf(d, masaId);
        if (!s)
            continue;
        if (_acilanlar.contains(hesapAnahtari(masaId, s->startedAt)))
            continue;
        return masaId;
    }
    return std::nullopt;
}

void SureDoluAcici::ac(DareStore& d, AppSettings& a, const QStringList& anahtarlar, bool ekranda,
                       bool ustteBirSeyVar, const std::function<void(QWidget*)>& sayfaAc)
{
    if (!a.sureBitinceHesapAc || _otoAnahtar || !ekranda || ustteBirSeyVar || !sayfaAc)
        return;
    const std::optional<QString> masaId = secilecekMasa(d, anahtarlar);
    if (!masaId)
        return;
    const QString anahtar = hesapAnahtari(*masaId, DareIslemleri::sessionOf(d, *masaId)->startedAt);
    _acilanlar.insert(anahtar);
    _otoAnahtar = anahtar;
    const quint64 no = ++_sayfaNo;
    auto* sayfa = new SureDoluHesap(d, a, *masaId);
    // However the page goes (its own buttons, a job key, the idle lock),
    // the next bill may open once it is gone.
    // The opener may be gone before its page (the shell closes first).
    QObject::connect(sayfa, &QObject::destroyed, [this, no, canli = std::weak_ptr<int>(_canli)] {
        if (!canli.expired() && no == _sayfaNo)
            _otoAnahtar.reset();
    });
    sayfaAc(sayfa);
}

void SureDoluAcici::acikHesabiUnut()
{
    if (_otoAnahtar)
        _acilanlar.remove(*_otoAnahtar);
    _otoAnahtar.reset();
    ++_sayfaNo;
}

// --- the page --------------------------------------------------------------

namespace {

// The page's own background, so it covers what lies beneath.
class ZeminDoldu final : public QWidget
{
public:
    explicit ZeminDoldu(QRgb renk) : _renk(renk) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), DareRenk::c(_renk));
    }

private:
    QRgb _renk;
};

class KilitCubugu final : public QWidget
{
public:
    KilitCubugu() { setObjectName(u"sureDoluKilitCubugu"_s); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.fillRect(rect(), DareRenk::c(r.uyariAcik));
        p.fillRect(QRect(0, 0, width(), 1), DareRenk::c(r.uyariKenar));
    }
};

} // namespace

SureDoluHesap::SureDoluHesap(DareStore& d, AppSettings& a, QString masaId, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _masaId(std::move(masaId))
{
    const DareRenk& r = renk();
    setObjectName(u"sureDoluHesap"_s);
    _yigin = new QStackedLayout(this);
    _yigin->setStackingMode(QStackedLayout::StackOne);

    _hesap = new ZeminDoldu(r.arka);
    auto* dis = new QVBoxLayout(_hesap);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);

    auto* govdeKabi = new QWidget;
    _govdeDuzeni = new QVBoxLayout(govdeKabi);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(govdeKabi, 1);

    _kilitCubugu = new KilitCubugu;
    auto* cl = new QHBoxLayout(_kilitCubugu);
    cl->setContentsMargins(20, 12, 20, 12);
    cl->setSpacing(12);
    auto* kilitSimgesi = new QLabel;
    kilitSimgesi->setPixmap(simge(Simge::kilit, DareRenk::c(r.uyari), 20).pixmap(20, 20));
    cl->addWidget(kilitSimgesi);
    cl->addWidget(duzYazi(u"Süre doldu · kasa kilitli. İşlem yapmak için PIN gir."_s, 14, 700, r.yazi), 1);
    _kapat = new QPushButton(u"Kapat"_s);
    _kapat->setObjectName(u"sureDoluKapat"_s);
    connect(_kapat, &QPushButton::clicked, this, &SureDoluHesap::kapat);
    cl->addWidget(_kapat);
    _pin = new QPushButton(u"İşlem için PIN gir"_s);
    _pin->setObjectName(u"sureDoluPin"_s);
    _pin->setProperty("dolu", true);
    _pin->setIcon(cerceveSimgesi(CerceveSimgesi::anahtar, Qt::white, 18));
    connect(_pin, &QPushButton::clicked, this, &SureDoluHesap::pinIste);
    cl->addWidget(_pin);
    dis->addWidget(_kilitCubugu);

    _yigin->addWidget(_hesap);
    govdeyiKur();
    ayarlarDegisti();
    connect(&_a, &AppSettings::degisti, this, &SureDoluHesap::ayarlarDegisti);
}

void SureDoluHesap::govdeyiKur()
{
    // The bill screen follows the store by itself; leaving it closes the page.
    auto* hesap = new HesapScreen(_d, _a, _masaId);
    _govde = hesap;
    _govde->setObjectName(u"sureDoluGovde"_s);
    connect(hesap, &HesapScreen::kapat, this, &SureDoluHesap::kapat);
    _govdeDuzeni->addWidget(_govde);
}

void SureDoluHesap::ayarlarDegisti()
{
    const bool kilitli = _a.kilitli;
    _kilitCubugu->setVisible(kilitli);
    // Read-only while locked: the bill takes no pointer or key input.
    if (_govde)
        _govde->setEnabled(!kilitli);
    if (_pinSayfasi && !kilitli) {
        // A valid PIN: back to the bill, now usable, once this frame is drawn.
        QPointer<SureDoluHesap> gozcu(this);
        QTimer::singleShot(0, this, [gozcu] {
            if (gozcu && gozcu->_pinSayfasi && !gozcu->_a.kilitli)
                gozcu->pinSayfasiniKapat();
        });
    }
}

void SureDoluHesap::pinIste()
{
    if (_pinSayfasi)
        return;
    const DareRenk& r = renk();
    _pinSayfasi = new ZeminDoldu(r.menu);
    _pinSayfasi->setObjectName(u"sureDoluPinSayfasi"_s);
    auto* l = new QVBoxLayout(_pinSayfasi);
    l->setContentsMargins(0, 0, 0, 0);
    auto* giris = new GirisEkrani(_d, _a, {});
    l->addWidget(giris);
    // Over the login screen's top-left corner, outside the layout.
    _hesabaDon = new QPushButton(u"Hesaba dön"_s, _pinSayfasi);
    _hesabaDon->setObjectName(u"hesabaDon"_s);
    _hesabaDon->setProperty("duz", true);
    _hesabaDon->setIcon(geriOku(DareRenk::c(r.menuYazi)));
    _hesabaDon->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(r.menuYazi).name()));
    _hesabaDon->adjustSize();
    _hesabaDon->move(12, 12);
    _hesabaDon->raise();
    connect(_hesabaDon, &QPushButton::clicked, this, &SureDoluHesap::pinSayfasiniKapat);
    _yigin->addWidget(_pinSayfasi);
    _yigin->setCurrentWidget(_pinSayfasi);
    giris->setFocus();
}

void SureDoluHesap::pinSayfasiniKapat()
{
    if (!_pinSayfasi)
        return;
    QWidget* s = _pinSayfasi;
    _pinSayfasi = nullptr;
    _hesabaDon = nullptr;
    _yigin->removeWidget(s);
    s->hide();
    s->deleteLater();
    _yigin->setCurrentWidget(_hesap);
}
