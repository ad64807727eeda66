#include "features/shell/onay_penceresi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/onay_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/modal.h"
#include "features/shell/pin_beklemesi.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The approver's PIN field. What was typed stays as it was left: coming back
// to the field, by Tab or by the dialog being shown again, does not select
// the digits, so that the field looks as it did and the cursor stays after
// the last digit.
class OnayPinAlani final : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* olay) override
    {
        QLineEdit::focusInEvent(olay);
        // Qt selects the whole text for these reasons only.
        const Qt::FocusReason r = olay->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason) {
            deselect();
            end(false);
        }
    }
};

} // namespace

namespace onay_penceresi {

std::optional<QString> hemenOnay(const AppSettings* ayarlar, const DareStore& d, Yetki yetki,
                                 const std::optional<QString>& sebep, bool yoneticiGerek)
{
    if (!ayarlar || ayarlar->secili.anahtar().isEmpty())
        return d.cashier();
    const Kullanici& k = ayarlar->secili;
    if (!sebep && k.yapabilir(yetki))
        return k.ad;
    if (yoneticiGerek && k.rol == Rol::yonetici)
        return k.ad;
    return std::nullopt;
}

QList<Kullanici> yetkililer(const AppSettings& ayarlar, Yetki yetki, bool yoneticiGerek)
{
    QList<Kullanici> sonuc;
    const QString ben = ayarlar.secili.anahtar();
    for (const Kullanici& k : ayarlar.kullanicilar) {
        if (!k.aktif || k.anahtar() == ben)
            continue;
        if (yoneticiGerek ? k.rol == Rol::yonetici : k.yapabilir(yetki))
            sonuc.append(k);
    }
    return sonuc;
}

bool telefonVar(const AppSettings& ayarlar)
{
    return ayarlar.bulutGirisi && ayarlar.bulutGirisi() && ayarlar.modulAcik(Modul::yoneticiUygulamasi);
}

std::optional<QString> yetkiOnayi(QWidget* baglam, AppSettings* ayarlar, const QString& islem, DareStore& d, Yetki yetki,
                                  const std::optional<QString>& sebep, bool yoneticiGerek)
{
    if (const auto hemen = hemenOnay(ayarlar, d, yetki, sebep, yoneticiGerek))
        return hemen;
    Modal<OnayPenceresi> pencere(baglam, d, *ayarlar, yetki, islem, sebep, yoneticiGerek);
    pencere.exec();
    return pencere ? pencere->sonuc() : std::nullopt;
}

} // namespace onay_penceresi

OnayPenceresi::OnayPenceresi(DareStore& d, AppSettings& ayarlar, Yetki yetki, const QString& islem,
                             const std::optional<QString>& sebep, bool yoneticiGerek, QWidget* parent)
    : TemelDialog(parent, u"Yönetici onayı gerekiyor"_s), _d(d), _ayarlar(ayarlar), _yetki(yetki), _islem(islem)
{
    const DareRenk& r = renk();
    setFixedWidth(440);
    _yetkililer = onay_penceresi::yetkililer(ayarlar, yetki, yoneticiGerek);
    if (_yetkililer.size() == 1)
        _onayci = _yetkililer.first();

    auto* islemYazisi = duzEtiket(islem, 14, 400, r.yazi, nullptr);
    icerik()->addWidget(new Kutu(islemYazisi, QMargins(16, 16, 16, 16), r.uyariAcik, r.uyariKenar));
    const QString neden = sebep ? *sebep
                                : ayarlar.secili.ad + u" için \""_s + etiket(yetki) + u"\" yetkisi kapalı."_s;
    icerik()->addWidget(duzEtiket(neden, 12, 400, r.yaziSoluk, this));

    _bekleme = new QWidget;
    auto* b = new QVBoxLayout(_bekleme);
    b->setContentsMargins(0, 0, 0, 0);
    auto* bs = new QHBoxLayout;
    auto* donen = new QProgressBar;
    donen->setRange(0, 0);
    donen->setFixedSize(18, 18);
    donen->setTextVisible(false);
    bs->addWidget(donen);
    bs->addWidget(duzEtiket(u"Yöneticinin telefonuna gönderildi, cevap bekleniyor…"_s, 13, 600, r.ana, nullptr), 1);
    b->addLayout(bs);
    b->addWidget(duzEtiket(u"Bu arada yetkili biri aşağıdan PIN'iyle de onaylayabilir."_s, 12, 400, r.yaziSoluk, nullptr));
    icerik()->addWidget(_bekleme);

    icerik()->addWidget(new Baslik(u"Kasada onayla"_s));
    if (!_yetkililer.isEmpty()) {
        auto* cipKutusu = new QWidget;
        auto* akis = new AkisDuzeni(cipKutusu, 6, 6);
        for (const Kullanici& k : _yetkililer) {
            auto* cip = new Secim(k.ad + u" · "_s + etiket(k.rol), false, [this, k] {
                _onayci = k;
                guncelle();
            });
            cip->setProperty("anahtar", k.anahtar());
            akis->addWidget(cip);
            _cipler.append(cip);
        }
        icerik()->addWidget(cipKutusu);
        _pin = new OnayPinAlani;
        _pin->setEchoMode(QLineEdit::Password);
        _pin->setStyleSheet(u"QLineEdit { lineedit-password-character: 8226; }"_s);
        _pin->setInputMethodHints(Qt::ImhDigitsOnly);
        _pinIzi = new PinKutusuIzi(
            _pin,
            {.durum = [this] { return PinKutusuIzi::Durum{_pin->text(), _mesaj}; },
             .geriVer =
                 [this](const PinKutusuIzi::Durum& d) {
                     _pin->setText(d.kutu);
                     _mesaj = d.mesaj;
                     guncelle();
                 },
             .pinHanesi = [this] { return qsizetype(_onayci && _onayci->pinVar() ? _onayci->pinHane : 0); },
             .uyar =
                 [this](const QString& m) {
                     _mesaj = m;
                     guncelle();
                 }},
            this);
        _pin->installEventFilter(this);
        icerik()->addWidget(_pin);
    } else {
        icerik()->addWidget(duzEtiket(u"Bu yetkiye sahip başka kullanıcı yok."_s, 12, 400, r.yaziSoluk, this));
    }
    _mesajEtiketi = duzEtiket(QString(), 13, 600, r.uyari, this);
    icerik()->addWidget(_mesajEtiketi);

    _vazgec = dugmeEkle(u"Vazgeç"_s, false);
    connect(_vazgec, &QPushButton::clicked, this, &OnayPenceresi::vazgec);
    _telefon = dugmeEkle(u"Telefondan onay iste"_s, false);
    _telefon->setIcon(cerceveSimgesi(CerceveSimgesi::telefon, DareRenk::c(r.yazi), 18));
    connect(_telefon, &QPushButton::clicked, this, &OnayPenceresi::telefonaGonder);
    if (!_yetkililer.isEmpty()) {
        _onayla = dugmeEkle(u"Onayla"_s, true);
        connect(_onayla, &QPushButton::clicked, this, &OnayPenceresi::pinIleOnayla);
    }

    // A wait's sentence follows the clock and goes when the wait is over.
    _pinBeklemesi = new PinBeklemesi(_d.pinDenemeleri, _mesaj, [this] { guncelle(); }, this);

    connect(&_d, &DareStore::degisti, this, &OnayPenceresi::degisti);
    guncelle();
    if (_pin)
        _pin->setFocus();
}

OnayPenceresi::~OnayPenceresi() = default;

void OnayPenceresi::guncelle()
{
    for (Secim* c : _cipler)
        c->seciliAyarla(_onayci && c->property("anahtar").toString() == _onayci->anahtar());
    if (_pin)
        _pin->setPlaceholderText(_onayci ? _onayci->ad + u" PIN"_s : u"PIN"_s);
    _mesajEtiketi->setText(_mesaj);
    _mesajEtiketi->setVisible(!_mesaj.isEmpty());
    _bekleme->setVisible(_bekleyen.has_value());
    _telefon->setVisible(onay_penceresi::telefonVar(_ayarlar) && !_bekleyen);
}

void OnayPenceresi::pinIleOnayla()
{
    if (_kapandi)
        return;
    // A try ends what was typed: the next keys are judged afresh.
    if (_pinIzi)
        _pinIzi->sifirla();
    bool yanlis = false;
    if (!_onayci) {
        _mesaj = u"Onaylayacak kişiyi seç."_s;
    } else if (!_onayci->pinVar()) {
        _mesaj = _onayci->ad + u" için PIN tanımlı değil; önce Kullanıcılar ekranından PIN ver."_s;
    } else if (!_pin || _pin->text().isEmpty()) {
        // An empty box is no try (Return after a scan the box took out
        // finds it empty too): it would count against the approver. A wait
        // already running keeps its sentence.
        _mesaj = _d.pinDenemeleri.beklemeMetni({PinKaynagi::onayPenceresi, _onayci->anahtar()})
                     .value_or(PinKutusuIzi::yazin());
    } else {
        const Kullanici onayci = *_onayci;
        const PinAnahtari anahtar{PinKaynagi::onayPenceresi, onayci.anahtar()};
        const QString girilen = _pin ? _pin->text() : QString();
        const auto sonuc = _d.pinDenemeleri.dene(_d, anahtar, onayci.ad, [&] { return onayci.pinDogru(girilen); });
        if (sonuc == PinDenemeSiniri::Sonuc::dogru) {
            if (_bekleyen)
                OnayIslemleri::onayIptal(_d, *_bekleyen);
            kapat(onayci.ad);
            return;
        }
        if (_kapandi) // a fifth wrong PIN notifies the store, which may bring the phone's answer
            return;
        _mesaj = _d.pinDenemeleri.beklemeMetni(anahtar).value_or(onayci.ad + u" için PIN yanlış."_s);
        _pinBeklemesi->izle(anahtar);
        yanlis = true;
    }
    guncelle();
    // "Onayla" took the focus when it was clicked: the next digits go into
    // the field again.
    if (_pin)
        _pin->setFocus(Qt::OtherFocusReason);
    // A PIN that was judged wrong stands selected, so that the next one
    // typed replaces it instead of being added to it.
    if (_pin && yanlis)
        _pin->selectAll();
}

// A barcode scanner types into the PIN box too when it has the focus. Its
// code is never a PIN: counted as a wrong try, a few scans would make the
// approver wait, and a code that starts with a PIN is not that PIN either.
// The scan leaves the box as it was before its first key and is no try; a
// run that may be either is no try and asks for the PIN again.
bool OnayPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _pin && olay->type() == QEvent::KeyPress) {
        const auto& tus = *static_cast<QKeyEvent*>(olay);
        if (_pinIzi->tus(tus))
            return true;
        // Return in the box is one try: left to the box, it would reach
        // the dialog's default button as well and count a wrong PIN twice.
        if (OkutmaIzi::enterMi(tus)) {
            pinIleOnayla();
            return true;
        }
    }
    return TemelDialog::eventFilter(nesne, olay);
}

void OnayPenceresi::telefonaGonder()
{
    if (_kapandi)
        return;
    _mesaj.clear();
    _bekleyen = OnayIslemleri::telefondanOnayIste(_d, _islem);
    guncelle();
}

void OnayPenceresi::vazgec()
{
    if (_kapandi)
        return;
    if (_bekleyen)
        OnayIslemleri::onayIptal(_d, *_bekleyen);
    kapat(std::nullopt);
}

void OnayPenceresi::reject()
{
    // Escape and the window's close button cancel like "Vazgeç".
    if (!_kapandi)
        vazgec();
    else
        TemelDialog::reject();
}

void OnayPenceresi::degisti()
{
    if (!_bekleyen || _kapandi)
        return;
    const OnayIstegi* istek = _d.onayIstekleri.find(*_bekleyen);
    if (!istek)
        return;
    if (istek->durum == u"onay"_s) {
        kapat(istek->cevaplayan + u" (telefondan)"_s);
        return;
    }
    if (istek->durum == u"red"_s) {
        _bekleyen.reset();
        _mesaj = istek->cevaplayan + u" telefondan reddetti."_s;
    }
    guncelle();
}

void OnayPenceresi::kapat(const std::optional<QString>& sonuc)
{
    if (_kapandi)
        return;
    _kapandi = true;
    disconnect(&_d, &DareStore::degisti, this, &OnayPenceresi::degisti);
    _sonuc = sonuc;
    if (sonuc)
        accept();
    else
        TemelDialog::reject();
}
