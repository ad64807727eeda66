#include "features/dare/oturum_penceresi.h"

#include "core/money/money.h"
#include "data/app_settings.h"
#include "data/dare_store.h"
#include "features/shell/bildirim_kutusu.h"
#include "features/shell/sayi_kutusu.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

OturumPenceresi::OturumPenceresi(DareStore& d, const Station& s, QWidget* parent, const QString& baslik,
                                 const QString& eylemEtiketi, int genislik)
    : CerceveliPencere(parent, baslik, {}, eylemEtiketi, {}, genislik), _d(d), _station(s)
{
}

void OturumPenceresi::ciz()
{
    // The control that had the keyboard gets it back in the new drawing, so
    // a chip pressed with Space or a field being typed in keeps the focus.
    QString odak;
    int imlec = -1;
    QString yazilan;
    if (QWidget* f = QApplication::focusWidget(); _alan && f && _alan->isAncestorOf(f)) {
        odak = f->objectName();
        if (odak.isEmpty() && f->parentWidget())
            odak = f->parentWidget()->objectName();
        if (auto* satir = qobject_cast<QLineEdit*>(f)) {
            imlec = satir->cursorPosition();
            yazilan = satir->text();
        }
    }
    auto* yeni = new QWidget;
    auto* l = new QVBoxLayout(yeni);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(12);
    for (QWidget* w : govdeYap())
        l->addWidget(w);
    const int kayma = kaydirma()->verticalScrollBar()->value();
    if (_alan) {
        delete govde()->replaceWidget(_alan, yeni);
        // The old drawing may be running the handler that asked for this one.
        _alan->hide();
        _alan->deleteLater();
    } else {
        govde()->insertWidget(0, yeni);
    }
    _alan = yeni;
    // Shown now rather than when the layout gets round to it, so that the
    // focus can go back into it at once.
    yeni->show();
    eylemAyarla(eylem());
    kaydirma()->verticalScrollBar()->setValue(kayma);
    if (odak.isEmpty())
        return;
    QWidget* hedef = _alan->findChild<QWidget*>(odak);
    if (!hedef)
        return;
    if (auto* satir = hedef->findChild<QLineEdit*>(); satir && !qobject_cast<QLineEdit*>(hedef))
        hedef = satir;
    hedef->setFocus();
    if (auto* satir = qobject_cast<QLineEdit*>(hedef); satir && imlec >= 0) {
        // "12," and "05" mean what the new field shows; the typist keeps them.
        SayiKutusu* k = nullptr;
        for (QWidget* w = satir->parentWidget(); w && !k && w != _alan; w = w->parentWidget())
            k = qobject_cast<SayiKutusu*>(w);
        if (k && satir->text() != yazilan) {
            const bool ayni = k->paraMi() ? money::tlOku(yazilan) == money::tlOku(satir->text())
                                          : SayiKutusu::sayiOku(yazilan) == SayiKutusu::sayiOku(satir->text());
            if (ayni)
                satir->setText(yazilan);
        }
        satir->setCursorPosition(qMin(imlec, int(satir->text().size())));
    }
}

std::optional<QString> OturumPenceresi::onaylayan(const QString& ad) const
{
    if (_d.ayarlar && ad == _d.ayarlar->secili.ad)
        return std::nullopt;
    return ad;
}

void OturumPenceresi::kapatVeBildir(const QString& metin)
{
    QWidget* baglam = parentWidget();
    if (isVisible())
        accept();
    widgets::bildir(baglam ? baglam : this, metin);
}

QWidget* OturumPenceresi::durumKutusu(const QString& metin, bool uyari, const QString& ad)
{
    const DareRenk& r = renk();
    QLabel* yazi = duzYazi(metin, 13, 600, uyari ? r.uyari : r.basari);
    yazi->setWordWrap(true);
    yazi->setObjectName(ad);
    return new Kutu(yazi, QMargins(12, 10, 12, 10), uyari ? r.uyariAcik : r.basariAcik,
                    uyari ? r.uyariKenar : r.basariKenar);
}
