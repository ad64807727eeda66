#include "features/dare/oturum_degistir_dialog.h"

#include "core/money/money.h"
#include "core/saat.h"
#include "data/dare_store.h"
#include "data/parcalar/dare_islemleri.h"
#include "features/shell/akis_duzeni.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString sonEk(const std::optional<QString>& kapsam)
{
    if (kapsam == u"cihaz"_s)
        return u"makine değiştir"_s;
    if (kapsam == u"oyun"_s)
        return u"oyun değiştir"_s;
    if (kapsam == u"kol"_s)
        return u"kol sayısı"_s;
    return u"değiştir"_s;
}

QWidget* akisOturum(const QList<QWidget*>& cocuklar)
{
    auto* w = new QWidget;
    auto* l = new AkisDuzeni(w, 8, 8);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* c : cocuklar)
        l->addWidget(c);
    return w;
}

// As tall as the contents need at the dialog's width and no taller: the
// surplus would open gaps between the sections.
void degistirBoyunuSigdir(QWidget* w)
{
    if (QLayout* l = w->layout()) {
        l->activate();
        w->resize(w->width(), std::min(l->totalHeightForWidth(w->width()), w->maximumHeight()));
    }
}

} // namespace

OturumDegistirDialog::OturumDegistirDialog(DareStore& d, const Station& masa, const std::optional<QString>& kapsam,
                                           QWidget* parent)
    : TemelDialog(parent, masa.name + u" · "_s + sonEk(kapsam)), _d(d), _masa(masa), _kapsam(kapsam)
{
    setObjectName(u"oturumDegistirDialog"_s);
    setWindowTitle(masa.name + u" · "_s + sonEk(kapsam));
    // Its full width: any narrower, the rows of chips wrap into a dialog
    // taller than a small screen.
    setFixedWidth(560);
    if (const Session* s = DareIslemleri::sessionOf(std::as_const(d), masa.id))
        _eski = s->config();
    if (_eski) {
        _cihaz = _eski->psType;
        _kol = _eski->controllers;
        _oyun = _eski->gameId;
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false);
    vazgec->setObjectName(u"vazgec"_s);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _uygula = dugmeEkle(u"Uygula"_s, true);
    _uygula->setObjectName(u"uygula"_s);
    _uygula->setAutoDefault(false);
    connect(_uygula, &QPushButton::clicked, this, &OturumDegistirDialog::uygula);
    ciz();
}

void OturumDegistirDialog::ac(QWidget* baglam, DareStore& d, const Station& masa, const std::optional<QString>& kapsam)
{
    Modal<OturumDegistirDialog> p(baglam, d, masa, kapsam);
    p.exec();
}

SessionConfig OturumDegistirDialog::yeniAyar() const
{
    // A hand price of the running session stays while the station may take
    // one; dropping it would reprice the session after a mere game change.
    return _d.configFor(_masa, {.cihaz = _cihaz,
                                .controllers = _kol,
                                .gameId = _oyun,
                                .ozelUcret = _eski && _d.fiyatDegisebilir(_masa) ? _eski->ozelUcret : std::nullopt});
}

bool OturumDegistirDialog::degisiklikVar() const
{
    return _eski && !(yeniAyar() == *_eski);
}

int OturumDegistirDialog::oyuncuSiniri() const
{
    if (_oyun)
        for (const Game& g : _d.oyunlar)
            if (g.id == *_oyun)
                return std::clamp(g.maxPlayers, 1, 4);
    return 4;
}

void OturumDegistirDialog::cihazSec(const QString& cihaz)
{
    _cihaz = cihaz;
    if (_oyun) {
        const QList<Game> oyunlar = _d.oyunlarFor(cihaz);
        if (std::none_of(oyunlar.cbegin(), oyunlar.cend(), [this](const Game& g) { return g.id == *_oyun; }))
            _oyun.reset();
    }
    ciz();
}

void OturumDegistirDialog::kolSec(int kol)
{
    _kol = kol;
    ciz();
}

void OturumDegistirDialog::oyunSec(const std::optional<QString>& oyun)
{
    if (!oyun || oyun == _oyun) {
        _oyun.reset();
    } else {
        _oyun = oyun;
        for (const Game& g : _d.oyunlar)
            if (g.id == *oyun && g.maxPlayers < _kol)
                _kol = std::clamp(g.maxPlayers, 1, 4);
    }
    ciz();
}

void OturumDegistirDialog::uygula()
{
    if (!degisiklikVar())
        return;
    _ret = DareIslemleri::changeConfig(_d, _masa.id, yeniAyar());
    if (!_ret) {
        accept();
        return;
    }
    ciz();
}

void OturumDegistirDialog::ciz()
{
    const DareRenk& r = renk();
    const QString odak = focusWidget() ? focusWidget()->objectName() : QString();
    // The old body goes once the tap that redraws has returned.
    if (_govde) {
        _govde->setObjectName(QString());
        _govde->hide();
        _govde->deleteLater();
    }
    _govde = new QWidget;
    _govde->setObjectName(u"govde"_s);
    auto* l = new QVBoxLayout(_govde);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    QLabel* not_ = duzYazi(u"Değişiklik şu andan itibaren geçerli olur; geçen süre eski fiyatla hesaplanır."_s, 13,
                           500, r.yaziSoluk);
    not_->setWordWrap(true);
    l->addWidget(not_);

    if (!_eski) {
        QLabel* y = duzYazi(u"Açık masa yok."_s, 14, 600, r.uyari);
        y->setObjectName(u"ret"_s);
        l->addWidget(y);
        icerik()->addWidget(_govde);
        _uygula->setEnabled(false);
        degistirBoyunuSigdir(this);
        return;
    }

    const Tarih now = saat::simdi();
    QWidget* odakAday = nullptr;
    const auto bolum = [&](const QString& baslik, const QList<QWidget*>& cipler) {
        l->addWidget(new Baslik(baslik));
        l->addWidget(akisOturum(cipler));
        for (QWidget* c : cipler)
            if (!odakAday && c->isEnabled())
                odakAday = c;
    };
    const auto goster = [this](const QString& bolum) { return !_kapsam || *_kapsam == bolum; };
    const auto cihazBolumu = [&] {
        QList<QWidget*> cipler;
        for (const QString& c : _d.cihazlar()) {
            auto* s = new Secim(c, c == _cihaz, [this, c] { cihazSec(c); });
            s->setObjectName(u"cihaz-"_s + c);
            cipler << s;
        }
        bolum(u"Cihaz"_s, cipler);
    };
    const auto kolBolumu = [&] {
        QList<QWidget*> cipler;
        const int sinir = oyuncuSiniri();
        for (int n = 1; n <= 4; ++n) {
            auto* s = new Secim(QString::number(n) + u" kol"_s, n == _kol, [this, n] { kolSec(n); }, n <= sinir);
            s->setObjectName(u"kol-"_s + QString::number(n));
            cipler << s;
        }
        bolum(u"Kol sayısı"_s, cipler);
    };
    const auto oyunBolumu = [&] {
        QList<QWidget*> cipler;
        auto* yok = new Secim(u"Seçmeden"_s, !_oyun, [this] { oyunSec(std::nullopt); });
        yok->setObjectName(u"oyun-yok"_s);
        cipler << yok;
        for (const Game& g : _d.oyunlarFor(_cihaz)) {
            const QString alt = g.maxPlayers == 1 ? u"tek kişilik"_s
                                                  : u"en fazla "_s + QString::number(g.maxPlayers) + u" kişi"_s;
            auto* s = new Secim(g.name, _oyun == g.id, [this, id = g.id] { oyunSec(id); }, true, alt);
            s->setObjectName(u"oyun-"_s + g.id);
            cipler << s;
        }
        bolum(u"Oyun"_s, cipler);
    };
    if (!_kapsam) {
        cihazBolumu();
        kolBolumu();
        oyunBolumu();
    } else if (goster(u"cihaz"_s)) {
        cihazBolumu();
    } else if (goster(u"oyun"_s)) {
        oyunBolumu();
    } else if (goster(u"kol"_s)) {
        kolBolumu();
    }

    // The hourly rate, old and new.
    const bool degisik = degisiklikVar();
    const qint64 eskiUcret = _d.engine->rateAt(now, *_eski);
    QString ucret = money::formatTl(eskiUcret);
    if (degisik)
        ucret += u" → "_s + money::formatTl(_d.engine->rateAt(now, yeniAyar()));
    auto* kutuIci = new QWidget;
    auto* kl = new QHBoxLayout(kutuIci);
    kl->setContentsMargins(0, 0, 0, 0);
    kl->addWidget(duzYazi(u"Saatlik ücret"_s, 13, 600, r.yaziSoluk));
    kl->addStretch(1);
    QLabel* u = duzYazi(ucret, 15, 800, r.yazi);
    u->setObjectName(u"saatlikUcret"_s);
    kl->addWidget(u);
    l->addWidget(new Kutu(kutuIci, QMargins(12, 8, 12, 8), r.dolgu, r.kenar));

    if (_ret) {
        QLabel* y = duzYazi(*_ret, 13, 700, r.uyari);
        y->setObjectName(u"ret"_s);
        y->setWordWrap(true);
        l->addWidget(y);
    }
    icerik()->addWidget(_govde);
    _uygula->setEnabled(degisik && !_ret);

    QWidget* odaklanacak = odak.isEmpty() ? nullptr : _govde->findChild<QWidget*>(odak);
    if (!odaklanacak || !odaklanacak->isEnabled())
        odaklanacak = odakAday;
    if (odaklanacak) {
        // The choices come before the buttons, for the keyboard too.
        setFocusProxy(odaklanacak);
        odaklanacak->setFocus();
    }
    degistirBoyunuSigdir(this);
}
