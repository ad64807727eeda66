#pragma once
// What the pickers need to know of customers, stations and products, as
// plain values. The screens fill them from the store, so the pickers and
// their rules can be used and tested without one. And the keys the three
// pickers share.

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

struct MusteriOzeti
{
    QString id;
    QString ad;
    QString telefon;
};

struct MusteriKaynagi
{
    // The active customers matching a search text, in the search's order.
    std::function<QList<MusteriOzeti>(const QString& arama)> ara;
    // Registers a new customer (name and phone already trimmed) and gives
    // its id.
    std::function<QString(const QString& ad, const QString& telefon, bool kvkkOnay)> kaydet;
    // Optional figure beside each customer, for example its credit debt.
    std::function<QString(const MusteriOzeti&)> bilgi;
};

struct MasaOzeti
{
    QString id;
    QString ad;
    QString tur;  // psType
    QString alan; // room
    bool oturumVar = false;
    bool hizliSatis = false;   // the session is a quick sale (oyunsuz)
    bool odemesiTamam = false; // the bill already has payments covering it
    qint64 hesapToplami = 0;   // kuruş
};

// Stations without a session, in the given order.
QList<MasaOzeti> bosMasalar(const QList<MasaOzeti>& masalar);
// Stations that can take over a remainder: another station with a running
// (not quick-sale) session whose bill is not settled yet.
QList<MasaOzeti> aktarilabilirMasalar(const QList<MasaOzeti>& masalar, const QString& kaynakId);

struct UrunOzeti
{
    QString id;
    QString ad;
    QString kategori;
    qint64 fiyat = 0; // kuruş
    QStringList barkodlar;
    bool aktif = true;
    // How many can still be sold; none when stock is not tracked for it.
    std::optional<qint64> satilabilir;
};

// Active products for a search text (name or barcode, whatever category) or,
// with no search, of a category (none: all); sorted by name.
QList<UrunOzeti> listelenenUrunler(const QList<UrunOzeti>& urunler, const QString& arama,
                                   const std::optional<QString>& kategori);
// The active product carrying exactly this barcode.
std::optional<UrunOzeti> barkodlaBul(const QList<UrunOzeti>& urunler, const QString& barkod);

// The cart of the order picker: quantities by product in the order first
// added.
class Sepet
{
public:
    // Adds n (1 or −1). A product is never taken beyond what can be sold;
    // at 0 it leaves the cart. False when nothing changed.
    bool ekle(const UrunOzeti& urun, int n);
    qint64 adet(const QString& urunId) const;
    bool bosMu() const { return _satirlar.isEmpty(); }
    qint64 toplamAdet() const;
    qint64 toplamTutar() const;
    struct Satir
    {
        UrunOzeti urun;
        qint64 adet;
    };
    const QList<Satir>& satirlar() const { return _satirlar; }

private:
    QList<Satir> _satirlar;
};

// The keyboard of a picker's list: Down and Up move the highlight through
// the rows (from the filter field, where the picker has one), Enter picks
// the highlighted row, or the only one when one is left, and Escape closes
// the picker without a pick. The picker says how many rows it shows, draws
// the highlight and makes the pick; the highlight is gone when the rows are
// built anew.
class SeciciTuslari final : public QObject
{
public:
    struct Eylemler
    {
        // How many rows the picker shows now.
        std::function<int()> sayi;
        // Draws the row as highlighted (-1: none).
        std::function<void(int sira)> vurgula;
        // Picks the row.
        std::function<void(int sira)> sec;
        // Asked first on Enter; true when it took the key itself (a
        // scanner's barcode, say).
        std::function<bool()> enterOnce;
        // Where the rows keep the highlight themselves (the focused chip):
        // the row highlighted now, -1 for none.
        std::function<int()> simdiki;
    };

    // Listens to the keys of `alan` (the filter field, or the picker).
    SeciciTuslari(QWidget* alan, Eylemler eylemler);

    // Listens to the keys of one more widget: a row that takes the focus.
    void dinle(QWidget* w);
    int vurgu() const { return _vurgu; }
    // The rows were built anew: nothing is highlighted.
    void sifirla();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    void vurguAyarla(int sira);

    QWidget* _alan;
    Eylemler _e;
    int _vurgu = -1;
};
