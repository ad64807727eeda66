#include "data/parcalar/ek_kasa_islemleri.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/islem_kapisi.h"

#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace EkKasaIslemleri {

namespace {

EkDareCihazi* kayitliEkKasa(AppSettings& a, const QString& id)
{
    const auto it = std::find_if(a.ekKasalar.begin(), a.ekKasalar.end(),
                                 [&id](const EkDareCihazi& c) { return c.id == id; });
    return it == a.ekKasalar.end() ? nullptr : &*it;
}

QString ekKasaYokYazisi()
{
    return u"Ek kasa bulunamadı."_s;
}

} // namespace

EkDareCihazi eslestir(AppSettings& a, DareStore& d, const QString& ad, const QString& tokenOzeti,
                      const Tarih& simdi, const QString& adres)
{
    EkDareCihazi c;
    c.id = u"e"_s + QString::number(simdi.ms());
    // Two pairings within one millisecond still get ids of their own.
    while (kayitliEkKasa(a, c.id))
        c.id += u'_';
    c.ad = ad;
    c.tokenOzeti = tokenOzeti;
    c.eklenme = simdi;
    c.masalar = QStringList();
    a.ekKasalar.append(c);
    {
        const QSignalBlocker sessiz(a);
        a.ekDareKoduYenile();
    }
    a.bildir();
    IslemKapisi::olayEkle(d, u"ekkasa"_s, ad + u" ana kasaya eşleştirildi ("_s + adres
                                + u"); masaları Ayarlar → Ek kasa bölümünden ver"_s);
    Q_EMIT d.degisti();
    return c;
}

std::optional<QString> sil(AppSettings& a, const QString& id)
{
    if (!kayitliEkKasa(a, id))
        return ekKasaYokYazisi();
    a.ekKasalar.removeIf([&id](const EkDareCihazi& c) { return c.id == id; });
    a.bildir();
    return std::nullopt;
}

std::optional<QString> adlandir(AppSettings& a, const QString& id, const QString& ad)
{
    if (!kayitliEkKasa(a, id))
        return ekKasaYokYazisi();
    const QString yeni = ad.trimmed();
    for (EkDareCihazi& c : a.ekKasalar)
        if (c.id == id && !yeni.isEmpty())
            c.ad = yeni;
    // Told also when a blank name left the old one: the panel's field, which
    // the cashier emptied, shows it again.
    a.bildir();
    return std::nullopt;
}

std::optional<QString> masalariVer(AppSettings& a, const QString& id, const std::optional<QStringList>& masalar)
{
    if (!kayitliEkKasa(a, id))
        return ekKasaYokYazisi();
    for (EkDareCihazi& c : a.ekKasalar)
        if (c.id == id)
            c.masalar = masalar;
    a.bildir();
    return std::nullopt;
}

} // namespace EkKasaIslemleri
