#include "data/net/soket_sunucusu.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/eslesme_islemleri.h"
#include "data/parcalar/olay_islemleri.h"

#include <QTimer>
#include <QWebSocket>

using namespace Qt::StringLiterals;

namespace http {

namespace {

// The servers there are, for the close's writing of their pairings.
QList<SoketSunucusu*>& sunucular()
{
    static QList<SoketSunucusu*> l;
    return l;
}

// Characters, not UTF-16 units: a character outside the basic plane counts once.
qsizetype soketKarakterSayisi(const QString& s)
{
    qsizetype n = s.size();
    for (const QChar c : s)
        if (c.isLowSurrogate())
            --n;
    return n;
}

} // namespace

SoketSunucusu::SoketSunucusu(DareStore& d, Ayar ayar, Isleyiciler isleyiciler)
    : _d(d), _ayar(std::move(ayar)), _is(std::move(isleyiciler)), _sira(new ag::EslesmeSirasi(_sinir, this)),
      _olaylar(new ag::OlaySeyreltici(d, _ayar.olayTuru, this)),
      _bekletmeler(new ag::OlaySeyreltici(d, _ayar.olayTuru, this)), _belge(&d)
{
    _sinir.kodSayisiSoru(_ayar.kodSayisi);
    sunucular().append(this);
}

SoketSunucusu::~SoketSunucusu()
{
    sunucular().removeOne(this);
    // The sockets go first, without reaching a server that is going away.
    for (QWebSocket* ws : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly)) {
        disconnect(ws, nullptr, this, nullptr);
        delete ws;
    }
}

quint16 SoketSunucusu::port() const
{
    return _web ? _web->port() : 0;
}

std::optional<QString> SoketSunucusu::ac(const QHostAddress& adres, quint16 port, quint16 yazilanPort,
                                         std::chrono::milliseconds nabiz, std::chrono::milliseconds tik,
                                         std::function<void()> saniye)
{
    if (_web)
        return std::nullopt;
    auto* web = new Sunucu({}, this);
    web->nabizAraligiAyarla(nabiz);
    web->webSocketYolu(_ayar.yol);
    web->fazlasiOkunur(_ayar.fazlasiOkunur);
    web->digerleri(_ayar.digerleri);
    web->reddiBildir([this](const QString& neden) {
        OlayIslemleri::olayKaydet(_d, _ayar.olayTuru,
                                  _ayar.ad + u" bağlantısı yeni bağlantıları geri çeviriyor: "_s + neden);
    });
    if (!web->dinle(adres, port)) {
        delete web;
        return _ayar.ad + u" bağlantısı açılamadı ("_s + QString::number(yazilanPort)
               + u" numaralı kapı kullanımda olabilir)."_s;
    }
    _web = web;
    hatirlananlariAl();
    connect(_web, &Sunucu::yeniBaglanti, this, [this](QWebSocket* ws, const QByteArray&) { yeniBaglanti(ws); });
    _tik = new QTimer(this);
    connect(_tik, &QTimer::timeout, this, std::move(saniye));
    connect(_tik, &QTimer::timeout, this, &SoketSunucusu::eslesenleriVaktindeYaz);
    _tik->start(tik);
    return std::nullopt;
}

void SoketSunucusu::hatirlananlariAl()
{
    const auto* adresler = _d.eslesenCihazlar.find(_ayar.olayTuru);
    if (!adresler)
        return;
    for (const auto& [adres, kodlar] : *adresler) {
        for (const QString& kod : kodlar)
            _sinir.hatirla(adres, kod);
        if (const QHostAddress a(adres); _web && !a.isNull())
            _web->adresTanindi(a);
    }
}

void SoketSunucusu::kapat()
{
    eslesenleriYaz();
    if (!_web)
        return;
    delete _tik;
    _tik = nullptr;
    // Connections still open go too, paired or not.
    for (QWebSocket* ws : findChildren<QWebSocket*>(Qt::FindDirectChildrenOnly))
        ws->abort();
    _web->kapat();
    _web->deleteLater();
    _web = nullptr;
}

void SoketSunucusu::yeniBaglanti(QWebSocket* ws)
{
    ws->setParent(this);
    metinSiniri(ws, _ayar.enUzunMetin);
    const BaglantiP b = _is.yeni();
    b->ws = ws;
    const QHostAddress a = ws->peerAddress();
    bool v4 = false;
    const quint32 ip4 = a.toIPv4Address(&v4);
    b->adres = a.isNull() ? _ayar.bilinmeyenAdres : v4 ? QHostAddress(ip4).toString() : a.toString();
    connect(ws, &QWebSocket::textMessageReceived, this, [this, b](const QString& m) { cerceve(b, m); });
    connect(ws, &QWebSocket::binaryMessageReceived, this, [b] { kapat(b); });
    if (!_ayar.gunlukEtiketi.isEmpty())
        connect(ws, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
                [this, ws](QAbstractSocket::SocketError) {
                    gunluk::yaz(_ayar.gunlukEtiketi, u"bağlantı hatası: "_s + ws->errorString());
                });
    connect(ws, &QWebSocket::disconnected, this, [this, b, ws] {
        _is.bitti(b, int(ws->closeCode()));
        ws->deleteLater();
    });
}

void SoketSunucusu::cerceve(const BaglantiP& b, const QString& metin)
{
    if (b->kapandi)
        return;
    if (soketKarakterSayisi(metin) > _ayar.enUzunMetin) {
        kapat(b);
        return;
    }
    const std::optional<json::Value> v = json::coz(metin.toStdString());
    if (!v || !v->is_object())
        return;
    _is.mesaj(b, v->get_object());
}

void SoketSunucusu::yaz(const BaglantiP& b, const QString& metin)
{
    if (!b || b->kapandi)
        return;
    if (b->giden)
        b->giden(metin);
    else if (b->ws)
        b->ws->sendTextMessage(metin); // a failed send shows as the connection's end
}

void SoketSunucusu::yaz(const BaglantiP& b, const json::Object& o)
{
    yaz(b, QString::fromStdString(json::yaz(o)));
}

void SoketSunucusu::kapat(const BaglantiP& b)
{
    if (!b || b->kapandi)
        return;
    b->kapandi = true;
    if (b->ws)
        b->ws->close();
}

bool SoketSunucusu::denenebilir(const QString& adres)
{
    if (_sinir.izin(adres) == ag::EslesmeSiniri::Izin::var)
        return true;
    _bekletmeler->yaz(bekletmeOlayiMetni(_ayar.ad));
    return false;
}

ag::EslesmeSirasi::Sonuc SoketSunucusu::sira(const BaglantiP& b, const QString& kod, std::function<void()> dene)
{
    const auto acik = [b] {
        return !b->kapandi && (b->giden || (b->ws && b->ws->state() == QAbstractSocket::ConnectedState));
    };
    const auto sonuc = _sira->sira(b->adres, kod, std::move(dene), acik);
    if (sonuc != ag::EslesmeSirasi::Sonuc::simdi)
        _bekletmeler->yaz(bekletmeOlayiMetni(_ayar.ad));
    // A connection that waits its turn is not closed by its pairing
    // deadline; the line is short and moves on.
    if (sonuc == ag::EslesmeSirasi::Sonuc::bekliyor && b->ws)
        Sunucu::sirada(b->ws);
    return sonuc;
}

void SoketSunucusu::yanlisKod(const QString& adres)
{
    if (_sinir.yanlis(adres).kilitlendi)
        _olaylar->yaz(_ayar.ad + u": "_s + adres + u" adresinden "_s + QString::number(_sinir.ayar().adresBasina)
                      + u" kez yanlış eşleşme kodu denendi, 10 dakika engellendi"_s);
}

void SoketSunucusu::eslesti(const BaglantiP& b, const QString& adres, const QString& kod)
{
    _sinir.dogru(adres, kod);
    if (b && b->ws)
        Sunucu::tanindi(b->ws);
    // Written with the next tick, a minute after the last write at the
    // soonest: a pairing is its server's one change, and however many
    // devices pair meanwhile the document changes once. A peer without an
    // address of its own is never taken for a known one.
    if (kod.isEmpty() || QHostAddress(adres).isNull() || EslesmeIslemleri::hatirlaniyor(_d, _ayar.olayTuru, adres, kod))
        return;
    QStringList* kodlar = _yeniEslesenler.find(adres);
    if (!kodlar) {
        // The oldest address goes first, as in the document.
        if (_yeniEslesenler.size() >= EslesmeIslemleri::enFazlaAdres)
            _yeniEslesenler.remove(QString(_yeniEslesenler.begin()->first));
        kodlar = &_yeniEslesenler[adres];
    }
    if (kodlar->contains(kod))
        return;
    kodlar->append(kod);
    while (kodlar->size() > EslesmeIslemleri::adresBasinaKod)
        kodlar->removeFirst();
}

void SoketSunucusu::eslesenleriYaz()
{
    if (_yeniEslesenler.isEmpty() || !_belge)
        return;
    QList<std::pair<QString, QString>> l;
    for (const auto& [adres, kodlar] : _yeniEslesenler)
        for (const QString& kod : kodlar)
            l.append({adres, kod});
    _yeniEslesenler.clear();
    _eslesenlerYazildi = saat::simdi();
    EslesmeIslemleri::eslesenleriHatirla(*_belge, _ayar.olayTuru, l);
}

void SoketSunucusu::eslesenleriVaktindeYaz()
{
    if (_yeniEslesenler.isEmpty())
        return;
    const Tarih simdi = saat::simdi();
    if (_eslesenlerYazildi && !(simdi < *_eslesenlerYazildi)
        && _eslesenlerYazildi->usTo(simdi) < eslesenAraligiSn * Tarih::usSaniye)
        return;
    eslesenleriYaz();
}

void SoketSunucusu::hepsininEslesenleriniYaz()
{
    for (SoketSunucusu* s : sunucular())
        s->eslesenleriYaz();
}

} // namespace http
