#include "features/vardiya/plan_sekmesi.h"

#include "data/app_settings.h"
#include "data/dare_store.h"
#include "data/parcalar/vardiya_islemleri.h"
#include "features/shell/bicimler.h"
#include "features/shell/modal.h"
#include "features/shell/secim.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"
#include "features/vardiya/vardiya_screen.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The 24-hour time picker.
class SaatSecPenceresi final : public TemelDialog
{
public:
    SaatSecPenceresi(QWidget* parent, const QString& baslik, int dakika) : TemelDialog(parent, baslik)
    {
        _saat = new QTimeEdit(QTime(dakika / 60, dakika % 60), this);
        _saat->setDisplayFormat(u"HH:mm"_s);
        _saat->setMinimumHeight(44);
        _saat->setFont(Tema::yazi(20, 600));
        icerik()->addWidget(_saat);
        auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
        auto* tamam = dugmeEkle(u"Tamam"_s, true);
        connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
        connect(tamam, &QPushButton::clicked, this, &QDialog::accept);
        _saat->setFocus();
    }
    int dakika() const { return _saat->time().hour() * 60 + _saat->time().minute(); }

private:
    QTimeEdit* _saat;
};

} // namespace

// --- cell dialog -----------------------------------------------------------

HucrePenceresi::HucrePenceresi(QWidget* parent, const QString& ad, int gun, int bas, int bit, bool kaldirilir)
    : TemelDialog(parent, ad + u" · "_s + VardiyaScreen::gunAdi(gun)), _gun(gun), _bas(bas), _bit(bit), _gunler{gun}
{
    const DareRenk& r = renk();
    setMinimumWidth(460);
    auto* saatler = new QHBoxLayout;
    saatler->setSpacing(8);
    _basDugme = new QPushButton;
    _bitDugme = new QPushButton;
    for (QPushButton* b : {_basDugme, _bitDugme}) {
        b->setAutoDefault(false);
        b->setMinimumHeight(44);
        saatler->addWidget(b, 1);
    }
    connect(_basDugme, &QPushButton::clicked, this, [this] { saatSec(true); });
    connect(_bitDugme, &QPushButton::clicked, this, [this] { saatSec(false); });
    icerik()->addLayout(saatler);
    _geceNotu = duzYazi(u"Gece yarısını geçen vardiya (ertesi gün biter)."_s, 12, 400, r.yaziSoluk);
    icerik()->addWidget(_geceNotu);
    icerik()->addWidget(new Baslik(u"Aynı saatler şu günlere de"_s));
    auto* cipler = new QHBoxLayout;
    cipler->setSpacing(6);
    for (int g = 1; g <= 7; ++g) {
        auto* c = new Secim(VardiyaScreen::gunKisa(g), g == gun, [this, g] { gunDokun(g); });
        _cipler.append(c);
        cipler->addWidget(c);
    }
    cipler->addStretch(1);
    icerik()->addLayout(cipler);

    if (kaldirilir) {
        _kaldir = dugmeEkle(u"Vardiyayı kaldır"_s, false);
        connect(_kaldir, &QPushButton::clicked, this, [this] {
            _sonuc = Sonuc::kaldir;
            accept();
        });
        // The removing button stands apart at the left.
        dugmeler()->removeWidget(_kaldir);
        dugmeler()->insertWidget(0, _kaldir);
    }
    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        _sonuc = Sonuc::kaydet;
        accept();
    });
    guncelle();
}

void HucrePenceresi::basAyarla(int dakika)
{
    _bas = dakika;
    guncelle();
}

void HucrePenceresi::bitAyarla(int dakika)
{
    _bit = dakika;
    guncelle();
}

void HucrePenceresi::gunDokun(int gun)
{
    if (_gunler.contains(gun)) {
        if (gun != _gun)
            _gunler.removeAll(gun);
    } else {
        _gunler.append(gun);
    }
    guncelle();
}

void HucrePenceresi::saatSec(bool basMi)
{
    Modal<SaatSecPenceresi> p(this, basMi ? u"Başlangıç"_s : u"Bitiş"_s, basMi ? _bas : _bit);
    if (!p.kabul())
        return;
    if (basMi)
        basAyarla(p->dakika());
    else
        bitAyarla(p->dakika());
}

void HucrePenceresi::guncelle()
{
    _basDugme->setText(u"Başlangıç "_s + ortak::dakikaSaat(_bas));
    _bitDugme->setText(u"Bitiş "_s + ortak::dakikaSaat(_bit));
    _geceNotu->setVisible(_bas >= _bit);
    for (int g = 1; g <= 7; ++g)
        _cipler[g - 1]->seciliAyarla(_gunler.contains(g));
}

// --- grid ------------------------------------------------------------------

PlanSekmesi::PlanSekmesi(DareStore& d, AppSettings& a, QWidget* parent)
    : QWidget(parent), _d(d), _a(a), _duzen(new QVBoxLayout(this))
{
    _duzen->setContentsMargins(0, 0, 0, 0);
}

qint64 PlanSekmesi::uzunluk(qint64 bas, qint64 bit)
{
    return bas < bit ? bit - bas : bit - bas + 1440;
}

QWidget* PlanSekmesi::hucre(int satir, int gun) const
{
    if (satir < 0 || satir >= _hucreler.size() || gun < 1 || gun > 7)
        return nullptr;
    return _hucreler[satir][gun - 1];
}

QString PlanSekmesi::hucreMetni(int satir, int gun) const
{
    QWidget* h = hucre(satir, gun);
    if (auto* b = qobject_cast<QPushButton*>(h))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(h))
        return l->text();
    return QString();
}

QString PlanSekmesi::haftalik(int satir) const
{
    return satir >= 0 && satir < _haftalik.size() ? _haftalik[satir]->text() : QString();
}

void PlanSekmesi::yenile()
{
    const DareRenk& r = renk();
    const bool yonetici = _a.secili.rol == Rol::yonetici;
    // The grid is built anew: a cell worked from the keyboard keeps the focus
    // on its new self, so that the next key goes on from there.
    int odakSatiri = -1;
    int odakGunu = -1;
    const QWidget* odak = window()->focusWidget();
    for (int i = 0; i < _hucreler.size(); ++i)
        for (int j = 0; j < _hucreler[i].size(); ++j)
            if (odak && _hucreler[i][j] == odak) {
                odakSatiri = i;
                odakGunu = j + 1;
            }
    _hucreler.clear();
    _haftalik.clear();
    _altBaslik = yonetici ? u"Hücreye tıklayıp vardiya ekle ya da değiştir. Plan her hafta tekrarlanır."_s
                          : u"Planı sadece yönetici değiştirebilir."_s;

    auto* izgara = new QWidget;
    auto* g = new QGridLayout(izgara);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(6);
    g->setColumnStretch(0, 3);
    for (int c = 1; c <= 8; ++c)
        g->setColumnStretch(c, 2);
    auto baslik = [&](const QString& m, int c) {
        auto* l = duzYazi(m, 11, 700, r.yaziSoluk, nullptr, 0.4);
        l->setAlignment(c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        g->addWidget(l, 0, c);
    };
    baslik(u"PERSONEL"_s, 0);
    for (int gun = 1; gun <= 7; ++gun)
        baslik(QLocale(QLocale::Turkish).toUpper(VardiyaScreen::gunKisa(gun)), gun);
    baslik(u"HAFTALIK"_s, 8);

    const QString doluStil = u"QPushButton, QLabel { background: %1; color: %2; border: 1px solid %3; border-radius: 6px;"
                             u" font-size: 12px; font-weight: 600; padding: 4px 2px; }"_s
                                 .arg(DareRenk::c(r.anaAcik).name(), DareRenk::c(r.anaKoyu).name(),
                                      DareRenk::c(r.anaKenar).name());
    const QString bosStil = u"QPushButton, QLabel { background: transparent; color: %1; border: 1px dashed %2;"
                            u" border-radius: 6px; font-size: 14px; padding: 4px 2px; }"_s
                                .arg(DareRenk::c(r.yaziSoluk).name(), DareRenk::c(r.kenar).name());
    const QString odakStil = u"QPushButton:focus { border: 2px solid %1; } QPushButton:hover { border-color: %1; }"_s
                                 .arg(DareRenk::c(r.ana).name());

    const QList<Kullanici> personel = VardiyaScreen::_personel(_a);
    for (int i = 0; i < personel.size(); ++i) {
        const Kullanici& k = personel[i];
        const int satir = i + 1;
        auto* ad = duzYazi(k.ad, 14, 700, r.yazi);
        ad->setWordWrap(true);
        g->addWidget(ad, satir, 0);
        QList<QWidget*> hucreler;
        qint64 toplam = 0;
        for (int gun = 1; gun <= 7; ++gun) {
            QStringList araliklar;
            for (const VardiyaSatiri& s : _d.vardiyaPlani)
                if (s.kullanici == k.anahtar() && s.gun == gun)
                    araliklar << s.aralik();
            const QString metin = araliklar.isEmpty() ? (yonetici ? u"+"_s : u"—"_s) : araliklar.join(u'\n');
            QWidget* h = nullptr;
            if (yonetici) {
                auto* b = new QPushButton(metin);
                b->setAutoDefault(false);
                b->setAccessibleName(k.ad + u" · "_s + VardiyaScreen::gunAdi(gun));
                b->setStyleSheet((araliklar.isEmpty() ? bosStil : doluStil) + odakStil);
                const Kullanici kopya = k;
                connect(b, &QPushButton::clicked, this, [this, kopya, gun] {
                    QTimer::singleShot(0, this, [this, kopya, gun] { _hucreDuzenle(kopya, gun); });
                });
                h = b;
            } else {
                auto* l = new QLabel(metin);
                l->setTextFormat(Qt::PlainText);
                l->setAlignment(Qt::AlignCenter);
                l->setStyleSheet(araliklar.isEmpty() ? bosStil : doluStil);
                h = l;
            }
            h->setMinimumHeight(40);
            h->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            g->addWidget(h, satir, gun);
            hucreler.append(h);
        }
        for (const VardiyaSatiri& s : _d.vardiyaPlani)
            if (s.kullanici == k.anahtar())
                toplam += uzunluk(s.bas, s.bit);
        auto* hafta = duzYazi(VardiyaScreen::_sure(toplam), 13, 600, r.yazi);
        hafta->setAlignment(Qt::AlignCenter);
        g->addWidget(hafta, satir, 8);
        _hucreler.append(hucreler);
        _haftalik.append(hafta);
    }
    if (personel.isEmpty())
        g->addWidget(new BosDurum(u"Aktif personel yok."_s), 1, 0, 1, 9);

    auto* icerik = new Panel(u"Haftalık vardiya planı"_s, _altBaslik, nullptr, izgara);
    if (_icerik) {
        _duzen->removeWidget(_icerik);
        _icerik->hide();
        _icerik->deleteLater();
    }
    _icerik = icerik;
    _duzen->addWidget(_icerik);
    if (QWidget* h = hucre(odakSatiri, odakGunu))
        h->setFocus(Qt::OtherFocusReason);
}

void PlanSekmesi::_hucreDuzenle(const Kullanici& k, int gun)
{
    if (_a.secili.rol != Rol::yonetici)
        return;
    const QString anahtar = k.anahtar();
    QList<VardiyaSatiri> mevcut;
    for (const VardiyaSatiri& s : _d.vardiyaPlani)
        if (s.kullanici == anahtar && s.gun == gun)
            mevcut.append(s);
    const int bas = mevcut.isEmpty() ? 600 : int(mevcut.first().bas);
    const int bit = mevcut.isEmpty() ? 1080 : int(mevcut.first().bit);
    Modal<HucrePenceresi> p(this, k.ad, gun, bas, bit, !mevcut.isEmpty());
    if (!p.kabul() || p->sonuc() == HucrePenceresi::Sonuc::vazgec)
        return;
    QList<VardiyaSatiri> yeni;
    const QList<int> gunler = p->sonuc() == HucrePenceresi::Sonuc::kaldir ? QList<int>{gun} : p->gunler();
    for (const VardiyaSatiri& s : _d.vardiyaPlani)
        if (!(s.kullanici == anahtar && gunler.contains(int(s.gun))))
            yeni.append(s);
    if (p->sonuc() == HucrePenceresi::Sonuc::kaydet) {
        for (const int g : gunler) {
            VardiyaSatiri s;
            s.id = _d.yeniId(u"v"_s);
            s.kullanici = anahtar;
            s.gun = g;
            s.bas = p->bas();
            s.bit = p->bit();
            yeni.append(s);
        }
    }
    VardiyaIslemleri::vardiyaPlaniKaydet(_d, yeni);
}
