#pragma once
// The system's open- and save-file dialogs behind one small interface, so
// that the screens that ask for a file can be driven without a person at
// the keyboard.

#include <QString>

class QWidget;

class DosyaPenceresi
{
public:
    virtual ~DosyaPenceresi() = default;
    // The chosen path; empty when the user cancelled.
    virtual QString acilacak(QWidget* ust) = 0;
    virtual QString kaydedilecek(QWidget* ust, const QString& onerilenAd) = 0;
};

// QFileDialog, without a file-type filter.
class SistemDosyaPenceresi final : public DosyaPenceresi
{
public:
    QString acilacak(QWidget* ust) override;
    QString kaydedilecek(QWidget* ust, const QString& onerilenAd) override;
};
