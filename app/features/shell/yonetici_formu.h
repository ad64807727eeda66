#pragma once
// The fields of a new manager: name, PIN and its repetition, and the line
// that tells what is wrong with them. The fresh start of the register and
// the start on saved data whose user list is lost ask with the same form.

#include <QString>
#include <QWidget>

#include <optional>

class MetinKutusu;
class QLabel;

// The first failing check of the entries, as its sentence.
std::optional<QString> yoneticiDenetle(const QString& ad, const QString& pin, const QString& tekrar);

class YoneticiFormu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YoneticiFormu)

public:
    struct Girdi
    {
        QString ad;  // trimmed
        QString pin; // trimmed
    };

    explicit YoneticiFormu(QWidget* parent = nullptr);

    // The entries when they pass the checks; otherwise the error line shows
    // the first failure and nothing is given.
    std::optional<Girdi> denetle();

    MetinKutusu* adKutusu() const { return _ad; }
    MetinKutusu* pinKutusu() const { return _pin; }
    MetinKutusu* tekrarKutusu() const { return _tekrar; }
    QLabel* hataSatiri() const { return _hata; }

Q_SIGNALS:
    // Enter in the repetition.
    void gonderIstendi();

private:
    MetinKutusu* _ad;
    MetinKutusu* _pin;
    MetinKutusu* _tekrar;
    QLabel* _hata;
};
