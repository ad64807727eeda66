#pragma once
// An accepted import saved a part per turn of the event loop, so that the
// window answers and shows how far it got. The window holds it, not the
// page: a page dropped meanwhile does not cut the import short. One runs at
// a time.

#include "data/excel_aktarim.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <memory>
#include <type_traits>

class DareStore;

// Lets a large value go on a worker of the program's pool, so that the
// window does not wait while its memory is given back. What it holds must
// be its own or shared by atomic counts (Qt's implicitly shared values).
// The pool is waited for when the program ends.
template <typename T>
void isciyeBirak(T&& yuk)
{
    auto* tasinan = new std::decay_t<T>(std::forward<T>(yuk));
    // Once the program is past its end there is no pool: it goes here.
    if (QThreadPool* havuz = QThreadPool::globalInstance())
        havuz->start([tasinan] { delete tasinan; });
    else
        delete tasinan;
}

class ExcelAktarimi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExcelAktarimi)

public:
    // What one turn of the event loop may spend saving rows.
    static constexpr int adimSuresiMs = 20;
    // What the close may spend saving the rows left before the data is
    // saved; what is still left then is not saved. Tests shorten it.
    static inline int kapanisSuresiMs = 2000;

    // Starts at the next turn; a turn saves rows until its share `sureMs`
    // is used, looking at the time after every row, or until `parca` rows
    // are saved (a share below zero: `parca` rows a turn, whatever the
    // time). Takes the preview's rows; the
    // rest of the preview stays with the caller.
    ExcelAktarimi(DareStore& d, excel_aktarim::ExcelOnizleme&& o, QObject* sahibi,
                  qsizetype parca = excel_aktarim::ExcelUygulamasi::parcaBoyu, int sureMs = adimSuresiMs);
    // Saves what is left when it goes before the end.
    ~ExcelAktarimi() override;

    // The import running now, if any.
    static ExcelAktarimi* suren() { return _suren; }
    qsizetype yapilan() const { return _yapilan; }
    qsizetype toplam() const { return _toplam; }

    // Called as the program begins to close, before its data is saved: the
    // running import saves the rows left within `kapanisSuresiMs` and ends,
    // or, when that is not enough, stops where it got; the store is told,
    // and a stopped import writes to the event log how many rows are in and
    // how many were left out. The data saved next holds every row saved.
    // From then on no import starts (kapaniyor): its rows would come after
    // the close's save.
    static void kapanistaBitir();
    // The close that began was given up (or the program that began it is
    // gone): imports may start again.
    static void kapanisVazgecildi() { _kapaniyor = false; }
    // A close has begun: no import may start.
    static bool kapaniyor() { return _kapaniyor; }
    // What the page says of an import it did not start for the close:
    // "İçe aktarma başlatılmadı: program kapanıyor."
    static QString baslamadiMetni();

    // What a stopped import says: "Excel'den içe aktarma kapanışta
    // durduruldu: 40 kayıt alındı, 60 satır alınmadı."
    static QString durdurmaMetni(const excel_aktarim::ExcelOnizleme::Sonuc& s);

Q_SIGNALS:
    void ilerledi(qsizetype yapilan, qsizetype toplam);
    // Once, when every row is saved or the import was stopped (`kalan` of
    // the result above 0); the object goes right after.
    void bitti(const excel_aktarim::ExcelOnizleme::Sonuc& s);

private:
    void adim();
    void tamamla(bool durdur = false);

    QPointer<DareStore> _d;
    std::unique_ptr<excel_aktarim::ExcelUygulamasi> _uygulama;
    QTimer _zamanlayici;
    qsizetype _parca;
    int _sureMs;
    qsizetype _yapilan = 0;
    qsizetype _toplam = 0;
    bool _bitti = false;
    static inline QPointer<ExcelAktarimi> _suren;
    static inline bool _kapaniyor = false;
};
