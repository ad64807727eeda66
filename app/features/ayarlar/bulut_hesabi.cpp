#include "features/ayarlar/bulut_hesabi.h"

#include "core/saat.h"
#include "data/dare_store.h"
#include "data/dosya_yazici.h"
#include "data/kalici_kayit.h"
#include "features/ayarlar/bos_baslat.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QString tarihSaat(const Tarih& t)
{
    return widgets::tarihKisa(t) + u' ' + ortak::dakikaSaat(t.toLocal().gunDakikasi());
}

QProgressBar* inceCubuk()
{
    auto* c = new QProgressBar;
    c->setRange(0, 0);
    c->setTextVisible(false);
    c->setFixedHeight(4);
    return c;
}

} // namespace

QString BulutHesabi::dosyaAdi(const Tarih& an)
{
    const Tarih t = an.toLocal();
    return u"bulut_%1%2%3_%4%5.json"_s.arg(t.yil(), 4, 10, QChar(u'0'))
        .arg(t.ay(), 2, 10, QChar(u'0'))
        .arg(t.gun(), 2, 10, QChar(u'0'))
        .arg(t.saat(), 2, 10, QChar(u'0'))
        .arg(t.dakika(), 2, 10, QChar(u'0'));
}

QString BulutHesabi::yedekAdi(const BulutYedegi& y)
{
    QString s = u"Dare"_s;
    if (y.buBilgisayar)
        s += u" (bu bilgisayar)"_s;
    if (!y.isletmeAdi.isEmpty())
        s += u" · "_s + y.isletmeAdi;
    return s;
}

BulutHesabi::BulutHesabi(Bulut* bulut, KaliciKayit* kayit, QWidget* parent)
    : AyarBolumu(parent), _bulut(bulut), _kayit(kayit), _duzen(new QVBoxLayout(this))
{
    _duzen->setContentsMargins(0, 0, 0, 0);
    if (bulut)
        connect(bulut, &Bulut::durumDegisti, this, &BulutHesabi::yenile);
    kur();
}

std::optional<QString> BulutHesabi::gorunenMesaj() const
{
    if (_mesaj)
        return _mesaj;
    if (_bulut && _bulut->girisYapildi() && _bulut->yedekHatasi)
        return _bulut->yedekHatasi;
    return std::nullopt;
}

void BulutHesabi::kur()
{
    if (_icerik) {
        _duzen->removeWidget(_icerik);
        _icerik->hide();
        _icerik->deleteLater();
    }
    _eposta = _sifre = nullptr;
    _mesajAlani = nullptr;
    _mesajYazi = nullptr;
    _cubuk = nullptr;
    _giris = _unuttum = _simdi = _liste = _cikis = nullptr;
    _yedekSatiri = _degisiklikBasligi = nullptr;
    _yedekAdlari.clear();
    _yukle.clear();

    const DareRenk& r = renk();
    if (!_bulut) {
        _icerik = new Panel(u"Bulut hesabı"_s, QString(), nullptr,
                            new BosDurum(u"Kayıt klasörüne ulaşılamadığı için bulut kullanılamıyor."_s));
        _duzen->addWidget(_icerik);
        return;
    }

    auto* govde = new QWidget;
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);

    _mesajYazi = duzYazi(QString(), 13, 600, r.uyari);
    _mesajYazi->setWordWrap(true);
    _mesajAlani = new Kutu(_mesajYazi, QMargins(12, 8, 12, 8), r.uyariAcik, r.uyariKenar);
    _cubuk = inceCubuk();

    _girisFormu = !_bulut->girisYapildi();
    QString altBaslik;
    if (_girisFormu) {
        altBaslik = u"İşletmenin hesabıyla giriş yapınca bütün veri otomatik olarak buluta yedeklenir. Bilgisayar "
                    u"bozulsa da veri kaybolmaz; başka bilgisayara geçince buradan geri yüklenir. İnternet kesilse de "
                    u"kasa çalışmaya devam eder."_s;
        MetinKutusu::Ayar e;
        e.etiket = u"E-posta"_s;
        _eposta = new MetinKutusu(_epostaMetni, [this](const QString& t) { _epostaMetni = t; }, e);
        l->addWidget(_eposta);
        MetinKutusu::Ayar s;
        s.etiket = u"Şifre (en az 6 karakter)"_s;
        s.gizli = true;
        _sifre = new MetinKutusu(_sifreMetni, [this](const QString& t) { _sifreMetni = t; }, s);
        l->addWidget(_sifre);
        l->addWidget(_mesajAlani);
        _giris = new QPushButton(u"Giriş yap"_s);
        _giris->setProperty("dolu", true);
        connect(_giris, &QPushButton::clicked, this, [this] {
            const QString eposta = _epostaMetni;
            const QString sifre = _sifreMetni;
            islem([this, eposta, sifre](Bulut::Bitince b) { _bulut->_hesapIstegi(eposta, sifre, std::move(b)); },
                  u"Giriş yapıldı. Veri yedekleniyor."_s);
        });
        l->addWidget(_giris, 0, Qt::AlignLeft);
        _unuttum = new QPushButton(u"Şifremi unuttum"_s);
        _unuttum->setFlat(true);
        connect(_unuttum, &QPushButton::clicked, this, [this] {
            const QString eposta = _epostaMetni;
            islem([this, eposta](Bulut::Bitince b) { _bulut->sifreSifirla(eposta, std::move(b)); },
                  u"Şifre sıfırlama bağlantısı e-postana gönderildi. Gelen kutunda yoksa diğer klasörlere bak."_s);
        });
        l->addWidget(_unuttum, 0, Qt::AlignLeft);
        l->addWidget(_cubuk);
        // On a short page the form is squeezed: the boxes keep a whole line
        // of text and the button its whole label, and the page scrolls.
        for (MetinKutusu* m : {_eposta, _sifre}) {
            QLineEdit* alan = m->satirAlani();
            alan->ensurePolished();
            alan->setMinimumHeight(qMax(alan->sizeHint().height(), alan->fontMetrics().height() + 16));
        }
        _unuttum->ensurePolished();
        _unuttum->setMinimumSize(_unuttum->sizeHint());
        govde->setMaximumWidth(420 - 32);
    } else {
        altBaslik = u"Veri değiştikçe en fazla dakikada bir buluta yedeklenir. İnternet yoksa bağlantı gelince "
                    u"yedeklenir."_s;
        auto* durum = new QHBoxLayout;
        durum->setSpacing(12);
        auto* bulutIkonu = new QLabel;
        const bool bagli = _bulut->bagli();
        const QPixmap p = simge(bagli ? Simge::onay : Simge::kapat, DareRenk::c(bagli ? r.basari : r.uyari), 28)
                              .pixmap(28, 28);
        bulutIkonu->setPixmap(p);
        durum->addWidget(bulutIkonu, 0, Qt::AlignTop);
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(duzYazi(_bulut->eposta.value_or(QString()), 15, 700, r.yazi));
        const QString satir = _bulut->yedekleniyor ? u"Yedekleniyor…"_s
            : !_bulut->sonYedek                     ? u"Henüz yedeklenmedi"_s
                                                      : u"Son yedek: "_s + tarihSaat(*_bulut->sonYedek);
        _yedekSatiri = duzYazi(satir, 13, 500, r.yazi);
        yazilar->addWidget(_yedekSatiri);
        yazilar->addWidget(ayarlar::aciklama(u"Yedekler bu hesapta saklanır."_s));
        durum->addLayout(yazilar, 1);
        l->addLayout(durum);
        l->addWidget(_mesajAlani);

        const QStringList degisiklikler = _bulut->sonDegisiklikler;
        if (!degisiklikler.isEmpty() && (!_bulut->store || _bulut->store->modul(Modul::yoneticiUygulamasi))) {
            _degisiklikBasligi = duzYazi(u"Zelvanto VOG'den gelen son değişiklikler"_s, 14, 700, r.yazi);
            l->addWidget(_degisiklikBasligi);
            for (const QString& d : degisiklikler.mid(0, 8)) {
                auto* y = duzYazi(d, 13, 400, r.yazi);
                y->setWordWrap(true);
                l->addWidget(y);
            }
        }

        auto* dugmeler = new QHBoxLayout;
        dugmeler->setSpacing(8);
        _simdi = new QPushButton(u"Şimdi yedekle"_s);
        _simdi->setProperty("dolu", true);
        connect(_simdi, &QPushButton::clicked, this, [this] {
            islem([this](Bulut::Bitince b) { _bulut->yedekle(true, std::move(b)); }, u"Buluta yedeklendi."_s);
        });
        _liste = new QPushButton(u"Buluttaki yedekler"_s);
        connect(_liste, &QPushButton::clicked, this, &BulutHesabi::yedekleriGetir);
        _cikis = new QPushButton(u"Çıkış yap"_s);
        _cikis->setFlat(true);
        connect(_cikis, &QPushButton::clicked, this, [this] {
            QPointer<BulutHesabi> gozcu(this);
            if (!widgets::onayIste(this, u"Bulut hesabından çıkılsın mı? Veri bu bilgisayarda kalır, yedekleme durur."_s)
                || !gozcu || !_bulut)
                return;
            _yedekler.reset();
            _mesaj.reset();
            _bulut->cikisYap();
        });
        dugmeler->addWidget(_simdi);
        dugmeler->addWidget(_liste);
        dugmeler->addWidget(_cikis);
        dugmeler->addStretch(1);
        l->addLayout(dugmeler);
        l->addWidget(_cubuk);

        if (_yedekler) {
            l->addSpacing(4);
            l->addWidget(new Baslik(u"Buluttaki yedekler"_s));
            if (_yedekler->isEmpty())
                l->addWidget(new BosDurum(u"Bu hesapta yedek yok."_s));
            for (const BulutYedegi& y : std::as_const(*_yedekler)) {
                auto* satirW = new QWidget;
                auto* s = new QHBoxLayout(satirW);
                s->setContentsMargins(0, 0, 0, 0);
                s->setSpacing(10);
                auto* ikon = new QLabel;
                ikon->setPixmap(cerceveSimgesi(CerceveSimgesi::izgara, DareRenk::c(r.yaziSoluk), 18).pixmap(18, 18));
                s->addWidget(ikon);
                auto* ad = duzYazi(yedekAdi(y), 14, 600, r.yazi);
                _yedekAdlari << ad;
                s->addWidget(ad, 1);
                s->addWidget(duzYazi(y.tarih ? tarihSaat(*y.tarih) : QString(), 13, 400, r.yaziSoluk));
                auto* yukle = new QPushButton(u"Bu yedeği yükle"_s);
                yukle->setFlat(true);
                connect(yukle, &QPushButton::clicked, this, [this, y] { geriYukle(y); });
                _yukle << yukle;
                s->addWidget(yukle);
                l->addWidget(satirW);
            }
        }
    }
    _icerik = new Panel(u"Bulut hesabı"_s, altBaslik, nullptr, govde);
    if (_girisFormu) {
        // Its whole width, not the width of its widest child: narrower, the
        // description wraps into a tall column beside an empty page.
        _icerik->setFixedWidth(420);
        // Placed at its size hint, which knows nothing of the wrapped
        // description: the form takes the height its width needs, so the
        // boxes and the last button are not squeezed.
        if (const int h = _icerik->heightForWidth(420); h > 0)
            _icerik->setMinimumHeight(h);
    }
    _duzen->addWidget(_icerik, 0, Qt::AlignLeft | Qt::AlignTop);
    mesajGuncelle();
}

void BulutHesabi::mesajGuncelle()
{
    if (!_mesajAlani)
        return;
    const auto m = gorunenMesaj();
    _mesajYazi->setText(m.value_or(QString()));
    _mesajAlani->setVisible(m.has_value() && !m->isEmpty());
    _cubuk->setVisible(_mesgul);
    for (QPushButton* d : {_giris, _unuttum, _liste})
        if (d)
            d->setEnabled(!_mesgul);
    if (_simdi)
        _simdi->setEnabled(!_bulut->yedekleniyor);
    for (QPushButton* d : std::as_const(_yukle))
        d->setEnabled(!_mesgul);
}

void BulutHesabi::yenile()
{
    // The sign-in form keeps what is typed in it; the signed-in panel has
    // nothing typed and is drawn anew.
    if (_bulut && _girisFormu && !_bulut->girisYapildi() && _eposta) {
        mesajGuncelle();
        return;
    }
    kur();
}

void BulutHesabi::islem(std::function<void(Bulut::Bitince)> is, const QString& basari)
{
    if (!_bulut)
        return;
    _mesgul = true;
    _mesaj.reset();
    yenile();
    QPointer<BulutHesabi> gozcu(this);
    is([gozcu, basari](const std::optional<QString>& sonuc) {
        if (!gozcu)
            return;
        gozcu->_mesgul = false;
        gozcu->_mesaj = sonuc;
        gozcu->yenile();
        if (!sonuc)
            widgets::bildir(gozcu, basari);
    });
}

void BulutHesabi::yedekleriGetir()
{
    if (!_bulut)
        return;
    _mesgul = true;
    _mesaj.reset();
    yenile();
    QPointer<BulutHesabi> gozcu(this);
    _bulut->yedekler([gozcu](const std::optional<QList<BulutYedegi>>& liste, const QString&) {
        if (!gozcu)
            return;
        if (liste)
            gozcu->_yedekler = liste;
        else
            gozcu->_mesaj = u"Bulut yedekleri alınamadı. İnternet bağlantısını kontrol et."_s;
        gozcu->_mesgul = false;
        gozcu->yenile();
    });
}

void BulutHesabi::geriYukle(const BulutYedegi& yedek)
{
    if (!_bulut || !_kayit)
        return;
    QString soru = u"Bu bilgisayardaki bütün veri buluttaki yedeğin haline dönecek (dare"_s;
    if (yedek.tarih)
        soru += u" · "_s + tarihSaat(*yedek.tarih);
    soru += u"). Şu anki hal ayrıca saklanır. Program kapanacak; yeniden açman gerekecek. Devam edilsin mi?"_s;
    QPointer<BulutHesabi> gozcu(this);
    if (!widgets::onayIste(this, soru) || !gozcu)
        return;
    _mesgul = true;
    _mesaj.reset();
    yenile();
    QPointer<KaliciKayit> kayit = _kayit;
    _bulut->indir(yedek, [gozcu, kayit](const std::optional<json::Object>& belge, const QString& indirmeHatasi) {
        const auto hata = [&]() -> std::optional<QString> {
            if (!belge)
                return indirmeHatasi;
            const json::Value* dare = belge->if_contains("dare");
            if (!dare || !dare->is_object())
                return u"yedek bozuk"_s;
            if (!kayit)
                return u"kayıt kapandı"_s;
            const QString klasor = kayit->yedekKlasoru();
            if (!QDir().mkpath(klasor))
                return u"yedek klasörü açılamadı: "_s + klasor;
            // Written whole under a second name and renamed, so a cut
            // download never stands as a backup; then restored with the same
            // checks as a local backup.
            const QString dosya = klasor + u'/' + dosyaAdi(saat::simdi());
            if (auto h = dosya::guvenliYaz(dosya, json::yaz(json::Value(*belge))))
                return h;
            if (auto h = kayit->yedektenDon(dosya, ayarlar::yedekKurulurMu)) {
                QFile::remove(dosya);
                return h;
            }
            return std::nullopt;
        }();
        if (!hata) {
            bos_baslat::programiBitir(kayit);
            return;
        }
        if (!gozcu)
            return;
        gozcu->_mesgul = false;
        gozcu->_mesaj = u"Yedek indirilemedi: "_s + *hata;
        gozcu->yenile();
    });
}
