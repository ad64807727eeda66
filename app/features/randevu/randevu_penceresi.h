#pragma once
// The appointment dialog (a new appointment, or one being changed) and the
// cancel question with its refund box. Both only collect values; the screen
// saves through the store.

#include "data/randevu_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QList>

#include <optional>

class DareStore;
class MetinKutusu;
class QCheckBox;
class QPushButton;
class SayiKutusu;
class Secim;
class YontemSecici;

class RandevuPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuPenceresi)

public:
    static constexpr int genislik = 520;
    static constexpr qint64 enKisaSure = 15;
    static constexpr qint64 enUzunSure = 1440;

    // `baslangic` is the start a new appointment takes; `acilis` the moment
    // the dialog opened (the date picker's range counts from it).
    RandevuPenceresi(QWidget* parent, DareStore& d, const std::optional<Randevu>& eski, const Tarih& baslangic,
                     const std::optional<QString>& masaId, const Tarih& acilis);

    // The record "Kaydet" saves.
    Randevu sonuc() const;
    // What the dialog edits (name, phone, note, member, time, place,
    // persons) put onto the appointment as stored now; its deposit, status
    // and cashier stay as they are there.
    static Randevu uzerineYaz(const Randevu& girilen, Randevu simdiki);

    // The date and the time as the pickers would set them.
    void tarihAyarla(const QDate& gun);
    void saatAyarla(const QTime& saat);
    void sureSec(qint64 dakika);
    void herhangiSec();
    void alanSec(const QString& alan);
    void masaSec(const QString& masaId);

    const Tarih& baslangic() const { return _bas; }
    const std::optional<QString>& masaId() const { return _masa; }
    const std::optional<QString>& alan() const { return _alan; }
    MetinKutusu* adKutusu() const { return _adKutusu; }
    MetinKutusu* telefonKutusu() const { return _telefonKutusu; }
    SayiKutusu* kisiKutusu() const { return _kisiKutusu; }
    SayiKutusu* sureKutusu() const { return _sureKutusu; }
    SayiKutusu* kaporaKutusu() const { return _kaporaKutusu; }
    QWidget* yontemSecici() const { return _yontemKap; }
    QPushButton* tarihDugmesi() const { return _tarihDugmesi; }
    QPushButton* saatDugmesi() const { return _saatDugmesi; }
    QPushButton* uyeDugmesi() const { return _uyeDugmesi; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void guncelle();
    void tarihSor();
    void saatSor();
    void uyeSec();

    DareStore& _d;
    std::optional<Randevu> _eski;
    Tarih _acilis;
    QString _ad, _telefon, _not;
    std::optional<QString> _musteriId;
    Tarih _bas;
    std::optional<double> _sure;
    std::optional<double> _kisi;
    std::optional<QString> _masa, _alan;
    std::optional<qint64> _kapora;
    PayMethod _yontem = PayMethod::nakit;

    MetinKutusu* _adKutusu;
    MetinKutusu* _telefonKutusu;
    SayiKutusu* _kisiKutusu;
    SayiKutusu* _sureKutusu;
    SayiKutusu* _kaporaKutusu;
    QWidget* _yontemKap;
    QPushButton* _tarihDugmesi;
    QPushButton* _saatDugmesi;
    QPushButton* _uyeDugmesi = nullptr;
    QPushButton* _kaydet;
    QList<std::pair<qint64, Secim*>> _sureCipleri;
    Secim* _herhangi;
    QList<std::pair<QString, Secim*>> _alanCipleri;
    QList<std::pair<QString, Secim*>> _masaCipleri;
};

class RandevuIptalPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RandevuIptalPenceresi)

public:
    RandevuIptalPenceresi(QWidget* parent, const Randevu& r);
    bool iade() const;
    QCheckBox* iadeKutusu() const { return _iade; }
    QPushButton* iptalDugmesi() const { return _iptal; }

private:
    QCheckBox* _iade = nullptr;
    QPushButton* _iptal;
};
