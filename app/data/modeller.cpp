#include "data/modeller.h"

#include "core/saat.h"
#include "data/parcalar/stok_islemleri.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

// --- station kinds ---------------------------------------------------------------

const QStringList& bilardoTurleri()
{
    static const QStringList turler{u"Karambol"_s, u"Pool"_s,         u"Snooker"_s,
                                    u"Piramit"_s,  u"Özel bilardo"_s, u"Diğer masa"_s};
    return turler;
}

bool bilardoTuru(const QString& tur)
{
    return bilardoTurleri().contains(tur);
}

bool cepliTur(const QString& tur)
{
    return bilardoTuru(tur) && tur != u"Karambol"_s && tur != u"Diğer masa"_s;
}

bool kolsuzTur(const QString& tur)
{
    return tur == u"Simülatör"_s || tur == u"PC"_s || bilardoTuru(tur);
}

std::pair<quint32, quint32> bilardoVarsayilanRenk(const QString& tur)
{
    if (tur == u"Karambol"_s)
        return {0xFF5A3A22u, 0xFF1F5A8Cu};
    if (tur == u"Snooker"_s)
        return {0xFF6E2A22u, 0xFF175A3Au};
    if (tur == u"Piramit"_s)
        return {0xFF6E2A22u, 0xFF1D5E4Au};
    if (tur == u"Diğer masa"_s)
        return {0xFF5A3A22u, 0xFF3A4A44u};
    return {0xFF1B1B1Du, 0xFF1D6A47u};
}

// --- station ---------------------------------------------------------------------

namespace {

// A colour is kept only when it was stored as a whole number.
std::optional<qint64> renkOku(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64() && v.get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v.get_uint64());
    return std::nullopt;
}

} // namespace

bool Station::simulator() const
{
    return psType == u"Simülatör"_s;
}

bool Station::pc() const
{
    return psType == u"PC"_s;
}

quint32 Station::kenarRengi() const
{
    return kenar ? quint32(*kenar & 0xFFFFFFFF) : bilardoVarsayilanRenk(psType).first;
}

quint32 Station::cuhaRengi() const
{
    return cuha ? quint32(*cuha & 0xFFFFFFFF) : bilardoVarsayilanRenk(psType).second;
}

json::Object Station::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["psType"] = json::str(psType);
    o["alan"] = json::str(alan);
    if (kenar)
        o["kenar"] = *kenar;
    if (cuha)
        o["cuha"] = *cuha;
    return o;
}

Station Station::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    Station s;
    s.id = json::jStr(j["id"]);
    s.name = json::jStr(j["name"]);
    s.psType = json::jStr(j["psType"], u"PS5"_s);
    s.alan = json::jStr(j["alan"], u"Ana salon"_s);
    s.kenar = renkOku(j["kenar"]);
    s.cuha = renkOku(j["cuha"]);
    return s;
}

// --- game ------------------------------------------------------------------------

bool Game::oynanir(const QString& cihaz) const
{
    if (platformlar.isEmpty())
        return true;
    return platformlar.contains(cihaz == u"PS5 Pro"_s ? u"PS5"_s : cihaz);
}

json::Object Game::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["maxPlayers"] = maxPlayers;
    o["kategori"] = json::str(kategori);
    o["platformlar"] = json::strsYaz(platformlar);
    o["psPlus"] = psPlus;
    o["aktif"] = aktif;
    return o;
}

Game Game::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    Game g;
    g.id = json::jStr(j["id"]);
    g.name = json::jStr(j["name"]);
    g.maxPlayers = int(std::clamp<qint64>(json::jInt(j["maxPlayers"], 4), std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
    g.kategori = json::jStr(j["kategori"]);
    g.platformlar = json::jStrs(j["platformlar"]);
    g.platformlar.removeDuplicates();
    g.psPlus = json::jBool(j["psPlus"], false);
    g.aktif = json::jBool(j["aktif"], true);
    return g;
}

// --- product ---------------------------------------------------------------------

QStringList Product::barkodlar() const
{
    QStringList sonuc;
    for (const QString& parca : barkod.split(u','))
        if (const QString b = parca.trimmed(); !b.isEmpty())
            sonuc.append(b);
    return sonuc;
}

json::Object Product::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["price"] = price;
    o["kategori"] = json::str(kategori);
    o["barkod"] = json::str(barkod);
    o["stokTakibi"] = stokTakibi;
    o["stok"] = stok;
    o["kritikStok"] = kritikStok;
    o["maliyet"] = maliyet;
    o["hizli"] = hizli;
    o["aktif"] = aktif;
    return o;
}

Product Product::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    Product p;
    p.id = json::jStr(j["id"]);
    p.name = json::jStr(j["name"]);
    p.price = json::jInt(j["price"]);
    p.kategori = json::jStr(j["kategori"], u"Diğer"_s);
    p.barkod = json::jStr(j["barkod"]);
    p.stokTakibi = json::jBool(j["stokTakibi"], true);
    // Counts of units, held to what a stock may hold however they were
    // written, so the sums made of them stay far inside qint64.
    constexpr qint64 enFazla = StokIslemleri::enBuyukAdet;
    p.stok = std::clamp<qint64>(json::jInt(j["stok"]), -enFazla, enFazla);
    p.kritikStok = std::clamp<qint64>(json::jInt(j["kritikStok"]), -enFazla, enFazla);
    p.maliyet = json::jInt(j["maliyet"]);
    p.hizli = json::jBool(j["hizli"], true);
    p.aktif = json::jBool(j["aktif"], true);
    return p;
}

// --- equipment -------------------------------------------------------------------

json::Object OturumEkipmani::toJson() const
{
    json::Object o;
    o["id"] = json::str(id);
    o["ekipmanId"] = json::str(ekipmanId);
    o["ad"] = json::str(ad);
    o["fiyat"] = fiyat;
    o["saatlik"] = saatlik;
    o["bas"] = json::tarihYaz(bas);
    if (bit)
        o["bit"] = json::tarihYaz(bit);
    return o;
}

OturumEkipmani OturumEkipmani::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);
    OturumEkipmani e;
    e.id = json::jStr(j["id"]);
    e.ekipmanId = json::jStr(j["ekipmanId"]);
    e.ad = json::jStr(j["ad"]);
    e.fiyat = json::jInt(j["fiyat"]);
    e.saatlik = json::jBool(j["saatlik"], false);
    e.bas = json::jTarih(j["bas"]);
    e.bit = json::jTarihN(j["bit"]);
    return e;
}

// --- session ---------------------------------------------------------------------

Session::Session(const Station& station_, const Tarih& startedAt_, const SessionConfig& ilkConfig,
                 std::optional<qint64> plannedMinutes_, bool oyunsuz_, std::optional<QString> musteriId_)
    : station(station_),
      startedAt(startedAt_),
      plannedMinutes(plannedMinutes_),
      oyunsuz(oyunsuz_),
      musteriId(std::move(musteriId_)),
      phases{SessionPhase{startedAt_, ilkConfig}},
      bill(u"A-"_s + QString::number(startedAt_.ms()), station_.name)
{
}

std::optional<SessionConfig> Session::config() const
{
    for (auto it = phases.crbegin(); it != phases.crend(); ++it)
        if (it->config)
            return it->config;
    return std::nullopt;
}

bool Session::duraklatildi() const
{
    if (endedAt)
        return false;
    return !phases.isEmpty() && !phases.last().config;
}

qint64 Session::duraklamaSuresi(std::optional<Tarih> an) const
{
    const Tarih son = endedAt ? *endedAt : (an ? *an : saat::simdi());
    qint64 toplam = 0;
    for (qsizetype i = 0; i < phases.size(); ++i) {
        if (phases.at(i).config)
            continue;
        const Tarih& bas = phases.at(i).start;
        const Tarih& bit = i + 1 < phases.size() ? phases.at(i + 1).start : son;
        if (bit.isAfter(bas))
            toplam += bas.usTo(bit);
    }
    return toplam;
}

std::optional<Tarih> Session::plannedEnd() const
{
    if (!plannedMinutes)
        return std::nullopt;
    return startedAt.addMins(*plannedMinutes).addUs(duraklamaSuresi());
}

qint64 Session::oynanan(const Tarih& an) const
{
    const Tarih son = endedAt ? *endedAt : an;
    return startedAt.usTo(son) - duraklamaSuresi(an);
}

json::Object Session::toJson() const
{
    json::Object o;
    o["station"] = station.toJson();
    o["startedAt"] = json::tarihYaz(startedAt);
    o["plannedMinutes"] = plannedMinutes ? json::Value(*plannedMinutes) : json::Value();
    if (butce)
        o["butce"] = *butce;
    if (onOdeme)
        o["onOdeme"] = *onOdeme;
    if (onOdemeYontem)
        o["onOdemeYontem"] = json::enumYaz(*onOdemeYontem);
    o["oyunsuz"] = oyunsuz;
    o["musteriId"] = json::str(musteriId);
    o["not"] = json::str(not_);
    o["kolIds"] = json::strsYaz(kolIds);
    o["ucretsiz"] = ucretsiz;
    if (hesapIsteyen)
        o["hesapIsteyen"] = json::str(*hesapIsteyen);
    o["emanetler"] = json::strsYaz(emanetler);
    if (bilardo)
        o["bilardo"] = bilardo->toJson();
    o["endedAt"] = json::tarihYaz(endedAt);
    json::Array fazlar;
    fazlar.reserve(std::size_t(phases.size()));
    for (const SessionPhase& p : phases)
        fazlar.push_back(p.toJson());
    o["phases"] = std::move(fazlar);
    o["bill"] = bill.toJson();
    if (!ekipmanlar.isEmpty()) {
        json::Array liste;
        for (const OturumEkipmani& e : ekipmanlar)
            liste.push_back(e.toJson());
        o["ekipmanlar"] = std::move(liste);
    }
    if (!birlesenler.isEmpty()) {
        json::Array liste;
        for (const json::Object& b : birlesenler)
            liste.push_back(b);
        o["birlesenler"] = std::move(liste);
    }
    if (!birlesenOdemeler.empty()) {
        json::Array liste;
        for (qint64 no : birlesenOdemeler)
            liste.push_back(no);
        o["birlesenOdemeler"] = std::move(liste);
    }
    json::Array tasimalar;
    for (const Aktarma& a : aktarmalar) {
        json::Object m;
        m["saat"] = json::tarihYaz(a.saat);
        m["eski"] = json::str(a.eski);
        m["yeni"] = json::str(a.yeni);
        tasimalar.push_back(std::move(m));
    }
    o["aktarmalar"] = std::move(tasimalar);
    return o;
}

std::optional<Session> Session::fromJson(const json::Object& obj)
{
    const json::Okuyucu j(obj);

    // Read as tolerantly as every other field: a session that fails here
    // would take an open bill with its payments out of the next save.
    const json::Value& isteyen = j["hesapIsteyen"];
    const json::Value& birlesenOdeme = j["birlesenOdemeler"];

    Session s;
    s.station = Station::fromJson(json::jMap(j["station"]));
    s.startedAt = json::jTarih(j["startedAt"]);
    s.plannedMinutes = json::jIntN(j["plannedMinutes"]);
    s.butce = json::jIntN(j["butce"]);
    s.onOdeme = json::jIntN(j["onOdeme"]);
    if (!j["onOdemeYontem"].is_null())
        s.onOdemeYontem = json::jEnum(j["onOdemeYontem"], PayMethod::nakit);
    s.oyunsuz = json::jBool(j["oyunsuz"], false);
    s.musteriId = json::jStrN(j["musteriId"]);
    s.not_ = json::jStr(j["not"]);
    s.kolIds = json::jStrs(j["kolIds"]);
    s.ucretsiz = json::jBool(j["ucretsiz"], false);
    s.hesapIsteyen = json::jStrN(isteyen);
    s.emanetler = json::jStrs(j["emanetler"]);
    if (j["bilardo"].is_object())
        s.bilardo = BilardoMac::fromJson(j["bilardo"].get_object());
    s.endedAt = json::jTarihN(j["endedAt"]);
    for (const json::Object& p : json::jMaps(j["phases"]))
        s.phases.append(SessionPhase::fromJson(p));
    QList<qint64> yazilanNolar;
    s.bill = Bill::fromJson(json::jMap(j["bill"]), &yazilanNolar);
    for (const json::Object& e : json::jMaps(j["ekipmanlar"]))
        s.ekipmanlar.append(OturumEkipmani::fromJson(e));
    for (json::Object& b : json::jMaps(j["birlesenler"]))
        s.birlesenler.append(std::move(b));
    for (const json::Value& no : json::jList(birlesenOdeme))
        s.birlesenOdemeler.insert(json::jInt(no, 0));
    // A merged mark stays only with the payment written under it, under the
    // number that payment has once read: a payment renumbered onto a marked
    // number is not the merged one, and a mark that names no payment as
    // written (nor one written without a number, read as 0) is dropped, so
    // a payment taken later under that number is the table's own. Where
    // two payments were written with a marked number, both count as
    // merged: a reopen then keeps a paid amount rather than undoing one
    // taken at the other table.
    std::set<qint64> isaretli;
    for (qsizetype i = 0; i < yazilanNolar.size(); ++i)
        if (yazilanNolar[i] != 0 && s.birlesenOdemeler.contains(yazilanNolar[i]))
            isaretli.insert(s.bill.payments()[i].no);
    s.birlesenOdemeler = std::move(isaretli);
    for (const json::Object& a : json::jMaps(j["aktarmalar"])) {
        const json::Okuyucu m(a);
        s.aktarmalar.append(Aktarma{json::jTarih(m["saat"]), json::jStr(m["eski"]), json::jStr(m["yeni"])});
    }
    return s;
}
