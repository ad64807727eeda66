#include "features/ek_hizmet/usb_tarife_paneli.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "features/ek_hizmet/usb_tarife_penceresi.h"
#include "features/musteriler/kalem_simgesi.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QString usbKademeYazisi(const UsbTarifesi& t)
{
    QStringList parcalar;
    qint64 bas = 0;
    for (const UsbKademe& k : t.kademeler) {
        // The lines wrap: "MB" and "TL" stay by their numbers.
        parcalar << QString::number(bas) + u"–"_s + QString::number(k.ust) + u"\u00A0MB "_s
                        + money::tlBitisik(money::formatTl(k.fiyat));
        bas = k.ust + 1;
    }
    return parcalar.join(u" · "_s);
}

QString usbKuralYazisi(const UsbTarifesi& t)
{
    QStringList p;
    p << (t.mbUcretiAcik ? u"Son kademeden sonra MB başına "_s + money::formatTl(t.mbUcreti)
                         : u"Son kademeden sonra ücret artmaz"_s);
    if (t.yuvarlama > 0)
        p << money::formatTl(t.yuvarlama) + u" katına yuvarlanır"_s;
    p << (t.ustSinir < 1 ? u"Üst sınır yok"_s : u"Bir oturumda en fazla "_s + money::formatTl(t.ustSinir));
    p << u"Süreli oturumda: "_s + QLocale(QLocale::Turkish).toLower(etiket(t.sureliKural));
    return money::tlBitisik(p.join(u" · "_s));
}

UsbTarifePaneli::UsbTarifePaneli(AppSettings& a, QWidget* parent) : QWidget(parent), _a(a)
{
    setObjectName(u"usbTarifePaneli"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    connect(&_a, &AppSettings::degisti, this, &UsbTarifePaneli::yenile);
    yenile();
}

void UsbTarifePaneli::yenile()
{
    const UsbTarifesi& t = _a.usbTarifesi;
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    const QString kademe = usbKademeYazisi(t);
    const QString kural = usbKuralYazisi(t);
    const QString imza = kademe + u'\x1f' + kural + (yonetici ? u"y"_s : u"-"_s);
    if (imza == _imza)
        return;
    _imza = imza;
    if (_panel) {
        layout()->removeWidget(_panel);
        _panel->hide();
        _panel->setParent(nullptr);
        _panel->deleteLater();
    }
    const DareRenk& r = renk();
    _duzenle = nullptr;
    if (yonetici) {
        _duzenle = new QPushButton(u"Düzenle"_s);
        _duzenle->setObjectName(u"usbDuzenle"_s);
        _duzenle->setIcon(kalemSimgesi(DareRenk::c(r.ana), 18));
        _duzenle->setProperty("duz", true);
        connect(_duzenle, &QPushButton::clicked, this, [this] {
            // A turn later: the panel is drawn anew once the tariff is saved.
            QTimer::singleShot(0, this, &UsbTarifePaneli::duzenle);
        });
    }
    auto* ic = new QWidget;
    auto* il = new QVBoxLayout(ic);
    il->setContentsMargins(0, 0, 0, 0);
    il->setSpacing(4);
    _kademe = duzYazi(kademe, 14, 600, r.yazi);
    _kademe->setObjectName(u"usbKademeleri"_s);
    _kademe->setWordWrap(true);
    _kural = duzYazi(kural, 13, 400, r.yaziSoluk);
    _kural->setObjectName(u"usbKurallari"_s);
    _kural->setWordWrap(true);
    il->addWidget(_kademe);
    il->addWidget(_kural);
    _panel = new Panel(u"USB veri ücreti"_s,
                       u"Müşterinin USB'ye kopyaladığı veri kademeli ücretlendirilir. Kasiyer MB'yi PC'nin ek hizmet "
                       u"penceresine yazar."_s,
                       _duzenle, ic);
    layout()->addWidget(_panel);
}

void UsbTarifePaneli::duzenle()
{
    // Only a manager edits the tariff, however the panel was reached.
    if (_a.secili.rol != Rol::yonetici)
        return;
    Modal<UsbTarifePenceresi> p(this, _a);
    p.exec();
}
