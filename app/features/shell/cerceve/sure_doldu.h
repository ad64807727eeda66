#pragma once
// Bills whose time is up: with the setting on, the alert scan opens the bill
// of a table whose planned time ran out, once per session and one at a time.
// While the register is locked the bill is read-only, with a way to the PIN.

#include "core/tarih.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppSettings;
class DareStore;
class GirisEkrani;
class QLabel;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

// Decides which bill opens and remembers what has been opened this run.
class SureDoluAcici final
{
public:
    // "<table>@<session start in ms>": one session of one table.
    static QString hesapAnahtari(const QString& masaId, const Tarih& baslangic);

    // The table whose bill opens now, or none: the first "doldu:" key whose
    // table has an open session not opened before. Changes nothing.
    std::optional<QString> secilecekMasa(const DareStore& d, const QStringList& anahtarlar) const;

    // Called by every scan with the due keys. ekranda: the shell is shown;
    // ustteBirSeyVar: a dialog or page stands above the shell's own page.
    // sayfaAc gets the new page, whose kapat() signal the shell connects.
    void ac(DareStore& d, AppSettings& a, const QStringList& anahtarlar, bool ekranda, bool ustteBirSeyVar,
            const std::function<void(QWidget*)>& sayfaAc);

    // The idle lock closed the open bill: forget it, so the next scan may
    // open it again (then read-only).
    void acikHesabiUnut();

    const QSet<QString>& acilanlar() const { return _acilanlar; }
    const std::optional<QString>& otoAnahtar() const { return _otoAnahtar; }

private:
    QSet<QString> _acilanlar;
    std::optional<QString> _otoAnahtar;
    // Counts pages so that a late destroyed() of an old page does not clear
    // the key of a newer one.
    quint64 _sayfaNo = 0;
    // Alive as long as the opener: its pages' callbacks test it.
    std::shared_ptr<int> _canli = std::make_shared<int>(0);
};

// The page of an automatically opened bill: the bill screen, which takes no
// pointer or key input while the register is locked.
class SureDoluHesap final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SureDoluHesap)

public:
    SureDoluHesap(DareStore& d, AppSettings& a, QString masaId, QWidget* parent = nullptr);

    const QString& masaId() const { return _masaId; }
    // The bar across the bottom while the register is locked.
    QWidget* kilitCubugu() const { return _kilitCubugu; }
    QWidget* hesapGovdesi() const { return _govde; }
    QPushButton* kapatDugmesi() const { return _kapat; }
    QPushButton* pinDugmesi() const { return _pin; }
    // The PIN page over the bill, while it is shown.
    QWidget* pinSayfasi() const { return _pinSayfasi; }
    QPushButton* hesabaDonDugmesi() const { return _hesabaDon; }

    // Shows the login screen over the bill; a valid PIN brings the bill
    // back, usable.
    void pinIste();

Q_SIGNALS:
    void kapat();

private:
    void ayarlarDegisti();
    void govdeyiKur();
    void pinSayfasiniKapat();

    DareStore& _d;
    AppSettings& _a;
    QString _masaId;
    QStackedLayout* _yigin;
    QWidget* _hesap;
    QVBoxLayout* _govdeDuzeni;
    QWidget* _govde = nullptr;
    QWidget* _kilitCubugu;
    QPushButton* _kapat;
    QPushButton* _pin;
    QWidget* _pinSayfasi = nullptr;
    QPushButton* _hesabaDon = nullptr;
};
