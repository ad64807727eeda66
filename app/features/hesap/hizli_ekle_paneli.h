#pragma once
// Adding products on the bill screen: a search field that a barcode scanner
// types into, the quantity, category chips and a tile per product. The
// tiles are kept between redraws and only shown or hidden as the search
// text changes, so a long product list filters at typing speed.

#include <QHash>
#include <QString>
#include <QWidget>

#include <optional>

class AkisDuzeni;
class HesapScreen;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class Secim;
struct Product;

class HizliEklePaneli final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HizliEklePaneli)

public:
    // A scanner typing into the quantity field must not order thousands.
    static constexpr int adetHane = 3;
    static constexpr int enFazlaKaroYuksekligi = 132;

    explicit HizliEklePaneli(HesapScreen& ekran, QWidget* parent = nullptr);

    // Follows the store: tiles, their labels and the lock of a paid bill.
    void ciz(bool kilitli);
    // Shows the tiles the search text or the chosen category asks for.
    void suz();
    // What Enter in the search field does.
    void araGonder(const QString& metin);
    // A code scanned while the keyboard stood elsewhere on the bill: as if
    // typed into the search field and sent.
    void okut(const QString& kod);
    // The product Enter in the search field finds for `metin`: by code,
    // else the one active product whose name holds it.
    std::optional<Product> urunBul(const QString& metin) const;
    // The quantity typed; 1 when empty, unreadable or below 1. While the
    // quantity typed is not confirmed, the one it replaced.
    qint64 adet() const;
    // Keys that a scanner could have sent as well as a person ended in
    // "Adet": they stay in the field, but a scan sells `onayli` (what the
    // field held before them) until the cashier confirms them with Enter;
    // a line beside the field says so.
    void adetBelirsiz(const QString& onayli);
    void adetOnayla();
    bool adetOnayBekliyor() const { return _onayliAdet.has_value(); }
    QLabel* adetUyarisi() const { return _adetUyari; }
    // The icons drawn in the colours of the theme in force.
    void temaDegisti();

    QLineEdit* aramaKutusu() const { return _arama; }
    QLineEdit* adetKutusu() const { return _adet; }
    QPushButton* karo(const QString& urunId) const { return _karolar.value(urunId); }
    QStringList gorunenKarolar() const;
    QList<Secim*> cipler() const;
    QLabel* bosYazi() const { return _bos; }
    QPushButton* ekHizmetDugmesi() const { return _ekHizmet; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void karoYuksekligi();
    void urunEkle(const Product& urun, qint64 adet, const QString& kaynak);
    void cipleriKur();

    HesapScreen& _ekran;
    bool _kilitli = false;
    QLineEdit* _arama;
    QLineEdit* _adet;
    QLabel* _adetUyari;
    std::optional<QString> _onayliAdet;
    QWidget* _cipler;
    AkisDuzeni* _ciplerDuzeni;
    QWidget* _karoAlani;
    QScrollArea* _karoKaydirma;
    AkisDuzeni* _karoDuzeni;
    QHash<QString, QPushButton*> _karolar;
    QStringList _sira;
    QLabel* _bos;
    QPushButton* _ekHizmet;
    QStringList _kategoriler;
    std::optional<QString> _cipKategorisi;
    bool _ciplerKurulu = false;
};
