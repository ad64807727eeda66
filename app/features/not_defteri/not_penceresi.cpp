#include "features/not_defteri/not_penceresi.h"

#include "core/es_girdisi.h"
#include "features/shell/tema.h"
#include "features/shell/yapi_taslari.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

NotPenceresi::NotPenceresi(QWidget* parent, const std::optional<DareNotu>& not_, bool yonetici)
    : TemelDialog(parent, not_ ? u"Notu değiştir"_s : u"Not ekle"_s)
{
    setObjectName(u"notPenceresi"_s);
    const DareRenk& r = renk();
    if (not_) {
        _metin = not_->metin;
        _yonetici = not_->yonetici;
        _gorsun = not_->kasiyerGorsun;
    }

    icerik()->addWidget(duzYazi(u"Not"_s, 12, 400, r.yaziSoluk));
    _alan = new QPlainTextEdit;
    _alan->setObjectName(u"notMetni"_s);
    _alan->setFont(Tema::yazi(14));
    _alan->setTabChangesFocus(true);
    _alan->setPlainText(es_girdisi::kesBirim(_metin, enUzun));
    _alan->moveCursor(QTextCursor::End);
    icerik()->addWidget(_alan);
    _sayac = duzYazi(QString(), 11, 400, r.yaziSoluk);
    _sayac->setObjectName(u"sayac"_s);
    _sayac->setAlignment(Qt::AlignRight);
    icerik()->addWidget(_sayac);

    if (yonetici) {
        _yoneticiKutusu = new QCheckBox(u"Yönetici notu"_s);
        _yoneticiKutusu->setObjectName(u"yoneticiNotu"_s);
        _yoneticiKutusu->setChecked(_yonetici);
        icerik()->addWidget(_yoneticiKutusu);
        auto* alt = duzYazi(u"Telefonda da görünür"_s, 12, 400, r.yaziSoluk);
        alt->setContentsMargins(28, 0, 0, 0);
        icerik()->addWidget(alt);
        _gorsunKutusu = new QCheckBox(u"Kasiyer de görsün"_s);
        _gorsunKutusu->setObjectName(u"kasiyerGorsun"_s);
        _gorsunKutusu->setChecked(_yonetici && _gorsun);
        _gorsunKutusu->setEnabled(_yonetici);
        icerik()->addWidget(_gorsunKutusu);
        connect(_yoneticiKutusu, &QCheckBox::toggled, this, [this](bool acik) {
            _yonetici = acik;
            if (!acik) {
                _gorsun = false;
                _gorsunKutusu->setChecked(false);
            }
            _gorsunKutusu->setEnabled(acik);
        });
        connect(_gorsunKutusu, &QCheckBox::toggled, this, [this](bool acik) { _gorsun = acik; });
    }

    auto* vazgec = dugmeEkle(u"Vazgeç"_s, false, true);
    _kaydet = dugmeEkle(u"Kaydet"_s, true);
    _kaydet->setObjectName(u"kaydet"_s);
    // Enter makes a new line in the note; only the button saves.
    _kaydet->setDefault(false);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(_kaydet, &QPushButton::clicked, this, [this] {
        if (_metin.trimmed().isEmpty())
            return;
        _sonuc = NotSonucu{_metin, _yonetici, _yonetici && _gorsun};
        accept();
    });
    connect(_alan, &QPlainTextEdit::textChanged, this, &NotPenceresi::metinDegisti);
    setFixedWidth(440);
    metinDegisti();
    _alan->setFocus();
}

void NotPenceresi::metinDegisti()
{
    QString metin = _alan->toPlainText();
    if (metin.size() > enUzun) {
        // What goes past the limit is dropped where it was typed or pasted.
        QTextCursor c = _alan->textCursor();
        const int fazla = int(metin.size()) - enUzun;
        const int bas = std::max(0, c.position() - fazla);
        c.setPosition(bas);
        c.setPosition(bas + fazla, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        _alan->setTextCursor(c);
        return; // the removal comes back here
    }
    _metin = metin;
    _sayac->setText(QString::number(metin.size()) + u" / "_s + QString::number(enUzun));
    _kaydet->setEnabled(!metin.trimmed().isEmpty());
    // Three lines at least, eight at most; longer notes scroll.
    int satir = 0;
    for (QTextBlock b = _alan->document()->begin(); b.isValid() && satir < 8; b = b.next())
        satir += std::max(1, b.layout() ? b.layout()->lineCount() : 1);
    satir = std::clamp(satir, 3, 8);
    _alan->setFixedHeight(_alan->fontMetrics().lineSpacing() * satir + 18);
}
