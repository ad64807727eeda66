#include "data/geri_bildirim.h"

#include "core/es_girdisi.h"
#include "core/saat.h"
#include "core/tek_istek.h"
#include "data/app_settings.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

#ifndef DARE_GERI_BILDIRIM_BELGE
#define DARE_GERI_BILDIRIM_BELGE ""
#endif
#ifndef DARE_GERI_BILDIRIM_ANAHTAR
#define DARE_GERI_BILDIRIM_ANAHTAR ""
#endif

namespace geri_bildirim {

namespace {

constexpr qint64 cevapSuresiSn = 7'776'000; // 90 days
constexpr qsizetype govdeSiniri = 120;

json::Object bildirimDizgesi(const QString& s)
{
    json::Object o;
    o["stringValue"] = json::str(s);
    return o;
}

QByteArray kodla(const QString& s)
{
    return QUrl::toPercentEncoding(s);
}

QUrl olusturmaAdresi(const QString& id)
{
    const Baglanti& b = baglanti();
    return QUrl::fromEncoded(b.belgeTabani.toUtf8() + "/geriBildirimler?documentId=" + kodla(id) + "&key="
                             + kodla(b.apiAnahtari));
}

QUrl bildirimBelgeAdresi(const QString& id)
{
    const Baglanti& b = baglanti();
    return QUrl::fromEncoded(b.belgeTabani.toUtf8() + "/geriBildirimler/" + kodla(id) + "?key="
                             + kodla(b.apiAnahtari));
}

GeriBildirim* kayit(AppSettings& a, const QString& id)
{
    for (GeriBildirim& g : a.geriBildirimler)
        if (g.id == id)
            return &g;
    return nullptr;
}

} // namespace

Baglanti& baglanti()
{
    static Baglanti b{QStringLiteral(DARE_GERI_BILDIRIM_BELGE), QStringLiteral(DARE_GERI_BILDIRIM_ANAHTAR), {}};
    return b;
}

QString yeniKimlik()
{
    QString id = u"g"_s + QString::number(saat::simdi().ms());
    for (int i = 0; i < 16; ++i)
        id += QChar(u"0123456789abcdef"[QRandomGenerator::system()->bounded(16)]);
    return id;
}

json::Object belgeAlanlari(const GeriBildirim& g, const AppSettings& a)
{
    const auto [eposta, uid] = baglanti().hesap ? baglanti().hesap() : std::pair<QString, QString>{};
    json::Object o;
    o["tur"] = bildirimDizgesi(g.tur);
    o["mesaj"] = bildirimDizgesi(g.mesaj);
    o["iletisim"] = bildirimDizgesi(g.iletisim);
    o["isletme"] = bildirimDizgesi(a.isletmeAdi);
    o["telefon"] = bildirimDizgesi(a.telefon);
    o["eposta"] = bildirimDizgesi(eposta);
    o["hesap"] = bildirimDizgesi(uid);
    o["cihaz"] = bildirimDizgesi(u"windows"_s);
    o["surum"] = bildirimDizgesi(u"zelvanto PS Dare"_s);
    json::Object zaman;
    zaman["timestampValue"] = json::str(g.zaman.toUtc().iso());
    o["zaman"] = std::move(zaman);
    o["durum"] = bildirimDizgesi(u"yeni"_s);
    return o;
}

std::optional<MakerCevabi> cevapOku(QByteArrayView govde)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    (void)QString(utf8.decode(govde));
    if (utf8.hasError())
        return std::nullopt;
    const std::optional<json::Value> v = json::coz(std::string_view(govde.data(), size_t(govde.size())));
    if (!v || !v->is_object())
        return std::nullopt;
    const json::Value& alanlar = json::Okuyucu(*v)["fields"];
    const auto dizgeAl = [&](std::string_view ad) {
        return json::jStr(json::Okuyucu(json::Okuyucu(alanlar)[ad])["stringValue"]);
    };
    MakerCevabi c;
    c.cevap = dizgeAl("cevap");
    c.durum = dizgeAl("durum");
    const QString zaman = json::jStr(json::Okuyucu(json::Okuyucu(alanlar)["cevapZamani"])["timestampValue"]);
    if (const std::optional<Tarih> t = Tarih::parse(zaman))
        c.cevapZamani = t->toLocal();
    return c;
}

} // namespace geri_bildirim

void geriBildirimGonder(const GeriBildirim& g, const AppSettings& a,
                        std::function<void(const std::optional<QString>&)> bitince)
{
    const geri_bildirim::Baglanti& b = geri_bildirim::baglanti();
    json::Object govde;
    govde["fields"] = geri_bildirim::belgeAlanlari(g, a);
    const std::string metin = json::yaz(json::Value(std::move(govde)));
    tek_istek::gonder("POST", geri_bildirim::olusturmaAdresi(g.id), QByteArray(metin.data(), qsizetype(metin.size())),
                      b.baglantiMs, b.gonderMs, [bitince](const tek_istek::Sonuc& s) {
                          if (s.ariza) {
                              bitince(geri_bildirim::internetYok);
                              return;
                          }
                          // 409: a document with this id exists, so an earlier
                          // try got through and only its answer was lost.
                          if (s.durum == 200 || s.durum == 409) {
                              bitince(std::nullopt);
                              return;
                          }
                          QString govde = QString::fromUtf8(s.govde);
                          govde = es_girdisi::kesBirim(govde, geri_bildirim::govdeSiniri);
                          bitince(u"Gönderilemedi ("_s + QString::number(s.durum) + u"). "_s + govde);
                      });
}

namespace {

// Sends the records one after the other; `kalan` are their ids in list order.
void siradakiniGonder(QPointer<AppSettings> a, std::shared_ptr<QStringList> kalan, bool isaretli,
                      std::function<void()> bitince)
{
    while (a && !kalan->isEmpty()) {
        const QString id = kalan->takeFirst();
        const GeriBildirim* g = geri_bildirim::kayit(*a, id);
        if (!g || g->gonderildi)
            continue;
        geriBildirimGonder(*g, *a, [a, kalan, isaretli, bitince, id](const std::optional<QString>& hata) {
            bool yeni = isaretli;
            if (a && !hata)
                if (GeriBildirim* k = geri_bildirim::kayit(*a, id); k && !k->gonderildi) {
                    k->gonderildi = true;
                    yeni = true;
                }
            siradakiniGonder(a, kalan, yeni, bitince);
        });
        return;
    }
    if (a && isaretli)
        a->bildir();
    if (bitince)
        bitince();
}

void siradakiCevap(QPointer<AppSettings> a, std::shared_ptr<QStringList> kalan, std::shared_ptr<int> sayi,
                   std::shared_ptr<bool> degisti, std::function<void(int)> bitince)
{
    if (!a || kalan->isEmpty()) {
        if (a && *degisti)
            a->bildir();
        if (bitince)
            bitince(*sayi);
        return;
    }
    const QString id = kalan->takeFirst();
    const geri_bildirim::Baglanti& b = geri_bildirim::baglanti();
    tek_istek::gonder("GET", geri_bildirim::bildirimBelgeAdresi(id), {}, b.baglantiMs, b.alMs,
                      [a, kalan, sayi, degisti, bitince, id](const tek_istek::Sonuc& s) {
                          // A failure with one record skips that record only.
                          const std::optional<geri_bildirim::MakerCevabi> c =
                              s.ariza || s.durum != 200 ? std::nullopt : geri_bildirim::cevapOku(s.govde);
                          GeriBildirim* g = a && c ? geri_bildirim::kayit(*a, id) : nullptr;
                          if (g) {
                              if (!c->cevap.isEmpty() && c->cevap != g->cevap) {
                                  g->cevap = c->cevap;
                                  g->cevapZamani = c->cevapZamani.value_or(saat::simdi());
                                  g->cevapOkundu = false;
                                  ++*sayi;
                                  *degisti = true;
                              }
                              if (!c->durum.isEmpty() && c->durum != g->durum) {
                                  g->durum = c->durum;
                                  *degisti = true;
                              }
                          }
                          siradakiCevap(a, kalan, sayi, degisti, bitince);
                      });
}

} // namespace

void bekleyenGeriBildirimleriGonder(AppSettings& a, std::function<void()> bitince)
{
    auto kalan = std::make_shared<QStringList>();
    for (const GeriBildirim& g : a.geriBildirimler)
        if (!g.gonderildi)
            *kalan << g.id;
    siradakiniGonder(QPointer<AppSettings>(&a), kalan, false, std::move(bitince));
}

void geriBildirimCevaplariniAl(AppSettings& a, std::function<void(int)> bitince)
{
    const Tarih sinir = saat::simdi().addSecs(-geri_bildirim::cevapSuresiSn);
    auto kalan = std::make_shared<QStringList>();
    for (const GeriBildirim& g : a.geriBildirimler)
        if (g.gonderildi && g.zaman > sinir)
            *kalan << g.id;
    siradakiCevap(QPointer<AppSettings>(&a), kalan, std::make_shared<int>(0), std::make_shared<bool>(false),
                  std::move(bitince));
}
