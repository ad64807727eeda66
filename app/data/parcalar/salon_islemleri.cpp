#include "data/parcalar/salon_islemleri.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "data/parcalar/turnuva_odulu.h"
#include "data/parcalar/wuz_islemleri.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString iki(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Texts show the venue's wall clock, whatever zone a time was read in.
QString saatYaz(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return iki(y.saat()) + u':' + iki(y.dakika());
}

QString gunAy(const Tarih& t)
{
    const Tarih y = t.toLocal();
    return QString::number(y.gun()) + u'.' + QString::number(y.ay());
}

QString salonAdi(const DareStore& d)
{
    if (d.ayarlar && !d.ayarlar->isletmeAdi.isEmpty())
        return d.ayarlar->isletmeAdi;
    return u"Salon"_s;
}

// Whether an approver's name is worth writing down: not when the acting user
// approved her own action.
bool onayGosterilir(const DareStore& d, const std::optional<QString>& onaylayan)
{
    if (!onaylayan)
        return false;
    const auto kullanici = d.yetkiKullanicisi();
    return !kullanici || kullanici->ad != *onaylayan;
}

template <typename T>
qsizetype idSirasi(const KayitListesi<T>& liste, const QString& id)
{
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste[i].id == id)
            return i;
    return -1;
}

template <typename T>
std::optional<T> idIle(const KayitListesi<T>& liste, const QString& id)
{
    const qsizetype i = idSirasi(liste, id);
    if (i < 0)
        return std::nullopt;
    return liste[i];
}

template <typename T>
void kaydet(KayitListesi<T>& liste, const T& kayit)
{
    const qsizetype i = idSirasi(liste, kayit.id);
    if (i < 0)
        liste.ekle(kayit);
    else
        liste.degistir(i, kayit);
}

// --- the member app's notices ------------------------------------------------

using WuzIslemleri::wuzBildir;
using WuzIslemleri::wuzSampiyonuDuyur;

} // namespace

namespace SalonIslemleri {

// --- appointments ----------------------------------------------------------

std::optional<Randevu> randevuCakisma(const DareStore& d, const Randevu& r)
{
    if (!r.masaId)
        return std::nullopt;
    const Tarih bas = r.baslangic;
    const Tarih bit = r.bitis();
    for (const Randevu& o : d.randevular) {
        if (o.id == r.id || o.masaId != r.masaId || o.durum != RandevuDurumu::bekliyor)
            continue;
        if (bas < o.bitis() && o.baslangic < bit)
            return o;
    }
    return std::nullopt;
}

qint64 tutulanKapora(const DareStore& d, const QString& randevuId)
{
    qint64 toplam = 0;
    for (const DareHareketi& h : d.dareHareketleri)
        if ((h.tur == DareHareketTuru::kapora || h.tur == DareHareketTuru::kaporaIade) && h.ref == randevuId)
            toplam += h.tutar;
    return toplam;
}

namespace {

// What a record says was taken as deposit: only a deposit with a method
// went through the till.
qint64 alinanKapora(const Randevu& r)
{
    return r.kapora > 0 && r.kaporaYontem ? r.kapora : 0;
}

// Paying a deposit back takes the right to, or someone's approval.
std::optional<QString> kaporaIadesiRed(const DareStore& d, const std::optional<QString>& onaylayan)
{
    const auto kullanici = d.yetkiKullanicisi();
    if (!onaylayan && kullanici && !kullanici->yapabilir(Yetki::randevuIptal))
        return u"Kapora iadesi için yetkili onayı gerekir."_s;
    return std::nullopt;
}

// The owner's notice of a deposit paid back, on cancelling or lowered on edit.
void kaporaIadesiniBildir(DareStore& d, const Randevu& r, qint64 iade, qint64 kapora, bool onayli,
                          const std::optional<QString>& onaylayan)
{
    json::Object yuk;
    yuk["ad"] = json::str(r.ad);
    yuk["iade"] = iade;
    yuk["kapora"] = kapora;
    if (onayli)
        yuk["onaylayan"] = json::str(*onaylayan);
    d.yoneticiyeBildir(u"randevu_iptal"_s, yuk);
}

} // namespace

std::optional<QString> randevuKaydet(DareStore& d, const Randevu& r, const std::optional<QString>& onaylayan)
{
    if (const auto c = randevuCakisma(d, r)) {
        const Station* st = d.stationById(*r.masaId);
        return (st ? st->name : u"Masa"_s) + u" için "_s + saatYaz(c->baslangic) + u"–"_s + saatYaz(c->bitis()) +
               u" arası "_s + c->ad + u" adına randevu var."_s;
    }
    const qsizetype i = idSirasi(d.randevular, r.id);
    if (i < 0) {
        d.randevular.ekle(r);
        if (alinanKapora(r) > 0)
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kapora, r.kapora, *r.kaporaYontem, r.ad, r.id);
    } else {
        const Randevu eski = d.randevular[i];
        // A deposit changed on edit moves only the difference. A lowered one
        // (or one whose method was cleared) is a refund: it never pays back
        // more than the till still holds for it, and takes the refund's right.
        const qint64 fark = alinanKapora(r) - alinanKapora(eski);
        const qint64 iade = fark < 0 ? std::min(-fark, tutulanKapora(d, r.id)) : 0;
        if (iade > 0)
            if (auto red = kaporaIadesiRed(d, onaylayan))
                return red;
        d.randevular.degistir(i, r);
        if (fark > 0) {
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kapora, fark, *r.kaporaYontem, r.ad, r.id);
        } else if (iade > 0) {
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kaporaIade, -iade,
                                             eski.kaporaYontem.value_or(PayMethod::nakit), r.ad, r.id);
            const bool onayli = onayGosterilir(d, onaylayan);
            QString olay = r.ad + u" randevusu: "_s + etiket(r.durum) + u" · kapora iadesi "_s + money::formatTl(iade);
            if (onayli)
                olay += u" · onay: "_s + *onaylayan;
            d.olayEkle(u"randevu"_s, olay);
            kaporaIadesiniBildir(d, r, iade, eski.kapora, onayli, onaylayan);
        }
        if (r.musteriId && r.durum == RandevuDurumu::bekliyor &&
            (r.baslangic != eski.baslangic || r.masaId != eski.masaId || r.sureDk != eski.sureDk)) {
            QString yer;
            if (r.masaId) {
                const Station* st = d.stationById(*r.masaId);
                yer = u" · "_s + (st ? st->name : QString());
            }
            wuzBildir(d, r.musteriId, u"Randevun değişti"_s,
                      salonAdi(d) + u": randevun "_s + gunAy(r.baslangic) + u' ' + saatYaz(r.baslangic) + u"–"_s +
                          saatYaz(r.bitis()) + yer + u" olarak güncellendi."_s, u"randevu"_s);
        }
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> randevuDurumu(DareStore& d, const QString& id, RandevuDurumu durum,
                                     const RandevuDurumSecenekleri& secenek)
{
    const qsizetype i = idSirasi(d.randevular, id);
    if (i < 0)
        return u"Randevu bulunamadı."_s;
    const Randevu eski = d.randevular[i];
    const bool iadeIstendi = secenek.kaporaIade && eski.kapora > 0;
    if (iadeIstendi)
        if (auto red = kaporaIadesiRed(d, secenek.onaylayan))
            return red;

    // Only what the till still holds for this appointment goes back, so a
    // second refund, or one of a deposit never taken, pays nothing.
    qint64 iade = 0;
    if (iadeIstendi) {
        iade = std::min(eski.kapora, tutulanKapora(d, id));
        if (iade > 0)
            RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::kaporaIade, -iade,
                                             eski.kaporaYontem.value_or(PayMethod::nakit), eski.ad, id);
    }
    Randevu yeni = eski;
    yeni.durum = durum;
    d.randevular.degistir(i, yeni);

    if (durum != eski.durum && durum != RandevuDurumu::geldi) {
        const bool onayli = iade > 0 && onayGosterilir(d, secenek.onaylayan);
        QString olay = eski.ad + u" randevusu: "_s + etiket(durum);
        if (iade > 0)
            olay += u" · kapora iadesi "_s + money::formatTl(iade);
        if (onayli)
            olay += u" · onay: "_s + *secenek.onaylayan;
        d.olayEkle(u"randevu"_s, olay);

        if (durum == RandevuDurumu::iptal && eski.kapora > 0)
            kaporaIadesiniBildir(d, eski, iade, eski.kapora, onayli, secenek.onaylayan);

        if (secenek.musteriyeBildir && eski.musteriId) {
            const QString v = salonAdi(d);
            const QString w = gunAy(eski.baslangic) + u' ' + saatYaz(eski.baslangic);
            if (durum == RandevuDurumu::iptal) {
                QString metin = v + u": "_s + w + u" randevun salon tarafından iptal edildi."_s;
                if (iade > 0)
                    metin += u" Kapora iaden: "_s + money::formatTl(iade) + u'.';
                else if (eski.kapora > 0)
                    metin += u" Kapora için salonla görüş."_s;
                wuzBildir(d, eski.musteriId, u"Randevun iptal edildi"_s, metin, u"randevu"_s);
            } else if (durum == RandevuDurumu::gelmedi) {
                wuzBildir(d, eski.musteriId, u"Randevun kapatıldı"_s,
                          v + u": "_s + w + u" randevuna gelmediğin için randevu kapatıldı."_s, u"randevu"_s);
            } else if (durum == RandevuDurumu::bekliyor) {
                wuzBildir(d, eski.musteriId, u"Randevun yeniden açıldı"_s,
                          v + u": "_s + w + u" randevun yeniden geçerli."_s, u"randevu"_s);
            }
        }
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<Randevu> randevu(const DareStore& d, const QString& id)
{
    return idIle(d.randevular, id);
}

namespace {

void basaGoreSirala(QList<Randevu>& l)
{
    std::stable_sort(l.begin(), l.end(), [](const Randevu& a, const Randevu& b) { return a.baslangic < b.baslangic; });
}

} // namespace

QList<Randevu> yaklasanRandevular(const DareStore& d, const Tarih& simdi, qint64 dakika)
{
    const Tarih alt = simdi.addMins(-15);
    const Tarih ust = simdi.addMins(dakika);
    QList<Randevu> l;
    for (const Randevu& r : d.randevular)
        if (r.durum == RandevuDurumu::bekliyor && r.baslangic > alt && r.baslangic < ust)
            l.append(r);
    basaGoreSirala(l);
    return l;
}

std::optional<Randevu> masaninSiradakiRandevusu(const DareStore& d, const QString& masaId, const Tarih& simdi)
{
    const Tarih sinir = simdi.addMins(13 * 60);
    std::optional<Randevu> en;
    for (const Randevu& r : d.randevular) {
        if (r.masaId != masaId || r.durum != RandevuDurumu::bekliyor)
            continue;
        if (r.bitis() < simdi || !(r.baslangic < sinir))
            continue;
        if (!en || r.baslangic < en->baslangic)
            en = r;
    }
    return en;
}

QList<Randevu> randevularArasi(const DareStore& d, const Tarih& bas, const Tarih& bit)
{
    QList<Randevu> l;
    for (const Randevu& r : d.randevular)
        if (r.baslangic >= bas && r.baslangic < bit)
            l.append(r);
    basaGoreSirala(l);
    return l;
}

// --- waiting list ------------------------------------------------------------

namespace {

BillLine kopyaKalem(const BillLine& l)
{
    BillLine k;
    k.id = u"b-"_s + l.id;
    k.kind = LineKind::bekleme;
    k.title = l.title;
    k.amount = l.amount;
    k.grup = l.grup;
    k.detail = u"Beklerken"_s;
    return k;
}

} // namespace

Bekleyen bekleyenEkle(DareStore& d, const QString& ad, qint64 kisi, const BekleyenSecenekleri& s)
{
    Bekleyen b(d.yeniId(u"w"_s), ad, saat::simdi(), kisi, s.telefon, s.tercih, s.sureTercih, s.oyunTercih, s.not_,
               s.musteriId);
    d.bekleyenler.ekle(b);
    Q_EMIT d.degisti();
    return b;
}

std::optional<Bekleyen> bekleyen(const DareStore& d, const QString& id)
{
    return idIle(d.bekleyenler, id);
}

void bekleyeneHaberVerildi(DareStore& d, const QString& id, const QString& telefon)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return;
    Bekleyen& b = d.bekleyenler.duzenle(i);
    b.haberVerildi = saat::simdi();
    if (b.telefon.isEmpty() && !telefon.isEmpty())
        b.telefon = telefon;
    const Bekleyen kopya = b;
    d.olayEkle(u"bekleme"_s, kopya.ad + u" bekleyenine WhatsApp'tan \"masan hazır\" mesajı açıldı"_s);
    wuzBildir(d, kopya.musteriId, u"Masan hazır"_s, salonAdi(d) + u": sıran geldi, seni bekliyoruz."_s,
              u"sira"_s);
    Q_EMIT d.degisti();
}

std::optional<QString> bekleyeneUrunEkle(DareStore& d, const QString& id, const Product& urun, qint64 adet)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Bekleyen bulunamadı."_s;
    if (auto red = StokIslemleri::stokKontrol(d, urun, adet))
        return red;
    Bekleyen b = d.bekleyenler[i];
    for (qint64 n = 0; n < adet; ++n) {
        BillLine l;
        l.id = DareIslemleri::_satirId(d, u"w-"_s + urun.id);
        l.kind = LineKind::bekleme;
        l.title = urun.name;
        l.amount = urun.price;
        l.grup = urun.id;
        b.hesap.addLine(l);
    }
    d.bekleyenler.degistir(i, std::move(b));
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyenKalemSil(DareStore& d, const QString& id, const QString& kalemId,
                                        const QString& onaylayan)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Kalem bulunamadı."_s;
    Bekleyen b = d.bekleyenler[i];
    const auto& satirlar = b.hesap.lines();
    const auto it = std::find_if(satirlar.begin(), satirlar.end(), [&](const BillLine& l) { return l.id == kalemId; });
    if (it == satirlar.end())
        return u"Kalem bulunamadı."_s;
    const BillLine kalem = *it;
    b.hesap.removeLine(kalemId); // a paid line throws, and nothing has changed yet
    d.bekleyenler.degistir(i, b);

    const bool onayli = onayGosterilir(d, onaylayan);
    d.olayEkle(u"urun_silme"_s, b.ad + u" (bekleyen): "_s + kalem.title + u" silindi ("_s +
                                   money::formatTl(kalem.amount) + u')' +
                                   (onayli ? u" · onay: "_s + onaylayan : QString()));
    json::Object yuk;
    yuk["masa"] = json::str(b.ad + u" (bekleyen)"_s);
    yuk["urun"] = json::str(kalem.title);
    yuk["tutar"] = kalem.amount;
    yuk["kasiyer"] = json::str(d.cashier());
    if (onayli)
        yuk["onaylayan"] = json::str(onaylayan);
    d.yoneticiyeBildir(u"urun_silme"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyeniMasayaAl(DareStore& d, const QString& id, const QString& masaId)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return u"Bekleyen bulunamadı."_s;
    Session* oturum = d.oturumlar.find(masaId);
    if (!oturum)
        return u"Masada açık oturum yok."_s;
    const Bekleyen b = d.bekleyenler[i];
    Session s = *oturum;
    for (const BillLine& l : b.hesap.lines())
        s.bill.addLine(kopyaKalem(l));
    if (!s.musteriId)
        s.musteriId = b.musteriId;
    if (!b.not_.isEmpty())
        s.not_ = b.not_;
    *oturum = std::move(s);
    d.bekleyenler.sil(i);

    const Station* st = d.stationById(masaId);
    const QString masaAdi = st ? st->name : oturum->station.name;
    EkDareIslemleri::ekDareDuyur(d, b.ad + u" ("_s + QString::number(b.kisi) + u" kişi) bekleme salonundan "_s + masaAdi +
                       u" masasına alındı"_s);
    wuzBildir(d, b.musteriId, u"Masan hazır"_s, salonAdi(d) + u": "_s + masaAdi + u" masasına geçebilirsin."_s,
              u"sira"_s);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> bekleyenGitti(DareStore& d, const QString& id, bool musteriyeBildir)
{
    const qsizetype i = idSirasi(d.bekleyenler, id);
    if (i < 0)
        return std::nullopt;
    const Bekleyen b = d.bekleyenler[i];
    d.bekleyenler.sil(i);
    if (musteriyeBildir)
        wuzBildir(d, b.musteriId, u"Sıradan çıkarıldın"_s,
                  salonAdi(d) + u": sıra kaydın salon tarafından kapatıldı."_s, u"sira"_s);
    const bool kalemli = !b.hesap.lines().isEmpty();
    d.olayEkle(u"bekleme"_s, b.ad + u" sıradan çıktı (masaya geçmeden)"_s +
                                 (kalemli ? u" · beklerken aldıkları hesaba aktarıldı"_s : QString()));
    if (!kalemli) {
        Q_EMIT d.degisti();
        return std::nullopt;
    }
    const QString satisId = DareIslemleri::hizliSatisAc(d);
    Session& s = *d.oturumlar.find(satisId);
    Bill hesap(s.bill.id(), u"Bekleme · "_s + b.ad, s.bill.roundingStep());
    for (const BillLine& l : b.hesap.lines())
        hesap.addLine(kopyaKalem(l));
    s.bill = std::move(hesap);
    s.musteriId = b.musteriId;
    Q_EMIT d.degisti();
    return satisId;
}

std::optional<qint64> tahminiBekleme(const DareStore& d, const Tarih& simdi)
{
    std::optional<qint64> en;
    // Only what the floor shows: a hidden idle station (a simulator whose
    // module is off) frees nothing for the guest waiting at the counter.
    for (const Station& st : d.gorunenMasalar()) {
        const Session* s = d.oturumlar.find(st.id);
        if (!s)
            return 0;
        if (!s->plannedMinutes)
            continue;
        const Tarih bitis = s->startedAt.addMins(*s->plannedMinutes).addUs(s->duraklamaSuresi(simdi));
        const qint64 kalan = std::max<qint64>(0, simdi.usTo(bitis));
        if (!en || kalan < *en)
            en = kalan;
    }
    return en;
}

// --- token machines ----------------------------------------------------------

std::optional<JetonMakine> makine(const DareStore& d, const QString& id)
{
    return idIle(d.jetonMakineleri, id);
}

QList<JetonMakine> gorunenMakineler(const DareStore& d)
{
    QList<JetonMakine> l;
    for (const JetonMakine& m : d.jetonMakineleri)
        if (!m.silindi)
            l.append(m);
    return l;
}

void makineKaydet(DareStore& d, const JetonMakine& m)
{
    kaydet(d.jetonMakineleri, m);
    Q_EMIT d.degisti();
}

void makineSil(DareStore& d, const QString& id)
{
    auto m = makine(d, id);
    if (!m)
        return;
    m->silindi = true;
    m->aktif = false;
    makineKaydet(d, *m);
}

std::optional<PayMethod> jetonYontemi(const DareStore& d)
{
    if (!d.ayarlar)
        return std::nullopt;
    const QString tercih = json::jStr(json::Okuyucu(d.ayarlar->tercihler)["jeton"]);
    if (tercih == u"a"_s)
        return PayMethod::nakit;
    if (tercih == u"b"_s)
        return PayMethod::kart;
    return std::nullopt;
}

qint64 hareketJetonu(const DareHareketi& h, qint64 guncelFiyat)
{
    if (h.jetonAdedi)
        return *h.jetonAdedi;
    return guncelFiyat == 0 ? 0 : h.tutar / guncelFiyat;
}

namespace {

// The token movements of a machine after a moment, in the order written.
std::vector<const DareHareketi*> jetonHareketleri(const DareStore& d, const QString& makineId, const Tarih& sonra)
{
    std::vector<const DareHareketi*> l;
    for (const DareHareketi& h : d.dareHareketleri)
        if (h.tur == DareHareketTuru::jeton && h.ref == makineId && h.tarih > sonra)
            l.push_back(&h);
    return l;
}

qint64 jetonToplami(const DareStore& d, const JetonMakine& m, const Tarih& sonra)
{
    qint64 toplam = 0;
    for (const DareHareketi* h : jetonHareketleri(d, m.id, sonra))
        toplam += hareketJetonu(*h, m.jetonFiyati);
    return toplam;
}

// The period's sales of a machine, each with the tokens of it not given
// back: a take-back offsets the newest sale before it that still has tokens.
struct JetonSatisi
{
    QString hareketId;
    qint64 adet;
    qint64 kalan;
    qint64 fiyat;
};

std::vector<JetonSatisi> donemSatislari(const DareStore& d, const JetonMakine& m)
{
    std::vector<JetonSatisi> satislar;
    for (const DareHareketi* h : jetonHareketleri(d, m.id, d.donemBaslangici())) {
        const qint64 adet = hareketJetonu(*h, m.jetonFiyati);
        if (adet > 0) {
            const qint64 fiyat = h->jetonFiyati ? *h->jetonFiyati : (h->jetonAdedi ? h->tutar / adet : m.jetonFiyati);
            satislar.push_back({h->id, adet, adet, fiyat});
            continue;
        }
        qint64 dus = -adet;
        for (auto it = satislar.rbegin(); it != satislar.rend() && dus > 0; ++it) {
            const qint64 x = std::min(dus, it->kalan);
            it->kalan -= x;
            dus -= x;
        }
    }
    return satislar;
}

// The unit price of the sale the next take-back offsets.
qint64 geriAlinacakFiyat(const DareStore& d, const JetonMakine& m)
{
    const std::vector<JetonSatisi> satislar = donemSatislari(d, m);
    for (auto it = satislar.rbegin(); it != satislar.rend(); ++it)
        if (it->kalan > 0)
            return it->fiyat;
    return m.jetonFiyati;
}

// Writes a token movement with its count and unit price.
QString jetonHareketiYaz(DareStore& d, const JetonMakine& m, qint64 adet, qint64 fiyat, PayMethod yontem,
                         const QString& aciklama)
{
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::jeton, adet * fiyat, yontem, aciklama, m.id);
    DareHareketi& h = d.dareHareketleri.duzenle(d.dareHareketleri.size() - 1);
    h.jetonAdedi = adet;
    h.jetonFiyati = fiyat;
    return h.id;
}

} // namespace

std::optional<QString> jetonSat(DareStore& d, const QString& makineId, qint64 adet, PayMethod yontem)
{
    const auto m = makine(d, makineId);
    if (!m || adet <= 0 || m->silindi)
        return std::nullopt;
    const QString id =
        jetonHareketiYaz(d, *m, adet, m->jetonFiyati, yontem, m->ad + u" · "_s + QString::number(adet) + u" jeton"_s);
    Q_EMIT d.degisti();
    return id;
}

std::optional<QString> jetonGeriAl(DareStore& d, const QString& makineId, PayMethod yontem)
{
    const auto m = makine(d, makineId);
    if (!m)
        return u"Makine bulunamadı."_s;
    if (donemJetonu(d, makineId) < 1)
        return m->ad + u" için bu dönem geri alınacak satış yok."_s;
    jetonHareketiYaz(d, *m, -1, geriAlinacakFiyat(d, *m), yontem, m->ad + u" · 1 jeton iade"_s);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> jetonSatisiniGeriAl(DareStore& d, const QString& hareketId)
{
    qsizetype i = -1;
    for (qsizetype j = 0; j < d.dareHareketleri.size(); ++j)
        if (d.dareHareketleri[j].id == hareketId && d.dareHareketleri[j].tur == DareHareketTuru::jeton) {
            i = j;
            break;
        }
    if (i < 0)
        return u"Satış bulunamadı."_s;
    const DareHareketi h = d.dareHareketleri[i];
    if (h.tarih.secsTo(saat::simdi()) > 120)
        return u"Geri alma süresi (2 dk) geçti; \"iade\" ile düzelt."_s;
    // A token already given back from this sale would otherwise be paid out
    // without ever having been paid for. The period's net count cannot tell:
    // a later sale may make up for it while this one's token is gone.
    if (h.ref && h.tarih > d.donemBaslangici()) {
        if (const auto m = makine(d, *h.ref))
            for (const JetonSatisi& s : donemSatislari(d, *m))
                if (s.hareketId == h.id && s.kalan < s.adet)
                    return u"Bu satıştan jeton iade edildi; satış geri alınamaz."_s;
    }
    d.dareHareketleri.sil(i);
    d.olayEkle(u"jeton"_s, h.aciklama + u" satışı geri alındı ("_s + money::formatTl(h.tutar) + u')');
    Q_EMIT d.degisti();
    return std::nullopt;
}

qint64 donemJetonu(const DareStore& d, const QString& makineId)
{
    const auto m = makine(d, makineId);
    if (!m)
        return 0;
    return jetonToplami(d, *m, d.donemBaslangici());
}

qint64 sonOkumadanBeriSatilan(const DareStore& d, const QString& makineId)
{
    const auto m = makine(d, makineId);
    if (!m)
        return 0;
    Tarih son = Tarih::yerel(2000, 1, 1);
    for (const SayacOkuma& o : d.sayacOkumalari)
        if (o.makineId == makineId && o.tarih > son)
            son = o.tarih;
    return jetonToplami(d, *m, son);
}

std::optional<SayacOkuma> sayacOku(DareStore& d, const QString& makineId, qint64 deger)
{
    auto m = makine(d, makineId);
    if (!m)
        return std::nullopt;
    SayacOkuma o;
    o.id = d.yeniId(u"o"_s);
    o.makineId = makineId;
    o.tarih = saat::simdi();
    o.onceki = m->sayac;
    o.satilan = sonOkumadanBeriSatilan(d, makineId);
    o.kasiyer = d.cashier();
    o.yeni = deger;
    d.sayacOkumalari.ekle(o);
    m->sayac = deger;
    makineKaydet(d, *m);
    return o;
}

// --- controllers -------------------------------------------------------------

std::optional<Kol> kol(const DareStore& d, const QString& id)
{
    return idIle(d.kollar, id);
}

void kolKaydet(DareStore& d, const Kol& k)
{
    kaydet(d.kollar, k);
    Q_EMIT d.degisti();
}

void kolSil(DareStore& d, const QString& id)
{
    d.kollar.removeIf([&](const Kol& k) { return k.id == id; });
    for (auto& [masa, s] : d.oturumlar)
        s.kolIds.removeOne(id);
    Q_EMIT d.degisti();
}

bool kolKoduVar(const DareStore& d, const QString& kod, const std::optional<QString>& haricId)
{
    const QString aranan = kod.trimmed().toUpper();
    if (aranan.isEmpty())
        return false;
    for (const Kol& k : d.kollar)
        if (k.id != haricId && k.kod.trimmed().toUpper() == aranan)
            return true;
    return false;
}

QString yeniKolKodu(const DareStore& d)
{
    for (int n = 1;; ++n) {
        const QString kod = u"K"_s + iki(n);
        if (!kolKoduVar(d, kod))
            return kod;
    }
}

QList<Kol> masaKollari(const DareStore& d, const QString& masaId)
{
    QList<Kol> l;
    for (const Kol& k : d.kollar)
        if (k.masaId == masaId)
            l.append(k);
    return l;
}

std::optional<QString> kolKullanildigiMasa(const DareStore& d, const QString& kolId)
{
    for (const auto& [masa, s] : d.oturumlar)
        if (s.kolIds.contains(kolId))
            return masa;
    return std::nullopt;
}

QList<Kol> verilebilirKollar(const DareStore& d, const QString& masaId, const QString& cihaz)
{
    const QString platform = cihaz == u"PS4"_s ? u"PS4"_s : u"PS5"_s;
    std::vector<std::pair<int, Kol>> adaylar;
    for (const Kol& k : d.kollar) {
        if (k.durum != KolDurumu::saglam || k.platform != platform)
            continue;
        int puan = 2;
        if (k.masaId == masaId)
            puan = 0;
        else if (!k.masaId || !d.stationById(*k.masaId))
            puan = 1;
        adaylar.emplace_back(puan, k);
    }
    std::stable_sort(adaylar.begin(), adaylar.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return QString::compare(a.second.etiket(), b.second.etiket()) < 0;
    });
    QList<Kol> l;
    for (const auto& [puan, k] : adaylar)
        l.append(k);
    return l;
}

void arizaBildir(DareStore& d, const QString& kolId, const QString& aciklama)
{
    auto k = kol(d, kolId);
    if (!k)
        return;
    Ariza a;
    a.id = d.yeniId(u"a"_s);
    a.kolId = kolId;
    a.tarih = saat::simdi();
    a.aciklama = aciklama;
    a.kasiyer = d.cashier();
    a.masaId = k->masaId;
    d.arizalar.ekle(a);
    k->durum = KolDurumu::arizali;
    k->masaId.reset();
    kolKaydet(d, *k);
}

std::optional<QString> arizaCoz(DareStore& d, const QString& arizaId, bool giderYaz, qint64 maliyet)
{
    const qsizetype i = idSirasi(d.arizalar, arizaId);
    // A fault is solved once: solving it again would book its repair twice.
    if (i < 0 || d.arizalar[i].cozuldu)
        return std::nullopt;
    const bool gider = giderYaz && maliyet > 0;
    // The expense is judged before anything changes: a refused one leaves the
    // fault open, so the repair can be booked again by someone allowed to.
    if (gider) {
        if (auto engel = giderEngeli(d, maliyet))
            return engel;
    }
    const Ariza cozulen = d.arizalar[i].coz(maliyet, saat::simdi());
    d.arizalar.degistir(i, cozulen);
    const qsizetype ki = idSirasi(d.kollar, cozulen.kolId);
    if (ki >= 0 && (d.kollar[ki].durum == KolDurumu::arizali || d.kollar[ki].durum == KolDurumu::tamirde))
        d.kollar.duzenle(ki).durum = KolDurumu::saglam;
    // The expense is written last and its writer notifies for the whole change.
    if (gider)
        return giderEkle(d, ki >= 0 ? d.kollar[ki].etiket() : QString(), u"Cihaz / kol tamiri"_s, maliyet,
                         PayMethod::nakit);
    Q_EMIT d.degisti();
    return std::nullopt;
}

KolTesti kolTestiKaydet(DareStore& d, const std::optional<QString>& kolId, const json::Object& sonuc,
                        const std::optional<QString>& id)
{
    const auto k = kolId ? kol(d, *kolId) : std::nullopt;
    KolTesti t;
    t.id = id ? *id : d.yeniId(u"kt"_s);
    if (k)
        t.kolId = k->id;
    t.tarih = saat::simdi();
    t.kasiyer = d.cashier();
    if (k) {
        if (const auto masa = kolKullanildigiMasa(d, k->id))
            t.masaId = masa;
        else
            t.masaId = k->masaId;
    }
    const json::Okuyucu j(sonuc);
    t.model = json::jStr(j["model"]).left(10);
    for (const QString& s : json::jStrs(j["sorunlar"])) {
        if (t.sorunlar.size() >= 20)
            break;
        t.sorunlar.append(s.left(60));
    }
    t.rapor = json::jStr(j["rapor"]).left(4000);
    d.kolTestleri.ekle(t);
    d.kolTestleri.enYenileriTut(DareStore::kolTestiLimiti);
    d.olayEkle(u"kol_testi"_s, (k ? k->etiket() : u"Kayıtlı olmayan kol"_s) + u" test edildi: "_s +
                                   (t.sorunVar() ? u"kontrol edilmeli ("_s + t.sorunlar.join(u", "_s) + u')'
                                                 : u"sorun yok"_s));
    Q_EMIT d.degisti();
    return t;
}

QList<KolTesti> kolTestGecmisi(const DareStore& d, const QString& kolId)
{
    QList<KolTesti> l;
    for (const KolTesti& t : d.kolTestleri)
        if (t.kolId == kolId)
            l.append(t);
    std::stable_sort(l.begin(), l.end(), [](const KolTesti& a, const KolTesti& b) { return a.tarih > b.tarih; });
    return l;
}

QList<Ariza> kolArizalari(const DareStore& d, const QString& kolId)
{
    QList<Ariza> l;
    for (const Ariza& a : d.arizalar)
        if (a.kolId == kolId)
            l.append(a);
    std::stable_sort(l.begin(), l.end(), [](const Ariza& a, const Ariza& b) { return a.tarih > b.tarih; });
    return l;
}

// --- tournaments -------------------------------------------------------------

std::optional<Turnuva> turnuva(const DareStore& d, const QString& id)
{
    return idIle(d.turnuvalar, id);
}

void turnuvaKaydet(DareStore& d, const Turnuva& t)
{
    kaydet(d.turnuvalar, t);
    Q_EMIT d.degisti();
}

std::optional<QString> katilimciEkle(DareStore& d, const QString& turnuvaId, const QString& ad,
                                     const std::optional<QString>& musteriId, const QString& telefon,
                                     std::optional<PayMethod> odeme)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return u"Turnuva bulunamadı."_s;
    if (t->durum != TurnuvaDurumu::kayit)
        return u"Kayıtlar kapandı."_s;
    if (t->katilimcilar.size() >= t->kapasite)
        return u"Kontenjan dolu ("_s + QString::number(t->kapasite) + u")."_s;
    Katilimci k;
    k.id = d.yeniId(u"p"_s);
    k.ad = ad;
    k.telefon = telefon;
    k.odendi = odeme.has_value();
    k.yontem = odeme;
    k.musteriId = musteriId;
    if (odeme && t->ucret > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuva, t->ucret, *odeme, t->ad + u" · "_s + ad,
                                         t->id);
    t->katilimcilar.append(k);
    turnuvaKaydet(d, *t);
    return std::nullopt;
}

void katilimciCikar(DareStore& d, const QString& turnuvaId, const QString& katilimciId)
{
    auto t = turnuva(d, turnuvaId);
    if (!t || t->durum != TurnuvaDurumu::kayit)
        return;
    const auto k = t->katilimci(katilimciId);
    if (!k)
        return;
    t->katilimcilar.removeIf([&](const Katilimci& x) { return x.id == katilimciId; });
    turnuvaKaydet(d, *t);
    wuzBildir(d, k->musteriId, u"Turnuva kaydın silindi"_s,
              salonAdi(d) + u" · "_s + t->ad + u" turnuvasındaki kaydın salon tarafından silindi."_s, u"turnuva"_s);
}

void katilimciOdedi(DareStore& d, const QString& turnuvaId, const QString& katilimciId, PayMethod yontem)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return;
    const auto it = std::find_if(t->katilimcilar.begin(), t->katilimcilar.end(),
                                 [&](const Katilimci& k) { return k.id == katilimciId; });
    if (it == t->katilimcilar.end() || it->odendi)
        return;
    if (t->ucret > 0)
        RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuva, t->ucret, yontem, t->ad + u" · "_s + it->ad,
                                         t->id);
    it->odendi = true;
    it->yontem = yontem;
    turnuvaKaydet(d, *t);
}

std::optional<QString> turnuvaBaslat(DareStore& d, const QString& turnuvaId)
{
    auto t = turnuva(d, turnuvaId);
    if (!t)
        return u"Turnuva bulunamadı."_s;
    // A second draw would throw away every result already entered.
    if (t->durum != TurnuvaDurumu::kayit)
        return u"Kura yalnız kayıt açıkken çekilir."_s;
    const qsizetype n = t->katilimcilar.size();
    if (n < 2)
        return u"En az 2 katılımcı gerekli."_s;
    QStringList idler;
    for (const Katilimci& k : t->katilimcilar)
        idler.append(k.id);
    std::shuffle(idler.begin(), idler.end(), *QRandomGenerator::global());

    qsizetype boy = 2;
    while (boy < n)
        boy *= 2;
    const qsizetype h = boy / 2;
    const qsizetype y = boy - n;
    QSet<qsizetype> bayYerleri;
    for (qsizetype i = 0; i < y; ++i)
        bayYerleri.insert(h * i / y);
    QList<Eslesme> ilk;
    qsizetype s = 0;
    for (qsizetype j = 0; j < h; ++j) {
        Eslesme e;
        e.a = idler[s++];
        if (bayYerleri.contains(j))
            e.kazanan = e.a;
        else
            e.b = idler[s++];
        ilk.append(e);
    }
    t->durum = TurnuvaDurumu::basladi;
    t->turlar = {ilk};
    turnuvaKaydet(d, fiksturuKur(*t));
    return std::nullopt;
}

Turnuva fiksturuKur(const Turnuva& t)
{
    if (t.turlar.isEmpty())
        return t;
    QList<QList<Eslesme>> turlar{t.turlar.front()};
    for (qsizetype k = 1; turlar.back().size() > 1; ++k) {
        const QList<Eslesme>& onceki = turlar.back();
        QList<Eslesme> tur;
        for (qsizetype j = 0; j + 1 < onceki.size(); j += 2) {
            Eslesme e;
            e.a = onceki[j].kazanan;
            e.b = onceki[j + 1].kazanan;
            const Eslesme* eski = k < t.turlar.size() && j / 2 < t.turlar[k].size() ? &t.turlar[k][j / 2] : nullptr;
            const bool ayni = eski && eski->a == e.a && eski->b == e.b;
            if (ayni && e.a && e.b && (eski->kazanan == e.a || eski->kazanan == e.b))
                e.kazanan = eski->kazanan;
            if (ayni)
                e.skor = eski->skor;
            tur.append(e);
        }
        turlar.append(tur);
    }
    Turnuva yeni = t;
    yeni.turlar = turlar;
    const auto& son = turlar.back();
    yeni.sampiyonId = son.size() == 1 ? son.front().kazanan : std::nullopt;
    yeni.durum = yeni.sampiyonId ? TurnuvaDurumu::bitti : TurnuvaDurumu::basladi;
    return yeni;
}

void macSonucu(DareStore& d, const QString& turnuvaId, qsizetype tur, qsizetype mac,
               const std::optional<QString>& kazanan, const std::optional<QString>& skor)
{
    const auto eski = turnuva(d, turnuvaId);
    if (!eski || eski->turlar.isEmpty() || eski->durum == TurnuvaDurumu::kayit ||
        eski->durum == TurnuvaDurumu::iptal)
        return;
    Turnuva t = fiksturuKur(*eski);
    if (tur < 0 || tur >= t.turlar.size() || mac < 0 || mac >= t.turlar[tur].size())
        return;
    const Eslesme e = t.turlar[tur][mac];
    if (!e.a || !e.b || (kazanan && kazanan != e.a && kazanan != e.b))
        return;
    Eslesme yeni = e;
    yeni.kazanan = (kazanan == e.kazanan && !skor) ? std::nullopt : kazanan;
    yeni.skor = skor.value_or(e.skor);
    t.turlar[tur][mac] = yeni;
    t = fiksturuKur(t);
    turnuvaKaydet(d, t);
    if (t.durum == TurnuvaDurumu::bitti && eski->durum != TurnuvaDurumu::bitti) {
        const auto s = t.katilimci(t.sampiyonId);
        json::Object yuk;
        yuk["turnuva"] = json::str(t.ad);
        yuk["sampiyon"] = json::str(s ? s->ad : QString());
        d.yoneticiyeBildir(u"turnuva_sampiyonu"_s, yuk);
        wuzSampiyonuDuyur(d, t);
    }
}

void odulVerildi(DareStore& d, const QString& turnuvaId)
{
    auto t = turnuva(d, turnuvaId);
    // The prize leaves the till once; the tournament remembers it.
    if (!t || t->odulTutari <= 0 || odulOdendiMi(d, *t))
        return;
    const auto s = t->katilimci(t->sampiyonId);
    RaporIslemleri::dareHareketiEkle(d, DareHareketTuru::turnuvaOdul, -t->odulTutari, PayMethod::nakit,
                                     t->ad + u" · "_s + (s ? s->ad : QString()), t->id);
    t->odulOdendi = true;
    turnuvaKaydet(d, *t);
}

QList<std::pair<Turnuva, Katilimci>> sampiyonlar(const DareStore& d)
{
    QList<std::pair<Turnuva, Katilimci>> l;
    for (const Turnuva& t : d.turnuvalar)
        if (t.durum == TurnuvaDurumu::bitti)
            if (const auto s = t.katilimci(t.sampiyonId))
                l.append({t, *s});
    std::stable_sort(l.begin(), l.end(), [](const auto& a, const auto& b) { return a.first.tarih > b.first.tarih; });
    return l;
}

} // namespace SalonIslemleri
