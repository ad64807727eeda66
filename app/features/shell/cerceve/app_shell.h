#pragma once
// The main register's window content: the lock screen while the settings
// are locked, otherwise the frame of top bar, sample-data notice, left menu
// and the selected screen, with pages opened over it by register jobs.
// It follows the store, the settings and the function-key tables.

#include "features/dare/panel_kaynaklari.h"
#include "features/shell/kisayollar.h"
#include "features/shell/sayfa_yigini.h"
#include "features/shell/secici_verileri.h"

#include "core/tarih.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class AppSettings;
class DareStore;
class GirisEkrani;
class MenuPaneli;
class QStackedLayout;
class QTimer;
class QVBoxLayout;
class UstCubuk;

namespace dare_screen {
struct Ekler;
}

class AppShell final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AppShell)

public:
    // panel: what the floor's request panel answers through beyond the
    // store, as start-up links it for the run; what is not given stands in.
    AppShell(DareStore& d, AppSettings& a, panel_kaynaklari::Kaynaklar panel = {}, QWidget* parent = nullptr);
    ~AppShell() override;

    // Rebuilds now; every notification asks for one on the event loop.
    void yenile();

    int seciliSatir() const { return _secili; }
    QString seciliEtiket() const;
    void sec(int satir);

    // The dispatcher of the register jobs.
    void calistir(DareIs is);
    void menuyeGit(DareIs is);

    // What the station pickers of "Süre aç" and the move offer: the
    // stations the floor shows (the same ones the status bar counts), free
    // ones for the first, ones with a running session for the second.
    static QList<MasaOzeti> sureAcAdaylari(const DareStore& d);
    static QList<MasaOzeti> aktarmaAdaylari(const DareStore& d);

    // What the frame hands the floor it builds: the bill page, the
    // open-session dialog and the bill with its free close, as pages of
    // this shell; the request panel's sources; this shell's page stack.
    dare_screen::Ekler zeminEkleri();
    // This shell's page stack as the screens it builds get it.
    SayfaYigini sayfaYigini();
    // What the credit screen it builds gets for a credit sale: the bill in
    // credit mode as a page of this shell; kapandi runs once it has gone.
    std::function<void(QWidget* baglam, DareStore& d, const QString& masaId, std::function<void()> kapandi)>
    veresiyeHesapSayfasi();

    // A full page over the frame; it closes with sayfaKapat.
    void sayfaAc(QWidget* sayfa);
    void sayfaKapat(QWidget* sayfa);
    QWidget* ustSayfa() const;

    // Starts the alert scan, the idle lock and the program-wide keys; the
    // outage question of a suspected power cut comes first. Start-up calls
    // it once the shell is the window's content.
    void uyarilariBaslat(std::optional<std::pair<Tarih, Tarih>> bekleyenKesinti);
    class UyariTarayici* uyariTarayici() const { return _uyari; }

    GirisEkrani* girisEkrani() const;
    UstCubuk* ustCubuk() const { return _ust; }
    MenuPaneli* menuPaneli() const { return _menu; }
    QWidget* ornekSeridi() const { return _serit; }
    QWidget* ekran() const { return _ekran; }

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    // The menu's width follows the window's text scale.
    void resizeEvent(QResizeEvent* olay) override;

private:
    void planla();
    void temaKontrol();
    void cerceveKur();
    void cerceveyiBirak();
    QWidget* ekranYap(const QString& etiket);
    void sayfalariKapat();
    void sureAc();
    void masaAktar();
    void hizliSatis();
    // The floor when it is the screen shown under no page, else none.
    class DareScreen* zemin() const;

    DareStore& _d;
    AppSettings& _a;
    const panel_kaynaklari::Kaynaklar _panel;
    int _secili = 0;
    QString _temaAnahtari;

    QStackedLayout* _yigin;
    QPointer<GirisEkrani> _giris;
    QWidget* _cerceve = nullptr;
    UstCubuk* _ust = nullptr;
    QWidget* _serit = nullptr;
    MenuPaneli* _menu = nullptr;
    QVBoxLayout* _ekranDuzeni = nullptr;
    QWidget* _ekran = nullptr;
    QString _ekranAnahtari;
    QList<QPointer<QWidget>> _sayfalar;
    QTimer* _yenileZamanlayici;
    class UyariTarayici* _uyari = nullptr;
};
