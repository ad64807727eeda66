#include "data/parcalar/not_islemleri.h"

#include "core/saat.h"
#include "data/parcalar/islem_kapisi.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace NotIslemleri {

namespace {

constexpr qsizetype enUzunNot = 2000;

qsizetype notSirasi(const DareStore& d, const QString& id)
{
    for (qsizetype i = 0; i < d.notlar.size(); ++i)
        if (d.notlar[i].id == id)
            return i;
    return -1;
}

} // namespace

QList<DareNotu> notlar(const DareStore& d, const Kullanici& kullanici)
{
    QList<DareNotu> l;
    for (const DareNotu& n : d.notlar)
        if (!n.yonetici || kullanici.rol == Rol::yonetici || n.kasiyerGorsun)
            l.append(n);
    std::stable_sort(l.begin(), l.end(), [](const DareNotu& a, const DareNotu& b) { return b.tarih < a.tarih; });
    return l;
}

bool notuDegistirebilir(const DareNotu& not_, const Kullanici& kullanici)
{
    if (kullanici.rol == Rol::yonetici)
        return true;
    return !not_.yonetici && not_.yazan == kullanici.ad;
}

std::optional<QString> notKaydet(DareStore& d, const std::optional<QString>& id, bool kasiyerGorsun,
                                 const Kullanici& kullanici, const QString& metin, bool yoneticiNotu, bool bildir)
{
    const QString yazi = metin.trimmed();
    if (yazi.isEmpty())
        return u"Not boş olamaz."_s;
    if (yazi.size() > enUzunNot)
        return u"Not en çok 2000 karakter olabilir."_s;
    const bool yonetici = yoneticiNotu && kullanici.rol == Rol::yonetici;
    const bool gorsun = yonetici && kasiyerGorsun;

    const qsizetype sira = id ? notSirasi(d, *id) : -1;
    bool yeniYoneticiNotu = false;
    bool yeniNot = false;
    if (sira < 0) {
        DareNotu n;
        n.id = id ? *id : d.yeniId(u"not"_s);
        n.metin = yazi;
        n.yazan = kullanici.ad;
        n.tarih = saat::simdi();
        n.yonetici = yonetici;
        n.kasiyerGorsun = gorsun;
        d.notlar.ekle(n);
        yeniNot = true;
        yeniYoneticiNotu = yonetici;
    } else {
        if (!notuDegistirebilir(d.notlar[sira], kullanici))
            return u"Bu notu değiştirme yetkin yok."_s;
        DareNotu& n = d.notlar.duzenle(sira);
        yeniYoneticiNotu = yonetici && !n.yonetici;
        n.metin = yazi;
        n.yonetici = yonetici;
        n.kasiyerGorsun = gorsun;
    }

    if (bildir && (yeniYoneticiNotu || (yeniNot && kullanici.rol != Rol::yonetici))) {
        json::Object yuk;
        yuk["metin"] = json::str(yazi);
        yuk["yazan"] = json::str(kullanici.ad);
        IslemKapisi::yoneticiyeBildir(d, yeniYoneticiNotu ? u"yonetici_notu"_s : u"kasiyer_notu"_s, yuk);
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> notSil(DareStore& d, const QString& id, const Kullanici& kullanici)
{
    const qsizetype sira = notSirasi(d, id);
    if (sira < 0)
        return std::nullopt;
    if (!notuDegistirebilir(d.notlar[sira], kullanici))
        return u"Bu notu silme yetkin yok."_s;
    d.notlar.sil(sira);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace NotIslemleri
