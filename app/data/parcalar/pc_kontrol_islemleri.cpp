#include "data/parcalar/pc_kontrol_islemleri.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/jova_istemci_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PcKontrolIslemleri {

namespace {

QString pcMasaAdi(const DareStore& d, const QString& masaId)
{
    const Station* s = d.stationById(masaId);
    return s ? s->name : QString();
}

QString hesapOneki(const QString& hesapId)
{
    return u"hesap-"_s + hesapId + u"-"_s;
}

PcKurallari kurallar(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->pcKurallari : PcKurallari{};
}

UsbTarifesi usbTarifesi(const DareStore& d)
{
    return d.ayarlar ? d.ayarlar->usbTarifesi : UsbTarifesi{};
}

// A session's own key: the station and the moment it began.
QString oturumAnahtari(const Session& s)
{
    return s.station.id + u'|' + QString::number(s.startedAt.ms());
}

// The MAC addresses an agent reported, upper-case and sorted; false, with
// nothing written, when they are none or the ones kept.
bool istemciMacleriniYaz(DareStore& d, const QString& masaId, const QStringList& macler)
{
    QStringList yeni;
    for (const QString& m : es_girdisi::kes(macler, es_girdisi::kimlikSiniri))
        yeni << m.toUpper();
    yeni.sort();
    if (const QStringList* eski = d.pcMacleri.find(masaId); eski && eski->join(u',') == yeni.join(u','))
        return false;
    if (yeni.isEmpty())
        return false;
    d.pcMacleri.insert(masaId, yeni);
    return true;
}

} // namespace

// --- what the agents report ---------------------------------------------------

void istemciTemizlik(DareStore& d, const QString& masaId, const QStringList& yapilanlar)
{
    if (yapilanlar.isEmpty())
        return;
    const QString yapilan = es_girdisi::kes(yapilanlar.join(u" · "_s), es_girdisi::metinSiniri);
    IslemKapisi::olayEkle(d, u"temizlik"_s, pcMasaAdi(d, masaId) + u": oturum sonu temizlik · "_s + yapilan,
                          std::nullopt, masaId);
}

void istemciYasakli(DareStore& d, const QString& masaId, const QString& bildirilen)
{
    if (bildirilen.trimmed().isEmpty())
        return;
    const QString program = es_girdisi::kes(bildirilen, es_girdisi::adSiniri);
    IslemKapisi::olayEkle(d, u"yasakli"_s, pcMasaAdi(d, masaId) + u": yasaklı program kapatıldı ("_s + program + u')',
                          std::nullopt, masaId);
    d.yasakliUyarilari.insert(masaId, {program, saat::simdi()});
    Q_EMIT d.degisti();
}

void yasakliGoruldu(DareStore& d, const QString& masaId)
{
    if (d.yasakliUyarilari.remove(masaId))
        Q_EMIT d.degisti();
}

void istemciCikti(DareStore& d, const QString& masaId, const QString& yazici, qint64 sayfa)
{
    if (sayfa <= 0 || yazici.trimmed().isEmpty() || !d.modul(Modul::masadanCikti))
        return;
    const QString ad = es_girdisi::kes(yazici, enUzunYaziciAdi);
    if (sayfa > enCokSayfa) {
        IslemKapisi::olayEkle(d, u"cikti"_s,
                   pcMasaAdi(d, masaId) + u": "_s + QString::number(sayfa) + u" sayfa çıktı ("_s + ad
                       + u") · ücret alınmadı (bir işte en çok "_s + QString::number(enCokSayfa) + u" sayfa)"_s,
                   std::nullopt, masaId);
        Q_EMIT d.degisti();
        return;
    }
    if (!d.ciktiYazicilari.contains(ad) && d.ciktiYazicilari.size() < enCokYazici)
        d.ciktiYazicilari.insert(ad, QString::fromLatin1(yeniYaziciHizmeti));
    const QString hizmetId = d.ciktiYazicilari.value(ad, QString());
    const YaziciHizmeti* hizmet = nullptr;
    for (const YaziciHizmeti& h : d.yaziciHizmetleri)
        if (!hizmetId.isEmpty() && h.id == hizmetId) {
            hizmet = &h;
            break;
        }
    QString sonuc = u"ücret alınmadı"_s;
    if (hizmet && !d.modul(Modul::yaziciTarayici)) {
        sonuc = u"ücret alınmadı (Yazıcı ve tarayıcı modülü kapalı)"_s;
    } else if (hizmet) {
        const QString hizmetAdi = hizmet->ad;
        EkHizmetIslemleri::HizmetSatisi satis;
        satis.adet = sayfa;
        const std::optional<QString> red = EkHizmetIslemleri::hizmetSat(d, masaId, hizmetId, satis);
        sonuc = red ? u"hesaba eklenemedi: "_s + *red : hizmetAdi + u" hesaba eklendi"_s;
    }
    IslemKapisi::olayEkle(d, u"cikti"_s,
               pcMasaAdi(d, masaId) + u": "_s + QString::number(sayfa) + u" sayfa çıktı ("_s + ad + u") · "_s + sonuc,
               std::nullopt, masaId);
    Q_EMIT d.degisti();
}

void ciktiYazicisiAyarla(DareStore& d, const QString& yazici, const QString& hizmetId)
{
    d.ciktiYazicilari.insert(yazici, hizmetId);
    Q_EMIT d.degisti();
}

void istemciPerformans(DareStore& d, const QString& masaId, const SiraliHarita<QString, qint64>& olcum)
{
    if (!d.modul(Modul::performansTakibi))
        return;
    const Tarih simdi = saat::simdi();
    d.performansOlcumleri.insert(masaId, {olcum, simdi});
    const PcKurallari k = kurallar(d);
    QStringList bulgular;
    std::optional<qint64> isi = olcum.value(u"isi"_s);
    if (const auto gpu = olcum.value(u"gpuIsi"_s))
        isi = std::max(isi.value_or(*gpu), *gpu);
    if (k.isiSiniri > 0 && isi && *isi >= k.isiSiniri)
        bulgular << u"ısı "_s + QString::number(*isi) + u"°C"_s;
    const qint64 cpu = olcum.value(u"cpu"_s, 0);
    if (k.cpuSiniri > 0 && cpu >= k.cpuSiniri)
        bulgular << u"işlemci %"_s + QString::number(cpu);
    const qint64 ram = olcum.value(u"ram"_s, 0);
    if (k.ramSiniri > 0 && ram >= k.ramSiniri)
        bulgular << u"bellek %"_s + QString::number(ram);
    const qint64 disk = olcum.value(u"disk"_s, 0);
    if (disk >= 95)
        bulgular << u"disk %"_s + QString::number(disk) + u" dolu"_s;

    if (!bulgular.isEmpty()) {
        const qint64 asim = d.performansAsimlari.value(masaId, 0) + 1;
        d.performansAsimlari.insert(masaId, asim);
        const Tarih* sessiz = d.performansSessizlikleri.find(masaId);
        if (asim >= 3 && (!sessiz || *sessiz < simdi)) {
            const QString metin = bulgular.join(u" · "_s);
            if (!d.performansUyarilari.contains(masaId))
                IslemKapisi::olayEkle(d, u"performans"_s, pcMasaAdi(d, masaId) + u": "_s + metin, simdi, masaId);
            d.performansUyarilari.insert(masaId, metin);
        }
    } else {
        d.performansAsimlari.remove(masaId);
        d.performansUyarilari.remove(masaId);
    }
    Q_EMIT d.degisti();
}

void performansGoruldu(DareStore& d, const QString& masaId)
{
    d.performansUyarilari.remove(masaId);
    d.performansSessizlikleri.insert(masaId, saat::simdi().addSecs(1800));
    Q_EMIT d.degisti();
}

void istemciUsbTakildi(DareStore& d, const QString& masaId)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || !d.modul(Modul::usbUcret))
        return;
    const QString anahtar = oturumAnahtari(*s);
    if (d.usbUyarilanlar.contains(anahtar))
        return;
    d.usbUyarilanlar.insert(anahtar);
    const UsbTarifesi t = usbTarifesi(d);
    if (!s->plannedMinutes) {
        if (t.uyariAcik && !t.uyari.trimmed().isEmpty())
            JovaIstemciIslemleri::simMesajEkle(d, masaId, t.uyari.trimmed(), true);
    } else {
        JovaIstemciIslemleri::simMesajEkle(d, masaId,
                                           t.sureliKural == UsbSureliKural::kapali
                                               ? u"Süreli oturumda USB bellek kullanılamaz."_s
                                               : u"Süreli oturumda USB belleğe yazılamaz, yalnız okunabilir."_s,
                                           true);
    }
}

void istemciUsbMb(DareStore& d, const QString& masaId, qint64 mb)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s || !d.modul(Modul::usbUcret) || s->plannedMinutes)
        return;
    const QString anahtar = oturumAnahtari(*s);
    const qint64 onceki = d.usbMbleri.value(anahtar, 0);
    if (mb <= onceki)
        return;
    d.usbMbleri.insert(anahtar, mb);
    const qint64 fark = mb - onceki;
    if (const std::optional<QString> red = EkHizmetIslemleri::usbSat(d, masaId, fark))
        IslemKapisi::olayEkle(d, u"usb"_s,
                   pcMasaAdi(d, masaId) + u": USB "_s + QString::number(fark) + u" MB hesaba eklenemedi ("_s + *red
                       + u')',
                   std::nullopt, masaId);
}

void istemciUsbCikarildi(DareStore& d, const QString& masaId, const QString& neden)
{
    const bool yazildi = neden == u"sureliYazma"_s;
    IslemKapisi::olayEkle(d, u"usb"_s,
               pcMasaAdi(d, masaId) + u": USB bellek çıkarıldı ("_s
                   + (yazildi ? u"süreli oturumda yazıldı"_s : u"süreli oturum"_s) + u')',
               std::nullopt, masaId);
    if (yazildi)
        JovaIstemciIslemleri::simMesajEkle(d, masaId, u"Süreli oturumda USB belleğe yazılamaz; bellek çıkarıldı."_s,
                                           true);
}

void istemciMacKaydet(DareStore& d, const QString& masaId, const QStringList& macler)
{
    if (istemciMacleriniYaz(d, masaId, macler))
        Q_EMIT d.degisti();
}

void istemciBaglandi(DareStore& d, const QString& masaId, bool kurcalama, const std::optional<QStringList>& macler)
{
    if (kurcalama)
        IslemKapisi::yoneticiyeBildir(d, u"qor_ayar"_s, json::Object{{"masa", json::str(pcMasaAdi(d, masaId))}});
    if (macler)
        (void)istemciMacleriniYaz(d, masaId, *macler);
    Q_EMIT d.degisti();
}

void istemciOyunAcildi(DareStore& d, const QString& oyunId)
{
    if (!d.ayarlar)
        return;
    const bool var = std::any_of(d.ayarlar->oyunMenusu.cbegin(), d.ayarlar->oyunMenusu.cend(),
                                 [&](const MenuOyunu& o) { return o.id == oyunId; });
    if (!var)
        return;
    d.oyunAcilislari.insert(oyunId, d.oyunAcilislari.value(oyunId, 0) + 1);
    Q_EMIT d.degisti();
}

json::Object istemciKurallari(const DareStore& d, const QString& masaId)
{
    const Station* st = d.stationById(masaId);
    if (!st || !st->pc())
        return {};
    const PcKurallari k = kurallar(d);
    const bool temizlik = d.modul(Modul::oturumTemizlik);
    json::Object o;
    o["temizlik"] = temizlik && k.temizlik;
    o["tarayici"] = k.tarayici;
    o["indirilenler"] = k.indirilenler;
    o["masaustu"] = k.masaustu;
    o["sonlandir"] = json::strsYaz(temizlik ? k.sonlandir : QStringList());
    o["yasakli"] = json::strsYaz(d.modul(Modul::yasakliProgram) ? k.yasakli : QStringList());
    o["usb"] = d.modul(Modul::usbUcret);
    o["usbSureli"] = json::enumYaz(usbTarifesi(d).sureliKural);
    o["duyuru"] = json::str(d.modul(Modul::acilisDuyurusu) && k.duyuruAcik ? k.duyuru.trimmed() : QString());
    o["performans"] = d.modul(Modul::performansTakibi);
    o["cikti"] = d.modul(Modul::masadanCikti);
    json::Array oyunlar;
    if (d.modul(Modul::oyunMenusu) && d.ayarlar)
        for (const MenuOyunu& m : d.ayarlar->oyunMenusu)
            oyunlar.push_back(json::Object{{"id", json::str(m.id)},
                                           {"ad", json::str(m.ad)},
                                           {"kaynak", json::enumYaz(m.kaynak)},
                                           {"hedef", json::str(m.hedef)},
                                           {"kategori", json::str(m.kategori)}});
    o["oyunlar"] = std::move(oyunlar);
    return o;
}

// --- out of order and game accounts ---------------------------------------------

std::optional<QString> bakimaAl(DareStore& d, const QString& masaId, const QString& not_)
{
    if (!d.modul(Modul::arizaBakim))
        return u"Arızalı / bakımda modülü kapalı."_s;
    const Station* s = d.stationById(masaId);
    if (!s)
        return u"Masa bulunamadı."_s;
    if (d.oturumlar.contains(masaId))
        return u"Önce açık hesabı kapatın."_s;
    const QString temiz = not_.trimmed();
    d.bakimdakilerHam.insert(masaId, temiz);
    IslemKapisi::olayEkle(d, u"bakim"_s,
                          s->name + u" bakıma alındı"_s + (temiz.isEmpty() ? QString() : u" ("_s + temiz + u")"_s),
                          std::nullopt, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void bakimBitir(DareStore& d, const QString& masaId)
{
    if (!d.bakimdakilerHam.contains(masaId))
        return;
    d.bakimdakilerHam.remove(masaId);
    IslemKapisi::olayEkle(d, u"bakim"_s, pcMasaAdi(d, masaId) + u" yeniden kullanımda"_s, std::nullopt, masaId);
    Q_EMIT d.degisti();
}

std::optional<QString> oyunHesabiKullanan(const DareStore& d, const QString& hesapId)
{
    const QString onEk = hesapOneki(hesapId);
    for (const auto& [masaId, s] : d.oturumlar)
        for (const BillLine& l : s.bill.lines())
            if (l.grup == u"hesap"_s && l.id.startsWith(onEk))
                return s.station.name;
    return std::nullopt;
}

std::optional<QString> oyunHesabiVer(DareStore& d, const QString& masaId, const QString& hesapId)
{
    if (!d.modul(Modul::lisansTakibi) || !d.modul(Modul::oyunHesabi))
        return u"Oyun hesabı kiralama modülü kapalı."_s;
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    if (s->bill.odemesiTamam())
        return u"Hesap ödendi."_s;
    std::optional<YazilimLisansi> hesap;
    if (d.ayarlar)
        for (const YazilimLisansi& l : d.ayarlar->lisanslar)
            if (l.id == hesapId && l.tur == LisansTuru::steam) {
                hesap = l;
                break;
            }
    if (!hesap)
        return u"Oyun hesabı bulunamadı."_s;
    if (const std::optional<QString> kullanan = oyunHesabiKullanan(d, hesapId))
        return hesap->ad + u" şu an "_s + *kullanan + u"'de kullanılıyor."_s;

    BillLine l;
    l.id = DareIslemleri::_satirId(d, u"hesap-"_s + hesapId);
    l.kind = LineKind::hizmet;
    l.title = u"Oyun hesabı"_s;
    l.detail = hesap->ad + (hesap->hesap.isEmpty() ? QString() : u" · "_s + hesap->hesap);
    l.amount = hesap->ucret;
    l.grup = u"hesap"_s;
    s->bill.addLine(l);
    IslemKapisi::olayEkle(d, u"oyun_hesabi"_s,
               s->station.name + u": "_s + hesap->ad + u" oyun hesabı verildi"_s
                   + (hesap->ucret >= 1 ? u", "_s + money::formatTl(hesap->ucret) : QString()),
               std::nullopt, masaId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace PcKontrolIslemleri
