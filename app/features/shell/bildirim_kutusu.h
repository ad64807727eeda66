#pragma once
// Short notices at the bottom of the main window. One host per window keeps
// them in a queue: a notice waits until the one on screen has gone. Each
// stays for its own length, measured on the program's clock. A notice that
// carries an action (an undo) is shown at once and stays until it is closed
// or another notice takes its place.

#include "core/tarih.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAbstractButton;
class QLabel;
class QPushButton;
class QTimer;

class BildirimKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BildirimKutusu)

public:
    static constexpr int sureMs = 2000; // unless the notice asks for more

    // The host of the window that holds `baglam`, made on first use.
    static BildirimKutusu* pencereninki(QWidget* baglam);

    void ekle(const QString& metin, int sureMs = BildirimKutusu::sureMs);
    // Replaces the notice on screen at once; those waiting keep waiting.
    // With an action the notice has its button and a close mark, and stays
    // until closed or replaced.
    void hemenGoster(const QString& metin, int sureMs, const QString& eylem = QString(),
                     std::function<void()> eylemIsi = {});
    // The notice on screen stays until closed.
    bool kalici() const { return _kalici; }
    QPushButton* eylemDugmesi() const { return _eylem; }
    QAbstractButton* kapatDugmesi() const { return _kapat; }
    // Takes the notice on screen down; the next one follows.
    void kapat();
    // The notice on screen ("" when none), its length, and those still
    // waiting.
    QString gorunen() const { return _gorunen; }
    int gorunenSureMs() const { return _gorunenSure; }
    QStringList bekleyenler() const;
    // Takes the notice down once its length has passed on the clock (the
    // timer calls this; a test with a set clock calls it itself).
    void sureyiDenetle();

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void changeEvent(QEvent* olay) override;

private:
    explicit BildirimKutusu(QWidget* pencere);
    void siradaki();
    void goster(const QString& metin, int sureMs, const QString& eylem, std::function<void()> eylemIsi);
    static bool koyuTema();
    static QColor zemin();
    static QColor yaziRengi();
    // The text and button colours for the theme in force: set with each
    // notice and again when the theme is switched while one is up.
    void renkleriUygula();
    void yerlestir();

    struct Bekleyen
    {
        QString metin;
        int sureMs;
    };
    QList<Bekleyen> _kuyruk;
    QString _gorunen;
    int _gorunenSure = 0;
    Tarih _bitis;
    bool _kalici = false;
    std::function<void()> _eylemIsi;
    QLabel* _etiket;
    QPushButton* _eylem;
    QAbstractButton* _kapat;
    QTimer* _sayac;
};

namespace widgets {

// A short notice on the window of `baglam`, for two seconds unless a length
// is given; returns at once.
void bildir(QWidget* baglam, const QString& metin, int sureMs = BildirimKutusu::sureMs);
// A notice that takes the place of the one on screen at once; with an action
// it stays until the cashier closes it or another notice replaces it.
void bildirHemen(QWidget* baglam, const QString& metin, int sureMs, const QString& eylem = QString(),
                 std::function<void()> eylemIsi = {});

} // namespace widgets
