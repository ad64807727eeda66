// The guests' QR requests on the cloud link: the poll that reads the
// request documents of the venue's code, page after page, into the store's
// pending list and deletes what it can never take, and the answers, which
// go through the outbox so that none is lost to a failed request or a
// restart. An answered request is never listed again, nor answered a second
// time: its answer stays on record in the store's document while a poll
// still lists it.
//
// Clean-up ages are measured on the document store's own times against the
// reply's Date: a guest's phone clock can be hours off, and only orders the
// requests here.

#include "data/net/bulut.h"

#include "core/es_girdisi.h"
#include "core/gunluk.h"
#include "core/saat.h"
#include "data/bilardo.h"
#include "data/dare_store.h"
#include "data/parcalar/bulut_giden_islemleri.h"
#include "data/parcalar/qr_islemleri.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

const QString qrIzinYok = u"QR menü izinleri yüklenmemiş (güvenlik kuralları)."_s;
const QString qrInternetYok = u"İnternet yok; QR siparişleri bağlantı gelince alınacak."_s;

constexpr qint64 cevaplanmisOmruSn = 3'600;
constexpr qint64 yeniOmruSn = 21'600;
constexpr int kalemSiniri = 50;

// A whole number as the guest's page may send it: a number cut toward
// zero, a text of digits, else the default.
qint64 tamSayi(const json::Value& v, qint64 varsayilan)
{
    if (v.is_int64())
        return v.get_int64();
    if (v.is_uint64())
        return v.get_uint64() > 1'000'000 ? 1'000'000 : qint64(v.get_uint64());
    if (v.is_double()) {
        const double d = v.get_double();
        if (!(d == d))
            return varsayilan;
        return qint64(std::clamp(d, -1e9, 1e9));
    }
    if (v.is_string()) {
        const QString s = json::qstr(v.get_string());
        if (s.isEmpty() || s.size() > 9)
            return varsayilan;
        for (QChar c : s)
            if (c < u'0' || c > u'9')
                return varsayilan;
        return s.toLongLong();
    }
    return varsayilan;
}

bool zamanOku(const json::Value& v, Tarih& t)
{
    if (const std::optional<Tarih> z = json::jTarihN(v)) {
        t = *z;
        return true;
    }
    return false;
}

} // namespace

bool Bulut::qrIdUygun(const QString& id)
{
    if (id.isEmpty() || id.size() > 128)
        return false;
    for (QChar c : id)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_'
              || c == u'-'))
            return false;
    return true;
}

QString Bulut::qrDetayYazi(const json::Object& detay)
{
    const json::Okuyucu d(detay);
    const qint64 sure = json::jInt(d["sure"]);
    const QString sureYazi = sure < 1 ? u"süresiz"_s : QString::number(sure) + u" dk"_s;
    if (json::jBool(d["ps"])) {
        QStringList l;
        if (d.varMi("oyun"))
            l << json::jStr(d["oyun"]);
        if (d.varMi("kol"))
            l << QString::number(json::jInt(d["kol"])) + u" kol"_s;
        l << sureYazi;
        return l.join(u" · "_s);
    }
    return json::jStr(d["oyun"]) + u" · "_s + QString::number(json::jInt(d["kisi"])) + u" kişi · "_s + sureYazi;
}

Bulut::QrBelgesi Bulut::qrBelgesiOku(const DareStore& d, const json::Value& belge, const Tarih& sunucuSimdi,
                                     const Tarih& simdi)
{
    QrBelgesi sonuc;
    const json::Okuyucu b(belge);
    sonuc.id = json::jStr(b["name"]).section(u'/', -1);
    // What can never be taken goes, so that it hides no new request behind
    // it in the listing.
    auto atla = [&sonuc] {
        sonuc.is = belgeIdiMi(sonuc.id) ? QrBelgesi::Is::sil : QrBelgesi::Is::gec;
        return sonuc;
    };
    // Ids become path segments of our answers; a tablet's "pool_" ids are
    // never the page's.
    if (!qrIdUygun(sonuc.id) || sonuc.id.startsWith(u"pool_"_s))
        return atla();
    const json::Object alanlar = cozAlanlar(b["fields"]);
    const json::Okuyucu a(alanlar);

    const std::optional<Tarih> olusturma = json::jTarihN(b["createTime"]);
    const std::optional<Tarih> guncelleme = json::jTarihN(b["updateTime"]);
    const bool yeni = json::jStr(a["durum"]) == u"yeni"_s;
    // How old it is by the store's clock: written (new ones) or answered.
    const std::optional<Tarih> olcu = yeni ? olusturma : (guncelleme ? guncelleme : olusturma);
    const qint64 yasSn = olcu ? olcu->secsTo(sunucuSimdi) : 0;
    if (!yeni) {
        sonuc.is = yasSn > cevaplanmisOmruSn ? QrBelgesi::Is::sil : QrBelgesi::Is::gec;
        return sonuc;
    }
    if (yasSn > yeniOmruSn) {
        sonuc.is = QrBelgesi::Is::sil;
        return sonuc;
    }

    const QString masaId = a["masa"].is_string() ? json::jStr(a["masa"]) : QString();
    const Station* st = masaId.isEmpty() ? nullptr : d.stationById(masaId);
    if (!st)
        return atla();

    QrIstek istek;
    istek.id = sonuc.id;
    istek.tip = a["tip"].is_string() ? es_girdisi::kes(json::jStr(a["tip"]), es_girdisi::kimlikSiniri) : QString();
    istek.masa = st->id;
    istek.masaAdi = st->name;
    if (a["kalemler"].is_object())
        for (const auto& kv : a["kalemler"].get_object()) {
            const qint64 adet = tamSayi(kv.value(), 0);
            // A longer key names no product of ours; cut, it might name one.
            if (adet < 1 || adet > 50 || kv.key().size() > std::size_t(es_girdisi::kimlikSiniri))
                continue;
            istek.kalemler.insert(json::qstr(std::string_view(kv.key())), adet);
        }
    if (istek.kalemler.size() > kalemSiniri)
        return atla();
    if (istek.tip == u"siparis"_s && istek.kalemler.isEmpty())
        return atla();

    if (istek.tip == u"sure"_s && a["detay"].is_object()) {
        const json::Okuyucu g(a["detay"]);
        json::Object detay;
        if (st->bilardo()) {
            const QString oyun = g["oyun"].is_string() ? json::jStr(g["oyun"]) : QString();
            for (const BilardoOyunu& o : bilardoOyunlari(st->psType))
                if (!oyun.isEmpty() && o.ad == oyun) {
                    detay["oyun"] = json::str(oyun);
                    detay["kisi"] = std::clamp<qint64>(tamSayi(g["kisi"], 2), 1, 12);
                    detay["sure"] = std::clamp<qint64>(tamSayi(g["sure"], 0), 0, 600);
                    break;
                }
        } else {
            detay["ps"] = true;
            const QString oyun = g["oyun"].is_string() ? json::jStr(g["oyun"]) : QString();
            if (!oyun.isEmpty())
                for (const Game& o : d.oyunlarFor(st->psType))
                    if (o.aktif && o.name == oyun) {
                        detay["oyun"] = json::str(oyun);
                        break;
                    }
            if (st->psType != u"Simülatör"_s && st->psType != u"PC"_s)
                detay["kol"] = std::clamp<qint64>(tamSayi(g["kol"], 2), 1, 4);
            detay["sure"] = std::clamp<qint64>(tamSayi(g["sure"], 0), 0, 600);
        }
        if (!detay.empty())
            istek.detay = std::move(detay);
    }
    istek.notMetni = istek.detay ? qrDetayYazi(*istek.detay)
                                 : (a["not"].is_string() ? es_girdisi::kes(json::jStr(a["not"]), es_girdisi::metinSiniri)
                                                         : QString());
    // The guest's time only orders the list.
    Tarih zaman = simdi;
    if (!zamanOku(a["zaman"], zaman) && olusturma)
        zaman = olusturma->toLocal();
    istek.zaman = zaman;
    sonuc.istek = std::move(istek);
    sonuc.is = QrBelgesi::Is::al;
    return sonuc;
}

void Bulut::qrKontrol()
{
    if (!girisYapildi() || !store || !qrAcik || !qrAcik() || qrAliniyor)
        return;
    qrAliniyor = true;
    auto bitir = [this] {
        qrAliniyor = false;
        Q_EMIT durumDegisti();
    };
    auto hata = [this](const BulutCevap& c) {
        const std::optional<QString> hk = c.hataKodu();
        qrHatasi = hk ? (*hk == u"PERMISSION_DENIED"_s ? qrIzinYok : hesapHatasi(*hk)) : qrInternetYok;
    };
    auto oku = [this, bitir, hata] {
        if (!sonQrMenu || !store || !girisYapildi())
            return bitir();
        _token([this, bitir, hata](const BulutCevap& t) {
            if (!t.tamam() || !store) {
                hata(t);
                return bitir();
            }
            const QString token = t.metin;
            const QString kod = QrIslemleri::qrKoduAl(*store);
            struct Okunan
            {
                std::vector<QrIstek> istekler;
                QSet<QString> listelenen;
                std::optional<Tarih> an;
            };
            auto okunan = std::make_shared<Okunan>();
            auto sayfa = [this, token, kod, okunan](const BulutCevap& c) {
                if (!store)
                    return;
                const Tarih simdi = saat::simdi();
                if (!okunan->an)
                    okunan->an = simdi;
                const Tarih sunucuSimdi = c.sunucuZamani.value_or(simdi);
                for (const json::Value& belge : json::jList(json::Okuyucu(c.veri)["documents"])) {
                    QrBelgesi b = qrBelgesiOku(*store, belge, sunucuSimdi, simdi);
                    okunan->listelenen.insert(qrCevapAnahtari(b.id));
                    if (b.is == QrBelgesi::Is::sil)
                        _sil(u"qr/"_s + kod + u"/istekler/"_s + b.id, token);
                    // One whose answer waits in the outbox was taken
                    // before; the merge leaves out every other answered
                    // one, also one whose answer landed after this read.
                    if (b.is == QrBelgesi::Is::al && !gidenBekliyor(qrCevapAnahtari(b.id)))
                        okunan->istekler.push_back(std::move(*b.istek));
                }
            };
            _listele(u"qr/"_s + kod + u"/istekler"_s, istekSayfaBoyu, istekSayfaSiniri, u"QR isteklerinin"_s, token,
                     sayfa, [this, bitir, hata, okunan](const std::optional<BulutCevap>& h, bool butun) {
                         if (!store)
                             return bitir();
                         // What the pages read gave is taken, also when a
                         // later page failed.
                         QrIslemleri::qrIstekleriniEkle(*store, okunan->istekler);
                         BulutGidenIslemleri::listelenenleriIsle(*store, BulutGidenIslemleri::qrAnahtari({}),
                                                                 okunan->listelenen, butun && !h);
                         if (h) {
                             hata(*h);
                             return bitir();
                         }
                         qrHatasi.reset();
                         sonQrKontrol = okunan->an.value_or(saat::simdi());
                         bitir();
                     });
        });
    };
    if (!sonQrMenu) {
        if (!sonCanli || sonCanli->usTo(saat::simdi()) > 60 * Tarih::usSaniye)
            return canliGonder(oku);
    }
    oku();
}

QString Bulut::qrCevapAnahtari(const QString& id)
{
    return BulutGidenIslemleri::qrAnahtari(id);
}

void Bulut::qrCevapGonder(const QrIstek& istek, const QString& durum, const QString& mesaj)
{
    if (istek.id.startsWith(u"pool_"_s) || !girisYapildi() || !store)
        return;
    if (!qrIdUygun(istek.id)) {
        gunluk::yaz(u"bulut", u"QR cevabı gönderilemedi: geçersiz istek adı"_s);
        return;
    }
    // The store answers a request once (QrIslemleri): the guest keeps the
    // first answer.
    const QString kod = QrIslemleri::qrKoduAl(*store);
    json::Object guncel;
    guncel["name"] = json::str(belgeAdi(u"qr/"_s + kod + u"/istekler/"_s + istek.id));
    guncel["fields"] = BulutAlanlari().ekle("durum", json::str(durum)).ekle("mesaj", json::str(mesaj)).alanlar();
    json::Object yazi;
    yazi["update"] = std::move(guncel);
    yazi["updateMask"] = json::Object{{"fieldPaths", json::Array{"durum", "mesaj"}}};
    // A guest's document deleted meanwhile needs no answer.
    yazi["currentDocument"] = json::Object{{"exists", true}};
    gidenEkle(qrCevapAnahtari(istek.id), json::Array{std::move(yazi)});
}
