#include "data/bilardo.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Scores are small, but a tablet may send any number: keep the sums inside
// int instead of overflowing.
int bilardoTopla(int a, qint64 b)
{
    return int(std::clamp<qint64>(qint64(a) + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int intOku(const json::Value& v, int varsayilan)
{
    const auto n = json::jIntN(v);
    if (!n)
        return varsayilan;
    return int(std::clamp<qint64>(*n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// An index read from a document, kept only when it names a player.
std::optional<int> indeksOku(const json::Value& v, qsizetype oyuncuSayisi)
{
    const auto n = json::jIntN(v);
    if (!n || *n < 0 || *n >= oyuncuSayisi)
        return std::nullopt;
    return int(*n);
}

QList<BilardoTopu> snookerToplari()
{
    return {{u"Kırmızı"_s, 1}, {u"Sarı"_s, 2}, {u"Yeşil"_s, 3}, {u"Kahve"_s, 4},
            {u"Mavi"_s, 5},    {u"Pembe"_s, 6}, {u"Siyah"_s, 7}, {u"Faul"_s, 4}};
}

QList<BilardoTopu> piramitToplari()
{
    return {{u"Top"_s, 1}, {u"Faul"_s, 1}};
}

} // namespace

QString etiket(SkorModu m)
{
    switch (m) {
    case SkorModu::hedefSayi: return u"Hedef sayı"_s;
    case SkorModu::frame: return u"Frame"_s;
    case SkorModu::topPuani: return u"Top puanı"_s;
    case SkorModu::cokOyunculu: return u"Çok oyunculu"_s;
    }
    return QString();
}

QString birim(SkorModu m)
{
    switch (m) {
    case SkorModu::hedefSayi: return u"sayı"_s;
    case SkorModu::frame: return u"frame"_s;
    case SkorModu::topPuani: return u"puan"_s;
    case SkorModu::cokOyunculu: return u"can"_s;
    }
    return QString();
}

QString etiket(BilardoUcret u)
{
    switch (u) {
    case BilardoUcret::masaBasi: return u"Masa başı"_s;
    case BilardoUcret::kisiBasi: return u"Kişi başı"_s;
    case BilardoUcret::kaybedenOder: return u"Kaybeden öder"_s;
    }
    return QString();
}

// --- presets -------------------------------------------------------------------

const std::vector<std::pair<QString, QList<BilardoOyunu>>>& bilardoOyunlari()
{
    using M = SkorModu;
    static const std::vector<std::pair<QString, QList<BilardoOyunu>>> tablo{
        {u"Karambol"_s,
         {{u"3 Bant"_s, M::hedefSayi, 30, {}},
          {u"1 Bant"_s, M::hedefSayi, 50, {}},
          {u"Serbest"_s, M::hedefSayi, 100, {}},
          {u"Kadre 47/2"_s, M::hedefSayi, 150, {}},
          {u"Kadre 47/1"_s, M::hedefSayi, 150, {}},
          {u"Kadre 71/2"_s, M::hedefSayi, 150, {}},
          {u"4 Top"_s, M::hedefSayi, 50, {}},
          {u"5 Lobut"_s, M::hedefSayi, 60, {}},
          {u"9 Lobut"_s, M::hedefSayi, 100, {}},
          {u"Artistik"_s, M::hedefSayi, 100, {}}}},
        {u"Pool"_s,
         {{u"8 Top"_s, M::frame, 5, {}},
          {u"9 Top"_s, M::frame, 7, {}},
          {u"10 Top"_s, M::frame, 7, {}},
          {u"7 Top"_s, M::frame, 5, {}},
          {u"6 Top"_s, M::frame, 5, {}},
          {u"3 Top"_s, M::frame, 5, {}},
          {u"14.1 Sürekli"_s, M::hedefSayi, 100, {}},
          {u"15 Top Rotasyon"_s, M::topPuani, 61, {}},
          {u"One Pocket"_s, M::frame, 3, {}},
          {u"Bank Pool"_s, M::frame, 3, {}},
          {u"Cutthroat"_s, M::cokOyunculu, 3, {}},
          {u"Kelly"_s, M::cokOyunculu, 3, {}},
          {u"Killer"_s, M::cokOyunculu, 3, {}},
          {u"Golf"_s, M::cokOyunculu, 3, {}},
          {u"Blackball"_s, M::frame, 5, {}},
          {u"Heyball"_s, M::frame, 5, {}}}},
        {u"Snooker"_s,
         {{u"Snooker"_s, M::topPuani, 3, snookerToplari()},
          {u"6 Kırmızı"_s, M::topPuani, 3, snookerToplari()},
          {u"10 Kırmızı"_s, M::topPuani, 3, snookerToplari()},
          {u"Snooker Shootout"_s, M::topPuani, 1, snookerToplari()},
          {u"İngiliz bilardosu"_s, M::hedefSayi, 200, {}}}},
        {u"Piramit"_s,
         {{u"Amerikan (serbest)"_s, M::topPuani, 8, piramitToplari()},
          {u"Moskova (dinamik)"_s, M::topPuani, 8, piramitToplari()},
          {u"Nevskaya (klasik)"_s, M::topPuani, 71, piramitToplari()},
          {u"Kombine"_s, M::topPuani, 71, piramitToplari()}}},
        {u"Özel bilardo"_s,
         {{u"Bumper pool"_s, M::frame, 3, {}},
          {u"Kaisa"_s, M::hedefSayi, 60, {}},
          {u"Mini bilardo"_s, M::frame, 3, {}}}},
    };
    return tablo;
}

QList<BilardoOyunu> bilardoOyunlari(const QString& masaTuru)
{
    for (const auto& [tur, oyunlar] : bilardoOyunlari())
        if (tur == masaTuru)
            return oyunlar;
    return {};
}

// --- game and player -----------------------------------------------------------

json::Object BilardoOyunu::toJson() const
{
    json::Object o;
    o["ad"] = json::str(ad);
    o["mod"] = json::enumYaz(mod);
    o["hedef"] = hedef;
    return o;
}

BilardoOyunu BilardoOyunu::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    BilardoOyunu oyun;
    oyun.ad = json::jStr(j["ad"]);
    oyun.mod = json::jEnum(j["mod"], SkorModu::frame);
    oyun.hedef = intOku(j["hedef"], 5);
    // The same name may be listed under several kinds; the last match wins.
    BilardoOyunu sonuc = oyun;
    for (const auto& [tur, oyunlar] : bilardoOyunlari())
        for (const BilardoOyunu& hazir : oyunlar)
            if (hazir.ad == oyun.ad && hazir.mod == oyun.mod)
                sonuc = hazir;
    return sonuc;
}

json::Object BilardoOyuncu::toJson() const
{
    json::Object o;
    o["ad"] = json::str(ad);
    if (!musteriId.isEmpty())
        o["musteriId"] = json::str(musteriId);
    if (!wuzId.isEmpty())
        o["wuzId"] = json::str(wuzId);
    o["skor"] = skor;
    o["framePuani"] = framePuani;
    o["seri"] = seri;
    o["enIyiSeri"] = enIyiSeri;
    o["istaka"] = istaka;
    o["can"] = can;
    return o;
}

BilardoOyuncu BilardoOyuncu::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    BilardoOyuncu p;
    p.ad = json::jStr(j["ad"]);
    p.musteriId = json::jStrN(j["musteriId"]).value_or(QString());
    p.wuzId = json::jStrN(j["wuzId"]).value_or(QString());
    p.skor = intOku(j["skor"], 0);
    p.framePuani = intOku(j["framePuani"], 0);
    p.seri = intOku(j["seri"], 0);
    p.enIyiSeri = intOku(j["enIyiSeri"], 0);
    p.istaka = intOku(j["istaka"], 0);
    p.can = intOku(j["can"], 0);
    return p;
}

// --- match ---------------------------------------------------------------------

BilardoMac::BilardoMac(int hedef_, const BilardoOyunu& oyun_, const QList<BilardoOyuncu>& oyuncular_,
                       BilardoUcret ucret_)
    : oyun(oyun_), hedef(hedef_), ucret(ucret_), oyuncular(oyuncular_)
{
    if (oyun.mod == SkorModu::cokOyunculu)
        for (BilardoOyuncu& p : oyuncular)
            p.can = hedef;
    if (!oyuncular.isEmpty())
        oyuncular.first().istaka = 1;
}

int BilardoMac::_siraNo() const
{
    if (oyuncular.isEmpty())
        return 0;
    return std::clamp(sira, 0, int(oyuncular.size()) - 1);
}

const BilardoOyuncu& BilardoMac::siradaki() const
{
    static const BilardoOyuncu bos;
    return oyuncular.isEmpty() ? bos : oyuncular.at(_siraNo());
}

QString BilardoMac::kisaSkor() const
{
    if (oyuncular.size() == 2) {
        const BilardoOyuncu& a = oyuncular.at(0);
        const BilardoOyuncu& b = oyuncular.at(1);
        return a.ad + u' ' + QString::number(a.skor) + u" – "_s + QString::number(b.skor) + u' ' + b.ad;
    }
    if (oyun.mod == SkorModu::cokOyunculu) {
        const auto kalan = std::count_if(oyuncular.cbegin(), oyuncular.cend(), [](const BilardoOyuncu& p) { return p.can > 0; });
        return QString::number(kalan) + u" / "_s + QString::number(oyuncular.size()) + u" oyuncu kaldı"_s;
    }
    QStringList parcalar;
    for (const BilardoOyuncu& p : oyuncular)
        parcalar.append(p.ad + u' ' + QString::number(p.skor));
    return parcalar.join(u" · "_s);
}

QString BilardoMac::hedefYazisi() const
{
    const QString h = QString::number(hedef);
    switch (oyun.mod) {
    case SkorModu::hedefSayi:
        return u"Hedef "_s + h + u" sayı"_s;
    case SkorModu::frame:
        return h + u" frame alan kazanır"_s;
    case SkorModu::topPuani:
        if (oyun.frameOyunu())
            return h + u" frame alan kazanır"_s;
        return u"Hedef "_s + h + u" puan"_s;
    case SkorModu::cokOyunculu:
        return u"Her oyuncuya "_s + h + u" can"_s;
    }
    return h;
}

void BilardoMac::_yedekle()
{
    _geriAlmaYigini.append(toJson());
    while (_geriAlmaYigini.size() > geriAlmaSiniri)
        _geriAlmaYigini.removeFirst();
}

void BilardoMac::_siraGec()
{
    const int n = int(oyuncular.size());
    if (n <= 1)
        return;
    int i = _siraNo();
    for (int adim = 0; adim < n; ++adim) {
        i = (i + 1) % n;
        if (oyun.mod != SkorModu::cokOyunculu || oyuncular.at(i).can > 0)
            break;
    }
    sira = i;
    oyuncular[i].istaka = bilardoTopla(oyuncular.at(i).istaka, 1);
}

void BilardoMac::_bitir(int kazananNo, std::optional<int> kaybedenNo)
{
    bitti = true;
    kazanan = kazananNo;
    if (kaybedenNo) {
        kaybeden = kaybedenNo;
    } else if (oyuncular.size() == 2) {
        kaybeden = 1 - kazananNo;
    } else {
        kaybeden.reset();
        for (int i = 0; i < oyuncular.size(); ++i) {
            if (i == kazananNo)
                continue;
            if (!kaybeden || oyuncular.at(i).skor < oyuncular.at(*kaybeden).skor)
                kaybeden = i;
        }
    }
}

void BilardoMac::_puanVer(BilardoOyuncu& o, int puan)
{
    if (oyun.frameOyunu())
        o.framePuani = bilardoTopla(o.framePuani, puan);
    else
        o.skor = bilardoTopla(o.skor, puan);
}

void BilardoMac::sayi(int puan)
{
    if (bitti || oyuncular.isEmpty())
        return;
    _yedekle();
    const int i = _siraNo();
    BilardoOyuncu& o = oyuncular[i];
    _puanVer(o, puan);
    o.seri = bilardoTopla(o.seri, puan);
    o.enIyiSeri = std::max(o.enIyiSeri, o.seri);
    const bool skoraGitti = !oyun.frameOyunu();
    if (skoraGitti && (oyun.mod == SkorModu::hedefSayi || oyun.mod == SkorModu::topPuani) && o.skor >= hedef)
        _bitir(i);
}

void BilardoMac::iska()
{
    if (bitti || oyuncular.isEmpty())
        return;
    _yedekle();
    oyuncular[_siraNo()].seri = 0;
    _siraGec();
}

void BilardoMac::faul(int ceza)
{
    if (bitti || oyuncular.isEmpty())
        return;
    _yedekle();
    const int i = _siraNo();
    oyuncular[i].seri = 0;
    // Only a head-to-head match has an obvious receiver of the penalty.
    if (oyuncular.size() == 2)
        _puanVer(oyuncular[1 - i], ceza);
    _siraGec();
}

void BilardoMac::frameKazandi(int oyuncu)
{
    if (bitti || !_gecerli(oyuncu))
        return;
    _yedekle();
    oyuncular[oyuncu].skor = bilardoTopla(oyuncular.at(oyuncu).skor, 1);
    for (BilardoOyuncu& p : oyuncular) {
        p.framePuani = 0;
        p.seri = 0;
    }
    sira = (oyuncu + 1) % int(oyuncular.size());
    if (oyuncular.at(oyuncu).skor >= hedef)
        _bitir(oyuncu);
}

void BilardoMac::canKaybetti(int oyuncu)
{
    if (bitti || !_gecerli(oyuncu))
        return;
    _yedekle();
    BilardoOyuncu& o = oyuncular[oyuncu];
    if (o.can > 0)
        --o.can;
    int sonCanli = -1;
    int canli = 0;
    for (int i = 0; i < oyuncular.size(); ++i) {
        if (oyuncular.at(i).can > 0) {
            ++canli;
            sonCanli = i;
        }
    }
    if (canli == 1) {
        // The player who just lost a life may still be the last one alive
        // (a lone player); a winner is never its own loser.
        _bitir(sonCanli, sonCanli != oyuncu ? std::optional<int>(oyuncu) : std::nullopt);
    } else if (oyuncu == _siraNo() && oyuncular.at(oyuncu).can == 0) {
        _siraGec();
    }
}

void BilardoMac::elleBitir(std::optional<int> kazananNo)
{
    if (bitti || oyuncular.isEmpty())
        return;
    if (kazananNo && !_gecerli(*kazananNo))
        return;
    _yedekle();
    int k = 0;
    if (kazananNo) {
        k = *kazananNo;
    } else {
        for (int i = 1; i < oyuncular.size(); ++i)
            if (oyuncular.at(i).skor > oyuncular.at(k).skor)
                k = i;
    }
    _bitir(k);
}

void BilardoMac::rovans()
{
    _yedekle();
    macNo = bilardoTopla(macNo, 1);
    for (BilardoOyuncu& p : oyuncular) {
        p.skor = 0;
        p.framePuani = 0;
        p.seri = 0;
        p.enIyiSeri = 0;
        p.istaka = 0;
        p.can = oyun.mod == SkorModu::cokOyunculu ? hedef : 0;
    }
    bitti = false;
    kazanan.reset();
    kaybeden.reset();
    hesapYazildi = false;
    sira = 0;
    if (!oyuncular.isEmpty())
        oyuncular.first().istaka = 1;
}

void BilardoMac::geriAl()
{
    if (_geriAlmaYigini.isEmpty())
        return;
    const json::Object anlik = _geriAlmaYigini.takeLast();
    const auto onceki = fromJson(anlik);
    if (!onceki)
        return;
    const auto ortak = std::min(oyuncular.size(), onceki->oyuncular.size());
    for (qsizetype i = 0; i < ortak; ++i)
        oyuncular[i] = onceki->oyuncular.at(i);
    hedef = onceki->hedef;
    sira = onceki->sira;
    bitti = onceki->bitti;
    kazanan = onceki->kazanan;
    kaybeden = onceki->kaybeden;
    // The snapshot's indexes were checked against its own list; the list
    // held now may be shorter.
    sira = _siraNo();
    if (kazanan && !_gecerli(*kazanan))
        kazanan.reset();
    if (kaybeden && !_gecerli(*kaybeden))
        kaybeden.reset();
}

json::Object BilardoMac::toJson() const
{
    json::Object o;
    o["oyun"] = oyun.toJson();
    o["hedef"] = hedef;
    o["ucret"] = json::enumYaz(ucret);
    json::Array liste;
    liste.reserve(std::size_t(oyuncular.size()));
    for (const BilardoOyuncu& p : oyuncular)
        liste.push_back(p.toJson());
    o["oyuncular"] = std::move(liste);
    o["sira"] = sira;
    o["bitti"] = bitti;
    if (kazanan)
        o["kazanan"] = *kazanan;
    if (kaybeden)
        o["kaybeden"] = *kaybeden;
    o["hesapYazildi"] = hesapYazildi;
    if (macNo > 1)
        o["macNo"] = macNo;
    return o;
}

std::optional<BilardoMac> BilardoMac::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    const BilardoOyunu oyun = BilardoOyunu::fromJson(json::jMap(j["oyun"]));
    const int hedef = intOku(j["hedef"], oyun.hedef);
    QList<BilardoOyuncu> oyuncular;
    for (const json::Object& p : json::jMaps(j["oyuncular"]))
        oyuncular.append(BilardoOyuncu::fromJson(p));
    if (oyuncular.isEmpty())
        return std::nullopt;
    BilardoMac mac(hedef, oyun, oyuncular, json::jEnum(j["ucret"], BilardoUcret::masaBasi));
    mac.macNo = intOku(j["macNo"], 1);
    // The stored lives and visits win over what the constructor set.
    mac.oyuncular = oyuncular;
    // A cue index past either end means the player at that end.
    mac.sira = std::clamp(intOku(j["sira"], 0), 0, int(oyuncular.size()) - 1);
    mac.bitti = json::jBool(j["bitti"]);
    mac.kazanan = indeksOku(j["kazanan"], oyuncular.size());
    mac.kaybeden = indeksOku(j["kaybeden"], oyuncular.size());
    mac.hesapYazildi = json::jBool(j["hesapYazildi"]);
    return mac;
}
