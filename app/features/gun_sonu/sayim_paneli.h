#pragma once
// The side panel of the end-of-day screen: the drawer counted, the card and
// transfer totals typed, the day closed. Its entries live as long as the
// screen and survive every redraw; only the figures beside them follow the
// store.

#include "core/json.h"
#include "data/isletme_modelleri.h"
#include "features/shell/nakit_sayim.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class AppSettings;
class DareStore;
class MetinKutusu;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SayiKutusu;
class YontemSayimSatiri;
namespace DareIslemleri {
struct DonemNakitOdemesi;
struct DonemNakitOdemeleri;
}

class SayimPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayimPaneli)

public:
    static constexpr int genislik = 380;

    // What the screen works out on every redraw. The expected amounts are
    // none for someone who may not see figures.
    struct Girdi
    {
        std::optional<qint64> beklenenNakit;
        std::optional<qint64> beklenenKart;
        std::optional<qint64> beklenenHavale;
        qsizetype acikHesap = 0;
        // The period's turnover, for the receipt section.
        qint64 ciro = 0;
        friend bool operator==(const Girdi&, const Girdi&) = default;
    };

    SayimPaneli(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // New figures from the screen; the entries stay.
    void guncelle(const Girdi& g);

    bool gorur() const { return _girdi.beklenenNakit.has_value(); }
    qint64 nakitFark() const;
    qint64 kartFark() const;
    qint64 havaleFark() const;
    bool farkVar() const { return nakitFark() != 0 || kartFark() != 0 || havaleFark() != 0; }
    bool sayimBasladi() const { return _nakitSayildi || _kart || _havale; }

    // Asks, closes the day, and starts the panel afresh on success.
    void kapat();

    NakitSayim* nakitSayim() const { return _nakitSayim; }
    YontemSayimSatiri* kartSatiri() const { return _kartSatiri; }
    YontemSayimSatiri* havaleSatiri() const { return _havaleSatiri; }
    SayiKutusu* devirKutusu() const { return _devirKutusu; }
    SayiKutusu* zKutusu() const { return _zKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QString notEtiketi() const;
    QPushButton* kapatDugmesi() const { return _kapatDugmesi; }
    // The box of differences, the box asking for the count, the wrong-method
    // warning and the receipt section, when shown.
    QWidget* farkKutusu() const;
    QWidget* bekleyenKutu() const;
    QWidget* yanlisTurUyarisi() const;
    QWidget* fisBolumu() const;

    // The entries as the panel reads them in the count's current way, down
    // to "Günü kapat".
    QList<QWidget*> girisSirasi() const;

protected:
    // The first time shown, the keyboard stands in the count's first field.
    void showEvent(QShowEvent* olay) override;
    // Enter in a field goes on to the next one shown, the last to the button.
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void nakitSayimKur();
    void yontemSatirlariKur();
    void sekmeSirasi();
    void figurleriYenile();
    void farkKutulariKur(bool uyari);
    QWidget* fisBolumuFigurleri();
    bool girislerOkunuyor() const;
    void gorunurYap(QWidget* alan);
    // The count's first box shown takes the keyboard.
    void ilkKutuyaOdaklan();

    DareStore& _d;
    AppSettings& _a;
    Girdi _girdi;
    bool _ilkGuncelleme = true;
    // Raised on every redraw of the screen: the store may have changed.
    int _surum = 0;
    // The period's newest cash payments as of the last redraw, read when the
    // wrong-method warning is first built after it: a figure typed builds
    // the warning again from them.
    std::shared_ptr<const DareIslemleri::DonemNakitOdemeleri> _nakitOdemeleri;
    int _nakitOdemeleriSurumu = 0;
    // The period's bills closed without a receipt, as of the last redraw.
    std::vector<json::Object> _fissiz;
    QString _fissizImza;
    // What the figure boxes were last built from; typing in a field that
    // changes none of it rebuilds nothing.
    QString _figurImza;
    QString _fisImza;

    // The entries.
    qint64 _sayilanNakit = 0;
    NakitSayim::Sayilar _sayim;
    QString _yontem = NakitSayim::kupur;
    bool _nakitSayildi = false;
    std::optional<qint64> _kart;
    std::optional<qint64> _havale;
    std::optional<qint64> _devir;
    std::optional<qint64> _z;
    QString _not;

    QVBoxLayout* _nakitYeri;
    NakitSayim* _nakitSayim = nullptr;
    QWidget* _beklenenNakitSatiri;
    QLabel* _beklenenNakitTutari;
    QVBoxLayout* _yontemYeri;
    YontemSayimSatiri* _kartSatiri = nullptr;
    YontemSayimSatiri* _havaleSatiri = nullptr;
    QVBoxLayout* _figurYeri;
    QWidget* _fisKabi;
    QVBoxLayout* _fisFigurYeri;
    SayiKutusu* _zKutusu;
    SayiKutusu* _devirKutusu;
    QLabel* _notEtiketi;
    MetinKutusu* _notKutusu;
    QPushButton* _kapatDugmesi;
    bool _ilkOdakVerildi = false;
};

// Cash short while card or transfer is over: cash payments of the period
// that may have been taken by card or transfer, each correctable here.
class YanlisTurUyarisi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YanlisTurUyarisi)

public:
    // The cash payments listed: the newest ones. A period left open for
    // months holds tens of thousands, and the one to correct is most often
    // of the last days.
    static constexpr qsizetype enCok = 50;

    // `odemeler` are the period's newest cash payments; `panel` is where the
    // question and the notice are shown. The warning itself is built anew
    // whenever the figures change.
    YanlisTurUyarisi(DareStore& d, const DareIslemleri::DonemNakitOdemeleri& odemeler, qint64 eksik,
                     qint64 kartFazla, qint64 havaleFazla, QWidget* panel);

    // Moves one cash payment of a closed bill to card or transfer, once
    // confirmed, unless the panel is gone by then.
    static void duzelt(DareStore& d, QWidget* panel, const DareIslemleri::DonemNakitOdemesi& odeme,
                       PayMethod yontem);
};
