#include "features/hesap/odeme_paneli.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/hesap/hesap_screen.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/para_ustu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "data/parcalar/jova_kira_islemleri.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A box in a pair of palette colours whose content is set later.
class RenkliKutu final : public QWidget
{
public:
    RenkliKutu(TemaRengi arka, TemaRengi kenar) : _arka(arka), _kenar(kenar) {}
    void renkAyarla(TemaRengi arka, TemaRengi kenar)
    {
        _arka = arka;
        _kenar = kenar;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_kenar.renk(), 1));
        p.setBrush(_arka.renk());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }

private:
    TemaRengi _arka, _kenar;
};

QPushButton* dugme(const QString& metin, const QString& ad, bool dolu = false)
{
    auto* b = new QPushButton(metin);
    b->setObjectName(ad);
    if (dolu)
        b->setProperty("dolu", true);
    return b;
}

// A button in a pair of palette colours (the close and the warning ones).
void renkliDugme(QPushButton* b, QRgb yazi, QRgb arka, QRgb kenar)
{
    b->setStyleSheet(u"QPushButton { color: %1; background: %2; border: 1px solid %3; border-radius: 8px; "
                     u"padding: 8px 14px; font-weight: 700; } QPushButton:disabled { color: %4; background: %5; "
                     u"border-color: %6; }"_s.arg(DareRenk::c(yazi).name(), DareRenk::c(arka).name(),
                                                   DareRenk::c(kenar).name(), DareRenk::c(renk().silik).name(),
                                                   DareRenk::c(renk().dolgu).name(), DareRenk::c(renk().kenar).name()));
}

QString tlTam(qint64 kurus)
{
    if (kurus % 100 == 0)
        return QString::number(kurus / 100);
    return QString::number(kurus / 100) + u',' + QString::number(std::abs(kurus % 100)).rightJustified(2, u'0');
}

} // namespace

OdemePaneli::OdemePaneli(HesapScreen& ekran, QWidget* parent) : QWidget(parent), _ekran(ekran)
{
    const DareRenk& r = renk();
    setObjectName(u"odemeAlani"_s);
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);

    sureKutusunuKur(dis);

    // --- the payment panel ----------------------------------------------------
    _panel = new QWidget;
    _panel->setObjectName(u"odemePaneli"_s);
    auto* l = new QVBoxLayout(_panel);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    l->addWidget(duzYazi(u"Ödeme al"_s, 18, 800, r.yazi));

    modlariKur(l);
    parcayiKur(l);
    yontemleriKur(l);
    kapanisiKur(l);
    l->addStretch(1);
    dis->addWidget(_panel);
    dis->addStretch(1);
    temaDegisti();
}

void OdemePaneli::temaDegisti()
{
    const DareRenk& r = renk();
    _durdur->setIcon(simge(Simge::kapat, DareRenk::c(okunur_yazi::uzerinde(r.ana)), 18));
    _kisiEksi->setIcon(simge(Simge::eksi, DareRenk::c(r.yazi), 16));
    _kisiArti->setIcon(simge(Simge::arti, DareRenk::c(r.yazi), 16));
    _aktar->setIcon(cerceveSimgesi(CerceveSimgesi::aktar, DareRenk::c(r.yazi), 18));
    renkliDugme(_kapat, okunur_yazi::uzerinde(r.basari), r.basari, r.basari);
    renkliDugme(_ucretsiz, r.uyari, r.uyariAcik, r.uyariKenar);
    renkliDugme(_eksik, r.uyari, r.uyariAcik, r.uyariKenar);
    _odemeImzasi.clear();
    _parcaCipImzasi.clear();
}

// The running time with the buttons that stop it or leave it running.
void OdemePaneli::sureKutusunuKur(QVBoxLayout* dis)
{
    const DareRenk& r = renk();
    // --- running time ---------------------------------------------------------
    auto* sk = new RenkliKutu(r.panel, r.kenar);
    _sureKutusu = sk;
    _sureKutusu->setObjectName(u"sureKutusu"_s);
    auto* sl = new QVBoxLayout(_sureKutusu);
    sl->setContentsMargins(18, 16, 18, 16);
    sl->setSpacing(10);
    auto* sUst = new QHBoxLayout;
    _sureIkon = new QLabel;
    sUst->addWidget(_sureIkon);
    _sureDurum = duzYazi(QString(), 15, 700, r.yazi);
    sUst->addWidget(_sureDurum, 1);
    sl->addLayout(sUst);
    _sureYazi = duzYazi(QString(), 30, 800, r.yazi);
    _sureYazi->setObjectName(u"sureYazisi"_s);
    sl->addWidget(_sureYazi);
    _anlik = duzYazi(QString(), 15, 600, r.ana);
    _anlik->setObjectName(u"anlikTutar"_s);
    sl->addWidget(_anlik);
    auto* ipucu = duzYazi(u"Adisyonu açmak süreyi durdurmaz; ürün ekleyip çıkabilirsin. Ödeme almak için süreyi "
                          u"durdur."_s,
                          12, 400, r.yaziSoluk);
    ipucu->setWordWrap(true);
    sl->addWidget(ipucu);
    _durdur = dugme(u"Süreyi durdur, ödeme al"_s, u"sureyiDurdur"_s, true);
    connect(_durdur, &QPushButton::clicked, this, [this] {
        DareIslemleri::stopForBill(_ekran.store(), _ekran.stationId());
        QPointer<HesapScreen> ekran(&_ekran);
        QTimer::singleShot(0, this, [ekran] {
            if (ekran)
                ekran->odemeyeOdaklan();
        });
    });
    sl->addWidget(_durdur);
    _sureKapat = dugme(u"Kapat (süre devam etsin)"_s, u"sureDevamKapat"_s);
    connect(_sureKapat, &QPushButton::clicked, this, [this] { _ekran.ayril(); });
    sl->addWidget(_sureKapat);
    dis->addWidget(_sureKutusu);
}

// The ways to split the bill, and the number of people for shares.
void OdemePaneli::modlariKur(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    auto* modlar = new QWidget;
    auto* ml = new AkisDuzeni(modlar, 6, 6);
    for (PayMode m : {PayMode::tamami, PayMode::kisiye, PayMode::kalem, PayMode::tutar}) {
        auto* c = new Secim(modEtiketi(m), false, [this, m] {
            _ekran.durum().odemeModu = m;
            _ekran.durumDegisti();
        });
        c->setObjectName(u"mod:"_s + modEtiketi(m));
        ml->addWidget(c);
        _modlar << c;
    }
    l->addWidget(modlar);

    _kisiSatiri = new QWidget;
    auto* kl = new QHBoxLayout(_kisiSatiri);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(duzYazi(u"Kaç kişi ödeyecek?"_s, 14, 600, r.yazi));
    kl->addStretch(1);
    _kisiEksi = new QPushButton;
    _kisiEksi->setObjectName(u"kisiEksi"_s);
    _kisiEksi->setAccessibleName(u"Bir kişi az"_s);
    connect(_kisiEksi, &QPushButton::clicked, this, [this] {
        _ekran.durum().kisiSayisi = std::max(2, _ekran.durum().kisiSayisi - 1);
        _ekran.durumDegisti();
    });
    kl->addWidget(_kisiEksi);
    _kisiSayi = duzYazi(QString(), 16, 800, r.yazi);
    _kisiSayi->setMinimumWidth(28);
    _kisiSayi->setAlignment(Qt::AlignCenter);
    kl->addWidget(_kisiSayi);
    _kisiArti = new QPushButton;
    _kisiArti->setObjectName(u"kisiArti"_s);
    _kisiArti->setAccessibleName(u"Bir kişi fazla"_s);
    connect(_kisiArti, &QPushButton::clicked, this, [this] {
        _ekran.durum().kisiSayisi = std::min(12, _ekran.durum().kisiSayisi + 1);
        _ekran.durumDegisti();
    });
    kl->addWidget(_kisiArti);
    l->addWidget(_kisiSatiri);
}

// A payment by amount: who pays, how much, and the quick amounts; the note under it.
void OdemePaneli::parcayiKur(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    _parca = new QWidget;
    auto* pl = new QVBoxLayout(_parca);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->setSpacing(6);
    auto* alanlar = new QHBoxLayout;
    alanlar->setSpacing(8);
    alanlar->setAlignment(Qt::AlignTop);
    auto* odeyenSutun = new QVBoxLayout;
    odeyenSutun->setSpacing(4);
    odeyenSutun->setAlignment(Qt::AlignTop);
    // Set as the amount field's own label beside it.
    odeyenSutun->addWidget(duzYazi(u"Kim ödüyor? (isteğe bağlı)"_s, 12, 400, r.yaziSoluk));
    _odeyen = new QLineEdit;
    _odeyen->setObjectName(u"odeyenKutusu"_s);
    _odeyen->setPlaceholderText(u"Ör. Ali"_s);
    connect(_odeyen, &QLineEdit::textChanged, this, [this] { _ekran.durumDegisti(); });
    odeyenSutun->addWidget(_odeyen);
    alanlar->addLayout(odeyenSutun, 3);
    SayiKutusu::Ayar ta;
    ta.etiket = u"Tutar (TL)"_s;
    ta.sonek = u"TL"_s;
    _tutar = SayiKutusu::paraKutusu(std::nullopt, [this](std::optional<qint64> k) {
        _tutarKurus = k;
        _ekran.durumDegisti();
    }, ta);
    _tutar->setObjectName(u"tutarKutusu"_s);
    connect(_tutar->alan(), &QLineEdit::textChanged, this, [this] {
        if (_ikinciEnter)
            _ikinciEnter->hide();
    });
    alanlar->addWidget(_tutar, 2);
    pl->addLayout(alanlar);
    _parcaCipAlani = new QWidget;
    new AkisDuzeni(_parcaCipAlani, 6, 6);
    pl->addWidget(_parcaCipAlani);
    l->addWidget(_parca);

    _bilgi = duzYazi(QString(), 13, 500, r.yaziSoluk);
    _bilgi->setObjectName(u"bilgiYazisi"_s);
    _bilgi->setWordWrap(true);
    l->addWidget(_bilgi);
}

// The methods, the paying customer, the amount of this payment and the change calculator's place.
void OdemePaneli::yontemleriKur(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    l->addWidget(new Baslik(u"Ödeme yöntemi"_s));
    auto* yontemler = new QWidget;
    auto* yl = new AkisDuzeni(yontemler, 6, 6);
    for (PayMethod m : {PayMethod::nakit, PayMethod::kart, PayMethod::havale, PayMethod::bakiye, PayMethod::veresiye,
                        PayMethod::ucretsiz, PayMethod::aktarim}) {
        auto* c = new Secim(label(m), false, [this, m] { _ekran.yontemSec(m); });
        c->setObjectName(u"yontem:"_s + label(m));
        yl->addWidget(c);
        _yontemler << c;
        if (m == PayMethod::ucretsiz || m == PayMethod::aktarim)
            c->hide();
    }
    l->addWidget(yontemler);
    _istem = duzYazi(u"Müşteri nasıl ödüyor? Nakit, kart ya da havaleden birini seç."_s, 12, 700, r.uyari);
    _istem->setWordWrap(true);
    l->addWidget(_istem);

    auto* mk = new RenkliKutu(r.panel, r.kenar);
    _musteriKutu = mk;
    _musteriKutu->setObjectName(u"odemeMusterisi"_s);
    auto* mkl = new QHBoxLayout(_musteriKutu);
    mkl->setContentsMargins(12, 8, 12, 8);
    _musteriIkon = new QLabel;
    mkl->addWidget(_musteriIkon);
    auto* mSutun = new QVBoxLayout;
    mSutun->setSpacing(1);
    _musteriAd = duzYazi(QString(), 14, 700, r.yazi);
    mSutun->addWidget(_musteriAd);
    _musteriAlt = duzYazi(QString(), 12, 500, r.yaziSoluk);
    mSutun->addWidget(_musteriAlt);
    mkl->addLayout(mSutun, 1);
    _musteriSec = dugme(QString(), u"musteriSec"_s);
    connect(_musteriSec, &QPushButton::clicked, this, [this] { _ekran.odemeMusterisiSec(); });
    mkl->addWidget(_musteriSec);
    l->addWidget(_musteriKutu);

    auto* tk = new RenkliKutu(r.anaAcik, r.anaKenar);
    auto* tkl = new QHBoxLayout(tk);
    tkl->setContentsMargins(14, 10, 14, 10);
    _tutarEtiketi = duzYazi(QString(), 14, 700, r.anaKoyu);
    _tutarEtiketi->setObjectName(u"tutarEtiketi"_s);
    tkl->addWidget(_tutarEtiketi, 1);
    _tutarYazi = duzYazi(QString(), 26, 800, r.anaKoyu);
    _tutarYazi->setObjectName(u"buOdeme"_s);
    tkl->addWidget(_tutarYazi);
    l->addWidget(tk);

    _indirim = duzYazi(QString(), 13, 600, r.basari);
    _indirim->setObjectName(u"nakitIndirimi"_s);
    _indirim->setWordWrap(true);
    l->addWidget(_indirim);

    _paraUstuYeri = new QVBoxLayout;
    _paraUstuYeri->setContentsMargins(0, 0, 0, 0);
    l->addLayout(_paraUstuYeri);

    // Keys a scanner could have sent as well as a person, ended by Return in
    // an amount: nothing paid, the amount kept, and this line.
    _ikinciEnter = duzYazi(u"Tutarı almak için Enter'a bir kez daha basın."_s, 13, 700, r.uyari);
    _ikinciEnter->setObjectName(u"ikinciEnter"_s);
    _ikinciEnter->setWordWrap(true);
    _ikinciEnter->hide();
    l->addWidget(_ikinciEnter);
}

// The pay button, the payments taken, moving the remainder, the receipt and the ways to close.
void OdemePaneli::kapanisiKur(QVBoxLayout* l)
{
    const DareRenk& r = renk();
    _ode = dugme(QString(), u"odemeyiAl"_s, true);
    _ode->setMinimumHeight(44);
    connect(_ode, &QPushButton::clicked, this, [this] { _ekran.odemeAl(); });
    l->addWidget(_ode);

    _odemelerBaslik = new Baslik(u"Alınan ödemeler"_s);
    l->addWidget(_odemelerBaslik);
    _odemeler = new QWidget;
    _odemelerDuzeni = new QVBoxLayout(_odemeler);
    _odemelerDuzeni->setContentsMargins(0, 0, 0, 0);
    _odemelerDuzeni->setSpacing(6);
    l->addWidget(_odemeler);
    _kisiOzeti = duzYazi(QString(), 13, 600, r.yazi);
    _kisiOzeti->setObjectName(u"kisiOzeti"_s);
    _kisiOzeti->setWordWrap(true);
    l->addWidget(_kisiOzeti);

    _aktar = dugme(QString(), u"kalaniAktar"_s);
    connect(_aktar, &QPushButton::clicked, this, [this] { _ekran.kalaniAktar(); });
    l->addWidget(_aktar);

    _durumYazi = duzYazi(QString(), 13, 700, r.yazi);
    _durumYazi->setObjectName(u"durumYazisi"_s);
    _durumYazi->setWordWrap(true);
    l->addWidget(_durumYazi);

    _fis = new QCheckBox(u"Fiş kesildi"_s);
    _fis->setObjectName(u"fisKesildi"_s);
    connect(_fis, &QCheckBox::toggled, this, [this](bool b) {
        if (_ekran.durum().fisKesildi == b)
            return;
        _ekran.durum().fisKesildi = b;
        _ekran.durumDegisti();
    });
    l->addWidget(_fis);
    _fisAlt = duzYazi(u"Fiş kesilmeden hesap kapanmaz."_s, 12, 500, r.yaziSoluk);
    l->addWidget(_fisAlt);

    _kapat = dugme(QString(), u"hesabiKapat"_s);
    _kapat->setMinimumHeight(44);
    connect(_kapat, &QPushButton::clicked, this, [this] { _ekran.hesabiKapat(); });
    l->addWidget(_kapat);
    _ucretsiz = dugme(u"Ücretsiz kapat · memnuniyetsiz müşteri"_s, u"ucretsizKapat"_s);
    connect(_ucretsiz, &QPushButton::clicked, this, [this] { _ekran.ucretsizKapat(); });
    l->addWidget(_ucretsiz);
    _eksik = dugme(u"Eksik ödeme · müşteri daha az verdi"_s, u"eksikOdeme"_s);
    connect(_eksik, &QPushButton::clicked, this, [this] { _ekran.eksikOdeme(); });
    l->addWidget(_eksik);
}


QWidget* OdemePaneli::siradakiAdim() const
{
    const auto hazir = [](QWidget* w) { return w && w->isVisible() && w->isEnabled(); };
    if (hazir(_durdur))
        return _durdur;
    if (!hazir(_panel))
        return nullptr;
    if (hazir(_kapat))
        return _kapat;
    const HesapDurumu& du = _ekran.durum();
    if (!du.yontemSecildi) {
        for (Secim* c : _yontemler)
            if (hazir(c))
                return c;
        return nullptr;
    }
    if (du.odemeModu == PayMode::tutar && !_tutarKurus && hazir(_tutar->alan()))
        return _tutar->alan();
    if (_paraUstu && hazir(_paraUstu->alan()))
        return _paraUstu->alan();
    if (hazir(_ode))
        return _ode;
    return nullptr;
}

bool OdemePaneli::paraAlani(const QLineEdit* alan) const
{
    return alan && ((_paraUstu && alan == _paraUstu->alan()) || alan == _tutar->alan());
}

void OdemePaneli::ikinciEnterIste()
{
    _ikinciEnter->show();
}

bool OdemePaneli::alanEnter(QLineEdit* alan)
{
    if (!paraAlani(alan))
        return false;
    _ikinciEnter->hide();
    // The amount typed reaches the pay button before it is pressed: the
    // redraw that follows typing waits for the next turn.
    _ekran.ciz();
    if (!_ode->isEnabled() || !_ode->isVisible())
        return true;
    if (alan == _tutar->alan()) {
        // The amount of this payment: the button pays it, or says why not.
        if (_tutarKurus)
            _ode->click();
        return true;
    }
    // The money handed over pays what is due only when it covers it; an
    // empty field pays as the button does. What it lacks stays shown.
    if (_paraUstu && (alan->text().trimmed().isEmpty() || _paraUstu->karsilar()))
        _ode->click();
    return true;
}

QString OdemePaneli::modEtiketi(PayMode m)
{
    switch (m) {
    case PayMode::tamami: return u"Tamamı"_s;
    case PayMode::kisiye: return u"Kişiye böl"_s;
    case PayMode::kalem: return u"Kalem kalem"_s;
    case PayMode::tutar: return u"Parçalı"_s;
    }
    return {};
}

QString OdemePaneli::modListeEtiketi(PayMode m)
{
    return QLocale(QLocale::Turkish).toLower(modEtiketi(m));
}

QList<std::pair<QString, qint64>> OdemePaneli::kisiOzeti(const Bill& b)
{
    QList<std::pair<QString, qint64>> s;
    for (const Payment& p : b.payments()) {
        if (!p.kisi)
            continue;
        auto it = std::find_if(s.begin(), s.end(), [&](const auto& e) { return e.first == *p.kisi; });
        if (it == s.end())
            s.append({*p.kisi, p.amount});
        else
            it->second += p.amount;
    }
    return s;
}

OdemeHesabi OdemePaneli::hesapla(const Session& s) const
{
    const HesapDurumu& du = _ekran.durum();
    const Bill& b = s.bill;
    OdemeHesabi h;
    h.kalanTutar = b.total() - b.paidTotal();
    // What the payment takes is what the store's payment books: the cash
    // discount is given only with the method chosen.
    DareIslemleri::OdemeIstegi istek;
    istek.mod = du.odemeModu;
    istek.yontem = du.odemeYontemi;
    istek.tutar = _tutarKurus.value_or(0);
    istek.kalemler = QStringList(du.seciliKalemler.cbegin(), du.seciliKalemler.cend());
    istek.kisi = du.kisiSayisi;
    istek.nakitIndirimi = du.yontemSecildi;
    const DareIslemleri::OdenecekTutar tutar = DareIslemleri::odenecekTutar(_ekran.store(), _ekran.stationId(), istek);
    h.buOdeme = tutar.tutar;
    h.nakitIndirimi = tutar.nakitIndirimi;
    h.tutarFazla = du.odemeModu == PayMode::tutar && h.kalanTutar < h.buOdeme;
    h.musteriGerek = du.odemeYontemi == PayMethod::veresiye || du.odemeYontemi == PayMethod::bakiye;
    h.odemeAlinir = h.kalanTutar >= 1 && h.buOdeme >= 1 && !h.tutarFazla && du.yontemSecildi
                    && !(h.musteriGerek && !du.odemeMusterisi);
    return h;
}

void OdemePaneli::sureyiGuncelle(const Session& s)
{
    const DareRenk& r = renk();
    const Tarih simdi = saat::simdi();
    const bool durdu = s.duraklatildi();
    _sureDurum->setText(durdu ? u"Süre duraklatıldı"_s : u"Süre işliyor"_s);
    _sureIkon->setPixmap(cerceveSimgesi(durdu ? CerceveSimgesi::oynat : CerceveSimgesi::zamanlayici,
                                        DareRenk::c(durdu ? r.uyari : r.basari), 20)
                             .pixmap(20, 20));
    using std::chrono::microseconds;
    QString sure;
    if (const auto bitis = s.plannedEnd()) {
        if (simdi.isBefore(*bitis))
            sure = u"Kalan "_s + widgets::saatBicim(microseconds(simdi.usTo(*bitis)));
        else
            sure = u"Süre aşıldı +"_s + widgets::saatBicim(microseconds(bitis->usTo(simdi)));
    } else {
        sure = u"Geçen "_s + widgets::saatBicim(microseconds(s.oynanan(simdi)));
    }
    if (_sureYazi->text() != sure)
        _sureYazi->setText(sure);
    const QString anlik =
        u"Şu anki tutar: "_s + money::formatTl(DareIslemleri::anlikToplam(_ekran.store(), _ekran.stationId(), simdi));
    if (_anlik->text() != anlik)
        _anlik->setText(anlik);
}

void OdemePaneli::tutarYaz(qint64 kurus)
{
    _tutar->alan()->setText(tlTam(kurus));
    _tutar->alan()->setCursorPosition(int(_tutar->alan()->text().size()));
    Q_EMIT _tutar->alan()->textEdited(_tutar->alan()->text());
}

void OdemePaneli::tutarlariTemizle()
{
    _tutar->kurusAyarla(std::nullopt);
    _tutar->alan()->clear();
    _tutarKurus.reset();
    _odeyen->clear();
}

QList<Secim*> OdemePaneli::parcaCipleri() const
{
    return _parcaCipAlani->findChildren<Secim*>(Qt::FindDirectChildrenOnly);
}

QList<QPushButton*> OdemePaneli::geriAlDugmeleri() const
{
    QList<QPushButton*> l;
    for (QPushButton* b : _odemeler->findChildren<QPushButton*>())
        if (b->objectName().startsWith(u"geriAl:"_s))
            l << b;
    return l;
}

void OdemePaneli::parcaCipleriniKur(const Bill& b, qint64 kalan)
{
    const QString odeyen = _odeyen->text().trimmed();
    QStringList etiketler;
    for (const auto& [k, t] : kisiOzeti(b))
        etiketler << k;
    const QString imza = etiketler.join(u'\n') + u'|' + odeyen + u'|' + QString::number(kalan);
    if (imza == _parcaCipImzasi)
        return;
    _parcaCipImzasi = imza;
    QLayout* l = _parcaCipAlani->layout();
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget())
            w->deleteLater();
        delete o;
    }
    for (const QString& k : etiketler) {
        auto* c = new Secim(k, odeyen == k, [this, k] { _odeyen->setText(k); });
        l->addWidget(c);
    }
    auto* tam = new Secim(u"Kalanın tamamı"_s, false, [this, kalan] { tutarYaz(kalan); });
    l->addWidget(tam);
    for (int tl : {50, 100, 200, 500})
        if (kalan >= qint64(tl) * 100)
            l->addWidget(new Secim(QString::number(tl), false, [this, tl] { tutarYaz(qint64(tl) * 100); }));
}

void OdemePaneli::odemeleriKur(const Bill& b)
{
    const DareRenk& r = renk();
    QString imza;
    for (const Payment& p : b.payments())
        imza += QString::number(p.no) + u':' + QString::number(p.amount) + u';';
    if (imza == _odemeImzasi)
        return;
    _odemeImzasi = imza;
    while (QLayoutItem* o = _odemelerDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    const DareStore& d = _ekran.store();
    for (const Payment& p : b.payments()) {
        QString metin = QString::number(p.no) + u". ödeme · "_s;
        if (p.kisi)
            metin += *p.kisi + u" · "_s;
        metin += label(p.method);
        if (p.musteriId) {
            const auto m = MusteriIslemleri::musteri(d, p.musteriId);
            metin += u" ("_s + (m ? m->ad : QString()) + u")"_s;
        }
        metin += u" · "_s + modListeEtiketi(p.mode);
        auto* ic = new QWidget;
        auto* il = new QHBoxLayout(ic);
        il->setContentsMargins(0, 0, 0, 0);
        auto* yazi = duzYazi(metin, 13, 600, r.yazi);
        yazi->setWordWrap(true);
        il->addWidget(yazi, 1);
        il->addWidget(duzYazi(money::formatTl(p.amount), 14, 800, r.basari));
        auto* geri = dugme(u"Geri al"_s, u"geriAl:"_s + QString::number(p.no));
        geri->setProperty("duz", true);
        // The deep accent reads on the green of the payment's box in both themes.
        geri->setStyleSheet(u"QPushButton { color: %1; }"_s.arg(DareRenk::c(r.anaKoyu).name()));
        const int no = p.no;
        connect(geri, &QPushButton::clicked, this, [this, no] { _ekran.odemeGeriAl(no); });
        il->addWidget(geri);
        auto* kutu = new RenkliKutu(r.basariAcik, r.basariKenar);
        auto* kl = new QVBoxLayout(kutu);
        kl->setContentsMargins(10, 4, 6, 4);
        kl->addWidget(ic);
        _odemelerDuzeni->addWidget(kutu);
    }
}

void OdemePaneli::ciz(const Session& s)
{
    const bool sureIsliyor = !s.oyunsuz && !s.endedAt;
    _sureKutusu->setVisible(sureIsliyor);
    _panel->setVisible(!sureIsliyor);
    if (sureIsliyor) {
        sureyiGuncelle(s);
        return;
    }
    const Bill& b = s.bill;
    OdemeHesabi h;
    try {
        h = hesapla(s);
    } catch (const BillException&) {
        h.kalanTutar = b.total() - b.paidTotal();
    }
    const int kisiyeOdenen = int(std::count_if(b.payments().cbegin(), b.payments().cend(),
                                               [](const Payment& p) { return p.mode == PayMode::kisiye; }));

    modlariCiz(s, h, kisiyeOdenen);
    const DareStore& d = _ekran.store();
    // Credit is offered by the module, unless the station's firm forbids it.
    const bool veresiyeVar =
        d.modul(Modul::veresiye) && !JovaKiraIslemleri::jovaYasak(d, _ekran.stationId(), u"veresiye"_s);
    yontemleriCiz(h, veresiyeVar);
    tutariCiz(b, h, kisiyeOdenen);
    odeDugmesiniCiz(b, h);
    kapanisiCiz(s, h, veresiyeVar);
}

// The chosen way to split, its own rows and the note that says what it does.
void OdemePaneli::modlariCiz(const Session& s, const OdemeHesabi& h, int kisiyeOdenen)
{
    const DareRenk& r = renk();
    const HesapDurumu& du = _ekran.durum();
    const Bill& b = s.bill;
    const bool acik = b.total() != b.paidTotal();
    for (Secim* c : _modlar)
        c->seciliAyarla(c == modCipi(du.odemeModu));
    modCipi(PayMode::kisiye)->setVisible(s.station.psType != u"PC"_s);

    _kisiSatiri->setVisible(du.odemeModu == PayMode::kisiye);
    _kisiSayi->setText(QString::number(du.kisiSayisi));
    _kisiEksi->setEnabled(du.kisiSayisi > 2);
    _kisiArti->setEnabled(du.kisiSayisi < 12);

    _parca->setVisible(du.odemeModu == PayMode::tutar && h.kalanTutar >= 1);
    if (_parca->isVisibleTo(_panel))
        parcaCipleriniKur(b, h.kalanTutar);

    QString bilgi;
    switch (du.odemeModu) {
    case PayMode::tamami: break;
    case PayMode::tutar:
        if (!acik)
            bilgi = u"Hesabın tamamı ödendi."_s;
        else if (h.tutarFazla)
            bilgi = u"Kalan "_s + money::formatTl(h.kalanTutar)
                    + u"; fazlası ödeme değil para üstüdür. Tutara kalanı yaz, para üstünü aşağıda hesapla."_s;
        else
            bilgi = u"Herkes cebindeki kadar, istediği türle öder. Kalan "_s + money::formatTl(h.kalanTutar) + u"."_s;
        break;
    case PayMode::kalem:
        bilgi = du.seciliKalemler.isEmpty() ? u"Soldaki kutulardan bu kişinin ödeyeceği kalemleri işaretle."_s
                                            : QString::number(du.seciliKalemler.size()) + u" adet seçildi."_s;
        break;
    case PayMode::kisiye:
        if (!acik)
            bilgi = u"Hesabın tamamı ödendi."_s;
        else
            bilgi = u"Kalan "_s + money::formatTl(h.kalanTutar) + u", "_s
                    + QString::number(std::max(1, du.kisiSayisi - kisiyeOdenen)) + u" kişiye bölünüyor."_s;
        break;
    }
    _bilgi->setVisible(!bilgi.isEmpty());
    _bilgi->setText(bilgi);
    yaziRengiAyarla(_bilgi, h.tutarFazla ? r.uyari : r.yaziSoluk);
    _bilgi->setFont(Tema::yazi(13, h.tutarFazla ? 700 : 500));
}

// The methods offered, the chosen one, and the paying customer where the method needs one.
void OdemePaneli::yontemleriCiz(const OdemeHesabi& h, bool veresiyeVar)
{
    const DareRenk& r = renk();
    const DareStore& d = _ekran.store();
    const HesapDurumu& du = _ekran.durum();
    for (int i = 0; i < _yontemler.size(); ++i) {
        const auto m = PayMethod(i);
        Secim* c = _yontemler[i];
        bool sunulur = m == PayMethod::nakit || m == PayMethod::kart || m == PayMethod::havale;
        if (m == PayMethod::bakiye)
            sunulur = d.modul(Modul::uyeBakiyesi);
        if (m == PayMethod::veresiye)
            sunulur = veresiyeVar;
        c->setVisible(sunulur);
        c->seciliAyarla(du.yontemSecildi && du.odemeYontemi == m);
    }
    _istem->setVisible(!du.yontemSecildi && h.kalanTutar >= 1);

    _musteriKutu->setVisible(h.musteriGerek);
    if (h.musteriGerek) {
        const bool veresiye = du.odemeYontemi == PayMethod::veresiye;
        _musteriIkon->setPixmap(
            cerceveSimgesi(veresiye ? CerceveSimgesi::defter : CerceveSimgesi::odeme, DareRenk::c(r.yazi), 20)
                .pixmap(20, 20));
        const auto m = du.odemeMusterisi ? MusteriIslemleri::musteri(d, du.odemeMusterisi) : std::nullopt;
        if (!du.odemeMusterisi) {
            _musteriAd->setText(veresiye ? u"Borç kime yazılacak?"_s : u"Kimin bakiyesinden?"_s);
            _musteriAlt->hide();
            _musteriSec->setText(u"Müşteri seç"_s);
        } else {
            _musteriAd->setText(m ? m->ad : QString());
            QString alt;
            if (veresiye) {
                alt = u"Borcu "_s + money::formatTl(MusteriIslemleri::bakiye(d, *du.odemeMusterisi));
                if (m && m->limit >= 1)
                    alt += u" · limit "_s + money::formatTl(m->limit);
            } else {
                alt = u"Bakiyesi "_s + money::formatTl(MusteriIslemleri::uyeBakiyesi(d, *du.odemeMusterisi));
            }
            _musteriAlt->setText(alt);
            _musteriAlt->show();
            _musteriSec->setText(u"Değiştir"_s);
        }
    }
}

// The amount of this payment, the cash discount and the change calculator for cash.
void OdemePaneli::tutariCiz(const Bill& b, const OdemeHesabi& h, int kisiyeOdenen)
{
    const HesapDurumu& du = _ekran.durum();
    const bool acik = b.total() != b.paidTotal();
    QString etiket;
    switch (du.odemeModu) {
    case PayMode::tamami: etiket = u"Kalan tutar"_s; break;
    case PayMode::kisiye: etiket = QString::number(kisiyeOdenen + 1) + u". kişinin payı"_s; break;
    case PayMode::kalem: etiket = u"Seçilenlerin tutarı"_s; break;
    case PayMode::tutar: etiket = u"Bu ödeme"_s; break;
    }
    _tutarEtiketi->setText(etiket);
    _tutarYazi->setText(money::formatTl(acik ? h.buOdeme : 0));

    _indirim->setVisible(h.nakitIndirimi > 0);
    if (h.nakitIndirimi > 0)
        _indirim->setText(u"Nakit indirimi %"_s + QString::number(_ekran.ayarlar().nakitIndirimYuzde) + u": −"_s
                          + money::formatTl(h.nakitIndirimi) + u" (ödeme alınınca hesaba yazılır)"_s);

    const bool paraUstuGoster = du.yontemSecildi && du.odemeYontemi == PayMethod::nakit && h.odemeAlinir;
    const int anahtar = int(b.payments().size());
    if (_paraUstu && (!paraUstuGoster || anahtar != _paraUstuAnahtari)) {
        _paraUstu->hide();
        _paraUstu->deleteLater();
        _paraUstu = nullptr;
    }
    if (paraUstuGoster) {
        if (!_paraUstu) {
            _paraUstu = new ParaUstu(h.buOdeme);
            _paraUstu->setObjectName(u"paraUstu"_s + QString::number(anahtar));
            connect(_paraUstu->alan(), &QLineEdit::textChanged, this, [this] { _ikinciEnter->hide(); });
            // Enter after the amount handed over takes the payment: the bill
            // screen tells it from a scan and hands it to alanEnter.
            _paraUstuYeri->addWidget(_paraUstu);
            // Shown now, not on the layout's next turn, so that the focus can
            // go straight into it.
            if (_panel->isVisible())
                _paraUstu->show();
            _paraUstuAnahtari = anahtar;
        } else {
            _paraUstu->odenecekAyarla(h.buOdeme);
        }
    }
}

// The pay button, saying what it takes or what is still missing.
void OdemePaneli::odeDugmesiniCiz(const Bill& b, const OdemeHesabi& h)
{
    const DareStore& d = _ekran.store();
    const HesapDurumu& du = _ekran.durum();
    const bool acik = b.total() != b.paidTotal();
    QString ode;
    if (h.odemeAlinir && du.odemeYontemi == PayMethod::veresiye) {
        const auto m = MusteriIslemleri::musteri(d, du.odemeMusterisi);
        ode = u"Veresiye yaz · "_s + money::formatTl(h.buOdeme) + u" · "_s + (m ? m->ad : QString());
    } else if (h.odemeAlinir) {
        ode = u"Ödemeyi al · "_s + money::formatTl(h.buOdeme) + u" · "_s + label(du.odemeYontemi);
        if (du.odemeYontemi == PayMethod::bakiye) {
            const auto m = MusteriIslemleri::musteri(d, du.odemeMusterisi);
            ode += u" ("_s + (m ? m->ad : QString()) + u")"_s;
        }
    } else if (b.lines().isEmpty()) {
        ode = u"Hesap boş · önce ürün ekle"_s;
    } else if (acik) {
        if (du.yontemSecildi || h.buOdeme < 1) {
            if (h.musteriGerek && !du.odemeMusterisi && h.buOdeme > 0)
                ode = u"Önce müşteri seç"_s;
            // In "Parçalı" it is the amount that is missing or too large.
            else if (du.odemeModu == PayMode::tutar)
                ode = h.tutarFazla ? u"Tutar kalandan büyük olamaz"_s : u"Önce tutar yaz"_s;
            else
                ode = u"Önce kalem seç"_s;
        } else {
            ode = u"Önce ödeme türünü seç"_s;
        }
    } else {
        ode = u"Hesabın tamamı ödendi"_s;
    }
    _ode->setText(ode);
    _ode->setEnabled(h.odemeAlinir);
}

// The payments taken, the remainder's move, the state line, the receipt and the ways to close.
void OdemePaneli::kapanisiCiz(const Session& s, const OdemeHesabi& h, bool veresiyeVar)
{
    const DareRenk& r = renk();
    const DareStore& d = _ekran.store();
    const HesapDurumu& du = _ekran.durum();
    const Bill& b = s.bill;
    _odemelerBaslik->setVisible(!b.payments().isEmpty());
    _odemeler->setVisible(!b.payments().isEmpty());
    odemeleriKur(b);
    const auto ozet = kisiOzeti(b);
    _kisiOzeti->setVisible(ozet.size() >= 2);
    if (ozet.size() >= 2) {
        QStringList p;
        for (const auto& [k, t] : ozet)
            p << k + u' ' + money::formatTl(t);
        _kisiOzeti->setText(u"Kişi bazında: "_s + p.join(u" · "_s));
    }

    _aktar->setVisible(h.kalanTutar >= 1 && !b.aktarimHedefi() && !s.oyunsuz);
    _aktar->setText(u"Kalanı başka masaya aktar · "_s + money::formatTl(h.kalanTutar));

    if (b.lines().isEmpty()) {
        _durumYazi->setText(u"Hesapta kalem yok · ürün ekleyince ödeme alınır."_s);
        yaziRengiAyarla(_durumYazi, r.yaziSoluk);
    } else if (b.isFullyPaid()) {
        _durumYazi->setText(u"✓ Ödemeler toplamı = hesap toplamı. Hesap kapanınca tek kayıt olarak yazılır."_s);
        yaziRengiAyarla(_durumYazi, r.basari);
    } else {
        _durumYazi->setText(u"Kalan "_s + money::formatTl(h.kalanTutar)
                            + u" · ödemeler tamamlanmadan hesap kapanmaz."_s);
        yaziRengiAyarla(_durumYazi, r.uyari);
    }

    const bool fisGoster = _ekran.fisTakibi() && b.total() > 0;
    _fis->setVisible(fisGoster);
    {
        const QSignalBlocker kilit(_fis);
        _fis->setChecked(du.fisKesildi);
    }
    _fisAlt->setVisible(fisGoster && _ekran.ayarlar().fisZorunlu);

    _kapat->setText(b.isFullyPaid() ? u"Hesabı kapat"_s
                                    : u"Hesabı kapat (kalan "_s + money::formatTl(h.kalanTutar) + u")"_s);
    _kapat->setEnabled(b.isFullyPaid() && !_ekran.fisEksik());

    _ucretsiz->setVisible(h.kalanTutar >= 1 && d.modul(Modul::ucretsizKapatma)
                          && !JovaKiraIslemleri::jovaYasak(d, _ekran.stationId(), u"ucretsizKapat"_s));
    const bool eksikKapatilir = !JovaKiraIslemleri::jovaYasak(d, _ekran.stationId(), u"eksik"_s);
    _eksik->setVisible(h.kalanTutar >= 1 && (eksikKapatilir || veresiyeVar));
}

