#pragma once
// A fake of the cloud for the tests of the cloud link and of every cloud
// feature on top of it: the identity service (password sign-in, token
// refresh), the document store (GET, PATCH with a mask, DELETE, create by
// id, lists in pages behind a cursor, atomic :commit with transforms and
// preconditions, :runQuery with filters, order, limit and cursors) and the
// maker's account service, on 127.0.0.1 over HTTP or HTTPS (with a
// certificate authority made for the test alone). Faults are switched on by
// the test: a late head, a given status and body, a connection dropped
// mid-body, the n-th commit refused, permission refusals, a server clock
// hours off, a TLS handshake that never ends.

#include "core/json.h"
#include "core/tarih.h"
#include "data/net/bulut_adresleri.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QTcpServer;
class QTcpSocket;

// A certificate authority and a server certificate for 127.0.0.1 signed by
// it, made anew for each test that needs them.
struct TestSertifikalari
{
    QSslCertificate ca;
    QSslCertificate sunucu;
    QSslKey anahtar;

    static TestSertifikalari uret();
};

class SahteBulutSunucusu final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SahteBulutSunucusu)

public:
    enum class Tur { http, https, asiliTls };

    static inline const QString projeId = QStringLiteral("sahte-proje");
    static inline const QString apiAnahtari = QStringLiteral("sahte-anahtar");

    explicit SahteBulutSunucusu(Tur tur = Tur::http, QObject* ust = nullptr);
    ~SahteBulutSunucusu() override;

    quint16 port() const;
    QString taban() const;
    // Every service of the link on this fake.
    BulutAdresleri adresler() const;
    // The authority to trust (HTTPS only).
    QSslCertificate ca() const { return _sertifikalar.ca; }

    // --- accounts ----------------------------------------------------------

    void hesapEkle(const QString& eposta, const QString& sifre, const QString& uid);
    // The id token's life the services announce; none: no "expiresIn".
    std::optional<int> tokenOmruSn = 3600;
    // Each refresh gives a new refresh token and retires the old one.
    bool yenilemeDondur = true;
    // Refuses every refresh token of the account from now on.
    void yenilemeleriIptalEt(const QString& uid);
    // Valid id tokens and their account (tests may add their own).
    std::map<QString, QString> idTokenlari;

    // --- documents ---------------------------------------------------------

    struct Belge
    {
        json::Object alanlar; // typed fields
        Tarih olusturma;
        Tarih guncelleme;
    };
    // By path ("isletmeler/u1/kasalar/c1").
    std::map<QString, Belge> belgeler;
    // The typed fields of a document, or nothing.
    std::optional<json::Object> alanlar(const QString& yol) const;
    // The fields decoded (the link's own decoding).
    json::Object cozulmus(const QString& yol) const;
    void belgeKoy(const QString& yol, json::Object tipliAlanlar);
    // Documents may be written only under "isletmeler/<the token's uid>"
    // and the paths added here.
    bool sahiplikDenetimi = true;
    QStringList herkeseAcik{QStringLiteral("qr/"), QStringLiteral("salonlar/"), QStringLiteral("kullanicilar/")};
    // Paths the maker's project opens without any account (no token needed).
    QStringList hesapsizAcik;

    // --- the maker's account service ------------------------------------------

    int hesapServisiDurumu = 200;
    QByteArray hesapServisiGovdesi = "{}";
    QList<json::Object> hesapServisiIstekleri;

    // --- what came ------------------------------------------------------------

    struct GelenIstek
    {
        QByteArray yontem;
        QByteArray yol; // percent-decoded
        QByteArray sorgu;
        QByteArray yetki; // the authorization header
        QByteArray govde;
    };
    QList<GelenIstek> istekler;
    int sayi(const QByteArray& yontem, const QByteArray& yolParcasi) const;
    int girisSayisi = 0;
    int yenilemeSayisi = 0;
    int commitSayisi = 0;

    // --- faults ---------------------------------------------------------------

    // The head of the next `kez` replies comes this late.
    void gecBas(int ms, int kez = 1);
    // The next `kez` requests (of paths containing `yolParcasi`) are answered
    // with this status and body.
    void hataVer(int durum, const QByteArray& govde, int kez = 1, const QByteArray& yolParcasi = {});
    // The next `kez` replies announce a body and the connection drops
    // halfway through it.
    void govdeYarida(int kez = 1);
    // The n-th commit from now (1 = the next) is refused with this status.
    void commitReddet(int n, const QString& durum);
    // Requests on documents under this path are refused as not allowed.
    void izinYok(const QString& yolOneki) { _izinsizler << yolOneki; }
    // The next `kez` replies to requests whose path contains `yolParcasi`
    // are made at once, from the documents as they are then, and held back
    // until birak(): a read that crosses a write.
    void tut(const QByteArray& yolParcasi, int kez = 1);
    void birak();
    int tutulanSayisi() const { return int(_tutulanlar.size()); }
    // The fake's clock runs this far off (its timestamps, not the tokens).
    qint64 saatFarkiSn = 0;
    // Answers a route of its own; nothing: the fake's usual answer.
    std::function<std::optional<std::pair<int, QByteArray>>(const GelenIstek&)> ozelYanit;

    // The error body of the document store.
    static QByteArray hataGovdesi(int kod, const QString& durum, const QString& mesaj);

private:
    class Baglanti;
    struct Yanit
    {
        int durum = 200;
        QByteArray govde;
        QByteArray tur = "application/json; charset=UTF-8";
    };

    void yeni();
    void isle(QTcpSocket* soket, const GelenIstek& istek);
    Yanit yanit(const GelenIstek& istek);
    Yanit giris(const GelenIstek& istek);
    Yanit yenile(const GelenIstek& istek);
    Yanit belgeIslemi(const GelenIstek& istek, const QString& yol, const std::optional<QString>& uid);
    Yanit commit(const json::Object& govde, const std::optional<QString>& uid);
    Yanit sorgu(const QString& ust, const json::Object& govde);
    bool izinli(const QString& yol, const std::optional<QString>& uid) const;
    json::Object belgeJson(const QString& yol, const Belge& b) const;
    QString zamanMetni(const Tarih& t) const;
    Tarih simdi() const;
    QString yeniToken(const QString& onEk);

    Tur _tur;
    TestSertifikalari _sertifikalar;
    QTcpServer* _sunucu = nullptr;
    struct Hesap
    {
        QString eposta, sifre, uid;
    };
    QList<Hesap> _hesaplar;
    std::map<QString, QString> _yenilemeler; // refresh token → uid
    qint64 _sayac = 0;
    int _gecBasMs = 0, _gecBasKez = 0;
    struct Hata
    {
        int durum;
        QByteArray govde;
        int kez;
        QByteArray yolParcasi;
    };
    QList<Hata> _hatalar;
    int _yaridaKez = 0;
    std::map<int, QString> _commitRetleri; // commit number → status
    QStringList _izinsizler;
    QByteArray _tutulacakYol;
    int _tutulacakKez = 0;
    QList<std::function<void()>> _tutulanlar;
};
