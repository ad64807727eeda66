#pragma once
// The stock screen: the catalogue with its stock figures, stock-in, waste
// and counts, with the count results and the staff consumption report as
// further tabs. Data changes only through the store's stock operations; the
// dialogs are run one event-loop turn after the click that asks for them,
// and their result is dropped when the screen has gone meanwhile.

#include "data/isletme_modelleri.h"
#include "data/modeller.h"

#include <QWidget>

#include <optional>

class AppSettings;
class DareStore;
class PersonelRaporu;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;
class QTimer;
class SayimSonuclari;
class Secim;
class UrunlerSekmesi;

class StokScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StokScreen)

public:
    enum class Sekme { urunler, sayimlar, personel };

    StokScreen(DareStore& d, AppSettings& a, QWidget* parent = nullptr);

    // Redraws now; notifications ask for one on the event loop.
    void yenile();
    int yenilemeSayisi() const { return _yenileme; }

    Sekme sekme() const { return _sekme; }
    QList<Secim*> sekmeCipleri() const { return _cipler; }
    QPushButton* sayimDugmesi() const { return _sayimDugmesi; }
    QPushButton* girisDugmesi() const { return _girisDugmesi; }
    QPushButton* ekleDugmesi() const { return _ekleDugmesi; }
    UrunlerSekmesi* urunler() const { return _urunler; }
    // Made when their tab is first chosen (none before).
    SayimSonuclari* sayimlar() const { return _sayimlar; }
    PersonelRaporu* personel() const { return _personel; }

private:
    void planla();
    void sekmeSec(Sekme s);
    void sekmeKoy(int sira, QWidget* sekme);
    bool _stokYetkisi() const;
    bool _fiyatYetkisi() const;
    // Runs f on the next turn of the event loop, while the screen lives.
    void ertele(std::function<void()> f);

    void _duzenle(const std::optional<Product>& urun, const QString& barkod = QString());
    void _giris(const std::optional<Product>& urun);
    void _fire(const Product& urun);
    void _sayim();
    void _sayimDetay(const SayimKaydi& sayim);

    DareStore& _d;
    AppSettings& _a;
    Sekme _sekme = Sekme::urunler;
    int _yenileme = 0;

    QPushButton* _sayimDugmesi;
    QPushButton* _girisDugmesi;
    QPushButton* _ekleDugmesi;
    QList<Secim*> _cipler;
    QHBoxLayout* _cipDuzeni;
    QStackedWidget* _govde;
    UrunlerSekmesi* _urunler;
    SayimSonuclari* _sayimlar = nullptr;
    PersonelRaporu* _personel = nullptr;
    QTimer* _planlayici;
};
