#pragma once
// The stock-in dialog: a purchase of one product, found by its barcode or
// picked from the list, with the units that came and the unit cost. It
// returns what was entered; the stock screen books it.

#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class DareStore;
class MetinKutusu;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class SayiKutusu;

struct StokGirisi
{
    QString urunId;
    qint64 adet = 0;
    QString not_;
    std::optional<qint64> birimMaliyet; // kuruş; none keeps the product's cost
};

class StokGirisPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StokGirisPenceresi)

public:
    StokGirisPenceresi(QWidget* parent, const DareStore& d, const std::optional<Product>& urun);

    const std::optional<StokGirisi>& sonuc() const { return _sonuc; }

    QLineEdit* barkodAlani() const { return _barkodAlani; }
    QComboBox* urunListesi() const { return _liste; }
    SayiKutusu* adetKutusu() const { return _adetKutusu; }
    SayiKutusu* maliyetKutusu() const { return _maliyetKutusu; }
    MetinKutusu* notKutusu() const { return _notKutusu; }
    QPushButton* ekleDugmesi() const { return _ekle; }
    std::optional<QString> secilen() const { return _urunId; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void sec(const Product& p);
    void guncelle();

    const DareStore& _d;
    std::optional<QString> _urunId;
    std::optional<qint64> _adet;
    std::optional<qint64> _maliyet;
    QString _not;
    std::optional<StokGirisi> _sonuc;

    QLineEdit* _barkodAlani = nullptr;
    QComboBox* _liste = nullptr;
    SayiKutusu* _adetKutusu;
    SayiKutusu* _maliyetKutusu;
    MetinKutusu* _notKutusu;
    QPushButton* _ekle;
};
