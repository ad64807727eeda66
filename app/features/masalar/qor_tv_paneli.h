#pragma once
// "zelvanto QOR-TV": what the televisions at the tables do when the time is
// up, which televisions are bound to which tables with their brand, support
// level and state, and the per-TV dialog with the brand, the console's HDMI
// input, the network pairing, the TV app's code and buttons that try each
// action on the set at once.

#include "data/parcalar/kacak_islemleri.h"
#include "data/tv/tv_surucu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/temel_dialog.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class AjanBaglantilari;
class AppSettings;
class DareStore;
class QLabel;
class QorTv;
class QPushButton;
class QVBoxLayout;
struct AgCihazKaydi;

class QorTvPaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QorTvPaneli)

public:
    // `tv`: the TV app server of this run, none when there is none; `ajan`:
    // where this PC's addresses are read, none without an agent server.
    QorTvPaneli(DareStore& d, AppSettings& a, QorTv* tv, std::unique_ptr<AjanBaglantilari> ajan,
                QWidget* parent = nullptr);
    ~QorTvPaneli() override;

    void yenile();
    // The dialog of one television; the store is told when it closes.
    void _ayarla(const QString& ip);
    const QStringList& adresler() const { return _adresler; }

private:
    void planla();

    DareStore& _d;
    AppSettings& _a;
    QPointer<QorTv> _tv;
    std::unique_ptr<AjanBaglantilari> _ajan;
    QStringList _adresler;
    bool _planli = false;
    QVBoxLayout* _govdeDuzeni = nullptr;
};

class TvAyarPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TvAyarPenceresi)

public:
    TvAyarPenceresi(DareStore& d, QorTv* tv, const QString& ip, QWidget* parent = nullptr);

    void yenile();
    // Runs one action on the set ("dene", "uyari", "kapat", "ac", "hdmi").
    void _islem(const QString& islem, const QString& etiket);

    // What the buttons and the result line show now, for the screen's tests.
    QList<QPushButton*> islemDugmeleri() const;
    const std::optional<QString>& calisan() const { return _calisan; }
    const std::optional<QString>& sonuc() const { return _sonuc; }
    bool sonucHata() const { return _hata; }

private:
    // The record as it is in the store now (the last one seen when it went).
    static constexpr int enAz = 760;

    const AgCihazKaydi& kayit();
    // The dialog's parts, top to bottom, as yenile lays them out: the TV's
    // brand chips and level, the console's HDMI input, a Sony set's key, an
    // LG or Samsung set's pairing, the QOR-TV app's code, the buttons that
    // try each action and the last action's result.
    void turBolumu(TvMarka g, const std::optional<TvMarka>& s, TvSeviye sv);
    void hdmiBolumu(const AgCihazKaydi& k);
    void sonyBolumu(const AgCihazKaydi& k, TvMarka b);
    void eslesmeBolumu(const AgCihazKaydi& k, TvMarka b);
    void uygulamaBolumu(const AgCihazKaydi& k, TvMarka b, bool uygulama);
    void denemeBolumu(const AgCihazKaydi& k, TvMarka b, TvSurucu::Tur dt);
    void boyutla();
    void kayitDegistir(const std::function<void(AgCihazKaydi&)>& degisim);

    DareStore& _d;
    // The store is told of the dialog's changes once, when it goes.
    KacakIslemleri::TvDuzenlemesi _duzenleme;
    QPointer<QorTv> _tv;
    QString _ip;
    std::unique_ptr<AgCihazKaydi> _son;
    std::optional<QString> _calisan;
    std::optional<QString> _sonuc;
    bool _hata = false;
    QVBoxLayout* _govde = nullptr;
    // Kept across redraws, so a key being typed keeps its text and focus.
    QPointer<MetinKutusu> _anahtar;
};
