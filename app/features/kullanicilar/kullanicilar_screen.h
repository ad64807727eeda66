#pragma once
// The register's users: the list with role, state and rights, the dialog
// in which a manager adds or edits a user, and the switch of the user the
// register works for (the status bar's name).

#include "data/kullanici.h"
#include "data/moduller.h"
#include "features/shell/temel_dialog.h"

#include <QList>
#include <QMap>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class DareStore;
class MetinKutusu;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class Secim;

// Add or edit one user. Closes with the new value on "Kaydet"; the stored
// users are not touched here.
class KullaniciPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KullaniciPenceresi)

public:
    KullaniciPenceresi(const std::optional<Kullanici>& duzenlenen, std::function<bool(Modul)> modulAcik,
                        QWidget* parent = nullptr);

    // The rights in the order offered, each with the module without which
    // it is not offered.
    static const QList<std::pair<Yetki, std::optional<Modul>>>& yetkiSirasi();
    // 4 to 6 digits.
    static bool pinGecerli(const QString& pin);

    bool kaydedilebilir() const;
    // The user "Kaydet" closes with.
    Kullanici sonucYap() const;
    const std::optional<Kullanici>& sonuc() const { return _sonuc; }

    MetinKutusu* adKutusu() const { return _adKutusu; }
    MetinKutusu* pinKutusu() const { return _pinKutusu; }
    QLabel* pinUyarisi() const { return _pinUyari; }
    QList<Secim*> rolCipleri() const { return _rolCipleri; }
    QMap<Yetki, QCheckBox*> yetkiKutulari() const { return _yetkiKutulari; }
    QWidget* limitSatiri() const { return _limitSatiri; }
    SayiKutusu* limitKutusu() const { return _limitKutusu; }
    QWidget* ucretBolumu() const { return _ucretBolumu; }
    QList<Secim*> ucretCipleri() const { return _ucretCipleri; }
    SayiKutusu* ucretKutusu() const { return _ucretKutusu; }
    QCheckBox* aktifKutusu() const { return _aktif; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }

private:
    void guncelle();
    void ucretKutusunuKur();

    std::optional<Kullanici> _duzenlenen;
    std::function<bool(Modul)> _modulAcik;
    QString _ad;
    QString _pin;
    Rol _rol = Rol::kasiyer;
    bool _aktifMi = true;
    QList<Yetki> _yetkiler;
    std::optional<qint64> _limit;
    UcretTuru _ucretTuru = UcretTuru::yok;
    std::optional<qint64> _ucret;
    std::optional<Kullanici> _sonuc;

    MetinKutusu* _adKutusu;
    MetinKutusu* _pinKutusu;
    QLabel* _pinUyari;
    QList<Secim*> _rolCipleri;
    QLabel* _yoneticiNotu;
    QWidget* _yetkiBolumu;
    QMap<Yetki, QCheckBox*> _yetkiKutulari;
    QWidget* _limitSatiri;
    SayiKutusu* _limitKutusu;
    QWidget* _ucretBolumu = nullptr;
    QList<Secim*> _ucretCipleri;
    QVBoxLayout* _ucretYeri = nullptr;
    SayiKutusu* _ucretKutusu = nullptr;
    QCheckBox* _aktif;
    QPushButton* _vazgec;
    QPushButton* _kaydet;
};

class KullanicilarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KullanicilarScreen)

public:
    explicit KullanicilarScreen(AppSettings& a, QWidget* parent = nullptr);

    void yenile();
    // Opens the dialog for the user (none adds one) and stores its answer
    // unless that leaves no active manager.
    void _duzenle(const std::optional<Kullanici>& kullanici);
    // The rule for storing: some other user, or the saved one itself, is an
    // active manager. `eskiAnahtar` is the key the user had.
    static bool yoneticiKalir(const QList<Kullanici>& kullanicilar, const Kullanici& kaydedilen,
                              const QString& eskiAnahtar);
    // "Bütün yetkiler", "Yetki yok" or the labels.
    static QString yetkiYazisi(const Kullanici& k);

    QPushButton* ekleDugmesi() const { return _ekle; }
    // One per user, in the stored order; only for a manager.
    QList<QPushButton*> duzenleDugmeleri() const { return _duzenleDugmeleri; }
    QList<QWidget*> satirlar() const { return _satirlar; }

private:
    void planla();

    AppSettings& _a;
    QTimer* _planlayici;
    QVBoxLayout* _duzen;
    QWidget* _sayfa = nullptr;
    QPushButton* _ekle = nullptr;
    QList<QPushButton*> _duzenleDugmeleri;
    QList<QWidget*> _satirlar;
};

// Another person takes over the register with their PIN.
void kullaniciDegistirPenceresi(QWidget* baglam, DareStore& d, AppSettings& a);
