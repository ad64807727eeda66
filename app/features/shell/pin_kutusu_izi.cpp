#include "features/shell/pin_kutusu_izi.h"

#include <QKeyEvent>
#include <QTimer>

using namespace Qt::StringLiterals;

QString PinKutusuIzi::yenidenYazin()
{
    return u"PIN'i yeniden yazın"_s;
}

QString PinKutusuIzi::yazin()
{
    return u"PIN'i yazın"_s;
}

PinKutusuIzi::PinKutusuIzi(QObject* hedef, Baglanti baglanti, QObject* sahip)
    : QObject(hedef), _hedef(hedef), _b(std::move(baglanti))
{
    _dinlenme = new QTimer(this);
    _dinlenme->setSingleShot(true);
    _dinlenme->setInterval(int(OkutmaIzi::dinlenmeMs));
    connect(_dinlenme, &QTimer::timeout, this, &PinKutusuIzi::dinlen);
    // A box its screen let go may outlive the screen for a while (it is
    // deleted later): its rest must not write into a screen that is gone.
    if (sahip && sahip != hedef)
        connect(sahip, &QObject::destroyed, this, &PinKutusuIzi::birak);
}

bool PinKutusuIzi::tus(const QKeyEvent& olay)
{
    if (_birakildi || OkutmaIzi::degistiriciMi(olay.key()))
        return false;
    const bool enter = OkutmaIzi::enterMi(olay);
    const bool tab = OkutmaIzi::tabMi(olay);
    const bool yazi = !enter && !tab && !olay.isAutoRepeat() && OkutmaIzi::yaziMi(olay);
    const Durum once = yazi && !_dusen ? _b.durum() : Durum{};

    if (yazi) {
        _iz.tus(_hedef, olay);
        _dinlenme->start();
        if (_dusen) {
            _dusenKod += olay.text();
            return true;
        }
        _oncesi.append(once);
        if (_oncesi.size() > 64)
            _oncesi.removeFirst();
        if (_oncesi.size() <= enFazlaPinHanesi)
            return false;
        // No PIN is this long: whoever typed it, the run is no try. A scan
        // goes out silently (its code on to whoever takes it once it
        // ends); anything else is told to type the PIN again.
        const std::optional<OkutmaIzi::Sonuc> s = _iz.dinlenince(_hedef);
        _dusen = true;
        _dusenOkutma = s && s->karar == OkutmaIzi::Karar::okutma;
        qsizetype n = _oncesi.size();
        if (_dusenOkutma) {
            const Okunan o = okunan(*s);
            n = o.tuslar;
            _dusenKod = o.kod;
        } else if (s) {
            n = s->tuslar;
        }
        geriAl(n);
        if (!_dusenOkutma)
            _b.uyar(yenidenYazin());
        return true;
    }
    if (_dusen) {
        // Return, Tab, Backspace right after such a run: it ends, and the
        // key is no try either.
        _iz.tus(_hedef, olay);
        dusenBitti();
        return true;
    }
    _dinlenme->stop();
    if (!enter && !tab && !_oncesi.isEmpty()) {
        // Backspace or an arrow right after keys: the run they end is judged
        // first, so that a scan's digits are out before a person edits (two
        // Backspaces must not leave a code's first digits as a PIN). Keys a
        // person may have typed stay for the person to edit.
        const std::optional<OkutmaIzi::Sonuc> s = _iz.simdi(_hedef);
        const bool alindi = s && s->karar == OkutmaIzi::Karar::okutma && bitir(*s);
        _iz.tus(_hedef, olay);
        _oncesi.clear();
        return alindi;
    }
    _iz.tus(_hedef, olay);
    if (enter || tab) {
        const std::optional<OkutmaIzi::Sonuc> s = _iz.bitti(_hedef);
        const bool alindi = s && bitir(*s);
        _oncesi.clear();
        return alindi;
    }
    // Backspace, the arrows and the like: a person at the keys.
    _oncesi.clear();
    return false;
}

bool PinKutusuIzi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _hedef && olay->type() == QEvent::KeyPress && tus(*static_cast<QKeyEvent*>(olay)))
        return true;
    return QObject::eventFilter(nesne, olay);
}

bool PinKutusuIzi::kesinKisi(qsizetype n) const
{
    return _iz.kesinKisi(_hedef, n);
}

void PinKutusuIzi::dinlen()
{
    _dinlenme->stop();
    if (_birakildi)
        return;
    if (_dusen) {
        _iz.dinlenince(_hedef);
        dusenBitti();
        return;
    }
    const std::optional<OkutmaIzi::Sonuc> s = _iz.dinlenince(_hedef);
    if (!s)
        return;
    if (s->karar == OkutmaIzi::Karar::kisi) {
        // A person's keys go on as one run; the box decides (the lock screen
        // tries a whole PIN).
        if (_b.kisiDinlendi)
            _b.kisiDinlendi();
        return;
    }
    // No scan rests inside a code: what came before the rest is judged by
    // itself, and keys a scanner could have sent go, even when a person
    // who stopped inside the PIN typed them (the line asks for it again).
    bitir(*s);
    _oncesi.clear();
}

void PinKutusuIzi::sifirla()
{
    _iz.sifirla();
    _oncesi.clear();
    _dusen = false;
    _dusenOkutma = false;
    _dusenKod.clear();
    _dinlenme->stop();
}

void PinKutusuIzi::birak()
{
    sifirla();
    _birakildi = true;
    _hedef->removeEventFilter(this);
}

void PinKutusuIzi::geriAl(qsizetype tuslar)
{
    if (_oncesi.isEmpty() || tuslar <= 0)
        return;
    _b.geriVer(tuslar <= _oncesi.size() ? _oncesi[_oncesi.size() - tuslar] : _oncesi.first());
}

bool PinKutusuIzi::bitir(const OkutmaIzi::Sonuc& s)
{
    switch (s.karar) {
    case OkutmaIzi::Karar::kisi:
        return false;
    case OkutmaIzi::Karar::okutma: {
        const auto [n, kod] = okunan(s);
        geriAl(n);
        // As long as a PIN, it may have been the person's own typed too
        // fast to tell from a scanner: say so rather than drop it silently.
        if (pinUzunlugunda(n))
            _b.uyar(yenidenYazin());
        if (_b.okutuldu)
            _b.okutuldu(kod.trimmed());
        return true;
    }
    case OkutmaIzi::Karar::belirsiz:
        geriAl(s.tuslar);
        _b.uyar(yenidenYazin());
        return true;
    }
    return false;
}

PinKutusuIzi::Okunan PinKutusuIzi::okunan(const OkutmaIzi::Sonuc& s)
{
    // The whole run goes out of the box, a person's keys before the scan
    // too (no PIN is typed half and then scanned); the code is the longest
    // reading of the scanner's keys.
    return {s.tuslar, s.adaylar.isEmpty() ? s.yazilan : s.adaylar.first().kod};
}

void PinKutusuIzi::dusenBitti()
{
    const bool okutma = _dusenOkutma;
    const QString kod = _dusenKod.trimmed();
    sifirla();
    if (okutma && _b.okutuldu)
        _b.okutuldu(kod);
}

bool PinKutusuIzi::pinUzunlugunda(qsizetype hane) const
{
    const qsizetype pin = _b.pinHanesi ? _b.pinHanesi() : 0;
    return pin > 0 ? hane == pin : hane >= enAzPinHanesi && hane <= enFazlaPinHanesi;
}
