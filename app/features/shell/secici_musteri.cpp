#include "features/shell/secici_musteri.h"

#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

MusteriSecDialog::MusteriSecDialog(QWidget* parent, MusteriKaynagi kaynak, const QString& baslik)
    : TemelDialog(parent, baslik), _kaynak(std::move(kaynak)), _baslik(baslik), _yigin(new QStackedWidget(this))
{
    const DareRenk& r = renk();
    icerik()->addWidget(_yigin, 1);

    // Search mode.
    auto* arama = new QWidget;
    auto* ad = new QVBoxLayout(arama);
    ad->setContentsMargins(0, 0, 0, 0);
    ad->setSpacing(10);
    MetinKutusu::Ayar aa;
    aa.ipucu = QStringLiteral("Ad, telefon ya da üye no");
    aa.odakla = true;
    _aramaKutusu = new MetinKutusu(QString(), [this](const QString& t) {
        _arama = t;
        listeyiKur();
    }, aa);
    ad->addWidget(_aramaKutusu);
    // From the search field: Down and Up through the customers, Enter picks.
    _tuslar = new SeciciTuslari(_aramaKutusu->satirAlani(),
                                {.sayi = [this] { return int(_satirlar.size()); },
                                 .vurgula =
                                     [this](int sira) {
                                         for (int i = 0; i < _satirlar.size(); ++i)
                                             _satirlar[i]->arkaAyarla(i == sira ? std::optional<QRgb>(renk().anaAcik)
                                                                                : std::nullopt);
                                         if (sira >= 0 && sira < _satirlar.size())
                                             _kaydirma->ensureWidgetVisible(_satirlar[sira], 0, 0);
                                     },
                                 .sec = [this](int sira) { satiraDokun(sira); },
                                 // A Return that finds no customer (a code
                                 // scanned here) leaves the text selected:
                                 // the next scan or name replaces it.
                                 .enterOnce =
                                     [this] {
                                         if (_satirlar.isEmpty())
                                             _aramaKutusu->satirAlani()->selectAll();
                                         return false;
                                     },
                                 .simdiki = {}});
    auto* kaydirma = _kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto* liste = new QWidget;
    _listeDuzeni = new QVBoxLayout(liste);
    _listeDuzeni->setContentsMargins(0, 0, 0, 0);
    _listeDuzeni->setSpacing(0);
    kaydirma->setWidget(liste);
    ad->addWidget(kaydirma, 1);
    _bosDurum = new BosDurum(QStringLiteral("Müşteri bulunamadı."));
    ad->addWidget(_bosDurum);
    auto* altSatir = new QHBoxLayout;
    auto* yeni = new QPushButton(simge(Simge::kisiEkle, DareRenk::c(r.yazi)), QStringLiteral("Yeni müşteri"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"));
    vazgec->setProperty("duz", true);
    altSatir->addWidget(yeni);
    altSatir->addStretch(1);
    altSatir->addWidget(vazgec);
    ad->addLayout(altSatir);
    _yigin->addWidget(arama);
    for (QPushButton* d : {yeni, vazgec})
        d->setAutoDefault(false);
    connect(yeni, &QPushButton::clicked, this, &MusteriSecDialog::yeniMusteriFormu);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);

    // New-customer form.
    auto* form = new QWidget;
    auto* fd = new QVBoxLayout(form);
    fd->setContentsMargins(0, 0, 0, 0);
    fd->setSpacing(12);
    MetinKutusu::Ayar adA;
    adA.etiket = QStringLiteral("Ad soyad");
    adA.odakla = true;
    _ad = new MetinKutusu(QString(), [this](const QString& t) { _kaydet->setEnabled(!t.trimmed().isEmpty()); }, adA);
    fd->addWidget(_ad);
    MetinKutusu::Ayar telA;
    telA.etiket = QStringLiteral("Telefon");
    _telefon = new MetinKutusu(QString(), {}, telA);
    fd->addWidget(_telefon);
    _kvkk = new QCheckBox(QStringLiteral("KVKK aydınlatma metni okundu, onay alındı"));
    fd->addWidget(_kvkk);
    fd->addWidget(duzYazi(QStringLiteral("Kiralama ve güven puanı için gerekli."), 12, 400, r.yaziSoluk));
    fd->addStretch(1);
    auto* formDugmeleri = new QHBoxLayout;
    _geri = new QPushButton(QStringLiteral("Geri"));
    _geri->setProperty("duz", true);
    _kaydet = new QPushButton(QStringLiteral("Kaydet ve seç"));
    _kaydet->setProperty("dolu", true);
    _kaydet->setEnabled(false);
    formDugmeleri->addWidget(_geri);
    formDugmeleri->addStretch(1);
    formDugmeleri->addWidget(_kaydet);
    fd->addLayout(formDugmeleri);
    _yigin->addWidget(form);
    _geri->setAutoDefault(false);
    _kaydet->setAutoDefault(false);
    connect(_geri, &QPushButton::clicked, this, [this] {
        basligiDegistir(_baslik);
        sayfaGoster(0);
    });
    connect(_kaydet, &QPushButton::clicked, this, &MusteriSecDialog::kaydet);

    sayfaGoster(0);
    listeyiKur();
}

// The dialog takes the height of the page it shows: the search page keeps
// room for its list (and the size it had when the form was opened), the
// form is only as tall as its fields and buttons. A dialog on screen keeps
// its centre.
void MusteriSecDialog::sayfaGoster(int sayfa)
{
    const bool formaGecis = sayfa == 1 && _yigin->currentIndex() != 1;
    if (formaGecis && isVisible())
        _aramaBoyu = size();
    _yigin->setCurrentIndex(sayfa);
    // The hidden page's height does not count in the stack's size.
    for (int i = 0; i < _yigin->count(); ++i)
        _yigin->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                         i == sayfa ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    const bool form = sayfa == 1;
    setMinimumSize(460, form ? 0 : 520);
    if (!isVisible())
        return;
    const QRect once = geometry();
    QSize yeni = once.size();
    if (form) {
        layout()->activate();
        const int gereken =
            layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : layout()->totalSizeHint().height();
        yeni.setHeight(qMax(gereken, minimumHeight()));
    } else if (_aramaBoyu.isValid()) {
        yeni = _aramaBoyu.expandedTo(minimumSize());
    }
    if (yeni == once.size())
        return;
    resize(yeni);
    move(once.x() + (once.width() - yeni.width()) / 2, once.y() + (once.height() - yeni.height()) / 2);
}

void MusteriSecDialog::aramaAyarla(const QString& metin)
{
    _aramaKutusu->metinAyarla(metin);
    _arama = metin;
    listeyiKur();
}

void MusteriSecDialog::listeyiKur()
{
    while (QLayoutItem* oge = _listeDuzeni->takeAt(0)) {
        delete oge->widget();
        delete oge;
    }
    _satirlar.clear();
    if (_tuslar)
        _tuslar->sifirla();
    _liste = _kaynak.ara ? _kaynak.ara(_arama) : QList<MusteriOzeti>();
    const DareRenk& r = renk();
    for (int i = 0; i < _liste.size(); ++i) {
        const MusteriOzeti& m = _liste[i];
        auto* sol = new QWidget;
        auto* sd = new QVBoxLayout(sol);
        sd->setContentsMargins(0, 0, 0, 0);
        sd->setSpacing(1);
        sd->addWidget(duzYazi(m.ad, 14, 700, r.yazi));
        sd->addWidget(duzYazi(m.telefon.isEmpty() ? QStringLiteral("—") : m.telefon, 12, 400, r.yaziSoluk));
        QList<QWidget*> hucreler{sol};
        QList<int> agirlik{3};
        if (_kaynak.bilgi) {
            auto* bilgi = duzYazi(_kaynak.bilgi(m), 13, 600, r.yaziSoluk);
            bilgi->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            hucreler << bilgi;
            agirlik << 2;
        }
        auto* satir = new TabloSatiri(hucreler, agirlik, false, [this, i] { satiraDokun(i); });
        _listeDuzeni->addWidget(satir);
        _satirlar << satir;
    }
    _listeDuzeni->addStretch(1);
    _bosDurum->setVisible(_liste.isEmpty());
}

QStringList MusteriSecDialog::listelenenAdlar() const
{
    QStringList l;
    for (const MusteriOzeti& m : _liste)
        l << m.ad;
    return l;
}

int MusteriSecDialog::vurgulanan() const
{
    return _tuslar->vurgu();
}

bool MusteriSecDialog::bosDurumGorunur() const
{
    return !_bosDurum->isHidden();
}

void MusteriSecDialog::satiraDokun(int sira)
{
    if (sira < 0 || sira >= _liste.size())
        return;
    _secilen = _liste[sira].id;
    accept();
}

void MusteriSecDialog::yeniMusteriFormu()
{
    basligiDegistir(QStringLiteral("Yeni müşteri"));
    _ad->metinAyarla(_arama.trimmed());
    _kaydet->setEnabled(!_arama.trimmed().isEmpty());
    sayfaGoster(1);
    _ad->odakAlani()->setFocus();
}

bool MusteriSecDialog::formAcik() const
{
    return _yigin->currentIndex() == 1;
}

void MusteriSecDialog::kaydet()
{
    const QString ad = _ad->metin().trimmed();
    if (ad.isEmpty() || !_kaynak.kaydet)
        return;
    _secilen = _kaynak.kaydet(ad, _telefon->metin().trimmed(), _kvkk->isChecked());
    accept();
}

namespace ortak {

std::optional<QString> musteriSecPenceresi(QWidget* baglam, MusteriKaynagi kaynak, const QString& baslik)
{
    Modal<MusteriSecDialog> d(baglam, std::move(kaynak), baslik);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d->secilen();
}

} // namespace ortak
