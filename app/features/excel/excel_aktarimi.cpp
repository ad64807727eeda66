#include "features/excel/excel_aktarimi.h"

#include "core/gunluk.h"
#include "data/dare_store.h"
#include "data/parcalar/olay_islemleri.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

using namespace Qt::StringLiterals;
using namespace excel_aktarim;

ExcelAktarimi::ExcelAktarimi(DareStore& d, ExcelOnizleme&& o, QObject* sahibi, qsizetype parca, int sureMs)
    : QObject(sahibi), _d(&d), _uygulama(std::make_unique<ExcelUygulamasi>(d, std::move(o))), _parca(parca),
      _sureMs(sureMs), _toplam(_uygulama->toplam())
{
    _suren = this;
    // A zero timer fires once the turn's other events are handled: input and
    // painting come between two parts.
    _zamanlayici.setInterval(0);
    connect(&_zamanlayici, &QTimer::timeout, this, &ExcelAktarimi::adim);
    // The program ending meanwhile: the rows left are saved and the store
    // told at once, never left with part of the import unheard.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] { tamamla(); });
    _zamanlayici.start();
}

ExcelAktarimi::~ExcelAktarimi()
{
    if (!_uygulama)
        return;
    if (!_bitti)
        _uygulama->bitir();
    isciyeBirak(std::move(_uygulama));
}

void ExcelAktarimi::adim()
{
    const QDeadlineTimer bitis = _sureMs < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(_sureMs);
    const bool devam = _uygulama->ilerle(bitis, _parca);
    _yapilan = _uygulama->yapilan();
    Q_EMIT ilerledi(yapilan(), toplam());
    if (!devam)
        tamamla();
}

void ExcelAktarimi::tamamla(bool durdur)
{
    if (_bitti)
        return;
    _bitti = true;
    _suren = nullptr;
    _zamanlayici.stop();
    const ExcelOnizleme::Sonuc s = durdur ? _uygulama->durdur() : _uygulama->bitir();
    _yapilan = _uygulama->yapilan();
    if (s.kalan > 0) {
        const QString metin = durdurmaMetni(s);
        gunluk::yaz(u"excel", metin);
        if (_d)
            OlayIslemleri::olayKaydet(*_d, u"excel"_s, metin);
    }
    // Told first, while the rows are still held; then the rows and their
    // lookups are given back on a worker: for a large list that takes
    // longer than the window may wait. The import no longer listens to the
    // store, so nothing here touches them meanwhile.
    Q_EMIT bitti(s);
    isciyeBirak(std::move(_uygulama));
    deleteLater();
}

void ExcelAktarimi::kapanistaBitir()
{
    _kapaniyor = true;
    ExcelAktarimi* a = _suren;
    if (!a)
        return;
    a->_zamanlayici.stop();
    // The close's time is the only bound: a turn's row count is not.
    const bool kaldi = a->_uygulama->ilerle(QDeadlineTimer(kapanisSuresiMs));
    if (!kaldi)
        gunluk::yaz(u"excel", u"kapanışta içe aktarma bitirildi: "_s + QString::number(a->_uygulama->yapilan()) + u" / "_s
                                  + QString::number(a->toplam()) + u" satır"_s);
    a->tamamla(kaldi);
}

QString ExcelAktarimi::durdurmaMetni(const ExcelOnizleme::Sonuc& s)
{
    return u"Excel'den içe aktarma kapanışta durduruldu: "_s + QString::number(s.alinan) + u" kayıt alındı, "_s
           + QString::number(s.kalan) + u" satır alınmadı."_s;
}

QString ExcelAktarimi::baslamadiMetni()
{
    return u"İçe aktarma başlatılmadı: program kapanıyor."_s;
}
