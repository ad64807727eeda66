#include "features/bekleme/bekleme_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/ayar_alanlari.h"
#include "data/parcalar/bekleme_islemleri_ek.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "data/parcalar/stok_islemleri.h"
#include "features/dare/masa_islemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/musteriler/musteri_kaynagi.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secici_musteri.h"
#include "features/shell/secici_siparis.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/whatsapp.h"
#include "features/shell/yapi_taslari.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

const QString farketmez = u"Farketmez"_s;

QString saatDakikaBekleme(const Tarih& t)
{
    return DareIslemleri::_saatYazi(t.toLocal());
}

QString sureMetni(qint64 us)
{
    return widgets::sureYazi(std::chrono::microseconds(us));
}

QWidget* akisBekleme(const QList<QWidget*>& l, int ara = 6)
{
    auto* w = new QWidget;
    auto* d = new AkisDuzeni(w, ara, ara);
    for (QWidget* c : l)
        d->addWidget(c);
    return w;
}

// The round badge of the place in the queue.
class SiraRozeti final : public QWidget
{
public:
    explicit SiraRozeti(int sira) : _sira(sira) { setFixedSize(28, 28); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(DareRenk::c(r.anaAcik));
        p.drawEllipse(rect());
        p.setPen(DareRenk::c(r.anaKoyu));
        p.setFont(Tema::yazi(13, 800));
        p.drawText(rect(), Qt::AlignCenter, QString::number(_sira));
    }

private:
    int _sira;
};

QPushButton* dugmeBekleme(const QString& metin, const QString& ad, bool dolu = false, bool duz = false)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    if (dolu)
        b->setProperty("dolu", true);
    if (duz)
        b->setProperty("duz", true);
    return b;
}

MetinKutusu::Ayar metinAyariBekleme(const QString& etiket, int satir = 1)
{
    MetinKutusu::Ayar a;
    a.etiket = etiket;
    a.satir = satir;
    return a;
}

} // namespace

// --- card ------------------------------------------------------------------------

bool BekleyenKarti::gecikti(const Bekleyen& b, const Tarih& saat)
{
    return b.gelis.minsTo(saat) >= 20;
}

QString BekleyenKarti::bilgiYazisi(const DareStore& d, const Bekleyen& b, const Tarih& saat)
{
    QString s = saatDakikaBekleme(b.gelis) + u" geldi · "_s + sureMetni(std::max<qint64>(0, b.gelis.usTo(saat))) +
                u" bekliyor"_s;
    if (!b.tercih.isEmpty())
        s += u" · "_s + b.tercih;
    if (!b.oyunTercih.isEmpty())
        s += u" · "_s + b.oyunTercih;
    if (b.not_.contains(u"Boş talep"_s))
        s += u" · seçim yok, görüşülecek"_s;
    if (b.sureTercih == 0)
        s += u" · süresiz"_s;
    else if (b.sureTercih > 0)
        s += u" · "_s + QString::number(b.sureTercih) + u" dk"_s;
    if (!b.telefon.isEmpty())
        s += u" · "_s + b.telefon;
    if (MusteriIslemleri::musteri(d, b.musteriId))
        s += u" · üye"_s;
    if (b.haberVerildi)
        s += u" · haber verildi "_s + saatDakikaBekleme(*b.haberVerildi);
    return s;
}

BekleyenKarti::BekleyenKarti(const DareStore& d, const Bekleyen& b, int sira, bool duzenleniyor, const Tarih& saat,
                             Eylemler e, QWidget* parent)
    : QWidget(parent), _id(b.id)
{
    setObjectName(u"bekleyen:"_s + b.id);
    setProperty("bekleyenId", b.id);
    const DareRenk& r = renk();
    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);

    // 1. Place, name, persons, edit.
    auto* ust = new QHBoxLayout;
    ust->setSpacing(10);
    ust->addWidget(new SiraRozeti(sira));
    auto* ad = duzYazi(b.ad, 15, 800, r.yazi);
    ad->setObjectName(u"ad"_s);
    ust->addWidget(ad);
    ust->addWidget(duzYazi(QString::number(b.kisi) + u" kişi"_s, 13, 500, r.yaziSoluk));
    ust->addStretch(1);
    auto* duzenle = new QToolButton;
    duzenle->setObjectName(u"duzenle"_s);
    duzenle->setToolTip(u"Düzenle"_s);
    duzenle->setAccessibleName(u"Düzenle"_s);
    duzenle->setAutoRaise(true);
    duzenle->setFocusPolicy(Qt::StrongFocus);
    duzenle->setCursor(Qt::PointingHandCursor);
    duzenle->setIcon(cerceveSimgesi(CerceveSimgesi::notKagidi, DareRenk::c(duzenleniyor ? r.ana : r.yaziSoluk), 18));
    duzenle->setIconSize(QSize(18, 18));
    duzenle->setFixedSize(34, 34);
    connect(duzenle, &QToolButton::clicked, this, [f = e.duzenle] { f(); });
    ust->addWidget(duzenle);
    l->addLayout(ust);

    // 2. The line of facts.
    _bilgi = duzYazi(bilgiYazisi(d, b, saat), 12, 500, gecikti(b, saat) ? r.uyari : r.yaziSoluk);
    _bilgi->setObjectName(u"bilgi"_s);
    _bilgi->setWordWrap(true);
    l->addWidget(_bilgi);

    // 3. The note.
    if (!b.not_.isEmpty()) {
        auto* n = duzYazi(b.not_, 13, 400, r.yazi);
        QFont f = n->font();
        f.setItalic(true);
        n->setFont(f);
        n->setWordWrap(true);
        l->addWidget(n);
    }

    // 4. What they bought.
    if (!b.hesap.lines().isEmpty()) {
        for (const BillLine& k : b.hesap.lines()) {
            auto* satir = new QHBoxLayout;
            satir->addWidget(duzYazi(k.title, 13, 500, r.yazi), 1);
            satir->addWidget(duzYazi(money::formatTl(k.amount), 13, 600, r.yazi));
            auto* sil = new QToolButton;
            sil->setObjectName(u"kalemSil:"_s + k.id);
            sil->setText(u"×"_s);
            sil->setToolTip(k.title + u" sil"_s);
            sil->setAutoRaise(true);
            sil->setCursor(Qt::PointingHandCursor);
            sil->setFixedSize(26, 26);
            connect(sil, &QToolButton::clicked, this, [f = e.kalemSil, k] { f(k); });
            satir->addWidget(sil);
            l->addLayout(satir);
        }
        l->addWidget(ayrac(r.kenar));
        auto* toplam = new QHBoxLayout;
        toplam->addWidget(duzYazi(u"Beklerken"_s, 13, 700, r.yazi), 1);
        auto* t = duzYazi(money::formatTl(b.hesap.rawTotal()), 13, 800, r.yazi);
        t->setObjectName(u"beklerken"_s);
        toplam->addWidget(t);
        toplam->addSpacing(30);
        l->addLayout(toplam);
    }

    // 5. Buttons.
    QList<QWidget*> dugmeler;
    auto* urun = dugmeBekleme(u"Ürün"_s, u"urun"_s);
    urun->setIcon(cerceveSimgesi(CerceveSimgesi::fincan, DareRenk::c(r.yazi), 16));
    connect(urun, &QPushButton::clicked, this, [f = e.urun] { f(); });
    dugmeler << urun;
    if (d.modul(Modul::whatsapp)) {
        auto* haber = dugmeBekleme(b.haberVerildi ? u"Tekrar yaz"_s : u"Masan hazır"_s, u"haberVer"_s);
        connect(haber, &QPushButton::clicked, this, [f = e.haberVer] { f(); });
        dugmeler << haber;
    }
    auto* al = dugmeBekleme(u"Masaya al"_s, u"masayaAl"_s, true);
    connect(al, &QPushButton::clicked, this, [f = e.masayaAl] { f(); });
    dugmeler << al;
    auto* cik = dugmeBekleme(u"Sıradan çıkar"_s, u"cikar"_s, false, true);
    connect(cik, &QPushButton::clicked, this, [f = e.cikar] { f(); });
    dugmeler << cik;
    l->addWidget(akisBekleme(dugmeler));

    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(new Kutu(ic, QMargins(14, 12, 14, 12), std::nullopt,
                            duzenleniyor ? std::optional<QRgb>(r.ana) : std::nullopt));
}

// --- template ----------------------------------------------------------------------

BekleyenMesajiPenceresi::BekleyenMesajiPenceresi(QWidget* parent, const QString& mesaj)
    : TemelDialog(parent, u"\"Masan hazır\" mesajı"_s)
{
    setObjectName(u"bekleyenMesajiPenceresi"_s);
    const DareRenk& r = renk();
    icerik()->addWidget(duzEtiket(u"Mesaj"_s, 13, 700, r.yazi, this));
    _alan = new QPlainTextEdit(mesaj, this);
    _alan->setObjectName(u"mesaj"_s);
    _alan->setTabChangesFocus(true);
    _alan->setFixedHeight(QFontMetrics(_alan->font()).lineSpacing() * 4 + 16);
    _alan->setMinimumWidth(440);
    icerik()->addWidget(_alan);
    auto* yardim = duzEtiket(u"{ad} yerine bekleyenin adı, {isletme} yerine işletme adı yazılır."_s, 12, 400,
                             r.yaziSoluk, this);
    yardim->setWordWrap(true);
    icerik()->addWidget(yardim);
    _varsayilan = dugmeEkle(u"Varsayılana dön"_s, false, true);
    _varsayilan->setObjectName(u"varsayilan"_s);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_varsayilan, &QPushButton::clicked, this, [this] {
        _alan->setPlainText(AppSettings::varsayilanBekleyenMesaji());
        accept();
    });
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, &QDialog::accept);
}

QString BekleyenMesajiPenceresi::mesaj() const
{
    return _alan->toPlainText();
}

// --- screen --------------------------------------------------------------------------

BeklemeScreen::BeklemeScreen(DareStore& d, AppSettings& a, SayfaYigini sayfalar, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _sayfalar(std::move(sayfalar)), _saat(saat::simdi()),
      _planlayici(new QTimer(this)), _zamanlayici(new QTimer(this))
{
    setObjectName(u"beklemeScreen"_s);
    QList<QWidget*> eylemler;
    if (_d.modul(Modul::whatsapp)) {
        _mesajDugmesi = new QPushButton(cerceveSimgesi(CerceveSimgesi::sohbet, DareRenk::c(renk().yazi), 18),
                                        u"WhatsApp mesajı"_s);
        _mesajDugmesi->setObjectName(u"whatsappMesaji"_s);
        connect(_mesajDugmesi, &QPushButton::clicked, this, [this] { sonra([this] { _mesajiDuzenle(); }); });
        eylemler << _mesajDugmesi;
    }

    auto* govde = new QWidget;
    _govde = new QBoxLayout(QBoxLayout::LeftToRight, govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(16);
    auto* formKabi = new QWidget;
    _formKabi = new QVBoxLayout(formKabi);
    _formKabi->setContentsMargins(0, 0, 0, 0);
    auto* ana = new QWidget;
    _ana = new QVBoxLayout(ana);
    _ana->setContentsMargins(0, 0, 0, 0);
    _ana->setSpacing(12);
    auto* liste = new QWidget;
    _liste = new QVBoxLayout(liste);
    _liste->setContentsMargins(0, 0, 0, 0);
    _liste->setSpacing(10);
    _ana->addWidget(liste);
    _govde->addWidget(formKabi, 0, Qt::AlignTop);
    _govde->addWidget(ana, 1, Qt::AlignTop);

    auto* sayfa = new Sayfa(u"Bekleme salonu"_s,
                            u"Masa bekleyenler sırayla. Beklerken aldıkları, masaya geçince masanın hesabına "
                            u"aktarılır."_s,
                            eylemler, govde, true);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->addWidget(sayfa);

    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &BeklemeScreen::yenile);
    connect(&_d, &DareStore::degisti, this, &BeklemeScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &BeklemeScreen::planla);
    _zamanlayici->setInterval(tikMs);
    connect(_zamanlayici, &QTimer::timeout, this, &BeklemeScreen::tik);
    _zamanlayici->start();
    yenile();
}

void BeklemeScreen::planla()
{
    _planlayici->start();
}

void BeklemeScreen::sonra(std::function<void()> f)
{
    QTimer::singleShot(0, this, std::move(f));
}

void BeklemeScreen::tik()
{
    if (!isVisible())
        return;
    _saat = saat::simdi();
    yenile();
}

void BeklemeScreen::resizeEvent(QResizeEvent* olay)
{
    QWidget::resizeEvent(olay);
    yerlestir();
}

void BeklemeScreen::yerlestir()
{
    const bool yanYana = width() >= yanYanaGenislik;
    _govde->setDirection(yanYana ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    if (_formPaneli) {
        if (yanYana)
            _formPaneli->setFixedWidth(formGenisligi);
        else {
            _formPaneli->setMinimumWidth(0);
            _formPaneli->setMaximumWidth(QWIDGETSIZE_MAX);
        }
    }
}

QList<Bekleyen> BeklemeScreen::sirali() const
{
    QList<Bekleyen> l(_d.bekleyenler.begin(), _d.bekleyenler.end());
    std::stable_sort(l.begin(), l.end(), [](const Bekleyen& a, const Bekleyen& b) { return a.gelis < b.gelis; });
    return l;
}

QList<BekleyenKarti*> BeklemeScreen::kartlar() const
{
    QList<BekleyenKarti*> l;
    for (int i = 0; i < _liste->count(); ++i)
        if (auto* k = qobject_cast<BekleyenKarti*>(_liste->itemAt(i)->widget()))
            l << k;
    return l;
}

void BeklemeScreen::ozetleriKur(const QList<Bekleyen>& l)
{
    const DareRenk& r = renk();
    if (_ozetler) {
        _ana->removeWidget(_ozetler);
        _ozetler->hide();
        _ozetler->deleteLater();
    }
    qint64 kisi = 0;
    for (const Bekleyen& b : l)
        kisi += b.kisi;
    int bos = 0;
    for (const Station& s : _d.gorunenMasalar())
        if (!DareIslemleri::sessionOf(_d, s.id))
            ++bos;
    QString tahmin = u"Şimdi"_s;
    QString tahminNotu;
    if (bos == 0) {
        const auto t = SalonIslemleri::tahminiBekleme(_d, _saat);
        tahmin = t ? sureMetni(*t) : u"Süresiz masalar"_s;
        tahminNotu = u"Süreli masalara göre tahmin"_s;
    }
    auto* k1 = new OzetKart(u"Bekleyen"_s, QString::number(l.size()), std::nullopt,
                            QString::number(kisi) + u" kişi"_s, 200);
    k1->setObjectName(u"ozet:bekleyen"_s);
    auto* k2 = new OzetKart(u"Boş masa"_s, QString::number(bos), bos == 0 ? r.uyari : r.basari, QString(), 200);
    k2->setObjectName(u"ozet:bos"_s);
    auto* k3 = new OzetKart(u"İlk boşalacak masa"_s, tahmin, std::nullopt, tahminNotu, 220);
    k3->setObjectName(u"ozet:tahmin"_s);
    _ozetler = akisBekleme({k1, k2, k3}, 12);
    _ana->insertWidget(0, _ozetler);
}

void BeklemeScreen::yenile()
{
    _planlayici->stop();
    const QList<Bekleyen> l = sirali();
    // An entry that left the queue while it was being edited clears the form.
    if (_duzenlenen && std::none_of(l.begin(), l.end(), [this](const Bekleyen& b) { return b.id == *_duzenlenen; }))
        sonra([this] {
            if (_duzenlenen && !SalonIslemleri::bekleyen(_d, *_duzenlenen))
                _formuDoldur(std::nullopt);
        });

    // A card's button reached from the keyboard keeps the focus on the same
    // guest's card once the list is drawn anew (the clock, any change).
    const OdakYeri odak = OdakYeri::al(_liste->parentWidget(), {"bekleyenId"});

    ozetleriKur(l);
    while (QLayoutItem* o = _liste->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    if (l.isEmpty())
        _liste->addWidget(new BosDurum(u"Bekleyen yok."_s));
    for (int i = 0; i < l.size(); ++i) {
        const Bekleyen b = l[i];
        QPointer<BeklemeScreen> g(this);
        BekleyenKarti::Eylemler e;
        e.duzenle = [this, b] { sonra([this, b] { _formuDoldur(b); }); };
        e.urun = [this, b] { sonra([this, b] { urunEkle(b); }); };
        e.haberVer = [this, b] { sonra([this, b] { haberVer(b); }); };
        e.masayaAl = [this, b] { sonra([this, b] { masayaAl(b); }); };
        e.cikar = [this, b] { sonra([this, b] { siradanCikar(b); }); };
        e.kalemSil = [this, b](const BillLine& k) { sonra([this, b, k] { _kalemSil(b, k); }); };
        _liste->addWidget(new BekleyenKarti(_d, b, i + 1, _duzenlenen == b.id, _saat, std::move(e)));
    }
    odak.geriVer(_liste->parentWidget());
    formuKur();
}

// --- form ----------------------------------------------------------------------------

void BeklemeScreen::formuKur()
{
    const QStringList turler = _d.psTurleri();
    const QStringList alanlar = _d.alanlar();
    const QString imza = QString::number(_nesil) + u'\x1f' + (_d.modul(Modul::musteriKaydi) ? u"u"_s : u"-"_s) +
                         u'\x1f' + turler.join(u'\x1e') + u'\x1f' + alanlar.join(u'\x1e');
    if (imza == _formImzasi && _formPaneli) {
        formuGuncelle();
        return;
    }
    _formImzasi = imza;
    // The part of the form that had the focus (its name below the panel),
    // to be focused again in the new form: the next guest is typed in
    // without the mouse.
    QString odakParcasi;
    if (_formPaneli && _formPaneli->isAncestorOf(focusWidget()))
        for (QWidget* w = focusWidget(); w && w != _formPaneli; w = w->parentWidget())
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"_s)) {
                odakParcasi = w->objectName();
                break;
            }
    if (_formPaneli) {
        _formKabi->removeWidget(_formPaneli);
        _formPaneli->hide();
        _formPaneli->deleteLater();
    }
    _tercihCipleri.clear();
    _sureCipleri.clear();

    auto* ic = new QWidget;
    auto* l = new QVBoxLayout(ic);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    auto* ad = new MetinKutusu(_form.ad, [this](const QString& m) {
        _form.ad = m;
        formuGuncelle();
    }, metinAyariBekleme(u"Ad"_s));
    ad->setObjectName(u"ad"_s);
    l->addWidget(ad);
    if (_d.modul(Modul::musteriKaydi)) {
        auto* uye = new QPushButton(_form.musteriId ? u"Üye seçildi · değiştir"_s : u"Üyeden seç"_s);
        uye->setObjectName(u"uyedenSec"_s);
        uye->setProperty("duz", true);
        connect(uye, &QPushButton::clicked, this, [this] { sonra([this] { uyeSec(); }); });
        l->addWidget(uye, 0, Qt::AlignRight);
    }
    auto* satir = new QHBoxLayout;
    SayiKutusu::Ayar kisiAyari;
    kisiAyari.etiket = u"Kişi"_s;
    kisiAyari.ondalikOlur = false;
    kisiAyari.genislik = 90;
    auto* kisi = new SayiKutusu(_form.kisi, [this](std::optional<double> v) {
        // A decimal is rounded; a negative count is not taken.
        if (v && *v < 0)
            return;
        _form.kisi = v ? std::optional<double>(std::round(*v)) : std::nullopt;
    }, kisiAyari);
    kisi->setObjectName(u"kisi"_s);
    satir->addWidget(kisi, 0, Qt::AlignBottom);
    auto* tel = new MetinKutusu(_form.telefon, [this](const QString& m) { _form.telefon = m; }, metinAyariBekleme(u"Telefon"_s));
    tel->setObjectName(u"telefon"_s);
    satir->addWidget(tel, 1);
    l->addLayout(satir);

    l->addWidget(new Baslik(u"Tercih"_s));
    QList<QWidget*> tercihler;
    QStringList secenekler{farketmez};
    for (const QString& s : turler + alanlar)
        if (!secenekler.contains(s))
            secenekler << s;
    for (const QString& s : secenekler) {
        auto* c = new Secim(s, false, [this, s] {
            _form.tercih = s;
            formuGuncelle();
        });
        c->setObjectName(u"tercih:"_s + s);
        _tercihCipleri.append({s, c});
        tercihler << c;
    }
    l->addWidget(akisBekleme(tercihler));
    l->addWidget(new Baslik(u"Süre"_s));
    QList<QWidget*> sureler;
    for (const qint64 dk : {-1, 0, 30, 60, 90, 120, 180}) {
        const QString etiket = dk < 0 ? u"Sonra"_s : dk == 0 ? u"Süresiz"_s : QString::number(dk) + u" dk"_s;
        auto* c = new Secim(etiket, false, [this, dk] {
            _form.sureTercih = dk;
            formuGuncelle();
        });
        c->setObjectName(u"sure:"_s + QString::number(dk));
        _sureCipleri.append({dk, c});
        sureler << c;
    }
    l->addWidget(akisBekleme(sureler));
    auto* not_ = new MetinKutusu(_form.not_, [this](const QString& m) { _form.not_ = m; }, metinAyariBekleme(u"Not"_s));
    not_->setObjectName(u"not"_s);
    l->addWidget(not_);

    auto* dugmeler = new QHBoxLayout;
    auto* temizle = dugmeBekleme(_duzenlenen ? u"Vazgeç"_s : u"Temizle"_s, u"temizle"_s, false, true);
    connect(temizle, &QPushButton::clicked, this, [this] { sonra([this] { _formuDoldur(std::nullopt); }); });
    dugmeler->addWidget(temizle);
    dugmeler->addStretch(1);
    _ekleDugmesi = dugmeBekleme(_duzenlenen ? u"Kaydet"_s : u"Sıraya ekle"_s, u"siraEkle"_s, true);
    _ekleDugmesi->setIcon(_duzenlenen ? simge(Simge::onay, Qt::white) : simge(Simge::kisiEkle, Qt::white));
    connect(_ekleDugmesi, &QPushButton::clicked, this, [this] { sonra([this] { _kaydet(); }); });
    dugmeler->addWidget(_ekleDugmesi);
    l->addLayout(dugmeler);
    // Enter in a field adds the guest (or saves the one being edited).
    for (QLineEdit* alan : {ad->satirAlani(), kisi->alan(), tel->satirAlani(), not_->satirAlani()})
        connect(alan, &QLineEdit::returnPressed, this, [this] {
            if (_ekleDugmesi && _ekleDugmesi->isEnabled())
                _ekleDugmesi->click();
        });

    QString baslik = u"Bekleyen ekle"_s;
    if (_duzenlenen)
        if (const auto b = SalonIslemleri::bekleyen(_d, *_duzenlenen))
            baslik = b->ad + u" · düzenle"_s;
    _formPaneli = new Panel(baslik, QString(), nullptr, ic);
    _formPaneli->setObjectName(u"bekleyenFormu"_s);
    _formKabi->addWidget(_formPaneli);
    yerlestir();
    formuGuncelle();
    if (!odakParcasi.isEmpty()) {
        QWidget* w = ic->findChild<QWidget*>(odakParcasi);
        // A button the fresh form disables ("Sıraya ekle" with no name)
        // hands the focus to the name.
        if (!w || !w->isEnabled())
            w = ad->odakAlani();
        if (auto* k = qobject_cast<MetinKutusu*>(w))
            w = k->odakAlani();
        else if (auto* k = qobject_cast<SayiKutusu*>(w))
            w = k->alan();
        w->setFocus();
    }
}

void BeklemeScreen::formuGuncelle()
{
    for (const auto& [s, c] : _tercihCipleri)
        c->seciliAyarla(s == _form.tercih);
    for (const auto& [dk, c] : _sureCipleri)
        c->seciliAyarla(dk == _form.sureTercih);
    if (_ekleDugmesi)
        _ekleDugmesi->setEnabled(!_form.ad.trimmed().isEmpty());
}

void BeklemeScreen::_formuDoldur(const std::optional<Bekleyen>& b)
{
    ++_nesil;
    _duzenlenen = b ? std::optional<QString>(b->id) : std::nullopt;
    // Field by field: the defaults of a fresh form.
    _form.ad.clear();
    _form.kisi = 2;
    _form.telefon.clear();
    _form.tercih = farketmez;
    _form.sureTercih = -1;
    _form.not_.clear();
    _form.musteriId.reset();
    if (b) {
        _form.ad = b->ad;
        _form.kisi = double(b->kisi);
        _form.telefon = b->telefon;
        _form.tercih = b->tercih.isEmpty() ? farketmez : b->tercih;
        _form.sureTercih = b->sureTercih;
        _form.not_ = b->not_;
        _form.musteriId = b->musteriId;
    }
    yenile();
}

void BeklemeScreen::_kaydet()
{
    const QString ad = _form.ad.trimmed();
    if (ad.isEmpty())
        return;
    const QString tercih = _form.tercih == farketmez ? QString() : _form.tercih;
    const qint64 kisi = _form.kisi ? std::llround(*_form.kisi) : 1;
    if (_duzenlenen) {
        Bekleyen b;
        b.id = *_duzenlenen;
        b.ad = ad;
        b.kisi = kisi;
        b.telefon = _form.telefon.trimmed();
        b.tercih = tercih;
        b.sureTercih = _form.sureTercih;
        b.not_ = _form.not_.trimmed();
        b.musteriId = _form.musteriId;
        if (const auto red = SalonIslemleri::bekleyenGuncelle(_d, b))
            widgets::bildir(this, *red);
    } else {
        SalonIslemleri::BekleyenSecenekleri s;
        s.telefon = _form.telefon.trimmed();
        s.tercih = tercih;
        s.sureTercih = _form.sureTercih;
        s.not_ = _form.not_.trimmed();
        s.musteriId = _form.musteriId;
        SalonIslemleri::bekleyenEkle(_d, ad, kisi, s);
        widgets::bildir(this, ad + u" sıraya eklendi."_s);
    }
    _formuDoldur(std::nullopt);
}

void BeklemeScreen::uyeSec()
{
    QPointer<BeklemeScreen> g(this);
    const auto id = ortak::musteriSecPenceresi(window(), musteriKaynagi(_d));
    if (!g || !id || !isVisible())
        return;
    const auto m = MusteriIslemleri::musteri(_d, *id);
    if (!m)
        return;
    _form.musteriId = m->id;
    _form.ad = m->ad;
    _form.telefon = m->telefon;
    ++_nesil;
    yenile();
}

// --- actions ---------------------------------------------------------------------------

void BeklemeScreen::urunEkle(const Bekleyen& b)
{
    QList<UrunOzeti> urunler;
    QStringList kategoriler;
    for (const Product& p : _d.urunler) {
        if (!p.aktif)
            continue;
        UrunOzeti u;
        u.id = p.id;
        u.ad = p.name;
        u.kategori = p.kategori;
        u.fiyat = p.price;
        u.barkodlar = p.barkodlar();
        u.satilabilir = StokIslemleri::satilabilirAdet(_d, p);
        urunler << u;
        if (!kategoriler.contains(p.kategori))
            kategoriler << p.kategori;
    }
    QPointer<BeklemeScreen> g(this);
    const auto secilen = ortak::siparisPenceresi(window(), b.ad + u" · ürün ekle"_s, urunler, kategoriler);
    if (!g || !secilen)
        return;
    for (const auto& [id, adet] : *secilen) {
        const auto it = std::find_if(_d.urunler.begin(), _d.urunler.end(), [&](const Product& p) { return p.id == id; });
        if (it == _d.urunler.end())
            continue;
        const Product urun = *it;
        if (const auto red = SalonIslemleri::bekleyeneUrunEkle(_d, b.id, urun, adet))
            widgets::bildir(this, *red);
    }
}

void BeklemeScreen::_kalemSil(const Bekleyen& b, const BillLine& kalem)
{
    QPointer<BeklemeScreen> g(this);
    const auto onaylayan = onay_penceresi::yetkiOnayi(window(), &_a, b.ad + u" hesabından "_s + kalem.title +
                                                                          u" silmek"_s,
                                                      _d, Yetki::urunSilme);
    if (!g || !onaylayan || !isVisible())
        return;
    try {
        if (const auto red = SalonIslemleri::bekleyenKalemSil(_d, b.id, kalem.id, *onaylayan))
            widgets::bildir(this, *red);
    } catch (const BillException& e) {
        // A paid line stays; the bill says why.
        widgets::bildir(this, e.metin());
    }
}

void BeklemeScreen::haberVer(const Bekleyen& b)
{
    const auto guncel = SalonIslemleri::bekleyen(_d, b.id);
    whatsapp::bekleyeneHaberVer(this, _d, guncel.value_or(b));
}

void BeklemeScreen::masayaAl(const Bekleyen& b)
{
    const auto guncel = SalonIslemleri::bekleyen(_d, b.id);
    if (!guncel)
        return;
    masa_islemleri::bekleyeniMasayaAl(this, _d, *guncel);
}

void BeklemeScreen::siradanCikar(const Bekleyen& b)
{
    QPointer<BeklemeScreen> g(this);
    const auto guncel = SalonIslemleri::bekleyen(_d, b.id);
    if (!guncel)
        return;
    const QString soru = guncel->hesap.lines().isEmpty()
                             ? guncel->ad + u" sıradan çıkarılsın mı?"_s
                             : guncel->ad + u" gidiyor. Beklerken aldıklarının hesabı açılsın mı?"_s;
    if (!widgets::onayIste(window(), soru, u"Evet"_s, u"Vazgeç"_s) || !g)
        return;
    const auto satis = SalonIslemleri::bekleyenGitti(_d, b.id);
    if (!satis)
        return;
    auto* sayfa = new HesapScreen(_d, _a, *satis);
    sayfa->setObjectName(u"bekleyenHesabi"_s);
    if (_sayfalar) {
        connect(sayfa, &HesapScreen::kapat, sayfa, [kapat = _sayfalar.kapat, sayfa] { kapat(sayfa); });
        _sayfalar.ac(sayfa);
        return;
    }
    // Without the frame's page stack (a screen shown on its own) the bill is
    // a window.
    sayfa->setAttribute(Qt::WA_DeleteOnClose);
    connect(sayfa, &HesapScreen::kapat, sayfa, &QWidget::close);
    sayfa->resize(1024, 640);
    sayfa->show();
}

void BeklemeScreen::_mesajiDuzenle()
{
    QPointer<BeklemeScreen> g(this);
    Modal<BekleyenMesajiPenceresi> p(this, _a.bekleyenMesaji);
    const bool tamam = p.exec() == QDialog::Accepted;
    const QString metin = p ? p->mesaj().trimmed() : QString();
    if (!g || !tamam)
        return;
    AyarAlanlari::yaz(_a, &AppSettings::bekleyenMesaji,
                      metin.isEmpty() ? AppSettings::varsayilanBekleyenMesaji() : metin);
    widgets::bildir(this, u"Mesaj kaydedildi."_s);
}
