#include "features/musteriler/musteri_penceresi.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/giderler/gun_secici.h"
#include "features/shell/bicimler.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

MusteriFormPenceresi::MusteriFormPenceresi(QWidget* parent, DareStore& d, const std::optional<Musteri>& musteri,
                                     bool yonetici)
    : TemelDialog(parent, musteri ? musteri->ad + u" · düzenle"_s : u"Müşteri ekle"_s), _d(d), _yonetici(yonetici), _musteri(musteri)
{
    const DareRenk& r = renk();
    if (musteri) {
        _ad = musteri->ad;
        _tel = musteri->telefon;
        _uyeNo = musteri->uyeNo;
        _not = musteri->not_;
        if (musteri->limit != 0)
            _limit = musteri->limit;
        _dogum = musteri->dogumGunu;
    }
    setMinimumWidth(460);

    MetinKutusu::Ayar a;
    a.etiket = u"Ad soyad"_s;
    a.odakla = !musteri;
    _adKutusu = new MetinKutusu(_ad, [this](const QString& t) {
        _ad = t;
        guncelle();
    }, a);
    icerik()->addWidget(_adKutusu);

    auto* satir = new QHBoxLayout;
    satir->setSpacing(12);
    MetinKutusu::Ayar ta;
    ta.etiket = u"Telefon"_s;
    _telKutusu = new MetinKutusu(_tel, [this](const QString& t) { _tel = t; }, ta);
    satir->addWidget(_telKutusu, 1);
    MetinKutusu::Ayar ua;
    ua.etiket = u"Üye no / kart"_s;
    _uyeNoKutusu = new MetinKutusu(_uyeNo, [this](const QString& t) { _uyeNo = t; }, ua);
    satir->addWidget(_uyeNoKutusu, 1);
    icerik()->addLayout(satir);

    if (d.modul(Modul::uyeBakiyesi) && d.modul(Modul::simulator)) {
        const bool ozetVar = musteri && !musteri->uyeSifreOzet.isEmpty();
        MetinKutusu::Ayar sa;
        sa.gizli = true;
        sa.etiket = ozetVar ? u"Simülatör giriş şifresi (değiştirmek için yaz)"_s : u"Simülatör giriş şifresi"_s;
        _sifreKutusu = new MetinKutusu(QString(), [this](const QString& t) { _sifre = t; }, sa);
        auto* sifreSatiri = new QHBoxLayout;
        sifreSatiri->setSpacing(12);
        sifreSatiri->addWidget(_sifreKutusu, 1);
        if (ozetVar) {
            _girisiKapat = new QCheckBox(u"Simülatör girişini kapat"_s);
            sifreSatiri->addWidget(_girisiKapat, 0, Qt::AlignBottom);
        }
        icerik()->addLayout(sifreSatiri);
    }

    MetinKutusu::Ayar na;
    na.etiket = u"Not"_s;
    _notKutusu = new MetinKutusu(_not, [this](const QString& t) { _not = t; }, na);
    icerik()->addWidget(_notKutusu);

    // Birthday and limit share a row, so the dialog fits a small screen.
    auto* altSatir = new QHBoxLayout;
    altSatir->setSpacing(16);
    auto* dogumSutunu = new QVBoxLayout;
    dogumSutunu->setSpacing(4);
    dogumSutunu->addWidget(duzYazi(u"Doğum günü"_s, 12, 400, r.yaziSoluk));
    auto* dogum = new QHBoxLayout;
    dogum->setSpacing(4);
    _dogumDugmesi = new QPushButton(simge(Simge::takvim, DareRenk::c(r.yazi)), QString());
    _dogumDugmesi->setMinimumHeight(36);
    connect(_dogumDugmesi, &QPushButton::clicked, this, [this] { dogumIste(); });
    dogum->addWidget(_dogumDugmesi);
    _dogumSil = new QToolButton;
    _dogumSil->setIcon(simge(Simge::kapat, DareRenk::c(r.yaziSoluk), 16));
    _dogumSil->setToolTip(u"Doğum gününü sil"_s);
    _dogumSil->setAutoRaise(true);
    connect(_dogumSil, &QToolButton::clicked, this, [this] { dogumAyarla(std::nullopt); });
    dogum->addWidget(_dogumSil);
    dogum->addStretch(1);
    dogumSutunu->addLayout(dogum);
    dogumSutunu->addStretch(1);
    altSatir->addLayout(dogumSutunu, 1);

    auto* limitSutunu = new QVBoxLayout;
    limitSutunu->setSpacing(2);
    SayiKutusu::Ayar la;
    la.sonek = u"TL"_s;
    la.etiket = u"Veresiye limiti (boş = sınırsız)"_s;
    la.etkin = yonetici;
    _limitKutusu = SayiKutusu::paraKutusu(_limit, [this](std::optional<qint64> k) { _limit = k; }, la);
    _limitKutusu->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    limitSutunu->addWidget(_limitKutusu);
    limitSutunu->addStretch(1);
    altSatir->addLayout(limitSutunu, 1);
    icerik()->addLayout(altSatir);
    if (!yonetici)
        icerik()->addWidget(duzYazi(u"Limiti sadece yönetici değiştirir."_s, 12, 400, r.yaziSoluk), 0,
                            Qt::AlignRight);

    auto* onaySatiri = new QHBoxLayout;
    _kvkkKutusu = new QCheckBox(u"KVKK aydınlatma metni okundu, onay alındı"_s);
    _kvkkKutusu->setChecked(musteri && musteri->kvkkOnay);
    onaySatiri->addWidget(_kvkkKutusu, 1);
    _aktifKutusu = new QCheckBox(u"Aktif"_s);
    _aktifKutusu->setChecked(!musteri || musteri->aktif);
    onaySatiri->addWidget(_aktifKutusu);
    icerik()->addLayout(onaySatiri);
    auto* kvkkNotu = duzYazi(u"Kiralama geçmişi ve güven puanı bütün zelvanto salonlarında ortak kullanılır; diğer "
                             u"salonların adı gösterilmez."_s,
                             12, 400, r.yaziSoluk);
    kvkkNotu->setWordWrap(true);
    icerik()->addWidget(kvkkNotu);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (_ad.trimmed().isEmpty())
            return;
        _sonuc = kayit();
        accept();
    });
    dogumAyarla(_dogum ? std::optional<QDate>(_dogum->tarihKismi()) : std::nullopt);
    guncelle();
}

void MusteriFormPenceresi::guncelle()
{
    _kaydet->setEnabled(!_ad.trimmed().isEmpty());
}

void MusteriFormPenceresi::dogumAyarla(const std::optional<QDate>& gun)
{
    _dogum = gun ? std::optional<Tarih>(Tarih::yerel(gun->year(), gun->month(), gun->day())) : std::nullopt;
    _dogumDugmesi->setText(_dogum ? widgets::tarihKisa(*_dogum) : u"Seç"_s);
    _dogumSil->setVisible(_dogum.has_value());
}

void MusteriFormPenceresi::dogumIste()
{
    QPointer<MusteriFormPenceresi> bekci(this);
    const QDate ilk = _dogum ? _dogum->tarihKismi() : QDate(2000, 1, 1);
    const auto gun = ortak::gunSec(this, ilk, QDate(1940, 1, 1), saat::simdi().tarihKismi());
    if (bekci && gun)
        dogumAyarla(gun);
}

Musteri MusteriFormPenceresi::kayit() const
{
    Musteri m = _musteri.value_or(Musteri{});
    if (!_musteri)
        m.id = MusteriIslemleri::yeniMusteriId(_d);
    if (_girisiKapat && _girisiKapat->isChecked())
        m.uyeSifreOzet.clear();
    else if (_sifreKutusu && !_sifre.trimmed().isEmpty())
        m.uyeSifreOzet = Musteri::sifreOzeti(m.id, _sifre.trimmed());
    m.ad = _ad.trimmed();
    m.telefon = _tel.trimmed();
    m.uyeNo = _uyeNo.trimmed();
    m.not_ = _not.trimmed();
    // Whole lira: 150,60 is taken as 151 TL. Only a manager changes it; for
    // anyone else the stored limit stays exactly as it was.
    if (_yonetici || !_musteri)
        m.limit = _yonetici && _limit && *_limit > 0 ? qint64(std::llround(double(*_limit) / 100.0)) * 100 : 0;
    m.kvkkOnay = _kvkkKutusu->isChecked();
    m.aktif = _aktifKutusu->isChecked();
    m.dogumGunu = _dogum;
    if (!m.kayitTarihi)
        m.kayitTarihi = saat::simdi();
    return m;
}
