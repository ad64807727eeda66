#pragma once
// The register's background duties while the shell is on screen: the
// 2-second alert scan (prepaid bills that close themselves, alert keys that
// sound or are spoken, bills whose time is up), the idle lock on a 15-second
// tick, and the program-wide keys and pointer that count as activity.

#include "core/tarih.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "features/shell/kisayollar.h"
#include "features/shell/ses/konusma.h"
#include "features/shell/ses/ses_bekcisi.h"
#include "features/shell/cerceve/sure_doldu.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class AppSettings;
class AppShell;
class DareStore;
class KabukOlayFiltresi;
class QTimer;
class QWidget;

namespace uyarilar {

// The alert keys due at `an` (see EkDareIslemleri::uyariAnahtarlari);
// the shell asks for all tables, play without a session included.
inline QStringList uyariAnahtarlariHesapla(DareStore& d, const Tarih& an,
                                           const std::optional<QSet<QString>>& izinli = std::nullopt, bool kacak = true)
{
    return EkDareIslemleri::uyariAnahtarlari(d, an, izinli, kacak);
}

// "yasakli:<table>:<ms>" for every banned program reported at a table.
QStringList yasakliAnahtarlari(const DareStore& d);
// "performans:<table>" for every table above its performance limits.
QStringList performansAnahtarlari(const DareStore& d);
// "qorKoptu:<table>" for every table whose PC agent dropped.
QStringList ajanAnahtarlari(const QStringList& kopukMasalar);

// Joins the lists in order, each key once.
QStringList birlestir(const QList<QStringList>& listeler);

// The name of the table an alert is about, for speaking it: "siparis:<no>"
// names the table of that client order; any other text is a play-watch
// alert id or a table id. None when there is no such table.
std::optional<QString> masaAdiBul(const DareStore& d, const QString& metin);
// The spoken word of a pending QR request and its table's name; the
// generic word and no name when the request is gone.
Konusma::QrBilgisi qrBul(const DareStore& d, const QString& istekId);

} // namespace uyarilar

// What the service needs of the shell it runs in. Every member may be left
// empty: the service then acts as if the shell were off screen.
struct KabukBaglantisi
{
    // The shell is shown (and not being torn down).
    std::function<bool()> ekranda;
    // A dialog or a pushed page stands above the shell's own page.
    std::function<bool()> ustteBirSeyVar;
    // Closes every dialog and pushed page above the shell's own page.
    std::function<void()> hepsiniKapat;
    // Pushes a full page over the shell; the page asks to be closed with
    // its kapat() signal, which the shell connects itself.
    std::function<void(QWidget*)> sayfaAc;
    // Runs a register job with its module gate.
    std::function<void(DareIs)> calistir;
    // Rebuilds the shell (the lock screen's lines).
    std::function<void()> yenile;
    // Where notices show; none while the shell is not on screen.
    std::function<QWidget*()> bildirimYeri;
    // Tables whose PC agent dropped (the agent server's list); none when
    // there is no agent server.
    std::function<QStringList()> kopukMasalar;
};

// The connection to the program's shell: its visibility, its pages, its
// jobs and its rebuild; the dialogs of the whole program count as above it.
KabukBaglantisi kabukBaglantisi(AppShell& kabuk);

class UyariTarayici final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UyariTarayici)

public:
    static constexpr int taramaMs = 2000;
    static constexpr int kilitKontrolMs = 15000;
    static constexpr int okapandiBildirimMs = 8000;

    // The outage question, run once after the first frame; it calls its
    // argument when it is done (answered, not needed, or nobody to ask).
    using KesintiSorusu = std::function<void(std::function<void()> bitti)>;

    UyariTarayici(DareStore& d, AppSettings& a, KabukBaglantisi kabuk, QObject* parent = nullptr);
    ~UyariTarayici() override;

    // Starts both timers, hooks the program-wide key and pointer handling
    // and schedules the outage question after the first frame. Until the
    // question is settled the scan does nothing, so no prepaid bill closes
    // and no alert rings over minutes that may not be charged.
    void baslat(KesintiSorusu kesinti = {});

    // One alert scan, as the 2-second timer runs it.
    void tara();
    // The idle-lock test, as the 15-second timer runs it.
    void kilitKontrol();
    // A key or pointer event: the register is in use.
    void hareket();
    // The key handler; true when the key ran a job and goes no further.
    bool tusBasildi(const QKeyEvent& olay);

    // The lines the lock screen lists.
    static QStringList kilitUyarilari(DareStore& d, const Tarih& an);
    // Whether a dialog of the program is open, and closing them all (as
    // Escape would); for the shell's ustteBirSeyVar and hepsiniKapat.
    static bool dialogAcik();
    static void dialoglariKapat();

    Tarih sonHareket() const { return _sonHareket; }
    bool kesintiBekleniyor() const { return _kesintiBekleniyor; }
    const SureDoluAcici& sureDolu() const { return _sureDolu; }
    // The speaker the warning watch gets while spoken alerts are on.
    void konus(const QStringList& yeniAnahtarlar);

Q_SIGNALS:
    // Sent after every scan with the full set of keys.
    void tarandi(const QStringList& anahtarlar);

private:
    bool ekranda() const;

    DareStore& _d;
    AppSettings& _a;
    KabukBaglantisi _kabuk;
    QTimer* _tarama;
    QTimer* _kilit;
    Tarih _sonHareket;
    SesBekcisi _bekci;
    SureDoluAcici _sureDolu;
    std::unique_ptr<KabukOlayFiltresi> _filtre;
    bool _kesintiBekleniyor = false;
};

// Sees every key and pointer event of the program before the focused
// element: each one counts as activity, and the function keys and Ctrl+K
// start register jobs.
class KabukOlayFiltresi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KabukOlayFiltresi)

public:
    explicit KabukOlayFiltresi(UyariTarayici& tarayici) : _tarayici(tarayici) {}

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    UyariTarayici& _tarayici;
};
