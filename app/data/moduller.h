#pragma once
// The optional features of the program (modules), their groups for the
// settings screen, and the venue type that decides which modules it offers.

#include "core/json.h"

#include <QString>

#include <array>

enum class ModulGrubu { salon, hesap, isletme, rapor, internet };

enum class Modul {
    randevu, bekleme, turnuva, jeton, kiralama, simulator,
    masaAktar, gorselSalon, ekipman, pcKontrol, oturumTemizlik, yasakliProgram,
    oyunMenusu, ekranIzleme, performansTakibi, acilisDuyurusu, masadanCikti, usbUcret,
    hizSiniri, yaziciTarayici, wifiSatis, arizaBakim, hesapBirlestir, oturumDegistir,
    tutaraGore, oyunTakibi, kolTakibi, kacakOyun, qorTv, qorPool,
    ekDare, whatsapp, hizliSatis, barkod, veresiye, uyeBakiyesi,
    onOdeme, nakitIndirim, ucretsizKapatma, anlikFiyat, sadakat, bilgiFisi,
    musteriKaydi, stok, tedarikci, excel, giderler, gelirler,
    vardiya, istatistik, masaGeliri, donemKarsilastirma, lisansTakibi, oyunHesabi,
    notDefteri, kesintiRaporu, bosSaat, qrMenu, musteriUygulamasi, onlineRandevu,
    yoneticiUygulamasi, bosSaatKampanya, smsBildirim, cokluSube,
};

inline constexpr int modulSayisi = 64;

enum class Paket { ps, net, pool, poolPs, psNet, poolNet, multi, jova };

template <>
struct json::EnumAdlari<ModulGrubu> {
    static constexpr std::array<std::string_view, 5> adlar{"salon", "hesap", "isletme", "rapor", "internet"};
};

template <>
struct json::EnumAdlari<Modul> {
    static constexpr std::array<std::string_view, modulSayisi> adlar{
        "randevu", "bekleme", "turnuva", "jeton", "kiralama",
        "simulator", "masaAktar", "gorselSalon", "ekipman", "pcKontrol",
        "oturumTemizlik", "yasakliProgram", "oyunMenusu", "ekranIzleme", "performansTakibi",
        "acilisDuyurusu", "masadanCikti", "usbUcret", "hizSiniri", "yaziciTarayici",
        "wifiSatis", "arizaBakim", "hesapBirlestir", "oturumDegistir", "tutaraGore",
        "oyunTakibi", "kolTakibi", "kacakOyun", "qorTv", "qorPool",
        "ekDare", "whatsapp", "hizliSatis", "barkod", "veresiye",
        "uyeBakiyesi", "onOdeme", "nakitIndirim", "ucretsizKapatma", "anlikFiyat",
        "sadakat", "bilgiFisi", "musteriKaydi", "stok", "tedarikci",
        "excel", "giderler", "gelirler", "vardiya", "istatistik",
        "masaGeliri", "donemKarsilastirma", "lisansTakibi", "oyunHesabi", "notDefteri",
        "kesintiRaporu", "bosSaat", "qrMenu", "musteriUygulamasi", "onlineRandevu",
        "yoneticiUygulamasi", "bosSaatKampanya", "smsBildirim", "cokluSube",
    };
};

template <>
struct json::EnumAdlari<Paket> {
    static constexpr std::array<std::string_view, 8> adlar{"ps", "net", "pool", "poolPs", "psNet", "poolNet", "multi", "jova"};
};

// Every module in table order (the order of the settings screen and of the
// saved switches).
const std::array<Modul, modulSayisi>& tumModuller();

QString etiket(ModulGrubu g);

QString etiket(Modul m);
QString aciklama(Modul m);
ModulGrubu grup(Modul m);
// The switch a module has until the manager changes it.
bool varsayilanAcik(Modul m);
// Announced but not built yet: always off whatever its switch.
bool yakinda(Modul m);

QString etiket(Paket p);
bool psVar(Paket p);
bool netVar(Paket p);
bool poolVar(Paket p);
bool karma(Paket p);
// Whether the venue type offers the module at all.
bool izinli(Paket p, Modul m);
