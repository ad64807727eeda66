// The settings' own operations and queries that are neither about users nor
// about modules: appearance, preferences, PC speeds, rental prices, the
// secondary-register pairing code and the map location reader.

#include "data/app_settings.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

void AppSettings::temaDegistir()
{
    tema = tema == u"dark" ? u"light"_s : u"dark"_s;
    bildir();
}

void AppSettings::ekranOlcegiDegistir(double olcek)
{
    ekranOlcegi = olcek;
    bildir();
}

void AppSettings::yaziBoyutuDegistir(double olcek)
{
    yaziBoyutu = olcek;
    bildir();
}

void AppSettings::tercihDegistir(const QString& anahtar, const json::Value& deger)
{
    tercihler[anahtar.toStdString()] = deger;
    bildir();
}

void AppSettings::pcHiziAyarla(const QString& masaId, const std::optional<QString>& profilId)
{
    if (profilId)
        pcHizlari.insert(masaId, *profilId);
    else
        pcHizlari.remove(masaId);
    bildir();
}

void AppSettings::hizProfilleriKaydet(const QList<HizProfili>& profiller, const std::optional<QString>& varsayilan)
{
    hizProfilleri = profiller;
    if (varsayilan)
        varsayilanHiz = *varsayilan;
    auto var = [&](const QString& id) {
        return std::any_of(hizProfilleri.cbegin(), hizProfilleri.cend(), [&](const HizProfili& p) { return p.id == id; });
    };
    if (!var(varsayilanHiz))
        varsayilanHiz = hizProfilleri.isEmpty() ? QString() : hizProfilleri.first().id;
    pcHizlari.removeIf([&](const auto& e) { return !var(e.value()); });
    bildir();
}

void AppSettings::pcKurallariKaydet(const PcKurallari& kurallar)
{
    pcKurallari = kurallar;
    bildir();
}

void AppSettings::oyunKaydet(const MenuOyunu& oyun)
{
    const auto it = std::find_if(oyunMenusu.begin(), oyunMenusu.end(), [&](const MenuOyunu& o) { return o.id == oyun.id; });
    if (it != oyunMenusu.end())
        *it = oyun;
    else
        oyunMenusu.append(oyun);
    bildir();
}

void AppSettings::oyunSil(const QString& id)
{
    oyunMenusu.removeIf([&](const MenuOyunu& o) { return o.id == id; });
    bildir();
}

void AppSettings::lisansKaydet(const YazilimLisansi& lisans)
{
    const auto it = std::find_if(lisanslar.begin(), lisanslar.end(), [&](const YazilimLisansi& l) { return l.id == lisans.id; });
    if (it != lisanslar.end())
        *it = lisans;
    else
        lisanslar.append(lisans);
    bildir();
}

void AppSettings::lisansSil(const QString& id)
{
    lisanslar.removeIf([&](const YazilimLisansi& l) { return l.id == id; });
    bildir();
}

void AppSettings::usbTarifesiKaydet(const UsbTarifesi& tarife)
{
    usbTarifesi = tarife;
    bildir();
}

void AppSettings::agCihaziKaydet(const AgCihazi& cihaz)
{
    agCihazi = cihaz;
    bildir();
}

void AppSettings::ekDareKoduYenile()
{
    QString kod;
    for (int i = 0; i < 6; ++i)
        kod.append(QChar(u'0' + QRandomGenerator::system()->bounded(10)));
    ekDareKodu = kod;
    bildir();
}

QString AppSettings::ekDareKoduAl()
{
    if (ekDareKodu.size() != 6)
        ekDareKoduYenile();
    return ekDareKodu;
}

std::optional<HizProfili> AppSettings::pcHizi(const QString& masaId) const
{
    const QString id = pcHizlari.value(masaId, varsayilanHiz);
    for (const HizProfili& p : hizProfilleri) {
        if (p.id == id)
            return p;
    }
    return std::nullopt;
}

KiralamaFiyati AppSettings::kiralamaFiyati(const QString& model) const
{
    QString anahtar = model;
    if (model.startsWith(u"PS5 Pro"))
        anahtar = u"PS5 Pro"_s;
    else if (model.startsWith(u"PS5"))
        anahtar = u"PS5"_s;
    else if (model.startsWith(u"PS4"))
        anahtar = u"PS4"_s;
    if (const KiralamaFiyati* f = kiralamaFiyatlari.find(anahtar))
        return *f;
    return kiralamaFiyatlari.value(u"PS5"_s, KiralamaFiyati{});
}

int AppSettings::lisansUyariSayisi(const Tarih& simdi) const
{
    if (!modulAcik(Modul::lisansTakibi))
        return 0;
    return int(std::count_if(lisanslar.cbegin(), lisanslar.cend(), [&](const YazilimLisansi& l) { return l.yaklasiyor(simdi); }));
}

int AppSettings::okunmamisCevap() const
{
    return int(std::count_if(geriBildirimler.cbegin(), geriBildirimler.cend(),
                             [](const GeriBildirim& g) { return !g.cevap.isEmpty() && !g.cevapOkundu; }));
}

std::optional<std::pair<double, double>> AppSettings::konumCoz(const QString& metin)
{
    // \s follows Unicode so that a pasted no-break space separates too;
    // digits are written [0-9] so that no other script's digits count.
    constexpr auto secenek = QRegularExpression::UseUnicodePropertiesOption;
    static const QRegularExpression harita(u"!3d(-?[0-9]+\\.[0-9]+)!4d(-?[0-9]+\\.[0-9]+)"_s, secenek);
    static const QRegularExpression noktali(u"(-?[0-9]{1,2}\\.[0-9]+)[\\s,;]+(-?[0-9]{1,3}\\.[0-9]+)"_s, secenek);
    static const QRegularExpression virgullu(u"(-?[0-9]{1,2}),([0-9]+)[\\s;,]+(-?[0-9]{1,3}),([0-9]+)"_s, secenek);
    static const QRegularExpression derece(
        u"([0-9]{1,3})°\\s*([0-9]{1,2})['′]\\s*([0-9.,]+)[\"″]?\\s*([NSKG])[\\s,;]*"
        "([0-9]{1,3})°\\s*([0-9]{1,2})['′]\\s*([0-9.,]+)[\"″]?\\s*([EWDB])"_s,
        secenek | QRegularExpression::CaseInsensitiveOption);

    const QString t = metin.trimmed();
    auto aralikta = [](double enlem, double boylam) -> std::optional<std::pair<double, double>> {
        if (std::abs(enlem) > 90 || std::abs(boylam) > 180)
            return std::nullopt;
        return std::pair{enlem, boylam};
    };

    if (const auto m = harita.match(t); m.hasMatch())
        return aralikta(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (const auto m = noktali.match(t); m.hasMatch())
        return aralikta(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (const auto m = virgullu.match(t); m.hasMatch()) {
        const double enlem = QString(m.captured(1) % u'.' % m.captured(2)).toDouble();
        const double boylam = QString(m.captured(3) % u'.' % m.captured(4)).toDouble();
        return aralikta(enlem, boylam);
    }
    if (const auto m = derece.match(t); m.hasMatch()) {
        auto koordinat = [&](int ilk) -> std::optional<double> {
            bool ok = false;
            const double sn = m.captured(ilk + 2).replace(u',', u'.').toDouble(&ok);
            if (!ok)
                return std::nullopt;
            return m.captured(ilk).toDouble() + m.captured(ilk + 1).toDouble() / 60 + sn / 3600;
        };
        auto enlem = koordinat(1);
        auto boylam = koordinat(5);
        if (!enlem || !boylam)
            return std::nullopt;
        const QString ky = m.captured(4).toUpper();
        const QString dg = m.captured(8).toUpper();
        if (ky == u"S" || ky == u"G")
            *enlem = -*enlem;
        if (dg == u"W" || dg == u"B")
            *boylam = -*boylam;
        return aralikta(*enlem, *boylam);
    }
    return std::nullopt;
}
