#include "data/usb_tarifesi.h"

#include "core/money/money.h"

#include <QStringBuilder>
#include <algorithm>

using namespace Qt::StringLiterals;

QString etiket(UsbSureliKural kural)
{
    switch (kural) {
    case UsbSureliKural::saltOkunur:
        return u"USB salt okunur olsun"_s;
    case UsbSureliKural::kapali:
        return u"USB kullanılmasın"_s;
    }
    return QString();
}

QList<UsbKademe> UsbTarifesi::varsayilanKademeler()
{
    return {{499, 500}, {999, 1000}, {1999, 1500}, {2999, 2000}, {4499, 2500}};
}

QString UsbTarifesi::varsayilanUyari()
{
    return u"USB'ye kopyaladığınız veri ücretlendirilir. Ücret kasada hesabınıza eklenir."_s;
}

qint64 UsbTarifesi::ucret(qint64 mb) const
{
    if (mb <= 0 || kademeler.isEmpty())
        return 0;
    qint64 fiyat = 0;
    const auto kademe = std::find_if(kademeler.cbegin(), kademeler.cend(),
                                     [mb](const UsbKademe& k) { return k.ust >= mb; });
    if (kademe != kademeler.cend()) {
        fiyat = kademe->fiyat;
    } else {
        const UsbKademe& son = kademeler.last();
        fiyat = son.fiyat;
        if (mbUcretiAcik)
            fiyat = money::doygunTopla(fiyat, money::doygunCarp(mb - son.ust, mbUcreti));
    }
    if (yuvarlama > 0 && fiyat % yuvarlama != 0)
        fiyat = money::doygunCarp(fiyat / yuvarlama + 1, yuvarlama);
    // After rounding, so a capped price need not be a multiple of the step.
    if (ustSinir > 0 && fiyat > ustSinir)
        fiyat = ustSinir;
    return fiyat;
}

qint64 UsbTarifesi::ekUcret(qint64 oncekiMb, qint64 eklenenMb) const
{
    return ucret(money::doygunTopla(oncekiMb, eklenenMb)) - ucret(oncekiMb);
}

std::optional<QString> UsbTarifesi::hata() const
{
    if (kademeler.isEmpty())
        return u"En az bir kademe gir."_s;
    for (qsizetype i = 0; i < kademeler.size(); ++i) {
        const UsbKademe& k = kademeler.at(i);
        const QString n = QString::number(i + 1);
        if (k.ust < 1)
            return n % u". kademenin sınırı 0'dan büyük olmalı."_s;
        if (k.fiyat < 0)
            return n % u". kademenin ücreti eksi olamaz."_s;
        if (i > 0) {
            const UsbKademe& onceki = kademeler.at(i - 1);
            if (onceki.ust >= k.ust)
                return u"Kademe sınırları küçükten büyüğe olmalı ("_s % n % u". kademe)."_s;
            if (k.fiyat < onceki.fiyat)
                return n % u". kademenin ücreti bir öncekinden az olamaz."_s;
        }
    }
    return std::nullopt;
}

json::Object UsbTarifesi::toJson() const
{
    json::Array liste;
    liste.reserve(std::size_t(kademeler.size()));
    for (const UsbKademe& k : kademeler) {
        json::Object ko;
        ko["ust"] = k.ust;
        ko["fiyat"] = k.fiyat;
        liste.emplace_back(std::move(ko));
    }
    json::Object o;
    o["kademeler"] = std::move(liste);
    o["mbUcreti"] = mbUcreti;
    o["mbUcretiAcik"] = mbUcretiAcik;
    o["yuvarlama"] = yuvarlama;
    o["ustSinir"] = ustSinir;
    o["sureliKural"] = json::enumYaz(sureliKural);
    o["uyariAcik"] = uyariAcik;
    o["uyari"] = json::str(uyari);
    return o;
}

UsbTarifesi UsbTarifesi::fromJson(const json::Object& o)
{
    const json::Okuyucu j(o);
    UsbTarifesi t;
    QList<UsbKademe> kademeler;
    for (const json::Object& ko : json::jMaps(j["kademeler"])) {
        const json::Okuyucu kj(ko);
        kademeler.append({json::jInt(kj["ust"]), json::jInt(kj["fiyat"])});
    }
    std::stable_sort(kademeler.begin(), kademeler.end(),
                     [](const UsbKademe& a, const UsbKademe& b) { return a.ust < b.ust; });
    if (!kademeler.isEmpty())
        t.kademeler = std::move(kademeler);
    t.mbUcreti = json::jInt(j["mbUcreti"], 2);
    t.mbUcretiAcik = json::jBool(j["mbUcretiAcik"], true);
    t.yuvarlama = json::jInt(j["yuvarlama"], 50);
    t.ustSinir = json::jInt(j["ustSinir"], 10000);
    t.sureliKural = json::jEnum(j["sureliKural"], UsbSureliKural::saltOkunur);
    t.uyariAcik = json::jBool(j["uyariAcik"], true);
    t.uyari = json::jStr(j["uyari"], varsayilanUyari());
    return t;
}
