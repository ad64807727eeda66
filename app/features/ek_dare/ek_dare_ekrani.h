#pragma once
// The secondary register's window: pairing with a main register, the
// cashier's login and the hall, chosen from the client's state on every
// change it announces. The hall mirrors the main register's floor from the
// last status document and turns every action into one command; it keeps
// no copy of the venue's data.

#include "core/json.h"
#include "core/tarih.h"
#include "features/ek_dare/ek_dare_salon_hesabi.h"
#include "features/shell/ses/ses_bekcisi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <optional>

class EkDareIstemci;
class MetinKutusu;
class PinKutusuIzi;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class Secim;

namespace ek_dare {

class MasaKarti;

// Where the client's screens look for what start-up gives them.
struct KokAyari
{
    QString veriKlasoru;
    quint16 aramaPortu = 47811;
    std::chrono::milliseconds aramaSuresi{5000};
};

// Turns this PC back into a main register after asking; the pairing file
// goes and the program ends.
void anaDareModunaDon(QWidget* baglam, const QString& veriKlasoru);
// How the program ends there; tests put their own in place.
std::function<void()>& programiBitir();

// --- the one-line connection state -------------------------------------------------

class BaglantiYazisi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BaglantiYazisi)

public:
    explicit BaglantiYazisi(EkDareIstemci& istemci, QWidget* parent = nullptr);
    QString metin() const;
    void tazele();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    EkDareIstemci& _istemci;
    QLabel* _yazi;
    QRgb _renk = 0;
};

// --- pairing ------------------------------------------------------------------------

class EslestirmeEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EslestirmeEkrani)

public:
    EslestirmeEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent = nullptr);

    void ara();
    void eslestir();
    bool araniyor() const { return _araniyor; }
    bool mesgul() const { return _mesgul; }
    const QString& adres() const { return _adres; }
    const QString& kod() const { return _kod; }
    const QString& ad() const { return _ad; }
    const std::optional<QString>& hata() const { return _hata; }
    MetinKutusu* adresKutusu() const { return _adresKutusu; }
    MetinKutusu* kodKutusu() const { return _kodKutusu; }
    MetinKutusu* adKutusu() const { return _adKutusu; }
    QPushButton* eslestirDugmesi() const { return _eslestirDugmesi; }
    QList<Secim*> bulunanCipler() const { return _bulunanCipler; }
    QLabel* notYazisi() const { return _not; }

private:
    void ciz();
    void bulunanlariCiz();

    EkDareIstemci& _istemci;
    KokAyari _ayar;
    struct Bulunan
    {
        QString adres;
        QString ad;
    };
    QList<Bulunan> _bulunanlar;
    bool _araniyor = false;
    QString _adres;
    QString _kod;
    QString _ad;
    std::optional<QString> _hata;
    bool _mesgul = false;
    QLabel* _not = nullptr;
    QWidget* _bulunanAlani = nullptr;
    QList<Secim*> _bulunanCipler;
    MetinKutusu* _adresKutusu = nullptr;
    MetinKutusu* _kodKutusu = nullptr;
    MetinKutusu* _adKutusu = nullptr;
    QVBoxLayout* _adresYeri = nullptr;
    QLabel* _hataYazisi = nullptr;
    QPushButton* _eslestirDugmesi = nullptr;
};

// --- login --------------------------------------------------------------------------

class EkDareGirisEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareGirisEkrani)

public:
    EkDareGirisEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent = nullptr);

    void sec(const QString& id);
    void gir();
    const std::optional<QString>& secilen() const { return _secilen; }
    const QString& pin() const { return _pin; }
    const std::optional<QString>& hata() const { return _hata; }
    QList<Secim*> kullaniciCipleri() const { return _cipler; }
    MetinKutusu* pinKutusu() const { return _pinKutusu; }
    QPushButton* girisDugmesi() const { return _giris; }
    QLabel* bosYazisi() const { return _bos; }

private:
    void ciz();

    EkDareIstemci& _istemci;
    KokAyari _ayar;
    std::optional<QString> _secilen;
    QString _pin;
    std::optional<QString> _hata;
    QVBoxLayout* _alan;
    QWidget* _govde = nullptr;
    QList<Secim*> _cipler;
    MetinKutusu* _pinKutusu = nullptr;
    // The keys typed into the PIN box: a scanner's code there is no try.
    QPointer<PinKutusuIzi> _pinIzi;
    QPushButton* _giris = nullptr;
    QLabel* _bos = nullptr;
};

// --- the hall -----------------------------------------------------------------------

class SalonEkrani final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SalonEkrani)

public:
    static constexpr int genisEsik = 1050;
    static constexpr int kartGenislik = 260;
    static constexpr int kartYukseklik = 164;
    static constexpr int krokiYukseklik = 150;
    static constexpr int duyuruMs = 10'000;

    SalonEkrani(EkDareIstemci& istemci, const KokAyari& ayar, QWidget* parent = nullptr);
    ~SalonEkrani() override;

    // How new alert keys are spoken; Konusma unless a test puts its own.
    std::function<void(const QStringList& kelimeler, const std::optional<QString>& sesCinsi)> kelimeSoyle;

    void sonuc(const json::Object& cevap, const QString& tamam = QString());
    void sonuc2(const QString& tur, const json::Object& veri, const QString& tamam = QString());
    void masaya(const json::Object& masa);
    void islemler(const json::Object& masa);
    void islemCalistir(const json::Object& masa, const QString& anahtar);
    void ac(const json::Object& masa, const std::optional<json::Object>& bekleyen = std::nullopt,
            const std::optional<json::Object>& randevu = std::nullopt);
    void sureEkle(const json::Object& masa);
    void sureli(const json::Object& masa);
    void urunEkle(const json::Object& masa);
    void aktar(const json::Object& masa);
    void birlestir(const json::Object& masa);
    void hesap(const json::Object& masa);
    void hizliSatis();
    void bekleyenEkle();
    std::optional<json::Object> bosMasaSec(const QString& baslik);
    void bekleyeniMasayaAl(const json::Object& bekleyen);
    void randevuGeldi(const json::Object& randevu);
    void sesKontrol();
    void sekmeSec(const QString& anahtar);
    // Pushes a page over the hall; it goes when it closes.
    void sayfaAc(QWidget* sayfa);

    const QString& seciliSekme() const { return _sekme; }
    QList<MasaKarti*> kartlar() const;
    MasaKarti* kart(const QString& masaId) const;
    QWidget* panel() const { return _panel; }
    QWidget* tablolar() const { return _tablolar; }
    QWidget* seritAlani() const { return _serit; }
    QWidget* baslikCubugu() const { return _baslik; }
    QPushButton* hizliSatisDugmesi() const { return _hizliDugme; }
    QPushButton* kullaniciDugmesi() const { return _kullaniciDugmesi; }
    QList<QPushButton*> sekmeDugmeleri() const { return _sekmeDugmeleri; }
    bool panelYanda() const { return _panelYanda; }
    QWidget* ustSayfa() const;
    QTimer* cizimZamanlayicisi() const { return _zamanlayici; }
    // Builds the screen again from the status document now.
    void ciz();

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    const json::Object& durum() const;
    void tazele();
    void duyuruGoster(const QString& metin);
    QWidget* baslikYap();
    QWidget* masalarYap(const json::Object& d);
    Tarih simdi() const;

    EkDareIstemci& _istemci;
    KokAyari _ayar;
    QString _sekme = QStringLiteral("Tümü");
    SesBekcisi _bekci;
    QTimer* _zamanlayici;
    QStackedWidget* _yigin;
    QWidget* _salon;
    QVBoxLayout* _salonDuzeni;
    QWidget* _icerik = nullptr;
    QWidget* _baslik = nullptr;
    QWidget* _serit = nullptr;
    QWidget* _panel = nullptr;
    QWidget* _tablolar = nullptr;
    QPushButton* _hizliDugme = nullptr;
    QPushButton* _kullaniciDugmesi = nullptr;
    QList<QPushButton*> _sekmeDugmeleri;
    QList<QPointer<MasaKarti>> _kartlar;
    QHash<QString, QString> _jetonYontemleri;
    bool _panelYanda = false;
    std::string _imza;
    QMetaObject::Connection _duyuruBaglantisi;
    QMetaObject::Connection _sesBaglantisi;
};

// --- the root -----------------------------------------------------------------------

class EkDareKok final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EkDareKok)

public:
    enum class Ekran { eslestirme, giris, salon };

    EkDareKok(EkDareIstemci& istemci, KokAyari ayar, QWidget* parent = nullptr);

    Ekran ekran() const { return _ekran; }
    QWidget* gorunen() const { return _gorunen; }
    static Ekran secim(const EkDareIstemci& istemci);

private:
    void tazele();

    EkDareIstemci& _istemci;
    KokAyari _ayar;
    Ekran _ekran = Ekran::eslestirme;
    QWidget* _gorunen = nullptr;
    QVBoxLayout* _duzen;
};

} // namespace ek_dare
