#pragma once
// Spreadsheet files of the Excel page: the report workbook of a period and
// the empty import templates written as .xlsx, and the import of products,
// customers and stations from the first sheet of a workbook, previewed
// before anything is saved.

#include "core/sirali_harita.h"
#include "core/tarih.h"
#include "data/parcalar/urun_aktarim_islemleri.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

class DareStore;

namespace excel_aktarim {

struct ExcelDizini;

// A value of a workbook before it is written: none, an integer, a decimal
// number or a text.
using Deger = std::variant<std::monostate, qint64, double, QString>;
using Satir = QList<Deger>;
// Sheet name → rows, the header first; written in this order.
using Sayfalar = SiraliHarita<QString, QList<Satir>>;

// The report workbook of [bas, son): bills, income per table and expenses
// of the period, and every product, customer and station.
Sayfalar excelSayfalari(const DareStore& d, const Tarih& bas, const Tarih& son);
// A time as the workbook writes it: "dd.MM.yyyy HH:mm"; none gives "".
QString zamanYazisi(const std::optional<Tarih>& t);

// The .xlsx bytes of the sheets; none when the workbook cannot be made. The
// rows are streamed to the file, never held as a sheet in memory.
std::optional<QByteArray> excelYaz(const Sayfalar& sayfalar);

// One cell as read: its text, and whether the file stored it as a number
// (a numeric cell's text is its value, never a typed amount to guess at).
struct Hucre
{
    Hucre() = default;
    Hucre(QString m, bool s = false) : metin(std::move(m)), sayisal(s) {}
    Hucre(const char16_t* m) : metin(QString::fromUtf16(m)) {}

    QString metin;
    bool sayisal = false;

    friend bool operator==(const Hucre&, const Hucre&) = default;
};
using OkunanSatirlar = QList<QList<Hucre>>;

// The rows of the first sheet (in workbook order) of .xlsx bytes, placed by
// their references, so that row i of the list is spreadsheet row i + 1.
// Gives the reason when the bytes are no workbook this can read. What the
// package unpacks to, all parts together, is bounded by `enFazlaAcilan`.
std::optional<QString> excelOku(const QByteArray& bayt, OkunanSatirlar& satirlar);

// The largest workbook file the import reads, and what its parts may
// unpack to altogether: a product, customer or station list of tens of
// thousands of rows stays far below both.
inline constexpr qint64 enBuyukExcelDosyasi = 8LL * 1024 * 1024;
inline constexpr qint64 enFazlaAcilan = 32LL * 1024 * 1024;

// The file at the path read as excelOku reads bytes; a file larger than
// `enBuyukExcelDosyasi` is refused before any of it is read. Touches no
// store, so it may run on a worker thread.
std::optional<QString> excelDosyasiOku(const QString& yol, OkunanSatirlar& satirlar);

// --- import --------------------------------------------------------------------

enum class ExcelTuru { urun, musteri, masa };
inline constexpr ExcelTuru excelTurleri[] = {ExcelTuru::urun, ExcelTuru::musteri, ExcelTuru::masa};

QString etiket(ExcelTuru t);
QStringList sutunlar(ExcelTuru t);
// The value's name: "urun", "musteri", "masa".
QString adi(ExcelTuru t);
// The template: one sheet named by the label with the header row only.
Sayfalar sablon(ExcelTuru t);
inline QString sablonDosyasi(ExcelTuru t) { return adi(t) + QStringLiteral("_ornek.xlsx"); }

// What an import would do: the actions of the accepted rows, the counts and
// the rows it refuses (spreadsheet row number, the header being row 1).
struct ExcelOnizleme
{
    struct Eylem
    {
        int satir = 0;
        // Saves one record; gives the store's refusal, if any.
        std::function<std::optional<QString>(DareStore&)> calistir;
    };
    // What the store saved, and the rows it refused when they were saved,
    // with its sentence.
    using Sonuc = UrunAktarimIslemleri::Sonuc;

    // The accepted customer and station rows, each saved by its own action;
    // the accepted product rows, saved together by the store's operation for
    // a list of products.
    std::vector<Eylem> eylemler;
    std::vector<UrunAktarimIslemleri::Satir> urunSatirlari;
    int yeni = 0;
    int guncel = 0;
    int atlanan = 0;
    QList<std::pair<int, QString>> hatalar;
    // A product's update leaves its stock alone; the preview says so.
    bool stokNotu = false;

    // Keys met so far in the file, and the codes that accepted product
    // rows of the file claim (code → the row's name).
    QSet<QString> _gorulenler;
    QHash<QString, QString> _dosyaBarkodlari;
    // The store's records by name, phone and code, while rows are read.
    std::shared_ptr<const ExcelDizini> _dizin;

    // Runs the actions in row order; counts only what the store saved.
    Sonuc uygula(DareStore& d) const;
};

// An import applied a part at a time, so that the window answers between
// the parts. Product rows tell the store once, when the last is saved; each
// customer or station row is saved and told by its own action. Once done
// (or stopped) it no longer listens to the store: what is left of it, the
// rows and their lookups, may then be let go on another thread.
class ExcelUygulamasi
{
public:
    // No bound on the rows of one part but its time.
    static constexpr qsizetype parcaBoyu = std::numeric_limits<qsizetype>::max();

    // Takes the preview's actions and product rows; the rest of the preview
    // (its errors and the keys it met) stays with the caller.
    ExcelUygulamasi(DareStore& d, ExcelOnizleme&& o);
    ~ExcelUygulamasi();
    ExcelUygulamasi(const ExcelUygulamasi&) = delete;
    ExcelUygulamasi& operator=(const ExcelUygulamasi&) = delete;

    // Saves rows until `bitis` has passed, looking at the time after every
    // row and every stretch of product lookups made again (one of them at
    // least), or until `parca` rows are saved; false once every row is
    // done or the store is gone. A part ends when its time is
    // used, not after a count of rows: on a busy machine a count that fits
    // the time on a quiet one holds the window far longer.
    bool ilerle(QDeadlineTimer bitis, qsizetype parca = parcaBoyu);
    qsizetype yapilan() const;
    qsizetype toplam() const;
    // Saves the rows left; the store hears of the products once.
    ExcelOnizleme::Sonuc bitir();
    // Ends where it got: the rows left are not saved but counted in
    // `kalan`; the store hears of the products saved once.
    ExcelOnizleme::Sonuc durdur();

private:
    // While it stands, small blocks freed anywhere in the program are
    // merged as they are freed, not kept aside for the next large request
    // to merge (see excel_aktarim.cpp). The first member: it goes last,
    // after the rows and lookups are given back.
    struct BirlestirerekBirakma
    {
        BirlestirerekBirakma();
        ~BirlestirerekBirakma();
        BirlestirerekBirakma(const BirlestirerekBirakma&) = delete;
        BirlestirerekBirakma& operator=(const BirlestirerekBirakma&) = delete;
    };
    BirlestirerekBirakma _birakma;
    QPointer<DareStore> _d;
    std::vector<ExcelOnizleme::Eylem> _eylemler;
    qsizetype _eylem = 0;
    bool _durdu = false;
    ExcelOnizleme::Sonuc _sonuc;
    UrunAktarimIslemleri::Aktarim _urunler;
};

// Reads a column of the current row by its name ("" when the file lacks it).
using SutunOkuyucu = std::function<Hucre(const QString& sutun)>;

// What a preview reads of the store: the list of the kind's records, taken
// on the store's thread in a moment (the lists share their data until the
// store changes them), so that the preview itself may run on a worker.
struct ExcelKaynagi
{
    QList<Station> masalar;
    QList<Musteri> musteriler;
    QList<Product> urunler;
};
ExcelKaynagi excelKaynagi(const DareStore& d, ExcelTuru tur);

ExcelOnizleme excelOnizle(const DareStore& d, ExcelTuru tur, const OkunanSatirlar& satirlar);
// The same on the lists taken; touches no store.
ExcelOnizleme excelOnizle(const ExcelKaynagi& d, ExcelTuru tur, const OkunanSatirlar& satirlar);
void _masaSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger);
void _musteriSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger);
void _urunSatiri(const ExcelKaynagi& d, ExcelOnizleme& o, int n, const QString& ad, const SutunOkuyucu& deger);

// The form names are compared in: İ → i, I → ı, lower case, trimmed.
QString _kucuk(const QString& s);

// A number typed in a cell: "12,50 TL", "₺12,5", "1.250,00", "12.5". A text
// whose only mark is one point before exactly three digits ("1.250") could
// be a thousand or a fraction and reads as none; a numeric cell's text is
// read as the number it is.
std::optional<double> excelSayi(const QString& metin, bool sayisal = false);

} // namespace excel_aktarim
