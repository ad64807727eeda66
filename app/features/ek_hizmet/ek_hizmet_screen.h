#pragma once
// The menu page "Ek hizmetler": what the cashier can sell beside play, one
// panel per module that is on: paid equipment, counted print and scan
// services, the USB data tariff, Wi-Fi packages with their codes.

#include "data/hizmet_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <QWidget>

#include <optional>
#include <tuple>

class AppSettings;
class QAbstractButton;
class DareStore;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class Secim;

// The small add/edit dialog of an equipment item or a Wi-Fi package: a name,
// a price and, for equipment, per hour or per session.
class KayitPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KayitPenceresi)

public:
    struct Sonuc
    {
        QString ad;
        qint64 fiyat = 0;
        bool saatlik = false;
    };

    KayitPenceresi(const QString& baslik, const QString& ad, const QString& adIpucu, qint64 fiyat,
                   std::optional<bool> saatlik, QWidget* parent = nullptr);

    const std::optional<Sonuc>& sonuc() const { return _sonuc; }
    QLineEdit* adAlani() const { return _adAlani; }
    SayiKutusu* fiyatKutusu() const { return _fiyatKutusu; }
    Secim* saatlikSecimi() const { return _saatlikSecim; }
    Secim* oturumSecimi() const { return _oturumSecim; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }

private:
    void denetle();

    std::optional<qint64> _fiyat;
    std::optional<bool> _saatlik;
    std::optional<Sonuc> _sonuc;
    QLineEdit* _adAlani;
    SayiKutusu* _fiyatKutusu;
    Secim* _saatlikSecim = nullptr;
    Secim* _oturumSecim = nullptr;
    QPushButton* _kaydet;
};

// The codes of a package, typed or pasted from the modem's list.
class KodEklePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KodEklePenceresi)

public:
    KodEklePenceresi(const QString& paketAdi, QWidget* parent = nullptr);
    QPlainTextEdit* kodAlani() const { return _kodlar; }
    QPushButton* ekleDugmesi() const { return _ekle; }

private:
    QPlainTextEdit* _kodlar;
    QPushButton* _ekle;
};

class EkHizmetScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkHizmetScreen)

public:
    EkHizmetScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();

    // One list row: the title in bold, the subtitle muted, the actions at the right.
    static QWidget* _satir(const QString& baslik, const QString& altBaslik, const QList<QWidget*>& eylemler);

    // The panels on the page, by their objectName ("ekipmanPaneli", …), or none.
    QWidget* panel(const QString& ad) const;
    // A control of the page by its objectName ("ekipmanEkle", "sil:ekp1", …).
    QAbstractButton* dugme(const QString& ad) const;

    // The flows behind the controls, a turn after the click.
    void _ekipmanKayit(const std::optional<Ekipman>& e);
    void _ekipmanSil(const Ekipman& e);
    void _hizmetKayit(const std::optional<YaziciHizmeti>& h);
    void _hizmetSil(const YaziciHizmeti& h);
    void _paketKayit(const std::optional<WifiPaketi>& p);
    void _paketSil(const WifiPaketi& p);
    void _kodEkle(const WifiPaketi& p);

private:
    void planla();
    QWidget* ekipmanPaneli();
    QWidget* hizmetPaneli();
    QWidget* wifiPaneli();
    QPushButton* eylem(const QString& metin, const QString& ad, std::function<void()> f, bool ekle = false);
    QAbstractButton* simgeDugmesi(bool sil, const QString& ad, std::function<void()> f);

    DareStore& _d;
    AppSettings& _a;
    QWidget* _govde;
    QVBoxLayout* _govdeDuzeni;
    QWidget* _usbPaneli = nullptr;
    QString _imza;
    QTimer* _planlayici;
};
