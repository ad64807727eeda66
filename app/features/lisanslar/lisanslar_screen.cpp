#include "features/lisanslar/lisanslar_screen.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/dokunulan_satir.h"
#include "features/giderler/gun_secici.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString lisansEkleMetni = u"+ Lisans / belge ekle"_s;

constexpr LisansTuru turler[] = {LisansTuru::oyun, LisansTuru::yazilim, LisansTuru::steam, LisansTuru::belge};

// Expired rows are tinted with the one red at a tenth of its strength.
constexpr QRgb bittiArka = (0x1A << 24) | (DareRenk::hataKirmizi & 0xFFFFFF);

// A translucent colour painted over an opaque one.
QRgb ustuneBoya(QRgb ust, QRgb alt)
{
    const int a = qAlpha(ust);
    const auto kat = [a](int u, int l) { return (u * a + l * (255 - a)) / 255; };
    return qRgb(kat(qRed(ust), qRed(alt)), kat(qGreen(ust), qGreen(alt)), kat(qBlue(ust), qBlue(alt)));
}

MetinKutusu::Ayar metinAyari(const QString& etiket, bool odakla = false)
{
    MetinKutusu::Ayar a;
    a.etiket = etiket;
    a.odakla = odakla;
    return a;
}

QLabel* sarilan(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    QLabel* y = duzYazi(metin, piksel, kalinlik, renk);
    y->setWordWrap(true);
    return y;
}

// One line of text cut with an ellipsis where its cell ends; the cell's
// width, not the text's, decides the column.
class KesikYazi final : public QLabel
{
public:
    KesikYazi(const QString& metin, int piksel, int kalinlik, QRgb renk)
    {
        setTextFormat(Qt::PlainText);
        setText(metin);
        setFont(Tema::yazi(piksel, kalinlik));
        QPalette p = palette();
        p.setColor(QPalette::WindowText, DareRenk::c(renk));
        setPalette(p);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setToolTip(duzIpucu(metin));
        // Shortened on purpose; the whole text is in the tooltip.
        setProperty("kisaltilir", true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter boya(this);
        boya.setPen(palette().color(QPalette::WindowText));
        boya.setFont(font());
        const QRect alan = contentsRect();
        boya.drawText(alan, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(text(), Qt::ElideRight, alan.width()));
    }
};

} // namespace

// --- entry dialog ------------------------------------------------------------

LisansPenceresi::LisansPenceresi(const AppSettings& a, const std::optional<YazilimLisansi>& l, LisansTuru yeniTur,
                                 QWidget* parent)
    : TemelDialog(parent, l ? l->ad + u" · düzenle"_s : u"Lisans ekle"_s), _a(a), _eski(l), _tur(yeniTur)
{
    setObjectName(u"lisansPenceresi"_s);
    setFixedWidth(460);
    if (l) {
        _ad = l->ad;
        _tur = l->tur;
        _adet = l->adet;
        if (l->bitis)
            _bitis = l->bitis->toLocal().tarihKismi();
        _hesap = l->hesap;
        _not = l->not_;
        _ucret = l->ucret;
    }
    auto* ad = new MetinKutusu(_ad, [this](const QString& s) { _ad = s; },
                               metinAyari(u"Ad (ör. Windows 11, Valorant, salon hesabı 1)"_s, !l));
    ad->setObjectName(u"ad"_s);
    icerik()->addWidget(ad);
    icerik()->addWidget(new Baslik(u"Tür"_s));
    auto* turSatiri = new QWidget;
    auto* td = new AkisDuzeni(turSatiri, 6, 6);
    for (LisansTuru t : turler) {
        auto* s = new Secim(etiket(t), t == _tur, [this, t] { turSec(t); });
        s->setObjectName(u"tur_"_s + QString::fromLatin1(json::EnumAdlari<LisansTuru>::adlar[int(t)]));
        td->addWidget(s);
    }
    // The chips wrap at this width; the dialog's own sizing does not ask a
    // flowing row for its height, so the row states it.
    const QMargins kenar = icerik()->contentsMargins() + contentsMargins();
    turSatiri->setMinimumHeight(td->heightForWidth(460 - kenar.left() - kenar.right()));
    icerik()->addWidget(turSatiri);
    // The part that changes with the kind and the date is drawn anew.
    auto* kap = new QWidget;
    auto* kl = new QVBoxLayout(kap);
    kl->setContentsMargins(0, 0, 0, 0);
    icerik()->addWidget(kap);
    auto* not_ = new MetinKutusu(_not, [this](const QString& s) { _not = s; }, metinAyari(u"Not (isteğe bağlı)"_s));
    not_->setObjectName(u"not"_s);
    icerik()->addWidget(not_);
    auto* hata = sarilan(QString(), 13, 700, okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka}));
    hata->setObjectName(u"hata"_s);
    hata->hide();
    icerik()->addWidget(hata);

    if (l) {
        _sil = dugmeEkle(u"Sil"_s, false, true);
        _sil->setObjectName(u"sil"_s);
        _sil->setStyleSheet(u"color: %1;"_s.arg(
            DareRenk::c(okunur_yazi::hepsinde(DareRenk::hataKirmizi, {renk().panel, renk().arka})).name()));
        connect(_sil, &QPushButton::clicked, this, [this] {
            _sonuc = Sonuc::sil;
            accept();
        });
        dugmeler()->addStretch(1);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    connect(_kaydet, &QPushButton::clicked, this, [this, hata] {
        if (_ad.trimmed().isEmpty()) {
            hata->setText(u"Ad yaz."_s);
            hata->show();
            return;
        }
        _sonuc = Sonuc::kaydet;
        accept();
    });
    _govde = kap;
    ciz();
}

void LisansPenceresi::turSec(LisansTuru tur)
{
    _tur = tur;
    for (Secim* s : findChildren<Secim*>())
        if (s->objectName().startsWith(u"tur_"_s))
            s->seciliAyarla(s->objectName()
                            == u"tur_"_s + QString::fromLatin1(json::EnumAdlari<LisansTuru>::adlar[int(tur)]));
    ciz();
}

void LisansPenceresi::bitisAyarla(const std::optional<QDate>& gun)
{
    _bitis = gun;
    ciz();
}

void LisansPenceresi::tarihSec()
{
    QPointer<LisansPenceresi> bekci(this);
    const QDate ilk = _bitis.value_or(saat::simdi().toLocal().tarihKismi().addDays(365));
    const auto gun = ortak::gunSec(this, ilk, QDate(2020, 1, 1), QDate(2100, 1, 1));
    if (bekci && gun)
        bitisAyarla(*gun);
}

void LisansPenceresi::ciz()
{
    const DareRenk& r = renk();
    auto* l = static_cast<QVBoxLayout*>(_govde->layout());
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete o;
    }
    auto* w = new QWidget;
    auto* wl = new QVBoxLayout(w);
    wl->setContentsMargins(0, 0, 0, 0);
    wl->setSpacing(8);
    auto* satir = new QHBoxLayout;
    satir->setSpacing(8);
    if (_tur != LisansTuru::belge) {
        SayiKutusu::Ayar ay;
        ay.etiket = u"Kaç PC"_s;
        ay.genislik = 90;
        ay.ondalikOlur = false;
        ay.enFazla = 9999;
        auto* pc = new SayiKutusu(double(_adet), [this](std::optional<double> v) { _adet = v ? qint64(*v) : 1; }, ay);
        pc->setObjectName(u"kacPc"_s);
        satir->addWidget(pc, 0, Qt::AlignBottom);
    }
    auto* tarih = new QPushButton(_bitis ? u"Bitiş: "_s + LisanslarScreen::tarih(*_bitis)
                                         : u"Bitiş tarihi yok (süresiz)"_s);
    tarih->setObjectName(u"bitis"_s);
    tarih->setIcon(simge(Simge::takvim, DareRenk::c(r.yazi)));
    connect(tarih, &QPushButton::clicked, this,
            [this] { QMetaObject::invokeMethod(this, [this] { tarihSec(); }, Qt::QueuedConnection); });
    satir->addWidget(tarih, 0, Qt::AlignBottom);
    if (_bitis) {
        auto* suresiz = new QPushButton;
        suresiz->setObjectName(u"suresizYap"_s);
        suresiz->setIcon(simge(Simge::kapat, DareRenk::c(r.yazi)));
        suresiz->setToolTip(u"Süresiz yap"_s);
        suresiz->setAccessibleName(u"Süresiz yap"_s);
        connect(suresiz, &QPushButton::clicked, this,
                [this] { QMetaObject::invokeMethod(this, [this] { bitisAyarla(std::nullopt); }, Qt::QueuedConnection); });
        satir->addWidget(suresiz, 0, Qt::AlignBottom);
    }
    satir->addStretch(1);
    wl->addLayout(satir);
    if (_tur == LisansTuru::belge) {
        auto* no = new MetinKutusu(_hesap, [this](const QString& s) { _hesap = s; }, metinAyari(u"Belge numarası"_s));
        no->setObjectName(u"hesap"_s);
        wl->addWidget(no);
        wl->addWidget(sarilan(u"Veren kurumu ve veriliş tarihini nota yazabilirsin. Süresi varsa bitiş tarihini seç; "
                              u"15 gün kala kasada uyarı çıkar."_s,
                              12, 400, r.yaziSoluk));
    } else if (_tur == LisansTuru::steam) {
        auto* hesap =
            new MetinKutusu(_hesap, [this](const QString& s) { _hesap = s; }, metinAyari(u"Hesap kullanıcı adı"_s));
        hesap->setObjectName(u"hesap"_s);
        wl->addWidget(hesap);
        wl->addWidget(sarilan(u"Şifreyi buraya yazma; güvenli bir yerde sakla."_s, 12, 400, r.yaziSoluk));
        if (_a.modulAcik(Modul::oyunHesabi)) {
            SayiKutusu::Ayar ay;
            ay.etiket = u"Kiralama ücreti (oturum başı)"_s;
            ay.sonek = u"TL"_s;
            ay.genislik = 160;
            auto* ucret = SayiKutusu::paraKutusu(
                _ucret, [this](std::optional<qint64> k) { _ucret = k.value_or(0); }, ay);
            ucret->setObjectName(u"ucret"_s);
            wl->addWidget(ucret);
            wl->addWidget(sarilan(u"Kasada PC menüsünden \"Oyun hesabı ver\" deyince bu ücret hesaba eklenir. 0: "
                                  u"ücretsiz."_s,
                                  12, 400, r.yaziSoluk));
        }
    }
    l->addWidget(w);
    // Wrapped notes get their height from the width: the dialog takes the
    // height its fixed width needs, or every field is squeezed.
    layout()->activate();
    setFixedHeight(layout()->totalHeightForWidth(460));
}

YazilimLisansi LisansPenceresi::kayit(const Tarih& simdi) const
{
    YazilimLisansi l;
    l.id = _eski ? _eski->id : u"lis"_s + QString::number(simdi.us());
    l.ad = _ad.trimmed();
    l.tur = _tur;
    l.adet = _tur == LisansTuru::belge ? 1 : std::clamp<qint64>(_adet, 1, 9999);
    if (_bitis)
        l.bitis = Tarih::yerel(_bitis->year(), _bitis->month(), _bitis->day());
    l.hesap = _tur == LisansTuru::steam || _tur == LisansTuru::belge ? _hesap.trimmed() : QString();
    l.not_ = _not.trimmed();
    l.ucret = _tur == LisansTuru::steam ? std::clamp<qint64>(_ucret, 0, enFazlaUcret) : 0;
    return l;
}

// --- the screen --------------------------------------------------------------

LisanslarScreen::LisanslarScreen(AppSettings& a, QWidget* parent)
    : QWidget(parent), _a(a), _planlayici(new QTimer(this))
{
    setObjectName(u"lisanslarScreen"_s);
    auto* govde = new QWidget;
    _govde = new QVBoxLayout(govde);
    _govde->setContentsMargins(0, 0, 0, 0);
    _govde->setSpacing(14);
    auto* ekle = new QPushButton(lisansEkleMetni);
    ekle->setObjectName(u"lisansEkle"_s);
    ekle->setProperty("dolu", true);
    connect(ekle, &QPushButton::clicked, this,
            [this] { QMetaObject::invokeMethod(this, [this] { pencere(std::nullopt); }, Qt::QueuedConnection); });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // The subtitle is long: it wraps under the title instead of widening the
    // page past a small window.
    auto* altBaslik = sarilan(u"Oyun ve yazılım lisanslarını, salona ait oyun hesaplarını, izin belgesi ve ruhsatları "
                           u"buradan takip et. Bitişe 15 gün kala satır turuncu olur. Hesap şifreleri güvenlik için "
                           u"burada tutulmaz."_s,
        14, 400, renk().yaziSoluk);
    _govde->addWidget(altBaslik);
    _govde->addStretch(1);
    l->addWidget(new Sayfa(u"Oyunlar ve lisanslar"_s, QString(), {ekle}, govde, true));
    _planlayici->setSingleShot(true);
    _planlayici->setInterval(0);
    connect(_planlayici, &QTimer::timeout, this, &LisanslarScreen::yenile);
    connect(&_a, &AppSettings::degisti, this, &LisanslarScreen::planla);
    yenile();
}

LisanslarScreen::~LisanslarScreen() = default;

void LisanslarScreen::planla()
{
    _planlayici->start();
}

QString LisanslarScreen::tarih(const QDate& g)
{
    return g.toString(u"dd.MM.yyyy"_s);
}

QString LisanslarScreen::durum(const YazilimLisansi& l, const Tarih& simdi)
{
    const std::optional<qint64> kalan = l.kalanGun(simdi);
    if (!kalan)
        return u"Süresiz"_s;
    const QString gun = tarih(l.bitis->toLocal().tarihKismi());
    if (*kalan < 0)
        return u"Bitti ("_s + gun + u")"_s;
    if (*kalan == 0)
        return u"Bugün bitiyor"_s;
    return gun + u" · "_s + QString::number(*kalan) + u" gün"_s;
}

void LisanslarScreen::yenile()
{
    _planlayici->stop();
    const DareRenk& r = renk();
    const Tarih simdi = saat::simdi();
    if (_icerik) {
        _govde->removeWidget(_icerik);
        // Out of the tree at once: the old widgets must not answer a
        // search before they are deleted.
        _icerik->hide();
        _icerik->setParent(nullptr);
        _icerik->deleteLater();
    }
    _icerik = new QWidget;
    auto* l = new QVBoxLayout(_icerik);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(14);

    if (const int uyari = _a.lisansUyariSayisi(simdi); uyari > 0) {
        QLabel* y = sarilan(QString::number(uyari) + u" lisansın süresi 15 gün içinde bitiyor ya da bitti."_s, 14, 700,
                            r.uyari);
        y->setObjectName(u"uyari"_s);
        l->addWidget(new Kutu(y, QMargins(14, 10, 14, 10), r.uyariAcik, r.uyariKenar));
    }

    auto* cipler = new QWidget;
    auto* cd = new AkisDuzeni(cipler, 8, 8);
    const auto tumu = new Secim(u"Tümü ("_s + QString::number(_a.lisanslar.size()) + u")"_s, !_filtre, [this] {
        _filtre.reset();
        planla();
    });
    tumu->setObjectName(u"filtre_tumu"_s);
    cd->addWidget(tumu);
    for (LisansTuru t : turler) {
        const auto n = std::count_if(_a.lisanslar.cbegin(), _a.lisanslar.cend(),
                                     [t](const YazilimLisansi& x) { return x.tur == t; });
        auto* s = new Secim(etiket(t) + u" ("_s + QString::number(n) + u")"_s, _filtre == t, [this, t] {
            _filtre = t;
            planla();
        });
        s->setObjectName(u"filtre_"_s + QString::fromLatin1(json::EnumAdlari<LisansTuru>::adlar[int(t)]));
        cd->addWidget(s);
    }
    l->addWidget(cipler);

    QList<YazilimLisansi> gosterilen;
    for (const YazilimLisansi& x : _a.lisanslar)
        if (!_filtre || x.tur == *_filtre)
            gosterilen.append(x);
    const auto sira = [&](const YazilimLisansi& x) { return x.kalanGun(simdi).value_or(1073741824); };
    std::stable_sort(gosterilen.begin(), gosterilen.end(), [&](const YazilimLisansi& x, const YazilimLisansi& y) {
        const qint64 a = sira(x), b = sira(y);
        return a != b ? a < b : x.ad.toLower() < y.ad.toLower();
    });

    auto* tablo = new QWidget;
    tablo->setObjectName(u"lisansTablosu"_s);
    auto* tl = new QVBoxLayout(tablo);
    tl->setContentsMargins(0, 0, 0, 0);
    tl->setSpacing(0);
    if (gosterilen.isEmpty()) {
        // Names the button as it reads; with a kind chosen, says that only
        // this kind is empty.
        const QString bos = _a.lisanslar.isEmpty() ? u"Henüz lisans yok."_s : u"Bu türde kayıt yok."_s;
        QLabel* y = duzYazi(bos + u" \""_s + lisansEkleMetni + u"\" ile ekleyebilirsin."_s, 13, 400, r.yaziSoluk);
        y->setObjectName(u"bosTablo"_s);
        tl->addWidget(y);
    } else {
        const QList<int> oranlar{4, 2, 1, 3, 3};
        QList<QWidget*> baslik;
        for (const QString& b : {u"AD"_s, u"TÜR"_s, u"ADET"_s, u"HESAP / NOT"_s, u"BİTİŞ"_s})
            baslik << TabloSatiri::hucre(b);
        tl->addWidget(new TabloSatiri(baslik, oranlar, true));
        for (const YazilimLisansi& x : gosterilen) {
            const std::optional<qint64> kalan = x.kalanGun(simdi);
            const bool bitti = kalan && *kalan < 0;
            const bool yakin = kalan && *kalan >= 0 && *kalan <= YazilimLisansi::uyariGunu;
            std::optional<QRgb> arka;
            QRgb durumRengi = r.yazi;
            if (bitti) {
                arka = bittiArka;
                // The red as text, dark or light enough for the tinted row.
                durumRengi = okunur_yazi::yeterli(DareRenk::hataKirmizi, ustuneBoya(bittiArka, r.panel));
            } else if (yakin) {
                arka = r.uyariAcik;
                durumRengi = r.uyari;
            }
            QLabel* ad = new KesikYazi(x.ad, 13, 700, r.yazi);
            QStringList ek;
            if (!x.hesap.trimmed().isEmpty())
                ek << x.hesap;
            if (x.ucret >= 1)
                ek << u"kiralık "_s + money::formatTl(x.ucret);
            if (!x.not_.trimmed().isEmpty())
                ek << x.not_;
            QLabel* hesap = new KesikYazi(ek.join(u" · "_s), 12, 400, r.yaziSoluk);
            QLabel* durumYazisi = duzYazi(durum(x, simdi), 13, 700, durumRengi);
            durumYazisi->setObjectName(u"durum"_s);
            // The row is a button: Tab reaches it and Space opens it as a
            // click does. Its tint is the button's own background, so the
            // focus ring drawn on it stays in sight.
            auto* hucreler = new TabloSatiri(
                {ad, TabloSatiri::hucre(etiket(x.tur)),
                 TabloSatiri::hucre(x.tur == LisansTuru::belge ? u"–"_s : QString::number(x.adet)), hesap,
                 durumYazisi},
                oranlar);
            auto* satir = new DokunulanSatir(hucreler, [this, x] {
                QMetaObject::invokeMethod(this, [this, x] { pencere(x); }, Qt::QueuedConnection);
            });
            satir->setObjectName(u"lisans_"_s + x.id);
            if (arka) {
                // Named by the row's own name: the cells keep their colours.
                satir->setAttribute(Qt::WA_StyledBackground, true);
                satir->setStyleSheet(u"#%1 { background: %2; }"_s.arg(
                    satir->objectName(), QColor::fromRgb(ustuneBoya(*arka, r.panel)).name()));
            }
            satir->setAccessibleName(x.ad);
            tl->addWidget(satir);
        }
    }
    l->addWidget(new Panel(u"Lisanslar ("_s + QString::number(gosterilen.size()) + u")"_s, QString(), nullptr, tablo));
    _govde->insertWidget(1, _icerik);
}

void LisanslarScreen::pencere(const std::optional<YazilimLisansi>& l)
{
    // The window, not the screen, holds the dialog: the shell may drop the
    // screen while it is open, and then its answer is dropped too.
    QPointer<LisanslarScreen> bekci(this);
    Modal<LisansPenceresi> p(this, _a, l, _filtre.value_or(LisansTuru::oyun));
    p.exec();
    const LisansPenceresi::Sonuc sonuc = p ? p->sonuc() : LisansPenceresi::Sonuc::yok;
    const std::optional<YazilimLisansi> kayit =
        p && sonuc == LisansPenceresi::Sonuc::kaydet ? std::optional(p->kayit(saat::simdi())) : std::nullopt;
    if (!bekci || !isVisible())
        return;
    switch (sonuc) {
    case LisansPenceresi::Sonuc::yok:
        return;
    case LisansPenceresi::Sonuc::sil: {
        const bool evet = widgets::onayIste(window(), l->ad + u" silinsin mi?"_s, u"Sil"_s);
        if (bekci && evet)
            _a.lisansSil(l->id);
        return;
    }
    case LisansPenceresi::Sonuc::kaydet:
        if (kayit)
            _a.lisansKaydet(*kayit);
        return;
    }
}
