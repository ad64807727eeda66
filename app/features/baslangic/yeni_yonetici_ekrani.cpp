#include "features/baslangic/yeni_yonetici_ekrani.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/ayar_alanlari.h"
#include "data/parcalar/olay_islemleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yonetici_formu.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

YeniYoneticiEkrani::YeniYoneticiEkrani(DareStore& dare, AppSettings& ayarlar, QWidget* ust)
    : QWidget(ust), _dare(dare), _ayarlar(ayarlar)
{
    setObjectName(u"yeniYoneticiEkrani"_s);
    setAutoFillBackground(true);
    const DareRenk& r = renk();
    QPalette pal = palette();
    pal.setColor(QPalette::Window, DareRenk::c(r.menu));
    setPalette(pal);

    auto* kart = new OrtaKart;
    kart->setFixedWidth(480);
    auto* k = new QVBoxLayout(kart);
    k->setContentsMargins(28, 28, 28, 28);
    k->setSpacing(14);
    k->addWidget(duzYazi(u"Yeni yönetici"_s, 24, 700, r.yazi));
    auto* aciklama = duzYazi(u"Kayıtlı veriler açıldı ama kullanıcı listesi hiçbir kopyada okunamadı. Kasa örnek "
                             u"kullanıcılarla açılmaz; kullanmak için önce bir yönetici tanımla. Kasiyerleri sonra "
                             u"Kullanıcılar ekranından eklersin."_s,
                             14, 400, r.yazi);
    aciklama->setWordWrap(true);
    k->addWidget(aciklama);
    _form = new YoneticiFormu;
    connect(_form, &YoneticiFormu::gonderIstendi, this, &YeniYoneticiEkrani::kaydet);
    k->addWidget(_form);
    _kaydet = new QPushButton(u"Yöneticiyi kaydet"_s);
    _kaydet->setProperty("dolu", true);
    _kaydet->setMinimumHeight(44);
    connect(_kaydet, &QPushButton::clicked, this, &YeniYoneticiEkrani::kaydet);
    k->addWidget(_kaydet);

    // Centred; on a short window the card scrolls instead of being squeezed.
    auto* orta = new QWidget;
    auto* o = new QGridLayout(orta);
    o->setContentsMargins(16, 16, 16, 16);
    o->addWidget(kart, 1, 1);
    o->setRowStretch(0, 1);
    o->setRowStretch(2, 1);
    o->setColumnStretch(0, 1);
    o->setColumnStretch(2, 1);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->viewport()->setAutoFillBackground(false);
    orta->setAutoFillBackground(false);
    kaydirma->setWidget(orta);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(kaydirma);
}

void YeniYoneticiEkrani::showEvent(QShowEvent* olay)
{
    QWidget::showEvent(olay);
    // The name is filled in already; the PIN is what has to be typed.
    if (!_odaklandi) {
        _odaklandi = true;
        _form->pinKutusu()->satirAlani()->setFocus();
    }
}

void YeniYoneticiEkrani::kaydet()
{
    const auto girdi = _form->denetle();
    if (!girdi)
        return;
    Kullanici yonetici;
    yonetici.id = u"u1"_s;
    yonetici.ad = girdi->ad;
    yonetici.rol = Rol::yonetici;
    yonetici.pinAyarla(girdi->pin);
    yonetici.aktif = true;
    AyarAlanlari::kullanicilariKoy(_ayarlar, {yonetici}, yonetici.anahtar());
    OlayIslemleri::olayKaydet(_dare, u"kayit"_s, u"Yeni yönetici tanımlandı: "_s + yonetici.ad);
    Q_EMIT tamamlandi();
}
