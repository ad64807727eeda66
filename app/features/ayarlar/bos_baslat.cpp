#include "features/ayarlar/bos_baslat.h"

#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "features/baslangic/baslangic.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yonetici_formu.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace bos_baslat {

namespace {

void hemenBitir()
{
    // At once and with code 0: the data file already holds the new
    // document, and the closing save must not write the old one over it.
    std::fflush(nullptr);
    std::_Exit(0);
}

std::function<void()>& bitirici()
{
    static std::function<void()> b = hemenBitir;
    return b;
}

// A dialog that only its button closes; any way out ends the program.
void kapanisPenceresi(QWidget* baglam, const QString& yonetici)
{
    Modal<TemelDialog> tutucu(baglam, u"Dare boş başlatıldı"_s);
    TemelDialog& p = *tutucu;
    p.setFixedWidth(440);
    p.icerik()->addWidget(TemelDialog::duzEtiket(u"Program kapanacak. Yeniden açınca kasa boş gelir.\n\nYönetici: "_s
                                                     + yonetici + u"\nPIN: yeni yazdığın PIN"_s,
                                                 14, 400, renk().yazi, &p));
    auto* kapat = p.dugmeEkle(u"Programı kapat"_s, true);
    QObject::connect(kapat, &QPushButton::clicked, &p, &QDialog::accept);
    tutucu.exec();
}

} // namespace

void bitiriciAyarla(std::function<void()> yeni)
{
    bitirici() = yeni ? std::move(yeni) : hemenBitir;
}

void programiBitir(KaliciKayit* kayit)
{
    if (kayit)
        kayit->kapanisYaz();
    bitirici()();
}

std::optional<QString> denetle(const QString& ad, const QString& pin, const QString& tekrar)
{
    return yoneticiDenetle(ad, pin, tekrar);
}

json::Object baslangicBelgesi(const DareStore& d, const AppSettings& a, const BosBaslatSecimi& secim)
{
    const auto yeni = DareStore::bos(secim.kurulumuKoru ? &d : nullptr);
    Kullanici yonetici;
    yonetici.id = u"u1"_s;
    yonetici.ad = secim.yoneticiAdi.trimmed();
    yonetici.rol = Rol::yonetici;
    yonetici.pinAyarla(secim.pin.trimmed());
    yonetici.aktif = true;

    json::Object ayarlar = a.toJson();
    ayarlar["kullanicilar"] = json::Array{json::Value(yonetici.toJson())};
    ayarlar["kullanici"] = json::str(u"u1"_s);

    json::Object belge;
    belge["program"] = json::str(u"zelvanto PS Dare"_s);
    belge["kaydedildi"] = json::str(saat::simdi().iso());
    belge["dare"] = yeni->toJson();
    belge["ayarlar"] = std::move(ayarlar);
    return belge;
}

void uygula(DareStore& d, AppSettings& a, KaliciKayit& kayit, const BosBaslatSecimi& secim,
            std::function<void(const Sonuc&)> bitince)
{
    QPointer<DareStore> dGozcu(&d);
    QPointer<AppSettings> aGozcu(&a);
    QPointer<KaliciKayit> kGozcu(&kayit);
    kayit.yedekAl([=](const KaliciKayit::YedekSonucu& yedek) {
        if (yedek.hata) {
            bitince({{}, *yedek.hata});
            return;
        }
        if (!dGozcu || !aGozcu || !kGozcu) {
            bitince({{}, u"kayıt kapandı"_s});
            return;
        }
        const json::Object belge = baslangicBelgesi(*dGozcu, *aGozcu, secim);
        const QString klasor = kGozcu->yedekKlasoru();
        if (!QDir().mkpath(klasor)) {
            bitince({{}, u"yedek klasörü açılamadı: "_s + klasor});
            return;
        }
        const QString dosya = klasor + u"/bos_baslangic_"_s + QString::number(saat::simdi().ms()) + u".json"_s;
        if (const auto hata = dosya::guvenliYaz(dosya, json::yaz(json::Value(belge)))) {
            bitince({{}, *hata});
            return;
        }
        const auto hata = kGozcu->yedektenDon(dosya, [](const json::Object& dare) {
            return bool(DareStore::fromJson(dare));
        });
        if (hata) {
            bitince({dosya, *hata});
            return;
        }
        bitince({dosya, std::nullopt});
    });
}

void kasayiBosBaslat(QWidget* baglam, DareStore& d, AppSettings& a)
{
    if (!d.ornekVeri && a.secili.rol != Rol::yonetici) {
        widgets::bildir(baglam, u"Kasayı yalnız yönetici boş başlatabilir."_s);
        return;
    }
    KaliciKayit* kayit = program::kaliciKayit();
    if (!kayit) {
        widgets::bildir(baglam, u"Kayıt klasörüne ulaşılamadı; kasa boş başlatılamaz."_s);
        return;
    }
    QPointer<QWidget> gozcu(baglam);
    std::optional<BosBaslatSecimi> secim;
    {
        Modal<BosBaslatPenceresi> p(baglam, d.ornekVeri);
        if (p.exec() == QDialog::Accepted)
            secim = p->secim();
    }
    if (!secim || !gozcu)
        return;
    const QString yonetici = secim->yoneticiAdi;
    QPointer<KaliciKayit> kayitGozcu(kayit);
    uygula(d, a, *kayit, *secim, [gozcu, yonetici, kayitGozcu](const Sonuc& s) {
        if (s.hata) {
            if (gozcu && gozcu->isVisible())
                widgets::bildir(gozcu, u"Dare boş başlatılamadı: "_s + *s.hata);
            return;
        }
        if (gozcu)
            kapanisPenceresi(gozcu, yonetici);
        programiBitir(kayitGozcu);
    });
}

} // namespace bos_baslat

BosBaslatPenceresi::BosBaslatPenceresi(bool ornekVeri, QWidget* parent)
    : TemelDialog(parent, u"Kasayı boş başlat"_s)
{
    const DareRenk& r = renk();
    setFixedWidth(520);
    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    l->addWidget(duzEtiket(
        ornekVeri ? u"Dare şu an örnek verilerle açık. Gerçek kullanıma geçmek için örnek müşteriler, veresiye ve bakiye "
                    u"kayıtları, kollar, satışlar ve raporlar silinir."_s
                  : u"Bütün satışlar, hesaplar, müşteriler, veresiye ve bakiye kayıtları, kollar, olaylar ve raporlar "
                    u"silinir. Önce yedek alınır; gerekirse Ayarlar → Yedekleme'den geri dönülür."_s,
        14, 400, r.yazi, govde));

    auto secenek = [&](const QString& baslik, const QString& alt) {
        auto* d = new QRadioButton(baslik);
        d->setFont(Tema::yazi(14, 600));
        l->addWidget(d);
        auto* a = duzEtiket(alt, 12, 400, r.yaziSoluk, govde);
        a->setContentsMargins(26, 0, 0, 0);
        l->addWidget(a);
        return d;
    };
    _koru = secenek(u"Masaları, oyunları, ürünleri ve fiyatları koru"_s, u"Ürün stokları sıfırlanır."_s);
    _sifir = secenek(u"Hepsini sil, kendim gireceğim"_s,
                     u"4 PS5 masasıyla başlar; masa, oyun, ürün ve fiyatları sonra girersin."_s);
    (ornekVeri ? _sifir : _koru)->setChecked(true);

    l->addWidget(duzEtiket(u"Kullanıcılar da silinir; yalnız aşağıdaki yönetici kalır. Kasiyerleri sonra Kullanıcılar "
                           u"ekranından eklersin."_s,
                           13, 400, r.yazi, govde));
    _form = new YoneticiFormu;
    connect(_form, &YoneticiFormu::gonderIstendi, this, &BosBaslatPenceresi::gonder);
    l->addWidget(_form);
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidget(govde);
    kaydirma->setMinimumHeight(std::min(govde->sizeHint().height(), 520));
    icerik()->addWidget(kaydirma);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _baslat = dugmeEkle(u"Boş başlat"_s, true);
    connect(_baslat, &QPushButton::clicked, this, &BosBaslatPenceresi::gonder);
}

void BosBaslatPenceresi::gonder()
{
    const auto girdi = _form->denetle();
    if (!girdi)
        return;
    _secim = BosBaslatSecimi{_koru->isChecked(), girdi->ad, girdi->pin};
    accept();
}
