#include "data/net/ajan_sunucusu.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_baglantisi.h"
#include "data/net/duyurucu.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

const QString ajanKodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar ekranından kodu kontrol et."_s;
const QString kendiligindenBaglanir =
    u"Bu kiralık makine firmanın JOVA eşleşmesiyle kendiliğinden bağlanır; kod gerekmez."_s;
const QString taninmadi = u"Bu kiralık makine bu kasada henüz tanınmadı. Kiralama onaylandıysa birkaç dakika "
                          u"içinde kendiliğinden bağlanır."_s;

QString ozetHex(const QString& metin)
{
    return QString::fromLatin1(QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A client station's own pairing code, compared in constant time against
// every code so that the answer's timing tells nothing about the codes.
const Station* ajanKodunMasasi(const DareStore& d, const QString& kod)
{
    const QString aranan = kod.trimmed();
    if (aranan.isEmpty())
        return nullptr;
    std::optional<QString> bulunan;
    for (const auto& [masaId, k] : d.simKodlari)
        if (sabitSureliEsit(k, aranan) && !bulunan)
            bulunan = masaId;
    return bulunan ? d.simKodundanMasa(aranan) : nullptr;
}

// An agent at a typed-in address asks what answers there.
http::Yanit ajanTanitimi(const http::Istek&, const QHostAddress&)
{
    return http::Yanit::metin(200, "zelvanto kasa");
}

} // namespace

JovaSunucu::JovaSunucu(DareStore& d, QObject* ust)
    : QObject(ust), _d(d), _isciler(new QThreadPool(this)),
      _soket(d,
             {.yol = "/jova",
              .ad = u"zelvanto QOR"_s,
              .olayTuru = u"qor"_s,
              .enUzunMetin = enUzunMetin,
              .gunlukEtiketi = u"jova"_s,
              // Every request but the agents' upgrade gets the same answer,
              // whatever its path or method.
              .digerleri = ajanTanitimi,
              .kodSayisi = [&d] { return qsizetype(d.simKodlari.size()); }},
             http::SoketSunucusu::isleyiciler<Baglanti>([this](const BaglantiP& b, const json::Object& m) { mesaj(b, m); },
                                                        [this](const BaglantiP& b, int kod) { bitti(b, kod); }))
{
    // One staff search at a time: each tries up to a million digests.
    _isciler->setMaxThreadCount(1);
}

JovaSunucu::~JovaSunucu()
{
    durdur();
    _isciler->clear();
    _isciler->waitForDone();
}

bool JovaSunucu::baslat()
{
    if (_soket.acik())
        return true;
    if (std::optional<QString> h =
            _soket.ac(_ag.adres, _ag.port, _ag.port, _ag.nabiz, _ag.tik, [this] { saniye(); })) {
        _hata = std::move(h);
        Q_EMIT degisti();
        return false;
    }

    _duyurucu = new ag::Duyurucu(this);
    _duyurucu->baslat(_ag.duyuruHedefi, _ag.duyuruPortu, _ag.duyuruAraligi,
                      [this]() -> std::optional<QByteArray> {
                          bool kullanilan = false;
                          for (const Station& s : _d.istemciMasalari())
                              kullanilan = kullanilan || _d.istemciKullanilir(s);
                          if (!kullanilan)
                              return std::nullopt;
                          return duyuruYuku();
                      });

    _dinleyici = connect(&_d, &DareStore::degisti, this, &JovaSunucu::storeDegisti);
    _hata.reset();
    Q_EMIT degisti();
    return true;
}

void JovaSunucu::durdur()
{
    if (!_soket.acik())
        return;
    disconnect(_dinleyici);
    // Emptied first: these closes leave no drop times.
    const QList<BaglantiP> acik = _soketler.values();
    _soketler.clear();
    _tuzlar.clear();
    for (const BaglantiP& b : acik)
        kapat(b);
    delete _duyurucu;
    _duyurucu = nullptr;
    // Agents not yet paired go too: none pairs with a stopped server.
    _soket.kapat();
    Q_EMIT degisti();
}

QByteArray JovaSunucu::duyuruYuku() const
{
    json::Object o;
    o["zelvanto"] = 1;
    o["salon"] = json::str(_d.ayarlar ? _d.ayarlar->isletmeAdi : QString());
    o["port"] = dinlenenPort() ? dinlenenPort() : _ag.port;
    return QByteArray::fromStdString(json::yaz(o));
}

QStringList JovaSunucu::adresler()
{
    return ag::adresler(false);
}

void JovaSunucu::cerceveDene(const std::optional<QString>& masaId, const QString& metin,
                             const std::function<void(const QString&)>& giden)
{
    auto b = std::make_shared<Baglanti>();
    b->adres = u"127.0.0.1"_s;
    b->giden = giden;
    b->masaId = masaId;
    if (masaId && !_soketler.contains(*masaId))
        _soketler.insert(*masaId, b);
    _soket.cerceve(b, metin);
    // Leaves quietly: a pairing left waiting its turn finds it gone.
    b->kapandi = true;
    if (b->masaId) {
        if (const auto it = _soketler.constFind(*b->masaId); it != _soketler.cend() && *it == b)
            _soketler.erase(it);
        _tuzlar.remove(*b->masaId);
    }
}

void JovaSunucu::mesaj(const BaglantiP& b, const json::Object& m)
{
    if (json::jStr(json::Okuyucu(m)["tip"]) == u"merhaba"_s)
        merhaba(b, m);
    else
        dagit(b, m);
}

void JovaSunucu::reddet(const BaglantiP& b, const json::Object& hata)
{
    yaz(b, hata);
    kapat(b);
}

void JovaSunucu::merhaba(const BaglantiP& b, const json::Object& m, bool sirada)
{
    const json::Okuyucu j(m);
    const QString cihaz = es_girdisi::kes(json::jStr(j["cihaz"]), enUzunCihazAdi);
    gunluk::yaz(u"jova", u"merhaba geldi: cihaz="_s + cihaz);
    if (b->masaId) {
        kapat(b);
        return;
    }
    if (!_soket.denenebilir(b->adres)) {
        reddet(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(cokYanlisKodMetni())}});
        return;
    }

    const QString kira = json::jStr(j["kira"]);
    const QString kod = json::jStr(j["kod"]).trimmed();
    if (kira.isEmpty() && !sirada) {
        // A code is compared only when the port's allowance of wrong codes
        // has room; else it waits its turn, or is refused when the line is
        // full: nothing was compared, so not as a wrong code.
        switch (_soket.sira(b, kod, [this, b, m] { merhaba(b, m, true); })) {
        case ag::EslesmeSirasi::Sonuc::simdi: break;
        case ag::EslesmeSirasi::Sonuc::bekliyor: return;
        case ag::EslesmeSirasi::Sonuc::dolu:
            reddet(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(siraDoluMetni())}});
            return;
        }
    }
    const Station* st = nullptr;
    bool kendiligindenMasa = false;
    if (kira.isEmpty()) {
        st = ajanKodunMasasi(_d, kod);
        if (st && JovaKiraIslemleri::jovaOtomatikKira(_d, st->id)) {
            st = nullptr;
            kendiligindenMasa = true;
        }
    } else {
        st = JovaKiraIslemleri::jovaKiraMasasi(_d, kira, ozetHex(json::jStr(j["anahtar"])));
    }

    if (!st && (!kira.isEmpty() || kendiligindenMasa)) {
        // Not a guessed code: nothing is counted.
        reddet(b, json::Object{{"tip", "hata"},
                               {"kira", true},
                               {"mesaj", json::str(kendiligindenMasa ? kendiligindenBaglanir : taninmadi)}});
        return;
    }
    if (!st) {
        // A flood of wrong codes from everywhere is named as such; a right
        // code still passes it.
        const bool sel = _soket.sinir().pencereDolu();
        _soket.yanlisKod(b->adres);
        reddet(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(sel ? cokYanlisKodMetni() : ajanKodYok)}});
        return;
    }

    _soket.eslesti(b, b->adres, kira.isEmpty() ? kod : QString());
    const QString masaId = st->id;
    b->masaId = masaId;
    if (const BaglantiP eski = _soketler.value(masaId); eski && eski != b) {
        // The older connection of the station is replaced, not dropped.
        eski->masaId.reset();
        kapat(eski);
    }
    _soketler.insert(masaId, b);
    _ipAdresleri.insert(masaId, b->adres);
    hizUygula(masaId);
    _kodlar.insert(masaId, kira.isEmpty() ? kod : _d.simKodu(masaId));
    _cihazlar.insert(masaId, cihaz);
    _surumler.insert(masaId, es_girdisi::kes(json::jStr(j["surum"]), es_girdisi::kimlikSiniri));
    _kopmalar.remove(masaId);
    _bildirilenKopmalar.remove(masaId);
    _sonDurumlar.remove(masaId);
    tuzGonder(b, masaId);

    if (kira.isEmpty()) {
        const QString mk = json::jStr(j["mk"]);
        static const QRegularExpression makineAnahtari(u"^[0-9a-f]{32}$"_s);
        if (makineAnahtari.match(mk).hasMatch())
            _sahiplikDenetle(masaId, mk, b);
    } else {
        yaz(b, json::Object{{"tip", "yeniKod"}, {"kod", json::str(_kodlar.value(masaId))}});
    }
    gonder(masaId, true);
    PcKontrolIslemleri::istemciBaglandi(_d, masaId, json::jBool(j["kurcalama"]),
                                        j["mac"].is_array() ? std::optional(json::jStrs(j["mac"])) : std::nullopt);
    Q_EMIT degisti();
}

void JovaSunucu::bitti(const BaglantiP& b, int kod)
{
    gunluk::yaz(u"jova", u"client ayrıldı ("_s + QString::number(kod) + u')');
    b->kapandi = true;
    if (!b->masaId)
        return;
    const QString masaId = *b->masaId;
    const auto it = _soketler.constFind(masaId);
    if (it == _soketler.cend() || *it != b)
        return;
    _soketler.erase(it);
    _tuzlar.remove(masaId);
    if (kopukGecerli(masaId))
        _kopmalar.insert(masaId, saat::simdi());
    Q_EMIT degisti();
}

void JovaSunucu::kapat(const BaglantiP& b)
{
    http::SoketSunucusu::kapat(b);
}

void JovaSunucu::storeDegisti()
{
    bool cikan = false;
    for (const QString& masaId : _soketler.keys()) {
        const Station* st = _d.stationById(masaId);
        const QString* kod = _d.simKodlari.find(masaId);
        const bool kullanilir = st && DareStore::istemciMasasi(*st) && _d.istemciKullanilir(*st);
        if (st && kod && kullanilir && *kod != _kodlar.value(masaId)) {
            _kodlar.insert(masaId, *kod);
            yaz(_soketler.value(masaId), json::Object{{"tip", "yeniKod"}, {"kod", json::str(*kod)}});
        } else if (st && kod && kullanilir && *kod == _kodlar.value(masaId)) {
            gonder(masaId);
        } else {
            _tuzlar.remove(masaId);
            const BaglantiP b = _soketler.take(masaId);
            kapat(b);
            cikan = true;
        }
    }
    if (cikan)
        bildirSonra();
}

void JovaSunucu::bildirSonra()
{
    if (_bildirimBekliyor)
        return;
    _bildirimBekliyor = true;
    QTimer::singleShot(0, this, [this] {
        _bildirimBekliyor = false;
        Q_EMIT degisti();
    });
}

bool JovaSunucu::kopukGecerli(const QString& masaId) const
{
    const Station* st = _d.stationById(masaId);
    return st && DareStore::istemciMasasi(*st) && _d.istemciKullanilir(*st) && !_soketler.contains(masaId);
}

QMap<QString, Tarih> JovaSunucu::kopukUyarilari() const
{
    QMap<QString, Tarih> m;
    const Tarih sinir = saat::simdi().addSecs(-kopmaSiniri.count());
    for (auto it = _kopmalar.cbegin(); it != _kopmalar.cend(); ++it)
        if (!(sinir < it.value()) && kopukGecerli(it.key()))
            m.insert(it.key(), it.value());
    return m;
}

void JovaSunucu::kopmaGoruldu(const QString& masaId)
{
    _kopmalar.remove(masaId);
    _bildirilenKopmalar.remove(masaId);
    Q_EMIT degisti();
}

void JovaSunucu::saniye()
{
    ++_sayac;
    for (const QString& masaId : _soketler.keys())
        gonder(masaId);
    for (auto it = _kopmalar.begin(); it != _kopmalar.end();)
        it = kopukGecerli(it.key()) ? std::next(it) : _kopmalar.erase(it);
    for (auto it = _bildirilenKopmalar.begin(); it != _bildirilenKopmalar.end();)
        it = _kopmalar.contains(*it) ? std::next(it) : _bildirilenKopmalar.erase(it);
    const QMap<QString, Tarih> kopuk = kopukUyarilari();
    for (auto it = kopuk.cbegin(); it != kopuk.cend(); ++it) {
        if (_bildirilenKopmalar.contains(it.key()))
            continue;
        _bildirilenKopmalar.insert(it.key());
        const Station* st = _d.stationById(it.key());
        OlayIslemleri::yoneticiyeBildir(_d, u"qor_koptu"_s,
                                        json::Object{{"masa", json::str(st ? st->name : QString())},
                                                     {"acik", _d.oturumlar.contains(it.key())}});
        Q_EMIT degisti();
    }
}
