#pragma once
// The venue's cloud account: signing in and out, the password-reset mail,
// the state of the automatic backup, a forced backup, and the account's
// backups, any of which can be brought back over the local data.

#include "data/net/servisler.h"
#include "features/ayarlar/ayar_bolumu.h"

#include <QList>
#include <QPointer>

#include <optional>

class MetinKutusu;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class BulutHesabi final : public AyarBolumu
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BulutHesabi)

public:
    BulutHesabi(Bulut* bulut, KaliciKayit* kayit, QWidget* parent = nullptr);
    void yenile() override;

    // "bulut_20260303_1405.json" for that minute.
    static QString dosyaAdi(const Tarih& an);
    // "Dare (bu bilgisayar) · Mavi Köşe".
    static QString yedekAdi(const BulutYedegi& y);

    // Runs an account action: busy while it runs, then its message, or the
    // notice of success.
    void islem(std::function<void(Bulut::Bitince)> is, const QString& basari);
    void yedekleriGetir();
    void geriYukle(const BulutYedegi& yedek);

    // What the panel shows now.
    bool girisFormu() const { return _girisFormu; }
    bool mesgul() const { return _mesgul; }
    std::optional<QString> gorunenMesaj() const;
    MetinKutusu* epostaKutusu() const { return _eposta; }
    MetinKutusu* sifreKutusu() const { return _sifre; }
    QPushButton* girisDugmesi() const { return _giris; }
    QPushButton* unuttumDugmesi() const { return _unuttum; }
    QLabel* mesajKutusu() const { return _mesajYazi; }
    QLabel* yedekSatiri() const { return _yedekSatiri; }
    QPushButton* simdiYedekleDugmesi() const { return _simdi; }
    QPushButton* yedeklerDugmesi() const { return _liste; }
    QPushButton* cikisDugmesi() const { return _cikis; }
    QLabel* degisiklikBasligi() const { return _degisiklikBasligi; }
    QList<QLabel*> yedekAdlari() const { return _yedekAdlari; }
    QList<QPushButton*> yukleDugmeleri() const { return _yukle; }

private:
    void kur();
    void mesajGuncelle();

    QPointer<Bulut> _bulut;
    QPointer<KaliciKayit> _kayit;
    QString _epostaMetni;
    QString _sifreMetni;
    std::optional<QString> _mesaj;
    bool _mesgul = false;
    std::optional<QList<BulutYedegi>> _yedekler;
    bool _girisFormu = true;

    QVBoxLayout* _duzen;
    QWidget* _icerik = nullptr;
    MetinKutusu* _eposta = nullptr;
    MetinKutusu* _sifre = nullptr;
    QPushButton* _giris = nullptr;
    QPushButton* _unuttum = nullptr;
    QWidget* _mesajAlani = nullptr;
    QLabel* _mesajYazi = nullptr;
    QProgressBar* _cubuk = nullptr;
    QLabel* _yedekSatiri = nullptr;
    QPushButton* _simdi = nullptr;
    QPushButton* _liste = nullptr;
    QPushButton* _cikis = nullptr;
    QLabel* _degisiklikBasligi = nullptr;
    QList<QLabel*> _yedekAdlari;
    QList<QPushButton*> _yukle;
};
