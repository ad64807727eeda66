#pragma once
// The lock screen: the user picks his name and types his PIN on the keypad
// or the keyboard. While locked it also lists the alerts that wait, so that
// whoever comes to the counter sees them first.

#include "data/kullanici.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class AppSettings;
class DareStore;
class PinBeklemesi;
class PinKutusuIzi;
class QLabel;
class QPushButton;
class QTimer;
class Secim;

class GirisEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(GirisEkrani)

public:
    static constexpr int enFazlaHane = 6;

    // The store keeps the count of wrong PINs across lock screens.
    GirisEkrani(DareStore& d, AppSettings& ayarlar, const QStringList& uyarilar, QWidget* parent = nullptr);

    // Brings the warning lines and the user chips up to date while the
    // screen stays up; the chosen user and the typed digits stay as they
    // are while that user is still active.
    void yenile(const QStringList& uyarilar);

    // Chooses the user whose PIN is typed next.
    void kullaniciSec(const Kullanici& k);
    // A key of the keypad: a digit, "⌫" or "Giriş".
    void tus(const QString& metin);

    const Kullanici& secili() const { return _secili; }
    const QString& girilen() const { return _girilen; }
    QString mesaj() const { return _mesaj; }
    // Dots shown and dots filled.
    int noktaSayisi() const;
    QList<Secim*> cipler() const { return _cipler; }
    QPushButton* tusDugmesi(const QString& metin) const;
    QWidget* uyariKutusu() const { return _uyariKutusu; }
    // On a short window the warnings stand beside the card.
    bool uyarilarYanda() const { return _yanda; }
    // What the keyboard's keys are judged by (a scanner's or a person's).
    PinKutusuIzi* pinIzi() const { return _pinIzi; }

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    // A digit or "⌫" into the PIN; whether the chosen user's PIN is then
    // whole, to be tried.
    bool yaz(const QString& metin);
    void dene();
    // "Giriş" or Return with no digits: no try.
    void bosGiris();
    // The wait of the chosen user after too many wrong PINs, as its sentence.
    std::optional<QString> bekleme() const;
    void guncelle();
    void uyarilariKur(const QStringList& uyarilar);
    void cipleriKur();
    void yerlesimiAyarla();

    DareStore& _d;
    AppSettings& _ayarlar;
    Kullanici _secili;
    QString _girilen;
    QString _mesaj;
    QStringList _uyarilar;
    QStringList _kullaniciImzasi;
    QList<Secim*> _cipler;
    QList<QPushButton*> _tuslar;
    QWidget* _kart;
    class QVBoxLayout* _kartDuzeni;
    class QGridLayout* _tusDuzeni;
    class QHBoxLayout* _ortaDuzeni;
    QWidget* _cipKutusu;
    QWidget* _noktalar;
    QLabel* _mesajEtiketi;
    QWidget* _uyariKutusu = nullptr;
    PinBeklemesi* _pinBeklemesi;
    PinKutusuIzi* _pinIzi;
    bool _yanda = false;
    bool _siki = false;
};
