#include "data/parcalar/salon_kiralama_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace SalonIslemleri {

namespace {

qsizetype kiralamaSirasi(const DareStore& d, const QString& id)
{
    for (qsizetype i = 0; i < d.kiralamalar.size(); ++i)
        if (d.kiralamalar[i].id == id)
            return i;
    return -1;
}

// Monthly and weekly prices are spread over the days in whole lira.
qint64 tamLiraya(qint64 kurus) { return kurus / 100 * 100; }

// Rights are those of the user acting now (a secondary register's user while
// its command runs), never simply whoever sits at the main register.
bool yoneticiDegil(const DareStore& d)
{
    const auto k = d.yetkiKullanicisi();
    return k && k->rol != Rol::yonetici;
}

} // namespace

// --- console rentals ---------------------------------------------------------

std::optional<Kiralama> kiralama(const DareStore& d, const QString& id)
{
    const qsizetype i = kiralamaSirasi(d, id);
    if (i < 0)
        return std::nullopt;
    return d.kiralamalar[i];
}

QList<Kiralama> aktifKiralamalar(const DareStore& d)
{
    QList<Kiralama> l;
    for (const Kiralama& k : d.kiralamalar)
        if (k.durum == KiralamaDurumu::aktif)
            l.append(k);
    return l;
}

QString kiralamaAdi(const DareStore& d, const Kiralama& k)
{
    if (!k.musteriId.isEmpty()) {
        const std::optional<Musteri> m = MusteriIslemleri::musteri(d, k.musteriId);
        return m ? m->ad : u"—"_s;
    }
    return k.misafirAd.isEmpty() ? u"Kayıtsız müşteri"_s : k.misafirAd;
}

QString kiralamaTelefonu(const DareStore& d, const Kiralama& k)
{
    if (k.musteriId.isEmpty())
        return k.misafirTelefon;
    const std::optional<Musteri> m = MusteriIslemleri::musteri(d, k.musteriId);
    return m ? m->telefon : QString();
}

qint64 kiralamaGunlukUcret(const DareStore& d, const QString& cihaz, qint64 gun, qint64 kolSayisi)
{
    if (!d.ayarlar)
        return 0;
    const KiralamaFiyati f = d.ayarlar->kiralamaFiyati(cihaz);
    qint64 taban = f.gunluk;
    if (gun >= 30 && f.aylik > 0)
        taban = tamLiraya(f.aylik / 30);
    else if (gun >= 7 && f.haftalik > 0)
        taban = tamLiraya(f.haftalik / 7);
    if (kolSayisi > 2)
        taban += (kolSayisi - 2) * d.ayarlar->kiralamaKolEk;
    return taban;
}

std::optional<QString> kiralamaBaslat(DareStore& d, const Kiralama& k, const std::optional<QString>& onaylayan)
{
    QString ad;
    if (!k.musteriId.isEmpty()) {
        const std::optional<Musteri> m = MusteriIslemleri::musteri(d, k.musteriId);
        if (!m)
            return u"Müşteri seç."_s;
        if (!m->kvkkOnay)
            return m->ad + u" için KVKK onayı alınmamış."_s;
        ad = m->ad;
    } else {
        ad = k.misafirAd.trimmed();
        if (ad.isEmpty())
            return u"Müşterinin adını yaz."_s;
    }
    if (!onaylayan) {
        const auto kullanici = d.yetkiKullanicisi();
        if (kullanici && !kullanici->yapabilir(Yetki::kiralamaOnay))
            return u"Kiralama onaylama yetkin yok."_s;
    }
    if (k.gunlukUcret < 1)
        return u"Günlük ücret gir."_s;

    d.kiralamalar.ekle(k);
    if (onaylayan)
        IslemKapisi::olayEkle(d, u"kiralama"_s,
                              ad + u" · "_s + k.cihaz + u" kiralaması başladı · onay: "_s + *onaylayan);
    if (k.depozito > 0 && k.depozitoYontem)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::depozito, k.depozito, *k.depozitoYontem,
                                         ad + u" · "_s + k.cihaz, k.id);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void kiralamaUzat(DareStore& d, const QString& id, const Tarih& yeniIade)
{
    const qsizetype i = kiralamaSirasi(d, id);
    if (i < 0)
        return;
    d.kiralamalar.duzenle(i).planlananIade = yeniIade;
    Q_EMIT d.degisti();
}

bool kiralamaTeslim(DareStore& d, const QString& id, const KiralamaTeslimi& t)
{
    const qsizetype i = kiralamaSirasi(d, id);
    // A second return of the same rental would book the rent and the deposit
    // refund again.
    if (i < 0 || d.kiralamalar[i].durum != KiralamaDurumu::aktif)
        return false;
    const Kiralama eski = d.kiralamalar[i];
    const QString ad = kiralamaAdi(d, eski);
    const Tarih donus = t.teslimZamani.value_or(saat::simdi());

    // Only a deposit the register took can go back, no more than it still
    // holds of it, and the way it came in: the rental record's amount and
    // method are what the form said, not what was booked.
    qint64 tutulanDepozito = 0;
    std::optional<PayMethod> depozitoYontemi;
    for (const DareHareketi& h : d.dareHareketleri) {
        if (h.ref != eski.id)
            continue;
        if (h.tur == DareHareketTuru::depozito) {
            tutulanDepozito += h.tutar;
            if (!depozitoYontemi)
                depozitoYontemi = h.yontem;
        } else if (h.tur == DareHareketTuru::depozitoIade) {
            tutulanDepozito += h.tutar;
        }
    }
    tutulanDepozito = std::max<qint64>(0, tutulanDepozito);
    const qint64 iade = std::clamp<qint64>(t.iadeDepozito, 0, tutulanDepozito);

    if (t.ucretsiz) {
        const qint64 kira = eski.kiraBedeli(donus);
        QString metin = ad + u" · "_s + eski.cihaz + u" ücretsiz iade · alınmayan kira "_s + money::formatTl(kira);
        if (!t.ucretsizSebep.isEmpty())
            metin += u" · "_s + t.ucretsizSebep;
        if (t.onaylayan)
            metin += u" · onay: "_s + *t.onaylayan;
        IslemKapisi::olayEkle(d, u"kiralama"_s, metin, donus);
        json::Object yuk;
        yuk["musteri"] = json::str(ad);
        yuk["cihaz"] = json::str(eski.cihaz);
        yuk["kira"] = kira;
        yuk["sebep"] = json::str(t.ucretsizSebep);
        if (t.onaylayan)
            yuk["onaylayan"] = json::str(*t.onaylayan);
        IslemKapisi::yoneticiyeBildir(d, u"kiralama_ucretsiz"_s, yuk);
    }
    if (t.tahsilat > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kiralama, t.tahsilat, t.tahsilatYontemi,
                                         ad + u" · "_s + eski.cihaz, eski.id);
    if (iade > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::depozitoIade, -iade,
                                         depozitoYontemi.value_or(PayMethod::nakit), ad, eski.id);

    Kiralama k = eski;
    k.durum = KiralamaDurumu::teslim;
    k.teslimTarihi = donus;
    k.hasarVar = t.hasarVar;
    k.hasarTutari = t.hasarTutari;
    k.hasarNot = t.hasarNot;
    k.odemeTam = t.odemeTam;
    const qint64 tutulan = tutulanDepozito - iade;
    k.tahsilEdilen = t.tahsilat + (tutulan >= 1 ? tutulan : 0);
    if (t.ucretsiz) {
        QString not_ = eski.not_;
        if (!not_.isEmpty())
            not_ += u" · "_s;
        not_ += u"Ücretsiz iade"_s;
        if (!t.ucretsizSebep.isEmpty())
            not_ += u": "_s + t.ucretsizSebep;
        k.not_ = not_;
    }
    const qint64 gecikme = k.gecikmeGun(donus);
    d.kiralamalar.degistir(i, k);

    if (k.hasarVar || !k.odemeTam || gecikme > 0) {
        json::Object yuk;
        yuk["musteri"] = json::str(ad);
        yuk["cihaz"] = json::str(k.cihaz);
        yuk["gecikmeGun"] = gecikme;
        yuk["hasar"] = k.hasarVar;
        yuk["odemeTam"] = k.odemeTam;
        IslemKapisi::yoneticiyeBildir(d, u"kiralama_sorun"_s, yuk);
    }
    Q_EMIT d.degisti();
    return true;
}

// --- expenses and other incomes ----------------------------------------------

std::optional<QString> giderEngeli(const DareStore& d, qint64 tutar)
{
    const auto k = d.yetkiKullanicisi();
    if (!k || k->rol == Rol::yonetici)
        return std::nullopt;
    if (!k->yapabilir(Yetki::kasadanGider))
        return u"Gider girme yetkin yok."_s;
    if (k->giderLimiti > 0 && k->giderLimiti < tutar)
        return u"Tek seferde en fazla "_s + money::formatTl(k->giderLimiti) + u" gider girebilirsin."_s;
    return std::nullopt;
}

std::optional<QString> giderEkle(DareStore& d, const QString& aciklama, const QString& kategori, qint64 tutar,
                                 PayMethod yontem, const std::optional<QString>& onaylayan, std::optional<Tarih> tarih)
{
    if (tutar < 1)
        return u"Tutar gir."_s;
    if (auto engel = money::tutarEngeli(tutar, u"Tutar"_s))
        return engel;
    if (!onaylayan) {
        if (auto engel = giderEngeli(d, tutar))
            return engel;
    }
    Gider g;
    g.id = d.yeniId(u"g"_s);
    g.tarih = tarih.value_or(saat::simdi());
    g.kategori = kategori;
    g.tutar = tutar;
    g.yontem = yontem;
    g.kasiyer = d.cashier();
    g.aciklama = aciklama;
    if (onaylayan)
        g.aciklama = aciklama + (aciklama.isEmpty() ? QString() : u" · "_s) + u"onay: "_s + *onaylayan;
    d.giderler.ekle(g);

    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::gider, -tutar, yontem,
                                     kategori + (g.aciklama.isEmpty() ? QString() : u" · "_s + g.aciklama), g.id,
                                     g.tarih);
    if (onaylayan) {
        IslemKapisi::olayEkle(d, u"gider"_s, money::formatTl(tutar) + u" gider ("_s + kategori +
                                   u") yönetici onayıyla girildi · onay: "_s + *onaylayan);
        json::Object yuk;
        yuk["tutar"] = tutar;
        yuk["kategori"] = json::str(kategori);
        yuk["aciklama"] = json::str(aciklama);
        yuk["onaylayan"] = json::str(*onaylayan);
        IslemKapisi::yoneticiyeBildir(d, u"gider_onay"_s, yuk);
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> giderSil(DareStore& d, const QString& id)
{
    if (yoneticiDegil(d))
        return u"Gideri sadece yönetici silebilir."_s;
    d.giderler.removeIf([&](const Gider& g) { return g.id == id; });
    d.dareHareketleri.removeIf(
        [&](const DareHareketi& h) { return h.tur == DareHareketTuru::gider && h.ref == id; });
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> gelirEkle(DareStore& d, const QString& aciklama, const QString& kategori, qint64 tutar,
                                 PayMethod yontem)
{
    if (tutar < 1)
        return u"Tutar gir."_s;
    if (auto engel = money::tutarEngeli(tutar, u"Tutar"_s))
        return engel;
    const QString tur = kategori.trimmed();
    if (tur.isEmpty())
        return u"Gelir türünü seç."_s;
    if (yontem != PayMethod::nakit && yontem != PayMethod::kart && yontem != PayMethod::havale)
        return u"Gelir nakit, kart ya da havale olmalı."_s;

    Gelir g;
    g.id = d.yeniId(u"gl"_s);
    g.tarih = saat::simdi();
    g.kategori = tur;
    g.tutar = tutar;
    g.yontem = yontem;
    g.kasiyer = d.cashier();
    g.aciklama = aciklama;
    d.gelirler.ekle(g);
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::digerGelir, tutar, yontem,
                                     tur + (aciklama.isEmpty() ? QString() : u" · "_s + aciklama), g.id, g.tarih);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> gelirSil(DareStore& d, const QString& id)
{
    if (yoneticiDegil(d))
        return u"Geliri yalnız yönetici silebilir."_s;
    const Gelir* bulunan = nullptr;
    for (const Gelir& g : d.gelirler)
        if (g.id == id) {
            bulunan = &g;
            break;
        }
    if (!bulunan)
        return u"Gelir bulunamadı."_s;
    const Gelir g = *bulunan;
    d.gelirler.removeIf([&](const Gelir& x) { return x.id == id; });
    d.dareHareketleri.removeIf(
        [&](const DareHareketi& h) { return h.tur == DareHareketTuru::digerGelir && h.ref == id; });
    IslemKapisi::olayEkle(d, u"gelir_silme"_s,
                          g.kategori + u" · "_s + money::formatTl(g.tutar) + u" "_s + label(g.yontem)
                              + u" gelir silindi ("_s + g.kasiyer + u" girmişti)"_s);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> gelirTuruEkle(DareStore& d, const QString& ad)
{
    if (yoneticiDegil(d))
        return u"Gelir türünü yalnız yönetici ekler."_s;
    const QString tur = ad.trimmed();
    if (tur.isEmpty())
        return u"Tür adını yaz."_s;
    const QString kucuk = tur.toLower();
    for (const QString& t : d.gelirTurleri())
        if (t.toLower() == kucuk)
            return u"Bu tür zaten var."_s;
    d.ekGelirTurleri.append(tur);
    Q_EMIT d.degisti();
    return std::nullopt;
}

} // namespace SalonIslemleri
