#pragma once
// "Ayarlar": the program's settings in eight sections chosen by chips. Every
// change goes into the settings at once; they notify, and the sections show
// the new values in place. Only a manager operates the sections; anyone
// else may look at every one of them.

#include "features/ayarlar/ayar_bolumu.h"
#include "features/shell/tercih_sorulari.h"

#include <QList>
#include <QPointer>

class QVBoxLayout;
class Secim;

class AyarlarScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AyarlarScreen)

public:
    static const QStringList& bolumAdlari();

    AyarlarScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    AyarlarScreen(DareStore& d, AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent = nullptr);

    void bolumSec(int i);
    int seciliBolum() const { return _secili; }
    QList<Secim*> cipler() const { return _cipler; }
    // The section shown, and the frame that withholds input from it for
    // anyone but a manager.
    AyarBolumu* bolum() const { return _bolum; }
    QWidget* bolumCercevesi() const { return _cerceve; }
    QLabel* altBaslik() const { return _altBaslik; }

private:
    void kur();
    void bolumuKur();
    void yenile();

    DareStore& _d;
    AppSettings& _a;
    AyarlarKaynaklari _k;
    int _secili = 0;
    Konu _konu = Konu::salon;
    bool _yonetici = false;
    int _paket = -1;
    QVBoxLayout* _duzen;
    QWidget* _sayfa = nullptr;
    QLabel* _altBaslik = nullptr;
    QList<Secim*> _cipler;
    QVBoxLayout* _bolumDuzeni = nullptr;
    QPointer<QWidget> _kap;
    QPointer<QWidget> _cerceve;
    QPointer<AyarBolumu> _bolum;
};

// "Ek kasa": whether other computers of the venue may join as secondary
// registers.
