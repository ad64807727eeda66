#include "features/dare/gorunum_penceresi.h"

#include "data/app_settings.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/ayarlar/ayar_bolumu.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QWidget* cipSatiri(const QList<Secim*>& cipler)
{
    auto* w = new QWidget;
    auto* l = new AkisDuzeni(w, 6, 6);
    l->setContentsMargins(0, 0, 0, 0);
    for (Secim* c : cipler)
        l->addWidget(c);
    return w;
}

} // namespace

GorunumPenceresi::GorunumPenceresi(AppSettings& a, QWidget* parent)
    : TemelDialog(parent, u"Görünüm ayarları"_s), _a(a)
{
    setObjectName(u"gorunumPenceresi"_s);
    const DareRenk& r = renk();
    auto* sutun = new QWidget;
    sutun->setObjectName(u"gorunumSutunu"_s);
    sutun->setMaximumWidth(520);
    auto* l = new QVBoxLayout(sutun);
    l->setContentsMargins(0, 0, 16, 0);
    l->setSpacing(8);
    l->addWidget(duzYazi(u"Değişiklik hemen uygulanır. Ayar bu kasaya özeldir."_s, 12, 400, r.yaziSoluk));

    l->addSpacing(6);
    l->addWidget(new Baslik(u"Kart boyutu"_s));
    for (KartBoyutu b : {KartBoyutu::kucuk, KartBoyutu::orta, KartBoyutu::buyuk})
        _boyutlar << new Secim(etiket(b), false, [this, b] { AyarAlanlari::kartBoyutuSec(_a, b); });
    _boyutlar << new Secim(u"Otomatik"_s, false, [this] { AyarAlanlari::kartBoyutuSec(_a, std::nullopt); });
    l->addWidget(cipSatiri(_boyutlar));
    _otomatikNotu = ayarlar::aciklama(
        u"Otomatik: kartlar ekrana sığacak kadar büyük olur. Çok masa varsa en küçük boyutta ekran kayar."_s);
    l->addWidget(_otomatikNotu);
    l->addWidget(ayarlar::aciklama(u"Küçük kartta oyun satırı ve süre çubuğu gizlenir; çok masalı salonlar için."_s));

    l->addSpacing(6);
    l->addWidget(new Baslik(u"Sıralama"_s));
    for (KartSirasi s : {KartSirasi::masa, KartSirasi::durum, KartSirasi::kalan})
        _siralar << new Secim(etiket(s), false, [this, s] { AyarAlanlari::yaz(_a, &AppSettings::kartSirasi, s); });
    l->addWidget(cipSatiri(_siralar));

    const auto anahtarEkle = [&](const QString& baslik, const QString& alt, bool AppSettings::* alan) {
        auto* w = new AyarAnahtari(baslik, alt, _a.*alan,
                                   [this, alan](bool acik) { AyarAlanlari::yaz(_a, alan, acik); });
        _anahtarlar << w;
        _alanlar << alan;
        l->addWidget(w);
    };
    l->addSpacing(6);
    l->addWidget(new Baslik(u"Kartta görünenler"_s));
    anahtarEkle(u"PS simgesi"_s, QString(), &AppSettings::kartSimge);
    anahtarEkle(u"Oyun ve kol sayısı"_s, u"\"Aktar\" ve \"Değiştir\" de bu satırdadır."_s, &AppSettings::kartOyun);
    anahtarEkle(u"Tutar"_s, u"Müşteri ekranı görüyorsa kapatılabilir."_s, &AppSettings::kartTutar);
    anahtarEkle(u"Süre çubuğu"_s, QString(), &AppSettings::kartIlerleme);
    anahtarEkle(u"Oda adı"_s, QString(), &AppSettings::kartOda);
    anahtarEkle(u"Duruma göre renkli kart"_s, u"Açık masa mavi, hesaptaki mor, süresi dolan turuncu."_s,
                &AppSettings::kartRenkli);
    l->addSpacing(6);
    l->addWidget(new Baslik(u"Ekran"_s));
    anahtarEkle(u"Sağ panel (QR siparişleri, uyarılar, bekleme)"_s, QString(), &AppSettings::sagPanel);
    l->addStretch(1);

    auto* kaydirma = new QScrollArea;
    kaydirma->setObjectName(u"gorunumKaydirma"_s);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setWidgetResizable(true);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kaydirma->viewport()->setAutoFillBackground(false);
    sutun->setAutoFillBackground(false);
    kaydirma->setWidget(sutun);
    kaydirma->setMinimumWidth(440);
    icerik()->addWidget(kaydirma, 1);

    QPushButton* tamam = dugmeEkle(u"Tamam"_s, true);
    connect(tamam, &QPushButton::clicked, this, &QDialog::accept);

    connect(&_a, &AppSettings::degisti, this, &GorunumPenceresi::yenile);
    yenile();
    // As tall as the content, within the screen; the column scrolls beyond.
    const int ekran = screen() ? screen()->availableGeometry().height() - 40 : 640;
    resize(580, std::clamp(sutun->sizeHint().height() + 120, 360, std::max(360, ekran)));
}

AyarAnahtari* GorunumPenceresi::anahtar(const QString& baslik) const
{
    for (AyarAnahtari* w : _anahtarlar)
        if (w->kutu()->accessibleName() == baslik)
            return w;
    return nullptr;
}

void GorunumPenceresi::yenile()
{
    // Automatic sizing is a choice of mixed venues only; elsewhere the
    // stored flag does not hide the chosen size.
    const bool karmaSalon = karma(_a.paket);
    const bool otomatik = karmaSalon && _a.kartOtomatik;
    const KartBoyutu boyutlar[] = {KartBoyutu::kucuk, KartBoyutu::orta, KartBoyutu::buyuk};
    for (int i = 0; i < 3; ++i)
        _boyutlar[i]->seciliAyarla(!otomatik && _a.kartBoyutu == boyutlar[i]);
    _boyutlar[3]->setVisible(karmaSalon);
    _boyutlar[3]->seciliAyarla(otomatik);
    _otomatikNotu->setVisible(otomatik);
    const KartSirasi siralar[] = {KartSirasi::masa, KartSirasi::durum, KartSirasi::kalan};
    for (int i = 0; i < 3; ++i)
        _siralar[i]->seciliAyarla(_a.kartSirasi == siralar[i]);
    for (qsizetype i = 0; i < _anahtarlar.size(); ++i)
        _anahtarlar[i]->ayarla(_a.*_alanlar[i]);
}
