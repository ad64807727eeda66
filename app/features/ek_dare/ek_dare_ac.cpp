#include "features/ek_dare/ek_dare_ac.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_kart.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

bool bayrak(const json::Object& o, std::string_view k)
{
    return json::jBool(json::Okuyucu(o)[k]);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb r)
{
    auto* l = TemelDialog::duzEtiket(m, piksel, kalinlik, r, nullptr);
    l->setWordWrap(true);
    return l;
}

QLabel* bolumBasligi(const QString& m)
{
    return yazi(m, 13, 700, renk().yaziSoluk);
}

constexpr QRgb turuncu = 0xFFEA580C;
constexpr QRgb yesil = 0xFF16A34A;

// A row of chips that wraps to the dialog's width.
QWidget* ciplerSatiri(const QList<Secim*>& cipler, int sutun = 5)
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    int i = 0;
    for (Secim* c : cipler) {
        g->addWidget(c, i / sutun, i % sutun, Qt::AlignLeft);
        ++i;
    }
    g->setColumnStretch(sutun, 1);
    return w;
}

} // namespace

SureAcPenceresi::SureAcPenceresi(EkDareIstemci& istemci, const json::Object& masa, const json::Object& bilgi,
                                   std::optional<json::Object> bekleyen, std::optional<json::Object> randevu,
                                   QWidget* parent)
    : TemelDialog(parent), _istemci(istemci), _masa(masa), _bilgi(bilgi), _bekleyen(std::move(bekleyen)),
      _randevu(std::move(randevu))
{
    setObjectName(u"sureAcPenceresi"_s);
    setFixedWidth(560);
    const json::Okuyucu b(_bilgi);
    _oyunlar = json::jMaps(b["oyunlar"]);
    _kollar = json::jMaps(b["kollar"]);
    for (const json::Value& v : json::jList(b["kendiKollari"]))
        _kendiKollari << json::jStr(v);
    _simMi = json::jBool(b["sim"]);
    _ucretsizAcilabilir = json::jBool(b["ucretsizAcilabilir"]);
    const json::Object durum = istemci.durum().value_or(json::Object{});
    const json::Object moduller = json::jMap(json::Okuyucu(durum)["moduller"]);
    _tutarModulu = bayrak(moduller, "tutaraGore");
    _uyeModulu = bayrak(moduller, "musteriKaydi");
    const AcmaBaslangici bas = acmaBaslangici(durum, _masa, _bilgi, _bekleyen, _randevu);
    _sureler = bas.sureler;
    _dakika = bas.dakika;
    _kol = bas.kol;

    _zamanlayici = new QTimer(this);
    _zamanlayici->setSingleShot(true);
    _zamanlayici->setInterval(onizlemeMs);
    connect(_zamanlayici, &QTimer::timeout, this, [this] {
        if (_kapandi)
            return;
        ++_onizlemeSayisi;
        QPointer<SureAcPenceresi> ben(this);
        _istemci.komut(u"acmaOnizleme"_s, onizlemeVerisi(), [ben](const json::Object& c) {
            if (!ben || ben->_kapandi)
                return;
            ben->_onizleme = c;
            ben->ozetGuncelle();
        });
    });

    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    kaydirma->setFrameShape(QFrame::NoFrame);
    kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* tasiyici = new QWidget;
    _govdeDuzeni = new QVBoxLayout(tasiyici);
    _govdeDuzeni->setContentsMargins(0, 0, 0, 0);
    kaydirma->setWidget(tasiyici);
    kaydirma->setMinimumHeight(420);
    icerik()->addWidget(kaydirma);

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _ac = dugmeEkle(u"Süreyi aç"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_ac, &QPushButton::clicked, this, [this] {
        if (_tutaraGore && (tutar() < 1 || json::jInt(json::Okuyucu(_onizleme)["dakika"]) <= 0))
            return;
        _sonuc = acVerisi();
        accept();
    });
    ciz();
    onizle();
}

SureAcPenceresi::~SureAcPenceresi()
{
    _kapandi = true;
}

void SureAcPenceresi::done(int r)
{
    _kapandi = true;
    _zamanlayici->stop();
    TemelDialog::done(r);
}

QString SureAcPenceresi::baslikMetni() const
{
    QStringList p{metin(_masa, "ad") + u" · Süre aç"_s};
    if (_bekleyen)
        p << metin(*_bekleyen, "ad");
    if (_randevu)
        p << metin(*_randevu, "ad") + u" (randevu)"_s;
    if (_ucretsiz)
        p << u"ÜCRETSİZ"_s;
    return p.join(u" · "_s);
}

int SureAcPenceresi::oyunSiniri() const
{
    if (!_oyun)
        return 4;
    for (const json::Object& g : _oyunlar)
        if (metin(g, "id") == *_oyun)
            return int(std::clamp<qint64>(json::jInt(json::Okuyucu(g)["max"], 4), 1, 4));
    return 4;
}

QStringList SureAcPenceresi::seciliKollar() const
{
    if (_secilenKollar)
        return *_secilenKollar;
    return _kendiKollari.mid(0, _kol);
}

json::Object SureAcPenceresi::onizlemeVerisi() const
{
    json::Object v{{"masa", json::str(metin(_masa, "id"))}, {"kol", _kol}};
    if (_oyun)
        v["oyun"] = json::str(*_oyun);
    if (_tutaraGore)
        v["tutar"] = tutar();
    else
        v["dakika"] = _dakika.value_or(60);
    return v;
}

json::Object SureAcPenceresi::acVerisi() const
{
    json::Object v{{"masa", json::str(metin(_masa, "id"))}, {"kol", _kol}};
    if (_oyun)
        v["oyun"] = json::str(*_oyun);
    if (_tutaraGore)
        v["tutar"] = tutar();
    else if (_dakika)
        v["dakika"] = *_dakika;
    else
        v["dakika"] = nullptr;
    json::Array kollar;
    for (const QString& k : seciliKollar())
        kollar.push_back(json::str(k));
    v["kollar"] = std::move(kollar);
    if (_uye)
        v["musteri"] = json::Okuyucu(*_uye)["id"];
    if (_ucretsiz)
        v["ucretsiz"] = true;
    if (_bekleyen)
        v["bekleyen"] = json::Okuyucu(*_bekleyen)["id"];
    if (_randevu)
        v["randevu"] = json::Okuyucu(*_randevu)["id"];
    return v;
}

void SureAcPenceresi::degis(const std::function<void()>& f, bool onizleme)
{
    f();
    ciz();
    if (onizleme)
        onizle();
}

void SureAcPenceresi::onizle()
{
    if (!_kapandi)
        _zamanlayici->start();
}

void SureAcPenceresi::kolSec(int kol)
{
    degis([&] { _kol = std::clamp(kol, 1, 4); });
}

void SureAcPenceresi::oyunSec(const std::optional<QString>& oyun)
{
    degis([&] {
        _oyun = (oyun && _oyun == oyun) ? std::nullopt : oyun;
        _kol = std::min(_kol, oyunSiniri());
    });
}

void SureAcPenceresi::sureSec(std::optional<qint64> dakika)
{
    degis([&] { _dakika = dakika; });
}

void SureAcPenceresi::modSec(bool tutaraGore)
{
    degis([&] { _tutaraGore = tutaraGore; });
}

void SureAcPenceresi::tutarYaz(const QString& m)
{
    // The field keeps its own text and focus: only what depends on the
    // amount is drawn again.
    _tutarMetni = m;
    ozetGuncelle();
    onizle();
}

void SureAcPenceresi::kolDegistir(const QString& id)
{
    degis(
        [&] {
            QStringList l = seciliKollar();
            if (l.contains(id))
                l.removeAll(id);
            else
                l << id;
            _secilenKollar = l;
        },
        false);
}

void SureAcPenceresi::uyeAyarla(const std::optional<json::Object>& uye)
{
    degis([&] { _uye = uye; }, false);
}

void SureAcPenceresi::ucretsizAyarla(bool u)
{
    degis([&] { _ucretsiz = u; }, false);
}

QList<Secim*> SureAcPenceresi::cipler() const
{
    return _govde ? _govde->findChildren<Secim*>() : QList<Secim*>{};
}

void SureAcPenceresi::ciz()
{
    basligiDegistir(baslikMetni());
    if (_govde)
        _govde->deleteLater();
    _govde = new QWidget;
    _govdeDuzeni->addWidget(_govde);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 6, 0);
    l->setSpacing(8);
    const DareRenk& r = renk();
    const QString tur = metin(_masa, "tur");
    const QString alan = metin(_masa, "alan");
    l->addWidget(yazi(tur + u" · "_s + alan, 13, 400, r.yaziSoluk));
    if (_simMi || bayrak(_masa, "ist")) {
        const bool bagli = bayrak(_masa, "simBagli");
        auto* s = yazi(bagli ? u"● zelvanto QOR bağlı"_s
                             : u"○ zelvanto QOR bağlı değil: süre açılır ama ekran kilidi çalışmaz."_s,
                       13, 600, okunur_yazi::yeterli(bagli ? yesil : turuncu, r.panel));
        s->setObjectName(u"ajanSatiri"_s);
        l->addWidget(s);
    }
    if (!_simMi) {
        l->addWidget(bolumBasligi(u"Kol"_s));
        QList<Secim*> c;
        const int sinir = oyunSiniri();
        for (int n = 1; n <= 4; ++n)
            c << new Secim(QString::number(n) + u" kol"_s, _kol == n, [this, n] { kolSec(n); }, n <= sinir);
        l->addWidget(ciplerSatiri(c));
    }
    if (!_oyunlar.empty()) {
        l->addWidget(bolumBasligi(u"Oyun"_s));
        QList<Secim*> c;
        c << new Secim(u"Seçmeden aç"_s, !_oyun, [this] { oyunSec(std::nullopt); });
        for (const json::Object& g : _oyunlar) {
            const QString id = metin(g, "id");
            c << new Secim(metin(g, "ad"), _oyun == id, [this, id] { oyunSec(id); });
        }
        l->addWidget(ciplerSatiri(c, 4));
    }
    if (!_kollar.empty()) {
        l->addWidget(bolumBasligi(u"Verilen kollar"_s));
        QList<Secim*> c;
        const QStringList secili = seciliKollar();
        for (const json::Object& k : _kollar) {
            const QString id = metin(k, "id");
            QString alt;
            if (!metin(k, "kullanan").isEmpty())
                alt = metin(k, "kullanan");
            else if (!bayrak(k, "bu"))
                alt = u"başka masanın"_s;
            c << new Secim(metin(k, "kod"), secili.contains(id), [this, id] { kolDegistir(id); }, true, alt);
        }
        l->addWidget(ciplerSatiri(c));
        if (!secili.isEmpty() && secili.size() != _kol) {
            auto* u = yazi(QString::number(secili.size()) + u" kol seçildi, ücret "_s + QString::number(_kol) +
                               u" kola göre"_s,
                           12, 600, okunur_yazi::yeterli(turuncu, renk().panel));
            u->setObjectName(u"kolUyarisi"_s);
            l->addWidget(u);
        }
    }
    l->addWidget(bolumBasligi(u"Süre"_s));
    if (_tutarModulu)
        l->addWidget(ciplerSatiri({new Secim(u"Süreye göre"_s, !_tutaraGore, [this] { modSec(false); }),
                                   new Secim(u"Tutara göre"_s, _tutaraGore, [this] { modSec(true); })}));
    _tutarSure = nullptr;
    if (_tutaraGore) {
        auto* satir = new QHBoxLayout;
        MetinKutusu::Ayar a;
        a.etiket = u"Verilen para (TL)"_s;
        a.genislik = 160;
        a.odakla = true;
        auto* kutu = new MetinKutusu(_tutarMetni, [this](const QString& m) { tutarYaz(m); }, a);
        kutu->setObjectName(u"verilenPara"_s);
        satir->addWidget(kutu);
        _tutarSure = yazi(QString(), 14, 700, r.yazi);
        _tutarSure->setObjectName(u"tutarSure"_s);
        satir->addWidget(_tutarSure, 1, Qt::AlignBottom);
        l->addLayout(satir);
    } else {
        QList<Secim*> c;
        for (const qint64 m : std::as_const(_sureler))
            c << new Secim(sureYazi(m), _dakika == m, [this, m] { sureSec(m); });
        c << new Secim(u"Süresiz"_s, !_dakika, [this] { sureSec(std::nullopt); });
        l->addWidget(ciplerSatiri(c));
    }
    if (_uyeModulu && !_bekleyen && !_randevu) {
        l->addWidget(bolumBasligi(u"Üye"_s));
        auto* satir = new QHBoxLayout;
        auto* ad = yazi(_uye ? metin(*_uye, "ad") : u"Üye seçilmedi"_s, 14, _uye ? 600 : 400,
                        _uye ? r.yazi : r.yaziSoluk);
        ad->setObjectName(u"uyeAdi"_s);
        satir->addWidget(ad, 1);
        auto* sec = new QPushButton(_uye ? u"Değiştir"_s : u"Üye seç"_s);
        connect(sec, &QPushButton::clicked, this, [this] {
            const auto u = musteriSecPenceresi(this, _istemci);
            if (u && !_kapandi)
                uyeAyarla(u);
        });
        satir->addWidget(sec);
        if (_uye) {
            auto* temizle = new QPushButton(u"✕"_s);
            temizle->setObjectName(u"uyeTemizle"_s);
            temizle->setToolTip(u"Üyeyi kaldır"_s);
            temizle->setFlat(true);
            connect(temizle, &QPushButton::clicked, this, [this] { uyeAyarla(std::nullopt); });
            satir->addWidget(temizle);
        }
        l->addLayout(satir);
    }
    if (_ucretsizAcilabilir) {
        auto* k = new QCheckBox(u"Ücretsiz aç (oyun süresi ücretlendirilmez, yöneticiye bildirilir)"_s);
        k->setObjectName(u"ucretsizKutusu"_s);
        k->setChecked(_ucretsiz);
        connect(k, &QCheckBox::toggled, this, [this](bool on) {
            QTimer::singleShot(0, this, [this, on] { ucretsizAyarla(on); });
        });
        l->addWidget(k);
    }
    auto* ozet = new QFrame;
    ozet->setObjectName(u"ozetKutusu"_s);
    ozet->setStyleSheet(u"#ozetKutusu{border:1px solid %1;border-radius:8px;background:%2;}"_s.arg(
        QColor::fromRgba(r.kenar).name(), QColor::fromRgba(r.arka).name()));
    auto* o = new QHBoxLayout(ozet);
    o->setContentsMargins(12, 10, 12, 10);
    _ozetSol = yazi(QString(), 14, 700, r.yazi);
    _ozetSol->setObjectName(u"ozetSol"_s);
    _ozetSag = yazi(QString(), 24, 800, r.yazi);
    _ozetSag->setObjectName(u"ozetSag"_s);
    _ozetSag->setWordWrap(false);
    o->addWidget(_ozetSol, 1);
    o->addWidget(_ozetSag);
    l->addWidget(ozet);
    l->addStretch();
    ozetGuncelle();
}

void SureAcPenceresi::ozetGuncelle()
{
    const json::Okuyucu on(_onizleme);
    const qint64 dk = json::jInt(on["dakika"]);
    const qint64 toplam = json::jInt(on["toplam"]);
    const qint64 saatlik = json::jInt(on["saatlik"]);
    const qint64 t = tutar();
    if (_tutarSure) {
        if (dk > 0) {
            _tutarSure->setText(u"= "_s + sureYazi(dk));
            _tutarSure->setStyleSheet(QString());
        } else if (t >= 1) {
            _tutarSure->setText(u"En az süreye yetmiyor"_s);
            _tutarSure->setStyleSheet(u"color:#EA580C;"_s);
        } else {
            _tutarSure->setText(QString());
        }
    }
    if (_ozetSol) {
        if (_ucretsiz)
            _ozetSol->setText(u"Ücretsiz"_s);
        else if (_tutaraGore)
            _ozetSol->setText(u"Saatlik "_s + money::formatTl(saatlik));
        else
            _ozetSol->setText((_dakika ? sureYazi(*_dakika) : u"İlk 1 saat"_s) + u" · saatlik "_s +
                              money::formatTl(saatlik));
        _ozetSag->setText(money::formatTl(_ucretsiz ? 0 : _tutaraGore ? t : toplam));
    }
    _ac->setEnabled(!_tutaraGore || (t >= 1 && dk > 0));
}

void ekDareSureAc(QWidget* baglam, EkDareIstemci& istemci, const json::Object& masa,
                  const std::optional<json::Object>& bekleyen, const std::optional<json::Object>& randevu,
                  std::function<void(const std::optional<json::Object>&)> sonuc)
{
    QPointer<QWidget> ekran(baglam);
    QPointer<EkDareIstemci> ist(&istemci);
    json::Object v{{"masa", json::Okuyucu(masa)["id"]}};
    istemci.komut(u"acmaBilgisi"_s, v, [ekran, ist, masa, bekleyen, randevu, sonuc](const json::Object& c) {
        if (!gosteriliyor(ekran) || !ist) {
            sonuc(std::nullopt);
            return;
        }
        if (json::Okuyucu(c).varMi("hata")) {
            widgets::bildir(ekran, json::jStr(json::Okuyucu(c)["hata"]));
            sonuc(std::nullopt);
            return;
        }
        std::optional<json::Object> veri;
        {
            Modal<SureAcPenceresi> d(ekran, *ist, masa, c, bekleyen, randevu);
            if (d.exec() == QDialog::Accepted)
                veri = d->sonuc();
        }
        sonuc(veri);
    });
}

} // namespace ek_dare
