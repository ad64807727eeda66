// The agent's messages after pairing, the update push that keeps each
// agent's lock screen current, the salts and the salted staff check.

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/net/ajan_sunucusu.h"
#include "data/net/ajan_baglantisi.h"
#include "data/parcalar/jova_istemci_islemleri.h"
#include "data/parcalar/pc_kontrol_islemleri.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <openssl/evp.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

std::optional<qint64> tamsayi(const json::Value& v)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64() && v.get_uint64() <= quint64(std::numeric_limits<qint64>::max()))
        return qint64(v.get_uint64());
    return std::nullopt;
}

QString ajanMetni(const json::Object& o)
{
    return QString::fromStdString(json::yaz(o));
}

// SHA-256 of a short text into 64 lower-case hex digits, from a context
// that already holds the text's beginning.
class OnEkliOzet
{
public:
    explicit OnEkliOzet(const QByteArray& onEk) : _bas(EVP_MD_CTX_new()), _is(EVP_MD_CTX_new())
    {
        EVP_DigestInit_ex(_bas, EVP_sha256(), nullptr);
        EVP_DigestUpdate(_bas, onEk.constData(), std::size_t(onEk.size()));
    }
    ~OnEkliOzet()
    {
        EVP_MD_CTX_free(_bas);
        EVP_MD_CTX_free(_is);
    }
    OnEkliOzet(const OnEkliOzet&) = delete;
    OnEkliOzet& operator=(const OnEkliOzet&) = delete;

    // The raw digest of the beginning followed by `son`.
    void ozet(const char* son, std::size_t boy, unsigned char* cikti)
    {
        EVP_MD_CTX_copy_ex(_is, _bas);
        EVP_DigestUpdate(_is, son, boy);
        unsigned int n = 0;
        EVP_DigestFinal_ex(_is, cikti, &n);
    }

private:
    EVP_MD_CTX* _bas;
    EVP_MD_CTX* _is;
};

} // namespace

QString JovaSunucu::islemYazisi(const QString& islem)
{
    if (islem == u"ayar"_s)
        return u"ayarlar"_s;
    if (islem == u"masaustu"_s)
        return u"masaüstüne geçiş"_s;
    if (islem == u"kapat"_s)
        return u"istemciyi kapatma"_s;
    return islem;
}

QString JovaSunucu::yeniTuz()
{
    return rastgeleBelirtec();
}

QString JovaSunucu::tuzluOzet(const QString& tuz, const QString& pin)
{
    OnEkliOzet o((tuz + u':').toUtf8());
    const QByteArray p = pin.toUtf8();
    unsigned char d[32];
    o.ozet(p.constData(), std::size_t(p.size()), d);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(d), 32).toHex());
}

std::optional<QString> JovaSunucu::pinBul(const QString& tuz, const QString& ozet, const QList<int>& haneler)
{
    const QByteArray aranan = QByteArray::fromHex(ozet.toLatin1());
    if (aranan.size() != 32 || ozet.size() != 64)
        return std::nullopt;
    OnEkliOzet o((tuz + u':').toUtf8());
    unsigned char d[32];
    std::optional<QString> bulunan;
    for (const int hane : std::set<int>(haneler.cbegin(), haneler.cend())) {
        if (hane < 1 || hane > enCokPinHanesi)
            continue;
        char pin[enCokPinHanesi];
        std::fill(pin, pin + hane, '0');
        for (;;) {
            o.ozet(pin, std::size_t(hane), d);
            if (sabitSureliEsit(QByteArrayView(reinterpret_cast<const char*>(d), 32), aranan))
                return QString::fromLatin1(pin, hane);
            // The next PIN: count up in decimal from the last digit.
            int i = hane - 1;
            while (i >= 0 && pin[i] == '9')
                pin[i--] = '0';
            if (i < 0)
                break;
            ++pin[i];
        }
    }
    return bulunan;
}

void JovaSunucu::yaz(const BaglantiP& b, const QString& m)
{
    http::SoketSunucusu::yaz(b, m);
}

void JovaSunucu::yaz(const BaglantiP& b, const json::Object& o)
{
    http::SoketSunucusu::yaz(b, o);
}

void JovaSunucu::tuzGonder(const BaglantiP& b, const QString& masaId)
{
    const QString tuz = yeniTuz();
    _tuzlar.insert(masaId, tuz);
    yaz(b, json::Object{{"tip", "tuz"}, {"deger", json::str(tuz)}});
}

void JovaSunucu::gonder(const QString& masaId, bool zorla)
{
    const BaglantiP b = _soketler.value(masaId);
    if (!b)
        return;
    json::Object durum = _d.simDurumu(masaId, saat::simdi());

    const auto parca = [&](QHash<QString, QString>& son, const QString& yeni) {
        if (zorla || son.value(masaId) != yeni || !son.contains(masaId)) {
            son.insert(masaId, yeni);
            yaz(b, yeni);
        }
    };
    parca(_sonMenuler, ajanMetni(json::Object{{"tip", "menu"}, {"urunler", _d.simMenu()}}));
    json::Object kurallar{{"tip", "kurallar"}};
    for (const auto& [k, v] : PcKontrolIslemleri::istemciKurallari(_d, masaId))
        kurallar[k] = v;
    parca(_sonKurallar, ajanMetni(kurallar));
    parca(_sonMesajlar, ajanMetni(json::Object{{"tip", "mesajlar"},
                                           {"liste", JovaIstemciIslemleri::simMesajlariJson(_d, masaId)}}));

    const json::Okuyucu j(durum);
    QString ozet;
    for (const char* k : {"durum", "uye", "ekSureTalep", "ekSureRed", "molaTalep", "molaRed", "okunmamis", "sureli",
                          "masa", "talep", "talepRed", "siparisBekliyor", "cagri", "devamTalep", "devamRed"})
        ozet += json::jStr(j[k]) + u'|';
    if (const std::optional<qint64> kalan = tamsayi(j["kalan"]))
        ozet += QString::number(*kalan / 60);
    if (!zorla && _sonDurumlar.value(masaId) == ozet && _sonDurumlar.contains(masaId) && _sayac % 5 != 0)
        return;
    _sonDurumlar.insert(masaId, ozet);
    const QString durumMetni = ajanMetni(durum);
    if (zorla)
        gunluk::yaz(u"jova", u"durum gönderiliyor: "_s + durumMetni);
    yaz(b, durumMetni);
}

void JovaSunucu::dagit(const BaglantiP& b, const json::Object& m)
{
    if (!b->masaId)
        return;
    const QString masaId = *b->masaId;
    const json::Okuyucu j(m);
    const QString tip = json::jStr(j["tip"]);
    using namespace PcKontrolIslemleri;
    using namespace JovaIstemciIslemleri;

    if (tip == u"mac"_s) {
        if (j["liste"].is_array())
            istemciMacKaydet(_d, masaId, json::jStrs(j["liste"]));
    } else if (tip == u"usb"_s) {
        if (const auto mb = tamsayi(j["mb"]))
            istemciUsbMb(_d, masaId, *mb);
    } else if (tip == u"usbTakildi"_s) {
        istemciUsbTakildi(_d, masaId);
    } else if (tip == u"usbCikarildi"_s) {
        istemciUsbCikarildi(_d, masaId, json::jStr(j["neden"]));
    } else if (tip == u"performans"_s) {
        // The readings are kept with the station: names and count bounded.
        SiraliHarita<QString, qint64> olcum;
        for (const auto& [k, v] : m)
            if (k != "tip" && olcum.size() < es_girdisi::ogeSiniri)
                if (const auto n = tamsayi(v))
                    olcum.insert(es_girdisi::kes(json::qstr(std::string_view(k)), es_girdisi::kimlikSiniri), *n);
        istemciPerformans(_d, masaId, olcum);
    } else if (tip == u"ekran"_s) {
        if (KareTutucu* tutucu = _kareler.value(masaId)) {
            const auto cozulen = QByteArray::fromBase64Encoding(json::jStr(j["jpg"]).toLatin1(),
                                                                QByteArray::AbortOnBase64DecodingErrors);
            if (cozulen)
                tutucu->degerAyarla(*cozulen);
        }
    } else if (tip == u"cikti"_s) {
        istemciCikti(_d, masaId, json::jStr(j["yazici"]), tamsayi(j["sayfa"]).value_or(0));
    } else if (tip == u"oyunAcildi"_s) {
        istemciOyunAcildi(_d, json::jStr(j["id"]));
    } else if (tip == u"yasakli"_s) {
        istemciYasakli(_d, masaId, json::jStr(j["program"]));
    } else if (tip == u"temizlik"_s) {
        istemciTemizlik(_d, masaId, json::jStrs(j["yapilan"]));
    } else if (tip == u"talep"_s) {
        const std::optional<qint64> dk = tamsayi(j["dakika"]);
        gunluk::yaz(u"jova", u"süre talebi: "_s + masaId + u' ' + (dk ? QString::number(*dk) : u"süresiz"_s));
        _d.simTalepEkle(masaId, dk);
    } else if (tip == u"talepIptal"_s) {
        _d.simTalepIptal(masaId);
    } else if (tip == u"siparis"_s) {
        SiraliHarita<QString, qint64> kalemler;
        json::Object yazilan;
        if (j["kalemler"].is_object())
            for (const auto& [k, v] : j["kalemler"].get_object())
                if (const auto n = tamsayi(v)) {
                    kalemler.insert(json::qstr(std::string_view(k)), *n);
                    yazilan[k] = *n;
                }
        gunluk::yaz(u"jova", u"sipariş: "_s + masaId + u' ' + ajanMetni(yazilan));
        _d.simSiparisEkle(masaId, kalemler);
    } else if (tip == u"cagri"_s) {
        gunluk::yaz(u"jova", u"yetkili çağrısı: "_s + masaId);
        _d.simCagir(masaId);
    } else if (tip == u"devamTalep"_s) {
        gunluk::yaz(u"jova", u"devam talebi: "_s + masaId);
        _d.simDevamTalep(masaId);
    } else if (tip == u"devamIptal"_s) {
        _d.simDevamIptal(masaId);
    } else if (tip == u"cagriIptal"_s) {
        _d.simCagriKapat(masaId);
    } else if (tip == u"uyeGiris"_s) {
        const std::optional<QString> r = simUyeGiris(_d, masaId, json::jStr(j["uyeNo"]), json::jStr(j["sifre"]));
        yaz(b, json::Object{{"tip", "uyeSonuc"}, {"ok", !r.has_value()}, {"mesaj", json::str(r)}});
    } else if (tip == u"mesaj"_s) {
        simMesajEkle(_d, masaId, json::jStr(j["metin"]));
    } else if (tip == u"mesajOkundu"_s) {
        simMesajlariOkundu(_d, masaId, true);
    } else if (tip == u"ekSureTalep"_s) {
        simEkSureTalep(_d, masaId);
    } else if (tip == u"ekSureIptal"_s) {
        simEkSureIptal(_d, masaId);
    } else if (tip == u"molaTalep"_s) {
        simMolaTalep(_d, masaId);
    } else if (tip == u"molaIptal"_s) {
        simMolaIptal(_d, masaId);
    } else if (tip == u"yetkili"_s) {
        yetkili(b, m);
    }
}

void JovaSunucu::yetkili(const BaglantiP& b, const json::Object& m)
{
    const QString masaId = *b->masaId;
    const json::Okuyucu j(m);
    // The label reaches the owner's notices.
    const QString islem = es_girdisi::kes(json::jStr(j["islem"]), es_girdisi::adSiniri);
    const QString etiket = islemYazisi(islem);
    const auto cevapla = [this, b, islem](const std::optional<QString>& r) {
        yaz(b, json::Object{{"tip", "yetkiliSonuc"}, {"ok", !r.has_value()}, {"islem", json::str(islem)},
                            {"mesaj", json::str(r)}});
        if (b->masaId && _soketler.value(*b->masaId) == b)
            tuzGonder(b, *b->masaId);
    };

    // A salt serves one check: it is spent as the check starts.
    const std::optional<QString> tuz = _tuzlar.contains(masaId) && j["ozet"].is_string()
                                           ? std::optional<QString>(_tuzlar.take(masaId))
                                           : std::nullopt;
    const bool kilitli = JovaIstemciIslemleri::_simKilitli(_d, u"yetkili:"_s + masaId, saat::simdi());
    if (!tuz || kilitli || b->aramada) {
        cevapla(JovaIstemciIslemleri::simYetkiliIslem(_d, masaId, json::jStr(j["sifre"]), etiket));
        return;
    }

    // The users a salted PIN may belong to, by their number of digits.
    QList<int> haneler;
    if (_d.ayarlar)
        for (const Kullanici& k : _d.ayarlar->kullanicilar)
            if (k.aktif && k.rol != Rol::kasiyer && k.pinVar())
                haneler << k.pinHane;
    const QString ozet = json::jStr(j["ozet"]);
    b->aramada = true;
    QPointer<JovaSunucu> ben(this);
    auto uygula = [this, b, masaId, etiket, cevapla](const std::optional<QString>& pin) {
        b->aramada = false;
        if (b->kapandi || b->masaId != masaId || _soketler.value(masaId) != b)
            return;
        const auto eslesir = [pin](const Kullanici& k) {
            return pin && k.pinHane == pin->size() && k.pinDogru(*pin);
        };
        cevapla(JovaIstemciIslemleri::simYetkiliIslem(_d, masaId, QString(), etiket, eslesir));
    };
    _isciler->start([ben, tuz = *tuz, ozet, haneler, uygula] {
        const std::optional<QString> pin = pinBul(tuz, ozet, haneler);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [ben, uygula, pin] {
                if (ben)
                    uygula(pin);
            },
            Qt::QueuedConnection);
    });
}
