#include "data/parcalar/dare_islemleri_ek.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/parcalar/dare_islemleri_ic.h"
#include "data/parcalar/islem_kapisi.h"
#include "data/parcalar/musteri_islemleri.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace DareIslemleri {

namespace {

// The bill keeps its id and payments; only the name it shows changes. Not
// through its written form: reading it again would weigh its numbers anew,
// and a number it has given could come back.
void basligiDegistir(Bill& b, const QString& baslik)
{
    b.setTitle(baslik);
}

void eksikleriEkle(QStringList& hedef, const QStringList& kaynak)
{
    for (const QString& x : kaynak)
        if (!hedef.contains(x))
            hedef << x;
}

} // namespace

// --- shared by the bill changes ----------------------------------------------

QString _satirId(DareStore& d, const QString& onEk)
{
    return onEk + u'-' + QString::number(saat::simdi().us()) + u'-' + QString::number(++d.satirSayaci);
}

std::optional<QString> _anilacakOnaylayan(const DareStore& d, const std::optional<QString>& onaylayan)
{
    if (!onaylayan || onaylayan->isEmpty())
        return std::nullopt;
    const std::optional<Kullanici> k = d.yetkiKullanicisi();
    if (k && k->ad == *onaylayan)
        return std::nullopt;
    return onaylayan;
}

std::optional<qint64> _odenenAltinda(const DareStore& d, const Session& s, const Bill& yeni)
{
    const qint64 odenen = yeni.paidTotal();
    if (odenen < 1)
        return std::nullopt;
    // Play and equipment still running are owed as well; they only grow.
    qint64 canli = 0;
    if (!s.oyunsuz && !oyunKalemiVar(s.bill)) {
        const Tarih now = saat::simdi();
        const qint64 oyun = liveCharge(d, s, now).amount();
        canli = oyun + hediyeFazlasi(s, oyun) + EkHizmetIslemleri::ekipmanCanli(s, now);
    }
    Bill b = yeni;
    if (canli != 0) {
        BillLine l;
        l.id = u"~canli"_s;
        l.amount = canli;
        b.addLine(l);
    }
    if (b.total() >= odenen)
        return std::nullopt;
    return odenen;
}

// --- rate, controller and station changes ------------------------------------

std::optional<QString> masaFiyatiDegistir(DareStore& d, const QString& masaId, std::optional<qint64> saatUcreti,
                                          bool kalici, const std::optional<QString>& onaylayan)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Süreye devam\" de."_s;
    if (!d.fiyatDegisebilir(s->station))
        return u"Bu masanın saat ücreti kasada değiştirilemez."_s;
    if (saatUcreti && *saatUcreti < 1)
        return u"Saat ücreti sıfırdan büyük olmalı. Ücretsiz için \"Ücretsiz kapat\" kullan."_s;
    const SessionConfig eskiConfig = guncelConfig(*s);
    if (eskiConfig.ozelUcret == saatUcreti && !kalici)
        return std::nullopt;

    const Tarih now = saat::simdi();
    const qint64 eski = d.engine->rateAt(now, eskiConfig);
    const SessionConfig yeniConfig = eskiConfig.ucretli(saatUcreti);
    const bool durakli = s->duraklatildi();
    s->phases.append(SessionPhase{now, yeniConfig});
    if (durakli)
        s->phases.append(SessionPhase{now, std::nullopt});
    const std::optional<qint64> eskiPlan = s->plannedMinutes;
    butceyeGoreSureyiYenile(d, *s, now);

    if (kalici && saatUcreti && !d.odaliMasa(s->station)) {
        const QString kuralId = u"masa:"_s + s->station.id;
        QList<PriceRule> kurallar;
        for (const PriceRule& r : d.engine->rules())
            if (r.id != kuralId)
                kurallar << r;
        PriceRule r;
        r.id = kuralId;
        r.name = s->station.name;
        r.hourlyRate = *saatUcreti;
        r.stationIds = {s->station.id};
        kurallar << r;
        // Listeners hear of it once, when the event below is written too.
        d._fiyatlariKur(kurallar, d.engine->settings(), d.engine->specialDays());
    }
    const qint64 yeni = d.engine->rateAt(now, yeniConfig);

    QString metin = s->station.name + u" saat ücreti "_s + money::formatTl(eski) + u" → "_s + money::formatTl(yeni);
    if (!saatUcreti)
        metin += u" (fiyat listesi)"_s;
    if (kalici)
        metin += u" · kalıcı"_s;
    if (s->butce && s->plannedMinutes && eskiPlan && eskiPlan != s->plannedMinutes)
        metin += u" · "_s + money::formatTl(*s->butce) + u" ödendi, süre "_s + _dkYazi(*eskiPlan) + u" → "_s
                 + _dkYazi(*s->plannedMinutes);
    IslemKapisi::olayEkle(d, u"fiyat"_s, metin, now, masaId);

    json::Object yuk;
    yuk["masa"] = json::str(s->station.name);
    yuk["eski"] = eski;
    yuk["yeni"] = yeni;
    yuk["liste"] = !saatUcreti.has_value();
    yuk["kalici"] = kalici;
    if (onaylayan)
        yuk["onaylayan"] = json::str(*onaylayan);
    IslemKapisi::yoneticiyeBildir(d, u"masa_fiyat"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

void butceyeGoreSureyiYenile(const DareStore& d, Session& s, const Tarih& t)
{
    if (!s.butce || !s.plannedMinutes || s.ucretsiz || s.oyunsuz)
        return;
    // A pause appended at t only keeps a paused session paused; the budget
    // is spent on the play after it.
    QList<SessionPhase> fazlar = s.phases;
    while (!fazlar.isEmpty() && !fazlar.last().config && !fazlar.last().start.isBefore(t))
        fazlar.removeLast();
    const qint64 durakli = s.duraklamaSuresi(t);
    const auto maliyet = [&](qint64 dk) {
        const qint64 c = d.engine->compute(fazlar, s.startedAt.addMins(dk).addUs(durakli), false, false).amount();
        return c > 0 ? money::roundUpTo(c, PricingSettings::roundingStep) : c;
    };
    const qint64 butce = *s.butce;
    qint64 lo = Tarih::floorDiv(s.oynanan(t), Tarih::usDakika);
    qint64 plan = lo;
    if (butce >= maliyet(lo)) {
        qint64 hi = lo + 1440;
        if (butce >= maliyet(hi)) {
            plan = hi;
        } else {
            while (hi - lo > 1) {
                const qint64 orta = (lo + hi) / 2;
                if (butce < maliyet(orta))
                    hi = orta;
                else
                    lo = orta;
            }
            plan = lo;
        }
    }
    s.plannedMinutes = plan;
}

std::optional<QString> kollariGuncelle(DareStore& d, const QString& masaId, const QStringList& kolIds, int kolSayisi)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s || s->oyunsuz)
        return u"Açık masa yok."_s;
    if (s->endedAt)
        return u"Hesap ekranında; önce \"Süreye devam\" de."_s;
    if (kolSayisi < 1 || kolSayisi > 4)
        return u"Kol sayısı 1–4 olmalı."_s;
    s->kolIds = kolIds;
    kollariBagla(d, kolIds, masaId);
    const SessionConfig c = guncelConfig(*s);
    if (kolSayisi != c.controllers) {
        const Tarih now = saat::simdi();
        const bool durakli = s->duraklatildi();
        s->phases.append(SessionPhase{now, c.copyWith(kolSayisi)});
        if (durakli)
            s->phases.append(SessionPhase{now, std::nullopt});
    }
    Q_EMIT d.degisti();
    return std::nullopt;
}

SessionConfig aktarmaAyari(const DareStore& d, const Session& s, const Station& hedef)
{
    const SessionConfig c = guncelConfig(s);
    std::optional<QString> oyun;
    if (c.gameId)
        for (const Game& g : d.oyunlarFor(hedef.psType))
            if (g.id == *c.gameId)
                oyun = c.gameId;
    return d.configFor(hedef, {.controllers = c.controllers,
                               .gameId = oyun,
                               .kisiBasi = c.kisiBasi && hedef.bilardo(),
                               .ozelUcret = d.fiyatDegisebilir(hedef) ? c.ozelUcret : std::nullopt});
}

std::optional<QString> masaAktar(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                 std::optional<Tarih> now)
{
    const Session* kaynak = d.oturumlar.find(kaynakId);
    if (!kaynak)
        return u"Bu masada açık oturum yok."_s;
    if (kaynak->endedAt)
        return u"Hesap ekranı açık; önce \"Süreye devam\" de."_s;
    if (kaynak->duraklatildi())
        return u"Duraklatılmış masa taşınamaz; önce devam ettir."_s;
    if (d.oturumlar.contains(hedefId))
        return u"Hedef masa dolu."_s;
    if (d.bakimdakiler().contains(hedefId))
        return u"Hedef masa bakımda."_s;
    const Station* hedefp = d.stationById(hedefId);
    if (!hedefp)
        return u"Hedef masa bulunamadı."_s;
    const Station hedef = *hedefp;

    const Tarih an = anVeyaSimdi(now);
    Session s = *kaynak;
    const SessionConfig yeni = aktarmaAyari(d, s, hedef);
    s.aktarmalar.append(Aktarma{an, s.station.name, hedef.name});
    IslemKapisi::olayEkle(d, u"aktarma"_s, s.station.name + u" → "_s + hedef.name + u" masa aktarıldı"_s, an, kaynakId);

    s.phases.append(SessionPhase{an, yeni});
    s.station = hedef;
    basligiDegistir(s.bill, hedef.name);
    d.oturumlar.remove(kaynakId);
    d.oturumlar.insert(hedefId, std::move(s));
    Q_EMIT d.degisti();
    return std::nullopt;
}

bool birakilabilir(const DareStore& d, const QString& kaynakId, const QString& hedefId, const Tarih& t)
{
    if (kaynakId == hedefId)
        return false;
    const Session* kaynak = d.oturumlar.find(kaynakId);
    if (!kaynak || kaynak->oyunsuz)
        return false;
    const Station* hedefMasa = d.stationById(hedefId);
    if (!hedefMasa)
        return false;
    const Session* hedef = d.oturumlar.find(hedefId);
    if (!hedef) {
        const StationState durum = stateOf(d, kaynakId, t);
        return d.modul(Modul::masaAktar) && (durum == StationState::acik || durum == StationState::doldu)
               && kaynak->station.simulator() == hedefMasa->simulator();
    }
    return d.modul(Modul::hesapBirlestir) && !hedef->oyunsuz && !kaynak->bill.odemesiTamam()
           && !hedef->bill.odemesiTamam();
}

// --- merging and moving the remainder ----------------------------------------

std::optional<QString> hesapBirlestir(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                      std::optional<Tarih> now)
{
    if (kaynakId == hedefId)
        return u"Aynı masa seçildi."_s;
    const Session* kaynakp = d.oturumlar.find(kaynakId);
    if (!kaynakp)
        return u"Bu masada açık oturum yok."_s;
    const Session* hedefp = d.oturumlar.find(hedefId);
    if (!hedefp)
        return u"Hedef masa boş; birleştirmek için açık bir masa seç."_s;
    if (kaynakp->oyunsuz || hedefp->oyunsuz)
        return u"Hızlı satış birleştirilemez."_s;
    if (kaynakp->bill.odemesiTamam())
        return kaynakp->station.name + u" hesabı ödendi; önce hesabı kapat."_s;
    if (hedefp->bill.odemesiTamam())
        return hedefp->station.name + u" hesabı ödendi; önce hesabı kapat."_s;

    // Both bills are worked on copies and go back into the store only when
    // everything went through.
    const Tarih an = anVeyaSimdi(now);
    Session k = *kaynakp;
    Session h = *hedefp;
    if (!k.endedAt)
        k.endedAt = an;
    _syncPlayLines(d, k, false);
    // A prepayment taken at opening pays the source's play as at any stop;
    // otherwise the target would charge that play a second time.
    _onOdemeUygula(k);
    const Tarih bitis = *k.endedAt;
    const qint64 oynanan = d.engine->compute(k.phases, bitis, false).minutes;

    for (const json::Object& b : k.birlesenler)
        h.birlesenler.append(b);
    json::Array kendi;
    for (const BillLine& l : k.bill.lines())
        if (!birlesenSatiri(l))
            kendi.push_back(l.toJson());
    json::Object kalemler;
    for (const auto& [kategori, tutar] : kalemGelirleri(kendi))
        kalemler[kategori.toStdString()] = tutar;
    json::Object oyunDk;
    for (const auto& [oyun, dk] : _oyunDakikalari(k, bitis))
        oyunDk[oyun.toStdString()] = dk;
    json::Object giris;
    giris["masaId"] = json::str(k.station.id);
    giris["masa"] = json::str(k.station.name);
    giris["oda"] = json::str(k.station.alan);
    giris["baslangic"] = json::tarihYaz(k.startedAt);
    giris["bitis"] = json::tarihYaz(bitis);
    giris["saat"] = json::tarihYaz(an);
    giris["oynananDk"] = oynanan;
    giris["cihaz"] = json::str(guncelConfig(k).psType);
    giris["kalemler"] = std::move(kalemler);
    giris["oyunDakikalari"] = std::move(oyunDk);
    h.birlesenler.append(giris);

    const QList<int> numaralar = h.bill.hesapEkle(k.bill, QString::number(++d.satirSayaci), k.station.name);
    for (int no : numaralar)
        h.birlesenOdemeler.insert(no);
    if (!h.musteriId)
        h.musteriId = k.musteriId;
    eksikleriEkle(h.emanetler, k.emanetler);
    eksikleriEkle(h.kolIds, k.kolIds);
    d.simDevamTalepleri.remove(kaynakId);

    const qint64 tutar = k.bill.total();
    IslemKapisi::olayEkle(d, u"birlestirme"_s,
               k.station.name + u" hesabı "_s + h.station.name + u" hesabına birleştirildi ("_s + money::formatTl(tutar)
                   + u")"_s,
               an, hedefId);
    json::Object yuk;
    yuk["masa"] = json::str(k.station.name);
    yuk["hedef"] = json::str(h.station.name);
    yuk["tutar"] = tutar;
    yuk["kasiyer"] = json::str(d.cashier());
    IslemKapisi::yoneticiyeBildir(d, u"hesap_birlestirme"_s, yuk);

    *d.oturumlar.find(hedefId) = std::move(h);
    d.oturumlar.remove(kaynakId);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> kalaniMasayaAktar(DareStore& d, const QString& kaynakId, const QString& hedefId,
                                         std::optional<Tarih> now, std::optional<qint64> gosterilenKalan)
{
    if (kaynakId == hedefId)
        return u"Aynı masa seçildi."_s;
    const Session* kaynakp = d.oturumlar.find(kaynakId);
    if (!kaynakp)
        return u"Bu masada açık hesap yok."_s;
    const Session* hedefp = d.oturumlar.find(hedefId);
    if (!hedefp)
        return u"Kalan yalnız açık bir masaya aktarılabilir."_s;
    if (hedefp->oyunsuz)
        return u"Hızlı satışa aktarılamaz; açık bir masa seç."_s;
    if (hedefp->bill.odemesiTamam())
        return hedefp->station.name + u" hesabı ödendi; başka masa seç."_s;
    // The question named the remainder of a bill whose time stood; a time
    // that runs again, or another remainder, is a bill it never showed.
    // Checked before the stop, so the refusal leaves the bill as it was.
    if (gosterilenKalan
        && ((!kaynakp->oyunsuz && !kaynakp->endedAt)
            || *gosterilenKalan != kaynakp->bill.total() - kaynakp->bill.paidTotal()))
        return hesapDegistiMetni;

    const Tarih an = anVeyaSimdi(now);
    const Session onceKaynak = *kaynakp;
    const Session onceHedef = *hedefp;
    // The stop stays when there is nothing to move: the cashier wanted the
    // bill. The store is told once: of that stop, or at the closing.
    const bool durdurdu = !kaynakp->oyunsuz && !kaynakp->endedAt && _hesapIcinDurdur(d, kaynakId, an);
    Session k = *d.oturumlar.find(kaynakId);
    Session h = *d.oturumlar.find(hedefId);
    const qint64 kalan = k.bill.total() - k.bill.paidTotal();
    const auto durusuBildir = [&](const QString& red) {
        if (durdurdu)
            Q_EMIT d.degisti();
        return std::optional<QString>(red);
    };
    if (kalan < 1)
        return durusuBildir(u"Aktarılacak tutar yok."_s);
    if (k.bill.aktarimHedefi())
        return durusuBildir(u"Bu hesabın kalanı zaten aktarıldı."_s);

    // Both tables go back to how they were, the stop included, should a
    // bill operation refuse halfway.
    const auto geriAl = [&] {
        *d.oturumlar.find(kaynakId) = onceKaynak;
        *d.oturumlar.find(hedefId) = onceHedef;
        Q_EMIT d.degisti();
    };
    try {
        BillLine l;
        l.id = u"aktarilan-"_s + k.bill.id() + u'-' + QString::number(++d.satirSayaci);
        l.kind = LineKind::diger;
        l.title = k.station.name + u" masasından aktarılan"_s;
        l.amount = kalan;
        l.aktarilan = true;
        h.bill.addLine(l);
        k.bill.kalaniAktar(h.station.name, an);
    } catch (const BillException&) {
        geriAl();
        throw;
    }

    *d.oturumlar.find(kaynakId) = k;
    *d.oturumlar.find(hedefId) = h;
    IslemKapisi::olayEkle(d, u"kalan_aktarim"_s,
               k.station.name + u" hesabının kalanı "_s + money::formatTl(kalan) + u" "_s + h.station.name
                   + u" hesabına aktarıldı"_s,
               an, hedefId);
    json::Object yuk;
    yuk["masa"] = json::str(k.station.name);
    yuk["hedef"] = json::str(h.station.name);
    yuk["tutar"] = kalan;
    yuk["kasiyer"] = json::str(d.cashier());
    IslemKapisi::yoneticiyeBildir(d, u"kalan_aktarim"_s, yuk);
    try {
        closeSession(d, kaynakId, {.now = an});
    } catch (const BillException&) {
        // Not expected of a bill the transfer has just paid in full.
        geriAl();
        throw;
    }
    return std::nullopt;
}

// --- one unit more or less ---------------------------------------------------

namespace {

// Takes the last unpaid unit of a group off the bill without notifying, so
// that each caller notifies once, after all it writes.
std::optional<QString> birAzalt(DareStore& d, const QString& masaId, const QString& grup, bool& azaldi)
{
    azaldi = false;
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return std::nullopt;
    std::optional<QString> sonId;
    for (const BillLine& l : s->bill.unpaidLines())
        if (l.grup.value_or(l.id) == grup)
            sonId = l.id;
    if (!sonId)
        return std::nullopt;

    Session yeni = *s;
    yeni.bill.removeLine(*sonId);
    EkHizmetIslemleri::_hizmetFiyatla(d, yeni, grup);
    // An amount paid without naming lines still has to be covered.
    if (const auto odenen = _odenenAltinda(d, *s, yeni.bill))
        return u"Bu kalem çıkarılırsa hesap alınan ödemenin ("_s + money::formatTl(*odenen)
               + u") altına iner; önce ödemeyi geri al."_s;
    s->bill = yeni.bill;
    EkHizmetIslemleri::_wifiKoduBirak(d, *sonId);
    azaldi = true;
    return std::nullopt;
}

} // namespace

std::optional<QString> hesaptanCikar(DareStore& d, const QString& masaId, const QString& grup,
                                     const std::optional<QString>& onaylayan, std::optional<Tarih> now)
{
    const Session* s = d.oturumlar.find(masaId);
    if (!s)
        return u"Açık hesap yok."_s;
    std::optional<BillLine> son;
    for (const BillLine& l : s->bill.unpaidLines())
        if (l.grup.value_or(l.id) == grup)
            son = l;
    if (!son)
        return std::nullopt;
    const QString masa = s->station.name;
    bool azaldi = false;
    if (auto red = birAzalt(d, masaId, grup, azaldi))
        return red;

    const std::optional<QString> onay = _anilacakOnaylayan(d, onaylayan);
    IslemKapisi::olayEkle(d, u"urun_silme"_s,
               masa + u": "_s + son->title + u" hesaptan çıkarıldı ("_s + money::formatTl(son->amount) + u")"_s
                   + (onay ? u" · onay: "_s + *onay : QString()),
               anVeyaSimdi(now), masaId);
    json::Object yuk;
    yuk["masa"] = json::str(masa);
    yuk["urun"] = json::str(son->title);
    yuk["tutar"] = son->amount;
    yuk["kasiyer"] = json::str(d.cashier());
    if (onay)
        yuk["onaylayan"] = json::str(*onay);
    IslemKapisi::yoneticiyeBildir(d, u"urun_silme"_s, yuk);
    Q_EMIT d.degisti();
    return std::nullopt;
}

std::optional<QString> removeOneOfGroup(DareStore& d, const QString& masaId, const QString& grup)
{
    bool azaldi = false;
    if (auto red = birAzalt(d, masaId, grup, azaldi))
        return red;
    if (azaldi)
        Q_EMIT d.degisti();
    return std::nullopt;
}

void addOneOfGroup(DareStore& d, const QString& masaId, const QString& grup, const QString& kaynak)
{
    if (const Product* p = urun(d, grup)) {
        const Product u = *p;
        urunEkle(d, masaId, u, kaynak);
    }
    EkHizmetIslemleri::_ekHizmetArtir(d, masaId, grup);
}

void hesabaMusteriBagla(DareStore& d, const QString& masaId, const std::optional<QString>& musteriId)
{
    Session* s = d.oturumlar.find(masaId);
    if (!s)
        return;
    s->musteriId = musteriId;
    Q_EMIT d.degisti();
}

std::optional<QString> bakiyeKontrol(const DareStore& d, const QString& musteriId, qint64 tutar, const Bill& hesap)
{
    const std::optional<Musteri> m = MusteriIslemleri::musteri(d, musteriId);
    if (!m)
        return u"Müşteri bulunamadı."_s;
    const auto bakiyeOdemeleri = [&](const Bill& b) {
        qint64 t = 0;
        for (const Payment& p : b.payments())
            if (p.method == PayMethod::bakiye && p.musteriId == musteriId)
                t += p.amount;
        return t;
    };
    qint64 ayrilan = 0;
    bool acikHesap = false;
    for (const auto& [id, s] : d.oturumlar) {
        ayrilan += bakiyeOdemeleri(s.bill);
        acikHesap = acikHesap || s.bill.id() == hesap.id();
    }
    if (!acikHesap)
        ayrilan += bakiyeOdemeleri(hesap);
    const qint64 kullanilabilir = MusteriIslemleri::uyeBakiyesi(d, musteriId) - ayrilan;
    if (kullanilabilir >= tutar)
        return std::nullopt;
    return m->ad + u" bakiyesi "_s + money::formatTl(kullanilabilir) + u"; "_s + money::formatTl(tutar)
           + u" için yetmiyor."_s;
}

std::optional<Product> barkodlaBul(const DareStore& d, const QString& okunan)
{
    const QString kod = okunan.trimmed();
    if (kod.isEmpty())
        return std::nullopt;
    for (const Product& p : d.urunler)
        if (p.aktif && p.barkodlar().contains(kod))
            return p;
    return std::nullopt;
}

} // namespace DareIslemleri
