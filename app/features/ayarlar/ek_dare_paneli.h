#pragma once
// The "Ek kasa" section of the settings: the switch that lets secondary
// registers connect, the pairing code and this PC's addresses, the paired
// registers with whether each is connected, the tables each may manage,
// renaming and removal; and turning this PC itself into a secondary
// register.

#include "features/ayarlar/ayar_bolumu.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class AppSettings;
class EkDareSunucusu;
class QLabel;
class QPushButton;
class QVBoxLayout;
class Secim;
struct EkDareCihazi;

class EkDarePaneli final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDarePaneli)

public:
    // What turning this PC into a secondary register needs of the program:
    // the closing save (hands over a failure text, or nothing), where the
    // pairing file goes, and the end of the program; or, when the pairing
    // file cannot be written after the save, the program going on as
    // before (its heartbeat and imports again).
    struct Kapanis
    {
        std::function<void(std::function<void(const std::optional<QString>&)>)> kaydet;
        QString klasor;
        std::function<void()> bitir;
        std::function<void()> vazgec;

        static Kapanis program();
    };

    EkDarePaneli(AppSettings& a, EkDareSunucusu* sunucu, Kapanis kapanis = Kapanis::program(),
                 QWidget* parent = nullptr);
    void yenile() override;

    // One row of the paired registers as shown.
    struct Satir
    {
        QString id;
        QLabel* ad;
        QLabel* durum;
        QPushButton* masalar;
        QPushButton* adlandir;
        QPushButton* kaldir;
    };
    const QList<Satir>& satirlar() const { return _satirlar; }
    QWidget* sunucuBlogu() const { return _blok; }
    QLabel* kodYazisi() const { return _kod; }
    QLabel* adresYazisi() const { return _adres; }
    QLabel* hataYazisi() const { return _hata; }
    QPushButton* yeniKodDugmesi() const { return _yeniKod; }
    QPushButton* ekKasaYapDugmesi() const { return _ekKasaYap; }

    // "bütün masalar", "henüz masa verilmedi" or "3 masa".
    static QString masaYazisi(const std::optional<QStringList>& masalar);

    void masalariSor(const QString& id);
    void adlandir(const QString& id);
    void kaldir(const QString& id);
    void ekKasaYap();

private:
    void blokKur();

    AppSettings& _a;
    QPointer<EkDareSunucusu> _sunucu;
    Kapanis _kapanis;
    QStringList _adresler;
    QVBoxLayout* _blokYeri;
    QWidget* _blok = nullptr;
    QLabel* _kod = nullptr;
    QLabel* _adres = nullptr;
    QLabel* _hata = nullptr;
    QPushButton* _yeniKod = nullptr;
    QPushButton* _ekKasaYap;
    QList<Satir> _satirlar;
    AyarAnahtari* _anahtar;
};

// The tables a register may manage: every table, or the chosen ones,
// grouped by room.
class EkDareMasaPenceresi final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareMasaPenceresi)

public:
    struct Oda
    {
        QString ad;
        QList<QPair<QString, QString>> masalar; // id, name
        QStringList turler;                     // the kind of each
    };

    EkDareMasaPenceresi(const QString& kasaAdi, const QList<Oda>& odalar, const std::optional<QStringList>& secili,
                        QWidget* parent = nullptr);

    bool butun() const { return _butun; }
    const QStringList& secili() const { return _secili; }
    // What "Kaydet" gives: none for every table, else the chosen ones in
    // the order of the rooms.
    std::optional<QStringList> sonuc() const;

    Secim* butunSecimi() const { return _butunSecim; }
    Secim* seciliSecimi() const { return _seciliSecim; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QList<QPushButton*> odaDugmeleri() const { return _odaDugmeleri; }
    QList<Secim*> masaSecimleri() const { return _masaSecimleri; }
    void odayiDegistir(int oda);
    void masayiDegistir(const QString& id);
    void butunAyarla(bool butun);

private:
    void ciz();

    QList<Oda> _odalar;
    bool _butun;
    QStringList _secili;
    QVBoxLayout* _govde;
    QWidget* _icerik = nullptr;
    Secim* _butunSecim = nullptr;
    Secim* _seciliSecim = nullptr;
    QPushButton* _kaydet = nullptr;
    QList<QPushButton*> _odaDugmeleri;
    QList<Secim*> _masaSecimleri;
};
