#pragma once
// The Excel page: the report workbook of a chosen period and the empty
// import templates saved as .xlsx, and the import of products, customers
// and stations from a workbook after a preview. It keeps only its own
// period; every change goes through the store's operations.

#include "data/excel_aktarim.h"
#include "features/excel/excel_aktarimi.h"
#include "features/shell/donem.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

class AralikSecici;
class DareStore;
class DosyaPenceresi;
class QProgressBar;
class QPushButton;
class QVBoxLayout;

class ExcelScreen final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExcelScreen)

public:
    static constexpr const char16_t* raporDosyasi = u"zelvanto_rapor.xlsx";

    // Without a dialog of its own it asks through the system's dialogs.
    explicit ExcelScreen(DareStore& d, std::shared_ptr<DosyaPenceresi> dosya = {}, QWidget* parent = nullptr);
    ~ExcelScreen() override;

    // Asks where to save and writes the workbook there; the file that was
    // there stays whole when the write fails.
    void _kaydet(const QString& onerilenAd, const excel_aktarim::Sayfalar& sayfalar);
    // Writes the bytes as the file at the path; gives the system's reason
    // when it cannot.
    static std::optional<QString> dosyayaYaz(const QString& yol, const QByteArray& bayt);
    // Asks for a file, reads it and previews its first sheet on a worker
    // thread, the window answering meanwhile; then shows the preview and
    // imports on confirmation, a part per turn of the event loop. Returns
    // once the reading has started; a file read after the page went is
    // dropped.
    void _ice(excel_aktarim::ExcelTuru tur);
    // Whether a file is being read.
    bool okuyor() const { return _okuyor; }
    // Whether an accepted import is being saved; the bar shows how far.
    bool aktariyor() const { return _aktarim != nullptr; }
    QProgressBar* aktarimCubugu() const { return _aktarimCubugu; }
    // Saves at most this many rows per turn of the event loop, whatever
    // the time (0: as many as a turn's share of time allows).
    void adimBoyu(qsizetype satir) { _adimBoyu = satir; }

    // The period of the export as resolved at the last redraw.
    ortak::Aralik aralik() const { return _aralik; }
    void aralikSec(HazirAralik a, const std::optional<ortak::Aralik>& ozel);
    QPushButton* kaydetDugmesi() const { return _kaydetDugmesi; }
    QPushButton* sablonDugmesi(excel_aktarim::ExcelTuru t) const;
    QPushButton* secDugmesi(excel_aktarim::ExcelTuru t) const;
    AralikSecici* aralikSecici() const { return _secici; }

private:
    void yenile();
    void seciciyiKur();
    void okundu(excel_aktarim::ExcelTuru tur, const std::optional<QString>& hata, excel_aktarim::ExcelOnizleme onizleme);
    void aktarimiIzle(ExcelAktarimi* a);
    // Says that no import starts: the program is closing.
    void baslamadi();
    void dugmeleriAc();

    DareStore& _d;
    std::shared_ptr<DosyaPenceresi> _dosya;
    HazirAralik _hazir = HazirAralik::buAy;
    std::optional<ortak::Aralik> _ozel;
    ortak::Aralik _aralik;
    QVBoxLayout* _aralikYeri = nullptr;
    AralikSecici* _secici = nullptr;
    QPushButton* _kaydetDugmesi = nullptr;
    QProgressBar* _aktarimCubugu = nullptr;
    bool _okuyor = false;
    QPointer<ExcelAktarimi> _aktarim;
    qsizetype _adimBoyu = 0;
};
