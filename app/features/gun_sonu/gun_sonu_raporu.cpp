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

using Oge = GunSonuRaporu::Oge;

// A plain row; `eksi` puts "−" before an amount above 0.
Oge satirRapor(const QString& etiket, qint64 tutar, const QString& aciklama = {}, bool eksi = false, bool kalin = false,
          std::optional<QRgb> renk = {})
{
    Oge o;
    o.tur = Oge::satir;
    o.etiket = etiket;
    o.tutar = (eksi && tutar > 0 ? u"−"_s : QString()) + money::formatTl(tutar);
    o.aciklama = aciklama;
    o.renk = renk.value_or(::renk().yazi);
    o.kalin = kalin;
    return o;
}

// A step from the income to the cash: a sign column, the label, the amount
// without its sign.
Oge adim(const QString& etiket, qint64 tutar, const QString& aciklama)
{
    Oge o;
    o.tur = Oge::adim;
    o.etiket = etiket;
    o.isaret = tutar < 0 ? u"−"_s : u"+"_s;
    o.tutar = money::formatTl(tutar < 0 ? -tutar : tutar);
    o.aciklama = aciklama;
    o.renk = tutar < 0 ? renk().uyari : renk().basari;
    return o;
}

Oge cizgi()
{
    Oge o;
    o.tur = Oge::cizgi;
    return o;
}

Oge yaziRapor(const QString& metin, int piksel, int kalinlik, QRgb renk, const QString& ad = {})
{
    Oge o;
    o.tur = Oge::yazi;
    o.etiket = metin;
    o.piksel = piksel;
    o.kalin = kalinlik >= 700;
    o.renk = renk;
    o.ad = ad;
    return o;
}

Oge baslik(const QString& metin)
{
    Oge o;
    o.tur = Oge::baslik;
    o.etiket = metin;
    return o;
}

struct BolumYazici
{
    GunSonuRaporu::Bolum* b;
    void ekle(Oge o) { b->ogeler.append(std::move(o)); }
};

QString saatDakikaRapor(qint64 dakika)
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

GunSonuRaporu::Tarif GunSonuRaporu::tarif(const DareStore& d, const AppSettings* ayarlar, const DonemRaporu& r,
                                          const Hareketler& h, qint64 acilis)
{
    Tarif tf;
    tf.urunSatisi = d.urunSatisi();
    const DareRenk& rk = renk();
    const qint64 A = acilis;
    const qint64 gelir = r.toplamGelir();
    const qint64 diger = r.digerGelirler();
    const qint64 gider = r.giderToplami;
    const qint64 kasada = A + r.nakit();
    const auto& o = r.odemeler;
    const auto& hr = r.hareketler;
    const auto& C = h.nakit;

    // --- the cards ---
    auto kart = [&](const QString& baslik, const QString& deger, std::optional<QRgb> renk, const QString& not_) {
        tf.kartlar.append({baslik, deger, renk, not_});
    };
    kart(u"Toplam gelir"_s, money::formatTl(gelir), rk.basari,
         u"Satış "_s + money::formatTl(r.ciro()) + u" + diğer "_s + money::formatTl(diger));
    if (giderGorunur(d, ayarlar, r))
        kart(u"Gider"_s, money::formatTl(gider), gider >= 1 ? std::optional<QRgb>(rk.uyari) : std::nullopt, {});
    kart(u"Net kazanç"_s, money::formatTl(gelir - gider), gelir - gider < 0 ? rk.uyari : rk.basari, {});
    kart(u"Kasada olmalı (nakit)"_s, money::formatTl(kasada), rk.ana,
         kasada == gelir ? u"Gelirle aynı"_s
                         : u"Gelirden farkı "_s + money::formatTl(kasada - gelir) + u" · 4. bölüm"_s);
    kart(u"Hesap"_s, QString::number(r.hesapSayisi), {},
         u"Ortalama "_s + money::formatTl(std::llround(r.ortalamaHesap())));

    tf.bolumler.resize(4);
    tf.bolumler[0] = {u"bolum1"_s, u"1 · Gelir nereden geldi?"_s, {}, {}};
    tf.bolumler[1] = {u"bolum2"_s, u"2 · Para nerede?"_s, u"Satış ve diğer bütün hareketler ödeme şekline göre."_s, {}};
    tf.bolumler[2] = {u"bolum3"_s, u"3 · Kasada olması gereken nakit"_s, {}, {}};
    tf.bolumler[3] = {u"bolum4"_s, u"4 · Toplam gelir neden kasadaki nakitle aynı değil?"_s,
                     u"Toplam gelirden başlayıp kasada olması gereken nakde adım adım gidilir."_s, {}};

    // --- 1 · where the income came from ---
    {
        BolumYazici b{&tf.bolumler[0]};
        b.ekle(satirRapor(u"Oyun süresi"_s, r.oyunCirosu, saatDakikaRapor(r.oynananDakika) + u" dk oynandı"_s));
        if (d.urunSatisi() || r.urunCirosu != 0) {
            qint64 adet = 0;
            for (const auto& [id, n] : r.urunAdetleri)
                adet += n;
            b.ekle(satirRapor(u"Büfe"_s, r.urunCirosu, QString::number(adet) + u" ürün satıldı"_s));
        }
        const qint64 indirimHediye = r.indirimToplami + r.hediyeToplami;
        if (indirimHediye != 0)
            b.ekle(satirRapor(u"İndirim ve hediye süre"_s, indirimHediye, u"Hesaplardan düşülen"_s, true, false, rk.uyari));
        if (r.puanToplami != 0)
            b.ekle(satirRapor(u"Puan kullanımı"_s, r.puanToplami, u"Sadakat puanıyla düşülen"_s, true, false, rk.uyari));
        // Points are named on their own row, so they are not an "other" line.
        const qint64 digerKalemler = r.digerCiro + indirimHediye + r.puanToplami;
        if (digerKalemler != 0)
            b.ekle(satirRapor(u"Diğer hesap kalemleri"_s, digerKalemler, u"Kol hasarı vb."_s));
        if (r.yuvarlama != 0)
            b.ekle(satirRapor(u"Yuvarlama"_s, r.yuvarlama, u"Hesaplar 5 TL'ye yukarı yuvarlanır"_s));
        if (r.ucretsizTutar - r.eksikTutar > 0)
            b.ekle(satirRapor(u"Ücretsiz kapatılan"_s, r.ucretsizTutar - r.eksikTutar,
                                 QString::number(r.ucretsizSayisi) + u" hesap · kasaya para girmedi"_s, true, false,
                                 rk.uyari));
        if (r.eksikTutar > 0)
            b.ekle(satirRapor(u"Eksik alınan"_s, r.eksikTutar, u"Müşteri eksik ödedi · kasaya girmedi"_s, true,
                                 false, rk.uyari));
        for (const json::Object& e : r.eksikler)
            b.ekle(yaziRapor(eksikYazisi(e), 12, 700, rk.uyari, u"eksikSatiri"_s));
        b.ekle(cizgi());
        b.ekle(satirRapor(u"Satış cirosu ("_s + QString::number(r.hesapSayisi) + u" hesap)"_s, r.ciro(), {},
                             false, true));
        bool digerVar = false;
        for (const DigerGelir& g : digerGelirler()) {
            qint64 tutar = 0;
            for (T t : g.turler)
                tutar += hr.value(t);
            if (tutar == 0)
                continue;
            digerVar = true;
            b.ekle(satirRapor(g.etiket, tutar, g.aciklama, false, false,
                                 tutar < 0 ? std::optional<QRgb>(rk.uyari) : std::nullopt));
        }
        if (digerVar)
            b.ekle(cizgi());
        b.ekle(satirRapor(u"TOPLAM GELİR"_s, gelir, {}, false, true, rk.basari));
        if (gider > 0) {
            b.ekle(satirRapor(u"Giderler"_s, gider, {}, true, false, rk.uyari));
            b.ekle(satirRapor(u"NET (gelir − gider)"_s, gelir - gider, {}, false, true, gelir - gider < 0 ? rk.uyari : rk.basari));
        }
    }

    // --- 2 · where the money is ---
    {
        BolumYazici b{&tf.bolumler[1]};
        b.ekle(satirRapor(u"Nakit"_s, r.nakit(), u"Kasadaki çekmecede olmalı (açılış hariç)"_s));
        b.ekle(satirRapor(u"Kart (POS)"_s, r.kart(), u"POS gün sonu fişiyle karşılaştır"_s));
        b.ekle(satirRapor(u"Havale / EFT"_s, r.havale(), u"Banka hesabına geldi"_s));
        if (o.value(PayMethod::veresiye) > 0)
            b.ekle(satirRapor(u"Veresiye yazılan"_s, o.value(PayMethod::veresiye),
                                 u"Henüz alınmadı; müşterinin borcuna yazıldı"_s, false, false, rk.uyari));
        if (o.value(PayMethod::bakiye) > 0)
            b.ekle(satirRapor(u"Üye bakiyesinden"_s, o.value(PayMethod::bakiye),
                                 u"Para daha önce bakiye yüklenirken alındı"_s));
        if (hr.value(T::bakiyeYukleme) != 0)
            b.ekle(satirRapor(u"Bakiye yükleme"_s, hr.value(T::bakiyeYukleme),
                                 u"Üyenin ön ödemesi (satış değil, gelire sayılmadı)"_s));
        if (hr.value(T::tahsilat) != 0)
            b.ekle(satirRapor(u"Veresiye tahsilatı"_s, hr.value(T::tahsilat), u"Eski borç ödemesi (gelire sayılmadı)"_s));
    }

    // --- 3 · the cash the drawer must hold ---
    {
        BolumYazici b{&tf.bolumler[2]};
        b.ekle(satirRapor(u"Açılış (dünden devir)"_s, A));
        b.ekle(satirRapor(u"+ Nakit satış"_s, o.value(PayMethod::nakit)));
        qint64 digerGiris = 0;
        for (const auto& [tur, tutar] : C)
            if (tur != T::gider && tur != T::nakitGiris && tur != T::nakitCikis)
                digerGiris += tutar;
        if (digerGiris != 0)
            b.ekle(satirRapor(u"+ Diğer nakit girişler"_s, digerGiris,
                                 u"Jeton, kapora, kiralama, tahsilat… (iadeler düşülmüş)"_s));
        if (C.value(T::nakitGiris) != 0)
            b.ekle(satirRapor(u"+ Kasaya konan"_s, C.value(T::nakitGiris)));
        if (C.value(T::gider) != 0)
            b.ekle(satirRapor(u"− Nakit gider"_s, -C.value(T::gider), {}, true, false, rk.uyari));
        if (C.value(T::nakitCikis) != 0)
            b.ekle(satirRapor(u"− Kasadan alınan"_s, -C.value(T::nakitCikis), {}, true, false, rk.uyari));
        b.ekle(cizgi());
        b.ekle(satirRapor(u"Olması gereken"_s, kasada, {}, false, true, rk.ana));
        b.ekle(yaziRapor(u"Sağdaki bölümde kasadaki parayı say; fark kendiliğinden hesaplanır."_s, 12, 400,
                                   rk.yaziSoluk));

        bool baskaKasa = false;
        for (const auto& [ad, yontemler] : r.dareNet)
            if (ad != u"Ana kasa"_s)
                baskaKasa = true;
        if (baskaKasa) {
            b.ekle(baslik(u"Kasalara göre"_s));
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
                b.ekle(satirRapor(ad + u" · nakit çekmecesi"_s, y.value(PayMethod::nakit) + (ana ? A : 0),
                                     parcalar.join(u" · "_s), false, true));
            }
            b.ekle(yaziRapor(
                u"Ek kasanın çekmecesini ayrı say, ana kasanınkiyle topla ve sağda toplam sayılanı yaz."_s, 12, 400,
                rk.yaziSoluk));
        }
    }

    // --- 4 · from the income to the cash ---
    {
        BolumYazici b{&tf.bolumler[3]};
        b.ekle(satirRapor(u"Toplam gelir"_s, gelir, {}, false, true, rk.basari));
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
            b.ekle(adim(a.etiket, a.tutar, a.aciklama));
        }
        if (!adimVar)
            b.ekle(yaziRapor(u"Bütün gelir nakit alındı; ek kalem yok."_s, 12, 400, rk.yaziSoluk));
        const qint64 X = adimlarSonucu(r, h);
        b.ekle(cizgi());
        b.ekle(satirRapor(u"= Bu dönem kasaya giren net nakit"_s, X, {}, false, true));
        b.ekle(adim(u"Açılış (dünden devir)"_s, A, u"Gün başında kasada olan para"_s));
        b.ekle(cizgi());
        b.ekle(satirRapor(u"= Kasada olması gereken nakit"_s, X + A, {}, false, true, rk.ana));
        if (X != r.nakit())
            b.ekle(yaziRapor(u"Uyarı: hesaplanan ("_s + money::formatTl(X) + u") ile nakit hareketleri ("_s
                            + money::formatTl(r.nakit()) + u") tutmuyor; yöneticiye bildir."_s,
                        12, 700, rk.uyari, u"denetimUyarisi"_s));
    }

    // --- best sellers ---
    {
        QList<CubukListe::Satir> satirlar;
        for (const auto& [id, adet] : r.urunAdetleri) {
            const Product* p = DareIslemleri::urun(d, id);
            satirlar.append({p ? p->name : id, double(adet), QString::number(adet) + u" adet"_s});
        }
        tf.urunler = satirlar;
    }
    return tf;
}

// --- the widgets ----------------------------------------------------------------

// A line of the report kept between redraws: a new figure goes into the
// labels it already has.
class RaporSatiri final : public QWidget
{
public:
    explicit RaporSatiri(const GunSonuRaporu::Oge& o) : _o(o)
    {
        const DareRenk& r = renk();
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(6);
        switch (o.tur) {
        case Oge::cizgi:
            l->addWidget(ayrac(r.kenar));
            return;
        case Oge::baslik:
            l->setContentsMargins(0, 6, 0, 0);
            _etiket = new Baslik(o.etiket);
            l->addWidget(_etiket);
            return;
        case Oge::yazi:
            _etiket = sarilanYazi(o.etiket, o.piksel, o.kalin ? 700 : 400, o.renk);
            _etiket->setObjectName(o.ad);
            l->addWidget(_etiket);
            return;
        case Oge::adim:
            _isaret = duzYazi(o.isaret, 15, 800, o.renk);
            _isaret->setFixedWidth(14);
            _isaret->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->addWidget(_isaret, 0, Qt::AlignTop);
            break;
        case Oge::satir:
            break;
        }
        setObjectName(u"tutarSatiri"_s);
        const int piksel = o.kalin ? o.piksel + 1 : o.piksel;
        auto* sol = new QVBoxLayout;
        sol->setSpacing(1);
        _etiket = sarilanYazi(o.etiket, piksel, o.kalin ? 800 : 500, r.yazi);
        sol->addWidget(_etiket);
        if (!o.aciklama.isEmpty()) {
            _aciklama = sarilanYazi(o.aciklama, 11, 400, r.yaziSoluk);
            sol->addWidget(_aciklama);
        }
        l->addLayout(sol, 1);
        _tutar = duzYazi(o.tutar, piksel, o.kalin ? 800 : 600, o.renk);
        _tutar->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // An amount is never wrapped or cut: the label beside it gives way.
        _tutar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        l->addWidget(_tutar, 0, Qt::AlignTop);
        ozellikler();
    }

    const Oge& oge() const { return _o; }

    void ayarla(const Oge& o)
    {
        if (o == _o)
            return;
        metin(_etiket, _o.etiket, o.etiket);
        metin(_aciklama, _o.aciklama, o.aciklama);
        metin(_tutar, _o.tutar, o.tutar);
        metin(_isaret, _o.isaret, o.isaret);
        if (o.renk != _o.renk) {
            for (QLabel* y : {_tutar, _isaret, o.tur == Oge::yazi ? _etiket : nullptr})
                if (y)
                    yaziRengiAyarla(y, o.renk);
        }
        _o = o;
        ozellikler();
    }

private:
    static void metin(QLabel* y, const QString& eski, const QString& yeni)
    {
        if (y && eski != yeni)
            y->setText(yeni);
    }
    void ozellikler()
    {
        if (_o.tur != Oge::satir && _o.tur != Oge::adim)
            return;
        setProperty("etiket", _o.etiket);
        setProperty("tutar", _o.isaret + _o.tutar);
    }

    Oge _o;
    QLabel* _isaret = nullptr;
    QLabel* _etiket = nullptr;
    QLabel* _aciklama = nullptr;
    QLabel* _tutar = nullptr;
};

GunSonuRaporu::GunSonuRaporu(const Tarif& t, QWidget* parent) : QWidget(parent), _tarif(t)
{
    setObjectName(u"gunSonuRaporu"_s);
    _dis = new QVBoxLayout(this);
    _dis->setContentsMargins(0, 0, 0, 0);
    _dis->setSpacing(14);
    kartlariKur();

    for (const Bolum& b : std::as_const(_tarif.bolumler)) {
        BolumGorunumu g;
        auto* govde = new QWidget;
        g.l = new QVBoxLayout(govde);
        g.l->setContentsMargins(0, 0, 0, 0);
        g.l->setSpacing(6);
        g.kutu = bolumKutusu(b.baslik, b.altBaslik, govde);
        g.kutu->setObjectName(b.ad);
        g.kutu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        satirlariKur(g, b);
        _bolumler.append(g);
    }
    auto* urunGovde = new QWidget;
    _urunYeri = new QVBoxLayout(urunGovde);
    _urunYeri->setContentsMargins(0, 0, 0, 0);
    _urunler = bolumKutusu(u"En çok satan ürünler"_s, {}, urunGovde);
    _urunler->setObjectName(u"urunler"_s);
    _urunler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    urunleriKur();

    _sutunlar = new QHBoxLayout;
    _sutunlar->setContentsMargins(0, 0, 0, 0);
    _sutunlar->setSpacing(14);
    for (QVBoxLayout** l : {&_solSutun, &_sagSutun}) {
        *l = new QVBoxLayout;
        (*l)->setContentsMargins(0, 0, 0, 0);
        (*l)->setSpacing(14);
        _sutunlar->addLayout(*l, 1);
    }
    _dis->addLayout(_sutunlar);
    diz(false);
}

void GunSonuRaporu::kartlariKur()
{
    QWidget* eski = _kartlar;
    _kartlar = new QWidget;
    _kartlar->setObjectName(u"ozetKartlari"_s);
    auto* akis = new AkisDuzeni(_kartlar, 10, 10);
    for (const Kart& k : std::as_const(_tarif.kartlar)) {
        auto* w = new OzetKart(k.baslik, k.deger, k.renk, k.not_, 196);
        w->setObjectName(u"ozetKart"_s);
        w->setProperty("baslik", k.baslik);
        w->setProperty("deger", k.deger);
        w->setProperty("not", k.not_);
        akis->addWidget(w);
    }
    if (eski) {
        delete _dis->replaceWidget(eski, _kartlar);
        eski->hide();
        eski->deleteLater();
    } else {
        _dis->addWidget(_kartlar);
    }
}

void GunSonuRaporu::satirlariKur(BolumGorunumu& g, const Bolum& b)
{
    for (RaporSatiri* s : std::as_const(g.satirlar)) {
        g.l->removeWidget(s);
        s->hide();
        s->deleteLater();
    }
    g.satirlar.clear();
    for (const Oge& o : b.ogeler) {
        auto* s = new RaporSatiri(o);
        g.l->addWidget(s);
        g.satirlar.append(s);
    }
}

void GunSonuRaporu::urunleriKur()
{
    while (QLayoutItem* o = _urunYeri->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    CubukListe::Ayar ayar;
    ayar.sinir = 8;
    _urunYeri->addWidget(new CubukListe(_tarif.urunler, ayar));
}

void GunSonuRaporu::guncelle(const Tarif& t)
{
    if (t.kartlar != _tarif.kartlar) {
        _tarif.kartlar = t.kartlar;
        kartlariKur();
    }
    for (qsizetype i = 0; i < _bolumler.size() && i < t.bolumler.size(); ++i) {
        BolumGorunumu& g = _bolumler[i];
        const QList<Oge>& yeni = t.bolumler[i].ogeler;
        bool ayni = yeni.size() == g.satirlar.size();
        for (qsizetype k = 0; ayni && k < yeni.size(); ++k)
            ayni = g.satirlar[k]->oge().ayniYapida(yeni[k]);
        if (ayni) {
            for (qsizetype k = 0; k < yeni.size(); ++k)
                g.satirlar[k]->ayarla(yeni[k]);
        } else {
            satirlariKur(g, t.bolumler[i]);
        }
    }
    _tarif.bolumler = t.bolumler;
    bool urunlerAyni = t.urunler.size() == _tarif.urunler.size();
    for (qsizetype i = 0; urunlerAyni && i < t.urunler.size(); ++i)
        urunlerAyni = t.urunler[i].etiket == _tarif.urunler[i].etiket && t.urunler[i].deger == _tarif.urunler[i].deger
                      && t.urunler[i].degerMetni == _tarif.urunler[i].degerMetni;
    if (!urunlerAyni) {
        _tarif.urunler = t.urunler;
        urunleriKur();
    }
    if (t.urunSatisi != _tarif.urunSatisi) {
        _tarif.urunSatisi = t.urunSatisi;
        _urunler->setVisible(_ikiSutun || _tarif.urunSatisi);
    }
}

void GunSonuRaporu::diz(bool ikiSutun)
{
    if (_dizildi && ikiSutun == _ikiSutun)
        return;
    _dizildi = true;
    _ikiSutun = ikiSutun;
    QList<QWidget*> sira;
    for (const BolumGorunumu& g : std::as_const(_bolumler))
        sira << g.kutu;
    sira << _urunler;
    for (QWidget* w : std::as_const(sira)) {
        _solSutun->removeWidget(w);
        _sagSutun->removeWidget(w);
    }
    for (QVBoxLayout* l : {_solSutun, _sagSutun})
        while (QLayoutItem* o = l->takeAt(0))
            delete o;
    for (QWidget* w : std::as_const(sira))
        (ikiSutun && w != sira.first() ? _sagSutun : _solSutun)->addWidget(w);
    _solSutun->addStretch(1);
    _sagSutun->addStretch(1);
    _urunler->setVisible(ikiSutun || _tarif.urunSatisi);
    // One column: the right one stays empty and takes no room.
    _sutunlar->setStretch(1, ikiSutun ? 1 : 0);
}

void GunSonuRaporu::resizeEvent(QResizeEvent* olay)
{
    diz(olay->size().width() >= ikiSutunGenisligi);
    QWidget::resizeEvent(olay);
}
