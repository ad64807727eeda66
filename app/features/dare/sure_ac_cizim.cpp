#include "features/dare/sure_ac_dialog.h"

#include "core/money/money.h"
#include "data/dare_store.h"
#include "data/parcalar/kollar_islemleri.h"
#include "features/dare/ajan_durumu.h"
#include "features/dare/sure_ac_ic.h"
#include "features/shell/cerceve_simgeleri.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

using sure_ac_ic::akis;
using sure_ac_ic::sutun;
using sure_ac_ic::yazi;
using sure_ac_ic::metinDugmesi;

namespace {

// A computer screen on its stand, drawn in the line style of the kit's icons.
QPixmap bilgisayarSimgesi(const QColor& renk, int boyut)
{
    const qreal oran = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pm(QSize(boyut, boyut) * oran);
    pm.setDevicePixelRatio(oran);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(renk, boyut / 14.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const qreal b = boyut;
    p.drawRoundedRect(QRectF(b * 0.1, b * 0.14, b * 0.8, b * 0.54), b * 0.06, b * 0.06);
    p.drawLine(QPointF(b * 0.5, b * 0.68), QPointF(b * 0.5, b * 0.82));
    p.drawLine(QPointF(b * 0.32, b * 0.84), QPointF(b * 0.68, b * 0.84));
    return pm;
}

} // namespace

// --- drawing ------------------------------------------------------------------------------

void SureAcDialog::resizeEvent(QResizeEvent* olay)
{
    QDialog::resizeEvent(olay);
    const bool iki = width() >= ikiSutunGenisligi;
    if (iki != _ikiSutun) {
        _ikiSutun = iki;
        ciz();
    }
}

void SureAcDialog::showEvent(QShowEvent* olay)
{
    QDialog::showEvent(olay);
    // The clock has moved since the dialog was built.
    ciz();
    if (!_boyutlandi) {
        _boyutlandi = true;
        yukseklikAyarla();
    }
}

void SureAcDialog::ciz()
{
    // The control that had the keyboard gets it back in the new drawing, so
    // a chip pressed with Space or a field being typed in keeps the focus.
    QString odak = _odaklanacak;
    int imlec = -1;
    _odaklanacak.clear();
    if (QWidget* f = QApplication::focusWidget(); odak.isEmpty() && f && _govde && _govde->isAncestorOf(f)) {
        odak = f->objectName();
        if (auto* satir = qobject_cast<QLineEdit*>(f))
            imlec = satir->cursorPosition();
    }
    const int kayma = _kaydirma->verticalScrollBar()->value();
    // On a billiard table the players are the persons of the price.
    if (_station.bilardo())
        _durum.kolSayisi = int(_durum.bilardo.oyuncular.size());

    const Degerler v = degerler();
    _baslik->setText(baslikYazisi());
    // The title bar names the dialog too, not the program.
    setWindowTitle(_baslik->text());
    _altBaslik->setText(v.cihaz + u" · "_s + _station.alan);

    auto* govde = new QWidget;
    govde->setObjectName(u"sureAcGovdesi"_s);
    auto* l = new QVBoxLayout(govde);
    l->setContentsMargins(0, 4, 12, 4);
    l->setSpacing(14);

    QWidget* sol = solSutun(v);
    QWidget* sag = sureSutunu(v);
    // Beside a tall left column the price, the prepayment and the estimate
    // stand under the time, so that a window of 640 shows them unscrolled.
    QList<QWidget*> altlar;
    if (v.fiyatAcilabilir)
        altlar << fiyatSatiri(v);
    if (v.onOdemeAcik)
        altlar << onOdemeKutusu(v);
    altlar << tahminKutusu(v);
    if (_ikiSutun) {
        auto* sl = static_cast<QVBoxLayout*>(sag->layout());
        sl->addSpacing(6);
        for (QWidget* a : std::as_const(altlar))
            sl->addWidget(a);
        altlar.clear();
    }
    if (_ikiSutun) {
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(20);
        sl->addWidget(sol, 1, Qt::AlignTop);
        auto* cizgi = new QWidget;
        cizgi->setFixedSize(1, 190);
        cizgi->setAutoFillBackground(true);
        QPalette cp = cizgi->palette();
        cp.setColor(QPalette::Window, DareRenk::c(renk().kenar));
        cizgi->setPalette(cp);
        sl->addWidget(cizgi, 0, Qt::AlignTop);
        sl->addWidget(sag, 1, Qt::AlignTop);
        l->addWidget(satir);
    } else {
        l->addWidget(sol);
        l->addWidget(sag);
    }
    for (QWidget* a : std::as_const(altlar))
        l->addWidget(a);
    l->addStretch(1);

    QWidget* eski = _kaydirma->takeWidget();
    _kaydirma->setWidget(govde);
    _govde = govde;
    if (eski) {
        // The old drawing may be running the handler that asked for this one.
        eski->hide();
        eski->deleteLater();
    }
    _kaydirma->verticalScrollBar()->setValue(kayma);

    const bool yontemEksik = v.onOdemeAcik && _durum.onOdemeAl && !_durum.onOdemeYontem;
    _ac->setEnabled(v.acilabilir && !yontemEksik);

    if (!odak.isEmpty())
        if (auto* w = govde->findChild<QWidget*>(odak); w && w->isEnabled()) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* satir = qobject_cast<QLineEdit*>(w); satir && imlec >= 0)
                satir->setCursorPosition(std::min<int>(imlec, int(satir->text().size())));
        }
}

QWidget* SureAcDialog::solSutun(const Degerler& v)
{
    const DareRenk& r = renk();
    if (v.bilardoMasasi)
        return bilardo_bolumu::_bilardoBolumu(this, _d, _station.psType, _durum.bilardo, [this] { ciz(); });
    if (_station.psType == u"PC"_s || _station.psType == u"Simülatör"_s) {
        const bool bagli = ajan_durumu::bagli(_station.id);
        QVBoxLayout* l;
        QWidget* w = sutun(l);
        auto* satir = new QWidget;
        auto* sl = new QHBoxLayout(satir);
        sl->setContentsMargins(0, 0, 0, 0);
        sl->setSpacing(12);
        auto* ikon = new QLabel;
        const bool pc = _station.psType == u"PC"_s;
        ikon->setPixmap(pc ? bilgisayarSimgesi(DareRenk::c(r.yaziSoluk), 28)
                           : cerceveSimgesi(CerceveSimgesi::yaris, DareRenk::c(r.yaziSoluk), 28).pixmap(28, 28));
        sl->addWidget(ikon, 0, Qt::AlignTop);
        QVBoxLayout* yl;
        QWidget* yazilar = sutun(yl, 6);
        if (pc) {
            yl->addWidget(yazi(u"Bilgisayar. Ücret, PC saatlik fiyatından hesaplanır. "_s
                                   + (bagli ? u"zelvanto QOR bağlı."_s
                                            : u"zelvanto QOR bağlı değil: süre açılır ama ekran kilidi çalışmaz."_s),
                               13, 500, bagli ? r.yaziSoluk : r.uyari, u"ajanSatiri"_s));
        } else {
            yl->addWidget(yazi(u"Yarış simülatörü. Süre açılınca simülatörün ekranındaki kilit kalkar; süre bitince "
                               u"yeniden kilitlenir."_s,
                               13, 500, r.yaziSoluk));
            yl->addWidget(yazi(bagli ? u"● zelvanto QOR bağlı"_s
                                     : u"○ zelvanto QOR bağlı değil: süre yine açılır ama ekran kilidi çalışmaz."_s,
                               13, 700, bagli ? r.basari : r.uyari, u"ajanSatiri"_s));
        }
        sl->addWidget(yazilar, 1);
        l->addWidget(satir);
        return w;
    }
    return konsolSutunu(v);
}

QWidget* SureAcDialog::konsolSutunu(const Degerler& v)
{
    const DareRenk& r = renk();
    Durum& s = _durum;
    QVBoxLayout* l;
    QWidget* w = sutun(l);

    // The device kind.
    l->addWidget(new Baslik(u"Cihaz (müşteri isterse değiştir)"_s));
    {
        QList<QWidget*> cipler;
        for (const QString& c : _d.cihazlar()) {
            auto* cip = new Secim(c, c == v.cihaz, [this, c] {
                Durum& s = _durum;
                s.secilenCihaz = c == _station.psType ? std::nullopt : std::optional(c);
                if (s.oyunId) {
                    const QList<Game> oyunlar = _d.oyunlarFor(c);
                    if (std::none_of(oyunlar.begin(), oyunlar.end(), [&](const Game& g) { return g.id == *s.oyunId; }))
                        s.oyunId.reset();
                }
                ciz();
            });
            cip->setObjectName(u"cihaz-"_s + c);
            cipler << cip;
        }
        l->addWidget(akis(cipler));
    }
    if (_d.odaliMasa(_station))
        l->addWidget(yazi(_station.alan + u" taban ücreti "_s + money::formatTl(_d.odaTabani(_station))
                              + u"/sa, cihazın fiyatının üstüne eklenir."_s,
                          12, 500, r.yaziSoluk, u"odaTabani"_s));

    // The controller count.
    l->addWidget(new Baslik(u"Kol sayısı"_s));
    {
        QList<QWidget*> cipler;
        for (int n = 1; n <= 4; ++n) {
            const bool etkin = n <= v.oyuncuSiniri;
            const QString ipucu = etkin || !v.oyun ? QString()
                                                   : v.oyun->name + u" en fazla "_s + QString::number(v.oyuncuSiniri)
                                                         + u" kişilik"_s;
            auto* cip = new Secim(QString::number(n) + u" kol"_s, s.kolSayisi == n, [this, n] {
                _durum.kolSayisi = n;
                ciz();
            }, etkin, QString(), ipucu);
            cip->setObjectName(u"kol-"_s + QString::number(n));
            cipler << cip;
        }
        l->addWidget(akis(cipler));
    }

    // The game.
    if (v.oyunlarAcik) {
        l->addWidget(new Baslik(u"Oyun"_s));
        QList<QWidget*> cipler;
        auto* yok = new Secim(u"Seçmeden aç"_s, !s.oyunId, [this] {
            _durum.oyunId.reset();
            ciz();
        });
        yok->setObjectName(u"oyun-yok"_s);
        cipler << yok;
        for (const Game& g : _d.oyunlarFor(v.cihaz)) {
            const QString alt = g.maxPlayers == 1 ? u"tek kişilik"_s
                                                  : u"en fazla "_s + QString::number(g.maxPlayers) + u" kişi"_s;
            auto* cip = new Secim(g.name, s.oyunId == g.id, [this, g] {
                Durum& s = _durum;
                if (s.oyunId == g.id) {
                    s.oyunId.reset();
                } else {
                    s.oyunId = g.id;
                    if (g.maxPlayers < s.kolSayisi)
                        s.kolSayisi = std::clamp(g.maxPlayers, 1, 4);
                }
                ciz();
            }, true, alt);
            cip->setObjectName(u"oyun-"_s + g.id);
            cipler << cip;
        }
        l->addWidget(akis(cipler));
        if (v.oyun && v.oyuncuSiniri <= 3)
            l->addWidget(yazi(v.oyun->name + u" en fazla "_s + QString::number(v.oyuncuSiniri)
                                  + u" kişiyle oynanır; fazla kol seçenekleri kapandı."_s,
                              12, 700, r.uyari, u"oyunUyarisi"_s));
    }

    // The controllers handed to the table.
    if (v.kollarAcik) {
        auto* ust = new QWidget;
        auto* ul = new QHBoxLayout(ust);
        ul->setContentsMargins(0, 0, 0, 0);
        ul->setSpacing(10);
        ul->addWidget(new Baslik(u"Verilen kollar"_s));
        if (!v.verilecekKollar.isEmpty() && v.verilecekKollar.size() != s.kolSayisi)
            ul->addWidget(yazi(QString::number(v.verilecekKollar.size()) + u" kol seçildi, ücret "_s
                                   + QString::number(s.kolSayisi) + u" kola göre"_s,
                               11, 700, r.uyari, u"kolNotu"_s));
        if (auto* n = ust->findChild<QLabel*>(u"kolNotu"_s))
            n->setWordWrap(false);
        ul->addStretch(1);
        l->addWidget(ust);
        if (v.uygunKollar.isEmpty()) {
            l->addWidget(yazi(u"Bu cihaza uygun sağlam kol yok. Kollar ekranından ekleyebilirsin."_s, 13, 500,
                              r.yaziSoluk, u"kolYok"_s));
        } else {
            QList<QWidget*> cipler;
            bool baskaMasada = false;
            for (const Kol& k : v.uygunKollar) {
                const bool verilecek = v.verilecekKollar.contains(k.id);
                const bool baskaMasanin = k.masaId && *k.masaId != _station.id && _d.stationById(*k.masaId);
                if (baskaMasanin)
                    baskaMasada = true;
                if (!s.digerMasaKollari && baskaMasanin && !verilecek)
                    continue;
                const std::optional<QString> kullanan = SalonIslemleri::kolKullanildigiMasa(_d, k.id);
                QString yer;
                if (kullanan) {
                    const Station* m = _d.stationById(*kullanan);
                    yer = (m ? m->name : QString()) + u" oyunda"_s;
                } else if (k.masaId == _station.id) {
                    yer = u"bu masanın"_s;
                } else if (!k.masaId || !_d.stationById(*k.masaId)) {
                    yer = u"depodan"_s;
                } else {
                    yer = _d.stationById(*k.masaId)->name + u"'ten"_s;
                }
                const QString id = k.id;
                const QString etiket = k.kod.isEmpty() ? k.ad : k.kod;
                auto* cip = new Secim(etiket, verilecek, [this, id, onceki = v.verilecekKollar] {
                    Durum& s = _durum;
                    if (!s.kolSecimiElle) {
                        s.secilenKollar = onceki;
                        s.kolSecimiElle = true;
                    }
                    if (s.secilenKollar.contains(id))
                        s.secilenKollar.removeAll(id);
                    else
                        s.secilenKollar << id;
                    ciz();
                }, !kullanan, yer);
                cip->setObjectName(u"verilenKol-"_s + k.id);
                cip->setAccessibleDescription(yer);
                cipler << cip;
            }
            l->addWidget(akis(cipler));
            if (!s.digerMasaKollari && baskaMasada) {
                auto* b = metinDugmesi(u"+ başka masadan kol al"_s, QIcon(), u"baskaMasadanKol"_s);
                connect(b, &QPushButton::clicked, this, [this] {
                    _durum.digerMasaKollari = true;
                    _odaklanacak = u"sureyiAc"_s;
                    ciz();
                });
                l->addWidget(b, 0, Qt::AlignLeft);
            }
        }
    }
    return w;
}
