#include "features/shell/menu_tablosu.h"

#include "data/app_settings.h"

using namespace Qt::StringLiterals;

namespace menu {

namespace {

using S = CerceveSimgesi;

const QString salon = u"Salon"_s;
const QString isletme = u"İşletme"_s;
const QString rapor = u"Rapor"_s;
const QString sistem = u"Sistem"_s;

bool herhangiAcik(const AppSettings& a, std::initializer_list<Modul> moduller)
{
    for (const Modul m : moduller)
        if (a.modulAcik(m))
            return true;
    return false;
}

} // namespace

const QList<MenuSatiri>& satirlar()
{
    static const QList<MenuSatiri> tablo{
        {u"Dare"_s, S::izgara, salon, DareIs::dare, {}},
        {u"Kiralık makineler"_s, S::yaris, salon, {}, {}},
        {u"Jetonlu makineler"_s, S::jeton, salon, DareIs::jeton, Modul::jeton},
        {u"Randevu"_s, S::takvim, salon, DareIs::randevu, Modul::randevu},
        {u"Bekleme salonu"_s, S::grup, salon, DareIs::bekleme, Modul::bekleme},
        {u"Turnuva"_s, S::kupa, salon, {}, Modul::turnuva},
        {u"Kiralama"_s, S::konsol, salon, {}, Modul::kiralama},
        {u"Ek hizmetler"_s, S::hizmet, salon, {}, {}},
        {u"Müşteriler"_s, S::kisi, isletme, DareIs::musteriler, Modul::musteriKaydi},
        {u"Veresiye"_s, S::defter, isletme, DareIs::veresiye, Modul::veresiye},
        {u"Stok"_s, S::kutu, isletme, DareIs::stok, Modul::stok},
        {u"Tedarikçiler"_s, S::kamyon, isletme, {}, Modul::tedarikci},
        {u"QR Menü"_s, S::qr, isletme, DareIs::qrMenu, Modul::qrMenu},
        {u"Vardiya ve mesai"_s, S::kart, isletme, {}, Modul::vardiya},
        {u"Kollar"_s, S::oyunKolu, isletme, DareIs::kollar, Modul::kolTakibi},
        {u"Masalar ve odalar"_s, S::masa, isletme, {}, {}},
        {u"Oyunlar ve PS Plus"_s, S::oynat, isletme, {}, Modul::oyunTakibi},
        {u"Oyunlar ve lisanslar"_s, S::anahtar, isletme, {}, Modul::lisansTakibi},
        {u"PC kontrol"_s, S::guc, isletme, {}, {}},
        {u"Fiyat Tablosu"_s, S::fiyatEtiketi, isletme, {}, {}},
        {u"Not defteri"_s, S::notKagidi, isletme, {}, Modul::notDefteri},
        {u"İstatistik"_s, simgesi(DareIs::gunSonu), rapor, {}, Modul::istatistik},
        {u"Gelirler"_s, S::gelir, rapor, {}, Modul::gelirler},
        {u"Giderler"_s, S::odeme, rapor, {}, Modul::giderler},
        {u"Simülatör gelir-gider"_s, S::yaris, rapor, {}, Modul::simulator},
        {u"Gün Sonu"_s, S::gunSonu, rapor, DareIs::gunSonu, {}},
        {u"İşlem dökümü"_s, S::fis, rapor, {}, {}},
        {u"Excel"_s, S::tablo, sistem, {}, Modul::excel},
        {u"Kullanıcılar"_s, S::kullanicilar, sistem, {}, {}},
        {u"Ayarlar"_s, S::ayar, sistem, {}, {}},
        {u"Geri bildirim"_s, S::geriBildirim, sistem, {}, {}},
        {u"Çıkış yap"_s, S::cikis, sistem, {}, {}},
    };
    return tablo;
}

int sirasi(const QString& etiket)
{
    const auto& t = satirlar();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].etiket == etiket)
            return i;
    return -1;
}

bool gorunur(const MenuSatiri& satir, const Kullanici& kullanici)
{
    if (kullanici.rol == Rol::yonetici)
        return true;
    static const QStringList hicbirZaman{
        u"Kullanıcılar"_s, u"Kiralık makineler"_s, u"Oyunlar ve lisanslar"_s, u"PC kontrol"_s, u"Ayarlar"_s,
        u"Çıkış yap"_s, u"Fiyat Tablosu"_s, u"Masalar ve odalar"_s, u"Ek hizmetler"_s, u"Excel"_s,
    };
    static const QStringList ciroIle{u"İstatistik"_s, u"İşlem dökümü"_s, u"Simülatör gelir-gider"_s};
    if (hicbirZaman.contains(satir.etiket))
        return false;
    if (ciroIle.contains(satir.etiket))
        return kullanici.yapabilir(Yetki::ciroGorme);
    if (satir.etiket == u"Giderler"_s)
        return kullanici.yapabilir(Yetki::kasadanGider) || kullanici.yapabilir(Yetki::ciroGorme);
    return true;
}

bool gizli(const MenuSatiri& satir, const AppSettings& ayarlar)
{
    const bool jova = ayarlar.paket == Paket::jova;
    if (satir.etiket == u"Masalar ve odalar"_s || satir.etiket == u"Fiyat Tablosu"_s)
        return jova;
    if (satir.etiket == u"Kiralık makineler"_s)
        return !jova;
    if (satir.etiket == u"PC kontrol"_s)
        return !herhangiAcik(ayarlar, {Modul::pcKontrol, Modul::oturumTemizlik, Modul::yasakliProgram, Modul::oyunMenusu,
                                       Modul::ekranIzleme, Modul::performansTakibi, Modul::acilisDuyurusu,
                                       Modul::masadanCikti, Modul::hizSiniri});
    return false;
}

bool ekHizmetVar(const AppSettings& ayarlar)
{
    return herhangiAcik(ayarlar, {Modul::ekipman, Modul::yaziciTarayici, Modul::wifiSatis, Modul::usbUcret});
}

bool listelenir(const MenuSatiri& satir, const AppSettings& ayarlar)
{
    if (satir.modul && !ayarlar.modulAcik(*satir.modul))
        return false;
    if (satir.etiket == u"Tedarikçiler"_s && !ayarlar.modulAcik(Modul::stok))
        return false;
    if (!gorunur(satir, ayarlar.secili))
        return false;
    if (gizli(satir, ayarlar))
        return false;
    if (satir.etiket == u"Ek hizmetler"_s && !ekHizmetVar(ayarlar))
        return false;
    return true;
}

int seciliDenetle(int secili, const AppSettings& ayarlar)
{
    if (secili < 0 || secili >= satirlar().size())
        return 0;
    return listelenir(satirlar()[secili], ayarlar) ? secili : 0;
}

QString yazisi(const MenuSatiri& satir, Paket paket)
{
    if (paket == Paket::net) {
        if (satir.etiket == u"Masalar ve odalar"_s)
            return u"PC ve gruplar"_s;
        if (satir.etiket == u"Müşteriler"_s)
            return u"Üyeler"_s;
    }
    return satir.etiket;
}

int isSatiri(DareIs is)
{
    const auto& t = satirlar();
    for (int i = 0; i < t.size(); ++i)
        if (t[i].is == is)
            return i;
    return -1;
}

bool yoneticiKilitli(const QString& etiket)
{
    static const QStringList alti{u"Ayarlar"_s,          u"Fiyat Tablosu"_s, u"Masalar ve odalar"_s,
                                  u"Oyunlar ve PS Plus"_s, u"Kullanıcılar"_s,  u"Kiralık makineler"_s};
    return alti.contains(etiket);
}

} // namespace menu
