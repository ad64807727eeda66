#include "features/ayarlar/moduller_bolumu.h"

#include "data/app_settings.h"
#include "features/shell/simgeler.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr ModulGrubu grupSirasi[] = {ModulGrubu::salon, ModulGrubu::hesap, ModulGrubu::isletme, ModulGrubu::rapor,
                                     ModulGrubu::internet};

// A label that cuts its one line with an ellipsis at any width.
class KisaYazi final : public QLabel
{
public:
    KisaYazi(const QString& metin, int piksel, int kalinlik, QRgb renk) : _metin(metin)
    {
        setTextFormat(Qt::PlainText);
        setFont(Tema::yazi(piksel, kalinlik));
        yaziRengiAyarla(this, renk);
        setMinimumWidth(20);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setText(_metin);
    }

protected:
    void resizeEvent(QResizeEvent* olay) override
    {
        QLabel::resizeEvent(olay);
        setText(fontMetrics().elidedText(_metin, Qt::ElideRight, width()));
    }

private:
    QString _metin;
};

} // namespace

ModulKutusu::ModulKutusu(Modul m, AppSettings& a, QWidget* parent) : QWidget(parent), _m(m), _a(a)
{
    const DareRenk& r = renk();
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 10, 12, 10);
    l->setSpacing(10);
    auto* yazilar = new QVBoxLayout;
    yazilar->setSpacing(2);
    _ad = new KisaYazi(etiket(m), 14, 700, r.yazi);
    _aciklama = new KisaYazi(aciklama(m), 12, 400, r.yaziSoluk);
    const QString ipucu = duzIpucu(aciklama(m));
    _ad->setToolTip(ipucu);
    _aciklama->setToolTip(ipucu);
    yazilar->addWidget(_ad);
    yazilar->addWidget(_aciklama);
    l->addLayout(yazilar, 1);
    if (yakinda(m)) {
        auto* kilit = new QLabel;
        kilit->setPixmap(simge(Simge::kilit, DareRenk::c(r.yaziSoluk), 16).pixmap(16, 16));
        l->addWidget(kilit);
        l->addWidget(duzYazi(u"Yakında"_s, 12, 700, r.yaziSoluk));
    } else {
        _anahtar = new QCheckBox;
        _anahtar->setAccessibleName(etiket(m));
        connect(_anahtar, &QCheckBox::toggled, this, [this](bool acik) { _a.modulDegistir(_m, acik); });
        l->addWidget(_anahtar);
    }
    yenile();
}

void ModulKutusu::yenile()
{
    const bool acik = _a.modulAcik(_m);
    if (_anahtar && _anahtar->isChecked() != acik) {
        const QSignalBlocker engel(_anahtar);
        _anahtar->setChecked(acik);
    }
    if (acik != _acik) {
        _acik = acik;
        update();
    }
}

void ModulKutusu::paintEvent(QPaintEvent*)
{
    const DareRenk& r = renk();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(DareRenk::c(_acik ? r.anaKenar : r.kenar), 1));
    p.setBrush(DareRenk::c(_acik ? r.anaAcik : r.panel));
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
}

int ModullerBolumu::sutunSayisi(int genislik)
{
    return std::clamp(genislik / 300, 1, 5);
}

ModullerBolumu::ModullerBolumu(AppSettings& a, QWidget* parent) : AyarBolumu(parent), _a(a)
{
    const DareRenk& r = renk();
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(10);
    _ozet = ayarlar::aciklama(QString());
    l->addWidget(_ozet);
    for (ModulGrubu g : grupSirasi) {
        auto* baslik = new QWidget;
        auto* b = new QHBoxLayout(baslik);
        b->setContentsMargins(0, 8, 0, 0);
        b->setSpacing(8);
        auto* ad = new Baslik(etiket(g));
        b->addWidget(ad);
        if (g == ModulGrubu::internet)
            b->addWidget(new KisaYazi(u"  · bulut hesabıyla çalışır"_s, 12, 400, r.yaziSoluk), 1);
        else
            b->addStretch(1);
        auto* ac = new QPushButton(u"Hepsini aç"_s);
        auto* kapat = new QPushButton(u"Hepsini kapat"_s);
        for (QPushButton* d : {ac, kapat}) {
            d->setFlat(true);
            b->addWidget(d);
        }
        connect(ac, &QPushButton::clicked, this, [this, g] { _a.grupDegistir(g, true); });
        connect(kapat, &QPushButton::clicked, this, [this, g] { _a.grupDegistir(g, false); });
        _ac[g] = ac;
        _kapat[g] = kapat;
        _basliklar << baslik;
        l->addWidget(baslik);

        auto* alan = new QWidget;
        auto* izgara = new QGridLayout(alan);
        izgara->setContentsMargins(0, 0, 0, 0);
        izgara->setSpacing(8);
        _izgaralar[g] = izgara;
        for (Modul m : tumModuller())
            if (grup(m) == g && izinli(a.paket, m))
                _kutular << new ModulKutusu(m, a);
        l->addWidget(alan);
    }
    yerlestir();
    yenile();
}

ModulKutusu* ModullerBolumu::kutu(Modul m) const
{
    for (ModulKutusu* k : _kutular)
        if (k->modul() == m)
            return k;
    return nullptr;
}

void ModullerBolumu::yerlestir()
{
    const int sutun = sutunSayisi(width());
    if (sutun == _sutun)
        return;
    _sutun = sutun;
    for (ModulGrubu g : grupSirasi) {
        QGridLayout* iz = _izgaralar[g];
        int i = 0;
        for (ModulKutusu* k : std::as_const(_kutular)) {
            if (grup(k->modul()) != g)
                continue;
            iz->removeWidget(k);
            iz->addWidget(k, i / sutun, i % sutun);
            ++i;
        }
        for (int c = 0; c < 5; ++c)
            iz->setColumnStretch(c, c < sutun ? 1 : 0);
    }
}

void ModullerBolumu::resizeEvent(QResizeEvent* olay)
{
    AyarBolumu::resizeEvent(olay);
    yerlestir();
}

void ModullerBolumu::yenile()
{
    int acik = 0;
    for (ModulKutusu* k : std::as_const(_kutular)) {
        k->yenile();
        acik += _a.modulAcik(k->modul());
    }
    _ozet->setText(u"Her özellik ayrı bir modül. Kapatılan modül menüden, araç çubuğundan ve pencerelerden kalkar; "
                   u"kayıtları silinmez. "_s
                   + QString::number(_kutular.size()) + u" modülden "_s + QString::number(acik)
                   + u" tanesi açık."_s);
}
