#pragma once
// Tab 1 of the tariff, "Gün ve saat": the empty-hour suggestions (when
// their module is on) above the price rows and the special days.

#include "core/pricing/pricing_settings.h"
#include "data/parcalar/bos_saat_islemleri.h"
#include "features/shell/temel_dialog.h"

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <optional>

class DareStore;
class FiyatScreen;
class MetinKutusu;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace gun_saat {

// The whole tab, laid out for the screen's width.
QWidget* sekme(FiyatScreen& ekran);

// The empty-hour suggestions.
QWidget* bosSaatPaneli(FiyatScreen& ekran);
// The price rows of the working copy.
QWidget* satirPaneli(FiyatScreen& ekran);

// "Cum, Cmt · 18:00–24:00 · PS5 · Tüm oyunlar · 2 kol": the conditions of
// a rule, on one line.
QString _satirOzeti(const DareStore& d, const PriceRule& r);

// Opens the rule dialog for the working row at `sira`, or for a new row;
// what it returns replaces that row or is appended.
void _satirDuzenle(FiyatScreen& ekran, std::optional<qsizetype> sira);

// Asks for a day and its name and adds it to the working special days.
void _ozelGunEkle(FiyatScreen& ekran);

// "bos:67:10-14": what every rule made of a suggestion begins with.
QString _bosKimlik(const BosSaatOnerisi& o);
// Whether a rule of the list was made of the suggestion with that key.
bool bosEklendi(const QList<PriceRule>& satirlar, const QString& kimlik);
// The station kinds that get empty-hour rows, in the order of the stations.
QStringList bosTurleri(const DareStore& d);
// The discounted hourly rate, to the nearest 5 lira.
qint64 bosIndirimli(qint64 taban, int yuzde);
// Appends one discounted row per kind to the working rules.
void _bosSaatEkle(FiyatScreen& ekran, const BosSaatOnerisi& o, const QStringList& turler);

} // namespace gun_saat

// The working rules: names, conditions and hourly rates; a tap opens a
// row, the bin drops it.
class SatirListesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SatirListesi)

public:
    explicit SatirListesi(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();
    QPushButton* ekleDugmesi() const { return _ekle; }
    // The rows as shown: the row widgets and their delete buttons.
    QList<QWidget*> satirlar() const;
    QList<QPushButton*> silDugmeleri() const;

private:
    QWidget* satirYap(const PriceRule& r);

    FiyatScreen& _ekran;
    QVBoxLayout* _duzen;
    QWidget* _bos;
    QPushButton* _ekle;
    QList<QPointer<QWidget>> _satirWidgetlari;
    QStringList _anahtarlar; // what each row shows
};

// The suggestions of the store for the hours that stay empty. They are
// worked out again only when the store has changed or the day has turned,
// not on every edit of the working copy.
class BosSaatPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BosSaatPaneli)

public:
    explicit BosSaatPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();
    // How many times the suggestions were worked out.
    int hesapSayisi() const { return _hesapSayisi; }
    QList<QPushButton*> ekleDugmeleri() const;

private:
    FiyatScreen& _ekran;
    QVBoxLayout* _duzen;
    QLabel* _altBaslik;
    QPointer<QWidget> _govde;
    BosSaatSonucu _sonuc;
    bool _kirli = true;
    QDate _gun;
    QString _gosterilen;
    int _hesapSayisi = 0;
};

// The name of a new special day.
class OzelGunAdDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OzelGunAdDialog)

public:
    OzelGunAdDialog(QWidget* parent, const QDate& gun);
    MetinKutusu* adAlani() const { return _ad; }
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    MetinKutusu* _ad;
    QPushButton* _ekle;
};

// The special days of the working copy, each with its delete button.
class OzelGunPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OzelGunPaneli)

public:
    explicit OzelGunPaneli(FiyatScreen& ekran, QWidget* parent = nullptr);
    void tazele();
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    FiyatScreen& _ekran;
    QPointer<QWidget> _satirlar;
    QVBoxLayout* _duzen;
    QString _gosterilen; // what the rows show, to rebuild only on a change
    QPushButton* _ekle;
};
