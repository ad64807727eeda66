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
    enum class Kok { anaKasa, ekKasa, kayitHatasi };

    // veriKlasoru: the data folder; empty for "zelvanto" beside the
    // application's own data folder (tests point it at a temporary one).
    explicit Baslangic(PencereHizmeti& pencere, QString veriKlasoru = QString(), QObject* ust = nullptr);
    ~Baslangic() override;

    // Runs the start-up sequence; the window then shows the root.
    void calistir();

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

Q_SIGNALS:
    // The window is about to be destroyed (tests watch it).
    void kapandi();

private:
    void anaKasa();
    void kokuGoster(QWidget* ekran);
    void baslikGuncelle();
    void kayitBagla();

    PencereHizmeti& _pencere;
    QString _klasor;
    Kok _kok = Kok::anaKasa;
    std::unique_ptr<AppSettings> _ayarlar;
    std::unique_ptr<DareStore> _dare;
    std::unique_ptr<KaliciKayit> _kayit;
    QPointer<QWidget> _kokEkrani;
    QTimer* _geriBildirimZamanlayici = nullptr;
    class QVBoxLayout* _kokDuzeni = nullptr;
    QPointer<QWidget> _baslikCubugu;
    QString _cubukBasligi;
    std::optional<Paket> _uygulananPaket;
    bool _kapaniyor = false;
};
