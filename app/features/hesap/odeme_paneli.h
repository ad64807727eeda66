#pragma once
// The payment area of the bill screen: while time runs, the running time
// with the button that stops it; then the payment panel with its modes,
// methods, paying customer, amount, change calculator, the payments taken
// and the ways to close. Its controls are made once and follow the bill on
// every redraw, so a half-typed amount keeps its focus.

#include "core/billing/bill_kayitlari.h"

#include <QList>
#include <QWidget>

#include <optional>

class Bill;
class HesapScreen;
class ParaUstu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class SayiKutusu;
class Secim;
struct Session;

// What one drawing of the panel works out.
struct OdemeHesabi
{
    qint64 kalanTutar = 0;
    qint64 buOdeme = 0;
    bool tutarFazla = false;
    bool musteriGerek = false;
    bool odemeAlinir = false;
    qint64 nakitIndirimi = 0;
};

class OdemePaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OdemePaneli)

public:
    explicit OdemePaneli(HesapScreen& ekran, QWidget* parent = nullptr);

    static QString modEtiketi(PayMode m);
    static QString modListeEtiketi(PayMode m);

    OdemeHesabi hesapla(const Session& s) const;
    void ciz(const Session& s);
    // Icons and coloured buttons in the theme in force; the payments taken
    // and the quick amounts are built again on the next drawing.
    void temaDegisti();
    // The running figures only, for the one-second tick.
    void sureyiGuncelle(const Session& s);
    // The amount of a payment by amount, written the way the cashier types.
    void tutarYaz(qint64 kurus);
    void tutarlariTemizle();
    // The payer labels of earlier payments with their totals, in order.
    static QList<std::pair<QString, qint64>> kisiOzeti(const Bill& b);

    // The running-time box.
    QWidget* sureKutusu() const { return _sureKutusu; }
    QLabel* sureDurumu() const { return _sureDurum; }
    QLabel* sureYazisi() const { return _sureYazi; }
    QLabel* anlikYazisi() const { return _anlik; }
    QPushButton* durdurDugmesi() const { return _durdur; }
    QPushButton* sureKapatDugmesi() const { return _sureKapat; }

    QWidget* panel() const { return _panel; }
    Secim* modCipi(PayMode m) const { return _modlar.value(int(m)); }
    Secim* yontemCipi(PayMethod m) const { return _yontemler.value(int(m)); }
    QPushButton* kisiAzalt() const { return _kisiEksi; }
    QPushButton* kisiArtir() const { return _kisiArti; }
    QLabel* kisiYazisi() const { return _kisiSayi; }
    QLineEdit* odeyenKutusu() const { return _odeyen; }
    SayiKutusu* tutarKutusu() const { return _tutar; }
    QList<Secim*> parcaCipleri() const;
    QLabel* bilgiYazisi() const { return _bilgi; }
    QLabel* yontemIstemi() const { return _istem; }
    QWidget* musteriKutusu() const { return _musteriKutu; }
    QLabel* musteriYazisi() const { return _musteriAd; }
    QLabel* musteriAltYazisi() const { return _musteriAlt; }
    QPushButton* musteriSecDugmesi() const { return _musteriSec; }
    QLabel* tutarEtiketi() const { return _tutarEtiketi; }
    QLabel* tutarYazisi() const { return _tutarYazi; }
    QLabel* indirimYazisi() const { return _indirim; }
    ParaUstu* paraUstu() const { return _paraUstu; }
    QPushButton* odeDugmesi() const { return _ode; }
    QWidget* odemeListesi() const { return _odemeler; }
    QList<QPushButton*> geriAlDugmeleri() const;
    QLabel* kisiOzetiYazisi() const { return _kisiOzeti; }
    QPushButton* aktarDugmesi() const { return _aktar; }
    QLabel* durumYazisi() const { return _durumYazi; }
    QCheckBox* fisKutusu() const { return _fis; }
    QLabel* fisAltYazisi() const { return _fisAlt; }
    QPushButton* kapatDugmesi() const { return _kapat; }
    QPushButton* ucretsizDugmesi() const { return _ucretsiz; }
    QPushButton* eksikDugmesi() const { return _eksik; }

    // The control of the payment's next step as the panel stands, or none.
    QWidget* siradakiAdim() const;
    // A person's Return in one of the screen's fields (a scan was taken
    // before). In the money handed over it pays only when that is empty or
    // covers the amount due; in the amount of a "Parçalı" payment it pays
    // that amount; either is taken. False for any other field.
    bool alanEnter(QLineEdit* alan);
    // The money handed over or the amount of a "Parçalı" payment.
    bool paraAlani(const QLineEdit* alan) const;
    // A Return that either typist could have sent after the amount: the
    // line that says a second one pays, until the amount changes or it
    // comes.
    void ikinciEnterIste();
    QLabel* ikinciEnterYazisi() const { return _ikinciEnter; }

private:
    void sureKutusunuKur(QVBoxLayout* dis);
    void modlariKur(QVBoxLayout* l);
    void parcayiKur(QVBoxLayout* l);
    void yontemleriKur(QVBoxLayout* l);
    void kapanisiKur(QVBoxLayout* l);
    void modlariCiz(const Session& s, const OdemeHesabi& h, int kisiyeOdenen);
    void yontemleriCiz(const OdemeHesabi& h, bool veresiyeVar);
    void tutariCiz(const Bill& b, const OdemeHesabi& h, int kisiyeOdenen);
    void odeDugmesiniCiz(const Bill& b, const OdemeHesabi& h);
    void kapanisiCiz(const Session& s, const OdemeHesabi& h, bool veresiyeVar);
    void parcaCipleriniKur(const Bill& b, qint64 kalan);
    void odemeleriKur(const Bill& b);

    HesapScreen& _ekran;

    QWidget* _sureKutusu;
    QLabel* _sureIkon;
    QLabel* _sureDurum;
    QLabel* _sureYazi;
    QLabel* _anlik;
    QPushButton* _durdur;
    QPushButton* _sureKapat;

    QWidget* _panel;
    QList<Secim*> _modlar;
    QList<Secim*> _yontemler;
    QWidget* _kisiSatiri;
    QPushButton* _kisiEksi;
    QPushButton* _kisiArti;
    QLabel* _kisiSayi;
    QWidget* _parca;
    QLineEdit* _odeyen;
    SayiKutusu* _tutar;
    std::optional<qint64> _tutarKurus;
    QWidget* _parcaCipAlani;
    QString _parcaCipImzasi;
    QLabel* _bilgi;
    QLabel* _istem;
    QWidget* _musteriKutu;
    QLabel* _musteriIkon;
    QLabel* _musteriAd;
    QLabel* _musteriAlt;
    QPushButton* _musteriSec;
    QLabel* _tutarEtiketi;
    QLabel* _tutarYazi;
    QLabel* _indirim;
    QVBoxLayout* _paraUstuYeri;
    QLabel* _ikinciEnter = nullptr;
    ParaUstu* _paraUstu = nullptr;
    int _paraUstuAnahtari = -1;
    QPushButton* _ode;
    QLabel* _odemelerBaslik;
    QWidget* _odemeler;
    QVBoxLayout* _odemelerDuzeni;
    QString _odemeImzasi;
    QLabel* _kisiOzeti;
    QPushButton* _aktar;
    QLabel* _durumYazi;
    QCheckBox* _fis;
    QLabel* _fisAlt;
    QPushButton* _kapat;
    QPushButton* _ucretsiz;
    QPushButton* _eksik;
};
