#pragma once
// The extra services of one station's session: paid equipment, counted print
// and scan services, USB data on a PC, Wi-Fi codes. The bill screen and the
// card's menu both open it from here. It keeps nothing of its own: every
// sale is one store operation, and it redraws whenever the store changes.

#include "data/hizmet_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QMap>
#include <QString>

class AyarAnahtari;
struct Session;
class DareStore;
class HizmetAdetSatiri;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class UsbSatiri;

// "10+ adet: 1,50 TL · 50+ adet: 1 TL"; empty without tiers.
QString kademeYazisi(const YaziciHizmeti& h);

// Opens the dialog for the table and returns once it is closed; nothing
// opens while the table has no session.
void ekHizmetPenceresi(QWidget* baglam, DareStore& d, const QString& masaId);

class EkHizmetPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkHizmetPenceresi)

public:
    EkHizmetPenceresi(DareStore& d, const QString& masaId, QWidget* parent = nullptr);

    // Redraws now; store notifications ask for one on the event loop.
    void yenile();
    // Sells the package's next code and shows it to the cashier.
    void _wifiSat(const WifiPaketi& paket);

    QWidget* ekipmanBolumu() const { return _ekipman; }
    QWidget* hizmetBolumu() const { return _hizmet; }
    QWidget* usbBolumu() const { return _usb; }
    QWidget* wifiBolumu() const { return _wifi; }
    AyarAnahtari* ekipmanAnahtari(const QString& ekipmanId) const { return _anahtarlar.value(ekipmanId); }
    HizmetAdetSatiri* hizmetSatiri(const QString& hizmetId) const { return _satirlar.value(hizmetId); }
    UsbSatiri* usbSatiri() const { return _usbSatiri; }
    QPushButton* wifiDugmesi(const QString& paketId) const { return _wifiDugmeleri.value(paketId); }
    QPushButton* kapatDugmesi() const { return _kapat; }

private:
    void planla();
    void ekipmanCiz(const Session& s, bool acik);
    void hizmetCiz(bool acik);
    void wifiCiz(bool acik);
    void hizmetSat(const YaziciHizmeti& h, qint64 adet, std::optional<qint64> toplam);

    DareStore& _d;
    QString _masaId;
    QTimer* _planlayici;

    QWidget* _ekipman;
    QVBoxLayout* _ekipmanListe;
    QString _ekipmanImza;
    QMap<QString, AyarAnahtari*> _anahtarlar;

    QWidget* _hizmet;
    QVBoxLayout* _hizmetListe;
    QMap<QString, HizmetAdetSatiri*> _satirlar;

    QWidget* _usb;
    UsbSatiri* _usbSatiri;

    QWidget* _wifi;
    QVBoxLayout* _wifiListe;
    QString _wifiImza;
    QMap<QString, QPushButton*> _wifiDugmeleri;

    QPushButton* _kapat;
};

// The code just sold, large and selectable, for the cashier to read out or copy.
class WifiKoduPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WifiKoduPenceresi)

public:
    WifiKoduPenceresi(const QString& paketAdi, const QString& kod, QWidget* parent = nullptr);
    QLabel* kodYazisi() const { return _kod; }
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QLabel* _kod;
    QPushButton* _tamam;
};
