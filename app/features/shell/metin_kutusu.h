#pragma once
// The text field of every form: one line or several, optionally secret with
// a show/hide button. The text it starts with is never refilled later, so
// what the user typed stays until the field is built anew.

#include <QWidget>

#include <functional>

class QAction;
class QLineEdit;
class QPlainTextEdit;

class MetinKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MetinKutusu)

public:
    struct Ayar
    {
        bool gizli = false;
        QString etiket;
        QString ipucu;
        int genislik = 0; // 0 fills the space given
        int satir = 1;
        bool odakla = false;
    };
    using Dinleyici = std::function<void(const QString&)>;

    MetinKutusu(const QString& ilkMetin, Dinleyici dinleyici, const Ayar& ayar, QWidget* parent = nullptr);

    QString metin() const;
    void metinAyarla(const QString& metin);
    bool gizliMi() const { return _gizli; }
    // The show/hide button of a secret field (nullptr otherwise).
    QAction* gosterDugmesi() const { return _goster; }
    QLineEdit* satirAlani() const { return _satir; }
    QPlainTextEdit* cokSatirAlani() const { return _cok; }
    QWidget* odakAlani() const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void gizliligiGuncelle();

    Dinleyici _dinleyici;
    bool _gizli;
    bool _odakla;
    QLineEdit* _satir = nullptr;
    QPlainTextEdit* _cok = nullptr;
    QAction* _goster = nullptr;
};
