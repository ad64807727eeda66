#include "features/ek_dare/ek_dare_ortak.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "data/hizmet_modelleri.h"
#include "features/ek_hizmet/hizmet_adet_satiri.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dokunulan_satir.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/pin_kutusu_izi.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view anahtar)
{
    return json::jStr(json::Okuyucu(o)[anahtar]);
}

// A label for outside text.
QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb renk, QWidget* ust = nullptr)
{
    return TemelDialog::duzEtiket(m, piksel, kalinlik, renk, ust);
}

// Empties a layout whose widgets may include the button being pressed: they
// leave the tree at once and are deleted later.
void birak(QWidget* w)
{
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

void temizle(QLayout* l)
{
    while (QLayoutItem* o = l->takeAt(0)) {
        if (QWidget* w = o->widget())
            birak(w);
        else if (QLayout* alt = o->layout())
            temizle(alt);
        delete o;
    }
}

} // namespace

bool gosteriliyor(const QWidget* baglam)
{
    return baglam && baglam->isVisible();
}

namespace {

// One round: sends once; a request for an approver opens the dialog and
// starts the next round with its answer.
void onayliTur(QPointer<QWidget> ekran, Gonderici gonder, CevapAl sonuc, const std::optional<json::Object>& onay)
{
    auto g = gonder;
    g(onay, [ekran, gonder = std::move(gonder), sonuc = std::move(sonuc)](const json::Object& cevap) {
        if (!json::jBool(json::Okuyucu(cevap)["onayGerek"]) || !gosteriliyor(ekran)) {
            sonuc(cevap);
            return;
        }
        std::optional<json::Object> yeni;
        {
            Modal<OnayPenceresi> p(ekran, cevap);
            p.exec();
            yeni = p ? p->sonuc() : std::nullopt;
        }
        if (!yeni) {
            sonuc(json::Object{{"iptal", true}});
            return;
        }
        onayliTur(ekran, gonder, sonuc, yeni);
    });
}

} // namespace

void ekDareOnayli(QWidget* baglam, Gonderici gonder, CevapAl sonuc)
{
    onayliTur(QPointer<QWidget>(baglam), std::move(gonder), std::move(sonuc), std::nullopt);
}

std::optional<qint64> tutarSor(QWidget* baglam, const QString& baslik, const QString& aciklama, bool aciklamaSor,
                               const std::function<void(const QString&)>& aciklamaDegisti, qint64 baslangic)
{
    Modal<TemelDialog> tutucu(baglam, baslik);
    TemelDialog& d = *tutucu;
    d.setObjectName(u"tutarSor"_s);
    d.setFixedWidth(380);
    if (!aciklama.isEmpty()) {
        auto* l = yazi(aciklama, 13, 400, renk().yaziSoluk);
        l->setWordWrap(true);
        d.icerik()->addWidget(l);
    }
    MetinKutusu::Ayar a;
    a.etiket = u"Tutar (TL)"_s;
    a.odakla = true;
    auto* tutar = new MetinKutusu(tutarMetni(baslangic), {}, a);
    tutar->setObjectName(u"tutar"_s);
    d.icerik()->addWidget(tutar);
    if (aciklamaSor) {
        MetinKutusu::Ayar b;
        b.etiket = u"Açıklama"_s;
        auto* not_ = new MetinKutusu(QString(), [aciklamaDegisti](const QString& m) {
            if (aciklamaDegisti)
                aciklamaDegisti(m);
        }, b);
        not_->setObjectName(u"aciklama"_s);
        d.icerik()->addWidget(not_);
    }
    auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
    auto* tamam = d.dugmeEkle(u"Tamam"_s, true);
    QObject::connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
    QObject::connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
    if (tutucu.exec() != QDialog::Accepted)
        return std::nullopt;
    return tutarOku(tutar->metin());
}

// --- approval dialog ---------------------------------------------------------

OnayPenceresi::OnayPenceresi(const json::Object& istek, QWidget* parent)
    : TemelDialog(parent, u"Yetkili onayı"_s), _onaylayanlar(json::jMaps(json::Okuyucu(istek)["onaylayanlar"]))
{
    setObjectName(u"onayPenceresi"_s);
    setMinimumWidth(380);
    auto* islem = yazi(metin(istek, "islem"), 15, 700, renk().yazi);
    islem->setWordWrap(true);
    icerik()->addWidget(islem);
    if (const QString h = metin(istek, "hata"); !h.isEmpty()) {
        auto* l = yazi(h, 13, 500, renk().uyari);
        l->setObjectName(u"hata"_s);
        l->setWordWrap(true);
        icerik()->addWidget(l);
    }
    icerik()->addWidget(yazi(u"Onaylayacak kişi"_s, 13, 500, renk().yaziSoluk));
    if (_onaylayanlar.empty())
        icerik()->addWidget(yazi(u"Bu yetkiye sahip kullanıcı yok."_s, 13, 400, renk().yaziSoluk));
    _secimAlani = new QVBoxLayout;
    _secimAlani->setContentsMargins(0, 0, 0, 0);
    icerik()->addLayout(_secimAlani);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _onayla = dugmeEkle(u"Onayla"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_onayla, &QPushButton::clicked, this, [this] {
        if (!_secilen)
            return;
        // An empty PIN is no try: the main register would count it against
        // the approver.
        if (_pin && _pinMetni.isEmpty()) {
            uyar(PinKutusuIzi::yazin());
            _pin->satirAlani()->setFocus();
            return;
        }
        _sonuc = json::Object{{"id", json::str(*_secilen)}, {"pin", json::str(_pinMetni)}};
        accept();
    });
    ciz();
}

void OnayPenceresi::ciz()
{
    // The box of the approver chosen before goes: its keys are judged no
    // more, and a rest that comes after cannot write into this dialog.
    if (_pinIzi)
        _pinIzi->birak();
    _pinIzi = nullptr;
    temizle(_secimAlani);
    _cipler.clear();
    _pin = nullptr;
    _pinUyarisi = nullptr;
    auto* satir = new QHBoxLayout;
    satir->setSpacing(6);
    const json::Object* secili = nullptr;
    for (const json::Object& o : _onaylayanlar) {
        const QString id = metin(o, "id");
        const bool bu = _secilen && *_secilen == id;
        if (bu && !secili)
            secili = &o;
        auto* c = new Secim(metin(o, "ad"), bu, [this, id] {
            _secilen = id;
            _pinMetni.clear();
            _mesaj.clear();
            ciz();
        });
        _cipler << c;
        satir->addWidget(c);
    }
    satir->addStretch();
    _secimAlani->addLayout(satir);
    if (secili && json::jBool(json::Okuyucu(*secili)["pinli"])) {
        MetinKutusu::Ayar a;
        a.gizli = true;
        a.etiket = metin(*secili, "ad") + u" PIN"_s;
        a.odakla = true;
        _pin = new MetinKutusu(QString(), [this](const QString& m) { _pinMetni = m; }, a);
        _pin->setObjectName(u"pin"_s);
        _secimAlani->addWidget(_pin);
        _pinUyarisi = yazi(QString(), 13, 600, renk().uyari);
        _pinUyarisi->setObjectName(u"pinUyarisi"_s);
        _pinUyarisi->hide();
        _secimAlani->addWidget(_pinUyarisi);
        // A scanner types into the PIN box too. Its code is never sent as a
        // PIN: the main register counts the approver's wrong PINs, and a few
        // scans would lock that approver here.
        QLineEdit* alan = _pin->satirAlani();
        auto* iz = new PinKutusuIzi(alan,
                                    {.durum = [this] { return PinKutusuIzi::Durum{_pinMetni, _mesaj}; },
                                     .geriVer =
                                         [this, alan](const PinKutusuIzi::Durum& d) {
                                             _pinMetni = d.kutu;
                                             alan->setText(d.kutu);
                                             uyar(d.mesaj);
                                         },
                                     .uyar = [this](const QString& m) { uyar(m); }},
                                    this);
        alan->installEventFilter(iz);
        _pinIzi = iz;
    }
    _onayla->setEnabled(_secilen.has_value());
}

void OnayPenceresi::uyar(const QString& m)
{
    _mesaj = m;
    if (_pinUyarisi) {
        _pinUyarisi->setText(m);
        _pinUyarisi->setVisible(!m.isEmpty());
    }
}

// --- customer picker ---------------------------------------------------------

MusteriPenceresi::MusteriPenceresi(EkDareIstemci& istemci, const QString& masaId, QWidget* parent)
    : TemelDialog(parent, u"Müşteri seç"_s), _istemci(istemci), _masaId(masaId)
{
    setObjectName(u"musteriPenceresi"_s);
    setMinimumSize(420, 460);
    MetinKutusu::Ayar a;
    a.etiket = u"Ad ya da telefon"_s;
    a.odakla = true;
    _arama = new MetinKutusu(QString(), [this](const QString& m) { ara(m); }, a);
    icerik()->addWidget(_arama);
    // A scanner types into the search too: two codes scanned one after the
    // other are two searches, never one text. A scan, whatever ends it
    // (Return, Tab or its keys resting), replaces what the search held.
    _arama->satirAlani()->installEventFilter(this);
    _dinlenme = new QTimer(this);
    _dinlenme->setSingleShot(true);
    _dinlenme->setInterval(int(OkutmaIzi::dinlenmeMs));
    connect(_dinlenme, &QTimer::timeout, this, &MusteriPenceresi::dinlen);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto* govde = new QWidget;
    _liste = new QVBoxLayout(govde);
    _liste->setContentsMargins(0, 0, 0, 0);
    _liste->setSpacing(4);
    kaydirma->setWidget(govde);
    icerik()->addWidget(kaydirma, 1);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    ciz();
    ara(QString());
}

void MusteriPenceresi::ara(const QString& aranan)
{
    const int n = ++_sayac;
    json::Object veri;
    if (!_masaId.isEmpty())
        veri["masa"] = json::str(_masaId);
    veri["q"] = json::str(aranan);
    QPointer<MusteriPenceresi> ben(this);
    _istemci.komut(u"musteriAra"_s, veri, [ben, n](const json::Object& cevap) {
        // Only the newest search's reply is drawn, so the list always
        // matches the text in the field whatever order replies come in.
        if (!ben || !ben->isVisible() || ben->_sayac != n)
            return;
        ben->_sonuclar = json::jMaps(json::Okuyucu(cevap)["musteriler"]);
        ben->ciz();
    });
}

bool MusteriPenceresi::eventFilter(QObject* nesne, QEvent* olay)
{
    if (nesne == _arama->satirAlani() && olay->type() == QEvent::KeyPress) {
        const auto& tus = *static_cast<QKeyEvent*>(olay);
        _okutma.tus(nesne, tus);
        if (OkutmaIzi::enterMi(tus) || OkutmaIzi::tabMi(tus)) {
            _dinlenme->stop();
            okutulduysa(_okutma.bitti(nesne));
        } else if (!tus.text().isEmpty()) {
            _dinlenme->start();
        }
    }
    return TemelDialog::eventFilter(nesne, olay);
}

void MusteriPenceresi::dinlen()
{
    _dinlenme->stop();
    okutulduysa(_okutma.dinlenince(_arama->satirAlani()));
}

void MusteriPenceresi::okutulduysa(const std::optional<OkutmaIzi::Sonuc>& s)
{
    if (!s || s->karar != OkutmaIzi::Karar::okutma || s->adaylar.isEmpty())
        return;
    // The scanner's keys alone: a code typed after another code, or after
    // a name, is searched by itself.
    const OkutmaIzi::Aday& a = s->adaylar.last();
    if (!a.oncesi.isEmpty() && _arama->metin() != a.kod) {
        _arama->metinAyarla(a.kod);
        ara(a.kod);
    }
    // Selected, so that the next scan or a name typed replaces it too.
    _arama->satirAlani()->selectAll();
}

void MusteriPenceresi::ciz()
{
    temizle(_liste);
    if (_sonuclar.empty()) {
        _liste->addWidget(new BosDurum(u"Müşteri bulunamadı."_s));
        _liste->addStretch();
        return;
    }
    for (const json::Object& m : _sonuclar) {
        QStringList parcalar;
        if (const QString t = metin(m, "telefon"); !t.isEmpty())
            parcalar << t;
        if (const qint64 b = json::jInt(json::Okuyucu(m)["borc"]); b != 0)
            parcalar << u"Borç "_s + money::formatTl(b);
        if (const qint64 b = json::jInt(json::Okuyucu(m)["bakiye"]); b != 0)
            parcalar << u"Bakiye "_s + money::formatTl(b);
        auto* satir = new QPushButton;
        satir->setObjectName(u"musteri"_s);
        satir->setFlat(true);
        satir->setCursor(Qt::PointingHandCursor);
        auto* l = new QVBoxLayout(satir);
        l->setContentsMargins(8, 6, 8, 6);
        l->addWidget(yazi(metin(m, "ad"), 14, 700, renk().yazi));
        if (!parcalar.isEmpty())
            l->addWidget(yazi(parcalar.join(u" · "_s), 12, 400, renk().yaziSoluk));
        satir->setMinimumHeight(parcalar.isEmpty() ? 36 : 54);
        const json::Object secim = m;
        connect(satir, &QPushButton::clicked, this, [this, secim] {
            _secilen = secim;
            accept();
        });
        _liste->addWidget(satir);
    }
    _liste->addStretch();
}

std::optional<json::Object> musteriSecPenceresi(QWidget* baglam, EkDareIstemci& istemci, const QString& masaId)
{
    Modal<MusteriPenceresi> p(baglam, istemci, masaId);
    if (p.exec() != QDialog::Accepted)
        return std::nullopt;
    return p->secilen();
}

// --- product picker ----------------------------------------------------------

namespace {

QString kategorisi(const json::Object& u)
{
    const json::Value& k = json::Okuyucu(u)["kategori"];
    return k.is_string() ? json::jStr(k) : u"Diğer"_s;
}

} // namespace

UrunSecici::UrunSecici(std::vector<json::Object> urunler, const QString& baslik, QWidget* parent)
    : TemelDialog(parent, baslik), _urunler(std::move(urunler))
{
    setObjectName(u"urunSecici"_s);
    setMinimumSize(460, 520);
    for (const json::Object& u : _urunler)
        if (const QString k = kategorisi(u); !_kategoriler.contains(k))
            _kategoriler << k;
    if (!_kategoriler.isEmpty())
        _kategori = _kategoriler.first();
    _ciplerKutusu = new QWidget;
    icerik()->addWidget(_ciplerKutusu);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    _listeKutusu = new QWidget;
    _liste = new QVBoxLayout(_listeKutusu);
    _liste->setContentsMargins(0, 0, 0, 0);
    _liste->setSpacing(4);
    kaydirma->setWidget(_listeKutusu);
    icerik()->addWidget(kaydirma, 1);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ekle = dugmeEkle(u"Ekle"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ekle, &QPushButton::clicked, this, [this] {
        if (!_sepet.isEmpty())
            accept();
    });
    ciz();
}

qint64 UrunSecici::adet(const QString& urunId) const
{
    for (const auto& [id, n] : _sepet)
        if (id == urunId)
            return n;
    return 0;
}

qint64 UrunSecici::toplam() const
{
    qint64 t = 0;
    for (const auto& [id, n] : _sepet)
        for (const json::Object& u : _urunler)
            if (metin(u, "id") == id) {
                t += n * json::jInt(json::Okuyucu(u)["fiyat"]);
                break;
            }
    return t;
}

void UrunSecici::kategoriSec(const QString& kategori)
{
    _kategori = kategori;
    ciz();
}

void UrunSecici::artir(const QString& urunId)
{
    for (auto& [id, n] : _sepet)
        if (id == urunId) {
            ++n;
            ciz();
            return;
        }
    _sepet.append({urunId, 1});
    ciz();
}

void UrunSecici::azalt(const QString& urunId)
{
    for (qsizetype i = 0; i < _sepet.size(); ++i)
        if (_sepet[i].first == urunId) {
            if (--_sepet[i].second <= 0)
                _sepet.removeAt(i);
            break;
        }
    ciz();
}

void UrunSecici::ciz()
{
    if (QLayout* eski = _ciplerKutusu->layout()) {
        temizle(eski);
        delete eski;
    }
    _cipler.clear();
    auto* cl = new QHBoxLayout(_ciplerKutusu);
    cl->setContentsMargins(0, 0, 0, 0);
    cl->setSpacing(6);
    if (_kategoriler.size() >= 2)
        for (const QString& k : std::as_const(_kategoriler)) {
            auto* c = new Secim(k, k == _kategori, [this, k] { kategoriSec(k); });
            _cipler << c;
            cl->addWidget(c);
        }
    cl->addStretch();
    _ciplerKutusu->setVisible(!_cipler.isEmpty());

    temizle(_liste);
    for (const json::Object& u : _urunler) {
        if (kategorisi(u) != _kategori)
            continue;
        const QString id = metin(u, "id");
        const bool tukendi = json::jBool(json::Okuyucu(u)["tukendi"]);
        const qint64 n = adet(id);
        auto* satir = new QWidget;
        satir->setObjectName(u"urun:"_s + id);
        auto* l = new QHBoxLayout(satir);
        l->setContentsMargins(8, 4, 8, 4);
        auto* sol = new QVBoxLayout;
        sol->addWidget(yazi(metin(u, "ad"), 14, 600, renk().yazi));
        sol->addWidget(yazi(tukendi ? u"Tükendi"_s : money::formatTl(json::jInt(json::Okuyucu(u)["fiyat"])), 12,
                            400, tukendi ? renk().uyari : renk().yaziSoluk));
        l->addLayout(sol, 1);
        auto* eksi = new QToolButton;
        eksi->setObjectName(u"eksi"_s);
        eksi->setText(u"−"_s);
        eksi->setEnabled(n > 0);
        connect(eksi, &QToolButton::clicked, this, [this, id] { azalt(id); });
        auto* sayi = yazi(QString::number(n), 15, 700, renk().yazi);
        sayi->setObjectName(u"adet"_s);
        sayi->setMinimumWidth(24);
        sayi->setAlignment(Qt::AlignCenter);
        auto* arti = new QToolButton;
        arti->setObjectName(u"arti"_s);
        arti->setText(u"+"_s);
        arti->setEnabled(!tukendi);
        connect(arti, &QToolButton::clicked, this, [this, id] { artir(id); });
        l->addWidget(eksi);
        l->addWidget(sayi);
        l->addWidget(arti);
        if (tukendi)
            for (QLabel* e : satir->findChildren<QLabel*>())
                e->setEnabled(false);
        _liste->addWidget(satir);
    }
    _liste->addStretch();
    _ekle->setEnabled(!_sepet.isEmpty());
    _ekle->setText(_sepet.isEmpty() ? u"Ekle"_s : u"Ekle · "_s + money::formatTl(toplam()));
}

std::optional<Sepet> urunSecPenceresi(QWidget* baglam, const std::vector<json::Object>& urunler,
                                      const QString& baslik)
{
    if (urunler.empty()) {
        widgets::bildir(baglam, u"Ana kasada ürün yok."_s);
        return std::nullopt;
    }
    Modal<UrunSecici> s(baglam, urunler, baslik);
    if (s.exec() != QDialog::Accepted)
        return std::nullopt;
    return s->sepet();
}

void urunleriEkle(EkDareIstemci& istemci, const QString& masaId, const Sepet& sepet,
                  std::function<void(const std::optional<QString>&)> sonuc, const json::Object& ek)
{
    if (sepet.isEmpty()) {
        sonuc(std::nullopt);
        return;
    }
    const auto& [urun, adet] = sepet.first();
    json::Object veri{{"masa", json::str(masaId)}};
    for (const auto& [k, v] : ek)
        veri[k] = v;
    veri["urun"] = json::str(urun);
    veri["adet"] = adet;
    QPointer<EkDareIstemci> i(&istemci);
    const Sepet kalan = sepet.mid(1);
    istemci.komut(u"urun"_s, veri, [i, masaId, kalan, sonuc, ek](const json::Object& cevap) {
        if (json::Okuyucu(cevap).varMi("hata")) {
            sonuc(metin(cevap, "hata"));
            return;
        }
        if (!i) {
            sonuc(EkDareIstemci::cevapYokMetni);
            return;
        }
        urunleriEkle(*i, masaId, kalan, sonuc, ek);
    });
}

// --- extra services ----------------------------------------------------------

EkHizmetPenceresi::EkHizmetPenceresi(EkDareIstemci& istemci, const QString& masaId, QWidget* parent,
                                     const json::Object& ek)
    : TemelDialog(parent, u"Ek hizmet"_s), _istemci(istemci), _masaId(masaId), _ek(ek)
{
    setObjectName(u"ekHizmetPenceresi"_s);
    setMinimumSize(580, 480);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    auto* ic = new QWidget;
    _alan = new QVBoxLayout(ic);
    // Room for the scroll bar, so that it never covers a row's button.
    _alan->setContentsMargins(0, 0, 14, 0);
    kaydirma->setWidget(ic);
    icerik()->addWidget(kaydirma, 1);
    auto* kapat = dugmeEkle(u"Kapat"_s, true);
    connect(kapat, &QPushButton::clicked, this, &QDialog::accept);
    ciz();
}

json::Object EkHizmetPenceresi::veri() const
{
    json::Object v{{"masa", json::str(_masaId)}};
    for (const auto& [k, d] : _ek)
        v[k] = d;
    return v;
}

void EkHizmetPenceresi::ciz()
{
    const json::Object durum = _istemci.durum().value_or(json::Object{});
    const json::Object hizmet = json::jMap(json::Okuyucu(durum)["ekHizmet"]);
    std::optional<json::Object> masa;
    for (const json::Object& m : json::jMaps(json::Okuyucu(durum)["masalar"]))
        if (metin(m, "id") == _masaId) {
            masa = m;
            break;
        }
    if (!_takiliIlk) {
        QStringList l;
        if (masa) {
            const json::Value& v = json::Okuyucu(*masa)["ekipmanlar"];
            if (v.is_array())
                for (const json::Value& e : v.get_array())
                    l << (e.is_string() ? json::jStr(e) : QString::fromStdString(json::yaz(e)));
        }
        _takiliIlk = l;
        _takili = l;
    }
    if (_govde)
        birak(_govde);
    _govde = new QWidget;
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    const auto baslik = [&](const QString& m) { l->addWidget(yazi(m, 15, 700, renk().yazi)); };

    const auto ekipmanlar = json::jMaps(json::Okuyucu(hizmet)["ekipman"]);
    if (masa && !ekipmanlar.empty()) {
        baslik(u"Ücretli ekipman"_s);
        const bool acik = metin(*masa, "durum") != u"hesapta"_s;
        for (const json::Object& e : ekipmanlar) {
            const QString id = metin(e, "id");
            auto* satir = new QWidget;
            satir->setObjectName(u"ekipman:"_s + id);
            auto* sl = new QHBoxLayout(satir);
            sl->setContentsMargins(0, 0, 0, 0);
            auto* sol = new QVBoxLayout;
            sol->addWidget(yazi(metin(e, "ad"), 14, 600, renk().yazi));
            sol->addWidget(yazi(money::formatTl(json::jInt(json::Okuyucu(e)["fiyat"])) +
                                    (json::jBool(json::Okuyucu(e)["saatlik"]) ? u" / saat"_s : u" / oturum"_s),
                                12, 400, renk().yaziSoluk));
            sl->addLayout(sol, 1);
            auto* anahtar = new QCheckBox;
            anahtar->setObjectName(u"anahtar"_s);
            anahtar->setChecked(_takili.contains(id));
            anahtar->setEnabled(acik);
            connect(anahtar, &QCheckBox::clicked, this, [this, id](bool tak) { ekipman(id, tak); });
            sl->addWidget(anahtar);
            l->addWidget(satir);
        }
    }
    const auto yazicilar = json::jMaps(json::Okuyucu(hizmet)["yazici"]);
    if (!yazicilar.empty()) {
        baslik(u"Yazıcı ve tarayıcı"_s);
        for (const json::Object& y : yazicilar) {
            const YaziciHizmeti h = YaziciHizmeti::fromJson(y);
            QPointer<EkHizmetPenceresi> ben(this);
            auto* satir = new HizmetAdetSatiri(h, 0, [ben, h](qint64 adet, std::optional<qint64> toplam,
                                                              std::function<void()> bitti) {
                if (!ben) {
                    bitti();
                    return;
                }
                QPointer<EkDareIstemci> istemci(&ben->_istemci);
                const json::Object temel = ben->veri();
                ekDareOnayli(
                    ben,
                    [istemci, temel, h, adet, toplam](const std::optional<json::Object>& onay, CevapAl al) {
                        if (!istemci)
                            return;
                        json::Object v = temel;
                        v["hizmet"] = json::str(h.id);
                        v["adet"] = adet;
                        if (toplam)
                            v["toplam"] = *toplam;
                        if (onay)
                            v["onay"] = *onay;
                        istemci->komut(u"hizmetSat"_s, v, std::move(al));
                    },
                    [ben, h, adet, bitti](const json::Object& c) {
                        bitti();
                        if (json::jBool(json::Okuyucu(c)["iptal"]) || !gosteriliyor(ben))
                            return;
                        widgets::bildir(ben, json::Okuyucu(c).varMi("hata")
                                                 ? metin(c, "hata")
                                                 : QString::number(adet) + u" × "_s + h.ad + u" hesaba eklendi."_s);
                    });
            });
            satir->setObjectName(u"hizmet:"_s + h.id);
            l->addWidget(satir);
        }
    }
    const auto paketler = json::jMaps(json::Okuyucu(hizmet)["wifi"]);
    if (!paketler.empty()) {
        baslik(u"Wi-Fi"_s);
        for (const json::Object& p : paketler) {
            const qint64 kalan = json::jInt(json::Okuyucu(p)["kalan"]);
            auto* b = new QPushButton(metin(p, "ad") + u" · "_s + money::formatTl(json::jInt(json::Okuyucu(p)["fiyat"])) +
                                      u" · "_s + QString::number(kalan) + u" kod"_s);
            b->setObjectName(u"wifi:"_s + metin(p, "id"));
            b->setEnabled(kalan != 0);
            connect(b, &QPushButton::clicked, this, [this, p] { wifi(p); });
            l->addWidget(b);
        }
    }
    l->addStretch();
    _alan->addWidget(_govde);
}

void EkHizmetPenceresi::ekipman(const QString& id, bool tak)
{
    QPointer<EkHizmetPenceresi> ben(this);
    json::Object v = veri();
    v["ekipman"] = json::str(id);
    _istemci.komut(tak ? u"ekipmanTak"_s : u"ekipmanCikar"_s, v,
                   [ben, id, tak](const json::Object& c) {
                       if (!ben)
                           return;
                       if (json::Okuyucu(c).varMi("hata")) {
                           if (ben->isVisible())
                               widgets::bildir(ben, metin(c, "hata"));
                       } else if (tak) {
                           if (!ben->_takili.contains(id))
                               ben->_takili << id;
                       } else {
                           ben->_takili.removeAll(id);
                       }
                       // Redrawn either way: a refused switch goes back.
                       ben->ciz();
                   });
}

void EkHizmetPenceresi::wifi(const json::Object& paket)
{
    QPointer<EkHizmetPenceresi> ben(this);
    json::Object v = veri();
    v["paket"] = json::str(metin(paket, "id"));
    _istemci.komut(u"wifiSat"_s, v,
                   [ben, paket](const json::Object& c) {
                       if (!gosteriliyor(ben))
                           return;
                       if (json::Okuyucu(c).varMi("hata")) {
                           widgets::bildir(ben, metin(c, "hata"));
                           return;
                       }
                       Modal<TemelDialog> tutucu(ben, u"Wi-Fi · "_s + metin(paket, "ad"));
                       TemelDialog& d = *tutucu;
                       d.setObjectName(u"wifiKodu"_s);
                       d.icerik()->addWidget(yazi(u"Bu kodu müşteriye ver. Hesaba eklendi."_s, 13, 400, renk().yazi));
                       auto* kod = yazi(metin(c, "kod"), 28, 800, renk().yazi);
                       kod->setObjectName(u"kod"_s);
                       kod->setTextInteractionFlags(Qt::TextSelectableByMouse);
                       d.icerik()->addWidget(kod);
                       auto* tamam = d.dugmeEkle(u"Tamam"_s, true);
                       QObject::connect(tamam, &QPushButton::clicked, &d, &QDialog::accept);
                       tutucu.exec();
                   });
}

void ekDareEkHizmet(QWidget* baglam, EkDareIstemci& istemci, const QString& masaId, const json::Object& ek)
{
    Modal<EkHizmetPenceresi> p(baglam, modal::kur,
                               [&](QWidget* ust) { return new EkHizmetPenceresi(istemci, masaId, ust, ek); });
    p.exec();
}

void cipIzgarasi(QGridLayout* izgara, const QList<Secim*>& cipler, int sutun)
{
    int genislik = 0;
    for (const Secim* c : cipler)
        genislik = qMax(genislik, c->sizeHint().width());
    for (int i = 0; i < cipler.size(); ++i) {
        cipler[i]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        izgara->addWidget(cipler[i], i / sutun, i % sutun);
    }
    for (int s = 0; s < sutun; ++s) {
        izgara->setColumnMinimumWidth(s, genislik);
        izgara->setColumnStretch(s, 1);
    }
}

} // namespace ek_dare
