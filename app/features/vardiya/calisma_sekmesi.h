#pragma once
// The "Çalışma ve ücret" tab: time worked against the plan and the wage
// earned over a chosen period, and below it each person's pay, which only
// a manager sees and sets.

#include "features/shell/donem.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class QLabel;
class QVBoxLayout;
class SayiKutusu;
class Secim;

class CalismaSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CalismaSekmesi)

public:
    // What stands in place of an amount the viewer may not see.
    static inline const QString gizli = QStringLiteral("•••");

    CalismaSekmesi(const DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    void aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel);

    HazirAralik hazir() const { return _hazir; }
    // Report rows as shown, one list of the eight cells each (the wage
    // cell with its pay text after a line break).
    QList<QStringList> satirlar() const { return _satirlar; }
    QString toplamMetni() const;
    QString ucretAltBasligi() const { return _ucretAlt; }
    // The pay type chips and the pay field of a user, by key.
    QList<Secim*> turCipleri(const QString& anahtar) const { return _turCipleri.value(anahtar); }
    SayiKutusu* ucretKutusu(const QString& anahtar) const { return _ucretKutulari.value(anahtar); }

private:
    void seciciKur();
    void raporuKur();
    void ucretleriKur();
    void ucretTuruSec(const QString& anahtar, int tur);
    void ucretYaz(const QString& anahtar, std::optional<qint64> kurus);

    const DareStore& _d;
    AppSettings& _a;
    HazirAralik _hazir = HazirAralik::buAy;
    std::optional<ortak::Aralik> _ozel;

    QVBoxLayout* _duzen;
    QWidget* _secici = nullptr;
    QWidget* _rapor = nullptr;
    QWidget* _ucretPaneli = nullptr;
    QString _ucretImzasi;
    QString _ucretAlt;
    QLabel* _toplam = nullptr;
    QList<QStringList> _satirlar;
    QHash<QString, QList<Secim*>> _turCipleri;
    QHash<QString, SayiKutusu*> _ucretKutulari;
};
