#include "features/shell/tarih_secici.h"

#include "core/saat.h"
#include "features/shell/bicimler.h"
#include "features/shell/modal.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCalendarWidget>
#include <QGridLayout>
#include <QTextCharFormat>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Turkish names, weeks from Monday, no week numbers. Saturday and Sunday
// keep the text colour: the calendar's own red reads poorly on either panel,
// and nothing about a weekend is wrong.
void takvimiHazirla(QCalendarWidget* t)
{
    t->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    t->setFirstDayOfWeek(Qt::Monday);
    t->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QTextCharFormat haftaSonu;
    haftaSonu.setForeground(DareRenk::c(renk().yazi));
    for (const Qt::DayOfWeek g : {Qt::Saturday, Qt::Sunday})
        t->setWeekdayTextFormat(g, haftaSonu);
}

} // namespace

TarihSaatSecDialog::Sinirlar TarihSaatSecDialog::sinirlar(const Tarih& ilk, const std::optional<Tarih>& enErken,
                                                          const std::optional<Tarih>& enGec, const Tarih& simdi)
{
    Sinirlar s;
    s.ilk = enErken ? enErken->toLocal().tarihKismi() : QDate(simdi.yil() - 3, 1, 1);
    s.son = enGec ? enGec->toLocal().tarihKismi() : simdi.addSecs(31'536'000).tarihKismi();
    const QDate g = ilk.toLocal().tarihKismi();
    s.gosterilen = g < s.ilk ? s.ilk : g > s.son ? s.son : g;
    return s;
}

TarihSaatSecDialog::TarihSaatSecDialog(QWidget* parent, const Tarih& ilk, const std::optional<Tarih>& enErken,
                                       const std::optional<Tarih>& enGec)
    : TemelDialog(parent, QStringLiteral("Tarih ve saat")), _takvim(new QCalendarWidget(this)),
      _saat(new QTimeEdit(this))
{
    const Sinirlar s = sinirlar(ilk, enErken, enGec, saat::simdi());
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    takvimiHazirla(_takvim);
    _takvim->setMinimumDate(s.ilk);
    _takvim->setMaximumDate(s.son);
    _takvim->setSelectedDate(s.gosterilen);
    icerik()->addWidget(_takvim);

    auto* satir = new QHBoxLayout;
    satir->addWidget(duzEtiket(QStringLiteral("Saat"), 14, 700, renk().yazi, this));
    _saat->setLocale(tr);
    _saat->setDisplayFormat(QStringLiteral("HH:mm"));
    _saat->setTime(QTime(ilk.toLocal().saat(), ilk.toLocal().dakika()));
    _saat->setMinimumHeight(36);
    satir->addWidget(_saat);
    satir->addStretch(1);
    icerik()->addLayout(satir);

    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
}

Tarih TarihSaatSecDialog::secilen() const
{
    const QDate g = _takvim->selectedDate();
    const QTime s = _saat->time();
    return Tarih::yerel(g.year(), g.month(), g.day(), s.hour(), s.minute());
}

// --- a day alone, a time alone ------------------------------------------------

TarihSecDialog::TarihSecDialog(QWidget* parent, const QDate& ilk, const QDate& enErken, const QDate& enGec,
                               const QString& baslik)
    : TemelDialog(parent, baslik), _takvim(new QCalendarWidget(this))
{
    takvimiHazirla(_takvim);
    _takvim->setMinimumDate(enErken);
    _takvim->setMaximumDate(enGec);
    _takvim->setSelectedDate(ilk < enErken ? enErken : ilk > enGec ? enGec : ilk);
    icerik()->addWidget(_takvim);
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    // A double click or Enter on a day picks it.
    connect(_takvim, &QCalendarWidget::activated, this, &QDialog::accept);
    _takvim->setFocus();
}

QDate TarihSecDialog::secilen() const
{
    return _takvim->selectedDate();
}

SaatSecDialog::SaatSecDialog(QWidget* parent, const QString& baslik, int saat, int dakika)
    : TemelDialog(parent, baslik), _saat(new QTimeEdit(this))
{
    _saat->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    _saat->setDisplayFormat(QStringLiteral("HH:mm"));
    _saat->setTime(QTime(saat, dakika));
    _saat->setMinimumHeight(40);
    _saat->setFont(Tema::yazi(20, 700));
    icerik()->addWidget(_saat);
    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _tamam = dugmeEkle(QStringLiteral("Tamam"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_tamam, &QPushButton::clicked, this, &QDialog::accept);
    setFixedWidth(300);
    _saat->setFocus();
}

int SaatSecDialog::secilen() const
{
    const QTime t = _saat->time();
    return t.hour() * 60 + t.minute();
}

// --- range -----------------------------------------------------------------

TarihSaatAraligiDialog::TarihSaatAraligiDialog(QWidget* parent, const ortak::Aralik& aralik)
    : TemelDialog(parent, QStringLiteral("Tarih ve saat seç")), _aralik(aralik)
{
    const DareRenk& r = renk();
    auto* izgara = new QGridLayout;
    izgara->setHorizontalSpacing(16);
    izgara->setVerticalSpacing(10);
    const QIcon takvim = simge(Simge::takvim, DareRenk::c(r.yazi));
    _basDugme = new QPushButton(takvim, QString(), this);
    _sonDugme = new QPushButton(takvim, QString(), this);
    izgara->addWidget(duzEtiket(QStringLiteral("Başlangıç"), 14, 700, r.yazi, this), 0, 0);
    izgara->addWidget(_basDugme, 0, 1);
    izgara->addWidget(duzEtiket(QStringLiteral("Bitiş"), 14, 700, r.yazi, this), 1, 0);
    izgara->addWidget(_sonDugme, 1, 1);
    izgara->setColumnStretch(2, 1);
    icerik()->addLayout(izgara);
    _bilgi = new QLabel(this);
    _bilgi->setTextFormat(Qt::PlainText);
    _bilgi->setWordWrap(true);
    _bilgi->setMinimumWidth(360);
    icerik()->addWidget(_bilgi);

    auto* vazgec = dugmeEkle(QStringLiteral("Vazgeç"), false, true);
    _uygula = dugmeEkle(QStringLiteral("Uygula"), true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_uygula, &QPushButton::clicked, this, &QDialog::accept);
    connect(_basDugme, &QPushButton::clicked, this, [this] {
        if (auto t = ortak::tarihSaatSec(this, _aralik.bas))
            basAyarla(*t);
    });
    connect(_sonDugme, &QPushButton::clicked, this, [this] {
        if (auto t = ortak::tarihSaatSec(this, _aralik.son))
            sonAyarla(*t);
    });
    guncelle();
}

void TarihSaatAraligiDialog::basAyarla(const Tarih& t)
{
    _aralik.bas = t;
    guncelle();
}

void TarihSaatAraligiDialog::sonAyarla(const Tarih& t)
{
    _aralik.son = t;
    guncelle();
}

QString TarihSaatAraligiDialog::bilgiMetni() const
{
    return _bilgi->text();
}

void TarihSaatAraligiDialog::guncelle()
{
    const DareRenk& r = renk();
    _basDugme->setText(ortak::tarihSaat(_aralik.bas));
    _sonDugme->setText(ortak::tarihSaat(_aralik.son));
    const bool gecerli = _aralik.son.isAfter(_aralik.bas);
    if (gecerli)
        _bilgi->setText(QStringLiteral("Gün sonu saati ") + ortak::dakikaSaat(ortak::gunSonuSaati())
                        + QStringLiteral(". Ayarlar → İşletme bilgileri bölümünden değiştirilir."));
    else
        _bilgi->setText(QStringLiteral("Bitiş başlangıçtan sonra olmalı."));
    _bilgi->setFont(Tema::yazi(12, gecerli ? 400 : 700));
    yaziRengiAyarla(_bilgi, gecerli ? r.yaziSoluk : okunur_yazi::hepsinde(r.hata, {r.panel, r.arka}));
    _uygula->setEnabled(gecerli);
}

namespace ortak {

std::optional<Tarih> tarihSaatSec(QWidget* baglam, const Tarih& ilk, const std::optional<Tarih>& enErken,
                                  const std::optional<Tarih>& enGec)
{
    Modal<TarihSaatSecDialog> d(baglam, ilk, enErken, enGec);
    // A caller that went away while the picker was open gets nothing.
    if (!d.kabul())
        return std::nullopt;
    return d->secilen();
}

std::optional<QDate> tarihSec(QWidget* baglam, const QDate& ilk, const QDate& enErken, const QDate& enGec)
{
    Modal<TarihSecDialog> d(baglam, ilk, enErken, enGec);
    if (!d.kabul())
        return std::nullopt;
    return d->secilen();
}

std::optional<int> saatSec(QWidget* baglam, qint64 dakika)
{
    const qint64 m = ((dakika % 1440) + 1440) % 1440;
    Modal<SaatSecDialog> d(baglam, QStringLiteral("Saat seç"), int(m / 60), int(m % 60));
    if (!d.kabul())
        return std::nullopt;
    return d->secilen();
}

std::optional<Aralik> tarihSaatAraligiSec(QWidget* baglam, const Aralik& aralik)
{
    Modal<TarihSaatAraligiDialog> d(baglam, aralik);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d->aralik();
}

} // namespace ortak
