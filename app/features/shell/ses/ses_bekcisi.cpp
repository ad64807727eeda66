#include "features/shell/ses/ses_bekcisi.h"

#include "features/shell/ses/ses_varliklari.h"
#include "platform/ses_calar.h"

#include <QApplication>
#include <QPromise>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

void birUyari()
{
    const std::shared_ptr<SesCalar> calar = SesCalar::etkin();
    const QString dosya = ses::uyariDosyasi();
    bool caldi = false;
    try {
        caldi = dosya.isEmpty() ? calar->sistemUyarisi() : calar->calBaslat(dosya);
    } catch (...) {
        caldi = false;
    }
    if (!caldi)
        QApplication::beep();
}

} // namespace

namespace ses {

QFuture<void> uyariSesi(bool ikiKez)
{
    auto bitti = std::make_shared<QPromise<void>>();
    bitti->start();
    QFuture<void> gelecek = bitti->future();
    birUyari();
    if (ikiKez) {
        QTimer::singleShot(ikinciUyariMs, QCoreApplication::instance(), [bitti] {
            birUyari();
            bitti->finish();
        });
    } else {
        bitti->finish();
    }
    return gelecek;
}

} // namespace ses

void SesBekcisi::kontrol(const QStringList& anahtarlar, bool sesAcik, const Konusucu& konus)
{
    const std::optional<QSet<QString>> onceki = std::move(_onceki);
    _onceki = QSet<QString>(anahtarlar.cbegin(), anahtarlar.cend());
    if (!onceki || !sesAcik)
        return;

    QStringList yeniler;
    for (const QString& a : anahtarlar)
        if (!onceki->contains(a) && !yeniler.contains(a))
            yeniler.append(a);
    if (yeniler.isEmpty())
        return;

    if (konus) {
        konus(yeniler);
        return;
    }
    bool doldu = false;
    for (const QString& a : std::as_const(yeniler))
        doldu = doldu || a.startsWith(u"doldu:"_s);
    ses::uyariSesi(doldu);
}
