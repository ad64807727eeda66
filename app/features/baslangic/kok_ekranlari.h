#pragma once
// The screens start-up can show as the root: the error screen when saved
// data exists but none of it can be read, the secondary register's client,
// and the banner of a run without a data folder.

#include <QString>
#include <QWidget>

class KayitHatasiEkrani final : public QWidget
{
    Q_OBJECT
public:
    KayitHatasiEkrani(const QString& klasor, const QString& destekEposta, QWidget* ust = nullptr);
};

// The secondary register's whole program under its title bar: pairing,
// login and the hall, over the client start-up made for the run.
class EkKasaKoku final : public QWidget
{
    Q_OBJECT
public:
    EkKasaKoku(class EkDareIstemci& istemci, const QString& veriKlasoru, QWidget* ust = nullptr);
};

// Shown for the whole run when the data folder could not be opened:
// nothing is saved until it can be.
class KayitYokSeridi final : public QWidget
{
    Q_OBJECT
public:
    explicit KayitYokSeridi(QWidget* ust = nullptr);
    void mesajAyarla(const QString& mesaj);

Q_SIGNALS:
    void yenidenDene();

private:
    class QLabel* _mesaj;
};
