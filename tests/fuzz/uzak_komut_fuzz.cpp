// Fuzz driver of the owner's phone commands on a small store with settings.
// The first byte picks the kind (one of the known kinds, or the text of the
// first line for anything else); the rest is the command's data as JSON.
// It stops when a command leaves a doer behind or leaves the settings
// without users or without an active manager.

#include "core/json.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::array<const char*, 41> turler{
    "fiyat", "kampanyaFiyat", "masaKaydet", "masaSil", "masaSirasi", "odaEkle", "odaAdi", "odaSil", "urunKaydet",
    "urunPasif", "oyunKaydet", "oyunSil", "stokGirisi", "fire", "sayim", "gider", "vardiyaPlani", "tedarikciKaydet",
    "tedarikciSil", "siparisVer", "siparisTeslimAl", "siparisIptal", "ekipmanKaydet", "ekipmanSil",
    "yaziciHizmetiKaydet", "yaziciHizmetiSil", "wifiPaketiKaydet", "wifiPaketiSil", "wifiKodEkle", "kesintiDegistir",
    "notKaydet", "notSil", "kolTesti", "onay", "musteriKaydet", "jetonMakineKaydet", "jetonMakineSil", "ayarlar",
    "ekDareMasalari", "ekDareAdi", "ekDareSil"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boy)
{
    if (boy < 1)
        return 0;
    static const bool saatKuruldu = [] {
        saat::sabitle(Tarih::yerel(2026, 5, 1, 10, 0));
        return true;
    }();
    (void)saatKuruldu;
    const std::string_view metin(reinterpret_cast<const char*>(veri) + 1, boy - 1);
    QString tur;
    std::string_view govde = metin;
    if (veri[0] < turler.size()) {
        tur = QString::fromUtf8(turler[veri[0]]);
    } else {
        const std::size_t satir = metin.find('\n');
        tur = QString::fromUtf8(metin.substr(0, satir == std::string_view::npos ? 0 : satir));
        govde = satir == std::string_view::npos ? metin : metin.substr(satir + 1);
    }
    const std::optional<json::Value> v = json::coz(govde);
    const json::Object data = v && v->is_object() ? v->get_object() : json::Object();

    auto d = DareStore::demo();
    AppSettings ayar;
    Kullanici y;
    y.ad = QStringLiteral("Veli");
    y.rol = Rol::yonetici;
    ayar.kullanicilar = {y};
    EkDareCihazi e;
    e.id = QStringLiteral("e1");
    ayar.ekKasalar << e;
    d->ayarlar = &ayar;
    (void)d->uzakKomutUygula(tur, data);
    if (d->islemYapan || d->islemKullanicisi)
        std::abort();
    bool yonetici = false;
    for (const Kullanici& k : ayar.kullanicilar)
        yonetici = yonetici || (k.aktif && k.rol == Rol::yonetici);
    if (ayar.kullanicilar.isEmpty() || !yonetici)
        std::abort();
    return 0;
}
