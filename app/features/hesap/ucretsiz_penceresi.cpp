#include "features/hesap/ucretsiz_penceresi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

const QStringList& UcretsizPenceresi::sebepler()
{
    static const QStringList s{u"Cihaz / kol arızası"_s, u"Oyun ya da internet sorunu"_s,
                               u"Uzun bekleme / gecikme"_s, u"Hizmet şikayeti"_s,
                               u"Görüntü / ses sorunu"_s,   u"Diğer"_s};
    return s;
}

UcretsizPenceresi::UcretsizPenceresi(QWidget* parent, qint64 alinmayacak, qint64 odenen, const AppSettings* ayarlar)
    : TemelDialog(parent, u"Ücretsiz kapat"_s)
{
    const DareRenk& r = renk();
    setObjectName(u"ucretsizPenceresi"_s);
    setMaximumWidth(520);
    setMinimumWidth(420);
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);

    auto* tutarIc = new QWidget;
    auto* tl = new QVBoxLayout(tutarIc);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->addWidget(duzYazi(u"Alınmayacak tutar"_s, 13, 600, r.uyari));
    auto* tutar = duzYazi(money::formatTl(alinmayacak), 28, 800, r.uyari);
    tutar->setObjectName(u"alinmayacak"_s);
    tl->addWidget(tutar);
    if (odenen > 0) {
        _odenen = duzYazi(u"Daha önce alınan "_s + money::formatTl(odenen) + u" ödeme aynen kalır."_s, 12, 500,
                          r.yazi);
        _odenen->setObjectName(u"oncekiOdeme"_s);
        tl->addWidget(_odenen);
    }
    l->addWidget(new Kutu(tutarIc, QMargins(14, 10, 14, 10), r.uyariAcik, r.uyariKenar));

    l->addWidget(new Baslik(u"Sebep"_s));
    auto* cipler = new QWidget;
    auto* cl = new AkisDuzeni(cipler, 6, 6);
    for (const QString& s : sebepler()) {
        auto* c = new Secim(s, false, [this, s] {
            _sebep = s;
            _hataMetni.clear();
            guncelle();
        });
        c->setObjectName(u"sebep:"_s + s);
        _cipler << c;
        cl->addWidget(c);
    }
    l->addWidget(cipler);

    _notEtiketi = duzYazi(QString(), 12, 600, r.yaziSoluk);
    l->addWidget(_notEtiketi);
    MetinKutusu::Ayar na;
    na.satir = 2;
    _not = new MetinKutusu(QString(), [this](const QString&) {}, na);
    _not->setObjectName(u"ucretsizNot"_s);
    l->addWidget(_not);

    const std::optional<Kullanici> ben = ayarlar ? std::optional<Kullanici>(ayarlar->secili) : std::nullopt;
    const bool yetkili = !ayarlar || ayarlar->secili.yapabilir(Yetki::ucretsizKapatma);
    if (!yetkili) {
        const QString ad = ben && !ben->ad.isEmpty() ? ben->ad : u"Bu kullanıcı"_s;
        _yetki = duzYazi(ad + u" ücretsiz kapatma yetkisine sahip değil; devam edince yönetici onayı istenir (kasada "
                              u"PIN ya da telefondan)."_s,
                         12, 500, r.uyari);
        _yetki->setWordWrap(true);
        l->addWidget(_yetki);
    }
    _hata = duzYazi(QString(), 13, 700, r.uyari);
    _hata->setObjectName(u"ucretsizHata"_s);
    l->addWidget(_hata);
    auto* bilgi = duzYazi(u"Bu işlem gün sonu raporuna \"ücretsiz\" olarak geçer ve yönetici uygulamasına bildirim "
                          u"gider."_s,
                          12, 400, r.yaziSoluk);
    bilgi->setWordWrap(true);
    l->addWidget(bilgi);

    _ic = ic;
    _kaydirma = new KesmeyenKaydirma;
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setWidget(ic);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    icerik()->addWidget(_kaydirma);

    QPushButton* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _tamam = dugmeEkle(u"Ücretsiz kapat"_s, true);
    _tamam->setObjectName(u"ucretsizTamam"_s);
    _tamam->setStyleSheet(u"QPushButton { background: %1; border-color: %1; color: %2; }"_s.arg(
        DareRenk::c(r.uyari).name(), DareRenk::c(okunur_yazi::uzerinde(r.uyari)).name()));
    connect(_tamam, &QPushButton::clicked, this, &UcretsizPenceresi::tamam);
    guncelle();
}

void UcretsizPenceresi::guncelle()
{
    for (Secim* c : _cipler)
        c->seciliAyarla(_sebep && c->etiket() == *_sebep);
    _notEtiketi->setText(_sebep == u"Diğer"_s ? u"Açıklama (zorunlu)"_s : u"Açıklama (isteğe bağlı)"_s);
    _hata->setText(_hataMetni);
    _hata->setVisible(!_hataMetni.isEmpty());
    // Scrolls only when taller than the screen allows.
    const QScreen* ekran = screen();
    const int sinir = ekran ? ekran->availableGeometry().height() - 220 : 560;
    _ic->adjustSize();
    _kaydirma->setMinimumHeight(std::min(_ic->sizeHint().height(), std::max(200, sinir)));
    adjustSize();
}

void UcretsizPenceresi::tamam()
{
    const QString not_ = _not->metin().trimmed();
    if (!_sebep)
        _hataMetni = u"Sebep seç."_s;
    else if (*_sebep == u"Diğer"_s && not_.size() < 5)
        _hataMetni = u"\"Diğer\" için kısa bir açıklama yaz."_s;
    else {
        _sonuc = Sonuc{*_sebep, not_};
        accept();
        return;
    }
    guncelle();
}
