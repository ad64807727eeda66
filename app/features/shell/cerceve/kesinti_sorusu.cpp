#include "features/shell/cerceve/kesinti_sorusu.h"

#include "data/dare_store.h"
#include "data/net/ag_tarayici.h"
#include "data/parcalar/kesinti_islemleri.h"
#include "features/shell/tema.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

QString kesintiDugmesi(qint64 dk)
{
    return u"Kesinti, "_s + QString::number(dk) + u" dk hesaba yazılmasın"_s;
}

const QString isleSin = QStringLiteral("Kesinti değil, süre işlesin");

} // namespace

KesintiSorusu::KesintiSorusu(QWidget* parent, const Tarih& bas, const Tarih& bit, bool muhtemel,
                             const QStringList& masalar)
    : TemelDialog(parent, muhtemel ? u"Elektrik kesintisi olabilir"_s : u"Dare kapalı kaldı"_s)
{
    const DareRenk& r = renk();
    setObjectName(u"kesintiSorusu"_s);
    setFixedWidth(440);
    const qint64 dk = bas.minsTo(bit);

    auto* metin = duzEtiket(u"Dare "_s + KesintiIslemleri::saatYazi(bas) + u" – "_s + KesintiIslemleri::saatYazi(bit)
                                + u" arasında kapalıydı ("_s + QString::number(dk) + u" dk)."_s,
                            14, 400, r.yazi, this);
    metin->setWordWrap(true);
    icerik()->addWidget(metin);
    auto* soluk = duzEtiket(muhtemel ? u"Program düzgün kapatılmadı. Masalardaki cihazlar da kapalı ya da kontrol "
                                       u"edilemedi."_s
                                     : u"Program düzgün kapatılmadı ama masalardaki cihazlardan en az biri açık "
                                       u"görünüyor. Sadece kasa kapanmış olabilir."_s,
                            13, 400, r.yaziSoluk, this);
    soluk->setWordWrap(true);
    icerik()->addWidget(soluk);
    auto* kalin = duzEtiket(u"Süresi işleyen masalar: "_s + masalar.join(u", "_s), 14, 700, r.yazi, this);
    kalin->setWordWrap(true);
    icerik()->addWidget(kalin);
    auto* kucuk = duzEtiket(u"Bu kararı sonra İstatistik → Elektrik kesintileri bölümünden değiştirebilirsin."_s, 12,
                            400, r.yaziSoluk, this);
    kucuk->setWordWrap(true);
    icerik()->addWidget(kucuk);

    // The emphasised button gives the guessed answer.
    const QString kesinti = kesintiDugmesi(dk);
    _duz = dugmeEkle(muhtemel ? isleSin : kesinti, false);
    _vurgulu = dugmeEkle(muhtemel ? kesinti : isleSin, true);
    _duz->setObjectName(u"kesintiDuz"_s);
    _vurgulu->setObjectName(u"kesintiVurgulu"_s);
    // Both answers are long sentences: one above the other, full width.
    dugmeler()->removeWidget(_duz);
    dugmeler()->removeWidget(_vurgulu);
    while (QLayoutItem* bosluk = dugmeler()->takeAt(0))
        delete bosluk;
    auto* dikey = new QVBoxLayout;
    dikey->setSpacing(8);
    dikey->addWidget(_duz);
    dikey->addWidget(_vurgulu);
    dugmeler()->addLayout(dikey, 1);
    // Wrapped lines need their height at the dialog's fixed width.
    setMinimumHeight(layout()->totalHeightForWidth(440));

    connect(_duz, &QPushButton::clicked, this, [this, muhtemel] {
        _cevap = !muhtemel;
        accept();
    });
    connect(_vurgulu, &QPushButton::clicked, this, [this, muhtemel] {
        _cevap = muhtemel;
        accept();
    });
}

namespace kesinti_penceresi {

bool muhtemelKesinti(const DareStore& d, const std::optional<QList<BulunanCihaz>>& bulunanlar)
{
    QStringList bagli;
    for (const AgCihazKaydi& c : d.agCihazlari)
        if (c.masaId)
            bagli << c.ip;
    if (bagli.isEmpty() || !bulunanlar)
        return true;
    for (const BulunanCihaz& b : *bulunanlar) {
        if (!bagli.contains(b.ip))
            continue;
        const bool acik = b.psDurum ? *b.psDurum == u"acik"_s : b.tv && b.tvDurum.value_or(QString()) != u"bekleme"_s;
        if (acik)
            return false;
    }
    return true;
}

AgTaramasi programTaramasi()
{
    return [](std::function<void(std::optional<QList<BulunanCihaz>>)> bitince) {
        AgTarayici* t = AgTarayici::program();
        if (!t) {
            bitince(std::nullopt);
            return;
        }
        // The alerts wait for this question: a scan that never answers
        // counts as failed after a while, and a late answer is dropped.
        auto cevaplandi = std::make_shared<bool>(false);
        QTimer::singleShot(kesinti_penceresi::taramaSiniri, [cevaplandi, bitince] {
            if (std::exchange(*cevaplandi, true))
                return;
            bitince(std::nullopt);
        });
        t->tara(std::chrono::seconds(3), [bitince, cevaplandi](std::optional<QList<ag_tarayici::AgCihazi>> cihazlar) {
            if (std::exchange(*cevaplandi, true))
                return;
            if (!cihazlar) {
                bitince(std::nullopt);
                return;
            }
            QList<BulunanCihaz> l;
            l.reserve(cihazlar->size());
            for (const ag_tarayici::AgCihazi& c : *cihazlar) {
                BulunanCihaz b;
                b.ip = c.ip;
                if (!c.psDurumu.isEmpty())
                    b.psDurum = c.psDurumu;
                b.tv = c.tv();
                if (!c.tvDurumu.isEmpty())
                    b.tvDurum = c.tvDurumu;
                l << b;
            }
            bitince(l);
        });
    };
}

void kesintiSor(QWidget* baglam, DareStore& d, std::optional<std::pair<Tarih, Tarih>> bekleyen,
                const AgTaramasi& tarama, std::function<void()> bitti)
{
    if (!bekleyen) {
        if (bitti)
            bitti();
        return;
    }
    const auto [bas, bit] = *bekleyen;
    QPointer<QWidget> gozcu(baglam);
    DareStore* dp = &d;
    // Stored in every case; with nobody asked, the guess is the decision.
    auto sonuc = [gozcu, dp, bas, bit, bitti](bool muhtemel) {
        QStringList adlar;
        for (const Session& s : KesintiIslemleri::isleyenMasalar(*dp))
            if (s.startedAt.isBefore(bas))
                adlar << s.station.name;
        const auto kaydet = [dp, bas, bit, muhtemel, bitti](std::optional<bool> cevap) {
            KesintiIslemleri::kesintiKaydet(*dp, bas, bit, cevap.value_or(muhtemel), muhtemel);
            if (bitti)
                bitti();
        };
        if (adlar.isEmpty() || !gozcu || !gozcu->isVisible()) {
            kaydet(std::nullopt);
            return;
        }
        auto* soru = new KesintiSorusu(gozcu, bas, bit, muhtemel, adlar);
        soru->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(soru, &QDialog::finished, soru, [soru, kaydet](int) { kaydet(soru->cevap()); });
        soru->open();
    };
    // Without a device bound to a table there is nothing to look for.
    const bool bagliVar =
        std::any_of(d.agCihazlari.begin(), d.agCihazlari.end(), [](const AgCihazKaydi& c) { return bool(c.masaId); });
    if (!tarama || !bagliVar) {
        sonuc(muhtemelKesinti(d, std::nullopt));
        return;
    }
    // A scan answers later, at the latest when its time is up: by then the
    // store (and whoever asked) may be gone, as on a quick close.
    tarama([ds = QPointer<DareStore>(dp), sonuc](std::optional<QList<BulunanCihaz>> bulunanlar) {
        if (ds)
            sonuc(muhtemelKesinti(*ds, bulunanlar));
    });
}

} // namespace kesinti_penceresi
