#include "features/shell/yer_tutucu_ekran.h"

#include "data/net/bulut.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

YerTutucuEkran::YerTutucuEkran(const QString& etiket, QWidget* parent) : QWidget(parent), _etiket(etiket)
{
    const DareRenk& r = renk();
    setObjectName(u"yakinda"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(32, 32, 32, 32);
    l->setSpacing(10);
    l->addStretch(1);
    auto* b = duzYazi(etiket, 30, 800, r.yazi);
    b->setAlignment(Qt::AlignCenter);
    b->setWordWrap(true);
    l->addWidget(b);
    auto* a = duzYazi(aciklama, 14, 400, r.yaziSoluk);
    a->setAlignment(Qt::AlignCenter);
    a->setWordWrap(true);
    l->addWidget(a);
    l->addStretch(1);
}

YerTutucuSayfa::YerTutucuSayfa(const QString& baslik, const QString& aciklama, QWidget* parent) : QWidget(parent)
{
    const DareRenk& r = renk();
    setObjectName(u"yerTutucuSayfa"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(24, 16, 24, 24);
    auto* ust = new QHBoxLayout;
    _geri = new QPushButton(u"← Geri"_s);
    _geri->setProperty("duz", true);
    connect(_geri, &QPushButton::clicked, this, &YerTutucuSayfa::kapat);
    ust->addWidget(_geri);
    ust->addStretch(1);
    l->addLayout(ust);
    l->addStretch(1);
    auto* b = duzYazi(baslik, 28, 800, r.yazi);
    b->setAlignment(Qt::AlignCenter);
    b->setWordWrap(true);
    l->addWidget(b);
    auto* a = duzYazi(aciklama, 14, 400, r.yaziSoluk);
    a->setAlignment(Qt::AlignCenter);
    a->setWordWrap(true);
    l->addWidget(a);
    l->addStretch(1);
}

void YerTutucuSayfa::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), DareRenk::c(renk().arka));
}

CikisEkrani::CikisEkrani(Bulut* bulut, QWidget* parent) : QWidget(parent), _bulut(bulut)
{
    const DareRenk& r = renk();
    setObjectName(u"cikisEkrani"_s);
    auto* ic = new QWidget;
    ic->setMaximumWidth(480);
    auto* l = new QVBoxLayout(ic);
    l->setSpacing(12);
    auto* ikon = new QLabel;
    ikon->setPixmap(cerceveSimgesi(CerceveSimgesi::cikis, DareRenk::c(r.yaziSoluk), 64).pixmap(64, 64));
    ikon->setAlignment(Qt::AlignCenter);
    l->addWidget(ikon);
    auto* baslik = duzYazi(u"Hesaptan çıkış"_s, 24, 800, r.yazi);
    baslik->setAlignment(Qt::AlignCenter);
    l->addWidget(baslik);
    auto* cumle = duzYazi(u"Veriler bu bilgisayarda kalır."_s, 14, 400, r.yaziSoluk);
    cumle->setAlignment(Qt::AlignCenter);
    l->addWidget(cumle);
    _cikis = new QPushButton(cerceveSimgesi(CerceveSimgesi::cikis, Qt::white, 18), u"Çıkış yap"_s);
    _cikis->setProperty("dolu", true);
    // Signing out needs a signed-in account.
    auto durum = [this] { _cikis->setEnabled(_bulut && _bulut->girisYapildi()); };
    durum();
    if (bulut)
        connect(bulut, &Bulut::durumDegisti, this, durum);
    connect(_cikis, &QPushButton::clicked, this, [this] {
        QPointer<CikisEkrani> gozcu(this);
        if (!widgets::onayIste(this, u"Hesaptan çıkılsın mı?"_s, u"Çıkış yap"_s) || !gozcu)
            return;
        if (_bulut)
            _bulut->cikisYap();
    });
    l->addWidget(_cikis, 0, Qt::AlignHCenter);

    auto* dis = new QVBoxLayout(this);
    dis->addStretch(1);
    auto* yatay = new QHBoxLayout;
    yatay->addStretch(1);
    yatay->addWidget(ic, 4);
    yatay->addStretch(1);
    dis->addLayout(yatay);
    dis->addStretch(1);
}
