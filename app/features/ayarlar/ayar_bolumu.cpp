#include "features/ayarlar/ayar_bolumu.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/kayit_kurtarma.h"
#include "data/net/izleme.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "platform/adres_ac.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <stdexcept>

AyarlarKaynaklari AyarlarKaynaklari::program()
{
    AyarlarKaynaklari k;
    k.kayit = program::kaliciKayit();
    k.bulut = program::bulut();
    k.izleme = Izleme::program();
    k.webAc = adres_ac::webAc;
    k.guncellemeAc = [](const QString& adres) {
        // Never through a command interpreter: a secure web address goes to
        // the desktop's handler, and the store's page is the one other
        // address taken, exactly as written.
        if (adres == izleme::magazaGuncellemeleri)
            return QDesktopServices::openUrl(QUrl(adres));
        return adres_ac::ac(adres);
    };
    return k;
}

AyarAnahtari::AyarAnahtari(const QString& baslik, const QString& altBaslik, bool acik,
                           std::function<void(bool)> degisince, QWidget* parent)
    : QWidget(parent), _kutu(new QCheckBox(this))
{
    const DareRenk& r = renk();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 4, 0, 4);
    l->setSpacing(12);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    auto* b = duzYazi(baslik, 14, 600, r.yazi);
    b->setWordWrap(true);
    b->setBuddy(_kutu);
    yazilar->addWidget(b);
    if (!altBaslik.isEmpty())
        yazilar->addWidget(ayarlar::aciklama(altBaslik));
    l->addLayout(yazilar, 1);
    _kutu->setChecked(acik);
    _kutu->setAccessibleName(baslik);
    connect(_kutu, &QCheckBox::toggled, this, [f = std::move(degisince)](bool a) { f(a); });
    l->addWidget(_kutu, 0, Qt::AlignVCenter);
}

void AyarAnahtari::ayarla(bool acik)
{
    if (_kutu->isChecked() == acik)
        return;
    const QSignalBlocker engel(_kutu);
    _kutu->setChecked(acik);
}

bool AyarAnahtari::acik() const
{
    return _kutu->isChecked();
}

namespace ayarlar {

bool yonetici(const AppSettings& a)
{
    return a.secili.rol == Rol::yonetici;
}

bool yaziliyor(const QWidget* alan)
{
    return alan && (alan->hasFocus() || alan->isAncestorOf(QApplication::focusWidget()));
}

bool yedekKurulurMu(json::Object& dare)
{
    if (!kayit_kurtarma::icerikVar(dare))
        throw std::runtime_error("içinde hiçbir kayıt listesi yok");
    return bool(DareStore::fromJson(std::move(dare)));
}

QLabel* aciklama(const QString& metin, QWidget* parent)
{
    auto* l = duzYazi(metin, 12, 400, renk().yaziSoluk, parent);
    l->setWordWrap(true);
    return l;
}

} // namespace ayarlar
