#pragma once
// Short notices at the bottom of the main window. One host per window keeps
// them in a queue: a notice waits until the one on screen has gone.

#include <QStringList>
#include <QWidget>

class QLabel;
class QTimer;

class BildirimKutusu final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BildirimKutusu)

public:
    static constexpr int sureMs = 2000;

    // The host of the window that holds `baglam`, made on first use.
    static BildirimKutusu* pencereninki(QWidget* baglam);

    void ekle(const QString& metin);
    // The notice on screen ("" when none) and those still waiting.
    QString gorunen() const { return _gorunen; }
    QStringList bekleyenler() const { return _kuyruk; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;

private:
    explicit BildirimKutusu(QWidget* pencere);
    void siradaki();
    static bool koyuTema();
    static QColor zemin();
    static QColor yaziRengi();
    void yerlestir();

    QStringList _kuyruk;
    QString _gorunen;
    QLabel* _etiket;
    QTimer* _sayac;
};

namespace widgets {

// A short notice for two seconds on the window of `baglam`; returns at once.
void bildir(QWidget* baglam, const QString& metin);

} // namespace widgets
