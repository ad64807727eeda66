#include "features/dare/sure_ac_dialog.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/musteri_islemleri.h"
#include "data/parcalar/salon_islemleri.h"
#include "features/dare/sure_ac_ic.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/onay_penceresi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace sure_ac_ic {

// The time presets; none is open-ended.
const QList<std::optional<qint64>> _sureler{30, 60, 90, 120, 180, std::nullopt};

QWidget* akis(const QList<QWidget*>& ogeler)
{
    auto* w = new QWidget;
    auto* l = new AkisDuzeni(w, 8, 8);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* o : ogeler)
        l->addWidget(o);
    return w;
}

QWidget* sutun(QVBoxLayout*& l, int ara)
{
    auto* w = new QWidget;
    l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(ara);
    return w;
}

QLabel* yazi(const QString& metin, int piksel, int kalinlik, QRgb renk, const QString& ad)
{
    QLabel* l = duzYazi(metin, piksel, kalinlik, renk);
    l->setWordWrap(true);
    if (!ad.isEmpty())
        l->setObjectName(ad);
    return l;
}

QPushButton* metinDugmesi(const QString& metin, const QIcon& ikon, const QString& ad)
{
    auto* b = new QPushButton(ikon, metin);
    b->setObjectName(ad);
    b->setProperty("duz", true);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace sure_ac_ic

using sure_ac_ic::_sureler;
using sure_ac_ic::yazi;

// --- opening ------------------------------------------------------------------------------

SureAcDialog::SureAcDialog(DareStore& d, const Station& station, const SureAcGirdileri& girdi, QWidget* parent)
    : QDialog(parent), _d(d), _station(station), _girdi(girdi)
{
    setObjectName(u"sureAcDialog"_s);
    setModal(true);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, DareRenk::c(renk().panel));
    setPalette(p);
    setMaximumWidth(enGenis);

    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(24, 20, 24, 16);
    duzen->setSpacing(12);

    auto* ust = new QWidget;
    auto* ul = new QHBoxLayout(ust);
    ul->setContentsMargins(0, 0, 0, 0);
    ul->setSpacing(12);
    _baslik = yazi(QString(), 20, 700, renk().yazi, u"sureAcBasligi"_s);
    _altBaslik = yazi(QString(), 13, 500, renk().yaziSoluk, u"sureAcAltBasligi"_s);
    _altBaslik->setWordWrap(false);
    ul->addWidget(_baslik, 1);
    ul->addWidget(_altBaslik, 0, Qt::AlignRight | Qt::AlignVCenter);
    duzen->addWidget(ust);

    _kaydirma = new QScrollArea;
    _kaydirma->setObjectName(u"sureAcKaydirma"_s);
    _kaydirma->setWidgetResizable(true);
    _kaydirma->setFrameShape(QFrame::NoFrame);
    _kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _kaydirma->viewport()->setAutoFillBackground(false);
    duzen->addWidget(_kaydirma, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addStretch(1);
    _vazgec = new QPushButton(u"Vazgeç"_s);
    _vazgec->setObjectName(u"vazgec"_s);
    _vazgec->setAutoDefault(false);
    _ac = new QPushButton(u"Süreyi aç"_s);
    _ac->setObjectName(u"sureyiAc"_s);
    _ac->setProperty("dolu", true);
    _ac->setAutoDefault(false);
    _ac->setDefault(true);
    dugmeler->addWidget(_vazgec, 1);
    dugmeler->addWidget(_ac, 2);
    duzen->addLayout(dugmeler);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ac, &QPushButton::clicked, this, &SureAcDialog::sureyiAc);

    baslangic();
    // As wide as the window allows up to 900, as high as the content needs.
    QSize pencere(enGenis + 48, 688);
    if (parent)
        pencere = parent->window()->size();
    const int genislik = std::min(enGenis, std::max(360, pencere.width() - 48));
    resize(genislik, std::max(320, pencere.height() - 48));
    _ikiSutun = width() >= ikiSutunGenisligi;
    ciz();
}

void SureAcDialog::yukseklikAyarla()
{
    QSize pencere(enGenis + 48, 688);
    if (parentWidget())
        pencere = parentWidget()->window()->size();
    const int enFazla = std::max(320, pencere.height() - 48);
    layout()->activate();
    const int genislik = _kaydirma->viewport()->width();
    int govde = _govde->heightForWidth(genislik);
    if (govde < 0)
        govde = _govde->sizeHint().height();
    const int cerceve = height() - _kaydirma->viewport()->height();
    resize(width(), std::clamp(govde + cerceve, 320, enFazla));
}

SureAcDialog::~SureAcDialog() = default;

bool SureAcDialog::ac(QWidget* baglam, DareStore& d, const Station& station, const SureAcGirdileri& girdi)
{
    Modal<SureAcDialog> p(baglam, d, station, girdi);
    return p.exec() == QDialog::Accepted;
}

void SureAcDialog::baslangic()
{
    Durum& s = _durum;
    // 1. No game; a client station's request sets the time.
    s.oyunId.reset();
    if (_girdi.simTalep)
        s.sure = _girdi.simTalep->dakika;

    // 2. Controllers of the table's own that lie ready on it.
    if (_d.modul(Modul::kolTakibi) && !_station.kolsuz()) {
        int hazir = 0;
        for (const Kol& k : SalonIslemleri::verilebilirKollar(_d, _station.id, _station.psType))
            if (k.masaId == _station.id && !SalonIslemleri::kolKullanildigiMasa(_d, k.id))
                ++hazir;
        if (hazir >= 1 && hazir <= 4)
            s.kolSayisi = hazir;
    }

    // 3. The waiting guest.
    std::optional<Bekleyen> bekleyen;
    if (_girdi.bekleyenId)
        bekleyen = SalonIslemleri::bekleyen(_d, *_girdi.bekleyenId);

    // 4. The minutes asked for.
    qint64 istenen = _girdi.sureDk >= 0 ? _girdi.sureDk : (bekleyen ? bekleyen->sureTercih : -1);
    if (istenen == 0) {
        s.sure.reset();
        s.elleSure = false;
    } else if (istenen > 0) {
        s.sure = istenen;
        s.elleSure = !_sureler.contains(std::optional<qint64>(istenen));
    }

    // 5. The persons asked for.
    std::optional<qint64> kisi = _girdi.kisi;
    if (!kisi && bekleyen)
        kisi = bekleyen->kisi;
    if (kisi && !_station.kolsuz())
        s.kolSayisi = int(std::clamp<qint64>(*kisi, 1, 4));

    // 6. Billiards.
    if (_station.bilardo()) {
        std::optional<QString> musteriId = _girdi.musteriId;
        if (!musteriId && bekleyen)
            musteriId = bekleyen->musteriId;
        std::optional<Musteri> musteri;
        if (musteriId)
            musteri = MusteriIslemleri::musteri(_d, musteriId);
        s.bilardo.baslat(_station.psType, kisi, musteri);
    }

    // 7. The wished game.
    const QString oyunTercih = bekleyen ? bekleyen->oyunTercih : QString();
    if (!oyunTercih.isEmpty()) {
        if (_station.bilardo()) {
            s.bilardo.oyunTercihi(_station.psType, oyunTercih);
        } else {
            for (const Game& g : _d.oyunlarFor(_station.psType))
                if (g.name == oyunTercih) {
                    s.oyunId = g.id;
                    break;
                }
        }
    }

    // 8. The wished device kind, only where a room prices it apart.
    std::optional<QString> cihaz = _girdi.konsol;
    if (!cihaz && bekleyen && !bekleyen->tercih.isEmpty())
        cihaz = bekleyen->tercih;
    if (cihaz && *cihaz != _station.psType && _d.odaliMasa(_station) && _d.cihazlar().contains(*cihaz))
        s.secilenCihaz = cihaz;
}

// --- values of a drawing ------------------------------------------------------------------

SureAcDialog::Degerler SureAcDialog::degerler() const
{
    const Durum& s = _durum;
    const PricingEngine& motor = *_d.engine;
    Degerler v;
    v.now = saat::simdi();
    v.bilardoMasasi = _station.bilardo();
    v.cihaz = s.secilenCihaz.value_or(_station.psType);
    v.fiyatAcilabilir = _d.fiyatDegisebilir(_station) && !_girdi.ucretsiz;
    const int kol = v.bilardoMasasi ? int(s.bilardo.oyuncular.size()) : s.kolSayisi;
    v.config = _d.configFor(_station, {.cihaz = s.secilenCihaz,
                                       .controllers = kol,
                                       .gameId = s.oyunId,
                                       .kisiBasi = v.bilardoMasasi && s.bilardo.ucret == BilardoUcret::kisiBasi,
                                       .ozelUcret = v.fiyatAcilabilir ? s.ozelUcret : std::nullopt});
    v.tutarAcik = _d.modul(Modul::tutaraGore);
    const bool tutaraGore = s.tutaraGore && v.tutarAcik;
    v.butce = std::max<qint64>(0, money::tlOku(_tutarMetni).value_or(0));
    v.butceDakika = tutaraGore ? motor.minutesForBudget(v.config, v.now, v.butce) : 0;
    v.asgariUcret = motor.costFor(v.config, v.now, 1);
    if (tutaraGore)
        v.planDakika = v.butceDakika >= 1 ? std::optional<qint64>(v.butceDakika) : std::nullopt;
    else
        v.planDakika = s.sure;
    v.acilabilir = tutaraGore ? v.butceDakika > 0 : (!s.sure || *s.sure > 0);
    v.onizleme = motor.compute({SessionPhase{v.now, v.config}}, v.now.addMins(v.planDakika.value_or(60)), false);
    if (!_girdi.ucretsiz) {
        const qint64 tutar = v.onizleme.amount();
        v.tahmin = tutar > 0 ? money::roundUpTo(tutar, 500) : tutar;
    }
    if (s.oyunId)
        for (const Game& g : _d.oyunlar)
            if (g.id == *s.oyunId) {
                v.oyun = g;
                break;
            }
    v.oyuncuSiniri = v.oyun ? std::clamp(v.oyun->maxPlayers, 1, 4) : 4;
    v.oyunlarAcik = _d.modul(Modul::oyunTakibi) && !_station.kolsuz();
    v.kollarAcik = _d.modul(Modul::kolTakibi) && !_station.kolsuz();
    if (v.kollarAcik)
        v.uygunKollar = SalonIslemleri::verilebilirKollar(_d, _station.id, v.cihaz);
    if (s.kolSecimiElle) {
        for (const QString& id : s.secilenKollar)
            if (std::any_of(v.uygunKollar.begin(), v.uygunKollar.end(), [&](const Kol& k) { return k.id == id; }))
                v.verilecekKollar << id;
    } else {
        for (const Kol& k : v.uygunKollar) {
            if (v.verilecekKollar.size() >= s.kolSayisi)
                break;
            if (k.masaId == _station.id && !SalonIslemleri::kolKullanildigiMasa(_d, k.id))
                v.verilecekKollar << k.id;
        }
    }
    v.onOdemeAcik = _d.modul(Modul::onOdeme) && !_girdi.ucretsiz && v.planDakika && v.acilabilir;
    v.onOdemeTutari = tutaraGore ? v.butce : v.tahmin;
    return v;
}

QString SureAcDialog::isim(const std::optional<QString>& id, int tur) const
{
    if (!id)
        return QString();
    switch (tur) {
    case 0:
        if (auto b = SalonIslemleri::bekleyen(_d, *id))
            return b->ad;
        break;
    case 1:
        if (auto r = SalonIslemleri::randevu(_d, *id))
            return r->ad;
        break;
    default:
        if (auto m = MusteriIslemleri::musteri(_d, id))
            return m->ad;
        break;
    }
    return QString();
}

QString SureAcDialog::baslikYazisi() const
{
    QString b = _station.name + u" · Süre aç"_s;
    if (_girdi.bekleyenId)
        b += u" · "_s + isim(_girdi.bekleyenId, 0);
    if (_girdi.randevuId)
        b += u" · "_s + isim(_girdi.randevuId, 1) + u" (randevu)"_s;
    if (_girdi.musteriId)
        b += u" · "_s + isim(_girdi.musteriId, 2) + u" (üye)"_s;
    if (_girdi.ucretsiz)
        b += u" · ÜCRETSİZ"_s;
    return b;
}

// --- "Süreyi aç" ---------------------------------------------------------------------------

void SureAcDialog::sureyiAc()
{
    if (_aciliyor || !_ac->isEnabled())
        return;
    Degerler v = degerler();
    if (!v.acilabilir)
        return;
    const Durum& s = _durum;

    // 1. A hand price needs the right, or someone who holds it.
    std::optional<QString> fiyatOnaylayan;
    const std::optional<qint64> ozelUcret = v.fiyatAcilabilir ? s.ozelUcret : std::nullopt;
    if (ozelUcret) {
        QPointer<SureAcDialog> gozcu(this);
        _aciliyor = true;
        const std::optional<QString> ad =
            onay_penceresi::yetkiOnayi(this, _d.ayarlar,
                                       _station.name + u" masasını "_s + money::formatTl(*ozelUcret) + u"/sa ile açmak"_s,
                                       _d, Yetki::fiyatDegistirme);
        if (!gozcu || !isVisible())
            return;
        _aciliyor = false;
        if (!ad)
            return;
        if (!(_d.ayarlar && *ad == _d.ayarlar->secili.ad))
            fiyatOnaylayan = ad;
        // The approval took its time: price at the clock of the opening.
        v = degerler();
    }

    // 2. The guest and the appointment.
    std::optional<Bekleyen> bekleyen;
    if (_girdi.bekleyenId)
        bekleyen = SalonIslemleri::bekleyen(_d, *_girdi.bekleyenId);
    std::optional<Randevu> randevu;
    if (_girdi.randevuId)
        randevu = SalonIslemleri::randevu(_d, *_girdi.randevuId);

    // 3. The match.
    std::optional<BilardoMac> mac;
    if (v.bilardoMasasi)
        mac = s.bilardo.mac();

    // 4. The customer.
    std::optional<QString> musteriId = _girdi.musteriId;
    if (!musteriId && bekleyen)
        musteriId = bekleyen->musteriId;
    if (!musteriId && randevu)
        musteriId = randevu->musteriId;
    if (!musteriId && v.bilardoMasasi)
        musteriId = s.bilardo.oturumMusterisi();

    // 5. The opening.
    const bool onOdeme = v.onOdemeAcik && s.onOdemeAl;
    const bool tutaraGore = s.tutaraGore && v.tutarAcik;
    DareIslemleri::AcilisSecenekleri o;
    o.cihaz = s.secilenCihaz;
    o.kolIds = v.verilecekKollar;
    o.ucretsiz = _girdi.ucretsiz;
    o.onaylayan = _girdi.onaylayan;
    o.ozelUcret = ozelUcret;
    o.fiyatOnaylayan = fiyatOnaylayan;
    o.butce = tutaraGore && !_girdi.ucretsiz ? std::optional<qint64>(v.butce) : std::nullopt;
    o.onOdeme = onOdeme ? std::optional<qint64>(v.onOdemeTutari) : std::nullopt;
    o.onOdemeYontem = s.onOdemeYontem.value_or(PayMethod::nakit);
    o.kisiBasi = v.bilardoMasasi && s.bilardo.ucret == BilardoUcret::kisiBasi;
    o.bilardo = mac;
    o.musteriId = musteriId;
    const int kol = v.bilardoMasasi ? int(s.bilardo.oyuncular.size()) : s.kolSayisi;
    QWidget* bildirimYeri = parentWidget() ? parentWidget() : this;
    if (const auto red = DareIslemleri::openSession(_d, _station, kol, s.oyunId, v.planDakika, o)) {
        // The station got a session elsewhere or went into maintenance
        // meanwhile: nobody is seated onto someone else's session.
        widgets::bildir(bildirimYeri, *red);
        reject();
        return;
    }

    // 6. The waiting guest moves onto the new session with what they bought.
    if (bekleyen)
        if (const auto red = SalonIslemleri::bekleyeniMasayaAl(_d, bekleyen->id, _station.id))
            widgets::bildir(bildirimYeri, *red);
    // 7. The appointment has arrived.
    if (randevu)
        SalonIslemleri::randevuDurumu(_d, randevu->id, RandevuDurumu::geldi);
    accept();
}
