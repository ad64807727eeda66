#pragma once
// Picking a date and time (Turkish calendar, 24-hour clock), a date alone
// within a range of days, a time of day alone, and a start/end range of
// date-times.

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

// A calendar day between two days, in the Turkish calendar.
class TarihSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TarihSecDialog)

public:
    // The initial day is held between the first and the last.
    TarihSecDialog(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec,
                   const QString& baslik = QStringLiteral("Tarih seç"));

    QDate secilen() const;
    QCalendarWidget* takvim() const { return _takvim; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QCalendarWidget* _takvim;
    QPushButton* _tamam;
};

// A time of day on the 24-hour clock, to the minute.
class SaatSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SaatSecDialog)

public:
    SaatSecDialog(QWidget* parent, const QString& baslik, int saat, int dakika);

    // Minutes since midnight, 0 to 1439.
    int secilen() const;
    QTimeEdit* saatAlani() const { return _saat; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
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
// None when cancelled, or when the caller went away meanwhile.
std::optional<QDate> tarihSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec);
// Starts at the given minute of the day taken modulo a day (24:00 starts at
// 00:00); gives minutes since midnight.
std::optional<int> saatSec(QWidget* baglam, qint64 dakika);
std::optional<Aralik> tarihSaatAraligiSec(QWidget* baglam, const Aralik& aralik);

} // namespace ortak
