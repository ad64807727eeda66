#pragma once
// The stock count dialog: every active tracked product with the units on
// record and a field for what is on the shelf. It returns what was typed;
// the stock screen saves it. The list is a model/view table, so a
// keystroke redraws one row and the footer, whatever the catalogue's size.

#include "data/parcalar/stok_islemleri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class DareStore;
class QLabel;
class QPushButton;
class QTableView;
class SayimModeli;

class SayimPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SayimPenceresi)

public:
    SayimPenceresi(QWidget* parent, const DareStore& d);

    // Product id → counted units, only the products whose field was filled,
    // in the list's order.
    const std::optional<StokIslemleri::UrunAdetleri>& sonuc() const { return _sonuc; }

    QTableView* liste() const { return _liste; }
    QLabel* altYazi() const { return _alt; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    // The row of a product, -1 when it is not listed.
    int satir(const QString& urunId) const;
    // What the difference cell shows, and its colour.
    QString fark(int satir) const;
    QRgb farkRengi(int satir) const;

private:
    void guncelle();

    SayimModeli* _model;
    QTableView* _liste;
    QLabel* _alt;
    QPushButton* _vazgec;
    QPushButton* _kaydet;
    std::optional<StokIslemleri::UrunAdetleri> _sonuc;
};
