#pragma once
// Many secondary registers at once against one main register on loopback:
// each polls the status document and runs its own table through whole
// visits (open, add time, two products, pay and close), one command after
// the other's reply, while a relay in between throws away some replies
// after their command ran, so that the retries are exercised. Afterwards
// the store is checked: every visit paid is one closed bill with its two
// products and its payment, no command ran twice, and the visit under way
// is still open with its lines. Used by a bounded network test and by the
// full run under bench/.

#include "core/json.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ek_dare_istemci.h"
#include "data/net/ek_dare_sunucusu.h"
#include "data/parcalar/rapor_islemleri.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <chrono>
#include <memory>
#include <vector>

namespace ek_kasa_yuku {

// Stands between the registers and the main register. Drops the reply of
// every `aralik`-th command (0: none) after the command went through, and
// keeps every request it forwarded.
class Aktarici : public QObject
{
public:
    explicit Aktarici(quint16 hedef, int aralik = 0) : _hedef(hedef), _aralik(aralik)
    {
        _dinleyici.listen(QHostAddress::LocalHost, 0);
        connect(&_dinleyici, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* gelen = _dinleyici.nextPendingConnection())
                bagla(gelen);
        });
    }
    quint16 port() const { return _dinleyici.serverPort(); }

    // The next this many commands lose their reply, whatever the rhythm.
    int dusurulecek = 0;
    int dusen = 0;
    bool istekleriTut = true;
    QList<QByteArray> istekler;

private:
    void bagla(QTcpSocket* gelen)
    {
        auto* giden = new QTcpSocket(gelen);
        auto istek = std::make_shared<QByteArray>();
        giden->connectToHost(QHostAddress::LocalHost, _hedef);
        connect(gelen, &QTcpSocket::readyRead, giden, [gelen, giden, istek] {
            const QByteArray b = gelen->readAll();
            *istek += b;
            giden->write(b);
        });
        connect(gelen, &QTcpSocket::disconnected, this, [this, istek] {
            if (istekleriTut)
                istekler << *istek;
        });
        auto karar = std::make_shared<std::optional<bool>>();
        connect(giden, &QTcpSocket::readyRead, gelen, [this, gelen, giden, istek, karar] {
            const QByteArray b = giden->readAll();
            if (!*karar) {
                bool dusur = false;
                if (istek->startsWith("POST /ekkasa/komut")) {
                    ++_komut;
                    // A request number lost once goes through when tried
                    // again: the load stands for a bad moment, not a dead line.
                    const qsizetype i = istek->indexOf("\"istekNo\":\"");
                    const QByteArray no = i < 0 ? QByteArray() : istek->mid(i + 11, istek->indexOf('"', i + 11) - i - 11);
                    dusur = !_dusenNolar.contains(no)
                            && (dusurulecek > 0 || (_aralik > 0 && _komut % _aralik == 0));
                    if (dusur) {
                        _dusenNolar.insert(no);
                        if (dusurulecek > 0)
                            --dusurulecek;
                    }
                }
                *karar = dusur;
                if (dusur)
                    ++dusen;
            }
            if (**karar) {
                // The command ran; its reply breaks off after its head, so
                // the HTTP client cannot take the request for one never sent
                // and send it again by itself: the register's own retry runs.
                const qsizetype bas = b.indexOf("\r\n\r\n");
                gelen->write(b.left(bas < 0 ? b.size() / 2 : bas + 4));
                gelen->disconnectFromHost();
                giden->disconnect(gelen);
            } else {
                gelen->write(b);
            }
        });
        connect(giden, &QTcpSocket::disconnected, gelen, [gelen] { gelen->disconnectFromHost(); });
        connect(gelen, &QTcpSocket::disconnected, gelen, &QObject::deleteLater);
    }

    QTcpServer _dinleyici;
    quint16 _hedef;
    int _aralik;
    qint64 _komut = 0;
    QSet<QByteArray> _dusenNolar;
};

struct Ayar
{
    int kasa = 20;
    int komut = 1000; // per register
    int dusurmeAraligi = 50;
    std::chrono::milliseconds yoklama{1000};
    std::chrono::milliseconds tekrar{1000};
    std::chrono::milliseconds sinir{600'000}; // the whole run
};

struct Sonuc
{
    qint64 komut = 0;
    qint64 hata = 0;
    qint64 dusen = 0;
    qint64 yoklama = 0;
    qint64 enYavasUs = 0;
    double saniye = 0;
    qint64 nakit = 0; // taken in cash and by card, as the registers were told
    qint64 kart = 0;
    QStringList sorunlar; // what the store's check found
};

namespace ic {

constexpr const char* adimlar[] = {"ac", "sureEkle", "urun", "urun", "ode"};

inline json::Object veri(int adim, const QString& masa, qint64 ziyaret)
{
    json::Object v{{"masa", json::str(masa)}};
    switch (adim) {
    case 0: v["dakika"] = 60; break;
    case 1: v["dakika"] = 30; break;
    case 2:
    case 3: v["urun"] = "yk_cay"; break;
    default: v["yontem"] = ziyaret % 2 ? "kart" : "nakit"; break;
    }
    return v;
}

} // namespace ic

// Runs the load on `d` and `a` (the registers, their tables, a product and
// a signing-in manager are added here) and checks the store afterwards.
inline Sonuc calistir(DareStore& d, AppSettings& a, const QString& klasor, const Ayar& ayar)
{
    Sonuc sonuc;
    Product cay;
    cay.id = QStringLiteral("yk_cay");
    cay.name = QStringLiteral("Yük çayı");
    cay.price = 1500;
    cay.stokTakibi = false;
    d.urunler.append(cay);
    Kullanici yonetici;
    yonetici.id = QStringLiteral("yk_yonetici");
    yonetici.ad = QStringLiteral("Yük");
    yonetici.rol = Rol::yonetici;
    yonetici.pinAyarla(QStringLiteral("4826"));
    QList<Kullanici> kullanicilar = a.kullanicilar;
    kullanicilar.append(yonetici);
    a.kullanicilar = kullanicilar;
    a.moduller[Modul::ekDare] = true;

    std::vector<EkDareAyari> ayarlar;
    for (int i = 0; i < ayar.kasa; ++i) {
        Station s;
        s.id = QStringLiteral("yk%1").arg(i);
        s.name = QStringLiteral("Yük %1").arg(i);
        s.psType = QStringLiteral("PS5");
        d.masalar.append(s);
        const QString token = QStringLiteral("%1").arg(i, 32, 16, QChar(u'0'));
        EkDareCihazi c;
        c.id = QStringLiteral("eyk%1").arg(i);
        c.ad = QStringLiteral("Yük kasası %1").arg(i);
        c.tokenOzeti = EkDareCihazi::tokenOzetiYap(token);
        c.masalar = QStringList{s.id};
        a.ekKasalar.append(c);
        ayarlar.push_back(EkDareAyari{QString(), token, c.ad, QString()});
    }
    const qsizetype hesapOnce = d.hesaplar.size();
    // The cash ledger over a day on either side of the run: what the drawer
    // and the card slip should hold before it.
    const Tarih defterBasi = saat::simdi().addUs(-Tarih::usGun);
    const Tarih defterSonu = saat::simdi().addUs(Tarih::usGun);
    const qint64 nakitOnce = RaporIslemleri::yontemGirisi(d, PayMethod::nakit, defterBasi, defterSonu);
    const qint64 kartOnce = RaporIslemleri::yontemGirisi(d, PayMethod::kart, defterBasi, defterSonu);

    EkDareSunucusu sunucu(d, a);
    EkDareSunucusu::Ag ag;
    ag.adres = QHostAddress::LocalHost;
    ag.port = 0;
    ag.duyuruHedefi = QHostAddress::LocalHost;
    ag.duyuruPortu = 9;
    sunucu.agAyarla(ag);
    if (!sunucu.baslat()) {
        sonuc.sorunlar << QStringLiteral("sunucu açılmadı");
        return sonuc;
    }
    Aktarici araci(sunucu.dinlenenPort(), ayar.dusurmeAraligi);
    araci.istekleriTut = false;

    struct Kasa
    {
        std::unique_ptr<EkDareIstemci> istemci;
        QString masa;
        int adim = 0;
        bool girdi = false;
        bool bitti = false;
        qint64 odenen = 0;
        qint64 nakit = 0;
        qint64 kart = 0;
        qint64 ziyaret = 0;
    };
    std::vector<Kasa> kasalar(std::size_t(ayar.kasa));
    int biten = 0;
    QElapsedTimer saat;
    saat.start();

    std::function<void(Kasa&)> sonraki;
    sonraki = [&](Kasa& k) {
        if (k.adim >= ayar.komut) {
            k.bitti = true;
            ++biten;
            return;
        }
        const int adim = k.adim % 5;
        QElapsedTimer t;
        t.start();
        k.istemci->komut(QString::fromLatin1(ic::adimlar[adim]), ic::veri(adim, k.masa, k.ziyaret),
                         [&, &k = k, adim, t](const json::Object& c) {
                             sonuc.enYavasUs = std::max(sonuc.enYavasUs, t.nsecsElapsed() / 1000);
                             ++sonuc.komut;
                             if (json::Okuyucu(c)["ok"] != json::Value(true)) {
                                 ++sonuc.hata;
                                 if (sonuc.sorunlar.size() < 10)
                                     sonuc.sorunlar << k.masa + QStringLiteral(" ") + QString::fromLatin1(ic::adimlar[adim])
                                                           + QStringLiteral(": ") + QString::fromStdString(json::yaz(c));
                             } else if (adim == 4) {
                                 const qint64 tutar = json::jInt(json::Okuyucu(c)["tutar"]);
                                 k.odenen += tutar;
                                 (k.ziyaret % 2 ? k.kart : k.nakit) += tutar;
                                 ++k.ziyaret;
                             }
                             ++k.adim;
                             sonraki(k);
                         });
    };

    for (int i = 0; i < ayar.kasa; ++i) {
        Kasa& k = kasalar[std::size_t(i)];
        EkDareAyari ea = ayarlar[std::size_t(i)];
        ea.adres = QStringLiteral("127.0.0.1:%1").arg(araci.port());
        k.masa = QStringLiteral("yk%1").arg(i);
        k.istemci = std::make_unique<EkDareIstemci>(ea, klasor);
        EkDareIstemci::Zamanlar z;
        z.yoklama = ayar.yoklama;
        z.tekrar = ayar.tekrar;
        k.istemci->zamanlarAyarla(z);
        QObject::connect(k.istemci.get(), &EkDareIstemci::degisti, k.istemci.get(), [&sonuc] { ++sonuc.yoklama; });
        k.istemci->baslat();
        k.istemci->girisYap(QStringLiteral("yk_yonetici"), QStringLiteral("4826"),
                            [&, &k = k](const std::optional<QString>& h) {
                                if (h) {
                                    sonuc.sorunlar << k.masa + QStringLiteral(" giriş: ") + *h;
                                    k.bitti = true;
                                    ++biten;
                                    return;
                                }
                                k.girdi = true;
                                sonraki(k);
                            });
    }
    const bool tamam = QTest::qWaitFor([&] { return biten == ayar.kasa; }, int(ayar.sinir.count()));
    sonuc.saniye = double(saat.nsecsElapsed()) / 1e9;
    sonuc.dusen = araci.dusen;
    for (Kasa& k : kasalar)
        k.istemci->kapat();
    if (!tamam)
        sonuc.sorunlar << QStringLiteral("süre doldu: %1/%2 kasa bitti").arg(biten).arg(ayar.kasa);

    // The store's side of the story.
    QHash<QString, qint64> odemeler;
    QHash<QString, qint64> hesapSayisi;
    for (qsizetype i = hesapOnce; i < d.hesaplar.size(); ++i) {
        const json::Object h = d.hesaplar.at(i).nesne();
        const json::Okuyucu j(h);
        qint64 urun = 0;
        for (const json::Object& l : json::jMaps(j["lines"]))
            urun += json::jStr(json::Okuyucu(l)["kind"]) == QStringLiteral("urun") ? 1 : 0;
        if (urun != 2)
            sonuc.sorunlar << QStringLiteral("%1 ürün satırı olan hesap").arg(urun);
        qint64 odenen = 0;
        QString kasa;
        for (const json::Object& p : json::jMaps(j["payments"])) {
            odenen += json::jInt(json::Okuyucu(p)["amount"]);
            kasa = json::jStr(json::Okuyucu(p)["dare"]);
        }
        if (odenen != json::jInt(j["total"]))
            sonuc.sorunlar << QStringLiteral("ödemesi tutmayan hesap");
        odemeler[kasa] += odenen;
        ++hesapSayisi[kasa];
    }
    // Each payment reached the ledger once, by the method the register sent.
    qint64 nakit = 0;
    qint64 kart = 0;
    for (const Kasa& k : kasalar) {
        nakit += k.nakit;
        kart += k.kart;
    }
    if (RaporIslemleri::yontemGirisi(d, PayMethod::nakit, defterBasi, defterSonu) - nakitOnce != nakit)
        sonuc.sorunlar << QStringLiteral("kasa defterindeki nakit, kasaların aldığıyla tutmuyor");
    if (RaporIslemleri::yontemGirisi(d, PayMethod::kart, defterBasi, defterSonu) - kartOnce != kart)
        sonuc.sorunlar << QStringLiteral("kasa defterindeki kart, kasaların aldığıyla tutmuyor");
    sonuc.nakit = nakit;
    sonuc.kart = kart;
    for (int i = 0; i < ayar.kasa; ++i) {
        const Kasa& k = kasalar[std::size_t(i)];
        const QString ad = a.ekKasalar[a.ekKasalar.size() - ayar.kasa + i].ad;
        if (odemeler.value(ad) != k.odenen || hesapSayisi.value(ad) != k.ziyaret)
            sonuc.sorunlar << ad + QStringLiteral(": kasadaki ödemeler alınanlarla tutmuyor");
        const Session* s = d.oturumlar.find(k.masa);
        const int yarim = k.adim % 5; // steps of the visit under way
        if (bool(s) != (yarim != 0)) {
            sonuc.sorunlar << k.masa + QStringLiteral(": açık kalan oturum beklenenden farklı");
        } else if (s) {
            qsizetype urun = 0;
            for (const BillLine& l : s->bill.lines())
                urun += l.kind == LineKind::urun ? 1 : 0;
            if (urun != std::max(0, yarim - 2))
                sonuc.sorunlar << k.masa + QStringLiteral(": açık oturumun satırları tutmuyor");
        }
    }
    return sonuc;
}

} // namespace ek_kasa_yuku
