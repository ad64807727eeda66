#pragma once
// What an import from a spreadsheet would add, update, skip and refuse,
// shown before anything changes. The caller imports when it is accepted.

#include "data/excel_aktarim.h"
#include "features/shell/temel_dialog.h"

class QPushButton;
class QScrollArea;

class OnizlemePenceresi final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnizlemePenceresi)

public:
    static constexpr int hataListesiBoyu = 220;
    // The error list shows this many rows, then "ve N hata daha".
    static constexpr int enFazlaHataSatiri = 200;

    OnizlemePenceresi(QWidget* parent, excel_aktarim::ExcelTuru tur, const excel_aktarim::ExcelOnizleme& o);

    QPushButton* iceAktarDugmesi() const { return _iceAktar; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    // The lines of the summary and of the error list, as shown (the list's
    // last line "ve N hata daha" when it is cut).
    QStringList satirlar() const;
    QStringList hataSatirlari() const;
    QScrollArea* hataListesi() const { return _hataListesi; }

private:
    QPushButton* _iceAktar;
    QPushButton* _vazgec;
    QScrollArea* _hataListesi = nullptr;
};
