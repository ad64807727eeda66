#include "features/kollar/kol_pencereleri.h"

#include "data/dare_store.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/kollar/kollar_screen.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QHBoxLayout* satir(int aralik = 12)
{
    auto* l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(aralik);
    return l;
}

} // namespace

// --- add and edit -------------------------------------------------------------

KolDuzenlePenceresi::KolDuzenlePenceresi(QWidget* parent, const DareStore& d, const std::optional<Kol>& kol)
    : TemelDialog(parent, kol ? kol->etiket() + u" · düzenle"_s : u"Kol ekle"_s), _d(d), _kol(kol)
{
    setObjectName(u"kolDuzenle"_s);
    setMinimumWidth(480);
    const DareRenk& r = renk();
    _platform = kol ? kol->platform : u"PS5"_s;
    _durum = kol ? kol->durum : KolDurumu::saglam;
    if (kol && kol->alisFiyati != 0)
        _fiyat = kol->alisFiyati;

    auto* ust = satir();
    MetinKutusu::Ayar kodAyari;
    kodAyari.etiket = u"Kol no"_s;
    kodAyari.odakla = true;
    _kodKutusu = new MetinKutusu(kol ? kol->kod : SalonIslemleri::yeniKolKodu(d), [this](const QString&) { guncelle(); },
                                 kodAyari);
    _kodKutusu->setObjectName(u"kolNo"_s);
    ust->addWidget(_kodKutusu, 1);
    MetinKutusu::Ayar adAyari;
    adAyari.etiket = u"Ad (isteğe bağlı)"_s;
    _adKutusu = new MetinKutusu(kol ? kol->ad : QString(), {}, adAyari);
    _adKutusu->setObjectName(u"ad"_s);
    ust->addWidget(_adKutusu, 1);
    if (!kol) {
        SayiKutusu::Ayar adetAyari;
        adetAyari.etiket = u"Adet"_s;
        adetAyari.genislik = 90;
        adetAyari.enFazla = SayiKutusu::enFazlaAdet;
        _adetKutusu = new SayiKutusu(1, [this](std::optional<double> n) {
            _adet = n;
            guncelle();
        }, adetAyari);
        _adetKutusu->setObjectName(u"adet"_s);
        ust->addWidget(_adetKutusu, 0, Qt::AlignBottom);
    }
    icerik()->addLayout(ust);

    _yardim = duzYazi(QString(), 12, 500, r.yaziSoluk);
    _yardim->setObjectName(u"yardim"_s);
    _yardim->setWordWrap(true);
    icerik()->addWidget(_yardim);

    auto* platformlar = satir(8);
    for (const QString& p : {u"PS5"_s, u"PS4"_s}) {
        auto* s = new Secim(p, p == _platform, [this, p] {
            _platform = p;
            guncelle();
        });
        s->setObjectName(u"platform-"_s + p);
        platformlar->addWidget(s);
        _platformlar << s;
    }
    platformlar->addStretch(1);
    icerik()->addLayout(platformlar);

    auto* orta = satir();
    MetinKutusu::Ayar renkAyari;
    renkAyari.etiket = u"Renk / işaret"_s;
    _renkKutusu = new MetinKutusu(kol ? kol->renk : QString(), {}, renkAyari);
    _renkKutusu->setObjectName(u"renk"_s);
    // The money field keeps a line for its reading under the box: the row
    // lines up at the top so both labels and boxes stand level.
    orta->addWidget(_renkKutusu, 1, Qt::AlignTop);
    SayiKutusu::Ayar fiyatAyari;
    fiyatAyari.etiket = u"Alış fiyatı"_s;
    fiyatAyari.sonek = u"TL"_s;
    _fiyatKutusu = SayiKutusu::paraKutusu(_fiyat, [this](std::optional<qint64> k) {
        // A text that does not read keeps the last amount that did.
        const auto durum = _fiyatKutusu->okuma().durum;
        if (durum == money::Okuma::Durum::bos)
            _fiyat.reset();
        else if (durum == money::Okuma::Durum::tamam)
            _fiyat = k;
    }, fiyatAyari);
    _fiyatKutusu->setObjectName(u"alisFiyati"_s);
    orta->addWidget(_fiyatKutusu, 1, Qt::AlignTop);
    icerik()->addLayout(orta);

    if (kol) {
        auto* durumlar = satir(8);
        for (KolDurumu k : {KolDurumu::saglam, KolDurumu::arizali, KolDurumu::tamirde, KolDurumu::kayip,
                            KolDurumu::hurda}) {
            auto* s = new Secim(etiket(k), k == _durum, [this, k] {
                _durum = k;
                _durumSecildi = true;
                guncelle();
            });
            s->setObjectName(u"durum-"_s + json::enumAdi(k));
            durumlar->addWidget(s);
            _durumlar << s;
        }
        durumlar->addStretch(1);
        icerik()->addLayout(durumlar);
    }

    MetinKutusu::Ayar notAyari;
    notAyari.etiket = u"Not"_s;
    _notKutusu = new MetinKutusu(kol ? kol->not_ : QString(), {}, notAyari);
    _notKutusu->setObjectName(u"not"_s);
    icerik()->addWidget(_notKutusu);

    if (kol) {
        _sil = dugmeEkle(u"Sil"_s, false, true);
        _sil->setObjectName(u"sil"_s);
        _sil->setStyleSheet(u"color: %1;"_s.arg(DareRenk::c(r.uyari).name()));
        // Left of the others, apart from them.
        dugmeler()->removeWidget(_sil);
        dugmeler()->insertWidget(0, _sil);
        connect(_sil, &QPushButton::clicked, this, [this] {
            QPointer<KolDuzenlePenceresi> g(this);
            if (!widgets::onayIste(this, _kol->etiket() + u" silinsin mi?"_s, u"Sil"_s) || !g)
                return;
            _sonuc = Sonuc::sil;
            accept();
        });
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (!_kaydet->isEnabled())
            return;
        _sonuc = Sonuc::kaydet;
        accept();
    });
    guncelle();
}

QString KolDuzenlePenceresi::kod() const
{
    return _kodKutusu->metin().trimmed();
}

QString KolDuzenlePenceresi::ad() const
{
    return _adKutusu->metin().trimmed();
}

QString KolDuzenlePenceresi::renkIsaret() const
{
    return _renkKutusu->metin().trimmed();
}

QString KolDuzenlePenceresi::not_() const
{
    return _notKutusu->metin().trimmed();
}

int KolDuzenlePenceresi::adet() const
{
    if (!_adet)
        return 1;
    return int(std::clamp<double>(std::round(*_adet), 1, 50));
}

QStringList KolDuzenlePenceresi::kodlar() const
{
    const int n = _kol ? 1 : adet();
    if (n == 1)
        return {kod()};
    return KollarScreen::_seriKodlar(_d, kod(), n);
}

void KolDuzenlePenceresi::guncelle()
{
    if (!_kaydet)
        return; // still being built
    const DareRenk& r = renk();
    const QString k = kod();
    const bool baskasinda =
        !k.isEmpty() && SalonIslemleri::kolKoduVar(_d, k, _kol ? std::optional<QString>(_kol->id) : std::nullopt);
    const double istenen = _adet ? std::round(*_adet) : 1;
    if (baskasinda) {
        _yardim->setText(u"Bu numara başka bir kolda var."_s);
        _yardim->setFont(Tema::yazi(12, 700));
        yaziRengiAyarla(_yardim, r.uyari);
    } else if (!_kol && istenen > 1) {
        const int ilk = int(std::min<double>(istenen, 3));
        _yardim->setText(u"Birden fazla kolda numaralar sırayla verilir: "_s
                         + KollarScreen::_seriKodlar(_d, k, ilk).join(u", "_s) + u"…"_s);
        _yardim->setFont(Tema::yazi(12, 500));
        yaziRengiAyarla(_yardim, r.yaziSoluk);
    } else {
        _yardim->setText(u"Kolun üstüne yazdığın numara. Harf ve rakam olabilir (örn. K07, VIP-2)."_s);
        _yardim->setFont(Tema::yazi(12, 500));
        yaziRengiAyarla(_yardim, r.yaziSoluk);
    }
    for (Secim* s : std::as_const(_platformlar))
        s->seciliAyarla(s->etiket() == _platform);
    for (Secim* s : std::as_const(_durumlar))
        s->seciliAyarla(s->etiket() == etiket(_durum));
    _kaydet->setEnabled(!k.isEmpty() && !baskasinda);
}

// --- fault ----------------------------------------------------------------------

const QStringList& ArizaPenceresi::hazirlar()
{
    static const QStringList l{u"Analog kayıyor"_s, u"Tuş basmıyor"_s,       u"Şarj olmuyor"_s,
                               u"Bağlanmıyor"_s,    u"Kablo / giriş bozuk"_s, u"Titreşim yok"_s};
    return l;
}

ArizaPenceresi::ArizaPenceresi(QWidget* parent, const Kol& kol) : TemelDialog(parent, kol.etiket() + u" · arıza"_s)
{
    setObjectName(u"arizaPenceresi"_s);
    setFixedWidth(420);
    // Two columns of presets at their own widths, from the left edge in line
    // with the field under them; the room left over stays at the right.
    auto* cipler = new QWidget;
    auto* akis = new QGridLayout(cipler);
    akis->setContentsMargins(0, 0, 0, 0);
    akis->setSpacing(8);
    akis->setColumnStretch(2, 1);
    for (int i = 0; i < hazirlar().size(); ++i) {
        const QString metin = hazirlar()[i];
        auto* s = new Secim(metin, false, [this, metin] {
            _aciklama = metin;
            _aciklamaKutusu->metinAyarla(metin);
            isaretle();
        });
        s->setObjectName(u"hazir-"_s + QString::number(i));
        akis->addWidget(s, i / 2, i % 2, Qt::AlignLeft);
        _secimler << s;
    }
    icerik()->addWidget(cipler);
    MetinKutusu::Ayar ayar;
    ayar.etiket = u"Açıklama"_s;
    ayar.odakla = true;
    _aciklamaKutusu = new MetinKutusu(QString(), [this](const QString& m) {
        _aciklama = m;
        isaretle();
    }, ayar);
    _aciklamaKutusu->setObjectName(u"aciklama"_s);
    icerik()->addWidget(_aciklamaKutusu);
    auto* not_ = duzYazi(u"Kol masadan alınır ve \"arızalı\" olur."_s, 12, 500, renk().yaziSoluk);
    not_->setWordWrap(true);
    icerik()->addWidget(not_);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
}

void ArizaPenceresi::isaretle()
{
    for (Secim* s : std::as_const(_secimler))
        s->seciliAyarla(s->etiket() == _aciklama);
}

QString ArizaPenceresi::aciklama() const
{
    const QString t = _aciklama.trimmed();
    return t.isEmpty() ? u"Arıza"_s : t;
}

// --- repaired ---------------------------------------------------------------------

ArizaCozPenceresi::ArizaCozPenceresi(QWidget* parent, const QString& kolEtiketi)
    : TemelDialog(parent, kolEtiketi + u" · çözüldü"_s)
{
    setObjectName(u"arizaCoz"_s);
    setFixedWidth(380);
    SayiKutusu::Ayar ayar;
    ayar.etiket = u"Tamir masrafı"_s;
    ayar.sonek = u"TL"_s;
    _maliyetKutusu = SayiKutusu::paraKutusu(std::nullopt, [this](std::optional<qint64> k) {
        const auto durum = _maliyetKutusu->okuma().durum;
        if (durum == money::Okuma::Durum::bos)
            _maliyet.reset();
        else if (durum == money::Okuma::Durum::tamam)
            _maliyet = k;
    }, ayar);
    _maliyetKutusu->setObjectName(u"maliyet"_s);
    icerik()->addWidget(_maliyetKutusu);
    _gider = new QCheckBox(u"Kasadan gider olarak yaz"_s);
    _gider->setObjectName(u"giderYaz"_s);
    _gider->setChecked(true);
    icerik()->addWidget(_gider);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
    setFocusProxy(_maliyetKutusu->alan());
}

bool ArizaCozPenceresi::giderYaz() const
{
    return _gider->isChecked();
}
