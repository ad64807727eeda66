#include "data/pin_deneme_siniri.h"

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/olay_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString yerAdi(PinKaynagi k)
{
    switch (k) {
    case PinKaynagi::kilitEkrani:
        return u"Kilit ekranı"_s;
    case PinKaynagi::onayPenceresi:
        return u"Onay penceresi"_s;
    case PinKaynagi::personelPenceresi:
        return u"Personel PIN'i"_s;
    case PinKaynagi::ajanAdresi:
        return u"QOR ajanı"_s;
    }
    return QString();
}

QString sureYazisi(qint64 sn)
{
    return sn % 60 == 0 ? QString::number(sn / 60) + u" dakika"_s : QString::number(sn) + u" saniye"_s;
}

} // namespace

qint64 PinDenemeSiniri::beklemeSn(const Kural& k, int yanlis)
{
    if (yanlis < k.serbestDeneme)
        return 0;
    qint64 sn = k.ilkBeklemeSn;
    for (int i = k.serbestDeneme; i < yanlis && sn < k.enUzunBeklemeSn; ++i)
        sn *= 2;
    return std::min(sn, k.enUzunBeklemeSn);
}

QString PinDenemeSiniri::beklemeCumlesi(qint64 kalanUs)
{
    const qint64 dakika = kalanUs / Tarih::usDakika + 1;
    return u"Çok sayıda yanlış PIN girildi. "_s + QString::number(dakika) + u" dakika sonra yeniden dene."_s;
}

PinDenemeSiniri::Durum* PinDenemeSiniri::bul(const PinAnahtari& a) const
{
    const auto it = _durumlar.find(anahtar(a));
    return it == _durumlar.end() ? nullptr : &it->second;
}

qint64 PinDenemeSiniri::kalan(Durum& s, const Tarih& simdi)
{
    if (s.beklemeUs <= 0)
        return 0;
    // The register's clock is put right now and then: a wait that began
    // "later" than now would otherwise last until the clock caught up.
    if (simdi < s.beklemeBasi)
        s.beklemeBasi = simdi;
    return std::max<qint64>(0, s.beklemeUs - s.beklemeBasi.usTo(simdi));
}

qint64 PinDenemeSiniri::kalanUs(const PinAnahtari& a) const
{
    Durum* s = bul(a);
    return s ? kalan(*s, saat::simdi()) : 0;
}

std::optional<QString> PinDenemeSiniri::beklemeMetni(const PinAnahtari& a) const
{
    const qint64 us = kalanUs(a);
    if (us <= 0)
        return std::nullopt;
    return beklemeCumlesi(us);
}

int PinDenemeSiniri::yanlisSayisi(const PinAnahtari& a) const
{
    const Durum* s = bul(a);
    return s ? s->yanlis : 0;
}

PinDenemeSiniri::Deneme PinDenemeSiniri::say(const PinAnahtari& a, bool dogru)
{
    const Tarih simdi = saat::simdi();
    if (Durum* s = bul(a); s && kalan(*s, simdi) > 0)
        return {Sonuc::beklemede, s->yanlis, 0};
    if (dogru) {
        _durumlar.erase(anahtar(a));
        return {Sonuc::dogru, 0, 0};
    }
    const Kural& k = kural(a.kaynak);
    Durum& s = _durumlar[anahtar(a)];
    ++s.yanlis;
    s.son = simdi;
    const qint64 sn = beklemeSn(k, s.yanlis);
    s.beklemeBasi = simdi;
    s.beklemeUs = sn * Tarih::usSaniye;
    const int yanlis = s.yanlis;
    sinirla();
    return {Sonuc::yanlis, yanlis, sn};
}

PinDenemeSiniri::Sonuc PinDenemeSiniri::dene(DareStore& d, const PinAnahtari& a, const QString& ad,
                                             const std::function<bool()>& pinDogru)
{
    const Tarih simdi = saat::simdi();
    if (Durum* s = bul(a); s && kalan(*s, simdi) > 0)
        return Sonuc::beklemede;
    const Deneme r = say(a, pinDogru());
    if (r.sonuc != Sonuc::yanlis)
        return r.sonuc;
    const Kural& k = kural(a.kaynak);
    if (k.serbestDeneme > 0 && r.yanlis % k.serbestDeneme == 0) {
        OlayIslemleri::olayKaydet(d, QString::fromLatin1(olayTuru),
                                  yerAdi(a.kaynak) + u": "_s + ad + u" için art arda "_s + QString::number(r.yanlis)
                                      + u" kez yanlış PIN girildi, yeni denemeler "_s + sureYazisi(r.baslayanSn)
                                      + u" bekletiliyor"_s,
                                  std::nullopt, simdi);
    }
    return Sonuc::yanlis;
}

void PinDenemeSiniri::sinirla()
{
    while (_durumlar.size() > enFazlaAnahtar) {
        const auto eski = std::min_element(_durumlar.begin(), _durumlar.end(), [](const auto& x, const auto& y) {
            return x.second.son < y.second.son;
        });
        _durumlar.erase(eski);
    }
}
