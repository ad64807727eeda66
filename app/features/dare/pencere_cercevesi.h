#pragma once
// The frame of the floor's session dialogs: a title, a body that scrolls
// in a column of the given width, "Vazgeç" and one filled action button.
// The dialog that fills it gives its own result when it closes itself.

#include "features/shell/temel_dialog.h"

#include <functional>

class QPushButton;
class QScrollArea;

class CerceveliPencere : public TemelDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CerceveliPencere)

public:
    // The action button is disabled while no action is given.
    CerceveliPencere(QWidget* parent, const QString& baslik, const QList<QWidget*>& govde, const QString& eylemEtiketi,
             std::function<void()> eylem, int genislik = 440);

    // The column the body's views stand in.
    QVBoxLayout* govde() const { return _govde; }
    QScrollArea* kaydirma() const { return _kaydirma; }
    QPushButton* vazgecDugmesi() const { return _vazgec; }
    QPushButton* eylemDugmesi() const { return _eylem; }
    // A new action, or none to disable the button.
    void eylemAyarla(std::function<void()> eylem);
    // Every number field of the body reads its text.
    bool alanlarOkunuyor() const;

protected:
    // The body takes the height it needs, up to what the window leaves.
    void showEvent(QShowEvent* olay) override;

private:
    void eylemiDenetle();

    QVBoxLayout* _govde;
    QScrollArea* _kaydirma;
    QPushButton* _vazgec;
    QPushButton* _eylem;
    std::function<void()> _yap;
};
