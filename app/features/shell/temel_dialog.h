#pragma once
// The frame every dialog of the program shares: an optional title, the
// content, and a button row on the panel colour.

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class TemelDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TemelDialog)

public:
    explicit TemelDialog(QWidget* parent, const QString& baslik = QString());

    QVBoxLayout* icerik() const { return _icerik; }
    QHBoxLayout* dugmeler() const { return _dugmeler; }
    // A button of the bottom row; filled for the confirming one, flat for a
    // plain text button.
    QPushButton* dugmeEkle(const QString& metin, bool dolu, bool duz = false);
    void basligiDegistir(const QString& baslik);

    // A label for outside text: never parsed as rich text.
    static QLabel* duzEtiket(const QString& metin, int piksel, int kalinlik, QRgb renk, QWidget* parent);

private:
    QLabel* _baslik;
    QVBoxLayout* _icerik;
    QHBoxLayout* _dugmeler;
};
