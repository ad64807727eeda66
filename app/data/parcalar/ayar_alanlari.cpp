#include "data/parcalar/ayar_alanlari.h"

namespace AyarAlanlari {

bool kartBoyutuSec(AppSettings& a, std::optional<KartBoyutu> boyut)
{
    const KartBoyutu yeniBoyut = boyut.value_or(a.kartBoyutu);
    const bool otomatik = !boyut;
    if (a.kartBoyutu == yeniBoyut && a.kartOtomatik == otomatik)
        return false;
    a.kartBoyutu = yeniBoyut;
    a.kartOtomatik = otomatik;
    a.bildir();
    return true;
}

bool konumYaz(AppSettings& a, std::optional<std::pair<double, double>> konum)
{
    const std::optional<double> enlem = konum ? std::optional(konum->first) : std::nullopt;
    const std::optional<double> boylam = konum ? std::optional(konum->second) : std::nullopt;
    if (a.salonEnlem == enlem && a.salonBoylam == boylam)
        return false;
    a.salonEnlem = enlem;
    a.salonBoylam = boylam;
    a.bildir();
    return true;
}

bool fisTakibiYaz(AppSettings& a, bool acik)
{
    // A required receipt without tracking would stop every bill.
    const bool zorunlu = acik && a.fisZorunlu;
    if (a.fisTakibi == acik && a.fisZorunlu == zorunlu)
        return false;
    a.fisTakibi = acik;
    a.fisZorunlu = zorunlu;
    a.bildir();
    return true;
}

bool gunSonuSaatiYaz(AppSettings& a, int dakika)
{
    const int once = a.gunSonuSaati();
    a.gunSonuSaatiAyarla(dakika);
    if (a.gunSonuSaati() == once)
        return false;
    a.bildir();
    return true;
}

bool kiralamaFiyatiYaz(AppSettings& a, const QString& model, const KiralamaFiyati& fiyat)
{
    const KiralamaFiyati* once = a.kiralamaFiyatlari.find(model);
    if (once && *once == fiyat)
        return false;
    a.kiralamaFiyatlari.insert(model, fiyat);
    a.bildir();
    return true;
}

void kullanicilariKoy(AppSettings& a, QList<Kullanici> liste, const QString& kayitliAnahtar)
{
    a.kullanicilariKoy(std::move(liste), kayitliAnahtar);
    a.bildir();
}

void geriBildirimEkle(AppSettings& a, const GeriBildirim& g)
{
    a.geriBildirimler.prepend(g);
    a.bildir();
}

bool cevaplarOkundu(AppSettings& a)
{
    bool degisti = false;
    for (GeriBildirim& g : a.geriBildirimler)
        if (!g.cevap.isEmpty() && !g.cevapOkundu) {
            g.cevapOkundu = true;
            degisti = true;
        }
    if (degisti)
        a.bildir();
    return degisti;
}

} // namespace AyarAlanlari
