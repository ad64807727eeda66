#pragma once
// A date alone and a time alone, for the appointment screen: the shell's
// picker takes both at once, and here a picked date keeps the hour (and a
// picked time the date).

#include "features/shell/temel_dialog.h"

#include <QDate>
#include <QTime>

#include <optional>

class QCalendarWidget;
class QTimeEdit;

class GunSecPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSecPenceresi)

public:
    // The first date shown is held inside the range.
    GunSecPenceresi(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec);
    QDate secilen() const;
    QCalendarWidget* takvim() const { return _takvim; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QCalendarWidget* _takvim;
    QPushButton* _tamam;
};

class SaatSecPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaatSecPenceresi)

public:
    SaatSecPenceresi(QWidget* parent, const QTime& ilk);
    QTime secilen() const;
    QTimeEdit* saatAlani() const { return _saat; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QTimeEdit* _saat;
    QPushButton* _tamam;
};

namespace randevu {

std::optional<QDate> gunSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec);
std::optional<QTime> saatSec(QWidget* baglam, const QTime& ilk);

} // namespace randevu
