#pragma once
// The section of backups: the installed version and its update check, the
// data file's place and saving, manual backups and going back to one, and
// starting the register empty.

#include "data/net/izleme.h"
#include "features/ayarlar/ayar_bolumu.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

class QPushButton;
class QVBoxLayout;

class SurumPaneli final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SurumPaneli)

public:
    SurumPaneli(Izleme* izleme, std::function<bool(const QString&)> acici, QWidget* parent = nullptr);
    void yenile() override;
    void denetle();
    // Opens the download of the newer version when its address may be
    // opened; false otherwise.
    bool indir();

    QLabel* surumYazisi() const { return _surum; }
    QPushButton* denetleDugmesi() const { return _denetle; }
    QPushButton* indirDugmesi() const { return _indir; }
    QLabel* mesajYazisi() const { return _mesajYazi; }

private:
    QPointer<Izleme> _izleme;
    std::function<bool(const QString&)> _acici;
    QString _kurulu;
    bool _denetleniyor = false;
    std::optional<QString> _mesaj;
    std::optional<YeniSurum> _yeni;
    QLabel* _surum;
    QPushButton* _denetle;
    QPushButton* _indir;
    QLabel* _mesajYazi;
};

class Yedekleme final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Yedekleme)

public:
    static constexpr int gosterilen = 15;

    Yedekleme(AppSettings& a, KaliciKayit* kayit, QWidget* parent = nullptr);
    void yenile() override;
    // Reads the list of backups again.
    void yukle();
    void yedekAl();
    void yedegeDon(const QString& dosya);

    QPushButton* yedekAlDugmesi() const { return _yedekAl; }
    QList<QLabel*> dosyaAdlari() const { return _adlar; }
    QList<QPushButton*> donDugmeleri() const { return _don; }
    QLabel* sonKayitYazisi() const { return _sonKayit; }
    QLabel* hataYazisi() const { return _hata; }

private:
    void listeyiKur();

    AppSettings& _a;
    QPointer<KaliciKayit> _kayit;
    QStringList _liste;
    QLabel* _sonKayit = nullptr;
    QLabel* _hata = nullptr;
    QPushButton* _yedekAl = nullptr;
    QVBoxLayout* _listeDuzeni = nullptr;
    QWidget* _listeAlani = nullptr;
    QList<QLabel*> _adlar;
    QList<QPushButton*> _don;
};

// Version, backups and the empty start, one below the other.
class YedeklemeBolumu final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YedeklemeBolumu)

public:
    YedeklemeBolumu(DareStore& d, AppSettings& a, const AyarlarKaynaklari& k, QWidget* parent = nullptr);
    void yenile() override;

    SurumPaneli* surum() const { return _surum; }
    Yedekleme* yedekleme() const { return _yedekleme; }
    QPushButton* bosBaslatDugmesi() const { return _bosBaslat; }

private:
    SurumPaneli* _surum;
    Yedekleme* _yedekleme;
    QPushButton* _bosBaslat;
};
