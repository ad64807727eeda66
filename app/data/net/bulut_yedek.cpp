// Backups of the venue's data in the cloud: the format (gzip, base64, parts)
// and its digest, the backup with its batches, the change listener that
// plans backups and live sends, the list of the account's backups and the
// download of one.
//
// Each device keeps two part collections. A backup writes into the one its
// device document does not name and names it, with a SHA-256 of the joined
// parts, only in its last batch: a backup that fails halfway leaves the last
// good one whole and still named.

#include "data/net/bulut.h"
#include "data/net/bulut_yedek.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QCryptographicHash>
#include <QThreadPool>
#include <QTimer>


#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>

using namespace Qt::StringLiterals;

namespace {

const QString girisYok = u"Bulut hesabına giriş yapılmadı."_s;
const QString izinYok = u"Bulut izin vermedi (güvenlik kuralları yüklenmemiş olabilir)."_s;
const QString internetYok = u"İnternet yok; bağlantı gelince yedeklenecek."_s;
const QString veriYok = u"Yedeklenecek veri okunamadı."_s;
const QString bozukYedek = u"Yedek bozuk ya da eksik; geri yüklenemedi."_s;
const QString hesapDegisti = u"Bulut hesabı yedek alınırken değişti; yedek yeni hesaba yeniden alınacak."_s;

const QString birinciSet = u"parcalar"_s;
const QString ikinciSet = u"parcalar2"_s;

// Length of a UTF-8 text in UTF-16 code units: every byte that starts a
// character counts one, a four-byte character two.
qsizetype utf16Boyu(std::string_view s)
{
    qsizetype n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0) != 0x80)
            ++n;
        if (c >= 0xF0)
            ++n;
    }
    return n;
}

std::optional<std::string> gzip(std::string_view girdi)
{
    z_stream z{};
    if (deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    std::string cikti;
    cikti.resize(deflateBound(&z, uLong(girdi.size())) + 64);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.data()));
    z.avail_in = uInt(girdi.size());
    z.next_out = reinterpret_cast<Bytef*>(cikti.data());
    z.avail_out = uInt(cikti.size());
    const int r = deflate(&z, Z_FINISH);
    const std::size_t boy = z.total_out;
    deflateEnd(&z);
    if (r != Z_STREAM_END)
        return std::nullopt;
    cikti.resize(boy);
    return cikti;
}

// One gzip member, whole, inflating to at most `sinir` bytes.
std::optional<std::string> gunzip(const QByteArray& girdi, qint64 sinir, QString* hata)
{
    auto hatali = [hata](const QString& m) -> std::optional<std::string> {
        if (hata)
            *hata = m;
        return std::nullopt;
    };
    z_stream z{};
    if (inflateInit2(&z, 31) != Z_OK)
        return hatali(u"açıcı başlatılamadı"_s);
    std::string cikti;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(girdi.constData()));
    z.avail_in = uInt(girdi.size());
    char tampon[1 << 16];
    int r = Z_OK;
    while (r != Z_STREAM_END) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        r = inflate(&z, Z_NO_FLUSH);
        if (r != Z_OK && r != Z_STREAM_END) {
            inflateEnd(&z);
            return hatali(u"gzip çözülemedi"_s);
        }
        const std::size_t yeni = sizeof tampon - z.avail_out;
        if (qint64(cikti.size() + yeni) > sinir) {
            inflateEnd(&z);
            return hatali(u"açılan veri sınırı aşıyor"_s);
        }
        cikti.append(tampon, yeni);
        if (r == Z_OK && yeni == 0 && z.avail_in == 0) {
            inflateEnd(&z);
            return hatali(u"gzip yarım"_s);
        }
    }
    const bool artik = z.avail_in != 0;
    inflateEnd(&z);
    if (artik)
        return hatali(u"gzip sonrasında fazla veri"_s);
    return cikti;
}

// A path segment of a document address.
QByteArray kesim(const QString& s)
{
    return QUrl::toPercentEncoding(s);
}

// What the worker reads from the snapshot before anything is sent.
struct Anlik
{
    QString ozet;
    QString isletmeAdi;
    qint64 masaSayisi = 0;
    // The compact text, only when the snapshot had to be decoded whole.
    std::shared_ptr<const std::string> metin;
};

// A text with a key twice in one object, decoded whole: the backup holds
// what the tree keeps.
std::optional<Anlik> butunOku(const BelgeMetni& belge)
{
    auto metin = std::make_shared<std::string>(belge.birlesik());
    const std::optional<json::Value> v = json::coz(*metin);
    if (!v || !v->is_object() || !json::Okuyucu(*v)["dare"].is_object())
        return std::nullopt;
    const json::Object& o = v->get_object();
    Anlik a;
    a.ozet = Bulut::veriOzeti(o);
    const json::Okuyucu kok{o};
    const json::Okuyucu ayarlar{kok["ayarlar"]};
    const json::Okuyucu dare{kok["dare"]};
    a.isletmeAdi = ayarlar["isletmeAdi"].is_string() ? json::jStr(ayarlar["isletmeAdi"]) : QString();
    const json::Value& masalar = dare["masalar"];
    a.masaSayisi = masalar.is_array() ? qint64(masalar.get_array().size()) : 0;
    *metin = {};
    *metin = json::yaz(*v);
    a.metin = std::move(metin);
    return a;
}

// The digest and the summary, the snapshot read as a stream.
std::optional<Anlik> anlikOku(const BelgeMetni& belge)
{
    bulut_yedek::AnlikAkisi akis;
    const bool okundu = belge.yaz([&akis](std::string_view p) { return akis.yaz(p); }) && akis.bitir();
    // Without the store's document there is nothing that could replace a
    // backup: a keeper that is not attached gives an empty text.
    if (!okundu)
        return akis.tekrarliAnahtar() ? butunOku(belge) : std::nullopt;
    if (!akis.anlikMi())
        return std::nullopt;
    Anlik a;
    a.ozet = akis.ozet();
    a.isletmeAdi = akis.isletmeAdi();
    a.masaSayisi = akis.masaSayisi();
    return a;
}

// The writes of a backup, made on a thread of their own while the event
// loop sends them: the snapshot read again as a stream, written compact,
// gzipped, in base64, cut into parts and put in batches. A new batch is
// begun only once the one before it was sent, so beside the document's
// reading one batch and one part are in memory, never the whole backup.
class YedekUretimi
{
public:
    struct Girdi
    {
        // The snapshot, let go on this thread when done.
        std::shared_ptr<const BelgeMetni> belge;
        std::shared_ptr<const std::string> hazir; // its compact text, when decoded whole
        QString tabanAdi, isletmeBelgesi, parcaSeti, isletmeAdi, eposta;
        Tarih an;
        qint64 masaSayisi = 0;
    };
    enum class Durum { Bekliyor, Govde, Bitti, Hata };

    explicit YedekUretimi(Girdi g) : _g(std::move(g))
    {
        _is = std::thread([this] { _calis(); });
    }
    ~YedekUretimi()
    {
        {
            const std::lock_guard kilit(_m);
            _iptal = true;
        }
        _cv.notify_all();
        _is.join();
    }
    YedekUretimi(const YedekUretimi&) = delete;
    YedekUretimi& operator=(const YedekUretimi&) = delete;

    // The next batch's body when it is ready; the event loop never waits.
    Durum al(QByteArray& govde)
    {
        const std::lock_guard kilit(_m);
        if (!_hazir.empty()) {
            govde = std::move(_hazir.front());
            _hazir.pop_front();
            _yolda = true;
            return Durum::Govde;
        }
        return _hata ? Durum::Hata : _bitti ? Durum::Bitti : Durum::Bekliyor;
    }
    // The batch taken last was sent: the next may be handed over.
    void gonderildi()
    {
        {
            const std::lock_guard kilit(_m);
            _yolda = false;
        }
        _cv.notify_all();
    }

private:
    // Bytes of gzip in one part: its base64 is exactly a part's length.
    static constexpr std::size_t gzParcaBoyu = std::size_t(Bulut::parcaBoyu) / 4 * 3;
    static constexpr std::size_t dilim = std::size_t(1) << 16;

    // Waits until the batch handed over last was sent; false when stopped.
    bool _sirayiBekle()
    {
        std::unique_lock kilit(_m);
        _cv.wait(kilit, [this] { return _iptal.load() || (_hazir.empty() && !_yolda); });
        return !_iptal;
    }

    bool _teslimEt(QByteArray govde)
    {
        const std::lock_guard kilit(_m);
        if (_iptal)
            return false;
        _hazir.push_back(std::move(govde));
        return true;
    }

    void _calis()
    {
        const bool tamam = _uret();
        // What it read goes here, not on the event loop.
        _g.belge.reset();
        _g.hazir.reset();
        const std::lock_guard kilit(_m);
        (tamam ? _bitti : _hata) = true;
    }

    bool _uret()
    {
        z_stream z{};
        if (deflateInit2(&z, 6, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
            return false;
        const std::unique_ptr<z_stream, int (*)(z_stream*)> bitir(&z, deflateEnd);
        std::vector<char> cikti(dilim);
        std::string gz;
        gz.reserve(gzParcaBoyu);
        QCryptographicHash sha(QCryptographicHash::Sha256);
        std::size_t parcaSayisi = 0;
        QByteArray govde;
        qsizetype boy = 0;

        // Batches of at most batchSiniri characters of writes; a write
        // larger than that travels alone.
        const auto yaziEkle = [&](const std::string& y) {
            const qsizetype n = utf16Boyu(y);
            if (!govde.isEmpty() && boy + n > Bulut::batchSiniri) {
                govde += "]}";
                if (!_teslimEt(std::exchange(govde, {})))
                    return false;
                boy = 0;
            }
            if (govde.isEmpty()) {
                if (!_sirayiBekle())
                    return false;
                govde.reserve(Bulut::batchSiniri + qsizetype(dilim));
                govde += "{\"writes\":[";
            } else {
                govde += ',';
            }
            govde.append(y.data(), qsizetype(y.size()));
            boy += n;
            return true;
        };
        const auto parcaBitir = [&] {
            const QByteArray b64 = QByteArray::fromRawData(gz.data(), qsizetype(gz.size())).toBase64();
            gz.clear();
            sha.addData(b64);
            std::string y = "{\"update\":{\"name\":";
            json::yaz(json::str(_g.tabanAdi + u'/' + _g.parcaSeti + u"/p"_s + QString::number(parcaSayisi++)), y);
            y += ",\"fields\":{\"veri\":{\"stringValue\":\"";
            y.append(b64.constData(), std::size_t(b64.size()));
            y += "\"}}}}";
            return yaziEkle(y);
        };
        const auto gzYaz = [&](const char* p, std::size_t n) {
            while (n > 0) {
                const std::size_t k = std::min(n, gzParcaBoyu - gz.size());
                gz.append(p, k);
                p += k;
                n -= k;
                if (gz.size() == gzParcaBoyu && !parcaBitir())
                    return false;
            }
            return true;
        };
        const auto sikistir = [&](std::string_view p, int kip) {
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(p.data()));
            z.avail_in = uInt(p.size());
            for (;;) {
                z.next_out = reinterpret_cast<Bytef*>(cikti.data());
                z.avail_out = uInt(cikti.size());
                const int r = deflate(&z, kip);
                if (r == Z_STREAM_ERROR)
                    return false;
                if (!gzYaz(cikti.data(), cikti.size() - z.avail_out))
                    return false;
                if (kip == Z_FINISH ? r == Z_STREAM_END : z.avail_out != 0)
                    return true;
            }
        };

        bool yazildi = true;
        if (_g.hazir) {
            const std::string_view m = *_g.hazir;
            for (std::size_t i = 0; yazildi && i < m.size(); i += dilim)
                yazildi = !_iptal && sikistir(m.substr(i, dilim), Z_NO_FLUSH);
        } else {
            bulut_yedek::AnlikAkisi akis([&](std::string_view p) { yazildi = yazildi && sikistir(p, Z_NO_FLUSH); });
            // In slices, so that a stop is heard soon.
            const bool okundu = _g.belge && _g.belge->yaz([&](std::string_view p) {
                for (std::size_t i = 0; i < p.size(); i += dilim)
                    if (_iptal || !yazildi || !akis.yaz(p.substr(i, dilim)))
                        return false;
                return true;
            });
            yazildi = yazildi && okundu && akis.bitir() && akis.anlikMi();
        }
        if (!yazildi || _iptal || !sikistir({}, Z_FINISH))
            return false;
        if (!gz.empty() && !parcaBitir())
            return false;
        if (parcaSayisi == 0)
            return false;

        const BulutAlanlari cihaz = BulutAlanlari()
                                        .ekle("cihaz", json::Value("Dare"))
                                        .ekle("isletmeAdi", json::str(_g.isletmeAdi))
                                        .ekle("guncelleme", _g.an)
                                        .ekle("parcaSayisi", json::Value(qint64(parcaSayisi)))
                                        .ekle("masaSayisi", json::Value(_g.masaSayisi))
                                        .ekle("surum", json::Value("zelvanto PS Dare"))
                                        .ekle("parcaSeti", json::str(_g.parcaSeti))
                                        .ekle("sha256", json::str(QString::fromLatin1(sha.result().toHex())));
        const BulutAlanlari isletme = BulutAlanlari()
                                          .ekle("isletmeAdi", json::str(_g.isletmeAdi))
                                          .ekle("eposta", json::str(_g.eposta))
                                          .ekle("sonGuncelleme", _g.an);
        for (const auto& [ad, alanlar] : {std::pair{_g.tabanAdi, &cihaz}, std::pair{_g.isletmeBelgesi, &isletme}}) {
            json::Object guncel;
            guncel["name"] = json::str(ad);
            guncel["fields"] = alanlar->alanlar();
            if (!yaziEkle(json::yaz(json::Value(json::Object{{"update", std::move(guncel)}}))))
                return false;
        }
        govde += "]}";
        return _teslimEt(std::move(govde));
    }

    Girdi _g;
    std::thread _is;
    std::mutex _m;
    std::condition_variable _cv;
    std::atomic<bool> _iptal{false};
    std::deque<QByteArray> _hazir;
    bool _yolda = false;
    bool _bitti = false;
    bool _hata = false;
};

// Lets a snapshot go on the worker: the last hold of a large log's records
// may be in it.
void isciyeBirak(QThreadPool& isci, std::shared_ptr<const BelgeMetni> belge)
{
    if (belge)
        isci.start([belge = std::move(belge)]() mutable { belge.reset(); });
}

} // namespace

// --- the format ---------------------------------------------------------------

std::vector<std::string> Bulut::parcala(std::string_view metin)
{
    std::vector<std::string> parcalar;
    const std::optional<std::string> gz = gzip(metin);
    if (!gz)
        return parcalar;
    const QByteArray b64 = QByteArray::fromRawData(gz->data(), qsizetype(gz->size())).toBase64();
    for (qsizetype i = 0; i < b64.size(); i += parcaBoyu)
        parcalar.emplace_back(b64.constData() + i, std::size_t(std::min(parcaBoyu, b64.size() - i)));
    return parcalar;
}

std::optional<std::string> Bulut::birlestir(const std::vector<std::string>& parcalar, QString* hata, qint64 sinir)
{
    QByteArray b64;
    qsizetype toplam = 0;
    for (const std::string& p : parcalar)
        toplam += qsizetype(p.size());
    b64.reserve(toplam);
    for (const std::string& p : parcalar)
        b64.append(p.data(), qsizetype(p.size()));
    const QByteArray::FromBase64Result r =
        QByteArray::fromBase64Encoding(b64, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!r) {
        if (hata)
            *hata = u"base64 çözülemedi"_s;
        return std::nullopt;
    }
    return gunzip(r.decoded, sinir, hata);
}

QString Bulut::veriOzeti(const json::Object& anlik)
{
    const json::Okuyucu o(anlik);
    json::Object ozet;
    ozet["dare"] = o["dare"];
    ozet["ayarlar"] = o["ayarlar"];
    const std::string metin = json::yaz(json::Value(std::move(ozet)));
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : metin) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return bulut_yedek::ozetMetni(h, utf16Boyu(metin));
}

// --- the worker ---------------------------------------------------------------

void Bulut::_iscide(std::function<void()> is, std::function<void()> sonraki)
{
    _isci->start([this, is = std::move(is), sonraki = std::move(sonraki)]() mutable {
        is();
        QMetaObject::invokeMethod(this, std::move(sonraki), Qt::QueuedConnection);
    });
}

// --- the backup ---------------------------------------------------------------

struct Bulut::YedekIsi
{
    bool zorla = false;
    Bitince bitince;
    std::shared_ptr<const BelgeMetni> belge;
    std::optional<Anlik> anlik;
    QString token;
    // Makes the batches while they are sent; stopped when it goes.
    std::unique_ptr<YedekUretimi> uretim;
    // The account it backs up (see _hesapNesli).
    quint64 hesapNesli = 0;
};

void Bulut::yedekle(bool zorla, Bitince bitince)
{
    auto bitir = [this, bitince](std::optional<QString> s) {
        if (bitince)
            sonra([bitince, s] { bitince(s); });
    };
    if (!girisYapildi())
        return bitir(girisYok);
    if (yedekleniyor || _yedekHazirlaniyor) {
        yedekBekliyor = true;
        _hazirlikSirasindaIstendi = _hazirlikSirasindaIstendi || _yedekHazirlaniyor;
        return bitir(std::nullopt);
    }
    auto is = std::make_shared<YedekIsi>();
    is->zorla = zorla;
    is->bitince = bitince;
    is->belge = std::make_shared<const BelgeMetni>(veriAl ? veriAl() : BelgeMetni{});
    _yedekHazirlaniyor = true;
    _hazirlikSirasindaIstendi = false;
    _iscide([is] { is->anlik = anlikOku(*is->belge); },
            [this, is, bitir] {
                _yedekHazirlaniyor = false;
                const bool istendi = std::exchange(_hazirlikSirasindaIstendi, false);
                if (!girisYapildi()) {
                    isciyeBirak(*_isci, std::move(is->belge));
                    return bitir(girisYok);
                }
                if (!is->anlik) {
                    // An unreadable snapshot must never replace a good
                    // backup; the state stays, so the retry comes as usual.
                    isciyeBirak(*_isci, std::move(is->belge));
                    gunluk::yaz(u"bulut", u"yedek alınmadı: veri okunamadı"_s);
                    return bitir(veriYok);
                }
                if (!is->zorla && !yedekHatasi && sonOzet == is->anlik->ozet) {
                    isciyeBirak(*_isci, std::move(is->belge));
                    if (!istendi)
                        yedekBekliyor = false;
                    return bitir(std::nullopt);
                }
                yedekleniyor = true;
                is->hesapNesli = _hesapNesli;
                // A request that came while the snapshot was read may be
                // for changes after it.
                yedekBekliyor = istendi;
                yedekBaslangici = saat::simdi();
                Q_EMIT durumDegisti();
                _yedekTokenla(is);
            });
}

void Bulut::_yedekTokenla(std::shared_ptr<YedekIsi> is)
{
    _token([this, is](const BulutCevap& t) {
        if (!t.tamam() || is->hesapNesli != _hesapNesli)
            return _yedekBitti(is, t);
        is->token = t.metin;
        // Which part set the device document names now decides where this
        // backup goes: into the other one.
        const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/isletmeler/" + kesim(uid.value_or(QString()))
                                             + "/kasalar/" + kesim(cihazId));
        _getJson(adres, [this, is](const BulutCevap& c) {
            if ((!c.tamam() && c.hataKodu() != u"NOT_FOUND"_s) || is->hesapNesli != _hesapNesli)
                return _yedekBitti(is, c);
            const QString simdiki = c.tamam() ? _alanHam(c.veri, "parcaSeti", "stringValue") : QString();
            YedekUretimi::Girdi g;
            g.belge = std::move(is->belge);
            g.hazir = std::exchange(is->anlik->metin, {});
            g.parcaSeti = simdiki == ikinciSet ? birinciSet : ikinciSet;
            g.an = saat::simdi();
            g.tabanAdi = belgeAdi(_dareYolu());
            g.isletmeBelgesi = belgeAdi(u"isletmeler/"_s + uid.value_or(QString()));
            g.isletmeAdi = is->anlik->isletmeAdi;
            g.masaSayisi = is->anlik->masaSayisi;
            g.eposta = eposta.value_or(QString());
            is->uretim = std::make_unique<YedekUretimi>(std::move(g));
            _yedekGonder(is, 0);
        }, is->token);
    });
}

void Bulut::_yedekGonder(std::shared_ptr<YedekIsi> is, std::size_t sira)
{
    if (is->hesapNesli != _hesapNesli)
        return _yedekBitti(is, BulutCevap::basari({}));
    QByteArray govde;
    switch (is->uretim->al(govde)) {
    case YedekUretimi::Durum::Bekliyor:
        // Asked again shortly; the batch is being made on its thread.
        QTimer::singleShot(5, this, [this, is, sira] { _yedekGonder(is, sira); });
        return;
    case YedekUretimi::Durum::Bitti:
        return _yedekBitti(is, BulutCevap::basari({}));
    case YedekUretimi::Durum::Hata:
        return _yedekBitti(is, BulutCevap::ag(u"sıkıştırılamadı"_s));
    case YedekUretimi::Durum::Govde:
        break;
    }
    _gonder("POST", QUrl::fromEncoded(commitAdresi().toUtf8()), govde, "application/json; charset=utf-8", is->token,
            _zaman.uzunMs, [this, is, sira](const BulutCevap& c) {
                is->uretim->gonderildi();
                if (!c.tamam())
                    return _yedekBitti(is, c);
                _yedekGonder(is, sira + 1);
            });
}

void Bulut::_yedekBitti(std::shared_ptr<YedekIsi> is, const BulutCevap& c)
{
    // The batches stop being made (at once: it listens between slices).
    is->uretim.reset();
    isciyeBirak(*_isci, std::move(is->belge));
    std::optional<QString> sonuc;
    if (is->hesapNesli != _hesapNesli) {
        // Signed out (or into another account) while it ran: what it did
        // or did not send says nothing about the account of now, which
        // gets a backup of its own.
        sonuc = hesapDegisti;
        gunluk::yaz(u"bulut", u"yedek bırakıldı: hesap değişti"_s);
        if (girisYapildi())
            yedekBekliyor = true;
    } else if (c.tamam()) {
        sonYedek = saat::simdi();
        sonOzet = is->anlik->ozet;
        yedekHatasi.reset();
        _kaydet();
    } else if (const std::optional<QString> kod = c.hataKodu()) {
        sonuc = *kod == u"PERMISSION_DENIED"_s ? izinYok : hesapHatasi(*kod);
        yedekHatasi = sonuc;
        yedekBekliyor = true;
    } else {
        sonuc = internetYok;
        yedekHatasi = sonuc;
        yedekBekliyor = true;
        gunluk::yaz(u"bulut", u"yedek hatası: "_s + c.metin);
    }
    is->anlik.reset();
    yedekleniyor = false;
    Q_EMIT durumDegisti();
    if (is->bitince)
        is->bitince(sonuc);
    if (yedekBekliyor && !yedekHatasi)
        degisti();
}

void Bulut::_planla(int ms)
{
    _yedekPlani->start(ms);
}

// --- the change listener --------------------------------------------------------

void Bulut::degisti()
{
    if (!girisYapildi() || bildirimIsaretleniyor)
        return;
    // Who waits and who sits where shows in the member app within seconds.
    if (store && wuzAcik && wuzAcik()) {
        const QString imza = WuzIslemleri::wuzCanliImza(*store);
        if (imza != sonWuzImza) {
            sonWuzImza = imza;
            bildirimVar();
        }
    }
    _jovaArizalariKutula();
    const Tarih simdi = saat::simdi();
    // The delay is 30 s after the last time, but never under 5 s and never
    // more than 30 s when the clock was put back meanwhile.
    auto gecikme = [&simdi](const std::optional<Tarih>& son) -> int {
        if (!son)
            return 5'000;
        const qint64 gecen = son->usTo(simdi) / 1000;
        return int(std::clamp<qint64>(30'000 - gecen, 5'000, 30'000));
    };
    if (!_canliPlani->isActive()) {
        const bool yakin = sonCanli && sonCanli->usTo(simdi) < 30 * Tarih::usSaniye;
        _canliPlani->start(yakin ? gecikme(sonCanli) : 5'000);
    }
    yedekBekliyor = true;
    if (!_yedekPlani->isActive())
        _planla(gecikme(yedekBaslangici));
}

// --- list and download ------------------------------------------------------------

void Bulut::yedekler(YedeklerBitince bitince)
{
    // Without an account there is nothing to reach: the screen words it as
    // a missing connection.
    if (!girisYapildi())
        return sonra([bitince] { bitince(std::nullopt, baglantiYok); });
    _token([this, bitince](const BulutCevap& t) {
        if (!t.tamam())
            return bitince(std::nullopt, t.hataKodu() ? hesapHatasi(*t.hataKodu()) : baglantiYok);
        const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/isletmeler/" + kesim(uid.value_or(QString()))
                                             + "/kasalar?pageSize=50");
        _getJson(adres, [this, bitince](const BulutCevap& c) {
            if (!c.tamam())
                return bitince(std::nullopt, c.hataKodu() ? hesapHatasi(*c.hataKodu()) : baglantiYok);
            QList<BulutYedegi> liste;
            for (const json::Value& d : json::jList(json::Okuyucu(c.veri)["documents"])) {
                const json::Okuyucu b(d);
                const QString ad = json::jStr(b["name"]);
                const json::Object alanlar = cozAlanlar(b["fields"]);
                const json::Okuyucu a(alanlar);
                BulutYedegi y;
                y.id = ad.section(u'/', -1);
                y.isletmeAdi = json::jStr(a["isletmeAdi"]);
                y.tarih = json::jTarihN(a["guncelleme"]);
                y.parcaSayisi = a["parcaSayisi"].is_int64() ? int(std::clamp<qint64>(a["parcaSayisi"].get_int64(), 0, INT_MAX)) : 0;
                y.buBilgisayar = !cihazId.isEmpty() && ad.endsWith(u'/' + cihazId);
                if (const QString set = json::jStr(a["parcaSeti"]); set == ikinciSet)
                    y.parcaSeti = ikinciSet;
                y.sha256 = json::jStr(a["sha256"]);
                liste << y;
            }
            std::stable_sort(liste.begin(), liste.end(), [](const BulutYedegi& x, const BulutYedegi& y) {
                if (x.tarih && y.tarih)
                    return *y.tarih < *x.tarih;
                return x.tarih.has_value() && !y.tarih.has_value();
            });
            bitince(liste, {});
        }, t.metin);
    });
}

namespace {

struct Indirme
{
    BulutYedegi yedek;
    QString token;
    std::vector<std::string> parcalar;
    std::optional<json::Object> sonuc;
    QString hata;
};

} // namespace

void Bulut::indir(const BulutYedegi& yedek, IndirBitince bitince)
{
    if (!girisYapildi())
        return sonra([bitince] { bitince(std::nullopt, baglantiYok); });
    if (yedek.parcaSayisi <= 0 || yedek.parcaSayisi > yedekParcaSiniri) {
        gunluk::yaz(u"bulut", u"yedek indirilemedi: parça sayısı "_s + QString::number(yedek.parcaSayisi));
        return sonra([bitince] { bitince(std::nullopt, bozukYedek); });
    }
    auto is = std::make_shared<Indirme>();
    is->yedek = yedek;
    _token([this, is, bitince](const BulutCevap& t) {
        if (!t.tamam())
            return bitince(std::nullopt, t.hataKodu() ? hesapHatasi(*t.hataKodu()) : baglantiYok);
        is->token = t.metin;
        auto sonraki = std::make_shared<std::function<void()>>();
        *sonraki = [this, is, bitince, sonraki] {
            const std::size_t i = is->parcalar.size();
            if (i == std::size_t(is->yedek.parcaSayisi)) {
                // The loop lets go of itself: what follows uses copies.
                Bulut* const self = this;
                const std::shared_ptr<Indirme> is_ = is;
                const IndirBitince bitince_ = bitince;
                *sonraki = nullptr;
                self->_iscide(
                    [is = is_] {
                        const QString beklenen = is->yedek.sha256;
                        if (!beklenen.isEmpty()) {
                            QCryptographicHash h(QCryptographicHash::Sha256);
                            for (const std::string& p : is->parcalar)
                                h.addData(QByteArrayView(p.data(), qsizetype(p.size())));
                            if (QString::fromLatin1(h.result().toHex()) != beklenen.toLower()) {
                                is->hata = u"özet tutmuyor"_s;
                                return;
                            }
                        }
                        QString neden;
                        const std::optional<std::string> metin = birlestir(is->parcalar, &neden);
                        is->parcalar.clear();
                        if (!metin) {
                            is->hata = neden;
                            return;
                        }
                        const std::optional<json::Value> v = json::coz(*metin);
                        if (!v) {
                            is->hata = u"JSON çözülemedi"_s;
                            return;
                        }
                        is->sonuc = v->is_object() ? v->get_object() : json::Object();
                    },
                    [is = is_, bitince = bitince_] {
                        if (!is->sonuc) {
                            gunluk::yaz(u"bulut", u"yedek indirilemedi: "_s + is->hata);
                            return bitince(std::nullopt, bozukYedek);
                        }
                        bitince(std::move(is->sonuc), {});
                    });
                return;
            }
            const QUrl adres = QUrl::fromEncoded(belgeTabani().toUtf8() + "/isletmeler/"
                                                 + kesim(uid.value_or(QString())) + "/kasalar/" + kesim(is->yedek.id)
                                                 + '/' + kesim(is->yedek.parcaSeti) + "/p" + QByteArray::number(qulonglong(i)));
            _getJson(adres, [this, is, bitince, sonraki](const BulutCevap& c) {
                if (!c.tamam()) {
                    *sonraki = nullptr;
                    const std::optional<QString> kod = c.hataKodu();
                    return bitince(std::nullopt, !kod                    ? baglantiYok
                                                 : *kod == u"NOT_FOUND"_s ? bozukYedek
                                                                          : hesapHatasi(*kod));
                }
                is->parcalar.push_back(_alanHam(c.veri, "veri", "stringValue").toStdString());
                (*sonraki)();
            }, is->token);
        };
        (*sonraki)();
    });
}
