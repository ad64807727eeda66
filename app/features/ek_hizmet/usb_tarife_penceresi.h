#pragma once
// The manager's editor of the USB data tariff: the MB tiers with their fees,
// what each MB past the last tier costs, rounding and the cap, what a PC does
// with sticks during a session with planned time, and the guest's warning.

#include "data/usb_tarifesi.h"
#include "features/shell/temel_dialog.h"

#include <QList>

class AppSettings;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class SayiKutusu;
class Secim;

class UsbTarifePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UsbTarifePenceresi)

public:
    explicit UsbTarifePenceresi(AppSettings& a, QWidget* parent = nullptr);

    // The tariff as edited, tiers included.
    UsbTarifesi _yeni() const;
    // "Örnek: 300 MB 5 TL · 1500 MB 15 TL · 10.000 MB 100 TL"
    static QString ornekYazisi(const UsbTarifesi& t);

    void kademeEkle();
    void kademeSil(int sira);
    void kaydet();

    const QList<UsbKademe>& kademeler() const { return _k; }
    int nesil() const { return _nesil; }
    // The fields of tier i (from 0): its "from" label, MB and fee.
    QLabel* kademeBaslangici(int i) const;
    SayiKutusu* kademeMb(int i) const;
    SayiKutusu* kademeUcreti(int i) const;
    QPushButton* kademeSilDugmesi(int i) const;
    QPushButton* kademeEkleDugmesi() const { return _kademeEkle; }
    QCheckBox* mbUcretiKutusu() const { return _mbAcik; }
    SayiKutusu* mbUcretiAlani() const { return _mbUcreti; }
    SayiKutusu* yuvarlamaAlani() const { return _yuvarlama; }
    SayiKutusu* ustSinirAlani() const { return _ustSinir; }
    Secim* kuralSecimi(UsbSureliKural k) const { return k == UsbSureliKural::saltOkunur ? _saltOkunur : _kapali; }
    QCheckBox* uyariKutusu() const { return _uyariAcik; }
    QPlainTextEdit* uyariAlani() const { return _uyari; }
    QLabel* ornekSatiri() const { return _ornek; }
    QLabel* hataYazisi() const { return _hataYazisi; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void satirlariCiz();
    void guncelle();

    AppSettings& _a;
    UsbTarifesi _t;
    QList<UsbKademe> _k;
    int _nesil = 0;
    std::optional<QString> _hata;

    QVBoxLayout* _satirlar;
    QPushButton* _kademeEkle;
    QCheckBox* _mbAcik;
    SayiKutusu* _mbUcreti;
    SayiKutusu* _yuvarlama;
    SayiKutusu* _ustSinir;
    Secim* _saltOkunur;
    Secim* _kapali;
    QCheckBox* _uyariAcik;
    QWidget* _uyariYeri;
    QPlainTextEdit* _uyari;
    QLabel* _ornek;
    QLabel* _hataYazisi;
    QPushButton* _kaydet;
};
