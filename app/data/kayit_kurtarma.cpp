#include "data/kayit_kurtarma.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/uzun_listeler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string_view>

using namespace Qt::StringLiterals;

namespace kayit_kurtarma {

bool icerikVar(const json::Object& dare)
{
    // The lists the writer puts in every document, whether empty or not.
    static constexpr std::string_view listeler[] = {
        "masalar",         "odalar",           "oyunlar",
        "urunler",         "oturumlar",        "hesaplar",
        "bildirimler",     "musteriler",       "veresiye",
        "bakiye",          "puanlar",          "dareHareketleri",
        "stokHareketleri", "sayimlar",         "jovaKiralar",
        "jovaBitenler",    "simOdemeleri",     "wuzKiralamaTalepleri",
        "vardiyaPlani",    "mesailer",         "vardiyaDevirleri",
        "olaylar",         "agCihazlari",      "tedarikciler",
        "tedarikciSiparisleri", "giderler",    "gelirler",
        "kollar",          "arizalar",         "bekleyenler",
        "randevular",      "jetonMakineleri",  "sayacOkumalari",
        "turnuvalar",      "kiralamalar",      "gunSonlari",
        "ekipmanlar",      "yaziciHizmetleri", "wifiPaketleri",
        "wifiKodlari",
    };
    for (const std::string_view k : listeler) {
        const auto it = dare.find(k);
        if (it != dare.end() && it->value().is_array())
            return true;
    }
    return false;
}

std::optional<Acilis> yukle(KaliciKayit& kayit)
{
    std::unique_ptr<DareStore> okunan;
    // The long ledgers become records as the file is read.
    UzunListeler uzun;
    const auto kur = [&okunan, &uzun](json::Object& dare) {
        okunan = DareStore::fromJson(std::move(dare), &uzun);
        return bool(okunan);
    };
    auto yukleme = kayit.yukle(
        [&kur](json::Object& dare) {
            if (!icerikVar(dare))
                throw std::runtime_error("içinde hiçbir kayıt listesi yok");
            return kur(dare);
        },
        &uzun);
    // An empty venue is still better than the error screen when it is all
    // the folder holds.
    if (!yukleme)
        yukleme = kayit.yukle(kur, &uzun);
    if (!yukleme)
        return std::nullopt;
    return Acilis{std::move(okunan), std::move(*yukleme)};
}

std::optional<QString> kullanicilariTamamla(const KaliciKayit& kayit, const KaliciKayit::Yukleme& yukleme,
                                            AppSettings& ayarlar)
{
    const json::Okuyucu belge(yukleme.belge);
    const json::Okuyucu kendi(belge["ayarlar"]);
    if (!AppSettings::kullanicilariOku(kendi).isEmpty())
        return std::nullopt;
    const QString anahtar = json::jStr(kendi["kullanici"]);

    QStringList kopyalar;
    for (const QString& yol : {kayit.dosya(), kayit.onceki()})
        if (QFileInfo::exists(yol))
            kopyalar << yol;
    kopyalar << kayit.yedekler();
    for (const QString& yol : std::as_const(kopyalar)) {
        const QString ad = QFileInfo(yol).fileName();
        if (ad == yukleme.ad)
            continue;
        // Only the settings are wanted: the store's part is never built.
        const std::optional<json::Value> v = json::dosyaCoz(yol, {}, {"dare"});
        if (!v)
            continue;
        QList<Kullanici> liste = AppSettings::kullanicilariOku(json::Okuyucu(json::Okuyucu(*v)["ayarlar"]));
        if (liste.isEmpty())
            continue;
        ayarlar.kullanicilariKoy(std::move(liste), anahtar);
        return u"Kayıttaki kullanıcı listesi okunamadı; kullanıcılar "_s + ad + u" dosyasından alındı."_s;
    }
    ayarlar.kullanicilariKoy({}, anahtar);
    return u"Kayıttaki kullanıcı listesi okunamadı ve hiçbir kopyada bulunamadı; kasa yeni bir yönetici "
           u"tanımlanana kadar kilitli."_s;
}

std::optional<QString> kapanisUyarisi(const std::optional<KaliciKayit::CanliIz>& iz)
{
    if (!iz || !iz->kayitsizBasi)
        return std::nullopt;
    const auto gun = [](const Tarih& t) {
        return u"%1.%2.%3"_s.arg(t.gun(), 2, 10, QChar(u'0')).arg(t.ay(), 2, 10, QChar(u'0')).arg(t.yil());
    };
    const auto saat = [](const Tarih& t) {
        return u"%1:%2"_s.arg(t.saat(), 2, 10, QChar(u'0')).arg(t.dakika(), 2, 10, QChar(u'0'));
    };
    const Tarih bas = iz->kayitsizBasi->toLocal(), son = iz->an.toLocal();
    QString ne = gun(bas) + u' ' + saat(bas);
    if (gun(son) != gun(bas))
        ne += u" ile "_s + gun(son) + u' ' + saat(son) + u" arasında"_s;
    else if (saat(son) != saat(bas))
        ne += u" ile "_s + saat(son) + u" arasında"_s;
    else
        ne += u" sularında"_s;
    return u"Kapanıştan önceki son değişiklikler kaydedilemedi: "_s + ne
        + u" yapılan değişiklikler kayıtta yok. Son işlemleri kontrol et."_s;
}

QStringList yazmaArtiklariniSil(const QString& klasor)
{
    QStringList silinen;
    for (const QString& yer : {klasor, klasor + u"/yedekler"_s}) {
        const QDir d(yer);
        const QStringList adlar =
            d.entryList({u"*.yaziliyor"_s, u"veri.gunluk.yeni"_s}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& ad : adlar)
            if (QFile::remove(d.filePath(ad)))
                silinen << d.filePath(ad);
    }
    return silinen;
}

} // namespace kayit_kurtarma
