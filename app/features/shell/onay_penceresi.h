#pragma once
// The one approval gate for actions that need a right: the acting user's
// own right, or another user's PIN at the counter, or the owner's answer
// from the phone. The result is the approver's name, or nothing.

#include "data/kullanici.h"
#include "features/shell/temel_dialog.h"

#include <QList>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class PinBeklemesi;
class PinKutusuIzi;
class QLabel;
class QLineEdit;
class QPushButton;
class Secim;

namespace onay_penceresi {

// Asks when needed; completes with the approver's name or nothing.
std::optional<QString> yetkiOnayi(QWidget* baglam, AppSettings* ayarlar, const QString& islem, DareStore& d, Yetki yetki,
                                  const std::optional<QString>& sebep = std::nullopt, bool yoneticiGerek = false);

// The answer that needs no dialog, if there is one.
std::optional<QString> hemenOnay(const AppSettings* ayarlar, const DareStore& d, Yetki yetki,
                                 const std::optional<QString>& sebep, bool yoneticiGerek);

// Active users other than the logged-in one who may approve.
QList<Kullanici> yetkililer(const AppSettings& ayarlar, Yetki yetki, bool yoneticiGerek);

// Whether the owner's phone can approve now: a signed-in cloud account (as
// the settings' run answers it) and the owner-app module on.
bool telefonVar(const AppSettings& ayarlar);

} // namespace onay_penceresi

class OnayPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnayPenceresi)

public:
    OnayPenceresi(DareStore& d, AppSettings& ayarlar, Yetki yetki, const QString& islem,
                  const std::optional<QString>& sebep, bool yoneticiGerek, QWidget* parent = nullptr);
    ~OnayPenceresi() override;

    // The approver's name once approved.
    const std::optional<QString>& sonuc() const { return _sonuc; }
    const std::optional<Kullanici>& seciliOnayci() const { return _onayci; }
    const std::optional<QString>& bekleyenIstek() const { return _bekleyen; }
    QString mesaj() const { return _mesaj; }

    QList<Secim*> cipler() const { return _cipler; }
    QLineEdit* pinAlani() const { return _pin; }
    QPushButton* onaylaDugmesi() const { return _onayla; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QPushButton* telefonDugmesi() const { return _telefon; }
    PinKutusuIzi* pinIzi() const { return _pinIzi; }

    void pinIleOnayla();
    void telefonaGonder();
    void vazgec();
    // Escape and closing the window cancel like "Vazgeç".
    void reject() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void degisti();
    void kapat(const std::optional<QString>& sonuc);
    void guncelle();

    DareStore& _d;
    AppSettings& _ayarlar;
    Yetki _yetki;
    QString _islem;
    QList<Kullanici> _yetkililer;
    std::optional<Kullanici> _onayci;
    std::optional<QString> _bekleyen;
    std::optional<QString> _sonuc;
    QString _mesaj;
    bool _kapandi = false;

    QList<Secim*> _cipler;
    QLineEdit* _pin = nullptr;
    QLabel* _mesajEtiketi;
    QWidget* _bekleme;
    QPushButton* _vazgec;
    QPushButton* _telefon;
    QPushButton* _onayla = nullptr;
    PinBeklemesi* _pinBeklemesi;
    // The keys typed into the PIN box: a scanner's code there is no try.
    PinKutusuIzi* _pinIzi = nullptr;
};
