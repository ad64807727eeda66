#include "features/ek_dare/ek_dare_talepler.h"

#include "core/money/money.h"
#include "features/shell/secim.h"
#include "features/shell/simgeler.h"
#include "features/shell/okunur_yazi.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view k)
{
    return json::jStr(json::Okuyucu(o)[k]);
}

qint64 sayi(const json::Object& o, std::string_view k, qint64 varsayilan = 0)
{
    return json::jInt(json::Okuyucu(o)[k], varsayilan);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb r)
{
    auto* l = TemelDialog::duzEtiket(m, piksel, kalinlik, r, nullptr);
    l->setWordWrap(true);
    return l;
}

QString iki(int n)
{
    return QString::number(n).rightJustified(2, u'0');
}

} // namespace

QWidget* baslik(const QString& b, qsizetype sayiDegeri, QRgb renkDegeri, QWidget* sag)
{
    auto* w = new QWidget;
    w->setObjectName(u"panelBasligi"_s);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 6, 0, 2);
    l->setSpacing(6);
    l->addWidget(TemelDialog::duzEtiket(b, 13, 800, renkDegeri, nullptr));
    if (sayiDegeri >= 1) {
        auto* rozet =
            TemelDialog::duzEtiket(QString::number(sayiDegeri), 11, 700, okunur_yazi::uzerinde(renkDegeri), nullptr);
        rozet->setObjectName(u"rozet"_s);
        rozet->setStyleSheet(u"QLabel{background:%1;color:%2;border-radius:8px;padding:0 6px;}"_s.arg(
            QColor::fromRgba(renkDegeri).name(), QColor::fromRgba(okunur_yazi::uzerinde(renkDegeri)).name()));
        // Its own height beside a taller button on the right.
        l->addWidget(rozet, 0, Qt::AlignVCenter);
    }
    l->addStretch();
    if (sag)
        l->addWidget(sag);
    return w;
}

QWidget* kart(const QString& b, const QString& alt, const QList<KartDugmesi>& dugmeler, bool bagli,
              std::optional<QRgb> kenar, std::optional<QRgb> arka)
{
    const DareRenk& r = renk();
    auto* w = new QFrame;
    w->setObjectName(u"talepKarti"_s);
    w->setStyleSheet(u"#talepKarti{border:1px solid %1;border-radius:8px;background:%2;}"_s.arg(
        QColor::fromRgba(kenar.value_or(r.uyariKenar)).name(QColor::HexArgb),
        QColor::fromRgba(arka.value_or(r.uyariAcik)).name(QColor::HexArgb)));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(10, 8, 10, 8);
    l->setSpacing(3);
    auto* bas = yazi(b, 13, 700, r.yazi);
    bas->setObjectName(u"kartBasligi"_s);
    l->addWidget(bas);
    if (!alt.isEmpty()) {
        auto* a = yazi(alt, 12, 400, r.yaziSoluk);
        a->setObjectName(u"kartAlti"_s);
        l->addWidget(a);
    }
    if (!dugmeler.isEmpty()) {
        auto* s = new QHBoxLayout;
        s->setSpacing(6);
        s->addStretch();
        for (const KartDugmesi& d : dugmeler) {
            auto* btn = new QPushButton(d.etiket);
            btn->setFont(Tema::yazi(12, 700));
            btn->setStyleSheet(u"QPushButton{background:%1;color:%3;border:none;border-radius:6px;"
                               "padding:3px 10px;min-height:0;}QPushButton:disabled{background:%2;}"_s.arg(
                                   QColor::fromRgba(d.renk).name(), QColor::fromRgba(r.silik).name(),
                                   QColor::fromRgba(okunur_yazi::uzerinde(d.renk)).name()));
            btn->setEnabled(bagli);
            QObject::connect(btn, &QPushButton::clicked, btn, [f = d.eylem] {
                if (f)
                    f();
            });
            s->addWidget(btn);
        }
        l->addLayout(s);
    }
    return w;
}

QWidget* simPaneli(const json::Object& durum, const PanelEylemleri& e)
{
    const json::Okuyucu d(durum);
    const auto qr = json::jMaps(d["qrIstekleri"]);
    const auto cagrilar = json::jMaps(d["simCagrilari"]);
    const auto devamlar = json::jMaps(d["simDevamlari"]);
    const auto siparisler = json::jMaps(d["simSiparisleri"]);
    const auto hizli = json::jMaps(d["hizliSatislar"]);
    const auto randevular = json::jMaps(d["randevular"]);
    const auto bekleyenler = json::jMaps(d["bekleyenler"]);
    const bool bekleme = json::jBool(json::Okuyucu(d["moduller"])["bekleme"]);
    if (qr.empty() && cagrilar.empty() && devamlar.empty() && siparisler.empty() && hizli.empty() &&
        randevular.empty() && bekleyenler.empty() && !bekleme)
        return nullptr;

    const DareRenk& r = renk();
    auto* w = new QWidget;
    w->setObjectName(u"simPaneli"_s);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    const auto gonder = [&e](const QString& tur, json::Object veri, const QString& tamam = QString()) {
        return [f = e.sonuc2, tur, veri = std::move(veri), tamam] {
            if (f)
                f(tur, veri, tamam);
        };
    };

    if (!qr.empty()) {
        l->addWidget(baslik(u"QR menüden gelenler"_s, qsizetype(qr.size()), r.ana));
        for (const json::Object& q : qr) {
            const QString tip = metin(q, "tip");
            const json::Value id = json::Okuyucu(q)["id"];
            const auto veri = [&](const char* islem) { return json::Object{{"id", id}, {"islem", islem}}; };
            if (tip == u"siparis"_s) {
                QStringList alt{metin(q, "yazi")};
                if (!metin(q, "not").isEmpty())
                    alt << u"Not: "_s + metin(q, "not");
                if (!json::jBool(json::Okuyucu(q)["hesapVar"]))
                    alt << u"Masada açık hesap yok"_s;
                l->addWidget(kart(metin(q, "masa") + u" · sipariş · "_s + money::formatTl(sayi(q, "tutar")),
                                  alt.join(u" · "_s),
                                  {{u"Reddet"_s, r.uyari, gonder(u"qr"_s, veri("red"))},
                                   {u"Onayla"_s, r.basari, gonder(u"qr"_s, veri("onay"), u"Sipariş hesaba eklendi"_s)}},
                                  e.bagli, r.anaKenar, r.anaAcik));
            } else {
                l->addWidget(kart(metin(q, "masa") + u" · "_s +
                                      (tip == u"hesap"_s ? u"hesap istiyor"_s : u"garson çağırıyor"_s),
                                  QString(), {{u"Tamam"_s, r.basari, gonder(u"qr"_s, veri("tamam"))}}, e.bagli,
                                  r.anaKenar, r.anaAcik));
            }
        }
    }

    if (const qsizetype n = qsizetype(cagrilar.size() + devamlar.size() + siparisler.size()); n > 0) {
        l->addWidget(baslik(u"Simülatörden gelenler"_s, n, r.uyari));
        for (const json::Object& c : cagrilar)
            l->addWidget(kart(metin(c, "masa") + u" · yetkili çağırıyor"_s, QString(),
                              {{u"Gittim"_s, r.basari,
                                gonder(u"simCagriKapat"_s, {{"masa", json::Okuyucu(c)["masaId"]}})}},
                              e.bagli));
        for (const json::Object& c : devamlar) {
            const json::Object v{{"masa", json::Okuyucu(c)["masaId"]}};
            l->addWidget(kart(metin(c, "masa") + u" · devam etmek istiyor"_s, QString(),
                              {{u"Reddet"_s, r.uyari, gonder(u"simDevamReddet"_s, v)},
                               {u"Devam ettir"_s, r.basari, gonder(u"devam"_s, v)}},
                              e.bagli));
        }
        for (const json::Object& s : siparisler) {
            const json::Value no = json::Okuyucu(s)["no"];
            l->addWidget(kart(metin(s, "masa") + u" · sipariş · "_s + money::formatTl(sayi(s, "tutar")),
                              metin(s, "yazi"),
                              {{u"Reddet"_s, r.uyari, gonder(u"simSiparis"_s, {{"no", no}, {"onay", false}})},
                               {u"Onayla"_s, r.basari,
                                gonder(u"simSiparis"_s, {{"no", no}, {"onay", true}}, u"Sipariş hesaba eklendi"_s)}},
                              e.bagli));
        }
    }

    if (!hizli.empty()) {
        l->addWidget(baslik(u"Açık hızlı satışlar"_s, qsizetype(hizli.size()), r.mor));
        for (const json::Object& h : hizli) {
            const json::Object masa{{"id", json::Okuyucu(h)["id"]}, {"ad", json::Okuyucu(h)["ad"]}};
            l->addWidget(kart(metin(h, "ad") + u" · "_s + money::formatTl(sayi(h, "tutar")),
                              QString::number(sayi(h, "kalem")) + u" kalem"_s,
                              {{u"Aç"_s, r.mor,
                                [f = e.hesap, masa] {
                                    if (f)
                                        f(masa);
                                }}},
                              e.bagli, r.morKenar, r.morAcik));
        }
    }

    if (!randevular.empty()) {
        l->addWidget(baslik(u"Yaklaşan randevular"_s, qsizetype(randevular.size()), r.mor));
        for (const json::Object& rv : randevular) {
            QString saat;
            if (const auto t = Tarih::parse(metin(rv, "saat"))) {
                const QDateTime dt = t->toQDateTime();
                saat = iki(dt.time().hour()) + u":"_s + iki(dt.time().minute());
            }
            QString masa = metin(rv, "masa");
            if (masa.isEmpty())
                masa = u"Masa seçilmedi"_s;
            l->addWidget(kart(saat + u" · "_s + metin(rv, "ad"),
                              masa + u" · "_s + QString::number(sayi(rv, "kisi", 1)) + u" kişi"_s,
                              {{u"Geldi"_s, r.mor,
                                [f = e.randevuGeldi, rv] {
                                    if (f)
                                        f(rv);
                                }}},
                              e.bagli, r.morKenar, r.morAcik));
        }
    }

    if (bekleme) {
        auto* ekle = new QPushButton(simge(Simge::kisiEkle, QColor::fromRgba(r.basari), 16), u"Ekle"_s);
        ekle->setObjectName(u"bekleyenEkleDugmesi"_s);
        ekle->setFlat(true);
        ekle->setEnabled(e.bagli);
        QObject::connect(ekle, &QPushButton::clicked, ekle, [f = e.bekleyenEkle] {
            if (f)
                f();
        });
        l->addWidget(baslik(u"Bekleme salonu"_s, qsizetype(bekleyenler.size()), r.basari, ekle));
        if (bekleyenler.empty()) {
            auto* bos = yazi(u"Sırada bekleyen yok."_s, 12, 400, r.yaziSoluk);
            bos->setObjectName(u"bekleyenYok"_s);
            l->addWidget(bos);
        }
        for (const json::Object& b : bekleyenler) {
            qint64 dk = 0;
            if (const auto gelis = Tarih::parse(metin(b, "gelis")))
                dk = std::max<qint64>(0, (e.simdi.us() - gelis->us()) / Tarih::usDakika);
            QStringList alt{QString::number(dk) + u" dk bekliyor"_s};
            if (!metin(b, "tercih").isEmpty())
                alt << metin(b, "tercih");
            if (sayi(b, "hesap") > 0)
                alt << u"beklerken "_s + money::formatTl(sayi(b, "hesap"));
            if (json::Okuyucu(b).varMi("haber") && !json::Okuyucu(b)["haber"].is_null())
                alt << u"haber verildi"_s;
            l->addWidget(kart(metin(b, "ad") + u" · "_s + QString::number(sayi(b, "kisi", 1)) + u" kişi"_s,
                              alt.join(u" · "_s),
                              {{u"Sıradan çıkar"_s, r.uyari,
                                gonder(u"bekleyenGitti"_s, {{"bekleyen", json::Okuyucu(b)["id"]}})},
                               {u"Masaya al"_s, r.basari,
                                [f = e.bekleyeniMasayaAl, b] {
                                    if (f)
                                        f(b);
                                }}},
                              e.bagli, r.basariKenar, r.basariAcik));
        }
    }
    l->addStretch();
    return w;
}

// --- token card --------------------------------------------------------------------

TalepJetonKarti::TalepJetonKarti(const json::Object& makine, const std::optional<QString>& jetonYontemi, Eylem sat,
                         Eylem geriAl, const QString& secilen, QWidget* parent)
    : QWidget(parent), _sabit(jetonYontemi), _secilen(secilen)
{
    setObjectName(u"jetonKarti"_s);
    const DareRenk& r = renk();
    const qint64 fiyat = sayi(makine, "fiyat");
    const qint64 donem = sayi(makine, "donem");
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 8);
    l->setSpacing(2);
    auto* ad = yazi(metin(makine, "ad"), 15, 700, r.yazi);
    ad->setObjectName(u"makineAdi"_s);
    l->addWidget(ad);
    auto* f = yazi(money::formatTl(fiyat) + u"/jeton"_s, 12, 500, r.yaziSoluk);
    f->setObjectName(u"jetonFiyati"_s);
    l->addWidget(f);
    auto* orta = new QHBoxLayout;
    _eksi = new QPushButton(simge(Simge::eksi, QColor::fromRgba(r.yazi), 18), QString());
    _eksi->setObjectName(u"jetonEksi"_s);
    _eksi->setToolTip(u"Son jeton satışını geri al"_s);
    _eksi->setEnabled(donem >= 1);
    _arti = new QPushButton(simge(Simge::arti, QColor::fromRgba(r.yazi), 18), QString());
    _arti->setObjectName(u"jetonArti"_s);
    _arti->setToolTip(u"1 jeton sat"_s);
    auto* sayac = new QVBoxLayout;
    sayac->setSpacing(0);
    auto* adet = yazi(QString::number(donem), 22, 800, r.yazi);
    adet->setObjectName(u"donemAdedi"_s);
    adet->setAlignment(Qt::AlignCenter);
    auto* deger = yazi(money::formatTl(donem * fiyat), 12, 500, r.yaziSoluk);
    deger->setObjectName(u"donemTutari"_s);
    deger->setAlignment(Qt::AlignCenter);
    sayac->addWidget(adet);
    sayac->addWidget(deger);
    orta->addWidget(_eksi);
    orta->addLayout(sayac, 1);
    orta->addWidget(_arti);
    l->addLayout(orta);
    connect(_arti, &QPushButton::clicked, this, [this, sat] {
        if (sat)
            sat(yontem());
    });
    connect(_eksi, &QPushButton::clicked, this, [this, geriAl] {
        if (geriAl)
            geriAl(yontem());
    });
    if (_sabit) {
        _yontemYazisi = yazi(u"Bu dönem · "_s + (*_sabit == u"kart"_s ? u"Kart"_s : u"Nakit"_s), 12, 600, r.yaziSoluk);
        _yontemYazisi->setObjectName(u"jetonYontemi"_s);
        l->addWidget(_yontemYazisi);
    } else {
        auto* s = new QHBoxLayout;
        for (const auto& [etiket, deger] : {std::pair{u"Nakit"_s, u"nakit"_s}, std::pair{u"Kart"_s, u"kart"_s}}) {
            auto* c = new Secim(etiket, _secilen == deger, [this, d = deger] { secilenAyarla(d); });
            _cipler << c;
            s->addWidget(c);
        }
        s->addStretch();
        l->addLayout(s);
    }
}

QString TalepJetonKarti::yontem() const
{
    return _sabit.value_or(_secilen);
}

void TalepJetonKarti::secilenAyarla(const QString& y)
{
    _secilen = y;
    for (Secim* c : std::as_const(_cipler))
        c->seciliAyarla((c->etiket() == u"Kart"_s) == (y == u"kart"_s));
    Q_EMIT secildi(y);
}

void TalepJetonKarti::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor::fromRgba(renk().panel));
    p.setPen(QPen(QColor::fromRgba(renk().anaKenar), 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
}

} // namespace ek_dare
