#pragma once
// Picking one day on the Turkish calendar between two dates.

#include "features/shell/temel_dialog.h"

#include <QDate>

#include <optional>

class QCalendarWidget;
class QPushButton;

class GunSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GunSecDialog)

public:
    // The initial day is held between the first and the last.
    GunSecDialog(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec);

    QDate secilen() const;
    QCalendarWidget* takvim() const { return _takvim; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QCalendarWidget* _takvim;
    QPushButton* _tamam;
};

namespace ortak {

// The picked day, or nothing when cancelled or the caller went away.
std::optional<QDate> gunSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec);

} // namespace ortak
