#pragma once
// The note dialog of the notebook: the text, and for a manager whether it
// is a manager note and whether cashiers see it. It changes nothing; the
// notebook saves what it returns.

#include "data/hizmet_modelleri.h"
#include "features/shell/temel_dialog.h"

#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

struct NotSonucu
{
    QString metin; // as typed, not trimmed
    bool yonetici = false;
    bool kasiyerGorsun = false;
};

class NotPenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotPenceresi)

public:
    static constexpr int enUzun = 2000;

    NotPenceresi(QWidget* parent, const std::optional<DareNotu>& not_, bool yonetici);

    const std::optional<NotSonucu>& sonuc() const { return _sonuc; }

    QPlainTextEdit* metinAlani() const { return _alan; }
    QCheckBox* yoneticiKutusu() const { return _yoneticiKutusu; }
    QCheckBox* gorsunKutusu() const { return _gorsunKutusu; }
    QPushButton* kaydetDugmesi() const { return _kaydet; }
    QLabel* sayac() const { return _sayac; }

private:
    void metinDegisti();

    QString _metin;
    bool _yonetici = false;
    bool _gorsun = false;
    std::optional<NotSonucu> _sonuc;

    QPlainTextEdit* _alan;
    QLabel* _sayac;
    QCheckBox* _yoneticiKutusu = nullptr;
    QCheckBox* _gorsunKutusu = nullptr;
    QPushButton* _kaydet;
};
