#pragma once
// The cashier's floor: every station of the venue as a live card, in tabs
// by room and kind, in the chosen order, redrawn every 15 seconds and after
// every change of the store, the settings or the PC agent server's
// connections (one redraw per turn of the event loop however many changes
// arrive). Cards keep their identity by station id across redraws. The
// cards stand in a plain grid, in a grid split by station family on mixed
// venues, or on the floor plan.

#include "core/tarih.h"
#include "features/dare/dare_ekleri.h"
#include "features/dare/zemin_hesabi.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class AkisDuzeni;
class DareStore;
class JetonDareKarti;
class KrokiAlani;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class SuruklenenKart;
class BolumBasligi;
struct WuzIstek;

// One tab of the header: its label and, on a badge, its count.
class DareSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DareSekmesi)

public:
    DareSekmesi(const Sekme& sekme, bool secili, std::function<void()> sec, QWidget* parent = nullptr);
    const QString& anahtar() const { return _sekme.anahtar; }
    const QString& etiket() const { return _sekme.etiket; }
    int sayi() const { return _sekme.sayi; }
    bool secili() const { return _secili; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    Sekme _sekme;
    bool _secili;
    std::function<void()> _sec;
};

class DareScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DareScreen)

public:
    static constexpr int yenilemeMs = 15000;
    static constexpr int panelSiniri = 1050;
    static constexpr int panelGenisligi = 300;

    // ekler: what the frame hands the floor (the pages and dialogs of the
    // other screens).
    explicit DareScreen(DareStore& d, dare_screen::Ekler ekler = {}, QWidget* parent = nullptr);
    ~DareScreen() override;

    const Tarih& now() const { return _now; }
    const QString& seciliSekme() const { return _seciliSekme; }
    const ZeminPlani& plan() const { return _plan; }
    // Redraws since creation; a burst of notifications counts once.
    int yenilemeSayisi() const { return _yenileme; }

    // Rebuilds from the store at the unchanged clock now.
    void yenile();
    // The 15-second tick: the clock moves, then the floor redraws.
    void tik();

    QList<DareSekmesi*> sekmeler() const;
    // The station cards built, in the tab's order.
    QList<SuruklenenKart*> kartlar() const;
    SuruklenenKart* kart(const QString& masaId) const;
    QList<JetonDareKarti*> jetonKartlari() const;
    JetonDareKarti* jetonKarti(const QString& makineId) const;
    // The view of one floor-plan cell: the station's card, else the token
    // machine's.
    QWidget* kartOf(const QString& id) const;
    // The keyboard on the floor: the focus goes to the card of that station
    // (or, with none given or none shown, to the first card); false when no
    // card is shown.
    bool kartaOdaklan(const QString& masaId = {});
    // Back from a bill page: the keyboard stands on the station's card while
    // its bill still stands there, where Return opens the same bill again.
    // A bill that went away (closed by itself, by another register or by
    // the cashier) or one with no card of its own (a quick sale) gives no
    // card the keyboard, so the cashier's next Return starts nothing; false
    // then.
    bool hesaptanDonuldu(const QString& masaId);
    // An arrow key on a card moves the focus to the nearest card shown in
    // that direction; false when there is none.
    bool komsuKartaGec(const QWidget* kart, int tus);
    int sutunSayisi() const { return _sutun; }
    // The card size of the layout shown (chosen by the sectioned layouts
    // when automatic sizing is on).
    KartBoyutu kartBoyutu() const { return _boyut; }
    // The section headers shown, in order.
    QList<BolumBasligi*> bolumBasliklari() const;
    // The floor plans shown: one, or one per section.
    QList<KrokiAlani*> krokiler() const;
    QPushButton* sifirlaDugmesi() const { return _sifirla; }
    QPushButton* duzenleDugmesi() const { return _duzenle; }
    QToolButton* gorunumDugmesi() const { return _gorunum; }
    QWidget* sagPanel() const;
    QLabel* jovaNotu() const { return _jovaNotu; }
    QTimer* zamanlayici() const { return _zamanlayici; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    class Izgara;
    void planla();
    void sekmeleriKur();
    void dugmeleriKur();
    void kartlariKur();
    // The cards' views at a size of their own, or (none) the set one.
    void gorunumleriKur(std::optional<KartBoyutu> boyut);
    void panelKur();
    void diz();
    void duzIzgara(int genislik);
    void _multiBolumler(int genislik, int yukseklik);
    int _multiIzgara(const QList<QWidget*>& kartlar, int y, int genislik);
    int _bolumBaslik(int sira, const Bolum& b, bool ilk, int y, int genislik);
    void kroki(int genislik, int yukseklik);
    KrokiAlani* krokiAlani(int sira);
    void kartiGeriAl(QWidget* kart);
    bool krokiSurukleniyor() const;
    void sifirla();
    void gorunumAc();

    DareStore& _d;
    Tarih _now;
    QString _seciliSekme;
    bool _duzenleme = false;
    ZeminPlani _plan;
    int _yenileme = 0;
    int _sutun = 1;

    QTimer* _zamanlayici;
    QTimer* _planlayici;
    QWidget* _baslik;
    AkisDuzeni* _sekmeDuzeni;
    QLabel* _jovaNotu;
    QHBoxLayout* _govde;
    QScrollArea* _kaydirma;
    Izgara* _izgara;
    QPointer<ZeminParcasi> _panel;
    QPushButton* _sifirla;
    QPushButton* _duzenle;
    QToolButton* _gorunum;
    QHash<QString, SuruklenenKart*> _kartlar;
    QList<SuruklenenKart*> _sira;
    QHash<QString, JetonDareKarti*> _jetonlar;
    QList<JetonDareKarti*> _jetonSira;
    QList<BolumBasligi*> _basliklar;
    QList<KrokiAlani*> _krokiler;
    int _krokiSayisi = 0;
    int _krokiSutun = 1;
    KartBoyutu _boyut = KartBoyutu::orta;
    // What the cards' views were worked out for: a size of their own or
    // not, and which.
    std::optional<std::pair<bool, KartBoyutu>> _gorunumBoyutu;
    bool _bekleyenYenileme = false;
    QString _sekmeImzasi;
};

namespace dare_screen {

// A click on a station, from its card or the request panel: the bill of an
// open session, the notice of a station in maintenance, else the
// open-session dialog with the station's pending client time request.
// bitti runs once the page or dialog has closed, when baglam still exists.
void psyeDokun(QWidget* baglam, DareStore& d, const Station& s, std::function<void()> bitti = {});

// The detail line of a member-app request on the request panel.
QString wuzIstekDetayi(const DareStore& d, const WuzIstek& istek);

} // namespace dare_screen
