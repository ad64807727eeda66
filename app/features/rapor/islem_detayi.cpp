#include "features/rapor/islem_detayi.h"

#include "core/money/money.h"
#include "data/bildirim_metinleri.h"
#include "data/dare_store.h"
#include "data/parcalar/musteri_islemleri.h"
#include "features/gun_sonu/gun_sonu_ortak.h"
#include "features/shell/bicimler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool varMi(const json::Okuyucu& j, std::string_view k)
{
    return j.varMi(k) && !j[k].is_null();
}

// HH:mm of a stored time; none when it does not read.
std::optional<QString> saatMetni(const json::Value& v)
{
    const std::optional<Tarih> t = json::jTarihN(v);
    if (!t)
        return std::nullopt;
    return gun_sonu::saatYazi(*t);
}

QString musteriAdi(const DareStore& d, const json::Value& id)
{
    const std::optional<QString> i = json::jStrN(id);
    if (!i || i->isEmpty())
        return QString();
    const std::optional<Musteri> m = MusteriIslemleri::musteri(d, *i);
    return m ? m->ad : QString();
}

// A stored method name that is a PayMethod; none for anything else.
std::optional<PayMethod> yontemAdiDetay(const json::Value& v)
{
    static constexpr PayMethod yok = PayMethod(-1);
    const PayMethod p = json::jEnum(v, yok);
    if (p == yok)
        return std::nullopt;
    return p;
}

// Negative: a number below 0, or a text that reads as a negative integer.
bool eksiMi(const json::Value& v)
{
    if (v.is_string())
        return json::jIntN(v).value_or(0) < 0;
    return json::jDouble(v) < 0;
}

QLabel* yaziDetay(const QString& metin, int piksel, int kalinlik, QRgb renk)
{
    return duzYazi(metin, piksel, kalinlik, renk);
}

QWidget* satirDetay(const QList<QWidget*>& soldakiler, QWidget* sagdaki)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    for (QWidget* s : soldakiler)
        l->addWidget(s);
    l->addStretch(1);
    if (sagdaki)
        l->addWidget(sagdaki);
    return w;
}

QLabel* sagaYasliDetay(QLabel* l)
{
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QString kalemTuru(const QString& kind)
{
    if (kind == u"oyun"_s)
        return u"Oyun"_s;
    if (kind == u"urun"_s)
        return u"Büfe"_s;
    if (kind == u"bekleme"_s)
        return u"Bekleme"_s;
    if (kind == u"hasar"_s)
        return u"Hasar"_s;
    return u"Diğer"_s;
}

QString odemeModu(const QString& mode)
{
    if (mode == u"kisiye"_s)
        return u"kişiye böl"_s;
    if (mode == u"kalem"_s)
        return u"kalem kalem"_s;
    return u"tamamı"_s;
}

QVBoxLayout* blokDuzeni(QWidget* w)
{
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(40, 10, 16, 12);
    l->setSpacing(6);
    return l;
}

} // namespace

DetayBlogu::DetayBlogu(QWidget* parent) : QWidget(parent) {}

void DetayBlogu::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QColor c = DareRenk::c(renk().anaAcik);
    c.setAlpha(110);
    p.fillRect(rect(), c);
}

QString HesapDetayi::bilgiSatiri(const DareStore& d, const json::Object& hesap)
{
    const json::Okuyucu j(hesap);
    QStringList parcalar;
    const std::optional<QString> acilis = saatMetni(j["baslangic"]);
    const std::optional<QString> kapanis = saatMetni(j["bitis"]);
    if (acilis && kapanis)
        parcalar << u"Açılış "_s + *acilis + u" · kapanış "_s + *kapanis;
    if (varMi(j, "oynananDk"))
        parcalar << u"Oynanan "_s + QString::number(json::jInt(j["oynananDk"])) + u" dk"_s;
    if (varMi(j, "cihaz")) {
        QString c = json::jStr(j["cihaz"]);
        if (varMi(j, "kolSayisi"))
            c += u" · "_s + QString::number(json::jInt(j["kolSayisi"])) + u" kol"_s;
        parcalar << c;
    }
    if (varMi(j, "oda"))
        parcalar << json::jStr(j["oda"]);
    const QString musteri = musteriAdi(d, j["musteriId"]);
    if (!musteri.isEmpty())
        parcalar << u"Müşteri: "_s + musteri;
    for (const json::Value& a : json::jList(j["aktarmalar"])) {
        const json::Okuyucu ja(a);
        parcalar << u"Aktarma "_s + saatMetni(ja["saat"]).value_or(QString()) + u": "_s + json::jStr(ja["eski"]) +
                        u" → "_s + json::jStr(ja["yeni"]);
    }
    const QStringList emanetler = json::jStrs(j["emanetler"]);
    if (!emanetler.isEmpty())
        parcalar << u"Emanet: "_s + emanetler.join(u", "_s);
    if (varMi(j, "eksik"))
        parcalar << eksikYazisi(json::jMap(j["eksik"]), false);
    return parcalar.join(u" · "_s);
}

QString HesapDetayi::odemeYazisi(const DareStore& d, const json::Object& odeme)
{
    const json::Okuyucu j(odeme);
    QString s = QString::number(json::jInt(j["no"])) + u". ödeme · "_s +
                label(yontemAdiDetay(j["method"]).value_or(PayMethod::nakit)) + u" · "_s + odemeModu(json::jStr(j["mode"]));
    if (varMi(j, "at"))
        s += u" · "_s + saatMetni(j["at"]).value_or(QString());
    const QString musteri = musteriAdi(d, j["musteriId"]);
    if (!musteri.isEmpty())
        s += u" · "_s + musteri;
    return s;
}

bool HesapDetayi::degisebilir(const DareStore& d, const json::Object& hesap, const json::Object& odeme)
{
    const std::optional<PayMethod> y = yontemAdiDetay(json::Okuyucu(odeme)["method"]);
    if (!y || (*y != PayMethod::nakit && *y != PayMethod::kart && *y != PayMethod::havale))
        return false;
    return !json::jTarih(json::Okuyucu(hesap)["closedAt"]).isBefore(d.donemBaslangici());
}

HesapDetayi::HesapDetayi(const DareStore& d, const json::Object& hesap,
                         std::function<void(const json::Object&)> degistir, QWidget* parent)
    : DetayBlogu(parent)
{
    const DareRenk& r = renk();
    const json::Okuyucu j(hesap);
    auto* l = blokDuzeni(this);

    const QString bilgi = bilgiSatiri(d, hesap);
    if (!bilgi.isEmpty()) {
        auto* b = yaziDetay(bilgi, 12, 400, r.yaziSoluk);
        b->setWordWrap(true);
        l->addWidget(b);
    }

    for (const json::Value& v : json::jList(j["lines"])) {
        const json::Okuyucu k(v);
        auto* tur = yaziDetay(kalemTuru(json::jStr(k["kind"])), 11, 400, r.yaziSoluk);
        tur->setFixedWidth(56);
        QList<QWidget*> sol{tur, yaziDetay(json::jStr(k["title"]), 13, 600, r.yazi)};
        const QString detay = json::jStr(k["detail"]);
        if (!detay.isEmpty())
            sol << yaziDetay(detay, 12, 400, r.yaziSoluk);
        const json::Value& no = k["paymentNo"];
        QLabel* odemeNo = nullptr;
        if (!no.is_null())
            odemeNo = yaziDetay(QString::number(json::jInt(no)) + u". ödeme"_s, 12, 400, r.yaziSoluk);
        const json::Value& tutar = k["amount"];
        auto* t = sagaYasliDetay(yaziDetay(money::formatTl(json::jInt(tutar)), 13, 400, eksiMi(tutar) ? r.uyari : r.yazi));
        QWidget* sag = t;
        if (odemeNo) {
            sag = satirDetay({odemeNo}, t);
            sag->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
        }
        l->addWidget(satirDetay(sol, sag));
    }

    l->addWidget(ayrac(r.kenar));
    l->addWidget(satirDetay({yaziDetay(u"Ara toplam · yuvarlama · toplam"_s, 13, 400, r.yazi)},
                       sagaYasliDetay(yaziDetay(money::formatTl(json::jInt(j["rawTotal"])) + u" · +"_s +
                                          money::formatTl(json::jInt(j["roundingDiff"])) + u" · "_s +
                                          money::formatTl(json::jInt(j["total"])),
                                      13, 700, r.yazi))));

    for (const json::Value& v : json::jList(j["payments"])) {
        if (!v.is_object())
            continue;
        const json::Object& odeme = v.get_object();
        QList<QWidget*> sol{yaziDetay(odemeYazisi(d, odeme), 13, 400, r.yazi)};
        if (degisebilir(d, hesap, odeme)) {
            auto* dugme = new QPushButton(u"Değiştir"_s);
            dugme->setObjectName(u"odemeDegistir"_s);
            dugme->setCursor(Qt::PointingHandCursor);
            connect(dugme, &QPushButton::clicked, this, [degistir, odeme] {
                if (degistir)
                    degistir(odeme);
            });
            _dugmeler << dugme;
            sol << dugme;
        }
        l->addWidget(satirDetay(sol, sagaYasliDetay(yaziDetay(money::formatTl(json::jInt(json::Okuyucu(odeme)["amount"])), 13, 700,
                                               r.basari))));
    }

    const json::Object ucretsiz = json::jMap(j["ucretsiz"]);
    if (!ucretsiz.empty()) {
        const json::Okuyucu u(ucretsiz);
        QString s = (json::jBool(u["eksik"]) ? u"Eksik kapatma"_s : u"Ücretsiz kapatma"_s) + u": "_s +
                    json::jStr(u["sebep"]);
        const QString aciklama = json::jStr(u["aciklama"]);
        if (!aciklama.isEmpty())
            s += u" · "_s + aciklama;
        s += u" · yapan "_s + json::jStr(u["yapan"]) + u" · onaylayan "_s + json::jStr(u["onaylayan"]);
        auto* e = yaziDetay(s, 13, 700, r.uyari);
        e->setWordWrap(true);
        l->addWidget(e);
    }
}

QString GunSonuBlogu::farkYazisi(qint64 fark)
{
    if (fark == 0)
        return u"fark yok"_s;
    return (fark > 0 ? u"+"_s : QString()) + money::formatTl(fark);
}

GunSonuBlogu::GunSonuBlogu(const GunSonu& g, QWidget* parent) : DetayBlogu(parent)
{
    const DareRenk& r = renk();
    const json::Okuyucu o(g.ozet);
    auto* l = blokDuzeni(this);
    l->addWidget(yaziDetay(u"Dönem "_s + ortak::tarihSaat(g.baslangic) + u" → "_s + ortak::tarihSaat(g.bitis) +
                          u" · kapatan "_s + g.kasiyer,
                      12, 400, r.yaziSoluk));
    QStringList ozet{u"Ciro "_s + money::formatTl(json::jInt(o["ciro"])),
                     QString::number(json::jInt(o["hesapSayisi"])) + u" hesap"_s};
    if (const qint64 eksik = json::jInt(o["eksikTutar"]); eksik > 0)
        ozet << u"eksik kapatılan "_s + money::formatTl(eksik);
    if (const qint64 gider = json::jInt(o["giderToplami"]); gider > 0)
        ozet << u"gider "_s + money::formatTl(gider);
    ozet << u"nakit sayımı "_s + (g.sayimYontemi == u"toplam"_s ? u"toplam tutarla"_s : u"küpür küpür"_s);
    auto* oz = yaziDetay(ozet.join(u" · "_s), 12, 400, r.yaziSoluk);
    oz->setWordWrap(true);
    l->addWidget(oz);

    const auto farkRengi = [&r](qint64 f) { return f < 0 ? r.uyari : f == 0 ? r.yaziSoluk : r.ana; };
    const struct
    {
        QString ad;
        qint64 sayilan, beklenen;
    } yontemler[] = {{u"Nakit"_s, g.sayilanNakit, g.beklenenNakit},
                     {u"Kart"_s, g.sayilanKart, g.beklenenKart},
                     {u"Havale"_s, g.sayilanHavale, g.beklenenHavale}};
    for (const auto& y : yontemler) {
        auto* ad = yaziDetay(y.ad, 13, 600, r.yazi);
        ad->setFixedWidth(70);
        const qint64 f = y.sayilan - y.beklenen;
        l->addWidget(satirDetay({ad, yaziDetay(u"sayılan "_s + money::formatTl(y.sayilan) + u" · sistem "_s +
                                         money::formatTl(y.beklenen),
                                     13, 400, r.yazi)},
                           sagaYasliDetay(yaziDetay(farkYazisi(f), 13, 600, farkRengi(f)))));
    }
    l->addWidget(ayrac(r.kenar));
    const qint64 toplam = g.toplamFark();
    l->addWidget(satirDetay({yaziDetay(u"Toplam fark"_s, 13, 700, r.yazi)},
                       sagaYasliDetay(yaziDetay(farkYazisi(toplam), 13, 700, toplam < 0 ? r.uyari : r.yazi))));
    const qint64 devir = json::jInt(o["devir"]);
    l->addWidget(yaziDetay(u"Açılışta kasada "_s + money::formatTl(json::jInt(o["acilis"])) +
                          u" · ertesi güne bırakılan "_s + money::formatTl(devir) + u" · kasadan alınan "_s +
                          money::formatTl(std::max<qint64>(0, g.sayilanNakit - devir)),
                      13, 400, r.yazi));
    const QString not_ = g.not_.trimmed();
    if (!not_.isEmpty()) {
        auto* n = yaziDetay(u"Açıklama: "_s + not_, 13, 700, r.uyari);
        n->setWordWrap(true);
        l->addWidget(n);
    }
}

OdemeSekliPenceresi::OdemeSekliPenceresi(QWidget* parent, const QString& masa, qint64 no, qint64 tutar,
                                         PayMethod simdiki)
    : TemelDialog(parent, masa + u" · "_s + QString::number(no) + u". ödeme ("_s + money::formatTl(tutar) + u")"_s)
{
    const DareRenk& r = renk();
    setObjectName(u"odemeSekliPenceresi"_s);
    setMinimumWidth(420);
    auto* metin = duzEtiket(u"Şu an: "_s + label(simdiki) +
                                u". Doğru ödeme şeklini seç. Değişiklik işlem dökümüne yazılır ve yöneticiye "
                                u"bildirilir."_s,
                            14, 400, r.yazi, this);
    metin->setWordWrap(true);
    icerik()->addWidget(metin);
    auto* secenekler = new QHBoxLayout;
    secenekler->setSpacing(8);
    for (PayMethod y : {PayMethod::nakit, PayMethod::kart, PayMethod::havale}) {
        if (y == simdiki)
            continue;
        auto* b = new QPushButton(label(y), this);
        b->setFont(Tema::yazi(14, 700));
        b->setMinimumHeight(40);
        b->setCursor(Qt::PointingHandCursor);
        connect(b, &QPushButton::clicked, this, [this, y] {
            _secilen = y;
            accept();
        });
        _secenekler << b;
        secenekler->addWidget(b, 1);
    }
    icerik()->addLayout(secenekler);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
}
