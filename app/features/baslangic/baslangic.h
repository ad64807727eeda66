#pragma once
// Start-up of the main register and of a paired secondary register: the
// order in which the settings, the data file, the keeper, the heartbeat,
// the long-lived services and the cloud link come up, the root that is
// shown, and the close sequence.

#include "core/tarih.h"
#include "data/moduller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>

class AppSettings;
class Bulut;
class DareStore;
class EkDareSunucusu;
class JovaSunucu;
class KacakBekcisi;
class KaliciKayit;
class PencereHizmeti;
class QorPool;
class QorTv;
class QLockFile;
class QTimer;
#include <QWidget>

// Program-wide references, each set once by start-up and kept for the run.
namespace program {
KaliciKayit* kaliciKayit();
// A suspected power cut: the last heartbeat mark and the start-up time.
// The outage question takes it and clears it.
std::optional<std::pair<Tarih, Tarih>> bekleyenKesintiAl();
JovaSunucu* jovaSunucu();
EkDareSunucusu* ekDareSunucusu();
KacakBekcisi* kacakBekcisi();
QorTv* qorTv();
QorPool* qorPool();
Bulut* bulut();
} // namespace program

class Baslangic final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Baslangic)

public:
    // zatenAcik: another running program holds the data folder; this one
    // said so and did not start.
    enum class Kok { anaKasa, ekKasa, kayitHatasi, zatenAcik };

    // veriKlasoru: the data folder; empty for "zelvanto" beside the
    // application's own data folder (tests point it at a temporary one).
    explicit Baslangic(PencereHizmeti& pencere, QString veriKlasoru = QString(), QObject* ust = nullptr);
    ~Baslangic() override;

    // Runs the start-up sequence; the window then shows the root. False
    // when the run did not start (another running program holds the data
    // folder): the program ends then.
    bool calistir();

    // The program's own run: start-up as a child of the application, whose
    // keeper ends while the application is still whole (see kayitBitir).
    // Nothing when the run did not start.
    static Baslangic* programiBaslat(PencereHizmeti& pencere, QString veriKlasoru = QString());

    // The name of the lock file in the data folder that one running program
    // holds.
    static QString kilitAdi();

    // Whether this run talks to the maker's services: the update check
    // behind the strip above every page and the feedback exchange every
    // 1,800 s. The program's entry turns it on; tests leave it off.
    static inline bool ureticiHizmetleri = false;

    Kok kok() const { return _kok; }
    DareStore* dare() const { return _dare.get(); }
    AppSettings* ayarlar() const { return _ayarlar.get(); }
    KaliciKayit* kaliciKayit() const { return _kayit.get(); }
    QWidget* kokEkrani() const { return _kokEkrani; }

    // The close sequence; a second request while one runs is ignored.
    void kapanisIstendi();

    // Tries again to open the data folder after it could not be opened.
    void kayitYeriniYenidenDene();

    // Ends the keeper: writes under way are finished and put in place.
    // Runs when the application is about to quit, while its event queue
    // still delivers the workers' results.
    void kayitBitir();

Q_SIGNALS:
    // The window is about to be destroyed (tests watch it).
    void kapandi();

private:
    bool anaKasa();
    // The parts of the main register's start, in order: the services of the
    // local network, the cloud link (only with a data folder), and the root
    // with its strips and the shell (or the new-manager screen).
    void yerelServisleriKur();
    void bulutuKur();
    void anaKokuKur(const QStringList& kayitUyarilari);
    bool klasoruAl();
    void kokuGoster(QWidget* ekran);
    void baslikGuncelle();
    void kayitBagla();

    PencereHizmeti& _pencere;
    QString _klasor;
    Kok _kok = Kok::anaKasa;
    std::unique_ptr<AppSettings> _ayarlar;
    std::unique_ptr<DareStore> _dare;
    std::unique_ptr<KaliciKayit> _kayit;
    std::unique_ptr<QLockFile> _kilit;
    QPointer<QWidget> _kokEkrani;
    QTimer* _geriBildirimZamanlayici = nullptr;
    class QVBoxLayout* _kokDuzeni = nullptr;
    QPointer<QWidget> _baslikCubugu;
    QString _cubukBasligi;
    std::optional<Paket> _uygulananPaket;
    bool _kapaniyor = false;
};
