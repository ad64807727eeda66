#pragma once
// A person confirms an action in their own name with their own PIN: one
// try per dialog, wrong tries counted by the store's PinDenemeSiniri.

#include "data/kullanici.h"
#include "features/shell/temel_dialog.h"

class AppSettings;
class DareStore;
class QLabel;
class QLineEdit;
class QPushButton;

// "<name> · PIN": one hidden numeric field, "Vazgeç" and the confirming
// button. It only collects the text; the caller checks it. For a person
// with a PIN (`pinli`) an empty box confirms nothing: the line under it
// asks for the PIN.
class PersonelPinPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PersonelPinPenceresi)

public:
    PersonelPinPenceresi(QWidget* parent, const QString& ad, const QString& onayMetni, bool pinli = true);

    QLineEdit* pinAlani() const { return _pin; }
    QPushButton* onayDugmesi() const { return _onay; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    // The text as typed, blanks included.
    QString girilen() const;

private:
    void onayla();
    void uyar(const QString& m);

    bool _pinli;
    QLineEdit* _pin;
    QLabel* _uyari;
    QPushButton* _vazgec;
    QPushButton* _onay;
};

namespace personel_pini {

enum class Sonuc { dogru, yanlis, vazgecildi };

// Asks the user's PIN once. A user without a PIN passes at once when
// `pinsizGecer`; otherwise only an empty entry is theirs. A wrong PIN (or
// a key still waiting after too many) shows its notice on `baglam` while
// that is still there. An answer that comes after `baglam` went away is
// `vazgecildi`.
Sonuc sor(QWidget* baglam, DareStore& d, const Kullanici& k, const QString& onayMetni, bool pinsizGecer);

// The staff cards' and the handover's check: true only when confirmed.
bool pinDogrula(QWidget* baglam, DareStore& d, const Kullanici& k);

} // namespace personel_pini
