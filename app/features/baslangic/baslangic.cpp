#include "features/baslangic/baslangic.h"

#include "core/gunluk.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/ek_dare_ayari.h"
#include "data/geri_bildirim.h"
#include "data/kalici_kayit.h"
#include "data/kayit_kurtarma.h"
#include "data/net/ek_dare_istemci.h"
#include "data/net/ag_cihazi.h"
#include "data/net/ag_tarayici.h"
#include "data/net/bulut_adresleri.h"
#include "data/net/servisler.h"
#include "data/net/soket_sunucusu.h"
#include "data/parcalar/rapor_islemleri.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "data/parcalar/olay_islemleri.h"
#include "features/ayarlar/ayar_bolumu.h"
#include "features/baslangic/kapanis_sinyali.h"
#include "features/baslangic/kok_ekranlari.h"
#include "features/baslangic/okuma_uyarisi_seridi.h"
#include "features/baslangic/panel_baglantilari.h"
#include "features/baslangic/yeni_yonetici_ekrani.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/kart_esleri_jova.h"
#include "features/dare/kart_esleri_tv.h"
#include "features/excel/excel_aktarimi.h"
#include "features/pc_kontrol/hiz_paneli.h"
#include "features/pc_kontrol/pc_ekran_penceresi.h"
#include "features/shell/cerceve/app_shell.h"
#include "features/shell/baslik_cubugu.h"
#include "features/shell/guncelleme_seridi.h"
#include "features/shell/marka.h"
#include "features/shell/tema.h"
#include "platform/host_arayuzu.h"
#include "platform/otomatik_baslat.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QStandardPaths>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The address shown on the error screen for the venue to write to.
const QString destekEposta = QStringLiteral("destek@zelvanto.com");

KaliciKayit* g_kaliciKayit = nullptr;
std::optional<std::pair<Tarih, Tarih>> g_bekleyenKesinti;
JovaSunucu* g_jovaSunucu = nullptr;
EkDareSunucusu* g_ekDareSunucusu = nullptr;
KacakBekcisi* g_kacakBekcisi = nullptr;
QorTv* g_qorTv = nullptr;
QorPool* g_qorPool = nullptr;
Bulut* g_bulut = nullptr;
std::unique_ptr<kart_esleri::JovaBaglantisi> g_kartJova;
std::unique_ptr<kart_esleri::TvBaglantisi> g_kartTv;
std::unique_ptr<YerelAgTarayici> g_agTaramasi;

QString varsayilanKlasor()
{
    // Beside the application's own folder, whether or not that exists yet.
    return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                           + QStringLiteral("/../zelvanto"));
}

} // namespace

namespace program {
KaliciKayit* kaliciKayit() { return g_kaliciKayit; }
std::optional<std::pair<Tarih, Tarih>> bekleyenKesintiAl()
{
    auto k = g_bekleyenKesinti;
    g_bekleyenKesinti.reset();
    return k;
}
JovaSunucu* jovaSunucu() { return g_jovaSunucu; }
EkDareSunucusu* ekDareSunucusu() { return g_ekDareSunucusu; }
KacakBekcisi* kacakBekcisi() { return g_kacakBekcisi; }
QorTv* qorTv() { return g_qorTv; }
QorPool* qorPool() { return g_qorPool; }
Bulut* bulut() { return g_bulut; }
} // namespace program

Baslangic::Baslangic(PencereHizmeti& pencere, QString veriKlasoru, QObject* ust)
    : QObject(ust), _pencere(pencere), _klasor(veriKlasoru.isEmpty() ? varsayilanKlasor() : std::move(veriKlasoru))
{
    // Once the application is destroyed, its event queue delivers nothing
    // more: a rewrite of the data file would stay a writing copy.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &Baslangic::kayitBitir);
}

Baslangic* Baslangic::programiBaslat(PencereHizmeti& pencere, QString veriKlasoru)
{
    auto* b = new Baslangic(pencere, std::move(veriKlasoru), QCoreApplication::instance());
    if (b->calistir()) {
        // The run goes first thing as the application is destroyed, while
        // it still stands: the network clients of the run (the cloud link,
        // the servers' peers) stop their threads then, and none of those
        // threads can deliver an event into an application half gone.
        static QPointer<Baslangic> calisan;
        calisan = b;
        qAddPostRoutine([] { delete calisan.data(); });
        return b;
    }
    delete b;
    return nullptr;
}

QString Baslangic::kilitAdi()
{
    return QStringLiteral("program.kilit");
}

void Baslangic::kayitBitir()
{
    if (!_kayit)
        return;
    if (g_kaliciKayit == _kayit.get())
        g_kaliciKayit = nullptr;
    _kayit.reset();
}

Baslangic::~Baslangic()
{
    // The references point into this run's objects; none outlives it.
    if (g_kaliciKayit == _kayit.get())
        g_kaliciKayit = nullptr;
    if (g_jovaSunucu)
        ajan_durumu::sorgu() = {};
    g_jovaSunucu = nullptr;
    g_ekDareSunucusu = nullptr;
    g_kacakBekcisi = nullptr;
    g_qorTv = nullptr;
    g_qorPool = nullptr;
    g_bulut = nullptr;
    kart_esleri::esler().jova = nullptr;
    kart_esleri::esler().pcHiziSec = {};
    kart_esleri::esler().pcEkraniniIzle = {};
    kart_esleri::esler().qorTv = nullptr;
    kart_esleri::esler().tvSurucusu = {};
    g_kartJova.reset();
    g_kartTv.reset();
    g_agTaramasi.reset();
    g_bekleyenKesinti.reset();
    ExcelAktarimi::kapanisVazgecildi();
}

bool Baslangic::calistir()
{
    // The autostart entry is written in the background of the start.
    QTimer::singleShot(0, this, [] {
        if (const auto hata = otomatik_baslat::yaz(QCoreApplication::applicationFilePath()))
            gunluk::yaz(u"kasa", QStringLiteral("açılışa eklenemedi: ") + *hata);
    });

    _pencere.baslikCubuguGizle(true);
    _pencere.baslikAyarla(QStringLiteral("zelvanto PS · Dare"));
    _pencere.minimumBoyutAyarla(1024, 640);
    _pencere.kapatmayiYakala(true);
    _pencere.kapatmaDinleyicisi([this] { kapanisIstendi(); });
    // Logout, shutdown and Ctrl+C: the same close without the question a
    // failed save would ask; nobody is there to answer it.
    connect(new KapanisSinyali(this), &KapanisSinyali::istendi, this, [this] {
        if (_kapaniyor)
            return;
        _kapaniyor = true;
        ExcelAktarimi::kapanistaBitir();
        http::SoketSunucusu::hepsininEslesenleriniYaz();
        if (!_kayit) {
            Q_EMIT kapandi();
            _pencere.yokEt();
            return;
        }
        _kayit->kapanistaKaydet([this](const std::optional<QString>& hata) {
            if (!hata)
                _kayit->kapanisYaz();
            else
                _kayit->kaydedilemediYaz();
            Q_EMIT kapandi();
            _pencere.yokEt();
        });
    });
    _pencere.buyut();
    _pencere.goster();
    _pencere.odakla();

    // A secondary register holds the folder too: its pairing and its
    // requests live there.
    if (!klasoruAl())
        return false;
    if (const auto ek = EkDareAyari::oku(_klasor)) {
        _kok = Kok::ekKasa;
        zelvantoTheme(Parlaklik::acik).uygula();
        auto* kok = new QWidget;
        auto* l = new QVBoxLayout(kok);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        l->addWidget(new PencereCubugu(ek->ad.isEmpty() ? QStringLiteral("Ek kasa") : ek->ad, &_pencere));
        // One client for the whole run; it keeps no venue data, so there is
        // nothing to save when the program ends, only requests to drop.
        auto* istemci = new EkDareIstemci(*ek, _klasor, this);
        connect(this, &Baslangic::kapandi, istemci, &EkDareIstemci::kapat);
        // The look, the brand marks and the program's icon follow the venue
        // type the main register announces. Connected before the client's
        // root exists, so the root's screens are drawn after the new look is
        // in force; the title bar takes the new mark with the theme.
        auto paket = std::make_shared<std::optional<Paket>>();
        const auto gorunumUygula = [this, istemci, paket] {
            if (!istemci->durum())
                return;
            const Paket p = json::jEnum(json::Okuyucu(*istemci->durum())["paket"], Paket::ps);
            if (*paket == p)
                return;
            *paket = p;
            marka::markaPaketiAyarla(p);
            marka::paketSimgesiniUygula(_pencere.pencere(), p);
            zelvantoTheme(Parlaklik::acik, TemaBayraklari::paketten(p)).uygula();
            _pencere.baslikAyarla(QStringLiteral("zelvanto ") + etiket(p) + QStringLiteral(" · Ek kasa"));
        };
        connect(istemci, &EkDareIstemci::degisti, this, gorunumUygula);
        l->addWidget(new EkKasaKoku(*istemci, _klasor), 1);
        kokuGoster(kok);
        _pencere.baslikAyarla(QStringLiteral("zelvanto ") + etiket(Paket::ps) + QStringLiteral(" · Ek kasa"));
        return true;
    }
    return anaKasa();
}

bool Baslangic::klasoruAl()
{
    // One running program per data folder: two would append to one log and
    // write the document over each other. The lock of a run that ended
    // without letting go (a crash, a power cut) names a process that no
    // longer runs and is taken over.
    if (!QDir().mkpath(_klasor))
        return true; // no folder: the run goes on without a keeper
    _kilit = std::make_unique<QLockFile>(QDir(_klasor).filePath(kilitAdi()));
    _kilit->setStaleLockTime(0);
    if (_kilit->tryLock(0))
        return true;
    if (_kilit->error() != QLockFile::LockFailedError) {
        gunluk::yaz(u"kayit", QStringLiteral("kayıt klasörü kilitlenemedi: ") + QDir::toNativeSeparators(_klasor));
        _kilit.reset();
        return true;
    }
    _kilit.reset();
    _kok = Kok::zatenAcik;
    const QString klasor = QDir::toNativeSeparators(_klasor);
    gunluk::yaz(u"kasa", QStringLiteral("program bu kayıt klasörüyle zaten açık; ikinci kopya açılmadı: ") + klasor);
    const QString metin = QStringLiteral("zelvanto Dare bu bilgisayarda zaten açık. Açık olan pencereyi kullan.\n\n"
                                         "İkinci bir kopya açılmadı; kayıtlara dokunulmadı.\n\nKayıt klasörü: ")
                          + klasor;
    // Logout, shutdown and Ctrl+C end this copy too: the orderly close,
    // which has nothing to save here, takes the notice down with the window.
    QMessageBox kutu(QMessageBox::Warning, QStringLiteral("Program zaten açık"), metin, QMessageBox::Ok,
                     _pencere.pencere());
    connect(this, &Baslangic::kapandi, &kutu, &QMessageBox::reject);
    kutu.exec();
    return false;
}

bool Baslangic::anaKasa()
{
    _ayarlar = std::make_unique<AppSettings>();
    // Writing copies of a run that stopped are never needed; only the
    // program holding the folder may remove them.
    if (_kilit)
        for (const QString& yol : kayit_kurtarma::yazmaArtiklariniSil(_klasor))
            gunluk::yaz(u"kayit", QStringLiteral("yarım kalmış yazma kopyası silindi: ") + QDir::toNativeSeparators(yol));
    _kayit = KaliciKayit::ac(_klasor);

    std::optional<QString> kurtarmaNotu;
    std::optional<QString> gunlukUyarisi;
    std::optional<QString> kapanisUyarisi;
    std::optional<QString> kullaniciNotu;
    if (_kayit) {
        // The winner's store is the one built while choosing, so a large
        // file is read only once.
        if (auto acilis = kayit_kurtarma::yukle(*_kayit)) {
            _dare = std::move(acilis->dare);
            const json::Okuyucu j(acilis->yukleme.belge);
            if (j["ayarlar"].is_object())
                _ayarlar->yukle(j["ayarlar"].get_object());
            kurtarmaNotu = acilis->yukleme.kurtarmaNotu;
            gunlukUyarisi = acilis->yukleme.gunlukUyarisi;
            kullaniciNotu = kayit_kurtarma::kullanicilariTamamla(*_kayit, acilis->yukleme, *_ayarlar);
        } else if (_kayit->kayitVar()) {
            _kok = Kok::kayitHatasi;
            kokuGoster(new KayitHatasiEkrani(_kayit->klasor(), destekEposta));
            _kayit.reset();
            return true;
        }
        // The last close could not save its last changes (also when it
        // left no data file at all).
        kapanisUyarisi = kayit_kurtarma::kapanisUyarisi(_kayit->canliOku());
    }
    if (!_dare)
        _dare = DareStore::demo();
    _dare->ayarlar = _ayarlar.get();
    // The status bar's day summary sums the period's closed bills once and
    // keeps the sums beside them; done here, with the rest of reading the
    // store, the first screen after the PIN does not wait for it.
    RaporIslemleri::donemOzeti(*_dare);

    // The manager hears of data not read as saved: the event and the owner
    // notification, each notice alone.
    for (const auto& not_ : {kurtarmaNotu, gunlukUyarisi, kapanisUyarisi}) {
        if (!not_)
            continue;
        OlayIslemleri::olayVeBildirim(*_dare, QStringLiteral("kayit"), *not_, QStringLiteral("kayit_kurtarma"),
                                      json::Object{{"mesaj", json::str(*not_)}});
    }
    if (kullaniciNotu)
        OlayIslemleri::olayKaydet(*_dare, QStringLiteral("kayit"), *kullaniciNotu);
    if (_kayit)
        kayitBagla();

    // The services of the local network, each switched by its settings.
    yerelServisleriKur();

    // The cloud link sends what the keeper holds: only with a data folder.
    if (_kayit)
        bulutuKur();

    // Feedback to the maker goes out with the cloud link; its timer runs
    // from the start, every 30 minutes.
    _geriBildirimZamanlayici = new QTimer(this);
    _geriBildirimZamanlayici->setInterval(1800 * 1000);
    _geriBildirimZamanlayici->start();

    // The root of the main register: the title bar, the warning of a run
    // without a data folder, and the shell.
    QStringList uyarilar;
    for (const auto& not_ : {gunlukUyarisi, kapanisUyarisi})
        if (not_)
            uyarilar << *not_;
    anaKokuKur(uyarilar);
    return true;
}

void Baslangic::yerelServisleriKur()
{
    g_jovaSunucu = new JovaSunucu(*_dare, this);
    g_kartJova = std::make_unique<kart_esleri::JovaBaglantisi>(*g_jovaSunucu);
    kart_esleri::esler().jova = g_kartJova.get();
    kart_esleri::esler().pcHiziSec = [](QWidget* baglam, DareStore& d, const QString& masaId) {
        pcHiziSec(baglam, d, masaId, g_jovaSunucu);
    };
    kart_esleri::esler().pcEkraniniIzle = [](QWidget* baglam, DareStore& d, const QString& masaId) {
        pcEkraniniIzle(baglam, d, g_jovaSunucu, masaId);
    };
    JovaSunucu::sahiplikServisi = BulutAdresleri::varsayilan().hesapServisi;
    AgSifresi::klasorAyarla(_kayit ? _kayit->klasor() : QString());
    g_agTaramasi = std::make_unique<YerelAgTarayici>();
    AgTarayici::programAyarla(g_agTaramasi.get());
    ajan_durumu::sorgu() = [](const QString& masaId) { return g_jovaSunucu && g_jovaSunucu->bagli(masaId); };
    _ayarlar->bulutGirisi = [] { return g_bulut && g_bulut->girisYapildi(); };
    auto jovaKontrol = [this] {
        bool istemciVar = false;
        for (const Station& s : _dare->istemciMasalari())
            istemciVar = istemciVar || _dare->istemciKullanilir(s);
        if (istemciVar && !g_jovaSunucu->calisiyor() && !g_jovaSunucu->hata())
            g_jovaSunucu->baslat();
        else if (!istemciVar && g_jovaSunucu->calisiyor())
            g_jovaSunucu->durdur();
    };
    connect(_ayarlar.get(), &AppSettings::degisti, this, jovaKontrol);
    connect(_dare.get(), &DareStore::degisti, this, jovaKontrol);
    jovaKontrol();
    g_ekDareSunucusu = new EkDareSunucusu(*_dare, *_ayarlar, this);
    g_ekDareSunucusu->jovaAyarla(g_jovaSunucu);
    connect(_ayarlar.get(), &AppSettings::degisti, g_ekDareSunucusu, &EkDareSunucusu::kontrol);
    g_ekDareSunucusu->kontrol();
    g_kacakBekcisi = new KacakBekcisi(*_dare, *_ayarlar, this);
    g_qorTv = new QorTv(*_dare, *_ayarlar, this);
    g_kartTv = std::make_unique<kart_esleri::TvBaglantisi>(*g_qorTv);
    kart_esleri::esler().qorTv = g_kartTv.get();
    kart_esleri::esler().tvSurucusu = kart_esleri::tvSurucuTuru;
    g_qorPool = new QorPool(*_dare, *_ayarlar, this);
    for (ModulluServis* s : std::initializer_list<ModulluServis*>{g_qorTv, g_qorPool}) {
        connect(_ayarlar.get(), &AppSettings::degisti, s, &ModulluServis::kontrol);
        s->kontrol();
    }
    panel_baglantilari::bagla();
}

void Baslangic::bulutuKur()
{
    // The keeper ends before this run's other objects (kayitBitir).
    QPointer<KaliciKayit> kayit(_kayit.get());
    g_bulut = new Bulut(_kayit->klasor(), [kayit] { return kayit ? kayit->veri() : BelgeMetni(); },
                        BulutAdresleri::varsayilan(), this);
    g_bulut->store = _dare.get();
    DareStore* d = _dare.get();
    g_bulut->qrAcik = [d] { return d->modul(Modul::qrMenu) || d->modul(Modul::musteriUygulamasi); };
    g_bulut->wuzAcik = [d] { return d->modul(Modul::musteriUygulamasi); };
    g_bulut->vogAcik = [d] { return d->modul(Modul::yoneticiUygulamasi); };
    g_bulut->jovaVar = [d] { return d->modul(Modul::simulator) || !d->jovaKiralar.isEmpty(); };
    geri_bildirim::baglanti().hesap = [] {
        return g_bulut ? std::pair{g_bulut->eposta.value_or(QString()), g_bulut->uid.value_or(QString())}
                       : std::pair<QString, QString>{};
    };
    g_bulut->ekKasaSonGorulme = [](const QString& id) -> std::optional<Tarih> {
        if (!g_ekDareSunucusu)
            return std::nullopt;
        const auto it = g_ekDareSunucusu->sonGorulme().constFind(id);
        return it == g_ekDareSunucusu->sonGorulme().cend() ? std::nullopt : std::optional<Tarih>(*it);
    };
    AppSettings* a = _ayarlar.get();
    g_bulut->jovaOnayKasada = [a] { return a->jovaOnayKasada(); };
    // Feedback to the maker: what waits is sent and the answers fetched,
    // at start and every half hour.
    if (ureticiHizmetleri) {
        const auto geriBildirim = [ap = QPointer<AppSettings>(_ayarlar.get())] {
            if (ap)
                bekleyenGeriBildirimleriGonder(*ap, [ap] {
                    if (ap)
                        geriBildirimCevaplariniAl(*ap);
                });
        };
        auto* zaman = new QTimer(this);
        zaman->setInterval(1800 * 1000);
        connect(zaman, &QTimer::timeout, this, geriBildirim);
        zaman->start();
        QTimer::singleShot(0, this, geriBildirim);
    }
    // The store's cloud hooks.
    _dare->qrCevapKancasi = [](const QrIstek& istek, const QString& durum, const QString& mesaj) {
        if (g_bulut)
            g_bulut->qrCevapGonder(istek, durum, mesaj);
    };
    _dare->wuzCevapKancasi = [](const WuzIstek& istek, const QString& durum, const QString& metin, bool bildir) {
        if (g_bulut)
            g_bulut->wuzCevapGonder(istek, durum, metin, bildir);
    };
    _dare->wuzBildirimKancasi = [](const QString& uid, const QString& baslik, const QString& metin,
                                   const QString& tur) {
        if (g_bulut)
            g_bulut->wuzBildirimGonder(uid, baslik, metin, tur);
    };
    _dare->bildirimKancasi = [] {
        if (g_bulut)
            g_bulut->bildirimVar();
    };
    g_bulut->yukle();
    connect(_dare.get(), &DareStore::degisti, g_bulut, [] { g_bulut->degisti(); });
    connect(_ayarlar.get(), &AppSettings::degisti, g_bulut, [] { g_bulut->degisti(); });
}

void Baslangic::anaKokuKur(const QStringList& kayitUyarilari)
{
    auto* kok = new QWidget;
    auto* l = new QVBoxLayout(kok);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    _kokDuzeni = l;
    if (!_kayit) {
        auto* serit = new KayitYokSeridi;
        connect(serit, &KayitYokSeridi::yenidenDene, this, &Baslangic::kayitYeriniYenidenDene);
        l->addWidget(serit);
    }
    // Open bills the data file held but the store could not take.
    if (!_dare->okumaUyarisi().isEmpty())
        l->addWidget(new OkumaUyarisiSeridi(_dare->okumaUyarisi()));
    // Saves of the change log that could not be applied, changes the last
    // close could not save.
    for (const QString& uyari : kayitUyarilari)
        l->addWidget(new OkumaUyarisiSeridi(uyari));
    auto kabuk = [this, l] {
        auto* icerik = new AppShell(*_dare, *_ayarlar, panel_baglantilari::kaynaklar());
        icerik->setObjectName(QStringLiteral("anaIcerik"));
        // Every page sits under the strip that tells of a newer version.
        GuncellemeSeridi::Denetim denetim = Izleme::yeniSurum;
        if (!ureticiHizmetleri)
            denetim = [](QObject*, std::function<void(const std::optional<YeniSurum>&)>) {};
        l->addWidget(new GuncellemeSeridi(AyarlarKaynaklari::program().guncellemeAc, icerik, nullptr, denetim), 1);
        return icerik;
    };
    // Saved data without any user: nobody opens the register until a new
    // manager is made.
    AppShell* icerik = nullptr;
    if (_ayarlar->kullanicilar.isEmpty()) {
        auto* yeniYonetici = new YeniYoneticiEkrani(*_dare, *_ayarlar);
        l->addWidget(yeniYonetici, 1);
        connect(yeniYonetici, &YeniYoneticiEkrani::tamamlandi, this, [yeniYonetici, kabuk] {
            yeniYonetici->hide();
            yeniYonetici->deleteLater();
            kabuk()->uyarilariBaslat(program::bekleyenKesintiAl());
        });
    } else {
        icerik = kabuk();
    }
    kokuGoster(kok);
    baslikGuncelle();
    connect(_ayarlar.get(), &AppSettings::degisti, this, &Baslangic::baslikGuncelle);
    if (icerik)
        icerik->uyarilariBaslat(program::bekleyenKesintiAl());
}

void Baslangic::kayitBagla()
{
    DareStore* d = _dare.get();
    AppSettings* a = _ayarlar.get();
    KayitKaynaklari k;
    k.dare = d;
    k.ayarlar = a;
    k.kisayollar = &a->kisayollar;
    k.dareDegisikligi = [d] { return d->degisiklikAl(); };
    k.ayarlarMetni = [a] { return json::yaz(json::Value(a->toJson())); };
    _kayit->bagla(std::move(k));
    g_kaliciKayit = _kayit.get();

    const auto iz = _kayit->canliOku();
    const Tarih simdi = saat::simdi();
    if (iz && KesintiIslemleri::kesintiAdayi(*_dare, iz->an, simdi, iz->kapandi))
        g_bekleyenKesinti = std::make_pair(iz->an, simdi);
    _kayit->canliBaslat();
}

void Baslangic::kayitYeriniYenidenDene()
{
    if (_kayit)
        return;
    auto kayit = KaliciKayit::ac(_klasor);
    auto* serit = _kokEkrani ? _kokEkrani->findChild<KayitYokSeridi*>() : nullptr;
    if (!kayit) {
        if (serit)
            serit->mesajAyarla(QStringLiteral("Kayıt klasörü hâlâ açılamıyor: değişiklikler KAYDEDİLMİYOR. ") + _klasor);
        return;
    }
    // Opened now, the folder is this run's only while no other program
    // holds it.
    if (!_kilit) {
        auto kilit = std::make_unique<QLockFile>(QDir(_klasor).filePath(kilitAdi()));
        kilit->setStaleLockTime(0);
        if (!kilit->tryLock(0) && kilit->error() == QLockFile::LockFailedError) {
            if (serit)
                serit->mesajAyarla(QStringLiteral("Kayıt klasörünü açık olan başka bir program kullanıyor: "
                                                  "değişiklikler KAYDEDİLMİYOR. ")
                                   + _klasor);
            return;
        }
        if (kilit->isLocked())
            _kilit = std::move(kilit);
    }
    if (kayit->kayitVar()) {
        // Saved data is there now: this run's sample data must not be
        // written over it.
        if (serit)
            serit->mesajAyarla(QStringLiteral("Kayıt klasörü açıldı ve içinde kayıtlı veriler var. "
                                              "Verilerinin yüklenmesi için programı kapatıp yeniden aç."));
        return;
    }
    _kayit = std::move(kayit);
    kayitBagla();
    _kayit->simdiKaydet();
    if (serit)
        serit->hide();
}

void Baslangic::kokuGoster(QWidget* ekran)
{
    _kokEkrani = ekran;
    _pencere.icerikAyarla(ekran);
}

void Baslangic::baslikGuncelle()
{
    if (!_ayarlar)
        return;
    // The venue type sets the window's title and icon (the shell applies
    // its look and brand marks); the venue's
    // name goes into the program's own title bar. The closing mark is
    // written by the close sequence once the last save succeeded, so the
    // bar is given no mark of its own to write.
    const Paket paket = _ayarlar->paket;
    const bool paketDegisti = !_uygulananPaket || *_uygulananPaket != paket;
    if (paketDegisti) {
        _pencere.baslikAyarla(QStringLiteral("zelvanto ") + etiket(paket) + QStringLiteral(" · Dare"));
        marka::paketSimgesiniUygula(_pencere.pencere(), paket);
    }
    _uygulananPaket = paket;
    if (_kokDuzeni && (paketDegisti || !_baslikCubugu || _cubukBasligi != _ayarlar->isletmeAdi)) {
        delete _baslikCubugu;
        _baslikCubugu = new PencereCubugu(_ayarlar->isletmeAdi, &_pencere);
        _kokDuzeni->insertWidget(0, _baslikCubugu);
        _cubukBasligi = _ayarlar->isletmeAdi;
    }
}

void Baslangic::kapanisIstendi()
{
    if (_kapaniyor)
        return;
    _kapaniyor = true;
    // A running workbook import ends before the data is saved: rows saved
    // after the close's save would never reach the disk; so would the
    // servers' newest pairings.
    ExcelAktarimi::kapanistaBitir();
    http::SoketSunucusu::hepsininEslesenleriniYaz();
    // The request comes from the window's own close, which ignores a close
    // asked for inside it: a close with nothing left to save (answered at
    // once) would leave the window open. The window goes once that close
    // is over.
    auto bitir = [this] {
        QTimer::singleShot(0, this, [this] {
            Q_EMIT kapandi();
            _pencere.yokEt();
        });
    };
    if (!_kayit) {
        bitir();
        return;
    }
    _kayit->kapanistaKaydet([this, bitir](const std::optional<QString>& hata) {
        if (!hata) {
            _kayit->kapanisYaz();
            bitir();
            return;
        }
        // The mark says which changes are lost before the question, which a
        // shutdown may never let be answered; the cashier decides whether to
        // close anyway.
        gunluk::yaz(u"kayit", QStringLiteral("kapanışta kaydedilemedi: ") + *hata);
        _kayit->kaydedilemediYaz();
        const auto cevap = QMessageBox::warning(
            _pencere.pencere(), QStringLiteral("Kayıt yapılamadı"),
            QStringLiteral("Kapanırken veriler kaydedilemedi: ") + *hata
                + QStringLiteral("\n\nŞimdi kapatırsan son değişiklikler kaybolabilir. Yine de kapatılsın mı?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (cevap == QMessageBox::Yes) {
            bitir();
        } else {
            _kapaniyor = false;
            ExcelAktarimi::kapanisVazgecildi();
            _kayit->canliBaslat();
        }
    });
}
