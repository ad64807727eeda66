#include "data/pool/qor_pool.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/duyurucu.h"
#include "data/parcalar/bilardo_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/qr_islemleri.h"

#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString kodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar → zelvanto QOR-POOL bölümünden "
                       u"masanın kodunu kontrol et."_s;

// A number of a tablet's message as a whole number, cut toward zero and
// held within the bounds; none for anything that is not a number. A real
// beyond every whole number lands on the nearer bound.
std::optional<qint64> sayi(const json::Value& v, qint64 enAz, qint64 enCok)
{
    switch (v.kind()) {
    case boost::json::kind::int64:
        return std::clamp<qint64>(v.get_int64(), enAz, enCok);
    case boost::json::kind::uint64:
        return v.get_uint64() > std::uint64_t(enCok) ? enCok : std::clamp<qint64>(qint64(v.get_uint64()), enAz, enCok);
    case boost::json::kind::double_: {
        const double d = std::trunc(v.get_double());
        if (std::isnan(d))
            return std::nullopt;
        // Compared as reals first: the widest bounds are not exact reals.
        if (d >= double(enCok))
            return enCok;
        if (d <= double(enAz))
            return enAz;
        return std::clamp<qint64>(qint64(d), enAz, enCok);
    }
    default:
        return std::nullopt;
    }
}

// Without bounds beyond those of an int: player indexes.
std::optional<int> poolTamSayi(const json::Value& v)
{
    const auto n = sayi(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

QString poolMetni(const json::Object& o)
{
    return QString::fromStdString(json::yaz(o));
}

bool sureBekliyor(const DareStore& d, const QString& masaId)
{
    return std::any_of(d.qrIstekleri.begin(), d.qrIstekleri.end(),
                       [&](const QrIstek& i) { return i.tip == u"sure"_s && i.masa == masaId; });
}

// The table whose pool code this is: the first entry that holds it. Every
// code is compared in full so that the answer's timing tells nothing.
std::optional<QString> poolKodunMasasi(const DareStore& d, const QString& kod)
{
    std::optional<QString> bulunan;
    if (kod.isEmpty())
        return bulunan;
    for (const auto& [masaId, k] : d.poolKodlari)
        if (sabitSureliEsit(k, kod) && !bulunan)
            bulunan = masaId;
    return bulunan;
}

QString birimi(const BilardoOyunu& o)
{
    return o.frameOyunu() ? u"frame"_s : birim(o.mod);
}

// Any path and method but the tablets' upgrade gets the page: a tablet
// opens the register's address, with or without a path or a code.
http::Yanit poolSayfaYaniti(const http::Istek&, const QHostAddress&)
{
    http::Yanit y;
    y.durum = 200;
    y.tur = "text/html; charset=utf-8";
    y.govde = QorPool::sayfa();
    return y;
}

} // namespace

QorPool::QorPool(DareStore& d, AppSettings& ayarlar, QObject* ust)
    : ModulluServis(d, ayarlar, Modul::qorPool, ust),
      _soket(d,
             {.yol = "/pool",
              .ad = u"zelvanto QOR-POOL"_s,
              .olayTuru = u"qor_pool"_s,
              .enUzunMetin = enUzunMetin,
              // A body is read through and dropped: whatever is posted, the
              // answer is the page.
              .fazlasiOkunur = true,
              .digerleri = poolSayfaYaniti,
              .kodSayisi = [&d] { return qsizetype(d.poolKodlari.size()); }},
             http::SoketSunucusu::isleyiciler<Baglanti>([this](const BaglantiP& b, const json::Object& m) { mesaj(b, m); },
                                                        [this](const BaglantiP& b, int) { bitti(b); }))
{
}

QorPool::~QorPool()
{
    durdur();
}

qsizetype QorPool::tabletSayisi(const QString& masaId) const
{
    const auto it = _soketler.constFind(masaId);
    return it == _soketler.cend() ? 0 : qsizetype(it->size());
}

const QByteArray& QorPool::sayfa()
{
    static const QByteArray html = [] {
        QFile f(u":/assets/qor_pool/qor_pool.html"_s);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    return html;
}

bool QorPool::baslat()
{
    if (_soket.acik())
        return true;
    if (std::optional<QString> h =
            _soket.ac(_ag.adres, _ag.port, _ag.port, _ag.nabiz, _ag.tik, [this] { herkeseGonder(); })) {
        _hata = std::move(h);
        Q_EMIT degisti();
        return false;
    }
    _dinleyici = connect(&_d, &DareStore::degisti, this, &QorPool::herkeseGonder);
    _hata.reset();
    Q_EMIT degisti();
    return true;
}

void QorPool::durdur()
{
    if (!_soket.acik())
        return;
    disconnect(_dinleyici);
    // Emptied before the first close, so that the ends find nothing to undo.
    std::vector<BaglantiP> hepsi;
    for (const std::vector<BaglantiP>& l : std::as_const(_soketler))
        hepsi.insert(hepsi.end(), l.begin(), l.end());
    _soketler.clear();
    for (const BaglantiP& b : hepsi) {
        b->masaId.reset();
        b->sonDurum.reset();
        kapat(b);
    }
    // Connections still unpaired go too.
    _soket.kapat();
    Q_EMIT degisti();
}

QStringList QorPool::adresler() const
{
    const quint16 p = dinlenenPort() ? dinlenenPort() : _ag.port;
    QStringList l;
    for (const QString& a : ag::adresler(true))
        l << u"http://"_s + a + u':' + QString::number(p);
    return l;
}

void QorPool::cerceveDene(const std::optional<QString>& masaId, const QString& m,
                          const std::function<void(const QString&)>& giden)
{
    auto b = std::make_shared<Baglanti>();
    b->adres = u"127.0.0.1"_s;
    b->giden = giden;
    b->masaId = masaId;
    if (masaId)
        _soketler[*masaId].push_back(b);
    _soket.cerceve(b, m);
    // Leaves quietly: a connection without a socket never told anyone it came.
    b->kapandi = true;
    if (b->masaId)
        if (const auto it = _soketler.find(*b->masaId); it != _soketler.end())
            std::erase(*it, b);
}

void QorPool::mesaj(const BaglantiP& b, const json::Object& o)
{
    if (!b->masaId) {
        if (json::jStr(json::Okuyucu(o)["tip"]) == u"merhaba"_s)
            merhaba(b, o);
        return;
    }
    // A repeated hello goes to the requests too, which ignore it.
    komut(*b->masaId, o, b);
}

void QorPool::merhaba(const BaglantiP& b, const json::Object& m, bool sirada)
{
    // An address that tried too many wrong codes: closed without a word.
    // The page forgets its code only on a refusal, so a tablet whose code
    // is right keeps it and comes back.
    if (!_soket.denenebilir(b->adres)) {
        kapat(b);
        return;
    }
    const json::Value& k = json::Okuyucu(m)["kod"];
    QString kod = json::jStr(k);
    if (k.is_int64() || k.is_uint64())
        kod = QString::fromStdString(json::yaz(k));
    kod = kod.trimmed();
    // A code is compared only when the port's allowance of wrong codes has
    // room; else it waits its turn, or the connection is closed without a
    // word (as for a locked address) when the line is full.
    if (!sirada)
        switch (_soket.sira(b, kod, [this, b, m] { merhaba(b, m, true); })) {
        case ag::EslesmeSirasi::Sonuc::simdi: break;
        case ag::EslesmeSirasi::Sonuc::bekliyor: return;
        case ag::EslesmeSirasi::Sonuc::dolu: kapat(b); return;
        }
    const std::optional<QString> masaId = poolKodunMasasi(_d, kod);
    const Station* st = masaId ? _d.stationById(*masaId) : nullptr;
    if (!st || !st->bilardo() || !_ayarlar.modulAcik(Modul::qorPool)) {
        if (!masaId)
            _soket.yanlisKod(b->adres);
        yaz(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(kodYok)}});
        kapat(b);
        return;
    }
    _soket.eslesti(b, b->adres, kod);
    const QString id = *masaId;
    b->masaId = id;
    _soketler[id].push_back(b);
    json::Array urunler;
    if (_d.urunSatisi()) {
        const json::Object menu = QrIslemleri::qrMenuVerisi(_d);
        urunler = json::jList(json::Okuyucu(menu)["urunler"]);
    }
    yaz(b, json::Object{{"tip", "menu"}, {"urunler", std::move(urunler)}});
    gonder(id, b, true);
    OlayIslemleri::olayKaydet(_d, u"qor_pool"_s, st->name + u": zelvanto QOR-POOL tableti bağlandı"_s, id);
    Q_EMIT degisti();
}

void QorPool::bitti(const BaglantiP& b)
{
    b->kapandi = true;
    b->sonDurum.reset();
    if (!b->masaId)
        return;
    const auto it = _soketler.find(*b->masaId);
    b->masaId.reset();
    if (it == _soketler.end())
        return;
    std::erase(*it, b);
    Q_EMIT degisti();
}

void QorPool::gonder(const QString& masaId, const BaglantiP& b, bool zorla)
{
    if (!b || b->kapandi)
        return;
    QString m = poolMetni(durum(masaId, saat::simdi()));
    if (!zorla && b->sonDurum == m)
        return;
    b->sonDurum = m;
    http::SoketSunucusu::yaz(b, m);
}

void QorPool::herkeseGonder()
{
    // Copies: a send may end a connection and change the lists.
    const QMap<QString, std::vector<BaglantiP>> hepsi = _soketler;
    for (auto it = hepsi.cbegin(); it != hepsi.cend(); ++it)
        for (const BaglantiP& b : it.value())
            gonder(it.key(), b);
}

json::Object QorPool::durum(const QString& masaId, const Tarih& an) const
{
    const Station* st = _d.stationById(masaId);
    if (!st)
        return json::Object{{"tip", "durum"}, {"yok", true}};
    json::Object o;
    o["tip"] = "durum";
    o["isletme"] = json::str(_ayarlar.isletmeAdi);
    o["masa"] = json::Object{{"ad", json::str(st->name)},
                             {"tur", json::str(st->psType)},
                             {"kenar", qint64(st->kenarRengi())},
                             {"cuha", qint64(st->cuhaRengi())},
                             {"cepli", st->cepli()}};
    o["durum"] = json::enumYaz(DareIslemleri::stateOf(_d, masaId, an));
    const Session* s = DareIslemleri::sessionOf(_d, masaId);
    if (!s) {
        json::Array oyunlar;
        for (const BilardoOyunu& b : bilardoOyunlari(st->psType))
            oyunlar.push_back(json::Object{{"ad", json::str(b.ad)},
                                           {"mod", json::enumYaz(b.mod)},
                                           {"hedef", b.hedef},
                                           {"birim", json::str(birimi(b))}});
        o["oyunlar"] = std::move(oyunlar);
        o["talepBekliyor"] = sureBekliyor(_d, masaId);
        return o;
    }
    o["gecen"] = s->oynanan(an) / Tarih::usSaniye;
    if (const std::optional<Tarih> son = s->plannedEnd())
        o["kalan"] = (son->us() - an.us()) / Tarih::usSaniye;
    o["tutar"] = DareIslemleri::anlikToplam(_d, masaId, an);
    o["hesapIstendi"] = s->hesapIsteyen.has_value();
    if (s->bilardo) {
        json::Object mac = s->bilardo->toJson();
        json::Array toplar;
        for (const BilardoTopu& t : s->bilardo->oyun.toplar)
            toplar.push_back(json::Array{json::str(t.ad), t.puan});
        mac["toplar"] = std::move(toplar);
        mac["geriAlinabilir"] = s->bilardo->geriAlinabilir();
        o["mac"] = std::move(mac);
    }
    return o;
}

// --- the tablets' requests ------------------------------------------------------

void QorPool::istekEkle(const Station& masa, const QString& tur, SiraliHarita<QString, qint64> kalemler,
                        const QString& notMetni, std::optional<json::Object> detay)
{
    // Two requests in one tick of the clock must not share an id, or the
    // second is taken for a repeat of the first and dropped: the store's
    // running counter (the last part of its fresh ids) follows the time.
    const QString y = _d.yeniId(QString());
    QrIstek i;
    i.id = u"pool_"_s + QString::number(saat::simdi().us()) + u'_' + y.mid(y.lastIndexOf(u'_') + 1);
    i.tip = tur;
    i.masa = masa.id;
    i.masaAdi = masa.name;
    i.kalemler = std::move(kalemler);
    i.notMetni = notMetni;
    i.detay = std::move(detay);
    i.zaman = saat::simdi();
    QrIslemleri::qrIstekleriniEkle(_d, {i});
}

void QorPool::komut(const QString& masaId, const json::Object& m, const BaglantiP& b)
{
    const Station* st = _d.stationById(masaId);
    if (!st)
        return;
    const json::Okuyucu j(m);
    const QString tip = json::jStr(j["tip"]);
    const bool acik = DareIslemleri::sessionOf(_d, masaId) != nullptr;
    const auto cevap = [&](const QString& yazi) { yaz(b, json::Object{{"tip", "mesaj"}, {"yazi", json::str(yazi)}}); };

    if (tip == u"skor"_s) {
        skor(masaId, m);
    } else if (tip == u"cagir"_s) {
        istekEkle(*st, u"garson"_s);
        cevap(u"Personel çağrıldı."_s);
    } else if (tip == u"hesap"_s) {
        if (!acik) {
            cevap(u"Masada açık hesap yok."_s);
            return;
        }
        istekEkle(*st, u"hesap"_s);
        cevap(u"Hesap istendi. Personel geliyor."_s);
    } else if (tip == u"siparis"_s) {
        siparis(masaId, m, b);
    } else if (tip == u"sure"_s) {
        sureIstegi(masaId, m, b);
    }
}

void QorPool::skor(const QString& masaId, const json::Object& m)
{
    const json::Okuyucu j(m);
    const QString islem = json::jStr(j["islem"]);
    static const QStringList islemler{u"sayi"_s, u"iska"_s,   u"faul"_s,  u"frame"_s,
                                      u"can"_s,  u"geriAl"_s, u"bitir"_s, u"rovans"_s};
    if (!islemler.contains(islem))
        return;
    const int deger = int(sayi(j["deger"], 1, 20).value_or(1));
    const int oyuncu = poolTamSayi(j["oyuncu"]).value_or(-1);
    // Told also when nothing changed: every tablet of the table is brought
    // back to what the match really is.
    (void)BilardoIslemleri::macAdimi(_d, masaId, [&](BilardoMac& mac) {
        const bool gecerli = oyuncu >= 0 && oyuncu < mac.oyuncular.size();
        if (islem == u"sayi"_s)
            mac.sayi(deger);
        else if (islem == u"iska"_s)
            mac.iska();
        else if (islem == u"faul"_s)
            mac.faul(deger);
        else if (islem == u"frame"_s) {
            if (gecerli)
                mac.frameKazandi(oyuncu);
        } else if (islem == u"can"_s) {
            if (gecerli)
                mac.canKaybetti(oyuncu);
        } else if (islem == u"geriAl"_s)
            mac.geriAl();
        else if (islem == u"bitir"_s)
            mac.elleBitir(gecerli ? std::optional<int>(oyuncu) : std::nullopt);
        else if (islem == u"rovans"_s && mac.bitti)
            mac.rovans();
    });
}

void QorPool::siparis(const QString& masaId, const json::Object& m, const BaglantiP& b)
{
    if (!DareIslemleri::sessionOf(_d, masaId)) {
        yaz(b, json::Object{{"tip", "mesaj"}, {"yazi", json::str(u"Sipariş için masada süre açık olmalı."_s)}});
        return;
    }
    const json::Value& k = json::Okuyucu(m)["kalemler"];
    if (!k.is_object())
        return;
    SiraliHarita<QString, qint64> kalemler;
    for (const auto& [anahtar, deger] : k.get_object()) {
        const qint64 adet = sayi(deger, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()).value_or(0);
        if (adet < 1 || adet > DareStore::enCokSiparisAdedi)
            continue;
        const QString urunId = json::qstr(std::string_view(anahtar.data(), anahtar.size()));
        if (!DareIslemleri::urun(_d, urunId))
            continue;
        kalemler.insert(urunId, adet);
    }
    if (kalemler.isEmpty())
        return;
    istekEkle(*_d.stationById(masaId), u"siparis"_s, std::move(kalemler));
    yaz(b, json::Object{{"tip", "mesaj"}, {"yazi", json::str(u"Siparişin kasaya gitti."_s)}});
}

void QorPool::sureIstegi(const QString& masaId, const json::Object& m, const BaglantiP& b)
{
    if (DareIslemleri::sessionOf(_d, masaId))
        return;
    const auto cevap = [&](const QString& yazi) { yaz(b, json::Object{{"tip", "mesaj"}, {"yazi", json::str(yazi)}}); };
    if (sureBekliyor(_d, masaId)) {
        cevap(u"Talebin kasada, onay bekleniyor."_s);
        return;
    }
    const Station* st = _d.stationById(masaId);
    const json::Okuyucu j(m);
    const json::Value& bos = j["bos"];
    if (bos.is_bool() && bos.get_bool()) {
        istekEkle(*st, u"sure"_s, {}, u"Boş talep · müşteriyle görüşülecek"_s);
        cevap(u"Talebin kasaya gitti. Görevli seninle görüşecek."_s);
        return;
    }

    std::optional<BilardoOyunu> oyun;
    if (j["oyun"].is_string()) {
        const QString ad = json::jStr(j["oyun"]);
        for (const BilardoOyunu& o : bilardoOyunlari(st->psType))
            if (o.ad == ad) {
                oyun = o;
                break;
            }
    }
    QStringList adlar;
    bool adVar = false;
    if (j["oyuncular"].is_array()) {
        for (const json::Value& v : j["oyuncular"].get_array()) {
            if (adlar.size() == 12)
                break;
            const QString ad = v.is_string() ? json::jStr(v) : QString::fromStdString(json::yaz(v));
            adlar << es_girdisi::kes(ad.trimmed(), 30);
            adVar = true;
        }
    }
    const qint64 kisi = adVar ? adlar.size() : sayi(j["kisi"], 1, 12).value_or(2);
    const qint64 dakika = sayi(j["sure"], 0, 1440).value_or(0);
    BilardoUcret ucret = json::jEnum(j["ucret"], BilardoUcret::masaBasi);
    if (!oyun && ucret == BilardoUcret::kaybedenOder)
        ucret = BilardoUcret::masaBasi;
    const qint64 hedef = sayi(j["hedef"], 1, 999).value_or(oyun ? oyun->hedef : 0);

    json::Object detay;
    if (oyun) {
        detay["oyun"] = json::str(oyun->ad);
        detay["hedef"] = hedef;
    }
    QStringList oyuncular;
    for (qint64 n = 0; n < kisi; ++n) {
        const QString ad = n < adlar.size() ? adlar[int(n)] : QString();
        oyuncular << (ad.isEmpty() ? u"Oyuncu "_s + QString::number(n + 1) : ad);
    }
    detay["oyuncular"] = json::strsYaz(oyuncular);
    detay["kisi"] = kisi;
    detay["sure"] = dakika;
    detay["ucret"] = json::enumYaz(ucret);

    const QString oyunParcasi = oyun ? oyun->ad + u" · hedef "_s + QString::number(hedef) : u"Skorsuz"_s;
    const QString sureParcasi = dakika == 0        ? u"süresiz"_s
                                : dakika % 60 == 0 ? QString::number(dakika / 60) + u" saat"_s
                                                   : QString::number(dakika) + u" dk"_s;
    istekEkle(*st, u"sure"_s, {},
              QStringList{oyunParcasi, oyuncular.join(u", "_s), sureParcasi, QLocale(QLocale::Turkish).toLower(etiket(ucret))}.join(u" · "_s),
              std::move(detay));
    cevap(u"Talebin kasaya gitti. Onaylanınca masa açılır."_s);
}
