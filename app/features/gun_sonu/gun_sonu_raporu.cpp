#include "features/gun_sonu/gun_sonu_raporu.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/bildirim_metinleri.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/cubuk_liste.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace gun_sonu;

namespace {

using T = DareHareketTuru;

// The incomes that are not sales, in the order the report lists them.
struct DigerGelir
{
    QString etiket;
    QList<T> turler;
    QString aciklama;
};

const QList<DigerGelir>& digerGelirler()
{
    static const QList<DigerGelir> l{
        {u"Jeton satışı"_s, {T::jeton}, u"Jetonlu makinelerden"_s},
        {u"Diğer gelirler"_s, {T::digerGelir}, u"Gelirler ekranından girilen (oyun hesabı, tamir…)"_s},
        {u"Turnuva katılım ücreti"_s, {T::turnuva}, u"Kayıt ücretleri"_s},
        {u"Turnuva ödülü"_s, {T::turnuvaOdul}, u"Kasadan verilen ödül"_s},
        {u"Kiralama ödemesi"_s, {T::kiralama}, u"Teslimde alınan kira"_s},
        {u"Kiralama depozitosu"_s, {T::depozito, T::depozitoIade},
         u"Alınan − iade edilen; müşteriye geri verilecek para"_s},
        {u"Randevu kaporası"_s, {T::kapora, T::kaporaIade}, u"Alınan − iade edilen"_s},
    };
    return l;
}

bool digerGelirMi(T t)
{
    for (const DigerGelir& g : digerGelirler())
        if (g.turler.contains(t))
            return true;
    return false;
}

// A plain row; `eksi` puts "−" before an amount above 0.
QWidget* satir(const QString& etiket, qint64 tutar, const QString& aciklama = {}, bool eksi = false,
               bool kalin = false, std::optional<QRgb> renk = {})
{
    const QString yazi = (eksi && tutar > 0 ? u"−"_s : QString()) + money::formatTl(tutar);
    return tutarSatiri(etiket, yazi, {.aciklama = aciklama, .renk = renk, .kalin = kalin});
}

// A step from the income to the cash: a sign column, the label, the amount
// without its sign.
QWidget* adim(const QString& etiket, qint64 tutar, const QString& aciklama)
{
    const DareRenk& r = renk();
    const bool eksi = tutar < 0;
    const QRgb c = eksi ? r.uyari : r.basari;
    const QString isaret = eksi ? u"−"_s : u"+"_s;
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    QLabel* i = duzYazi(isaret, 15, 800, c);
    i->setFixedWidth(14);
    i->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->addWidget(i, 0, Qt::AlignTop);
    QWidget* s = tutarSatiri(etiket, money::formatTl(tutar < 0 ? -tutar : tutar), {.aciklama = aciklama, .renk = c});
    l->addWidget(s, 1);
    w->setObjectName(u"tutarSatiri"_s);
    w->setProperty("etiket", etiket);
    w->setProperty("tutar", isaret + money::formatTl(tutar < 0 ? -tutar : tutar));
    s->setObjectName(u"adimIci"_s);
    return w;
}

struct Bolum
{
    QWidget* govde;
    QVBoxLayout* l;
};

Bolum bolum()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    return {w, l};
}

QWidget* panel(const QString& ad, const QString& baslik, const QString& alt, QWidget* govde)
{
    QWidget* p = bolumKutusu(baslik, alt, govde);
    p->setObjectName(ad);
    p->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return p;
}

QString saatDakika(qint64 dakika)
{
    return QString::number(dakika / 60) + u" saat "_s + QString::number(dakika % 60);
}

} // namespace

GunSonuRaporu::Hareketler GunSonuRaporu::Hareketler::topla(const DareStore& d, const Tarih& bas, const Tarih& son)
{
    Hareketler h;
    for (const DareHareketi* m : d.paketHareketleri()) {
        if (m->tarih.isBefore(bas) || !m->tarih.isBefore(son))
            continue;
        if (m->yontem == PayMethod::nakit)
            h.nakit[m->tur] += m->tutar;
        else if (digerGelirMi(m->tur))
            h.nakitDisiGelir[m->yontem] += m->tutar;
    }
    return h;
}

qint64 GunSonuRaporu::adimlarSonucu(const DonemRaporu& r, const Hareketler& h)
{
    const auto& o = r.odemeler;
    const auto& c = h.nakit;
    return r.toplamGelir() - (o.value(PayMethod::kart) + h.nakitDisiGelir.value(PayMethod::kart))
           - (o.value(PayMethod::havale) + h.nakitDisiGelir.value(PayMethod::havale)) - o.value(PayMethod::veresiye)
           - o.value(PayMethod::bakiye) + c.value(T::tahsilat) + c.value(T::bakiyeYukleme) + c.value(T::bakiyeIade)
           + c.value(T::nakitGiris) + c.value(T::gider) + c.value(T::nakitCikis);
}

namespace {

bool giderGorunur(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r)
{
    return (ayarlar ? ayarlar->modulAcik(Modul::giderler) : d.modul(Modul::giderler)) || r.giderToplami > 0;
}

} // namespace

QString GunSonuRaporu::imza(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r, const Hareketler& h,
                            qint64 acilis)
{
    json::Object o = r.toJson();
    // What the summary leaves out and the report shows.
    o.erase("bas");
    o.erase("son");
    json::Array eksikler;
    for (const json::Object& e : r.eksikler)
        eksikler.push_back(e);
    o["eksikler"] = std::move(eksikler);
    o["indirim"] = r.indirimToplami;
    o["hediye"] = r.hediyeToplami;
    o["nakitHareketler"] = h.nakit.toJson();
    o["nakitDisiGelir"] = h.nakitDisiGelir.toJson();
    o["acilis"] = acilis;
    o["giderGorunur"] = giderGorunur(d, ayarlar, r);
    o["urunSatisi"] = d.urunSatisi();
    json::Array adlar;
    for (const auto& [id, adet] : r.urunAdetleri) {
        const Product* p = DareIslemleri::urun(d, id);
        adlar.push_back(json::str(p ? p->name : id));
    }
    o["urunAdlari"] = std::move(adlar);
    return QString::fromStdString(json::yaz(json::Value(std::move(o))));
}

GunSonuRaporu::GunSonuRaporu(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r,
                             const Hareketler& h, qint64 acilis, QWidget* parent)
    : QWidget(parent), _urunSatisi(d.urunSatisi())
{
    setObjectName(u"gunSonuRaporu"_s);
    const DareRenk& rk = renk();
    const qint64 A = acilis;
    const qint64 gelir = r.toplamGelir();
    const qint64 diger = r.digerGelirler();
    const qint64 gider = r.giderToplami;
    const qint64 kasada = A + r.nakit();
    const auto& o = r.odemeler;
    const auto& hr = r.hareketler;
    const auto& C = h.nakit;

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(14);

    // --- the cards ---
    auto* kartlar = new QWidget;
    kartlar->setObjectName(u"ozetKartlari"_s);
    auto* akis = new AkisDuzeni(kartlar, 10, 10);
    auto kart = [&](const QString& baslik, const QString& deger, std::optional<QRgb> renk, const QString& not_) {
        auto* k = new OzetKart(baslik, deger, renk, not_, 196);
        k->setObjectName(u"ozetKart"_s);
        k->setProperty("baslik", baslik);
        k->setProperty("deger", deger);
        k->setProperty("not", not_);
        akis->addWidget(k);
    };
    kart(u"Toplam gelir"_s, money::formatTl(gelir), rk.basari,
         u"Satış "_s + money::formatTl(r.ciro()) + u" + diğer "_s + money::formatTl(diger));
    if (giderGorunur(d, ayarlar, r))
        kart(u"Gider"_s, money::formatTl(gider), gider >= 1 ? std::optional<QRgb>(rk.uyari) : std::nullopt, {});
    kart(u"Net kazanç"_s, money::formatTl(gelir - gider), gelir - gider < 0 ? rk.uyari : rk.basari, {});
    kart(u"Kasada olmalı (nakit)"_s, money::formatTl(kasada), rk.ana,
         kasada == gelir ? u"Gelirle aynı"_s
                         : u"Gelirden farkı "_s + money::formatTl(kasada - gelir) + u" · 4. bölüm"_s);
    kart(u"Hesap"_s, QString::number(r.hesapSayisi),
         {}, u"Ortalama "_s + money::formatTl(std::llround(r.ortalamaHesap())));
    dis->addWidget(kartlar);

    // --- 1 · where the income came from ---
    {
        Bolum b = bolum();
        b.l->addWidget(satir(u"Oyun süresi"_s, r.oyunCirosu, saatDakika(r.oynananDakika) + u" dk oynandı"_s));
        if (d.urunSatisi() || r.urunCirosu != 0) {
            qint64 adet = 0;
            for (const auto& [id, n] : r.urunAdetleri)
                adet += n;
            b.l->addWidget(satir(u"Büfe"_s, r.urunCirosu, QString::number(adet) + u" ürün satıldı"_s));
        }
        const qint64 indirimHediye = r.indirimToplami + r.hediyeToplami;
        if (indirimHediye != 0)
            b.l->addWidget(
                satir(u"İndirim ve hediye süre"_s, indirimHediye, u"Hesaplardan düşülen"_s, true, false, rk.uyari));
        if (r.digerCiro + indirimHediye != 0)
            b.l->addWidget(satir(u"Diğer hesap kalemleri"_s, r.digerCiro + indirimHediye, u"Kol hasarı vb."_s));
        if (r.yuvarlama != 0)
            b.l->addWidget(satir(u"Yuvarlama"_s, r.yuvarlama, u"Hesaplar 5 TL'ye yukarı yuvarlanır"_s));
        if (r.ucretsizTutar - r.eksikTutar > 0)
            b.l->addWidget(satir(u"Ücretsiz kapatılan"_s, r.ucretsizTutar - r.eksikTutar,
                                 QString::number(r.ucretsizSayisi) + u" hesap · kasaya para girmedi"_s, true, false,
                                 rk.uyari));
        if (r.eksikTutar > 0)
            b.l->addWidget(satir(u"Eksik alınan"_s, r.eksikTutar, u"Müşteri eksik ödedi · kasaya girmedi"_s, true,
                                 false, rk.uyari));
        for (const json::Object& e : r.eksikler) {
            QLabel* y = sarilanYazi(eksikYazisi(e), 12, 700, rk.uyari);
            y->setObjectName(u"eksikSatiri"_s);
            b.l->addWidget(y);
        }
        b.l->addWidget(ayrac(rk.kenar));
        b.l->addWidget(satir(u"Satış cirosu ("_s + QString::number(r.hesapSayisi) + u" hesap)"_s, r.ciro(), {},
                             false, true));
        bool digerVar = false;
        for (const DigerGelir& g : digerGelirler()) {
            qint64 tutar = 0;
            for (T t : g.turler)
                tutar += hr.value(t);
            if (tutar == 0)
                continue;
            digerVar = true;
            b.l->addWidget(satir(g.etiket, tutar, g.aciklama, false, false,
                                 tutar < 0 ? std::optional<QRgb>(rk.uyari) : std::nullopt));
        }
        if (digerVar)
            b.l->addWidget(ayrac(rk.kenar));
        b.l->addWidget(satir(u"TOPLAM GELİR"_s, gelir, {}, false, true, rk.basari));
        if (gider > 0) {
            b.l->addWidget(satir(u"Giderler"_s, gider, {}, true, false, rk.uyari));
            b.l->addWidget(
                satir(u"NET (gelir − gider)"_s, gelir - gider, {}, false, true, gelir - gider < 0 ? rk.uyari : rk.basari));
        }
        _sol << panel(u"bolum1"_s, u"1 · Gelir nereden geldi?"_s, {}, b.govde);
    }

    // --- 2 · where the money is ---
    {
        Bolum b = bolum();
        b.l->addWidget(satir(u"Nakit"_s, r.nakit(), u"Kasadaki çekmecede olmalı (açılış hariç)"_s));
        b.l->addWidget(satir(u"Kart (POS)"_s, r.kart(), u"POS gün sonu fişiyle karşılaştır"_s));
        b.l->addWidget(satir(u"Havale / EFT"_s, r.havale(), u"Banka hesabına geldi"_s));
        if (o.value(PayMethod::veresiye) > 0)
            b.l->addWidget(satir(u"Veresiye yazılan"_s, o.value(PayMethod::veresiye),
                                 u"Henüz alınmadı; müşterinin borcuna yazıldı"_s, false, false, rk.uyari));
        if (o.value(PayMethod::bakiye) > 0)
            b.l->addWidget(satir(u"Üye bakiyesinden"_s, o.value(PayMethod::bakiye),
                                 u"Para daha önce bakiye yüklenirken alındı"_s));
        if (hr.value(T::bakiyeYukleme) != 0)
            b.l->addWidget(satir(u"Bakiye yükleme"_s, hr.value(T::bakiyeYukleme),
                                 u"Üyenin ön ödemesi (satış değil, gelire sayılmadı)"_s));
        if (hr.value(T::tahsilat) != 0)
            b.l->addWidget(
                satir(u"Veresiye tahsilatı"_s, hr.value(T::tahsilat), u"Eski borç ödemesi (gelire sayılmadı)"_s));
        _sag << panel(u"bolum2"_s, u"2 · Para nerede?"_s, u"Satış ve diğer bütün hareketler ödeme şekline göre."_s,
                      b.govde);
    }

    // --- 3 · the cash the drawer must hold ---
    {
        Bolum b = bolum();
        b.l->addWidget(satir(u"Açılış (dünden devir)"_s, A));
        b.l->addWidget(satir(u"+ Nakit satış"_s, o.value(PayMethod::nakit)));
        qint64 digerGiris = 0;
        for (const auto& [tur, tutar] : C)
            if (tur != T::gider && tur != T::nakitGiris && tur != T::nakitCikis)
                digerGiris += tutar;
        if (digerGiris != 0)
            b.l->addWidget(satir(u"+ Diğer nakit girişler"_s, digerGiris,
                                 u"Jeton, kapora, kiralama, tahsilat… (iadeler düşülmüş)"_s));
        if (C.value(T::nakitGiris) != 0)
            b.l->addWidget(satir(u"+ Kasaya konan"_s, C.value(T::nakitGiris)));
        if (C.value(T::gider) != 0)
            b.l->addWidget(satir(u"− Nakit gider"_s, -C.value(T::gider), {}, true, false, rk.uyari));
        if (C.value(T::nakitCikis) != 0)
            b.l->addWidget(satir(u"− Kasadan alınan"_s, -C.value(T::nakitCikis), {}, true, false, rk.uyari));
        b.l->addWidget(ayrac(rk.kenar));
        b.l->addWidget(satir(u"Olması gereken"_s, kasada, {}, false, true, rk.ana));
        b.l->addWidget(sarilanYazi(u"Sağdaki bölümde kasadaki parayı say; fark kendiliğinden hesaplanır."_s, 12, 400,
                                   rk.yaziSoluk));

        bool baskaKasa = false;
        for (const auto& [ad, yontemler] : r.dareNet)
            if (ad != u"Ana kasa"_s)
                baskaKasa = true;
        if (baskaKasa) {
            b.l->addSpacing(6);
            b.l->addWidget(new Baslik(u"Kasalara göre"_s));
            QStringList adlar;
            for (const auto& [ad, yontemler] : r.dareNet)
                if (ad != u"Ana kasa"_s)
                    adlar << ad;
            std::sort(adlar.begin(), adlar.end(), [](const QString& a, const QString& b) { return a.compare(b) < 0; });
            adlar.prepend(u"Ana kasa"_s);
            for (const QString& ad : adlar) {
                const EnumToplami<PayMethod> y = r.dareNet.value(ad).value_or(EnumToplami<PayMethod>());
                const bool ana = ad == u"Ana kasa"_s;
                QStringList parcalar;
                if (ana && A != 0)
                    parcalar << u"açılış "_s + money::formatTl(A) + u" dahil"_s;
                if (y.value(PayMethod::kart) != 0)
                    parcalar << u"kart "_s + money::formatTl(y.value(PayMethod::kart));
                if (y.value(PayMethod::havale) != 0)
                    parcalar << u"havale "_s + money::formatTl(y.value(PayMethod::havale));
                b.l->addWidget(satir(ad + u" · nakit çekmecesi"_s, y.value(PayMethod::nakit) + (ana ? A : 0),
                                     parcalar.join(u" · "_s), false, true));
            }
            b.l->addWidget(sarilanYazi(
                u"Ek kasanın çekmecesini ayrı say, ana kasanınkiyle topla ve sağda toplam sayılanı yaz."_s, 12, 400,
                rk.yaziSoluk));
        }
        _sag << panel(u"bolum3"_s, u"3 · Kasada olması gereken nakit"_s, {}, b.govde);
    }

    // --- 4 · from the income to the cash ---
    {
        Bolum b = bolum();
        b.l->addWidget(satir(u"Toplam gelir"_s, gelir, {}, false, true, rk.basari));
        const auto& N = h.nakitDisiGelir;
        const struct
        {
            QString etiket;
            qint64 tutar;
            QString aciklama;
        } adimlar[] = {
            {u"Kartla alınan"_s, -(o.value(PayMethod::kart) + N.value(PayMethod::kart)),
             u"POS'a geçti, çekmeceye girmedi"_s},
            {u"Havale / EFT ile alınan"_s, -(o.value(PayMethod::havale) + N.value(PayMethod::havale)),
             u"Bankaya geldi, çekmeceye girmedi"_s},
            {u"Veresiye yazılan"_s, -o.value(PayMethod::veresiye),
             u"Satış yapıldı ama para alınmadı; müşterinin borcuna yazıldı"_s},
            {u"Üye bakiyesinden ödenen"_s, -o.value(PayMethod::bakiye),
             u"Parası daha önce bakiye yüklenirken alınmıştı"_s},
            {u"Veresiye tahsilatı (nakit)"_s, C.value(T::tahsilat),
             u"Eski borç ödendi; o gün ciroya yazıldığı için bugünün gelirine sayılmaz"_s},
            {u"Bakiye yükleme (nakit)"_s, C.value(T::bakiyeYukleme),
             u"Üyenin ön ödemesi; satış değil, harcayınca ciroya girer"_s},
            {u"Bakiye iadesi (nakit)"_s, C.value(T::bakiyeIade), u"Üyeye geri verilen bakiye"_s},
            {u"Kasaya konan"_s, C.value(T::nakitGiris), u"Bozuk para vb. elle konan"_s},
            {u"Nakit giderler"_s, C.value(T::gider), u"Kasadan ödenen giderler"_s},
            {u"Kasadan alınan"_s, C.value(T::nakitCikis), u"Patrona teslim, bankaya yatırma vb."_s},
        };
        bool adimVar = false;
        for (const auto& a : adimlar) {
            if (a.tutar == 0)
                continue;
            adimVar = true;
            b.l->addWidget(adim(a.etiket, a.tutar, a.aciklama));
        }
        if (!adimVar)
            b.l->addWidget(sarilanYazi(u"Bütün gelir nakit alındı; ek kalem yok."_s, 12, 400, rk.yaziSoluk));
        const qint64 X = adimlarSonucu(r, h);
        b.l->addWidget(ayrac(rk.kenar));
        b.l->addWidget(satir(u"= Bu dönem kasaya giren net nakit"_s, X, {}, false, true));
        b.l->addWidget(adim(u"Açılış (dünden devir)"_s, A, u"Gün başında kasada olan para"_s));
        b.l->addWidget(ayrac(rk.kenar));
        b.l->addWidget(satir(u"= Kasada olması gereken nakit"_s, X + A, {}, false, true, rk.ana));
        if (X != r.nakit()) {
            QLabel* u = sarilanYazi(u"Uyarı: hesaplanan ("_s + money::formatTl(X) + u") ile nakit hareketleri ("_s
                                        + money::formatTl(r.nakit()) + u") tutmuyor; yöneticiye bildir."_s,
                                    12, 700, rk.uyari);
            u->setObjectName(u"denetimUyarisi"_s);
            b.l->addWidget(u);
        }
        _sag << panel(u"bolum4"_s, u"4 · Toplam gelir neden kasadaki nakitle aynı değil?"_s,
                      u"Toplam gelirden başlayıp kasada olması gereken nakde adım adım gidilir."_s, b.govde);
    }

    // --- best sellers ---
    {
        QList<CubukListe::Satir> satirlar;
        for (const auto& [id, adet] : r.urunAdetleri) {
            const Product* p = DareIslemleri::urun(d, id);
            satirlar.append({p ? p->name : id, double(adet), QString::number(adet) + u" adet"_s});
        }
        CubukListe::Ayar ayar;
        ayar.sinir = 8;
        _urunler = panel(u"urunler"_s, u"En çok satan ürünler"_s, {}, new CubukListe(satirlar, ayar));
    }

    _sutunlar = new QHBoxLayout;
    _sutunlar->setContentsMargins(0, 0, 0, 0);
    _sutunlar->setSpacing(14);
    for (QVBoxLayout** l : {&_solSutun, &_sagSutun}) {
        *l = new QVBoxLayout;
        (*l)->setContentsMargins(0, 0, 0, 0);
        (*l)->setSpacing(14);
        _sutunlar->addLayout(*l, 1);
    }
    dis->addLayout(_sutunlar);
    diz(false);
}

void GunSonuRaporu::diz(bool ikiSutun)
{
    if (_dizildi && ikiSutun == _ikiSutun)
        return;
    _dizildi = true;
    _ikiSutun = ikiSutun;
    QList<QWidget*> sira = _sol + _sag;
    sira << _urunler;
    for (QWidget* w : std::as_const(sira)) {
        _solSutun->removeWidget(w);
        _sagSutun->removeWidget(w);
    }
    for (QVBoxLayout* l : {_solSutun, _sagSutun})
        while (QLayoutItem* o = l->takeAt(0))
            delete o;
    for (QWidget* w : std::as_const(sira))
        (ikiSutun && !_sol.contains(w) ? _sagSutun : _solSutun)->addWidget(w);
    _solSutun->addStretch(1);
    _sagSutun->addStretch(1);
    _urunler->setVisible(ikiSutun || _urunSatisi);
    // One column: the right one stays empty and takes no room.
    _sutunlar->setStretch(1, ikiSutun ? 1 : 0);
}

void GunSonuRaporu::resizeEvent(QResizeEvent* olay)
{
    diz(olay->size().width() >= ikiSutunGenisligi);
    QWidget::resizeEvent(olay);
}
