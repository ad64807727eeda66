#pragma once
// The products tab of the stock screen: four stock figures, the filter bar
// and the catalogue table with its row actions. It keeps the filters; the
// screen runs the dialogs the rows and the search box ask for.

#include "data/modeller.h"
#include "features/stok/hucre_tablosu.h"

#include <QWidget>

#include <functional>
#include <optional>

class DareStore;
class QLabel;
class QLineEdit;
class QStackedWidget;
class Secim;

class UrunlerSekmesi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrunlerSekmesi)

public:
    struct Eylemler
    {
        std::function<void(const std::optional<Product>&, const QString& barkod)> duzenle;
        std::function<void(const Product&)> giris;
        std::function<void(const Product&)> fire;
        std::function<bool()> stokYetkisi;
    };

    UrunlerSekmesi(const DareStore& d, Eylemler eylemler, QWidget* parent = nullptr);

    void yenile();

    // What the table lists under the filters as they stand, in its order.
    QList<Product> listelenenler() const { return _liste; }

    QLineEdit* aramaAlani() const { return _arama; }
    HucreTablosu* tablo() const { return _tablo; }
    QWidget* kartlar() const { return _kartlar; }
    QList<Secim*> cipler() const;
    QLabel* bosYazi() const { return _bos; }

    // The row cells as drawn, for one product.
    static Hucre hucre(const Product& p, int sutun, bool stokYetkisi);
    // "%" and (price − cost) × 100 ÷ price, halves away from zero; none
    // when the price or the cost is below 1.
    static std::optional<qint64> karYuzdesi(qint64 fiyat, qint64 maliyet);

private:
    void aramaEnter();
    void ciplerKur(const QStringList& kategoriler);
    void kartlariKur();

    const DareStore& _d;
    Eylemler _e;

    QString _arama_;
    std::optional<QString> _kategori;
    bool _kritik = false;
    bool _pasifler = false;

    QList<Product> _liste;
    QStringList _kategoriler;

    QWidget* _kartlar;
    QLineEdit* _arama;
    QWidget* _cipKutusu;
    QList<Secim*> _cipler;
    QStackedWidget* _govde;
    HucreTablosu* _tablo;
    QLabel* _bos;
};
