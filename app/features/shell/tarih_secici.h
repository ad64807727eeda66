#pragma once
// Picking a date and time (Turkish calendar, 24-hour clock) and a start/end
// range of date-times.

#include "core/tarih.h"
#include "features/shell/donem.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class QCalendarWidget;
class QLabel;
class QPushButton;
class QTimeEdit;

class TarihSaatSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TarihSaatSecDialog)

public:
    struct Sinirlar
    {
        QDate ilk, son, gosterilen;
    };
    // First selectable date: the day of enErken, else 1 January three years
    // back; last: enGec, else a year from now; the initial date held between.
    static Sinirlar sinirlar(const Tarih& ilk, const std::optional<Tarih>& enErken, const std::optional<Tarih>& enGec,
                             const Tarih& simdi);

    TarihSaatSecDialog(QWidget* parent, const Tarih& ilk, const std::optional<Tarih>& enErken = {},
                       const std::optional<Tarih>& enGec = {});

    Tarih secilen() const;
    QCalendarWidget* takvim() const { return _takvim; }
    QTimeEdit* saatAlani() const { return _saat; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QCalendarWidget* _takvim;
    QTimeEdit* _saat;
    QPushButton* _tamam;
};

class TarihSaatAraligiDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TarihSaatAraligiDialog)

public:
    TarihSaatAraligiDialog(QWidget* parent, const ortak::Aralik& aralik);

    ortak::Aralik aralik() const { return _aralik; }
    // Set one end as the picker would.
    void basAyarla(const Tarih& t);
    void sonAyarla(const Tarih& t);
    QPushButton* uygulaDugmesi() const { return _uygula; }
    QPushButton* basDugmesi() const { return _basDugme; }
    QPushButton* sonDugmesi() const { return _sonDugme; }
    QString bilgiMetni() const;

private:
    void guncelle();

    ortak::Aralik _aralik;
    QPushButton* _basDugme;
    QPushButton* _sonDugme;
    QLabel* _bilgi;
    QPushButton* _uygula;
};

namespace ortak {

std::optional<Tarih> tarihSaatSec(QWidget* baglam, const Tarih& ilk, const std::optional<Tarih>& enErken = {},
                                  const std::optional<Tarih>& enGec = {});
std::optional<Aralik> tarihSaatAraligiSec(QWidget* baglam, const Aralik& aralik);

} // namespace ortak
