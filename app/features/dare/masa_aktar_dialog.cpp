#include "features/dare/masa_aktar_dialog.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "data/parcalar/dare_islemleri_ek.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

// --- the target tile ----------------------------------------------------------------

MasaSecenek::MasaSecenek(const QString& ad, const QString& detay, bool secili, std::function<void()> dokununca,
                           QWidget* parent)
    : IstasyonKarosu(ad, detay, std::move(dokununca), parent), _secili(secili)
{
}

IstasyonKarosu::Gorunum MasaSecenek::gorunum() const
{
    const DareRenk& r = renk();
    const bool vurgu = _secili || hasFocus();
    Gorunum g;
    g.kenar = vurgu ? r.ana : r.kenar;
    g.dolgu = _secili ? r.anaAcik : r.panel;
    g.adRengi = _secili ? r.anaKoyu : r.yazi;
    g.kalinlik = vurgu ? 2 : 1;
    g.cizgi = hasFocus() && !_secili ? Qt::DashLine : Qt::SolidLine;
    return g;
}

// --- the dialog -----------------------------------------------------------------------

MasaAktarDialog::MasaAktarDialog(DareStore& d, const Station& masa, bool odaDegistir, QWidget* parent)
    : TemelDialog(parent, masa.name + u" · "_s + (odaDegistir ? u"oda değiştir"_s : u"masa aktar"_s)), _d(d),
      _masa(masa), _odaDegistir(odaDegistir)
{
    setObjectName(u"masaAktarDialog"_s);
    setWindowTitle(masa.name + u" · "_s + (odaDegistir ? u"oda değiştir"_s : u"masa aktar"_s));
    setMaximumWidth(640);
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _aktar = dugmeEkle(u"Masa seç"_s, true);
    _aktar->setObjectName(u"aktar"_s);
    _aktar->setAutoDefault(false);
    connect(_aktar, &QPushButton::clicked, this, &MasaAktarDialog::aktar);
    ciz();
}

void MasaAktarDialog::ac(QWidget* baglam, DareStore& d, const Station& masa, bool odaDegistir)
{
    // Nothing to move: nothing to show.
    if (!DareIslemleri::sessionOf(std::as_const(d), masa.id))
        return;
    QPointer<QWidget> gozcu(baglam);
    std::optional<QString> sonuc;
    {
        Modal<MasaAktarDialog> p(baglam, d, masa, odaDegistir);
        p.exec();
        sonuc = p ? p->sonuc() : std::nullopt;
    }
    if (sonuc && (!baglam || (gozcu && gozcu->isVisible())))
        widgets::bildir(baglam, *sonuc);
}

QList<Station> MasaAktarDialog::adaylar() const
{
    QList<Station> l;
    const bool sim = _masa.psType == u"Simülatör"_s;
    const bool pc = _masa.psType == u"PC"_s;
    for (const Station& s : _d.gorunenMasalar()) {
        if (s.id == _masa.id || _d.oturumlar.contains(s.id))
            continue;
        if ((s.psType == u"Simülatör"_s) != sim || (s.psType == u"PC"_s) != pc)
            continue;
        if (_odaDegistir && s.alan == _masa.alan)
            continue;
        l << s;
    }
    return l;
}

void MasaAktarDialog::hedefSec(const QString& masaId)
{
    _hedefId = masaId;
    ciz();
}

void MasaAktarDialog::aktar()
{
    const Station* hedef = _hedefId ? _d.stationById(*_hedefId) : nullptr;
    if (!hedef)
        return;
    const QString hedefAdi = hedef->name;
    const auto hata = DareIslemleri::masaAktar(_d, _masa.id, *_hedefId);
    _sonuc = hata ? *hata : _masa.name + u" → "_s + hedefAdi + u" aktarıldı."_s;
    accept();
}

void MasaAktarDialog::ciz()
{
    const DareRenk& r = renk();
    const QString odak = focusWidget() ? focusWidget()->objectName() : QString();
    // The old body goes once the tap that redraws has returned.
    if (_govde) {
        _govde->setObjectName(QString());
        _govde->hide();
        _govde->deleteLater();
    }
    _secenekler.clear();
    _govde = new QWidget;
    _govde->setObjectName(u"govde"_s);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    icerik()->addWidget(_govde);

    const Session* s = DareIslemleri::sessionOf(std::as_const(_d), _masa.id);
    const std::optional<SessionConfig> ayar = s ? s->config() : std::nullopt;
    const Station* hedef = _hedefId ? _d.stationById(*_hedefId) : nullptr;
    _aktar->setText(hedef ? hedef->name + u" masasına aktar"_s : u"Masa seç"_s);
    _aktar->setEnabled(hedef && ayar);
    if (!ayar)
        return;
    const Tarih now = saat::simdi();

    // The line wraps: the rate's "TL" stays beside its number.
    QLabel* bilgi = duzYazi(u"Ürünler ve geçen süre aynen kalır. Aktarmadan sonrası yeni masanın fiyatıyla hesaplanır. Şu an: "_s
                                + ayar->psType + u" · "_s + QString::number(ayar->controllers) + u" kol · "_s
                                + money::tlBitisik(money::formatTl(_d.engine->rateAt(now, *ayar)))
                                + u"/sa"_s,
                            13, 500, r.yaziSoluk);
    bilgi->setObjectName(u"bilgi"_s);
    bilgi->setWordWrap(true);
    l->addWidget(bilgi);

    const QList<Station> adaylar = this->adaylar();
    if (adaylar.isEmpty()) {
        auto* bos = new BosDurum(u"Boş masa yok."_s);
        bos->setObjectName(u"bosMasaYok"_s);
        l->addWidget(bos);
    } else {
        QStringList odalar;
        for (const Station& a : adaylar)
            if (!odalar.contains(a.alan))
                odalar << a.alan;
        auto* liste = new QWidget;
        auto* ll = new QVBoxLayout(liste);
        ll->setContentsMargins(0, 0, 8, 0);
        ll->setSpacing(8);
        for (const QString& oda : odalar) {
            ll->addWidget(new Baslik(oda));
            auto* kutular = new QWidget;
            auto* kl = new AkisDuzeni(kutular, 8, 8);
            kl->setContentsMargins(0, 0, 0, 0);
            for (const Station& a : adaylar) {
                if (a.alan != oda)
                    continue;
                const SessionConfig hedefAyar = DareIslemleri::aktarmaAyari(_d, *s, a);
                const QString detay =
                    a.psType + u" · "_s + money::formatTl(_d.engine->rateAt(now, hedefAyar)) + u"/sa"_s;
                auto* t = new MasaSecenek(a.name, detay, hedef && hedef->id == a.id,
                                           [this, id = a.id] { hedefSec(id); });
                t->setObjectName(u"hedef-"_s + a.id);
                kl->addWidget(t);
                _secenekler << t;
            }
            ll->addWidget(kutular);
        }
        ll->addStretch(1);
        auto* kaydirma = new QScrollArea;
        kaydirma->setWidgetResizable(true);
        kaydirma->setFrameShape(QFrame::NoFrame);
        kaydirma->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        kaydirma->viewport()->setAutoFillBackground(false);
        kaydirma->setWidget(liste);
        // Four tiles to a row.
        kaydirma->setMinimumSize(4 * MasaSecenek::genislik + 3 * 8 + 24,
                                 std::min(340, liste->sizeHint().height() + 8));
        l->addWidget(kaydirma, 1);
    }

    if (hedef && ayar->gameId && !DareIslemleri::aktarmaAyari(_d, *s, *hedef).gameId) {
        QLabel* u = duzYazi(_d.gameName(ayar->gameId) + u" "_s + hedef->psType
                                + u" cihazında yüklü değil; oyun seçimi kalkar."_s,
                            12, 700, r.uyari);
        u->setObjectName(u"oyunUyarisi"_s);
        u->setWordWrap(true);
        l->addWidget(u);
    }

    QWidget* odaklanacak = odak.isEmpty() ? nullptr : _govde->findChild<QWidget*>(odak);
    if (!odaklanacak && !_secenekler.isEmpty())
        odaklanacak = _secenekler.first();
    if (odaklanacak) {
        // The choices come before the buttons, for the keyboard too.
        setFocusProxy(odaklanacak);
        odaklanacak->setFocus();
    }
}
