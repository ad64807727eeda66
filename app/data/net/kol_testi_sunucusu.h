#pragma once
// The controller test in the browser. When the maker's site answers, the
// test page runs there and the result is polled for; otherwise the program
// serves the page itself on the loopback address and takes the result the
// page posts back. Nothing is stored here: the caller gets the result.

#include "core/json.h"
#include "core/tarih.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace http {
class Sunucu;
struct Istek;
struct Yanit;
} // namespace http

// A result that comes at most once.
class KolTestiSonucu final
{
public:
    bool geldiMi() const { return _deger.has_value(); }
    const std::optional<json::Object>& deger() const { return _deger; }
    // `is` runs once with the result; at once when it has already come.
    void bekle(std::function<void(const json::Object&)> is);
    // False when a result had already come: the first one stays.
    bool tamamla(const json::Object& sonuc);

private:
    std::optional<json::Object> _deger;
    std::vector<std::function<void(const json::Object&)>> _bekleyenler;
};

// One running test as its caller holds it.
struct KolTestiOturumu
{
    QUrl uri;                                 // the page to open in the browser
    std::shared_ptr<KolTestiSonucu> sonuc;    // may never come
    std::function<void()> iptal;              // a later result is not taken
    bool uzak = false;                        // on the maker's site
};

class KolTestiSunucusu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KolTestiSunucusu)

public:
    // The one instance, made at first use and kept for the whole run.
    static KolTestiSunucusu& ortak();

    // The most characters a posted result may have.
    static constexpr qsizetype sonucEnFazla = 65'536;
    // How long a test waits for its result.
    static constexpr qint64 omurUs = Tarih::usSaat;
    static constexpr int sorAraligiMs = 3000;

    struct Acilis
    {
        std::optional<KolTestiOturumu> oturum;
        QString hata; // why no test could start
    };
    // Starts a test for the controller label `kol` (empty for one that is
    // not registered) and the model key. `site` is the maker's web site
    // address; with none, the test runs here without asking. `bitti` is
    // told once, when the probe of the site has ended.
    void testAc(const QString& kol, const QString& model, const QString& site, std::function<void(Acilis)> bitti);

    // "ps3", "ps4" or "ps5" for a platform text.
    static QString modelBul(const QString& platform);

    // The loopback port; 0 before the first local test.
    quint16 port() const;
    // Pending local tests.
    qsizetype bekleyenSayisi() const { return qsizetype(_bekleyenler.size()); }

    // Certificates trusted besides the system's for the maker's site (a
    // test's own site).
    void guvenilenlerAyarla(const QList<QSslCertificate>& sertifikalar) { _guvenilenler = sertifikalar; }

    explicit KolTestiSunucusu(QObject* parent = nullptr);
    ~KolTestiSunucusu() override;

private:
    struct BekleyenTest
    {
        QString kol;
        QString model;
        Tarih zaman;
        std::shared_ptr<KolTestiSonucu> sonuc;
    };
    struct UzakTest;

    void yerelAc(const QString& token, const QString& kol, const QString& model, const std::function<void(Acilis)>& bitti);
    void uzakAc(const QUrl& site, const QString& token, const QString& kol, const QString& model,
                const std::function<void(Acilis)>& bitti);
    // GET with a time limit for connecting and one for the answer; `bitti`
    // gets the status (0 on a failure), the body and the error.
    void iste(const QUrl& adres, int baglanmaMs, int yanitMs,
              std::function<void(int durum, const QByteArray& govde, const QString& hata)> bitti);
    void _siteyeUlasilir(const QUrl& site, std::function<void(bool)> bitti);
    void _sitedenAl(const QUrl& site, const QString& token,
                    std::function<void(std::optional<json::Object> sonuc, const QString& hata)> bitti);
    // One pass of polling the site, three seconds after the previous one.
    void sor(const std::shared_ptr<UzakTest>& test);
    http::Yanit _istek(const http::Istek& istek);
    // The page asset, read once.
    std::optional<QString> _sayfa();
    bool _sunucuyuAc(QString& hata);

    http::Sunucu* _sunucu = nullptr;
    std::vector<std::pair<QString, BekleyenTest>> _bekleyenler; // by token, in insertion order
    std::optional<QString> _sayfaMetni;
    QNetworkAccessManager* _ag = nullptr;
    QList<QSslCertificate> _guvenilenler;
};
