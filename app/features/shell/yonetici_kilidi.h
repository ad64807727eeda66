#pragma once
// Wraps the screens only managers may change. For anyone else the screen
// is shown dimmed under a notice strip and cannot be operated: neither the
// pointer nor the keyboard (Tab, Enter, Space) reaches it.

#include <QWidget>

class YoneticiKilidi final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(YoneticiKilidi)

public:
    static inline const QString uyariMetni =
        QStringLiteral("Bu ekranda sadece yönetici değişiklik yapabilir. Görüntüleme modundasın.");

    // Without the strip when the screen says it itself (seritli false).
    YoneticiKilidi(bool izinli, QWidget* cocuk, QWidget* parent = nullptr, bool seritli = true);
    ~YoneticiKilidi() override;

    bool kilitli() const { return !_izinli; }
    QWidget* cocuk() const { return _cocuk; }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    static void odaguKapat(QWidget* w);

    bool _izinli;
    QWidget* _kap = nullptr;
    QWidget* _cocuk;
};
