#pragma once
// The yes/no question and the one-button message that every screen uses.

#include "features/shell/temel_dialog.h"

class QPushButton;

// A question without a heading (the title bar names the confirming
// action): the refusing text button first, the confirming filled button
// second. Anything but the confirming button
// (Escape, closing) answers no.
class OnayDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OnayDialog)

public:
    OnayDialog(QWidget* parent, const QString& soru, const QString& evet = QStringLiteral("Evet"),
               const QString& hayir = QStringLiteral("Vazgeç"));
    QPushButton* evetDugmesi() const { return _evet; }
    QPushButton* hayirDugmesi() const { return _hayir; }

private:
    QPushButton* _evet;
    QPushButton* _hayir;
};

// A message with a title and one "Tamam" button.
class UyariDialog final : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(UyariDialog)

public:
    UyariDialog(QWidget* parent, const QString& baslik, const QString& metin);
    QPushButton* tamamDugmesi() const { return _tamam; }

private:
    QPushButton* _tamam;
};

namespace widgets {

// The dialogs belong to the window of `baglam` (see modal.h); the answer is
// yes only when `baglam` is still there afterwards.
bool onayIste(QWidget* baglam, const QString& soru, const QString& evet = QStringLiteral("Evet"),
              const QString& hayir = QStringLiteral("Vazgeç"));
void uyariGoster(QWidget* baglam, const QString& baslik, const QString& metin);

} // namespace widgets
