#include "features/masalar/ag_paneli.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/kacak_islemleri.h"
#include "data/parcalar/ayar_alanlari.h"
#include "features/masalar/ag_cihaz_penceresi.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kontrolSecenekleri[] = {1, 2, 3, 5, 10, 15, 30};

QString etiketi(const AgCihazKaydi& k)
{
    if (!k.takmaAd.isEmpty())
        return k.takmaAd;
    if (!k.cihazAdi.isEmpty())
        return k.cihazAdi;
    return k.ps() ? u"PlayStation"_s : u"TV"_s;
}

QString ikiHaneAg(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

AgPaneli::AgPaneli(DareStore& d, AppSettings& a, masalar::AgPaneliKaynaklari k, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _k(std::move(k))
{
    setObjectName(u"agPaneli"_s);
    const DareRenk& r = renk();
    _taraDugme = new QPushButton(u"Ağı tara"_s);
    _taraDugme->setObjectName(u"agiTara"_s);
    _taraDugme->setIcon(simge(Simge::agAra, DareRenk::c(r.ana)));
    connect(_taraDugme, &QPushButton::clicked, this, [this] { _tara(); });

    _govde = new QWidget;
    _govdeDuzeni = new QVBoxLayout(_govde);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    _govdeDuzeni->setSpacing(12);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Panel(u"Ağdaki TV ve PlayStation'lar"_s,
                           u"Kasanın bağlı olduğu ağdaki akıllı TV'leri ve PlayStation'ları bulur. Her cihaza isim ver "
                           u"ve hangi masada olduğunu seç; kaçak oyun tespiti ve zelvanto QOR-TV bu eşleşmeye bakar."_s,
                           _taraDugme, _govde));
    connect(&_d, &DareStore::degisti, this, &AgPaneli::planla);
    connect(&_a, &AppSettings::degisti, this, &AgPaneli::planla);
    yenile();
}

void AgPaneli::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void AgPaneli::yenile()
{
    _planli = false;
    _taraDugme->setEnabled(!_taraniyor);
    _taraDugme->setText(_taraniyor ? u"Taranıyor…"_s : u"Ağı tara"_s);
    if (auto* eski = _taraDugme->findChild<QProgressBar*>())
        delete eski;
    if (_taraniyor) {
        // A small busy bar in place of the icon while the scan runs.
        _taraDugme->setIcon(QIcon());
        auto* donen = new QProgressBar(_taraDugme);
        donen->setObjectName(u"taramaGostergesi"_s);
        donen->setRange(0, 0);
        donen->setTextVisible(false);
        donen->setFixedSize(14, 14);
        donen->move(10, (_taraDugme->height() - 14) / 2);
        donen->show();
    } else {
        _taraDugme->setIcon(simge(Simge::agAra, DareRenk::c(renk().ana)));
    }

    while (QLayoutItem* o = _govdeDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    _govdeDuzeni->addWidget(_kontrolAyari());
    _govdeDuzeni->addWidget(taramaAlani());
}

QWidget* AgPaneli::_kontrolAyari()
{
    const DareRenk& r = renk();
    int bagli = 0;
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (k.masaId)
            ++bagli;
    auto* w = new QWidget;
    w->setObjectName(u"kontrolAyari"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    if (!_a.modulAcik(Modul::kacakOyun)) {
        auto* y = duzYazi(u"Kaçak oyun tespiti kapalı. Cihazları masalara bağladıktan sonra Ayarlar → Modüller'den "
                          u"\"Kaçak oyun tespiti\"ni aç."_s,
                          13, 700, r.yaziSoluk);
        y->setWordWrap(true);
        y->setObjectName(u"kontrolYazisi"_s);
        l->addWidget(y);
        return new Kutu(w, QMargins(12, 10, 12, 10));
    }
    QString yazi = u"Kaçak oyun tespiti açık · "_s + QString::number(bagli) + u" cihaz masaya bağlı"_s;
    if (_d.sonKacakKontrol)
        yazi += u" · son kontrol "_s + ikiHaneAg(_d.sonKacakKontrol->saat()) + u":"_s
                + ikiHaneAg(_d.sonKacakKontrol->dakika());
    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    auto* baslik = duzYazi(yazi, 13, 700, r.anaKoyu);
    baslik->setObjectName(u"kontrolYazisi"_s);
    baslik->setWordWrap(true);
    ust->addWidget(baslik, 1);
    if (bagli > 0) {
        auto* simdi = new QPushButton(u"Şimdi kontrol et"_s);
        simdi->setObjectName(u"simdiKontrol"_s);
        connect(simdi, &QPushButton::clicked, this, [this] {
            if (_k.kontrolEt)
                _k.kontrolEt();
        });
        ust->addWidget(simdi, 0, Qt::AlignTop);
    }
    l->addLayout(ust);
    auto* siklik = new QHBoxLayout;
    siklik->setSpacing(8);
    siklik->addWidget(duzYazi(u"Kontrol sıklığı:"_s, 13, 600, r.anaKoyu));
    auto* cipler = new QWidget;
    auto* cl = new AkisDuzeni(cipler, 6, 6);
    for (const int n : kontrolSecenekleri) {
        auto* c = new Secim(QString::number(n) + u" dk"_s, _a.kacakKontrolDakika == n,
                            [this, n] { AyarAlanlari::yaz(_a, &AppSettings::kacakKontrolDakika, n); });
        c->setProperty("dakika", n);
        cl->addWidget(c);
    }
    siklik->addWidget(cipler, 1);
    l->addLayout(siklik);
    auto* not_ = duzYazi(u"PS'i bağlı masada PS'e bakılır (açık = oyun var); PS'i bağlı olmayan masada TV'ye bakılır. "
                         u"Süre açık değilken üst üste iki kontrolde açık görülürse kasada uyarı çıkar, yöneticiye "
                         u"bildirim gider."_s,
                         12, 400, r.anaKoyu);
    not_->setWordWrap(true);
    l->addWidget(not_);
    return new Kutu(w, QMargins(12, 10, 12, 10), r.anaAcik, r.anaKenar);
}

QWidget* AgPaneli::taramaAlani()
{
    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"taramaAlani"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    if (!_sonuc) {
        const qsizetype n = _d.agCihazlari.size();
        auto* y = new BosDurum(n > 0 ? QString::number(n) + u" kayıtlı cihaz var. Durumlarını görmek için \"Ağı tara\"."_s
                                     : u"Henüz taranmadı."_s);
        y->setObjectName(u"taramaBos"_s);
        l->addWidget(y);
        return w;
    }

    QList<ag_tarayici::AgCihazi> listelenen;
    QStringList sebepler;
    int gizli = 0;
    for (const ag_tarayici::AgCihazi& c : *_sonuc) {
        const auto sebep = c.gizlemeSebebi(_kendiAdresler);
        if (sebep) {
            ++gizli;
            if (!sebepler.contains(*sebep))
                sebepler << *sebep;
        }
        if (!sebep || _gizlileriGoster)
            listelenen << c;
    }
    int tvler = 0, pslar = 0, tanimsiz = 0;
    for (const ag_tarayici::AgCihazi& c : listelenen) {
        if (c.tv())
            ++tvler;
        else if (c.ps())
            ++pslar;
        else if (!c.gizlemeSebebi(_kendiAdresler))
            ++tanimsiz;
    }
    QString ozet = QString::number(tvler) + u" akıllı TV · "_s + QString::number(pslar) + u" PlayStation"_s;
    if (tanimsiz)
        ozet += u" · "_s + QString::number(tanimsiz) + u" tanınmayan cihaz"_s;
    auto* ust = new QHBoxLayout;
    auto* ozetYazi = duzYazi(ozet, 14, 700, r.yazi);
    ozetYazi->setObjectName(u"taramaOzeti"_s);
    ust->addWidget(ozetYazi);
    if (gizli > 0) {
        auto* goster = new QPushButton(_gizlileriGoster ? u"Gizlenenleri sakla"_s
                                                        : QString::number(gizli) + u" cihaz gizlendi ("_s
                                                              + sebepler.join(u", "_s) + u") · göster"_s);
        goster->setObjectName(u"gizlileriGoster"_s);
        goster->setFlat(true);
        goster->setCursor(Qt::PointingHandCursor);
        goster->setStyleSheet(u"QPushButton { color: %1; border: none; }"_s.arg(QColor(r.ana).name()));
        connect(goster, &QPushButton::clicked, this, [this] {
            _gizlileriGoster = !_gizlileriGoster;
            yenile();
        });
        ust->addWidget(goster);
    }
    ust->addStretch(1);
    l->addLayout(ust);
    if (tanimsiz) {
        auto* ipucu = duzYazi(u"Tanınmayan cihaz TV ya da PS olabilir; kapatıp yeniden tarayınca listeden düşüyorsa "
                              u"onu bulmuşsundur."_s,
                              12, 400, r.yaziSoluk);
        ipucu->setWordWrap(true);
        l->addWidget(ipucu);
    }
    l->addWidget(new TabloSatiri({TabloSatiri::hucre(u"ADRES"_s), TabloSatiri::hucre(u"TÜR"_s),
                                  TabloSatiri::hucre(u"İSİM"_s), TabloSatiri::hucre(u"MASA"_s),
                                  TabloSatiri::hucre(u"MARKA / MODEL"_s)},
                                 {2, 3, 3, 2, 3}, true));
    QSet<QString> gorulen;
    for (const ag_tarayici::AgCihazi& c : listelenen) {
        gorulen.insert(c.ip);
        l->addWidget(cihazSatiri(c));
    }

    QStringList gorunmeyen;
    for (const AgCihazKaydi& k : _d.agCihazlari) {
        if (gorulen.contains(k.ip))
            continue;
        QString s = k.ip + (k.ps() ? u" · PlayStation"_s : u" · TV"_s) + u" · "_s + etiketi(k);
        if (k.masaId) {
            const Station* m = _d.stationById(*k.masaId);
            s += u" · "_s + (m ? m->name : QString());
        }
        gorunmeyen << s;
    }
    if (!gorunmeyen.isEmpty()) {
        l->addSpacing(6);
        auto* b = duzYazi(u"Bu taramada görünmeyen kayıtlı cihazlar (kapalı ya da ağdan çıkmış):"_s, 12, 700,
                          r.yaziSoluk);
        b->setWordWrap(true);
        l->addWidget(b);
        for (const QString& s : gorunmeyen) {
            auto* y = duzYazi(s, 12, 400, r.yaziSoluk);
            y->setObjectName(u"gorunmeyenCihaz"_s);
            l->addWidget(y);
        }
    }
    return w;
}

QWidget* AgPaneli::cihazSatiri(const ag_tarayici::AgCihazi& c)
{
    const DareRenk& r = renk();
    const std::optional<QString> sebep = c.gizlemeSebebi(_kendiAdresler);
    const bool duzenlenir = c.tv() || c.ps();
    const AgCihazKaydi* kayit = KacakIslemleri::agCihazi(_d, c.ip);
    const Station* masa = kayit && kayit->masaId ? _d.stationById(*kayit->masaId) : nullptr;

    auto* adres = TabloSatiri::hucre(c.ip);
    QFont sabit = Tema::yazi(13);
    adres->setFont(sabit);

    const QString tur = sebep ? u"Gizli · "_s + *sebep : duzenlenir ? c.ozet() : u"Tanınmayan cihaz"_s;
    auto* turHucre = TabloSatiri::hucre(tur);
    const QRgb turRengi = c.ps() ? (c.psDurumu == u"acik"_s ? r.basari : r.yaziSoluk) : c.tv() ? r.ana : r.yaziSoluk;
    yaziRengiAyarla(turHucre, turRengi);
    // A console's state is read whole: on a narrow column it takes a
    // second line.
    turHucre->setWordWrap(true);

    const QString isim = kayit && !kayit->takmaAd.isEmpty() ? kayit->takmaAd
                         : !c.cihazAdi.isEmpty()             ? c.cihazAdi
                                                             : u"—"_s;
    auto* isimHucre = TabloSatiri::hucre(isim);
    if (kayit && !kayit->takmaAd.isEmpty())
        isimHucre->setFont(Tema::yazi(13, 800));
    isimHucre->setWordWrap(false);

    QWidget* masaHucre = nullptr;
    if (duzenlenir) {
        auto* mw = new QWidget;
        auto* ml = new QHBoxLayout(mw);
        ml->setContentsMargins(0, 0, 0, 0);
        ml->setSpacing(4);
        auto* ad = duzYazi(masa ? masa->name : u"Bağla"_s, 13, masa ? 400 : 700, masa ? r.yazi : r.ana);
        ad->setObjectName(u"masaHucresi"_s);
        ml->addWidget(ad);
        auto* kalem = new QLabel;
        kalem->setPixmap(simge(Simge::kalem, DareRenk::c(r.yaziSoluk), 14).pixmap(14, 14));
        ml->addWidget(kalem);
        ml->addStretch(1);
        masaHucre = mw;
    } else {
        auto* h = TabloSatiri::hucre(u"—"_s);
        h->setObjectName(u"masaHucresi"_s);
        masaHucre = h;
    }

    QStringList marka;
    for (const QString& s : {c.uretici, c.model})
        if (!s.isEmpty())
            marka << s;
    const QString markaYazi = !marka.isEmpty() ? marka.join(u" · "_s) : !c.sunucu.isEmpty() ? c.sunucu : u"—"_s;
    auto* markaHucre = TabloSatiri::hucre(markaYazi);
    yaziRengiAyarla(markaHucre, r.yaziSoluk);
    markaHucre->setWordWrap(true);
    markaHucre->setMaximumHeight(markaHucre->fontMetrics().lineSpacing() * 2 + 2);
    const auto tire = [](const QString& s) { return s.isEmpty() ? u"—"_s : s; };
    markaHucre->setToolTip(duzIpucu(u"Sunucu: "_s + tire(c.sunucu) + u"\nHizmetler: "_s
                                    + tire(c.servisler.join(u", "_s)) + u"\nAçıklama: "_s
                                    + tire(c.aciklamaAdresi)));

    auto* satir = new TabloSatiri({adres, turHucre, isimHucre, masaHucre, markaHucre}, {2, 3, 3, 2, 3});
    satir->setProperty("ip", c.ip);
    if (!duzenlenir || sebep) {
        satir->setObjectName(u"cihazSatiri"_s);
        return satir;
    }
    auto* dokunulan = new DokunulanSatir(satir, [this, c] {
        QTimer::singleShot(0, this, [this, c] { _duzenle(c); });
    });
    dokunulan->setObjectName(u"cihazSatiri"_s);
    dokunulan->setProperty("ip", c.ip);
    dokunulan->setAccessibleName(c.ip + u" "_s + tur);
    return dokunulan;
}

void AgPaneli::_tara()
{
    if (_taraniyor)
        return;
    _taraniyor = true;
    yenile();
    QPointer<AgPaneli> bekci(this);
    AgTarayici* t = _k.tarayici ? _k.tarayici : AgTarayici::program();
    const auto bitir = [bekci](std::optional<QList<ag_tarayici::AgCihazi>> cihazlar, QSet<QString> adresler) {
        // A panel closed meanwhile drops the result.
        if (!bekci)
            return;
        bekci->_sonuc = cihazlar.value_or(QList<ag_tarayici::AgCihazi>());
        bekci->_kendiAdresler = std::move(adresler);
        bekci->_taraniyor = false;
        bekci->yenile();
    };
    if (!t) {
        QTimer::singleShot(0, this, [bitir] { bitir(std::nullopt, {}); });
        return;
    }
    // The scanner lives as long as the program; only the panel may go.
    t->kendiAdreslerim([t, bitir](QSet<QString> adresler) {
        t->tara(std::chrono::seconds(4), [bitir, adresler](std::optional<QList<ag_tarayici::AgCihazi>> cihazlar) {
            bitir(std::move(cihazlar), adresler);
        });
    });
}

void AgPaneli::_duzenle(const ag_tarayici::AgCihazi& cihazRef)
{
    // A copy: the caller's may go with the panel while the dialog is open.
    const ag_tarayici::AgCihazi cihaz = cihazRef;
    if (!(cihaz.tv() || cihaz.ps()))
        return;
    const AgCihazKaydi* kayit = KacakIslemleri::agCihazi(_d, cihaz.ip);
    QList<Station> masalar;
    for (const Station& s : _d.gorunenMasalar())
        if (s.psType != u"Simülatör"_s)
            masalar << s;
    QMap<QString, QString> dolular;
    for (const AgCihazKaydi& k : _d.agCihazlari)
        if (k.ip != cihaz.ip && k.masaId && k.ps() == cihaz.ps())
            dolular.insert(*k.masaId, etiketi(k));

    // The screen may rebuild this panel while the dialog is open: after it
    // closes only the store is used, never the panel.
    DareStore& d = _d;
    Modal<AgCihazPenceresi> p(this, cihaz, kayit ? kayit->takmaAd : QString(),
                              kayit ? kayit->masaId : std::nullopt, masalar, dolular, kayit != nullptr);
    p.exec();
    if (!p)
        return;
    const AgCihazPenceresi::Karar karar = p->karar();
    const QString takmaAd = p->takmaAd();
    const std::optional<QString> masaId = p->masaId();
    if (karar == AgCihazPenceresi::Karar::sil)
        KacakIslemleri::agCihaziSil(d, cihaz.ip);
    else if (karar == AgCihazPenceresi::Karar::kaydet)
        KacakIslemleri::agCihaziKaydet(d, cihaz.cihazAdi, cihaz.ip, masaId, cihaz.model, cihaz.ps(), takmaAd,
                                       cihaz.uretici);
}
