#pragma once
// Logout, shutdown and Ctrl+C reach the program as SIGTERM and SIGINT (on
// Windows as console control events); they must close it the orderly way
// (save, closing mark) rather than cut it off. A handler may do next to
// nothing, so it only wakes the event loop, where istendi() is emitted.

#include <QObject>

class QSocketNotifier;

class KapanisSinyali final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KapanisSinyali)

public:
    // Takes the signals over for as long as it lives; one at a time.
    explicit KapanisSinyali(QObject* ust = nullptr);
    ~KapanisSinyali() override;

Q_SIGNALS:
    void istendi();

private:
    QSocketNotifier* _bildirici = nullptr;
};
