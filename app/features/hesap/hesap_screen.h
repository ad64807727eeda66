#pragma once
// The bill of one station or quick sale ("Adisyon"): the frame that holds
// the quick-add, line and payment panels, the guarded bill change, the
// header's own buttons and the closing of the bill. The panels and dialogs
// live in their own files; every change goes through the store's
// operations, and the screen redraws whenever the store notifies.

#include "core/billing/bill_kayitlari.h"
#include "data/dare_store.h"
#include "data/moduller.h"
#include "features/shell/dare_renk.h"
#include "features/shell/okutma.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class AppSettings;
class HesapKalemPaneli;
class HizliEklePaneli;
class OdemePaneli;
class QBoxLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QVBoxLayout;
struct Musteri;
struct Session;

// What the cashier has chosen on the screen and not yet booked.
struct HesapDurumu
{
    PayMode odemeModu = PayMode::tamami;
    bool fisKesildi = false;
    PayMethod odemeYontemi = PayMethod::nakit;
    bool yontemSecildi = false;
    int kisiSayisi = 2;
    std::optional<QString> odemeMusterisi;
    QString aramaMetni;
    std::optional<QString> seciliKategori;
    QSet<QString> seciliKalemler;
    int kalemSayisi = 0;
};

class HesapScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HesapScreen)

public:
    // From this width up the panels stand in two columns.
    static constexpr int genisEsik = 900;
    static constexpr int uyariMs = 4000;

    HesapScreen(DareStore& d, AppSettings& a, const QString& stationId, bool hemenUcretsizKapat = false,
                bool veresiyeModu = false, QWidget* parent = nullptr);
    ~HesapScreen() override;

    DareStore& store() const { return _d; }
    AppSettings& ayarlar() const { return _a; }
    const QString& stationId() const { return _stationId; }
    bool veresiyeModu() const { return _veresiyeModu; }
    HesapDurumu& durum() { return _durum; }
    const HesapDurumu& durum() const { return _durum; }
    bool ayrildi() const { return _ayrildi; }
    bool genis() const { return _genis; }

    // The session shown, read from the store on every call.
    const Session* oturum() const;
    std::optional<Musteri> musteri() const;
    // The station's name for texts; "Hesap" without a session.
    QString masaAdi() const;
    bool fisTakibi() const;
    bool fisEksik() const;
    bool veresiyeYetkisi() const;
    bool modulAcik(Modul m) const;

    // Runs a change of the bill or the store; a refused bill operation
    // becomes a notice. The listeners are told either way: a change may have
    // done part of its work before it was refused.
    void run(const std::function<void()>& islem);
    // The screen's own state changed: redraw on the next turn.
    void durumDegisti();
    // The store changed: a stopped table brought up to the tariff of now
    // when that changed, then the redraw.
    void magazaDegisti();
    // Redraws now (tests and the coalesced redraw).
    void ciz();
    // The one-second tick: the running figures only, while time runs.
    void tik();
    // Goes back to where the screen was opened.
    void ayril();

    // --- flows that several panels start ------------------------------------
    void hesabiKapat();
    void satisiSil();
    void suredenDevam();
    void musteriBagla();
    void veresiyeEkle();
    void puanKullan();
    void yontemSec(PayMethod yontem);
    void odemeMusterisiSec();
    void odemeAl();
    void odemeGeriAl(int no);
    void kalaniAktar();
    void eksikOdeme();
    void ucretsizKapat();
    void hesaptanCikar(const QString& grup, const QString& baslik);
    void ekHizmetAc();

    // A code a scanner typed while the keyboard stood elsewhere on the bill
    // (a button, the quantity, a field of the payment): added as the search
    // field adds it, in the quantity typed, never paid or pressed; the
    // keyboard goes back to the search field.
    void okut(const QString& kod);
    // No key for `OkutmaIzi::dinlenmeMs` on the control that took the last
    // ones: a scan that ended without Return or Tab is taken now. Run by
    // the screen's own timer (and by the tests in its place).
    void dinlendi();
    QTimer* dinlenmeSayaci() const { return _dinlenme; }

    // The search field takes the focus, when the screen shows it.
    void aramayaOdaklan();
    // "Hesabı kapat" scrolled into view with the focus, once all is paid.
    void kapatmayaOdaklan();
    // The keyboard goes on to the payment's next step: the button that stops
    // the time, the method, the amount handed over, the payment, the close.
    void odemeyeOdaklan();

    // Widgets the tests drive.
    HesapKalemPaneli* kalemPaneli() const { return _kalemler; }
    HizliEklePaneli* hizliEklePaneli() const { return _hizliEkle; }
    OdemePaneli* odemePaneli() const { return _odeme; }
    QLabel* baslikEtiketi() const { return _baslik; }
    QLabel* bosYazi() const { return _bos; }
    QWidget* emanetSeridi() const { return _emanet; }
    QLabel* emanetYazisi() const { return _emanetYazi; }
    QPushButton* geriDugmesi() const { return _geri; }
    QPushButton* musteriDugmesi() const { return _musteriDugme; }
    QLabel* veresiyeYazisi() const { return _veresiyeYazi; }
    QPushButton* veresiyeEkleDugmesi() const { return _veresiyeEkle; }
    QPushButton* puanDugmesi() const { return _puan; }
    QPushButton* devamDugmesi() const { return _devam; }
    QPushButton* silDugmesi() const { return _sil; }
    QTimer* sayac() const { return _sayac; }
    int cizimSayisi() const { return _cizimSayisi; }

Q_SIGNALS:
    // The cashier left the screen (or the bill went away); the opener
    // takes the page down.
    void kapat();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    // Watches where the focus lands on this screen (see odakGeldi).
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    // Held by every flow that may open a dialog. When the flow ends, however
    // it ends, and a dialog did open, the keyboard goes to the scan field, or
    // for a step of the payment to its next step, so that the next scan
    // lands there; never back to the button that opened the dialog, which
    // Enter would press again.
    class DiyalogOdagi
    {
    public:
        explicit DiyalogOdagi(HesapScreen* ekran, bool odemeye = false);
        ~DiyalogOdagi();
        Q_DISABLE_COPY_MOVE(DiyalogOdagi)

    private:
        QPointer<HesapScreen> _ekran;
        int _sayac;
        bool _odemeye;
    };
    // Where the keyboard goes once a dialog has closed (see DiyalogOdagi).
    void diyalogdanSonra(bool odemeye);

    // A widget that must not take the focus by itself: a tile or a line's
    // button would sell or remove on a stray Space, the back arrow leave.
    bool kendiliginden(const QWidget* w) const;
    void odakGeldi(QWidget* w, Qt::FocusReason neden);
    // A key on the screen's focused control: a scanner's code and Return
    // anywhere but the search field go to the scan, and the field it was
    // typed into gets its text back. True when it was taken.
    bool tusGeldi(QWidget* w, const QKeyEvent& olay);
    // A run of keys judged on `w` as it ended (Return, Tab or the rest):
    // a scan is taken, what a person typed is theirs, and a run either
    // could have typed gets the field's safe outcome. True when the key
    // that ended it was taken.
    bool karar(QWidget* w, const OkutmaIzi::Sonuc& s);
    // A scan typed on `w`: its first reading that is a product is sold,
    // and the field gets back what the cashier had typed.
    void okutmayiAl(QWidget* w, const OkutmaIzi::Sonuc& s);
    void adetBirakildi();
    // The focus back where the cashier had it, else on the search field.
    void odagiGeriVer();
    void basligiCiz(const Session& s);
    // The icons drawn in the theme's colours, again after a theme switch.
    void simgeleriKur();
    // A theme switch while the page is open: what was drawn in the old
    // theme's colours is drawn again.
    void temaDegisti();
    void yerlesimiKur(bool genis);

    DareStore& _d;
    QPointer<DareStore> _dGozcu;
    // The tariff the stopped table's lines were last written at.
    std::shared_ptr<const PricingEngine> _tarifeIzi;
    AppSettings& _a;
    QString _stationId;
    bool _veresiyeModu;
    HesapDurumu _durum;
    bool _ayrildi = false;
    bool _genis = true;
    bool _yerlesimKuruldu = false;
    int _cizimSayisi = 0;

    QTimer* _sayac;
    QTimer* _cizimZamanlayici;
    QVBoxLayout* _dis;
    QLabel* _bos;
    QWidget* _ust;
    QPushButton* _geri;
    QLabel* _baslik;
    QPushButton* _musteriDugme;
    QLabel* _veresiyeYazi;
    QPushButton* _veresiyeEkle;
    QPushButton* _puan;
    QPushButton* _devam;
    QPushButton* _sil;
    QWidget* _emanet;
    QLabel* _emanetYazi;
    QLabel* _emanetIkon;
    // The theme the page was last drawn in.
    DareRenk _temaIzi{};
    QWidget* _govde;
    QHBoxLayout* _govdeDuzeni = nullptr;
    HizliEklePaneli* _hizliEkle;
    HesapKalemPaneli* _kalemler;
    OdemePaneli* _odeme;
    QWidget* _solSutun = nullptr;
    QScrollArea* _sagKaydirma = nullptr;
    QScrollArea* _tekKaydirma = nullptr;
    // In two columns the payment's two actions, "Ödemeyi al" and "Hesabı
    // kapat", stand under the payment's scroll, whole whatever it shows;
    // in one column they go back to their places in the payment panel.
    QWidget* _sagAlt = nullptr;
    struct Yer
    {
        QPointer<QBoxLayout> duzen;
        int sira = -1;
    };
    Yer _odeYeri, _kapatYeri;
    void eylemleriYerlestir(bool altta);
    QPointer<QWidget> _sonOdak;
    OkutmaIzi _okutma;
    QTimer* _dinlenme;
    QPointer<QWidget> _dinlenen;
    // Modal dialogs shown while the screen was, counted.
    int _diyalogSayisi = 0;
    bool _tabla = false;
    bool _ilkOdakVerildi = false;
};
