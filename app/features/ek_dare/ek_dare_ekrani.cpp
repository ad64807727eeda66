#include "features/ek_dare/ek_dare_ekrani.h"

#include "data/ek_dare_ayari.h"
#include "data/net/ek_dare_istemci.h"
#include "features/dare/sag_panel_simgeleri.h"
#include "features/ek_dare/ek_dare_ekrani_ic.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace ek_dare {

using ekrani_ic::yazi;
using ekrani_ic::logolariYenile;

namespace ekrani_ic {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

bool bayrak(const json::Object& o, std::string_view k)
{
    return json::jBool(json::Okuyucu(o)[k]);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb r)
{
    auto* l = TemelDialog::duzEtiket(m, piksel, kalinlik, r, nullptr);
    l->setWordWrap(true);
    return l;
}

json::Object masaVerisi(const json::Object& masa)
{
    return json::Object{{"masa", json::Okuyucu(masa)["id"]}};
}

bool mesgulDurum(const QString& durum)
{
    return durum == u"acik"_s || durum == u"doldu"_s || durum == u"duraklatildi"_s || durum == u"hesapta"_s;
}

// A line icon of the request panel's set as a button icon.
QIcon cizimIkonu(PanelSimgesi s, const QColor& r)
{
    QPixmap p(36, 36);
    p.fill(Qt::transparent);
    {
        QPainter boya(&p);
        boya.setRenderHint(QPainter::Antialiasing);
        panelSimgesiCiz(boya, s, QRectF(0, 0, 36, 36), r);
    }
    return QIcon(p);
}

} // namespace ekrani_ic

// --- returning to the main register ------------------------------------------------

// Ends at once: a paired PC keeps no data, so nothing is left to save.
std::function<void()>& programiBitir()
{
    static std::function<void()> f = [] { std::quick_exit(0); };
    return f;
}

void anaDareModunaDon(QWidget* baglam, const QString& veriKlasoru)
{
    if (!widgets::onayIste(baglam,
                           u"Bu bilgisayar yeniden ana kasa olarak açılsın mı?\n\nProgram kapanır; yeniden açtığında "
                           "normal kasa ekranı gelir."_s,
                           u"Ana kasa yap"_s))
        return;
    EkDareAyari::sil(veriKlasoru);
    programiBitir()();
}

// --- connection line ------------------------------------------------------------------

BaglantiYazisi::BaglantiYazisi(EkDareIstemci& istemci, QWidget* parent) : QWidget(parent), _istemci(istemci)
{
    setObjectName(u"baglantiYazisi"_s);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Room for the dot painted at the left (a box layout puts no spacing
    // next to a spacer).
    l->addSpacing(9 + 8);
    _yazi = yazi(QString(), 13, 600, renk().yazi);
    l->addWidget(_yazi, 1);
    connect(&istemci, &EkDareIstemci::degisti, this, &BaglantiYazisi::tazele);
    tazele();
}

QString BaglantiYazisi::metin() const
{
    return _yazi->text();
}

void BaglantiYazisi::tazele()
{
    QString m;
    if (_istemci.bagli()) {
        m = u"Ana kasaya bağlı"_s;
        if (!_istemci.ayar().isletme.isEmpty())
            m += u" · "_s + _istemci.ayar().isletme;
        _renk = renk().basari;
    } else {
        m = _istemci.hata().value_or(u"Bağlanıyor…"_s);
        _renk = renk().hata;
    }
    _yazi->setText(m);
    _yazi->setStyleSheet(u"color:%1;"_s.arg(QColor::fromRgba(_renk).name()));
    update();
}

void BaglantiYazisi::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(_renk));
    p.drawEllipse(QRectF(0, (height() - 9) / 2.0, 9, 9));
}

// --- the root ---------------------------------------------------------------------------

EkDareKok::EkDareKok(EkDareIstemci& istemci, KokAyari ayar, QWidget* parent)
    : QWidget(parent), _istemci(istemci), _ayar(std::move(ayar))
{
    setObjectName(u"ekDareKok"_s);
    _duzen = new QVBoxLayout(this);
    _duzen->setContentsMargins(0, 0, 0, 0);
    connect(&istemci, &EkDareIstemci::degisti, this, &EkDareKok::tazele);
    _ekran = secim(istemci);
    tazele();
    if (!istemci.ayar().adres.isEmpty() && !istemci.ayar().token.isEmpty())
        istemci.baslat();
}

EkDareKok::Ekran EkDareKok::secim(const EkDareIstemci& istemci)
{
    if (!istemci.eslesti() || istemci.taninmadi())
        return Ekran::eslestirme;
    if (!istemci.kullanici())
        return Ekran::giris;
    return Ekran::salon;
}

void EkDareKok::tazele()
{
    const Ekran yeni = secim(_istemci);
    if (_gorunen && yeni == _ekran) {
        logolariYenile(_gorunen);
        return;
    }
    _ekran = yeni;
    if (_gorunen) {
        _gorunen->hide();
        _gorunen->deleteLater();
    }
    switch (_ekran) {
    case Ekran::eslestirme:
        _gorunen = new EslestirmeEkrani(_istemci, _ayar);
        break;
    case Ekran::giris:
        _gorunen = new EkDareGirisEkrani(_istemci, _ayar);
        break;
    case Ekran::salon:
        _gorunen = new SalonEkrani(_istemci, _ayar);
        break;
    }
    _duzen->addWidget(_gorunen);
}

} // namespace ek_dare
