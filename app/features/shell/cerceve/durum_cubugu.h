#pragma once
// The thin bar at the bottom of the frame: whether the cloud backup works,
// whether the data reaches the disk (only while it does not), who is logged in, how the business period stands, how many tables are
// busy, the date and time, and one-click lock, user switch and theme swap.

#include "core/tarih.h"
#include "data/kullanici.h"
#include "features/shell/temel_dialog.h"

#include <QLabel>
#include <QList>
#include <QPointer>
#include <QRgb>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class AppSettings;
class DareStore;
class KaliciKayit;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTimer;
class QToolButton;

// What the bar reads of the cloud link.
struct BulutDurumu
{
    QString eposta;
    QString hesapId;
    QString yenilemeAnahtari;
    std::optional<Tarih> sonYedek;
    // The error of the last backup; none when it worked.
    std::optional<QString> yedekHatasi;
    bool yedekleniyor = false;
    // The identity service refused the refresh token.
    bool yenidenGirisGerekli = false;
};

// The bar's way to the cloud link; every member may be empty (no link).
struct BulutBaglantisi
{
    // None while there is no cloud link.
    std::function<std::optional<BulutDurumu>()> durum;
    // Signs in again; bitti gets none on success or the error sentence.
    std::function<void(const QString& eposta, const QString& sifre,
                       std::function<void(std::optional<QString>)> bitti)>
        hesapIstegi;
    // Clears the re-login flag after a successful sign-in.
    std::function<void()> yenidenGirisTamam;
};

namespace durum {

inline constexpr QRgb gri = 0xFF9AA3B5;
inline constexpr QRgb turuncu = 0xFFFF9A5C;
inline constexpr QRgb yesil = 0xFF3CCB8A;
inline constexpr QRgb kirmizi = 0xFFDC2626;
inline constexpr QRgb acikGri = 0xFFC9D1E0;
inline constexpr QRgb ozetTuruncu = 0xFFFFB37A;

QString bulutYazi(const std::optional<BulutDurumu>& b);
QRgb bulutRenk(const std::optional<BulutDurumu>& b);

// What the bar says while saves or rewrites of the data file fail.
QString kayitSorunuYazi(const QString& hata);

struct GunOzeti
{
    QString metin;
    QString ipucu;
    // The end of day is overdue: the text turns orange.
    bool gecikti = false;
    qint64 ucretsizSayisi = 0;
};
GunOzeti gunOzeti(const DareStore& d, const Kullanici& kullanici);

// (tables with an open session, tables shown) among the stations the
// floor shows (DareStore::gorunenMasalar).
std::pair<int, int> masaSayilari(const DareStore& d);

} // namespace durum

// A label that reacts to a tap.
class DokunulurYazi final : public QLabel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DokunulurYazi)

public:
    using QLabel::QLabel;
    void dokunulurYap(bool evet);
    // Reached with Tab and worked with Enter or Space as well.
    void klavyeyleAcilir();

Q_SIGNALS:
    void dokunuldu();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    bool _dokunulur = false;
};

// Asks the cloud account's new password; the answer is the typed text, or
// none for "Vazgeç".
class YenidenGirisDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YenidenGirisDialog)

public:
    YenidenGirisDialog(QWidget* parent, const QString& eposta);

    const std::optional<QString>& cevap() const { return _cevap; }
    QLineEdit* sifreAlani() const { return _sifre; }
    QPushButton* girisDugmesi() const { return _giris; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }

private:
    QLineEdit* _sifre;
    QPushButton* _giris;
    QPushButton* _vazgec;
    std::optional<QString> _cevap;
};

class DurumCubugu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DurumCubugu)

public:
    static constexpr int yukseklik = 26;
    static constexpr int saatMs = 20000;
    static constexpr int girisBildirimMs = 4000;
    static inline const QString surum = QStringLiteral("v0.2");

    DurumCubugu(DareStore& d, AppSettings& a, BulutBaglantisi bulut = {}, QWidget* parent = nullptr);

    // Redraws from the store, the settings and the cloud link; the clock
    // only moves at its own 20-second tick.
    void yenile();
    // Listener of the cloud link.
    void bulutDegisti();
    // The data-file keeper whose failures the bar shows (start-up's, unless
    // a test gives another; null: none).
    void kayitBagla(KaliciKayit* kayit);
    // The re-login dialog, then the sign-in.
    void yenidenGiris();

    // For the tests.
    const Tarih& saat() const { return _saat; }
    DokunulurYazi* bulutEtiketi() const { return _bulut; }
    QLabel* kayitSorunuEtiketi() const { return _kayitSorunu; }
    QLabel* ozetEtiketi() const { return _ozet; }
    QLabel* ucretsizEtiketi() const { return _ucretsiz; }
    QLabel* masaEtiketi() const { return _masalar; }
    QLabel* saatEtiketi() const { return _saatYazi; }
    QLabel* anaDareEtiketi() const { return _anaDare; }
    DokunulurYazi* kullaniciEtiketi() const { return _kullanici; }
    QToolButton* kilitDugmesi() const { return _kilit; }
    DokunulurYazi* temaEtiketi() const { return _tema; }

Q_SIGNALS:
    // A tap on the user: the shell opens the user switch.
    void kullaniciDegistirIstendi();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    void saatIlerledi();
    void planla();

    DareStore& _d;
    AppSettings& _a;
    BulutBaglantisi _bulutBag;
    Tarih _saat;
    QTimer* _saatZamanlayici;
    QTimer* _yenileZamanlayici;
    QLabel* _nokta;
    DokunulurYazi* _bulut;
    QPointer<KaliciKayit> _kayit;
    QMetaObject::Connection _kayitBitti, _sikistirmaBitti, _yedekBitti;
    QLabel* _kayitSorunu;
    QLabel* _anaDare;
    DokunulurYazi* _kullanici;
    QToolButton* _kilit;
    QLabel* _ozet;
    QLabel* _ucretsiz;
    QLabel* _masalar;
    QLabel* _saatYazi;
    QLabel* _temaSimgesi;
    DokunulurYazi* _tema;
    QLabel* _surum;
};
