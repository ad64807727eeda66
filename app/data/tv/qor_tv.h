#pragma once
// The main register's server for the televisions above the tables. The
// maker's TV app on a television finds the register by a UDP announcement,
// opens a WebSocket on "/tv", says hello with the six-digit code the TV
// panel shows and from then on gets its table's status every second. Beside
// the app, the server drives the TV itself through its brand driver: a
// notice before the end, the end-of-time action (lock screen, turning off,
// or only the app's warning), back on and to the console's input when play
// resumes, and the app launched or brought back to the front.
//
// Wrong codes are limited per address, so that the six digits cannot be
// walked from the venue's network.

#include "core/json.h"
#include "core/tarih.h"
#include "data/ag_cihazlari.h"
#include "data/net/modullu_servis.h"
#include "data/net/soket_sunucusu.h"
#include "data/tv/tv_surucu.h"

#include <QHostAddress>
#include <QMap>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class UdpSoketi;

class QorTv final : public ModulluServis
{
    Q_OBJECT

public:
    static constexpr quint16 port = 47802;
    static constexpr quint16 duyuruPortu = 47803;
    // The longest text frame read, in characters; a longer one closes the
    // connection.
    static constexpr qsizetype enUzunMetin = 16384;
    // The QOR-TV app's id on a Samsung set, and on every other.
    static const QString samsungUygulamaId;
    static const QString uygulamaId;

    // Where it listens and announces; tests move it onto loopback.
    struct Ag
    {
        QHostAddress adres = QHostAddress::AnyIPv4;
        quint16 port = QorTv::port;
        QHostAddress duyuruHedefi = QHostAddress::Broadcast;
        quint16 duyuruPortu = QorTv::duyuruPortu;
        std::chrono::milliseconds nabiz{5000};
        std::chrono::milliseconds tik{1000};
    };

    // One TV app's connection; its address is empty when the platform
    // gives none.
    struct Baglanti : http::SoketBaglantisi
    {
        // The pairing code it said hello with; none before.
        std::optional<QString> kod;
    };
    using BaglantiP = std::shared_ptr<Baglanti>;

    // Makes the driver of a record; tests put their own in.
    using SurucuYapici = std::function<std::shared_ptr<TvSurucu>(const AgCihazKaydi&, bool eslesme)>;

    QorTv(DareStore& d, AppSettings& ayarlar, QObject* ust = nullptr);
    ~QorTv() override;

    void agAyarla(const Ag& ag) { _ag = ag; }
    void surucuYapiciAyarla(SurucuYapici y) { _surucuYapici = std::move(y); }

    bool baslat() override;
    void durdur() override;
    bool dinliyor() const { return _soket.acik(); }
    quint16 dinlenenPort() const { return _soket.port(); }
    // The HTTP server while it runs; tests shorten its limits.
    http::Sunucu* webSunucusu() const { return _soket.web(); }
    const std::optional<QString>& hata() const { return _hata; }

    // The televisions: TV records bound to a table, in the store's order.
    QList<AgCihazKaydi> tvler() const;

    // A manual action of the screens ("dene", "ac", "kapat", "hdmi",
    // "uyari"); the answer is the error text or none.
    void elle(const AgCihazKaydi& kayit, const QString& islem, tv::Sonuc bitince = {});

    bool uygulamaBagli(const AgCihazKaydi& kayit) const;
    TvSeviye seviye(const AgCihazKaydi& kayit) const { return tvSeviyesi(kayit, uygulamaBagli(kayit)); }
    // The record's pairing code, made when it has none.
    QString kodAl(const AgCihazKaydi& kayit);
    // A new pairing code for the record; the app of the old one is dropped.
    QString kodYenile(const AgCihazKaydi& kayit);

    // Per table id, the last TV action as the panel shows it.
    const QMap<QString, QString>& sonIslemler() const { return _sonIslemler; }
    // Per pairing code, what the connected app said of itself.
    const QMap<QString, json::Object>& uygulamalar() const { return _uygulamalar; }

    // One tick of the supervision, as the timer runs it.
    void saniye();
    // The status document one TV app gets, and the text that decides when
    // it is sent again.
    json::Object durum(const AgCihazKaydi& kayit);
    static QString imza(const json::Object& durum);
    static const QByteArray& sayfa();

    // A text frame on a connection without a socket from an address, said
    // under a code (none: before the hello); what would be sent goes to the
    // sink. For the fuzz driver.
    void cerceveDene(const std::optional<QString>& kod, const QString& metin,
                     const std::function<void(const QString&)>& giden = {});

    ag::EslesmeSiniri& eslesmeSiniri() { return _soket.sinir(); }

private:
    void mesaj(const BaglantiP& b, const json::Object& m);
    // `sirada`: its turn to have the code compared has come.
    void merhaba(const BaglantiP& b, const json::Object& m, bool sirada = false);
    void bitti(const BaglantiP& b);
    void kapat(const BaglantiP& b) { http::SoketSunucusu::kapat(b); }
    void yaz(const BaglantiP& b, const QString& m) { http::SoketSunucusu::yaz(b, m); }
    void gonder(const AgCihazKaydi& kayit, bool zorla = false);
    void duyur();

    std::shared_ptr<TvSurucu> surucu(const AgCihazKaydi& kayit, bool eslesme) const;
    bool bagli(const QString& kod) const;
    QString masaAdi(const AgCihazKaydi& kayit) const;
    // The record of an address as it is now, if it still exists.
    std::optional<AgCihazKaydi> kayit(const QString& ip) const;
    void ogrenilen(const QString& ip, const TvSurucu& s);
    void uygula(const AgCihazKaydi& kayit, const QString& islem,
                std::function<void(TvSurucu&, tv::Sonuc)> is, std::shared_ptr<TvSurucu> s, tv::Sonuc bitince);
    void bitis(const AgCihazKaydi& kayit, const QString& yeniDurum);
    void tvKapat(const AgCihazKaydi& kayit, std::shared_ptr<TvSurucu> s);
    void devam(const AgCihazKaydi& kayit);
    void hdmiyeDon(const AgCihazKaydi& kayit, std::shared_ptr<TvSurucu> s);
    void izinIste(const AgCihazKaydi& kayit);
    void otomatikBaslat();
    void ondeMi();
    void oneGetir(const AgCihazKaydi& kayit);

    Ag _ag;
    SurucuYapici _surucuYapici;
    UdpSoketi* _duyuru = nullptr;
    qint64 _sayac = 0;
    QMap<QString, BaglantiP> _soketler; // pairing code → the app's connection
    QMap<QString, json::Object> _uygulamalar;
    QMap<QString, QString> _sonImza;
    QMap<QString, QString> _sonDurum; // table id → "durum" at the last tick
    QSet<QString> _uyarilan;
    QSet<QString> _kapatilan;
    QMap<QString, QString> _sonIslemler;
    QSet<QString> _baslatiliyor;
    QSet<QString> _otomatikBaslatilan;
    QMap<QString, Tarih> _sonOneGetirme;
    QSet<QString> _ondeKontrol;
    QMap<QString, Tarih> _sonIzin;
    std::optional<QString> _hata;
    http::SoketSunucusu _soket;
};
