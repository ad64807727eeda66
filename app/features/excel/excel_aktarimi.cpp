#include "features/excel/excel_aktarimi.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace excel_aktarim;

ExcelAktarimi::ExcelAktarimi(DareStore& d, ExcelOnizleme o, QObject* sahibi, qsizetype parca, int sureMs)
    : QObject(sahibi), _uygulama(d, std::move(o)), _parca(parca), _sureMs(sureMs)
{
    _suren = this;
    // A zero timer fires once the turn's other events are handled: input and
    // painting come between two parts.
    _zamanlayici.setInterval(0);
    connect(&_zamanlayici, &QTimer::timeout, this, &ExcelAktarimi::adim);
    // The program ending meanwhile: the rows left are saved and the store
    // told at once, never left with part of the import unheard.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ExcelAktarimi::tamamla);
    _zamanlayici.start();
}

ExcelAktarimi::~ExcelAktarimi()
{
    if (!_bitti)
        _uygulama.bitir();
}

void ExcelAktarimi::adim()
{
    const bool devam = _uygulama.ilerle(QDeadlineTimer(_sureMs), _parca);
    Q_EMIT ilerledi(yapilan(), toplam());
    if (!devam)
        tamamla();
}

void ExcelAktarimi::tamamla()
{
    if (_bitti)
        return;
    _bitti = true;
    _suren = nullptr;
    _zamanlayici.stop();
    const ExcelOnizleme::Sonuc s = _uygulama.bitir();
    Q_EMIT bitti(s);
    deleteLater();
}
