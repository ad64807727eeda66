#pragma once
// Putting together an order of products for a station: a click adds one, a
// right click takes one away, and a barcode scanner (text plus Enter) adds
// the product it reads.

#include "features/shell/secici_verileri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class MetinKutusu;
class QPushButton;
class QVBoxLayout;
class AkisDuzeni;
class QScrollArea;
class SeciciTuslari;
class UrunKarti;

class SiparisSecDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SiparisSecDialog)

public:
    SiparisSecDialog(QWidget* parent, const QString& baslik, const QList<UrunOzeti>& urunler,
                     const QStringList& kategoriler);

    // The cart: (product id, quantity) in the order first added.
    QList<std::pair<QString, qint64>> sonuc() const;
    const Sepet& sepet() const { return _sepet; }

    void aramaAyarla(const QString& metin);
    void kategoriSec(const std::optional<QString>& kategori);
    // What Enter in the search field does: the scanned barcode's product,
    // else the tile reached with Down and Up, else, with nothing typed and
    // something in the cart, "Onayla", else the only one listed.
    void enterBasildi();
    // The tile Down and Up have reached (-1: none).
    int vurgulanan() const;
    MetinKutusu* aramaKutusu() const { return _aramaKutusu; }
    void ekle(const QString& urunId, int n);
    QStringList listelenenAdlar() const;
    QString aramaMetni() const;
    QPushButton* onayDugmesi() const { return _onay; }

private:
    void urunleriKur();
    void sepetiKur();

    QList<UrunOzeti> _urunler;
    QStringList _kategoriler;
    QString _arama;
    std::optional<QString> _kategori;
    QList<UrunOzeti> _listelenen;
    Sepet _sepet;

    MetinKutusu* _aramaKutusu;
    SeciciTuslari* _tuslar = nullptr;
    QScrollArea* _karoKaydirma = nullptr;
    QWidget* _kategoriKap;
    QWidget* _karoKap;
    AkisDuzeni* _karolar;
    QWidget* _urunYok;
    QList<UrunKarti*> _kartlar;
    QVBoxLayout* _sepetDuzeni;
    QWidget* _sepetAlt;
    QPushButton* _onay;
};

namespace ortak {

// Completes with a non-empty list of (product id, quantity), or nothing.
std::optional<QList<std::pair<QString, qint64>>> siparisPenceresi(QWidget* baglam, const QString& baslik,
                                                                   const QList<UrunOzeti>& urunler,
                                                                   const QStringList& kategoriler);

} // namespace ortak
