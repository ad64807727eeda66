#include "features/giderler/gun_secici.h"
#include "features/shell/modal.h"

#include "features/shell/tema.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

GunSecDialog::GunSecDialog(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec)
    : TemelDialog(parent, QStringLiteral("Tarih seç")), _takvim(new QCalendarWidget(this))
{
    _takvim->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    _takvim->setFirstDayOfWeek(Qt::Monday);
    _takvim->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Saturday and Sunday in the text colour: the calendar's own red is
    // faint on the dark panel, and nothing about a weekend is wrong.
    QTextCharFormat haftaSonu;
    haftaSonu.setForeground(DareRenk::c(renk().yazi));
    for (const Qt::DayOfWeek g : {Qt::Saturday, Qt::Sunday})
        _takvim->setWeekdayTextFormat(g, haftaSonu);
    _takvim->setMinimumDate(enErken);
    _takvim->setMaximumDate(enGec);
    _takvim->setSelectedDate(ilk < enErken ? enErken : enGec < ilk ? enGec : ilk);
    icerik()->addWidget(_takvim);
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    // A double click or Enter on a day picks it.
    connect(_takvim, &QCalendarWidget::activated, this, &QDialog::accept);
}

QDate GunSecDialog::secilen() const
{
    return _takvim->selectedDate();
}

namespace ortak {

std::optional<QDate> gunSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec)
{
    Modal<GunSecDialog> d(baglam, ilk, enErken, enGec);
    if (!d.kabul())
        return std::nullopt;
    return d->secilen();
}

} // namespace ortak
