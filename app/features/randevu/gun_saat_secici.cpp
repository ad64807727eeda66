#include "features/randevu/gun_saat_secici.h"
#include "features/shell/modal.h"

#include "features/shell/tema.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QLocale turkce()
{
    return QLocale(QLocale::Turkish, QLocale::Turkey);
}

} // namespace

GunSecPenceresi::GunSecPenceresi(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec)
    : TemelDialog(parent, u"Tarih"_s), _takvim(new QCalendarWidget(this))
{
    setObjectName(u"gunSecPenceresi"_s);
    _takvim->setLocale(turkce());
    _takvim->setFirstDayOfWeek(Qt::Monday);
    _takvim->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    _takvim->setMinimumDate(enErken);
    _takvim->setMaximumDate(enGec);
    _takvim->setSelectedDate(std::clamp(ilk, enErken, enGec));
    icerik()->addWidget(_takvim);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _tamam = dugmeEkle(u"Tamam"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    connect(_takvim, &QCalendarWidget::activated, this, &QDialog::accept);
    _takvim->setFocus();
}

QDate GunSecPenceresi::secilen() const
{
    return _takvim->selectedDate();
}

SaatSecPenceresi::SaatSecPenceresi(QWidget* parent, const QTime& ilk)
    : TemelDialog(parent, u"Saat"_s), _saat(new QTimeEdit(this))
{
    setObjectName(u"saatSecPenceresi"_s);
    auto* satir = new QHBoxLayout;
    _saat->setLocale(turkce());
    _saat->setDisplayFormat(u"HH:mm"_s);
    _saat->setTime(ilk);
    _saat->setMinimumHeight(36);
    _saat->setMinimumWidth(120);
    satir->addWidget(_saat);
    satir->addStretch(1);
    icerik()->addLayout(satir);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _tamam = dugmeEkle(u"Tamam"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    _saat->setFocus();
}

QTime SaatSecPenceresi::secilen() const
{
    return _saat->time();
}

namespace randevu {

std::optional<QDate> gunSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec)
{
    Modal<GunSecPenceresi> p(baglam, ilk, enErken, enGec);
    const bool tamam = p.exec() == QDialog::Accepted;
    std::optional<QDate> sonuc;
    if (p && tamam)
        sonuc = p->secilen();
    return sonuc;
}

std::optional<QTime> saatSec(QWidget* baglam, const QTime& ilk)
{
    Modal<SaatSecPenceresi> p(baglam, ilk);
    const bool tamam = p.exec() == QDialog::Accepted;
    std::optional<QTime> sonuc;
    if (p && tamam)
        sonuc = p->secilen();
    return sonuc;
}

} // namespace randevu
