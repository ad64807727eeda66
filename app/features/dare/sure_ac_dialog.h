#pragma once
// The dialog that opens a timed session on a free station: device,
// controllers and game (or the billiard section), the time by preset, by
// hand or bought with an amount, a hand price, a prepayment and the
// estimate. Every drawing reads the store afresh and prices at the clock of
// that moment; the dialog does not follow the store's notifications. It
// closes accepted once it has opened a session.

#include "core/pricing/pricing_settings.h"
#include "data/gecici_kayitlar.h"
#include "data/kol_modelleri.h"
#include "data/modeller.h"
#include "features/dare/bilardo_bolumu.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class DareStore;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class SayiKutusu;

// What the caller asks for beside the station; all optional.
struct SureAcGirdileri
{
    std::optional<QString> bekleyenId = std::nullopt; // the waiting guest being seated
    std::optional<QString> randevuId = std::nullopt;  // the appointment that has arrived
    std::optional<QString> musteriId = std::nullopt;  // the member the session is for
    bool ucretsiz = false;
    std::optional<SimTalep> simTalep = std::nullopt; // the station's pending client time request
    std::optional<QString> onaylayan = std::nullopt; // who approved the free opening
    qint64 sureDk = -1;                              // −1 nothing asked, 0 open-ended, else minutes
    std::optional<qint64> kisi = std::nullopt;
    std::optional<QString> konsol = std::nullopt; // the device kind asked for
};

class SureAcDialog final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SureAcDialog)

public:
    SureAcDialog(DareStore& d, const Station& station, const SureAcGirdileri& girdi = {}, QWidget* parent = nullptr);
    ~SureAcDialog() override;

    // Opens the dialog modally; true once it has opened a session.
    static bool ac(QWidget* baglam, DareStore& d, const Station& station, const SureAcGirdileri& girdi = {});

    static constexpr int enGenis = 900;
    static constexpr int ikiSutunGenisligi = 640;
    static constexpr int enFazlaDakika = 1440;

    struct Durum
    {
        std::optional<qint64> sure = 60; // none: open-ended
        bool elleSure = false;
        int kolSayisi = 2;
        std::optional<QString> oyunId;
        std::optional<QString> secilenCihaz; // none: the station's own kind
        QStringList secilenKollar;
        bool kolSecimiElle = false;
        bool digerMasaKollari = false;
        bool tutaraGore = false;
        bool onOdemeAl = false;
        std::optional<PayMethod> onOdemeYontem;
        std::optional<qint64> ozelUcret;
        bool fiyatKutusuAcik = false;
        BilardoDurumu bilardo;
    };

    // What a drawing works out from the state, the store and the clock.
    struct Degerler
    {
        Tarih now;
        bool bilardoMasasi = false;
        QString cihaz;
        bool fiyatAcilabilir = false;
        SessionConfig config;
        qint64 butce = 0;
        int butceDakika = 0;
        qint64 asgariUcret = 0;
        std::optional<qint64> planDakika;
        bool acilabilir = false;
        PlayCharge onizleme;
        qint64 tahmin = 0;
        std::optional<Game> oyun;
        int oyuncuSiniri = 4;
        bool oyunlarAcik = false;
        bool kollarAcik = false;
        bool tutarAcik = false;
        QList<Kol> uygunKollar;
        QStringList verilecekKollar;
        bool onOdemeAcik = false;
        qint64 onOdemeTutari = 0;
    };

    const Durum& durum() const { return _durum; }
    Degerler degerler() const;
    const Station& station() const { return _station; }
    QString baslikYazisi() const;

    QPushButton* acDugmesi() const { return _ac; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    // The body as drawn last.
    QWidget* govde() const { return _govde; }
    bool ikiSutun() const { return _ikiSutun; }

    // "Süreyi aç".
    void sureyiAc();

protected:
    void resizeEvent(QResizeEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void baslangic();
    // As high as the content needs, within the window.
    void yukseklikAyarla();
    void ciz();
    QWidget* basliklar(const Degerler& v);
    QWidget* solSutun(const Degerler& v);
    QWidget* konsolSutunu(const Degerler& v);
    QWidget* sureSutunu(const Degerler& v);
    QWidget* fiyatSatiri(const Degerler& v);
    QWidget* onOdemeKutusu(const Degerler& v);
    QWidget* tahminKutusu(const Degerler& v);
    SayiKutusu* sayiKutusu(const QString& ad, QString& metin, const QString& sonek, int genislik, bool para);
    void _elleSureDegisti();
    void fiyatMetniDegisti();
    QString isim(const std::optional<QString>& id, int tur) const;

    DareStore& _d;
    Station _station;
    SureAcGirdileri _girdi;
    Durum _durum;
    // The four typed fields, kept as typed.
    QString _saatMetni, _dakikaMetni, _tutarMetni, _fiyatMetni;
    QString _odaklanacak;

    QLabel* _baslik;
    QLabel* _altBaslik;
    QScrollArea* _kaydirma;
    QPointer<QWidget> _govde;
    QPushButton* _vazgec;
    QPushButton* _ac;
    bool _ikiSutun = true;
    bool _aciliyor = false;
    bool _boyutlandi = false;
};
