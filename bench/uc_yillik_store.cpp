#include "uc_yillik_store.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dosya_yazici.h"
#include "data/kayit_kurtarma.h"
#include "data/parcalar/islem_kapisi.h"

#include <random>

UretilenHesap hesapUret(std::mt19937& rnd, const Station& m, const QList<Product>& urunler, const QString& id,
                        const Tarih& bas, const Tarih& bit, const std::function<PayMethod()>& tamYontem,
                        const std::function<void(qsizetype, const StokHareket&)>& satildi)
{
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    Bill b(id, m.name);
    const int satir = zar(2, 8);
    for (int s = 0; s < satir; ++s) {
        BillLine l;
        if (s == 0) {
            l.id = QStringLiteral("oyun-0");
            l.kind = LineKind::oyun;
            l.title = QStringLiteral("Oyun · ") + m.name;
            l.detail = QStringLiteral("90 dk · 400 TL/sa");
            l.amount = 60000;
        } else {
            const qsizetype u = zar(0, int(urunler.size()) - 1);
            const Product& p = urunler[u];
            l.id = p.id + QStringLiteral("-%1-%2").arg(bas.us()).arg(s);
            l.kind = LineKind::urun;
            l.title = p.name;
            l.amount = p.price;
            l.grup = p.id;
            StokHareket sh;
            sh.id = QStringLiteral("s%1_%2").arg(bit.ms()).arg(s);
            sh.urunId = p.id;
            sh.tarih = bit;
            sh.tur = StokTuru::satis;
            sh.adet = -1;
            sh.birimMaliyet = p.maliyet;
            sh.kasiyer = QStringLiteral("Kerem");
            sh.ref = b.id();
            satildi(u, sh);
        }
        b.addLine(l);
    }
    if (zar(0, 3) == 0) {
        b.payAmount(b.total() / 2, PayMethod::nakit, bit);
        b.payAll(PayMethod::kart, {.at = bit});
    } else {
        b.payAll(tamYontem(), {.at = bit});
    }
    UretilenHesap h{b.toClosedRecord(QStringLiteral("Kerem"), bit), b.total()};
    h.kayit["masaId"] = json::str(m.id);
    h.kayit["masa"] = json::str(m.name);
    h.kayit["oda"] = json::str(m.alan);
    h.kayit["baslangic"] = json::tarihYaz(bas);
    h.kayit["bitis"] = json::tarihYaz(bit);
    h.kayit["oynananDk"] = bas.minsTo(bit);
    return h;
}

std::unique_ptr<DareStore> ucYillikStore(int gunSayisi)
{
    auto d = DareStore::demo();
    d->ornekVeri = false;
    QList<Station> masalar;
    for (int i = 1; i <= 40; ++i) {
        Station s;
        s.id = QStringLiteral("ps%1").arg(i);
        s.name = QStringLiteral("PS %1").arg(i);
        s.psType = i % 4 == 0 ? QStringLiteral("PS4") : QStringLiteral("PS5");
        s.alan = i <= 30 ? QStringLiteral("Ana salon") : QStringLiteral("Üst kat");
        masalar << s;
    }
    d->masalar = masalar;

    std::mt19937 rnd(20261214);
    auto zar = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd); };
    const Tarih ilkGun = Tarih::yerel(2023, 11, 1);
    const PayMethod yontemler[] = {PayMethod::nakit, PayMethod::kart, PayMethod::havale};

    std::vector<KapaliHesap> hesaplar;
    std::vector<StokHareket> stok;
    std::vector<DareHareketi> kasa;
    hesaplar.reserve(std::size_t(gunSayisi) * 150);
    int hesapNo = 0;
    for (int g = 0; g < gunSayisi; ++g) {
        const Tarih gun = ilkGun.addDays(g).addMins(11 * 60);
        for (int h = 0; h < 150; ++h) {
            const Station& m = masalar[zar(0, 39)];
            const Tarih bas = gun.addMins(h * 5 + zar(0, 4));
            const Tarih bit = bas.addMins(zar(30, 180));
            UretilenHesap hesap = hesapUret(
                rnd, m, d->urunler, QStringLiteral("A-%1").arg(bas.ms() + hesapNo), bas, bit,
                [&] { return yontemler[zar(0, 2)]; }, [&](qsizetype, const StokHareket& sh) { stok.push_back(sh); });
            hesaplar.emplace_back(hesap.kayit);
            ++hesapNo;
        }
        for (int k = 0; k < 3; ++k) {
            DareHareketi h;
            h.id = QStringLiteral("k%1_%2").arg(gun.ms()).arg(k);
            h.tarih = gun.addMins(k * 120);
            h.tur = k == 0 ? DareHareketTuru::gider : DareHareketTuru::jeton;
            h.tutar = k == 0 ? -15000 : 4000;
            h.kasiyer = QStringLiteral("Kerem");
            h.aciklama = QStringLiteral("Günlük");
            kasa.push_back(h);
        }
    }
    d->hesaplar.ata(std::move(hesaplar));
    d->stokHareketleri.ata(std::move(stok));
    d->dareHareketleri.ata(std::move(kasa));
    for (int i = 0; i < DareStore::olayLimiti; ++i)
        IslemKapisi::olayEkle(*d, QStringLiteral("kayit"), QStringLiteral("Masa açıldı · PS %1").arg(i % 40 + 1));
    return d;
}

std::optional<QString> ucYillikVeriYaz(const QString& klasor, int gunSayisi)
{
    auto uretilen = ucYillikStore(gunSayisi);
    json::Object belge;
    belge["program"] = "zelvanto PS Dare";
    belge["dare"] = uretilen->toJson();
    belge["ayarlar"] = AppSettings().toJson();
    return dosya::guvenliYaz(klasor + QStringLiteral("/veri.json"), json::yaz(belge));
}

std::optional<QString> KayitliDepo::ac(const QString& klasor)
{
    kayit = KaliciKayit::ac(klasor);
    std::optional<kayit_kurtarma::Acilis> acilis = kayit ? kayit_kurtarma::yukle(*kayit) : std::nullopt;
    if (!acilis)
        return QStringLiteral("veri.json okunamadı");
    d = std::move(acilis->dare);
    acilis.reset();
    ayarlar = std::make_unique<AppSettings>();
    d->ayarlar = ayarlar.get();
    KayitKaynaklari k;
    k.dare = d.get();
    k.ayarlar = ayarlar.get();
    DareStore* dp = d.get();
    AppSettings* ap = ayarlar.get();
    k.dareDegisikligi = [dp] { return dp->degisiklikAl(); };
    k.ayarlarMetni = [ap] { return json::yaz(json::Value(ap->toJson())); };
    kayit->bagla(std::move(k));
    return std::nullopt;
}
