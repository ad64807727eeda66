// The sample store of the first start, the empty store of a fresh start,
// and the console stations built from the venue questionnaire.

#include "data/dare_store.h"

#include "core/money/money.h"
#include "core/saat.h"

namespace {

PriceRule kural(const char* id, const char* ad, qint64 tl, QSet<qint64> gunler, std::optional<QString> psType,
                std::optional<qint64> bas = std::nullopt, std::optional<qint64> bit = std::nullopt,
                QSet<QString> masalar = {})
{
    PriceRule r;
    r.id = QString::fromUtf8(id);
    r.name = QString::fromUtf8(ad);
    r.hourlyRate = money::tl(double(tl));
    r.weekdays = std::move(gunler);
    r.psType = std::move(psType);
    r.startMinute = bas;
    r.endMinute = bit;
    r.stationIds = std::move(masalar);
    return r;
}

Station istasyon(const QString& id, const QString& ad, const QString& tur, const QString& alan)
{
    Station s;
    s.id = id;
    s.name = ad;
    s.psType = tur;
    s.alan = alan;
    return s;
}

Game oyun(const char* id, const char* ad, int oyuncu, const char* kategori, QStringList platformlar, bool psPlus)
{
    Game g;
    g.id = QString::fromUtf8(id);
    g.name = QString::fromUtf8(ad);
    g.maxPlayers = oyuncu;
    g.kategori = QString::fromUtf8(kategori);
    g.platformlar = std::move(platformlar);
    g.psPlus = psPlus;
    g.aktif = true;
    return g;
}

Product urun(const char* id, const char* ad, qint64 fiyatTl, const char* kategori, const char* barkod, bool stokTakibi,
             qint64 stok, qint64 kritik, qint64 maliyetTl)
{
    Product p;
    p.id = QString::fromUtf8(id);
    p.name = QString::fromUtf8(ad);
    p.price = money::tl(double(fiyatTl));
    p.kategori = QString::fromUtf8(kategori);
    p.barkod = QString::fromUtf8(barkod);
    p.stokTakibi = stokTakibi;
    p.stok = stok;
    p.kritikStok = kritik;
    p.maliyet = money::tl(double(maliyetTl));
    p.hizli = true;
    p.aktif = true;
    return p;
}

PricingSettings temelTarife()
{
    PricingSettings t;
    t.defaultHourlyRate = money::tl(400);
    t.minimumMinutes = 30;
    t.kolYuzdeleri = {{1, 50}, {2, 100}, {3, 150}, {4, 200}};
    t.kolFarklari.clear();
    t.oyunFarklari.clear();
    t.oyunFarkiOnce = false;
    t.alanFarklari.clear();
    t.ucretsizIptalDakika = 0;
    t.ucretAdimDakika = 1;
    t.kisiBasiUcretleri.clear();
    return t;
}

} // namespace

std::unique_ptr<DareStore> DareStore::demo()
{
    PricingSettings tarife = temelTarife();
    tarife.oyunFarklari.insert(QStringLiteral("nba"), money::tl(50));
    tarife.alanFarklari.insert(QStringLiteral("VIP oda"), money::tl(200));
    tarife.ucretsizIptalDakika = 5;

    const QString ps4 = QStringLiteral("PS4");
    const QString ps5 = QStringLiteral("PS5");
    const QList<PriceRule> kurallar = {
        kural("ps4", "PS4", 300, {}, ps4),
        kural("ps4hs", "PS4 hafta sonu", 350, {6, 7}, ps4),
        kural("cuma19", "PS5 Cuma 19:00 sonrası", 500, {5}, ps5, 1140, 1440),
        kural("hs", "PS5 hafta sonu", 450, {6, 7}, ps5),
        kural("ps1", "PS 1 · büyük ekran", 450, {}, std::nullopt, std::nullopt, std::nullopt, {QStringLiteral("ps1")}),
    };

    QList<Station> masalar;
    for (int n = 1; n <= 6; ++n)
        masalar << istasyon(QStringLiteral("ps%1").arg(n), QStringLiteral("PS %1").arg(n), ps5, QStringLiteral("Ana salon"));
    for (int n = 7; n <= 9; ++n)
        masalar << istasyon(QStringLiteral("ps%1").arg(n), QStringLiteral("PS %1").arg(n), ps4, QStringLiteral("Üst kat"));
    masalar << istasyon(QStringLiteral("vip"), QStringLiteral("VIP"), ps5, QStringLiteral("VIP oda"));

    const QList<Game> oyunlar = {
        oyun("fc26", "EA FC 26", 4, "Futbol", {ps5, ps4}, false),
        oyun("tekken8", "Tekken 8", 2, "Dövüş", {ps5}, false),
        oyun("ufc5", "UFC 5", 2, "Dövüş", {ps5}, false),
        oyun("nba", "NBA 2K26", 4, "Basketbol", {ps5, ps4}, false),
        oyun("gta", "GTA V", 1, "Aksiyon", {ps5, ps4}, true),
    };
    const QList<Product> urunler = {
        urun("kola", "Kola 33 cl", 45, "İçecek", "8690000000017", true, 48, 12, 22),
        urun("su", "Su 0,5 L", 12, "İçecek", "8690000000024", true, 60, 12, 4),
        urun("cay", "Çay", 15, "Sıcak", "", false, 0, 0, 0),
        urun("tost", "Kaşarlı tost", 95, "Yiyecek", "", true, 20, 5, 40),
        urun("cips", "Cips", 40, "Atıştırmalık", "8690000000031", true, 6, 8, 18),
        urun("enerji", "Enerji içeceği", 70, "İçecek", "8690000000048", true, 24, 6, 38),
    };

    auto d = std::make_unique<DareStore>(std::make_shared<const PricingEngine>(kurallar, tarife), oyunlar, urunler, masalar,
                                         QStringLiteral("Kerem"));

    const Tarih simdi = saat::simdi();
    auto gunOnce = [&](int n) { return simdi.addUs(-qint64(n) * Tarih::usGun); };
    Musteri can;
    can.id = QStringLiteral("m1");
    can.ad = QStringLiteral("Can Demir");
    can.telefon = QStringLiteral("0532 000 00 01");
    can.limit = money::tl(1000);
    can.kvkkOnay = true;
    can.kayitTarihi = gunOnce(60);
    Musteri ozan;
    ozan.id = QStringLiteral("m2");
    ozan.ad = QStringLiteral("Ozan Arslan");
    ozan.telefon = QStringLiteral("0533 000 00 02");
    ozan.limit = 0;
    ozan.kvkkOnay = false;
    ozan.kayitTarihi = gunOnce(20);
    d->musteriler.ekle(can);
    d->musteriler.ekle(ozan);

    auto hareket = [&](const char* id, const char* musteri, int gun, HareketTuru tur, qint64 tl, const char* kasiyer,
                       const char* aciklama, std::optional<PayMethod> yontem) {
        VeresiyeHareket h;
        h.id = QString::fromUtf8(id);
        h.musteriId = QString::fromUtf8(musteri);
        h.tarih = gunOnce(gun);
        h.tur = tur;
        h.tutar = money::tl(double(tl));
        h.kasiyer = QString::fromUtf8(kasiyer);
        h.aciklama = QString::fromUtf8(aciklama);
        h.yontem = yontem;
        d->veresiye.ekle(h);
    };
    hareket("d1", "m1", 6, HareketTuru::borc, 450, "Kerem", "PS 3 hesabı", std::nullopt);
    hareket("d2", "m1", 2, HareketTuru::tahsilat, 200, "Selim", "", PayMethod::nakit);
    hareket("d3", "m2", 1, HareketTuru::borc, 300, "Kerem", "VIP hesabı", std::nullopt);

    int n = 0;
    for (const Station& s : d->masalar) {
        for (int i = 0; i < 2; ++i) {
            ++n;
            Kol k;
            k.id = QStringLiteral("k%1").arg(n);
            k.kod = QLatin1Char('K') + QString::number(n).rightJustified(2, QLatin1Char('0'));
            k.platform = s.psType == ps4 ? ps4 : ps5;
            k.durum = KolDurumu::saglam;
            k.masaId = s.id;
            d->kollar.ekle(k);
        }
    }
    const struct { const char* id; const char* kod; const char* platform; } yedekler[] = {
        {"k90", "Y1", "PS5"}, {"k91", "Y2", "PS5"}, {"k92", "Y3", "PS4"}};
    for (const auto& y : yedekler) {
        Kol k;
        k.id = QString::fromUtf8(y.id);
        k.ad = QStringLiteral("Yedek");
        k.kod = QString::fromUtf8(y.kod);
        k.platform = QString::fromUtf8(y.platform);
        d->kollar.ekle(k);
    }

    const struct { const char* id; const char* ad; qint64 tl; } makineler[] = {
        {"j1", "Langırt", 20}, {"j2", "Bilardo", 30}, {"j3", "Boks makinesi", 25}};
    for (const auto& m : makineler) {
        JetonMakine j;
        j.id = QString::fromUtf8(m.id);
        j.ad = QString::fromUtf8(m.ad);
        j.jetonFiyati = money::tl(double(m.tl));
        d->jetonMakineleri.ekle(j);
    }
    d->ornekVeri = true;
    return d;
}

std::unique_ptr<DareStore> DareStore::bos(const DareStore* mevcut)
{
    if (!mevcut) {
        QList<Station> masalar;
        for (int n = 1; n <= 4; ++n)
            masalar << istasyon(QStringLiteral("ps%1").arg(n), QStringLiteral("PS %1").arg(n), QStringLiteral("PS5"),
                                QStringLiteral("Ana salon"));
        return std::make_unique<DareStore>(std::make_shared<const PricingEngine>(QList<PriceRule>(), temelTarife()),
                                           QList<Game>(), QList<Product>(), masalar);
    }
    QList<PriceRule> kurallar;
    for (const PriceRule& r : mevcut->engine->rules())
        if (!r.id.startsWith(QLatin1String("jova:")))
            kurallar << r;
    QList<Station> masalar;
    for (const Station& s : mevcut->masalar)
        if (!s.id.startsWith(QLatin1String("jova_")))
            masalar << s;
    QList<Product> urunler = mevcut->urunler;
    for (Product& p : urunler)
        p.stok = 0;
    auto engine = std::make_shared<const PricingEngine>(kurallar, mevcut->engine->settings(), mevcut->engine->specialDays());
    return std::make_unique<DareStore>(std::move(engine), mevcut->oyunlar, urunler, masalar, QStringLiteral("Kasiyer"),
                                       mevcut->odalar);
}

bool DareStore::istasyonlariOlustur(int ps4, int ps5, int ps5Pro, int vip)
{
    if (acikOturumVar())
        return false;
    // Rented machines and the stations that are not consoles stay; the
    // consoles that go are cleaned up after as a deleted station is.
    QList<Station> sonuc;
    QSet<QString> kalanIdler;
    for (const Station& s : masalar) {
        const bool konsol = !s.bilardo() && !s.pc() && !s.simulator();
        if (s.id.startsWith(QLatin1String("jova_")) || !konsol) {
            sonuc << s;
            kalanIdler.insert(s.id);
        }
    }
    // A station that stays may carry a console's old id (a console turned
    // into a PC keeps it): a new station never takes an id in use, so it
    // goes on to the next number.
    const QSet<QString> dolu = kalanIdler;
    QList<Station> yeni;
    int k = 0;
    const struct { int sayi; QString tur; } gruplar[] = {
        {ps5, QStringLiteral("PS5")}, {ps5Pro, QStringLiteral("PS5 Pro")}, {ps4, QStringLiteral("PS4")}};
    for (const auto& g : gruplar) {
        for (int i = 0; i < g.sayi; ++i) {
            do
                ++k;
            while (dolu.contains(QStringLiteral("ps%1").arg(k)));
            const QString id = QStringLiteral("ps%1").arg(k);
            const Station* eski = stationById(id);
            yeni << istasyon(id, QStringLiteral("PS %1").arg(k), g.tur, eski ? eski->alan : QStringLiteral("Ana salon"));
        }
    }
    int v = 0;
    for (int i = 1; i <= vip; ++i) {
        do
            ++v;
        while (dolu.contains(QStringLiteral("vip%1").arg(v)));
        yeni << istasyon(QStringLiteral("vip%1").arg(v), vip == 1 ? QStringLiteral("VIP") : QStringLiteral("VIP %1").arg(v),
                         QStringLiteral("PS5"), QStringLiteral("VIP oda"));
    }

    for (const Station& s : yeni)
        kalanIdler.insert(s.id);
    QSet<QString> gidenler;
    for (const Station& s : masalar)
        if (!kalanIdler.contains(s.id))
            gidenler.insert(s.id);
    masalar = yeni + sonuc;
    masaIzleriniTemizle(gidenler);
    for (const Station& s : masalar)
        if (!odalar.contains(s.alan))
            odalar.append(s.alan);
    Q_EMIT degisti();
    return true;
}

void DareStore::masaIzleriniTemizle(const QSet<QString>& masaIdleri)
{
    if (masaIdleri.isEmpty())
        return;
    for (const QString& id : masaIdleri)
        krokiYerleri.remove(id);

    // A rule for these stations alone goes; one that also names other
    // stations keeps those.
    QList<PriceRule> kurallar;
    bool degisti = false;
    for (const PriceRule& r : engine->rules()) {
        if (!r.stationIds.intersects(masaIdleri)) {
            kurallar << r;
            continue;
        }
        degisti = true;
        PriceRule kalan = r;
        kalan.stationIds.subtract(masaIdleri);
        if (!kalan.stationIds.isEmpty())
            kurallar << kalan;
    }
    if (degisti)
        engine = std::make_shared<const PricingEngine>(kurallar, engine->settings(), engine->specialDays());

    for (qsizetype i = 0; i < kollar.size(); ++i)
        if (kollar[i].masaId && masaIdleri.contains(*kollar[i].masaId))
            kollar.duzenle(i).masaId.reset();
    for (qsizetype i = 0; i < agCihazlari.size(); ++i)
        if (agCihazlari[i].masaId && masaIdleri.contains(*agCihazlari[i].masaId))
            agCihazlari.duzenle(i).masaId.reset();
}
