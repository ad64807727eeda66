#include "features/shell/guncelleme_seridi.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

GuncellemeSeridi::GuncellemeSeridi(Acici acici, QWidget* sayfa, QWidget* parent, Denetim denetim)
    : QWidget(parent), _acici(std::move(acici)), _denetim(std::move(denetim)), _serit(new QWidget),
      _yazi(new QPushButton), _kapat(new QToolButton), _zamanlayici(new QTimer(this))
{
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);

    // Dark in both themes: the strip is the program's, not the page's.
    _serit->setObjectName(u"guncellemeSeridi"_s);
    _serit->setAttribute(Qt::WA_StyledBackground);
    _serit->setStyleSheet(u"#guncellemeSeridi { background: #1E293B; }"
                          "#guncellemeSeridi QPushButton, #guncellemeSeridi QToolButton {"
                          " background: transparent; border: none; color: white; font-weight: 700;"
                          " font-size: 14px; padding: 8px 12px; text-align: left; }"_s);
    auto* l = new QHBoxLayout(_serit);
    l->setContentsMargins(8, 0, 4, 0);
    l->setSpacing(0);
    _yazi->setFlat(true);
    connect(_yazi, &QPushButton::clicked, this, &GuncellemeSeridi::dokunuldu);
    l->addWidget(_yazi, 1);
    _kapat->setText(u"×"_s);
    _kapat->setAccessibleName(u"Kapat"_s);
    connect(_kapat, &QToolButton::clicked, this, [this] {
        _gosterilen.reset();
        yenile();
    });
    l->addWidget(_kapat);
    dis->addWidget(_serit);
    if (sayfa)
        dis->addWidget(sayfa, 1);

    connect(&Izleme::yeniSurumBildirimi(), &SurumBildirici::degisti, this, [this] {
        if (const std::optional<YeniSurum>& y = Izleme::yeniSurumBildirimi().deger()) {
            _gosterilen = y;
            yenile();
        }
    });
    _zamanlayici->setInterval(denetimAraligiMs);
    connect(_zamanlayici, &QTimer::timeout, this, &GuncellemeSeridi::denetle);
    _zamanlayici->start();
    yenile();
    denetle();
}

void GuncellemeSeridi::denetle()
{
    if (!_denetim)
        return;
    _denetim(this, [](const std::optional<YeniSurum>& y) {
        if (y)
            Izleme::yeniSurumBildirimi().ayarla(y);
    });
}

void GuncellemeSeridi::yenile()
{
    _serit->setVisible(_gosterilen.has_value());
    if (!_gosterilen)
        return;
    const bool adresli = !_gosterilen->adres.isEmpty();
    _yazi->setText(u"Yeni sürüm var: "_s + _gosterilen->surum + (adresli ? u". Güncellemek için dokun."_s : QString()));
    _yazi->setCursor(adresli ? Qt::PointingHandCursor : Qt::ArrowCursor);
    _yazi->setFocusPolicy(adresli ? Qt::StrongFocus : Qt::NoFocus);
}

void GuncellemeSeridi::dokunuldu()
{
    // Only a secure web address or the store's page leaves the program.
    if (_gosterilen && !_gosterilen->adres.isEmpty() && guncellemeAdresiGecerli(_gosterilen->adres) && _acici)
        _acici(_gosterilen->adres);
}
