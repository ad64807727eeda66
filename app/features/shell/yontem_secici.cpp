#include "features/shell/yontem_secici.h"

#include "features/shell/akis_duzeni.h"
#include "features/shell/secim.h"

const QList<YontemSecenegi>& odemeYontemleri()
{
    static const QList<YontemSecenegi> l{
        {QStringLiteral("nakit"), QStringLiteral("Nakit")},
        {QStringLiteral("kart"), QStringLiteral("Kart")},
        {QStringLiteral("havale"), QStringLiteral("Havale")},
        {QStringLiteral("bakiye"), QStringLiteral("Üye bakiyesi")},
        {QStringLiteral("veresiye"), QStringLiteral("Veresiye")},
        {QStringLiteral("ucretsiz"), QStringLiteral("Ücretsiz")},
        {QStringLiteral("aktarim"), QStringLiteral("Başka masaya aktarıldı")}};
    return l;
}

QList<YontemSecenegi> odemeYontemleri(const QStringList& adlar)
{
    QList<YontemSecenegi> l;
    for (const QString& ad : adlar)
        for (const YontemSecenegi& y : odemeYontemleri())
            if (y.ad == ad)
                l << y;
    return l;
}

YontemSecici::YontemSecici(const QString& gecerli, std::function<void(const QString&)> secince,
                           const QList<YontemSecenegi>& yontemler, QWidget* parent)
    : QWidget(parent)
{
    auto* d = new AkisDuzeni(this, 6, 6);
    for (const YontemSecenegi& y : yontemler)
    {
        auto* s = new Secim(y.etiket, y.ad == gecerli, [secince, ad = y.ad] {
            if (secince)
                secince(ad);
        });
        d->addWidget(s);
        _secimler.append({y.ad, s});
    }
}

void YontemSecici::gecerliAyarla(const QString& ad)
{
    for (const auto& [yad, s] : _secimler)
        s->seciliAyarla(yad == ad);
}
