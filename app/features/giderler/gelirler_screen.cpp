#include "features/giderler/gelirler_screen.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/salon_kiralama_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/shell/yontem_secici.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// --- the type dialog ---------------------------------------------------------

GelirTuruPenceresi::GelirTuruPenceresi(QWidget* parent) : TemelDialog(parent, u"Gelir türü ekle"_s)
{
    MetinKutusu::Ayar a;
    a.etiket = u"Tür adı (örn. Oyun hesabı satışı)"_s;
    a.odakla = true;
    a.genislik = 360;
    _ad = new MetinKutusu(QString(), {}, a);
    icerik()->addWidget(_ad);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ekle = dugmeEkle(u"Ekle"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ekle, &QPushButton::clicked, this, &QDialog::accept);
    if (_ad->satirAlani())
        connect(_ad->satirAlani(), &QLineEdit::returnPressed, this, &QDialog::accept);
}

QString GelirTuruPenceresi::ad() const
{
    return _ad->metin();
}

// --- the screen --------------------------------------------------------------

GelirlerScreen::GelirlerScreen(DareStore& d, AppSettings& a, QWidget* parent) : ParaKayitEkrani(d, a, parent)
{
    kur();
}

QString GelirlerScreen::baslik() const
{
    return u"Gelirler"_s;
}

QString GelirlerScreen::altBaslik() const
{
    return u"Masa ve büfe satışı dışındaki gelirler. Nakit gelir kasaya eklenir ve gün sonunda görünür. Yanlış "
           u"girilen geliri yalnız yönetici siler."_s;
}

QList<ParaKaydi> GelirlerScreen::kayitlar() const
{
    QList<ParaKaydi> l;
    l.reserve(_d.gelirler.size());
    for (const Gelir& g : _d.gelirler)
        l.append({g.id, g.tarih, g.kategori, g.aciklama, g.yontem, g.kasiyer, g.tutar});
    return l;
}

QList<QWidget*> GelirlerScreen::kartlar(const ParaDonemi& p, const ortak::Aralik&)
{
    if (!_a.secili.yapabilir(Yetki::ciroGorme))
        return {};
    const DareRenk& r = renk();
    return {new OzetKart(u"Toplam diğer gelir"_s, money::formatTl(p.toplam), r.basari, QString(), 200),
            new OzetKart(u"Kasaya giren (nakit)"_s, money::formatTl(p.nakit), std::nullopt, QString(), 200),
            new OzetKart(u"Kart ve havale"_s, money::formatTl(p.toplam - p.nakit), std::nullopt, QString(), 200)};
}

QString GelirlerScreen::kategoriSutunu() const
{
    return u"TÜR"_s;
}

QString GelirlerScreen::panelBasligi() const
{
    return u"Türe göre"_s;
}

bool GelirlerScreen::cubuklarGorunur() const
{
    return _a.secili.yapabilir(Yetki::ciroGorme);
}

std::optional<QRgb> GelirlerScreen::cubukRengi() const
{
    return renk().basari;
}

QString GelirlerScreen::bosMetin() const
{
    return u"Bu aralıkta gelir yok."_s;
}

std::optional<QString> GelirlerScreen::sil(const QString& id)
{
    return SalonIslemleri::gelirSil(_d, id);
}

QString GelirlerScreen::kullanilanTur() const
{
    const QStringList turler = _d.gelirTurleri();
    if (_tur && turler.contains(*_tur))
        return *_tur;
    return turler.value(0);
}

void GelirlerScreen::turSec(const QString& t)
{
    _tur = t;
    const QString kullanilan = kullanilanTur();
    for (Secim* c : _turCipleri)
        c->seciliAyarla(c->etiket() == kullanilan);
}

QString GelirlerScreen::yontemIpucu(PayMethod y) const
{
    return y == PayMethod::nakit ? u"Kasaya nakit girer, gün sonunda kasada olması gerekene eklenir."_s
           : y == PayMethod::kart ? u"POS'a geçer; gün sonunda kart toplamına eklenir."_s
                                  : u"Bankaya gelir; gün sonunda havale toplamına eklenir."_s;
}

void GelirlerScreen::turleriKur()
{
    if (!_turKabi)
        return;
    qDeleteAll(_turKabi->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    delete _turKabi->layout();
    auto* akis = new AkisDuzeni(_turKabi, 6, 6);
    _turCipleri.clear();
    const QString kullanilan = kullanilanTur();
    for (const QString& t : _d.gelirTurleri()) {
        auto* c = new Secim(t, t == kullanilan, [this, t] { turSec(t); });
        akis->addWidget(c);
        _turCipleri.append(c);
    }
    _turEkleDugme = nullptr;
    if (yonetici()) {
        _turEkleDugme = new QPushButton(simge(Simge::arti, DareRenk::c(renk().ana), 16), u"Tür ekle"_s);
        _turEkleDugme->setObjectName(u"turEkle"_s);
        connect(_turEkleDugme, &QPushButton::clicked, this, [this] {
            QTimer::singleShot(0, this, [this] { _turEkle(); });
        });
        akis->addWidget(_turEkleDugme);
    }
}

void GelirlerScreen::formuGuncelle()
{
    // Types come and go with the store and the user; what was typed stays.
    turleriKur();
}

QWidget* GelirlerScreen::formYap()
{
    auto* ic = new QWidget;
    auto* d = new QVBoxLayout(ic);
    d->setContentsMargins(0, 0, 0, 0);
    d->setSpacing(12);

    d->addWidget(new Baslik(u"Tür"_s));
    _turKabi = new QWidget;
    d->addWidget(_turKabi);
    turleriKur();

    d->addWidget(tutarKutusuYap());
    formSonu(d, u"Nasıl alındı?"_s);
    return new Panel(u"Gelir ekle"_s, QString(), nullptr, ic);
}

void GelirlerScreen::_kaydet()
{
    if (!_tutar || *_tutar <= 0)
        return;
    const auto sonuc = SalonIslemleri::gelirEkle(_d, _not.trimmed(), kullanilanTur(), *_tutar, _yontem);
    widgets::bildir(this, sonuc.value_or(u"Gelir kaydedildi."_s));
    if (sonuc)
        return;
    _tutar.reset();
    _not.clear();
    formuYenidenKur();
}

void GelirlerScreen::_turEkle()
{
    Modal<GelirTuruPenceresi> p(this);
    if (!p.kabul())
        return;
    const QString ad = p->ad();
    if (const auto red = SalonIslemleri::gelirTuruEkle(_d, ad)) {
        widgets::bildir(this, *red);
        return;
    }
    turSec(ad.trimmed());
}
