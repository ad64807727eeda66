#pragma once
// An accepted import saved a part per turn of the event loop, so that the
// window answers and shows how far it got. The window holds it, not the
// page: a page dropped meanwhile does not cut the import short. One runs at
// a time.

#include "data/excel_aktarim.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class DareStore;

class ExcelAktarimi final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExcelAktarimi)

public:
    // What one turn of the event loop may spend saving rows.
    static constexpr int adimSuresiMs = 20;

    // Starts at the next turn; `parca` rows are saved between two looks at
    // the time, `sureMs` is a turn's share.
    ExcelAktarimi(DareStore& d, excel_aktarim::ExcelOnizleme o, QObject* sahibi,
                  qsizetype parca = excel_aktarim::ExcelUygulamasi::parcaBoyu, int sureMs = adimSuresiMs);
    // Saves what is left when it goes before the end.
    ~ExcelAktarimi() override;

    // The import running now, if any.
    static ExcelAktarimi* suren() { return _suren; }
    qsizetype yapilan() const { return _uygulama.yapilan(); }
    qsizetype toplam() const { return _uygulama.toplam(); }

Q_SIGNALS:
    void ilerledi(qsizetype yapilan, qsizetype toplam);
    // Once, when every row is saved; the object goes right after.
    void bitti(const excel_aktarim::ExcelOnizleme::Sonuc& s);

private:
    void adim();
    void tamamla();

    excel_aktarim::ExcelUygulamasi _uygulama;
    QTimer _zamanlayici;
    qsizetype _parca;
    int _sureMs;
    bool _bitti = false;
    static inline QPointer<ExcelAktarimi> _suren;
};
