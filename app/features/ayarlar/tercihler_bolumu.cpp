#include "features/ayarlar/tercihler_bolumu.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr Konu konuSirasi[] = {Konu::salon, Konu::donanim, Konu::duzen, Konu::dare};

int soruSayisi(Konu k)
{
    int n = 0;
    for (const Soru& s : tercih_sorulari::tercihSorulari())
        n += s.konu == k;
    return n;
}

json::Value cevap(const AppSettings& a, const QString& anahtar)
{
    return tercih_sorulari::cevap(a.tercihler, anahtar);
}

int tamKisim(const json::Value& v)
{
    if (v.is_int64())
        return int(std::clamp<qint64>(v.get_int64(), 0, 9999));
    if (v.is_uint64())
        return int(std::min<std::uint64_t>(v.get_uint64(), 9999));
    if (v.is_double() && std::isfinite(v.get_double()))
        return int(std::clamp(std::trunc(v.get_double()), 0.0, 9999.0));
    return 0;
}

} // namespace

int TercihlerBolumu::sutunSayisi(int genislik)
{
    return std::clamp(genislik / 330, 1, 4);
}

std::array<int, 4> TercihlerBolumu::kutuSayilari(const AppSettings& a)
{
    return {tamKisim(cevap(a, u"ps5"_s)), tamKisim(cevap(a, u"ps5pro"_s)), tamKisim(cevap(a, u"ps4"_s)),
            tamKisim(cevap(a, u"vip"_s))};
}

int TercihlerBolumu::konsolSayisi(const DareStore& d)
{
    int n = 0;
    for (const Station& s : d.masalar)
        n += !s.id.startsWith(u"jova_"_s) && !s.bilardo() && !s.pc() && !s.simulator();
    return n;
}

QString TercihlerBolumu::kutuMetni(const DareStore& d, const AppSettings& a)
{
    const auto [ps5, pro, ps4, vip] = kutuSayilari(a);
    return u"Kasada şu an %1 PS kutusu var. Cevaplara göre %2 kutu olur (%3 PS5, %4 PS5 Pro, %5 PS4, %6 VIP)."_s
        .arg(konsolSayisi(d))
        .arg(ps5 + pro + ps4 + vip)
        .arg(ps5)
        .arg(pro)
        .arg(ps4)
        .arg(vip);
}

TercihlerBolumu::TercihlerBolumu(DareStore& d, AppSettings& a, Konu& konu, QWidget* parent)
    : AyarBolumu(parent), _d(d), _a(a), _konu(konu)
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);

    // The topic chips, and the rest of their row the topic's description,
    // wrapped in that room and centred on the chips.
    auto* konular = new QWidget;
    auto* ka = new QHBoxLayout(konular);
    ka->setContentsMargins(0, 0, 0, 0);
    ka->setSpacing(8);
    for (Konu k : konuSirasi) {
        auto* c = new Secim(tercih_sorulari::konuBasligi(k) + u" ("_s + QString::number(soruSayisi(k)) + u")"_s,
                            k == _konu, [this, k] {
                                _konu = k;
                                kartlariKur();
                            });
        _konular << c;
        ka->addWidget(c);
    }
    _aciklama = duzYazi(QString(), 12, 400, r.yaziSoluk);
    _aciklama->setObjectName(u"konuAciklamasi"_s);
    _aciklama->setWordWrap(true);
    _aciklama->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ka->addSpacing(4);
    ka->addWidget(_aciklama, 1);
    l->addWidget(konular);

    auto* kutuIci = new QWidget;
    auto* kl = new QHBoxLayout(kutuIci);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->setSpacing(12);
    _kutuYazisi = duzYazi(QString(), 14, 600, r.anaKoyu);
    _kutuYazisi->setWordWrap(true);
    kl->addWidget(_kutuYazisi, 1);
    _uygula = new QPushButton(u"Kasaya uygula"_s);
    _uygula->setProperty("dolu", true);
    connect(_uygula, &QPushButton::clicked, this, &TercihlerBolumu::donanimUygula);
    kl->addWidget(_uygula, 0, Qt::AlignVCenter);
    _kutu = new Kutu(kutuIci, QMargins(14, 12, 14, 12), r.anaAcik, r.anaKenar);
    l->addWidget(_kutu);

    auto* kartAlani = new QWidget;
    _izgara = new QGridLayout(kartAlani);
    _izgara->setContentsMargins(0, 0, 0, 0);
    _izgara->setSpacing(8);
    l->addWidget(kartAlani);
    kartlariKur();
}

QWidget* TercihlerBolumu::kartYap(int no, const Soru& s)
{
    const DareRenk& r = renk();
    Kart k;
    k.soru = &s;
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    auto* baslik = duzYazi(QString::number(no) + u". "_s + s.soru, 14, 700, r.yazi);
    baslik->setWordWrap(true);
    baslik->setToolTip(duzIpucu(u"Kullanıldığı yer: "_s + s.kullanim));
    const QString anahtar = s.anahtar;
    switch (s.tur) {
    case SoruTuru::secmeli: {
        l->addWidget(baslik);
        auto* secenekler = new QWidget;
        auto* a = new AkisDuzeni(secenekler, 4, 4);
        a->setContentsMargins(0, 0, 0, 0);
        for (const Secenek& sec : s.secenekler) {
            const QString kod = sec.kod;
            auto* c = new Secim(sec.etiket, false, [this, anahtar, kod] {
                _a.tercihDegistir(anahtar, json::str(kod));
            });
            k.secenekler << c;
            a->addWidget(c);
        }
        l->addWidget(secenekler);
        break;
    }
    case SoruTuru::sayi: {
        auto* satir = new QHBoxLayout;
        satir->setSpacing(8);
        satir->addWidget(baslik, 1);
        SayiKutusu::Ayar ayar;
        ayar.sonek = s.birim;
        ayar.genislik = 130;
        ayar.ondalikOlur = false;
        ayar.enFazla = SayiKutusu::enFazlaAdet;
        k.sayi = new SayiKutusu(std::nullopt, [this, anahtar](std::optional<double> v) {
            _a.tercihDegistir(anahtar, json::Value(qint64(v ? std::llround(*v) : 0)));
        }, ayar);
        satir->addWidget(k.sayi, 0, Qt::AlignTop);
        l->addLayout(satir);
        break;
    }
    case SoruTuru::metin: {
        l->addWidget(baslik);
        k.metin = new MetinKutusu(QString(), [this, anahtar](const QString& t) {
            _a.tercihDegistir(anahtar, json::str(t));
        }, {});
        l->addWidget(k.metin);
        break;
    }
    }
    l->addStretch(1);
    _kartBilgisi << k;
    return new Kutu(ic, QMargins(12, 10, 12, 12));
}

void TercihlerBolumu::kartlariKur()
{
    for (QWidget* k : std::as_const(_kartlar)) {
        _izgara->removeWidget(k);
        k->hide();
        k->deleteLater();
    }
    _kartlar.clear();
    _kartBilgisi.clear();
    int no = 0;
    for (const Soru& s : tercih_sorulari::tercihSorulari())
        if (s.konu == _konu)
            _kartlar << kartYap(++no, s);
    _sutun = 0;
    yerlestir();
    yenile();
}

void TercihlerBolumu::yerlestir()
{
    const int sutun = sutunSayisi(width());
    if (sutun == _sutun)
        return;
    _sutun = sutun;
    for (QWidget* k : std::as_const(_kartlar))
        _izgara->removeWidget(k);
    for (int i = 0; i < _kartlar.size(); ++i)
        _izgara->addWidget(_kartlar[i], i / sutun, i % sutun);
    for (int c = 0; c < 4; ++c)
        _izgara->setColumnStretch(c, c < sutun ? 1 : 0);
}

void TercihlerBolumu::resizeEvent(QResizeEvent* olay)
{
    AyarBolumu::resizeEvent(olay);
    yerlestir();
}

void TercihlerBolumu::yenile()
{
    for (int i = 0; i < _konular.size(); ++i)
        _konular[i]->seciliAyarla(konuSirasi[i] == _konu);
    _aciklama->setText(tercih_sorulari::konuAciklamasi(_konu));
    _kutu->setVisible(_konu == Konu::donanim);
    _kutuYazisi->setText(kutuMetni(_d, _a));

    for (const Kart& k : std::as_const(_kartBilgisi)) {
        const json::Value c = cevap(_a, k.soru->anahtar);
        for (int i = 0; i < k.secenekler.size(); ++i)
            k.secenekler[i]->seciliAyarla(c.is_string() && json::qstr(c.get_string()) == k.soru->secenekler[i].kod);
        if (k.sayi && !ayarlar::yaziliyor(k.sayi)) {
            const auto n = tercih_sorulari::sayiCevabi(c);
            k.sayi->degerAyarla(n ? std::optional<double>(double(*n)) : std::nullopt);
        }
        if (k.metin && !ayarlar::yaziliyor(k.metin)) {
            const QString t = c.is_string() ? json::qstr(c.get_string()) : QString();
            if (k.metin->metin() != t)
                k.metin->metinAyarla(t);
        }
    }
}

SayiKutusu* TercihlerBolumu::sayiKutusu(const QString& anahtar) const
{
    for (const Kart& k : _kartBilgisi)
        if (k.soru->anahtar == anahtar)
            return k.sayi;
    return nullptr;
}

MetinKutusu* TercihlerBolumu::metinKutusu(const QString& anahtar) const
{
    for (const Kart& k : _kartBilgisi)
        if (k.soru->anahtar == anahtar)
            return k.metin;
    return nullptr;
}

QList<Secim*> TercihlerBolumu::secenekler(const QString& anahtar) const
{
    for (const Kart& k : _kartBilgisi)
        if (k.soru->anahtar == anahtar)
            return k.secenekler;
    return {};
}

void TercihlerBolumu::donanimUygula()
{
    const QString acikVar = u"Açık oturum varken PS kutuları değiştirilemez."_s;
    if (_d.acikOturumVar()) {
        widgets::bildir(this, acikVar);
        return;
    }
    QPointer<TercihlerBolumu> gozcu(this);
    if (!widgets::onayIste(this, u"Kasadaki PS kutuları bu sayılara göre yeniden oluşturulsun mu?"_s) || !gozcu)
        return;
    const auto [ps5, pro, ps4, vip] = kutuSayilari(_a);
    // A session may have been opened while the question was open: the
    // store then refuses, and saying "updated" would be false.
    if (!_d.istasyonlariOlustur(ps4, ps5, pro, vip)) {
        widgets::bildir(this, acikVar);
        return;
    }
    if (gozcu)
        widgets::bildir(this, u"PS kutuları güncellendi: "_s + QString::number(ps5 + pro + ps4 + vip) + u" kutu."_s);
}
