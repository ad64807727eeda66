#include "features/ek_hizmet/usb_satiri.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

UsbTarifesi tarifesi(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->usbTarifesi : UsbTarifesi{};
}

} // namespace

UsbSatiri::UsbSatiri(DareStore& d, const QString& masaId, QWidget* parent) : QWidget(parent), _d(d), _masaId(masaId)
{
    const DareRenk& r = renk();
    setObjectName(u"usbSatiri"_s);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);

    _sureli = duzYazi(QString(), 13, 400, r.yaziSoluk);
    _sureli->setObjectName(u"usbSureli"_s);
    _sureli->setWordWrap(true);
    l->addWidget(_sureli);

    _girdi = new QWidget;
    auto* satir = new QHBoxLayout(_girdi);
    satir->setContentsMargins(0, 0, 0, 0);
    satir->setSpacing(10);
    SayiKutusu::Ayar ayar;
    ayar.etiket = u"Kopyalanan"_s;
    ayar.sonek = u"MB"_s;
    ayar.ondalikOlur = false;
    ayar.genislik = 140;
    _mbKutusu = new SayiKutusu(
        std::nullopt,
        [this](std::optional<double> v) {
            _mb = v ? qint64(*v) : 0;
            yenile();
        },
        ayar);
    _mbKutusu->setObjectName(u"usbMb"_s);
    _mbKutusu->alan()->setAccessibleName(u"Kopyalanan MB"_s);
    satir->addWidget(_mbKutusu, 0, Qt::AlignBottom);
    _tutar = duzYazi(QString(), 14, 700, r.yazi);
    _tutar->setObjectName(u"usbTutar"_s);
    satir->addWidget(_tutar, 1, Qt::AlignBottom);
    _ekle = new QPushButton(u"Ekle"_s);
    _ekle->setObjectName(u"usbEkle"_s);
    _ekle->setProperty("dolu", true);
    _ekle->setAutoDefault(false);
    _ekle->setAccessibleName(u"USB ekle"_s);
    connect(_ekle, &QPushButton::clicked, this, &UsbSatiri::ekleBasildi);
    connect(_mbKutusu->alan(), &QLineEdit::returnPressed, this, [this] {
        if (_ekle->isEnabled())
            _ekle->click();
    });
    satir->addWidget(_ekle, 0, Qt::AlignBottom);
    l->addWidget(_girdi);

    _alt = duzYazi(QString(), 12, 400, r.yaziSoluk);
    _alt->setObjectName(u"usbAlt"_s);
    _alt->setWordWrap(true);
    l->addWidget(_alt);

    yenile();
}

void UsbSatiri::yenile()
{
    const Session* s = _d.oturumlar.find(_masaId);
    const bool sureli = s && s->plannedMinutes.has_value();
    _sureli->setVisible(sureli);
    _girdi->setVisible(s && !sureli);
    _alt->setVisible(s && !sureli);
    if (!s)
        return;
    const UsbTarifesi t = tarifesi(_d);
    if (sureli) {
        _sureli->setText(u"Süreli oturumda USB ücreti alınmaz: "_s + QLocale(QLocale::Turkish).toLower(etiket(t.sureliKural)) + u"."_s);
        return;
    }
    const qint64 alinan = EkHizmetIslemleri::usbMb(_d, _masaId);
    const qint64 ucret = _mb >= 1 ? EkHizmetIslemleri::usbTutari(_d, _masaId, _mb) : 0;
    _tutar->setText(_mb < 1 ? u"MB yaz"_s : u"Eklenecek: "_s + money::formatTl(ucret));
    _ekle->setEnabled(_mb > 0);
    QString alt;
    if (alinan >= 1)
        alt += u"Bu hesapta şimdiye kadar "_s + QString::number(alinan) + u"\u00A0MB. "_s; // MB stays by its number
    alt += u"Kademeler oturumdaki toplam MB'ye göre uygulanır."_s;
    // The line wraps: the cap's "TL" stays beside its number.
    if (t.ustSinir >= 1)
        alt += u" Üst sınır "_s + money::tlBitisik(money::formatTl(t.ustSinir)) + u"."_s;
    _alt->setText(alt);
}

void UsbSatiri::ekleBasildi()
{
    if (_mb < 1)
        return;
    const qint64 mb = _mb;
    const qint64 ucret = EkHizmetIslemleri::usbTutari(_d, _masaId, mb);
    QPointer<UsbSatiri> g(this);
    const std::optional<QString> hata = EkHizmetIslemleri::usbSat(_d, _masaId, mb);
    if (!g)
        return;
    widgets::bildir(this, hata ? *hata
                               : QString::number(mb) + u" MB USB hesaba eklendi ("_s + money::formatTl(ucret) + u")."_s);
    if (hata)
        return;
    _mb = 0;
    ++_nesil;
    _mbKutusu->alan()->clear();
    _mbKutusu->degerAyarla(std::nullopt);
    yenile();
}
