#pragma once
// Take-home rentals: the form that hands a console or controllers to a
// customer against a daily price and a deposit, the member-app requests
// waiting for a handover, what is out and what came back, extending a
// rental and taking it back with its settlement.

#include "core/json.h"
#include "features/kiralama/kiralama_hesabi.h"

#include <QWidget>

class AppSettings;
class GecmisKiralamaModeli;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class YontemSecici;

class KiralamaScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KiralamaScreen)

public:
    KiralamaScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now with a new "now", as on opening, a tab change or a change
    // of the form.
    void yenile();
    const KiralamaFormu& form() const { return _f; }
    const Tarih& simdi() const { return _simdi; }
    bool gecmisGorunur() const { return _gecmis; }
    void gecmisGoster(bool gecmis);
    GecmisKiralamaModeli* gecmisModeli() const { return _gecmisModeli; }
    QWidget* anaAlan() const { return _anaGovde; }
    QWidget* formPaneli() const { return _formGovde; }
    QPushButton* baslatDugmesi() const { return _baslatDugme; }
    SayiKutusu* gunlukKutusu() const { return _gunlukKutu; }
    SayiKutusu* depozitoKutusu() const { return _depozitoKutu; }
    QLabel* kaynakEtiketi() const { return _kaynak; }
    QLabel* ozetEtiketi() const { return _ozetSol; }
    QLabel* tahminEtiketi() const { return _ozetSag; }
    // The cards of the rentals out, by rental id.
    QList<QWidget*> kartlar() const;

    void _baslat(qint64 gunluk, qint64 depozito);
    void _formuSifirla();
    void _talebiForumaAl(const json::Object& talep);
    void _uzat(const Kiralama& k);
    void _teslim(const Kiralama& k);
    // The form's chips, as a tap on them does.
    void sadeceKolSec(bool sadeceKol);
    void misafirSec(bool misafir);
    void modelSec(const QString& model);
    void kolSec(qint64 kol);
    void sureSec(qint64 gun);
    void musteriSec(const QString& id);
    void otomatigeDon();

private:
    void planla();
    void ciz();
    void formGuncelle();
    QWidget* _form(bool onaylayabilir);
    // The form's parts, top to bottom.
    void _formModlari(QVBoxLayout* l);
    void _formKimi(QVBoxLayout* l);
    void _formModeli(QVBoxLayout* l);
    void _formSuresi(QVBoxLayout* l);
    void _formFiyatlari(QVBoxLayout* l);
    void _formAyrintilari(QVBoxLayout* l);
    void _formAlti(QVBoxLayout* l, bool onaylayabilir);
    QWidget* _kucukSecim(const QString& etiket, bool secili, std::function<void()> dokununca, const QString& ad);
    QWidget* _ana();
    QWidget* _kart(const Kiralama& k, const Tarih& simdi);
    QWidget* _talepler();
    void yapiDegisti();

    DareStore& _d;
    AppSettings& _a;
    KiralamaFormu _f;
    Tarih _simdi;
    bool _gecmis = false;
    bool _ayrintiAcik = false;
    GecmisKiralamaModeli* _gecmisModeli;
    QWidget* _anaGovde = nullptr;
    QWidget* _formGovde = nullptr;
    QVBoxLayout* _anaTasiyici;
    QVBoxLayout* _formTasiyici;
    QPushButton* _baslatDugme = nullptr;
    SayiKutusu* _gunlukKutu = nullptr;
    SayiKutusu* _depozitoKutu = nullptr;
    QLabel* _kaynak = nullptr;
    QPushButton* _otomatik = nullptr;
    QWidget* _yontemAlani = nullptr;
    QLabel* _ozetSol = nullptr;
    QLabel* _ozetSag = nullptr;
    QTimer* _planlayici;
};
