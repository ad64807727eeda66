#pragma once
// The venue's customer file: a searchable, filterable list with each
// customer's member balance and credit debt, totals over the file, and the
// chosen customer's detail with its money actions. Balances are summed from
// the ledgers on every redraw, the whole list in one pass.

#include "data/parcalar/musteri_islemleri.h"
#include "data/veresiye.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class MetinKutusu;
class MusteriTablosu;
class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;
class Secim;
class ZiyaretDizini;

class MusterilerScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MusterilerScreen)

public:
    enum class Filtre { hepsi, bakiyeli, borclu, dogumGunu, pasif };

    MusterilerScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~MusterilerScreen() override;

    // Rebuilds now; every notification asks for one on the event loop.
    void yenile();

    Filtre filtre() const { return _filtre; }
    void filtreSec(Filtre f);
    const QString& arama() const { return _arama; }
    void aramaAyarla(const QString& metin);
    const std::optional<QString>& secili() const { return _secili; }
    void sec(const QString& musteriId);

    static bool _buAyDogan(const Musteri& m);

    // The widgets of the last redraw, for the keyboard and the tests.
    MusteriTablosu* tablo() const { return _tablo; }
    QList<Secim*> filtreCipleri() const { return _filtreCipleri; }
    QStringList kartBasliklari() const { return _kartBasliklari; }
    QWidget* detay() const { return _detayWidget; }
    MetinKutusu* aramaKutusu() const { return _aramaKutusu; }
    ZiyaretDizini* ziyaretDizini() const { return _ziyaretler; }
    // A button of the detail panel by its text; nullptr when not shown.
    QPushButton* detayDugmesi(const QString& metin) const;

    // The detail's actions, as its buttons run them.
    void _yukle(const Musteri& m);
    void _iade(const Musteri& m, qint64 bakiye);
    void _tahsilat(const Musteri& m);
    void _puanEkle(const Musteri& m);
    // The customer dialog: none for a new customer.
    void _duzenle(const std::optional<Musteri>& m);

private:
    void planla();
    void sayfayiKur(const QString& altBaslik);
    QWidget* _liste();
    void listeyiGuncelle(const QHash<QString, MusteriIslemleri::HesapOzeti>& ozet);
    QWidget* _detay(const Musteri& m);
    QWidget* kartlar(const QHash<QString, MusteriIslemleri::HesapOzeti>& ozet);
    void detayiGuncelle();

    DareStore& _d;
    AppSettings& _a;
    QString _arama;
    Filtre _filtre = Filtre::hepsi;
    std::optional<QString> _secili;

    QVBoxLayout* _dis;
    QWidget* _sayfa = nullptr;
    QString _altBaslik;
    QWidget* _govde = nullptr;
    QVBoxLayout* _kartDuzeni = nullptr;
    QWidget* _kartlar = nullptr;
    QWidget* _listePaneli = nullptr;
    MetinKutusu* _aramaKutusu = nullptr;
    QWidget* _cipKabi = nullptr;
    QList<Secim*> _filtreCipleri;
    QLabel* _bos = nullptr;
    QVBoxLayout* _tabloDuzeni = nullptr;
    MusteriTablosu* _tablo = nullptr;
    QString _sutunAnahtari;
    QVBoxLayout* _detayDuzeni = nullptr;
    QWidget* _detayWidget = nullptr;
    QStringList _kartBasliklari;
    ZiyaretDizini* _ziyaretler;
    QTimer* _zamanlayici;
};
