#pragma once
// The USB data row of a PC's extra services: the MB the guest copied, what
// they add to the bill by the tariff's tiers over the session's running
// total, and "Ekle". A session with planned time pays nothing for USB.

#include <QWidget>

class DareStore;
class QLabel;
class QPushButton;
class SayiKutusu;

class UsbSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsbSatiri)

public:
    UsbSatiri(DareStore& d, const QString& masaId, QWidget* parent = nullptr);

    // Shows the session as the store holds it now.
    void yenile();

    SayiKutusu* mbKutusu() const { return _mbKutusu; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    QLabel* sureliYazisi() const { return _sureli; }
    QLabel* tutarYazisi() const { return _tutar; }
    QLabel* altSatir() const { return _alt; }
    int nesil() const { return _nesil; }
    qint64 mb() const { return _mb; }

private:
    void ekleBasildi();

    DareStore& _d;
    QString _masaId;
    qint64 _mb = 0;
    int _nesil = 0;

    QLabel* _sureli;
    QWidget* _girdi;
    SayiKutusu* _mbKutusu;
    QLabel* _tutar;
    QPushButton* _ekle;
    QLabel* _alt;
};
