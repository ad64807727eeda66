#include "data/net/jova_sunucu.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/duyurucu.h"
#include "data/net/http_sunucusu.h"
#include "data/net/jova_sunucu_baglanti.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace {

const QString kodYok = u"Eşleşme kodu bulunamadı. Kasada Masalar ve odalar ekranından kodu kontrol et."_s;
const QString kendiligindenBaglanir =
    u"Bu kiralık makine firmanın JOVA eşleşmesiyle kendiliğinden bağlanır; kod gerekmez."_s;
const QString taninmadi = u"Bu kiralık makine bu kasada henüz tanınmadı. Kiralama onaylandıysa birkaç dakika "
                          u"içinde kendiliğinden bağlanır."_s;

// Characters, not UTF-16 units: a character outside the basic plane counts once.
qsizetype karakterSayisi(const QString& s)
{
    qsizetype n = s.size();
    for (const QChar c : s)
        if (c.isLowSurrogate())
            --n;
    return n;
}

QString ozetHex(const QString& metin)
{
    return QString::fromLatin1(QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// A client station's own pairing code, compared in constant time against
// every code so that the answer's timing tells nothing about the codes.
const Station* kodunMasasi(const DareStore& d, const QString& kod)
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

} // namespace

JovaSunucu::JovaSunucu(DareStore& d, QObject* ust) : QObject(ust), _d(d), _isciler(new QThreadPool(this))
{
    // One staff search at a time: each tries up to a million digests.
    _isciler->setMaxThreadCount(1);
}

JovaSunucu::~JovaSunucu()
{
    durdur();
    _isciler->clear();
    _isciler->waitForDone();
    // The sockets go first, without reaching this half-destroyed server.
    for (QWebSocket* ws : findChildren<QWebSocket*>()) {
        disconnect(ws, nullptr, this, nullptr);
        delete ws;
    }
}

quint16 JovaSunucu::dinlenenPort() const
{
    return _web ? _web->port() : 0;
}

bool JovaSunucu::baslat()
{
    if (_web)
        return true;
    auto* web = new http::Sunucu({}, this);
    web->nabizAraligiAyarla(_ag.nabiz);
    web->webSocketYolu("/jova");
    // An agent at a typed-in address asks what answers there.
    const auto tanit = [](const http::Istek&, const QHostAddress&) {
        return http::Yanit::metin(200, "zelvanto kasa");
    };
    // Every request but the agents' upgrade gets the same answer, whatever
    // its path or method.
    web->digerleri(tanit);
    web->reddiBildir([this](const QString& neden) {
        _d.olayEkle(u"qor"_s, u"zelvanto QOR bağlantısı yeni bağlantıları geri çeviriyor: "_s + neden);
        // Saved and shown now, not with the next change at the register.
        Q_EMIT _d.degisti();
    });
    if (!web->dinle(_ag.adres, _ag.port)) {
        delete web;
        _hata = u"zelvanto QOR bağlantısı açılamadı ("_s + QString::number(_ag.port)
                + u" numaralı kapı kullanımda olabilir)."_s;
        Q_EMIT degisti();
        return false;
    }
    _web = web;
    connect(_web, &http::Sunucu::yeniBaglanti, this, [this](QWebSocket* ws, const QByteArray&) { yeniBaglanti(ws); });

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
    _zamanlayici = new QTimer(this);
    connect(_zamanlayici, &QTimer::timeout, this, &JovaSunucu::saniye);
    _zamanlayici->start(_ag.tik);
    _hata.reset();
    Q_EMIT degisti();
    return true;
}

void JovaSunucu::durdur()
{
    if (!_web)
        return;
    disconnect(_dinleyici);
    delete _zamanlayici;
    _zamanlayici = nullptr;
    // Emptied first: these closes leave no drop times.
    const QList<BaglantiP> acik = _soketler.values();
    _soketler.clear();
    _tuzlar.clear();
    for (const BaglantiP& b : acik)
        kapat(b);
    delete _duyurucu;
    _duyurucu = nullptr;
    _web->kapat();
    _web->deleteLater();
    _web = nullptr;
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

void JovaSunucu::yeniBaglanti(QWebSocket* ws)
{
    ws->setParent(this);
    http::metinSiniri(ws, enUzunMetin);
    auto b = std::make_shared<Baglanti>();
    b->ws = ws;
    const QHostAddress a = ws->peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    b->adres = a.isNull() ? u"?"_s : v4 ? QHostAddress(ip4).toString() : a.toString();
    connect(ws, &QWebSocket::textMessageReceived, this, [this, b](const QString& metin) { cerceve(b, metin); });
    connect(ws, &QWebSocket::binaryMessageReceived, this, [this, b] { kapat(b); });
    connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [ws](QAbstractSocket::SocketError) {
        gunluk::yaz(u"jova", u"bağlantı hatası: "_s + ws->errorString());
    });
    connect(ws, &QWebSocket::disconnected, this, [this, b, ws] {
        bitti(b, int(ws->closeCode()));
        ws->deleteLater();
    });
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
    cerceve(b, metin);
    if (b->masaId) {
        if (const auto it = _soketler.constFind(*b->masaId); it != _soketler.cend() && *it == b)
            _soketler.erase(it);
        _tuzlar.remove(*b->masaId);
    }
}

void JovaSunucu::cerceve(const BaglantiP& b, const QString& metin)
{
    if (karakterSayisi(metin) > enUzunMetin) {
        kapat(b);
        return;
    }
    const std::optional<json::Value> v = json::coz(metin.toStdString());
    if (!v || !v->is_object())
        return;
    const json::Object& m = v->get_object();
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

void JovaSunucu::merhaba(const BaglantiP& b, const json::Object& m)
{
    const json::Okuyucu j(m);
    const QString cihaz = es_girdisi::kes(json::jStr(j["cihaz"]), enUzunCihazAdi);
    gunluk::yaz(u"jova", u"merhaba geldi: cihaz="_s + cihaz);
    if (b->masaId) {
        kapat(b);
        return;
    }
    using Izin = ag::EslesmeSiniri::Izin;
    if (_sinir.izin(b->adres) != Izin::var) {
        reddet(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(cokYanlisKodMetni())}});
        return;
    }

    const QString kira = json::jStr(j["kira"]);
    const QString kod = json::jStr(j["kod"]).trimmed();
    const Station* st = nullptr;
    bool kendiligindenMasa = false;
    if (kira.isEmpty()) {
        st = kodunMasasi(_d, kod);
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
        const bool sel = _sinir.pencereDolu();
        const ag::EslesmeSiniri::Yanlis y = _sinir.yanlis(b->adres);
        if (y.kilitlendi)
            _d.olayEkle(u"qor"_s, u"zelvanto QOR: "_s + b->adres + u" adresinden "_s
                                      + QString::number(_sinir.ayar().adresBasina)
                                      + u" kez yanlış eşleşme kodu denendi, 10 dakika engellendi"_s);
        reddet(b, json::Object{{"tip", "hata"}, {"mesaj", json::str(sel ? cokYanlisKodMetni() : kodYok)}});
        return;
    }

    if (b->ws)
        http::Sunucu::tanindi(b->ws);
    const QString masaId = st->id;
    const QString masaAdi = st->name;
    _sinir.dogru(b->adres);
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
    if (json::jBool(j["kurcalama"]))
        _d.yoneticiyeBildir(u"qor_ayar"_s, json::Object{{"masa", json::str(masaAdi)}});
    if (j["mac"].is_array())
        PcKontrolIslemleri::istemciMacKaydet(_d, masaId, json::jStrs(j["mac"]));
    Q_EMIT degisti();
    Q_EMIT _d.degisti();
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
    Q_EMIT _d.degisti();
}

void JovaSunucu::kapat(const BaglantiP& b)
{
    b->kapandi = true;
    if (b->ws)
        b->ws->close();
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
    Q_EMIT _d.degisti();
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
        _d.yoneticiyeBildir(u"qor_koptu"_s, json::Object{{"masa", json::str(st ? st->name : QString())},
                                                          {"acik", _d.oturumlar.contains(it.key())}});
        Q_EMIT degisti();
        Q_EMIT _d.degisti();
    }
}
