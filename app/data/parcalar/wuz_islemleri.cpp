// Members' requests on the store: merging what a poll fetched, what is
// handled without staff, the approvals and refusals of staff, the bindings
// of members to tables and the home-rental requests.

#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/wuz_islemleri.h"

#include "core/es_girdisi.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/bilardo.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace WuzIslemleri {

namespace {

const QString kucukRed = u"18 yaş altı kullanıcılar bu işlemi uygulamadan yapamaz. Kasaya başvur."_s;

qint64 sinirli(const json::Value& v, qint64 varsayilan, qint64 enFazla)
{
    const auto n = json::jIntN(v);
    if (!n)
        return varsayilan;
    return std::clamp<qint64>(*n, 1, enFazla);
}

bool karakterlerUygun(const QString& s, qsizetype enFazla, bool ekler)
{
    if (s.isEmpty() || s.size() > enFazla)
        return false;
    for (QChar c : s)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')
              || (ekler && (c == u'_' || c == u'-'))))
            return false;
    return true;
}

QString veriYazi(const WuzIstek& i, const char* anahtar)
{
    return json::jStr(json::Okuyucu(i.veri)[anahtar]);
}

qint64 veriSayi(const WuzIstek& i, const char* anahtar, qint64 varsayilan)
{
    return json::jInt(json::Okuyucu(i.veri)[anahtar], varsayilan);
}

bool veriVar(const WuzIstek& i, const char* anahtar)
{
    return i.veri.contains(anahtar);
}

QString notMetni(const WuzIstek& i)
{
    const QString etiket = yasEtiketi(i);
    return etiket.isEmpty() ? u"Uygulamadan"_s : u"Uygulamadan · "_s + etiket;
}

bool bekliyorMu(const DareStore& d, const QString& id)
{
    return std::any_of(d.wuzIstekleri.begin(), d.wuzIstekleri.end(), [&id](const WuzIstek& w) { return w.id == id; });
}

void bekleyendenCikar(DareStore& d, const QString& id)
{
    std::erase_if(d.wuzIstekleri, [&id](const WuzIstek& w) { return w.id == id; });
}

// A request the cloud may bring again is taken once: its answer is on
// record in the store's document (also across a restart) before it leaves.
bool cevaplandi(const DareStore& d, const QString& id)
{
    return BulutGidenIslemleri::cevaplandiMi(d, BulutGidenIslemleri::wuzAnahtari(id));
}

void cevapla(DareStore& d, const WuzIstek& istek, const QString& durum, const QString& metin, bool bildir)
{
    (void)BulutGidenIslemleri::cevaplandiYaz(d, BulutGidenIslemleri::wuzAnahtari(istek.id));
    if (d.wuzCevapKancasi)
        d.wuzCevapKancasi(istek, durum, metin, bildir);
}

// The session's customer is another customer than this one.
bool baskasinin(const Session& s, const QString& musteriId)
{
    return s.musteriId && !s.musteriId->isEmpty() && *s.musteriId != musteriId;
}

// The game a queue request names, kept only when the venue can play it on
// the preferred kind of table.
QString oyunTercihi(const DareStore& d, const QString& tercih, const QString& oyun)
{
    if (oyun.isEmpty())
        return {};
    for (const Station& s : d.gorunenMasalar()) {
        if (!s.bilardo() || (!tercih.isEmpty() && s.psType != tercih))
            continue;
        for (const BilardoOyunu& o : bilardoOyunlari(s.psType))
            if (o.ad == oyun)
                return oyun;
    }
    for (const Game& g : d.oyunlar)
        if (g.aktif && g.name == oyun && (tercih.isEmpty() || g.oynanir(tercih)))
            return oyun;
    return {};
}

// Drops the pending bindings that waited past their life.
void eskiBaglariBirak(DareStore& d, const Tarih& simdi)
{
    for (const auto& [masa, musteri] : SiraliHarita<QString, QString>(d.wuzBekleyenMasalar)) {
        (void)musteri;
        const Tarih* t = d.wuzBekleyenMasaZamanlari.find(masa);
        if (!t) {
            // Recorded by a caller that gave no time: its life starts now.
            d.wuzBekleyenMasaZamanlari.insert(masa, simdi);
            continue;
        }
        const qint64 yas = t->secsTo(simdi);
        if (yas >= bekleyenMasaOmruSn || yas < -bekleyenMasaOmruSn) {
            d.wuzBekleyenMasalar.remove(masa);
            d.wuzBekleyenMasaZamanlari.remove(masa);
        }
    }
    d.wuzBekleyenMasaZamanlari.removeIf(
        [&d](const QString& masa, const Tarih&) { return !d.wuzBekleyenMasalar.contains(masa); });
}

} // namespace

bool uidUygun(const QString& uid)
{
    return karakterlerUygun(uid, 128, false);
}

bool istekIdUygun(const QString& id)
{
    return karakterlerUygun(id, 128, true);
}

KiralamaTalebi kiralamaTalebi(const json::Object& talep)
{
    const json::Okuyucu o(talep);
    KiralamaTalebi t;
    t.id = json::jStr(o["id"]);
    t.musteriId = json::jStr(o["musteriId"]);
    t.ad = json::jStr(o["ad"]);
    t.telefon = json::jStr(o["telefon"]);
    t.cihaz = json::jStr(o["cihaz"]);
    t.kol = sinirli(o["kol"], 2, talepEnFazlaKol);
    t.gun = sinirli(o["gun"], 1, talepEnFazlaGun);
    return t;
}

QString yasEtiketi(const WuzIstek& istek)
{
    if (istek.yas == u"cocuk"_s)
        return u"13 yaş altı"_s;
    if (istek.yas == u"genc"_s)
        return u"18 yaş altı"_s;
    return {};
}

QString tipYazi(const WuzIstek& istek)
{
    if (istek.tip == u"randevu"_s)
        return u"randevu istiyor"_s;
    if (istek.tip == u"kiralama"_s)
        return u"eve kiralamak istiyor"_s;
    if (istek.tip == u"turnuva"_s)
        return u"turnuvaya katılmak istiyor"_s;
    if (istek.tip == u"masaBagla"_s)
        return u"masaya bağlanmak istiyor"_s;
    if (istek.tip == u"sureEkle"_s)
        return u"süre eklemek istiyor"_s;
    if (istek.tip == u"hesapAktar"_s)
        return u"hesabını aktarmak istiyor"_s;
    return veriVar(istek, "konu") ? veriYazi(istek, "konu") : u"yetkili çağırıyor"_s;
}

QString _gunSaat(const Tarih& t)
{
    const QDate g = t.toQDateTime().date();
    return u"%1.%2 "_s.arg(g.day(), 2, 10, QChar(u'0')).arg(g.month(), 2, 10, QChar(u'0'))
        + DareIslemleri::_saatYazi(t);
}

// --- closing and merging ----------------------------------------------------------

void _wuzKapat(DareStore& d, const WuzIstek& gelen, const QString& durum, const QString& metin, bool bildir)
{
    // The caller may hold a pending entry itself, which the erase below
    // moves or frees: everything after it reads a copy.
    const WuzIstek istek = gelen;
    bekleyendenCikar(d, istek.id);
    cevapla(d, istek, durum, metin, bildir);
    Q_EMIT d.degisti();
}

void wuzIstekleriniEkle(DareStore& d, const std::vector<WuzIstek>& istekler)
{
    bool yeniVar = false;
    for (WuzIstek istek : istekler) {
        if (bekliyorMu(d, istek.id) || cevaplandi(d, istek.id))
            continue;
        // The app's texts are the member's own typing: held to what a
        // customer record and a staff line can show.
        istek.ad = es_girdisi::kesBirim(istek.ad, adSiniri);
        istek.telefon = es_girdisi::kesBirim(istek.telefon, telefonSiniri);
        yeniVar = true;
        const Musteri m = wuzMusteri(d, istek.ad, istek.kvkk, istek.telefon, istek.musteriUid);
        const QString etiket = yasEtiketi(istek);
        if (!etiket.isEmpty() && _wuzParaIsi(d, istek)) {
            bekleyendenCikar(d, istek.id);
            cevapla(d, istek, u"reddedildi"_s, kucukRed, true);
            Q_EMIT d.degisti();
            continue;
        }
        if (_wuzKendiligindenIsle(d, istek, m)) {
            if (istek.tip == u"sira"_s || istek.tip == u"siraIptal"_s || istek.tip == u"randevuIptal"_s)
                d.wuzOtomatikIslenenler.insert(istek.id, saat::simdi());
            continue;
        }
        d.wuzIstekleri.push_back(istek);
        EkDareIslemleri::ekDareDuyur(d, (etiket.isEmpty() ? QString() : etiket + u" · "_s) + istek.ad + u": "_s
                                            + tipYazi(istek));
    }
    if (!yeniVar)
        return;
    std::stable_sort(d.wuzIstekleri.begin(), d.wuzIstekleri.end(),
                     [](const WuzIstek& a, const WuzIstek& b) { return a.zaman.isBefore(b.zaman); });
    Q_EMIT d.degisti();
}

bool _wuzParaIsi(const DareStore& d, const WuzIstek& istek)
{
    const QString& t = istek.tip;
    if (t == u"kiralama"_s || t == u"sureEkle"_s || t == u"hesapAktar"_s)
        return true;
    if (t == u"randevu"_s)
        return d.ayarlar && d.ayarlar->randevuKapora >= 1;
    if (t == u"turnuva"_s) {
        const std::optional<Turnuva> tr = SalonIslemleri::turnuva(d, veriYazi(istek, "turnuvaId"));
        return tr && tr->ucret > 0;
    }
    if (t == u"yardim"_s) {
        const QString konu = veriYazi(istek, "konu");
        return konu.contains(u"bakiye"_s) || konu.contains(u"puan"_s);
    }
    return false;
}

bool _wuzKendiligindenIsle(DareStore& d, const WuzIstek& istek, const Musteri& musteri)
{
    const QString& tip = istek.tip;
    if (tip == u"sira"_s) {
        if (!d.modul(Modul::bekleme)) {
            _wuzKapat(d, istek, u"reddedildi"_s, u"Bu salon şu an uzaktan sıra almıyor."_s);
            return true;
        }
        for (const Bekleyen& b : d.bekleyenler)
            if (b.musteriId && *b.musteriId == musteri.id) {
                _wuzKapat(d, istek, u"onaylandi"_s, u"Zaten sıradasın."_s);
                return true;
            }
        SalonIslemleri::BekleyenSecenekleri s;
        s.musteriId = musteri.id;
        s.telefon = istek.telefon;
        if (json::jBool(json::Okuyucu(istek.veri)["bos"])) {
            s.not_ = notMetni(istek) + u" · Boş talep · müşteriyle görüşülecek"_s;
            SalonIslemleri::bekleyenEkle(d, istek.ad, 1, s);
            _wuzKapat(d, istek, u"onaylandi"_s, u"Sıraya girdin. Salon seninle iletişime geçecek."_s);
            return true;
        }
        const QString tercih = veriYazi(istek, "tercih");
        s.tercih = tercih;
        s.oyunTercih = oyunTercihi(d, tercih, veriYazi(istek, "oyun"));
        s.not_ = notMetni(istek);
        // Entered without staff: a party and a length the floor can take.
        s.sureTercih = veriSayi(istek, "sureDk", -1);
        if (s.sureTercih < -1 || s.sureTercih > 600)
            s.sureTercih = -1;
        const qint64 kisi = std::clamp<qint64>(veriSayi(istek, "kisi", 2), 1, 20);
        SalonIslemleri::bekleyenEkle(d, istek.ad, kisi, s);
        _wuzKapat(d, istek, u"onaylandi"_s, u"Sıraya girdin. Masan hazır olunca haber vereceğiz."_s);
        return true;
    }
    if (tip == u"siraIptal"_s) {
        for (const Bekleyen& b : d.bekleyenler)
            if (b.musteriId && *b.musteriId == musteri.id) {
                SalonIslemleri::bekleyenGitti(d, b.id, false);
                break;
            }
        _wuzKapat(d, istek, u"onaylandi"_s, u"Sıradan çıktın."_s, false);
        return true;
    }
    if (tip == u"randevuIptal"_s) {
        const QString rid = veriYazi(istek, "randevuId");
        std::optional<Randevu> bulunan;
        for (const Randevu& r : d.randevular)
            if (r.id == rid && r.musteriId && *r.musteriId == musteri.id) {
                bulunan = r;
                break;
            }
        if (!bulunan) {
            _wuzKapat(d, istek, u"reddedildi"_s, u"Randevu bulunamadı."_s);
            return true;
        }
        SalonIslemleri::RandevuDurumSecenekleri sec;
        sec.musteriyeBildir = false;
        SalonIslemleri::randevuDurumu(d, bulunan->id, RandevuDurumu::iptal, sec);
        EkDareIslemleri::ekDareDuyur(d, istek.ad + u' ' + DareIslemleri::_saatYazi(bulunan->baslangic)
                                            + u" randevusunu iptal etti"_s);
        _wuzKapat(d, istek, u"onaylandi"_s, u"Randevun iptal edildi."_s, false);
        return true;
    }
    if (tip == u"masaBagla"_s)
        return _wuzMasayaBagla(d, istek, musteri);
    return false;
}

bool _wuzMasayaBagla(DareStore& d, const WuzIstek& istek, const Musteri& musteri)
{
    const Station* st = d.stationById(veriYazi(istek, "masaId"));
    if (!st) {
        _wuzKapat(d, istek, u"reddedildi"_s, u"Bu masa bulunamadı."_s);
        return true;
    }
    const QString ad = st->name;
    const Session* s = DareIslemleri::sessionOf(d, st->id);
    if (!s)
        return false;
    if (baskasinin(*s, musteri.id)) {
        _wuzKapat(d, istek, u"reddedildi"_s, ad + u" başka bir müşteriye bağlı. Kasaya sorabilirsin."_s);
        return true;
    }
    if (s->musteriId && *s->musteriId == musteri.id) {
        _wuzKapat(d, istek, u"onaylandi"_s, ad + u" masasına bağlısın."_s, false);
        return true;
    }
    return false;
}

// --- staff ------------------------------------------------------------------------

std::optional<QString> wuzIstekOnayla(DareStore& d, const WuzIstek& istek)
{
    const Musteri m = wuzMusteri(d, istek.ad, istek.kvkk, istek.telefon, istek.musteriUid);
    const QString& tip = istek.tip;
    const json::Okuyucu v(istek.veri);
    if (tip == u"randevu"_s) {
        const std::optional<Tarih> bas = json::jTarihN(v["baslangic"]);
        if (!bas)
            return u"Randevu saati okunamadı."_s;
        Randevu r;
        r.id = d.yeniId(u"r"_s);
        r.ad = istek.ad;
        r.telefon = istek.telefon;
        r.baslangic = *bas;
        r.sureDk = json::jInt(v["sureDk"], 60);
        r.musteriId = m.id;
        const QString masa = v["masaId"].is_string() ? json::jStr(v["masaId"]) : QString();
        if (!masa.isEmpty())
            r.masaId = masa;
        if (v["alan"].is_string())
            r.alan = json::jStr(v["alan"]);
        r.kisi = json::jInt(v["kisi"], 2);
        r.kapora = 0;
        r.durum = RandevuDurumu::bekliyor;
        r.kasiyer = d.cashier();
        r.not_ = notMetni(istek);
        const QString not_ = json::jStr(v["not"]);
        if (!not_.isEmpty())
            r.not_ += u" · "_s + not_;
        if (const std::optional<QString> red = SalonIslemleri::randevuKaydet(d, r))
            return red;
        _wuzKapat(d, istek, u"onaylandi"_s, u"Randevun onaylandı: "_s + _gunSaat(*bas) + u'.');
        return std::nullopt;
    }
    if (tip == u"kiralama"_s) {
        json::Object t;
        t["id"] = json::str(istek.id);
        t["musteriId"] = json::str(m.id);
        t["ad"] = json::str(istek.ad);
        t["telefon"] = json::str(istek.telefon);
        t["cihaz"] = json::str(json::jStr(v["cihaz"], u"PS5"_s));
        t["kol"] = json::jInt(v["kol"], 2);
        t["gun"] = json::jInt(v["gun"], 1);
        t["zaman"] = json::tarihYaz(saat::simdi());
        d.wuzKiralamaTalepleri.ekle(std::move(t));
        _wuzKapat(d, istek, u"onaylandi"_s, u"Kiralama talebin onaylandı. Ödeme ve teslim salonda yapılır."_s);
        return std::nullopt;
    }
    if (tip == u"turnuva"_s) {
        const std::optional<Turnuva> t = SalonIslemleri::turnuva(d, json::jStr(v["turnuvaId"]));
        if (!t)
            return u"Turnuva bulunamadı."_s;
        for (const Katilimci& k : t->katilimcilar)
            if (k.musteriId && *k.musteriId == m.id) {
                _wuzKapat(d, istek, u"onaylandi"_s, t->ad + u" turnuvasına zaten kayıtlısın."_s);
                return std::nullopt;
            }
        if (const std::optional<QString> red = SalonIslemleri::katilimciEkle(d, t->id, istek.ad, m.id, istek.telefon))
            return red;
        _wuzKapat(d, istek, u"onaylandi"_s,
                  t->ad + u" turnuvasına kaydın alındı."_s + (t->ucret >= 1 ? u" Katılım ücreti salonda ödenir."_s : QString()));
        return std::nullopt;
    }
    if (tip == u"sureEkle"_s || tip == u"hesapAktar"_s) {
        const QString masaId = json::jStr(v["masaId"]);
        const Session* s = DareIslemleri::sessionOf(d, masaId);
        if (!s)
            return u"Masada açık oturum yok."_s;
        if (!s->musteriId || *s->musteriId != m.id)
            return u"Bu masa bu müşteriye bağlı değil."_s;
        if (tip == u"sureEkle"_s) {
            if (!s->plannedMinutes) {
                _wuzKapat(d, istek, u"onaylandi"_s, u"Oturumun süresiz; dilediğin kadar oynayabilirsin."_s);
                return std::nullopt;
            }
            const qint64 dk = json::jInt(v["dakika"], 0);
            if (dk < 1 || dk > 600)
                return u"Süre okunamadı."_s;
            DareIslemleri::sureEkle(d, masaId, dk);
            _wuzKapat(d, istek, u"onaylandi"_s, QString::number(dk) + u" dakika eklendi."_s);
            return std::nullopt;
        }
        const Station* hedef = d.stationById(json::jStr(v["hedefMasaId"]));
        if (!hedef)
            return u"Hedef masa bulunamadı."_s;
        const QString hedefId = hedef->id;
        const QString hedefAd = hedef->name;
        const std::optional<QString> red = DareIslemleri::sessionOf(d, hedefId)
            ? DareIslemleri::hesapBirlestir(d, masaId, hedefId)
            : DareIslemleri::masaAktar(d, masaId, hedefId);
        if (red)
            return red;
        _wuzKapat(d, istek, u"onaylandi"_s, u"Hesabın "_s + hedefAd + u" masasına aktarıldı."_s);
        return std::nullopt;
    }
    if (tip == u"masaBagla"_s) {
        const Station* st = d.stationById(json::jStr(v["masaId"]));
        if (!st)
            return u"Masa bulunamadı."_s;
        const QString masaId = st->id;
        const QString ad = st->name;
        Session* s = DareIslemleri::sessionOf(d, masaId);
        if (!s) {
            wuzMasaBaglaKaydet(d, masaId, m.id);
            _wuzKapat(d, istek, u"onaylandi"_s, u"Süre açılınca "_s + ad + u" masasına bağlanacaksın."_s, false);
            return std::nullopt;
        }
        if (baskasinin(*s, m.id))
            return ad + u" başka bir müşteriye bağlı."_s;
        s->musteriId = m.id;
        _wuzKapat(d, istek, u"onaylandi"_s, ad + u" masasına bağlandın."_s);
        return std::nullopt;
    }
    _wuzKapat(d, istek, u"tamam"_s, u"Görevli geliyor."_s);
    return std::nullopt;
}

void wuzIstekReddet(DareStore& d, const WuzIstek& istek, const QString& mesaj)
{
    if (istek.tip == u"masaBagla"_s) {
        const QString masa = veriYazi(istek, "masaId");
        d.wuzBekleyenMasalar.remove(masa);
        d.wuzBekleyenMasaZamanlari.remove(masa);
    }
    _wuzKapat(d, istek, u"reddedildi"_s, mesaj.isEmpty() ? u"Salon bu isteği şu an karşılayamıyor."_s : mesaj);
}

bool wuzMasaTalebiSecimli(const DareStore& d, const WuzIstek& istek)
{
    const Station* st = d.stationById(veriYazi(istek, "masaId"));
    return st && !st->bilardo() && !json::jBool(json::Okuyucu(istek.veri)["bos"]) && veriVar(istek, "sureDk");
}

std::optional<QString> wuzMasaTalebiOnayla(DareStore& d, const WuzIstek& istek)
{
    const Station* bulunan = d.stationById(veriYazi(istek, "masaId"));
    if (!bulunan)
        return u"Masa bulunamadı."_s;
    const Station st = *bulunan;
    if (DareIslemleri::sessionOf(d, st.id))
        return st.name + u" zaten açık."_s;
    if (d.modul(Modul::arizaBakim) && d.bakimdakiler().contains(st.id))
        return st.name + u" bakımda; süre açılamaz."_s;
    const Musteri m = wuzMusteri(d, istek.ad, istek.kvkk, istek.telefon, istek.musteriUid);
    std::optional<QString> oyunId;
    const QString oyun = veriYazi(istek, "oyun");
    if (!oyun.isEmpty())
        for (const Game& g : d.oyunlarFor(st.psType))
            if (g.name == oyun) {
                oyunId = g.id;
                break;
            }
    const qint64 dk = veriSayi(istek, "sureDk", 0);
    const std::optional<qint64> plan = dk >= 1 ? std::optional<qint64>(dk) : std::nullopt;
    const int kol = st.kolsuz() ? 1 : int(std::clamp<qint64>(veriSayi(istek, "kisi", 2), 1, 4));
    DareIslemleri::AcilisSecenekleri s;
    const QString konsol = veriYazi(istek, "konsol");
    if (!konsol.isEmpty() && konsol != st.psType && d.odaliMasa(st) && d.cihazlar().contains(konsol))
        s.cihaz = konsol;
    s.musteriId = m.id;
    if (const std::optional<QString> red = DareIslemleri::openSession(d, st, kol, oyunId, plan, s))
        return red;
    IslemKapisi::olayEkle(d, u"wuz"_s, st.name + u": uygulamadan gelen masa talebi onaylandı ("_s + istek.ad + u')',
                          std::nullopt, st.id);
    wuzMasaBaglaKaydet(d, st.id, m.id);
    wuzBekleyenMasalariBagla(d);
    return std::nullopt;
}

void wuzMasaBaglaKaydet(DareStore& d, const QString& masaId, const QString& musteriId)
{
    d.wuzBekleyenMasalar.insert(masaId, musteriId);
    d.wuzBekleyenMasaZamanlari.insert(masaId, saat::simdi());
}

void wuzBekleyenMasalariBagla(DareStore& d)
{
    if (d.wuzBekleyenMasalar.isEmpty())
        return;
    eskiBaglariBirak(d, saat::simdi());
    bool birakildi = false;
    for (const auto& [masaId, musteriId] : SiraliHarita<QString, QString>(d.wuzBekleyenMasalar)) {
        Session* s = DareIslemleri::sessionOf(d, masaId);
        if (!s)
            continue;
        if (!s->musteriId || s->musteriId->isEmpty())
            s->musteriId = musteriId;
        d.wuzBekleyenMasalar.remove(masaId);
        d.wuzBekleyenMasaZamanlari.remove(masaId);
        birakildi = true;
        const Station* st = d.stationById(masaId);
        const QString ad = st ? st->name : masaId;
        std::vector<WuzIstek> kapanacak;
        for (const WuzIstek& w : d.wuzIstekleri)
            if (w.tip == u"masaBagla"_s && veriYazi(w, "masaId") == masaId)
                kapanacak.push_back(w);
        for (const WuzIstek& w : kapanacak) {
            bekleyendenCikar(d, w.id);
            cevapla(d, w, u"onaylandi"_s, ad + u" masasına bağlandın."_s, true);
            Q_EMIT d.degisti();
        }
    }
    if (birakildi)
        Q_EMIT d.degisti();
}

void wuzMasaBagla(DareStore& d, const QString& masaId, const QString& musteriId)
{
    wuzMasaBaglaKaydet(d, masaId, musteriId);
    wuzBekleyenMasalariBagla(d);
    if (d.wuzBekleyenMasalar.contains(masaId))
        Q_EMIT d.degisti();
}

bool bulutHesabiYaz(DareStore& d, const std::optional<QString>& uid)
{
    if (d.bulutKullaniciId == uid)
        return false;
    d.bulutKullaniciId = uid;
    Q_EMIT d.degisti();
    return true;
}

Musteri wuzMusteri(DareStore& d, const QString& ad, bool kvkk, const QString& telefon, const QString& uid)
{
    if (!uid.isEmpty())
        for (const Musteri& m : d.musteriler)
            if (m.uygulamaUid == uid) {
                if (kvkk && !m.kvkkOnay) {
                    Musteri k = m;
                    k.kvkkOnay = true;
                    return MusteriIslemleri::musteriKaydet(d, k);
                }
                return m;
            }
    auto rakamlar = [](const QString& t) {
        QString r;
        for (QChar c : t)
            if (c >= u'0' && c <= u'9')
                r += c;
        return r.size() > 10 ? r.right(10) : r;
    };
    const QString tel = rakamlar(telefon);
    std::optional<Musteri> ayni;
    if (tel.size() == 10)
        for (const Musteri& m : d.musteriler)
            if (m.uygulamaUid.isEmpty() && rakamlar(m.telefon) == tel) {
                ayni = m;
                break;
            }
    IslemKapisi::olayEkle(d, u"musteri"_s,
               ayni ? ad + u" uygulamadan geldi, yeni kayıt açıldı. Kayıtlı "_s + ayni->ad
                       + u" ile aynı telefonu yazdı; aynı kişiyse kimliğini kontrol edip kayıtları elle birleştir."_s
                    : ad + u" uygulamadan geldi, müşteri listesine eklendi"_s);
    Musteri m;
    m.id = MusteriIslemleri::yeniMusteriId(d);
    m.ad = ad;
    m.telefon = telefon;
    m.limit = 0;
    m.aktif = true;
    m.kvkkOnay = kvkk;
    m.kayitTarihi = saat::simdi();
    m.uygulamaUid = uid;
    return MusteriIslemleri::musteriKaydet(d, m);
}

void wuzKiralamaTalebiKapat(DareStore& d, const QString& id, bool iptal)
{
    qsizetype sira = -1;
    for (qsizetype i = 0; i < d.wuzKiralamaTalepleri.size(); ++i)
        if (json::jStr(json::Okuyucu(d.wuzKiralamaTalepleri[i])["id"]) == id) {
            sira = i;
            break;
        }
    if (sira < 0)
        return;
    const KiralamaTalebi t = kiralamaTalebi(d.wuzKiralamaTalepleri[sira]);
    d.wuzKiralamaTalepleri.sil(sira);
    if (iptal && !t.musteriId.isEmpty())
        wuzBildir(d, t.musteriId, u"Kiralama"_s, t.cihaz + u" kiralama talebin iptal edildi."_s, u"kiralama"_s);
    Q_EMIT d.degisti();
}

} // namespace WuzIslemleri
