#include "features/jova/jova_istekleri_screen.h"

#include "core/es_girdisi.h"
#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/jova_kira.h"
#include "data/parcalar/jova_kira_islemleri.h"
#include "features/jova/jova_bulut.h"
#include "features/jova/jova_kira_paneli.h"
#include "features/shell/odak_yeri.h"
#include "features/shell/bicimler.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/dama_serit.h"
#include "features/shell/modal.h"
#include "features/shell/ortak_dialoglar.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace J = JovaKiraIslemleri;

namespace {

constexpr QRgb baslikCubugu = 0xFF1F2430;

// A section heading with the number of its cards on an accent badge.
class IstekBasligi final : public QWidget
{
public:
    IstekBasligi(const QString& baslik, int sayi)
    {
        setObjectName(u"bolumBasligi"_s);
        setProperty("baslik", baslik);
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(0, 8, 0, 0);
        l->setSpacing(8);
        l->addWidget(duzYazi(baslik, 16, 800, renk().yazi));
        auto* r = new Rozet(sayi, renk().ana);
        r->setObjectName(u"bolumSayisi"_s);
        l->addWidget(r, 0, Qt::AlignVCenter);
        l->addStretch(1);
    }
};

// A card: a dark title bar, the chequered stripe, label and value lines,
// and the two buttons at the right.
class IstekKarti final : public QWidget
{
public:
    IstekKarti(const QString& anahtar, const QString& baslik, const QList<std::pair<QString, QString>>& satirlar,
          QWidget* dugmeler)
    {
        const DareRenk& r = renk();
        setObjectName(u"istekKarti"_s);
        setProperty("anahtar", anahtar);
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 12);
        l->setSpacing(0);
        auto* cubuk = new QWidget;
        cubuk->setAutoFillBackground(true);
        QPalette p = cubuk->palette();
        p.setColor(QPalette::Window, QColor::fromRgba(baslikCubugu));
        cubuk->setPalette(p);
        auto* cl = new QHBoxLayout(cubuk);
        cl->setContentsMargins(14, 10, 14, 10);
        auto* b = duzYazi(baslik, 15, 700, 0xFFFFFFFF);
        b->setObjectName(u"kartBasligi"_s);
        cl->addWidget(b, 1);
        l->addWidget(cubuk);
        l->addWidget(new DamaSerit(10, baslikCubugu));
        auto* izgara = new QGridLayout;
        izgara->setContentsMargins(14, 10, 14, 6);
        izgara->setHorizontalSpacing(12);
        izgara->setVerticalSpacing(6);
        izgara->setColumnMinimumWidth(0, 170);
        izgara->setColumnStretch(1, 1);
        int i = 0;
        for (const auto& [etiket, deger] : satirlar) {
            auto* e = duzYazi(etiket, 13, 500, r.yaziSoluk);
            e->setFixedWidth(170);
            e->setWordWrap(true);
            auto* v = duzYazi(deger, 13, 500, r.yazi);
            v->setObjectName(u"kartDegeri"_s);
            v->setProperty("etiket", etiket);
            v->setWordWrap(true);
            izgara->addWidget(e, i, 0, Qt::AlignTop);
            izgara->addWidget(v, i, 1, Qt::AlignTop);
            ++i;
        }
        l->addLayout(izgara);
        auto* alt = new QHBoxLayout;
        alt->setContentsMargins(14, 4, 14, 0);
        alt->addStretch(1);
        alt->addWidget(dugmeler);
        l->addLayout(alt);
    }

    // The value of a line, for tests and screenshots.
    QString deger(const QString& etiket) const
    {
        for (const QLabel* v : findChildren<QLabel*>(u"kartDegeri"_s))
            if (v->property("etiket").toString() == etiket)
                return v->text();
        return {};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const DareRenk& r = renk();
        QPainter p(this);
        p.setPen(QPen(DareRenk::c(r.kenar), 1));
        p.setBrush(DareRenk::c(r.panel));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

bool sayiMi(const json::Value& v)
{
    return v.is_int64() || v.is_uint64() || v.is_double();
}

QString sayiYazi(const json::Value& v)
{
    return QString::number(json::jInt(v));
}

} // namespace

// --- the reason prompt -------------------------------------------------------------

AciklamaPenceresi::AciklamaPenceresi(QWidget* parent, const QString& baslik, const QString& ipucu)
    : TemelDialog(parent, baslik)
{
    setObjectName(u"aciklamaPenceresi"_s);
    _alan = new QPlainTextEdit;
    _alan->setObjectName(u"aciklama"_s);
    _alan->setPlaceholderText(ipucu);
    _alan->setTabChangesFocus(true);
    const QFontMetrics m(_alan->font());
    _alan->setFixedHeight(m.lineSpacing() * 3 + 16);
    _alan->setMinimumWidth(380);
    connect(_alan, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = _alan->toPlainText();
        if (t.size() <= enUzun)
            return;
        _alan->setPlainText(es_girdisi::kesBirim(t, enUzun));
        _alan->moveCursor(QTextCursor::End);
    });
    icerik()->addWidget(_alan);
    _vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _gonder = dugmeEkle(u"Gönder"_s, true);
    _gonder->setObjectName(u"gonder"_s);
    connect(_vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_gonder, &QPushButton::clicked, this, [this] {
        if (!metin().isEmpty())
            accept();
    });
    _alan->setFocus();
}

QString AciklamaPenceresi::metin() const
{
    return _alan->toPlainText().trimmed();
}

// --- the screen ---------------------------------------------------------------------

JovaIstekleriScreen::JovaIstekleriScreen(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a)
{
    setObjectName(u"jovaIstekleri"_s);
    auto* govde = new QWidget;
    auto* gl = new QVBoxLayout(govde);
    gl->setContentsMargins(0, 0, 0, 0);
    gl->setSpacing(16);
    _kartlar = new QWidget;
    _kartDuzeni = new QVBoxLayout(_kartlar);
    _kartDuzeni->setContentsMargins(0, 0, 0, 0);
    _kartDuzeni->setSpacing(12);
    gl->addWidget(_kartlar);
    _panel = new JovaKiraPaneli(_d);
    gl->addWidget(_panel);

    _yenileDugme = new QPushButton(u"Yenile"_s);
    _yenileDugme->setObjectName(u"yenile"_s);
    connect(_yenileDugme, &QPushButton::clicked, this, [this] {
        if (jova_bulut::var())
            jova_bulut::kontrol();
        bildir(u"Yenileniyor…"_s);
    });
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new Sayfa(u"Kiralık makineler"_s,
                           u"Kiralama firmasının istekleri burada cevaplanır. Kasiyer göremez, yalnız yönetici cevaplar."_s,
                           {_yenileDugme}, govde, true));
    connect(&_d, &DareStore::degisti, this, &JovaIstekleriScreen::planla);
    connect(&_a, &AppSettings::degisti, this, &JovaIstekleriScreen::planla);
    yenile();
}

void JovaIstekleriScreen::planla()
{
    if (std::exchange(_planli, true))
        return;
    QTimer::singleShot(0, this, [this] {
        if (_planli)
            yenile();
    });
}

void JovaIstekleriScreen::bildir(const QString& metin)
{
    BildirimKutusu::pencereninki(this)->ekle(metin);
}

QWidget* JovaIstekleriScreen::kart(const QString& anahtar) const
{
    for (QWidget* k : _kartlar->findChildren<QWidget*>(u"istekKarti"_s))
        if (k->property("anahtar").toString() == anahtar && !k->property("siliniyor").toBool())
            return k;
    return nullptr;
}

void JovaIstekleriScreen::yenile()
{
    _planli = false;
    const DareRenk& r = renk();
    // Every card has buttons of the same names: the keyboard goes back to the
    // same card's button once the cards are built anew.
    const OdakYeri odak = OdakYeri::al(_kartlar, {"anahtar"});
    while (QLayoutItem* o = _kartDuzeni->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->setProperty("siliniyor", true);
            for (QWidget* c : w->findChildren<QWidget*>())
                c->setProperty("siliniyor", true);
            w->hide();
            w->deleteLater();
        }
        delete o;
    }

    const std::vector<json::Object> teklifler = J::jovaIstekleri(_d);
    const std::vector<json::Object> uzatmalar = J::jovaUzatmalar(_d);
    const std::vector<std::vector<json::Object>> donemler = J::jovaDonemGruplari(_d);
    const std::vector<json::Object> odemeler = J::jovaFirmaOdemeBekleyen(_d);

    if (teklifler.empty() && uzatmalar.empty() && donemler.empty() && odemeler.empty()) {
        auto* ic = new QWidget;
        auto* il = new QHBoxLayout(ic);
        il->setSpacing(10);
        auto* ikon = new QLabel;
        ikon->setPixmap(simge(Simge::onay, DareRenk::c(r.basari), 22).pixmap(22, 22));
        il->addWidget(ikon);
        auto* y = duzYazi(u"Cevap bekleyen istek yok."_s, 14, 500, r.yaziSoluk);
        y->setObjectName(u"istekYok"_s);
        il->addWidget(y, 1);
        _kartDuzeni->addWidget(new Kutu(ic, QMargins(16, 14, 16, 14)));
        return;
    }
    auto bolum = [this](const QString& baslik, int sayi) { _kartDuzeni->addWidget(new IstekBasligi(baslik, sayi)); };
    if (!teklifler.empty()) {
        bolum(u"Yeni kiralama istekleri"_s, int(teklifler.size()));
        for (const json::Object& b : teklifler)
            _kartDuzeni->addWidget(_kiraIstegi(b));
    }
    if (!uzatmalar.empty()) {
        bolum(u"Kira uzatma istekleri"_s, int(uzatmalar.size()));
        for (const json::Object& b : uzatmalar)
            _kartDuzeni->addWidget(_uzatma(b));
    }
    if (!donemler.empty()) {
        bolum(u"Onay bekleyen aylık hesaplar"_s, int(donemler.size()));
        for (const std::vector<json::Object>& g : donemler)
            _kartDuzeni->addWidget(_donem(g));
    }
    if (!odemeler.empty()) {
        bolum(u"Firmanın \"ödemeyi aldım\" kayıtları"_s, int(odemeler.size()));
        for (const json::Object& o : odemeler)
            _kartDuzeni->addWidget(_odeme(o));
    }
    odak.geriVer(_kartlar);
}

// --- cards -----------------------------------------------------------------------------

QWidget* JovaIstekleriScreen::_kiraIstegi(const json::Object& b)
{
    const json::Okuyucu j(b);
    const QString id = json::jStr(j["_id"]);
    const QString makine = json::jStr(j["makineAd"]);
    QList<std::pair<QString, QString>> s;

    const json::Object beyan = json::jMap(j["makineOzet"]);
    const json::Okuyucu bj(beyan);
    QStringList parcalar;
    for (const char* k : {"islemci", "ram", "ekranKarti", "monitor"}) {
        const QString p = json::jStr(bj[k]).trimmed();
        if (!p.isEmpty())
            parcalar << p;
    }
    if (!parcalar.isEmpty())
        s.append({u"Makine"_s, parcalar.join(u" · "_s)});

    const json::Object cihaz = json::jMap(j["cihazOzellik"]);
    if (cihaz.empty()) {
        s.append({u"Gerçek donanım"_s, u"Henüz gelmedi (makine firmanın JOVA uygulamasıyla eşleştirilince yazılır)"_s});
    } else {
        const QStringList farklar = jovaDonanimFarklari(beyan, cihaz);
        s.append({u"Gerçek donanım"_s, jovaDonanimYazi(cihaz)
                                           + (farklar.isEmpty() ? u" · firmanın yazdığıyla uyuşuyor"_s
                                                                : u" · UYUŞMUYOR: "_s + farklar.join(u", "_s))});
    }
    s.append({u"Paylaşım"_s, jovaOranYazi(json::jStr(j["model"], u"yuzde"_s), j["oran"].is_null() ? json::Value(0) : j["oran"])});
    if (sayiMi(j["musteriUcret"]))
        s.append({u"Müşteri saat ücreti"_s, money::formatTl(json::jInt(j["musteriUcret"])) + u" (firma belirler)"_s});
    s.append({u"Kira dönemi"_s, _tarih(j["baslangic"]) + u" – "_s + _tarih(j["bitis"]) + u" · "_s
                                    + sayiYazi(j["donemAy"]) + u" ay"_s});
    s.append({u"Ödeme günü"_s, u"Her ayın "_s + QString::number(json::jInt(j["odemeGunu"], 1)) + u". günü"_s});
    const QStringList aksesuarlar = json::jStrs(j["aksesuarlar"]);
    if (!aksesuarlar.isEmpty())
        s.append({u"Aksesuarlar"_s, aksesuarlar.join(u", "_s)});
    s.append({u"Salonun yetkisi"_s, jovaIzinYazi(json::jStrs(j["izinler"]))});
    QStringList sure;
    if (sayiMi(j["asgariDakika"]))
        sure << u"en az "_s + sayiYazi(j["asgariDakika"]) + u" dk"_s;
    if (sayiMi(j["adimDakika"]))
        sure << (json::jInt(j["adimDakika"]) == 1 ? u"dakika başı"_s : sayiYazi(j["adimDakika"]) + u" dk'da bir artar"_s);
    if (!sure.isEmpty())
        s.append({u"Süre"_s, sure.join(u" · "_s)});

    const QString anahtar = u"kira"_s + id;
    QPointer<JovaIstekleriScreen> bekci(this);
    auto* d = _dugmeler(
        anahtar, u"Kabul et"_s, u"Reddet"_s,
        [this, anahtar, id] {
            _yap(anahtar, u"kira"_s, json::Object{{"id", json::str(id)}, {"onay", true}},
                 u"Kabul edildi. Makine bir dakika içinde kasada masa olarak görünür."_s);
        },
        [this, bekci, anahtar, id, makine] {
            if (!widgets::onayIste(window(), makine + u" isteği reddedilsin mi?"_s, u"Reddet"_s) || !bekci)
                return;
            _yap(anahtar, u"kira"_s, json::Object{{"id", json::str(id)}, {"onay", false}},
                 u"İstek reddedildi, firmaya bildirildi."_s);
        });
    return new IstekKarti(anahtar, makine + u" · "_s + json::jStr(j["firmaAd"]), s, d);
}

QWidget* JovaIstekleriScreen::_uzatma(const json::Object& b)
{
    const json::Okuyucu j(b);
    const QString id = json::jStr(j["_id"]);
    const json::Object uzatma = json::jMap(j["uzatma"]);
    const json::Okuyucu u(uzatma);
    QList<std::pair<QString, QString>> s{
        {u"İstek"_s, sayiYazi(u["ay"]) + u" ay uzatma"_s},
        {u"Şu anki bitiş"_s, _tarih(j["bitis"])},
        {u"Yeni bitiş"_s, _tarih(u["bitis"])},
    };
    const QString anahtar = u"uz"_s + id;
    const qint64 donemAy = json::jInt(j["donemAy"]);
    auto veri = [id, uzatma, donemAy](bool kabul) {
        return json::Object{{"id", json::str(id)}, {"kabul", kabul}, {"uzatma", uzatma}, {"donemAy", donemAy}};
    };
    auto* d = _dugmeler(
        anahtar, u"Kabul et"_s, u"Kabul etme"_s,
        [this, anahtar, veri] { _yap(anahtar, u"uzatma"_s, veri(true), u"Kira süresi uzatıldı."_s); },
        [this, anahtar, veri] {
            _yap(anahtar, u"uzatma"_s, veri(false), u"Uzatma kabul edilmedi, firmaya bildirildi."_s);
        });
    return new IstekKarti(anahtar, json::jStr(j["makineAd"]) + u" · "_s + json::jStr(j["firmaAd"]), s, d);
}

QWidget* JovaIstekleriScreen::_donem(const std::vector<json::Object>& grup)
{
    const json::Okuyucu ilk(grup.front());
    const QString ay = ilk["ay"].is_null() ? json::jStr(ilk["_id"]) : json::jStr(ilk["ay"]);
    QList<std::pair<QString, QString>> s;
    qint64 toplam = 0;
    json::Array kayitlar;
    for (const json::Object& k : grup) {
        const json::Okuyucu j(k);
        s.append({json::jStr(j["makineAd"]), money::formatTl(json::jInt(j["ciro"])) + u" gelir · firma payı "_s
                                                 + money::formatTl(json::jInt(j["firmaPay"]))});
        toplam += json::jInt(j["firmaPay"]);
        kayitlar.push_back(k);
    }
    s.append({u"Toplam firma payı"_s, money::formatTl(toplam)});
    const QString odemeTarihi = json::jStr(ilk["odemeTarihi"]);
    if (!odemeTarihi.isEmpty())
        s.append({u"Ödeme tarihi"_s, odemeTarihi});
    const QString anahtar = u"dn"_s + json::jStr(ilk["firmaUid"]) + json::jStr(ilk["ay"]);
    QPointer<JovaIstekleriScreen> bekci(this);
    auto* d = _dugmeler(
        anahtar, u"Rakamlar doğru"_s, u"İtiraz et"_s,
        [this, anahtar, kayitlar] {
            _yap(anahtar, u"donem"_s, json::Object{{"grup", kayitlar}, {"onay", true}}, u"Onaylandı."_s);
        },
        [this, bekci, anahtar, kayitlar] {
            const std::optional<QString> neden = _aciklamaIste(u"İtiraz"_s, u"Hangi rakam yanlış? Firmaya gider."_s);
            if (!neden || !bekci)
                return;
            _yap(anahtar, u"donem"_s, json::Object{{"grup", kayitlar}, {"onay", false}, {"itiraz", json::str(*neden)}},
                 u"İtirazın firmaya gönderildi."_s);
        });
    return new IstekKarti(anahtar, json::jStr(ilk["firmaAd"]) + u" · "_s + _ayYazi(ay), s, d);
}

QWidget* JovaIstekleriScreen::_odeme(const json::Object& o)
{
    const json::Okuyucu j(o);
    const QString id = json::jStr(j["id"]);
    const QString firma = json::jStr(j["firma"]);
    QList<std::pair<QString, QString>> s{{u"Tarih"_s, _tarih(j["tarih"])}};
    const QString aciklama = json::jStr(j["aciklama"]);
    if (!aciklama.isEmpty())
        s.append({u"Açıklama"_s, aciklama});
    s.append({u"Anlamı"_s, u"Firma bu tutarı sizden aldığını bildirdi. Onaylarsanız iki tarafın hesabından düşer."_s});
    const QString anahtar = u"od"_s + id;
    QPointer<JovaIstekleriScreen> bekci(this);
    auto* d = _dugmeler(
        anahtar, u"Onayla"_s, u"Kabul etme"_s,
        [this, anahtar, id] {
            _yap(anahtar, u"odeme"_s, json::Object{{"id", json::str(id)}, {"onay", true}}, u"Ödeme onaylandı."_s);
        },
        [this, bekci, anahtar, id] {
            const std::optional<QString> neden = _aciklamaIste(u"Ödemeyi kabul etmiyorum"_s, u"Neden? Firmaya gider."_s);
            if (!neden || !bekci)
                return;
            _yap(anahtar, u"odeme"_s, json::Object{{"id", json::str(id)}, {"onay", false}, {"not", json::str(*neden)}},
                 u"Firmaya bildirildi."_s);
        });
    return new IstekKarti(anahtar,
                     (firma.isEmpty() ? u"Salonun kendi makineleri"_s : firma) + u" · "_s
                         + money::formatTl(json::jInt(j["tutar"])),
                     s, d);
}

QWidget* JovaIstekleriScreen::_dugmeler(const QString& anahtar, const QString& kabul, const QString& ret,
                                        std::function<void()> kabulIs, std::function<void()> retIs)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    const bool yolda = _yoldaki.has_value();
    auto* r = new QPushButton(ret);
    r->setObjectName(u"ret"_s);
    r->setEnabled(!yolda);
    auto* k = new QPushButton(yolda && *_yoldaki == anahtar ? u"Kaydediliyor…"_s : kabul);
    k->setObjectName(u"kabul"_s);
    k->setProperty("dolu", true);
    k->setEnabled(!yolda);
    // The answers run a turn later, outside the button's own handler: they
    // may open a question and the card is rebuilt while they run.
    connect(r, &QPushButton::clicked, this, [this, is = std::move(retIs)] { QTimer::singleShot(0, this, is); });
    connect(k, &QPushButton::clicked, this, [this, is = std::move(kabulIs)] { QTimer::singleShot(0, this, is); });
    l->addWidget(r);
    l->addWidget(k);
    return w;
}

void JovaIstekleriScreen::_yap(const QString& anahtar, const QString& tur, const json::Object& veri,
                               const QString& basari)
{
    if (_yoldaki)
        return;
    if (!jova_bulut::var()) {
        bildir(u"Bunun için bulut hesabıyla giriş yapın."_s);
        return;
    }
    _yoldaki = anahtar;
    yenile();
    QPointer<JovaIstekleriScreen> bekci(this);
    jova_bulut::islem(tur, veri, [bekci, basari](const std::optional<QString>& hata) {
        if (!bekci)
            return;
        bekci->_yoldaki.reset();
        bekci->yenile();
        bekci->bildir(hata.value_or(basari));
    });
}

std::optional<QString> JovaIstekleriScreen::_aciklamaIste(const QString& baslik, const QString& ipucu)
{
    Modal<AciklamaPenceresi> p(this, baslik, ipucu);
    if (p.exec() != QDialog::Accepted)
        return std::nullopt;
    const QString m = p->metin();
    return m.isEmpty() ? std::nullopt : std::optional<QString>(m);
}

// --- texts ---------------------------------------------------------------------------------

QString JovaIstekleriScreen::_tarih(const json::Value& v)
{
    std::optional<Tarih> t = jovaZaman(v);
    if (!t && v.is_string())
        t = json::jTarihN(v);
    return t ? widgets::tarihKisa(t->toLocal()) : u"-"_s;
}

QString JovaIstekleriScreen::_ayYazi(const QString& ay)
{
    const QStringList p = ay.split(u'-');
    if (p.size() != 2)
        return ay;
    bool tamam = false;
    const int n = p[1].toInt(&tamam);
    if (!tamam || n < 1 || n > 12)
        return ay;
    return widgets::ayAdi(n) + u' ' + p[0];
}
