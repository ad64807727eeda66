#include "features/ek_dare/ek_dare_salon_akislari.h"

#include "core/money/money.h"
#include "data/net/ek_dare_istemci.h"
#include "features/ek_dare/ek_dare_hesap.h"
#include "features/ek_dare/ek_dare_ortak.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/metin_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/temel_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ek_dare {

namespace {

QString metin(const json::Object& o, std::string_view anahtar)
{
    return json::jStr(json::Okuyucu(o)[anahtar]);
}

QLabel* yazi(const QString& m, int piksel, int kalinlik, QRgb renk)
{
    auto* l = TemelDialog::duzEtiket(m, piksel, kalinlik, renk, nullptr);
    l->setWordWrap(true);
    return l;
}

json::Object masaVerisi(const json::Object& masa)
{
    return json::Object{{"masa", json::str(metin(masa, "id"))}};
}

} // namespace

void emanet(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc)
{
    QPointer<QWidget> ekran(salon);
    QPointer<EkDareIstemci> ist(&istemci);
    istemci.komut(u"oturumBilgisi"_s, masaVerisi(masa), [ekran, ist, masa, sonuc](const json::Object& cevap) {
        if (!gosteriliyor(ekran) || !ist)
            return;
        QStringList emanetler;
        if (const json::Value& v = json::Okuyucu(cevap)["emanetler"]; v.is_array())
            for (const json::Value& e : v.get_array())
                emanetler << (e.is_string() ? json::jStr(e) : QString::fromStdString(json::yaz(e)));
        QString secim;
        {
            Modal<TemelDialog> tutucu(ekran, metin(masa, "ad") + u" · emanet"_s);
            TemelDialog& d = *tutucu;
            d.setObjectName(u"emanetPenceresi"_s);
            d.setFixedWidth(420);
            for (const QString& e : std::as_const(emanetler)) {
                auto* r = new QHBoxLayout;
                r->addWidget(yazi(e, 14, 700, renk().yazi), 1);
                auto* iade = new QPushButton(u"İade edildi"_s);
                iade->setFlat(true);
                QObject::connect(iade, &QPushButton::clicked, &d, [&d, &secim, e] {
                    secim = u"iade:"_s + e;
                    d.accept();
                });
                r->addWidget(iade);
                d.icerik()->addLayout(r);
            }
            auto* cipler = new QHBoxLayout;
            for (const QString& c : {u"Kimlik"_s, u"Telefon"_s, u"Anahtar"_s, u"Ehliyet"_s})
                cipler->addWidget(new Secim(c, false, [&d, &secim, c] {
                    secim = u"ekle:"_s + c;
                    d.accept();
                }));
            cipler->addStretch();
            d.icerik()->addLayout(cipler);
            MetinKutusu::Ayar a;
            a.etiket = u"Başka bir şey"_s;
            auto* alan = new MetinKutusu(QString(), {}, a);
            d.icerik()->addWidget(alan);
            auto* kapat = d.dugmeEkle(u"Kapat"_s, false, true);
            auto* ekle = d.dugmeEkle(u"Ekle"_s, true);
            QObject::connect(kapat, &QPushButton::clicked, &d, &QDialog::reject);
            QObject::connect(ekle, &QPushButton::clicked, &d, [&d, &secim, alan] {
                secim = u"ekle:"_s + alan->metin();
                d.accept();
            });
            if (tutucu.exec() != QDialog::Accepted)
                return;
        }
        if (!gosteriliyor(ekran) || !ist)
            return;
        json::Object v = masaVerisi(masa);
        if (secim.startsWith(u"iade:"_s)) {
            v["emanet"] = json::str(secim.mid(5));
            ist->komut(u"emanetIade"_s, v, [sonuc](const json::Object& c) { sonuc(c, u"Emanet iade edildi"_s); });
        } else if (secim.size() > 5) {
            v["emanet"] = json::str(secim.mid(5));
            ist->komut(u"emanetEkle"_s, v, [sonuc](const json::Object& c) { sonuc(c, u"Emanet eklendi"_s); });
        }
    });
}

void oturumDegistir(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc)
{
    QPointer<QWidget> ekran(salon);
    QPointer<EkDareIstemci> ist(&istemci);
    istemci.komut(u"oturumBilgisi"_s, masaVerisi(masa), [ekran, ist, masa, sonuc](const json::Object& cevap) {
        if (!gosteriliyor(ekran) || !ist)
            return;
        if (json::Okuyucu(cevap).varMi("hata")) {
            sonuc(cevap, QString());
            return;
        }
        const json::Value& kolDegeri = json::Okuyucu(cevap)["kol"];
        qint64 kol = kolDegeri.is_null() ? 2 : json::jInt(kolDegeri, 2);
        std::optional<QString> oyun = json::jStrN(json::Okuyucu(cevap)["oyun"]);
        const auto oyunlar = json::jMaps(json::Okuyucu(cevap)["oyunlar"]);
        {
            Modal<TemelDialog> tutucu(ekran, metin(masa, "ad") + u" · kol / oyun değiştir"_s);
            TemelDialog& d = *tutucu;
            d.setObjectName(u"oturumDegistirPenceresi"_s);
            d.setFixedWidth(460);
            d.icerik()->addWidget(yazi(u"Değişiklik şu andan itibaren geçerli; önceki süre eski fiyatla hesaplanır."_s,
                                       13, 400, renk().yaziSoluk));
            auto* kollar = new QHBoxLayout;
            QList<Secim*> kolCipleri;
            for (int n = 1; n <= 4; ++n) {
                auto* c = new Secim(QString::number(n) + u" kol"_s, kol == n, [&kol, &kolCipleri, n] {
                    kol = n;
                    for (qsizetype i = 0; i < kolCipleri.size(); ++i)
                        kolCipleri[i]->seciliAyarla(i + 1 == n);
                });
                kolCipleri << c;
                kollar->addWidget(c);
            }
            kollar->addStretch();
            d.icerik()->addLayout(kollar);
            QList<QPair<std::optional<QString>, Secim*>> oyunCipleri;
            if (!oyunlar.empty()) {
                auto* izgara = new QGridLayout;
                const auto sec = [&oyun, &oyunCipleri](const std::optional<QString>& id) {
                    oyun = id;
                    for (const auto& [k, c] : oyunCipleri)
                        c->seciliAyarla(k == id);
                };
                auto* yok = new Secim(u"Oyun yok"_s, !oyun, [sec] { sec(std::nullopt); });
                oyunCipleri.append({std::nullopt, yok});
                izgara->addWidget(yok, 0, 0, Qt::AlignLeft);
                int i = 1;
                for (const json::Object& g : oyunlar) {
                    const QString id = metin(g, "id");
                    auto* c = new Secim(metin(g, "ad"), oyun == id, [sec, id] { sec(id); });
                    oyunCipleri.append({id, c});
                    izgara->addWidget(c, i / 3, i % 3, Qt::AlignLeft);
                    ++i;
                }
                izgara->setColumnStretch(3, 1);
                d.icerik()->addLayout(izgara);
            }
            auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
            auto* degistir = d.dugmeEkle(u"Değiştir"_s, true);
            QObject::connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
            QObject::connect(degistir, &QPushButton::clicked, &d, &QDialog::accept);
            if (tutucu.exec() != QDialog::Accepted)
                return;
        }
        if (!gosteriliyor(ekran) || !ist)
            return;
        json::Object v = masaVerisi(masa);
        v["kol"] = kol;
        if (oyun)
            v["oyun"] = json::str(*oyun);
        const QString tamam = metin(masa, "ad") + u" değiştirildi"_s;
        ist->komut(u"oturumDegistir"_s, v, [sonuc, tamam](const json::Object& c) { sonuc(c, tamam); });
    });
}

void hediyeSure(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc)
{
    QPointer<QWidget> ekran(salon);
    std::optional<int> dakika;
    {
        Modal<TemelDialog> tutucu(salon, metin(masa, "ad") + u" · hediye süre"_s);
        TemelDialog& d = *tutucu;
        d.setObjectName(u"hediyeSurePenceresi"_s);
        d.setFixedWidth(380);
        d.icerik()->addWidget(yazi(u"Süre eklenir ve o sürenin ücreti hesaptan düşülür. Yöneticiye bildirilir."_s, 13,
                                   400, renk().yaziSoluk));
        auto* cipler = new QHBoxLayout;
        for (const int m : {10, 15, 30, 60})
            cipler->addWidget(new Secim(QString::number(m) + u" dk"_s, false, [&d, &dakika, m] {
                dakika = m;
                d.accept();
            }));
        cipler->addStretch();
        d.icerik()->addLayout(cipler);
        auto* vazgec = d.dugmeEkle(u"Vazgeç"_s, false, true);
        QObject::connect(vazgec, &QPushButton::clicked, &d, &QDialog::reject);
        tutucu.exec();
    }
    if (!dakika || !gosteriliyor(ekran))
        return;
    QPointer<EkDareIstemci> ist(&istemci);
    const int m = *dakika;
    const QString masaId = metin(masa, "id");
    const QString tamam = metin(masa, "ad") + u" · "_s + QString::number(m) + u" dk hediye verildi"_s;
    ekDareOnayli(
        salon,
        [ist, masaId, m](const std::optional<json::Object>& onay, CevapAl al) {
            if (!ist)
                return;
            json::Object v{{"masa", json::str(masaId)}, {"dakika", m}};
            if (onay)
                v["onay"] = *onay;
            ist->komut(u"hediyeSure"_s, v, std::move(al));
        },
        [sonuc, tamam](const json::Object& c) {
            if (!json::jBool(json::Okuyucu(c)["iptal"]))
                sonuc(c, tamam);
        });
}

void indirim(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc)
{
    QPointer<QWidget> ekran(salon);
    auto aciklama = std::make_shared<QString>();
    const auto tutar = tutarSor(salon, metin(masa, "ad") + u" · indirim"_s, u"Hesaptan düşülecek tutar."_s, true,
                                [aciklama](const QString& m) { *aciklama = m; });
    if (!tutar || *tutar <= 0 || !gosteriliyor(ekran))
        return;
    QPointer<EkDareIstemci> ist(&istemci);
    const qint64 t = *tutar;
    const QString masaId = metin(masa, "id");
    ekDareOnayli(
        salon,
        [ist, masaId, t, aciklama](const std::optional<json::Object>& onay, CevapAl al) {
            if (!ist)
                return;
            json::Object v{{"masa", json::str(masaId)}, {"tutar", t}, {"aciklama", json::str(*aciklama)}};
            if (onay)
                v["onay"] = *onay;
            ist->komut(u"indirim"_s, v, std::move(al));
        },
        [sonuc, t](const json::Object& c) {
            if (!json::jBool(json::Okuyucu(c)["iptal"]))
                sonuc(c, money::formatTl(t) + u" indirim yapıldı"_s);
        });
}

void hesap(QWidget* salon, EkDareIstemci& istemci, const json::Object& masa, SonucGoster sonuc,
           std::function<void(EkDareHesapEkrani*)> sayfaAc)
{
    QPointer<QWidget> ekran(salon);
    QPointer<EkDareIstemci> ist(&istemci);
    istemci.komut(u"hesap"_s, masaVerisi(masa), [ekran, ist, masa, sonuc, sayfaAc](const json::Object& c) {
        if (!gosteriliyor(ekran) || !ist)
            return;
        if (json::Okuyucu(c).varMi("hata")) {
            sonuc(c, QString());
            return;
        }
        auto* sayfa = new EkDareHesapEkrani(*ist, metin(masa, "id"), metin(masa, "ad"),
                                            json::jMap(json::Okuyucu(c)["hesap"]));
        QObject::connect(sayfa, &EkDareHesapEkrani::kapandi, ekran, [ekran](const QString& m) {
            if (!m.isEmpty() && gosteriliyor(ekran))
                widgets::bildir(ekran, m);
        });
        sayfaAc(sayfa);
    });
}

} // namespace ek_dare
