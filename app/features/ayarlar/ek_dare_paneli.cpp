#include "features/ayarlar/ek_dare_paneli.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/ek_dare_ayari.h"
#include "data/kalici_kayit.h"
#include "data/net/ek_dare_sunucusu.h"
#include "features/baslangic/baslangic.h"
#include "features/excel/excel_aktarimi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"
#include "features/shell/yapi_taslari.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The register's mark: a small filled till in the row's colour.
class KasaIsareti final : public QWidget
{
public:
    explicit KasaIsareti(QRgb renk, QWidget* parent = nullptr) : QWidget(parent), _renk(renk)
    {
        setFixedSize(22, 22);
    }
    QRgb renk() const { return _renk; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(_renk));
        p.drawRoundedRect(QRectF(2, 9, 18, 11), 2, 2);   // the drawer
        p.drawRoundedRect(QRectF(5, 2, 12, 6), 1.5, 1.5); // the screen
    }

private:
    QRgb _renk;
};

QLabel* kucukYazi(const QString& metin)
{
    return duzYazi(metin, 12, 400, renk().yaziSoluk);
}

} // namespace

EkDarePaneli::Kapanis EkDarePaneli::Kapanis::program()
{
    Kapanis k;
    KaliciKayit* kayit = program::kaliciKayit();
    k.klasor = kayit ? kayit->klasor() : QString();
    k.kaydet = [kayit](std::function<void(const std::optional<QString>&)> bitince) {
        ExcelAktarimi::kapanistaBitir();
        if (!kayit) {
            bitince(std::nullopt);
            return;
        }
        kayit->kapanistaKaydet([kayit, bitince](const std::optional<QString>& hata) {
            if (!hata)
                kayit->kapanisYaz();
            else
                ExcelAktarimi::kapanisVazgecildi(); // the program goes on
            bitince(hata);
        });
    };
    k.bitir = [] { QCoreApplication::exit(0); };
    k.vazgec = [kayit] {
        ExcelAktarimi::kapanisVazgecildi();
        if (kayit)
            kayit->canliBaslat();
    };
    return k;
}

EkDarePaneli::EkDarePaneli(AppSettings& a, EkDareSunucusu* sunucu, Kapanis kapanis, QWidget* parent)
    : AyarBolumu(parent), _a(a), _sunucu(sunucu), _kapanis(std::move(kapanis))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(16);

    auto* ust = new QWidget;
    auto* ul = new QVBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(12);
    _anahtar = new AyarAnahtari(u"Bu kasaya ek kasa bağlanabilsin"_s, u"Açıkken ek kasalar bu bilgisayarı ağda bulur."_s,
                                _a.modulAcik(Modul::ekDare),
                                [this](bool acik) { _a.modulDegistir(Modul::ekDare, acik); });
    ul->addWidget(_anahtar);
    _blokYeri = new QVBoxLayout;
    _blokYeri->setContentsMargins(0, 0, 0, 0);
    ul->addLayout(_blokYeri);
    l->addWidget(new Panel(u"Ek kasa"_s,
                           u"Salondaki ikinci bir bilgisayardan sade ekranla masa açma-kapatma, süre ekleme, ürün, "
                           u"masa değiştirme, ödeme ve jeton satışı. Bütün kayıt bu (ana) kasada tutulur; ek kasa "
                           u"salonun ağı üzerinden bağlanır, internet gerekmez."_s,
                           nullptr, ust));

    auto* alt = new QWidget;
    auto* al = new QHBoxLayout(alt);
    al->setContentsMargins(0, 0, 0, 0);
    _ekKasaYap = new QPushButton(u"Bu bilgisayarı ek kasa yap"_s);
    connect(_ekKasaYap, &QPushButton::clicked, this, &EkDarePaneli::ekKasaYap);
    al->addWidget(_ekKasaYap);
    al->addStretch(1);
    l->addWidget(new Panel(u"Bu bilgisayar ek kasa olsun"_s,
                           u"Salondaki ikinci bilgisayarda kullan: program açılınca ana kasayı ağda bulur, kodla "
                           u"eşleşir."_s,
                           nullptr, alt));

    connect(&_a, &AppSettings::degisti, this, &EkDarePaneli::yenile);
    if (_sunucu) {
        connect(_sunucu, &EkDareSunucusu::degisti, this, &EkDarePaneli::yenile);
        QPointer<EkDarePaneli> ben(this);
        _sunucu->adresler([ben](const QStringList& l) {
            if (!ben)
                return;
            ben->_adresler = l;
            ben->yenile();
        });
    }
    yenile();
}

QString EkDarePaneli::masaYazisi(const std::optional<QStringList>& masalar)
{
    if (!masalar)
        return u"bütün masalar"_s;
    if (masalar->isEmpty())
        return u"henüz masa verilmedi"_s;
    return QString::number(masalar->size()) + u" masa"_s;
}

void EkDarePaneli::yenile()
{
    _anahtar->ayarla(_a.modulAcik(Modul::ekDare));
    blokKur();
}

void EkDarePaneli::blokKur()
{
    if (_blok) {
        _satirlar.clear();
        _kod = _adres = _hata = nullptr;
        _yeniKod = nullptr;
        _blok->hide();
        _blok->deleteLater();
        _blok = nullptr;
    }
    if (!_a.modulAcik(Modul::ekDare) || !_sunucu)
        return;
    const DareRenk& r = renk();
    _blok = new QWidget;
    auto* l = new QVBoxLayout(_blok);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);

    if (const auto& h = _sunucu->hata()) {
        _hata = duzYazi(*h, 13, 700, r.uyari);
        _hata->setWordWrap(true);
        l->addWidget(_hata);
    }

    auto* kodSatiri = new QHBoxLayout;
    auto* kodSutunu = new QVBoxLayout;
    kodSutunu->addWidget(kucukYazi(u"Eşleştirme kodu"_s));
    _kod = duzYazi(_a.ekDareKoduAl(), 30, 900, r.ana, nullptr, 6);
    kodSutunu->addWidget(_kod);
    kodSatiri->addLayout(kodSutunu);
    _yeniKod = new QPushButton(simge(Simge::geriAl, DareRenk::c(r.ana)), u"Yeni kod"_s);
    _yeniKod->setProperty("duz", true);
    connect(_yeniKod, &QPushButton::clicked, this, [this] { _a.ekDareKoduYenile(); });
    kodSatiri->addWidget(_yeniKod, 0, Qt::AlignBottom);
    kodSatiri->addStretch(1);
    auto* adresSutunu = new QVBoxLayout;
    adresSutunu->addWidget(kucukYazi(u"Bu kasanın adresi"_s), 0, Qt::AlignRight);
    _adres = duzYazi(_adresler.isEmpty() ? u"—"_s : _adresler.join(u"  ·  "_s), 13, 700, r.yazi);
    adresSutunu->addWidget(_adres, 0, Qt::AlignRight);
    kodSatiri->addLayout(adresSutunu);
    l->addLayout(kodSatiri);
    l->addWidget(kucukYazi(
        u"Ek kasada kodu yazınca eşleşir. Kod yenilense de eşleşmiş ek kasalar çalışmaya devam eder."_s));

    l->addWidget(duzYazi(u"Eşleşmiş ek kasalar"_s, 14, 700, r.yazi));
    if (_a.ekKasalar.isEmpty())
        l->addWidget(new BosDurum(u"Henüz ek kasa yok."_s));
    const Tarih simdi = saat::simdi();
    for (const EkDareCihazi& c : _a.ekKasalar) {
        const bool bagli = _sunucu->bagli(c.id, simdi);
        const QRgb renkAdi = bagli ? r.basari : r.yaziSoluk;
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 4, 0, 4);
        sl->addWidget(new KasaIsareti(renkAdi));
        auto* yazilar = new QVBoxLayout;
        Satir s;
        s.id = c.id;
        s.ad = duzYazi(c.ad, 14, 700, r.yazi);
        s.durum = duzYazi((bagli ? u"Bağlı"_s : u"Bağlı değil"_s) + u" · "_s + masaYazisi(c.masalar), 12, 400, renkAdi);
        yazilar->addWidget(s.ad);
        yazilar->addWidget(s.durum);
        sl->addLayout(yazilar, 1);
        s.masalar = new QPushButton(u"Masalar"_s);
        s.masalar->setProperty("duz", true);
        s.adlandir = new QPushButton(simge(Simge::kalem, DareRenk::c(r.yaziSoluk)), QString());
        s.adlandir->setProperty("duz", true);
        s.adlandir->setToolTip(u"Adını değiştir"_s);
        s.kaldir = new QPushButton(simge(Simge::cop, DareRenk::c(r.uyari)), QString());
        s.kaldir->setProperty("duz", true);
        s.kaldir->setToolTip(u"Kaldır"_s);
        const QString id = c.id;
        // The block is drawn anew every two seconds while registers are
        // seen; a dialog opens on a later turn, so its button may go while
        // the dialog is up.
        const auto sonra = [this](std::function<void()> is) { QTimer::singleShot(0, this, std::move(is)); };
        connect(s.masalar, &QPushButton::clicked, this, [this, id, sonra] { sonra([this, id] { masalariSor(id); }); });
        connect(s.adlandir, &QPushButton::clicked, this, [this, id, sonra] { sonra([this, id] { adlandir(id); }); });
        connect(s.kaldir, &QPushButton::clicked, this, [this, id, sonra] { sonra([this, id] { kaldir(id); }); });
        sl->addWidget(s.masalar);
        sl->addWidget(s.adlandir);
        sl->addWidget(s.kaldir);
        l->addWidget(satir);
        _satirlar.append(s);
    }
    _blokYeri->addWidget(_blok);
}

void EkDarePaneli::masalariSor(const QString& id)
{
    if (!_sunucu)
        return;
    std::optional<EkDareCihazi> kasa;
    for (const EkDareCihazi& c : _a.ekKasalar)
        if (c.id == id)
            kasa = c;
    if (!kasa)
        return;
    // Every station, not only the visible ones, grouped by room in the
    // order rooms first occur.
    QList<EkDareMasaPenceresi::Oda> odalar;
    for (const Station& st : _sunucu->store().masalar) {
        auto oda = std::find_if(odalar.begin(), odalar.end(), [&st](const auto& o) { return o.ad == st.alan; });
        if (oda == odalar.end()) {
            odalar.append({st.alan, {}, {}});
            oda = odalar.end() - 1;
        }
        oda->masalar.append({st.id, st.name});
        oda->turler.append(st.psType);
    }
    Modal<EkDareMasaPenceresi> p(this, kasa->ad, odalar, kasa->masalar);
    if (!p.kabul() || !_sunucu)
        return;
    _sunucu->ekDareMasalari(id, p->sonuc());
}

void EkDarePaneli::adlandir(const QString& id)
{
    QString ad;
    for (const EkDareCihazi& c : _a.ekKasalar)
        if (c.id == id)
            ad = c.ad;
    QPointer<EkDarePaneli> ben(this);
    Modal<TemelDialog> tutucu(this, u"Ek kasanın adı"_s);
    TemelDialog& p = *tutucu;
    MetinKutusu::Ayar ayar;
    ayar.odakla = true;
    auto* kutu = new MetinKutusu(ad, {}, ayar);
    p.icerik()->addWidget(kutu);
    connect(p.dugmeEkle(u"Vazgeç"_s, false, true), &QPushButton::clicked, &p, &QDialog::reject);
    connect(p.dugmeEkle(u"Kaydet"_s, true), &QPushButton::clicked, &p, &QDialog::accept);
    if (tutucu.exec() != QDialog::Accepted || !ben || !_sunucu)
        return;
    _sunucu->ekDareAdlandir(id, kutu->metin());
}

void EkDarePaneli::kaldir(const QString& id)
{
    QString ad;
    for (const EkDareCihazi& c : _a.ekKasalar)
        if (c.id == id)
            ad = c.ad;
    QPointer<EkDarePaneli> ben(this);
    if (!widgets::onayIste(this, ad + u" kaldırılsın mı? Bir daha bağlanmak için yeniden eşleşmesi gerekir."_s,
                           u"Kaldır"_s))
        return;
    if (ben && _sunucu)
        _sunucu->ekDareSil(id);
}

void EkDarePaneli::ekKasaYap()
{
    QPointer<EkDarePaneli> ben(this);
    if (!widgets::onayIste(this,
                           u"Bu bilgisayar ek kasa olsun mu?\n\nEk kasa kendi kaydını tutmaz; masaları ana kasadan "
                           u"görür, işlemleri ana kasaya yaptırır. Bu bilgisayardaki kasa verisi silinmez, \"ana kasa "
                           u"yap\" deyince geri gelir.\n\nProgram kapanır; yeniden açtığında ek kasa kurulumu gelir."_s,
                           u"Ek kasa yap"_s)
        || !ben)
        return;
    // The venue's data is saved the way a normal close saves it before
    // the program ends; ending at once would lose what is not yet on disk.
    const Kapanis k = _kapanis;
    k.kaydet([ben, k](const std::optional<QString>& hata) {
        if (hata) {
            gunluk::yaz(u"kayit", u"ek kasaya geçerken kaydedilemedi: "_s + *hata);
            if (ben)
                widgets::uyariGoster(ben, u"Kayıt yapılamadı"_s,
                                     u"Veriler kaydedilemedi: "_s + *hata
                                         + u"\n\nBu bilgisayar ek kasa yapılmadı; yeniden dene."_s);
            return;
        }
        if (!EkDareAyari{}.yaz(k.klasor)) {
            gunluk::yaz(u"kayit", u"ek kasaya geçilemedi: eşleşme dosyası yazılamadı"_s);
            // The closing mark is already on the disk: the program goes on.
            if (k.vazgec)
                k.vazgec();
            if (ben)
                widgets::uyariGoster(ben, u"Ek kasa yapılamadı"_s, u"Eşleşme dosyası yazılamadı."_s);
            return;
        }
        k.bitir();
    });
}

// --- the allowed-tables dialog -------------------------------------------

EkDareMasaPenceresi::EkDareMasaPenceresi(const QString& kasaAdi, const QList<Oda>& odalar,
                                         const std::optional<QStringList>& secili, QWidget* parent)
    : QDialog(parent), _odalar(odalar), _butun(!secili), _secili(secili.value_or(QStringList()))
{
    setWindowTitle(kasaAdi + u" · yönetebileceği masalar"_s);
    auto* l = new QVBoxLayout(this);
    l->addWidget(duzYazi(kasaAdi + u" · yönetebileceği masalar"_s, 16, 700, renk().yazi));
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    ic->setFixedWidth(560);
    _govde = new QVBoxLayout(ic);
    _govde->setContentsMargins(0, 0, 0, 0);
    kaydirma->setWidget(ic);
    // The chips' grid is as wide as its content: the dialog opens showing
    // all of it, and scrolls only downwards.
    kaydirma->setMinimumWidth(ic->width() + kaydirma->verticalScrollBar()->sizeHint().width());
    kaydirma->setMinimumHeight(320);
    l->addWidget(kaydirma, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    auto* vazgec = new QPushButton(u"Vazgeç"_s);
    vazgec->setProperty("duz", true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = new QPushButton(u"Kaydet"_s);
    _kaydet->setProperty("dolu", true);
    _kaydet->setDefault(true);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
    dugmeler->addWidget(vazgec);
    dugmeler->addWidget(_kaydet);
    l->addLayout(dugmeler);
    ciz();
}

std::optional<QStringList> EkDareMasaPenceresi::sonuc() const
{
    if (_butun)
        return std::nullopt;
    QStringList l;
    for (const Oda& o : _odalar)
        for (const auto& [id, ad] : o.masalar)
            if (_secili.contains(id))
                l << id;
    return l;
}

void EkDareMasaPenceresi::butunAyarla(bool butun)
{
    _butun = butun;
    ciz();
}

void EkDareMasaPenceresi::masayiDegistir(const QString& id)
{
    if (!_secili.removeAll(id))
        _secili.append(id);
    ciz();
}

void EkDareMasaPenceresi::odayiDegistir(int oda)
{
    if (oda < 0 || oda >= _odalar.size())
        return;
    const Oda& o = _odalar[oda];
    bool hepsi = true;
    for (const auto& [id, ad] : o.masalar)
        hepsi = hepsi && _secili.contains(id);
    for (const auto& [id, ad] : o.masalar) {
        _secili.removeAll(id);
        if (!hepsi)
            _secili.append(id);
    }
    ciz();
}

void EkDareMasaPenceresi::ciz()
{
    if (_icerik) {
        _icerik->hide();
        _icerik->deleteLater();
    }
    _odaDugmeleri.clear();
    _masaSecimleri.clear();
    _icerik = new QWidget;
    auto* l = new QVBoxLayout(_icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* secim = new QHBoxLayout;
    _butunSecim = new Secim(u"Bütün masalar"_s, _butun, [this] { butunAyarla(true); });
    _seciliSecim = new Secim(u"Seçtiğim masalar"_s, !_butun, [this] { butunAyarla(false); });
    secim->addWidget(_butunSecim);
    secim->addWidget(_seciliSecim);
    secim->addStretch(1);
    l->addLayout(secim);
    if (_butun) {
        l->addWidget(duzYazi(u"Yeni eklenen masalar da bu ek kasada görünür."_s, 12, 400, renk().yaziSoluk));
    } else {
        for (int i = 0; i < _odalar.size(); ++i) {
            const Oda& o = _odalar[i];
            auto* baslik = new QHBoxLayout;
            baslik->addWidget(duzYazi(o.ad, 14, 700, renk().yazi));
            auto* hepsi = new QPushButton(u"Hepsini seç / kaldır"_s);
            hepsi->setProperty("duz", true);
            connect(hepsi, &QPushButton::clicked, this, [this, i] { odayiDegistir(i); });
            _odaDugmeleri << hepsi;
            baslik->addWidget(hepsi);
            baslik->addStretch(1);
            l->addLayout(baslik);
            auto* akis = new QWidget;
            auto* al = new AkisDuzeni(akis, 8, 8);
            al->setContentsMargins(0, 0, 0, 0);
            for (int j = 0; j < o.masalar.size(); ++j) {
                const QString id = o.masalar[j].first;
                auto* s = new Secim(o.masalar[j].second, _secili.contains(id), [this, id] { masayiDegistir(id); }, true,
                                    o.turler.value(j));
                _masaSecimleri << s;
                al->addWidget(s);
            }
            l->addWidget(akis);
        }
    }
    l->addStretch(1);
    _govde->addWidget(_icerik);
    _kaydet->setEnabled(_butun || !_secili.isEmpty());
}
