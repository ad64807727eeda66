#pragma once
// The USB tariff as the setup screen shows it: the tiers on one line, the
// rules on the next, and "Düzenle" for a manager.

#include "data/usb_tarifesi.h"

#include <QWidget>

class AppSettings;
class QLabel;
class QPushButton;

// "0–499 MB 5 TL · 500–999 MB 10 TL · …"
QString usbKademeYazisi(const UsbTarifesi& t);
// "Son kademeden sonra MB başına 0,02 TL · … · Süreli oturumda: usb salt okunur olsun"
QString usbKuralYazisi(const UsbTarifesi& t);

class UsbTarifePaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsbTarifePaneli)

public:
    explicit UsbTarifePaneli(AppSettings& a, QWidget* parent = nullptr);

    void yenile();

    QLabel* kademeSatiri() const { return _kademe; }
    QLabel* kuralSatiri() const { return _kural; }
    QPushButton* duzenleDugmesi() const { return _duzenle; }

private:
    void duzenle();

    AppSettings& _a;
    QWidget* _panel = nullptr;
    QLabel* _kademe = nullptr;
    QLabel* _kural = nullptr;
    QPushButton* _duzenle = nullptr;
    QString _imza;
};
