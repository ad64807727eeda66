#pragma once
// "İşlem dökümü": everything that moved money, stock or state in a period,
// newest first, with kind, cashier and text filters and the totals of money
// in and out. A bill or a day close opens in place; a payment of a bill of
// the open period can be moved to another method from there.

#include "features/rapor/islem_dokumu.h"
#include "features/shell/donem.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <memory>
#include <optional>

class AppSettings;
class DareStore;
class IslemModeli;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class QVBoxLayout;
class Secim;

class IslemDokumuScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IslemDokumuScreen)

public:
    static constexpr int enFazlaSatir = 500;

    IslemDokumuScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);
    ~IslemDokumuScreen() override;

    // Rebuilds now; every notification asks for one on the event loop.
    void yenile();

    // The merged rows of [bas, son), newest first.
    IslemDokumu islemler(const Tarih& bas, const Tarih& son) const;

    void aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel);
    void turSec(IslemTuru t);
    void kasiyerSec(const std::optional<QString>& k);
    void aramaAyarla(const QString& metin);
    // Opens or closes the row of that key ("h…", "g…").
    void satiriAcKapa(const QString& anahtar);
    bool acikMi(const QString& anahtar) const { return _acik.contains(anahtar); }
    // Asks the new method of a payment of the bill and applies it.
    void odemeSekliDuzelt(const json::Object& hesap, const json::Object& odeme);

    // For the keyboard, the tests and the pictures.
    const IslemDokumu* dokum() const { return _dokum.get(); }
    const IslemDokumu::Sonuc& sonuc() const { return _sonuc; }
    QTableView* tablo() const { return _tablo; }
    QLineEdit* aramaKutusu() const { return _arama; }
    QList<Secim*> turCipleri() const;
    QList<Secim*> kasiyerCipleri() const;
    // The texts of the cards, the "first 500" line and the total row.
    QStringList kartYazilari() const;
    QLabel* sinirYazisi() const { return _sinir; }
    QStringList toplamYazilari() const;
    // The detail block shown under the row of that key, if it is open and drawn.
    QWidget* detay(const QString& anahtar) const;
    int yenilemeSayisi() const { return _yenileme; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void planla();
    void aramaHazirla();
    void sayfayiKur();
    void suz();
    void ustleriKur();
    void tabloBoyu();
    bool yetkili() const;

    DareStore& _d;
    AppSettings& _a;
    HazirAralik _hazir;
    std::optional<ortak::Aralik> _ozel;
    IslemTuru _tur = IslemTuru::hepsi;
    std::optional<QString> _kasiyer;
    QString _aramaMetni;
    QSet<QString> _acik;

    std::unique_ptr<IslemDokumu> _dokum;
    IslemDokumu::Sonuc _sonuc;

    QVBoxLayout* _dis;
    QWidget* _sayfa = nullptr;
    std::optional<bool> _sayfaYetkili;
    QVBoxLayout* _govde = nullptr;
    QWidget* _aralikSecici = nullptr;
    QString _aralikAnahtari;
    QWidget* _turKabi = nullptr;
    QWidget* _kasiyerKabi = nullptr;
    QWidget* _kartKabi = nullptr;
    QLineEdit* _arama = nullptr;
    QWidget* _tabloKabi = nullptr;
    QTableView* _tablo = nullptr;
    IslemModeli* _model = nullptr;
    QWidget* _bos = nullptr;
    QLabel* _sinir = nullptr;
    QWidget* _toplam = nullptr;
    QTimer* _zamanlayici;
    // Makes the search texts in small steps while the search field has
    // the focus, so the first keystroke seldom waits for them.
    QTimer* _aramaHazirligi;
    int _yenileme = 0;
};
