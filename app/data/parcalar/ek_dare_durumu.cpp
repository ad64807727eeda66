// The hall as a secondary register reads it once a second: the status
// document, the alert keys behind its sounds, and the announcement queue.

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/ek_dare_islemleri.h"
#include "data/parcalar/kroki_islemleri.h"
#include "data/parcalar/qr_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/stok_islemleri.h"

using namespace Qt::StringLiterals;

namespace {

// Entries of the two short-lived lists older than this give no key.
constexpr qint64 kisaListeUs = 120 * Tarih::usSaniye;
// How far ahead the appointments of the document look.
constexpr qint64 randevuOnuDk = 120;

constexpr std::array<Modul, 21> bildirilenModuller{
    Modul::jeton,          Modul::masaAktar,    Modul::hesapBirlestir, Modul::gorselSalon,     Modul::ekipman,
    Modul::yaziciTarayici, Modul::wifiSatis,    Modul::simulator,      Modul::oturumDegistir,  Modul::oyunTakibi,
    Modul::kolTakibi,      Modul::tutaraGore,   Modul::musteriKaydi,   Modul::ucretsizKapatma, Modul::hizliSatis,
    Modul::bekleme,        Modul::randevu,      Modul::qrMenu,         Modul::veresiye,        Modul::uyeBakiyesi,
    Modul::sadakat,
};

constexpr std::array<Yetki, yetkiSayisi> yetkiSirasi{
    Yetki::indirim,     Yetki::ikram,      Yetki::ucretsizKapatma, Yetki::eksikKapatma, Yetki::veresiye,
    Yetki::urunSilme,   Yetki::fiyatDegistirme, Yetki::geriAlma, Yetki::kasadanGider, Yetki::randevuIptal,
    Yetki::kiralamaOnay, Yetki::bakiyeYukleme, Yetki::stokGirisi, Yetki::ciroGorme,
};

QString masaAdi(const DareStore& d, const QString& id)
{
    const Station* s = d.stationById(id);
    return s ? s->name : u"?"_s;
}

// Price × quantity of the listed products; a product no longer in the
// catalogue counts nothing.
qint64 kalemTutari(const DareStore& d, const SiraliHarita<QString, qint64>& kalemler)
{
    qint64 t = 0;
    for (const auto& [urunId, adet] : kalemler)
        for (const Product& p : d.urunler)
            if (p.id == urunId) {
                t += p.price * adet;
                break;
            }
    return t;
}

json::Object masaGirdisi(DareStore& d, const Station& st, const Tarih& simdi,
                         const SiraliHarita<QString, Tarih>& devamlar)
{
    json::Object o;
    o["id"] = json::str(st.id);
    o["ad"] = json::str(st.name);
    o["tur"] = json::str(st.psType);
    o["alan"] = json::str(st.alan);
    o["durum"] = json::enumYaz(DareIslemleri::stateOf(d, st.id, simdi));
    const Session* s = d.oturumlar.find(st.id);
    if (s) {
        o["basladi"] = json::tarihYaz(s->startedAt);
        if (s->plannedMinutes)
            if (const auto bitis = s->plannedEnd())
                o["bitis"] = json::tarihYaz(*bitis);
        o["tutar"] = DareIslemleri::anlikToplam(d, st.id, simdi);
        if (const auto c = s->config())
            o["kol"] = c->controllers;
        if (s->ucretsiz)
            o["ucretsiz"] = true;
    }
    if (st.psType == u"Simülatör"_s)
        o["sim"] = true;
    if (st.psType == u"PC"_s)
        o["pc"] = true;
    const bool istemci = DareStore::istemciMasasi(st);
    if (istemci && d.istemciKullanilir(st))
        o["ist"] = true;
    if (istemci) {
        if (const SimTalep* t = d.simTalepleri.find(st.id)) {
            json::Object talep;
            talep["dakika"] = t->dakika ? json::Value(*t->dakika) : json::Value(nullptr);
            talep["yazi"] = json::str(t->sureYazi());
            o["simTalep"] = std::move(talep);
        }
        if (devamlar.find(st.id))
            o["simDevam"] = true;
        if (d.simCagrilari.find(st.id))
            o["simCagri"] = true;
        for (const SimSiparis& sp : d.simSiparisleri)
            if (sp.masaId == st.id) {
                o["simSiparis"] = true;
                break;
            }
    }
    if (s) {
        if (!s->emanetler.isEmpty())
            o["emanet"] = json::str(s->emanetler.join(u", "_s));
        if (s->endedAt && s->hesapIsteyen)
            o["hesapIsteyen"] = json::str(*s->hesapIsteyen);
        o["oynananSn"] = s->oynanan(simdi) / Tarih::usSaniye;
        if (s->plannedMinutes)
            o["planDk"] = *s->plannedMinutes;
        if (!s->not_.isEmpty())
            o["not"] = json::str(s->not_);
        json::Array ekipman;
        for (const OturumEkipmani& e : s->ekipmanlar)
            if (!e.bit)
                ekipman.push_back(json::str(e.ekipmanId));
        o["ekipmanlar"] = std::move(ekipman);
    }
    return o;
}

json::Object ekHizmetler(const DareStore& d)
{
    json::Object o;
    if (d.modul(Modul::ekipman)) {
        json::Array l;
        for (const Ekipman& e : d.ekipmanlar)
            l.push_back(json::Object{
                {"id", json::str(e.id)}, {"ad", json::str(e.ad)}, {"fiyat", e.fiyat}, {"saatlik", e.saatlik}});
        o["ekipman"] = std::move(l);
    }
    if (d.modul(Modul::yaziciTarayici)) {
        json::Array l;
        for (const YaziciHizmeti& y : d.yaziciHizmetleri)
            l.push_back(y.toJson());
        o["yazici"] = std::move(l);
    }
    if (d.modul(Modul::wifiSatis)) {
        json::Array l;
        for (const WifiPaketi& w : d.wifiPaketleri) {
            qint64 kalan = 0;
            for (const WifiKodu& k : d.wifiKodlari)
                if (k.paketId == w.id && !k.lineId)
                    ++kalan;
            l.push_back(json::Object{
                {"id", json::str(w.id)}, {"ad", json::str(w.ad)}, {"fiyat", w.fiyat}, {"kalan", kalan}});
        }
        o["wifi"] = std::move(l);
    }
    return o;
}

json::Object kullaniciGirdisi(const Kullanici& k)
{
    json::Array yetkiler;
    for (const Yetki y : yetkiSirasi)
        if (k.yapabilir(y))
            yetkiler.push_back(json::enumYaz(y));
    json::Object o;
    o["id"] = json::str(k.anahtar());
    o["ad"] = json::str(k.ad);
    o["pinli"] = k.pinVar();
    o["yonetici"] = k.rol == Rol::yonetici;
    o["yetkiler"] = std::move(yetkiler);
    return o;
}

} // namespace

namespace EkDareIslemleri {

json::Object ekDareDurumu(DareStore& d, const std::optional<QStringList>& izinli)
{
    const Tarih simdi = saat::simdi();
    std::optional<QSet<QString>> izinKumesi;
    if (izinli)
        izinKumesi = QSet<QString>(izinli->cbegin(), izinli->cend());
    const auto izin = [&izinKumesi](const QString& id) { return !izinKumesi || izinKumesi->contains(id); };
    const bool istemciAcik = d.istemciAcik();
    const SiraliHarita<QString, Tarih> devamlar = istemciAcik ? d.simDevamBekleyen() : SiraliHarita<QString, Tarih>();
    const AppSettings* a = d.ayarlar;
    const QList<Station> gorunen = d.gorunenMasalar();

    json::Object o;
    o["saat"] = json::tarihYaz(simdi);
    o["isletme"] = json::str(a ? a->isletmeAdi : QString());
    o["paket"] = json::enumYaz(a ? a->paket : Paket::ps);

    json::Array masalar;
    for (const Station& st : gorunen)
        if (izin(st.id))
            masalar.push_back(masaGirdisi(d, st, simdi, devamlar));
    o["masalar"] = std::move(masalar);
    o["ekHizmet"] = ekHizmetler(d);

    const bool jeton = d.modul(Modul::jeton);
    QList<JetonMakine> makineler;
    if (jeton)
        for (const JetonMakine& m : SalonIslemleri::gorunenMakineler(d))
            if (m.aktif)
                makineler.append(m);
    if (d.modul(Modul::gorselSalon)) {
        QStringList idler;
        for (const Station& st : gorunen)
            idler << st.id;
        for (const JetonMakine& m : makineler)
            idler << m.id;
        json::Object kroki;
        for (const auto& [id, hucre] : KrokiIslemleri::krokiYerlesim(d, idler))
            kroki[id.toStdString()] = json::Array{hucre.first, hucre.second};
        o["kroki"] = std::move(kroki);
    }

    json::Array urunler;
    for (const Product& p : d.urunler) {
        if (!p.aktif)
            continue;
        json::Object u{{"id", json::str(p.id)}, {"ad", json::str(p.name)}, {"fiyat", p.price},
                       {"kategori", json::str(p.kategori)}};
        if (const auto adet = StokIslemleri::satilabilirAdet(d, p); adet && *adet < 1)
            u["tukendi"] = true;
        urunler.push_back(std::move(u));
    }
    o["urunler"] = std::move(urunler);

    json::Array mk;
    for (const JetonMakine& m : makineler)
        mk.push_back(json::Object{{"id", json::str(m.id)}, {"ad", json::str(m.ad)}, {"fiyat", m.jetonFiyati},
                                  {"donem", SalonIslemleri::donemJetonu(d, m.id)}});
    o["makineler"] = std::move(mk);
    const auto yontem = SalonIslemleri::jetonYontemi(d);
    o["jetonYontemi"] = yontem ? json::enumYaz(*yontem) : json::Value(nullptr);

    json::Array siparisler, cagrilar, devamListesi;
    if (istemciAcik) {
        for (const SimSiparis& s : d.simSiparisleri)
            if (izin(s.masaId))
                siparisler.push_back(json::Object{{"no", s.no}, {"masa", json::str(masaAdi(d, s.masaId))},
                                                  {"yazi", json::str(d.simSiparisYazi(s))},
                                                  {"tutar", kalemTutari(d, s.kalemler)}});
        for (const auto& [id, zaman] : d.simCagrilari)
            if (izin(id))
                cagrilar.push_back(json::Object{{"masaId", json::str(id)}, {"masa", json::str(masaAdi(d, id))},
                                                {"zaman", json::tarihYaz(zaman)}});
        for (const auto& [id, zaman] : devamlar)
            if (izin(id))
                devamListesi.push_back(json::Object{{"masaId", json::str(id)}, {"masa", json::str(masaAdi(d, id))}});
    }
    o["simSiparisleri"] = std::move(siparisler);
    o["simCagrilari"] = std::move(cagrilar);
    o["simDevamlari"] = std::move(devamListesi);

    json::Array sureler;
    for (const int dk : sureSecenekleri)
        sureler.push_back(dk);
    o["sureler"] = std::move(sureler);
    json::Object moduller;
    for (const Modul m : bildirilenModuller)
        moduller[json::enumAdiSv(m)] = d.modul(m);
    o["moduller"] = std::move(moduller);

    json::Array kullanicilar;
    if (a)
        for (const Kullanici& k : a->kullanicilar)
            if (k.aktif)
                kullanicilar.push_back(kullaniciGirdisi(k));
    o["kullanicilar"] = std::move(kullanicilar);

    json::Array hizli;
    if (d.modul(Modul::hizliSatis))
        for (const Session& s : DareIslemleri::acikHizliSatislar(d))
            hizli.push_back(json::Object{{"id", json::str(s.station.id)}, {"ad", json::str(s.station.name)},
                                         {"tutar", s.bill.total()}, {"kalem", qint64(s.bill.lines().size())}});
    o["hizliSatislar"] = std::move(hizli);

    json::Array bekleyenler;
    if (d.modul(Modul::bekleme))
        for (const Bekleyen& b : d.bekleyenler) {
            json::Object e{{"id", json::str(b.id)},         {"ad", json::str(b.ad)},
                           {"kisi", b.kisi},                {"telefon", json::str(b.telefon)},
                           {"tercih", json::str(b.tercih)}, {"sureTercih", b.sureTercih},
                           {"not", json::str(b.not_)},      {"gelis", json::tarihYaz(b.gelis)}};
            if (b.haberVerildi)
                e["haber"] = json::tarihYaz(*b.haberVerildi);
            e["hesap"] = b.hesap.total();
            bekleyenler.push_back(std::move(e));
        }
    o["bekleyenler"] = std::move(bekleyenler);

    json::Array randevular;
    if (d.modul(Modul::randevu))
        for (const Randevu& r : SalonIslemleri::yaklasanRandevular(d, simdi, randevuOnuDk)) {
            if (r.masaId && !izin(*r.masaId))
                continue;
            json::Object e{{"id", json::str(r.id)}, {"ad", json::str(r.ad)}, {"kisi", r.kisi},
                           {"saat", json::tarihYaz(r.baslangic)}, {"sureDk", r.sureDk}};
            QString yer = r.alan.value_or(QString());
            if (r.masaId) {
                e["masaId"] = json::str(*r.masaId);
                const Station* st = d.stationById(*r.masaId);
                yer = st ? st->name : QString();
            }
            e["masa"] = json::str(yer);
            e["telefon"] = json::str(r.telefon);
            randevular.push_back(std::move(e));
        }
    o["randevular"] = std::move(randevular);

    json::Array qr;
    if (d.modul(Modul::qrMenu))
        for (const QrIstek& q : d.qrIstekleri) {
            if (!izin(q.masa))
                continue;
            const Station* st = d.stationById(q.masa);
            qr.push_back(json::Object{{"id", json::str(q.id)},
                                      {"tip", json::str(q.tip)},
                                      {"masaId", json::str(q.masa)},
                                      {"masa", json::str(st ? st->name : q.masaAdi)},
                                      {"yazi", json::str(QrIslemleri::qrSiparisYazi(d, q))},
                                      {"tutar", kalemTutari(d, q.kalemler)},
                                      {"not", json::str(q.notMetni)},
                                      {"zaman", json::tarihYaz(q.zaman)},
                                      {"hesapVar", d.oturumlar.find(q.masa) != nullptr}});
        }
    o["qrIstekleri"] = std::move(qr);

    json::Array duyurular;
    for (const json::Object& e : d.ekDareDuyurulari)
        duyurular.push_back(e);
    o["duyurular"] = std::move(duyurular);

    json::Array sesler;
    for (const QString& k : uyariAnahtarlari(d, simdi, izinKumesi, false))
        sesler.push_back(json::str(k));
    o["sesler"] = std::move(sesler);
    o["sesAcik"] = a ? a->sesAcik : true;
    o["sesliUyari"] = a ? a->sesliUyari : true;
    o["sesCinsi"] = json::str(a ? a->sesCinsi : u"erkek"_s);
    return o;
}

QStringList uyariAnahtarlari(DareStore& d, const Tarih& an, const std::optional<QSet<QString>>& izinli, bool kacak)
{
    const auto izin = [&izinli](const QString& id) { return !izinli || izinli->contains(id); };
    const int onUyari = d.ayarlar ? d.ayarlar->onUyariDakika : 5;
    QStringList k;

    for (const auto& [id, s] : d.oturumlar) {
        if (!izin(id))
            continue;
        if (s.endedAt) {
            if (s.hesapIsteyen)
                k << u"hesapal:"_s + id;
            continue;
        }
        if (s.duraklatildi() || !s.plannedMinutes)
            continue;
        const Tarih bitis = s.startedAt.addMins(*s.plannedMinutes).addUs(s.duraklamaSuresi(an));
        const qint64 fark = an.usTo(bitis);
        if (fark < 0)
            k << u"doldu:"_s + id;
        else if (fark / Tarih::usDakika < onUyari)
            k << u"bitiyor:"_s + id;
    }

    d.onOdemeKapananlar.removeIf([&an](const QString&, const Tarih& t) { return t.usTo(an) > kisaListeUs; });
    for (const auto& [id, t] : d.onOdemeKapananlar)
        if (izin(id))
            k << u"okapandi:"_s + id + u':' + QString::number(t.ms());

    if (d.istemciAcik()) {
        for (const auto& [id, talep] : d.simTalepleri)
            if (izin(id))
                k << u"talep:"_s + id;
        for (const auto& [id, t] : d.simCagrilari)
            if (izin(id))
                k << u"cagri:"_s + id;
        for (const auto& [id, t] : d.simDevamTalepleri)
            if (izin(id))
                k << u"devam:"_s + id;
        for (const SimSiparis& s : d.simSiparisleri)
            if (izin(s.masaId))
                k << u"siparis:"_s + QString::number(s.no);
    }

    if (d.modul(Modul::qrMenu))
        for (const QrIstek& q : d.qrIstekleri)
            if (izin(q.masa))
                k << u"qr:"_s + q.id;

    // Member-app requests are the main register's own business.
    if (!izinli) {
        for (const WuzIstek& w : d.wuzIstekleri)
            k << u"wuz:"_s + w.id;
        d.wuzOtomatikIslenenler.removeIf([&an](const QString&, const Tarih& t) { return t.usTo(an) > kisaListeUs; });
        for (const auto& [id, t] : d.wuzOtomatikIslenenler)
            k << u"wuz:"_s + id;
    }

    if (kacak && d.modul(Modul::kacakOyun))
        for (const auto& [id, u] : d.kacakUyarilari)
            k << u"kacak:"_s + id;

    k.removeDuplicates();
    return k;
}

void ekDareDuyur(DareStore& d, const QString& metin)
{
    json::Object o;
    o["no"] = ++d.ekDareDuyuruSayaci;
    o["metin"] = json::str(metin);
    o["zaman"] = json::tarihYaz(saat::simdi());
    d.ekDareDuyurulari.push_back(std::move(o));
    while (qsizetype(d.ekDareDuyurulari.size()) > duyuruSiniri)
        d.ekDareDuyurulari.erase(d.ekDareDuyurulari.begin());
}

} // namespace EkDareIslemleri
