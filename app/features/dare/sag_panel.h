#pragma once
// The request panel at the right edge of the floor: one scrolling column of
// sections that gathers what waits for the cashier (alerts, licences,
// stations out of order, requests of client stations, the member app and
// the QR menu, time warnings, appointments, late rentals, stock, suppliers,
// open quick sales and the waiting list). It keeps nothing of its own: the
// floor rebuilds it at its clock, every line is worked out from the store
// at that moment, and rows keep their widgets by identity so that a redraw
// that changes nothing costs little.

#include "data/randevu_modelleri.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/panel_kaynaklari.h"
#include "features/dare/sag_panel_simgeleri.h"

#include <QAbstractButton>
#include <QHash>
#include <QRgb>

#include <functional>
#include <optional>

class DareStore;
class QScrollArea;
class QVBoxLayout;
class BekleyenSatiri;

// One line of a section as the panel shows it.
struct PanelSatiri
{
    enum class Tur { bilgi, istek, bos, bekleyen };
    Tur tur = Tur::bilgi;
    // Identity across redraws.
    QString anahtar;
    // An information row's tile.
    QString karo;
    QRgb karoYazi = 0;
    QRgb karoArka = 0;
    // An action row's icon.
    PanelSimgesi simge = PanelSimgesi::uyari;
    // Title and detail; the text of an empty-state line is its title.
    QString baslik;
    QString detay;
    // An action row's button, and whether "Reddet" stands beside it.
    QString dugme;
    bool reddetVar = false;
    // A waiting entry.
    std::optional<Bekleyen> bekleyen;
    bool masaBos = false;
    // The tap of an information row or the button of an action row (empty:
    // no tap), and "Reddet". Both get the panel as their view.
    std::function<void(QWidget* baglam)> eylem;
    std::function<void(QWidget* baglam)> red;

    // An action row: its button runs `eylem`; "Reddet" stands beside it
    // when `red` is given.
    static PanelSatiri istek(const QString& anahtar, PanelSimgesi simge, const QString& baslik, const QString& detay,
                             const QString& dugme, std::function<void(QWidget*)> eylem,
                             std::function<void(QWidget*)> red = {});
};

struct PanelBolumu
{
    int no = 0; // 1 … 12, top to bottom
    QString baslik;
    int sayi = 0;
    std::optional<QRgb> rozetRengi; // none: alarm red
    QList<PanelSatiri> satirlar;
    bool ekleDugmesi = false; // "Bekleyen ekle" under the rows
};

namespace sag_panel {

// The sections shown at `now`, in their order, answering through k.
// Reading the requests of client stations drops those whose station's state
// no longer fits them.
QList<PanelBolumu> bolumler(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k);

// The parts, each given the store and the clock (and, where it answers
// beyond the store, the panel's sources); a section that is not shown is
// none.
std::optional<PanelBolumu> istemciBolumu(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k);
std::optional<PanelBolumu> uygulamaBolumu(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k);
std::optional<PanelBolumu> qrBolumu(DareStore& d, const Tarih& now, const panel_kaynaklari::Kaynaklar& k);
std::optional<PanelBolumu> beklemeBolumu(DareStore& d, const Tarih& now);
PanelBolumu uyariBolumu(DareStore& d, const Tarih& now);

// A refusal of a request's answer, shown for 4 seconds.
void reddiGoster(QWidget* baglam, const QString& metin);
constexpr int redSuresiMs = 4000;

} // namespace sag_panel

// The header of a section: bold text and, above 0, the count on a badge.
class PanelBaslik final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelBaslik)

public:
    explicit PanelBaslik(QWidget* parent = nullptr);
    void ayarla(const QString& metin, int sayi, std::optional<QRgb> renk);
    const QString& metin() const { return _metin; }
    int sayi() const { return _sayi; }
    // The badge's colour: the one given, else alarm red.
    QRgb rozetRengi() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _metin;
    int _sayi = 0;
    std::optional<QRgb> _renk;
};

// A small button of the panel's rows: filled or outlined, 32 high.
class PanelDugmesi final : public QAbstractButton
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelDugmesi)

public:
    PanelDugmesi(const QString& metin, bool dolu, QWidget* parent = nullptr);
    bool dolu() const { return _dolu; }
    void simgeAyarla(PanelSimgesi s) { _simge = s; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    bool _dolu;
    std::optional<PanelSimgesi> _simge;
};

// An information row: a small tile, the title over the detail, and a
// chevron when a click does something.
class SagPanelSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SagPanelSatiri)

public:
    explicit SagPanelSatiri(QWidget* parent = nullptr);
    void ayarla(const PanelSatiri& s, std::function<void()> dokun);
    const PanelSatiri& satir() const { return _s; }
    bool tiklanir() const { return bool(_dokun); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    PanelSatiri _s;
    std::function<void()> _dokun;
};

// An action row on the light warning background: icon, title, detail, a
// full-width filled button and, when a refusal is offered, "Reddet".
class SimIstekSatiri final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SimIstekSatiri)

public:
    explicit SimIstekSatiri(QWidget* parent = nullptr);
    void ayarla(const PanelSatiri& s, std::function<void()> eylem, std::function<void()> red);
    const PanelSatiri& satir() const { return _s; }
    PanelDugmesi* dugme() const { return _dugme; }
    // nullptr without a refusal.
    PanelDugmesi* reddet() const;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    struct Olcu
    {
        int baslik, detay;
    };
    Olcu olcu(int genislik) const;
    void dugmeleriYerlestir();

    PanelSatiri _s;
    std::function<void()> _eylem;
    std::function<void()> _red;
    // The wrapped heights for the last width asked, until the texts change.
    mutable int _olcuGenislik = -1;
    mutable Olcu _olcu{0, 0};
    PanelDugmesi* _dugme;
    PanelDugmesi* _reddet;
};

// An empty-state line.
class Bos final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Bos)

public:
    explicit Bos(QWidget* parent = nullptr);
    void ayarla(const QString& metin);
    const QString& metin() const { return _metin; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString _metin;
};

class SagPanel final : public ZeminParcasi
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SagPanel)

public:
    // kaynaklar: what the panel answers through beyond the store; what is
    // not given stands in.
    explicit SagPanel(DareStore& d, panel_kaynaklari::Kaynaklar kaynaklar = {}, QWidget* parent = nullptr);

    // Rebuilds every section from the store at the floor's clock.
    void yenile(const Tarih& now) override;

    const Tarih& now() const { return _now; }
    const QList<PanelBolumu>& bolumler() const { return _bolumler; }
    // The headers shown, top to bottom.
    QList<PanelBaslik*> basliklar() const;
    // The rows under the header with that text, top to bottom.
    QList<QWidget*> satirlar(const QString& baslik) const;
    QAbstractButton* ekleDugmesi() const { return _ekle; }
    // Rebuilds with every row's widget made anew: the count of rows made.
    int yapilanSatir() const { return _yapilan; }

    // The quick-add dialog of the waiting list.
    void _hizliBekleyen();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QWidget* satirWidget(const PanelSatiri& s);
    void diz(const QList<QWidget*>& sira);

    DareStore& _d;
    const panel_kaynaklari::Kaynaklar _kaynaklar;
    Tarih _now;
    QList<PanelBolumu> _bolumler;
    QScrollArea* _kaydirma;
    QWidget* _icerik;
    QVBoxLayout* _duzen;
    QHash<int, PanelBaslik*> _basliklar;
    QHash<QString, QWidget*> _satirlar;
    QHash<int, QList<QWidget*>> _bolumSatirlari;
    QList<QWidget*> _sira;
    QAbstractButton* _ekle;
    int _yapilan = 0;
};
