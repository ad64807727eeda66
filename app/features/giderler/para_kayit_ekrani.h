#pragma once
// The frame the expenses and other-incomes screens share: a period chosen
// with the preset chips, summary cards, the period's records in a table
// beside their sums per category, and the entry form as a side panel. The
// screen keeps only the period, the category filter and the form; every
// figure is worked out again on each redraw.

#include "core/billing/bill_kayitlari.h"
#include "core/tarih.h"
#include "features/shell/donem.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class AppSettings;
class CubukListe;
class DareStore;
class MetinKutusu;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class SayiKutusu;
class Secim;
class TabloSatiri;
class YontemSecici;

// One expense or income as the frame lists it.
struct ParaKaydi
{
    QString id;
    Tarih tarih;
    QString kategori;
    QString aciklama;
    PayMethod yontem = PayMethod::nakit;
    QString kasiyer;
    qint64 tutar = 0;
};

// What the frame works out of a period's records.
struct ParaDonemi
{
    QList<ParaKaydi> donem;      // in store order
    QList<ParaKaydi> listelenen; // the filter's category, newest first
    qint64 toplam = 0;
    qint64 nakit = 0;
    QList<std::pair<QString, qint64>> kategoriler; // in order of first occurrence

    static ParaDonemi hesapla(const QList<ParaKaydi>& hepsi, const ortak::Aralik& aralik,
                              const std::optional<QString>& filtre);
};

class ParaKayitEkrani : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ParaKayitEkrani)

public:
    static constexpr int yanGenislik = 360;
    static constexpr int listeEsigi = 760;

    ~ParaKayitEkrani() override;

    // Rebuilds now; every notification asks for one on the event loop.
    void yenile();

    HazirAralik hazirAralik() const { return _hazir; }
    const std::optional<ortak::Aralik>& ozelAralik() const { return _ozel; }
    ortak::Aralik aralik() const;
    // What a tap on a period chip does.
    void aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel);
    const std::optional<QString>& filtre() const { return _filtre; }
    void filtreAyarla(const std::optional<QString>& kategori);
    int formSayaci() const { return _formSayaci; }
    ParaDonemi donemHesabi() const;

    // The widgets of the last redraw, for the keyboard and the tests.
    QList<TabloSatiri*> satirlar() const { return _satirlar; }
    QList<Secim*> filtreCipleri() const { return _filtreCipleri; }
    QWidget* form() const { return _form; }
    // The delete button of a listed record; nullptr when none is shown.
    QWidget* silDugmesi(const QString& id) const;
    // Asks and deletes, as the row's delete button does.
    void silIste(const ParaKaydi& k);

    // The entry form as it stands.
    std::optional<qint64> tutar() const { return _tutar; }
    PayMethod yontem() const { return _yontem; }
    QPushButton* kaydetDugmesi() const { return _kaydetDugme; }
    SayiKutusu* tutarKutusu() const { return _tutarKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    void yontemSec(PayMethod y);
    // The save button's work.
    virtual void _kaydet() = 0;

protected:
    ParaKayitEkrani(DareStore& d, AppSettings& a, QWidget* parent);
    // Called by the screen once it is built: the frame asks its parts.
    void kur();

    virtual QString baslik() const = 0;
    virtual QString altBaslik() const = 0;
    virtual QList<ParaKaydi> kayitlar() const = 0;
    virtual QList<QWidget*> kartlar(const ParaDonemi& p, const ortak::Aralik& aralik) = 0;
    virtual QString kategoriSutunu() const = 0; // "KATEGORİ", "TÜR"
    virtual QString panelBasligi() const = 0;
    virtual bool cubuklarGorunur() const { return true; }
    virtual std::optional<QRgb> cubukRengi() const { return std::nullopt; }
    virtual QString bosMetin() const = 0;
    virtual std::optional<QString> sil(const QString& id) = 0;
    // The entry panel, built afresh when the form counter rises.
    virtual QWidget* formYap() = 0;
    // The store or the settings changed: the form updates what it shows of
    // them and keeps what was typed.
    virtual void formuGuncelle() {}

    // What the form's hint says of a method.
    virtual QString yontemIpucu(PayMethod y) const = 0;

    // The form's amount field, bound to the amount.
    SayiKutusu* tutarKutusuYap();
    // The form's tail: the method question with its hint, the note and
    // the save button.
    void formSonu(QVBoxLayout* d, const QString& yontemSorusu);
    // After a save: a new counter, a fresh form with empty fields.
    void formuYenidenKur();

    std::optional<qint64> _tutar;
    PayMethod _yontem = PayMethod::nakit;
    QString _not;

    bool yonetici() const;

    DareStore& _d;
    AppSettings& _a;

private:
    void planla();
    void kaydetGuncelle();
    void sayfayiKur();
    QWidget* anaAlan();

    HazirAralik _hazir;
    std::optional<ortak::Aralik> _ozel;
    std::optional<QString> _filtre;
    int _formSayaci = 0;
    QString _altBaslik;

    QVBoxLayout* _dis;
    QWidget* _sayfa = nullptr;
    QVBoxLayout* _anaDuzen = nullptr;
    QWidget* _anaIcerik = nullptr;
    QWidget* _aralikSecici = nullptr;
    QString _aralikAnahtari;
    QVBoxLayout* _formDuzen = nullptr;
    QPointer<QWidget> _formKabi;
    QWidget* _form = nullptr;
    QList<TabloSatiri*> _satirlar;
    QList<Secim*> _filtreCipleri;
    QList<std::pair<QString, QWidget*>> _silDugmeleri;
    QTimer* _zamanlayici;

    SayiKutusu* _tutarKutusu = nullptr;
    MetinKutusu* _notKutusu = nullptr;
    QPushButton* _kaydetDugme = nullptr;
    QLabel* _ipucu = nullptr;
    YontemSecici* _yontemSecici = nullptr;
};

// Lets a page's long subtitle wrap rather than push its actions out of a
// narrow window.
void altBasligiSar(QWidget* sayfa, const QString& altBaslik);

// Puts a button beside a labelled number field, level with the field itself
// and as tall, not with the label above it.
void alanYaninaKoy(QHBoxLayout* satir, SayiKutusu* kutu, QPushButton* dugme);

// The name of a PayMethod ("nakit", …) as chosen in a method chooser.
PayMethod yontemAdindan(const QString& ad);
