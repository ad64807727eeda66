#pragma once
// The product dialog: a new buffet product or an existing one, with its
// prices, category, barcodes, stock switches and latest movements. It never
// writes: "Kaydet" closes it with the finished record, which the stock
// screen hands to the store.

#include "data/modeller.h"
#include "features/shell/temel_dialog.h"

#include <QStringList>

#include <optional>

class DareStore;
class MetinKutusu;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QWidget;
class SayiKutusu;
class Secim;

class UrunPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UrunPenceresi)

public:
    static constexpr int enFazlaHareket = 8;
    // The categories every venue starts with.
    static const QStringList& varsayilanKategoriler();

    // kaydedebilir: the user may save (and so edit); fiyatDegistirebilir:
    // the sale price may be changed. A barcode that is not empty is added to
    // the product's.
    UrunPenceresi(QWidget* parent, DareStore& d, const std::optional<Product>& urun, const QString& barkod,
                  bool kaydedebilir, bool fiyatDegistirebilir);

    const std::optional<Product>& sonuc() const { return _sonuc; }

    // The form as it stands, for the screen's tests.
    QStringList barkodlar() const { return _barkodlar; }
    QString kategori() const { return _kategori; }
    QStringList kategoriSecenekleri() const { return _secenekler; }
    MetinKutusu* adKutusu() const { return _adKutusu; }
    SayiKutusu* fiyatKutusu() const { return _fiyatKutusu; }
    SayiKutusu* maliyetKutusu() const { return _maliyetKutusu; }
    SayiKutusu* kritikKutusu() const { return _kritikKutusu; }
    SayiKutusu* acilisKutusu() const { return _acilisKutusu; }
    MetinKutusu* kategoriKutusu() const { return _kategoriKutusu; }
    QLineEdit* barkodAlani() const { return _barkodAlani; }
    QCheckBox* stokTakibiKutusu() const { return _stokTakibiKutusu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QWidget* form() const { return _form; }
    QList<Secim*> kategoriCipleri() const { return _kategoriCipleri; }
    QWidget* hareketler() const { return _hareketler; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* solSutun(bool yeni);
    QWidget* sagSutun(DareStore& d, const std::optional<Product>& urun);
    void barkodEkle(const QString& girilen);
    void barkodlariCiz();
    void kategoriSec(const QString& kategori);
    void guncelle();
    void kaydet(DareStore& d);

    std::optional<Product> _eski;
    bool _kaydedebilir;
    bool _fiyatDegistirebilir;

    QString _ad;
    std::optional<qint64> _fiyat;   // kuruş
    std::optional<qint64> _maliyet; // kuruş
    QString _kategori;
    QStringList _barkodlar;
    bool _stokTakibi = true;
    std::optional<qint64> _stok;
    std::optional<qint64> _kritik;
    bool _hizli = true;
    bool _aktif = true;
    QStringList _secenekler;

    std::optional<Product> _sonuc;

    QWidget* _form = nullptr;
    MetinKutusu* _adKutusu = nullptr;
    SayiKutusu* _fiyatKutusu = nullptr;
    SayiKutusu* _maliyetKutusu = nullptr;
    MetinKutusu* _kategoriKutusu = nullptr;
    QList<Secim*> _kategoriCipleri;
    QWidget* _barkodCipleri = nullptr;
    QLineEdit* _barkodAlani = nullptr;
    QCheckBox* _stokTakibiKutusu = nullptr;
    QWidget* _stokSatiri = nullptr;
    SayiKutusu* _acilisKutusu = nullptr;
    SayiKutusu* _kritikKutusu = nullptr;
    QWidget* _hareketler = nullptr;
    QPushButton* _kaydet = nullptr;
    QPushButton* _vazgec = nullptr;
};
